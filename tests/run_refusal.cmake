# Runs COMMAND, which must fail, say MESSAGE, and leave no file in PACKAGES.
#
#   cmake -DCOMMAND=<list> -DMESSAGE=<text> -DPACKAGES=<folder>
#         -P run_refusal.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(
  COMMAND ${COMMAND}
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output
  RESULT_VARIABLE status)
string(FIND "${output}" "${MESSAGE}" at)
if(status EQUAL 0 OR at EQUAL -1)
  message(FATAL_ERROR "status ${status}, not a failure that says "
                      "\"${MESSAGE}\":\n${output}")
endif()
file(
  GLOB left
  LIST_DIRECTORIES false
  ${PACKAGES}/*)
if(left)
  message(FATAL_ERROR "left behind: ${left}")
endif()
message(STATUS "refused, saying \"${MESSAGE}\":\n${output}")
