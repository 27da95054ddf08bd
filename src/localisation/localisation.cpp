/*
 * Reads the text table from JSON into rows indexed by language and looks texts up with English as
 * the fall-back. Load checks the shape while it fills a local table and hands it out only when
 * everything was read, so a failed load gives an error and no partial table. Missing translations
 * stay empty strings in a row, and the lookups take an empty string as absent.
 */
#include "localisation/localisation.h"

#include <nlohmann/json.hpp>

namespace velnora {
namespace {

using Json = nlohmann::json;

// Keys starting with "_" carry notes for translators and reviewers; the game ignores them.
bool IsNote(std::string_view sKey) {
    return !sKey.empty() && sKey.front() == '_';
}

// Index of a translation's language code, or an error naming the row.
std::string CheckLanguage(std::string_view sCode, std::string_view sWhere, int& iLanguage) {
    // The index is written even on failure, so a caller may use it only when the returned error is
    // empty.
    iLanguage = LanguageIndexFromCode(sCode);
    if (iLanguage == 0) return std::string(sWhere) + ": English is the row's key, not an \"en\" entry";
    if (iLanguage < 0) return std::string(sWhere) + ": unknown language code \"" + std::string(sCode) + "\"";
    return {};
}

std::string ReadRow(const std::string& sEnglish, const Json& cells, Localisation::Row& row) {
    const std::string sWhere = "row \"" + sEnglish + "\"";
    if (sEnglish.empty()) return "a row has an empty English text";
    if (!cells.is_object()) return sWhere + ": expected an object of translations";
    // Index 0 holds the key itself, so that Get can return a reference to the English text like to
    // any translation.
    row[0] = sEnglish;
    for (const auto& [sCode, text] : cells.items()) {
        if (IsNote(sCode)) continue;
        int iLanguage = 0;
        if (std::string sError = CheckLanguage(sCode, sWhere, iLanguage); !sError.empty()) return sError;
        if (!text.is_string()) return sWhere + ", " + sCode + ": expected a string";
        row[static_cast<std::size_t>(iLanguage)] = text.get<std::string>();
    }
    return {};
}

std::string ReadNames(const Json& names, std::array<std::string, kLanguageCount>& out) {
    if (!names.is_object()) return "\"names\": expected an object of language names";
    for (const auto& [sCode, name] : names.items()) {
        // Unlike in a row, "en" is accepted here, as English needs a name in the list too.
        const int iLanguage = LanguageIndexFromCode(sCode);
        if (iLanguage < 0) return "\"names\": unknown language code \"" + sCode + "\"";
        if (!name.is_string()) return "\"names\", " + sCode + ": expected a string";
        out[static_cast<std::size_t>(iLanguage)] = name.get<std::string>();
    }
    return {};
}

}  // namespace

LocalisationLoad Localisation::Load(std::string_view sJson) {
    Json root;
    try {
        root = Json::parse(sJson.begin(), sJson.end());
    } catch (const Json::parse_error& error) {
        return {std::nullopt,
                "the localisation table is not valid JSON (byte " + std::to_string(error.byte) + ")"};
    } catch (const Json::exception& error) {
        // A number beyond a double's range is refused as another kind of error.
        return {std::nullopt, std::string("the localisation table is not valid JSON (") + error.what() + ")"};
    }
    if (!root.is_object()) return {std::nullopt, "the localisation table must be a JSON object"};
    const auto texts = root.find("texts");
    if (texts == root.end() || !texts->is_object()) {
        return {std::nullopt, "the localisation table has no \"texts\" object"};
    }
    Localisation table;
    // "names" may be left out, and LanguageName then shows codes; "texts" is required.
    if (const auto names = root.find("names"); names != root.end()) {
        if (std::string sError = ReadNames(*names, table.names_); !sError.empty()) {
            return {std::nullopt, std::move(sError)};
        }
    }
    for (const auto& [sEnglish, cells] : texts->items()) {
        if (IsNote(sEnglish)) continue;
        Row row;
        if (std::string sError = ReadRow(sEnglish, cells, row); !sError.empty()) {
            return {std::nullopt, std::move(sError)};
        }
        table.rows_.emplace(sEnglish, std::move(row));
    }
    return {std::move(table), {}};
}

const std::string& Localisation::Get(std::string_view sEnglish, int iLanguage) const {
    const auto found = rows_.find(sEnglish);
    // A repeated request finds the element already in the set, so each unknown text is stored once
    // and references given out earlier stay valid.
    if (found == rows_.end()) return *missing_.emplace(sEnglish).first;
    const Row& row = found->second;
    // Index 0 and indexes outside the table take the same way out, which also keeps the array
    // access below in range.
    if (iLanguage < 1 || iLanguage >= kLanguageCount) return row[0];
    const std::string& sText = row[static_cast<std::size_t>(iLanguage)];
    return sText.empty() ? row[0] : sText;
}

std::string_view Localisation::LanguageName(int iLanguage) const {
    if (iLanguage < 0 || iLanguage >= kLanguageCount) iLanguage = 0;
    const std::string& sName = names_[static_cast<std::size_t>(iLanguage)];
    // The view points into this table's names_ or into the constant language table, so a name must
    // not be used after the table is gone.
    return sName.empty() ? LanguageCode(iLanguage) : std::string_view(sName);
}

}  // namespace velnora
