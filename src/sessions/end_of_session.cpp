/*
 * Settles a finished session in stages that pass their results on in one stats table indexed by
 * player. EndSession first tallies the players: limits and scoring fill the stats, then fees come
 * off the points. Record checks and summaries read those stats before the winnings are paid,
 * because a winner-takes-all payout overwrites the winner's points. Fees, winnings and restocking
 * change the characters in memory, so saving and releasing them has to follow all of these.
 */
#include "sessions/end_of_session.h"

#include <cmath>
#include <cstdlib>

#include "characters/character_file.h"
#include "characters/text_format.h"
#include "records/record_checks.h"
#include "records/records_file.h"
#include "shell/screen/keyboard.h"
#include "shell/screen/screen.h"
#include "shell/sound/sound.h"

namespace trollwick {

namespace {

constexpr int kTakeoutReach = 4;  // squares from the takeout point that count as back
// Charged in points, a hundred to the dollar, so a full minute costs $5 and part of a minute
// counts in proportion.
constexpr double kLateFeePerMinute = 500;
// In minutes; a player exactly 15 minutes late still pays the fee instead of being disqualified.
constexpr double kDisqualifiedLate = 15;
constexpr int kCharityHoles = 147;

Character& CharacterOf(SessionContext& context, int player) { return *context.Characters.Players[player]; }
std::string NameOf(SessionContext& context, int player) { return CharacterOf(context, player).Name.Str(); }
bool Tournament(const SessionContext& context) { return context.Sessions.Settings->Mode == 1; }

// The summary on the screen: the catch list scrolls below the heading, and the reader
// turns the pages.
class ScreenSummary final : public SummaryOutput {
 public:
  explicit ScreenSummary(Shell& shell) : shell_(shell) {}
  void Write(std::string_view text) override { shell_.Pc.Write(text); }
  void WriteLine(std::string_view text) override { shell_.Pc.WriteLine(text); }
  void Pause() override { WaitKey(shell_); }
  void CatchWindow(bool on) override {
    if (on) {
      // Rows 5 to 25 become the writing area, so scrolling leaves rows 1 to 4 in place.
      shell_.Pc.Window(1, 5, 80, 25);
    } else {
      // The full screen has to come back, or later output would stay confined to the lower rows.
      shell_.Pc.Window(1, 1, 80, 25);
    }
  }

