// Fuzz target of the texts table and of language tags. Every input is taken as the table's file and as a
// device's language tag. A table that is read shows some text for every row in every language (its
// English for index 0 and out of range) and a name for every language; a refusal gives its reason. A tag
// picks a language of the list; a language code names its own index.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "localisation/localisation.h"

namespace {

using velnora::kLanguageCount;

void Require(bool holds) {
    if (!holds) std::abort();
}

void CheckTable(std::string_view text) {
    const velnora::LocalisationLoad load = velnora::Localisation::Load(text);
    if (!load.table) {
        Require(!load.sError.empty());
        return;
    }
    const velnora::Localisation& table = *load.table;
    for (const auto& [english, row] : table.Rows()) {
        Require(!english.empty() && english.front() != '_');
        for (int language : {-1, 0, kLanguageCount}) Require(table.Get(english, language) == english);
        for (int language = 1; language < kLanguageCount; ++language)
            Require(!table.Get(english, language).empty());
    }
    for (int language = -1; language <= kLanguageCount; ++language)
        Require(!table.LanguageName(language).empty());
    Require(table.Get(text, 1) == text || table.HasRow(text));
}

void CheckTag(std::string_view tag) {
    const int language = velnora::LanguageIndexFromTag(tag);
    Require(language >= 0 && language < kLanguageCount);
    const int coded = velnora::LanguageIndexFromCode(tag);
    Require(coded >= -1 && coded < kLanguageCount);
    if (coded >= 0) Require(velnora::LanguageCode(coded) == tag);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckTable(text);
    CheckTag(text);
    return 0;
}
