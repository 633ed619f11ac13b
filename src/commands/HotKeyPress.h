// Pressing a hot-key at the table: Ctrl and a letter load the script file
// bound to it into the hot-key slot, compile it alone and run it once for
// the betting seat.
#pragma once

// The table window's key handler calls it for a key pressed with Ctrl as
// the only modifier, after its own keys. False when the key is no hot-key
// (or a hot-key is running already): the key then goes on. True when it
// was a hot-key, whatever came of it. Inside a compile, a link or a run of
// the program (through their yields) no hot-key runs.
bool RunHotKey(int keyCode);
