/*
 * Turns the JSON text of the store settings into a StoreSettings, or into one error message that
 * names the place. The readers share a convention: they return an empty string on success and
 * otherwise the message, which each caller passes straight up. Missing members are fine and leave
 * their fields empty, while a member of the wrong type refuses the whole file. IsHttpsAddress is
 * the rule for addresses here and again when Singleton opens one.
 */
#include "shell/store_settings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace velnora {
namespace {

using Json = nlohmann::json;

// Reads one text member of `object` into `out`; a missing member leaves `out` empty.
std::string ReadText(const Json& object, const char* sKey, const std::string& sWhere, std::string& out) {
    const auto it = object.find(sKey);
    // A missing member is no error, so a settings file may leave out whatever a build does not
    // need.
    if (it == object.end()) return {};
    if (!it->is_string()) return sWhere + "." + sKey + ": expected a string";
    out = it->get<std::string>();
    return {};
}

std::string ReadAddress(const Json& object, const char* sKey, const std::string& sWhere, std::string& out) {
    if (std::string sError = ReadText(object, sKey, sWhere, out); !sError.empty()) return sError;
    // An empty address passes, as it means there is no page. A filled one must pass the check, so
    // a bad address shows up at loading and not at the first press.
    if (!out.empty() && !IsHttpsAddress(out)) return sWhere + "." + sKey + ": only https addresses are allowed";
    return {};
}

// The object member `sKey` of `root` (an empty object when missing), or an error.
std::string Section(const Json& root, const char* sKey, const std::string& sWhere, const Json*& out) {
    // Static because `out` still points to it after the return. With an empty object in hand,
    // callers read its members without a null check and find them all missing.
    static const Json kEmpty = Json::object();
    const auto it = root.find(sKey);
    if (it == root.end()) {
        out = &kEmpty;
        return {};
    }
    // The dot is left out at the top level: the message reads "reviewPages: ..." there and
    // "advertUnits.ios: ..." one level down.
    if (!it->is_object()) return sWhere + (sWhere.empty() ? "" : ".") + sKey + ": expected an object";
    out = &*it;
    return {};
}

std::string ReadGame(const Json& entry, const std::string& sWhere, SiblingGame& game) {
    if (!entry.is_object()) return sWhere + ": expected an object";
    const Json* titles = nullptr;
    if (std::string e = Section(entry, "titles", sWhere, titles); !e.empty()) return e;
    for (const auto& [sCode, title] : titles->items()) {
        const int iLanguage = LanguageIndexFromCode(sCode);
        // A misspelt code would otherwise lose a title silently, so it is an error that names the
        // code.
        if (iLanguage < 0) return sWhere + ".titles: unknown language code \"" + sCode + "\"";
        if (!title.is_string()) return sWhere + ".titles." + sCode + ": expected a string";
        // Titles are kept by language index, the same index that Title looks them up with.
        game.sTitles[static_cast<std::size_t>(iLanguage)] = title.get<std::string>();
    }
    for (auto [sKey, out] : {std::pair{"icon", &game.sIcon}, std::pair{"banner", &game.sBanner}})
        if (std::string e = ReadText(entry, sKey, sWhere, *out); !e.empty()) return e;
    for (auto [sKey, out] : {std::pair{"googlePlay", &game.sGooglePlay}, std::pair{"appStore", &game.sAppStore}})
        if (std::string e = ReadAddress(entry, sKey, sWhere, *out); !e.empty()) return e;
    return {};
}

std::string ReadAll(const Json& root, StoreSettings& s) {
    if (!root.is_object()) return "the store settings must be a JSON object";
    const Json* section = nullptr;
    if (std::string e = Section(root, "reviewPages", "", section); !e.empty()) return e;
    // Kept in the order of the Market values, so a page's index is the market's number: oneStore
    // is 1 in both.
    const char* markets[3] = {"googlePlay", "oneStore", "appStore"};
    for (std::size_t i = 0; i < 3; ++i)
        if (std::string e = ReadAddress(*section, markets[i], "reviewPages", s.sReviewPages[i]); !e.empty()) return e;
    if (std::string e = ReadAddress(root, "privacyPage", "settings", s.sPrivacyPage); !e.empty()) return e;

    if (std::string e = Section(root, "developerPages", "", section); !e.empty()) return e;
    for (auto [sKey, out] : {std::pair{"googlePlay", &s.sDeveloperGooglePlay},
                             std::pair{"oneStoreSearch", &s.sSearchOneStore},
                             std::pair{"appStore", &s.sDeveloperAppStore}})
        if (std::string e = ReadAddress(*section, sKey, "developerPages", *out); !e.empty()) return e;

    if (const auto games = root.find("siblingGames"); games != root.end()) {
        // The list may be missing, but one that is present needs exactly three entries, since the
        // buttons reach games[0] to games[2] by position.
        if (!games->is_array() || games->size() != 3) return "siblingGames: expected a list of three games";
        for (std::size_t i = 0; i < 3; ++i)
            if (std::string e = ReadGame((*games)[i], "siblingGames[" + std::to_string(i) + "]", s.games[i]);
                !e.empty())
                return e;
    }

    if (std::string e = Section(root, "advertUnits", "", section); !e.empty()) return e;
    const Json* android = nullptr;
    const Json* ios = nullptr;
    if (std::string e = Section(*section, "android", "advertUnits", android); !e.empty()) return e;
    if (std::string e = Section(*section, "ios", "advertUnits", ios); !e.empty()) return e;
    // Unit ids are read as plain text, because they are not addresses and would fail the https
    // check.
    for (auto [unit, sKey, sWhere, out] :
         {std::tuple{android, "banner", "advertUnits.android", &s.sBannerAndroid},
          std::tuple{android, "interstitial", "advertUnits.android", &s.sInterstitialAndroid},
          std::tuple{ios, "banner", "advertUnits.ios", &s.sBannerIos},
          std::tuple{ios, "interstitial", "advertUnits.ios", &s.sInterstitialIos}})
        if (std::string e = ReadText(*unit, sKey, sWhere, *out); !e.empty()) return e;

    if (std::string e = Section(root, "shareLinks", "", section); !e.empty()) return e;
    for (auto [sKey, out] : {std::pair{"googlePlay", &s.sShareGooglePlay}, std::pair{"default", &s.sShareDefault}})
        if (std::string e = ReadAddress(*section, sKey, "shareLinks", *out); !e.empty()) return e;
    // The hashtags get a pointer of their own, as `section` must go on pointing at the share links
    // for the loop below.
    const Json* hashtags = nullptr;
    if (std::string e = Section(root, "shareHashtags", "", hashtags); !e.empty()) return e;
    for (int i = 0; i < kLanguageCount; ++i) {
        const std::string sKey(Language(i).shareKey);
        // A language without a share key has no entry to look for; its link and hashtag stay
        // empty.
        if (sKey.empty()) continue;
        const auto at = static_cast<std::size_t>(i);
        if (std::string e = ReadAddress(*section, sKey.c_str(), "shareLinks", s.sShareLinks[at]); !e.empty()) return e;
        if (std::string e = ReadText(*hashtags, sKey.c_str(), "shareHashtags", s.sHashtags[at]); !e.empty()) return e;
    }
    return {};
}

}  // namespace

