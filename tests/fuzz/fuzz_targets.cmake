# Every fuzz target: velnora_fuzz_target(NAME [ASSETS] [SOURCES ...] [LIBRARIES ...] [SEEDS ...]). NAME_fuzz.cpp
# holds its LLVMFuzzerTestOneInput; corpus/NAME holds its committed inputs, SEEDS names further ones;
# ASSETS plays on the built assets (VELNORA_FUZZ_ASSETS names their folder to the target).
file(GLOB save_record_fixtures ${VELNORA_SAVE_FIXTURES_DIR}/*.txt)
velnora_fuzz_target(save_record LIBRARIES velnora_codec SEEDS ${save_record_fixtures})
velnora_fuzz_target(outfit_code LIBRARIES velnora_outfit_code)
velnora_fuzz_target(script ASSETS SOURCES fuzz_assets.cpp LIBRARIES velnora_game velnora_harness)
velnora_fuzz_target(asset_index SOURCES fuzz_assets.cpp LIBRARIES velnora_engine velnora_headless)
velnora_fuzz_target(catalogue SOURCES fuzz_assets.cpp LIBRARIES velnora_game)
velnora_fuzz_target(localisation LIBRARIES velnora_localisation)
velnora_fuzz_target(store_settings LIBRARIES velnora_game)
velnora_fuzz_target(slot_json LIBRARIES velnora_slots_json)
find_package(ZLIB REQUIRED)
velnora_fuzz_target(png LIBRARIES velnora_engine ZLIB::ZLIB)
file(GLOB picture_fixtures ${PROJECT_SOURCE_DIR}/tests/fixtures/pictures/*.png)
velnora_fuzz_target(picture LIBRARIES velnora_picture_tag SEEDS ${picture_fixtures})
velnora_fuzz_target(backup LIBRARIES velnora_backup)
