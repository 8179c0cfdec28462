#!/usr/bin/env bash
# Plays one session script headless in a fresh data folder, as a player's first start would
# find it. NAME.setup beside the script, when there is one, prepares the folder first with
# the save inspector ($SAVE, $DATA). The script is copied into the folder so that whatever
# it writes (its state files, the dump of a failure) stays out of the source tree.
set -euo pipefail
bin=$1 script=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
name=$(basename "${script%.txt}")
cp "$script" "$work/"
setup="${script%.txt}.setup"
if [ -f "$setup" ]; then
  SAVE="$bin/gravelhaul-save" DATA="$work/data" GAME="$bin/gravelhaul" WORK="$work" bash -euo pipefail "$setup"
fi
cd "$work"
status=0
"$bin/gravelhaul" --headless --data-dir "$work/data" --script "$name.txt" > /dev/null || status=$?
if [ "$status" -ne 0 ] && [ -f "$name.state.json" ]; then cat "$name.state.json" >&2; fi
exit "$status"
