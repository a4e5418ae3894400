#include "records/records_file.h"

#include <string>
#include <string_view>

#include "records/records_layout.h"
#include "shell/screen/keyboard.h"
#include "shell/sound/sound.h"

namespace trollwick {

namespace {

struct RecordsFile {
  const char* Name;
  std::string_view Label;
  std::size_t Size;
  void (*Decode)(DataFile&, Records&);
  std::string_view Missing;
};

constexpr RecordsFile kFirstFile{kRecordsFileName, "RECORDS.TW2", kRecordsFileSize, DecodeRecordsFile,
                                 "File RECORDS.TW2 not found!"};
constexpr RecordsFile kSecondFile{kRecords2FileName, "RECORDS2.TW2", kRecords2FileSize, DecodeRecords2File,
                                  "File RECORDS2.TW2 not found!"};

enum class FileState { Read, Missing, Damaged };

void Tell(Shell& shell, std::string_view line) {
  shell.Pc.WriteLine(line);
  ErrorBeep(shell);
  WaitKey(shell);
}

void ReportFileProblem(Shell& shell, std::string_view line) {
  Tell(shell, line);
  shell.AbortFlag = kAborted;
}

// A file of any size but its layout's is damaged and never read: records of garbage,
// once shown and saved, would stay.
FileState Load(Shell& shell, const RecordsFile& file, Records& records) {
  if (!shell.Data.Open(shell.Pc, file.Name, file.Size)) return FileState::Missing;
  const bool whole = shell.Data.Size() == file.Size && !shell.Data.Longer();
  if (whole) file.Decode(shell.Data, records);
  CloseDataFile(shell);
  return whole ? FileState::Read : FileState::Damaged;
}

// A damaged file of the player's is kept aside and the shipped one read in its place.
void ReadOneFile(Shell& shell, const RecordsFile& file, Records& records) {
  FileState state = Load(shell, file, records);
  if (state == FileState::Damaged) {
    if (const auto keptAs = shell.Pc.SetFileAside(file.Name, "damaged")) {
      shell.Pc.WriteLine(std::string(file.Label) + " is damaged; it is kept aside as " + *keptAs);
      Tell(shell, "and the records start again from the first ones.");
      state = Load(shell, file, records);
    }
  }
  if (state == FileState::Missing) ReportFileProblem(shell, file.Missing);
  if (state == FileState::Damaged)
    ReportFileProblem(shell, std::string(file.Label) + " is damaged; no records are kept until it is replaced.");
}

// A file that is there but will not take the new bytes (a full or read-only disk) is
// not "not found": it is said so, and stays as it was.
void WriteOneFile(Shell& shell, const char* name, std::string_view label, const std::vector<std::uint8_t>& bytes) {
  const bool there = shell.Pc.FileExists(name);
  if (shell.Pc.WriteFile(name, bytes)) return;
  const std::string problem = there ? " could not be written" : " not found";
  ReportFileProblem(shell, "File " + std::string(label) + problem + "; any new records not saved!");
}

}  // namespace

Records ReadRecords(Shell& shell) {
  Records records;
  ReadOneFile(shell, kFirstFile, records);
  ReadOneFile(shell, kSecondFile, records);
  return records;
}

void WriteRecords(Shell& shell, const Records& records) {
  WriteOneFile(shell, kRecordsFileName, "RECORDS.TW2", EncodeRecordsFile(records));
  WriteOneFile(shell, kRecords2FileName, "RECORDS2.TW2", EncodeRecords2File(records));
}

void UpdateRecords(Shell& shell, const Records& ours, const std::function<void(Records&)>& apply) {
  const FileHold updating = shell.Pc.WaitForFile(kRecordsFileName);
  Records now;
  bool read = true;
  for (const RecordsFile* file : {&kFirstFile, &kSecondFile}) {
    const FileState state = Load(shell, *file, now);
    if (state == FileState::Damaged) shell.Pc.SetFileAside(file->Name, "damaged");
    read = read && state == FileState::Read;
  }
  if (read) apply(now);
  WriteRecords(shell, read ? now : ours);
}

}  // namespace trollwick
