// The byte layouts of the two records files, walked by a LayoutReader (the game) or a
// LayoutWriter (the game's saves and the data compiler), so they cannot disagree about a
// byte. Every byte passes through the codec; 16-bit values are stored low byte first;
// texts keep their blanks. There are no headers or separators.
#pragma once

#include <cstdint>
#include <vector>

#include "catalog/layout_streams.h"
#include "records/records.h"
#include "shell/data_file.h"

namespace trollwick {

inline constexpr std::size_t kRecordsFileSize = 12510;
inline constexpr std::size_t kRecords2FileSize = 3377;
inline constexpr int kAnglerWidth = 20;  // an angler's name is a coded name cut to 20

template <typename Io, typename R>
void WalkBiggest(Io& io, R& records, int first, int last) {
  for (int s = first; s <= last; ++s)
    for (auto& entry : records.BiggestOfSpecies[s]) {
      io.Real(entry.Weight);
      io.Real(entry.Length);
      io.CodedName(entry.Angler, kAnglerWidth);
      io.CodedName(entry.WorldText);
    }
}

template <typename Io, typename Entry>
void WalkCount(Io& io, Entry& e) {
  io.Coded(e.Count);
  io.CodedName(e.Angler, kAnglerWidth);
  io.Coded(e.World);
}

template <typename Io, typename R>
void WalkRecordsFile(Io& io, R& records) {
  for (auto& e : records.Top20) {
    io.Coded(e.Species);
    io.Real(e.Weight);
    io.Real(e.Length);
    io.CodedName(e.Angler, kAnglerWidth);
    io.Coded(e.World);
  }
  WalkBiggest(io, records, 1, kLastFirstFileSpecies);
  for (auto& hours : records.MostPoints)
    for (auto& e : hours) {
      io.CodedWord(e.Points);
      io.CodedName(e.Angler, kAnglerWidth);
      io.Coded(e.World);
    }
  for (auto& hours : records.MostFish)
    for (auto& e : hours) WalkCount(io, e);
  for (int s = 1; s <= kLastFirstFileSpecies; ++s) WalkCount(io, records.MostOfSpecies[s]);
  for (auto& e : records.LineClassRecords) {
    io.Real(e.Weight);
    io.Coded(e.Species);
    io.CodedName(e.Angler, kAnglerWidth);
    io.Coded(e.World);
  }
  for (auto& e : records.MostSpecies) WalkCount(io, e);
  auto& shame = records.HallOfShame;
  io.Real(shame.SmallestFish);
  io.Coded(shame.FewestFish);
  io.Coded(shame.MostIncidents);
  io.Coded(shame.MostGotAway);
  io.Real(shame.LowestHookRatio);
  io.Coded(shame.MostItemsLost);
  io.Coded(shame.MostBaitLost);
  io.CodedWord(shame.MostLineLost);
  for (auto& angler : shame.ShameAnglers) io.CodedName(angler, kAnglerWidth);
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
