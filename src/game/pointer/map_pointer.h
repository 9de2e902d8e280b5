#pragma once

#include <cstdint>

#include "ui/input/input_event.h"

namespace vostrel {

// What the pointer over the map window shows and does. Its kind is the
// pointer shape number of what a click on the hex under it would do.
enum MapPointerKind : int16_t {
  kPointerNothing = 1,
  kPointerSelect = 2,
  kPointerMove = 3,
  kPointerAttack = 4,
  kPointerNoMoveNoFire = 7,
  kPointerDeselect = 8,
  kPointerMoveUnreasoned = 10,  // the selection cannot enter without a reason code
  kPointerDropZone = 11,
  kPointerNoDropZone = 12,
  kPointerNoPlacement = 13,
  kPointerMoveRefused = 14,
  kPointerCannotAttack = 15,
  kPointerMagnifier = 25,
  kPointerEnemyInReach = 26,
  kPointerBombard = 27,
  kPointerNoFireMark = 28,
  kPointerTooCloseToOwn = 30,
  kPointerOutOfRange = 31,
  kPointerBombardLimit = 32,
};

// The map's pointer handler. `buttonHeld` is the map-drag flag (or 1 for a
// right press); `force` acts even when nothing changed since the last event.
void mapPointerEvent(InputEvent& event, int32_t type, int16_t buttonHeld, int16_t force);
// The kind for the event's point, -1 only when no hex is found.
int16_t pointerKindAt(const InputEvent& event, int32_t type);
// 0 the hex may be a move target, 1 no move there, 3 enemy-held hex in reach.
int16_t enemyHexMoveKind(int16_t column, int16_t row);
// 7, 27, 28, 30, 31 or 32; rewrites the artillery pointer shapes' frames.
int16_t artilleryPointerKind(int16_t column, int16_t row);
void editorMapPointerEvent(InputEvent& event, int16_t buttonHeld, int16_t force);
// The new pointer kind, or 0 when it equals the current shape.
int16_t editorPointerKind(int32_t x, int32_t y, int16_t* column, int16_t* row);
void setMapOrdersUnlocked(int16_t flag);
void setMapDragEditing(int16_t flag);
void setHoverLocationDisplay(int16_t flag);
// The magnifier lens under the pointer while Alt is held.
void magnifierPointerEvent(InputEvent& event, int16_t force);

}  // namespace vostrel
