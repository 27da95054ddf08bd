/*
 * Picks a store address by Singleton's iMarket and passes it to OpenAddress; a market without a
 * case opens nothing.
 */
#include "shell/cross_promotion.h"

#include "shell/singleton.h"

namespace velnora {

void OpenSiblingGamePage(Singleton& singleton, int iFlag) {
    if (iFlag < 1 || iFlag > 3) return;
    // Flags count from 1, so flag 3 reads games[2]; the check above keeps 0 from wrapping to a
    // huge index.
    const SiblingGame& game = singleton.Store().games[static_cast<std::size_t>(iFlag - 1)];
    switch (singleton.iMarket) {
        case 0: singleton.OpenAddress(game.sGooglePlay); break;
        case 2: singleton.OpenAddress(game.sAppStore); break;
        default: break;
    }
}

void OpenDeveloperPage(Singleton& singleton) {
    const StoreSettings& store = singleton.Store();
    switch (singleton.iMarket) {
        case 0: singleton.OpenAddress(store.sDeveloperGooglePlay); break;
        case 1: singleton.OpenAddress(store.sSearchOneStore); break;
        case 2: singleton.OpenAddress(store.sDeveloperAppStore); break;
        default: break;
    }
}

}  // namespace velnora
