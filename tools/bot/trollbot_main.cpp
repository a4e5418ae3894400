// trollbot [OPTIONS]: the bot angler plays new characters through the game and reports how
// the fishing is balanced. A developer's tool, built beside the game.
#include <getopt.h>

#include <cstdio>
#include <iterator>

#include "balance.h"

namespace {

constexpr const char* kUsage =
    "usage: trollbot [--world 1|..|8|20|..|25] [--hours 2] [--seeds 10] [--sessions 1]\n"
    "                [--style bait|lures|store] [--kit starter|better|big-game]\n"
    "                [--chart balance.png] [--log FILE [--log-seed N]] [--trollwick FILE] [--game DIR]\n"
    "                [--newcomer [--bite-delay TURNS] [--pressure SPACES] [--reel-every TURNS]\n"
    "                            [--wait-on-bait TURNS]]\n"
    "The bot angler plays one new character a seed through the game, seeing only the screen,\n"
    "and prints a table of what it caught and a chart. A newcomer stays at the first hole it\n"
    "reaches and fishes as the instructions teach: the hook set TURNS after BITE shows, a fish\n"
    "fought with SPACES presses of Space whenever the line stops coming in and a turn of the\n"
    "handle every TURNS retrieve turns, a bait left TURNS turns before it is reeled in.\n";

// A last field of 0 with a null flag makes getopt_long return 0 and report the row through its
// index argument; 'n' and 'h' are returned as such, so the long and short spellings meet in the
// same branch. The all-zero row ends the table.
constexpr option kOptions[] = {
    {"world", required_argument, nullptr, 0},      {"hours", required_argument, nullptr, 0},
    {"seeds", required_argument, nullptr, 0},      {"sessions", required_argument, nullptr, 0},
    {"style", required_argument, nullptr, 0},      {"kit", required_argument, nullptr, 0},
    {"chart", required_argument, nullptr, 0},      {"log", required_argument, nullptr, 0},
    {"log-seed", required_argument, nullptr, 0},   {"trollwick", required_argument, nullptr, 0},
    {"game", required_argument, nullptr, 0},       {"newcomer", no_argument, nullptr, 'n'},
    {"bite-delay", required_argument, nullptr, 0}, {"pressure", required_argument, nullptr, 0},
    {"reel-every", required_argument, nullptr, 0}, {"wait-on-bait", required_argument, nullptr, 0},
    {"help", no_argument, nullptr, 'h'},           {nullptr, 0, nullptr, 0},
};

}  // namespace

// Only the shape of the command line is checked here: the values go on as text, and Balance
// supplies the exit status. Help goes to standard output with status 0, wrong use to standard
// error with status 2.
int main(int argc, char** argv) {
  trollwick::bot::BalanceOptions options;
  int index = 0;
  for (int c; (c = getopt_long(argc, argv, "hn", kOptions, &index)) != -1;) {
    if (c == 'h') {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (c == 'n') {
      options.Values["newcomer"] = "yes";
      continue;
    }
    if (c != 0) {  // getopt_long has said what was wrong
      std::fputs(kUsage, stderr);
      return 2;
    }
    // Reached only for rows whose last field is 0, so index is set. --hours 2 stores "2" under
    // "hours", and a new row of that kind needs no code here.
    options.Values[kOptions[index].name] = optarg;
  }
  // After the loop optind is the first argument that is not an option, so anything left over is
  // refused rather than ignored.
  if (optind < argc) {
    std::fprintf(stderr, "trollbot: unexpected argument '%s'\n%s", argv[optind], kUsage);
    return 2;
  }
  return trollwick::bot::Balance(options);
}
