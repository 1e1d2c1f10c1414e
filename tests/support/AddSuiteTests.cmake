# Run by ctest (see add_test_suite): one test for each of an executable's
# test suites, which runs that suite's tests in one start of the program.
# Given: executable, label, environment.
if(NOT EXISTS "${executable}")
  add_test("${label}_tests_not_built" "${executable}")
  return()
endif()
execute_process(COMMAND "${executable}" --gtest_list_tests OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status
  TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${executable} --gtest_list_tests failed (${status}): ${errors}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ ]+)\\.")
    set(suite "${CMAKE_MATCH_1}")
    add_test("${label}/${suite}" "${executable}" "--gtest_filter=${suite}.*")
    set_tests_properties("${label}/${suite}" PROPERTIES LABELS "${label}" ENVIRONMENT "${environment}")
  endif()
endforeach()
