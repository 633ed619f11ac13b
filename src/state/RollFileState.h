// Shared state of the dice roll list and the roll pad's colours.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/Types.h"

struct RollFileState {
    std::array<Color, 6> RyonButtonColors{};
    std::array<Color, 12> RollButtonColors{};
    int32_t RyonDisplayFlags = 4;
    int32_t RollEntryMode = 1;            // 1 " Type over", 0 " Insert"
    std::string RollOutputFormat = "Roll# (Die1.Die2) Total";
    int32_t RollColumns = 1;
    int32_t RollDisplayFlags = 31;
    int32_t RollAutoScroll = 2;

    // The dice roll file being recorded or played back.
    int32_t RecorderState = 0;            // 0 off, 1 recording, 2 playing back
    int64_t NextRollNumber = 1;           // record of the next roll to play or record (from 1)
    int64_t LastRollNumber = 0;           // record last played or recorded
    int64_t RollSelectionEnd = 1;         // other end of the selection in the roll file window
    uint8_t RollByte = 0;                 // one-record buffer
    std::string DiceRollFilePath;         // the file open for the recorder, "" when none

    // The dice roll files window: its list, highlights, fonts and place.
    int64_t FirstRollShown = 1;           // position shown first in the roll list
    int32_t RollRowsVisible = 1;          // whole rows that fit in the roll list
    std::array<Flag, 49> RollHighlight{}; // die2 * 7 + die1: -1 highlighted; element 0: any is
    int32_t RollListFontSize = 0;         // points; 0 or less: unset (9)
    int32_t RollPrintFontSize = 0;        // points 6..20; outside: unset (the box's 6)
    Flag RollFilesWindowOpen = kOff;      // the window is loaded
    float RollFilesWindowLeft = 0, RollFilesWindowTop = 0;      // twips
    float RollFilesWindowWidth = 9552, RollFilesWindowHeight = 6696;
};
