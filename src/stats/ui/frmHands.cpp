/*
 * Shows hand statistics above a table of come-out rolls, passes and misses. Span() divides the
 * window into two modes: below 2 it shows one total and a text on who is credited with the hand,
 * from 2 up all ten statistics. SpanChanged switches the labels and then calls ShowHands, which
 * gets the figures from FigureHands and writes them into the cells. The units button flips
 * HandsShowPercent in g.stats and runs ShowHands again. Several arrays are matched purely by
 * index, so their orders must stay the same.
 */
#include "stats/ui/frmHands.h"

#include <QComboBox>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>

#include "state/Globals.h"
#include "platform/QtSurface.h"
#include "platform/Text.h"
#include "platform/WindowHelpers.h"
#include "stats/HandsFigures.h"

namespace {
constexpr Color kBlue = RGB(0, 0, 255), kWhite = RGB(255, 255, 255), kLightCyan = RGB(128, 255, 255);
constexpr Color kValueFore = RGB(0, 0, 192), kPassBack = RGB(0, 221, 221), kMissBack = RGB(255, 128, 128);
constexpr double kColumns[4] = {240, 1800, 3360, 4920};
const char* const kStatNames[10] = {"Total hands", "Total rolls", "Most rolls in a hand", "Avg rolls per hand",
                                    "Most c/o rolls in a hand", "Avg c/o rolls per hand", "Most passes in a hand",
                                    "Avg passes per hand", "Most misses in a hand", "Avg misses per hand"};
// The heading is row 0 and the body starts at row 2; there is no row 1. Row 2 lies at 3855,
// directly under the heading at 3600, and row 15 at 3855 + 255 * 13 = 7170.
double RowTop(int r) { return r == 0 ? 3600 : 3855 + 255 * (r - 2); }
// True for the point numbers and for row 15, the Points sum; the constructor and Form_Load use it
// to decide which cells have their own colours.
bool PointRow(int r) { return r == 4 || r == 5 || r == 6 || r == 8 || r == 9 || r == 10 || r == 15; }
}  // namespace

frmHands::frmHands(QWidget* owner)
    : StatsFamilyWindow({&g.stats.HandsSpan, &g.stats.HandsPlayerMask, &g.stats.HandsWindowLeft,
                         &g.stats.HandsWindowTop, &g.stats.HandsWindowOpen, 307, ScreenId::Hands},
                        owner) {
    setWindowTitle("Hands");
    setObjectName("frmHands");
    QWidget* s = surface;
    cmbHand->setGeometry(Px(4356), Px(216), Px(2172), cmbHand->sizeHint().height());
    // Same order as kStatNames, ValueLabels and the stats array in ShowHands. Moving one entry
    // alone would put figures beside the wrong caption.
    QLabel** values[10] = {&lblHandTotal, &lblTotalRolls, &lblHandMostRolls, &lblHandAverageRolls,
                           &lblMostComeoutRolls, &lblAvgComeoutRolls, &lblHandMostPasses, &lblHandAveragePasses,
                           &lblHandMostMisses, &lblHandAverageMisses};
    for (int r = 0; r < 10; ++r) {
        lblHands[size_t(r)] = MakeLabel(s, kStatNames[r], 2640, 720 + 255 * r, 2175, 270, 0, 0, false);
        lblHands[size_t(r)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        *values[r] = MakeLabel(s, "0", 4920, 720 + 255 * r, 1575, 270, kLightCyan, kValueFore, true, 9.6);
    }
    // Lies over the area of the statistics below the first two rows, so SpanChanged shows either
    // this text or those rows.
    lblExplain = MakeLabel(s, "", 3360, 1320, 3132, 1968, RGB(192, 192, 192), 0, false, 9, true);
    lblExplain->setWordWrap(true);
    lblExplain->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblExplain->hide();
    const char* heads[4] = {"#", "Come-out rolls", "Passes", "Misses"};
    std::array<QLabel*, 16>* cols[4] = {&lblComeoutRoll, &lblNumComeoutRolls, &lblNumPasses, &lblNumMisses};
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r <= 15; ++r) {
            // Index 1 stays null in all four arrays, so every later loop over the body has to
            // start at 2.
            if (r == 1) continue;
            QLabel*& l = (*cols[c])[size_t(r)];
            // Headings, the number column and the Total row are white on blue. Column 0 and row 0
            // get names; the Total row's other cells start at 0.
            if (r == 0 || c == 0 || r == kHandsTotalRow) {
                const QString name = r == 0 ? heads[c] : r <= 12 ? QString::number(r) : r == 13 ? "Total" : r == 14 ? "Naturals" : "Points";
                l = MakeLabel(s, c == 0 || r == 0 ? name : "0", kColumns[c], RowTop(r), 1575, 270, kBlue, kWhite, true,
                              c == 0 || r == 0 ? 9 : 9.6);
                continue;
            }
            // Only passes and misses in point rows get colours of their own; the other body cells
            // are light cyan until Form_Load applies the table colour.
            const Color back = c == 1 || !PointRow(r) ? kLightCyan : c == 2 ? kPassBack : kMissBack;
            // HandsCellWritten counts columns from come-out rolls as 0, hence c - 1. Cells it
            // rejects keep their dashes, since ShowHands changes only their text colour.
            l = MakeLabel(s, HandsCellWritten(c - 1, r) ? "0" : "--", kColumns[c], RowTop(r), 1575, 270, back,
                          kValueFore, true, 9.6);
        }
    cmdUnits = new QPushButton(s);
    cmdUnits->setObjectName("cmdUnits");
    // Covers the inside of the first heading cell, so the button takes the place of its "#"
    // caption.
    cmdUnits->setGeometry(Px(255), Px(3615), Px(1545), Px(240));
    cmdUnits->setFlat(true);
    connect(cmdUnits, &QPushButton::clicked, this, [this] { cmdUnits_Click(); });
    surface->onPaint = [this](QPainter& p) { Form_Paint(p); };
    setFixedSize(Px(6744), Px(7680) + menuBar()->sizeHint().height());
    Form_Load();
}

