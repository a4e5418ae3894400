// The shipped pictures as the game loads them: the fish pictures fit the buffer without
// overlapping, their backgrounds are their transparent colours, the small versions are
// where the game looks for them, and the moving water scrolls as its frames say.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "catalog/startup_data.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/key_script.h"
#include "support/test_pc.h"

namespace trollwick {
namespace {

class ShippedPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ostringstream snaps;
    HeadlessHost host(ParseKeyScript(""), snaps);
    PcMachine machine(host, std::filesystem::path(TROLLWICK_GAME_DIR));
    testing::ScriptedRandom random;
    Shell shell(machine, random);
    shell.Screen.DisplayMode = 9;
    SetStartupDefaults(catalog_);
    ASSERT_NO_THROW(LoadStartupData(shell, catalog_));
  }

  int Pixel(int picture, int x, int y) const {  // x, y from 0
    const PictureDirEntry& dir = catalog_.PictureDir[picture];
    const int byte = catalog_.PictureBuffer.at(std::size_t(dir.PicOffset - 1 + y * (dir.PicWidth / 2) + x / 2));
    return x % 2 == 0 ? byte >> 4 : byte & 15;
  }

  Catalog catalog_;
};

TEST_F(ShippedPictures, EveryPictureLiesInTheBufferApartFromTheOthers) {
  std::vector<std::pair<int, int>> spans;  // first and last byte of each picture
  for (int n = 1; n <= kPictures; ++n) {
    SCOPED_TRACE(n);
    const PictureDirEntry& dir = catalog_.PictureDir[n];
    ASSERT_GT(dir.PicWidth, 0);
    ASSERT_GT(dir.PicHeight, 0);
    EXPECT_EQ(dir.PicWidth % 2, 0);
    ASSERT_TRUE(PictureFits(dir));
    spans.emplace_back(dir.PicOffset, dir.PicOffset + dir.PicWidth / 2 * dir.PicHeight - 1);
  }
  std::sort(spans.begin(), spans.end());
  for (std::size_t i = 1; i < spans.size(); ++i) EXPECT_LT(spans[i - 1].second, spans[i].first);
  EXPECT_LE(spans.back().second, kPictureBufferSize);
}

// Fish face left with a pointed snout, so both corners at the head end are background;
// a picture drawn on the wrong background would show a coloured box round the fish.
TEST_F(ShippedPictures, TheHeadCornersAreTheTransparentColourAndTheFishIsNot) {
  for (int n = 1; n <= kPictures; ++n) {
    SCOPED_TRACE(n);
    const PictureDirEntry& dir = catalog_.PictureDir[n];
    EXPECT_EQ(Pixel(n, 0, 0), dir.PicTransparent);
    EXPECT_EQ(Pixel(n, 0, dir.PicHeight - 1), dir.PicTransparent);
    int drawn = 0;
    for (int y = 0; y < dir.PicHeight; ++y)
      for (int x = 0; x < dir.PicWidth; ++x) drawn += Pixel(n, x, y) != dir.PicTransparent;
    EXPECT_GT(drawn, dir.PicWidth * dir.PicHeight / 4);
  }
}

// The game finds a fish's small picture at picture + 32 (pictures 2-32) or + 10 (65-74).
TEST_F(ShippedPictures, SmallVersionsAreSmallerThanTheirFish) {
  auto smaller = [](const PictureDirEntry& small, const PictureDirEntry& full) {
    return small.PicWidth < full.PicWidth && small.PicHeight < full.PicHeight;
  };
  for (int n = 2; n <= 32; ++n) EXPECT_TRUE(smaller(catalog_.PictureDir[n + 32], catalog_.PictureDir[n])) << n;
  for (int n = 65; n <= 74; ++n) EXPECT_TRUE(smaller(catalog_.PictureDir[n + 10], catalog_.PictureDir[n])) << n;
  // 33 is the blip of the narrower species, 1 that of the wide ones.
  EXPECT_TRUE(smaller(catalog_.PictureDir[33], catalog_.PictureDir[1]));
}

// Codes 39-56 stand for the water pictures shifted 4, 8 and 12 pixels; their own pictures
// show the same frames, so that the contact sheet shows what the game draws.
TEST_F(ShippedPictures, WaterFramesAreTheirPictureShifted) {
  for (int code = 39; code <= 56; ++code) {
    SCOPED_TRACE(code);
    const int kind = (code - 39) % 9 / 3;  // 0, 1, 2 for pictures 36, 37, 38
    const int shift = 4 * ((code - 39) % 3 + 1);
    const bool down = code >= 48;
    const TilePicture& base = catalog_.TilePictures[36 + kind];
    const TilePicture& frame = catalog_.TilePictures[code];
    for (int x = 1; x <= 16; ++x)
      for (int y = 1; y <= 16; ++y) {
        const int fromX = down ? x : (x - 1 + shift) % 16 + 1;
        const int fromY = down ? (y - 1 + shift) % 16 + 1 : y;
        ASSERT_EQ(frame.At(x, y), base.At(fromX, fromY)) << x << "," << y;
      }
  }
}

// Rig pictures are put by exclusive-or with colour 13 drawn black: their background must
// be 13, or a box would show round the rig.
TEST_F(ShippedPictures, RigPicturesLeaveTheirCornersAlone) {
  for (int n = 35; n <= 37; ++n)
    for (auto [x, y] : {std::pair{1, 1}, {18, 1}, {1, 18}}) EXPECT_EQ(catalog_.Picture18[n].At(x, y), 13) << n;
}

}  // namespace
}  // namespace trollwick
