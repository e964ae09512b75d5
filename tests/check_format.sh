#!/usr/bin/env bash
# Checks that clang-format and cmake-format would change no tracked C++ or
# CMake file; with --fix, formats them in place instead. Fails where git or
# a formatter is missing, where git cannot list the files, or where no file
# is listed; says how many files each formatter took.
#
#   .ci/check-format [--fix]
set -euo pipefail
cd "$(dirname "$0")/.."

clang_format=(clang-format --dry-run --Werror)
cmake_format=(cmake-format --check)
if [ "${1:-}" = --fix ]; then
  clang_format=(clang-format -i)
  cmake_format=(cmake-format -i)
fi
# Each is also the name of its Debian package.
for tool in git clang-format cmake-format; do
  command -v "$tool" >/dev/null || {
    echo "format: $tool is missing (Debian package $tool)" >&2
    exit 1
  }
done

# The tracked files that match the patterns, one a line.
tracked() {
  local files
  files=$(git ls-files -- "$@") || {
    echo "format: git cannot list the tracked files" >&2
    return 1
  }
  [ -n "$files" ] || {
    echo "format: no tracked file matches $*" >&2
    return 1
  }
  echo "$files"
}

cpp=$(tracked '*.cpp' '*.h')
xargs -d '\n' "${clang_format[@]}" <<<"$cpp"
echo "clang-format: $(wc -l <<<"$cpp") files, clean"
cmake=$(tracked '*.cmake' '*CMakeLists.txt')
xargs -d '\n' "${cmake_format[@]}" <<<"$cmake"
echo "cmake-format: $(wc -l <<<"$cmake") files, clean"
