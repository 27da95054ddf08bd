/*
 * Builds the editor's five popup windows and the review popup in code, as object trees under a
 * canvas or root. A builder makes an inactive backdrop and window with PopupFrame, puts the
 * controller on the window with AddPopup, then adds the texts and controls and stores in the
 * controller those it works with later. Presses run back into the controller through lambdas that
 * hold its pointer. A window appears when its object is activated, which wakes the controller and
 * starts PopupController's entrance.
 */
#include "popups/popup_windows.h"
#include <tuple>

#include "shell/look.h"
#include "shell/singleton.h"
#include "engine/accessible.h"
#include "engine/button.h"
#include "engine/dropdown.h"
#include "engine/slider.h"
#include "localisation/localisation.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/scroll_rect.h"
#include "engine/text.h"
#include "engine/ui_builder.h"
#include "popups/info_controller.h"
#include "popups/localised_label.h"
#include "popups/review_controller.h"
#include "popups/setting_controller.h"
#include "popups/more_apps_controller.h"
#include "popups/outfit_code_controller.h"
#include "engine/input_field.h"
#include "popups/tutorial_controller.h"

namespace velnora {

namespace {

// The two objects are siblings, so hiding the window does not hide the backdrop by itself:
// PopupController switches the panel on in OnEnable and off in OnDisable.
struct Frame {
    GameObject* panel;
    GameObject* window;
};

}  // namespace

// Adds an empty node over the band at the top of a window picture. Both heights are in the
// picture's own units and are scaled by window height over picture height, so they must match the
// artwork.
GameObject* AddHeaderBand(GameObject* window, float pictureHeight, float bandHeight) {
    // The window pictures have 12 units of shadow room around the panel, and the band at the panel's top.
    constexpr float kPad = 12;
    // For a 644 by 900 window on the 784 high picture, scale is about 1.148, top is 450 - 13.8 =
    // 436.2 and height 126.3, so the band's centre lies at about 373; the titles of those windows
    // stand at 375.
    const Vec2 size = window->Size();
    const float scale = size.y / pictureHeight;
    const float top = size.y / 2 - kPad * scale, height = bandHeight * scale;
    return ui::Node(window, "Header", {0, top - height / 2}, {size.x * (pictureHeight - 2 * kPad) / pictureHeight, height});
}

namespace {

// The backdrop and the (inactive) window, so the controller's references are set before it wakes.
Frame PopupFrame(Engine& engine, GameObject& canvas, const std::string& name, Vec2 size, const char* picture) {
    GameObject* panel = ui::Fill(&canvas, name + "Panel");
    auto* shade = panel->AddComponent<Image>();
    shade->sprite = look::Ui(engine, "PopupBackdrop");
    shade->color = look::TintFor(shade->sprite, look::kShade);
    panel->SetActive(false);
    GameObject* window = ui::Node(&canvas, name, {0, 40}, size);
    window->SetActive(false);
    // PopupController looks for this Image on the window itself: it sets the alpha to 1 on opening
    // and fades it to 0 on closing, and the end of that fade hides the window.
    auto* image = window->AddComponent<Image>();
    image->sprite = look::Ui(engine, picture);
    image->color = look::TintFor(image->sprite, look::kCream);
    // As a std::string the name is compared by its characters; two char pointers would compare
    // addresses. A picture with another name gets no header band.
    const std::string band = picture;
    if (band == "PopupWindow") AddHeaderBand(window, 784, 110);
    if (band == "PopupWindowSmall") AddHeaderBand(window, 464, 96);
    return {panel, window};
}

// Puts a popup's controller on its window with the references every popup begins with.
template <class Controller>
Controller* AddPopup(const Frame& f, SoundsController* sounds) {
    // The controller sits on the window itself, since PopupController scales, fades and
    // deactivates its Owner(). The window must still be inactive here, or OnEnable would run
    // before GO_Panel is set and the backdrop would stay hidden.
    auto* popup = f.window->AddComponent<Controller>();
    popup->SC_Sounds = sounds;
    popup->GO_Panel = f.panel;
    popup->GO_Window = f.window;
    return popup;
}

// The label is an English key that follows the language. The object is returned rather than the
// Button, because OutfitCodeController shows, hides and moves these buttons as objects.
GameObject* LabelledButton(Engine& engine, GameObject* window, const std::string& name, Vec2 at, Color colour,
                           const std::string& label, std::function<void()> onClick) {
    const Sprite* pill = look::Ui(engine, colour == look::kLavender ? "PillSmallMint" : "PillSmallRose");
    constexpr Vec2 kSize{224, 108};
    constexpr float kFont = 34;
    Button* b = ui::AddButton(window, name, at, kSize, look::TintFor(pill, colour), std::move(onClick), pill);
    Text* text = ui::AddText(b->Owner(), "Label", {0, 0}, look::PillLabel(pill, kSize), label, kFont, look::kInk);
    text->bestFit = true;
    text->minSize = kFont * look::kLeastLabelShare;
    FollowLanguage(text, label);
    return b->Owner();
}

// One window serves questions and messages, so it holds several buttons and the controller picks
// those to show. OK stands alone in the middle; the four yes buttons share x -130 and would cover
// one another, so at most one may show beside Cancel.
GameObject* BuildInfo(Engine& engine, GameObject& canvas, SoundsController* sounds) {
    Frame f = PopupFrame(engine, canvas, "GO_WindowInfo", {644, 460}, "PopupWindowSmall");
    auto* info = AddPopup<InfoController>(f, sounds);
    // AnnounceTitle searches for a child named Txt_Title, so another name here would leave the
    // opening of this window unannounced.
    Text* title = ui::AddText(f.window, "Txt_Title", {-30, 172}, {420, 64}, "Notice", 34, look::kInk);
    title->bestFit = true;
    title->minSize = 22;
    FollowLanguage(title, "Notice");
    // Built without FollowLanguage, because the controller writes this text, at times already in
    // the player's language, where a fixed English key would not fit.
    info->Txt_Info = ui::AddText(f.window, "Txt_Info", {0, 12}, {540, 190}, "", 34, look::kInk);
    info->Txt_Info->bestFit = true;
    const float y = -150;
    info->GO_ButtonOkay = LabelledButton(engine, f.window, "GO_ButtonOkay", {0, y}, look::kRose, "OK", [info] { info->OnClickClose(); });
    info->GO_ButtonAccept =
        LabelledButton(engine, f.window, "GO_ButtonAccept", {-130, y}, look::kRose, "Accept", [info] { info->OnClickYes(); });
    info->GO_ButtonCancel =
        LabelledButton(engine, f.window, "GO_ButtonCancel", {130, y}, look::kLavender, "Cancel", [info] { info->OnClickClose(); });
    info->GO_ButtonDeleteAllItems = LabelledButton(engine, f.window, "GO_ButtonDeleteAllItems", {-130, y}, look::kRoseDeep,
                                                   "Delete", [info] { info->OnClickYes(); });
    info->GO_ButtonDeleteSave = LabelledButton(engine, f.window, "GO_ButtonDeleteSave", {-130, y}, look::kRoseDeep, "Delete",
                                               [info] { info->OnClickYes(); });
    info->GO_ButtonOverwrite = LabelledButton(engine, f.window, "GO_ButtonOverwrite", {-130, y}, look::kRose, "Overwrite",
                                              [info] { info->OnClickYes(); });
    return f.window;
}

// The glyph is added when look::Ui finds no picture, so the button still shows what it is for;
// with a picture the sprite alone is drawn.
GameObject* RoundButton(Engine& engine, GameObject* window, const std::string& name, const char* picture, Vec2 at,
                        const char* glyph, std::function<void()> onClick) {
    const Sprite* sprite = look::Ui(engine, picture);
    Button* b = ui::AddButton(window, name, at, {104, 100}, look::TintFor(sprite, look::kRose), std::move(onClick), sprite);
    if (!sprite) ui::AddText(b->Owner(), "Glyph", {0, 0}, {90, 70}, glyph, 40, look::kWhite);
    return b->Owner();
}

GameObject* BuildTutorial(Engine& engine, GameObject& canvas, SoundsController* sounds) {
    Frame f = PopupFrame(engine, canvas, "GO_WindowTutorial", {644, 900}, "PopupWindow");
    auto* tutorial = AddPopup<TutorialController>(f, sounds);
    // The title keeps to the band, clear of the close button; the first text starts below the band.
    tutorial->Txt_Title = ui::AddText(f.window, "Txt_Title", {-30, 375}, {420, 70}, "", 36, look::kInk);
    tutorial->Txt_Title->bestFit = true;
    tutorial->Txt_Title->minSize = 22;
    // From the top: the page's picture, its first text, a rule, the second text, the page row.
    tutorial->Img_Capture = ui::AddImage(f.window, "Img_Capture", {0, 200}, {520, 200}, look::kWhite);
    tutorial->Img_Capture->raycastTarget = false;
    tutorial->Img_Capture->Owner()->SetActive(false);
    // The heights are fitted to each other: this text spans y 90 to -34, the rule lies at -44, the
    // second text spans -60 to -310, and the page buttons begin at -310.
    tutorial->Txt_Tutorial1 = ui::AddText(f.window, "Txt_Tutorial1", {0, 28}, {560, 124}, "", 30, look::kInk);
    tutorial->Txt_Tutorial1->bestFit = true;
    tutorial->Txt_Tutorial1->minSize = 18;
    tutorial->GO_2 = ui::AddImage(f.window, "GO_2", {0, -44}, {420, 4}, look::kRose)->Owner();
    tutorial->Txt_Tutorial2 = ui::AddText(f.window, "Txt_Tutorial2", {0, -185}, {560, 250}, "", 28, look::kInk);
    tutorial->Txt_Tutorial2->bestFit = true;
    tutorial->Txt_Tutorial2->minSize = 18;
    tutorial->Txt_Page = ui::AddText(f.window, "Txt_Page", {0, -360}, {200, 60}, "1 / 11", 30, look::kInk);
    RoundButton(engine, f.window, "ButtonPrevious", "ButtonPrevious", {-210, -360}, "<", [tutorial] { tutorial->OnClickPrev(); });
    RoundButton(engine, f.window, "ButtonNext", "ButtonNext", {210, -360}, ">", [tutorial] { tutorial->OnClickNext(); });
    RoundButton(engine, f.window, "ButtonClose", "ButtonClose", {270, 400}, "x", [tutorial] { tutorial->OnClickClose(); });
    return f.window;
}

// The more-games window: a title, a close button and the three games in a scroll list, each row with
// the game's icon, its title and a "Play Now" button.
GameObject* BuildMoreApps(Engine& engine, GameObject& canvas, SoundsController* sounds) {
    Frame f = PopupFrame(engine, canvas, "GO_WindowMoreApps", {644, 900}, "PopupWindow");
    auto* more = AddPopup<MoreAppsController>(f, sounds);
    // The Singleton may be missing, and the window is built all the same: the icons are then
    // lavender squares and the row texts stay empty until ChangeTitle finds a Singleton.
    const Singleton* s = Singleton::instance;
    Text* title = ui::AddText(f.window, "Title", {-30, 375}, {420, 70}, "More Games", 36, look::kInk);
    title->bestFit = true;
    title->minSize = 22;
    FollowLanguage(title, "More Games");
    RoundButton(engine, f.window, "ButtonClose", "ButtonClose", {270, 400}, "x", [more] { more->OnClickClose(); });

    // The three cards fit the view whole: a card cut at the edge, with nothing to say the list scrolls, was
    // read as the end.
    constexpr float kRow = 232;
    GameObject* view = ui::Node(f.window, "SR_Contents", {0, -40}, {580, 700});
    view->AddComponent<RectMask>();
    view->AddComponent<Image>()->color = {1, 1, 1, 0};  // takes the drags between the rows
    GameObject* content = view->AddChild("Content");
    // Three rows of 232 make 696, 4 less than the 700 high view, so all three cards show at once.
    // A taller row or a fourth game would push a card past the mask.
    content->SetSize({580, 3 * kRow});
    // These point at the controller's own fields, so one loop can build the rows and store their
    // texts. The texts are built empty because ChangeTitle writes them when the window opens.
    Text** titles[3] = {&more->Txt_Title1, &more->Txt_Title2, &more->Txt_Title3};
    Text** labels[3] = {&more->Txt_Button1, &more->Txt_Button2, &more->Txt_Button3};
    const Sprite* card = look::Ui(engine, "GameCard");
    const Sprite* pill = look::Ui(engine, "PillSmallMint");
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        GameObject* row = ui::AddImage(content, "Game" + n, {0, kRow - kRow * static_cast<float>(i)}, {560, kRow - 12},
                                       look::TintFor(card, look::kWhite), card)
                              ->Owner();
        const SiblingGame* game = s ? &s->Store().games[static_cast<std::size_t>(i)] : nullptr;
        const Sprite* icon = game ? look::Picture(engine, game->sIcon) : nullptr;
        Image* picture = ui::AddImage(row, "Img_Icon" + n, {-156, 0}, {176, 176}, look::kWhite, icon);
        picture->raycastTarget = false;
        if (!icon) picture->color = look::kLavender;
        *titles[i] = ui::AddText(row, "Txt_Title" + n, {95, 45}, {330, 90}, "", 34, look::kInk);
        (*titles[i])->bestFit = true;
        constexpr Vec2 kPlay{260, 100};
        // The lambda copies i, as the loop's own variable is gone by the time of a press. The
        // first row passes 1 and the last 3, the numbers OnClickAd takes.
        Button* play = ui::AddButton(row, "ButtonPlay" + n, {95, -50}, kPlay, look::TintFor(pill, look::kMint),
                                     [more, i] { more->OnClickAd(i + 1); }, pill);
        *labels[i] = ui::AddText(play->Owner(), "Txt_Button" + n, {0, 0}, look::PillLabel(pill, kPlay), "", 30, look::kInk);
        (*labels[i])->bestFit = true;
        (*labels[i])->minSize = 30 * look::kLeastLabelShare;
    }
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->SetNormalizedPosition(0);
    more->SR_Contents = scroll;
    return f.window;
}

// The track carries the Slider and takes the touches; the fill and the handle are its children and
// take none, so they do not stand in its way. The caller sets what a change does.
Slider* VolumeSlider(Engine& engine, GameObject* window, const std::string& name, float y) {
    const Sprite* trackPicture = look::Ui(engine, "SliderTrack");
    GameObject* track = ui::AddImage(window, name, {95, y}, {330, 36}, look::TintFor(trackPicture, look::kLavender), trackPicture)->Owner();
    const Sprite* fillPicture = look::Ui(engine, "SliderFill");
    Image* fill = ui::AddImage(track, "Fill", {0, 0}, {330, 36}, look::TintFor(fillPicture, look::kRose), fillPicture);
    fill->drawMode = DrawMode::Filled;
    fill->raycastTarget = false;
    const Sprite* handlePicture = look::Ui(engine, "SliderHandle");
    // The track runs from x -70 to 260 in the window. Centred on either end of it, the 72 wide
    // handle reaches 36 further, to -106 or 296; the volume labels end at -145.
    Image* handle = ui::AddImage(track, "Handle", {0, 0}, {72, 70}, look::TintFor(handlePicture, look::kRoseDeep), handlePicture);
    handle->raycastTarget = false;
    look::ReachFinger(track->GetComponent<Image>());
    auto* slider = track->AddComponent<Slider>();
    slider->fill = fill;
    slider->handle = handle->Owner();
    return slider;
}

// A switch of the settings is read out by its label and whether the stored setting is on.
void DescribeSwitch(GameObject& button, const char* label, bool Singleton::*stored) {
    // The state is worked out when it is asked for, through a pointer to a Singleton field, so it
    // tells the setting as it stands then and needs no update after a press. Without a Singleton
    // it counts as off.
    auto* access = button.AddComponent<Accessible>();
    access->role = AccessRole::Switch;
    access->name = label;
    access->stateOf = [stored] {
        return AccessState{false, Singleton::instance && Singleton::instance->*stored ? 1 : 0};
    };
}

GameObject* BuildSetting(Engine& engine, GameObject& canvas, SoundsController* sounds) {
    Frame f = PopupFrame(engine, canvas, "GO_WindowSetting", {644, 780}, "PopupWindow");
    auto* setting = AddPopup<SettingController>(f, sounds);
    setting->Txt_Title = ui::AddText(f.window, "Txt_Title", {-30, 318}, {420, 70}, "Settings", 40, look::kInk);
    setting->Txt_Title->bestFit = true;
    setting->Txt_Title->minSize = 22;
    FollowLanguage(setting->Txt_Title, "Settings");
    // The labels keep well clear of the sliders' handles, which reach past the tracks' ends.
    setting->Txt_Music = ui::AddText(f.window, "Txt_Music", {-220, 200}, {150, 60}, "Music", 30, look::kInk);
    setting->Txt_Music->bestFit = true;
    setting->Txt_Music->minSize = 20;
    setting->S_MusicVolume = VolumeSlider(engine, f.window, "S_MusicVolume", 200);
    setting->S_MusicVolume->onValueChanged = [setting](float) { setting->Slider_MusicVolume(); };
    setting->Txt_Sound = ui::AddText(f.window, "Txt_Sound", {-220, 80}, {150, 60}, "SFX", 30, look::kInk);
    setting->Txt_Sound->bestFit = true;
    setting->Txt_Sound->minSize = 20;
    setting->S_SoundVolume = VolumeSlider(engine, f.window, "S_SoundVolume", 80);
    setting->S_SoundVolume->onValueChanged = [setting](float) { setting->Slider_SoundVolume(); };
    setting->Txt_Language = ui::AddText(f.window, "Txt_Language", {0, -20}, {480, 60}, "Language", 32, look::kInk);
    const Sprite* box = look::Ui(engine, "Dropdown");
    GameObject* drop = ui::AddImage(f.window, "D_Language", {0, -105}, {464, 108}, look::TintFor(box, look::kWhite), box)->Owner();
    auto* dropdown = drop->AddComponent<Dropdown>();
    dropdown->itemHeight = 72;
    dropdown->listSprite = look::Ui(engine, "DropdownList");
    dropdown->itemSprite = look::Ui(engine, "DropdownItem");
    dropdown->selectedSprite = look::Ui(engine, "DropdownItemSelected");
    dropdown->caption = ui::AddText(drop, "Caption", {-20, 0}, {380, 70}, "", 32, look::kInk);
    // The language names come from the localisation table, loaded here just for this list. If no
    // table comes back, the list shows the language codes instead, so it still has an entry for
    // each language.
    const DataAsset* texts = engine.GetResources().LoadData("Localisation/Texts");
    LocalisationLoad load = Localisation::Load(texts ? texts->text : "");
    for (int i = 0; i < kLanguageCount; ++i)
        dropdown->options.push_back(load.table ? std::string(load.table->LanguageName(i)) : std::string(LanguageCode(i)));
    // The options were added in the order of the language numbers, so the index handed on is the
    // language itself: entry 0 is language 0.
    dropdown->onValueChanged = [setting](int i) { setting->OnChangeLanguage(i); };
    setting->D_Language = dropdown;
    setting->switchOn = look::Ui(engine, "ToggleOn");
    setting->switchOff = look::Ui(engine, "ToggleOff");
    // Reduced motion and reading aloud: a label, and the switch beside it.
    auto addSwitch = [&](const char* label, const char* labelName, const char* name, float y, bool Singleton::*stored,
                         void (SettingController::*onClick)()) {
        Text* text = ui::AddText(f.window, labelName, {-70, y}, {380, 60}, label, 30, look::kInk);
        text->bestFit = true;
        text->minSize = 20;
        // The press handler copies the controller and the member pointer, since addSwitch's
        // arguments are gone once it returns.
        Button* b = ui::AddButton(f.window, name, {200, y}, {144, 88}, look::TintFor(setting->switchOff, look::kLavender),
                                  [setting, onClick] { (setting->*onClick)(); }, setting->switchOff);
        DescribeSwitch(*b->Owner(), label, stored);
        return std::pair{text, b->Owner()->GetComponent<Image>()};
    };
    // A switch names its setting twice: the field its state is read from and the method its press
    // calls. Both must belong to the same setting, or the reader tells the wrong state. At y -215
    // and -315 the 88 high switches leave 12 between them and 12 below the closed list.
    std::tie(setting->Txt_Motion, setting->I_Motion) =
        addSwitch("Reduce motion", "Txt_Motion", "ButtonReducedMotion", -215, &Singleton::bReducedMotion, &SettingController::OnClickReducedMotion);
    std::tie(setting->Txt_Speak, setting->I_Speak) =
        addSwitch("Speak", "Txt_Speak", "ButtonSpeak", -315, &Singleton::bSpeak, &SettingController::OnClickSpeak);
    RoundButton(engine, f.window, "ButtonClose", "ButtonClose", {270, 340}, "x", [setting] { setting->OnClickClose(); });
    return f.window;
}

// The outfit-code window: the doll's code over its Copy button, then the field a code is typed or
// pasted into, Paste and Wear under it, and a line that says what became of the last press.
GameObject* BuildOutfitCode(Engine& engine, GameObject& canvas, SoundsController* sounds) {
    Frame f = PopupFrame(engine, canvas, "GO_WindowOutfitCode", {644, 900}, "PopupWindow");
    auto* popup = AddPopup<OutfitCodeController>(f, sounds);
    Text* title = ui::AddText(f.window, "Txt_Title", {-30, 375}, {420, 70}, "Outfit Code", 36, look::kInk);
    title->bestFit = true;
    title->minSize = 22;
    FollowLanguage(title, "Outfit Code");
    RoundButton(engine, f.window, "ButtonClose", "ButtonClose", {270, 400}, "x", [popup] { popup->OnClickClose(); });

    Text* yours = ui::AddText(f.window, "Txt_Yours", {0, 282}, {540, 50}, "This outfit's code", 30, look::kInk);
    yours->bestFit = true;
    yours->minSize = 18;
    FollowLanguage(yours, "This outfit's code");
    const Sprite* box = look::Ui(engine, "InputField");
    GameObject* shown = ui::AddImage(f.window, "Img_Code", {0, 170}, {560, 176}, look::TintFor(box, look::kWhite), box)->Owner();
    // Nine groups of six, wrapped three to a line, below the box's highlight and clear of its rim.
    popup->Txt_Code = ui::AddText(shown, "Txt_Code", {0, -8}, {440, 120}, "", 30, look::kInk);
    popup->Txt_Code->bestFit = true;
    popup->Txt_Code->minSize = 18;
    // Copy stands at x 0 for when it is alone in its row. In a page OnEnable moves it to the
    // mirror of the link button's x, here -130, so moving the link button moves Copy too.
    popup->GO_ButtonCopy =
        LabelledButton(engine, f.window, "GO_ButtonCopy", {0, 28}, look::kRose, "Copy", [popup] { popup->OnClickCopy(); });
    popup->GO_ButtonLink = LabelledButton(engine, f.window, "GO_ButtonLink", {130, 28}, look::kLavender, "Copy link",
                                          [popup] { popup->OnClickLink(); });

    // The copy buttons above end at y -26. Below the rule the field spans -115 to -235, the
    // buttons under it -246 to -354 and the status line -361 to -429, so there is little room to
    // move one alone.
    ui::AddImage(f.window, "Rule", {0, -35}, {420, 4}, look::kRose)->raycastTarget = false;
    Text* wear = ui::AddText(f.window, "Txt_WearHeading", {0, -80}, {540, 50}, "Wear a code", 30, look::kInk);
    wear->bestFit = true;
    wear->minSize = 18;
    FollowLanguage(wear, "Wear a code");
    GameObject* field = ui::AddImage(f.window, "IF_Code", {0, -175}, {560, 120}, look::TintFor(box, look::kWhite), box)->Owner();
    auto* input = field->AddComponent<InputField>();
    input->textComponent = ui::AddText(field, "Text", {0, 0}, {520, 100}, "", 30, look::kInk);
    input->textComponent->bestFit = true;
    input->textComponent->minSize = 16;
    input->placeholder = ui::AddText(field, "Placeholder", {0, 0}, {520, 100}, "Type or paste a code here", 28, look::kHint);
    input->placeholder->bestFit = true;
    input->placeholder->minSize = 16;
    FollowLanguage(input->placeholder, "Type or paste a code here");
    input->multiLine = false;
    // OnClickPaste cuts a pasted text to the same kFieldLimit, so the field and the paste must
    // keep using one limit.
    input->characterLimit = OutfitCodeController::kFieldLimit;
    popup->IF_Code = input;
    popup->GO_ButtonPaste = LabelledButton(engine, f.window, "GO_ButtonPaste", {-130, -300}, look::kLavender, "Paste",
                                           [popup] { popup->OnClickPaste(); });
    // Paste and Open picture share one place: OnEnable shows Paste where the clipboard can be
    // read, and Open picture in a page where it cannot, so the two do not meet.
    popup->GO_ButtonOpenPicture = LabelledButton(engine, f.window, "GO_ButtonOpenPicture", {-130, -300}, look::kLavender,
                                                 "Open picture", [popup] { popup->OnClickOpenPicture(); });
    // Wear stands at the mirror of Paste's x, 130 against -130, and OnEnable works out the same
    // from Paste; with neither Paste nor a page it moves Wear to 0.
    popup->GO_ButtonWear = LabelledButton(engine, f.window, "GO_ButtonWear", {130, -300}, look::kRose, "Wear", [popup] { popup->OnClickWear(); });
    // Does not follow the language: SetStatus translates a message as it writes it, and the next
    // opening clears it.
    popup->Txt_Status = ui::AddText(f.window, "Txt_Status", {0, -395}, {560, 68}, "", 26, look::kInk);
    popup->Txt_Status->bestFit = true;
    popup->Txt_Status->minSize = 16;
    return f.window;
}

}  // namespace

