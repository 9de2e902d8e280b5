#include "ui/screen/screen_controls/control_kind_drawing.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "ui/controls/option_buttons.h"
#include "ui/popup_menu/popup_menu.h"
#include "ui/screen/screen_controls/alike_captions.h"
#include "ui/screen/screen_controls/control_flags.h"
#include "ui/screen/screen_state.h"
#include "ui/screen/text_entry/text_entry.h"
#include "ui/interface/ui_colours.h"

namespace vostrel {

namespace {

constexpr int32_t kControlFont = 0;
constexpr int32_t kNarrowStaticTextFont = 1;
// Captioned buttons of this width carry the larger caption font.
constexpr int16_t kWideCaptionButtonWidth = 166;
constexpr int32_t kWideCaptionFont = 4;

// Texts stand this far inside their control's corner; an entry field's box
// is this much wider and higher than its text area.
constexpr int32_t kTextInset = 4;
constexpr int32_t kEntryBoxMargin = 8;
// How much further in than the text area's right a number keeps when it can.
constexpr int32_t kNumberRightEase = 2;

// How a control looks, in the order its looks are stacked in a picture: a
// button's cells and a framed button's rows both keep this order.
enum ControlLook : int16_t {
  kLookNormal = 0,
  kLookHover = 1,
  kLookPressed = 2,  // selected, or held down by the pointer
  kLookDisabled = 3,
};

// A picture button marked by its screen draws the marker cell over itself.
constexpr int32_t kMarkerCellX = 468;
// A dimmed button lets the screen show through.
constexpr int32_t kDimmedBlendLevel = 6;

// The rows of a framed button's frames after its look rows.
constexpr int32_t kCompositionRow = 0;
constexpr int32_t kOverlayRow = 4;
constexpr int32_t kNormalFrameRow = 5;
constexpr int32_t kNormalFrameBlendLevel = 10;
// The caption's place in the composed button.
constexpr int32_t kCaptionDx = 36;
constexpr int32_t kCaptionY = 16;
// A caption that would come nearer the frame's right rim (its last column)
// than the marker (which ends 25 pixels in) stands midway between the two,
// so that it crowds neither; one that would then keep less than 4 pixels
// clear of each takes the small font. The caption's edge and shadow reach a
// pixel past its measured width.
constexpr int32_t kCaptionMarkerEnd = 26;
constexpr int32_t kCaptionLeastClear = 4;
constexpr int32_t kCaptionShadow = 1;

// Option buttons have one size, and lamps lit or unlit in two frame columns.
constexpr int32_t kOptionOnColumn = 540;
constexpr int32_t kOptionOffColumn = 228;
constexpr int32_t kOptionCompositionY = 1;
constexpr int32_t kOptionWidth = 311;
constexpr int32_t kOptionHeight = 44;

ControlLook lookOf(const ControlRecord& control) {
  if (control.drawnState == kControlStateDisabled) return kLookDisabled;
  if (control.drawnState == kControlStateSelected || (control.flags & kControlArmed) != 0) return kLookPressed;
  if ((control.flags & kControlHover) != 0) return kLookHover;
  return kLookNormal;
}

// Only the normal look differs between kinds.
const UiColour& textColourOf(ControlLook look, const UiColour& normal) {
  const UiColourTable& colours = uiColours();
  switch (look) {
    case kLookDisabled: return colours.colourGrey;
    case kLookPressed: return colours.colourGreen;
    case kLookHover: return colours.colourMidGreen;
    case kLookNormal: break;
  }
  return normal;
}

// The y of a look (or frame row) in a picture where each sits one pixel below
// the one before it.
int32_t lookRowY(const ControlRecord& control, int32_t row) { return control.cellY + row * (control.h + 1); }

struct TextStyle {
  const UiColour* colour = nullptr;
  int32_t font = kControlFont;
  bool shadow = true;
  int32_t alignment = kBitmapAlignLeft;
};

void writeText(GraphicsSystem& graphics, int32_t picture, const char* text, int32_t x, int32_t y,
               const TextStyle& style) {
  if (text == nullptr) return;
  graphics.qvgsDrawBitmapText(kBitmapFontPicture, picture, text, x, y, style.colour->packed,
                              uiColours().colourBlack.packed, style.font, style.shadow, style.alignment,
                              kNoBackground);
}

}  // namespace

int32_t staticTextFont(GraphicsSystem& graphics, const ControlRecord& control) {
  if (control.w <= 0 || control.caption == nullptr || !graphics.qvgsPrepareBitmapFont(kBitmapFontPicture)) {
    return kControlFont;
  }
  const auto fitsLarge = [&](const char* caption) {
    int16_t width = 0;
    return !graphics.qvgsMeasureBitmapText(caption, kControlFont, &width, nullptr) || width <= control.w - kTextInset;
  };
  if (!fitsLarge(control.caption)) return kNarrowStaticTextFont;
  const std::vector<const char*>& alike = alikeCaptionsOf(control.caption);
  return std::all_of(alike.begin(), alike.end(), fitsLarge) ? kControlFont : kNarrowStaticTextFont;
}

namespace {

void eraseArea(GraphicsSystem& graphics, int32_t x, int32_t y, int32_t w, int32_t h) {
  graphics.qvgsFillRect(kScreenWorkPicture, uiColours().colourKey.packed, x, y, w, h, 0);
}

void eraseControl(GraphicsSystem& graphics, const ControlRecord& control) {
  eraseArea(graphics, control.x, control.y, control.w, control.h);
}

const UiColour& entryFrameColour(int16_t kind) {
  const UiColourTable& colours = uiColours();
  switch (kind) {
    case kControlTextEntry: return colours.colourLightRed;
    case kControlNumberEntry: return colours.colourBlue;
    default: break;
  }
  return colours.colourCyan;
}

// What an entry field shows: a text entry its string, a number entry its
// byte, a list field the text of the item its byte selects.
std::string entryText(const ControlRecord& control) {
  switch (control.kind) {
    case kControlTextEntry: return control.caption != nullptr ? control.caption : "";
    case kControlNumberEntry: return control.value != nullptr ? std::to_string(*control.value) : "";
    default: break;
  }
  return control.value != nullptr ? getPopupItemText(control.items, *control.value) : "";
}

void frameEntryBox(GraphicsSystem& graphics, const ControlRecord& control) {
  const int32_t w = control.w + kEntryBoxMargin;
  const int32_t h = control.h + kEntryBoxMargin;
  graphics.qvgsFrameRectRgb(kScreenWorkPicture, control.x + 1, control.y + 1, w, h, 0, 0, 0);
  const UiColour& frame = entryFrameColour(control.kind);
  graphics.qvgsFrameRectRgb(kScreenWorkPicture, control.x, control.y, w, h, frame.red, frame.green, frame.blue);
}

// Where a framed button is composed in the frames picture before it is
// copied to the screen, and where its frames come from.
struct FrameComposition {
  int32_t column = 0;         // the frames of the looks, and the composition area
  int32_t areaY = 0;          // the composition area's top
  int32_t overlayColumn = 0;  // the overlay over the normal look
  int32_t backgroundW = 0;    // the background under the normal frame
  int32_t backgroundH = 0;
};

// Composes the look of a framed button with its caption and puts it on the
// screen. The normal frame is see-through, so the background under the button
// is taken into the composition first.
void composeFramedButton(GraphicsSystem& graphics, const ControlRecord& control, const FrameComposition& frames,
                         const char* caption, int32_t font, int32_t captionDx = kCaptionDx) {
  const ControlLook look = lookOf(control);
  if (look == kLookNormal) {
    graphics.qvgsBlit(kScreenBackgroundPicture, control.x, control.y, frames.backgroundW, frames.backgroundH,
                      kButtonFramePicture, frames.column, frames.areaY);
    graphics.qvgsBlendBlit(kButtonFramePicture, frames.column, lookRowY(control, kNormalFrameRow), frames.backgroundW,
                           frames.backgroundH, kButtonFramePicture, frames.column, frames.areaY, 1,
                           kNormalFrameBlendLevel);
    graphics.qvgsTrans(kButtonFramePicture, frames.overlayColumn, lookRowY(control, kOverlayRow), control.w,
                       control.h, kButtonFramePicture, frames.column, frames.areaY);
  } else {
    graphics.qvgsBlit(kButtonFramePicture, frames.column, lookRowY(control, look), control.w, control.h,
                      kButtonFramePicture, frames.column, frames.areaY);
  }
  const TextStyle style{&textColourOf(look, uiColours().colourOlive), font};
  writeText(graphics, kButtonFramePicture, caption, frames.column + captionDx, kCaptionY, style);
  graphics.qvgsBlit(kButtonFramePicture, frames.column, frames.areaY, control.w, control.h, kScreenWorkPicture,
                    control.x, control.y);
}

// The characters of a value as a number field shows it, a minus sign too.
int numberDigits(int16_t value) { return static_cast<int>(std::to_string(value).size()); }

}  // namespace

int32_t numberEntryFont(GraphicsSystem& graphics, const ControlRecord& control) {
  const std::string widest(static_cast<size_t>(std::max(numberDigits(control.maximum), numberDigits(control.minimum))),
                           '0');
  int16_t width = 0;
  if (!graphics.qvgsPrepareBitmapFont(kBitmapFontPicture) ||
      !graphics.qvgsMeasureBitmapText(widest.c_str(), kControlFont, &width, nullptr)) {
    return kControlFont;
  }
  return width <= control.w ? kControlFont : kWideCaptionFont;
}

int32_t numberEntryRightEdge(GraphicsSystem& graphics, const ControlRecord& control, const char* text, int32_t font) {
  const int32_t textAreaRight = control.x + kTextInset + control.w;
  int16_t width = 0;
  if (!graphics.qvgsPrepareBitmapFont(kBitmapFontPicture) ||
      !graphics.qvgsMeasureBitmapText(text, font, &width, nullptr)) {
    return textAreaRight;
  }
  return textAreaRight - std::clamp(control.w - width, 0, kNumberRightEase);
}

int32_t listEntryFont(GraphicsSystem& graphics, const ControlRecord& control) {
  const std::string shown = entryText(control);
  int16_t width = 0;
  if (!graphics.qvgsPrepareBitmapFont(kBitmapFontPicture) ||
      !graphics.qvgsMeasureBitmapText(shown.c_str(), kControlFont, &width, nullptr)) {
    return kControlFont;
  }
  return width <= control.w ? kControlFont : kWideCaptionFont;
}

void drawEntryField(GraphicsSystem& graphics, const ControlRecord& control) {
  // The text entry draws the field it edits, caret and all.
  if (isTextEntryActive(&control)) return;
  if ((control.flags & kControlErase) != 0) {
    eraseArea(graphics, control.x + kTextInset, control.y + kTextInset, control.w, control.h + 2);
  }
  const std::string text = entryText(control);
  frameEntryBox(graphics, control);
  TextStyle style{&textColourOf(lookOf(control), uiColours().colourGrey)};
  int32_t x = control.x + kTextInset;
  if (control.kind == kControlNumberEntry) {
    style.alignment = kBitmapAlignRightEdge;
    style.font = numberEntryFont(graphics, control);
    x = numberEntryRightEdge(graphics, control, text.c_str(), style.font);
  } else if (control.kind != kControlTextEntry) {
    style.font = listEntryFont(graphics, control);
  }
  writeText(graphics, kScreenWorkPicture, text.c_str(), x, control.y + kTextInset, style);
}

void drawButton(GraphicsSystem& graphics, const ControlRecord& control) {
  if (control.drawnState == kControlStateHidden) {
    if ((control.flags & kControlKeepArea) == 0) eraseControl(graphics, control);
    return;
  }
  const int32_t picture = screenState().buttonPicture;
  const int32_t cellY = lookRowY(control, lookOf(control));
  if ((control.flags & kControlDimmed) != 0) {
    graphics.qvgsBlendBlit(picture, control.cellX, cellY, control.w, control.h, kScreenWorkPicture, control.x,
                           control.y, 1, kDimmedBlendLevel);
    return;
  }
  graphics.qvgsTrans(picture, control.cellX, cellY, control.w, control.h, kScreenWorkPicture, control.x, control.y);
  if ((control.flags & kControlMarked) != 0) {
    graphics.qvgsTrans(picture, kMarkerCellX, cellY, control.w, control.h, kScreenWorkPicture, control.x, control.y);
  }
}

namespace {

// The caption's width in the large font, or none when it cannot be measured.
std::optional<int32_t> largeCaptionWidth(GraphicsSystem& graphics, const ControlRecord& control) {
  int16_t width = 0;
  if (control.caption == nullptr || !graphics.qvgsPrepareBitmapFont(kBitmapFontPicture) ||
      !graphics.qvgsMeasureBitmapText(control.caption, kControlFont, &width, nullptr)) {
    return std::nullopt;
  }
  return width;
}

// The pixels a caption of that width leaves free between the marker and the
// rim, which a caption in its midst shares out to either side.
int32_t captionRoomBesideTheMarker(const ControlRecord& control, int32_t width) {
  const int32_t rim = control.w - 1;
  return rim - kCaptionMarkerEnd - (width + kCaptionShadow);
}

}  // namespace

int32_t captionedButtonFont(GraphicsSystem& graphics, const ControlRecord& control) {
  if (control.w == kWideCaptionButtonWidth) return kWideCaptionFont;
  const std::optional<int32_t> width = largeCaptionWidth(graphics, control);
  if (!width) return kControlFont;
  return captionRoomBesideTheMarker(control, *width) >= 2 * kCaptionLeastClear ? kControlFont : kWideCaptionFont;
}

int32_t captionedButtonCaptionDx(GraphicsSystem& graphics, const ControlRecord& control) {
  if (captionedButtonFont(graphics, control) != kControlFont) return kCaptionDx;
  const std::optional<int32_t> width = largeCaptionWidth(graphics, control);
  if (!width) return kCaptionDx;
  return std::min(kCaptionDx, kCaptionMarkerEnd + captionRoomBesideTheMarker(control, *width) / 2);
}

void drawCaptionedButton(GraphicsSystem& graphics, ControlRecord& control) {
  const bool hidden = control.drawnState == kControlStateHidden;
  // A button hidden before its screen opened has nothing of its own on the
  // screen yet, so erasing would wipe what the screen drew there.
  if (hidden && (control.flags & kControlHiddenAtStart) != 0) return;
  setControlFlags(control, kControlHiddenAtStart, false);
  if (hidden) {
    eraseControl(graphics, control);
    return;
  }
  const FrameComposition frames{control.cellX, lookRowY(control, kCompositionRow), control.cellX, control.w,
                                control.h};
  composeFramedButton(graphics, control, frames, control.caption, captionedButtonFont(graphics, control),
                      captionedButtonCaptionDx(graphics, control));
}

void drawOptionButton(GraphicsSystem& graphics, const ControlRecord& control) {
  if (control.drawnState == kControlStateHidden) {
    eraseControl(graphics, control);
    return;
  }
  int16_t value = 0;
  const char* text = getOptionButtonText(control.id, &value);
  // The lamp shows the value; the rim over it is the same either way.
  const FrameComposition frames{value != 0 ? kOptionOnColumn : kOptionOffColumn, kOptionCompositionY, control.cellX,
                                kOptionWidth, kOptionHeight};
  composeFramedButton(graphics, control, frames, text, kControlFont);
}

void drawStaticText(GraphicsSystem& graphics, const ControlRecord& control) {
  const TextStyle style{&uiColours().colourGrey, staticTextFont(graphics, control)};
  writeText(graphics, kScreenWorkPicture, control.caption, control.x + kTextInset, control.y + kTextInset, style);
}

void drawStatusText(GraphicsSystem& graphics, const ControlRecord& control) {
  const int32_t x = control.x + kTextInset;
  const int32_t y = control.y + kTextInset;
  eraseArea(graphics, x, y, control.w + 2, control.h);
  const TextStyle style{&uiColours().colourOlive, kControlFont, false};
  writeText(graphics, kScreenWorkPicture, control.caption, x, y, style);
}

}  // namespace vostrel
