/*
 * Connects the rules, the shell and the screen framework to the game's drawing, panel and pointer
 * functions. Three adapter objects implement the service interfaces and mostly forward each call
 * to a free function, converting argument types on the way; they hold no data of their own, so all
 * state stays with the functions they call. installGameViews creates the adapters once, registers
 * them and sets the placement panel's command handlers. Until it has run, calls through the
 * services do not reach the functions here.
 */
#include "game/game_views.h"

#include "game/battle/battle_panel.h"
#include "game/battle/battle_setup_panel.h"
#include "game/battle/battle_setup_state.h"
#include "game/battle/fire_display/fire_display.h"
#include "game/battle/screen_areas/combat_screen_areas.h"
#include "game/counters/popup_item_pictures.h"
#include "game/hexes/contents/hex_contents.h"
#include "game/info/unit_info_screen.h"
#include "game/hexes/contents/hex_contents_state.h"
#include "game/hexes/ground/hex_ground.h"
#include "game/hexes/overlays/hex_overlays.h"
#include "game/markers/contact_mark_box.h"
#include "game/overview/overview_map.h"
#include "game/panels/phase_panels/capture_panel.h"
#include "game/panels/command_bar/command_bar.h"
#include "game/panels/turn_panels/computer_turn_panel.h"
#include "game/panels/drop_zones/drop_zone_collection.h"
#include "game/panels/drop_zones/drop_zone_landing.h"
#include "game/panels/drop_zones/drop_zone_panel.h"
#include "game/panels/formation/formation_area_lookup.h"
#include "game/panels/formation/formation_panel.h"
#include "game/panels/stack/hex_stack_panel.h"
#include "game/panels/command_bar/hexside_marks.h"
#include "game/panels/phase_panels/phase_panel_state.h"
#include "game/panels/placement/placement_panel_pointer.h"
#include "game/panels/placement/placement_panel_view.h"
#include "game/panels/redraw_requests.h"
#include "game/panels/replay_status/replay_status_box.h"
#include "game/panels/turn_panels/replay_panel.h"
#include "game/panels/unit_finder/unit_finder.h"
#include "game/pointer/map_pointer.h"
#include "game/screen/main_screen.h"
#include "game/screen/main_screen_ids.h"
#include "game/screen/main_screen_state.h"
#include "game/turns/human_turn_end.h"
#include "game/turns/turn_hand_off.h"
#include "game/turns/unplaced_panel_items.h"
#include "game/view/die_roll_popup.h"
#include "game/view/edge_scroll.h"
#include "game/view/map_viewport.h"
#include "game/view/map_window_redraw.h"
#include "game/view/objective_labels.h"
#include "rules/game_panel_services.h"
#include "rules/map/map_view_services.h"
#include "ui/services/map_screen_services.h"
#include "ui/screen/command_areas.h"

