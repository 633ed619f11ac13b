// Deciding every bet on a roll: which bets the total wins, loses or moves,
// as tables of rows, and the marks the multi-roll propositions keep.
#pragma once

// Where the decisions go. The roll hands every decided bet to it, for each
// position whose seat has an amount on the bet; the default settles through
// ResolveBet and MoveBet.
struct BetDecisionPort {
    virtual ~BetDecisionPort() = default;
    // position 1..8 (the resolver turns it into a seat), outcome +1/-1, or
    // +2/-2 for the second part of a bet decided with its flat bet.
    virtual void Resolve(int position, int outcome, int bet) = 0;
    // Moves a Come or Don't Come bet of a seat to the rolled number.
    virtual void Move(int seat, int fromBet, int toBet) = 0;
};
BetDecisionPort& Decisions();
namespace decisions_detail {
// The default port, defined in a file of its own: the walk over the
// decided bets then makes each call through the port as a plain virtual
// call, with no guess at the default's type to test first.
extern BetDecisionPort& settleDecisions;
}  // namespace decisions_detail
// Installs a port (nullptr puts the default back); returns the previous one.
BetDecisionPort* SetDecisionPort(BetDecisionPort* port);

// Before the point is settled: the marks of All Small, All Tall, Make All
// and 4 Rolls No 7 for DiceTotal.
void UpdateMultiRollMarks();
// Decides every bet of every seat on Die1, Die2 and DiceTotal against
// PointBeforeRoll (Point already settled for this roll).
void DecideBets();
