// Picks a frontend, builds the game on it and runs it.
#include <getopt.h>
#include <pwd.h>
#include <unistd.h>

#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "app/game_paths.h"
#include "app/run_game.h"
#include "platform/headless/headless_host.h"
#include "platform/tty/terminal_check.h"
#include "platform/tty/tty_host.h"
#ifdef TROLLWICK_HAVE_SDL
#include "platform/sdl/sdl_host.h"
#endif

namespace {

using namespace trollwick;

constexpr const char* kUsage =
    "Usage: trollwick [OPTION]...\n"
    "TROLLWICK, a fishing game for one to four players at one keyboard. An option's value\n"
    "follows it (--dir DIR) or its '=' (--dir=DIR).\n"
    "\n"
    "  --dir DIR          portable play: keep every file of the game in DIR, shipped and\n"
    "                     yours (also when a file named 'portable' is beside the program)\n"
    "  --data-dir DIR     read the game's shipped files from DIR\n"
    "  --print-paths      show the directories the game uses and exit\n"
    "  --window           play in a window (the default when a display is there)\n"
    "  --terminal         play in the terminal even when a window could open\n"
    "  --fullscreen       open the window on the full screen\n"
    "  --windowed         open the window as a window\n"
    "  --headless         run without a display, typing the keys of a key script\n"
    "  --keys FILE        the key script for --headless ('-': standard input, typed\n"
    "                     line by line as it arrives)\n"
    "  --seed N           with --headless: seed the random numbers with N, so that every\n"
    "                     run of the same script is identical\n"
    "  --coach WHEN       the coach's hints on row 24: 'new' for a character's first five\n"
    "                     sessions (the default), 'on' always, 'off' never\n"
    "  --side-view on|off water, rig and fish in the text retrieve (default on)\n"
    "  --quick-rig on|off item lists start on what you can pick, and a hole offers last\n"
    "                     time's rig in one key (default on)\n"
    "                     (a headless run has these off unless an option asks)\n"
    "  -h, --help         show this help and exit\n"
    "  --version          show the version and exit\n"
    "\n"
    "Your characters, records, worlds and transcripts are kept in $XDG_DATA_HOME/trollwick\n"
    "(~/.local/share/trollwick), the settings in $XDG_CONFIG_HOME/trollwick (~/.config/trollwick):\n"
    "troll2.cfg the game's, trollwick.conf the window's and the terminal's. Screenshots (F12)\n"
    "go to $XDG_PICTURES_DIR/trollwick (~/Pictures/trollwick).\n"
    "The shipped files are looked for in $TROLLWICK_DATA_DIR, beside the program, where the\n"
    "game was installed, in $XDG_DATA_HOME/trollwick and in each of $XDG_DATA_DIRS/trollwick;\n"
    "the first directory that holds all of them is used.\n";

// The newcomer's aids the command line asks for; the rest follow the frontend.
struct AidChoices {
  std::optional<CoachSetting> Coach;
  std::optional<bool> TextSideView;
  std::optional<bool> QuickRigging;
};

struct Options {
  bool Headless = false;
  bool Terminal = false;
  bool Window = false;
  bool PrintPaths = false;
  std::optional<bool> Fullscreen;  // --fullscreen or --windowed, over the settings file
  std::string KeysFile;
  PathRequest Paths;
  GameDirectories Directories;
  std::filesystem::path Pictures;
  StartupOptions Startup;
  AidChoices Aids;
};

// The aids of a run: those of the frontend (its settings file, for a player at the screen),
// unless the command line chose.
PlayAids AidsFor(const AidChoices& choices, const FrontendSettings* settings) {
  PlayAids aids = DefaultPlayAids(settings != nullptr);
  if (settings != nullptr) {
    ParseCoachSetting(settings->Coach, aids.Coach);
    aids.TextSideView = settings->SideView;
    aids.QuickRigging = settings->QuickRig;
  }
  if (choices.Coach) aids.Coach = *choices.Coach;
  if (choices.TextSideView) aids.TextSideView = *choices.TextSideView;
  if (choices.QuickRigging) aids.QuickRigging = *choices.QuickRigging;
  return aids;
}

// Returning the status lets a parse step report and stop in one statement: the 2 becomes
// ParseOptions' result and then the exit status of main.
int UsageError(const std::string& message) {
  std::cerr << "trollwick: " << message << "\nTry 'trollwick --help' for more information.\n";
  return 2;
}

// The long options, each with the code getopt_long gives it; an option with a short form
// uses its letter.
enum OptionCode : int {
  kOptionHelp = 'h',
  kOptionVersion = 256,
  kOptionHeadless,
  kOptionTerminal,
  kOptionWindow,
  kOptionKeys,
  kOptionDir,
  kOptionDataDir,
  kOptionPrintPaths,
  kOptionSeed,
  kOptionCoach,
  kOptionSideView,
  kOptionQuickRig,
  kOptionFullscreen,
  kOptionWindowed,
};

constexpr option kLongOptions[] = {
    {"help", no_argument, nullptr, kOptionHelp},
    {"version", no_argument, nullptr, kOptionVersion},
    {"headless", no_argument, nullptr, kOptionHeadless},
    {"terminal", no_argument, nullptr, kOptionTerminal},
    {"window", no_argument, nullptr, kOptionWindow},
    {"keys", required_argument, nullptr, kOptionKeys},
    {"dir", required_argument, nullptr, kOptionDir},
    {"data-dir", required_argument, nullptr, kOptionDataDir},
    {"print-paths", no_argument, nullptr, kOptionPrintPaths},
    {"seed", required_argument, nullptr, kOptionSeed},
    {"coach", required_argument, nullptr, kOptionCoach},
    {"side-view", required_argument, nullptr, kOptionSideView},
    {"quick-rig", required_argument, nullptr, kOptionQuickRig},
    {"fullscreen", no_argument, nullptr, kOptionFullscreen},
    {"windowed", no_argument, nullptr, kOptionWindowed},
    {nullptr, 0, nullptr, 0},
};
// '+': the options end at the first argument that is none; ':': a missing value is
// reported as such.
constexpr const char* kShortOptions = "+:h";

// What an option needs when it is given without its value.
std::string MissingValue(int code) {
  switch (code) {
    case kOptionKeys: return "--keys needs a file";
    case kOptionDir: return "--dir needs a directory";
    case kOptionDataDir: return "--data-dir needs a directory";
    case kOptionSeed: return "--seed needs a number";
    case kOptionCoach: return "--coach needs 'new', 'on' or 'off'";
    case kOptionSideView: return "--side-view needs 'on' or 'off'";
    case kOptionQuickRig: return "--quick-rig needs 'on' or 'off'";
    default: return "an option needs a value";
  }
}

// The option as typed, for a message about it.
std::string TypedOption(const char* argument) {
  std::string typed = argument;
  if (const auto equals = typed.find('='); typed.starts_with("--") && equals != std::string::npos) typed.resize(equals);
  if (!typed.starts_with("--") && optopt != 0) typed = std::string("-") + char(optopt);
  return typed;
}

// Why getopt_long refused an option: a value given to an option that takes none (which
// getopt_long names by its code), the start of several options, or one it does not know.
std::string RefusedOption(const std::string& typed, int code) {
  std::string matches;
  for (const option* o = kLongOptions; o->name; ++o) {
    const std::string name = std::string("--") + o->name;
    if (typed.starts_with("--") && code == o->val) return "option '" + name + "' takes no value";
    if (typed.size() > 2 && name.starts_with(typed)) matches += (matches.empty() ? "" : ", ") + name;
  }
  if (matches.find(',') != std::string::npos) return "option '" + typed + "' is ambiguous (" + matches + ")";
  return "unknown option '" + typed + "'";
}

// Takes one option and its value; an exit status when the program should stop at once.
std::optional<int> TakeOption(int code, const char* value, Options& options) {
  switch (code) {
    case kOptionHelp: std::cout << kUsage; return 0;
    case kOptionVersion: std::cout << "trollwick " << TROLLWICK_VERSION << "\n"; return 0;
    case kOptionHeadless: options.Headless = true; break;
    case kOptionTerminal: options.Terminal = true; break;
    case kOptionWindow: options.Window = true; break;
    case kOptionFullscreen:
    case kOptionWindowed: options.Fullscreen = code == kOptionFullscreen; break;
    case kOptionKeys: options.KeysFile = value; break;
    case kOptionDir:
    case kOptionDataDir:
      if (*value == '\0') return UsageError(MissingValue(code));
      (code == kOptionDir ? options.Paths.PortableDir : options.Paths.DataDir) = value;
      break;
    case kOptionPrintPaths: options.PrintPaths = true; break;
    case kOptionSeed: {
      const std::string_view text = value;
      std::uint32_t seed = 0;
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
      if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return UsageError("--seed needs a whole number from 0 to 4294967295, not '" + std::string(text) + "'");
      options.Startup.Seed = seed;
      break;
    }
    case kOptionCoach: {
      CoachSetting coach{};
      if (!ParseCoachSetting(value, coach)) return UsageError(MissingValue(code));
      options.Aids.Coach = coach;
      break;
    }
    case kOptionSideView:
    case kOptionQuickRig: {
      bool on = false;
      if (!ParseOnOff(value, on)) return UsageError(MissingValue(code));
      (code == kOptionSideView ? options.Aids.TextSideView : options.Aids.QuickRigging) = on;
      break;
    }
    default: break;
  }
  return std::nullopt;
}

// Parses the command line; returns an exit status when the program should stop at once.
std::optional<int> ParseOptions(int argc, char** argv, Options& options) {
  opterr = 0;  // the messages are the game's own
  for (;;) {
    const int at = optind;  // the argument this option is in
    optopt = 0;
    const int code = getopt_long(argc, argv, kShortOptions, kLongOptions, nullptr);
    if (code == -1) break;
    if (code == '?') return UsageError(RefusedOption(TypedOption(argv[at]), optopt));
    if (code == ':') return UsageError(MissingValue(optopt));
    if (const auto status = TakeOption(code, optarg, options)) return status;
  }
  if (optind < argc) return UsageError("unexpected argument '" + std::string(argv[optind]) + "'");
  if (int(options.Headless) + int(options.Terminal) + int(options.Window) > 1)
    return UsageError("choose one of --window, --terminal and --headless");
  if (options.Headless && options.KeysFile.empty()) return UsageError("--headless needs --keys FILE");
  if (!options.Headless && (!options.KeysFile.empty() || options.Startup.Seed))
    return UsageError("--keys and --seed go with --headless");
  if (options.Fullscreen && (options.Headless || options.Terminal))
    return UsageError("--fullscreen and --windowed go with the window");
  return std::nullopt;
}

// The key script's text, or why it cannot be read.
std::optional<std::string> ReadAll(const std::string& file, std::string& problem) {
  std::error_code error;
  if (std::filesystem::is_directory(file, error)) {
    problem = "it is a directory";
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad() || text.bad()) {
    problem = "it cannot be read to its end";
    return std::nullopt;
  }
  return text.str();
}

int RunHeadless(const Options& options) {
  // Standard input is typed along as it arrives, so a program can play by reading the snaps.
  const bool live = options.KeysFile == "-";
  std::string problem;
  const auto text = live ? std::optional<std::string>("") : ReadAll(options.KeysFile, problem);
  if (!text) {
    std::cerr << "trollwick: cannot read the key script '" << options.KeysFile << "'"
              << (problem.empty() ? "" : ": " + problem) << "\n";
    return 2;
  }
  KeyScript script = ParseKeyScript(*text);
  if (!script.Error.empty()) {
    std::cerr << "trollwick: " << options.KeysFile << ": " << script.Error << "\n";
    return 2;
  }
  HeadlessOptions headless;
  if (!options.Startup.Seed) {
    // Without a seed the run starts at the real time of day, as a game would.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    headless.StartTime = {local.tm_hour, local.tm_min, local.tm_sec, 0};
  }
  HeadlessHost host(std::move(script), std::cout, headless);
  if (live) host.TypeAlongFrom(std::cin);
  StartupOptions startup = options.Startup;
  startup.Aids = AidsFor(options.Aids, nullptr);
  const int status = RunGame(host, options.Directories, startup, [&](PcMachine&) { host.Snap(false); });
  if (!host.ScriptError().empty()) std::cerr << "trollwick: " << options.KeysFile << ": " << host.ScriptError() << "\n";
  return status;
}

// The window or the terminal is gone with the game's last words: show them again.
void ShowLastWords(int status, std::string lastScreen) {
  // Only blank lines at the ends are cut, and only after a failed run. For "\n\nDisk full\n" first
  // is 2; erasing the tail does not shift it, so the substring from 2 is "Disk full". A screen of
  // nothing but newlines prints nothing.
  if (const auto first = lastScreen.find_first_not_of('\n'); status != 0 && first != std::string::npos) {
    lastScreen.erase(lastScreen.find_last_not_of('\n') + 1);
    std::cerr << lastScreen.substr(first) << "\n";
  }
}

// The settings of the window and the terminal, read (or written, the first time) from the
// configuration directory; what was wrong with the file is told on standard error and,
// its first problem, on the bottom row for a moment.
FrontendSetup LoadFrontendSetup(const Options& options) {
  FrontendSetup setup;
  setup.SettingsFile = options.Directories.Config / kFrontendSettingsFile;
  setup.PicturesDir = options.Pictures;
  ParsedSettings parsed = LoadFrontendSettings(setup.SettingsFile);
  setup.Settings = parsed.Settings;
  for (const std::string& problem : parsed.Problems)
    std::cerr << "trollwick: " << setup.SettingsFile.string() << ": " << problem << "\n";
  if (!parsed.Problems.empty())
    setup.StartNote = std::string(kFrontendSettingsFile) + " " + parsed.Problems.front() +
                      (parsed.Problems.size() > 1 ? " (and more)" : "");
  return setup;
}

int RunTerminal(const Options& options, FrontendSetup setup) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::cerr << "trollwick: the terminal frontend needs a terminal (or use --headless)\n";
    return 2;
  }
  if (const auto shortcoming = TerminalShortcoming()) {
    std::cerr << "trollwick: " << *shortcoming << "\n";
    return 2;
  }
  int status = 0;
  std::string lastScreen;
  {
    StartupOptions startup = options.Startup;
    startup.Aids = AidsFor(options.Aids, &setup.Settings);
    TtyHost host(std::move(setup));
    status = RunGame(host, options.Directories, startup,
                     [&](PcMachine& machine) { lastScreen = SnapshotText(machine.Devices()); });
  }
  ShowLastWords(status, lastScreen);
  return status;
}

