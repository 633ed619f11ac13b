/*
 * Turns pointer events on the table picture into bets, seat changes, tool choices and drags. A
 * move translates the hit-test colour into g.table.HoverArea, and a press acts on that stored area
 * instead of testing its own position, so the move has to come first. A press that starts a drag
 * leaves its start point or the lifted amount in g.table, and LayoutDragDrop finishes the job from
 * there. The amount pop-up runs on its own tick and compares HoverArea with the area it saw
 * before.
 */
#include "commands/LayoutMouse.h"

#include "state/Globals.h"
#include "core/Messages.h"
#include "core/Numeric.h"
#include "core/Ports.h"
#include "core/BetIds.h"
#include "game/RollDice.h"
#include "game/Seats.h"
#include "game/TableBets.h"
#include "game/WorkingStates.h"
#include "rollfiles/DiceRollFile.h"
#include "table/TableView.h"

namespace {

constexpr int kHelpPuck = 95, kHelpDie = 205, kHelpFelt = 996;
constexpr int kAreaBuy = 990, kAreaOn = 992, kAreaOff = 991, kAreaFelt = 996, kAreaRecorder = 997,
              kAreaRack = 998, kAreaPropBets = 999;

Money Amount(int bet, int seat) { return g.bets.BetAmount[size_t(BS(bet, seat))]; }
bool IsBetArea(int a) { return (a >= 1 && a <= kLastBet) || (a >= 101 && a <= 104); }
int SlotBet(int slot, int seat) { return g.players.CheckStackSlots[size_t(slot)][size_t(seat)]; }
int Round(double v) { return int(CLng(v)); }

// The bet a whole-bet press or a removal acts on: Don't Pass Odds without
// odds is the Don't Pass bet, Don't Come Odds without odds the Don't Come
// bet on that number, and a rail slot the checkstack it shows.
int BetUnderPress(int area, int seat) {
    // Don't Pass Odds holding nothing stands for the flat bet, so a removal finds the money that
    // is there; once odds are laid, they are the bet acted on.
    if (area == bets::kDontPassOdds && Amount(bets::kDontPassOdds, seat) == Money()) return bets::kDontPass;
    if (bets::kDontComeOdds.Has(area) && Amount(area, seat) == Money()) return area - bets::kToDontComeOdds;
    if (area >= 101 && area <= 104) return SlotBet(area - 100, seat);
    return area;
}

// F(v) of the pop-up: "#.00" for fractional amounts (.50), plain otherwise.
std::string PopupAmount(Money v) {
    return v.IsWhole() ? FormatDecimal(v, 0, 0, false, true) : FormatDecimal(v, 2, 2, false, false);
}

// The press selects the seat first and then what was hit at it; a seat without a name is offered
// to a new player instead.
void RailPress(int area, LayoutWindowPort& w) {
    auto& t = g.table;
    auto& p = g.players;
    // A rail area is the seat times 1000 plus the place at that seat: 3008 is seat 3, place 8, its
    // second checkstack slot.
    const int k = area / 1000, m = area % 1000;
    const int previous = p.Bettor;
    p.Bettor = k;
    if (p.PlayerNames[size_t(k)].empty()) {
        g.bets.SelectedCheck = 3;
        w.RefreshLayout();
        w.StartCheckRing();
        // The seat was made current before asking, so a result of 0 has to put the earlier bettor
        // back. If there was none, no check stays selected either.
        if (AddPlayer(k) == 0) p.Bettor = previous;
        g.bets.SelectedCheck = p.Bettor != 0 ? 1 : 0;
        w.RefreshLayout();
        return;
    }
    // Places above 10 count only at the seat that was already current; at another seat the press
    // changes nothing.
    if (m > 10 && k != previous) { p.Bettor = previous; return; }
    if (m > 0) g.bets.SelectedCheck = m;
    // Places 7 to 10 are the four checkstack slots, and the entry box's bet goes along to the
    // stack chosen.
    if (m >= 7 && m <= 10) {
        t.EnterBetTag = SlotBet(m - 6, k);
    } else if (t.EnterBetTag > 99) {
        int slot = 4;
        for (int i = 1; i <= 3; ++i)
            if (SlotBet(i, k) == t.EnterBetTag) { slot = i; break; }
        t.EnterBetTag = SlotBet(slot, k);
    }
    if (g.bets.SelectedCheck == 0) g.bets.SelectedCheck = 1;
    w.RefreshLayout();
}

// A pending one-shot click mode, consumed by this press.
void ClickModePress(int area, LayoutWindowPort& w) {
    // The mode is copied and cleared before it acts, so it serves one press even when that press
    // hits nothing useful.
    auto& t = g.table;
    const int seat = g.players.Bettor;
    const int mode = t.LayoutClickMode;
    t.LayoutClickMode = 0;
    switch (mode) {
    case 1: CallBetOnOff(seat, area, kAreaOn); break;
    case 2: CallBetOnOff(seat, area, kAreaOff); break;
    case 3: BuyPlaceBet(seat, area); break;
    case 4:
        if (IsBetArea(area)) {
            int bet =
                area == bets::kDontPassOdds && Amount(bets::kDontPassOdds, seat) == Money() ? bets::kDontPass : area;
            if (bet >= 101 && bet <= 104) bet = SlotBet(bet - 100, seat);
            RemoveBet(seat, bet);
        }
        break;
    default:
        // Modes above 10 carry a seat: mode 13 with a press on area 5002 calls
        // MovePlayerToStick(3, 5).
        if (mode > 10 && area >= 1000) MovePlayerToStick(mode - 10, area / 1000);
        break;
    }
    w.RefreshLayout();
}

// The amount travels to PlaceBetAt through g.core.MsgInputValue, negative to take down. Shift and
// Alt ask for the whole bet, Ctrl for the selected check's worth, and a plain press adds that
// worth. The shift value is compared whole, so combined keys act as a plain press here.
void CheckPress(int area, int shift, LayoutPoint lp, LayoutWindowPort& w) {
    const int seat = g.players.Bettor;
    int bet = area;
    Money& request = g.core.MsgInputValue;
    if (shift == 1 || shift == 4) {
        bet = BetUnderPress(area, seat);
        if (shift == 4) g.table.DraggedBetAmount = Amount(bet, seat);
        request = -Amount(bet, seat);
    } else {
        // Selections 7 to 10 stand for the full amount of a checkstack, 1 to 5 for one check of
        // that denomination; another selection requests zero.
        const int sel = g.bets.SelectedCheck;
        request = sel >= 7 && sel <= 10 ? Amount(SlotBet(sel - 6, seat), seat)
                  : sel >= 1 && sel <= 5 ? g.bets.Denominations[size_t(sel)] : Money();
        if (shift == 2) {
            bet = BetUnderPress(area, seat);
            request = -request;
        } else if (bet >= 101 && bet <= 104) {
            bet = SlotBet(bet - 100, seat);
        }
    }
    PlaceBetAt(seat, bet, lp.x, lp.y);
    w.RefreshLayout();
    // An Alt press lifts the bet for dragging. With 25 on it the request is -25; if 25 is still
    // there afterwards nothing was lifted and the drag is dropped. An empty bet ends the same way,
    // since zero equals zero.
    if (shift == 4) {
        if (Amount(bet, seat) == g.table.DraggedBetAmount) g.table.DraggedBetAmount = Money();
        else w.BeginBetDrag();
    }
}

}  // namespace

