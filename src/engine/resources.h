#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "base/result.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/renderer.h"

namespace velnora {

class GameObject;
class Worker;
class WorkerJob;

// A picture on the renderer. Pixels per layout unit is 1 or 2. Its file is decoded the first time
// it is drawn or preloaded, so pictures of panels nobody opens cost nothing.
struct Texture {
    TextureId id = kWhiteTexture;
    int width = 0, height = 0;
    float pixelsPerUnit = 1;
    bool decoded = false;
    std::string name;  // without extension; "" for pictures made in code
    // A texture of one sprite alone: only this rectangle of the file (in the file's pixels) is decoded.
    bool cropped = false;
    PixelRect crop;
    // The frame whose drawing last used it (Resources::MarkDrawn); -1 since its decoding, until drawn.
    mutable long lastDrawn = -1;
};

// A rectangle of a texture, with the name the content gave it.
struct Sprite {
    std::string name;
    const Texture* texture = nullptr;
    PixelRect rect;  // in texture pixels
    float width = 0, height = 0;  // natural size in layout units
};

struct SpriteSheet {
    std::vector<const Sprite*> sprites;  // in content order
    const Sprite* Find(const std::string& name) const;
};

// A frame animation ("animation controller"): named as its item, played on game time.
struct Animation {
    std::string name;
    float fps = 8;
    bool loop = true;
    std::vector<const Sprite*> frames;
};

struct DataAsset {
    std::string text;
    std::shared_ptr<const nlohmann::json> json;  // null when the text is not JSON
};

struct AudioClip {
    std::string path;
    ClipId id = kNoClip;
};

struct FontAsset {
    std::string file;  // relative to the assets folder
};

// Builds a new object tree under the given parent; registered by the game under a resource path.
using TemplateBuilder = std::function<GameObject*(GameObject& parent)>;

// Content by resource path. Loads are cached; a path that holds nothing loads as nothing
// (nullptr), which is how the game asks whether something exists.
class Resources {
public:
    Resources(IFileSystem* files, IRenderer* renderer, IAudioDevice* audio);
    ~Resources();

    // Reads every index file under index/; a refused file is left out whole and named in the failure.
    Status LoadIndex();
    // Adds entries directly (tests, generated content). The JSON has the index file shape.
    Status AddIndex(const nlohmann::json& entries);

    const Sprite* LoadSprite(const std::string& path);
    // The same picture on a texture of its own that holds only its pixels, for what shows a few pictures
    // of many pages (the slot previews, the doll's worn pictures): drawing it never decodes a whole page.
    // When its page is decoded already, the page's own sprite. At most kAloneDecoded of these stay decoded
    // besides those drawn in the last second; the ones asked for longest ago give their pixels back and are
    // decoded again when drawn.
    const Sprite* LoadSpriteAlone(const std::string& path);
    static constexpr std::size_t kAloneDecoded = 160;
    // The same for an animation: each frame on a texture of its own (the worn items of the doll), or the
    // animation itself when every frame's page is decoded already.
    const Animation* LoadAnimationAlone(const std::string& path);
    const SpriteSheet* LoadSheet(const std::string& path);
    // A sheet whose sprites are each alone (the UI sheet: the editor draws a few dozen of its pictures, spread
    // over pages that would hold far more decoded whole).
    const SpriteSheet* LoadSheetAlone(const std::string& path);
    const Animation* LoadAnimation(const std::string& path);
    const DataAsset* LoadData(const std::string& path);
    const AudioClip* LoadAudio(const std::string& path);
    const FontAsset* LoadFont(const std::string& path);
    void RegisterTemplate(const std::string& path, TemplateBuilder builder);
    const TemplateBuilder* LoadTemplate(const std::string& path) const;

