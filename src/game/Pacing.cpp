#include "game/Pacing.h"

#include <algorithm>
#include <numeric>

#include "state/Globals.h"
#include "core/Messages.h"
#include "core/Ports.h"
#include "game/RollStats.h"
#include "game/Stickman.h"
#include "rollfiles/DiceRollFile.h"

namespace {

// Hyper-Drive hands the window events a turn at least this often, so a
// stop click acts at once, without paying for a turn on every one of
// tens of thousands of rolls a second.
constexpr int64_t kYieldEveryMs = 10;
constexpr int kYieldEveryRolls = 256;
// Waits sleep in slices of this length between turns of the events.
constexpr int64_t kWaitSliceMs = 10;

int64_t lastYieldMs = INT64_MIN / 2;
int rollsSinceYield = 0;

// The clock is read once every clockStride rolls: the stride doubles (up to
// kMostRollsPerClockRead) while reads keep finding the same millisecond and
// falls back to 1 as soon as one does not, so that quick rolls read it
// seldom and slow ones on every roll. Each RollDice call starts again from
// a read on its first roll.
constexpr int kMostRollsPerClockRead = 16;
int clockStride = 1;
int rollsUntilClockRead = 0;
int64_t lastClockMs = INT64_MIN / 2;

[[gnu::noinline]] void ReadTheClockAndYield() {
    const int64_t now = Clock().NowMs();
    clockStride = now == lastClockMs ? std::min(2 * clockStride, kMostRollsPerClockRead) : 1;
    lastClockMs = now;
    rollsUntilClockRead = clockStride;
    if (rollsSinceYield < kYieldEveryRolls && now - lastYieldMs < kYieldEveryMs && now >= lastYieldMs) return;
    rollsSinceYield = 0;
    lastYieldMs = now;
    Events().DoEvents();
}

void HyperDriveYield() {
    ++rollsSinceYield;
    if (rollsSinceYield < kYieldEveryRolls && --rollsUntilClockRead > 0) return;
    ReadTheClockAndYield();
}

// The plain Hyper-Drive rolls ahead: rolls on which the dispatch would only
// count the roll towards the events' next turn and the next clock read, and
// find no Auto-Stop. They are worked out after a roll that took the full
// way, and each is taken while the run and its throttle stand, the Auto-Stop
// setting is the one they were worked out with and the session's roll count
// lies strictly between two of its stops; anything else takes the full way,
// which first brings the counts of the yield up to the plain rolls taken.
int plainRolls = 0;                // plain rolls worked out
int plainTaken = 0;                // of those, the rolls already taken
int64_t plainStopRaw = 0;          // the Auto-Stop setting they were worked out with
int64_t plainLastStop = 0;         // the setting's last stop at or before the count
uint64_t plainBetweenStops = ~0ull;  // the counts strictly between it and its next stop

// Auto-Stop stops at the counts c with c x 10000 a multiple of the
// setting's raw count: the multiples of that count over its common divisor
// with 10000. Kept for the last setting seen.
int64_t stopsOfRaw = 0, stopEvery = 0;

void TakeInPlainRolls() {
    rollsSinceYield += plainTaken;
    rollsUntilClockRead -= plainTaken;
    plainRolls = plainTaken = 0;
}

// After a usual Hyper-Drive roll: how many of the next rolls are plain. A
// roll yields once it is the 256th since the last turn or its clock read
// falls due.
void CountPlainRolls() {
    const int rolls = std::min(kYieldEveryRolls - 1 - rollsSinceYield, rollsUntilClockRead - 1);
    if (rolls <= 0) return;
    const int64_t count = SessionRollCount();
    if (count < 0) return;
    const int64_t stopRaw = g.autoplay.AutoStopRolls.Raw();
    plainStopRaw = stopRaw;
    if (stopRaw <= 0) {
        // No stop: every count passes.
        plainLastStop = INT64_MIN;
        plainBetweenStops = ~0ull;
    } else {
        if (stopRaw != stopsOfRaw) {
            stopsOfRaw = stopRaw;
            stopEvery = stopRaw / std::gcd(stopRaw, Money::kScale);
        }
        plainLastStop = count - count % stopEvery;
        plainBetweenStops = uint64_t(stopEvery - 1);
    }
    plainRolls = rolls;
}

// Waits until `tenthsOfMs` have passed since `start` (re-read on every
// turn, so activity that moves it restarts the wait), giving the window
// events a turn in every slice. False when the run stopped meanwhile.
bool WaitWhileRunning(const int64_t& start, int64_t tenthsOfMs, bool endWhenHyperDriveStarts) {
    for (;;) {
        Events().DoEvents();
        if (!g.autoplay.AutoRollActive) return false;
        if (endWhenHyperDriveStarts && g.autoplay.HyperDriveActive) return true;
        const int64_t left = (tenthsOfMs - (Clock().NowMs() - start) * 10 + 9) / 10;
        if (left <= 0) return true;
        Clock().SleepMs(std::min(left, kWaitSliceMs));
    }
}

}  // namespace

