#include "loading/saved_games/saved_games.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include "data/game_database.h"
#include "data/serializers/data_file_header.h"
#include "gfx/system/display_layout.h"
#include "loading/saved_games/kept_game.h"
#include "loading/saved_games/lesson_replay_pair.h"
#include "rules/orders/replay/turn_script.h"
#include "rules/saved_game_services.h"
#include "loading/saved_games/save_load_state.h"
#include "loading/saved_games/save_paths.h"
#include "loading/saved_games/saved_game_body.h"
#include "loading/saved_games/turn_script_part.h"
#include "loading/saved_view_origin.h"
#include "platform/files/host_path.h"
#include "platform/files/whole_file.h"
#include "platform/system_error.h"
#include "rules/formations/formation_rebuild.h"
#include "rules/game_panel_services.h"
#include "rules/map/hex_state/derived_hex_state.h"
#include "rules/map/hex_state/hex_penalties.h"
#include "rules/map/movement/move_cost_grid.h"
#include "rules/session_services.h"
#include "rules/units/steps/unit_steps.h"

namespace vostrel {

namespace {

constexpr std::string_view kSecureTagText = "Secure Game";
constexpr size_t kSecureTagField = 20;
constexpr int32_t kSecureTagVersion = kSavedGameVersion + 1;

// On a map smaller than the view the limit falls below 0: the view then
// starts at the map's edge.
int16_t keepInside(int16_t value, int limit) { return static_cast<int16_t>(std::max(0, std::min<int>(value, limit))); }

void writeSecureTag(DataStream& out) {
  std::array<uint8_t, kSecureTagField> field{};
  std::memcpy(field.data(), kSecureTagText.data(), kSecureTagText.size());
  out.bytes(field.data(), field.size());
  int32_t version = kSecureTagVersion;
  out.value(version);
}

bool tagFieldHolds(const std::array<uint8_t, kSecureTagField>& field, std::string_view text) {
  return std::equal(text.begin(), text.end(), field.begin()) &&
         std::all_of(field.begin() + static_cast<std::ptrdiff_t>(text.size()), field.end(),
                     [](uint8_t byte) { return byte == 0; });
}

// The version word after the tag says nothing the header does not, so only
// the text is compared.
bool readSecureTag(DataStream& in) {
  std::array<uint8_t, kSecureTagField> field{};
  in.bytes(field.data(), field.size());
  int32_t version = 0;
  in.value(version);
  return !in.failed() && (tagFieldHolds(field, kSecureTagText) || tagFieldHolds(field, kSecureDataTag));
}

void rememberGameName(const std::string& name, bool noRemember) {
  if (!noRemember) gameSettings().lastGameName = name;
}

// The lesson flag changes what the body reads; the replay's own save of a
// lesson is read as an ordinary game.
class LessonFlagLift {
public:
  explicit LessonFlagLift(bool lift) : lifted_(lift && saveLoadState().lessonActive != 0) {
    if (lifted_) saveLoadState().lessonActive = 0;
  }
  ~LessonFlagLift() {
    if (lifted_) saveLoadState().lessonActive = 1;
  }
  LessonFlagLift(const LessonFlagLift&) = delete;
  LessonFlagLift& operator=(const LessonFlagLift&) = delete;

private:
  bool lifted_;
};

bool readBody(DataStream& in, const std::string& name, int16_t kind, bool peek, CarriedReplayPair& carried) {
  const LessonFlagLift lift(name == kReplayReturnSaveName);
  serializeSaveHeader(in, kind);
  if (in.failed()) return false;
  if (peek && kind != kSaveKindEmail) return true;
  return serializeGameState(in, kind, peek, &carried);
}

}  // namespace

bool readSaveFileHeader(DataStream& in, int16_t& version, int16_t& count) {
  std::array<uint8_t, 3> tag{};
  std::array<uint8_t, 20> nameField{};
  uint16_t firstWord = 0;
  uint16_t secondWord = 0;
  int16_t storedVersion = 0;
  int16_t storedCount = 0;
  in.bytes(tag.data(), tag.size());
  in.bytes(nameField.data(), nameField.size());
  in.value(firstWord);
  in.value(secondWord);
  in.value(storedVersion);
  in.value(storedCount);
  if (in.failed()) return false;
  version = storedVersion;
  count = storedCount;
  return true;
}

int16_t saveGame(int16_t viewColumn, int16_t viewRow, const std::string& name, int16_t kind, bool noRemember) {
  const std::optional<std::string> path = savedGameWritePath(name, kind);
  if (!path) return 0;
  createSaveKindFolder(kind);

  const VisibleMapHexes view = visibleMapHexes();
  int16_t column = keepInside(viewColumn, activeScenario().mapColumns - view.columns);
  int16_t row = keepInside(viewRow, activeScenario().mapRows - view.rows + 1);

  // The file is built whole in memory and replaces the old one in one step,
  // so a failed write never leaves half a save.
  DataStream out = DataStream::writer();
  if (startsWithSecureTag(kind)) writeSecureTag(out);
  writeTableFileHeader(out, kSavedGameVersion, 0);
  out.value(column);
  out.value(row);
  writeSavedGameBody(out, kind);
  // Nothing is written that loadGame would refuse to read.
  if (out.written().size() > kMaxSaveBytes) {
    platform::setLastSystemError(EFBIG);
    return 0;
  }
  if (!platform::writeWholeFile(*path, out.written())) return 0;

  saveLoadState().savedOrLoaded = 1;
  rememberGameName(name, noRemember || kind == kSaveKindSecure);
  return 1;
}

int16_t loadGame(const std::string& name, int16_t kind, bool peek, bool noRemember, CarriedReplayPair* received) {
  const std::optional<std::string> path = savedGameReadPath(name, kind);
  if (!path) return 0;
  const std::string hostPath = platform::toHostPath(*path);
  if (hostPath.empty()) return 0;
  const std::optional<std::vector<uint8_t>> bytes = platform::readWholeHostFile(hostPath, kMaxSaveBytes);
  if (!bytes) return 0;

  // Tag and version are checked before anything reaches the game data.
  DataStream in = DataStream::reader(*bytes);
  if (startsWithSecureTag(kind) && !readSecureTag(in)) return 0;
  int16_t version = 0;
  int16_t count = 0;
  if (!readSaveFileHeader(in, version, count) || version != kSavedGameVersion) return 0;
  int16_t viewColumn = 0;
  int16_t viewRow = 0;
  in.value(viewColumn);
  in.value(viewRow);
  if (in.failed()) return 0;

  const KeptGame kept;
  CarriedReplayPair carried;
  if (!readBody(in, name, kind, peek, carried)) {
    kept.putBack();
    return 0;
  }
  if (kind == kSaveKindEmail && !peek) {
    if (received != nullptr) {
      *received = std::move(carried);
    } else {
      layDownReplayPair(carried);
    }
  }
  setSavedViewOrigin(viewColumn, viewRow);
  if (!peek) {
    refreshMapState(false, false);
    recomputeHexPenaltyValues();
  }
  refreshAllUnitSteps();
  setMoveGridStale();
  saveLoadState().savedOrLoaded = 1;
  // The replay's own saves (the game to come back to) are the program's, not
  // a game the player named: the player's game stays the one remembered.
  rememberGameName(name, noRemember || kind == kSaveKindReplay);
  rebuildFormationLinks(false);
  if (kind == kSaveKindLesson) takeLessonReplayPair(name);
  gamePanels().closeUnitFinder();
  return 1;
}

}  // namespace vostrel
