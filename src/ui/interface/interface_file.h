#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "ui/interface/interface_records.h"

namespace vostrel {

// The interface definition file (".qvi"): a header, then the element, panel,
// style and text-list records, then one 80-byte slot per string of the lists.
// Integers are 32-bit little-endian; strings are NUL-terminated in fixed fields.

inline constexpr std::string_view kInterfaceFileName = "TEVI_Editor.qvi";
inline constexpr std::string_view kQviTag = "qvi File 1.00";
inline constexpr size_t kQviTagBytes = 36;
inline constexpr size_t kQviHeaderBytes = 308;
inline constexpr size_t kQviElementBytes = 284;
inline constexpr size_t kQviPanelHeadBytes = 52;
inline constexpr size_t kQviControlSlotBytes = 92;
inline constexpr size_t kQviPanelBytes = kQviPanelHeadBytes + kMaxPanelControls * kQviControlSlotBytes;  // 5,940
inline constexpr size_t kQviStyleBytes = 236;
inline constexpr size_t kQviTextListBytes = 44;
inline constexpr size_t kQviStringSlotBytes = 80;

// The manager's error codes.
inline constexpr int32_t kUiErrorCannotOpen = 6001;
inline constexpr int32_t kUiErrorNoMemory = 6002;
inline constexpr int32_t kUiErrorNoGraphics = 6003;
inline constexpr int32_t kUiErrorNoFileName = 6004;
inline constexpr int32_t kUiErrorBadFile = 6005;
inline constexpr int32_t kUiErrorNoStyle = 6006;

// The step of the reader at which a file failed (the error's detail).
inline constexpr int32_t kQviStepHeader = 0;
inline constexpr int32_t kQviStepTag = 1;
inline constexpr int32_t kQviStepElements = 2;
inline constexpr int32_t kQviStepPanels = 3;
inline constexpr int32_t kQviStepControls = 4;
inline constexpr int32_t kQviStepStyles = 5;
inline constexpr int32_t kQviStepTextLists = 6;
inline constexpr int32_t kQviStepStringSlots = 7;
inline constexpr int32_t kQviStepStrings = 8;
inline constexpr int32_t kQviStepStringPool = 9;

// Everything one definition file holds, its references resolved: controls
// and styles point at their elements, texts into the string pool. The
// tables never grow after reading, so the references stay valid while the
// tables live (moving the whole set keeps them too).
struct InterfaceTables {
  std::vector<QviElement> elements;
  std::vector<QviPanel> panels;
  std::vector<QviStyle> styles;
  std::vector<QviTextList> textLists;
  std::vector<char> stringPool;
};

struct InterfaceReadFailure {
  int32_t code = 0;
  int32_t detail = 0;
};

// Reads a whole definition file. Every count is checked against the bytes
// that follow before anything is allocated; a file that breaks a limit (a
// control count outside 0-64, a list count outside 0-8, a string slot
// without its NUL, a scrolling text whose rows have no height, a scroll bar
// with no room for its thumb to move) fails like a short one, with 6005 and
// the step. On failure `tables` is left empty.
bool readInterfaceDefinition(std::span<const uint8_t> bytes, InterfaceTables& tables, InterfaceReadFailure& failure);

// The text (listIndex, stringIndex) of the tables; null when the list does
// not exist or holds fewer strings.
const char* interfaceListText(const InterfaceTables& tables, int32_t listIndex, int32_t stringIndex);

}  // namespace vostrel
