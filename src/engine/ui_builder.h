#pragma once
#include <functional>
#include <string>

#include "platform/text.h"
#include "platform/types.h"

namespace velnora {

class Button;
class GameObject;
class Image;
class Text;
struct Sprite;

// Small helpers for building scene layouts in code.
namespace ui {

GameObject* Node(GameObject* parent, const std::string& name, Vec2 at = {}, Vec2 size = {100, 100});
// A node that fills its parent's rectangle.
GameObject* Fill(GameObject* parent, const std::string& name);
Image* AddImage(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, Color color,
                const Sprite* sprite = nullptr);
Text* AddText(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, const std::string& text,
              float fontSize, Color color, TextAlign align = TextAlign::MiddleCenter);
// An image that calls onClick when tapped.
Button* AddButton(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, Color color,
                  std::function<void()> onClick, const Sprite* sprite = nullptr);
// Parses "#RRGGBB" or "#RRGGBBAA"; false (and the colour untouched) for anything else.
bool ParseHtmlColor(const std::string& text, Color* out);
Color Hex(unsigned rgb, float alpha = 1);

}  // namespace ui
}  // namespace velnora
