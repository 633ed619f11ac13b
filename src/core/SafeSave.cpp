#include "core/SafeSave.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool Fail(SaveFailure* failure, int number) {
    if (failure) {
        failure->number = number ? number : EIO;
        failure->what = std::strerror(failure->number);
    }
    return false;
}

// Makes the rename itself survive a power cut: the folder's entry is synced.
void SyncFolderOf(const std::string& path) {
    std::string folder = fs::path(path).parent_path().string();
    if (folder.empty()) folder = ".";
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
    if (fs::is_directory(path, ec)) return Fail(failure, EISDIR);
    std::FILE* out = std::fopen(temp.c_str(), "wb");
    if (!out) return Fail(failure, errno);
    errno = 0;
    bool ok = write(out);
    int number = ok ? 0 : errno;
    if (ok && std::fflush(out) != 0) ok = false, number = errno;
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

bool CopyFileSafely(const std::string& from, const std::string& to, SaveFailure* failure, bool keepTime) {
    std::FILE* in = std::fopen(from.c_str(), "rb");
    if (!in) return Fail(failure, errno);
    const bool saved = SaveFileSafely(
        to,
        [in](std::FILE* out) {
            constexpr size_t kBlock = size_t(1) << 16;
            const auto buffer = std::make_unique_for_overwrite<char[]>(kBlock);
            for (size_t n; (n = std::fread(buffer.get(), 1, kBlock, in)) > 0;)
                if (!PutBytes(out, buffer.get(), n)) return false;
            return !std::ferror(in);
        },
        failure);
    std::fclose(in);
    if (saved && keepTime) {
        std::error_code ec;
        fs::last_write_time(to, fs::last_write_time(from, ec), ec);
    }
    return saved;
}
