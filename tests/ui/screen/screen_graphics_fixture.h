#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "dispatch_fixture.h"
#include "gfx/system/graphics_definitions.h"
#include "kit/picture_files.h"
#include "support/graphics/font_fixtures.h"
#include "support/graphics/graphics_fixture.h"
#include "ui/interface/ui_colours.h"

namespace vostrel::test {

// A started graphics system for the screen framework: the screen pictures
// (11 and 12, 1024 x 768), the bitmap fonts (15), a blank button picture and
// 25 pointer shapes, with the render thread stopped so that the test decides
// when a frame shows what was drawn.
class ScreenGraphicsTest : public GraphicsTest {
protected:
  static constexpr int32_t kButtonPicture = 20;
  static constexpr int32_t kPointerShapes = 25;

  void SetUp() override {
    DefinitionFileContents contents;
    for (int32_t picture = 1; picture <= kButtonPicture; ++picture) {
      PictureDefinition blank = kit::pictureEntry(kPictureArchive, "", 2, false, true);
      blank.width = 16;
      blank.height = 16;
      contents.pictures.push_back(blank);
    }
    for (const int32_t screen : {11, 12}) {
      contents.pictures[screen - 1].width = 1024;
      contents.pictures[screen - 1].height = 768;
    }
    contents.pictures[kButtonPicture - 1].width = 200;
    contents.pictures[kButtonPicture - 1].height = 200;
    contents.pictures[kFontPicture - 1] = kit::pictureEntry(kPictureArchive, "Fonts.bmp", 2, false, true);
    CursorDefinition shape;
    shape.picture = 1;
    shape.frameWidth = 16;
    shape.frameHeight = 16;
    shape.frameCount = 1;
    contents.cursors.assign(kPointerShapes, shape);
    writeFile("Screen.qvg", kit::encodeDefinitions(contents));
    makeArchive(kPictureArchive, {{"Fonts.bmp", kit::encodeBmp(bitmapFontPicture())}});
    ASSERT_GE(set_.openArchive(kPictureArchive, 0), 0);
    ASSERT_TRUE(graphics_.qvgsInit("Screen.qvg", kLayout1024x768Mode, &set_, 6'000'000, "Vostrel", 40, true, nullptr));
    graphics_.qvgsStopRenderThread();
    for (const int32_t picture : {1, 11, 12, kFontPicture, kButtonPicture}) {
      ASSERT_TRUE(graphics_.qvgsEnsurePicture(picture));
    }
    initUiColours();
  }

  void openScreenOf(std::vector<ControlRecord> controls, ScreenStateCallback state = nullptr) {
    screen_.open(std::move(controls), state);
    screenState().buttonPicture = kButtonPicture;
  }

  // The pointer shape on the screen once the next frame has shown it.
  int32_t shownCursor() {
    graphics_.qvgsFlip(true, false, true);
    return graphics_.qvgsGetCursor();
  }

  void showCursor(int32_t shape) {
    graphics_.qvgsSetCursor(shape);
    shownCursor();
  }

  // Presents a frame, so that only what is invalidated after it is pending.
  void presentPendingAreas() { graphics_.qvgsFlip(false, false, true); }

  const DirtyList& pendingAreas() const { return graphics_.getPresentationState().dirty; }

  ScreenHarness screen_;
};

}  // namespace vostrel::test
