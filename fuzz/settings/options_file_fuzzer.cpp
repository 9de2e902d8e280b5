// The options file, read from the program folder. Whatever is read must write
// back into a file that reads the same values; one that does not traps.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "data/game_database.h"
#include "harness/fuzz_support.h"
#include "rules/map/display_switches.h"
#include "shell/options/options_file.h"

namespace {

using namespace vostrel;

constexpr int32_t kSwitchCount = 36;

struct OptionValues {
  GameSettings settings;
  std::string battleFolder;
  std::string scenarioFolder;
  std::array<int16_t, kSwitchCount + 1> switches{};

  bool operator==(const OptionValues&) const = default;
};

OptionValues currentValues() {
  OptionValues values{.settings = gameSettings(),
                      .battleFolder = folders().battleFolder,
                      .scenarioFolder = folders().scenarioFolder};
  for (int32_t number = 1; number <= kSwitchCount; ++number) {
    values.switches[static_cast<size_t>(number)] = getDisplayOption(number);
  }
  return values;
}

// The file of the scratch folder read as at start-up, from fresh globals.
OptionValues readAtStart() {
  resetGameGlobals();
  clearDisplaySwitches();
  folders().programFolder = fuzz::scratchFolderPath();
  allowDefaultOptionsAgain();
  readOptions();
  return currentValues();
}

const OptionValues& defaultValues() {
  static const OptionValues defaults = [] {
    fuzz::clearScratchFolder();
    return readAtStart();
  }();
  return defaults;
}

// What the file cannot carry comes back as its default: empty e-mail texts
// are left out, and so are the tournament counters outside a tournament.
void takeDefaultsOfWhatIsNotWritten(OptionValues& values) {
  const GameSettings& defaults = defaultValues().settings;
  GameSettings& settings = values.settings;
  const auto keepOrDefault = [](std::string& text, const std::string& fallback) {
    if (text.empty()) text = fallback;
  };
  keepOrDefault(settings.emailSetupName, defaults.emailSetupName);
  keepOrDefault(settings.emailSetupAddress, defaults.emailSetupAddress);
  keepOrDefault(settings.emailSecondName, defaults.emailSecondName);
  keepOrDefault(settings.emailSecondAddress, defaults.emailSecondAddress);
  keepOrDefault(settings.emailFileName, defaults.emailFileName);
  if (settings.tournamentNumber == 0) {
    settings.tournamentSeed = defaults.tournamentSeed;
    settings.tournamentRound = defaults.tournamentRound;
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  defaultValues();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::clearScratchFolder();
  fuzz::writeScratchFile(kOptionsFileName, std::span(data, size));
  OptionValues read = readAtStart();
  writeOptions();
  const OptionValues again = readAtStart();
  takeDefaultsOfWhatIsNotWritten(read);
  if (again != read) __builtin_trap();
  return 0;
}
