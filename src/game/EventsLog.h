// The events log as the engine writes it: every line goes through
// AppendEventsLog, which hands it to the events-log port (the log file in
// the program, a capture in tests).
#pragma once
#include <string>

// Writes the line whatever the switches say.
void AppendEventsLog(const std::string& line);
// Writes the line only while RecordEvents is on.
void LogEvent(const std::string& line);
