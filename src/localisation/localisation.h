#pragma once
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "localisation/language_index.h"

namespace velnora {

struct LocalisationLoad;

// The game's texts: one row per English text, which is the row's key, with its translations by
// language index. Loaded from the data file "Localisation/Texts" (its bytes, as the resource system
// hands them over).
class Localisation {
  public:
    using Row = std::array<std::string, kLanguageCount>;

    // Parses the table. Rows may lack languages (those show English); anything else that is not the
    // table's shape is refused with a message naming the place.
    static LocalisationLoad Load(std::string_view sJson);

    // The text of `sEnglish` in language `iLanguage`. English for index 0, an index outside the table, a
    // language the row has no text for, and a text that has no row at all (then the key itself).
    const std::string& Get(std::string_view sEnglish, int iLanguage) const;

    // The name of a language as the language list shows it, written in that language; the code
    // ("fr") where the table names none.
    std::string_view LanguageName(int iLanguage) const;

    bool HasRow(std::string_view sEnglish) const { return rows_.find(sEnglish) != rows_.end(); }
    const std::map<std::string, Row, std::less<>>& Rows() const { return rows_; }

  private:
    std::map<std::string, Row, std::less<>> rows_;
    std::array<std::string, kLanguageCount> names_;
    // Texts asked for without a row. Get hands out references, so the English it falls back to must
    // outlive the call; a set keeps every element where it is. Texts are read on the main thread only.
    mutable std::set<std::string, std::less<>> missing_;
};

struct LocalisationLoad {
    std::optional<Localisation> table;
    std::string sError;  // empty when `table` holds the loaded table
};

}  // namespace velnora
