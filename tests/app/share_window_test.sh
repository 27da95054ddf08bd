#!/bin/sh
# Shares the scene and takes a picture in a real window on a virtual display, then checks that the
# share left one JPG in the data folder and the picture one JPG in the gallery folder.
set -eu
game=$1 out=$2
rm -rf "$out"
mkdir -p "$out"
cat > "$out/script.txt" <<'STEPS'
frames 3
tap ButtonClose
wait 0.6
tap GO_ButtonMenu
wait 0.3
tap ButtonShare
wait 0.6
back
wait 0.6
tap GO_ButtonMenu
wait 0.3
tap ButtonShare
wait 0.6
back
wait 0.6
tap GO_ButtonMenu
wait 0.3
tap ButtonFullScreen
wait 0.6
tap GO_ButtonPicture
wait 1.3
tap GO_ButtonOkay
wait 0.6
quit
STEPS
xvfb-run -a -s "-screen 0 720x1280x24" "$game" --data-dir "$out/data" --start-scene 04.Game --script "$out/script.txt"
is_jpg() { [ "$(head -c 3 "$1" | od -An -tx1 | tr -d ' ')" = "ffd8ff" ]; }
is_jpg "$out/data/ShareScreenshot.jpg" || { echo "no shared screenshot"; exit 1; }
[ "$(find "$out/data" -maxdepth 1 -name '*.jpg' | wc -l)" -eq 1 ] || { echo "a second share added a file"; exit 1; }
pictures=$(find "$out/data/Velnora/Pictures" -name '[0-9]*.jpg')
[ "$(echo "$pictures" | wc -l)" -eq 1 ] && is_jpg "$pictures" || { echo "no picture in Velnora/Pictures"; exit 1; }
[ -z "$(find "$out/data" -name '*.tmp-*')" ] || { echo "a temporary file was left"; exit 1; }
echo "shared and pictured"
