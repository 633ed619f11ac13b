/*
 * Forwards the game's bankroll graph calls to the functions that reset, average and print, through
 * one shared model that is created on first use and has no fields.
 */
#include "stats/BankrollGraph.h"

#include "state/Globals.h"
#include "stats/BankrollHistory.h"
#include "stats/BankrollPrint.h"
#include "stats/BankrollScale.h"

void BankrollGraphModel::Reset() { ResetBankrollGraph(0); }

Money BankrollGraphModel::Average(int seat, int newestPoint, int count) {
    return AverageBankroll(seat, kOn, newestPoint, count);
}

void BankrollGraphModel::Print(int seat) { PrintBankrollGraph(seat); }

BankrollGraphModel& TheBankrollGraph() {
    static BankrollGraphModel graph;
    return graph;
}
