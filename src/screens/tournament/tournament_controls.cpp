/*
 * Lays out the tournament set-up page as one static table of control records. The records hold
 * pointers to the caption arrays here, the page's state and the game settings, so a build only
 * binds them and copies no texts. buildTournamentControls rewrites the table from the top and
 * notes where the typed entries landed; the other functions reach it through tournamentControls,
 * which builds it if that has not happened yet.
 */
#include "screens/tournament/tournament_controls.h"

#include <array>
#include <cstddef>

#include "data/game_database.h"
#include "screens/tournament/tournament_state.h"
#include "ui/control_table/screen_buttons.h"
#include "ui/screen/screen_controls/control_flags.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr int16_t kTournamentLabelsX = 10;
constexpr int16_t kTournamentFieldsX = 260;
constexpr int16_t kTournamentPopupWidth = 428;
constexpr int16_t kTournamentPopupHeight = 22;
constexpr int16_t kTournamentLargestNumber = 99;

// Writable arrays, because the label and button helpers take a plain char pointer, to which a
// string literal cannot be bound.
char tournamentMakeFileCaption[] = "Make Tournament File";
char tournamentMakeAndSendCaption[] = "Make Exit And Send";
char tournamentSeedRandomCaption[] = "Seed Random Number";
char tournamentGoBackCaption[] = "Go Back";
char tournamentBaseFileLabel[] = "PBEM File Name";
char tournamentRoundLabel[] = "Round Number";
char tournamentSeedLabel[] = "PBEM Random Number";
char tournamentSeedEntryLabel[] = "Enter Random Number";
char tournamentFileNumberLabel[] = "PBEM File Number";
char tournamentAxisNameLabel[] = "Axis Player Name";
char tournamentAxisAddressLabel[] = "Axis Email Address";
char tournamentAlliedNameLabel[] = "Allied Player Name";
char tournamentAlliedAddressLabel[] = "Allied Email Address";

// A width of 0 lets the first drawing measure the text or field.
constexpr ControlRecord tournamentLabel(int16_t y, char* text) {
  return {.kind = kControlStaticText, .id = kTournamentFieldId, .x = kTournamentLabelsX, .y = y, .caption = text};
}

// Shares its id with the labels; only the kind sets it apart, and redrawTournamentFields relies on
// that to redraw this text and pass over the labels.
constexpr ControlRecord tournamentStatus(int16_t x, int16_t y, char* text) {
  return {.kind = kControlStatusText, .id = kTournamentFieldId, .x = x, .y = y, .caption = text};
}

// The caption of an entry is the buffer that holds the typed text, so the length passed has to
// suit the array behind it.
constexpr ControlRecord tournamentTextEntry(int16_t y, char* text, int16_t length) {
  return {.kind = kControlTextEntry,
          .id = kTournamentFieldId,
          .x = kTournamentFieldsX,
          .y = y,
          .caption = text,
          .maxLength = length};
}

// Bound to the setting's own byte, not to a copy, so a new number is in the settings without a
// further step.
constexpr ControlRecord tournamentNumberEntry(int16_t y, uint8_t* value) {
  return {.kind = kControlNumberEntry,
          .id = kTournamentFieldId,
          .x = kTournamentFieldsX,
          .y = y,
          .value = value,
          .minimum = 0,
          .maximum = kTournamentLargestNumber};
}

// Sized as the entries: measured from its items, an empty list would have
// no width.
constexpr ControlRecord tournamentPopup(int16_t y, uint8_t* selection, PopupMenuItem* items) {
  return {.kind = kControlPopupList,
          .id = kTournamentFieldId,
          .x = kTournamentFieldsX,
          .y = y,
          .w = kTournamentPopupWidth,
          .h = kTournamentPopupHeight,
          .value = selection,
          .items = items};
}

// The title bar buttons, the four commands, the top line, the file block
// (five labels, the base-file list, two number entries, the seed and its
// entry), each side's block (its first-player line, profile list, two
// labelled entries) and the end record.
constexpr size_t kTournamentControlCount = 2 + 4 + 1 + 10 + 2 * 6 + 1;

// The entry pointers lead into the table, which has static storage and never moves, so they stay
// valid when it is built again.
std::array<ControlRecord, kTournamentControlCount> tournamentTable{};
std::array<ControlRecord*, kTournamentEntryCount> tournamentEntries{};

}  // namespace

