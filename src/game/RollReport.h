// The events-log report written at the start of every roll: what the
// players changed since the last one (scripts switched, ATM moves, bets and
// checkstacks), each kind under its own header.
#pragma once

// Writes the report; call only while the events log records.
void WriteChangesBeforeRoll();

