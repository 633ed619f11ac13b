#include "autobet/AutoBetRecords.h"

#include "autobet/ScriptSlots.h"
#include "autobet/files/OpenAutoBets.h"
#include "state/PathPolicy.h"

namespace {

using S = RecordStream;
using Strip = RecordStream::Strip;
constexpr char kCR[] = "\r";

constexpr GameRecordShare kHead[] = {
    {11, 0, [](S& s, Globals& G, GameFileRefs&, int) { s.Long(27, G.autobet.AutoBetEditorPlayer); }},
    {421, 1, [](S& s, Globals& G, GameFileRefs&, int) {  // the script editor's options and the permissions
         auto& ab = G.autobet;
         s.One([&] {
             s.Long(0, ab.ShowSteps);
             s.Long(1, ab.ShowLineNumbers);
             s.Long(2, ab.ShowSyntaxLists);
             s.Long(3, ab.AutoIndent);
             s.Long(4, ab.EditorHighlight);
             s.Long(5, ab.EditorFontItalic);
             s.Long(6, ab.EditorFontBold);
             s.Long(7, ab.EditorFontSize);
             s.Long(8, ab.ScriptActive[0]);
             for (int seat = 1; seat <= 8; ++seat) {
                 s.Long(9 + seat, ab.AllowReset[size_t(seat)]);
                 s.Long(17 + seat, ab.AllowActForOthers[size_t(seat)]);
                 s.Long(25 + seat, ab.AllowActivateFiles[size_t(seat)]);
             }
         });
     }},
};

constexpr GameRecordShare kSeat[] = {
    {0, 0, [](S& s, Globals& G, GameFileRefs&, int seat) {
         s.LongCur(2, G.autobet.ScriptActive[size_t(seat)]);
         s.LongCur(3, G.autobet.LoggedScriptActive[size_t(seat)]);
     }},
    {2, 1, [](S& s, Globals& G, GameFileRefs& f, int seat) {  // the script file and its stamp
         s.One([&] {
             s.Path(0, 200, G.autobet.AutoBetFilePaths[size_t(seat)]);
             s.Text(200, 56, f.scriptStamps[size_t(seat)], Strip::Both);
         });
     }},
    {3, 1, [](S& s, Globals& G, GameFileRefs&, int seat) {
         s.One([&] { s.Path(0, 200, G.autobet.ScriptOutputFiles[size_t(seat)]); });
     }},
};

void Saving(GameFileRefs& f) {
    for (int seat = 1; seat <= 8; ++seat)
        if (!g.autobet.AutoBetFilePaths[size_t(seat)].empty())
            f.scriptStamps[size_t(seat)] = FileStamp(g.autobet.AutoBetFilePaths[size_t(seat)]);
}

void Check(Globals& G) { CheckGameFileSeat(G.autobet.AutoBetEditorPlayer, "AutoBetEditorPlayer"); }

void Opened(const GameFileRefs&) {
    auto& ab = g.autobet;
    for (int seat = 1; seat <= 8; ++seat)
        for (int32_t* a : {&ab.AllowReset[size_t(seat)], &ab.AllowActForOthers[size_t(seat)], &ab.AllowActivateFiles[size_t(seat)]})
            *a = ToFlag(*a != 0);
    ab.ScriptsCompiled = kOff;  // the scripts are compiled again before the next roll
    UpdateAnyScriptActive();
}

// The seat's script file, loaded again when it is there and still a
// script; the output file kept only where a script may write.
void SeatOpened(const GameFileRefs& f, int seat) {
    auto& ab = g.autobet;
    const std::string name = g.players.PlayerNames[size_t(seat)];
    const std::string script = ab.AutoBetFilePaths[size_t(seat)], output = ab.ScriptOutputFiles[size_t(seat)];
    ClearAutoBets(seat);
    if (!script.empty()) {
        if (!FileExists(script)) {
            GameFileNotice(name + "'s auto-bet file was not found:" + kCR + kCR + script, "Auto-Bet File Not Found");
        } else if (!StoredPathWritable(StoredFile::ScriptFile, script)) {
            // Saving the script writes here: a file that is no script is not taken.
            GameFileNotice("An error occurred while attempting to load " + name + "'s auto-bet file:" + kCR + kCR + script,
                           "Unable To Open Auto-Bet File");
        } else if (OpenAutoBets(seat, script) != -1) {
            GameFileNotice(name + "'s auto-bet file could not be opened:" + kCR + kCR + script + kCR + kCR +
                               g.core.LastErrorText,
                           "Auto-Bet File Not Opened");
        } else if (FileStamp(script) != f.scriptStamps[size_t(seat)]) {
            GameFileNotice(name + "'s auto-Bet file has been changed:" + kCR + kCR + script, "Auto-Bet File Changed");
        }
    }
    // The next output command appends to this file without the script
    // opening it again: one outside the program folder is not kept.
    if (StoredPathWritable(StoredFile::ScriptOutput, output)) ab.ScriptOutputFiles[size_t(seat)] = output;
    // An empty script (never saved, or its file gone) runs nothing.
    if (ScriptIsEmpty(seat)) ab.ScriptActive[size_t(seat)] = kOff;
    UpdateAnyScriptActive();
}

}  // namespace

const GameFileSubsystem kAutoBetGameFile = {.name = "auto-bet scripts",
                                            .head = kHead,
                                            .seat = kSeat,
                                            .saving = Saving,
                                            .check = Check,
                                            .opened = Opened,
                                            .seatOpened = SeatOpened};
