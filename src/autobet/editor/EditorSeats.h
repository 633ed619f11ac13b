// Which seat's script the editor shows, whose scripts take part in play,
// and Check Script, which confirms the shown script or selects its fault.
#pragma once
#include <string>
#include <vector>

#include "state/Tokens.h"

struct PlayerListEntry {
    std::string name;
    int seat = 0;
};
// The named seats in seat order, and the index of the editor's seat among
// them (0 when it names no listed seat).
std::vector<PlayerListEntry> EditorPlayerList(int& chosen);
// With no named seat: the editor shows nothing (seat 0, one empty line).
void EditorShowsNoSeat();

// Stores the shown script into its slot and shows `seat`'s with its view.
void SwitchEditorSeat(int seat);

// The Active box ticked or cleared for the shown seat.
void SetShownScriptActive(bool active);
// The Options commands over the listed seats; false when a running script
// was not interrupted and nothing changed.
bool ActivateAllScripts(const std::vector<int>& listedSeats);
bool DeactivateAllScripts(const std::vector<int>& listedSeats);

// The shown script through the compiler; a fault becomes the selection.
void CheckScript();
// The compiler's fault place as the text to select (lines from 1).
void SelectFault(const CompileSpan& span);
// The title of a fault's message from the selection.
std::string FaultTitle();

// The one-run offer after activation; the interpreter provides it (seat 0:
// all scripts). Left empty, nothing is offered.
using OfferInitialiseFn = void (*)(int seat);
void SetOfferScriptInitialise(OfferInitialiseFn offer);
