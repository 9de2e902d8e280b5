#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/records/ai/ai_base_record.h"
#include "data/records/forces/formation_record.h"
#include "editor/page_grid/record_list/record_list_paging.h"

namespace vostrel {

// The computer opponent's plan of a side (screen 26): its file name, its
// settings and its bases, one per formation.

inline constexpr int16_t kAiOperationsScreen = 26;
inline constexpr int16_t kEditOperationsScreen = 27;
inline constexpr int16_t kAiPlanNameLength = 45;
inline constexpr int16_t kAiDescriptionLength = 45;
inline constexpr int kSavedAiPlanChoices = 18;
inline constexpr int kSavedAiPlanNameSize = 80;
inline constexpr const char* kNoAiFileName = "No File Name";

// The page's state, kept for the whole run.
struct AiOperationsState {
  int16_t side = 1;
  int16_t currentBase = -1;
  std::array<int16_t, 3> rememberedBase{};
  AiBaseRecord baseBuffer;
  // The plan's name; the field shows it cut to its length.
  std::string planName = kNoAiFileName;
  std::array<char, kAiPlanNameLength + 1> planNameField{};
  std::array<char, kAiDescriptionLength + 1> descriptionField{};
  uint8_t plusBonus = 0;
  uint8_t plusPlusBonus = 0;
  uint8_t shownPlusBonus = 0;
  uint8_t shownPlusPlusBonus = 0;
  uint8_t defensiveIntegrity = 0;
  uint8_t loadChoice = 0;
  std::array<std::array<char, kSavedAiPlanNameSize>, kSavedAiPlanChoices> savedPlans{};
  int savedPlanCount = 0;
  RecordListPage listPage;
  int16_t previousBase = -1;
  int16_t nextBase = -1;
  int16_t drawn = 0;
  int16_t pressedUnit = -1;
  std::array<char, 48> countsText{};
  std::array<char, 32> plusBonusText{};
  std::array<char, 32> plusPlusBonusText{};
  std::array<char, 96> superiorText{};
  std::array<char, 128> operationsText{};
  std::array<char, 64> axisCaption{};
  std::array<char, 64> alliedCaption{};
};

AiOperationsState& aiOperationsState();
void resetAiOperationsState();

// Whether the plan has no name its files could be written under.
bool isAiFileNameUnset();
// Whether the base belongs to a formation of the scenario: the cards' base
// does not, whatever the formation count.
bool isFormationAiBase(const AiBaseRecord& base);
// The formation of the base being edited, null without one.
const FormationRecord* currentAiFormation();

}  // namespace vostrel
