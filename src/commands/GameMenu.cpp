/*
 * Carries out the Game menu's commands, asks about unsaved work, and does the work behind the file
 * dialog's OK button. A command runs the save prompts first, then shows a dialog, whose OK checks
 * the name and for some purposes also does the file work, leaving the rest to the command that
 * opened it. Answers travel through the shared g.core.MsgResult, so a step has to read or keep its
 * answer before a later message replaces it. File errors while a name is being accepted travel as
 * FileFault and end in one message that leaves the dialog open.
 */
#include "commands/GameMenu.h"

#include <filesystem>
#include <system_error>

#include "autobet/ScriptSlots.h"
#include "state/Globals.h"
#include "core/Messages.h"
#include "core/Numeric.h"
#include "core/Ports.h"
#include "core/SafeSave.h"
#include "core/TextHelpers.h"
#include "commands/GameFile.h"
#include "state/PathPolicy.h"
#include "files/ProbabilityFile.h"
#include "core/Records.h"
#include "game/EventsLogFile.h"
#include "game/RollDice.h"
#include "game/Stickman.h"
#include "rollfiles/DiceRollFile.h"
#include "commands/RollFileCommands.h"
#include "rollfiles/RollText.h"
#include "stats/BankrollPrint.h"

namespace fs = std::filesystem;

namespace {

constexpr char kCR[] = "\r";
constexpr int64_t kYesNoCancel = 5134;  // Yes, No and Cancel, question, Yes the default
constexpr int64_t kQuestion = 9222;     // Yes and No, question, No the default
constexpr int64_t kStopBox = 513;

const std::vector<std::string> kSessionFilters{"Session files (*.crp)", "All files (*.*)"};
const std::vector<std::string> kProbFilters{"Probability files (*.prb)", "All files (*.*)"};
const std::vector<std::string> kBetFilters{"Bet files (*.bet)", "Bet & Text files (*.bet;*.txt)", "Text files (*.txt)",
                                           "All files (*.*)"};

bool Cancelled() { return g.core.MsgResult == kAnswerCancel; }

// The prompts go on only after Yes. No and Cancel both end the prompt, and the caller tells them
// apart afterwards through Cancelled().
int Ask(const std::string& text, const std::string& title, int32_t help) {
    return ShowMessage(text, title, kYesNoCancel, help);
}

// "is already on file" - No leaves the dialog open.
bool OverwriteAllowed(const std::string& path, const std::string& title, int32_t help,
                      const char* question = "Do you want to overwrite it?") {
    // A new name needs no question, and MsgResult then stays as it was.
    if (!FileExists(path)) return true;
    return ShowMessage(EscapeAmpersands(path) + kCR + "is already on file." + kCR + kCR + question, title, kQuestion,
                       help) == kAnswerYes;
}

void Stop(const std::string& text, const std::string& title, int32_t help) { ShowMessage(text, title, kStopBox, help); }

// Returns false so that the dialog's OK can hand it straight back and stay open. Fault 53 is
// worded as a missing file; other numbers get the general text.
bool Refuse(const std::string& what, const FileFault& e) {
    SetLastError(e.what(), e.number, "Form File Command OK");
    (void)what;
    Stop(std::string(e.number == 53 ? "File not found" : "Path, file, or device error.") + kCR + kCR +
             "Check path and file name",
         "Error", g.core.MsgHelpContext);
    return false;
}

// The result is never false: a missing file leaves through the exception, so it ends in the same
// handler as the other file faults.
bool MustExist(const std::string& path) {
    if (!FileExists(path)) throw FileFault("File not found", 53);
    return true;
}

// Turns a failed copy into an exception, so the steps after it, such as removing the old log in a
// rename, are not reached.
void CopyFileOver(const std::string& from, const std::string& to) {
    if (!CopyFileSafely(from, to)) throw FileFault("Path/File access error", 75);
}

// Saves the game to the file just chosen in the dialog (GameFilePath).
// When the save fails (its message told why), the game keeps `before` as
// its file, since nothing was written to the new one, and the answer is
// Cancel for whatever depended on the save.
bool SaveToChosenFile(const std::string& before) {
    // A successful save sets GameFilePath itself, to empty for the default game file, so the path
    // needs putting back only after a failure.
    if (SaveGameFile(g.files.GameFilePath)) return true;
    g.files.GameFilePath = before;
    g.core.MsgResult = kAnswerCancel;
    return false;
}

bool EndsWithNoCase(const std::string& s, const std::string& tail) {
    // The length is compared first because the subtraction is unsigned: for "a.prb" (5) against
    // "default.prb" (11) it would wrap to a huge offset.
    return s.size() >= tail.size() && EqualsNoCase(s.substr(s.size() - tail.size()), tail);
}

}  // namespace

