/*
 * Registers the builders for the five sticker prefab names, each adding a new child object to the
 * parent it is handed. Four are the same set of components under a different name and tag; the
 * speech bubble adds an input field, its text and the callbacks that tie them to the bubble's
 * behaviours. Pictures, sizes and positions are not set here.
 */
#include <algorithm>
#include <cmath>

#include "editor/drag_drop_controller.h"
#include "editor/game_scene.h"
#include "editor/limit_notice.h"
#include "engine/animator.h"
#include "engine/collider.h"
#include "engine/engine.h"
#include "engine/event_trigger.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/input_field.h"
#include "engine/text.h"

namespace velnora {

namespace {

constexpr int kBubbleCharacterLimit = 60;

// A short sideways shake of the text box: the bubble is full and refused what was typed.
class FullShake : public Behaviour {
public:
    static constexpr float kSeconds = 0.3f, kReach = 8;
    void Begin() {
        // A refusal during a shake restarts the timer but keeps the resting x; reading it again
        // mid-shake would take a shifted position as home, and the box would drift.
        if (left_ <= 0) baseX_ = Owner()->LocalPosition().x;
        left_ = kSeconds;
    }
    bool Shaking() const { return left_ > 0; }
    void Update() override {
        if (left_ <= 0) return;
        left_ -= static_cast<float>(GetEngine().GetTime().unscaledDeltaTime);
        const Vec3 p = Owner()->LocalPosition();
        // t falls from 1 to 0, giving three swings of shrinking reach: at t = 0.75 the sine is 1
        // and the offset 8 x 0.75 = 6. The frame that ends the shake puts the box back on baseX_
        // exactly.
        const float t = std::max(0.0f, left_) / kSeconds;
        Owner()->SetLocalPosition(baseX_ + (left_ > 0 ? kReach * t * std::sin(t * 6 * 3.14159265f) : 0), p.y);
    }

private:
    float baseX_ = 0, left_ = 0;
};

GameObject* Sticker(GameObject& parent, const char* name, const char* tag) {
    GameObject* o = parent.AddChild(name);
    o->SetTag(tag);
    o->AddComponent<Image>();
    o->AddComponent<Animator>();
    o->AddComponent<BoxCollider2D>();
    o->AddComponent<EventTrigger>();
    return o;
}

GameObject* SpeechBubble(GameObject& parent) {
    GameObject* bubble = Sticker(parent, "Image_SpeechBubble", "SpeechBubble");
    GameObject* box = bubble->AddChild("IF_SpeechBubble");
    auto* field = box->AddComponent<InputField>();
    field->interactable = false;
    field->characterLimit = kBubbleCharacterLimit;
    auto* shake = box->AddComponent<FullShake>();
    // The callbacks hold plain pointers to components of this same bubble, so they must not be
    // kept beyond it.
    field->onLimitReached = [shake] { shake->Begin(); };
    GameObject* textObject = box->AddChild("Text");
    textObject->SetStretch(true);
    auto* text = textObject->AddComponent<Text>();
    text->fontSize = 30;
    text->bestFit = true;
    text->minSize = 14;
    field->textComponent = text;
    AddLimitNotice(*field);
    auto* disable = bubble->AddComponent<SpeechBubbleDisable>();
    disable->IF_SpeechBubble = field;
    field->onEndEdit = [disable](const std::string&) { disable->DisableSpeechBubble(); };
    return bubble;
}

}  // namespace

void RegisterStickerTemplates(Engine& engine) {
    Resources& r = engine.GetResources();
    r.RegisterTemplate("Prefab/Image_EtcFront", [](GameObject& p) { return Sticker(p, "Image_EtcFront", "EtcFront"); });
    r.RegisterTemplate("Prefab/Image_EtcBack", [](GameObject& p) { return Sticker(p, "Image_EtcBack", "EtcBack"); });
    r.RegisterTemplate("Prefab/Image_Pet", [](GameObject& p) { return Sticker(p, "Image_Pet", "Pet"); });
    r.RegisterTemplate("Prefab/Image_SpeechBubble", [](GameObject& p) { return SpeechBubble(p); });
    r.RegisterTemplate("Prefab/Image_Font", [](GameObject& p) { return Sticker(p, "Image_Font", "Font"); });
}

}  // namespace velnora
