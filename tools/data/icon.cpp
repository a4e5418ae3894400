// trolldata icon --source DIR --size N --out FILE.png: the game's icon, the pixel art of
// pictures/icon.yaml drawn N pixels square (a whole multiple of the art's size).
#include "icon.h"

#include <cstdio>
#include <string>

#include "data_sources.h"
#include "output_file.h"
#include "platform/pc/png_writer.h"
#include "tool_options.h"

namespace trollwick::tools {

std::optional<RgbImage> IconImage(const std::vector<std::vector<std::uint8_t>>& art, int size) {
  const int artSize = int(art.size());
  // The empty-art test must come before size % artSize, which would otherwise divide by zero. A
  // positive size smaller than the art fails the remainder test, so scale is at least 1.
  if (artSize == 0 || size <= 0 || size % artSize != 0) return std::nullopt;
  const int scale = size / artSize;
  RgbImage image{size, size, {}};
  image.Pixels.reserve(std::size_t(size) * std::size_t(size));
  // For art 32 pixels square drawn at 256, scale is 8 and column 17 reads art column 17 / 8 = 2.
  // Only the number of rows is measured, so each row must be as long as the art is high.
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      image.Pixels.push_back(PcColours()[art[std::size_t(y / scale)][std::size_t(x / scale)] & 15]);
  return image;
}

int Icon(const ToolOptions& options) {
  const std::filesystem::path source = options.Get("source", "data");
  const std::string out = options.Get("out", "icon.png");
  const std::string sizeText = options.Get("size", "256");
  std::vector<std::vector<std::uint8_t>> art;
  try {
    art = ReadIconPicture(YamlSource::Load(source / "pictures" / "icon.yaml"));
  } catch (const SourceError& e) {
    std::fprintf(stderr, "trolldata: %s\n", e.what());
    return 1;
  }
  // Text that is no number, or one too large for an int, leaves size at 0, which IconImage
  // refuses, so both cases end in the message below.
  int size = 0;
  try {
    size = std::stoi(sizeText);
  } catch (const std::exception&) {
  }
  const auto image = IconImage(art, size);
  if (!image) {
    std::fprintf(stderr, "trolldata: the icon is drawn at whole multiples of %zu pixels, not at '%s'\n", art.size(),
                 sizeText.c_str());
    return 1;
  }
  if (const auto failure = WriteOutputPng(out, *image)) {
    std::fprintf(stderr, "trolldata: %s\n", failure->c_str());
    return 1;
  }
  return 0;
}

}  // namespace trollwick::tools
