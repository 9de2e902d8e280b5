#include "screens/options/options_controls.h"

#include <array>

#include "data/game_database.h"
#include "screens/options/options_screen.h"
#include "ui/control_table/screen_buttons.h"
#include "ui/popup_menu/popup_menu_item.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

char optionsBackCaption[] = "Back";
char optionsMusicOnCaption[] = "Music On";
char optionsMusicOffCaption[] = "Music Off";
char optionsSoundOnCaption[] = "Sound On";
char optionsSoundOffCaption[] = "Sound Off";
char optionsMusicUnavailableCaption[] = "Music Unavailable";
char optionsSoundUnavailableCaption[] = "Sound Unavailable";
char optionsMusicVolumeLabel[] = "Music Volume";
char optionsSoundVolumeLabel[] = "Sound Volume";
char optionsShadingLabel[] = "Area Of Operation Shading";
char optionsColourLabel[] = "Area Of Operation Color";

std::array<PopupMenuItem, 9> optionsShadingItems = {{
    {.type = kPopupText, .id = 7, .text = "Very Dark 3"},
    {.type = kPopupText, .id = 8, .text = "Very Dark 2"},
    {.type = kPopupText, .id = 9, .text = "Very Dark 1"},
    {.type = kPopupText, .id = 10, .text = "Darker 3"},
    {.type = kPopupText, .id = 11, .text = "Darker 2"},
    {.type = kPopupText, .id = 12, .text = "Darker 1"},
    {.type = kPopupText, .id = 13, .text = "Normal"},
    {.type = kPopupText, .id = 14, .text = "Lighter"},
    {},
}};

std::array<PopupMenuItem, 6> optionsColourItems = {{
    {.type = kPopupText, .id = 0, .text = "Normal(Red)"},
    {.type = kPopupText, .id = 1, .text = "White"},
    {.type = kPopupText, .id = 2, .text = "Yellow"},
    {.type = kPopupText, .id = 3, .text = "Blue"},
    {.type = kPopupText, .id = 4, .text = "Orange"},
    {},
}};

constexpr ControlRecord optionsOptionButton(int16_t id, int16_t y) {
  return {.kind = kControlOptionButton, .id = id, .x = 32, .y = y, .w = 311, .h = 44, .cellX = 228, .cellY = 1};
}

// A width of 0 lets the first drawing measure the text or field.
constexpr ControlRecord optionsLabel(int16_t x, int16_t y, char* text) {
  return {.kind = kControlStaticText, .id = kOptionsFieldId, .x = x, .y = y, .caption = text};
}

// A label whose text would run into the list field beside it takes the room
// up to the field, and the drawing a smaller font where the text needs it.
// The list labels start far enough left for the longer, the shading label, to
// fit that room in the page's large font; both start there, so that they
// stay aligned.
constexpr int16_t kOptionsListFieldX = 594;
constexpr int16_t kOptionsListLabelX = 343;
constexpr int16_t kOptionsLabelHeight = 30;
constexpr ControlRecord optionsListLabel(int16_t x, int16_t y, char* text) {
  return {.kind = kControlStaticText, .id = kOptionsFieldId, .x = x, .y = y,
          .w = static_cast<int16_t>(kOptionsListFieldX - x), .h = kOptionsLabelHeight, .caption = text};
}

constexpr ControlRecord optionsVolumeField(int16_t y, uint8_t* volume) {
  return {.kind = kControlNumberEntry, .id = kOptionsFieldId, .x = 698, .y = y, .value = volume, .minimum = 0,
          .maximum = 100};
}

// The settings behind the list fields are bound when the page opens, as the
// data set they live in may have been made anew since.
constexpr ControlRecord optionsListField(int16_t y, PopupMenuItem* items) {
  return {.kind = kControlPopupList, .id = kOptionsFieldId, .x = kOptionsListFieldX, .y = y, .items = items};
}

ControlRecord optionsControls[] = {
    rightColumnButton(kOptionsBackButton, 561, optionsBackCaption),
    rightColumnButton(kOptionsMusicButton, 285, optionsMusicOnCaption),
    rightColumnButton(kOptionsSoundButton, 377, optionsSoundOnCaption),
    optionsLabel(538, 285, optionsMusicVolumeLabel),
    optionsVolumeField(285, &optionsScreenState().musicVolume),
    optionsLabel(538, 377, optionsSoundVolumeLabel),
    optionsVolumeField(377, &optionsScreenState().soundVolume),
    optionsOptionButton(kOptionsResolutionButton, 285),
    optionsOptionButton(kOptionsGeographicalNamesButton, 377),
    optionsListLabel(kOptionsListLabelX, 469, optionsShadingLabel),
    optionsListField(469, optionsShadingItems.data()),
    optionsListLabel(kOptionsListLabelX, 550, optionsColourLabel),
    optionsListField(550, optionsColourItems.data()),
    titleBarButton(kMinimiseControlId, 981, 61),
    titleBarButton(kExitControlId, 1001, 1),
    ControlRecord{},
};

ControlRecord creditsControls[] = {
    rightColumnButton(kOptionsBackButton, 561, optionsBackCaption),
    titleBarButton(kMinimiseControlId, 981, 61),
    titleBarButton(kExitControlId, 1001, 1),
    ControlRecord{},
};

void setOptionsCaption(int16_t id, char* caption) {
  forEachControl(optionsControls, [&](ControlRecord& control) {
    if (control.id == id) control.caption = caption;
  });
}

}  // namespace

ControlRecord* optionsPageControls(int16_t page) {
  if (page != kOptionsPage) return creditsControls;
  GameSettings& settings = gameSettings();
  forEachControl(optionsControls, [&](ControlRecord& control) {
    if (control.items == optionsShadingItems.data()) control.value = &settings.aoDarkness;
    if (control.items == optionsColourItems.data()) control.value = &settings.aoColour;
  });
  return optionsControls;
}

void showOptionsMusicCaption(bool musicOn) {
  setOptionsCaption(kOptionsMusicButton, musicOn ? optionsMusicOnCaption : optionsMusicOffCaption);
}

void showOptionsSoundCaption(bool soundOn) {
  setOptionsCaption(kOptionsSoundButton, soundOn ? optionsSoundOnCaption : optionsSoundOffCaption);
}

void showOptionsSoundUnavailable() {
  setOptionsCaption(kOptionsMusicButton, optionsMusicUnavailableCaption);
  setOptionsCaption(kOptionsSoundButton, optionsSoundUnavailableCaption);
}

}  // namespace vostrel
