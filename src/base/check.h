#pragma once
#include <string_view>

namespace velnora {

// Reports a wiring fault: something the code was built to have is missing (a scene object a
// controller needs, a service main forgot to hand over). It is logged as an error; debug builds
// then stop, so the fault is seen where it starts instead of as a control that quietly does nothing.
void ReportWiringFault(std::string_view what, bool stop);

// True when `thing` is there. When it is not, reports a wiring fault naming `what` and returns false,
// so release builds can still step over the missing piece.
//     if (!Wired(menu, "editor: the category menu")) return;
template <typename T>
bool Wired(const T& thing, std::string_view what) {
    if (thing) return true;
#ifdef NDEBUG
    ReportWiringFault(what, false);
#else
    ReportWiringFault(what, true);
#endif
    return false;
}

}  // namespace velnora
