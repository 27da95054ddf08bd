#pragma once
#include <array>

namespace velnora {

// The skin colours' names as the skin panel shows them, by position in the skin colour list: a name and
// the tone's undertone, both keys of their texts in every language. Neighbours on the panel never share
// a name, and a tone's undertone is what its hue leans to: warm toward gold, cool toward rose.
enum class Undertone { Warm, Neutral, Cool };

struct SkinTone {
    const char* name;
    Undertone undertone;
};

inline constexpr int kSkinToneCount = 26;
// One tone a line, in the list's order.
// clang-format off
inline constexpr std::array<SkinTone, kSkinToneCount> kSkinTones = {{
    {"Porcelain", Undertone::Neutral},
    {"Pearl", Undertone::Cool},
    {"Cream", Undertone::Warm},
    {"Sand", Undertone::Warm},
    {"Honey", Undertone::Warm},
    {"Golden beige", Undertone::Warm},
    {"Caramel", Undertone::Warm},
    {"Bronze", Undertone::Warm},
    {"Chestnut", Undertone::Warm},
    {"Cocoa", Undertone::Neutral},
    {"Mocha", Undertone::Neutral},
    {"Espresso", Undertone::Neutral},
    {"Rosy porcelain", Undertone::Cool},
    {"Rose beige", Undertone::Cool},
    {"Light olive", Undertone::Neutral},
    {"Olive", Undertone::Neutral},
    {"Rose tan", Undertone::Cool},
    {"Tan", Undertone::Neutral},
    {"Deep olive", Undertone::Neutral},
    {"Rosewood", Undertone::Cool},
    {"Walnut", Undertone::Neutral},
    {"Mahogany", Undertone::Cool},
    {"Deep umber", Undertone::Cool},
    {"Ebony", Undertone::Neutral},
    {"Onyx", Undertone::Cool},
    {"Copper", Undertone::Warm},
}};
// clang-format on

constexpr const char* UndertoneName(Undertone u) {
    return u == Undertone::Warm ? "Warm" : u == Undertone::Cool ? "Cool" : "Neutral";
}

}  // namespace velnora
