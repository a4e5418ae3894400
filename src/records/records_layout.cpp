/*
 * Binds each layout walk to a writer for saving, whose gathered bytes are returned, or to a reader
 * over an open data file, which fills the caller's records in place.
 */
#include "records/records_layout.h"

namespace trollwick {

std::vector<std::uint8_t> EncodeRecordsFile(const Records& records) {
  LayoutWriter writer;
  WalkRecordsFile(writer, records);
  return writer.Bytes();
}

std::vector<std::uint8_t> EncodeRecords2File(const Records& records) {
  LayoutWriter writer;
  WalkRecords2File(writer, records);
  return writer.Bytes();
}

void DecodeRecordsFile(DataFile& file, Records& records) {
  LayoutReader reader(file);
  WalkRecordsFile(reader, records);
}

void DecodeRecords2File(DataFile& file, Records& records) {
  LayoutReader reader(file);
  WalkRecords2File(reader, records);
}

}  // namespace trollwick
