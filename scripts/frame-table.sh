#!/usr/bin/env bash
# Prints the README's frame-cost table: every scene at both settings and both window sizes,
# each in one --benchmark-frames run that times the scene and then a bare clear-and-present
# of the same window, with the load average before and after the run.
#
#   scripts/frame-table.sh [build-folder] [frames]      (defaults: build, 600)
#
# Runs on $DISPLAY when it is set, else starts an Xvfb of its own (display :$GH_XVFB_DISPLAY,
# default 99) large enough for both sizes and stops it at the end.
set -euo pipefail
dir=${1:-build}
frames=${2:-600}
bin="$dir/bin/gravelhaul"
[ -x "$bin" ] || { echo "no $bin: build it first (Release)" >&2; exit 1; }

xvfb_pid=""
if [ -z "${DISPLAY:-}" ]; then
    export DISPLAY=":${GH_XVFB_DISPLAY:-99}"
    Xvfb "$DISPLAY" -screen 0 2400x1080x24 -noreset >/dev/null 2>&1 &
    xvfb_pid=$!
    trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
    sleep 1
fi

load() { cut -d' ' -f1 /proc/loadavg; }
# "12.34 ms" from "... median 12.34 ms, ..." of the line that starts with $1.
field() { sed -n "s/^$1.*$2 \([0-9.]*\) ms.*/\1/p"; }

echo "| window | scene | setting | median | bare | ÷ bare | CPU a frame (bare) | draw calls (UI) | triangles | load average |"
echo "| --- | --- | --- | --- | --- | --- | --- | --- | --- | --- |"
for size in 1280x720 2400x1080; do
    for scene in Sandbox OpenWorld Level1 Level12 Menu; do
        for quality in high low; do
            data=$(mktemp -d)
            before=$(load)
            out=$("$bin" --scene "$scene" --benchmark-frames "$frames" --quality "$quality" \
                --size "$size" --data-dir "$data" 2>&1 || true)
            after=$(load)
            rm -rf "$data"
            median=$(echo "$out" | field "scene " median)
            cpu=$(echo "$out" | field "scene " cpu)
            bare=$(echo "$out" | field "bare " median)
            bareCpu=$(echo "$out" | field "bare " cpu)
            calls=$(echo "$out" | sed -n 's/^last frame: \([0-9]*\) draw calls ([0-9]* of the scene, \([0-9]*\) of the UI).*/\1 (\2)/p')
            tris=$(echo "$out" | sed -n 's/^last frame: .*, \([0-9]*\) triangles.*/\1/p')
            if [ -z "$median" ] || [ -z "$bare" ]; then
                echo "| ${size/x/×} | $scene | $quality | failed | | | | | | $before–$after |"
                continue
            fi
            ratio=$(awk -v m="$median" -v b="$bare" 'BEGIN { printf "%.2f", m / b }')
            printf '| %s | %s | %s | %.1f ms | %.1f ms | %s | %.0f ms (%.1f ms) | %s | %s | %s–%s |\n' \
                "${size/x/×}" "$scene" "$quality" "$median" "$bare" "$ratio" "$cpu" "$bareCpu" \
                "$calls" "$tris" "$before" "$after"
        done
    done
done
