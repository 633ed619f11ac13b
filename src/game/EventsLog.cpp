/*
 * Passes event lines to the log port, and writes a section's header only when that section is not
 * already the open one.
 */
#include "game/EventsLog.h"

#include "state/Globals.h"
#include "core/Ports.h"

void AppendEventsLog(const std::string& line) { EventsLog().Append(line); }

void LogEvent(const std::string& line) {
    if (g.players.RecordEvents) AppendEventsLog(line);
}

std::string& EventsLogLines::KeptLine() {
    std::string& line = g.players.EventsLogLine;
    line.clear();
    return line;
}

void EventsLogLines::Hand(const std::string& line) { EventsLog().Append(line); }

void EventsLogLines::OpenSection(std::string_view header) {
    auto& p = g.players;
    if (p.EventsLogSection != header) {
        p.EventsLogSection = header;
        Add(p.EventsLogSection);
    }
    // AddInSection compares this address, not the text, so further lines under the same header
    // skip this call.
    section_ = header.data();
}

void EventsLogLines::CloseSection() {
    g.players.EventsLogSection.clear();
    section_ = nullptr;
}
