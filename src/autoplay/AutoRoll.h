// Starting and stopping runs of automatic rolls: plain auto-roll (every
// roll drawn and sounded, with a pause between rolls) when the throttle
// stands at 12, Hyper-Drive (nothing drawn or sounded, as fast as the
// throttle allows) below it; the prompts for the auto-stop count and the
// pause, and the stop question handlers ask before a change.
#pragma once
#include <string>

#include "core/Ports.h"  // RunDisplayPort

// The run buttons' caption for the current throttle and run state:
// "Start &Auto-Roll", "Stop &Auto-Roll", "Start &Hyper-Drive", "Stop &Hyper-Drive".
std::string RunButtonCaption();

// Stops the run that is on; otherwise starts one (unless a script runs or a
// roll is in progress) and returns when it has ended.
void ToggleAutoRoll();
// Asks to stop Hyper-Drive or a running script; true when it asked.
bool AskToStopPlay();
// "<player>'s script processing." ... "Do you want to interrupt auto-betting?";
// true on Yes. The caller clears the running flag.
bool AskToInterruptScript();
// Asks to stop the run that is on, by its kind; Yes stops it. True on Yes.
bool AskToStopRun();
// The throttle bars' change: stores the value (outside 0..12: 0) and turns
// a run into Hyper-Drive below 12, into plain auto-roll at 12.
void SetThrottle(int value);
// Prompts for AutoStopRolls and AutoRollDelay.
void SetAutoStop();
void SetAutoRollDelay();
// Brings the run settings of a game file into range: Throttle 0..12 (else
// 0), AutoRollDelay 0..300 seconds, AutoStopRolls a whole 0..2,147,483,647.
void CheckRunSettings();
// Restarts the wait between visible rolls (mouse or key activity).
void RestartAutoRollWait();
