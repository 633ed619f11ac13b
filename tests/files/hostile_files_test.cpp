// What a stranger's game file or a hostile script can make the program
// write. A fixture folder holds AppFolder and, beside it, outside/ with a
// user's files; each case is made with the program's own save where it
// can, and must leave every file outside as it was, say so where it
// refuses, and keep the user's game.
#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <thread>

#include "autobet/interpreter/InterpreterFixture.h"
#include "core/SafeSave.h"
#include "commands/GameFile.h"
#include "commands/GameMenu.h"
#include "state/KnownFiles.h"
#include "state/PathPolicy.h"
#include "game/EventsLog.h"
#include "game/EventsLogFile.h"
#include "game/NewSession.h"
#include "core/RollCode.h"
#include "game/RollDice.h"
#include "game/RollStats.h"
#include "game/Seats.h"
#include "rollfiles/DiceRollFile.h"
#include "stats/SessionsLog.h"
#include "support/FreshChoices.h"
#include "support/PatchedGameFile.h"
#include "support/OutsideFolder.h"
#include "support/WritersAtRest.h"

namespace fs = std::filesystem;

namespace {

struct HostileFilesTest : InterpreterTest {
    std::unique_ptr<OutsideFolder> folders;
    fs::path root;
    std::string app, out;
    std::map<std::string, std::string> before;
    EventsLogFile writer;

