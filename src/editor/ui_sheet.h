#pragma once
#include <string>
#include <vector>

namespace velnora {

class GameObject;
class Resources;
struct Sprite;

// The editor's UI sheet ("UI/UI"), loaded when the editor starts. Its pictures are found by name
// (ui_sprites.h, TabSpriteName), never by their place in the sheet.
class UiSheet {
public:
    void Load(Resources& resources);
    void Forget() { Spr_ImagesUI.clear(); }
    // Shows the sheet's picture of that name on an object's image; an object without an image, or a name
    // the sheet lacks, is left as it is.
    void Show(GameObject* object, const std::string& name) const;

private:
    std::vector<const Sprite*> Spr_ImagesUI;
};

}  // namespace velnora
