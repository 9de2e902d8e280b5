#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "gfx/colour_packing.h"
#include "gfx/system/graphics_definitions.h"
#include "gfx/system/graphics_errors.h"
#include "gfx/pictures/picture_slot.h"
#include "gfx/pictures/picture_surface.h"
#include "platform/display_window.h"
#include "platform/video_subsystem.h"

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
  // Switches only when both the width and the height differ from the current ones.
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

  // --- State for the later drawing code and for tests ------------------------

  int32_t getPictureCount() const { return static_cast<int32_t>(pictureSlots.size()); }
  const PictureDefinition* getPictureDefinition(int32_t picture) const;
  const PictureSlot* getPictureSlot(int32_t picture) const;
  const GraphicsDefinitions& getDefinitions() const { return definitions; }
  int32_t getPictureBytesInUse() const { return pictureBytesInUse; }

private:
  bool fail(uint32_t code, int32_t detail);
  bool validPicture(int32_t picture) const;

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
  bool qvgsCreatePictureSurface(int32_t picture);
  // Gives the picture's definition the size, makes room for a surface of it
  // and creates the surface, with the slot's size facts set for `storageKind`.
  bool makePictureSurface(int32_t picture, int32_t width, int32_t height, int32_t storageKind);
  // Moves the top-left width x height image to the centre and blacks out the rest.
  void centrePictureImage(PictureSurface& surface, int32_t width, int32_t height);
  // Opens the picture's entry; on failure copies the archive set's error.
  int32_t openPictureEntry(int32_t picture);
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
  // Recursive: a drawing sequence may call operations that take it again.
  std::recursive_mutex displayMutex;
  // Whether this object is the one graphics system; a refused one never is.
  bool ownsInstance = false;
};

}  // namespace vostrel
