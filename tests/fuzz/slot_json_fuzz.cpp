// Fuzz target of the slots tool's record JSON. A record that is read is written as JSON that reads back
// to the same record; its slot text either reads back to the same record or is refused with a reason (the
// tool then imports nothing). A refusal gives its reason.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "codec/save_record.h"
#include "save_data_json.h"

namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto record =
        velnora::SaveDataFromJson(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!record.Ok()) {
        Require(!record.error.empty());
        return 0;
    }
    const auto again = velnora::SaveDataFromJson(velnora::SaveDataToJson(*record.value));
    Require(again.Ok() && *again.value == *record.value);
    const auto stored = velnora::DecodeSaveText(velnora::EncodeSaveText(*record.value));
    Require(stored.Ok() ? *stored.value == *record.value : !stored.error.empty());
    return 0;
}
