#pragma once

#include <cstdint>
#include <string_view>

#include "data/serializers/data_stream.h"
#include "data/records/forces/formation_area_record.h"

namespace vostrel {

inline constexpr std::string_view kFormationAreaFileName = "prescribedData";
inline constexpr int16_t kFormationAreaFileVersion = 21;

// Reads or writes an area's fields up to its hex pairs, which follow them in
// the file. `version` is the file's format version when reading; files before
// version 20 end the fields after `objectiveRefs`.
void serializeFormationAreaFields(FormationAreaRecord& area, DataStream& stream, int16_t version);

// Writes the formation areas to "prescribedData", setting each area's
// `hexCount` from its hexes first. False when the file cannot be written or
// an area holds more hexes than its count word can say
// (lastDataFileWriteFailure() tells which).
bool writeFormationAreaFile();

// Reads "prescribedData" into the formation areas, which are emptied first
// and stay empty unless the file is read whole. Only a first-extension file
// is read; a missing, empty or corrupt file gives false. Reads the formations
// (and the variant formations of old files) to tie each area to its
// formation, so the formation files must be read before it.
bool readFormationAreaFile();

}  // namespace vostrel
