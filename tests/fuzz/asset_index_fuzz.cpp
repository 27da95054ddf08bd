// Fuzz target of the asset index: every input is an index file beside a few real pictures and a data file,
// read at both screen densities. A refused file is left out whole, with its reason; from an accepted one
// every path loads as each kind of content, is decoded whole and alone, drawn, given back after the frames
// a texture is kept undrawn and decoded again. A picture alone is never larger than its rectangle.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/resources.h"
#include "fuzz_assets.h"
#include "platform/headless/software_renderer.h"

namespace {

using velnora::Resources;

void Require(bool holds) {
    if (!holds) std::abort();
}

void LoadEverything(Resources& resources, const std::string& path) {
    const velnora::Sprite* sprite = resources.LoadSprite(path);
    const velnora::Sprite* alone = resources.LoadSpriteAlone(path);
    Require((sprite == nullptr) == (alone == nullptr));
    if (sprite) Require(sprite->texture != nullptr);
    if (const velnora::SpriteSheet* sheet = resources.LoadSheet(path)) {
        const velnora::SpriteSheet* sheetAlone = resources.LoadSheetAlone(path);
        Require(sheetAlone && sheetAlone->sprites.size() == sheet->sprites.size());
    }
    if (const velnora::Animation* animation = resources.LoadAnimation(path)) {
        const velnora::Animation* animationAlone = resources.LoadAnimationAlone(path);
        Require(animationAlone && animationAlone->frames.size() == animation->frames.size());
    }
    resources.LoadData(path);
    resources.LoadAudio(path);
    resources.LoadFont(path);
    resources.Preload(path);
    resources.PreloadAlone(path);
    if (alone && alone != sprite) {
        const velnora::Texture& texture = *alone->texture;
        Require(texture.width <= sprite->rect.w && texture.height <= sprite->rect.h);
        resources.MarkDrawn(texture);
    }
    if (sprite) resources.MarkDrawn(*sprite->texture);
}

void ReadAt(float density, const velnora::Bytes& index) {
    velnora::fuzz::FuzzAssets files;
    files.Put("index/fuzz.json", index);
    velnora::SoftwareRenderer renderer;
    renderer.density = density;
    Resources resources(&files, &renderer, nullptr);
    const velnora::Status read = resources.LoadIndex();
    const std::vector<std::string> paths = resources.PathsWithPrefix("");
    if (!read.Ok()) {
        Require(!read.error.empty() && paths.empty());
        return;
    }
    for (const std::string& path : paths) LoadEverything(resources, path);
    for (long frame = 0; frame <= Resources::kUndrawnFrames; ++frame) resources.EndFrame();
    for (const std::string& path : paths) resources.Preload(path);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    velnora::fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const velnora::Bytes index(data, data + size);
    ReadAt(1, index);
    ReadAt(2, index);
    return 0;
}
