/*
 * Brings the program up to a shown table by running a fixed list of named steps, and turns a
 * step's failure into a question whether to go on. The steps share `g` and depend on their order:
 * the folder is chosen and locked first, metrics and seeds are set before the defaults step, which
 * resets `g` but carries them over, and the game file is opened on top of those defaults. The
 * other functions choose the folders and build the message texts.
 */
#include "program/Startup.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>

#include "autobet/hotkeys/HotKeyFile.h"
#include "state/Globals.h"
#include "program/Defaults.h"
#include "core/Messages.h"
#include "core/Numeric.h"
#include "core/FolderLock.h"
#include "core/Resources.h"
#include "core/SafeOpen.h"
#include "core/Ports.h"
#include "program/Tables.h"
#include "commands/GameFile.h"
#include "game/Rng.h"
#include "game/Stickman.h"
#include "game/Stickman.h"
#include "table/FormColors.h"

namespace fs = std::filesystem;

namespace {

// File names are appended to folders by plain concatenation, so the slash must be there: "/a" and
// "/a/" both give "/a/". An empty string gives "/", the root.
std::string WithSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

// Finds out by really creating a file, so a read-only disk gives false as well as a missing
// folder. The last removal does not affect the answer.
bool FolderWritable(const std::string& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return false;
    const fs::path probe = fs::path(folder) / ".rollwise-write-probe";
    fs::remove(probe, ec);   // a link planted at its name goes, not its target
    std::FILE* out = OpenToWrite(probe.string(), "wb");
    if (!out) return false;
    std::fclose(out);
    fs::remove(probe, ec);
    return true;
}

// Seeds the generator just selected in RngChoice from the clock (the user
// seed is off at start).
void SeedSelectedGenerator() {
    int32_t flag = 0;
    SeedRNG(flag);
}

}  // namespace

// A variable that is set but empty counts as unset. XDG_DATA_HOME "/data" gives "/data/Rollwise";
// with neither variable the path starts at the current directory. The result has no closing slash,
// which ResolveAppFolder adds.
std::string DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return WithSlash(xdg) + "Rollwise";
    const char* home = std::getenv("HOME");
    return WithSlash(home && *home ? home : ".") + ".local/share/Rollwise";
}

// An empty result means the lock was refused, and `inUse` then names the folder; it is left
// untouched otherwise, so the caller must pass it in empty. A program folder that can be locked
// but not written falls through to the data folder.
std::string ResolveAppFolder(const std::string& programFolder, const std::string& dataFolder, std::string* inUse) {
    // Each folder is locked before anything is written in it (the probe
    // of FolderWritable included): a folder another copy uses is left as
    // it is.
    const auto taken = [&](const std::string& folder) {
        if (LockFolder(folder)) return true;
        if (inUse) *inUse = WithSlash(folder);
        return false;
    };
    std::error_code ec;
    if (!programFolder.empty() && fs::is_directory(programFolder, ec)) {
        // A refused lock ends the search here instead of trying the data folder, so a second copy
        // does not quietly start with other files.
        if (!taken(programFolder)) return "";
        if (FolderWritable(programFolder)) return WithSlash(programFolder);
    }
    fs::create_directories(dataFolder, ec);
    return taken(dataFolder) ? WithSlash(dataFolder) : "";
}

std::string FolderInUseText(const std::string& folder) {
    return "The program folder\r\r" + folder +
           "\r\ris in use by another copy of Rollwise.\r\r"
           "Two copies would write over each other's games and logs there, so this one ends without "
           "changing anything. Close the other copy first, or go on with it.";
}

// Needs AppFolder set, with its closing slash. It runs in the folder step and again inside
// SetDefaultSettings, because resetting `g` clears these paths.
void SetAppFolderPaths() {
    auto& c = g.core;
    for (std::string* folder : {&c.SessionFileFolder, &c.AutoBetFileFolder, &c.RollFileFolder, &c.ProbFileFolder,
                                &c.SessionsLogFolder, &c.EventsLogFolder})
        *folder = c.AppFolder;
    c.HelpFilePath = c.AppFolder + "rollwise.chm";
    g.players.EventsLogPath = c.AppFolder + "Events Log.txt";
}

// `missing` is a set of bits, so both library paragraphs can appear, parted by a blank line, with
// the shared advice once at the end. Zero gives an empty text.
std::string MissingLibraryNotice(int missing) {
    std::string text;
    if (missing & kMissingMt19937ar)
        text = "Unable to locate a support file called MT19937AR.DLL\r"
               "This file is needed to operate random number generators #1, #6, and #8.";
    if (missing & kMissingCokus) {
        if (!text.empty()) text += "\r\r";
        text += "Unable to locate a support file called COKUS.DLL\r"
                "This file is needed to operate random number generators #2 and #7.";
    }
    if (missing > 0)
        text += "\r\rThis problem usually happens when a user drags Rollwise' main game file out of its "
                "installed location and drops it on the desktop to create a shortcut.\r\r"
                "Don't worry, you can still play the game with one of the remaining random number generators.  "
                "However, if the main game file remains isolated then it'll be unable to access "
                "other support files such as sound files.\r\rA better solution is to return the "
                "main game file to its originally installed location together with all the other installed files.  "
                "If you're unable to locate the original files then you can just run the installation program "
                "rollwise.exe again (it can be downloaded from the Rollwise home page).";
    return text;
}

std::string StartupErrorQuestion(const std::string& lastError) {
    return "The following error occurred while initilizing Rollwise.\r\r" + lastError +
           "\r\rWould you like to continue initialization?\r";
}

