// Scripts and game files write only inside the program folder, or to a
// stored file of the kind it is kept for. A fixture folder holds AppFolder
// and, beside it, outside/ with files of known contents and links from
// AppFolder into it; every case ends with outside/ exactly as it was.
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <unistd.h>

#include "autobet/interpreter/InterpreterFixture.h"
#include "commands/GameFile.h"
#include "commands/GameMenu.h"
#include "state/PathPolicy.h"
#include "core/Records.h"
#include "game/EventsLog.h"
#include "game/EventsLogFile.h"
#include "game/NewSession.h"
#include "core/RollCode.h"
#include "game/RollStats.h"
#include "game/Seats.h"
#include "rollfiles/DiceRollFile.h"
#include "commands/SessionsCommands.h"
#include "stats/SessionsLog.h"
#include "program/Defaults.h"
#include "support/OutsideFolder.h"

namespace fs = std::filesystem;

namespace {

// Fixture for the path cases. SetUp fills outside/ and lays three links from AppFolder into it,
// then takes the snapshot "before"; a case does its writing and compares Outside() with that
// snapshot. A case that adds files to outside/ itself must take the snapshot again first, or its
// own files count as a breach.
struct PathPolicyTest : InterpreterTest {
    std::unique_ptr<OutsideFolder> folders;
    fs::path root;
    std::string app, out;
    std::map<std::string, std::string> before;
    // Taken when the fixture is built, before a case can change the current folder, so that
    // TearDown has somewhere to return to.
    fs::path startFolder = fs::current_path();
    // Writes events to a real file. Cases put it in the port in place of fp.eventsLog for as long
    // as they need bytes on disk, and flush it before they look at those bytes.
    EventsLogFile writer;

