// Shared state of the game file in use, the probability file and the
// file dialog.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Types.h"

struct FileState {
    std::string GameFilePath;     // game file open, "" when none
    Flag GameModified = kOff;     // unsaved changes since it was opened or saved
    std::string ProbFilePath;     // probability file in use, "" when untitled
    Flag ProbModified = kOff;     // the probability grid changed since it was read or written
    float FileDialogLeft = 0, FileDialogTop = 0;      // the file dialog's last place, twips
    float FileDialogWidth = 0, FileDialogHeight = 0;  // and size; width 0 = never placed
    int32_t FileDialogFolderWidth = 0;  // last width of its folder list, pixels; 0 none
    std::string FileDialogKind;         // kind of file the dialog is open for ("Session file", ...)
    std::string FileDialogInitialName;  // name proposed in its file-name box
    std::string FileDialogPath;         // full path its OK accepted last
    // The windows of the default game file read last, waiting for the table
    // window to be shown: the table window's state (0 normal, 1 minimised,
    // 2 maximised) and the secondary windows' open flags, in the order of
    // GameWindow.
    Flag WindowsToRestore = kOff;
    int32_t RestoreTableState = 0;
    std::array<Flag, 16> RestoreWindowOpen{};
    // Game-file records 2..423 and each seat's block as last read: the
    // slots of settings this program does not keep go back out unchanged.
    std::vector<std::array<uint8_t, 256>> ReservedHead;
    std::array<std::vector<std::array<uint8_t, 256>>, kSeats> ReservedSeatBlocks{};
};
