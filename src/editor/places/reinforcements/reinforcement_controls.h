#pragma once

#include <cstdint>

#include "editor/places/reinforcements/reinforcement_page_state.h"

namespace vostrel {

enum ReinforcementPageButton : int16_t {
  kCardNextButton = 36,
  kCardPreviousButton = 37,
  kCardInsertButton = 38,
  kCardCopyButton = 39,
  kCardPasteButton = 40,
  kCardDeleteButton = 41,
  kCardMapLocationButton = 64,
  kCardTownLocationButton = 65,
  kGenerateCardsButton = 66,
  kAxisOnlyButton = 67,
  kAlliedOnlyButton = 68,
  kCardTextFileButton = 74,
  kCardGoBackButton = 75,
  kCardPreviousPageButton = 76,
  kCardEditorButton = 77,
  kCardNextPageButton = 78,
};

// Builds the page's control table once, its fields bound to that page's edit
// copy and status lines for the whole run.
void buildReinforcementControls(ReinforcementPage& page);

}  // namespace vostrel
