// The "Bankroll" window: one player's bankroll roll by roll with its scale,
// moving average and reference lines, the session figures, a player list
// and the auto-roll button and speed bar.
#pragma once
#include <QImage>
#include <QMainWindow>
#include <array>

#include "platform/ToolWindows.h"
#include "stats/BankrollGraph.h"
#include "stats/BankrollScale.h"
#include "table/ScreenRefresh.h"

class QAction;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;
class BankrollPicture;
class MoveButton;
class RollBox;

class frmBankroll : public ToolWindow<QMainWindow>, public SecondaryScreen, public BankrollGraphModel {
    Q_OBJECT
public:
    explicit frmBankroll(QWidget* owner = nullptr);
    ~frmBankroll() override;

    // The screen refresh: the newest point after a roll, a reload after a change of colours.
    bool IsOpen() const override;
    void Update() override { PlotBankrollGraphPoint(); }
    void Reload() override { Form_Load(); }
    // The graph was rescaled: scale labels, roll labels, figures and picture.
    void ShowGraph() override;

    void Form_Load();
    void DrawBankrollGraph();
    void PlotBankrollGraphPoint();
    void ShowFigures();
    const QImage& GraphImage() const { return build_; }

    QPushButton *cmdScale, *cmdHyperDriveActive;
    QLabel *lblAutoPrint, *lblMovingAverage, *lblNumRolls, *lblRollsPerHr, *lblSimHrs;
    QLabel *lblHighBankroll, *lblCurrentBankroll, *lblLowBankroll, *lblSlow, *lblFast;
    QWidget *picRolls, *picBankroll;
    QComboBox* cmbPlayer;
    QScrollBar *hsbThrottle, *HScroll1, *HScroll2;
    std::array<QLabel*, 7> lblScale{};
    QLabel *lblVertAxis, *lblRefline1H, *lblRefline2H, *lblRollsLeft, *lblRollsRight, *lblHAxis;
    QLabel *lblRollsDif, *lblBankrollDif;
    MoveButton *picUpScaleUp, *picDownScaleUp;
    BankrollPicture* picBankrollGraph;
    RollBox *picRolls1, *picRolls2;
    QAction *mnuAutoPrint, *mnuPrintNow;
    std::array<QAction*, 2> mnuPlot{};
    std::array<QAction*, 4> mnuAdjust{};
    std::array<QAction*, 3> mnuStyle{};
    std::array<QAction*, 10> mnuColor{};
    QAction *mnuGridLines, *mnuRefLines, *mnuAverage, *mnuAutoBetMessages;

    // Moves a reference line (1 or 2) to a graph point as a click on the graph would.
    void MoveRefLine(int line, int point, Qt::KeyboardModifiers mods);
    void RefLineChanged(int line, Qt::KeyboardModifiers mods);
    void MoveGraph(int bands);  // the move buttons: + up, - down
    void SetMovingAverage();    // "Set moving average ..."

protected:
    void resizeEvent(QResizeEvent*) override;
    void paintEvent(QPaintEvent*) override;
    void Form_Activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void LayOut();
    void ApplyColors();
    void ShowRefLineLabels();
    void SetRefLineControlsVisible(bool on);
    void PlayerChosen(int index);
    void DrawStrokes(const GraphStrokes& strokes);

    QImage build_;
    int drawnPoints_ = 0;  // GraphPoints when the graph was last drawn
    bool loaded_ = false;
    bool syncingRefLines_ = false;
    BankrollGraphPort* previousPort_ = nullptr;
};
