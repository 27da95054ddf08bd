#pragma once

#include "engine/component.h"

namespace velnora {

class InputField;
class Text;

// Shows a text field's count against its limit while the player types near the limit ("52 / 60"),
// red once it is reached, so text is never cut without the player seeing why. Hidden otherwise.
class LimitNotice : public Behaviour {
  public:
    static constexpr int kShownAhead = 10;  // characters before the limit at which the count appears
    InputField* field = nullptr;
    Text* count = nullptr;

    void Update() override;
};

// Adds the count under the field's text box (as a child of the field's object).
LimitNotice* AddLimitNotice(InputField& field);

}  // namespace velnora
