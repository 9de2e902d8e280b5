/*
 * Sends raw window messages through the manager's uiTranslateMessage and checks the input events
 * that reach the input callback. The fixture opens a one-control interface under a style that asks
 * for events, and replaces the key state source, so a test chooses the held keys by assigning
 * heldKeys before it delivers a message. The callback appends to received, which is cleared before
 * each case. The manager itself is not reset between cases, so a modifier word or a press outlasts
 * the message that set it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/messages/key_state.h"
#include "platform/messages/window_message.h"
#include "support/graphics/graphics_fixture.h"
#include "ui/input/input_event.h"
#include "ui/interface/interface_encoder.h"
#include "ui/interface/interface_manager.h"

namespace vostrel {
namespace {

using platform::packWords;

constexpr uint32_t kShiftKey = 16;
constexpr uint32_t kCtrlKey = 17;
constexpr uint32_t kAltKey = 18;

constexpr uint32_t kKeyDown = 0x100;
constexpr uint32_t kCharacter = 0x102;
constexpr uint32_t kSystemKeyDown = 0x104;

// The callbacks installed in SetUp capture nothing, so what they read and write lives at namespace
// level and has to be reset for each test.
std::set<uint32_t> heldKeys;
std::vector<InputEvent> received;
int idleRuns = 0;

int32_t recordEvent(InputEvent& event) {
  received.push_back(event);
  return 0;
}

// One 64 x 32 control in panel 0; the panel opens at (100, 100).
InterfaceDefinitionSource onePanelDefinition() {
  InterfaceDefinitionSource source;
  source.elements = {makeElement(3, kElementCustom, kLookCustomCallback, 64, 32)};
  QviPanel panel;
  panel.controls.resize(1);
  panel.controls[0].elementId = 3;
  panel.controlCount = 1;
  source.panels = {panel};
  return source;
}

// A manager whose style asks for keys, moves and ticks, with the held keys
// in the test's hands.
class MessageTranslatorTest : public test::GraphicsTest {
protected:
  void SetUp() override {
    ASSERT_TRUE(start({}));
    const std::string definition = writeFile("TEVI_Editor.qvi", encodeInterfaceDefinition(onePanelDefinition()));
    ASSERT_TRUE(manager_.uiInit(definition.c_str(), &graphics_, nullptr));
    ASSERT_TRUE(manager_.uiOpenPanel(0, 100, 100, 0, nullptr));
    style_.keyEvents = style_.moveEvents = style_.timerEvents = true;
    manager_.style = &style_;
    manager_.styleSelected = true;
    manager_.inputCallback = recordEvent;
    manager_.uiSetIdleCallback([] { ++idleRuns; });
    heldKeys.clear();
    received.clear();
    idleRuns = 0;
    // The set is looked up at each query, so a test can change the held keys between messages
    // without installing the source again.
    platform::setKeyStateSource([](uint32_t virtualKey) { return heldKeys.contains(virtualKey); });
  }
  // The key state source is set outside the fixture's own objects, so unless it is taken back here
  // it would outlast the test.
  void TearDown() override {
    platform::setKeyStateSource(nullptr);
    manager_.styleSelected = false;
    manager_.style = nullptr;
  }

  void deliver(uint32_t message, uint64_t wParam, int64_t lParam = 0) {
    EXPECT_EQ(manager_.uiTranslateMessage({.message = message, .wParam = wParam, .lParam = lParam, .time = 0}), 0);
  }

  // Declared before manager_ and so destroyed after it, because the manager holds a pointer to
  // this style.
  QviStyle style_;
  InterfaceManager manager_;
};

// A key message and its character message can yield one event or two: plain 5 gives 53 alone,
// while numeric pad 7 gives 507 and then the character's 55. The flags add up from 0x04 for Ctrl,
// 0x08 for Shift and 0x10 for Alt, so Ctrl+Shift+Tab has 0x0C.
TEST_F(MessageTranslatorTest, KeysArriveAsTheirCodes) {
  struct Message {
    uint32_t message;
    uint64_t wParam;
  };
  const struct {
    const char* name;
    std::set<uint32_t> held;
    std::vector<Message> messages;
    std::vector<int32_t> codes;
    // Compared for each event received, so it has no effect in rows that expect no codes.
    int32_t flags;
  } cases[] = {
      {"Ctrl+C", {kCtrlKey}, {{kKeyDown, 'C'}, {kCharacter, 3}}, {3}, 0x04},
      {"Alt+C", {kAltKey}, {{kSystemKeyDown, 'C'}, {kCharacter, 'c'}}, {467}, 0x10},
      {"Ctrl+Alt+5", {kCtrlKey, kAltKey}, {{kSystemKeyDown, '5'}}, {705}, 0x14},
      {"5", {}, {{kKeyDown, '5'}, {kCharacter, '5'}}, {53}, 0},
      {"Shift+Enter", {kShiftKey}, {{kKeyDown, 13}, {kCharacter, 13}}, {-1}, 0x08},
      {"Ctrl+Shift+Tab", {kCtrlKey, kShiftKey}, {{kKeyDown, 9}}, {311}, 0x0C},
      {"Ctrl+Space", {kCtrlKey}, {{kKeyDown, 32}, {kCharacter, 32}}, {32}, 0x04},
      {"Ctrl+A", {kCtrlKey}, {{kKeyDown, 'A'}, {kCharacter, 1}}, {1}, 0x04},
      {"AltGr+Q", {kCtrlKey, kAltKey}, {{kSystemKeyDown, 'Q'}, {kCharacter, '@'}}, {417}, 0x14},
      {"Ctrl+Alt+Right", {kCtrlKey, kAltKey}, {{kSystemKeyDown, 39}}, {259}, 0x14},
      {"Shift alone", {kShiftKey}, {{kKeyDown, 16}}, {16}, 0x08},
      {"numeric pad 7", {}, {{kKeyDown, 103}, {kCharacter, '7'}}, {507, 55}, 0},
      {"semicolon", {}, {{kKeyDown, 186}, {kCharacter, ';'}}, {186, 59}, 0},
      {"Latin-1 letter", {}, {{kCharacter, 0xE9}}, {0xE9}, 0},
      {"beyond Latin-1", {}, {{kCharacter, 0x100}, {kCharacter, 0x20AC}}, {}, 0},
      // The character message reads Ctrl itself, whatever the word held before.
      {"character with Ctrl held", {kCtrlKey}, {{kCharacter, 'x'}}, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    heldKeys = c.held;
    received.clear();
    for (const Message& message : c.messages) deliver(message.message, message.wParam);
    std::vector<int32_t> codes;
    for (const InputEvent& event : received) {
      EXPECT_EQ(event.type, 5);
      EXPECT_EQ(event.flags, c.flags);
      codes.push_back(event.elementId);
    }
    EXPECT_EQ(codes, c.codes);
  }
}

// The distance travels in the high word of wParam and becomes the modifier word, with bit 0x20 set
// for Alt and cleared without it: 120 (0x78) becomes 88 (0x58), or stays 120 with Alt. The flags
// are read from that word, so 88, which contains 0x08, gives the Ctrl flag 0x04 with no Ctrl held,
// while 208 (0xD0) gives none.
TEST_F(MessageTranslatorTest, WheelDistanceArrivesAsTheModifierWord) {
  const struct {
    int32_t distance;
    bool alt;
    uint32_t word;
    int32_t type;
    int32_t flags;
  } cases[] = {
      {120, false, 88, 20, 0x04},     {120, true, 120, 20, 0x14},      {-120, false, 65416, 21, 0x04},
      {-120, true, 65448, 21, 0x14}, {240, false, 208, 21, 0x00},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.distance << (c.alt ? " with Alt" : ""));
    heldKeys = c.alt ? std::set<uint32_t>{kAltKey} : std::set<uint32_t>{};
    received.clear();
    // The low word's Ctrl bit must not reach the handler.
    deliver(0x20A, static_cast<uint64_t>(packWords(0x08, c.distance)), packWords(110, 120));
    EXPECT_EQ(manager_.modifierWord, c.word);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].type, c.type);
    EXPECT_EQ(received[0].flags, c.flags);
    EXPECT_EQ(received[0].elementId, 3);
    EXPECT_EQ(received[0].x, 110);
    EXPECT_EQ(received[0].y, 120);
  }
  received.clear();
  deliver(0x20A, static_cast<uint64_t>(packWords(0, 120)), packWords(10, 10));
  EXPECT_TRUE(received.empty()) << "no control under the wheel";
}

// The steps run in order on one manager and rely on what earlier ones left. The double click's
// 0x09 is left button and Ctrl, Alt comes from the held keys, and the flags make 0x01 + 0x04 +
// 0x10 = 0x15. The next tick still has 0x14 with no key held, until a key up reads the keys again.
// The middle button leaves the word alone, so the tick after it shows no Shift.
TEST_F(MessageTranslatorTest, MouseMessagesLeaveTheirWordForTheMessagesAfter) {
  struct Expected {
    int32_t type;
    int32_t x;
    int32_t y;
    int32_t flags;
  };
  const struct {
    const char* name;
    std::set<uint32_t> held;
    uint32_t message;
    uint64_t wParam;
    int64_t lParam;
    std::vector<Expected> events;
  } steps[] = {
      // Positions are unsigned 16-bit words: -2 arrives as 65534.
      {"double click with Ctrl and Alt", {kAltKey}, 0x203, 0x09, packWords(-2, 5),
       {{11, 65534, 5, 0x15}, {1, 65534, 5, 0x15}, {19, 65534, 5, 0x15}}},
      // A press held on no control ticks too.
      {"tick keeps Ctrl and Alt", {}, 0x113, 1, 0, {{4, -1, -1, 0x14}, {9, -1, -1, 0x14}}},
      {"key up refreshes the keys", {}, 0x101, 17, 0, {}},
      {"tick after the key up", {}, 0x113, 1, 0, {{4, -1, -1, 0x00}, {9, -1, -1, 0x00}}},
      {"release", {}, 0x202, 0x00, packWords(7, 8), {{12, 7, 8, 0x01}, {2, 7, 8, 0x01}}},
      {"right double click with Shift", {}, 0x206, 0x06, packWords(3, 4), {{13, 3, 4, 0x0A}, {1, 3, 4, 0x0A}}},
      {"right release", {}, 0x205, 0x00, packWords(3, 4), {{14, 3, 4, 0x02}, {2, 3, 4, 0x02}}},
      {"middle button", {kShiftKey}, 0x207, 0x14, packWords(3, 4), {}},
      {"tick after the middle button", {}, 0x113, 1, 0, {{9, -1, -1, 0x00}}},
      {"move with Shift", {}, 0x200, 0x04, packWords(9, 9), {{10, 9, 9, 0x08}}},
      {"timer of another id", {}, 0x113, 2, 0, {}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    heldKeys = step.held;
    received.clear();
    const int idleBefore = idleRuns;
    deliver(step.message, step.wParam, step.lParam);
    // The idle callback runs once for a timer message of either id, even when no event comes of
    // it.
    EXPECT_EQ(idleRuns - idleBefore, step.message == 0x113 ? 1 : 0);
    ASSERT_EQ(received.size(), step.events.size());
    for (size_t i = 0; i < received.size(); ++i) {
      EXPECT_EQ(received[i].type, step.events[i].type) << i;
      // A negative x in the table marks a position that is not checked.
      if (step.events[i].x >= 0) {
        EXPECT_EQ(received[i].x, step.events[i].x) << i;
        EXPECT_EQ(received[i].y, step.events[i].y) << i;
      }
      EXPECT_EQ(received[i].flags, step.events[i].flags) << i;
    }
  }
}

}  // namespace
}  // namespace vostrel
