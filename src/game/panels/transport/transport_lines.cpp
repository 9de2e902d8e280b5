/*
 * Maps a transport kind to its name and symbol cell and formats the two numbers as bracketed text,
 * drawing and storing nothing.
 */
#include "game/panels/transport/transport_lines.h"

#include <array>
#include <cstddef>

namespace vostrel {

namespace {

struct TransportKindLook {
  const char* name;
  SheetPoint symbolCell;
};

// By kind 1-3.
constexpr std::array<TransportKindLook, 3> kKindLooks = {
    TransportKindLook{"Trucks", {1, 57}}, TransportKindLook{"Trains", {1, 85}}, TransportKindLook{"Ships", {1, 113}}};

std::string bracketed(const char* name, int value) {
  return std::string(name) + " [ " + (value != 0 ? std::to_string(value) : std::string("-")) + " ]";
}

}  // namespace

std::optional<TransportLines> transportLines(int16_t kind, int count, int total) {
  if (kind < 1 || kind > static_cast<int16_t>(kKindLooks.size())) return std::nullopt;
  // Kinds count from 1 and the table from 0: kind 2 reads entry 1, Trains. The check above keeps
  // the index in range.
  const TransportKindLook& look = kKindLooks[static_cast<size_t>(kind - 1)];
  return TransportLines{look.symbolCell, bracketed(look.name, count), bracketed("Total", total)};
}

}  // namespace vostrel
