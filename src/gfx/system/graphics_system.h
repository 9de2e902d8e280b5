#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/colour_packing.h"
#include "gfx/drawing/drawing_state.h"
#include "gfx/cursor/cursor_state.h"
#include "gfx/presentation/frames/display_mutex.h"
#include "gfx/presentation/presentation_state.h"
#include "gfx/system/graphics_definitions.h"
#include "gfx/system/graphics_errors.h"
#include "gfx/text/text_state.h"
#include "gfx/pictures/picture_slot.h"
#include "gfx/pictures/picture_surface.h"
#include "platform/display/display_window.h"
#include "platform/display/video_subsystem.h"

namespace vostrel {

class PictureArchiveSet;

// Milliseconds between frames until qvgsInit sets the real interval.
inline constexpr int32_t kUnsetFrameInterval = 1'000'000;
inline constexpr int32_t kAgingIntervalMs = 5000;
inline constexpr uint16_t kFullGammaLevel = 65535;
inline constexpr int32_t kScreenDepth = 16;
inline constexpr int32_t kMinimumWindowedDesktopDepth = 15;

inline constexpr int32_t kBackBufferPicture = 0;
inline constexpr int32_t kScreenBackgroundPicture = 11;
inline constexpr int32_t kScreenWorkPicture = 12;

// Called with the new window during qvgsInit; non-zero aborts the start.
using WindowHook = int32_t (*)(platform::DisplayWindow& window);

// The program's one drawing object: the window and its presentation, the
// back buffer every screen draws into, the front buffer that is shown, and
// the pictures of the definition file, loaded on demand from the picture
// archives under a memory budget. Only one may exist at a time; a second one
// is refused (5003) and stays unusable.
//
// Operations report failure through their result and leave a code in the last
// error (graphics_errors.h); success leaves the last error as it was.
class GraphicsSystem {
public:
  GraphicsSystem();
  ~GraphicsSystem();
  GraphicsSystem(const GraphicsSystem&) = delete;
  GraphicsSystem& operator=(const GraphicsSystem&) = delete;

  // --- Life ----------------------------------------------------------------

  // Display modes 0 to 3 are 640 x 480, 800 x 600, 1024 x 768 and
  // 1280 x 1024, all at 16 bits per pixel; any other fails with 5015. An
  // empty definition file name gives pictures 0 and 1 only.
  bool qvgsInit(std::string_view definitionFileName, int32_t displayMode, PictureArchiveSet* archives, int32_t budget,
                std::string_view windowTitle, int32_t interval, bool windowedStart, WindowHook windowHook);
  // Closes the window and frees the display surfaces and every picture.
  void qvgsRelease();

  // --- Display and window --------------------------------------------------

  // -1 keeps a value; the two flags are signed bytes.
  void qvgsSetDisplayMode(int8_t minimise, int8_t windowedMode, int32_t width, int32_t height, int32_t depth);
  // Null out-pointers are skipped.
  void qvgsGetDisplayMode(uint8_t* minimise, uint8_t* windowedMode, int32_t* width, int32_t* height,
                          int32_t* depth) const;
  // Switches only when both the width and the height differ from the current
  // ones. A presentation the caller paused stays paused; else the whole new
  // screen is presented.
  bool qvgsChangeResolution(int32_t width, int32_t height);
  // Windowed only: puts the window's client area at screen (x, y).
  void qvgsPlaceWindow(int32_t x, int32_t y);
  bool qvgsHasDisplayMode(int32_t width, int32_t height, int32_t bits) const;
  void qvgsEnumDisplayModes();
  void qvgsClientToScreen(int32_t x, int32_t y, int32_t& screenX, int32_t& screenY) const;
  void qvgsScreenToClient(int32_t x, int32_t y, int32_t& clientX, int32_t& clientY) const;

  int32_t qvgsGetScreenWidth() const { return screenWidth; }
  int32_t qvgsGetScreenHeight() const { return screenHeight; }
  int32_t qvgsGetScreenDepth() const { return screenDepth; }
  platform::DisplayWindow* qvgsGetWindow() const { return window.get(); }
  // The archive set given to qvgsInit, null before.
  PictureArchiveSet* qvgsGetArchiveSet() const { return archiveSet; }
  bool qvgsIsRgb555() const { return rgb555 != 0; }
  bool qvgsIsReady() const { return ready != 0; }
  uint32_t qvgsGetLastError() const { return lastError; }
  int32_t qvgsGetErrorDetail() const { return errorDetail; }
  int32_t qvgsGetClientOriginX() const { return clientOriginX; }
  int32_t qvgsGetClientOriginY() const { return clientOriginY; }
  // The front buffer, which the window shows.
  PictureSurface* qvgsGetPrimarySurface() const { return primarySurface.get(); }
  PictureSurface* qvgsGetBackBufferSurface() const { return backBufferSurface.get(); }

