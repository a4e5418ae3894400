#include "platform/sdl/sdl_host.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <thread>

namespace trollwick {
namespace {

// A directory of the test's own, for the player's pictures folder.
struct TempHome {
  TempHome() { std::filesystem::create_directories(Path); }
  ~TempHome() { std::filesystem::remove_all(Path); }
  const std::filesystem::path Path =
      std::filesystem::temp_directory_path() / ("trollwick-sdl-" + std::to_string(std::random_device()()));
};

// The width and height a PNG file declares in its header.
std::array<int, 2> PngSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  auto word = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
  return {word(16), word(20)};
}

// The window on SDL's offscreen video and dummy sound drivers, as CI has no display (the
// window test runs some of these on its X display too), drawn both ways: into the
// window's pixels (no GPU there; on X into an image shared with the server) and through
// the renderer a player chose.
struct DrawingCase {
  const char* RenderDriver;  // SDL_RENDER_DRIVER, or nothing
  const char* Drawing;
  const char* DrawingOnX;
};

class SdlHostOffscreen : public ::testing::TestWithParam<DrawingCase> {
 protected:
  void SetUp() override {
    // The window test runs these on its X display too.
    const char* video = std::getenv("TROLLWICK_TEST_VIDEODRIVER");
    setenv("SDL_VIDEODRIVER", video ? video : "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // No GPU, as on the machines the game is made for (and no OpenGL loaded for nothing).
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    // An offscreen window never has the keyboard's focus, which SDL asks of controllers.
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
    if (GetParam().RenderDriver)
      setenv("SDL_RENDER_DRIVER", GetParam().RenderDriver, 1);
    else
      unsetenv("SDL_RENDER_DRIVER");
    std::string error;
    ASSERT_TRUE(host.Open(error)) << error;
    ASSERT_EQ(host.DrawingName(), video && std::string(video) == "x11" ? GetParam().DrawingOnX : GetParam().Drawing);
  }

  static void PushKeyPress(SDL_Keycode key, SDL_Scancode scan, Uint16 modifiers = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = scan;
    event.key.keysym.mod = modifiers;
    SDL_PushEvent(&event);
  }

  static void PushText(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::strncpy(event.text.text, utf8, sizeof(event.text.text) - 1);
    SDL_PushEvent(&event);
  }

  static void PushWindowEvent(Uint8 windowEvent) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = windowEvent;
    SDL_PushEvent(&event);
  }

  // Presses a key after a while, and again each while until the thread goes, from another
  // thread, as a player pressing it later would (again, should a slow machine take the
  // first press before the game holds).
  static std::jthread PressLater(SDL_Keycode key, SDL_Scancode scan, int milliseconds) {
    return std::jthread([=](std::stop_token stop) {
      while (true) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        if (stop.stop_requested()) return;
        PushKeyPress(key, scan);
      }
    });
  }

  // The machine's time and the wall clock's over a held moment: the first stands still.
  template <class Hold>
  void ExpectTheClockStoodWhile(Hold hold) {
    const auto wallBefore = std::chrono::steady_clock::now();
    const std::int64_t before = host.Now();
    hold();
    const auto wall =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - wallBefore).count();
    EXPECT_LT(host.Now() - before, wall - 250'000) << "the clock ran while the game was held";
  }

  static FrontendSetup SetupWithPictures(const std::filesystem::path& dir) {
    FrontendSetup setup;
    setup.PicturesDir = dir / "Pictures" / "trollwick";
    setup.Settings.PauseOnFocusLoss = true;
    return setup;
  }

  TempHome home;
  SdlHost host{SetupWithPictures(home.Path)};
};

TEST_P(SdlHostOffscreen, ShowsTheScreensTakesKeysAndEndsOnClose) {
  PcMachine machine(host, std::filesystem::path(TROLLWICK_GAME_DIR));
  EXPECT_EQ(machine.DetectAdapter(), kVga);
  machine.Write("TROLLWICK");
  machine.Sound(440);
  machine.Delay(20);
  machine.NoSound();
  EXPECT_FALSE(machine.KeyPressed());

  PushKeyPress(SDLK_UP, SDL_SCANCODE_UP);
  EXPECT_TRUE(machine.KeyPressed());
  EXPECT_EQ(machine.ReadKey(), 0);
  EXPECT_EQ(machine.ReadKey(), 72);

  PushText("\xC3\xA9");
  EXPECT_EQ(machine.ReadKey(), 0x82);

  // Alt+letter is taken as its scan code; the letter that text input adds is not typed.
  PushKeyPress(SDLK_a, SDL_SCANCODE_A, KMOD_LALT);
  PushText("a");
  PushText("b");
  EXPECT_EQ(machine.ReadKey(), 0);
  EXPECT_EQ(machine.ReadKey(), 30);
  EXPECT_EQ(machine.ReadKey(), 'b');

  ASSERT_EQ(machine.OpenGraphics(kVga, 2), kGraphicsOk);
  machine.PutPixel(639, 479, 14);
  machine.Delay(20);
  machine.SetTextMode(kTextMode40);
  machine.Delay(20);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  try {
    machine.Delay(20);
    ADD_FAILURE() << "the close button did not end the program";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.ExitCode, 0);
  }
}

