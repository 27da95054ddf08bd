#pragma once

namespace velnora {

// The English name a tab is read out by (a row of the texts table); the tab's short label for a
// category without one.
const char* TabName(int c);

}  // namespace velnora