namespace vostrel {

namespace {

// Keeps the low 16 bits without a range check: -1 stays -1, but 70000 becomes 4464. It suits hex
// positions, unit indexes and modes, which have to fit in 16 bits before they get here.
int16_t narrow(int32_t value) { return static_cast<int16_t>(value); }

// The map view as the rules see it.
class GameMapView : public HeadlessMapView {
public:
  // The namespace prefix is essential in these forwarders. Inside the class the plain name finds
  // the member first, so without the prefix the method would call itself without end.
  void requestPanelRedraw(int32_t id, int32_t value) override { vostrel::requestPanelRedraw(narrow(id), narrow(value)); }
  void setRangeMarkKind(int32_t kind) override { vostrel::setRangeMarkKind(narrow(kind)); }
  void setRangeMarkMode(int32_t mode) override { vostrel::setRangeMarkMode(narrow(mode)); }
  // The free function returns an integer flag, and any value but 0 counts as active.
  bool isMapViewActive() const override { return vostrel::isMapViewActive() != 0; }
  bool isHexOverlayOn() const override { return vostrel::isHexOverlayOn(); }
  void setMapShown(int16_t shown) override { vostrel::setMapShown(shown); }
  int16_t getCurrentFormation() const override { return vostrel::getCurrentFormation(); }
  void drawObjectiveNames(bool force) override { vostrel::drawObjectiveNames(force); }
  void drawHex(int32_t column, int32_t row, int32_t x, int32_t y, int32_t picture) override {
    // Only the hex position is narrowed; the pixel position and the picture number keep their full
    // width.
    vostrel::drawHex(narrow(column), narrow(row), x, y, picture);
  }
  void drawHexContents(int32_t column, int32_t row, int32_t x, int32_t y, int32_t picture) override {
    vostrel::drawHexContents(narrow(column), narrow(row), x, y, picture);
  }
  void drawHexOverlay(int32_t column, int32_t row, int32_t x, int32_t y, int32_t picture) override {
    vostrel::drawHexOverlay(narrow(column), narrow(row), x, y, picture);
  }
  int16_t centreViewOn(int32_t column, int32_t row, bool testOnly, bool forceFull) override {
    // The 16-bit result is handed back as it is, so its meaning is set by the free function alone.
    return vostrel::centreViewOn(narrow(column), narrow(row), testOnly, forceFull);
  }
  void selectFormation(int32_t formation) override { vostrel::selectFormation(narrow(formation)); }
  void getViewOrigin(int32_t& column, int32_t& row) const override {
    // The free function fills 16-bit references, which cannot bind to the caller's 32-bit
    // variables, so the values pass through locals. Starting them at zero gives the caller a
    // defined position even if nothing is written.
    int16_t originColumn = 0;
    int16_t originRow = 0;
    vostrel::getViewOrigin(originColumn, originRow);
    column = originColumn;
    row = originRow;
  }
  void makeHexVisible(int32_t column, int32_t row) override { vostrel::makeHexVisible(narrow(column), narrow(row)); }
  void selectHex(int32_t column, int32_t row) override { vostrel::selectHex(narrow(column), narrow(row)); }
  void getSelectedHex(int32_t& column, int32_t& row) const override {
    // Locals are needed here for the same reason as in getViewOrigin, and widening keeps the sign,
    // so a negative column or row reaches the caller unchanged.
    int16_t selectedColumn = 0;
    int16_t selectedRow = 0;
    vostrel::getSelectedHex(selectedColumn, selectedRow);
    column = selectedColumn;
    row = selectedRow;
  }
  void redrawMapWindow(int32_t mode, bool presentAll) override {
    // The free function takes a number for presentAll, so the flag is spelled out as 1 or 0.
    vostrel::redrawMapWindow(narrow(mode), presentAll ? 1 : 0);
  }
  bool clearHexsideMarks() override { return vostrel::clearHexsideMarks(); }
  void requestAllPanelsRedraw() override { vostrel::requestAllPanelsRedraw(); }
  void clampViewOrigin() override { vostrel::clampViewOrigin(); }
  void scrollViewTo(int32_t column, int32_t row, int32_t mode) override {
    vostrel::scrollViewTo(narrow(column), narrow(row), narrow(mode));
  }
  void edgeScroll() override { vostrel::edgeScroll(); }
  void showArtilleryRangeOverlay(int32_t unit) override { vostrel::showArtilleryRangeOverlay(narrow(unit)); }
  // The free function has a different name from the member, so this call needs no namespace prefix
  // to avoid recursion.
  void clearAiMatrixOverlay() override { clearAiOverlay(); }
  void drawOverviewMap(int32_t mode, int32_t redraw) override { vostrel::drawOverviewMap(narrow(mode), narrow(redraw)); }
  void drawOverviewViewBox(int32_t column, int32_t row) override {
    // The interface has no counterpart for the last argument, so calls through it pass 0.
    vostrel::drawOverviewViewBox(narrow(column), narrow(row), 0);
  }
  // Reads the main screen's own flag, so the answer follows a toggle at once. drawUnitWithSteps
  // asks for it through the map view to decide between lost tiles and real step states.
  bool isEliminatedUnitsViewOn() const override { return mainScreenState().eliminatedUnitsViewOn != 0; }
  void toggleEliminatedUnitsView() override { vostrel::toggleEliminatedUnitsView(); }
};

// The panels as the rules see them: the game screen mode, the stack the side
// panels show, the formation panel's selection, the main screen's side
// display and buttons, and what the battle and fire displays draw.
class GameScreenPanels : public GamePanelServices {
public:
  void setGameScreenMode(int16_t mode) override { vostrel::setGameScreenMode(mode); }
  // The pointer is passed on as given, null included, and nothing here keeps a copy of the record.
  void setPanelStackMove(const StackMoveRecord* record) override { vostrel::setPanelStackMove(record); }
  void resetPanelFormationSelection() override { vostrel::resetPanelFormationSelection(); }
  PanelAreaSlot getPanelAreaSlot() const override { return vostrel::getPanelAreaSlot(); }
  void setPanelAreaSlot(uint8_t slot) override { vostrel::setPanelAreaSlot(slot); }
  int16_t activeUseOption() const override { return vostrel::activeUseOption(); }
  void showActionIndicator(int16_t action, bool force) override { vostrel::showActionIndicator(action, force); }
  void refreshSideButtons() override { vostrel::refreshSideButtons(); }
  // The unprefixed call reaches the member of that name below, which forwards to the free
  // function. A refit request and an asset request therefore mark the same button.
  void markRefitButtonStale() override { markAssetButtonStale(); }
  void requestMainButtonsRecount() override { vostrel::requestMainButtonsRecount(); }
  void markAssetButtonStale() override { vostrel::markAssetButtonStale(); }
  bool isDropZonePanelOpen() const override { return vostrel::isDropZonePanelOpen() != 0; }
  void openMainScreen() override { vostrel::openMainScreen(); }
  void handOffTurn() override { vostrel::handOffTurn(); }
  void refreshOpenUnitFinder() override { refreshUnitFinderAfterUnitChange(); }
  // The game loader closes it off the main screen, where nothing is drawn.
  void closeUnitFinder() override {
    // Despite its name, openUnitFinder with 0 is the closing call, used while the main screen is
    // there to be redrawn. Elsewhere only the open flag is cleared, so that no drawing is started.
    if (isMainScreenCurrent()) {
      openUnitFinder(0);
    } else {
      setUnitFinderOpen(0);
    }
  }
  void openComputerTurnPanel() override { vostrel::openComputerTurnPanel(); }
  void openReplayPanel() override { vostrel::openReplayPanel(); }
  int16_t collectSurrenderCaptures() override { return vostrel::collectSurrenderCaptures(); }
  void openCapturePanel() override { vostrel::openCapturePanel(); }
  int16_t collectDropZonesToPlace() override { return vostrel::collectDropZonesToPlace(); }
  // The argument is accepted for the interface and dropped, as the free function takes none; the
  // caller's value has no influence on what the panel shows.
  void openDropZonePanel(int16_t) override { vostrel::openDropZonePanel(); }
  int16_t landUnitAtDropZone(int16_t unit) override { return vostrel::landUnitAtDropZone(unit); }
  void computeBattlePanelValues() override { vostrel::computeBattlePanelValues(); }
  void showDieRollPopup(const BombardRecord& record) override { vostrel::showDieRollPopup(record); }
  void eraseDieRollPopup() override { vostrel::eraseDieRollPopup(); }
  void refreshBattleCommitButton() override { vostrel::refreshBattleCommitButton(); }
  void drawBattlePanel() override { vostrel::drawBattlePanel(); }
  void openBattlePanel() override { vostrel::openBattlePanel(); }
  // The area is worked out at the time of the call, so the clearing follows the box's current
  // place.
  void clearStripAboveBattlePanel() override { clearScreenArea(stripAboveCombatTableBox()); }
  void clearBattlePanelBox() override { clearScreenArea(vostrel::battlePanelBox()); }
  void fillContactMarkBox() override { vostrel::fillContactMarkBox(); }
  // The set-up screen's state poll highlights its return button once it sees
  // this differ from the battle record's own resolved flag.
  void markBattleResolved() override { battleSetupState().resolvedShown = 1; }
  void drawFireDisplay(const BombardRecord& record) override { vostrel::drawFireDisplay(record); }
  void drawReplayStatusBox() override { vostrel::drawReplayStatusBox(); }
  // The placement panel's replacement (row 6) or transport (row 7) option
  // chosen last, and its button.
  int16_t gamePanelMode() const override { return placementPanelView().optionRow; }
  // Row and slot come from the same panel view but through two calls, so a caller who needs a
  // matching pair should read both before the panel can handle another click.
  int16_t gamePanelChoice() const override { return placementPanelView().optionSlot; }
  // The panels' hit tests read the pointer's height only.
  int16_t stackPanelUnitAt(int32_t, int32_t y, int16_t& moving) const override {
    // The result is the return value, while moving is filled in through the reference; the unused
    // first parameter keeps the signature the interface asks for.
    return vostrel::stackPanelUnitAt(y, moving);
  }
  int16_t battleStackPanelUnitAt(int32_t, int32_t y, int16_t& moving, int16_t& slot) const override {
    return vostrel::battleStackPanelUnitAt(y, moving, slot);
  }
};

// The main game screen and the map's pointer as the shell and the screen
// framework see them.
class GameMapScreen : public HeadlessMapScreen {
public:
  // The map view's edgeScroll ends in the same function, so a scroll started through either
  // interface acts on the same view.
  void edgeScroll() override { vostrel::edgeScroll(); }
  void endTurnWithAutoSave() override { vostrel::endTurnWithAutoSave(); }
  bool hasUnplacedPanelItems(int16_t bombard, int16_t all) const override {
    return vostrel::hasUnplacedPanelItems(bombard, all);
  }
  void refreshGamePanels() override { vostrel::refreshGamePanels(); }
  // The tick count is narrowed as well, so it has to stay at or below 32767; 32768 would arrive as
  // -32768.
  void animateSelectedHexCursor(int32_t ticks) override { vostrel::animateSelectedHexCursor(narrow(ticks)); }
  bool isMainScreenCurrent() const override { return vostrel::isMainScreenCurrent(); }
  void restoreSavedViewOrigin() override { vostrel::restoreSavedViewOrigin(); }
  void setViewOrigin(int32_t column, int32_t row) override { vostrel::setViewOrigin(narrow(column), narrow(row)); }
  // Two flags guard orders, one for the main screen and one for the map, and they are changed
  // together so that neither route stays open alone. Calls are not counted here: a single
  // unlockOrders sets both flags again however many locks came before it.
  void lockOrders() override {
    setMainScreenUnlocked(0);
    setMapOrdersUnlocked(0);
  }
  void unlockOrders() override {
    setMainScreenUnlocked(1);
    setMapOrdersUnlocked(1);
  }
  // Suspends the main screen's pointer, which is the one that serves the side panels here.
  void suspendSidePanelPointer() override { suspendMainScreenPointer(); }
  void mapPointerEvent(InputEvent& event, int32_t type, int16_t held, int16_t pressed) override {
    vostrel::mapPointerEvent(event, type, held, pressed);
  }
  void magnifierPointerEvent(InputEvent& event, int16_t begin) override { vostrel::magnifierPointerEvent(event, begin); }
  void overviewMapClick(InputEvent& event) override { vostrel::overviewMapClick(event); }
  bool isDropZonePanelOpen() const override { return vostrel::isDropZonePanelOpen() != 0; }
  bool isCapturePanelOpen() const override { return vostrel::isCapturePanelOpen() != 0; }
  bool isPointerInPlacementPanel(int32_t x, int32_t y) const override {
    // The panel's hit test takes an event, so one is made up that carries just the position. Its
    // other fields keep their defaults, and the answer is sound only while the test looks at x and
    // y alone.
    InputEvent event;
    event.x = x;
    event.y = y;
    return isInPlacementPanel(event);
  }
  void selectNextUnitInStack() override { vostrel::selectNextUnitInStack(); }
  void placementPanelEvent(InputEvent& event) override { vostrel::placementPanelEvent(event); }
  // The argument is ignored, so a call cancels the selection whatever value is passed.
  void cancelPlacementSelection(int16_t) override { vostrel::cancelPlacementSelection(); }
  std::string mainButtonTooltip(int16_t id) const override { return vostrel::mainButtonTooltip(id); }
  void handleOverlayKey(int32_t key) override { vostrel::handleOverlayKey(key); }
  // The side's sheets are not needed by the counters these items show.
  void drawPopupItemPicture(int16_t type, int16_t id, int32_t picture, int32_t x, int32_t y, int16_t nationality,
                            int16_t) override {
    vostrel::drawPopupItemPicture(type, id, picture, x, y, nationality);
  }
  void toggleAiFireOverlay() override { vostrel::toggleAiFireOverlay(); }
  void toggleAiAttackOverlay() override { vostrel::toggleAiAttackOverlay(); }
  void tickDieRollPopup() override { vostrel::tickDieRollPopup(); }
  void toggleSelectedStackInBattle() override { vostrel::toggleSelectedStackInBattle(); }
  void showBattleAttackersInHex(int32_t column, int32_t row) override {
    // The hex position is narrowed like in the map view, so both interfaces address hexes in the
    // same way.
    vostrel::showBattleAttackersInHex(narrow(column), narrow(row));
  }
};

// The command areas that together cover the placement panel's buttons.
void clickPlacementPanel(int16_t, InputEvent&) { placementPanelClick(0); }

// Both ends of this range belong to it, so it covers the three areas 267, 268 and 269. They share
// the handler of kPlacementPanelArea, which ignores the area number, so a click acts the same
// whichever area received it.
constexpr int16_t kFirstLowerPlacementArea = 267;
constexpr int16_t kLastLowerPlacementArea = 269;

}  // namespace

// Meant to run before anything draws or takes input through the services. The command handlers are
// plain functions and do not depend on the adapters, so they can be set first.
void installGameViews() {
  installUnitInfoAreas();
  // First and last area are the same here, which makes a range of one.
  setCommandAreaHandler(kPlacementPanelArea, kPlacementPanelArea, clickPlacementPanel);
  setCommandAreaHandler(kFirstLowerPlacementArea, kLastLowerPlacementArea, clickPlacementPanel);
  // The installers below are given addresses, so the objects have to outlive this call; as
  // ordinary locals they would leave dangling pointers behind. Being static, they are built on the
  // first call and the same three are registered again on a later one.
  static GameMapView view;
  static GameMapScreen screen;
  static GameScreenPanels panels;
  installMapView(&view);
  installMapScreen(&screen);
  installGamePanels(&panels);
}

}  // namespace vostrel