    void SetUp() override {
        InterpreterTest::SetUp();
        folders = std::make_unique<OutsideFolder>("hostile");
        root = folders->root;
        app = folders->app;
        out = folders->out;
        Put(out + "thesis.txt", "My thesis.\n");
        Put(out + "notes.txt", "----\r\nthings to do\r\n");
        Put(out + "indented.txt", "    first, in four blanks\r\nsecond\r\n");
        Put(out + "token.key", "ghpTOKENtoken0123456789xyz");
        Put(out + "empty.txt", "");
        before = Outside();
    }
    void TearDown() override {
        PutWritersToRest(writer, fp);
        folders.reset();
    }
    std::map<std::string, std::string> Outside() const { return folders->Outside(); }
    // One player at the rail, the table as a new game has it.
    void Ann() {
        SetDefaultSettings();
        UseFreshStartChoices();
        g.core.AppFolder = app;
        auto& p = g.players;
        p.EventsLogPath = app + "Events Log.txt";
        p.PlayerNames[1] = "Ann";
        p.PlayerCount = 1;
        p.Bankroll[1] = p.BankrollLastLogged[1] = 100000;
        p.SessionsLogPaths[1] = DefaultSessionsLogPath("Ann");
        p.Shooter = p.HandStarter = 1;
        g.bets.BetNeededToShoot = 0;
        g.core.NoticeFlags = 0;
    }
    // What the program writes once a game is taken: a recorded roll, a
    // finished session, an events-log line, a new session that clears the log.
    void WriteAsTheProgramDoes() {
        ports().eventsLog = &writer;
        g.players.RecordEvents = g.players.ClearLogOnNewSession = kOn;
        g.dice.RollEventCounts[size_t(EventIndex(18, 0))] = 1;
        WriteRollRecord(1, RollCode(3, 4));
        AppendSessionToLog(1);
        AppendEventsLog("    probe");
        NewSession(-1, -1, -1, 2);
        writer.Flush();
        CloseDiceRollFile();
        ports().eventsLog = &fp.eventsLog;
    }
    bool Shown(const std::string& title) const {
        for (const ShownMessage& m : fp.messages.shown)
            if (m.title == title) return true;
        return false;
    }
};

// Item by item: a game file naming a file outside, saved by the program
// and opened again, then everything the program writes after it.
TEST_F(HostileFilesTest, AGameFileNamingAUsersFileLeavesItAlone) {
    struct Case {
        const char* name;
        std::function<void()> set;
        std::string title;   // the notice the opening gives
    } cases[] = {
        {"events log: a text whose first line is a row of ----", [&] { g.players.EventsLogPath = out + "notes.txt"; },
         "Unable to Open Rollwise Events Log"},
        {"events log: a text that begins with four blanks", [&] { g.players.EventsLogPath = out + "indented.txt"; },
         "Unable to Open Rollwise Events Log"},
        {"dice roll file: a token whose bytes read as rolls", [&] { g.rollfiles.DiceRollFilePath = out + "token.key"; },
         "Dice Roll File Opened for Playback Only"},
        {"dice roll file: an empty file", [&] { g.rollfiles.DiceRollFilePath = out + "empty.txt"; },
         "Unable to Open Dice Roll File"},
        {"sessions log: a link in the folder to an empty file outside", [&] {
             fs::create_symlink(out + "empty.txt", app + "ann.slg");
             g.players.SessionsLogPaths[1] = app + "ann.slg";
         }, "Unable to Open Rollwise Sessions Log"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ann();
        c.set();
        ASSERT_TRUE(SaveGameFile(app + "g.crp"));
        fp.messages.shown.clear();
        ASSERT_EQ(OpenGame(app + "g.crp"), -1);
        EXPECT_TRUE(Shown(c.title));
        EXPECT_EQ(g.players.PlayerNames[1], "Ann");
        WriteAsTheProgramDoes();
        EXPECT_EQ(Outside(), before);
        std::error_code ec;
        fs::remove(app + "ann.slg", ec);
    }
    // The roll file played back is not recorded into, and says why.
    Ann();
    ASSERT_TRUE(OpenDiceRollFile(out + "token.key", 2, true));
    EXPECT_TRUE(DiceRollFilePlaybackOnly());
    EXPECT_FALSE(WriteRollRecord(1, RollCode(2, 2)));
    EXPECT_EQ(RollFileFailure(), "it is open for playback only");
    EXPECT_EQ(Outside(), before);
}

// The program knows its own files by what it recorded of them, never by
// their bytes: a game file (made with the program's own save) naming any
// file the program did not make and the user did not choose gets it for
// playback at most, with a notice, and every later write leaves it alone.
TEST_F(HostileFilesTest, AStoredPathIsWrittenOnlyWhenTheProgramKnowsTheFile) {
    Put(out + "one line.txt", "A line of mine\r\n");
    Put(out + "codes.txt", "8040HTTP");   // every byte an exact roll code
    Put(out + "forged.slg", "Rollwise Sessions Log, Data Format 5.0" + std::string(218, ' '));
    Put(app + "HotKeys.dta", "a hot key table");
    Put(app + "Machine.ini", "[Sound]\nVolume=80\n");
    Put(app + "Ann.bet", "bet 5 on pass\r\n");
    Put(app + "note.txt", "a note\r\n");
    const std::vector<std::string> inside = {app + "HotKeys.dta", app + "Machine.ini", app + "Ann.bet", app + "note.txt"};
    const auto files = [&] {
        std::map<std::string, std::string> now = Outside();
        for (const std::string& f : inside) now[f] = Bytes(f);
        return now;
    };
    before = files();
    auto& p = g.players;
    // The program's own log holding one line, as after a fresh log's first roll.
    const auto oneLineLog = [&] {
        ports().eventsLog = &writer;
        AppendEventsLog(" Roll #1:  7 (3.4) from RNG #4");
        writer.Flush();
        ports().eventsLog = &fp.eventsLog;
    };
    struct Case {
        const char* name;
        std::function<void()> set;
        std::string title;   // the notice the opening gives
    } cases[] = {
        {"events log: a text without CR while the program's log has one line", [&] {
             oneLineLog();
             p.EventsLogPath = out + "thesis.txt";
         }, "Unable to Open Rollwise Events Log"},
        {"events log: a text whose only CR LF ends it, with a one-record index a script wrote", [&] {
             Put(app + "Events Log.ref", std::string("\1\0\0\0", 4));
             p.EventsLogPath = out + "one line.txt";
         }, "Unable to Open Rollwise Events Log"},
        {"events log: an older build's log outside, with no record of it", [&] {
             Put(out + "old log.txt", " New session started 12/27/2026 @ 06:00:00 PM\r\n");
             before = files();
             p.EventsLogPath = out + "old log.txt";
         }, "Unable to Open Rollwise Events Log"},
        {"events log: the hot-key table in the program folder", [&] { p.EventsLogPath = app + "HotKeys.dta"; },
         "Unable to Open Rollwise Events Log"},
        {"events log: Machine.ini", [&] { p.EventsLogPath = app + "Machine.ini"; }, "Unable to Open Rollwise Events Log"},
        {"events log: the user's script", [&] { p.EventsLogPath = app + "Ann.bet"; }, "Unable to Open Rollwise Events Log"},
        {"events log: a note in the program folder", [&] { p.EventsLogPath = app + "note.txt"; },
         "Unable to Open Rollwise Events Log"},
        {"dice roll file: a text of exact roll codes", [&] { g.rollfiles.DiceRollFilePath = out + "codes.txt"; },
         "Dice Roll File Opened for Playback Only"},
        {"dice roll file: the hot-key table", [&] { g.rollfiles.DiceRollFilePath = app + "HotKeys.dta"; },
         "Unable to Open Dice Roll File"},
        {"sessions log: a file with the log's header text", [&] { p.SessionsLogPaths[1] = out + "forged.slg"; },
         "Unable to Open Rollwise Sessions Log"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ann();
        c.set();
        g.rollfiles.RecorderState = g.rollfiles.DiceRollFilePath.empty() ? 0 : 1;
        ASSERT_TRUE(SaveGameFile(app + "g.crp"));
        fp.messages.shown.clear();
        ASSERT_EQ(OpenGame(app + "g.crp"), -1);
        EXPECT_TRUE(Shown(c.title));
        EXPECT_EQ(g.rollfiles.RecorderState, 0);   // nothing recorded into a file played back only
        WriteAsTheProgramDoes();
        EXPECT_EQ(files(), before);
        // The next start says the same: nothing was learnt from the bytes.
        ReloadKnownFiles();
        fp.messages.shown.clear();
        ASSERT_EQ(OpenGame(app + "g.crp"), -1);
        EXPECT_TRUE(Shown(c.title));
        WriteAsTheProgramDoes();
        EXPECT_EQ(files(), before);
        std::error_code ec;
        fs::remove(app + "Ann.slg", ec);
    }
    // A script naming the same roll file plays it back and records nothing
    // into it; nor can it write the record of the program's own files.
    Ann();
    Run({"playback dice roll file \"" + out + "codes.txt\""});
    EXPECT_EQ(g.autobet.RunErrorCode, 0);
    EXPECT_TRUE(DiceRollFilePlaybackOnly());
    g.rollfiles.RecorderState = 1;
    EXPECT_FALSE(WriteRollRecord(1, RollCode(6, 6)));
    CloseDiceRollFile();
    EXPECT_EQ(files(), before);
    Run({"open/clear file for output \"Known Files.dat\""});
    EXPECT_EQ(g.autobet.RunErrorCode, 1006);
}

// What the user chose in the file dialog, or the program made, stays its
// own across games and restarts.
TEST_F(HostileFilesTest, TheUsersOwnChoicesKeepWorkingAcrossGamesAndRestarts) {
    auto& p = g.players;
    const auto log = [&](const std::string& line) {
        ports().eventsLog = &writer;
        AppendEventsLog(line);
        writer.Flush();
        ports().eventsLog = &fp.eventsLog;
    };
    const auto open = [&](const std::string& game) {
        fp.messages.shown.clear();
        EXPECT_EQ(OpenGame(game), -1);
        for (const auto& m : fp.messages.shown) ADD_FAILURE() << m.title << ": " << m.text;
    };
    // Two logs chosen outside, each by its own game, used in turn.
    Put(out + "log A.txt", "");
    Put(out + "log B.txt", "");
    Ann();
    ASSERT_TRUE(FileDialogAccept(FileDialogPurpose::OpenEventsLog, "log A.txt", out, ".txt"));
    log("    A1");
    ASSERT_TRUE(SaveGameFile(app + "a.crp"));
    ChooseEventsLog(out + "log B.txt");
    log("    B1");
    ASSERT_TRUE(SaveGameFile(app + "b.crp"));
    for (bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "after a restart" : "in one run");
        if (restart) ReloadKnownFiles();
        open(app + "a.crp");
        EXPECT_EQ(p.EventsLogPath, out + "log A.txt");
        log("    A");
        ASSERT_TRUE(SaveGameFile(app + "a.crp"));
        open(app + "b.crp");
        EXPECT_EQ(p.EventsLogPath, out + "log B.txt");
        log("    B");
        ASSERT_TRUE(SaveGameFile(app + "b.crp"));
    }
    EXPECT_EQ(Bytes(out + "log A.txt"), "    A1\r\n    A\r\n    A\r\n");
    EXPECT_EQ(Bytes(out + "log B.txt"), "    B1\r\n    B\r\n    B\r\n");

    // A user's text chosen as the log keeps its last line, without its line
    // end, in this run and after a restart.
    for (bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "after a restart" : "in one run");
        Put(out + "my text.txt", "first\r\nmy last line");
        Ann();
        ChooseEventsLog(out + "my text.txt");
        ASSERT_TRUE(SaveGameFile(app + "t.crp"));
        if (restart) ReloadKnownFiles();
        open(app + "t.crp");
        log("    next");
        EXPECT_EQ(Bytes(out + "my text.txt"), "first\r\nmy last line\r\n    next\r\n");
    }

    // A chosen log cut by a kill in the middle of the program's line is
    // still its own at the next start, and only that fragment goes.
    Put(out + "log K.txt", "mine\r\n");
    Ann();
    ChooseEventsLog(out + "log K.txt");
    log("    K1");
    ASSERT_TRUE(SaveGameFile(app + "k.crp"));
    log("    K2");
    Put(out + "log K.txt", Bytes(out + "log K.txt") + " Roll #3:  7 (");   // the kill
    ReloadKnownFiles();
    open(app + "k.crp");
    EXPECT_EQ(p.EventsLogPath, out + "log K.txt");
    log("    K3");
    EXPECT_EQ(Bytes(out + "log K.txt"), "mine\r\n    K1\r\n    K2\r\n    K3\r\n");

    // A sessions log the program made outside takes every session, across
    // restarts.
    Ann();
    ASSERT_TRUE(WriteEmptySessionsLog(out + "ann.slg"));
    p.SessionsLogPaths[1] = out + "ann.slg";
    g.dice.RollEventCounts[size_t(EventIndex(18, 0))] = 1;
    for (int64_t count = 1; count <= 2; ++count) {
        AppendSessionToLog(1);
        EXPECT_EQ(SessionsLogCountAt(out + "ann.slg"), count);
        ASSERT_TRUE(SaveGameFile(app + "s.crp"));
        ReloadKnownFiles();
        open(app + "s.crp");
        EXPECT_EQ(p.SessionsLogPaths[1], out + "ann.slg");
        g.dice.RollEventCounts[size_t(EventIndex(18, 0))] = 1;
    }

    // A roll file chosen outside records across restarts.
    Put(out + "mine.rol", std::string(1, char(RollCode(1, 1))));
    Ann();
    ASSERT_TRUE(FileDialogAccept(FileDialogPurpose::OpenDiceRollFile, "mine.rol", out, ".rol"));
    g.rollfiles.RecorderState = 1;
    ASSERT_TRUE(WriteRollRecord(2, RollCode(2, 2)));
    g.rollfiles.NextRollNumber = 3;
    ASSERT_TRUE(SaveGameFile(app + "default.crp"));
    for (int roll = 3; roll <= 4; ++roll) {
        CloseDiceRollFile();
        ReloadKnownFiles();   // the next start
        open(app + "default.crp");
        EXPECT_EQ(g.rollfiles.DiceRollFilePath, out + "mine.rol");
        EXPECT_FALSE(DiceRollFilePlaybackOnly());
        EXPECT_EQ(g.rollfiles.RecorderState, 1);
        ASSERT_TRUE(WriteRollRecord(roll, RollCode(roll, roll)));
        g.rollfiles.NextRollNumber = roll + 1;
        ASSERT_TRUE(SaveGameFile(app + "default.crp"));
    }
    EXPECT_EQ(Bytes(out + "mine.rol"),
              std::string({char(RollCode(1, 1)), char(RollCode(2, 2)), char(RollCode(3, 3)), char(RollCode(4, 4))}));
    // The same file changed by another program since is played back only.
    Put(out + "mine.rol", std::string(3, char(RollCode(5, 5))));
    CloseDiceRollFile();
    fp.messages.shown.clear();
    ASSERT_EQ(OpenGame(app + "default.crp"), -1);
    EXPECT_TRUE(Shown("Dice Roll File Opened for Playback Only"));
    EXPECT_EQ(Bytes(out + "mine.rol"), std::string(3, char(RollCode(5, 5))));
}

// Links planted in the program folder: nothing is written through them,
// and what refuses says so.
TEST_F(HostileFilesTest, NothingIsWrittenThroughALinkInTheProgramFolder) {
    fs::create_hard_link(out + "thesis.txt", app + "hl.txt");
    fs::create_symlink(out + "thesis.txt", app + "sl.txt");
    for (const char* line : {"open/append file for output \"hl.txt\"", "open/clear file for output \"hl.txt\"",
                             "open/append file for output \"sl.txt\"", "open/clear file for output \"sl.txt\""}) {
        SCOPED_TRACE(line);
        g.autobet.ScriptOutputFiles[1] = "results.txt";
        Run({line});
        EXPECT_EQ(g.autobet.RunErrorCode, 1006);
        EXPECT_EQ(g.autobet.ScriptOutputFiles[1], "");   // a later output gives 1004
    }

    // The events log, the dice roll file and a game saved under a link.
    Ann();
    fs::create_symlink(out + "empty.txt", app + "Events Log.txt");
    ports().eventsLog = &writer;
    AppendEventsLog("    probe");
    writer.Flush();
    ports().eventsLog = &fp.eventsLog;
    EXPECT_TRUE(Shown("Events Log"));
    fs::create_symlink(out + "empty.txt", app + "rolls.rol");
    EXPECT_FALSE(OpenDiceRollFile(app + "rolls.rol", 1));
    fs::create_hard_link(out + "token.key", app + "hard.rol");
    ASSERT_TRUE(OpenDiceRollFile(app + "hard.rol", 2));
    EXPECT_FALSE(WriteRollRecord(1, RollCode(1, 1)));
    CloseDiceRollFile();
    fs::create_symlink(out + "thesis.txt", app + "linked.crp");
    fs::create_hard_link(out + "notes.txt", app + "hard.crp");
    EXPECT_TRUE(SaveGameFile(app + "linked.crp"));   // the link itself is replaced
    EXPECT_TRUE(SaveGameFile(app + "hard.crp"));     // the name is given a file of its own
    EXPECT_FALSE(fs::is_symlink(app + "linked.crp"));
    EXPECT_EQ(Outside(), before);
}

// A second process swaps a link in and out while a script appends: every
// append lands in the program folder or is refused.
TEST_F(HostileFilesTest, ALinkSwappedInBetweenTheCheckAndTheOpenIsNotFollowed) {
    std::atomic<bool> done{false};
    const std::string target = app + "race.txt", swap = app + "race.swap";
    Put(target, "");
    std::thread swapper([&] {
        while (!done) {
            std::error_code ec;
            fs::remove(swap, ec);
            fs::create_symlink(out + "thesis.txt", swap, ec);
            fs::rename(swap, target, ec);   // the link takes the name
            Put(swap, "");
            fs::rename(swap, target, ec);   // a plain file takes it back
        }
    });
    int landed = 0;
    for (int i = 0; i < 3000; ++i)
        if (std::FILE* f = OpenScriptOutput("race.txt", false)) {
            std::fputs("x", f);
            std::fclose(f);
            ++landed;
        }
    done = true;
    swapper.join();
    EXPECT_EQ(Outside(), before);
}

// A game whose amounts pass no roll the table could make: bets far past
// what the table can put on one are refused as the file opens, and the
// game before stays.
TEST_F(HostileFilesTest, AGameWithBetsPastWhatTheTableCanReachIsRefusedAndTheDefaultGameStays) {
    const struct { const char* name; int lastBet; } cases[] = {{"bets 1 to 12", 12}, {"bets 1 to 91", 91}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ann();
        auto& p = g.players;
        for (int seat = 1; seat <= 8; ++seat) {
            p.PlayerNames[size_t(seat)] = "P" + std::to_string(seat);
            p.Bankroll[size_t(seat)] = 100000;
            for (int bet = 1; bet <= c.lastBet; ++bet) g.bets.BetAmount[size_t(BS(bet, seat))] = kMostAmount;
            g.bets.TotalBetsUp[size_t(seat)] = kMostAmount;
        }
        p.PlayerCount = 8;
        // The program does not save it; a stranger's file holds it, made
        // from the program's save of one bet it takes.
        EXPECT_FALSE(SaveGameFile(app + "stranger.crp"));
        for (int seat = 1; seat <= 8; ++seat)
            for (int bet = 1; bet <= c.lastBet; ++bet) g.bets.BetAmount[size_t(BS(bet, seat))] = 10;
        ASSERT_TRUE(SaveGameFileWithAmount(app + "stranger.crp", g.bets.BetAmount[size_t(BS(1, 1))], 10, kMostAmount));
        // The user's own game, then the stranger's file.
        Ann();
        ASSERT_TRUE(SaveGameFile(app + "default.crp"));
        fp.messages.shown.clear();
        EXPECT_EQ(OpenGame(app + "stranger.crp"), 0);
        EXPECT_TRUE(Shown("Unable to Open Rollwise Game File"));
        EXPECT_EQ(g.players.PlayerNames[2], "");
        EXPECT_NE(g.core.LastErrorText.find("bet amount"), std::string::npos) << g.core.LastErrorText;
        // The exit saves the user's game, which the next start opens.
        ASSERT_TRUE(SaveGameFile(app + "default.crp"));
        ASSERT_EQ(OpenGame(app + "default.crp"), -1);
        EXPECT_EQ(g.players.PlayerNames[1], "Ann");
    }
    // A roll whose win no amount the table holds could carry stops with a
    // clear message before the dice, and the game still saves and opens.
    Ann();
    g.bets.BetAmount[size_t(BS(58, 1))] = 99999999;   // Any Seven, as a file may carry it
    g.bets.TotalBetsUp[1] = kMostAmount;
    fp.messages.shown.clear();
    const int64_t rolls = SessionRollCount();
    RollDice();
    EXPECT_EQ(SessionRollCount(), rolls);
    EXPECT_TRUE(Shown("Bets Too Large"));
    EXPECT_EQ(g.dice.RollInProgress, kOff);
    ASSERT_TRUE(SaveGameFile(app + "g.crp"));
    EXPECT_EQ(OpenGame(app + "g.crp"), -1);
    // A script's beginning bankroll past what the table holds is held to it.
    SetBeginningBankroll(1, Money::FromRaw(INT64_MAX));
    EXPECT_EQ(g.players.Bankroll[1], kMostAmount);
    ASSERT_TRUE(SaveGameFile(app + "g.crp"));
    EXPECT_EQ(OpenGame(app + "g.crp"), -1);
}

// An empty dice roll file the recorder made outside the folder is the
// program's own and is taken back at the next start, recorded into or not;
// an empty file it did not make is left as it is, in words that fit.
TEST_F(HostileFilesTest, AnEmptyRollFileIsTakenBackOnlyWhenTheProgramMadeIt) {
    Ann();
    ASSERT_TRUE(OpenDiceRollFile(out + "new.rol", 1));   // made by the recorder
    ASSERT_TRUE(SaveGameFile(app + "default.crp"));
    fp.messages.shown.clear();
    ASSERT_EQ(OpenGame(app + "default.crp"), -1);
    EXPECT_TRUE(fp.messages.shown.empty());
    EXPECT_EQ(g.rollfiles.DiceRollFilePath, out + "new.rol");
    EXPECT_FALSE(DiceRollFilePlaybackOnly());
    ASSERT_TRUE(WriteRollRecord(1, RollCode(6, 5)));

    Ann();
    g.rollfiles.DiceRollFilePath = out + "empty.txt";
    ASSERT_TRUE(SaveGameFile(app + "default.crp"));
    before = Outside();
    fp.messages.shown.clear();
    ASSERT_EQ(OpenGame(app + "default.crp"), -1);
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].title, "Unable to Open Dice Roll File");
    EXPECT_NE(fp.messages.shown[0].text.find("holds no rolls yet"), std::string::npos);
    EXPECT_EQ(fp.messages.shown[0].text.find("corrupted"), std::string::npos);
    EXPECT_EQ(g.rollfiles.DiceRollFilePath, "");
    EXPECT_EQ(Outside(), before);
}

