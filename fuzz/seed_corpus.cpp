// Writes the seed corpus of every fuzz target: valid files of each kind,
// made by the kit's small scenario and the program's own writers, in the
// layout each target reads its input in (harness/fuzz_inputs.h).
//
//   vostrel-fuzz-seeds <corpus folder>
//
// The folder gets one sub-folder per target, named as the target without its
// "_fuzzer" suffix.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "autoplay/autoplay_game.h"
#include "data/records/ai/ai_side_block.h"
#include "data/files/ai_plan_files.h"
#include "data/files/battle_data_file.h"
#include "data/files/hex_map_file.h"
#include "data/files/scenario_data_file.h"
#include "data/files/scenario_file_io.h"
#include "data/game_database.h"
#include "data/serializers/data_file_header.h"
#include "harness/demo_replay_turns.h"
#include "harness/fuzz_inputs.h"
#include "harness/fuzz_support.h"
#include "gfx/archives/archive_image.h"
#include "gfx/archives/archive_set.h"
#include "gfx/archives/picture_archive_format.h"
#include "kit/picture_files.h"
#include "kit/sounds/effect_sounds.h"
#include "kit/video/program_stream_writer.h"
#include "kit/demo_battle/demo_battle.h"
#include "kit/interface_definition.h"
#include "kit/scenario_builder.h"
#include "loading/saved_games/saved_games.h"
#include "net/email/email_details.h"
#include "net/profiles/player_profile.h"
#include "net/secure/registry_keys.h"
#include "net/email/email_files.h"
#include "platform/files/host_path.h"
#include "platform/files/whole_file.h"
#include "harness/received_email_input.h"
#include "harness/replay_script_input.h"
#include "rules/orders/order_codes.h"
#include "rules/orders/secure_turn_files.h"
#include "rules/orders/replay/turn_script.h"
#include "rules/records/order_body_codec.h"
#include "platform/registry/registry.h"
#include "session/network_message.h"
#include "session/peer/peer_wire.h"
#include "harness/saved_game_input.h"
#include "session/network_message.h"
#include "shell/options/logon_file.h"
#include "shell/options/options_file.h"
#include "ui/interface/interface_encoder.h"

namespace {

using namespace vostrel;
using Bytes = std::vector<uint8_t>;

// The version word's place in a data file's header.
constexpr size_t kVersionOffset = kDataFileHeaderSize - 2;

class Corpus {
public:
  explicit Corpus(std::filesystem::path root) : root_(std::move(root)) {}

  void add(std::string_view target, std::string_view seedName, std::span<const uint8_t> bytes) {
    const std::filesystem::path folder = root_ / target;
    std::filesystem::create_directories(folder);
    std::ofstream file(folder / seedName, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) failed_ = true;
  }

  // The seed with the bytes that choose its variant in front.
  void add(std::string_view target, std::string_view seedName, std::span<const uint8_t> prefix,
           std::span<const uint8_t> bytes) {
    Bytes seed(prefix.begin(), prefix.end());
    seed.insert(seed.end(), bytes.begin(), bytes.end());
    add(target, seedName, seed);
  }

  void missing(std::string_view what) {
    std::fprintf(stderr, "no seed for %.*s\n", static_cast<int>(what.size()), what.data());
    failed_ = true;
  }

