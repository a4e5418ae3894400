#include "platform/tty/tty_host.h"

#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstring>
#include <ctime>
#include <optional>

#define NCURSES_WIDECHAR 1
#include <ncurses.h>

#include "platform/pc/cp437.h"
#include "platform/pc/display_renderer.h"
#include "platform/pc/screenshot.h"
#include "platform/tty/plain_signs.h"
#include "platform/tty/row_fold.h"

namespace trollwick {

namespace {

// The handler only stores the number; Wait and ConfirmQuit look at it in the normal flow, where an
// exception can be thrown.
volatile std::sig_atomic_t stopSignal = 0;

void OnStopSignal(int signal) { stopSignal = signal; }

// A crash must not leave the terminal in raw mode.
void OnCrash(int signal) {
  endwin();
  // With the default action back, raising the signal again ends the process by that same signal,
  // so its parent sees a crash; otherwise this handler would just run again.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// Control characters the terminal delivers in raw mode, and what they do here.
constexpr wint_t kCtrlC = 3, kCtrlBackslash = 28, kCtrlP = 16, kCtrlU = 21, kCtrlZ = 26;
// The keys of the terminal itself: volume down and up, screenshot.
constexpr int kVolumeDownKey = KEY_F(7), kVolumeUpKey = KEY_F(8), kScreenshotKey = KEY_F(12);

// A problem with the settings file stays longer at the start, there is more to read.
constexpr std::int64_t kStartNoteMicros = 6'000'000;

// The size most terminals open at is a row short of the PC's; the terminal is asked for the
// 25th where it can be (xterm's resize sequence), and the game makes do without it otherwise.
constexpr int kFewestRows = TextScreen::kRows - 1;

// The codes ncurses gives for the marks around a bracketed paste.
constexpr int kPasteStart = KEY_MAX + 1, kPasteEnd = KEY_MAX + 2;
constexpr const char* kBracketedPasteOn = "\033[?2004h";
constexpr const char* kBracketedPasteOff = "\033[?2004l";

constexpr const char* kQuitQuestion = "End TROLLWICK now? A session in progress is not saved. (Y/N)";

// PC colour order (blue first) in curses order (red first).
constexpr std::array<short, 8> kCursesColour{COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                             COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// Alt+letter gives the letter key's scan code.
constexpr std::array<std::uint8_t, 26> kAltScan{30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                                49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

std::optional<PcKey> KeyOfCursesCode(int code) {
  switch (code) {
    case KEY_UP: return ExtendedKey(kScanUp);
    case KEY_DOWN: return ExtendedKey(kScanDown);
    case KEY_LEFT: return ExtendedKey(kScanLeft);
    case KEY_RIGHT: return ExtendedKey(kScanRight);
    case KEY_HOME: return ExtendedKey(kScanHome);
    case KEY_END: return ExtendedKey(kScanEnd);
    case KEY_PPAGE: return ExtendedKey(kScanPgUp);
    case KEY_NPAGE: return ExtendedKey(kScanPgDn);
    case KEY_BACKSPACE: return PcKey{8, 0};
    case KEY_ENTER: return PcKey{13, 0};
    default: break;
  }
  // F3 becomes kScanF1 + 2. F11 and up, a resize and the paste marks fall through and give no key.
  if (code >= KEY_F(1) && code <= KEY_F(10)) return ExtendedKey(std::uint8_t(kScanF1 + code - KEY_F(1)));
  return std::nullopt;
}

}  // namespace

TtyHost::TtyHost(FrontendSetup setup) : start_(std::chrono::steady_clock::now()), setup_(std::move(setup)) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  startTime_ = {local.tm_hour, local.tm_min, local.tm_sec, 0};

  speaker_ = std::make_unique<SoundCardSpeaker>();
  speaker_->SetVolume(setup_.Settings.Volume);
  speaker_->SetMuted(setup_.Settings.Mute);

  std::setlocale(LC_ALL, "");
  plainSigns_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0;
  set_escdelay(25);  // the game answers Esc everywhere; a second's wait would feel broken
  initscr();
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  nodelay(stdscr, TRUE);
  define_key("\033[200~", kPasteStart);
  define_key("\033[201~", kPasteEnd);
  StartCursesMode();
  if (has_colors()) {
    start_color();
    colours16_ = COLORS >= 16 && COLOR_PAIRS >= 129;
    for (int bg = 0; bg < 8; ++bg)
      for (int fg = 0; fg < (colours16_ ? 16 : 8); ++fg)
        init_pair(PairOf(fg, bg), short(kCursesColour[std::size_t(fg & 7)] + (fg & 8)), kCursesColour[std::size_t(bg)]);
  }
  if (LINES < TextScreen::kRows && COLS >= 80) {
    rowsBefore_ = LINES;
    std::printf("\033[8;%d;%dt", TextScreen::kRows, COLS);
    std::fflush(stdout);
  }
  if (!setup_.StartNote.empty()) Note(setup_.StartNote, kStartNoteMicros);
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, OnStopSignal);
  for (int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE}) std::signal(signal, OnCrash);
}

TtyHost::~TtyHost() {
  // The terminal gets back the size it had, unless the player has changed it since.
  const bool resized = rowsBefore_ > 0 && LINES == TextScreen::kRows;
  const int columns = COLS;
  LeaveCursesMode();
  if (resized) {
    std::printf("\033[8;%d;%dt", rowsBefore_, columns);
    std::fflush(stdout);
  }
  FrontendSettings& kept = setup_.Settings;
  if (!setup_.SettingsFile.empty() && (kept.Volume != speaker_->Volume() || kept.Mute != speaker_->Muted())) {
    kept.Volume = speaker_->Volume();
    kept.Mute = speaker_->Muted();
    StoreFrontendSettings(setup_.SettingsFile, kept);
  }
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGSEGV, SIGABRT, SIGBUS, SIGFPE}) std::signal(signal, SIG_DFL);
}

