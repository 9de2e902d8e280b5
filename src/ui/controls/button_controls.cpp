#include "ui/controls/button_controls.h"

#include "gfx/presentation/dirty_areas/rect_geometry.h"
#include "gfx/system/graphics_system.h"
#include "ui/control_table/control_draw_contexts.h"

namespace vostrel {

namespace {

// A toggle's picture holds the four state rows for value 0, then four for value 1.
constexpr int32_t kToggleRowsPerValue = 4;
constexpr int32_t kToggleCaptionGap = 5;

bool isDrawnState(int32_t state) { return state >= kControlNormal && state <= kControlDisabled; }

int32_t captionFont(const QviButtonFields& button, int32_t state) {
  switch (state) {
    case kControlNormal: return button.font;
    case kControlDisabled: return button.disabledFont;
    default: return button.highlightFont;
  }
}

// The caption is drawn only inside the part being repainted, so that it never
// paints over overlays above this one that the composition has already drawn.
class CaptionClip {
public:
  CaptionClip(GraphicsSystem& graphics, const PixelRect& part) : graphics_(graphics) {
    graphics_.qvgsSetClipRect(part.x, part.y, part.w, part.h);
  }
  ~CaptionClip() { graphics_.qvgsSetClipRect(0, 0, 0, 0); }
  CaptionClip(const CaptionClip&) = delete;
  CaptionClip& operator=(const CaptionClip&) = delete;

private:
  GraphicsSystem& graphics_;
};

// The control's caption; null when its panel is closed and the text is gone.
const char* captionText(const PanelControl& control) {
  return control.textBuffer.empty() ? nullptr : control.textBuffer.data();
}

// Copies, with the colour key, row `row` (rows of the element's height) of
// the element's picture to (x, y), only where it meets `part`.
void copyPictureRow(const QviElement& element, int32_t row, int32_t pictureWidth, int32_t destination, int32_t x,
                    int32_t y, const PixelRect& part, GraphicsSystem& graphics) {
  const PixelRect area = rectIntersection({x, y, pictureWidth, element.height}, part);
  if (rectIsEmpty(area)) return;
  graphics.qvgsTrans(element.button.pictureSlot, area.x - x, row * element.height + area.y - y, area.w, area.h,
                     destination, area.x, area.y);
}

}  // namespace

bool uiInitButtonControl(PanelControl& control) {
  if (control.element == nullptr) return false;
  control.state = kControlHidden;
  control.enabled = false;
  control.value = 0;
  if (control.element->look == kLookRadioButton) control.group = control.element->button.groupOrFirstFrame;
  return true;
}

bool uiChooseButtonDrawer(QviPanel& /*panel*/, PanelControl& control, OverlayAttributes& content, bool& transparent) {
  const QviElement& element = *control.element;
  switch (element.look) {
    case kLookRadioButton:
    case kLookCheckBox: content = controlDrawing<uiDrawToggleButton>(control); break;
    case kLookPictureStrip:
      // The strip's columns are frames and its rows states; the state's row
      // is chosen later by moving the source down.
      content = {};
      content.kind = kOverlayPicture;
      content.p1 = element.button.pictureSlot;
      content.p2 = element.button.groupOrFirstFrame * element.width;
      content.p3 = 0;
      content.p4 = element.width;
      content.p5 = element.height;
      break;
    case kLookPictureCaption: content = controlDrawing<uiDrawPictureCaptionButton>(control); break;
    case kLookCaption: content = controlDrawing<uiDrawCaptionButton>(control); break;
    case kLookHotArea: content = nothingDrawn(); break;
    default: return false;
  }
  transparent = true;
  return true;
}

void uiDrawCaptionButton(int32_t destination, int32_t x, int32_t y, int32_t partX, int32_t partY, int32_t partW,
                         int32_t partH, PanelControl& control, GraphicsSystem& graphics) {
  const char* caption = captionText(control);
  if (!isDrawnState(control.state) || caption == nullptr) return;
  const QviElement& element = *control.element;
  const CaptionClip clip(graphics, {x + partX, y + partY, partW, partH});
  graphics.qvgsDrawTextCentredAt(captionFont(element.button, control.state), destination, x + element.width / 2, y,
                                 caption);
}

void uiDrawPictureCaptionButton(int32_t destination, int32_t x, int32_t y, int32_t partX, int32_t partY,
                                int32_t partW, int32_t partH, PanelControl& control, GraphicsSystem& graphics) {
  if (!isDrawnState(control.state)) return;
  const QviElement& element = *control.element;
  const PixelRect part{x + partX, y + partY, partW, partH};
  copyPictureRow(element, control.state, element.width, destination, x, y, part, graphics);
  const char* caption = captionText(control);
  if (caption == nullptr) return;
  // Pressed, the caption sinks in with the picture.
  const int32_t sink = control.state == kControlPressed ? 1 : 0;
  const CaptionClip clip(graphics, part);
  graphics.qvgsDrawTextCentredAt(captionFont(element.button, control.state), destination,
                                 x + element.width / 2 + sink, y + element.height / 4 + sink, caption);
}

void uiDrawToggleButton(int32_t destination, int32_t x, int32_t y, int32_t partX, int32_t partY, int32_t partW,
                        int32_t partH, PanelControl& control, GraphicsSystem& graphics) {
  if (!isDrawnState(control.state)) return;
  const QviElement& element = *control.element;
  const PixelRect part{x + partX, y + partY, partW, partH};
  int32_t pictureWidth = 0;
  int32_t pictureHeight = 0;
  if (!graphics.qvgsGetPictureDims(element.button.pictureSlot, pictureWidth, pictureHeight)) pictureWidth = 0;
  copyPictureRow(element, control.state + kToggleRowsPerValue * control.value, pictureWidth, destination, x, y, part,
                 graphics);
  const char* caption = captionText(control);
  if (caption == nullptr) return;
  const int32_t font = captionFont(element.button, control.state);
  // Centred on the element's own caption, so that a changed text keeps its line.
  const int32_t captionHeight =
      element.caption != nullptr ? graphics.qvgsGetTextHeight(font, element.caption) : 0;
  const CaptionClip clip(graphics, part);
  graphics.qvgsDrawTextLeftAt(font, destination, x + pictureWidth + kToggleCaptionGap,
                              y + element.height / 2 - captionHeight / 2, caption);
}

}  // namespace vostrel
