#include "state/KnownFiles.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "core/SafeOpen.h"
#include "core/SafeSave.h"
#include "state/Globals.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kHeader = "Rollwise known files 1\n";

struct Entry {
    StoredFile kind = StoredFile::EventsLog;
    std::string path;          // its path as kept (KeptPath)
    FileIdentity id;           // as the last complete write left it; the size is the finished size
    bool exact = true;         // size and time are the last complete write's (not a write a kill cut)
    bool writing = false;      // a write of this run has begun and not completed
    bool markedOnDisk = false; // the record on disk holds it as being written, with this device and inode
};

struct Record {
    std::string folder;   // the AppFolder whose record this is
    bool loaded = false;
    std::vector<Entry> entries;
};
Record known;

// The path as the record keeps it: absolute, with "." and ".." taken out
// by its text alone. A file reached by another spelling (through a link to
// a folder) is not taken for the one recorded: it is refused, not written.
std::string KeptPath(const std::string& path) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(fs::path(path), ec);
    return (ec ? fs::path(path) : absolute).lexically_normal().string();
}

bool SameFileAs(const FileIdentity& a, const FileIdentity& b) { return a.device == b.device && a.inode == b.inode; }

// One entry a line: kind, mark, device, inode, size, time, the path's
// length, a blank and the path's bytes.
bool ReadNumber(std::string_view& s, int64_t& v) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end == s.data()) return false;
    s.remove_prefix(size_t(end - s.data()));
    return true;
}

void Parse(std::string_view s) {
    if (!s.starts_with(kHeader)) return;
    s.remove_prefix(kHeader.size());
    while (!s.empty()) {
        int64_t kind = 0, mark = 0, device = 0, inode = 0, size = 0, time = 0, length = 0;
        for (int64_t* v : {&kind, &mark, &device, &inode, &size, &time, &length})
            if (!ReadNumber(s, *v)) return;
        if (kind < 0 || kind > int64_t(StoredFile::SessionsLog) || length <= 0 || s.size() < size_t(length) + 2 ||
            s.front() != ' ' || s[size_t(length) + 1] != '\n')
            return;
        Entry e;
        e.kind = StoredFile(kind);
        e.path = std::string(s.substr(1, size_t(length)));
        e.id = {uint64_t(device), uint64_t(inode), size, time};
        e.exact = mark == 0;
        e.markedOnDisk = mark != 0;
        known.entries.push_back(std::move(e));
        s.remove_prefix(size_t(length) + 2);
    }
}

void Load() {
    if (known.loaded && known.folder == g.core.AppFolder) return;
    known = Record{g.core.AppFolder, true, {}};
    if (known.folder.empty()) return;
    // A record that is not a regular file (a link planted at its name) is
    // not read: nothing is known.
    FileIdentity id;
    if (!IdentityOf(KnownFilesPath(), id)) return;
    std::ifstream in(KnownFilesPath(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    Parse(bytes);
}

bool Save() {
    if (known.folder.empty()) return false;
    std::string text(kHeader);
    for (const Entry& e : known.entries) {
        for (int64_t v : {int64_t(e.kind), int64_t(e.markedOnDisk), int64_t(e.id.device), int64_t(e.id.inode),
                          e.id.size, e.id.timeNs, int64_t(e.path.size())})
            text += std::to_string(v) + ' ';
        text += e.path;
        text += '\n';
    }
    return SaveFileSafely(KnownFilesPath(), [&](std::FILE* out) { return PutBytes(out, text.data(), text.size()); });
}

Entry* Find(StoredFile kind, const std::string& real) {
    for (Entry& e : known.entries)
        if (e.kind == kind && e.path == real) return &e;
    return nullptr;
}

Entry& FindOrAdd(StoredFile kind, const std::string& real, const FileIdentity& now) {
    if (Entry* e = Find(kind, real)) return *e;
    Entry e;
    e.kind = kind;
    e.path = real;
    e.id = now;
    known.entries.push_back(std::move(e));
    return known.entries.back();
}

// The entry for the file now at `path`: the same device and inode.
const Entry* Matching(StoredFile kind, const std::string& path, FileIdentity& now) {
    Load();
    if (!IdentityOf(path, now)) return nullptr;
    const Entry* e = Find(kind, KeptPath(path));
    return e && SameFileAs(e->id, now) ? e : nullptr;
}

// Marks the entry as being written on disk when the record there does not
// hold it so yet.
void MarkOnDisk(Entry& e, bool fileChanged) {
    if (e.markedOnDisk && !fileChanged) return;
    e.markedOnDisk = true;
    if (!Save()) e.markedOnDisk = false;   // tried again at the next write
}

}  // namespace

std::string KnownFilesPath() { return g.core.AppFolder + "Known Files.dat"; }

bool IsKnownFile(StoredFile kind, const std::string& path) {
    FileIdentity now;
    const Entry* e = Matching(kind, path, now);
    if (!e) return false;
    return !e->exact || e->writing || (e->id.size == now.size && e->id.timeNs == now.timeNs);
}

void NoteChosenFile(StoredFile kind, const std::string& path) {
    Load();
    FileIdentity now;
    if (!IdentityOf(path, now)) return;
    Entry& e = FindOrAdd(kind, KeptPath(path), now);
    e.id = now;
    e.exact = true;
    e.writing = false;
    e.markedOnDisk = false;
    Save();
}

void NoteWriting(StoredFile kind, const std::string& path) {
    Load();
    FileIdentity now;
    if (!IdentityOf(path, now)) return;   // made by this write: recorded once it is complete
    Entry& e = FindOrAdd(kind, KeptPath(path), now);
    const bool same = SameFileAs(e.id, now);
    // What is there now is finished, but for a write a kill cut, whose
    // fragment lies beyond the size recorded before it.
    if (!same || (e.exact && !e.writing)) {
        e.id = now;
        e.exact = true;
    }
    e.writing = true;
    MarkOnDisk(e, !same);
}

void NoteWritten(StoredFile kind, const std::string& path) {
    Load();
    FileIdentity now;
    if (!IdentityOf(path, now)) return;
    Entry& e = FindOrAdd(kind, KeptPath(path), now);
    const bool same = SameFileAs(e.id, now);
    e.id = now;
    e.exact = true;
    e.writing = false;
    MarkOnDisk(e, !same);
}

void NoteMovedFile(StoredFile kind, const std::string& from, const std::string& to) {
    Load();
    std::erase_if(known.entries, [&](const Entry& e) { return e.kind == kind && e.path == KeptPath(from); });
    FileIdentity now;
    if (IdentityOf(to, now)) NoteChosenFile(kind, to);
    else Save();
}

void ForgetFile(StoredFile kind, const std::string& path) {
    Load();
    const std::string real = KeptPath(path);
    if (std::erase_if(known.entries, [&](const Entry& e) { return e.kind == kind && e.path == real; })) Save();
}

void SettleKnownFiles() {
    Load();
    std::vector<Entry*> settled;
    for (Entry& e : known.entries)
        if (e.markedOnDisk && e.exact && !e.writing) {
            e.markedOnDisk = false;
            settled.push_back(&e);
        }
    if (!settled.empty() && !Save())
        for (Entry* e : settled) e->markedOnDisk = true;
}

int64_t KnownFinishedSize(StoredFile kind, const std::string& path) {
    FileIdentity now;
    const Entry* e = Matching(kind, path, now);
    if (!e) return -1;
    // Every write of this run that completed left the file whole.
    return e->exact && !e->writing ? now.size : e->id.size;
}

void ReloadKnownFiles() { known.loaded = false; }
