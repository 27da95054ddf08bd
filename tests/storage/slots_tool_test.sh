#!/bin/sh
# velnora-slots from the outside: slot texts and JSON both ways, a store's slots, and refusals that
# explain themselves in one line and write nothing.
#   slots_tool_test.sh TOOL FIXTURES_DIR
set -eu
tool=$1
fixtures=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# refuse NAME COMMAND...: the command must exit non-zero with one line on stderr and nothing on stdout.
refuse() {
  name=$1
  shift
  if "$@" >"$work/out" 2>"$work/err"; then fail "$name: accepted"; fi
  [ -s "$work/out" ] && fail "$name: wrote to standard output"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$name: reason is not one line: $(cat "$work/err")"
  return 0
}

for name in full_outfit max_stickers; do
  "$tool" decode <"$fixtures/$name.txt" >"$work/$name.json"
  cmp -s "$work/$name.json" "$fixtures/$name.json" || fail "decode $name differs from its JSON"
  "$tool" encode <"$fixtures/$name.json" >"$work/$name.txt"
  "$tool" decode <"$work/$name.txt" | cmp -s - "$fixtures/$name.json" || fail "encode $name does not round-trip"
done

printf 'not base64!' >"$work/garbage"
refuse "decode garbage" "$tool" decode <"$work/garbage"
printf 'empty' >"$work/empty"
refuse "decode empty slot" "$tool" decode <"$work/empty"
printf '{"sEye": 5}' >"$work/wrong.json"
refuse "encode wrong type" "$tool" encode <"$work/wrong.json"
printf '{"sNoSuchMember": null}' >"$work/unknown.json"
refuse "encode unknown key" "$tool" encode <"$work/unknown.json"
refuse "unknown command" "$tool" frobnicate

data=$work/data
mkdir "$data"
refuse "list without store" "$tool" list --data-dir "$data"
"$tool" import --data-dir "$data" 5 <"$fixtures/full_outfit.json"
"$tool" import --data-dir "$data" 2996 <"$fixtures/default_doll.json"
"$tool" list --data-dir "$data" >"$work/list"
grep -q '^slot 5: 11 stickers (front 3, back 2, pets 3, bubbles 2, labels 1)$' "$work/list" || fail "list: $(cat "$work/list")"
grep -q '^slot 2996: 0 stickers' "$work/list" || fail "list: $(cat "$work/list")"
[ "$(wc -l <"$work/list")" -eq 2 ] || fail "list shows unoccupied slots: $(cat "$work/list")"
"$tool" export --data-dir "$data" 5 | cmp -s - "$fixtures/full_outfit.json" || fail "export differs from import"

refuse "import bad JSON" "$tool" import --data-dir "$data" 5 <"$work/wrong.json"
"$tool" export --data-dir "$data" 5 | cmp -s - "$fixtures/full_outfit.json" || fail "a refused import changed the slot"
refuse "export empty slot" "$tool" export --data-dir "$data" 6

# A picture's scene goes into a slot whole; a damaged one, or a picture without one, writes nothing.
pictures=$fixtures/../pictures
"$tool" import --picture "$pictures/full_outfit_scene.png" --data-dir "$data" 11
"$tool" export --data-dir "$data" 11 | cmp -s - "$fixtures/full_outfit.json" || fail "a picture's scene differs from its record"
refuse "import a damaged picture" "$tool" import --picture "$pictures/damaged_scene.png" --data-dir "$data" 12
refuse "import a picture without a scene" "$tool" import --picture "$fixtures/full_outfit.txt" --data-dir "$data" 12
refuse "export after refused pictures" "$tool" export --data-dir "$data" 12
refuse "slot past the last" "$tool" export --data-dir "$data" 2997
refuse "slot with leading zero" "$tool" export --data-dir "$data" 05

# The reader refuses one array longer than the record can justify; import refuses it too.
awk 'BEGIN { printf "{\"sEtcFront\": ["; for (i = 0; i < 100000; i++) printf (i ? ",null" : "null"); printf "]}" }' \
  >"$work/nulls.json"
refuse "import what the game would refuse" "$tool" import --data-dir "$data" 7 <"$work/nulls.json"
refuse "export the refused slot" "$tool" export --data-dir "$data" 7

# A slot's outfit code is the one the game shows for the same outfit (the game's tests read the same file).
"$tool" import --data-dir "$data" 8 <"$fixtures/outfit_code.json"
"$tool" export --code --data-dir "$data" 8 >"$work/code"
cmp -s "$work/code" "$fixtures/outfit_code.code" || fail "export --code: $(cat "$work/code")"
refuse "code of an empty slot" "$tool" export --code --data-dir "$data" 6
refuse "code of a slot past the last" "$tool" export --code --data-dir "$data" 2997
printf '{"iLayerShirt": 2}' >"$work/no_code.json"
"$tool" import --data-dir "$data" 9 <"$work/no_code.json"
refuse "code of an outfit no code holds" "$tool" export --code --data-dir "$data" 9
refuse "code with another command" "$tool" list --code --data-dir "$data"

