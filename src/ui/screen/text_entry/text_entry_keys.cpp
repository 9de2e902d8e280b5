/*
 * Turns key codes into changes of the shared text entry. handleTextEntryKey sorts each key:
 * erasing keys and allowed characters go to helpers that change the working copy and report
 * whether they did, arrows, Home and End move the caret or step a list, and Tab, Enter, Up and
 * Down move the focus or end the entry. The helpers use entry.control without a test of their own,
 * relying on the null check made before the switch.
 */
#include <algorithm>
#include <string>
#include <string_view>

#include "data/text/typed_names.h"
#include "gfx/system/ready_graphics.h"
#include "ui/services/email_game_services.h"
#include "ui/input/key_codes.h"
#include "ui/popup_menu/popup_menu.h"
#include "ui/screen/text_entry/text_entry.h"
#include "ui/screen/text_entry/text_entry_fields.h"

namespace vostrel {

namespace {

// The room a text keeps free at the right of its field for the caret.
constexpr int32_t kCaretRoom = 20;
constexpr int32_t kFirstPrintableCode = 32;
constexpr int32_t kLastAddressCode = 127;
constexpr std::string_view kFileNamePunctuation = " _";

bool isDigit(int32_t key) { return key >= '0' && key <= '9'; }

bool isLetterOrDigit(int32_t key) {
  return (key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z') || isDigit(key);
}

bool isOneOf(int32_t key, std::string_view characters) {
  // The range test comes before the cast, which would otherwise fold a larger code onto a
  // character: 288 would become 32, a space.
  return key > 0 && key < 128 && characters.find(static_cast<char>(key)) != std::string_view::npos;
}

// Whether the text fits its field: at most its capacity in characters and,
// when there is a font to measure with, the field's width less the caret's
// room in pixels.
bool fitsTextField(const ControlRecord& control, const std::string& text) {
  if (text.size() > captionCapacity(control)) return false;
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return true;
  int16_t width = 0;
  // A failed measurement counts as not fitting, so the key is refused.
  if (!graphics->qvgsMeasureBitmapText(text.c_str(), kEntryFont, &width, nullptr)) return false;
  // In a field 120 wide the text may measure up to 100 pixels.
  return width <= control.w - kCaretRoom;
}

bool typeIntoText(TextEntryState& entry, int32_t key) {
  // The first character after the entry starts (caret at 0) replaces the text.
  std::string typed = entry.caret == 0 ? std::string() : entry.text;
  const size_t at = std::min(static_cast<size_t>(entry.caret), typed.size());
  typed.insert(at, 1, static_cast<char>(key));
  // The limits are tested on a copy, so a refused key leaves the text and caret as they were, even
  // when it would have replaced the whole text.
  if (!fitsTextField(*entry.control, typed)) return false;
  entry.text = std::move(typed);
  entry.caret = static_cast<int16_t>(at + 1);
  return true;
}

bool typeIntoNumber(TextEntryState& entry, int32_t key) {
  // The e-mail address rule lets any character through; a number takes digits only.
  if (!isDigit(key)) return false;
  const int32_t digit = key - '0';
  // With 12 entered and a maximum of 200, a 5 gives 125 and is taken; a further 0 gives 1250 and
  // is refused, leaving 125. The sum is made in 32 bits and narrowed only after the maximum test,
  // so it cannot overflow the 16-bit value. A refused first digit leaves firstDigit set, so the
  // next digit still replaces the old value.
  const int32_t candidate = entry.firstDigit != 0 ? digit : entry.value * 10 + digit;
  if (candidate > entry.maximum) return false;
  entry.value = static_cast<int16_t>(candidate);
  entry.text = std::to_string(candidate);
  entry.firstDigit = 0;
  return true;
}

bool eraseBeforeCaret(TextEntryState& entry) {
  if (entry.caret <= 0 || entry.text.empty()) return false;
  // With "ABCD" and the caret at 3, index 2 is erased, giving "ABD" with the caret at 2.
  const size_t at = std::min(static_cast<size_t>(entry.caret), entry.text.size()) - 1;
  entry.text.erase(at, 1);
  entry.caret = static_cast<int16_t>(at);
  return true;
}

bool eraseAtCaret(TextEntryState& entry) {
  if (entry.kind == kControlNumberEntry) {
    if (entry.value == 0) return false;
    // Delete clears the whole number. The next digit is then added to 0 * 10, so typing starts
    // afresh whether or not firstDigit is still set.
    entry.value = 0;
    entry.text = "0";
    entry.caret = 0;
    return true;
  }
  if (entry.kind != kControlTextEntry || entry.caret < 0 || static_cast<size_t>(entry.caret) >= entry.text.size()) {
    return false;
  }
  // The caret stays where it is, and the character that followed moves under it.
  entry.text.erase(static_cast<size_t>(entry.caret), 1);
  return true;
}

// A list field takes the neighbouring value of its items at once; a
// separator ("-") cannot be chosen.
bool stepListValue(TextEntryState& entry, bool up) {
  const ControlRecord& control = *entry.control;
  const int16_t next = nextPopupItemId(control.items, entry.value, up);
  if (next == entry.value || std::string_view(getPopupItemText(control.items, next)) == "-") return false;
  entry.value = next;
  entry.text = getPopupItemText(control.items, next);
  // Written here because commitTextEntry handles text and number kinds only, and because a full
  // drawTextEntry takes a list field's text from this byte again. Cancelling the entry therefore
  // does not undo a step.
  if (control.value != nullptr) *control.value = static_cast<uint8_t>(next & 0xFF);
  return true;
}

// Moves a text's caret, first drawing its old place plain.
void moveCaret(TextEntryState& entry, int32_t to) {
  const int32_t clamped = std::clamp(to, 0, static_cast<int32_t>(entry.text.size()));
  drawTextEntry(0, entry.caret, 0);
  entry.caret = static_cast<int16_t>(clamped);
  blinkTextEntryCaret(1, 0);
}

void moveFocusOrEnd(int16_t backwards) {
  // When the focus does move, beginTextEntry has already written the old field back; with no other
  // field to go to, the entry is committed and ended here.
  if (moveTextEntryFocus(backwards) == 0) endTextEntry();
}

void handleArrow(TextEntryState& entry, bool right) {
  if (entry.kind == kControlTextEntry) {
    moveCaret(entry, entry.caret + (right ? 1 : -1));
  } else if (isListFieldKind(entry.kind) && stepListValue(entry, right)) {
    blinkTextEntryCaret(1, 1);
  }
}

}  // namespace

bool isAllowedEntryCharacter(int32_t key) {
  // The two e-mail cases are asked first and decide alone while they apply, whatever the kind of
  // the field and even when no entry is in progress.
  if (emailGames().isEditingDetailsAddress()) return key >= kFirstPrintableCode && key <= kLastAddressCode;
  if (emailGames().isEditingDetailsFileName()) return isLetterOrDigit(key) || isOneOf(key, kFileNamePunctuation);
  const TextEntryState& entry = textEntryState();
  if (entry.editing == 0) return false;
  if (entry.kind == kControlTextEntry) return key > 0 && key < 128 && isTypedTextCharacter(static_cast<char>(key));
  if (entry.kind == kControlNumberEntry) return isDigit(key);
  return false;
}

void handleTextEntryKey(int32_t key) {
  TextEntryState& entry = textEntryState();
  if (entry.editing == 0 || entry.control == nullptr) return;
  // Replaced before the switch, so that Tab shares the case of Down and Shift+Tab that of Up.
  if (key == kKeyTab) key = kKeyDown;
  if (key == kKeyShiftTab) key = kKeyUp;
  bool changed = false;
  switch (key) {
    case kKeyBackspace: changed = entry.kind == kControlTextEntry && eraseBeforeCaret(entry); break;
    case kKeyDelete: changed = eraseAtCaret(entry); break;
    case kKeyEnter:
    // The focus keys return instead of breaking: the shared state may by now describe another
    // field, which beginTextEntry has already drawn.
    case kKeyDown: moveFocusOrEnd(0); return;
    case kKeyUp: moveFocusOrEnd(1); return;
    case kKeyLeft:
    case kKeyRight: handleArrow(entry, key == kKeyRight); return;
    case kKeyHome:
    case kKeyEnd:
      if (entry.kind != kControlTextEntry) return;
      moveCaret(entry, key == kKeyHome ? 0 : static_cast<int32_t>(entry.text.size()));
      return;
    default:
      if (!isAllowedEntryCharacter(key)) return;
      if (entry.kind == kControlTextEntry) changed = typeIntoText(entry, key);
      if (entry.kind == kControlNumberEntry) changed = typeIntoNumber(entry, key);
      break;
  }
  // A change redraws the whole field and restarts the blink with the caret shown; a refused key
  // draws nothing.
  if (changed) blinkTextEntryCaret(1, 1);
}

}  // namespace vostrel
