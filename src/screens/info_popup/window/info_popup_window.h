#pragma once

#include <cstdint>

#include "ui/control_table/control_record.h"
#include "ui/input/input_event.h"

namespace vostrel {

// The information pop-up's window: panel 1 showing picture 22, opened by a
// right press and closed by any release.

bool isInfoPopupOpen();
// Opens the pop-up of `kind` (1 hex, 2 control help, 3 turn information)
// for a hex (x, y = column, row) or a control's top left (x, y) and the
// control's id `subject`. Non-zero, changing nothing, while one is open.
int16_t openInfoPopup(int16_t x, int16_t y, int16_t kind, int16_t subject);
// A right press on a picture button (kind 2) or a main-screen command area:
// the seven information areas open their turn pages (kind 3), any other
// area nothing; nothing while the game is over or a pop-up is open.
void openControlInfoPopup(const ControlRecord& control, int16_t kind);
void closeInfoPopup();
// Where the pop-up of a hex stands: centred on the hex as the map view
// shows it, kept 5 pixels inside the screen.
void placeInfoPopupAtHex(int16_t column, int16_t row);

// The panel's callback: releases close the pop-up, pointer moves turn its
// tabs; always 0.
int32_t infoPopupPanelEvent(InputEvent& event);
// The pointer over the pop-up: the reinforcement counter it covers shows its
// unit, the tab it covers its page.
void trackInfoPopupPointer(const InputEvent& event);

}  // namespace vostrel
