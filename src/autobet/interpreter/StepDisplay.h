// What single-stepping a script needs of the windows besides the editor's
// own engine: the steps window and the editor window's state. The silent
// default shows nothing and never waits.
#pragma once
#include <string>

struct StepDisplayPort {
    virtual ~StepDisplayPort() = default;
    // Restores a minimised editor window and shows it.
    virtual void RestoreEditor() {}
    // The steps window with the step text and caption, shown modeless; it
    // clears StepWait on "&Next" or when it closes. The silent one clears it
    // at once.
    virtual void ShowStepsWindow(const std::string& caption, const std::string& text);
    // Unloads the steps window when it is open.
    virtual void CloseStepsWindow() {}
    // The editor's "Show &steps during play" check mark follows ShowSteps.
    virtual void ShowStepsChanged() {}
};

StepDisplayPort& StepDisplay();
StepDisplayPort* SetStepDisplayPort(StepDisplayPort* port);  // nullptr puts the silent default back

// Selects in the editor (SelStartX .. SelEndY) the statement whose
// statement end stands at `end` in the linked program's tokens, leading blanks and
// trailing blanks and ":" left out.
void SelectStatement(int end);
