#include "game/RollDice.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <utility>
#include <string>

#include "state/Globals.h"
#include "core/Messages.h"
#include "core/Ports.h"
#include "core/TextHelpers.h"
#include "core/BetIds.h"
#include "game/Atm.h"
#include "game/BetGate.h"
#include "game/Decisions.h"
#include "game/EventsLog.h"
#include "game/Pacing.h"
#include "game/PassDice.h"
#include "game/Payoffs.h"
#include "game/Rng.h"
#include "core/RollCode.h"
#include "game/RollReport.h"
#include "game/RollStats.h"
#include "game/Seats.h"
#include "game/TableBets.h"
#include "game/WorkingStates.h"
#include "rollfiles/DiceRollFile.h"
#include "table/ChipStacks.h"
#include "table/DiceOnTable.h"

namespace {

constexpr char kCR[] = "\r";
constexpr int64_t kRollLimit = 100000000;
const std::string kResetHint = "Select \"New\" from the \"Game\" menu to reset the table.";
const std::string kBetsTabNote = "Note: This requirement can be changed on the 'Bets tab' of the configuration screen.";
const std::string kEndOfRollFile = "Stopped due to end of Dice Roll File reached.";

RollWindowPort gSilentWindow;
constinit PortSlot<RollWindowPort> gWindow{gSilentWindow};

bool Hyper() { return g.autoplay.HyperDriveActive != 0; }

void StopRun() {
    if (g.autoplay.AutoRollActive) Runs().ToggleAutoRoll();
}

// A refusal before the roll: a box, or in Hyper-Drive the stop reason.
void Refuse(const std::string& text, const std::string& title, const std::string& hyperReason) {
    if (Hyper()) g.autoplay.HyperDriveStopReason = hyperReason;
    else ShowMessage(text, title, 513, 130);
}

bool HasBet(int seat, int firstBet, int lastBet) {
    const BetTable& amounts = g.bets.BetAmount;
    for (int bet = firstBet; bet <= lastBet; ++bet)
        if (amounts[size_t(BS(bet, seat))] > Money()) return true;
    return false;
}

enum class Refusal { NoPlayers, NoLineBet, NoBet, RollLimit };

int ShooterSeat() {
    const int shooter = g.players.Shooter;
    return shooter >= 0 && shooter < kSeats ? shooter : 0;
}

// Why the roll cannot be made, told apart from the checks so that the
// roll that goes ahead builds none of these texts.
[[gnu::noinline]] void RefuseRoll(Refusal why) {
    const auto& p = g.players;
    const std::string& name = p.PlayerNames[size_t(ShooterSeat())];
    switch (why) {
        case Refusal::NoPlayers:
            Refuse(std::string("No players are available to bet.") + kCR + kCR +
                       "Please enter a player or change the requirement to make a bet on the 'Bets tab' of the configuration screen.",
                   "Bet Required", "No players are available to bet.");
            return;
        case Refusal::NoLineBet: {
            const char* ending = p.PlayerCount == 1      ? " must make a Pass Line bet or a Don't Pass bet."
                                 : g.dice.Point != 0 ? " must make a Pass Line bet or pass the dice."
                                                     : " must make a Pass Line bet, a Don't Pass bet, or pass the dice.";
            Refuse(std::string("A line bet is required to shoot.") + kCR + kCR + name + ending + kCR + kCR + kBetsTabNote,
                   "Line Bet Required", "Shooter has no line bet.");
            return;
        }
        case Refusal::NoBet:
            Refuse(std::string("A bet is required to shoot.") + kCR + kCR + name + " must make any bet or pass the dice." +
                       kCR + kCR + kBetsTabNote,
                   "Any Bet Required", "Shooter has no bet.");
            return;
        case Refusal::RollLimit: {
            const std::string limit = FormatNumberWithCommas(Money(kRollLimit));
            Refuse("Sorry ... the maximum limit of " + limit + " rolls has been reached." + kCR + kCR + kResetHint,
                   "Reached Maximum Roll Limit",
                   "Stopped due to reaching the maximum limit of " + limit + " rolls." + kCR + kCR + kResetHint);
            return;
        }
    }
}

// The bet needed to shoot and the session's roll limit (`rolls`: the
// session's rolls so far); false refuses.
bool MayRoll(int64_t rolls) {
    const int needed = g.bets.BetNeededToShoot;
    const int shooter = ShooterSeat();
    Refusal why;
    if (needed > 0 && g.players.PlayerCount == 0) why = Refusal::NoPlayers;
    else if (needed == 1 && !HasBet(shooter, 43, 43) && !HasBet(shooter, 46, 46)) why = Refusal::NoLineBet;
    else if (needed == 2 && !HasBet(shooter, 1, kLastBet)) why = Refusal::NoBet;
    else if (rolls >= kRollLimit) why = Refusal::RollLimit;
    else return true;
    RefuseRoll(why);
    return false;
}

// The copies of the table taken before the dice are drawn.
void KeepStateBeforeRoll() {
    auto& b = g.bets;
    auto& p = g.players;
    // Seats 1..8 lie side by side: two seats a step.
    using Pair = int64_t __attribute__((vector_size(16)));
    static_assert(sizeof(Money) == sizeof(int64_t));
#pragma GCC unroll 4
    for (size_t seat = 1; seat <= 8; seat += 2) {
        Pair bankroll, up;
        std::memcpy(&bankroll, &p.Bankroll[seat], sizeof bankroll);
        std::memcpy(&up, &b.TotalBetsUp[seat], sizeof up);
        const Pair off = bankroll - up;
        std::memcpy(static_cast<void*>(&p.BankrollOffTable[seat]), &off, sizeof off);
    }
    if (p.RecordEvents) WriteChangesBeforeRoll();
    // Seats 1..8 lie side by side, and bet by bet in the tables.
    std::memcpy(&p.BankrollBeforeRoll[1], &p.Bankroll[1], 8 * sizeof(Money));
    b.PrevBetAmount.CopyWrittenHeldRowsFrom<kLastBet>(b.BetAmount, b.EstablishedBets, kWrittenSinceBeforeRoll,
                                                      kWrittenSinceBeforeRoll);
    // The streaks as they stand before the roll: only the rows written since
    // the last roll can differ.
    int32_t* const streaks = b.BetStreaks.data();
    (b.StreakRowsWritten & BetRows::Through(kLastBet)).ForEachThrough<kLastBet>([&](int bet) {
        int32_t* const before = streaks + size_t(bet) * kSeats + 1;
        std::memcpy(before, before + 909, 8 * sizeof(int32_t));
    });
    b.StreakRowsWritten.Clear();
}

// The roll line up to the dice, built in the writers' kept line; the
// caller adds where the dice came from.
std::string& RollLine(int die1, int die2) {
    return AssignText(g.players.EventsLogLine, " Roll #", SessionRollCount() + 1, ":  ", die1 + die2, " (", die1, '.',
                      die2, ')');
}

void WriteRollLine(int die1, int die2, const char* source) {
    const auto& p = g.players;
    if (!p.RecordEvents || !p.RecordRolls) return;
    AppendEventsLog(AppendText(RollLine(die1, die2), source));
}

// The dice of a pending manual roll.
[[gnu::noinline]] void TakePadDice() {
    auto& d = g.dice;
    WriteRollLine(d.PadDie1, d.PadDie2, " from manual roll pad");
    d.PadRollPending = kOff;
    d.Die1 = d.PadDie1;
    d.Die2 = d.PadDie2;
}

// The dice of the dice roll file being played; false when it has none.
[[gnu::noinline]] bool TakeRollFileDice() {
    auto& d = g.dice;
    auto& r = g.rollfiles;
    if (!ReadRollRecord(r.NextRollNumber)) {
        g.autoplay.HyperDriveStopReason = kEndOfRollFile;
        return false;
    }
    if (CheckRollFileValue() != -1) {
        g.autoplay.HyperDriveStopReason = "Stopped due to Dice Roll File value out of limits.";
        return false;
    }
    DecodeRollCode(r.RollByte, d.Die1, d.Die2);
    r.LastRollNumber = r.NextRollNumber;
    r.RollSelectionEnd = ++r.NextRollNumber;
    WriteRollLine(d.Die1, d.Die2, " from roll file");
    return true;
}

// The roll line of dice drawn from the generator.
[[gnu::noinline]] void WriteGeneratorRollLine() {
    const auto& d = g.dice;
    std::string& line = AppendText(RollLine(d.Die1, d.Die2), " from RNG #", d.RngChoice + 1);
    if (d.UseSkewedProbability) {
        const std::string& file = g.files.ProbFilePath;
        if (file.empty()) AppendText(line, " using untitled probability matrix");
        else AppendText(line, " using probability matrix: ", file);
    }
    AppendEventsLog(line);
}

// Step 12: the dice from the pad, the dice roll file or the generator.
// False stops the roll before anything of it is counted. The texts are
// built apart, so that a roll drawn without them costs only its draw.
// `rolls`: the session's rolls so far.
bool TakeTheDice(int64_t rolls) {
    if (g.dice.PadRollPending) {
        TakePadDice();
        return true;
    }
    if (g.rollfiles.RecorderState == 2) return TakeRollFileDice();
    if (!DrawDiceFromGenerator(rolls)) return false;
    if (g.players.RecordEvents && g.players.RecordRolls) WriteGeneratorRollLine();
    return true;
}

// Step 13: recording and announcing the roll.
void RecordAndAnnounce() {
    auto& d = g.dice;
    auto& r = g.rollfiles;
    d.DiceTotal = d.Die1 + d.Die2;
    if (r.RecorderState == 1) {
        if (WriteRollRecord(r.NextRollNumber, RollCode(d.Die1, d.Die2))) {
            r.LastRollNumber = r.NextRollNumber;
            r.RollSelectionEnd = ++r.NextRollNumber;
        } else {
            // A file that cannot take the roll stops recording; the roll itself goes on.
            r.RecorderState = 0;
            ReportStoppingFailure(std::string("This roll could not be written to the Dice Roll File ") +
                                      r.DiceRollFilePath + ": " + RollFileFailure() + "." + kCR + kCR +
                                      "Recording has ceased so that you can check the file or continue without it.",
                                  "Dice Roll File Error", 210);
        }
    }
    if (Hyper()) return;
    AnimateDiceRoll();
    PlayRollCall(d.DiceTotal);
    if (d.Die1 == d.Die2 && d.DiceTotal != 2 && d.DiceTotal != 12) PlayRollCall(16);
}

// Seats 1..8 as bits 2^seat.
constexpr uint32_t kPlayerSeats = 0x1FE;

// Brings a seat's high and low marks up to its bankroll: raise(bankroll)
// the highs, lower(bankroll) the lows. While the marks are held they
// already take in `at`, the bankroll they were last brought up to, so a
// bankroll still there passes none of them, one above it only the highs
// and one below it only the lows.
template <class Raise, class Lower>
[[gnu::always_inline]] inline void TakeInBankroll(Money bankroll, Money& at, bool held, Raise raise, Lower lower) {
    if (held) {
        if (bankroll == at) return;
        if (bankroll > at) raise(bankroll);
        else lower(bankroll);
    } else {
        raise(bankroll);
        lower(bankroll);
    }
    at = bankroll;
}

// The sum of each seat's bankroll over the rolls, and its high and low of
// the hand, session and all-sessions spans.
void KeepBankrollStatistics() {
    auto& p = g.players;
    auto& st = g.stats;
    // Seats 1..8 side by side, in one straight pass.
#pragma GCC unroll 8
    for (int seat = 1; seat <= 8; ++seat) p.BankrollRollSum[size_t(seat)] += p.Bankroll[size_t(seat)];
    const bool held = st.BankrollMarksHeld == kPlayerSeats;
#pragma GCC unroll 8
    for (int seat = 1; seat <= 8; ++seat) {
        const Money bankroll = p.Bankroll[size_t(seat)];
        // The hand's, the session's and all sessions' marks, spans 0, 2 and 4.
        Money* const high = &p.BankrollHigh[size_t(seat)];
        Money* const low = &p.BankrollLow[size_t(seat)];
        TakeInBankroll(
            bankroll, st.BankrollMarksAt[size_t(seat)], held,
            [high](Money b) {
                if (b > high[0]) high[0] = b;
                if (b > high[2 * kSeats]) high[2 * kSeats] = b;
                if (b > high[4 * kSeats]) high[4 * kSeats] = b;
            },
            [low](Money b) {
                if (b < low[0]) low[0] = b;
                if (b < low[2 * kSeats]) low[2 * kSeats] = b;
                if (b < low[4 * kSeats]) low[4 * kSeats] = b;
            });
    }
    st.BankrollMarksHeld = kPlayerSeats;
}

void HandTheDiceOn() {
    auto& p = g.players;
    SaveLastShooterStats();
    p.LastShooter = p.HandStarter;
    if (p.Shooter == p.HandStarter) PassTheDice(0);
    else p.HandStarter = p.Shooter;
}

// A new point: automatic full odds and place bets down for the line bettors.
void ActOnNewPoint() {
    auto& b = g.bets;
    const auto& a = g.autoplay;
    const int point = g.dice.Point;
    SetLineOddsPayoffs();
    // The full odds start from the re-check of the empty line odds, which
    // may find them standing as under this point before.
    const SettlementPass pass;
    const BetTable& amounts = b.BetAmount;
    // A row nobody may hold (no mark) needs no look seat by seat; the loop
    // writes only the odds and the place bets, never a Don't Pass bet.
    const bool dontPass = amounts.Marked().Has(46);
    for (int seat = 1; seat <= 8; ++seat) {
        const size_t s = size_t(seat);
        if (amounts[size_t(BS(bets::kPassLine, seat))] > Money()) {
            if (a.AutoTakeFullOdds[s]) SetBetToMax(seat, 44);
            if (a.AutoDownPlaceBets[s]) {
                RemoveBet(seat, point + 27 - point / 7);
                RemoveBet(seat, point + 33 - point / 7);
            }
        }
        if (dontPass && amounts[size_t(BS(bets::kDontPass, seat))] > Money() && a.AutoLayFullOdds[s]) {
            if (!Hyper()) ArrangeBetChecks(seat, 46);
            SetBetToMax(seat, 47);
        }
    }
}

// The roll's bankroll and shooter lines, for an events log that records.
void LogResultOfRoll(bool sevenOut) {
    auto& p = g.players;
    // Since the roll's results nothing has run that may choose another log.
    EventsLogLines lines(EventsLogLines::ThisRoll());
    if (p.RecordBankrollChanges) {
        lines.CloseSection();
        for (int seat = 1; seat <= 8; ++seat) {
            const Money now = p.Bankroll[size_t(seat)], before = p.BankrollBeforeRoll[size_t(seat)];
            if (now == before) continue;
            const bool gain = now > before;
            lines.AddInSection("    Bankroll:", "      ", p.PlayerNames[size_t(seat)],
                               gain ? " increased to $" : " decreased to $", PlainAmount{now}, " ($",
                               PlainAmount{(now - before).Abs()}, gain ? " gain)" : " loss)");
        }
    }
    if (p.RecordShooterChanges && sevenOut) {
        const int shooter = ShooterSeat();
        const std::string& name = p.PlayerNames[size_t(shooter)];
        if (shooter != p.LastShooter) lines.Add("----New shooter (", name, ") coming out----------");
        else if (shooter == 0) lines.Add("----New hand, come-out roll----------");
        else lines.Add("----Same shooter (", name, ") coming out----------");
    }
}

// The bankroll graph's point for this roll, with the high and low of its
// shown page.
void AddBankrollGraphPoint() {
    auto& st = g.stats;
    const auto& p = g.players;
    auto history = [&](int point, int seat) -> Money& { return st.BankrollHistory[size_t(point * kSeats + seat)]; };
    auto average = [&](int point, int seat) -> Money& { return st.BankrollAverageHistory[size_t(point * kSeats + seat)]; };
    if (st.GraphPoints >= 525) {
        const int64_t sessionRolls = SessionRollCount();
        // The shown graph is full: a new page, or a shift by one point.
        if (st.GraphPlotType == 0) {
            // The page just shown becomes the older page, point by point
            // for seats 1..8 (the two pages do not overlap).
            for (int point = 1; point <= 525; ++point)
                std::memcpy(&history(point + 525, 1), &history(point, 1), 8 * sizeof(Money));
        }
        for (int seat = 1; seat <= 8; ++seat) {
            const Money bankroll = p.Bankroll[size_t(seat)];
            Money& high = st.GraphHighBankroll[size_t(seat)];
            Money& low = st.GraphLowBankroll[size_t(seat)];
            high = low = bankroll;
            if (st.GraphPlotType == 0) {
                history(0, seat) = Money(sessionRolls);
                continue;
            }
            history(0, seat) = history(1, seat);
            for (int point = 1; point <= 524; ++point) {
                history(point, seat) = history(point + 1, seat);
                average(point, seat) = average(point + 1, seat);
                if (history(point, seat) > high) high = history(point, seat);
                if (history(point, seat) < low) low = history(point, seat);
            }
            for (int point = 526; point <= 1049; ++point) history(point, seat) = history(point + 1, seat);
            history(1050, seat) = history(0, seat);
            history(0, seat) = Money(sessionRolls - 524);
        }
        st.GraphPoints = st.GraphPlotType == 0 ? 0 : 524;
        BankrollGraph().Reset();
    }
    const int point = ++st.GraphPoints;
    const bool averages = st.BankrollWindowOpen && st.DisplayAverage;
    std::memcpy(&history(point, 1), &p.Bankroll[1], 8 * sizeof(Money));
    const bool held = st.GraphMarksHeld == kPlayerSeats;
#pragma GCC unroll 8
    for (int seat = 1; seat <= 8; ++seat) {
        // On a new page the high and low already start from the bankroll.
        const Money bankroll = p.Bankroll[size_t(seat)];
        Money& high = st.GraphHighBankroll[size_t(seat)];
        Money& low = st.GraphLowBankroll[size_t(seat)];
        TakeInBankroll(
            bankroll, st.GraphMarksAt[size_t(seat)], held,
            [&high](Money b) {
                if (b > high) high = b;
            },
            [&low](Money b) {
                if (b < low) low = b;
            });
    }
    st.GraphMarksHeld = kPlayerSeats;
    // Each seat's average reads only that seat's points.
    if (averages)
        for (int seat = 1; seat <= 8; ++seat)
            average(point, seat) = BankrollGraph().Average(seat, point, st.BankrollAverageRolls);
    if (point == 525 && st.BankrollAutoPrint) BankrollGraph().Print(st.BankrollGraphPlayer);
}

// Everything after the decision; false when a bankroll beyond the bound
// ends the call at once.
bool AfterTheDecision() {
    auto& d = g.dice;
    auto& p = g.players;
    auto& b = g.bets;
    KeepBankrollStatistics();
    const bool sevenOut = d.DiceTotal == 7 && d.PointBeforeRoll > 0;
    if (sevenOut) HandTheDiceOn();
    if (d.Point != d.PointBeforeRoll) {
        ApplyWorkingDefaults();
        if (d.Point != 0) ActOnNewPoint();
    }
    if (p.RecordEvents) LogResultOfRoll(sevenOut);
    AddBankrollGraphPoint();
    // The working states as the events log will compare them: only the rows
    // written since the last roll can differ.
    KeepLoggedWorkingStates();
    if (g.autobet.ScriptActive[0]) Scripts().RunAutoBet();
    // Seats 1..8 of each lie side by side.
    std::memcpy(&p.BankrollLastLogged[1], &p.Bankroll[1], 8 * sizeof(Money));
    std::memcpy(&g.autobet.LoggedScriptActive[1], &g.autobet.ScriptActive[1], 8 * sizeof(int32_t));
    // Every row that may hold an amount and that either table wrote since
    // this copy was last made: the next roll's look at the rows held drops
    // the marks of those found empty.
    b.BetAmountAfterRoll.CopyWrittenRowsFrom<kBets - 1>(b.BetAmount, kWrittenSinceAfterRoll, kWrittenSinceAfterRoll);
    Screens().UpdateOpenScreens();
    if (const int seat = SeatBeyondBankrollLimits()) {
        CheckBankrollLimits(seat);
        return false;
    }
    return true;
}

enum class RollEnd { Rolled, Stopped, BankrollBound };

// The most a seat may have up for one roll: with every bet winning at the
// table's largest payoff and put back again, a bankroll within its limit
// stays within the largest amount the table holds (and that a game file
// keeps). Worked out from the payoff tables once a call.
Money MostUpForARoll() {
    const Money win = PayoffReachOf(g.bets).win;
    const __int128 room = __int128(kMostAmount.Raw()) - kBankrollLimit.Raw();
    return Money::FromRaw(int64_t(room * Money::kScale / (__int128(win.Raw()) + 2 * Money::kScale)));
}

// A seat with more up than `most`: 0 when none.
int SeatBeyondMostUp(Money most) {
    for (int seat = 1; seat <= 8; ++seat)
        if (g.bets.TotalBetsUp[size_t(seat)] > most) return seat;
    return 0;
}

[[gnu::cold]] void RefuseBetsBeyondRange(int seat) {
    const std::string& name = g.players.PlayerNames[size_t(seat)];
    Refuse("The bets " + name + " has up are too large for this roll: if they won, " + name +
               "'s bankroll could pass $99,999,999,999,999, the most the table can hold." + kCR + kCR + "The dice were not rolled. Take down or lower some of " +
               name + "'s bets to roll again.",
           "Bets Too Large", "Stopped: " + name + "'s bets are too large for the table to hold what they could win.");
}

// One roll of the call, from the bet needed to shoot to the refresh.
RollEnd RollOnce(Money mostUp) {
    auto& d = g.dice;
    // Nothing before the draw counts a roll.
    const int64_t rolls = SessionRollCount();
    if (!MayRoll(rolls)) return RollEnd::Stopped;
    if (const int seat = SeatBeyondMostUp(mostUp)) {
        RefuseBetsBeyondRange(seat);
        return RollEnd::Stopped;
    }
    KeepStateBeforeRoll();
    const int pointBeforeRoll = d.PointBeforeRoll, pointBeforeLastRoll = d.PointBeforeLastRoll;
    d.PointBeforeLastRoll = d.PointBeforeRoll;
    d.PointBeforeRoll = d.Point;
    if (!TakeTheDice(rolls)) {
        // No roll was made: the next one follows the last roll that was.
        d.PointBeforeRoll = pointBeforeRoll;
        d.PointBeforeLastRoll = pointBeforeLastRoll;
        return RollEnd::Stopped;
    }
    RecordAndAnnounce();
    CountRollStatistics();
    // In Hyper-Drive the pad follows with the other screens, a few times a second.
    if (g.table.DiceRollsWindowOpen && !g.autoplay.HyperDriveActive) RollWindow().RepaintPad();
    UpdateMultiRollMarks();
    SettlePoint();
    g.players.EventsLogSection.clear();
    DecideBets();
    return AfterTheDecision() ? RollEnd::Rolled : RollEnd::BankrollBound;
}

}  // namespace

