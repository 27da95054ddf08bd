#!/bin/sh
# Builds the browser version and plays the browser tests in headless Chromium. Exit status 0 when all
# passed. OUT (default build/web-test) receives the screenshots and the pages' reports.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${OUT:-$root/build/web-test}
"$root/scripts/web" --build-only
NODE_PATH=$(dirname "$(dpkg -L node-acorn | grep '/node_modules/acorn$\|/nodejs/acorn$' | head -n 1)")
export NODE_PATH
cmake --build "$root/build/web/obj" --target velnora_gif_threads
here="$root/tests/web"
status=0
rm -rf "$out"
python3 "$here/web_play.py" "$root/build/web" "$out/play" "$here/play_and_save.txt" \
  --then "$here/reload_and_load.txt" --timeout 300 --region 260,280,200,240 --no-waits-in 01.Intro,02.Main \
  --offline "$here/offline_save.txt" --offline-then "$here/offline_load.txt" \
  --same web-top.png,web-loaded.png --differ web-editor-again.png,web-loaded.png \
  --same web-top.png,web-offline-loaded.png --differ web-offline-editor.png,web-offline-loaded.png --offered .jpg \
  --fonts sans-400-latin,sans-700-latin || status=1
python3 "$here/web_play.py" "$root/build/web" "$out/drop" "$here/network_drop.txt" --drop-network tex/H_ --timeout 300 \
  --region 260,280,200,240 --differ drop-editor.png,drop-top.png || status=1
python3 "$here/web_play.py" "$root/build/web" "$out/speech" "$here/speech_bubbles.txt" --lang ja --timeout 300 \
  --region 300,610,200,90 --differ web-bubbles-empty.png,web-speech.png \
  --fonts sans-400-latin,sans-700-latin,thai-400-all,cjk-400-first,cjk-400-[0-9]* || status=1
python3 "$here/web_input.py" "$root/build/web" "$out/input" || status=1
python3 "$here/web_shell.py" "$root/build/web" "$out/shell" || status=1
python3 "$here/serve_test.py" || status=1
python3 "$here/gif_threads.py" "$root/build/web/obj/tests/web" || status=1
if [ $status -eq 0 ]; then echo "web: every browser test passed"; else echo "web: the browser tests failed (see $out)"; fi
exit $status
