/*
 * Builds, marks and posts the body of an order given to one unit. Callers get a body from one of
 * the two builders, fill in any further fields, and post it last, since postUnitOrder encodes it
 * as it stands.
 */
#include "rules/units/orders/unit_order_issue.h"

#include "data/game_database.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/orders/order_pipeline.h"
#include "rules/orders/undo/undo_snapshot.h"
#include "rules/records/order_body_codec.h"

namespace vostrel {

std::optional<UnitOrderBody> unitOrderBodyAtUnit(int16_t unit, int16_t value) {
  const UnitRecord* record = recordAt(gameDatabase().units, unit);
  if (record == nullptr) return std::nullopt;
  UnitOrderBody body;
  body.column = record->column;
  body.row = record->row;
  body.unitIndex = unit;
  body.value = value;
  return body;
}

std::optional<UnitOrderBody> unitOrderBodyAtSelection(int16_t unit, int16_t value) {
  const StackMoveRecord& stack = selectedStack();
  if (stack.selected == 0 || recordAt(gameDatabase().units, unit) == nullptr) return std::nullopt;
  UnitOrderBody body;
  // The hex is where the selected stack starts, not the one in the unit's record.
  body.column = stack.startCol;
  body.row = stack.startRow;
  body.unitIndex = unit;
  body.value = value;
  return body;
}

void markOnlyOrderUnitForUndo(const UnitOrderBody& body) {
  // Clearing comes first, so a body naming no unit leaves no mark at all.
  clearUnitUndoMarks();
  if (UnitRecord* unit = recordAt(gameDatabase().units, body.unitIndex)) unit->undoMark = 1;
}

void postUnitOrder(int16_t code, const UnitOrderBody& body) { postOrder(code, encodeOrderBody(body)); }

}  // namespace vostrel
