#include "contact_sheet.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>

#include "area_plan.h"
#include "doll_painter.h"

namespace velnora::content {

namespace {

namespace fs = std::filesystem;

constexpr int kLabelHeight = 22;
constexpr int kGap = 8;
constexpr std::string_view kWornLetters = "ABCDEFGHIJKLMNOPQR";

struct View {
    Box region;  // part of the board shown in a cell
    double scale = 1;
    int columns = 6;
};

struct Cell {
    Image picture;
    std::string label;
};

// The layer switch's views: the part of the board where the garments meet.
constexpr View kTopLayerView{{150, 250, 340, 460}, 0.5, 8};
constexpr View kShoeLayerView{{220, 660, 200, 290}, 0.7, 8};
constexpr int kFeetY = 850;  // bottoms whose box reaches below this line cover the shoes' tops

View ViewFor(char letter) {
    if (std::string_view("ABCD").find(letter) != std::string_view::npos) return {{200, 40, 240, 250}, 1, 8};
    if (letter == 'E') return {{140, 20, 360, 340}, 0.75, 8};
    if (letter == 'Y') return {{120, 40, 400, 560}, 0.55, 6};
    if (std::string_view("FGZ").find(letter) != std::string_view::npos) return {{60, 0, 520, 880}, 0.42, 8};
    return {{0, 0, 640, 960}, 0.3125, 8};
}

struct SurfaceDestroy {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDestroy {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDestroy>;
using Context = std::unique_ptr<cairo_t, ContextDestroy>;

Surface WrapImage(Image& image) {
    return Surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                                       CAIRO_FORMAT_ARGB32, image.width, image.height,
                                                       image.width * 4));
}

class SheetMaker {
  public:
    explicit SheetMaker(const fs::path& assets) : assets_(assets), painter_(assets_) {
        for (const CatalogueEntry& entry : assets_.Catalogue("Data/DataY")) skins_.push_back(entry.code);
        for (const CatalogueEntry& entry : assets_.Catalogue("Data/DataZ"))
            hairColours_.push_back(entry.code);
    }

    const std::vector<std::string>& Conflicts() const { return assets_.Conflicts(); }
    std::vector<char> Letters() const { return assets_.CatalogueLetters(); }

    // Each top over and tucked under a bottom, the bottoms (both lists) taken in turn.
    std::vector<Cell> TopLayerCells() {
        std::vector<std::string> bottoms = Codes('I');
        for (const std::string& code : Codes('J')) bottoms.push_back(code);
        return LayerCells('H', bottoms, &Outfit::shirtLayer);
    }

    // Each pair of shoes over and under trousers (bottoms of the second list that reach the feet), in turn.
    std::vector<Cell> ShoeLayerCells() {
        std::vector<std::string> trousers;
        for (const CatalogueEntry& entry : assets_.Catalogue("Data/DataJ")) {
            if (480 - entry.y + entry.height / 2 >= kFeetY) trousers.push_back(entry.code);
        }
        return LayerCells('M', trousers, &Outfit::shoesLayer);
    }

    std::vector<Cell> Cells(char letter) {
        if (letter == 'Y') return SkinCells();
        if (letter == 'Z') return HairColourCells();
        if (kWornLetters.find(letter) != std::string_view::npos) return WornCells(letter);
        return AloneCells(letter);
    }

  private:
    Outfit BaseOutfit() const {
        Outfit outfit;
        outfit.codes = {{'A', "A0000"}, {'B', "B0000"}, {'C', "C0000"}, {'E', "E0000O"}};
        if (!skins_.empty()) outfit.skin = ParseColour(skins_.front());
        return outfit;
    }

    std::vector<std::string> Codes(char letter) {
        std::vector<std::string> codes;
        for (const CatalogueEntry& entry : assets_.Catalogue(std::string("Data/Data") + letter)) {
            codes.push_back(entry.code);
        }
        return codes;
    }

