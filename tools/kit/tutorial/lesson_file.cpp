#include "kit/tutorial/lesson_file.h"

#include <array>
#include <cstring>

#include "data/game_database.h"
#include "data/serializers/data_file_header.h"
#include "data/serializers/data_stream.h"
#include "rules/saved_game_services.h"

namespace vostrel::kit {

namespace {

constexpr size_t kLessonWordBytes = 2;

// Words `first` to `last` of the current block go to the older block from word `to`.
struct LessonWordRun {
  size_t first;
  size_t last;
  size_t to;
};

constexpr LessonWordRun kLessonWordRuns[] = {{0, 50, 0}, {267, 268, 75}, {270, 277, 78}, {280, 599, 88}};
// Only the low byte of word 278 has a place in the older block, as the low byte of its word 86.
constexpr size_t kLessonCurrentByte = 556;
constexpr size_t kLessonOlderByte = 86 * kLessonWordBytes;

}  // namespace

std::array<uint8_t, kLessonGameStateBytes> lessonGameStateBlock(const GameState& state) {
  GameState copy = state;
  DataStream current = DataStream::writer();
  serializeGameState(copy, current);
  const std::vector<uint8_t>& words = current.written();
  std::array<uint8_t, kLessonGameStateBytes> older{};
  for (const LessonWordRun& run : kLessonWordRuns) {
    std::memcpy(older.data() + run.to * kLessonWordBytes, words.data() + run.first * kLessonWordBytes,
                (run.last - run.first + 1) * kLessonWordBytes);
  }
  older[kLessonOlderByte] = words[kLessonCurrentByte];
  return older;
}

std::optional<std::vector<uint8_t>> lessonFileBytes(int16_t viewColumn, int16_t viewRow) {
  // The state of play as every save writes it: the game state block first.
  DataStream play = DataStream::writer();
  if (!serializeGameState(play, kSaveKindLesson, false) || play.failed() ||
      play.written().size() < kGameStateBytes) {
    return std::nullopt;
  }
  DataStream out = DataStream::writer();
  writeTableFileHeader(out, kSavedGameVersion, 0);
  out.value(viewColumn);
  out.value(viewRow);
  serializeSaveHeader(out, kSaveKindLesson);
  std::array<uint8_t, kLessonGameStateBytes> older = lessonGameStateBlock(gameState());
  out.bytes(older.data(), older.size());
  std::vector<uint8_t> rest(play.written().begin() + kGameStateBytes, play.written().end());
  out.bytes(rest.data(), rest.size());
  if (out.failed()) return std::nullopt;
  return out.written();
}

}  // namespace vostrel::kit
