/*
 * Holds the one state of the player details screen and moves its five texts between fixed-size
 * buffers, which the controls edit, and the strings of the game settings. Loading and storing go
 * through all the fields by one table of member pointers, while setting a single field writes both
 * sides at once. The titles follow from the play mode words and the scenario's first side.
 */
#include "screens/player_details/player_details_state.h"

#include <cstdio>

#include "data/game_database.h"
#include "data/records/record_constants.h"

namespace vostrel {

namespace {

// Indexed by DetailsField, so the order must match the enum: a swapped pair would load and store
// texts under the wrong field.
constexpr std::array<std::string GameSettings::*, kDetailsFieldCount> kDetailsSettingsTexts = {
    &GameSettings::emailSetupName,     &GameSettings::emailSetupAddress, &GameSettings::emailSecondName,
    &GameSettings::emailSecondAddress, &GameSettings::emailFileName,
};

void setDetailsTitleText(DetailsTitleText& title, const char* text) {
  // A text too long for the buffer is cut and still ends in a zero; the "%s" keeps a percent sign
  // in it from being read as a format.
  std::snprintf(title.data(), title.size(), "%s", text);
}

void setDetailsTitlePair(const char* upper, const char* lower) {
  PlayerDetailsState& state = playerDetailsState();
  setDetailsTitleText(state.upperTitle, upper);
  setDetailsTitleText(state.lowerTitle, lower);
}

}  // namespace

PlayerDetailsState& playerDetailsState() {
  static PlayerDetailsState state;
  return state;
}

// Assigns into the existing object, so references to the state stay valid.
void resetPlayerDetailsState() { playerDetailsState() = PlayerDetailsState{}; }

std::string& detailsSettingsText(DetailsField field) {
  return gameSettings().*kDetailsSettingsTexts[static_cast<size_t>(field)];
}

void loadDetailsFields() {
  PlayerDetailsState& state = playerDetailsState();
  for (size_t field = 0; field < kDetailsFieldCount; ++field) {
    DetailsFieldText& text = state.fields[field];
    std::snprintf(text.data(), text.size(), "%s", detailsSettingsText(static_cast<DetailsField>(field)).c_str());
  }
}

void storeDetailsFields() {
  const PlayerDetailsState& state = playerDetailsState();
  for (size_t field = 0; field < kDetailsFieldCount; ++field) {
    detailsSettingsText(static_cast<DetailsField>(field)) = state.fields[field].data();
  }
}

void setDetailsField(DetailsField field, const std::string& text) {
  DetailsFieldText& buffer = playerDetailsState().fields[static_cast<size_t>(field)];
  std::snprintf(buffer.data(), buffer.size(), "%s", text.c_str());
  // Taken from the buffer and not from the text given, so that a cut text is the same on both
  // sides.
  detailsSettingsText(field) = buffer.data();
}

// In a secure game the player setting it up sends the set-up to the
// opponent, who then moves first: the lower block names the first player.
void setDetailsTitles() {
  const std::array<int16_t, kPlayModeWordCount>& words = gameSettings().playModeWords;
  const bool axisFirst = activeScenario().firstSide == kSideAxis;
  // Bidding is tested first and leaves both titles empty, whatever the security word says.
  if (words[kPlayModeBidding] != 0) {
    setDetailsTitlePair("", "");
  } else if (words[kPlayModeSecurity] != 0) {
    // With the Axis moving first, the upper block, the player's own, is the Allied one here, and
    // the Axis one in a game that is not secure.
    if (axisFirst) {
      setDetailsTitlePair("Allied Details", "Axis Details (First Player)");
    } else {
      setDetailsTitlePair("Axis Details", "Allied Details (First Player)");
    }
  } else if (axisFirst) {
    setDetailsTitlePair("Axis Details (First Player)", "Allied Details");
  } else {
    setDetailsTitlePair("Allied Details (First Player)", "Axis Details");
  }
}

void copySecureFlagToDetailsScreen() {
  // openPlayerDetailsScreen writes this copy back to the settings the next time the screen opens.
  playerDetailsState().secureChoice = gameSettings().playModeWords[kPlayModeSecurity];
}

}  // namespace vostrel
