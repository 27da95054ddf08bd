/*
 * Turns the JSON index files into a table of entries and builds sprites, sheets, animations,
 * texts, clips and fonts from it on first request, handing out pointers to objects it keeps.
 * Loading a sprite reads no pixels: its texture is filled later, on the spot by Decode, or in the
 * background by DecodeInBackground, PostDecodes and CollectDecoded, in that order. A picture can
 * come from its whole page or "alone", as a small texture cut from the page's file. EndFrame
 * counts frames and releases textures not drawn for a while; a released texture can be decoded
 * again, since its sprites stay.
 */
#include "engine/resources.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/png.h"
#include "engine/worker.h"

namespace velnora {

using nlohmann::json;

// One index entry with what has been built from it. The fields keep the JSON, and the pointers
// stay null until the matching Load method fills them, so later calls return the same object.
struct Resources::Entry {
    std::string type;
    json fields;
    // Owned by sprites_, unlike the members below, which the entry owns. For an "anim" entry this
    // is its still picture.
    const Sprite* sprite = nullptr;
    std::unique_ptr<SpriteSheet> sheet;
    std::unique_ptr<Animation> animation;
    std::unique_ptr<DataAsset> data;
    std::unique_ptr<AudioClip> audio;
    std::unique_ptr<FontAsset> font;
    bool loaded = false;
};

// A linear search: with duplicate names the first in index order wins, and an unknown name gives
// null.
const Sprite* SpriteSheet::Find(const std::string& name) const {
    for (const Sprite* s : sprites)
        if (s->name == name) return s;
    return nullptr;
}

Resources::Resources(IFileSystem* files, IRenderer* renderer, IAudioDevice* audio)
    : files_(files), renderer_(renderer), audio_(audio) {}

// Destroys the renderer's textures, so the renderer must still be alive here. kWhiteTexture marks
// a texture that has no picture of its own in the renderer (undecoded, released or failed), so
// that id is skipped.
Resources::~Resources() {
    if (!renderer_) return;
    for (auto& [name, texture] : textures_)
        if (texture->id != kWhiteTexture) renderer_->DestroyTexture(texture->id);
    for (auto& [name, texture] : aloneTextures_)
        if (texture->id != kWhiteTexture) renderer_->DestroyTexture(texture->id);
}

// A refused index file is left out whole; the others still load.
Status Resources::LoadIndex() {
    if (!files_) return Status::Failure("no file system");
    std::string problems;
    // Problems are joined with "; " into one message, so a single Status can report several bad
    // files.
    auto refuse = [&problems](const std::string& problem) { problems += (problems.empty() ? "" : "; ") + problem; };
    for (const std::string& name : files_->ListAssets("index")) {
        auto bytes = files_->ReadAsset("index/" + name);
        if (!bytes) {
            refuse("cannot read index/" + name);
            continue;
        }
        // The last argument turns exceptions off: malformed text gives a discarded value, which
        // the next line catches.
        json parsed = json::parse(bytes->begin(), bytes->end(), nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object()) {
            refuse("index/" + name + " is not a JSON object");
            continue;
        }
        // The entries of earlier files stay even when this one is refused, so a failed Status can
        // still leave a usable table.
        if (Status added = AddIndex(parsed); !added.Ok()) refuse("index/" + name + ": " + added.error);
    }
    return problems.empty() ? Status::Success() : Status::Failure(problems);
}

namespace {

// A missing key passes, because the loaders have a default for it; a key that is present but null
// does not. The contains test comes first because reading a missing key of a const json object is
// undefined.
bool IsText(const json& fields, const char* key) { return !fields.contains(key) || fields[key].is_string(); }

// A picture's place in its texture: four numbers, none negative or past the largest texture.
bool IsRect(const json& rect) {
    if (!rect.is_array() || rect.size() != 4) return false;
    for (const json& v : rect) {
        if (!v.is_number()) return false;
        const double d = v.get<double>();
        // Written as a negated range so that a NaN would be refused too. The bound also keeps the
        // conversion to int in MakeSprite within range.
        if (!(d >= 0 && d <= kMaxPictureSide)) return false;
    }
    return true;
}

// Returns the problem, or an empty string when the picture can go to MakeSprite, which reads these
// fields without checking their types again.
std::string CheckFrame(const json& frame) {
    if (!frame.is_object()) return "a picture is not an object";
    if (!IsText(frame, "name") || !IsText(frame, "texture")) return "a picture's name or texture is not a text";
    if (frame.contains("rect") && !IsRect(frame["rect"])) return "a picture's rect is not four sizes from 0 to 8192";
    return "";
}

std::string CheckFrames(const json& fields, const char* key) {
    if (!fields.contains(key)) return "";
    if (!fields[key].is_array()) return std::string(key) + " is not a list";
    for (const json& frame : fields[key])
        if (std::string problem = CheckFrame(frame); !problem.empty()) return problem;
    return "";
}

// What the loaders below read from an entry, checked before anything is kept.
std::string CheckEntry(const json& e) {
    const std::string type = e["type"].get<std::string>();
    if (!IsText(e, "file")) return "file is not a text";
    if (type == "sprite") return CheckFrame(e);
    if (type == "sheet") return CheckFrames(e, "sprites");
    if (type == "anim") {
        if (!IsText(e, "name")) return "name is not a text";
        if (e.contains("fps") && !e["fps"].is_number()) return "fps is not a number";
        if (e.contains("loop") && !e["loop"].is_boolean()) return "loop is not true or false";
        if (e.contains("still"))
            if (std::string problem = CheckFrame(e["still"]); !problem.empty()) return problem;
        return CheckFrames(e, "frames");
    }
    return "";
}

}  // namespace

// Works in two passes, first checking every entry and then storing them, so a bad entry at the end
// of a file leaves nothing of that file behind.
Status Resources::AddIndex(const json& entries) {
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (!it->is_object() || !it->contains("type") || !(*it)["type"].is_string())
            return Status::Failure("entry " + it.key() + " has no type");
        if (std::string problem = CheckEntry(*it); !problem.empty())
            return Status::Failure("entry " + it.key() + ": " + problem);
    }
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        auto entry = std::make_unique<Entry>();
        entry->type = (*it)["type"].get<std::string>();
        entry->fields = *it;
        // A path that is already known gets the new entry, and the old one is destroyed with the
        // sheet, animation or data built in it. Pointers to those end here, so indexes belong
        // before the loads.
        entries_[it.key()] = std::move(entry);
    }
    return Status::Success();
}

