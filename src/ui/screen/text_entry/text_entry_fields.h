#pragma once

#include <cstddef>
#include <cstdint>

#include "ui/control_table/control_record.h"

namespace vostrel {

// The font that text entries draw and measure their text in.
inline constexpr int32_t kEntryFont = 0;

// The kinds of control the keyboard can edit.
inline bool isEntryFieldKind(int16_t kind) {
  return kind == kControlTextEntry || kind == kControlNumberEntry || kind == kControlPopupList ||
         kind == kControlFixedPopupList;
}

inline bool isListFieldKind(int16_t kind) { return kind == kControlPopupList || kind == kControlFixedPopupList; }

// The characters a text entry's caption buffer holds besides its terminator.
inline size_t captionCapacity(const ControlRecord& control) {
  return control.maxLength > 0 ? static_cast<size_t>(control.maxLength) : 0;
}

}  // namespace vostrel
