/*
 * Copies five texts from one part of the shared game settings to another, so the typed fields must
 * be stored there first.
 */
#include "screens/player_details/email_setup_seats.h"

#include "data/game_database.h"

namespace vostrel {

void takeEmailSetupIntoSeats() {
  GameSettings& settings = gameSettings();
  settings.seatTexts1[0] = settings.emailSetupName;
  settings.seatTexts2[0] = settings.emailSetupAddress;
  settings.seatTexts1[1] = settings.emailSecondName;
  settings.seatTexts2[1] = settings.emailSecondAddress;
  settings.settingsTexts[0] = settings.emailFileName;
}

}  // namespace vostrel