ControlRecord* buildTournamentControls() {
  TournamentScreenState& state = tournamentScreenState();
  GameSettings& settings = gameSettings();
  size_t index = 0;
  // Answers the address of the record just stored, which is how the typed entries are remembered.
  // The index is not checked against the array, so a control added below must also be counted in
  // kTournamentControlCount.
  const auto add = [&](const ControlRecord& control) {
    tournamentTable[index] = control;
    return &tournamentTable[index++];
  };
  add(titleBarButton(kMinimiseControlId, 981, 61));
  add(titleBarButton(kExitControlId, 1001, 1));
  add(rightColumnButton(kTournamentMakeFile, 193, tournamentMakeFileCaption));
  add(rightColumnButton(kTournamentMakeAndSend, 285, tournamentMakeAndSendCaption));
  add(rightColumnButton(kTournamentSeedRandom, 377, tournamentSeedRandomCaption));
  add(rightColumnButton(kTournamentGoBack, 675, tournamentGoBackCaption));
  add(tournamentStatus(kTournamentLabelsX, 40, state.topLine.data()));

  add(tournamentLabel(80, tournamentBaseFileLabel));
  add(tournamentPopup(80, &state.baseSelection, state.baseItems.data()));
  add(tournamentLabel(120, tournamentRoundLabel));
  add(tournamentNumberEntry(120, &settings.tournamentRound));
  add(tournamentLabel(160, tournamentSeedLabel));
  add(tournamentStatus(kTournamentFieldsX, 160, state.seedLine.data()));
  add(tournamentLabel(200, tournamentSeedEntryLabel));
  tournamentEntries[kTournamentSeedEntry] =
      add(tournamentTextEntry(200, state.seedText.data(), kTournamentSeedTextLength));
  add(tournamentLabel(240, tournamentFileNumberLabel));
  add(tournamentNumberEntry(240, &settings.tournamentNumber));

  struct SideBlock {
    int16_t y;
    char* firstLine;
    ProfilePopup* popup;
    char* nameLabel;
    char* addressLabel;
    TournamentEntry nameEntry;
    TournamentEntry addressEntry;
    char* name;
    char* address;
  };
  // The entries are named by their enum values, so each pointer goes to its own slot whatever the
  // order of the sides.
  const SideBlock sides[] = {
      {300, state.axisFirstLine.data(), &state.axisPopup, tournamentAxisNameLabel, tournamentAxisAddressLabel,
       kTournamentAxisNameEntry, kTournamentAxisAddressEntry, state.axisName.data(), state.axisAddress.data()},
      {500, state.alliedFirstLine.data(), &state.alliedPopup, tournamentAlliedNameLabel, tournamentAlliedAddressLabel,
       kTournamentAlliedNameEntry, kTournamentAlliedAddressEntry, state.alliedName.data(), state.alliedAddress.data()},
  };
  // Rows are offsets from the side's first line: the Axis block at 300 has its list at 335, its
  // name at 380 and its address at 420; the Allied block at 500 has them at 535, 580 and 620.
  for (const SideBlock& side : sides) {
    add(tournamentStatus(kTournamentFieldsX, side.y, side.firstLine));
    add(tournamentPopup(static_cast<int16_t>(side.y + 35), &side.popup->selection, side.popup->items.data()));
    add(tournamentLabel(static_cast<int16_t>(side.y + 80), side.nameLabel));
    tournamentEntries[side.nameEntry] =
        add(tournamentTextEntry(static_cast<int16_t>(side.y + 80), side.name, kTournamentPlayerTextLength));
    add(tournamentLabel(static_cast<int16_t>(side.y + 120), side.addressLabel));
    tournamentEntries[side.addressEntry] =
        add(tournamentTextEntry(static_cast<int16_t>(side.y + 120), side.address, kTournamentPlayerTextLength));
  }
  // A default record has the kind that ends the table, which is also how tournamentControls
  // recognises a table not yet built.
  add(ControlRecord{});
  return tournamentTable.data();
}

ControlRecord* tournamentControls() {
  // Before the first build the first record is still a default one; afterwards it is the minimise
  // button, so the table is built here at most once.
  if (tournamentTable[0].kind == kControlTableEnd) buildTournamentControls();
  return tournamentTable.data();
}

ControlRecord& tournamentEntry(TournamentEntry entry) {
  // Called for its effect: until the table has been built the entry pointers are null.
  tournamentControls();
  return *tournamentEntries[entry];
}

void redrawTournamentFields() {
  forEachControl(tournamentControls(), [](ControlRecord& control) {
    // Labels have the same id but a fixed text, so they are left out by kind. Buttons and the end
    // record fall out by id.
    if (control.id == kTournamentFieldId && control.kind != kControlStaticText) {
      setControlFlags(control, kControlRedraw | kControlErase, true);
    }
  });
}

}  // namespace vostrel
