# ANSI/OEM code pages; included by this folder's CMakeLists.txt.
target_sources(tz_os PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/CodePage.h
    ${CMAKE_CURRENT_LIST_DIR}/CodePage.cpp)
