// The emulated PC: its devices in memory, driven through the platform interface, with a
// frontend (the host) supplying time, input and presentation.
#pragma once

#include <algorithm>
#include <filesystem>

#include "platform/pc/dos_files.h"
#include "platform/pc/graphics_adapter.h"
#include "platform/pc/host.h"
#include "platform/pc/key_queue.h"
#include "platform/pc/text_screen.h"
#include "platform/platform.h"

namespace trollwick {

struct PcDevices {
  TextScreen Text;
  GraphicsAdapter Graphics;
  KeyQueue Keys;
  int SpeakerHertz = 0;
  // While a graphics screen is open the display shows it; otherwise the text screen.
  bool ShowingGraphics() const { return Graphics.IsOpen(); }
};

class PcMachine final : public Platform {
 public:
  // How long a poll that finds no key lets pass.
  static constexpr std::int64_t kPollMicroseconds = 5000;
  // A single delay at least this long is slept at once (with whatever is owed): the game
  // animates with such delays, and the screen must keep up.
  static constexpr std::int64_t kSleptAtOnceMicros = 5000;

  PcMachine(Host& host, GameDirectories directories);

  PcDevices& Devices() { return devices_; }
  const DosFiles& Files() const { return files_; }

  int TextMode() const override { return devices_.Text.Mode(); }
  void SetTextMode(int mode) override;
  void ClearText() override { devices_.Text.Clear(); }
  void Window(int left, int top, int right, int bottom) override;
  void GotoXY(int col, int row) override { devices_.Text.GotoXY(col, row); }
  int WhereX() const override { return devices_.Text.WhereX(); }
  int WhereY() const override { return devices_.Text.WhereY(); }
  void TextColor(int colour) override { devices_.Text.SetForeground(colour); }
  void TextBackground(int colour) override { devices_.Text.SetBackground(colour); }
  void SetTextAttribute(int attribute) override { devices_.Text.SetAttribute(attribute); }
  int TextAttribute() const override { return devices_.Text.Attribute(); }
  void Write(std::string_view cp437) override { devices_.Text.Write(cp437); }
  void WriteLine(std::string_view cp437) override;

  bool KeyPressed() override;
  bool WaitForKeyUntil(TimeOfDay until) override;
  int ReadKey() override;
  std::string ReadLine(int maxLength) override;
  bool ShowsEveryCharacter() override { return host_.ShowsEveryCharacter(); }
  bool GamepadInUse() override { return host_.GamepadInUse(); }

  int DetectAdapter() override { return host_.DetectAdapter(); }
  bool CanShowGraphics() override { return host_.CanShowGraphics(); }
  int OpenGraphics(int driver, int mode) override;
  void CloseGraphics() override { devices_.Graphics.Close(); }
  bool GraphicsOpen() const override { return devices_.Graphics.IsOpen(); }
  void SetActivePage(int page) override { devices_.Graphics.SetActivePage(page); }
  void SetVisualPage(int page) override { devices_.Graphics.SetVisualPage(page); }
  void ClearDevice() override { devices_.Graphics.ClearDevice(); }
  int MaxX() const override { return devices_.Graphics.MaxX(); }
  int MaxY() const override { return devices_.Graphics.MaxY(); }
  void SetColor(int colour) override { devices_.Graphics.SetColor(colour); }
  void SetBkColor(int colour) override { devices_.Graphics.SetBkColor(colour); }
  void Line(int x1, int y1, int x2, int y2) override { devices_.Graphics.Line(x1, y1, x2, y2); }
  void PutPixel(int x, int y, int colour) override { devices_.Graphics.PutPixel(x, y, colour); }
  int GetPixel(int x, int y) const override { return devices_.Graphics.GetPixel(x, y); }
  std::size_t ImageSize(int x1, int y1, int x2, int y2) const override {
    return devices_.Graphics.ImageSize(x1, y1, x2, y2);
  }
  GraphicsImage GetImage(int x1, int y1, int x2, int y2) const override {
    return devices_.Graphics.GetImage(x1, y1, x2, y2);
  }
  void PutImage(int x, int y, const GraphicsImage& image, PutMode mode) override {
    devices_.Graphics.PutImage(x, y, image, mode);
  }
  void OutTextXY(int x, int y, std::string_view cp437) override { devices_.Graphics.OutTextXY(x, y, cp437); }

  void Sound(int hertz) override;
  void NoSound() override { Sound(0); }
  void Delay(int milliseconds) override { DelayMicroseconds(milliseconds * 1000); }
  void DelayMicroseconds(int microseconds) override;
  bool SpeakerHeard() override { return host_.SpeakerHeard(); }
  void PlayTones(std::span<const int> hertz, int microsecondsEach) override;

  TimeOfDay GetTime() override;
  std::int64_t DiskFree() override { return files_.FreeSpace(); }
  std::int64_t MemAvail() override { return kConventionalMemory; }
  std::int64_t MaxAvail() override { return kConventionalMemory; }
  std::vector<std::string> FindFiles(std::string_view mask) override { return files_.Find(mask); }
  std::optional<std::vector<std::uint8_t>> ReadFile(std::string_view path, std::size_t mostBytes) override {
    return files_.Read(path, mostBytes);
  }
  bool WriteFile(std::string_view path, std::span<const std::uint8_t> bytes) override;
  bool FileExists(std::string_view path) override { return files_.Exists(path); }
  // At start-up: what a game killed on the same files left behind.
  void RemoveLeftoverFiles() { files_.RemoveLeftovers(); }
  std::optional<std::string> SetFileAside(std::string_view path, std::string_view why) override;
  std::optional<FileHold> HoldFile(std::string_view path) override { return files_.Hold(path, false); }
  FileHold WaitForFile(std::string_view path) override { return std::move(*files_.Hold(path, true)); }

 protected:
  void End(int exitCode) override;

 private:
  // What a DOS machine of the time had left for the game's heap.
  static constexpr std::int64_t kConventionalMemory = 400 * 1024;

  // The machine's time: the host's, or later while delays are owed.
  std::int64_t Now() { return std::max(delayDue_, host_.Now()); }
  // The first moment the time of day reads `until`.
  std::int64_t MomentOf(TimeOfDay until);
  // Owes a delay that ends at `due`; sleeps what is owed when it is time to.
  void DelayUntil(std::int64_t due, std::int64_t length);
  void SleepOwedDelays();

  Host& host_;
  DosFiles files_;
  PcDevices devices_;
  int pendingScan_ = -1;
  std::int64_t delayDue_ = 0;
};

}  // namespace trollwick
