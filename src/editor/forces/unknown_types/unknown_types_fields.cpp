/*
 * Builds the control table of the unknown types page once and hands out the same table on every
 * call. It starts with the common page frame, followed by the fields of three sub-pages, each
 * tagged with its own page number so that one can be shown at a time. The fields hold pointers
 * into the shared page state, so input goes straight into the edit record and the name buffer.
 * Loading another type therefore has to overwrite those in place.
 */
#include "editor/forces/unknown_types/unknown_types_fields.h"

#include <array>
#include <vector>

#include "editor/page_grid/frame/data_page_frame.h"
#include "editor/page_grid/fields/field_controls.h"
#include "editor/forces/unknown_types/unknown_types_state.h"
#include "ui/screen/screen_pages.h"

namespace vostrel {

namespace {

// The three page numbers tag the fields of one sub-page each, and must differ so that the
// sub-pages can be shown separately.
constexpr int16_t kUnknownGroupsPage = -99;
constexpr int16_t kUnknownStrengthsPage = -98;
constexpr int16_t kUnknownFactorsPage = -97;
// Upper limit given to every attack and defence strength field.
constexpr uint8_t kUnknownStrengthMax = 60;
constexpr int16_t kUnknownRowPitch = 30;
constexpr int16_t kUnknownCountryButtonId = 64;

// Chances in steps of 5 %.
std::array<PopupMenuItem, 22> unknownChanceItems = {{textItem(0, "Nil"),   textItem(1, " 5%"),
                                                     textItem(2, "10%"),   textItem(3, "15%"),
                                                     textItem(4, "20%"),   textItem(5, "25%"),
                                                     textItem(6, "30%"),   textItem(7, "35%"),
                                                     textItem(8, "40%"),   textItem(9, "45%"),
                                                     textItem(10, "50%"),  textItem(11, "55%"),
                                                     textItem(12, "60%"),  textItem(13, "65%"),
                                                     textItem(14, "70%"),  textItem(15, "75%"),
                                                     textItem(16, "80%"),  textItem(17, "85%"),
                                                     textItem(18, "90%"),  textItem(19, "95%"),
                                                     textItem(20, "100%"), {}}};

constexpr std::array<const char*, kDirectFireLevels> kDirectFireTexts = {
    "No DF Ability", "DF auto KIA", "DF KIA on 2+", "DF KIA on 3+", "DF KIA on 4+", "DF KIA on 5+", "DF KIA on 6"};
constexpr std::array<const char*, kUnknownTypeSteps> kStepLossTexts = {"All Ok", "1 Kia", "2 Kia", "3 Kia"};
constexpr std::array<const char*, kShockLevels> kBonusShockTexts = {"None", "+1 to CC Roll", "+2 to CC Roll",
                                                                    "+3 to CC Roll", "+4 to CC Roll"};
// Anti-tank shock lowers the roll, so it has its own texts; tank attack and sapper shock share the
// bonus texts.
constexpr std::array<const char*, kShockLevels> kPenaltyShockTexts = {"None", "-1 to CC Roll", "-2 to CC Roll",
                                                                      "-3 to CC Roll", "-4 to CC Roll"};

// A chance group of the "Factors" page: its title, total and a list per level.
struct UnknownChanceGroup {
  const char* title;
  int16_t titleX;
  int16_t titleY;
  int16_t listX;
  // Index into the page state's status texts, for the line between the title and the lists.
  int statusText;
  int16_t captionX;  // -1: the level captions stand beside the group left of it
  // Must hold at least levelCount texts, as must the chances below, since both are indexed by
  // level.
  const char* const* levels;
  size_t levelCount;
  // Points into the edit record's chance array, which the lists change directly.
  uint8_t* chances;
};

void addUnknownChanceGroup(std::vector<ControlRecord>& table, const UnknownChanceGroup& group) {
  UnknownTypesState& state = unknownTypesState();
  table.push_back(fieldCaption(kUnknownFactorsPage, group.titleX, group.titleY, group.title));
  table.push_back(statusField(kUnknownFactorsPage, static_cast<int16_t>(group.listX), group.titleY + 40,
                              state.statusTexts[static_cast<size_t>(group.statusText)].data()));
  for (size_t level = 0; level < group.levelCount; ++level) {
    const auto y = static_cast<int16_t>(group.titleY + 70 + kUnknownRowPitch * static_cast<int16_t>(level));
    // A group without captions has to share its title height and level texts with the group to its
    // left, or the borrowed captions would not match its rows.
    if (group.captionX != -1)
      table.push_back(fieldCaption(kUnknownFactorsPage, group.captionX, y, group.levels[level]));
    table.push_back(listField(kUnknownFactorsPage, group.listX, y, &group.chances[level], unknownChanceItems.data()));
  }
}

void addUnknownGroupsFields(std::vector<ControlRecord>& table, UnknownTypesState& state) {
  table.push_back(fieldCaption(kUnknownGroupsPage, 10, 10, "Name Of Unknown Type"));
  table.push_back(textField(kUnknownGroupsPage, 260, 10, state.name.data(), kUnknownTypesNameLength));
  table.push_back(statusField(kUnknownGroupsPage, 10, 40, state.statusTexts[kUnknownTypesIdText].data()));
  // The command area covers the grid of counters, which is painted separately by the drawing code,
  // so that clicks on it reach the page.
  table.push_back({.kind = kControlCommandArea, .id = kUnknownTypesGridArea, .x = 72, .y = 130, .w = 676, .h = 430});
}

// Each row adds its attack strengths, its chance and its defence strengths, left to right, so the
// table's order follows the screen. Rows start at y 140 and are 30 apart.
void addUnknownStrengthsFields(std::vector<ControlRecord>& table, UnknownTypesState& state) {
  UnknownTypeRecord& edit = state.edit;
  table.push_back(fieldCaption(kUnknownStrengthsPage, 102, 70, "Attack Strength(s)"));
  table.push_back(fieldCaption(kUnknownStrengthsPage, 498, 70, "Defense Strength(s)"));
  table.push_back(statusField(kUnknownStrengthsPage, 60, 110, state.statusTexts[kUnknownTypesRowsText].data()));
  // Same x positions as the statistics columns in unknown_types_drawing.cpp, whose boxes stand
  // below these fields.
  constexpr std::array<int16_t, kUnknownTypeSteps> attackX = {60, 120, 180, 240};
  constexpr std::array<int16_t, kUnknownTypeSteps> defenceX = {461, 521, 581, 641};
  for (size_t row = 0; row < kUnknownTypeRows; ++row) {
    const auto y = static_cast<int16_t>(140 + kUnknownRowPitch * static_cast<int16_t>(row));
    for (size_t step = 0; step < kUnknownTypeSteps; ++step) {
      // The strengths are stored by step first and row second, the reverse of the loops here.
      table.push_back(
          numberField(kUnknownStrengthsPage, attackX[step], y, &edit.attackStrengths[step][row], kUnknownStrengthMax));
    }
    table.push_back(listField(kUnknownStrengthsPage, 344, y, &edit.rowChance[row], unknownChanceItems.data()));
    for (size_t step = 0; step < kUnknownTypeSteps; ++step) {
      table.push_back(numberField(kUnknownStrengthsPage, defenceX[step], y, &edit.defenceStrengths[step][row],
                                  kUnknownStrengthMax));
    }
  }
}

void addUnknownFactorsFields(std::vector<ControlRecord>& table, UnknownTypesState& state) {
  UnknownTypeRecord& edit = state.edit;
  // Groups with -1 as caption position follow the one whose captions they share: "DF Defense"
  // reads those of "DF Attack", and "Sapper Shock" those of "Tank Attack".
  const std::array<UnknownChanceGroup, 6> groups = {{
      {"DF Attack", 145, 20, 165, kUnknownTypesDfAttackText, 10, kDirectFireTexts.data(), kDirectFireLevels,
       edit.dfAttackChance.data()},
      {"DF Defense", 330, 20, 350, kUnknownTypesDfDefenseText, -1, kDirectFireTexts.data(), kDirectFireLevels,
       edit.dfDefenseChance.data()},
      {"Step Losses", 620, 20, 640, kUnknownTypesStepLossText, 490, kStepLossTexts.data(), kUnknownTypeSteps,
       edit.stepLossChance.data()},
      {"Tank Attack", 145, 330, 165, kUnknownTypesTankAttackText, 10, kBonusShockTexts.data(), kShockLevels,
       edit.tankAttackChance.data()},
      {"Sapper Shock", 330, 330, 350, kUnknownTypesSapperShockText, -1, kBonusShockTexts.data(), kShockLevels,
       edit.sapperShockChance.data()},
      {"AntiTank Shock", 620, 330, 640, kUnknownTypesAntiTankText, 490, kPenaltyShockTexts.data(), kShockLevels,
       edit.antiTankShockChance.data()},
  }};
  for (const UnknownChanceGroup& group : groups) addUnknownChanceGroup(table, group);
}

}  // namespace

// The table is made on the first call and not resized afterwards, so the returned pointer stays
// valid. The records are not const, and whatever a caller changes in them is still there on the
// next call.
ControlRecord* unknownTypesControls() {
  static std::vector<ControlRecord> table = [] {
    std::vector<ControlRecord> made;
    UnknownTypesState& state = unknownTypesState();
    addDataPageFrame(made);
    // Runs while the table holds only the frame's controls, before the page's own fields are
    // added.
    for (ControlRecord& control : made) {
      if (control.id != kUnknownCountryButtonId) continue;
      // Its looks carry the country's flag, painted where the buttons picture keeps them.
      control.cellX = 620;
      control.cellY = 601;
    }
    addUnknownGroupsFields(made, state);
    addUnknownStrengthsFields(made, state);
    addUnknownFactorsFields(made, state);
    // Callers get a bare pointer without a count, so this blank record marks the end and has to be
    // added last.
    made.push_back(ControlRecord{});
    return made;
  }();
  return table.data();
}

}  // namespace vostrel