  // Moves the gamma ramp's end levels to the given ones, in steps of 40 ms
  // over `duration`. Nothing where the desktop offers no gamma ramp.
  void qvgsSetGamma(uint16_t red, uint16_t green, uint16_t blue, int32_t duration);
  void qvgsRestoreGamma(int32_t duration);

  // --- Pictures ------------------------------------------------------------

  // Loads the picture unless it is loaded; an evicted picture comes back here.
  bool qvgsEnsurePicture(int32_t picture);
  // 0 x 0 unless the picture is or can be loaded.
  bool qvgsGetPictureDims(int32_t picture, int32_t& width, int32_t& height);
  PictureSurface* qvgsGetPictureSurface(int32_t picture) const;
  bool qvgsUnloadPicture(int32_t picture);
  // Repoint the picture at another entry or archive and unload it, so that
  // its next use loads the new one. Names keep at most 39 characters.
  bool qvgsSetPictureSource(int32_t picture, std::string_view entryName, std::string_view archiveName);
  bool qvgsSetPictureArchive(int32_t picture, std::string_view archiveName);
  bool qvgsSetPictureEntry(int32_t picture, std::string_view entryName);
  // Gives an unloaded picture a blank keyed surface; false for a loaded one.
  bool qvgsCreateBlankPicture(int32_t picture, int32_t width, int32_t height);
  // A null key switches keying off for the picture; the surface keeps its key.
  bool qvgsSetColorKey(int32_t picture, const ColourTriple* key);
  bool qvgsSetColorKeyRgb(int32_t picture, uint8_t red, uint8_t green, uint8_t blue);
  // The pixels of the rectangle's top-left corner (of the whole surface
  // without one) and the pitch in bytes; null when the picture is not loaded
  // (5021), already locked (5023) or has no surface or the rectangle does
  // not lie inside it (5022).
  uint16_t* qvgsLockSurface(int32_t picture, const PictureRect* rect, int32_t& pitch);
  void qvgsUnlockSurface(int32_t picture);
  // Lends a surface to the last picture for an overlay fade; charges nothing.
  void qvgsBindScratchPicture(int32_t width, int32_t height, bool keyed, std::shared_ptr<PictureSurface> surface);
  // One aging tick for every loaded purgeable picture.
  void qvgsAgePictures();

  // --- Presentation, overlays and the software cursor (gfx/presentation, gfx/cursor)
  // The game thread draws into the back buffer (picture 0) and marks what
  // changed; the render thread composes the overlays and the cursor over it
  // and copies the changed areas into the front buffer, every frameInterval
  // ms; the main thread shows the front buffer (qvgsPresentOnMainThread).
  // The display lock keeps the two threads apart. It is recursive, and every
  // operation below takes it itself where it must.

  // true waits for the display lock, false releases it. Every drawing
  // sequence: lock, draw, invalidate what changed, unlock.
  void qvgsLockDisplay(bool take);
  void qvgsInvalidateRect(int32_t x, int32_t y, int32_t w, int32_t h);
  // The next frame presents the whole screen; `tag` is not used.
  void qvgsInvalidateScreen(int32_t tag);
  void qvgsInvalidateOverlay(int32_t slot);
  // (dx, dy) from the overlay's corner.
  void qvgsInvalidateOverlayPart(int32_t slot, int32_t dx, int32_t dy, int32_t w, int32_t h);
  // As qvgsInvalidateRect, for callers that hold the display lock.
  void qvgsAddDirtyRect(int32_t x, int32_t y, int32_t w, int32_t h);