const std::string& SiblingGame::Title(int iLanguage) const {
    // Falls back to the first title when the index is out of range or the language has no title,
    // so any index may be passed.
    if (iLanguage > kEnglish && iLanguage < kLanguageCount && !sTitles[static_cast<std::size_t>(iLanguage)].empty())
        return sTitles[static_cast<std::size_t>(iLanguage)];
    return sTitles[0];
}

std::optional<StoreSettings> StoreSettings::Parse(std::string_view sJson, std::string& sError) {
    // The last argument turns exceptions off; broken JSON comes back as a discarded value, tested
    // next.
    const Json root = Json::parse(sJson.begin(), sJson.end(), nullptr, false);
    if (root.is_discarded()) {
        sError = "the store settings are not valid JSON";
        return std::nullopt;
    }
    StoreSettings settings;
    sError = ReadAll(root, settings);
    // On an error the half-filled settings are dropped here, so a caller gets either a complete
    // result or none.
    if (!sError.empty()) return std::nullopt;
    return settings;
}

bool IsHttpsAddress(std::string_view sUrl) {
    constexpr std::string_view kScheme = "https://";
    if (sUrl.size() <= kScheme.size() || sUrl.substr(0, kScheme.size()) != kScheme) return false;
    // Refuses spaces and control characters anywhere in the address. As unsigned char, bytes of
    // 0x80 and above count as large values and pass; as negative chars they would fall under the
    // limit.
    return std::none_of(sUrl.begin(), sUrl.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; });
}

}  // namespace velnora
