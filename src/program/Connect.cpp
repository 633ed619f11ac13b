/*
 * Hands the game's ports the addresses of three subsystem objects; SetDefaultSettings calls it
 * before resetting `g`.
 */
#include "program/Connect.h"

#include "autobet/AutoBetScripts.h"
#include "game/SubsystemPorts.h"
#include "stats/BankrollGraph.h"
#include "stats/SessionsLog.h"

void ConnectSubsystems() {
    ConnectScripts(&TheAutoBetScripts());
    ConnectBankrollGraph(&TheBankrollGraph());
    ConnectSessionsLog(&TheSessionsLog());
}