StartupResult Main(const StartupOptions& o, StartupWindows& windows) {
    // Both references outlive the defaults step, since that assigns new contents to the same `g`.
    auto& c = g.core;
    auto& d = g.dice;

    std::string folderInUse;   // the program folder another running copy holds
    // The message box takes its colours from the form backgrounds: their
    // defaults are set before any step can show one (a folder in use, a
    // failed step's question), so that it looks as every other box does
    // instead of standing black.
    SetDefaultFormColors();
    struct Step { const char* name; std::function<void()> run; };
    const Step steps[] = {
        {"folder", [&] {
             c.ProgramFolder = WithSlash(o.programFolder);
             c.AppFolder = ResolveAppFolder(o.programFolder, o.dataFolder, &folderInUse);
             // Leaves the paths unset; the step loop sees the name and ends the program.
             if (!folderInUse.empty()) return;
             SetAppFolderPaths();
         }},
        {"font", [&] {
             c.TableFontName = windows.LoadPrivateFont(ResourcePath("CPF Serif Pro-Bold.otf"))
                                   ? "CheapProFonts Serif Pro" : "Arial";
         }},
        {"metrics", [&] { windows.ReadScreenMetrics(); }},
        {"view", [&] { g.table.ViewCos = 1; g.table.ViewSin = 0; }},
        {"calibrate", [&] {
             // Counts 1 ms sleeps for 100 ms; waits themselves go by the clock.
             const int64_t t0 = Clock().NowMs();
             // The field itself is the running counter, so it holds the total until the division
             // below: 80 sleeps in 100 ms leave 8.
             c.LoopsPer10ms = 0;
             do {
                 ++c.LoopsPer10ms;
                 Clock().SleepMs(1);
             } while (Clock().NowMs() - t0 < 100);
             c.LoopsPer10ms /= 10;
         }},
        {"seed", [&] {
             // Both libraries are built in; DetectMissingRngLibraries reports
             // one as missing only under its test switch.
             const int missing = DetectMissingRngLibraries();
             // Cleared first because the flags below are added, each at most once.
             d.MissingRngLibraries = 0;
             // The generator seeded last stays selected, and SetDefaultSettings keeps it. The
             // order is therefore a ranking: choice 0 when both libraries are there, 1 when only
             // MT19937AR is missing, 3 when both are.
             for (int choice : {2, 4, 3}) { d.RngChoice = choice; SeedSelectedGenerator(); }
             if (!(missing & kMissingCokus)) { d.RngChoice = 1; SeedSelectedGenerator(); }
             else d.MissingRngLibraries += kMissingCokus;
             if (!(missing & kMissingMt19937ar)) { d.RngChoice = 0; SeedSelectedGenerator(); }
             else d.MissingRngLibraries += kMissingMt19937ar;
         }},
        // Every default setting and the shared tables, in the start-up order.
        {"defaults", [&] {
             // A copy, because SetDefaultSettings resets `g` without keeping this text, and the
             // error of an earlier step would be lost.
             const std::string lastError = c.LastErrorText;
             SetDefaultSettings();
             c.LastErrorText = lastError;
         }},
        {"sounds", [&] {
             BuildSoundLists({c.ProgramFolder, c.AppFolder});
             SetStickPersonSounds();
         }},
        {"hotkeys", [&] {
             LoadHotKeys();
         }},
        // An opened game sets the chip spots of the CheckStacks its rail
        // slots show; a new game keeps those the defaults set.
        {"gamefile", [&] { OpenStartupGameFile(o.commandLine); }},
        {"table", [&] {
             Events().DoEvents();
             windows.ShowTableWindow();
             Events().DoEvents();
         }},
        {"about", [&] {
             windows.ShowAboutBox();
             Events().DoEvents();
         }},
        {"notice", [&] {
             // The flags come from the seed step and reach this one because TakeMachineDiceChoices
             // carries them through the reset.
             if (d.MissingRngLibraries > 0)
                 ShowMessage(MissingLibraryNotice(d.MissingRngLibraries), "Missing Support File", 1, 0);
         }},
        {"comeout", [&] {
             // A game opened with a point already set gets no come-out call, nor does a table
             // without a shooter.
             if (g.players.Shooter > 0 && g.dice.Point == 0) PlayComeOutCall();
         }},
    };

    for (const Step& step : steps) {
        int number = 0;
        std::string description;
        try {
            // Throws in place of running the step, so a forced failure takes the same path as a
            // real one.
            if (o.failAtStep == step.name) throw RunTimeError("Invalid procedure call or argument", 5);
            step.run();
            if (!folderInUse.empty()) {
                ShowMessage(FolderInUseText(folderInUse), "Rollwise Is Already Running", 0x201, 0);
                return StartupResult::Exit;
            }
            continue;
        } catch (const RunTimeError& e) {
            number = e.number;
            description = e.what();
        } catch (const NumberOverflow& e) {
            number = NumberOverflow::kNumber;
            // Handlers are tried in order, so bad_alloc, itself a std::exception, must stand
            // before the general handler or it would be reported as number 5.
            description = e.what();
        } catch (const std::bad_alloc&) {
            number = 7;
            description = "Out of memory";
        } catch (const std::exception& e) {
            number = 5;
            description = e.what();
        }
        // Running out of memory, for example, gives "Out of memory, Error #7 occurred at: Sub
        // Main".
        c.LastErrorText = description + ", Error #" + std::to_string(number) + " occurred at: Sub Main";
        // With any answer but No the loop goes on to the next step; the failed one is not
        // repeated, and what it had already changed stays.
        if (ShowMessage(StartupErrorQuestion(c.LastErrorText), "Warning", 0x206, c.MsgHelpContext) == kAnswerNo)
            return StartupResult::Exit;
    }
    return StartupResult::Running;
}
