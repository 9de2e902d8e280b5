#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/hexes/overlays/hex_overlays.h"
#include "game/panels/panel_refresh_state.h"
#include "game/panels/phase_panels/phase_panel_state.h"
#include "game/panels/redraw_requests.h"
#include "game/panels/unit_finder/unit_finder_state.h"
#include "game/screen/main_screen.h"
#include "game/screen/main_screen_state.h"
#include "rules/map/display_switches.h"
#include "rules/map/marks/map_mark_flags.h"
#include "rules/map/movement/stack_move_fixture.h"
#include "rules/map/selection/unit_finder.h"
#include "rules/saved_game_services.h"
#include "ui/screen/screen_prompt_services.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {

// Saves as the main screen asks for them; nothing is written.
class SavesAsked : public NoSavedGames {
public:
  SavesAsked() { installSavedGames(this); }
  ~SavesAsked() override { installSavedGames(nullptr); }
  SavesAsked(const SavesAsked&) = delete;
  SavesAsked& operator=(const SavesAsked&) = delete;

  struct Save {
    std::string name;
    int kind = 0;
    bool notThePlayers = false;
    bool operator==(const Save&) const = default;
  };

  bool saveGameAs(const std::string& name, int kind, bool notThePlayers) override {
    saves.push_back({name, kind, notThePlayers});
    return true;
  }

  std::vector<Save> saves;
};

// The end-of-turn prompts asked for.
class EndTurnPromptsAsked : public NoScreenPrompts {
public:
  EndTurnPromptsAsked() { installScreenPrompts(this); }
  ~EndTurnPromptsAsked() override { installScreenPrompts(nullptr); }
  EndTurnPromptsAsked(const EndTurnPromptsAsked&) = delete;
  EndTurnPromptsAsked& operator=(const EndTurnPromptsAsked&) = delete;

  void showEndTurnPrompt(int16_t kind) override { kinds.push_back(kind); }

  std::vector<int16_t> kinds;
};

// The small map with side 1 to move and every seam recorded, the main
// screen's words as in a fresh run and no screen open.
class MainScreenCommandsTest : public StackMoveTest {
protected:
  void SetUp() override {
    StackMoveTest::SetUp();
    resetScreenWords();
  }
  void TearDown() override {
    closeScreen();
    resetScreenWords();
    StackMoveTest::TearDown();
  }

  static void resetScreenWords() {
    resetMainScreenState();
    screenState() = ScreenState{};
    panelRefreshState() = {};
    clearDisplaySwitches();
    mapMarkFlags() = {};
    phasePanelState() = {};
    unitFinderState() = {};
    hexOverlayState() = {};
    resetUnitFinder();
  }

  // The main screen's table becomes the current screen, with the screen's
  // own callbacks but without its drawing.
  static void openMainScreenTable() {
    openScreen(mainScreenControls(), kMainButtonsPicture, nullptr, mainScreenButtonEvent, mainScreenButtonState, 0);
  }

  // Countries 0-6 on the sides given, side 0 for a country in no side.
  static void setCountrySides(const std::vector<uint8_t>& sides) {
    for (size_t country = 0; country < gameDatabase().countries.size(); ++country) {
      gameDatabase().countries[country].side = country < sides.size() ? sides[country] : 0;
    }
  }

  static int16_t mapWindowRequest() { return pendingRedrawRequest(13); }
};

}  // namespace vostrel::test
