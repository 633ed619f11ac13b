// Small shared types and index helpers used by every subsystem.
#pragma once
#include <array>
#include <cstdint>

#include "core/Money.h"

// Flags are stored as -1 (on) and 0 (off), as the game file keeps them.
using Flag = int32_t;
inline constexpr Flag kOn = -1;
inline constexpr Flag kOff = 0;
inline constexpr Flag ToFlag(bool b) { return b ? kOn : kOff; }

// A colour is red + 256 * green + 65536 * blue.
using Color = uint32_t;
inline constexpr Color RGB(int r, int g, int b) { return Color(r) | (Color(g) << 8) | (Color(b) << 16); }
inline constexpr int RedOf(Color c) { return int(c & 255); }
inline constexpr int GreenOf(Color c) { return int((c >> 8) & 255); }
inline constexpr int BlueOf(Color c) { return int((c >> 16) & 255); }

// Seats: 0 is the house, 1..8 the positions round the rail.
inline constexpr int kSeats = 9;
// Bet numbers 0..200 (1..91 bets, 100..200 checkstacks, 101..104 rail slots).
inline constexpr int kBets = 201;
inline constexpr int kLastBet = 91;
// Per-seat, per-bet arrays: element bet * 9 + seat.
inline constexpr int BS(int bet, int seat) { return bet * kSeats + seat; }
template <class T> using PerSeatBet = std::array<T, kBets * kSeats>;
template <class T> using PerSeat = std::array<T, kSeats>;

// Statistics spans: 0 current hand, 1 last hand, 2 current session,
// 3 last session, 4 all sessions; per-seat statistics are seat + 9 * span.
inline constexpr int kSpans = 5;
inline constexpr int SpanSeat(int seat, int span) { return seat + kSeats * span; }
template <class T> using PerSpanSeat = std::array<T, kSeats * kSpans>;

// Answers of the message box.
inline constexpr int kAnswerOK = 1;
inline constexpr int kAnswerCancel = 2;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;
