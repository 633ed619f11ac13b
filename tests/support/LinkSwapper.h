// A second thread racing the program's writers: while the object lives,
// `path` is in turn a symbolic link to `outside` and a plain empty file of
// its own, each put in place by a rename, as fast as it can go.
#pragma once
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

struct LinkSwapper {
    std::atomic<bool> done{false};
    std::thread thread;
    LinkSwapper(const std::string& path, const std::string& outside) {
        thread = std::thread([this, path, outside] {
            namespace fs = std::filesystem;
            const std::string swap = path + ".swap";
            std::error_code ec;
            while (!done) {
                fs::remove(swap, ec);
                fs::create_symlink(outside, swap, ec);
                fs::rename(swap, path, ec);   // the link takes the name
                std::ofstream(swap).close();
                fs::rename(swap, path, ec);   // a plain file takes it back
            }
            fs::remove(swap, ec);
        });
    }
    ~LinkSwapper() {
        done = true;
        thread.join();
    }
    LinkSwapper(const LinkSwapper&) = delete;
    LinkSwapper& operator=(const LinkSwapper&) = delete;
};
