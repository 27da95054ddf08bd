/*
 * Gathers the doll's outfit into a fresh record and encodes it with its garment colours and
 * one-piece; a failed encoding becomes nullopt, so the reason for it is dropped.
 */
#include "storage/outfit_code_editor.h"

#include "codec/save_data.h"
#include "outfit_code/outfit_code.h"
#include "storage/outfit_editor.h"
#include "storage/outfit_members.h"
#include "storage/slot_dress.h"

namespace velnora {

std::optional<std::string> OutfitCodeOf(const OutfitEditor& editor) {
    SaveData record;
    GatherOutfit(editor, record);
    Result<std::string> code = EncodeOutfitCode(record, editor.GetGarmentColours(), GatherDress(editor));
    if (!code.Ok()) return std::nullopt;
    return code.value;
}

}  // namespace velnora
