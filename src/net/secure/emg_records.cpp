/*
 * Packs the fields of a secure game's record into one registry word and reads them back. The word
 * functions work on nothing but the word handed to them; the record functions read the stored
 * word, pass it through one of those and, for a change, write the result back. writeEmgRecord has
 * to make the record first, since the setters answer kEmgGameNotFound without one and write
 * nothing.
 */
#include "net/secure/emg_records.h"

#include <array>
#include <optional>
#include <span>

#include "net/secure/registry_keys.h"
#include "platform/registry/registry.h"

namespace vostrel {

namespace {

// Each field's bits, lowest first, spread over the word so that no field
// reads as a plain number; no two fields share a bit.
constexpr std::array<int, 1> kEmgSideBits{13};
// Both bits are written alike and only the pair reads as open, so a word with just one of them set
// counts as closed.
constexpr std::array<int, 2> kEmgOpenBits{2, 27};
constexpr std::array<int, 4> kEmgSeatBits{5, 30, 9, 18};
constexpr std::array<int, 8> kEmgTurnBits{22, 0, 7, 15, 24, 11, 29, 3};
// The dice generator's state at the last checkpoint, and the bit that says
// one is kept (a record of an older program has none).
constexpr std::array<int, 1> kEmgDiceKeptBits{20};
// With these the fields fill the word, 1 + 2 + 4 + 8 + 1 + 16 = 32 bits, so another field has no
// free bit to take.
constexpr std::array<int, 16> kEmgDiceBits{17, 6, 31, 12, 1, 25, 8, 19, 4, 28, 14, 21, 10, 26, 16, 23};

// Writes ones and zeros alike, so nothing of the field's old value is left behind, and ignores
// bits of `value` past the list's end. Seat 5, binary 0101, sets bits 5 and 9 and clears 30 and
// 18.
uint32_t packEmgField(uint32_t word, std::span<const int> bits, unsigned value) {
  for (size_t index = 0; index < bits.size(); ++index) {
    const uint32_t mask = uint32_t{1} << bits[index];
    word = (value >> index & 1) != 0 ? word | mask : word & ~mask;
  }
  return word;
}

// Walks the list in the same order as the packing; reordering a list would make records already
// stored read back as other values.
unsigned unpackEmgField(uint32_t word, std::span<const int> bits) {
  unsigned value = 0;
  for (size_t index = 0; index < bits.size(); ++index) value |= (word >> bits[index] & 1) << index;
  return value;
}

std::optional<uint32_t> readEmgWord(const platform::Guid& game) {
  return platform::readRegistryWord(kEmgKey, platform::guidText(game));
}

int writeEmgWord(const platform::Guid& game, uint32_t word) {
  return platform::writeRegistryWord(kEmgKey, platform::guidText(game), word) ? kEmgSuccess : kEmgWriteFailed;
}

template <typename Change>
int changeEmgRecord(const platform::Guid& game, Change change) {
  const std::optional<uint32_t> word = readEmgWord(game);
  return word ? writeEmgWord(game, change(*word)) : kEmgGameNotFound;
}

}  // namespace

uint32_t setEmgWordSide(uint32_t word, bool allied) { return packEmgField(word, kEmgSideBits, allied ? 1 : 0); }
uint32_t setEmgWordOpen(uint32_t word, bool open) { return packEmgField(word, kEmgOpenBits, open ? 3 : 0); }
uint32_t setEmgWordSeat(uint32_t word, uint8_t seat) { return packEmgField(word, kEmgSeatBits, seat); }
uint32_t setEmgWordTurn(uint32_t word, int turn) {
  return packEmgField(word, kEmgTurnBits, static_cast<unsigned>(turn) & 0xFF);
}
// The kept bit goes in with the state, which lets a state of 0 be told from none.
uint32_t setEmgWordDice(uint32_t word, uint16_t dice) {
  return packEmgField(packEmgField(word, kEmgDiceBits, dice), kEmgDiceKeptBits, 1);
}
bool emgWordAllied(uint32_t word) { return unpackEmgField(word, kEmgSideBits) != 0; }
bool emgWordOpen(uint32_t word) { return unpackEmgField(word, kEmgOpenBits) == 3; }
uint8_t emgWordSeat(uint32_t word) { return static_cast<uint8_t>(unpackEmgField(word, kEmgSeatBits)); }
uint8_t emgWordTurn(uint32_t word) { return static_cast<uint8_t>(unpackEmgField(word, kEmgTurnBits)); }
std::optional<uint16_t> emgWordDice(uint32_t word) {
  if (unpackEmgField(word, kEmgDiceKeptBits) == 0) return std::nullopt;
  return static_cast<uint16_t>(unpackEmgField(word, kEmgDiceBits));
}

// Only words are records; a text value of the key is none and is passed over.
std::vector<std::string> readEmgRecords() {
  std::vector<std::string> texts;
  for (const platform::RegistryValue& value : platform::listRegistryValues(kEmgKey)) {
    if (value.isText) continue;
    texts.push_back(value.name);
    texts.push_back(std::to_string(value.word));
  }
  return texts;
}

int writeEmgRecord(const platform::Guid& game, bool allied, bool open, uint8_t seat) {
  // The installation makes the key; without it the game cannot be registered.
  if (!platform::registryKeyExists(kEmgKey)) return kEmgKeyNotOpened;
  // Registering a game again leaves its record alone, with the turn and dice it has reached.
  if (readEmgWord(game)) return kEmgRecordExists;
  const int written = writeEmgWord(game, setEmgWordOpen(setEmgWordSide(0, allied), open));
  return written == kEmgSuccess ? setEmgRecordSeat(game, seat) : written;
}

int setEmgRecordSeat(const platform::Guid& game, uint8_t seat) {
  return changeEmgRecord(game, [&](uint32_t word) { return setEmgWordSeat(word, seat); });
}

int setEmgRecordTurn(const platform::Guid& game, int turn) {
  return changeEmgRecord(game, [&](uint32_t word) { return setEmgWordTurn(word, turn); });
}

int setEmgRecordDice(const platform::Guid& game, uint16_t dice) {
  return changeEmgRecord(game, [&](uint32_t word) { return setEmgWordDice(word, dice); });
}

std::optional<uint16_t> emgRecordDice(const platform::Guid& game) {
  const std::optional<uint32_t> word = readEmgWord(game);
  return word ? emgWordDice(*word) : std::nullopt;
}

// Clears the open bits alone: the turn that stays lets checkSecureGame tell a closed game, not
// open with a turn other than 0, from a game without a record.
int closeEmgRecord(const platform::Guid& game) {
  return changeEmgRecord(game, [](uint32_t word) { return setEmgWordOpen(word, false); });
}

int emgRecordSide(const platform::Guid& game) {
  const std::optional<uint32_t> word = readEmgWord(game);
  if (!word) return 0;
  return emgWordAllied(*word) ? 2 : 1;
}

// A missing record reads as the word 0, that is turn 0, seat 0 and not open.
int emgRecordTurn(const platform::Guid& game) { return emgWordTurn(readEmgWord(game).value_or(0)); }
int emgRecordSeat(const platform::Guid& game) { return emgWordSeat(readEmgWord(game).value_or(0)); }
bool isEmgRecordOpen(const platform::Guid& game) { return emgWordOpen(readEmgWord(game).value_or(0)); }

// The seat is compared last, so 11 means that side and turn agreed; checkTurnAgainstRecord relies
// on this when it accepts 11 like 0. With turn 5 in the record, only turn 6 gets past the turn
// check.
int checkEmgRecordForTurn(int turn, const platform::Guid& game, bool allied, uint8_t seat) {
  const std::optional<uint32_t> word = readEmgWord(game);
  if (!word) return 3;
  if (emgWordAllied(*word) != allied) return 2;
  if (turn != emgWordTurn(*word) + 1) return 1;
  if (emgWordSeat(*word) != seat) return 11;
  return 0;
}

}  // namespace vostrel
