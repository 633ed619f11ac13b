/*
 * Maps the dice state to the numbered records and fields of the game file. Each entry of the table
 * names a record and a function over it, and that one function serves both saving and loading.
 * Check then tests the state against its allowed ranges, and Opened works out what is not stored.
 * The kDiceGameFile entry at the end hands all three to the game file code.
 */
#include "game/DiceRecords.h"

#include <bit>

#include "game/Stickman.h"

namespace {

using S = RecordStream;

constexpr GameRecordShare kHead[] = {
    {11, 0, [](S& s, Globals& G, GameFileRefs&, int) {  // the game position
         auto& d = G.dice;
         s.Long(5, d.Point);
         s.Long(6, d.PointBeforeRoll);
         s.Long(7, d.PointBeforeLastRoll);
         s.Long(8, d.Die1);
         s.Long(9, d.Die2);
         s.Long(12, d.FirePointsMade);
         s.Long(13, d.LcgSeed);
         s.Long(14, d.LastSeed);
         s.Long(31, d.AllSmallTallMask);
         s.Long(32, d.RollsWithoutSeven);
     }},
    {16, 0, [](S& s, Globals& G, GameFileRefs&, int) {  // sounds and the generator
         auto& d = G.dice;
         s.LongCur(8, d.StickPersonVoice);
         s.LongCur(9, d.DiceSound);
         s.LongCur(10, d.CheckSound);
         s.LongCur(11, d.WinSound);
         s.LongCur(12, d.DisableAutoBetSounds);
         s.LongCur(13, d.DisableAllSound);
         s.LongCur(25, d.RngChoice);
         s.LongCur(26, d.UserSeedMode);
         s.LongCur(28, d.UseSkewedProbability);
         // The double travels as a Money amount and is set only when reading, so a save leaves the
         // live value as it was.
         Money outOfN = Money::FromDouble(d.RollsOutOfN);
         s.Cur(30, outOfN);
         if (!s.Writing()) d.RollsOutOfN = outOfN.ToDouble();
     }},
    // Records 37 to 416: roll statistics.
    {37, 380, [](S& s, Globals& G, GameFileRefs&, int) {
         auto& d = G.dice;
         // The file runs through the events of one column, memory through the columns of one
         // event: v = 92 is column 1, event 1, at index 46.
         s.PackedLong(64, 45 * 91, [&](int v) -> int64_t& { return d.RollEventCounts[size_t(v / 91 + 45 * (v % 91))]; });
         // The counts exist only as clock differences, so a plain copy gives the record something
         // to refer to. Assign also runs on a save, where it puts equal counts back.
         auto since = d.RollsSinceEvent.Values();
         s.PackedLong(32, 91, [&](int v) -> int64_t& { return since[size_t(v)]; });
         d.RollsSinceEvent.Assign(since);
         // Event 0 is left out: v = 0 is event 1 with gap 0, v = 202 event 2 with gap 1, at index
         // 93.
         s.PackedLong(64, 90 * 201,
                      [&](int v) -> int64_t& { return d.EventGapCounts[size_t(1 + v / 201 + 91 * (v % 201))]; });
         // Kind changes fastest, then total, then column: v = 37 is column 1, total 3, kind 2, at
         // index 541.
         s.PackedLong(64, 45 * 33, [&](int v) -> int64_t& {
             const int col = v / 33, total = 2 + (v % 33) / 3, kind = 1 + v % 3;
             return d.ComeOutResults[size_t(col + 45 * (total - 2) + 495 * (kind - 1))];
         });
         for (auto* a : {&d.HandCount, &d.RollCount.Settled(), &d.MostRollsInHand, &d.MostComeOutRollsInHand,
                         &d.MostPassesInHand, &d.MostMissesInHand})
             s.One([&] {
                 for (int i = 0; i < 45; ++i) s.Long(i, (*a)[size_t(i)]);
             });
     }},
    {417, 0, [](S& s, Globals& G, GameFileRefs&, int) {  // the hand counters
         auto& d = G.dice;
         s.Long(10, d.ComeOutRollsThisHand);
         s.Long(11, d.PassesThisHand);
         s.Long(12, d.MissesThisHand);
     }},
};

void Check(Globals& G) {
    auto& d = G.dice;
    for (int v : {d.Point, d.PointBeforeRoll, d.PointBeforeLastRoll})
        if (!InList(v, {0, 4, 5, 6, 8, 9, 10})) GameFileOutOfRange("Point");
    if (d.Die1 < 1 || d.Die1 > 6 || d.Die2 < 1 || d.Die2 > 6) GameFileOutOfRange("dice");
    if (d.RngChoice < 0 || d.RngChoice > 7) GameFileOutOfRange("RngChoice");
    // A sound choice names an entry of its list, or past the last entry
    // "< random >" (the dice, check and win lists with more than one entry).
    auto sound = [](int32_t& v, const std::vector<std::string>& list, bool random) {
        const int32_t n = int32_t(list.size()) - 1;
        // A bad choice falls back to 0 and is not reported as out of range. With three entries a
        // random list takes 0 to 4; with one entry, only 0 and 1.
        if (v < 0 || v > n + (random && n > 1 ? 1 : 0)) v = 0;
    };
    sound(d.StickPersonVoice, d.StickPersonVoices, false);
    sound(d.DiceSound, d.DiceSounds, true);
    sound(d.CheckSound, d.CheckSounds, true);
    sound(d.WinSound, d.WinSounds, true);
}

void Opened(const GameFileRefs&) {
    auto& d = g.dice;
    d.DiceTotal = d.Die1 + d.Die2;
    // The Fire bet pays by how many different points were made: one bit of
    // the stored mask for each of the six.
    d.FirePointCount = std::popcount(uint32_t(d.FirePointsMade) & 0x3fu);
    SetStickPersonSounds();
}

}  // namespace

const GameFileSubsystem kDiceGameFile = {.name = "dice", .head = kHead, .check = Check, .opened = Opened};
