#include "platform/sdl/sdl_host.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace trollwick {
namespace {

// The window on SDL's offscreen video and dummy sound drivers, as CI has no display, drawn
// both ways: into the window's pixels (no GPU there) and through the renderer a player chose.
struct DrawingCase {
  const char* RenderDriver;  // SDL_RENDER_DRIVER, or nothing
  const char* Drawing;
};

class SdlHostOffscreen : public ::testing::TestWithParam<DrawingCase> {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // No GPU, as on the machines the game is made for (and no OpenGL loaded for nothing).
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    if (GetParam().RenderDriver)
      setenv("SDL_RENDER_DRIVER", GetParam().RenderDriver, 1);
    else
      unsetenv("SDL_RENDER_DRIVER");
    std::string error;
    ASSERT_TRUE(host.Open(error)) << error;
    ASSERT_EQ(host.DrawingName(), GetParam().Drawing);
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

  SdlHost host;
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

INSTANTIATE_TEST_SUITE_P(Drawing, SdlHostOffscreen,
                         ::testing::Values(DrawingCase{nullptr, "window surface"},
                                           DrawingCase{"software", "renderer software"}),
                         [](const auto& info) { return info.param.RenderDriver ? "Renderer" : "WindowSurface"; });

}  // namespace
}  // namespace trollwick
