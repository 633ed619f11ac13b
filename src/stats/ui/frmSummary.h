// The Summary window: the table's and the chosen players' rolls, hours and
// hands, the players' bankroll marks and comps, and their decided bets.
#pragma once
#include <array>

#include "stats/ui/StatsFamilyWindow.h"

// The single label pointers have no initialisers. They are valid only because the constructor sets
// each one before Form_Load or ShowSummary reads it.
class frmSummary : public StatsFamilyWindow {
    Q_OBJECT
public:
    explicit frmSummary(QWidget* owner = nullptr);

    void Form_Load() override;
    void Refresh() override { ShowSummary(); }
    void ShowSummary();

    QLabel *lblTableTitle, *lblPlayerTitle, *lblPercent;
    QLabel *lblTotalRollsTable, *lblTotalRollsPlayer, *lblRollsPerHourTable, *lblRollsPerHourPlayer;
    QLabel *lblSimHoursTable, *lblSimHoursPlayer, *lblTotalHandsTable, *lblTotalHandsPlayer;
    QLabel *lblBankrollBeginning, *lblBankrollHigh, *lblBankrollLow, *lblBankrollAverage, *lblBankrollCurrent;
    // Captions by slot number, not by screen position. Slots 12, 17 and 18 are not filled and stay
    // null, so a loop over the array must test for that.
    std::array<QLabel*, 20> lblSummary{};
    // Comp captions by slot, which differs from the row used in lblCompdata; slots 6 to 8 stay
    // null.
    std::array<QLabel*, 10> Label39{};
    std::array<QLabel*, 7> lblCompdata{};
    QLabel *lblNumBetsDecided, *lblAmountBetsMade, *lblNumBetsWon, *lblAmountBetsWon, *lblNumBetsLost;
    QLabel *lblAmountBetsLost, *lblNumBetsNet, *lblAmountBetsNet, *lblNumBetsNetPercentage, *lblAmountBetsNetPercentage;

protected:
    void SpanChanged() override;
    void PlayersLabelSet(int selected) override;
    void Print() override;

private:
    std::vector<QLabel*> ValueLabels() const;
    void Form_Paint(QPainter& p);
};