// The order of the tests matters little to a reader but their amounts do: the result depends on
// the current seat's bets, so the same map pixel can read differently after a bet or a change of
// bettor.
int RemapArea(Color code) {
    if (code == 0xFFFFFFu) return 0;
    const int a = int(code);
    const int seat = g.players.Bettor;
    // With both amounts empty, 15 reads as 9; as soon as either holds money it stays 15.
    if (a >= 13 && a <= 18 && Amount(a - 6, seat) == Money() && Amount(a, seat) == Money()) return a - 6;
    if (a == 46 && Amount(46, seat) > Money() && g.dice.Point > 0) return 47;
    if (a >= 31 && a <= 36 && Amount(a + 6, seat) > Money()) return a + 6;
    // For current seat 3, area 3012 becomes 102, its second slot as a bet area. The same slot at
    // another seat keeps its rail number and so leads to RailPress.
    if (a >= 1000 && a / 1000 == seat && a % 1000 >= 11 && a % 1000 <= 14) return 90 + a % 1000;
    return a;
}

// Shifts to the view's origin, turns by the view's angle, then divides by the one scale used for
// both axes. Unturned, with origin (100, 50) and scale 0.5, pixel (300, 150) gives (400, 200). A
// scale of zero gives (0, 0) instead of a division by zero.
LayoutPoint PixelToLayout(double x, double y) {
    const auto& t = g.table;
    const double dx = x - t.ViewOriginX, dy = y - t.ViewOriginY;
    if (t.ViewScaleX == 0) return {0, 0};
    return {Round((dx * t.ViewCos - dy * t.ViewSin) / t.ViewScaleX),
            Round((dx * t.ViewSin + dy * t.ViewCos) / t.ViewScaleX)};
}

