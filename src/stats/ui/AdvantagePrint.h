// The configuration window's "&Print" command: the payoff tables from the
// Payoffs tab, the house-advantage table from the Advantage tab.
#pragma once
#include <QString>
#include <vector>

class PrintJob;

// Asks "Confirm ready to print?" and prints the report of the tab shown
// (ConfigTab 7 the payoffs, any other the advantage table).
void PrintAdvantageOrPayoffs();

// The two reports onto a job that is already open, heading included.
void PrintPayoffReport(PrintJob& job);
void PrintAdvantageReport(PrintJob& job);
