/*
 * Turns the chosen voice into stored wave paths and plays the come-out calls from them, so the
 * names must be built before a call is played.
 */
#include "game/Stickman.h"

#include <cstdio>

#include "state/Globals.h"
#include "core/Resources.h"
#include "core/Ports.h"
#include "game/RollStats.h"

void SetStickPersonSounds() {
    auto& d = g.dice;
    const int voice = d.StickPersonVoice;
    // Entry 0 is never a voice: a list of size 4 offers voices 1 to 3.
    const bool known = voice >= 1 && voice < int(d.StickPersonVoices.size());
    for (int slot = 1; slot <= kStickmanSlots; ++slot) {
        std::string& name = d.StickmanCalls[size_t(slot)];
        name.clear();
        if (!known) continue;
        char number[8];
        std::snprintf(number, sizeof number, "%02d.stk", slot);
        name = ResourcePath(d.StickPersonVoices[size_t(voice)] + number);
    }
}

void PlayComeOutCall() {
    const auto& d = g.dice;
    if (g.players.PlayerCount == 0 && g.bets.BetNeededToShoot != 0) return;
    if (d.StickPersonVoice < 1 || d.DisableAllSound) return;
    if (d.RollEventCounts[size_t(EventIndex(0, 0))] == 0) {
        Sound().Stop();
        // Played synchronously, or the Stop below would cut it off.
        Sound().Play(d.StickmanCalls[18], true);
    }
    Sound().Stop();
    Sound().Play(d.StickmanCalls[17], false);
}