// The keys are sorted, so the matches form one run that starts at lower_bound. With "a/x", "ui/a",
// "ui/b" and "world/c", the prefix "ui/" starts at "ui/a" and stops at "world/c". An empty prefix
// gives every path.
std::vector<std::string> Resources::PathsWithPrefix(const std::string& prefix) const {
    std::vector<std::string> out;
    for (auto it = entries_.lower_bound(prefix); it != entries_.end() && it->first.rfind(prefix, 0) == 0; ++it)
        out.push_back(it->first);
    return out;
}

// Makes the record of a texture without reading its file; sprites with the same texture name share
// one record. The density is looked at just this once, so a later change of it does not affect a
// texture already made.
const Texture* Resources::LoadTexture(const std::string& name) {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second.get();
    auto texture = std::make_unique<Texture>();
    texture->name = name;
    // The density decides which file a texture is read from, and so how its rectangles scale.
    const bool wantHigh = renderer_ && renderer_->Density() >= 1.5f;
    if (wantHigh && files_ && files_->AssetExists(name + "@2x.png")) texture->pixelsPerUnit = 2;
    return (textures_[name] = std::move(texture)).get();
}

// Decodes at once, in the calling thread. The texture is looked up again by name because the
// caller's is const and the one in textures_ can be changed.
void Resources::Decode(const Texture& constTexture) {
    if (constTexture.cropped) {
        DecodeAlone({&constTexture});
        return;
    }
    auto it = textures_.find(constTexture.name);
    if (it == textures_.end() || it->second->decoded) return;
    Texture& texture = *it->second;
    // Set before the read, so that a file that is absent or refused is not read again at each
    // draw. Such a texture keeps the id it had.
    texture.decoded = true;
    // -1 means not drawn since it was decoded. EndFrame leaves such a texture alone, so a
    // preloaded picture survives until its first use.
    texture.lastDrawn = -1;
    std::optional<Bytes> bytes;
    if (files_) bytes = files_->ReadAsset(FileOf(texture));
    if (!bytes && Arriving(texture)) {
        texture.decoded = false;  // asked again when next drawn
        return;
    }
    std::optional<ImageRgba> image;
    if (bytes) image = DecodePng(*bytes);
    if (!image) return;
    texture.width = image->width;
    texture.height = image->height;
    if (renderer_) texture.id = renderer_->CreateTexture(*image);
}

