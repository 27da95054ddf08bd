// velnora-slots: reads and writes the saved outfits of a preference store, for players' backups and for
// maintainers looking into a slot.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backup/backup.h"
#include "platform/sqlite/sqlite_preferences.h"
#include "save_data_json.h"
#include "codec/save_record.h"
#include "codec/slot_colours_text.h"
#include "codec/slot_dress_text.h"
#include "codec/sticker_poses_text.h"
#include "outfit_code/outfit_code.h"
#include "picture_tag/scene_tag.h"
#include "qr/qr_reader.h"
#include "platform/common/picture_file.h"

namespace velnora {
namespace {

// Slots run from 0 to 2996, this count less one.
constexpr int kSlotCount = 999 * 3;
constexpr std::string_view kSlotPrefix = "SaveData";

constexpr const char* kUsage =
    "usage: velnora-slots decode | encode | list --data-dir DIR | export [--code] --data-dir DIR N | "
    "import [--picture FILE] --data-dir DIR N | backup --data-dir DIR FILE | restore --data-dir DIR FILE";

struct Arguments {
    std::string command;
    std::string dataDir;
    bool code = false;  // export the slot's outfit code instead of its record
    std::string picture;  // import the scene a picture carries instead of JSON from standard input
    std::vector<std::string> rest;
};

// A refusal: its reason goes to standard error as one line.
struct Refusal {
    std::string reason;
};

using Outcome = std::optional<Refusal>;

// Standard input, at most a few times what the largest slot text takes (its JSON is smaller still);
// nothing when there is more.
std::optional<std::string> ReadAll(std::istream& in) {
    constexpr std::size_t kLimit = 4 * kMaxSaveTextBytes;
    // One byte more than the limit is asked for, so input of exactly kLimit bytes passes and
    // anything longer shows itself by filling the buffer.
    std::string text(kLimit + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A short input makes read() set the stream's fail state, which is expected here; gcount()
    // tells how much arrived.
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kLimit) return std::nullopt;
    return text;
}

constexpr const char* kTooLong = "the input is over 4 MiB, more than any saved outfit takes";

// Returns a view into the caller's text, which must outlive it. Only the end is trimmed, which
// takes off the newline that Encode prints after a slot text.
std::string_view TrimEnd(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
        text.remove_suffix(1);
    }
    return text;
}

// "0" to "2996", written as the slot keys write them.
std::optional<int> ParseSlot(std::string_view text) {
    // "0" passes but "07" does not, as no slot key is written with leading zeros.
    if (text.empty() || (text.size() > 1 && text[0] == '0')) return std::nullopt;
    int slot = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), slot);
    // from_chars reads a minus sign, hence the test for negative numbers. Trailing characters, as
    // in "12a", leave `end` short of the text's end.
    if (error != std::errc() || end != text.data() + text.size() || slot < 0 || slot >= kSlotCount) {
        return std::nullopt;
    }
    return slot;
}

// Slot 12 becomes "SaveData12"; List takes the same prefix off again to get the number.
std::string SlotKey(int slot) {
    return std::string(kSlotPrefix) + std::to_string(slot);
}

Result<SaveData> DecodeSlotText(std::string_view text) {
    // The empty marker is tested before decoding, so an unused slot gets its own message instead
    // of a decoding error.
    if (text == kEmptySlotText) return Result<SaveData>::Failure("the slot is empty");
    return DecodeSaveText(text);
}

// Turns slot text from standard input into JSON on standard output, without opening a store.
Outcome Decode() {
    const auto input = ReadAll(std::cin);
    if (!input) return Refusal{kTooLong};
    const auto data = DecodeSlotText(TrimEnd(*input));
    if (!data.Ok()) return Refusal{data.error};
    std::cout << SaveDataToJson(*data.value);
    return std::nullopt;
}

