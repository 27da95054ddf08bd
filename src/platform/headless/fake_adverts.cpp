/*
 * Plays an advertising network under a test's control. Adverts record their calls and state in the
 * owning FakeAdverts through a reference, so the owner must outlive them. Callbacks go through
 * events_ and reach the game only when DeliverEvents runs, while the state a test reads changes at
 * once. The owner knows the live banner and the open interstitial by plain pointers, which the
 * adverts themselves clear when they go.
 */
#include "platform/headless/fake_adverts.h"

#include <algorithm>

namespace velnora {

class FakeAdverts::Banner : public IBannerView {
public:
    explicit Banner(FakeAdverts& owner) : owner_(owner) { owner_.banner_ = this; }
    ~Banner() override {
        // A newer banner may have taken the place before this one is destroyed; its pointer must
        // stay.
        if (owner_.banner_ == this) owner_.banner_ = nullptr;
    }
    void LoadAd(const AdRequest&) override {
        owner_.calls.push_back("LoadBanner");
        // Assigned, not just raised: with bLoadsInstantly off, a new request also makes a loaded
        // banner count as unloaded.
        loaded = owner_.bLoadsInstantly;
    }
    void Show() override {
        owner_.calls.push_back("ShowBanner");
        shown = true;
    }
    void Hide() override {
        owner_.calls.push_back("HideBanner");
        shown = false;
    }
    bool loaded = false;
    bool shown = false;

private:
    FakeAdverts& owner_;
};

class FakeAdverts::Interstitial : public IInterstitial {
public:
    explicit Interstitial(FakeAdverts& owner) : owner_(owner) {}
    ~Interstitial() override { Forget(); }
    void LoadAd(const AdRequest&) override {
        owner_.calls.push_back("LoadInterstitial");
        loaded_ = owner_.bLoadsInstantly;
    }
    bool IsLoaded() const override { return loaded_ && !destroyed_; }
    void Show() override {
        if (!IsLoaded()) {
            // Recorded under its own name, so Count("ShowInterstitial") covers successful shows
            // only.
            owner_.calls.push_back("ShowInterstitial (not loaded)");
            return;
        }
        owner_.calls.push_back("ShowInterstitial");
        ++owner_.iInterstitialsShown;
        owner_.open_ = this;
        loaded_ = false;  // an interstitial shows once
        // Posted with this as the key, which Forget later uses: the lambda holds a plain pointer
        // that must not outlive the interstitial.
        owner_.events_.Post(this, [this] {
            if (auto handler = onOpening) handler();
        });
    }
    void Destroy() override {
        owner_.calls.push_back("DestroyInterstitial");
        // Never reset, so IsLoaded stays false even if LoadAd is called again.
        destroyed_ = true;
        Forget();
    }
    void Close() {
        // Cleared at once: InterstitialOpen is already false when onClosed arrives.
        owner_.open_ = nullptr;
        owner_.events_.Post(this, [this] {
            // A copy: the handler may destroy this interstitial.
            if (auto handler = onClosed) handler();
        });
    }

private:
    void Forget() {
        owner_.events_.Forget(this);
        if (owner_.open_ == this) owner_.open_ = nullptr;
    }
    FakeAdverts& owner_;
    bool loaded_ = false;
    bool destroyed_ = false;
};

// Load and Show may come in either order; both must hold.
bool FakeAdverts::BannerShown() const { return banner_ && banner_->loaded && banner_->shown; }

int FakeAdverts::Count(const std::string& sCall) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), sCall));
}

void FakeAdverts::CloseInterstitial() {
    if (open_) open_->Close();
}

void FakeAdverts::AnswerTracking(TrackingStatus status) {
    // The status changes now, the callback comes with the next delivery. Taking the stored answer
    // out makes TrackingAsked false, so answering again changes only the status.
    trackingStatus = status;
    if (auto answer = std::exchange(trackingAnswer_, nullptr))
        events_.Post(this, [answer, status] { answer(status); });
}

void FakeAdverts::Initialize(std::function<void()> onComplete) {
    calls.push_back("Initialize");
    if (onComplete) events_.Post(this, std::move(onComplete));
}

std::unique_ptr<IBannerView> FakeAdverts::CreateBanner(const std::string& sUnitId, BannerSize size,
                                                       AdPosition position) {
    // An adaptive banner at the top for unit "u1" is recorded as "CreateBanner u1 adaptive top".
    calls.push_back("CreateBanner " + sUnitId + (size == BannerSize::AdaptiveFullWidth ? " adaptive" : "") +
                    (position == AdPosition::Top ? " top" : ""));
    return std::make_unique<Banner>(*this);
}

std::unique_ptr<IInterstitial> FakeAdverts::CreateInterstitial(const std::string& sUnitId) {
    calls.push_back("CreateInterstitial " + sUnitId);
    return std::make_unique<Interstitial>(*this);
}

void FakeAdverts::RequestTrackingAuthorization(std::function<void(TrackingStatus)> onAnswer) {
    calls.push_back("RequestTracking");
    // Held until AnswerTracking; a second request replaces the first one's callback.
    trackingAnswer_ = std::move(onAnswer);
}

void FakeAdverts::RegisterAdNetworkAttribution() { calls.push_back("RegisterAttribution"); }

void FakeAdverts::UpdateConversionValue(int iValue) { calls.push_back("ConversionValue " + std::to_string(iValue)); }

void FakeAdverts::InitializeServices(const std::string& sEnvironment, std::function<void(bool)> onDone) {
    calls.push_back("InitializeServices " + sEnvironment);
    // Read at the time of the call, so changing bServicesFail before delivery does not alter this
    // answer.
    const bool ok = !bServicesFail;
    if (onDone) events_.Post(this, [onDone = std::move(onDone), ok] { onDone(ok); });
}

}  // namespace velnora
