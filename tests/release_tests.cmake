# The release checks, labelled `release`: packing or configuring a release
# stops, with its message and no package left, where the result would not be
# a release; and the release packages are the same bytes however they are
# built. They need what both release presets need.
set(releases ${work}/release)
set(needs i686-w64-mingw32-g++-posix=g++-mingw-w64-i686 zip groff=groff-base)

# Builds both release presets once, for the refusals to pack, and a copy of
# the sources whose version has no changelog entry.
student_add_test(
  release.build
  LABELS release
  NEEDS ${needs}
  COMMAND
    sh -c [=[
set -e; cd "$0"; rm -rf "$1"; mkdir -p "$1/sources"
for preset in release release-win32; do
  cmake --preset $preset -B "$1/$preset" >/dev/null
  cmake --build "$1/$preset" >/dev/null
done
cp -R CMakeLists.txt CMakePresets.json amount app cmake student README.md \
  CHANGELOG.md LICENSE "$1/sources"
sed -i 's/^  VERSION [0-9.]*$/  VERSION 99.0.0/' "$1/sources/CMakeLists.txt"]=]
    ${source} ${releases})
set_tests_properties(release.build PROPERTIES FIXTURES_SETUP release)

# A PATH whose tar is not GNU tar, and one with GNU tar and find but no zip.
file(MAKE_DIRECTORY ${work}/other_tar ${work}/no_zip)
file(WRITE ${work}/other_tar/tar "#!/bin/sh\necho 'bsdtar 3.7.2'\n")
file(CHMOD ${work}/other_tar/tar PERMISSIONS OWNER_READ OWNER_EXECUTE)
foreach(tool tar find)
  find_program(path ${tool} NO_CACHE REQUIRED)
  file(CREATE_LINK ${path} ${work}/no_zip/${tool} SYMBOLIC)
endforeach()

# student_add_refusal(<name> <message> <command>...): the command must fail,
# saying <message>, and leave no file in ${releases}/<name>, the packages
# folder that a cpack in it is given by -B.
function(student_add_refusal name message)
  student_add_test(
    ${name}
    LABELS release
    NEEDS ${needs}
    COMMAND ${CMAKE_COMMAND} "-DCOMMAND=${ARGN}" "-DMESSAGE=${message}"
            -DPACKAGES=${releases}/${name} -P ${here}/run_refusal.cmake)
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED release)
endfunction()

set(env ${CMAKE_COMMAND} -E env)
foreach(preset release release-win32)
  set(pack ${CMAKE_CPACK_COMMAND} --config
           ${releases}/${preset}/CPackConfig.cmake -B ${releases}/${preset})
  student_add_refusal(${preset}.no_epoch "SOURCE_DATE_EPOCH is not set" ${env}
                      --unset=SOURCE_DATE_EPOCH ${pack}.no_epoch)
  foreach(value "" abc 1e9 -1)
    string(MAKE_C_IDENTIFIER "epoch_${value}" name)
    student_add_refusal(${preset}.${name} "SOURCE_DATE_EPOCH is \"${value}\""
                        ${env} SOURCE_DATE_EPOCH=${value} ${pack}.${name})
  endforeach()
endforeach()
set(other_tar
    ${env} SOURCE_DATE_EPOCH=0 PATH=${work}/other_tar ${CMAKE_CPACK_COMMAND}
    --config ${releases}/release/CPackConfig.cmake)
student_add_refusal(release.other_tar "GNU tar is needed" ${other_tar} -B
                    ${releases}/release.other_tar)
student_add_refusal(release-win32.no_zip "zip is needed" ${env}
                    SOURCE_DATE_EPOCH=0 PATH=${work}/no_zip ${pack}.no_zip)
set(no_groff -S${source} --preset=release-win32 -B${releases}/no_groff)
student_add_refusal(release-win32.no_groff "groff is needed" ${CMAKE_COMMAND}
                    ${no_groff} -DSTUDENT_GROFF=)
set(copy --preset release -S ${releases}/sources -B ${releases}/sources/build)
student_add_refusal(release.no_changelog_entry "## [99.0.0]" ${env}
                    SOURCE_DATE_EPOCH=0 ${CMAKE_COMMAND} ${copy})
student_add_refusal(release.no_changelog_entry_nor_epoch "## [99.0.0]" ${env}
                    --unset=SOURCE_DATE_EPOCH ${CMAKE_COMMAND} ${copy})

student_add_test(
  release.reproducible
  LABELS release
  NEEDS ${needs} reprotest diffoscope=diffoscope-minimal git
  COMMAND bash ${here}/check_reproducible.sh ${source} ${work}/reproducible)
