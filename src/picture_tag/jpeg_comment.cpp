#include "picture_tag/jpeg_comment.h"

namespace velnora {

namespace {

constexpr std::uint8_t kMarker = 0xFF, kStart = 0xD8, kComment = 0xFE, kApp0 = 0xE0, kScan = 0xDA,
                       kEnd = 0xD9;
constexpr std::size_t kMaxSegmentText = 65535 - 2;

// A marker without a length: the image's start and end, the restart markers and the stuffing byte 01.
bool StandsAlone(std::uint8_t code) {
    return code == kStart || code == kEnd || code == 0x01 || (code >= 0xD0 && code <= 0xD7);
}

struct Segment {
    std::size_t at = 0;  // where its marker starts
    std::uint8_t code = 0;
    std::span<const std::uint8_t> data;
};

// The segments after the start of image, up to the start of the picture data or the first damaged one.
std::vector<Segment> Segments(std::span<const std::uint8_t> jpg) {
    std::vector<Segment> segments;
    std::size_t at = 2;
    while (at + 4 <= jpg.size() && jpg[at] == kMarker) {
        const std::uint8_t code = jpg[at + 1];
        if (code == kMarker) {  // fill bytes before a marker
            ++at;
            continue;
        }
        if (StandsAlone(code)) break;
        const std::size_t length = std::size_t{jpg[at + 2]} << 8 | jpg[at + 3];
        if (length < 2 || at + 2 + length > jpg.size()) break;
        segments.push_back({at, code, jpg.subspan(at + 4, length - 2)});
        if (code == kScan) break;
        at += 2 + length;
    }
    return segments;
}

}  // namespace

bool IsJpeg(std::span<const std::uint8_t> file) {
    return file.size() >= 4 && file[0] == kMarker && file[1] == kStart && file[2] == kMarker;
}

Result<PictureBytes> AddJpegComment(std::span<const std::uint8_t> jpg, std::string_view text) {
    if (!IsJpeg(jpg)) return Result<PictureBytes>::Failure("not a JPG");
    if (text.size() > kMaxSegmentText)
        return Result<PictureBytes>::Failure("the comment is longer than a segment holds");
    const std::vector<Segment> segments = Segments(jpg);
    // JFIF wants its header first after the start of image.
    std::size_t at = 2;
    if (!segments.empty() && segments.front().code == kApp0)
        at = segments.front().at + 4 + segments.front().data.size();
    PictureBytes out(jpg.begin(), jpg.begin() + static_cast<std::ptrdiff_t>(at));
    const std::size_t length = text.size() + 2;
    out.insert(out.end(), {kMarker, kComment, static_cast<std::uint8_t>(length >> 8),
                           static_cast<std::uint8_t>(length)});
    out.insert(out.end(), text.begin(), text.end());
    out.insert(out.end(), jpg.begin() + static_cast<std::ptrdiff_t>(at), jpg.end());
    return Result<PictureBytes>::Success(std::move(out));
}

std::vector<std::string> JpegComments(std::span<const std::uint8_t> jpg) {
    std::vector<std::string> texts;
    if (!IsJpeg(jpg)) return texts;
    for (const Segment& s : Segments(jpg))
        if (s.code == kComment) texts.emplace_back(s.data.begin(), s.data.end());
    return texts;
}

}  // namespace velnora
