#pragma once

namespace velnora {

// The button that answers a question yes; each has its own label and colour.
enum class YesButton { Accept, DeleteAllItems, DeleteSave, Overwrite };

// A question the information popup asks: its text, localised by its English key, and the button that
// answers yes. Cancel (and the back key) answers no.
struct Question {
    const char* sEnglish;
    YesButton yes;
};

inline constexpr Question kResetQuestion{"Any unsaved data will be deleted.\nWould you like to reset it?",
                                         YesButton::Accept};
inline constexpr Question kExitQuestion{
    "Any unsaved data will be deleted.\nAre you sure you want to exit the game?", YesButton::Accept};
inline constexpr Question kDeleteSaveQuestion{"Are you sure you want to delete the data?",
                                              YesButton::DeleteSave};
inline constexpr Question kOverwriteQuestion{"Saved data already exists.\nDo you want to overwrite it?",
                                             YesButton::Overwrite};
// Deleting every placed sticker of one kind, by the kind's position among the five (0 front
// decorations to 4 text labels).
inline constexpr Question kDeleteAllItemsQuestions[] = {
    {"Are you sure you want to delete all the 'Misc.' items?", YesButton::DeleteAllItems},
    {"Are you sure you want to delete all the 'Wing' items?", YesButton::DeleteAllItems},
    {"Are you sure you want to delete all the 'Animals'?", YesButton::DeleteAllItems},
    {"Are you sure you want to delete all the 'Speech Bubbles'?", YesButton::DeleteAllItems},
    {"Are you sure you want to delete all the 'Letters'?", YesButton::DeleteAllItems},
};

}  // namespace velnora
