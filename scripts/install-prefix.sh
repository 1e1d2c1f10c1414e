#!/usr/bin/env bash
# Installs the build into a prefix and records there what it added, so that
# uninstall-prefix.sh can take exactly that away again, whatever has become
# of the build since.
#   install-prefix.sh <build folder> <prefix>
set -euo pipefail

build=${1:?usage: install-prefix.sh <build folder> <prefix>}
prefix=${2:?usage: install-prefix.sh <build folder> <prefix>}
prefix=$(realpath -m "$prefix")
manifest=share/teisekibun/install-manifest

# A first install into an empty stage shows which files and folders the
# install makes; the folders not yet in the prefix are the ones it creates.
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR=$stage cmake --install "$build" --prefix "$prefix" >/dev/null
mkdir -p "$stage$prefix/$(dirname "$manifest")"
touch "$stage$prefix/$manifest"

record=$stage/record
{
  if [[ -f "$prefix/$manifest" ]]; then cat "$prefix/$manifest"; fi
  # The prefix and those of its parents that install is about to create.
  folder=$prefix up=.
  while [[ ! -d "$folder" ]]; do
    echo "folder $up"
    folder=$(dirname "$folder") up=$up/..
  done
  (cd "$stage$prefix" && find . -mindepth 1 ! -type d -printf 'file %P\n')
  (cd "$stage$prefix" && find . -mindepth 1 -type d -printf '%P\n') | while read -r folder; do
    if [[ ! -d "$prefix/$folder" ]]; then echo "folder $folder"; fi
  done
} | sort -u >"$record"

cmake --install "$build" --prefix "$prefix"
install -D -m 644 "$record" "$prefix/$manifest"
