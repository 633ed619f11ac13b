// Starting a new session: the finished session goes to the players'
// sessions logs, contract bets lose or return, every bet is cleared, the
// statistics move to the last-session span or are wiped, and every player
// starts again with a beginning bankroll.
#pragma once
#include <string>

// preserveGames, preserveCheckstacks, preserveSessionsLogs: -1 keep, 0 not.
// diceRollFileMode: 1 rewind and play back, 2 continue as is, else close.
void NewSession(int preserveGames, int preserveCheckstacks, int preserveSessionsLogs, int diceRollFileMode);

// What the New Session dialog's OK does with its choices.
struct NewSessionChoices {
    bool preserveCheckstacks = false;
    bool preserveGames = true;
    bool preserveSessionsLogs = true;
    bool preserveAutoBets = true;
    bool preserveDiceRollFile = true;
    bool rewind = true;   // " Rewind and playback" rather than the continue option
};
void StartNewSessionFromDialog(const NewSessionChoices& c);

// The events-log line that starts a session, with the date and time.
std::string SessionStartedLine();
