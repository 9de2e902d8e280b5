/*
 * Moves one item's texts between the game database and the edit lines the page's fields are bound
 * to. Loading fills the lines and, for a briefing, its side and turn. Committing takes the typed
 * text in first, then writes lines, side and turn back to the item that the shared page state's
 * mode and number point to, so a commit has to come before either of these changes. Copy and paste
 * work on the stored texts, not on the edit lines, and so rely on that commit too.
 */
#include "editor/scenario/game_strings/game_string_editing.h"

#include <algorithm>
#include <span>

#include "data/game_database.h"
#include "editor/scenario/game_strings/game_string_drawing.h"
#include "editor/scenario/game_strings/game_strings_state.h"
#include "editor/page_grid/fields/name_field.h"
#include "editor/page_grid/fields/paused_text_entry.h"
#include "ui/screen/screen_controls/control_state_ops.h"
#include "ui/screen/screen_pages.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel {

namespace {

constexpr int16_t kGameStringLastFieldPage = 5;

// Field pages count from 1: mode 0 has page 1, and mode 4 has page 5, which is also the cap.
int16_t gameStringFieldPage(int16_t mode) {
  return static_cast<int16_t>(std::min<int>(mode + 1, kGameStringLastFieldPage));
}

// The part of an edit line its mode's field shows: the turn label's field is
// narrower than the lines'.
std::span<char> shownGameStringLine(GameStringLine& line, int16_t mode) {
  // The span is one longer than the field for the closing zero: a turn label gets 31 of the line's
  // 56 characters.
  const int16_t length = mode == kTurnStringsMode ? kTurnStringLength : kGameStringLineLength;
  return std::span<char>(line.data(), static_cast<size_t>(length) + 1);
}

// The span points into the database, so writing through it changes the stored texts. It is empty
// for an item out of range, and the loops over it then do nothing.
std::span<std::string> currentGameStringTexts() {
  const GameStringsPageState& state = gameStringsPageState();
  return gameStringItemTexts(gameDatabase().gameStrings, state.mode, state.item);
}

// The callers index messageSide and messageTurn with the item straight after this test, so the
// range is checked here.
bool isGameStringBriefingShown() {
  const GameStringsPageState& state = gameStringsPageState();
  return state.mode == kBriefingsMode && state.item >= 0 && state.item < kTurnMessages;
}

// The status line names the turn of the item: a turn label's, or the turn a
// briefing is shown on.
void setGameStringTurnStatus(int turn) {
  GameStringsPageState& state = gameStringsPageState();
  const std::string status = turnStatusText(turn);
  // Clearing the buffer and holding one character back leaves a closing zero even when the text is
  // cut to 39 characters.
  state.turnStatus.fill('\0');
  std::copy_n(status.begin(), std::min(status.size(), state.turnStatus.size() - 1), state.turnStatus.begin());
}

bool isGameStringFieldOnPage(const ControlRecord* field, int16_t page) {
  return field != nullptr && (field->id == kEveryPageId || field->id == static_cast<int16_t>(kEveryPageId + page));
}

}  // namespace

void loadGameStringItem(int16_t item, bool initial) {
  ControlRecord* typing = pauseTextEntry();
  GameStringsPageState& state = gameStringsPageState();
  state.item = item;
  const std::span<std::string> texts = currentGameStringTexts();
  for (size_t line = 0; line < state.lines.size(); ++line) {
    if (line < texts.size()) {
      loadNameField(shownGameStringLine(state.lines[line], state.mode), texts[line]);
    } else {
      state.lines[line].fill('\0');
    }
  }
  // Items count from 0 and turns from 1: item 4 is named as turn 5.
  if (state.mode == kTurnStringsMode) setGameStringTurnStatus(item + 1);
  if (isGameStringBriefingShown()) {
    const GameStringTables& strings = gameDatabase().gameStrings;
    state.briefingSide = strings.messageSide[static_cast<size_t>(item)];
    state.briefingTurn = strings.messageTurn[static_cast<size_t>(item)];
    setGameStringTurnStatus(state.briefingTurn);
  }
  // The initial load runs before the screen is opened, when no fields stand there to be drawn
  // again.
  if (!initial) {
    markStatusTextsDirty();
    setPageFieldsErase(1, gameStringFieldPage(state.mode));
  }
  resumeTextEntry(typing);
}

