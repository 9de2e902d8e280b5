#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "autoplay/autoplay_game.h"

namespace vostrel::autoplay {

// How well each side played over many games: how often it fought, whether its
// units dithered between two hexes and whether it took back what it lost.

// One side's figures, summed over the games measured.
struct SideQuality {
  int sideTurns = 0;
  int battles = 0;
  int gamesWithABattle = 0;
  // The side's units that stood on the map at the end of one of its turns,
  // and those of them that went back and forth between the same two hexes
  // over three of its turns running (A, B, A, B at four turn ends).
  int unitsSeen = 0;
  int unitsShuffling = 0;
  // Objectives the side held before an enemy turn and the enemy held after
  // it, whose fate was known (retaken, or two own turns played without), and
  // those the side held again at the end of one of its next two turns.
  int objectivesLost = 0;
  int objectivesRetaken = 0;
};

struct QualityTally {
  int games = 0;
  int ended = 0;
  int hung = 0;
  int64_t marginSum = 0;  // Allied minus Axis, over the games
  std::array<SideQuality, 3> sides{};  // by side number, 1 Axis and 2 Allied

  const SideQuality& side(int16_t number) const { return sides[static_cast<size_t>(number)]; }
};

// Watches one game through its side-turn hooks and adds what it saw to a
// tally once the game is over.
class GameQualityRecorder {
public:
  // The hooks to play the game with; the recorder must outlive the game.
  SideTurnHooks hooks();
  // Adds the game that ended with `outcome` to `tally`.
  void addTo(QualityTally& tally, const GameOutcome& outcome) const;

private:
  // Where each unit stood (column, row; off the map (0, 0)) at the end of one side turn.
  using UnitPlaces = std::vector<std::pair<uint8_t, uint8_t>>;
  // The side holding each objective (0 none) after a side turn, and who moved in it.
  struct Holding {
    int16_t mover = 0;
    std::vector<int16_t> holders;
  };

  void recordTurnEnd(int16_t side);
  void countShuffling(SideQuality& quality, int16_t side) const;
  void countRetakes(SideQuality& quality, int16_t side) const;

  std::array<std::vector<UnitPlaces>, 3> places_{};
  std::vector<Holding> holdings_;  // the first is the state before the first side turn
  std::array<int, 3> battles_{};
  std::array<int, 3> sideTurns_{};
};

// The seeds of a measure: `first` to `last`, both included.
struct SeedRange {
  uint32_t first = 1;
  uint32_t last = 1;
};

// "N" (seeds 1 to N) or "A-B" (A to B, A not above B); empty for anything else.
// At most kMaxQualitySeeds seeds.
inline constexpr uint32_t kMaxQualitySeeds = 10000;
std::optional<SeedRange> parseSeedRange(std::string_view text);

// Plays one game per seed of `seeds` on the scenario as loadDemoScenario
// loads it (loaded afresh for every game), with `setup`, each stopped after
// `sideTurnLimit` side turns, and tallies them. `eachGame`, when set, is
// given each seed's outcome. Empty, with the loader's message in `failure`,
// when the scenario does not load.
std::optional<QualityTally> measureQuality(const std::string& gameFolder, const std::string& scenarioFolder,
                                           const SeedRange& seeds, const GameSetup& setup, int sideTurnLimit,
                                           std::string& failure,
                                           const std::function<void(uint32_t, const GameOutcome&)>& eachGame = nullptr);

// The tally as lines of text: the games and their mean margin, then a line
// per side with its control in `setup`.
std::string describeQuality(const QualityTally& tally, const GameSetup& setup);

}  // namespace vostrel::autoplay
