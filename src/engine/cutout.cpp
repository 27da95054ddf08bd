/*
 * Cuts a branch of the scene out into a picture of its own, in two steps. PlanCutout walks the
 * live objects and records flat layers in paint order, each with its canvas rectangle, clip and
 * tint, and either a file with a source rectangle or pixels in memory. DrawCutout works from that
 * plan and a file system alone: it sizes a canvas to the layers, decodes the files in batches,
 * lays the layers from back to front and trims the result to what is visible plus a margin. Layer
 * order must be kept throughout, since later layers cover earlier ones.
 */
#include "engine/cutout.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <map>
#include <system_error>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/png.h"
#include "engine/text.h"

namespace velnora {

namespace {

// The mask area handed down the walk, in canvas units. `on` tells "no mask" from a mask with an
// empty area, which hides everything under it.
struct Clip {
    bool on = false;
    Rect rect;
};

// Collects the layers of one plan. It keeps references to the engine, the exclusion list and the
// plan, so all three must outlive it.
class Planner {
public:
    Planner(Engine& engine, const std::vector<const GameObject*>& without, CutoutPlan& out)
        : engine_(engine), without_(without), out_(out) {}

    // The clip is passed by value, so a mask found in one branch never reaches its siblings.
    void Walk(const GameObject& object, Clip clip) {
        if (!object.ActiveSelf() || object.IsDestroyed()) return;
        // Leaving an object out leaves out its whole subtree, since the walk returns before the
        // children.
        if (std::find(without_.begin(), without_.end(), &object) != without_.end()) return;
        for (const auto& c : object.Components()) {
            if (!c->Enabled() || !c->Is(Component::kGraphic)) continue;
            if (auto* image = dynamic_cast<const Image*>(c.get())) AddImage(object, *image, clip);
            else if (auto* text = dynamic_cast<const Text*>(c.get())) AddText(object, *text, clip);
        }
        // Done after the object's own graphics were added: a mask cuts its children, not the
        // pictures on the same object. A mask inside another can only narrow the area.
        if (object.GetComponent<RectMask>()) {
            const Rect r = object.WorldRect();
            clip = {true, clip.on ? clip.rect.Intersect(r) : r};
        }
        for (const auto& child : object.Children()) Walk(*child, clip);
    }

private:
    // The layer turns with its object about the object's centre (a filled part's centre moves with it).
    static void Turn(CutoutLayer& layer, const GameObject& object) {
        layer.turn = object.WorldRotation();
        if (layer.turn == 0) return;
        // A half-filled bar 100 units wide has its part's centre 25 units left of the object's; a
        // half turn takes it 25 units to the right. An unfilled layer shares the object's centre
        // and stays put.
        const Rect r = object.WorldRect();
        const Vec2 c = TurnAbout({layer.dest.cx, layer.dest.cy}, {r.cx, r.cy}, layer.turn);
        layer.dest.cx = c.x;
        layer.dest.cy = c.y;
    }

    void Add(CutoutLayer layer, const Clip& clip) {
        layer.clipped = clip.on;
        layer.clip = clip.rect;
        out_.layers.push_back(std::move(layer));
    }

    // The texture file a picture is read from at the plan's density, and how many of its pixels make a unit.
    std::pair<std::string, float> FileOf(const std::string& texture) {
        // Many sprites can share one texture, so the answer is remembered and the asset lookup
        // happens once per texture in a plan.
        if (auto it = files_.find(texture); it != files_.end()) return it->second;
        const IFileSystem* files = engine_.GetPlatform().files;
        // The plain file is named without checking that it exists; if it is missing, DrawCutout
        // finds out when it reads it and returns nothing.
        std::pair<std::string, float> found{texture + ".png", 1};
        if (out_.density >= 1.5f && files && files->AssetExists(texture + "@2x.png")) found = {texture + "@2x.png", 2};
        return files_[texture] = found;
    }

