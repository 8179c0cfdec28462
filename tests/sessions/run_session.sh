#!/usr/bin/env bash
# Plays one session script headless in a fresh data folder, as a player's first start would
# find it. Beside the script, NAME.setup (when there is one) prepares the folder first with
# the save inspector ($SAVE, $DATA), and NAME.1.next, NAME.2.next ... are later visits
# played on the same folder. Scripts are copied into a folder of their own so that whatever
# they write (state files, the dump of a failure) stays out of the source tree.
set -euo pipefail
bin=$1 script=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
base="${script%.txt}"
name=$(basename "$base")
if [ -f "$base.setup" ]; then
  SAVE="$bin/gravelhaul-save" DATA="$work/data" WORK="$work" bash -euo pipefail "$base.setup"
fi
play() {
  cp "$1" "$work/"
  local file
  file=$(basename "$1")
  local status=0
  (cd "$work" && "$bin/gravelhaul" --headless --data-dir "$work/data" --script "$file" > /dev/null) ||
    status=$?
  local dump="$work/${file%.*}.state.json"
  if [ "$status" -ne 0 ] && [ -f "$dump" ]; then cat "$dump" >&2; fi
  return "$status"
}
play "$script"
for next in $(ls "$base".*.next 2> /dev/null | sort); do play "$next"; done
