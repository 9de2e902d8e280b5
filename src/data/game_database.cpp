/*
 * Owns the one GameGlobals object, through which the id, new-record, highlight and colour
 * functions reach their data. It sits behind a pointer, so a reset swaps the whole object, and
 * references taken from gameGlobals() or gameDatabase() before a reset must not be used after it.
 */
#include "data/game_database.h"

#include <memory>

namespace vostrel {

namespace {

std::unique_ptr<GameGlobals>& globalsHolder() {
  // Built on the first call, so code that runs during static initialisation also finds it ready.
  static std::unique_ptr<GameGlobals> globals = std::make_unique<GameGlobals>();
  return globals;
}

void moveHighlight(HexField highlight, int column, int row) {
  HexMap& map = gameDatabase().hexMap;
  // The old position is not passed in, so the whole map is searched for it.
  for (std::vector<HexCell>& hexColumn : map) {
    for (HexCell& cell : hexColumn) {
      if (hexField(cell, highlight) != 0) {
        setHexField(cell, highlight, 0);
        setHexField(cell, kRedraw, 1);
      }
    }
  }
  // Column or row 0 only clears: (0, 5) removes the old highlight and sets none.
  if (column <= 0 || row <= 0) return;
  if (HexCell* cell = hexAt(map, column, row)) {
    setHexField(*cell, highlight, 1);
    setHexField(*cell, kRedraw, 1);
  }
}

}  // namespace

GameGlobals& gameGlobals() { return *globalsHolder(); }

void resetGameGlobals() { globalsHolder() = std::make_unique<GameGlobals>(); }

HexCell* hexAt(HexMap& map, int column, int row) {
  if (column < 0 || static_cast<size_t>(column) >= map.size()) return nullptr;
  std::vector<HexCell>& hexColumn = map[static_cast<size_t>(column)];
  // Checked against this column's own length.
  if (row < 0 || static_cast<size_t>(row) >= hexColumn.size()) return nullptr;
  return &hexColumn[static_cast<size_t>(row)];
}

std::optional<uint16_t> nextFreeUnitId() {
  return nextFreeUnitId(gameDatabase().units, gameGlobals().unitVariants);
}

uint16_t nextFreeFormationId() {
  return nextFreeFormationId(gameDatabase().formations, gameGlobals().formationVariants);
}

uint32_t nextFreeUnknownTypeId() { return nextFreeUnknownTypeId(gameDatabase().unknownTypes); }

std::optional<UnitRecord> newUnitRecord() {
  const std::optional<uint16_t> id = nextFreeUnitId();
  if (!id) return std::nullopt;
  // The record is not added to the unit list here, and nothing here reserves its id.
  UnitRecord unit;
  unit.uniqueId = *id;
  return unit;
}

FormationRecord newFormationRecord() {
  FormationRecord formation;
  formation.uniqueId = nextFreeFormationId();
  return formation;
}

void markSelectedHex(int column, int row) { moveHighlight(kSelectedHighlight, column, row); }

void markTargetHex(int column, int row) { moveHighlight(kTargetHighlight, column, row); }

void setSideColour(int kind, uint16_t colour) {
  // Other kinds change neither colour.
  if (kind == kSideAxis) gameGlobals().axisColour = colour;
  if (kind == kSideAllied) gameGlobals().alliedColour = colour;
}

}  // namespace vostrel
