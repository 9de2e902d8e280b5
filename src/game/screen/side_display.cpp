/*
 * Keeps the side bar's country label and flag button in step with the current country and steps
 * through the countries of the side to move. A new country goes into the game state first; the
 * refresh then draws it and asks the dependent panels to redraw. The country last handled is
 * remembered twice, in the screen state for the drawing and in the game state for the panel
 * requests, so each part can tell for itself whether it is out of date. Requests for a replacement
 * recount only raise a flag, which the recount clears.
 */
#include <algorithm>
#include <string>

#include "data/game_database.h"
#include "game/markers/side_markers.h"
#include "game/panels/transport/country_labels.h"
#include "game/panels/redraw_request_ids.h"
#include "game/panels/redraw_requests.h"
#include "game/panels/unit_finder/unit_finder.h"
#include "game/screen/main_screen.h"
#include "game/screen/main_screen_ids.h"
#include "game/screen/main_screen_places.h"
#include "game/screen/main_screen_state.h"
#include "gfx/system/ready_graphics.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/placements/placement_panel.h"
#include "rules/units/steps/replacement_units.h"
#include "ui/screen/screen_controls/control_state_ops.h"

namespace vostrel {

namespace {

// The country's name label in the side bar, blanked from the buttons picture.
constexpr int32_t kBlankLabelX = 5;
constexpr int32_t kBlankLabelY = 161;
constexpr int32_t kLabelWidth = 135;
constexpr int32_t kLabelHeight = 16;
constexpr int32_t kLabelOffsetX = 4;
constexpr int32_t kLabelOffsetY = 14;

// The face of button 218: four rows of 19 pixels, restored from a clean copy
// below them before the flags are drawn in.
constexpr int32_t kFlagFaceX = 170;
constexpr int32_t kFlagFaceY = 1;
constexpr int32_t kCleanFaceY = 79;
constexpr int32_t kFlagFaceWidth = 30;
constexpr int32_t kFlagFaceHeight = 56;
constexpr int32_t kFlagRowPitch = 19;
// The hovered and pressed rows show the flag faded.
constexpr int16_t kFadedFlagBlend = 8;

void drawCountryOnSideBar(GraphicsSystem& graphics, int16_t country) {
  const ScreenPlace bar = sideBarOrigin();
  const int32_t labelX = bar.x + kLabelOffsetX;
  const int32_t labelY = bar.y + kLabelOffsetY;
  graphics.qvgsBlit(kMainButtonsPicture, kBlankLabelX, kBlankLabelY, kLabelWidth, kLabelHeight, kScreenWorkPicture,
                    labelX, labelY);
  graphics.qvgsBlit(kMainButtonsPicture, kFlagFaceX, kCleanFaceY, kFlagFaceWidth, kFlagFaceHeight, kMainButtonsPicture,
                    kFlagFaceX, kFlagFaceY);
  constexpr int16_t kRowBlend[] = {0, kFadedFlagBlend, kFadedFlagBlend, 0};
  for (int32_t row = 0; row < 4; ++row) {
    // The rows start at y 1, 20, 39 and 58, all above the clean copy at 79. The two in the middle
    // are the faded ones.
    drawNationFlag(country, kMainButtonsPicture, kFlagFaceX, kFlagFaceY + kFlagRowPitch * row, false,
                   kRowBlend[row]);
  }
  // The flag was drawn into the buttons picture, not the work picture, so the button itself has to
  // be marked for drawing. The rectangle invalidated below covers only the label.
  markControlDirty(kNextCountryButton);
  drawCountryLabel(kScreenWorkPicture, labelX, labelY, std::string(countryName(country)), true);
  graphics.qvgsInvalidateRect(labelX, labelY, kLabelWidth, kLabelHeight);
}

// The placement panel follows the current country.
void followCurrentCountry() {
  setPlacementCountry();
  markControlDirty(kPanelNextUnitButton);
  markControlDirty(kPlacementModeButton);
  requestPanelRedraw(kMapWindowRequest, kMapAllHexesLevel);
}

// The next country of the side to move after `after` in index order, round
// to the side's first; -1 when the side has none.
int16_t nextCountryOfSide(int16_t side, int16_t after) {
  // With countries 2, 5 and 9 on the side, 5 is followed by 9, found at once; after 9 the loop
  // runs out and 2 is returned. A side with a single country gets that country again.
  int16_t first = -1;
  for (int16_t country = 0; country < kCountryCount; ++country) {
    if (countrySide(country) != side) continue;
    if (country > after) return country;
    if (first == -1) first = country;
  }
  return first;
}

}  // namespace

// Returns 0 when the main screen is not the current one, and 1 otherwise, whether or not anything
// had to be drawn.
int16_t refreshSideDisplay(int16_t force) {
  if (!isMainScreenCurrent()) return 0;
  MainScreenState& screen = mainScreenState();
  GameState& state = gameState();
  const int16_t country = state.currentCountry;
  // A current country of -1 is never drawn, as it has no flag or name to show, but the panel
  // requests further down can still go out for it.
  if ((force != 0 || screen.sideDisplayCountry != country) && country != -1) {
    screen.sideDisplayCountry = country;
    GraphicsSystem* graphics = readyGraphicsSystem();
    if (graphics != nullptr) {
      // The lock lasts only to the end of this block, so it is released before the panel requests
      // are made.
      const DisplayLock lock(graphics);
      drawCountryOnSideBar(*graphics, country);
    }
  }
  // Without force the panels are asked to redraw once for each change of country, so repeated
  // calls with the same country cost nothing.
  if (force == 0 && state.sideDisplayCountry == country) return 1;
  state.sideDisplayCountry = country;
  requestPanelRedraw(kTopBarRequest, 1);
  setPlacementCountry();
  requestPanelRedraw(kReplacementButtonRequest, 1);
  requestPanelRedraw(kPlacementPanelRequest, 1);
  requestPanelRedraw(kTransportCountsRequest, 1);
  return 1;
}

void selectNextCountry() {
  // The selection and the chosen asset are given up before the search, so they are gone even when
  // the side turns out to have no country.
  clearSelection(false, false);
  cancelSelectedAsset();
  GameState& state = gameState();
  // The search goes on from the country last shown on the side bar, not from the game state's
  // current country.
  const int16_t country = nextCountryOfSide(state.sideToMove, mainScreenState().sideDisplayCountry);
  if (country == -1) return;
  state.currentCountry = country;
  state.selectedCountry = country;
  if (isUnitFinderOpen() != 0) openUnitFinder(0);
  // Runs after the game state has its new country, which the placement panel is to follow.
  followCurrentCountry();
  requestPanelRedraw(kPlacementPanelRequest, 1);
  // Forced, because a side with one country comes round to the same one, and an unforced refresh
  // would then skip the drawing.
  refreshSideDisplay(1);
  requestMainButtonsRecount();
  redrawUnitFinder(0);
}

void refreshSideButtons() {
  followCurrentCountry();
  refreshSideDisplay(1);
}

void requestMainButtonsRecount() { mainScreenState().replacementRecountDue = 1; }

void markAssetButtonStale() { mainScreenState().refitButtonStale = 1; }

void recountReplacementDisplay() {
  int16_t infantryLost = 0;
  int16_t mechanizedLost = 0;
  int16_t infantryRecovering = 0;
  int16_t mechanizedRecovering = 0;
  countReplacementUnits(infantryLost, mechanizedLost, infantryRecovering, mechanizedRecovering);
  CountryRecord* country = countryRecord(gameState().currentCountry);
  if (country != nullptr) {
    // The number shown is what the pool can cover: with 3 in the pool and 2 lost plus 4
    // recovering, the smaller of 3 and 6 gives 3.
    country->infantryReplacementFlag =
        static_cast<uint8_t>(std::min<int>(country->infantryPool, infantryLost + infantryRecovering));
    country->mechanizedReplacementFlag =
        static_cast<uint8_t>(std::min<int>(country->mechanizedPool, mechanizedLost + mechanizedRecovering));
  }
  // Cleared even when there is no current country, so the recount is not due again until the next
  // request.
  mainScreenState().replacementRecountDue = 0;
}

}  // namespace vostrel