TEST_P(SdlHostOffscreen, TheTypeAheadBufferHoldsFifteenKeys) {
  PcMachine machine(host, std::filesystem::path(TROLLWICK_GAME_DIR));
  for (int i = 0; i < 20; ++i) PushText("x");
  machine.Delay(5);
  int typed = 0;
  while (machine.KeyPressed()) {
    machine.ReadKey();
    ++typed;
  }
  EXPECT_EQ(typed, 15);
}

// A wait lets the sound device go after a second of silence, and the next tone opens it.
TEST_P(SdlHostOffscreen, TheSoundDeviceIsOpenOnlyWhileTheSpeakerHasSoundedLately) {
  PcMachine machine(host, std::filesystem::path(TROLLWICK_GAME_DIR));
  ASSERT_TRUE(machine.SpeakerHeard());
  machine.Sound(440);
  machine.Delay(20);
  machine.NoSound();
  EXPECT_TRUE(host.SoundDeviceOpen());
  machine.Delay(1500);
  EXPECT_FALSE(host.SoundDeviceOpen());
  machine.Sound(880);
  EXPECT_TRUE(host.SoundDeviceOpen());
  machine.Delay(20);
  machine.NoSound();
}

// Closing the window asks, on the bottom row, with the game's clock standing still; N goes
// back to the game, Y ends it, and a second close while asking ends it at once.
TEST_P(SdlHostOffscreen, ClosingTheWindowAsksFirst) {
  PcMachine machine(host, std::filesystem::path(TROLLWICK_GAME_DIR));
  machine.Write("TROLLWICK");
  PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
  {
    const auto press = PressLater(SDLK_n, SDL_SCANCODE_N, 300);
    ExpectTheClockStoodWhile([&] { machine.Delay(10); });
  }
  EXPECT_FALSE(machine.KeyPressed());  // the answer is no key of the game's

  for (const bool secondClose : {false, true}) {
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    if (secondClose)
      PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    else
      PushKeyPress(SDLK_y, SDL_SCANCODE_Y);
    try {
      machine.Delay(10);
      ADD_FAILURE() << "the game went on";
    } catch (const ProgramEnd& end) {
      EXPECT_EQ(end.ExitCode, 0);
    }
  }
}

// A signal ends the game with 128 + its number even while it waits for a key on a screen
// that nothing else wakes.
TEST_P(SdlHostOffscreen, ASignalEndsAWaitThatNothingElseWakes) {
  PcMachine machine(host, std::filesystem::path(TROLLWICK_GAME_DIR));
  ASSERT_EQ(machine.OpenGraphics(kVga, 2), kGraphicsOk);
  machine.Sound(440);
  machine.Delay(20);
  machine.NoSound();
  machine.Delay(1200);  // shown, nothing left to draw, and the sound device let go
  ASSERT_FALSE(host.SoundDeviceOpen());
  const std::jthread signaller([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(getpid(), SIGTERM);
  });
  try {
    machine.ReadKey();
    ADD_FAILURE() << "a key was read";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.ExitCode, 128 + SIGTERM);
  }
}

