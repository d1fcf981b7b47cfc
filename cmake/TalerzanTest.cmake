# talerzan_add_test(NAME name SOURCES ... LIBS ...)
# One GoogleTest executable registered with ctest; widget tests run offscreen.
include(GoogleTest)
function(talerzan_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${T_NAME}
    DISCOVERY_TIMEOUT 60
    # One value per property: the discovery step splits a list value into separate arguments.
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
               ENVIRONMENT_MODIFICATION "TALERZAN_BIN=set:${CMAKE_BINARY_DIR}/bin")
endfunction()
