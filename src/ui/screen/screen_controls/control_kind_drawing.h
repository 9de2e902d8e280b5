#pragma once

#include "gfx/system/graphics_system.h"
#include "ui/control_table/control_record.h"

namespace vostrel {

// The looks of the kinds that have one, drawn on the work picture. Only
// drawControl calls them, under the display lock, once the control's drawn
// state has taken its requested one.

// A text, number or list field: its boxed text, unless it is being edited.
void drawEntryField(GraphicsSystem& graphics, const ControlRecord& control);
// A cell of the screen's button picture for the button's look.
void drawButton(GraphicsSystem& graphics, const ControlRecord& control);
// A frame composed over the background, with the caption.
void drawCaptionedButton(GraphicsSystem& graphics, ControlRecord& control);
// A framed button whose lamp and text show its option's current value.
void drawOptionButton(GraphicsSystem& graphics, const ControlRecord& control);
// Texts that show whatever their state.
void drawStaticText(GraphicsSystem& graphics, const ControlRecord& control);
void drawStatusText(GraphicsSystem& graphics, const ControlRecord& control);

// The bitmap font a static text is drawn in: the large one, or the caption
// font when its table sets a width that the large one would run past, for it
// or for a caption it is drawn alike with (alike_captions.h).
int32_t staticTextFont(GraphicsSystem& graphics, const ControlRecord& control);

// The bitmap font a captioned button's caption is drawn in: the large one,
// or the smaller caption font when the large one would run into the frame's
// right rim; the 166-wide buttons always take the smaller one.
int32_t captionedButtonFont(GraphicsSystem& graphics, const ControlRecord& control);
// How far into its frame a captioned button's caption starts: 36, or, for a
// large-font caption that would stand nearer the rim than the marker there,
// midway between the marker and the rim.
int32_t captionedButtonCaptionDx(GraphicsSystem& graphics, const ControlRecord& control);

// The bitmap font a number field shows its value in: the large one, or the
// smaller caption font when the field's widest value would run out of the
// part of the field its redraw wipes.
int32_t numberEntryFont(GraphicsSystem& graphics, const ControlRecord& control);

// The x a number field's value, drawn in `font`, is right-aligned at: the
// right of the box's text area (4 inside the box, the width of the field on
// from x + 4), or up to 2 pixels further left where the value leaves that
// room, so that it keeps clear of the box's right side, which its black edge
// and shadow otherwise touch.
int32_t numberEntryRightEdge(GraphicsSystem& graphics, const ControlRecord& control, const char* text, int32_t font);

// The bitmap font a list field shows its chosen item in: the large one, or
// the smaller caption font when the item would run out of the field's box.
int32_t listEntryFont(GraphicsSystem& graphics, const ControlRecord& control);

}  // namespace vostrel
