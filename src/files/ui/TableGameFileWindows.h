// The table window's side of the game file: its place, caption, menu
// checks and pads follow a game that was opened, saved or begun anew.
#pragma once
#include "files/GameFile.h"
#include "files/GameMenu.h"
#include "table/ScreenRefresh.h"

#include <initializer_list>
#include <utility>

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
    void RestoreOpenWindows(bool rollPad, bool bankrollGraph, bool tablePad, bool rollFiles) override;
    void RestoreRollStatsWindows(bool rollTotals, bool rollFreqs) override;
    void RestoreSessionsWindow(bool open) override;
    void ShowScriptEditor(bool open) override;
    void ShowHotKeysWindow(bool open) override;
    void ShowAutoPlayWindow(bool open) override;
    void GameChanged() override;
    void FitNewGame() override;

    void ShowFileDialog(const FileDialogRequest& request) override;
    void ShowNewSessionDialog() override;
    void NoteTablePlace() override;
    void FocusEntryBox() override;

private:
    // Opens each statistics window that is to be open and closes the others.
    void RestoreStatisticsWindows(std::initializer_list<std::pair<ScreenId, bool>> windows);
    frmCrapTable* table_;
};
