#!/bin/sh
# Builds every fuzz target of tests/fuzz/fuzz_targets.cmake with clang (ASan + UBSan + libFuzzer) and runs
# each in turn for its share of the budget, seeded with its committed corpus (and the save-record fixtures
# where they fit), with its dictionary when it has one.
#   tests/fuzz/run_fuzz.sh [SECONDS [RUNS]]   (defaults: 60 s or 2 million runs in all, whichever comes first)
# The script target plays the game on built assets: VELNORA_FUZZ_ASSETS names a folder of them; without
# it, those of the ci preset's build when it has made them, or else the fuzz build makes its own.
# The inputs a run adds are in build/fuzz/corpus/NAME until the next run; inputs that fail are left in
# build/fuzz as NAME-crash-... (and the like), and the script ends with status 1.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
seconds=${1:-60}
runs=${2:-2000000}
fixtures=$root/tests/fixtures/save-records
if [ ! -d "$fixtures" ]; then
  echo "run_fuzz: no fixtures in $fixtures" >&2
  exit 1
fi
assets=${VELNORA_FUZZ_ASSETS:-}
if [ -z "$assets" ] && [ -d "$root/build/ci/assets/index" ]; then
  assets=$root/build/ci/assets
fi
build=$root/build/fuzz
# Line tables are all the reports of a failing input read; full debug information costs compile time.
flags="-O2 -g1 -DNDEBUG"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_FLAGS_RELWITHDEBINFO="$flags" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$flags" \
  -DVELNORA_FUZZ_ASSETS="$assets" >/dev/null
cmake --build "$build" -j "$(nproc)" --target velnora_fuzzers

# Further seeds: the fixtures' slot texts and their decoded messages, and their values as JSON.
records=$build/seeds/records
json=$build/seeds/json
mkdir -p "$records" "$json"
for f in "$fixtures"/*.txt; do
  name=$(basename "$f" .txt)
  cp "$f" "$records/$name.txt"
  base64 -d <"$f" >"$records/$name.bin"
done
cp "$fixtures"/*.json "$json/"

targets=$(sed -n 's/^velnora_fuzz_target(\([a-z_]*\).*/\1/p' "$here/fuzz_targets.cmake")
count=$(echo "$targets" | wc -w)
# Each target's share of the time and the runs; the first targets take what the division leaves over.
left=$((seconds % count))
share_runs=$((runs / count))
[ "$share_runs" -ge 1 ] || share_runs=1
failed=""
for name in $targets; do
  share=$((seconds / count))
  if [ "$left" -gt 0 ]; then
    share=$((share + 1))
    left=$((left - 1))
  fi
  [ "$share" -ge 1 ] || share=1
  # A fresh working corpus each run: a grown one would take longer to replay than the target's share.
  corpus=$build/corpus/$name
  rm -rf "$corpus"
  mkdir -p "$corpus"
  set -- "$corpus"
  [ -d "$here/corpus/$name" ] && set -- "$@" "$here/corpus/$name"
  case $name in
    save_record | outfit_code) set -- "$@" "$records" ;;
    slot_json) set -- "$@" "$json" ;;
  esac
  [ -f "$here/dict/$name.dict" ] && set -- -dict="$here/dict/$name.dict" "$@"
  echo "== fuzz $name: $share s"
  if ! "$build/${name}_fuzz" -max_total_time="$share" -runs="$share_runs" -timeout=60 \
    -artifact_prefix="$build/$name-" -max_len=16384 -print_final_stats=1 "$@"; then
    failed="$failed $name"
  fi
done
if [ -n "$failed" ]; then
  echo "run_fuzz: failed:$failed" >&2
  exit 1
fi
