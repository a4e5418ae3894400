/*
 * Plays one game on a newly built machine until it returns or throws ProgramEnd, whose exit code
 * becomes the status; both ways then silence the sound before atEnd runs.
 */
#include "app/run_game.h"

#include "shell/random.h"

namespace trollwick {

int RunGame(Host& host, const GameDirectories& directories, const StartupOptions& options,
            const std::function<void(PcMachine&)>& atEnd) {
  PcMachine machine(host, directories);
  machine.RemoveLeftoverFiles();
  GameRandom random;
  Game game(machine, random);
  int status = 0;
  try {
    RunTrollwick(game, options);
  } catch (const ProgramEnd& end) {
    status = end.ExitCode;
  }
  machine.NoSound();
  if (atEnd) atEnd(machine);
  return status;
}

}  // namespace trollwick