// Besides the area it sets the help context: puck first, then dice, then the area itself. Moving
// the pointer also restarts the wait for the next automatic roll.
void LayoutMouseMove(Color code, double x, double y, LayoutWindowPort& w) {
    auto& t = g.table;
    if (g.autoplay.HyperDriveActive) return;
    if (g.autoplay.AutoRollActive) g.autoplay.AutoRollWaitStart = Clock().NowMs();
    t.HoverArea = RemapArea(code);
    // Clearing the remembered area makes the pop-up wait for fresh ticks over the new one.
    if (t.HoverArea != t.AmountPopupArea) {
        t.AmountPopupArea = 0;
        w.HideAmountPopup();
    }
    // While the entry box is open the help context belongs to its bet, as PositionBetEntryBox sets
    // it.
    if (t.EnterBetVisible) return;

    // The puck's radius is 21 layout units, scaled to pixels. PuckCentres holds x and y in turn,
    // hence the step of two; squared distances avoid a root.
    const double reach = 21 * t.ViewScaleX;
    for (int i = 0; i < 4; i += 2) {
        const double dx = x - t.PuckCentres[size_t(i)], dy = y - t.PuckCentres[size_t(i + 1)];
        if (dx * dx + dy * dy <= reach * reach) { t.TableHelpContext = kHelpPuck; return; }
    }
    if (t.Die1X != 0) {
        const int dice[2][2] = {{t.Die1X, t.Die1Y}, {t.Die2X, t.Die2Y}};
        for (const auto& d : dice) {
            PixelPoint p = LayoutToPixel(d[0], d[1]);
            // The die's box is 32 pixels wide around its centre with the edges left out: a centre
            // at x 100 accepts 85 to 115. HoverArea becomes 0 so that a press on a die does not
            // reach the bet beneath.
            const int a = Round(p.x - 16), b = Round(p.y - 16);
            if (a < x && x < a + 32 && b < y && y < b + 32) {
                t.TableHelpContext = kHelpDie;
                t.HoverArea = 0;
                return;
            }
        }
    }
    const int h = t.HoverArea;
    t.TableHelpContext = (h >= 101 && h <= 104) || (h >= 1000 && h <= 8999) ? kHelpFelt : h;
}

// The checks run from the most urgent to the least: a running script, the right button, a typed
// amount, a pending click mode, then the area hit. Each may use up the press.
void LayoutMouseDown(int button, int shift, double x, double y, LayoutWindowPort& w) {
    auto& t = g.table;
    if (Runs().AskToStopPlay()) return;  // Hyper-Drive or a running script asks first
    if (button == 2) {
        t.LayoutClickMode = 0;
        w.RefreshLayout();
        if (g.autoplay.AutoRollActive) Runs().AskToStopRun();
        else if (!g.dice.RollInProgress) RollDice();
        return;
    }
    const int area = t.HoverArea;
    const int seat = g.players.Bettor;
    // MsgText is emptied first because any text found after the commit means a complaint, and the
    // press then goes no further.
    if (t.EnterBetVisible) {
        g.core.MsgText.clear();
        CommitTypedBet();
        w.FocusEntryBox();
        if (!g.core.MsgText.empty()) return;
    }
    if (t.LayoutClickMode > 0) { ClickModePress(area, w); return; }
    switch (area) {
    case kAreaRecorder: if (button == 1) StopRollFile(); return;
    case kAreaPropBets: w.NextPropPanel(); return;
    case kAreaRack:
        if (g.dice.StickPersonVoice > 0 && !g.dice.DisableAllSound) {
            Sound().Stop();
            Sound().Play(g.dice.StickmanCalls[1], false);
        }
        return;
    case kAreaFelt:
        t.TableDragStartX = Round(x);
        t.TableDragStartY = Round(y);
        w.BeginTableDrag();
        return;
    default: break;
    }
    // The three tools are stored as the selected check, and a later press on a bet reads them from
    // there.
    if (area >= kAreaBuy && area <= kAreaOn) {
        if (seat != 0) { g.bets.SelectedCheck = area; w.RefreshLayout(); }
        return;
    }
    if (area >= 1000) { RailPress(area, w); return; }
    if (!IsBetArea(area)) return;
    if (seat == 0) {
        if (g.players.PlayerCount == 0)
            ShowMessage("If you'd like to make a bet, please click an\ropen position on the rail to add a player.",
                        "No Players Present", 513, 130);
        else
            ShowMessage("If you'd like to make a bet, please select a player.", "Bettor Not Selected", 513, 130);
        return;
    }
    // Even with the box hidden the tag follows the press, so the box opens on the last bet
    // touched. With the box open, moving it is all the press does.
    t.EnterBetTag = area >= 101 ? SlotBet(area - 100, seat) : area;
    PositionBetEntryBox(t.EnterBetWidth);
    if (t.EnterBetVisible) return;

    const LayoutPoint lp = PixelToLayout(x, y);
    // Each end of the table is closed to the other end's seats, with a shared strip from 559 to
    // 688: at x 700 seat 3 is ignored, at x 600 seats 3 and 6 both may bet.
    if ((seat <= 4 && lp.x > 688) || (seat >= 5 && lp.x < 559)) return;
    const int sel = g.bets.SelectedCheck;
    // Shift alone passes over the tools, so a whole bet can be taken down while one is selected.
    if (shift != 1 && sel == kAreaBuy) { BuyPlaceBet(seat, area); w.RefreshLayout(); return; }
    if (shift != 1 && sel > 10) { CallBetOnOff(seat, area, sel); w.RefreshLayout(); return; }
    CheckPress(area, shift, lp, w);
}

