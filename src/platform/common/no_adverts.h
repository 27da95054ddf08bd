#pragma once
#include <functional>
#include <vector>

#include "platform/adverts.h"

namespace velnora {

// For builds that link no advertising network (the desktop by default, the browser): banners show
// nothing, no interstitial ever loads, tracking is never asked for. Start-up callbacks still run (at
// the next frame step), so the game's start-up goes the same way as with a network that has nothing
// to show.
class NoAdverts final : public IAdverts {
  public:
    void Initialize(std::function<void()> onComplete) override;
    std::unique_ptr<IBannerView> CreateBanner(const std::string& sUnitId, BannerSize size, AdPosition position) override;
    std::unique_ptr<IInterstitial> CreateInterstitial(const std::string& sUnitId) override;
    bool ShowsBanners() const override { return false; }
    TrackingStatus GetTrackingStatus() const override { return TrackingStatus::NotDetermined; }
    void RequestTrackingAuthorization(std::function<void(TrackingStatus)> onAnswer) override;
    void RegisterAdNetworkAttribution() override {}
    void UpdateConversionValue(int) override {}
    void InitializeServices(const std::string& sEnvironment, std::function<void(bool)> onDone) override;
    void DeliverEvents() override;

  private:
    std::vector<std::function<void()>> waiting_;
};

}  // namespace velnora
