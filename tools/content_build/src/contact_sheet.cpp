/*
 * Draws PNG overview sheets of the built assets, with labelled cells that show items worn on the
 * doll, placed around it or alone. DrawSheets asks SheetPlan which sheets are due, lets SheetMaker
 * paint their cells and hands these to WriteSheet, which lays them out in a grid through DrawCell.
 * A View chosen per category sets the part of each picture that is shown and its scale. Both
 * public functions share this path and differ only in whether existing, newer sheets are kept.
 * Failed writes are collected as messages and do not stop the remaining sheets.
 */
#include "contact_sheet.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>

#include "area_plan.h"
#include "catalogue/categories.h"
#include "doll_painter.h"

namespace velnora::content {

namespace {

namespace fs = std::filesystem;

// The strip below each picture that holds its label; DrawCell's text baseline has to fall within
// it.
constexpr int kLabelHeight = 22;
constexpr int kGap = 8;
constexpr int kCanvasWidth = 720;  // backgrounds fill the whole screen canvas, not the doll's board
constexpr int kCanvasHeight = 1280;
// Sheets outside the categories: each picture shrunk into a cell this big, wide enough for its label.
constexpr int kFitWidth = 210;
constexpr int kFitHeight = 160;

// The cell's size on the sheet is the region's size times the scale, so both together decide how
// wide the sheet gets. `columns` is an upper limit: a sheet with fewer cells is narrower.
struct View {
    Box region;  // part of the board shown in a cell
    double scale = 1;
    int columns = 6;
};

// The picture is owned by the cell and must stay in place while DrawCell has it wrapped in a
// surface.
struct Cell {
    Image picture;
    std::string label;
    std::optional<Box> frame = std::nullopt;  // a speech bubble's text box, in the picture's pixels
};

// The layer switch's views: the part of the board where the garments meet.
constexpr View kTopLayerView{{150, 250, 340, 460}, 0.5, 8};
constexpr View kShoeLayerView{{220, 660, 200, 290}, 0.7, 8};
constexpr int kFeetY = 850;  // bottoms whose box reaches below this line cover the shoes' tops

// The first matching test wins, so the letters named here get their own view even if they are
// stickers. A cell for 'A' is 240 by 250 pixels; an unnamed sticker's is 640 * 0.375 = 240 by 960
// * 0.375 = 360, and the last line gives 200 by 300.
View ViewFor(char letter) {
    if (std::string_view("ABCD").find(letter) != std::string_view::npos) return {{200, 40, 240, 250}, 1, 8};
    if (letter == 'E') return {{140, 20, 360, 340}, 0.75, 8};
    if (letter == 'Y') return {{120, 40, 400, 560}, 0.55, 6};
    if (std::string_view("FGZ").find(letter) != std::string_view::npos) return {{60, 0, 520, 880}, 0.42, 8};
    if (letter == 'N') return {{200, 220, 240, 200}, 1, 8};
    if (letter == 'O' || letter == 'R') return {{180, 110, 280, 170}, 1, 8};
    if (letter == 'P') return {{160, 250, 360, 470}, 0.6, 8};
    if (letter == 'Q') return {{140, 0, 360, 300}, 0.75, 8};
    if (letter == 'X') return {{0, 0, kCanvasWidth, kCanvasHeight}, 0.25, 8};
    if (IsSticker(CategoryOfLetter(letter))) return {{0, 0, 640, 960}, 0.375, 8};
    return {{0, 0, 640, 960}, 0.3125, 8};
}

// Cairo objects are reference counted: destroying drops this holder's reference, and the surface
// itself lives on while a context still uses it.
struct SurfaceDestroy {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDestroy {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDestroy>;
using Context = std::unique_ptr<cairo_t, ContextDestroy>;

// The surface borrows the image's pixels and copies nothing. The image must outlive it and its
// pixel vector must not be resized meanwhile; drawing on the surface writes straight into the
// image. The row length of width * 4 holds as the pixels are packed 32-bit values without padding.
Surface WrapImage(Image& image) {
    return Surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                                       CAIRO_FORMAT_ARGB32, image.width, image.height,
                                                       image.width * 4));
}

// Paints the cells of each sheet but writes no files. Item codes come from the catalogues, so
// cells follow catalogue order, and an absent catalogue simply yields no cells.
class SheetMaker {
  public:
    // The skin and hair colours are read once here, since BaseOutfit needs the first skin for
    // nearly every doll it dresses.
    explicit SheetMaker(const fs::path& assets) : assets_(assets), painter_(assets_) {
        for (const CatalogueEntry& entry : assets_.Catalogue("Data/DataY")) skins_.push_back(entry.code);
        for (const CatalogueEntry& entry : assets_.Catalogue("Data/DataZ"))
            hairColours_.push_back(entry.code);
    }

