#pragma once
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/result.h"
#include "codec/save_data.h"
#include "codec/sticker_poses_text.h"
#include "picture_tag/png_text.h"

namespace velnora {

// What pictures carry (docs/pictures.md): a PNG the whole scene as a slot holds it, in a compressed
// iTXt chunk under kSceneKeyword; a JPG the outfit code, in a comment segment.
inline constexpr std::string_view kSceneKeyword = "velnora-scene";
inline constexpr int kSceneTagVersion = 1;
inline constexpr std::string_view kOutfitCommentPrefix = "velnora-outfit ";

// The scene's text: the version line, the CRC-32 of what follows it, the slot text and, where a sticker
// is sized or turned, the stickers' poses as a slot keeps them beside its record. A reader skips lines it
// does not know, so an older game reads the scene with its stickers plain.
std::string SceneText(std::string_view slotText, std::string_view stickerPoses = {});
Result<PictureBytes> TagPngScene(std::span<const std::uint8_t> png, std::string_view slotText,
                                 std::string_view stickerPoses = {});
Result<PictureBytes> TagJpegOutfitCode(std::span<const std::uint8_t> jpg, std::string_view code);

enum class PictureProblem {
    None,
    Nothing,  // the picture carries no outfit
    Damaged,  // it carries one, but damaged or made up: the reason says which
    Newer,    // made by a newer version of the game
};

struct PictureOutfit {
    enum class Carrier { None, Scene, Code, Qr };
    Carrier carrier = Carrier::None;
    // The whole scene, or the outfit a code holds (no stickers, garments at no place).
    SaveData outfit;
    // The scene's sticker poses: all plain for a scene without them or with a damaged line.
    StickerPoses poses;
    PictureProblem problem = PictureProblem::Nothing;
    std::string reason;
    bool Ok() const { return problem == PictureProblem::None; }
};

// Reads the text of a QR code in a picture file; nothing when it finds none.
using QrReader = std::function<std::optional<std::string>(std::span<const std::uint8_t>)>;

// What a picture file carries, in the order of trust: the PNG's scene, else the JPG comment's code,
// else a QR code's (when a reader is given). A damaged or newer carrier refuses the picture, the
// carriers after it unread. Items are not looked up here: the catalogue is the wearer's.
PictureOutfit ReadPictureOutfit(std::span<const std::uint8_t> file, const QrReader& qr);

}  // namespace velnora