bool Resources::Arriving(const Texture& texture) const { return files_ && files_->AssetArriving(FileOf(texture)); }

std::string Resources::FileOf(const Texture& texture) {
    return texture.name + (texture.pixelsPerUnit == 2 ? "@2x.png" : ".png");
}

// Decodes cropped textures, skipping those that are whole or decoded already, and groups them by
// file so that each file is read once.
void Resources::DecodeAlone(const std::vector<const Texture*>& textures) {
    // Every texture here is this object's own; the pictures of one file are read in one pass over its rows.
    std::map<std::string, std::vector<Texture*>> byFile;
    for (const Texture* t : textures)
        if (t->cropped && !t->decoded) byFile[FileOf(*t)].push_back(const_cast<Texture*>(t));
    for (auto& [file, group] : byFile) {
        // The same texture may be listed twice, for example by a repeated frame. Without removing
        // the duplicate it would get two renderer textures, and the first id would be lost.
        // Sorting puts equal pointers side by side for unique.
        std::sort(group.begin(), group.end());
        group.erase(std::unique(group.begin(), group.end()), group.end());
        std::vector<PixelRect> rects;
        for (Texture* t : group) {
            t->decoded = true;
            if (t->lastDrawn != frame_) t->lastDrawn = -1;  // a drawing that waits for it has marked it
            // rects and group run in parallel: picture i of the result belongs to texture i of the
            // group, so neither may be reordered from here on.
            rects.push_back(t->crop);
        }
        std::optional<Bytes> bytes;
        if (files_) bytes = files_->ReadAsset(file);
        // The textures of a group share one file, so asking for the first answers for all. They go
        // back to undecoded and can be asked for again.
        if (!bytes && Arriving(*group.front())) {
            for (Texture* t : group) t->decoded = false;
            continue;
        }
        // Starts with an empty result for each texture, so an unreadable file takes the same path
        // below as a refused picture.
        std::vector<std::optional<ImageRgba>> images(group.size());
        if (bytes) images = DecodePngRects(*bytes, rects);
        // The whole group is remembered before anything is evicted, and then passed as the
        // textures to keep. Otherwise a large group could push out its own members. Evicting
        // before the uploads frees old pictures first.
        for (Texture* t : group) Remember(t);
        EvictAlone(group);
        for (std::size_t i = 0; i < group.size(); ++i) {
            Texture& texture = *group[i];
            if (!images[i]) continue;
            texture.width = images[i]->width;
            texture.height = images[i]->height;
            if (renderer_) texture.id = renderer_->CreateTexture(*images[i]);
        }
    }
}

// A picture the worker decodes: the job of its file writes the file's pictures into `images` and nothing
// else, and shares them, so that they may outlive these resources.
struct Resources::Decoding {
    // CollectDecoded passes over an entry while this is null, so a request that is not posted yet
    // cannot be dropped.
    std::shared_ptr<const WorkerJob> job;  // none until the step's end hands the request over
    std::shared_ptr<std::vector<std::optional<ImageRgba>>> images;
    // Whether the file was still arriving when the job read it: by the time the job is collected it
    // may have arrived, and the texture must then be decoded again rather than be taken for empty.
    std::shared_ptr<bool> arriving;
    // The place of this texture's picture in `images`, which all textures of the same job share.
    std::size_t index = 0;
};

// Only notes the request; PostDecodes starts the work. The entry in decoding_ is made here so that
// asking again before the result is collected adds no second request. Without a worker the picture
// is decoded on the spot.
void Resources::DecodeInBackground(const Texture& texture) {
    if (texture.decoded || decoding_.contains(&texture)) return;
    if (!worker_) {
        Decode(texture);
        return;
    }
    decoding_[&texture] = std::make_shared<Decoding>();
    requested_.push_back(&texture);
}

