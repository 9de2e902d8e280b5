/*
 * Builds the text lines for one OMA as a list of strings and leaves the drawing to the caller. The
 * view picks which group of lines is added: delayed arrivals in the standard view, points and
 * activations in the alert view. Each group decides for itself whether it has anything to say, so
 * an empty list is a normal result.
 */
#include "screens/reinforcements/panels/reinforcement_info_lines.h"

#include <algorithm>
#include <cstdio>

#include "data/game_database.h"
#include "rules/arrivals/oma_entry.h"
#include "rules/map/hex_state/unit_states.h"
#include "screens/reinforcements/reinforcement_state.h"

namespace vostrel {

namespace {

constexpr size_t kReinforcementUnitsActivated = 1;

// The first snprintf only measures, the second writes. The size passed is one more than the text's
// length because a string keeps room for its closing null. A failed measurement gives an empty
// text. Strings must be passed as c_str(), since the arguments go straight to snprintf.
template <typename... Args>
std::string formatReinforcementLine(const char* format, Args... args) {
  const int length = std::snprintf(nullptr, 0, format, args...);
  std::string text(static_cast<size_t>(length > 0 ? length : 0), '\0');
  std::snprintf(text.data(), text.size() + 1, format, args...);
  return text;
}

int countReinforcementAlertUnits(int16_t side, int16_t oma) {
  int count = 0;
  for (const UnitRecord& unit : gameDatabase().units) {
    // Units held for an OMA carry its index, counted from 0, added to the first held status.
    if (unit.side == side && unit.alertStatus == oma + kFirstHeldAlertStatus) ++count;
  }
  return count;
}

void addReinforcementDelayedLines(std::vector<std::string>& lines, int16_t side, int16_t oma, const OmaRecord& record) {
  int16_t due = 0;
  countOmaArrivalsNextTurn(side, oma, due);
  // With room for 12, 15 units due give 3 delayed, and 12 or fewer give no lines at all.
  const int delayed = due - kOmaArrivalRoom;
  if (delayed <= 0) return;
  lines.push_back(formatReinforcementLine("[ OMA %s ]", record.name.c_str()));
  lines.push_back(formatReinforcementLine("%d Unit%s Delayed.", delayed, delayed == 1 ? "" : "s"));
  lines.push_back(formatReinforcementLine("%s will attempt to", delayed == 1 ? "It" : "They"));
  lines.push_back("arrive next turn.");
}

void addReinforcementAlertLines(std::vector<std::string>& lines, int16_t side, int16_t oma, const OmaRecord& record) {
  // An OMA with neither kind of points has no alert lines, not even its heading.
  if (record.pointsPerUnit == 0 && record.pointsForAllUnits == 0) return;
  lines.push_back(formatReinforcementLine("[ OMA %s ]", record.name.c_str()));
  const int activated = record.omaBytes[kReinforcementUnitsActivated];
  lines.push_back(activated != 0 ? formatReinforcementLine("Units Activated %d", activated) : "Units Activated -");
  const int left = countReinforcementAlertUnits(side, oma);
  lines.push_back(left != 0 ? formatReinforcementLine("Units Left %d", left) : "Units Left -");
  lines.push_back(formatReinforcementLine("Points Earned %d", record.omaWord));
  // An OMA that activates its units one by one only, without collapse
  // points, has no collapse to count down to or to report.
  if (record.pointsForAllUnits != 0) {
    // With 50 points needed and 30 earned, 20 are left; at exactly 50 the rest is 0 and the
    // collapse is reported.
    const int toCollapse = record.pointsForAllUnits - record.omaWord;
    lines.push_back(toCollapse > 0 ? formatReinforcementLine("Points To Collapse %d", toCollapse)
                                   : "Collapse Occurred");
  }
  if (record.pointsPerUnit != 0) {
    // The points still missing before the next unit is activated.
    const int earned = std::max<int>(0, record.omaWord);
    // With 10 points per unit and 23 earned, 7 are missing; at 20 earned the count starts again at
    // 10 rather than showing 0. Negative earnings are raised to 0 first, because the remainder of
    // -5 by 10 is -5 and would give 15. The test above keeps the divisor from being zero.
    const int missing = record.pointsPerUnit - earned % record.pointsPerUnit;
    lines.push_back(formatReinforcementLine("* Next Unit in %d Point%s *", missing, missing == 1 ? "" : "s"));
  }
}

}  // namespace

std::vector<std::string> reinforcementInfoLines(int16_t side, int16_t oma, int16_t view) {
  std::vector<std::string> lines;
  const OmaRecord* record = sideOmaRecord(side, oma);
  if (record == nullptr) return lines;
  if (view == kReinforcementViewStandard) addReinforcementDelayedLines(lines, side, oma, *record);
  if (view == kReinforcementViewAlert) addReinforcementAlertLines(lines, side, oma, *record);
  return lines;
}

}  // namespace vostrel
