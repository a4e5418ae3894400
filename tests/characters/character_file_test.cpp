/*
 * Pins down the character file byte by byte, then the saving and loading built on it.
 * KnownCharacter supplies one character that is encoded and compared at fixed offsets, decoded and
 * compared whole, or sent through SaveCharacter and LoadCharacter in the test machine's directory.
 * Loading works on the file already open in the shell's Data, with OpenedFile filled in
 * beforehand, so the tests do both by hand. The later tests cover what must survive cut files, odd
 * stored names and failed writes.
 */
#include "characters/character_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "catalog/codec.h"
#include "support/file_size_limit.h"
#include "support/test_pc.h"

namespace trollwick {
namespace {

using testing::FileSizeLimit;
using testing::TestPc;

// A file that cannot be opened gives an empty vector, so a missing file shows up as a wrong size
// or content in the caller's check.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Values chosen so that every field shows its own bytes.
Character KnownCharacter() {
  Character c = NewCharacter("Big Bass Bob", "Big_Bass.C2", "");
  c.World = 22;
  // The two bytes differ, so a swapped byte order cannot pass unnoticed.
  c.FishCaught[1] = 0x0102;
  c.FishCaught[64] = 0xFFFE;
  c.TotalPoints = -123456;
  c.HoursFished = 0x1234;
  c.Money = 1234.5625;  // exact in a stored real, so memory and file agree
  c.Inventory[256] = 7;
  c.SpeciesNameChoice[64] = 3;
  c.HoleStock[512] = 200;
  return c;
}

// Starts at the highest byte and shifts downwards: bytes 02 01 give 0x01, then 0x01 << 8 | 0x02 =
// 0x0102. The test i-- > 0 lets the unsigned index reach 0 without wrapping.
std::uint32_t LittleEndian(const CharacterBytes& bytes, std::size_t at, std::size_t width) {
  std::uint32_t value = 0;
  for (std::size_t i = width; i-- > 0;) value = value << 8 | bytes[at + i];
  return value;
}

TEST(CharacterBytes, EveryFieldAtItsOffset) {
  const Character c = KnownCharacter();
  const CharacterBytes bytes = EncodeCharacter(c);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 25), "Big Bass Bob             ");
  EXPECT_EQ(std::string(bytes.begin() + 25, bytes.begin() + 36), "Big_Bass.C2");
  // The world is stored coded, while the counts, points and hours after it are plain little-endian
  // numbers.
  EXPECT_EQ(bytes[36], EncodeByte(22));
  EXPECT_EQ(LittleEndian(bytes, 37, 2), 0x0102u);
  // Slot 64 of the catches is the last: 37 + 2 x 63 = 163, and the points follow at 165.
  EXPECT_EQ(LittleEndian(bytes, 37 + 126, 2), 0xFFFEu);
  EXPECT_EQ(std::int32_t(LittleEndian(bytes, 165, 4)), -123456);
  EXPECT_EQ(LittleEndian(bytes, 169, 2), 0x1234u);
  Real48Bytes money{};
  std::copy(bytes.begin() + 171, bytes.begin() + 177, money.begin());
  EXPECT_EQ(money, EncodeReal(DoubleToReal48(1234.5625)));
  // Item n is at 177 + n - 1 and is coded. The 256 items end at 432, which puts the name choices
  // at 433, and 64 of those put the hole stock at 497.
  EXPECT_EQ(bytes[177 + 0], EncodeByte(10));   // item 1 of the kit
  EXPECT_EQ(bytes[177 + 238], EncodeByte(1));  // item 239, one unit of line
  EXPECT_EQ(bytes[177 + 1], EncodeByte(0));    // item 2, not owned
  EXPECT_EQ(bytes[177 + 255], EncodeByte(7));  // item 256
  EXPECT_EQ(bytes[433], 1);                    // name choices are plain
  EXPECT_EQ(bytes[433 + 63], 3);
  EXPECT_EQ(bytes[497], EncodeByte(12));
  EXPECT_EQ(bytes[497 + 511], EncodeByte(200));
}

// What a loaded character holds: the name as stored, padded to 25.
Character AsLoaded(Character c) {
  // The name must not be longer than kNameLength, or the count of spaces would wrap to a huge
  // number. The file name needs no padding here, since "Big_Bass.C2" fills its 11 places.
  c.Name = c.Name.Str() + std::string(kNameLength - c.Name.size(), ' ');
  return c;
}

TEST(CharacterBytes, ReadBackEqual) {
  const Character c = KnownCharacter();
  Character back;
  // Copied by hand, because the bytes at 25 to 35 hold the stored FileName and not the name the
  // file was opened under.
  back.OpenedFile = c.OpenedFile;
  DecodeCharacter(EncodeCharacter(c), back);
  EXPECT_EQ(back, AsLoaded(c));
}

