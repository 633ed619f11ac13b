/*
 * Saves and opens game files on disk, with the probability, roll and log files they name, and
 * checks them against the program's global state. The usual path is to fill the state, save it,
 * reset it to the defaults, open the file and compare, so that a value found afterwards must have
 * come from the file. Tests of refusals edit the 256-byte records between saving and opening, then
 * check the message shown and that the running game stayed as it was. The state outlives a single
 * save or open, so the reset between them matters. A file named default.crp gets treatment of its
 * own throughout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <unistd.h>
#include <utility>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "commands/GameFile.h"
#include "game/BetLimits.h"
#include "state/KnownFiles.h"
#include "files/ProbabilityFile.h"
#include "core/Records.h"
#include "support/PatchedGameFile.h"
#include "support/FakeGameWindows.h"
#include "support/FakePorts.h"
#include "support/FileSizeLimit.h"
#include "support/FreshChoices.h"

namespace fs = std::filesystem;

namespace {

std::vector<Record> Load(const std::string& path) { return ReadRecordFile(path); }

// Writes the records as they are, past the checks of the program's own save, so that a test can
// put a file on disk that the program would not write. Truncating matters where a shorter set of
// records replaces a longer file: a leftover tail would change the record count.
void Store(const std::string& path, const std::vector<Record>& records) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const Record& r : records) out.write(reinterpret_cast<const char*>(r.data()), 256);
}

// Reads a file as raw bytes, for tests that compare whole files or need one whose length is not a
// multiple of 256.
std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Gives each test an emptied folder of its own process and a game at its defaults. The message
// port in it records what is shown instead of asking a user, and tests clear that list before a
// step whose messages they count.
struct GameFileTest : testing::Test {
    FakePorts fp;
    fs::path dir;
    std::string app;
    void SetUp() override {
        // The process id in the name keeps test programs that run side by side out of each other's
        // files. Tests within one process use the same folder in turn, which is why it is removed
        // before it is made again.
        dir = fs::temp_directory_path() / ("rollwise-gamefile-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "other");
        // The closing slash is needed because the tests build their paths by plain appending, as
        // in app + "busy.crp".
        app = dir.string() + "/";
        g.core.AppFolder = app;
        SetDefaultSettings();
        UseFreshStartChoices();
        g.players.EventsLogPath = app + "Events Log.txt";
    }
    void TearDown() override { fs::remove_all(dir); }

    // Seats a player with a name, a bankroll and a sessions log path in the program folder. The
    // player count goes up on every call, so call it once for a seat; a test that wants another
    // name on a taken seat writes PlayerNames directly.
    void Seat(int seat, const std::string& name, Money bankroll) {
        auto& p = g.players;
        p.PlayerNames[size_t(seat)] = name;
        p.Bankroll[size_t(seat)] = bankroll;
        p.SessionsLogPaths[size_t(seat)] = app + name + ".slg";
        ++p.PlayerCount;
    }

    // A game with two players, bets, statistics and loose checks.
    void BusyGame() {
        Seat(2, "Ann", 250);
        // Raw money counts ten-thousandths, so this is 123.4567: a bankroll that uses all four
        // decimals shows up any rounding on the way to the file and back.
        Seat(7, "Bob", Money::FromRaw(1234567));
        auto& b = g.bets;
        // The bet and the seat's total of bets up are set together, since a file's total has to
        // cover its layout bets. The 75 at 150 below is a checkstack, not a layout bet, so Bob's
        // total is left alone.
        b.BetAmount[size_t(BS(43, 2))] = b.TotalBetsUp[2] = 10;
        b.BetAmount[size_t(BS(150, 7))] = 75;
        for (int bet : {86, 87, 88}) b.EstablishedBets[size_t(BS(bet, 7))] = bet;
        b.BetWorkingState[size_t(BS(31, 2))] = 2;
        b.LayVigUpFront[size_t(3 * kSeats + 7)] = Money::FromRaw(5000);
        g.players.BankrollBeforeRoll[2] = 240;
        g.players.BankrollLastLogged[7] = 99;
        // The leading blanks are part of the name and must come back, so reading may not trim
        // them.
        g.players.CheckStackNames[size_t(2 + kSeats * 5)] = "  Rainy day";
        g.players.Bettor = 7;
        g.players.Shooter = 2;
        g.dice.Point = 6;
        g.dice.Die1 = 2;
        g.dice.Die2 = 4;
        g.dice.RollEventCounts[size_t(18 + 45 * 7)] = 123456;
        g.dice.EventGapCounts[size_t(5 + 91 * 200)] = 42;
        g.dice.RollsSinceEvent.Set(7, 5);
        g.dice.RollsOutOfN = 35.5;
        g.config.ProbabilityDisplay = 3;
        g.table.ViewWidth = 1300;
        g.table.ViewAngle = 90;
        g.table.TableColors[17] = RGB(1, 2, 3);
        g.bets.Payoffs[100].Amount = 9;
        g.bets.FieldPayoffs[21].Base = 2;
        g.rollfiles.RollOutputFormat = "Roll#  Total";
        g.rollfiles.RollHighlight[size_t(3 + 7 * 4)] = kOn;
        g.rollfiles.RollListFontSize = 11;
        g.rollfiles.RollPrintFontSize = 8;
        // Row 1050 is the last of the history's 1051 rows, so the end of the array is covered too.
        g.stats.BankrollHistory[size_t(1050 * kSeats + 7)] = 777;
        g.autoplay.HandleModifierAmount[size_t(2 + 9 * 7)] = 3;
        // 26 checks are one more than a record takes, which forces a second record holding a
        // single check. Their fourth value runs from 100 to 125, so the last one can be told from
        // the others.
        for (int n = 0; n < 26; ++n) g.table.LooseChips.push_back({2, 43, 1 + n % 5, 100 + n, 160});
    }
};

// With no players and no loose checks nothing follows the head, so its 423 records are the whole
// file.
TEST_F(GameFileTest, EmptyGameIsExactly423Records) {
    ASSERT_TRUE(SaveGameFile(app + "empty.crp"));
    const auto records = Load(app + "empty.crp");
    ASSERT_EQ(records.size(), 423u);
    // The header text is 40 characters long and is filled with 160 blanks to the field's width of
    // 200.
    EXPECT_EQ(GetText(records[0], 0, 200), std::string(kGameFileHeader) + std::string(160, ' '));
    EXPECT_EQ(g.files.GameFilePath, app + "empty.crp");
    EXPECT_FALSE(g.files.GameModified);
}

// Pins the layout by absolute position, which a save followed by an open cannot do: if writing and
// reading moved together, such a round trip would still agree.
TEST_F(GameFileTest, SeatBlocksAndLooseChecksLieWhereTheFormatPutsThem) {
    BusyGame();
    ASSERT_TRUE(SaveGameFile(app + "busy.crp"));
    const auto records = Load(app + "busy.crp");
    // The head takes 423 records, each seated player 466, and the 26 loose checks two more: 423 +
    // 932 + 2 = 1357.
    ASSERT_EQ(records.size(), size_t(423 + 2 * 466 + 2));
    EXPECT_EQ(GetCurrency(records[423], 0), 2 * 10000);
    // The second block begins at index 423 + 466 = 889. Blocks follow in seat order and carry
    // their seat number in slot 0 as money, so seat 7 is stored as 70000.
    EXPECT_EQ(GetCurrency(records[889], 0), 7 * 10000);
    // The array starts 27 records into the block with bet 1, 32 values to a record. Bet 86 is
    // therefore value 85 = 2 * 32 + 21, which is record 29 of the block, slot 21; bet 88 falls in
    // slot 23.
    EXPECT_EQ(GetCurrency(records[889 + 29], 21), 86 * 10000);  // EstablishedBets 86 .. 88
    EXPECT_EQ(GetCurrency(records[889 + 29], 23), 88 * 10000);
    EXPECT_EQ(GetInteger(records.back(), 0), 2);                // the 26th check alone in the last record
    EXPECT_EQ(GetInteger(records.back(), 3), 125);
    // The number of loose checks stands in record 11, so a reader knows how many of the slots in
    // the last record count.
    EXPECT_EQ(GetLong(records[10], 19), 26);
}

// Compares the values in memory first and then the bytes of a second save, so that a slot without
// an expectation of its own still shows when it changes.
TEST_F(GameFileTest, AGameReadBackWritesTheSameFile) {
    BusyGame();
    ASSERT_TRUE(SaveGameFile(app + "busy.crp"));
    const std::string first = Bytes(app + "busy.crp");
    SetDefaultSettings();
    g.players.EventsLogPath = app + "Events Log.txt";
    ASSERT_EQ(OpenGame(app + "busy.crp"), -1);
    EXPECT_TRUE(fp.messages.shown.empty());
    EXPECT_EQ(g.players.PlayerNames[2], "Ann");
    EXPECT_EQ(g.players.PlayerNames[7], "Bob");
    EXPECT_EQ(g.players.PlayerCount, 2);
    EXPECT_EQ(g.bets.BetAmount[size_t(BS(150, 7))], Money(75));
    EXPECT_EQ(g.players.BankrollBeforeRoll[2], Money(240));
    EXPECT_EQ(g.players.BankrollLastLogged[7], Money(99));
    EXPECT_EQ(g.players.CheckStackNames[size_t(2 + kSeats * 5)], "  Rainy day");
    // Nothing set the total before the save; 6 comes from the dice 2 and 4 that were saved.
    EXPECT_EQ(g.dice.DiceTotal, 6);
    EXPECT_EQ(g.dice.RollsOutOfN, 35.5);
    EXPECT_EQ(g.dice.RollsSinceEvent[7], 5);
    EXPECT_EQ(g.dice.RollsSinceEvent[8], 0);
    EXPECT_EQ(g.config.ProbabilityDisplay, 3);
    EXPECT_EQ(g.table.LooseChips.size(), 26u);
    EXPECT_EQ(g.rollfiles.RollHighlight[size_t(3 + 7 * 4)], kOn);
    // The mirrored position stays off, which shows that the two indices of the highlight table are
    // not exchanged on the way.
    EXPECT_EQ(g.rollfiles.RollHighlight[size_t(4 + 7 * 3)], kOff);
    EXPECT_EQ(g.rollfiles.RollListFontSize + g.rollfiles.RollPrintFontSize, 19);
    EXPECT_EQ(g.files.GameFilePath, app + "busy.crp");
    ASSERT_TRUE(SaveGameFile(app + "busy.crp"));
    const std::string second = Bytes(app + "busy.crp");
    ASSERT_EQ(second.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i)
        if (first[i] != second[i]) {
            // The position is turned into a record counted from 1 and a byte within it: offset
            // 2600 is record 11, byte 40. One report is enough, since a single shift would make
            // nearly all later bytes differ.
            ADD_FAILURE() << "record " << 1 + i / 256 << " differs at byte " << i % 256;
            break;
        }
}

// Slots the program has no use for are kept from the opened file and written out again, so that
// saving does not wipe them. What is kept belongs to the running game: resetting the settings
// drops it, and opening the file brings it back.
TEST_F(GameFileTest, UnusedSlotsGoBackOutAsTheFileHadThem) {
    ASSERT_TRUE(SaveGameFile(app + "g.crp"));
    auto records = Load(app + "g.crp");
    PutCurrency(records[15], 31, 3 * 10000);  // after RollsOutOfN
    PutLong(records[10], 33, -5);             // after RollsWithoutSeven
    PutLong(records[416], 0, 77);             // before the roll totals display
    // Three records of the head are changed, each in a slot next to ones in use, so that a
    // mistaken slot number in the table of settings would be noticed.
    Store(app + "g.crp", records);
    ASSERT_EQ(OpenGame(app + "g.crp"), -1);
    SetDefaultSettings();  // a new start keeps nothing
    ASSERT_TRUE(SaveGameFile(app + "h.crp"));
    // The save after the reset writes 0 where the opened file had 3, so what is kept does not
    // outlast the game it came with.
    EXPECT_EQ(GetCurrency(Load(app + "h.crp")[15], 31), 0);
    ASSERT_EQ(OpenGame(app + "g.crp"), -1);
    ASSERT_TRUE(SaveGameFile(app + "h.crp"));
    const auto again = Load(app + "h.crp");
    EXPECT_EQ(GetCurrency(again[15], 31), 3 * 10000);
    EXPECT_EQ(GetLong(again[10], 33), -5);
    EXPECT_EQ(GetLong(again[416], 0), 77);
}

TEST_F(GameFileTest, RollScreensKeepTheirSettingsAndTheDefaultFileTheirPlacesAndOpenWindows) {
    FakeGameWindows windows;
    auto& s = g.stats;
    s.RollTotalsDisplay = 2;
    s.RollTotalsHScroll = 30;
    s.RollTotalsVScroll = 12;
    s.RollTotalsShowSkew = kOn;
    s.HideProbabilityBars = kOn;
    s.RollFreqsNumber = 33;
    s.RollTotalsWindowOpen = kOn;
    s.RollTotalsWindowTop = 300;
    s.RollTotalsWindowLeft = 450;
    s.RollTotalsWindowHeight = 7000;
    s.RollTotalsWindowWidth = 11000;
    s.RollFreqsWindowTop = 600;
    s.RollFreqsWindowLeft = 900;
    ASSERT_TRUE(SaveGameFile(app + "default.crp"));
    // The copy has the same bytes, so any difference in how the two files open comes from the name
    // alone.
    fs::copy_file(app + "default.crp", app + "other.crp");
    // The default file comes last because the checks after the loop look at the window places,
    // which the reset at the top of each pass clears.
    for (const char* name : {"other.crp", "default.crp"}) {
        SetDefaultSettings();
        ASSERT_EQ(OpenGame(app + name), -1) << name;
        EXPECT_EQ(s.RollTotalsDisplay, 2);
        EXPECT_EQ(s.RollTotalsHScroll, 30);
        EXPECT_EQ(s.RollTotalsVScroll, 12);
        EXPECT_EQ(s.RollTotalsShowSkew, kOn);
        EXPECT_EQ(s.HideProbabilityBars, kOn);
        EXPECT_EQ(s.RollFreqsNumber, 33);
        if (std::string(name) == "other.crp") { EXPECT_EQ(s.RollTotalsWindowTop, 0) << "another file keeps the places"; }
    }
    // Only the default file puts the windows back where they were.
    EXPECT_EQ(windows.Opened(), std::vector<GameWindow>{GameWindow::RollTotals});
    // Restoring makes one call for each window, to open it or to close it. The exact count also
    // shows that opening other.crp made no calls at all.
    EXPECT_EQ(windows.calls.size(), size_t(kGameWindows));
    EXPECT_EQ(s.RollTotalsWindowTop, 300);
    EXPECT_EQ(s.RollTotalsWindowWidth, 11000);
    EXPECT_EQ(s.RollFreqsWindowLeft, 900);
}

// The checkstacks list's font size comes back as the window would show it.
TEST_F(GameFileTest, CheckStacksFontSizesComeBackAsTheWindowShowsThem) {
    // The pairs are the size in the file and the size after opening. Sizes above 12 come back as
    // 12 and the positive size 3 rises to 6, but 0 and -4 become 9 rather than the smallest size.
    const struct { int32_t saved, opened; } cases[] = {{13, 12}, {14, 12}, {12, 12}, {6, 6}, {3, 6}, {0, 9}, {-4, 9}};
    for (const auto& c : cases) {
        g.players.CheckStacksFontSize = c.saved;
        ASSERT_TRUE(SaveGameFile(app + "sizes.crp"));
        SetDefaultSettings();
        ASSERT_EQ(OpenGame(app + "sizes.crp"), -1);
        EXPECT_EQ(g.players.CheckStacksFontSize, c.opened) << c.saved;
    }
}

TEST_F(GameFileTest, TheSessionsWindowKeepsItsStatisticAndTheDefaultFileItsPlace) {
    FakeGameWindows windows;
    auto& s = g.stats;
    s.SessionsStat = 9;
    s.SessionsWindowOpen = kOn;
    s.SessionsWindowTop = 120;
    s.SessionsWindowLeft = 240;
    s.SessionsWindowHeight = 7500;
    s.SessionsWindowWidth = 9900;
    ASSERT_TRUE(SaveGameFile(app + "default.crp"));
    fs::copy_file(app + "default.crp", app + "other.crp");
    SetDefaultSettings();
    // The other file is opened first, while the fake has recorded no calls, so the empty list can
    // be checked before the default file fills it.
    ASSERT_EQ(OpenGame(app + "other.crp"), -1);
    EXPECT_EQ(s.SessionsStat, 9);
    EXPECT_EQ(s.SessionsWindowTop, 0) << "another file keeps the place";
    EXPECT_TRUE(windows.calls.empty());
    ASSERT_EQ(OpenGame(app + "default.crp"), -1);
    EXPECT_EQ(s.SessionsWindowLeft, 240);
    EXPECT_EQ(s.SessionsWindowWidth, 9900);
    EXPECT_EQ(windows.Opened(), std::vector<GameWindow>{GameWindow::Sessions});
}

// The default game file reopens the windows that were open, in their
// order; one that does not open is closed again and named in the last
// error, and the others still open.
TEST_F(GameFileTest, TheDefaultGameReopensItsWindowsInOrderAndNotesOneThatDoesNotOpen) {
    // The flags are set in a mixed order on purpose: the order of reopening expected below is the
    // program's own, not the one in which the windows were marked open.
    for (GameWindow w : {GameWindow::Move, GameWindow::EventsLog, GameWindow::RollFiles, GameWindow::Hands,
                         GameWindow::CheckStacks, GameWindow::Bankroll})
        WindowOpenFlag(w) = kOn;
    g.players.EventsLogWindowLeft = 2100;
    g.players.CheckStacksWindowWidth = 7300;
    ASSERT_TRUE(SaveGameFile(app + "default.crp"));
    SetDefaultSettings();
    FakeGameWindows windows;
    windows.refuse = {GameWindow::CheckStacks};
    ASSERT_EQ(OpenGame(app + "default.crp"), -1);
    // The refused window is in the list too, since the fake notes the attempt. Hands and Move
    // after it show that one failure does not end the restoring.
    EXPECT_EQ(windows.Opened(), (std::vector<GameWindow>{GameWindow::RollFiles, GameWindow::EventsLog, GameWindow::Bankroll,
                                                         GameWindow::CheckStacks, GameWindow::Hands, GameWindow::Move}));
    EXPECT_EQ(g.players.EventsLogWindowLeft, 2100);
    EXPECT_EQ(g.players.CheckStacksWindowWidth, 7300);
    // The flag goes off again for the refused window, so the state does not claim a window that is
    // not there.
    EXPECT_EQ(WindowOpenFlag(GameWindow::CheckStacks), kOff);
    EXPECT_EQ(WindowOpenFlag(GameWindow::Hands), kOn);
    const auto closedAgain = std::find(windows.calls.begin(), windows.calls.end(), std::pair{GameWindow::CheckStacks, false});
    EXPECT_NE(closedAgain, windows.calls.end()) << "what the window left is closed";
    EXPECT_NE(g.core.LastErrorText.find("frmCheckStacks"), std::string::npos) << g.core.LastErrorText;
}

// Each case spoils one thing in a copy of a good file. A refusal must show one message and leave
// the running game untouched, which means a file has to be checked in full before any of it is
// taken over.
TEST_F(GameFileTest, DamagedFilesAreRefusedWholeAndTheGameStays) {
    BusyGame();
    ASSERT_TRUE(SaveGameFile(app + "good.crp"));
    const auto good = Load(app + "good.crp");
    const std::string generic = "An error occurred while attempting to open:\r\r" + app + "bad.crp" +
                                "\r\rIt may be corrupted or not a true Rollwise game file. \r\rCheck path, filename, or device.";
    // Record indices count from 0 here: r[10] is record 11, r[423] the header of Ann's block and
    // r[889] that of Bob's. Seat 1 written into Bob's header is a valid seat, but it breaks the
    // rising order after Ann's seat 2.
    struct Case {
        const char* name;
        // Edits land on a chosen value. The bets start six records into a block, 32 to a record,
        // so bet 43 is record 7, slot 11, which is where the negative bet is written. The fraction
        // makes a checkstack number 101.0001, in a slot that takes whole numbers.
        std::function<void(std::vector<Record>&)> damage;
        std::string text, title;
    } cases[] = {
        {"text file", [](auto& r) { r.assign(2, Record{}); PutText(r[0], 0, 200, "just some text"); },
         app + "bad.crp\r\rThis is not a Rollwise game file.", "Unable to Open File"},
        {"other format", [](auto& r) { PutText(r[0], 0, 200, "Rollwise Zyn Game File, Data Format 1.9"); },
         app + "bad.crp\r\rThis file appears to be from an incompatible version or is not a true Rollwise game file.",
         "Unable to Open Rollwise Game File"},
        {"cut short", [](auto& r) { r.pop_back(); }, generic, "Unable to Open Rollwise Game File"},
        {"extra record", [](auto& r) { r.push_back(Record{}); }, generic, "Unable to Open Rollwise Game File"},
        {"seat 9", [](auto& r) { PutCurrency(r[889], 0, 9 * 10000); }, generic, "Unable to Open Rollwise Game File"},
        {"seats out of order", [](auto& r) { PutCurrency(r[889], 0, 1 * 10000); }, generic, "Unable to Open Rollwise Game File"},
        {"nine players", [](auto& r) { PutLong(r[10], 0, 9); }, generic, "Unable to Open Rollwise Game File"},
        {"point 7", [](auto& r) { PutLong(r[10], 5, 7); }, generic, "Unable to Open Rollwise Game File"},
        {"die 0", [](auto& r) { PutLong(r[10], 8, 0); }, generic, "Unable to Open Rollwise Game File"},
        {"bettor 12", [](auto& r) { PutLong(r[10], 1, 12); }, generic, "Unable to Open Rollwise Game File"},
        {"loose check of seat 0", [](auto& r) { PutInteger(r.back(), 0, 0); }, generic, "Unable to Open Rollwise Game File"},
        {"winning choice 8", [](auto& r) { PutCurrency(r[889 + 5], 11, 8 * 10000); }, generic,
         "Unable to Open Rollwise Game File"},
        {"losing choice 9", [](auto& r) { PutCurrency(r[889 + 5], 12, 9 * 10000); }, generic,
         "Unable to Open Rollwise Game File"},
        {"working state 5", [](auto& r) { PutInteger(r[423 + 39], 31, 5); }, generic, "Unable to Open Rollwise Game File"},
        {"negative bet", [](auto& r) { PutCurrency(r[423 + 7], 11, -10 * 10000); }, generic,
         "Unable to Open Rollwise Game File"},
        {"fraction in a whole slot", [](auto& r) { PutCurrency(r[423], 6, 101 * 10000 + 1); }, generic,
         "Unable to Open Rollwise Game File"},
    };
    SetDefaultSettings();
    // A name, a path and the modified mark that are not in the file stand for the running game;
    // they must be there unchanged after each refusal.
    g.players.PlayerNames[4] = "Current";
    g.files.GameFilePath = app + "current.crp";
    g.files.GameModified = kOn;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto records = good;
        c.damage(records);
        Store(app + "bad.crp", records);
        fp.messages.shown.clear();
        EXPECT_EQ(OpenGame(app + "bad.crp"), 0);
        ASSERT_EQ(fp.messages.shown.size(), 1u);
        EXPECT_EQ(fp.messages.shown[0].text, c.text);
        EXPECT_EQ(fp.messages.shown[0].title, c.title);
        EXPECT_EQ(fp.messages.shown[0].style, 513);
        EXPECT_EQ(g.players.PlayerNames[4], "Current");
        // Ann sits at seat 2 in the file, so an empty name shows that nothing of it was taken over
        // before the refusal.
        EXPECT_EQ(g.players.PlayerNames[2], "");
        EXPECT_EQ(g.files.GameFilePath, app + "current.crp");
        EXPECT_TRUE(g.files.GameModified);
    }
    // Cut inside a record, it is still named a damaged game file.
    std::string cut = Bytes(app + "good.crp");
    // The length is now no multiple of 256. This is cut as bytes because Store writes whole
    // records.
    cut.resize(cut.size() - 100);
    std::ofstream(app + "bad.crp", std::ios::binary | std::ios::trunc) << cut;
    fp.messages.shown.clear();
    EXPECT_EQ(OpenGame(app + "bad.crp"), 0);
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].text, generic);
    EXPECT_EQ(g.players.PlayerNames[4], "Current");
}

// Where a case's amount lives, written and read: a plain amount, a setting
// or an element of a table of settings (which are written only through
// their own assignment).
struct AmountAt {
    std::function<void(Money)> put;
    std::function<Money()> get;
    // It is const because the cases are walked as const objects: assigning changes the place that
    // is referred to, not this object.
    const AmountAt& operator=(Money v) const {
        put(v);
        return *this;
    }
    operator Money() const { return get(); }
};
// The place is looked up again on every read and write instead of being held as a reference. Some
// places prepare the state first, such as the one that resizes the history, and that has to happen
// again after each reset.
template <class Place> AmountAt At(Place place) {
    return {[place](Money v) { place() = v; }, [place] { return Money(place()); }};
}

// Every amount a game file brings lies in the range the program gives it:
// at the end of its range the game opens with it; one ten-thousandth past
// it the file is refused as damaged, before a roll could carry it past the
// range of Money.
TEST_F(GameFileTest, AmountsAtTheEndOfTheirRangeOpenAndPastItAreRefused) {
    // One raw unit, 0.0001, is the smallest step Money can take, so limit plus tick is the first
    // amount out of range.
    const Money tick = Money::FromRaw(1), most = kMostAmount;
    // A layout bet: a hundred of the largest table maximum, at payoffs that
    // let no lay go further; with $1 to $1,000 a lay may go a thousand.
    const Money onABet = Money::FromRaw(9999999LL * 100 * Money::kScale);
    // The cases below capture these references, so they have to live as long as the cases do.
    auto& b = g.bets;
    auto& p = g.players;
    struct Case {
        const char* name;
        AmountAt amount;
        Money at, past;
    } cases[] = {
        {"maximum bet", At([&]() -> auto& { return b.MaxPlacardBet; }), 9999999, Money(9999999) + tick},
        {"minimum bet", At([&]() -> auto& { return b.MinPlacardBet; }), 0, -tick},
        {"maximum odds bet", At([&]() -> auto& { return b.MaxOddsBet; }), 9999999, Money(9999999) + tick},
        {"maximum prop payoff", At([&]() -> auto& { return b.MaxPropBetPayoff; }), 9999999, Money(9999999) + tick},
        {"odds allowed", At([&]() -> auto& { return b.OddsAllowed410; }), 9999, Money(9999) + tick},
        {"lay vig", At([&]() -> auto& { return b.LayVigPct; }), Money::Ratio(999, 100), Money::Ratio(999, 100) + tick},
        {"comp rate", At([&]() -> Money& { return g.config.CompRate; }), 99999, Money(99999) + tick},
        {"payoff", At([&] { return b.Payoffs[7].Amount; }), 99999, Money(99999) + tick},
        {"payoff loss", At([&] { return b.FieldPayoffs[3].Amount; }), -99999, Money(-99999) - tick},
        {"payoff base", At([&] { return b.Payoffs[30].Base; }), 99999, Money(99999) + tick},
        {"Fire payoff", At([&] { return b.FirePayoffs[6].Amount; }), 99999, Money(99999) + tick},
        {"ATM amount", At([&]() -> Money& { return p.AtmAmount; }), 9999999, Money(9999999) + tick},
        {"starting bankroll", At([&]() -> Money& { return p.BankrollInitAmount[1]; }), -9999999, Money(-9999999) - tick},
        {"bet", At([&]() -> Money& { return b.BetAmount[size_t(BS(43, 2))]; }), onABet, onABet + tick},
        {"bet at a payoff of 1 to 1000", At([&]() -> Money& {
             b.Payoffs[3].Amount = 1;
             // The payoff is set along with the bet because the limit depends on it. At 1 to 1000
             // a lay may reach a thousand table maximums, 9,999,999,000, ten times what the other
             // bets may hold.
             b.Payoffs[3].Base = 1000;
             return b.BetAmount[size_t(BS(3, 2))];
         }), onABet * 10, onABet * 10 + tick},
        {"checkstack", At([&]() -> Money& { return b.BetAmount[size_t(BS(150, 2))]; }), -most, -most - tick},
        {"bet before the roll", At([&]() -> Money& { return b.PrevBetAmount[size_t(BS(6, 2))]; }), onABet, onABet + tick},
        {"bankroll before the roll", At([&]() -> Money& { return p.BankrollBeforeRoll[2]; }), most, most + tick},
        {"bets up", At([&]() -> Money& { return b.TotalBetsUp[2]; }), most, most + tick},
        {"vig up front", At([&]() -> Money& { return b.BuyVigUpFront[size_t(2 * kSeats + 2)]; }), -onABet, -onABet - tick},
        {"bankroll", At([&]() -> Money& { return p.Bankroll[2]; }), most, most + tick},
        {"lowest bankroll", At([&]() -> Money& { return p.BankrollLow[2 + 9 * 2]; }), -most, -most - tick},
        {"beginning bankroll", At([&]() -> Money& { return p.BeginningBankroll[2 + 9 * 4]; }), most, most + tick},
        {"bankroll history", At([&]() -> Money& {
             // The history is brought to its full 1051 rows before an element is used, since after
             // a reset it may not be long enough for the index.
             g.stats.BankrollHistory.resize(size_t(1051 * kSeats));
             return g.stats.BankrollHistory[size_t(5 * kSeats + 2)];
         }), most, most + tick},
        // Any handling amount opens: what is asked of the gate from it is
        // held within range.
        {"handling amount", At([&]() -> Money& { return g.autoplay.HandleModifierAmount[size_t(2 + 9 * 3)]; }),
         Money::FromRaw(INT64_MAX), Money::FromRaw(INT64_MAX)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool past : {false, true}) {
            // The handling amount has no value past its range, so its two amounts are equal and
            // the second pass is skipped.
            if (past && c.past == c.at) continue;
            SetDefaultSettings();
            UseFreshStartChoices();
            Seat(2, "Ann", 250);
            // This has to come before the amount is written, or it would overwrite the value that
            // the case for bets up puts in the same place.
            b.TotalBetsUp[2] = most;   // bets up hold at least the layout bets
            if (past) {
                // The program saves no such game: a stranger's file holds it.
                c.amount = c.past;
                // The program's own save refuses the amount and leaves no file, so a helper has to
                // produce the file for the opening test.
                EXPECT_FALSE(SaveGameFile(app + "refused.crp"));
                EXPECT_FALSE(FileExists(app + "refused.crp"));
                ASSERT_TRUE(SaveGameFileWithAmount(app + "amounts.crp", c.amount, c.at, c.past));
            } else {
                c.amount = c.at;
                ASSERT_TRUE(SaveGameFile(app + "amounts.crp"));
            }
            SetDefaultSettings();
            // The refused save may have left a message, so the list is emptied for the count below
            // to cover the opening alone.
            fp.messages.shown.clear();
            if (!past) {
                ASSERT_EQ(OpenGame(app + "amounts.crp"), -1);
                EXPECT_EQ(Money(c.amount), c.at);
                continue;
            }
            EXPECT_EQ(OpenGame(app + "amounts.crp"), 0);
            ASSERT_EQ(fp.messages.shown.size(), 1u);
            EXPECT_EQ(fp.messages.shown[0].title, "Unable to Open Rollwise Game File");
            // Neither the amount nor the player may show after the refusal: the range is checked
            // before the state is changed.
            EXPECT_NE(Money(c.amount), c.past);
            EXPECT_EQ(p.PlayerNames[2], "");
        }
    }
}

// Opening a game writes its settings, so that what is derived from them is
// worked out again.
TEST_F(GameFileTest, OpeningAGameWritesItsSettings) {
    Seat(2, "Ann", 250);
    g.bets.MaxPlacardBet = 700;
    g.bets.Payoffs[33].Amount = 8;
    g.autoplay.PlaceBias[2] = 3;
    ASSERT_TRUE(SaveGameFile(app + "settings.crp"));
    SetDefaultSettings();
    // Asking before the file is opened gives the program a chance to hold on to the old answer.
    // Without new settings being noticed, 1000 would come back again below instead of 700.
    EXPECT_EQ(MaxBetAllowed(2, 33), 1000);
    const uint64_t before = SettingsGeneration::Now();
    ASSERT_EQ(OpenGame(app + "settings.crp"), -1);
    EXPECT_NE(SettingsGeneration::Now(), before);
    EXPECT_EQ(MaxBetAllowed(2, 33), 700);
    EXPECT_EQ(g.bets.Payoffs[33].Amount, 8);
    EXPECT_EQ(g.autoplay.PlaceBias[2], 3);
}

// The length has to be judged before the contents are read in, and the header decides which
// message is given.
TEST_F(GameFileTest, AFileTooLongToHoldIsRefusedWithoutBeingReadWhole) {
    // Sparse files of a terabyte: nothing of them is stored, and holding
    // one whole would not fit in memory.
    const std::string generic = "An error occurred while attempting to open:\r\r" + app + "huge.crp" +
                                "\r\rIt may be corrupted or not a true Rollwise game file. \r\rCheck path, filename, or device.";
    // With no header the file begins with zeros and is not taken for a game file. With the right
    // header it gets as far as the length, and is reported as damaged.
    const struct { const char* header; std::string text; } cases[] = {
        {"", app + "huge.crp\r\rThis is not a Rollwise game file."},
        {kGameFileHeader, generic},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        std::ofstream(app + "huge.crp", std::ios::binary | std::ios::trunc) << c.header;
        // 1 << 40 bytes are 2 to the power of 32 records of 256 bytes. Truncating at the top of
        // each pass drops the previous extent before the new header is written.
        fs::resize_file(app + "huge.crp", uintmax_t(1) << 40);
        fp.messages.shown.clear();
        EXPECT_EQ(OpenGame(app + "huge.crp"), 0);
        ASSERT_EQ(fp.messages.shown.size(), 1u);
        EXPECT_EQ(fp.messages.shown[0].text, c.text);
    }
    const auto grid = g.dice.ProbabilityMatrix;
    SaveProbabilityFile(app + "huge.prb");
    fs::resize_file(app + "huge.prb", uintmax_t(1) << 40);
    fp.messages.shown.clear();
    EXPECT_EQ(OpenProbabilityFile(app + "huge.prb", true), 0);
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].title, "Unable to Open Probability File");
    // The refused file leaves the grid as it was before.
    EXPECT_EQ(g.dice.ProbabilityMatrix, grid);
    fs::remove(app + "huge.prb");

    // A sessions log the game names is told by its header record alone.
    Seat(3, "Cy", 100);
    g.players.SessionsLogPaths[3] = app + "huge.slg";
    std::ofstream(app + "huge.slg", std::ios::binary | std::ios::trunc) << "not a log";
    fs::resize_file(app + "huge.slg", uintmax_t(1) << 40);
    ASSERT_TRUE(SaveGameFile(app + "seated.crp"));
    fp.messages.shown.clear();
    // A log that cannot be used does not stop the game from opening: one message is shown, and the
    // player goes on with a log named after him in the program folder.
    ASSERT_EQ(OpenGame(app + "seated.crp"), -1);
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].title, "Unable to Open Rollwise Sessions Log");
    EXPECT_EQ(g.players.SessionsLogPaths[3], app + "Cy.slg");
}

// A file that is not there gets a message and title of its own, not the one for damaged files, and
// the last error text names the operation that failed.
TEST_F(GameFileTest, AMissingFileIsNamedInItsMessage) {
    EXPECT_EQ(OpenGame(app + "none.crp"), 0);
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].text, app + "none.crp\r\rFile not found.\r\rCheck path, filename, or device.");
    EXPECT_EQ(fp.messages.shown[0].title, "Game File Not Found");
    EXPECT_NE(g.core.LastErrorText.find("occurred at: Open Game"), std::string::npos);
}

TEST_F(GameFileTest, AFailedSaveKeepsTheOldFileAndTheModifiedMark) {
    ASSERT_TRUE(SaveGameFile(app + "keep.crp"));
    const std::string before = Bytes(app + "keep.crp");
    Seat(1, "Ann", 100);
    g.rollfiles.DiceRollFilePath = app + std::string(230, 'r') + ".rol";  // longer than the field
    // The mark is set by hand so that the failed save has something to lose: were it cleared, the
    // program would take unsaved changes for saved ones.
    g.files.GameModified = kOn;
    EXPECT_FALSE(SaveGameFile(app + "keep.crp"));
    EXPECT_EQ(Bytes(app + "keep.crp"), before);
    EXPECT_TRUE(g.files.GameModified);
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].title, "Unable to Save Game File");
    // Saving uses a temporary name beside the target, and a failed save must not leave that file
    // behind.
    EXPECT_FALSE(fs::exists(app + "keep.crp.tmp~"));

    // The long path is cleared first, so that the next save fails because of the folder and not
    // for the old reason.
    g.rollfiles.DiceRollFilePath.clear();
    EXPECT_FALSE(SaveGameFile(app + "other"));  // a folder cannot be written over
    EXPECT_TRUE(fs::is_directory(app + "other"));
}

// The message gives the system's reason, and says the file there before is
// unchanged only when there was one.
TEST_F(GameFileTest, AFailedSaveSaysWhyAndMentionsAFileBeforeOnlyWhenThereWasOne) {
    ASSERT_TRUE(SaveGameFile(app + "keep.crp"));
    const std::string kept = Bytes(app + "keep.crp");
    const struct { const char* name; std::string path, reason; bool fileThere; } cases[] = {
        {"a file there", app + "keep.crp", "File too large", true},
        {"no file there", app + "new.crp", "File too large", false},
        {"a missing folder", app + "gone/new.crp", "No such file or directory", false},
        {"a folder", app + "other", "Is a directory", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fp.messages.shown.clear();
        {
            // The limit of 1000 bytes stands in for a full disk. Even an empty game needs 423 *
            // 256 = 108288 bytes, so a save cannot fit. The inner block lifts the limit again
            // before the results are checked.
            FileSizeLimit full(1000);   // the disk is full
            EXPECT_FALSE(SaveGameFile(c.path));
        }
        ASSERT_EQ(fp.messages.shown.size(), 1u);
        EXPECT_EQ(fp.messages.shown[0].text, c.path + "\r\rcould not be saved: " + c.reason + "." +
                                                 (c.fileThere ? "\r\rThe file that was there before is unchanged." : ""));
    }
    EXPECT_EQ(Bytes(app + "keep.crp"), kept);
    EXPECT_FALSE(fs::exists(app + "new.crp"));
}

// The default file is recognised by its name in any letter case. It does not become the game's
// path, which stays empty, and it is the one that brings the saved views back.
TEST_F(GameFileTest, TheDefaultGameFileIsKnownByItsNameInAnyCaseAndFolder) {
    g.table.SavedViews[3] = 1500;
    ASSERT_TRUE(SaveGameFile(app + "other/Default.CRP"));
    EXPECT_EQ(g.files.GameFilePath, "");
    g.table.SavedViews[3] = 900;
    ASSERT_TRUE(SaveGameFile(app + "mine.crp"));
    EXPECT_EQ(g.files.GameFilePath, app + "mine.crp");

    // Three different values tell the sources apart: 1500 is in the default file, 900 was in
    // memory when mine.crp was saved, and 600 is in memory now. Opening mine.crp leaves 600;
    // opening the default gives 1500.
    g.table.SavedViews[3] = 600;
    ASSERT_EQ(OpenGame(app + "mine.crp"), -1);  // another game keeps the views as they are
    EXPECT_EQ(g.table.SavedViews[3], 600);
    ASSERT_EQ(OpenGame(app + "other/Default.CRP"), -1);
    EXPECT_EQ(g.table.SavedViews[3], 1500);
    EXPECT_EQ(g.files.GameFilePath, "");
}

// These values do not make a file damaged: it is saved and opened, and the settings are corrected
// on opening. This differs from amounts out of range, for which the whole file is refused.
TEST_F(GameFileTest, OpeningBringsSettingsBackIntoRange) {
    Seat(3, "Cy", 100);
    Seat(4, "Di", 100);
    // The sign of a negative amount is dropped, so -4 becomes 4. The lowest Money has no positive
    // counterpart that fits, so it becomes 0 instead.
    g.autoplay.HandleModifierAmount[4] = Money::Min();  // no size to keep
    g.autoplay.AutoRollDelay = 500;
    g.stats.GraphScale = 0;
    g.stats.GraphBaseScale = 0;
    g.bets.Denominations[3] = 0;
    g.table.EnterBetTag = 90;
    g.table.StatusBoxSize = 7;
    g.autoplay.HandleModifierOperator[size_t(3 + 9 * 2)] = 9;
    g.autoplay.HandleModifierAmount[3] = -4;
    ASSERT_TRUE(SaveGameFile(app + "r.crp"));
    ASSERT_EQ(OpenGame(app + "r.crp"), -1);
    EXPECT_EQ(g.autoplay.AutoRollDelay, Money(300));
    // Raw 2000 is a scale of 0.2, which replaces the zero scale of the file.
    EXPECT_EQ(g.stats.GraphScale, Money::FromRaw(2000));
    EXPECT_EQ(g.stats.GraphBaseScale, Money::FromRaw(2000));
    EXPECT_EQ(g.bets.Denominations[3], Money(25));
    EXPECT_EQ(g.table.EnterBetTag, 1);
    EXPECT_EQ(g.table.StatusBoxSize, 0);
    EXPECT_EQ(g.autoplay.HandleModifierOperator[size_t(3 + 9 * 2)], 0);
    EXPECT_EQ(g.autoplay.HandleModifierAmount[3], Money(4));  // row 5 keeps its size
    EXPECT_EQ(g.autoplay.HandleModifierAmount[4], Money());

    // 102 is kept although 90 was not, so the allowed tags are not one range ending below 90.
    g.table.EnterBetTag = 102;
    ASSERT_TRUE(SaveGameFile(app + "r.crp"));
    ASSERT_EQ(OpenGame(app + "r.crp"), -1);
    EXPECT_EQ(g.table.EnterBetTag, 102);

    // Checks out of order, or not whole multiples of the smallest, also go back to the defaults.
    for (Money bad : {Money(3), Money::FromRaw(75000)}) {
        g.bets.Denominations = {0, 5, 10, 25, 100, 500};
        // With 5 as the smallest check, 3 is out of order and 7.5 is no whole multiple. Afterwards
        // the slot holds the default's 5, not the 10 it had before the bad value.
        g.bets.Denominations[2] = bad;
        ASSERT_TRUE(SaveGameFile(app + "r.crp"));
        ASSERT_EQ(OpenGame(app + "r.crp"), -1);
        EXPECT_EQ(g.bets.Denominations[2], Money(5)) << bad.ToDouble();
    }
}

TEST_F(GameFileTest, WhatTheFileDoesNotHoldIsWorkedOutFromItNotKeptFromTheGameBefore) {
    // The file: $5 checks, the Field paying 3 to 2, the Fire bet with points 4, 6 and 10 made.
    g.bets.Denominations = {0, 5, 10, 25, 100, 500};
    // In $5 checks the bet has to be 2 * 5 = 10 for a win at 3 to 2 to come out in whole checks,
    // 15. At 7 to 6 it is 6 * 5 = 30, which wins 35.
    g.bets.Payoffs[43].Amount = 3;
    g.bets.Payoffs[43].Base = 2;
    // One bit stands for each point made. Three bits are set, so the count worked out on opening
    // is 3.
    g.dice.FirePointsMade = 1 | 4 | 32;
    g.dice.FirePointCount = 3;
    ASSERT_TRUE(SaveGameFile(app + "f.crp"));
    // The game before: $1 checks and the default tables, five Fire points.
    SetDefaultSettings();
    g.players.EventsLogPath = app + "Events Log.txt";
    // The wrong count is put in after the save. If opening did not work it out again, this 5 would
    // remain.
    g.dice.FirePointCount = 5;
    ASSERT_EQ(OpenGame(app + "f.crp"), -1);
    EXPECT_EQ(g.bets.Payoffs[33].Unit, Money(30));  // 7 to 6 in $5 checks
    EXPECT_EQ(g.bets.Payoffs[43].Unit, Money(10));
    EXPECT_EQ(g.bets.Payoffs[91].Unit, Money(5));
    EXPECT_EQ(g.dice.FirePointCount, 3);
}

// A seat the file holds no player for opens as a new seat would: the bets,
// totals, scripts and bankroll of the game before do not stay on it.
TEST_F(GameFileTest, ASeatWithoutAPlayerInTheFileOpensEmpty) {
    Seat(2, "Ann", 250);
    ASSERT_TRUE(SaveGameFile(app + "one.crp"));
    // The second player sits down after the save, so the file has no block for seat 5 and nothing
    // in it could overwrite these values. Opening has to clear the seat itself.
    Seat(5, "Dee", 400);
    auto& b = g.bets;
    b.BetAmount[size_t(BS(31, 5))] = 30;
    b.TotalBetsUp[5] = 30;
    b.LayVigUpFront[size_t(2 * kSeats + 5)] = 2;
    g.players.InvestedBankroll[5] = 400;
    g.autobet.ScriptActive[5] = kOn;
    g.autobet.ScriptLines[5] = {"Bet $5 on the Pass Line"};
    g.players.CheckStackSlots[1][5] = 150;
    g.autoplay.HandleLosingBets[5] = 4;
    ASSERT_EQ(OpenGame(app + "one.crp"), -1);
    EXPECT_EQ(g.players.PlayerNames[2], "Ann");
    EXPECT_TRUE(g.players.PlayerNames[5].empty());
    EXPECT_EQ(std::as_const(b.BetAmount)[size_t(BS(31, 5))], Money());
    EXPECT_EQ(b.TotalBetsUp[5], Money());
    EXPECT_EQ(b.LayVigUpFront[size_t(2 * kSeats + 5)], Money());
    EXPECT_EQ(g.players.Bankroll[5], Money());
    EXPECT_EQ(g.players.InvestedBankroll[5], Money());
    EXPECT_EQ(g.autobet.ScriptActive[5], kOff);
    EXPECT_TRUE(g.autobet.ScriptLines[5].empty());
    // An empty seat does not mean zeros everywhere: the first checkstack slot goes back to 101 and
    // the choice for losing bets to 1.
    EXPECT_EQ(g.players.CheckStackSlots[1][5], 101);
    EXPECT_EQ(g.autoplay.HandleLosingBets[5], 1);
}

TEST_F(GameFileTest, FilesInUseThatWentMissingAreReported) {
    Seat(5, "Dee", 100);
    g.players.SessionsLogPaths[5] = app + "other/dee.slg";
    std::ofstream(app + "p.prb").put('x');
    SaveProbabilityFile(app + "p.prb");
    std::ofstream(app + "Events Log.txt") << "x\r\n";
    ASSERT_TRUE(SaveGameFile(app + "m.crp"));
    // The files are removed after the save, so the game still names them. The log for Dee was not
    // created at all and is reported in the same way.
    fs::remove(app + "p.prb");
    fs::remove(app + "Events Log.txt");
    // The cell is changed after the probability file was saved. With that file gone, opening has
    // no grid to read and must leave this one in place.
    g.dice.ProbabilityMatrix[size_t(ProbCell(1, 1, 6))] = 1;
    ASSERT_EQ(OpenGame(app + "m.crp"), -1);
    // Three files give three messages, in a fixed order: probabilities, events log, sessions log.
    // The game opens in spite of them.
    ASSERT_EQ(fp.messages.shown.size(), 3u);
    EXPECT_EQ(fp.messages.shown[0].title, "Missing Probability File");
    EXPECT_EQ(fp.messages.shown[0].text, "The following Probability file (that was in use when this game was saved) "
                                         "was not found:\r\r" + app + "p.prb");
    EXPECT_EQ(fp.messages.shown[1].title, "Missing Events Log");
    EXPECT_EQ(fp.messages.shown[2].title, "Sessions Log Not Found");
    EXPECT_EQ(fp.messages.shown[2].text, "The following Sessions Log for Dee was not found: \r\r" + app +
                                             "other/dee.slg\r\rThe following new Sessions Log will be created and "
                                             "opened instead:\r\r" + app + "Dee.slg");
    EXPECT_EQ(g.players.SessionsLogPaths[5], app + "Dee.slg");
    EXPECT_EQ(g.dice.ProbabilityMatrix[size_t(ProbCell(1, 1, 6))], 1);  // the grid it had before
    EXPECT_EQ(g.players.EventsLogPath, app + "Events Log.txt");
}

TEST_F(GameFileTest, AProbabilityFileThatCannotBeReadIsReportedAndTheGameStillOpens) {
    Seat(5, "Dee", 100);
    ASSERT_TRUE(SaveGameFile(app + "m.crp"));
    auto records = Load(app + "m.crp");
    // Index 12 is record 13, which holds the path of the probability file.
    PutText(records[12], 0, 200, "/proc/self/status");  // a file that is there but whose size cannot be taken
    Store(app + "m.crp", records);
    const auto grid = g.dice.ProbabilityMatrix;
    ASSERT_EQ(OpenGame(app + "m.crp"), -1);
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].title, "Missing Probability File");
    EXPECT_EQ(g.dice.ProbabilityMatrix, grid);
    // The game counts as opened in full: its path is taken over and it is not marked as modified.
    EXPECT_EQ(g.files.GameFilePath, app + "m.crp");
    EXPECT_FALSE(g.files.GameModified);
}

TEST_F(GameFileTest, ChangedProbabilitiesGoWithTheDefaultGameOnly) {
    // The named game is saved first, while there is no default.prb, so its absence after that save
    // means something. The mark survives that save and is cleared once the default game has
    // written the grid.
    g.files.ProbModified = kOn;
    ASSERT_TRUE(SaveGameFile(app + "named.crp"));
    EXPECT_EQ(TrimSpaces(GetText(Load(app + "named.crp")[12], 0, 200)), "");
    EXPECT_FALSE(fs::exists(app + "default.prb"));
    ASSERT_TRUE(SaveGameFile(app + "default.crp"));
    EXPECT_TRUE(fs::exists(app + "default.prb"));
    EXPECT_EQ(TrimSpaces(GetText(Load(app + "default.crp")[12], 0, 200)), app + "default.prb");
    EXPECT_FALSE(g.files.ProbModified);
}

TEST_F(GameFileTest, ProbabilityFileRoundTripAndRefusals) {
    // Distinct values show up cells that change places. The two cells left out are not plain
    // entries of the grid: one is the editor row, which has limits of its own, and a value of i *
    // 7 might make the file invalid.
    for (int i = 0; i < 224; ++i)
        if (i != ProbCell(0, 0, 1) && i != ProbCell(0, 0, 2)) g.dice.ProbabilityMatrix[size_t(i)] = i * 7;
    const auto grid = g.dice.ProbabilityMatrix;
    SaveProbabilityFile(app + "skew.prb");
    // One header record and 224 cells at 64 to a record, 3.5 records rounded up to 4, make 5.
    ASSERT_EQ(Load(app + "skew.prb").size(), 5u);
    SetDefaultSettings();
    EXPECT_EQ(OpenProbabilityFile("skew.prb", true), -1);  // a bare name is read from the program folder
    EXPECT_EQ(g.dice.ProbabilityMatrix, grid);
    EXPECT_EQ(g.files.ProbFilePath, app + "skew.prb");

    const auto good = Load(app + "skew.prb");
    // The last record holds cells 192 to 223 in slots 0 to 31, so slot 40 belongs to no cell and
    // may hold anything. Blanks after the header are accepted too, while its letter case and
    // format number must match exactly.
    struct Case { const char* name; std::function<void(std::vector<Record>&)> damage; int32_t answer; } cases[] = {
        {"blanks after the header", [](auto& r) { PutText(r[0], 0, 200, std::string(kProbabilityFileHeader) + "   "); }, -1},
        {"other case", [](auto& r) { PutText(r[0], 0, 200, "ROLLWISE Probability File, Data Format 4.6"); }, 0},
        {"other format", [](auto& r) { PutText(r[0], 0, 200, "Rollwise Probability File, Data Format 4.5"); }, 0},
        {"unused slots", [](auto& r) { PutLong(r[4], 40, 12345); }, -1},
        {"cut short", [](auto& r) { r.pop_back(); }, 0},
        {"editor row 20", [](auto& r) { PutLong(r[1], ProbCell(0, 0, 2), 20); }, 0},
        {"negative cell", [](auto& r) { PutLong(r[3], 5, -3); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto records = good;
        c.damage(records);
        Store(app + "d.prb", records);
        fp.messages.shown.clear();
        // Emptied before each case, so that the path found afterwards tells whether this file was
        // accepted.
        g.files.ProbFilePath = "";
        EXPECT_EQ(OpenProbabilityFile(app + "d.prb", true), c.answer);
        EXPECT_EQ(fp.messages.shown.size(), c.answer ? 0u : 1u);
        EXPECT_EQ(g.files.ProbFilePath, c.answer ? app + "d.prb" : "");
        if (!c.answer) {
            ASSERT_FALSE(fp.messages.shown.empty());
            EXPECT_EQ(fp.messages.shown[0].title, "Unable to Open Probability File");
            // With false as the second argument the refusal is the same but silent, so the number
            // of messages stays at one.
            EXPECT_EQ(OpenProbabilityFile(app + "d.prb", false), 0);
            EXPECT_EQ(fp.messages.shown.size(), 1u);
        }
    }
    // A file that does not exist is not answered with 0: the call throws, and a caller has to be
    // ready for that.
    EXPECT_THROW(OpenProbabilityFile(app + "gone.prb", true), FileFault);
}

TEST_F(GameFileTest, StartUpOpensTheCommandLineFileOrTheDefault) {
    Seat(1, "Eve", 100);
    ASSERT_TRUE(SaveGameFile(app + "Night.CRP"));
    // The name is changed in place, not by seating a second player, so the player count stays
    // right. The two files now differ in who sits at seat 1.
    g.players.PlayerNames[1] = "Fay";
    g.players.SessionsLogPaths[1] = app + "Fay.slg";
    ASSERT_TRUE(SaveGameFile(app + "default.crp"));

    SetDefaultSettings();
    // Blanks and quotes around the path are dropped, as a command line may carry them, and the
    // extension counts in capitals too.
    OpenStartupGameFile("  \"" + app + "Night.CRP\"  ");
    EXPECT_EQ(g.players.PlayerNames[1], "Eve");
    EXPECT_TRUE(fp.messages.shown.empty());

    SetDefaultSettings();
    std::ofstream(app + "notes.txt") << "hello";
    // A file with another extension is not tried as a game: one message is shown and the default
    // game is opened in its place.
    OpenStartupGameFile(app + "notes.txt");
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].text, app + "notes.txt\r\rThis is not a recognized as a Rollwise game filename.\r"
                                               "The last default game file will be opened instead.");
    EXPECT_EQ(g.players.PlayerNames[1], "Fay");

    SetDefaultSettings();
    fs::remove(app + "default.crp");
    // With neither a command line nor a default file, the program starts with its default settings
    // and no player.
    OpenStartupGameFile("");
    EXPECT_EQ(g.players.PlayerNames[1], "");
}

}  // namespace

#include "commands/TableCommands.h"

namespace {

TEST_F(GameFileTest, TheShutdownWritesTheDefaultGameThatTheNextStartReads) {
    Seat(4, "Gil", 321);
    g.bets.BetAmount[size_t(BS(49, 4))] = g.bets.TotalBetsUp[4] = 5;
    g.autoplay.AutoPlayWindowOpen = kOn;
    g.autoplay.AutoPlayWindowLeft = 345;
    g.autoplay.AutoPlayWindowTop = 1200;
    EXPECT_TRUE(RunShutdownSequence());
    ASSERT_TRUE(fs::exists(app + "default.crp"));
    // Index 1 is record 2, where the flag is stored as a Single: -1 for open.
    EXPECT_EQ(GetSingle(Load(app + "default.crp")[1], 10), -1.0f) << "the Auto-Play window was open";
    SetDefaultSettings();
    OpenStartupGameFile("");
    EXPECT_EQ(g.autoplay.AutoPlayWindowLeft, 345);
    EXPECT_EQ(g.autoplay.AutoPlayWindowTop, 1200);
    // The start-up game is read before the table window is shown: its
    // windows wait for the window port and open then, once.
    EXPECT_EQ(g.autoplay.AutoPlayWindowOpen, kOff);
    {
        // The fake stands in for the table window being ready. Until then the window has its place
        // but no open flag, since nothing has opened it.
        FakeGameWindows windows;
        RestoreGameWindows();
        EXPECT_EQ(windows.Opened(), std::vector<GameWindow>{GameWindow::AutoPlay});
        EXPECT_EQ(windows.placed.size(), 1u);
        // The first call uses up the waiting restore, so a second one makes no further calls and
        // cannot open the windows twice.
        RestoreGameWindows();
        EXPECT_EQ(windows.calls.size(), size_t(kGameWindows)) << "restored once";
    }
    EXPECT_EQ(g.players.PlayerNames[4], "Gil");
    EXPECT_EQ(g.bets.BetAmount[size_t(BS(49, 4))], Money(5));
    EXPECT_EQ(g.files.GameFilePath, "");
    EXPECT_FALSE(g.files.GameModified);
}

}  // namespace

namespace {

// The exit on a full disk: the default game is not given up without the
// user's word. Yes tries again (here once the user freed space), No closes
// without it, Cancel keeps the program open; the file before stays whole
// until a save works.
TEST_F(GameFileTest, TheExitOnAFullDiskOffersToTryAgain) {
    Seat(4, "Gil", 321);
    ASSERT_TRUE(SaveGameFile(app + "default.crp"));
    const std::string before = Bytes(app + "default.crp");
    g.players.PlayerNames[4] = "Hal";   // played on since
    const std::string question = app + "default.crp\r\rcould not be saved: File too large.\r\r"
                                       "The file that was there before is unchanged.\r\rDo you want to try again?\r\r"
                                       "No closes the program without saving the game.";
    // The case that saves comes last, because the others compare the file with the bytes taken
    // before the loop.
    const struct { const char* name; std::vector<int> answers; bool closes, saved; } cases[] = {
        {"cancel", {kAnswerCancel}, false, false},
        {"no", {kAnswerNo}, true, false},
        {"yes, still full, then cancel", {kAnswerYes, kAnswerCancel}, false, false},
        {"yes once space is free", {kAnswerYes}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fp.messages.shown.clear();
        // The limit is held in an optional so that it can be lifted from inside the question,
        // between one attempt to save and the next.
        std::optional<FileSizeLimit> full(std::in_place, 1000);
        // The user's answers; the last Yes of the last case frees the disk.
        struct Answering final : MessagePort {
            std::vector<int> answers;
            std::optional<FileSizeLimit>* full = nullptr;
            bool freeOnYes = false;
            std::vector<std::string> texts;
            void Show(CoreState& msg) override {
                texts.push_back(msg.MsgText);
                EXPECT_EQ(msg.MsgTitle, "Unable to Save Game File");
                EXPECT_EQ(msg.MsgStyle, 5134);
                // Once the answers run out it says Cancel, so a question too many ends the
                // shutdown and fails the test instead of asking without end.
                msg.MsgResult = answers.empty() ? kAnswerCancel : answers.front();
                if (!answers.empty()) answers.erase(answers.begin());
                // The space is freed before the answer is returned, so the attempt that follows
                // this Yes is the one that works.
                if (msg.MsgResult == kAnswerYes && freeOnYes) full->reset();
            }
            bool AskYesNo(const std::string&, const std::string&) override { return true; }
        } user;
        user.answers = c.answers;
        user.full = &full;
        user.freeOnYes = c.saved;
        MessagePort* saved = ports().messages;
        ports().messages = &user;
        EXPECT_EQ(RunShutdownSequence(), c.closes);
        ports().messages = saved;
        full.reset();
        // One question for each answer, all with the same text: the Yes on a disk that is still
        // full leads to a second question, while the Yes that frees the space leads to none.
        EXPECT_EQ(user.texts, std::vector<std::string>(c.answers.size(), question));
        if (c.saved) {
            EXPECT_NE(Bytes(app + "default.crp"), before);
            OpenStartupGameFile("");
            EXPECT_EQ(g.players.PlayerNames[4], "Hal");
        } else {
            EXPECT_EQ(Bytes(app + "default.crp"), before);
        }
    }
}

}  // namespace

namespace {

TEST_F(GameFileTest, ADiceRollFileChangedOrOfAnotherKindIsReported) {
    // A file changed by another program is no longer one the program knows
    // as its own: it is played back only.
    struct Case { const char* name; std::string bytes; bool touch; std::vector<std::string> titles; bool kept; } cases[] = {
        {"unchanged", std::string("\x34\x48", 2), false, {}, true},
        {"touched", std::string("\x34\x48", 2), true,
         {"Dice Roll File Opened for Playback Only", "Altered Dice Roll File"}, true},
        {"not roll codes", std::string("te\0t", 4), false, {"Unable to Open Dice Roll File"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetDefaultSettings();
        g.players.EventsLogPath = app + "Events Log.txt";
        const std::string rolls = app + "rolls.rol";
        const std::string made = std::string("\x34\x48", 2);
        std::ofstream(rolls, std::ios::binary) << made;
        // The file is noted after it is written, so the program knows it as it stands now. The
        // changes below come after the save, as if another program had made them.
        NoteChosenFile(StoredFile::DiceRollFile, rolls);   // opened in the Dice Roll Files window
        g.rollfiles.DiceRollFilePath = rolls;
        g.rollfiles.NextRollNumber = 2;
        g.rollfiles.RecorderState = 2;
        ASSERT_TRUE(SaveGameFile(app + "r.crp"));
        if (c.touch || c.bytes != made) {
            std::ofstream(rolls, std::ios::binary) << c.bytes;
            // The time is moved by two hours outright, so the change does not depend on how finely
            // the file system keeps time. Where the contents differ, nothing is added and the
            // bytes have to give it away.
            fs::last_write_time(rolls, fs::last_write_time(rolls) + std::chrono::hours(c.touch ? 2 : 0));
        }
        fp.messages.shown.clear();
        ASSERT_EQ(OpenGame(app + "r.crp"), -1);
        if (c.titles.empty()) {
            EXPECT_TRUE(fp.messages.shown.empty());
            EXPECT_EQ(g.rollfiles.NextRollNumber, 2);
            EXPECT_EQ(g.rollfiles.RecorderState, 2);
        } else {
            std::vector<std::string> titles;
            for (const auto& m : fp.messages.shown) titles.push_back(m.title);
            EXPECT_EQ(titles, c.titles);
            // Both were 2 when the game was saved. A file that is altered or not usable starts
            // again at roll 1 with the recorder at 0, even where its path is kept.
            EXPECT_EQ(g.rollfiles.NextRollNumber, 1);
            EXPECT_EQ(g.rollfiles.RecorderState, 0);
        }
        EXPECT_EQ(g.rollfiles.DiceRollFilePath, c.kept ? rolls : "");
        std::ifstream in(rolls, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.bytes);  // nothing written into it
    }
}

}  // namespace
