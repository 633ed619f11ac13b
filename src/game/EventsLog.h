// The events log as the engine writes it: every line goes through
// AppendEventsLog, which hands it to the events-log port (the log file in
// the program, a capture in tests).
#pragma once
#include <string>
#include <string_view>

#include "core/TextHelpers.h"
#include "game/EventsLogFile.h"
#include "game/RollStats.h"

// Writes the line whatever the switches say.
void AppendEventsLog(const std::string& line);
// Writes the line only while RecordEvents is on.
void LogEvent(const std::string& line);

// Lines that one routine writes in a row, with nothing run between them
// that may choose another log: the log is checked once for all of them.
// Each line is made of pieces as AppendText takes them. While Hyper-Drive
// gathers the lines in memory they are put straight into place; otherwise
// each is built in the writers' kept line (g.players.EventsLogLine) and
// handed to the port, as AppendEventsLog does.
class EventsLogLines {
public:
    EventsLogLines() : file_(EventsLogFile::OrNone(EventsLogFile::Gathering(ports().eventsLog))) {}
    // Lines written at several moments of roll number `roll`, with nothing
    // run between them that may choose another log (the results of its
    // bets): the log is checked once for the whole roll.
    struct InRoll {
        int64_t roll;
    };
    // The roll being made: the session's roll count as SessionRollCount()
    // gives it, read in place (every decided bet's line asks for it).
    static InRoll ThisRoll() { return {g.dice.RollEventCounts[size_t(EventIndex(18, 0))]}; }
    explicit EventsLogLines(InRoll in)
        : file_(EventsLogFile::OrNone(EventsLogFile::GatheringInRoll(in.roll))) {}
    template <class... Pieces> [[gnu::always_inline]] void Add(const Pieces&... pieces) {
        AddFormed(text_pieces::Form(pieces)...);
    }
    // A line under `header`: the header is written first when it is not the
    // section open (g.players.EventsLogSection), and becomes the one open.
    template <class... Pieces>
    [[gnu::always_inline]] void AddInSection(std::string_view header, const Pieces&... pieces) {
        if (header.data() != section_) OpenSection(header);
        Add(pieces...);
    }
    // No section open: the next line of a section writes its header.
    void CloseSection();

private:
    template <class... Formed> [[gnu::always_inline]] void AddFormed(const Formed&... pieces) {
        const size_t room = text_pieces::RoomFor(pieces...);
        char* at;
        if (file_.HasRoom(room)) [[likely]] at = file_.NextLine();
        else if (!(at = file_.LineRoom(room))) return Hand(text_pieces::AppendFormed(KeptLine(), pieces...));
        file_.EndLine(at, text_pieces::PutAll(at, pieces...));
    }
    static std::string& KeptLine();   // the writers' kept line, emptied
    static void Hand(const std::string& line);
    void OpenSection(std::string_view header);
    EventsLogFile& file_;   // the writer gathering the lines, or one with no room
    const char* section_ = nullptr;   // the header of the section these lines opened
};
