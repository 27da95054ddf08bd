#include "capture/movie_recording.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <thread>

#include "shell/look.h"
#include "shell/singleton.h"
#include "shell/sounds_controller.h"
#include "capture/permission_check.h"
#include "editor/game_controller.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/media/gif/gif_encoder.h"
#include "engine/text.h"
#include "engine/ui_builder.h"
#include "platform/gallery.h"
#include "popups/info_controller.h"
#include "popups/localised_label.h"

namespace velnora {

std::string ProgressText(double progress) {
    // 0.07 x 100 is 7.000000000000001 in binary floating point: a hair above a whole number is that number.
    const double percent = std::clamp(progress, 0.0, 1.0) * 100;
    return std::to_string(static_cast<int>(std::ceil(percent - 1e-9))) + " %";
}

MovieRecorder::MovieRecorder(Engine& engine, MovieSettings settings) : engine_(engine), settings_(settings) {
    frames_ = std::max(1, static_cast<int>(std::lround(settings_.duration * settings_.fps)));
    encoder_ = std::make_unique<gif::Encoder>(
        gif::EncoderOptions{settings_.width, settings_.height, settings_.quality, settings_.loop, settings_.workers,
                            std::max(1, settings_.ring)},
        [this](const std::uint8_t* data, std::size_t size) {
            file_.insert(file_.end(), data, data + size);
            return true;
        });
    // About the size a recording of the game comes to, so the file grows without copies.
    file_.reserve(static_cast<std::size_t>(settings_.width) * settings_.height * frames_ / 16);
}

MovieRecorder::~MovieRecorder() = default;

void MovieRecorder::Start(std::vector<const GameObject*> without) { without_ = std::move(without); }

bool MovieRecorder::Step(double seconds) {
    if (state_ != State::Recording) return true;
    if (settings_.encodeInSteps) encoder_->Work();
    elapsed_ += seconds;
    const int slot = static_cast<int>(std::floor(elapsed_ * settings_.fps + 1e-6));
    if (slot >= frames_) return true;
    if (slot >= nextSlot_) {
        nextSlot_ = slot + 1;
        Capture(slot);
    }
    return false;
}

void MovieRecorder::Capture(int slot) {
    // With every buffer busy the frame is not even read back: the one before stays up longer.
    if (capturing_ || !encoder_->HasRoom()) {
        ++dropped_;
        return;
    }
    capturing_ = true;
    std::weak_ptr<MovieRecorder> self = weak_from_this();
    engine_.CaptureFrame(without_, [self, slot](ImageRgb picture) {
        if (auto recorder = self.lock()) recorder->Accept(slot, std::move(picture.pixels));
    });
}

void MovieRecorder::Accept(int slot, std::vector<std::uint8_t> pixels) {
    capturing_ = false;
    if (state_ != State::Recording) return;
    const int frameDelay = 100 / settings_.fps;
    if (lastSlot_ >= 0) encoder_->SetLastDelay((slot - lastSlot_) * frameDelay);
    if (encoder_->TryAddFrame(std::move(pixels), 3, frameDelay)) lastSlot_ = slot;
    else ++dropped_;
}

void MovieRecorder::Stop() {
    if (state_ != State::Recording) return;
    if (lastSlot_ >= 0) encoder_->SetLastDelay((frames_ - lastSlot_) * (100 / settings_.fps));
    encoder_->Close();
    state_ = State::Saving;
}

MovieRecorder::State MovieRecorder::Poll() {
    if (state_ != State::Saving) return state_;
    if (settings_.encodeInSteps) encoder_->Work();
    if (encoder_->Finished())
        state_ = !encoder_->Failed() && encoder_->FramesWritten() > 0 ? State::Saved : State::Failed;
    return state_;
}

Bytes MovieRecorder::TakeFile() { return state_ == State::Saved ? std::move(file_) : Bytes{}; }

double MovieRecorder::Progress() const {
    if (state_ == State::Saved) return 1;
    const int added = encoder_->FramesAdded();
    return added == 0 ? 0 : static_cast<double>(encoder_->FramesWritten()) / added;
}

namespace {

void Show(GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

}  // namespace

void BuildMovieOverlay(Engine& engine, GameController& gc, GameObject* canvas) {
    // The backdrop takes every touch while a movie is made; the panel, in the popups' small window,
    // shows the waiting text and the progress.
    GameObject* backdrop = ui::Fill(canvas, "GO_RecordingBackground");
    auto* shade = backdrop->AddComponent<Image>();
    shade->sprite = look::Ui(engine, "PopupBackdrop");
    shade->color = look::TintFor(shade->sprite, look::kShade);
    GameObject* panel = ui::Node(canvas, "GO_Recording", {0, 40}, {644, 460});
    auto* window = panel->AddComponent<Image>();
    window->sprite = look::Ui(engine, "PopupWindowSmall");
    window->color = look::TintFor(window->sprite, look::kCream);
    Text* title = ui::AddText(panel, "Txt_RecordingTitle", {-30, 172}, {420, 64}, "Recording", 34, look::kWhite);
    title->bestFit = true;
    title->minSize = 22;
    FollowLanguage(title, "Recording");
    gc.Txt_Recording = ui::AddText(panel, "Txt_Recording", {0, 5}, {540, 200}, "", 34, look::kInk);
    gc.Txt_Progress = ui::AddText(panel, "Txt_Progress", {0, -140}, {300, 70}, "0 %", 48, look::kRoseDeep);
    gc.GO_RecordingBackground = backdrop;
    gc.GO_Recording = panel;
    backdrop->SetActive(false);
    panel->SetActive(false);
}

void GameController::SetupMovieRecorder() {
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

namespace {
constexpr int kLastFolderApi = 28;  // up to this API level movies go straight into a folder
}  // namespace

std::string GameController::MovieFolder() {
    const Platform& platform = GetEngine().GetPlatform();
    const std::string sDataDir = platform.files ? platform.files->DataDir() : "";
    const PlatformKind kind = platform.system ? platform.system->Kind() : PlatformKind::Headless;
    if (kind == PlatformKind::Ios) return "Velnora";  // the photo album
    if (kind != PlatformKind::Android) return sDataDir + "/Velnora/Movies";  // the desktop's gallery folder
    if (iAndroidSDK > kLastFolderApi) return "";
    const std::string sFolder = ExternalStorageFolder(sDataDir, "Velnora/Movies");
    if (platform.files) platform.files->MakeDirs(sFolder);
    return sFolder;
}

void GameController::OnClickMovie() {
    // The same permission check as a picture's: without the permission nothing is recorded.
    const Platform& platform = GetEngine().GetPlatform();
    const bool addOnly = platform.system && platform.system->Kind() == PlatformKind::Ios;
    if (platform.gallery && platform.gallery->CheckPermission(addOnly) == MediaPermission::Granted) {
        ProcessMovie();
        return;
    }
    if (platform.gallery) platform.gallery->RequestPermission(false);
    if (InfoController* info = Info()) info->FailedPermission();
}

void GameController::ProcessMovie() {
    if (bMovie || bPicture) return;
    if (SC_Sounds) SC_Sounds->PlayClick();
    bMovie = true;
    ShowCaptureButtons(false);
    Show(GO_RecordingBackground, true);
    Show(GO_Recording, true);
    const std::string waiting = "Creating a gif video file...\n\nPlease wait for a minute.";
    if (Txt_Recording) Txt_Recording->text = S_Singleton ? S_Singleton->Text(waiting) : waiting;
    if (Txt_Progress) Txt_Progress->text = ProgressText(0);
    movieRecorder = std::make_shared<MovieRecorder>(GetEngine(), movieSettings);
    movieRecorder->Start({GO_RecordingBackground, GO_Recording});
    StartRoutine(RecordMovie());
}

Routine GameController::RecordMovie() {
    std::shared_ptr<MovieRecorder> recorder = movieRecorder;
    double seconds = 0;  // this step's frame is the first
    while (!recorder->Step(seconds)) {
        co_await NextFrame();
        seconds = GetEngine().GetTime().unscaledDeltaTime;
    }
    CallbackProcessMovie();
}

void GameController::CallbackProcessMovie() {
    if (!movieRecorder) return;
    const ISystem* system = GetEngine().GetPlatform().system;
    sMovieFileName = TimeStamp(system ? system->Now() : std::time(nullptr));
    sFolderName = MovieFolder();
    movieRecorder->Stop();
    StartRoutine(SaveMovie());
}

Routine GameController::SaveMovie() {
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
    FinishMovie(state == MovieRecorder::State::Saved && StoreMovie(recorder->TakeFile()));
}

bool GameController::StoreMovie(const Bytes& bGif) {
    if (iAndroidSDK > kLastFolderApi) {
        if (!PC_Android || !PC_Android->AndroidCall) return false;
        // The plugin stores the movie on its own and reports nothing back.
        PC_Android->SaveImageAndroid(sMovieFileName + ".gif", bGif);
        return true;
    }
    IMediaGallery* gallery = GetEngine().GetPlatform().gallery;
    return gallery && gallery->Save(bGif, sFolderName, sMovieFileName, ".gif", MediaKind::Movie);
}

void GameController::FinishMovie(bool saved) {
    movieRecorder.reset();
    bMovie = false;
    ShowCaptureButtons(true);
    Show(GO_RecordingBackground, false);
    Show(GO_Recording, false);
    InfoController* info = Info();
    if (!info) return;
    // A movie that could not be made or written is reported as such, never as saved.
    if (saved) info->CompleteMovie();
    else info->FailMovie();
}

}  // namespace velnora
