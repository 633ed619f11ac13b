// Start-up connects the subsystems above the game to the ports the roll,
// the seats and a new session reach them by: the scripts, the bankroll
// graph and the sessions log. Called by the default-setting step, so the
// program and every test that starts from a known table have them.
#pragma once

void ConnectSubsystems();
