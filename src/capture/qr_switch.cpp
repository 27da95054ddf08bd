/*
 * Keeps the QR switch in the preferences and shows its state on the button, reading the stored
 * value anew each time.
 */
#include "capture/capture.h"
#include "capture/qr_stamp.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "platform/preferences.h"
#include "shell/look.h"
#include "shell/singleton.h"
#include "shell/sounds_controller.h"

namespace velnora {

bool Capture::QrStampOn() const {
    const IPreferences* prefs = GetEngine().GetPlatform().preferences;
    // Without the button the stamp is off whatever is stored; with the button but no preferences
    // it is on.
    return GO_ButtonQrStamp && (!prefs || prefs->GetInt(kQrStampKey, 1) != 0);
}

void Capture::OnClickQrStamp() {
    // TakePicture reads the switch only after its waits, so it must not change while a capture
    // runs.
    if (bPicture || bMovie) return;
    if (SC_Sounds) SC_Sounds->PlayClick();
    if (IPreferences* prefs = GetEngine().GetPlatform().preferences) {
        prefs->SetInt(kQrStampKey, QrStampOn() ? 0 : 1);
        if (S_Singleton) S_Singleton->FlushPreferences(false);
    }
    ShowQrStamp();
}

void Capture::ShowQrStamp() {
    auto* image = GO_ButtonQrStamp ? GO_ButtonQrStamp->GetComponent<Image>() : nullptr;
    if (const Sprite* sprite =
            image ? look::Ui(GetEngine(), QrStampOn() ? "QrStampOn" : "QrStampOff") : nullptr)
        image->sprite = sprite;
}

}  // namespace velnora