  // A slot number, or -1 with 5025 when all overlays are in use. A size of
  // exactly 1024 x 768 stands for the screen's size. A transparent overlay
  // hides what lies beneath only inside the opaque rectangle given.
  int32_t qvgsCreateOverlay(int32_t x, int32_t y, int32_t w, int32_t h, bool transparent, int32_t z, bool shown,
                            const OverlayAttributes& attributes, int32_t opaqueX, int32_t opaqueY, int32_t opaqueW,
                            int32_t opaqueH);
  // The overlay operations return true. They do nothing on a number outside
  // the table, nor on a free slot, except that attributes and glides take a
  // free slot as it is.
  bool qvgsDeleteOverlay(int32_t slot);
  bool qvgsMoveOverlay(int32_t slot, int32_t x, int32_t y);
  bool qvgsGetOverlayAttributes(int32_t slot, OverlayAttributes& attributes) const;
  bool qvgsSetOverlayAttributes(int32_t slot, const OverlayAttributes& attributes);
  bool qvgsSetOverlayZ(int32_t slot, int32_t z);
  // Above every other overlay.
  bool qvgsRaiseOverlay(int32_t slot);
  int32_t qvgsGetTopOverlayZ() const;
  // Moves in equal steps, one per frame, over `duration` ms.
  bool qvgsGlideOverlay(int32_t slot, int32_t x, int32_t y, int32_t duration, bool deleteOnArrival);
  // In kFadeSteps steps over `duration` ms: out by dissolving (1) or shrinking
  // to the centre (2), in by dissolving (3) or growing from it (4). Any other
  // mode, or a request while a fade runs, hides or shows at once.
  bool qvgsFadeOutOverlay(int32_t slot, int32_t mode, int32_t duration, bool deleteAtEnd);
  bool qvgsFadeInOverlay(int32_t slot, int32_t mode, int32_t duration);
  // Moves, restyles and re-sorts in one step; with opaqueDx >= 0 the four
  // opaque deltas widen the opaque rectangle.
  bool qvgsSetOverlay(int32_t slot, int32_t x, int32_t y, bool transparent, int32_t z, bool shown,
                      const OverlayAttributes& attributes, int32_t opaqueDx, int32_t opaqueDy, int32_t opaqueDw,
                      int32_t opaqueDh);
  // The frame's overlay steps.
  void qvgsStepGlides();
  void qvgsStepOverlayTimers(int32_t now);
  // Draws the overlays under the dirty areas into picture 0, bottom to top.
  void qvgsComposeOverlays();

  // Presents one frame from the back buffer into the front buffer.
  void qvgsFlip(bool serviceCursor, bool stepOverlays, bool takeLock);
  // What the render thread runs when it wakes: a frame when one is due, else
  // at most one cursor move between frames. Tests call it with the thread stopped.
  void qvgsFrameTick();
  // Under the display lock: the time at which the render thread next has
  // something to present (a marked area, an overlay or cursor that moves or
  // changes frame, pictures to age), none when only a change made by another
  // thread can give it work.
  std::optional<int32_t> renderWorkDueTime(int32_t now) const;
  // Under the display lock: whether that time now comes before the render
  // thread means to wake, so that it must be woken.
  bool renderWorkComesSooner() const;
  void qvgsStartRenderThread();
  // Must not be called while holding the display lock.
  void qvgsStopRenderThread();
  // Main thread: shows the part of the front buffer that frames changed.
  // True when something was shown.
  bool qvgsPresentOnMainThread();
  // The same through any sink: the display lock is held only while the
  // changed rows are copied out, never while the sink shows them.
  bool presentTo(platform::FrameSink& sink);
  // Pausing presents a last frame with the cursor hidden; resuming shows the
  // cursor and presents the whole screen.
  void qvgsPausePresentation(bool pause);
  bool qvgsIsPresentationPaused() const { return presentation.presentationPaused.load(); }
  void qvgsSetCursorOnlyMode(bool cursorOnly);
  bool qvgsIsCursorOnlyMode() const { return presentation.cursorOnlyMode != 0; }
  void qvgsSetFrameCallback(FrameCallback callback);
  // A null function goes back to copying.
  void qvgsSetCustomPresent(CustomPresent present);
  void qvgsClearCustomPresent();
  // No frames come while the screen is blank; a flip asked for paints it
  // black. Ending the blank puts the pointer at (100, 100) and shows the cursor.
  void qvgsSetBlankScreen(bool blank);
  void qvgsSetCursorBetweenFrames(bool betweenFrames);
  // Picture 0 is the back buffer (true) or the front buffer (false).
  void qvgsTargetBackBuffer(bool backBuffer);
  // The area (the whole screen when x < 0) of picture 0 as a 24-bit BMP; an
  // empty name takes the first free "Screen%02d.bmp" from 1 to 99.
  bool qvgsSaveScreenshot(int32_t x, int32_t y, int32_t w, int32_t h, std::string_view fileName);
  // Reports a failed copy of the frame or the cursor by its call site.
  int32_t qvgsTraceDrawError(int32_t callSite, uint32_t result, const std::array<int32_t, 8>& values) const;

