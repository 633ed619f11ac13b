// What the sessions window does with a player's log beyond showing it: the
// raw data rows and the search by value, the raw-data scroll bar's scale,
// and the commands that start, open, copy and prune logs. Each command
// returns true when the window is to reload its data.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Types.h"

using IncludeBoxes = std::array<bool, 3>;  // won, broke-even, lost

// One row of the raw data: a session's number and its value of the statistic.
struct RawRow {
    int64_t session = 0;
    Money value;
};
// Up to `rows` included sessions of SessionsLogPlayer's log from session
// `first` on, SessionsStat's field of each.
std::vector<RawRow> SessionsRawRows(int64_t first, int rows, const IncludeBoxes& include);

// The search from the session after (direction 1) or before (-1)
// SessionsFirstShown, wrapping round once through the log, for an included
// session whose value equals the leading number of `text`. Sets
// SessionsFirstShown to it and returns true; shows "Value not found."
// otherwise.
bool FindSession(int direction, const std::string& text, const IncludeBoxes& include);

// The raw-data scroll bar spans 0..30000 whatever the log's length.
inline constexpr int kRawScrollMax = 30000, kRawSmallChange = 1, kRawLargeChange = 15;
// The thumb for the first session shown (at least 1).
int RawScrollThumb(int64_t first, int64_t count);
// Clamps SessionsFirstShown into 1..count and returns the thumb, or -1 for
// an empty log (the bar keeps its place).
int ClampFirstShown(int64_t count);
// A click on the bar moved it from `previous` to `value`: arrows move one
// session, the page areas fifteen; the first session is clamped into the log.
void RawScrollChanged(int previous, int value);
// The thumb dragged to `value`.
void RawScrollDragged(int value);

// The commands, on SessionsLogPlayer's log (no player: nothing).
// `totalShown` is the session count the window's outcome table shows.
bool SessionsLogNew(int64_t totalShown);
bool SessionsLogNewAll(const std::vector<int>& listedSeats);
bool SessionsLogOpen();
int SessionsLogSaveAs(int seat);  // the file dialog's answer
bool SessionsLogDeleteSelected();
bool SessionsLogDeleteAll();
// "Sessions Log (" + the file name of the shown player's log + ")", or
// "Sessions Log" without a player.
std::string SessionsWindowCaption();