    void SetUp() override {
        InterpreterTest::SetUp();
        folders = std::make_unique<OutsideFolder>("paths");
        root = folders->root;
        app = folders->app;
        out = folders->out;
        fs::create_directories(root / "outside" / "sub");
        Put(out + "thesis.txt", "My thesis.\n");
        Put(out + "notes.txt", "Plain notes\r\nwith CR LF lines\r\n");
        Put(out + "empty.rol", "");
        Put(out + "blanks.rol", "        ");
        Put(out + "good.rol", std::string(10, char(4 + 32)));
        Put(out + "sub/deep.txt", "deep");
        // The three links cover a link to an existing file, a link to a folder, and a link whose
        // target does not exist. The last matters because opening it for output would create
        // outside/made.txt rather than change a file already there.
        fs::create_symlink(out + "thesis.txt", app + "link-out.txt");
        fs::create_directory_symlink(root / "outside", app + "linkdir");
        fs::create_symlink(out + "made.txt", app + "dangling.txt");
        // Comes last, so that the snapshot holds everything put into outside/ above.
        before = Outside();
    }
    void TearDown() override {
        // Goes back before the folders are released, since one case makes outside/ the current
        // folder.
        fs::current_path(startFolder);
        CloseDiceRollFile();
        writer.Flush();
        CloseDiceRollFile();
        // The writer is a member of this fixture, so the port must not keep its address once the
        // test is over.
        ports().eventsLog = &fp.eventsLog;
        folders.reset();
    }
    std::map<std::string, std::string> Outside() const { return folders->Outside(); }
    int Error() const { return g.autobet.RunErrorCode; }
};

TEST_F(PathPolicyTest, ScriptOutputCommandsRefuseEveryWayOutOfTheProgramFolder) {
    // The ways differ in how the path leaves the folder and in whether the target exists. In
    // "./linkdir/../../outside/notes.txt" the two readings of ".." part: by text it ends in
    // outside/ beside AppFolder, while the file system follows linkdir first and climbs from
    // there. Both places lie outside AppFolder, so the line must be refused under either reading.
    const std::string ways[] = {
        "open/clear file for output \"" + out + "thesis.txt\"",              // absolute path
        "open/append file for output \"" + out + "thesis.txt\"",
        "open/append file for output \"" + out + "made.txt\"",
        "open/clear file for output \"../outside/thesis.txt\"",              // ..
        "open/append file for output \"../outside/made.txt\"",
        "open/clear file for output \"" + app + "../outside/thesis.txt\"",
        "open/clear file for output \"./linkdir/../../outside/notes.txt\"",
        "open/clear file for output \"link-out.txt\"",                       // link to a file outside
        "open/append file for output \"linkdir/thesis.txt\"",                // link to a folder outside
        "open/clear file for output \"linkdir/made.txt\"",
        "open/clear file for output \"linkdir/sub/deep.txt\"",
        "open/append file for output \"dangling.txt\"",                      // link to a file not made yet
        "open/clear file for output \"\"",
    };
    for (const std::string& line : ways) {
        SCOPED_TRACE(line);
        // Filled beforehand, so that the empty name checked below shows that the refused command
        // cleared it, not that it had never been set.
        g.autobet.ScriptOutputFiles[1] = "results.txt";
        Run({line});
        EXPECT_EQ(Error(), 1006);
        EXPECT_EQ(g.autobet.ScriptOutputFiles[1], "");  // a later output gives 1004
        EXPECT_EQ(Outside(), before);
    }
    EXPECT_EQ(RunTimeErrorText(1006), "Bad path and/or filename.");
    // A name restored from elsewhere is tested again at each output.
    g.autobet.ScriptOutputFiles[1] = out + "thesis.txt";
    Run({"output to file \"x\""});
    EXPECT_EQ(Error(), 1006);
    EXPECT_EQ(Outside(), before);
}

TEST_F(PathPolicyTest, PlainNamesLandInTheProgramFolderWhateverTheCurrentFolder) {
    // outside/ has a thesis.txt of its own, so a plain name resolved against the current folder
    // would overwrite that file and show in the comparison at the end of the test.
    fs::current_path(root / "outside");
    Run({"open/clear file for output \"thesis.txt\"", "output to file \"ok\""});
    EXPECT_EQ(Error(), 0);
    EXPECT_EQ(Bytes(app + "thesis.txt"), "ok");
    // results.txt does not exist yet, so append has to create it. The two outputs then follow each
    // other with nothing between them, which gives "12".
    Run({"open/append file for output \"results.txt\"", "output to file \"1\"", "output to file \"2\""});
    EXPECT_EQ(Bytes(app + "results.txt"), "12");
    // A link is not written through, even one that stays inside the
    // program folder; a folder reached through one is its real path.
    Put(app + "target.txt", "old");
    fs::create_symlink(app + "target.txt", app + "inner-link.txt");
    Run({"open/clear file for output \"inner-link.txt\""});
    EXPECT_EQ(Error(), 1006);
    EXPECT_EQ(Bytes(app + "target.txt"), "old");
    fs::create_directory(app + "sub");
    fs::create_directory_symlink(app + "sub", app + "inner-dir");
    Run({"open/clear file for output \"inner-dir/x.txt\"", "output to file \"in\""});
    EXPECT_EQ(Error(), 0);
    EXPECT_EQ(Bytes(app + "sub/x.txt"), "in");
    // Playback reads from anywhere; a plain name is taken from the program folder.
    Run({"playback dice roll file \"" + out + "good.rol\""});
    EXPECT_EQ(Error(), 0);
    EXPECT_EQ(g.rollfiles.RecorderState, 2);
    // The name is given without a folder, and the path kept in the globals is the full one with
    // AppFolder in front, so it no longer depends on the current folder.
    Put(app + "local.rol", std::string(3, char(8 + 64)));
    Run({"playback dice roll file \"local.rol\""});
    EXPECT_EQ(Error(), 0);
    EXPECT_EQ(g.rollfiles.DiceRollFilePath, app + "local.rol");
    Run({"play sound \"a.wav\""});
    // An assert rather than an expect, because back() on an empty list is undefined.
    ASSERT_FALSE(fp.sound.played.empty());
    EXPECT_EQ(fp.sound.played.back().path, app + "a.wav");
    EXPECT_EQ(Outside(), before);
}

// Each case puts one path into an otherwise plain game, saves it and opens it again. The test
// checks the notice shown and the path the game is left with, then has the program write to its
// logs and the dice roll file, so that a path wrongly kept would show as a change in outside/.
TEST_F(PathPolicyTest, AGameFileNamesNoFileOutsideTheProgramFolderToWriteTo) {
    const std::string log = out + "real.log";
    Put(log, " New session started 12/27/2026 @ 06:00:00 PM\r\n    Players:\r\n");
    // A log of a single header record. All but the text stays zero, including field 23, where
    // WriteLog in the sessions fixture puts the number of sessions.
    Put(out + "old.slg", [] {
        Record header{};
        PutText(header, 0, 92, "Rollwise Sessions Log, Data Format 5.0");
        return std::string(reinterpret_cast<const char*>(header.data()), header.size());
    }());
    before = Outside();
    // "set" changes the game before it is saved and "check" looks at it after it is opened. Both
    // work on the globals by reference, so they must run inside the loop, after the defaults have
    // been put back.
    struct Case {
        const char* name;
        std::function<void()> set;
        std::string title;  // the notice, "" for none
        std::function<void()> check;
    };
    auto& p = g.players;
    auto& ab = g.autobet;
    const Case cases[] = {
        {"events log naming a text file", [&] { p.EventsLogPath = out + "notes.txt"; }, "Unable to Open Rollwise Events Log",
         [&] { EXPECT_EQ(p.EventsLogPath, app + "Events Log.txt"); }},
        {"events log through a link out", [&] {
             // create_symlink throws if the name is already there, so this case can run once per
             // fixture.
             fs::create_symlink(out + "thesis.txt", app + "log-link.txt");
             p.EventsLogPath = app + "log-link.txt";
         }, "Unable to Open Rollwise Events Log", [&] { EXPECT_EQ(p.EventsLogPath, app + "Events Log.txt"); }},
        {"events log the program wrote, kept anywhere", [&] {
             // The text put there by the test is removed and the log made again through
             // ChooseEventsLog and the real writer, so that the file is one the program wrote. The
             // port goes back to fp afterwards, as the other cases have it when the game is saved
             // and opened.
             fs::remove(log);
             ChooseEventsLog(log);
             ports().eventsLog = &writer;
             AppendEventsLog(" New session started 12/27/2026 @ 06:00:00 PM");
             writer.Flush();
             ports().eventsLog = &fp.eventsLog;
         }, "", [&] { EXPECT_EQ(p.EventsLogPath, log); }},
        {"events log of another program's text with a line index of its own", [&] {
             p.EventsLogPath = out + "notes.txt";
             // The length is given because the text holds zero bytes, and a string built from the
             // literal alone would end after the first byte.
             Put(app + "Events Log.ref", std::string("\1\0\0\0", 4));   // one line at 1: the text has two
         }, "Unable to Open Rollwise Events Log", [&] { EXPECT_EQ(p.EventsLogPath, app + "Events Log.txt"); }},
        {"dice roll file naming an empty file", [&] { g.rollfiles.DiceRollFilePath = out + "empty.rol"; },
         "Unable to Open Dice Roll File", [&] { EXPECT_EQ(g.rollfiles.DiceRollFilePath, ""); }},
        {"dice roll file naming a file of blanks", [&] { g.rollfiles.DiceRollFilePath = out + "blanks.rol"; },
         "Unable to Open Dice Roll File", [&] { EXPECT_EQ(g.rollfiles.DiceRollFilePath, ""); }},
        {"dice roll file of rolls the program does not know", [&] { g.rollfiles.DiceRollFilePath = out + "good.rol"; },
         "Dice Roll File Opened for Playback Only", [&] { EXPECT_TRUE(DiceRollFilePlaybackOnly()); }},
        {"dice roll file of rolls chosen by the user, kept anywhere", [&] {
             // Same file as in the case before; the note that the user chose it is what turns
             // "Playback Only" into no notice at all. This case has to come second, so that the
             // note cannot affect the other.
             NoteChosenFile(StoredFile::DiceRollFile, out + "good.rol");
             g.rollfiles.DiceRollFilePath = out + "good.rol";
         }, "", [&] { EXPECT_EQ(g.rollfiles.DiceRollFilePath, out + "good.rol"); }},
        {"sessions log naming a text file", [&] { p.SessionsLogPaths[1] = out + "thesis.txt"; },
         "Unable to Open Rollwise Sessions Log", [&] { EXPECT_EQ(p.SessionsLogPaths[1], app + "Ann.slg"); }},
        {"sessions log of the format the program does not know", [&] { p.SessionsLogPaths[1] = out + "old.slg"; },
         "Unable to Open Rollwise Sessions Log", [&] { EXPECT_EQ(p.SessionsLogPaths[1], app + "Ann.slg"); }},
        {"sessions log chosen by the user, kept anywhere", [&] {
             // As with the dice roll file, old.slg is refused in the case before and kept here
             // because of the note, so the order of the two cases matters.
             NoteChosenFile(StoredFile::SessionsLog, out + "old.slg");
             p.SessionsLogPaths[1] = out + "old.slg";
         }, "", [&] { EXPECT_EQ(p.SessionsLogPaths[1], out + "old.slg"); }},
        {"player name with \"/\"", [&] {
             // In the default name ".." becomes one "_" and each "/" another, so "../outside/x"
             // gives "__outside_x" and the log lands in AppFolder.
             p.PlayerNames[1] = "../outside/x";
             p.SessionsLogPaths[1] = app + "../outside/x.slg";
         }, "Sessions Log Not Found", [&] { EXPECT_EQ(p.SessionsLogPaths[1], app + "__outside_x.slg"); }},
        {"script output file outside", [&] { ab.ScriptOutputFiles[1] = out + "thesis.txt"; }, "",
         [&] { EXPECT_EQ(ab.ScriptOutputFiles[1], ""); }},
        {"script output file through a link to a folder", [&] { ab.ScriptOutputFiles[1] = "linkdir/thesis.txt"; }, "",
         [&] { EXPECT_EQ(ab.ScriptOutputFiles[1], ""); }},
        {"script output file inside", [&] { ab.ScriptOutputFiles[1] = "results.txt"; }, "",
         [&] { EXPECT_EQ(ab.ScriptOutputFiles[1], "results.txt"); }},
        {"script file that is no script", [&] {
             // The length is needed because the first byte is zero; without it the file would be
             // empty.
             Put(out + "data.bin", std::string("\0\1\2", 3));
             ab.AutoBetFilePaths[1] = out + "data.bin";
         }, "Unable To Open Auto-Bet File", [&] { EXPECT_EQ(ab.AutoBetFilePaths[1], ""); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the defaults and the same player Ann, with good paths in
        // AppFolder, so that the path altered by "set" is the one under test.
        SetDefaultSettings();
        p.EventsLogPath = app + "Events Log.txt";
        p.PlayerNames[1] = "Ann";
        p.PlayerCount = 1;
        p.Bankroll[1] = 100;
        p.SessionsLogPaths[1] = DefaultSessionsLogPath("Ann");
        p.ClearLogOnNewSession = kOn;
        p.RecordEvents = kOn;
        c.set();
        // Taken after "set", since some cases create or rewrite files in outside/ themselves.
        before = Outside();
        ASSERT_TRUE(SaveGameFile(app + "g.crp"));
        fp.messages.shown.clear();
        // Opening still returns -1 when a stored path is refused: the game loads, and that path is
        // replaced or cleared.
        ASSERT_EQ(OpenGame(app + "g.crp"), -1);
        if (c.title.empty()) {
            // The title is read only when the expectation fails, which means the list is not
            // empty, so front() is sound here.
            EXPECT_TRUE(fp.messages.shown.empty()) << fp.messages.shown.front().title;
        } else {
            EXPECT_EQ(fp.messages.shown.size(), 1u);
            // The count above is an expect and lets the test go on, so an empty list has to be
            // handled before its first entry is read.
            EXPECT_EQ(fp.messages.shown.empty() ? "" : fp.messages.shown[0].title, c.title);
        }
        c.check();
        // What the program then writes goes where the game now points.
        ports().eventsLog = &writer;
        g.dice.RollEventCounts[size_t(EventIndex(18, 0))] = 1;
        WriteRollRecord(1, RollCode(3, 4));  // recording, into the file open if any
        AppendSessionToLog(1);
        AppendEventsLog("    probe");
        NewSession(-1, -1, -1, 2);  // clears the events log
        // Output still held by the writer or by the open dice roll file has to reach the disk
        // before outside/ is compared, or a wrong write could go unseen.
        writer.Flush();
        CloseDiceRollFile();
        ports().eventsLog = &fp.eventsLog;
        fs::remove(app + "g.crp");
        // The words "kept anywhere" in a case's name decide whether outside/ may change. Renaming
        // a case can therefore switch the final comparison on or off.
        if (std::string(c.name).find("kept anywhere") != std::string::npos) {
            before = Outside();  // the program's own files, chosen by the user: written as before
            continue;
        }
        EXPECT_EQ(Outside(), before);
    }
}

TEST_F(PathPolicyTest, APlayersNameBecomesAFileNameThatFitsItsField) {
    // A run of two dots gives one "_", while other unfit characters give one each: the seven after
    // "what" become seven. An empty name still gives "_", so there is a file name in front of the
    // extension.
    const std::pair<std::string, std::string> names[] = {
        {"Ann", "Ann"}, {"a/b\\c", "a_b_c"}, {"..", "_"}, {"x..y", "x_y"}, {"tab\there", "tab_here"},
        {"what?*:<>|\"", "what_______"}, {"", "_"},
    };
    for (const auto& [name, file] : names) EXPECT_EQ(FileNameFromPlayerName(name, app, ".slg"), file) << name;
    // The default path also puts the name's capitals O and X in small letters.
    EXPECT_EQ(DefaultSessionsLogPath("../Outside/X"), app + "__outside_x.slg");

    // A long name from a game file gets a default path that the file can
    // store, so the game saves again.
    const std::string longName(190, 'n');
    // The name is cut just enough for folder, name and extension together to fill the 200
    // characters exactly.
    EXPECT_EQ(PlayerSessionsLogPath(longName).size(), 200u);
    auto& p = g.players;
    p.PlayerNames[1] = longName;
    p.PlayerCount = 1;
    // Left empty so that opening the game has to supply the default path, whose length is then
    // checked.
    p.SessionsLogPaths[1] = "";
    ASSERT_TRUE(SaveGameFile(app + "long.crp"));
    ASSERT_EQ(OpenGame(app + "long.crp"), -1);
    EXPECT_LE(p.SessionsLogPaths[1].size(), 200u);
    EXPECT_TRUE(SaveGameFile(app + "long.crp"));
}

TEST_F(PathPolicyTest, AFileReachedThroughALinkOrDotIsKnownAsItself) {
    // log.slg exists while new.slg and the folder "a" do not, so the pairs below cover files
    // compared on disk as well as names not made yet. With "a" missing there is no link to follow,
    // and "a/.." cancels out by text.
    Put(app + "log.slg", "x");
    fs::create_symlink(app + "log.slg", app + "alias.slg");
    EXPECT_TRUE(SameFile(app + "log.slg", app + "./log.slg"));
    EXPECT_TRUE(SameFile(app + "log.slg", app + "alias.slg"));
    EXPECT_FALSE(SameFile(app + "new.slg", app + "linkdir/../new.slg"));  // ".." after a link leaves the folder
    EXPECT_TRUE(SameFile(app + "a/../new.slg", app + "new.slg"));
    EXPECT_FALSE(SameFile(app + "log.slg", out + "thesis.txt"));
    EXPECT_FALSE(SameFile("", app + "log.slg"));
}

TEST_F(PathPolicyTest, AShortFileOfAnotherKindAtALogsPathIsNotWrittenOver) {
    auto& p = g.players;
    // thesis.txt holds 11 bytes, fewer than the header text of a sessions log alone, so it cannot
    // be a log. Adding a session and deleting all sessions must both leave it as it is.
    p.SessionsLogPaths[1] = out + "thesis.txt";
    g.stats.SessionsLogPlayer = 1;
    g.dice.RollEventCounts[size_t(EventIndex(18, 0))] = 1;
    AppendSessionToLog(1);
    EXPECT_FALSE(SessionsLogDeleteAll());
    EXPECT_EQ(fp.messages.shown.back().title, "Sessions Log");
    EXPECT_EQ(Outside(), before);
}

TEST_F(PathPolicyTest, SavingAFileOntoItselfThroughAnAliasKeepsIt) {
    auto& p = g.players;
    // 256 blanks whose first 38 are replaced by a text of exactly 38 characters, so the length
    // stays 256.
    std::string header(256, ' ');
    header.replace(0, 38, "Rollwise Sessions Log, Data Format 5.0");
    // The folder has to exist for "sub/.." to lead back to AppFolder through the file system.
    fs::create_directories(app + "sub");
    // "typed" is another spelling of "file". Saving a log onto itself is accepted and copying the
    // dice roll file onto itself is refused, but in both the bytes must stay the same.
    struct Case { FileDialogPurpose purpose; std::string typed; bool accepted; std::string file, bytes, title; } cases[] = {
        {FileDialogPurpose::SaveEventsLogAs, app + "./Events Log.txt", true, app + "Events Log.txt", "line\r\n", "Save Events Log As"},
        {FileDialogPurpose::SaveEventsLogAs, app + "sub/../Events Log.txt", true, app + "Events Log.txt", "line\r\n",
         "Save Events Log As"},
        {FileDialogPurpose::RenameSessionsLog, app + "./ann.slg", true, app + "ann.slg", header, "Save Sessions Log As"},
        {FileDialogPurpose::SaveSessionsLogAs, app + "sub/../ann.slg", true, app + "ann.slg", header, "Save Sessions Log As"},
        {FileDialogPurpose::CopyToDiceRollFile, app + "./rolls.rol", false, app + "rolls.rol", std::string(4, char(4 + 32)),
         "Copy to Dice Roll File"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(FileDialogCaption(c.purpose)) + " " + c.typed);
        // Written afresh for each case, so that damage done by one cannot carry over into the
        // next.
        Put(c.file, c.bytes);
        p.EventsLogPath = app + "Events Log.txt";
        p.Bettor = g.stats.SessionsLogPlayer = 1;
        p.SessionsLogPaths[1] = app + "ann.slg";
        g.rollfiles.DiceRollFilePath.clear();
        // This purpose copies from the dice roll file in use, so the same file must be open as the
        // source first.
        if (c.purpose == FileDialogPurpose::CopyToDiceRollFile) {
            ASSERT_TRUE(OpenDiceRollFile(c.file, 0));
        }
        fp.messages.shown.clear();
        // Yes is the answer that puts the file at risk: clearing the target before reading the
        // source would empty both, as they are one file.
        fp.messages.answers = {{kAnswerYes}};  // the overwrite question, when asked
        EXPECT_EQ(FileDialogAccept(c.purpose, c.typed, app, ".txt"), c.accepted);
        ASSERT_EQ(fp.messages.shown.size(), 1u);  // no error after the question
        EXPECT_EQ(fp.messages.shown[0].title, c.title);
        EXPECT_EQ(Bytes(c.file), c.bytes);
        CloseDiceRollFile();
    }
}

}  // namespace
