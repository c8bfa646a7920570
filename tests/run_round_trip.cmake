# Saves a problem, opens it in a fresh run and presses: the output must be the same as
# pressing in the run that entered it. NAME.dsc enters the problem; NAME.press.dsc presses
# and shows the results. Everything happens in WORK, a folder of its own.
get_filename_component(dir ${SCRIPT} DIRECTORY)
get_filename_component(name ${SCRIPT} NAME_WE)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(READ ${SCRIPT} enter)
file(READ ${dir}/${name}.press.dsc press)
file(WRITE ${WORK}/save.dsc "${enter}save ${WORK}/${name}.dremlo\n")
file(WRITE ${WORK}/entered.dsc "${enter}${press}")
file(WRITE ${WORK}/opened.dsc "open ${WORK}/${name}.dremlo\n${press}")
foreach(run save entered opened)
  execute_process(COMMAND ${RUNNER} ${WORK}/${run}.dsc
    OUTPUT_VARIABLE ${run} ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "dremlo-script exited with ${status} on ${run}.dsc: ${errors}")
  endif()
endforeach()
if(save MATCHES "msgbox")
  message(FATAL_ERROR "saving was refused:\n${save}")
endif()
# The entering run printed what its own dialogs said before the press.
string(FIND "${entered}" "${opened}" at REVERSE)
string(LENGTH "${entered}" entered_length)
string(LENGTH "${opened}" opened_length)
math(EXPR expected_at "${entered_length} - ${opened_length}")
if(opened STREQUAL "" OR NOT at EQUAL expected_at)
  file(WRITE ${WORK}/entered.out "${entered}")
  file(WRITE ${WORK}/opened.out "${opened}")
  message(FATAL_ERROR "the opened problem presses differently; compare ${WORK}/entered.out "
    "with ${WORK}/opened.out")
endif()
