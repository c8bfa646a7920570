# Runs one scenario and compares its output with the golden file beside it.
# On a mismatch the actual output is written to WORK/NAME.out (under the build tree);
# accept it by moving that file over tests/scenarios/NAME.expected.
get_filename_component(dir ${SCRIPT} DIRECTORY)
get_filename_component(name ${SCRIPT} NAME_WE)
# A script whose first line is "# options: ..." passes those options to the runner
# (e.g. --welcome to start at the welcome screen).
file(STRINGS ${SCRIPT} first LIMIT_COUNT 1)
set(options "")
if(first MATCHES "^# options: (.*)$")
  separate_arguments(options UNIX_COMMAND "${CMAKE_MATCH_1}")
endif()
execute_process(COMMAND ${RUNNER} ${options} ${SCRIPT}
  OUTPUT_VARIABLE actual ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "dremlo-script exited with ${status}: ${errors}")
endif()
file(READ ${dir}/${name}.expected expected)
if(NOT actual STREQUAL expected)
  file(WRITE ${WORK}/${name}.out "${actual}")
  message(FATAL_ERROR "output differs from ${name}.expected; see ${WORK}/${name}.out\n"
    "accept with: mv ${WORK}/${name}.out ${dir}/${name}.expected")
endif()
