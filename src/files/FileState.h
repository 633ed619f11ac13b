// Shared state of the game file in use.
#pragma once
#include <string>

#include "core/Types.h"

struct FileState {
    std::string GameFilePath;     // game file open, "" when none
    Flag GameModified = kOff;     // unsaved changes since it was opened or saved
    std::string ProbFilePath;     // probability file in use, "" when untitled
};
