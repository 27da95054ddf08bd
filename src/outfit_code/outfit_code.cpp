/*
 * Turns an outfit into a short text code that people can pass on, and reads such a code back.
 * Encoding writes fields of fixed width as bits, masks those after the version, appends a 16-bit
 * check and spells every 5 bits as one character. Decoding verifies the check first, then unmasks
 * and reads the fields. Both walk the same garment and zone tables in the same order, so a field's
 * width, place or condition must change in both together. Decoding also refuses forms that
 * encoding never writes, such as a mirrored empty garment.
 */
#include "outfit_code/outfit_code.h"

#include <array>
#include <cstdint>
#include <vector>

#include "base/utf8.h"
#include "catalogue/categories.h"
#include "catalogue/swatches.h"
#include "codec/save_data_members.h"

namespace velnora {

namespace {

// Ties a garment category to the two save members that hold its item code and mirror flag, so that
// encoding and decoding can loop over garments without naming members.
struct Garment {
    NullableString SaveData::*code;
    bool SaveData::*mirror;
    const CategoryInfo* category;
    char second;  // the letter of the bottoms' second list, or 0
};

// The garments in the table's order, their members found by their stored names.
const std::array<Garment, kGarmentCount>& Garments() {
    static const std::array<Garment, kGarmentCount> garments = [] {
        std::array<Garment, kGarmentCount> out{};
        for (int i = 0; i < kGarmentCount; ++i) {
            const CategoryInfo& c = Category(kGarments[i]);
            const std::string stem = c.storedName;
            // A stored name X leads to the members "sX" and "bMX", so renaming either side breaks
            // the link.
            out[i] = {MemberNamed<NullableString>("s" + stem), MemberNamed<bool>("bM" + stem), &c,
                      c.secondList >= 0 ? CategoryLetter(c.secondList) : '\0'};
        }
        return out;
    }();
    return garments;
}

// Runs at compile time, so that the optional fields can be counted in the assertion on the code's
// length.
constexpr int CountGarments(bool (*keep)(const CategoryInfo&)) {
    int n = 0;
    for (int c : kGarments) n += keep(Category(c)) ? 1 : 0;
    return n;
}
constexpr int kLetterGarments = CountGarments([](const CategoryInfo& c) { return c.codeSuffix == CodeSuffix::ItemLetter; });
constexpr int kTwoListGarments = CountGarments([](const CategoryInfo& c) { return c.secondList >= 0; });

constexpr std::string_view kNone = "none";

// Field widths of version 1, in bits.
constexpr int kVersionBits = 5;
constexpr int kItemBits = 10;  // 0 none, 1 to 1000 the item number + 1
constexpr int kMarkBits = 1;   // still (0) or animated (1)
constexpr int kVariantBits = 5;  // 0 no letter, 1 to 26 'A' to 'Z'
constexpr int kColourBits = 6;
constexpr int kBackgroundBits = 7;
constexpr int kCheckBits = 16;
constexpr int kNoneItem = 0;
constexpr int kItemNumbers = 1000;

// Crockford's base-32 digits: no I, L, O or U, which are easily taken for 1, 0 or V.
constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

class BitWriter {
public:
    // Writes the highest of the `bits` low bits first: 5 in 4 bits becomes 0101. Higher bits of
    // the value are dropped silently, so callers check ranges beforehand.
    void Put(std::uint32_t value, int bits) {
        for (int i = bits - 1; i >= 0; --i) bits_.push_back(((value >> i) & 1u) != 0);
    }
    std::vector<bool>& Bits() { return bits_; }

private:
    std::vector<bool> bits_;
};

// Reads fields in the order BitWriter put them. It holds a reference, so the bits must outlive it,
// and changes made to them in place show in later reads.
class BitReader {
public:
    explicit BitReader(const std::vector<bool>& bits) : bits_(bits) {}
    std::size_t Position() const { return at_; }
    // There is no check for the end here; the caller has to know that enough bits are left.
    std::uint32_t Take(int bits) {
        std::uint32_t v = 0;
        for (int i = 0; i < bits; ++i) v = (v << 1) | (bits_[at_++] ? 1u : 0u);
        return v;
    }

private:
    const std::vector<bool>& bits_;
    std::size_t at_ = 0;
};

// CRC-16 with the polynomial x^16 + x^12 + x^5 + 1, from all ones, over the first `count` bits. It
// catches every error that lies within 16 consecutive bits: any one character (5 bits) changed, and any
// two neighbouring characters swapped (10 bits).
std::uint32_t Check(const std::vector<bool>& bits, std::size_t count) {
    std::uint32_t crc = 0xFFFF;
    for (std::size_t i = 0; i < count; ++i) {
        const bool top = (crc & 0x8000u) != 0;
        crc = (crc << 1) & 0xFFFFu;
        // The bit shifted out is compared with the message bit, and the polynomial is applied when
        // they differ. 0x1021 has no x^16 term because that bit has already left the register.
        if (top != bits[i]) crc ^= 0x1021u;
    }
    return crc;
}

// The fields after the version are sent XORed with a fixed bit stream, so that an outfit of mostly empty
// categories does not read as long runs of zeros a person miscounts. The stream is a 16-bit Galois LFSR
// (taps 0xB400) from 0xACE1, one output bit (its lowest bit, taken before the step) per field bit.
void Whiten(std::vector<bool>& bits, std::size_t from, std::size_t to) {
    // The starting state and the taps are part of the format: other values would make existing
    // codes unreadable. The stream begins 1, 0, 0, 0, 0, 1, so the first and sixth field bits are
    // flipped.
    std::uint32_t state = 0xACE1;
    for (std::size_t i = from; i < to; ++i) {
        const bool out = (state & 1u) != 0;
        state >>= 1;
        if (out) state ^= 0xB400u;
        // This is an exclusive or, so a second pass over the same range restores the bits;
        // decoding calls the same function.
        bits[i] = bits[i] != out;
    }
}

// An item code taken apart into what the outfit code sends. The number is 0 to 999, and variant is
// 0 when there is no letter to send.
struct Item {
    int number = 0;
    bool animated = false;
    char variant = 0;
    bool second = false;  // the bottoms' second list
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

Result<Item> ParseItem(const Garment& g, const std::string& code) {
    const CodeSuffix suffix = g.category->codeSuffix;
    const auto refuse = [&] {
        return Result<Item>::Failure("the " + std::string(g.category->label) + " \"" + code + "\" is not an item code");
    };
    // One letter, three digits and the mark make 5 characters; a sixth can only be the suffix
    // letter.
    if (code.size() < 5 || code.size() > 6) return refuse();
    Item item;
    // The second list's letter is tried first. The test against 0 keeps a zero character in the
    // code from matching a garment that has no second list.
    if (code[0] == g.second && g.second != 0) item.second = true;
    else if (code[0] != g.category->letter) return refuse();
    if (!IsDigit(code[1]) || !IsDigit(code[2]) || !IsDigit(code[3]) || !IsDigit(code[4])) return refuse();
    // "012" gives 12. Three digits cannot pass 999, so the number plus one fits the 10-bit item
    // field.
    item.number = (code[1] - '0') * 100 + (code[2] - '0') * 10 + (code[3] - '0');
    // An animated item is stored under its animation's name, whose mark may be any digit but 0.
    item.animated = code[4] != '0';
    if (code.size() == 6) {
        // A suffix letter is accepted wherever the category has suffixes, but it is kept only
        // where it belongs to the item; otherwise the outfit code does not carry it.
        if (suffix == CodeSuffix::None || !IsUpper(code[5])) return refuse();
        if (suffix == CodeSuffix::ItemLetter) item.variant = code[5];
    }
    return Result<Item>::Success(item);
}

// An item's code from its fields: letter, three digits, the still (0) or animated (1) mark, a letter.
std::string ItemCode(char letter, int n, bool animated, std::uint32_t variant) {
    // Expects n from 0 to 999 and variant from 0 to 26. Letter 'T', number 12, animated and
    // variant 2 give "T0121B". An animated item comes back with mark 1, whatever digit its code
    // had before.
    std::string code(1, letter);
    code += static_cast<char>('0' + n / 100);
    code += static_cast<char>('0' + n / 10 % 10);
    code += static_cast<char>('0' + n % 10);
    code += animated ? '1' : '0';
    if (variant != 0) code += static_cast<char>('A' + variant - 1);
    return code;
}

// A one-piece has no member pointers here, so this garment serves ParseItem, which reads the
// category and the second letter only.
Garment DressGarment() { return {nullptr, nullptr, &Category(kDresses), '\0'}; }

Status CheckRange(const char* what, std::int32_t value, int bits) {
    // With 6 bits the range is 0 to 63, with 7 bits 0 to 127. BitWriter would cut a larger value
    // to its low bits and yield a valid code for another outfit.
    if (value < 0 || value >= (1 << bits))
        return Status::Failure("the " + std::string(what) + " " + std::to_string(value) + " is beyond what a code holds");
    return Status::Success();
}

OutfitCodeRead Refused(OutfitCodeProblem problem, std::string reason) {
    OutfitCodeRead read;
    read.problem = problem;
    read.reason = std::move(reason);
    return read;
}

// The typed or pasted text as code digits (0 to 31), or the reason it is not a code.
Result<std::vector<int>> Digits(std::string_view text) {
    if (!IsValidUtf8(text)) return Result<std::vector<int>>::Failure("the text is not well-formed UTF-8");
    std::vector<int> digits;
    for (char32_t c : DecodeUtf8(text)) {
        // Spaces, line ends and the various dashes are skipped wherever they stand, so a code may
        // be grouped or broken over lines.
        if (c == U' ' || c == U'\t' || c == U'\r' || c == U'\n' || c == U'-' || c == 0x00A0 ||
            (c >= 0x2010 && c <= 0x2015) || c == 0x2212 || c == 0x3000 || c == 0x30FC || c == 0xFF0D)
            continue;
        // Full-width letters and digits, as an input method may type them.
        if (c >= 0xFF10 && c <= 0xFF19) c = U'0' + (c - 0xFF10);
        else if (c >= 0xFF21 && c <= 0xFF3A) c = U'A' + (c - 0xFF21);
        else if (c >= 0xFF41 && c <= 0xFF5A) c = U'a' + (c - 0xFF41);
        // Case does not matter; full-width small letters have become plain ones by now and are
        // raised as well.
        if (c >= U'a' && c <= U'z') c = c - U'a' + U'A';
        // Only plain ASCII may be narrowed to a char: U+0141 cut to 8 bits would pass as 'A'.
        const std::size_t at = c < 128 ? kAlphabet.find(static_cast<char>(c)) : std::string_view::npos;
        if (at == std::string_view::npos)
            return Result<std::vector<int>>::Failure("\"" + EncodeUtf8(std::u32string(1, c)) + "\" is not a code character");
        digits.push_back(static_cast<int>(at));
    }
    // Text made up of separators alone ends here too.
    if (digits.empty()) return Result<std::vector<int>>::Failure("there is no code");
    return Result<std::vector<int>>::Success(std::move(digits));
}

// Version 2's garment colours: for each zone of each garment with zones (the bottoms' lists share
// theirs), 2 bits of kind, then a swatch's number in 6 bits or a free colour in 24. Version 3 adds the
// face parts' zones after them, alike.
constexpr int kColourKindBits = 2, kSwatchBits = 6, kFreeColourBits = 24;
// Two bits could also hold 3, which no kind uses and TakeColours refuses.
enum ColourKind : std::uint32_t { kDrawn = 0, kSwatch = 1, kFree = 2 };
constexpr std::uint32_t kGarmentColoursVersion = 2, kFaceColoursVersion = 3, kDressVersion = 4;

// Version 4 adds the one-piece's zones after the face parts'.
template <typename Each>
constexpr void ForEachZone(std::uint32_t version, const Each& each) {
    // The order of the calls is the order of the fields, so zones may be added only behind a new
    // version, after the existing ones. Trousers are left out because the bottoms' lists share one
    // set of zones; face parts and categories beside the record wait for the loops below.
    for (int c = 0; c < kSingleCount; ++c)
        if (HasColourZones(c) && !HasFaceZone(c) && c != kTrousers && !IsBesideRecord(c))
            for (int zone = 0; zone < ZoneCountOf(c); ++zone) each(c, zone);
    if (version < kFaceColoursVersion) return;
    for (int c = 0; c < kSingleCount; ++c)
        if (HasFaceZone(c))
            for (int zone = 0; zone < ZoneCountOf(c); ++zone) each(c, zone);
    if (version < kDressVersion) return;
    for (int c = 0; c < kSingleCount; ++c)
        if (IsBesideRecord(c) && HasColourZones(c))
            for (int zone = 0; zone < ZoneCountOf(c); ++zone) each(c, zone);
}

// Version 4's one-piece: its item, animated mark and mirror flag, after the fields of version 1.
constexpr int kDressBits = kItemBits + kMarkBits + 1;

// Decides between versions 2 and 3 when encoding, and confirms on decoding that a version 3 code
// needed its version.
bool FaceColoured(const OutfitColours& colours) {
    for (int c = 0; c < kSingleCount; ++c)
        if (HasFaceZone(c) && colours.Of(c) != ZoneColours{}) return true;
    return false;
}

// Gives the palette number of a colour, or -1 for a free one. Encoding uses it to prefer the short
// form, decoding to refuse a free colour that has a short form.
int SwatchOf(std::uint32_t rgb) {
    for (int i = 0; i < kSwatchCount; ++i)
        if (kSwatches[static_cast<std::size_t>(i)].rgb == rgb) return i;
    return -1;
}

void PutColours(BitWriter& out, std::uint32_t version, const OutfitColours& colours) {
    // An uncoloured zone costs 2 bits, a swatch 8 and a free colour 26, so the length of a code
    // depends on the colours worn.
    ForEachZone(version, [&](int c, int zone) {
        const ZoneColour& colour = colours.Of(c)[zone];
        const int swatch = colour ? SwatchOf(*colour) : -1;
        if (!colour) {
            out.Put(kDrawn, kColourKindBits);
        } else if (swatch >= 0) {
            out.Put(kSwatch, kColourKindBits);
            out.Put(static_cast<std::uint32_t>(swatch), kSwatchBits);
        } else {
            out.Put(kFree, kColourKindBits);
            out.Put(*colour & 0xFFFFFFu, kFreeColourBits);
        }
    });
}

constexpr int ZoneCount(std::uint32_t version) {
    int n = 0;
    // Counts by walking the zones just as the writer and the reader do, so the count cannot drift
    // from the fields.
    ForEachZone(version, [&n](int, int) { ++n; });
    return n;
}
static_assert(ZoneCount(kGarmentColoursVersion) == 20 && ZoneCount(kFaceColoursVersion) == 23,
              "the zones of versions 2 and 3 are fixed");
// Adding 4 before the division rounds the bits up to whole characters of 5.
static_assert((5 * kOutfitCodeLength + kDressBits + ZoneCount(kDressVersion) * (kColourKindBits + kFreeColourBits) + 4) / 5 ==
                  kLongestOutfitCodeLength,
              "the longest code is version 4 with every zone a free colour");

// Reads the colours within the first `end` bits; a swatch number past the palette, a free colour that
// is a swatch's (written as the swatch) or a field past the end is no code.
bool TakeColours(BitReader& in, std::size_t end, std::uint32_t version, OutfitColours& colours) {
    bool ok = true;
    ForEachZone(version, [&](int c, int zone) {
        const auto take = [&](int bits) -> std::uint32_t {
            // Once one field fails, the rest of the walk reads nothing more and gets zeros, so the
            // reader never passes `end`.
            if (!ok || in.Position() + static_cast<std::size_t>(bits) > end) {
                ok = false;
                return 0;
            }
            return in.Take(bits);
        };
        const std::uint32_t kind = take(kColourKindBits);
        if (kind == kSwatch) {
            const std::uint32_t swatch = take(kSwatchBits);
            // Six bits reach 63, so the number is compared with the palette's size before it is
            // used as an index.
            ok = ok && swatch < static_cast<std::uint32_t>(kSwatchCount);
            if (ok) colours.Of(c)[zone] = kSwatches[swatch].rgb;
        } else if (kind == kFree) {
            const std::uint32_t rgb = take(kFreeColourBits);
            ok = ok && SwatchOf(rgb) < 0;
            // The colour is stored even when it was refused; the caller must drop the colours when
            // the result is false.
            colours.Of(c)[zone] = rgb;
        } else {
            // A failed read also arrives here as 0, but ok is already false then and stays so.
            ok = ok && kind == kDrawn;
        }
    });
    return ok;
}

}  // namespace

// Checks each value before writing it and gives up at the first that a code cannot hold, naming it
// in the failure. The save data is only read.
Result<std::string> EncodeOutfitCode(const SaveData& data, const OutfitColours& worn,
                                     const std::optional<SlotDress>& dress) {
    BitWriter out;
    // A one-piece's colours travel only with the one-piece.
    OutfitColours garmentColours = worn;
    if (!dress) garmentColours.Of(kDresses) = {};
    // A one-piece counts as coloured even when it has no colours, because its version always
    // carries the zone fields.
    const bool coloured = !garmentColours.Drawn() || dress;
    // The lowest version that can hold the outfit is chosen, so an outfit without colours or a
    // one-piece keeps its version 1 code. Decoding relies on this and refuses versions 2 and 3
    // when their colours do not call for them.
    const std::uint32_t version = dress                        ? kDressVersion
                                  : FaceColoured(garmentColours) ? kFaceColoursVersion
                                  : coloured                   ? kGarmentColoursVersion
                                                               : 1;
    out.Put(version, kVersionBits);
    std::array<bool, kGarmentCount> mirrors{};
    for (std::size_t i = 0; i < mirrors.size(); ++i) {
        const Garment& g = Garments()[i];
        // A member without a value counts as "none", the same as the stored word.
        const std::string code = (data.*g.code).value_or(std::string(kNone));
        Item item;
        const bool none = code == kNone;
        if (none && g.category->alwaysWorn)
            return Result<std::string>::Failure("the " + std::string(g.category->label) +
                                                " are always worn but the record has none");
        if (!none) {
            Result<Item> parsed = ParseItem(g, code);
            if (!parsed.Ok()) return Result<std::string>::Failure(parsed.error);
            item = *parsed.value;
            // The mirror flag is taken for worn garments only; one left set on an empty category
            // would give a code that decoding refuses.
            mirrors[i] = data.*g.mirror;
        }
        // Item 0 is sent as 1 and item 999 as 1000, which leaves 0 free to mean nothing worn.
        out.Put(none ? kNoneItem : static_cast<std::uint32_t>(item.number + 1), kItemBits);
        out.Put(item.animated ? 1 : 0, kMarkBits);
        // The field exists only for categories with item letters, with 'A' sent as 1. The reader
        // skips it on the same condition, or all later fields would shift.
        if (g.category->codeSuffix == CodeSuffix::ItemLetter) out.Put(item.variant ? static_cast<std::uint32_t>(item.variant - 'A' + 1) : 0, kVariantBits);
        if (g.second != 0) out.Put(item.second ? 1 : 0, 1);
    }
    // The mirror flags follow as a block after all garments, one bit each, with empty categories
    // sending 0.
    for (bool m : mirrors) out.Put(m ? 1 : 0, 1);
    const std::pair<const char*, std::int32_t> colours[] = {{"skin colour", data.iColorSkinIndex},
                                                            {"front hair colour", data.iColorHairFrontIndex},
                                                            {"back hair colour", data.iColorHairBackIndex},
                                                            {"hair extension colour", data.iColorHairAddIndex}};
    for (auto [what, value] : colours) {
        if (Status range = CheckRange(what, value, kColourBits); !range.Ok()) return Result<std::string>::Failure(range.error);
        out.Put(static_cast<std::uint32_t>(value), kColourBits);
    }
    const std::pair<const char*, std::int32_t> layers[] = {
        {"top's layer", data.iLayerShirt}, {"shoes' layer", data.iLayerShoes}, {"necklace's layer", data.iLayerNecklace}};
    for (auto [what, value] : layers) {
        if (value != 0 && value != 1)
            return Result<std::string>::Failure("the " + std::string(what) + " " + std::to_string(value) + " is neither 0 nor 1");
        out.Put(static_cast<std::uint32_t>(value), 1);
    }
    if (Status range = CheckRange("background", data.iBackgroundIndex, kBackgroundBits); !range.Ok())
        return Result<std::string>::Failure(range.error);
    out.Put(static_cast<std::uint32_t>(data.iBackgroundIndex), kBackgroundBits);
    if (dress) {
        // Only the one-piece's number, mark and mirror flag are sent; a suffix letter accepted by
        // the parser is left behind.
        Result<Item> parsed = ParseItem(DressGarment(), dress->code);
        if (!parsed.Ok()) return Result<std::string>::Failure(parsed.error);
        out.Put(static_cast<std::uint32_t>(parsed.value->number + 1), kItemBits);
        out.Put(parsed.value->animated ? 1 : 0, kMarkBits);
        out.Put(dress->mirror ? 1 : 0, 1);
    }
    // Version 1 needs no filling, since its fields and the check end exactly on a character.
    // Otherwise 147 bits, with 16 more for the check, make 163 and get 2 zeros to reach 165.
    if (coloured) {
        PutColours(out, version, garmentColours);
        // Zeros up to a whole character, the check included.
        while ((out.Bits().size() + kCheckBits) % 5 != 0) out.Put(0, 1);
    }
    std::vector<bool>& bits = out.Bits();
    // The version stays unmasked so that a reader can tell it before it knows the rest of the
    // format. The filling zeros are masked along with the fields.
    Whiten(bits, kVersionBits, bits.size());
    // The check is worked out over the masked bits and the version before Put appends it, so it
    // does not cover itself. Decoding can therefore test it without unmasking anything.
    out.Put(Check(bits, bits.size()), kCheckBits);
    std::string code;
    // The first bit of each five weighs most: 01010 is 10, which is written 'A'.
    for (std::size_t i = 0; i + 5 <= bits.size(); i += 5) {
        int digit = 0;
        for (std::size_t b = 0; b < 5; ++b) digit = digit * 2 + (bits[i + b] ? 1 : 0);
        code += kAlphabet[static_cast<std::size_t>(digit)];
    }
    // A change to a width or to the number of garments stops the build here, because it would
    // alter the length of version 1 codes.
    static_assert(kVersionBits + kGarmentCount * (kItemBits + kMarkBits) + kLetterGarments * kVariantBits +
                          kTwoListGarments + kGarmentCount + 4 * kColourBits + 3 + kBackgroundBits + kCheckBits ==
                      5 * kOutfitCodeLength,
                  "the fields fill the code's characters exactly");
    return Result<std::string>::Success(std::move(code));
}

// Refuses in a fixed order: characters, length, check, version, then the fields. A failure at any
// point returns a fresh result with the problem and reason, so a partly filled outfit is never
// handed out.
OutfitCodeRead DecodeOutfitCode(std::string_view text) {
    Result<std::vector<int>> digits = Digits(text);
    if (!digits.Ok()) return Refused(OutfitCodeProblem::NotACode, digits.error);
    std::vector<bool> bits;
    // Each character gives back its 5 bits, highest first, as encoding grouped them.
    for (int d : *digits.value)
        for (int b = 4; b >= 0; --b) bits.push_back(((d >> b) & 1) != 0);
    // The check covers every code, whatever its version: the last 16 bits check all the others.
    if (bits.size() <= kCheckBits + kVersionBits) return Refused(OutfitCodeProblem::NotACode, "the code is too short");
    // More than 21 bits are present by now, so the subtraction cannot wrap and the version's 5
    // bits lie before the check.
    const std::size_t body = bits.size() - kCheckBits;
    std::uint32_t stored = 0;
    for (std::size_t i = body; i < bits.size(); ++i) stored = (stored << 1) | (bits[i] ? 1u : 0u);
    if (Check(bits, body) != stored) return Refused(OutfitCodeProblem::NotACode, "the code's check does not match");
    BitReader in(bits);
    const std::uint32_t version = in.Take(kVersionBits);
    if (version == 0) return Refused(OutfitCodeProblem::NotACode, "the code has no version");
    // This comes after the check, so a mistyped version character is reported as no code and not
    // as a newer game's code.
    if (version > kOutfitCodeVersion)
        return Refused(OutfitCodeProblem::Newer, "the code is of version " + std::to_string(version) + ", newer than this game's " +
                                                     std::to_string(kOutfitCodeVersion));
    // BitReader does not look for the end, so the body has to hold at least the fields shared with
    // version 1 before they are read.
    if (version >= kGarmentColoursVersion && body < 5 * kOutfitCodeLength - kCheckBits)
        return Refused(OutfitCodeProblem::NotACode, "the code is too short for its version");
    if (version == 1 && digits.value->size() != kOutfitCodeLength)
        return Refused(OutfitCodeProblem::NotACode, "the code has " + std::to_string(digits.value->size()) +
                                                        " characters instead of " + std::to_string(kOutfitCodeLength));
    // The reader refers to these same bits and stands just behind the version, so its next reads
    // see the unmasked fields.
    Whiten(bits, kVersionBits, body);
    const auto damaged = [](const std::string& why) { return Refused(OutfitCodeProblem::NotACode, why); };
    OutfitCodeRead read;
    SaveData& d = read.outfit;
    std::array<bool, kGarmentCount> worn{};
    for (std::size_t i = 0; i < worn.size(); ++i) {
        const Garment& g = Garments()[i];
        const std::uint32_t number = in.Take(kItemBits);
        const bool animated = in.Take(kMarkBits) != 0;
        const std::uint32_t variant = g.category->codeSuffix == CodeSuffix::ItemLetter ? in.Take(kVariantBits) : 0;
        const bool second = g.second != 0 && in.Take(1) != 0;
        // The widths allow more than the format uses: 10 bits reach 1023 and 5 bits reach 31.
        if (number > kItemNumbers || variant > 26) return damaged("the " + std::string(g.category->label) + " is out of range");
        if (number == kNoneItem) {
            // An empty garment has one form, all zeros, and a garment that is always worn may not
            // be empty at all.
            if (g.category->alwaysWorn || animated || variant != 0 || second)
                return damaged("the " + std::string(g.category->label) + " cannot be empty like this");
            d.*g.code = std::string(kNone);
            continue;
        }
        // Remembered for the mirror flags, which come only after the last garment.
        worn[i] = true;
        d.*g.code = ItemCode(second ? g.second : g.category->letter, static_cast<int>(number) - 1, animated, variant);
    }
    for (std::size_t i = 0; i < worn.size(); ++i) {
        const Garment& g = Garments()[i];
        const bool mirrored = in.Take(1) != 0;
        if (mirrored && !worn[i]) return damaged("an empty " + std::string(g.category->label) + " is mirrored");
        d.*g.mirror = mirrored;
    }
    // Every value of these widths is accepted: 0 to 63 for a colour, 0 or 1 for a layer, 0 to 127
    // for the background.
    d.iColorSkinIndex = static_cast<std::int32_t>(in.Take(kColourBits));
    d.iColorHairFrontIndex = static_cast<std::int32_t>(in.Take(kColourBits));
    d.iColorHairBackIndex = static_cast<std::int32_t>(in.Take(kColourBits));
    d.iColorHairAddIndex = static_cast<std::int32_t>(in.Take(kColourBits));
    d.iLayerShirt = static_cast<std::int32_t>(in.Take(1));
    d.iLayerShoes = static_cast<std::int32_t>(in.Take(1));
    d.iLayerNecklace = static_cast<std::int32_t>(in.Take(1));
    d.iBackgroundIndex = static_cast<std::int32_t>(in.Take(kBackgroundBits));
    if (version == kDressVersion) {
        // In a code that is too short these 12 bits may run into the 16 check bits, but not past
        // the end; TakeColours then finds the position beyond the body and refuses.
        const std::uint32_t number = in.Take(kItemBits);
        const bool animated = in.Take(kMarkBits) != 0;
        const bool mirrored = in.Take(1) != 0;
        if (number == kNoneItem || number > kItemNumbers) return damaged("a code of version 4 without its one-piece");
        // The sent number is lowered by one again, and the one-piece gets no suffix letter. The
        // two zeros stand for fields that the code does not carry.
        read.dress = SlotDress{ItemCode(CategoryLetter(kDresses), static_cast<int>(number) - 1, animated, 0), 0, 0, mirrored};
    }
    if (version >= kGarmentColoursVersion) {
        if (!TakeColours(in, body, version, read.colours)) return damaged("the garment colours are out of range");
        // Without colours encoding would have chosen version 1, so accepting this would give one
        // outfit two codes. Version 4 is exempt because its one-piece alone calls for it.
        if (version < kDressVersion && read.colours.Drawn()) return damaged("a code of version 2 without garment colours");
        if (version == kFaceColoursVersion && !FaceColoured(read.colours))
            return damaged("a code of version 3 without face colours");
        // Only the zeros of the last character may follow.
        if (body - in.Position() >= 5) return damaged("the code is longer than its colours");
        // Fewer than 5 bits are left here, and each must be zero once unmasked.
        while (in.Position() < body)
            if (in.Take(1) != 0) return damaged("the code's last character is not filled with zeros");
    }
    return read;
}

// Puts a space before every seventh character: 13 characters become groups of 6, 6 and 1, with no
// space at the end. Digits skips the spaces, so the grouped form can be decoded as it is.
std::string GroupedOutfitCode(std::string_view code) {
    std::string out;
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (i > 0 && i % 6 == 0) out += ' ';
        out += code[i];
    }
    return out;
}

}  // namespace velnora
