// The table window's side of the game file: its place, caption, menu
// checks and pads follow a game that was opened, saved or begun anew.
#pragma once
#include "commands/GameFile.h"
#include "commands/GameMenu.h"

class frmCrapTable;

class TableGameFileWindows final : public GameFilePort, public GameMenuPort {
public:
    // Installs itself as the game file's and the Game menu's window port,
    // connects the menu's file commands and brings the window in line with
    // a game file read before it opened.
    explicit TableGameFileWindows(frmCrapTable* table);
    ~TableGameFileWindows() override;

    TableWindowPlace CurrentTablePlace() override;
    void PlaceTableWindow(const TableWindowPlace& place) override;
    void RestoreWindow(GameWindow window, bool open) override;
    void GameChanged() override;
    void FitNewGame() override;

    void ShowFileDialog(const FileDialogRequest& request) override;
    void ShowNewSessionDialog() override;
    void NoteTablePlace() override;
    void FocusEntryBox() override;

private:
    frmCrapTable* table_;
};
