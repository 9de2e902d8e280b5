/*
 * Drives the text entry by key codes and checks the text, value and caret it holds, what reaches
 * the caller's buffers, and where the focus goes next. One entry runs at a time in the shared
 * textEntryState(), over a control of the current screen's table, so a table must be made current
 * before an entry begins. Keys change the working copy; ending or committing writes it back and
 * cancelling drops it. List fields differ, since each step writes their byte at once.
 */
#include "ui/screen/text_entry/text_entry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "screen_table_fixture.h"
#include "ui/services/email_game_services.h"

namespace vostrel {
namespace {

using test::makeCurrentScreen;
using test::screenControl;
using test::textField;
using test::controlTable;

// Key codes share one int32_t with typed characters. The caret and focus keys from 256 up lie
// beyond every one-byte character, so the two cannot collide.
constexpr int32_t kBackspace = 8;
constexpr int32_t kTab = 9;
constexpr int32_t kShiftTab = 11;
constexpr int32_t kEnter = 13;
constexpr int32_t kUp = 256;
constexpr int32_t kDown = 257;
constexpr int32_t kLeft = 258;
constexpr int32_t kRight = 259;
constexpr int32_t kDelete = 263;
constexpr int32_t kHome = 264;
constexpr int32_t kEnd = 265;

// The record only points at the byte, so the byte must outlive the entry. A null pointer is
// accepted, and then nothing is written back.
ControlRecord numberField(int16_t id, uint8_t* value, int16_t minimum, int16_t maximum) {
  ControlRecord field = screenControl(kControlNumberEntry, id, 100, 140, 60, 24);
  field.value = value;
  field.minimum = minimum;
  field.maximum = maximum;
  return field;
}

// The items must end with a kPopupListEnd record. A null list is accepted and leaves nothing to
// step through.
ControlRecord listField(int16_t id, uint8_t* value, PopupMenuItem* items) {
  ControlRecord field = screenControl(kControlPopupList, id, 100, 180, 120, 24);
  field.value = value;
  field.items = items;
  return field;
}

void press(const std::vector<int32_t>& keys) {
  for (const int32_t key : keys) handleTextEntryKey(key);
}

// Text is not held to the field's pixel width here, where no graphics are started: the flood test
// gets 500 letters into a field 200 wide.
class ScreenTextEntryTest : public test::ScreenTableTest {
protected:
  // The reference points into table_, which the next call replaces, so it must not be kept across
  // two calls.
  ControlRecord& editAlone(const ControlRecord& field) { return test::editAlone(table_, field); }

