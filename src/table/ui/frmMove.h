// The "Table" pad: nine picture buttons that move, zoom, rotate and centre
// the table. Shift and Ctrl at the click choose the step of each command.
#pragma once
#include <QWidget>
#include <functional>

#include "platform/ToolWindows.h"

class QToolButton;

class frmMove : public ToolWindow<QWidget> {
    Q_OBJECT
public:
    // `keyDown` hands a key to the table's key handler; `tableMoveChecked`
    // sets the check mark of the table window's "&Zoom/rotate/move table";
    // `uncheckAutoSize` removes the check of "&Auto-size/center".
    frmMove(QWidget* owner, std::function<void(int&, int)> keyDown, std::function<void(bool)> tableMoveChecked,
            std::function<void()> uncheckAutoSize);
    ~frmMove() override;

    // The click of one of the buttons, with the modifier word (1 Shift, 2 Ctrl).
    void Click(const QString& button, int mode);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void moveEvent(QMoveEvent* e) override;

private:
    void Form_Load();
    void Form_Unload() override;
    std::function<void(int&, int)> keyDown_;
    std::function<void(bool)> tableMoveChecked_;
    std::function<void()> uncheckAutoSize_;
};
