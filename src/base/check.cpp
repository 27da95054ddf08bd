/*
 * Logs the fault first and aborts second, so the message is out before the process ends.
 */
#include "base/check.h"

#include <cstdlib>
#include <string>

#include "base/log.h"

namespace velnora {

void ReportWiringFault(std::string_view what, bool stop) {
    std::string message = "wiring fault: missing ";
    message += what;
    LogError(message);
    if (stop) std::abort();
}

}  // namespace velnora