TEST(CharacterBytes, MoneyComesBackBitForBit) {
  // Stored reals as the game writes them, among them fractions no decimal holds exactly.
  const std::array<Real48Bytes, 4> stored{{{0x86, 0x00, 0x00, 0x00, 0x00, 0x3C},
                                           {0x8B, 0x85, 0xEB, 0x51, 0xB8, 0x1A},
                                           {0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C},
                                           {0x88, 0x01, 0x00, 0x00, 0x00, 0xC0}}};
  for (const Real48Bytes& real : stored) {
    CharacterBytes bytes = EncodeCharacter(NewCharacter("X", "X.C2", ""));
    const Real48Bytes coded = EncodeReal(real);
    // The record's own money is replaced with the coded sample, so decoding starts from stored
    // bytes and not from a double. Encoding the result again must give the same record, and a
    // single bit lost on the way through memory would show.
    std::copy(coded.begin(), coded.end(), bytes.begin() + 171);
    Character c;
    DecodeCharacter(bytes, c);
    EXPECT_EQ(EncodeCharacter(c), bytes);
  }
}

TEST(CharacterBytes, WorldsTheGameLacksReadAsCityParkLake) {
  // Both sides of the gap are tried: 8 and 20 stay as they are, while 9 and 19, the outermost
  // numbers tried between them, become 1.
  const std::array<std::pair<int, int>, 6> cases{{{8, 8}, {9, 1}, {12, 1}, {19, 1}, {20, 20}, {31, 31}}};
  for (const auto& [stored, loaded] : cases) {
    Character c = NewCharacter("X", "X.C2", "");
    c.World = std::uint8_t(stored);
    Character back;
    DecodeCharacter(EncodeCharacter(c), back);
    EXPECT_EQ(back.World, loaded) << "stored world " << stored;
  }
}

TEST(CharacterFileName, FromTheFirstEightCharacters) {
  // The name is cut to eight characters first and cleaned afterwards, one underscore for each
  // unfit character. "../../etc" is cut to "../../et" and becomes "______et". Letter case,
  // apostrophes and hyphens are kept.
  const std::array<std::pair<const char*, const char*>, 8> cases{{
      {"Big Bass Bob", "Big_Bass.C2"},
      {"Bob", "Bob.C2"},
      {"Walleye Wanda", "Walleye_.C2"},
      {"../../etc", "______et.C2"},
      {"C:\\x/y", "C__x_y.C2"},
      {"Jo.Bo*?", "Jo_Bo__.C2"},
      {"Ann<>|\"", "Ann____.C2"},
      {"O'Neil-3", "O'Neil-3.C2"},
  }};
  for (const auto& [name, file] : cases) EXPECT_EQ(CharacterFileName(name), file) << name;
}

TEST(CharacterFilePath, PathGoesInFrontOfTheFileItCameFrom) {
  Character c = NewCharacter("John", "JOHN.C2", "C:\\TEMP");
  // No separator is put in between, so a path has to end with its own.
  EXPECT_EQ(CharacterFilePath(c), "C:\\TEMPJOHN.C2");
  c.Path = "";
  c.FileName = "WORLD1.TW2 ";  // the name stored inside takes no part
  EXPECT_EQ(CharacterFilePath(c), "JOHN.C2");
}

// The queued keys are there for the "Press any key" prompts a save can bring up.
class CharacterFile : public ::testing::Test {
 protected:
  std::filesystem::path FileIn(const char* name) { return pc.directory.Path() / name; }
  TestPc pc{"xyz"};
};

TEST_F(CharacterFile, SavedAndLoadedAlike) {
  const Character c = KnownCharacter();
  SaveCharacter(pc.shell, c);
  ASSERT_EQ(ReadBytes(FileIn("Big_Bass.C2")).size(), kCharacterFileSize);
  // Opened in capitals although saved as "Big_Bass.C2": file names match whatever their case.
  ASSERT_TRUE(pc.shell.Data.Open(pc.machine, "BIG_BASS.C2", kCharacterFileSize));
  Character back;
  back.OpenedFile = "Big_Bass.C2";
  EXPECT_TRUE(LoadCharacter(pc.shell, back));
  EXPECT_EQ(back, AsLoaded(c));
  // Loading has to hand Data back to the keyboard; the next test asks the same after a refusal.
  EXPECT_TRUE(pc.shell.Data.OnKeyboard());
}