#ifdef TROLLWICK_HAVE_SDL
bool DisplayThere() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* value = std::getenv(name); value && *value) return true;
  return false;
}

// Runs the game in a window; nothing when no window can open.
std::optional<int> RunWindow(const Options& options, FrontendSetup setup) {
  int status = 0;
  std::string lastScreen;
  {
    StartupOptions startup = options.Startup;
    startup.Aids = AidsFor(options.Aids, &setup.Settings);
    SdlHost host(std::move(setup), options.Fullscreen);
    std::string error;
    if (!host.Open(error)) {
      if (options.Window) std::cerr << "trollwick: no window: " << error << "\n";
      return std::nullopt;
    }
    status = RunGame(host, options.Directories, startup,
                     [&](PcMachine& machine) { lastScreen = SnapshotText(machine.Devices()); });
  }
  ShowLastWords(status, lastScreen);
  return status;
}
#endif

// The link names the running program whatever the working directory is. If it cannot be read,
// argv0 is resolved against the working directory instead.
std::filesystem::path ExecutableDir(const char* argv0) {
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  return (error ? std::filesystem::absolute(argv0, error) : self).parent_path();
}

// HOME, or the account's home directory when it is not set.
std::string HomeDirectory() {
  // An empty HOME is treated as unset. An account without an entry gives an empty string rather
  // than a null pointer.
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  const passwd* account = getpwuid(getuid());
  return account && account->pw_dir ? account->pw_dir : "";
}

