// Running scripts through the compiler, the linker and the interpreter:
// seats with players, a script per seat, and the value an expression
// reduces to, read back through a checkstack name.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autobet/compiler/Compile.h"
#include "autobet/editor/EditorBuffer.h"
#include "autobet/interpreter/Interpreter.h"
#include "state/Globals.h"
#include "program/Defaults.h"
#include "support/FakePorts.h"

struct InterpreterTest : ::testing::Test {
    FakePorts fp;
    void SetUp() override {
        SetDefaultSettings();
        for (int s = 1; s <= 8; ++s) g.players.PlayerNames[size_t(s)] = "P" + std::to_string(s);
        g.players.Bankroll[1] = g.players.Bankroll[2] = 1000;
    }
    // Gives the seat a script, one statement a line (a line break alone
    // does not end a statement: each line gets its ":"), and makes it active.
    void Script(int seat, std::vector<std::string> lines) {
        for (std::string& line : lines) line += " :";
        Slot(seat, std::move(lines));
    }
    // The lines as they are, active; an open editor showing the seat shows them.
    void Slot(int seat, std::vector<std::string> lines) {
        g.autobet.ScriptLines[size_t(seat)] = std::move(lines);
        g.autobet.ScriptActive[size_t(seat)] = g.autobet.ScriptActive[0] = kOn;
        if (g.autobet.AutoBetWindowOpen && g.autobet.AutoBetEditorPlayer == seat) LoadEditorScript(seat);
    }
    // Links the active scripts (they must compile) and runs them once.
    void Run() {
        CompileALLAutobets();
        ASSERT_EQ(g.autobet.ScriptsCompiled, kOn) << g.core.MsgText;
        RunAutoBet();
    }
    void Run(std::vector<std::string> lines, int seat = 1) {
        Script(seat, std::move(lines));
        Run();
    }
    // The text `expression` reduces to in seat 1's script; "<error n>" when
    // the statement failed with code n.
    std::string Value(const std::string& expression) {
        g.players.CheckStackNames[1 + 9 * 1] = "<none>";
        Run({"checkstackname1 = " + expression});
        if (g.autobet.RunErrorCode) return "<error " + std::to_string(g.autobet.RunErrorCode) + ">";
        return g.players.CheckStackNames[1 + 9 * 1];
    }
    Money BetOf(int seat, int bet) const { return g.bets.BetAmount[size_t(BS(bet, seat))]; }
};
