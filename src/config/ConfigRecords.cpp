#include "config/ConfigRecords.h"

namespace {

using S = RecordStream;

constexpr GameRecordShare kHead[] = {
    {11, 0, [](S& s, Globals& G, GameFileRefs&, int) { s.Long(25, G.config.ConfigurePlayer); }},
    {16, 0, [](S& s, Globals& G, GameFileRefs&, int) {  // options
         auto& cf = G.config;
         s.LongCur(0, cf.ConfigTab);
         s.Cur(5, cf.RollsPerHour);
         for (int w = 1; w <= 3; ++w) {
             int32_t mask = int32_t(cf.CompBets[size_t(w)]);
             s.LongCur(13 + w, mask);
             cf.CompBets[size_t(w)] = uint32_t(mask);
         }
         s.LongCur(17, cf.BaseComps);
         s.LongCur(18, cf.CompsUseTrueProbs);
         s.Cur(19, cf.CompRate);
         // The notices and the mouse option are set on the Options tab and
         // kept with the common services.
         s.LongCur(20, G.core.NoticeFlags);
         s.LongCur(24, G.core.SnapMouse);
         s.LongCur(29, cf.ProbabilityDisplay);
     }},
    {17, 0, [](S& s, Globals& G, GameFileRefs&, int) { s.LongCur(23, G.config.ReturnAbandonedBets); }},
    {18, 0, [](S& s, Globals& G, GameFileRefs&, int) {  // the advantage and payoff tables' scroll positions
         s.LongCur(2, G.config.AdvantageScroll);
         s.LongCur(3, G.config.PayoffsScroll);
     }},
};

void Check(Globals& G) {
    auto& cf = G.config;
    CheckGameFileSeat(cf.ConfigurePlayer, "ConfigurePlayer");
    // The comp rate's box holds five characters.
    CheckGameFileAmount(cf.CompRate, 0, 99999, "comp rate");
    // Settings that fall back to a safe value.
    if (cf.ProbabilityDisplay < 0 || cf.ProbabilityDisplay > 3) cf.ProbabilityDisplay = 0;
    if (cf.BaseComps < 0 || cf.BaseComps > 2) cf.BaseComps = 0;
    for (int32_t* row : {&cf.AdvantageScroll, &cf.PayoffsScroll})
        if (*row < 0) *row = 0;
    if (cf.ConfigTab < 0 || cf.ConfigTab > 9) cf.ConfigTab = 0;
}

}  // namespace

const GameFileSubsystem kConfigGameFile = {.name = "configuration", .head = kHead, .check = Check};