    std::vector<Cell> WornCells(char letter) {
        std::vector<Cell> cells;
        for (const std::string& code : Codes(letter)) {
            Outfit outfit = BaseOutfit();
            outfit.codes[letter] = code;
            cells.push_back({painter_.Paint(outfit), code});
        }
        return cells;
    }

    std::vector<Cell> LayerCells(char garment, const std::vector<std::string>& partners, int Outfit::*layer) {
        std::vector<Cell> cells;
        if (partners.empty()) return cells;
        const std::vector<std::string> codes = Codes(garment);
        for (std::size_t i = 0; i < codes.size(); ++i) {
            const std::string& partner = partners[i % partners.size()];
            for (const int value : {1, 0}) {
                Outfit outfit = BaseOutfit();
                outfit.codes[garment] = codes[i];
                outfit.codes[partner[0]] = partner;
                outfit.*layer = value;
                cells.push_back(
                    {painter_.Paint(outfit), codes[i] + (value == 1 ? " over " : " under ") + partner});
            }
        }
        return cells;
    }

    std::vector<Cell> SkinCells() {
        std::vector<Cell> cells;
        for (const std::string& skin : skins_) {
            Outfit outfit = BaseOutfit();
            outfit.skin = ParseColour(skin);
            cells.push_back({painter_.Paint(outfit), skin});
        }
        return cells;
    }

    // Each pair on a different combination of hair parts, so one sheet shows every colour on many shapes.
    std::vector<Cell> HairColourCells() {
        const std::vector<std::string> front = Codes('E'), back = Codes('F'), extension = Codes('G');
        std::vector<Cell> cells;
        for (std::size_t k = 0; k + 1 < hairColours_.size(); k += 2) {
            const HairTint tint{ParseColour(hairColours_[k]), ParseColour(hairColours_[k + 1])};
            Outfit outfit = BaseOutfit();
            const std::size_t pair = k / 2;
            if (!front.empty()) outfit.codes['E'] = front[pair % front.size()];
            if (!back.empty()) outfit.codes['F'] = back[pair % back.size()];
            if (!extension.empty() && pair % 2 == 1) outfit.codes['G'] = extension[pair % extension.size()];
            outfit.hair = {{'E', tint}, {'F', tint}, {'G', tint}};
            cells.push_back({painter_.Paint(outfit), std::to_string(pair + 1) + " " + hairColours_[k]});
        }
        return cells;
    }

    std::vector<Cell> AloneCells(char letter) {
        std::vector<Cell> cells;
        const std::string area(1, letter);
        for (const std::string& code : Codes(letter)) {
            if (IsColourString(code)) {  // a plain colour background
                Image board(640, 960);
                std::fill(board.pixels.begin(), board.pixels.end(), 0xFF000000u | ParseColour(code));
                cells.push_back({std::move(board), code});
                continue;
            }
            std::optional<Image> picture = assets_.Sprite("Images/" + area + "/" + code);
            if (!picture) picture = assets_.Sprite("ImagesAni/" + area + "/" + code);
            if (!picture) picture = assets_.SheetSprite("Images/" + area + "/" + area, code);
            cells.push_back({Centred(picture), code});
        }
        return cells;
    }

    // Pictures larger than the board (backgrounds) are shrunk to fit it.
    static Image Centred(std::optional<Image> picture) {
        Image board(640, 960);
        if (!picture) return board;
        const double scale =
            std::min({1.0, double(board.width) / picture->width, double(board.height) / picture->height});
        {
            Surface source = WrapImage(*picture);
            Surface target = WrapImage(board);
            Context cr(cairo_create(target.get()));
            cairo_translate(cr.get(), (board.width - picture->width * scale) / 2,
                            (board.height - picture->height * scale) / 2);
            cairo_scale(cr.get(), scale, scale);
            cairo_set_source_surface(cr.get(), source.get(), 0, 0);
            cairo_paint(cr.get());
        }
        return board;
    }

