/*
 * Checks what selecting a style by id does to the two overlays that the interface manager lays
 * over the screen. The fixture writes six styles to a definition file and loads it into a manager
 * bound to the running graphics; the tests then call uiSelectStyle and read the overlay slots back
 * from the graphics' presentation state. The manager's backdropOverlay and coverOverlay hold the
 * slot numbers that link the two sides, so they have to be read after the selection under test.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "support/graphics/graphics_fixture.h"
#include "ui/interface/interface_encoder.h"
#include "ui/interface/interface_manager.h"

namespace vostrel {
namespace {

// Does nothing with the event; the tests need its address, which the manager must hold in
// inputCallback after a selection.
int32_t acceptInput(InputEvent& /*event*/) { return 0; }

// Style n has kind n; style 0 shows pictures 11 to 14 by display width.
InterfaceDefinitionSource stylesDefinition() {
  InterfaceDefinitionSource source;
  for (int32_t kind = 0; kind <= 5; ++kind) {
    QviStyle style;
    style.id = kind;
    style.kind = kind;
    // The same four pictures go into each style, so the kinds that show no picture must ignore
    // them. At the starting width of 1024 the third one counts, which is why style 1 is expected
    // to show 13.
    style.source = {11, 12, 13, 14};
    style.colours = {QviColour{10, 20, 30}, QviColour{40, 50, 60}, QviColour{70, 80, 90}};
    source.styles.push_back(style);
  }
  return source;
}

class StyleSelectionTest : public test::GraphicsTest {
protected:
  void SetUp() override {
    // The graphics must be running before uiInit receives their address.
    ASSERT_TRUE(start({}));
    const std::string path = writeFile("Styles.qvi", encodeInterfaceDefinition(stylesDefinition()));
    ASSERT_TRUE(manager_.uiInit(path.c_str(), &graphics_, nullptr));
  }

  const OverlaySlot& overlay(int32_t slot) const {
    return graphics_.getPresentationState().overlays.overlays.at(static_cast<size_t>(slot));
  }

  void resizeDisplay(int32_t width, int32_t height) { graphics_.qvgsSetDisplayMode(-1, -1, width, height, 16); }

  InterfaceManager manager_;
};

TEST_F(StyleSelectionTest, DisplayWidthChoosesThePictureSource) {
  // 1152 matches none of the four known widths and falls back to the first source, 11, although it
  // lies between 1024 and 1280.
  const struct {
    int32_t width;
    int32_t height;
    int32_t source;
  } cases[] = {
      {640, 480, 11}, {800, 600, 12}, {1024, 768, 13}, {1280, 1024, 14}, {1152, 864, 11},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.width);
    // The resize comes before the selection, which picks the picture and sizes the backdrop by the
    // current display.
    resizeDisplay(test.width, test.height);
    ASSERT_TRUE(manager_.uiSelectStyle(0, acceptInput));
    const OverlaySlot& backdrop = overlay(manager_.backdropOverlay);
    EXPECT_EQ(backdrop.attributes.kind, kOverlayPicture);
    EXPECT_EQ(backdrop.attributes.p1, test.source);
    EXPECT_EQ(backdrop.attributes.p2, 0);
    EXPECT_EQ(backdrop.attributes.p3, 0);
    EXPECT_EQ(backdrop.attributes.p4, test.width);
    EXPECT_EQ(backdrop.attributes.p5, test.height);
    EXPECT_EQ(backdrop.w, test.width);
    EXPECT_EQ(backdrop.h, test.height);
  }
}

TEST_F(StyleSelectionTest, BackdropShowsTheStylesKind) {
  // Values left out of a row are zero, so {13} also demands that p2 to p10 are 0. Styles 2 and 4
  // both give a fill, but 4 is black whatever its colours say. The gradient has 0 in p1 and its
  // three colours in p2 to p10.
  const struct {
    int32_t style;
    int32_t kind;
    std::array<int32_t, 10> values;  // p1 to p10
  } cases[] = {
      {1, kOverlayAnimation, {13}},
      {2, kOverlayFill, {10, 20, 30}},
      {3, kOverlayDrawing, {}},
      {4, kOverlayFill, {0, 0, 0}},
      {5, kOverlayGradient, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.style);
    ASSERT_TRUE(manager_.uiSelectStyle(test.style, acceptInput));
    const OverlayAttributes& content = overlay(manager_.backdropOverlay).attributes;
    EXPECT_EQ(content.kind, test.kind);
    const std::array<int32_t, 10> values = {content.p1, content.p2, content.p3, content.p4, content.p5,
                                            content.p6, content.p7, content.p8, content.p9, content.p10};
    EXPECT_EQ(values, test.values);
    EXPECT_EQ(content.drawFunction, nullptr);
  }
}