// The pictures asked for during the step, one job a file: its rows are decoded once for all of them.
void Resources::PostDecodes() {
    if (requested_.empty() || !worker_) return;
    std::map<std::string, std::vector<const Texture*>> byFile;
    // Whole pages and cut pictures of one file need different jobs, so the key tells them apart:
    // "ui.png#whole" for the page, "ui.png" for its pieces.
    for (const Texture* texture : requested_) byFile[FileOf(*texture) + (texture->cropped ? "" : "#whole")].push_back(texture);
    requested_.clear();
    for (auto& [key, textures] : byFile) {
        const bool whole = !textures.front()->cropped;
        auto images = std::make_shared<std::vector<std::optional<ImageRgba>>>(textures.size());
        std::vector<PixelRect> rects;
        for (const Texture* texture : textures) rects.push_back(texture->crop);
        auto arriving = std::make_shared<bool>(false);
        // The job captures copies and shared results, not this object or its textures, so nothing
        // the main thread changes is touched from the worker. The file system is captured as a
        // bare pointer and has to outlive the job.
        auto job = worker_->Post([images, arriving, files = files_, file = FileOf(*textures.front()), rects, whole] {
            if (!files) return;
            // Asked before the read: a file that arrives in between is read, or else counts as arriving.
            const bool wasArriving = files->AssetArriving(file);
            std::optional<Bytes> bytes = files->ReadAsset(file);
            if (!bytes) {
                *arriving = wasArriving;
                return;
            }
            if (whole) {
                (*images)[0] = DecodePng(*bytes);
                return;
            }
            std::vector<std::optional<ImageRgba>> cut = DecodePngRects(*bytes, rects);
            for (std::size_t i = 0; i < cut.size() && i < images->size(); ++i) (*images)[i] = std::move(cut[i]);
        });
        for (std::size_t i = 0; i < textures.size(); ++i) {
            // The entry exists: DecodeInBackground made it along with the request, and
            // CollectDecoded does not erase entries that have no job.
            Decoding& d = *decoding_[textures[i]];
            d.job = job;
            d.images = images;
            d.arriving = arriving;
            d.index = whole ? 0 : i;  // a whole page is one texture, however often it was asked for
        }
    }
}

// A picture the worker decoded reaches the renderer as one decoded on the spot: kept until drawn.
void Resources::Upload(Texture& texture, const std::optional<ImageRgba>& image) {
    texture.decoded = true;
    texture.lastDrawn = -1;
    if (texture.cropped) {
        Remember(&texture);
        EvictAlone({&texture});
    }
    if (!image) return;
    texture.width = image->width;
    texture.height = image->height;
    if (renderer_) texture.id = renderer_->CreateTexture(*image);
}

// At most kUploadBytesPerStep of pictures a step reach the renderer (one larger picture alone): a page of
// previews arrives over a few frames instead of in one long one. A picture costs the main thread about a
// millisecond a megabyte, mostly in faulting in the renderer's fresh copy.
void Resources::CollectDecoded() {
    std::size_t uploaded = 0;
    for (auto it = decoding_.begin(); it != decoding_.end();) {
        const Decoding& d = *it->second;
        if (!d.job || !d.job->Done()) {
            ++it;
            continue;
        }
        auto* texture = const_cast<Texture*>(it->first);  // every texture is this object's own
        const std::optional<ImageRgba>& image = (*d.images)[d.index];
        // Drawn (and so decoded) meanwhile: the worker's copy is not needed.
        if (!texture->decoded && (image || !*d.arriving)) {
            const std::size_t bytes = image ? image->pixels.size() : 0;
            // The first picture passes whatever its size, or one above the limit would wait
            // forever. With pictures of 60% and 50% of the limit, the first goes up now, and the
            // break leaves the second in decoding_ for the next step.
            if (uploaded > 0 && uploaded + bytes > kUploadBytesPerStep) break;
            uploaded += bytes;
            Upload(*texture, image);
        }
        it = decoding_.erase(it);
    }
}

// Builds a sprite from checked fields. Its width and height stay in the index's units, while rect
// is in pixels of the file chosen: [10, 20, 30, 40] at two pixels per unit gives a 30 by 40 sprite
// with the rect {20, 40, 60, 80}. Without a rect both get zero sizes.
const Sprite* Resources::MakeSprite(const json& frame) {
    auto sprite = std::make_unique<Sprite>();
    sprite->name = frame.value("name", "");
    const std::string textureName = frame.value("texture", "");
    sprite->texture = LoadTexture(textureName);
    const json rect = frame.value("rect", json::array({0, 0, 0, 0}));
    const float scale = sprite->texture->pixelsPerUnit;
    if (rect.is_array() && rect.size() == 4) {
        sprite->width = rect[2].get<float>();
        sprite->height = rect[3].get<float>();
        sprite->rect = {static_cast<int>(rect[0].get<float>() * scale), static_cast<int>(rect[1].get<float>() * scale),
                        static_cast<int>(sprite->width * scale), static_cast<int>(sprite->height * scale)};
    }
    // sprites_ holds pointers, so growing the list moves no sprite, and the addresses already
    // handed out stay valid.
    sprites_.push_back(std::move(sprite));
    return sprites_.back().get();
}

