// The Probability tab's file commands: New, Open, Save and Save As of the
// dice probability grid. New and Open first offer to save unsaved edits.
// Each returns true when the grid, its file or its labels changed, so the
// window redraws.
#pragma once

bool ProbNewCommand();
bool ProbOpenCommand();
// Save writes to the grid's own file at once, except when it has none or
// is the default game's "default.prb": then it runs Save As.
bool ProbSaveCommand();
bool ProbSaveAsCommand();
