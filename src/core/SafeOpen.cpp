/*
 * Opens files by descriptor first, checks what was really opened, and only then empties it or
 * wraps it in a stream. The two openers differ in how they reach the file but both hand their
 * descriptor to Take, which owns it from then on and closes it on a refusal. Failures in them go
 * through Fail, which sets errno and the number LastOpenFailure later describes. The remaining
 * functions look at a path with lstat, or open it read-only and repeat the regular-file,
 * single-link check themselves.
 */
#include "core/SafeOpen.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/SafeSave.h"
#include "core/SystemReason.h"

namespace {

// One number shared by the whole process: Fail and a failed cut set it, and a successful Take puts
// it back to 0.
int lastFailure = 0;

std::FILE* Fail(int number) {
    lastFailure = number;
    errno = number;
    return nullptr;
}

// The open(2) flags of an fopen mode that writes.
int FlagsOf(const char* mode, bool& truncate) {
    const bool plus = std::strchr(mode, '+') != nullptr;
    truncate = mode[0] == 'w';
    int flags = plus ? O_RDWR : O_WRONLY;
    if (mode[0] == 'a') flags |= O_APPEND | O_CREAT;
    // O_TRUNC is left out on purpose: it would empty the file inside open, before Take has checked
    // it.
    if (mode[0] == 'w') flags |= O_CREAT;
    return flags | O_NOFOLLOW | O_CLOEXEC;
}

// Takes the descriptor when it is a regular file of one name: emptied when
// `truncate`, then a stream in `mode`; else closes it.
std::FILE* Take(int fd, bool truncate, const char* mode) {
    // The open's errno is read here, so nothing that could change it may run between the open and
    // this call.
    if (fd < 0) return Fail(errno ? errno : EIO);
    struct stat st{};
    int refused = 0;
    // The check is made on the descriptor, not the path, so swapping the name afterwards cannot
    // change which file was checked.
    if (::fstat(fd, &st) != 0) refused = errno;
    else if (!S_ISREG(st.st_mode)) refused = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    else if (st.st_nlink > 1) refused = EMLINK;
    else if (truncate && ::ftruncate(fd, 0) != 0) refused = errno;
    if (refused) {
        ::close(fd);
        return Fail(refused);
    }
    // "w" has done its emptying above: the stream must not be asked again.
    const char* streamMode = mode[0] == 'w' ? (std::strchr(mode, '+') ? "r+b" : "wb") : mode;
    std::FILE* f = ::fdopen(fd, streamMode);
    if (!f) {
        // Saved first because close may overwrite errno.
        const int number = errno;
        ::close(fd);
        return Fail(number);
    }
    lastFailure = 0;
    return f;
}

}  // namespace

// With no failure recorded, 0 is described as EIO.
std::string LastOpenFailure() { return SystemReason(lastFailure ? lastFailure : EIO); }

std::FILE* OpenToWrite(const std::string& path, const char* mode) {
    bool truncate = false;
    const int flags = FlagsOf(mode, truncate);
    const int before = errno;   // a caller's reason for an earlier failure outlives a good open
    const int fd = ::open(path.c_str(), flags, 0666);
    std::FILE* f = Take(fd, truncate, mode);
    if (f) errno = before;
    return f;
}

// For "logs/a.txt", the first pass opens logs relative to the folder and moves `from` to 5; the
// second finds no slash and opens a.txt in logs. Only one folder descriptor is held at a time. A
// leading, doubled or trailing slash gives an empty part and EINVAL.
std::FILE* OpenBelowFolder(const std::string& folder, const std::string& relative, bool truncate) {
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return Fail(errno);
    size_t from = 0;
    for (;;) {
        const size_t slash = relative.find('/', from);
        const std::string part = relative.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        if (part.empty() || part == "." || part == "..") {
            ::close(dir);
            return Fail(EINVAL);
        }
        if (slash == std::string::npos) {
            const int fd = ::openat(dir, part.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
            const int number = errno;
            ::close(dir);
            errno = number;
            return Take(fd, truncate, "ab");
        }
        const int next = ::openat(dir, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        const int number = errno;
        ::close(dir);
        // Linux answers ENOTDIR when O_DIRECTORY and O_NOFOLLOW meet a symbolic link, so that
        // number is reported as ELOOP.
        if (next < 0) return Fail(number == ENOTDIR ? ELOOP : number);
        dir = next;
        from = slash + 1;
    }
}

bool CutFileTo(const std::string& path, int64_t size) {
    std::FILE* f = OpenToWrite(path, "r+b");
    if (!f) return false;
    const bool cut = ::ftruncate(::fileno(f), off_t(size)) == 0;
    if (!cut) lastFailure = errno;
    // fclose stands first so that the stream is closed even when the cut failed.
    return std::fclose(f) == 0 && cut;
}

bool IsLinkedName(const std::string& path) {
    struct stat st{};
    if (::lstat(path.c_str(), &st) != 0) return false;
    return S_ISLNK(st.st_mode) || (S_ISREG(st.st_mode) && st.st_nlink > 1);
}

bool IsSymbolicLink(const std::string& path) {
    struct stat st{};
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool IdentityOf(const std::string& path, FileIdentity& id) {
    struct stat st{};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    id.device = uint64_t(st.st_dev);
    id.inode = uint64_t(st.st_ino);
    id.size = int64_t(st.st_size);
    // Seconds and nanoseconds become one number: 2 s and 5 ns give 2000000005.
    id.timeNs = int64_t(st.st_mtim.tv_sec) * 1000000000 + int64_t(st.st_mtim.tv_nsec);
    return true;
}

std::string ReadOwnFile(const std::string& path, size_t most) {
    // O_NONBLOCK keeps the open from waiting for a writer when a pipe has this name.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {};
    std::string bytes;
    struct stat st{};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1) {
        bytes.resize(most);
        size_t got = 0;
        // read may return fewer bytes than asked, so it is repeated until `most` bytes are in or
        // it returns 0 or an error.
        for (ssize_t n; got < most && (n = ::read(fd, bytes.data() + got, most - got)) > 0;) got += size_t(n);
        bytes.resize(got);
    }
    ::close(fd);
    return bytes;
}

bool TakeWriteTime(const std::string& path, const std::string& from) {
    struct stat source{};
    if (::stat(from.c_str(), &source) != 0) return false;
    // Read-only and not blocking: a device or a pipe at the name is only looked at.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st{};
    // The first entry is the access time, which UTIME_OMIT leaves alone; the second is the write
    // time.
    const timespec times[2] = {{0, UTIME_OMIT}, source.st_mtim};
    const bool set = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1 && ::futimens(fd, times) == 0;
    ::close(fd);
    return set;
}

void RemoveSaveLeftover(const std::string& path) {
    if (path.empty()) return;
    const std::string temp = SaveTempPath(path);
    struct stat st{};
    if (::lstat(temp.c_str(), &st) != 0) return;
    if (S_ISLNK(st.st_mode) || (S_ISREG(st.st_mode) && st.st_nlink == 1)) ::unlink(temp.c_str());
}
