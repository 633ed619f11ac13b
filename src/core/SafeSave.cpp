/*
 * Replaces files in whole steps: the caller's function fills a new temporary file, and only a
 * rename after a successful flush, sync and close makes it visible under the real name.
 * CopyFileSafely is such a save whose writer is CopyBytes. The first step that fails decides the
 * reported number, and later steps are skipped except closing and removing the temporary file.
 */
#include "core/SafeSave.h"
#include "core/SafeOpen.h"
#include "core/SystemReason.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Returns false so that callers can return its result directly. A number of 0 becomes EIO, as a
// writer may fail without setting errno.
bool Fail(SaveFailure* failure, int number) {
    if (failure) {
        failure->number = number ? number : EIO;
        failure->what = SystemReason(failure->number);
    }
    return false;
}

// Makes the rename itself survive a power cut: the folder's entry is synced.
void SyncFolderOf(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    // A bare file name such as "a.txt" has an empty parent, which means the current folder.
    const std::string folder = parent.empty() ? std::string(".") : parent.string();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::string SaveTempPath(const std::string& path) { return path + ".tmp~"; }

bool SaveFileSafely(const std::string& path, const std::function<bool(std::FILE*)>& write, SaveFailure* failure) {
    const std::string temp = SaveTempPath(path);
    std::error_code ec;
    fs::remove(temp, ec);   // left by a save that did not finish
    // Refused before anything is written, since the final rename could not put a file over a
    // directory.
    if (fs::is_directory(path, ec)) return Fail(failure, EISDIR);
    // Made new here (a link or file planted under the temporary name since
    // the removal is not written through).
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return Fail(failure, errno);
    std::FILE* out = ::fdopen(fd, "wb");
    if (!out) {
        const int number = errno;
        ::close(fd);
        fs::remove(temp, ec);
        return Fail(failure, number);
    }
    // Cleared so that an older error is not reported as the writer's.
    errno = 0;
    bool ok = write(out);
    int number = ok ? 0 : errno;
    if (ok && std::fflush(out) != 0) ok = false, number = errno;
    // fflush only hands the stream's buffer to the system; fsync puts it on the disk, which must
    // happen before the rename.
    if (ok && ::fsync(::fileno(out)) != 0) ok = false, number = errno;
    if (std::fclose(out) != 0 && ok) ok = false, number = errno;
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) ok = false, number = errno;
    if (!ok) {
        fs::remove(temp, ec);
        return Fail(failure, number);
    }
    SyncFolderOf(path);
    return true;
}

bool CopyBytes(std::FILE* in, int64_t from, int64_t count, std::FILE* out, size_t chunk) {
    if (count <= 0) return true;
    if (std::fseek(in, long(from), SEEK_SET) != 0) return false;
    const auto buffer = std::make_unique_for_overwrite<char[]>(chunk);
    while (count > 0) {
        // With the default chunk of 65536, 150000 bytes go as 65536, 65536 and 18928.
        const size_t n = size_t(std::min<int64_t>(count, int64_t(chunk)));
        if (std::fread(buffer.get(), 1, n, in) != n || !PutBytes(out, buffer.get(), n)) return false;
        count -= int64_t(n);
    }
    return true;
}

bool CopyFileSafely(const std::string& from, const std::string& to, SaveFailure* failure, bool keepTime) {
    std::FILE* in = std::fopen(from.c_str(), "rb");
    if (!in) return Fail(failure, errno);
    const bool saved = SaveFileSafely(
        to,
        [&](std::FILE* out) {
            std::error_code ec;
            const auto size = fs::file_size(from, ec);
            return !ec && CopyBytes(in, 0, int64_t(size), out);
        },
        failure);
    std::fclose(in);
    // The time can be set only once the rename is done, and failing to set it does not fail the
    // copy.
    if (saved && keepTime) TakeWriteTime(to, from);
    return saved;
}
