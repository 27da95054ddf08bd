#include <string>
#include <vector>

#include "codec/base64.h"
#include "codec/save_record.h"

namespace velnora {

std::string EncodeSaveText(const SaveData& data) {
    // As in decoding, the message's buffer is kept between calls: it grows once to the largest record
    // written, instead of growing anew (and, past the heap's threshold, being mapped anew) every call.
    thread_local std::vector<std::uint8_t> bytes;
    WriteSaveRecordInto(data, bytes);
    return EncodeBase64(bytes);
}

Result<SaveData> DecodeSaveText(std::string_view text) {
    if (text.size() > kMaxSaveTextBytes)
        return Result<SaveData>::Failure("the slot text is " + std::to_string(text.size()) + " bytes, over the " +
                                         std::to_string(kMaxSaveTextBytes) + " a saved outfit may take");
    // A message never ends in a zero byte (its end record is not 0), so the zero bytes after it, which a
    // reader skips anyway, need not be decoded at all.
    // The buffer is kept between calls: slots are decoded one after another, and the record copies what
    // it keeps out of it.
    thread_local std::vector<std::uint8_t> bytes;
    std::string error = DecodeBase64Into(WithoutZeroTail(text), bytes);
    if (!error.empty()) return Result<SaveData>::Failure(std::move(error));
    return ReadSaveRecord(bytes);
}

}  // namespace velnora