  bool failed() const { return failed_; }

private:
  std::filesystem::path root_;
  bool failed_ = false;
};

std::span<const uint8_t> selector(const uint8_t& byte) { return {&byte, 1}; }

Bytes withVersion(Bytes bytes, int16_t version) {
  bytes.at(kVersionOffset) = static_cast<uint8_t>(version & 0xFF);
  bytes.at(kVersionOffset + 1) = static_cast<uint8_t>((version >> 8) & 0xFF);
  return bytes;
}

Bytes scenarioFile(Corpus& corpus, std::string_view fileName) {
  std::optional<Bytes> bytes = fuzz::readScratchFile(fileName);
  if (!bytes) {
    corpus.missing(fileName);
    return {};
  }
  return *bytes;
}

// A side's plan with a base and an operation that covers some hexes.
AiSideBlock samplePlan(uint8_t formation) {
  AiSideBlock plan;
  plan.head.defensiveIntegrity = 4;
  plan.sideText = "Hold the crossings";
  AiBaseRecord base;
  base.formationIndex = formation;
  base.baseName = "Town base";
  plan.bases.push_back(base);
  AiOperationRecord operation;
  operation.formationIndex = formation;
  operation.operationName = "Push east";
  operation.areaHexes = {{kHexClassPrimary, 4, 4}, {kKeyDefensiveHex | kHexClassSecondary, 5, 4}};
  plan.operations.push_back(operation);
  return plan;
}

// Every scenario file, written by the program's writers into the scratch folder.
void writeScenarioFiles() {
  fuzz::restoreSmallScenario();
  GameGlobals& globals = gameGlobals();
  globals.unitVariants.variantUnits = {globals.database.units.front()};
  globals.formationVariants.variantFormations = {globals.database.formations.front()};
  globals.aiSideBlocks[1] = samplePlan(0);
  globals.aiSideBlocks[2] = samplePlan(2);
  writeUnitFiles();
  writeFormationFiles();
  writeObjectiveFile();
  writeSupplyFile();
  writeReinforcementFile();
  writeStrongPointFile();
  writeBridgeFile();
  writeOmaFile();
  writeUnknownTypeFile();
  writeTerrainTypeFile();
  writeCrtFile();
  writeAiRegionFile();
  writeCountryDataFile();
  writeStringDataFile();
  writeFormationAreaFile();
  writeHexMapFile();
  writeBattleData();
  // Also writes "ScenarioData".
  saveAiFiles("Seed", 0);
}

void addScenarioSeeds(Corpus& corpus) {
  writeScenarioFiles();
  for (size_t k = 0; k < fuzz::kScenarioTableReaders.size(); ++k) {
    const std::string_view baseName = fuzz::kScenarioTableReaders[k].baseName;
    const auto chosen = static_cast<uint8_t>(k);
    corpus.add("scenario_table", baseName, selector(chosen),
               scenarioFile(corpus, fuzz::dataFileName(baseName, kFirstExtension)));
  }
  for (size_t k = 0; k < fuzz::kSecondExtensionReaders.size(); ++k) {
    const std::string_view baseName = fuzz::kSecondExtensionReaders[k].baseName;
    const auto chosen = static_cast<uint8_t>(k);
    const Bytes file = scenarioFile(corpus, fuzz::dataFileName(baseName, kFirstExtension));
    corpus.add("vts_fixups", baseName, selector(chosen), file);
    // The oldest layouts the conversions know of.
    corpus.add("vts_fixups", std::string(baseName) + "-20", selector(chosen), withVersion(file, 20));
  }

  const Bytes map = scenarioFile(corpus, fuzz::dataFileName(kHexMapFileName, kFirstExtension));
  const std::vector<std::pair<std::string, fuzz::HexMapSetting>> settings = {
      {"as-built", {kit::kSmallMapColumns, kit::kSmallMapRows, 0, 0, 0}},
      {"windowed", {kit::kSmallMapColumns, kit::kSmallMapRows, 1, 3, 2}},
      {"larger-map", {20, 16, 0, 0, 0}},
  };
  for (const auto& [name, setting] : settings) {
    const std::array<uint8_t, fuzz::kHexMapSettingBytes> prefix{setting.columns, setting.rows, setting.windowed,
                                                                setting.windowOffsetColumn, setting.windowOffsetRow};
    corpus.add("hex_map", name, prefix, map);
  }

  corpus.add("scenario_data", "small",
             scenarioFile(corpus, fuzz::dataFileName(kScenarioDataFileName, kFirstExtension)));
  corpus.add("battle_data", "small", scenarioFile(corpus, fuzz::dataFileName(kBattleDataSaveName, kFirstExtension)));
  for (const std::string_view suffix : {kAxisAiFileSuffix, kAlliedAiFileSuffix}) {
    const std::string baseName = "Seed" + std::string(suffix);
    corpus.add("ai_plan", baseName, scenarioFile(corpus, fuzz::dataFileName(baseName, kAiFileExtension)));
  }
}

void addHeaderSeeds(Corpus& corpus) {
  DataStream out = DataStream::writer();
  writeDataFileHeader(out, 22);
  for (const char* text : {"Kampfgruppe", "", "Panzer-Grenadier-Regiment 1", "x"}) writeString(out, text);
  for (const uint8_t reader : {uint8_t{0}, uint8_t{1}}) {
    corpus.add("data_file_header", reader == 0 ? "plain-texts" : "checked-texts", selector(reader), out.written());
  }
}

// An archive made in memory from plain entries (kinds 0 and 1 in turn), in a
// layout the writers accept: `gap` bytes that belong to no entry lie before
// entry `gapBefore` and after the last entry, and the writers must keep them.
Bytes imageArchive(const std::vector<std::pair<std::string, std::string>>& entries, size_t gapBefore, size_t gap) {
  ArchiveImage image;
  for (const auto& [name, text] : entries) {
    if (!appendPlainEntry(image, name, fuzz::asBytes(text))) return {};
  }
  for (size_t k = 0; k < image.directory.size(); ++k) image.directory[k].kind = static_cast<int32_t>(k % 2);
  if (gap > 0 && gapBefore < image.directory.size()) {
    const int32_t at = image.directory[gapBefore].dataOffset;
    const auto index =
        static_cast<std::ptrdiff_t>(at - archiveDirectoryEnd(static_cast<int64_t>(image.directory.size())));
    image.data.insert(image.data.begin() + index, gap, uint8_t{0xEE});
    for (size_t k = gapBefore; k < image.directory.size(); ++k) {
      image.directory[k].dataOffset += static_cast<int32_t>(gap);
    }
    image.data.insert(image.data.end(), gap, uint8_t{0xDD});
  }
  return archiveFileBytes(imageHeader(image), image);
}

void addArchiveSeeds(Corpus& corpus) {
  PictureArchiveSet& set = fuzz::scratchArchiveSet();
  struct Source {
    std::string name;
    std::string text;
    int32_t kind;
    uint8_t checksumFlag;
    uint8_t scrambledFlag;
  };
  const std::vector<Source> sources = {
      {"Plain.txt", "Line one\r\nLine two\r\n\r\nend", kTextEntryKind, 0, 0},
      {"Hidden.txt", "Scrambled\r\nand checked\r\n", kTextEntryKind, 1, 1},
      {"Tiny.bmp", kit::encodeBmp(kit::patternedBmp(2, 2, 24)), 0, 1, 0},
      {"Blob.dat", "\x01\x02\x03\x04\x05\x06\x07", 5, 0, 1},
      {"Nothing.txt", "", kTextEntryKind, 1, 0},
  };
  if (!set.createArchiveFile("Empty.qvr") || !set.createArchiveFile("Seed.qvr")) corpus.missing("archives");
  // Second names are the sources' plain names, which the target turns into
  // files of its own (harness/fuzz_inputs.h).
  for (const Source& source : sources) {
    fuzz::writeScratchFile(source.name, fuzz::asBytes(source.text));
    if (!set.addArchiveEntry("Seed.qvr", source.name, source.kind, source.checksumFlag, source.scrambledFlag)) {
      corpus.missing(source.name);
    }
  }
  const Bytes empty = scenarioFile(corpus, "Empty.qvr");
  const Bytes written = scenarioFile(corpus, "Seed.qvr");
  // Names that repeat, in other letter cases too: the writers take the last
  // entry of a name, the readers the first.
  const Bytes repeated = imageArchive(
      {{"Same.txt", "first\r\n"}, {"Other.bin", "\x10\x20\x30"}, {"SAME.TXT", "second\r\n"}, {"Same.txt", "third"}}, 0,
      0);
  const Bytes gaps = imageArchive({{"One.txt", "one\r\n"}, {"Two.txt", "two two\r\n"}, {"Three.txt", "3"}}, 1, 9);
  if (repeated.empty() || gaps.empty()) corpus.missing("archives made in memory");

  using fuzz::ArchiveControls;
  const uint8_t every = fuzz::kArchiveAddScrambled | fuzz::kArchiveAddChecksummed | fuzz::kArchiveReplaceScrambled |
                        fuzz::kArchiveReplaceChecksummed | fuzz::kArchiveSetChecksumFlag | fuzz::kArchiveAddAsText |
                        fuzz::kArchiveCreate | fuzz::kArchiveReadAfterWriting;
  const uint8_t fixSize = fuzz::kArchiveFixFileSize;
  const std::vector<std::tuple<std::string, ArchiveControls, const Bytes*>> seeds = {
      {"empty", ArchiveControls{}, &empty},
      {"empty-every-writer", ArchiveControls{every, 30, 0, 20, 0, 0, fixSize}, &empty},
      {"five-entries", ArchiveControls{fuzz::kArchiveAddAsText, 24, 0, 40, 1, 0, fixSize}, &written},
      {"five-entries-scrambled", ArchiveControls{every, 60, 1, 12, 3, 1, 0}, &written},
      {"five-entries-last", ArchiveControls{fuzz::kArchiveSetChecksumFlag, 0, 4, 0, 4, 3, fixSize}, &written},
      {"repeated-names",
       ArchiveControls{fuzz::kArchiveReplaceScrambled | fuzz::kArchiveSetChecksumFlag, 16, 0, 33, 0, 2, fixSize},
       &repeated},
      {"repeated-names-other", ArchiveControls{every, 3, 2, 0, 2, 0, 0}, &repeated},
      {"gaps", ArchiveControls{fuzz::kArchiveAddScrambled | fuzz::kArchiveCreate, 20, 1, 50, 1, 1, fixSize}, &gaps},
  };
  for (const auto& [name, controls, archive] : seeds) {
    corpus.add("picture_archive", name, fuzz::encodeArchiveControls(controls), *archive);
  }
}

void addPictureSeeds(Corpus& corpus) {
  for (uint8_t use = 0; use < fuzz::kPictureUseCount; ++use) {
    for (const uint16_t bits : {uint16_t{8}, uint16_t{16}, uint16_t{24}}) {
      const std::string bmp = kit::encodeBmp(kit::patternedBmp(5, 3, bits));
      corpus.add("bmp_picture", "use" + std::to_string(use) + "-" + std::to_string(bits) + "bit", selector(use),
                 fuzz::asBytes(bmp));
    }
  }
  const uint8_t plain = 0;
  corpus.add("eight_bit_picture", "small", selector(plain),
             fuzz::asBytes(kit::encodeEightBitPicture(kit::patternedEightBit(5, 3))));
}

void addDefinitionSeeds(Corpus& corpus) {
  DefinitionFileContents contents;
  contents.pictures = {kit::pictureEntry("Pics.qvr", "Map.bmp"), kit::pictureEntry("Pics.qvr", "Units.QLB", 3, true),
                       kit::pictureEntry("Pics.qvr", "", 0, false, true)};
  contents.cursors = {CursorDefinition{.name = "Arrow",
                                       .picture = 1,
                                       .frameWidth = 16,
                                       .frameHeight = 16,
                                       .frameCount = 2,
                                       .frames = {PictureFrame{0, 0, 100}, PictureFrame{16, 0, 100}}}};
  contents.fonts = {FontDefinition{.name = "Small", .picture = 1, .baseline = 9, .spaceWidth = 4}};
  contents.fonts[0].glyphs['A'] = {0, 0, 6, 9, 9, 7, 0};
  contents.animations = {
      AnimationDefinition{.name = "Flag",
                          .picture = 2,
                          .frameCount = 3,
                          .frameWidth = 8,
                          .frameHeight = 8,
                          .frames = {PictureFrame{0, 0, 50}, PictureFrame{8, 0, 60}, PictureFrame{16, 0, 70}}}};
  corpus.add("graphics_definition", "every-table", fuzz::asBytes(kit::encodeDefinitions(contents)));
  corpus.add("graphics_definition", "empty", fuzz::asBytes(kit::encodeDefinitions({})));
}

void addSavedGame(Corpus& corpus, std::string_view seedName, fuzz::SavedGameRead read, const std::string& programPath) {
  constexpr size_t kMaxSaveBytes = 64u << 20;
  const std::optional<Bytes> bytes = platform::readWholeHostFile(platform::toHostPath(programPath), kMaxSaveBytes);
  if (!bytes) {
    corpus.missing(seedName);
    return;
  }
  const uint8_t chosen = fuzz::savedGameSelector(read);
  corpus.add("saved_game", seedName, selector(chosen), *bytes);
}

// What the headless game of the demo battle saves: the hand-over saves of a
// few of its side turns, then the game as it stands in the kinds that also
// carry the game settings.
void addSavedGameSeeds(Corpus& corpus) {
  const std::filesystem::path game = fuzz::scratchFolder() / "saved-games";
  std::string failure;
  if (!kit::writeDemoGameFolder(game).written || !autoplay::loadDemoScenario(game.string(), "", failure)) {
    corpus.missing("saved_game");
    return;
  }
  const std::string handOverSave =
      savedGameWritePath(autoplay::kHandOverSaveName, autoplay::kHandOverSaveKind).value_or("");
  int sideTurn = 0;
  autoplay::playWholeGame(7,
                          {.afterSideTurn =
                               [&](const autoplay::SideTurnReport&) {
                                 if (sideTurn++ % 5 == 0) {
                                   addSavedGame(corpus, "hand-over-" + std::to_string(sideTurn),
                                                {autoplay::kHandOverSaveKind}, handOverSave);
                                 }
                               }},
                          16);
  for (const int16_t kind : {kSaveKindPlayer, kSaveKindEmail, kSaveKindSecure}) {
    const std::optional<std::string> path = savedGameWritePath("Seed", kind);
    if (!path || saveGame(0, 0, "Seed", kind, true) == 0) {
      corpus.missing("saved game of kind " + std::to_string(kind));
      continue;
    }
    addSavedGame(corpus, "kind-" + std::to_string(kind), {kind}, *path);
    if (kind == kSaveKindEmail) addSavedGame(corpus, "email-peek", {.kind = kind, .peek = true}, *path);
  }
}

template <typename Body>
void recordOrder(int16_t code, const Body& body) {
  Bytes message(kNetworkHeaderBytes);
  writeNetworkMessageHeader({.type = code},
                            std::span<uint8_t, kNetworkHeaderBytes>(message.data(), kNetworkHeaderBytes));
  const Bytes bytes = encodeOrderBody(body);
  message.insert(message.end(), bytes.begin(), bytes.end());
  appendTurnScript(message, bytes.size());
}

// A turn of the small scenario as the turn script records it (a release, a
// shown move, a fire and a battle), and the secure copy of a turn's data.
void addReplayScriptSeeds(Corpus& corpus) {
  fuzz::restoreSmallScenario();
  fuzz::clearScratchFolder();
  folders().programFolder = fuzz::scratchFolderPath();
  std::filesystem::create_directories(platform::toHostPath(replayFolderPath()));
  turnScriptState() = {};
  turnScriptState().recording = 1;
  recordOrder(kOrderReleaseUnit, UnitOrderBody{.column = 3, .row = 4, .unitIndex = 1, .value = 12});
  StackMoveRecord move;
  move.startCol = 3;
  move.startRow = 4;
  move.movingUnits[0] = 1;
  setBits(move.stackFlags, kRouteVisible, 1);
  move.route[0] = 3;
  recordOrder(kOrderStackMove, move);
  BombardRecord fire;
  fire.firingUnit = 2;
  fire.targets[0].col = 4;
  fire.targets[0].row = 4;
  recordOrder(kOrderBombard, fire);
  BattleRecord battle;
  clearBattleRecord(battle);
  battle.targetCol = 4;
  battle.targetRow = 4;
  battle.attackers[0].unit = 1;
  battle.defenders[0].unit = 2;
  recordOrder(kOrderResolveCombat, battle);
  turnScriptState() = {};

  const uint8_t script = fuzz::kReplayScriptInput;
  corpus.add("replay_script", "turn", selector(script), scenarioFile(corpus, "ReplayGame/BuildScript.dat"));
  const uint8_t data = fuzz::kSecureDataInput;
  corpus.add("replay_script", "secure-data", selector(data),
             encodeSecureTurnData({.recordCount = 4, .settings = gameSettings()}));
}

// Each recorded turn of the demo battle with its own script, played in a run;
// the turns with battles also in the modes that show and pause.
void addDemoReplaySeeds(Corpus& corpus) {
  const std::vector<fuzz::RecordedTurn>& turns = fuzz::recordedDemoTurns();
  for (uint8_t turn = 0; turn < turns.size() && turn < fuzz::kDemoReplayTurnCount; ++turn) {
    for (int16_t mode = 1; mode <= fuzz::kDemoReplayModes; ++mode) {
      if (turn == 0 && mode != 1) continue;
      const uint8_t chosen = fuzz::demoReplaySelector({.turn = turn, .mode = mode});
      corpus.add("demo_replay", "turn" + std::to_string(turn) + "-mode" + std::to_string(mode), selector(chosen),
                 turns[turn].script);
    }
  }
  // A first record whose message header names another order than its code.
  Bytes mismatched = turns.front().script;
  constexpr size_t kHeaderTypeAt = 6;
  const int16_t code = static_cast<int16_t>(mismatched.at(2) | (mismatched.at(3) << 8));
  const int16_t other = code == kOrderResolveCombat ? kOrderStackMove : kOrderResolveCombat;
  mismatched.at(kHeaderTypeAt) = static_cast<uint8_t>(other & 0xFF);
  mismatched.at(kHeaderTypeAt + 1) = static_cast<uint8_t>(other >> 8);
  const uint8_t run = fuzz::demoReplaySelector({.turn = 0, .mode = 1});
  corpus.add("demo_replay", "turn0-header-of-another-order", selector(run), mismatched);
}

// The save the game in play makes of the kind, as its file holds it.
std::optional<Bytes> savedGameBytes(int16_t kind) {
  constexpr size_t kMaxSaveBytes = 64u << 20;
  const std::optional<std::string> path = savedGameWritePath("Seed", kind);
  if (!path || saveGame(0, 0, "Seed", kind, true) == 0) return std::nullopt;
  return platform::readWholeHostFile(platform::toHostPath(*path), kMaxSaveBytes);
}

Bytes withoutLastByte(Bytes bytes) {
  if (!bytes.empty()) bytes.pop_back();
  return bytes;
}

// Saves of the game of the demo battle in play, whole, and one for each
// fault a refused load once left behind: a player's save cut in its history,
// an e-mail turn file cut in its history after the script and start save it
// carries, one whose seat refuses the game after the loader peeked at it, and
// a replay start save cut short.
void addHostileLoadSeeds(Corpus& corpus) {
  const fuzz::RecordedTurn& first = fuzz::recordedDemoTurns().front();
  gameGlobals() = fuzz::demoGameInPlay();
  createSaveFolders();
  // The e-mail turn file carries the turn being built.
  const auto writeBuildFile = [](std::string_view name, const Bytes& bytes) {
    return platform::writeWholeHostFile(platform::toHostPath(replayFilePath(name)), bytes);
  };
  if (!writeBuildFile(kBuildScriptFile, first.script) || !writeBuildFile(kBuildSaveFile, first.startSave)) {
    corpus.missing("the turn being built");
  }
  const std::optional<Bytes> player = savedGameBytes(kSaveKindPlayer);
  const std::optional<Bytes> email = savedGameBytes(kSaveKindEmail);
  gameSettings().seats[2].seatStatus = 9;
  const std::optional<Bytes> seatRefused = savedGameBytes(kSaveKindEmail);
  gameGlobals() = fuzz::demoGameInPlay();
  if (!player || !email || !seatRefused) {
    corpus.missing("hostile_load");
    return;
  }
  using fuzz::HostileLoad;
  const std::vector<std::tuple<std::string, HostileLoad, Bytes>> seeds = {
      {"player-save", HostileLoad::PlayerSave, *player},
      {"player-save-cut-in-history", HostileLoad::PlayerSave, withoutLastByte(*player)},
      {"email-turn-file", HostileLoad::EmailTurnFile, *email},
      {"email-turn-file-cut-in-history", HostileLoad::EmailTurnFile, withoutLastByte(*email)},
      {"email-game", HostileLoad::EmailGameWithScenario, *email},
      {"email-game-seat-refused", HostileLoad::EmailGameWithScenario, *seatRefused},
      {"replay-start-save", HostileLoad::ReplayStartSave, first.startSave},
      {"replay-start-save-cut", HostileLoad::ReplayStartSave, withoutLastByte(first.startSave)},
  };
  for (const auto& [name, how, bytes] : seeds) {
    const auto chosen = static_cast<uint8_t>(how);
    corpus.add("hostile_load", name, selector(chosen), bytes);
  }
}

// The kit's interface definition, and one whose text lists feed a caption,
// a label and a control's own text.
void addInterfaceSeeds(Corpus& corpus) {
  corpus.add("interface_file", "kit", fuzz::asBytes(kit::encodeKitInterfaceDefinition()));
  InterfaceDefinitionSource source;
  source.elements.resize(2);
  source.elements[0].button.captionList = 0;
  source.elements[1].id = 1;
  source.elements[1].kind = kElementTextLabel;
  source.elements[1].textLabel.textList = 2;
  source.panels.resize(1);
  source.panels[0].controls.resize(2);
  source.panels[0].controls[1].elementId = 1;
  source.panels[0].controls[1].textList = 2;
  source.panels[0].controlCount = 2;
  source.styles.resize(1);
  source.textLists = {{"Caption", "Second"}, {}, {"Label"}};
  corpus.add("interface_file", "text-lists", fuzz::asBytes(encodeInterfaceDefinition(source)));
}

// A logon as the program writes it, and one in the old layout with the
// password in the clear.
void addLogonSeeds(Corpus& corpus) {
  corpus.add("logon_file", "current",
             encodeLogonFile({.passwordLength = 5,
                              .furtherWord1 = 3,
                              .furtherWord2 = -1,
                              .furtherText1 = "club",
                              .furtherText2 = "",
                              .passwordDigest = "5d41402abc4b2a76b9719d911017c592",
                              .ladderUser = "bob"}));
  DataStream old = DataStream::writer();
  int16_t version = kLastClearPasswordVersion;
  old.value(version);
  for (const char* text : {"bob", "hello", "", "club"}) writeString(old, text);
  corpus.add("logon_file", "old-layout", old.written());
}

// The options file as the defaults write it, and one with every key the
// reader knows, the unused ones too, with both kinds of line end.
void addOptionsSeeds(Corpus& corpus) {
  allowDefaultOptionsAgain();
  setDefaultOptions();
  corpus.add("options_file", "defaults", fuzz::asBytes(encodeOptionsFile()));
  corpus.add("options_file", "every-key",
             fuzz::asBytes("Battle Directory = C:\\Battles\r\nScenario Directory = C:\\Scenarios\r\n"
                           "Network Game = Spring\r\nNetwork Player = Anna\r\nNetwork IP Address = 10.0.0.7\r\n"
                           "Network Save Game = net\r\nEmail Setup Player = Setup\r\n"
                           "Email Setup Address = a@example.org\r\nEmail Second Player = Second\r\n"
                           "Email Second Address = b@example.org\r\nEmail Game Name = g\r\n"
                           "Email File Name = game.vsl\r\nEmail Replay Data = r\r\nEmail Combat Advisor = c\r\n"
                           "Email Secure Game = Yes\r\nLast Saved Game = last\r\nEntrench All = Yes\r\n"
                           "Last Email Turn = 3\r\nSound is = Off\r\nSound Volume = 40\r\nMusic is = Off\r\n"
                           "Music Volume = -2\r\nMap Hex Grid = Yes\r\nMap Artillery Radius = No\r\n"
                           "Map Supply Radius = Yes\r\nMap Moved Units = Yes\r\nMap Front Line = No\n"
                           "Map Town Names = No Names On\nMap Town Locators = Important Towns Only\n"
                           "Map Regt Radius = Yes\nStrat Map Units = Yes\nStrat Map Front Line = Yes\n"
                           "Height Cliff Display = Cliffs On\nFast Animation = Fast Naval AI\n"
                           "Map Regt Indictors = Yes\nCombat Display = New\nGeographical Names = Yes\n"
                           "Command Radius = No\nMovies Played = Yes\nVideoResolution = 1280x1024\n"
                           "AO Darkness = 9\nAO Color = Orange\nTournament Number = 3\nTournament Seed = -7\n"
                           "Tournament Round = 2\nTheEndOfFile\nSound is = On\n"));
}

// Effects of the kit's Sound folder: a one-shot and a movement loop.
void addWaveSeeds(Corpus& corpus) {
  corpus.add("wav_file", "shot", kit::encodeEffectSound(15));
  corpus.add("wav_file", "loop", kit::encodeEffectSound(18));
}

// Received e-mail files as the sender stamps them: a short turn file, one
// long enough to fill a few zlib blocks, and a tournament file with its block.
void addReceivedEmailSeeds(Corpus& corpus) {
  const auto stamped = [](std::span<const uint8_t> contents, bool withBlock) {
    HeldTournamentBlock& held = heldTournamentBlock();
    held.held = withBlock;
    for (size_t i = 0; i < held.block.bytes.size(); ++i)
      held.block.bytes[i] = static_cast<uint8_t>(i % 7 == 0 ? 'x' : 0);
    Bytes file;
    compressContents(contents, file);
    appendEmailFileTrailer(file);
    return file;
  };
  Bytes longer(40000);
  for (size_t i = 0; i < longer.size(); ++i) longer[i] = static_cast<uint8_t>((i * i) >> 7);
  const uint8_t turn = fuzz::kReceivedTurnFileInput;
  const uint8_t tournament = fuzz::kReceivedTournamentFileInput;
  corpus.add("received_email_file", "turn", selector(turn), stamped(fuzz::asBytes("Axis turn 3 of the demo"), false));
  corpus.add("received_email_file", "longer", selector(turn), stamped(longer, false));
  corpus.add("received_email_file", "tournament", selector(tournament),
             stamped(fuzz::asBytes("Allied turn 1 of a cup game"), true));
}

}  // namespace