TEST_F(StyleSelectionTest, SelectionLaysBackdropAndCoverOverTheScreen) {
  ASSERT_TRUE(manager_.uiSelectStyle(2, acceptInput));
  EXPECT_TRUE(manager_.styleSelected);
  EXPECT_EQ(manager_.styleId, 2);
  EXPECT_EQ(manager_.style, manager_.uiGetStyle(2));
  EXPECT_EQ(manager_.inputCallback, acceptInput);

  const OverlaySlot& backdrop = overlay(manager_.backdropOverlay);
  const OverlaySlot& cover = overlay(manager_.coverOverlay);
  EXPECT_EQ(backdrop.z, 0);
  EXPECT_EQ(cover.z, 1);
  EXPECT_FALSE(backdrop.transparent);
  EXPECT_TRUE(cover.transparent);
  for (const OverlaySlot* slot : {&backdrop, &cover}) {
    EXPECT_TRUE(slot->shown);
    EXPECT_EQ(slot->x, 0);
    EXPECT_EQ(slot->y, 0);
    // Nothing here changes the mode, so this is the size the fixture starts with.
    EXPECT_EQ(slot->w, 1024);
    EXPECT_EQ(slot->h, 768);
  }
  EXPECT_EQ(cover.attributes.kind, kOverlayDrawing);
  EXPECT_EQ(cover.attributes.drawFunction, nullptr);
}

TEST_F(StyleSelectionTest, ReselectingReplacesTheOverlays) {
  ASSERT_TRUE(manager_.uiSelectStyle(0, acceptInput));
  const int32_t firstBackdrop = manager_.backdropOverlay;
  const int32_t firstCover = manager_.coverOverlay;
  ASSERT_TRUE(manager_.uiSelectStyle(4, acceptInput));
  EXPECT_EQ(manager_.styleId, 4);
  // The old pair is gone and the new one took its slots.
  EXPECT_EQ(graphics_.getPresentationState().overlays.overlayHighWater, 2);
  EXPECT_EQ(manager_.backdropOverlay, firstBackdrop);
  EXPECT_EQ(manager_.coverOverlay, firstCover);
  // Equal slot numbers would also fit a selection that did nothing; the change from style 0's
  // picture to style 4's fill rules that out.
  EXPECT_EQ(overlay(manager_.backdropOverlay).attributes.kind, kOverlayFill);
}

TEST_F(StyleSelectionTest, UnknownStyleFailsAfterReleasingTheOldOne) {
  ASSERT_TRUE(manager_.uiSelectStyle(0, acceptInput));
  // The numbers are kept because the failed selection sets both fields to -1, after which the
  // manager no longer leads to the old slots.
  const int32_t oldBackdrop = manager_.backdropOverlay;
  const int32_t oldCover = manager_.coverOverlay;
  // 6 lies just past the last style and -1 just before the first. The second pass starts with
  // nothing selected, so it also covers a failure with no old style to release.
  for (const int32_t unknown : {6, -1}) {
    SCOPED_TRACE(unknown);
    EXPECT_FALSE(manager_.uiSelectStyle(unknown, acceptInput));
    EXPECT_EQ(manager_.lastError, 6006);
    EXPECT_EQ(manager_.errorDetail, unknown);
    EXPECT_FALSE(manager_.styleSelected);
    EXPECT_EQ(manager_.backdropOverlay, -1);
    EXPECT_EQ(manager_.coverOverlay, -1);
  }
  EXPECT_FALSE(overlay(oldBackdrop).inUse);
  EXPECT_FALSE(overlay(oldCover).inUse);
}

}  // namespace
}  // namespace vostrel
