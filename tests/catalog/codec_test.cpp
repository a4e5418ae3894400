/*
 * Runs bytes, names and reals through their codings and back, and compares some results with bytes
 * worked out by hand. Coding and decoding a byte or a name are the same operation, so applying it
 * twice must give the input back. Reals pass two layers: a double becomes six stored bytes, and
 * those bytes have a coded form of their own. The last test reads coded names from a data file and
 * follows its position.
 */
#include "catalog/codec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/test_pc.h"

namespace trollwick {
namespace {

TEST(Codec, ByteMappingIsItsOwnInverseForEveryByte) {
  for (int v = 0; v < 256; ++v) {
    const auto b = std::uint8_t(v);
    EXPECT_EQ(DecodeByte(EncodeByte(b)), b);
    EXPECT_EQ(EncodeByte(b), DecodeByte(b));
  }
  EXPECT_EQ(EncodeByte(0), ByteCodeConstant);
}

TEST(Codec, NamesArePaddedToTwentyFiveAndComeBackWithTheirBlanks) {
  const std::string coded = CodeName("Bluegill");
  ASSERT_EQ(coded.size(), kCodedNameLength);
  EXPECT_EQ(CodeName(coded), "Bluegill                 ");
  // The character is subtracted from the constant modulo 256; c - (c - x) = x, which is why a
  // second pass restores it.
  EXPECT_EQ(std::uint8_t(coded[0]), std::uint8_t(NameCodeConstant - 'B'));
  // Longer texts keep their first 25 characters.
  EXPECT_EQ(CodeName(CodeName("A name that is longer than the field")), "A name that is longer tha");
}

TEST(Codec, RealsTheGameWritesComeBackBitForBit) {
  const double tiny = std::ldexp(1.0, -128);   // the smallest exponent byte, 1
  const double huge = std::ldexp(1.999, 126);  // the largest, 255
  for (double v :
       {0.0, 1.0, -1.0, 47.00, 0.5071, -0.5071, 0.1, 1234567.89, -47.25, 1e-30, 3e37, tiny, huge, -tiny, -huge}) {
    SCOPED_TRACE(v);
    const Real48Bytes stored = DoubleToReal48(v);
    const double back = Real48ToDouble(stored);
    // 0.1 has no exact form in 39 fraction bits, so the stored bytes are compared after a second
    // conversion. Rounding costs at most 2^-40, about 9.1e-13, of the value's power of two, well
    // inside the 1e-11 allowed below.
    EXPECT_EQ(DoubleToReal48(back), stored);
    EXPECT_NEAR(back, v, std::fabs(v) * 1e-11);
    EXPECT_EQ(Real48ToDouble(DecodeReal(EncodeReal(stored))), back);
  }
  EXPECT_EQ(DoubleToReal48(tiny)[0], 1);
  EXPECT_EQ(DoubleToReal48(huge)[0], 255);
}

TEST(Codec, RealLayoutExponentFractionAndSign) {
  // 47 = 1.46875 x 2^5: exponent byte 134, fraction 0.46875 x 2^39 = 0x3C00000000.
  EXPECT_EQ(DoubleToReal48(47.0), (Real48Bytes{134, 0, 0, 0, 0, 0x3C}));
  EXPECT_EQ(DoubleToReal48(-0.5), (Real48Bytes{128, 0, 0, 0, 0, 0x80}));
  EXPECT_EQ(DoubleToReal48(0.0), (Real48Bytes{0, 0, 0, 0, 0, 0}));
  // Exponent byte 0 is zero whatever the other bytes hold.
  EXPECT_EQ(Real48ToDouble(Real48Bytes{0, 0xFF, 0x12, 0x34, 0x56, 0xFF}), 0.0);
}

TEST(Codec, FractionIsRoundedToNearest) {
  const double unit = std::ldexp(1.0, -39);  // one step of the fraction at exponent 0
  EXPECT_EQ(DoubleToReal48(1.0 + unit * 0.4)[1], 0);
  EXPECT_EQ(DoubleToReal48(1.0 + unit * 0.6)[1], 1);
  // Rounding up out of the fraction moves to the next power of two.
  EXPECT_EQ(DoubleToReal48(2.0 - unit * 0.25), DoubleToReal48(2.0));
}

TEST(Codec, OutOfRangeRealsBecomeZeroOrTheLargest) {
  // This would need exponent byte -140 + 129 = -11, below the smallest, 1.
  EXPECT_EQ(DoubleToReal48(std::ldexp(1.0, -140)), Real48Bytes{});
  EXPECT_EQ(DoubleToReal48(std::numeric_limits<double>::quiet_NaN()), Real48Bytes{});
  EXPECT_EQ(DoubleToReal48(1e300)[0], 255);
}

TEST(Codec, ReadCodedNameTakesExactlyItsCharactersAndKeepsControlBytesAsData) {
  testing::TestPc pc;
  std::vector<std::uint8_t> bytes;
  const std::string first = CodeName("Wiper");
  // Characters are coded one by one, so a coded name cut to 20 bytes still decodes.
  bytes.insert(bytes.end(), first.begin(), first.begin() + 20);  // a 20-character name
  std::string second = CodeName(std::string("A\x1A\n\rB", 5));   // 26, 10 and 13 inside a name
  bytes.insert(bytes.end(), second.begin(), second.end());
  bytes.push_back(99);
  ASSERT_TRUE(pc.machine.WriteFile("names.tw2", bytes));
  ASSERT_TRUE(pc.shell.Data.Open(pc.machine, "names.tw2", testing::kWholeFile));
  EXPECT_EQ(ReadCodedName(pc.shell.Data, 20).Str().substr(0, 20), "Wiper               ");
  EXPECT_EQ(pc.shell.Data.Position(), 20u);
  EXPECT_EQ(ReadCodedName(pc.shell.Data, 25).Str().substr(0, 5), std::string("A\x1A\n\rB", 5));
  EXPECT_EQ(pc.shell.Data.Position(), 45u);
  // The two names used 20 + 25 = 45 bytes, so the next one must be this uncoded 99.
  EXPECT_EQ(pc.shell.Data.ReadByte(), 99);
  EXPECT_EQ(pc.shell.Data.ReadByte(), DataFile::kPastEnd);
}

}  // namespace
}  // namespace trollwick
