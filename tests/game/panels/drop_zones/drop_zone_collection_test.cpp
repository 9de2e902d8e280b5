/*
 * Checks when a drop zone is due for the side to move, and how collecting the due zones separates
 * those placed at once from those the player must place. Automatic zones and zones of a computer
 * side get a hex straight away; a zone left to the player becomes the current one. From the
 * current zone the neighbour search fills in the previous and next zones, and the panel's controls
 * are enabled or disabled from these and from the zones still unplaced. The tests share one choice
 * record, so the current zone is set before neighbours are looked up.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "drop_zone_fixture.h"
#include "game/panels/drop_zones/drop_zone_collection.h"
#include "game/panels/drop_zones/drop_zone_panel.h"
#include "rules/map/geometry/hex_geometry.h"

namespace vostrel::test {
namespace {

TEST_F(DropZoneMapTest, AZoneFallsDueOnItsDropTurnOrEveryTurnWhenThatIs0) {
  struct DueCase {
    const char* name;
    uint8_t kind;
    uint8_t dropTurn;
    uint8_t side;
    uint8_t placed;
    int16_t turn;
    bool askPlaced;
    bool due;
  };
  // Unless placed zones are asked for, a drop turn other than 0 has to equal the current turn.
  // Asked as placed, a zone with drop turn 1 still counts on turn 3, but an unplaced one does not.
  // With side 0 the zone's country decides, here an Allied one.
  const DueCase cases[] = {
      {"drop turn 0 on turn 3", 2, 0, 2, 0, 3, false, true},
      {"drop turn 0 on turn 17", 2, 0, 2, 0, 17, false, true},
      {"on its drop turn", 2, 5, 2, 0, 5, false, true},
      {"before its drop turn", 2, 5, 2, 0, 3, false, false},
      {"the other side's", 2, 0, 1, 0, 3, false, false},
      {"no side: its country's", 2, 0, 0, 0, 3, false, true},
      {"a supply dump", 1, 0, 2, 0, 3, false, false},
      {"placed, asked as placed after its turn", 2, 1, 2, 1, 3, true, true},
      {"unplaced, asked as placed", 2, 0, 2, 0, 3, true, false},
  };
  for (const DueCase& test : cases) {
    SCOPED_TRACE(test.name);
    zone().kind = test.kind;
    zone().arrivalTurn = test.dropTurn;
    zone().side = test.side;
    zone().activated = test.placed;
    gameState().turn = test.turn;
    EXPECT_EQ(isDropZoneDue(0, test.askPlaced), test.due);
  }
  // The list holds a single zone, so 1 is just past its end; both indexes out of range answer
  // false.
  EXPECT_FALSE(isDropZoneDue(1, false));
  EXPECT_FALSE(isDropZoneDue(-1, false));
}

TEST_F(DropZoneMapTest, AZoneThePlayerMustPlaceOpensThePanelUntilItIsPlaced) {
  // Collecting again on a later turn gives the same answer, because the call itself does not place
  // the player's zone.
  for (const int16_t turn : {3, 8}) {
    gameState().turn = turn;
    EXPECT_EQ(collectDropZonesToPlace(), 1) << turn;
    EXPECT_EQ(dropZoneChoice().currentZone, 0);
    EXPECT_EQ(zone().activated, 0);
  }
  placeZoneAt(0, kHomeColumn, kHomeRow);
  EXPECT_EQ(collectDropZonesToPlace(), 0);
  EXPECT_EQ(dropZoneChoice().currentZone, -1);
}

TEST_F(DropZoneMapTest, AnAutomaticZoneIsPlacedAtOnceAndThePlayersZoneStaysCurrent) {
  SupplySourceRecord hawk = zoneRecord("Hawk");
  hawk.autoPlacement = 1;
  hawk.column = 2;
  hawk.row = 2;
  // The automatic zone comes first, so a current zone of 1 proves that it was passed over.
  gameDatabase().supplySources = {hawk, zoneRecord("Eagle")};
  EXPECT_EQ(collectDropZonesToPlace(), 1);
  EXPECT_EQ(dropZoneChoice().currentZone, 1);
  EXPECT_EQ(zone(1).activated, 0);
  // The checks below use the drop hex to look up a map cell, so they make sense only once the zone
  // is placed.
  ASSERT_EQ(zone(0).activated, 1);
  // The dice choose the hex, so only the scatter radius of 1 around (2, 2) can be tested.
  EXPECT_LE(hexDistance(zone(0).dropColumn, zone(0).dropRow, 2, 2), 1);
  EXPECT_EQ(zone(0).pictureColumn, zone(0).dropColumn);
  // Placed automatically, it shows on the map at once and marks no hex as the player's.
  const HexCell& placed = cell(zone(0).dropColumn, zone(0).dropRow);
  EXPECT_EQ(supplySource(placed), 0);
  EXPECT_EQ(hexField(placed, kLandingDropMarks), 0);
}

TEST_F(DropZoneMapTest, AnAutomaticZoneAloneNeverOpensThePanel) {
  zone().autoPlacement = 1;
  EXPECT_EQ(collectDropZonesToPlace(), 0);
  EXPECT_EQ(dropZoneChoice().currentZone, -1);
  EXPECT_EQ(zone().activated, 1);
}

TEST_F(DropZoneMapTest, AComputerSideNeverSeesThePanelAndItsZonesArePlaced) {
  gameState().sideOptions[kSideAllied][kOptionComputerLevel] = 2;
  // Neither zone asks for automatic placement; the side's computer level alone brings it about.
  gameDatabase().supplySources = {zoneRecord("Eagle"), zoneRecord("Kite")};
  EXPECT_EQ(collectDropZonesToPlace(), 0);
  EXPECT_EQ(zone(0).activated, 1);
  EXPECT_EQ(zone(1).activated, 1);
  // The first shows on its hex at once, so the second keeps off it.
  EXPECT_FALSE(zone(0).dropColumn == zone(1).dropColumn && zone(0).dropRow == zone(1).dropRow);
  EXPECT_EQ(phasePanelState().dropZonePanelOpen, 0);
}

TEST_F(DropZoneMapTest, AnAutomaticZoneWithNoValidHexStaysUnplacedAndItsUnitsWait) {
  zone().autoPlacement = 1;
  zone().dropTerrain = 7;  // no hex of the map has it
  const int16_t waiting = addWaitingUnit();
  // A failed automatic placement does not fall back on the player: the result stays 0, as if
  // nothing were left to place.
  EXPECT_EQ(collectDropZonesToPlace(), 0);
  EXPECT_EQ(zone().activated, 0);
  EXPECT_EQ(unit(waiting).onMap, 0);
  EXPECT_EQ(unit(waiting).arrivalStatus, kArrivalByAirDrop);
}

TEST_F(DropZoneMapTest, NeighboursAreTheNearestDueZonesThePlayerMustPlace) {
  SupplySourceRecord automatic = zoneRecord("Hawk");
  automatic.autoPlacement = 1;
  SupplySourceRecord axis = zoneRecord("Owl");
  axis.side = kSideAxis;
  SupplySourceRecord later = zoneRecord("Stork");
  later.arrivalTurn = 9;
  gameDatabase().supplySources = {zoneRecord("Eagle"), automatic, zoneRecord("Kite"), axis, later, zoneRecord("Wren")};
  // Zones 0, 2 and 5 qualify; 1 is automatic, 3 belongs to the Axis and 4 is due on turn 9. From 2
  // the search therefore steps over 1 to reach 0 and over 3 and 4 to reach 5. It also works from
  // 3, which does not qualify itself, and -1 means there is none.
  const struct {
    int16_t current, previous, next;
  } cases[] = {{0, -1, 2}, {2, 0, 5}, {5, 2, -1}, {3, 2, 5}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.current);
    dropZoneChoice().currentZone = test.current;
    findNeighbourDropZones();
    EXPECT_EQ(dropZoneChoice().previousZone, test.previous);
    EXPECT_EQ(dropZoneChoice().nextZone, test.next);
  }
}

// Done waits for every due zone the player must place; zones placed
// automatically, and a zone no hex can take, do not hold it up.
TEST_F(DropZoneMapTest, DoneIsDisabledWhileAZoneThePlayerCanPlaceIsUnplaced) {
  SupplySourceRecord automatic = zoneRecord("Hawk");
  automatic.autoPlacement = 1;
  automatic.dropTerrain = 7;
  SupplySourceRecord nowhere = zoneRecord("Kite");
  nowhere.dropTerrain = 7;
  gameDatabase().supplySources = {zoneRecord("Eagle"), automatic, nowhere, zoneRecord("Wren")};
  dropZoneChoice().currentZone = 0;
  findNeighbourDropZones();
  // State 1 is disabled and 0 enabled. Zones 0 and 3 hold up control 377, so placing the first
  // alone changes nothing; once both are placed, the unplaced zones 1 and 2 do not matter.
  EXPECT_EQ(dropZoneControlState(377), 1);
  placeZoneAt(0, kHomeColumn, kHomeRow);
  EXPECT_EQ(dropZoneControlState(377), 1);
  placeZoneAt(3, kHomeColumn + 1, kHomeRow);
  EXPECT_EQ(dropZoneControlState(377), 0);
  // Control 378 depends on the next zone and 379 on the previous one, with -1 disabling it. Other
  // ids are enabled even with no neighbours.
  const struct {
    int16_t id;
    int16_t next, previous;
    int16_t state;
  } cases[] = {{378, -1, 0, 1}, {378, 3, 0, 0}, {379, 3, -1, 1}, {379, 3, 0, 0}, {3, -1, -1, 0}, {212, -1, -1, 0}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.id);
    dropZoneChoice().nextZone = test.next;
    dropZoneChoice().previousZone = test.previous;
    EXPECT_EQ(dropZoneControlState(test.id), test.state);
  }
}

}  // namespace
}  // namespace vostrel::test
