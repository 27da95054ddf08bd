/*
 * Stands in for an advertising network by accepting each request and showing nothing. Callbacks
 * are never run inside the call that passes them: they collect in waiting_ until DeliverEvents, so
 * callers see the same delayed order as with real events.
 */
#include "platform/common/no_adverts.h"

#include <utility>

namespace velnora {
namespace {

class NoBanner final : public IBannerView {
  public:
    void LoadAd(const AdRequest&) override {}
    void Show() override {}
    void Hide() override {}
};

class NoInterstitial final : public IInterstitial {
  public:
    void LoadAd(const AdRequest&) override {}
    bool IsLoaded() const override { return false; }
    void Show() override {}
    void Destroy() override {}
};

}  // namespace

void NoAdverts::Initialize(std::function<void()> onComplete) {
    // An empty function is not queued, since calling it would throw.
    if (onComplete) waiting_.push_back(std::move(onComplete));
}

std::unique_ptr<IBannerView> NoAdverts::CreateBanner(const std::string&, BannerSize, AdPosition) {
    return std::make_unique<NoBanner>();
}

std::unique_ptr<IInterstitial> NoAdverts::CreateInterstitial(const std::string&) {
    return std::make_unique<NoInterstitial>();
}

void NoAdverts::RequestTrackingAuthorization(std::function<void(TrackingStatus)> onAnswer) {
    if (onAnswer) waiting_.push_back([answer = std::move(onAnswer)] { answer(TrackingStatus::NotDetermined); });
}

// There is no services layer without a network: it reports that it did not start.
void NoAdverts::InitializeServices(const std::string&, std::function<void(bool)> onDone) {
    if (onDone) waiting_.push_back([done = std::move(onDone)] { done(false); });
}

void NoAdverts::DeliverEvents() {
    // The list is emptied before the first call, so a callback may queue another one without
    // disturbing the loop; that one runs at the next delivery.
    auto now = std::exchange(waiting_, {});
    for (auto& callback : now) callback();
}

}  // namespace velnora
