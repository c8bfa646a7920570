# Every entry point on the files that once ended the program: a decimal comma in the boxes, the
# fullest load table and one row past it, a student list that is no list. Each run ends normally: the runner with status 0 and the program's messages, a
# refusing command with status 1, one line, and nothing written.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(ENV{DISPLAY} "")
set(ENV{WAYLAND_DISPLAY} "")

# A beam with overhangs under N point loads, its left overhang A long, drawn.
function(beam_file name loads a)
  set(rows "")
  foreach(i RANGE 1 ${loads})
    if(i GREATER 1)
      string(APPEND rows ", ")
    endif()
    math(EXPR x "${i} % 10")
    string(APPEND rows "{\"P\": ${i}, \"x\": ${x}}")
  endforeach()
  file(WRITE ${WORK}/${name}.dremlo "{\"format\": \"dremlo-problem\", \"version\": 2, \"beam\": {\"support\": \"overhanging\", \"mode\": \"diagrams\", \"length\": 10, \"a\": ${a}, \"l\": 8, \"b\": 1, \"pointCount\": ${loads}, \"pointLoads\": [${rows}]}, \"windows\": [{\"calculator\": \"beam\", \"left\": 0, \"top\": 0}], \"presses\": [\"beam.diagrams\"]}\n")
endfunction()
beam_file(comma 1 "\"3,5\"")
beam_file(full 998 1)
beam_file(beyond 999 1)

function(expect_refusal what status errors)
  string(REGEX MATCHALL "\n" lines "${errors}")
  list(LENGTH lines count)
  if(NOT status EQUAL 1 OR NOT count EQUAL 1)
    message(FATAL_ERROR "${what} must be refused with status 1 and one line: ${status} ${errors}")
  endif()
endfunction()

foreach(case "comma|逗号" "full|jsCom.Enabled = True" "beyond|“/beam/pointLoads”超过998行")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 name)
  list(GET case 1 shown)
  file(WRITE ${WORK}/open.dsc "open ${WORK}/${name}.dremlo\nshow xblnlfrm.jsCom.Enabled\n")
  execute_process(COMMAND ${RUNNER} ${WORK}/open.dsc RESULT_VARIABLE status OUTPUT_VARIABLE out
    ERROR_VARIABLE errors)
  string(FIND "${out}" "${shown}" at)
  if(NOT status EQUAL 0 OR NOT errors STREQUAL "" OR at EQUAL -1)
    message(FATAL_ERROR "opening ${name} in the runner: ${status} ${errors}\n${out}")
  endif()
endforeach()

# The report of the comma file is written and says why the beam was not drawn.
execute_process(COMMAND ${DREMLO} --report ${WORK}/comma.dremlo ${WORK}/comma.html
  RESULT_VARIABLE status ERROR_VARIABLE errors)
file(READ ${WORK}/comma.html html)
if(NOT status EQUAL 0 OR NOT html MATCHES "数字中的逗号不能作小数点")
  message(FATAL_ERROR "the report of a decimal comma: ${status} ${errors}")
endif()
foreach(name beyond)
  execute_process(COMMAND ${DREMLO} --report ${WORK}/${name}.dremlo ${WORK}/${name}.pdf
    RESULT_VARIABLE status ERROR_VARIABLE errors)
  expect_refusal("the report of ${name}" "${status}" "${errors}")
  if(EXISTS ${WORK}/${name}.pdf)
    message(FATAL_ERROR "the refused report of ${name} was written")
  endif()
endforeach()

# A binary file as the student list, and more templates than a set takes.
string(ASCII 137 26 high)
file(WRITE ${WORK}/binary.txt "S1\n${high}PNG\r\n")
string(REPEAT "0," 50 many)
foreach(case "0|binary.txt" "${many}0|comma.dremlo")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 numbers)
  list(GET case 1 list)
  execute_process(COMMAND ${DREMLO} --exercises ${numbers} --students ${WORK}/${list} ${WORK}/set.pdf
    RESULT_VARIABLE status ERROR_VARIABLE errors)
  expect_refusal("--exercises ${numbers} --students ${list}" "${status}" "${errors}")
endforeach()
if(EXISTS ${WORK}/set.pdf)
  message(FATAL_ERROR "a refused set was written")
endif()
