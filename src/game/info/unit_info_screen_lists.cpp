/*
 * Lays out and paints the lists of the unit information screen, or finds the counter under the
 * pointer. Both uses build the same list of counters from the game database, for a formation tree
 * or a naval grid, so a click meets what was painted as long as the data stays the same. Counters
 * keep their places without the display offset; the painter and the hit test each add it. Nation,
 * current formation, mode and pointer come from the shared screen state, which is only read here.
 */
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "data/game_database.h"
#include "game/counters/counter_sheets.h"
#include "game/counters/sheet_drawing.h"
#include "game/info/unit_info_screen_parts.h"
#include "game/markers/side_markers.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/text_alignment.h"
#include "rules/map/hex_state/country_sides.h"

namespace vostrel {

namespace {

constexpr int32_t kNoteFont = 0;

// The areas the lists redraw.
constexpr SheetPoint kSidePicturePlace{1, 1};
constexpr int32_t kSidePictureWidth = 163;
constexpr int32_t kSidePictureHeight = 118;
constexpr SheetPoint kListArea{1, 133};
constexpr int32_t kListAreaWidth = 670;
constexpr int32_t kListAreaHeight = 626;
constexpr SheetPoint kTitleArea{217, 29};
constexpr int32_t kTitleAreaWidth = 386;
constexpr int32_t kTitleAreaHeight = 37;
constexpr int32_t kTitleCentreX = 410;
constexpr int32_t kTitleFirstY = 29;
constexpr int32_t kTitleSecondY = 49;

// The list mode switch, and its naval and formation cells on the nation's
// strong-point sheet.
constexpr SheetPoint kModeSwitch{758, 262};
constexpr int32_t kModeSwitchWidth = 166;
constexpr int32_t kModeSwitchHeight = 32;
constexpr SheetPoint kNavalModeCell{121, 55};
constexpr SheetPoint kFormationModeCell{121, 1};
constexpr SheetPoint kNavalModePlace{3, 3};
constexpr SheetPoint kFormationModePlace{95, 3};
constexpr int32_t kModeCellWidth = 68;
constexpr int32_t kModeCellHeight = 26;
constexpr int16_t kInactiveModeBlend = 10;

// The naval grid.
constexpr int32_t kNavalFirstX = 36;
constexpr int32_t kNavalFirstY = 174;
constexpr int32_t kNavalColumnPitch = 41;
constexpr int32_t kNavalRowPitch = 82;
constexpr size_t kNavalColumns = 11;
constexpr size_t kNavalRows = 7;

// The formation tree.
constexpr SheetPoint kFirstSubordinate{280, 137};
constexpr int32_t kSubordinatePitch = 50;
constexpr SheetPoint kSuperiorPlace{22, 173};
constexpr SheetPoint kHeadquartersPlace{184, 173};
constexpr int32_t kFirstGroupRowY = 284;
constexpr int32_t kGroupRowPitch = 60;
constexpr int32_t kFirstSlotX = 232;
constexpr int32_t kSlotPitch = 34;
constexpr int32_t kTreeLineX = 197;
// The trunk starts right below the headquarters' outer frame: 173 - 4 + 43 = 212. The bar to the
// subordinates starts right beside that frame: 184 - 4 + 34 = 214.
constexpr int32_t kTreeLineTop = 212;
constexpr int32_t kSubordinateLineY = 183;
constexpr int32_t kSubordinateLineLeft = 214;

bool isListedGroupUnit(const UnitRecord& unit) {
  return editorActive() != 0 || unit.arrivalTurn <= gameState().lastTurn;
}

// A formation appears by the counter of its headquarters unit, so one without that unit record is
// passed over in the tree.
bool hasHeadquarters(const FormationRecord& formation) {
  return recordAt(gameDatabase().units, formation.hqUnit) != nullptr;
}

// What the formation view shows, in the order the pointer finds its counters.
struct GroupRow {
  int group = 0;
  int32_t y = 0;
  std::vector<UnitInfoCounter> units;
};

// Collects one formation's view before painting. It owns its counters, but current only points
// into the game database, so the tree must not outlive a change to the formations; in naval mode
// it stays empty and current is null.
struct FormationTree {
  const FormationRecord* current = nullptr;  // names the group rows
  std::vector<UnitInfoCounter> subordinates;
  std::vector<UnitInfoCounter> superior;  // none or one
  std::vector<UnitInfoCounter> headquarters;
  std::vector<GroupRow> rows;  // the last sub-group first
};

// Patch numbers belong to a country, so the tree keeps to the formation's own.
void findSubordinates(const FormationRecord& current, int16_t currentIndex, FormationTree& tree) {
  const auto& formations = gameDatabase().formations;
  for (size_t index = 0; index < formations.size(); ++index) {
    const FormationRecord& formation = formations[index];
    if (static_cast<int16_t>(index) == currentIndex || formation.country != current.country ||
        formation.superiorPatch != current.commandPatch || !hasHeadquarters(formation)) {
      continue;
    }
    const auto n = static_cast<int32_t>(tree.subordinates.size());
    // Places run 280, 330, 380 and so on. A ninth would start at 280 + 8 * 50 = 680, beyond the
    // right edge at 1 + 670 = 671, so the loop ends there at the latest.
    const int32_t x = kFirstSubordinate.x + kSubordinatePitch * n;
    // Only as many as the list area holds.
    if (x + kCounterSide > kListArea.x + kListAreaWidth) break;
    tree.subordinates.push_back({formation.hqUnit, static_cast<int16_t>(index), x, kFirstSubordinate.y});
  }
}

void findSuperior(const FormationRecord& current, int16_t nation, FormationTree& tree) {
  const auto& formations = gameDatabase().formations;
  for (size_t index = 0; index < formations.size(); ++index) {
    const FormationRecord& formation = formations[index];
    if (!isNationFormation(static_cast<int16_t>(index), nation) || formation.commandPatch != current.superiorPatch ||
        !hasHeadquarters(formation)) {
      continue;
    }
    tree.superior.push_back({formation.hqUnit, static_cast<int16_t>(index), kSuperiorPlace.x, kSuperiorPlace.y});
    return;
  }
}

// Rows are gathered from the last sub-group up, so the lowest comes first, which drawGroupRows
// relies on for its vertical line.
void findGroupRows(const FormationRecord& current, FormationTree& tree) {
  for (int group = kFormationEntryCount - 1; group >= 0; --group) {
    // The height follows the group number, not the count of rows kept: group 2 is at 284 + 2 * 60
    // = 404 even when group 1 is empty.
    GroupRow row{group, kFirstGroupRowY + kGroupRowPitch * group, {}};
    const auto& slots = current.entrySlots[static_cast<size_t>(group)];
    for (size_t slot = 0; slot < slots.size(); ++slot) {
      const UnitRecord* unit = recordAt(gameDatabase().units, slots[slot]);
      if (unit == nullptr || !isListedGroupUnit(*unit)) continue;
      // An empty or unlisted slot leaves a gap, since x comes from the slot number: slot 3 is at
      // 232 + 3 * 34 = 334.
      row.units.push_back({slots[slot], -1, kFirstSlotX + kSlotPitch * static_cast<int32_t>(slot), row.y});
    }
    if (!row.units.empty()) tree.rows.push_back(std::move(row));
  }
}

FormationTree buildFormationTree(int16_t nation, int16_t currentIndex) {
  FormationTree tree;
  const FormationRecord* current = recordAt(gameDatabase().formations, currentIndex);
  if (current == nullptr) return tree;
  tree.current = current;
  findSubordinates(*current, currentIndex, tree);
  findSuperior(*current, nation, tree);
  if (hasHeadquarters(*current)) {
    // The -1 makes a click show the unit's status rather than open a formation.
    tree.headquarters.push_back({current->hqUnit, -1, kHeadquartersPlace.x, kHeadquartersPlace.y});
  }
  findGroupRows(*current, tree);
  return tree;
}

// This order is the search order of the hit test, where the first counter under the pointer wins.
std::vector<UnitInfoCounter> treeCounters(const FormationTree& tree) {
  std::vector<UnitInfoCounter> counters = tree.subordinates;
  counters.insert(counters.end(), tree.superior.begin(), tree.superior.end());
  counters.insert(counters.end(), tree.headquarters.begin(), tree.headquarters.end());
  for (const GroupRow& row : tree.rows) counters.insert(counters.end(), row.units.begin(), row.units.end());
  return counters;
}

std::vector<UnitInfoCounter> navalCounters() {
  std::vector<UnitInfoCounter> counters;
  const auto& units = gameDatabase().units;
  // The grid holds 11 * 7 = 77 units, and later ones aren't listed. The thirteenth has place 12,
  // which is column 1, row 1, at x 36 + 41 = 77 and y 174 + 82 = 256.
  for (size_t index = 0; index < units.size() && counters.size() < kNavalColumns * kNavalRows; ++index) {
    if (!isListedNavalUnit(static_cast<int16_t>(index))) continue;
    const size_t place = counters.size();
    counters.push_back({static_cast<int16_t>(index), -1,
                        kNavalFirstX + kNavalColumnPitch * static_cast<int32_t>(place % kNavalColumns),
                        kNavalFirstY + kNavalRowPitch * static_cast<int32_t>(place / kNavalColumns)});
  }
  return counters;
}

// The pointer is strictly right of and below the counter's corner and at
// most a counter's side into it.
bool isUnderPointer(const UnitInfoCounter& counter) {
  const UnitInfoScreenState& state = unitInfoScreenState();
  const int32_t x = counter.x + state.offsetX;
  const int32_t y = counter.y + state.offsetY;
  return state.pointerX > x && state.pointerX <= x + kCounterSide && state.pointerY > y &&
         state.pointerY <= y + kCounterSide;
}

// Drawing the lists, with the display offset applied.
class ListPainter {
public:
  // The offset is copied here, so a painter serves one drawing pass and must be made after the
  // offset is set. Code that draws through graphics() directly has to add dx() and dy() itself.
  explicit ListPainter(GraphicsSystem& graphics)
      : graphics_(graphics), dx_(unitInfoScreenState().offsetX), dy_(unitInfoScreenState().offsetY) {}

