// Generated tables, each from a fixed seed: handling choices won and lost
// with their modifiers, both vig modes and roundings, odds methods, a low or
// a high table maximum, payoff adjustment and its biases, calls ON and OFF
// and ATM visits at any point of a session. Each test plays a table two ways
// that must end alike (or against the payoff tables themselves) and says at
// which roll they first part.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "autoplay/AutoRoll.h"
#include "state/Globals.h"
#include "program/Defaults.h"
#include "core/Numeric.h"
#include "core/TextHelpers.h"
#include "commands/GameFile.h"
#include "game/Atm.h"
#include "game/BetGate.h"
#include "game/Decisions.h"
#include "game/Payoffs.h"
#include "game/HandlingChoices.h"
#include "game/Rng.h"
#include "game/RollDice.h"
#include "game/RollStats.h"
#include "game/Seats.h"
#include "game/Settle.h"
#include "game/SettleDialog.h"
#include "game/WorkingStates.h"
#include "stats/BankrollHistory.h"
#include "stats/SummaryFigures.h"
#include "support/FakePorts.h"
#include "support/Fingerprint.h"
#include "support/FreshChoices.h"
#include "support/TempAppFolder.h"

namespace {

constexpr int kSeatsUsed[] = {1, 4, 8};
constexpr int kPassLine = 43, kCome = 45, kDontPass = 46, kDontCome = 48;

// Bets that may stay on their spot after any decision: Lay, Place, Buy,
// Field, Big 6 and 8, the hardways and the one-roll bets.
std::vector<int> StayingBets() {
    std::vector<int> bets;
    for (int bet = 1; bet <= 6; ++bet) bets.push_back(bet);
    for (int bet = 31; bet <= 42; ++bet) bets.push_back(bet);
    for (int bet = 49; bet <= 83; ++bet) bets.push_back(bet);
    return bets;
}
// Those whose payoff is their own entry: a win pays amount x pays / base,
// a loss takes the amount (with the Buy and Lay vig).
bool PaysByItsOwnEntry(int bet) {
    return (bet >= 1 && bet <= 6) || (bet >= 31 && bet <= 42) || (bet >= 50 && bet <= 61) || (bet >= 65 && bet <= 83);
}

struct Draws {
    std::mt19937 m;
    explicit Draws(uint32_t seed) : m(seed) {}
    int Below(int n) { return int(m() % uint32_t(n)); }
    bool OneIn(int n) { return Below(n) == 0; }
    template <class C> auto From(const C& c) { return c[size_t(Below(int(std::size(c))))]; }
};

// What the generated table needs beyond the settings: the bets each seat
// keeps up between rolls.
struct SeatBet {
    int bet;
    Money amount;
};
std::vector<SeatBet> kept[9];
bool keepsLineBets = false;
std::string tableText;  // the generated settings, for a failure's message
int64_t noCallsAfterRoll = -1;  // no calls ON or OFF after this roll
uint32_t tableSeed = 0;

struct Plan {
    std::vector<int> winning, losing;  // the handling choices drawn from
    bool lineBets = false;             // line and come bets with their odds too
    bool modifiersThatGrow = false;    // only "+" and "x" modifiers (take down and place agree)
    bool adjusts = true;               // seats may adjust their bets to whole payoffs
};

// Every automatic choice (a manual one is Take Down in Hyper-Drive only),
// with the line and come bets.
Plan AutomaticPlan() {
    Plan plan;
    plan.winning = plan.losing = {1, 2, 3, 4, 5, 6, 7};
    plan.lineBets = true;
    return plan;
}

// A table from the seed: every setting the tests above name, the seats
// 1, 4 and 8 seated, and the dice seeded.
void GenerateTable(uint32_t seed, const Plan& plan) {
    SetDefaultSettings();
    UseFreshStartChoices();
    tableSeed = seed;
    Draws d(seed);
    auto& b = g.bets;
    auto& a = g.autoplay;
    auto& p = g.players;
    g.core.NoticeFlags = 0;
    b.BetNeededToShoot = 0;
    b.AllowPutBets = d.OneIn(2) ? kOn : kOff;
    const Money rates[] = {Money::FromRaw(500), Money::FromRaw(400), Money::FromRaw(250), Money::FromRaw(1000)};
    b.BuyVigPct = d.From(rates);
    b.LayVigPct = d.From(rates);
    b.BuyVigAllBets = d.OneIn(2) ? kOn : kOff;
    b.LayVigAllBets = d.OneIn(2) ? kOn : kOff;
    b.RoundBuyVig = d.Below(3);
    b.RoundLayVig = d.Below(3);
    b.OddsCalcMethod = d.Below(6);
    b.MaxPlacardBet = d.OneIn(3) ? Money(60) : Money(1000);  // a low maximum cuts presses and parlays
    // The checks: the usual ones, or a smallest check of $5 or of 50 cents;
    // now and then payoffs of a meaner table.
    const int checks = d.Below(4);
    if (checks >= 2) {
        const Money fives[] = {5, 25, 100, 500, 1000}, halves[] = {Money::FromRaw(5000), 1, 5, 25, 100};
        for (int i = 0; i < 5; ++i) b.Denominations[size_t(i + 1)] = checks == 2 ? fives[i] : halves[i];
        b.MinPlacardBet = b.MinPlacardPropBet = b.Denominations[1];
    }
    if (d.OneIn(3)) {
        b.Payoffs[33].Amount = b.Payoffs[34].Amount = 6, b.Payoffs[33].Base = b.Payoffs[34].Base = 5;  // Place 6, 8
        b.Payoffs[2].Amount = 3, b.Payoffs[2].Base = 5;                                                  // Lay 5
        b.Payoffs[58].Amount = 4;                                                                        // Seven
    }
    ComputePayoffUnits();
    p.Shooter = p.HandStarter = 1;
    p.RecordEvents = p.RecordRolls = p.RecordBetChanges = p.RecordBetsWon = p.RecordBetsLost = kOn;
    p.RecordCheckStackChanges = p.RecordPassesMisses = p.RecordShooterChanges = p.RecordBankrollChanges = kOn;

    const std::vector<int> staying = StayingBets();
    for (int seat : kSeatsUsed) {
        const size_t s = size_t(seat);
        p.PlayerNames[s] = "Player " + std::to_string(seat);
        const Money bankrolls[] = {300, 2000, 50000};
        SetBeginningBankroll(seat, d.From(bankrolls));  // as a seat is taken
        ++p.PlayerCount;
        p.AllowNegBankroll[s - 1] = d.OneIn(4) ? kOn : kOff;
        a.AutoAdjustBetAmounts[s] = plan.adjusts ? d.Below(3) : 0;  // off, minor or colour correction
        a.LayBias[s] = d.Below(3), a.PlaceBias[s] = d.Below(3), a.DoBias[s] = d.Below(3), a.DontBias[s] = d.Below(3);
        a.HandleWinningBets[s] = d.From(plan.winning);
        a.HandleLosingBets[s] = d.From(plan.losing);
        for (int row = 9; row <= 12; ++row) {
            const size_t m = ModifierIndex(seat, row);
            const bool setTo = row >= 11;
            int op = plan.modifiersThatGrow ? 2 * d.Below(2) : d.Below(4);
            int units = setTo || op >= 2 ? 0 : d.Below(2);
            const Money amounts[] = {0, 1, 2, 3, 5, 10, 25, 50};  // + $0 asks for no change
            Money amount = d.From(amounts);
            if (op == 2 && units == 0) amount = Money(1 + d.Below(3));  // x 1 asks for no change
            a.HandleModifierOperator[m] = op;
            a.HandleModifierAmount[m] = amount;
            a.HandleModifierUnits[m] = Money(units);
        }
        if (plan.lineBets) {
            a.AutoTakeFullOdds[s] = d.OneIn(2) ? kOn : kOff;
            a.AutoLayFullOdds[s] = d.OneIn(2) ? kOn : kOff;
            a.AutoDownPlaceBets[s] = d.OneIn(4) ? kOn : kOff;
        }
        kept[s].clear();
        for (int k = 0; k < 5; ++k) {
            const int bet = d.From(staying);
            // Whole payoffs, so that the adjustment leaves the amount as it is.
            const Money unit = std::max(Money(b.Payoffs[size_t(bet)].Unit), Money(1));
            kept[s].push_back({bet, unit * int64_t(1 + d.Below(4))});
        }
    }
    keepsLineBets = plan.lineBets;
    tableText = "vig buy " + PlainMoney(b.BuyVigPct) + (b.BuyVigAllBets ? " all" : " won") + " round " +
                std::to_string(b.RoundBuyVig) + ", lay " + PlainMoney(b.LayVigPct) + (b.LayVigAllBets ? " all" : " won") +
                " round " + std::to_string(b.RoundLayVig) + ", max " + PlainMoney(b.MaxPlacardBet) + ", check " +
                PlainMoney(b.Denominations[1]);
    for (int seat : kSeatsUsed) {
        const size_t s = size_t(seat);
        tableText += "; seat " + std::to_string(seat) + " $" + PlainMoney(p.Bankroll[s]) +
                     (p.AllowNegBankroll[s - 1] ? " neg" : "") + " adjust " + std::to_string(a.AutoAdjustBetAmounts[s]) +
                     " biases " + std::to_string(a.LayBias[s]) + std::to_string(a.PlaceBias[s]) +
                     " choices " + std::to_string(a.HandleWinningBets[s]) + "/" + std::to_string(a.HandleLosingBets[s]);
    }
    g.core.MsgInputValue = int64_t(seed % 100000);
    int32_t fromValue = -1;
    SeedRNG(fromValue);
}

// What the players do between two rolls, drawn from the table's seed and
// the session's roll count, so that two routes that agree so far do the
// same: bets back on bare spots, now and then a call ON or OFF or an ATM
// visit (also before the first roll).
void BetweenRolls() {
    Draws d(tableSeed * 7919u + uint32_t(SessionRollCount()));
    auto place = [](int seat, int bet, Money amount) {
        if (g.bets.BetAmount[size_t(BS(bet, seat))] != Money()) return;
        g.core.MsgInputValue = amount;
        PlaceBet(seat, bet);
    };
    for (int seat : kSeatsUsed) {
        for (const SeatBet& k : kept[size_t(seat)]) place(seat, k.bet, k.amount);
        if (keepsLineBets) {
            if (g.dice.Point == 0) {
                place(seat, kPassLine, 10);
                if (seat == 8) place(seat, kDontPass, 10);
            } else {
                place(seat, seat == 8 ? kDontCome : kCome, 5);
            }
        }
        if (d.OneIn(6) && SessionRollCount() != noCallsAfterRoll) {
            const SeatBet& k = kept[size_t(seat)][size_t(d.Below(5))];
            CallBetOnOff(seat, k.bet, d.OneIn(2) ? kOnLammer : kOffLammer);
        }
        if (d.OneIn(15)) AtmTransaction(seat, d.Below(2), Money(50 * (1 + d.Below(6))));
    }
}

// Every bankroll, bet, vig, statistic and working state of the seats, and
// how many events-log lines there are, after one roll.
struct Picture {
    std::vector<Money> money;
    std::vector<uint64_t> rest;  // statistics, graph, streaks, roll and come counts
    std::vector<int32_t> working;
    size_t logLines = 0;
    bool operator==(const Picture&) const = default;
};
// The averages of the graph and of scripts: the whole session's (0) and
// moving ones.
constexpr int kAverages[] = {0, 3, 10, 120};
std::vector<std::string> MoneyNames() {
    std::vector<std::string> names;
    for (int seat : kSeatsUsed) {
        const std::string s = " of seat " + std::to_string(seat);
        for (int span : {0, 2, 4}) names.push_back("bankroll span " + std::to_string(span) + s);
        names.push_back("money on the table" + s);
        for (int bet = 1; bet <= kLastBet; ++bet) names.push_back(g.bets.BetName[size_t(bet)] + s);
        for (int bet : {1, 2, 3, 4, 5, 6, 37, 38, 39, 40, 41, 42}) names.push_back("vig on " + g.bets.BetName[size_t(bet)] + s);
        for (int n : kAverages)
            names.push_back((n == 0 ? "whole-session average" : "average of " + std::to_string(n) + " rolls") + s);
    }
    return names;
}
Picture Take(const FakePorts& fp) {
    Picture pic;
    const auto& b = g.bets;
    for (int seat : kSeatsUsed) {
        for (int span : {0, 2, 4}) pic.money.push_back(g.players.Bankroll[size_t(SpanSeat(seat, span))]);
        pic.money.push_back(b.TotalBetsUp[size_t(seat)]);
        for (int bet = 1; bet <= kLastBet; ++bet) pic.money.push_back(b.BetAmount[size_t(BS(bet, seat))]);
        for (int bet : {1, 2, 3, 4, 5, 6, 37, 38, 39, 40, 41, 42}) pic.money.push_back(*VigUpFront(seat, bet));
        for (int n : kAverages) pic.money.push_back(AverageBankroll(seat, kOn, int(g.stats.GraphPoints), n));
    }
    auto hash = [&](const auto& table) {
        Fingerprint f;
        f.Table(table);
        pic.rest.push_back(f.h);
    };
    hash(g.stats.BetsDecidedStats);
    hash(g.stats.BetsWonStats);
    hash(g.stats.BetsLostStats);
    std::vector<Money> graph;  // the seats' points (the game file keeps those of seated players)
    for (size_t i = 0; i < g.stats.BankrollHistory.size(); ++i)
        if (i % kSeats == 1 || i % kSeats == 4 || i % kSeats == 8) graph.push_back(g.stats.BankrollHistory[i]);
    hash(graph);
    hash(g.bets.BetStreaks);
    hash(g.dice.RollEventCounts);
    hash(g.stats.ComePointResults);
    hash(g.dice.ComeOutResults);
    hash(g.dice.EventGapCounts);
    for (int seat : kSeatsUsed)
        for (int bet = 1; bet <= kLastBet; ++bet) pic.working.push_back(g.bets.BetWorkingState[size_t(BS(bet, seat))]);
    pic.logLines = fp.eventsLog.lines.size();
    return pic;
}

struct Session {
    std::vector<Picture> rolls;
    std::vector<std::string> log;
};

// The players' actions run where a script runs, after every roll (in
// Hyper-Drive too), and a picture of the table is taken there when asked.
struct PlayersAsScripts final : ScriptPort {
    ScriptPort* saved;
    Session* pictures;
    const FakePorts* fp;
    explicit PlayersAsScripts(Session* s = nullptr, const FakePorts* f = nullptr)
        : saved(SetScriptPort(this)), pictures(s), fp(f) {
        g.autobet.ScriptActive[0] = kOn;
        g.autobet.ScriptsCompiled = kOn;
    }
    ~PlayersAsScripts() override { SetScriptPort(saved); }
    void CompileALLAutobets() override { g.autobet.ScriptsCompiled = kOn; }
    void RunAutoBet() override {
        BetweenRolls();
        if (pictures) pictures->rolls.push_back(Take(*fp));
    }
};

// The first roll at which two sessions part, and how, or "" when they
// never do.
std::string FirstParting(const Session& x, const Session& y) {
    const std::vector<std::string> names = MoneyNames();
    for (size_t r = 0; r < std::min(x.rolls.size(), y.rolls.size()); ++r) {
        const Picture &a = x.rolls[r], &b = y.rolls[r];
        if (a == b) continue;
        std::string how = tableText + "\nroll " + std::to_string(r + 1) + ":";
        for (size_t i = 0; i < a.money.size(); ++i)
            if (a.money[i] != b.money[i])
                how += " " + names[i] + " " + PlainMoney(a.money[i]) + " / " + PlainMoney(b.money[i]) + ";";
        const char* rest[] = {"bets decided", "bets won",    "bets lost",        "bankroll graph", "streaks",
                              "roll counts",  "come points", "come-out results", "event gaps"};
        for (size_t i = 0; i < a.working.size(); ++i)
            if (a.working[i] != b.working[i])
                how += " working state of " + g.bets.BetName[size_t(1 + i % kLastBet)] + " of seat " +
                       std::to_string(kSeatsUsed[i / kLastBet]) + " " + std::to_string(a.working[i]) + " / " +
                       std::to_string(b.working[i]) + ";";
        for (size_t i = 0; i < a.rest.size(); ++i)
            if (a.rest[i] != b.rest[i]) how += std::string(" ") + rest[i] + ";";
        if (a.logLines != b.logLines) {
            how += " events-log lines;";
            continue;  // told where they part when the logs are compared
        }
        return how;
    }
    if (x.rolls.size() != y.rolls.size()) return "the sessions have different lengths";
    if (x.log != y.log) {
        size_t i = 0;
        while (i < x.log.size() && i < y.log.size() && x.log[i] == y.log[i]) ++i;
        std::string how = tableText + "\nevents log line " + std::to_string(i + 1) + ":";
        for (size_t k = i; k < i + 6; ++k)
            how += "\n  " + (k < x.log.size() ? x.log[k] : "-") + " | " + (k < y.log.size() ? y.log[k] : "-");
        return how;
    }
    return "";
}

// The rolls one by one, `beforeRoll` first when given, with a picture
// after each.
Session RollOneByOne(const FakePorts& fp, int rolls, const std::function<void(int roll)>& beforeRoll = {}) {
    Session s;
    PlayersAsScripts players(&s, &fp);
    BetweenRolls();
    for (int roll = 1; roll <= rolls; ++roll) {
        if (beforeRoll) beforeRoll(roll);
        RollDice();
        EXPECT_EQ(g.dice.RollInProgress, kOff);
    }
    s.log = fp.eventsLog.lines;
    return s;
}

// The rolls as one Hyper-Drive run, started as its button starts it.
void RunHyperDrive(int rolls) {
    BetweenRolls();
    g.autoplay.Throttle = 0;
    g.autoplay.AutoRollDelay = 0;
    g.autoplay.AutoStopRolls = rolls;
    ToggleAutoRoll();
    EXPECT_EQ(SessionRollCount(), rolls);
}

// ---- "Same Bet", presses and parlays = take down and place the amount ----

// The settle dialog's user asks for the same bet each time, in turn by its
// "Same Bet" button and by changing the same bet by + $0 and by x 1.
struct SameBetButtons final : SettlePort {
    int shown = 0;
    SameBetButtons() { SetSettlePort(this); }
    ~SameBetButtons() override { SetSettlePort(nullptr); }
    int Settle(SettleDialogState& d) override {
        const int way = shown++ % 3;
        if (way == 0) return 1;
        d.mathOperator = way == 1 ? 0 : 2;
        d.units[0] = 0;
        d.amountText[0] = way == 1 ? "0" : "1";
        return 5;
    }
};

// The other route: each seat takes every decided bet down (choice 1), then
// at once places what its own choice would have left on the spot, called
// as it was.
struct TakeDownAndPlace final : BetDecisionPort {
    BetDecisionPort* saved;
    PerSeat<int32_t> winning{}, losing{};
    TakeDownAndPlace() : saved(SetDecisionPort(this)) {
        for (int seat : kSeatsUsed) {
            winning[size_t(seat)] = g.autoplay.HandleWinningBets[size_t(seat)];
            losing[size_t(seat)] = g.autoplay.HandleLosingBets[size_t(seat)];
            g.autoplay.HandleWinningBets[size_t(seat)] = g.autoplay.HandleLosingBets[size_t(seat)] = 1;
        }
    }
    ~TakeDownAndPlace() override { SetDecisionPort(saved); }
    void Move(int seat, int fromBet, int toBet) override { MoveBet(seat, fromBet, toBet); }
    void Resolve(int position, int outcome, int bet) override {
        const int seat = SettlingSeat(position);
        const size_t at = size_t(BS(bet, seat));
        auto& b = g.bets;
        const Money x = b.BetAmount[at], rolled = b.PrevBetAmount[at];
        const int32_t working = b.BetWorkingState[at];
        ComputePressUnit(seat, bet);  // of the amount at the decision, as a press works it out
        const Money pressUnit = b.PressUnit;
        ResolveBet(position, outcome, bet);
        if (x == Money() || b.BetAmount[at] != Money()) return;  // not settled
        const bool won = b.NetPayoff >= Money();
        const int choice = won ? winning[size_t(seat)] : losing[size_t(seat)];
        auto& a = g.autoplay;
        const size_t m = ModifierIndex(seat, won ? (choice == 6 ? 9 : 11) : (choice == 6 ? 10 : 12));
        const Money amount = a.HandleModifierAmount[m];
        Money placed = x;  // 0 (the dialog's same bet) and 2
        if (choice == 3) placed = won ? x + pressUnit : rolled + b.NetPayoff;
        if (choice == 4) placed = won ? x + x : x + pressUnit;
        if (choice == 5) placed = won ? x + b.NetPayoff : x + x;
        if (choice == 6)
            placed = a.HandleModifierOperator[m] == 2          ? rolled * amount
                     : a.HandleModifierUnits[m] == Money(1) ? x + rolled / 100 * amount
                                                              : x + amount;
        if (choice == 7) placed = amount;
        const size_t s = size_t(seat);
        const std::array<int32_t, 4> biases{a.LayBias[s], a.PlaceBias[s], a.DoBias[s], a.DontBias[s]};
        if (won && choice == 5) a.LayBias[s] = a.PlaceBias[s] = a.DoBias[s] = a.DontBias[s] = 2;  // a parlay's
        g.core.MsgInputValue = placed;
        PlaceBet(seat, bet);
        a.LayBias[s] = biases[0], a.PlaceBias[s] = biases[1], a.DoBias[s] = biases[2], a.DontBias[s] = biases[3];
        // Setting a bet to an amount and betting the remainder take it down
        // first themselves, which ends a call ON or OFF.
        const bool takesDown = choice == 7 || (!won && choice == 3);
        if (!takesDown && b.BetAmount[at] != Money() && b.BetWorkingState[at] != working)
            b.BetWorkingState.Element(bet, seat) = working;
    }
};

TEST(SettingsRoutes, EveryChoiceLeavesWhatTakingDownAndPlacingTheAmountLeaves) {
    Plan plan;
    plan.winning = {0, 2, 3, 4, 5, 6, 7};
    plan.losing = {0, 2, 3, 4, 5, 6, 7};
    plan.modifiersThatGrow = true;  // a decrease below the minimum takes a bet down, a placement is raised to it
    // The adjustment to whole payoffs works on the change asked for (its
    // direction, and for the colour correction the checks it is made of), so
    // an amount that pays no whole payoff is adjusted one way when a choice
    // changes the standing bet and another when it is placed anew: here the
    // seats adjust nothing (the other routes below do).
    plan.adjusts = false;
    for (uint32_t seed : {11u, 12u, 13u, 14u, 15u, 16u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Session chosen, placed;
        {
            FakePorts fp;
            SameBetButtons dialog;
            GenerateTable(seed, plan);
            chosen = RollOneByOne(fp, 300);
        }
        {
            FakePorts fp;
            GenerateTable(seed, plan);
            TakeDownAndPlace decisions;
            placed = RollOneByOne(fp, 300);
        }
        EXPECT_EQ(FirstParting(chosen, placed), "");
    }
}

// ---- a Hyper-Drive run = the same rolls one by one ----

TEST(SettingsRoutes, AHyperDriveRunPlaysAsTheSameRollsOneByOne) {
    const Plan plan = AutomaticPlan();
    for (uint32_t seed : {21u, 26u, 28u, 31u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        constexpr int kRolls = 400;
        Session single, run;
        {
            FakePorts fp;
            GenerateTable(seed, plan);
            single = RollOneByOne(fp, kRolls);
        }
        {
            FakePorts fp;
            GenerateTable(seed, plan);
            PlayersAsScripts players(&run, &fp);
            RunHyperDrive(kRolls);
            run.log = fp.eventsLog.lines;
        }
        EXPECT_EQ(FirstParting(single, run), "");
    }
}

// ---- saved and reopened between two rolls = not saved ----

TEST(SettingsRoutes, AGameSavedAndReopenedBetweenTwoRollsPlaysOnAsOneNotSaved) {
    const Plan plan = AutomaticPlan();
    for (uint32_t seed : {31u, 32u, 33u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        constexpr int kRolls = 200;
        const int saveAt = 20 + int(seed % 7) * 20;
        // A game file holds no working states as the events log last wrote
        // them: opening one logs no call made since the last roll.
        noCallsAfterRoll = saveAt - 1;
        Session plain, reopened;
        {
            FakePorts fp;
            TempAppFolder folder("routes-plain");
            GenerateTable(seed, plan);
            plain = RollOneByOne(fp, kRolls);
        }
        {
            FakePorts fp;
            TempAppFolder folder("routes-saved");
            GenerateTable(seed, plan);
            const std::string path = g.core.AppFolder + "between.crp";
            reopened = RollOneByOne(fp, kRolls, [&](int roll) {
                if (roll != saveAt) return;
                ASSERT_TRUE(SaveGameFile(path));
                // Opened as a program starting afresh opens it: from the
                // default settings, in the same folder (the generators go on).
                const std::string folder = g.core.AppFolder, log = g.players.EventsLogPath;
                SetDefaultSettings();
                g.core.AppFolder = folder;
                g.players.EventsLogPath = log;
                ASSERT_EQ(OpenGame(path), -1);
                // The players' actions stand in for scripts, which a game file
                // would hold and bring back.
                g.autobet.ScriptActive[0] = g.autobet.ScriptsCompiled = kOn;
            });
        }
        EXPECT_EQ(FirstParting(plain, reopened), "") << "saved before roll " << saveAt;
    }
    noCallsAfterRoll = -1;
}

// ---- an ATM visit before the first roll = a seat that brought the money ----

// Every average the bankroll window and the Summary show, read before each
// roll (the first included): the window's whole-session and moving-average
// series of each seat and the Summary's average bankroll of the seats.
std::vector<std::string> ShownAverages() {
    std::vector<std::string> shown;
    auto& st = g.stats;
    for (int seat : kSeatsUsed) {
        st.BankrollGraphPlayer = seat;
        for (int n : kAverages) {
            st.BankrollAverageRolls = n;
            SetAverageSeries();
            std::string series = "seat " + std::to_string(seat) + " " + std::to_string(n) + " roll avg:";
            for (int point = 1; point <= st.GraphPoints; ++point) series += " " + PlainMoney(AveragePoint(point, seat));
            shown.push_back(series);
        }
        st.SummaryPlayerMask = 1 << seat;
        shown.push_back("summary of seat " + std::to_string(seat) + ": " +
                        FigureSummary(2, {seat}).bankrollAverage.text);
    }
    st.SummaryPlayerMask = 0;
    for (int seat : kSeatsUsed) st.SummaryPlayerMask |= 1 << seat;
    shown.push_back("summary of the seats: " + FigureSummary(2, {kSeatsUsed[0]}).bankrollAverage.text);
    return shown;
}

std::string FirstParting(const std::vector<std::string>& x, const std::vector<std::string>& y) {
    for (size_t i = 0; i < std::min(x.size(), y.size()); ++i)
        if (x[i] != y[i]) return tableText + "\n" + x[i] + "\n" + y[i];
    return x.size() == y.size() ? "" : "different lengths";
}

TEST(SettingsRoutes, AnAtmVisitBeforeTheFirstRollLeavesWhatBringingTheMoneyLeaves) {
    const Plan plan = AutomaticPlan();
    for (uint32_t seed : {51u, 52u, 53u, 54u, 55u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        constexpr int kRolls = 150;
        Session visited, brought;
        std::vector<std::string> visitedShown, broughtShown;
        auto readShown = [](std::vector<std::string>& into) {
            return [&into](int) {
                for (std::string& line : ShownAverages()) into.push_back(std::move(line));
            };
        };
        PerSeat<Money> arrived{};  // each seat's bankroll once its visits are made
        {
            FakePorts fp;
            GenerateTable(seed, plan);
            // Withdrawals and deposits drawn from the seed, a deposit now and
            // then beyond the bankroll (cut to it unless the seat may go
            // below nothing).
            Draws d(seed * 31u + 7u);
            for (int seat : kSeatsUsed)
                for (int visit = d.Below(4); visit >= 0; --visit)
                    AtmTransaction(seat, d.Below(2), Money(25 * (1 + d.Below(d.OneIn(4) ? 4000 : 40))));
            for (int seat : kSeatsUsed) arrived[size_t(seat)] = g.players.Bankroll[size_t(seat)];
            visited = RollOneByOne(fp, kRolls, readShown(visitedShown));
        }
        {
            FakePorts fp;
            GenerateTable(seed, plan);
            for (int seat : kSeatsUsed) {
                const size_t s = size_t(seat);
                const Money generated = g.players.Bankroll[s];
                SetBeginningBankroll(seat, arrived[s]);
                // Only the events log tells the two apart: the first roll
                // reports the change since the bankroll it last wrote.
                g.players.BankrollLastLogged[s] = generated;
            }
            brought = RollOneByOne(fp, kRolls, readShown(broughtShown));
        }
        EXPECT_EQ(FirstParting(visited, brought), "");
        EXPECT_EQ(FirstParting(visitedShown, broughtShown), "");
    }
}

// ---- every decided bet pays what its payoff entry and vig rule give ----

// The vig on an amount whose base (the bet, or a lay's win) is num / den of
// the smallest Money step, worked out here from the settings: the rate of
// it, to whole smallest checks as the rounding says, never below one check.
int64_t VigFor(__int128 num, __int128 den, Money rate, int32_t rounding, Money check) {
    if (rate == Money() || num <= 0) return 0;
    const __int128 n = num * rate.Raw(), d = den * Money::kScale * check.Raw();  // in checks: n / d
    __int128 checks = n / d;
    const __int128 rest = n % d;
    if (rounding == 2 && rest != 0) ++checks;
    if (rounding != 1 && rounding != 2 && 2 * rest > d) ++checks;
    if (checks == 0) checks = 1;
    return int64_t(checks * check.Raw());
}

// The money a decision of the seat's bet must move, from the bet's own
// payoff entry and the vig settings.
Money Expected(int bet, Money x, bool won) {
    const auto& b = g.bets;
    const Money check = b.Denominations[1];
    const PayoffEntry& e = b.Payoffs[size_t(bet)];
    int64_t vig = 0;
    bool charged = false;
    if (bet >= 37 && bet <= 42) {
        vig = VigFor(x.Raw(), 1, b.BuyVigPct, b.RoundBuyVig, check);
        charged = won || b.BuyVigAllBets;
    }
    if (bet >= 1 && bet <= 6 && e.Amount > Money()) {
        vig = VigFor(__int128(x.Raw()) * e.Amount.Raw(), e.Base.Raw(), b.LayVigPct, b.RoundLayVig, check);
        charged = won || b.LayVigAllBets;
    }
    // In smallest Money steps: the win x * amount / base, or the loss -x,
    // less the vig, then down to whole checks.
    const __int128 den = won ? e.Base.Raw() : 1;
    __int128 num = won ? __int128(x.Raw()) * e.Amount.Raw() : -__int128(x.Raw());
    if (charged) num -= __int128(vig) * den;
    const __int128 unit = den * check.Raw();
    __int128 checks = num / unit;
    if (num % unit != 0 && num < 0) --checks;
    return Money::FromRaw(int64_t(checks * check.Raw()));
}

struct PaidAsTheTablesSay final : BetDecisionPort {
    BetDecisionPort* saved = SetDecisionPort(this);
    ~PaidAsTheTablesSay() override { SetDecisionPort(saved); }
    int checked = 0, buyAndLay = 0;
    void Move(int seat, int fromBet, int toBet) override { MoveBet(seat, fromBet, toBet); }
    void Resolve(int position, int outcome, int bet) override {
        const int seat = SettlingSeat(position);
        const size_t at = size_t(BS(bet, seat));
        const Money x = g.bets.BetAmount[at], before = g.players.Bankroll[size_t(seat)];
        const bool decided = x > Money() && g.bets.BetWorkingState[at] > 0 && PaysByItsOwnEntry(bet);
        ResolveBet(position, outcome, bet);
        if (!decided) return;
        const Money paid = g.players.Bankroll[size_t(seat)] - before;
        const Money expected = Expected(bet, x, outcome > 0);
        if (expected == Money() && g.bets.Payoffs[size_t(bet)].Amount == Money()) return;  // a push
        ++checked;
        if ((bet >= 1 && bet <= 6) || (bet >= 37 && bet <= 42)) ++buyAndLay;
        ASSERT_TRUE(paid == expected) << PlainMoney(paid) << " paid, " << PlainMoney(expected) << " due: "
                                      << g.bets.BetName[size_t(bet)] << " $" << PlainMoney(x) << " of seat " << seat
                                  << (outcome > 0 ? " won" : " lost") << " at roll " << SessionRollCount()
                                  << ", handling " << g.autoplay.HandleWinningBets[size_t(seat)] << "/"
                                  << g.autoplay.HandleLosingBets[size_t(seat)];
    }
};

TEST(SettingsRoutes, EveryDecidedBetPaysWhatItsPayoffAndVigGive) {
    Plan plan;
    plan.winning = {0, 1, 2, 3, 4, 5, 6, 7};
    plan.losing = {0, 1, 2, 3, 4, 5, 6, 7};
    int checked = 0, buyAndLay = 0;
    for (uint32_t seed : {41u, 42u, 43u, 44u, 45u, 46u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        FakePorts fp;
        GenerateTable(seed, plan);
        PlayersAsScripts players;
        PaidAsTheTablesSay decisions;
        RunHyperDrive(10000);
        checked += decisions.checked;
        buyAndLay += decisions.buyAndLay;
    }
    EXPECT_GT(buyAndLay, 1000);
    EXPECT_GT(checked, 10000);
}

}  // namespace