    AssetReader assets_;
    DollPainter painter_;
    std::vector<std::string> skins_;
    std::vector<std::string> hairColours_;
};

void DrawCell(cairo_t* cr, Cell& cell, const View& view, int left, int top) {
    const int width = static_cast<int>(std::lround(view.region.width * view.scale));
    const int height = static_cast<int>(std::lround(view.region.height * view.scale));
    cairo_set_source_rgb(cr, 0.97, 0.94, 0.95);
    cairo_rectangle(cr, left, top, width, height);
    cairo_fill(cr);
    Surface picture = WrapImage(cell.picture);
    cairo_save(cr);
    cairo_rectangle(cr, left, top, width, height);
    cairo_clip(cr);
    cairo_translate(cr, left, top);
    cairo_scale(cr, view.scale, view.scale);
    cairo_set_source_surface(cr, picture.get(), -view.region.x, -view.region.y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 0.25, 0.2, 0.3);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 13);
    cairo_move_to(cr, left + 4, top + height + 16);
    cairo_show_text(cr, cell.label.c_str());
}

bool WriteSheet(std::vector<Cell>& cells, const View& view, const fs::path& path) {
    const int cellWidth = static_cast<int>(std::lround(view.region.width * view.scale));
    const int cellHeight = static_cast<int>(std::lround(view.region.height * view.scale)) + kLabelHeight;
    const int columns = std::max(1, std::min<int>(view.columns, static_cast<int>(cells.size())));
    const int rows = std::max<int>(1, (static_cast<int>(cells.size()) + columns - 1) / columns);
    Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kGap + columns * (cellWidth + kGap),
                                             kGap + rows * (cellHeight + kGap)));
    Context cr(cairo_create(sheet.get()));
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        DrawCell(cr.get(), cells[i], view, kGap + column * (cellWidth + kGap),
                 kGap + row * (cellHeight + kGap));
    }
    return cairo_surface_write_to_png(sheet.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

fs::file_time_type Newest(const fs::path& folder) {
    fs::file_time_type newest = fs::file_time_type::min();
    if (!fs::is_directory(folder)) return newest;
    for (const auto& file : fs::directory_iterator(folder)) newest = std::max(newest, file.last_write_time());
    return newest;
}

}  // namespace

std::vector<std::string> WriteContactSheets(const fs::path& assets, const fs::path& out) {
    SheetMaker maker(assets);
    std::vector<std::string> problems;
    fs::create_directories(out);
    for (char letter : maker.Letters()) {
        std::vector<Cell> cells = maker.Cells(letter);
        const fs::path path = out / (std::string(1, letter) + ".png");
        if (!WriteSheet(cells, ViewFor(letter), path)) problems.push_back("cannot write " + path.string());
    }
    const auto layered = [&](std::vector<Cell> cells, const View& view, const char* name) {
        const fs::path path = out / name;
        if (!cells.empty() && !WriteSheet(cells, view, path))
            problems.push_back("cannot write " + path.string());
    };
    layered(maker.TopLayerCells(), kTopLayerView, "H_layers.png");
    layered(maker.ShoeLayerCells(), kShoeLayerView, "M_layers.png");
    // The labels' fonts stay cached for the process unless released; releasing them keeps leak checkers
    // quiet.
    cairo_debug_reset_static_data();
    FcFini();
    return problems;
}

std::vector<std::string> UpdateContactSheets(const fs::path& assets, const fs::path& out) {
    const fs::path stamp = out / ".built";
    if (fs::exists(stamp)) {
        const fs::file_time_type built = fs::last_write_time(stamp);
        if (Newest(assets / "index") < built && Newest(assets / "data") < built) return {};
    }
    std::vector<std::string> problems = WriteContactSheets(assets, out);
    if (problems.empty()) std::ofstream(stamp) << "contact sheets of " << assets.string() << '\n';
    return problems;
}

}  // namespace velnora::content
