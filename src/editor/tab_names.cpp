/*
 * Finds a tab's spoken English name by its category letter in a fixed table, falling back to the
 * category's own label.
 */
#include "editor/tab_names.h"

#include "catalogue/categories.h"

namespace velnora {

namespace {

struct Named {
    char letter;
    const char* english;
};

// By letter, which never changes, so a category added anywhere keeps every other name.
constexpr Named kTabNames[] = {
    {'A', "Eyebrows"},
    {'B', "Eyes"},
    {'C', "Lips"},
    {'D', "Face decorations"},
    {'E', "Bangs"},
    {'F', "Hair"},
    {'G', "Hair extensions"},
    {'H', "Tops"},
    {'I', "Skirts"},
    {'J', "Trousers"},
    {'K', "Coats"},
    {'L', "Socks"},
    {'M', "Shoes"},
    {'N', "Necklaces"},
    {'O', "Earrings"},
    {'P', "Bags"},
    {'Q', "Hats"},
    {'R', "Glasses"},
    {'S', "Decorations"},
    {'T', "Wings"},
    {'U', "Pets"},
    {'V', "Speech bubbles"},
    {'W', "Text labels"},
    {'X', "Backgrounds"},
    {'1', "Dresses"},
};

}  // namespace

// A number that is no category gives an empty string, not null. Letter J gives Trousers wherever
// that category stands in the catalogue.
const char* TabName(int c) {
    if (!IsCategory(c)) return "";
    for (const Named& n : kTabNames)
        if (n.letter == CategoryLetter(c)) return n.english;
    return Category(c).tabLabel;
}

}  // namespace velnora