RollWindowPort& RollWindow() { return *gWindow; }
RollWindowPort* SetRollWindowPort(RollWindowPort* port) { return gWindow.Set(port); }

void RollDice() {
    // Asked for through the yield of a compile or of a script run that has
    // not yet returned, the roll would link or run the scripts inside them.
    if (Scripts().Busy()) return;
    ApplyRngFallback();
    if (g.table.EnterBetVisible) {
        g.core.MsgText.clear();
        CommitTypedBet();
    }
    if (const int seat = SeatBeyondBankrollLimits()) {
        CheckBankrollLimits(seat);
        return;
    }
    auto& ab = g.autobet;
    if (ab.ScriptActive[0] && ab.ScriptsCompiled != kOn) {
        Scripts().CompileALLAutobets();
        if (ab.ScriptsCompiled != kOn) {
            StopRun();
            return;
        }
    }
    g.files.GameModified = kOn;
    g.autoplay.HyperDriveStopReason.clear();
    g.dice.RollInProgress = kOn;
    if (Hyper()) RunDisplay().SetTableTimers(false);

    try {
        const Money mostUp = MostUpForARoll();
        for (;;) {
            const RollEnd end = RollOnce(mostUp);
            if (end == RollEnd::BankrollBound) {
                CommonEndOfCall(true);
                return;
            }
            if (end == RollEnd::Stopped) StopRun();
            if (!PacingDispatch()) break;
        }
    } catch (const std::exception& e) {
        // A failure inside a roll ends it, with a message; the table can
        // roll again.
        SetLastError(e.what(), 0, "Roll Dice");
        const std::string what = e.what();
        Refuse("The roll could not be finished: " + what + "." + kCR + kCR +
                   "What the roll had done before stays; the table can roll again.",
               "Roll Dice", "Stopped: the roll could not be finished (" + what + ").");
        StopRun();
    }
    CommonEndOfCall();
}
