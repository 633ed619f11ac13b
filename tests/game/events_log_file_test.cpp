#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <unistd.h>

#include "autoplay/AutoRoll.h"
#include "state/Globals.h"
#include "program/Defaults.h"
#include "core/Numeric.h"
#include "game/EventsLog.h"
#include "game/EventsLogFile.h"
#include "state/KnownFiles.h"
#include "support/FakePorts.h"
#include "support/FakeProgress.h"
#include "support/FileSizeLimit.h"
#include "support/TempAppFolder.h"

namespace {

namespace fs = std::filesystem;

class EventsLogFileTest : public ::testing::Test {
protected:
    std::unique_ptr<TempAppFolder> folder;
    fs::path dir;
    EventsLogFile writer;
    Ports saved = ports();
    void SetUp() override {
        SetDefaultSettings();
        folder = std::make_unique<TempAppFolder>("eventslog");
        dir = folder->dir;
        ports().eventsLog = &writer;
        ChooseEventsLog(g.players.EventsLogPath);   // a log stopped by an earlier test is tried again
    }
    void TearDown() override {
        writer.Flush();
        ports() = saved;
        folder.reset();
    }
    static std::string Bytes(const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    std::vector<int32_t> Records() {
        const std::string b = Bytes(EventsLogIndexPath());
        std::vector<int32_t> r;
        for (size_t i = 0; i + 4 <= b.size(); i += 4)
            r.push_back(int32_t(uint8_t(b[i]) | uint8_t(b[i + 1]) << 8 | uint8_t(b[i + 2]) << 16 | uint8_t(b[i + 3]) << 24));
        return r;
    }
    void WriteText(const std::string& text) { std::ofstream(g.players.EventsLogPath, std::ios::binary) << text; }
};

TEST_F(EventsLogFileTest, AppendingCreatesBothFilesAndIndexesEveryLine) {
    EventsLog().Append("0123456789");
    EXPECT_EQ(Bytes(EventsLogIndexPath()), std::string("\x01\x00\x00\x00", 4));
    EXPECT_EQ(Bytes(g.players.EventsLogPath), "0123456789\r\n");
    EventsLog().Append("abcdefghij");
    EventsLog().Append("");
    EventsLog().Append("x");
    EXPECT_EQ(Records(), (std::vector<int32_t>{1, 13, 25, 27}));
    EXPECT_EQ(EventsLogLineCount(), 4);
    EXPECT_TRUE(EventsLogIndexCurrent());
    EXPECT_EQ(ReadEventsLogLines(2, 2), (std::vector<std::string>{"abcdefghij", ""}));
}

TEST_F(EventsLogFileTest, NewRollLinesScrollToTheTop) {
    for (int i = 1; i <= 56; ++i) EventsLog().Append("    line " + std::to_string(i));
    g.players.EventsLogTopLine = 3;
    EventsLog().Append(" Roll #57:  7 (3.4) from RNG #4");
    EXPECT_EQ(g.players.EventsLogTopLine, 3) << "the switch is off";
    g.players.ScrollNewRollsToTop = kOn;
    EventsLog().Append(" Roll #58:  7 (3.4) from RNG #4");
    EXPECT_EQ(g.players.EventsLogTopLine, 58);
    EventsLog().Append("   Rolls since the last seven");
    EXPECT_EQ(g.players.EventsLogTopLine, 59);
    EventsLog().Append("    Point established");
    EXPECT_EQ(g.players.EventsLogTopLine, 59);
}

TEST_F(EventsLogFileTest, RebuildingTheIndex) {
    // A text the program did not write keeps every line, its last one
    // ended or not (a line a kill cut is the program's own: below).
    const struct { std::string text; std::vector<int32_t> records; std::string after; } cases[] = {
        {"a\rbc\r\nd", {1, 3, 7}, "a\rbc\r\nd"},
        {"a\rbc\r\nd\ne", {1, 3, 7}, "a\rbc\r\nd\ne"},
        {"a\nb", {1}, "a\nb"},
        {"one\r\ntwo\r\n", {1, 6}, "one\r\ntwo\r\n"},
        {"\r\n\r\n", {1, 3}, "\r\n\r\n"},
        {"", {}, ""},
    };
    for (const auto& c : cases) {
        WriteText(c.text);
        const auto before = fs::last_write_time(g.players.EventsLogPath);
        BuildEventsLogRef();
        EXPECT_EQ(Records(), c.records) << c.text;
        EXPECT_EQ(Bytes(g.players.EventsLogPath), c.after);
        if (c.text.empty()) { EXPECT_EQ(fs::last_write_time(g.players.EventsLogPath), before); }
        EXPECT_TRUE(EventsLogIndexCurrent()) << c.text;
    }
}

TEST_F(EventsLogFileTest, IndexNotCurrentOnceTheLogChangedOrAnotherWasChosen) {
    EventsLog().Append("first");
    ASSERT_TRUE(EventsLogIndexCurrent());
    std::ofstream(g.players.EventsLogPath, std::ios::binary | std::ios::app) << "typed by hand\r\n";
    EXPECT_FALSE(EventsLogIndexCurrent()) << "changed within the same second";

    EventsLog().Append("second");   // the writer rebuilds first, so positions stay right
    EXPECT_EQ(Records(), (std::vector<int32_t>{1, 8, 23}));

    const std::string other = g.core.AppFolder + "other.txt";
    std::ofstream(other, std::ios::binary) << "x\r\n";
    g.players.EventsLogPath = other;
    EXPECT_FALSE(EventsLogIndexCurrent());
    EventsLog().Append("y");
    EXPECT_EQ(Records(), (std::vector<int32_t>{1, 4}));
}

TEST_F(EventsLogFileTest, HyperDriveKeepsTheFilesOpenUntilFlushed) {
    g.autoplay.HyperDriveActive = kOn;
    for (int i = 0; i < 100; ++i) EventsLog().Append("    roll line");
    EventsLog().Flush();
    EXPECT_EQ(EventsLogLineCount(), 100);
    EXPECT_EQ(Records()[99], 1 + 99 * 15);
    EXPECT_TRUE(EventsLogIndexCurrent());
}

TEST_F(EventsLogFileTest, ALongHyperDriveRunWritesEveryLineInOrder) {
    // Lines of changing lengths, far more than are held in memory at once,
    // one of them longer than all that is held, with a flush in the middle
    // as the viewer makes.
    g.autoplay.HyperDriveActive = kOn;
    std::string text;
    std::vector<int32_t> records;
    for (int i = 0; i < 20000; ++i) {
        if (i == 12345) {
            EventsLog().Flush();
            EXPECT_EQ(Bytes(g.players.EventsLogPath), text);
            EXPECT_EQ(Records(), records);
        }
        const std::string line = i == 7000 ? std::string(100000, 'x')
                                           : std::string(size_t(i % 37), ' ') + "line " + std::to_string(i);
        records.push_back(int32_t(text.size() + 1));
        text += line + "\r\n";
        EventsLog().Append(line);
    }
    EventsLog().Flush();
    EXPECT_EQ(Bytes(g.players.EventsLogPath), text);
    EXPECT_EQ(Records(), records);
    EXPECT_TRUE(EventsLogIndexCurrent());
}

TEST_F(EventsLogFileTest, LinesWrittenTogetherMatchLinesHandedOneByOne) {
    // Lines put straight into the gathered block in Hyper-Drive, and the
    // same lines handed to the port outside it, make the same files: lines
    // of changing lengths across many blocks, one longer than a block, the
    // section headers, a flush in the middle.
    auto write = [&](bool hyperDrive) {
        g.autoplay.HyperDriveActive = hyperDrive ? kOn : kOff;
        g.players.EventsLogSection.clear();
        const std::string longText(100000, 'x');
        for (int group = 0; group < 1000; ++group) {
            if (group == 345) EventsLog().Flush();
            EventsLogLines lines;
            for (int k = 0; k < 7; ++k) {
                const int i = group * 7 + k;
                if (i == 3500) lines.Add(longText);
                else if (k == 3) lines.CloseSection();
                else if (k >= 4)
                    lines.AddInSection(k == 6 ? "    Other:" : "    Bets:", "      ", i, " $",
                                       PlainAmount{Money::FromRaw(i * 25)});
                else lines.Add(std::string(size_t(i % 37), ' '), "line ", i, '.', PlainAmount{Money(-i)});
            }
        }
        EventsLog().Flush();
        g.autoplay.HyperDriveActive = kOff;
        const std::string text = Bytes(g.players.EventsLogPath);
        const std::vector<int32_t> records = Records();
        DeleteEventsLogFiles(g.players.EventsLogPath);
        return std::make_pair(text, records);
    };
    const auto handed = write(false), together = write(true);
    EXPECT_EQ(handed.second.size(), 1000u * 8);
    EXPECT_EQ(together.first, handed.first);
    EXPECT_EQ(together.second, handed.second);
    EXPECT_NE(handed.first.find("\r\n    Bets:\r\n      4 $0.01\r\n      5 $0.0125\r\n    Other:\r\n      6 $0.015\r\n"),
              std::string::npos);
}

TEST_F(EventsLogFileTest, TheRollsCheckAnswersAsTheFullCheckOnceTheRollOrTheFilesChange) {
    // Steps in a fixed pseudo-random order: Hyper-Drive on or off, another
    // writer or none as the port, a flush, a line appended (opening the
    // files), another log or folder chosen (each with a new roll, as between
    // rolls), or just a new roll; after each, the check made once a roll
    // gives what the full check gives.
    EventsLogFile other;
    fs::create_directories(dir / "sub");
    const std::string logs[] = {g.players.EventsLogPath, (dir / "second.txt").string()};
    const std::string folders[] = {g.core.AppFolder, (dir / "sub").string() + "/"};
    int64_t roll = 1;
    uint32_t seed = 12345;
    int agreedOpen = 0;
    for (int step = 0; step < 400; ++step) {
        seed = seed * 1103515245u + 12345u;
        switch ((seed >> 16) % 8) {
        case 0: g.autoplay.HyperDriveActive = g.autoplay.HyperDriveActive ? kOff : kOn; break;
        case 1: ports().eventsLog = (seed >> 20) % 3 == 0 ? static_cast<EventsLogPort*>(&other) : &writer; break;
        case 2: EventsLog().Flush(); break;
        case 3: g.players.EventsLogPath = logs[(seed >> 20) % 2], ++roll; break;
        case 4: g.core.AppFolder = folders[(seed >> 20) % 2], ++roll; break;
        case 5: ++roll; break;
        default: EventsLog().Append("line " + std::to_string(step)); break;
        }
        for (int k = 0; k < 2; ++k) {   // the roll's first lines and a later one
            EventsLogFile* const full = EventsLogFile::Gathering(ports().eventsLog);
            EXPECT_EQ(EventsLogFile::GatheringInRoll(roll), full) << "step " << step;
            agreedOpen += full != nullptr;
        }
    }
    EXPECT_GT(agreedOpen, 100);   // the files were found open in many steps
    other.Flush();
    ports().eventsLog = &writer;
}

TEST_F(EventsLogFileTest, StoppingHyperDriveWritesTheBufferedLines) {
    FakePorts fp;
    ports().eventsLog = &writer;
    g.autoplay.AutoRollActive = g.autoplay.HyperDriveActive = kOn;
    EventsLog().Append("    one");
    EventsLog().Append("    two");
    ToggleAutoRoll();
    EXPECT_EQ(Bytes(g.players.EventsLogPath), "    one\r\n    two\r\n");
    EXPECT_EQ(Records(), (std::vector<int32_t>{1, 10}));
}

TEST_F(EventsLogFileTest, AFullLogStopsWithOneMessage) {
    FakePorts fp;
    ports().eventsLog = &writer;
    SetEventsLogPositionLimit(30);
    EventsLog().Append("0123456789");   // ends at byte 12
    EventsLog().Append("0123456789");   // ends at byte 24
    EventsLog().Append("0123456789");   // would end past byte 30
    EventsLog().Append("more");
    SetEventsLogPositionLimit(0);
    EXPECT_EQ(Records(), (std::vector<int32_t>{1, 13}));
    EXPECT_EQ(Bytes(g.players.EventsLogPath).size(), 24u);
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].title, "Events Log");

