#pragma once
#include "platform/preferences.h"

namespace velnora {

// Why the store cannot be written, in plain words for the player: English, the key of its row in the
// texts; empty for WriteBlock::None. Said after the start-up notice and after a save that failed.
const char* WriteBlockReason(WriteBlock block);

}  // namespace velnora
