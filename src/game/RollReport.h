// The events-log report written at the start of every roll: what the
// players changed since the last one (scripts switched, ATM moves, bets and
// checkstacks), each kind under its own header.
#pragma once
#include <string>
#include <string_view>

#include "core/Types.h"

// Writes the report; call only while the events log records.
void WriteChangesBeforeRoll();

// Appends a line of a section, writing the section's header first when it
// is not the one open; the line is kept as the writers' line. Callers may
// build it in that kept line (g.players.EventsLogLine).
void AppendSectionLine(std::string_view header, const std::string& line);
