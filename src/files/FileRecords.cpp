#include "files/FileRecords.h"

#include "files/ProbabilityFile.h"

namespace {

using S = RecordStream;
using Strip = RecordStream::Strip;

constexpr GameRecordShare kHead[] = {
    // Records 5 to 10: the file dialog's folder for each kind of file.
    {5, 6, [](S& s, Globals& G, GameFileRefs&, int) {
         auto& c = G.core;
         for (std::string* folder : {&c.SessionFileFolder, &c.AutoBetFileFolder, &c.RollFileFolder, &c.ProbFileFolder,
                                     &c.SessionsLogFolder, &c.EventsLogFolder})
             s.One([&] {
                 s.Path(0, 200, *folder);
                 std::string blank;
                 s.Text(200, 56, blank, Strip::Both);
             });
     }},
    {13, 1, [](S& s, Globals&, GameFileRefs& f, int) {  // the probability file in use
         s.One([&] {
             s.Path(0, 200, f.probabilityFile.path);
             s.Text(200, 56, f.probabilityFile.stamp, Strip::Both);
         });
     }},
};

// Changed probabilities of the default game go to "default.prb" first and
// the game names that file; another game file names none for them.
void Saving(GameFileRefs& f) {
    auto& files = g.files;
    if (files.ProbModified) {
        if (!f.defaultFile) return;
        SaveProbabilityFile(g.core.AppFolder + "default.prb");
    } else if (!FileExists(files.ProbFilePath)) {
        return;
    }
    f.probabilityFile.path = files.ProbFilePath;
    f.probabilityFile.stamp = FileStamp(files.ProbFilePath);
}

// The probability file the game names: one that is there but cannot be
// read counts as missing, as the game has already been taken.
void Opened(const GameFileRefs& f) {
    const std::string& path = f.probabilityFile.path;
    if (path.empty()) return;
    bool read = false;
    try {
        read = FileExists(path) && OpenProbabilityFile(path, false) != 0;
    } catch (const FileFault&) {
    }
    if (!read) GameFileNotice(FileInUseText("Probability file", "in use", "was not found:", path), "Missing Probability File");
    else if (FileStamp(path) != f.probabilityFile.stamp)
        GameFileNotice(FileInUseText("Probability file", "in use", "has been changed:", path), "Altered Probability File");
}

}  // namespace

const GameFileSubsystem kFilesGameFile = {.name = "files", .head = kHead, .saving = Saving, .opened = Opened};
