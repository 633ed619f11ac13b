#include "game/Atm.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "state/Globals.h"
#include "core/Resources.h"
#include "core/Messages.h"
#include "core/Numeric.h"
#include "core/Ports.h"
#include "core/TextHelpers.h"
#include "game/RollStats.h"
#include "core/SeatPorts.h"
#include "game/Seats.h"

namespace {

const char kResetHint[] = "\r\rSelect \"New\" from the \"Game\" menu to reset the table.";

std::string Dollars(Money m) { return "$" + FormatNumberWithCommas(m); }

}  // namespace

void AtmTransaction(int seat, int deposit, Money amount) {
    if (seat < 1 || seat > 8) return;
    auto& p = g.players;
    const size_t s = size_t(seat);
    const std::string& name = p.PlayerNames[s];
    Money& bankroll = p.Bankroll[s];
    const Money wagered = g.bets.TotalBetsUp[s];
    const bool configActive = SeatWindows().ConfigureWindowActive();
    const Money before = bankroll;
    Money allowed = amount;
    std::string why, title = deposit ? "ATM Deposit" : "ATM Withdrawal";

    // The limits are tested as amounts left to them, which no amount
    // overflows; a negative amount would move money the other way past the
    // tests of that way, so it moves nothing.
    if (amount < Money()) {
        allowed = Money();
        why = "an ATM amount can't be negative.";
    } else if (!deposit) {
        if (amount > kBankrollLimit - bankroll) {
            allowed = kBankrollLimit - bankroll;
            why = "it would've caused " + name + "'s bankroll to exceed the max bank limit of " + Dollars(kBankrollLimit);
        }
        p.InvestedBankroll[s] += allowed;
        bankroll += allowed;
    } else {
        if (amount > bankroll - wagered && !p.AllowNegBankroll[s - 1]) {
            allowed = bankroll - wagered;
            const bool bets = wagered > Money();
            why = name + "'s " +
                  (bets ? "bankroll would've dropped below the amount currently wagered."
                        : "bankroll would've become negative.") +
                  "\r\rYou can deposit more by checking the box marked, \"Allow negative bankroll\"" +
                  (configActive ? "" : " on the Configuration screen") +
                  (bets ? ", and/or by reducing the amount currently wagered." : ".");
        } else if (amount > bankroll + kBankrollLimit) {
            allowed = bankroll + kBankrollLimit;
            why = "it would've caused " + name + "'s bankroll to drop below the negative bank limit of " +
                  Dollars(-kBankrollLimit);
        }
        p.InvestedBankroll[s] -= allowed;
        bankroll -= allowed;
    }
    if (!why.empty() &&
        (configActive || ((g.core.NoticeFlags & 1) && !g.autoplay.HyperDriveActive))) {
        ShowMessage("Requested amount:  " + Dollars(amount) + "\rAllowed amount:  " + Dollars(allowed) +
                        "\r\rThe full amount of this transaction was not allowed because " + why,
                    title, 0x10001, 130);
    }

    p.Bankroll[size_t(SpanSeat(seat, 2))] = p.Bankroll[size_t(SpanSeat(seat, 4))] = bankroll;
    // Before the seat's first roll of the session its whole-session sum
    // holds the beginning bankroll alone: what the ATM moves then is money
    // the seat came with, so every average counts it from the start.
    if (g.dice.RollCount[size_t(SpanSeat(seat, 2))] == 0) p.BankrollRollSum[s] += bankroll - before;
    if (g.dice.RollEventCounts[18] == 0) {
        for (int span : {0, 2, 4}) {
            const size_t e = size_t(SpanSeat(seat, span));
            p.BankrollHigh[e] = p.BankrollLow[e] = bankroll;
        }
    }
    auto& st = g.stats;
    // Point 0 holds the session roll of the graph's first point, not a
    // bankroll: only a graph that holds a point has a newest one to follow.
    const size_t point = size_t(st.GraphPoints) * kSeats + s;
    if (st.GraphPoints > 0 && point < st.BankrollHistory.size()) st.BankrollHistory[point] = bankroll;
    if (st.GraphPoints == 0) {
        st.GraphHighBankroll[s] = st.GraphLowBankroll[s] = bankroll;
    } else {
        if (bankroll > st.GraphHighBankroll[s]) st.GraphHighBankroll[s] = bankroll;
        if (bankroll < st.GraphLowBankroll[s]) st.GraphLowBankroll[s] = bankroll;
    }
    BankrollMarksChanged();
    SeatWindows().RefreshWindow(PlayerWindow::BankrollGraph);
}

