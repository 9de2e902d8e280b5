/*
 * Composes the terrain page of the pop-up's anchor hex as a list of texts and figures. The entry
 * point looks up the hex cell once and hands it to helpers that append their own parts: sea lanes,
 * control flags, penalty, supply and the lines of terrain facts. Much of the content depends on
 * the side to move, the current country or the ground condition, so the same hex can read
 * differently later in the game. Items go into the list in drawing order, so a later figure lies
 * over an earlier one.
 */
#include <string>

#include "data/game_database.h"
#include "game/hexes/contents/hex_contents.h"
#include "rules/map/fog/sighting_terms.h"
#include "rules/map/queries/map_queries.h"
#include "screens/info_popup/hex/hex_page_heading.h"
#include "screens/info_popup/hex/terrain_page_parts.h"
#include "screens/info_popup/info_pages.h"

namespace vostrel {

namespace {

constexpr int32_t kTerrainPageIconSheet = 17;
constexpr int32_t kTerrainPageFactsX = 68;

// What the side to move may know of the penalty its enemy exerts on a hex.
struct TerrainPagePenaltySide {
  // The penalty exerted by the other side, so the Axis entry pairs the S2 value with the S1
  // fringe.
  HexField value;
  HexField known;  // the hex lies on the side's fringe of territory
  int opponent;
  const char* name;
};

// Any side other than the Axis gets the Allied entry, so there is no failure case.
TerrainPagePenaltySide terrainPagePenaltySide(int side) {
  if (side == kSideAxis) return {kPenaltyValueS2, kFringeS1, kSideAllied, "Axis"};
  return {kPenaltyValueS1, kFringeS2, kSideAxis, "Allied"};
}

// Gives only the ending to append, and 0 counts as plural: 1 with "es" yields "Hex", 2 yields
// "Hexes".
const char* terrainPagePlural(int value, const char* many) { return value == 1 ? "" : many; }

void addTerrainPageLanes(const HexCell& cell, InfoPage& page) {
  int shown = 0;
  for (int lane = 1; lane <= kLaneCount; ++lane) {
    if (hexField(cell, laneFlagField(lane)) == 0) continue;
    // The position follows the number of lanes shown so far, not the lane number, so the icons
    // close up without gaps: lanes 2 and 5 land at 490 and 509.
    const int32_t x = 490 + 19 * shown;
    addInfoCell(page, kTerrainPageIconSheet, 559, 240, 17, 15, x, 8);
    addInfoText(page, x + 8, 10, infoFormat("%d", lane), {.align = InfoAlign::centre});
    ++shown;
  }
  // The title waits until after the loop because its ending depends on the final count, and a hex
  // without lanes gets no title.
  if (shown > 0) {
    addInfoText(page, 440, 8, infoFormat("Sealane%s", terrainPagePlural(shown, "s")), {.colour = kInfoCyan});
  }
}

// A hex taken this turn shows its new holder's flag over the old one's.
void addTerrainPageControl(const HexCell& cell, InfoPage& page) {
  switch (hexField(cell, kControl)) {
    case kControlSide1: addInfoFigure(page, InfoItemKind::sideFlag, 64, 14, kSideAxis); break;
    case kControlSide2: addInfoFigure(page, InfoItemKind::sideFlag, 64, 14, kSideAllied); break;
    case kControlTakenBySide2:
      // The old holder's flag must be added first, because the new one overlaps it at an offset of
      // 5 right and 4 up.
      addInfoFigure(page, InfoItemKind::sideFlag, 64, 14, kSideAxis);
      addInfoFigure(page, InfoItemKind::sideFlag, 69, 10, kSideAllied);
      break;
    case kControlTakenBySide1:
      addInfoFigure(page, InfoItemKind::sideFlag, 64, 14, kSideAllied);
      addInfoFigure(page, InfoItemKind::sideFlag, 69, 10, kSideAxis);
      break;
    default: break;
  }
}

void addTerrainPagePenalty(const HexCell& cell, int16_t column, int16_t row, InfoPage& page) {
  const TerrainPagePenaltySide side = terrainPagePenaltySide(gameState().sideToMove);
  const uint16_t value = hexField(cell, side.value);
  // The text has three forms: a dash for a value of 0, the number when the side may know it, and a
  // question mark when it may not.
  std::string text = "-";
  if (value != 0) {
    bool enemyInHex = false;
    const bool sighted = areEnemiesAroundHexSighted(column, row, enemyInHex);
    // Sighting alone is not enough. The opponent's always-visible option must be set or the hex
    // must lie on the side's own fringe before the number is shown.
    const bool known = sideOption(side.opponent, kOptionAlwaysVisible) != 0 || hexField(cell, side.known) != 0;
    text = sighted && known ? infoFormat("%d", value) : std::string("?");
  }
  addInfoText(page, 248, 68, infoFormat("%s Penalty [ %s ]", side.name, text.c_str()), {.align = InfoAlign::centre});
}

void addTerrainPageSupply(const HexCell& cell, InfoPage& page) {
  const uint16_t level = hexField(cell, supplyLevelField(gameState().currentCountry));
  // Bit 0 of the level says whether the hex is supplied and bit 1 picks the second icon. Level 3
  // gives the cell at 38 with the icon at 267, level 1 the same cell with the icon at 240, and
  // level 0 the cell at 1 with no second icon.
  const bool supplied = (level & 1) != 0;
  addInfoCell(page, kTerrainPageIconSheet, 611, supplied ? 38 : 1, 36, 36, 230, 25);
  if (supplied) {
    addInfoCell(page, kTerrainPageIconSheet, 606, (level & 2) != 0 ? 267 : 240, 26, 26, 274, 31);
  }
}

// The combat results table of the terrain for the side to move, or none
// when its number names no table.
const CrtRecord* terrainPageCrt(const TerrainTypeRecord& terrain, bool good) {
  const bool side2 = gameState().sideToMove == kSideAllied;
  const uint8_t number =
      good ? (side2 ? terrain.crtGoodSide2 : terrain.crtGood) : (side2 ? terrain.crtBadSide2 : terrain.crtBad);
  // Table numbers count from 1 and records from 0. The subtraction is done in int, so number 0
  // becomes -1, which names no record, rather than wrapping to 255.
  return recordAt(gameDatabase().crts, number - 1);
}

bool terrainPageSideHasSpecialAttacks(int side) {
  // One country of the side with active special attacks is enough, whichever country is current.
  for (const CountryRecord& country : gameDatabase().countries) {
    if (country.side == side && country.specialAttackActive != 0) return true;
  }
  return false;
}

void addTerrainPageFacts(const HexCell& cell, InfoPage& page) {
  const bool good = groundCondition(gameState()) == kConditionGood;
  const TerrainTypeRecord& terrain = gameDatabase().terrainTypes[hexField(cell, kTerrain)];
  const uint8_t penalty = good ? terrain.antiTankGood : terrain.antiTankBad;
  addInfoCell(page, kTerrainPageIconSheet, 176, 447, 24, 9, 96, 116);
  addInfoText(page, 123, 116, penalty != 0 ? infoFormat("+%d", penalty) : std::string("None"),
              {.colour = kInfoWhite, .font = 3});
  const uint16_t height = hexField(cell, kAreaNumber);
  // A height of 0 leaves the terrain name standing alone, without the "Height" prefix.
  addInfoText(page, kTerrainPageFactsX, 135,
              height != 0 ? infoFormat("Height %d: %s", height, terrain.name.c_str()) : terrain.name);
  // Each fact has a fixed y, so a missing table leaves its line empty and the lines below stay in
  // place.
  if (const CrtRecord* crt = terrainPageCrt(terrain, good))
    addInfoText(page, kTerrainPageFactsX, 153, infoFormat("CRT: %s", crt->name.c_str()));
  addInfoText(page, kTerrainPageFactsX, 171,
              terrain.indirectFireModifier != 0 ? infoFormat("IF modifier -%d", terrain.indirectFireModifier)
                                                : std::string("No IF modifier"));
  addInfoText(page, kTerrainPageFactsX, 189, terrain.noHedgehog != 0 ? "No Hedgehog Allowed" : "Hedgehog Ok");
  addInfoText(page, kTerrainPageFactsX, 207,
              terrain.hiddenBonus != 0 ? infoFormat("Hidden Bonus: - %d Hex%s", terrain.hiddenBonus,
                                                    terrainPagePlural(terrain.hiddenBonus, "es"))
                                       : std::string("No Hidden Bonus"));
  // The side is tested before the terrain: a side with no special attacks reads "Not Used" even on
  // terrain that forbids them.
  const char* specialAttacks = !terrainPageSideHasSpecialAttacks(gameState().sideToMove) ? "Special Attacks Not Used"
                               : terrain.noSpecialAttacks != 0                           ? "Special Attacks Not Allowed"
                                                                                         : "Special Attacks Allowed";
  addInfoText(page, kTerrainPageFactsX, 225, specialAttacks);
}

// The close-up marks the hex as the enemy's when the side to move sees an
// enemy unit on top of it or an enemy strong point on it.
int32_t terrainPageEnemyFlag(const HexCell& cell) {
  if (editorActive() != 0) return 0;
  const int16_t side = gameState().sideToMove;
  const UnitRecord* top = recordAt(gameDatabase().units, topUnit(cell));
  // A hidden enemy unit does not set the flag by itself, but the check goes on to the strong
  // point, which can still set it.
  if (top != nullptr && top->side != side && top->sighting != kSightingHidden) return 1;
  const StrongPointRecord* strong = recordAt(gameDatabase().strongPoints, strongPoint(cell));
  return strong != nullptr && strong->side != side ? 1 : 0;
}

}  // namespace

void composeTerrainPage(const InfoPopupState& state, InfoPage& page) {
  addHexCoordinatesHeading(state, page);
  const int16_t column = state.anchorColumn;
  const int16_t row = state.anchorRow;
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  // The heading is already on the page here, so an anchor without a hex cell shows the heading and
  // nothing more.
  if (cell == nullptr) return;
  addTerrainPageLanes(*cell, page);
  addTerrainPageControl(*cell, page);
  if (const ObjectiveRecord* objective = recordAt(gameDatabase().objectives, findPlaceAtHex(column, row)))
    addInfoText(page, 104, 15, objective->name);
  addTerrainPagePenalty(*cell, column, row, page);
  addTerrainPageSupply(*cell, page);
  addInfoFigure(page, InfoItemKind::zoomHex, 80, 46, column, row);
  addTerrainPageFacts(*cell, page);
  addInfoFigure(page, InfoItemKind::hexCloseUp, 420, 65, column, row, terrainPageEnemyFlag(*cell));
  addTerrainValidHqs(column, row, page);
  addTerrainMovementCosts(column, row, page);
}

}  // namespace vostrel
