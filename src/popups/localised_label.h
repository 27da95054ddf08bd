#pragma once
#include <string>

#include "engine/component.h"

namespace velnora {

class Text;

// Keeps a text in the current language: the English text is the key, and the text follows whenever
// the language changes, also while it is shown.
class LocalisedLabel : public Behaviour {
public:
    std::string sEnglish;
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    void Refresh();
    int iShownLanguage = -1;
};

// Puts a text that follows the language on a text's object, and fills it at once.
void FollowLanguage(Text* text, const std::string& sEnglish);

}  // namespace velnora
