#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/process/random_guid.h"

namespace vostrel {

// One 32-bit word per secure game in the "EMG" key, named by the game's
// identifier text: the side this machine plays, two open bits, the seat, the
// last turn stored here and the dice generator's state at the last
// checkpoint, each field over its own scattered bits. The records' digest
// guards the checkpoint, so a record changed by hand, dice and all, fails it
// (an exclusive-or check: one who redoes it by hand is not stopped).

inline constexpr int kEmgSuccess = 0;
inline constexpr int kEmgGameNotFound = 3;
inline constexpr int kEmgKeyNotOpened = 6;
inline constexpr int kEmgRecordExists = 8;
inline constexpr int kEmgWriteFailed = 10;

// The word's fields, packed and unpacked; a rewrite of one keeps every other bit.
uint32_t setEmgWordSide(uint32_t word, bool allied);
uint32_t setEmgWordOpen(uint32_t word, bool open);
uint32_t setEmgWordSeat(uint32_t word, uint8_t seat);
uint32_t setEmgWordTurn(uint32_t word, int turn);  // the turn modulo 256
uint32_t setEmgWordDice(uint32_t word, uint16_t dice);
bool emgWordAllied(uint32_t word);
bool emgWordOpen(uint32_t word);  // both open bits set
uint8_t emgWordSeat(uint32_t word);
uint8_t emgWordTurn(uint32_t word);
std::optional<uint16_t> emgWordDice(uint32_t word);  // none when no state is kept

// The EMG list: each value's name, then its number in decimal.
std::vector<std::string> readEmgRecords();

int writeEmgRecord(const platform::Guid& game, bool allied, bool open, uint8_t seat);
int setEmgRecordSeat(const platform::Guid& game, uint8_t seat);
int setEmgRecordTurn(const platform::Guid& game, int turn);
int setEmgRecordDice(const platform::Guid& game, uint16_t dice);
// None when there is no record or it keeps no dice state.
std::optional<uint16_t> emgRecordDice(const platform::Guid& game);
// 0 no record, 1 Axis, 2 Allied.
int emgRecordSide(const platform::Guid& game);
int emgRecordTurn(const platform::Guid& game);
int emgRecordSeat(const platform::Guid& game);
bool isEmgRecordOpen(const platform::Guid& game);
int closeEmgRecord(const platform::Guid& game);
// 3 no record; 2 the record's side is not `allied`; 1 the turn is not the
// record's turn + 1; 11 the seat differs from the record's; else 0.
int checkEmgRecordForTurn(int turn, const platform::Guid& game, bool allied, uint8_t seat);

}  // namespace vostrel