// A details file of two games, and one cut in its second record.
void addEmailDetailsSeeds(Corpus& corpus) {
  Bytes file = encodeEmailDetailsHeader();
  for (const uint8_t game : {1, 2}) {
    EmailGameRecord record{
        .turn = game, .lastTurn = 12, .opponentName = "Keller", .scenarioName = "Hagen", .lastPlayed = "09-Jan-2025"};
    record.gameId[0] = game;
    const Bytes bytes = encodeEmailGameRecord(record);
    file.insert(file.end(), bytes.begin(), bytes.end());
  }
  corpus.add("email_details", "two-games", file);
  file.resize(file.size() - 100);
  corpus.add("email_details", "cut", file);
}

// The registry as the installation makes it, with a secure game's record
// and the player's identifier.
void addRegistrySeeds(Corpus& corpus) {
  const std::vector<platform::RegistryKey> keys{
      {std::string(kProductKey), {{.name = "UpdateFtpUser", .isText = true, .text = "qlm"}}},
      {std::string(kEmgKey), {{.name = "123e4567-e89b-42d3-a456-426614174000", .word = 0x2a}}},
      {std::string(kMakerKey), {{.name = "ProfileID", .isText = true, .text = "ab000000-0000-4000-8000-000000000001"}}},
  };
  corpus.add("registry_file", "installed", platform::formatRegistryFile(keys));
}

