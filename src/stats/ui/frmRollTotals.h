// The Roll Totals window: one row per total, combination or die face of
// the chosen display, a bar graph of its actual against its probable
// percentage and a data panel with both percentages, the times rolled and
// the rolls since it last came, for a span and a choice of players.
#pragma once
#include <array>
#include <memory>

#include "platform/QtSurface.h"
#include "stats/ui/StatsFamilyWindow.h"

class QPushButton;
class QScrollBar;

// A picture box: shows an image it is given, or a surface of its own.
class PictureBox : public QWidget {
public:
    explicit PictureBox(QWidget* parent, const char* name);
    QImage image;
    std::unique_ptr<QtSurface> own;  // a picture that keeps its own image
    QString tag;

protected:
    void paintEvent(QPaintEvent*) override;
};

class frmRollTotals : public StatsFamilyWindow {
    Q_OBJECT
public:
    explicit frmRollTotals(QWidget* owner = nullptr);
    ~frmRollTotals() override;

    void Form_Load() override;
    void Refresh() override { ShowRollTotals(); }
    void Form_Resize();
    void DrawRollTotals();
    void ShowRollTotals();
    void mnuDisplayTotals_Click(int index);
    void mnuHideProbBars_Click();
    void SwitchOdds();   // a press on the "% prob" caption or the skew button
    void Splitter(Qt::MouseButtons buttons, int x, int y);

    QLabel* lblExplain;
    PictureBox *picRollGraph, *picRollData, *picTotalRolls;
    QLabel *lblProbPct, *lblActualPct, *lblNumRolls, *lblNumRollsSince;
    QLabel *lblHAxisPct, *lblHAxisProb, *lblHAxisActual;
    QPushButton* cmdProb;
    QScrollBar *hsb, *vsb;
    std::array<QAction*, 4> mnuDisplayTotals{};
    QAction *mnuHideProbBars, *mnuGraphBGColor, *mnuGraphColor;
    // The off-screen pictures and the window's own image.
    QtSurface graphBuild{1, 1}, dataBuild{1, 1}, hAxis{1, 1}, form{1, 1};

protected:
    void SpanChanged() override;
    void PlayersChanged() override { ShowRollTotals(); }
    void Print() override;
    void PlaceStored() override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Form_Paint(QPainter& p);
    void ScrollBarMoved();
    int Margin() const;
    bool suppress_ = false;   // code is setting the controls: their events do nothing
    bool holdArea_ = false;   // the window is being shown: its size does not change the area
    int splitterLastX_ = 0;
};
