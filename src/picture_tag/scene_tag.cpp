/*
 * Writes an outfit into a picture and reads it back from one of three carriers: a scene text in a
 * PNG chunk, an outfit code in a JPG comment, or a code found by the caller's QR reader.
 * ReadPictureOutfit tries them in that order and the first one present decides, so a damaged scene
 * is refused without trying the QR reader. A scene text is made of lines: the version, a CRC of
 * everything below it, the record, then the companions. SceneText and ReadScene must agree on this
 * layout.
 */
#include "picture_tag/scene_tag.h"

#include <charconv>
#include <cstdio>

#include "codec/base64.h"
#include "codec/save_record.h"
#include "outfit_code/outfit_code.h"
#include "picture_tag/jpeg_comment.h"

namespace velnora {

namespace {

// The space at the end belongs to each prefix, so a value starts right after it.
constexpr std::string_view kHeader = "velnora-scene ";
constexpr std::string_view kCrc = "crc32 ";
constexpr std::string_view kRecord = "record ";
// "companion <key> <Base64 of its text>": a key is one word, its text may be anything.
constexpr std::string_view kCompanion = "companion ";
// The longest slot text, and as much again for its companions.
constexpr std::size_t kMaxSceneText = 2 * kMaxSaveTextBytes;

// Takes the line up to its break from `text`; nothing when there is no break.
std::optional<std::string_view> TakeLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    // A last line without a break is not returned and stays in the text: "a\nb" yields "a", then
    // nothing. SceneText therefore ends every line with a break.
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    return line;
}

PictureOutfit Refused(PictureProblem problem, std::string reason) {
    PictureOutfit read;
    read.problem = problem;
    read.reason = std::move(reason);
    return read;
}

PictureOutfit ReadScene(std::string_view text) {
    const auto header = TakeLine(text);
    int version = 0;
    // The prefix is tested before the number is parsed, since the parse starts right behind it.
    // Parsing stops at the first character that is no digit.
    if (!header || !header->starts_with(kHeader) ||
        std::from_chars(header->data() + kHeader.size(), header->data() + header->size(), version).ec !=
            std::errc() ||
        version < 1)
        return Refused(PictureProblem::Damaged, "the picture's scene has no version line");
    // Decided before the check line is read, so a newer layout is reported as newer even if its
    // later lines are built differently.
    if (version > kSceneTagVersion)
        return Refused(PictureProblem::Newer, "the picture's scene was made by a newer version of the game");
    const auto crc = TakeLine(text);
    // Both first lines are already taken off, so the CRC runs over exactly what SceneText calls
    // its body. The version line is not covered.
    if (!crc || !crc->starts_with(kCrc) || crc->substr(kCrc.size()) != Hex8(Crc32(AsBytes(text))))
        return Refused(PictureProblem::Damaged, "the picture's scene fails its check");
    // Lines it does not know are skipped: a later game may add some beside the record.
    std::optional<std::string_view> record;
    SceneCompanions companions;
    while (const auto line = TakeLine(text)) {
        // If there are several record lines, the last one counts.
        if (line->starts_with(kRecord)) record = line->substr(kRecord.size());
        if (!line->starts_with(kCompanion)) continue;
        const std::string_view rest = line->substr(kCompanion.size());
        const std::size_t space = rest.find(' ');
        // The first space parts key and value: "hat QUJD" gives the key "hat" and the text "ABC".
        // A line without a space counts as a failed decoding, so it is refused together with bad
        // Base64 and an empty key.
        const auto value = space == std::string_view::npos ? Result<std::vector<std::uint8_t>>::Failure("")
                                                           : DecodeBase64(rest.substr(space + 1));
        if (space == 0 || !value.Ok())
            return Refused(PictureProblem::Damaged, "the picture's scene holds a damaged companion");
        companions[std::string(rest.substr(0, space))] =
            std::string(value.value->begin(), value.value->end());
    }
    if (!record) return Refused(PictureProblem::Damaged, "the picture's scene holds no record");
    Result<SaveData> data = DecodeSaveText(*record);
    if (!data.Ok())
        return Refused(PictureProblem::Damaged, "the picture's record cannot be read: " + data.error);
    PictureOutfit read;
    read.carrier = PictureOutfit::Carrier::Scene;
    read.outfit = std::move(*data.value);
    read.companions = std::move(companions);
    read.problem = PictureProblem::None;
    return read;
}

PictureOutfit ReadCode(std::string_view code, PictureOutfit::Carrier carrier) {
    const OutfitCodeRead read = DecodeOutfitCode(code);
    // Asked before Ok(), which is false for a newer code as well and would report it as damaged.
    if (read.problem == OutfitCodeProblem::Newer)
        return Refused(PictureProblem::Newer,
                       "the picture's outfit code was made by a newer version of the game");
    if (!read.Ok())
        return Refused(PictureProblem::Damaged, "the picture's outfit code is damaged: " + read.reason);
    PictureOutfit out;
    out.carrier = carrier;
    // Only the record is taken over. Garment colours and a one-piece remain in the code text,
    // which is kept whole below.
    out.outfit = read.outfit;
    out.code = std::string(code);
    out.problem = PictureProblem::None;
    return out;
}

}  // namespace

