# Read by CPack before it installs or packs anything (CPACK_PROJECT_CONFIG_FILE):
# stops packing where SOURCE_DATE_EPOCH is set but malformed, or where a
# release lacks it, so that the message is the last word. An earlier package
# and its checksum go first, so that none passes for this run's.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  if("$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
    return()
  endif()
  set(problem
      "SOURCE_DATE_EPOCH is \"$ENV{SOURCE_DATE_EPOCH}\": it must be "
      "a non-negative decimal integer, the seconds since 1970-01-01 UTC.")
elseif(CPACK_STUDENT_RELEASE)
  set(problem
      "SOURCE_DATE_EPOCH is not set: a release carries the time of "
      "its last commit. Run\n  export SOURCE_DATE_EPOCH=$(git log -1 "
      "--format=%ct)\nin the clone first.")
else()
  return()
endif()
file(GLOB earlier ${CPACK_PACKAGE_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}.*)
if(earlier)
  file(REMOVE ${earlier})
endif()
message(FATAL_ERROR ${problem} " See docs/releasing.md, \"Making a release\".")
