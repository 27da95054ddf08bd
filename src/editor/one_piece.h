#pragma once

namespace velnora {

class Doll;

// A one-piece is worn instead of a top and bottoms: wearing one takes the others off.
// True when wearing an item of category c would take off something the doll wears now.
bool OnePieceClashes(const Doll& doll, int c);
// Takes off what an item of category c, just worn, replaces: the top and bottoms for a one-piece, the
// one-piece for a top or bottoms.
void TakeOffOnePieceRivals(const Doll& doll, int c);

}  // namespace velnora