  // The cursor: false with 5018 when its save surfaces cannot be made; with no
  // cursor shapes it stays off, and every cursor call below does nothing.
  bool qvgsInitCursor();
  bool qvgsReleaseCursor();
  bool qvgsGetMaxCursorSize(int32_t& width, int32_t& height) const;
  // Shapes are numbered from 1; one without frames cannot be chosen. The shape
  // changes on the screen at the next service.
  bool qvgsSetCursor(int32_t shape);
  // The shape shown, -1 for none or while the cursor is off.
  int32_t qvgsGetCursor() const;
  // Of the current shape; null out-pointers are skipped, and all are without one.
  bool qvgsGetCursorInfo(int32_t* width, int32_t* height, int32_t* hotX, int32_t* hotY) const;
  // Moves the pointer to screen position (x, y).
  bool qvgsSetCursorPos(int32_t x, int32_t y);
  // Hides and shows nest.
  bool qvgsHideCursor();
  bool qvgsShowCursor();
  // Render thread, under the display lock: draws the cursor into the back
  // buffer before a frame is presented, takes it out after, and moves it on
  // the front buffer between frames.
  bool qvgsServiceCursor(int32_t now);
  bool qvgsCursorRepairBuffer();
  bool qvgsForceServiceCursor(int32_t now);

  const PresentationState& getPresentationState() const { return presentation; }
  const CursorState& getCursorState() const { return cursor; }

private:
  OverlaySlot* overlayAt(int32_t slot);
  void addOverlayDirty(const OverlaySlot& slot);
  void releaseOverlay(OverlaySlot& slot);
  void cancelFade(OverlaySlot& slot);
  void setShownAtOnce(OverlaySlot& slot, bool shown);
  bool startFade(OverlaySlot& slot, int32_t mode, int32_t duration);
  void endFade(OverlaySlot& slot);
  void moveOverlayTo(OverlaySlot& slot, int32_t x, int32_t y);
  void drawOverlay(OverlaySlot& slot);
  void drawOverlayPart(OverlaySlot& slot, int32_t part, int32_t destination, int32_t originX, int32_t originY);
  void drawFadeSurface(const OverlaySlot& slot);
  void renderThreadMain();
  void paintBlankScreen();
  void copyDirtyAreas();
  void markUpload(const PixelRect& area);
  struct CursorChange;
  CursorChange detectCursorChange(int32_t now) const;
  // Shown, or hidden since the last service.
  bool cursorIsShown() const;
  // Moved, changed shape or frame, hidden or shown since the last service.
  bool cursorHasChangeToShow(int32_t now) const;
  CursorPlacement updateCursorShape(const CursorChange& change, int32_t now);
  void finishCursorService(const CursorChange& change);
  bool cursorCopy(PictureSurface* from, int32_t sx, int32_t sy, int32_t w, int32_t h, PictureSurface* to,
                  int32_t dx, int32_t dy, bool keyed, int32_t callSite);

public:
  // --- Blits, pixel effects and drawing primitives (gfx/drawing) -----------
  // Copies take a source picture with the corner (sx, sy) and size (w, h) of
  // its area and a destination picture with the corner (dx, dy). Clipped
  // operations clip into picture 0 against the screen and into any picture
  // against the clip rectangle while it is set. Whatever is left must lie
  // inside both pictures: anything else fails with 5024 and draws nothing.
  // Colours ending in Color are 0xBBGGRR, Rgb forms take 8-bit channels, and
  // a uint16_t colour is a pixel in the display format.

  // Opaque and keyed copies, loading the pictures and clipped. An 8-bit source
  // goes through its palettes with index 0 transparent.
  bool qvgsBlit(int32_t source, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t destination, int32_t dx,
                int32_t dy);
  bool qvgsTrans(int32_t source, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t destination, int32_t dx,
                 int32_t dy);
  // The same without loading or clipping.
  bool qvgsBlitFast(int32_t source, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t destination, int32_t dx,
                    int32_t dy);
  bool qvgsTransFast(int32_t source, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t destination, int32_t dx,
                     int32_t dy);
  // Scales the sw x sh area into dw x dh; clipping crops the scaled copy.
  bool qvgsStretchBlit(int32_t source, int32_t sx, int32_t sy, int32_t sw, int32_t sh, int32_t destination,
                       int32_t dx, int32_t dy, int32_t dw, int32_t dh);
  // Key pixels stay key, every other pixel becomes `colour`.
  bool qvgsSilhouetteBlit(int32_t source, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t destination,
                          int32_t dx, int32_t dy, uint16_t colour);
  // Keyed copy at double size.
  bool qvgsZoomTransBlit(int32_t source, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t destination,
                         int32_t dx, int32_t dy);
  // A width of 0 or less switches clipping off. Always true.
  bool qvgsSetClipRect(int32_t x, int32_t y, int32_t w, int32_t h);
  // Level 0 copies, 1 to 14 mix (16 - level)/16 of the source with level/16
  // of the destination, 15 draws nothing. Keyed leaves key pixels of either.
  bool qvgsBlendBlit(int32_t source, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t destination, int32_t dx,
                     int32_t dy, uint8_t keyed, int32_t level);
  // Palette set 0-3, shade 0-7, ramp -1 (none) or 0-11 in place of the
  // picture's recolourable indices; keyed leaves index 0 transparent.
  bool qvgsDraw8BitPicture(int32_t source, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t destination,
                           int32_t dx, int32_t dy, int32_t shade, int32_t ramp, int32_t paletteSet, uint8_t keyed);
  bool qvgsBuildColourRamps();

