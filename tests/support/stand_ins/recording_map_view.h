/*
 * A map view for tests that logs drawing, scrolling and selection requests in public vectors and
 * counters, and draws nothing itself. The three hex-drawing methods pass through one private
 * helper into a single list, so their order across layers can be checked. Selecting a formation or
 * a hex is also forwarded to the headless base, while questions about the overlay and the view
 * origin are answered from fields the test sets. The object relies on the display switches, which
 * live outside it, and so resets them at both ends of its life.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "rules/map/display_switches.h"
#include "rules/map/map_view_services.h"

namespace vostrel::test {

// A map view that records what the rules ask of it and keeps the map-shown
// word like the headless one. Installed for its lifetime; the display
// switches start at 0 with it and are cleared again when it goes, so that
// no test sees another's switches.
class RecordingMapView : public HeadlessMapView {
public:
  struct Request {
    int32_t id;
    int32_t value;
    bool operator==(const Request&) const = default;
  };
  enum class Layer { Ground, Contents, Overlay };
  // The field order must match the braced list in record, since neighbouring fields share a type
  // and a swap would go unnoticed by the compiler.
  struct LayerDrawing {
    Layer layer;
    int32_t column;
    int32_t row;
    int32_t x;
    int32_t y;
    int32_t picture;
    int16_t gridSwitch;  // display switch 1 while the hex was drawn
    bool operator==(const LayerDrawing&) const = default;
  };

  // The overlay kind starts at none, so that a test sees the kind being set.
  RecordingMapView() {
    rangeMarkKind = -1;
    clearDisplaySwitches();
    installMapView(this);
  }
  ~RecordingMapView() override {
    installMapView(nullptr);
    clearDisplaySwitches();
  }
  RecordingMapView(const RecordingMapView&) = delete;
  RecordingMapView& operator=(const RecordingMapView&) = delete;

  void requestPanelRedraw(int32_t id, int32_t value) override { requests.push_back({id, value}); }
  bool isHexOverlayOn() const override { return overlayOn; }
  void drawObjectiveNames(bool force) override { objectiveNameDraws.push_back(force); }
  void drawHex(int32_t column, int32_t row, int32_t x, int32_t y, int32_t picture) override {
    record(Layer::Ground, column, row, x, y, picture);
  }
  void drawHexContents(int32_t column, int32_t row, int32_t x, int32_t y, int32_t picture) override {
    record(Layer::Contents, column, row, x, y, picture);
  }
  void drawHexOverlay(int32_t column, int32_t row, int32_t x, int32_t y, int32_t picture) override {
    record(Layer::Overlay, column, row, x, y, picture);
  }

  // Only logs the hex and answers 0. viewOrigin does not move, so getViewOrigin keeps giving the
  // earlier position.
  int16_t centreViewOn(int32_t column, int32_t row, bool, bool) override {
    centredOn.push_back({column, row});
    return 0;
  }

  // The base call keeps the headless view's own handling of the selection; with the log alone,
  // that part would be skipped. selectHex does the same.
  void selectFormation(int32_t formation) override {
    selectedFormations.push_back(formation);
    HeadlessMapView::selectFormation(formation);
  }
  void showArtilleryRangeOverlay(int32_t unit) override { artilleryOverlays.push_back(unit); }
  void clearAiMatrixOverlay() override { ++aiMatrixOverlayClears; }
  void requestAllPanelsRedraw() override { ++allPanelsRedraws; }
  void clampViewOrigin() override { ++viewOriginClamps; }
  void drawOverviewMap(int32_t mode, int32_t redraw) override { overviewMapDraws.push_back({mode, redraw}); }
  void drawOverviewViewBox(int32_t column, int32_t row) override { overviewBoxDraws.push_back({column, row}); }

  std::vector<int32_t> selectedFormations;
  std::vector<int32_t> artilleryOverlays;
  int aiMatrixOverlayClears = 0;
  int allPanelsRedraws = 0;
  int edgeScrolls = 0;
  int viewOriginClamps = 0;
  struct OverviewDraw {
    int32_t mode;
    int32_t redraw;
    bool operator==(const OverviewDraw&) const = default;
  };
  std::vector<OverviewDraw> overviewMapDraws;

  struct Hex {
    int32_t column;
    int32_t row;
    bool operator==(const Hex&) const = default;
  };

  // The origin changes only when a test assigns viewOrigin; scrollViewTo and clampViewOrigin leave
  // it as it is.
  void getViewOrigin(int32_t& column, int32_t& row) const override {
    column = viewOrigin.column;
    row = viewOrigin.row;
  }
  void makeHexVisible(int32_t column, int32_t row) override { madeVisible.push_back({column, row}); }
  void selectHex(int32_t column, int32_t row) override {
    HeadlessMapView::selectHex(column, row);
    selectedHexes.push_back({column, row});
  }
  // The answer is false on each call, so the counter is the only sign that a clearing was asked
  // for.
  bool clearHexsideMarks() override {
    ++hexsideMarkClears;
    return false;
  }
  void redrawMapWindow(int32_t mode, bool) override { mapWindowRedraws.push_back(mode); }
  void edgeScroll() override { ++edgeScrolls; }
  std::vector<int32_t> mapWindowRedraws;
  void scrollViewTo(int32_t column, int32_t row, int32_t) override { scrolledTo.push_back({column, row}); }
  std::vector<Hex> scrolledTo;

  Hex viewOrigin{0, 0};
  std::vector<Hex> overviewBoxDraws;
  std::vector<Hex> madeVisible;
  std::vector<Hex> selectedHexes;
  int hexsideMarkClears = 0;

  bool overlayOn = false;
  std::vector<Hex> centredOn;
  std::vector<Request> requests;
  std::vector<bool> objectiveNameDraws;
  std::vector<LayerDrawing> drawings;

private:
  // Reads the grid switch at the moment of drawing, so a later change does not touch earlier
  // entries: a hex drawn with the switch at 0 and another after it goes to 1 are stored with 0 and
  // 1.
  void record(Layer layer, int32_t column, int32_t row, int32_t x, int32_t y, int32_t picture) {
    drawings.push_back({layer, column, row, x, y, picture, getDisplayOption(SWITCH_HEX_GRID)});
  }
};

}  // namespace vostrel::test
