#include "state/PathPolicy.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/SafeOpen.h"
#include "state/EventsLogIndex.h"
#include "state/Globals.h"
#include "core/Numeric.h"
#include "core/TextHelpers.h"
#include "core/Records.h"
#include "core/RollCode.h"

namespace fs = std::filesystem;

namespace {

fs::path RealFolder() {
    std::error_code ec;
    fs::path folder = fs::weakly_canonical(fs::path(g.core.AppFolder), ec);
    if (ec) return {};
    if (!folder.has_filename()) folder = folder.parent_path();  // "dir/" as "dir"
    return folder;
}

// The real path of `path` when it lies inside AppFolder's, else empty.
fs::path RealPathInside(const std::string& path) {
    if (path.empty() || g.core.AppFolder.empty()) return {};
    const fs::path folder = RealFolder();
    if (folder.empty()) return {};
    std::error_code ec;
    const fs::path real = fs::weakly_canonical(fs::path(PathFromAppFolder(path)), ec);
    if (ec) return {};
    const fs::path below = real.lexically_relative(folder);
    if (below.empty() || below == "." || *below.begin() == "..") return {};
    // The real path holds a link only where it could not be followed (a
    // dangling one): creating the file would follow it to a place not
    // tested here.
    fs::path step = folder;
    for (const fs::path& part : below) {
        step /= part;
        const fs::file_status s = fs::symlink_status(step, ec);
        if (fs::is_symlink(s)) return {};
        if (ec || !fs::exists(s)) break;  // nothing further down exists
    }
    return real;
}

// The bytes hold no NUL: text.
bool IsText(const std::string& bytes) { return std::memchr(bytes.data(), 0, bytes.size()) == nullptr; }

// The file's first 4 KiB are text.
bool StartsAsText(const std::string& path) { return IsText(ReadFileStart(path, 4096)); }

// The file's size; -1 when it cannot be told.
int64_t SizeOf(const std::string& path) {
    std::error_code ec;
    const uintmax_t n = fs::file_size(path, ec);
    return ec ? -1 : int64_t(n);
}

// What the bytes of a roll file are, read a block at a time (a file of any
// length is told without holding it): none, all roll codes exactly as the
// program writes them, all read as rolls (the two low bits, which playback
// ignores, set somewhere), or not rolls.
enum class RollBytes { None, Exact, Readable, Other };
RollBytes RollBytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return RollBytes::Other;
    char block[4096];
    bool any = false, exact = true;
    int d1 = 0, d2 = 0;
    while (in) {
        in.read(block, sizeof block);
        const std::streamsize n = in.gcount();
        for (std::streamsize i = 0; i < n; ++i) {
            const uint8_t code = uint8_t(block[i]);
            if (!DecodeRollCode(code, d1, d2)) return RollBytes::Other;
            exact = exact && IsExactRollCode(code);
        }
        any = any || n > 0;
    }
    if (in.bad()) return RollBytes::Other;
    return !any ? RollBytes::None : exact ? RollBytes::Exact : RollBytes::Readable;
}

// Outside the program folder an events log is taken only with the index
// the program keeps beside its logs, proved against it line by line.
bool ProvedEventsLog(const std::string& path) {
    const std::string index = EventsLogIndexPath();
    return SizeOf(index) > 0 && EventsLogIndexFitsText(path, index);
}

bool IsScriptFile(const std::string& path) {
    const std::string name = ToLower(FileNameOf(path));
    if (!name.ends_with(".bet") && !name.ends_with(".txt")) return false;
    return IsOldScriptHeader(ReadFileStart(path, 128)) || StartsAsText(path);
}

bool IsEmpty(const std::string& path) { return SizeOf(path) == 0; }

}  // namespace

std::string PathFromAppFolder(const std::string& name) {
    if (name.empty() || fs::path(name).is_absolute()) return name;
    std::string folder = g.core.AppFolder;
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder + name;
}