  // Pixel (0, 0) of a locked picture and its pitch in bytes; null on failure.
  // Pictures 1 to 49 lock once: a second lock returns the same pointer (and
  // leaves `pitch` alone), the first unlock releases them.
  uint16_t* qvgsLockPicture(int32_t picture, int32_t* pitch);
  void qvgsUnlockPicture(int32_t picture);
  // Hex-shaped effects on the 38 x 32 box at (sx, sy) and (dx, dy), unclipped.
  bool qvgsCopyHex(int32_t source, int32_t sx, int32_t sy, int32_t destination, int32_t dx, int32_t dy);
  bool qvgsCopyHexTransparent(int32_t source, int32_t sx, int32_t sy, int32_t destination, int32_t dx, int32_t dy);
  // Into a 76 x 64 box.
  bool qvgsZoomHex(int32_t source, int32_t sx, int32_t sy, int32_t destination, int32_t dx, int32_t dy);
  // Level 0 paints the colour, 1 to 14 let level/16 of the source show through.
  bool qvgsTintHex(int32_t source, int32_t sx, int32_t sy, int32_t destination, int32_t dx, int32_t dy, int32_t level,
                   uint32_t colour);
  // The blend levels of qvgsBlendBlit over the destination, black where it is key.
  bool qvgsBlendHex(int32_t source, int32_t sx, int32_t sy, int32_t destination, int32_t dx, int32_t dy,
                    int32_t level);
  // As qvgsBlendHex with black source pixels taken as `colour`.
  bool qvgsBlendHexRecolor(int32_t source, int32_t sx, int32_t sy, int32_t destination, int32_t dx, int32_t dy,
                           int32_t level, uint16_t colour);
  // A one-pixel ring in the colour around the shapes inside the rectangle: key
  // pixels next to a pixel that is neither key nor the colour take it.
  bool qvgsFillRectColor(int32_t picture, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour);
  // Moves the whole picture by (dx, dy); vacated pixels keep their values.
  bool qvgsScrollPicture(int32_t picture, int32_t dx, int32_t dy, int32_t* width, int32_t* rows);
  // From the slot as it is, without loading; null out-pointers are skipped.
  bool qvgsGetPictureSize(int32_t picture, int32_t* width, int32_t* height, int32_t* bytes) const;