// A version file with its three values.
void addVersionFileSeeds(Corpus& corpus) {
  const std::string file = "[MAIN]\r\nVersion=1.02\r\nReadMe=ReadMe.txt\r\nReleaseDate=16-Dec-2026\r\n";
  corpus.add("update_version_file", "three-values",
             std::span(reinterpret_cast<const uint8_t*>(file.data()), file.size()));
}

// A player's profile as the profile editor saves it.
void addProfileSeeds(Corpus& corpus) {
  PlayerProfile profile = newPlayerProfile();
  profile.properName = "Bo Yu";
  profile.emailAddress = "bo@q.net";
  profile.fileName = "bo";
  DataStream out = DataStream::writer();
  writePlayerProfile(out, profile);
  corpus.add("profile_file", "bo", out.written());
}

// A message of a network game: its header, then its body.
Bytes networkMessage(int16_t type, int16_t senderSlot, int32_t sequence, const Bytes& body) {
  Bytes message(kNetworkHeaderBytes);
  writeNetworkMessageHeader({.type = type, .senderSlot = senderSlot, .sequence = sequence},
                            std::span<uint8_t, kNetworkHeaderBytes>(message.data(), kNetworkHeaderBytes));
  message.insert(message.end(), body.begin(), body.end());
  return message;
}

