#include "autoplay/AutoPlayRecords.h"

#include "autoplay/AutoRoll.h"

namespace {

using S = RecordStream;

constexpr GameRecordShare kHead[] = {
    {11, 0, [](S& s, Globals& G, GameFileRefs&, int) { s.Long(21, G.autoplay.AutoPlayPlayerMask); }},
    {419, 0, [](S& s, Globals& G, GameFileRefs&, int) { s.Long(34, G.autoplay.Throttle); }},
    {422, 0, [](S& s, Globals& G, GameFileRefs&, int) {
         s.Cur(3, G.autoplay.AutoRollDelay);
         s.Cur(4, G.autoplay.AutoStopRolls);
     }},
};

constexpr GameRecordShare kSeat[] = {
    {5, 0, [](S& s, Globals& G, GameFileRefs&, int seat) {  // the seat's handling choices and biases
         auto& ap = G.autoplay;
         const size_t ss = size_t(seat);
         s.LongCur(6, ap.AutoAdjustBetAmounts[ss]);
         s.LongCur(7, ap.AutoTakeFullOdds[ss]);
         s.LongCur(8, ap.AutoLayFullOdds[ss]);
         s.LongCur(9, ap.AutoDownPlaceBets[ss]);
         s.LongCur(10, ap.AutoPassDice[ss]);
         s.LongCur(11, ap.HandleWinningBets[ss]);
         s.LongCur(12, ap.HandleLosingBets[ss]);
         s.LongCur(13, ap.LayBias[ss]);
         s.LongCur(14, ap.PlaceBias[ss]);
         s.LongCur(15, ap.DoBias[ss]);
         s.LongCur(16, ap.DontBias[ss]);
     }},
    {465, 1, [](S& s, Globals& G, GameFileRefs&, int seat) {  // the bet-handling modifiers of rows 5 to 12
         auto& ap = G.autoplay;
         s.One([&] {
             const int opRows[] = {5, 7, 9, 10};
             for (int i = 0; i < 4; ++i) s.LongCur(i, ap.HandleModifierOperator[size_t(seat + 9 * (opRows[i] - 5))]);
             for (int row = 5; row <= 12; ++row) s.Cur(4 + row - 5, ap.HandleModifierAmount[size_t(seat + 9 * (row - 5))]);
             for (int row = 5; row <= 10; ++row) s.Cur(12 + row - 5, ap.HandleModifierUnits[size_t(seat + 9 * (row - 5))]);
         });
     }},
};

void Check(Globals& G) {
    for (int seat = 1; seat <= 8; ++seat) {
        if (!SeatHeld(G, seat)) continue;
        // The handling choices pick a settlement step 0..7 for every decided bet.
        for (int32_t choice : {G.autoplay.HandleWinningBets[size_t(seat)], G.autoplay.HandleLosingBets[size_t(seat)]})
            if (choice < 0 || choice > 7) GameFileOutOfRange("handling choice");
        // The handling amounts may hold any amount: the requests made from
        // them are held within range, negative ones go to 0 when the game
        // is taken, and that of row 5 to its size, which the lowest has not.
    }
}

void Opened(const GameFileRefs&) { CheckRunSettings(); }

// The seat's modifiers within their lists and not below 0.
void SeatOpened(const GameFileRefs&, int seat) {
    auto& ap = g.autoplay;
    // Row 5 keeps its size; the lowest amount has none and goes to 0
    // below with the other negative amounts.
    if (Money& first = ap.HandleModifierAmount[size_t(seat)]; first != Money::Min()) first = first.Abs();
    for (int row = 5; row <= 12; ++row) {
        const size_t i = size_t(seat + 9 * (row - 5));
        if (ap.HandleModifierOperator[i] < 0 || ap.HandleModifierOperator[i] > 3) ap.HandleModifierOperator[i] = 0;
        if (ap.HandleModifierAmount[i].Raw() < 0) ap.HandleModifierAmount[i] = Money();
        if (row <= 10 && (ap.HandleModifierUnits[i] < 0 || ap.HandleModifierUnits[i] > 6)) ap.HandleModifierUnits[i] = Money();
    }
}

}  // namespace

const GameFileSubsystem kAutoPlayGameFile = {.name = "auto-play",
                                             .head = kHead,
                                             .seat = kSeat,
                                             .check = Check,
                                             .opened = Opened,
                                             .seatOpened = SeatOpened};
