// Text through the bundled fonts: wrapping, line breaks, alignment, best fit, Thai marks, colour
// emoji, regional CJK forms and glyph coverage of every side-menu label. Needs no display.
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/sdl/desktop_file_system.h"
#include "platform/sdl/font_chain.h"
#include "platform/sdl/ttf_text_rasterizer.h"
#include "base/utf8.h"
#include "side_menu_labels.h"

namespace velnora::sdl {
namespace {

struct Ink {
    int left = 0, top = 0, right = -1, bottom = -1;  // inclusive; right < left when there is none
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};

std::uint8_t Alpha(const ImageRgba& image, int x, int y) {
    return image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3];
}

bool RowHasInk(const ImageRgba& image, int y) {
    for (int x = 0; x < image.width; ++x) {
        if (Alpha(image, x, y) > 64) return true;
    }
    return false;
}

Ink InkOf(const ImageRgba& image) {
    Ink ink{image.width, image.height, -1, -1};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (Alpha(image, x, y) <= 64) continue;
            ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x),
                   std::max(ink.bottom, y)};
        }
    }
    return ink;
}

// Runs of rows with ink separated by empty rows: the number of text lines.
int InkBands(const ImageRgba& image) {
    int bands = 0;
    bool previous = false;
    for (int y = 0; y < image.height; ++y) {
        const bool ink = RowHasInk(image, y);
        bands += ink && !previous;
        previous = ink;
    }
    return bands;
}

TextRequest Request(std::string utf8, float size, float width = 0, float height = 0) {
    TextRequest request;
    request.utf8 = std::move(utf8);
    request.fontSize = size;
    request.boxWidth = width;
    request.boxHeight = height;
    return request;
}

class TextRasterizerTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(TTF_Init(), 0);
        files_ = new DesktopFileSystem(VELNORA_ASSETS_DIR, ::testing::TempDir());
        std::string error;
        text_ = TtfTextRasterizer::Create(*files_, &error).release();
        ASSERT_TRUE(text_) << error;
    }
    static void TearDownTestSuite() {
        delete text_;
        delete files_;
        TTF_Quit();
    }
    static TextImage Render(const TextRequest& request, float density = 1) {
        return text_->Render(request, density);
    }

    static inline DesktopFileSystem* files_ = nullptr;
    static inline TtfTextRasterizer* text_ = nullptr;
};

TEST_F(TextRasterizerTest, WrapsInsideTheBoxAndBreaksAtNewlines) {
    const std::string sentence = "The quick brown fox jumps over the lazy dog";
    TextRequest wrapped = Request(sentence, 24, 200, 300);
    TextRequest unwrapped = wrapped;
    unwrapped.wrap = false;
    unwrapped.boxWidth = 0;
    const TextImage lines = Render(wrapped);
    EXPECT_EQ(lines.image.width, 200);
    EXPECT_EQ(lines.image.height, 300);
    EXPECT_GE(InkBands(lines.image), 3);
    EXPECT_LE(InkOf(lines.image).right, 199);
    const TextImage line = Render(unwrapped);
    EXPECT_EQ(InkBands(line.image), 1);
    EXPECT_GT(line.image.width, 400);
    EXPECT_EQ(InkBands(Render(Request("One\nTwo\n\nFour", 24, 300, 300)).image), 3);
}

TEST_F(TextRasterizerTest, CjkWrapsWithoutSpacesThaiNeverLosesItsMarks) {
    // Neither has a space to break at; both must still fit their box in several lines.
    for (const char* text :
         {"新手教学更多游戏退出游戏新手教学更多游戏", "การตั้งค่าสาธิตการเล่นการตั้งค่าสาธิตการเล่น"}) {
        const TextImage image = Render(Request(text, 24, 120, 400));
        EXPECT_GE(InkBands(image.image), 3) << text;
        EXPECT_LE(InkOf(image.image).right, 119) << text;
    }
}

TEST_F(TextRasterizerTest, AnchorsPlaceTheTextInTheBox) {
    struct Case {
        TextAlign align;
        int column, row;  // 0 start, 1 centre, 2 end
    };
    const Case cases[] = {
        {TextAlign::UpperLeft, 0, 0},  {TextAlign::UpperCenter, 1, 0},  {TextAlign::UpperRight, 2, 0},
        {TextAlign::MiddleLeft, 0, 1}, {TextAlign::MiddleCenter, 1, 1}, {TextAlign::MiddleRight, 2, 1},
        {TextAlign::LowerLeft, 0, 2},  {TextAlign::LowerCenter, 1, 2},  {TextAlign::LowerRight, 2, 2}};
    constexpr int kWidth = 400, kHeight = 200;
    for (const Case& c : cases) {
        TextRequest request = Request("Save", 30, kWidth, kHeight);
        request.align = c.align;
        const Ink ink = InkOf(Render(request).image);
        const int slackX = kWidth - ink.Width(), slackY = kHeight - ink.Height();
        // The ink's margin before it is 0, half or all of the free space, within the font's side bearings and
        // line gap.
        EXPECT_NEAR(ink.left, slackX * c.column / 2, 8) << static_cast<int>(c.align);
        EXPECT_NEAR(ink.top, slackY * c.row / 2, 16) << static_cast<int>(c.align);
    }
}

