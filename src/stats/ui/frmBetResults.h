// The Bet Results window: what the chosen bets of the chosen players did
// over a span, and what they have tendered now and on the latest roll.
#pragma once
#include <array>

#include "stats/BetResultsFigures.h"
#include "stats/ui/StatsFamilyWindow.h"

class frmBetResults : public StatsFamilyWindow {
    Q_OBJECT
public:
    explicit frmBetResults(QWidget* owner = nullptr);

    void Form_Load() override;
    void Refresh() override { ShowBetResults(); }
    void ShowBetResults();
    void SetSelectedBetsLabel();
    void lstBets_MouseUp();
    std::vector<int> SelectedBets() const;

    QLabel* lblBets;
    QListWidget* lstBets;
    std::array<QLabel*, 18> lblLeftSide{};
    QLabel* Label7;
    QLabel *lblCurrentNum, *lblCurrentDollar, *lblLastRollNum, *lblLastRollDollar;
    std::array<QLabel*, kBetResultsRows> lblWagers{}, lblWins{}, lblLosses{}, lblNet{}, lblNetPct{};

protected:
    void SpanChanged() override;
    void Print() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Form_Resize();
    void Form_Paint(QPainter& p);
    std::array<std::array<QLabel*, kBetResultsRows>*, 6> Columns();
};
