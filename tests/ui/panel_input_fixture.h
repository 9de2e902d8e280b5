#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/clock/millisecond_clock.h"
#include "support/graphics/graphics_fixture.h"
#include "ui/input/input_event.h"
#include "ui/interface/interface_encoder.h"
#include "ui/interface/interface_manager.h"

namespace vostrel::test {

// A manager loaded from a small definition with one control of each kind
// that takes input, with every event its callbacks receive recorded in order.
//
// Panel 0 (opened by SetUp at kControlsX, kControlsY, depth 100, its buttons
// and its text entry shown in state 0):
//   caption button   (kCaptionButton, 0)  at (10, 10),  60 x 20, hot key 'o'
//   check box        (kCheckBox, 0)       at (10, 40),  60 x 20
//   radio buttons    (kRadioButton, 0, 1) at (10, 70) and (10, 100), 60 x 20, group 7
//   hot area         (kHotArea, 0)        at (100, 10), 60 x 40
//   picture strip    (kStripButton, 0)    at (100, 60), 60 x 20
//   text entry       (kTextEntry, 0)      at (100, 100), 100 x 20
//   vertical bar     (kScrollBar, 0)      at (200, 10), 16 x 100, range 0 to 9, page 3, takes keys
//   scrolling text   (kScrollingText, 0)  at (240, 10), 120 x 80, rows 10 high
// Panel 1 (not opened): a vertical bar (kLinkedBar, 0) at (0, 0), 16 x 100,
// range 0 to 10, page 3, partner of the scrolling text (kLinkedText, 0) at
// (20, 0), 120 x 80, rows 10 high.
// Panel 2 (not opened): one caption button (kCaptionButton, 5) at (0, 0).
// Nothing lies at (5, 5) of panel 0, nor anywhere outside the three panels.

inline constexpr int32_t kControlsPanel = 0;
inline constexpr int32_t kLinkedPanel = 1;
inline constexpr int32_t kOverlapPanel = 2;
inline constexpr int32_t kControlsX = 100;
inline constexpr int32_t kControlsY = 50;
inline constexpr int32_t kControlsDepth = 100;

inline constexpr int32_t kCaptionButton = 1;
inline constexpr int32_t kCheckBox = 2;
inline constexpr int32_t kRadioButton = 3;
inline constexpr int32_t kHotArea = 4;
inline constexpr int32_t kStripButton = 5;
inline constexpr int32_t kScrollBar = 6;
inline constexpr int32_t kScrollingText = 7;
inline constexpr int32_t kTextEntry = 8;
inline constexpr int32_t kLinkedBar = 9;
inline constexpr int32_t kLinkedText = 10;
inline constexpr int32_t kRadioGroup = 7;
inline constexpr int8_t kCaptionHotKey = 'o';

// Who got an event: the style's input callback or a panel, by its id.
inline constexpr int32_t kInputCallbackReceiver = -1;

struct ReceivedEvent {
  int32_t receiver = kInputCallbackReceiver;
  InputEvent event;
};

struct ClientPoint {
  int32_t x = 0;
  int32_t y = 0;
};

// What every callback has received since the last clear.
inline std::vector<ReceivedEvent>& receivedEvents() {
  static std::vector<ReceivedEvent> events;
  return events;
}

// Runs after each event is recorded, inside the callback: lets a test act
// as a screen would (close a panel, change a state) in the middle of a handler.
inline std::function<void(const ReceivedEvent&)>& reactionToEvents() {
  static std::function<void(const ReceivedEvent&)> reaction;
  return reaction;
}

inline int32_t recordEvent(int32_t receiver, const InputEvent& event) {
  receivedEvents().push_back({receiver, event});
  if (reactionToEvents()) reactionToEvents()(receivedEvents().back());
  return 0;
}

inline int32_t recordInputEvent(InputEvent& event) { return recordEvent(kInputCallbackReceiver, event); }

template <int32_t Panel>
int32_t recordPanelEvent(InputEvent& event) {
  return recordEvent(Panel, event);
}

// The clock the handlers read while a test runs; tests move it by hand.
inline uint32_t& fixtureMilliseconds() {
  static uint32_t now = 0;
  return now;
}

class PanelInputTest : public GraphicsTest {
protected:
  void SetUp() override {
    ASSERT_TRUE(start({}));
    receivedEvents().clear();
    reactionToEvents() = nullptr;
    fixtureMilliseconds() = 5'000;
    platform::setMillisecondSource([] { return fixtureMilliseconds(); });
    const std::string path = writeFile("Input.qvi", encodeInterfaceDefinition(definition()));
    ASSERT_TRUE(manager_.uiInit(path.c_str(), &graphics_, nullptr));
    manager_.inputCallback = recordInputEvent;
    ASSERT_TRUE(openRecorded(kControlsPanel, kControlsX, kControlsY, kControlsDepth));
  }

