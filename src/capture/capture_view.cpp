/*
 * Creates the widgets of the full-screen view and leaves them hidden, keeping their objects in
 * members that the other capture operations switch on and off. A tap goes through a lambda holding
 * a raw pointer to the Capture, so the component has to outlive its buttons. Entering the view
 * shows the capture row and refreshes both switches; the flash and the waiting overlay appear only
 * while a picture or movie is made.
 */
#include "capture/capture.h"
#include "capture/screenshot_share.h"
#include "engine/button.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/text.h"
#include "engine/ui_builder.h"
#include "popups/localised_label.h"
#include "qr/qr_code.h"
#include "shell/look.h"

namespace velnora {

namespace {

// The small switch beside the doll-picture button: a sticker with a tick (stickers go into the picture)
// or struck through (the doll alone), with its caption on a pill below.
GameObject* BuildDollStickersSwitch(Engine& engine, Capture& capture, GameObject* canvas, Vec2 at) {
    Capture* c = &capture;
    // ShowDollStickers later swaps only the sprite, so the size worked out here from the
    // struck-through picture also holds for the ticked one. A picture 100 wide gives a switch 90
    // wide; with no picture the size is 84 by 80.
    const Sprite* off = look::Ui(engine, "DollStickersOff");
    // Drawn at the scale of the toolbar's buttons (a 116-unit picture on a 104-unit button).
    const Vec2 size = off ? Vec2{off->width * 0.9f, off->height * 0.9f} : Vec2{84, 80};
    Button* b = ui::AddButton(canvas, "GO_ButtonDollStickers", at, size, look::TintFor(off, look::kSky),
                              [c] { c->OnClickDollStickers(); }, off);
    look::ReachFinger(b->Owner()->GetComponent<Image>());
    // The pill is a child of the button, so hiding the returned object hides the caption with it.
    GameObject* pill = ui::AddImage(b->Owner(), "DollStickersCaption", {0, -56}, {128, 38}, look::kWhite,
                                    look::Ui(engine, "PillSmallMint"))->Owner();
    Text* caption = ui::AddText(pill, "Txt_DollStickers", {0, 1}, {112, 30}, "Stickers", 22, look::kInk);
    caption->bestFit = true;
    caption->minSize = 12;
    FollowLanguage(caption, "Stickers");
    return b->Owner();
}

// The QR switch at the row's other end, drawn as the sticker switch is.
GameObject* BuildQrSwitch(Engine& engine, Capture& capture, GameObject* canvas, Vec2 at) {
    Capture* c = &capture;
    const Sprite* on = look::Ui(engine, "QrStampOn");
    const Vec2 size = on ? Vec2{on->width * 0.9f, on->height * 0.9f} : Vec2{84, 80};
    Button* b = ui::AddButton(canvas, "GO_ButtonQrStamp", at, size, look::TintFor(on, look::kSky),
                              [c] { c->OnClickQrStamp(); }, on);
    look::ReachFinger(b->Owner()->GetComponent<Image>());
    GameObject* pill = ui::AddImage(b->Owner(), "QrStampCaption", {0, -56}, {96, 38}, look::kWhite,
                                    look::Ui(engine, "PillSmallMint"))->Owner();
    // Unlike the sticker caption, this one is not tied to the language and stays "QR".
    Text* caption = ui::AddText(pill, "Txt_QrStamp", {0, 1}, {80, 30}, "QR", 22, look::kInk);
    caption->bestFit = true;
    caption->minSize = 12;
    return b->Owner();
}

}  // namespace

void Capture::BuildView(Engine& engine, GameObject* canvas) {
    Capture* c = this;
    // Positions count from the canvas centre, so this puts the button's right edge 6 units inside
    // the canvas: half the canvas, less the gap, less half a button.
    const float right = kCanvasWidth / 2 - 6 - look::kToolbarButton / 2;
    GO_ButtonFullScreenCancel = look::IconButton(engine, canvas, "GO_ButtonFullScreenCancel", {right, kCanvasHeight / 2 - 70},
                                                 "Back", nullptr, [c] { c->OnClickFullScreenCancel(); });
    // The row's centre line lies 110 units above the bottom edge. Its three main buttons stand 120
    // apart, at -170, -50 and 70, with the smaller switches beyond either end and 6 units higher.
    const float captureRow = -kCanvasHeight / 2 + 110;
    GO_ButtonPicture = look::IconButton(engine, canvas, "GO_ButtonPicture", {-170, captureRow}, "Photo", nullptr,
                                        [c] { c->OnClickPicture(); });
    GO_ButtonMovie =
        look::IconButton(engine, canvas, "GO_ButtonMovie", {-50, captureRow}, "Movie", nullptr, [c] { c->OnClickMovie(); });
    GO_ButtonDollPicture = look::IconButton(engine, canvas, "GO_ButtonDollPicture", {70, captureRow}, "Doll", nullptr,
                                            [c] { c->OnClickDollPicture(); });
    GO_ButtonDollStickers = BuildDollStickersSwitch(engine, *this, canvas, {176, captureRow + 6});
    // Without QR codes the member stays null, which is why the loop below tests each object before
    // hiding it.
    if (QrCodesAvailable()) GO_ButtonQrStamp = BuildQrSwitch(engine, *this, canvas, {-282, captureRow + 6});
    for (GameObject* o : {GO_ButtonFullScreenCancel, GO_ButtonPicture, GO_ButtonMovie, GO_ButtonDollPicture, GO_ButtonDollStickers,
                          GO_ButtonQrStamp})
        if (o) o->SetActive(false);
    // SS_Share must be set before the view is built, or this list is not filled.
    // CallbackFullScreen shows the Back button just before it requests the share screenshot, so
    // the button has to be named here.
    if (SS_Share) SS_Share->GO_HideWhileTaking = {GO_ButtonFullScreenCancel};

    GO_Flash = ui::Fill(canvas, "GO_Flash");
    auto* flashImage = GO_Flash->AddComponent<Image>();
    flashImage->sprite = look::Ui(engine, "Flash");
    // The flash spreads over the canvas but must not take the touches meant for what lies beneath
    // it.
    flashImage->raycastTarget = false;
    GO_Flash->SetActive(false);

    // The movie's waiting overlay: the backdrop takes every touch while a movie is made; the panel, in
    // the popups' small window, shows the waiting text and the progress.
    GO_RecordingBackground = ui::Fill(canvas, "GO_RecordingBackground");
    auto* shade = GO_RecordingBackground->AddComponent<Image>();
    shade->sprite = look::Ui(engine, "PopupBackdrop");
    shade->color = look::TintFor(shade->sprite, look::kShade);
    // The panel is a sibling of the backdrop, not its child, so ProcessMovie and FinishMovie have
    // to switch both.
    GO_Recording = ui::Node(canvas, "GO_Recording", {0, 40}, {644, 460});
    auto* window = GO_Recording->AddComponent<Image>();
    window->sprite = look::Ui(engine, "PopupWindowSmall");
    window->color = look::TintFor(window->sprite, look::kCream);
    Text* title = ui::AddText(GO_Recording, "Txt_RecordingTitle", {-30, 172}, {420, 64}, "Recording", 34, look::kInk);
    title->bestFit = true;
    title->minSize = 22;
    FollowLanguage(title, "Recording");
    // Empty until ShowPhase writes the recording or the saving text, translated at that moment.
    Txt_Recording = ui::AddText(GO_Recording, "Txt_Recording", {0, 5}, {540, 200}, "", 34, look::kInk);
    Txt_Progress = ui::AddText(GO_Recording, "Txt_Progress", {0, -140}, {300, 70}, "0 %", 48, look::kRoseDeep);
    GO_RecordingBackground->SetActive(false);
    GO_Recording->SetActive(false);
}

}  // namespace velnora