    void AddImage(const GameObject& object, const Image& image, const Clip& clip) {
        if (image.color.a <= 0) return;
        CutoutLayer layer;
        layer.dest = object.WorldRect();
        layer.tint = image.color;
        const Sprite* sprite = image.sprite;
        if (!sprite || !sprite->texture) {
            // One white pixel is enough: every target pixel samples it, and the tint alone gives
            // the colour.
            layer.pixels = {1, 1, {255, 255, 255, 255}};  // a plain colour
            layer.source = {0, 0, 1, 1};
        } else {
            const Texture& texture = *sprite->texture;
            if (texture.name.empty()) return;  // a picture made in code has no file to read again
            // The sprite's place in layout units, the same in every density's file (a picture alone
            // keeps its place in the page as the rectangle it decodes).
            const float ppu = texture.pixelsPerUnit > 0 ? texture.pixelsPerUnit : 1;
            // The sprite's rectangle counts from the cropped part, the file from the whole page,
            // so the crop is added back. With 2 pixels per unit, a crop at 100 and a sprite at 20
            // give 60 units, which is pixel 120 in the @2x file and 60 in the plain one.
            const float ux = static_cast<float>((texture.cropped ? texture.crop.x : 0) + sprite->rect.x) / ppu;
            const float uy = static_cast<float>((texture.cropped ? texture.crop.y : 0) + sprite->rect.y) / ppu;
            const auto [file, scale] = FileOf(texture.name);
            layer.file = file;
            layer.source = {static_cast<int>(ux * scale), static_cast<int>(uy * scale),
                            static_cast<int>(sprite->width * scale), static_cast<int>(sprite->height * scale)};
            if (layer.source.w <= 0 || layer.source.h <= 0) return;
        }
        if (image.drawMode == DrawMode::Tiled) return;  // no tiled picture is part of what is cut out
        if (image.drawMode == DrawMode::Filled) {
            const float f = std::clamp(image.fillAmount, 0.0f, 1.0f);
            Rect& d = layer.dest;
            PixelRect& s = layer.source;
            if (image.fillOrigin == FillOrigin::Left) {
                // The left edge stays fixed: a width of 200 centred on 0 and filled to 0.25
                // becomes 50 wide, centred on -75, still starting at -100.
                const float w = d.w * f;
                d.cx = d.cx - d.w / 2 + w / 2;
                d.w = w;
                s.w = static_cast<int>(std::lround(s.w * f));
            } else {
                // The bottom edge stays fixed. Canvas y runs up but picture rows run down, so the
                // kept rows are the last ones: 80 rows filled to 0.25 leave 20, starting 60 rows
                // further down.
                const float h = d.h * f;
                d.cy = d.cy - d.h / 2 + h / 2;
                d.h = h;
                const int sh = static_cast<int>(std::lround(s.h * f));
                s.y += s.h - sh;
                s.h = sh;
            }
            if (s.w <= 0 || s.h <= 0) return;
        }
        // A negative width is the sign for a mirrored layer; the drawing code takes its absolute
        // value for the size. It is set after the fill, whose sums need a positive width.
        if (object.WorldScale().x < 0) layer.dest.w = -layer.dest.w;
        Turn(layer, object);
        Add(std::move(layer), clip);
    }

    void AddText(const GameObject& object, const Text& text, const Clip& clip) {
        ITextRasterizer* rasteriser = engine_.GetPlatform().text;
        if (text.color.a <= 0 || text.text.empty() || !rasteriser) return;
        // Rendered at the plan's density now, so that DrawCutout needs neither the rasteriser nor
        // the Text.
        TextImage rendered = rasteriser->Render(text.Request(), out_.density);
        if (rendered.image.width == 0 || rendered.image.height == 0) return;
        CutoutLayer layer;
        layer.source = {0, 0, rendered.image.width, rendered.image.height};
        layer.pixels = std::move(rendered.image);
        layer.dest = object.WorldRect();
        // Text that brings its own colours is not tinted again; only the opacity of the text
        // colour applies.
        layer.tint = rendered.coloured ? Color{1, 1, 1, text.color.a} : text.color;
        Turn(layer, object);
        Add(std::move(layer), clip);
    }

