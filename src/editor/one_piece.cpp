#include "editor/one_piece.h"

#include <span>

#include "editor/doll.h"
#include "engine/game_object.h"

namespace velnora {

namespace {

bool Worn(const Doll& doll, int c) {
    const GameObject* o = doll.Worn(c);
    return o && o->ActiveSelf();
}

// The categories an item of c replaces (both bottoms lists dress one object, so kBottoms stands for them).
std::span<const int> Rivals(int c) {
    static constexpr int kTwoPieces[] = {kTops, kBottoms};
    static constexpr int kOnePiece[] = {kDresses};
    if (c == kDresses) return kTwoPieces;
    if (c == kTops || c == kBottoms || c == kTrousers) return kOnePiece;
    return {};
}

}  // namespace

bool OnePieceClashes(const Doll& doll, int c) {
    for (int rival : Rivals(c))
        if (Worn(doll, rival)) return true;
    return false;
}

void TakeOffOnePieceRivals(const Doll& doll, int c) {
    for (int rival : Rivals(c))
        if (GameObject* o = doll.Worn(rival)) o->SetActive(false);
}

}  // namespace velnora
