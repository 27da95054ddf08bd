#pragma once
#include <optional>
#include <string>

#include "platform/files.h"
#include "picture_tag/scene_tag.h"
#include "platform/types.h"

namespace velnora {

class CaptureEditor;

// What a picture carries of the outfit on the doll (docs/pictures.md), taken when the picture is.
struct PictureCargo {
    std::string sceneSlotText;        // the whole scene, as a slot would hold it
    SceneCompanions companions;       // and what the slot would keep beside it
    std::optional<std::string> code;  // the outfit code, where the doll has one
    bool qrStamp = false;             // the code is stamped on the picture as a QR code too

    // The code alone for a JPG, which carries no scene; both for the doll picture.
    static PictureCargo CodeOf(const CaptureEditor& editor);
    static PictureCargo SceneOf(const CaptureEditor& editor);
};

// The finished file with its carrier added: the PNG the scene chunk, the JPG the code's comment. A
// file the carrier cannot be added to is kept as it is: the picture matters more than its cargo.
Bytes CarryInPng(Bytes png, const PictureCargo& cargo);
Bytes CarryInJpeg(Bytes jpg, const PictureCargo& cargo);

}  // namespace velnora
