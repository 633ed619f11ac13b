// What the player routines ask of the windows, served by the table window:
// its status boxes, the refresh of the open secondary windows, the file
// dialog of a sessions-log rename and a check dropped on the layout.
#pragma once
#include <functional>
#include <memory>

#include "core/SeatPorts.h"
#include "table/ScreenRefresh.h"
#include "table/ui/StatusBoxSet.h"

class QWidget;

class TableSeatWindows final : public SeatWindowPort, public SecondaryScreen {
public:
    TableSeatWindows(QWidget* table, QWidget* picture, StatusBoxHost host);
    ~TableSeatWindows() override;
    StatusBoxSet& Boxes() { return boxes_; }

    void ShowStatusBox(int seat) override { boxes_.ShowStatusBox(seat); }
    void HideStatusBox(int seat) override { boxes_.HideStatusBox(seat); }
    void ArrangeStatusBoxes() override { boxes_.ArrangeStatusBoxes(); }
    void DrawStatusBoxes() override { boxes_.DrawStatusBoxes(); }
    void BringStatusBoxToFront(int seat) override { boxes_.BringStatusBoxToFront(seat); }
    void RefreshWindow(PlayerWindow w) override;
    bool ConfigureWindowActive() override;
    bool ChooseSessionsLogFile(std::string& path) override;
    void DrawCheckOnLayout(int x, int y, int image) override;

    // The status boxes as a screen that UpdateOpenScreens brings up to date.
    bool IsOpen() const override { return true; }
    void Update() override { boxes_.DrawStatusBoxes(); }

private:
    QWidget* table_;
    StatusBoxSet boxes_;
};