bool AutoStopTest() {
    const Money n = g.autoplay.AutoStopRolls;
    if (n <= Money(0)) return false;
    const int64_t c = SessionRollCount();
    if (c <= 0) return false;
    // c is a whole multiple of n: c * 10000 divides evenly by n's raw count.
    if (c <= INT64_MAX / Money::kScale) return c * Money::kScale % n.Raw() == 0;
    return (__int128(c) * Money::kScale) % n.Raw() == 0;
}

namespace {

// The dispatch of every roll but the usual Hyper-Drive one: a stopped run,
// visible auto-roll, a Hyper-Drive roll that stops or waits. `yielded`: the
// events have had this roll's Hyper-Drive turn already.
[[gnu::noinline]] bool PaceTheRun(bool yielded) {
    auto& a = g.autoplay;
    for (;; yielded = false) {
        if (a.HyperDriveActive) {
            if (!yielded) HyperDriveYield();
            // A run stopped meanwhile ends through the visible branch below,
            // whatever the Hyper-Drive flag says.
            if (a.AutoRollActive) {
                if (AutoStopTest()) {
                    if (a.HyperDriveStopReason.empty()) a.HyperDriveStopReason = "Stopped by Auto-Stop.";
                    Runs().ToggleAutoRoll();
                    continue;
                }
                if (a.Throttle > 0) {
                    const int64_t start = Clock().NowMs();
                    if (!WaitWhileRunning(start, int64_t(a.Throttle) * a.Throttle * 100, false)) continue;
                }
                return true;
            }
        }

        Screens().RefreshLayout();
        if (!a.AutoRollActive) return false;
        if (AutoStopTest()) {
            Runs().ToggleAutoRoll();
            ShowMessage("Stopped by Auto-Stop", "Auto-Roll Stopped", 513, 540);
        }
        a.AutoRollWaitStart = Clock().NowMs();
        if (!WaitWhileRunning(a.AutoRollWaitStart, a.AutoRollDelay.Raw(), true)) return false;
        if (g.dice.Point == 0) PlayComeOutCall();
        return true;
    }
}

}  // namespace

namespace {

// The full way of the dispatch; `countPlain`: after a usual Hyper-Drive
// roll, work out the plain rolls ahead.
bool PaceInFull(bool countPlain) {
    const auto& a = g.autoplay;
    // The usual Hyper-Drive roll: the events' turn, no Auto-Stop, no wait.
    if (a.HyperDriveActive) {
        HyperDriveYield();
        if (a.AutoRollActive && a.Throttle <= 0 && !AutoStopTest()) {
            if (countPlain) CountPlainRolls();
            return true;
        }
        return PaceTheRun(true);
    }
    return PaceTheRun(false);
}

}  // namespace

bool PacingDispatchInFull() {
    TakeInPlainRolls();
    return PaceInFull(false);
}

bool PacingDispatch() {
    if (plainRolls > 0) {
        const auto& a = g.autoplay;
        if (plainTaken < plainRolls && a.HyperDriveActive && a.AutoRollActive && a.Throttle <= 0 &&
            a.AutoStopRolls.Raw() == plainStopRaw &&
            uint64_t(SessionRollCount()) - uint64_t(plainLastStop) - 1 < plainBetweenStops) {
            ++plainTaken;
            return true;
        }
        TakeInPlainRolls();
    }
    return PaceInFull(true);
}

void CommonEndOfCall(bool bankrollLimitExit) {
    TakeInPlainRolls();
    clockStride = 1;
    rollsUntilClockRead = 0;
    if (!bankrollLimitExit) {
        if (!RunDisplay().TableMinimized()) {
            if (g.autoplay.HyperDriveStopReason == "Stopped due to end of Dice Roll File reached.") StopRollFile();
            g.autoplay.HyperDriveStopReason.clear();
        }
        if (g.dice.Point == 0) PlayComeOutCall();
    }
    g.dice.RollInProgress = kOff;
    if (g.players.PlayerCount > 0) RunDisplay().SetTableTimers(true);
}