bool LiesInAppFolder(const std::string& path) { return !RealPathInside(path).empty(); }

std::string ScriptWritablePath(const std::string& name) {
    // The name itself a link: writing would go through it.
    if (IsLinkedName(PathFromAppFolder(name))) return {};
    return RealPathInside(name).string();
}

std::FILE* OpenScriptOutput(const std::string& name, bool clear) {
    const std::string real = ScriptWritablePath(name);
    if (real.empty()) return nullptr;
    const fs::path folder = RealFolder();
    return OpenBelowFolder(folder.string(), fs::path(real).lexically_relative(folder).generic_string(), clear);
}

bool SameFile(const std::string& a, const std::string& b) {
    if (a == b) return true;
    if (a.empty() || b.empty()) return false;
    std::error_code ec;
    if (fs::equivalent(a, b, ec) && !ec) return true;
    // Files not made yet are one when their real paths are.
    std::error_code ea, eb;
    const fs::path ra = fs::weakly_canonical(a, ea), rb = fs::weakly_canonical(b, eb);
    return !ea && !eb && ra == rb;
}

bool StoredPathWritable(StoredFile kind, const std::string& path) {
    if (path.empty()) return false;
    const bool inside = LiesInAppFolder(path);
    // A link, or a second name of a file, would be written through; a
    // script is saved by a new file taking its name, never through it.
    if (kind != StoredFile::ScriptFile && IsLinkedName(path)) return false;
    if (kind == StoredFile::ScriptOutput || !FileExists(path)) return inside;
    switch (kind) {
        case StoredFile::EventsLog: return inside ? StartsAsText(path) : ProvedEventsLog(path);
        case StoredFile::DiceRollFile: return StoredRollFileUse(path) == RollFileUse::Writable;
        case StoredFile::SessionsLog: return (inside && IsEmpty(path)) || IsSessionsLogAt(path);
        case StoredFile::ScriptFile: return inside || IsScriptFile(path);
        case StoredFile::ScriptOutput: break;
    }
    return inside;
}

RollFileUse StoredRollFileUse(const std::string& path) {
    if (!FileExists(path)) return LiesInAppFolder(path) ? RollFileUse::Writable : RollFileUse::Refused;
    const bool inside = LiesInAppFolder(path);
    const RollBytes bytes = RollBytesOf(path);
    if (bytes == RollBytes::Other) return RollFileUse::Refused;
    if (IsLinkedName(path)) return RollFileUse::PlaybackOnly;
    // Inside the folder a file the recorder may write keeps the two low bits
    // clear; outside it only codes exactly as recorded are written. An empty
    // file outside shows nothing of what made it.
    if (inside) return IsDiceRollFileAt(path) ? RollFileUse::Writable : RollFileUse::Refused;
    if (bytes == RollBytes::Exact) return RollFileUse::Writable;
    return bytes == RollBytes::None ? RollFileUse::Refused : RollFileUse::PlaybackOnly;
}

std::string FileNameFromPlayerName(const std::string& name, const std::string& folder, const std::string& extension,
                                   size_t field) {
    std::string file;
    for (size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = (unsigned char)name[i];
        if (c == '.' && i + 1 < name.size() && name[i + 1] == '.') {
            file += '_';   // ".." names no folder here
            ++i;
            continue;
        }
        const bool bad = c < 32 || c == 127 || std::strchr("/\\:*?\"<>|", c) != nullptr;
        file += bad ? '_' : char(c);
    }
    if (file.empty()) file = "_";
    const size_t fixed = folder.size() + extension.size();
    const size_t room = field > fixed ? field - fixed : 1;
    if (file.size() > room) file.resize(std::max<size_t>(room, 1));
    return file;
}

std::string PlayerSessionsLogPath(const std::string& name) {
    return g.core.AppFolder + FileNameFromPlayerName(name, g.core.AppFolder, ".slg") + ".slg";
}
