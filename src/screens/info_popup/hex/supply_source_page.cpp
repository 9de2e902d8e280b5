/*
 * Describes a supply source on a popup page and decides, in a separate test, whether a source is
 * shown on its hex. composeSupplySourcePage draws the status icons, the name, the country flags
 * and then a list of labelled lines, all from one record. The lines share a small cursor that
 * moves down after each one, so the order of the calls is the order on the page and an omitted
 * line leaves no gap. Composing a page does not run the visibility test.
 */
#include <array>
#include <string>

#include "data/game_database.h"
#include "rules/battles/resolution/combat_table_texts.h"
#include "rules/map/hex_state/country_sides.h"
#include "screens/info_popup/hex/hex_page_heading.h"
#include "screens/info_popup/info_pages.h"

namespace vostrel {

namespace {

constexpr int32_t kSupplyPageIconSheet = 17;
// The same value is the index of "Operates for Enemy" in the capture rules below, so the two must
// be kept in step.
constexpr uint8_t kSupplyPageOperatesForEnemy = 2;

// Indexed directly by the freeBurst value of the record, so the order of the texts is part of the
// data format. The capture rules below are indexed by whenCaptured in the same way.
constexpr std::array<const char*, 5> kSupplyPageRoadEffects = {"No Effect on OP Cost", "0 OPs on Major Roads",
                                                               "0 OPs on Major and Minor Roads", "0 OPs on All Roads",
                                                               "0 OPs on All Roads and Rail"};
constexpr std::array<const char*, 3> kSupplyPageCaptureRules = {"Does Not Operate", "Is destroyed",
                                                                "Operates for Enemy"};

// A source names its side, or leaves it to its country.
int supplyPageSourceSide(const SupplySourceRecord& source) {
  return source.side != 0 ? source.side : countrySide(source.country);
}

// Drop zones are treated as dumps throughout the page: they share the dump icon, the dump-only
// mark and the line of remaining turns.
bool supplyPageIsDump(const SupplySourceRecord& source) {
  return source.kind == kSupplyKindDump || source.kind == kSupplyKindDropZone;
}

const char* supplyPagePlural(int value, const char* many) { return value == 1 ? "" : many; }

// The lines of the page: a label right-aligned at 210 and its value at 220,
// one line every 20 pixels.
struct SupplyPageLines {
  InfoPage& page;
  // Height of the next line to be written, not of the last one. addSupplyPageLines reads it to
  // place an icon beside a line that has not been added yet.
  int32_t y = 75;

