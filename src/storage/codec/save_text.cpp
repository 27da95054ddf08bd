/*
 * Joins the binary record format to its Base64 slot text, passing on the first failure from either
 * layer when decoding.
 */
#include <string>

#include "storage/codec/base64.h"
#include "storage/codec/save_record.h"

namespace velnora {

std::string EncodeSaveText(const SaveData& data) {
    return EncodeBase64(WriteSaveRecord(data));
}

Result<SaveData> DecodeSaveText(std::string_view text) {
    // Checked before decoding, so an oversized text costs no buffer.
    if (text.size() > kMaxSaveTextBytes)
        return Result<SaveData>::Failure("the slot text is " + std::to_string(text.size()) + " bytes, over the " +
                                         std::to_string(kMaxSaveTextBytes) + " a saved outfit may take");
    auto bytes = DecodeBase64(text);
    // A failed result holds no value, so this must return before the dereference below.
    if (!bytes.Ok()) return Result<SaveData>::Failure(bytes.error);
    return ReadSaveRecord(*bytes.value);
}

}  // namespace velnora
