#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/records/forces/formation_area_record.h"
#include "game/counters/unit_counters.h"
#include "game/panels/unit_info/unit_info_panel.h"
#include "game/panels/unit_panel_fixture.h"
#include "gfx/text/text_alignment.h"
#include "rules/records/battle_record.h"

using namespace vostrel;
using namespace vostrel::test;

namespace {

using UnitInfoPanelTest = UnitPanelTest;

constexpr uint32_t kWhiteRgb = 0xFFFFFF;
constexpr uint32_t kValueRowRgb = 0x30A0A0;
constexpr uint32_t kBottomRowRgb = 0xA0A030;

// A partly seen or hidden enemy shows its name and counter, and instead of
// its body the reason it is not shown, at (6, 55) in font 3 with a white edge.
TEST_F(UnitInfoPanelTest, AnEnemyNotFullySeenShowsWhyInsteadOfItsBody) {
  for (const int32_t row : {1, 59}) {
    paint(kPanelParts, 238, row, 193, 28, kValueRowRgb);
    paint(kPanelParts, 432, row, 193, 28, kBottomRowRgb);
  }
  struct Case {
    uint8_t sighting;
    uint8_t arrivalTurn;
    bool respectSighting;
    const char* text;  // null: the body is shown
  };
  const Case cases[] = {
      {1, 0, true, "Unit is not sighted"},
      {2, 4, true, "Unit is not on map"},
      {1, 0, false, nullptr},
      {0, 4, true, nullptr},
  };
  UnitRecord& unit = addUnit(kUnitTypeCombat);
  for (const Case& test : cases) {
    SCOPED_TRACE(test.text != nullptr ? test.text : "body shown");
    unit.sighting = test.sighting;
    unit.arrivalTurn = test.arrivalTurn;
    paint(kSurface, 0, 0, kSurfaceWidth, kSurfaceHeight, kSurfaceRgb);
    ASSERT_TRUE(drawPanel(0, false, test.respectSighting));
    const bool bodyShown = panelHas(7, 48, 193, 28, kValueRowRgb) || panelHas(7, 77, 193, 28, kBottomRowRgb);
    EXPECT_EQ(bodyShown, test.text == nullptr);
    if (test.text != nullptr) {
      EXPECT_TRUE(panelShowsText(test.text, 6, 55, 3, kWhiteRgb, kBitmapAlignLeft, 0, 203, 20));
    }
  }
}

// Supply dots stand at (103 - 8i, 79), one per point of the supply maximum:
// cell 314 for points above six, 323 full, 332 empty.
TEST_F(UnitInfoPanelTest, SupplyDotsShowCarriedPointsAndThoseAboveSix) {
  constexpr uint32_t kAboveSixRgb = 0xC00000;
  constexpr uint32_t kFullRgb = 0x00C000;
  constexpr uint32_t kEmptyRgb = 0x0000C0;
  paint(kPanelParts, 314, 581, 8, 11, kAboveSixRgb);
  paint(kPanelParts, 323, 581, 8, 11, kFullRgb);
  paint(kPanelParts, 332, 581, 8, 11, kEmptyRgb);
  struct Case {
    uint8_t carried;
    uint8_t maximum;
    uint8_t start;
    bool templateView;
    std::vector<uint32_t> dots;
    uint8_t carriedAfter;
  };
  const uint32_t a = kAboveSixRgb;
  const uint32_t f = kFullRgb;
  const uint32_t e = kEmptyRgb;
  const std::vector<Case> cases = {
      {7, 6, 7, false, {a, f, f, f, f, f}, 7},
      {7, 6, 6, false, {f, f, f, f, f, f}, 6},  // above both the maximum and the start: lowered
      {2, 4, 1, false, {f, f, e, e}, 2},
      {0, 3, 8, true, {a, a, f}, 0},  // a template shows its start value
  };
  UnitRecord& unit = addUnit(kUnitTypeCombat);
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << int{test.carried} << " of " << int{test.maximum} << ", start "
                                    << int{test.start});
    unit.carriedSupply = test.carried;
    unit.supplyMax = test.maximum;
    unit.supplyStart = test.start;
    paint(kSurface, 0, 0, kSurfaceWidth, kSurfaceHeight, kSurfaceRgb);
    ASSERT_TRUE(drawPanel(0, test.templateView));
    EXPECT_EQ(unit.carriedSupply, test.carriedAfter);
    for (size_t dot = 0; dot < test.dots.size(); ++dot) {
      const int32_t x = 103 - 8 * static_cast<int32_t>(dot);
      EXPECT_EQ(panelAt(x, 79), pixel(test.dots[dot])) << "dot " << dot;
      EXPECT_EQ(panelAt(x + 7, 89), pixel(test.dots[dot])) << "dot " << dot;
    }
    const int32_t pastLast = 103 - 8 * static_cast<int32_t>(test.dots.size());
    EXPECT_FALSE(panelHas(pastLast, 79, 8, 11, f) || panelHas(pastLast, 79, 8, 11, e));
  }
}

