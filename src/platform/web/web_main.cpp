// The game in the browser. The page has put the shipped files in /data and the player's
// directory, kept in the browser's storage, in /home/trollwick. Started with
// `--keys FILE [--seed N]`, it replays a key script on the virtual clock as the headless
// game does and hands the page every snapshot.
#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

#include "app/run_game.h"
#include "platform/headless/headless_host.h"
#include "platform/web/browser_page.h"
#include "platform/web/web_host.h"
#include "shell/settings/configuration.h"

namespace {

using namespace trollwick;

constexpr const char* kShippedDir = "/data";
constexpr const char* kPlayerDir = "/home/trollwick";
constexpr const char* kReplayPlayerDir = "/tmp/replay";

int Play() {
  GameDirectories directories(kPlayerDir, kShippedDir, kPlayerDir);
  directories.ConfigurationFile = kConfigurationFile;
  WebHost host;
  std::string lastScreen;
  const int status = RunGame(host, directories, {}, [&](PcMachine& machine) {
    host.ShowLastPicture();
    lastScreen = SnapshotText(machine.Devices());
  });
  page::GameEnded(status, lastScreen);
  return status;
}

int Replay(const std::string& keysFile, StartupOptions startup) {
  std::ifstream in(keysFile, std::ios::binary);
  const KeyScript script = ParseKeyScript(std::string(std::istreambuf_iterator<char>(in), {}));
  std::ostringstream snaps;
  if (!script.Error.empty()) {
    page::ReplayFinished(2, script.Error);
    return 2;
  }
  std::filesystem::create_directories(kReplayPlayerDir);
  GameDirectories directories(kReplayPlayerDir, kShippedDir, kReplayPlayerDir);
  directories.ConfigurationFile = kConfigurationFile;
  HeadlessHost host(script, snaps);
  const int status = RunGame(host, directories, startup, [&](PcMachine&) { host.Snap(false); });
  page::ReplayFinished(status, snaps.str());
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  std::string keysFile;
  StartupOptions startup;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view option = argv[i], value = argv[i + 1];
    if (option == "--keys") keysFile = value;
    std::uint32_t seed = 0;
    if (option == "--seed" && std::from_chars(value.data(), value.data() + value.size(), seed).ec == std::errc())
      startup.Seed = seed;
  }
  return keysFile.empty() ? Play() : Replay(keysFile, startup);
}
