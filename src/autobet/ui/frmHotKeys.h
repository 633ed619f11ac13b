// The "Hot-Keys" window: the hot-key table as a grid of key, script file
// and description with multiple selection and a focus box, a row of inputs
// for a new hot-key, and the Edit, Print and Help menus. It works on the
// table in memory; the table reaches its file when the program closes.
#pragma once
#include <QMainWindow>

#include "autobet/hotkeys/HotKeyTable.h"
#include "platform/ToolWindows.h"
#include "table/ScreenRefresh.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollBar;
class QTimer;

class frmHotKeys : public ToolWindow<QMainWindow>, public SecondaryScreen {
    Q_OBJECT
public:
    explicit frmHotKeys(QWidget* owner = nullptr);
    ~frmHotKeys() override;

    bool IsOpen() const override;
    void Reload() override { update(); }

    QLabel* lblTitle[3];
    QWidget* picHotKeys;
    QScrollBar* vsbHotKeys;
    QComboBox* cmbKey;
    QLineEdit* txtAutoBetFile;
    QLineEdit* txtDescription;
    QPushButton* cmdAddHotKey;
    QPushButton* cmdSelectAutoBetFile;
    QMenu* mnuEdit;
    QAction *mnuCut, *mnuCopy, *mnuPaste, *mnuDelete, *mnuSelectAll, *mnuPrint, *mnuHelp;

    int RowHeight = 0;
    HotKeyGrid Grid;
    bool AddMode() const { return addMode_; }
    int PageSize() const;

    void InsertHKRow(int row);
    void DrawHKFocusBox(int row);
    void RemoveHKFocusBox();
    // The focus row's key, path and description into the inputs.
    void LoadRowIntoInputs();
    // The Edit menu's enabled items for the control that has the focus.
    void mnuEdit_Click();
    void mnuCut_Click();
    void mnuCopy_Click();
    void mnuPaste_Click();
    void mnuDelete_Click();
    void mnuSelectAll_Click();

protected:
    void resizeEvent(QResizeEvent*) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void LayOut();
    void PaintGrid();
    void DrawHKRow(class QPainter& p, int n);
    // A press on table row r (mouse, or Space and Enter at the focus row).
    void GridPress(int r, Qt::MouseButton button, int shift);
    int RowAt(double y) const;  // the table row at grid height y
    void picHotKeys_KeyDown(int key, int shift);
    void SetScrollRange();
    void SetAddMode(bool on);
    void cmdAddHotKey_Click();
    void cmdSelectAutoBetFile_Click();
    void mnuPrint_Click();
    void StartDrag();
    QLineEdit* FocusedBox() const;
    int Top() const;  // the scroll value: the table row in the grid's top line

    bool addMode_ = false;
    bool pressed_ = false;
    QTimer* dragScroll_;
};
