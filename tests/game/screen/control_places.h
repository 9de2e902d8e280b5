#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "main_screen_fixture.h"
#include "support/games/demo_view_fixture.h"
#include "ui/control_table/control_record.h"

namespace vostrel::test {

// Where a control stands in each display layout. Sizes are the same in both
// layouts; only the places move.
struct ControlPlace {
  int16_t id;
  int16_t x0, y0;  // layout 0
  int16_t x1, y1;  // layout 1
  int16_t w, h;
};

// Opens a screen on the demo battle in each layout and checks that it is the
// current screen, that every control stands in its place and, for a screen
// with a map view, that the map view takes the layout's map window.
inline void expectControlPlacesInBothLayouts(const std::vector<ControlPlace>& places, void (*open)(),
                                             bool (*isCurrent)(), bool hasMapView = true) {
  for (const int32_t layout : {kDisplayLayout1024x768, kDisplayLayout1280x1024}) {
    SCOPED_TRACE(layout);
    DemoView view(layout);
    ASSERT_TRUE(view.ready()) << view.failure();
    forgetMainScreen();
    open();
    ASSERT_TRUE(isCurrent());
    const bool large = layout == kDisplayLayout1280x1024;
    for (const ControlPlace& place : places) {
      SCOPED_TRACE(place.id);
      const ControlRecord* control = findScreenControl(place.id);
      ASSERT_NE(control, nullptr);
      EXPECT_EQ(control->x, large ? place.x1 : place.x0);
      EXPECT_EQ(control->y, large ? place.y1 : place.y0);
      EXPECT_EQ(control->w, place.w);
      EXPECT_EQ(control->h, place.h);
    }
    if (hasMapView) {
      const ControlRecord* map = findScreenControl(212);
      ASSERT_NE(map, nullptr);
      EXPECT_EQ(map->w, large ? 1059 : 817);
      EXPECT_EQ(map->h, large ? 880 : 623);
    }
    forgetMainScreen();
  }
}

// How many controls a table holds before its end.
inline int countControls(ControlRecord* table) {
  int count = 0;
  forEachControl(table, [&](const ControlRecord&) { ++count; });
  return count;
}

}  // namespace vostrel::test
