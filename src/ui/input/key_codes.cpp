/*
 * Translates a virtual key and the held modifiers into the program's key code. Keys with a fixed
 * code are looked up first; Tab, Enter, digits and letters then depend on the modifiers, and the
 * remaining keys keep their virtual-key number. The result depends on the arguments alone.
 */
#include "ui/input/key_codes.h"

#include "platform/messages/virtual_key.h"
#include "platform/messages/window_message.h"
#include "ui/input/input_event.h"

namespace vostrel {

namespace {

using namespace platform;

// Keys whose code is the same whatever modifier is held.
struct FixedKey {
  uint32_t virtualKey;
  int32_t code;
};

// No code here may be 0, which the lookup uses for "not a fixed key".
constexpr FixedKey kFixedKeys[] = {
    {kVkUp, kKeyUp},         {kVkDown, kKeyDown},         {kVkLeft, kKeyLeft},     {kVkRight, kKeyRight},
    {kVkPageUp, kKeyPageUp}, {kVkPageDown, kKeyPageDown}, {kVkInsert, kKeyInsert}, {kVkDelete, kKeyDelete},
    {kVkHome, kKeyHome},     {kVkEnd, kKeyEnd},
};

constexpr uint32_t kFunctionKeyCount = 12;
constexpr uint32_t kNumPadKeyCount = 10;

int32_t fixedCodeOf(uint32_t virtualKey) {
  for (const FixedKey& key : kFixedKeys) {
    if (key.virtualKey == virtualKey) return key.code;
  }
  // Function and number-pad keys are numbered in a row, so the distance from the first carries
  // over: F5 gives 266 + 4 = 270, and pad 7 gives 507.
  if (virtualKey >= kVkF1 && virtualKey < kVkF1 + kFunctionKeyCount) {
    return kKeyF1 + static_cast<int32_t>(virtualKey - kVkF1);
  }
  if (virtualKey >= kVkNumpad0 && virtualKey < kVkNumpad0 + kNumPadKeyCount) {
    return kKeyNumPad0 + static_cast<int32_t>(virtualKey - kVkNumpad0);
  }
  return 0;
}

int32_t codeOf(uint32_t virtualKey, bool shift, bool control, bool alt) {
  if (const int32_t fixed = fixedCodeOf(virtualKey); fixed != 0) return fixed;
  const auto character = static_cast<int32_t>(virtualKey);
  if (virtualKey == kVkTab) {
    // Ctrl is tested before Shift, and Alt makes no difference to Tab or Enter.
    if (control) return shift ? kKeyCtrlShiftTab : kKeyCtrlTab;
    return shift ? kKeyShiftTab : kKeyTab;
  }
  if (virtualKey == kVkEnter) {
    if (control) return kKeyCtrlEnter;
    return shift ? kKeyShiftEnter : kKeyEnter;
  }
  if (virtualKey >= '0' && virtualKey <= '9') {
    const int32_t digit = character - '0';
    // The pair must be tested before either key alone. For '5', character 53, Ctrl with Alt gives
    // 705, Ctrl 305, Alt 453 and no modifier 53.
    if (control && alt) return kKeyCtrlAltDigit0 + digit;
    if (control) return kKeyCtrlDigit0 + digit;
    if (alt) return character + kKeyAltCharacterOffset;
    return character;
  }
  if (virtualKey >= 'A' && virtualKey <= 'Z') {
    const int32_t letter = character - 'A';
    if (control && alt) return kKeyCtrlAltLetterA + letter;
    // Ctrl with a letter is the letter's control character, 1 to 26.
    if (control) return letter + 1;
    if (alt) return character + kKeyAltCharacterOffset;
    return character;
  }
  return character;
}

}  // namespace

int32_t uiKeyCode(uint32_t virtualKey, uint32_t modifierWord) {
  const int32_t code = codeOf(virtualKey, (modifierWord & kMouseShift) != 0, (modifierWord & kMouseControl) != 0,
                              (modifierWord & kModifierAlt) != 0);
  // The named codes run from -2 to 709, so the narrowing leaves them unchanged.
  return static_cast<int16_t>(code);
}

}  // namespace vostrel
