// The table side of betting: placing at a spot of the layout with its chip
// sound, checks and odds follow-up, taking bets down, full odds, re-checks
// and buying Place bets. Every change goes through PlaceBet.
#pragma once

// The change in MsgInputValue on the seat's bet, dropped at layout point (x, y).
void PlaceBetAt(int seat, int bet, int x, int y);
// Makes the amount typed in the entry box the new total of the bet it
// edits, for the betting seat. A refusal (a text that is no amount, or the
// gate's) leaves its message in MsgText.
void CommitTypedBet();
// Takes the whole bet down (the gate may keep a contract bet).
void RemoveBet(int seat, int bet);
// The most the gate allows on the bet, without any message.
void SetBetToMax(int seat, int bet);
// Full odds on the seat's Don't Pass and Don't Come bets.
void LayFullOdds(int seat);
// Full odds on the seat's Pass Line and Come bets.
void TakeFullOdds(int seat);
// Every bet of the seat through the gate again, without messages.
void RecheckPlayerBets(int seat);
// Turns a Place bet into the Buy bet on the same number.
void BuyPlaceBet(int seat, int bet);