  void add(const char* label, const std::string& value) {
    addInfoText(page, 210, y, label, {.align = InfoAlign::right});
    addInfoText(page, 220, y, value);
    y += 20;
  }
};

void addSupplyPageStatus(const SupplySourceRecord& source, InfoPage& page) {
  // The icon row depends on two things: a source that is not operating uses row 1 whatever its
  // kind, an operating dump or drop zone row 38, and any other operating source row 112.
  int32_t iconY = 1;
  if (source.operating != 0) iconY = supplyPageIsDump(source) ? 38 : 112;
  addInfoCell(page, kSupplyPageIconSheet, 611, iconY, 36, 36, 64, 12);
  // The dumpOnly value counts for dumps and drop zones alone; for other kinds it is ignored and
  // the mark stays at row 267.
  const bool dumpOnly = supplyPageIsDump(source) && source.dumpOnly != 0;
  addInfoCell(page, kSupplyPageIconSheet, 579, dumpOnly ? 240 : 267, 26, 26, 382, 17);
  addInfoCell(page, kSupplyPageIconSheet, 606, source.noReplacements != 0 ? 240 : 267, 26, 26, 409, 17);
}

void addSupplyPageName(const SupplySourceRecord& source, InfoPage& page) {
  // The arrival turn is a turn of the game, and the source has arrived once that turn is reached.
  // With arrival on turn 8 the name is red with the notice on turn 7 and plain yellow on turn 8.
  if (gameState().turn < source.arrivalTurn) {
    addInfoText(page, 110, 22, infoFormat("%s [ Arrives Turn %d ]", source.name.c_str(), source.arrivalTurn),
                {.colour = kInfoRed});
    return;
  }
  addInfoText(page, 110, 22, source.name, {.colour = kInfoYellow});
}

// A source of all countries shows the flag of each country of its side.
void addSupplyPageFlags(const SupplySourceRecord& source, InfoPage& page) {
  if (source.country != kNoCountry) {
    // A country number outside the table draws no flag, and the return still keeps the flags of a
    // whole side from being drawn instead.
    if (source.country < kCountryCount) addInfoFigure(page, InfoItemKind::nationFlag, 67, 58, source.country);
    return;
  }
  const int side = supplyPageSourceSide(source);
  int32_t y = 58;
  // Runs from the highest country number down, so that one stands at the top, with 22 pixels
  // between flags. Skipped countries leave no gap, and a source whose side comes out as zero gets
  // no flags.
  for (int country = kCountryCount - 1; country >= 0; --country) {
    if (side == 0 || countrySide(country) != side) continue;
    addInfoFigure(page, InfoItemKind::nationFlag, 67, y, country);
    y += 22;
  }
}

void addSupplyPageLines(const SupplySourceRecord& source, InfoPage& page) {
  SupplyPageLines lines{page};
  if (source.burstOps != 0) {
    // After this call the cursor already points at the "Burst Type:" line, so the icon lands
    // beside that line: the first line is at 75, the cursor at 95 and the icon at 92. Moving the
    // icon after the next call would put it a line too low.
    lines.add("Burst OPs:", infoFormat("%d", source.burstOps));
    // An icon beyond the sheet's six movement classes draws nothing.
    if (source.opType < kTerrainMoveClasses)
      addInfoCell(page, kSupplyPageIconSheet, 173, 193 + 17 * source.opType, 26, 16, 120, lines.y - 3);
    lines.add("Burst Type:", movementClassName(source.opType));
  }
  // A value beyond the table prints the label with an empty value instead of reading past the end.
  // "When Captured:" below does the same.
  lines.add("Road Effect:",
            source.freeBurst < kSupplyPageRoadEffects.size() ? kSupplyPageRoadEffects[source.freeBurst] : "");
  if (supplyPageIsDump(source)) {
    // Zero turns left reads "Exhausted" rather than "0 Turns".
    lines.add("Dump Turns:", source.dumpTurns == 0
                                 ? std::string("Exhausted")
                                 : infoFormat("%d Turn%s", source.dumpTurns, supplyPagePlural(source.dumpTurns, "s")));
  }
  if (source.rebuildTurns != 0) {
    lines.add("Rebuild Status:", infoFormat("Requires %d turn%s to rebuild", source.rebuildTurns,
                                            supplyPagePlural(source.rebuildTurns, "s")));
  }
  lines.add("When Captured:",
            source.whenCaptured < kSupplyPageCaptureRules.size() ? kSupplyPageCaptureRules[source.whenCaptured] : "");
  if (source.enemyDistance != 0) {
    lines.add("Enemy Interrupts Supply:", infoFormat("If Enemy Gets Within %d Hex%s", source.enemyDistance,
                                                     supplyPagePlural(source.enemyDistance, "es")));
  }
}

}  // namespace

// Tells whether the side to move sees this source on the map. The tests run from missing or
// unplaced records through destroyed ones to ownership, and an index without a record gives false.
bool isSupplySourceShownOnHex(int16_t sourceIndex) {
  const SupplySourceRecord* source = recordAt(gameDatabase().supplySources, sourceIndex);
  if (source == nullptr) return false;
  // A position counts as unset just when column and row are both zero, so column 0 with row 5 is a
  // valid place. The hex and the picture must both be set.
  if ((source->column == 0 && source->row == 0) || (source->pictureColumn == 0 && source->pictureRow == 0))
    return false;
  if (source->destroyed != 0) return false;
  // A drop zone stays hidden until it has been activated; other kinds do not depend on that value.
  if (source->kind == kSupplyKindDropZone && source->activated == 0) return false;
  // A source that would operate for the enemy when captured is shown to both sides, while the
  // others are shown to their own side alone.
  return supplyPageSourceSide(*source) == gameState().sideToMove || source->whenCaptured == kSupplyPageOperatesForEnemy;
}

void composeSupplySourcePage(const InfoPopupState& state, int16_t sourceIndex, InfoPage& page) {
  addHexCoordinatesHeading(state, page);
  const SupplySourceRecord* source = recordAt(gameDatabase().supplySources, sourceIndex);
  // With no record the page keeps the coordinates heading and nothing else.
  if (source == nullptr) return;
  addSupplyPageStatus(*source, page);
  addSupplyPageName(*source, page);
  addSupplyPageFlags(*source, page);
  addSupplyPageLines(*source, page);
}

}  // namespace vostrel
