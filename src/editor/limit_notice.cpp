/*
 * Each update counts the typed characters, shows or hides the count, and places and colours it
 * while shown; the field and the text must both be set, or nothing happens.
 */
#include "editor/limit_notice.h"

#include <string>

#include "base/utf8.h"
#include "engine/game_object.h"
#include "engine/input_field.h"
#include "engine/text.h"
#include "engine/ui_builder.h"
#include "shell/look.h"

namespace velnora {

namespace {
// Dark enough for small text on the white bubble (about 7:1).
constexpr Color kFull{0.6f, 0.08f, 0.2f, 1};
}  // namespace

void LimitNotice::Update() {
    if (!field || !count) return;
    // Counted in code points, not bytes, so an accented letter does not count double.
    const int typed = CodePointCount(field->Value());
    // With a limit of 60 the count appears from 50 characters on.
    const bool shown =
        field->Focused() && field->characterLimit > 0 && typed >= field->characterLimit - kShownAhead;
    GameObject* o = count->Owner();
    if (o->ActiveSelf() != shown) o->SetActive(shown);
    if (!shown) return;
    const Vec2 box = field->Owner()->Size();
    // Lines up the right edges, with the count directly below the box.
    o->SetLocalPosition(box.x / 2 - o->Size().x / 2, -box.y / 2 - o->Size().y / 2);
    count->text = std::to_string(typed) + " / " + std::to_string(field->characterLimit);
    count->color = typed >= field->characterLimit ? kFull : look::kInk;
}

LimitNotice* AddLimitNotice(InputField& field) {
    auto* notice = field.Owner()->AddComponent<LimitNotice>();
    notice->field = &field;
    notice->count = ui::AddText(field.Owner(), "Txt_Limit", {0, 0}, {110, 28}, "", 22, look::kInk);
    notice->count->Owner()->SetActive(false);
    return notice;
}

}  // namespace velnora
