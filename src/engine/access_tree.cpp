/*
 * Builds the list of controls a screen reader can offer from the live object tree. Refresh walks
 * the roots, collecting the graphics that take touches and the controls that can be used now, then
 * drops the controls a tap at their centre wouldn't reach. It words the remaining ones and reports
 * whether the list changed. Controls, IndexOf and Forget work on the list the last Refresh kept,
 * while Announce speaks directly through the platform's reader.
 */
#include "engine/access_tree.h"

#include <algorithm>
#include <cmath>

#include "engine/accessible.h"
#include "engine/button.h"
#include "engine/dropdown.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/input_field.h"
#include "engine/slider.h"
#include "engine/text.h"

namespace velnora {

namespace {

// A graphic that takes touches, with the clipping its masks give it.
struct HitBox {
    const GameObject* object;
    Rect rect;
    bool round;
    bool clipped;
    Rect clip;
    bool Takes(Vec2 p) const {
        if (!rect.Contains(p) || (clipped && !clip.Contains(p))) return false;
        // A box without area skips the ellipse test, which would divide by zero. For a round 100
        // by 50 box centred on 0, the point (40, 20) gives 0.64 + 0.64 = 1.28 and misses, although
        // it lies inside the rectangle.
        if (!round || rect.w <= 0 || rect.h <= 0) return true;
        const float dx = (p.x - rect.cx) / (rect.w / 2), dy = (p.y - rect.cy) / (rect.h / 2);
        return dx * dx + dy * dy <= 1;
    }
};

struct Candidate {
    GameObject* object;
    AccessRole role;
    const Accessible* access;
};

// Only handlers for a press or a click count, so an object that merely handles dragging neither
// blocks a control nor becomes one.
bool TakesPointer(const GameObject& object) {
    for (const auto& c : object.Components()) {
        if (!c->Is(Component::kPointerHandler) || !c->Enabled()) continue;
        auto* h = dynamic_cast<IPointerHandler*>(c.get());
        if (h && (h->Handles(PointerEventKind::Down) || h->Handles(PointerEventKind::Click))) return true;
    }
    return false;
}

// The role of the widget on the object, if it is one the player can use now.
bool WidgetRole(const GameObject& object, AccessRole* role) {
    // The order decides when an object has several widgets, and a disabled one lets the next be
    // tried. When none is usable, the role is left untouched.
    if (auto* b = object.GetComponent<Button>(); b && b->Enabled() && b->interactable)
        *role = AccessRole::Button;
    else if (auto* s = object.GetComponent<Slider>(); s && s->Enabled() && s->interactable)
        *role = AccessRole::Slider;
    else if (auto* f = object.GetComponent<InputField>(); f && f->Enabled() && f->interactable)
        *role = AccessRole::TextField;
    else if (auto* d = object.GetComponent<Dropdown>(); d && d->Enabled() && d->interactable)
        *role = AccessRole::List;
    else
        return false;
    return true;
}

class Gatherer {
  public:
    // Parents are visited before their children and siblings in order, so later hit boxes lie on
    // top of earlier ones; Reachable relies on this. An inactive object leaves out its whole
    // subtree.
    void Walk(GameObject& object, bool clipped, Rect clip) {
        if (!object.ActiveSelf() || object.IsDestroyed()) return;
        const Rect rect = object.WorldRect();
        for (const auto& c : object.Components()) {
            if (!c->Is(Component::kGraphic) || !c->Enabled()) continue;
            auto* g = static_cast<Graphic*>(c.get());
            if (!g->raycastTarget) continue;
            hits.push_back({&object, rect, g->roundHit, clipped, clip});
            // One hit box per object is enough, as its graphics share the object's rectangle; the
            // first usable graphic decides whether it is round.
            break;
        }
        Consider(object);
        // The mask narrows only the children, since the object's own hit box was stored above with
        // the outer clip. Nested masks leave the area they have in common.
        if (object.GetComponent<RectMask>()) {
            clip = clipped ? clip.Intersect(rect) : rect;
            clipped = true;
        }
        for (const auto& child : object.Children()) Walk(*child, clipped, clip);
    }

