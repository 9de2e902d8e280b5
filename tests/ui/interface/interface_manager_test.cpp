/*
 * Covers how a manager starts from a definition file, looks up panels and controls, and lets go of
 * open panels when it is shut down or reads a file again. The fixture starts the graphics system
 * and writes one encoded definition; the drawing tests open panel 0 and compose a frame, and
 * recordDrawing collects what that frame drew. An empty list after a shutdown or a reload means
 * that no overlay still leads to the old controls. Two further tests cover the idle callback and
 * the quit message.
 */
#include "ui/interface/interface_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/messages/message_queue.h"
#include "platform/messages/window_message.h"
#include "support/graphics/graphics_fixture.h"
#include "ui/interface/interface_encoder.h"

namespace vostrel {
namespace {

// The draw callback is a plain function without access to the fixture, so its records gather here.
// They outlast a test, which is why SetUp clears them.
std::vector<DrawRequest> drawn;

int32_t recordDrawing(DrawRequest& request) {
  drawn.push_back(request);
  return 0;
}

// Panel 0 holds one custom-drawn control that reaches the draw callback,
// and two controls of element 4 with the same number.
InterfaceDefinitionSource drawnPanelDefinition() {
  InterfaceDefinitionSource source;
  QviElement custom;
  custom.id = 3;
  custom.kind = kElementCustom;
  custom.look = 25;
  custom.width = 64;
  custom.height = 32;
  QviElement other = custom;
  other.id = 4;
  source.elements = {custom, other};
  QviPanel panel;
  panel.controls.resize(3);
  panel.controls[0].elementId = 3;
  panel.controls[0].number = 7;
  panel.controls[0].x = 10;
  panel.controls[1].elementId = 4;
  panel.controls[1].x = 100;
  panel.controls[2].elementId = 4;
  // The x values 100 and 200 are all that tells the two controls of element 4 apart, so they show
  // which one a lookup returned.
  panel.controls[2].x = 200;
  panel.controlCount = 3;
  source.panels = {panel};
  return source;
}

class InterfaceManagerTest : public test::GraphicsTest {
protected:
  void SetUp() override {
    ASSERT_TRUE(start({}));
    definition_ = writeFile("TEVI_Editor.qvi", encodeInterfaceDefinition(drawnPanelDefinition()));
    drawn.clear();
  }

  // Composes a frame of the whole screen, as the render thread would.
  void composeScreen() {
    // Invalidating the whole screen first makes the number of drawings depend on the open controls
    // and not on the area an earlier step left dirty.
    graphics_.qvgsInvalidateScreen(0);
    graphics_.qvgsComposeOverlays();
  }

