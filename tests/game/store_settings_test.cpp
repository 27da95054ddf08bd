/*
 * Checks the JSON settings that hold the game's web addresses, advert units, hashtags and sibling
 * games. Faulty texts must be refused by StoreSettings::Parse with a message that names the place,
 * and the shipped file must parse and be complete. Addresses are tested again when one is opened,
 * so the https rule holds there whether or not the string came from the file.
 */
#include "shell/store_settings.h"

#include "engine/resources.h"
#include "game_fixture.h"

namespace velnora::testing {
namespace {

TEST(StoreSettingsTest, RefusesAddressesThatAreNotHttpsAndValuesOfTheWrongKind) {
    struct Case {
        const char* json;
        const char* place;  // what the message must name
    };
    // Places are named by their dotted path, with list entries counted from 0: the fault in the
    // second of three games is reported as siblingGames[1].appStore. Faults of the whole text are
    // recognised by a phrase instead.
    for (const Case& c : {
             Case{R"({"privacyPage": "http://velnora.example/privacy"})", "privacyPage"},
             {R"({"reviewPages": {"googlePlay": "market://details?id=x"}})", "reviewPages.googlePlay"},
             {R"({"developerPages": {"appStore": "https://apps.example/a b"}})", "developerPages.appStore"},
             {R"({"shareLinks": {"korean": "javascript:void"}})", "shareLinks.korean"},
             {R"({"siblingGames": [{}, {"appStore": "file:///etc/passwd"}, {}]})", "siblingGames[1].appStore"},
             {R"({"siblingGames": [{}, {}]})", "three games"},
             {R"({"siblingGames": [{"titles": {"xx": "T"}}, {}, {}]})", "unknown language"},
             {R"({"advertUnits": {"ios": {"banner": 7}}})", "advertUnits.ios.banner"},
             {R"({"shareHashtags": []})", "shareHashtags"},
             {R"([1, 2])", "JSON object"},
             {R"({"privacyPage": )", "not valid JSON"},
         }) {
        // New for each case, so a message left from an earlier one cannot match.
        std::string sError;
        EXPECT_FALSE(StoreSettings::Parse(c.json, sError).has_value()) << c.json;
        EXPECT_NE(sError.find(c.place), std::string::npos) << c.json << " -> " << sError;
    }
}

TEST(StoreSettingsTest, TheShippedFileHasEveryAddressUnitAndTitle) {
    Game game;
    game.Start("02.Main");
    const DataAsset* data = game.E().GetResources().LoadData("Settings/Store");
    // Stops the test here, as the data is dereferenced next.
    ASSERT_NE(data, nullptr);
    std::string sError;
    std::optional<StoreSettings> s = StoreSettings::Parse(data->text, sError);
    ASSERT_TRUE(s.has_value()) << sError;
    for (const std::string* page : {&s->sReviewPages[0], &s->sReviewPages[2], &s->sPrivacyPage,
                                    &s->sDeveloperGooglePlay, &s->sSearchOneStore, &s->sDeveloperAppStore,
                                    &s->sShareGooglePlay, &s->sShareDefault})
        EXPECT_TRUE(IsHttpsAddress(*page)) << *page;
    for (const std::string* unit : {&s->sBannerAndroid, &s->sInterstitialAndroid, &s->sBannerIos, &s->sInterstitialIos})
        EXPECT_FALSE(unit->empty());
    // A language with a share key must have both its own link and a hashtag, and one without must
    // have neither. Comparing with own checks both directions, so a stray entry fails as well as a
    // missing one.
    for (int i = 0; i < kLanguageCount; ++i) {
        const bool own = !Language(i).shareKey.empty();
        EXPECT_EQ(IsHttpsAddress(s->sShareLinks[static_cast<std::size_t>(i)]), own) << LanguageCode(i) << "'s share link";
        EXPECT_EQ(s->sHashtags[static_cast<std::size_t>(i)].empty(), !own) << LanguageCode(i) << "'s hashtag";
    }
    for (const SiblingGame& g : s->games) {
        EXPECT_TRUE(IsHttpsAddress(g.sGooglePlay) && IsHttpsAddress(g.sAppStore)) << g.sTitles[0];
        for (int i = 0; i < kLanguageCount; ++i) EXPECT_FALSE(g.sTitles[static_cast<std::size_t>(i)].empty()) << i;
        EXPECT_NE(game.E().GetResources().LoadSprite(g.sIcon), nullptr) << g.sIcon;
        EXPECT_NE(game.E().GetResources().LoadSprite(g.sBanner), nullptr) << g.sBanner;
    }
    EXPECT_EQ(game.S().Store().sPrivacyPage, s->sPrivacyPage);  // the game reads the same file at start
}

TEST(StoreSettingsTest, OnlyHttpsAddressesReachTheSystem) {
    Game game;
    game.Start("02.Main");
    // A reference to the backend's list, so addresses opened later show up in it.
    auto& opened = game.H().Backend().system.openedUrls;
    // The scheme alone is not enough: an https address without a host or with a line break inside
    // is refused too.
    for (const char* refused : {"", "http://velnora.example", "market://details?id=x", "https://", "https://a\nb"})
        EXPECT_FALSE(game.S().OpenAddress(refused)) << refused;
    // A false result does not prove that nothing was opened, so the list itself must still be
    // empty.
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(game.S().OpenAddress("https://velnora.example/x"));
    EXPECT_EQ(opened, std::vector<std::string>{"https://velnora.example/x"});
}

}  // namespace
}  // namespace velnora::testing
