#pragma once

#include <cstdint>

#include "ui/control_table/control_record.h"

namespace vostrel {

// The tournament set-up screen (25, from the title screen) and the ids it
// answers for.
inline constexpr int16_t kTournamentScreen = 25;
inline constexpr int16_t kTournamentMakeFile = 409;
inline constexpr int16_t kTournamentMakeAndSend = 410;
inline constexpr int16_t kTournamentSeedRandom = 411;
inline constexpr int16_t kTournamentGoBack = 154;
// The labels, the fields, the pop-up lists and the status texts.
inline constexpr int16_t kTournamentFieldId = -100;

// The screen's typed texts.
enum TournamentEntry : int16_t {
  kTournamentSeedEntry,
  kTournamentAxisNameEntry,
  kTournamentAxisAddressEntry,
  kTournamentAlliedNameEntry,
  kTournamentAlliedAddressEntry,
  kTournamentEntryCount,
};

// Builds the table afresh, its fields bound to the screen's state and to
// the tournament settings as they stand now.
ControlRecord* buildTournamentControls();
ControlRecord* tournamentControls();
ControlRecord& tournamentEntry(TournamentEntry entry);
// The page's fields, pop-up lists and status texts are drawn again at the
// next poll.
void redrawTournamentFields();

}  // namespace vostrel
