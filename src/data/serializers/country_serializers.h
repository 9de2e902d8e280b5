#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "data/records/forces/country_record.h"
#include "data/serializers/data_stream.h"
#include "data/records/record_constants.h"
#include "data/records/side_rules.h"

namespace vostrel {

using CountryRecords = std::array<CountryRecord, kCountryCount>;

// Writers pass 0, which stands for the newest layout.
inline constexpr int16_t kSideAndCountryRulesWriteVersion = 0;
// Files older than this hold the short country rule block.
inline constexpr int16_t kFirstVersionWithFullCountryRules = 22;

inline constexpr size_t kWeatherRuleBytes = 14;
inline constexpr size_t kSideRecordBlockBytes = 296;
inline constexpr size_t kCountryRulesBytes = 100;
inline constexpr size_t kShortCountryRulesBytes = 64;
inline constexpr size_t kCountryTableEntryBytes = 1281;
inline constexpr size_t kWeatherAndCountryTablesBytes = 9294;

// The rule part of one side.
void serializeSideRecord(SideRecord& side, DataStream& stream);

// The rule part of one country. Its block stores dugInIndirectFireBonus twice;
// on reading the second copy is the one that counts. A writer always writes the
// full block; a reader takes the short one from files older than version 22.
void serializeCountryRules(CountryRecord& country, DataStream& stream, int16_t version);

// The state part of one country as the country tables store it.
void serializeCountryTableEntry(CountryRecord& country, DataStream& stream);

// The runs of the state part that the country tables and the saved games
// store alike: the five leading bytes; the pools with the turn table (from the
// reserved byte before `infantryPool`); the fields from `lastSelectedUnit` to
// `surrenderObjectiveHeld`.
void serializeCountryStateHead(CountryRecord& country, DataStream& stream);
void serializeCountryPoolsAndTurnTable(CountryRecord& country, DataStream& stream);
void serializeCountryStateTail(CountryRecord& country, DataStream& stream);

// The weather rules, both side records and the rule parts of the seven countries.
void serializeSideAndCountryRules(SideRulesBlock& sideRules, CountryRecords& countries, DataStream& stream,
                                  int16_t version);

// The weather table and the state parts of the seven countries.
void serializeWeatherAndCountryTables(SideRulesBlock& sideRules, CountryRecords& countries, DataStream& stream);

}  // namespace vostrel