 private:
  // Held by reference, so the shell must outlive the summary.
  Shell& shell_;
};

// The rest of the stay that every session settles: incidents counted, hours, the fish
// stock regrown and the rig put away.
void CloseTheDay(SessionContext& context, int player) {
  Character& character = CharacterOf(context, player);
  PlayerSession& session = SessionOf(context, player);
  // A state above 100 keeps only its excess, so 103 becomes 3; 100 and below become 0.
  session.IncidentState = session.IncidentState > 100 ? std::uint8_t(session.IncidentState - 100) : 0;
  character.HoursFished = std::uint16_t(character.HoursFished + context.Sessions.SessionHours);
  // A hole gains one fish per session while it is below 32. Stock above that, which GiveToCharity
  // can produce, is left as it is.
  for (int h = 1; h <= 512; ++h)
    if (character.HoleStock[h] < 32) ++character.HoleStock[h];
  ReturnRig(context.Shell, character, session);
}

// The order counts: daily limits set the weight of surplus fish to 0 before the scoring reads the
// catches, and the fees need the points that the scoring adds up.
void Tally(SessionContext& context, int player, SessionStats& stats) {
  Shell& shell = context.Shell;
  shell.Pc.WriteLine("");
  shell.Pc.WriteLine("Character: " + NameOf(context, player));
  CloseTheDay(context, player);
  const SessionSettings& settings = *context.Sessions.Settings;
  ApplyDailyLimits(settings, SessionOf(context, player), stats);
  ScoreCatches(context.Catalog, settings, SessionOf(context, player), stats);
  // Without a catch the whole of ChargeFees is skipped: no late fee, motor cost or takeout fee,
  // and nothing added to the lifetime totals.
  if (SessionOf(context, player).CatchCount > 0) ChargeFees(context, player, stats);
  shell.Pc.WriteLine("");
}

// Every player's catches and session against the records, in player order.
void CheckEveryPlayer(SessionContext& context, const Table<SessionStats, 1, kMaxPlayers>& stats,
                      RecordCheckContext& checks) {
  for (int i = 1; i <= Players(context); ++i) {
    const RecordHolder holder{CharacterOf(context, i), SessionOf(context, i), stats[i], i};
    for (int k = 1; k <= SessionOf(context, i).CatchCount; ++k) CheckCatchRecords(checks, holder, k);
    CheckSessionRecords(checks, holder);
  }
}

// The records are checked and announced on what was read; another game on the same files
// may have set records of its own before the player presses Enter, so the same checks run
// again, silently, on the files as they are when they are written.
void CheckRecords(SessionContext& context, Table<SessionStats, 1, kMaxPlayers>& stats) {
  Shell& shell = context.Shell;
  // Cleared first, so that the test below sees the outcome of this read and not an earlier abort.
  shell.AbortFlag = 0;
  Records records = ReadRecords(shell);
  // Leaving here skips the writing too, so a file that could not be read is not overwritten with
  // empty records.
  if (shell.AbortFlag == kAborted) return;
  // Handed to both rounds of checks, so the silent second one works with the answers from the
  // first.
  AnonymityAnswers answers;
  RecordCheckContext checks{shell,   records, context.Catalog.LineTest, context.World, context.Sessions.SessionHours,
                            &answers};
  CheckEveryPlayer(context, stats, checks);
  shell.Pc.WriteLine("Press <Enter> to continue...");
  while (ReadKeyCode(shell) != kEnter) {
  }
  // The lambda works on freshly read records and may not run at all: if either file cannot be read
  // again, the copy changed by the first round is written instead.
  UpdateRecords(shell, records, [&](Records& now) {
    RecordCheckContext again{shell,    now, context.Catalog.LineTest, context.World, context.Sessions.SessionHours,
                             &answers, true};
    CheckEveryPlayer(context, stats, again);
  });
}

// The player's own path and the transcript's name; a write that fails is said so.
void WriteTranscript(SessionContext& context, int player, const SessionStats& stats) {
  Shell& shell = context.Shell;
  const std::string fileName = TranscriptFileName(CharacterOf(context, player));
  shell.Pc.WriteLine("Path for transcript file (just press <Enter> if none):");
  // The path is joined to the file name with nothing between them, so it has to end in its own
  // separator.
  const std::string path = ReadTypedLine(shell);
  if (!path.empty()) {
    shell.Pc.WriteLine("Press any key when disk is ready...");
    WaitKey(shell);
  }
  const std::string text = TranscriptText(context, player, stats);
  // Room is judged at 80 bytes a catch plus 100: for 12 catches, more than 1060 bytes must be
  // free.
  const std::int64_t needed = std::int64_t(SessionOf(context, player).CatchCount) * 80 + 100;
  shell.Pc.WriteLine("");
  if (shell.Pc.DiskFree() <= needed) {
    shell.Pc.WriteLine("Not enough room on the disk for the transcript " + path + fileName);
  } else if (!shell.Pc.WriteFile(path + fileName,
                                 std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()))) {
    shell.Pc.WriteLine("The transcript could not be written to " + path + fileName);
  } else {
    shell.Pc.WriteLine("Filename is: " + fileName);
    WaitKey(shell);
    // Success leaves here; both failures go on to the beep and the key wait below.
    return;
  }
  ErrorBeep(shell);
  WaitKey(shell);
}

void Summaries(SessionContext& context, const Table<SessionStats, 1, kMaxPlayers>& stats) {
  Shell& shell = context.Shell;
  for (int i = 1; i <= Players(context); ++i) {
    ClearScreen(shell);
    ScreenSummary screen(shell);
    SessionSummary(context, i, stats[i], screen);
    ClearScreen(shell);
    shell.Pc.WriteLine("Want a transcript of this session (Y/N):");
    if (AskYesNo(shell)) WriteTranscript(context, i, stats[i]);
  }
  shell.Pc.WriteLine("If game disk on floppy and not in drive, put it back in now.");
  shell.Pc.WriteLine("Press any key to continue...");
  WaitKey(shell);
  ClearScreen(shell);
}

void NameWinner(SessionContext& context, int winner) {
  Shell& shell = context.Shell;
  ClearScreen(shell);
  WinnerSignal(shell);
  shell.Pc.TextColor(15);
  shell.Pc.WriteLine("The winner of the tournament is: " + NameOf(context, winner));
  // Restores the shell's own text colour, so that colour 15 marks just the winner's line.
  shell.Pc.TextColor(shell.Screen.TextFg);
  shell.Pc.WriteLine("");
}

void GiveToCharity(SessionContext& context) {
  context.Shell.Pc.WriteLine("The winnings go to a charity to improve fish habitat!");
  for (int i = 1; i <= Players(context); ++i) {
    Character& character = CharacterOf(context, i);
    // Two fish for each one caught, so 5 catches make 10 draws. They go into the holes of that
    // player's own character, and the same hole can be drawn more than once.
    for (int n = 0; n < SessionOf(context, i).CatchCount * 2; ++n) {
      std::uint8_t& stock = character.HoleStock[context.Shell.Rng.Random(kCharityHoles) + 1];
      if (stock < 255) ++stock;  // a byte: a full hole stays full
    }
  }
}

void PayPot(SessionContext& context, int player, std::string_view what, int amount) {
  // A pot of zero is neither announced nor paid.
  if (amount <= 0) return;
  context.Shell.Pc.WriteLine(NameOf(context, player) + std::string(what) + std::to_string(amount));
  CharacterOf(context, player).Money += amount;
}

void PayPots(SessionContext& context, int winner, const Table<SessionStats, 1, kMaxPlayers>& stats) {
  const SessionSettings& settings = *context.Sessions.Settings;
  // Both searches start at player 1 and move on only for a strictly larger value, so equals go to
  // the lower number.
  int biggest = 1;
  int most = 1;
  for (int i = 1; i <= Players(context); ++i) {
    if (stats[i].BiggestWeight > stats[biggest].BiggestWeight) biggest = i;
    if (SessionOf(context, i).CatchCount > SessionOf(context, most).CatchCount) most = i;
  }
  PayPot(context, winner, " won the winner's pot of $", settings.WinnersPot);
  PayPot(context, biggest, " won the Big Fish pot of $", settings.BigFishPot);
  PayPot(context, most, " won the Most Fish pot of $", settings.MostFishPot);
}

void SaveAndRelease(SessionContext& context) {
  for (int i = 1; i <= Players(context); ++i) {
    // Saving comes first, while the player's character is still held.
    SaveCharacter(context.Shell, CharacterOf(context, i));
    ReleasePlayer(context.Characters, i);
  }
}

}  // namespace

