#pragma once
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/result.h"
#include "codec/save_data.h"
#include "picture_tag/png_text.h"

namespace velnora {

// What pictures carry (docs/pictures.md): a PNG the whole scene as a slot holds it, in a compressed
// iTXt chunk under kSceneKeyword; a JPG the outfit code, in a comment segment.
inline constexpr std::string_view kSceneKeyword = "velnora-scene";
inline constexpr int kSceneTagVersion = 1;
inline constexpr std::string_view kOutfitCommentPrefix = "velnora-outfit ";

// What a slot keeps beside its record, each under a key of its own (its colours, say): the key's
// name without the slot's number, and the stored text.
using SceneCompanions = std::map<std::string, std::string>;

// The scene's text: the version line, the CRC-32 of what follows it, the slot text and every
// companion as it is stored, so that a companion added later is carried without a change here.
std::string SceneText(std::string_view slotText, const SceneCompanions& companions = {});
Result<PictureBytes> TagPngScene(std::span<const std::uint8_t> png, std::string_view slotText,
                                 const SceneCompanions& companions = {});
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
    SceneCompanions companions;  // a scene's, as they were stored beside its record
    std::string code;            // a code's text, which holds the garment colours too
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
