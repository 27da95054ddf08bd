/*
 * Passes new textures to the device and compares draw lists with the last one presented, so an
 * unchanged frame can be recognised.
 */
#include "engine/shown_frame.h"

#include <algorithm>

#include "engine/draw_list.h"

namespace velnora {

TextureId ShownFrame::CreateTexture(const ImageRgba& image) {
    const TextureId id = device_.CreateTexture(image);
    if (std::any_of(quads_.begin(), quads_.end(), [id](const DrawQuad& q) { return q.texture == id; })) Forget();
    return id;
}

// Both ends are given, so lists of different lengths never compare equal.
bool ShownFrame::Shows(const DrawList& list) const {
    return known_ && list.clear == clear_ && std::equal(list.quads.begin(), list.quads.end(), quads_.begin(), quads_.end());
}

void ShownFrame::Presented(const DrawList& list) {
    known_ = true;
    clear_ = list.clear;
    quads_ = list.quads;
}

}  // namespace velnora
