/*
 * Loads small JSON tables from literals and checks what Localisation makes of them: lookups and
 * their fallbacks, skipped notes, language names and the message for a malformed table. Load
 * reports a failure through an absent table and a text in sError, so the tests look at both. The
 * tests of a good table share kSmallTable and depend on its exact rows.
 */
#include <gtest/gtest.h>

#include "localisation/localisation.h"

namespace velnora {
namespace {

// The gaps count as much as the texts: Music has no Korean (2), Only French has no Japanese (1)
// and the Thai (10) text is empty, and all of these must fall back to the English key.
constexpr const char* kSmallTable = R"({
  "_about": "notes are ignored",
  "names": { "en": "English", "fr": "Français" },
  "texts": {
    "_group": "a note between rows",
    "Music": { "_note": "settings label", "ja": "音楽", "fr": "Musique", "id": "Musik" },
    "Only French": { "fr": "Seulement en français" },
    "Empty Thai": { "th": "" }
  }
})";

Localisation LoadSmallTable() {
    LocalisationLoad load = Localisation::Load(kSmallTable);
    EXPECT_EQ(load.sError, "");
    // If loading failed, value() throws and ends the test, after the line above has recorded the
    // reason.
    return std::move(load.table).value();
}

struct GetCase {
    const char* sEnglish;
    int iLanguage;
    const char* sExpected;
};

TEST(Localisation, GetPicksTheLanguageAndFallsBackToEnglish) {
    const Localisation table = LoadSmallTable();
    const GetCase cases[] = {
        {"Music", 1, "音楽"},
        {"Music", 5, "Musique"},
        {"Music", 13, "Musik"},
        {"Music", 0, "Music"},
        {"Music", -1, "Music"},
        {"Music", 14, "Music"},
        {"Music", 99, "Music"},
        {"Music", 2, "Music"},
        {"Only French", 1, "Only French"},
        {"Empty Thai", 10, "Empty Thai"},
        {"No such row", 5, "No such row"},
    };
    for (const GetCase& c : cases) {
        EXPECT_EQ(table.Get(c.sEnglish, c.iLanguage), c.sExpected) << c.sEnglish << " / " << c.iLanguage;
    }
}

TEST(Localisation, NotesAreNeitherRowsNorLanguages) {
    const Localisation table = LoadSmallTable();
    // Music, Only French and Empty Thai; the note "_group" is not counted.
    EXPECT_EQ(table.Rows().size(), 3u);
    EXPECT_FALSE(table.HasRow("_group"));
}

TEST(Localisation, FallBackForAMissingRowOutlivesTheCall) {
    const Localisation table = LoadSmallTable();
    const std::string sKey = "Not in the table";
    // Get returns a reference, so the text for a missing row must be kept beyond the call. The
    // hundred other missing keys would expose storage that moves its elements as it grows: address
    // and content must both hold, even when another language is asked for.
    const std::string& sFirst = table.Get(sKey, 3);
    for (int i = 0; i < 100; ++i) table.Get("another missing text " + std::to_string(i), 3);
    EXPECT_EQ(&table.Get(sKey, 7), &sFirst);
    EXPECT_EQ(sFirst, sKey);
}

TEST(Localisation, LanguageNamesFallBackToTheCode) {
    const Localisation table = LoadSmallTable();
    EXPECT_EQ(table.LanguageName(5), "Français");
    // The table names only en and fr, so index 6 gives its code, while 42 gives the English name.
    EXPECT_EQ(table.LanguageName(6), "de");
    EXPECT_EQ(table.LanguageName(42), "English");
}

struct MalformedCase {
    const char* sJson;
    const char* sError;
};

TEST(Localisation, RefusesAMalformedTableWithAClearMessage) {
    // The expected text is only a part of the message, enough to show that it names the row or
    // code at fault.
    const MalformedCase cases[] = {
        {R"({"texts": {"Music": {"fr": "Musique"})", "not valid JSON (byte"},
        {"", "not valid JSON"},
        {R"({"texts": {}, "note": 1e400})", "not valid JSON ([json.exception.out_of_range.406] number overflow"},
        {R"(["Music"])", "must be a JSON object"},
        {R"({"rows": {}})", "no \"texts\" object"},
        {R"({"texts": ["Music"]})", "no \"texts\" object"},
        {R"({"texts": {"Music": "Musique"}})", "row \"Music\": expected an object"},
        {R"({"texts": {"Music": {"fr-FR": "Musique"}}})", "row \"Music\": unknown language code \"fr-FR\""},
        {R"({"texts": {"Music": {"en": "Music"}}})", "row \"Music\": English is the row's key"},
        {R"({"texts": {"Music": {"fr": 3}}})", "row \"Music\", fr: expected a string"},
        {R"({"texts": {"": {"fr": "Rien"}}})", "empty English text"},
        {R"({"names": {"xx": "?"}, "texts": {}})", "\"names\": unknown language code \"xx\""},
        {R"({"names": ["English"], "texts": {}})", "\"names\": expected an object"},
    };
    for (const MalformedCase& c : cases) {
        const LocalisationLoad load = Localisation::Load(c.sJson);
        EXPECT_FALSE(load.table.has_value()) << c.sJson;
        EXPECT_NE(load.sError.find(c.sError), std::string::npos) << c.sJson << " gave: " << load.sError;
    }
}

}  // namespace
}  // namespace velnora
