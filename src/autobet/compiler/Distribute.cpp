#include "autobet/compiler/Distribute.h"

#include "autobet/compiler/StageSupport.h"
#include "state/Globals.h"

namespace {

// The bet families: whole, inside (5, 6, 8, 9) and outside (4, 5, 9, 10),
// by the first bet number of each family.
struct Family {
    int code;       // code of the whole family; inside is code + 1, outside code + 2
    int firstBet;   // bet number of the family's 4
};
const Family kFamilies[] = {
    {4000, 1}, {4010, 7}, {4020, 13}, {4030, 19}, {4040, 25}, {4050, 31}, {4060, 37},
};

std::vector<int> Range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
}

bool Offered(int bet) {
    const auto& b = g.bets;
    if (bet == 50 || bet == 51) return b.UseBig68 == kOn;
    if (bet >= 84 && bet <= 89) return b.UseSpecialPropBets == kOn;
    if (bet == 90) return b.UseMidwayBet == kOn;
    if (bet == 91) return b.UseFireBet == kOn;
    return true;
}

}  // namespace

std::vector<int> GroupMembers(int code) {
    for (const Family& f : kFamilies) {
        const int b = f.firstBet;
        if (code == f.code) return Range(b, b + 5);
        if (code == f.code + 1) return {b + 1, b + 2, b + 3, b + 4};
        if (code == f.code + 2) return {b, b + 1, b + 4, b + 5};
    }
    switch (code) {
        case 4070: return {50, 51};
        case 4071: return Range(52, 55);
        case 4072: return Range(67, 83);
        case 980: return Range(100, 199);
        case 990: return Range(800, 899);
        case 4100: {
            std::vector<int> bets;
            for (int bet = 1; bet <= 91; ++bet)
                if (Offered(bet)) bets.push_back(bet);
            return bets;
        }
        default: return {};
    }
}

void CompileVariablesDistribute(int, CompileSpan& span) {
    try {
        TokenArray& t = g.autobet.ScriptTokens;
        // The members go in behind their groups once the whole script has
        // been read: the scan meets only the script's own tokens.
        TokenInsertions members;
        for (size_t i = 1; i < t.size(); ++i) {
            if (t[i].kind != tk::Variable || t[i].value != double(int(t[i].value))) continue;
            const std::vector<int> list = GroupMembers(int(t[i].value));
            if (list.empty()) continue;
            const size_t slots = (t[i].value == 980 || t[i].value == 990) ? 1 : 4;
            if (i + slots >= t.size()) continue;
            members.Before(i + 1 + slots);
            for (size_t m = 1; m < list.size(); ++m) {
                members.Add({tk::Separator, 0});
                members.Add({tk::Variable, double(list[m])});
                for (size_t s = 0; s < slots; ++s)
                    members.Add({tk::Player - int32_t(s), double(int64_t(t[i + 1 + s].value))});
            }
            t[i].value = list[0];
            i += slots;
        }
        members.Into(t);
    } catch (const std::exception& e) {
        TrapCompileError("CompileVariablesDistribute", e, span);
    }
}
