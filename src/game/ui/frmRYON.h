// The roll-your-own pad "Dice Rolls": the user picks the next roll on
// coloured buttons (the eleven totals, the 36 combinations as a triangle
// or a box, or each die's faces). It can also show the session's roll
// counter, a "Random Roll" button and the run button with its throttle.
#pragma once
#include <QPointer>
#include <QWidget>
#include <functional>

#include "game/RyonPad.h"
#include "platform/ToolWindows.h"

class QAction;
class QMenu;
class QPushButton;
class QScrollBar;

class frmRYON : public ToolWindow<QWidget> {
    Q_OBJECT
public:
    // `table` is the table window: it owns the pad and handles its keys.
    explicit frmRYON(QWidget* table = nullptr);
    ~frmRYON() override;

    // Opens the pad, or closes it when it is open (the table's F12).
    static void ToggleRollPad(QWidget* table);
    // The open pad, or nullptr.
    static frmRYON* OpenPad();
    // Repaints the open pad (after every roll, a new session, a refresh).
    static void RepaintOpenPad();
    // Set by the table window: checks or unchecks its "Roll your o&wn
    // numbers" item as the pad opens and closes.
    static std::function<void(bool)> tableMenuCheck;

    void Form_Paint() { update(); }
    void Form_Resize();

    // For tests and the table: the grid as laid out.
    const RyonGrid& Grid() const { return grid_; }
    int CellWidth() const { return cellW_; }
    int CellHeight() const { return cellH_; }
    int GridTop() const { return gridTop_; }
    QMenu* DisplayMenu() const { return mnuDisplay; }
    QPushButton* RunButton() const { return cmdHyperDrive; }
    QScrollBar* ThrottleBar() const { return hsbThrottle; }
    QPushButton* RandomButton() const { return cmdRandomRoll; }
    const RyonFaceChoice& ChosenFaces() const { return faces_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Form_Load();
    void PlaceStored() override;
    void Form_Unload() override;
    void ShowMenu(const QPoint& global);
    void ChooseLayout(RyonLayout layout);
    void ToggleOption(QAction* item);
    // The stop-run and interrupt-script questions of a click; true when
    // one was asked (the click then does nothing else).
    bool AskedToStop();
    void ClickAt(int x, int y);
    void RandomRollClicked();
    void RunButtonClicked();
    void ThrottleChanged();
    int32_t DisplayFlagsFromMenu() const;
    QRect CellRect(int column, int row) const;
    void ShowOptionControls();

    QWidget* table_ = nullptr;
    QPushButton* cmdHyperDrive = nullptr;
    QScrollBar* hsbThrottle = nullptr;
    QPushButton* cmdRandomRoll = nullptr;
    QMenu* mnuDisplay = nullptr;
    QAction* mnuHide = nullptr;
    QAction* mnuRYONDisplay[4] = {};
    QAction* mnuCounter = nullptr;
    QAction* mnuRunButton = nullptr;
    QAction* mnuRandomButton = nullptr;

    RyonGrid grid_;
    RyonFaceChoice faces_;
    int stripH_ = 0, rows_ = 0, gridTop_ = 0, cellW_ = 16, cellH_ = 16;
    bool resizing_ = false;
};
