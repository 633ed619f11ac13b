// Where a path the user did not choose in a dialog may be written: names
// from scripts and paths kept in a game file. Scripts create, clear and
// append only inside AppFolder; a stored path is written to only where the
// file there is one the program knows as its own (state/KnownFiles), or is
// not there yet inside AppFolder. Reading is not limited here: a script
// may play back any readable file.
#pragma once
#include <cstdio>
#include <string>

#include "state/KnownFiles.h"

// `name` as a path: a relative name is taken from AppFolder, never from the
// process's current folder; an absolute one is kept.
std::string PathFromAppFolder(const std::string& name);

// Whether the real path of `path` (links, "." and ".." resolved) lies
// inside the real path of AppFolder. A link that is left dangling, or any
// link on the way below AppFolder that could not be followed, counts as
// outside: creating the file would follow it.
bool LiesInAppFolder(const std::string& path);

// The real path a script may create, clear or append to for `name`, or ""
// when the name is empty, its file would lie outside AppFolder, the name
// is a symbolic link or a second name (hard link) of a file, or it names
// the record of the program's own files.
std::string ScriptWritablePath(const std::string& name);

// Opens the file a script's output command writes for `name`: the real
// path ScriptWritablePath checked, opened below the real AppFolder one
// component at a time without following any link, so that a link swapped
// in after the check is not followed. Created when missing, emptied first
// when `clear`; writes append. nullptr when the name is refused (outside
// the folder, a link, a second name of another file) or cannot be opened.
std::FILE* OpenScriptOutput(const std::string& name, bool clear);

// Whether two paths name one file: the same text, or two existing paths
// that reach the same file (through a link, "/./" or "..").
bool SameFile(const std::string& a, const std::string& b);

// The file at `path` is the program's own of `kind`: one it knows
// (state/KnownFiles), or the default events log "Events Log.txt" in
// AppFolder, which the program takes whenever no other log is chosen.
bool IsOwnFile(StoredFile kind, const std::string& path);

// Whether the program may go on writing to the stored `path`. An events
// log, dice roll file or sessions log: the file there is one the program
// knows as its own of that kind (it made it, wrote it or the user chose it
// in the file dialog, and it is as the program's last write left it), the
// default events log "Events Log.txt" in AppFolder, or no file is there yet
// and the path lies in AppFolder. A script file: inside AppFolder, or a
// script by its extension and text. A script output file must lie in
// AppFolder. A symbolic link or a regular file with a second name is never
// writable, but for a script, which is saved by a new file taking its name.
bool StoredPathWritable(StoredFile kind, const std::string& path);

// How a stored dice roll file may be used: refused (it does not exist
// outside AppFolder, holds bytes that are not rolls, or is empty and not
// known), played back only (a file of rolls the program does not know as
// its own, or reached through a link), or recorded into as well (known, or
// to be made inside AppFolder).
enum class RollFileUse { Refused, PlaybackOnly, Writable };
RollFileUse StoredRollFileUse(const std::string& path);

// A player's name as a file name: path separators, "..", control
// characters and the characters file names may not hold become "_", and
// the result is cut so that `folder` + it + `extension` fits `field`
// characters (at least one character of the name is kept).
std::string FileNameFromPlayerName(const std::string& name, const std::string& folder, const std::string& extension,
                                   size_t field = 200);
// AppFolder, the player's name made a file name as above, and ".slg".
std::string PlayerSessionsLogPath(const std::string& name);