const Sprite* Resources::LoadSprite(const std::string& path) {
    auto it = entries_.find(path);
    if (it == entries_.end()) return nullptr;
    Entry& e = *it->second;
    // An animation loaded as a picture is its still picture.
    if (e.type == "anim") {
        // Without a still picture the result is null, and the frames are not used in its place.
        if (!e.sprite && e.fields.contains("still")) e.sprite = MakeSprite(e.fields["still"]);
        return e.sprite;
    }
    if (e.type != "sprite") return nullptr;
    if (!e.sprite) {
        json fields = e.fields;
        // The name defaults to the last part of the path: "ui/icons/coin" gives "coin". Without a
        // slash, rfind returns npos, adding 1 wraps to 0, and the whole path is the name.
        if (!fields.contains("name")) fields["name"] = path.substr(path.rfind('/') + 1);
        e.sprite = MakeSprite(fields);
    }
    return e.sprite;
}

// Gives the page's sprite or the lone one, depending on whether the page is decoded at this
// moment, so two calls for the same path may return different pointers. Both stay valid.
const Sprite* Resources::LoadSpriteAlone(const std::string& path) {
    // A page that is decoded already costs nothing more to draw from.
    const Sprite* shared = LoadSprite(path);
    if (!shared || shared->texture->decoded) return shared;
    return AloneOf(path, *shared);
}

// The sprite alone under `key`, made from its page's sprite the first time.
const Sprite* Resources::AloneOf(const std::string& key, const Sprite& shared) {
    if (auto it = aloneSprites_.find(key); it != aloneSprites_.end()) {
        // Asking again counts as use and moves the texture to the recent end of the list. An
        // undecoded one is not added; it joins when its pixels come.
        if (it->second->texture->decoded) TouchAlone(const_cast<Texture*>(it->second->texture));
        return it->second;
    }
    // The copy keeps the page's name and density, so FileOf leads to the same file. The id must be
    // reset: with the page's id, releasing this texture would destroy the page's.
    auto texture = std::make_unique<Texture>(*shared.texture);
    texture->id = kWhiteTexture;
    texture->decoded = false;
    texture->cropped = true;
    texture->crop = shared.rect;
    texture->width = shared.rect.w;
    texture->height = shared.rect.h;
    texture->lastDrawn = -1;
    auto sprite = std::make_unique<Sprite>(shared);
    sprite->texture = texture.get();
    // The texture holds just the crop, so the sprite starts at its corner: a page rect of {64, 32,
    // 16, 16} becomes the crop, and the sprite's own rect is {0, 0, 16, 16}.
    sprite->rect = {0, 0, shared.rect.w, shared.rect.h};
    aloneTextures_[key] = std::move(texture);
    sprites_.push_back(std::move(sprite));
    return aloneSprites_[key] = sprites_.back().get();
}

// Unlike the sprite and animation versions, this gives lone pictures even when the page is
// decoded. Each is keyed by its place, such as "path#0", since names in a sheet may repeat.
const SpriteSheet* Resources::LoadSheetAlone(const std::string& path) {
    const SpriteSheet* shared = LoadSheet(path);
    if (!shared) return nullptr;
    std::unique_ptr<SpriteSheet>& alone = aloneSheets_[path];
    if (!alone) {
        alone = std::make_unique<SpriteSheet>();
        for (std::size_t i = 0; i < shared->sprites.size(); ++i)
            alone->sprites.push_back(AloneOf(path + "#" + std::to_string(i), *shared->sprites[i]));
    }
    return alone.get();
}

