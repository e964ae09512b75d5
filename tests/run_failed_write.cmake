# Runs the Windows program with its standard output on /dev/full, closed,
# and on a pipe whose reader has gone (a FIFO whose only reader, descriptor 3,
# which let the shell open it for writing, is closed before the program
# starts): each run must exit with status 1 and say why on standard error,
# with the CR LF line end of the Windows C runtime, within 60 seconds.
# Standard error goes through a file: execute_process drops the CR of a CR LF
# from the output it captures.
#
#   cmake -DPROGRAM=<exe> -DINPUT=<file> -DWORK=<folder> [-DEMULATOR=<runner>]
#         -P run_failed_write.cmake
cmake_minimum_required(VERSION 3.25)

string(HEX "student-dialogue: cannot write to standard output\r\n" expected)
set(fifo ${WORK}/failed_write.fifo)
file(REMOVE ${fifo})
execute_process(COMMAND mkfifo ${fifo} COMMAND_ERROR_IS_FATAL ANY)
foreach(redirection ">/dev/full" ">&-" "3<>${fifo} >${fifo} 3<&-")
  execute_process(
    COMMAND sh -c "exec \"$@\" ${redirection}" sh ${EMULATOR} ${PROGRAM}
    INPUT_FILE ${INPUT}
    ERROR_FILE ${WORK}/failed_write.err
    RESULT_VARIABLE status
    TIMEOUT 60)
  file(READ ${WORK}/failed_write.err errors HEX)
  if(NOT status STREQUAL "1" OR NOT errors STREQUAL expected)
    message(FATAL_ERROR "stdout ${redirection}: exit status ${status}, "
                        "standard error in hexadecimal: ${errors}")
  endif()
endforeach()
