/*
 * Encodes a picture in memory first: libpng hands each piece of output to AppendBytes, which grows
 * a byte vector, and only the finished vector goes to ReplaceFile. A failed encoding therefore
 * never touches the target.
 */
#include "platform/pc/png_writer.h"

#include <png.h>

#include "platform/pc/replace_file.h"

namespace trollwick {

namespace {

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* bytes = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  bytes->insert(bytes->end(), data, data + length);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> EncodePng(const RgbImage& image) {
  if (image.Width <= 0 || image.Height <= 0) return std::nullopt;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    // Also reached with a null png, which libpng's destroy call accepts.
    png_destroy_write_struct(&png, nullptr);
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes;
  // libpng reports errors by jumping back here, so this point is set before any writing call, and
  // both structs are freed on this path too.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return std::nullopt;
  }
  png_set_write_fn(png, &bytes, AppendBytes, nullptr);
  // At 8 bits for each of three channels, libpng reads 3 * Width bytes a row: 1920 for a width of
  // 640.
  png_set_IHDR(png, info, png_uint_32(image.Width), png_uint_32(image.Height), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < image.Height; ++y) {
    // Rgb is three packed bytes, exactly a PNG row.
    auto* row = reinterpret_cast<png_bytep>(const_cast<Rgb*>(&image.Pixels[std::size_t(y * image.Width)]));
    png_write_row(png, row);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

bool WritePng(const std::string& path, const RgbImage& image, std::error_code* why) {
  const auto bytes = EncodePng(image);
  if (!bytes) {
    if (why) *why = std::make_error_code(std::errc::invalid_argument);
    return false;
  }
  return ReplaceFile(path, *bytes, why);
}

}  // namespace trollwick
