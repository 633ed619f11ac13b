// One program folder, one running program. A running copy holds a lock on
// its program folder (the folder itself, so that taking it writes nothing
// there); the system lets go of it when the process ends in any way, so a
// crash never keeps the user out.
#pragma once
#include <string>

// Takes the lock on `folder` for this process, letting go of the one it
// held before. False when another process holds it. True also when the
// folder cannot be locked at all (a file system without locks): the
// program then runs as it always did rather than refuse to start.
bool LockFolder(const std::string& folder);
// Lets go of the lock this process holds, if any.
void UnlockFolder();
