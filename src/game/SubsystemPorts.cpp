#include "game/SubsystemPorts.h"

#include "core/Ports.h"

namespace {
ScriptPort noScripts;
BankrollGraphPort noGraph;
SessionsLogPort noSessionsLog;
constinit PortSlot<ScriptPort> scripts{noScripts};
constinit PortSlot<BankrollGraphPort> graph{noGraph};
constinit PortSlot<SessionsLogPort> sessionsLog{noSessionsLog};
}  // namespace

ScriptPort& Scripts() { return *scripts; }
ScriptPort* SetScriptPort(ScriptPort* port) { return scripts.Set(port); }
void ConnectScripts(ScriptPort* port) { scripts.SetFallback(port); }

BankrollGraphPort& BankrollGraph() { return *graph; }
BankrollGraphPort* SetBankrollGraphPort(BankrollGraphPort* port) { return graph.Set(port); }
void ConnectBankrollGraph(BankrollGraphPort* port) { graph.SetFallback(port); }

SessionsLogPort& SessionsLogs() { return *sessionsLog; }
void ConnectSessionsLog(SessionsLogPort* port) { sessionsLog.SetFallback(port); }
