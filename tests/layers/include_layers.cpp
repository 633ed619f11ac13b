// Reads every #include "..." of the sources under a src/ folder and fails
// on each one that points up the layer order of layers.txt (naming the file,
// the line and the include), and on an include cycle of folders that joins
// more folders than the order allows.
//
//   include_layers SRC_DIR LAYERS_FILE
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Order {
    std::vector<std::string> layers;          // lowest first
    std::map<std::string, size_t> folderLayer;  // "game" -> index of "models"
    size_t uiLayer = size_t(-1);             // the layer of "*/ui"
    size_t largestCycle = 0;
    std::set<std::string> inNoCycle;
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
    for (std::string line; std::getline(in, line);) {
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        const size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        const std::vector<std::string> name = Words(line.substr(0, colon));
        const std::vector<std::string> values = Words(line.substr(colon + 1));
        if (name.size() != 1) continue;
        if (name[0] == "largest-cycle") {
            order.largestCycle = values.empty() ? 0 : std::stoul(values[0]);
        } else if (name[0] == "in-no-cycle") {
            order.inNoCycle.insert(values.begin(), values.end());
        } else {
            const size_t layer = order.layers.size();
            order.layers.push_back(name[0]);
            for (const std::string& folder : values) {
                if (folder == "*/ui") order.uiLayer = layer;
                else order.folderLayer[folder] = layer;
            }
        }
    }
    return !order.layers.empty();
}

// The top folder of a path under src/ ("game" of "game/RollDice.h").
std::string TopFolder(const std::string& path) { return path.substr(0, path.find('/')); }

bool InUi(const std::string& path) { return ("/" + path).find("/ui/") != std::string::npos; }

// The layer of a path under src/; false when no layer names its folder.
bool LayerOf(const Order& order, const std::string& path, size_t& layer) {
    if (InUi(path) && order.uiLayer != size_t(-1)) {
        layer = order.uiLayer;
        return true;
    }
    const auto it = order.folderLayer.find(TopFolder(path));
    if (it == order.folderLayer.end()) return false;
    layer = it->second;
    return true;
}

bool EngineFolder(const Order& order, const std::string& path) {
    if (InUi(path)) return false;
    size_t layer = 0;
    return LayerOf(order, path, layer) && layer < order.uiLayer;
}

struct Include {
    std::string file;    // under src/
    int line;
    std::string target;  // under src/
};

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
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp"))
            files.push_back(entry.path().lexically_relative(src).generic_string());
    }
    std::sort(files.begin(), files.end());

    const std::regex includeLine(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<Include> includes;
    int faults = 0;
    for (const std::string& file : files) {
        size_t layer = 0;
        if (!LayerOf(order, file, layer)) {
            std::cout << "src/" << file << ": its folder is in no layer of the order\n";
            ++faults;
            continue;
        }
        std::ifstream in(src / file);
        int number = 0;
        for (std::string text; std::getline(in, text);) {
            ++number;
            std::smatch m;
            if (!std::regex_search(text, m, includeLine)) continue;
            std::string target = m[1];
            if (!fs::exists(src / target)) {
                // Beside the including file, or no file of src/ (a generated one).
                const std::string beside = (fs::path(file).parent_path() / target).lexically_normal().generic_string();
                if (!fs::exists(src / beside)) continue;
                target = beside;
            }
            size_t targetLayer = 0;
            if (!LayerOf(order, target, targetLayer)) continue;  // reported as a file of its own
            if (targetLayer > layer) {
                std::cout << "src/" << file << ":" << number << ": includes \"" << m[1] << "\": " << order.layers[layer]
                          << " may not include " << order.layers[targetLayer] << ", a layer above it\n";
                ++faults;
            }
            includes.push_back({file, number, target});
        }
    }

    // Folder cycles among the engine folders (outside ui, platform and app).
    std::map<std::string, std::map<std::string, const Include*>> edges;
    for (const Include& inc : includes) {
        if (!EngineFolder(order, inc.file) || !EngineFolder(order, inc.target)) continue;
        const std::string from = TopFolder(inc.file), to = TopFolder(inc.target);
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
        std::vector<std::string> cycle;
        std::string w;
        do {
            w = stack.back();
            stack.pop_back();
            onStack.erase(w);
            cycle.push_back(w);
        } while (w != v);
        if (cycle.size() < 2) return;
        const bool barred = std::any_of(cycle.begin(), cycle.end(), [&](const std::string& f) { return order.inNoCycle.count(f); });
        if (cycle.size() <= order.largestCycle && !barred) return;
        std::sort(cycle.begin(), cycle.end());
        std::cout << "include cycle of folders:";
        for (const std::string& f : cycle) std::cout << ' ' << f;
        std::cout << (barred ? " (holds a folder that may be in no cycle)" : " (more folders than allowed)") << "\n";
        const std::set<std::string> in(cycle.begin(), cycle.end());
        for (const std::string& f : cycle)
            for (const auto& [to, inc] : edges[f])
                if (in.count(to))
                    std::cout << "    src/" << inc->file << ":" << inc->line << ": includes \"" << inc->target << "\"\n";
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
