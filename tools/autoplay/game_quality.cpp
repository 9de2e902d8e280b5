/*
 * Plays one game per seed and sums up how each side fought, as figures that describeQuality turns
 * into text. measureQuality gives each game a freshly loaded scenario and a new
 * GameQualityRecorder, whose hooks gather unit places and objective holders turn by turn. addTo
 * works out the shuffling and the retakes from those histories once the game is over. It also
 * reads the unit records of the game in play, so it must run before the next scenario is loaded.
 */
#include "autoplay/game_quality.h"

#include <charconv>
#include <cstdio>

#include "autoplay/computer_side_turn.h"
#include "data/game_database.h"

namespace vostrel::autoplay {
namespace {

constexpr std::array<int16_t, 2> kQualitySides{kSideAxis, kSideAllied};
// A unit's place while it is not on the map.
constexpr std::pair<uint8_t, uint8_t> kOffTheMap{0, 0};
// How many of its own turns a side has to take back an objective it lost.
constexpr int kRetakeTurns = 2;

int16_t enemyOf(int16_t side) { return side == kSideAxis ? kSideAllied : kSideAxis; }

// The unit went A, B, A, B over the four turn ends that end at `last`.
bool alternatesUpTo(const std::vector<std::vector<std::pair<uint8_t, uint8_t>>>& turns, size_t unit, size_t last) {
  // The index `last` must be at least 3, since the test looks three turns back and an unsigned
  // index would wrap below zero.
  const auto at = [&](size_t turn) { return turns[turn][unit]; };
  const auto a = at(last);
  const auto b = at(last - 1);
  // A unit that stayed put would otherwise pass as alternating. Testing two places is enough,
  // because the line below requires the other two to equal them. Turn ends (3, 4), (3, 5), (3, 4),
  // (3, 5) give a = (3, 5) and b = (3, 4), and count.
  if (a == kOffTheMap || b == kOffTheMap || a == b) return false;
  return at(last - 2) == a && at(last - 3) == b;
}

std::optional<uint32_t> parseSeed(std::string_view text) {
  uint32_t number = 0;
  // For an unsigned number from_chars takes no sign and no leading space, and reports an error
  // above 4294967295. The end test refuses trailing text such as "12x".
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return number;
}

double share(int part, int whole) { return whole > 0 ? static_cast<double>(part) / whole : 0.0; }

}  // namespace

SideTurnHooks GameQualityRecorder::hooks() {
  return {.beforeOrders =
              [this](int16_t, int16_t) {
                // Only the first call stores anything. This entry, with mover 0, gives
                // countRetakes a state to compare the first side turn with; without it an
                // objective lost in that turn would be missed.
                if (holdings_.empty()) holdings_.push_back({0, objectiveHolders()});
              },
          .beforeHandOver = [this](int16_t, int16_t side) { recordTurnEnd(side); },
          .afterSideTurn =
              [this](const SideTurnReport& report) {
                // The side number is used as an array index below, so other values are dropped
                // first.
                if (report.side != kSideAxis && report.side != kSideAllied) return;
                battles_[static_cast<size_t>(report.side)] += report.battles;
                ++sideTurns_[static_cast<size_t>(report.side)];
              }};
}

void GameQualityRecorder::recordTurnEnd(int16_t side) {
  if (side != kSideAxis && side != kSideAllied) return;
  UnitPlaces places;
  for (const UnitRecord& unit : gameDatabase().units) {
    // A unit off the map gets the marker place instead of being skipped, so each list keeps one
    // entry per unit in unit order.
    places.push_back(unit.onMap != 0 ? std::pair{unit.column, unit.row} : kOffTheMap);
  }
  places_[static_cast<size_t>(side)].push_back(std::move(places));
  // Places are kept per side, as shuffling compares a side's own turns. Holders go into one list
  // for both sides in playing order, as a loss and its retake happen in different sides' turns.
  holdings_.push_back({side, objectiveHolders()});
}

void GameQualityRecorder::countShuffling(SideQuality& quality, int16_t side) const {
  const std::vector<UnitPlaces>& turns = places_[static_cast<size_t>(side)];
  if (turns.empty()) return;
  const std::vector<UnitRecord>& units = gameDatabase().units;
  // The first turn's length stands for all of them, which relies on the unit list keeping its size
  // during a game.
  for (size_t unit = 0; unit < units.size() && unit < turns.front().size(); ++unit) {
    if (units[unit].side != side) continue;
    bool seen = false;
    bool shuffled = false;
    for (size_t turn = 0; turn < turns.size(); ++turn) {
      seen = seen || turns[turn][unit] != kOffTheMap;
      // Four turn ends are needed, so the test starts at index 3. The flag stays set once raised,
      // so a unit counts at most once per game.
      shuffled = shuffled || (turn >= 3 && alternatesUpTo(turns, unit, turn));
    }
    quality.unitsSeen += seen ? 1 : 0;
    quality.unitsShuffling += shuffled ? 1 : 0;
  }
}

void GameQualityRecorder::countRetakes(SideQuality& quality, int16_t side) const {
  const int16_t enemy = enemyOf(side);
  for (size_t turn = 1; turn < holdings_.size(); ++turn) {
    if (holdings_[turn].mover != enemy) continue;
    const std::vector<int16_t>& before = holdings_[turn - 1].holders;
    const std::vector<int16_t>& after = holdings_[turn].holders;
    for (size_t objective = 0; objective < after.size() && objective < before.size(); ++objective) {
      // An objective lost, retaken and lost again is counted as a loss each time.
      if (before[objective] != side || after[objective] != enemy) continue;
      int ownTurns = 0;
      bool retaken = false;
      // Say the enemy takes an objective in entry 4 and the side moves in entries 5, 7 and 9. Held
      // again after 7, it counts as lost and retaken; held again only after 9, it counts as lost,
      // because the search stops after two own turns.
      for (size_t later = turn + 1; later < holdings_.size() && ownTurns < kRetakeTurns && !retaken; ++later) {
        if (holdings_[later].mover != side) continue;
        ++ownTurns;
        retaken = holdings_[later].holders[objective] == side;
      }
      // A loss the game ended on too soon to judge counts neither way.
      if (!retaken && ownTurns < kRetakeTurns) continue;
      ++quality.objectivesLost;
      quality.objectivesRetaken += retaken ? 1 : 0;
    }
  }
}

void GameQualityRecorder::addTo(QualityTally& tally, const GameOutcome& outcome) const {
  ++tally.games;
  tally.ended += outcome.finished ? 1 : 0;
  tally.hung += outcome.computerTurnHung ? 1 : 0;
  // The margin is added for unfinished games too, so the mean covers all games played.
  tally.marginSum += outcome.actualMargin;
  for (const int16_t side : kQualitySides) {
    SideQuality& quality = tally.sides[static_cast<size_t>(side)];
    const auto index = static_cast<size_t>(side);
    quality.sideTurns += sideTurns_[index];
    quality.battles += battles_[index];
    quality.gamesWithABattle += battles_[index] > 0 ? 1 : 0;
    countShuffling(quality, side);
    countRetakes(quality, side);
  }
}

std::optional<SeedRange> parseSeedRange(std::string_view text) {
  const size_t dash = text.find('-');
  // "20" means 1 to 20 and "5-9" means 5 to 9. "-9" is refused for its empty first part, and
  // "5-6-7" because "6-7" is no number.
  const std::optional<uint32_t> first = dash == std::string_view::npos ? 1 : parseSeed(text.substr(0, dash));
  const std::optional<uint32_t> last = parseSeed(dash == std::string_view::npos ? text : text.substr(dash + 1));
  // The order test comes before the subtraction, which would wrap if the first seed were the
  // larger. A difference of 9999 is 10000 seeds, so "1-10000" passes and "0-10000" does not.
  if (!first || !last || *first > *last || *last - *first >= kMaxQualitySeeds) return std::nullopt;
  if (dash == std::string_view::npos && *last == 0) return std::nullopt;
  return SeedRange{*first, *last};
}

std::optional<QualityTally> measureQuality(const std::string& gameFolder, const std::string& scenarioFolder,
                                           const SeedRange& seeds, const GameSetup& setup, int sideTurnLimit,
                                           std::string& failure,
                                           const std::function<void(uint32_t, const GameOutcome&)>& eachGame) {
  QualityTally tally;
  // The counter is wider than a seed: with a last seed of 4294967295, a 32-bit counter would wrap
  // to 0 and the loop would never end.
  for (uint64_t seed = seeds.first; seed <= seeds.last; ++seed) {
    if (!loadDemoScenario(gameFolder, scenarioFolder, failure)) return std::nullopt;
    // A new recorder for each game keeps one game's turns from being compared with another's.
    GameQualityRecorder recorder;
    const GameOutcome outcome =
        playWholeGame(static_cast<uint32_t>(seed), recorder.hooks(), sideTurnLimit, setup);
    recorder.addTo(tally, outcome);
    if (eachGame) eachGame(static_cast<uint32_t>(seed), outcome);
  }
  return tally;
}

std::string describeQuality(const QualityTally& tally, const GameSetup& setup) {
  // A line that outgrew this buffer would be cut short by snprintf and lose its line break, so a
  // longer format needs a larger size.
  char line[320];
  const double meanMargin = tally.games > 0 ? static_cast<double>(tally.marginSum) / tally.games : 0.0;
  std::snprintf(line, sizeof line, "quality over %d games: ended %d, hung %d, mean margin (Allied minus Axis) %+.1f\n",
                tally.games, tally.ended, tally.hung, meanMargin);
  std::string text = line;
  for (const int16_t side : kQualitySides) {
    const SideQuality& quality = tally.side(side);
    std::snprintf(line, sizeof line,
                  "%s %s: battles per turn %.2f, games with a battle %d of %d, units alternating %.1f %% (%d of %d), "
                  "objectives retaken %d of %d\n",
                  side == kSideAxis ? "axis" : "allied", sideControlName(setup.controlOf(side)),
                  share(quality.battles, quality.sideTurns), quality.gamesWithABattle, tally.games,
                  100.0 * share(quality.unitsShuffling, quality.unitsSeen), quality.unitsShuffling, quality.unitsSeen,
                  quality.objectivesRetaken, quality.objectivesLost);
    text += line;
  }
  return text;
}

}  // namespace vostrel::autoplay