Outcome Encode() {
    const auto input = ReadAll(std::cin);
    if (!input) return Refusal{kTooLong};
    // The JSON is passed on untrimmed, since its parser skips surrounding white space.
    const auto data = SaveDataFromJson(*input);
    if (!data.Ok()) return Refusal{data.error};
    std::cout << EncodeSaveText(*data.value) << '\n';
    return std::nullopt;
}

// Opens a store without ever moving it aside: damage is for the game to deal with. Reading only opens
// an existing file and changes nothing in it.
Outcome OpenStore(const std::string& dataDir, bool readOnly, std::optional<SqlitePreferences>& store) {
    const bool mustExist = readOnly;
    if (dataDir.empty()) return Refusal{"--data-dir is missing"};
    std::error_code error;
    // With an error code the call does not throw; a path that cannot be examined counts as not
    // being a folder.
    if (!std::filesystem::is_directory(dataDir, error)) return Refusal{dataDir + " is not a folder"};
    // Only reading insists on an existing file here; with write access a missing one goes on to
    // the open below.
    if (mustExist && !std::filesystem::exists(SqlitePreferences::StorePath(dataDir), error)) {
        return Refusal{"no preference store in " + dataDir};
    }
    // Built in place in the caller's optional, so the store lives as long as the caller's
    // variable. If opening fails the optional still holds a store, and callers must go by the
    // returned outcome.
    store.emplace(dataDir, SqlitePreferences::OnDamage::Refuse,
                  readOnly ? SqlitePreferences::Access::ReadOnly : SqlitePreferences::Access::ReadWrite);
    if (!store->IsOpen()) {
        // The startup notice is preferred as the reason; OpenProblem() fills in when there is
        // none.
        const std::string notice = store->TakeStartupNotice();
        return Refusal{"cannot open the store: " + (notice.empty() ? store->OpenProblem() : notice)};
    }
    return std::nullopt;
}

std::string Summary(int slot, const SaveData& data) {
    // The first count is widened so that the additions are done in long. Counts of 3, 2, 1, 0 and
    // 4 give "10 stickers" followed by the five parts.
    const long total = static_cast<long>(data.iCountEtcFront) + data.iCountEtcBack + data.iCountPet +
                       data.iCountSpeechBubble + data.iCountFont;
    return "slot " + std::to_string(slot) + ": " + std::to_string(total) + " stickers (front " +
           std::to_string(data.iCountEtcFront) + ", back " + std::to_string(data.iCountEtcBack) + ", pets " +
           std::to_string(data.iCountPet) + ", bubbles " + std::to_string(data.iCountSpeechBubble) +
           ", labels " + std::to_string(data.iCountFont) + ")";
}

// Prints a line for each slot that is in use, in number order, and leaves the store unchanged.
Outcome List(const Arguments& args) {
    if (!args.rest.empty()) return Refusal{kUsage};
    std::optional<SqlitePreferences> store;
    if (auto refused = OpenStore(args.dataDir, true, store)) return refused;
    std::vector<int> slots;
    for (const std::string& key : store->StoredKeys()) {
        if (!key.starts_with(kSlotPrefix)) continue;
        // Other keys may share the prefix; those whose remainder is not a valid slot number are
        // passed over.
        if (const auto slot = ParseSlot(std::string_view(key).substr(kSlotPrefix.size())))
            slots.push_back(*slot);
    }
    // Sorted as numbers, because as text "SaveData10" would come before "SaveData2".
    std::sort(slots.begin(), slots.end());
    std::string out;
    for (const int slot : slots) {
        const std::string text = store->GetString(SlotKey(slot), std::string(kEmptySlotText));
        if (text == kEmptySlotText) continue;
        // A slot that cannot be decoded gets a line with the reason, and the listing carries on
        // with the next one.
        const auto data = DecodeSaveText(text);
        out += data.Ok() ? Summary(slot, *data.value)
                         : "slot " + std::to_string(slot) + ": unreadable: " + data.error;
        out += '\n';
    }
    std::cout << out;
    return std::nullopt;
}

