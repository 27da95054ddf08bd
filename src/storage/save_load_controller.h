#pragma once
#include "engine/component.h"

namespace velnora {

// The save/load window's controller. The window itself arrives with the outfit storage screens;
// until then the editor and the information popup reach it through these entry points.
class SaveLoadController : public Behaviour {
public:
    // Deletes the selected slot after the player confirmed.
    void DeleteData() {}
    // Writes the current outfit into the selected slot after the player confirmed overwriting it.
    void SaveData() {}
};

}  // namespace velnora