    DeleteEventsLogFiles(g.players.EventsLogPath);   // a new log starts again
    EventsLog().Append("fresh");
    EXPECT_EQ(Records(), (std::vector<int32_t>{1}));
}

TEST_F(EventsLogFileTest, AFullLogStopsLinesWrittenTogetherToo) {
    FakePorts fp;
    ports().eventsLog = &writer;
    g.autoplay.HyperDriveActive = kOn;
    SetEventsLogPositionLimit(30);
    EventsLog().Append("0123456789");   // opens the files
    {
        EventsLogLines lines;
        lines.Add("0123456789");   // ends at byte 24
        lines.Add("0123456789");   // would end past byte 30
        lines.Add("more");
    }
    EventsLogLines().Add("again");
    SetEventsLogPositionLimit(0);
    EventsLog().Flush();
    EXPECT_EQ(Records(), (std::vector<int32_t>{1, 13}));
    EXPECT_EQ(Bytes(g.players.EventsLogPath), "0123456789\r\n0123456789\r\n");
    EXPECT_EQ(fp.messages.shown.size(), 1u);
}

TEST_F(EventsLogFileTest, TheLogFillsToItsLargestSizeWhicheverWayLinesAreWritten) {
    // For many largest sizes, lines of changing lengths written together in
    // Hyper-Drive (the size set once the files are open) or handed one by
    // one: the log keeps every line whose next position still fits, up to
    // the first that does not, and says so once.
    std::vector<std::string> lines;
    for (int i = 0; i < 60; ++i) lines.push_back(std::string(size_t(i * 7 % 23), '.') + std::to_string(i));
    for (int64_t limit = 3; limit < 700; limit += 13)
        for (const bool together : {false, true}) {
            FakePorts fp;
            ports().eventsLog = &writer;
            g.autoplay.HyperDriveActive = together ? kOn : kOff;
            std::string text;
            std::vector<int32_t> records;
            for (const std::string& line : lines) {
                if (int64_t(text.size() + line.size()) + 3 > limit) break;
                records.push_back(int32_t(text.size() + 1));
                text += line + "\r\n";
            }
            if (together) {
                EventsLog().Append(lines[0]);
                SetEventsLogPositionLimit(limit);
                for (size_t k = 1; k < lines.size(); k += 5) {
                    EventsLogLines group;
                    for (size_t j = k; j < std::min(k + 5, lines.size()); ++j) group.Add(lines[j]);
                }
            } else {
                SetEventsLogPositionLimit(limit);
                for (const std::string& line : lines) EventsLog().Append(line);
            }
            SetEventsLogPositionLimit(0);
            EventsLog().Flush();
            g.autoplay.HyperDriveActive = kOff;
            const std::string written = Bytes(g.players.EventsLogPath);
            const std::vector<int32_t> indexed = Records();
            DeleteEventsLogFiles(g.players.EventsLogPath);
            if (together && records.empty()) continue;   // the first line went in before the limit
            EXPECT_EQ(written, text) << limit << (together ? " together" : " one by one");
            EXPECT_EQ(indexed, records) << limit;
            EXPECT_EQ(fp.messages.shown.size(), 1u) << limit;
        }
}