std::string FilterPattern(const std::string& filter) {
    const size_t open = filter.find('(');
    // An entry without a parenthesis comes back whole. So does one whose last character is the
    // opening parenthesis, since the length computed below would wrap.
    if (open == std::string::npos || filter.size() < open + 2) return filter;
    // The last character is taken to be the closing parenthesis. In "Bet files (*.bet)" the
    // opening one is at 10 and the size is 17, so 17 - 10 - 2 = 5 characters from 11 on give
    // "*.bet".
    return filter.substr(open + 1, filter.size() - open - 2);
}

std::string FilterExtension(const std::string& filter) {
    const std::string pattern = FilterPattern(filter);
    // Only a leading star is dropped. A pattern that starts otherwise, or is a single character,
    // comes back unchanged.
    return pattern.size() > 1 && pattern[0] == '*' ? pattern.substr(1) : pattern;
}

void PromptToSaveAutoBets(int seat) {
    auto& c = g.core;
    auto& ab = g.autobet;
    // Set before the early return, so that a seat with nothing to save does not pass on a Cancel
    // left by an earlier message, which would stop RunSavePrompts.
    c.MsgResult = kAnswerOK;
    // The range is tested before the seat is used as an index; a seat outside 1 to 8 counts as
    // nothing to save.
    if (seat < 1 || seat > 8 || !ab.ScriptModified[size_t(seat)]) return;
    if (Ask(g.players.PlayerNames[size_t(seat)] + "'s Auto-Bet script " + "has not been saved." + kCR + kCR +
                "Do you want to save it now?",
            "Save Auto-Bets?", 600) != kAnswerYes)
        return;
    // A reference to the seat's own entry: the name chosen below becomes the seat's file at once,
    // and `before` is what a failed save puts back.
    std::string& path = ab.AutoBetFilePaths[size_t(seat)];
    const std::string before = path;
    if (path.empty()) {
        // For this purpose the dialog's OK only asks about overwriting. The writing is done here,
        // after the name is fetched from FileDialogPath.
        if (ShowFileDialog({"Auto-bet file", "", FileDialogPurpose::SaveAutoBetsAs, kBetFilters, 0}) == kAnswerCancel) return;
        path = g.files.FileDialogPath;
    }
    SaveFailure failure;
    if (SaveAutoBets(seat, &failure)) {
        ab.ScriptModified[size_t(seat)] = kOff;
        return;
    }
    // The script stays modified and keeps the file it had; what was to
    // close or replace it stops.
    Stop(EscapeAmpersands(path) + kCR + kCR + "could not be saved: " + failure.what + ".", "Unable to Save Auto-Bets",
         600);
    // Put back only after the message, which has to name the file that failed.
    path = before;
    g.core.MsgResult = kAnswerCancel;
}

void PromptToSaveProbabilities() {
    auto& f = g.files;
    g.core.MsgResult = kAnswerOK;
    if (!f.ProbModified) return;
    if (Ask(std::string("Your current probabilities (listed on the ") + "configuration screen) have not been saved." + kCR +
                kCR + "Do you want to save them now?",
            "Save Probabilities?", 600) != kAnswerYes)
        return;
    // An unnamed set of probabilities, or one from "default.prb" in any letter case, goes to the
    // Save As dialog instead of being written over that file.
    if (!f.ProbFilePath.empty() && !EndsWithNoCase(Trim(f.ProbFilePath), "default.prb")) {
        try {
            SaveProbabilityFile(f.ProbFilePath);
        } catch (const FileFault& e) {
            SetLastError(e.what(), e.number, "Prompt to Save Probabilities");
            Stop(EscapeAmpersands(f.ProbFilePath) + kCR + kCR + "could not be saved: " + e.what() + ".",
                 "Unable to Save Probability File", 600);
            return;
        }
    } else if (ShowFileDialog({"Prob file", "", FileDialogPurpose::SaveProbabilitiesAs, kProbFilters, 0}) == kAnswerCancel) {
        return;
    }
    // Reached after both ways of saving: the direct write above, or the dialog, whose OK has
    // already written the file for this purpose.
    f.ProbModified = kOff;
}

