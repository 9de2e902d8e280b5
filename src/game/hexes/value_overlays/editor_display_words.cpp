/*
 * Holds the one shared set of layer words, all off until written.
 */
#include "game/hexes/value_overlays/editor_display_words.h"

namespace vostrel {

EditorDisplayWords& editorDisplayWords() {
  static EditorDisplayWords words;
  return words;
}

void resetEditorDisplayWords() { editorDisplayWords() = {}; }

}  // namespace vostrel
