#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "gfx/archives/archive_set.h"
#include "gfx/system/display_layout.h"
#include "gfx/system/graphics_system.h"
#include "support/files/archive_fixture.h"

namespace vostrel::test {

// The demo battle on the map view, headless, as the program has it once a
// game is on the main screen: for the map view's tests, screenshots and
// benchmarks (nothing in it asserts, so a benchmark can hold one too).
//
// The kit's game folder is written once per process into a temporary folder
// and is the current folder while the view lives. The graphics system starts
// on the folder's own definition file and archives (slots as the program
// numbers them: 11 screen background, 12 work picture, 16 whole map, 17 the
// shared work picture, 18 map surface...) with a picture budget large enough
// that nothing is evicted, and its render thread stopped, so that a test reads
// what it drew. The whole battle is loaded (the big map in picture 16), the
// game views are installed, the map is shown and the view origin is (0, 0);
// nothing is drawn yet:
//
//   DemoView view;                       // layout 0, 1024 x 768
//   ASSERT_TRUE(view.ready()) << view.failure();
//   redrawMapWindow(kRedrawAllHexes, 0); // or, as the shell's tick serves it:
//   setGameScreenMode(kScreenModeOnMap);  // a mode that serves the map window
//   requestPanelRedraw(13, 2);
//   view.tick();
//
// One at a time: the graphics system and the data set are the process's own.
// Everything is put back when it goes (headless views, data set, layout).
class DemoView {
public:
  explicit DemoView(int32_t layout = kDisplayLayout1024x768);
  ~DemoView();
  DemoView(const DemoView&) = delete;
  DemoView& operator=(const DemoView&) = delete;

  bool ready() const { return failure_.empty(); }
  // Why the view is not ready; empty when it is.
  const std::string& failure() const { return failure_; }
  GraphicsSystem& graphics() { return graphics_; }
  // The game folder the view runs in.
  static const std::filesystem::path& gameFolder();

  // What the shell's tick does for the game screen: the pending redraw requests served.
  void tick(int count = 1);

private:
  bool start(int32_t layout);

  // Before the archive set, which takes the current folder as its game folder.
  CurrentFolderSwitch inFolder_{gameFolder()};
  PictureArchiveSet archives_;
  GraphicsSystem graphics_;
  std::string failure_;
};

}  // namespace vostrel::test
