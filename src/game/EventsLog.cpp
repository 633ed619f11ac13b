#include "game/EventsLog.h"

#include "core/Globals.h"
#include "core/Ports.h"

void AppendEventsLog(const std::string& line) { EventsLog().Append(line); }

void LogEvent(const std::string& line) {
    if (g.players.RecordEvents) AppendEventsLog(line);
}
