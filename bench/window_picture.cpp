// The window's work for one picture of the VGA fish scene, without the display: a dozen
// fish move on the page, the changed rows are converted to colour and what changed in them
// scaled to the window, as the window on a machine without a GPU does it. The
// scene draws a picture every 90 ms, and what the window touches then is no longer in the
// processor's caches: the last row measures that, with a sleep before each picture.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

#include "platform/pc/frame_converter.h"
#include "platform/sdl/picture_fit.h"
#include "platform/sdl/sharp_scaler.h"

namespace trollwick {
namespace {

constexpr int kFish = 12, kFishWidth = 64, kFishHeight = 24, kWater = 3;

GraphicsImage Patch(int colour) {
  return {kFishWidth, kFishHeight,
          std::vector<std::uint8_t>(std::size_t(kFishWidth) * kFishHeight, std::uint8_t(colour))};
}

// A fish of stripes and spots in a few colours, on water.
GraphicsImage Fish(int seed) {
  GraphicsImage fish = Patch(kWater);
  for (int y = 4; y < kFishHeight - 4; ++y)
    for (int x = 2; x < kFishWidth - 2; ++x)
      fish.Pixels[std::size_t(y * kFishWidth + x)] = std::uint8_t(6 + (x / 3 + y + seed) % 8);
  return fish;
}

struct Scene {
  Scene() {
    Devices.Graphics.Open(kVga, 2);
    Devices.Graphics.SetColor(kWater);
    for (int y = 0; y < 480; ++y) Devices.Graphics.Line(0, y, 639, y);
    for (int i = 0; i < kFish; ++i) {
      Fishes.push_back(Fish(i));
      X.push_back((40 + i * 197) % 560);
      Y.push_back(40 + i * 17);
    }
  }
  // Each fish swims two pixels left, up or down by turns.
  void Step(int frame) {
    GraphicsAdapter& page = Devices.Graphics;
    for (int i = 0; i < kFish; ++i) {
      page.PutImage(X[std::size_t(i)], Y[std::size_t(i)], Water, PutMode::Copy);
      X[std::size_t(i)] = (X[std::size_t(i)] + 640 - 2) % 640;
      Y[std::size_t(i)] += (frame + i) % 2 ? 2 : -2;
      page.PutImage(X[std::size_t(i)], Y[std::size_t(i)], Fishes[std::size_t(i)], PutMode::Copy);
    }
  }
  PcDevices Devices;
  GraphicsImage Water = Patch(kWater);
  std::vector<GraphicsImage> Fishes;
  std::vector<int> X, Y;
};

void FishScenePicture(benchmark::State& state) {
  const int width = int(state.range(0)), height = int(state.range(1));
  Scene scene;
  FrameConverter frame;
  frame.Update(scene.Devices, {});
  const PictureFit fit = FitPicture(640, 480, width, height);
  SharpScaler scaler;
  scaler.Configure(640, 480, fit);
  std::vector<std::uint32_t> window(std::size_t(width) * std::size_t(height));
  std::uint32_t* origin = &window[std::size_t(fit.Y) * std::size_t(width) + std::size_t(fit.X)];
  int frameNumber = 0;
  for (auto _ : state) {
    if (state.range(2)) {
      state.PauseTiming();
      usleep(90'000);
      state.ResumeTiming();
    }
    scene.Step(frameNumber++);
    const FrameConverter::Rows& changed = frame.Update(scene.Devices, {});
    changed.ForEachRectangle([&](int first, int last, int, int) {
      scaler.ScaleChanged(frame.Pixels().data(), changed, first, last, origin, width);
    });
    benchmark::DoNotOptimize(window.data());
  }
}
BENCHMARK(FishScenePicture)
    ->ArgNames({"width", "height", "asleep"})
    ->Args({640, 480, 0})
    ->Args({1280, 960, 0})
    ->Args({1920, 1080, 0})
    ->Args({1920, 1080, 1})
    ->Iterations(100);

}  // namespace
}  // namespace trollwick

BENCHMARK_MAIN();
