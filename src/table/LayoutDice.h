// The dice printed on the felt: the bar dice of the don't bets, the
// hardway, proposition and Horn dice, and the World dice, each turned with
// the view and pasted into the rendered table.
#pragma once

// Paints every printed die of the current view into picTable.
void DrawLayoutDice();
// Turns the size x size die at the top-left of picDiceBuild by the view
// angle into picDiceRotate (colours) and picDiceMask (covered pixels), and
// gives the canvas pixel where the die's top-left source pixel lands.
void RotateDieImage(int& cornerX, int& cornerY, int size);

// The three die families and their pip cells at a view width.
enum class PrintedDie { White, SmallWhite, Prop };
struct PrintedDieMetrics {
    int scale, side;
    int spanStart[3], spanEnd[3];  // pip cells by column (and row), end excluded
};
PrintedDieMetrics PrintedDieMetricsFor(PrintedDie family, int viewWidth);
