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

namespace events_log_detail {
// A kept text as PutLineIfRoom puts it: in one 16-byte step, so only a
// text of up to 16 characters.
struct ShortText {
    text_pieces::HeldText text;
};
// (Found by the text pieces' RoomFor and PutAll through the piece's type.)
inline size_t Room(ShortText text) { return text_pieces::Room(text.text); }
inline char* Put(char* at, ShortText text) {
    std::memcpy(at, text.text.data, 16);
    return at + text.text.size;
}
// A piece as PutLineIfRoom puts it: an amount by its table text (nullptr
// when it has none), a kept text as a ShortText, the others as AppendText
// takes them; Known says whether it can be put so.
template <class Piece> auto ShortForm(const Piece& piece) { return text_pieces::Form(piece); }
inline text_pieces::WholeText ShortForm(PlainAmount amount) { return {text_pieces::WholeTextOf(amount.amount)}; }
inline ShortText ShortForm(const std::string& text) { return {text_pieces::Form(text)}; }
template <class Formed> bool Known(const Formed&) { return true; }
inline bool Known(text_pieces::WholeText amount) { return amount.text != nullptr; }
inline bool Known(ShortText text) { return text.text.size <= 16; }
template <class... Formed>
[[gnu::always_inline]] inline bool PutFormedIfRoom(EventsLogFile& file, const Formed&... pieces) {
    if (!(Known(pieces) && ...) || !file.HasRoom(text_pieces::RoomFor(pieces...))) return false;
    char* at = file.NextLine();
    file.EndLineNotScrolled(at, text_pieces::PutAll(at, pieces...));
    return true;
}
}  // namespace events_log_detail

// The line put straight into the block of `file` (a writer gathering lines,
// checked as EventsLogLines checks it) when the block has room for it as it
// stands, each amount in it is a whole one below 100 and each kept text
// has at most 16 characters, with ScrollNewRollsToTop off; false, with nothing written, otherwise. Code
// that writes one line at a time tries it before EventsLogLines, whose
// full way also handles every other case.
template <class... Pieces>
[[gnu::always_inline]] inline bool PutLineIfRoom(EventsLogFile& file, const Pieces&... pieces) {
    return events_log_detail::PutFormedIfRoom(file, events_log_detail::ShortForm(pieces)...);
}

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
