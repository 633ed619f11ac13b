#include "platform/MachineSettings.h"

#include <charconv>
#include <string>
#include <string_view>

#include "core/Numeric.h"
#include "core/Ports.h"
#include "core/SafeOpen.h"
#include "core/SafeSave.h"
#include "state/Globals.h"

namespace {

constexpr size_t kLargestFile = 1 << 16;   // far more than the file ever holds
constexpr std::string_view kSection = "Sound", kKey = "Volume";

bool Usable() { return !g.core.AppFolder.empty(); }
std::string FilePath() { return g.core.AppFolder + "Machine.ini"; }

// One line of the file without its line end and outer blanks.
std::string Bare(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    return Trim(line);
}
bool IsSectionLine(const std::string& bare) { return !bare.empty() && bare.front() == '['; }
// The name of an entry line ("Volume" of "Volume=5"); "" for any other line.
std::string KeyOf(const std::string& bare) {
    const size_t eq = bare.find('=');
    return eq == std::string::npos || IsSectionLine(bare) ? std::string() : Trim(std::string_view(bare).substr(0, eq));
}

// Calls f(line with its line end, bare line, in the section) for each line of `text`.
template <class F> void ForEachLine(std::string_view text, F&& f) {
    const std::string header = "[" + std::string(kSection) + "]";
    bool inSection = false;
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find('\n', at);
        const std::string_view line = text.substr(at, end == std::string_view::npos ? end : end - at + 1);
        at += line.size();
        const std::string bare = Bare(line);
        if (IsSectionLine(bare)) inSection = bare == header;
        f(line, bare, inSection);
    }
}

// The volume entry's text in the file's text; "" when it has none.
std::string VolumeText(std::string_view text) {
    std::string value;
    ForEachLine(text, [&](std::string_view, const std::string& bare, bool inSection) {
        if (inSection && value.empty() && KeyOf(bare) == kKey) value = Trim(std::string_view(bare).substr(bare.find('=') + 1));
    });
    return value;
}

// `text` with the volume entry set to `value`: the entry replaced where it
// stands, else added at the end of its section, else in a section added at
// the end; every other line as it was.
std::string WithVolume(std::string_view text, const std::string& value) {
    const std::string entry = std::string(kKey) + "=" + value + "\n";
    std::string out;
    bool done = false, wasInSection = false;
    ForEachLine(text, [&](std::string_view line, const std::string& bare, bool inSection) {
        if (!done && wasInSection && !inSection) out += entry, done = true;   // the section ends here
        wasInSection = inSection;
        if (!done && inSection && KeyOf(bare) == kKey) {
            out += entry, done = true;
            return;
        }
        out += line;
        if (!line.empty() && line.back() != '\n') out += '\n';
    });
    if (!done) {
        if (!wasInSection) out += (out.empty() ? "[" : "\n[") + std::string(kSection) + "]\n";
        out += entry;
    }
    return out;
}

}  // namespace

uint32_t KeptVolume() {
    if (!Usable()) return 0xFFFFFFFFu;
    // A number out of range or no number at all is no level.
    const std::string text = VolumeText(ReadOwnFile(FilePath(), kLargestFile));
    uint32_t word = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), word);
    return !text.empty() && error == std::errc() && end == text.data() + text.size() ? word : 0xFFFFFFFFu;
}

void RestoreKeptVolume() { Sound().SetVolume(KeptVolume()); }

void KeepVolume(uint32_t word) {
    if (!Usable()) return;
    // Read without following a link and saved whole through a temporary
    // file renamed over the name: a link at the name is replaced, never
    // written through. A level that cannot be kept is no error.
    const std::string path = FilePath();
    const std::string text = WithVolume(ReadOwnFile(path, kLargestFile), std::to_string(word));
    SaveFileSafely(path, [&](std::FILE* out) { return PutBytes(out, text.data(), text.size()); });
}
