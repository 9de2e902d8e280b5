#include <gtest/gtest.h>

#include <string>

#include "prompt_test_fixture.h"
#include "shell/prompts/prompt_buttons.h"
#include "shell/prompts/prompt_layout.h"
#include "shell/prompts/prompt_lines.h"

namespace vostrel {
namespace {

using PromptLineFontTest = test::PromptGraphicsTest;

// A line reads in the larger font wherever it fits the field; a line too wide
// for it keeps every word in the prompt's smaller font.
TEST_F(PromptLineFontTest, ALineTakesTheLargerFontWhereItFits) {
  ASSERT_TRUE(startPrompt());
  const struct {
    std::string text;
    int32_t font;
  } cases[] = {
      {"[ Load Failed ]", kPromptLargeFont},
      {"Do you wish to exit the game?", kPromptLargeFont},
      {"Hit Proceed to have the AI use the Historical AOs, or Back to return to the Scenario Options screen",
       kPromptFont},
  };
  for (const auto& entry : cases) {
    EXPECT_EQ(promptLineFont(graphics_, entry.text), entry.font) << entry.text;
    if (entry.font != kPromptLargeFont) continue;
    int16_t width = 0;
    ASSERT_TRUE(graphics_.qvgsMeasureBitmapText(entry.text.c_str(), entry.font, &width, nullptr));
    EXPECT_LE(width, kPromptWidth - 40) << entry.text << " runs past the field";
  }
}

// A button's caption reads in the lines' larger font, inside the frame that
// starts 37 pixels into the 166-pixel button and keeps 8 for its right rim.
TEST_F(PromptLineFontTest, AButtonCaptionTakesTheLargerFontWhereItFitsItsFrame) {
  ASSERT_TRUE(startPrompt());
  const struct {
    std::string caption;
    int32_t font;
  } cases[] = {
      {"Yes", kPromptLargeFont}, {"No", kPromptLargeFont},      {"Ok", kPromptLargeFont},
      {"Back", kPromptLargeFont}, {"Proceed", kPromptLargeFont}, {"Play Previous", kPromptFont},
  };
  for (const auto& entry : cases) {
    const int32_t font = promptButtonFont(graphics_, entry.caption);
    EXPECT_EQ(font, entry.font) << entry.caption;
    int16_t width = 0;
    ASSERT_TRUE(graphics_.qvgsMeasureBitmapText(entry.caption.c_str(), font, &width, nullptr));
    EXPECT_LE(width, 166 - 37 - 8) << entry.caption << " runs into the button's rim";
  }
}

}  // namespace
}  // namespace vostrel
