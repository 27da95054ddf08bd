#!/bin/sh
# Starts the game in a real window on a virtual display, runs a short script that takes a screenshot,
# and checks that the picture is not blank.
set -eu
game=$1 checker=$2 out=$3
mkdir -p "$out"
rm -f "$out/window.png"
printf 'frames 5\ntap ButtonGallery\nframes 2\nscreenshot %s\nquit\n' "$out/window.png" > "$out/script.txt"
xvfb-run -a -s "-screen 0 720x1280x24" "$game" --data-dir "$out/data" --start-scene WidgetGallery --script "$out/script.txt"
"$checker" "$out/window.png"
