#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "data/records/forces/country_record.h"
#include "data/serializers/data_stream.h"
#include "data/records/scenario_info.h"

namespace vostrel {

inline constexpr std::string_view kScenarioDataFileName = "ScenarioData";
// A folder holding this archive is a battle of its own.
inline constexpr std::string_view kScenarioPictureArchive = "ScenarioPicts.qvr";
inline constexpr int16_t kScenarioDataVersion = 30;
// Files of this version and older start with a numeric block of another layout.
inline constexpr int16_t kLastScenarioDataVersionWithOldBlock = 19;
inline constexpr size_t kOldScenarioInfoBlockBytes = 324;
// Files of this version and older hold only the first ten texts.
inline constexpr int16_t kLastScenarioDataVersionWithTenTexts = 29;
inline constexpr int kScenarioInfoTexts = 14;
inline constexpr int kOldScenarioInfoTexts = 10;
inline constexpr size_t kScenarioInfoBlockBytes = 350;
// Turn-indexed tables are indexed by the turn itself, so the last entry is the last turn.
inline constexpr uint8_t kMaxScenarioTurns = kTurnTableEntries - 1;

// The numeric block of the scenario description.
void serializeScenarioInfoBlock(ScenarioInfo& scenario, DataStream& stream);
// The first `count` of the description's texts, in their order.
void serializeScenarioInfoTexts(ScenarioInfo& scenario, DataStream& stream, int count);

// Writes the active scenario's description into the scenario folder; false
// when it cannot be written.
bool writeScenarioData();

// Reads "ScenarioData" from `folder`, or from the current directory when none
// is given, into the reader's own description, which every call overwrites,
// and returns it. Each read starts from a fresh description, so what an older
// file lacks has its default value. None when the folder holds no such file
// or the file is bad (the reader's description then keeps the last good read).
const ScenarioInfo* readScenarioData(std::optional<std::string_view> folder = std::nullopt);

}  // namespace vostrel
