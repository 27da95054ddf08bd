#!/bin/sh
# The game's memory while it records a movie, against the same run without one: the full-screen view
# of docs/scripts/movie.txt in a real window (xvfb-run), the resident size sampled ten times a second.
# Prints the largest resident size of each run once the editor has settled (from second 12 on).
#   bench/gif/recording_memory.sh BUILD_DIR
set -eu
build=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sed "s|build/shots/movie-|$work/with-|" "$root/docs/scripts/movie.txt" > "$work/with.txt"
sed "/tap GO_ButtonMovie/d; s|build/shots/movie-|$work/without-|" "$root/docs/scripts/movie.txt" > "$work/without.txt"
for run in without with; do
  mkdir -p "$work/data-$run"
  xvfb-run -a -s "-screen 0 720x1280x24" "$build/src/app/velnora" --data-dir "$work/data-$run" \
    --start-scene 04.Game --script "$work/$run.txt" >/dev/null 2>&1 &
  sleep 1
  pid=$(pgrep -n -f "$work/$run.txt" || true)
  : > "$work/rss-$run"
  t=0
  while [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; do
    kb=$(sed -n 's/^VmRSS:[^0-9]*\([0-9]*\).*/\1/p' "/proc/$pid/status" 2>/dev/null || true)
    [ -n "$kb" ] && echo "$t $kb" >> "$work/rss-$run"
    sleep 0.1
    t=$((t + 1))
  done
  wait || true
  awk -v run="$run" '$1 >= 110 && $2 > m { m = $2 } END { printf "%s a movie: largest resident size %.1f MiB\n", run, m / 1024 }' "$work/rss-$run"
done
find "$work/data-with" -name '*.gif' -exec ls -l {} \;
