#pragma once
#include <optional>
#include <string>

#include "platform/files.h"
#include "platform/types.h"

namespace velnora {

class CaptureEditor;

// What a picture carries of the outfit on the doll (docs/pictures.md), taken when the picture is.
struct PictureCargo {
    std::string sceneSlotText;        // the whole scene, as a slot would hold it
    std::string stickerPoses;         // and its stickers' sizes and turns, empty when all are plain
    std::optional<std::string> code;  // the outfit code, where the doll has one

    // The code alone for a JPG, which carries no scene; both for the doll picture.
    static PictureCargo CodeOf(const CaptureEditor& editor);
    static PictureCargo SceneOf(const CaptureEditor& editor);
};

// The finished file with its carrier added: the PNG the scene chunk, the JPG the code's comment. A
// file the carrier cannot be added to is kept as it is: the picture matters more than its cargo.
Bytes CarryInPng(Bytes png, const PictureCargo& cargo);
Bytes CarryInJpeg(Bytes jpg, const PictureCargo& cargo);

}  // namespace velnora
