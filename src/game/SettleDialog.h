// The settle dialog as the engine sees it: what the settle routines fill in
// (caption, lines, button captions, modifier rows), the port through which
// the window shows it, and what happens after a button was pressed. The
// window itself only lays this out, lets the user choose and reports back.
#pragma once
#include <array>
#include <string>

#include "core/Types.h"

inline constexpr Color kSettleLabelColor = RGB(0, 0, 192);   // every line at rest
inline constexpr Color kSettleRedColor = RGB(192, 0, 0);     // amounts taken off
inline constexpr int kSettleRows = 5;
inline constexpr int kSettleButtons = 7;

struct SettleLine {
    std::string text;       // description label (lblWonBet)
    std::string amount;     // amount label (lblWonBetType)
    Color textColor = kSettleLabelColor;
    Color amountColor = kSettleLabelColor;
    bool visible = false;
    bool last = false;      // the line is in use (Tag "1"); the last such row ends the lines
};

struct SettleDialogState {
    std::string caption = "* * *  Winner  * * *";
    int32_t helpContext = 500;
    std::array<SettleLine, kSettleRows> lines{};
    std::array<std::string, kSettleButtons> buttons{};
    // Modifier rows: the operator of the "Same Bet" row, the unit of the
    // "Same Bet" and "Bet" rows (button Tags) and the amounts typed.
    int32_t mathOperator = 0;                   // 0 "+", 1 "-", 2 "x", 3 "/"
    std::array<int32_t, 2> units{};             // [0] row "Same Bet", [1] row "Bet"
    std::array<std::string, 2> amountText{};
    bool cannotStay = false;                    // only the first button may be used
    int32_t seat = 0;                           // seat being settled
    int32_t defaultChoice = 0;                  // default button
    int32_t bet = 0;                            // bet being settled (for unit captions)
};

// The dialog's state between showings (it keeps its rest state).
SettleDialogState& SettleDialog();
// Puts the dialog back to its rest state: rows 2..4 hidden and unused,
// every line in the resting colour, everything enabled.
void ResetSettleDialog();

// Shows the filled dialog modally and returns the button pressed (0..6),
// leaving the operator, units and amounts as the user left them. The
// silent default presses the default button.
struct SettlePort {
    virtual ~SettlePort() = default;
    virtual int Settle(SettleDialogState& dialog) = 0;
};
SettlePort& Settle();
void SetSettlePort(SettlePort* port);  // nullptr restores the silent default

// What the dialog shows for the bet in settlement (BetInSettlement).
void FillWonBetLines(int seat);
void FillLostBetLines(int seat);
void FillReturnedBetLines(int seat);
enum class SettleKind { Won, Lost, Returned };
// Modifier rows and button captions for a Manual choice.
void FillSettleModifiers(int seat, SettleKind kind);

// Lays out what a bet that cannot stay may use, shows the dialog, stores the
// typed modifiers, runs the chosen handling and remembers it as the default.
void ArrangeSettleBetButtons(int seat);

// The steps of the operator and unit buttons (one press from `tag`); the
// "Bet" row (index 6) has no percent.
int32_t NextMathOperator(int32_t tag);
int32_t NextUnits(int32_t tag, int buttonIndex);
std::string MathOperatorCaption(int32_t tag);
// "$", "%" or "$" + unit value + " Units" for the bet.
std::string UnitsCaption(int32_t tag, int bet);
// Text colour of an amount box (5 or 6): light red in the "Same Bet" box
// while the operator is "-", light blue otherwise, black while it reads 0.
Color ModifyAmountColor(const std::string& text, int boxIndex, int32_t mathOperator);

// The question a stray click or F2 asks while auto-roll or Hyper-Drive
// runs: Yes stops the run. Nothing is asked while neither runs.
void SettleStopQuestion();

// The number an amount box's text begins with, as money (0 when none or
// too large to be an amount).
Money ModifierAmountOf(const std::string& text);
