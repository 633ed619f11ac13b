// The start-up procedure: from an empty shared state to a playable table,
// step by step in a fixed order, each step under the start-up error trap
// that asks whether to go on.
#pragma once
#include <stdexcept>
#include <string>

// A run-time error with its number, as the error trap reports it.
struct RunTimeError : std::runtime_error {
    int number;
    RunTimeError(const std::string& description, int num) : std::runtime_error(description), number(num) {}
};

// What start-up needs of the windows side; the program supplies the real
// windows, tests a recording stand-in.
struct StartupWindows {
    virtual ~StartupWindows() = default;
    // Registers the private font for this process; true when it was added.
    virtual bool LoadPrivateFont(const std::string& path) = 0;
    // Sets TwipsPerPixelX/Y and the printable page height.
    virtual void ReadScreenMetrics() = 0;
    virtual void ShowTableWindow() = 0;  // not modal
    virtual void ShowAboutBox() = 0;     // modal: returns once it is closed
};

struct StartupOptions {
    std::string programFolder;    // folder of the running executable
    std::string dataFolder;       // the user's data folder, used when the program folder is read-only
    std::string commandLine;      // the game file named on the command line, "" none
    std::string failAtStep;       // test switch: a fault is raised in the step of this name
};

enum class StartupResult { Running, Exit };

// The program's start-up. Exit: the user chose to end after an error, or
// the program folder is in use by another running copy (a message naming
// it was shown, before anything was written there); the program ends at
// once and saves nothing.
StartupResult Main(const StartupOptions& options, StartupWindows& windows);

// The program folder when it is writable, else the data folder (made on
// first use); always ends with "/". Case is kept. The folder is locked for
// this process (LockFolder) before anything is written in it; "" when
// another running copy holds it, with that folder in `inUse` when given.
std::string ResolveAppFolder(const std::string& programFolder, const std::string& dataFolder,
                             std::string* inUse = nullptr);
// The message of a start on a program folder another copy uses.
std::string FolderInUseText(const std::string& folder);
// $XDG_DATA_HOME/Rollwise, or ~/.local/share/Rollwise.
std::string DefaultDataFolder();
// The help path, the events-log path and the folders the file dialog
// starts in, all from AppFolder.
void SetAppFolderPaths();

// The notice shown when generator libraries are missing (bits of MissingRngLibraries).
std::string MissingLibraryNotice(int missing);
// The question asked after a failed start-up step.
std::string StartupErrorQuestion(const std::string& lastError);