TEST_F(TextRasterizerTest, BestFitShrinksOnlyWhatDoesNotFit) {
    TextRequest fits = Request("Reset", 30, 300, 60);
    fits.bestFit = true;
    EXPECT_FLOAT_EQ(Render(fits).usedSize, 30);

    TextRequest crowded = Request("Sauvegarder / Charger", 30, 150, 40);
    crowded.bestFit = true;
    const TextImage shrunk = Render(crowded, 2);
    EXPECT_LT(shrunk.usedSize, 30);
    EXPECT_GE(shrunk.usedSize, crowded.minSize);
    EXPECT_EQ(shrunk.image.width, 300);  // the box at density 2
    // The size found is the largest that fits: one pixel more and the text is taller than the box.
    const auto naturalHeight = [&](float size) {
        TextRequest unboxed = Request(crowded.utf8, size, 150, 0);
        return Render(unboxed, 2).image.height;
    };
    EXPECT_LE(naturalHeight(shrunk.usedSize), 80);
    EXPECT_GT(naturalHeight(shrunk.usedSize + 0.5f), 80);

    TextRequest floor = Request("Sauvegarder / Charger / Sauvegarder / Charger", 30, 60, 20);
    floor.bestFit = true;
    floor.minSize = 12;
    EXPECT_FLOAT_EQ(Render(floor).usedSize, 12);  // never below the minimum, even when it overflows
}

TEST_F(TextRasterizerTest, ThaiMarksStackInsteadOfAdvancing) {
    // Sara ii and mai ek sit above ko kai: the cluster is as wide as the consonant alone, and taller.
    const Ink base = InkOf(Render(Request("ก", 48)).image);
    const Ink stacked = InkOf(Render(Request("กี่", 48)).image);
    EXPECT_NEAR(stacked.Width(), base.Width(), 3);
    EXPECT_GT(stacked.Height(), base.Height() * 1.4);
    const int plain = Render(Request("กก", 48)).image.width;
    EXPECT_NEAR(Render(Request("กี่กี่", 48)).image.width, plain, 3);
}

TEST_F(TextRasterizerTest, EmojiKeepsItsColoursAndTheLineSize) {
    const TextImage emoji = Render(Request("A😀", 40));
    int coloured = 0;
    for (std::size_t i = 0; i < emoji.image.pixels.size(); i += 4) {
        const std::uint8_t* p = &emoji.image.pixels[i];
        coloured += p[3] > 128 && (std::abs(p[0] - p[2]) > 60 || std::abs(p[1] - p[2]) > 60);
    }
    EXPECT_GT(coloured, 200);
    const Ink ink = InkOf(emoji.image);
    EXPECT_LT(ink.Height(), 60);  // scaled from the font's large bitmaps to the text's size
}

TEST_F(TextRasterizerTest, LanguageChoosesTheRegionalCjkForms) {
    // U+76F4 and U+9AA8 are drawn differently in Japanese, simplified and traditional Chinese.
    const auto render = [](const char* language) {
        TextRequest request = Request("直骨", 48);
        request.language = language;
        return Render(request).image.pixels;
    };
    const auto japanese = render("ja"), simplified = render("zh-Hans"), traditional = render("zh-Hant");
    EXPECT_NE(japanese, simplified);
    EXPECT_NE(simplified, traditional);
    EXPECT_EQ(render("zh-TW"), traditional);
}

TEST(CjkFormTest, ExplicitLanguageThenScriptThenFallback) {
    EXPECT_EQ(ChooseCjkForm("ja", U"設定", "zh-Hans"), CjkForm::Japanese);
    EXPECT_EQ(ChooseCjkForm("zh-Hant", U"設定", "ja"), CjkForm::TraditionalChinese);
    EXPECT_EQ(ChooseCjkForm("zh-HK", U"設定", "ja"), CjkForm::TraditionalChinese);
    EXPECT_EQ(ChooseCjkForm("zh", U"設定", "ja"), CjkForm::SimplifiedChinese);
    EXPECT_EQ(ChooseCjkForm("", U"他のゲーム", "zh-Hans"), CjkForm::Japanese);
    EXPECT_EQ(ChooseCjkForm("", U"게임 나가기", "en"), CjkForm::Korean);
    EXPECT_EQ(ChooseCjkForm("", U"設定", "zh-Hant"), CjkForm::TraditionalChinese);
    EXPECT_EQ(ChooseCjkForm("en", U"設定", "fr"), CjkForm::SimplifiedChinese);
}

