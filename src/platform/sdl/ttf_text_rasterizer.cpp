/*
 * Renders a text request into an RGBA image: it decodes the text, picks a CJK form, shapes,
 * optionally searches for a size, wraps and paints. Request sizes are multiplied by the density to
 * get pixels, and usedSize is divided back. The pixel size is state of the ShapedText, and
 * BestFitPixels leaves it at the last size tried, so Render lays the text out again at the chosen
 * size before Paint.
 */
#include "platform/sdl/ttf_text_rasterizer.h"

#include <algorithm>
#include <cmath>

#include "platform/common/line_breaking.h"
#include "platform/sdl/shaped_text.h"
#include "base/utf8.h"

namespace velnora::sdl {
namespace {

struct Layout {
    // lines and widths run in parallel: widths[i] is the measured width of lines[i], which Paint
    // needs for alignment.
    std::vector<LineSpan> lines;
    std::vector<float> widths;
    float width = 0;
    int height = 0;
};

Layout LayOut(ShapedText& text, int pixels, float maxWidth) {
    // The size is set first, since both the wrapping and the widths below depend on it.
    text.SetPixelSize(pixels);
    Layout layout;
    layout.lines = WrapLines(text.Text(), maxWidth, [&text](std::size_t begin, std::size_t end) {
        return text.Measure(begin, end);
    });
    for (const LineSpan& line : layout.lines) {
        layout.widths.push_back(text.Measure(line.begin, line.end));
        layout.width = std::max(layout.width, layout.widths.back());
    }
    layout.height = static_cast<int>(layout.lines.size()) * text.LineHeight();
    return layout;
}

bool FitsBox(const Layout& layout, float boxWidth, float boxHeight) {
    // A side of zero or less is unlimited, which is how a request without a box always fits.
    return (boxWidth <= 0 || layout.width <= boxWidth) && (boxHeight <= 0 || layout.height <= boxHeight);
}

// True when a line of the layout ends inside a word: it was too long for a line of its own.
bool BreaksAWord(std::u32string_view text, const Layout& layout) {
    const std::vector<std::size_t> breaks = PreferredBreaks(text);
    for (std::size_t i = 1; i < layout.lines.size(); ++i) {
        const std::size_t at = layout.lines[i].begin;
        // A line that starts after a newline or a space was broken normally. Other starts must be
        // among the preferred breaks, or the line above ended inside a word.
        if (at == 0 || text[at - 1] == U'\n' || IsBreakingSpace(text[at - 1])) continue;
        if (!std::binary_search(breaks.begin(), breaks.end(), at)) return true;
    }
    return false;
}

// The largest pixel size in [low, high] whose layout fits without breaking a word; failing that, the
// largest that fits at all; low when none does. A text shrinks before it breaks a word.
int BestFitPixels(ShapedText& text, int low, int high, float wrapWidth, float boxWidth, float boxHeight) {
    const auto fitsWhole = [&](int pixels) {
        const Layout layout = LayOut(text, pixels, wrapWidth);
        return FitsBox(layout, boxWidth, boxHeight) && !BreaksAWord(text.Text(), layout);
    };
    int whole = low, top = high;
    while (whole < top) {
        // Rounding up is what ends the loop: with whole 10 and top 11, rounding down would try 10
        // for ever. From 10 to 20 with 14 the largest fit, it tries 15, 12, 13, 14.
        const int middle = (whole + top + 1) / 2;
        if (fitsWhole(middle)) whole = middle;
        else top = middle - 1;
    }
    // The search never tries its lower end, so reaching it proves nothing until it is tested here.
    if (fitsWhole(whole)) return whole;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (FitsBox(LayOut(text, middle, wrapWidth), boxWidth, boxHeight)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

int Column(TextAlign align) {
    // The alignment counts along rows of three: value 5 is column 2, row 1, so right-aligned and
    // vertically centred.
    return static_cast<int>(align) % 3;
}
int Row(TextAlign align) {
    return static_cast<int>(align) / 3;
}

ImageRgba Paint(ShapedText& text, const Layout& layout, int width, int height, TextAlign align) {
    // The pixels start as zeros, so whatever the text does not cover stays transparent.
    ImageRgba image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    const int top = (height - layout.height) * Row(align) / 2;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        // Slack is negative for a line wider than the image: width 100 and a line of 120, centred,
        // start at -10, so both sides overrun equally.
        const float slack = static_cast<float>(width) - layout.widths[i];
        const int x = static_cast<int>(std::lround(slack * Column(align) / 2));
        const int baseline = top + static_cast<int>(i) * text.LineHeight() + text.Ascent();
        text.DrawLine(layout.lines[i].begin, layout.lines[i].end, image, x, baseline);
    }
    return image;
}

}  // namespace

std::unique_ptr<TtfTextRasterizer> TtfTextRasterizer::Create(const IFileSystem& files, std::string* error) {
    auto chain = FontChain::Load(files, error);
    if (!chain) return nullptr;
    return std::unique_ptr<TtfTextRasterizer>(new TtfTextRasterizer(std::move(chain)));
}

TextImage TtfTextRasterizer::Render(const TextRequest& request, float density) {
    std::u32string codepoints = DecodeUtf8(request.utf8);
    // The form is chosen before the next line moves the codepoints away.
    const CjkForm form = ChooseCjkForm(request.language, codepoints, fallbackLanguage_);
    ShapedText text(*chain_, std::move(codepoints), form, request.bold);
    // Clamping comes before the conversion, as 1.2 would give 306 and wrap to 50 in a byte.
    const auto channel = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    text.SetColour(channel(request.color.r), channel(request.color.g), channel(request.color.b));
    const float boxWidth = request.boxWidth * density, boxHeight = request.boxHeight * density;
    const float wrapWidth = request.wrap ? boxWidth : 0;
    int pixels = std::max(1, static_cast<int>(std::lround(request.fontSize * density)));
    if (request.bestFit) {
        // Best fit only shrinks: a minimum above the font size is cut to it, leaving one size to
        // try.
        const int low = std::clamp(static_cast<int>(std::lround(request.minSize * density)), 1, pixels);
        pixels = BestFitPixels(text, low, pixels, wrapWidth, boxWidth, boxHeight);
    }
    const Layout layout = LayOut(text, pixels, wrapWidth);
    const int width =
        boxWidth > 0 ? static_cast<int>(std::ceil(boxWidth)) : static_cast<int>(std::ceil(layout.width));
    const int height = boxHeight > 0 ? static_cast<int>(std::ceil(boxHeight)) : layout.height;
    TextImage result;
    // At least one pixel each way, so an empty text without a box still gives an image.
    result.image = Paint(text, layout, std::max(width, 1), std::max(height, 1), request.align);
    result.usedSize = static_cast<float>(pixels) / density;
    // Half a pixel of slack: rounding of the box to whole pixels is not an overflow.
    result.overflows = !FitsBox(layout, boxWidth > 0 ? boxWidth + 0.5f : 0, boxHeight > 0 ? boxHeight + 0.5f : 0);
    result.density = density;
    result.coloured = true;
    return result;
}

}  // namespace velnora::sdl
