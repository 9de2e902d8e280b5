#pragma once

#include <cstdint>

namespace vostrel {

// What the map rules ask of the map view: redraw requests, the kind of
// outline overlay to show, whether the map is on the screen and the drawing
// of one hex into a picture. The map view installs its own implementation
// when it starts; until then (and in tests and headless runs) the headless
// view keeps the map-shown word and draws nothing.
class MapViewServices {
public:
  virtual ~MapViewServices() = default;

  // Stores a redraw request (id 1-16) served on the next tick.
  virtual void requestPanelRedraw(int32_t id, int32_t value) = 0;
  // 0 a radius outline, 1 an HQ's movement reach, 2 a formation group's
  // range, 3 area borders.
  virtual void setRangeMarkKind(int32_t kind) = 0;
  virtual void setRangeMarkMode(int32_t mode) = 0;
  // Whether the map is on the screen; drawing and input on the map wait
  // while it is not.
  virtual bool isMapViewActive() const = 0;
  // 0 while a screen or dialog covers the map, 1 when the map shows again.
  virtual void setMapShown(int16_t shown) = 0;
  virtual bool isHexOverlayOn() const = 0;
  // The formation whose units the map highlights, -1 when none.
  virtual int16_t getCurrentFormation() const = 0;
  // Draws the objective names again (unless unchanged and not forced).
  virtual void drawObjectiveNames(bool force) = 0;
  // One hex's ground layer, what stands on it and the active overlay, drawn
  // into `picture` at (x, y).
  virtual void drawHex(int32_t column, int32_t row, int32_t x, int32_t y, int32_t picture) = 0;
  virtual void drawHexContents(int32_t column, int32_t row, int32_t x, int32_t y, int32_t picture) = 0;
  virtual void drawHexOverlay(int32_t column, int32_t row, int32_t x, int32_t y, int32_t picture) = 0;
  // Centres the view on a hex, scrolling smoothly; 1 when the origin would
  // change. With testOnly nothing moves.
  virtual int16_t centreViewOn(int32_t column, int32_t row, bool testOnly, bool forceFull) = 0;
  // Highlights the units of a formation on the map; -1 clears.
  virtual void selectFormation(int32_t formation) = 0;
  // Shows the hexes an artillery unit can fire on, or switches that overlay off when it is on.
  virtual void showArtilleryRangeOverlay(int32_t unit) = 0;
  // Switches off an overlay that shows one of the computer opponent's matrices.
  virtual void clearAiMatrixOverlay() = 0;
  // The top-left hex of the view.
  virtual void getViewOrigin(int32_t& column, int32_t& row) const = 0;
  // Scrolls the view, when needed, so that the hex lies inside it with a
  // margin of one hex.
  virtual void makeHexVisible(int32_t column, int32_t row) = 0;
  // Moves the selected-hex mark to the hex; column 0 removes it.
  virtual void selectHex(int32_t column, int32_t row) = 0;
  // The hex that holds the selected-hex mark; column 0 when none does.
  virtual void getSelectedHex(int32_t& column, int32_t& row) const = 0;
  // Clears the bridge-action marks of the hexsides; true when any was set.
  virtual bool clearHexsideMarks() = 0;
  // Copies the map surface into the map window: mode -19 redraws every
  // visible hex first, -17 only those marked dirty.
  virtual void redrawMapWindow(int32_t mode, bool presentAll) = 0;
  // Asks every panel and the whole map window to be redrawn.
  virtual void requestAllPanelsRedraw() = 0;
  // Clamps the view origin to the map for the current display size and jumps there.
  virtual void clampViewOrigin() = 0;
  // Draws the overview map and asks for its box to be redrawn.
  virtual void drawOverviewMap(int32_t mode, int32_t redraw) = 0;
  // Draws the visible-area rectangle and the battle marker on the overview
  // map; (-1, -1) stands for the current origin.
  virtual void drawOverviewViewBox(int32_t column, int32_t row) = 0;
  // Whether the map shows the eliminated units in place of the living ones,
  // and the switch between the two views.
  virtual bool isEliminatedUnitsViewOn() const = 0;
  virtual void toggleEliminatedUnitsView() = 0;
  // Moves the view's origin to the hex (mode 0 at once).
  virtual void scrollViewTo(int32_t column, int32_t row, int32_t mode) = 0;
  // Moves the view a hex toward the screen edge the pointer touches, so that
  // the map can be looked over while the computer waits.
  virtual void edgeScroll() = 0;
};

// The map window's redraw request and its levels.
inline constexpr int32_t kMapRedrawRequest = 13;
inline constexpr int32_t kRedrawDirtyHexes = 1;
inline constexpr int32_t kRedrawWholeMap = 2;
// The placement panel's redraw request and the level it asks for.
inline constexpr int32_t kPlacementPanelRedraw = 2;
inline constexpr int32_t kPanelRedrawLevel = 1;
// The stack slots panel's redraw request.
inline constexpr int32_t kStackSlotsRedraw = 12;
// The redrawMapWindow mode that redraws every visible hex.
inline constexpr int32_t kRedrawEveryVisibleHex = -19;

// The view with no screen: the map-shown word kept, requests and drawing dropped.
class HeadlessMapView : public MapViewServices {
public:
  void requestPanelRedraw(int32_t, int32_t) override {}
  void setRangeMarkKind(int32_t kind) override { rangeMarkKind = kind; }
  void setRangeMarkMode(int32_t mode) override { rangeMarkMode = mode; }
  bool isMapViewActive() const override { return mapShown != 0; }
  void setMapShown(int16_t shown) override { mapShown = shown; }
  bool isHexOverlayOn() const override { return false; }
  int16_t getCurrentFormation() const override { return currentFormation; }
  void drawObjectiveNames(bool) override {}
  void drawHex(int32_t, int32_t, int32_t, int32_t, int32_t) override {}
  void drawHexContents(int32_t, int32_t, int32_t, int32_t, int32_t) override {}
  void drawHexOverlay(int32_t, int32_t, int32_t, int32_t, int32_t) override {}
  int16_t centreViewOn(int32_t, int32_t, bool, bool) override { return 0; }
  void selectFormation(int32_t formation) override { currentFormation = static_cast<int16_t>(formation); }
  void showArtilleryRangeOverlay(int32_t) override {}
  void clearAiMatrixOverlay() override {}
  void getViewOrigin(int32_t& column, int32_t& row) const override {
    column = 0;
    row = 0;
  }
  void makeHexVisible(int32_t, int32_t) override {}
  void selectHex(int32_t column, int32_t row) override {
    selectedColumn = column;
    selectedRow = row;
  }
  void getSelectedHex(int32_t& column, int32_t& row) const override {
    column = selectedColumn;
    row = selectedRow;
  }
  bool clearHexsideMarks() override { return false; }
  void redrawMapWindow(int32_t, bool) override {}
  void requestAllPanelsRedraw() override {}
  void clampViewOrigin() override {}
  void drawOverviewMap(int32_t, int32_t) override {}
  void drawOverviewViewBox(int32_t, int32_t) override {}
  bool isEliminatedUnitsViewOn() const override { return eliminatedUnitsView; }
  void toggleEliminatedUnitsView() override { eliminatedUnitsView = !eliminatedUnitsView; }
  void scrollViewTo(int32_t, int32_t, int32_t) override {}
  void edgeScroll() override {}

  int32_t rangeMarkKind = 0;
  int32_t rangeMarkMode = 0;
  int32_t selectedColumn = 0;
  int32_t selectedRow = 0;
  int16_t currentFormation = -1;
  bool eliminatedUnitsView = false;
  int16_t mapShown = 0;
};

// The installed view, or the process's headless view.
MapViewServices& mapView();
// Null puts the headless view back.
void installMapView(MapViewServices* view);

}  // namespace vostrel
