#pragma once
#include <functional>
#include <memory>
#include <string>

namespace velnora {

// The iOS tracking-authorisation status, with the values the system uses.
enum class TrackingStatus { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

// A banner's size: the anchored adaptive size for the current orientation at the full screen width.
enum class BannerSize { AdaptiveFullWidth };
enum class AdPosition { Top };

// An advert request built with default settings.
struct AdRequest {};

class IBannerView {
public:
    virtual ~IBannerView() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

// A full-screen advert. Its opening and closed events are delivered on the main thread during a frame
// step (IAdverts::DeliverEvents), never from inside the call that caused them; events still waiting
// when the interstitial is destroyed are dropped.
class IInterstitial {
public:
    virtual ~IInterstitial() = default;
    std::function<void()> onOpening;
    std::function<void()> onClosed;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
};

// The advertising network, the iOS tracking authorisation and the services initialiser.
class IAdverts {
public:
    virtual ~IAdverts() = default;
    // Starts the advertising network; `onComplete` runs once it is ready.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual std::unique_ptr<IBannerView> CreateBanner(const std::string& sUnitId, BannerSize size,
                                                      AdPosition position) = 0;
    virtual std::unique_ptr<IInterstitial> CreateInterstitial(const std::string& sUnitId) = 0;
    // Whether a banner this network shows covers the top of the screen (a build without a network has none).
    virtual bool ShowsBanners() const = 0;

    virtual TrackingStatus GetTrackingStatus() const = 0;
    // Asks the player; `onAnswer` runs with the status once the player has answered.
    virtual void RequestTrackingAuthorization(std::function<void(TrackingStatus)> onAnswer) = 0;
    virtual void RegisterAdNetworkAttribution() = 0;
    virtual void UpdateConversionValue(int iValue) = 0;

    // Starts the services (analytics) layer in an environment; `onDone` runs with whether it worked.
    virtual void InitializeServices(const std::string& sEnvironment, std::function<void(bool)> onDone) = 0;

    // Runs the callbacks and events that have arrived since the last step, on the calling (main) thread.
    virtual void DeliverEvents() = 0;
};

}  // namespace velnora
