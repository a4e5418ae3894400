// The first moments of a session as the player sees them.
#include <gtest/gtest.h>

#include "scenarios/scenario.h"
#include "support/routes.h"

namespace trollwick {
namespace {

namespace fs = std::filesystem;

const std::string kToTheMap = routes::ToTheMap();

// In text mode the map is on the screen when the session's opening tone sounds, not
// only after it.
class ScreenAtTheFirstToneAfterTheScript final : public Host {
 public:
  explicit ScreenAtTheFirstToneAfterTheScript(HeadlessHost& inner) : inner_(inner) {}
  void Attach(PcDevices& devices) override {
    devices_ = &devices;
    inner_.Attach(devices);
  }
  std::int64_t Now() override { return inner_.Now(); }
  TimeOfDay TimeOfDayAtStart() override { return inner_.TimeOfDayAtStart(); }
  void Wait(std::int64_t deadline, bool wakeOnKey) override { inner_.Wait(deadline, wakeOnKey); }
  int DetectAdapter() override { return inner_.DetectAdapter(); }
  bool CanShowGraphics() override { return inner_.CanShowGraphics(); }
  void SpeakerChanged(int hertz, std::int64_t atMicros) override {
    if (hertz != 0 && Screen.empty() && inner_.ScriptFinished()) Screen = SnapshotText(*devices_);
    inner_.SpeakerChanged(hertz, atMicros);
  }
  std::string Screen;

 private:
  HeadlessHost& inner_;
  PcDevices* devices_ = nullptr;
};

TEST(SessionStartScenario, TheTextMapShowsBeforeTheOpeningTone) {
  ASSERT_TRUE(fs::exists(fs::path(TROLLWICK_GAME_DIR) / "world1.tw2")) << "City Park Lake is not built";
  testing::Scenario game;
  game.Run("{Enter}4{Enter}Ann{Enter}{Enter}{Esc}");
  std::ostringstream snaps;
  HeadlessHost inner(ParseKeyScript(kToTheMap), snaps);
  ScreenAtTheFirstToneAfterTheScript host(inner);
  std::string mapScreen;
  RunGame(host, game.Directory(), {}, [&](PcMachine& machine) { mapScreen = SnapshotText(machine.Devices()); });
  ASSERT_FALSE(host.Screen.empty()) << "no tone after the last key";
  // The rows of the map, as the first turn on the map shows them.
  for (int row = 3; row <= 12; ++row) {
    EXPECT_EQ(testing::ScreenLine(host.Screen, row), testing::ScreenLine(mapScreen, row)) << "row " << row;
    EXPECT_NE(testing::ScreenLine(host.Screen, row).find_first_not_of(' '), std::string::npos) << "row " << row;
  }
}

}  // namespace
}  // namespace trollwick