std::string SceneText(std::string_view slotText, const SceneCompanions& companions) {
    // The slot text must be a single line, because a break inside it would end the record early
    // for ReadScene.
    std::string body = std::string(kRecord) + std::string(slotText) + "\n";
    for (const auto& [key, value] : companions)
        if (!key.empty() && key.find_first_of(" \n") == std::string::npos)
            body += std::string(kCompanion) + key + " " + EncodeBase64(AsBytes(value)) + "\n";
    // The CRC is taken once the body is complete, so new lines must be added to the body before
    // this point.
    return std::string(kHeader) + std::to_string(kSceneTagVersion) + "\n" + std::string(kCrc) +
           Hex8(Crc32(AsBytes(body))) + "\n" + body;
}

Result<PictureBytes> TagPngScene(std::span<const std::uint8_t> png, std::string_view slotText,
                                 const SceneCompanions& companions) {
    return AddPngText(png, kSceneKeyword, SceneText(slotText, companions));
}

Result<PictureBytes> TagJpegOutfitCode(std::span<const std::uint8_t> jpg, std::string_view code) {
    return AddJpegComment(jpg, std::string(kOutfitCommentPrefix) + std::string(code));
}

PictureOutfit ReadPictureOutfit(std::span<const std::uint8_t> file, const QrReader& qr) {
    // A file that is not a PNG gives nothing here and moves on to the next carrier. A chunk that
    // is there but unreadable gives a failed result, which ends the search.
    if (const auto scene = FindPngText(file, kSceneKeyword, kMaxSceneText)) {
        if (!scene->Ok()) return Refused(PictureProblem::Damaged, scene->error);
        return ReadScene(*scene->value);
    }
    // The list is empty for anything but a JPG. Comments without the prefix, such as those of
    // other programs, are passed over.
    for (const std::string& comment : JpegComments(file))
        if (std::string_view(comment).starts_with(kOutfitCommentPrefix))
            return ReadCode(std::string_view(comment).substr(kOutfitCommentPrefix.size()),
                            PictureOutfit::Carrier::Code);
    // The reader is optional, and is asked only about PNG and JPG files. Whatever text it returns
    // is taken for an outfit code, so a QR code with other content is reported as damaged, not as
    // nothing.
    if (qr && (IsPng(file) || IsJpeg(file)))
        if (const auto text = qr(file)) return ReadCode(*text, PictureOutfit::Carrier::Qr);
    return Refused(PictureProblem::Nothing, "the picture carries no outfit");
}

}  // namespace velnora