PathFacts MachinePathFacts(const char* argv0) {
  PathFacts facts;
  for (const char* name :
       {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DATA_DIRS", "XDG_PICTURES_DIR", "TROLLWICK_DATA_DIR"})
    if (const char* value = std::getenv(name)) facts.Environment[name] = value;
  facts.Environment["HOME"] = HomeDirectory();
  facts.ExecutableDir = ExecutableDir(argv0);
  facts.RelativeInstallDataDir = TROLLWICK_RELATIVE_DATA_DIR;
  facts.InstallDataDir = TROLLWICK_INSTALL_DATA_DIR;
  return facts;
}

// Finds the game's directories and makes the player's; an exit status when the game cannot start.
std::optional<int> PrepareDirectories(Options& options, const char* argv0) {
  std::error_code error;
  if (options.Paths.PortableDir && !std::filesystem::is_directory(*options.Paths.PortableDir, error)) {
    std::cerr << "trollwick: the game directory '" << options.Paths.PortableDir->string() << "' does not exist\n";
    return 2;
  }
  const GamePaths paths = FindGamePaths(options.Paths, MachinePathFacts(argv0));
  if (options.PrintPaths) std::cout << DescribeGamePaths(paths);
  if (!paths.Error.empty()) {
    std::cerr << "trollwick: " << paths.Error << "\n";
    if (!options.PrintPaths)
      for (const auto& dir : paths.Searched)
        std::cerr << "  looked in " << dir.string() << " (no " << MissingGameData(dir).value_or("?") << ")\n";
    return 1;
  }
  if (options.PrintPaths) return 0;
  for (const auto& dir : {paths.Directories.Player, paths.Directories.Config}) {
    if (std::filesystem::create_directories(dir, error); error) {
      std::cerr << "trollwick: cannot make the directory '" << dir.string() << "': " << error.message() << "\n";
      return 1;
    }
  }
  options.Directories = paths.Directories;
  options.Pictures = paths.Pictures;
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  // Under a file-size limit a write that goes too far must fail (EFBIG) into the game's
  // own "could not save" paths, not end the game on the spot.
  std::signal(SIGXFSZ, SIG_IGN);
  Options options;
  if (const auto status = ParseOptions(argc, argv, options)) return *status;
  if (const auto status = PrepareDirectories(options, argv[0])) return *status;
  if (options.Headless) return RunHeadless(options);
  const FrontendSetup setup = LoadFrontendSetup(options);
#ifdef TROLLWICK_HAVE_SDL
  if (options.Window || (!options.Terminal && DisplayThere())) {
    if (const auto status = RunWindow(options, setup)) return *status;
    if (options.Window) return 2;
  }
#else
  if (options.Window) {
    std::cerr << "trollwick: this build has no window (it was made without SDL2); try --terminal\n";
    return 2;
  }
#endif
  return RunTerminal(options, setup);
}
