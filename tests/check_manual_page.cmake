# Renders the manual page PAGE with groff, which must not warn, and checks
# that its footer names VERSION and the page's date: the day of EPOCH (a
# SOURCE_DATE_EPOCH) where one is given, otherwise that of VERSION's entry in
# CHANGELOG. With TEXT, also checks the Windows package's plain-text copy:
# printable ASCII in lines that each end in CR LF, naming VERSION.
#
#   cmake -DPAGE=<page> -DVERSION=<version> -DCHANGELOG=<file> [-DEPOCH=<s>]
#         [-DTEXT=<README.txt>] -P check_manual_page.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(
  COMMAND groff -man -Tascii -P-cbou -ww ${PAGE}
  OUTPUT_VARIABLE page
  ERROR_VARIABLE warnings
  RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "groff: status ${status}\n${warnings}")
endif()

if(EPOCH MATCHES "^[0-9]+$")
  set(ENV{SOURCE_DATE_EPOCH} ${EPOCH})
  string(TIMESTAMP date "%Y-%m-%d" UTC)
else()
  file(STRINGS ${CHANGELOG} entry REGEX "^## \\[${VERSION}\\] - ")
  string(REGEX MATCH "[0-9]+-[0-9]+-[0-9]+$" date "${entry}")
endif()
set(footer "student-dialogue ${VERSION} +${date} +STUDENT-DIALOGUE\\(1\\)\n")
if(NOT date OR NOT page MATCHES "${footer}")
  message(FATAL_ERROR "the page's footer does not say ${VERSION} and "
                      "\"${date}\":\n${page}")
endif()
string(REGEX MATCHALL "\n" lines "${page}")
list(LENGTH lines count)
message(STATUS "${PAGE}: ${count} lines, no warning, ${VERSION}, ${date}")

if(TEXT)
  file(READ ${TEXT} text HEX)
  if(NOT text MATCHES "^((2[0-9a-f]|[3-6][0-9a-f]|7[0-9a-e])*0d0a)+$")
    message(FATAL_ERROR "${TEXT}: not printable ASCII lines ending in CR LF")
  endif()
  file(READ ${TEXT} text)
  if(NOT text MATCHES "student-dialogue ${VERSION} ")
    message(FATAL_ERROR "${TEXT} does not name ${VERSION}")
  endif()
  message(STATUS "${TEXT}: plain text, CR LF throughout, ${VERSION}")
endif()
