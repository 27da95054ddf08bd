/*
 * Stands in for an advert service by drawing labelled panels in the engine's persistent tree. The
 * banners and interstitials it hands out keep a reference to PreviewAdverts and share its single
 * overlay, so it must outlive them. Showing or closing an advert changes the panels at once, while
 * the callbacks wait in a queue until DeliverEvents. A handler therefore runs outside the call
 * that caused it.
 */
#include "app/desktop_adverts.h"

#include "shell/look.h"
#include "engine/button.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/text.h"
#include "engine/ui_builder.h"

namespace velnora {

namespace {

constexpr float kBannerHeight = 112;  // 720 units wide: the UI sheet's 640 x 100 picture at full width

}  // namespace

class PreviewAdverts::Banner : public IBannerView {
public:
    explicit Banner(PreviewAdverts& owner) : owner_(owner) {}
    void LoadAd(const AdRequest&) override { loaded_ = true; }
    void Show() override {
        if (loaded_) owner_.ShowBanner(true);
    }
    void Hide() override { owner_.ShowBanner(false); }

private:
    PreviewAdverts& owner_;
    bool loaded_ = false;
};

class PreviewAdverts::Interstitial : public IInterstitial {
public:
    explicit Interstitial(PreviewAdverts& owner) : owner_(owner) {}
    // Queued callbacks hold this object's address, so they have to be dropped before it goes.
    ~Interstitial() override { Forget(); }
    void LoadAd(const AdRequest&) override { loaded_ = true; }
    bool IsLoaded() const override { return loaded_; }
    void Show() override {
        if (!loaded_) return;
        // One load pays for one showing: a second Show does nothing until LoadAd is called again.
        loaded_ = false;
        owner_.OpenInterstitial(this);
        owner_.events_.Post(this, [this] {
            if (auto handler = onOpening) handler();
        });
    }
    void Destroy() override {
        loaded_ = false;
        Forget();
    }
    void Closed() {
        owner_.events_.Post(this, [this] {
            if (auto handler = onClosed) handler();  // a copy: the handler may destroy this advert
        });
    }

private:
    void Forget() {
        owner_.events_.Forget(this);
        // Another advert may have opened since, so open_ is cleared only when it still points
        // here.
        if (owner_.open_ == this) owner_.open_ = nullptr;
    }
    PreviewAdverts& owner_;
    bool loaded_ = false;
};

void PreviewAdverts::Initialize(std::function<void()> onComplete) {
    if (onComplete) events_.Post(this, std::move(onComplete));
}

std::unique_ptr<IBannerView> PreviewAdverts::CreateBanner(const std::string&, BannerSize, AdPosition) {
    return std::make_unique<Banner>(*this);
}

std::unique_ptr<IInterstitial> PreviewAdverts::CreateInterstitial(const std::string&) {
    return std::make_unique<Interstitial>(*this);
}

void PreviewAdverts::RequestTrackingAuthorization(std::function<void(TrackingStatus)> onAnswer) {
    if (onAnswer) events_.Post(this, [onAnswer = std::move(onAnswer)] { onAnswer(TrackingStatus::Authorized); });
}

void PreviewAdverts::InitializeServices(const std::string&, std::function<void(bool)> onDone) {
    if (onDone) events_.Post(this, [onDone = std::move(onDone)] { onDone(true); });
}

GameObject* PreviewAdverts::Overlay() {
    // Gives the built overlay, or null while no engine is attached; callers test for null before
    // touching the panels, which are created along with it.
    if (overlay_ || !engine_) return overlay_;
    Engine& engine = *engine_;
    overlay_ = ui::Fill(&engine.PersistentRoot(), "AdvertPreview");

    const Sprite* strip = look::Ui(engine, "AdBanner");
    // The position is the panel's centre, so half the canvas less half of 112 puts the strip's top
    // edge on the canvas's own.
    banner_ = ui::AddImage(overlay_, "AdvertPreviewBanner", {0, kCanvasHeight / 2 - kBannerHeight / 2},
                           {kCanvasWidth, kBannerHeight}, look::TintFor(strip, look::kLavender), strip)
                  ->Owner();
    ui::AddText(banner_, "Label", {0, -38}, {kCanvasWidth - 40, 30}, "Advert preview: banner", 18, look::kInk);
    banner_->SetActive(false);

    const Sprite* page = look::Ui(engine, "AdFullScreen");
    fullScreen_ = ui::AddImage(overlay_, "AdvertPreviewFullScreen", {0, 0}, {kCanvasWidth, kCanvasHeight},
                               look::TintFor(page, look::kLavender), page)
                      ->Owner();
    ui::AddText(fullScreen_, "Label", {0, -200}, {kCanvasWidth - 80, 120}, "Advert preview: full-screen advert", 34,
                look::kInk);
    const Sprite* close = look::Ui(engine, "ButtonClose");
    // The centre is 70 in from the top right corner, which leaves 18 units beside the 104 by 100
    // button and 20 above it.
    ui::AddButton(fullScreen_, "AdvertPreviewClose", {kCanvasWidth / 2 - 70, kCanvasHeight / 2 - 70}, {104, 100},
                  look::TintFor(close, look::kRose), [this] { CloseInterstitial(); }, close);
    fullScreen_->SetActive(false);
    return overlay_;
}

void PreviewAdverts::ShowBanner(bool shown) {
    if (!Overlay()) return;
    banner_->SetActive(shown);
}

void PreviewAdverts::OpenInterstitial(Interstitial* shown) {
    if (!Overlay()) return;
    open_ = shown;
    fullScreen_->SetActive(true);
}

void PreviewAdverts::CloseInterstitial() {
    if (fullScreen_) fullScreen_->SetActive(false);
    // open_ is cleared before the advert is told, so one showing gives one closing event. It is
    // already null if the advert was destroyed while its page was up; then the page is just
    // hidden.
    if (Interstitial* shown = std::exchange(open_, nullptr)) shown->Closed();
}

}  // namespace velnora
