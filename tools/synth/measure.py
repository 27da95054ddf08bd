#!/usr/bin/env python3
"""Measures rendered clips the way the notes in docs/audio.md report them.

usage: measure.py [--loop] [--pictures DIR] FILE.ogg...

For each file: length, integrated loudness, the loudest momentary (400 ms) and short-term (3 s) readings
and the true peak (all from ffmpeg's ebur128 filter), the share of energy below 200 Hz, from 200 Hz to
5 kHz and above 5 kHz, and with --loop the step across the loop's join compared with the steps between
neighbouring samples. Without --loop each clip is measured followed by 4 s of silence. With --pictures
it writes a waveform picture of each file and a spectrogram of each loop.
"""
import array
import math
import os
import re
import subprocess
import sys

RATE = 44100


def ebur128(path, pad):
    # ebur128 only reads a 400 ms (momentary) or 3 s (short-term) window once that much has played, so a
    # short effect is followed by silence, as it is in the game.
    filters = ("apad=pad_dur=4," if pad else "") + "ebur128=peak=true"
    log = subprocess.run(["ffmpeg", "-hide_banner", "-nostats", "-i", path, "-af", filters,
                          "-f", "null", "-"], capture_output=True, text=True).stderr
    momentary = re.findall(r"M:\s*(-?[\d.]+) ", log)  # silence reads "nan" and is left out
    short_term = re.findall(r"S:\s*(-?[\d.]+) ", log)
    summary = log[log.rindex("Summary:"):]
    return {
        "integrated": float(re.search(r"I:\s*(-?[\d.]+) LUFS", summary).group(1)),
        "range": float(re.search(r"LRA:\s*(-?[\d.]+) LU", summary).group(1)),
        "true_peak": float(re.search(r"Peak:\s*(-?[\d.inf]+) dBFS", summary).group(1)),
        "max_momentary": max(map(float, momentary)),
        "max_short_term": max(map(float, short_term)),
    }


def decode(path, extra=()):
    raw = subprocess.run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-i", path, *extra, "-f", "f32le",
                          "-ac", "2", "-ar", str(RATE), "-"], capture_output=True, check=True).stdout
    samples = array.array("f")
    samples.frombytes(raw)
    return samples[0::2], samples[1::2]


def band_shares(path):
    """Energy below 200 Hz, 200 Hz to 5 kHz, above 5 kHz, as fractions of the whole."""
    def energy(filters):
        left, right = decode(path, ["-af", filters] if filters else [])
        return sum(x * x for x in left) + sum(x * x for x in right)
    total = energy("")
    low = energy("lowpass=f=200:poles=2,lowpass=f=200:poles=2")
    high = energy("highpass=f=5000:poles=2,highpass=f=5000:poles=2")
    return low / total, max(0.0, 1 - (low + high) / total), high / total


def join(path):
    """The step from the last frame to the first against the steps around the join (20 ms each side)."""
    left, right = decode(path)
    report = {}
    window = RATE // 50
    for name, channel in (("left", left), ("right", right)):
        wrapped = list(channel[-window:]) + list(channel[:window])
        steps = [abs(b - a) for a, b in zip(wrapped, wrapped[1:])]
        step = abs(channel[0] - channel[-1])
        neighbours = steps[:window - 1] + steps[window:]
        rms = math.sqrt(sum(s * s for s in neighbours) / len(neighbours))
        report[name] = (step, rms, max(neighbours))
    report["frames"] = len(left)
    return report


def pictures(path, folder, spectrum):
    """A waveform of every clip; a spectrogram only of the music (ffmpeg's spectrogram of a clip shorter
    than its analysis window comes out empty or never finishes)."""
    stem = os.path.splitext(os.path.basename(path))[0]
    os.makedirs(folder, exist_ok=True)
    subprocess.run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-y", "-i", path, "-lavfi",
                    "showwavespic=s=1200x300:split_channels=1:scale=sqrt:colors=0x3a7bd5|0xd53a7b",
                    os.path.join(folder, stem + "_wave.png")], check=True, timeout=120)
    if spectrum:
        subprocess.run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-y", "-i", path, "-lavfi",
                        "showspectrumpic=s=1200x480:legend=1:fscale=log:stop=16000:color=magma",
                        os.path.join(folder, stem + "_frequencies.png")], check=True, timeout=120)


def main(args):
    loop = "--loop" in args
    folder = None
    if "--pictures" in args:
        folder = args[args.index("--pictures") + 1]
        args = [a for a in args if a != folder]
    for path in [a for a in args if not a.startswith("--")]:
        loud = ebur128(path, not loop)
        low, mid, high = band_shares(path)
        frames = len(decode(path)[0])
        print(f"{path}: {frames} frames = {frames / RATE:.3f} s")
        print(f"  integrated {loud['integrated']:.1f} LUFS, range {loud['range']:.1f} LU, "
              f"max momentary {loud['max_momentary']:.1f} LUFS, max short-term {loud['max_short_term']:.1f} LUFS, "
              f"true peak {loud['true_peak']:.1f} dBFS")
        print(f"  energy: {100 * low:.0f}% below 200 Hz, {100 * mid:.0f}% 200 Hz-5 kHz, {100 * high:.1f}% above 5 kHz")
        if loop:
            report = join(path)
            for side in ("left", "right"):
                step, rms, largest = report[side]
                print(f"  join {side}: step {step:.5f}, neighbouring steps rms {rms:.5f}, largest {largest:.5f}")
        if folder:
            pictures(path, folder, loop)


if __name__ == "__main__":
    main(sys.argv[1:])
