#include "data/files/tables/formation_area_file.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "data/formation_lookup.h"
#include "data/game_database.h"
#include "data/files/tables/record_table_file.h"
#include "data/files/scenario_file_io.h"

namespace vostrel {

namespace {

// Files before this version keep the area settings in the formations.
constexpr int16_t kFirstAreaSettingsVersion = 20;
// Files before this version tie an area to its formation by index.
constexpr int16_t kFirstFormationIdVersion = 21;

// The fields up to the objective references; newer files add 16 bytes.
constexpr size_t kSmallestAreaRecordBytes = 16;
constexpr size_t kAreaHexBytes = 2;

constexpr uint8_t kVariantStatusAdded = 2;

}  // namespace

void serializeFormationAreaFields(FormationAreaRecord& area, DataStream& stream, int16_t version) {
  stream.value(area.hexCount);
  stream.value(area.forceOption);
  stream.value(area.formationIndex);
  stream.value(area.areaSlot);
  stream.value(area.objectiveTrigger);
  stream.value(area.suppressed);
  stream.value(area.formationId);
  stream.values(area.objectiveRefs);
  if (version < kFirstAreaSettingsVersion) return;
  stream.value(area.startTurn);
  stream.value(area.stopTurn);
  stream.value(area.active);
  stream.value(area.priority);
  stream.interleavedReversed(area.enemyObjectives, area.friendlyObjectives);
}

namespace {

// Old files name the formation by index; formations added by variants count
// on after the last formation of the main list.
std::optional<uint16_t> formationIdAtIndex(int16_t index) {
  const std::vector<FormationRecord>& formations = gameDatabase().formations;
  if (const FormationRecord* formation = recordAt(formations, index)) return formation->uniqueId;
  auto count = static_cast<int>(formations.size());
  for (const FormationRecord& variant : gameGlobals().formationVariants.variantFormations) {
    if (variant.variantStatus != kVariantStatusAdded) continue;
    if (count == index) return variant.uniqueId;
    ++count;
  }
  return std::nullopt;
}

bool isKnownFormation(uint16_t formationId) {
  int16_t formation = -1;
  int16_t hq = -1;
  return findFormationByKey(formationId, formation, hq);
}

// Reads the area's hex pairs, or skips them when `keep` is false.
void readAreaHexes(FormationAreaRecord& area, DataStream& in, bool keep) {
  area.hexes.clear();
  if (!in.canHold(area.hexCount, kAreaHexBytes)) {
    in.markFailed();
    return;
  }
  const auto count = static_cast<size_t>(area.hexCount);
  if (!keep) {
    in.seek(in.position() + count * kAreaHexBytes);
    area.hexCount = 0;
    return;
  }
  area.hexes.resize(count);
  for (AreaHex& hex : area.hexes) {
    in.value(hex.column);
    in.value(hex.row);
    shiftHexIntoWindow(hex.column, hex.row);
  }
}

void readAreaRecord(FormationAreaRecord& area, DataStream& in, int16_t version) {
  serializeFormationAreaFields(area, in, version);
  if (version < kFirstAreaSettingsVersion) {
    area.forceOption = 0;
    area.suppressed = 0;
  }
  bool keepHexes = true;
  if (version < kFirstFormationIdVersion) {
    area.formationId = formationIdAtIndex(area.formationIndex).value_or(area.formationId);
  } else {
    keepHexes = isKnownFormation(area.formationId);
  }
  readAreaHexes(area, in, keepHexes);
}

// Old files keep each formation's area settings in the formation, per area
// slot: they move into the slot's historic area, and the formation forgets them.
void moveAreaSettingsIntoAreas() {
  std::vector<FormationRecord>& formations = gameDatabase().formations;
  std::vector<FormationAreaRecord>& areas = gameGlobals().formationAreas;
  for (size_t index = 0; index < formations.size(); ++index) {
    FormationRecord& formation = formations[index];
    for (int slot = 0; slot < kFormationAreaSlotCount; ++slot) {
      formation.areaIndexes[slot] = findFormationArea(static_cast<int>(index), slot + 1, 0, false);
      // The area's option, suppression and friendly objectives are already 0:
      // these files do not store them.
      if (FormationAreaRecord* area = recordAt(areas, formation.areaIndexes[slot])) {
        area->startTurn = formation.legacyAreaBytesA[slot];
        area->stopTurn = formation.legacyAreaBytesB[slot];
        area->active = formation.legacyAreaBytesC[slot];
        area->priority = formation.legacyAreaBytesD[slot];
        area->enemyObjectives = formation.legacyAreaWords[slot];
      }
      formation.legacyAreaBytesA[slot] = 0;
      formation.legacyAreaBytesB[slot] = 0;
      formation.legacyAreaBytesC[slot] = 0;
      formation.legacyAreaBytesD[slot] = 0;
      formation.legacyAreaWords[slot].fill(0);
    }
    formation.legacyAreaWords2 = LegacyAreaWords{};
  }
}

}  // namespace

bool writeFormationAreaFile() {
  std::vector<FormationAreaRecord>& areas = gameGlobals().formationAreas;
  // A count that does not fit its word would be read back as another list.
  if (std::any_of(areas.begin(), areas.end(), [](const FormationAreaRecord& area) {
        return !fitsCountWord(area.hexes.size());
      })) {
    return noteDataFileWriteFailure(dataFileName(kFormationAreaFileName, kFirstExtension),
                                    std::string(kTooManyRecordsReason));
  }
  return writeRecordTable(
      kFormationAreaFileName, kFormationAreaFileVersion,
      [](FormationAreaRecord& area, DataStream& out) {
        area.hexCount = static_cast<int16_t>(area.hexes.size());
        serializeFormationAreaFields(area, out, kFormationAreaFileVersion);
        for (AreaHex& hex : area.hexes) {
          out.value(hex.column);
          out.value(hex.row);
        }
      },
      areas);
}

bool readFormationAreaFile() {
  std::vector<FormationAreaRecord>& areas = gameGlobals().formationAreas;
  areas.clear();
  InputFile file;
  // Unlike the other tables, a second-extension file alone is not read.
  if (openScenarioFile(file, kFormationAreaFileName) != kOpenedFirstExtension) return false;
  DataStream& in = file.stream();
  TableStart start;
  if (!readTableStart(in, kSmallestAreaRecordBytes, start) || start.count == 0) return false;

  std::vector<FormationAreaRecord> read;
  read.reserve(static_cast<size_t>(start.count));
  // One record for the whole file: fields an old version lacks keep their defaults.
  FormationAreaRecord area;
  for (int16_t i = 0; i < start.count && !in.failed(); ++i) {
    readAreaRecord(area, in, start.version);
    read.push_back(area);
  }
  if (in.failed()) return false;
  areas = std::move(read);
  if (start.version < kFirstAreaSettingsVersion) moveAreaSettingsIntoAreas();
  return true;
}

}  // namespace vostrel
