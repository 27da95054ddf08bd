#!/bin/sh
# Encodes the same PNG frames with velnora-gif and with ffmpeg (a palette made for each frame, no
# dithering, repeat count 1), then prints for both the file size, the PSNR against the source frames,
# the frame count and the delays. Needs ffmpeg and ffprobe. Refuses frames that mostly stand still: a
# movie of a still picture measures only the first frame's encoding.
#   bench/gif/compare_ffmpeg.sh VELNORA_GIF FRAMES_DIR [OUT_DIR]
set -eu
tool=$1
frames=$2
out=${3:-$(mktemp -d)}
mkdir -p "$out"

count=$(ls "$frames"/*.png | wc -l)
moved=$(md5sum "$frames"/*.png | awk 'NR > 1 && $1 != last { n++ } { last = $1 } END { print n + 0 }')
echo "frames: $count, $moved of them unlike the one before"
if [ $((2 * moved)) -lt $((count - 1)) ]; then
  echo "compare_ffmpeg: the frames mostly stand still; the recording shows nothing that moves" >&2
  exit 1
fi

"$tool" --fps 10 --quality 15 -o "$out/velnora.gif" "$frames"/*.png
ffmpeg -v error -y -framerate 10 -i "$frames/%03d.png" \
  -vf "split[a][b];[a]palettegen=stats_mode=single[p];[b][p]paletteuse=new=1:dither=none" \
  -loop 1 "$out/ffmpeg.gif"

# PSNR over all frames, RGB, frame n of the GIF against source frame n (both put on one time base).
psnr() {
  ffmpeg -v info -framerate 10 -i "$frames/%03d.png" -i "$1" -lavfi \
    "[0:v]format=rgb24,settb=1/10,setpts=N[a];[1:v]format=rgb24,settb=1/10,setpts=N[b];[a][b]psnr" \
    -f null - 2>&1 | sed -n 's/.*PSNR .*average:\([0-9.inf]*\).*/\1/p' | tail -1
}

for name in velnora ffmpeg; do
  gif="$out/$name.gif"
  size=$(wc -c < "$gif")
  count=$(ffprobe -v error -count_frames -select_streams v:0 -show_entries stream=nb_read_frames -of csv=p=0 "$gif")
  delays=$(ffprobe -v error -select_streams v:0 -show_entries packet=duration -of csv=p=0 "$gif" | sort | uniq -c | tr -s ' ' | tr '\n' ';')
  echo "$name: $size bytes, PSNR $(psnr "$gif") dB, $count frames, delays (count cs):$delays"
done
