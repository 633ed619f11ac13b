// A fresh program folder in the temporary directory for one test: set as
// AppFolder, with the events log at its default path; removed afterwards.
#pragma once
#include <filesystem>
#include <string>
#include <unistd.h>

#include "state/Globals.h"
#include "state/KnownFiles.h"

struct TempAppFolder {
    std::filesystem::path dir;
    explicit TempAppFolder(const std::string& name) {
        dir = std::filesystem::temp_directory_path() / ("rollwise-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        g.core.AppFolder = dir.string() + "/";
        g.players.EventsLogPath = g.core.AppFolder + "Events Log.txt";
        ReloadKnownFiles();   // the new folder's record: nothing known yet
    }
    ~TempAppFolder() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};
