/*
 * Turns the editor's display words into one sentence naming the layers that are on, or into
 * nothing when all the listed words are 0. The table ties each word to its name, and its order is
 * the order of the names in the sentence.
 */
#include "game_map_check.h"

#include <array>
#include <cstdint>

#include "game/hexes/value_overlays/editor_display_words.h"

namespace vostrel::test {

namespace {

struct EditorLayer {
  // A pointer to member holds no address of the live words, so the table can be constexpr and each
  // call reads the current values.
  int16_t EditorDisplayWords::*word;
  const char* name;
};

// Every layer but the word that says the editor's map is up.
constexpr std::array<EditorLayer, 12> kEditorLayers{{
    {&EditorDisplayWords::terrainSwatches, "terrain swatches"},
    {&EditorDisplayWords::flagOverlay, "flag overlay"},
    {&EditorDisplayWords::controlFlags, "control flags"},
    {&EditorDisplayWords::roadLayerA, "road layer A"},
    {&EditorDisplayWords::roadLayerB, "road layer B"},
    {&EditorDisplayWords::roadLayerC, "road layer C"},
    {&EditorDisplayWords::roadLayerD, "road layer D"},
    {&EditorDisplayWords::cliffs, "cliffs"},
    {&EditorDisplayWords::rivers, "rivers"},
    {&EditorDisplayWords::heightShading, "height shading"},
    {&EditorDisplayWords::heightNumbers, "height numbers"},
    {&EditorDisplayWords::operationAreaMarker, "region marker"},
}};

}  // namespace

std::optional<std::string> editorLayersOnTheGameMap() {
  const EditorDisplayWords& words = editorDisplayWords();
  std::string on;
  for (const EditorLayer& layer : kEditorLayers) {
    if (words.*layer.word == 0) continue;
    // With only cliffs and rivers on, this builds "cliffs, rivers".
    on += (on.empty() ? "" : ", ") + std::string(layer.name);
  }
  if (on.empty()) return std::nullopt;
  return "the game's map still shows the editor's " + on;
}

}  // namespace vostrel::test
