#pragma once

#include <cstdint>
#include <string>

#include "rules/installed_service.h"
#include "ui/control_table/control_record.h"
#include "ui/input/input_event.h"

namespace vostrel {

// What the shell and the screen framework ask of the front-end and
// information screens; installed by them when they start.
class FrontEndScreenServices {
public:
  virtual ~FrontEndScreenServices() = default;
  // The options screen's credits roll.
  virtual bool isCreditsRolling() const = 0;
  virtual void stepCreditsRoll() = 0;
  // The reinforcements screen's map area takes input events too.
  virtual bool isReinforcementScreenOpen() const = 0;
  virtual void clickReinforcementMap(InputEvent& event) = 0;
  // The turn status screen covers the main screen's panels while it is open.
  virtual bool isTurnStatusScreenOpen() const = 0;
  // The information pop-up; the screen framework opens it centred on a
  // control (kind 2) on a right press.
  virtual bool isInfoPopupOpen() const = 0;
  virtual void closeInfoPopup() = 0;
  virtual void openControlInfoPopup(const ControlRecord& control, int16_t kind) = 0;
  // The pop-up of kind 1 (hex), 2 (control help) or 3 (turn) for a subject;
  // nothing while one is open.
  virtual void openInfoPopup(int16_t column, int16_t row, int16_t kind, int16_t subject) = 0;
};

class NoFrontEndScreens : public FrontEndScreenServices {
public:
  bool isCreditsRolling() const override { return false; }
  void stepCreditsRoll() override {}
  bool isReinforcementScreenOpen() const override { return false; }
  void clickReinforcementMap(InputEvent&) override {}
  bool isTurnStatusScreenOpen() const override { return false; }
  bool isInfoPopupOpen() const override { return false; }
  void closeInfoPopup() override {}
  void openControlInfoPopup(const ControlRecord&, int16_t) override {}
  void openInfoPopup(int16_t, int16_t, int16_t, int16_t) override {}
};

inline FrontEndScreenServices& frontEndScreens() {
  return installedService<FrontEndScreenServices, NoFrontEndScreens>().get();
}
inline void installFrontEndScreens(FrontEndScreenServices* services) {
  installedService<FrontEndScreenServices, NoFrontEndScreens>().install(services);
}

}  // namespace vostrel
