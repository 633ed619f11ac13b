// The dice probability grid on paper: a heading with the probability file
// and the display mode, then every total, combination and face in a boxed
// cell, each value in the text and colour the screen shows it in.
#pragma once
#include <string>

class PrintJob;

// Asks "Confirm ready to print?" first; `rollsOutOf` is the text of the
// page's N box, repeated in the heading of the counting modes.
void PrintProbabilityGrid(const std::string& rollsOutOf);
// The page itself, onto an open job.
void PrintProbabilityPage(PrintJob& job, const std::string& rollsOutOf);
