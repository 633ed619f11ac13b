// What a test that wrote through the program's own writers leaves behind
// before its folders go: the events log written out and its port given
// back, the dice roll file closed, and no unlogged session kept for a
// later test to retry.
#pragma once
#include "game/EventsLogFile.h"
#include "rollfiles/DiceRollFile.h"
#include "stats/SessionsLog.h"
#include "support/FakePorts.h"

inline void PutWritersToRest(EventsLogFile& writer, FakePorts& fp) {
    writer.Flush();
    CloseDiceRollFile();
    ports().eventsLog = &fp.eventsLog;
    fp.messages.answers = {{kAnswerNo}};
    OfferUnloggedSessions();
}
