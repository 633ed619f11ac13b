// What single-stepping a script needs of the windows: the script editor
// (which seat it shows, the statement selected in it) and the steps window.
// The silent default reports the editor closed, so nothing is shown and no
// step waits.
#pragma once
#include <string>

// A selection in the script editor: columns from 0, lines from 1.
struct StepSelection {
    int startX = 0, startY = 1, endX = 0, endY = 1;
};

struct StepDisplayPort {
    virtual ~StepDisplayPort() = default;
    // The seat of the editor's selected player entry; -1 when none.
    virtual int EditorShownSeat() { return -1; }
    // Restores a minimised editor window.
    virtual void RestoreEditor() {}
    // Selects the first player entry whose seat is `seat` (the editor then
    // shows that seat's script); nothing when no entry has it.
    virtual void SelectEditorSeat(int seat) {}
    // The editor's selection as it stands.
    virtual StepSelection Selection() { return {}; }
    // Sets the editor's selection; with `show` also scrolls it into view,
    // focuses the script and shows the editor.
    virtual void SetSelection(const StepSelection& selection, bool show) {}
    // The steps window with the step text and caption, shown modeless.
    virtual void ShowStepsWindow(const std::string& caption, const std::string& text) {}
    // Unloads the steps window when it is open.
    virtual void CloseStepsWindow() {}
    // The editor's "Show &steps during play" check mark.
    virtual void SetShowStepsChecked(bool checked) {}
};

StepDisplayPort& StepDisplay();
StepDisplayPort* SetStepDisplayPort(StepDisplayPort* port);  // nullptr puts the silent default back

// The editor selection of the statement whose statement end is at `end`
// in ProgramTokens, from the editor's lines (EditorLines 1..lineCount):
// leading blanks and trailing blanks and ":" left out. `previous` gives
// the start when no statement end stands before.
StepSelection StatementSelection(int end, StepSelection previous, int lineCount);
