# Runs a script the runner must refuse: exit status 2 and one error line on standard error
# naming the script's last line.
execute_process(COMMAND ${RUNNER} ${SCRIPT}
  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
file(STRINGS ${SCRIPT} lines)
list(LENGTH lines last)
if(NOT status EQUAL 2)
  message(FATAL_ERROR "expected exit status 2, got ${status}: ${errors}")
endif()
if(NOT errors MATCHES "^[^\n]*:${last}: [^\n]+\n$")
  message(FATAL_ERROR "expected one error line naming line ${last}, got: ${errors}")
endif()
