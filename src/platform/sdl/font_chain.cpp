/*
 * Finds an opened SDL_ttf face for each character through a fixed chain of fonts. Load reads the
 * index, checks that the listed files exist and opens the main face, so a broken set of assets is
 * reported at the start. Get opens the other faces on first use and keeps them in faces_ until the
 * destructor closes them. Choose walks the slots through Get, so a rare character may open several
 * fonts on its way. Paths, files and faces are all indexed by the FontSlot value, so their orders
 * must change together.
 */
#include "platform/sdl/font_chain.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

#include "localisation/language_index.h"

namespace velnora::sdl {
namespace {

// Resource paths of the font index entries, per slot.
constexpr std::array<const char*, kFontSlotCount> kRegularPaths = {
    "Fonts/Sans", "Fonts/Thai", "Fonts/Arabic", "Fonts/Hebrew", "Fonts/CJK", "Fonts/Symbols", "Fonts/Emoji"};
// An empty path means that the slot has no bold file: IndexedFile returns nothing for it, and Get
// emboldens the regular face.
constexpr std::array<const char*, kFontSlotCount> kBoldPaths = {"Fonts/SansBold", "Fonts/ThaiBold", "Fonts/ArabicBold",
                                                                "Fonts/HebrewBold", "", "", ""};
constexpr int kNominalSize = 32;

// A tag that names Chinese without telling its script ("zh") reads the first Chinese of the table.
std::optional<CjkForm> FormOfLanguage(std::string_view tag) {
    switch (Language(LanguageOfTag(tag, true)).han) {
        case HanForm::Japanese: return CjkForm::Japanese;
        case HanForm::Korean: return CjkForm::Korean;
        case HanForm::Simplified: return CjkForm::SimplifiedChinese;
        case HanForm::Traditional: return CjkForm::TraditionalChinese;
        case HanForm::None: break;
    }
    // No Han form is an answer too: it lets ChooseCjkForm go on to its next clue.
    return std::nullopt;
}

bool IsKana(char32_t c) {
    return c >= 0x3040 && c <= 0x30FF;
}
bool IsHangul(char32_t c) {
    return (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF);
}

// Characters drawn from the emoji font even when a text font has a glyph for them.
bool PrefersEmoji(char32_t c, char32_t next) {
    // A heart, 0x2764, is taken as an emoji only when 0xFE0F follows it; alone it goes through the
    // text fonts first.
    return next == 0xFE0F || c >= 0x1F000;
}

std::optional<std::string> IndexedFile(const nlohmann::json& index, const char* path) {
    if (!*path || !index.contains(path)) return std::nullopt;
    const auto& entry = index[path];
    if (!entry.is_object() || entry.value("type", "") != "font" || !entry.contains("file"))
        return std::nullopt;
    return entry["file"].get<std::string>();
}

}  // namespace

CjkForm ChooseCjkForm(std::string_view language, std::u32string_view text,
                      std::string_view fallbackLanguage) {
    if (auto form = FormOfLanguage(language)) return *form;
    // Kana is looked for first, so a text with both kana and hangul counts as Japanese. Han
    // characters decide nothing here, because the languages share them.
    if (std::any_of(text.begin(), text.end(), IsKana)) return CjkForm::Japanese;
    if (std::any_of(text.begin(), text.end(), IsHangul)) return CjkForm::Korean;
    return FormOfLanguage(fallbackLanguage).value_or(CjkForm::SimplifiedChinese);
}

std::unique_ptr<FontChain> FontChain::Load(const IFileSystem& files, std::string* error) {
    const auto indexBytes = files.ReadAsset("index/fonts.json");
    if (!indexBytes) {
        *error = "the font index index/fonts.json is missing from the assets";
        return nullptr;
    }
    // The last argument turns exceptions off. Malformed JSON gives a discarded value that contains
    // no key, so it shows up below as a missing entry for the first slot.
    const auto index = nlohmann::json::parse(indexBytes->begin(), indexBytes->end(), nullptr, false);
    std::unique_ptr<FontChain> chain(new FontChain(files));
    for (int slot = 0; slot < kFontSlotCount; ++slot) {
        for (const bool bold : {false, true}) {
            const auto file = IndexedFile(index, bold ? kBoldPaths[slot] : kRegularPaths[slot]);
            // Either weight may be missing at this point, but the check after the inner loop makes
            // the regular one compulsory. A listed file that does not exist ends the load for both
            // weights.
            if (!file) continue;
            if (!files.AssetExists(*file)) {
                *error = "font file " + *file + " cannot be read";
                return nullptr;
            }
            (bold ? chain->bold_ : chain->regular_)[slot] = {{}, *file};
        }
        if (chain->regular_[slot].path.empty()) {
            *error = std::string("the font index has no usable entry ") + kRegularPaths[slot];
            return nullptr;
        }
    }
    // The form passed here has no effect, since Get uses form 0 for every slot but the CJK one.
    if (!chain->Get(FontSlot::Sans, CjkForm::Japanese, false)) {
        *error = std::string("cannot open the main font: ") + TTF_GetError();
        return nullptr;
    }
    return chain;
}

// The faces read from the bytes in regular_ and bold_, so they are closed here, before those
// members are destroyed. This must also happen before TTF_Quit.
FontChain::~FontChain() {
    for (auto& byWeight : faces_) {
        for (auto& byForm : byWeight) {
            for (TTF_Font* font : byForm) {
                if (font) TTF_CloseFont(font);
            }
        }
    }
}

TTF_Font* FontChain::Open(FontFile& file, int faceIndex) {
    if (file.bytes.empty()) {
        auto bytes = files_.ReadAsset(file.path);
        if (!bytes) return nullptr;
        file.bytes = std::move(*bytes);
    }
    // The stream points into file.bytes without copying, so the buffer must stay unchanged while a
    // face made from it is open. The CJK forms share one buffer this way.
    SDL_RWops* stream = SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size()));
    // The 1 hands the stream to SDL_ttf, which frees it with the font or when opening fails.
    return TTF_OpenFontIndexRW(stream, 1, kNominalSize, faceIndex);
}

