talerzan_add_test(NAME test_engineconfig
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/EngineConfigTest.cpp ${CMAKE_CURRENT_LIST_DIR}/AliasParamTest.cpp
    LIBS tz_db)