TEST_F(EventsLogFileTest, SavingAsMovesTheLogAndKeepsItsIndexCurrent) {
    EventsLog().Append("kept");
    const std::string path = g.players.EventsLogPath;
    EXPECT_TRUE(MoveEventsLog(path));
    EXPECT_TRUE(fs::exists(path)) << "onto its own path the log stays";
    fs::create_directories(dir / "sub");
    const std::string moved = (dir / "sub" / "mine.txt").string();
    EXPECT_TRUE(MoveEventsLog(moved));
    EXPECT_EQ(g.players.EventsLogPath, moved);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(Bytes(moved), "kept\r\n");
    EXPECT_TRUE(EventsLogIndexCurrent());
}

TEST_F(EventsLogFileTest, FindWrapsAndTestsTheTopLineLast) {
    for (const char* l : {" Roll #1:  7 (3.4)", "    Ann joined", "    Bob joined", "    ann again"}) EventsLog().Append(l);
    const struct { std::string text; int direction; int64_t from; int64_t hit; } cases[] = {
        {"ann", 1, 2, 4}, {"ann", 1, 4, 2}, {"ann", -1, 2, 4}, {"bob", 1, 3, 3},
        {"", 1, 4, 1}, {"carl", 1, 1, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(FindInEventsLog(c.text, c.direction, c.from), c.hit) << c.text << c.from;
}

// The records a rebuild gives for `text`: where every line starts.
std::vector<int32_t> LineStarts(const std::string& text) {
    std::vector<int32_t> starts;
    for (size_t i = 0; i < text.size();) {
        starts.push_back(int32_t(i + 1));
        const size_t cr = text.find('\r', i);
        if (cr == std::string::npos) break;
        i = cr + 1 < text.size() && text[cr + 1] == '\n' ? cr + 2 : cr + 1;
    }
    return starts;
}

TEST_F(EventsLogFileTest, TheIndexIsProvedAgainstTheTextAKillLeaves) {
    // 100 lines of changing lengths and their index, then damaged as a kill
    // (or another program) leaves them; the times of both files agree.
    std::string whole;
    for (int i = 1; i <= 100; ++i) whole += std::string(size_t(i % 7), ' ') + "line " + std::to_string(i) + "\r\n";
    const std::vector<int32_t> starts = LineStarts(whole);
    const auto pack = [](const std::vector<int32_t>& records, size_t drop) {
        std::string b;
        for (size_t k = 0; k + drop < records.size(); ++k)
            for (int j = 0; j < 4; ++j) b += char(uint32_t(records[k]) >> (8 * j));
        return b;
    };
    const std::string lastLineCut = whole.substr(0, whole.size() - 4);
    const struct { const char* what; std::string text, index; bool fits; } cases[] = {
        {"whole", whole, pack(starts, 0), true},
        {"index one record short", whole, pack(starts, 1), false},
        {"index 34 records short", whole, pack(starts, 34), false},
        {"text cut inside its last line, its record kept", lastLineCut, pack(starts, 0), true},
        {"text cut before its last line's record", whole.substr(0, size_t(starts.back()) - 1), pack(starts, 0), false},
        {"text without a final CR LF", whole.substr(0, whole.size() - 2), pack(starts, 0), true},
        {"a record cut in half", whole, pack(starts, 0).substr(0, 4 * starts.size() - 2), false},
        {"text grown by lines no record points to", whole + "more\r\n", pack(starts, 0), false},
        {"index of another log", "one\r\ntwo\r\n" + whole, pack(starts, 0), false},
        {"no records for a text", whole, "", false},
        {"no records, no text", "", "", true},
    };
    for (const auto& c : cases) {
        WriteText(c.text);
        std::ofstream(EventsLogIndexPath(), std::ios::binary) << c.index;
        fs::last_write_time(g.players.EventsLogPath, fs::last_write_time(EventsLogIndexPath()));
        EXPECT_EQ(EventsLogIndexFitsText(g.players.EventsLogPath, EventsLogIndexPath()), c.fits) << c.what;

        // Whatever was left, the next line lands on a line of its own and
        // every line is reachable under its own number.
        EventsLog().Append("next");
        const std::string text = Bytes(g.players.EventsLogPath);
        EXPECT_EQ(Records(), LineStarts(text)) << c.what;
        EXPECT_TRUE(text.ends_with("\r\nnext\r\n") || text == "next\r\n") << c.what;
        const int64_t n = EventsLogLineCount();
        EXPECT_EQ(ReadEventsLogLines(n, 2), std::vector<std::string>{"next"}) << c.what;
        DeleteEventsLogFiles(g.players.EventsLogPath);
    }
}

TEST_F(EventsLogFileTest, ALastLineWithoutItsLineEndIsEndedBeforeTheNextLine) {
    const struct { std::string text; std::string after; } cases[] = {
        {"a\r\nb", "a\r\nb\r\nc\r\n"},   // another program's last line is ended, never cut
        {"a\r\nb\r", "a\r\nb\r\nc\r\n"},
        {"a\nb\n", "a\nb\n\r\nc\r\n"},   // LF alone ends no line
        {"a\r\n", "a\r\nc\r\n"},
        {"x", "x\r\nc\r\n"},
    };
    for (const auto& c : cases) {
        WriteText(c.text);
        EventsLog().Append("c");
        EXPECT_EQ(Bytes(g.players.EventsLogPath), c.after);
        EXPECT_EQ(Records(), LineStarts(c.after));
        DeleteEventsLogFiles(g.players.EventsLogPath);
    }
    g.autoplay.HyperDriveActive = kOn;   // the same when the files stay open
    WriteText("cut");
    EventsLog().Append("c");
    EventsLog().Append("d");
    EventsLog().Flush();
    EXPECT_EQ(Bytes(g.players.EventsLogPath), "cut\r\nc\r\nd\r\n");
    EXPECT_EQ(Records(), (std::vector<int32_t>{1, 6, 9}));
}

// Only a line the program itself was writing when a kill cut it is cut:
// it lies past the size the record of the program's own files held before
// that write. The same bytes added by anyone else stay.
TEST_F(EventsLogFileTest, OnlyALineTheProgramWroteAndAKillCutIsCut) {
    const std::string lines = "    one\r\n    two\r\n    three\r\n", fragment = " Roll #4:  7 (3";
    const struct { const char* what; bool restart; bool programsWrite; std::string after; } cases[] = {
        {"a kill in the program's write, then the next start", true, true, lines + "next\r\n"},
        {"another program's unended line in the same run", false, false, lines + fragment + "\r\nnext\r\n"},
        {"another program's unended line after a clean exit", true, false, lines + fragment + "\r\nnext\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* line : {"    one", "    two", "    three"}) EventsLog().Append(line);
        writer.Flush();
        if (!c.programsWrite) SettleKnownFiles();   // a clean exit: every write complete
        {
            std::ofstream(g.players.EventsLogPath, std::ios::binary | std::ios::app) << fragment;
        }
        if (c.restart) ReloadKnownFiles();
        EventsLog().Append("next");
        writer.Flush();
        EXPECT_EQ(Bytes(g.players.EventsLogPath), c.after);
        EXPECT_EQ(Records(), LineStarts(c.after));
        DeleteEventsLogFiles(g.players.EventsLogPath);
    }
}

TEST_F(EventsLogFileTest, AFullDiskStopsTheLogWithOneMessageNamingIt) {
    FakePorts fp;
    ports().eventsLog = &writer;
    for (int i = 0; i < 5; ++i) EventsLog().Append("line " + std::to_string(i));
    const auto size = fs::file_size(g.players.EventsLogPath);
    {
        FileSizeLimit full(size + 5);
        EventsLog().Append("this line does not fit");
        EventsLog().Append("nor this one");
    }
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].title, "Events Log");
    EXPECT_NE(fp.messages.shown[0].text.find(g.players.EventsLogPath), std::string::npos);
    EXPECT_NE(fp.messages.shown[0].text.find(std::strerror(EFBIG)), std::string::npos);
    EXPECT_EQ(Records().size(), 5u) << "no record points at text that was not written";

    // Stopped: not even a look at the disk for the lines that follow.
    fs::remove(g.players.EventsLogPath);
    EventsLog().Append("refused");
    EXPECT_FALSE(fs::exists(g.players.EventsLogPath));
    EXPECT_EQ(fp.messages.shown.size(), 1u);
}

TEST_F(EventsLogFileTest, AFullDiskInHyperDriveIsTheRunsStopReason) {
    FakePorts fp;
    ports().eventsLog = &writer;
    EventsLog().Append("before");
    g.autoplay.AutoRollActive = g.autoplay.HyperDriveActive = kOn;
    {
        FileSizeLimit full(fs::file_size(g.players.EventsLogPath) + 1000);
        for (int i = 0; i < 20000 && g.autoplay.HyperDriveActive; ++i)
            EventsLog().Append("    a line of the run " + std::to_string(i));
    }
    EXPECT_FALSE(g.autoplay.AutoRollActive);
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].title, "Hyper-Drive Stopped");
    EXPECT_NE(fp.messages.shown[0].text.find("The events log could not be written"), std::string::npos);
    EXPECT_EQ(Records().size(), 1u);

    // Opened again with room on the disk, the log is whole: its cut block
    // is indexed as a line, then the new line follows on its own.
    ChooseEventsLog(g.players.EventsLogPath);
    EventsLog().Append("after");
    const std::string text = Bytes(g.players.EventsLogPath);
    EXPECT_EQ(Records(), LineStarts(text));
    EXPECT_TRUE(text.starts_with("before\r\n"));
    EXPECT_TRUE(text.ends_with("\r\nafter\r\n"));
}

