/*
 * Draws two panels side by side into one in-memory image and saves it as a PNG: a histogram of
 * fish per session on the left and a bar per species on the right. WriteBalanceChart creates the
 * image filled with the background, lets each panel paint over it, then returns WritePng's result.
 * Label paints its glyphs by way of Fill, as the bars are, so clipping at the image edges happens
 * in one place.
 */
#include "balance_chart.h"

#include <algorithm>
#include <cmath>

#include "platform/pc/font8x8.h"
#include "platform/pc/png_writer.h"

namespace trollwick::bot {

namespace {

constexpr int kWidth = 1200, kHeight = 520, kMargin = 40, kPanelWidth = 540, kBarArea = 400;
constexpr Rgb kBackground{250, 250, 245}, kInk{30, 30, 30}, kBar{40, 110, 170}, kAxis{120, 120, 120};

void Fill(RgbImage& image, int x, int y, int w, int h, Rgb colour) {
  // Both ranges are cut to the image, so x = -5 with w = 10 paints columns 0 to 4, and a rectangle
  // wholly outside paints nothing.
  for (int yy = std::max(0, y); yy < std::min(image.Height, y + h); ++yy)
    for (int xx = std::max(0, x); xx < std::min(image.Width, x + w); ++xx)
      image.Pixels[std::size_t(yy) * std::size_t(image.Width) + std::size_t(xx)] = colour;
}

void Label(RgbImage& image, int x, int y, const std::string& text) {
  const auto& font = Font8x8();
  for (std::size_t i = 0; i < text.size(); ++i)
    for (int row = 0; row < 8; ++row)
      for (int col = 0; col < 8; ++col)
        if (font[std::uint8_t(text[i])][std::size_t(row)] & (0x80 >> col))
          Fill(image, x + int(i) * 8 + col, y + row, 1, 1, kInk);
}

void Histogram(RgbImage& image, const std::vector<double>& fish) {
  // No sessions still gives one bin, for 0 fish, so the maximum taken over counts below has an
  // element to point at.
  const int most = fish.empty() ? 0 : int(*std::max_element(fish.begin(), fish.end()));
  std::vector<int> counts(std::size_t(most + 1), 0);
  for (double f : fish) ++counts[std::size_t(f)];
  const int tallest = std::max(1, *std::max_element(counts.begin(), counts.end()));
  // With a best session of 9 fish there are 10 bins: 540 / 10 - 4 leaves 50-pixel bars at a pitch
  // of 54.
  const int barWidth = std::max(4, kPanelWidth / int(counts.size()) - 4);
  const int base = kMargin + 30 + kBarArea;
  Label(image, kMargin, kMargin, "Fish landed per session (sessions)");
  Fill(image, kMargin, base, kPanelWidth, 1, kAxis);
  for (std::size_t n = 0; n < counts.size(); ++n) {
    const int x = kMargin + int(n) * (barWidth + 4);
    const int h = counts[n] * kBarArea / tallest;
    Fill(image, x, base - h, barWidth, h, kBar);
    if (counts[n] > 0) Label(image, x, base - h - 10, std::to_string(counts[n]));
    Label(image, x, base + 6, std::to_string(n));
  }
}

void SpeciesMix(RgbImage& image, const std::map<std::string, int>& species) {
  std::vector<std::pair<std::string, int>> sorted(species.begin(), species.end());
  std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  int total = 0;
  for (const auto& entry : sorted) total += entry.second;
  const int left = kMargin * 2 + kPanelWidth;
  Label(image, left, kMargin, "Species mix (share of the catch)");
  // Few species get rows of 28 pixels, 20 species get 400 / 20 = 20, and the floor of 12 keeps the
  // 8-pixel text apart.
  const int rowHeight = std::max(12, std::min(28, kBarArea / std::max<int>(1, int(sorted.size()))));
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    const int y = kMargin + 30 + int(i) * rowHeight;
    const double share = total ? double(sorted[i].second) / total : 0;
    Label(image, left, y + 2, sorted[i].first.substr(0, 22));
    Fill(image, left + 190, y, int(std::round(share * 300)), rowHeight - 4, kBar);
    Label(image, left + 196 + int(std::round(share * 300)), y + 2, std::to_string(int(std::round(share * 100))) + "%");
  }
}

}  // namespace

bool WriteBalanceChart(const std::string& file, const std::vector<double>& fishPerSession,
                       const std::map<std::string, int>& species) {
  RgbImage image{kWidth, kHeight, std::vector<Rgb>(std::size_t(kWidth * kHeight), kBackground)};
  Histogram(image, fishPerSession);
  SpeciesMix(image, species);
  return WritePng(file, image);
}

}  // namespace trollwick::bot
