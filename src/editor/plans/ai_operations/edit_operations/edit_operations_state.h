#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "data/records/ai/ai_side_block.h"
#include "editor/page_grid/record_list/record_list_paging.h"

namespace vostrel {

// The Edit Operations page (screen 27): the operations of one base of a
// side's plan, or the side's opportunity cards, one at a time.

inline constexpr int kEditObjectiveChoices = 9;  // enemy, friendly and spare #1 to #3
inline constexpr int kEditObjectiveLists = 6;
inline constexpr int kEditObjectiveEntries = 26;
inline constexpr int16_t kEditOperationNameLength = 33;
inline constexpr int16_t kEditCardTextLength = 45;
inline constexpr int16_t kEditVpLength = 7;
// The plan files count an operation list in a signed word.
inline constexpr size_t kEditOperationLimit = 32767;

// Sub-pages: a formation's operation (1 general, 2 combat rules, 3 card
// moves), an opportunity card (4 general, 5 rules), 6 a default operation.
inline constexpr int16_t kEditSubPageDefault = 6;

struct EditOperationsState {
  int16_t side = 1;
  int16_t base = 0;
  uint8_t formation = 0;  // 255: the cards
  int16_t firstSubPage = 1;
  int16_t subPage = 1;
  int16_t current = -1;
  AiOperationRecord editCopy;
  AiOperationRecord clipboard;
  bool clipboardFull = false;
  int16_t pageShown = 1;  // the fields over the map, else the map
  RecordListPage listPage;
  int16_t next = -1;
  int16_t previous = -1;
  std::vector<int16_t> objectiveMap;
  std::array<uint8_t, kEditObjectiveChoices> objectiveChoices{};
  std::array<int16_t, kEditObjectiveChoices> objectiveStarts{};
  std::array<uint8_t, 12> variantValues{};  // entry 1.. -> variant + 1
  std::array<uint8_t, 7> regionValues{};    // entry 1.. -> region slot
  uint8_t variantChoice = 0;
  uint8_t regionChoice = 0;
  std::array<char, kEditVpLength + 1> aboveVpText{};
  std::array<char, kEditVpLength + 1> belowVpText{};
  std::array<char, kEditCardTextLength + 1> nameField{};
  std::array<char, kEditCardTextLength + 1> line1Field{};
  std::array<char, kEditCardTextLength + 1> line2Field{};
  std::array<char, 48> formationText{};
  std::array<char, 48> mlrText{};
  std::array<char, 48> opportunityText{};
  int16_t opportunityKind = 0;
  std::array<char, 80> artilleryBanner{};
  std::array<char, 80> generalBanner{};
  int16_t drawn = 0;
};

EditOperationsState& editOperationsState();
void resetEditOperationsState();

// The list the page edits: the base's operations, or with 255 the side's cards.
void setEditOperationsTarget(int16_t base, int16_t side);

AiSideBlock& editedOperationsSide();
bool isEditingCards();

}  // namespace vostrel
