#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "ui/input/input_event.h"

namespace vostrel {

// The program's modal question box: a 619 x 298 picture centred on the
// screen with a few centred lines and two buttons. While it is open every
// input event of the screen goes to it and the tick holds the game still.

// What a prompt asks (the kind it was opened with).
enum PromptKind : int16_t {
  kPromptExitGame = 0,
  kPromptAbandonScenario = 2,
  kPromptEndTurn = 3,  // from showEndTurnPrompt; from showPrompt: the e-mail game cannot start
  kPromptEmailStart = 3,
  kPromptEmailFileError = 4,
  kPromptEndComputerTurn = 5,
  kPromptAreasOfOperation = 6,
  kPromptMessage = 7,  // a title and a message with one "Ok" button
  kPromptRefitAll = 30,
};

// E-mail start reasons whose prompt offers a first button of its own; the
// areas-of-operation prompt takes its buttons from the last.
inline constexpr int16_t kReasonObserve = 1;
inline constexpr int16_t kReasonPlayPrevious = 5;
inline constexpr int16_t kReasonCancelSecurity = 7;
inline constexpr int16_t kReasonAreasOfOperation = 16;

inline constexpr int16_t kPromptWidth = 619;
inline constexpr int16_t kPromptHeight = 298;
inline constexpr int kPromptButtonCount = 2;

struct PromptState {
  int16_t open = 0;
  int16_t kind = 0;
  int16_t dialog = 0;  // the kind given to showPrompt; 0 for showEndTurnPrompt's
  int16_t reason = 0;  // the e-mail start reason not yet shown
  int16_t answerReason = 0;
  int16_t value = 0;
  std::array<std::string, kPromptButtonCount> captions;
  // The message prompt's heading and what it tells.
  std::string title;
  std::string message;
  int16_t hovered = -1;
  int16_t pressed = -1;
  std::array<int16_t, kPromptButtonCount> pressedFlag{};
  int16_t x = 0;
  int16_t y = 0;
  int16_t exitSplash = 0;
  int16_t splashShown = 0;
  uint32_t splashStart = 0;
  int32_t splashSecond = 0;
  // Prompts that fell due while this one was open, opened in turn as each
  // closes.
  std::deque<std::function<void()>> waiting;
};

PromptState& promptState();

// Opens a prompt of kind 0, 3 (e-mail game cannot start), 4, 5 or 6; the
// text is used by kind 0 only and may be null.
void showPrompt(const char* text, int16_t kind);
// Tells of something that failed and asks nothing: the title heads the
// prompt; a message "file: reason" shows the file and the reason on lines of
// their own. Its one button closes it.
void showMessagePrompt(std::string_view title, std::string_view message);
// Opens a prompt by `show` now when none is open, else once the open one and
// every one waiting before it have closed: things that fall due together
// are told one after the other, none in place of another.
void showPromptInTurn(std::function<void()> show);
// Opens the abandon (2), end-turn (3) or refit-all (30) prompt.
void showEndTurnPrompt(int16_t kind);
// Prepares the e-mail start prompt's reason, number and captions (reason 16:
// the areas-of-operation prompt).
void setPromptKind(int16_t reason, int16_t value);
// The reason not yet shown; 0 none.
int16_t getPendingPromptKind();
void showPendingEmailError();
bool isPromptOpen();
// The prompt's share of every input event while it is open: 1 when the
// hover changed, else 0.
int16_t handlePromptEvent(InputEvent& event);
void answerPrompt();
void closePrompt();

// Back to the state at load, for tests.
void resetPromptState();

}  // namespace vostrel