void PromptToSaveSession() {
    g.core.MsgResult = kAnswerOK;
    if (!g.files.GameModified) return;
    if (Ask(std::string("Your current session has not been saved.") + kCR + kCR + "Do you want to save it now?",
            "Save Session", 105) != kAnswerYes)
        return;
    // Taken before the dialog, whose OK replaces GameFilePath before anything has been written.
    const std::string before = g.files.GameFilePath;
    if (before.empty() &&
        ShowFileDialog({"Session file", "", FileDialogPurpose::SaveSessionAs, kSessionFilters, 0}) == kAnswerCancel)
        return;
    // Kept across the save and put back at the end, so the caller sees how the user answered (6
    // for a save to the game's own file, 1 after the dialog) whatever the save leaves in
    // MsgResult.
    const int answer = g.core.MsgResult;
    // A save that failed was told by its own message; what was to replace
    // or close the game stops, and the game keeps the file it had.
    if (!SaveToChosenFile(before)) return;
    g.core.MsgResult = answer;
}

// The game comes last, so that its save sees the script and probability paths as the earlier
// prompts left them. Save and Save As pass false because they write the game themselves.
bool RunSavePrompts(bool session) {
    for (int seat = 1; seat <= 8; ++seat) {
        PromptToSaveAutoBets(seat);
        if (Cancelled()) return false;
    }
    PromptToSaveProbabilities();
    if (Cancelled()) return false;
    if (session) {
        PromptToSaveSession();
        if (Cancelled()) return false;
    }
    return true;
}

void mnuNew_Click() {
    if (!RunSavePrompts(true)) return;
    FinishAutoPrintPage();
    GameMenuWindows().ShowNewSessionDialog();
    if (Cancelled()) return;
    auto& ab = g.autobet;
    if (ab.ScriptActive[0]) {
        // The flag is tested again after compiling: scripts that did not compile are not run, and
        // the new game goes on without them.
        if (ab.ScriptsCompiled != kOn) Scripts().CompileALLAutobets();
        if (ab.ScriptsCompiled) {
            // Marks just this run as the initializing one; the flag is off again before the
            // screens are updated.
            ab.InitializingRun = kOn;
            Scripts().RunAutoBet();
            ab.InitializingRun = kOff;
            Screens().UpdateOpenScreens();
        }
    }
    // Cleared after the dialog and the script run, so that changes they mark do not make the new
    // game count as unsaved. GameChanged follows, since the caption is drawn from this state.
    g.files.GameFilePath.clear();
    g.files.GameModified = kOff;
    GameFileWindows().GameChanged();
    PlayComeOutCall();
}

void mnuOpen_Click() {
    if (!RunSavePrompts(true)) return;
    FinishAutoPrintPage();
    // The dialog's OK has only made sure that the file exists; reading and checking it is left to
    // OpenGame.
    if (ShowFileDialog(
            {"Session file", FileNameOf(g.files.GameFilePath), FileDialogPurpose::OpenSession, kSessionFilters, 105}) ==
        kAnswerOK)
        OpenGame(g.files.FileDialogPath);
    GameMenuWindows().FocusEntryBox();
}

void mnuSave_Click() {
    // Handed over before the prompts, because Save As runs them itself and the user would
    // otherwise be asked twice.
    if (g.files.GameFilePath.empty()) return mnuSaveAs_Click();
    if (!RunSavePrompts(false)) return;
    GameMenuWindows().NoteTablePlace();
    SaveGameFile(g.files.GameFilePath);
}

