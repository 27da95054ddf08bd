#pragma once
#include <string>
#include <vector>

#include "platform/advert_events.h"
#include "platform/adverts.h"

namespace velnora {

// The advertising network for tests: adverts load at once or never, the tracking prompt waits for
// the test's answer, and every call is recorded in `calls` ("CreateBanner <unit>", "ShowBanner", ...).
// Events arrive in the next frame step, as on a device.
class FakeAdverts : public IAdverts {
public:
    // What the test scripts.
    bool bLoadsInstantly = true;  // false: no advert ever finishes loading
    TrackingStatus trackingStatus = TrackingStatus::NotDetermined;
    bool bServicesFail = false;
    bool bShowsBanners = false;  // a network whose banner covers the top of the screen

    // What the test reads.
    std::vector<std::string> calls;
    int iInterstitialsShown = 0;
    bool BannerShown() const;        // the live banner has loaded and is on screen
    bool InterstitialOpen() const { return open_ != nullptr; }
    bool TrackingAsked() const { return static_cast<bool>(trackingAnswer_); }
    int Count(const std::string& sCall) const;

    // The player closes the interstitial on screen (its closed event arrives in the next step).
    void CloseInterstitial();
    // The player answers the tracking prompt.
    void AnswerTracking(TrackingStatus status);

    void Initialize(std::function<void()> onComplete) override;
    std::unique_ptr<IBannerView> CreateBanner(const std::string& sUnitId, BannerSize size, AdPosition position) override;
    std::unique_ptr<IInterstitial> CreateInterstitial(const std::string& sUnitId) override;
    bool ShowsBanners() const override { return bShowsBanners; }
    TrackingStatus GetTrackingStatus() const override { return trackingStatus; }
    void RequestTrackingAuthorization(std::function<void(TrackingStatus)> onAnswer) override;
    void RegisterAdNetworkAttribution() override;
    void UpdateConversionValue(int iValue) override;
    void InitializeServices(const std::string& sEnvironment, std::function<void(bool)> onDone) override;
    void DeliverEvents() override { events_.Deliver(); }

private:
    class Banner;
    class Interstitial;
    AdvertEventQueue events_;
    Banner* banner_ = nullptr;
    Interstitial* open_ = nullptr;
    std::function<void(TrackingStatus)> trackingAnswer_;
};

}  // namespace velnora
