// The roll: RollDice makes one roll, or keeps rolling while auto-roll or
// Hyper-Drive runs, from the checks before the dice to the refresh after
// every bet has been decided.
#pragma once

// What the roll needs of the windows besides the refresh: the roll pad
// shows the counts of the roll just made.
struct RollWindowPort {
    virtual ~RollWindowPort() = default;
    virtual void RepaintPad() {}
};
RollWindowPort& RollWindow();
RollWindowPort* SetRollWindowPort(RollWindowPort* port);  // nullptr puts the default back

// The players' scripts as the roll runs them: compiling links every active
// seat's script (the compiler's CompileALLAutobets); running runs the linked
// program once (the interpreter's RunAutoBet).
struct ScriptPort {
    virtual ~ScriptPort() = default;
    virtual void CompileALLAutobets();  // sets ScriptsCompiled, -1 on success
    virtual void RunAutoBet();
};
ScriptPort& Scripts();
ScriptPort* SetScriptPort(ScriptPort* port);

// Makes a roll; the callers test RollInProgress first.
void RollDice();
