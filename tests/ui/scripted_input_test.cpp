#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "kit/interface_definition.h"
#include "platform/messages/event_injection.h"
#include "platform/messages/key_state.h"
#include "platform/messages/message_queue.h"
#include "platform/clock/millisecond_clock.h"
#include "support/graphics/graphics_fixture.h"
#include "ui/input/input_event.h"
#include "ui/interface/interface_manager.h"

namespace vostrel {
namespace {

using platform::PointerButton;

constexpr uint32_t kCtrlKey = 17;

// The kit's pop-up menu: its hot area covers (0, 0) to (511, 383) when the
// panel opens at the origin.
constexpr int32_t kMenuPanel = 2;
constexpr int32_t kMenuHotArea = 1;

std::set<uint32_t> heldKeys;
std::vector<int32_t> inputTypes;
std::vector<int32_t> panelTypes;
std::vector<int32_t> keyCodes;

int32_t recordInput(InputEvent& event) {
  inputTypes.push_back(event.type);
  if (event.type == kEventKey) keyCodes.push_back(event.elementId);
  return 0;
}

int32_t recordPanel(InputEvent& event) {
  panelTypes.push_back(event.type);
  return 0;
}

// Desktop input made as SDL events, taken from the program's message queue
// and handed to the interface manager as the main window procedure does,
// with the kit's interface definition and style 0 in force. The clock stands
// still so that no window-timer tick slips in between.
class ScriptedInputTest : public test::GraphicsTest {
protected:
  void SetUp() override {
    platform::setMillisecondSource([] { return uint32_t{5000}; });
    platform::setKeyStateSource([](uint32_t virtualKey) { return heldKeys.contains(virtualKey); });
    heldKeys.clear();
    ASSERT_TRUE(start({}));
    platform::resetMessageQueue();
    const std::string definition = writeFile("TEVI_Editor.qvi", kit::encodeKitInterfaceDefinition());
    ASSERT_TRUE(manager_.uiInit(definition.c_str(), &graphics_, nullptr));
    ASSERT_TRUE(manager_.uiSelectStyle(0, recordInput));
    ASSERT_TRUE(manager_.uiOpenPanel(0, 0, 0, 0, recordPanel));
    pump();
    clearRecords();
  }
  void TearDown() override {
    manager_.uiShutdown();
    platform::resetMessageQueue();
    platform::setKeyStateSource(nullptr);
    platform::setMillisecondSource(nullptr);
  }

  static void clearRecords() {
    inputTypes.clear();
    panelTypes.clear();
    keyCodes.clear();
  }

  void pump() {
    platform::WindowMessage message;
    while (platform::peekMessage(message, platform::PeekMode::remove)) manager_.uiTranslateMessage(message);
  }

  static void click(int32_t x, int32_t y, uint8_t clicks = 1) {
    ASSERT_TRUE(platform::injectButton(PointerButton::left, true, clicks, x, y));
    ASSERT_TRUE(platform::injectButton(PointerButton::left, false, clicks, x, y));
  }

  InterfaceManager manager_;
};

TEST_F(ScriptedInputTest, EveryPressOnTheBasePanelHitsAControl) {
  click(700, 500);
  pump();
  EXPECT_EQ(inputTypes, (std::vector<int32_t>{11, 12}));
  EXPECT_TRUE(panelTypes.empty());
}

TEST_F(ScriptedInputTest, PressesOnNoControlReachTheInputCallback) {
  ASSERT_TRUE(manager_.uiClosePanel(0));
  click(700, 500);
  pump();
  EXPECT_EQ(inputTypes, (std::vector<int32_t>{11, 1, 12, 2}));

  clearRecords();
  click(700, 500, 1);
  click(700, 500, 2);
  pump();
  EXPECT_EQ(inputTypes, (std::vector<int32_t>{11, 1, 12, 2, 11, 1, 19, 12, 2}));
}

TEST_F(ScriptedInputTest, TypedTextAndControlKeysArriveAsCodes) {
  ASSERT_TRUE(platform::injectText("Hi!"));
  pump();
  heldKeys = {kCtrlKey};
  ASSERT_TRUE(platform::injectKey("C", true, {.control = true}));
  ASSERT_TRUE(platform::injectKey("C", false, {.control = true}));
  pump();
  EXPECT_EQ(keyCodes, (std::vector<int32_t>{72, 105, 33, 3}));
}

TEST_F(ScriptedInputTest, HotAreaOfAPanelReportsToItsCallback) {
  ASSERT_TRUE(manager_.uiClosePanel(0));
  ASSERT_TRUE(manager_.uiOpenPanel(kMenuPanel, 0, 0, 10, recordPanel));
  // Buttons open hidden until their screen shows them.
  ASSERT_TRUE(manager_.uiSetControlState(kMenuPanel, kMenuHotArea, 0, kControlNormal));
  ASSERT_TRUE(platform::injectPointerMove(100, 100, 0));
  pump();
  click(100, 100);
  pump();
  // Entering the hot area, the move the panel asks for, its press and release.
  EXPECT_EQ(panelTypes, (std::vector<int32_t>{18, 10, 1, 2}));
  EXPECT_EQ(inputTypes, (std::vector<int32_t>{10, 11, 12}));
}

}  // namespace
}  // namespace vostrel
