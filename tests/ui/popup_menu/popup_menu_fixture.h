#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "gfx/colour_packing.h"
#include "gfx/system/ready_graphics.h"
#include "kit/interface_definition.h"
#include "kit/picture_files.h"
#include "support/graphics/font_fixtures.h"
#include "support/graphics/graphics_fixture.h"
#include "ui/control_table/control_record.h"
#include "ui/interface/interface_manager.h"
#include "ui/popup_menu/popup_menu.h"
#include "ui/popup_menu/popup_menu_state.h"
#include "ui/interface/ui_colours.h"

namespace vostrel::test {

// A graphics system with the screen pictures (11 and 12, 1024 x 768), the
// bitmap fonts (15) and the menu's work picture (32, 600 x 600), and an
// interface manager on the game folder's definition with its base panel 0
// open; panel 2 is the menu's panel.
class PopupMenuTest : public GraphicsTest {
protected:
  static constexpr int32_t kMenuPicture = 32;
  static constexpr int32_t kMenuPanel = 2;

  void SetUp() override {
    std::vector<PictureDefinition> pictures;
    for (int32_t picture = 1; picture <= kMenuPicture; ++picture) {
      PictureDefinition blank = kit::pictureEntry(kPictureArchive, "", 2, false, true);
      blank.width = 16;
      blank.height = 16;
      pictures.push_back(blank);
    }
    for (const int32_t screen : {11, 12}) {
      pictures[screen - 1].width = 1024;
      pictures[screen - 1].height = 768;
    }
    pictures[kMenuPicture - 1].width = 600;
    pictures[kMenuPicture - 1].height = 600;
    pictures[kFontPicture - 1] = kit::pictureEntry(kPictureArchive, "Fonts.bmp", 2, false, true);
    ASSERT_TRUE(start(pictures, {{"Fonts.bmp", kit::encodeBmp(bitmapFontPicture())}}));
    for (const int32_t picture : {11, 12, kFontPicture, kMenuPicture}) ASSERT_TRUE(graphics_.qvgsEnsurePicture(picture));
    initUiColours();
    const std::string definition = writeFile("TEVI_Editor.qvi", kit::encodeKitInterfaceDefinition());
    ASSERT_TRUE(manager_.uiInit(definition.c_str(), &graphics_, nullptr));
    setInterfaceManager(&manager_);
    // As under every screen: the base panel, which passes pointer moves off the menu on to open panels.
    ASSERT_TRUE(manager_.uiOpenPanel(0, 0, 0, 100, nullptr));
    setPopupScrollCallback(nullptr, 1);
    setPopupMarkCallback(nullptr, 1);
  }

  void TearDown() override {
    closePopupMenu(nullptr);
    setPopupScrollCallback(nullptr, 1);
    setPopupMarkCallback(nullptr, 1);
    setInterfaceManager(nullptr);
  }

  // A list field at (x, y) over `items`, bound to value_.
  ControlRecord listField(PopupMenuItem* items, int16_t x, int16_t y, int16_t kind = kControlPopupList) {
    ControlRecord field;
    field.kind = kind;
    field.x = x;
    field.y = y;
    field.items = items;
    field.value = &value_;
    return field;
  }

  // A point of an item of the open menu, (dx, dy) from the item's corner, on the screen.
  static InputEvent eventAt(int32_t type, const PopupMenuItem& item, int32_t dx, int32_t dy) {
    const PopupMenuState& menu = popupMenuState();
    InputEvent event;
    event.type = type;
    event.x = menu.x + item.x + dx;
    event.y = menu.y + item.y + dy;
    return event;
  }

  uint16_t rgb(uint8_t red, uint8_t green, uint8_t blue) const {
    return packColour(graphics_.qvgsIsRgb555(), red, green, blue);
  }

  // A pixel of the menu's picture, read as the program reads: under the display lock.
  uint16_t menuPixel(int32_t x, int32_t y) {
    const DisplayLock lock(&graphics_);
    return pixelAt(kMenuPicture, x, y);
  }

  // The pixel that shows a text's face colour: the first glyph's column 0,
  // row 2 (see the font fixture) of a text written at (x, y).
  uint16_t textFaceAt(int32_t x, int32_t y) { return menuPixel(x, y + 2); }

  void fillMenuPicture(uint16_t pixel) {
    const DisplayLock lock(&graphics_);
    graphics_.qvgsFillRect(kMenuPicture, pixel, -1, -1, -1, -1, 0);
  }

  InterfaceManager manager_;
  uint8_t value_ = 0;
};

inline PopupMenuItem textItem(int16_t id, const char* text, int16_t alternative = 0) {
  PopupMenuItem item;
  item.type = kPopupText;
  item.id = id;
  item.text = text;
  item.alternative = alternative;
  return item;
}

inline PopupMenuItem listEnd() { return PopupMenuItem{}; }

}  // namespace vostrel::test
