/*
 * Carries configuration choices into the live game: bets on the layout, vig, comps, bankroll
 * rules, generator, print colours and sounds. The functions work mostly on the shared state g,
 * with seats numbered from 1 to 8. For the vig, RecomputeUpFrontVig stores the charge for each
 * bet, TotalUpBets adds it to the seat's bets, and SeatCannotCover compares that total with the
 * bankroll. CommitConfiguration belongs at the end, since it derives marks, payoff units and check
 * stacks from the settings as they then stand and redraws the table.
 */
#include "config/ConfigOptions.h"

#include <cmath>

#include "config/PayoffTables.h"
#include "state/Globals.h"
#include "core/BetIds.h"
#include "core/Messages.h"
#include "core/Numeric.h"
#include "core/Ports.h"
#include "core/TextHelpers.h"
#include "game/Payoffs.h"
#include "game/RollStats.h"
#include "game/Rng.h"
#include "game/Stickman.h"
#include "game/TableBets.h"
#include "game/Vig.h"
#include "table/ChipSpots.h"
#include "table/ChipStacks.h"

using namespace bets;

namespace {

const char kCR = char(13);
constexpr int32_t kHelp = 130;

// Widens each seat's high and low marks to take in its present bankroll, for three spans. While
// the roll count is still zero both marks are simply set to the bankroll, so changes made before
// the first roll leave no false high or low behind.
void UpdateBankrollMarks() {
    auto& p = g.players;
    const bool noRoll = g.dice.RollEventCounts[size_t(SpanSeat(0, 2))] == 0;
    for (int seat = 1; seat <= 8; ++seat) {
        const Money b = p.Bankroll[size_t(seat)];
        for (int span : {0, 2, 4}) {
            const size_t i = size_t(SpanSeat(seat, span));
            if (noRoll || b > p.BankrollHigh[i]) p.BankrollHigh[i] = b;
            if (noRoll || b < p.BankrollLow[i]) p.BankrollLow[i] = b;
        }
    }
    BankrollMarksChanged();
}

// The common base of the Field payoffs that pay or take something: the
// base they share, 1 when they differ.
void SetFieldBase() {
    Money base = 1;
    bool first = true;
    for (int c = 1; c <= kFieldRows; ++c) {
        const PayoffEntry& e = g.bets.FieldPayoffs[size_t(c)];
        // A zero amount neither pays nor takes, so its base has no say; negative amounts do count.
        // Bases 2, 2 and 2 give 2, while 2 and 1 give 1. With no entry left, the base stays 1.
        if (e.Amount == Money(0)) continue;
        if (first) {
            base = e.Base;
            first = false;
        } else if (e.Base != base) {
            base = 1;
            break;
        }
    }
    g.bets.Payoffs[kField].Base = base;
}

// One optional group with its removal prompt. Only the first `count` elements of `bets` are valid,
// and `question` must end in a space because SetBetGroupInPlay appends the rest of the sentence.
struct GroupRow {
    BetGroup group;
    const char* title;
    const char* question;
    int bets[5];
    int count;
};

const GroupRow kGroups[] = {
    {BetGroup::Big68, "Remove Big 6 / Big 8 Bets",
     "There are presently bets on the Big 6 and/or Big 8 which will be removed if you continue ", {kBig6, kBig8}, 2},
    {BetGroup::Midway, "Remove Midway Bets",
     "There are currently Midway bets present which will be removed if you continue ", {kMidway}, 1},
    {BetGroup::Fire, "Remove Fire Bets",
     "There are presently wagers on the Fire bet which will be removed if you continue ", {kFire}, 1},
    {BetGroup::SpecialProps, "Remove Multi-roll Prop Bets",
     "There are presently wagers on one or more of the multi-roll prop bets: All Small, All Tall, Make All, "
     "Four Rolls No 7, or Point 7 bets which will be removed if you continue ",
     {kAllSmall, kMakeAll, kAllTall, kFourRollsNo7, kPoint7}, 5},
};

Setting<Flag>& GroupFlag(BetGroup group) {
    auto& b = g.bets;
    switch (group) {
        case BetGroup::Big68: return b.UseBig68;
        case BetGroup::Midway: return b.UseMidwayBet;
        case BetGroup::Fire: return b.UseFireBet;
        case BetGroup::SpecialProps: break;
    }
    return b.UseSpecialPropBets;
}

Money BetOf(int seat, int bet) { return g.bets.BetAmount[size_t(BS(bet, seat))]; }

// True when bets and up-front vig exceed the bankroll and the seat may not go negative; an exact
// match still covers. TotalBetsUp must be current. AllowNegBankroll counts seats from 0, unlike
// the other arrays, hence the `seat - 1`.
bool SeatCannotCover(int seat) {
    const auto& p = g.players;
    return p.Bankroll[size_t(seat)] - g.bets.TotalBetsUp[size_t(seat)] < Money(0) &&
           p.AllowNegBankroll[size_t(seat - 1)] != kOn;
}

}  // namespace

