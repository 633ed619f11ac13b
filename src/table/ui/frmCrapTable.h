// The table window: the program's main window. It carries the menu bar,
// takes every key through one Form_KeyDown, redraws the table after
// resizes, refreshes the open screens after changes and runs the closing
// sequence.
#pragma once
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <map>
#include <memory>

#include "core/Ports.h"
#include "commands/KeyMap.h"
#include "table/ScreenRefresh.h"

class QAction;
class QLineEdit;
class QMenu;
class LayoutPicture;

class frmCrapTable : public QMainWindow, public ScreenPort, public TableKeyTarget {
    Q_OBJECT
public:
    explicit frmCrapTable(QWidget* parent = nullptr);
    ~frmCrapTable() override;

    // Every key of the table, its controls and its pads comes here, in
    // virtual-key codes and shift bits.
    void Form_KeyDown(int& keyCode, int shift);
    // A pad or control hands on a Qt key event.
    void ForwardKey(QKeyEvent* e);
    // The layout's mouse press (button 1 left, 2 right); the right button rolls.
    void picLayout_MouseDown(int button, int shift, double x, double y);
    // While a running script waits on its Steps window for "&Next": brings
    // that window (and the script editor under it) in front of the table.
    // True when it did; false whenever no run waits there.
    bool BringStepsWindowToFront();

    // A menu item by its name ("mnuRollDice", "mnuSaveView3").
    QAction* Item(const QString& name) const;
    LayoutPicture* picLayout() const { return picLayout_; }
    QLineEdit* txtEnterBet = nullptr;
    QTimer tmrAmt, tmrCheckRing, tmrResize;

    // ScreenPort
    void UpdateOpenScreens() override;
    void RefreshAllScreens() override;
    void RefreshLayout() override;
    void DrawTable() override;

    // TableKeyTarget
    void Command(TableCommand c, int index) override;
    bool PadIsActive() override;
    bool TableIsActive() override;
    void FocusTable() override;
    void FocusPadIfVisible() override;
    bool CommitTypedBet() override;
    void StopRollFile() override;
    void PositionBetEntryBox() override;

    // Opens the script editor as its menu item does, or closes it.
    void ShowScriptEditor(bool open);
    // Shows the hot-key window, or closes it.
    void ShowHotKeysWindow(bool open);
    void ShowAutoPlayWindow(bool open);

    // What a run changes on the table window (lent to the run display).
    void SetTableTimers(bool enabled);
    void ShowBareTableWithBanner(const std::string& banner);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool focusNextPrevChild(bool) override { return false; }  // Tab is a table key
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Form_Load();
    void BuildMenus();
    void Form_Resize();
    void tmrResize_Timer();
    void ClearClickMode();
    void mnuRollDice_Click();
    void Refocus();
    void txtEnterBet_Change();
    bool txtEnterBet_KeyDown(QKeyEvent* e);  // true when the key is not the box's
    void mnuKeyInBetAmounts_Click();
    void mnuBuyPlaceBet_Click();
    void mnuCallBet_Click(bool on);
    void mnuCallAllBets_Click(bool on);
    void mnuRemoveBet_Click();
    // Loads a secondary window when needed, restores it when minimised and
    // shows it modeless, owned by the table while Ctrl is held.
    template <class Window> void ShowSecondaryWindow(QPointer<QWidget>& slot);
    void mnuTableMove_Click();
    void mnuAutoSize_Click(bool checked);
    void mnuStatusView_Click(int index);
    void mnuStatusboxSize_Click(int index);
    void mnuFlashBets_Click(bool checked);
    void mnuDisplayBetAmounts_Click(bool checked);
    void mnuAboutCraps_Click();

    class LayoutWindowAdapter;
    struct LayoutWindowPort& LayoutWindow();
    std::unique_ptr<LayoutWindowAdapter> layoutWindow_;
    bool dragging_ = false;        // a drag of the table or of a bet is under way
    LayoutPicture* picLayout_ = nullptr;
    class QLabel* picAmt_ = nullptr;  // the amount pop-up
    void tmrAmt_Timer();
    std::unique_ptr<class TableSeatWindows> seatWindows_;  // the status boxes and the players' windows
    std::unique_ptr<class TableGameFileWindows> gameFileWindows_;  // the game file's side of the window
    QPointer<QWidget> movePad_;    // the "Table" pad while it is open
    QPointer<QWidget> eventsLog_, checkStacks_;  // secondary windows once loaded
    QPointer<QWidget> bankroll_;                 // the bankroll graph window once loaded
    QPointer<QWidget> autoBet_;                  // the script editor while it is loaded
    QPointer<QWidget> autoPlay_;                 // the Auto-Play window once loaded
    QPointer<QWidget> hotKeys_;                  // the hot-key window while it is open
    QPointer<QWidget> rollFiles_;                // the dice roll files window once loaded
    std::map<QString, QAction*> items_;
    std::map<TableCommand, QAction*> commands_;
    QTimer tmrScreens_;
    QTimer tmrCloseAfterRoll_;            // makes the refresh held back during Hyper-Drive
    bool keyFromPad_ = false;      // the key being handled came from the roll pad
    bool pressedKey_ = false;      // a command runs from its key, not from the menu
    bool closeAfterRoll_ = false;  // the window was closed during a roll
    bool closing_ = false;
    Ports savedPorts_;
};