TEST_F(EventsLogFileTest, ALogThatCannotBeOpenedForWritingIsTold) {
    FakePorts fp;
    ports().eventsLog = &writer;
    g.players.EventsLogPath = g.core.AppFolder + "no such folder/log.txt";
    EventsLog().Append("a");
    EventsLog().Append("b");
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_NE(fp.messages.shown[0].text.find("no such folder/log.txt"), std::string::npos);
}

TEST_F(EventsLogFileTest, FindReadsBlocksOfLinesAndAnswersAsALineByLineSearch) {
    // More lines than are read at once, the hits near the blocks' edges, an
    // empty line and a text that only a line end would join.
    std::vector<std::string> lines;
    for (int i = 1; i <= 40000; ++i) lines.push_back(i % 5000 == 0 ? "" : "line " + std::to_string(i));
    for (int at : {1, 16383, 16384, 16385, 32768, 39999, 40000}) lines[size_t(at - 1)] += " Mark";
    lines[20000] = "tail ab";
    lines[20001] = "cd head";
    g.autoplay.HyperDriveActive = kOn;
    for (const std::string& line : lines) EventsLog().Append(line);
    EventsLog().Flush();
    g.autoplay.HyperDriveActive = kOff;
    const auto byLines = [&](const std::string& text, int direction, int64_t from) -> int64_t {
        const int64_t count = int64_t(lines.size());
        int64_t n = from;
        for (int64_t step = 0; step < count; ++step) {
            n += direction;
            if (n > count) n = 1;
            if (n < 1) n = count;
            if (ToLower(lines[size_t(n - 1)]).find(text) != std::string::npos) return n;
        }
        return 0;
    };
    FakeProgress progress;
    for (const std::string text : {"mark", "line 16384 mark", "ab\r\ncd", "abcd", "", "none"})
        for (const int direction : {1, -1})
            for (const int64_t from : {1, 2, 16384, 16385, 20001, 39999, 40000})
                EXPECT_EQ(FindInEventsLog(text, direction, from), byLines(text, direction, from))
                    << text << " " << direction << " " << from;
    ASSERT_FALSE(progress.work.empty());
    EXPECT_EQ(progress.work.back().title, "Find");
    EXPECT_TRUE(progress.work.back().ended);

    progress.cancelAtStep = 1;   // the first block answers, then the user cancels
    EXPECT_EQ(FindInEventsLog("none", 1, 1), -1);
    EXPECT_EQ(progress.work.back().steps, (std::vector<int64_t>{16384}));
}

