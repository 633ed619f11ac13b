// Where a path the user did not choose in a dialog may be written: names
// from scripts and paths kept in a game file. Scripts create, clear and
// append only inside AppFolder; a stored path is written to only inside
// AppFolder or where the file there is of the kind the path is kept for.
// Reading is not limited here: a script may play back any readable file.
#pragma once
#include <cstdio>
#include <string>

// `name` as a path: a relative name is taken from AppFolder, never from the
// process's current folder; an absolute one is kept.
std::string PathFromAppFolder(const std::string& name);

// Whether the real path of `path` (links, "." and ".." resolved) lies
// inside the real path of AppFolder. A link that is left dangling, or any
// link on the way below AppFolder that could not be followed, counts as
// outside: creating the file would follow it.
bool LiesInAppFolder(const std::string& path);

// The real path a script may create, clear or append to for `name`, or ""
// when the name is empty, its file would lie outside AppFolder, or the
// name is a symbolic link or a second name (hard link) of a file.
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

// What a path kept in a game file is kept for.
enum class StoredFile { EventsLog, DiceRollFile, SessionsLog, ScriptFile, ScriptOutput };

// Whether the program may go on writing to the stored `path`: it lies in
// AppFolder, or the file there is of its kind by what the program writes
// (a sessions log's data-format header, roll codes exactly as recorded, an
// events log proved by the index the program keeps in AppFolder, a
// script's extension and text). Inside AppFolder a file of another kind is
// still refused where the program would corrupt it. A script output file
// must lie in AppFolder. A symbolic link or a regular file with a second
// name is never writable, but for a script, which is saved by a new file
// taking its name.
bool StoredPathWritable(StoredFile kind, const std::string& path);

// How a stored dice roll file may be used: refused (it does not exist
// outside AppFolder, is empty outside it, or holds bytes that are not
// rolls), played back only (outside AppFolder with bytes that read as
// rolls but are not codes the recorder writes, or reached through a link),
// or recorded into as well.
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
