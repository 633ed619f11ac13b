// Shared state of the dice roll list and the roll pad's colours.
#pragma once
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
    std::string RollFilePath;             // dice roll file in use, "" when none
    int32_t RecorderState = 0;            // 0 off, 1 recording, 2 playing back
    int64_t NextRollNumber = 0;           // roll positions counted from 1
    int64_t RollSelectionEnd = 0;
    int64_t LastRollNumber = 0;           // record last played or recorded
    uint8_t RollByte = 0;                 // one-record buffer of the dice roll file
};