void mnuSaveAs_Click() {
    if (!RunSavePrompts(false)) return;
    GameMenuWindows().NoteTablePlace();
    // The dialog's OK stores the new name in GameFilePath before the save, so the old one must be
    // kept here for the case that the save fails.
    const std::string before = g.files.GameFilePath;
    if (ShowFileDialog({"Session file", FileNameOf(before), FileDialogPurpose::SaveSessionAs, kSessionFilters, 0}) == kAnswerOK)
        SaveToChosenFile(before);
}

bool FileDialogAccept(FileDialogPurpose purpose, const std::string& typedName, const std::string& folderShown,
                      const std::string& defaultExtension) {
    auto& f = g.files;
    std::string name = Trim(typedName);
    f.FileDialogPath = name;
    if (name.empty()) {
        Stop("Please enter a file name.", "Missing Filename", g.core.MsgHelpContext);
        return false;
    }
    std::string folder = folderShown;
    // An empty folder gets no slash, which would turn the name into one at the root.
    if (!folder.empty() && folder.back() != '/') folder += '/';
    // A name with a slash, backslash or colon is taken as a path of its own and the folder shown
    // is ignored. Otherwise "/games" and "night" with the extension ".crp" become
    // "/games/night.crp".
    if (name.find('/') == std::string::npos && name.find('\\') == std::string::npos && name.find(':') == std::string::npos)
        f.FileDialogPath = folder + name;
    // Only the last part is searched for a dot, so a dotted folder such as "/a.b/night" does not
    // keep the extension from being added.
    if (FileNameOf(f.FileDialogPath).find('.') == std::string::npos) f.FileDialogPath += defaultExtension;
    // A reference to the shared field, not a copy: a change to FileDialogPath during the work
    // below would change the path being worked on.
    const std::string& path = f.FileDialogPath;

    using P = FileDialogPurpose;
    try {
        if (purpose == P::OpenSession || purpose == P::OpenAutoBets || purpose == P::PasteFromAutoBets ||
            purpose == P::HotKeyScript) {
            // For these purposes existence is the whole check; the file's contents are left to
            // whoever opened the dialog.
            MustExist(path);
        } else if (purpose == P::SaveSessionAs) {
            if (!OverwriteAllowed(path, "Save Session File As", 105)) return false;
            f.GameFilePath = path;
        } else if (purpose == P::SaveAutoBetsAs) {
            if (!OverwriteAllowed(path, "Save Auto-Bet File As", 600)) return false;
        } else if (purpose == P::CopyAutoBetsTo) {
            if (!OverwriteAllowed(path, "Copy to Auto-Bet File", 600)) return false;
        } else if (purpose == P::OpenProbabilities) {
            MustExist(path);
            // As with OpenGame, -1 means read; any other result keeps the dialog open.
            if (OpenProbabilityFile(path, true) != -1) return false;
        } else if (purpose == P::SaveProbabilitiesAs) {
            if (!OverwriteAllowed(path, "Save Probability File As", 600)) return false;
            SaveProbabilityFile(path);
        } else if (purpose == P::OpenEventsLog) {
            MustExist(path);
            ChooseEventsLog(path);
        } else if (purpose == P::SaveEventsLogAs) {
            if (!OverwriteAllowed(path, "Save Events Log As", 105)) return false;
            // Events still held back are written out first, so that the existence test and the
            // move below deal with the complete log.
            EventsLog().Flush();
            if (FileExists(g.players.EventsLogPath)) {
                // A different log already under the new name is deleted to make room. The SameFile
                // test keeps the current log from being deleted when its own name is chosen.
                if (FileExists(path) && !SameFile(path, g.players.EventsLogPath)) DeleteEventsLogFiles(path);
                if (!MoveEventsLog(path)) throw FileFault("Path/File access error", 75);
            } else {
                g.players.EventsLogPath = path;
            }
        } else if (purpose == P::OpenSessionsLog) {
            MustExist(path);
            // Checked before the path is stored, so a refused file leaves the player's present log
            // in place.
            if (!IsSessionsLogAt(path)) {
                Stop(EscapeAmpersands(path) + kCR +
                         "is either from an older version, has been corrupted, or is not a true Rollwise Sessions Log.",
                     "Unable to Open Rollwise Sessions Log", 105);
                return false;
            }
            g.players.SessionsLogPaths[size_t(g.stats.SessionsLogPlayer)] = path;
            NoteChosenFile(StoredFile::SessionsLog, path);
        } else if (purpose == P::SaveSessionsLogAs || purpose == P::RenameSessionsLog) {
            if (!OverwriteAllowed(path, "Save Sessions Log As", 105)) return false;
            // Renaming works on the current bettor's log, saving under a new name on the player
            // whose sessions log is shown.
            const int seat = purpose == P::RenameSessionsLog ? g.players.Bettor : g.stats.SessionsLogPlayer;
            std::string& log = g.players.SessionsLogPaths[size_t(seat)];
            // With no log on file yet, or the same file chosen, there is nothing to copy and just
            // the path is stored.
            if (FileExists(log) && !SameFile(log, path)) {
                CopyFileOver(log, path);
                NoteWritten(StoredFile::SessionsLog, path);
                std::error_code ec;
                // The old log goes only after the copy succeeded. The error code keeps a failed
                // removal from throwing, and the old file is forgotten only when it is really
                // gone.
                if (purpose == P::RenameSessionsLog && fs::remove(log, ec)) ForgetFile(StoredFile::SessionsLog, log);
            }
            log = path;
        } else if (purpose == P::OpenDiceRollFile) {
            auto& rf = g.rollfiles;
            // Unlike the other open purposes, a missing file is not refused here: it skips the
            // format check and is passed on with 1 instead of 0.
            const bool exists = FileExists(path);
            if (exists && !IsDiceRollFileAt(path)) {
                Stop(path + kCR + "is either from an earlier version, has been corrupted, or is " +
                         "not a true Rollwise dice roll file.",
                     "Unable to Open Dice Roll File", 210);
                return false;
            }
            // Held over the opening and put back after it, so that choosing another file does not
            // change the recorder's state.
            const int32_t recorder = rf.RecorderState;
            NoteChosenFile(StoredFile::DiceRollFile, path);
            if (!OpenDiceRollFile(path, exists ? 0 : 1)) throw FileFault("Path/File access error", 75);
            rf.RecorderState = recorder;
            // Roll numbers start at 1, so a file with rolls begins at its first one and an empty
            // file gets 0 for both fields.
            rf.NextRollNumber = rf.RollSelectionEnd = DiceRollFileRolls() > 0 ? 1 : 0;
            rf.LastRollNumber = 0;
            rf.FirstRollShown = 1;
        } else if (purpose == P::CopyToDiceRollFile || purpose == P::CopyRollsToText) {
            const bool text = purpose == P::CopyRollsToText;
            const char* title = text ? "Copy Dice Rolls To Text File" : "Copy to Dice Roll File";
            // Tested before the overwrite question, since a Yes there must not allow writing over
            // the roll file in use.
            if (SameFile(path, g.rollfiles.DiceRollFilePath)) {
                Stop(std::string("Can't use the \"") + (text ? "Copy To Text File" : "Copy To Dice Roll File") +
                         "\" command to copy rolls to a file that's open and in use." + kCR + kCR +
                         "Please select another file name or use the \"Copy\" and \"Paste\" commands to modify the "
                         "open file.",
                     title, 210);
                return false;
            }
            if (!OverwriteAllowed(path, title, text ? 600 : 210,
                                  text ? "Do you want to overwrite it?" : "Do you want to copy over it?"))
                return false;
            if (!(text ? CopyRollsToTextFile(path) : CopyRollsToFile(path))) throw FileFault("Path/File access error", 75);
        } else if (purpose == P::PasteFromDiceRollFile) {
            MustExist(path);
            if (!IsDiceRollFileAt(path)) {
                Stop(path + kCR + "is either from an earlier version, has been corrupted, or is " +
                         "not a true Rollwise dice roll file.",
                     "Unable to Open Dice Roll File", 210);
                return false;
            }
            PasteFromRollFile(path);
        } else if (purpose == P::PasteFromText) {
            MustExist(path);
            PasteFromTextFile(path);
        }
    } catch (const FileFault& e) {
        // Faults from the branches above meet here. What a branch changed before its fault is not
        // undone at this point.
        return Refuse(path, e);
    }
    // Set last, because an overwrite question leaves its own Yes behind while the commands wait
    // for OK.
    g.core.MsgResult = kAnswerOK;
    return true;
}
