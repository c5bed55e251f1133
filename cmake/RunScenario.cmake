# Plays one driver script and checks its exit status: the status the script declares in a leading
# "# status: N" line (0 when it declares none). Status 1 is a refused line; any other status is a
# crash or a sanitizer report, and is named as such.
#   cmake -DDRIVER=planner-drive -DROOT=DIR -DSCRIPT=FILE -DEXPECTED=N -P RunScenario.cmake
execute_process(COMMAND ${DRIVER} --root ${ROOT} ${SCRIPT} RESULT_VARIABLE _status)
if(NOT _status STREQUAL EXPECTED)
  if(_status STREQUAL "1")
    message(FATAL_ERROR "a line was refused (status 1), expected status ${EXPECTED}")
  else()
    message(FATAL_ERROR "planner-drive crashed or a sanitizer reported: status ${_status}, expected ${EXPECTED}")
  endif()
endif()
