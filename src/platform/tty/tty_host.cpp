#include "platform/tty/tty_host.h"

#include <poll.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>
#include <ctime>

#define NCURSES_WIDECHAR 1
#include <ncurses.h>

#include "platform/pc/cp437.h"
#include "platform/pc/display_renderer.h"

namespace trollwick {

namespace {

volatile std::sig_atomic_t stopSignal = 0;

void OnStopSignal(int signal) { stopSignal = signal; }

// A crash must not leave the terminal in raw mode.
void OnCrash(int signal) {
  endwin();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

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
  if (code >= KEY_F(1) && code <= KEY_F(10)) return ExtendedKey(std::uint8_t(kScanF1 + code - KEY_F(1)));
  return std::nullopt;
}

}  // namespace

TtyHost::TtyHost() : start_(std::chrono::steady_clock::now()) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  startTime_ = {local.tm_hour, local.tm_min, local.tm_sec, 0};

  std::setlocale(LC_ALL, "");
  set_escdelay(25);  // the game answers Esc everywhere; a second's wait would feel broken
  initscr();
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  nodelay(stdscr, TRUE);
  if (has_colors()) {
    start_color();
    colours16_ = COLORS >= 16 && COLOR_PAIRS >= 129;
    for (int bg = 0; bg < 8; ++bg)
      for (int fg = 0; fg < (colours16_ ? 16 : 8); ++fg)
        init_pair(PairOf(fg, bg), short(kCursesColour[std::size_t(fg & 7)] + (fg & 8)), kCursesColour[std::size_t(bg)]);
  }
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, OnStopSignal);
  for (int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE}) std::signal(signal, OnCrash);
}

TtyHost::~TtyHost() {
  endwin();
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGSEGV, SIGABRT, SIGBUS, SIGFPE}) std::signal(signal, SIG_DFL);
}

short TtyHost::PairOf(int fg, int bg) const { return short(1 + bg * (colours16_ ? 16 : 8) + fg); }

std::int64_t TtyHost::Now() {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start_).count();
}

void TtyHost::Wait(std::int64_t deadline, bool wakeOnKey) {
  for (;;) {
    if (stopSignal) throw ProgramEnd{128 + stopSignal};
    ReadKeys();
    Present();
    if (wakeOnKey && !devices_->Keys.Empty()) return;
    const std::int64_t left = deadline < 0 ? -1 : deadline - Now();
    // Shorter waits add up in the machine and are slept together.
    if (deadline >= 0 && left < 500) return;
    pollfd input{STDIN_FILENO, POLLIN, 0};
    timespec timeout{left / 1000000, (left % 1000000) * 1000};
    ppoll(&input, 1, deadline < 0 ? nullptr : &timeout, nullptr);
  }
}

void TtyHost::ReadKeys() {
  wint_t code = 0;
  for (int kind = get_wch(&code); kind != ERR; kind = get_wch(&code)) {
    if (kind == KEY_CODE_YES) {
      if (code == KEY_RESIZE) shownVersion_ = ~0ULL;
      if (const auto key = KeyOfCursesCode(int(code))) devices_->Keys.Push(*key);
      continue;
    }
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
    if (code == 127 || code == 8) {
      devices_->Keys.Push({8, 0});
    } else if (code == '\n') {
      devices_->Keys.Push({13, 0});
    } else if (const auto c = UnicodeToCp437(char32_t(code)); c && *c != 0) {
      devices_->Keys.Push({*c, 0});
    } else if (code < 32) {
      devices_->Keys.Push({std::uint8_t(code), 0});
    }
  }
}

void TtyHost::DrawTooSmall() {
  erase();
  const char* lines[] = {"TROLLWICK needs a terminal of 80 columns and 25 rows.", "Please make this one larger."};
  for (int i = 0; i < 2; ++i) mvaddnstr(LINES / 2 - 1 + i, 0, lines[i], COLS);
  refresh();
}

void TtyHost::Present() {
  const TextScreen& text = devices_->Text;
  if (text.Version() == shownVersion_ && text.CursorColumn() == shownCursorCol_ && text.CursorRow() == shownCursorRow_)
    return;
  shownVersion_ = text.Version();
  shownCursorCol_ = text.CursorColumn();
  shownCursorRow_ = text.CursorRow();
  if (LINES < TextScreen::kRows || COLS < 80) {
    DrawTooSmall();
    return;
  }
  const int width = text.Columns() == 40 ? 2 : 1;
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    for (int col = 1; col <= text.Columns(); ++col) {
      const TextCell& cell = text.Cell(col, row);
      const CellColours colours = ColoursOfAttribute(text.Mode(), cell.Attribute);
      attr_t attributes = colours.Blink ? A_BLINK : A_NORMAL;
      int fg = colours.Foreground;
      if (!colours16_ && (fg & 8)) {
        attributes |= A_BOLD;
        fg &= 7;
      }
      const short pair = has_colors() ? PairOf(fg, colours.Background) : 0;
      const wchar_t glyph[2] = {wchar_t(Cp437ToUnicode(cell.Char)), L'\0'};
      cchar_t wide{};
      setcchar(&wide, glyph, attributes, pair, nullptr);
      mvadd_wch(row - 1, (col - 1) * width, &wide);
      if (width == 2) {
        const wchar_t blank[2] = {L' ', L'\0'};
        setcchar(&wide, blank, attributes, pair, nullptr);
        add_wch(&wide);
      }
    }
  }
  move(text.CursorRow() - 1, (text.CursorColumn() - 1) * width);
  refresh();
}

}  // namespace trollwick