void CommitConfiguration(int32_t noticeBoxes) {
    UpdateBankrollMarks();
    SetFieldBase();
    ComputePayoffUnits();
    for (int seat = 1; seat <= 8; ++seat) {
        for (int bet = 1; bet <= kLastBet; ++bet)
            if (BetOf(seat, bet) > Money(0)) ArrangeBetChecks(seat, bet);
        for (int bet = kCheckStackBets.first; bet < kCheckStackBets.last; ++bet)
            if (BetOf(seat, bet) != Money(0)) ArrangeBetChecks(seat, bet);
    }
    // Keeps bits 0 to 4, one for each notice box, and drops anything above them.
    g.core.NoticeFlags = noticeBoxes & 31;
    SetStickPersonSounds();
    Screens().DrawTable();
    // Marks the scripts as not compiled, so ones built under the earlier settings do not count as
    // current.
    g.autobet.ScriptsCompiled = kOff;
    g.files.GameModified = kOn;
}

// Asks and removes bets before touching the flag, so a No leaves both the bets and the setting as
// they were. The caller can use the false result to put its own control back.
bool SetBetGroupInPlay(BetGroup group, bool on) {
    const GroupRow* row = nullptr;
    // Each BetGroup value has a row in kGroups, which is why `row` is used below without a null
    // test. A new group needs a row there too.
    for (const GroupRow& r : kGroups)
        if (r.group == group) row = &r;
    Setting<Flag>& flag = GroupFlag(group);
    // Taken before the flag is overwritten, because the SpecialProps case below still needs to
    // know whether the group was in play. Switching off a group that is already off asks nothing.
    const bool takingOff = flag != kOff && !on;
    if (takingOff) {
        bool present = false;
        for (int seat = 1; seat <= 8 && !present; ++seat)
            for (int i = 0; i < row->count; ++i) present = present || BetOf(seat, row->bets[i]) > Money(0);
        if (present) {
            const std::string text = std::string(row->question) + "with this operation.  Would you like to continue?";
            if (ShowMessage(text, row->title, 1030, kHelp) == kAnswerNo) return false;
            // Clears the group from all eight seats, not just the first one found with a bet, so
            // no money stays on a bet that leaves the layout.
            for (int seat = 1; seat <= 8; ++seat)
                for (int i = 0; i < row->count; ++i)
                    if (BetOf(seat, row->bets[i]) > Money(0)) RemoveBet(seat, row->bets[i]);
        }
    }
    flag = ToFlag(on);
    switch (group) {
        case BetGroup::Big68:
            // The Midway spots are set again after the Big 6 and 8 flag changes, and Midway checks
            // already down must then be arranged anew to sit on them.
            SetMidwaySpots();
            if (g.bets.UseMidwayBet != kOff)
                for (int seat = 1; seat <= 8; ++seat)
                    if (BetOf(seat, kMidway) > Money(0)) ArrangeBetChecks(seat, kMidway);
            break;
        case BetGroup::Midway: SetMidwaySpots(); break;
        case BetGroup::Fire: break;
        case BetGroup::SpecialProps:
            if (takingOff) {
                // With these props gone, progress on the small and tall numbers is dropped, and
                // panel 3 gives way to panel 1 if it was selected.
                g.dice.AllSmallTallMask = 0;
                if (g.table.PropPanel == 3) g.table.PropPanel = 1;
            }
            break;
    }
    Screens().DrawTable();
    return true;
}

