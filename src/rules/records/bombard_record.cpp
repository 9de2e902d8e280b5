/*
 * Passes a bombardment through a DataStream, the same field sequence serving reading and writing,
 * with the firing data first and the target entries after it.
 */
#include "rules/records/bombard_record.h"

namespace vostrel {

void serializeBombardTargetEntry(BombardTargetEntry& entry, DataStream& stream) {
  stream.value(entry.flags);
  stream.value(entry.col);
  stream.value(entry.row);
  stream.value(entry.toHit);
  stream.value(entry.die1);
  stream.value(entry.die2);
  stream.value(entry.target);
  stream.value(entry.terrainHits);
  stream.value(entry.reserved15);
}

void serializeBombardRecord(BombardRecord& record, DataStream& stream) {
  stream.value(record.firingSide);
  stream.value(record.firingUnit);
  stream.value(record.navalFire);
  stream.value(record.reserved6);
  stream.value(record.quietResult);
  stream.value(record.hitCount);
  stream.value(record.targetCol);
  stream.value(record.targetRow);
  // All seven entries go through, unused ones included, giving 14 + 7 x 16 = 126 bytes.
  for (BombardTargetEntry& entry : record.targets) serializeBombardTargetEntry(entry, stream);
}

}  // namespace vostrel