    // Whether a tap at the control's centre would reach it.
    bool Reachable(const GameObject& control) const {
        const Rect r = control.WorldRect();
        const Vec2 centre{r.cx, r.cy};
        // The canvas has its origin in the middle, so a centre more than half its width or height
        // away is off the screen.
        if (std::fabs(centre.x) > kCanvasWidth / 2 || std::fabs(centre.y) > kCanvasHeight / 2) return false;
        // Goes from the topmost hit box down; the first one that takes the point decides the
        // answer.
        for (auto it = hits.rbegin(); it != hits.rend(); ++it) {
            if (!it->Takes(centre)) continue;
            // Climbs from the touched graphic to its ancestors, so a label inside a button counts
            // as the button. The control is compared before TakesPointer because it usually takes
            // the pointer itself. Another handler met first would get the tap instead.
            for (const GameObject* o = it->object; o; o = o->Parent()) {
                if (o == &control) return true;
                if (TakesPointer(*o)) return false;
            }
            return false;
        }
        return false;
    }

    std::vector<HitBox> hits;
    std::vector<Candidate> candidates;

  private:
    void Consider(GameObject& object) {
        const Accessible* access = object.GetComponent<Accessible>();
        // Only this object is left out; Walk still goes on to its children.
        if (access && access->hidden) return;
        AccessRole role = AccessRole::Button;
        const bool widget = WidgetRole(object, &role);
        // An object without a usable widget needs both an Accessible and a press or click handler
        // to be listed. When there is an Accessible, its role replaces the widget's.
        if (!widget && !(access && TakesPointer(object))) return;
        if (access) role = access->role;
        candidates.push_back({&object, role, access});
    }
};

// The object's own text comes first, then the active children's, depth first. Disabled and empty
// texts are passed over.
const Text* FirstText(const GameObject& object) {
    if (auto* t = object.GetComponent<Text>(); t && t->Enabled() && !t->text.empty()) return t;
    for (const auto& child : object.Children()) {
        if (!child->ActiveSelf()) continue;
        if (const Text* t = FirstText(*child)) return t;
    }
    return nullptr;
}

// A role's word in the player's language (before translation) and the kind a device's reader knows.
struct RoleNames {
    AccessRole role;
    const char* word;
    const char* device;
};
constexpr RoleNames kRoleNames[] = {
    {AccessRole::Tab, "tab", "tab"},
    {AccessRole::Slider, "slider", "slider"},
    {AccessRole::Switch, "switch", "switch"},
    {AccessRole::TextField, "text field", "textbox"},
    {AccessRole::List, "list", "combobox"},
};
constexpr RoleNames kButtonNames{AccessRole::Button, "button", "button"};  // buttons and items

// Roles missing from the table are read out as buttons.
const RoleNames& NamesOf(AccessRole role) {
    for (const RoleNames& names : kRoleNames)
        if (names.role == role) return names;
    return kButtonNames;
}

const char* RoleWord(AccessRole role) {
    return NamesOf(role).word;
}

const char* DeviceKind(AccessRole role) {
    return NamesOf(role).device;
}

// Replaces the first occurrence only; without the key the text comes back unchanged.
std::string Replace(std::string text, const std::string& key, const std::string& value) {
    if (auto at = text.find(key); at != std::string::npos) text.replace(at, key.size(), value);
    return text;
}

}  // namespace

// The pattern is translated before the value goes in, so the word lookup sees the fixed text with
// its placeholder and not each filled sentence.
std::string AccessibilityTree::Fill(const std::string& english, const std::string& key,
                                    const std::string& value) const {
    return Replace(Word(english), key, value);
}

// A translation may put the two numbers in another order because each has its own placeholder. In
// English, 2 and 5 give "2 of 5".
std::string AccessibilityTree::Place(int n, int m) const {
    return Replace(Replace(Word("{n} of {m}"), "{n}", std::to_string(n)), "{m}", std::to_string(m));
}

bool AccessibilityTree::Refresh() {
    Gatherer gather;
    engine_.ForEachRoot([&](GameObject& root) { gather.Walk(root, false, {}); });
    std::vector<AccessNode> nodes;
    for (const Candidate& c : gather.candidates) {
        // Tested only after the walk over all the roots, since a later root can cover a control of
        // an earlier one.
        if (!gather.Reachable(*c.object)) continue;
        AccessNode node{c.object, {}};
        ReaderControl& rc = node.control;
        // The first source that applies gives the name: the live name, the fixed name, the English
        // name for the object's name, then the text shown on it. The fixed and English names are
        // translated; the other two are used as they are.
        if (c.access && c.access->nameOf)
            rc.name = c.access->nameOf();
        else if (c.access && !c.access->name.empty())
            rc.name = Word(c.access->name);
        else if (const char* english = englishName ? englishName(c.object->Name()) : nullptr)
            rc.name = Word(english);
        else if (const Text* t = FirstText(*c.object))
            rc.name = t->text;
        rc.role = Word(RoleWord(c.role));
        rc.kind = DeviceKind(c.role);
        rc.rect = c.object->WorldRect();
        if (c.access) {
            rc.position = c.access->position;
            rc.count = c.access->count;
            if (c.access->stateOf) {
                const AccessState s = c.access->stateOf();
                rc.selected = s.selected;
                rc.checked = s.checked;
            }
        }
        // The parts follow a fixed order, for example "Red hat, button, 2 of 5, selected". A
        // control without a name starts with its role.
        std::string d = rc.name.empty() ? rc.role : rc.name + ", " + rc.role;
        if (rc.count > 0) d += ", " + Place(rc.position, rc.count);
        if (auto* s = c.object->GetComponent<Slider>(); s && c.role == AccessRole::Slider) {
            // A slider from 0 to 4 standing at 1 gives 0.25 and is read as 25%. An empty range
            // gives 0 instead of a division by zero.
            const float span = s->maxValue - s->minValue;
            rc.value = span > 0 ? (s->Value() - s->minValue) / span : 0;
            d += ", " + std::to_string(static_cast<int>(std::lround(rc.value * 100))) + "%";
        }
        if (auto* f = c.object->GetComponent<InputField>(); f && !f->Value().empty()) d += ", " + f->Value();
        // A negative checked value means the control has no on or off state to read.
        if (rc.checked >= 0) d += ", " + Word(rc.checked ? "on" : "off");
        if (rc.selected) d += ", " + Word("selected");
        rc.description = std::move(d);
        nodes.push_back(std::move(node));
    }
    // The sizes are compared first because std::equal reads as many old nodes as there are new
    // ones. The comparison has to come before the move below, which replaces the old list.
    const bool changed =
        nodes.size() != nodes_.size() ||
        !std::equal(nodes.begin(), nodes.end(), nodes_.begin(), [](const AccessNode& a, const AccessNode& b) {
            return a.object == b.object && a.control == b.control;
        });
    nodes_ = std::move(nodes);
    return changed;
}

std::vector<ReaderControl> AccessibilityTree::Controls() const {
    std::vector<ReaderControl> out;
    out.reserve(nodes_.size());
    for (const AccessNode& n : nodes_) out.push_back(n.control);
    return out;
}

int AccessibilityTree::IndexOf(const GameObject* object) const {
    for (std::size_t i = 0; i < nodes_.size(); ++i)
        if (nodes_[i].object == object) return static_cast<int>(i);
    return -1;
}

void AccessibilityTree::Announce(const std::string& text) {
    // Without a screen reader on the platform, the text is dropped.
    if (auto* reader = engine_.GetPlatform().screenReader) reader->Announce(text);
}

// The nodes hold plain object pointers until the next Refresh, so an object that goes away earlier
// has to be taken out here. The remaining nodes keep their order, but those after it move to a
// lower index.
void AccessibilityTree::Forget(const GameObject* object) {
    std::erase_if(nodes_, [&](const AccessNode& n) { return n.object == object; });
}

}  // namespace velnora
