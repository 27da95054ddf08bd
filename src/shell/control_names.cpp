/*
 * Gives picture-only controls a name in words, looked up by the name of their object in a fixed
 * table.
 */
#include "shell/control_names.h"

#include <string_view>

namespace velnora {

namespace {

// One row of the table: the object's name as the scene spells it, and the English wording for it.
struct Named {
    std::string_view object;
    const char* english;
};

// Every control that shows a picture only. A control with a label of its own is named by it and needs
// no row here.
constexpr Named kNames[] = {
    {"ButtonClose", "Close"},
    {"ButtonSaveLoadExit", "Close"},
    {"ButtonPrevious", "Previous page"},
    {"ButtonBefore", "Previous page"},
    {"ButtonNext", "Next page"},
    {"ButtonPlay", "Play"},
    {"GO_ButtonExit", "Exit"},
    {"GO_ButtonReview", "Review"},
    {"GO_ButtonOtherGames", "More games"},
    {"GO_ButtonUndo", "Undo"},
    {"GO_ButtonRedo", "Redo"},
    {"GO_ButtonMirror", "Mirror"},
    {"GO_ButtonLayer", "Layer"},
    {"GO_ButtonToggle", "Clothes menu"},
    {"GO_ButtonDelete", "Take off"},
    {"GO_ButtonColor", "Colours"},
    {"GO_ButtonMenu", "Menu"},
    {"GO_ButtonSurprise", "Surprise outfit"},
    {"GO_ButtonLock", "Lock"},
    {"ButtonItemColour", "Item colours"},
    {"GO_ButtonFullScreenCancel", "Back"},
    {"GO_ButtonPicture", "Take a picture"},
    {"GO_ButtonMovie", "Record a movie"},
    {"GO_ButtonDollPicture", "Doll picture"},
    {"GO_ButtonDollStickers", "With stickers"},
    {"GO_ButtonQrStamp", "QR code"},
    {"S_MusicVolume", "Music"},
    {"S_SoundVolume", "SFX"},
    {"D_Language", "Language"},
    {"IF_Page", "Page"},
};

}  // namespace

// The match is exact, including case, and the first matching row wins. Several objects may share a
// wording: ButtonPrevious and ButtonBefore both give "Previous page". The result is a string
// literal, so it stays valid and must not be freed.
const char* ControlName(const std::string& objectName) {
    for (const Named& n : kNames)
        if (n.object == objectName) return n.english;
    // Null tells the caller that the table has no name for this object.
    return nullptr;
}

}  // namespace velnora
