#!/bin/sh
# The game binary refuses what it cannot do with a one-line reason and a non-zero exit, and a second copy
# on the same data folder leaves the saved data alone.
#   refusals_test.sh GAME
set -eu
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# refuse NAME WANTED COMMAND...: non-zero exit, and one line on stderr that contains WANTED.
refuse() {
  name=$1
  wanted=$2
  shift 2
  if "$@" >"$work/out" 2>"$work/err"; then fail "$name: accepted"; fi
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$name: reason is not one line: $(cat "$work/err")"
  grep -q -- "$wanted" "$work/err" || fail "$name: $(cat "$work/err")"
  return 0
}

# A wait that would never end (the script tests cover the other kinds).
printf 'wait nan\nquit\n' >"$work/script"
refuse "wait nan" "line 1: wait needs a number" timeout 60 "$game" --headless --script "$work/script"
refuse "unknown scene" "no scene named 99.Nope" "$game" --headless --start-scene 99.Nope
refuse "script is a folder" "cannot read script" "$game" --headless --script "$work"
mkfifo "$work/pipe"
refuse "script is a pipe nobody writes" "cannot read script" timeout 60 "$game" --headless --script "$work/pipe"
refuse "missing assets" "no assets folder" "$game" --headless --assets "$work/no-such-folder"

# A second copy while a first one runs: it says so, and writes nothing.
data=$work/data
printf 'wait 1\nquit\n' >"$work/script"
"$game" --headless --data-dir "$data" --start-scene 02.Main --script "$work/script" 2>/dev/null
cp "$data/preferences.db" "$work/before.db"
# Long enough to outlast the second copy; it is ended below.
for _ in $(seq 100); do echo "wait 3600"; done >"$work/long"
"$game" --headless --data-dir "$data" --start-scene 02.Main --script "$work/long" 2>/dev/null &
first=$!
# The first copy holds the folder once the kernel lists a lock on its lock file (looking does not take it).
held() {
  [ -e "$data/preferences.lock" ] &&
    grep -q "FLOCK.*:$(stat -c %i "$data/preferences.lock") " /proc/locks
}
tries=0
until held; do
  kill -0 "$first" 2>/dev/null || fail "the first copy ended early"
  tries=$((tries + 1))
  [ "$tries" -lt 1200 ] || { kill "$first"; fail "the first copy never took the folder"; }
  sleep 0.05
done
"$game" --headless --data-dir "$data" --start-scene 04.Game --script "$work/script" 2>"$work/err" ||
  { kill "$first"; fail "the second copy did not run: $(cat "$work/err")"; }
kill "$first"
wait "$first" 2>/dev/null || true
grep -q "in use by another copy of the game" "$work/err" || fail "the second copy did not say so: $(cat "$work/err")"
cmp -s "$data/preferences.db" "$work/before.db" || fail "the second copy changed the store"
# Once the first copy is gone, the folder is free again.
"$game" --headless --data-dir "$data" --start-scene 04.Game --script "$work/script" 2>"$work/err"
grep -q "another copy" "$work/err" && fail "the folder stayed held: $(cat "$work/err")"
cmp -s "$data/preferences.db" "$work/before.db" && fail "a single copy did not write its first start"

# Under a file-size limit the store cannot be written: the game runs on and says so, the limit's signal
# does not end it.
limited=$work/limited
mkdir -p "$limited"
(ulimit -f 1 && "$game" --headless --data-dir "$limited" --start-scene 02.Main --script "$work/script") 2>"$work/err" ||
  fail "the game did not outlive a file-size limit ($?): $(cat "$work/err")"

# A store whose header, schema and keys are sound but one of whose inner pages is not: the start opens it
# unread, and the check after the first frame sets it aside, kept, for an empty store.
damaged=$work/damaged
mkdir -p "$damaged"
python3 - "$damaged/preferences.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("PRAGMA journal_mode=WAL")
db.execute("CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)")
db.executemany("INSERT INTO preferences VALUES (?, 3, ?)", [("SaveData%d" % i, "x" * 3000) for i in range(200)])
db.commit()
db.close()
with open(sys.argv[1], "r+b") as f:
    data = f.read()
    size = int.from_bytes(data[16:18], "big")
    f.seek(len(data) // size // 2 * size)
    f.write(b"\xff" * 12)
PY
cp "$damaged/preferences.db" "$work/damaged.db"
"$game" --headless --data-dir "$damaged" --start-scene 02.Main --script "$work/script" 2>"$work/err" ||
  fail "the game did not run on a damaged store: $(cat "$work/err")"
grep -q "damaged database" "$work/err" || fail "the damage was not found: $(cat "$work/err")"
kept=$(ls "$damaged" | grep '^preferences.db.damaged-' | head -n 1)
[ -n "$kept" ] || fail "the damaged store was not set aside: $(ls "$damaged")"
cmp -s "$damaged/$kept" "$work/damaged.db" || fail "the damaged store was not kept as it was"
echo "refusals: all passed"
