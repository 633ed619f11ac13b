/*
 * Runs the file commands of the dice probability grid around one flag, g.files.ProbModified. It is
 * cleared only after a save or open went through, so the question before New and Open can tell
 * from it whether a requested save really happened. Save turns into Save As when the grid has no
 * file of its own.
 */
#include "commands/ProbabilityCommands.h"

#include "config/ProbabilityGrid.h"
#include "state/Globals.h"
#include "core/Messages.h"
#include "core/Numeric.h"
#include "core/TextHelpers.h"
#include "commands/GameMenu.h"
#include "files/ProbabilityFile.h"
#include "core/Records.h"

namespace {

const std::vector<std::string> kProbFilters{"Probability files (*.prb)", "All files (*.*)"};
constexpr char kCR[] = "\r";

bool EndsInDefaultFile(const std::string& path) {
    // The last 11 characters are compared without regard to case, so the folder in front does not
    // matter.
    const std::string t = Trim(path);
    return t.size() >= 11 && EqualsNoCase(t.substr(t.size() - 11), "default.prb");
}

// The question before New and Open; false when the command must stop
// (cancelled, or the save did not happen).
bool OfferToSave() {
    // Reset first, so that a Cancel left by an earlier box cannot stop the command when no
    // question is asked.
    g.core.MsgResult = kAnswerOK;
    if (!g.files.ProbModified) return true;
    const int answer = ShowMessage(std::string("These numbers have not been saved.") + kCR + kCR +
                                       "Do you want to save them now?",
                                   "Save Probabilities?", 5134, 600);
    if (answer == kAnswerYes) {
        ProbSaveCommand();
        if (g.files.ProbModified) g.core.MsgResult = kAnswerCancel;  // not saved: keep the edits
    }
    return g.core.MsgResult != kAnswerCancel;
}

bool RunDialog(FileDialogPurpose purpose) {
    return ShowFileDialog({"Prob file", FileNameOf(g.files.ProbFilePath), purpose, kProbFilters, 0}) != kAnswerCancel;
}

}  // namespace

bool ProbNewCommand() {
    if (!OfferToSave()) return false;
    ResetProbabilityGrid();
    return true;
}

bool ProbOpenCommand() {
    if (!OfferToSave()) return false;
    bool opened = false;
    // The result starts as false, so a step that does not finish counts as not opened and the
    // edits keep their mark.
    TrapStep("Form Configure Menu Open", 5, [&] { opened = RunDialog(FileDialogPurpose::OpenProbabilities); });
    if (!opened) return false;
    g.files.ProbModified = kOff;
    return true;
}

bool ProbSaveCommand() {
    auto& f = g.files;
    if (f.ProbFilePath.empty() || EndsInDefaultFile(f.ProbFilePath)) return ProbSaveAsCommand();
    try {
        // The flag is cleared after the write; a FileFault skips that line, and true is still
        // returned, so callers must look at ProbModified to learn the outcome.
        SaveProbabilityFile(f.ProbFilePath);
        f.ProbModified = kOff;
    } catch (const FileFault& e) {
        // The old file stays as it was and the edits stay unsaved.
        SetLastError(e.what(), e.number, "Form Configure Menu Save");
        ShowMessage(EscapeAmpersands(f.ProbFilePath) + kCR + kCR + "could not be saved: " + e.what() + ".",
                    "Unable to Save Probability File", 513, 600);
    }
    return true;
}

bool ProbSaveAsCommand() {
    bool saved = false;
    TrapStep("Form Configure Menu Save As", 5, [&] { saved = RunDialog(FileDialogPurpose::SaveProbabilitiesAs); });
    if (!saved) return false;
    g.files.ProbModified = kOff;
    return true;
}