# Garment colours travel beside the record: in the JSON as one more key, and into the slot's colour key.
colours=$work/colours
mkdir "$colours"
sed '$d' "$fixtures/outfit_code.json" | sed '$s/$/,/' >"$work/coloured.json"
printf '  "sGarmentColours": "1|H:2a5d8f,f2c450;M:-,b03a68"\n}\n' >>"$work/coloured.json"
"$tool" import --data-dir "$colours" 10 <"$work/coloured.json"
"$tool" export --data-dir "$colours" 10 | cmp -s - "$work/coloured.json" || fail "coloured export differs from import"
"$tool" export --code --data-dir "$colours" 10 | grep -q '^2' || fail "the code of a coloured slot is not of version 2"
sed 's/2a5d8f/2a5d8/' "$work/coloured.json" >"$work/bad_colours.json"
refuse "import damaged colours" "$tool" import --data-dir "$colours" 10 <"$work/bad_colours.json"
"$tool" import --data-dir "$colours" 10 <"$fixtures/outfit_code.json"
"$tool" export --data-dir "$colours" 10 | cmp -s - "$fixtures/outfit_code.json" || fail "an import without colours kept the old ones"

# A one-piece travels beside the record too: after the colours in the JSON, into the slot's dress key.
sed '$d' "$work/coloured.json" | sed '$s/$/,/' >"$work/dressed.json"
printf '  "sDress": "1|10050|0|12|1|-,b03a68"\n}\n' >>"$work/dressed.json"
"$tool" import --data-dir "$colours" 11 <"$work/dressed.json"
"$tool" export --data-dir "$colours" 11 | cmp -s - "$work/dressed.json" || fail "dressed export differs from import"
"$tool" export --code --data-dir "$colours" 11 | grep -q '^4' || fail "the code of a dressed slot is not of version 4"
sed 's/10050|0|12|1|/10050|0|12|/' "$work/dressed.json" >"$work/bad_dress.json"
refuse "import a damaged one-piece" "$tool" import --data-dir "$colours" 11 <"$work/bad_dress.json"
"$tool" import --data-dir "$colours" 11 <"$work/coloured.json"
"$tool" export --data-dir "$colours" 11 | cmp -s - "$work/coloured.json" || fail "an import without a one-piece kept the old one"

# Sticker sizes and turns travel the same way, under their own key.
sed '$d' "$fixtures/outfit_code.json" | sed '$s/$/,/' >"$work/posed.json"
printf '  "sStickerPoses": "1|U:200@45"\n}\n' >>"$work/posed.json"
"$tool" import --data-dir "$colours" 12 <"$work/posed.json"
"$tool" export --data-dir "$colours" 12 | cmp -s - "$work/posed.json" || fail "posed export differs from import"
sed 's/200@45/900@45/' "$work/posed.json" >"$work/bad_poses.json"
refuse "import damaged poses" "$tool" import --data-dir "$colours" 12 <"$work/bad_poses.json"

# Listing and exporting only read.
cp "$data/preferences.db" "$work/before.db"
"$tool" list --data-dir "$data" >/dev/null
"$tool" export --data-dir "$data" 5 >/dev/null
cmp -s "$data/preferences.db" "$work/before.db" || fail "list or export changed the store"

# A backup of every filled slot and setting restores into a fresh folder equal, slot for slot.
"$tool" backup --data-dir "$data" "$work/all.backup" >"$work/backed"
grep -q '^backed up 5 slots and 0 settings$' "$work/backed" || fail "backup: $(cat "$work/backed")"
restored=$work/restored
mkdir "$restored"
"$tool" restore --data-dir "$restored" "$work/all.backup" >"$work/said"
grep -q '^restored 5 slots' "$work/said" || fail "restore: $(cat "$work/said")"
for slot in 5 8 9 11 2996; do
  "$tool" export --data-dir "$data" $slot >"$work/a.json"
  "$tool" export --data-dir "$restored" $slot | cmp -s - "$work/a.json" || fail "slot $slot differs after restore"
done
# One damaged entry: the others are restored, the damaged one is named, and the exit says so.
awk 'NR == 3 { sub(/A/, "B") } { print }' "$work/all.backup" >"$work/damaged.backup"
partial=$work/partial
mkdir "$partial"
if "$tool" restore --data-dir "$partial" "$work/damaged.backup" >"$work/said" 2>"$work/err"; then fail "a damaged backup restored silently"; fi
grep -q '^restored 4 slots' "$work/said" || fail "damaged restore: $(cat "$work/said")"
grep -q 'line 3: ' "$work/err" || fail "damaged restore does not name the line: $(cat "$work/err")"
[ "$("$tool" list --data-dir "$partial" | wc -l)" -eq 4 ] || fail "damaged restore: the sound slots are not all back"
# A restore over filled slots names those it replaced.
"$tool" import --data-dir "$partial" 5 <"$fixtures/default_doll.json"
"$tool" restore --data-dir "$partial" "$work/all.backup" >"$work/said"
grep -q '^replaced the outfits of slots 5$' "$work/said" || fail "restore over slots: $(cat "$work/said")"
refuse "restore what is no backup" "$tool" restore --data-dir "$partial" "$fixtures/full_outfit.txt"

printf 'this is not a database, and it must stay as it is' >"$data/preferences.db"
rm -f "$data/preferences.db-wal" "$data/preferences.db-shm"
refuse "list damaged store" "$tool" list --data-dir "$data"
[ "$(cat "$data/preferences.db")" = 'this is not a database, and it must stay as it is' ] || fail "damaged store touched"
ls "$data" | grep -q damaged && fail "the tool set the store aside"
echo "slots tool: all passed"
