#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "dispatch_fixture.h"
#include "screen_table_fixture.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {
namespace {

// Button A covers x 100 to 140, B 141 to 181, both y 100 to 120.
constexpr int16_t kAimedA = 12;
constexpr int16_t kAimedB = 13;
constexpr uint16_t kHoverAndArmed = kControlHover | kControlArmed;

// The map of the main screen, which opens a prompt on the events it is told.
class PromptOpeningMap : public RecordingMapScreen {
public:
  explicit PromptOpeningMap(RecordingPrompts& prompts) : prompts_(prompts) {}
  void mapPointerEvent(InputEvent& event, int32_t type, int16_t held, int16_t pressed) override {
    RecordingMapScreen::mapPointerEvent(event, type, held, pressed);
    if (event.type == opensOn) prompts_.open = true;
  }
  int32_t opensOn = 0;

private:
  RecordingPrompts& prompts_;
};

// A map release that opens a prompt (the reason a move was not ordered)
// is followed by the second release of the same click; only that one, and
// what comes after, reach the prompt, so the release cannot answer it.
TEST(ScreenPromptAimTest, APromptTheMapOpensBeginsWithTheEventAfterTheOneThatOpenedIt) {
  ScreenHarness screen;
  PromptOpeningMap map(screen.prompts);
  installMapScreen(&map);
  map.mainScreenCurrent = true;
  map.opensOn = kEventLeftUp;
  screen.mapView.mapShown = 1;
  screen.open({screenControl(kControlMapView, 1, 0, 0, 500, 400)});
  for (const int32_t type : {10, 11, 1, 12, 2, 10}) screen.send(type, 200, 200);
  EXPECT_EQ(screen.prompts.promptEvents, (std::vector<int32_t>{2, 10}));
  installMapScreen(&screen.mapScreen);
}

// Tables are kept between showings with the flags their controls were left
// with; a press belongs to the screen it was made on.
class ScreenReopeningTest : public ScreenPictureTest {
protected:
  ScreenHarness screen_;
};

TEST_F(ScreenReopeningTest, AReopenedScreenAimsItsFirstClickByWhereItHappens) {
  std::vector<ControlRecord> table = controlTable({screenControl(kControlPictureButton, kAimedA, 100, 100, 40, 20),
                                                   screenControl(kControlPictureButton, kAimedB, 141, 100, 40, 20)});
  ControlRecord& a = table[2];
  ControlRecord& b = table[3];
  // B had the hover and was held when the table was last shown; a press on
  // the previous screen is still held.
  b.flags = kHoverAndArmed;
  screenState().pressedIndex = 3;
  openScreen(table.data(), 20, countDraw, answerCommand, nullptr, 1);
  EXPECT_EQ(a.flags & kHoverAndArmed, 0);
  EXPECT_EQ(b.flags & kHoverAndArmed, 0);
  EXPECT_EQ(screenState().pressedIndex, -1);

  // The release of that press aims at nothing here.
  screen_.send(kEventLeftUp, 160, 110);
  EXPECT_TRUE(screen_.commandIds().empty());
  screen_.send(kEventLeftDown, 110, 110);
  screen_.send(kEventLeftUp, 110, 110);
  EXPECT_EQ(screen_.commandIds(), std::vector<int16_t>{kAimedA});
}

}  // namespace
}  // namespace vostrel::test
