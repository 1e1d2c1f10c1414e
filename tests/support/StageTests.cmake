# add_stage_test(NAME NEEDS VARIABLE RUNNER COMMAND [VALUE PATH] COMMAND PROGRAM [ARGUMENT]...)
# A test that needs what a stage of make test sets up for it, named by the
# environment variable VARIABLE (given as VALUE at configure time, or by the
# stage's script when it runs ctest). Without it, plain ctest skips the test
# and says at its start which command runs it.
function(add_stage_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "NEEDS;RUNNER;VALUE" "COMMAND")
  add_test(NAME ${name} COMMAND bash ${PROJECT_SOURCE_DIR}/tests/support/needs-stage.sh ${arg_NEEDS} "${arg_RUNNER}" ${arg_COMMAND})
  set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
  if(DEFINED arg_VALUE)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "${arg_NEEDS}=${arg_VALUE}")
    set(where "${arg_VALUE}")
  else()
    set(where "\$ENV{${arg_NEEDS}}")
  endif()
  set(note ${CMAKE_CURRENT_BINARY_DIR}/${name}-needs.cmake)
  file(WRITE ${note} "if(NOT EXISTS \"${where}\")\n  message(\"${name} skips here: ${arg_RUNNER} runs it with what it needs\")\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${note})
endfunction()
