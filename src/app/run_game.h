// Builds the PC and the game on a frontend and runs one game to its end.
#pragma once

#include <filesystem>
#include <functional>

#include "game/game.h"
#include "platform/pc/host.h"
#include "platform/pc/pc_machine.h"

namespace trollwick {

// Returns the program's exit status. atEnd sees the machine as the game left it.
int RunGame(Host& host, const GameDirectories& directories, const StartupOptions& options,
            const std::function<void(PcMachine&)>& atEnd = {});

}  // namespace trollwick
