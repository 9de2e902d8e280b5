/*
 * Moves a name into a zero-filled buffer and back, comparing the typed text with the part that was
 * visible.
 */
#include "editor/page_grid/fields/name_field.h"

#include <algorithm>

namespace vostrel {

void loadNameField(std::span<char> field, const std::string& name) {
  if (field.empty()) return;
  const size_t length = std::min(name.size(), field.size() - 1);
  std::copy_n(name.begin(), length, field.begin());
  std::fill(field.begin() + static_cast<std::ptrdiff_t>(length), field.end(), '\0');
}

void storeNameField(std::span<const char> field, std::string& name) {
  const auto end = std::find(field.begin(), field.end(), '\0');
  const std::string typed(field.begin(), end);
  const size_t shown = std::min(name.size(), field.empty() ? 0 : field.size() - 1);
  // In a 5-byte field "Riverside" shows as "Rive"; reading "Rive" back keeps the full name.
  if (typed != name.substr(0, shown)) name = typed;
}

}  // namespace vostrel