// Pair 0 is skipped. With 16 colours, foreground 15 on background 7 is 1 + 112 + 15 = 128; with 8,
// the last pair is 1 + 56 + 7 = 64.
short TtyHost::PairOf(int fg, int bg) const { return short(1 + bg * (colours16_ ? 16 : 8) + fg); }

std::int64_t TtyHost::SleepPieceMicros() const {
  return speaker_->HasSound() ? kSoundSleepPieceMicros : Host::SleepPieceMicros();
}

std::int64_t TtyHost::Now() {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start_ - paused_)
      .count();
}

void TtyHost::StartCursesMode() {
  // refresh also brings curses back after endwin, so this serves both the start and the return
  // from Suspend.
  refresh();
  std::fputs(kBracketedPasteOn, stdout);
  std::fflush(stdout);
}

void TtyHost::LeaveCursesMode() {
  std::fputs(kBracketedPasteOff, stdout);
  std::fflush(stdout);
  endwin();
}

void TtyHost::PauseClock(std::chrono::steady_clock::time_point since) {
  paused_ += std::chrono::steady_clock::now() - since;
}

void TtyHost::DrawBottomLine(const std::string& text) {
  mvhline(LINES - 1, 0, ' ' | A_REVERSE, COLS);
  attron(A_REVERSE);
  mvaddnstr(LINES - 1, 0, text.c_str(), COLS);
  attroff(A_REVERSE);
}

// The line goes over the game's bottom row; the game's own cells come back after.
wint_t TtyHost::Hold(const char* line) {
  const auto heldAt = std::chrono::steady_clock::now();
  speaker_->Change(0, Now());
  Present();
  DrawBottomLine(line);
  refresh();
  wint_t answer = 0;
  for (;;) {
    if (stopSignal) throw ProgramEnd{128 + stopSignal};
    const int kind = get_wch(&answer);
    if (kind == KEY_CODE_YES && answer == KEY_RESIZE) {
      RedrawAll();
      Present();
      DrawBottomLine(line);
      refresh();
      continue;
    }
    if (kind == OK || kind == KEY_CODE_YES) {
      if (kind != OK) answer = 0;
      break;
    }
    WaitForInput(nullptr);
  }
  PauseClock(heldAt);
  speaker_->Change(devices_->SpeakerHertz, Now());
  RedrawAll();
  return answer;
}

// Ctrl+C ends the game as closing the window does, once the player says so.
void TtyHost::ConfirmQuit() {
  const wint_t answer = Hold(kQuitQuestion);
  if (answer == 'y' || answer == 'Y') throw ProgramEnd{0};
}

void TtyHost::Note(std::string text, std::int64_t micros) {
  note_ = std::move(text);
  noteUntil_ = Now() + micros;
  RedrawAll();
}

void TtyHost::ChangeVolume(int step) {
  speaker_->SetVolume(speaker_->Volume() + step);
  Note(speaker_->LevelNote());
}

void TtyHost::TakeScreenshot() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::string error;
  const auto file = SaveScreenshot(*devices_, setup_.PicturesDir, local, error);
  Note(ScreenshotNote(file, error));
}

