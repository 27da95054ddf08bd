#pragma once
#include <string>

#include "platform/advert_events.h"
#include "platform/adverts.h"

namespace velnora {

class Engine;
class GameObject;

// `--adverts preview`: placeholder adverts drawn over the game from the UI sheet's own pictures, so
// the schedule can be watched. The banner is a labelled strip across the top; a full-screen advert
// covers everything until its close button is pressed. Adverts load at once. Attach the engine
// before the first frame; the engine must not outlive this object.
class PreviewAdverts : public IAdverts {
public:
    void Attach(Engine& engine) { engine_ = &engine; }

    void Initialize(std::function<void()> onComplete) override;
    std::unique_ptr<IBannerView> CreateBanner(const std::string& sUnitId, BannerSize, AdPosition) override;
    std::unique_ptr<IInterstitial> CreateInterstitial(const std::string& sUnitId) override;
    bool ShowsBanners() const override { return true; }
    TrackingStatus GetTrackingStatus() const override { return TrackingStatus::Authorized; }
    void RequestTrackingAuthorization(std::function<void(TrackingStatus)> onAnswer) override;
    void RegisterAdNetworkAttribution() override {}
    void UpdateConversionValue(int) override {}
    void InitializeServices(const std::string& sEnvironment, std::function<void(bool)> onDone) override;
    void DeliverEvents() override { events_.Deliver(); }

private:
    class Banner;
    class Interstitial;
    // The overlay in the engine's persistent tree, built on first use.
    GameObject* Overlay();
    void ShowBanner(bool shown);
    void OpenInterstitial(Interstitial* shown);
    void CloseInterstitial();

    Engine* engine_ = nullptr;
    AdvertEventQueue events_;
    GameObject* overlay_ = nullptr;
    GameObject* banner_ = nullptr;
    GameObject* fullScreen_ = nullptr;
    Interstitial* open_ = nullptr;
};

}  // namespace velnora
