// The script editor's Edit and File commands on the shown seat's script:
// copy, cut, delete, paste (plain text, or rich text with line breaks),
// select all, copy the selection to a file, paste a file in, and New, Open,
// Save and Save as, with the questions they ask while a script runs.
#pragma once
#include <string>
#include <vector>

// While a script runs: asks whether to interrupt it so the script can be
// edited; true when the command may go on.
bool AskToStopScriptForEdit();
// The short stop question of a press on the canvas and of the File menu.
bool AskToInterruptAutoBetting();

// The selected text as Copy gives it: lines joined by CR LF.
std::vector<std::string> SelectionPieces();
std::string SelectionText();

bool mnuCopy_Click();  // false when the clipboard could not be written
void mnuCut_Click();
void mnuDelete_Click();
void mnuPaste_Click();
void mnuSelectAll_Click();
void mnuCopyTo_Click();
// Inserts a script file at the caret (after deleting the selection).
void mnuPasteFrom_Click();

// Plain text of rich text that holds "\line": line breaks become CRs,
// groups below the first level and control words are dropped.
std::string RichTextToPlain(const std::string& rtf);
// Writes the selection, each piece a line ending in CR LF, through a
// temporary file; false when it cannot be written (an old file stays).
bool CopySelectionToFile(const std::string& path);

// Which Edit items are enabled, in menu order.
struct EditMenuState {
    bool cut = false, copy = false, paste = false, del = false, selectAll = false;
    bool copyTo = false, pasteFrom = false, find = false, findNext = false, findPrevious = false;
};
EditMenuState EditMenuEnabled();

// Which File items are enabled; `asked` when a running script was asked
// about instead and the items keep their state.
struct FileMenuState {
    bool asked = false;
    bool newScript = false, open = false, save = false, saveAs = false, print = false;
};
FileMenuState FileMenuEnabled();

void EditorNew_Click();
void EditorOpen_Click();
void EditorSave_Click();
void EditorSaveAs_Click();

// The auto-bet file types of the file dialog.
extern const std::vector<std::string> kAutoBetFileTypes;
