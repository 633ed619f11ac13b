// The file dialog and the other windows the menu commands open, as the
// commands and the models below them (the script editor's file commands)
// ask for them. The windows implement the port; the silent default answers
// Cancel.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// What the file dialog is shown for: selects what its OK checks and does,
// and gives its caption (FileDialogCaption).
enum class FileDialogPurpose : uint8_t {
    None,                   // a plain dialog, "Files": OK checks nothing more
    OpenSession,
    SaveSessionAs,
    OpenAutoBets,
    SaveAutoBetsAs,
    CopyAutoBetsTo,
    PasteFromAutoBets,
    HotKeyScript,           // the script file of a hot-key
    OpenProbabilities,
    SaveProbabilitiesAs,
    OpenEventsLog,
    SaveEventsLogAs,
    OpenSessionsLog,
    SaveSessionsLogAs,
    RenameSessionsLog,
    OpenDiceRollFile,       // an existing roll file, or the name of a new one
    CopyToDiceRollFile,
    CopyRollsToText,
    PasteFromDiceRollFile,
    PasteFromText,
    Count
};
// The dialog's caption for its purpose, as the window shows it.
const char* FileDialogCaption(FileDialogPurpose purpose);

// What a command asks of the file dialog.
struct FileDialogRequest {
    std::string kind;          // "Session file", "Auto-bet file", "Roll file", "Prob file", ... or ""
    std::string initialName;   // proposed in the file-name box
    FileDialogPurpose purpose = FileDialogPurpose::None;
    std::vector<std::string> filters;  // "Session files (*.crp)", ...
    int32_t helpContext = 0;   // 0: the dialog's own topic
};

// The windows the commands open. The silent default answers Cancel.
struct GameMenuPort {
    virtual ~GameMenuPort() = default;
    // Shows the file dialog modally; leaves 1 in MsgResult with the chosen
    // path in FileDialogPath when OK accepted a name, else 2.
    virtual void ShowFileDialog(const FileDialogRequest& request);
    // The New Session dialog; its Cancel leaves 2 in MsgResult.
    virtual void ShowNewSessionDialog();
    // The table window's resize handler, run before a save.
    virtual void NoteTablePlace() {}
    // Gives the bet entry box the focus when it shows.
    virtual void FocusEntryBox() {}
};
GameMenuPort& GameMenuWindows();
void SetGameMenuPort(GameMenuPort* port);  // nullptr restores the silent default

// The file dialog of a request, shown through the port.
int ShowFileDialog(const FileDialogRequest& request);
