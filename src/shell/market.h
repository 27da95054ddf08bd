#pragma once

namespace velnora {

// The store a build is made for, fixed per build. The settings give it as a number (Singleton::iMarket,
// the command line's --market), which these values keep; a number outside them is a build of none.
enum class Market { GooglePlay = 0, OneStore = 1, AppStore = 2 };

inline bool IsStoreBuild(Market market) {
    return market == Market::GooglePlay || market == Market::OneStore || market == Market::AppStore;
}

}  // namespace velnora
