// The commands of a script that work on no target: new sessions, passing
// the dice, the ATM, messages and questions, sounds, output files, the
// probability matrix and dice roll file, seeding, stopping a run, single
// steps and swapping two targets.
#include <filesystem>
#include <fstream>

#include "autobet/ScriptCodes.h"
#include "autobet/interpreter/Interpreter.h"
#include "autobet/interpreter/Internal.h"
#include "autobet/interpreter/StepDisplay.h"
#include "state/Globals.h"
#include "core/Messages.h"
#include "core/Numeric.h"
#include "core/Ports.h"
#include "state/PathPolicy.h"
#include "files/ProbabilityFile.h"
#include "core/Records.h"
#include "game/Atm.h"
#include "game/NewSession.h"
#include "game/PassDice.h"
#include "game/Rng.h"
#include "rollfiles/DiceRollFile.h"
#include "core/Screens.h"

namespace {

// A type of its own lets TakeAction recognise a fault of the output file and read its number.
struct BadFileName : RunFault {
    using RunFault::RunFault;
};

// Elements count from 1, where the command itself stands, so its operands start at 2. A position
// past the list throws, which TakeAction catches.
const AutoBetToken& Element(int i) { return g.autobet.WorkElements.at(size_t(i)); }
std::string Text(int i) { return OperandText(Element(i).kind, Element(i).value); }
double Number(int i) { return NumberOf(Element(i).kind, Element(i).value); }

bool Allowed(const PerSeat<int32_t>& permission) { return permission.at(size_t(g.autobet.ScriptPlayer)) != 0; }

// The dice roll file window, when open, is loaded again for the recorder's
// new state; else the table is redrawn.
void RefreshRecorder() {
    if (g.rollfiles.RollFilesWindowOpen) RefreshScreen(ScreenId::RollFiles);
    else if (!g.autoplay.HyperDriveActive) Screens().DrawTable();
}

// Opens the output file for `name` (creating it; emptied first when
// `clear`), writes `text`, closes it. A name whose file would lie outside
// the program folder, or that is a link or a second name of another file,
// is a bad file name, refused before anything on disk changes.
void WriteOutputFile(const std::string& name, const std::string& text, bool clear = false) {
    std::FILE* out = OpenScriptOutput(name, clear);
    if (!out) throw BadFileName("Bad file name or number", 52);
    // Empty text counts as written, since the open commands pass it just to create or empty the
    // file.
    const bool written = text.empty() || std::fwrite(text.data(), 1, text.size(), out) == text.size();
    // The close stands first in the test so that it also runs after a failed write. Its own result
    // matters too, because buffered text may reach the disk only then.
    if (std::fclose(out) != 0 || !written) throw BadFileName("Path/File access error", 75);
}

// Every byte with its two low bits clear.
bool IsDiceRollFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    char c;
    // The mask 3 picks out the two low bits: 12 passes, 13 ends the test. An empty file passes.
    while (in.get(c))
        if (uint8_t(c) & 3) return false;
    return true;
}

// Brings a roll number into the range from 1 to one past the last roll: with 100 rolls, 0 gives 1
// and 250 gives 101. The length is that of the roll file in use, so a new file must be opened
// before this is called.
int64_t ClampedRoll(double x) {
    int64_t n = CLng(x);
    const int64_t length = DiceRollFileRolls();
    if (n < 1) n = 1;
    if (n > length) n = length + 1;
    return n;
}

// The position and state are set before the refresh, which shows them.
void StartPlayback(int64_t next, int64_t selectionEnd) {
    auto& r = g.rollfiles;
    r.NextRollNumber = next;
    r.RollSelectionEnd = selectionEnd;
    r.RecorderState = 2;
    RefreshRecorder();
}