// Rebuilds the total from nothing, so it can be called repeatedly without counting a bet twice.
// The stored vig is added only where the matching setting charges it: bets of 50 with 2 in stored
// vig total 52 with the setting on and 50 with it off.
void TotalUpBets(int seat) {
    auto& b = g.bets;
    Money total = 0;
    for (int bet = 1; bet <= kLastBet; ++bet) total += BetOf(seat, bet);
    if (b.LayVigAllBets != kOff)
        for (int bet = kLayBets.first; bet <= kLayBets.last; ++bet) total += b.LayVigUpFront[LayVigIndex(bet, seat)];
    if (b.BuyVigAllBets != kOff)
        for (int bet = kBuyBets.first; bet <= kBuyBets.last; ++bet) total += b.BuyVigUpFront[BuyVigIndex(bet, seat)];
    b.TotalBetsUp[size_t(seat)] = total;
}

// Overwrites the stored vig and totals even when it returns false. A caller that refuses the
// change must therefore restore the setting and run this again.
bool RecomputeUpFrontVig(bool buy) {
    auto& b = g.bets;
    bool ok = true;
    for (int seat = 1; seat <= 8; ++seat) {
        if (buy) {
            for (int bet = kBuyBets.first; bet <= kBuyBets.last; ++bet) {
                ComputeBuyVig(bet, BetOf(seat, bet));
                // ComputeBuyVig leaves its result in LastBuyVig, so it has to be saved before the
                // next bet's call replaces it.
                b.BuyVigUpFront[BuyVigIndex(bet, seat)] = b.LastBuyVig;
            }
        } else {
            for (int bet = kLayBets.first; bet <= kLayBets.last; ++bet) {
                ComputeLayVig(bet, BetOf(seat, bet));
                b.LayVigUpFront[LayVigIndex(bet, seat)] = b.LastLayVig;
            }
        }
        TotalUpBets(seat);
        // The first failure settles the answer, but the loop runs on so that every seat gets a
        // fresh total.
        if (ok && SeatCannotCover(seat)) ok = false;
    }
    return ok;
}

// Suits a change in whether stored vig is charged, as the amounts themselves are left alone.
bool TotalAllSeats() {
    bool ok = true;
    for (int seat = 1; seat <= 8; ++seat) {
        TotalUpBets(seat);
        if (ok && SeatCannotCover(seat)) ok = false;
    }
    return ok;
}

void WarnUpFrontVigUnaffordable(bool buy) {
    const std::string cr2(2, kCR);
    std::string text;
    if (g.players.PlayerCount == 1)
        text = std::string("You're not allowed to change this setting at this time because you don't have enough "
                           "bankroll remaining to ") +
               "pay the added up-front vig that would be required." + cr2 +
               "You can remedy this by doing one or more of the following:" + cr2;
    else
        text = std::string("You're not allowed to change this setting at this time because one or more players "
                           "doesn't have enough bankroll remaining to ") +
               "pay the added up-front vig that would be required." + cr2 +
               "This can be remedied by doing one or more of the following:" + cr2;
    text += std::string(" -- Make a withdrawal from the ATM") + kCR + " -- Reduce the amount on current bets" + kCR +
            " -- Check \"Allow negative bankroll\"";
    ShowMessage(text, buy ? "Buy Bet Vig" : "Lay Bet Vig", 513, kHelp);
}

// Bets are packed 31 to a word, in words 1 to 3. Bet 31 is bit 30 of word 1, bet 32 is bit 0 of
// word 2, and bet 63 is bit 0 of word 3. The top bit stays unused, so a mask is never negative
// when the game file passes it through a signed integer.
bool CompBetCounts(int bet) {
    if (bet < 1 || bet > kLastBet) return false;
    const int word = bet <= 31 ? 1 : bet <= 62 ? 2 : 3;
    const int bit = bet - (word == 1 ? 1 : word == 2 ? 32 : 63);
    return (g.config.CompBets[size_t(word)] >> bit) & 1u;
}

// Uses the same packing as CompBetCounts; the two must change together or the ticks would land on
// other bets.
void SetCompBetCounts(int bet, bool counts) {
    if (bet < 1 || bet > kLastBet) return;
    const int word = bet <= 31 ? 1 : bet <= 62 ? 2 : 3;
    const int bit = bet - (word == 1 ? 1 : word == 2 ? 32 : 63);
    uint32_t& w = g.config.CompBets[size_t(word)];
    w = counts ? (w | (1u << bit)) : (w & ~(1u << bit));
}

// By default the odds bets earn no comps, and everything else does.
bool CompBetCountsByDefault(int bet) {
    return !(kDontComeOdds.Has(bet) || kComeOdds.Has(bet) || bet == kPassLineOdds || bet == kDontPassOdds);
}

