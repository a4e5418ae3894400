// The PC as the game sees it: console text, keyboard, graphics adapter, speaker and
// DOS services. Game code talks to the machine only through this interface.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace trollwick {

// Text video modes, numbered as the BIOS numbers them.
inline constexpr int kTextMode40 = 1;    // 40x25 colour
inline constexpr int kTextMode80 = 3;    // 80x25 colour
inline constexpr int kTextModeMono = 7;  // 80x25 monochrome

// Graphics drivers, numbered as the adapters are numbered in the configuration.
inline constexpr int kNoAdapter = 0;
inline constexpr int kCga = 1;
inline constexpr int kEga = 3;
inline constexpr int kHercules = 7;
inline constexpr int kVga = 9;

// Graphics library result codes.
inline constexpr int kGraphicsOk = 0;
inline constexpr int kGraphicsNotDetected = -2;
inline constexpr int kGraphicsInvalidMode = -10;

enum class PutMode { Copy, Xor };

// A captured rectangle of graphics pixels, one colour index per pixel.
struct GraphicsImage {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Pixels;
};

struct TimeOfDay {
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
  int Hundredths = 0;
};

// A file kept for this game until the hold is let go or destroyed.
class FileHold {
 public:
  FileHold() = default;
  explicit FileHold(std::function<void()> letGo) : letGo_(std::move(letGo)) {}
  FileHold(FileHold&& other) noexcept : letGo_(std::exchange(other.letGo_, nullptr)) {}
  FileHold& operator=(FileHold&& other) noexcept {
    if (this != &other) {
      LetGo();
      letGo_ = std::exchange(other.letGo_, nullptr);
    }
    return *this;
  }
  FileHold(const FileHold&) = delete;
  FileHold& operator=(const FileHold&) = delete;
  ~FileHold() { LetGo(); }
  void LetGo() {
    if (auto letGo = std::exchange(letGo_, nullptr)) letGo();
  }

 private:
  std::function<void()> letGo_;
};

// Thrown by Halt to unwind to main, so every owner releases what it holds on the way out.
struct ProgramEnd {
  int ExitCode = 0;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // --- Console text (columns and rows from 1, inside the current window) ---
  virtual int TextMode() const = 0;
  virtual void SetTextMode(int mode) = 0;  // also clears the screen and resets the window
  virtual void ClearText() = 0;            // clears the window in the current background
  virtual void Window(int left, int top, int right, int bottom) = 0;
  virtual void GotoXY(int col, int row) = 0;
  virtual int WhereX() const = 0;
  virtual int WhereY() const = 0;
  virtual void TextColor(int colour) = 0;       // 0-15, +16 or more blinks
  virtual void TextBackground(int colour) = 0;  // 0-7 (higher values lose bit 3)
  virtual void SetTextAttribute(int attribute) = 0;
  virtual int TextAttribute() const = 0;
  virtual void Write(std::string_view cp437) = 0;  // at the cursor; CR, LF, BS and BEL act
  virtual void WriteLine(std::string_view cp437) = 0;

  // --- Keyboard ---
  virtual bool KeyPressed() = 0;  // a poll; one that finds nothing lets a moment pass
  // Waits until a key is pressed or the time of day reaches `until` (within the next
  // day), and tells whether a key is waiting: a loop that acts on a key or a tick of the
  // clock sleeps here to its next tick instead of polling.
  virtual bool WaitForKeyUntil(TimeOfDay until) = 0;
  virtual int ReadKey() = 0;                        // 0-255; an extended key gives 0 and then its scan code
  virtual std::string ReadLine(int maxLength) = 0;  // edited and echoed at the cursor
  // False where the display draws only ASCII and line signs (a terminal not set for UTF-8).
  virtual bool ShowsEveryCharacter() = 0;
  // Whether a game controller is there to play with (the window's), as well as the keyboard.
  virtual bool GamepadInUse() = 0;

  // --- Graphics ---
  virtual int DetectAdapter() = 0;
  // False where only text can be shown (a terminal): graphics screens never open there.
  virtual bool CanShowGraphics() = 0;
  virtual int OpenGraphics(int driver, int mode) = 0;  // kGraphicsOk or an error code
  virtual void CloseGraphics() = 0;
  virtual bool GraphicsOpen() const = 0;
  virtual void SetActivePage(int page) = 0;
  virtual void SetVisualPage(int page) = 0;
  virtual void ClearDevice() = 0;
  virtual int MaxX() const = 0;
  virtual int MaxY() const = 0;
  virtual void SetColor(int colour) = 0;
  virtual void SetBkColor(int colour) = 0;
  virtual void Line(int x1, int y1, int x2, int y2) = 0;
  virtual void PutPixel(int x, int y, int colour) = 0;
  virtual int GetPixel(int x, int y) const = 0;
  virtual std::size_t ImageSize(int x1, int y1, int x2, int y2) const = 0;
  virtual GraphicsImage GetImage(int x1, int y1, int x2, int y2) const = 0;
  virtual void PutImage(int x, int y, const GraphicsImage& image, PutMode mode) = 0;
  virtual void OutTextXY(int x, int y, std::string_view cp437) = 0;

  // --- Speaker and delays ---
  virtual void Sound(int hertz) = 0;
  virtual void NoSound() = 0;
  virtual void Delay(int milliseconds) = 0;
  virtual void DelayMicroseconds(int microseconds) = 0;
  // False when no sound device plays the speaker: its tones would only take their time.
  virtual bool SpeakerHeard() = 0;
  // Sounds each tone in turn for the same short time, as Sound and DelayMicroseconds one
  // after the other would, and leaves the last one sounding: a noise of thousands of tones
  // costs one call.
  virtual void PlayTones(std::span<const int> hertz, int microsecondsEach) = 0;

  // --- DOS services ---
  virtual TimeOfDay GetTime() = 0;
  virtual std::int64_t DiskFree() = 0;
  virtual std::int64_t MemAvail() = 0;
  virtual std::int64_t MaxAvail() = 0;
  // Names of the entries matching a DOS mask ("*.C2", "C:\\CHARS\\*.C2"), without their path.
  virtual std::vector<std::string> FindFiles(std::string_view mask) = 0;
  // Reads and writes; a relative path is taken from the game directory and names match
  // without regard to case. A read gives at most mostBytes from the start of the file, so
  // no file costs more than its format can hold. Writes replace the file atomically.
  virtual std::optional<std::vector<std::uint8_t>> ReadFile(std::string_view path, std::size_t mostBytes) = 0;
  virtual bool WriteFile(std::string_view path, std::span<const std::uint8_t> bytes) = 0;
  virtual bool FileExists(std::string_view path) = 0;
  // Moves the player's own file of that name aside under a new name (kept, never deleted),
  // so that the shipped file of the name is read again; the new name, or nullopt when the
  // player has no such file or it cannot be moved.
  virtual std::optional<std::string> SetFileAside(std::string_view path, std::string_view why) = 0;
  // Keeps the file where a path is written for this game while it is in play: nullopt when
  // another game on the same files keeps it. Asking again in this game is granted.
  virtual std::optional<FileHold> HoldFile(std::string_view path) = 0;
  // The same, waiting while another game keeps the file: for a read, change and write
  // that must lose nothing another game wrote.
  virtual FileHold WaitForFile(std::string_view path) = 0;
  // Ends the program with an exit code; never returns.
  [[noreturn]] void Halt(int exitCode) {
    End(exitCode);
    std::abort();
  }

 protected:
  virtual void End(int exitCode) = 0;
};

}  // namespace trollwick
