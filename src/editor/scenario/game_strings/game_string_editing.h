#pragma once

#include <cstdint>

namespace vostrel {

// The game strings page's edit copy: the item's lines copied into the ten
// edit lines the fields are bound to, and written back. A stored line longer
// than its field is shown cut and kept whole until the designer changes it.

// Makes `item` of the current mode the page's item and loads its lines (and
// a briefing's side and turn); unless `initial`, the mode's fields and the
// status texts are drawn again.
void loadGameStringItem(int16_t item, bool initial);
// Before every command: the typed text, the lines, the briefing's side and
// turn into the item; the item is remembered for its mode.
void commitGameStringItem();
// Writes every edit line that differs from its stored line into the item:
// true when any did.
bool storeChangedGameStringLines();
// A briefing's side and turn as edited into the briefing: true when either
// changed. Nothing outside the briefings.
bool storeBriefingSideAndTurn();
// The mode's remembered item, its lines, list, captions and fields.
void switchGameStringMode(int16_t mode);
// The item's lines kept for pasting into another item.
void copyGameStringLines();
// The kept lines into the current item; nothing before a copy.
void pasteGameStringLines();

}  // namespace vostrel
