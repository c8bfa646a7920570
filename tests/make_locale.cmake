# Makes the comma-decimal locale de_DE.UTF-8 in DIR, for LOCPATH, unless it is there already
# (most machines have no locale but C), and checks that it writes 3.5 as "3,5".
if(NOT EXISTS ${DIR}/de_DE.UTF-8/LC_NUMERIC)
  file(MAKE_DIRECTORY ${DIR})
  # localedef also exits with 1 for mere warnings; whether the locale was made is checked below.
  execute_process(COMMAND localedef -i de_DE -f UTF-8 ${DIR}/de_DE.UTF-8
    RESULT_VARIABLE status ERROR_VARIABLE errors)
endif()
set(ENV{LOCPATH} ${DIR})
set(ENV{LC_ALL} de_DE.UTF-8)
execute_process(COMMAND locale decimal_point
  OUTPUT_VARIABLE mark OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_VARIABLE localeErrors)
if(NOT mark STREQUAL ",")
  message(FATAL_ERROR "no comma-decimal locale de_DE.UTF-8 in ${DIR} (the Debian package "
    "'locales' has its sources): ${errors}${localeErrors}")
endif()
