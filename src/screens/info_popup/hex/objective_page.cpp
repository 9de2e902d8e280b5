/*
 * Builds the popup page for one objective as a given side sees it: anti-aircraft cover, totals, a
 * surrender notice and up to three scoring rows. composeObjectivePage checks the record and the
 * side, then passes both to helpers that append texts and figures to the page at fixed pixel
 * positions. Each scoring row is first reduced to a set of flags, which decide whether the row is
 * drawn and which of its columns are filled. The flags of the rows are then merged into one bit
 * mask, so the rows have to be worked out before the column headers can be chosen.
 */
#include <cstddef>
#include <string>

#include "data/game_database.h"
#include "rules/arrivals/oma_entry.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/placements/objective_air_defence.h"
#include "rules/victory/objective_holding.h"
#include "rules/victory/score.h"
#include "rules/victory/score_text.h"
#include "rules/victory/scoring_periods.h"
#include "screens/info_popup/hex/hex_page_heading.h"
#include "screens/info_popup/info_pages.h"

namespace vostrel {

namespace {

constexpr int32_t kObjectiveIconSheet = 17;
constexpr int32_t kObjectiveAaCellWidth = 47;
constexpr int32_t kObjectiveAaCellHeight = 27;
// An alert that names no OMA but the side's units already on the map.
constexpr uint8_t kObjectiveOnMapAlert = 13;
constexpr int32_t kObjectiveRowLines[kObjectiveRows] = {113, 162, 211};
// A replacement line under an alert line.
constexpr int32_t kObjectiveSecondLineGap = 20;
constexpr int32_t kObjectiveFlagRise = 4;

// What one of the side's three scoring rows shows.
struct ObjectiveRowFlags {
  bool points = false;
  bool capture = false;
  bool alert = false;
  bool replacements = false;
};

// Powers of two, so that the flags of several rows can be merged with a bitwise or. The merged
// value tells that some row has a flag, not which row.
enum ObjectiveRowFlagBits : int {
  kObjectiveRowPoints = 1,
  kObjectiveRowCapture = 2,
  kObjectiveRowAlert = 4,
  kObjectiveRowReplacements = 8,
};

InfoTextStyle objectiveRightAligned(InfoRgb colour) { return {.colour = colour, .align = InfoAlign::right}; }

bool ownsObjective(const ObjectiveRecord& objective, int side) { return objective.owner == side; }

// An alert names a side and an OMA of it (or the units on the map); one
// that names neither is no alert.
bool objectiveAlertNamed(const ObjectiveRecord& objective, size_t row) {
  // The stored OMA number counts from one, with zero for none, while the lookup counts from zero:
  // a stored 5 looks up 4. The on-map value 13 is accepted before the lookup, so it needs no
  // record.
  const uint8_t oma = objective.sendToOma[row];
  if (objective.sendToSide == 0 || oma == 0) return false;
  return oma == kObjectiveOnMapAlert || sideOmaRecord(objective.sendToSide, oma - 1) != nullptr;
}

// Points and replacements are read for either side, but capture and alert stay false for the
// owner. An owner's row can therefore carry the replacements flag without the capture flag, and
// the drawing code has to test capture before it shows replacements.
ObjectiveRowFlags objectiveRowFlags(const ObjectiveRecord& objective, int side, size_t row) {
  ObjectiveRowFlags flags;
  flags.points = scheduleOfSide(objective, side)[kPeriodPointsRow][row] != 0;
  flags.replacements = objective.replacementPoints[row] != 0;
  if (ownsObjective(objective, side)) return flags;
  // The side that owns the objective cannot capture it.
  flags.capture = objective.capturePoints[row] != 0 || objective.sendToOma[row] != 0 || flags.replacements;
  // This is stricter than the capture test: an OMA number with no side to go with it makes the row
  // capturable but names no alert.
  flags.alert = objectiveAlertNamed(objective, row);
  return flags;
}

int objectiveFlagBits(const ObjectiveRowFlags& flags) {
  return (flags.points ? kObjectiveRowPoints : 0) | (flags.capture ? kObjectiveRowCapture : 0) |
         (flags.alert ? kObjectiveRowAlert : 0) | (flags.replacements ? kObjectiveRowReplacements : 0);
}

// Shown just to the side whose anti-aircraft defence it is. While that side holds the objective
// the values are printed on the icons; otherwise the word "Suppressed" replaces them.
void addObjectiveAntiAircraft(InfoPage& page, int16_t index, const ObjectiveRecord& objective, int16_t side) {
  if (objective.aaDefenseSide != side) return;
  const bool held = isObjectiveHeldBy(index, side) != 0;
  const InfoTextStyle suppressed{.colour = kInfoRed};
  const InfoTextStyle centred{.align = InfoAlign::centre};
  addInfoCell(page, kObjectiveIconSheet, 529, 258, kObjectiveAaCellWidth, kObjectiveAaCellHeight, 350, 8);
  if (held)
    addInfoText(page, 388, 22, infoFormat("%d", objective.aaRange), centred);
  else
    addInfoText(page, 350, 8, "Suppressed", suppressed);
  // A zero fire value leaves out the second icon, but the range icon above stays. Both numbers are
  // centred 38 pixels right of their icon's left edge: 350 + 38 = 388 and 423 + 38 = 461.
  if (objective.aaFire == 0) return;
  addInfoCell(page, kObjectiveIconSheet, 529, 198, kObjectiveAaCellWidth, kObjectiveAaCellHeight, 423, 8);
  if (held)
    addInfoText(page, 461, 22, infoFormat("- %d", objective.aaFire), centred);
  else
    addInfoText(page, 423, 8, "Suppressed", suppressed);
}

void addObjectiveTotals(InfoPage& page, int16_t index, const ObjectiveRecord& objective, int16_t side) {
  // Any side other than Allied reads the Axis count here, which relies on composeObjectivePage
  // having turned away other side values.
  const int owned = side == kSideAllied ? objective.turnsHeldAllied : objective.turnsHeldAxis;
  addInfoText(page, 60, 42, owned == 0 ? std::string("Owned -") : infoFormat("Owned %3d", owned));
  const int32_t points = objectivePointsForSide(index, side).points;
  addInfoText(page, 270, 42, points == 0 ? std::string("Points -") : infoFormat("Points %3d", points),
              objectiveRightAligned(kInfoTextColour));
  // This margin comes from the score of the whole game and depends on neither the objective nor
  // the side, unlike the two totals before it.
  addInfoText(page, 430, 42, formatScoreText(computeScore().actualMargin, 2), objectiveRightAligned(kInfoTextColour));
}

void addObjectiveSurrender(InfoPage& page, const ObjectiveRecord& objective) {
  // The captured country is stored counting from one, so a stored 3 means country 2. A number
  // without a country record, or an action other than 1 or 2, adds no notice.
  const int country = objective.capturedCountry - 1;
  if (countryRecord(country) == nullptr) return;
  const char* condition = objective.capturedAction == 1   ? "If captured "
                          : objective.capturedAction == 2 ? "If all captured "
                                                          : nullptr;
  if (condition == nullptr) return;
  const std::string name(countryName(country));
  addInfoText(page, 110, 59, std::string(condition) + infoFormat(" %s ", name.c_str()) + " surrenders");
}

// The alert and replacement columns of a row the side can capture.
void addObjectiveCaptureEffects(InfoPage& page, const ObjectiveRecord& objective, size_t row,
                                const ObjectiveRowFlags& flags, int32_t y, InfoRgb colour) {
  const InfoTextStyle plain{.colour = colour};
  // The alert takes the row's own line and pushes the replacements down by 20. On a row at 162
  // with both, the alert stands at 162 and the replacements at 182; without an alert the
  // replacements use 162. Since y is a copy, the caller's value does not move.
  if (flags.alert) {
    addInfoText(page, 350, y, infoFormat("%d", objective.sendToUnits[row]), objectiveRightAligned(colour));
    addInfoFigure(page, InfoItemKind::sideFlag, 370, y - kObjectiveFlagRise, objective.sendToSide);
    const uint8_t oma = objective.sendToOma[row];
    const OmaRecord* record = sideOmaRecord(objective.sendToSide, oma - 1);
    // The on-map value is tested before the record's name is used, and the null test guards the
    // dereference in the other branch.
    addInfoText(page, 410, y,
                oma == kObjectiveOnMapAlert || record == nullptr ? std::string("* On Map Units *")
                                                                 : infoFormat("* %s *", record->name.c_str()),
                plain);
    y += kObjectiveSecondLineGap;
  }
  if (!flags.replacements) return;
  addInfoText(page, 350, y, infoFormat("%d", objective.replacementPoints[row]), objectiveRightAligned(colour));
  // This country number is used as stored, unlike capturedCountry, which counts from one. If it
  // has no record, the number of replacements is already on the page and just the flag and name
  // are left out.
  const int country = objective.replacementCountry[row];
  if (countryRecord(country) == nullptr) return;
  addInfoFigure(page, InfoItemKind::nationFlag, 370, y - kObjectiveFlagRise, country);
  const std::string name(countryName(country));
  addInfoText(page, 410, y, infoFormat("* %s *", name.c_str()), plain);
}

void addObjectiveRow(InfoPage& page, const ObjectiveRecord& objective, int16_t side, size_t row,
                     const ObjectiveRowFlags& flags, int32_t y) {
  const ScoringSchedule& schedule = scheduleOfSide(objective, side);
  const int from = schedule[kPeriodStartRow][row];
  const int to = schedule[kPeriodEndRow][row];
  const int turn = gameState().turn;
  // Both ends of the period count as inside it. A period from 5 to 10 is drawn in the normal
  // colour on turn 10 and in grey on turn 11, and the colour carries over to the capture columns.
  const InfoRgb colour = turn < from || turn > to ? kInfoGrey : kInfoTextColour;
  const InfoTextStyle right = objectiveRightAligned(colour);
  addInfoText(page, 95, y, infoFormat("%2d   to", from), right);
  addInfoText(page, 118, y, infoFormat("%2d", to), right);
  addInfoText(page, 150, y, infoFormat("%d", schedule[kPeriodPointsRow][row]), right);
  addInfoText(page, 210, y, infoFormat("[ %d ]", periodTurnsOfSide(objective, side)[row]), right);
  // The owner's rows end here, because objectiveRowFlags never sets capture for the owner.
  if (!flags.capture) return;
  addInfoText(page, 270, y, infoFormat("%d", objective.capturePoints[row]), right);
  // The mark goes on the row whose period, ends included, contains the capture turn.
  if (objective.captureTurn >= from && objective.captureTurn <= to) addInfoText(page, 310, y, "[ * ]", right);
  addObjectiveCaptureEffects(page, objective, row, flags, y, colour);
}

// The rows of the side's schedule that score or can be captured, and the
// headers of the columns they use; returns the flags of all three rows.
int addObjectiveRows(InfoPage& page, const ObjectiveRecord& objective, int16_t side) {
  const ScoringSchedule& schedule = scheduleOfSide(objective, side);
  int combined = 0;
  size_t line = 0;
  for (size_t row = 0; row < kObjectiveRows; ++row) {
    const ObjectiveRowFlags flags = objectiveRowFlags(objective, side, row);
    combined |= objectiveFlagBits(flags);
    // A period needs both a start and an end to be drawn. The line counter moves on just for drawn
    // rows, so they close up from the top: if the first row is skipped, the second is drawn at
    // 113.
    if (schedule[kPeriodStartRow][row] == 0 || schedule[kPeriodEndRow][row] == 0 || !(flags.points || flags.capture))
      continue;
    addObjectiveRow(page, objective, side, row, flags, kObjectiveRowLines[line++]);
  }
  return combined;
}

void addObjectiveHeaders(InfoPage& page, const ObjectiveRecord& objective, int16_t side, int flags) {
  if (flags == 0) return;
  addInfoText(page, 60, 79, "   Active       VPs/turn     Owned");
  const bool canCapture = !ownsObjective(objective, side) && (flags & kObjectiveRowCapture) != 0;
  // The alert bit is never set for the owner, so it needs no ownership test here. Its header text
  // already contains the word "Capture", which is why the plain header is an alternative and not
  // an addition.
  if ((flags & kObjectiveRowAlert) != 0)
    addInfoText(page, 240, 79, "Capture                      Alert Units");
  else if (canCapture)
    addInfoText(page, 240, 79, "Capture");
  // The replacements bit can be set for the owner too, so canCapture has to be tested as well.
  if (canCapture && (flags & kObjectiveRowReplacements) != 0)
    addInfoText(page, 348, 89, "Replacements", {.colour = kInfoLightRed});
}

}  // namespace

void composeObjectivePage(const InfoPopupState& state, int16_t objective, int16_t side, InfoPage& page) {
  addHexCoordinatesHeading(state, page);
  const ObjectiveRecord* record = recordAt(gameDatabase().objectives, objective);
  // The heading is already on the page at this point, so a missing record or an unknown side
  // leaves a page with the heading alone.
  if (record == nullptr || (side != kSideAxis && side != kSideAllied)) return;
  addInfoFigure(page, InfoItemKind::sideFlag, 55, 10, side);
  addInfoText(page, 90, 15, record->name);
  addObjectiveAntiAircraft(page, objective, *record, side);
  addObjectiveTotals(page, objective, *record, side);
  addObjectiveSurrender(page, *record);
  // The rows are drawn while the argument is evaluated, before the headers are added, because the
  // headers depend on the returned bits.
  addObjectiveHeaders(page, *record, side, addObjectiveRows(page, *record, side));
}

}  // namespace vostrel
