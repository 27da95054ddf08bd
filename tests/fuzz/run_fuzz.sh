#!/bin/sh
# Builds the record reader's fuzz target with clang (ASan + UBSan + libFuzzer) and runs it, seeded with
# the save-record fixtures as slot texts and as decoded bytes.
#   tests/fuzz/run_fuzz.sh [SECONDS [RUNS]]   (defaults: 60 s or 2 million runs, whichever comes first)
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
build=$root/build/fuzz
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)"
seeds=$build/seeds
corpus=$build/corpus
mkdir -p "$seeds" "$corpus"
for f in "$fixtures"/*.txt; do
  name=$(basename "$f" .txt)
  cp "$f" "$seeds/$name.txt"
  base64 -d <"$f" >"$seeds/$name.bin"
done
"$build/save_record_fuzz" -max_total_time="$seconds" -runs="$runs" -artifact_prefix="$build/" \
  -max_len=16384 -print_final_stats=1 "$corpus" "$seeds"
