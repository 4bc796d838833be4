# Runs TOOL with ARGUMENTS (parted by blanks) and fails unless it exits with
# status 2, prints its usage on the error stream and nothing on the output.
separate_arguments(arguments UNIX_COMMAND "${ARGUMENTS}")
execute_process(COMMAND ${TOOL} ${arguments}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 2)
  message(FATAL_ERROR "${ARGUMENTS}: exit status ${status}, not 2")
endif()
if(NOT err MATCHES "^usage: zandrel-solve \\[--first F\\] \\[--deals N\\] \\[--threads T\\]\n")
  message(FATAL_ERROR "${ARGUMENTS}: no usage on the error stream: ${err}")
endif()
if(NOT out STREQUAL "")
  message(FATAL_ERROR "${ARGUMENTS}: printed on the output: ${out}")
endif()
