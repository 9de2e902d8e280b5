#pragma once

#include <cstdint>

#include "screens/info_popup/info_page.h"
#include "screens/info_popup/info_popup_state.h"

namespace vostrel {

// The pop-up's pages, each composed into `page` from the game data without
// changing it (the reinforcement entry page fills the pop-up's grid, the
// combat odds page turns the pop-up into kind 4). The window clears picture
// 22 to the colour key and draws what they compose.

// --- The window's parts ---
// A tab's frame (current, other or greyed) with its kind and value recorded;
// in a turn pop-up a tab past the last turn is left inactive and undrawn.
void addInfoPopupTab(InfoPopupState& state, InfoPage& page, int tab, int16_t kind, int16_t value);
// Whether a turn's weather and amounts are kept from the player: random
// weather, and more than one turn after the current one.
bool isTurnUndisclosed(int16_t turn);

// --- Hex pop-up (kind 1) ---
// The tabs of the anchor hex and, when `tab` is not the page tab, its page.
void composeHexPopup(InfoPopupState& state, int16_t tab, InfoPage& page);
// Whether the hex pop-up shows this supply source to the side to move.
bool isSupplySourceShownOnHex(int16_t source);
void composeTerrainPage(const InfoPopupState& state, InfoPage& page);
void composeSupplySourcePage(const InfoPopupState& state, int16_t source, InfoPage& page);
// `side` 1 the Axis view, 2 the Allied.
void composeObjectivePage(const InfoPopupState& state, int16_t objective, int16_t side, InfoPage& page);
void composeReinforcementEntryPage(InfoPopupState& state, InfoPage& page);
void composeUnitPage(const InfoPopupState& state, int16_t unit, InfoPage& page);
void composeStrongPointPage(const InfoPopupState& state, int16_t strongPoint, InfoPage& page);

// --- Turn pop-up (kind 3) ---
// The page of the pop-up's subject for its shown turn; false (nothing
// composed) when no visible control stands at the anchor.
bool composeTurnPopup(InfoPopupState& state, InfoPage& page);
void addTurnWeatherHeader(InfoPage& page, int16_t turn);
void composeInterdictionPage(InfoPopupState& state, InfoPage& page);
void composeAirStrikePage(InfoPopupState& state, InfoPage& page);
void composeTransportPage(InfoPopupState& state, InfoPage& page);
void composeReplacementsPage(InfoPopupState& state, InfoPage& page);
void composeTurnSummary(InfoPopupState& state, InfoPage& page);
// A value cell of the interdiction and transport pages, centred at (x, y):
// -100 nothing, -99 a red "*"; a second value other than -100 "%d [ %d ]";
// `hexes` appends " Hex"/" Hexes" and reads 0 as "To Front Line".
void addInfoValue(InfoPage& page, InfoRgb colour, int32_t x, int32_t y, int32_t value, int32_t secondValue, bool hexes,
                  bool plusSign);
// A pool figure right-aligned at x: "-" for 0; `unitWord` 1 " Armor",
// 2 " Infantry", 3 " units".
void addPoolValue(InfoPage& page, InfoRgb colour, int32_t x, int32_t y, int32_t value, int16_t unitWord, bool plusSign,
                  int32_t font);
// The counters of `country`'s units arriving `turnsAhead` turns from now,
// with the count; returns the count (0 and nothing drawn for 0 turns ahead).
int32_t addTurnReinforcements(InfoPage& page, int16_t country, int16_t turnsAhead);

// --- Combat pages (the battle being set up) ---
void composeCombatTablePage(const InfoPopupState& state, InfoPage& page);
// Tab 0 the odds calculation, tab 1 the special attack; the pop-up becomes
// kind 4 with tab kinds 13 and 14. False, nothing composed, when the tab is
// neither or tab 1 is asked of a country without special attacks.
bool composeCombatOddsPage(InfoPopupState& state, int16_t tab, InfoPage& page);

}  // namespace vostrel
