#include "game/screen/absent_commands.h"

#include "game/screen/main_screen_ids.h"
#include "ui/control_record.h"

namespace vostrel {

namespace {

struct AbsentCommand {
  int16_t first;
  int16_t last;
  int16_t state;
};

// Buttons whose panel this program does not have. A row goes when its
// panel comes.
constexpr AbsentCommand kAbsentCommands[] = {
    {kUnitFinderButton, kUnitFinderButton, kControlStateDisabled},         // the unit finder
    {kFirstFinderButton, kLastFinderButton, kControlStateHidden},          // the unit finder's own buttons
    {kUnitInformationButton, kUnitInformationButton, kControlStateDisabled},  // the unit information screen
};

}  // namespace

std::optional<int16_t> absentCommandState(int16_t id) {
  for (const AbsentCommand& command : kAbsentCommands) {
    if (isIdBetween(id, command.first, command.last)) return command.state;
  }
  return std::nullopt;
}

}  // namespace vostrel