  std::vector<ControlRecord> table_;
};

TEST_F(ScreenTextEntryTest, TextKeysEditTheTextAtTheCaret) {
  struct Case {
    const char* name;
    const char* initial;
    int16_t maxLength;
    std::vector<int32_t> keys;
    const char* text;
    int16_t caret;
  };
  // An entry starts with the caret at 0, and a character typed before any caret move replaces the
  // whole text. Right and then 'a' on "hello" moves the caret to 1 and inserts there, giving
  // "haello" with the caret at 2. Home brings the replacing state back, so End, Home, 'x' turns
  // "abc" into "x".
  const std::vector<Case> cases = {
      {"a first character replaces the text", "hello", 20, {'a'}, "a", 1},
      {"after a caret move it inserts", "hello", 20, {kRight, 'a'}, "haello", 2},
      {"backspace at the end", "abc", 20, {kEnd, kBackspace}, "ab", 2},
      {"backspace inside", "abc", 20, {kRight, kRight, kBackspace}, "ac", 1},
      {"backspace at the start", "abc", 20, {kBackspace}, "abc", 0},
      {"delete at the caret", "abc", 20, {kDelete}, "bc", 0},
      {"delete at the end", "abc", 20, {kEnd, kDelete}, "abc", 3},
      {"the caret stays inside the text", "ab", 20, {kLeft, kRight, kRight, kRight}, "ab", 2},
      {"home puts the caret back where typing replaces", "abc", 20, {kEnd, kHome, 'x'}, "x", 1},
      {"refused characters are dropped", "ab", 20, {kEnd, '#', '*', '"', ';', 'c'}, "abc", 3},
      {"the caption holds maxLength characters", "ab", 3, {kEnd, 'c', 'd'}, "abc", 3},
      {"the fourteen signs", "", 20, {'a', '_', '-', ' ', '(', ')', '/', '\\', '.', '+', '@', '\'', ',', '!', '?'},
       "a_- ()/\\.+@',!?", 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Room for the longest maxLength of 20 and the terminator, which maxLength does not count.
    char caption[21] = {};
    std::strcpy(caption, c.initial);
    editAlone(textField(30, caption, c.maxLength));
    press(c.keys);
    EXPECT_EQ(textEntryState().text, c.text);
    EXPECT_EQ(textEntryState().caret, c.caret);
    // Typing stays in the entry's own text; the caption changes only when the entry ends.
    EXPECT_STREQ(caption, c.initial);
    EXPECT_EQ(endTextEntry(), 1);
    EXPECT_STREQ(caption, c.text);
  }
}

TEST_F(ScreenTextEntryTest, NumberKeysTypeWithinTheMaximumOnly) {
  struct Case {
    const char* name;
    uint8_t initial;
    int16_t minimum;
    int16_t maximum;
    std::vector<int32_t> keys;
    int16_t value;
    const char* text;
  };
  // A digit is taken only if the resulting number stays within the maximum. With a maximum of 20,
  // '2' replaces the 7, '5' would make 25 and is dropped, and '0' makes 20. With a maximum of -1
  // even 0 is too large. Delete sets the value to 0, whatever the minimum is.
  const std::vector<Case> cases = {
      {"the first digit replaces", 7, 0, 20, {'2'}, 2, "2"},
      {"a value above the maximum is refused", 7, 0, 20, {'2', '5'}, 2, "2"},
      {"the next digit appends", 7, 0, 20, {'2', '5', '0'}, 20, "20"},
      {"the minimum is not enforced", 7, 1, 20, {kDelete}, 0, "0"},
      {"a maximum of -1 refuses every digit", 7, 0, -1, {'0', '1'}, 7, "7"},
      {"letters, arrows and backspace do nothing", 7, 0, 255, {'a', kLeft, kRight, kBackspace, kHome}, 7, "7"},
      {"the whole byte", 0, 0, 255, {'2', '5', '5'}, 255, "255"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    uint8_t value = c.initial;
    editAlone(numberField(31, &value, c.minimum, c.maximum));
    EXPECT_EQ(textEntryState().text, std::to_string(c.initial));
    press(c.keys);
    EXPECT_EQ(textEntryState().value, c.value);
    EXPECT_EQ(textEntryState().text, c.text);
    // The byte keeps its old number until the entry ends.
    EXPECT_EQ(value, c.initial);
    EXPECT_EQ(endTextEntry(), 1);
    EXPECT_EQ(value, c.value);
  }
}

TEST_F(ScreenTextEntryTest, EnterOnTheOnlyFieldEndsTheEntryKeepingAValueBelowTheMinimum) {
  uint8_t value = 7;
  ControlRecord& field = editAlone(numberField(31, &value, 1, 20));
  // The two buttons controlTable adds are no entry fields, so Enter finds no other field to go to
  // and ends the entry. Delete has left 0, which is written back although the minimum is 1.
  press({kDelete, kEnter});
  EXPECT_FALSE(isTextEntryActive());
  EXPECT_EQ(value, 0);
  // Ending sets both bits on the control; committing and cancelling leave the flags at 0, as a
  // later test shows.
  EXPECT_EQ(field.flags, 0x0008 | 0x0040);
}

TEST_F(ScreenTextEntryTest, ListFieldsStepThroughTheirItemsButNotOntoASeparator) {
  PopupMenuItem items[] = {{kPopupText, 1, "One"},   {kPopupText, 3, "Three"},
                           {kPopupText, 4, "-"},     {kPopupText, 6, "Six"},
                           {kPopupListEnd, 0, nullptr}};
  // The byte holds an item's own number, not its position: a step from the first item to the
  // second stores 3.
  uint8_t value = 1;
  editAlone(listField(32, &value, items));
  EXPECT_EQ(textEntryState().text, "One");

  handleTextEntryKey(kRight);
  EXPECT_EQ(value, 3);  // written at once, before the entry ends
  EXPECT_EQ(textEntryState().value, 3);
  EXPECT_EQ(textEntryState().text, "Three");
  handleTextEntryKey(kRight);
  // The item after "Three" is a separator. The step is refused rather than carried on to "Six", so
  // 6 cannot be reached from here.
  EXPECT_EQ(value, 3);
  handleTextEntryKey(kLeft);
  // The first Left goes from 3 back to 1; this one is already at the first item and stays there
  // instead of wrapping.
  handleTextEntryKey(kLeft);
  EXPECT_EQ(value, 1);
  // Nothing can be typed into a list field.
  press({'2', 'a', kBackspace, kDelete});
  EXPECT_EQ(value, 1);
  EXPECT_EQ(textEntryState().text, "One");
  EXPECT_EQ(endTextEntry(), 1);
  EXPECT_EQ(value, 1);
}

TEST_F(ScreenTextEntryTest, EndingWritesBackAndCancellingDropsTheTypedText) {
  char caption[11] = "abc";
  ControlRecord& field = editAlone(textField(30, caption, 10));
  EXPECT_TRUE(isTextEntryActive());
  EXPECT_TRUE(isTextEntryActive(&field));
  EXPECT_FALSE(isTextEntryActive(&table_[0]));
  EXPECT_EQ(getTextEntryControl(), &field);

  press({'x', 'y'});
  // Committing writes the text back but leaves the entry running, so more keys can follow.
  commitTextEntry();
  EXPECT_STREQ(caption, "xy");
  EXPECT_TRUE(isTextEntryActive());
  EXPECT_EQ(field.flags, 0);

  // A screen switch during the entry.
  handleTextEntryKey('z');
  // The entry now holds "xyz", but the caption keeps the "xy" of the last commit.
  cancelTextEntry();
  EXPECT_STREQ(caption, "xy");
  EXPECT_FALSE(isTextEntryActive());
  EXPECT_EQ(getTextEntryControl(), nullptr);
  EXPECT_EQ(field.flags, 0);
  EXPECT_EQ(endTextEntry(), 0);
  commitTextEntry();
  EXPECT_STREQ(caption, "xy");
  // Keys reach no one once the entry is over.
  forwardKeyToTextEntry('q');
  // Cancelling leaves the old text in the state, so an unchanged "xyz" proves that the 'q' was
  // ignored.
  EXPECT_EQ(textEntryState().text, "xyz");
}

TEST_F(ScreenTextEntryTest, FieldsWithoutTextOrByteAreEditedWithoutWritingBack) {
  ControlRecord text = textField(30, nullptr, 10);
  editAlone(text);
  press({'a', 'b'});
  EXPECT_EQ(textEntryState().text, "ab");
  EXPECT_EQ(endTextEntry(), 1);

  editAlone(numberField(31, nullptr, 0, 50));
  // The value goes 4, 42, 0 and then 5, all within the maximum of 50.
  press({'4', '2', kDelete, '5'});
  EXPECT_EQ(textEntryState().value, 5);
  EXPECT_EQ(endTextEntry(), 1);

  editAlone(listField(32, nullptr, nullptr));
  press({kRight, kLeft});
  EXPECT_EQ(endTextEntry(), 1);
}

TEST_F(ScreenTextEntryTest, AFloodOfQueuedKeysIsAppliedKeyByKey) {
  // Holds 600 characters and the terminator. Only 500 of the 1000 keys are accepted, so the length
  // limit never cuts the text.
  char caption[601] = "";
  editAlone(textField(30, caption, 600));
  std::string expected;
  for (int key = 0; key < 1000; ++key) {
    // Every other key is one a text refuses.
    const char typed = key % 2 == 0 ? static_cast<char>('a' + key / 2 % 26) : '#';
    if (typed != '#') expected += typed;
    // The refused keys between the letters must not move the caret or disturb the next insertion.
    forwardKeyToTextEntry(typed);
  }
  EXPECT_EQ(textEntryState().text, expected);
  EXPECT_EQ(textEntryState().caret, 500);
  EXPECT_EQ(endTextEntry(), 1);
  EXPECT_EQ(std::string(caption), expected);
}

TEST_F(ScreenTextEntryTest, StartingAnotherEntryWritesTheFirstBack) {
  char caption[11] = "abc";
  uint8_t value = 3;
  table_ = controlTable({textField(30, caption, 10), numberField(31, &value, 0, 9)});
  makeCurrentScreen(table_);
  beginTextEntry(table_[2]);
  handleTextEntryKey('q');
  // Beginning on another field ends the running entry as endTextEntry does: the text is written
  // back and both flag bits are set.
  beginTextEntry(table_[3]);
  EXPECT_STREQ(caption, "q");
  EXPECT_EQ(table_[2].flags, 0x0008 | 0x0040);
  EXPECT_EQ(getTextEntryControl(), &table_[3]);

  // A control that is no entry field is never edited.
  beginTextEntry(table_[0]);
  // The refused call must also leave the running entry alone.
  EXPECT_EQ(getTextEntryControl(), &table_[3]);
}

// Sets up a row of fields in which three neighbours cannot take the focus, with a button between
// them and the next usable field. Usable are first(), middle() and last().
class ScreenTextEntryFocusTest : public ScreenTextEntryTest {
protected:
  void SetUp() override {
    ScreenTextEntryTest::SetUp();
    // Two buttons come before these controls, so field 30 is table_[2] and field 36 is table_[8].
    // The accessors below use these positions and must follow any change of the order.
    table_ = controlTable({textField(30, first_, 10), numberField(31, &number_, 0, 9), listField(32, &number_, nullptr),
                          textField(33, hidden_, 10), screenControl(kControlCaptionedButton, 34, 10, 10, 50, 20),
                          numberField(35, &number_, 0, 9), textField(36, last_, 10)});
    // These three states keep fields 31, 32 and 33 from taking the focus.
    table_[3].drawnState = 1;
    table_[4].drawnState = 3;
    table_[5].drawnState = 2;
    makeCurrentScreen(table_);
  }

  ControlRecord& first() { return table_[2]; }
  ControlRecord& middle() { return table_[7]; }
  ControlRecord& last() { return table_[8]; }
  ControlRecord& button() { return table_[6]; }

  char first_[11] = "one";
  char hidden_[11] = "two";
  char last_[11] = "three";
  // Shared by fields 31, 32 and 35, so an entry ended on one of them changes the number behind all
  // three.
  uint8_t number_ = 4;
};

TEST_F(ScreenTextEntryFocusTest, TheNextFieldSkipsDisabledSelectedAndHiddenOnesAndWraps) {
  struct Case {
    const char* name;
    ControlRecord* from;
    int16_t backwards;
    ControlRecord* next;
  };
  // A start that cannot hold the focus itself gives no position to go on from. The button stands
  // at 6, just before middle() at 7, yet searching forwards from it gives first(), and backwards
  // gives last(). A disabled field and a null pointer also start at the front.
  const std::vector<Case> cases = {
      {"forwards past three that cannot take it", &first(), 0, &middle()},
      {"forwards from the last wraps", &last(), 0, &first()},
      {"backwards from the first wraps", &first(), 1, &last()},
      {"backwards past three", &middle(), 1, &first()},
      {"from a button forwards: the first", &button(), 0, &first()},
      {"from a button backwards: the last", &button(), 1, &last()},
      {"from a disabled field forwards: the first", &table_[3], 0, &first()},
      {"from nothing", nullptr, 0, &first()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(findNextEntryField(c.from, c.backwards), c.next);
  }
}

TEST_F(ScreenTextEntryFocusTest, TabEnterAndTheUpAndDownKeysMoveTheEntry) {
  struct Case {
    int32_t key;
    ControlRecord* from;
    ControlRecord* to;
  };
  const std::vector<Case> cases = {
      {kTab, &last(), &first()}, {kTab, &first(), &middle()}, {kDown, &first(), &middle()},
      {kEnter, &first(), &middle()}, {kShiftTab, &first(), &last()}, {kUp, &middle(), &first()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Leaving a field sets its flag bits, and several cases share a field. Without this, bits from
    // an earlier case could satisfy the check below.
    for (ControlRecord& control : table_) control.flags = 0;
    beginTextEntry(*c.from);
    handleTextEntryKey(c.key);
    EXPECT_EQ(getTextEntryControl(), c.to);
    // Moving on ends the old entry in full. The mask leaves other bits free to differ.
    EXPECT_EQ(c.from->flags & 0x0048, 0x0048);
    // Otherwise the entry would run on into the next case, and beginning there would end it and
    // mark its field.
    endTextEntry();
  }
}

TEST_F(ScreenTextEntryFocusTest, WithoutAnyFieldTheFocusCannotMove) {
  std::vector<ControlRecord> none = controlTable({screenControl(kControlCaptionedButton, 34, 10, 10, 50, 20)});
  makeCurrentScreen(none);
  EXPECT_EQ(findNextEntryField(nullptr, 0), nullptr);
  EXPECT_EQ(moveTextEntryFocus(0), 0);
  screenState() = ScreenState{};
  // Without a current table there is nothing to search, even from a valid field.
  EXPECT_EQ(findNextEntryField(&first(), 0), nullptr);
}

// The player details screen while it edits one of its fields.
class DetailsEditing : public NoEmailGames {
public:
  // Installs itself for its own lifetime. The destructor must take the pointer back, or the
  // services would keep the address of a dead object.
  explicit DetailsEditing(bool address) : address_(address) { installEmailGames(this); }
  ~DetailsEditing() override { installEmailGames(nullptr); }
  // A copy would share the one installed slot, and its destructor would empty the slot while the
  // original still lives.
  DetailsEditing(const DetailsEditing&) = delete;
  DetailsEditing& operator=(const DetailsEditing&) = delete;
  bool isEditingDetailsAddress() const override { return address_; }
  // Exactly one of the two questions is answered with true.
  bool isEditingDetailsFileName() const override { return !address_; }

private:
  bool address_;
};

TEST_F(ScreenTextEntryTest, TheAllowedCharactersDependOnTheField) {
  struct Case {
    const char* name;
    ControlKind kind;
    const char* allowed;
    std::vector<int32_t> refused;
  };
  // 256 and 1000 do not fit in a byte. They must be refused as they are, not cut down to a
  // character first.
  const std::vector<Case> cases = {
      {"text", kControlTextEntry, "azAZ09_- ()/\\.+@',!?", {'#', '*', '"', ';', ':', '~', 127, 31, 0, 256, 1000}},
      {"number", kControlNumberEntry, "0123456789", {'a', ' ', '-', '.', 256}},
      {"list", kControlPopupList, "", {'0', 'a', ' '}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    uint8_t value = 0;
    char caption[11] = "";
    ControlRecord field = screenControl(c.kind, 40, 100, 100, 200, 24);
    field.caption = caption;
    field.value = &value;
    // The allowed set depends on the field being edited, so an entry must be running before the
    // question is asked.
    editAlone(field);
    for (const char* key = c.allowed; *key != '\0'; ++key) EXPECT_TRUE(isAllowedEntryCharacter(*key)) << *key;
    for (const int32_t key : c.refused) EXPECT_FALSE(isAllowedEntryCharacter(key)) << key;
  }
  // The last round's caption and byte are out of scope, and ending the entry would write to them.
  // Cancelling writes nothing.
  cancelTextEntry();
  EXPECT_FALSE(isAllowedEntryCharacter('a'));
}

TEST_F(ScreenTextEntryTest, ThePlayerDetailsFieldsAllowTheirOwnCharacters) {
  uint8_t value = 0;
  // A number field is chosen on purpose: while details are edited, the answer follows the details
  // screen and not the kind of field.
  editAlone(numberField(31, &value, 0, 255));
  {
    // The block ends this object before the next one installs itself; its destructor would
    // otherwise remove the newer one.
    const DetailsEditing address(true);
    for (const int32_t key : std::vector<int32_t>{32, '#', '@', '~', 127}) EXPECT_TRUE(isAllowedEntryCharacter(key)) << key;
    // Both neighbours of the range 32 to 127 are refused.
    for (const int32_t key : {31, 128, 256}) EXPECT_FALSE(isAllowedEntryCharacter(key)) << key;
    // A number still takes digits only.
    handleTextEntryKey('#');
    // '#' passes the character check here, yet the value stays 0.
    EXPECT_EQ(textEntryState().value, 0);
  }
  {
    const DetailsEditing fileName(false);
    for (const int32_t key : {'a', 'Z', '5', ' ', '_'}) EXPECT_TRUE(isAllowedEntryCharacter(key)) << key;
    for (const int32_t key : {'-', '.', '\\', '/', '@'}) EXPECT_FALSE(isAllowedEntryCharacter(key)) << key;
  }
}

}  // namespace
}  // namespace vostrel
