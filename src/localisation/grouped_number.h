#pragma once
#include <string>

namespace velnora {

// A whole number as a language writes it, its digits in groups of three with the language's separator
// (localisation/languages.h); English for an index outside the table.
std::string GroupedNumber(int n, int iLanguage = 0);

}  // namespace velnora
