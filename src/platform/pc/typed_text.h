// What typed or pasted text types on the PC, whichever frontend it comes from.
#pragma once

#include <string_view>
#include <vector>

#include "platform/pc/key_queue.h"

namespace trollwick {

// The PC keys of typed text; characters the PC has no byte for are dropped.
std::vector<PcKey> PcKeysOfText(std::string_view utf8);

// The PC keys of pasted text: each line end (CR LF, LF or CR) an Enter, other control
// characters dropped.
std::vector<PcKey> PcKeysOfPaste(std::string_view utf8);

}  // namespace trollwick