// Ctrl+Z gives the terminal back to the shell until the game is brought to the front again.
void TtyHost::Suspend() {
  const auto stoppedAt = std::chrono::steady_clock::now();
  speaker_->Change(0, Now());
  LeaveCursesMode();
  // Curses has its own SIGTSTP handler. With the default action in its place, raise stops the
  // process here, and the lines after it run once the shell continues the game.
  const auto previous = std::signal(SIGTSTP, SIG_DFL);
  std::raise(SIGTSTP);
  std::signal(SIGTSTP, previous);
  clearok(curscr, TRUE);
  StartCursesMode();
  PauseClock(stoppedAt);
  RedrawAll();
}

bool TtyHost::HandleControlKey(wint_t code) {
  switch (code) {
    case kCtrlC:
    case kCtrlBackslash: ConfirmQuit(); return true;
    case kCtrlZ: Suspend(); return true;
    case kCtrlP: Pause(); return true;
    case kCtrlU:
      speaker_->ToggleMute();
      Note(speaker_->LevelNote());
      return true;
    default: return false;
  }
}

void TtyHost::Wait(std::int64_t deadline, bool wakeOnKey) {
  for (;;) {
    if (stopSignal) throw ProgramEnd{128 + stopSignal};
    ReadKeys();
    if (!note_.empty() && Now() >= noteUntil_) {
      note_.clear();
      RedrawAll();
    }
    Present();
    if (wakeOnKey && !devices_->Keys.Empty()) return;
    const std::int64_t now = Now();
    if (deadline >= 0 && now >= deadline) return;
    // A note that ends wakes the wait, so the game's bottom row comes back on time.
    const std::int64_t wakeAt =
        EarlierWakeUp(EarlierWakeUp(deadline, speaker_->CloseWhenSilent(now)), note_.empty() ? -1 : noteUntil_);
    const std::int64_t left = std::max<std::int64_t>(wakeAt - now, 0);
    const timespec timeout{left / 1000000, (left % 1000000) * 1000};
    WaitForInput(wakeAt < 0 ? nullptr : &timeout);
  }
}