TTF_Font* FontChain::Get(FontSlot slot, CjkForm form, bool bold) {
    const auto s = static_cast<std::size_t>(slot);
    // Without a bold file, both weights share the regular face and only its style is switched. A
    // pointer kept from an earlier Get therefore changes its look when the other weight is asked
    // for.
    const bool realBold = bold && !bold_[s].path.empty();
    const int formIndex = slot == FontSlot::Cjk ? static_cast<int>(form) : 0;
    // A reference into the cache, so the opened face is stored by the assignment below. A failed
    // open leaves null there and is tried again on the next call.
    TTF_Font*& font = faces_[s][realBold][formIndex];
    if (!font) {
        font = Open(realBold ? bold_[s] : regular_[s], formIndex);
        if (!font) return nullptr;
        // Light hinting keeps the shapes true at any size and costs far less than full hinting.
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        if (slot == FontSlot::Thai) TTF_SetFontScriptName(font, "Thai");
        if (slot == FontSlot::Arabic) TTF_SetFontScriptName(font, "Arab");
        if (slot == FontSlot::Hebrew) TTF_SetFontScriptName(font, "Hebr");
        if (IsRightToLeft(slot)) TTF_SetFontDirection(font, TTF_DIRECTION_RTL);
    }
    // Changing the style empties the glyph cache, so only change it when it differs.
    const int style = bold && !realBold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
    if (TTF_GetFontStyle(font) != style) TTF_SetFontStyle(font, style);
    return font;
}

void FontChain::SetPixelSize(TTF_Font* font, int pixels) {
    // A face not seen before gets the entry 0, so its first positive size is always set.
    int& current = pixelSizes_[font];
    if (current == pixels) return;
    TTF_SetFontSize(font, pixels);
    current = pixels;
}

FontSlot FontChain::Choose(char32_t c, char32_t next, CjkForm form) {
    if (PrefersEmoji(c, next) && TTF_GlyphIsProvided32(Get(FontSlot::Emoji, form, false), c))
        return FontSlot::Emoji;
    // An emoji that the emoji font lacks still gets its chance here, in the ordinary order of the
    // slots.
    for (int slot = 0; slot < kFontSlotCount; ++slot) {
        TTF_Font* font = Get(static_cast<FontSlot>(slot), form, false);
        if (font && TTF_GlyphIsProvided32(font, c)) return static_cast<FontSlot>(slot);
    }
    return FontSlot::Sans;
}

}  // namespace velnora::sdl
