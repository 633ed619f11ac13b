#include "core/FolderLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
int held = -1;   // the folder whose lock this process holds
}  // namespace

void UnlockFolder() {
    if (held >= 0) ::close(held);   // closing the folder lets go of its lock
    held = -1;
}

bool LockFolder(const std::string& folder) {
    // Start-up runs once per process (tests run it again and again): the
    // lock taken before goes first, so it is never this process that finds
    // its own folder in use.
    UnlockFolder();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        held = fd;
        return true;
    }
    const bool inUse = errno == EWOULDBLOCK;
    ::close(fd);
    return !inUse;
}
