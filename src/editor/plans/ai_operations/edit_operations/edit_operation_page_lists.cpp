/*
 * Buffers at file scope hold the texts and menu items that depend on the scenario, and the fill
 * functions rewrite them in place, so the pointers given out by editOperationPageLists and
 * editCardRowCaption stay valid. The fills read the side, formation and edit copy from
 * editOperationsState, which must be set before they run. buildVariantList resets both choices and
 * then calls buildRegionList, whose entries depend on the chosen variant.
 * checkOpportunityCardEntry works the other way round and finds its card row from the address of
 * the open list's value.
 */
#include "editor/plans/ai_operations/edit_operations/edit_operation_page_lists.h"

#include <array>
#include <cstdio>
#include <string>

#include "data/formation_lookup.h"
#include "data/game_database.h"
#include "editor/plans/ai_operations/edit_operations/edit_operations_state.h"
#include "editor/page_grid/fields/field_controls.h"
#include "gfx/text/bitmap_font_layout.h"
#include "ui/controls/text_truncation.h"
#include "ui/popup_menu/popup_menu.h"

namespace vostrel {

namespace {

constexpr int kEditUnitNames = 9;
constexpr size_t kEditUnitNameLength = 19;
constexpr int kEditCardSlots = 12;
constexpr int kEditVariants = 11;
constexpr int kEditRegionSlots = 6;
constexpr int kEditCardCaptionFont = 1;
constexpr int16_t kEditCardCaptionWidth = 220;
constexpr size_t kEditCohesionTextLength = 26;
// "Move to #1" .. "Move to #12" have the values 3 .. 14.
constexpr int kEditFirstMoveValue = 3;

using EditText = std::array<char, 64>;

std::array<EditText, kEditUnitNames> editUnitNames{};
std::array<EditText, 2> editTotalCohesionTexts{};
std::array<EditText, 2> editDirectCohesionTexts{};
std::array<EditText, kEditCardSlots> editCardCaptions{};
std::array<EditText, kEditVariants> editVariantTexts{};
std::array<EditText, kEditRegionSlots> editRegionTexts{};

// Holds one item more than there are names, so that an empty item still ends the list when all
// nine are in use.
std::array<PopupMenuItem, kEditUnitNames + 1> editUnitItems{};
// Built once with the addresses of the text buffers. fillCohesionTexts later rewrites just those
// buffers, so the items must go on pointing at them.
std::array<PopupMenuItem, 4> editTotalCohesionItems = {{textItem(0, "-    "),
                                                        textItem(1, editTotalCohesionTexts[0].data()),
                                                        textItem(2, editTotalCohesionTexts[1].data()),
                                                        {}}};
std::array<PopupMenuItem, 4> editDirectCohesionItems = {{textItem(0, "-    "),
                                                         textItem(1, editDirectCohesionTexts[0].data()),
                                                         textItem(2, editDirectCohesionTexts[1].data()),
                                                         {}}};
// Three fixed entries, twelve moves and an empty closing item make 16. The move texts are static
// so that their addresses outlast the lambda.
std::array<PopupMenuItem, 16> editCardItems = [] {
  static std::array<std::array<char, 16>, kEditCardSlots> moveTexts{};
  std::array<PopupMenuItem, 16> items{};
  items[0] = {.type = kPopupMarkableText, .id = 0, .text = "-                  "};
  items[1] = {.type = kPopupMarkableText, .id = 1, .text = "Unused"};
  items[2] = {.type = kPopupMarkableText, .id = 2, .text = "Reinforce Map"};
  for (int card = 0; card < kEditCardSlots; ++card) {
    std::snprintf(moveTexts.at(static_cast<size_t>(card)).data(), 16, "Move to #%d", card + 1);
    items.at(static_cast<size_t>(card + kEditFirstMoveValue)) = {
        .type = kPopupMarkableText,
        .id = static_cast<int16_t>(card + kEditFirstMoveValue),
        .text = moveTexts.at(static_cast<size_t>(card)).data()};
  }
  return items;
}();
// Room for Open Card, all eleven variants and an empty closing item: 11 + 2 = 13.
std::array<PopupMenuItem, kEditVariants + 2> editVariantItems = {{textItem(0, "Open Card"), {}}};
std::array<PopupMenuItem, kEditRegionSlots + 2> editRegionItems = {{textItem(0, "Open Card"), {}}};

// Card slots 0..11 show as cards 11, 12, 1 .. 10.
int cardDisplayNumber(int slot) { return slot < 2 ? slot + 11 : slot - 1; }

const std::array<OmaRecord, kOmasPerSide>& editedSideCards() {
  return gameDatabase().omas[static_cast<size_t>(editOperationsState().side)];
}

// A limit of 0 counts as no data and is not printed as a number. The format must take exactly one
// int.
void writeCohesionText(EditText& text, const char* format, int16_t limit) {
  if (isEditingCards() || limit == 0) {
    std::snprintf(text.data(), text.size(), "No Form. Data");
  } else {
    std::snprintf(text.data(), kEditCohesionTextLength + 1, format, limit);
  }
}

// A negative result from findFormationArea means that the formation has no area for this slot and
// variant.
bool formationHasArea(int slot, int variant) {
  return findFormationArea(editOperationsState().formation, slot, variant, false) >= 0;
}

}  // namespace

const EditOperationPageLists& editOperationPageLists() {
  static const EditOperationPageLists lists = {editUnitItems.data(),           editTotalCohesionItems.data(),
                                               editDirectCohesionItems.data(), editCardItems.data(),
                                               editVariantItems.data(),        editRegionItems.data()};
  return lists;
}

char* editCardRowCaption(int row) { return editCardCaptions.at(static_cast<size_t>(row)).data(); }

void fillUnitSelectionNames() {
  const SideRulesBlock& rules = gameDatabase().sideRules;
  const int side = editOperationsState().side;
  // Cleared first, because a side with fewer countries than the last one shown would otherwise
  // keep old entries behind its own.
  for (EditText& name : editUnitNames) name.fill('\0');
  editUnitItems.fill(PopupMenuItem{});
  const std::string& sideName = side == 2 ? rules.alliedName : rules.axisName;
  // Pads and cuts to 19 characters, so "Axis" gets 15 spaces after it. The country names below are
  // cut at 19 but not padded.
  std::snprintf(editUnitNames[0].data(), kEditUnitNameLength + 1, "%-19.19s", sideName.c_str());
  editUnitItems[0] = textItem(0, editUnitNames[0].data());
  int entry = 1;
  // Entries are numbered without gaps, so an item's id is its place in this list and not a country
  // index: if countries 0, 3 and 4 belong to the side, they become entries 1, 2 and 3. Stopping at
  // nine entries keeps the tenth item empty as the end.
  for (size_t country = 0; country < kCountryCount && entry < kEditUnitNames; ++country) {
    if (gameDatabase().countries[country].side != side) continue;
    std::snprintf(editUnitNames.at(static_cast<size_t>(entry)).data(), kEditUnitNameLength + 1, "%.19s",
                  rules.countryNames.at(country).c_str());
    editUnitItems.at(static_cast<size_t>(entry)) =
        textItem(static_cast<int16_t>(entry), editUnitNames.at(static_cast<size_t>(entry)).data());
    ++entry;
  }
}

void fillCardRowCaptions() {
  const std::array<OmaRecord, kOmasPerSide>& cards = editedSideCards();
  for (int slot = 0; slot < kEditCardSlots; ++slot) {
    const OmaRecord& card = cards.at(static_cast<size_t>(slot));
    // Slot 0 with an inactive card gives "11: -"; slot 2 with an active one gives "1: " and the
    // card's name.
    std::string caption = std::to_string(cardDisplayNumber(slot)) + ": " + (card.active != 0 ? card.name : "-");
    truncateTextToWidth(caption, kEditCardCaptionFont, kEditCardCaptionWidth);
    std::snprintf(editCardRowCaption(slot), sizeof(EditText), "%s", caption.c_str());
  }
}

void fillCohesionTexts() {
  // Null for the cards or when the formation has no record. All four limits then come out as 0,
  // which writeCohesionText turns into the no-data text.
  const FormationRecord* formation =
      isEditingCards() ? nullptr : recordAt(gameDatabase().formations, editOperationsState().formation);
  const auto limit = [formation](FormationCohesionLimit which) {
    return formation != nullptr ? formation->cohesionSteps.at(which) : int16_t{0};
  };
  writeCohesionText(editTotalCohesionTexts[0], "Optimum > %d", limit(kTotalCohesionMax));
  writeCohesionText(editTotalCohesionTexts[1], "Worn Out < %d", limit(kTotalCohesionMin));
  writeCohesionText(editDirectCohesionTexts[0], "Optimum > %d", limit(kDirectCohesionMax));
  writeCohesionText(editDirectCohesionTexts[1], "Worn Out < %d", limit(kDirectCohesionMin));
}

// Lists variants without gaps and keeps each one's real number in variantValues. With areas in
// variants 0 and 3, entry 1 is "Historic" with value 1 and entry 2 is "Variant 3" with value 4; a
// withVariant of 4 then selects entry 2. If no entry matches, the choice stays 0, Open Card.
void buildVariantList() {
  EditOperationsState& state = editOperationsState();
  state.variantChoice = 0;
  state.regionChoice = 0;
  state.variantValues.fill(0);
  editVariantItems.fill(PopupMenuItem{});
  editVariantItems[0] = textItem(0, "Open Card");
  int entry = 0;
  for (int variant = 0; variant < kEditVariants && !isEditingCards(); ++variant) {
    bool found = false;
    // One area in any of the six regions is enough to list the variant.
    for (int slot = 1; slot <= kEditRegionSlots && !found; ++slot) found = formationHasArea(slot, variant);
    if (!found) continue;
    EditText& text = editVariantTexts.at(static_cast<size_t>(entry));
    if (variant == 0) {
      std::snprintf(text.data(), text.size(), "Historic");
    } else {
      std::snprintf(text.data(), text.size(), "Variant %d", variant);
    }
    ++entry;
    // Stored as the variant plus one, the same form as withVariant, which leaves 0 for Open Card.
    state.variantValues.at(static_cast<size_t>(entry)) = static_cast<uint8_t>(variant + 1);
    editVariantItems.at(static_cast<size_t>(entry)) = textItem(static_cast<int16_t>(entry), text.data());
    if (state.editCopy.withVariant == variant + 1) state.variantChoice = static_cast<uint8_t>(entry);
  }
  // Must come last, since it reads the variantChoice and variantValues set above.
  buildRegionList();
}

// Uses the same gapless numbering: with areas in regions 2 and 5, entry 2 has value 5.
// regionChoice is written here just on a match; its reset to 0 is in buildVariantList.
void buildRegionList() {
  EditOperationsState& state = editOperationsState();
  state.regionValues.fill(0);
  editRegionItems.fill(PopupMenuItem{});
  editRegionItems[0] = textItem(0, "Open Card");
  if (state.variantChoice == 0) return;
  // Undoes the plus one of variantValues to get the variant number that findFormationArea takes.
  const int variant = state.variantValues.at(state.variantChoice) - 1;
  int entry = 0;
  for (int slot = 1; slot <= kEditRegionSlots; ++slot) {
    if (!formationHasArea(slot, variant)) continue;
    EditText& text = editRegionTexts.at(static_cast<size_t>(entry));
    std::snprintf(text.data(), text.size(), "Region %d", slot);
    ++entry;
    state.regionValues.at(static_cast<size_t>(entry)) = static_cast<uint8_t>(slot);
    editRegionItems.at(static_cast<size_t>(entry)) = textItem(static_cast<int16_t>(entry), text.data());
    if (state.editCopy.spare5 == slot) state.regionChoice = static_cast<uint8_t>(entry);
  }
}

int16_t checkOpportunityCardEntry(int16_t /*one*/, int16_t value) {
  const ControlRecord* list = getPopupListControl();
  const uint8_t* moves = editOperationsState().editCopy.omaInstructions.data();
  // The row is known from where the open list's value lies inside omaInstructions. A list that
  // edits some other value falls outside these twelve bytes and gets 0.
  if (list == nullptr || list->value < moves || list->value >= moves + kEditCardSlots) return 0;
  const auto slot = static_cast<size_t>(list->value - moves);
  const OmaRecord& card = editedSideCards().at(slot);
  if (card.active == 0) return 1;
  if (value < kEditFirstMoveValue || value >= kEditFirstMoveValue + kEditCardSlots) return 0;
  // Turns the entry value into a card slot, the inverse of cardDisplayNumber. "Move to #1" has
  // value 3 and gives slot 2; "Move to #11" has value 13, gives 12 and wraps to slot 0.
  int target = value - 1;
  if (target >= kEditCardSlots) target -= kEditCardSlots;
  return card.reserved3.at(static_cast<size_t>(target)) == 0 ? 1 : 0;
}

}  // namespace vostrel