const Animation* Resources::LoadAnimationAlone(const std::string& path) {
    const Animation* shared = LoadAnimation(path);
    if (!shared) return nullptr;
    const bool pagesDecoded = std::all_of(shared->frames.begin(), shared->frames.end(),
                                          [](const Sprite* frame) { return frame->texture->decoded; });
    // One undecoded page is enough to go on to the lone frames. An animation without frames counts
    // as decoded and is returned as it is.
    if (pagesDecoded) return shared;
    std::unique_ptr<Animation>& alone = aloneAnimations_[path];
    if (!alone) {
        // The copy takes over the name, speed and looping; then each frame is swapped for its lone
        // counterpart at the same place.
        alone = std::make_unique<Animation>(*shared);
        for (std::size_t i = 0; i < alone->frames.size(); ++i)
            alone->frames[i] = AloneOf(path + "#" + std::to_string(i), *shared->frames[i]);
    }
    return alone.get();
}

// The alone textures asked for last are kept decoded; the oldest beyond the limit give their pixels back,
// except those drawn lately (still on screen, or a playing animation's: they would be decoded again soon).
void Resources::TouchAlone(Texture* texture) {
    Remember(texture);
    EvictAlone({texture});
}

// The list runs from oldest to newest. Erasing first keeps a texture in it once, so the list's
// size is a true count for EvictAlone.
void Resources::Remember(Texture* texture) {
    std::erase(aloneRecent_, texture);
    aloneRecent_.push_back(texture);
}

// Walks from the oldest and stops as soon as the count is within kAloneDecoded. Textures in `keep`
// or drawn lately are passed over, so the list can stay above the limit when nothing else is left.
void Resources::EvictAlone(const std::vector<Texture*>& keep) {
    for (auto it = aloneRecent_.begin(); aloneRecent_.size() > kAloneDecoded && it != aloneRecent_.end();) {
        if (DrawnLately(**it) || std::find(keep.begin(), keep.end(), *it) != keep.end()) {
            ++it;
            continue;
        }
        Release(**it);
        it = aloneRecent_.erase(it);
    }
}

// Gives back the pixels but keeps the record, so sprites that point to it stay valid and a later
// Decode fills it again. The caller takes a cropped texture off aloneRecent_ itself.
void Resources::Release(Texture& texture) {
    if (renderer_ && texture.id != kWhiteTexture) renderer_->DestroyTexture(texture.id);
    texture.id = kWhiteTexture;
    texture.decoded = false;
}

// Lists textures with a picture in the renderer. The id is tested as well because a failed file
// also counts as decoded.
std::vector<const Texture*> Resources::DecodedTextures() const {
    std::vector<const Texture*> out;
    for (const auto& [name, texture] : textures_)
        if (texture->decoded && texture->id != kWhiteTexture) out.push_back(texture.get());
    for (const auto& [path, texture] : aloneTextures_)
        if (texture->decoded && texture->id != kWhiteTexture) out.push_back(texture.get());
    return out;
}

void Resources::EndFrame() {
    // A texture last drawn in frame 100 is released at the end of frame 100 + kUndrawnFrames.
    // Those not drawn since decoding (-1) stay, and so do failed ones, which have nothing to give
    // back.
    auto undrawn = [this](const Texture& t) {
        return t.decoded && t.id != kWhiteTexture && t.lastDrawn >= 0 && frame_ - t.lastDrawn >= kUndrawnFrames;
    };
    for (auto& [name, texture] : textures_)
        if (undrawn(*texture)) Release(*texture);
    // Lone textures join this list when decoded, so walking it is enough. A released one must
    // leave it, or it would still take up a place in EvictAlone's count.
    for (auto it = aloneRecent_.begin(); it != aloneRecent_.end();) {
        if (!undrawn(**it)) {
            ++it;
            continue;
        }
        Release(**it);
        it = aloneRecent_.erase(it);
    }
    // Advanced last, so the ages above are measured against the frame that is ending.
    ++frame_;
}

const SpriteSheet* Resources::LoadSheet(const std::string& path) {
    auto it = entries_.find(path);
    if (it == entries_.end() || it->second->type != "sheet") return nullptr;
    Entry& e = *it->second;
    // Built once. The sprites keep the order of the index, which the "#0", "#1" keys of
    // LoadSheetAlone rely on.
    if (!e.sheet) {
        e.sheet = std::make_unique<SpriteSheet>();
        for (const json& frame : e.fields.value("sprites", json::array())) e.sheet->sprites.push_back(MakeSprite(frame));
    }
    return e.sheet.get();
}

