#pragma once
// The replay file: our own small format, little-endian.
//   "ZRPL", format version (u16), length of the whole file (u32),
//   game version, mode, level, vehicle, level file checksum, seed, fixed step, frame unit,
//   track spacing; the ending (outcome, score, final placement);
//   the frames, the steps and the ghost track run-length coded (a step that repeats the one
//   before costs nothing; a changed field costs the bits that changed), the gear presses;
//   and a CRC-32 over everything before it.
// Reading refuses, with one line naming the file and what is wrong, a file that is not a
// replay, one of a newer format, a truncated or damaged one, and values no game could record
// (absurd lengths, inputs out of range, non-numbers).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "content/json/Result.h"
#include "replay/Replay.h"

namespace game {

constexpr size_t kMaxReplayBytes = 8u << 20;

std::vector<uint8_t> EncodeReplay(const Replay& replay);
// `name` is how the file is called in a refusal.
Result<Replay> DecodeReplay(std::span<const uint8_t> bytes, const std::string& name);

Result<Replay> ReadReplayFile(const std::string& path);
// Writes a new file beside the old one and renames it over: a run killed while writing keeps
// the old file whole. False (with `error`) when the file could not be written.
bool WriteReplayFile(const std::string& path, const Replay& replay, std::string& error);

uint32_t Crc32(std::span<const uint8_t> bytes);

}  // namespace game
