#pragma once
#include <memory>
#include <string>

#include "capture/gallery_service.h"
#include "capture/movie_recording.h"
#include "engine/component.h"
#include "platform/types.h"
#include "shell/market.h"

namespace velnora {

class CaptureEditor;
class Engine;
class GameObject;
class PermissionCheck;
class ScreenshotShare;
class Singleton;
class SoundsController;
class Text;
struct CutoutPlan;
struct PictureCargo;
struct StoreSettings;

// The full-screen view and what is made from it: pictures of the screen, the doll picture, GIF movies
// and sharing. A component on the editor's object, beside its controller; it reaches the editor only
// through CaptureEditor, and the device through the gallery service and the plugin bridge. Its
// operations are split over the files of this folder by concern.
class Capture : public Behaviour {
public:
    static constexpr int kDollPictureMargin = 8;  // transparent pixels around the doll's box

    // What the scene hands over before the part wakes.
    struct Links {
        std::unique_ptr<CaptureEditor> editor;
        SoundsController* sounds = nullptr;
        PermissionCheck* bridge = nullptr;
        ScreenshotShare* share = nullptr;
    };
    void Connect(Links links);
    // The view's own buttons, the flash of a picture and the movie's waiting overlay, all hidden
    // (capture_view.cpp).
    void BuildView(Engine& engine, GameObject* canvas);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The full-screen view (full_screen.cpp).
    void OnClickFullScreen();
    void OnClickFullScreenCancel();
    bool GetFullScreen() const { return bFullScreen; }
    // The view is up, or a picture or movie is under way: the editor's toolbar takes no tap.
    bool InUse() const { return bFullScreen || bPicture || bMovie; }

    // Pictures of the screen (picture_capture.cpp).
    void OnClickPicture();
    void ProcessPicture();
    bool GetPicture() const { return bPicture; }

    // The doll alone as a transparent PNG (doll_picture.cpp). While it is made a picture is under way
    // too, so the view cannot be left and no other capture starts.
    void OnClickDollPicture();
    void ProcessDollPicture();
    void OnClickDollStickers();
    // What the doll picture shows now: the doll's group, less the stickers unless they are chosen.
    CutoutPlan PlanDollPicture() const;
    // The picture is drawn on a worker thread; off (and always in a browser build without threads), it
    // is drawn within the frame step that starts it (the tests' deterministic runs).
    void SetDollPictureThread(bool on) { bDollPictureThread = on; }

    // The QR stamp's switch (qr_switch.cpp): whether pictures of the screen carry the outfit code as a
    // QR code, remembered; absent, and never on, in a build without QR codes.
    void OnClickQrStamp();
    bool QrStampOn() const;

    // GIF movies (movie_capture.cpp).
    void OnClickMovie();
    void ProcessMovie();
    bool GetMovie() const { return bMovie; }
    // What the next movie is recorded with, set for the device at start.
    MovieSettings& GetMovieSettings() { return movieSettings; }
    // The recorder while a movie is recorded or saved, else null.
    MovieRecorder* GetMovieRecorder() const { return movieRecorder.get(); }

    // Sharing (sharing.cpp).
    void OnClickShare();
    void ProcessShare();
    bool GetShare() const { return bShare; }

    // The plugin's API-level answer (permission_check.cpp): a whole decimal number sets the level; any
    // other answer leaves it as it is. 0 until then, and always off Android.
    void CallbackAndroidSDK(const std::string& sVersion);
    int GetAndroidSDK() const { return iAndroidSDK; }

private:
    void CheckWiring() const;
    // Where pictures and movies go on this device now, by the latest API level.
    GalleryService Gallery() const;
    // Runs `process` when the gallery's permission is granted; else asks for it and tells the player.
    void WhenPermitted(void (Capture::*process)());
    // Shows or hides every capture button of the view: picture, movie, doll picture and its sticker switch.
    void ShowCaptureButtons(bool bShown);
    // The sticker switch shows whether the stickers go into the doll picture.
    void ShowDollStickers();
    void ShowQrStamp();
    void CallbackFullScreen();
    void CallbackFullScreenCancel();
    Routine TakePicture(std::string sPath);
    void FinishPicture(bool stored);
    Routine MakeDollPicture(std::string sPath, std::string sStamp, std::shared_ptr<CutoutPlan> plan,
                            std::shared_ptr<PictureCargo> cargo);
    void FinishDollPicture(bool stored);
    void SetupMovieRecorder();
    Routine RecordMovie();
    void CallbackProcessMovie();
    Routine SaveMovie();
    void FinishMovie(bool saved);
    static constexpr const char* kRecordingText = "Recording 4 seconds of the scene...";
    static constexpr const char* kSavingText = "Saving the GIF file...";
    void ShowPhase(const char* english);
    Routine ShareCoroutine();
    void RequestShareScreenshot();
    void OnScreenshotTakenDelegate(const ImageRgb& texture);

    std::unique_ptr<CaptureEditor> editor_;
    Singleton* S_Singleton = nullptr;
    SoundsController* SC_Sounds = nullptr;
    PermissionCheck* PC_Android = nullptr;
    ScreenshotShare* SS_Share = nullptr;

    GameObject *GO_ButtonFullScreenCancel = nullptr, *GO_ButtonPicture = nullptr, *GO_ButtonMovie = nullptr,
               *GO_ButtonDollPicture = nullptr, *GO_ButtonDollStickers = nullptr, *GO_Flash = nullptr,
               *GO_ButtonQrStamp = nullptr;
    GameObject *GO_RecordingBackground = nullptr, *GO_Recording = nullptr;
    Text *Txt_Recording = nullptr, *Txt_Progress = nullptr;

    bool bPicture = false, bMovie = false, bFullScreen = false, bShare = false;
    bool bDollPictureThread = true;
    int iAndroidSDK = 0;
    int iShareSubscription = 0;
    MovieSettings movieSettings;
    std::string sMovieFileName, sFolderName;
    std::shared_ptr<MovieRecorder> movieRecorder;  // while a movie is recorded or saved
};

// How many picture files the doll picture reads and decodes at once (threads, where there are any).
int DollPictureReaders();

// The share text: a hashtag, and for the store builds a line break and a store link, by the build's
// market and the language index.
std::string ShareText(Market market, int iLanguage, const StoreSettings& store);

}  // namespace velnora