// Attack supply dots at (103 - 8i, 50): cell 207 (lit) or 239, +16 for a
// point not in hand, +8 for a point the next attack uses.
TEST_F(UnitInfoPanelTest, AttackSupplyDotsShowPointsInHandAndThoseAnAttackUses) {
  struct Cell {
    int32_t x;
    uint32_t rgb;
  };
  const Cell cells[] = {{207, 0x100000}, {215, 0x200000}, {223, 0x300000},
                        {239, 0x400000}, {247, 0x500000}, {255, 0x600000}};
  for (const Cell& cell : cells) paint(kPanelParts, cell.x, 569, 7, 11, cell.rgb);
  struct Case {
    uint8_t readiness;
    std::vector<uint32_t> dots;
  };
  const Case cases[] = {
      {2, {0x200000, 0x100000, 0x300000, 0x300000}},
      {0, {0x500000, 0x400000, 0x600000, 0x600000}},
  };
  UnitRecord& unit = addUnit(kUnitTypeCombat);
  unit.bulletsMax = 4;
  unit.bulletsUsed = 1;
  for (const Case& test : cases) {
    unit.bullets = 2;
    unit.canAct = test.readiness;
    ASSERT_TRUE(drawPanel(0));
    for (size_t dot = 0; dot < test.dots.size(); ++dot) {
      EXPECT_EQ(panelAt(103 - 8 * static_cast<int32_t>(dot), 50), pixel(test.dots[dot]))
          << "readiness " << int{test.readiness} << " dot " << dot;
    }
  }
}

// A headquarters shows its refit chance in tens of percent at (93, 16) and
// its formation's refits at (93, 30), font 1 with an edge of (192, 192, 0);
// a formation whose area is suppressed shows that instead, in red.
TEST_F(UnitInfoPanelTest, AHeadquartersShowsItsRefitsOrItsSuppression) {
  constexpr uint32_t kOliveRgb = 0xC0C000;
  constexpr uint32_t kRedRgb = 0xFF0000;
  struct Case {
    int16_t succeeded;
    int16_t tried;
    uint8_t areaSuppressed;
    int16_t forceOption;
    std::string first;
    std::string second;
    uint32_t edge;
  };
  const Case cases[] = {
      {0, 4, 0, 1, "30%", "4 failed", kOliveRgb},
      {2, 5, 0, 1, "30%", "2 of 5", kOliveRgb},
      {0, 0, 0, 1, "30%", "", kOliveRgb},
      {0, 4, 1, 1, "Suppressed", "by Region", kRedRgb},
      {0, 4, 1, 12, "30%", "4 failed", kOliveRgb},  // the side plays without regions
  };
  UnitRecord& unit = addUnit(kUnitTypeHeadquarters);
  unit.hqStepRevival = 3;
  unit.formationIndex = 0;
  FormationRecord& formation = gameDatabase().formations.emplace_back();
  formation.hqUnit = 0;
  formation.currentAreaSlot = 0;
  formation.areaIndexes[0] = 0;
  FormationAreaRecord& area = gameGlobals().formationAreas.emplace_back();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.first + " / " + test.second);
    formation.refitSuccesses = test.succeeded;
    formation.refitAttempts = test.tried;
    area.suppressed = test.areaSuppressed;
    gameState().axisForceOption = test.forceOption;
    ASSERT_TRUE(drawPanel(0));
    EXPECT_TRUE(panelShowsText(test.first, 93, 16, 1, test.edge, kBitmapAlignCentre, 55, 76, 14));
    if (test.second.empty()) {
      EXPECT_FALSE(panelHas(55, 30, 76, 14, kOliveRgb));
    } else {
      EXPECT_TRUE(panelShowsText(test.second, 93, 30, 1, test.edge, kBitmapAlignCentre, 55, 76, 14));
    }
  }
}