  void qvgsSetPenColor(uint32_t colour);
  void qvgsSetPenRgb(uint8_t red, uint8_t green, uint8_t blue);
  // The pen's 5-bit components.
  void qvgsGetPenRgb(ColourTriple& triple) const;
  bool qvgsSetPixel(int32_t picture, int32_t x, int32_t y);
  // The pen takes the pixel.
  bool qvgsGetPixel(int32_t picture, int32_t x, int32_t y);
  bool qvgsGetPixelColor(int32_t picture, int32_t x, int32_t y, ColourTriple& triple);
  // Row y1 from x1 to x2, both included; y2 is not used.
  bool qvgsDrawHLine(int32_t picture, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  // Column x1 from y1 to y2, both included; x2 is not used.
  bool qvgsDrawVLine(int32_t picture, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  bool qvgsDrawLine(int32_t picture, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  bool qvgsFrameRect(int32_t picture, int32_t x, int32_t y, int32_t w, int32_t h);
  bool qvgsFrameRectColor(int32_t picture, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour);
  bool qvgsFrameRectRgb(int32_t picture, int32_t x, int32_t y, int32_t w, int32_t h, uint8_t red, uint8_t green,
                        uint8_t blue);
  bool qvgsFillRectPen(int32_t picture, int32_t x, int32_t y, int32_t w, int32_t h);
  bool qvgsFillRectRgb(int32_t picture, int32_t x, int32_t y, int32_t w, int32_t h, uint8_t red, uint8_t green,
                       uint8_t blue);
  // Top and left edges in colour 1, right and bottom in colour 2.
  bool qvgsBevelRect(int32_t picture, int32_t x, int32_t y, int32_t w, int32_t h, uint8_t r1, uint8_t g1, uint8_t b1,
                     uint8_t r2, uint8_t g2, uint8_t b2);
  // Top to bottom from colour 1 toward colour 2, one colour per row.
  bool qvgsGradientRect(int32_t picture, int32_t x, int32_t y, int32_t w, int32_t h, uint8_t r1, uint8_t g1,
                        uint8_t b1, uint8_t r2, uint8_t g2, uint8_t b2);
  // The upper half from colour 1 to 2, the lower half from 2 to 3.
  bool qvgsGradientRectSplit(int32_t picture, int32_t x, int32_t y, int32_t w, int32_t h, uint8_t r1, uint8_t g1,
                             uint8_t b1, uint8_t r2, uint8_t g2, uint8_t b2, uint8_t r3, uint8_t g3, uint8_t b3);
  // As the plain lines, each pixel half pen and half itself.
  bool qvgsDrawTranslucentHLine(int32_t picture, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  bool qvgsDrawTranslucentVLine(int32_t picture, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  // Unclipped fill, or with `blend` 3/8 colour over 5/8 pixel. Any of x, y, w,
  // h at -1: the whole picture when not blending, nothing when blending.
  bool qvgsFillRect(int32_t picture, uint16_t colour, int32_t x, int32_t y, int32_t w, int32_t h, uint16_t blend);
  // A 24-bit BMP of the area (the whole picture when x < 0) in `fileName`,
  // "fileDump.bmp" when empty.
  bool qvgsDumpPicture(int32_t picture, int32_t x, int32_t y, int32_t w, int32_t h, std::string_view fileName);

  const DrawingState& getDrawingState() const { return drawing; }

private:
  uint16_t packColourRgb(uint8_t red, uint8_t green, uint8_t blue) const;
  uint16_t packColourBgr(uint32_t colour) const;
  // Inline, as every drawing call marks its pictures used.
  void touchPicture(int32_t picture) {
    if (validPicture(picture)) pictureSlots[static_cast<size_t>(picture)].age = 0;
  }
  bool isEightBitPicture(int32_t picture) const;
  // The picture's surface without locking; an empty view when it has none.
  PixelView pictureView(int32_t picture) const;
  // Through the lock cache; an empty view, with 5022, when the lock fails.
  PixelView lockPixels(int32_t picture);
  // Locks the source, then the destination, which is locked only once when it
  // is the same picture and `shareLock` is set. 5022 for the one that failed.
  bool lockPixelPair(int32_t source, int32_t destination, bool shareLock, PixelView& from, PixelView& to);
  void unlockPixelPair(int32_t source, int32_t destination);
  // Locks both pictures and runs work(from, to) when both areas lie inside
  // them; 5024, nothing drawn, when a non-empty area does not.
  template <typename PairWork>
  bool drawLockedPair(int32_t source, const PixelRect& sourceArea, int32_t destination,
                      const PixelRect& destinationArea, bool shareLock, PairWork work);
  // Clips a rectangle drawn into `picture` to the screen (picture 0), then to
  // the clip rectangle; (sx, sy) moves with its corner.
  void clipToDrawingArea(int32_t picture, int32_t& x, int32_t& y, int32_t& w, int32_t& h, int32_t& sx,
                         int32_t& sy) const;
  bool clippedCopy(int32_t source, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t destination, int32_t dx,
                   int32_t dy, bool keyed);
  bool fastCopy(int32_t source, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t destination, int32_t dx,
                int32_t dy, bool keyed);
  bool copyBlock(int32_t source, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t destination, int32_t dx,
                 int32_t dy, bool keyed, int32_t callSite);
  // Runs work(source view, destination view) once both pictures are locked and
  // both hex boxes lie inside them.
  template <typename HexWork>
  bool drawHexShaped(int32_t source, int32_t sx, int32_t sy, int32_t destination, int32_t dx, int32_t dy,
                     const HexDrawing& kind, HexWork work);
  // Black source pixels take the colour `blackAs` (0 keeps them black).
  bool blendHex(int32_t source, int32_t sx, int32_t sy, int32_t destination, int32_t dx, int32_t dy, int32_t level,
                uint16_t blackAs);
  bool drawPenSpan(int32_t picture, int32_t line, int32_t from, int32_t to, bool horizontal, bool translucent);
  // Fills the area, cut to the picture, in the pen colour, or row by row in
  // the colours of `gradient`.
  bool fillPenRows(int32_t picture, PixelRect area, const RowGradient* gradient);

public:
  // --- State for the later drawing code and for tests ------------------------

  int32_t getPictureCount() const { return static_cast<int32_t>(pictureSlots.size()); }
  const PictureDefinition* getPictureDefinition(int32_t picture) const;
  const PictureSlot* getPictureSlot(int32_t picture) const;
  const GraphicsDefinitions& getDefinitions() const { return definitions; }
  int32_t getPictureBytesInUse() const { return pictureBytesInUse; }

  // --- Text and animation frames (gfx/text, gfx/animation) -----------------
  // Bitmap fonts 0-5 draw from the font picture (slot 15) in colours that are
  // display pixels; alignment 0 left, 1 right edge at x, 2 centred on x. Their
  // glyph widths are scanned from the font picture once per run.

  // 1, or 0 with 5022 when the font picture cannot be locked.
  bool qvgsPrepareBitmapFont(int32_t fontPicture);
  // Width and height of a line of text (null outputs are skipped); false,
  // writing nothing, for a character other than a space or a line feed that
  // has no glyph.
  bool qvgsMeasureBitmapText(const char* text, int32_t font, int16_t* width, int16_t* height) const;
  // Glyph pixels that are black take `secondColour`, the others `colour`;
  // the shadow halves what lies 2 pixels right and below. `background` (or
  // kNoBackground) fills a glyph's transparent pixels. Single line, unclipped:
  // text that would reach outside either picture fails with 5024.
  bool qvgsDrawBitmapText(int32_t fontPicture, int32_t destination, const char* text, int32_t x, int32_t y,
                          uint16_t colour, uint16_t secondColour, int32_t font, bool shadow, int32_t alignment,
                          int32_t background);
  // The same with the first 255 characters copied first.
  bool qvgsDrawBitmapTextCopy(int32_t fontPicture, int32_t destination, const char* text, int32_t x, int32_t y,
                              uint16_t colour, uint16_t secondColour, int32_t font, bool shadow, int32_t alignment,
                              int32_t background);
  // Glyph routines on locked pixels (pitches in bytes) that trust their
  // caller: the cells and the drawn glyph lie inside the pictures.
  void qvgsMeasureBitmapGlyph(const uint16_t* fontPixels, char character, int32_t pitch, uint16_t colourKey,
                              int32_t font);
  // Draw at the text pen, or the shadow at the shadow pen, and move that pen
  // past the glyph; false for a character without a glyph.
  bool qvgsDrawBitmapGlyph(char character, const uint16_t* fontPixels, int32_t fontPitch, uint16_t* destination,
                           int32_t destinationPitch, int32_t font, uint16_t colourKey, int32_t background);
  bool qvgsDrawBitmapGlyphShadow(char character, const uint16_t* fontPixels, int32_t fontPitch,
                                 uint16_t* destination, int32_t destinationPitch, int32_t font, uint16_t colourKey);
  // Turns the picture from (x, y) to its bottom-right corner into the yellow
  // outline of its shapes on a transparent ground.
  bool qvgsMakeOutlinePicture(int32_t picture, int32_t x, int32_t y);

  // Proportional fonts 1 to N of the definition file; a number outside them
  // fails with 5010. Alignment 0 left, 1 centred on x, 2 right edge at x.
  // Texts carry their own breaks, backslash-n for a line and backslash-p for a
  // page; drawing and measuring stop at the first page break.

  // Arc kind 0 draws flat; see text_arc.h. Glyph copies are clipped as
  // qvgsTrans clips; one that fails stops the text with 5019.
  bool qvgsDrawText(int32_t font, int32_t destination, int32_t x, int32_t y, const char* text, int32_t alignment,
                    int32_t arcKind);
  // Into picture 0.
  bool qvgsDrawTextLeft(int32_t font, int32_t x, int32_t y, const char* text);
  bool qvgsDrawTextCentred(int32_t font, int32_t x, int32_t y, const char* text);
  bool qvgsDrawTextRight(int32_t font, int32_t x, int32_t y, const char* text);
  bool qvgsDrawTextLeftAt(int32_t font, int32_t destination, int32_t x, int32_t y, const char* text);
  bool qvgsDrawTextCentredAt(int32_t font, int32_t destination, int32_t x, int32_t y, const char* text);
  bool qvgsDrawTextRightAt(int32_t font, int32_t destination, int32_t x, int32_t y, const char* text);
  // -1 for a font out of range.
  int32_t qvgsGetTextWidth(int32_t font, const char* text);
  int32_t qvgsGetTextHeight(int32_t font, const char* text);
  int32_t qvgsGetTextLineHeight(int32_t font, const char* text);
  // See text_wrapping.h; -1, with `out` empty, for a font out of range.
  int32_t qvgsWrapText(int32_t font, const char* text, std::string& out, int32_t width, int32_t pageHeight);
  bool qvgsGetTextPage(int32_t page, const char* text, std::string& out) const;
  bool qvgsSetTextArcTable(const TextArcTable& table);

  // Draws frame `frame` of animation 1 to N at (x, y), or with a negative
  // frame the one due at `time` (-1: the clock) with the cycle started at
  // frame `phase`. Keyed animations copy with the colour key. Always true.
  bool qvgsDrawAnimationFrame(int32_t animation, int32_t destination, int32_t x, int32_t y, int32_t phase,
                              int32_t frame, int32_t time);

private:
  // The font, or null with 5010.
  const FontDefinition* textFont(int32_t font);

private:
  bool fail(uint32_t code, int32_t detail);
  bool validPicture(int32_t picture) const { return picture >= 0 && picture < getPictureCount(); }

  // Start-up and display set-up (graphics_system.cpp, graphics_display_modes.cpp).
  bool qvgsReadDefinitionFile(std::string_view fileName);
  bool qvgsCreateMainWindow(std::string_view title);
  void qvgsDestroyMainWindow();
  bool qvgsInitDirectDraw();
  void qvgsReleaseDirectDraw();
  bool createDisplaySurfaces();
  void releaseDisplaySurfaces();
  void readPixelFormat();
  void qvgsMinimiseWindow();
  void qvgsResizeWindow(int32_t width, int32_t height);
  void qvgsSetFullScreenMode(int32_t width, int32_t height, int32_t depth);
  void qvgsSetPresentRect(int32_t x, int32_t y, int32_t w, int32_t h);
  void applyGammaLevels(const std::array<uint16_t, 3>& levels);

  // Loading (picture_loading.cpp) and the budget (picture_budget.cpp).
  bool qvgsLoadPicture(int32_t picture);
  bool qvgsLoadBlankPicture(int32_t picture);
  bool qvgsLoadBmpPicture(int32_t picture);
  bool qvgsLoad8BitPicture(int32_t picture);
  bool qvgsCreatePictureSurface(int32_t picture, SurfaceStart start = SurfaceStart::zeroed);
  // Gives the picture's definition the size, makes room for a surface of it
  // and creates the surface, with the slot's size facts set for `storageKind`.
  bool makePictureSurface(int32_t picture, int32_t width, int32_t height, int32_t storageKind,
                          SurfaceStart start = SurfaceStart::zeroed);
  // Moves the top-left width x height image to the centre and blacks out the rest.
  void centrePictureImage(PictureSurface& surface, int32_t width, int32_t height);
  // The size of the picture's entry, and the entry read whole into `bytes`
  // of that size; on failure each copies the archive set's error.
  int64_t pictureEntrySize(int32_t picture);
  bool readPictureEntry(int32_t picture, std::span<uint8_t> bytes);
  void qvgsMakeRoom(int64_t bytes);
  void chargePicture(PictureSlot& slot);

  PictureArchiveSet* archiveSet = nullptr;
  // Held from start to release, so the desktop queries and the window share
  // one connection to the display.
  std::unique_ptr<platform::VideoSubsystem> video;
  std::unique_ptr<platform::DisplayWindow> window;
  uint8_t ready = 0;
  uint32_t lastError = 0;
  int32_t errorDetail = 0;
  int32_t screenWidth = 0;
  int32_t screenHeight = 0;
  int32_t screenDepth = 0;
  int32_t nextFrameTime = 0;
  int32_t frameInterval = kUnsetFrameInterval;
  uint8_t rgb555 = 1;  // until the display's format is known
  platform::FrameRect presentRect;
  uint8_t windowed = 0;
  int32_t clientOriginX = 0;
  int32_t clientOriginY = 0;
  std::shared_ptr<PictureSurface> primarySurface;
  std::shared_ptr<PictureSurface> backBufferSurface;
  GraphicsDefinitions definitions;
  std::vector<PictureSlot> pictureSlots;
  uint8_t minimised = 0;
  int32_t pictureBytesInUse = 0;
  int32_t nextAgingTime = 0;
  int32_t pictureBudget = 0;
  uint8_t gammaControl = 0;  // the desktop offers a gamma ramp
  std::array<uint16_t, 3> gammaLevels = {kFullGammaLevel, kFullGammaLevel, kFullGammaLevel};
  std::vector<platform::DisplayMode> displayModeList;
  DrawingState drawing;
  PresentationState presentation;
  CursorState cursor;
  TextState textState;
  // Recursive: a drawing sequence may call operations that take it again.
  DisplayMutex displayMutex;
  // Whether this object is the one graphics system; a refused one never is.
  bool ownsInstance = false;
};

// The graphics system that exists, or null. The game's services that draw on
// pictures (scenario pictures, map pictures) reach it here, and do without
// pictures when there is none or it is not started, as a headless run does.
GraphicsSystem* graphicsSystem();

}  // namespace vostrel