    const std::vector<std::string>& Conflicts() const { return assets_.Conflicts(); }
    std::vector<char> Letters() const { return assets_.CatalogueLetters(); }

    // Each top over and tucked under a bottom, the bottoms (both lists) taken in turn.
    std::vector<Cell> TopLayerCells() {
        // Both lists are joined into one, and LayerCells tells them apart again by the first
        // letter of each code.
        std::vector<std::string> bottoms = Codes('I');
        for (const std::string& code : Codes('J')) bottoms.push_back(code);
        return LayerCells('H', bottoms, &Outfit::shirtLayer);
    }

    // Each pair of shoes over and under trousers (bottoms of the second list that reach the feet), in turn.
    std::vector<Cell> ShoeLayerCells() {
        std::vector<std::string> trousers;
        for (const CatalogueEntry& entry : assets_.Catalogue("Data/DataJ")) {
            // Converts the entry back to board pixels: 480 - y is the centre and half the height
            // leads to the bottom edge. With y = -200 and height 400 the edge is at 480 + 200 +
            // 200 = 880, which passes the limit of 850.
            if (480 - entry.y + entry.height / 2 >= kFeetY) trousers.push_back(entry.code);
        }
        return LayerCells('M', trousers, &Outfit::shoesLayer);
    }

    // Y, Z and X are tested first because they have their own painters, whatever the category
    // tests would say of them. What is neither worn singly nor a sticker is shown by itself.
    std::vector<Cell> Cells(char letter) {
        if (letter == 'Y') return SkinCells();
        if (letter == 'Z') return HairColourCells();
        if (letter == 'X') return BackgroundCells();
        if (IsSingle(CategoryOfLetter(letter))) return WornCells(letter);
        if (IsSticker(CategoryOfLetter(letter))) return StickerCells(letter);
        return AloneCells(letter);
    }

    // Each necklace over the first coat and under it: the two orders of the necklace's layer switch.
    std::vector<Cell> NecklaceCoatCells() {
        const std::vector<std::string> coats = Codes('K');
        std::vector<Cell> cells;
        // Without a coat there is nothing to compare, so the list stays empty and no sheet is
        // written.
        if (coats.empty()) return cells;
        std::string under(DollDrawingOrder());
        // Moves 'N' to the place right before 'K'. It is erased first so that the position of 'K'
        // is looked up in the shortened string. Both letters have to occur in the order, as erase
        // and insert throw when given npos.
        under.erase(under.find('N'), 1);
        under.insert(under.find('K'), 1, 'N');
        for (const std::string& code : Codes('N')) {
            Outfit outfit = BaseOutfit();
            outfit.codes['K'] = coats.front();
            outfit.codes['N'] = code;
            cells.push_back({painter_.Paint(outfit), code + " over"});
            // The first picture was painted with the outfit's default order; only the second one
            // uses the changed order.
            outfit.order = under;
            cells.push_back({painter_.Paint(outfit), code + " under"});
        }
        return cells;
    }

