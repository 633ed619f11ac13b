// Opening a file to write without being led elsewhere: a symbolic link at
// the path is never followed and a regular file that has a second name (a
// hard link) is never written, so what the program writes lands in the
// file it names and nowhere else. Linux calls (open, openat, O_NOFOLLOW,
// st_nlink) are kept here, in one place.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

// Why the last of the calls below refused or failed, as the system gives it
// ("Too many levels of symbolic links", "Too many links", ...).
std::string LastOpenFailure();

// Opens `path` for writing with the fopen `mode` ("ab", "a+b", "r+b",
// "w+b", "wb"): a symbolic link as its last component, or a file that is
// not a regular file or has more than one link, is refused (nullptr, errno
// ELOOP, EISDIR / EINVAL or EMLINK) before any byte of it changes; "w"
// modes empty the file only once it has passed. Created files get mode 0666
// less the umask.
std::FILE* OpenToWrite(const std::string& path, const char* mode);

// Opens `relative` (components separated by "/", no "." or "..", no empty
// component) below the folder `folder` one component at a time, following
// no link on the way and none at the end: what a check of the real path
// found is what is opened, whatever is swapped in meanwhile. The folders on
// the way must exist; the file is created when missing. `truncate` empties
// it once it has passed; otherwise writes append. nullptr, with errno, when
// anything on the way is a link or the file is refused as above.
std::FILE* OpenBelowFolder(const std::string& folder, const std::string& relative, bool truncate);

// Cuts the file at `path` to its first `size` bytes, through OpenToWrite's
// checks; false when it is refused or the cut failed.
bool CutFileTo(const std::string& path, int64_t size);

// Whether `path` is a symbolic link (not followed) or a regular file with
// more than one link: a file the program would write through to another.
bool IsLinkedName(const std::string& path);
// Whether `path` itself is a symbolic link.
bool IsSymbolicLink(const std::string& path);

// What tells one file from every other: its device and inode, with its
// size and last-modified time (nanoseconds) as they stand.
struct FileIdentity {
    uint64_t device = 0, inode = 0;
    int64_t size = 0, timeNs = 0;
};
// The identity of the regular file at `path` (a symbolic link there is not
// followed); false when there is none.
bool IdentityOf(const std::string& path, FileIdentity& id);

// The first `most` bytes of the regular file of one link at `path`, read
// without following a link: "" when there is none (a link, another kind of
// file, a second name of another file, no file at all). For a file the
// program rewrites whole from what it read, so that nothing of another
// file is ever copied into it.
std::string ReadOwnFile(const std::string& path, size_t most);

// Gives the file at `path` the last-write time of the file at `from`. The
// time is set on the file itself, never through a symbolic link at `path`
// nor on a file with a second name (both are left as they are: false).
bool TakeWriteTime(const std::string& path, const std::string& from);

// Removes the temporary file an unfinished save of `path` left beside it
// (path + ".tmp~"), when it is a regular file of one link or a symbolic
// link (the link itself goes); anything else there is left alone.
void RemoveSaveLeftover(const std::string& path);
