// The "CheckStacks" window: a player's hundred checkstacks in a list of
// number, value and name, edited in place, with the rail slots chosen on
// the "Set visible checkstacks" panel, the delete-all commands, font sizes
// and a printout.
#pragma once
#include <QMainWindow>

#include "platform/ToolWindows.h"
#include "table/ScreenRefresh.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

class frmCheckStacks : public ToolWindow<QMainWindow>, public SecondaryScreen {
    Q_OBJECT
public:
    explicit frmCheckStacks(QWidget* owner = nullptr);
    ~frmCheckStacks() override;

    // The screen refresh: the values after a change, the whole window on a reload.
    bool IsOpen() const override;
    void Update() override { DrawCheckStacks(); }
    void Reload() override { Form_Load(); }

    void Form_Load();                    // reloads the window from the game
    void DrawCheckStacks();              // values and names of the rows shown, and the editor's text
    void mnuFontSize_Click(int index);   // 0 smaller, 1 normal, 2 larger, 3 the stored size
    // Puts the editor on checkstack n, in the name column or the value column.
    void SelectCell(int n, bool nameColumn);
    void ShowSetStacks();

    QComboBox* cmbPlayer;
    QLabel *lblNum, *lblValue, *lblName;
    QWidget* picCheckStacks;
    QLineEdit* txtCheckStack;
    QScrollBar* VScroll1;
    QFrame* picSetStacks;
    QLineEdit* txtStackNum[5] = {};   // 1..4: rail slots
    QPushButton *cmdOK, *cmdCancel;
    QAction *mnuCut, *mnuCopy, *mnuPaste, *mnuDelete, *mnuDeleteAll, *mnuDeleteAllValues, *mnuDeleteAllNames;
    QAction *mnuDisplayZero, *mnuSetStacks, *mnuFontItalic, *mnuFontBold, *mnuFontSizeItem[3], *mnuPrint, *mnuHelp;

    int RowHeight = 0;
    int EditedStack() const { return editing_; }
    bool EditingName() const { return nameColumn_; }

protected:
    // Shown again after closing: loaded anew, the editor on the value of checkstack 0.
    void Reopened() override;
    void resizeEvent(QResizeEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int Seat() const;
    void LayOut();
    void PaintList();
    void PlaceEditor();
    void EditorChanged(const QString& text);
    // A stack's amount refused on leaving its cell: the amount it had when
    // the cell was chosen comes back.
    void PutBackAmount();
    bool EditorKey(QKeyEvent* e);
    void AcceptSetStacks();
    void Wipe(int what);
    void mnuPrint_Click();
    QFont ListFont() const;
    int ValueColumn() const;
    int NameColumn() const;

    int editing_ = 0;
    QString entered_;  // the edited cell's text as it was chosen
    bool nameColumn_ = false;
    bool loading_ = false;
    double fontSize_ = 9;
};
