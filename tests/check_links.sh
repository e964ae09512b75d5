#!/usr/bin/env bash
# Checks the relative links of the tracked Markdown files: each must name a
# tracked file or folder (not something a build left in the work tree), and
# a #fragment must name a heading of the Markdown file it points into (as
# GitHub makes anchors from headings). Inline links, [text](target), and
# reference definitions, [label]: target, are read outside code blocks and
# code spans, and a line in a code block is no heading. Given a folder, such
# as an installed copy, checks every Markdown file in it instead, and a link
# there may name anything inside it. Prints each broken link, and fails on
# any, on a folder with no Markdown file, or where git cannot list the pages.
# Says how many pages and links it checked.
#
#   .ci/check-links [FOLDER]
set -euo pipefail
if [ $# -gt 0 ]; then
  cd "$1"
  listed=$(find . -name '*.md')
  tracked=
else
  cd "$(dirname "$0")/.."
  if ! listed=$(git ls-files -- '*.md') || ! files=$(git ls-files); then
    echo "links: git cannot list the tracked Markdown files" >&2
    exit 1
  fi
  # Each tracked file, and each folder that holds one, as folder/.
  tracked=$(awk -F/ '{ for (i = 1; i < NF; i++) { folder = folder $i "/"; print folder }
                       folder = ""; print }' <<<"$files" | sort -u)
fi
if [ -z "$listed" ]; then
  echo "links: no Markdown file in $PWD" >&2
  exit 1
fi
mapfile -t pages <<<"$listed"

# The page $1 with each line of a fenced code block made empty.
prose() {
  awk '/^ ? ? ?(```|~~~)/ { code = !code; print ""; next }
       { print code ? "" : $0 }' "$1"
}

# The anchors of the Markdown file $1, one a line.
anchors() {
  prose "$1" | sed -n 's/^#\{1,6\} \{1,\}//p' | tr '[:upper:]' '[:lower:]' |
    sed 's/[^a-z0-9 _-]//g; s/ /-/g'
}

# Whether the relative path $1 names something that may be linked to.
resolves() {
  if [ -z "$tracked" ]; then
    [ -e "$1" ]
    return
  fi
  local path
  path=$(realpath -ms --relative-to=. "$1")
  [ "$path" = . ] || grep -qxF -e "$path" -e "$path/" <<<"$tracked"
}

# The targets of the links of page $1, one a line: outside code blocks and
# code spans.
targets() {
  local text
  text=$(prose "$1" | sed 's/`[^`]*`//g')
  grep -o '\](\([^)]*\))' <<<"$text" | sed 's/^](//; s/)$//' || true
  sed -n 's/^ \{0,3\}\[[^]]*\]: *<\{0,1\}\([^ >]*\).*/\1/p' <<<"$text"
}

broken=0
links=0
for page in "${pages[@]}"; do
  folder=$(dirname "$page")
  # URLs with a scheme are not this check's business.
  while IFS= read -r target; do
    case $target in *://* | mailto:*) continue ;; esac
    links=$((links + 1))
    path=${target%%#*}
    fragment=
    [ "$path" = "$target" ] || fragment=${target#*#}
    file=$page
    [ -z "$path" ] || file=$folder/$path
    if ! resolves "$file"; then
      echo "$page: $target: no such ${tracked:+tracked }file or folder" >&2
      broken=1
    elif [ -n "$fragment" ] && ! anchors "$file" | grep -qxF -- "$fragment"; then
      echo "$page: $target: no such heading" >&2
      broken=1
    fi
  done < <(targets "$page")
done
[ "$broken" -eq 0 ] || exit 1
echo "links: ${#pages[@]} pages, $links relative links, each resolves"
