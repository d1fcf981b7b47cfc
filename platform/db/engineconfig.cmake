# The engine's alias configuration; included by this folder's CMakeLists.txt.
target_sources(tz_db PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/EngineConfig.h
    ${CMAKE_CURRENT_LIST_DIR}/EngineConfig.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DbiAlias.h
    ${CMAKE_CURRENT_LIST_DIR}/DbiAlias.cpp)
