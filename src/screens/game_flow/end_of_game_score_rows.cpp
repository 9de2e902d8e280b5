/*
 * Builds the eight rows of a side's points panel as ready text. Each row pairs a label with a
 * count and a points cell, and formatScoreCell turns the numbers into text. Most figures come from
 * the score record passed in; the alert replacements are summed from the country records, and the
 * bonus comes from the handicap points.
 */
#include "screens/game_flow/end_of_game_score_rows.h"

#include <array>

#include "data/game_database.h"

namespace vostrel {

namespace {

// Indexed by the kScoreCell constants, so the order must follow theirs. The leading spaces are
// part of the text that is drawn.
constexpr std::array<const char*, 4> kScoreCellSuffixes = {"", " Points", "  Units", "  Steps"};

struct ScoreRowLabels {
  std::array<const char*, kScoreRowCount> labels;
};

// The order is that of the rows in endOfGameScoreRows, which picks labels by position; moving one
// here without its row would put it beside the wrong figures.
constexpr ScoreRowLabels kAlliedScoreLabels = {{"Eliminated Axis Units:", "Destroyed Axis Strong Points:",
                                                "Objectives Controlled:", "Allied Bonus:", "TOTAL VICTORY POINTS:",
                                                "Alert Units Received:", "Alert Armor Replacements Received:",
                                                "Alert Infantry Replacements Received:"}};
constexpr ScoreRowLabels kAxisScoreLabels = {{"Eliminated Allied Units", "Destroyed Allied Strong Points",
                                              "Objectives Controlled", "Axis Bonus:", "TOTAL VICTORY POINTS",
                                              "Alert Units Received", "Alert Armor Replacements Received",
                                              "Alert Infantry Replacements Received"}};

struct AlertSteps {
  int32_t armour = 0;
  int32_t infantry = 0;
};

// Adds up the replacements of every country on the given side; with no such country both sums stay
// 0 and are shown as "-".
AlertSteps alertStepsReceived(int16_t side) {
  AlertSteps steps;
  for (const CountryRecord& country : gameDatabase().countries) {
    if (country.side != side) continue;
    steps.armour += country.mechReplacementsReceived;
    steps.infantry += country.infReplacementsReceived;
  }
  return steps;
}

}  // namespace

std::string formatScoreCell(int32_t value, int16_t suffix) {
  if (value == 0) return "-";
  // An unknown suffix falls back to the plain number. So 12 as units gives "12  Units", while 12
  // with suffix 9 gives "12".
  const size_t kind = suffix >= 0 && static_cast<size_t>(suffix) < kScoreCellSuffixes.size()
                          ? static_cast<size_t>(suffix)
                          : static_cast<size_t>(kScoreCellPlain);
  return std::to_string(value) + kScoreCellSuffixes[kind];
}

std::array<ScoreRow, kScoreRowCount> endOfGameScoreRows(int16_t side, const ScoreRecord& score) {
  const bool allied = side == kSideAllied;
  // Any side but the Allied one is taken as Axis, which keeps both slots below at 1 or 2.
  const int16_t own = allied ? kSideAllied : kSideAxis;
  const int16_t enemy = allied ? kSideAxis : kSideAllied;
  const size_t ownSlot = static_cast<size_t>(own);
  const size_t enemySlot = static_cast<size_t>(enemy);
  // A side scores for what its enemy lost, so unit and strong-point figures are read from the
  // enemy's entries, but objectives, bonus and total from its own.
  const int32_t enemyUnits = allied ? score.axisUnitsLost : score.alliedUnitsLost;
  const int32_t enemyUnitPoints = allied ? score.axisLossPoints : score.alliedLossPoints;
  const AlertSteps alert = alertStepsReceived(own);
  const ScoreRowLabels& labels = allied ? kAlliedScoreLabels : kAxisScoreLabels;
  // The sixth row has a label only. Its empty cells are skipped when drawn, but it still takes up
  // a line above the two replacement rows.
  const std::array<ScoreRow, kScoreRowCount> rows = {{
      {labels.labels[0], formatScoreCell(enemyUnits, kScoreCellUnits),
       formatScoreCell(enemyUnitPoints, kScoreCellPoints)},
      {labels.labels[1], formatScoreCell(score.strongPointsLost[enemySlot], kScoreCellPlain),
       formatScoreCell(score.strongPointPoints[enemySlot], kScoreCellPoints)},
      {labels.labels[2], formatScoreCell(score.objectivesHeld[ownSlot], kScoreCellPlain),
       formatScoreCell(score.objectivePointsActual[ownSlot], kScoreCellPoints)},
      {labels.labels[3], "", formatScoreCell(handicapPoints(own), kScoreCellPoints)},
      {labels.labels[4], "", formatScoreCell(score.totalActual[ownSlot], kScoreCellPoints)},
      {labels.labels[5], "", ""},
      {labels.labels[6], "", formatScoreCell(alert.armour, kScoreCellSteps)},
      {labels.labels[7], "", formatScoreCell(alert.infantry, kScoreCellSteps)},
  }};
  return rows;
}

}  // namespace vostrel
