/*
 * Finds pictures for the screens and sizes controls around them. Every lookup may give null, and
 * the helpers that take a sprite accept that, so a missing picture costs looks and not the
 * control.
 */
#include "shell/look.h"

#include <algorithm>

#include "engine/button.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/ui_builder.h"

namespace velnora::look {

const Sprite* Ui(Engine& engine, const std::string& name) {
    const SpriteSheet* sheet = engine.GetResources().LoadSheetAlone("UI/UI");
    return sheet ? sheet->Find(name) : nullptr;
}

const Sprite* Pill(Engine& engine, Color colour) {
    // Both roses lead to the same picture, so the deep one has its own row and cannot land on
    // another pill.
    const std::pair<Color, const char*> pills[] = {{kRose, "PillRose"}, {kPeach, "PillPeach"}, {kButter, "PillButter"},
                                                   {kMint, "PillMint"}, {kSky, "PillSky"}, {kLavender, "PillLavender"},
                                                   {kRoseDeep, "PillRose"}};
    const char* best = "PillRose";
    float nearest = 1e9f;
    for (const auto& [c, name] : pills) {
        const float d = (c.r - colour.r) * (c.r - colour.r) + (c.g - colour.g) * (c.g - colour.g) +
                        (c.b - colour.b) * (c.b - colour.b);
        // Squared distances rank the same as real ones, so no root is needed. On a tie the earlier
        // row stays.
        if (d < nearest) nearest = d, best = name;
    }
    return Ui(engine, best);
}

const Sprite* Picture(Engine& engine, const std::string& path) { return engine.GetResources().LoadSpriteAlone(path); }

// The shadow room stretches with the picture. A 200 by 100 picture on a button of that size leaves
// 176 by 76 inside the shadow; taking off half the height for the round ends gives a label box of
// 138 by 57.
Vec2 PillLabel(const Sprite* pill, Vec2 button) {
    constexpr float kPad = 12;  // the pill pictures' shadow room, in picture units
    const float sx = pill && pill->width > 0 ? button.x / pill->width : 1;
    const float sy = pill && pill->height > 0 ? button.y / pill->height : 1;
    const float width = button.x - 2 * kPad * sx, height = button.y - 2 * kPad * sy;
    return {width - height / 2, height * 0.75f};
}

void FitSprite(GameObject* object, const Sprite* sprite, float box) { FitSprite(object, sprite, Vec2{box, box}); }

void FitSprite(GameObject* object, const Sprite* sprite, Vec2 box) {
    if (!sprite || sprite->width <= 0 || sprite->height <= 0) return;
    // The tighter side decides: a 200 by 100 sprite in a box of 84 gets scale 0.42 and measures 84
    // by 42.
    const float scale = std::min(box.x / sprite->width, box.y / sprite->height);
    object->SetSize({sprite->width * scale, sprite->height * scale});
}

GameObject* IconButton(Engine& engine, GameObject* parent, const std::string& name, Vec2 at, const std::string& glyph,
                       const char* picture, std::function<void()> onClick) {
    const Sprite* sprite = picture ? Ui(engine, picture) : nullptr;
    // Dropping three characters assumes a name that starts with "GO_"; a name shorter than that
    // makes substr throw.
    if (!sprite) sprite = Ui(engine, name.substr(3));
    Button* b = ui::AddButton(parent, name, at, {kToolbarButton, 100}, TintFor(sprite, kRose), std::move(onClick), sprite);
    if (!sprite) ui::AddText(b->Owner(), "Glyph", {0, 0}, {84, 60}, glyph, 24, kWhite);
    return b->Owner();
}

void ReachFinger(Graphic* control) {
    const Vec2 size = control->Owner()->Size();
    // The margin is added on both sides, hence the half: a control 60 high gets 12 above and
    // below. One already larger than the target gets 0, not a negative margin.
    control->hitMargin = {std::max(0.0f, (kFingerTarget - size.x) / 2), std::max(0.0f, (kFingerTarget - size.y) / 2)};
}

}  // namespace velnora::look