int SeatBeyondBankrollLimits() {
    // First one look at the eight seats together: with W the largest power
    // of two not above the limit L, every bankroll b lies in
    // [-(2W - 1 - L), L] (a band within the limits) exactly when each
    // b + (2W - 1 - L), taken unsigned, is below 2W, so when their OR has
    // no bit of 2W or above. Seats 1..8 lie side by side: two a step.
    const uint64_t limit = uint64_t(kBankrollLimit.Raw());
    const uint64_t band = std::bit_floor(limit) * 2;
    const uint64_t bias = band - 1 - limit;
    using Pair = uint64_t __attribute__((vector_size(16)));
    Pair any = {0, 0};
#pragma GCC unroll 4
    for (size_t seat = 1; seat <= 8; seat += 2) {
        Pair b;
        std::memcpy(&b, &g.players.Bankroll[seat], sizeof b);
        any |= b + bias;
    }
    if (((any[0] | any[1]) & ~(band - 1)) == 0) return 0;
    // Some bankroll lies outside the band: the exact look seat by seat.
#pragma GCC unroll 8
    for (int seat = 1; seat <= 8; ++seat) {
        const Money b = g.players.Bankroll[size_t(seat)];
        if (b > kBankrollLimit || b < -kBankrollLimit) return seat;
    }
    return 0;
}

void CheckBankrollLimits(int seat) {
    if (seat < 1 || seat > 8) return;
    const bool negative = g.players.Bankroll[size_t(seat)] <= Money();
    const std::string& name = g.players.PlayerNames[size_t(seat)];
    auto& ap = g.autoplay;
    if (ap.HyperDriveActive) {
        ap.HyperDriveStopReason = std::string(negative ? "Stopped by exceeding the negative bankroll limit of -$"
                                                       : "Stopped by breaking the max bankroll limit of $") +
                                  "9,999,999" + kResetHint;
        if (ap.AutoRollActive) Runs().ToggleAutoRoll();
        return;
    }
    if (negative) {
        ShowMessage("Sorry ... \r\r" + name + " has exceeded the negative bankroll limit of -$9,999,999" + kResetHint,
                    "Rollwise", 0x1, 130);
        if (ap.AutoRollActive) Runs().ToggleAutoRoll();
        return;
    }
    const bool sound = !g.dice.DisableAllSound && g.dice.WinSound > 0;
    if (sound) {
        Sound().Stop();
        Sound().PlayLooping(ResourcePath("Chips.win"));  // until the box closes
    }
    // A shower of checks over the layout, drawn with the run-time's own
    // generator so the table's dice generators are not disturbed.
    static std::mt19937 shower{std::random_device{}()};
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int i = 0; i < 1000; ++i) {
        const int x = int(CLng(105 + 1037 * unit(shower)));
        const int y = int(CLng(86 + 343 * unit(shower)));
        const int image = 1 + int(5 * unit(shower));
        SeatWindows().DrawCheckOnLayout(x, y, image > 5 ? 5 : image);
    }
    ShowMessage("Congratulations!\r\r" + name + " broke the max bankroll limit of $9,999,999" + kResetHint, "Rollwise",
                0x1, 130);
    Sound().Stop();
    if (ap.AutoRollActive) Runs().ToggleAutoRoll();
}