// Lists the value labels in caption order so that they can be handled by index; the array is a
// copy, but its pointers lead to the real labels.
std::array<QLabel*, 10> frmHands::ValueLabels() const {
    return {lblHandTotal, lblTotalRolls, lblHandMostRolls, lblHandAverageRolls, lblMostComeoutRolls,
            lblAvgComeoutRolls, lblHandMostPasses, lblHandAveragePasses, lblHandMostMisses, lblHandAverageMisses};
}

void frmHands::Form_Load() {
    FillFamily(false);
    SetCmdUnitsCaption();
    const auto& t = g.table;
    QPalette pal = surface->palette();
    pal.setColor(QPalette::Window, ToQColor(t.TableColors[43]));
    surface->setPalette(pal);
    for (QLabel* l : lblHands) SetLabelColors(l, t.TableColors[43], t.FormsBg1TextColor);
    SetLabelColors(lblExplain, t.TableColors[43], t.FormsBg1TextColor);
    for (QLabel* l : ValueLabels()) SetLabelBack(l, t.TableColors[44]);
    for (int r = 2; r <= 15; ++r) {
        // The Total row keeps its blue background, and the point cells of passes and misses keep
        // the colours given at creation.
        if (r == kHandsTotalRow) continue;
        SetLabelBack(lblNumComeoutRolls[size_t(r)], t.TableColors[44]);
        if (!PointRow(r)) {
            SetLabelBack(lblNumPasses[size_t(r)], t.TableColors[44]);
            SetLabelBack(lblNumMisses[size_t(r)], t.TableColors[44]);
        }
    }
    surface->update();
    MarkOpen();
}

void frmHands::SpanChanged() {
    // The hand spans show the rolls and who is credited with the hand; the
    // session spans the ten hand statistics.
    const bool session = Span() >= 2;
    lblHands[0]->setText(session ? "Total hands" : "Total rolls");
    // Row 0 stays visible in both modes, only its caption changes. The loop therefore hides or
    // shows rows 1 to 9.
    for (int r = 1; r < 10; ++r) {
        lblHands[size_t(r)]->setVisible(session);
        ValueLabels()[size_t(r)]->setVisible(session);
    }
    lblExplain->setVisible(!session);
    surface->update();
    ShowHands();
}

void frmHands::ShowHands() {
    const int span = Span();
    // The credit text belongs to the hand spans, so it is renewed along with the figures on each
    // refresh.
    if (span < 2) SelectShooterInList();
    const HandsFigures f = FigureHands(span, g.stats.HandsShowPercent != 0);
    std::array<QLabel*, 16>* cols[3] = {&lblNumComeoutRolls, &lblNumPasses, &lblNumMisses};
    for (int c = 0; c < 3; ++c)
        for (int r = 2; r <= 15; ++r) {
            QLabel* l = (*cols[c])[size_t(r)];
            const Figure& x = f.cells[size_t(c)][size_t(r)];
            // The Total row takes the text only and so keeps its white lettering. Written cells
            // take text and colour, the others colour alone.
            if (r == kHandsTotalRow) l->setText(ToQt(x.text));
            else if (HandsCellWritten(c, r)) SetFigure(l, x);
            else SetLabelFore(l, x.color);
        }
    const Figure* stats[10] = {&f.handTotal, &f.totalRolls, &f.mostRolls, &f.averageRolls, &f.mostComeOutRolls,
                               &f.averageComeOutRolls, &f.mostPasses, &f.averagePasses, &f.mostMisses, &f.averageMisses};
    for (size_t i = 0; i < 10; ++i) SetFigure(ValueLabels()[i], *stats[i]);
}

void frmHands::SelectShooterInList() {
    // Does nothing for session spans, where the explanation is hidden.
    if (Span() >= 2) return;
    const std::string text = HandCreditText(Span());
    // An empty text leaves the previous message in place but still clears the label below.
    if (!text.empty()) g.core.MsgText = text;
    // Carriage returns become line feeds, which a label shows as line breaks; MsgText keeps the
    // text as it came.
    lblExplain->setText(ToQt(text).replace("\r", "\n"));
}

void frmHands::SetCmdUnitsCaption() {
    // The caption names the units now shown, not those a click would bring.
    cmdUnits->setText(g.stats.HandsShowPercent != 0 ? "%" : "#");
    cmdUnits->setStyleSheet("QPushButton { background: rgb(0, 0, 255); color: white; border: none; }");
}

void frmHands::cmdUnits_Click() {
    // Any nonzero setting counts as percent and turns to 0. Since the flag lives in g.stats, it
    // outlasts this window object.
    g.stats.HandsShowPercent = g.stats.HandsShowPercent == 0 ? 1 : 0;
    SetCmdUnitsCaption();
    ShowHands();
}

void frmHands::Form_Paint(QPainter& p) {
    PaintFamily(p);
    FrameBlock(p, lblComeoutRoll[0], lblNumMisses[0], lblNumMisses[15]);
    // In a hand span only the first value is visible, so the frame shrinks to that one label.
    if (Span() >= 2) FrameBlock(p, lblHandTotal, lblHandTotal, lblHandAverageMisses);
    else FrameAround(p, lblHandTotal);
}
