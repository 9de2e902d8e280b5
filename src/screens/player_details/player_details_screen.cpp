/*
 * Opens the player details screen and answers its commands and state queries. Opening fills the
 * shared state and then hands the control table and both handlers to the screen framework. The
 * state query is also where a profile picked from a list is taken up, so the texts can change
 * while the screen is merely being polled. Whichever way a command leaves for another screen, the
 * text entry has been ended and the fields stored in the game settings before that screen is
 * requested.
 */
#include "screens/player_details/player_details_screen.h"

#include <string>

#include "data/game_database.h"
#include "game/view/map_viewport.h"
#include "net/profiles/profile_files.h"
#include "rules/screen_services.h"
#include "screens/player_details/player_details_accept.h"
#include "screens/player_details/player_details_controls.h"
#include "screens/player_details/player_details_state.h"
#include "shell/prompts/prompt.h"
#include "ui/controls/option_buttons.h"
#include "ui/popup_menu/popup_menu.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_controls/control_state_ops.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_state.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel {

namespace {

constexpr const char* kDetailsButtonsEntry = "ButtonsStart.bmp";
constexpr int16_t kDetailsGameStartScreen = 101;
constexpr int16_t kDetailsProfileEditorScreen = 4;
constexpr int16_t kDetailsClearScreen = 1;
// The character code of '@'.
constexpr int32_t kDetailsAtSignKey = 64;
constexpr const char* kDetailsRefusalTitle = "Email Game Not Accepted";

int16_t detailsControlUnless(bool disabled) { return disabled ? kControlStateDisabled : kControlStateNormal; }

// A profile chosen from a list fills that player's name and address; a text
// entry in progress goes on with the texts the profile gave.
void takeDetailsProfileChoice(ProfilePopup& popup, DetailsField name, DetailsField address) {
  const ProfilePopupChoice choice = takeProfilePopupChoice(popup);
  if (choice.profile == nullptr) return;
  ControlRecord* entry = getTextEntryControl();
  // An entry running in a control that is not one of this screen's fields is left alone: it is
  // neither ended nor begun again.
  if (!isPlayerDetailsField(entry)) entry = nullptr;
  // Ended before the buffers are rewritten and begun again on the same field afterwards, so that
  // the entry starts from the new text.
  if (entry != nullptr) endTextEntry();
  setDetailsField(name, choice.profile->properName);
  setDetailsField(address, choice.profile->emailAddress);
  if (entry != nullptr) beginTextEntry(*entry);
  redrawPlayerDetailsFields();
}

void takeDetailsProfileChoices() {
  PlayerDetailsState& state = playerDetailsState();
  takeDetailsProfileChoice(state.ownProfiles, kDetailsOwnName, kDetailsOwnAddress);
  takeDetailsProfileChoice(state.opponentProfiles, kDetailsOpponentName, kDetailsOpponentAddress);
}

// The texts typed so far are kept as the screen is left.
int16_t leavePlayerDetails(int16_t screen) {
  // The entry ends first, so that the buffers are final when they are copied to the settings.
  endTextEntry();
  storeDetailsFields();
  screenServices().requestScreen(screen);
  return kAnswerScreenClosed;
}

// The choice stays when the player visits the profiles and comes back.
void toggleDetailsSecurity() {
  // The button is cycled first, because the copy and the titles below both read the security word
  // of the settings.
  cycleOptionButton(kDetailsSecurity);
  copySecureFlagToDetailsScreen();
  setDetailsTitles();
  markStatusTextsDirty();
  markControlDirty(kDetailsAccept);
}

}  // namespace

void openPlayerDetailsScreen(int16_t /*screen*/) {
  PlayerDetailsState& state = playerDetailsState();
  GameSettings& settings = gameSettings();
  // The screen's own copy of the choice overwrites the settings word, before setDetailsTitles
  // reads that word below.
  settings.playModeWords[kPlayModeSecurity] = state.secureChoice;
  prepareLadderLogonTexts();
  setPopupScrollCallback(scrollPlayerDetailsProfiles, 0);
  setMapShown(0);
  listProfileFiles();
  refillProfilePopup(state.ownProfiles);
  refillProfilePopup(state.opponentProfiles);
  GameState& game = gameState();
  game.sideOptions[kSideAxis][kOptionAlwaysVisible] = 1;
  game.sideOptions[kSideAllied][kOptionAlwaysVisible] = 1;
  if (!loadEditorPicture(kEditorButtonsPicture, kDetailsButtonsEntry)) return;
  // The field records point at these buffers, so they are filled before the screen opens on them.
  loadDetailsFields();
  openScreen(playerDetailsControls(), kEditorButtonsPicture, nullptr, handlePlayerDetailsCommand,
             queryPlayerDetailsControlState, kDetailsClearScreen);
  // The titles depend on the security word and the scenario's first side, so they are worked out
  // anew at each opening and their status texts marked for drawing.
  setDetailsTitles();
  markStatusTextsDirty();
}

