/*
 * Builds one content area: plans its pictures, renders their SVGs, packs them into texture pages
 * at 1x and 2x, and writes the pages, button icons, index and catalogue. AreaBuilder::Run drives
 * the steps in a fixed order, because each fills what the next reads: rendered_ first gets the 1x
 * pictures, then the zone pictures, and the 2x images only once item boxes are measured and the
 * pages fit. Boxes are matched to plan_.items by position. Steps put problems into errors_, and
 * Run stops at its next check when there are some, so the index is written last.
 */
#include "area_build.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <fstream>
#include <sstream>
#include <map>
#include <mutex>
#include <thread>

#include "area_plan.h"
#include "catalogue.h"
#include "catalogue/colour_zones.h"
#include "colour_zones.h"
#include "icons.h"
#include "json_file.h"
#include "likeness.h"
#include "packer.h"
#include "palette_png.h"
#include "png_io.h"
#include "render_cache.h"
#include "svg_raster.h"

namespace velnora::content {

namespace {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

// In 1x pixels. The 2x pages double every position, so the gap doubles there too.
constexpr int kPadding = 2;
// An upper bound: InParallel starts fewer threads when there are fewer jobs.
constexpr unsigned kRenderThreads = 3;

// A picture at 1x, kept only within its visible box; the 2x picture is rendered once the item's box is known.
struct Rendered {
    // Its pixel (0, 0) is the board's pixel (box.x, box.y) at 1x.
    Image visible;
    Box box;
    Board board;
    // Covers the whole item's box at twice the size, not just this picture's own box. Empty until
    // RenderDoubles has run.
    Image x2;
};

// Where a picture lies on its page. The texture name has no density or extension, and the rect is
// in 1x pixels; the 2x page holds the same picture at twice these numbers.
struct SpriteRef {
    std::string texture;
    Box rect;
};

json SpriteJson(const std::string& name, const SpriteRef& sprite) {
    return {{"name", name},
            {"texture", sprite.texture},
            {"rect", {sprite.rect.x, sprite.rect.y, sprite.rect.width, sprite.rect.height}}};
}

class AreaBuilder {
  public:
    AreaBuilder(AreaManifest area, fs::path assets, int maxPageSide)
        : area_(std::move(area)),
          assets_(std::move(assets)),
          maxPageSide_(maxPageSide),
          cache_(assets_.parent_path() / "content_cache", area_.name) {}

    // Runs once per builder. Each step relies on the ones before it having finished without
    // errors, except where a check is put off on purpose to gather more messages.
    std::vector<std::string> Run() {
        plan_ = PlanArea(area_, [this](const std::string& name) { return fs::exists(Source(name)); });
        // With a faulty plan some sources may not exist, so nothing is rendered.
        if (!plan_.errors.empty()) return plan_.errors;
        RenderAll();
        AddZones();
        const std::vector<Box> boxes = MeasureItems();
        // Checked only after measuring, so that one run lists the render, zone and blank-picture
        // errors together. This works because a failed render still leaves an entry in rendered_
        // for the later lookups.
        if (!errors_.empty()) return errors_;
        CheckLikeness();
        if (!errors_.empty()) return errors_;
        const std::map<std::string, SpriteRef> sprites = PackAndWrite(boxes);
        if (!errors_.empty()) return errors_;
        const std::map<std::string, SpriteRef> icons = BuildIcons(boxes);
        if (!errors_.empty()) return errors_;
        WriteIndex(sprites, icons, boxes);
        return errors_;
    }

  private:
    fs::path Source(const std::string& name) const { return area_.folder / (name + ".svg"); }

    // Keeps first-seen order and drops repeats. One job a name means that no two threads of
    // RenderAll assign the same entry.
    std::vector<std::string> AllPictures() const {
        std::vector<std::string> names;
        for (const ItemPlan& item : plan_.items) {
            for (const std::string& name : item.Pictures()) {
                if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
            }
        }
        return names;
    }

    // Runs work(0) to work(count - 1), each index once, in no fixed order, and returns when all
    // are done. The work must therefore write only to its own entry or take a lock.
    template <typename Work>
    static void InParallel(std::size_t count, const Work& work) {
        std::atomic<std::size_t> next = 0;
        auto worker = [&] {
            for (std::size_t i = next++; i < count; i = next++) work(i);
        };
        // Declared after next and worker, so it is destroyed before them: the jthread destructors
        // join while the threads can still use both.
        std::vector<std::jthread> threads;
        for (unsigned t = 0; t < std::min<std::size_t>(kRenderThreads, count); ++t)
            threads.emplace_back(worker);
    }

