/*
 * Moves the dice from the current shooter to another seat, or explains why they stay. The search
 * steps through up to seven seats from the shooter with SeatBefore and takes the first one that is
 * in use, has AutoPassDice off and holds a line bet where the point requires one. The result goes
 * into g.players as Shooter and, while the hand has no rolls yet, as HandStarter too. Mode and
 * Hyper-Drive decide which messages, log lines and window updates go with it.
 */
#include "game/PassDice.h"

#include <string>

#include "state/Globals.h"
#include "core/Messages.h"
#include "core/BetIds.h"
#include "game/EventsLog.h"
#include "core/SeatPorts.h"
#include "game/Seats.h"

namespace {

void Refuse(const std::string& text) { ShowMessage(text, "Pass the Dice", 0x201, 205); }

bool InUse(int seat) { return !g.players.PlayerNames[size_t(seat)].empty(); }

}  // namespace

void PassTheDice(int mode) {
    auto& p = g.players;
    const bool hyper = g.autoplay.HyperDriveActive != kOff;
    const bool talk = mode == 1 && !hyper;
    const bool handHasRolls = g.dice.RollEventCounts[0] != 0;

    if (p.PlayerCount <= 0) {
        if (talk) Refuse("Unable to pass the dice.\r\rThere are no players at the table.");
        p.Shooter = p.HandStarter = 0;
        return;
    }
    const int from = p.Shooter;
    // The nearest seat in use after the shooter's, the last one looked at
    // when none is; only some answers need it.
    auto nearestSeat = [from] {
        for (int k = 1; k <= 7; ++k)
            if (InUse(SeatBefore(from, k))) return SeatBefore(from, k);
        return SeatBefore(from, 7);
    };
    auto giveToNearest = [&] {
        const int nearest = nearestSeat();
        p.Shooter = nearest;
        if (!handHasRolls) p.HandStarter = nearest;
    };
    if (p.PlayerCount == 1) {
        if (talk) Refuse("Unable to pass the dice.\r\rThere are no other players at the table.");
        // A sole remaining player takes over from a shooter who cashed out, even with AutoPassDice
        // set; in the other modes the shooter stays as it is.
        if (mode == 2) giveToNearest();
        return;
    }

    // Without Put bets a shooter who comes in on a point needs a line bet.
    const bool lineBetNeeded = g.dice.Point != 0 && g.bets.BetNeededToShoot == 1 && !g.bets.AllowPutBets;
    // Seat 0 doubles as "none found" in `next`, which both ends the loop and selects the refusal
    // branch.
    int next = 0, refused = 0;
    for (int k = 1; k <= 7 && !next; ++k) {
        const int c = SeatBefore(from, k);
        if (!InUse(c) || g.autoplay.AutoPassDice[size_t(c)]) continue;
        // Only players willing to shoot reach this test, so `refused` counts those held back by
        // the missing bet alone. An amount on either Pass Line or Don't Pass is enough.
        if (lineBetNeeded && g.bets.BetAmount[size_t(BS(bets::kPassLine, c))] <= Money() &&
            g.bets.BetAmount[size_t(BS(bets::kDontPass, c))] <= Money()) {
            ++refused;
            continue;
        }
        next = c;
    }

    if (!next) {
        // Here the dice go to the nearest seat in use although its player declined or lacks the
        // line bet.
        if (mode == 2) giveToNearest();
        if (!talk) return;
        std::string text;
        if (refused) {
            text = refused == 1 ? "There's one other player who wants to shoot "
                                : "There are " + std::to_string(refused) + " other players who want to shoot ";
            text += "but can't because a line bet is required and Put bets are not allowed.\r\r"
                    "Please wait for a come-out roll or check the 'Allow Put bets' option on the 'Bets tab' of the "
                    "configuration screen.";
        } else {
            text = "Unable to pass the dice at this time.\r\r";
            text += p.PlayerCount == 2 && from != 0 ? p.PlayerNames[size_t(nearestSeat())] + " doesn't want to shoot."
                                                    : "None of the other players want to shoot.";
        }
        Refuse(text);
        return;
    }

    // Logged under Hyper-Drive too, unlike the message boxes.
    if (mode == 1 && p.RecordEvents && p.RecordShooterChanges) {
        AppendEventsLog("    The dice were passed to " + p.PlayerNames[size_t(next)]);
        SeatWindows().RefreshWindow(PlayerWindow::EventsLog);
    }
    p.Shooter = next;
    if (!hyper) {
        SeatWindows().DrawStatusBoxes();
        SeatWindows().BringStatusBoxToFront(next);
    }
    // Without rolls there is no hand to finish: the new shooter becomes its starter, and the
    // message and the totals refresh are skipped.
    if (!handHasRolls) {
        p.HandStarter = next;
        return;
    }
    if (mode != 1) return;
    if (!hyper) {
        const std::string& oldName = p.PlayerNames[size_t(from)];
        const std::string& newName = p.PlayerNames[size_t(next)];
        // HandStarter was left alone above, so it still names who opened the hand: if seat 3
        // opened it and the dice now return to 3, the first wording is used.
        ShowMessage(next == p.HandStarter
                        ? oldName + " is passing the dice back to " + newName + " who originally started this hand."
                        : oldName + " is passing the dice to " + newName +
                              " who may finish the current hand and then roll his/her own hand.",
                    "Pass the Dice", 0x1, 205);
    }
    SeatWindows().RefreshWindow(PlayerWindow::RollTotals);
    SeatWindows().RefreshWindow(PlayerWindow::Hands);
}