void ChargeFees(SessionContext& context, int player, SessionStats& stats) {
  Shell& shell = context.Shell;
  Character& character = CharacterOf(context, player);
  const PlayerSession& session = SessionOf(context, player);
  // Held in 64 bits and allowed to go negative while the fee is taken off; the result is raised to
  // 0 before it is stored.
  std::int64_t points = stats.SessionPoints;
  if (Tournament(context) && session.TimeLeft < 0) {
    if (session.TimeLeft < -kDisqualifiedLate) {
      points = 0;
      shell.Pc.Write(character.Name.Str() + "Disqualified for being too late!!!");
    } else {
      // A TimeLeft of -2.5 makes 2.5 * 500 = 1250 points, announced as 12.5 dollars.
      const long fee = long(std::trunc(std::fabs(session.TimeLeft) * kLateFeePerMinute));
      points -= fee;
      shell.Pc.Write("Late fee of $" + DollarText(fee / 100.0));
    }
    shell.Pc.WriteLine("");
  }
  // With 1000 points and a fee of 1250 the result is 0. The lifetime total below adds this settled
  // figure, so a disqualified player adds no points but still has the fish counted.
  stats.SessionPoints = std::int32_t(std::max<std::int64_t>(points, 0));
  character.TotalPoints += stats.SessionPoints;
  for (int s = 1; s <= kSpecies; ++s)
    character.FishCaught[s] = std::uint16_t(character.FishCaught[s] + stats.CountBySpecies[s]);
  // Taken from money and not from points, so it has no bearing on who wins.
  if (session.MotorCost > 0) {
    character.Money -= session.MotorCost;
    shell.Pc.WriteLine("Motor use/repair cost: $" + std::to_string(session.MotorCost));
  }
  const WorldState& world = context.World;
  // Being too far on either axis is enough. With the takeout at 10, 10 a player at 14, 6 counts as
  // back, while one at 15, 10 pays.
  if (world.HasTakeoutRoute && !Tournament(context) &&
      (std::abs(session.X - world.TakeoutPoint.X) > kTakeoutReach ||
       std::abs(session.Y - world.TakeoutPoint.Y) > kTakeoutReach)) {
    shell.Pc.WriteLine("Did not return to takeout fee: $5");
    character.Money -= 5;
  }
}

