/*
 * Turns preference entries into lines of text and reads them back, checking each line separately.
 * Writing goes from value to text, then through a CRC, Deflate and Base64 into four tab-separated
 * fields: key, type letter, check and packed value. BackupReader undoes those steps and carries
 * its state from line to line, so lines must arrive in file order, the header first. Finish comes
 * last, since only then can the end's count be held against the lines seen.
 */
#include "backup/backup.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

#include "codec/base64.h"
#include "deflate/deflate.h"
#include "picture_tag/png_text.h"

namespace velnora {

namespace {

constexpr std::string_view kHeader = "velnora-backup ";
constexpr std::string_view kEnd = "end ";
constexpr std::size_t kMaxValueBytes = 4u << 20;  // far over the longest slot text

char TypeOf(const BackupValue& v) {
    // The letters follow the order of the alternatives in BackupValue. Reordering the variant
    // without this string would give values the wrong type letter.
    return "ifbs"[v.index()];
}

std::string ValueText(const BackupValue& v) {
    switch (v.index()) {
        case 0:
            return std::to_string(std::get<int>(v));
        case 1: {
            char text[32];
            // Nine significant digits are enough for a float to come back from its decimal text
            // unchanged.
            std::snprintf(text, sizeof text, "%.9g", static_cast<double>(std::get<float>(v)));
            return text;
        }
        case 2:
            return std::get<bool>(v) ? "1" : "0";
        default:
            return std::get<std::string>(v);
    }
}

std::optional<BackupValue> ParseValue(char type, const std::string& text) {
    const char* end = text.data() + text.size();
    if (type == 'i') {
        int v = 0;
        const auto r = std::from_chars(text.data(), end, v);
        // Both tests are needed: from_chars succeeds on "12x" and merely stops at the x, which the
        // pointer test catches.
        if (r.ec != std::errc() || r.ptr != end) return std::nullopt;
        return BackupValue(v);
    }
    if (type == 'f') {
        // Not every standard library has from_chars for floating point (the browser build's has not):
        // strtof, held to what the writer's "%.9g" makes (no leading space or plus sign, no hexadecimal).
        if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])) || text[0] == '+' ||
            text.find_first_of("xX") != std::string::npos)
            return std::nullopt;
        char* stop = nullptr;
        // strtof sets errno on a range error but does not clear it on success, so an older ERANGE
        // would otherwise refuse a good number.
        errno = 0;
        const float v = std::strtof(text.c_str(), &stop);
        if (stop != end || errno == ERANGE) return std::nullopt;
        return BackupValue(v);
    }
    if (type == 'b') {
        if (text != "0" && text != "1") return std::nullopt;
        return BackupValue(text == "1");
    }
    if (type == 's') return BackupValue(text);
    return std::nullopt;
}

// The check covers the key and the type too: a line cannot be moved to another key unseen.
std::uint32_t Check(std::string_view key, char type, std::string_view value) {
    std::string all(key);
    all += '\t';
    all += type;
    all += '\t';
    all += value;
    return Crc32(AsBytes(all));
}

std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> out;
    for (std::size_t at = 0;;) {
        const std::size_t tab = line.find('\t', at);
        // Empty fields are kept: "a\t\tb" gives three, and an empty line gives one empty field.
        // ReadEntry relies on this when it counts to four.
        out.push_back(line.substr(at, tab == std::string_view::npos ? std::string_view::npos : tab - at));
        if (tab == std::string_view::npos) return out;
        at = tab + 1;
    }
}

// One entry line, or why it is not one.
std::variant<BackupEntry, std::string> ReadEntry(std::string_view line) {
    const std::vector<std::string_view> f = Fields(line);
    if (f.size() != 4 || f[0].empty() || f[1].size() != 1) return std::string("not an entry");
    const Result<std::vector<std::uint8_t>> packed = DecodeBase64(f[3]);
    if (!packed.Ok()) return std::string("its value is not Base64");
    const auto value = Inflate(*packed.value, kMaxValueBytes);
    if (!value) return std::string("its value does not uncompress");
    const std::string text(value->begin(), value->end());
    // The check was made over the uncompressed text, so it can only be compared after Inflate. It
    // comes before ParseValue, so a damaged type letter is told as a failed check.
    if (Hex8(Check(f[0], f[1][0], text)) != f[2]) return std::string("its check fails");
    std::optional<BackupValue> parsed = ParseValue(f[1][0], text);
    if (!parsed) return std::string("its value is not of its type");
    return BackupEntry{std::string(f[0]), std::move(*parsed)};
}

}  // namespace

std::string BackupHeader() {
    return std::string(kHeader) + std::to_string(kBackupVersion) + "\n";
}

