#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "screens/profile_popup/profile_popup.h"

namespace vostrel {

// The five texts the player details screen edits, in the order it shows them.
enum DetailsField : int16_t {
  kDetailsOwnName,
  kDetailsOwnAddress,
  kDetailsOpponentName,
  kDetailsOpponentAddress,
  kDetailsFileName,
  kDetailsFieldCount,
};

// The longest text a field takes.
inline constexpr int16_t kDetailsFieldLength = 35;
using DetailsFieldText = std::array<char, kDetailsFieldLength + 1>;
using DetailsTitleText = std::array<char, 32>;

// What the player details screen keeps between openings.
struct PlayerDetailsState {
  // The settings' secure word as the screen last had it; the screen puts it
  // back into the settings each time it opens.
  int16_t secureChoice = 0;
  // List A fills this player's name and address, list B the opponent's.
  ProfilePopup ownProfiles;
  ProfilePopup opponentProfiles;
  // The fields' buffers: the settings' e-mail set-up texts while the screen is open.
  std::array<DetailsFieldText, kDetailsFieldCount> fields{};
  DetailsTitleText upperTitle{};
  DetailsTitleText lowerTitle{};
  // One "*" for each character of the stored ladder password.
  std::string password;
  // Why the ladder logon failed; empty when it did not.
  std::string logonMessage;
};

PlayerDetailsState& playerDetailsState();
// As at program start: for tests.
void resetPlayerDetailsState();

// The settings' text a field edits.
std::string& detailsSettingsText(DetailsField field);
// The fields take the settings' texts, cut to their length.
void loadDetailsFields();
// The settings take the fields' texts.
void storeDetailsFields();
// The field and its settings text become `text`.
void setDetailsField(DetailsField field, const std::string& text);

// The block titles from the bidding and secure words and the side that moves first.
void setDetailsTitles();
// The screen's secure choice becomes the settings' secure word.
void copySecureFlagToDetailsScreen();

}  // namespace vostrel