  void clear(SheetPoint place, int32_t width, int32_t height) {
    clearWorkToColourKey(graphics_, place.x + dx_, place.y + dy_, width, height);
  }
  void frame(int32_t x, int32_t y, int32_t width, int32_t height, ColourTriple colour) {
    frameWorkArea(graphics_, x + dx_, y + dy_, width, height, colour);
  }
  void line(int32_t x, int32_t y, int32_t width, int32_t height) {
    graphics_.qvgsFillRect(kScreenWorkPicture, displayColour(graphics_, kInfoGrey.red, kInfoGrey.green, kInfoGrey.blue),
                           x + dx_, y + dy_, width, height, 0);
  }
  void note(const std::string& text, int32_t x, int32_t y, int32_t alignment) {
    writeWorkText(graphics_, text, x + dx_, y + dy_, kNoteFont, kNoteEdge, alignment);
  }
  void counter(const UnitInfoCounter& counter) {
    drawInfoScreenCounter(graphics_, counter.unit, counter.x + dx_, counter.y + dy_);
  }
  // The two frames round a formation's headquarters.
  void headquartersFrames(const UnitInfoCounter& counter, ColourTriple outer, ColourTriple inner) {
    // The outer frame starts one pixel further out and is two wider and higher, so the inner one
    // fits right inside it on all sides.
    frame(counter.x - 4, counter.y - 4, 34, 43, outer);
    frame(counter.x - 3, counter.y - 3, 32, 41, inner);
  }
  GraphicsSystem& graphics() { return graphics_; }
  int32_t dx() const { return dx_; }
  int32_t dy() const { return dy_; }

private:
  GraphicsSystem& graphics_;
  int32_t dx_;
  int32_t dy_;
};

// Counts the nation's formations in database order: the third of seven ends in "3 of 7". If
// current isn't among them the ordinal stays 0.
std::string formationTitle(int16_t nation, int16_t current) {
  int ordinal = 0;
  int count = 0;
  const auto& formations = gameDatabase().formations;
  for (size_t index = 0; index < formations.size(); ++index) {
    if (!isNationFormation(static_cast<int16_t>(index), nation)) continue;
    ++count;
    if (static_cast<int16_t>(index) == current) ordinal = count;
  }
  return std::string(countryName(nation)) + " - " + std::to_string(ordinal) + " of " + std::to_string(count);
}

void drawTitle(ListPainter& painter, int16_t nation, int16_t current, bool naval) {
  painter.clear(kTitleArea, kTitleAreaWidth, kTitleAreaHeight);
  const FormationRecord* formation = recordAt(gameDatabase().formations, current);
  const std::string first = naval ? std::string(countryName(nation)) : formationTitle(nation, current);
  const std::string second = naval ? "Naval Units" : formation != nullptr ? formation->name : "";
  painter.note(first, kTitleCentreX, kTitleFirstY, kBitmapAlignCentre);
  painter.note(second, kTitleCentreX, kTitleSecondY, kBitmapAlignCentre);
}

// The sheet is picked by adding the nation to the first sheet's number, so nation must be a valid
// country index; drawModeSwitch checks that. The cell copy needs the offset in its place, whereas
// painter.frame adds its own.
void drawModeCell(ListPainter& painter, int16_t nation, SheetPoint cell, SheetPoint place, bool active) {
  const SheetPoint at{kModeSwitch.x + place.x + painter.dx(), kModeSwitch.y + place.y + painter.dy()};
  const int32_t sheet = kFirstStrongPointSheetPicture + nation;
  if (active) {
    copyCell(painter.graphics(), sheet, cell, kModeCellWidth, kModeCellHeight, kScreenWorkPicture, at.x, at.y, true);
  } else {
    blendCell(painter.graphics(), sheet, cell, kModeCellWidth, kModeCellHeight, kScreenWorkPicture, at.x, at.y, true,
              kInactiveModeBlend);
  }
  const ColourTriple colour = active ? kInfoGrey : kDarkGreen;
  painter.frame(kModeSwitch.x + place.x - 3, kModeSwitch.y + place.y - 3, kModeCellWidth + 6, kModeCellHeight + 6,
                colour);
  painter.frame(kModeSwitch.x + place.x - 2, kModeSwitch.y + place.y - 2, kModeCellWidth + 4, kModeCellHeight + 4,
                colour);
}

void drawModeSwitch(ListPainter& painter, int16_t nation, bool naval) {
  const int32_t x = kModeSwitch.x + painter.dx();
  const int32_t y = kModeSwitch.y + painter.dy();
  // Puts the background back first, since the cells are drawn over it and the inactive one is
  // blended: otherwise the former state could show through. It also leaves the switch blank for a
  // nation without naval units.
  painter.graphics().qvgsBlit(kScreenBackgroundPicture, x, y, kModeSwitchWidth, kModeSwitchHeight, kScreenWorkPicture,
                              x, y);
  if (!isCountryIndex(nation) || unitInfoScreenState().navalCount[static_cast<size_t>(nation)] == 0) return;
  drawModeCell(painter, nation, kNavalModeCell, kNavalModePlace, naval);
  drawModeCell(painter, nation, kFormationModeCell, kFormationModePlace, !naval);
}

void drawSubordinates(ListPainter& painter, const FormationTree& tree) {
  if (tree.subordinates.empty()) return;
  for (const UnitInfoCounter& counter : tree.subordinates) {
    painter.headquartersFrames(counter, kLightGreen, kDarkGreen);
    painter.line(counter.x + 12, 176, 2, 9);
  }
  painter.note(tree.subordinates.size() == 1 ? "Subordinate Formation" : "Subordinate Formations", 232, 194,
               kBitmapAlignLeft);
  // The stem is two pixels wide from x + 12, so x + 13 is its last column. Two subordinates, at
  // 280 and 330, end at 343, and the bar covers 343 - 214 + 1 = 130 pixels.
  const int32_t lastConnector = tree.subordinates.back().x + 13;
  painter.line(kSubordinateLineLeft, kSubordinateLineY, lastConnector - kSubordinateLineLeft + 1, 2);
}

void drawSuperior(ListPainter& painter, const FormationTree& tree) {
  if (tree.superior.empty()) return;
  painter.headquartersFrames(tree.superior.front(), kLightGreen, kDarkGreen);
  // Fills the gap between the two outer frames: the superior's ends before 22 - 4 + 34 = 52 and
  // the headquarters' begins at 184 - 4 = 180, so the bar takes the 128 pixels from 52 to 179.
  painter.line(52, kSubordinateLineY, 179 - 52 + 1, 2);
  painter.note("Superior", 23, 222, kBitmapAlignLeft);
  painter.note("Formation", 23, 242, kBitmapAlignLeft);
}

// With group 2 as the lowest row, at y 404, the trunk is 404 + 13 - 212 + 1 = 206 pixels high and
// ends at 417, level with the lower edge of that row's branch.
void drawGroupRows(ListPainter& painter, const FormationTree& tree) {
  for (const GroupRow& row : tree.rows) {
    painter.line(kTreeLineX, row.y + 12, kFirstSlotX - kTreeLineX, 2);
    painter.note(tree.current->entryNames[static_cast<size_t>(row.group)], kFirstSlotX, row.y - 20, kBitmapAlignLeft);
  }
  // The rows come last first: the first one is the lowest.
  if (!tree.rows.empty()) painter.line(kTreeLineX, kTreeLineTop, 2, tree.rows.front().y + 13 - kTreeLineTop + 1);
}

// The frames, lines and notes around the tree's counters.
void drawFormationTree(ListPainter& painter, const FormationTree& tree) {
  drawSubordinates(painter, tree);
  drawSuperior(painter, tree);
  for (const UnitInfoCounter& headquarters : tree.headquarters)
    painter.headquartersFrames(headquarters, kInfoGrey, kInfoGrey);
  drawGroupRows(painter, tree);
}

void drawLists(GraphicsSystem& graphics, const FormationTree& tree, const std::vector<UnitInfoCounter>& counters) {
  const UnitInfoScreenState& state = unitInfoScreenState();
  const bool navalMode = isNavalModeOn();
  const DisplayLock lock(&graphics);
  ListPainter painter(graphics);
  painter.clear(kSidePicturePlace, kSidePictureWidth, kSidePictureHeight);
  drawSidePanelPicture(countrySide(state.nation), kScreenWorkPicture, kSidePicturePlace.x + state.offsetX,
                       kSidePicturePlace.y + state.offsetY);
  painter.clear(kListArea, kListAreaWidth, kListAreaHeight);
  // A repaint also empties the status box, so a status has to be drawn after the lists.
  painter.clear({kStatusBoxX, kStatusBoxY}, kStatusBoxWidth, kStatusBoxHeight);
  drawTitle(painter, state.nation, state.currentFormation, navalMode);
  drawModeSwitch(painter, state.nation, navalMode);
  if (!navalMode) drawFormationTree(painter, tree);
  // Counters come last so that they lie on top of the lines and frames, and after the clearing of
  // the list area, which would wipe them.
  for (const UnitInfoCounter& counter : counters) painter.counter(counter);
}

}  // namespace

// With hitTest set nothing is painted and the counter under the pointer is returned, or none;
// without it the lists are painted and the result is empty. A current formation with a record is
// required even in naval mode.
std::optional<UnitInfoCounter> drawUnitInfoLists(bool hitTest) {
  const UnitInfoScreenState& state = unitInfoScreenState();
  if (recordAt(gameDatabase().formations, state.currentFormation) == nullptr) return std::nullopt;
  const bool navalMode = isNavalModeOn();
  const FormationTree tree = navalMode ? FormationTree{} : buildFormationTree(state.nation, state.currentFormation);
  const std::vector<UnitInfoCounter> counters = navalMode ? navalCounters() : treeCounters(tree);
  std::optional<UnitInfoCounter> hit;
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (hitTest) {
    for (const UnitInfoCounter& counter : counters) {
      if (!isUnderPointer(counter)) continue;
      hit = counter;
      break;
    }
  } else if (graphics != nullptr) {
    drawLists(*graphics, tree, counters);
  }
  if (graphics != nullptr) graphics->qvgsInvalidateScreen(0);
  return hit;
}

}  // namespace vostrel
