/*
 * Builds the game's interface definition in memory, encodes it and writes it to the game folder.
 * Elements carry the sizes and pictures, panels place elements by id and depth, and the one style
 * names the element that serves as its backdrop. The small helpers fill in the repeated fields,
 * and writing always encodes a fresh definition.
 */
#include "kit/interface_definition.h"

#include "platform/system_error.h"
#include "platform/files/whole_file.h"
#include "ui/controls/custom_element_drawer.h"
#include "ui/interface/interface_file.h"

namespace vostrel::kit {

namespace {

// Element ids; the pop-up menu's code asks for its hot area as element 1.
constexpr int32_t kMenuHotAreaId = 1;
// Panels and the style refer to elements by these ids, which are separate from picture numbers:
// element 10 shows picture 12.
constexpr int32_t kScreenPictureId = 10;
constexpr int32_t kWholeScreenId = 11;
constexpr int32_t kInformationPictureId = 12;
constexpr int32_t kMenuPictureId = 13;
constexpr int32_t kInformationBackdropId = 14;

constexpr int32_t kLookHotArea = 5;
constexpr int32_t kMenuWidth = 600;
constexpr int32_t kMenuHeight = 600;

QviElement customElement(int32_t id, int32_t look, int32_t width, int32_t height, int32_t picture) {
  QviElement made = makeElement(id, kElementCustom, look, width, height);
  // The picture number comes first, then a zero origin and the element's own size, so the area
  // always matches the element.
  made.custom.values = {picture, 0, 0, width, height};
  return made;
}

// A higher z lies in front: the menu's hot area at 2 covers its picture at 1. Fields not set here
// keep their defaults.
PanelControl control(int32_t elementId, int32_t z) {
  PanelControl placed;
  placed.elementId = elementId;
  placed.z = z;
  return placed;
}

QviPanel panel(int32_t id, std::vector<PanelControl> controls) {
  QviPanel made;
  made.id = id;
  // Counted before the list is moved away; afterwards the count could come out as zero.
  made.controlCount = static_cast<int32_t>(controls.size());
  made.controls = std::move(controls);
  return made;
}

}  // namespace

InterfaceDefinitionSource kitInterfaceDefinition() {
  InterfaceDefinitionSource source;
  source.elements = {
      makeElement(kMenuHotAreaId, kElementButton, kLookHotArea, kMenuWidth, kMenuHeight),
      customElement(kScreenPictureId, kLookCustomPicture, 1024, 768, 12),
      customElement(kWholeScreenId, kLookCustomCallback, 1280, 1024, 0),
      customElement(kInformationPictureId, kLookCustomPicture, 619, 298, 22),
      customElement(kInformationBackdropId, kLookCustomPicture, 619, 298, 33),
      customElement(kMenuPictureId, kLookCustomPicture, kMenuWidth, kMenuHeight, 32),
  };
  source.panels = {
      panel(0, {control(kScreenPictureId, 0), control(kWholeScreenId, -1)}),
      // The pop-up's pages leave the colour key where they draw nothing: the
      // pages' backdrop shows there.
      panel(1, {control(kInformationPictureId, 1), control(kInformationBackdropId, 0)}),
      panel(2, {control(kMenuPictureId, 1), control(kMenuHotAreaId, 2)}),
  };
  // The information pop-up turns its pages as the pointer moves over its tabs.
  source.panels[1].moveEvents = true;
  // The index is the place in the list, which equals the panel's id only while the panels above
  // stay in the order 0, 1, 2.
  source.panels[2].moveEvents = true;

  QviStyle backdrop;
  backdrop.id = 0;
  backdrop.kind = 0;
  backdrop.source = {11, 11, 11, 11};
  backdrop.moveEvents = true;
  backdrop.timerEvents = true;
  backdrop.keyEvents = true;
  // Element 11, the callback element of 1280 x 1024; that picture 11 is named above is a
  // coincidence of numbers.
  backdrop.elementId = kWholeScreenId;
  source.styles = {backdrop};
  return source;
}

std::string encodeKitInterfaceDefinition() { return encodeInterfaceDefinition(kitInterfaceDefinition()); }

std::string writeKitInterfaceDefinition(const std::filesystem::path& gameFolder) {
  const std::filesystem::path file = gameFolder / kInterfaceFileName;
  const std::string bytes = encodeKitInterfaceDefinition();
  // The encoded text may hold zero bytes, so its length is passed along with it.
  if (platform::writeWholeHostFile(file.string(), {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()})) {
    return {};
  }
  return "cannot write " + file.string() + ": " + platform::systemErrorText(platform::lastSystemError());
}

}  // namespace vostrel::kit