    // Decodes what a path needs (its textures) ahead of use: the loading screen's real work.
    void Preload(const std::string& path);
    // Decodes a sprite or an animation as LoadSpriteAlone and LoadAnimationAlone give it.
    void PreloadAlone(const std::string& path);
    // Decodes a texture's file and hands it to the renderer, once.
    void Decode(const Texture& texture);
    // Decodes pictures alone (LoadSpriteAlone, LoadSheetAlone): those of one page in one pass over its rows,
    // which costs what the lowest of them costs alone.
    void DecodeAlone(const std::vector<const Texture*>& textures);
    // Decodes a texture's file on the worker (on the spot without one): the requests of a step are handed
    // over at its end, one job a file (PostDecodes), and a later step hands the pictures to the renderer
    // (CollectDecoded), at most kUploadBytesPerStep of them a step. A picture decoded so is kept, as
    // one decoded ahead of use, until it has been drawn. Asking again while it is under way does nothing.
    void DecodeInBackground(const Texture& texture);
    void PostDecodes();
    void CollectDecoded();
    // Pictures asked for in the background and not yet handed to the renderer.
    bool DecodesUnderWay() const { return !requested_.empty() || !decoding_.empty(); }
    static constexpr std::size_t kUploadBytesPerStep = 4u << 20;
    void UseWorker(Worker* worker) { worker_ = worker; }
    // The drawing of a frame marks the textures it uses; at the frame's end, a texture that was drawn but
    // that nothing has drawn for kUndrawnFrames frames gives its pixels back (a page of a panel no longer
    // shown, the pictures of a closed window), and is decoded again when next drawn. A texture decoded
    // ahead of use is kept until it has been drawn.
    void MarkDrawn(const Texture& texture) { texture.lastDrawn = frame_; }
    void EndFrame();
    static constexpr long kUndrawnFrames = 120;
    // The textures decoded now (pages, and pictures alone), for measuring.
    std::vector<const Texture*> DecodedTextures() const;
    // Every indexed path that starts with the prefix, in order.
    std::vector<std::string> PathsWithPrefix(const std::string& prefix) const;

private:
    struct Entry;
    const Texture* LoadTexture(const std::string& name);
    const Sprite* MakeSprite(const nlohmann::json& frame);

    IFileSystem* files_;
    IRenderer* renderer_;
    IAudioDevice* audio_;
    std::map<std::string, std::unique_ptr<Entry>> entries_;
    std::map<std::string, std::unique_ptr<Texture>> textures_;
    std::vector<std::unique_ptr<Sprite>> sprites_;
    std::map<std::string, std::unique_ptr<Texture>> aloneTextures_;
    std::map<std::string, const Sprite*> aloneSprites_;
    std::vector<Texture*> aloneRecent_;  // decoded alone textures, the most recently asked for last
    void TouchAlone(Texture* texture);
    void Remember(Texture* texture);
    void EvictAlone(const std::vector<Texture*>& keep);
    static std::string FileOf(const Texture& texture);
    // Its file is on its way: it stays undecoded, drawn as nothing, until the file has arrived.
    bool Arriving(const Texture& texture) const;
    std::map<std::string, std::unique_ptr<SpriteSheet>> aloneSheets_;
    const Sprite* AloneOf(const std::string& key, const Sprite& shared);
    void Release(Texture& texture);
    // Drawn within the last second: on screen, or a frame of an animation that plays (every frame of one
    // comes round within a second), which would be decoded again at its next turn.
    static constexpr long kLatelyFrames = 60;
    bool DrawnLately(const Texture& texture) const {
        return texture.lastDrawn >= 0 && frame_ - texture.lastDrawn <= kLatelyFrames;
    }
    std::map<std::string, std::unique_ptr<Animation>> aloneAnimations_;
    long frame_ = 0;
    std::map<std::string, TemplateBuilder> templates_;
    void Upload(Texture& texture, const std::optional<ImageRgba>& image);
    Worker* worker_ = nullptr;
    struct Decoding;
    std::map<const Texture*, std::shared_ptr<Decoding>> decoding_;
    std::vector<const Texture*> requested_;
};

}  // namespace velnora
