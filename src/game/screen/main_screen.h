#pragma once

#include <cstdint>

#include "ui/control_table/control_record.h"
#include "ui/input/input_event.h"

namespace vostrel {

class GraphicsSystem;

// The screen a game is played on: the map view on the left, the overview
// map, top bar, command bar and side panels on the right, the side display,
// finder, placement panel, hexside buttons and hex view panel below.

inline constexpr int16_t kMainScreenId = 116;
// The buttons picture of the screen ("ButtonsMain.bmp").
inline constexpr int32_t kMainButtonsPicture = 13;

// The screen's control table, 61 controls and the end record, laid out for
// layout 0; the opening lays it out for the current layout.
ControlRecord* mainScreenControls();

// Builds and opens the screen; stays closed when its buttons picture cannot
// be loaded.
void openMainScreen();
bool isMainScreenCurrent();

// The framework's callbacks.
void drawMainScreen();
int16_t mainScreenButtonState(int16_t id);
// 2 handled, 9 handled with a screen or replay switch requested, 0 not handled.
int16_t mainScreenButtonEvent(int16_t id, int16_t shift);

// Stores the inverse of `flag` as the screen's lock.
void setMainScreenUnlocked(int16_t flag);
void setUnitToSelectOnOpen(int16_t unit);

// 1, or 0 when the main screen is not current.
int16_t refreshSideDisplay(int16_t force);
void selectNextCountry();
void refreshSideButtons();
int16_t showActionIndicator(int16_t action, bool force);
void requestMainButtonsRecount();
void markAssetButtonStale();
// Counts the side's units eligible for replacements into the current
// country's shown replacement numbers.
void recountReplacementDisplay();
// The tab strip beside the overview map and the unit/formation panel's share
// of the pointer events; true when the pointer was on either.
bool mainScreenPointerEvent(InputEvent& event);
void suspendMainScreenPointer();
// The two tabs left of the overview map on the screen background: the
// reinforcements above, the turn status below; a tab whose screen the
// program lacks shows disabled.
void drawTabFaces(GraphicsSystem& graphics);
// 1, or 0 while a battle set-up or a covering panel leaves the buttons alone.
int16_t updateSelectionButtons();

// Map-view commands shared by the buttons and the map keys.
void toggleEliminatedUnitsView();
void showArtilleryRangeOverlay(int16_t unit);
void toggleAiFireOverlay();
void toggleAiAttackOverlay();
void clearAiOverlay();
// 0 with nothing selected, -1 when the selection has no moving unit, else 1.
int16_t selectNextUnitInStack();

// Puts the view where the last loaded save left it.
void restoreSavedViewOrigin();

}  // namespace vostrel