// A non-zero start point means a table drag, otherwise a non-zero amount means a bet drag; each is
// reset here so the next drop starts afresh.
void LayoutDragDrop(double x, double y, LayoutWindowPort& w) {
    auto& t = g.table;
    if (t.TableDragStartX != 0 || t.TableDragStartY != 0) {
        // The origin moves by the pointer's travel: from origin 40, a drag from x 200 to 230 gives
        // 70. Auto-size is switched off only if the origin really changed.
        const int nx = Round(t.ViewOriginX + x - t.TableDragStartX);
        const int ny = Round(t.ViewOriginY + y - t.TableDragStartY);
        if ((nx != t.ViewOriginX || ny != t.ViewOriginY) && t.AutoSizeChecked) {
            t.AutoSizeChecked = kOff;
            w.UncheckAutoSize();
        }
        t.ViewOriginX = nx;
        t.ViewOriginY = ny;
        t.TableDragStartX = t.TableDragStartY = 0;
        w.DrawTable();
        return;
    }
    // The bet was already taken down at the press, so a drop outside the bet areas leaves it down.
    if (t.DraggedBetAmount != Money()) {
        const int h = t.HoverArea;
        if ((h >= 1 && h <= kLastBet) || (h >= 100 && h <= 199)) {
            const int seat = g.players.Bettor;
            g.core.MsgInputValue = t.DraggedBetAmount;
            const int bet = h >= 101 && h <= 104 ? SlotBet(h - 100, seat) : h;
            const LayoutPoint lp = PixelToLayout(x, y);
            PlaceBetAt(seat, bet, lp.x, lp.y);
            w.RefreshLayout();
        }
        t.DraggedBetAmount = Money();
    }
}

namespace {
// The bet the pop-up shows for the area under the pointer.
int PopupBet(int seat, int area) {
    // Follows the same rules as BetUnderPress; keep the two in step, or the pop-up shows another
    // bet than the one a Shift press takes down.
    if (area == bets::kDontPassOdds && Amount(bets::kDontPassOdds, seat) == Money()) return bets::kDontPass;
    if (bets::kDontComeOdds.Has(area) && Amount(area, seat) == Money()) return area - bets::kToDontComeOdds;
    if (area >= 101 && area <= 104) return SlotBet(area - 100, seat);
    return area;
}
}  // namespace

// An area must be met on two ticks running: the first stores it in AmountPopupArea, the next finds
// it equal and shows the text.
AmountPopupView AmountPopupTick() {
    auto& t = g.table;
    const int seat = g.players.Bettor;
    const int h = t.HoverArea;
    AmountPopupView view;
    if (t.EnterBetVisible) {
        const bool sameBet = t.EnterBetTag == h ||
                             (t.EnterBetTag > 99 && h >= 101 && h <= 104 && SlotBet(h - 100, seat) == t.EnterBetTag);
        if (sameBet) return view;  // the entry box already shows that amount
    }
    if (h == t.AmountPopupArea && IsBetArea(h)) {
        view.text = AmountPopupText(seat, h);
        if (!view.text.empty()) {
            // The position comes from the bet resolved by PopupBet, so the text sits at the chips
            // it describes.
            const size_t i = size_t(BS(PopupBet(seat, h), seat));
            const PixelPoint p = LayoutToPixel(t.ChipSpotX[i], t.ChipSpotY[i]);
            view.shown = true;
            view.px = p.x;
            view.py = p.y;
        }
    }
    if (h >= 1) t.AmountPopupArea = h;
    return view;
}

