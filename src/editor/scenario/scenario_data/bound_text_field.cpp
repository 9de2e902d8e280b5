/*
 * Edits a stored string through a 21-character buffer; the field keeps a pointer, so the string
 * must outlive it.
 */
#include "editor/scenario/scenario_data/bound_text_field.h"

#include <algorithm>

namespace vostrel {

void bindBoundTextField(BoundTextField& field, std::string& target) {
  field.target = &target;
  reloadBoundTextField(field);
}

void reloadBoundTextField(BoundTextField& field) {
  field.buffer.fill('\0');
  if (field.target == nullptr) return;
  const size_t length = std::min<size_t>(field.target->size(), kScenarioPageTextLength);
  std::copy_n(field.target->begin(), length, field.buffer.begin());
  field.shown = std::string(field.buffer.data());
}

void storeBoundTextField(BoundTextField& field) {
  if (field.target == nullptr) return;
  const std::string typed(field.buffer.data());
  // An untouched 30-character text shows 20 characters and stays whole; once edited it shrinks to
  // the buffer's words.
  if (typed == field.shown) return;
  *field.target = typed;
  field.shown = typed;
}

}  // namespace vostrel