  std::string definition_;
};

TEST_F(InterfaceManagerTest, InitRefusesWhatItCannotStartFrom) {
  const struct {
    const char* name;
    const char* path;
    bool withGraphics;
    int32_t error;
  } cases[] = {
      {"no graphics system", "TEVI_Editor.qvi", false, 6003},
      {"no file name", "", true, 6004},
      {"null file name", nullptr, true, 6004},
      {"no such file", "Missing.qvi", true, 6001},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Each case gets a new manager, so lastError and initialised cannot be left over from the case
    // before.
    InterfaceManager manager;
    EXPECT_FALSE(manager.uiInit(test.path, test.withGraphics ? &graphics_ : nullptr, recordDrawing));
    EXPECT_EQ(manager.lastError, test.error);
    EXPECT_FALSE(manager.initialised);
    EXPECT_EQ(manager.uiGetPanel(0), nullptr);
  }
}

TEST_F(InterfaceManagerTest, LooksUpTablesAndControls) {
  InterfaceManager manager;
  ASSERT_TRUE(manager.uiInit(definition_.c_str(), &graphics_, recordDrawing));
  EXPECT_TRUE(manager.initialised);
  EXPECT_EQ(manager.panelCount, 1);
  EXPECT_EQ(manager.uiGetPanel(1), nullptr);
  EXPECT_EQ(manager.uiGetPanel(-1), nullptr);
  EXPECT_EQ(manager.uiGetStyle(0), nullptr);
  EXPECT_EQ(manager.uiFindControl(1, 3, 7), nullptr);
  EXPECT_EQ(manager.uiFindControl(0, 3, 0), nullptr);
  ASSERT_NE(manager.uiFindControl(0, 3, 7), nullptr);
  EXPECT_EQ(manager.uiFindControl(0, 3, 7)->x, 10);
  // Two controls with one pair: the first in slot order.
  EXPECT_EQ(manager.uiFindControl(0, 4, 0)->x, 100);
  manager.uiShutdown();
  manager.uiShutdown();
  EXPECT_FALSE(manager.initialised);
  EXPECT_EQ(manager.uiGetPanel(0), nullptr);
}

TEST_F(InterfaceManagerTest, RebuildWhilePanelIsOpenLeavesNoControlToDraw) {
  auto manager = std::make_unique<InterfaceManager>();
  ASSERT_TRUE(manager->uiInit(definition_.c_str(), &graphics_, recordDrawing));
  ASSERT_TRUE(manager->uiOpenPanel(0, 0, 0, 100, nullptr));
  EXPECT_TRUE(manager->uiIsPanelOpen(0));
  composeScreen();
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].elementId, 3);
  EXPECT_EQ(drawn[0].number, 7);
  EXPECT_EQ(drawn[0].x, 10);

  // A layout change: the old manager is shut down and deleted, a new one read.
  manager->uiShutdown();
  EXPECT_EQ(manager->openCount, 0);
  // The new manager is built before the assignment deletes the old one, so both exist for a
  // moment; the shutdown above has closed the old one's panels by then.
  manager = std::make_unique<InterfaceManager>();
  ASSERT_TRUE(manager->uiInit(definition_.c_str(), &graphics_, recordDrawing));
  drawn.clear();
  composeScreen();
  EXPECT_TRUE(drawn.empty());
  EXPECT_FALSE(manager->uiIsPanelOpen(0));
}

TEST_F(InterfaceManagerTest, ReadingAgainClosesTheOpenPanels) {
  InterfaceManager manager;
  ASSERT_TRUE(manager.uiInit(definition_.c_str(), &graphics_, recordDrawing));
  ASSERT_TRUE(manager.uiOpenPanel(0, 0, 0, 100, nullptr));
  // Open panels refer to the tables that this read replaces, so they have to be closed with it
  // instead of staying on screen.
  ASSERT_TRUE(manager.uiLoadDefinition(definition_));
  drawn.clear();
  composeScreen();
  EXPECT_TRUE(drawn.empty());
  EXPECT_EQ(manager.openCount, 0);
}

TEST_F(InterfaceManagerTest, IdleCallbackRunsOnlyWhenSet) {
  static int calls = 0;
  // The counter is static so that a lambda without captures can reach it, and is reset because a
  // static keeps its value when the test is repeated in one process.
  calls = 0;
  InterfaceManager manager;
  manager.uiRunIdleCallback();
  manager.uiSetIdleCallback([] { ++calls; });
  manager.uiRunIdleCallback();
  EXPECT_EQ(calls, 1);
}

TEST_F(InterfaceManagerTest, RequestQuitAsksTheWindowToClose) {
  // The queue does not belong to the manager, so messages left by an earlier test would otherwise
  // be counted below.
  platform::resetMessageQueue();
  InterfaceManager manager;
  manager.uiRequestQuit();
  std::vector<uint32_t> closes;
  platform::WindowMessage message;
  while (platform::peekMessage(message, platform::PeekMode::remove)) {
    // Peeking with remove empties the queue, which is what ends the loop; messages other than 0x10
    // are dropped uncounted.
    if (message.message == 0x10) closes.push_back(message.message);
  }
  EXPECT_EQ(closes.size(), 1u);
  platform::resetMessageQueue();
}

}  // namespace
}  // namespace vostrel
