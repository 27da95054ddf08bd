#pragma once
#include <functional>
#include <string>

#include "platform/types.h"

namespace velnora {

class Engine;
class GameObject;
class Graphic;
class Image;
struct Sprite;

// The game's palette and the pictures of the UI sheet, shared by every screen's layout.
namespace look {

inline constexpr Color kCream{1.0f, 0.97f, 0.95f, 1};
inline constexpr Color kRose{0.95f, 0.55f, 0.66f, 1};
inline constexpr Color kRoseDeep{0.78f, 0.33f, 0.48f, 1};
inline constexpr Color kPeach{1.0f, 0.82f, 0.7f, 1};
inline constexpr Color kButter{1.0f, 0.93f, 0.66f, 1};
inline constexpr Color kMint{0.72f, 0.92f, 0.82f, 1};
inline constexpr Color kSky{0.72f, 0.86f, 0.98f, 1};
inline constexpr Color kLavender{0.84f, 0.78f, 0.96f, 1};
inline constexpr Color kInk{0.34f, 0.2f, 0.3f, 1};
// A hint (a field's placeholder): lighter than ink, still 5:1 on white.
inline constexpr Color kHint{0.45f, 0.38f, 0.55f, 1};
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kShade{0.2f, 0.1f, 0.16f, 0.45f};

// A picture of the UI sheet by its name, on a texture of its own (the sheet is never decoded whole), or
// null when the sheet has none of that name.
const Sprite* Ui(Engine& engine, const std::string& name);
// A picture by resource path, decoded alone, or null.
const Sprite* Picture(Engine& engine, const std::string& path);
// The pill button picture of the UI sheet in the colour nearest to the palette colour given.
const Sprite* Pill(Engine& engine, Color colour);
// The box a pill button's label keeps to: the pill's flat middle and the near half of its round ends, inside
// the picture's shadow room. A label that needs more shrinks in it, no further than kLeastLabelShare.
Vec2 PillLabel(const Sprite* pill, Vec2 button);
inline constexpr float kLeastLabelShare = 0.7f;
// White where a picture carries its own colours, else the fallback colour.
inline Color TintFor(const Sprite* sprite, Color fallback) { return sprite ? kWhite : fallback; }
// Scales an image's object so its sprite fits inside the box, keeping its proportions.
void FitSprite(GameObject* object, const Sprite* sprite, float box);
// The same within a box of its own width and height.
void FitSprite(GameObject* object, const Sprite* sprite, Vec2 box);

// The least a finger target measures either way: 48 dp on a phone whose width the canvas's 720 units
// fill (411 dp across).
inline constexpr float kFingerTarget = 84;
// Lets a control drawn smaller than a finger take touches a little past its picture, up to kFingerTarget.
void ReachFinger(Graphic* control);

inline constexpr float kToolbarButton = 104;  // the round toolbar buttons' width
// A round toolbar button showing the UI sheet's picture `picture`, or (when that is null or missing) the
// one named as the button without its "GO_" ("GO_ButtonMenu" shows "ButtonMenu"); without either, a
// rose button with the glyph text.
GameObject* IconButton(Engine& engine, GameObject* parent, const std::string& name, Vec2 at, const std::string& glyph,
                       const char* picture, std::function<void()> onClick);

}  // namespace look
}  // namespace velnora
