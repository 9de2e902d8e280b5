#pragma once

#include <cstdint>

#include "ui/popup_menu/popup_menu_item.h"

namespace vostrel {

// The lists and captions of the Edit Operations page that depend on the
// scenario, filled when the page opens or an operation is selected.

struct EditOperationPageLists {
  PopupMenuItem* unitSelection;
  PopupMenuItem* totalCohesion;
  PopupMenuItem* directCohesion;
  PopupMenuItem* cardMoves;
  PopupMenuItem* variants;
  PopupMenuItem* regions;
};
const EditOperationPageLists& editOperationPageLists();
// The caption of card row 0..11.
char* editCardRowCaption(int row);

// The edited side's name, then its countries' names.
void fillUnitSelectionNames();
// "%d: %s" with each card slot's display number and name.
void fillCardRowCaptions();
// The edited formation's cohesion limits; "No Form. Data" for none or 0.
void fillCohesionTexts();
// The variants in which the edited formation has an area, and the regions
// of the chosen variant; the edit copy's choices selected.
void buildVariantList();
void buildRegionList();

// The pop-up mark callback: whether a "Move to #" entry of a card row names
// a card slot whose target byte is clear, or any entry of an unused slot.
int16_t checkOpportunityCardEntry(int16_t one, int16_t value);

}  // namespace vostrel