// Datagrams of the second player: the first byte chooses whether the
// program receiving them hosts (bit 0) and was told that the sender's stream
// starts at 1 (bit 1). A batch of two placement orders, a newcomer added and
// the host's player table.
void addNetworkDatagramSeeds(Corpus& corpus) {
  const Bytes order = networkMessage(204, 1, -1, Bytes(10, 3));
  Bytes batch{0, 0};  // the count, then each message with its length
  batch[0] = 2;
  for (int copy = 0; copy < 2; ++copy) {
    batch.push_back(static_cast<uint8_t>(order.size()));
    batch.push_back(0);
    batch.insert(batch.end(), order.begin(), order.end());
  }
  Bytes seed{3};
  const Bytes batchPacket = networkMessage(13, 1, 1, batch);
  seed.insert(seed.end(), batchPacket.begin(), batchPacket.end());
  corpus.add("network_datagram", "batch", seed);

  Bytes addPlayer(44, 0);
  addPlayer[0] = 11;                    // the newcomer's id
  std::memcpy(&addPlayer[4], "Cy", 2);  // its name
  addPlayer[36] = 2;                    // its slot
  addPlayer[40] = 3;                    // the players then
  seed = {2};
  const Bytes addPacket = networkMessage(0, 0, 1, addPlayer);
  seed.insert(seed.end(), addPacket.begin(), addPacket.end());
  corpus.add("network_datagram", "add-player", seed);

  Bytes table(292, 0);
  table[0] = 9;
  table[36] = 7;
  table[288] = 2;
  seed = {2};
  const Bytes tablePacket = networkMessage(5, 0, 1, table);
  seed.insert(seed.end(), tablePacket.begin(), tablePacket.end());
  corpus.add("network_datagram", "player-table", seed);
}