// Sets `slot` only on success. A wrong number of arguments is answered with the usage line, a bad
// number with the valid range.
Outcome SlotArgument(const Arguments& args, int& slot) {
    if (args.rest.size() != 1) return Refusal{kUsage};
    const auto parsed = ParseSlot(args.rest[0]);
    if (!parsed) return Refusal{"the slot must be a number from 0 to " + std::to_string(kSlotCount - 1)};
    slot = *parsed;
    return std::nullopt;
}

// The JSON keys that carry a slot's garment colours and its stickers' sizes and turns (their stored
// texts) beside the record's members.
constexpr const char* kColoursKey = "sGarmentColours";
constexpr const char* kPosesKey = "sStickerPoses";

// The slot's garment colours: none when it has no entry; refused when its entry is damaged (the game
// would show that slot in its drawn colours).
Outcome SlotColours(const SqlitePreferences& store, int slot, std::optional<std::string>& text, OutfitColours& colours) {
    if (!store.HasKey(SlotColoursKey(slot))) return std::nullopt;
    text = store.GetString(SlotColoursKey(slot), "");
    const std::optional<OutfitColours> read = DecodeSlotColours(*text);
    if (!read) return Refusal{"slot " + std::to_string(slot) + ": its garment colours are damaged"};
    colours = *read;
    return std::nullopt;
}

// The slot's sticker poses as stored: none when it has no entry; refused when its entry is damaged (the
// game would show that slot's stickers plain).
Outcome SlotPoses(const SqlitePreferences& store, int slot, std::optional<std::string>& text) {
    if (!store.HasKey(SlotStickerPosesKey(slot))) return std::nullopt;
    text = store.GetString(SlotStickerPosesKey(slot), "");
    if (!DecodeStickerPoses(*text)) return Refusal{"slot " + std::to_string(slot) + ": its sticker poses are damaged"};
    return std::nullopt;
}

// The JSON key that carries a slot's one-piece (its stored text) beside the record's members.
constexpr const char* kDressKey = "sDress";

// The slot's one-piece: none when it has no entry; refused when its entry is damaged (the game would
// show that slot without it).
Outcome StoredDress(const SqlitePreferences& store, int slot, std::optional<std::string>& text,
                    std::optional<SlotDress>& dress) {
    if (!store.HasKey(SlotDressKey(slot))) return std::nullopt;
    text = store.GetString(SlotDressKey(slot), "");
    dress = DecodeSlotDress(*text);
    if (!dress) return Refusal{"slot " + std::to_string(slot) + ": its one-piece is damaged"};
    return std::nullopt;
}

// The record's JSON with a key added as its last member.
std::string WithMember(std::string json, const char* key, const std::string& value) {
    const std::size_t close = json.rfind('}');
    std::size_t end = close;
    while (end > 0 && (json[end - 1] == '\n' || json[end - 1] == ' ')) --end;
    json.replace(end, close - end, ",\n  \"" + std::string(key) + "\": \"" + value + "\"\n");
    return json;
}

Outcome Export(const Arguments& args) {
    int slot = 0;
    if (auto refused = SlotArgument(args, slot)) return refused;
    std::optional<SqlitePreferences> store;
    if (auto refused = OpenStore(args.dataDir, true, store)) return refused;
    const auto data = DecodeSlotText(store->GetString(SlotKey(slot), std::string(kEmptySlotText)));
    if (!data.Ok()) return Refusal{"slot " + std::to_string(slot) + ": " + data.error};
    std::optional<std::string> coloursText;
    OutfitColours colours;
    if (auto refused = SlotColours(*store, slot, coloursText, colours)) return refused;
    std::optional<std::string> dressText;
    std::optional<SlotDress> dress;
    if (auto refused = StoredDress(*store, slot, dressText, dress)) return refused;
    if (dress) colours.Of(kDresses) = dress->colours;
    std::optional<std::string> posesText;
    if (auto refused = SlotPoses(*store, slot, posesText)) return refused;
    if (args.code) {
        // The same code the game shows for this outfit once it is loaded.
        const Result<std::string> code = EncodeOutfitCode(*data.value, colours, dress);
        if (!code.Ok()) return Refusal{"slot " + std::to_string(slot) + " has no outfit code: " + code.error};
        std::cout << *code.value << '\n';
        return std::nullopt;
    }
    std::string json = SaveDataToJson(*data.value);
    if (coloursText) json = WithMember(json, kColoursKey, *coloursText);
    if (dressText) json = WithMember(json, kDressKey, *dressText);
    if (posesText) json = WithMember(json, kPosesKey, *posesText);
    std::cout << json;
    return std::nullopt;
}