// A headquarters' operations count reads in the bottom row right-aligned at
// (96, 83) in font 5, white-edged as the row's other figures: its olive
// ground would swallow a dark edge. None is shown for a count of 0.
TEST_F(UnitInfoPanelTest, AHeadquartersShowsItsOperationsCountInTheBottomRow) {
  constexpr uint32_t kDarkGreyRgb = 0x404040;
  const struct {
    uint8_t count;
    const char* text;  // empty: nothing shown
  } cases[] = {{8, "8 Ops"}, {1, "1 Op"}, {0, ""}};
  for (const int32_t row : {1, 59}) paint(kPanelParts, 432, row, 193, 28, kPanelRgb);
  UnitRecord& unit = addUnit(kUnitTypeHeadquarters);
  for (const auto& test : cases) {
    SCOPED_TRACE(static_cast<int>(test.count));
    unit.burstOps = test.count;
    ASSERT_TRUE(drawPanel(0));
    if (std::string(test.text).empty()) {
      EXPECT_FALSE(panelHas(56, 83, 42, 14, kWhiteRgb) || panelHas(56, 83, 42, 14, kDarkGreyRgb));
    } else {
      EXPECT_TRUE(panelShowsText(test.text, 96, 83, 5, kWhiteRgb, kBitmapAlignRightEdge, 56, 42, 14));
    }
  }
}

// With the battle panel open only rows 0..79 are copied, closed by the
// panel's last three rows at y + 77, and the counter is tinted yellow when
// committed to the battle, black when not.
TEST_F(UnitInfoPanelTest, WithABattleSetUpThePanelIsShortAndTheCounterTinted) {
  constexpr uint32_t kEdgeRgb = 0x8080F0;
  constexpr uint32_t kCounterRgb = 0x3060C0;
  for (const int32_t row : {1, 111, 221, 331}) paint(kPanelParts, 1, row + 106, 203, 3, kEdgeRgb);
  paint(kCountrySheet, 33, 28, 26, 26, kCounterRgb);
  UnitRecord& unit = addUnit(kUnitTypeCombat);

  ASSERT_TRUE(drawPanel(0));
  EXPECT_EQ(panelAt(20, 30), pixel(kCounterRgb));
  EXPECT_EQ(panelAt(100, 105), pixel(kPanelRgb));
  EXPECT_EQ(panelAt(100, 107), pixel(kEdgeRgb));

  battleState().battlePanelOpen = 1;
  struct Case {
    bool committed;
    uint32_t tint;
  };
  for (const Case& test : {Case{false, 0x000000}, Case{true, 0x00FFFF}}) {
    SCOPED_TRACE(test.committed ? "committed" : "not committed");
    battleState().currentBattle.attackers[0].unit = test.committed ? 0 : -1;
    battleState().currentBattle.attackers[0].flags = test.committed ? 1 : 0;
    paint(kSurface, 0, 0, kSurfaceWidth, kSurfaceHeight, kSurfaceRgb);
    ASSERT_TRUE(drawPanel(0));
    EXPECT_EQ(panelAt(100, 76), pixel(kPanelRgb));
    for (const int32_t row : {77, 78, 79}) EXPECT_EQ(panelAt(100, row), pixel(kEdgeRgb)) << row;
    EXPECT_FALSE(panelHas(0, 80, 203, 29, kPanelRgb) || panelHas(0, 80, 203, 29, kEdgeRgb));

    // The counter as the tinted hex at (1, 11) draws it.
    paint(kSurface, kReferenceX, kReferenceY, 203, 109, kPanelRgb);
    {
      const DisplayLock lock(&graphics_);
      ASSERT_TRUE(drawUnitCounterTinted(unit, kSurface, kReferenceX + 1, kReferenceY + 11, 6, test.tint));
    }
    EXPECT_NE(panelAt(20, 30), pixel(kCounterRgb));
    for (int32_t row = 22; row < 41; ++row) {
      for (int32_t column = 7; column < 33; ++column) {
        ASSERT_EQ(panelAt(column, row), pixelAt(kSurface, kReferenceX + column, kReferenceY + row))
            << column << ", " << row;
      }
    }
  }
}

