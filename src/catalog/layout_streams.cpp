/*
 * Turns the bytes of a stored layout into field values and back. Reads draw their bytes through
 * one private routine, from the open data file or from a span in memory, and it remembers a read
 * past the end. Writes append to one vector, so call order is byte order. Reader and writer
 * methods must change in pairs.
 */
#include "catalog/layout_streams.h"

namespace trollwick {

bool LayoutChecks::Check(long value, long low, long high, std::string_view what) {
  if (value >= low && value <= high) return true;
  // Goes through the two-argument overload, so a later failure never replaces the first: 300
  // checked against 0-255 adds " 300 is outside 0-255" to the given name.
  return Check(false, std::string(what) + " " + std::to_string(value) + " is outside " + std::to_string(low) + "-" +
                          std::to_string(high));
}

std::uint8_t LayoutReader::Next() {
  // Tested before the byte is taken, so reading exactly the last byte sets nothing; only a further
  // read does.
  if (AtEnd()) endedEarly_ = true;
  if (file_ != nullptr) return file_->ReadByte();
  return position_ < bytes_.size() ? bytes_[position_++] : DataFile::kPastEnd;
}

void LayoutReader::Real(double& v) {
  Real48Bytes coded{};
  for (std::uint8_t& b : coded) b = Next();
  v = Real48ToDouble(DecodeReal(coded));
}

void LayoutReader::Word(std::uint16_t& v) {
  // Needs its own statement: the operands of | have no fixed order, so two Next() calls in one
  // expression could swap the bytes.
  const std::uint8_t low = Next();
  v = std::uint16_t(Next() << 8 | low);
}

void LayoutReader::CodedWord(std::uint16_t& v) {
  const std::uint8_t low = DecodeByte(Next());
  v = std::uint16_t(DecodeByte(Next()) << 8 | low);
}

void LayoutReader::Big16(std::uint16_t& v) {
  const std::uint8_t high = Next();
  v = std::uint16_t(high << 8 | Next());
}

void LayoutReader::Long(std::int32_t& v) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value |= std::uint32_t(Next()) << (8 * i);
  v = std::int32_t(value);
}

void LayoutReader::Price(std::int32_t& v) {
  std::uint32_t price = 0;
  for (int i = 0; i < 4; ++i) price |= std::uint32_t(DecodeByte(Next())) << (8 * i);
  v = std::int32_t(price);
}

void LayoutReader::Pixels(std::uint8_t& high, std::uint8_t& low) {
  const std::uint8_t b = Next();
  high = b >> 4;
  low = b & 0x0F;
}

std::string LayoutReader::ReadText(int width) {
  std::string text;
  for (int i = 0; i < width; ++i) text += char(Next());
  return text;
}

std::string_view LayoutReader::Trimmed(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

void LayoutWriter::Real(const double& v) {
  for (std::uint8_t b : EncodeReal(DoubleToReal48(v))) bytes_.push_back(b);
}

void LayoutWriter::Word(const std::uint16_t& v) {
  bytes_.push_back(std::uint8_t(v));
  bytes_.push_back(std::uint8_t(v >> 8));
}

void LayoutWriter::CodedWord(const std::uint16_t& v) {
  bytes_.push_back(EncodeByte(std::uint8_t(v)));
  bytes_.push_back(EncodeByte(std::uint8_t(v >> 8)));
}

void LayoutWriter::Big16(const std::uint16_t& v) {
  bytes_.push_back(std::uint8_t(v >> 8));
  bytes_.push_back(std::uint8_t(v));
}

void LayoutWriter::Long(const std::int32_t& v) {
  for (int i = 0; i < 4; ++i) bytes_.push_back(std::uint8_t(std::uint32_t(v) >> (8 * i)));
}

void LayoutWriter::Price(const std::int32_t& v) {
  for (int i = 0; i < 4; ++i) bytes_.push_back(EncodeByte(std::uint8_t(std::uint32_t(v) >> (8 * i))));
}

void LayoutWriter::Pixels(const std::uint8_t& high, const std::uint8_t& low) {
  // The masks keep a value above 15 out of its neighbour's half: 0x1A and 3 give 0xA3.
  bytes_.push_back(std::uint8_t((high & 0x0F) << 4 | (low & 0x0F)));
}

void LayoutWriter::WriteText(std::string_view text, int width) {
  // Cuts before padding, so exactly width bytes go out and the next field stays in place.
  std::string field(text.substr(0, std::size_t(width)));
  field.resize(std::size_t(width), ' ');
  bytes_.insert(bytes_.end(), field.begin(), field.end());
}

}  // namespace trollwick
