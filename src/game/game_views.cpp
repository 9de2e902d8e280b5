#include "game/game_views.h"

#include "game/hexes/hex_contents.h"
#include "game/hexes/hex_contents_state.h"
#include "game/hexes/hex_ground.h"
#include "game/hexes/hex_overlays.h"
#include "game/panels/formation_area_lookup.h"
#include "game/panels/hexside_marks.h"
#include "game/panels/redraw_requests.h"
#include "game/view/map_viewport.h"
#include "game/view/map_window_redraw.h"
#include "game/view/objective_labels.h"
#include "rules/game_panel_services.h"
#include "rules/map/map_view_services.h"
#include "ui/map_screen_services.h"

namespace vostrel {

namespace {

int16_t narrow(int32_t value) { return static_cast<int16_t>(value); }

// The map view as the rules see it. What later parts of the view own (the
// overview map, the hex-information overlays' drawing, the computer's and the
// artillery's overlays, the eliminated units' view) keeps the headless view's
// behaviour until they are built.
class GameMapView : public HeadlessMapView {
public:
  void requestPanelRedraw(int32_t id, int32_t value) override { vostrel::requestPanelRedraw(narrow(id), narrow(value)); }
  void setRangeMarkKind(int32_t kind) override { vostrel::setRangeMarkKind(narrow(kind)); }
  void setRangeMarkMode(int32_t mode) override { vostrel::setRangeMarkMode(narrow(mode)); }
  bool isMapViewActive() const override { return vostrel::isMapViewActive() != 0; }
  bool isHexOverlayOn() const override { return vostrel::isHexOverlayOn(); }
  void setMapShown(int16_t shown) override { vostrel::setMapShown(shown); }
  int16_t getCurrentFormation() const override { return vostrel::getCurrentFormation(); }
  void drawObjectiveNames(bool force) override { vostrel::drawObjectiveNames(force); }
  void drawHex(int32_t column, int32_t row, int32_t x, int32_t y, int32_t picture) override {
    vostrel::drawHex(narrow(column), narrow(row), x, y, picture);
  }
  void drawHexContents(int32_t column, int32_t row, int32_t x, int32_t y, int32_t picture) override {
    vostrel::drawHexContents(narrow(column), narrow(row), x, y, picture);
  }
  int16_t centreViewOn(int32_t column, int32_t row, bool testOnly, bool forceFull) override {
    return vostrel::centreViewOn(narrow(column), narrow(row), testOnly, forceFull);
  }
  void selectFormation(int32_t formation) override { vostrel::selectFormation(narrow(formation)); }
  void getViewOrigin(int32_t& column, int32_t& row) const override {
    int16_t originColumn = 0;
    int16_t originRow = 0;
    vostrel::getViewOrigin(originColumn, originRow);
    column = originColumn;
    row = originRow;
  }
  void makeHexVisible(int32_t column, int32_t row) override { vostrel::makeHexVisible(narrow(column), narrow(row)); }
  void selectHex(int32_t column, int32_t row) override { vostrel::selectHex(narrow(column), narrow(row)); }
  void getSelectedHex(int32_t& column, int32_t& row) const override {
    int16_t selectedColumn = 0;
    int16_t selectedRow = 0;
    vostrel::getSelectedHex(selectedColumn, selectedRow);
    column = selectedColumn;
    row = selectedRow;
  }
  void redrawMapWindow(int32_t mode, bool presentAll) override {
    vostrel::redrawMapWindow(narrow(mode), presentAll ? 1 : 0);
  }
  bool clearHexsideMarks() override { return vostrel::clearHexsideMarks(); }
  void requestAllPanelsRedraw() override { vostrel::requestAllPanelsRedraw(); }
  void clampViewOrigin() override { vostrel::clampViewOrigin(); }
  void scrollViewTo(int32_t column, int32_t row, int32_t mode) override {
    vostrel::scrollViewTo(narrow(column), narrow(row), narrow(mode));
  }
};

// The panels' part that the map view already holds: the game screen mode,
// the stack the side panels show and the formation panel's selection.
class GameScreenPanels : public HeadlessGamePanels {
public:
  void setGameScreenMode(int16_t mode) override { vostrel::setGameScreenMode(mode); }
  void setPanelStackMove(const StackMoveRecord* record) override { vostrel::setPanelStackMove(record); }
  void resetPanelFormationSelection() override { vostrel::resetPanelFormationSelection(); }
};

// The main game screen's per-tick work that the map view already does.
class GameMapScreen : public HeadlessMapScreen {
public:
  void refreshGamePanels() override { vostrel::refreshGamePanels(); }
  void animateSelectedHexCursor(int32_t ticks) override { vostrel::animateSelectedHexCursor(narrow(ticks)); }
  void setViewOrigin(int32_t column, int32_t row) override { vostrel::setViewOrigin(narrow(column), narrow(row)); }
};

}  // namespace

void installGameViews() {
  static GameMapView view;
  static GameMapScreen screen;
  static GameScreenPanels panels;
  installMapView(&view);
  installMapScreen(&screen);
  installGamePanels(&panels);
}

}  // namespace vostrel
