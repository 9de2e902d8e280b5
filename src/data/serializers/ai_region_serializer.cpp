/*
 * Passes a region's fixed fields through the stream in stored order, for reading and writing
 * alike.
 */
#include "data/serializers/ai_region_serializer.h"

namespace vostrel {

void serializeAiRegion(AiRegionRecord& region, DataStream& stream, int16_t version) {
  // Version 20 returns here with region and stream untouched; version 21 goes on.
  if (version <= kLastVersionWithoutRegionBlocks) return;
  stream.value(region.regionColumn);
  stream.value(region.regionRow);
  stream.value(region.regionNumber);
  stream.values(region.regionFlags);
  stream.values(region.regionBytes);
  stream.values(region.regionHexEntries);
}

}  // namespace vostrel
