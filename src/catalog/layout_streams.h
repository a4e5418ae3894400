// The two directions a stored file's layout is walked in: a reader that fills the game's
// structures from the data-file channel (or from bytes already read), and a writer that
// turns them into the file's bytes. Each layout is written once, over either stream, so
// the game and the data compiler cannot disagree about a byte.
//
// Field kinds: Raw and Coded bytes; 16-bit Word (low byte first), CodedWord (low byte
// first, each byte coded) and Big16 (high byte first); 32-bit Long (raw) and Price (coded),
// low byte first; the six-byte Real; two pixels a byte. Texts of a fixed width: RawText
// and CodedText drop trailing blanks when read, FixedText and CodedName keep them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/codec.h"
#include "shell/bounded_string.h"
#include "shell/data_file.h"

namespace trollwick {

// A layout's check of a value against the limit a table sets; the first failure is kept.
class LayoutChecks {
 public:
  bool Check(bool holds, std::string_view problem) {
    if (!holds && problem_.empty()) problem_ = problem;
    return holds;
  }
  bool Check(long value, long low, long high, std::string_view what);
  bool Failed() const { return !problem_.empty(); }
  const std::string& Problem() const { return problem_; }

 private:
  std::string problem_;
};

class LayoutReader : public LayoutChecks {
 public:
  static constexpr bool kReading = true;
  explicit LayoutReader(DataFile& file) : file_(&file) {}
  // Past the end of the bytes every read gives 26, as the data-file channel does.
  explicit LayoutReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  void Raw(std::uint8_t& v) { v = Next(); }
  void Coded(std::uint8_t& v) { v = DecodeByte(Next()); }
  void Real(double& v);
  void Word(std::uint16_t& v);
  void CodedWord(std::uint16_t& v);
  void Big16(std::uint16_t& v);
  void Long(std::int32_t& v);
  void Price(std::int32_t& v);  // four coded bytes, low byte first
  void Pixels(std::uint8_t& high, std::uint8_t& low);
  // Plain or coded text of a fixed width; trailing blanks are dropped.
  template <std::size_t N>
  void RawText(BoundedString<N>& text, int width) {
    text = Trimmed(ReadText(width));
  }
  template <std::size_t N>
  void CodedText(BoundedString<N>& text) {
    text = Trimmed(std::string_view(CodeName(ReadText(int(kCodedNameLength)))).substr(0, N));
  }
  template <std::size_t N>
  void FixedText(BoundedString<N>& text, int width) {
    text = ReadText(width);
  }
  // A coded name of width characters (25, or the 20 of a records angler).
  template <std::size_t N>
  void CodedName(BoundedString<N>& text, int width = int(kCodedNameLength)) {
    text = std::string_view(trollwick::CodeName(ReadText(width))).substr(0, std::size_t(width));
  }

  bool AtEnd() const { return file_ != nullptr ? file_->AtEnd() : position_ >= bytes_.size(); }
  bool EndedEarly() const { return endedEarly_; }

 private:
  std::uint8_t Next();
  std::string ReadText(int width);
  static std::string_view Trimmed(std::string_view text);

  DataFile* file_ = nullptr;
  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
  bool endedEarly_ = false;
};

class LayoutWriter : public LayoutChecks {
 public:
  static constexpr bool kReading = false;

  void Raw(const std::uint8_t& v) { bytes_.push_back(v); }
  void Coded(const std::uint8_t& v) { bytes_.push_back(EncodeByte(v)); }
  void Real(const double& v);
  void Word(const std::uint16_t& v);
  void CodedWord(const std::uint16_t& v);
  void Big16(const std::uint16_t& v);
  void Long(const std::int32_t& v);
  void Price(const std::int32_t& v);
  void Pixels(const std::uint8_t& high, const std::uint8_t& low);
  // Written padded with blanks to the field's width.
  template <std::size_t N>
  void RawText(const BoundedString<N>& text, int width) {
    WriteText(text, width);
  }
  template <std::size_t N>
  void CodedText(const BoundedString<N>& text) {
    WriteText(CodeName(text), int(kCodedNameLength));
  }
  template <std::size_t N>
  void FixedText(const BoundedString<N>& text, int width) {
    WriteText(text, width);
  }
  template <std::size_t N>
  void CodedName(const BoundedString<N>& text, int width = int(kCodedNameLength)) {
    WriteText(trollwick::CodeName(text), width);
  }

  bool AtEnd() const { return false; }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  void WriteText(std::string_view text, int width);

  std::vector<std::uint8_t> bytes_;
};

// Fields the game holds as wider numbers than the file: a byte, a signed byte, or a
// 16-bit value high byte first. A written value keeps its low bits, as the file does.
template <class Io, class Int>
void ByteField(Io& io, Int& v) {
  if constexpr (Io::kReading) {
    std::uint8_t b = 0;
    io.Raw(b);
    v = Int(b);
  } else {
    io.Raw(std::uint8_t(v));
  }
}

template <class Io, class Int>
void SignedByteField(Io& io, Int& v) {
  if constexpr (Io::kReading) {
    std::uint8_t b = 0;
    io.Raw(b);
    v = Int(std::int8_t(b));
  } else {
    io.Raw(std::uint8_t(v));
  }
}

template <class Io, class Int>
void Big16Field(Io& io, Int& v) {
  if constexpr (Io::kReading) {
    std::uint16_t w = 0;
    io.Big16(w);
    v = Int(w);
  } else {
    io.Big16(std::uint16_t(v));
  }
}

}  // namespace trollwick
