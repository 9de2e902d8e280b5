/*
 * Finds the cards that fall back onto a given card, directly or through others, widening the chain
 * level by level until a level adds nothing.
 */
#include "editor/places/reinforcements/card_chain.h"

#include "data/game_database.h"

namespace vostrel {

namespace {

bool cardFallsBackOnto(const ReinforcementRecord& card, const ReinforcementRecord& target) {
  // A zero coordinate means no alternate hex; without this test such a card would match cards
  // standing at (0, 0).
  return card.alternateColumn != 0 && card.alternateRow != 0 && card.alternateColumn == target.column &&
         card.alternateRow == target.row;
}

}  // namespace

std::vector<CardChainLink> findCardChain(int16_t current) {
  const std::vector<ReinforcementRecord>& cards = gameDatabase().reinforcements;
  std::vector<CardChainLink> chain;
  if (recordAt(cards, current) == nullptr) return chain;
  std::vector<bool> inChain(cards.size(), false);
  inChain[static_cast<size_t>(current)] = true;
  for (int level = 1;; ++level) {
    const size_t levelStart = chain.size();
    for (size_t index = 0; index < cards.size(); ++index) {
      if (inChain[index]) continue;
      for (size_t target = 0; target < cards.size(); ++target) {
        if (!inChain[target] || !cardFallsBackOnto(cards[index], cards[target])) continue;
        chain.push_back({level, static_cast<int16_t>(index)});
        break;
      }
    }
    if (chain.size() == levelStart) return chain;
    // Marked only after the whole scan, so a card falling back onto one found in this level waits
    // for the next.
    for (size_t link = levelStart; link < chain.size(); ++link) inChain[static_cast<size_t>(chain[link].card)] = true;
  }
}

}  // namespace vostrel
