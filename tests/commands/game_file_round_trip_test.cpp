// Every listed slot of every record of the game file is read and written:
// each slot of a saved game is given a value other than the one a new game
// writes, the file is opened in a fresh state, and saved again with nothing
// kept from the file it was read from; every value must come back.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "autobet/ScriptSlots.h"
#include "state/Globals.h"
#include "program/Defaults.h"
#include "program/Tables.h"
#include "commands/GameFile.h"
#include "state/KnownFiles.h"
#include "core/Records.h"
#include "support/FakeGameWindows.h"
#include "support/FakePorts.h"
#include "support/FreshChoices.h"
#include "support/TempAppFolder.h"

namespace {

enum class Kind { Single, Long, Cur, Int16, Text };

// What a slot is set to. `toggle` flags get the other truth value than the
// new game's; the others get `value` (money slots as raw 1/10,000) or `text`.
struct Slot {
    int record;  // from 1; for a seat block, the record's place in it (r + n)
    int slot;
    Kind kind;
    double value = 0;
    bool toggle = false;
    std::string text = {};
    int width = 256;  // of a text: 200 for the path of a PathStampRecord
};

struct Table {
    std::vector<Slot> head, seat;

    static std::vector<Slot>& Of(Table& t, bool seat) { return seat ? t.seat : t.head; }
    void Flags(bool seat, int record, std::initializer_list<int> slots, Kind kind) {
        for (int s : slots) Of(*this, seat).push_back({record, s, kind, 0, true});
    }
    void FlagRange(bool seat, int record, int first, int last, Kind kind) {
        for (int s = first; s <= last; ++s) Of(*this, seat).push_back({record, s, kind, 0, true});
    }
    // A value of NaN stands for a flag's other truth value.
    void Value(bool seat, int record, int slot, Kind kind, double v) {
        Of(*this, seat).push_back({record, slot, kind, std::isnan(v) ? 0 : v, std::isnan(v)});
    }
    // Long as money: a whole amount.
    void Whole(bool seat, int record, int slot, int v) { Value(seat, record, slot, Kind::Cur, v * 10000.0); }
    void Range(bool seat, int record, int first, int last, Kind kind, double base, double step) {
        for (int s = first; s <= last; ++s) Value(seat, record, s, kind, base + step * (s - first));
    }
    void Text(bool seat, int record, const std::string& text, int width = 256) {
        Of(*this, seat).push_back({record, 0, Kind::Text, 0, false, text, width});
    }
    // A packed array of `count` values from `record` on, `perRecord` to a
    // record; `at(v)` is the v-th value.
    void Packed(bool seat, int record, int count, int perRecord, Kind kind, const std::function<double(int)>& at) {
        for (int v = 0; v < count; ++v) Value(seat, record + v / perRecord, v % perRecord, kind, at(v));
    }
};

// The slots of records 2 to 423 and of a seat block, with their values.
Table SlotTable() {
    Table t;
    const bool H = false, S = true;
    using K = Kind;
    // Records 2 and 3: the windows (flag, Top, Left, Height, Width) and the status boxes.
    t.Value(H, 2, 0, K::Single, 2);  // the table window maximised
    t.Range(H, 2, 1, 4, K::Single, 1200.5f, 333);
    for (auto [record, flag, sizable] : {std::tuple{2, 5, true}, {2, 10, false}, {2, 15, true}, {2, 20, true},
                                         {3, 0, true}, {3, 5, true}, {3, 10, false}, {3, 15, true}, {3, 20, true},
                                         {3, 26, false}, {3, 31, false}, {3, 36, true}, {3, 41, true}, {3, 46, false},
                                         {3, 51, true}, {3, 61, false}}) {
        t.Flags(H, record, {flag}, K::Single);
        t.Range(H, record, flag + 1, flag + (sizable ? 4 : 2), K::Single, 100 * flag + 17.25, 1000);
    }
    t.Range(H, 2, 30, 45, K::Single, 150, 15);  // status boxes, whole pixels
    t.Value(H, 3, 25, K::Single, 0.375);        // RollTotalsSplit
    t.Range(H, 3, 56, 59, K::Single, 2400, 120);
    t.Value(H, 3, 60, K::Single, 187);          // FileDialogFolderWidth
    t.Range(H, 4, 0, 39, K::Long, 700, 3);      // saved views
    // Record 11, but for the counts of seats and loose checks.
    const std::pair<int, int> position[] = {{1, 3}, {2, 6}, {3, 3}, {4, 6}, {5, 8}, {6, 6}, {7, 5}, {8, 2},
                                            {9, 6}, {12, 5}, {13, 12345}, {14, 777}, {15, 45}, {16, 30},
                                            {17, 40}, {18, 1400}, {21, 0x48}, {22, 0x08}, {23, 0x40}, {24, 6},
                                            {25, 3}, {26, 6}, {27, 3}, {28, 6}, {29, 0x48}, {30, 3},
                                            {31, 0x1234}, {32, 9}};
    for (auto [slot, v] : position) t.Value(H, 11, slot, K::Long, v);
    // Record 15: events log options.
    t.FlagRange(H, 15, 0, 2, K::Long);
    t.Value(H, 15, 3, K::Long, 14);
    t.FlagRange(H, 15, 4, 13, K::Long);
    // Record 16: options.
    for (auto [slot, v] : {std::pair{0, 7}, {1, 4}, {2, 5}, {3, 3}, {4, 2}, {8, 2}, {9, 4}, {10, 2}, {11, 1}, {14, 0x10},
                           {15, 0x300}, {16, 0x7}, {17, 2}, {20, 22}, {21, 1}, {22, 4}, {23, 14}, {25, 6}, {29, 2}})
        t.Whole(H, 16, slot, v);
    t.Value(H, 16, 5, K::Cur, 1234567);  // RollsPerHour, money
    t.Value(H, 16, 19, K::Cur, 1500);    // CompRate, money
    t.Value(H, 16, 30, K::Cur, 362500);  // RollsOutOfN 36.25
    t.Flags(H, 16, {6, 7, 12, 13, 18, 24, 26, 27, 28}, K::Cur);
    // Record 17: rules and limits.
    for (auto [slot, v] : {std::pair{0, 10}, {1, 2}, {2, 5000}, {3, 9000}, {4, 300}, {5, 4}, {6, 5}, {7, 6}, {22, 7}})
        t.Whole(H, 17, slot, v);
    for (auto [slot, v] : {std::pair{8, 1}, {9, 2}, {11, 2}, {14, 1}, {17, 2}}) t.Whole(H, 17, slot, v);
    t.Value(H, 17, 10, K::Cur, 400);  // LayVigPct 0.04
    t.Value(H, 17, 13, K::Cur, 300);  // BuyVigPct 0.03
    t.Flags(H, 17, {12, 15, 16, 18, 19, 20, 21, 23}, K::Cur);
    // Record 18: advantage and payoff tables, denominations.
    t.Flags(H, 18, {0, 1}, K::Cur);
    t.Whole(H, 18, 2, 12);
    t.Whole(H, 18, 3, 9);
    for (auto [slot, v] : {std::pair{4, 2}, {5, 10}, {6, 50}, {7, 200}, {8, 1000}}) t.Whole(H, 18, slot, v);
    // Records 19 to 33: payoff tables, items 1 to 3 (amount, "to" flag, base).
    auto payoff = [](int item, int v) { return item == 2 ? std::nan("") : 10000.0 * (7 + v % 11) + 1234; };
    t.Packed(H, 19, 300, 32, K::Cur, [&](int v) { return payoff(1 + v / 100, v); });
    t.Packed(H, 29, 6, 32, K::Cur, [&](int v) { return payoff(1 + v / 2, v); });
    t.Packed(H, 30, 15, 32, K::Cur, [&](int v) { return payoff(1 + v / 5, v); });
    t.Packed(H, 31, 18, 32, K::Cur, [&](int v) { return payoff(1 + v / 6, v); });
    t.Packed(H, 32, 63, 32, K::Cur, [&](int v) { return payoff(1 + v / 21, v); });
    t.Range(H, 34, 0, 44, K::Long, 0x102030, 0x10101);
    t.Range(H, 35, 0, 4, K::Long, 3, 2);
    t.Value(H, 35, 5, K::Long, 2);
    t.FlagRange(H, 36, 0, 100, K::Int16);
    // Records 37 to 416: roll statistics.
    t.Packed(H, 37, 45 * 91, 64, K::Long, [](int v) { return 1 + v; });
    t.Packed(H, 101, 91, 32, K::Long, [](int v) { return 2 + v; });
    t.Packed(H, 104, 90 * 201, 64, K::Long, [](int v) { return 3 + v; });
    t.Packed(H, 387, 45 * 33, 64, K::Long, [](int v) { return 4 + v; });
    for (int record = 411; record <= 416; ++record) t.Range(H, record, 0, 44, K::Long, record, 1);
    // Record 417: screen settings and hand counters.
    for (auto [slot, v] : {std::pair{1, 2}, {2, 0x123456}, {3, 5000}, {4, 30}, {5, 12}, {7, 3}, {8, 0x22}, {9, 4},
                           {10, 3}, {11, 2}, {12, 1}, {14, 1}, {15, 3}, {23, 3000}})
        t.Value(H, 417, slot, K::Long, v);
    t.Flags(H, 417, {6, 13, 16}, K::Long);
    t.Range(H, 417, 17, 22, K::Long, 0x010203, 0x20202);
    t.Text(H, 418, "S0S0SS  ");
    // Record 419: menus, status boxes, checkstacks, roll files, graph.
    for (auto [slot, v] : {std::pair{4, 49}, {5, 2}, {6, 97}, {8, 20}, {9, 11}, {10, 33}, {11, 5}, {12, 9}, {13, 3},
                           {15, 1}, {16, 0}, {18, 6}, {19, 4}, {20, 11}, {21, 8}, {22, 2}, {23, 1}, {24, 100},
                           {27, 4}, {28, 1}, {29, 2}, {30, 0}, {33, 25}, {34, 7}, {38, 2}})
        t.Value(H, 419, slot, K::Long, v);
    t.Flags(H, 419, {0, 1, 2, 7, 17, 25, 26, 31, 32, 35, 36}, K::Long);
    t.Range(H, 419, 39, 44, K::Long, 0x405060, 0x10);
    t.Text(H, 420, "Roll#  Total");
    // Record 421: editor options and permissions (slot 8, any seat's
    // script active, follows the seats' scripts set active below).
    t.FlagRange(H, 421, 0, 6, K::Long);
    t.Value(H, 421, 7, K::Long, 12);
    t.Flags(H, 421, {8}, K::Long);
    t.FlagRange(H, 421, 10, 33, K::Long);
    for (auto [slot, v] : {std::pair{0, 5000}, {1, 2500}, {2, 15000000}, {3, 70000}, {4, 2500000}})
        t.Value(H, 422, slot, K::Cur, v);
    t.FlagRange(H, 423, 1, 36, K::Long);
    t.Range(H, 423, 37, 48, K::Long, 0x708090, 0x11);

    // A seat block, record r + n: the header (not the seat number).
    t.Value(S, 0, 1, K::Cur, 4000000000.0);   // bets up: no less than the layout bets below
    t.Flags(S, 0, {2, 3}, K::Cur);
    for (int n = 1; n <= 4; ++n) t.Whole(S, 0, 5 + n, 150 + n);
    t.Text(S, 3, "out.txt", 200);
    // Seat settings.
    t.Flags(S, 5, {0, 6, 7, 8, 9, 10}, K::Cur);
    for (auto [slot, v] : {std::pair{1, 2}, {11, 3}, {12, 5}, {13, 1}, {14, 2}, {15, 3}, {16, 4}}) t.Whole(S, 5, slot, v);
    for (auto [slot, v] : {std::pair{2, 7500000}, {3, 6000000}, {4, 12340000}, {5, 9000000}}) t.Value(S, 5, slot, K::Cur, v);
    for (int array = 0; array < 3; ++array)
        t.Packed(S, 6 + 7 * array, 201, 32, K::Cur, [=](int v) { return 10000.0 * (5 + array + v % 7); });
    t.Packed(S, 27, 88, 32, K::Cur, [](int v) { return 10000.0 * (2 + v % 5); });
    t.Range(S, 30, 1, 12, K::Cur, 2500, 500);
    t.Packed(S, 31, 200, 32, K::Long, [](int v) { return v % 2 ? -1 - v : 1 + v; });
    t.FlagRange(S, 38, 0, 100, K::Int16);
    t.FlagRange(S, 39, 0, 100, K::Int16);
    for (int n = 0; n < 100; ++n) t.Text(S, 40 + n, "  Stack " + std::to_string(n));
    t.Packed(S, 140, 1051, 32, K::Cur, [](int v) { return 10000.0 * (100 + v); });
    for (int array = 0; array < 3; ++array)
        t.Packed(S, 173 + 94 * array, 3000, 32, K::Cur, [=](int v) { return 17.0 + v + array; });
    t.Packed(S, 455, 30, 32, K::Cur, [](int v) { return 30000.0 + v; });
    t.Range(S, 456, 1, 6, K::Cur, 50000, 10000);
    // The bankroll arrays hold every seat and span in each seat block; a seat
    // the file holds no player for opens empty, so only the two players'
    // entries (seats 3 and 6 of each span) are changed.
    for (int array = 0; array < 4; ++array)
        for (int i = 0; i < 45; ++i)
            if (i % kSeats == 3 || i % kSeats == 6)
                t.Value(S, 457 + 2 * array + i / 32, i % 32, K::Cur, 1000000.0 * (array + 1) + 10000.0 * i);
    t.Range(S, 465, 0, 2, K::Cur, 10000, 10000);     // operators 1 to 3
    t.Whole(S, 465, 3, 2);
    t.Range(S, 465, 4, 11, K::Cur, 30000, 10000);    // amounts
    t.Range(S, 465, 12, 17, K::Cur, 10000, 10000);   // units 1 to 6
    return t;
}

double Get(const Record& r, const Slot& s) {
    switch (s.kind) {
        case Kind::Single: return GetSingle(r, s.slot);
        case Kind::Long: return GetLong(r, s.slot);
        case Kind::Cur: return double(GetCurrency(r, s.slot));
        case Kind::Int16: return GetInteger(r, s.slot);
        case Kind::Text: return 0;
    }
    return 0;
}

void Put(Record& r, const Slot& s, double v) {
    switch (s.kind) {
        case Kind::Single: PutSingle(r, s.slot, float(v)); break;
        case Kind::Long: PutLong(r, s.slot, int32_t(v)); break;
        case Kind::Cur: PutCurrency(r, s.slot, int64_t(v)); break;
        case Kind::Int16: PutInteger(r, s.slot, int16_t(v)); break;
        case Kind::Text: PutText(r, 0, s.width, s.text); break;
    }
}

void Touch(const std::string& path, const std::string& bytes = "") {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A new game as the program starts it in the folder.
void NewGame(const std::string& app) {
    SetDefaultSettings();
    UseFreshStartChoices();
    g.core.AppFolder = app;
    g.players.EventsLogPath = app + "Events Log.txt";
    BuildSoundLists({app});
}

TEST(GameFileRoundTrip, EverySlotOfEveryRecordComesBack) {
    FakePorts fp;
    TempAppFolder folder("round-trip");
    const std::string app = g.core.AppFolder;
    for (const char* name : {"Al01.stk", "Bo01.stk", "hard.dce", "soft.dce", "thud.dce", "a.chp", "b.chp", "a.win", "b.win"})
        Touch(app + name);
    Touch(app + "Other Log.txt", "a line\r\n");
    Touch(app + "rolls.rol", std::string("\x34\x48\x2c", 3));
    // Both chosen by the user in the file dialog: the program's own.
    NoteChosenFile(StoredFile::EventsLog, app + "Other Log.txt");
    NoteChosenFile(StoredFile::DiceRollFile, app + "rolls.rol");
    Touch(app + "Cy.bet", "bet 5 on field\r\n");
    Touch(app + "Di.bet", "bet 5 on pass\r\n");

    // The game a new user starts: two players with scripts, a roll file
    // and an events log elsewhere, two loose checks.
    NewGame(app);
    auto& p = g.players;
    for (auto [seat, name] : {std::pair{3, "Cy"}, {6, "Di"}}) {
        p.PlayerNames[size_t(seat)] = name;
        p.SessionsLogPaths[size_t(seat)] = app + name + ".slg";
        ++p.PlayerCount;
        g.autobet.AutoBetFilePaths[size_t(seat)] = app + name + ".bet";
    }
    g.rollfiles.DiceRollFilePath = app + "rolls.rol";
    p.EventsLogPath = app + "Other Log.txt";
    g.table.LooseChips = {{3, 43, 1, 100, 160}, {6, 49, 2, 300, 200}};
    ASSERT_TRUE(SaveGameFile(app + "new.crp"));
    const std::vector<Record> fresh = ReadRecordFile(app + "new.crp");
    ASSERT_EQ(fresh.size(), size_t(kGameHeadRecords + 2 * kSeatBlockRecords + 1));

    // Every listed slot changed.
    const Table table = SlotTable();
    std::vector<Record> changed = fresh;
    std::vector<std::pair<size_t, const Slot*>> where;
    for (const Slot& s : table.head) where.emplace_back(size_t(s.record - 1), &s);
    for (int block = 0; block < 2; ++block)
        for (const Slot& s : table.seat) where.emplace_back(size_t(kGameHeadRecords + kSeatBlockRecords * block + s.record), &s);
    std::vector<double> want;
    for (auto [at, s] : where) {
        const double old = Get(fresh[at], *s);
        const double truth = s->kind == Kind::Cur ? -10000 : -1;  // -1, as money in a money slot
        const double v = s->toggle ? (old == 0 ? truth : 0) : s->value;
        if (s->kind != Kind::Text) {
            EXPECT_NE(old, v) << "record " << at + 1 << " slot " << s->slot << " is not changed";
        }
        Put(changed[at], *s, v);
        want.push_back(v);
    }
    WriteRecordFile(app + "default.crp", changed);

    // A fresh start opens it; nothing of the file is kept but what the game holds.
    NewGame(app);
    FakeGameWindows windows;
    ASSERT_EQ(OpenGame(app + "default.crp"), -1) << g.core.LastErrorText;
    for (const auto& m : fp.messages.shown) ADD_FAILURE() << m.title << ": " << m.text;
    EXPECT_EQ(windows.Opened().size(), size_t(kGameWindows)) << "every window was open";
    g.files.ReservedHead.clear();
    for (auto& block : g.files.ReservedSeatBlocks) block.clear();
    ASSERT_TRUE(SaveGameFile(app + "again.crp"));
    const std::vector<Record> again = ReadRecordFile(app + "again.crp");
    ASSERT_EQ(again.size(), changed.size());

    for (size_t i = 0; i < where.size(); ++i) {
        const auto [at, s] = where[i];
        if (s->kind == Kind::Text)
            EXPECT_EQ(GetText(again[at], 0, s->width), GetText(changed[at], 0, s->width)) << "record " << at + 1;
        else
            EXPECT_EQ(Get(again[at], *s), want[i]) << "record " << at + 1 << " slot " << s->slot;
    }
    // The files in use, the names, the folders and the loose checks as they were.
    for (size_t at : {size_t(4), size_t(9), size_t(11), size_t(12), size_t(13), size_t(kGameHeadRecords + 1),
                      size_t(kGameHeadRecords + 2), size_t(kGameHeadRecords + 4), changed.size() - 1})
        EXPECT_EQ(GetText(again[at], 0, 256), GetText(changed[at], 0, 256)) << "record " << at + 1;
    EXPECT_EQ(g.autobet.ScriptActive[3], kOn) << "a seat with a script stays active";
}

}  // namespace
