// The table window's side of the game file: its place, caption, menu
// checks and pads follow a game that was opened, saved or begun anew.
#pragma once
#include "files/GameFile.h"

class frmCrapTable;

class TableGameFileWindows final : public GameFilePort {
public:
    // Installs itself as the game file's window port and brings the
    // window in line with a game file read before it opened.
    explicit TableGameFileWindows(frmCrapTable* table);
    ~TableGameFileWindows() override;

    TableWindowPlace CurrentTablePlace() override;
    void PlaceTableWindow(const TableWindowPlace& place) override;
    void RestoreOpenWindows(bool rollPad, bool bankrollGraph, bool tablePad) override;
    void GameChanged() override;
    void FitNewGame() override;

private:
    frmCrapTable* table_;
};
