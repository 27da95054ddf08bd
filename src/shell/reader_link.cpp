/*
 * Keeps the screen reader in step with the stored switch, the system's wish and the current
 * language; LinkReader hands everything over again whenever one of the settings changes.
 */
#include "engine/engine.h"
#include "localisation/language_index.h"
#include "shell/control_names.h"
#include "shell/singleton.h"

namespace velnora {

void Singleton::SetSpeak(bool bParam) {
    bSpeak = bParam;
    Preferences().SetBool("Speak", bParam);
    FlushPreferences(false);
    LinkReader();
}

bool Singleton::Speaks() const {
    const IScreenReader* reader = GetEngine().GetPlatform().screenReader;
    return bSpeak || (reader && reader->SystemWantsReader());
}

void Singleton::LinkReader() {
    Engine& engine = GetEngine();
    // The function holds this object and asks for the text at each call, so it follows language
    // changes; OnDestroy clears it before the object goes.
    engine.Access().translate = [this](const std::string& english) { return Text(english); };
    engine.Access().englishName = ControlName;
    IScreenReader* reader = engine.GetPlatform().screenReader;
    if (!reader) return;
    reader->SetLanguage(std::string(LanguageCode(iLanguage)));
    reader->SetSpeaking(Speaks());
}

}  // namespace velnora
