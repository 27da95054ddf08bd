#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <sqlite3.h>

#include "platform/sqlite/sqlite_preferences.h"
#include "save_data_json.h"
#include "codec/save_record.h"

namespace velnora {
namespace {

namespace fs = std::filesystem;

constexpr int kSlots = 999 * 3;

std::string ReadFixture(const std::string& name) {
    std::ifstream in(std::string(VELNORA_SAVE_FIXTURES) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// 300 stickers of every kind with long bubble texts: the largest record the editor makes.
const SaveData& FullRecord() {
    static const SaveData data = *SaveDataFromJson(ReadFixture("max_stickers.json")).value;
    return data;
}

void EncodeFullRecord(benchmark::State& state) {
    const SaveData& data = FullRecord();
    for (auto _ : state) benchmark::DoNotOptimize(EncodeSaveText(data));
}
BENCHMARK(EncodeFullRecord)->Unit(benchmark::kMicrosecond);

void DecodeFullRecord(benchmark::State& state) {
    const std::string text = EncodeSaveText(FullRecord());
    for (auto _ : state) benchmark::DoNotOptimize(DecodeSaveText(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(DecodeFullRecord)->Unit(benchmark::kMicrosecond);

// The same record as the reference serialiser stored it, with its 128 KiB buffer of padding.
void DecodeFullRecordPadded(benchmark::State& state) {
    const std::string text = ReadFixture("max_stickers.txt");
    for (auto _ : state) benchmark::DoNotOptimize(DecodeSaveText(text));
}
BENCHMARK(DecodeFullRecordPadded)->Unit(benchmark::kMicrosecond);

// A typical slot as the reference serialiser stored it: a dressed doll with a few stickers and texts.
void DecodeTypicalRecordPadded(benchmark::State& state) {
    const std::string text = ReadFixture("full_outfit.txt");
    for (auto _ : state) benchmark::DoNotOptimize(DecodeSaveText(text));
}
BENCHMARK(DecodeTypicalRecordPadded)->Unit(benchmark::kMicrosecond);

// The same typical record as this game writes it (no padding).
void DecodeTypicalRecord(benchmark::State& state) {
    const std::string text = EncodeSaveText(*DecodeSaveText(ReadFixture("full_outfit.txt")).value);
    for (auto _ : state) benchmark::DoNotOptimize(DecodeSaveText(text));
}
BENCHMARK(DecodeTypicalRecord)->Unit(benchmark::kMicrosecond);

// A store holding every slot full, made once for the flush benchmarks.
class FullStore {
  public:
    FullStore() : dir_(fs::temp_directory_path() / ("velnora-bench-" + std::to_string(getpid()))) {
        fs::create_directories(dir_);
        SqlitePreferences store(dir_.string());
        const std::string text = EncodeSaveText(FullRecord());
        for (int slot = 0; slot < kSlots; ++slot) store.SetString("SaveData" + std::to_string(slot), text);
        store.Flush();
    }
    ~FullStore() { fs::remove_all(dir_); }
    std::string Dir() const { return dir_.string(); }

  private:
    fs::path dir_;
};

const FullStore& TheFullStore() {
    static const FullStore store;
    return store;
}

void FlushOneSettingInFullStore(benchmark::State& state) {
    SqlitePreferences store(TheFullStore().Dir());
    int value = 0;
    for (auto _ : state) {
        store.SetInt("CurrentData", ++value % kSlots);
        if (!store.Flush()) state.SkipWithError("flush failed");
    }
}
BENCHMARK(FlushOneSettingInFullStore)->Unit(benchmark::kMillisecond);

void FlushOneSlotInFullStore(benchmark::State& state) {
    SqlitePreferences store(TheFullStore().Dir());
    SaveData data = FullRecord();
    int slot = 0;
    for (auto _ : state) {
        state.PauseTiming();
        data.iBackgroundIndex = ++slot;
        const std::string text = EncodeSaveText(data);
        state.ResumeTiming();
        store.SetString("SaveData" + std::to_string(slot % kSlots), text);
        if (!store.Flush()) state.SkipWithError("flush failed");
    }
}
BENCHMARK(FlushOneSlotInFullStore)->Unit(benchmark::kMillisecond);

// Opening reads the header, the schema and the keys' index: what the start reads anyway.
void OpenFullStore(benchmark::State& state) {
    const std::string dir = TheFullStore().Dir();
    for (auto _ : state) {
        SqlitePreferences store(dir);
        benchmark::DoNotOptimize(store.IsOpen());
    }
}
BENCHMARK(OpenFullStore)->Unit(benchmark::kMillisecond)->Iterations(5);

// The check of every page, which the game runs on the worker after its first frame.
void CheckWholeOfFullStore(benchmark::State& state) {
    SqlitePreferences store(TheFullStore().Dir());
    for (auto _ : state) benchmark::DoNotOptimize(store.CheckWhole());
}
BENCHMARK(CheckWholeOfFullStore)->Unit(benchmark::kMillisecond)->Iterations(5);

void ReadEverySlotOfFullStore(benchmark::State& state) {
    SqlitePreferences store(TheFullStore().Dir());
    for (auto _ : state) {
        std::size_t total = 0;
        for (int slot = 0; slot < kSlots; ++slot)
            total += store.GetString("SaveData" + std::to_string(slot), "").size();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(ReadEverySlotOfFullStore)->Unit(benchmark::kMillisecond)->Iterations(5);

// A flush while another program holds the store's write lock: it must fail at once (and be retried
// later), never wait in the frame.
void FlushWhileAnotherProgramHoldsTheLock(benchmark::State& state) {
    const std::string dir = TheFullStore().Dir();
    SqlitePreferences store(dir);
    sqlite3* other = nullptr;
    sqlite3_open(SqlitePreferences::StorePath(dir).c_str(), &other);
    sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (auto _ : state) {
        store.SetInt("CurrentData", 7);
        if (store.Flush()) state.SkipWithError("the flush went through a held lock");
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}
BENCHMARK(FlushWhileAnotherProgramHoldsTheLock)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velnora