// A cut file would load as nonsense (bytes past its end read as 26) and the next save
// would make that the character for good: it is refused and the character left as it was.
TEST_F(CharacterFile, AFileShorterThanACharacterIsRefused) {
  const CharacterBytes full = EncodeCharacter(KnownCharacter());
  // An empty file, two that end halfway through a two-byte catch count, and one that lacks just
  // its last byte.
  for (const std::size_t size : {std::size_t(0), std::size_t(38), std::size_t(100), kCharacterFileSize - 1}) {
    WriteBytes(FileIn("SHORT.C2"), std::span(full).first(size));
    ASSERT_TRUE(pc.shell.Data.Open(pc.machine, "SHORT.C2", kCharacterFileSize));
    Character c;
    c.OpenedFile = "SHORT.C2";
    const Character before = c;
    EXPECT_FALSE(LoadCharacter(pc.shell, c)) << size;
    EXPECT_EQ(c, before) << size;
    EXPECT_TRUE(pc.shell.Data.OnKeyboard());
  }
}

// Characters are files players copy to each other; the name stored inside is theirs to
// keep, never a place to save to (a stored "world1.tw2" once overwrote City Park Lake).
TEST_F(CharacterFile, SavesGoToTheFileTheCharacterCameFromWhateverNameItStores) {
  for (const char* stored :
       {"world1.tw2 ", "records.tw2", "troll2.cfg ", "Bob.CB     ", "../EVIL.C2 ", "           "}) {
    CharacterBytes bytes = EncodeCharacter(KnownCharacter());
    // Exactly kFileNameLength characters are read from each name, which is why the shorter ones
    // are padded with spaces to 11.
    std::copy_n(stored, kFileNameLength, bytes.begin() + 25);
    WriteBytes(FileIn("Odd.C2"), bytes);
    ASSERT_TRUE(pc.shell.Data.Open(pc.machine, "Odd.C2", kCharacterFileSize));
    Character c;
    c.OpenedFile = "Odd.C2";
    ASSERT_TRUE(LoadCharacter(pc.shell, c));
    EXPECT_EQ(c.FileName, stored);
    // Changes the character so that the comparison below can only pass if Odd.C2 was really
    // written again.
    c.Money = 5.0;
    SaveCharacter(pc.shell, c);
    CharacterBytes expected = EncodeCharacter(c);
    EXPECT_EQ(std::string(expected.begin() + 25, expected.begin() + 36), stored);  // kept in the file
    EXPECT_EQ(ReadBytes(FileIn("Odd.C2")), std::vector<std::uint8_t>(expected.begin(), expected.end())) << stored;
    // The save must not leave a second file in the directory, under the stored name or any other.
    EXPECT_EQ(pc.machine.FindFiles("*"), std::vector<std::string>{"Odd.C2"}) << stored;
  }
}

TEST_F(CharacterFile, TypedPathGoesInFrontWithItsPrompts) {
  std::filesystem::create_directory(FileIn("CHARS"));
  Character c = KnownCharacter();
  // Typed with its slash, since the path is joined to the file name as it stands.
  c.Path = "CHARS/";
  SaveCharacter(pc.shell, c);
  EXPECT_EQ(ReadBytes(FileIn("CHARS") / "Big_Bass.C2").size(), kCharacterFileSize);
  EXPECT_EQ(pc.Row(2), "Saving CHARS/Big_Bass.C2");
  EXPECT_EQ(pc.Row(3), "Press any key when drive is ready...");
  EXPECT_EQ(pc.Row(4), "Press any key when game disk is ready...");
}

TEST_F(CharacterFile, FailedCreateIsReported) {
  Character c = KnownCharacter();
  c.Path = "NOSUCHDIR/";
  SaveCharacter(pc.shell, c);
  // The error stands on the row where a successful save with a path asks for the game disk.
  EXPECT_EQ(pc.Row(4), "I/O Error!  Returning to main...");
}

TEST_F(CharacterFile, SaveInterruptedMidWriteLeavesThePreviousFile) {
  Character c = KnownCharacter();
  SaveCharacter(pc.shell, c);
  const std::vector<std::uint8_t> before = ReadBytes(FileIn("Big_Bass.C2"));
  c.Money = 1.0;
  c.Inventory[1] = 99;
  {
    // The limit lasts only for this block and is below the size of a character, so the second save
    // fails partway while the first, made before it, is complete.
    FileSizeLimit limit(500);
    SaveCharacter(pc.shell, c);
  }
  EXPECT_EQ(ReadBytes(FileIn("Big_Bass.C2")), before);
  EXPECT_EQ(pc.Row(1), "I/O Error!  Returning to main...");
  // Nothing half-written may stay behind beside the old file.
  EXPECT_EQ(pc.machine.FindFiles("*"), std::vector<std::string>{"Big_Bass.C2"});
}

}  // namespace
}  // namespace trollwick
