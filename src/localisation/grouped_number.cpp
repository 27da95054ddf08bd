/*
 * Writes the digits without their sign and puts the language's separator wherever a multiple of
 * three digits remains: 12345 in English gets it before the 3, giving "12,345", while Spanish
 * leaves 1234 whole.
 */
#include "localisation/grouped_number.h"

#include "localisation/languages.h"

namespace velnora {

std::string GroupedNumber(int n, int iLanguage) {
    const LanguageInfo& language = Language(iLanguage);
    std::string digits = std::to_string(n);
    const bool negative = !digits.empty() && digits[0] == '-';
    if (negative) digits.erase(0, 1);
    const bool group = static_cast<int>(digits.size()) >= language.groupFrom;
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (group && i > 0 && (digits.size() - i) % 3 == 0) out += language.thousands;
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

}  // namespace velnora