bool storeBriefingSideAndTurn() {
  const GameStringsPageState& state = gameStringsPageState();
  if (!isGameStringBriefingShown()) return false;
  GameStringTables& strings = gameDatabase().gameStrings;
  const auto item = static_cast<size_t>(state.item);
  // The status line names only the turn, so a change of side alone leaves it as it is.
  if (strings.messageTurn[item] != state.briefingTurn) {
    setGameStringTurnStatus(state.briefingTurn);
    markStatusTextsDirty();
  }
  // The comparison has to come before the two writes, after which both pairs would be equal.
  const bool changed =
      strings.messageSide[item] != state.briefingSide || strings.messageTurn[item] != state.briefingTurn;
  strings.messageSide[item] = state.briefingSide;
  strings.messageTurn[item] = state.briefingTurn;
  return changed;
}

bool storeChangedGameStringLines() {
  GameStringsPageState& state = gameStringsPageState();
  const std::span<std::string> texts = currentGameStringTexts();
  bool changed = false;
  for (size_t line = 0; line < texts.size() && line < state.lines.size(); ++line) {
    // A change is judged on the stored text before and after, not on the edit line: a long text
    // that is merely shown cut does not count as changed.
    const std::string before = texts[line];
    storeNameField(shownGameStringLine(state.lines[line], state.mode), texts[line]);
    changed = changed || texts[line] != before;
  }
  return changed;
}

void commitGameStringItem() {
  // The typed text must reach the edit lines before they are compared and stored below.
  commitTextEntry();
  GameStringsPageState& state = gameStringsPageState();
  if (state.mode >= 0 && state.mode < kGameStringModes)
    state.rememberedItems[static_cast<size_t>(state.mode)] = state.item;
  storeChangedGameStringLines();
  storeBriefingSideAndTurn();
}

// Needs a mode from 0 to 4, as it indexes rememberedItems unchecked, and an old item that is
// already committed, as the edit lines are overwritten.
void switchGameStringMode(int16_t mode) {
  GameStringsPageState& state = gameStringsPageState();
  state.mode = mode;
  state.item = state.rememberedItems[static_cast<size_t>(mode)];
  ControlRecord* typing = pauseTextEntry();
  loadGameStringItem(state.item, false);
  drawGameStringList(true, state.item);
  drawGameStringsButtonLabels(true);
  showControlPage(static_cast<int16_t>(mode + 1));
  // Typing goes on only in a field that the new page shows as well; a field of the old mode's page
  // alone stays paused.
  if (isGameStringFieldOnPage(typing, static_cast<int16_t>(mode + 1))) resumeTextEntry(typing);
  refreshGameStringPreview(true);
}

void copyGameStringLines() {
  GameStringsPageState& state = gameStringsPageState();
  const std::span<std::string> texts = currentGameStringTexts();
  // Slots beyond the item's texts are emptied, so nothing of an earlier copy is pasted later.
  for (size_t line = 0; line < state.clipboard.size(); ++line) {
    state.clipboard[line] = line < texts.size() ? texts[line] : std::string();
  }
  state.clipboardFilled = true;
}

void pasteGameStringLines() {
  GameStringsPageState& state = gameStringsPageState();
  if (!state.clipboardFilled) return;
  ControlRecord* typing = pauseTextEntry();
  const std::span<std::string> texts = currentGameStringTexts();
  std::copy_n(state.clipboard.begin(), std::min(texts.size(), state.clipboard.size()), texts.begin());
  drawGameStringList(false, -1);
  // Loading the item again brings the edit lines in step with the pasted texts; without it the
  // next commit would write the old lines back over them.
  loadGameStringItem(state.item, false);
  resumeTextEntry(typing);
}

}  // namespace vostrel
