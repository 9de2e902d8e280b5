#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "dispatch_fixture.h"
#include "gfx/system/ready_graphics.h"
#include "kit/picture_files.h"
#include "support/graphics/font_fixtures.h"
#include "support/graphics/graphics_fixture.h"
#include "ui/control_table/control_record.h"
#include "ui/screen/screen_state.h"
#include "ui/screen/text_entry/text_entry.h"
#include "ui/interface/ui_colours.h"

namespace vostrel::test {

// A table as a screen writes it: minimise and exit first, the end record last.
inline std::vector<ControlRecord> controlTable(std::initializer_list<ControlRecord> controls) {
  std::vector<ControlRecord> made = {screenControl(kControlPictureButton, 4, 981, 3, 16, 14),
                                     screenControl(kControlPictureButton, 3, 1001, 3, 16, 14)};
  made.insert(made.end(), controls.begin(), controls.end());
  made.push_back(ControlRecord{});
  return made;
}

// Forgets the current screen and any entry, before and after each test.
inline void resetScreenFramework() {
  screenState() = ScreenState{};
  textEntryState() = TextEntryState{};
}

// Makes the table current without drawing it, as openScreen leaves it.
inline void makeCurrentScreen(std::vector<ControlRecord>& table) {
  screenState().table = table.data();
  screenState().active = 1;
}

// A text entry at (200, 300), 24 high, editing the caption.
inline ControlRecord textField(int16_t id, char* caption, int16_t maxLength, int16_t w = 200) {
  ControlRecord field = screenControl(kControlTextEntry, id, 200, 300, w, 24);
  field.caption = caption;
  field.maxLength = maxLength;
  return field;
}

// Makes the field alone the current screen and starts editing it. The
// entry of the table it replaces is dropped first, as a screen switch does.
inline ControlRecord& editAlone(std::vector<ControlRecord>& table, const ControlRecord& field) {
  cancelTextEntry();
  table = controlTable({field});
  makeCurrentScreen(table);
  beginTextEntry(table[2]);
  return table[2];
}

class ScreenTableTest : public ::testing::Test {
protected:
  void SetUp() override { resetScreenFramework(); }
  void TearDown() override { resetScreenFramework(); }
};

// A graphics system with the screen's pictures: background 11, work 12 and
// border 25 at 1024 x 768, the bitmap fonts in 15; the text entry draws on 12.
class ScreenPictureTest : public GraphicsTest {
protected:
  static constexpr int32_t kWork = 12;

  void SetUp() override {
    std::vector<PictureDefinition> pictures;
    for (int32_t picture = 1; picture <= 25; ++picture) {
      PictureDefinition blank = kit::pictureEntry(kPictureArchive, "", 2, false, true);
      blank.width = 16;
      blank.height = 16;
      pictures.push_back(blank);
    }
    // 25 holds the border picture put back under a dialog over the map.
    for (const int32_t screen : {11, 12, 25}) {
      pictures[static_cast<size_t>(screen - 1)].width = 1024;
      pictures[static_cast<size_t>(screen - 1)].height = 768;
    }
    pictures[kFontPicture - 1] = kit::pictureEntry(kPictureArchive, "Fonts.bmp", 2, false, true);
    ASSERT_TRUE(start(pictures, {{"Fonts.bmp", kit::encodeBmp(bitmapFontPicture())}}));
    for (const int32_t picture : {11, kWork, kFontPicture}) ASSERT_TRUE(graphics_.qvgsEnsurePicture(picture));
    initUiColours();
    resetScreenFramework();
    setTextEntryPicture(static_cast<int16_t>(kWork));
  }

  void TearDown() override { resetScreenFramework(); }

  void fillWork(uint16_t pixel) {
    const DisplayLock lock(&graphics_);
    graphics_.qvgsFillRect(kWork, pixel, -1, -1, -1, -1, 0);
  }
  uint16_t work(int32_t x, int32_t y) const { return pixelAt(kWork, x, y); }
  static uint16_t key() { return uiColours().colourKey.packed; }
};

}  // namespace vostrel::test