TEST_F(TextRasterizerTest, BundledFontsHaveEveryGlyphOfEveryLanguage) {
    std::string error;
    auto chain = FontChain::Load(*files_, &error);
    ASSERT_TRUE(chain) << error;
    for (const LanguageLabels& language : kSideMenuLabels) {
        for (const char* label : language.labels) {
            const std::u32string text = DecodeUtf8(label);
            const CjkForm form = ChooseCjkForm(language.tag, text, "");
            for (const char32_t c : text) {
                const FontSlot slot = chain->Choose(c, 0, form);
                EXPECT_TRUE(TTF_GlyphIsProvided32(chain->Get(slot, form, false), c))
                    << language.tag << " \"" << label << "\" U+" << std::hex << static_cast<int>(c);
            }
        }
    }
}

// A box too narrow for a word at the asked size: the text shrinks until the word fits on a line of
// its own, rather than breaking it ("Mirrore/d").
TEST_F(TextRasterizerTest, ShrinksBeforeBreakingAWord) {
    TextRequest bubble = Request("Mirrored hello!", 40, 150, 140);
    bubble.bestFit = true;
    const TextImage image = Render(bubble);
    EXPECT_LT(image.usedSize, 40);
    EXPECT_LE(Render(Request("Mirrored", image.usedSize, 0, 0)).image.width, 151);
    EXPECT_FALSE(image.overflows);
}

// What a player may type into a bubble, and the cross of the hair colours' "original" swatch, have
// glyphs in the bundled fonts; Arabic and Hebrew are drawn.
TEST_F(TextRasterizerTest, TypedArabicHebrewAndSymbolsHaveGlyphs) {
    std::string error;
    auto chain = FontChain::Load(*files_, &error);
    ASSERT_TRUE(chain) << error;
    for (const char* typed : {"مرحبا بالعالم", "שלום עולם", "✕", "Hi שלום"}) {
        for (const char32_t c : DecodeUtf8(typed)) {
            if (c == U' ') continue;
            const FontSlot slot = chain->Choose(c, 0, CjkForm::Japanese);
            EXPECT_TRUE(TTF_GlyphIsProvided32(chain->Get(slot, CjkForm::Japanese, false), c))
                << typed << " U+" << std::hex << static_cast<int>(c);
        }
        EXPECT_GT(InkOf(Render(Request(typed, 40)).image).Width(), 10) << typed;
    }
    // A right-to-left line starts at the right: in "שלום abc" the Latin word is drawn on the left.
    const ImageRgba mixed = Render(Request("שלום abc", 40)).image;
    const int latin = Render(Request("abc", 40)).image.width;
    const ImageRgba left = Render(Request("abc", 40)).image;
    int same = 0, inked = 0;
    for (int y = 0; y < std::min(left.height, mixed.height); ++y)
        for (int x = 0; x < latin; ++x) {
            const bool a = Alpha(left, x, y) > 64, b = Alpha(mixed, x, y) > 64;
            inked += a;
            same += a && b;
        }
    EXPECT_GT(same, inked * 0.8);
}

// A left-to-right line with a Hebrew word and a number: the number belongs to the Hebrew and is drawn
// left of it, so "Hello שלום 123" starts with the picture of "Hello 123".
TEST_F(TextRasterizerTest, MixedLinesAreDrawnInVisualOrder) {
    const ImageRgba mixed = Render(Request("Hello שלום 123", 40)).image;
    const ImageRgba start = Render(Request("Hello 123", 40)).image;
    int same = 0, inked = 0;
    for (int y = 0; y < std::min(start.height, mixed.height); ++y)
        for (int x = 0; x < start.width; ++x) {
            const bool a = Alpha(start, x, y) > 64, b = Alpha(mixed, x, y) > 64;
            inked += a;
            same += a && b;
        }
    EXPECT_GT(same, inked * 0.9);
}

// Letters come in the text's colour and emoji keep theirs: a brown line with a smiley has brown letters
// and a yellow face, not a brown one.
TEST_F(TextRasterizerTest, ColouredTextKeepsTheEmojiColours) {
    TextRequest request = Request("AA😀", 40);
    request.color = {0.5f, 0.3f, 0.1f, 1};
    const TextImage image = Render(request);
    EXPECT_TRUE(image.coloured);
    int brown = 0, yellow = 0;
    for (std::size_t i = 0; i < image.image.pixels.size(); i += 4) {
        const std::uint8_t* p = &image.image.pixels[i];
        if (p[3] < 200) continue;
        brown += p[0] == 128 && p[1] == 77 && p[2] == 26;
        yellow += p[0] > 200 && p[1] > 150 && p[2] < 120;
    }
    EXPECT_GT(brown, 50);
    EXPECT_GT(yellow, 50);
}

}  // namespace
}  // namespace velnora::sdl