    // Sheets and pictures outside the categories (the UI sheet, the screens), labelled with their index.
    std::vector<std::pair<std::string, std::vector<Cell>>> NamedSheets() {
        std::vector<std::pair<std::string, std::vector<Cell>>> sheets;
        for (const std::string& path : assets_.PathsOfType("sheet")) {
            // Sheets under "Images/" belong to item categories, whose cells come from Cells.
            if (path.starts_with("Images/")) continue;
            std::vector<Cell> cells;
            const std::vector<std::string> names = assets_.SheetSpriteNames(path);
            for (std::size_t i = 0; i < names.size(); ++i) {
                cells.push_back({Centred(assets_.SheetSprite(path, names[i]), kFitWidth, kFitHeight),
                                 std::to_string(i) + " " + names[i], std::nullopt});
            }
            sheets.emplace_back(FileName(path), std::move(cells));
        }
        std::map<std::string, std::vector<Cell>> groups;
        for (const char* type : {"sprite", "anim"}) {
            for (const std::string& path : assets_.PathsOfType(type)) {
                // The first path segment names the sheet and the rest becomes the label:
                // "Menu/Logo/Big" goes to the sheet "Menu" as "Logo/Big". A path without a slash
                // equals its own group and is skipped below, so the substr for the label stays in
                // range.
                const std::string group = path.substr(0, path.find('/'));
                if (group == "Images" || group == "ImagesAni" || group == "Icons" || group == path) continue;
                groups[group].push_back({Centred(assets_.Sprite(path), kFitWidth, kFitHeight),
                                         path.substr(group.size() + 1), std::nullopt});
            }
        }
        // The groups are gathered in a map first because sprites and animations of one group
        // arrive in separate passes yet share a sheet.
        for (auto& [group, cells] : groups) sheets.emplace_back(group, std::move(cells));
        return sheets;
    }

  private:
    // The starting point for every doll on the sheets: callers replace or add the codes they want
    // to show. Without any skin in the catalogue the outfit keeps its default skin.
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
            // Replaces the default code if the letter has one, so a face part is shown in place of
            // the default part and not on top of it.
            outfit.codes[letter] = code;
            cells.push_back({painter_.Paint(outfit), code});
        }
        return cells;
    }

