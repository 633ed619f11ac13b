// The stick person's calls: eighteen wave files of the chosen voice set,
// named by the set's name followed by "01.stk" to "18.stk".
//
//   slot 1 table call      2..12 the totals   13 pass     14 miss
//   15 barred craps        16 hard way        17 come-out 18 new hand
#pragma once

inline constexpr int kStickmanSlots = 18;

// Builds the eighteen file names of the chosen voice (StickPersonVoice);
// with no voice, or one the list does not hold, every name is empty.
void SetStickPersonSounds();
// The come-out call: the new-hand call first (synchronously) when the hand
// has no roll yet, then the come-out call asynchronously.
void PlayComeOutCall();
