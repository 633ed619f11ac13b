#include "game/Decisions.h"
#include "game/Settle.h"

namespace {

// The resolver of the game: pays, takes and settles every decided bet.
struct SettleDecisions final : BetDecisionPort {
    void Resolve(int position, int outcome, int bet) override { ResolveBet(position, outcome, bet); }
    void Move(int seat, int fromBet, int toBet) override { MoveBet(seat, fromBet, toBet); }
};
SettleDecisions gSettleDecisions;

}  // namespace

BetDecisionPort& decisions_detail::settleDecisions = gSettleDecisions;