  void TearDown() override {
    reactionToEvents() = nullptr;
    platform::setMillisecondSource(nullptr);
    // The style was put in place by hand: it has no overlays to release.
    manager_.styleSelected = false;
    manager_.style = nullptr;
  }

  // Opens the panel with a recording callback and shows its buttons and
  // text entries in state 0.
  bool openRecorded(int32_t panel, int32_t x, int32_t y, int32_t z) {
    static constexpr std::array<PanelCallback, 3> recorders = {recordPanelEvent<0>, recordPanelEvent<1>,
                                                               recordPanelEvent<2>};
    if (!manager_.uiOpenPanel(panel, x, y, z, recorders.at(static_cast<size_t>(panel)))) return false;
    for (PanelControl& shown : manager_.openPanel(panel)->controls) {
      const int32_t kind = shown.element->kind;
      if (kind == kElementButton || kind == kElementTextEntry) manager_.setControlState(shown, kControlNormal);
    }
    return true;
  }

  // A selected style with the given input switches, as style selection
  // leaves it, without its backdrop.
  void useStyle(bool moves, bool ticks, bool keys) {
    style_.moveEvents = moves;
    style_.timerEvents = ticks;
    style_.keyEvents = keys;
    manager_.style = &style_;
    manager_.styleSelected = true;
  }

  PanelControl& control(int32_t elementId, int32_t number = 0, int32_t panel = kControlsPanel) {
    PanelControl* found = manager_.uiFindControl(panel, elementId, number);
    if (found == nullptr) throw std::logic_error("the fixture's definition has no such control");
    return *found;
  }

  // A point of the control in client pixels, `dx`, `dy` from its top left
  // corner; by default its centre.
  ClientPoint pointIn(int32_t elementId, int32_t number = 0, int32_t panel = kControlsPanel, int32_t dx = -1,
                      int32_t dy = -1) {
    const PanelControl& found = control(elementId, number, panel);
    const QviPanel& holder = *manager_.uiGetPanel(panel);
    return {holder.x + found.x + (dx < 0 ? found.element->width / 2 : dx),
            holder.y + found.y + (dy < 0 ? found.element->height / 2 : dy)};
  }

  static ClientPoint emptySpot() { return {kControlsX + 5, kControlsY + 5}; }

  void leftClick(ClientPoint at, uint32_t word = 0) {
    manager_.uiLeftButtonDown(at.x, at.y, word | 0x01u);
    manager_.uiLeftButtonUp(at.x, at.y, word);
  }

  // As the message layer delivers a double click: down, up, then the
  // double-click message (a press followed by the double click), then up.
  void leftDoubleClick(ClientPoint at, uint32_t word = 0) {
    leftClick(at, word);
    manager_.uiLeftButtonDown(at.x, at.y, word | 0x01u);
    manager_.uiLeftDoubleClick(at.x, at.y, word | 0x01u);
    manager_.uiLeftButtonUp(at.x, at.y, word);
  }

  void moveTo(ClientPoint at, uint32_t word = 0) { manager_.uiMouseMove(at.x, at.y, word); }

