#!/usr/bin/env bash
# Feeds the Windows program a 512 MiB first name, which it must write whole,
# and an amount of 1.2 GiB (`1.`, zeros, `1`), which it must read as 1 in
# one pass and in constant memory, so within seconds.
#
#   run_large_inputs.sh <command that starts the program>...
set -euo pipefail
answers=$'\nSmith\n975.5\n'
# A 32-bit program, large-address-aware, has room for three copies of a
# 512 MiB name under 64-bit Wine. A name cut short would shorten the output.
short=$(printf %s "$answers" | "$@" | wc -c)
written=$({ head -c $((512 << 20)) /dev/zero | tr '\0' a; printf %s "$answers"; } |
  "$@" | wc -c)
if [ "$written" -ne $(((512 << 20) + short)) ]; then
  echo "512 MiB name: $written bytes written, not $(((512 << 20) + short))" >&2
  exit 1
fi
echo "512 MiB name: written whole"
{ printf 'A\nB\n1.'; head -c $((1229 << 20)) /dev/zero | tr '\0' 0; echo 1; } |
  timeout 300 "$@" | tail -n 2 | cmp - <(printf '[1]-Tuition Balance\r\n\r\n')
echo "1.2 GiB amount: read right"