// Input that is readable with no byte to read is the end of it: what a terminal closed
// under a multiplexer, or one left by a game started with setsid, gives in place of SIGHUP.
void TtyHost::WaitForInput(const timespec* timeout) {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  if (ppoll(&input, 1, timeout, nullptr) <= 0) return;
  int waiting = 0;
  const bool ended = (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0 ||
                     ((input.revents & POLLIN) != 0 && ioctl(STDIN_FILENO, FIONREAD, &waiting) == 0 && waiting == 0);
  if (ended) throw ProgramEnd{128 + SIGHUP};
}

void TtyHost::ReadKeys() {
  wint_t code = 0;
  for (int kind = get_wch(&code); kind != ERR; kind = get_wch(&code)) {
    if (kind == KEY_CODE_YES) {
      if (code == KEY_RESIZE) RedrawAll();
      if (int(code) == kVolumeDownKey || int(code) == kVolumeUpKey) {
        ChangeVolume(int(code) == kVolumeUpKey ? SoundCardSpeaker::kVolumeStep : -SoundCardSpeaker::kVolumeStep);
        continue;
      }
      if (int(code) == kScreenshotKey) {
        TakeScreenshot();
        continue;
      }
      if (int(code) == kPasteStart || int(code) == kPasteEnd) pasting_ = int(code) == kPasteStart;
      if (const auto key = KeyOfCursesCode(int(code))) devices_->Keys.Push(*key);
      continue;
    }
    if (pasting_) {
      PasteCharacter(code);
      continue;
    }
    if (HandleControlKey(code)) continue;
    if (code == 27) {
      // Alt+letter arrives as Esc and the letter.
      wint_t next = 0;
      if (get_wch(&next) == OK) {
        if (std::isalpha(int(next)) && next < 128) {
          devices_->Keys.Push(ExtendedKey(kAltScan[std::size_t(std::toupper(int(next)) - 'A')]));
          continue;
        }
        unget_wch(next);
      }
      devices_->Keys.Push({27, 0});
      continue;
    }
    PushCharacter(code, false);
  }
}

// Pasted text is typed whole, line ends as Enter; the terminal's control keys in it are
// only text.
void TtyHost::PasteCharacter(wint_t code) {
  if (code == '\r' || code == '\n' || code >= 32) PushCharacter(code, true);
}

void TtyHost::PushCharacter(wint_t code, bool pasted) {
  std::optional<PcKey> key;
  if (code == 127 || code == 8) {
    key = PcKey{8, 0};
  } else if (code == '\n' || code == '\r') {
    key = PcKey{13, 0};
  } else if (const auto c = UnicodeToCp437(char32_t(code)); c && *c != 0) {
    key = PcKey{*c, 0};
  } else if (code < 32) {
    key = PcKey{std::uint8_t(code), 0};
  }
  // A character from 32 up that code page 437 does not have, such as an emoji, types nothing.
  if (!key) return;
  if (pasted) {
    devices_->Keys.Paste(*key);
  } else {
    devices_->Keys.Push(*key);
  }
}

void TtyHost::DrawTooSmall() {
  erase();
  const char* lines[] = {"TROLLWICK needs a terminal of 80 columns and 24 rows.", "Please make this one larger."};
  for (int i = 0; i < 2; ++i) mvaddnstr(LINES / 2 - 1 + i, 0, lines[i], COLS);
  refresh();
}

void TtyHost::RedrawAll() {
  shownVersion_ = ~0ULL;
  drawnAll_ = false;
}

void TtyHost::Present() {
  const TextScreen& text = devices_->Text;
  if (text.Version() == shownVersion_ && text.CursorColumn() == shownCursorCol_ && text.CursorRow() == shownCursorRow_)
    return;
  shownVersion_ = text.Version();
  shownCursorCol_ = text.CursorColumn();
  shownCursorRow_ = text.CursorRow();
  if (LINES < kFewestRows || COLS < 80) {
    DrawTooSmall();
    drawnAll_ = false;
    return;
  }
  const int leftOut = LINES >= TextScreen::kRows ? 0 : RowToLeaveOut(text, leftOutRow_);
  // Only the cells that changed since the last picture are handed to curses.
  const bool redrawAll = !drawnAll_ || text.Mode() != shownMode_ || leftOut != leftOutRow_;
  leftOutRow_ = leftOut;
  if (redrawAll) erase();
  const int width = text.Columns() == 40 ? 2 : 1;
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    const int at = TerminalRowOf(row, leftOut);
    if (at < 0) continue;
    for (int col = 1; col <= text.Columns(); ++col) {
      const TextCell& cell = text.Cell(col, row);
      TextCell& shown = shownCells_[std::size_t((row - 1) * TextScreen::kMaxColumns + col - 1)];
      if (!redrawAll && cell.Char == shown.Char && cell.Attribute == shown.Attribute) continue;
      shown = cell;
      DrawCell(at, col, width, cell);
    }
  }
  drawnAll_ = true;
  shownMode_ = text.Mode();
  if (!note_.empty()) DrawBottomLine(note_);
  move(std::max(TerminalRowOf(text.CursorRow(), leftOut), 0), (text.CursorColumn() - 1) * width);
  refresh();
}

void TtyHost::DrawCell(int terminalRow, int col, int width, TextCell cell) {
  const CellColours colours = ColoursOfAttribute(devices_->Text.Mode(), cell.Attribute);
  attr_t attributes = colours.Blink && setup_.Settings.Blink ? A_BLINK : A_NORMAL;
  // Text the game erases by printing it again in its background colour is gone for a
  // reader of the terminal too (copy and paste, a screen reader).
  if (colours.Foreground == colours.Background) cell.Char = ' ';
  int fg = colours.Foreground;
  if (!colours16_ && (fg & 8)) {
    attributes |= A_BOLD;
    fg &= 7;
  }
  const short pair = has_colors() ? PairOf(fg, colours.Background) : 0;
  if (plainSigns_) {
    const PlainSign sign = PlainSignOf(cell.Char);
    const chtype shown = sign.LineDrawing ? NCURSES_ACS(sign.Char) : chtype(static_cast<unsigned char>(sign.Char));
    mvaddch(terminalRow, (col - 1) * width, shown | attributes | COLOR_PAIR(pair));
    if (width == 2) addch(' ' | attributes | COLOR_PAIR(pair));
    return;
  }
  const wchar_t glyph[2] = {wchar_t(Cp437ToUnicode(cell.Char)), L'\0'};
  cchar_t wide{};
  setcchar(&wide, glyph, attributes, pair, nullptr);
  mvadd_wch(terminalRow, (col - 1) * width, &wide);
  if (width == 2) {
    const wchar_t blank[2] = {L' ', L'\0'};
    setcchar(&wide, blank, attributes, pair, nullptr);
    add_wch(&wide);
  }
}

}  // namespace trollwick