std::optional<std::string> BackupLine(const BackupEntry& e) {
    // A tab would add a field and a line break would split the entry in two, while ReadEntry
    // refuses an empty key.
    if (e.key.empty() || e.key.find_first_of("\t\r\n") != std::string::npos) return std::nullopt;
    const std::string value = ValueText(e.value);
    const char type = TypeOf(e.value);
    return e.key + '\t' + type + '\t' + Hex8(Check(e.key, type, value)) + '\t' +
           EncodeBase64(Deflate(AsBytes(value))) + '\n';
}

std::string BackupEnd(int entryLines) {
    return std::string(kEnd) + std::to_string(entryLines) + "\n";
}

std::string WriteBackup(const std::vector<BackupEntry>& entries) {
    std::string text = BackupHeader();
    int count = 0;
    for (const BackupEntry& e : entries) {
        // Entries without a line are left out of the count too, or the end would disagree with
        // what the reader finds.
        if (const auto line = BackupLine(e)) {
            text += *line;
            ++count;
        }
    }
    return text + BackupEnd(count);
}

std::optional<BackupEntry> BackupReader::Line(std::string_view l) {
    // Lets a file whose line breaks became CR LF still be read.
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    // Counts blank and refused lines as well, so the numbers in the messages match the lines of
    // the file.
    ++line_;
    if (refused_) return std::nullopt;
    if (line_ == 1) {
        int version = 0;
        if (!l.starts_with(kHeader) ||
            std::from_chars(l.data() + kHeader.size(), l.data() + l.size(), version).ec != std::errc()) {
            refused_ = true;
            skipped_.push_back("line 1: not a backup of this game");
        } else if (version > kBackupVersion) {
            refused_ = newer_ = true;
            skipped_.push_back("line 1: made by a newer version of the game");
        }
        return std::nullopt;
    }
    if (l.empty()) return std::nullopt;
    int n = 0;
    // An entry whose key starts with "end " is told apart by its tabs: "end 5" is the end, "end
    // 5\ti\t..." is an entry.
    if (l.starts_with(kEnd) && l.find('\t') == std::string_view::npos &&
        std::from_chars(l.data() + kEnd.size(), l.data() + l.size(), n).ec == std::errc()) {
        endCount_ = n;
        return std::nullopt;
    }
    // Counted before it is read, so a damaged line is told once as skipped and does not also upset
    // the end's count.
    ++entryLines_;
    auto entry = ReadEntry(l);
    if (auto* e = std::get_if<BackupEntry>(&entry)) return std::move(*e);
    skipped_.push_back("line " + std::to_string(line_) + ": " + std::get<std::string>(entry));
    return std::nullopt;
}

// With the parts "ab" and "c\nd", the first only fills unfinished_; the second completes the line
// "abc" and leaves "d" waiting.
void BackupReader::Part(std::string_view part, const std::function<void(BackupEntry&&)>& sound) {
    for (std::size_t end; (end = part.find('\n')) != std::string_view::npos; part.remove_prefix(end + 1)) {
        std::optional<BackupEntry> entry;
        if (unfinished_.empty()) {
            entry = Line(part.substr(0, end));
        } else {
            unfinished_.append(part.substr(0, end));
            entry = Line(unfinished_);
            // Cleared only after Line returns, because Line reads through a view of this string.
            // The entry holds its own copies.
            unfinished_.clear();
        }
        if (entry) sound(std::move(*entry));
    }
    unfinished_.append(part);
}

void BackupReader::Finish(const std::function<void(BackupEntry&&)>& sound) {
    if (!unfinished_.empty()) {
        std::optional<BackupEntry> entry = Line(std::exchange(unfinished_, {}));
        if (entry && sound) sound(std::move(*entry));
    }
    // A refused file already has its reason in skipped_; a missing end would say nothing more.
    if (refused_) return;
    if (line_ == 0) {
        refused_ = true;
        skipped_.push_back("the file is empty");
    } else if (!endCount_) {
        skipped_.push_back("the backup ends early: what came after line " + std::to_string(line_) +
                           " is lost");
    } else if (*endCount_ != entryLines_) {
        // Reached when whole lines were lost or added: with 9 entry lines and "end 10", both
        // numbers are told, and the entries already handed over stand.
        skipped_.push_back("the backup holds " + std::to_string(entryLines_) +
                           " entry lines, its end counts " + std::to_string(*endCount_));
    }
}

bool IsBackup(std::span<const std::uint8_t> file) {
    return std::string_view(reinterpret_cast<const char*>(file.data()), file.size()).starts_with(kHeader);
}

// An empty text never enters Part's loop, so it is Finish that reports it.
BackupRead ReadBackup(std::string_view text) {
    BackupReader reader;
    BackupRead read;
    const auto keep = [&read](BackupEntry&& e) { read.entries.push_back(std::move(e)); };
    reader.Part(text, keep);
    reader.Finish(keep);
    read.skipped = reader.Skipped();
    read.newer = reader.Newer();
    return read;
}

}  // namespace velnora
