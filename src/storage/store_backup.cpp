#include "storage/store_backup.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "codec/save_record.h"
#include "platform/preferences.h"
#include "storage/save_load_controller.h"
#include "storage/slot_companions.h"

namespace velnora {

namespace {

constexpr std::string_view kSlotPrefix = "SaveData";

// The slot a key stores, or -1 for any other key (a slot number has no leading zeros).
int SlotOf(std::string_view key) {
    if (!key.starts_with(kSlotPrefix)) return -1;
    const std::string_view digits = key.substr(kSlotPrefix.size());
    if (digits.empty() || (digits.size() > 1 && digits[0] == '0')) return -1;
    int n = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    return error == std::errc() && end == digits.data() + digits.size() ? n : -1;
}

// The slot a companion's key belongs to, or -1.
int CompanionSlot(std::string_view key) {
    const std::optional<std::string> name = CompanionName(key);
    return name ? SlotOf(std::string(kSlotPrefix) + std::string(key.substr(name->size()))) : -1;
}

}  // namespace

std::vector<BackupEntry> BackupEntries(const IPreferences& store, const std::vector<std::string>& keys) {
    std::vector<BackupEntry> entries;
    for (const std::string& key : keys) {
        std::optional<PreferenceValue> value = store.Value(key);
        if (!value) continue;
        const std::string* text = std::get_if<std::string>(&*value);
        if (SlotOf(key) >= 0 && text && *text == kEmptySlotText) continue;
        entries.push_back({key, std::move(*value)});
    }
    return entries;
}

RestorePlan PlanRestore(std::string_view text, int slotCount) {
    BackupRead read = ReadBackup(text);
    RestorePlan plan;
    plan.skipped = std::move(read.skipped);
    plan.newer = read.newer;
    for (BackupEntry& e : read.entries) {
        const int slot = SlotOf(e.key);
        if (slot < 0) {
            const int owner = CompanionSlot(e.key);
            if (owner >= slotCount) continue;
            ++plan.settings;
            plan.entries.push_back(std::move(e));
            continue;
        }
        const std::string* record = std::get_if<std::string>(&e.value);
        if (slot >= slotCount || !record || !DecodeSaveText(*record).Ok()) {
            plan.skipped.push_back(e.key + ": the outfit cannot be read");
            continue;
        }
        plan.slots.push_back(slot);
        plan.entries.push_back(std::move(e));
    }
    std::sort(plan.slots.begin(), plan.slots.end());
    plan.refused = read.newer || plan.entries.empty();
    return plan;
}

std::vector<int> SlotsReplaced(const RestorePlan& plan, const std::vector<bool>& filled) {
    std::vector<int> replaced;
    for (const int slot : plan.slots)
        if (slot < static_cast<int>(filled.size()) && filled[slot]) replaced.push_back(slot);
    return replaced;
}

void ApplyRestore(IPreferences& store, const RestorePlan& plan) {
    std::set<std::string> carried;
    for (const BackupEntry& e : plan.entries) carried.insert(e.key);
    const std::set<int> slots(plan.slots.begin(), plan.slots.end());
    for (const std::string& key : store.KeysWithPrefix("Save"))
        if (!carried.contains(key) && slots.contains(CompanionSlot(key))) store.DeleteKey(key);
    for (const BackupEntry& e : plan.entries) {
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, int>)
                    store.SetInt(e.key, v);
                else if constexpr (std::is_same_v<T, float>)
                    store.SetFloat(e.key, v);
                else if constexpr (std::is_same_v<T, bool>)
                    store.SetBool(e.key, v);
                else
                    store.SetString(e.key, v);
            },
            e.value);
    }
}

}  // namespace velnora
