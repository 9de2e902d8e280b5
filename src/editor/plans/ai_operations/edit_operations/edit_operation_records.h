#pragma once

#include <cstdint>

namespace vostrel {

// The operations of the edited list and the copy the page's fields edit.

// Whether the side's operation `index` belongs to the edited list: a card
// for the cards, else one of the edited formation's, by its id once linked.
bool operationBelongsToList(int16_t index);
// The current operation when it belongs to the list, else the list's first;
// an empty list of cards gets its base and an "Opportunity Card" first;
// -1 for an empty list of a formation.
int16_t findOrCreateListOperation();

// Makes the operation current and loads its copy into the fields.
void selectEditedOperation(int16_t index, bool initial);
// Writes the fields' copy back into the side's list.
void commitEditedOperation();
// The listed operations before and after `index`; with `index` not listed
// the list's last becomes current and none is reported. Whether the list
// has any operation.
bool findNeighbourOperations(int16_t index);
int listedOperationCount();

// The list column from `start` (-1: the page holding the current one).
void drawOperationList(int16_t start);

void stepOperation(int16_t operation);
void insertNewOperation();
void copyOperation();
void pasteOperation();
void deleteOperation();

// "Highest First" for a scripted card, else the chance rule.
void updateOpportunityValueText();
// A card scripted for an artillery phase uses the artillery section: its
// other rules switch off, and back.
void applyOperationSections();

}  // namespace vostrel