TEST_F(EventsLogFileTest, ACancelledRebuildKeepsTheLinesSoFarAndLogsNothingOnIt) {
    std::string text;
    for (int i = 0; i < 300000; ++i) text += "a line of the log " + std::to_string(i) + "\r\n";   // several blocks
    WriteText(text);
    FakePorts fp;
    ports().eventsLog = &writer;
    FakeProgress progress;
    progress.cancelAtStep = 2;
    EXPECT_FALSE(BuildEventsLogRef());
    const std::vector<int32_t> sofar = Records();
    EXPECT_GT(sofar.size(), 0u);
    EXPECT_LT(sofar.size(), 300000u);
    const std::vector<int32_t> starts = LineStarts(text);
    EXPECT_EQ(sofar, std::vector<int32_t>(starts.begin(), starts.begin() + long(sofar.size())));
    EXPECT_FALSE(EventsLogIndexCurrent());

    EventsLog().Append("not on a half index");   // its rebuild is cancelled too
    EXPECT_EQ(Bytes(g.players.EventsLogPath), text);
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].title, "Events Log");

    progress.cancelAtStep = 0;
    ChooseEventsLog(g.players.EventsLogPath);
    EventsLog().Append("now");
    EXPECT_EQ(Records(), LineStarts(text + "now\r\n"));

    // A paint inside the rebuild's progress asks for a rebuild too: it gets
    // none, and the rebuild under way finishes whole.
    std::vector<bool> nested;
    progress.duringStep = [&nested] { nested.push_back(BuildEventsLogRef()); };
    EXPECT_TRUE(BuildEventsLogRef());
    EXPECT_FALSE(nested.empty());
    EXPECT_EQ(std::count(nested.begin(), nested.end(), true), 0);
    EXPECT_EQ(Records(), LineStarts(text + "now\r\n"));
    EXPECT_TRUE(EventsLogIndexCurrent());
}

TEST(EventsLogLines, ColoursAndRollTotals) {
    const struct { std::string line; bool highlighted; bool roll; std::string total; } cases[] = {
        {" Roll #57:  12 (6.6) from RNG #4", true, true, "12"},
        {"  Roll #3:  7", true, true, "7"},
        {" New session started 12/18/2026 @ 08:00:00 PM", true, false, ""},
        {"    Point established", false, false, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsHighlightedLogLine(c.line), c.highlighted) << c.line;
        EXPECT_EQ(IsRollLogLine(c.line), c.roll) << c.line;
        size_t b = 0, e = 0;
        if (c.roll) {
            ASSERT_TRUE(RollTotalSpan(c.line, b, e));
            EXPECT_EQ(c.line.substr(b, e - b), c.total);
        }
    }
}

}  // namespace
