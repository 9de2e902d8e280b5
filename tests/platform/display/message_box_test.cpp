/*
 * Checks that showMessageBox returns false for the information, warning and error icons when SDL
 * has no real display, where nobody could close a box.
 */
#include "platform/display/message_box.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace vostrel::platform;

TEST(MessageBox, AHeadlessDisplayShowsNoBoxAndDoesNotWait) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  for (const MessageBoxIcon icon : {MessageBoxIcon::information, MessageBoxIcon::warning, MessageBoxIcon::error}) {
    EXPECT_FALSE(showMessageBox("Previous Instance Exists!",
                                "A Previous Instance Of Vostrel Already Exists. Please Exit That Instance And Restart",
                                icon));
  }
}