// Pause (the Pause key, Ctrl+P, or the window losing the focus when the settings say so)
// holds the game's clock until a key; F12 writes a PNG of the screen into the pictures
// folder, named by the date and time.
TEST_P(SdlHostOffscreen, PauseStopsTheClockAndF12TakesAScreenshot) {
  PcMachine machine(host, std::filesystem::path(TROLLWICK_GAME_DIR));
  machine.Write("TROLLWICK");
  for (const char* pause : {"Pause", "Ctrl+P", "focus lost"}) {
    SCOPED_TRACE(pause);
    if (pause[0] == 'f')
      PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    else if (pause[0] == 'C')
      PushKeyPress(SDLK_p, SDL_SCANCODE_P, KMOD_LCTRL);
    else
      PushKeyPress(SDLK_PAUSE, SDL_SCANCODE_PAUSE);
    {
      const auto press = PressLater(SDLK_SPACE, SDL_SCANCODE_SPACE, 300);
      ExpectTheClockStoodWhile([&] { machine.Delay(10); });
    }
  }
  EXPECT_FALSE(machine.KeyPressed());

  PushKeyPress(SDLK_F12, SDL_SCANCODE_F12);
  machine.Delay(10);
  const auto dir = home.Path / "Pictures" / "trollwick";
  ASSERT_TRUE(std::filesystem::is_directory(dir));
  const auto shot = std::filesystem::directory_iterator(dir)->path();
  EXPECT_EQ(shot.filename().string().rfind("trollwick-20", 0), 0u) << shot;
  EXPECT_EQ(shot.extension(), ".png");
  EXPECT_EQ(PngSize(shot), (std::array<int, 2>{640, 200}));
  EXPECT_FALSE(machine.KeyPressed());  // F12 is the window's, not the game's
}

// A game controller plugged in while playing is taken; its buttons type the PC's keys, a
// held d-pad direction repeats as a held key does, the stick is the arrows too, and Start
// pauses. SDL's virtual joystick stands in for one, through the window's own event loop.
TEST_P(SdlHostOffscreen, AGameControllerPlaysAsTheKeys) {
  PcMachine machine(host, std::filesystem::path(TROLLWICK_GAME_DIR));
  EXPECT_FALSE(machine.GamepadInUse());
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
  desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
  desc.name = "Test Pad";
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  ASSERT_GE(index, 0) << SDL_GetError();
  SDL_Joystick* pad = SDL_JoystickOpen(index);
  ASSERT_NE(pad, nullptr) << SDL_GetError();
  machine.Delay(10);
  EXPECT_TRUE(machine.GamepadInUse());

  auto press = [&](int button) {
    SDL_JoystickSetVirtualButton(pad, button, SDL_PRESSED);
    machine.Delay(10);
    SDL_JoystickSetVirtualButton(pad, button, SDL_RELEASED);
    machine.Delay(10);
  };
  auto keys = [&] {
    std::vector<int> read;
    while (machine.KeyPressed()) read.push_back(machine.ReadKey());
    return read;
  };
  struct Case {
    int Button;
    std::vector<int> Keys;
  };
  for (const Case& c : {Case{SDL_CONTROLLER_BUTTON_A, {13}}, Case{SDL_CONTROLLER_BUTTON_B, {27}},
                        Case{SDL_CONTROLLER_BUTTON_X, {' '}}, Case{SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, {0, 72}},
                        Case{SDL_CONTROLLER_BUTTON_LEFTSHOULDER, {0, 80}}, Case{SDL_CONTROLLER_BUTTON_BACK, {0, 59}},
                        Case{SDL_CONTROLLER_BUTTON_DPAD_LEFT, {0, 75}}, Case{SDL_CONTROLLER_BUTTON_Y, {}}}) {
    press(c.Button);
    EXPECT_EQ(keys(), c.Keys) << "button " << c.Button;
  }

  // Held for 600 ms: the key at once, then again after half a second, and on.
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_PRESSED);
  machine.Delay(600);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_RELEASED);
  machine.Delay(10);
  const std::vector<int> held = keys();
  EXPECT_GE(held.size(), 4u);  // two or more Downs
  EXPECT_LE(held.size(), 12u);
  for (std::size_t i = 0; i < held.size(); ++i) EXPECT_EQ(held[i], i % 2 == 0 ? 0 : 80);
  machine.Delay(100);
  EXPECT_TRUE(keys().empty()) << "the key went on repeating after it was let go";

  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 30000);
  machine.Delay(10);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0);
  machine.Delay(10);
  EXPECT_EQ(keys(), (std::vector<int>{0, 77}));

  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
  {
    const auto press = PressLater(SDLK_SPACE, SDL_SCANCODE_SPACE, 300);
    ExpectTheClockStoodWhile([&] { machine.Delay(10); });
  }
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, SDL_RELEASED);

  SDL_JoystickClose(pad);
  SDL_JoystickDetachVirtual(index);
  machine.Delay(10);
  EXPECT_FALSE(machine.GamepadInUse());
}

INSTANTIATE_TEST_SUITE_P(Drawing, SdlHostOffscreen,
                         ::testing::Values(DrawingCase{nullptr, "window surface", "shared image"},
                                           DrawingCase{"software", "renderer software", "renderer software"}),
                         [](const auto& info) { return info.param.RenderDriver ? "Renderer" : "WindowSurface"; });

}  // namespace
}  // namespace trollwick
