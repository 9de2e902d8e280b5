#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "ai/ai_work_marks.h"
#include "ai/cards/card_state.h"
#include "ai/cards/card_steps.h"
#include "ai/cards/strikes/card_strike_fixture.h"
#include "ai/matrices/fire_matrix.h"
#include "data/game_database.h"
#include "rules/map/hex_state/unit_states.h"

namespace vostrel::test {
namespace artillery_card_test {
namespace {

class ArtilleryCardTest : public CardStrikeTest {
protected:
  // An "Artillery Phase 1" card; the enemy hexes lie in its area, which the
  // card marks on the map when it starts.
  static void startArtilleryCard(const std::vector<std::pair<int, int>>& area) {
    AiOperationRecord card;
    card.scriptType = 4;
    startCard(card, area);
    for (const auto& [column, row] : area) setHexField(cell(column, row), kAiWorkMark, 1);
  }

  static int artilleryUntilOver(int limit = 40) {
    for (int call = 1; call <= limit; ++call) {
      const int16_t more = stepArtilleryCard();
      walkTheMove();
      if (more == 0) return call;
    }
    return limit + 1;
  }
};

TEST_F(ArtilleryCardTest, TheCardKeepsChoosingAndFiringUntilTheMatrixOffersNothing) {
  // Each hex takes two bombardments a turn; the guns at (1, 7) and (7, 7)
  // must move to get in range. The friends keep the targets in sight.
  placeCardMap({fireGun(1, 7, 3), fireGun(4, 6, 4), fireGun(7, 7, 3), fireEnemy(3, 3, 4), fireEnemy(5, 3, 4),
                fireFriend(3, 2), fireFriend(5, 2)});
  startArtilleryCard({{3, 3}, {5, 3}});

  EXPECT_LT(artilleryUntilOver(), 40);
  EXPECT_TRUE(fired(0));
  EXPECT_TRUE(fired(1));
  EXPECT_TRUE(fired(2));
  EXPECT_EQ(hexField(cell(3, 3), kBombardCount) + hexField(cell(5, 3), kBombardCount), 3);
  EXPECT_EQ(aiCardState().artilleryUnit, -1) << "the last choice found no fire";
  EXPECT_EQ(fireMatrixState().artilleryRulesActive, 0) << "the card's rules are switched off again";
}

TEST_F(ArtilleryCardTest, AGunWhoseMoveLeftItWhereItStoodIsLeftOutAndAnotherFires) {
  // Gun 0 hits on a 2 and must move; gun 1 hits on a 4 from where it stands.
  placeCardMap({fireGun(4, 7, 2, 2), fireGun(4, 5, 2, 4), fireEnemy(4, 3, 4)});
  startArtilleryCard({{4, 3}});

  ASSERT_EQ(stepArtilleryCard(), 1);
  ASSERT_EQ(aiCardState().artilleryUnit, 0);
  ASSERT_EQ(stepArtilleryCard(), 1) << "the gun is ordered toward its move hex";
  stopTheMove(0, 4, 7);
  EXPECT_EQ(stepArtilleryCard(), 1);
  EXPECT_TRUE(isUnavailableToCard(0));
  EXPECT_EQ(aiCardState().strikeStep, 0) << "a fresh choice follows";

  EXPECT_EQ(stepArtilleryCard(), 1);
  EXPECT_EQ(aiCardState().artilleryUnit, 1);
  EXPECT_LT(artilleryUntilOver(), 40);
  EXPECT_FALSE(fired(0));
  EXPECT_TRUE(fired(1));
  EXPECT_EQ(unit(0).row, 7);
}

TEST_F(ArtilleryCardTest, AGunTheCardMayNotUseIsNeverChosen) {
  // Gun 0 is the better one but is done for the turn.
  placeCardMap({fireGun(4, 5, 2, 2), fireGun(3, 5, 2, 4), fireEnemy(4, 3, 4)});
  aiUnitMarks(0).fAiLeave = 1;
  startArtilleryCard({{4, 3}});

  EXPECT_LT(artilleryUntilOver(), 40);
  EXPECT_FALSE(fired(0));
  EXPECT_TRUE(fired(1));
  EXPECT_TRUE(isUnavailableToCard(0));
  EXPECT_FALSE(isUnavailableToCard(1)) << "the fire matrix's own marks are not left behind";
}

TEST_F(ArtilleryCardTest, AGunTheRulesDoNotLetFireIsLeftOutAndTheCardEnds) {
  // The dug-in enemy gets no cover bonus: the rules refuse any fire at it,
  // though the fire matrix offers it.
  placeCardMap({fireGun(4, 5, 2), fireEnemy(4, 3, 4)});
  unit(1).entrenchClass = kEntrenchDugIn;
  gameDatabase().countries[1].dugInIndirectFireBonus = 6;
  startArtilleryCard({{4, 3}});

  EXPECT_EQ(artilleryUntilOver(), 3) << "choose, fire in vain, find nothing more";
  EXPECT_FALSE(fired(0));
  EXPECT_EQ(hexField(cell(4, 3), kBombardCount), 0);
  EXPECT_TRUE(isUnavailableToCard(0));
}

TEST_F(ArtilleryCardTest, AFireWithoutMoveHexIsFiredFromWhereTheGunStands) {
  placeCardMap({fireGun(4, 5, 2), fireEnemy(4, 3, 4)});
  startArtilleryCard({{4, 3}});
  AiCardState& state = aiCardState();
  state.strikeStep = 1;
  state.artilleryUnit = 0;
  state.artilleryHitColumn = 4;
  state.artilleryHitRow = 3;
  state.artilleryStartColumn = 4;
  state.artilleryStartRow = 5;

  EXPECT_EQ(stepArtilleryCard(), 1);
  EXPECT_TRUE(fired(0));
  EXPECT_EQ(hexField(cell(4, 3), kBombardCount), 1);
  EXPECT_EQ(state.strikeStep, 0);
}

TEST_F(ArtilleryCardTest, AFireAtAHexFoughtOverIsDroppedAndAFreshChoiceFollows) {
  placeCardMap({fireGun(4, 5, 2), fireEnemy(4, 3, 4)});
  startArtilleryCard({{4, 3}});
  ASSERT_EQ(stepArtilleryCard(), 1);
  setHexField(cell(4, 3), kBattleFoughtMark, 1);

  EXPECT_EQ(stepArtilleryCard(), 1);
  EXPECT_FALSE(fired(0));
  EXPECT_EQ(aiCardState().strikeStep, 0);
  EXPECT_EQ(stepArtilleryCard(), 0) << "the matrix offers no fire at a hex fought over";
}

}  // namespace
}  // namespace artillery_card_test
}  // namespace vostrel::test
