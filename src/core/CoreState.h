// Shared state of start-up and the common services: the message request,
// the last error, the program folder and the notices the user keeps on.
#pragma once
#include <string>

#include "core/Types.h"

struct CoreState {
    // Message request and answer (see ShowMessage).
    std::string MsgText;          // text of the next message
    std::string MsgTitle;         // its title
    int32_t MsgHelpContext = 0;   // help topic of its Help button
    int64_t MsgStyle = 0;         // style word: buttons, inputs, icon, hide category
    int32_t MsgResult = 0;        // answer: 1 OK, 6 Yes, 7 No, 2 Cancel
    std::string MsgInputText;     // text typed into the text input
    Money MsgInputValue;          // first numeric input (also the bet-change request)
    Money MsgInputValue2;         // second numeric input
    std::array<std::string, 2> MsgInputPreset;  // text the inputs open with (shown selected); one message
    int32_t MsgInputWidth = 81;      // width of the first input in pixels; one message
    int32_t MsgInputMaxLength = 19;  // its length limit; one message

    std::string LastErrorText;    // last trapped error, "" when none
    std::string AppFolder;        // program folder, ends with "/"
    std::string ProgramFolder;    // folder of the running executable, ends with "/"
    std::string HelpFilePath;     // AppFolder + "rollwise.chm"
    std::string SessionFileFolder, AutoBetFileFolder, RollFileFolder;  // folders the file dialog remembers
    std::string ProbFileFolder, SessionsLogFolder, EventsLogFolder;
    int32_t LoopsPer10ms = 0;     // rounds of the calibration loop per 10 ms, measured once
    std::string TableFontName = "Arial";  // family of the table's font

    Flag SnapMouse = kOn;         // move the pointer onto each dialog's default button
    int32_t NoticeFlags = 15;     // notice categories shown (bits 1, 2, 4, 8, 16)

    double TwipsPerPixelX = 15;   // screen metrics read at start
    double TwipsPerPixelY = 15;
    double PrinterPageHeightTwips = 16838;  // printable page height (A4 when no printer)
};

// The program's CoreState: the member `core` of the shared state, which the
// shared state gives core when it is made (SetCore in state/Globals.cpp), so
// that core reaches it without including or linking the subsystems the
// shared state gathers.
CoreState& Core();
void SetCore(CoreState& state);
