/*
 * Drives the injection functions for keys, text, pointer, wheel and window changes, and compares
 * the window messages that come out with literal numbers. Modifier bits and time stamps come from
 * the key set and clock the fixture holds, so a test sets those before it injects. Tests with
 * several rows reset or drain the queue between them, so one row's messages can't count in the
 * next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/messages/event_injection.h"
#include "platform/messages/message_queue_fixture.h"

using namespace vostrel::platform;
using vostrel::platform::testing::MessageQueueTest;

namespace {

using InputTranslationTest = MessageQueueTest;

TEST_F(InputTranslationTest, KeysArriveWithTheirVirtualKeyNumbers) {
  struct KeyCase {
    const char* name;
    KeyModifiers modifiers;
    uint32_t down;
    uint32_t virtualKey;
  };
  const KeyModifiers none;
  const KeyModifiers alt{.alt = true};
  const KeyModifiers numLock{.numLock = true};
  for (const KeyCase& c : {
           // Letters and digits keep their character code. Keypad 3 with num lock gives 99, while
           // Keypad 8 without it gives 38, between Left's 37 and Down's 40. Alt, as a modifier or
           // as the key itself, turns 0x100 into 0x104.
           KeyCase{"Q", none, 0x100, 'Q'},
           KeyCase{"7", none, 0x100, '7'},
           KeyCase{"F1", none, 0x100, 112},
           KeyCase{"F12", none, 0x100, 123},
           KeyCase{"Left", none, 0x100, 37},
           KeyCase{"Down", none, 0x100, 40},
           KeyCase{"PageUp", none, 0x100, 33},
           KeyCase{"End", none, 0x100, 35},
           KeyCase{"Delete", none, 0x100, 46},
           KeyCase{"Keypad 3", numLock, 0x100, 99},
           KeyCase{"Keypad 8", none, 0x100, 38},
           KeyCase{"Tab", none, 0x100, 9},
           KeyCase{"Return", none, 0x100, 13},
           KeyCase{"Backspace", none, 0x100, 8},
           KeyCase{"Escape", none, 0x100, 27},
           KeyCase{"Left Shift", none, 0x100, 16},
           KeyCase{"Right Ctrl", none, 0x100, 17},
           KeyCase{"Pause", none, 0x100, 19},
           KeyCase{"CapsLock", none, 0x100, 20},
           KeyCase{";", none, 0x100, 186},
           KeyCase{"`", none, 0x100, 192},
           KeyCase{"[", none, 0x100, 219},
           KeyCase{"'", none, 0x100, 222},
           KeyCase{"C", alt, 0x104, 'C'},
           KeyCase{"Left Alt", none, 0x104, 18},
       }) {
    resetMessageQueue();
    ASSERT_TRUE(injectKey(c.name, true, c.modifiers)) << c.name;
    ASSERT_TRUE(injectKey(c.name, false, c.modifiers)) << c.name;
    const std::vector<WindowMessage> messages = drain();
    ASSERT_EQ(messages.size(), 2u) << c.name;
    EXPECT_EQ(messages[0].message, c.down) << c.name;
    // The release is one above the press: 0x101 after 0x100, 0x105 after 0x104.
    EXPECT_EQ(messages[1].message, c.down + 1) << c.name;
    EXPECT_EQ(messages[0].wParam, c.virtualKey) << c.name;
    EXPECT_EQ(messages[1].wParam, c.virtualKey) << c.name;
  }
}

TEST_F(InputTranslationTest, TypedTextArrivesAsOneMessagePerCharacter) {
  struct TextCase {
    const char* utf8;
    std::vector<uint64_t> codes;
  };
  for (const TextCase& c : {
           // A whole UTF-8 sequence makes one message: two bytes give 0xE9, three give 0x20AC.
           // 0x1F600 needs more than 16 bits and still comes as one code, not as a surrogate pair.
           // The lone 0xC3 before y is dropped without losing y or failing the call.
           TextCase{"\xC3\xA9", {0xE9}},
           TextCase{"a\xE2\x82\xAC", {'a', 0x20AC}},
           TextCase{"\xF0\x9F\x98\x80", {0x1F600}},
           TextCase{"x\xC3y", {'x', 'y'}},
       }) {
    resetMessageQueue();
    ASSERT_TRUE(injectText(c.utf8));
    std::vector<uint64_t> codes;
    for (const WindowMessage& message : drain()) {
      EXPECT_EQ(message.message, 0x102u);
      codes.push_back(message.wParam);
    }
    EXPECT_EQ(codes, c.codes) << c.utf8;
  }
}

TEST_F(InputTranslationTest, MouseMessagesCarryButtonAndModifierBits) {
  struct BitsCase {
    std::vector<uint32_t> held;
    uint32_t buttons;
    uint64_t bits;
  };
  for (const BitsCase& c : {
           // The expected value is the button mask with 0x04 added for held key 16 and 0x08 for
           // key 17: 0x10 with both gives 0x10 | 0x04 | 0x08 = 0x1C. Key 18 adds nothing, so 0x03
           // stays 0x03.
           BitsCase{{}, 0, 0x00},
           BitsCase{{16}, 0x01, 0x05},
           BitsCase{{17}, 0x02, 0x0A},
           BitsCase{{16, 17}, 0x10, 0x1C},
           BitsCase{{18}, 0x03, 0x03},
       }) {
    resetMessageQueue();
    heldKeys() = {c.held.begin(), c.held.end()};
    ASSERT_TRUE(injectPointerMove(300, 200, c.buttons));
    const std::vector<WindowMessage> messages = drain();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].wParam, c.bits) << c.buttons;
    EXPECT_EQ(messages[0].lParam, 200 << 16 | 300);
  }
}

TEST_F(InputTranslationTest, AButtonMessageHoldsTheButtonOnlyWhileItIsDown) {
  heldKeys() = {17};
  ASSERT_TRUE(injectButton(PointerButton::right, true, 1, 7, 9));
  ASSERT_TRUE(injectButton(PointerButton::right, false, 1, 7, 9));
  const std::vector<WindowMessage> messages = drain();
  ASSERT_EQ(numbersOf(messages), (std::vector<uint32_t>{0x204, 0x205}));
  // The press counts its own button, 0x02 | 0x08 for held key 17; the release has already dropped
  // it and keeps 0x08.
  EXPECT_EQ(messages[0].wParam, 0x0Au);
  EXPECT_EQ(messages[1].wParam, 0x08u);
  EXPECT_EQ(messages[1].lParam, 9 << 16 | 7);
}

TEST_F(InputTranslationTest, DoubleClicksComeAsDownUpDoubleClickUp) {
  struct ClickCase {
    PointerButton button;
    std::vector<uint32_t> messages;
  };
  for (const ClickCase& c : {
           ClickCase{PointerButton::left, {0x201, 0x202, 0x203, 0x202, 0x201, 0x202}},
           ClickCase{PointerButton::right, {0x204, 0x205, 0x206, 0x205, 0x204, 0x205}},
           ClickCase{PointerButton::middle, {0x207, 0x208, 0x209, 0x208, 0x207, 0x208}},
       }) {
    resetMessageQueue();
    // Three presses in quick succession: the third starts over.
    for (uint8_t clicks = 1; clicks <= 3; ++clicks) {
      // Only click count 2 expects the double-click number; counts 1 and 3 both expect the plain
      // press.
      ASSERT_TRUE(injectButton(c.button, true, clicks, 40, 50));
      ASSERT_TRUE(injectButton(c.button, false, clicks, 40, 50));
    }
    EXPECT_EQ(numbersOf(drain()), c.messages);
  }
}

TEST_F(InputTranslationTest, TheWheelPacks120PerNotchWithTheBitsAndThePointer) {
  struct WheelCase {
    int32_t notches;
    // Low 16 bits of notches * 120, in two's complement: -1 gives 65536 - 120 = 0xFF88 and -3
    // gives 65536 - 360 = 0xFE98.
    uint16_t distance;
  };
  // The wheel call takes no position, so this move supplies the one expected in lParam; its own
  // message is drained to leave one message per row.
  ASSERT_TRUE(injectPointerMove(640, 480, 0));
  drain();
  heldKeys() = {16};
  for (const WheelCase& c : {WheelCase{1, 120}, WheelCase{-1, 0xFF88}, WheelCase{2, 240}, WheelCase{-3, 0xFE98}}) {
    ASSERT_TRUE(injectWheel(c.notches));
    const std::vector<WindowMessage> messages = drain();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].message, 0x20Au);
    // Widened before the shift: as an int, 0xFF88 << 16 would reach the sign bit and fill the
    // upper half on conversion to 64 bits.
    EXPECT_EQ(messages[0].wParam, static_cast<uint64_t>(c.distance) << 16 | 0x04) << c.notches;
    EXPECT_EQ(messages[0].lParam, 480 << 16 | 640);
  }
}

TEST_F(InputTranslationTest, WindowChangesBecomeTheirMessages) {
  ASSERT_TRUE(injectWindowChange(WindowChange::focusLost));
  ASSERT_TRUE(injectWindowChange(WindowChange::focusGained));
  ASSERT_TRUE(injectWindowChange(WindowChange::exposed));
  ASSERT_TRUE(injectWindowChange(WindowChange::moved, 120, 64));
  ASSERT_TRUE(injectWindowChange(WindowChange::closed));
  const std::vector<WindowMessage> messages = drain();
  ASSERT_EQ(numbersOf(messages), (std::vector<uint32_t>{0x1C, 0x1C, 0x0F, 0x03, 0x10}));
  // Losing and gaining focus share 0x1C; only wParam tells them apart.
  EXPECT_EQ(messages[0].wParam, 0u);
  EXPECT_EQ(messages[1].wParam, 1u);
  EXPECT_EQ(messages[3].lParam, 64 << 16 | 120);
}

TEST_F(InputTranslationTest, MessagesAreStampedWithTheProgramClock) {
  // Differs from the fixture's starting 1000, so a stamp of the initial clock value would fail.
  now() = 123'456;
  ASSERT_TRUE(injectKey("Z", true));
  const std::vector<WindowMessage> messages = drain();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].time, 123'456u);
}

}  // namespace
