// The settle dialog: shows how one decided bet was paid or taken, line by
// line, and offers the handling choices as buttons, two with an amount,
// an operator and a unit. The engine fills it (SettleDialogState) and
// runs the choice; the window lays it out, waits for a button and reports
// what the user left in its boxes.
#pragma once
#include <QDialog>
#include <array>

#include "game/SettleDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

class frmSettleBet : public QDialog {
    Q_OBJECT
public:
    explicit frmSettleBet(QWidget* owner);

    // Takes the filled dialog, lays it out and waits; returns the button
    // pressed and writes the boxes back into `d`.
    int ShowModal(SettleDialogState& d);
    // The window, created on first use and kept hidden between showings.
    static frmSettleBet& Instance();

    std::array<QLabel*, kSettleRows> lblWonBet{};
    std::array<QLabel*, kSettleRows> lblWonBetType{};
    std::array<QPushButton*, kSettleButtons> cmdHandle{};
    QPushButton* cmdMathOperator;
    std::array<QPushButton*, 2> cmdUnits{};        // [0] index 5, [1] index 6
    std::array<QLineEdit*, 2> txtModifyAmount{};  // [0] index 5, [1] index 6
    int DefaultSettleChoice = 0;
    int LastLineBottom() const { return lastLineBottom_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override {}  // no cancel: the dialog is left through its buttons

private:
    void Fill(const SettleDialogState& d);
    void ArrangeButtons();
    void Activate();
    void cmdHandle_Click(int index);
    void cmdMathOperator_Click();
    void cmdUnits_Click(int k);
    void txtModifyAmount_Change(int k);
    void ShowUnits(int k);

    int px(double twips) const;
    int py(double twips) const;
    int mathOperator_ = 0;
    std::array<int, 2> units_{};
    int bet_ = 0;
    bool cannotStay_ = false;
    int choice_ = 0;
    int lastLineBottom_ = 0;
    int helpContext_ = 500;
};

// The settle port of the windows.
class QtSettlePort final : public SettlePort {
public:
    int Settle(SettleDialogState& dialog) override;
};
