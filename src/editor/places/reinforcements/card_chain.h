#pragma once

#include <cstdint>
#include <vector>

namespace vostrel {

struct CardChainLink {
  int level = 0;  // 1: falls back onto the current card, 2: onto a level-1 card, ...
  int16_t card = -1;
};

// The cards that fall back, level by level, onto the card `current`: those
// whose alternate hex is the location of a card already in the chain, in
// list order within a level. A card joins once, so a cycle of alternates
// ends. Empty for an index that names no card.
std::vector<CardChainLink> findCardChain(int16_t current);

}  // namespace vostrel
