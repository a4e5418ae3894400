// The pictures of the graphics displays: the fish and scene pictures in one buffer of
// 4-bit pixels with a directory, the 16x16 map tiles and the 18x18 rig pictures.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "shell/table.h"

namespace trollwick {

inline constexpr int kPictureBufferSize = 49'642;
inline constexpr int kFile01Bytes = 36'812;  // the rest of the buffer is in file07
inline constexpr int kPictures = 84;

// Two pixels per byte, high nibble first; empty on a text display.
using PictureBuffer = std::vector<std::uint8_t>;

struct PictureDirEntry {
  std::uint8_t PicWidth = 0;    // pixels, even
  std::uint8_t PicHeight = 0;   // rows
  std::uint16_t PicOffset = 0;  // 1-based byte of the first row in PictureBuffer
  std::uint8_t PicTransparent = 13;
  bool operator==(const PictureDirEntry&) const = default;
};

using PictureDir = Table<PictureDirEntry, 1, kPictures>;

// One colour per pixel, column by column: pixel (x, y) from 1 at (x - 1) * size + (y - 1).
template <int Size>
struct SquarePicture {
  std::array<std::uint8_t, Size * Size> Pixels{};
  std::uint8_t& At(int x, int y) { return Pixels.at(std::size_t((x - 1) * Size + (y - 1))); }
  std::uint8_t At(int x, int y) const { return Pixels.at(std::size_t((x - 1) * Size + (y - 1))); }
  bool operator==(const SquarePicture&) const = default;
};

using TilePicture = SquarePicture<16>;
using TilePictures = Table<TilePicture, 0, 255>;  // by tile code
using Picture18 = Table<SquarePicture<18>, 1, 37>;

// True when picture n's rows lie inside the buffer.
bool PictureFits(const PictureDirEntry& entry);

}  // namespace trollwick
