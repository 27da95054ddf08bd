#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/component.h"
#include "picture_tag/scene_tag.h"
#include "platform/opened_pictures.h"

namespace velnora {

class GameController;

// What wearing a picture came to.
enum class PictureAnswer {
    Worn,
    Nothing,      // the picture carries no outfit
    Damaged,      // its outfit is damaged or made up
    Newer,        // made by a newer version of the game
    UnknownItem,  // names an item, colour or background this catalogue does not have
};

// Wears what a picture file carries, in the order of trust (the PNG's scene, the JPG's code, the QR):
// a scene as a slot's outfit is loaded, stickers and bubble texts too; a code as a typed code is worn,
// stickers kept. Everything is checked against the catalogue before the doll changes; a refused
// picture changes nothing. It is one undo step: undo puts back the outfit it replaced, and for a
// scene the stickers too.
PictureAnswer WearPicture(GameController& gc, std::span<const std::uint8_t> file);
// The same with the QR code read by `readQr`.
PictureAnswer WearPicture(GameController& gc, std::span<const std::uint8_t> file, const QrReader& readQr);

// Takes the pictures the platform was given (a file dropped on the window, `--open`) once the editor
// is free for them, wears each and tells the player what the last one came to. A backup given the
// same way is offered for restoring once no popup is up, over the save/load window too.
class PictureOpener : public Behaviour {
  public:
    explicit PictureOpener(GameController& gc) : gc_(gc) {}
    void Update() override;

  private:
    GameController& gc_;
    std::vector<OpenedPicture> waiting_;  // pictures taken while the editor was not free
};

}  // namespace velnora
