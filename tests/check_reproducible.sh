#!/usr/bin/env bash
# Checks that both release packages are the same bytes however they are
# built: reprotest builds them twice from a clone of SOURCE's last commit,
# varying everything it can but the user (user_group needs a second user set
# up), and diffoscope shows any difference. Then what reprotest does not
# vary: a clone made with core.autocrlf=true, as on Windows, in a folder whose
# name holds brackets, spaces and an apostrophe, packed at umask 077, must
# pack them the same. Last, the .tar.gz's entries (0/0, usual modes) and the
# checksum files.
#
#   check_reproducible.sh SOURCE WORK
set -euo pipefail
source=$1 work=$2
rm -rf "$work"
mkdir -p "$work"
SOURCE_DATE_EPOCH=$(git -C "$source" log -1 --format=%ct)
export SOURCE_DATE_EPOCH
build='cmake --workflow --preset release && cmake --workflow --preset release-win32'
packages='build/release/packages/*.tar.gz* build/release-win32/packages/*.zip*'

# The host name is varied in a namespace of its own: a user namespace, or,
# where those are refused (in a chroot), through sudo as root.
vary=+all,-user_group
unshare -r true 2>/dev/null || vary+=,domain_host.use_sudo=1

git clone -q "$source" "$work/clone"
(cd "$work/clone" && reprotest --vary="$vary" --store-dir "$work/reprotest" \
  "$build >/dev/null" "$packages")

other="$work/o'dd [x] crlf"
git clone -q -c core.autocrlf=true "$source" "$other"
cd "$other"
(umask 077 && bash -c "$build" >/dev/null)
compared=0
for package in $packages; do
  cmp "$package" "$work/reprotest/control/source-root/$package"
  compared=$((compared + 1))
done
[ "$compared" -eq 4 ] || { echo "4 files expected: $packages" >&2; exit 1; }
echo "a clone with core.autocrlf=true in \"$other\" at umask 077 packs the same $compared files"

listing=$(tar tvzf build/release/packages/*.tar.gz) && [ -n "$listing" ] ||
  { echo "tar cannot list the .tar.gz" >&2; exit 1; }
if grep -vE '^(drwxr-xr-x|-rw-r--r--|-rwxr-xr-x) 0/0 ' <<<"$listing"; then
  echo "the entries above are not 0/0 with modes 755 or 644" >&2
  exit 1
fi
echo "$(wc -l <<<"$listing") entries in the .tar.gz, each 0/0, mode 755 or 644"
(cd build/release/packages && sha256sum -c ./*.sha256)
(cd build/release-win32/packages && sha256sum -c ./*.sha256)
