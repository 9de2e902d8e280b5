#pragma once

#include <string>

#include "data/game_database.h"
#include "editor/editor_page_fixture.h"
#include "editor/forces/unit_symbols/unit_symbol_picker.h"
#include "editor/forces/units/fields/unit_field_controls.h"
#include "editor/forces/units/units_page_state.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel::test {

// The units page, its symbol picker and the text entry as at start.
inline void resetUnitsPages() {
  cancelTextEntry();
  resetUnitsPageState();
  resetUnitSymbolPicker();
}

// The units page's state afresh over "Brenndorf", with the page's country
// the first country in use.
class UnitsPageTest : public EditorPageTest {
protected:
  void SetUp() override {
    EditorPageTest::SetUp();
    resetUnitsPages();
  }
  void TearDown() override {
    resetUnitsPages();
    EditorPageTest::TearDown();
  }

  static std::vector<UnitRecord>& units() { return gameDatabase().units; }
  static UnitsPageState& state() { return unitsPageState(); }

  static int16_t countryInUse() {
    for (int16_t country = 0; country < kCountryCount; ++country) {
      if (gameDatabase().countries[static_cast<size_t>(country)].side != 0) return country;
    }
    return -1;
  }

  // `count` units, all of the page's country, the view showing every class.
  static void keepUnitsOfOneCountry(size_t count) {
    const int16_t country = countryInUse();
    ASSERT_GE(country, 0);
    ASSERT_FALSE(units().empty());
    const UnitRecord model = units().front();
    units().assign(count, model);
    for (size_t index = 0; index < count; ++index) {
      units()[index].country = static_cast<uint8_t>(country);
      units()[index].uniqueId = static_cast<uint16_t>(index + 1);
    }
    state().country = country;
    state().view = kUnitsViewGeneral;
  }

  // The first field of the page bound to the byte.
  static ControlRecord* fieldBoundTo(const uint8_t* value, int16_t page) {
    ControlRecord* found = nullptr;
    forEachControl(unitsPageControls(), [&](ControlRecord& control) {
      if (found == nullptr && control.value == value && control.id == page) found = &control;
    });
    return found;
  }

  static void type(ControlRecord& field, const std::string& keys) {
    beginTextEntry(field);
    for (const char key : keys) handleTextEntryKey(key);
  }
};

}  // namespace vostrel::test
