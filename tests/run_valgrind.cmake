# Runs each golden case of INPUTS under valgrind's memcheck, which must
# report no error and no leak, and says how many ran.
#
#   cmake -DPROGRAM=<exe> -DINPUTS=<list> -DWORK=<folder>
#         -P run_valgrind.cmake
cmake_minimum_required(VERSION 3.25)

set(EMULATOR valgrind -q --error-exitcode=1 --leak-check=full)
list(LENGTH INPUTS count)
foreach(INPUT IN LISTS INPUTS)
  string(REGEX REPLACE "\\.in$" ".out" EXPECTED ${INPUT})
  get_filename_component(name ${INPUT} NAME_WLE)
  set(OUTPUT ${WORK}/${name}.valgrind.out)
  include(${CMAKE_CURRENT_LIST_DIR}/run_golden.cmake)
endforeach()
message(STATUS "valgrind: ${count} golden cases, no error")
