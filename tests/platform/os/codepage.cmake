talerzan_add_test(NAME test_codepage SOURCES ${CMAKE_CURRENT_LIST_DIR}/CodePageTest.cpp LIBS tz_os)
