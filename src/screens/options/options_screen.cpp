#include "screens/options/options_screen.h"

#include "audio/effects/sound_manager.h"
#include "data/game_database.h"
#include "game/view/map_viewport.h"
#include "gfx/system/ready_graphics.h"
#include "rules/map/display_switches.h"
#include "rules/map/game_in_play.h"
#include "rules/screen_services.h"
#include "screens/options/credits_roll.h"
#include "screens/options/options_controls.h"
#include "screens/options/options_volumes.h"
#include "screens/options/page_panel.h"
#include "screens/title/version_text_drawing.h"
#include "shell/options/options_file.h"
#include "shell/shell_seams.h"
#include "ui/controls/option_buttons.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_state.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel {

namespace {

constexpr const char* kOptionsButtonsEntry = "ButtonsStart.bmp";
constexpr int16_t kOptionsTitleScreen = 2;
constexpr int16_t kOptionsClearScreen = 1;
// The credits roll over the title's picture, darkened to 5/8 with black.
constexpr uint16_t kOptionsDarkenBlend = 1;
constexpr int32_t kOptionsBackgroundWidth = 1024;
constexpr int32_t kOptionsBackgroundHeight = 768;
// The larger layout needs this mode of the display.
constexpr int32_t kOptionsLargeModeWidth = 1280;
constexpr int32_t kOptionsLargeModeHeight = 1024;
constexpr int32_t kOptionsLargeModeBits = 16;

bool optionsMusicIsOff() { return getDisplayOption(SWITCH_MUSIC_OFF) != 0; }
bool optionsSoundIsOff() { return getDisplayOption(SWITCH_SOUND_OFF) != 0; }

bool optionsDisplayHasLargeMode() {
  const GraphicsSystem* graphics = readyGraphicsSystem();
  return graphics != nullptr &&
         graphics->qvgsHasDisplayMode(kOptionsLargeModeWidth, kOptionsLargeModeHeight, kOptionsLargeModeBits);
}

void darkenCreditsBackground() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  graphics->qvgsFillRect(kScreenBackgroundPicture, uiColours().colourBlack.packed, 0, 0, kOptionsBackgroundWidth,
                         kOptionsBackgroundHeight, kOptionsDarkenBlend);
  drawPagePanel(*graphics, kCreditsPanel);
}

// The settings' page stands on the title's picture, whose left panel ends at
// x 556: the volumes' labels and fields, at x 538 to 742, stood across its
// edge on the map beside it, and the list labels ran over that edge. This
// panel takes the left panel's place and reaches to the credits' right edge,
// short of the right panel, so that every label and field stands on it; it
// is dark enough for the controls' grey texts to read on it.
constexpr PagePanel kOptionsPanel{.x = 16, .y = 196, .w = 756, .h = 548, .red = 36, .green = 44, .blue = 32};

void drawOptionsPanel() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  drawPagePanel(*graphics, kOptionsPanel);
}

void clearOptionsOverlay() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  graphics->qvgsFillRect(kScreenWorkPicture, uiColours().colourKey.packed, 0, 0, graphics->qvgsGetScreenWidth(),
                         graphics->qvgsGetScreenHeight(), 0);
}

// Music on again plays at the volume of the field, even after leaving with
// the music off set the player's volume to 0.
void switchOptionsMusicOn() {
  showOptionsMusicCaption(true);
  toggleDisplayOption(SWITCH_MUSIC_OFF, 0);
  drawOptionsVersion();
  ShellSoundServices& sound = shellSound();
  sound.setMusicVolume(optionsScreenState().musicVolume);
  sound.startMusicThread();
  sound.resumeMusic();
}

void switchOptionsMusicOff() {
  showOptionsMusicCaption(false);
  toggleDisplayOption(SWITCH_MUSIC_OFF, 0);
  drawOptionsVersion();
  shellSound().pauseMusic();
}

void switchOptionsSound() {
  if (optionsSoundIsOff()) {
    showOptionsSoundCaption(true);
    toggleDisplayOption(SWITCH_SOUND_OFF, 0);
    playOptionsTestSound();
    return;
  }
  showOptionsSoundCaption(false);
  toggleDisplayOption(SWITCH_SOUND_OFF, 0);
}

void leaveOptionsScreen() {
  optionsScreenState().creditsRolling = 0;
  commitTextEntry();
  applyChangedOptionsVolumes();
  if (optionsMusicIsOff()) shellSound().setMusicVolume(0);
  // The map takes the areas' colour afresh, which the list may have changed.
  gameSettings().aoColourPrepared = 0;
  screenServices().requestScreen(kOptionsTitleScreen);
  writeOptions();
}

}  // namespace

OptionsScreenState& optionsScreenState() {
  static OptionsScreenState state;
  return state;
}

void resetOptionsScreenState() { optionsScreenState() = OptionsScreenState{}; }

void openOptionsScreen(int16_t page) {
  OptionsScreenState& state = optionsScreenState();
  state.page = page;
  state.no1280 = optionsDisplayHasLargeMode() ? 0 : 1;
  state.creditsCounter = 0;
  if (page == kOptionsPage) {
    showOptionsMusicCaption(!optionsMusicIsOff());
    showOptionsSoundCaption(!optionsSoundIsOff());
    if (getSoundManager().foundNoDevice()) showOptionsSoundUnavailable();
    state.musicVolume = optionsMusicVolumeSetting();
    state.soundVolume = optionsSoundVolumeSetting();
    drawOptionsPanel();
  } else {
    state.creditsRolling = 1;
    darkenCreditsBackground();
  }
  setMapShown(0);
  setGameInPlay(false);
  GameState& game = gameState();
  game.sideOptions[kSideAxis][kOptionAlwaysVisible] = 1;
  game.sideOptions[kSideAllied][kOptionAlwaysVisible] = 1;
  if (!loadEditorPicture(kEditorButtonsPicture, kOptionsButtonsEntry)) return;
  clearOptionsOverlay();
  openScreen(optionsPageControls(page), kEditorButtonsPicture, drawOptionsVersion, handleOptionsCommand,
             queryOptionsControlState, kOptionsClearScreen);
}

void drawOptionsVersion() { drawProgramVersion(); }

int16_t queryOptionsControlState(int16_t id) {
  switch (id) {
    case kOptionsFieldId: applyChangedOptionsVolumes(); return kControlStateNormal;
    case kOptionsResolutionButton:
      return optionsScreenState().no1280 != 0 ? kControlStateDisabled : kControlStateNormal;
    case kOptionsMusicButton:
    case kOptionsSoundButton:
      return getSoundManager().foundNoDevice() ? int16_t{kControlStateDisabled} : kNoStateWish;
    default: return kNoStateWish;
  }
}

int16_t handleOptionsCommand(int16_t id, int16_t /*modifier*/) {
  switch (id) {
    case kOptionsBackButton: leaveOptionsScreen(); return kAnswerScreenClosed;
    case kOptionsMusicButton:
      if (optionsMusicIsOff()) {
        switchOptionsMusicOn();
      } else {
        switchOptionsMusicOff();
      }
      return kAnswerRedrawAll;
    case kOptionsSoundButton: switchOptionsSound(); return kAnswerRedrawAll;
    case kOptionsResolutionButton:
    case kOptionsGeographicalNamesButton: cycleOptionButton(id); return kAnswerHandled;
    default: return kAnswerFrameworkAction;
  }
}

}  // namespace vostrel
