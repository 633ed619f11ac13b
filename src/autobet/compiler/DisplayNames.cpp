/*
 * Turns numeric codes into the quoted names that messages show. Functions are looked up in one
 * fixed table. Variables come from three sources: bet names from the game state, numbered
 * checkstack names built from the code, and a second fixed table for the rest. The two functions
 * differ on an unknown code: one returns an empty string, the other a general word, so a caller's
 * sentence has a subject only in the second case.
 */
#include "autobet/compiler/DisplayNames.h"

#include "state/Globals.h"

namespace {

struct CodeName {
    int32_t code;
    const char* name;
};

// Searched by code only, so the order of entries is free and a name may occur twice, as "Die" does
// for 11 and 190. A code must stay unique, since the first match wins.
const CodeName kFunctionNames[] = {
    {1, "Lay"}, {2, "DontCome"}, {3, "DontComeOdds"}, {4, "Come"}, {5, "ComeOdds"}, {6, "Place"}, {7, "Buy"},
    {8, "Big"}, {9, "Hardway"}, {10, "Hop"}, {11, "Die"},
    {21, "Checkstack"},
    {31, "% of rolls probable"}, {32, "# of rolls probable"}, {33, "% of rolls"}, {34, "# of rolls"},
    {35, "# of rolls since last"}, {36, "% of rolls probable true"}, {37, "# of rolls probable true"},
    {46, "# of points"}, {47, "% of points"},
    {50, "Player"},
    {100, "Sqr"}, {101, "Int"}, {102, "Abs"}, {104, "Asc"}, {110, "Average Bankroll"}, {117, "Val"}, {118, "Len"},
    {125, "Input"},
    {126, "Highest"}, {127, "Lowest"}, {128, "Average"}, {129, "StdDev"}, {130, "Sum"}, {131, "Count"},
    {132, "Highest$"}, {133, "Lowest$"},
    {190, "Die"}, {203, "Instr"},
    {800, "Checkstack Name"}, {801, "Left$"}, {802, "Right$"}, {803, "RemoveLeft$"}, {804, "RemoveRight$"},
    {805, "Mid$"}, {806, "RemoveMid$"}, {809, "Insert$"}, {810, "Str$"}, {811, "Chr$"}, {812, "Space$"},
    {825, "Input$"}, {850, "Playername"},
};

// Holds no code from 1 to 91, 100 to 199 or 800 to 899; VariableDisplayName names those itself.
const CodeName kVariableNames[] = {
    {651, "Available bankroll"},
    {670, "Autohandle winning bets"}, {671, "Autohandle losing bets"},
    {700, "Autotake full odds"}, {701, "Autolay full odds"}, {702, "Autodown place bets"}, {703, "Autopass the dice"},
    {1100, "Comps"}, {1200, "Simulated hours"},
    {1301, "Bankroll"}, {1302, "High bankroll"}, {1303, "Low bankroll"},
    {1500, "# of hands"}, {1501, "Most rolls in a hand"}, {1502, "Avg rolls per hand"},
    {1503, "Most comeout rolls in a hand"}, {1504, "Avg comeout rolls per hand"}, {1505, "Most passes in a hand"},
    {1506, "Avg passes per hand"}, {1507, "Most misses in a hand"}, {1508, "Avg misses per hand"},
    {2501, "% of rolls probable"}, {2502, "# of rolls probable"}, {2503, "% of rolls"}, {2504, "# of rolls"},
    {2505, "# of rolls since last"}, {2506, "% of rolls probable true"}, {2507, "# of rolls probable true"},
    {2508, "# of rolls probable skew"}, {2509, "% of rolls probable skew"},
    {2600, "# of comeout rolls"}, {2601, "% of comeout rolls"}, {2602, "# of passes"}, {2603, "% of passes"},
    {2604, "# of misses"}, {2605, "% of misses"},
    {3000, "Initializing script"}, {3001, "Beginning new session"}, {3002, "Beginning new hand (new shooter)"},
    {3005, "Dice roll file end reached"}, {3006, "Dice roll file next roll #"}, {3007, "Dice roll file length"},
    {3200, "Shooter"}, {3201, "Last shooter"}, {3203, "Bettor"},
    {3300, "Shooter passes"}, {3301, "Shooter misses"},
    {3500, "Point"}, {3501, "Last point"}, {3510, "Dice total"}, {3511, "Dice combo"}, {3512, "Die1"},
    {3513, "Die2"},
    {3603, "Rolls per hour"}, {3610, "Minimum bet"}, {3611, "Maximum bet"},
    {3655, "Seed"}, {3672, "RNG"}, {3691, "Comp rate"}, {3693, "Date/Time"}, {3694, "Date"}, {3695, "Time"},
    {3697, "Answer"}, {3698, "Rnd"},
    {3704, "Next roll is a comeout roll"}, {3705, "Next roll is not a comeout roll"},
    {3706, "Last roll was a comeout roll"}, {3707, "Last roll was not a comeout roll"}, {3708, "Seven out"},
    {4606, "# of points"}, {4607, "% of points"},
};

// The returned pointer is to a string literal and stays valid for the whole run; null means the
// code is not in the table.
template <size_t N>
const char* Find(const CodeName (&table)[N], int32_t code) {
    for (const CodeName& c : table)
        if (c.code == code) return c.name;
    return nullptr;
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

}  // namespace

std::string FunctionDisplayName(int32_t code) {
    const char* name = Find(kFunctionNames, code);
    return name ? Quoted(name) : std::string();
}

std::string VariableDisplayName(int32_t code) {
    // Read at each call, so the message follows the bet names now in force; BetName must reach
    // index 91.
    if (code >= 1 && code <= 91) return Quoted(g.bets.BetName[size_t(code)]);
    // Code 117 gives "Checkstack17".
    if (code >= 100 && code <= 199) return Quoted("Checkstack" + std::to_string(code - 100));
    if (const char* name = Find(kVariableNames, code)) return Quoted(name);
    if (code >= 800 && code <= 899) return Quoted("Checkstackname" + std::to_string(code - 800));
    // Codes that may be assigned but have no entry, such as 603, end up here too.
    return Quoted("Variable");
}