TEST_F(UnitInfoPanelTest, AUnitWithoutACounterPictureDrawsNothing) {
  addUnit(kUnitTypeCombat).counterSymbol = 0;
  for (const int16_t unit : {int16_t{0}, int16_t{-1}, int16_t{1}}) {
    EXPECT_FALSE(drawPanel(unit)) << unit;
  }
  EXPECT_FALSE(panelHas(0, 0, 203, 109, kPanelRgb));
}

// The panel keeps the attack supply within its maximum; a template unit is
// given its start supply, its movement allowance and full readiness.
TEST_F(UnitInfoPanelTest, ThePanelCorrectsTheRecordAndReadiesATemplate) {
  struct Case {
    uint8_t type;
    bool templateView;
    uint8_t bullets;
    uint8_t bulletsAfter;
    uint8_t pointsAfter;
    uint8_t extraAfter;
    uint8_t readinessAfter;
  };
  const Case cases[] = {
      {kUnitTypeCombat, false, 5, 3, 1, 0, 0},
      {kUnitTypeCombat, true, 0, 2, 7, 4, 2},
      {kUnitTypeArtillery, true, 5, 2, 7, 4, 2},
      {kUnitTypeSupport, true, 1, 2, 7, 4, 1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << "type " << int{test.type} << (test.templateView ? " template" : ""));
    gameDatabase().units.clear();
    UnitRecord& unit = addUnit(test.type);
    unit.bulletsMax = 3;
    unit.bulletsStart = 2;
    unit.bullets = test.bullets;
    unit.unitOps = 7;
    unit.hqExtraOps = 4;
    unit.operationPoints = 1;
    ASSERT_TRUE(drawPanel(0, test.templateView));
    EXPECT_EQ(unit.bullets, test.bulletsAfter);
    EXPECT_EQ(unit.operationPoints, test.pointsAfter);
    EXPECT_EQ(unit.extraOperationPoints, test.extraAfter);
    EXPECT_EQ(unit.canAct, test.readinessAfter);
  }
}

