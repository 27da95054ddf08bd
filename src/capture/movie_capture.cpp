#include <algorithm>
#include <ctime>
#include <thread>

#include "capture/capture.h"
#include "capture/capture_editor.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/text.h"
#include "popups/info_controller.h"
#include "shell/singleton.h"
#include "shell/sounds_controller.h"

namespace velnora {

namespace {
void Show(GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}
}  // namespace

// What the overlay says is what is happening: the scene being recorded, then the file being written.
void Capture::ShowPhase(const char* english) {
    if (Txt_Recording) Txt_Recording->text = S_Singleton ? S_Singleton->Text(english) : english;
}

void Capture::SetupMovieRecorder() {
    movieSettings = MovieSettings{};
    movieSettings.width = static_cast<int>(kCanvasWidth);
    movieSettings.height = static_cast<int>(kCanvasHeight);
    // One core stays with the game; two encoders keep up with ten frames a second.
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    movieSettings.workers = std::clamp(cores - 1, 1, 2);
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    movieSettings.workers = 0;
    movieSettings.encodeInSteps = true;
#endif
}

// The same permission check as a picture's: without the permission nothing is recorded.
void Capture::OnClickMovie() { WhenPermitted(&Capture::ProcessMovie); }

void Capture::ProcessMovie() {
    if (bMovie || bPicture) return;
    if (SC_Sounds) SC_Sounds->PlayClick();
    bMovie = true;
    ShowCaptureButtons(false);
    Show(GO_RecordingBackground, true);
    Show(GO_Recording, true);
    ShowPhase(kRecordingText);
    if (Txt_Progress) Txt_Progress->text = ProgressText(0);
    movieRecorder = std::make_shared<MovieRecorder>(GetEngine(), movieSettings);
    std::optional<std::string> stamp = editor_ && QrStampOn() ? editor_->OutfitCode() : std::nullopt;
    movieRecorder->Start({GO_RecordingBackground, GO_Recording, GO_ButtonFullScreenCancel}, std::move(stamp));
    StartRoutine(RecordMovie());
}

Routine Capture::RecordMovie() {
    std::shared_ptr<MovieRecorder> recorder = movieRecorder;
    double seconds = 0;  // this step's frame is the first
    while (!recorder->Step(seconds)) {
        if (Txt_Progress) Txt_Progress->text = ProgressText(recorder->Progress());
        co_await NextFrame();
        seconds = GetEngine().GetTime().unscaledDeltaTime;
    }
    CallbackProcessMovie();
}

void Capture::CallbackProcessMovie() {
    if (!movieRecorder) return;
    const ISystem* system = GetEngine().GetPlatform().system;
    sMovieFileName = TimeStamp(system ? system->Now() : std::time(nullptr));
    sFolderName = Gallery().Folder(MediaKind::Movie);
    movieRecorder->Stop();
    ShowPhase(kSavingText);
    StartRoutine(SaveMovie());
}

Routine Capture::SaveMovie() {
    std::shared_ptr<MovieRecorder> recorder = movieRecorder;
    MovieRecorder::State state = recorder->Poll();
    while (state == MovieRecorder::State::Saving) {
        if (Txt_Progress) Txt_Progress->text = ProgressText(recorder->Progress());
        co_await NextFrame();
        state = recorder->Poll();
    }
    if (state == MovieRecorder::State::Saved) {
        if (Txt_Progress) Txt_Progress->text = ProgressText(1);
        co_await NextFrame();  // the full count is drawn before the overlay goes
    }
    const bool saved = state == MovieRecorder::State::Saved &&
                       Gallery().Store(recorder->TakeFile(), sFolderName, sMovieFileName, ".gif", MediaKind::Movie) !=
                           GalleryService::Stored::No;
    FinishMovie(saved);
}

void Capture::FinishMovie(bool saved) {
    movieRecorder.reset();
    bMovie = false;
    ShowCaptureButtons(true);
    Show(GO_RecordingBackground, false);
    Show(GO_Recording, false);
    InfoController* info = editor_ ? editor_->Info() : nullptr;
    if (!info) return;
    // A movie that could not be made or written is reported as such, never as saved.
    if (saved) info->CompleteMovie();
    else info->FailMovie();
}

}  // namespace velnora