    void RenderAll() {
        const std::vector<std::string> names = AllPictures();
        for (const std::string& name : names) rendered_[name];  // the map's shape is fixed before the threads
        InParallel(names.size(), [&](std::size_t i) { rendered_.at(names[i]) = Render(names[i]); });
    }

    // A zone picture is its cloth picture's zone, made from that picture's source.
    struct ZoneSource {
        std::string picture;
        ZoneFamily zone;
    };

    // Reads the bytes unchanged, so cache keys follow the exact file. A file that cannot be opened
    // gives an empty string.
    static std::string ReadText(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The picture that carries a garment's cloth: a coat with a skin-coloured part has it on its line layer.
    static std::string ClothPicture(char letter, const ItemPlan& item) {
        const std::string& code = item.source->code;
        // In a coat category J0010S gives J0010C, while J0010O and the five-character J0010 stay
        // as they are. Planner::AddRuleLayers requires the same C picture, so the two rules must
        // change together; otherwise the lookup in rendered_ throws.
        if (Category(CategoryOfLetter(letter)).followUp == WearFollowUp::CoatColour && code.size() > 5 &&
            code[5] != 'O')
            return code.substr(0, 5) + "C";
        return code;
    }

    // Numbers zones from 1: zone 0 of E0011O is E0011O_1, and the same zone of its frame E0012O is
    // E0012O_1.
    static std::string ZoneName(const std::string& picture, std::size_t zone) {
        return picture + "_" + std::to_string(zone + 1);
    }

    // Each garment's zones, found on its cloth picture's still, become pictures of the item: one a zone for
    // the still and for every frame of its animation, sharing the item's box.
    void AddZones() {
        const std::optional<char> letter = CategoryLetter(area_);
        // Areas outside the categories, and categories without colour zones, keep their plan
        // unchanged.
        if (!letter || !HasColourZones(CategoryOfLetter(*letter))) return;
        std::vector<std::string> added;
        for (ItemPlan& item : plan_.items) {
            // A colour entry has no picture to look for zones in.
            if (!item.source->colour.empty()) continue;
            const std::string cloth = ClothPicture(*letter, item);
            // Zones come from the still alone and are reused for all its frames, so a zone number
            // means the same colours throughout the animation.
            const std::vector<ZoneFamily> zones = ZonesOf(*letter, ReadText(Source(cloth)), rendered_.at(cloth).visible);
            item.zones.clear();
            for (const ZoneFamily& zone : zones) item.zones.push_back(zone.fill);
            // Collected apart and appended after the loops, because growing item.animations while
            // iterating over it would invalidate the iterators.
            std::vector<AnimPlan> animations;
            for (std::size_t zone = 0; zone < zones.size(); ++zone) {
                const std::string name = ZoneName(cloth, zone);
                item.stills.push_back(name);
                zoneSources_[name] = {cloth, zones[zone]};
                added.push_back(name);
                for (const AnimPlan& moving : item.animations) {
                    // Only the cloth picture's animation is split into zones; those of the other
                    // layers are passed over.
                    if (moving.name != cloth) continue;
                    AnimPlan animation{name, {}, moving.fps, moving.loop};
                    for (const std::string& frame : moving.frames) {
                        animation.frames.push_back(ZoneName(frame, zone));
                        zoneSources_[animation.frames.back()] = {frame, zones[zone]};
                        added.push_back(animation.frames.back());
                    }
                    animations.push_back(std::move(animation));
                }
            }
            item.animations.insert(item.animations.end(), animations.begin(), animations.end());
        }
        // Entries are added before the threads start, as in RenderAll. The threads then only look
        // up zoneSources_ and the pictures finished by RenderAll, and each assigns its own new
        // entry.
        for (const std::string& name : added) rendered_[name];
        InParallel(added.size(), [&](std::size_t i) {
            const ZoneSource& source = zoneSources_.at(added[i]);
            const Rendered& drawn = rendered_.at(source.picture);
            Raster layer = RenderZone(source, 1, drawn.box);
            // This box is relative to the region that was rendered, the source picture's box.
            // Adding that box's corner brings it back to the board: a source box at x 40 with the
            // zone starting 5 pixels in gives x 45. A zone box thus lies within its source's box
            // and cannot enlarge the item's.
            const Box box = VisibleBox(layer.image);
            rendered_.at(added[i]) = {Crop(layer.image, box), {drawn.box.x + box.x, drawn.box.y + box.y, box.width, box.height},
                                      drawn.board, {}};
        });
    }

    // Every colour a zone replaces, and how: the zone's part of a cached picture's key.
    static std::string ZoneText(const ZoneFamily& zone) {
        // Tones with the same lightness are listed bare, the others as tone:lightness. Anything
        // new that changes how a zone is replaced has to be added here, or the cache would hand
        // back pictures made by the old rule.
        std::string text = zone.fill;
        for (const std::string& tone : zone.sameTone) text += " " + tone;
        for (const auto& [tone, lightness] : zone.lighter) text += " " + tone + ":" + std::to_string(lightness);
        return text;
    }

    static std::string BoxText(const Box& box) {
        return std::to_string(box.x) + " " + std::to_string(box.y) + " " + std::to_string(box.width) + " " +
               std::to_string(box.height);
    }

    // Renders one zone of a picture, limited to the region, which is in pixels of the given scale.
    // Used at 1x by AddZones and at 2x through RenderPicture.
    Raster RenderZone(const ZoneSource& source, int scale, const Box& region) {
        const std::string text = ReadText(Source(source.picture));
        // The key is made of the SVG's text, not its path, so an edited source is rendered afresh.
        // Scale and region are in it because the same zone is asked for at 1x and 2x with
        // different boxes.
        const std::string key = RenderCache::Key({"zone", ZoneText(source.zone), std::to_string(scale), BoxText(region), text});
        Raster zone = cache_.Get(key, [&] {
            Raster drawn = RenderSvg(Source(source.picture), scale, region);
            // The zone is painted once white and once black. A pixel the zone does not reach is
            // the same in both, while one it covers differs, and ZoneLayer gets both along with
            // the normal drawing.
            const Raster white = RenderSvgText(ReplaceZone(text, source.zone, 0xFFFFFFu), scale, region);
            const Raster black = RenderSvgText(ReplaceZone(text, source.zone, 0x000000u), scale, region);
            for (const Raster* failed : std::array<const Raster*, 3>{&drawn, &white, &black}) {
                // The first failure stands for the whole zone, and no image goes with it.
                if (!failed->error.empty()) return Raster{{}, 0, 0, failed->error};
            }
            drawn.image = ZoneLayer(drawn.image, white.image, black.image, source.zone.fill);
            return drawn;
        });
        // Reported under the source picture's name, since a zone has no file of its own. The
        // result returned has an empty error, so RenderDoubles does not report the same failure
        // again.
        if (!zone.error.empty()) {
            Report(source.picture + ".svg: " + zone.error);
            return {};
        }
        return zone;
    }

    Raster RenderPicture(const std::string& name, int scale, const std::optional<Box>& region) {
        // Zone names have no SVG to open and must come with a region. That holds because Render,
        // which passes none, runs only before AddZones fills zoneSources_.
        if (const auto zone = zoneSources_.find(name); zone != zoneSources_.end()) {
            return RenderZone(zone->second, scale, *region);
        }
        // A whole picture has an empty region in its key, which keeps it apart from any boxed
        // rendering of the same text.
        const std::string key = RenderCache::Key(
            {"picture", std::to_string(scale), region ? BoxText(*region) : "", ReadText(Source(name))});
        return cache_.Get(key, [&] { return RenderSvg(Source(name), scale, region); });
    }

    // Gives the 1x picture cut to its visible box, with x2 left empty. A failure is reported and
    // gives a blank entry, so that the other pictures are still rendered.
    Rendered Render(const std::string& name) {
        Raster x1 = RenderPicture(name, 1, std::nullopt);
        if (!x1.error.empty()) {
            Report(name + ".svg: " + x1.error);
            return {};
        }
        // The picture is kept even so, and the reported error stops the build at the next check in
        // Run.
        if (area_.board && (x1.boardWidth != (*area_.board)[0] || x1.boardHeight != (*area_.board)[1])) {
            Report(name + ".svg: drawn on " + std::to_string(x1.boardWidth) + " x " +
                   std::to_string(x1.boardHeight) + ", not on the area's board");
        }
        const Box box = VisibleBox(x1.image);
        return {Crop(x1.image, box), box, {x1.boardWidth, x1.boardHeight}, {}};
    }

    // Fills x2 for each crop, using the item's box rather than the picture's own, so all layers
    // and frames of an item have the same size. A box at x 40 and 100 wide is rendered from x 80,
    // 200 wide.
    void RenderDoubles(const std::vector<std::pair<std::string, Box>>& crops) {
        InParallel(crops.size(), [&](std::size_t i) {
            const auto& [name, box] = crops[i];
            Raster x2 = RenderPicture(name, 2, Scaled(box, 2));
            if (!x2.error.empty()) Report(name + ".svg: " + x2.error);
            rendered_.at(name).x2 = std::move(x2.image);
        });
    }

    // Cuts a 1x picture to its item's box by moving that box into the stored image's coordinates.
    // The item's box may be the larger: with the picture at x 40 and the box at x 30 the crop
    // starts at -10, so the picture lands 10 pixels in.
    static Image CropVisible(const Rendered& picture, const Box& box) {
        return Crop(picture.visible, {box.x - picture.box.x, box.y - picture.box.y, box.width, box.height});
    }

    // Called from the render threads as well, hence the lock. Messages from one parallel step may
    // come in any order. Run reads errors_ without the lock, which is fine since InParallel has
    // joined its threads by then.
    void Report(std::string message) {
        const std::lock_guard lock(reportGuard_);
        errors_.push_back(area_.name + ": " + std::move(message));
    }

    // Every picture of an item (layers, frames) shares one box, because the game shows them in one rectangle.
    std::vector<Box> MeasureItems() {
        std::vector<Box> boxes;
        for (const ItemPlan& item : plan_.items) {
            Box box;
            for (const std::string& name : item.Pictures()) box = Union(box, rendered_.at(name).box);
            // A single blank layer is accepted; only an item with nothing visible in all its
            // pictures is an error.
            if (item.source->colour.empty() && box.Empty())
                Report(item.source->code + ": its pictures are blank");
            // Colour entries get a box too, though an empty one, so that boxes[i] belongs to
            // plan_.items[i] in the later steps.
            boxes.push_back(EvenSized(box));
        }
        return boxes;
    }

    // No two items of a category may look alike. The closest pairs are written beside the assets, so the
    // threshold can be judged against what the wardrobe holds.
    void CheckLikeness() {
        const std::optional<char> letter = CategoryLetter(area_);
        if (!letter) return;
        std::vector<LikenessPicture> pictures;
        for (const ItemPlan& item : plan_.items) {
            if (!item.source->colour.empty()) continue;
            const std::string cloth = ClothPicture(*letter, item);
            LikenessPicture picture{item.source->code, {}};
            // Keeps a pointer into rendered_, which stays valid because map entries do not move
            // and nothing is added to or removed from the map during the comparison.
            const auto add = [&](const std::string& name) {
                const Rendered& drawn = rendered_.at(name);
                picture.frames.push_back({&drawn.visible, drawn.box});
            };
            add(cloth);
            for (const AnimPlan& animation : item.animations) {
                // Compares the cloth picture with its own frames only; other layers and the zone
                // pictures are left out.
                if (animation.name != cloth) continue;
                for (const std::string& frame : animation.frames) add(frame);
            }
            pictures.push_back(std::move(picture));
        }
        if (pictures.empty()) return;
        const std::vector<LikenessPair> pairs = PairsByLikeness(pictures);
        const fs::path report = assets_.parent_path() / "likeness" / (area_.name + ".txt");
        fs::create_directories(report.parent_path());
        std::ofstream out(report);
        out << area_.name << ": " << pictures.size() << " pictures, the closest pairs\n";
        // At most ten pairs are listed, and the report is written before the threshold is applied,
        // so it is there even when the area fails.
        for (std::size_t i = 0; i < std::min<std::size_t>(pairs.size(), 10); ++i)
            out << pairs[i].first << ' ' << pairs[i].second << ' ' << pairs[i].distance << '\n';
        for (const LikenessPair& pair : pairs) {
            // Stopping here relies on PairsByLikeness giving the closest pairs first.
            if (pair.distance >= kMinPictureDistance) break;
            Report(pair.first + " and " + pair.second + " look alike (distance " + std::to_string(pair.distance) +
                   ", at least " + std::to_string(kMinPictureDistance) + " is needed)");
        }
    }

    // The first page has no number and the second is 2: for area E they are tex/E and tex/E_2.
    std::string TextureName(int page) const {
        return "tex/" + area_.name + (page == 0 ? "" : "_" + std::to_string(page + 1));
    }

    // Lays out the pictures of all items, draws both densities and writes the pages. Returns where
    // each picture went, by name. crops, sizes and packing.placements share one index, so they
    // must be built in the same order.
    std::map<std::string, SpriteRef> PackAndWrite(const std::vector<Box>& boxes) {
        std::vector<std::pair<std::string, Box>> crops;
        for (std::size_t i = 0; i < plan_.items.size(); ++i) {
            for (const std::string& name : plan_.items[i].Pictures()) crops.emplace_back(name, boxes[i]);
        }
        std::vector<Size> sizes;
        for (const auto& [name, box] : crops) sizes.push_back({box.width, box.height});
        // The game draws these pictures a few at a time, each decoded alone: one picture a page.
        const Packing packing = PackAlone(sizes, kPadding);
        // PackAlone is given no limit, so the sizes are checked here. Every page is looked at
        // before giving up, so one run names all that are too large.
        for (std::size_t page = 0; page < packing.pages.size(); ++page) {
            const Size& size = packing.pages[page];
            if (size.width <= maxPageSide_ && size.height <= maxPageSide_) continue;
            Report(TextureName(static_cast<int>(page)) + " would be " + std::to_string(size.width) + " x " +
                   std::to_string(size.height) + " at 1x, beyond the " + std::to_string(maxPageSide_) + " x " +
                   std::to_string(maxPageSide_) + " a phone's GPU takes (twice that at 2x)");
        }
        if (!errors_.empty()) return {};
        // Left until the sizes are known to fit, so that an oversized area does not cost the 2x
        // rendering.
        RenderDoubles(crops);
        std::vector<Image> pages1, pages2;
        for (const Size& page : packing.pages) {
            pages1.emplace_back(page.width, page.height);
            pages2.emplace_back(page.width * 2, page.height * 2);
        }
        std::map<std::string, SpriteRef> sprites;
        for (std::size_t i = 0; i < crops.size(); ++i) {
            const auto& [name, box] = crops[i];
            const Placement& at = packing.placements[i];
            const Rendered& picture = rendered_.at(name);
            Blit(CropVisible(picture, box), pages1[at.page], at.x, at.y);
            // A 2x image that failed to render does not have the expected width and is skipped;
            // its error is already reported.
            if (picture.x2.width == box.width * 2) Blit(picture.x2, pages2[at.page], at.x * 2, at.y * 2);
            sprites[name] = {TextureName(at.page), {at.x, at.y, box.width, box.height}};
        }
        WritePages(pages1, pages2);
        return sprites;
    }

    std::string IconTextureName(int page) const {
        return "tex/" + area_.name + "_icons" + (page == 0 ? "" : "_" + std::to_string(page + 1));
    }

    // What the item buttons draw, made at the size they draw it, on pages of their own: a panel of buttons
    // then never needs the large pages of the pictures worn on the doll. Made from the 2x pictures, so that
    // both densities get pixels averaged down from finer ones.
    std::map<std::string, SpriteRef> BuildIcons(const std::vector<Box>& boxes) {
        const std::optional<char> letter = CategoryLetter(area_);
        if (!letter) return {};
        struct Icon {
            std::string name;
            Image x1, x2;
        };
        std::vector<Icon> icons;
        for (std::size_t i = 0; i < plan_.items.size(); ++i) {
            const Box& box = boxes[i];
            // The cut is measured from the corner of the item's box, not of the board, which is
            // also where x2 begins.
            const Box cut = IconCut(*letter, box.width, box.height);
            const Size size = IconSize(cut);
            for (const std::string& name : IconPictures(*letter, plan_.items[i])) {
                const Rendered& picture = rendered_.at(name);
                Icon icon{name, {}, {}};
                if (picture.x2.width == box.width * 2 && !cut.Empty()) {
                    const Image fine = Crop(picture.x2, Scaled(cut, 2));
                    // When the button shows the cut at its own size, the 1x pixels are taken as
                    // drawn. Otherwise both densities shrink the same 2x cut: a 120 x 200 cut
                    // shown at 60 x 100 is 240 x 400 in fine, and becomes 60 x 100 for x1 and 120
                    // x 200 for x2.
                    icon.x1 = size.width == cut.width && size.height == cut.height
                                  ? Crop(CropVisible(picture, box), cut)
                                  : Shrink(fine, size.width, size.height);
                    icon.x2 = Shrink(fine, size.width * 2, size.height * 2);
                }
                // The item's own picture must show on its button; a coat's line layer may be blank there.
                if (name == plan_.items[i].source->code && VisibleBox(icon.x1).Empty())
                    Report(name + ": its button picture is blank");
                icons.push_back(std::move(icon));
            }
        }
        if (icons.empty() || !errors_.empty()) return {};
        std::vector<Size> sizes;
        for (const Icon& icon : icons) sizes.push_back({icon.x1.width, icon.x1.height});
        const Packing packing = Pack(sizes, maxPageSide_, kPadding);
        // Pack is told the limit, but the result is still checked, so that a page beyond it is
        // reported and not written.
        for (std::size_t page = 0; page < packing.pages.size(); ++page) {
            const Size& size = packing.pages[page];
            if (size.width > maxPageSide_ || size.height > maxPageSide_)
                Report(IconTextureName(static_cast<int>(page)) + " would be " + std::to_string(size.width) + " x " +
                       std::to_string(size.height) + " at 1x, beyond the " + std::to_string(maxPageSide_) + " x " +
                       std::to_string(maxPageSide_) + " a phone's GPU takes");
        }
        if (!errors_.empty()) return {};
        std::vector<Image> pages1, pages2;
        for (const Size& page : packing.pages) {
            pages1.emplace_back(page.width, page.height);
            pages2.emplace_back(page.width * 2, page.height * 2);
        }
        std::map<std::string, SpriteRef> refs;
        for (std::size_t i = 0; i < icons.size(); ++i) {
            const Placement& at = packing.placements[i];
            Blit(icons[i].x1, pages1[at.page], at.x, at.y);
            Blit(icons[i].x2, pages2[at.page], at.x * 2, at.y * 2);
            // Keyed by the same names as the worn sprites. The two maps stay apart until
            // WriteIndex gives the icons paths of their own.
            refs[icons[i].name] = {IconTextureName(at.page), {at.x, at.y, icons[i].x1.width, icons[i].x1.height}};
        }
        WritePages(pages1, pages2, [this](int page) { return IconTextureName(page); });
        return refs;
    }

    void WritePages(const std::vector<Image>& pages1, const std::vector<Image>& pages2) {
        WritePages(pages1, pages2, [this](int page) { return TextureName(page); });
    }

    // Writes page i of both densities under name(i). The two vectors must have equal length, with
    // page i of each holding the same layout.
    template <typename Name>
    void WritePages(const std::vector<Image>& pages1, const std::vector<Image>& pages2, const Name& name) {
        fs::create_directories(assets_ / "tex");
        for (std::size_t page = 0; page < pages1.size(); ++page) {
            if (pages1[page].width == 0) continue;  // an area of colours only has no pictures
            const std::string texture = name(static_cast<int>(page));
            const fs::path base = assets_ / texture;
            // A page whose pixels did not change since it was written is left as it is.
            const std::string stamp = RenderCache::PageStamp(pages1[page], pages2[page]);
            // The stamp covers both densities and both files must exist, so deleting either one
            // gets the pair written again.
            if (cache_.Written(texture, stamp) && fs::exists(fs::path(base) += ".png") &&
                fs::exists(fs::path(base) += "@2x.png"))
                continue;
            if (WritePagePng(pages1[page], fs::path(base) += ".png") &&
                WritePagePng(pages2[page], fs::path(base) += "@2x.png")) {
                // Remembered only once both files are written. After a failed write the next build
                // tries the page again.
                cache_.RememberWritten(texture, stamp);
            } else {
                Report("cannot write " + base.string());
            }
        }
    }

    // The lookups throw for a name that was not packed. The plan prevents that: frames are part of
    // Pictures(), and an animation has the name of one of its item's stills.
    json AnimationJson(const AnimPlan& animation, const std::map<std::string, SpriteRef>& sprites) const {
        json frames = json::array();
        for (const std::string& frame : animation.frames)
            frames.push_back(SpriteJson(frame, sprites.at(frame)));
        return {{"type", "anim"},       {"name", animation.name},
                {"fps", animation.fps}, {"loop", animation.loop},
                {"frames", frames},     {"still", SpriteJson(animation.name, sprites.at(animation.name))}};
    }

    void WriteIndex(const std::map<std::string, SpriteRef>& sprites, const std::map<std::string, SpriteRef>& icons,
                    const std::vector<Box>& boxes) {
        json index = json::object();
        if (const std::optional<char> letter = CategoryLetter(area_)) {
            for (const auto& [name, icon] : icons) {
                json sprite = SpriteJson(name, icon);
                sprite["type"] = "sprite";
                index[IconPath(*letter, name)] = sprite;
            }
        }
        json sheet = json::array();
        for (const ItemPlan& item : plan_.items) {
            for (const std::string& still : item.stills) {
                json sprite = SpriteJson(still, sprites.at(still));
                // With a sheet name the stills are gathered into one entry under it; without one
                // each still has its own path.
                if (area_.sheet.empty()) {
                    sprite["type"] = "sprite";
                    index[SpritePath(still)] = sprite;
                } else {
                    sheet.push_back(sprite);
                }
            }
            // Goes after the item's stills: where both have the same path, the animation has to
            // overwrite the still.
            for (const AnimPlan& animation : item.animations) {
                index[AnimationPath(animation.name)] = AnimationJson(animation, sprites);
            }
        }
        if (!area_.sheet.empty()) index[area_.sheet] = {{"type", "sheet"}, {"sprites", sheet}};
        // Adds its own entry to the index, so it has to come before the index is saved.
        if (!area_.catalogue.empty()) WriteCatalogue(boxes, index);
        fs::create_directories(assets_ / "index");
        if (!WriteJson(index, assets_ / "index" / (area_.name + ".json"))) Report("cannot write the index");
    }

    // With its own prefix an area has one path per name: an animation there stands for its still as well.
    std::string SpritePath(const std::string& name) const {
        // Area E gives Images/E/E0000O. A prefix from the manifest is joined as it is, so it must
        // bring its own final slash.
        return area_.paths.empty() ? "Images/" + area_.name + "/" + name : area_.paths + name;
    }
    std::string AnimationPath(const std::string& name) const {
        return area_.paths.empty() ? "ImagesAni/" + area_.name + "/" + name : area_.paths + name;
    }

    void WriteCatalogue(const std::vector<Box>& boxes, json& index) {
        // Only the last part of the catalogue's path names the file: a/b/items becomes
        // data/items.json. The index entry keeps the full path. Areas sharing an assets folder
        // need different last parts, or one would overwrite the other's file.
        const std::string file = "data/" + fs::path(area_.catalogue).filename().string() + ".json";
        fs::create_directories(assets_ / "data");
        if (!WriteJson(BuildCatalogue(plan_, boxes, ItemBoard()), assets_ / file))
            Report("cannot write " + file);
        index[area_.catalogue] = {{"type", "data"}, {"file", file}};
    }

    Board ItemBoard() const {
        if (area_.board) return {(*area_.board)[0], (*area_.board)[1]};
        // Without a board in the manifest, the first picture by name decides. An area of colours
        // only has no pictures and gets a default Board.
        return rendered_.empty() ? Board{} : rendered_.begin()->second.board;
    }

    // The items of plan_ point into this manifest, so it must not change once the plan is made.
    AreaManifest area_;
    fs::path assets_;
    int maxPageSide_;
    // Initialised from assets_ and area_, so it has to stay declared after them: members are built
    // in this order.
    RenderCache cache_;
    AreaPlan plan_;
    // Every picture by name, zones included. Entries are added only while no threads run.
    std::map<std::string, Rendered> rendered_;
    std::map<std::string, ZoneSource> zoneSources_;
    std::vector<std::string> errors_;
    std::mutex reportGuard_;
};

}  // namespace

// A manifest that cannot be read gives its error alone, and no builder is made.
std::vector<std::string> BuildArea(const fs::path& manifest, const fs::path& assets, int maxPageSide) {
    Result<AreaManifest> read = ReadManifest(manifest);
    if (!read.Ok()) return {read.error};
    return AreaBuilder(std::move(*read.value), assets, maxPageSide).Run();
}

}  // namespace velnora::content