// Step tiles at (T(k) + 1, 15), T = 39, 57, 75, 93: a full step the side tile,
// a damaged one the tile (17s - 16, 603); the first damaged step of a unit due
// a replacement takes the tile 21 states on (12 from state 14).
TEST_F(UnitInfoPanelTest, StepTilesShowTheFirstReplaceableStepApart) {
  constexpr uint32_t kSideTileRgb = 0x00FF80;
  paint(kCountrySheet, 33 + 96, 28, 16, 26, kSideTileRgb);
  struct Tile {
    int32_t state;
    uint32_t rgb;
  };
  const Tile tiles[] = {{3, 0x500050}, {3 + 21, 0x600060}, {14, 0x700070}, {14 + 12, 0x800080}};
  for (const Tile& tile : tiles) paint(kPanelParts, 17 * tile.state - 16, 603, 16, 26, tile.rgb);
  struct Case {
    uint8_t infantryPool;
    std::vector<uint32_t> slots;
  };
  const Case cases[] = {
      {0, {kSideTileRgb, 0x500050, 0x500050, 0x700070}},
      {1, {kSideTileRgb, 0x600060, 0x500050, 0x700070}},
  };
  UnitRecord& unit = addUnit(kUnitTypeCombat);
  unit.stepStates = {1, 3, 3, 14};
  unit.replacementClass = 1;
  unit.replacementAllowed = 1;
  unit.suppliedThisTurn = 1;
  unit.canAct = 1;
  for (const Case& test : cases) {
    gameDatabase().countries[0].infantryPool = test.infantryPool;
    ASSERT_TRUE(drawPanel(0));
    const int32_t offsets[] = {39, 57, 75, 93};
    for (size_t slot = 0; slot < test.slots.size(); ++slot) {
      EXPECT_EQ(panelAt(offsets[slot] + 1 + 8, 15 + 20), pixel(test.slots[slot]))
          << "pool " << int{test.infantryPool} << " slot " << slot;
    }
  }
}

// Link icons of picture 17 at (185, 1): an evolution's (624, 346), the first
// unit of a merge run (573, 346), a later one (607, 346); none without a
// linked unit. The first unit of a stack is framed at (4, 12).
TEST_F(UnitInfoPanelTest, LinkedUnitsShowTheirLinkAndTheFirstUnitItsFrame) {
  constexpr uint32_t kEvolveRgb = 0x0080FF;
  constexpr uint32_t kFirstMergeRgb = 0x80FF00;
  constexpr uint32_t kMergeRgb = 0xFF8000;
  constexpr uint32_t kFrameRgb = 0xF0F0F0;
  paint(kWorkPicture, 624, 346, 16, 13, kEvolveRgb);
  paint(kWorkPicture, 573, 346, 16, 13, kFirstMergeRgb);
  paint(kWorkPicture, 607, 346, 16, 13, kMergeRgb);
  for (const int32_t row : {1, 111, 221, 331}) paint(kPanelParts, 205, row, 32, 32, kFrameRgb);
  struct Link {
    uint8_t kind;
    uint8_t active;
  };
  // A merge run of two with its target, an evolution with its next unit, and
  // an evolution with nothing after it.
  for (const Link link : {Link{3, 1}, Link{3, 1}, Link{4, 0}, Link{1, 1}, Link{2, 0}, Link{5, 1}}) {
    UnitRecord& unit = addUnit(kUnitTypeCombat);
    unit.evolveKind = link.kind;
    unit.linkActive = link.active;
    unit.arrivalTurn = 5;
  }
  struct Case {
    int16_t unit;
    uint32_t icon;  // 0: none
  };
  for (const Case& test : {Case{0, kFirstMergeRgb}, Case{1, kMergeRgb}, Case{3, kEvolveRgb}, Case{5, 0}}) {
    paint(kSurface, 0, 0, kSurfaceWidth, kSurfaceHeight, kSurfaceRgb);
    ASSERT_TRUE(drawPanel(test.unit));
    const bool shown = test.icon != 0;
    EXPECT_EQ(panelAt(185, 1) == pixel(test.icon), shown) << test.unit;
    EXPECT_EQ(panelAt(185, 1) == pixel(kPanelRgb), !shown) << test.unit;
    EXPECT_NE(panelAt(4, 12), pixel(kFrameRgb));
  }
  {
    const DisplayLock lock(&graphics_);
    ASSERT_TRUE(drawUnitInfoPanel(0, kSurface, kPanelX, kPanelY, false, false, true));
  }
  EXPECT_EQ(panelAt(4, 12), pixel(kFrameRgb));
  EXPECT_EQ(panelAt(35, 43), pixel(kFrameRgb));
}

}  // namespace
