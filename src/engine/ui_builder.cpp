/*
 * Builds interface objects under a given parent, which must not be null, and returns the new
 * object or component for further setup. AddImage and AddText get a placed and sized child from
 * Node and attach their component; AddButton adds a button to the object AddImage made. Two colour
 * helpers turn hex text or a packed number into channels from 0 to 1.
 */
#include "engine/ui_builder.h"

#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/text.h"

namespace velnora::ui {

GameObject* Node(GameObject* parent, const std::string& name, Vec2 at, Vec2 size) {
    GameObject* o = parent->AddChild(name);
    o->SetLocalPosition(at.x, at.y);
    o->SetSize(size);
    return o;
}

GameObject* Fill(GameObject* parent, const std::string& name) {
    GameObject* o = parent->AddChild(name);
    o->SetStretch(true);
    o->SetSize(parent->Size());
    return o;
}

Image* AddImage(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, Color color, const Sprite* sprite) {
    auto* image = Node(parent, name, at, size)->AddComponent<Image>();
    image->color = color;
    image->sprite = sprite;
    return image;
}

Text* AddText(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, const std::string& text,
              float fontSize, Color color, TextAlign align) {
    auto* t = Node(parent, name, at, size)->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    t->align = align;
    t->bestFit = true;
    // The lower limit for best fit follows the requested size: 32 gives 16, replacing the
    // component's own default.
    t->minSize = fontSize * 0.5f;
    return t;
}

Button* AddButton(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, Color color,
                  std::function<void()> onClick, const Sprite* sprite) {
    Image* image = AddImage(parent, name, at, size, color, sprite);
    auto* button = image->Owner()->AddComponent<Button>();
    // An empty function is not registered, so a button can be made without an action.
    if (onClick) button->AddOnClick(std::move(onClick));
    return button;
}

namespace {
// Returns -1 for a character that is not a hex digit, which lets the caller reject the whole text.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

bool ParseHtmlColor(const std::string& text, Color* out) {
    // Only these two lengths leave whole digit pairs after the '#', so text[i + 1] below stays in
    // range.
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    float channels[4] = {1, 1, 1, 1};
    // Here i steps over digit pairs and c over channels. "#FF8000" gives 1, 128/255 (about 0.502)
    // and 0, and alpha keeps its preset 1.
    for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        const int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    *out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

// Takes red from bits 16 to 23, green from 8 to 15 and blue from 0 to 7; higher bits are ignored.
// Alpha is passed on without clamping.
Color Hex(unsigned rgb, float alpha) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

}  // namespace velnora::ui
