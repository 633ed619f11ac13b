// Reads every #include of the sources under a src/ folder that reaches a
// file of that folder (quoted or in angle brackets, with any spacing, by a
// path from src/ or relative to the including file) and fails on each one
// that the order of layers.txt does not allow, naming the file, the line and
// the include, and on every include cycle of folders.
//
//   include_layers SRC_DIR LAYERS_FILE
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The folders of src/ in layers.txt's order. A folder is a top folder of
// src/ ("game"), or "*/ui": the ui/ folders of every subsystem taken as one.
struct Order {
    size_t lines = 0;                          // lowest first
    std::map<std::string, size_t> folderLine;  // "game" -> its line
};

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

bool ReadOrder(const fs::path& file, Order& order) {
    std::ifstream in(file);
    if (!in) {
        std::cerr << file.string() << ": cannot be read\n";
        return false;
    }
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        if (Words(line).empty()) continue;
        const size_t colon = line.find(':');
        const std::vector<std::string> name = Words(line.substr(0, colon));
        const std::vector<std::string> folders =
            colon == std::string::npos ? std::vector<std::string>{} : Words(line.substr(colon + 1));
        if (name.size() != 1 || folders.empty()) {
            std::cerr << file.string() << ":" << number << ": not \"layer: folder...\"\n";
            return false;
        }
        for (const std::string& folder : folders) {
            if (!order.folderLine.emplace(folder, order.lines).second) {
                std::cerr << file.string() << ":" << number << ": " << folder << " is on two lines\n";
                return false;
            }
        }
        ++order.lines;
    }
    return order.lines > 0;
}

bool InUi(const std::string& path) { return ("/" + path).find("/ui/") != std::string::npos; }

// The folder of the order that a path under src/ lies in.
std::string FolderOf(const std::string& path) { return InUi(path) ? "*/ui" : path.substr(0, path.find('/')); }

// One source line, with the lines it continues onto by a final backslash.
struct SourceLine {
    int number;
    std::string text;
};

std::vector<SourceLine> ReadLines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<SourceLine> lines;
    int number = 0;
    bool continued = false;
    for (std::string text; std::getline(in, text);) {
        ++number;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        const bool continues = !text.empty() && text.back() == '\\';
        if (continues) text.pop_back();
        if (continued) lines.back().text += text;
        else lines.push_back({number, text});
        continued = continues;
    }
    return lines;
}

// The path under src/ of the file an include names, as the compiler finds
// it with src/ as the include folder: a quoted name beside the including
// file first. Nothing when it is no file of src/ (a system or Qt header, a
// generated one).
std::optional<std::string> Resolve(const fs::path& src, const std::string& file, const std::string& name, bool quoted) {
    std::vector<fs::path> candidates;
    if (quoted) candidates.push_back((src / file).parent_path() / name);
    candidates.push_back(src / name);
    const fs::path root = fs::weakly_canonical(src);
    for (const fs::path& candidate : candidates) {
        std::error_code error;
        if (!fs::is_regular_file(candidate, error)) continue;
        const fs::path found = fs::weakly_canonical(candidate, error);
        if (error) continue;
        const fs::path relative = found.lexically_relative(root);
        if (relative.empty() || *relative.begin() == "..") return std::nullopt;  // outside src/
        return relative.generic_string();
    }
    return std::nullopt;
}

struct Include {
    std::string file;     // under src/
    int line;
    std::string written;  // as the line writes it: "game/Roll.h" or <game/Roll.h>
    std::string target;   // under src/
};

std::string Where(const Include& inc) { return "src/" + inc.file + ":" + std::to_string(inc.line) + ": includes " + inc.written; }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: include_layers SRC_DIR LAYERS_FILE\n";
        return 2;
    }
    const fs::path src = argv[1];
    Order order;
    if (!ReadOrder(argv[2], order)) return 2;

    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        static const std::set<std::string> sourceExtensions = {".h", ".hh", ".hpp", ".inc", ".ipp", ".cpp", ".cc", ".cxx"};
        if (entry.is_regular_file() && sourceExtensions.count(entry.path().extension().string()))
            files.push_back(entry.path().lexically_relative(src).generic_string());
    }
    std::sort(files.begin(), files.end());

    // "#", then "include", then "..." or <...>, spaces and tabs allowed between.
    const std::regex includeLine(R"re(^\s*#\s*include\s*("([^"]*)"|<([^>]*)>))re");
    std::vector<Include> includes;
    int faults = 0;
    for (const std::string& file : files) {
        const std::string folder = FolderOf(file);
        const auto line = order.folderLine.find(folder);
        if (line == order.folderLine.end()) {
            std::cout << "src/" << file << ": its folder " << folder << " is on no line of the order\n";
            ++faults;
            continue;
        }
        for (const SourceLine& source : ReadLines(src / file)) {
            std::smatch m;
            if (!std::regex_search(source.text, m, includeLine)) continue;
            const bool quoted = m[2].matched;
            std::string name = quoted ? m[2] : m[3];
            name.erase(0, name.find_first_not_of(" \t"));
            name.erase(name.find_last_not_of(" \t") + 1);
            const std::optional<std::string> target = Resolve(src, file, name, quoted);
            if (!target) continue;
            const Include inc{file, source.number, m[1], *target};
            const std::string to = FolderOf(inc.target);
            const auto toLine = order.folderLine.find(to);
            if (toLine == order.folderLine.end()) continue;  // reported as a file of its own
            if (to != folder && toLine->second >= line->second) {
                std::cout << Where(inc) << ": " << folder << " may not include " << to << ", "
                          << (toLine->second > line->second ? "a folder above it" : "a folder beside it") << " in the order\n";
                ++faults;
            }
            includes.push_back(inc);
        }
    }

    // Include cycles of folders (Tarjan's strongly connected components).
    std::map<std::string, std::map<std::string, const Include*>> edges;
    for (const Include& inc : includes) {
        const std::string from = FolderOf(inc.file), to = FolderOf(inc.target);
        if (from != to) edges[from].emplace(to, &inc);
    }
    std::map<std::string, int> index, low;
    std::vector<std::string> stack;
    std::set<std::string> onStack;
    int next = 0;
    std::function<void(const std::string&)> visit = [&](const std::string& v) {
        index[v] = low[v] = next++;
        stack.push_back(v);
        onStack.insert(v);
        for (const auto& [w, inc] : edges[v]) {
            if (!index.count(w)) {
                visit(w);
                low[v] = std::min(low[v], low[w]);
            } else if (onStack.count(w)) {
                low[v] = std::min(low[v], index[w]);
            }
        }
        if (low[v] != index[v]) return;
        std::set<std::string> cycle;
        std::string w;
        do {
            w = stack.back();
            stack.pop_back();
            onStack.erase(w);
            cycle.insert(w);
        } while (w != v);
        if (cycle.size() < 2) return;
        std::cout << "include cycle of folders:";
        for (const std::string& f : cycle) std::cout << ' ' << f;
        std::cout << "\n";
        for (const std::string& f : cycle)
            for (const auto& [to, inc] : edges[f])
                if (cycle.count(to)) std::cout << "    " << Where(*inc) << "\n";
        ++faults;
    };
    std::vector<std::string> folders;
    for (const auto& [from, to] : edges) folders.push_back(from);
    for (const std::string& f : folders)
        if (!index.count(f)) visit(f);

    if (faults) {
        std::cout << faults << " include fault(s) against " << argv[2] << "\n";
        return 1;
    }
    std::cout << files.size() << " files, " << includes.size() << " includes: every include keeps the layer order\n";
    return 0;
}
