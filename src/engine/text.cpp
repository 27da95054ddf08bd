/*
 * Keeps one rendered texture for a text and replaces it when the request or the text service's
 * revision differs from the last one used. Rendered() builds the request, compares it, frees the
 * old texture, then rasterises and uploads the new one. Release() also serves the destructor, and
 * resets the state so that a second call does nothing.
 */
#include "engine/text.h"

#include "engine/engine.h"
#include "engine/game_object.h"

namespace velnora {

Text::~Text() { Release(); }

void Text::Release() {
    if (valid_ && texture_.id != kWhiteTexture && Owner()) {
        if (auto* r = GetEngine().GetPlatform().renderer) r->DestroyTexture(texture_.id);
    }
    texture_ = {};
    valid_ = false;
}

TextRequest Text::Request() const {
    const Vec2 size = Owner()->Size();
    return {text, fontSize, size.x, size.y, align, wrap, bestFit, minSize, bold, GetEngine().textLanguage,
            {color.r, color.g, color.b, 1}};
}

const Texture* Text::Rendered() {
    const Platform& platform = GetEngine().GetPlatform();
    if (!platform.text || !platform.renderer || text.empty()) return nullptr;
    const TextRequest request = Request();
    // The revision is part of the cache check, so an equal request is still rendered again after
    // it changes.
    const unsigned revision = platform.text->Revision();
    if (valid_ && request == last_ && revision == revision_) return &texture_;
    Release();
    revision_ = revision;
    const float density = platform.renderer->Density();
    TextImage image = platform.text->Render(request, density);
    last_ = request;
    valid_ = true;
    // An empty picture counts as a valid result too, so the same request is not rendered again.
    if (image.image.width == 0 || image.image.height == 0) return &texture_;
    texture_.id = platform.renderer->CreateTexture(image.image);
    texture_.width = image.image.width;
    texture_.height = image.image.height;
    texture_.pixelsPerUnit = image.density;
    coloured_ = image.coloured;
    return &texture_;
}

}  // namespace velnora
