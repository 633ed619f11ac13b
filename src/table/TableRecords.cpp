/*
 * Moves the table's settings and loose checks between the globals and the game file, the same
 * field calls serving reading and writing. The number of loose checks travels ahead of them:
 * Saving stores it in f.looseChecks, the head entry for the view carries it, and LooseChecks sizes
 * its list from it when reading. Check then tests what was read, and Opened rebuilds the values
 * derived from it.
 */
#include "table/TableRecords.h"

#include "table/CheckArt.h"
#include "table/ChipSpots.h"
#include "table/ChipStacks.h"
#include "table/TableView.h"

namespace {

using S = RecordStream;

constexpr GameRecordShare kHead[] = {
    {4, 1, [](S& s, Globals& G, GameFileRefs&, int) {  // the saved views
         s.One([&] {
             // A view's four values lie side by side in the record but ten apart in SavedViews:
             // view 2's value 3 is field 11 in the file and element 32 in memory.
             for (int v = 0; v <= 9; ++v)
                 for (int i = 0; i <= 3; ++i) s.Long(4 * v + i, G.table.SavedViews[size_t(v + 10 * i)]);
         });
     }},
    {11, 0, [](S& s, Globals& G, GameFileRefs& f, int) {  // the view and the loose checks' count
         auto& t = G.table;
         s.Long(15, t.ViewAngle);
         s.Long(16, t.ViewOriginX);
         s.Long(17, t.ViewOriginY);
         s.Long(18, t.ViewWidth);
         s.Long(19, f.looseChecks);
     }},
    {16, 0, [](S& s, Globals& G, GameFileRefs&, int) {  // checks, dice and printing colours
         auto& t = G.table;
         s.LongCur(2, t.CheckStyle);
         s.LongCur(3, t.DiceStyle);
         s.LongCur(4, t.DiceAction);
         s.LongCur(6, t.UseCentsSymbol);
         s.LongCur(7, t.AutoArrangeChips);
         s.LongCur(21, t.PrintPositiveColor);
         s.LongCur(22, t.PrintNegativeColor);
         s.LongCur(23, t.PrintAccentColor);
     }},
    {34, 2, [](S& s, Globals& G, GameFileRefs&, int) {  // colours and textures
         auto& t = G.table;
         s.One([&] {
             for (int i = 0; i <= 44; ++i) s.Long(i, t.TableColors[size_t(i)]);
         });
         s.One([&] {
             for (int i = 0; i <= 4; ++i) s.Long(i, t.TableTextures[size_t(i)]);
             s.Long(5, t.SpotlightLevel);
         });
     }},
    {419, 0, [](S& s, Globals& G, GameFileRefs&, int) {  // the table window's menus and status boxes
         auto& t = G.table;
         s.Long(0, t.AutoSizeChecked);
         s.Long(1, t.EnterBetVisible);
         s.Long(2, t.DisplayBetAmounts);
         s.Long(4, t.EnterBetTag);
         s.Long(5, t.PropPanel);
         s.Long(6, t.StatusBoxPlacement);
         s.Long(38, t.StatusBoxSize);
     }},
};

// The loose checks, 25 to a record: seat, bet, kind, x and y of each.
void LooseChecks(S& s, Globals& G, GameFileRefs& f) {
    auto& chips = G.table.LooseChips;
    // Reading first replaces the list with blank entries, as many as the head announced, so the
    // loop below can run alike in both directions.
    if (!s.Writing()) chips.assign(size_t(f.looseChecks), LooseChip{});
    for (size_t n = 0; n < chips.size(); ++n) {
        // Check 27 gives m = 2, so it fills fields 10 to 14 of the second record. Sixty checks
        // make records of 25, 25 and 10, and an empty list makes none.
        const int m = int(n % kLooseChipsPerRecord);
        if (m == 0) s.Begin();
        LooseChip& c = chips[n];
        s.Int16(5 * m, c.seat);
        s.Int16(5 * m + 1, c.bet);
        s.Int16(5 * m + 2, c.kind);
        s.Int16(5 * m + 3, c.x);
        s.Int16(5 * m + 4, c.y);
        if (m == kLooseChipsPerRecord - 1 || n + 1 == chips.size()) s.End();
    }
}

// The count field is 32 bits wide and signed, hence the cap before narrowing.
void Saving(GameFileRefs& f) { f.looseChecks = int32_t(std::min<size_t>(g.table.LooseChips.size(), 0x7fffffff)); }

// A loose check with an impossible seat, bet or kind is reported as out of range, while a bad
// setting is quietly replaced.
void Check(Globals& G) {
    auto& t = G.table;
    for (const LooseChip& c : t.LooseChips)
        if (!IsValidLooseChip(c.seat, c.bet, c.kind)) GameFileOutOfRange("loose check");
    // Settings that fall back to a safe value.
    t.ViewWidth = CheckedViewWidth(t.ViewWidth);
    // The remainder of a negative angle is negative in C++, so a turn is added before the second
    // remainder: -30 becomes 330.
    t.ViewAngle = ((t.ViewAngle % 360) + 360) % 360;
    if (t.CheckStyle < 1 || t.CheckStyle > 7) t.CheckStyle = 2;
    t.DiceStyle = CheckedDiceStyle(t.DiceStyle);
    if (t.DiceAction < 0 || t.DiceAction > 2) t.DiceAction = 0;
    if (t.PropPanel < 1 || t.PropPanel > 3) t.PropPanel = 1;
    if (!InList(t.StatusBoxPlacement, {0, 94, 95, 96, 97, 98, 99})) t.StatusBoxPlacement = 95;
    if (t.SpotlightLevel < 0 || t.SpotlightLevel > 3) t.SpotlightLevel = 1;
    for (int32_t& x : t.TableTextures)
        if (x < 0 || x > 15) x = 0;
}

void Opened(const GameFileRefs&) {
    auto& t = g.table;
    // The angle comes first because UpdateViewScales multiplies the scale by the cosine and sine
    // set here.
    SetViewAngle(t.ViewAngle);
    UpdateViewScales();
    // The table window's menus and the bet entry box.
    for (Flag* fl : {&t.AutoSizeChecked, &t.EnterBetVisible, &t.DisplayBetAmounts}) *fl = ToFlag(*fl != 0);
    if (!((t.EnterBetTag >= 1 && t.EnterBetTag <= 83) || (t.EnterBetTag >= 101 && t.EnterBetTag <= 104))) t.EnterBetTag = 1;
    if (t.StatusBoxSize < 0 || t.StatusBoxSize > 3) t.StatusBoxSize = 0;
    // The chip spots the file does not hold: the Midway bet's follow the
    // Big 6/8 option, the CheckStacks' the rail slots just read.
    SetMidwaySpots();
    for (int seat = 1; seat <= 8; ++seat) SetCheckStackSpots(seat);
}

}  // namespace

const GameFileSubsystem kTableGameFile = {
    .name = "table", .head = kHead, .tail = LooseChecks, .saving = Saving, .check = Check, .opened = Opened};