// Datagrams to the peer service: after the byte that chooses the receiver
// and the secret, each datagram behind its 16-bit length. A keep-alive and
// an order from the seated player, a join asked again, and the host's list.
void addPeerServiceSeeds(Corpus& corpus) {
  const auto framed = [](uint8_t choice, const std::vector<Bytes>& datagrams) {
    Bytes seed{choice};
    for (const Bytes& datagram : datagrams) {
      seed.push_back(static_cast<uint8_t>(datagram.size()));
      seed.push_back(static_cast<uint8_t>(datagram.size() >> 8));
      seed.insert(seed.end(), datagram.begin(), datagram.end());
    }
    return seed;
  };
  PeerDatagram out{};
  const auto written = [&](size_t length) { return Bytes(out.begin(), out.begin() + static_cast<ptrdiff_t>(length)); };
  const Bytes alive = written(writePeerSignal(PeerWireKind::alive, {2, 0}, out));
  const Bytes order = written(writePeerData({2, 0}, networkMessage(204, 1, 1, Bytes(10, 3)), out));
  const Bytes join = written(writePeerJoinRequest({{}, 9, true, peerNameFrom("Eve"), 0, 1}, out));
  corpus.add("peer_service", "player-alive-and-order", framed(2, {alive, order}));
  corpus.add("peer_service", "join-without-cookie", framed(0, {join}));
  PeerRoster roster;
  roster.sender = 1;
  roster.maximumPlayers = 3;
  roster.count = 2;
  roster.entries[0] = PeerRosterEntry{1, {}, peerNameFrom("Host")};
  roster.entries[1] = PeerRosterEntry{2, {}, peerNameFrom("Player")};
  corpus.add("peer_service", "host-list", framed(3, {written(writePeerRoster(roster, out))}));
}