const Animation* Resources::LoadAnimation(const std::string& path) {
    auto it = entries_.find(path);
    if (it == entries_.end() || it->second->type != "anim") return nullptr;
    Entry& e = *it->second;
    if (!e.animation) {
        e.animation = std::make_unique<Animation>();
        e.animation->name = e.fields.value("name", path.substr(path.rfind('/') + 1));
        e.animation->fps = e.fields.value("fps", 8.0f);
        e.animation->loop = e.fields.value("loop", true);
        for (const json& frame : e.fields.value("frames", json::array()))
            e.animation->frames.push_back(MakeSprite(frame));
    }
    return e.animation.get();
}

// Keeps the file's text, and its JSON too when it parses; otherwise json is left unset and the
// text is still returned.
const DataAsset* Resources::LoadData(const std::string& path) {
    auto it = entries_.find(path);
    if (it == entries_.end() || it->second->type != "data") return nullptr;
    Entry& e = *it->second;
    if (!e.data) {
        auto bytes = files_ ? files_->ReadAsset(e.fields.value("file", "")) : std::nullopt;
        // Nothing is stored on a failed read, so the next call tries the file again.
        if (!bytes) return nullptr;
        e.data = std::make_unique<DataAsset>();
        e.data->text.assign(bytes->begin(), bytes->end());
        json parsed = json::parse(e.data->text, nullptr, false);
        if (!parsed.is_discarded()) e.data->json = std::make_shared<const json>(std::move(parsed));
    }
    return e.data.get();
}

// A known clip is returned even without an audio device, with its path but no id loaded for it.
// The device is asked once a path, as the entry keeps the clip.
const AudioClip* Resources::LoadAudio(const std::string& path) {
    auto it = entries_.find(path);
    if (it == entries_.end() || it->second->type != "audio") return nullptr;
    Entry& e = *it->second;
    if (!e.audio) {
        e.audio = std::make_unique<AudioClip>();
        e.audio->path = path;
        if (audio_) e.audio->id = audio_->LoadClip(e.fields.value("file", ""));
    }
    return e.audio.get();
}

const FontAsset* Resources::LoadFont(const std::string& path) {
    auto it = entries_.find(path);
    if (it == entries_.end() || it->second->type != "font") return nullptr;
    Entry& e = *it->second;
    if (!e.font) e.font = std::make_unique<FontAsset>(FontAsset{e.fields.value("file", "")});
    return e.font.get();
}

// Registering a path again replaces its builder. Templates have their own table, so they need no
// index entry.
void Resources::RegisterTemplate(const std::string& path, TemplateBuilder builder) {
    templates_[path] = std::move(builder);
}

const TemplateBuilder* Resources::LoadTemplate(const std::string& path) const {
    auto it = templates_.find(path);
    return it == templates_.end() ? nullptr : &it->second;
}

// Loads ahead of use, decoding whole pages at once in the calling thread. Sprites on one page cost
// a single decode, since Decode returns early for the rest. An unknown path, or a type not listed
// here, does nothing.
void Resources::Preload(const std::string& path) {
    auto it = entries_.find(path);
    if (it == entries_.end()) return;
    const std::string& type = it->second->type;
    if (type == "sprite") {
        if (const Sprite* s = LoadSprite(path)) Decode(*s->texture);
    } else if (type == "sheet") {
        if (const SpriteSheet* sheet = LoadSheet(path))
            for (const Sprite* s : sheet->sprites) Decode(*s->texture);
    } else if (type == "anim") {
        if (const Animation* a = LoadAnimation(path))
            for (const Sprite* s : a->frames) Decode(*s->texture);
    } else if (type == "data") {
        LoadData(path);
    } else if (type == "audio") {
        LoadAudio(path);
    }
}

}  // namespace velnora

namespace velnora {

// Like Preload, but for lone pictures: Decode sends cropped textures on to DecodeAlone and returns
// early for those already decoded. A path that is neither a sprite nor an animation does nothing,
// because LoadSpriteAlone gives null for it.
void Resources::PreloadAlone(const std::string& path) {
    auto it = entries_.find(path);
    if (it == entries_.end()) return;
    if (it->second->type == "anim") {
        if (const Animation* a = LoadAnimationAlone(path))
            for (const Sprite* s : a->frames) Decode(*s->texture);
    } else if (const Sprite* s = LoadSpriteAlone(path)) {
        Decode(*s->texture);
    }
}

}  // namespace velnora
