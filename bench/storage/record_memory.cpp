// Peak memory of decoding one crafted slot text of the largest size a slot may hold: each shape a
// record could take to make the reader allocate far more than the text's size. Every shape runs in a
// child process of its own, whose peak resident size is printed beside the text's size.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "codec/base64.h"
#include "codec/save_record.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The largest message a slot text can carry.
constexpr std::size_t kMessageBytes = velnora::kMaxSaveTextBytes / 4 * 3;

void U8(Bytes& b, std::uint8_t v) {
    b.push_back(v);
}
void I32(Bytes& b, std::int32_t v) {
    for (int i = 0; i < 4; ++i) U8(b, static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
}
void Text(Bytes& b, std::string_view text) {
    auto n = static_cast<std::uint32_t>(text.size());
    for (; n >= 0x80; n >>= 7) U8(b, static_cast<std::uint8_t>(n | 0x80));
    U8(b, static_cast<std::uint8_t>(n));
    b.insert(b.end(), text.begin(), text.end());
}

// Header, library and a SaveData class whose members are all of one binary type (flag arrays for 7).
Bytes Start(const std::vector<std::string_view>& members, std::uint8_t binaryType) {
    Bytes b;
    U8(b, 0);
    I32(b, 1);
    I32(b, -1);
    I32(b, 1);
    I32(b, 0);
    U8(b, 12);
    I32(b, 2);
    Text(b, "Lib");
    U8(b, 5);
    I32(b, 1);
    Text(b, "SaveData");
    I32(b, static_cast<std::int32_t>(members.size()));
    for (std::string_view m : members) Text(b, m);
    for (std::size_t i = 0; i < members.size(); ++i) U8(b, binaryType);
    if (binaryType == 7)
        for (std::size_t i = 0; i < members.size(); ++i) U8(b, 1);
    I32(b, 2);
    return b;
}

// The end record, then bytes a reader skips unread, up to the largest message.
std::string Finish(Bytes b) {
    U8(b, 11);
    while (b.size() < kMessageBytes) U8(b, 0xFF);
    return velnora::EncodeBase64(b);
}

const std::vector<std::string_view> kStringArrays = {"sEtcFront",     "sEtcBack",          "sPet",
                                                     "sSpeechBubble", "sSpeechBubbleText", "sFont"};

// One array of strings of `length` entries, all of them one run of nulls, held by the first `members`
// string-array members.
std::string NullRun(std::size_t members, std::int32_t length) {
    const std::vector<std::string_view> names(kStringArrays.begin(),
                                              kStringArrays.begin() + static_cast<long>(members));
    Bytes b = Start(names, 6);
    for (std::size_t i = 0; i < members; ++i) {
        U8(b, 9);
        I32(b, 10);
    }
    U8(b, 17);
    I32(b, 10);
    I32(b, length);
    U8(b, 14);
    I32(b, length);
    return Finish(std::move(b));
}

// Every member its own array of strings, each entry a null of its own.
std::string SingleNulls() {
    Bytes b = Start(kStringArrays, 6);
    for (std::size_t i = 0; i < kStringArrays.size(); ++i) {
        U8(b, 9);
        I32(b, static_cast<std::int32_t>(10 + i));
    }
    const std::size_t each = (kMessageBytes - b.size() - 100) / kStringArrays.size() - 9;
    for (std::size_t i = 0; i < kStringArrays.size(); ++i) {
        U8(b, 17);
        I32(b, static_cast<std::int32_t>(10 + i));
        I32(b, static_cast<std::int32_t>(each));
        for (std::size_t k = 0; k < each; ++k) U8(b, 10);
    }
    return Finish(std::move(b));
}

// One array of flags filling the message, a byte a flag.
std::string Flags() {
    Bytes b = Start({"bMEtcFront"}, 7);
    U8(b, 9);
    I32(b, 10);
    const std::size_t length = kMessageBytes - b.size() - 20;
    U8(b, 15);
    I32(b, 10);
    I32(b, static_cast<std::int32_t>(length));
    U8(b, 1);
    for (std::size_t k = 0; k < length; ++k) U8(b, 1);
    return Finish(std::move(b));
}

// A real record of the largest kind the game writes: every sticker array at its limit.
std::string FullRecord() {
    velnora::SaveData d;
    d.InitItems(300);
    for (auto* texts : {&d.sEtcFront, &d.sEtcBack, &d.sPet, &d.sSpeechBubble, &d.sFont})
        for (auto& t : **texts) t = "S0010";
    for (auto& t : *d.sSpeechBubbleText) t = std::string(400, 'b');
    return velnora::EncodeSaveText(d);
}

struct Shape {
    const char* name;
    std::function<std::string()> make;
};

long PeakKilobytes(const Shape& shape) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        const std::string text = shape.make();
        const auto decoded = velnora::DecodeSaveText(text);
        std::printf("%-38s %8zu bytes  %-70s", shape.name, text.size(),
                    decoded.Ok()
                        ? "read"
                        : ("refused: " + decoded.error.substr(0, decoded.error.find(" (at"))).c_str());
        std::fflush(stdout);
        _exit(0);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    return usage.ru_maxrss;
}

}  // namespace

int main() {
    const Shape shapes[] = {
        {"a record of a bare doll", [] { return velnora::EncodeSaveText(velnora::SaveData{}); }},
        {"the largest record the game writes", FullRecord},
        // Four entries an input byte: as long as an earlier reader took.
        {"a run of nulls of 3.2 M entries", [] { return NullRun(1, 3'200'000); }},
        {"the same, held by six members", [] { return NullRun(6, 3'200'000); }},
        // Eight bytes of the message and 40 of the record an entry: about as long as a run may be now.
        {"a run of nulls of 280 K entries", [] { return NullRun(1, 280'000); }},
        {"a null record an entry", SingleNulls},
        {"a byte a flag", Flags},
    };
    for (const Shape& shape : shapes) std::printf("peak %7ld KB\n", PeakKilobytes(shape));
    return 0;
}
