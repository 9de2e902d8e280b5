#pragma once

#include <cstdint>

#include "data/records/ai/ai_region_record.h"
#include "data/serializers/data_stream.h"

namespace vostrel {

inline constexpr int16_t kAiRegionWriteVersion = 30;
// Files of this version and older hold no region blocks.
inline constexpr int16_t kLastVersionWithoutRegionBlocks = 20;

// The fixed part of a region; its name follows as a text.
void serializeAiRegion(AiRegionRecord& region, DataStream& stream, int16_t version);

}  // namespace vostrel