int16_t queryPlayerDetailsControlState(int16_t id) {
  takeDetailsProfileChoices();
  const PlayerDetailsState& state = playerDetailsState();
  switch (id) {
    // Each at-sign key works only while its own address field is being typed in, as its command
    // needs a running entry to receive the character.
    case kDetailsOwnAtSign: return detailsControlUnless(!isTextEntryActive(&playerDetailsField(kDetailsOwnAddress)));
    case kDetailsOpponentAtSign:
      return detailsControlUnless(!isTextEntryActive(&playerDetailsField(kDetailsOpponentAddress)));
    // Judges the field's buffer and not the setting, which receives typed text only when the
    // fields are stored.
    case kDetailsAccept: return detailsControlUnless(!isAcceptableEmailFileName(state.fields[kDetailsFileName].data()));
    case kDetailsGoBack:
    case kDetailsProfiles:
    case kDetailsCancel:
    case kDetailsSecurity:
    case kDetailsFieldId: return kControlStateNormal;
    default: return kNoStateWish;
  }
}

int16_t handlePlayerDetailsCommand(int16_t id, int16_t /*modifier*/) {
  switch (id) {
    case kDetailsProfiles: return leavePlayerDetails(kDetailsProfileEditorScreen);
    case kDetailsOwnAtSign:
    // One action serves both keys: the character goes to the running text entry, and the state
    // query enables only the key that belongs to it.
    case kDetailsOpponentAtSign: forwardKeyToTextEntry(kDetailsAtSignKey); return kAnswerHandled;
    case kDetailsSecurity: toggleDetailsSecurity(); return kAnswerHandled;
    case kDetailsCancel: {
      GameSettings& settings = gameSettings();
      // This is what sets "Cancel" apart from "Go Back": both store the texts and return to the
      // game-start screen, but only this one takes back the e-mail and bidding modes.
      settings.playModeWords[kPlayModeEmailGame] = 0;
      settings.playModeWords[kPlayModeBidding] = 0;
      return leavePlayerDetails(kDetailsGameStartScreen);
    }
    case kDetailsGoBack: return leavePlayerDetails(kDetailsGameStartScreen);
    case kDetailsAccept: {
      std::string refusal;
      if (!acceptEmailGame(refusal)) {
        // The screen stays open for the player to mend what the prompt names.
        if (!refusal.empty()) showMessagePrompt(kDetailsRefusalTitle, refusal);
        return kAnswerHandled;
      }
      // Does not go through leavePlayerDetails, since acceptEmailGame has already ended the entry
      // and stored the fields.
      screenServices().requestScreen(kDetailsGameStartScreen);
      return kAnswerScreenClosed;
    }
    default: return kAnswerFrameworkAction;
  }
}

// The open list is recognised by the address of its items; items that belong to neither popup
// scroll nothing and give 0.
int16_t scrollPlayerDetailsProfiles(int16_t down, PopupMenuItem* items) {
  PlayerDetailsState& state = playerDetailsState();
  for (ProfilePopup* popup : {&state.ownProfiles, &state.opponentProfiles}) {
    if (items == popup->items.data()) return scrollProfilePopup(*popup, down != 0) ? 1 : 0;
  }
  return 0;
}

// Can be asked before the screen has ever opened, because playerDetailsField builds the table when
// needed.
bool isEditingDetailsFileName() { return isTextEntryActive(&playerDetailsField(kDetailsFileName)); }

bool isEditingDetailsAddress() {
  return isTextEntryActive(&playerDetailsField(kDetailsOwnAddress)) ||
         isTextEntryActive(&playerDetailsField(kDetailsOpponentAddress));
}

}  // namespace vostrel
