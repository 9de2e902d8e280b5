/*
 * Checks the column headings of the bid system and bid answer screens by comparing pixels. Each
 * case opens a screen on a fresh demo view and compares the bands where headings belong with bands
 * made from the expected texts. It then clears the picture and draws again, which must leave the
 * first band empty, and opens the screen anew, which must bring the heading back. On the bid
 * answer screen the side that plays first decides which column gets which heading.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "data/game_database.h"
#include "screens/bid_answer/bid_answer_screen.h"
#include "screens/bid_system/bid_system_screen.h"
#include "support/games/demo_view_fixture.h"
#include "support/graphics/screen_heading_bands.h"
#include "support/stand_ins/recording_game_services.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {
namespace bid_column_labels_test {
namespace {

TEST(BidColumnLabelsTest, EachScreenHeadsItsColumnsOncePerOpening) {
  const struct {
    const char* name;
    // With 1 the Axis plays first, so "First Player" stands over the Axis column at 424; with 2 it
    // moves to the Allied column at 97.
    uint8_t firstSide;
    std::function<void()> open;
    std::function<void()> draw;
    std::vector<HeadingAt> headings;
  } cases[] = {
      {"bid system",
       1,
       [] { openBidSystemScreen(kBidSystemScreenId); },
       drawBidSystemScreen,
       {{"[ Allied Bidding ]", 97, 394}, {"[ Axis Bidding ]", 424, 394}}},
      {"bid answer, Axis first",
       1,
       [] { openBidAnswerScreen(kBidAnswerScreenId); },
       drawBidAnswerScreen,
       {{"[ First Player ]", 424, 169},
        {"[ Second Player ]", 97, 169},
        {"[ Accept Side ]", 424, 394},
        {"[ Reject Side ]", 97, 394}}},
      {"bid answer, Allied first",
       2,
       [] { openBidAnswerScreen(kBidAnswerScreenId); },
       drawBidAnswerScreen,
       {{"[ First Player ]", 97, 169},
        {"[ Second Player ]", 424, 169},
        {"[ Accept Side ]", 97, 394},
        {"[ Reject Side ]", 424, 394}}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    DemoView view;
    ASSERT_TRUE(view.ready()) << view.failure();
    RecordingScreen screen;
    RecordingFrontEnd frontEnd;
    // Set before the screen is opened, because opening already draws the headings that depend on
    // it.
    activeScenario().firstSide = test.firstSide;

    test.open();
    std::vector<std::vector<uint16_t>> drawn;
    for (const HeadingAt& heading : test.headings) drawn.push_back(headingBand(view.graphics(), heading.x, heading.y));
    const std::vector<std::vector<uint16_t>> expected = expectedHeadingBands(view.graphics(), test.headings);
    const uint16_t key = uiColours().colourKey.packed;
    for (size_t index = 0; index < drawn.size(); ++index) {
      SCOPED_TRACE(test.headings[index].text);
      // Some pixel must differ from the colour key; otherwise two empty bands would compare equal
      // and a heading that was never drawn would pass.
      EXPECT_TRUE(
          std::any_of(drawn[index].begin(), drawn[index].end(), [key](uint16_t pixel) { return pixel != key; }));
      EXPECT_EQ(drawn[index], expected[index]);
    }

    // Drawn again while the screen stays open, the headings are not repeated.
    clearScreenRect(0, 0, 0, 0, false);
    // Taken between clearing and drawing, so the band is compared with what clearing really leaves
    // and not with an assumed colour.
    const std::vector<uint16_t> cleared = headingBand(view.graphics(), test.headings[0].x, test.headings[0].y);
    test.draw();
    EXPECT_EQ(headingBand(view.graphics(), test.headings[0].x, test.headings[0].y), cleared);
    // Opened again, they are.
    test.open();
    EXPECT_EQ(headingBand(view.graphics(), test.headings[0].x, test.headings[0].y), expected[0]);

    closeScreen();
    screenState() = ScreenState{};
    bidSystemState() = BidSystemState{};
    bidAnswerState() = BidAnswerState{};
  }
}

}  // namespace
}  // namespace bid_column_labels_test
}  // namespace vostrel::test
