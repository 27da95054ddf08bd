#pragma once

namespace velnora {

class Singleton;

// The store pages of the maker's other games, by build (Market): Google Play, App Store.
// The ONE store build has no pages for the sibling games, so there a game's button opens nothing.

// Opens sibling game `iFlag`'s page (1, 2 or 3; any other value opens nothing).
void OpenSiblingGamePage(Singleton& singleton, int iFlag);
// Opens the maker's developer page (Google Play, App Store) or its search page (ONE store).
void OpenDeveloperPage(Singleton& singleton);

}  // namespace velnora
