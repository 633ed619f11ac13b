// What the configuration window's tabs do to the table besides storing a
// setting: closing the window, taking bet groups off the layout, the
// up-front vig test, the comps and come-out lists, the bankroll tab's
// refusals, the generator choice, colour printing and the sound samples.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Types.h"

// Closing: bankroll marks, the Field base, payoff units, every seat's
// checks, the notices ticked (bit i for box i, 0..4), the stick person's
// calls, the table drawing, the scripts to compile, the game changed.
void CommitConfiguration(int32_t noticeBoxes);

// The four optional bet groups of the Bets tab.
enum class BetGroup { Big68, Midway, Fire, SpecialProps };
// Puts the group on the layout (on) or takes it off. Taking it off while
// seats have money on it asks first; false when the user said No and
// nothing changed.
bool SetBetGroupInPlay(BetGroup group, bool on);

// Buy (true) or Lay (false) vig.
// TotalBetsUp of the seat: its bets 1..91, with the vig charged up front.
void TotalUpBets(int seat);
// Works out every seat's up-front vig of the kind again and totals each
// seat; returns false when a seat can no longer cover its total.
bool RecomputeUpFrontVig(bool buy);
// Totals every seat without working the vig out again.
bool TotalAllSeats();
// The refusal of an unaffordable up-front vig change.
void WarnUpFrontVigUnaffordable(bool buy);

// Bets counted in comps (CompBets).
bool CompBetCounts(int bet);
void SetCompBetCounts(int bet, bool counts);
bool CompBetCountsByDefault(int bet);
// Bets listed for working on the come-out, in list order.
inline constexpr int kComeOutListBets = 66;
int ComeOutListBet(int row);  // row 0..65
// "<name> - Yes" / "<name> - No".
std::string YesNoRow(int bet, bool yes);

// Bankroll tab.
void WarnNoPlayers();
// Clearing "Allow negative bankroll" for the seat: false (with the
// refusal shown) while its bankroll or its bets forbid it.
bool MayDisallowNegativeBankroll(int seat);

// The generator chosen in the list, replaced by RNG #4 when its library is
// missing.
int ChooseRng(int index);
// The " Color printer" box.
void SetColorPrint(bool on);
// Seeds the generator now and says so.
void SeedRngNow();

// The sound sample of a list (DiceSounds, CheckSounds, WinSounds) for the
// setting; "" when none. `r` is a uniform number in [0, 1) for the random
// entry.
std::string SoundSampleFile(const std::vector<std::string>& list, int setting, double r);
