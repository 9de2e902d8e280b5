/*
 * Keeps the one attack matrix and its build state, packs two small numbers into an entry's flags
 * and looks entries up by target hex. The accessors hand out references to a single static store,
 * so the build, the evaluation and the lookups all work on the same data.
 */
#include "ai/matrices/attack_matrix.h"

#include <cstddef>

namespace vostrel {

namespace {

// Bits 3-5 and 6-8 of an entry's flags.
constexpr int kAttackEntryRetreatShift = 3;
constexpr int kAttackEntryOverrunShift = 6;
constexpr uint16_t kAttackEntryThreeBits = 0x7;

int attackEntryField(const AttackMatrixEntry& entry, int shift) {
  return (entry.flags >> shift) & kAttackEntryThreeBits;
}

// Clears the three bits before writing, so the neighbouring flags survive and a new value replaces
// the old one. Overrun die 4 goes in as 4 << 6 = 256 under the mask 448; a value above 7 loses its
// higher bits.
void setAttackEntryField(AttackMatrixEntry& entry, int shift, int value) {
  const auto mask = static_cast<uint16_t>(kAttackEntryThreeBits << shift);
  entry.flags = static_cast<uint16_t>((entry.flags & ~mask) | ((static_cast<unsigned>(value) << shift) & mask));
}

struct AttackMatrixStore {
  std::vector<AttackMatrixEntry> entries;
  AttackMatrixState state;
};

AttackMatrixStore& attackMatrixStore() {
  static AttackMatrixStore store;
  return store;
}

}  // namespace

int entryRetreatChance(const AttackMatrixEntry& entry) { return attackEntryField(entry, kAttackEntryRetreatShift); }

void setEntryRetreatChance(AttackMatrixEntry& entry, int chance) {
  setAttackEntryField(entry, kAttackEntryRetreatShift, chance);
}

int entryOverrunDie(const AttackMatrixEntry& entry) { return attackEntryField(entry, kAttackEntryOverrunShift); }

void setEntryOverrunDie(AttackMatrixEntry& entry, int die) {
  setAttackEntryField(entry, kAttackEntryOverrunShift, die);
}

std::vector<AttackMatrixEntry>& attackMatrix() { return attackMatrixStore().entries; }

AttackMatrixState& attackMatrixState() { return attackMatrixStore().state; }

void forgetAttackMatrix() {
  AttackMatrixStore& store = attackMatrixStore();
  store.entries.clear();
  // Also drops the attack choice's and overlay's fields, which resetAttackMatrix leaves alone.
  store.state = AttackMatrixState{};
}

int16_t findAttackMatrixEntryIndex(int column, int row) {
  const std::vector<AttackMatrixEntry>& entries = attackMatrix();
  for (size_t index = 0; index < entries.size(); ++index) {
    const AttackMatrixEntry& entry = entries[index];
    if (entry.targetColumn != column || entry.targetRow != row) continue;
    // findOrAddAttackMatrixEntry keeps one entry per target hex, so the search can end at the
    // first match.
    if ((entry.flags & kEntryNoAttack) != 0) return -1;
    return static_cast<int16_t>(index);
  }
  return -1;
}

// The pointer holds only until the matrix is cleared or gains an entry, since either can
// invalidate the vector's elements.
const AttackMatrixEntry* findAttackMatrixEntry(int column, int row) {
  const int16_t index = findAttackMatrixEntryIndex(column, row);
  if (index < 0) return nullptr;
  return &attackMatrix()[static_cast<size_t>(index)];
}

}  // namespace vostrel
