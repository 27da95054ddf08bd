/*
 * Collects what a picture carries from the editor and embeds it in the encoded file, handing the
 * input back unchanged when there is nothing to add or tagging fails.
 */
#include "capture/picture_cargo.h"

#include "capture/capture_editor.h"
#include "picture_tag/scene_tag.h"

namespace velnora {

PictureCargo PictureCargo::CodeOf(const CaptureEditor& editor) {
    return {{}, {}, editor.OutfitCode()};
}

PictureCargo PictureCargo::SceneOf(const CaptureEditor& editor) {
    return {editor.SceneSlotText(), editor.SceneCompanionTexts(), editor.OutfitCode()};
}

Bytes CarryInPng(Bytes png, const PictureCargo& cargo) {
    if (png.empty() || cargo.sceneSlotText.empty()) return png;
    Result<PictureBytes> tagged = TagPngScene(png, cargo.sceneSlotText, cargo.companions);
    // The tagger was given `png` without a move, so the original bytes are still here to fall back
    // on.
    return tagged.Ok() ? std::move(*tagged.value) : png;
}

Bytes CarryInJpeg(Bytes jpg, const PictureCargo& cargo) {
    if (jpg.empty() || !cargo.code) return jpg;
    Result<PictureBytes> tagged = TagJpegOutfitCode(jpg, *cargo.code);
    return tagged.Ok() ? std::move(*tagged.value) : jpg;
}

}  // namespace velnora