    // `layer` is a pointer to the Outfit member to switch, which lets tops and shoes share this
    // code. Each garment gives two neighbouring cells, value 1 labelled "over" and then 0 labelled
    // "under".
    std::vector<Cell> LayerCells(char garment, const std::vector<std::string>& partners, int Outfit::*layer) {
        std::vector<Cell> cells;
        if (partners.empty()) return cells;
        const std::vector<std::string> codes = Codes(garment);
        for (std::size_t i = 0; i < codes.size(); ++i) {
            // Partners are reused in turn: with three of them, the garment at index 4 gets the
            // partner at index 1. The caller's list may not be empty here, or the remainder would
            // divide by zero; the check above sees to that.
            const std::string& partner = partners[i % partners.size()];
            for (const int value : {1, 0}) {
                Outfit outfit = BaseOutfit();
                outfit.codes[garment] = codes[i];
                // The first character of a code is its category letter, so partners from different
                // categories land in their own slot.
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
        // The colour list is read as consecutive pairs, and the two entries of a pair make one
        // tint. The condition k + 1 < size leaves out an unpaired last entry and also copes with
        // an empty list.
        for (std::size_t k = 0; k + 1 < hairColours_.size(); k += 2) {
            const HairTint tint{ParseColour(hairColours_[k]), ParseColour(hairColours_[k + 1])};
            Outfit outfit = BaseOutfit();
            const std::size_t pair = k / 2;
            if (!front.empty()) outfit.codes['E'] = front[pair % front.size()];
            if (!back.empty()) outfit.codes['F'] = back[pair % back.size()];
            // Only every second pair wears an extension. For k = 6 the pair index is 3, so one is
            // worn, and the label starts with 4.
            if (!extension.empty() && pair % 2 == 1) outfit.codes['G'] = extension[pair % extension.size()];
            // The same tint is set for all three hair letters, including a part this outfit does
            // not wear.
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
            // A picture may be stored in three ways, tried in turn: a sprite of its own, an
            // animation's still, and a sprite in the area's sheet. If none is there, Centred still
            // returns an empty board, so the item keeps its labelled cell.
            std::optional<Image> picture = assets_.Sprite("Images/" + area + "/" + code);
            if (!picture) picture = assets_.Sprite("ImagesAni/" + area + "/" + code);
            if (!picture) picture = assets_.SheetSprite("Images/" + area + "/" + area, code);
            cells.push_back({Centred(picture), code});
        }
        return cells;
    }

    // Slashes would make the name a path into folders that may not exist, so they become
    // underscores.
    static std::string FileName(const std::string& path) {
        std::string name = path;
        std::replace(name.begin(), name.end(), '/', '_');
        return name;
    }

    // Stickers at their catalogue spot around the doll; wings behind her. A bubble shows its text box.
    std::vector<Cell> StickerCells(char letter) {
        const std::string area(1, letter);
        const std::vector<CatalogueEntry> entries = assets_.Catalogue("Data/Data" + area);
        std::vector<Cell> cells;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const CatalogueEntry& entry = entries[i];
            if (IsColourString(entry.code)) continue;  // a bubble's text box, drawn with its bubble
            std::optional<Image> picture = assets_.SheetSprite("Images/" + area + "/" + area, entry.code);
            if (!picture) picture = assets_.Sprite("Images/" + area + "/" + entry.code);
            Image sticker(640, 960);
            // Undoes the catalogue's centre-based, y-up position. An entry at (0, 350) sized 40 by
            // 60 is drawn at 320 + 0 - 20 = 300 and 480 - 350 - 30 = 100. A missing picture leaves
            // the sticker layer empty, and the doll is still shown.
            if (picture)
                DrawTinted(*picture, sticker, 320 + entry.x - entry.width / 2,
                           480 - entry.y - entry.height / 2, 0xFFFFFF);
            const Image doll = painter_.Paint(BaseOutfit());
            Image board(640, 960);
            for (const Image* layer : letter == 'T' ? std::array<const Image*, 2>{&sticker, &doll}
                                                    : std::array<const Image*, 2>{&doll, &sticker}) {
                DrawTinted(*layer, board, 0, 0, 0xFFFFFF);
            }
            std::optional<Box> frame;
            // The catalogue puts a bubble's text box right after the bubble, so the next entry is
            // its frame. The bound protects a bubble that is last in the list.
            if (letter == 'V' && i + 1 < entries.size()) {
                const CatalogueEntry& box = entries[i + 1];
                // The text box position is relative to the bubble's centre, so the two are added.
                // With the bubble at y = 100 and a 60 high box at y = 20, the frame's top is 480 -
                // 100 - 20 - 30 = 330.
                frame = Box{320 + entry.x + box.x - box.width / 2, 480 - entry.y - box.y - box.height / 2,
                            box.width, box.height};
            }
            cells.push_back({std::move(board), entry.code, frame});
        }
        return cells;
    }

    // As the game shows them: a colour fills the canvas, a picture repeats at its natural size from the
    // bottom-left corner (an animated one shows its still).
    std::vector<Cell> BackgroundCells() {
        std::vector<Cell> cells;
        for (const std::string& code : Codes('X')) {
            Image canvas(kCanvasWidth, kCanvasHeight);
            if (IsColourString(code)) {
                std::fill(canvas.pixels.begin(), canvas.pixels.end(), 0xFF000000u | ParseColour(code));
            } else {
                std::optional<Image> tile = assets_.Sprite("Images/X/" + code);
                if (!tile) tile = assets_.Sprite("ImagesAni/X/" + code);
                if (tile) Tile(*tile, canvas);
            }
            cells.push_back({std::move(canvas), code});
        }
        return cells;
    }

    static void Tile(const Image& tile, Image& canvas) {
        // A tile without width or height would never advance the loops below.
        if (tile.width <= 0 || tile.height <= 0) return;
        // Rows go upward from the bottom edge. On the 1280 high canvas a tile 300 high starts at
        // 980, 680, 380, 80 and finally -220, where its upper part lies outside the canvas.
        for (int bottom = canvas.height; bottom > 0; bottom -= tile.height) {
            for (int left = 0; left < canvas.width; left += tile.width) {
                DrawTinted(tile, canvas, left, bottom - tile.height, 0xFFFFFF);
            }
        }
    }

    // Pictures larger than their cell are shrunk to fit it.
    static Image Centred(std::optional<Image> picture, int width = 640, int height = 960) {
        Image board(width, height);
        if (!picture) return board;
        // The 1.0 in the list prevents enlarging. A 420 by 160 picture in a 210 by 160 cell gets
        // scale 0.5, becomes 210 by 80 and is placed 40 pixels down.
        const double scale =
            std::min({1.0, double(board.width) / picture->width, double(board.height) / picture->height});
        {
            // The inner block ends the context and both surfaces before `board` is returned, as
            // they point into its pixels and those of `picture`.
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

    // Members are initialised in the order they are declared, and painter_ is built from assets_,
    // so assets_ has to stay in front of it.
    AssetReader assets_;
    DollPainter painter_;
    std::vector<std::string> skins_;
    std::vector<std::string> hairColours_;
};

// `left` and `top` are the cell's corner in sheet pixels. The cell is taken by non-const reference
// because WrapImage needs writable pixels.
void DrawCell(cairo_t* cr, Cell& cell, const View& view, int left, int top) {
    const int width = static_cast<int>(std::lround(view.region.width * view.scale));
    const int height = static_cast<int>(std::lround(view.region.height * view.scale));
    cairo_set_source_rgb(cr, 0.97, 0.94, 0.95);
    cairo_rectangle(cr, left, top, width, height);
    cairo_fill(cr);
    Surface picture = WrapImage(cell.picture);
    // The clip, offset and scale apply to the picture and frame only. Without the clip, parts of
    // the board outside the region would run into the neighbouring cells; without the restore, the
    // label would be clipped away and scaled.
    cairo_save(cr);
    cairo_rectangle(cr, left, top, width, height);
    cairo_clip(cr);
    cairo_translate(cr, left, top);
    cairo_scale(cr, view.scale, view.scale);
    // The negative offset puts the region's corner at the cell's corner. It is given in unscaled
    // picture pixels, as the scale is already set.
    cairo_set_source_surface(cr, picture.get(), -view.region.x, -view.region.y);
    // The filter belongs to the pattern that setting the source has just created, so it has to be
    // set after that call.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    if (cell.frame) {
        // Shifts the origin to the picture's corner so that the frame can be given in picture
        // pixels. The line width and dashes shrink with the view's scale as well.
        cairo_translate(cr, -view.region.x, -view.region.y);
        cairo_rectangle(cr, cell.frame->x, cell.frame->y, cell.frame->width, cell.frame->height);
        cairo_set_source_rgb(cr, 0.2, 0.55, 0.9);
        const double dash[] = {8, 6};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 0.25, 0.2, 0.3);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 13);
    cairo_move_to(cr, left + 4, top + height + 16);
    cairo_show_text(cr, cell.label.c_str());
}

// Lays the cells out row by row with a gap around each one. Here the cell height includes the
// label strip, whereas DrawCell computes the picture's height alone from the same view.
bool WriteSheet(std::vector<Cell>& cells, const View& view, const fs::path& path) {
    const int cellWidth = static_cast<int>(std::lround(view.region.width * view.scale));
    const int cellHeight = static_cast<int>(std::lround(view.region.height * view.scale)) + kLabelHeight;
    // At least one column and one row are kept, so an empty list makes a blank sheet of one cell
    // and the division below is valid.
    const int columns = std::max(1, std::min<int>(view.columns, static_cast<int>(cells.size())));
    // Rounds up: 17 cells in 8 columns need (17 + 7) / 8 = 3 rows.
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
    // Cairo keeps an earlier error in the surface, so a sheet that could not be created is
    // reported here as a failed write too.
    return cairo_surface_write_to_png(sheet.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

// The doll every worn cell is drawn on: body, default face and front hair, skin colours.
const std::vector<std::string> kDollAreas{"Body", "A", "B", "C", "E", "Y"};

// Which sheets need drawing: all of them, or those older than an index or catalogue they are drawn from.
class SheetPlan {
  public:
    SheetPlan(const fs::path& assets, const fs::path& out, bool all) : assets_(assets), out_(out), all_(all) {}

    // `areas` is a copy because the doll's own areas are added to it. The sheet's modification
    // time is compared with the index and catalogue files of each area, and the first one that is
    // not older settles the answer.
    bool Wanted(const std::string& sheet, std::vector<std::string> areas) const {
        const fs::path path = out_ / sheet;
        if (all_ || !fs::exists(path)) return true;
        const fs::file_time_type drawn = fs::last_write_time(path);
        // Each sheet is made to depend on the doll, so a change to the body or a default part
        // redraws them all.
        areas.insert(areas.end(), kDollAreas.begin(), kDollAreas.end());
        for (const std::string& area : areas) {
            for (const fs::path& source : {assets_ / "index" / (area + ".json"), assets_ / "data" / ("Data" + area + ".json"),
                                           assets_ / "data" / (area + ".json")}) {
                // Equal times count as changed: a source written within the same clock step as the
                // sheet leads to a needless redraw and not to an outdated picture. A file that
                // does not exist is passed over.
                if (fs::exists(source) && fs::last_write_time(source) >= drawn) return true;
            }
        }
        return false;
    }

    // The areas that are not item categories: the UI, screens, games and the like.
    std::vector<std::string> NamedAreas() const {
        std::vector<std::string> names;
        for (const auto& file : fs::directory_iterator(assets_ / "index")) {
            const std::string stem = file.path().stem().string();
            // Category indexes are named by a single letter, so a longer stem marks another area.
            if (stem.size() > 1) names.push_back(stem);
        }
        return names;
    }

  private:
    fs::path assets_, out_;
    bool all_;
};

std::vector<std::string> DrawSheets(const fs::path& assets, const fs::path& out, bool all) {
    const SheetPlan plan(assets, out, all);
    SheetMaker maker(assets);
    std::vector<std::string> problems;
    fs::create_directories(out);
    // Takes the cells by value so that temporary lists and moved ones can both be passed, and
    // WriteSheet gets a list it may write to. With evenEmpty a blank sheet is written, which gives
    // Wanted a file to date; otherwise an empty list leaves no file and the sheet is considered
    // again next time.
    const auto write = [&](std::vector<Cell> cells, const View& view, const std::string& name, bool evenEmpty = false) {
        const fs::path path = out / name;
        if ((evenEmpty || !cells.empty()) && !WriteSheet(cells, view, path))
            problems.push_back("cannot write " + path.string());
    };
    for (char letter : maker.Letters()) {
        const std::string area(1, letter);
        std::vector<std::string> sources{area};
        // Hair colours are shown on the parts of three other categories, so changes to those have
        // to redraw this sheet as well.
        if (letter == 'Z') sources = {"E", "F", "G", "Z"};
        if (plan.Wanted(area + ".png", sources)) write(maker.Cells(letter), ViewFor(letter), area + ".png", true);
    }
    if (plan.Wanted("N_coat.png", {"N", "K"})) write(maker.NecklaceCoatCells(), ViewFor('N'), "N_coat.png");
    const std::vector<std::string> named = plan.NamedAreas();
    // The sheets of the other areas are drawn together; a stamp tells when.
    if (std::any_of(named.begin(), named.end(), [&](const std::string& name) { return plan.Wanted(".named", {name}); })) {
        for (auto& [name, cells] : maker.NamedSheets())
            write(std::move(cells), {{0, 0, kFitWidth, kFitHeight}, 1, 10}, name + ".png");
        // Written after the sheets, since its modification time is what Wanted compares with the
        // areas' files. Opening the stream truncates the file, so the time is renewed even though
        // the text stays the same.
        std::ofstream(out / ".named") << "sheets of the areas other than categories\n";
    }
    // Every area that supplies a garment to the comparison is listed, since a changed partner
    // alters the picture as much as a changed top does.
    if (plan.Wanted("H_layers.png", {"H", "I", "J"})) write(maker.TopLayerCells(), kTopLayerView, "H_layers.png");
    if (plan.Wanted("M_layers.png", {"M", "J"})) write(maker.ShoeLayerCells(), kShoeLayerView, "M_layers.png");
    // The labels' fonts stay cached for the process unless released; releasing them keeps leak checkers
    // quiet.
    cairo_debug_reset_static_data();
    // Comes after cairo's reset because cairo's font caches can hold fontconfig objects, which
    // must be released before the library is shut down. The surfaces and contexts made in
    // WriteSheet and Centred are gone by this point.
    FcFini();
    return problems;
}

}  // namespace

// Redraws the sheets regardless of their age; the result lists the files that could not be written
// and is empty on success.
std::vector<std::string> WriteContactSheets(const fs::path& assets, const fs::path& out) {
    return DrawSheets(assets, out, true);
}

// Compares file times and leaves a sheet alone when it is newer than its sources, so a repeated
// call without changes has little to draw.
std::vector<std::string> UpdateContactSheets(const fs::path& assets, const fs::path& out) {
    return DrawSheets(assets, out, false);
}

}  // namespace velnora::content
