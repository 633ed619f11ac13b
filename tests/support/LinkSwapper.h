// A second thread racing the program's writers: while the object lives,
// `path` is in turn a symbolic link to `outside` and a plain empty file of
// its own, each put in place by a rename, as fast as it can go. With
// `putBackOwn` the file at `path` is moved aside for the link and renamed
// back in its turn instead: a writer that writes only a file it knows as its
// own then still finds its file there between the swaps.
#pragma once
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

struct LinkSwapper {
    std::atomic<bool> done{false};
    std::thread thread;
    LinkSwapper(const std::string& path, const std::string& outside, bool putBackOwn = false) {
        thread = std::thread([this, path, outside, putBackOwn] {
            namespace fs = std::filesystem;
            const std::string swap = path + ".swap";
            const std::string aside = path + ".own";
            std::error_code ec;
            while (!done) {
                fs::remove(swap, ec);
                if (putBackOwn) fs::rename(path, aside, ec);
                fs::create_symlink(outside, swap, ec);
                fs::rename(swap, path, ec);   // the link takes the name
                if (putBackOwn) {
                    fs::rename(aside, path, ec);   // the file that was there takes it back
                    std::this_thread::yield();
                } else {
                    std::ofstream(swap).close();
                    fs::rename(swap, path, ec);   // a plain file takes it back
                }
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
