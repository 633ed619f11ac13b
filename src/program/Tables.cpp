/*
 * Fills three kinds of lookup data in the shared state `g`: the display name of each listed bet
 * number, a rank for (bet, seat) pairs that fixes the order of drawing, and the lists of sound
 * files found on disk with a default choice for each. The three builders do not depend on one
 * another's results. Each clears or replaces what it fills, so calling one again gives a fresh
 * result. The sound lists keep their count as text in slot 0 and the names from slot 1, so a
 * selection of 0 means none.
 */
#include "program/Tables.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>

#include "state/Globals.h"
#include "core/Numeric.h"

namespace {

struct NamedBet { int bet; const char* name; };
// The number in a row is the index into BetName, so the order of rows does not matter, but a
// number must fit that array and a repeated one would overwrite the earlier name.
constexpr NamedBet kBetNames[] = {
    {1, "Lay 4"}, {2, "Lay 5"}, {3, "Lay 6"}, {4, "Lay 8"}, {5, "Lay 9"}, {6, "Lay 10"},
    {7, "Don't Come 4"}, {8, "Don't Come 5"}, {9, "Don't Come 6"}, {10, "Don't Come 8"},
    {11, "Don't Come 9"}, {12, "Don't Come 10"},
    {13, "Don't Come 4 Odds"}, {14, "Don't Come 5 Odds"}, {15, "Don't Come 6 Odds"},
    {16, "Don't Come 8 Odds"}, {17, "Don't Come 9 Odds"}, {18, "Don't Come 10 Odds"},
    {19, "Come 4"}, {20, "Come 5"}, {21, "Come 6"}, {22, "Come 8"}, {23, "Come 9"}, {24, "Come 10"},
    {25, "Come 4 Odds"}, {26, "Come 5 Odds"}, {27, "Come 6 Odds"}, {28, "Come 8 Odds"},
    {29, "Come 9 Odds"}, {30, "Come 10 Odds"},
    {31, "Place 4"}, {32, "Place 5"}, {33, "Place 6"}, {34, "Place 8"}, {35, "Place 9"}, {36, "Place 10"},
    {37, "Buy 4"}, {38, "Buy 5"}, {39, "Buy 6"}, {40, "Buy 8"}, {41, "Buy 9"}, {42, "Buy 10"},
    {43, "Pass Line"}, {44, "Pass Line Odds"}, {45, "Come"}, {46, "Don't Pass"},
    {47, "Don't Pass Odds"}, {48, "Don't Come"}, {49, "Field"}, {50, "Big 6"}, {51, "Big 8"},
    {52, "Hard 4"}, {53, "Hard 6"}, {54, "Hard 8"}, {55, "Hard 10"},
    {56, "Two"}, {57, "Three"}, {58, "Seven"}, {59, "Eleven"}, {60, "Twelve"}, {61, "Craps"},
    {62, "C and E"}, {63, "Horn"}, {64, "World"}, {65, "Over 7"}, {66, "Under 7"},
    {67, "Hop 13"}, {68, "Hop 14"}, {69, "Hop 15"}, {70, "Hop 16"}, {71, "Hop 22"}, {72, "Hop 23"},
    {73, "Hop 24"}, {74, "Hop 25"}, {75, "Hop 26"}, {76, "Hop 33"}, {77, "Hop 34"}, {78, "Hop 35"},
    {79, "Hop 36"}, {80, "Hop 44"}, {81, "Hop 45"}, {82, "Hop 46"}, {83, "Hop 55"},
    {84, "All Small"}, {85, "All Tall"}, {86, "Make All"}, {87, "4 Rolls No 7"},
    {88, "Point 7"}, {89, "7 Point 7"}, {90, "Midway"}, {91, "Fire"},
    {101, "CheckStack #1"}, {102, "CheckStack #2"}, {103, "CheckStack #3"}, {104, "CheckStack #4"},
};

// One row of step 3 of the chip draw order: these bets in turn, each for
// these seats in order.
struct OrderRow {
    // An initializer_list does not own its elements. They stay valid here because the rows are
    // brace-initialised in place and their arrays live as long as `rows`.
    std::initializer_list<int> bets;
    std::initializer_list<int> seats;
};

}  // namespace

void BuildBetNames() {
    // Clearing first leaves numbers without a row empty.
    for (auto& n : g.bets.BetName) n.clear();
    for (const auto& b : kBetNames) g.bets.BetName[size_t(b.bet)] = b.name;
}

