#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "localisation/language_index.h"

namespace velnora {

// One sibling game of the same maker, as the cross-promotion shows it.
struct SiblingGame {
    std::array<std::string, kLanguageCount> sTitles;  // by language index; empty falls back to English
    std::string sIcon;        // picture path of the icon in the more-games list
    std::string sBanner;      // picture path of the main menu's banner
    std::string sGooglePlay;  // its page in the Google Play store
    std::string sAppStore;    // its page in the Apple App Store

    // The title in a language; English for an index outside the table or a language without a title.
    const std::string& Title(int iLanguage) const;
};

// Every store address and advert unit id the game uses, read from the data file "Settings/Store".
// The values shipped in the content are placeholders (docs/store-settings.md). An address that is
// empty means "nothing to open in this build".
struct StoreSettings {
    // The game's own store page by market: Google Play, ONE store, App Store.
    std::array<std::string, 3> sReviewPages;
    std::string sPrivacyPage;
    std::string sDeveloperGooglePlay;   // the maker's developer page in Google Play
    std::string sSearchOneStore;        // the maker's search page in the ONE store
    std::string sDeveloperAppStore;     // the maker's developer page in the App Store
    std::array<SiblingGame, 3> games;
    std::string sBannerAndroid, sInterstitialAndroid;  // advert units of the two Android builds
    std::string sBannerIos, sInterstitialIos;          // advert units of the App Store build
    // Share text parts: the store links and, by language index, the links and hashtags in local script
    // of the languages with a share key of their own (localisation/languages.h); empty for the others.
    std::string sShareGooglePlay, sShareDefault;
    std::array<std::string, kLanguageCount> sShareLinks, sHashtags;

    // Parses the settings file. Missing keys stay empty; a value of the wrong kind, or an address that
    // is neither empty nor "https://", is refused with a message naming its place.
    static std::optional<StoreSettings> Parse(std::string_view sJson, std::string& sError);
};

// True for an address the game may hand to the system: "https://" followed by printable characters
// without spaces. Everything else (other schemes, store-app schemes, control characters) is refused.
bool IsHttpsAddress(std::string_view sUrl);

}  // namespace velnora
