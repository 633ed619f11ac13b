// The one way every file the program saves reaches the disk: the new
// content goes to a temporary file beside the target (the target's name
// and ".tmp~"), which is flushed and synced to the disk and then renamed
// over the target. A crash or a full disk leaves the old file whole; a
// temporary file an earlier crash left behind is removed by the next save.
#pragma once
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

// Why a save failed: the system's description and number.
struct SaveFailure {
    std::string what;
    int number = 0;
};

// The temporary file a save of `path` writes.
std::string SaveTempPath(const std::string& path);

// Writes `path` through its temporary file: `write` puts the content into
// the open file and returns false when it failed. True once the new file
// has taken the old one's place; false, with `failure` filled when given,
// when anything failed: the old file is then untouched and no temporary
// file stays behind.
bool SaveFileSafely(const std::string& path, const std::function<bool(std::FILE*)>& write,
                    SaveFailure* failure = nullptr);

// A whole copy of `from` saved at `to` the same way; the copy keeps the
// source's last-modified time when `keepTime`.
bool CopyFileSafely(const std::string& from, const std::string& to, SaveFailure* failure = nullptr,
                    bool keepTime = false);

// Copies `count` bytes of `in` from byte `from` (counted from 0) to the end
// of `out`, `chunk` bytes at a time; false on a short read or a failed
// write.
bool CopyBytes(std::FILE* in, int64_t from, int64_t count, std::FILE* out, size_t chunk = size_t(1) << 16);

// Writes `n` bytes to `out` in one call; false when not all of them went.
inline bool PutBytes(std::FILE* out, const void* bytes, size_t n) {
    return n == 0 || std::fwrite(bytes, 1, n, out) == n;
}
