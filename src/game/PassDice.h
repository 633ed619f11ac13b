// Passing the dice to the next seat willing and allowed to shoot.
#pragma once

// Mode 0: after the hand starter's seven-out (silent); 1: on request (with
// messages outside Hyper-Drive and an events-log line); 2: the shooter
// cashed out (silent; the dice always find a player when one sits).
void PassTheDice(int mode);
