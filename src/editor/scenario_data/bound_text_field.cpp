/*
 * Couples an edit buffer to a string: loading copies the text in, and storing writes it back only
 * after a change.
 */
#include "editor/scenario_data/bound_text_field.h"

#include <algorithm>

namespace vostrel {

void bindTextField(BoundTextField& field, std::string& target) {
  field.target = &target;
  reloadTextField(field);
}

void reloadTextField(BoundTextField& field) {
  field.buffer.fill('\0');
  if (field.target == nullptr) return;
  const size_t length = std::min<size_t>(field.target->size(), kScenarioPageTextLength);
  std::copy_n(field.target->begin(), length, field.buffer.begin());
  field.shown = std::string(field.buffer.data());
}

void storeTextField(BoundTextField& field) {
  if (field.target == nullptr) return;
  const std::string typed(field.buffer.data());
  // A target longer than kScenarioPageTextLength was cut on loading; this return keeps its full
  // text when nothing was typed.
  if (typed == field.shown) return;
  *field.target = typed;
  field.shown = typed;
}

}  // namespace vostrel
