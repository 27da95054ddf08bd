// Fuzz target of the record reader: every input is taken both as a binary message and as a slot text.
// A decoded record must be written and read back to the same values; a refusal must give its reason.
#include <cstdlib>
#include <span>
#include <string_view>

#include "codec/save_record.h"

namespace {

void CheckDecoded(const velnora::Result<velnora::SaveData>& decoded) {
    if (!decoded.Ok()) {
        if (decoded.error.empty()) std::abort();
        return;
    }
    const auto again = velnora::ReadSaveRecord(velnora::WriteSaveRecord(*decoded.value));
    if (!again.Ok() || !(*again.value == *decoded.value)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckDecoded(velnora::ReadSaveRecord(std::span<const std::uint8_t>(data, size)));
    CheckDecoded(velnora::DecodeSaveText(std::string_view(reinterpret_cast<const char*>(data), size)));
    return 0;
}
