// The Hands window: the hand statistics of a span and the come-out table
// of come-out rolls, passes and misses, in counts or percentages.
#pragma once
#include <array>

#include "stats/ui/StatsFamilyWindow.h"

class QPushButton;

class frmHands : public StatsFamilyWindow {
    Q_OBJECT
public:
    explicit frmHands(QWidget* owner = nullptr);

    void Form_Load() override;
    void Refresh() override { ShowHands(); }
    void ShowHands();
    void SelectShooterInList();
    void SetCmdUnitsCaption();
    void cmdUnits_Click();

    std::array<QLabel*, 10> lblHands{};
    QLabel *lblHandTotal, *lblTotalRolls, *lblHandMostRolls, *lblHandAverageRolls, *lblMostComeoutRolls;
    QLabel *lblAvgComeoutRolls, *lblHandMostPasses, *lblHandAveragePasses, *lblHandMostMisses, *lblHandAverageMisses;
    QLabel* lblExplain;
    std::array<QLabel*, 16> lblComeoutRoll{}, lblNumComeoutRolls{}, lblNumPasses{}, lblNumMisses{};
    QPushButton* cmdUnits;

protected:
    void SpanChanged() override;
    void Print() override;

private:
    std::array<QLabel*, 10> ValueLabels() const;
    void Form_Paint(QPainter& p);
};
