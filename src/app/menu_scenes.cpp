/*
 * Builds the object trees of the intro, menu and loading scenes in code, then hands the finished
 * pieces to controllers that run them. Pictures are looked up by name, and a colour, a pill or
 * lettering stands in where the content has none. The builders decide only layout and the first
 * state, so much is created hidden and shown later by a controller's Start. The menu and loading
 * controllers are kept inactive while their pointers are filled in. Buttons call back into the
 * menu controller, so pointers captured here must stay valid as long as the scene's buttons can be
 * tapped.
 */
#include <algorithm>

#include "app/game_install.h"
#include "shell/look.h"
#include "app/scene_controllers.h"
#include "shell/singleton.h"
#include "shell/sounds_controller.h"
#include "engine/animator.h"
#include "engine/audio_source.h"
#include "engine/button.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/slider.h"
#include "engine/text.h"
#include "engine/ui_builder.h"
#include "localisation/languages.h"
#include "popups/localised_label.h"
#include "popups/popup_windows.h"

namespace velnora {

namespace {

// The fallback colour is used only without a picture; with one the tint is white, so the art keeps
// its own colours. Raycasts are off so that the full-screen image does not take touches.
Image* Backdrop(Engine& engine, GameObject& root, const char* picture, Color fallback) {
    GameObject* bg = ui::Fill(&root, "Background");
    auto* image = bg->AddComponent<Image>();
    image->sprite = look::Picture(engine, picture);
    image->color = image->sprite ? look::kWhite : fallback;
    image->raycastTarget = false;
    return image;
}

// A title lettering: its picture when the content has one, else the name set in type.
GameObject* Title(Engine& engine, GameObject* parent, const std::string& name, const std::string& text) {
    // Drops the three characters "GO_" from the object name: "GO_TitleX" looks for
    // "Screens/TitleX". The name must therefore carry that prefix, and substr throws if it is
    // shorter than three characters.
    const Sprite* sprite = look::Picture(engine, "Screens/" + name.substr(3));
    GameObject* title = ui::Node(parent, name, {0, 330}, {620, 320});
    if (sprite) {
        title->AddComponent<Image>()->sprite = sprite;
        look::FitSprite(title, sprite, title->Size());  // every language's lettering in the same band
    } else {
        ui::AddText(title, "Lettering", {0, 0}, {620, 220}, text, 120, look::kRoseDeep);
    }
    // The title has an Image of its own only in the picture case; the typed lettering sits on a
    // child, hence the check.
    if (auto* image = title->GetComponent<Image>()) image->raycastTarget = false;
    // Starts hidden; MenuController::Start shows the one title that matches the current language.
    title->SetActive(false);
    return title;
}

// A menu button: its own picture from the screens' art when there is one (it carries no text), else a
// pill with the label.
Button* PillButton(Engine& engine, GameObject* parent, const std::string& name, Vec2 at, Vec2 size, Color color,
                   const std::string& label, std::function<void()> onClick) {
    // rfind with position 0 tests for a prefix: "GO_ButtonExit" becomes "ButtonExit", while
    // "ButtonPlay" is used as it stands.
    const std::string picture = name.rfind("GO_", 0) == 0 ? name.substr(3) : name;
    if (const Sprite* own = look::Picture(engine, "Screens/" + picture)) {
        // Moving onClick here is harmless to the pill below, because this branch returns.
        Button* b = ui::AddButton(parent, name, at, size, look::kWhite, std::move(onClick), own);
        // Fits by the longer side, so a 400 by 140 button passes 400.
        look::FitSprite(b->Owner(), own, std::max(size.x, size.y));
        return b;
    }
    const Sprite* pill = look::Pill(engine, color);
    Button* b = ui::AddButton(parent, name, at, size, look::TintFor(pill, color), std::move(onClick), pill);
    // Type size follows the height: a 400 by 140 pill gets a 360 by 110 label at size 56. An empty
    // label leaves the pill bare.
    if (!label.empty()) ui::AddText(b->Owner(), "Label", {0, 0}, {size.x - 40, size.y - 30}, label, size.y * 0.4f, look::kWhite);
    return b;
}

// The one-time notice over the menu: a note on a backdrop, closed by a tap anywhere.
void BuildNotice(Engine& engine, GameObject& root, MenuController& menu) {
    GameObject* notice = ui::Fill(&root, "GO_Notice");
    const Sprite* shade = look::Ui(engine, "PopupBackdrop");
    ui::AddImage(notice, "Backdrop", {0, 0}, {kCanvasWidth, kCanvasHeight}, look::TintFor(shade, look::kShade), shade);
    const Sprite* window = look::Ui(engine, "PopupWindowSmall");
    ui::AddImage(notice, "Window", {0, 0}, {644, 460}, look::TintFor(window, look::kCream), window);
    // Left empty here; MenuController::Start writes the text and shows the notice if the Singleton
    // holds one.
    menu.Txt_Notice = ui::AddText(notice, "Txt_Notice", {0, -20}, {560, 300}, "", 30, look::kInk);
    // The button sits on the full-screen parent rather than on the window, which is why a tap
    // outside the window closes it too.
    notice->AddComponent<Button>()->AddOnClick([notice] { notice->SetActive(false); });
    notice->SetActive(false);
    menu.GO_Notice = notice;
}

// The cross-promotion slot between the title and the Play button: one banner per sibling game, all
// hidden until the start-up shows this arrival's one.
void BuildOrvaneAds(Engine& engine, GameObject& root, MenuController& menu) {
    // Addresses of the controller's three fields, so that the loop can fill them by index.
    GameObject** slots[3] = {&menu.GO_OrvaneAd1, &menu.GO_OrvaneAd2, &menu.GO_OrvaneAd3};
    const Singleton* s = Singleton::instance;
    for (int i = 0; i < 3; ++i) {
        // Without a Singleton the slots are still built, but with neither banner nor name. The
        // store's games must have at least three entries, as indexes 0 to 2 are read.
        const SiblingGame* game = s ? &s->Store().games[static_cast<std::size_t>(i)] : nullptr;
        const Sprite* banner = game ? look::Picture(engine, game->sBanner) : nullptr;
        // The callback counts from 1: index 0 calls OnClickAd(1). i is captured by value, since
        // the loop variable is gone by the time of a tap, while menu is a reference to the
        // controller itself.
        Button* b = ui::AddButton(&root, "GO_OrvaneAd" + std::to_string(i + 1), {0, 20}, {600, 170},
                                  banner ? look::kWhite : look::kLavender, [&menu, i] { menu.OnClickAd(i + 1); }, banner);
        if (banner) look::FitSprite(b->Owner(), banner, 600);
        // The banner's art is the game's icon and stars; its name, in the player's language, goes above the stars.
        if (game) {
            // The language is read once, while the scene is built, so this name does not follow a
            // later change by itself.
            Text* title = ui::AddText(b->Owner(), "Txt_Title", {10, 50}, {330, 52}, game->Title(s->iLanguage), 32, look::kInk);
            title->bold = true;
            title->bestFit = true;
            title->minSize = 18;
        }
        b->Owner()->SetActive(false);
        *slots[i] = b->Owner();
    }
}

}  // namespace

void BuildIntroScene(Engine& engine, GameObject& root) {
    GameObject* singleton = root.AddChild("Singleton");
    singleton->AddComponent<AudioSource>()->loop = true;
    singleton->AddComponent<Singleton>();
    Backdrop(engine, root, "Screens/IntroBackground", look::kCream);
    GameObject* logo = ui::Node(&root, "Logo", {0, 60}, {560, 360});
    // The animation is looked for only when the still logo exists; with a picture but no animation
    // the logo simply stays still.
    if (const Sprite* mark = look::Picture(engine, "Screens/IntroLogo")) {
        logo->AddComponent<Image>()->sprite = mark;
        look::FitSprite(logo, mark, 560);
        if (const Animation* shine = engine.GetResources().LoadAnimationAlone("Screens/IntroLogo"))
            logo->AddComponent<Animator>()->SetAnimation(shine);
    } else {
        ui::AddText(logo, "Lettering", {0, 0}, {560, 200}, "Velnora", 130, look::kRoseDeep);
    }
    Text* loading = ui::AddText(&root, "GO_LoadingText", {0, -480}, {600, 80}, "Loading...", 40, look::kInk);
    FollowLanguage(loading, "Loading...");
    GameObject* controller = root.AddChild("IntroController");
    auto* intro = controller->AddComponent<IntroController>();
    // IntroController hides this text in Start and shows it again when the load of the menu
    // begins.
    intro->GO_LoadingText = loading->Owner();
    // The presentation needs the intro pointer to hand over: without it the logo still plays, but
    // nothing starts the load.
    auto* presentation = controller->AddComponent<LogoPresentation>();
    presentation->intro = intro;
    presentation->logo = logo;
}

void BuildMainScene(Engine& engine, GameObject& root) {
    Backdrop(engine, root, "Screens/MainBackground", look::kPeach);
    GameObject* controllerObject = root.AddChild("MenuController");
    controllerObject->SetActive(false);  // its references are set before it wakes
    auto* menu = controllerObject->AddComponent<MenuController>();
    GameObject* sounds = root.AddChild("SoundsController");
    // Must come before BuildReviewPopup below, which is passed this pointer.
    menu->SC_Sounds = SoundsController::Build(*sounds);

    menu->GO_Titles = ui::Node(&root, "Titles");
    for (int i = 0; i < kLanguageCount; ++i) {
        const std::string name = "GO_Title" + std::string(Language(i).title);
        // Languages that share a title name share one object: the first of them creates it with
        // its own lettering, and the check keeps the others from adding a duplicate.
        if (!menu->GO_Titles->FindChild(name)) Title(engine, menu->GO_Titles, name, std::string(Language(i).titleLettering));
    }

    // Buttons are placed from the bottom edge of the canvas.
    GameObject* bottom = ui::Node(&root, "Bottom", {0, -kCanvasHeight / 2});
    PillButton(engine, bottom, "ButtonPlay", {0, 420}, {400, 140}, look::kRose, "Play", [menu] { menu->OnClickPlay(); });
    // The round buttons stand clear of Play above and the privacy pill below, and take touches only on
    // their discs.
    menu->GO_ButtonExit =
        PillButton(engine, bottom, "GO_ButtonExit", {-190, 252}, {170, 170}, look::kLavender, "Exit", [menu] { menu->OnClickExit(); })
            ->Owner();
    menu->GO_ButtonReview =
        PillButton(engine, bottom, "GO_ButtonReview", {190, 252}, {170, 170}, look::kSky, "Review",
                   [menu] { menu->OnClickWindowReview(); })
            ->Owner();
    menu->GO_ButtonOtherGames =
        PillButton(engine, bottom, "GO_ButtonOtherGames", {230, 230}, {170, 170}, look::kMint, "",
                   [menu] { menu->OnClickOtherGames(); })
            ->Owner();
    // MenuController::Start shows this button outside the Google Play market, and there moves Exit
    // to x -230 and Review to x 0. The three then stand 230 apart, which leaves 60 between buttons
    // 170 wide.
    menu->GO_ButtonOtherGames->SetActive(false);
    // A button whose image has no sprite is skipped and keeps its default hit area.
    for (GameObject* round : {menu->GO_ButtonExit, menu->GO_ButtonReview, menu->GO_ButtonOtherGames})
        if (auto* image = round->GetComponent<Image>(); image && image->sprite) image->roundHit = true;
    const Sprite* privacyPill = look::Picture(engine, "Screens/ButtonPrivacy");
    Button* privacy = ui::AddButton(bottom, "ButtonPrivacy", {0, 90}, {420, 100},
                                    look::TintFor(privacyPill, {1, 1, 1, 0.01f}), [menu] { menu->OnClickPrivacy(); },
                                    privacyPill);
    // The label keeps to the right of the pill's shield.
    menu->Txt_Privacy = ui::AddText(privacy->Owner(), "Txt_Privacy", {34, 0}, {288, 60}, "Privacy Policy", 30, look::kInk);
    // MenuController::Start replaces the English text with the current language's, so longer
    // wording may shrink, down to size 16, to stay in the 288 wide box.
    menu->Txt_Privacy->bestFit = true;
    menu->Txt_Privacy->minSize = 16;
    BuildOrvaneAds(engine, root, *menu);
    menu->GO_WindowReview = BuildReviewPopup(engine, root, menu->SC_Sounds);
    BuildNotice(engine, root, *menu);
    // Woken last, because MenuController::Start uses the review window, the advert slots and the
    // notice built above.
    controllerObject->SetActive(true);
}

void BuildLoadingScene(Engine& engine, GameObject& root) {
    Backdrop(engine, root, "Screens/LoadingBackground", look::kLavender);
    // Well above the hanger that hangs from the bar.
    FollowLanguage(ui::AddText(&root, "Caption", {0, 270}, {600, 90}, "Loading...", 48, look::kInk), "Loading...");
    const Sprite* frame = look::Picture(engine, "Screens/LoadingBarFrame");
    const Sprite* bar = look::Picture(engine, "Screens/LoadingBarFill");
    GameObject* track = ui::AddImage(&root, "Sli_Loading", {0, -40}, {520, 44}, look::kWhite, frame)->Owner();
    if (frame) look::FitSprite(track, frame, 560);
    // Measured after the frame has been fitted, so the fill matches the track's final size with a
    // rim of 6 on each side. An unfitted 520 by 44 track gives a fill of 508 by 32.
    Image* fill = ui::AddImage(track, "Fill", {0, 0}, {track->Size().x - 12, track->Size().y - 12},
                               look::TintFor(bar, look::kRose), bar);
    fill->drawMode = DrawMode::Filled;
    auto* slider = track->AddComponent<Slider>();
    // The bar only reports progress; the player must not be able to drag it.
    slider->interactable = false;
    slider->fill = fill;
    slider->SetValueWithoutNotify(0);
    GameObject* controller = root.AddChild("LoadingController");
    // Inactive until the slider is set: without a slider, LoadingController skips the bar and lets
    // the next scene in as soon as the load is far enough.
    controller->SetActive(false);
    controller->AddComponent<LoadingController>()->Sli_Loading = slider;
    controller->SetActive(true);
}

}  // namespace velnora
