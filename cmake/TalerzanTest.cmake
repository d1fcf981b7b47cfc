# talerzan_add_test(NAME name SOURCES ... LIBS ... [OWN_MAIN])
# One GoogleTest executable registered with ctest; widget tests run offscreen. OWN_MAIN: the sources bring
# their main (to create a QApplication first), so gtest_main is not linked.
include(GoogleTest)
function(talerzan_add_test)
  cmake_parse_arguments(T "OWN_MAIN" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest)
  if(NOT T_OWN_MAIN)
    target_link_libraries(${T_NAME} PRIVATE GTest::gtest_main)
  endif()
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${T_NAME}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALERZAN_BIN=${CMAKE_BINARY_DIR}/bin")
endfunction()
