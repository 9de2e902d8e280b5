// The e-mail game details file, read from the program folder. Whatever is read
// must survive a game saved into the file and taken out again; a foreign
// header must leave no file behind, and a file not read whole must be left
// as it was. Anything else traps.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "data/game_database.h"
#include "harness/fuzz_support.h"
#include "net/email/email_details.h"

namespace {

using namespace vostrel;

std::filesystem::path emailDetailsScratchFile() { return fuzz::scratchFolder() / "SaveEmail" / "EmailDetails.dat"; }

CalendarDay emailDetailsFuzzDay() { return {.day = 9, .month = 0, .year = 2025}; }

std::vector<EmailGameRecord> loadedEmailDetails(bool& whole) {
  std::vector<EmailGameRecord> records;
  whole = loadEmailGameRecords(records);
  return records;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  folders().programFolder = fuzz::scratchFolderPath();
  setEmailDetailsCalendar(emailDetailsFuzzDay);
  std::filesystem::create_directories(emailDetailsScratchFile().parent_path());
  {
    std::ofstream file(emailDetailsScratchFile(), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const std::vector<uint8_t> bytes(data, data + size);
  const bool foreign = checkEmailDetailsHeader(bytes) == EmailDetailsHeaderCheck::foreign;

  bool whole = false;
  std::vector<EmailGameRecord> records = loadedEmailDetails(whole);
  if (foreign && std::filesystem::exists(emailDetailsScratchFile())) __builtin_trap();
  const bool matched = size >= kEmailDetailsHeaderBytes && !foreign;
  if (records.size() != (matched ? (size - kEmailDetailsHeaderBytes) / kEmailGameRecordBytes : 0)) __builtin_trap();
  if (whole != (matched && (size - kEmailDetailsHeaderBytes) % kEmailGameRecordBytes == 0)) __builtin_trap();

  // A game no record of the file names: saved, it comes last, and taken out
  // again it leaves the list as it was read. A list that could not be read
  // whole is never written over.
  EmailGameRecord added;
  added.gameId.fill(0xEE);
  added.opponentName = "fuzz";
  const auto sameGame = [&](const EmailGameRecord& record) { return record.gameId == added.gameId; };
  while (std::any_of(records.begin(), records.end(), sameGame)) ++added.gameId[0];
  if (!whole && !foreign) {
    if (saveEmailGameRecord(added) || (!records.empty() && removeEmailGameRecord(records.front().gameId))) {
      __builtin_trap();
    }
    std::ifstream kept(emailDetailsScratchFile(), std::ios::binary);
    const std::vector<uint8_t> keptBytes{std::istreambuf_iterator<char>(kept), std::istreambuf_iterator<char>()};
    if (keptBytes != bytes) __builtin_trap();
    return 0;
  }
  if (!saveEmailGameRecord(added)) __builtin_trap();
  std::vector<EmailGameRecord> expected = records;
  added.lastPlayed = "09-Jan-2025";
  expected.push_back(added);
  if (loadedEmailDetails(whole) != expected || !whole) __builtin_trap();
  if (!removeEmailGameRecord(added.gameId)) __builtin_trap();
  const std::vector<EmailGameRecord> after = loadedEmailDetails(whole);
  if (after != records || whole != !records.empty()) __builtin_trap();
  return 0;
}
