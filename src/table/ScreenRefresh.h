// The refresh of the secondary screens after a change: each open screen is
// brought up to date (UpdateOpenScreens) or reloaded and then updated
// (RefreshAllScreens). One screen by its id: core/Screens.h.
#pragma once
#include "core/Screens.h"

// Updates the open statistics screens and the status boxes (not during
// Hyper-Drive). During Hyper-Drive updates come at most every 50 ms; one
// held back is made by FlushScreenUpdates.
void UpdateOpenScreens();
// Recomputes the form colours, reloads every open screen and updates them.
void RefreshAllScreens();
// Makes an update held back during Hyper-Drive, once the run has stopped.
void FlushScreenUpdates();
bool ScreenUpdatePending();