  static std::vector<int32_t> typesReceivedBy(int32_t receiver) {
    std::vector<int32_t> types;
    for (const ReceivedEvent& received : receivedEvents()) {
      if (received.receiver == receiver) types.push_back(received.event.type);
    }
    return types;
  }

  // The last event of the type that the receiver got; fails the test when none.
  static InputEvent lastReceived(int32_t receiver, int32_t type) {
    for (auto it = receivedEvents().rbegin(); it != receivedEvents().rend(); ++it) {
      if (it->receiver == receiver && it->event.type == type) return it->event;
    }
    ADD_FAILURE() << "no event " << type << " reached receiver " << receiver;
    return {};
  }

  static void forgetReceived() { receivedEvents().clear(); }

  InterfaceManager manager_;
  QviStyle style_;

private:
  static QviElement button(int32_t id, int32_t look, int32_t height = 20) {
    QviElement made = makeElement(id, kElementButton, look, 60, height);
    made.button.captionList = 0;
    made.button.captionIndex = 0;
    return made;
  }

  static QviElement verticalBar(int32_t id, int32_t maximum) {
    QviElement made = makeElement(id, kElementScrollBar, kLookVerticalScrollBar, 16, 100);
    made.scrollBar.maximum = maximum;
    made.scrollBar.pageStep = 3;
    return made;
  }

  static QviElement scrollingText(int32_t id) {
    QviElement made = makeElement(id, kElementScrollingText, kLookTextRows, 120, 80);
    made.scrollingText.rowHeight = 10;
    return made;
  }

  static PanelControl placed(int32_t elementId, int32_t number, int32_t x, int32_t y) {
    PanelControl made;
    made.elementId = elementId;
    made.number = number;
    made.x = x;
    made.y = y;
    return made;
  }

  static QviPanel panelOf(int32_t id, std::vector<PanelControl> controls) {
    QviPanel made;
    made.id = id;
    made.controlCount = static_cast<int32_t>(controls.size());
    made.controls = std::move(controls);
    return made;
  }

  static InterfaceDefinitionSource definition() {
    InterfaceDefinitionSource source;
    QviElement caption = button(kCaptionButton, kLookCaption);
    caption.button.hotKey = kCaptionHotKey;
    QviElement radio = button(kRadioButton, kLookRadioButton);
    radio.button.groupOrFirstFrame = kRadioGroup;
    QviElement bar = verticalBar(kScrollBar, 9);
    bar.scrollBar.takesKeys = true;
    QviElement linkedText = scrollingText(kLinkedText);
    linkedText.scrollingText.linked = true;
    linkedText.scrollingText.linkedScrollBarId = kLinkedBar;
    source.elements = {caption,
                       button(kCheckBox, kLookCheckBox),
                       radio,
                       button(kHotArea, kLookHotArea, 40),
                       button(kStripButton, kLookPictureStrip),
                       bar,
                       scrollingText(kScrollingText),
                       makeElement(kTextEntry, kElementTextEntry, kLookSingleLineEntry, 100, 20),
                       verticalBar(kLinkedBar, 10),
                       linkedText};
    source.panels = {
        panelOf(kControlsPanel, {placed(kCaptionButton, 0, 10, 10), placed(kCheckBox, 0, 10, 40),
                                 placed(kRadioButton, 0, 10, 70), placed(kRadioButton, 1, 10, 100),
                                 placed(kHotArea, 0, 100, 10), placed(kStripButton, 0, 100, 60),
                                 placed(kTextEntry, 0, 100, 100), placed(kScrollBar, 0, 200, 10),
                                 placed(kScrollingText, 0, 240, 10)}),
        panelOf(kLinkedPanel, {placed(kLinkedBar, 0, 0, 0), placed(kLinkedText, 0, 20, 0)}),
        panelOf(kOverlapPanel, {placed(kCaptionButton, 5, 0, 0)}),
    };
    source.textLists = {{"OK"}};
    return source;
  }
};

}  // namespace vostrel::test