// Returns the windows inactive. The hooks of the outfit-code and message windows are still empty,
// so the scene has to set them before it shows these windows: without them the outfit code is
// blank and a code to wear is answered as NotACode.
PopupSet BuildEditorPopups(Engine& engine, GameObject& canvas, SoundsController* sounds) {
    PopupSet set;
    set.setting = BuildSetting(engine, canvas, sounds);
    set.tutorial = BuildTutorial(engine, canvas, sounds);
    set.moreApps = BuildMoreApps(engine, canvas, sounds);
    set.outfitCode = BuildOutfitCode(engine, canvas, sounds);
    set.info = BuildInfo(engine, canvas, sounds);
    return set;
}

// This popup has no round close button, so its title is centred and 480 wide, where the editor's
// titles stand 30 to the left and are 420 wide. Cancel closes it.
GameObject* BuildReviewPopup(Engine& engine, GameObject& root, SoundsController* sounds) {
    Frame f = PopupFrame(engine, root, "GO_WindowReview", {644, 600}, "PopupWindow");
    auto* review = AddPopup<ReviewController>(f, sounds);
    Text* title = ui::AddText(f.window, "Txt_Title", {0, 249}, {480, 70}, "Review", 36, look::kInk);
    title->bestFit = true;
    title->minSize = 22;
    FollowLanguage(title, "Review");
    review->Txt_ReviewText = ui::AddText(f.window, "Txt_ReviewText", {0, 20}, {560, 260}, "", 32, look::kInk);
    review->Txt_ReviewText->bestFit = true;
    review->Txt_ReviewText->minSize = 20;
    LabelledButton(engine, f.window, "ButtonReview", {-130, -200}, look::kRose, "Review", [review] { review->OnClickReview(); });
    LabelledButton(engine, f.window, "ButtonClose", {130, -200}, look::kLavender, "Cancel", [review] { review->OnClickClose(); });
    return f.window;
}

}  // namespace velnora