// "Playback dice roll file" with its optional file name and roll number.
void Playback() {
    auto& a = g.autobet;
    auto& r = g.rollfiles;
    if (!Allowed(a.AllowActivateFiles)) {
        a.RunErrorCode = rte::NoRollFiles;
        return;
    }
    // The count of elements tells which operands were given: 1 is the bare command, 3 has a roll
    // number at position 3, and otherwise a name stands at 2, with a roll number at 4 when there
    // are 4.
    const int n = a.WorkCount;
    const bool open = !r.DiceRollFilePath.empty();
    if (n == 1 || n == 3) {
        if (!open) {
            a.RunErrorCode = rte::RollFileNotOpen;
            return;
        }
        // The bare command leaves the roll position alone, so playback goes on from where it
        // stood.
        if (n == 1) {
            r.RecorderState = 2;
            RefreshRecorder();
        } else {
            const int64_t roll = ClampedRoll(Number(3));
            StartPlayback(roll, roll);
        }
        return;
    }
    const std::string name = Trim(Text(2));
    // Any readable file plays back; a relative name is taken from the
    // program folder.
    const std::string path = PathFromAppFolder(name);
    if (name.empty() && !open) {
        a.RunErrorCode = rte::RollFileNotOpen;
        return;
    }
    // An empty name or the name of the open file needs no reopening; without a roll number,
    // playback starts at the next roll already set.
    if (name.empty() || SameFile(path, r.DiceRollFilePath)) {
        if (n == 4) {
            const int64_t roll = ClampedRoll(Number(4));
            StartPlayback(roll, roll);
        } else {
            StartPlayback(r.NextRollNumber, r.NextRollNumber);
        }
        return;
    }
    // A missing file is refused before the close, so the roll file in use stays open.
    if (!std::filesystem::is_regular_file(path)) {
        a.RunErrorCode = rte::FileNotFound;
        return;
    }
    // The file in use is closed first; a refused file leaves none open.
    CloseDiceRollFile();
    // Played back from anywhere; written later (by the recorder or the roll
    // window) only where a stored roll file may be.
    const bool playbackOnly = StoredRollFileUse(path) != RollFileUse::Writable;
    // The contents are tested before the file is opened for playback. If either step fails, the
    // path is cleared as well, since an empty path is how the other commands tell that no roll
    // file is open.
    if (!IsDiceRollFile(path) || !OpenDiceRollFile(path, 2, playbackOnly)) {
        CloseDiceRollFile();
        r.DiceRollFilePath.clear();
        a.RunErrorCode = rte::NotARollFile;
        return;
    }
    r.LastRollNumber = 0;
    const int64_t roll = n == 4 ? ClampedRoll(Number(4)) : 1;
    StartPlayback(roll, roll);
}

// Exchanges the values of two targets. Both values are read before either is stored; otherwise the
// second target would get back its own value.
void Swap() {
    const int firstCode = ToInt32(Element(2).value);
    int32_t ak = Element(2).kind;
    double av = Element(2).value;
    AssignVariable(ak, av, 2);
    if (ak == tk::String) {
        // The first target's text is put aside as a run string of its own, because that target is
        // overwritten before the text is stored in the second.
        av = AppendRunString(OperandText(ak, av));
    }
    // Where the second target stands depends on the code of the first: 91 gives position 8, 500
    // gives 5, 1500 gives 6, 2500 gives 7 and 3000 gives 4.
    int second = firstCode <= 91 ? 8 : firstCode < 1000 ? 5 : firstCode < 2000 ? 6 : firstCode < 3000 ? 7 : 4;
    const int secondCode = ToInt32(Element(second).value);
    int32_t bk = Element(second).kind;
    double bv = Element(second).value;
    AssignVariable(bk, bv, second);
    int first = 2;
    TakeActionSetVar(firstCode, bk, bv, -1, first);
    TakeActionSetVar(secondCode, ak, av, -1, second);
}

