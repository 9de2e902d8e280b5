#pragma once

#include <cstdint>

#include "editor/places/reinforcements/reinforcement_page_state.h"

namespace vostrel {

// What the card page's buttons and a press on the map do; each acts on the
// page's state after the edit copy has been stored.

void stepToListedCard(ReinforcementPage& page, int16_t index);
void copyReinforcementCard(ReinforcementPage& page);
void pasteReinforcementCard(ReinforcementPage& page);
void insertReinforcementCard(ReinforcementPage& page);
void deleteReinforcementCard(ReinforcementPage& page);
// Hands the card's location (or its objective hex) to the map location
// picker, which comes back to this page.
void pickCardHexOnMap(ReinforcementPage& page, bool objectiveHex);
void generateReinforcementCards(ReinforcementPage& page);
void toggleCardFilter(ReinforcementPage& page, CardFilter filter);
void toggleReinforcementDialog(ReinforcementPage& page);
void pageReinforcementList(ReinforcementPage& page, bool forward);
void pressCardListSlot(ReinforcementPage& page, int16_t slot);
// A press on the map at the hex: the first card standing there becomes current.
void pickCardOnMap(ReinforcementPage& page, int16_t column, int16_t row);

// The command captions, "Axis Only" or "Allied Only" green while on; with
// `repaint` the whole screen is drawn again.
void drawReinforcementCaptions(const ReinforcementPage& page, bool repaint);

}  // namespace vostrel
