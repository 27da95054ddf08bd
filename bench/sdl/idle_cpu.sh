#!/bin/sh
# The processor time the game takes while the player does nothing: the editor in a real window
# (xvfb-run), the first-start tutorial closed, then left alone. Prints the CPU seconds (user + system,
# all threads) between the 5th and the 15th second after the start.
#   bench/sdl/idle_cpu.sh BUILD_DIR
set -eu
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'wait 0.5\ntap ButtonClose\nwait 16\nquit\n' > "$work/idle.txt"
xvfb-run -a -s "-screen 0 720x1280x24" "$build/src/app/velnora" --data-dir "$work/data" \
  --start-scene 04.Game --script "$work/idle.txt" >/dev/null 2>&1 &
sleep 1
pid=$(pgrep -n -f "$work/idle.txt" | head -1)
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
sleep 4
first=$(ticks)
sleep 10
last=$(ticks)
hz=$(getconf CLK_TCK)
awk -v a="$first" -v b="$last" -v hz="$hz" 'BEGIN { printf "idle editor: %.2f CPU seconds in 10 s\n", (b - a) / hz }'
wait || true