    Engine& engine_;
    const std::vector<const GameObject*>& without_;
    CutoutPlan& out_;
    std::map<std::string, std::pair<std::string, float>> files_;
};

// A box of whole pixels: x0 <= x < x1, y0 <= y < y1.
struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Lays one tinted pixel over a straight-alpha one.
void Over(Color t, const std::uint8_t* p, std::uint8_t* d) {
    const float sa = p[3] / 255.0f * t.a;
    if (sa <= 0) return;
    const float da = d[3] / 255.0f;
    // The result's opacity is at least sa, which is above 0 here, so the division below is
    // defined. A value of 200 at half opacity over 100 at half opacity gives an opacity of 0.75
    // and a colour of (100 + 25) / 0.75, or 167.
    const float oa = sa + da * (1 - sa);
    const float sc[3] = {p[0] * t.r, p[1] * t.g, p[2] * t.b};
    for (int k = 0; k < 3; ++k)
        d[k] = static_cast<std::uint8_t>(std::clamp(std::lround((sc[k] * sa + d[k] * da * (1 - sa)) / oa), 0L, 255L));
    d[3] = static_cast<std::uint8_t>(std::clamp(std::lround(oa * 255), 0L, 255L));
}

void LayTurned(const CutoutLayer& layer, const ImageRgba& picture, PixelRect src, float density, Box origin,
               ImageRgba& target);

// Lays one layer's picture over the straight-alpha target, whose top-left pixel is at `origin` in the
// canvas's pixels at that density.
void Lay(const CutoutLayer& layer, const ImageRgba& picture, PixelRect src, float density, Box origin, ImageRgba& target) {
    if (layer.turn != 0) {
        LayTurned(layer, picture, src, density, origin, target);
        return;
    }
    if (src.w <= 0 || src.h <= 0 || picture.width <= 0 || picture.height <= 0) return;
    const float w = std::fabs(layer.dest.w) * density, h = layer.dest.h * density;
    if (w <= 0 || h <= 0) return;
    // Canvas units have their origin in the middle with y up; target pixels start at the top left
    // with y down. The origin is subtracted because the target covers only a part of the canvas.
    const float left = (layer.dest.cx - std::fabs(layer.dest.w) / 2 + kCanvasWidth / 2) * density - origin.x0;
    const float top = (kCanvasHeight / 2 - (layer.dest.cy + layer.dest.h / 2)) * density - origin.y0;
    // The clip narrows only the range of pixels visited. left, top, w and h stay those of the
    // whole layer, so a clipped picture is cut rather than squeezed.
    float cl = left, cr = left + w, ct = top, cb = top + h;
    if (layer.clipped) {
        const Rect& c = layer.clip;
        cl = std::max(cl, (c.cx - c.w / 2 + kCanvasWidth / 2) * density - origin.x0);
        cr = std::min(cr, (c.cx + c.w / 2 + kCanvasWidth / 2) * density - origin.x0);
        ct = std::max(ct, (kCanvasHeight / 2 - (c.cy + c.h / 2)) * density - origin.y0);
        cb = std::min(cb, (kCanvasHeight / 2 - (c.cy - c.h / 2)) * density - origin.y0);
    }
    // Rounded outwards so that no pixel is missed, then held inside the target, which keeps the
    // writes below in bounds.
    const int x0 = std::max(0, static_cast<int>(std::floor(cl))), x1 = std::min(target.width, static_cast<int>(std::ceil(cr)));
    const int y0 = std::max(0, static_cast<int>(std::floor(ct))), y1 = std::min(target.height, static_cast<int>(std::ceil(cb)));
    const bool mirror = layer.dest.w < 0;
    const Color t = layer.tint;
    for (int y = y0; y < y1; ++y) {
        // Each pixel is judged and sampled at its centre, and one whose centre lies outside the
        // layer is skipped. For a layer 40 pixels high from 20 source rows, pixel 5 gives v =
        // 0.1375 and row 2.
        const float v = (y + 0.5f - top) / h;
        if (v < 0 || v >= 1) continue;
        const int sy = std::clamp(src.y + static_cast<int>(v * src.h), 0, picture.height - 1);
        for (int x = x0; x < x1; ++x) {
            float u = (x + 0.5f - left) / w;
            if (u < 0 || u >= 1) continue;
            if (mirror) u = 1 - u;
            const int sx = std::clamp(src.x + static_cast<int>(u * src.w), 0, picture.width - 1);
            Over(t, &picture.pixels[(static_cast<std::size_t>(sy) * picture.width + sx) * 4],
                 &target.pixels[(static_cast<std::size_t>(y) * target.width + x) * 4]);
        }
    }
}

// The upright rectangle a turned layer covers, in canvas units.
Rect TurnedBounds(const CutoutLayer& layer) {
    const float w = std::fabs(layer.dest.w), h = layer.dest.h;
    // The centre stays and the sides grow to hold the corners: 100 by 50 at a quarter turn needs
    // 50 by 100.
    const float r = layer.turn * 3.14159265358979f / 180, c = std::fabs(std::cos(r)), s = std::fabs(std::sin(r));
    return {layer.dest.cx, layer.dest.cy, w * c + h * s, w * s + h * c};
}

// A turned layer: each target pixel of its bounds is turned back into the layer's own frame.
void LayTurned(const CutoutLayer& layer, const ImageRgba& picture, PixelRect src, float density, Box origin,
               ImageRgba& target) {
    const float w = std::fabs(layer.dest.w), h = layer.dest.h;
    if (src.w <= 0 || src.h <= 0 || picture.width <= 0 || picture.height <= 0 || w <= 0 || h <= 0) return;
    Rect bounds = TurnedBounds(layer);
    // The clip is an upright rectangle that does not turn with the layer, so it can be intersected
    // with the upright bounds.
    if (layer.clipped) bounds = bounds.Intersect(layer.clip);
    const int x0 = std::max(0, static_cast<int>(std::floor((bounds.cx - bounds.w / 2 + kCanvasWidth / 2) * density)) - origin.x0);
    const int x1 = std::min(target.width, static_cast<int>(std::ceil((bounds.cx + bounds.w / 2 + kCanvasWidth / 2) * density)) - origin.x0);
    const int y0 = std::max(0, static_cast<int>(std::floor((kCanvasHeight / 2 - (bounds.cy + bounds.h / 2)) * density)) - origin.y0);
    const int y1 = std::min(target.height, static_cast<int>(std::ceil((kCanvasHeight / 2 - (bounds.cy - bounds.h / 2)) * density)) - origin.y0);
    const Vec2 centre{layer.dest.cx, layer.dest.cy};
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // The centre of the target pixel in canvas units, the reverse of the mapping in Lay.
            // It is tested against the clip before being turned back, because the clip is in
            // canvas units too.
            const Vec2 at{(x + origin.x0 + 0.5f) / density - kCanvasWidth / 2, kCanvasHeight / 2 - (y + origin.y0 + 0.5f) / density};
            if (layer.clipped && !layer.clip.Contains(at)) continue;
            // Going from target to source gives each covered pixel a value; turning the source
            // pixels forward could leave holes.
            const Vec2 p = TurnAbout(at, centre, -layer.turn);
            float u = (p.x - (centre.x - w / 2)) / w;
            const float v = ((centre.y + h / 2) - p.y) / h;
            // The corners of the upright bounds lie outside the turned picture and are skipped
            // here.
            if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
            if (layer.dest.w < 0) u = 1 - u;
            const int sx = std::clamp(src.x + static_cast<int>(u * src.w), 0, picture.width - 1);
            const int sy = std::clamp(src.y + static_cast<int>(v * src.h), 0, picture.height - 1);
            Over(layer.tint, &picture.pixels[(static_cast<std::size_t>(sy) * picture.width + sx) * 4],
                 &target.pixels[(static_cast<std::size_t>(y) * target.width + x) * 4]);
        }
    }
}

}  // namespace