int SessionWinner(const Table<SessionStats, 1, kMaxPlayers>& stats, int players) {
  int winner = 1;
  for (int i = 1; i <= players; ++i)
    if (stats[winner].SessionPoints < stats[i].SessionPoints) winner = i;
  return winner;
}

void PayWinnings(SessionContext& context, Table<SessionStats, 1, kMaxPlayers>& stats) {
  Shell& shell = context.Shell;
  const int players = Players(context);
  // The winner and the sum are settled before any payout, since the payout can change the points
  // they come from.
  const int winner = SessionWinner(stats, players);
  std::int64_t sum = 0;
  for (int i = 1; i <= players; ++i) sum += stats[i].SessionPoints;
  if (Tournament(context)) NameWinner(context, winner);
  // Outside a tournament the winnings setting is ignored and players are paid for their own
  // points.
  const int mode = Tournament(context) ? context.Sessions.Settings->WinningsMode : 1;
  if (mode == 2) {
    // Points of 3000 and 1500 give the winner 4500, paid as 45 dollars; the other player gets none
    // of the winnings.
    stats[winner].SessionPoints = std::int32_t(sum);
    shell.Pc.WriteLine(NameOf(context, winner) + " wins all: $" + DollarText(sum / 100.0));
    if (sum > 0) CharacterOf(context, winner).Money += sum / 100.0;
  } else if (mode == 3) {
    GiveToCharity(context);
  } else {
    for (int i = 1; i <= players; ++i) {
      const std::int32_t points = stats[i].SessionPoints;
      shell.Pc.WriteLine(NameOf(context, i));
      if (points > 0) CharacterOf(context, i).Money += points / 100.0;
      shell.Pc.WriteLine("Your fishing prowess or lack thereof has earned you $" + DollarText(points / 100.0));
      shell.Pc.WriteLine("");
    }
  }
  // Pots are separate from the winnings mode, so they are paid even when the winnings go to
  // charity.
  if (Tournament(context)) PayPots(context, winner, stats);
}

void EndSession(SessionContext& context) {
  Shell& shell = context.Shell;
  ClearScreen(shell);
  shell.Pc.WriteLine("The fishing session is over!");
  AlertTone(shell);
  AlertTone(shell);
  // Drops keys still waiting from the fishing, which would otherwise answer the prompts that
  // follow.
  FlushKeys(shell);
  Table<SessionStats, 1, kMaxPlayers> stats;
  // All players are tallied before the records are checked, because CheckRecords goes through the
  // whole table, twice if the files can be read again.
  for (int i = 1; i <= Players(context); ++i) Tally(context, i, stats[i]);
  CheckRecords(context, stats);
  Summaries(context, stats);
  PayWinnings(context, stats);
  SaveAndRelease(context);
  WriteAt(shell, 1, 20, "Press any key to return to main menu...");
  WaitKey(shell);
}

}  // namespace trollwick
