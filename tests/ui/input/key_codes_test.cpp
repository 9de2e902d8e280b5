#include "ui/input/key_codes.h"

#include <gtest/gtest.h>

namespace vostrel {
namespace {

// Modifier-word bits as the mouse messages lay them out, Alt added.
constexpr uint32_t kShift = 0x04;
constexpr uint32_t kCtrl = 0x08;
constexpr uint32_t kAlt = 0x20;

TEST(KeyCodesTest, MapsVirtualKeysByTheirModifiers) {
  const struct {
    uint32_t virtualKey;
    uint32_t word;
    int32_t code;
  } cases[] = {
      // Cursor and editing keys ignore Ctrl and Alt.
      {38, 0, 256},
      {40, kCtrl, 257},
      {37, kAlt, 258},
      {39, kCtrl | kAlt, 259},
      {33, kShift, 260},
      {34, kCtrl, 261},
      {45, 0, 262},
      {46, kAlt, 263},
      {36, 0, 264},
      {35, kCtrl | kAlt | kShift, 265},
      {112, 0, 266},
      {123, kCtrl | kAlt, 277},
      {124, 0, 124},  // F13 has no entry
      {96, 0, 500},
      {105, kCtrl, 509},
      {9, 0, 9},
      {9, kShift, 11},
      {9, kCtrl, 310},
      {9, kCtrl | kShift, 311},
      {13, 0, 13},
      {13, kShift, -1},
      {13, kCtrl, -2},
      {13, kCtrl | kShift, -2},
      {'5', 0, 53},
      {'0', kCtrl, 300},
      {'5', kCtrl, 305},
      {'5', kAlt, 453},
      {'9', kAlt, 457},
      {'5', kCtrl | kAlt, 705},
      {'C', 0, 67},
      {'C', kShift, 67},
      {'A', kCtrl, 1},
      {'C', kCtrl, 3},
      {'Z', kCtrl, 26},
      {'C', kAlt, 467},
      {'Z', kAlt, 490},
      {'C', kCtrl | kAlt, 403},
      {'Z', kCtrl | kAlt, 426},
      // Keys without an entry keep their number whatever is held.
      {8, kCtrl, 8},
      {27, 0, 27},
      {16, kShift, 16},
      {17, kCtrl, 17},
      {18, kAlt, 18},
      {19, 0, 19},
      {20, 0, 20},
      {32, kCtrl, 32},
      {186, kShift, 186},
      {0x18000, 0, -32768},  // the code is a signed 16-bit value
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "key " << c.virtualKey << " word " << c.word);
    EXPECT_EQ(uiKeyCode(c.virtualKey, c.word), c.code);
  }
}

}  // namespace
}  // namespace vostrel
