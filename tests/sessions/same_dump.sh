#!/usr/bin/env bash
# The same session gives the same state dump, byte for byte: a recording of an open-world
# session replayed reaches the script's own dump, and a career level played twice gives the
# same dump twice.
set -euo pipefail
bin=$1 dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$dir"/repeat/*.txt "$work/"
cd "$work"
game() { "$bin/gravelhaul" --headless "$@" > /dev/null; }
same() {
  if ! cmp -s "$1" "$2"; then
    echo "$1 and $2 differ:" >&2
    diff "$1" "$2" >&2 || true
    exit 1
  fi
}
game --data-dir d1 --script open_world.txt --record rec.txt --state a.json
game --data-dir d2 --replay rec.txt --state b.json
same a.json b.json
game --data-dir d4 --script level.txt --state d.json
game --data-dir d5 --script level.txt --state e.json
same d.json e.json
