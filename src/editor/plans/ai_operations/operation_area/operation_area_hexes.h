#pragma once

#include <cstdint>
#include <vector>

#include "data/records/ai/ai_operation_record.h"

namespace vostrel {

// The operation area page's edits of its working list (see
// operation_area_state.h). Hexes off the map are never looked up.

// The working list becomes the source's hexes, the hexes outside the
// operation's region are marked, the clipboard is emptied unless it was
// filled and the tool modes are reset.
void startOperationAreaEditing();

// The list's index of the map hexes follows the list: after any change of
// which hexes it holds.
void reindexOperationAreaHexes();
// The listed entry of the hex; none when it is not listed or off the map.
AiAreaHex* listedOperationAreaHex(int column, int row);

// Marks on the map every hex of the scenario's area the operation may not
// paint: none without a variant or formation, or when the chosen region has
// no active area; else all but the hexes of the chosen region, or of every
// active region of the formation in the variant when no region is chosen.
void markRegionHexes();

// The marks taken off again when the page is left: the map file stores the
// word that holds them.
void clearRegionHexMarks();

// Whether the hex carries the outside-region mark; false off the map.
bool isHexOutsideOperationRegion(int column, int row);

// The armed key applied to a clicked hex: 33 paints it, 34 fills from it,
// 35..50 set (clear while removing) a class or flag of a hex already listed.
// Hexes outside the scenario's area or the region, without terrain or held by
// neither side are passed over. Whether the list changed.
bool applyOperationAreaKey(int16_t key, int column, int row);

// Adds (or while removing drops) the hex, or every hex a fill from it
// reaches, for the hex's side; no list grows past 32,767 hexes.
bool paintOrFillAreaHexes(int column, int row, bool single);

// Whether a listed hex lies outside the region; with `apply` those are dropped.
bool cutNonRegionHexes(bool apply);

void copyAreaHexes();
// Whether the working list became the clipboard's hexes.
bool pasteAreaHexes();

// How many listed hexes carry each class and flag of the page's flag list.
void countAreaFlags();

// The edited operation's hexes become `hexes` and are written into its list.
void storeOperationHexList(const std::vector<AiAreaHex>& hexes);

}  // namespace vostrel
