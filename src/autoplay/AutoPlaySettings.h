// The players' automatic handling settings as the Auto-Play window edits
// them: the captions of its choices, its heading, the bets of its come-out
// list, and the changes it stores for every selected seat at once.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Types.h"
#include "game/SettleDialog.h"  // ModifierAmountOf

// The three option groups and the four bias lists.
enum class HandlingGroup { Winning, Losing, Adjust };
enum class BiasKind { Lay, Place, Do, Dont };
// The four check boxes.
enum class AutoFlagKind { TakeFullOdds, LayFullOdds, DownPlaceBets, PassDice };

// The option captions of each group by index, each with its leading blank.
extern const std::array<const char*, 8> kWinningOptionCaptions;
extern const std::array<const char*, 8> kLosingOptionCaptions;
extern const std::array<const char*, 3> kAdjustOptionCaptions;
int HandlingOptionCount(HandlingGroup group);
const char* HandlingOptionCaption(HandlingGroup group, int index);
// The three entries of a bias list (nearest, increase, decrease).
std::array<std::string, 3> BiasEntries(BiasKind kind);

// The stored setting of one seat. Reading a mode or a bias writes no
// setting: the gate's work kept under the settings stays good.
int32_t HandlingMode(HandlingGroup group, int seat);
int32_t Bias(BiasKind kind, int seat);
Flag& AutoFlag(AutoFlagKind kind, int seat);

// What the heading over the player list says: one line or two, and
// whether the single player at the table is to be selected.
struct AutoPlayHeading {
    std::string line1, line2;  // line2 empty for a one-line heading
    bool selectSolePlayer = false;
};
AutoPlayHeading HeadingFor(int playerCount, int selectedCount, const std::string& selectedName);

// The bets whose come-out working the window offers, in list order: 1 to 90
// without the come and don't come bets on numbers, the line bets and their
// odds, and All Small to 7 Point 7.
const std::vector<int>& ComeOutListBets();
// The bet's name followed by " - Yes" or " - No" for the seat's choice.
std::string ComeOutEntryText(int bet, int seat);

// Each handler below stores for `seats`, the selected players in list order.

// An option pressed: asks to stop Hyper-Drive or a running script first
// and then stores nothing (false). Otherwise stores the index; choosing an
// automatic adjust mode puts every bet of the seat through the gate again.
bool ChooseHandlingMode(HandlingGroup group, int index, const std::vector<int>& seats);
// A bias chosen; the game is marked changed only when some seat's bias changes.
void StoreBias(BiasKind kind, int index, const std::vector<int>& seats);
// A check box's new state, with its immediate action for every seat it
// turns on: full odds taken or laid, place bets taken down.
void StoreAutoFlag(AutoFlagKind kind, bool on, const std::vector<int>& seats);
// The Place bets that a seat's Come bets and its Pass Line bet on the point
// stand on come down (Buy bets stay).
void DownPlaceBets(int seat);
// Row 9..12 of the modifier arrays for every seat.
void StoreModifierOperator(int row, int32_t op, const std::vector<int>& seats);
void StoreModifierUnits(int row, int32_t units, const std::vector<int>& seats);
void StoreModifierAmount(int row, Money amount, const std::vector<int>& seats);
// The text colour of an amount box: white over a marked (differing)
// background, black for 0, dark red for an amount taken off (rows 9 and 10
// with the "-" operator), bright blue otherwise.
Color ModifierAmountColor(bool marked, const std::string& text, int row, const std::string& operatorCaption);
// The next units (0 "$", 1 "%") of the window's units buttons.
int32_t NextUnitsTag(int32_t tag);
const char* OperatorCaption(int32_t tag);   // nullptr outside 0..3

// Come-out working of `bets` for every seat: 1 works, 0 off; -1 the table's default.
void StoreComeOut(const std::vector<int>& bets, int value, const std::vector<int>& seats);

// Comparing the selected seats with the first (the reference seat).
template <class F>
bool SeatsAgree(const std::vector<int>& seats, F value) {
    for (size_t i = 1; i < seats.size(); ++i)
        if (!(value(seats[i]) == value(seats[0]))) return false;
    return true;
}
// The options of a group to mark: the reference seat's and that of every
// seat differing from it, as bits 2^index; 0 when all agree.
uint32_t DifferingOptions(HandlingGroup group, const std::vector<int>& seats);
// True when some seat's come-out choice of a listed bet differs from the reference seat's.
bool ComeOutDiffers(const std::vector<int>& bets, const std::vector<int>& seats);
