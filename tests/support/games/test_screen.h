#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "ui/control_table/control_record.h"

namespace vostrel::test {

// A screen that holds one control of every kind, for tests that drive the
// screen framework through a real table: it records what its callbacks hear.
// Rectangles are in 1024 x 768 terms, well apart, and big enough to probe.

// The picture slot its button picture is made in: no screen of the program
// and no part of the graphics definition uses it.
inline constexpr int32_t kTestScreenButtonPicture = 33;

// The ids of its controls, after the minimise (4) and exit (3) buttons that
// head every table.
inline constexpr int16_t kTestFileListId = 1;  // a file list's id is its list kind: the folders
inline constexpr int16_t kTestTextEntryId = 10;
inline constexpr int16_t kTestNumberEntryId = 11;
inline constexpr int16_t kTestFirstButtonId = 12;
inline constexpr int16_t kTestSecondButtonId = 13;
inline constexpr int16_t kTestCaptionedButtonId = 14;
inline constexpr int16_t kTestOptionButtonId = 328;  // the hex grid's switch
inline constexpr int16_t kTestPopupListId = 15;
inline constexpr int16_t kTestFixedPopupListId = 16;
inline constexpr int16_t kTestStaticTextId = 17;
inline constexpr int16_t kTestOverviewMapId = 18;
inline constexpr int16_t kTestMapViewId = 19;
inline constexpr int16_t kTestCommandAreaId = 20;
inline constexpr int16_t kTestFileListScrollBarId = 21;
inline constexpr int16_t kTestStatusTextId = 22;

// The four looks of every picture button, in the order they are stacked in
// the button picture: normal, hover, armed or selected, disabled (0xRRGGBB).
inline constexpr std::array<uint32_t, 4> kTestButtonLookRgb = {0x2050D0, 0xF0C000, 0x00C000, 0x606060};

// What the fields start with after resetTestScreen.
inline constexpr const char* kTestEntryStartText = "Entry";
inline constexpr uint8_t kTestNumberStartValue = 42;
inline constexpr uint8_t kTestListStartValue = 1;  // "Alpha"

struct TestScreenCommand {
  int16_t id = 0;
  int16_t modifier = 0;
};

struct TestScreenLog {
  std::vector<TestScreenCommand> commands;  // in the order the event callback heard them
  int drawCount = 0;                        // runs of the draw callback
  // What the state callback answers for an id; an id missing here has no wish (-1).
  std::map<int16_t, int16_t> wantedStates;
};

TestScreenLog& testScreenLog();
ControlRecord* testScreenTable();
// The table's states and flags, its fields' values and the log start afresh.
void resetTestScreen();
// Opens the test screen as a screen opener does: lays the table out, makes
// the button picture and opens it on a cleared work picture.
void openTestScreen(int16_t screen);

}  // namespace vostrel::test