// Carries out one command for the seat whose script is running. A refusal sets RunErrorCode and
// returns, whereas failures of files and operands arrive as exceptions and are sorted out in
// TakeAction.
void Execute(int code) {
    auto& a = g.autobet;
    auto& c = g.core;
    const int seat = a.ScriptPlayer;
    const bool hyper = g.autoplay.HyperDriveActive != 0;
    switch (code) {
        case cmd::NewSession: case cmd::NewSessionKeepCheckstacks: case cmd::NewSessionKeepRollFile:
        case cmd::NewSessionKeepBoth: {
            if (!Allowed(a.AllowReset)) {
                a.RunErrorCode = rte::NoNewSessions;
                return;
            }
            const bool checkstacks = code == cmd::NewSessionKeepCheckstacks || code == cmd::NewSessionKeepBoth;
            const bool rollFile = code == cmd::NewSessionKeepRollFile || code == cmd::NewSessionKeepBoth;
            NewSession(-1, checkstacks ? -1 : 0, -1, rollFile ? 2 : 0);
            // The script's position goes back to 0 along with the new session.
            a.ProgramCounter = 0;
            return;
        }
        case cmd::DeactivateProbabilityFile:
            if (!Allowed(a.AllowActivateFiles)) a.RunErrorCode = rte::NoProbabilityFiles;
            else g.dice.UseSkewedProbability = kOff;
            return;
        case cmd::StopAutoRoll:
            if (hyper) g.autoplay.HyperDriveStopReason = "Stopped by Auto-Bet command.";
            // The call is a toggle, so it is made only while auto-roll is active; otherwise this
            // command would start it.
            if (g.autoplay.AutoRollActive) Runs().ToggleAutoRoll();
            return;
        case cmd::ShowSteps:
            a.ShowSteps = kOn;
            if (a.AutoBetWindowOpen) StepDisplay().ShowStepsChanged();
            if (a.AutoBetEditorPlayer != seat) ShowEditorSeat(seat);
            return;
        case cmd::PassTheDice:
            // The shooter needs no permission; another seat must be allowed to act for others.
            if (seat == g.players.Shooter || Allowed(a.AllowActForOthers)) PassTheDice(1);
            else a.RunErrorCode = rte::NotTheShooter;
            return;
        case cmd::DeactivateRollFile:
            if (!Allowed(a.AllowActivateFiles)) a.RunErrorCode = rte::NoRollFiles;
            else if (g.rollfiles.DiceRollFilePath.empty()) a.RunErrorCode = rte::RollFileNotOpen;
            else if (g.rollfiles.RecorderState > 0) {
                g.rollfiles.RecorderState = 0;
                RefreshRecorder();
            }
            return;
        case cmd::SeedRng: {
            c.MsgInputValue = 0;
            int32_t mode = -1;
            SeedRNG(mode);
            return;
        }
        case cmd::ShowMessage: case cmd::AskQuestion: {
            // Bit 8 permits messages in normal play and bit 16 in hyper drive: with flags of 8, a
            // message shows normally but is an error in hyper drive. Questions are not held back
            // by either bit.
            if (code == cmd::ShowMessage && !((!hyper && (c.NoticeFlags & 8)) || (hyper && (c.NoticeFlags & 16)))) {
                a.RunErrorCode = rte::MessagesOff;
                return;
            }
            c.MsgText = Text(2);
            c.MsgTitle = "Auto-Bet (" + g.players.PlayerNames.at(size_t(seat)) + ")";
            c.MsgHelpContext = 550;
            c.MsgStyle = code == cmd::ShowMessage ? 1 + 0x80000 : 2 + 4 + 0x400;
            ShowMessage(1);
            return;
        }
        case cmd::PlaySound:
            // Hyper drive skips the sound silently, and this comes before the test of the sound
            // switches so that no error is raised there.
            if (hyper) return;
            if (g.dice.DisableAllSound || g.dice.DisableAutoBetSounds) {
                a.RunErrorCode = rte::SoundsOff;
                return;
            }
            g.dice.SoundFilePath = Trim(Text(2));
            Sound().Play(PathFromAppFolder(g.dice.SoundFilePath), false);
            return;
        case cmd::ActivateProbabilityFile: {
            if (!Allowed(a.AllowActivateFiles)) {
                a.RunErrorCode = rte::NoProbabilityFiles;
                return;
            }
            const std::string name = a.WorkCount > 1 ? Trim(Text(2)) : "";
            // With no name the matrix is switched on without opening a file. With a name it is
            // switched on only after the file opens, so a refused file leaves the switch as it
            // was.
            if (name.empty() || OpenProbabilityFile(name, false)) g.dice.UseSkewedProbability = kOn;
            else a.RunErrorCode = rte::NotAProbabilityFile;
            return;
        }
        case cmd::OpenOutputToAppend: case cmd::OpenOutputCleared: {
            std::string& file = a.ScriptOutputFiles.at(size_t(seat));
            // The name is remembered before the file is tried; if opening fails, TakeAction clears
            // it again.
            file = Trim(Text(2));
            WriteOutputFile(file, "", code == cmd::OpenOutputCleared);
            return;
        }
        case cmd::OutputToFile: {
            const std::string& file = a.ScriptOutputFiles.at(size_t(seat));
            if (file.empty()) a.RunErrorCode = rte::OutputFileNotOpen;
            else WriteOutputFile(file, Text(2));
            return;
        }
        case cmd::AtmDeposit: case cmd::AtmWithdraw:
            AtmTransaction(seat, code == cmd::AtmDeposit ? 1 : 0, ToMoney(Number(2)));
            return;
        case cmd::SeedRngWith: {
            c.MsgInputValue = ToMoney(Number(2));
            int32_t mode = -1;
            SeedRNG(mode);
            // The seed travels in MsgInputValue, and SeedRNG reports back through mode, where 0
            // means the seed was refused.
            if (mode == 0) a.RunErrorCode = rte::SeedOutOfLimits;
            return;
        }
        case cmd::Swap: Swap(); return;
        case cmd::PlaybackRollFile: Playback(); return;
        default: return;
    }
}

}  // namespace

// Runs the statement's command and turns whatever it throws into a run error, so that a failing
// file does not escape into the interpreter.
void TakeAction() {
    auto& a = g.autobet;
    const int code = ToInt32(a.WorkElements.at(1).value);
    try {
        Execute(code);
    } catch (const std::exception& e) {
        TrapRunFault("Auto-bet TakeAction", e);
        const auto* file = dynamic_cast<const FileFault*>(&e);
        const auto* bad = dynamic_cast<const BadFileName*>(&e);
        // Faults without a number of their own count as 0 and so match none of the file numbers
        // below.
        const int number = bad ? bad->number : file ? file->number : 0;
        const bool nameFault = number == 52 || number == 75 || number == 76 ||
                               dynamic_cast<const std::filesystem::filesystem_error*>(&e) != nullptr;
        if (nameFault) {
            // Forgetting the name after a failed open makes a later output command report that no
            // file is open, instead of trying the bad name again.
            if (code == cmd::OpenOutputToAppend || code == cmd::OpenOutputCleared) a.ScriptOutputFiles.at(size_t(a.ScriptPlayer)).clear();
            a.RunErrorCode = rte::BadFileName;
        }
    }
}
