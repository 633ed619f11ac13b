// A program folder for one test with, beside it, outside/: a user's files
// that nothing the program does may change. AppFolder is set to the program
// folder and the events log to its default path; both go afterwards.
#pragma once
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

#include "state/Globals.h"
#include "state/KnownFiles.h"

inline void Put(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

inline std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct OutsideFolder {
    std::filesystem::path root;
    std::string app, out;   // the program folder and outside/, each with its "/"

    explicit OutsideFolder(const std::string& name) {
        namespace fs = std::filesystem;
        root = fs::temp_directory_path() / ("rollwise-" + name + "-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "AppFolder");
        fs::create_directories(root / "outside");
        app = (root / "AppFolder").string() + "/";
        out = (root / "outside").string() + "/";
        g.core.AppFolder = app;
        g.players.EventsLogPath = app + "Events Log.txt";
        ReloadKnownFiles();   // the new folder's record: nothing known yet
    }
    ~OutsideFolder() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    OutsideFolder(const OutsideFolder&) = delete;
    OutsideFolder& operator=(const OutsideFolder&) = delete;

    // Every entry below outside/ (links not followed) with its bytes.
    std::map<std::string, std::string> Outside() const {
        std::map<std::string, std::string> seen;
        for (const auto& e : std::filesystem::recursive_directory_iterator(root / "outside"))
            seen[e.path().string()] = e.is_regular_file() ? Bytes(e.path().string()) : "<folder>";
        return seen;
    }
};
