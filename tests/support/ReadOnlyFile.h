// A file that this process may read but not write, even as root (whom
// permissions do not stop): made immutable where the file system allows
// it. `ok` tells whether writing is really refused; a test skips when not.
#pragma once
#include <fcntl.h>
#include <linux/fs.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

struct ReadOnlyFile {
    std::string path;
    bool immutable = false, ok = false;
    explicit ReadOnlyFile(std::string p) : path(std::move(p)) {
        ::chmod(path.c_str(), 0444);
        if (::geteuid() == 0) immutable = SetImmutable(true);
        const int fd = ::open(path.c_str(), O_RDWR);
        ok = fd < 0;
        if (fd >= 0) ::close(fd);
    }
    ~ReadOnlyFile() {
        if (immutable) SetImmutable(false);
        ::chmod(path.c_str(), 0644);
    }
    bool SetImmutable(bool on) const {
        const int fd = ::open(path.c_str(), O_RDONLY);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return done;
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
};
