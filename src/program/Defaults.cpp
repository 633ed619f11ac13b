// The default-setting step of start-up: every setting back to the value a
// first start without any game file shows.
#include <utility>

#include "core/Colors.h"
#include "table/FormColors.h"
#include "state/Globals.h"
#include "program/Connect.h"
#include "program/Defaults.h"
#include "core/Numeric.h"
#include "program/Startup.h"
#include "program/Tables.h"
#include "game/Payoffs.h"
#include "game/ProbabilityMatrix.h"
#include "game/WorkingStates.h"
#include "stats/AdvantageEngine.h"
#include "table/ChipSpots.h"
#include "table/TableRender.h"

void TakeMachineDiceChoices(DiceState& dice, DiceState& from) {
    dice.StickPersonVoices = std::move(from.StickPersonVoices);
    dice.DiceSounds = std::move(from.DiceSounds);
    dice.WinSounds = std::move(from.WinSounds);
    dice.CheckSounds = std::move(from.CheckSounds);
    dice.StickPersonVoice = from.StickPersonVoice;
    dice.DiceSound = from.DiceSound;
    dice.WinSound = from.WinSound;
    dice.CheckSound = from.CheckSound;
    dice.MissingRngLibraries = from.MissingRngLibraries;
    // The generators are seeded before the defaults are set: the choice
    // seeded last and its seed stay.
    dice.RngChoice = from.RngChoice;
    dice.LcgSeed = from.LcgSeed;
    dice.LastSeed = from.LastSeed;
}

void SetDefaultSettings() {
    // What describes the machine survives: the program folder, the screen
    // and printer metrics, the font found and the sound files present.
    CoreState keptCore = g.core;
    DiceState keptDice = g.dice;

    ConnectSubsystems();
    g = Globals{};
    g.core.AppFolder = std::move(keptCore.AppFolder);
    g.core.ProgramFolder = std::move(keptCore.ProgramFolder);
    g.core.LoopsPer10ms = keptCore.LoopsPer10ms;
    g.core.TableFontName = std::move(keptCore.TableFontName);
    g.core.TwipsPerPixelX = keptCore.TwipsPerPixelX;
    g.core.TwipsPerPixelY = keptCore.TwipsPerPixelY;
    g.core.PrinterPageHeightTwips = keptCore.PrinterPageHeightTwips;
    TakeMachineDiceChoices(g.dice, keptDice);
    SetAppFolderPaths();
    g.players.PlayerNames[0] = "House";

    // Scalars with plain defaults come from the member initialisers of the
    // state structs; what follows is computed or filled element by element.
    SetTrueOddsMatrix();
    g.dice.ProbabilityMatrix[ProbCell(0, 0, 1)] = 1;  // the probability editor starts on total 7
    g.dice.ProbabilityMatrix[ProbCell(0, 0, 2)] = 6;

    SetDefaultTableColors();
    SetDefaultFormColors();

    for (int i = 0; i < 6; ++i) {
        const Color fill = g.stats.RollTotalsBarColors[size_t(i)];
        g.rollfiles.RyonButtonColors[size_t(i)] = fill;
        g.rollfiles.RollButtonColors[size_t(2 * i)] = fill;
        g.rollfiles.RollButtonColors[size_t(2 * i + 1)] = ContrastTextColor(fill);
    }
    for (int seat = 1; seat <= 8; ++seat)
        for (int slot = 1; slot <= 4; ++slot) g.players.CheckStackSlots[size_t(slot)][size_t(seat)] = 100 + slot;

    g.stats.BankrollHistory.assign(1051 * kSeats, Money());
    for (int seat = 1; seat <= 8; ++seat) g.stats.BankrollHistory[size_t(seat)] = 1;
    g.stats.GraphsPerPage = int32_t(CLng(g.core.PrinterPageHeightTwips - 660) / 4700);

    for (int bet = 1; bet <= kLastBet; ++bet) SetDefaultWorking(bet);

    g.table.KeyBetChoices[1] = 1;
    g.players.EventsLogPath = g.core.AppFolder + "Events Log.txt";

    RestoreDefaultDenominations();
    RestoreDefaultPayoffs();
    ComputePayoffUnits();
    UseAdvantageEngine();

    BuildBetNames();
    SetMidwaySpots();
    InitBetChipPositions();
    BuildChipDrawOrder();
    for (int seat = 1; seat <= 8; ++seat) SetCheckStackSpots(seat);
}