// The walk checks only each object's own active flag, so the ancestors of `root` are checked here
// once. The walk starts without a clip, so masks above `root` do not cut the result. An empty plan
// makes DrawCutout return nothing.
CutoutPlan PlanCutout(Engine& engine, const GameObject& root, const std::vector<const GameObject*>& without, float density) {
    CutoutPlan plan;
    plan.density = density;
    if (!root.ActiveInHierarchy()) return plan;
    Planner(engine, without, plan).Walk(root, {});
    return plan;
}

// Returns nothing when no visible pixel results or when any file or rectangle cannot be read;
// there is no partial picture. `info` is written only on success.
std::optional<ImageRgba> DrawCutout(const CutoutPlan& plan, const IFileSystem& files, int margin, CutoutInfo* info,
                                    int workers) {
    const float d = plan.density;
    // The part of the canvas anything is drawn on.
    Box box{static_cast<int>(kCanvasWidth * d), static_cast<int>(kCanvasHeight * d), 0, 0};
    // The box starts inside out, so the first layer sets all four sides, and a plan without a
    // visible layer fails the check below.
    for (const CutoutLayer& layer : plan.layers) {
        Rect r = layer.turn != 0 ? TurnedBounds(layer) : Rect{layer.dest.cx, layer.dest.cy, std::fabs(layer.dest.w), layer.dest.h};
        if (layer.clipped) r = r.Intersect(layer.clip);
        if (r.w <= 0 || r.h <= 0) continue;
        box.x0 = std::min(box.x0, static_cast<int>(std::floor((r.cx - r.w / 2 + kCanvasWidth / 2) * d)));
        box.x1 = std::max(box.x1, static_cast<int>(std::ceil((r.cx + r.w / 2 + kCanvasWidth / 2) * d)));
        box.y0 = std::min(box.y0, static_cast<int>(std::floor((kCanvasHeight / 2 - (r.cy + r.h / 2)) * d)));
        box.y1 = std::max(box.y1, static_cast<int>(std::ceil((kCanvasHeight / 2 - (r.cy - r.h / 2)) * d)));
    }
    box.x0 = std::max(box.x0, 0);
    box.y0 = std::max(box.y0, 0);
    box.x1 = std::min(box.x1, static_cast<int>(kCanvasWidth * d));
    box.y1 = std::min(box.y1, static_cast<int>(kCanvasHeight * d));
    if (box.x1 <= box.x0 || box.y1 <= box.y0) return std::nullopt;

    std::size_t held = 0, peak = 0, largestFile = 0;
    // Adds to the bytes now held and remembers the highest total. It counts the pixel buffers and
    // file contents handled here, not all memory in use.
    auto hold = [&](std::size_t bytes) { peak = std::max(peak, held += bytes); };
    ImageRgba canvas{box.x1 - box.x0, box.y1 - box.y0, {}};
    canvas.pixels.assign(static_cast<std::size_t>(canvas.width) * canvas.height * 4, 0);
    hold(canvas.pixels.size());

    // Each file is read once, and only its layers' rectangles are decoded from it, in one pass over its
    // rows; `workers` files at a time.
    std::map<std::string, std::vector<std::size_t>> byFile;
    // Layers with pixels of their own are left out. Indices are added in ascending order, and the
    // decoded rectangles are matched to them by position.
    for (std::size_t i = 0; i < plan.layers.size(); ++i)
        if (!plan.layers[i].file.empty()) byFile[plan.layers[i].file].push_back(i);
    struct Read {
        std::size_t fileBytes = 0;
        std::vector<std::optional<ImageRgba>> rects;  // empty when the file cannot be read
    };
    // May run on several threads at once. It changes nothing shared, but with more than one worker
    // ReadAsset must allow simultaneous calls.
    auto read = [&plan, &files](const std::string& file, const std::vector<std::size_t>& indices) {
        Read out;
        std::optional<Bytes> bytes = files.ReadAsset(file);
        if (!bytes) return out;
        out.fileBytes = bytes->size();
        std::vector<PixelRect> rects;
        for (std::size_t i : indices) rects.push_back(plan.layers[i].source);
        out.rects = DecodePngRects(*bytes, std::move(rects));
        return out;
    };
    std::vector<std::optional<ImageRgba>> decoded(plan.layers.size());
    const std::vector<std::pair<std::string, std::vector<std::size_t>>> jobs(byFile.begin(), byFile.end());
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    workers = 1;  // no thread can be started there
#endif
    const std::size_t perBatch = static_cast<std::size_t>(std::max(workers, 1));
    for (std::size_t first = 0; first < jobs.size(); first += perBatch) {
        const std::size_t last = std::min(jobs.size(), first + perBatch);
        std::vector<Read> reads(last - first);
        std::vector<std::future<Read>> running;
        // The batch's first file is left for this thread, so 4 workers start at most 3 threads.
        // The references passed to them stay valid because `jobs` outlives the batch.
        for (std::size_t j = first + 1; j < last; ++j) {
            try {
                running.push_back(std::async(std::launch::async, read, std::cref(jobs[j].first), std::cref(jobs[j].second)));
            } catch (const std::system_error&) {
                break;  // no more threads to be had: the rest is read here
            }
        }
        reads[0] = read(jobs[first].first, jobs[first].second);
        // Thread k took job first + 1 + k, so its result belongs in slot k + 1.
        for (std::size_t k = 0; k < running.size(); ++k) reads[k + 1] = running[k].get();
        // Covers the jobs no thread was started for: in a batch of 4 with one thread running,
        // slots 2 and 3 are read here.
        for (std::size_t j = first + 1 + running.size(); j < last; ++j) reads[j - first] = read(jobs[j].first, jobs[j].second);
        // The files of a batch and their rectangles are held at once.
        std::size_t batchBytes = 0, rectBytes = 0;
        for (std::size_t j = first; j < last; ++j) {
            Read& r = reads[j - first];
            // An unreadable file gives no rectangles, while each job has at least one layer, so
            // the sizes differ and the whole cutout is given up.
            if (r.rects.size() != jobs[j].second.size()) return std::nullopt;
            batchBytes += r.fileBytes;
            largestFile = std::max(largestFile, r.fileBytes);
            for (std::size_t k = 0; k < jobs[j].second.size(); ++k) {
                if (!r.rects[k]) return std::nullopt;
                rectBytes += r.rects[k]->pixels.size();
                // Stored by layer index, so the order in which files are read has no effect on the
                // order of drawing.
                decoded[jobs[j].second[k]] = std::move(r.rects[k]);
            }
        }
        // The peak must include the files and their rectangles together; the file bytes are then
        // taken off, as only the rectangles outlast the batch.
        hold(batchBytes + rectBytes);
        held -= batchBytes;
    }

    for (std::size_t i = 0; i < plan.layers.size(); ++i) {
        const CutoutLayer& layer = plan.layers[i];
        if (decoded[i]) {
            // The decoded picture is already just the source rectangle, so it is read from 0, 0
            // and not from layer.source.
            Lay(layer, *decoded[i], {0, 0, decoded[i]->width, decoded[i]->height}, d, box, canvas);
            held -= decoded[i]->pixels.size();
            // Freed as soon as it is laid, so memory falls while the layers are drawn.
            decoded[i].reset();
        } else {
            Lay(layer, layer.pixels, layer.source, d, box, canvas);
        }
    }

    // The box of what was drawn, then the margin around it.
    Box drawn{canvas.width, canvas.height, -1, -1};
    for (int y = 0; y < canvas.height; ++y) {
        const std::uint8_t* row = &canvas.pixels[static_cast<std::size_t>(y) * canvas.width * 4];
        for (int x = 0; x < canvas.width; ++x) {
            // Opacity alone decides what counts as drawn; the colour of a fully transparent pixel
            // is ignored.
            if (row[x * 4 + 3] == 0) continue;
            drawn.x0 = std::min(drawn.x0, x);
            drawn.x1 = std::max(drawn.x1, x);
            drawn.y0 = std::min(drawn.y0, y);
            drawn.y1 = std::max(drawn.y1, y);
        }
    }
    if (drawn.x1 < 0) return std::nullopt;
    margin = std::max(margin, 0);
    // Both ends are inclusive, hence the + 1: columns 3 to 7 are 5 wide.
    const int w = drawn.x1 - drawn.x0 + 1, h = drawn.y1 - drawn.y0 + 1;
    ImageRgba out{w + 2 * margin, h + 2 * margin, {}};
    out.pixels.assign(static_cast<std::size_t>(out.width) * out.height * 4, 0);
    // The canvas is still held while its visible part is copied, so the peak counts both.
    hold(out.pixels.size());
    for (int y = 0; y < h; ++y)
        std::copy_n(&canvas.pixels[(static_cast<std::size_t>(drawn.y0 + y) * canvas.width + drawn.x0) * 4],
                    static_cast<std::size_t>(w) * 4,
                    &out.pixels[(static_cast<std::size_t>(margin + y) * out.width + margin) * 4]);
    // The place is in canvas pixels at the plan's density and can be negative: a picture starting
    // at pixel 2 with a margin of 8 starts at -6.
    if (info) *info = {{box.x0 + drawn.x0 - margin, box.y0 + drawn.y0 - margin, out.width, out.height}, peak, largestFile};
    return out;
}

}  // namespace velnora
