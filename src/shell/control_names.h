#pragma once
#include <string>

namespace velnora {

// The English name a screen reader reads for a control that shows a picture instead of a text, by its
// object's name; each is a row of the texts table. Null: the control has no name of its own here.
const char* ControlName(const std::string& objectName);

}  // namespace velnora