void BuildChipDrawOrder() {
    auto& order = g.bets.ChipDrawOrder;
    order.fill(0);
    int counter = 0;
    // Pre-increment makes the first rank 1, so 0 can mean that a pair has no place in the order. A
    // pair numbered twice would keep the later rank and leave a gap at the earlier one.
    auto number = [&](int bet, int seat) { order[size_t(BS(bet, seat))] = ++counter; };

    // 1. Checkstack bets 100..200 of every seat.
    for (int seat = 1; seat <= 8; ++seat)
        for (int bet = 100; bet <= 200; ++bet) number(bet, seat);
    // 2. The line bets and their odds.
    for (int seat = 1; seat <= 8; ++seat)
        for (int bet : {44, 43, 47, 46}) number(bet, seat);
    // 3. The centre and field bets, by bet and seat order.
    const OrderRow rows[] = {
        {{50}, {2, 1, 3, 4}},
        {{51}, {2, 1, 3, 4, 7, 8, 6, 5}},
        {{50}, {7, 8, 6, 5}},
        {{90}, {1, 2, 3, 4, 8, 7, 6, 5}},
        {{91}, {1, 2, 3, 4, 8, 7, 6, 5}},
        {{58}, {1, 2, 3, 4, 8, 7, 6, 5}},
        {{61}, {1, 2, 3, 4, 8, 7, 6, 5}},
        {{84}, {1, 2, 3, 4, 8, 7, 6, 5}},
        {{63}, {3, 4, 2, 1, 6, 5, 7, 8}},
        {{88}, {3, 4, 2, 1, 6, 5, 7, 8}},
        {{64}, {3, 4, 5, 6, 2, 1, 8, 7}},
        {{78, 75, 80, 77, 66, 69, 76, 73, 70, 74}, {8, 7, 6, 5, 4, 3, 2, 1}},
        {{82, 83, 81, 65, 67, 71, 68, 72, 79}, {1, 2, 3, 4, 5, 6, 7, 8}},
        {{89, 87}, {3, 4, 2, 1, 6, 5, 7, 8}},
        {{59, 57}, {3, 2, 4, 1, 5, 8, 6, 7}},
        {{60, 56}, {6, 7, 5, 8, 4, 1, 3, 2}},
        {{85}, {2, 3, 1, 4, 8, 5, 7, 6}},
        {{86}, {3, 2, 4, 1, 5, 8, 6, 7}},
        {{55, 52}, {3, 2, 4, 1, 5, 8, 6, 7}},
        {{53, 54}, {6, 7, 5, 8, 4, 1, 3, 2}},
        {{48}, {2, 1, 3, 4, 7, 8, 6, 5}},
    };
    // One bet goes through its whole seat list before the next bet of the row starts. Bet 50 has
    // two rows so that bet 51 comes between its two halves.
    for (const auto& row : rows)
        for (int bet : row.bets)
            for (int seat : row.seats) number(bet, seat);
    for (int seat = 1; seat <= 8; ++seat) { number(49, seat); number(45, seat); }

    // 4. The number bets: twelve blocks of 28, one point number and four seats each.
    auto block = [&](int p, std::initializer_list<int> seatList) {
        // Maps the point to its place among 4, 5, 6, 8, 9, 10, the order the bet numbers follow
        // within each group of six. Point 8 gives 3, hence Lay 4, Don't Come 10, Come 22, Place 34
        // and Buy 40.
        const int idx = (p == 4) ? 0 : (p == 5) ? 1 : (p == 6) ? 2 : (p == 8) ? 3 : (p == 9) ? 4 : 5;
        const int lay = 1 + idx, dontCome = 7 + idx, dontComeOdds = 13 + idx, come = 19 + idx,
                  comeOdds = 25 + idx, place = 31 + idx, buy = 37 + idx;
        // The loops below index four seats without a check, so a seat list must hold at least
        // four.
        const int* s = seatList.begin();
        for (int k = 0; k < 4; ++k) { number(dontCome, s[k]); number(dontComeOdds, s[k]); }
        for (int k = 0; k < 4; ++k) number(lay, s[k]);
        // Place and buy are split: the first two seats are numbered before the come bets, the last
        // two after them. The block total is 8 + 4 + 4 + 8 + 4 = 28.
        for (int k = 0; k < 2; ++k) { number(place, s[k]); number(buy, s[k]); }
        for (int k = 0; k < 4; ++k) { number(come, s[k]); number(comeOdds, s[k]); }
        for (int k = 2; k < 4; ++k) { number(place, s[k]); number(buy, s[k]); }
    };
    for (int p : {4, 5, 6, 8, 9, 10}) block(p, {2, 1, 3, 4});
    // The second half runs the points backwards. Steps 1 to 3 use ranks 1 to 1192, the six blocks
    // above 1193 to 1360, and these 1361 to 1528.
    for (int p : {10, 9, 8, 6, 5, 4}) block(p, {7, 8, 6, 5});
}