// One second of the kit's video, and one of its sound alone.
void addVideoSeeds(Corpus& corpus) {
  corpus.add("video_file", "kit", kit::encodeProgramStream({.seconds = 1}));
  corpus.add("video_file", "sound-only", kit::encodeProgramStream({.seconds = 1, .picture = false}));
}

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
    return 2;
  }
  Corpus corpus(std::filesystem::absolute(argv[1]));
  // Writers put files into the current folder too (the archive writers'
  // temporary file, the copies of the computer-opponent files): all stay in
  // the scratch folder.
  std::filesystem::current_path(fuzz::scratchFolder());
  addScenarioSeeds(corpus);
  addHeaderSeeds(corpus);
  addArchiveSeeds(corpus);
  addPictureSeeds(corpus);
  addDefinitionSeeds(corpus);
  addSavedGameSeeds(corpus);
  addReplayScriptSeeds(corpus);
  addDemoReplaySeeds(corpus);
  addNetworkDatagramSeeds(corpus);
  addPeerServiceSeeds(corpus);
  addHostileLoadSeeds(corpus);
  addInterfaceSeeds(corpus);
  addLogonSeeds(corpus);
  addOptionsSeeds(corpus);
  addWaveSeeds(corpus);
  addReceivedEmailSeeds(corpus);
  addEmailDetailsSeeds(corpus);
  addRegistrySeeds(corpus);
  addVersionFileSeeds(corpus);
  addProfileSeeds(corpus);
  addVideoSeeds(corpus);
  return corpus.failed() ? 1 : 0;
}
