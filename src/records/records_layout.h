// The byte layouts of the two records files, walked once for reading and once for
// writing so the game and the data compiler cannot disagree about a byte. Every byte
// passes through the codec; 16-bit values are stored low byte first; texts keep their
// blanks. There are no headers or separators.
#pragma once

#include <cstdint>
#include <vector>

#include "records/records.h"
#include "shell/data_file.h"

namespace trollwick {

inline constexpr std::size_t kRecordsFileSize = 12510;
inline constexpr std::size_t kRecords2FileSize = 3377;

// Reads fields from the data-file channel; past the end of a short file every byte is 26.
class RecordsReader {
 public:
  explicit RecordsReader(DataFile& file) : file_(file) {}
  void Byte(std::uint8_t& v);
  void Word(std::uint16_t& v);
  void Real(double& v);
  void Text(AnglerText& text);
  void Text(WorldTextField& text);

 private:
  DataFile& file_;
};

class RecordsWriter {
 public:
  void Byte(const std::uint8_t& v);
  void Word(const std::uint16_t& v);
  void Real(const double& v);
  void Text(const AnglerText& text);
  void Text(const WorldTextField& text);
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

template <typename Io, typename R>
void WalkBiggest(Io& io, R& records, int first, int last) {
  for (int s = first; s <= last; ++s)
    for (auto& entry : records.BiggestOfSpecies[s]) {
      io.Real(entry.Weight);
      io.Real(entry.Length);
      io.Text(entry.Angler);
      io.Text(entry.WorldText);
    }
}

template <typename Io, typename Entry>
void WalkCount(Io& io, Entry& e) {
  io.Byte(e.Count);
  io.Text(e.Angler);
  io.Byte(e.World);
}

template <typename Io, typename R>
void WalkRecordsFile(Io& io, R& records) {
  for (auto& e : records.Top20) {
    io.Byte(e.Species);
    io.Real(e.Weight);
    io.Real(e.Length);
    io.Text(e.Angler);
    io.Byte(e.World);
  }
  WalkBiggest(io, records, 1, kLastFirstFileSpecies);
  for (auto& hours : records.MostPoints)
    for (auto& e : hours) {
      io.Word(e.Points);
      io.Text(e.Angler);
      io.Byte(e.World);
    }
  for (auto& hours : records.MostFish)
    for (auto& e : hours) WalkCount(io, e);
  for (int s = 1; s <= kLastFirstFileSpecies; ++s) WalkCount(io, records.MostOfSpecies[s]);
  for (auto& e : records.LineClassRecords) {
    io.Real(e.Weight);
    io.Byte(e.Species);
    io.Text(e.Angler);
    io.Byte(e.World);
  }
  for (auto& e : records.MostSpecies) WalkCount(io, e);
  auto& shame = records.HallOfShame;
  io.Real(shame.SmallestFish);
  io.Byte(shame.FewestFish);
  io.Byte(shame.MostIncidents);
  io.Byte(shame.MostGotAway);
  io.Real(shame.LowestHookRatio);
  io.Byte(shame.MostItemsLost);
  io.Byte(shame.MostBaitLost);
  io.Word(shame.MostLineLost);
  for (auto& angler : shame.ShameAnglers) io.Text(angler);
}

template <typename Io, typename R>
void WalkRecords2File(Io& io, R& records) {
  WalkBiggest(io, records, kFirstSecondFileSpecies, kRecordSpecies);
  for (int s = kFirstSecondFileSpecies; s <= kRecordSpecies; ++s) WalkCount(io, records.MostOfSpecies[s]);
}

std::vector<std::uint8_t> EncodeRecordsFile(const Records& records);
std::vector<std::uint8_t> EncodeRecords2File(const Records& records);
void DecodeRecordsFile(DataFile& file, Records& records);
void DecodeRecords2File(DataFile& file, Records& records);

}  // namespace trollwick
