// Fuzz target of backups: any text is read as one.
//   - What it reads, written again, reads back the same, with nothing skipped.
//   - A file refused as a whole gives no entry.
#include <cstdlib>
#include <string_view>

#include "backup/backup.h"

namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const velnora::BackupRead read = velnora::ReadBackup({reinterpret_cast<const char*>(data), size});
    if (read.newer) Require(read.entries.empty());
    const velnora::BackupRead again = velnora::ReadBackup(velnora::WriteBackup(read.entries));
    Require(again.skipped.empty());
    // A float written and read back is the same number, but NaN is not equal to itself.
    Require(again.entries.size() == read.entries.size());
    for (std::size_t i = 0; i < read.entries.size(); ++i) {
        const auto* f = std::get_if<float>(&read.entries[i].value);
        Require(again.entries[i].key == read.entries[i].key && (f && *f != *f ? true : again.entries[i] == read.entries[i]));
    }
    return 0;
}
