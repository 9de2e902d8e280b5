/*
 * Keeps one static control table, together with the texts, values and menu items its records point
 * at, and opens it through the screen framework. openTestScreen lays the table out, paints the
 * button picture and hands over three callbacks. Those callbacks write the commands and draws they
 * hear into the log and read the wished control states from it, so the log is both the test's
 * record and its way to steer the screen. Opening does not clear anything: resetTestScreen has to
 * run first when a test needs a fresh log and start values.
 */
#include "support/games/test_screen.h"

#include <cstring>

#include "gfx/system/ready_graphics.h"
#include "ui/control_table/control_layout.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {

namespace {

constexpr int16_t kEntryMaxLength = 20;
constexpr int16_t kStatusTextLength = 20;

// The button picture: a column per picture button, each look (h + 1) below
// the one before it.
constexpr int32_t kButtonPictureWidth = 160;
// Must hold the tallest stack of looks. The test buttons are 30 high from row 1, so their looks
// start at rows 1, 32, 63 and 94 and end at row 123; the minimise button's last look ends at row
// 119.
constexpr int32_t kButtonPictureHeight = 130;
constexpr int16_t kLookCount = 4;

// The table's records hold raw pointers to the other members, so a copy of this struct would still
// point into the object it was copied from.
struct TestScreenData {
  std::array<char, kEntryMaxLength + 1> entryText{};
  uint8_t number = 0;
  uint8_t listValue = 0;
  uint8_t fixedListValue = 0;
  std::array<PopupMenuItem, 4> items{};
  std::array<PopupMenuItem, 4> fixedItems{};
  std::array<char, 16> captionedText{};
  std::array<char, 16> staticText{};
  std::array<char, kStatusTextLength + 1> statusText{};
  // Seventeen controls and the end record. A new control needs a larger size here and belongs
  // before the end record.
  std::array<ControlRecord, 18> table{};
  TestScreenLog log;
};

template <size_t size>
void copyText(std::array<char, size>& buffer, const char* text) {
  // Since only size - 1 characters are copied, the zero in the last place survives and a longer
  // text is cut off, still terminated.
  buffer.fill('\0');
  std::strncpy(buffer.data(), text, size - 1);
}

// A control record gets only a pointer to these items and no count, so the empty fourth item is
// what stands after the last real one.
std::array<PopupMenuItem, 4> listItems() {
  return {{{.type = kPopupText, .id = 1, .text = "Alpha"},
           {.type = kPopupText, .id = 2, .text = "Bravo"},
           {.type = kPopupText, .id = 3, .text = "Charlie"},
           {}}};
}

// The cell is the top-left corner of the button's first look in the button picture, and w and h
// are the size of each look as well as of the control.
ControlRecord pictureButton(int16_t id, int16_t x, int16_t y, int16_t w, int16_t h, int16_t cellX, int16_t cellY) {
  return {.kind = kControlPictureButton, .id = id, .x = x, .y = y, .w = w, .h = h, .cellX = cellX, .cellY = cellY};
}

ControlRecord area(ControlKind kind, int16_t id, int16_t x, int16_t y, int16_t w, int16_t h) {
  return {.kind = kind, .id = id, .x = x, .y = y, .w = w, .h = h};
}

void buildTable(TestScreenData& screen) {
  screen.table = {{
      pictureButton(kMinimiseControlId, 981, 3, 16, 14, 1, 61),
      pictureButton(kExitControlId, 1001, 3, 16, 14, 1, 1),
      {.kind = kControlTextEntry, .id = kTestTextEntryId, .x = 40, .y = 40, .w = 240, .h = 20,
       .caption = screen.entryText.data(), .maxLength = kEntryMaxLength},
      {.kind = kControlNumberEntry, .id = kTestNumberEntryId, .x = 40, .y = 100, .w = 60, .h = 20,
       .value = &screen.number, .minimum = 0, .maximum = 255},
      pictureButton(kTestFirstButtonId, 40, 160, 60, 30, 20, 1),
      pictureButton(kTestSecondButtonId, 160, 160, 60, 30, 90, 1),
      {.kind = kControlCaptionedButton, .id = kTestCaptionedButtonId, .x = 40, .y = 220, .w = 226, .h = 44,
       .cellX = 1, .cellY = 1, .caption = screen.captionedText.data(), .maxLength = 1},
      {.kind = kControlOptionButton, .id = kTestOptionButtonId, .x = 40, .y = 290, .w = 311, .h = 44,
       .cellX = 228, .cellY = 1},
      {.kind = kControlPopupList, .id = kTestPopupListId, .x = 400, .y = 40, .w = 120, .h = 20,
       .value = &screen.listValue, .items = screen.items.data()},
      {.kind = kControlFixedPopupList, .id = kTestFixedPopupListId, .x = 400, .y = 100, .w = 120, .h = 20,
       .value = &screen.fixedListValue, .items = screen.fixedItems.data()},
      {.kind = kControlStaticText, .id = kTestStaticTextId, .x = 400, .y = 160, .w = 150, .h = 30,
       .caption = screen.staticText.data()},
      area(kControlOverviewMap, kTestOverviewMapId, 400, 220, 120, 90),
      // Its rectangle becomes the map window when the screen is drawn.
      area(kControlMapView, kTestMapViewId, 860, 60, 100, 80),
      area(kControlCommandArea, kTestCommandAreaId, 560, 220, 100, 60),
      // The list's rows; its scroll bar lies on the thumb's track, right of them.
      area(kControlFileList, kTestFileListId, 520, 380, 430, 367),
      area(kControlFileListScrollBar, kTestFileListScrollBarId, 971, 449, 24, 249),
      {.kind = kControlStatusText, .id = kTestStatusTextId, .x = 40, .y = 360, .w = 200, .h = 20,
       .caption = screen.statusText.data(), .maxLength = kStatusTextLength},
      {.kind = kControlTableEnd},
  }};
}

void resetScreenData(TestScreenData& screen) {
  copyText(screen.entryText, kTestEntryStartText);
  copyText(screen.captionedText, "Captioned");
  copyText(screen.staticText, "Static text");
  copyText(screen.statusText, "Status");
  screen.number = kTestNumberStartValue;
  screen.listValue = kTestListStartValue;
  screen.fixedListValue = kTestListStartValue;
  screen.items = listItems();
  screen.fixedItems = listItems();
  buildTable(screen);
  screen.log = TestScreenLog{};
}

// The table points into the same object, so it is built in place.
TestScreenData& data() {
  static TestScreenData screen;
  // The initialiser runs once, on the first call. It passes screen itself, because a call back to
  // data() from here would re-enter a static that is still being initialised.
  static const bool built = (resetScreenData(screen), true);
  (void)built;
  return screen;
}

void drawScreen() { ++data().log.drawCount; }

// Logs the command before choosing the answer, so exit and minimise are recorded too although they
// are answered with 0.
int16_t answerCommand(int16_t id, int16_t modifier) {
  data().log.commands.push_back({id, modifier});
  // The framework exits and minimises by itself.
  return id == kExitControlId || id == kMinimiseControlId ? 0 : 1;
}

// Looks the id up without inserting it, so being asked leaves the map as the test filled it. A
// stored 0 is a real wish and differs from a missing id.
int16_t wantedState(int16_t id) {
  const std::map<int16_t, int16_t>& wanted = data().log.wantedStates;
  const auto found = wanted.find(id);
  return found != wanted.end() ? found->second : kNoStateWish;
}

// The exit button, 14 high from row 1, gets its looks at rows 1, 16, 31 and 46. The one row left
// between looks keeps a neighbouring colour out of a correct copy.
void fillLooks(GraphicsSystem& graphics, const ControlRecord& button) {
  for (int16_t look = 0; look < kLookCount; ++look) {
    const uint32_t rgb = kTestButtonLookRgb[static_cast<size_t>(look)];
    graphics.qvgsFillRectRgb(kTestScreenButtonPicture, button.cellX, button.cellY + look * (button.h + 1), button.w,
                             button.h, static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                             static_cast<uint8_t>(rgb));
  }
}

// Made afresh on each opening, so that a picture the slot held before (or
// lost to the memory budget) never shows instead.
void makeButtonPicture(ControlRecord* table) {
  // With no graphics system ready the picture is skipped, and openTestScreen still goes on to open
  // the screen.
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  graphics->qvgsUnloadPicture(kTestScreenButtonPicture);
  if (!graphics->qvgsCreateBlankPicture(kTestScreenButtonPicture, kButtonPictureWidth, kButtonPictureHeight)) return;
  // Only picture buttons are painted. The option button has a cell too, but its column 228 lies
  // outside this 160-wide picture.
  forEachControl(table, [&](const ControlRecord& control) {
    if (control.kind == kControlPictureButton) fillLooks(*graphics, control);
  });
}

}  // namespace

// The reference stays good across resetTestScreen, which assigns a new log to the same object;
// references to single commands or wishes do not.
TestScreenLog& testScreenLog() { return data().log; }

ControlRecord* testScreenTable() { return data().table.data(); }

void resetTestScreen() { resetScreenData(data()); }

// The screen number is ignored. The picture is made before openScreen is given its slot, so the
// looks are there from the first draw.
void openTestScreen(int16_t) {
  ControlRecord* table = testScreenTable();
  layoutControls(table, kLayoutCentred);
  selectControlLayout(table);
  makeButtonPicture(table);
  openScreen(table, kTestScreenButtonPicture, drawScreen, answerCommand, wantedState, 1);
}

}  // namespace vostrel::test
