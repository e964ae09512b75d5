#!/usr/bin/env bash
# Installs the program as the documents print it, each time into ~/.local of
# a scratch HOME, uses it as a user would, and removes it as they print it:
#   - from the build folder BUILD, by the shell lines of the README's
#     "Install" section (its build/default made BUILD);
#   - from the build's .tar.gz, by those of docs/releasing.md's "Installing a
#     package" (its <version> made the build's).
# The lines that remove (rm, rmdir) run after the program was used, and must
# leave no ~/.local at all. With EMULATOR, BUILD is a Windows build: its .zip
# is unzipped and its program run from cmd under EMULATOR instead. Every
# install must hold the stripped program, its manual page (README.txt in the
# .zip), the README, the changelog and the licence, and each link in its
# Markdown files must resolve inside it.
#
#   check_install.sh SOURCE BUILD WORK [EMULATOR...]
set -euo pipefail
source=$1 build=$2 work=$3
shift 3
rm -rf "$work"
mkdir -p "$work"
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' \
  "$build/CPackConfig.cmake")
[ -n "$version" ] || { echo "no version in $build/CPackConfig.cmake" >&2; exit 1; }
example=$source/tests/golden/example

# Fails unless the folder $1 holds each of the files that follow, and the
# program among them has no symbol table.
holds() {
  local folder=$1 file
  shift
  for file in "$@"; do
    [ -f "$folder/$file" ] || { echo "$folder has no $file" >&2; exit 1; }
  done
  objdump -t "$folder/$1" | grep -qx 'no symbols' ||
    { echo "$folder/$1 is not stripped" >&2; exit 1; }
  bash "$source/tests/check_links.sh" "$folder"
  echo "$folder holds $*"
}

pack() { cpack --config "$build/CPackConfig.cmake" -B "$work/packages" >/dev/null; }

if [ $# -gt 0 ]; then
  pack
  unzip -q "$work"/packages/*.zip -d "$work/zip"
  top=$(echo "$work"/zip/*)
  holds "$top" bin/student-dialogue.exe README.txt README.md CHANGELOG.md LICENSE
  (cd "$top/bin" && "$@" cmd /c student-dialogue.exe <"$example.in") |
    cmp - <(sed 's/$/\r/' "$example.out")
  echo ".zip: runs from cmd"
  exit
fi

# The shell lines of the section headed $2 in the Markdown file $1, with
# the build folder and the version put in; fails where there are none.
documented() {
  awk -v heading="$2" '/^#+ / { section = $0 == heading }
    /^```/ { code = !code && /^```sh$/; next }
    section && code' "$1" |
    sed "s|build/default|$build|g; s|<version>|$version|g" | grep .
}

# Runs the lines $2 in folder $1 as a user whose HOME is new: those that
# install, then uses the program, then those that remove it.
follow() {
  local lines=$2 removal='(^|[ (])rm(dir)? '
  [ -n "$lines" ] || { echo "$3: no shell lines to follow" >&2; exit 1; }
  (
    HOME=$(mktemp -d "$work/home.XXXXXX")
    export HOME PATH="$HOME/.local/bin:$PATH"
    cd "$1"
    grep -vE "$removal" <<<"$lines" | bash -e
    holds ~/.local bin/student-dialogue share/man/man1/student-dialogue.1 \
      share/doc/student-dialogue/{README.md,CHANGELOG.md,LICENSE}
    student-dialogue <"$example.in" | cmp - "$example.out"
    [ "$(man -w student-dialogue)" = ~/.local/share/man/man1/student-dialogue.1 ]
    man student-dialogue 2>/dev/null | grep -q "student-dialogue $version"
    pack # a package made in between must not spoil the removal
    grep -E "$removal" <<<"$lines" | bash -e
    if [ -e ~/.local ]; then
      echo "left after removal:" >&2
      find ~/.local >&2
      exit 1
    fi
  )
  echo "installed, used and removed without a trace: $3"
}

follow "$source" "$(documented "$source/README.md" '## Install')" README
follow "$work/packages" \
  "$(documented "$source/docs/releasing.md" '## Installing a package')" .tar.gz
