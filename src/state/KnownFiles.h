// The program's own files of the kinds a game file names (events logs,
// dice roll files, sessions logs), known by what the program recorded of
// each, never by what a file looks like: the files it made, wrote or the
// user chose in its file dialog, each with its device, inode, size and
// last-modified time after the program's last write to it. The record is
// kept per program folder in "Known Files.dat" beside Machine.ini, saved
// through a temporary file and a rename.
//
// A write in progress is marked in the record before it starts (one save
// per file until the record is next settled), so a file a kill left with
// a half-written line is still known afterwards, by its device and inode
// alone, and the bytes after the size recorded before that write are the
// program's own unfinished write.
#pragma once
#include <cstdint>
#include <string>

// What a path kept in a game file is kept for.
enum class StoredFile { EventsLog, DiceRollFile, SessionsLog, ScriptFile, ScriptOutput };

// The record's path: AppFolder and "Known Files.dat".
std::string KnownFilesPath();

// The file at `path` is one the program knows as its own file of `kind`:
// the same file (device and inode) it recorded, with the size and time its
// last write left, or, while a write of it is unfinished (or was cut by a
// kill), the same file.
bool IsKnownFile(StoredFile kind, const std::string& path);

// The user chose `path` as a file of `kind` in the file dialog: it is
// recorded as it stands (nothing when it does not exist yet: the program
// records it when it makes it).
void NoteChosenFile(StoredFile kind, const std::string& path);
// The program is about to write the file at `path` as one of `kind`.
void NoteWriting(StoredFile kind, const std::string& path);
// The program's write of `path` is complete: the file is recorded as it
// now stands.
void NoteWritten(StoredFile kind, const std::string& path);
// The program moved its file of `kind` from `from` to `to`.
void NoteMovedFile(StoredFile kind, const std::string& from, const std::string& to);
// The program deleted its file of `kind` at `path`.
void ForgetFile(StoredFile kind, const std::string& path);
// Saves the record with every file whose write is complete as it now is
// (a game is saved, the program ends): only a write begun afterwards is
// marked again.
void SettleKnownFiles();

// The size of the known file of `kind` at `path` before any write of the
// program that did not complete: what lies beyond it was written by the
// program and cut short. -1 when the file is not known (device and inode).
int64_t KnownFinishedSize(StoredFile kind, const std::string& path);

// Reads the record again from the program folder, as the next start does
// (what this run knew and had not saved is dropped).
void ReloadKnownFiles();