std::string AmountPopupText(int seat, int area) {
    if (!IsBetArea(area)) return "";
    const int b = PopupBet(seat, area);
    const Money v = Amount(b, seat);
    if (v == Money()) return "";
    auto flatOdds = [&](int flat, int odds) {
        return "Flat " + PopupAmount(Amount(flat, seat)) + "  Odds " + PopupAmount(Amount(odds, seat));
    };
    // The vig tables keep nine entries per bet, indexed by seat: the third lay bet of seat 4 is
    // entry 2 * 9 + 4 = 22.
    if (bets::kLayBets.Has(b))
        return PopupAmount(v) + "  vig " +
               PopupAmount(g.bets.LayVigUpFront[size_t((b - bets::kLayBets.first) * 9 + seat)]);
    if (bets::kDontComeOdds.Has(b)) return flatOdds(b - bets::kToDontComeOdds, b);
    if (bets::kComePoints.Has(b)) {
        std::string s = "Flat " + PopupAmount(v);
        if (Amount(b + bets::kToComeOdds, seat) != Money())
            s += "  Odds " + PopupAmount(Amount(b + bets::kToComeOdds, seat));
        return s;
    }
    if (bets::kComeOdds.Has(b)) return flatOdds(b - bets::kToComeOdds, b);
    if (bets::kBuyBets.Has(b))
        return PopupAmount(v) + "  vig " +
               PopupAmount(g.bets.BuyVigUpFront[size_t((b - bets::kBuyBets.first) * 9 + seat)]);
    if (b == bets::kDontPassOdds) return flatOdds(bets::kDontPass, bets::kDontPassOdds);
    if (b >= 100 && b <= 199) return FormatDecimal(v, 0, 4, false, true);
    return PopupAmount(v);
}

void PositionBetEntryBox(int boxWidth) {
    auto& t = g.table;
    const int seat = g.players.Bettor;
    const int half = Round(boxWidth / 2.0);
    // A reference, so the correction below changes the stored tag and the later commit works on
    // the corrected bet.
    int& tag = t.EnterBetTag;
    // Place and Buy share a number on the layout: money on the Buy bet moves the tag there, and an
    // empty Buy bet falls back to Place.
    if (bets::kPlaceBets.Has(tag) && Amount(tag + bets::kToBuy, seat) > Money()) tag += bets::kToBuy;
    else if (bets::kBuyBets.Has(tag) && Amount(tag, seat) == Money()) tag -= bets::kToBuy;
    else if (tag == bets::kMidway && g.table.PropPanel != 2 && g.bets.UseBig68) tag = bets::kBig8;
    UpdateViewScales();
    const size_t i = size_t(BS(tag, seat));
    PixelPoint p = LayoutToPixel(t.ChipSpotX[i], t.ChipSpotY[i]);
    // The box is centred across the spot: 60 pixels wide at x 200, it starts at 170.
    t.EnterBetLeft = Round(p.x - half);
    t.EnterBetTop = Round(p.y - 11);
    t.EnterBetText = FormatDecimal(Amount(tag, seat), 0, 4, false, true);
    if (t.EnterBetVisible) t.TableHelpContext = tag;
}

// Tags above 99 are rail checkstacks, which take finer amounts and may go below zero.
int EntryBoxDecimals() { return g.table.EnterBetTag > 99 ? 4 : 2; }
Flag EntryBoxAllowsMinus() { return ToFlag(g.table.EnterBetTag > 99); }

void StatusBoxPress(int k) {
    auto& p = g.players;
    auto& t = g.table;
    if (!p.PlayerNames[size_t(k)].empty() && k != p.Bettor) {
        // The slot is looked up while the old bettor is still current: a box on that seat's slot 2
        // moves to slot 2 of seat k. Without a match in slots 1 to 3 it is taken as slot 4.
        int slot = 4;
        if (t.EnterBetTag > 99)
            for (int i = 1; i <= 3; ++i)
                if (p.Bettor != 0 && SlotBet(i, p.Bettor) == t.EnterBetTag) { slot = i; break; }
        p.Bettor = k;
        if (t.EnterBetTag > 99) t.EnterBetTag = SlotBet(slot, k);
    }
    if (g.bets.SelectedCheck == 0) g.bets.SelectedCheck = 1;
}
