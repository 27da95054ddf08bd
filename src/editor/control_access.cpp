/*
 * Attaches to tabs and item buttons what a screen reader needs, and works out item names and
 * counts. Fixed facts are stored at once, while selection and item names are given as functions,
 * so they are worked out when asked for.
 */
#include "editor/control_access.h"

#include "catalogue/categories.h"
#include "editor/game_controller.h"
#include "editor/tab_names.h"
#include "engine/accessible.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"

namespace velnora {

void DescribeTab(GameObject& tab, GameController& gc, int c) {
    auto* a = tab.AddComponent<Accessible>();
    a->role = AccessRole::Tab;
    a->name = TabName(c);
    a->position = c + 1;
    a->count = kTabCount;
    // The function outlives this call, so it keeps a pointer and a copy of c, not references to
    // the parameters.
    GameController* g = &gc;
    a->stateOf = [g, c] { return AccessState{g->iCurrentCategory == c}; };
}

void DescribeItem(GameObject& button, int c, int i, int count, const Sprite* selectedSlot) {
    auto* a = button.AddComponent<Accessible>();
    a->role = AccessRole::Item;
    GameObject* o = &button;
    a->nameOf = [o, c, i, count] { return ItemName(o->GetEngine(), c, i, count); };
    const auto* image = button.GetComponent<Image>();
    a->stateOf = [image, selectedSlot] {
        return AccessState{selectedSlot && image && image->sprite == selectedSlot};
    };
}

std::string ItemName(Engine& engine, int c, int i, int count) {
    const AccessibilityTree& tree = engine.Access();
    // Indexes start at 0 but places at 1: index 2 of 40 is read as place 3.
    return tree.Word(TabName(c)) + " " + tree.Place(i + 1, count);
}

int ItemCount(const GameController& gc, int c) {
    if (c < 0 || c >= static_cast<int>(gc.PD_Data.size())) return 0;
    const int entries = static_cast<int>(gc.PD_Data[c].Llist.size());
    // With paired entries, 80 entries make 40 buttons.
    return Category(c).pairedEntries ? entries / 2 : entries;
}

}  // namespace velnora
