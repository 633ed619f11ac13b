// The subsystems above the game that the roll, the seats and a new session
// reach: the players' scripts, the bankroll graph and the sessions log.
// Each subsystem implements its port and start-up connects it (see
// program/Connect.h); a window or a test may set its own port over it.
// Unconnected, none of them is there: no script is linked or run, the
// graph keeps no scale or average and no session is logged.
#pragma once
#include <string>

#include "core/Types.h"

// The players' scripts as the roll runs them and as the seats change them.
struct ScriptPort {
    virtual ~ScriptPort() = default;
    // Links every active seat's script; sets ScriptsCompiled, -1 on success.
    virtual void CompileALLAutobets() {}
    // Runs the linked program once.
    virtual void RunAutoBet() {}
    // A compile or a script run has yielded and not yet returned.
    virtual bool Busy() { return false; }
    // Empties a slot's script (ClearAutoBets).
    virtual void ClearSlot(int slot) {}
    // ScriptActive(0), "any seat's script is active", after seats' flags changed.
    virtual void UpdateAnyScriptActive() {}
    // The phrase a script reads a seated player's name by.
    virtual std::string NamePhrase(const std::string& name) { return name; }
    // The compiler's check of a player's name: leaves the name as it is
    // when it may be used, else sets it to ">>>reserved word<<<" with the
    // explanation in MsgText and the stop style in MsgStyle.
    virtual void CheckName(int seat, std::string& name) {}
};
ScriptPort& Scripts();
ScriptPort* SetScriptPort(ScriptPort* port);  // nullptr puts the connected scripts back
void ConnectScripts(ScriptPort* scripts);

// The bankroll graph as the roll feeds it, one point per roll, and the
// window that shows it.
struct BankrollGraphPort {
    virtual ~BankrollGraphPort() = default;
    virtual void Reset() {}                                         // rescale after the graph was renewed
    virtual Money Average(int seat, int newestPoint, int count) { return Money(); }  // moving average ending at a point
    virtual void Print(int seat) {}                                 // prints the seat's full graph
    // The open window rewrites its scale labels and figures and redraws the graph.
    virtual void ShowGraph() {}
};
BankrollGraphPort& BankrollGraph();
BankrollGraphPort* SetBankrollGraphPort(BankrollGraphPort* port);  // nullptr puts the connected graph back
void ConnectBankrollGraph(BankrollGraphPort* graph);

// The sessions log as a seat that leaves and a new session write to it.
struct SessionsLogPort {
    virtual ~SessionsLogPort() = default;
    // Appends the seat's session to its log; `tell`: a failure is told at once.
    virtual void AppendSession(int seat, bool tell) {}
    // One message for every seat whose session could not be logged.
    virtual void TellUnloggedSessions() {}
};
SessionsLogPort& SessionsLogs();
void ConnectSessionsLog(SessionsLogPort* log);
