/*
 * Maps each handled write-block state to a fixed English sentence, which doubles as the lookup key
 * for its translation, so rewording one here breaks its match in the texts.
 */
#include "shell/write_block_reason.h"

namespace velnora {

const char* WriteBlockReason(WriteBlock block) {
    switch (block) {
        case WriteBlock::None:
            return "";
        case WriteBlock::OtherCopy:
            return "The game is already open in another window, and only that window can save.";
        case WriteBlock::Protected:
            return "The storage does not let the game change your saved data.";
        case WriteBlock::Full:
            return "The storage is full. Free some space, then restart the game to save again.";
        case WriteBlock::InUse:
            return "Another program is using your saved data. Close it, then restart the game to save again.";
        case WriteBlock::Fault:
            return "The storage reported an error. Restart the game to save again.";
    }
    // Reached only by a value no case names; the caller then gets empty text, never null.
    return "";
}

}  // namespace velnora
