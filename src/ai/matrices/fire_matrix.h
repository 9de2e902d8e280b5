#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace vostrel {

inline constexpr int kFirersPerEntry = 50;

// One enemy hex the side's artillery could bombard, with up to 50 firers,
// the hex each fires from and the best hit chance among them.
struct FireMatrixEntry {
  uint8_t targetColumn = 0;
  uint8_t targetRow = 0;
  uint8_t firingCountry = 0;
  uint8_t bestHeavy = 0;
  uint8_t bestTwoDice = 1;
  uint8_t bestDie = 6;
  std::array<int16_t, kFirersPerEntry> firers = [] {
    std::array<int16_t, kFirersPerEntry> none{};
    none.fill(-1);
    return none;
  }();
  std::array<uint8_t, kFirersPerEntry> fireCost{};
  std::array<uint8_t, kFirersPerEntry> hitDie{};
  std::array<uint8_t, kFirersPerEntry> fireColumn{};
  std::array<uint8_t, kFirersPerEntry> fireRow{};
  std::array<uint8_t, kFirersPerEntry> startColumn{};
  std::array<uint8_t, kFirersPerEntry> startRow{};
  std::array<uint8_t, kFirersPerEntry> hitTwoDice{};

  bool operator==(const FireMatrixEntry&) const = default;
};

// The chance in percent that one die, or both of two dice, show the to-hit
// number or more; 0 for a number outside 1..6.
int hitChance(int toHit, bool twoDice);

// An artillery card's rules while they apply.
struct ArtilleryRules {
  uint8_t movementRule = 0;  // 0 full, 1 probe, 2 no movement
  uint8_t dieRule = 0;       // 0 two dice allowed, 1 single die only
  uint8_t heavyRule = 0;     // 0 no heavy artillery, 1 allowed
  uint8_t targetRule = 0;    // 0 any target, 1 single-step targets
};

struct FireMatrixState {
  int16_t fireCountry = -1;
  int16_t fireMixedSide = 0;
  uint8_t artilleryRulesActive = 0;
  ArtilleryRules artilleryRules;
  int16_t fireFromOwnArea = 0;
  int16_t areaFireOnly = 0;
  int16_t fireOverlayTargetColumn = -1;
  int16_t fireOverlayTargetRow = -1;
  int16_t fireOverlayShown = 0;
};

std::vector<FireMatrixEntry>& fireMatrix();
FireMatrixState& fireMatrixState();
// The matrix empty and its state as at program start.
void forgetFireMatrix();

// Builds the matrix for the whole side to move; answers 1.
int16_t buildFireMatrix(int16_t wholeSide);
void setArtilleryRules(uint8_t active, uint8_t movementRule, uint8_t dieRule, uint8_t heavyRule, uint8_t targetRule);
void setFireFromOwnArea(int16_t value);
void restrictFireToAreaFireOperations();

// The firer for the target and the hex it fires from; 1 when the target's
// entry has one.
int16_t chooseArtilleryForTarget(int16_t& unit, int16_t& fireColumn, int16_t& fireRow, int targetColumn,
                                 int targetRow);
// An artillery card's choice of target and firer; 1 when found.
int16_t chooseArtilleryTarget(int16_t& unit, int16_t& fireColumn, int16_t& fireRow, int16_t& targetColumn,
                              int16_t& targetRow);
// The entry aimed at the hex; none when there is none.
const FireMatrixEntry* findFireMatrixEntry(int column, int row);

// The player's overlay.
int16_t selectFireMatrixTarget(int column, int row);
void clearFireOverlayTarget();

}  // namespace vostrel
