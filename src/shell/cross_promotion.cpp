/*
 * Turns a press on a promotion button into one address of the loaded store settings, picked by the
 * build's market. A market number that matches no case opens nothing, and OpenAddress has the last
 * word on the address.
 */
#include "shell/cross_promotion.h"

#include "shell/singleton.h"

namespace velnora {

void OpenSiblingGamePage(Singleton& singleton, int iFlag) {
    if (iFlag < 1 || iFlag > 3) return;
    // Buttons count from 1 and the list from 0, so iFlag 3 reads games[2].
    const SiblingGame& game = singleton.Store().games[static_cast<std::size_t>(iFlag - 1)];
    switch (singleton.GetMarket()) {
        case Market::GooglePlay: singleton.OpenAddress(game.sGooglePlay); break;
        case Market::AppStore: singleton.OpenAddress(game.sAppStore); break;
        default: break;
    }
}

void OpenDeveloperPage(Singleton& singleton) {
    const StoreSettings& store = singleton.Store();
    switch (singleton.GetMarket()) {
        case Market::GooglePlay: singleton.OpenAddress(store.sDeveloperGooglePlay); break;
        case Market::OneStore: singleton.OpenAddress(store.sSearchOneStore); break;
        case Market::AppStore: singleton.OpenAddress(store.sDeveloperAppStore); break;
        default: break;
    }
}

}  // namespace velnora
