#!/usr/bin/env bash
# Takes away what install-prefix.sh put into a prefix: the files it lists,
# then the folders it created, if they are empty. Quiet when nothing from
# it is there.
#   uninstall-prefix.sh <prefix>
set -euo pipefail

prefix=${1:?usage: uninstall-prefix.sh <prefix>}
manifest=$prefix/share/teisekibun/install-manifest
[[ -f "$manifest" ]] || exit 0

mapfile -t entries <"$manifest"
for entry in "${entries[@]}"; do
  file=${entry#file }
  # Only files below the prefix: an entry that climbs out of it is not one
  # the install wrote.
  if [[ "$entry" == "file "* && "/$file/" != *"/../"* ]]; then
    rm -f -- "$prefix/$file"
  fi
done
rm -f -- "$manifest"
# The deepest first, so that a folder is empty when its turn comes: a
# folder's path is longer than its parent's.
mapfile -t folders < <(printf '%s\n' "${entries[@]}" | sed -n 's/^folder //p' | while read -r folder; do
  realpath -m -- "$prefix/$folder"
done | awk '{ print length($0) "\t" $0 }' | sort -rn | cut -f2-)
for folder in "${folders[@]}"; do
  if [[ -d "$folder" ]]; then
    rmdir --ignore-fail-on-non-empty -- "$folder"
  fi
done