namespace {

void SortNoCase(std::vector<std::string>& names) {
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        std::string la = ToLower(a), lb = ToLower(b);
        // Names that differ only in case fall back to an exact comparison, which keeps the order
        // the same whatever order the folder is read in.
        return la != lb ? la < lb : a < b;
    });
}

}  // namespace

std::vector<std::string> ListFolder(const std::string& folder, const std::string& extension) {
    std::vector<std::string> names;
    std::error_code ec;
    // With `ec` given, a folder that cannot be opened yields an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder.empty() ? "." : folder, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        std::string name = entry.path().filename().string();
        // The length test keeps the subtraction from wrapping below zero and leaves out a file
        // named by the extension alone.
        if (name.size() > extension.size() &&
            EqualsNoCase(std::string_view(name).substr(name.size() - extension.size()), extension))
            names.push_back(name);
    }
    SortNoCase(names);
    return names;
}

void BuildSoundLists(const std::vector<std::string>& folders) {
    auto& d = g.dice;
    // The names of every folder, each once (a folder named twice is read once).
    const auto listAll = [&](const char* ext) {
        std::vector<std::string> names;
        std::vector<std::string> read;
        for (const std::string& folder : folders) {
            // An empty name is skipped because ListFolder would read the current directory for it.
            // Folders are compared as text, so two spellings of one folder are both read, and the
            // name check below drops the repeats.
            if (folder.empty() || std::find(read.begin(), read.end(), folder) != read.end()) continue;
            read.push_back(folder);
            for (std::string& name : ListFolder(folder, ext))
                if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
        }
        // Each folder's names come sorted, but joined together they need sorting again.
        SortNoCase(names);
        return names;
    };
    // 1. Stick-person call sets: the file name less its call number and ".stk".
    d.StickPersonVoices.assign(1, "0");
    for (const auto& name : listAll(".stk")) {
        if (name.size() <= 6) continue;  // no set name can be formed
        // Six characters are cut: ".stk" and two for the call number, so "Anna07.stk" gives
        // "Anna".
        std::string set = name.substr(0, name.size() - 6);
        // The search starts after slot 0, so a set named like the count text there is not taken
        // for a duplicate.
        if (std::find(d.StickPersonVoices.begin() + 1, d.StickPersonVoices.end(), set) == d.StickPersonVoices.end())
            d.StickPersonVoices.push_back(set);
    }
    const int voices = int(d.StickPersonVoices.size()) - 1;
    d.StickPersonVoices[0] = std::to_string(voices);
    d.StickPersonVoice = voices > 0 ? 1 : 0;

    auto fill = [&](std::vector<std::string>& list, const char* ext) {
        auto names = listAll(ext);
        list.assign(1, std::to_string(names.size()));
        list.insert(list.end(), names.begin(), names.end());
        return int(names.size());
    };
    // 2. Dice sounds, "soft.dce" by default.
    int n = fill(d.DiceSounds, ".dce");
    d.DiceSound = 0;
    // The loop runs on after a match, so among names differing only in case the last one is
    // chosen.
    for (int i = 1; i <= n; ++i)
        if (ToLower(d.DiceSounds[size_t(i)]) == "soft.dce") d.DiceSound = i;
    // Without a "soft.dce" the first sound is taken; with no sounds the selection stays 0.
    if (n > 0 && d.DiceSound == 0) d.DiceSound = 1;
    // 3. Win sounds.
    n = fill(d.WinSounds, ".win");
    // Two or more sounds select the second, one selects the first, none gives 0.
    d.WinSound = n > 1 ? 2 : n;
    // 4. Chip sounds.
    n = fill(d.CheckSounds, ".chp");
    // Four or more select the fourth, one to three the first, none gives 0.
    d.CheckSound = n > 3 ? 4 : (n > 0 ? 1 : 0);
}