// Treats the ranges as one continuous list, taking each range's length off `row` until the rest
// falls inside one. If the first range holds 10 bets, row 12 becomes row 2 of the second. Rows
// past the end give 0, which is no bet; `row` must not be negative.
int ComeOutListBet(int row) {
    // The Lay bets, the Don't Come odds, the Come odds to the Buy bets, the
    // Field to the hops, and the Midway.
    static const int ranges[][2] = {{kLayBets.first, kLayBets.last}, {kDontComeOdds.first, kDontComeOdds.last},
                                    {kComeOdds.first, kBuyBets.last}, {kField, kHops.last}, {kMidway, kMidway}};
    for (const auto& r : ranges) {
        const int n = r[1] - r[0] + 1;
        if (row < n) return r[0] + row;
        row -= n;
    }
    return 0;
}

std::string YesNoRow(int bet, bool yes) { return g.bets.BetName[size_t(bet)] + (yes ? " - Yes" : " - No"); }

void WarnNoPlayers() {
    ShowMessage(std::string("You need to add one or more players before you can set bankroll parameters.") +
                    std::string(2, kCR) + "To add a player return to the main table and click on the " +
                    "\"Players\" menu.",
                "No Players", 0, 180);
}

// The bankroll is tested alone first because a negative one needs different advice. The second
// test asks for the exact shortfall: a bankroll of 80 against bets of 100 calls for a $20
// withdrawal, while 100 against 100 passes. It reads TotalBetsUp, so the totals must be current.
bool MayDisallowNegativeBankroll(int seat) {
    const Money bankroll = g.players.Bankroll[size_t(seat)];
    const Money bets = g.bets.TotalBetsUp[size_t(seat)];
    const std::string& name = g.players.PlayerNames[size_t(seat)];
    const std::string cr2(2, kCR);
    if (bankroll < Money(0)) {
        ShowMessage("Before you can un-check this box, " + name + " must have a non-negative bankroll. Some options:" +
                        cr2 + " -- Win some more money, or" + kCR + " -- Make a withdrawal from the ATM.",
                    "Bankroll", 0, kHelp);
        return false;
    }
    if (bankroll - bets < Money(0)) {
        ShowMessage("The amount of " + name + "'s current bets exceeds his/her current bankroll." + cr2 +
                        "Therefore, before you can un-check this box, " + name + " must either:" + cr2 +
                        " -- Reduce the amount of his/her current bets, or " + kCR +
                        " -- Make at least a $" + PlainMoney(bets - bankroll) + " withdrawal from the ATM.",
                    "Bankroll", 0, kHelp);
        return false;
    }
    return true;
}

int ChooseRng(int index) {
    const int missing = g.dice.MissingRngLibraries;
    // Index 3 depends on neither library tested here, so it can stand in for both and the next
    // test leaves it alone. The return value tells the caller which entry is really in use.
    if ((index == 0 || index == 5 || index == 7) && (missing & kMissingMt19937ar)) index = 3;
    if ((index == 1 || index == 6) && (missing & kMissingCokus)) index = 3;
    g.dice.RngChoice = index;
    return index;
}

// Switching off sets all three to the same value, 0, so positive, negative and accent print no
// longer differ in colour.
void SetColorPrint(bool on) {
    auto& t = g.table;
    t.PrintPositiveColor = on ? 9 : 0;
    t.PrintNegativeColor = on ? 12 : 0;
    t.PrintAccentColor = on ? 13 : 0;
}

void SeedRngNow() {
    int32_t mode = 0;
    SeedRNG(mode);
    ShowMessage("The random number generator has now been seeded.", "RNG Seeded", 0, kHelp);
}

// Element 0 holds the number of samples as text and the file names start at 1. A setting of 0 or
// less, or an empty list, means no sound.
std::string SoundSampleFile(const std::vector<std::string>& list, int setting, double r) {
    const int n = list.empty() ? 0 : int(Val(list[0]));
    if (n <= 0 || setting <= 0) return "";
    // A setting above the count asks for a random sample. With 4 samples and r = 0.6, r * n is
    // 2.4, giving entry 3; r below 1 keeps the result within 4.
    const int entry = setting <= n ? setting : int(std::floor(r * n)) + 1;
    // The count is only text in the list, so the entry is also checked against the names really
    // there.
    if (entry < 1 || entry >= int(list.size())) return "";
    return g.core.AppFolder + list[size_t(entry)];
}
