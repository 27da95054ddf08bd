// Fuzz target of the store settings file. Settings that are read hold only addresses the game may open
// (empty or https); a refusal gives its reason.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "shell/store_settings.h"

namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

void RequireAddress(const std::string& address) {
    Require(address.empty() || velnora::IsHttpsAddress(address));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto settings =
        velnora::StoreSettings::Parse(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!settings) {
        Require(!error.empty());
        return 0;
    }
    Require(error.empty());
    for (const std::string& page : settings->sReviewPages) RequireAddress(page);
    for (const std::string* address :
         {&settings->sPrivacyPage, &settings->sDeveloperGooglePlay, &settings->sSearchOneStore,
          &settings->sDeveloperAppStore, &settings->sShareGooglePlay, &settings->sShareDefault})
        RequireAddress(*address);
    for (const std::string& link : settings->sShareLinks) RequireAddress(link);
    for (const velnora::SiblingGame& game : settings->games) {
        RequireAddress(game.sGooglePlay);
        RequireAddress(game.sAppStore);
        for (int language = -1; language <= velnora::kLanguageCount; ++language) game.Title(language);
    }
    return 0;
}
