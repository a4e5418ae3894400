#include "records/records_file.h"

#include <string>
#include <string_view>

#include "records/records_layout.h"
#include "shell/keyboard.h"
#include "shell/sound.h"

namespace trollwick {

namespace {

void ReportFileProblem(Shell& shell, std::string_view line) {
  shell.Pc.WriteLine(line);
  ErrorBeep(shell);
  WaitKey(shell);
  shell.AbortFlag = kAborted;
}

template <typename Decode>
void ReadOneFile(Shell& shell, const char* name, std::string_view missing, Records& records, Decode decode) {
  if (!shell.Data.Open(shell.Pc, name)) {
    ReportFileProblem(shell, missing);
    return;
  }
  decode(shell.Data, records);
  CloseDataFile(shell);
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
  ReadOneFile(shell, kRecordsFileName, "File RECORDS.TW2 not found!", records, DecodeRecordsFile);
  ReadOneFile(shell, kRecords2FileName, "File RECORDS2.TW2 not found!", records, DecodeRecords2File);
  return records;
}

void WriteRecords(Shell& shell, const Records& records) {
  WriteOneFile(shell, kRecordsFileName, "RECORDS.TW2", EncodeRecordsFile(records));
  WriteOneFile(shell, kRecords2FileName, "RECORDS2.TW2", EncodeRecords2File(records));
}

}  // namespace trollwick