// The whole scene a picture carries. A code alone (a JPG's comment, a QR) has no places for the
// garments, which a slot needs: the game wears it at the catalogue's places, and a save there stores it.
// Its companions come with it, each stored under its name and the slot's number.
Result<SaveData> SceneOfPicture(const std::string& path, SceneCompanions& companions) {
    const Bytes file = ReadPictureFile(path);
    if (file.empty()) return Result<SaveData>::Failure("cannot read " + path);
    PictureOutfit read =
        ReadPictureOutfit(file, [](std::span<const std::uint8_t> f) { return ReadQrCode(f); });
    if (!read.Ok()) return Result<SaveData>::Failure(path + ": " + read.reason);
    if (read.carrier != PictureOutfit::Carrier::Scene)
        return Result<SaveData>::Failure(path + " carries only an outfit code: open it in the game and save it there");
    companions = std::move(read.companions);
    return Result<SaveData>::Success(read.outfit);
}

Outcome Import(const Arguments& args) {
    int slot = 0;
    if (auto refused = SlotArgument(args, slot)) return refused;
    Result<SaveData> data = Result<SaveData>::Failure(kTooLong);
    // The colours come out of the JSON before the record is read from it, or with a picture's scene.
    std::optional<OutfitColours> colours;
    SceneCompanions companions;
    std::optional<SlotDress> dress;
    StickerPoses poses;
    if (!args.picture.empty()) {
        data = SceneOfPicture(args.picture, companions);
        const std::string coloursName = SlotColoursKey(0).substr(0, SlotColoursKey(0).size() - 1);
        if (const auto it = companions.find(coloursName); it != companions.end()) {
            colours = DecodeSlotColours(it->second);
            if (!colours) return Refusal{args.picture + ": its garment colours are damaged"};
            companions.erase(it);
        }
    } else if (auto input = ReadAll(std::cin)) {
        nlohmann::json parsed = nlohmann::json::parse(*input, nullptr, false);
        bool beside = false;  // a key kept beside the record was taken out
        if (parsed.is_object() && parsed.contains(kColoursKey)) {
            const nlohmann::json& text = parsed[kColoursKey];
            colours = text.is_string() ? DecodeSlotColours(text.get<std::string>()) : std::nullopt;
            if (!colours || colours->Drawn()) return Refusal{std::string(kColoursKey) + " is not a slot's garment colours"};
            parsed.erase(kColoursKey);
            beside = true;
        }
        if (parsed.is_object() && parsed.contains(kPosesKey)) {
            const nlohmann::json& text = parsed[kPosesKey];
            const std::optional<StickerPoses> read = text.is_string() ? DecodeStickerPoses(text.get<std::string>()) : std::nullopt;
            if (!read) return Refusal{std::string(kPosesKey) + " is not a slot's sticker poses"};
            poses = *read;
            parsed.erase(kPosesKey);
            beside = true;
        }
        if (parsed.is_object() && parsed.contains(kDressKey)) {
            const nlohmann::json& text = parsed[kDressKey];
            dress = text.is_string() ? DecodeSlotDress(text.get<std::string>()) : std::nullopt;
            if (!dress) return Refusal{std::string(kDressKey) + " is not a slot's one-piece"};
            parsed.erase(kDressKey);
            beside = true;
        }
        if (beside) *input = parsed.dump();
        data = SaveDataFromJson(*input);
    }
    if (!data.Ok()) return Refusal{data.error};
    // Nothing goes into a slot that the game could not read back.
    const std::string text = EncodeSaveText(*data.value);
    if (const auto check = DecodeSaveText(text); !check.Ok())
        return Refusal{"the game would refuse this outfit: " + check.error};
    std::optional<SqlitePreferences> store;
    if (auto refused = OpenStore(args.dataDir, false, store)) return refused;
    store->SetString(SlotKey(slot), text);
    if (colours) store->SetString(SlotColoursKey(slot), EncodeSlotColours(*colours));
    else store->DeleteKey(SlotColoursKey(slot));
    if (dress) store->SetString(SlotDressKey(slot), EncodeSlotDress(*dress));
    else store->DeleteKey(SlotDressKey(slot));
    if (!AllPlain(poses)) store->SetString(SlotStickerPosesKey(slot), EncodeStickerPoses(poses));
    else store->DeleteKey(SlotStickerPosesKey(slot));
    // Only a companion's name (letters after "Save"): a picture cannot name the record's key or a setting.
    for (const auto& [name, text] : companions) {
        const bool letters = std::all_of(name.begin(), name.end(),
                                         [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
        if (letters && name.starts_with("Save") && name.size() > 4 && name != kSlotPrefix)
            store->SetString(name + std::to_string(slot), text);
    }
    if (!store->Flush()) return Refusal{"the store could not be written"};
    return std::nullopt;
}

bool IsSlotKey(const std::string& key) {
    return key.starts_with(kSlotPrefix) && ParseSlot(std::string_view(key).substr(kSlotPrefix.size()));
}

Outcome Backup(const Arguments& args) {
    if (args.rest.size() != 1) return Refusal{kUsage};
    std::optional<SqlitePreferences> store;
    if (auto refused = OpenStore(args.dataDir, true, store)) return refused;
    // Written beside the file a line at a time and moved over it, so that a failed backup never
    // leaves half a file in its place.
    const std::string path = args.rest[0], part = path + ".part";
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out << BackupHeader();
    int slots = 0, lines = 0;
    for (const std::string& key : store->StoredKeys()) {
        const std::optional<PreferenceValue> value = store->Value(key);
        if (!value) continue;
        const bool slot = IsSlotKey(key);
        if (slot && std::get_if<std::string>(&*value) && *std::get_if<std::string>(&*value) == kEmptySlotText) continue;
        const auto line = BackupLine({key, std::visit([](const auto& v) { return BackupValue(v); }, *value)});
        if (!line) continue;
        out << *line;
        ++lines;
        slots += slot;
    }
    out << BackupEnd(lines);
    out.close();
    std::error_code error;
    if (!out) {
        std::filesystem::remove(part, error);
        return Refusal{"cannot write " + part};
    }
    std::filesystem::rename(part, path, error);
    if (error) return Refusal{"cannot write " + path + ": " + error.message()};
    std::cout << "backed up " << slots << " slots and " << lines - slots << " settings\n";
    return std::nullopt;
}

std::string SlotList(const std::vector<int>& slots) {
    std::string out;
    for (const int s : slots) out += (out.empty() ? "" : ", ") + std::to_string(s);
    return out;
}

void Store(SqlitePreferences& store, const BackupEntry& e) {
    std::visit([&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, int>) store.SetInt(e.key, v);
        else if constexpr (std::is_same_v<T, float>) store.SetFloat(e.key, v);
        else if constexpr (std::is_same_v<T, bool>) store.SetBool(e.key, v);
        else store.SetString(e.key, v);
    }, e.value);
}

Outcome Restore(const Arguments& args) {
    if (args.rest.size() != 1) return Refusal{kUsage};
    std::ifstream in(args.rest[0], std::ios::binary);
    if (!in) return Refusal{"cannot read " + args.rest[0]};
    std::optional<SqlitePreferences> store;
    if (auto refused = OpenStore(args.dataDir, false, store)) return refused;
    // Read a line at a time; nothing reaches the disk before the last line was read and the file is
    // known to be a backup at all.
    BackupReader reader;
    std::vector<std::string> skipped;
    int slots = 0, settings = 0;
    std::vector<int> replaced;
    for (std::string line; std::getline(in, line);) {
        std::optional<BackupEntry> e = reader.Line(line);
        if (!e) continue;
        if (!IsSlotKey(e->key)) {
            Store(*store, *e);
            ++settings;
            continue;
        }
        // Nothing goes into a slot that the game could not read back.
        const std::string* slotText = std::get_if<std::string>(&e->value);
        const auto data = slotText ? DecodeSlotText(*slotText) : Result<SaveData>::Failure("it is not a text");
        if (!data.Ok()) {
            skipped.push_back(e->key + ": " + data.error);
            continue;
        }
        const std::string before = store->GetString(e->key, std::string(kEmptySlotText));
        if (before != kEmptySlotText && before != *slotText)
            replaced.push_back(*ParseSlot(std::string_view(e->key).substr(kSlotPrefix.size())));
        Store(*store, *e);
        ++slots;
    }
    reader.Finish();
    if (reader.Refused() || slots + settings == 0)
        return Refusal{args.rest[0] + ": " + (reader.Skipped().empty() ? "it holds nothing" : reader.Skipped()[0])};
    if (!store->Flush()) return Refusal{"the store could not be written"};
    std::sort(replaced.begin(), replaced.end());
    std::cout << "restored " << slots << " slots and " << settings << " settings\n";
    if (!replaced.empty()) std::cout << "replaced the outfits of slots " << SlotList(replaced) << "\n";
    skipped.insert(skipped.begin(), reader.Skipped().begin(), reader.Skipped().end());
    if (skipped.empty()) return std::nullopt;
    std::string told = "skipped " + std::to_string(skipped.size()) + " damaged entries:";
    for (const std::string& s : skipped) told += " " + s + ";";
    told.pop_back();
    return Refusal{told};
}

std::optional<Arguments> Parse(int argc, char** argv) {
    if (argc < 2) return std::nullopt;
    Arguments args{argv[1], {}, false, {}, {}};
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--data-dir") {
            if (++i == argc) return std::nullopt;
            args.dataDir = argv[i];
        } else if (arg == "--picture") {
            if (++i == argc) return std::nullopt;
            args.picture = argv[i];
        } else if (arg == "--code") {
            args.code = true;
        } else {
            args.rest.emplace_back(arg);
        }
    }
    return args;
}

Outcome Run(const Arguments& args) {
    const bool needsNoArguments = args.command == "decode" || args.command == "encode";
    if (needsNoArguments && (!args.rest.empty() || !args.dataDir.empty())) return Refusal{kUsage};
    if (args.code && args.command != "export") return Refusal{kUsage};
    if (!args.picture.empty() && args.command != "import") return Refusal{kUsage};
    if (args.command == "decode") return Decode();
    if (args.command == "encode") return Encode();
    if (args.command == "list") return List(args);
    if (args.command == "export") return Export(args);
    if (args.command == "import") return Import(args);
    if (args.command == "backup") return Backup(args);
    if (args.command == "restore") return Restore(args);
    return Refusal{kUsage};
}

}  // namespace
}  // namespace velnora

int main(int argc, char** argv) {
    const auto args = velnora::Parse(argc, argv);
    // Both branches become an Outcome, so failed parsing and a refused command share the one error
    // path below, with exit status 1.
    const auto refused = args ? velnora::Run(*args) : velnora::Refusal{velnora::kUsage};
    if (refused) {
        std::cerr << "velnora-slots: " << refused->reason << '\n';
        return 1;
    }
    return 0;
}
