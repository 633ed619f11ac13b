// Shared state of the table window and its drawing: colours, options of
// the layout, checks and dice styles, keyboard betting and window places.
#pragma once
#include <string>
#include <vector>

#include "core/Types.h"

// One check lying on the layout: whose it is, the bet it lies on (0 once
// removed), its image (1..5 a denomination, 6 the "$" check) and its
// centre in layout units.
struct LooseChip {
    int32_t seat = 0, bet = 0, kind = 0, x = 0, y = 0;
};

struct TableState {
    std::array<Color, 45> TableColors{};  // 0..42 table colours, 43 and 44 the form backgrounds
    double FormsBg1Brightness = 0;        // brightness of TableColors(43)
    Color FormsBg1TextColor = 0;          // readable text colour on TableColors(43)
    Color FormsBg1AccentColor = 0;        // accent colour on TableColors(43)
    double FormsBg2Brightness = 0;        // brightness of TableColors(44)
    Color FormsBg2TextColor = 0;          // readable text colour on TableColors(44)
    Color FormsBg2AccentColor = 0;        // accent colour on TableColors(44)
    int32_t PropPanel = 1;                // centre proposition panel 1..3
    std::array<int32_t, 5> TableTextures{};  // texture 0..15 of felt, -, rail, -, floor; 0 none
    int32_t SpotlightLevel = 1;           // felt spotlight 0 off, 1 low, 2 med, 3 hi
    Flag DrawTableBusy = kOff;            // a render of the table is under way
    std::array<int32_t, 4> PuckCentres{}; // pixel centres of the pucks last drawn: x1, y1, x2, y2
    Flag HotKeyRunning = kOff;            // the running script was started by a hot-key
    Flag AutoArrangeChips = kOn;
    std::vector<LooseChip> LooseChips;    // every check on the layout, in drawing order (size = LooseChipCount)
    Flag ArrangeChipsOnce = kOff;         // arrange the bet just changed even with AutoArrangeChips off
    PerSeatBet<int32_t> ChipSpotX{};      // layout point of each seat's stack on each bet
    PerSeatBet<int32_t> ChipSpotY{};
    int32_t CheckRadius = 11;             // pixels, round(11 * ViewScaleX) and at most 50
    int32_t LammerRadius = 9;             // pixels, round(0.78 * CheckRadius)
    int32_t DiceSize = 32;                // side of a die on the table, pixels
    int32_t Die1X = 0, Die1Y = 0;         // centres of the dice on the table, layout units;
    int32_t Die2X = 0, Die2Y = 0;         //   Die1X 0 while no dice are drawn on the picture
    int32_t RailSpotX = 0, RailSpotY = 0; // centre of the ring being drawn, layout units
    int32_t CheckRingTick = 0;            // ring frame 1..4, 0 before the first tick
    Flag CheckRingEnabled = kOff;         // the ring timer runs (players seated, no Hyper-Drive)
    Flag FlashBets = kOff;                // "&Flash bets" is checked
    Flag FlashPhase = kOff;               // -1 while the betting seat's bets are hidden
    Flag DisplayBetAmounts = kOff;        // "D&isplay bets as numbers" is checked
    Flag EnterBetVisible = kOff;          // the bet entry box is shown
    int32_t EnterBetLeft = 0, EnterBetTop = 0;  // its place in the window, pixels
    int32_t EnterBetWidth = 50;           // its width, pixels
    int32_t HoverArea = 0;                // remapped area code under the pointer
    int32_t AmountPopupArea = 0;          // area the amount pop-up last settled on
    int32_t TableDragStartX = 0, TableDragStartY = 0;  // where a drag of the table began; 0, 0 when none
    int32_t TableHelpContext = 0;         // help topic under the pointer (F1)

    int32_t CheckStyle = 2;               // 1..7
    int32_t DiceStyle = 1;                // 1..5
    int32_t DiceAction = 0;               // 0 " Normal", 1 " Stationary", 2 " Stationary Ctr"
    Flag UseCentsSymbol = kOn;

    Color NegativeAmountColor = RGB(230, 0, 0);
    int32_t PrintPositiveColor = 9;       // 16-colour palette numbers
    int32_t PrintNegativeColor = 12;
    int32_t PrintAccentColor = 13;

    // The view: layout design units (1248 wide) to table-picture pixels.
    // px = x*ViewScaleCosX + y*ViewScaleSinY + ViewOriginX
    // py = y*ViewScaleCosY - x*ViewScaleSinX + ViewOriginY
    int32_t ViewWidth = 0;         // pixels at which the unrotated layout is drawn; 0 = no view yet
    int32_t ViewAngle = 0;         // whole degrees 0..359, counter-clockwise on screen
    double ViewCos = 1, ViewSin = 0;
    int32_t ViewOriginX = 0, ViewOriginY = 0;  // pixel of layout point (0, 0)
    double ViewScaleX = 0, ViewScaleY = 0;     // ViewWidth / 1248
    double ViewScaleCosX = 0, ViewScaleSinX = 0, ViewScaleCosY = 0, ViewScaleSinY = 0;
    Flag AutoSizeChecked = kOn;    // "&Auto-size/center" re-fits the table after resizes
    Flag MoveWindowOpen = kOff;    // the "Table" pad is open
    int32_t LayoutClickMode = 0;   // seat + 10 while a player is being moved
    Money DraggedBetAmount;        // amount of a bet being dragged on the layout, 0 when none
    int32_t EnterBetTag = 43;      // bet the entry box edits (its Tag), Pass Line at first
    std::string EnterBetText;      // amount typed into the entry box
    std::array<int32_t, 40> SavedViews{};  // view n: width, angle, origin x, origin y at n + 10 * item
    float TableWindowLeft = 0, TableWindowTop = 0;      // table window's place and size as last loaded, twips
    float TableWindowWidth = 0, TableWindowHeight = 0;

    // Keyboard betting.
    int32_t KeyPlaceBet = 31;
    int32_t KeyCompanionBet = 1;
    std::array<int32_t, 8> KeyBetChoices{};

    // Status boxes and pads.
    int32_t StatusBoxPlacement = 95;      // 94 top, 95 bottom, 96 left, 97 right, 98 near players, 99 stacked, 0 free
    int32_t StatusBoxSize = 0;            // 0 extra small .. 3 large
    std::array<double, kSeats> StatusBoxLeft{}, StatusBoxTop{};  // where each seat's box stands, pixels
    float MoveWindowLeft = 90, MoveWindowTop = 810;          // twips
    float DiceRollsWindowLeft = 90, DiceRollsWindowTop = 810;
    float DiceRollsWindowWidth = 0, DiceRollsWindowHeight = 0;  // the roll pad's size, twips; 0 never stored
    Flag DiceRollsWindowOpen = kOff;      // the roll pad is loaded
};
