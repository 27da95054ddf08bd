/*
 * Lists the store's entries for a backup and puts a backup back in two passes over the same text.
 * RestorePlanner reads it first and changes nothing, noting which keys are sound and holding every
 * entry but the slot records. RestoreWriter then takes the finished plan and reads the text again,
 * writing each slot's record together with its companions.
 */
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
    // The rest of the key is put behind the slot prefix so that SlotOf's rules for numbers hold
    // for companions too.
    return name ? SlotOf(std::string(kSlotPrefix) + std::string(key.substr(name->size()))) : -1;
}

// A slot's entry the game can read back, in the window.
bool SlotReadable(const BackupEntry& e, int slotCount) {
    const std::string* record = std::get_if<std::string>(&e.value);
    // Only the upper bound is checked here; callers have already turned away negative slots.
    return SlotOf(e.key) < slotCount && record && DecodeSaveText(*record).Ok();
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

void RestorePlanner::Part(std::string_view part) {
    reader_.Part(part, [this](BackupEntry&& e) { Take(std::move(e)); });
}

void RestorePlanner::Take(BackupEntry&& e) {
    const int slot = SlotOf(e.key);
    if (slot < 0) {
        // A plain setting has owner -1 and passes; a companion beyond the window is dropped
        // without a line in skipped.
        if (CompanionSlot(e.key) >= slotCount_) return;
        ++plan_.settings;
        plan_.carried.insert(e.key);
        plan_.held.push_back(std::move(e));
        return;
    }
    if (!SlotReadable(e, slotCount_)) {
        plan_.skipped.push_back(e.key + ": the outfit cannot be read");
        return;
    }
    plan_.slots.push_back(slot);
    plan_.carried.insert(e.key);
}

// Call once, after the last part, as the plan is moved out.
RestorePlan RestorePlanner::Finish() {
    reader_.Finish([this](BackupEntry&& e) { Take(std::move(e)); });
    RestorePlan plan = std::move(plan_);
    plan.skipped.insert(plan.skipped.begin(), reader_.Skipped().begin(), reader_.Skipped().end());
    plan.newer = reader_.Newer();
    // RestoreWriter takes the last element as the highest slot, so the order matters beyond
    // display.
    std::sort(plan.slots.begin(), plan.slots.end());
    plan.refused = plan.newer || plan.carried.empty();
    return plan;
}

std::vector<int> SlotsReplaced(const RestorePlan& plan, const std::vector<bool>& filled) {
    std::vector<int> replaced;
    // A slot past the end of `filled` counts as holding nothing.
    for (const int slot : plan.slots)
        if (slot < static_cast<int>(filled.size()) && filled[slot]) replaced.push_back(slot);
    return replaced;
}

// The plan must outlive the writer and stay unchanged: the writer keeps a reference to it and
// pointers into its held entries.
RestoreWriter::RestoreWriter(IPreferences& store, const RestorePlan& plan) : store_(store), plan_(plan) {
    const std::set<int> slots(plan.slots.begin(), plan.slots.end());
    for (const std::string& key : store.KeysWithPrefix("Save")) {
        const int owner = CompanionSlot(key);
        // Companions of slots the plan leaves alone are not listed, and so survive the restore.
        if (!plan.carried.contains(key) && slots.contains(owner)) oldCompanions_[owner].push_back(key);
    }
    for (const BackupEntry& e : plan.held) {
        const int owner = CompanionSlot(e.key);
        // These wait until their slot's record turns up in Take.
        if (slots.contains(owner))
            companions_[owner].push_back(&e);
        else
            Write(e);
    }
}

void RestoreWriter::Part(std::string_view part) {
    reader_.Part(part, [this](BackupEntry&& e) { Take(std::move(e)); });
}

void RestoreWriter::Finish() {
    reader_.Finish([this](BackupEntry&& e) { Take(std::move(e)); });
}

void RestoreWriter::Take(BackupEntry&& e) {
    const int slot = SlotOf(e.key);
    // The file is read again: only what the plan counted goes in, and only as the game reads it.
    if (slot < 0 || !plan_.carried.contains(e.key) || !SlotReadable(e, plan_.slots.back() + 1)) return;
    // Works on the lists gathered by the constructor; a slot without companions simply gets an
    // empty list.
    for (const std::string& key : oldCompanions_[slot]) store_.DeleteKey(key);
    for (const BackupEntry* companion : companions_[slot]) Write(*companion);
    Write(e);
    ++written_;
}

void RestoreWriter::Write(const BackupEntry& e) {
    // The setter follows the type the value holds, and `if constexpr` keeps the calls that would
    // not compile for that type out of each instance.
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>)
                store_.SetInt(e.key, v);
            else if constexpr (std::is_same_v<T, float>)
                store_.SetFloat(e.key, v);
            else if constexpr (std::is_same_v<T, bool>)
                store_.SetBool(e.key, v);
            else
                store_.SetString(e.key, v);
        },
        e.value);
}

}  // namespace velnora
