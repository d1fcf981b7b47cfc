# talerzan_add_test(NAME name SOURCES ... LIBS ... [ENV VAR=value ...] [WIDGETS | DESKTOP])
# One GoogleTest executable registered with ctest; widget tests run offscreen. ENV adds variables
# to the tests' environment. WIDGETS: the tests run with an application object (widgets, fonts, the
# event loop), from the main in tests/support. DESKTOP: the same on a private X display with a window
# manager, which the main starts; the tests skip where it cannot.
include(GoogleTest)
function(talerzan_add_test)
  cmake_parse_arguments(T "WIDGETS;DESKTOP" "NAME" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest)
  if(T_WIDGETS)
    target_link_libraries(${T_NAME} PRIVATE tz_widget_test_main)
  elseif(T_DESKTOP)
    target_link_libraries(${T_NAME} PRIVATE tz_desktop_test_main)
  else()
    target_link_libraries(${T_NAME} PRIVATE GTest::gtest_main)
  endif()
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60)
  # The environment is set by a script that ctest reads after the discovered tests: a list given
  # through gtest_discover_tests(PROPERTIES) loses every entry after the first.
  set(environment QT_QPA_PLATFORM=offscreen TALERZAN_BIN=${CMAKE_BINARY_DIR}/bin ${T_ENV})
  set(sanitizer_report "")
  if(TALERZAN_SANITIZE)
    # The programs a test starts inherit the options. A report of a forked child, whose end the test
    # does not check, still fails the test through its output.
    list(APPEND environment
      ASAN_OPTIONS=detect_leaks=1:halt_on_error=1
      UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
      LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/support/LeakSuppressions.txt)
    set(sanitizer_report " FAIL_REGULAR_EXPRESSION [==[SUMMARY: [A-Za-z]+Sanitizer]==]")
  endif()
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}_environment.cmake)
  file(WRITE ${script}
    "if(${T_NAME}_TESTS)\n"
    "  set_tests_properties(\${${T_NAME}_TESTS} PROPERTIES ENVIRONMENT [==[${environment}]==]${sanitizer_report})\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()
