#include "storage/slot_companions.h"

#include <cctype>

#include "codec/slot_colours_text.h"
#include "storage/outfit_editor.h"

namespace velnora {

namespace {
constexpr std::string_view kRecordName = "SaveData";

// The colours' name, as their key spells it for any slot.
std::string ColoursName() {
    std::string key = SlotColoursKey(0);
    key.pop_back();
    return key;
}
}  // namespace

std::optional<std::string> CompanionName(std::string_view key) {
    std::size_t digits = key.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(key[digits - 1]))) --digits;
    const std::string_view name = key.substr(0, digits);
    if (digits == key.size() || (key.size() - digits > 1 && key[digits] == '0') ||
        !name.starts_with("Save") || name.size() == 4 || name == kRecordName)
        return std::nullopt;
    for (const char c : name)
        if (!std::isalpha(static_cast<unsigned char>(c))) return std::nullopt;
    return std::string(name);
}

std::string CompanionKey(std::string_view name, int iSlot) {
    return std::string(name) + std::to_string(iSlot);
}

SceneCompanions GatherCompanions(const OutfitEditor& editor) {
    SceneCompanions companions;
    if (const OutfitColours& colours = editor.GetGarmentColours(); !colours.Drawn())
        companions[ColoursName()] = EncodeSlotColours(colours);
    return companions;
}

bool CompanionsReadable(const SceneCompanions& companions) {
    const auto colours = companions.find(ColoursName());
    return colours == companions.end() || DecodeSlotColours(colours->second);
}

void WearCompanions(OutfitEditor& editor, const SceneCompanions& companions) {
    const auto colours = companions.find(ColoursName());
    editor.SetGarmentColours(colours == companions.end()
                                 ? OutfitColours{}
                                 : DecodeSlotColours(colours->second).value_or(OutfitColours{}));
}

}  // namespace velnora
