// The two directions a data-file layout is walked in: a reader that fills the tables
// from the data-file channel, and a writer that turns the tables into the file's bytes.
// Each layout is written once, over either stream, so the game and the data compiler
// cannot disagree about a byte.
#pragma once

#include <cstdint>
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
  explicit LayoutReader(DataFile& file) : file_(file) {}

  void Raw(std::uint8_t& v) { v = Next(); }
  void Coded(std::uint8_t& v) { v = DecodeByte(Next()); }
  void Real(double& v);
  void Big16(std::uint16_t& v);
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

  bool AtEnd() const { return file_.AtEnd(); }
  bool EndedEarly() const { return endedEarly_; }

 private:
  std::uint8_t Next();
  std::string ReadText(int width);
  static std::string_view Trimmed(std::string_view text);

  DataFile& file_;
  bool endedEarly_ = false;
};

class LayoutWriter : public LayoutChecks {
 public:
  static constexpr bool kReading = false;

  void Raw(const std::uint8_t& v) { bytes_.push_back(v); }
  void Coded(const std::uint8_t& v) { bytes_.push_back(EncodeByte(v)); }
  void Real(const double& v);
  void Big16(const std::uint16_t& v);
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

  bool AtEnd() const { return false; }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  void WriteText(std::string_view text, int width);

  std::vector<std::uint8_t> bytes_;
};

}  // namespace trollwick
