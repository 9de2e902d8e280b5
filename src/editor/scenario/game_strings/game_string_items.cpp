/*
 * Turns a mode and an item number into the stored texts behind them and into the row the list
 * shows. Both lookups check the item against its mode's count, which is 0 for an unknown mode, so
 * a bad pair gives an empty answer before a table is indexed. The texts are handed out as spans
 * over the tables themselves, not as copies.
 */
#include "editor/scenario/game_strings/game_string_items.h"

#include <array>
#include <cstdio>

namespace vostrel {

namespace {

// Indexed by the mode, so the order must follow GameStringMode. The description counts as a single
// item.
constexpr std::array<int16_t, kGameStringModes> kGameStringItemCounts = {kSideTextItems, kSideTextItems,
                                                                         kTurnTableEntries, 1, kTurnMessages};
// Sides are numbered in the opposite order to their modes: Allied is 2 here but mode 0, Axis is 1
// and mode 1.
constexpr int kGameStringAlliedTexts = 2;
constexpr int kGameStringAxisTexts = 1;
constexpr uint8_t kGameStringAlliedBriefing = 2;
constexpr uint8_t kGameStringUnallocatedBriefing = 0;

template <typename... Arguments>
std::string formattedGameString(const char* format, Arguments... arguments) {
  // snprintf cuts at 63 characters and still closes the text.
  std::array<char, 64> text{};
  std::snprintf(text.data(), text.size(), format, arguments...);
  return text.data();
}

// Item 0 is the historic set-up, so the variant's number is the item itself: item 3 reads "Variant
// #3".
std::string gameStringVariantRow(const char* historic, int16_t item) {
  return item == 0 ? historic : formattedGameString("Variant #%d", item);
}

}  // namespace

int16_t gameStringItemCount(int16_t mode) {
  return mode >= 0 && mode < kGameStringModes ? kGameStringItemCounts[static_cast<size_t>(mode)] : 0;
}

std::span<std::string> gameStringItemTexts(GameStringTables& strings, int16_t mode, int16_t item) {
  if (item < 0 || item >= gameStringItemCount(mode)) return {};
  const auto index = static_cast<size_t>(item);
  switch (mode) {
    case kAlliedVariantsMode: return strings.sideTexts[kGameStringAlliedTexts][index];
    case kAxisVariantsMode: return strings.sideTexts[kGameStringAxisTexts][index];
    // A turn has one string and no array of lines, so a span of length 1 is laid over it.
    case kTurnStringsMode: return std::span<std::string>(&strings.turnTexts[index], 1);
    case kScenarioInfoMode: return strings.scenarioDescription;
    case kBriefingsMode: return strings.messageLines[index];
    default: return {};
  }
}

std::string gameStringRowText(const GameStringTables& strings, int16_t mode, int16_t item) {
  if (item < 0 || item >= gameStringItemCount(mode)) return {};
  const auto index = static_cast<size_t>(item);
  switch (mode) {
    case kAlliedVariantsMode: return gameStringVariantRow("Allied Historic", item);
    case kAxisVariantsMode: return gameStringVariantRow("Axis Historic", item);
    case kTurnStringsMode: {
      const std::string& label = strings.turnTexts[index];
      // Without a label the turn's number stands in, counted from 1: item 11 reads "Turn Number
      // 12".
      return label.empty() ? formattedGameString("Turn Number %2d", item + 1) : label;
    }
    case kBriefingsMode: {
      const uint8_t side = strings.messageSide[index];
      // An unallocated briefing shows no turn. Of the other side values 2 reads as Allied and the
      // rest as Axis.
      if (side == kGameStringUnallocatedBriefing) return "Not Allocated";
      return formattedGameString("%s Turn %d", side == kGameStringAlliedBriefing ? "Allied" : "Axis",
                                 strings.messageTurn[index]);
    }
    default: return {};
  }
}

std::string turnStatusText(int turn) { return formattedGameString("Info for Turn Number %d", turn); }

}  // namespace vostrel
