/*
 * Checks the two records files at three points: the exact bytes that encoding gives, the values
 * and messages when the files are read, and what is left on disk when they are written.
 * DistinctRecords supplies the contents, which WriteBothFiles or WriteBytes puts into a temporary
 * directory for ReadRecords to read or WriteRecords to replace. Both calls report trouble with a
 * message that waits for a key, so a test that expects messages needs enough keys in its script;
 * AbortFlag then tells whether the trouble counted as a failure.
 */
#include "records/records_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "catalog/codec.h"
#include "records/records_fixture.h"
#include "records/records_layout.h"
#include "support/file_size_limit.h"
#include "support/test_pc.h"

namespace trollwick {
namespace {

using testing::DistinctRecords;
using testing::FileSizeLimit;
using testing::TestPc;

// A file that cannot be opened gives an empty vector, not an error, so a missing file shows up as
// a failed comparison with the expected bytes.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Replaces whatever the file held, and the stream's destructor flushes it, so the bytes can be
// read back once the call returns. An empty vector leaves a file of size 0, which the damaged-file
// test needs.
void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

void WriteBothFiles(TestPc& pc, const Records& records) {
  WriteBytes(pc.directory.Path() / kRecordsFileName, EncodeRecordsFile(records));
  WriteBytes(pc.directory.Path() / kRecords2FileName, EncodeRecords2File(records));
}

// Where the parts of "records.tw2" start.
constexpr std::size_t kBiggestAt = 20 * 34;
// The entries before this point take 6 + 6 + 20 + 25 = 57 bytes, with the angler's name and the
// world text last, in 31 groups of 5, so the points start at 680 + 8835 = 9515.
constexpr std::size_t kMostPointsAt = kBiggestAt + 31 * 5 * 57;
// Counted from the end of the file: 19 bytes of numbers, then 160 bytes that hold eight names of
// 20.
constexpr std::size_t kShameAt = kRecordsFileSize - 179;

TEST(RecordsLayout, FilesHaveTheirSizes) {
  const Records records = DistinctRecords();
  EXPECT_EQ(EncodeRecordsFile(records).size(), kRecordsFileSize);
  EXPECT_EQ(EncodeRecords2File(records).size(), kRecords2FileSize);
}

TEST(RecordsLayout, FieldsAtTheirOffsetsAndCoded) {
  Records records = DistinctRecords();
  records.MostPoints[1][1].Points = 300;
  records.Top20[1].Angler = "Ann";
  const auto bytes = EncodeRecordsFile(records);
  EXPECT_EQ(bytes[0], EncodeByte(1));  // the first entry's species
  EXPECT_EQ(Real48ToDouble(DecodeReal({bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6]})), 28.75);
  // CodeName turns the stored bytes back into text here. An entry is 1 + 6 + 6 + 20 + 1 = 34
  // bytes, so the name lies at 13 to 32, padded with spaces, and the world follows at 33.
  EXPECT_EQ(CodeName(std::string(bytes.begin() + 13, bytes.begin() + 33)).substr(0, 20), "Ann                 ");
  EXPECT_EQ(bytes[33], EncodeByte(2));  // the world
  // 300 points are the mapped bytes of 44 and 1, low byte first.
  EXPECT_EQ(bytes[kMostPointsAt], EncodeByte(44));
  EXPECT_EQ(bytes[kMostPointsAt + 1], EncodeByte(1));
  // The line lost of the hall of shame, 400 feet, is the last number before the names.
  EXPECT_EQ(bytes[kShameAt + 17], EncodeByte(400 & 0xFF));
  EXPECT_EQ(bytes[kShameAt + 18], EncodeByte(400 >> 8));
  // A world text fills all 25 characters.
  const std::size_t worldTextAt = kBiggestAt + 6 + 6 + 20;
  EXPECT_EQ(CodeName(std::string(bytes.begin() + long(worldTextAt), bytes.begin() + long(worldTextAt) + 25)),
            "Heron Marsh              ");
}

TEST(RecordsFile, ReadThenWriteReproducesBothFilesByteForByte) {
  TestPc pc;
  WriteBothFiles(pc, DistinctRecords());
  const auto first = ReadBytes(pc.directory.Path() / kRecordsFileName);
  const auto second = ReadBytes(pc.directory.Path() / kRecords2FileName);
  const Records records = ReadRecords(pc.shell);
  EXPECT_EQ(pc.shell.AbortFlag, 0);
  EXPECT_EQ(records, testing::Padded(DistinctRecords()));
  // With both files gone, the bytes compared below can only come from WriteRecords, which has to
  // create the files and not just update them.
  std::filesystem::remove(pc.directory.Path() / kRecordsFileName);
  std::filesystem::remove(pc.directory.Path() / kRecords2FileName);
  WriteRecords(pc.shell, records);
  EXPECT_EQ(ReadBytes(pc.directory.Path() / kRecordsFileName), first);
  EXPECT_EQ(ReadBytes(pc.directory.Path() / kRecords2FileName), second);
}

TEST(RecordsFile, SpeciesOfTheSecondFileComeFromIt) {
  TestPc pc;
  Records written = DistinctRecords();
  WriteBothFiles(pc, written);
  const Records records = ReadRecords(pc.shell);
  EXPECT_EQ(records.BiggestOfSpecies[34][1].Weight, 39.0);
  EXPECT_EQ(records.MostOfSpecies[44].Count, 44);
  // 32 and 33 are in neither file.
  EXPECT_EQ(records.BiggestOfSpecies[32][1].Weight, 0.0);
  EXPECT_EQ(records.MostOfSpecies[33].Count, 0);
}

TEST(RecordsFile, AnAnglerOfTwentyFiveCharactersKeepsTwenty) {
  TestPc pc;
  Records written = DistinctRecords();
  written.MostSpecies[1].Angler = "Bartholomew Q. Fisherman";  // cut as the field is assigned
  // At 25 characters this is five over the width. The names fill the file's last 160 bytes, so
  // anything beyond the twentieth character has to be dropped for the file to keep its size.
  written.HallOfShame.ShameAnglers[8] = std::string("Twenty-Five Characters!!!");
  WriteBothFiles(pc, written);
  const Records records = ReadRecords(pc.shell);
  EXPECT_EQ(records.MostSpecies[1].Angler, "Bartholomew Q. Fishe");
  EXPECT_EQ(records.HallOfShame.ShameAnglers[8], "Twenty-Five Characte");
  EXPECT_EQ(records.MostSpecies[1].World, 21);  // the byte after the name is still the world
}

struct MissingCase {
  const char* Missing;
  const char* Message;
};

class MissingRecordsFile : public ::testing::TestWithParam<MissingCase> {};

TEST_P(MissingRecordsFile, IsReportedAndSetsTheAbortFlag) {
  TestPc pc("x");
  WriteBothFiles(pc, DistinctRecords());
  std::filesystem::remove(pc.directory.Path() / GetParam().Missing);
  const Records records = ReadRecords(pc.shell);
  EXPECT_EQ(pc.shell.AbortFlag, kAborted);
  EXPECT_NE(pc.Screen().find(GetParam().Message), std::string::npos) << pc.Screen();
  EXPECT_TRUE(pc.host.ScriptFinished());  // it waited for the key
  // The other file is still read.
  if (std::string(GetParam().Missing) == kRecordsFileName)
    EXPECT_EQ(records.MostOfSpecies[40].Count, 40);
  else
    EXPECT_EQ(records.MostOfSpecies[20].Count, 20);
}

INSTANTIATE_TEST_SUITE_P(EitherFile, MissingRecordsFile,
                         ::testing::Values(MissingCase{kRecordsFileName, "File RECORDS.TW2 not found!"},
                                           MissingCase{kRecords2FileName, "File RECORDS2.TW2 not found!"}));

// A records file of any size but its own is damaged: the player's is kept aside under a
// new name and the shipped one read; a damaged shipped file keeps no records.
TEST(RecordsFile, AFileOfTheWrongSizeIsKeptAsideAndTheShippedOneRead) {
  struct Case {
    const char* Name;
    std::size_t Size;
    bool ShippedDamaged;
    const char* Says;
  };
  // The sizes are an empty file, one cut 179 - 17 = 162 bytes short, one a single byte too long
  // and one 4096 bytes too long, so both directions and the smallest excess are covered.
  for (const Case& c :
       {Case{kRecordsFileName, 0, false, "RECORDS.TW2 is damaged; it is kept aside as records.tw2.damaged"},
        Case{kRecordsFileName, kShameAt + 17, false, "RECORDS.TW2 is damaged;"},
        Case{kRecords2FileName, kRecords2FileSize + 1, false, "RECORDS2.TW2 is damaged;"},
        Case{kRecordsFileName, kRecordsFileSize + 4096, true,
             "RECORDS.TW2 is damaged; no records are kept until it is replaced."}}) {
    testing::TempDirectory player, data;
    Records shipped = DistinctRecords();
    // The hall of shame is in the first file, so this 99 tells the shipped records.tw2 from the
    // player's.
    shipped.HallOfShame.MostBaitLost = 99;
    const auto bytesOf = [&](const char* name, const Records& records) {
      return std::string(name) == kRecordsFileName ? EncodeRecordsFile(records) : EncodeRecords2File(records);
    };
    for (const char* name : {kRecordsFileName, kRecords2FileName}) {
      WriteBytes(data.Path() / name, bytesOf(name, shipped));
      WriteBytes(player.Path() / name, bytesOf(name, DistinctRecords()));
    }
    std::vector<std::uint8_t> damaged = bytesOf(c.Name, DistinctRecords());
    // Cuts the file or fills it up with sevens. The bytes kept from the encoding are unchanged, so
    // only the length can give the damage away.
    damaged.resize(c.Size, 7);
    WriteBytes((c.ShippedDamaged ? data : player).Path() / c.Name, damaged);
    if (c.ShippedDamaged) std::filesystem::remove(player.Path() / c.Name);
    std::ostringstream snaps;
    HeadlessHost host(ParseKeyScript("xxxx"), snaps);  // a key for each message
    PcMachine machine(host, GameDirectories(player.Path(), data.Path(), player.Path()));
    testing::ScriptedRandom random;
    Shell shell(machine, random);
    const Records records = ReadRecords(shell);
    const std::string screen = SnapshotText(machine.Devices());
    EXPECT_NE(screen.find(c.Says), std::string::npos) << c.Size << "\n" << screen;
    // A damaged file of the player's has a good replacement, so the game goes on; a damaged
    // shipped one has none and sets the flag.
    EXPECT_EQ(shell.AbortFlag, c.ShippedDamaged ? kAborted : 0) << c.Size;
    if (c.ShippedDamaged) continue;
    EXPECT_EQ(ReadBytes(player.Path() / (std::string(c.Name) + ".damaged")), damaged) << c.Size;
    EXPECT_FALSE(std::filesystem::exists(player.Path() / c.Name)) << c.Size;
    // The damaged file's part comes from the shipped file, the other from the player's.
    const bool firstDamaged = std::string(c.Name) == kRecordsFileName;
    EXPECT_EQ(records.HallOfShame.MostBaitLost, firstDamaged ? 99 : DistinctRecords().HallOfShame.MostBaitLost);
  }
}

TEST(RecordsFile, NamesMatchWithoutRegardToCase) {
  TestPc pc;
  WriteBytes(pc.directory.Path() / "RECORDS.TW2", EncodeRecordsFile(DistinctRecords()));
  WriteBytes(pc.directory.Path() / "Records2.Tw2", EncodeRecords2File(DistinctRecords()));
  ReadRecords(pc.shell);
  EXPECT_EQ(pc.shell.AbortFlag, 0);
}

// A file that is there but cannot take the new records (a full disk, a directory in its
// way) says so; "not found" is for a file that is not there. The other file is still
// written, and a file that could not be written stays as it was.
TEST(RecordsFile, AFileThatCannotBeWrittenIsReportedAndTheOtherIsStillWritten) {
  // FullDisk leaves both files in place but limits how much can be written, MissingOnAFullDisk
  // also deletes the first, and DirectoryInTheWay puts a directory where the second should be.
  enum class Problem { FullDisk, MissingOnAFullDisk, DirectoryInTheWay };
  struct Case {
    Problem Trouble;
    const char* Message;
  };
  for (const Case& c :
       {Case{Problem::FullDisk, "File RECORDS.TW2 could not be written; any new records not saved!"},
        Case{Problem::MissingOnAFullDisk, "File RECORDS.TW2 not found; any new records not saved!"},
        Case{Problem::DirectoryInTheWay, "File RECORDS2.TW2 could not be written; any new records not saved!"}}) {
    TestPc pc("xx");
    WriteBothFiles(pc, DistinctRecords());
    const auto first = pc.directory.Path() / kRecordsFileName;
    const auto second = pc.directory.Path() / kRecords2FileName;
    const auto before = ReadBytes(first);
    if (c.Trouble == Problem::MissingOnAFullDisk) std::filesystem::remove(first);
    if (c.Trouble == Problem::DirectoryInTheWay) {
      std::filesystem::remove(second);
      std::filesystem::create_directory(second);
    }
    Records changed = DistinctRecords();
    // Makes the new bytes differ from the old ones, so the checks at the end can tell an untouched
    // file from a rewritten one.
    changed.Top20[1].Weight = 99.0;
    {
      // 100 bytes is far less than records.tw2 needs, so its write cannot finish. The optional
      // lets the limit be set in two cases of the three, and the inner block destroys it before
      // the checks run.
      std::optional<FileSizeLimit> fullDisk;
      if (c.Trouble != Problem::DirectoryInTheWay) fullDisk.emplace(100);
      WriteRecords(pc.shell, changed);
    }
    EXPECT_EQ(pc.shell.AbortFlag, kAborted);
    EXPECT_NE(pc.Screen().find(c.Message), std::string::npos) << pc.Screen();
    const auto firstAfter = ReadBytes(first);
    if (c.Trouble == Problem::FullDisk) {
      EXPECT_EQ(firstAfter, before);
    } else if (c.Trouble == Problem::DirectoryInTheWay) {
      EXPECT_EQ(firstAfter, EncodeRecordsFile(changed));
    }
  }
}

}  // namespace
}  // namespace trollwick
