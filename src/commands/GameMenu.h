// The Game menu's file commands (New, Open, Save, Save As), the save
// prompts that run before a game is replaced or the program closes, and
// the OK button of the file dialog, which checks the chosen name and
// carries out part of each file operation.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "state/FileDialog.h"

// The save prompts. Each leaves its result in MsgResult: 2 the user
// cancelled (the caller stops), 1 nothing to save or saved under a new
// name, 6 saved to its file, 7 not saved.
void PromptToSaveAutoBets(int seat);
void PromptToSaveProbabilities();
void PromptToSaveSession();
// Seats 1..8, then the probabilities, then (with `session`) the game;
// false as soon as one is cancelled.
bool RunSavePrompts(bool session);

void mnuNew_Click();
void mnuOpen_Click();
void mnuSave_Click();
void mnuSaveAs_Click();

// The file dialog's OK: builds the full path from the typed name, the
// folder shown and the default extension into FileDialogPath, then checks
// and carries out the operation of `purpose`. True when the name is
// accepted (MsgResult 1, the dialog closes); false leaves the dialog open.
bool FileDialogAccept(FileDialogPurpose purpose, const std::string& typedName, const std::string& folder,
                      const std::string& defaultExtension);

// The extension of a filter entry: ".crp" of "Session files (*.crp)".
std::string FilterExtension(const std::string& filter);
// The pattern of a filter entry: "*.bet;*.txt" of "Bet & Text files (*.bet;*.txt)".
std::string FilterPattern(const std::string& filter);
