/*
 * Turns the bytes of the two records files into Records and back. Decoding wraps the open file in
 * a reader and encoding gathers bytes in a writer, and both go through the same walk templates,
 * which alone fix the order of the fields. The methods here settle only how one field looks in the
 * file.
 */
#include "records/records_layout.h"

#include "catalog/codec.h"

namespace trollwick {

void RecordsReader::Byte(std::uint8_t& v) { v = DecodeByte(file_.ReadByte()); }

// The low byte is read in a statement of its own because each read moves the file on; decoded
// bytes 0x34 then 0x12 give 0x1234.
void RecordsReader::Word(std::uint16_t& v) {
  const std::uint8_t low = DecodeByte(file_.ReadByte());
  v = std::uint16_t(DecodeByte(file_.ReadByte()) << 8 | low);
}

// The raw bytes are gathered first because DecodeReal takes the coded number whole, not byte by
// byte.
void RecordsReader::Real(double& v) {
  Real48Bytes coded{};
  for (std::uint8_t& b : coded) b = file_.ReadByte();
  v = Real48ToDouble(DecodeReal(coded));
}

void RecordsReader::Text(AnglerText& text) { text = std::string_view(ReadCodedName(file_, 20)).substr(0, 20); }

void RecordsReader::Text(WorldTextField& text) { text = ReadCodedName(file_, 25); }

void RecordsWriter::Byte(const std::uint8_t& v) { bytes_.push_back(EncodeByte(v)); }

void RecordsWriter::Word(const std::uint16_t& v) {
  bytes_.push_back(EncodeByte(std::uint8_t(v)));
  bytes_.push_back(EncodeByte(std::uint8_t(v >> 8)));
}

void RecordsWriter::Real(const double& v) {
  for (std::uint8_t b : EncodeReal(DoubleToReal48(v))) bytes_.push_back(b);
}

// The coded name must hold at least 20 characters, or the copy would run past its end.
void RecordsWriter::Text(const AnglerText& text) {
  const std::string coded = CodeName(text);  // padded to 25; the field keeps 20
  bytes_.insert(bytes_.end(), coded.begin(), coded.begin() + 20);
}

void RecordsWriter::Text(const WorldTextField& text) {
  const std::string coded = CodeName(text);
  bytes_.insert(bytes_.end(), coded.begin(), coded.end());
}

std::vector<std::uint8_t> EncodeRecordsFile(const Records& records) {
  RecordsWriter writer;
  WalkRecordsFile(writer, records);
  return writer.Bytes();
}

std::vector<std::uint8_t> EncodeRecords2File(const Records& records) {
  RecordsWriter writer;
  WalkRecords2File(writer, records);
  return writer.Bytes();
}

void DecodeRecordsFile(DataFile& file, Records& records) {
  RecordsReader reader(file);
  WalkRecordsFile(reader, records);
}

void DecodeRecords2File(DataFile& file, Records& records) {
  RecordsReader reader(file);
  WalkRecords2File(reader, records);
}

}  // namespace trollwick
