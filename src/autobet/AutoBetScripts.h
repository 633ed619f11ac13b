// The players' scripts as the game reaches them: the compiler links, the
// interpreter runs, the slots are cleared and the vocabulary checks a
// player's name. Start-up connects it as the game's ScriptPort; a test or
// a benchmark that stands in for part of it derives from it.
#pragma once
#include "game/SubsystemPorts.h"

class AutoBetScripts : public ScriptPort {
public:
    void CompileALLAutobets() override;
    void RunAutoBet() override;
    bool Busy() override;
    void ClearSlot(int slot) override;
    void UpdateAnyScriptActive() override;
    std::string NamePhrase(const std::string& name) override;
    void CheckName(int seat, std::string& name) override;
};
AutoBetScripts& TheAutoBetScripts();
