/*
 * Forwards each call the game makes on its script port to the free functions of the slots,
 * compiler and interpreter, holding no state itself.
 */
#include "autobet/AutoBetScripts.h"

#include "autobet/ScriptSlots.h"
#include "autobet/compiler/Build.h"
#include "autobet/compiler/Compile.h"
#include "autobet/compiler/PhraseTable.h"
#include "autobet/interpreter/Interpreter.h"

// Without the leading :: the name would find this method and recurse endlessly.
void AutoBetScripts::CompileALLAutobets() { ::CompileALLAutobets(); }
void AutoBetScripts::RunAutoBet() { ::RunAutoBet(); }
bool AutoBetScripts::Busy() { return ProgramBusy(); }
void AutoBetScripts::ClearSlot(int slot) { ClearAutoBets(slot); }
void AutoBetScripts::UpdateAnyScriptActive() { ::UpdateAnyScriptActive(); }
std::string AutoBetScripts::NamePhrase(const std::string& name) { return PlayerNamePhrase(name); }
void AutoBetScripts::CheckName(int seat, std::string& name) { CheckNameAgainstVocabulary(seat, name); }

// Built on the first call; every caller shares this one object.
AutoBetScripts& TheAutoBetScripts() {
    static AutoBetScripts scripts;
    return scripts;
}
