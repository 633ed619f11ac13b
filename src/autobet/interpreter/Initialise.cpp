// The offer, right after scripts were activated, to run them once before
// the next roll so that they can check and set their initial conditions.
#include "autobet/compiler/Compile.h"
#include "autobet/interpreter/Interpreter.h"
#include "state/Globals.h"
#include "core/Messages.h"
#include "core/Ports.h"

// Asks first, and compiles and runs only on Yes. Pending events are handled whatever the answer.
void OfferScriptInitialise(int seat) {
    auto& a = g.autobet;
    const bool one = seat >= 1;
    const std::string name = one ? g.players.PlayerNames.at(size_t(seat)) : "";
    std::string text = one ? name + "'s auto-bet script has been activated.\r\rYou have an opportunity now to run " + name +
                                 "'s script for one cycle BEFORE "
                           : "All players' auto-bet scripts have been activated.\r\rYou have an opportunity now to run "
                             "each script for one cycle BEFORE ";
    text += "the dice roll in order to check and set any initial conditions.  This is called initializing. \r\r"
            "If you're not ready yet, then just recheck the active checkbox later or "
            "note that all players' active auto-bets are automatically initialized whenever NEW "
            "is selected from the GAME menu.\r\r";
    text += one ? "Would you like to initialize " + name + "'s auto-bet script now?"
                : "Would you like to initialize all auto-bet scripts now?";
    if (ShowMessage(text, "Auto-Bet", 5126, 640) == kAnswerYes) {
        // Kept because running one seat means switching the other seats off for the compile and
        // the run.
        const PerSeat<int32_t> kept = a.ScriptActive;
        if (one) {
            for (int s = 1; s <= 8; ++s) a.ScriptActive[size_t(s)] = kOff;
            a.ScriptActive[size_t(seat)] = kOn;
        }
        CompileALLAutobets();
        // Without a successful compile nothing is run, yet the flags below are still restored.
        if (a.ScriptsCompiled == kOn) {
            // RunAutoBet leaves this flag to its caller, so it is set just before the run and
            // cleared right after.
            a.InitializingRun = kOn;
            RunAutoBet();
            a.InitializingRun = kOff;
        }
        // Puts back every seat's flag as it was before the question, the chosen seat's included.
        // When all scripts were run, the flags stay as the run left them.
        if (one)
            for (int s = 1; s <= 8; ++s) a.ScriptActive[size_t(s)] = kept[size_t(s)];
        Screens().UpdateOpenScreens();
    }
    Events().DoEvents();
}
