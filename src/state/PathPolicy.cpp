#include "state/PathPolicy.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/SafeOpen.h"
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

// Every byte of the roll file at `path` reads as a roll (a file of any
// length is told a block at a time); false for an empty file.
bool HoldsRolls(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    char block[4096];
    bool any = false;
    int d1 = 0, d2 = 0;
    while (in) {
        in.read(block, sizeof block);
        const std::streamsize n = in.gcount();
        for (std::streamsize i = 0; i < n; ++i)
            if (!DecodeRollCode(uint8_t(block[i]), d1, d2)) return false;
        any = any || n > 0;
    }
    return any && !in.bad();
}

bool IsScriptFile(const std::string& path) {
    const std::string name = ToLower(FileNameOf(path));
    if (!name.ends_with(".bet") && !name.ends_with(".txt")) return false;
    return IsOldScriptHeader(ReadFileStart(path, 128)) || StartsAsText(path);
}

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
    const std::string real = RealPathInside(name).string();
    // The record of the program's own files is the program's alone.
    if (!real.empty() && SameFile(real, KnownFilesPath())) return {};
    return real;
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

bool IsOwnFile(StoredFile kind, const std::string& path) {
    return IsKnownFile(kind, path) ||
           (kind == StoredFile::EventsLog && SameFile(path, g.core.AppFolder + "Events Log.txt"));
}

bool StoredPathWritable(StoredFile kind, const std::string& path) {
    if (path.empty()) return false;
    const bool inside = LiesInAppFolder(path);
    // A link, or a second name of a file, would be written through; a
    // script is saved by a new file taking its name, never through it.
    if (kind != StoredFile::ScriptFile && IsLinkedName(path)) return false;
    if (kind == StoredFile::ScriptOutput || !FileExists(path)) return inside;
    switch (kind) {
        case StoredFile::EventsLog:
        case StoredFile::DiceRollFile:
        case StoredFile::SessionsLog: return IsOwnFile(kind, path);
        case StoredFile::ScriptFile: return inside || IsScriptFile(path);
        case StoredFile::ScriptOutput: break;
    }
    return inside;
}

RollFileUse StoredRollFileUse(const std::string& path) {
    if (!FileExists(path)) return LiesInAppFolder(path) ? RollFileUse::Writable : RollFileUse::Refused;
    // Playback reads every byte as a roll; recording and the roll window
    // write only into a file the program knows as its own.
    const bool empty = SizeOf(path) == 0;
    if (!empty && !HoldsRolls(path)) return RollFileUse::Refused;
    if (!IsLinkedName(path) && IsKnownFile(StoredFile::DiceRollFile, path)) return RollFileUse::Writable;
    return empty ? RollFileUse::Refused : RollFileUse::PlaybackOnly;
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
