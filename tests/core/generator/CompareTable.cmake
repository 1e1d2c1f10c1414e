# Writes the table anew with GENERATOR to OUTPUT and compares it with the
# TABLE kept in the sources.
execute_process(COMMAND ${GENERATOR} ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${TABLE} RESULT_VARIABLE different)
if(different)
  message(FATAL_ERROR "${TABLE} is not what this machine's x87 gives: write it anew with make_extended_table")
endif()