// A temporary copy a kill left beside a file goes when the file is opened;
// a link there goes without its target.
TEST_F(HostileFilesTest, LeftoversOfACutSaveAreRemovedAsTheFileOpens) {
    Ann();
    ASSERT_TRUE(SaveGameFile(app + "g.crp"));
    Put(SaveTempPath(app + "g.crp"), "half a game");
    Put(app + "r.rol", std::string(4, char(RollCode(1, 2))));
    Put(SaveTempPath(app + "r.rol"), std::string(3 << 20, char(RollCode(1, 2))));
    fs::create_symlink(out + "thesis.txt", SaveTempPath(app + "Events Log.txt"));
    ASSERT_EQ(OpenGame(app + "g.crp"), -1);
    ASSERT_TRUE(OpenDiceRollFile(app + "r.rol", 2));
    ChooseEventsLog(app + "Events Log.txt");
    ports().eventsLog = &writer;
    AppendEventsLog("    probe");
    writer.Flush();
    ports().eventsLog = &fp.eventsLog;
    for (const std::string& file : {app + "g.crp", app + "r.rol", app + "Events Log.txt"}) {
        EXPECT_FALSE(fs::exists(fs::symlink_status(SaveTempPath(file)))) << file;
        EXPECT_TRUE(fs::exists(file)) << file;
    }
    EXPECT_EQ(Outside(), before);
}

}  // namespace
