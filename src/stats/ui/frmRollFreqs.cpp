/*
 * Shows how often one roll event came up and the gaps between its occurrences, next to its
 * probable percentage. The figures at the top are labels, while the gap grid is drawn into the
 * picture form, which the surface's paint handler copies to the screen. Form_Load fills the list
 * and prepares the fixed part of that picture; Form_Paint then sets the probable percentage and
 * calls ShowRollFrequencies for the rest. Choosing an event runs Form_Paint again, whereas the
 * probability button changes just its own caption and one label.
 */
#include "stats/ui/frmRollFreqs.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>

#include "state/Globals.h"
#include "core/Ports.h"
#include "game/ProbabilityMatrix.h"
#include "platform/ToolWindows.h"
#include "platform/Text.h"
#include "platform/WindowHelpers.h"
#include "stats/RollFrequencies.h"
#include "stats/ui/StatsWidgets.h"

namespace {
constexpr const char* kSkewed = "Skewed probable %:";
constexpr const char* kTrue = "True probable %:";

// Makes a caption or value without a frame. The zero colours are placeholders that Form_Load
// replaces with the table's colours.
QLabel* Text(QWidget* parent, const char* name, const char* text, double left, double top, double width,
             Qt::Alignment align) {
    QLabel* l = MakeLabel(parent, text, left, top, width, 255, 0, 0, false);
    l->setObjectName(name);
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}
}  // namespace

frmRollFreqs::frmRollFreqs(QWidget* owner)
    : ToolWindow({{&g.stats.RollFreqsWindowLeft, &g.stats.RollFreqsWindowTop}, &g.stats.RollFreqsWindowOpen}, owner,
                 owner ? Qt::Window : Qt::WindowFlags()) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("frmRollFreqs");
    setWindowTitle("Roll Frequencies");
    setWindowFlags((windowFlags() | Qt::WindowMinimizeButtonHint) & ~Qt::WindowMaximizeButtonHint);
    QFont f = ArialFont(9);
    setFont(f);
    auto* s = new FormSurface(this);
    surface_ = s;
    // Copies the finished picture and adds the border. The figures are not worked out here, so
    // uncovering the window costs no recount.
    s->onPaint = [this](QPainter& p) {
        p.drawImage(0, 0, form.Image());
        DrawFormBorder(p, form.Width(), form.Height());
    };
    setCentralWidget(s);
    Label1 = Text(s, "Label1", "Display frequencies for:", 120, 120, 2535, Qt::AlignHCenter);
    cmbFreqNum = new QComboBox(s);
    cmbFreqNum->setObjectName("cmbFreqNum");
    cmbFreqNum->setGeometry(Px(120), Px(360), Px(2535), Px(345));
    cmbFreqNum->setMaxVisibleItems(20);
    connect(cmbFreqNum, &QComboBox::currentIndexChanged, this, [this] {
        // Filling the list changes its current index too; the flag keeps those changes from being
        // stored as a choice.
        if (!loading_) cmbFreqNum_Click();
    });
    const Qt::Alignment right = Qt::AlignRight, left = Qt::AlignLeft;
    Label2 = Text(s, "Label2", "Total session rolls:", 2520, 120, 2295, right);
    lblTotalRollsAll = Text(s, "lblTotalRollsAll", "", 4920, 120, 975, left);
    Label3 = Text(s, "Label3", "Total rolls this selection:", 2520, 360, 2295, right);
    lblTotalRolls = Text(s, "lblTotalRolls", "", 4920, 360, 975, left);
    Label4 = Text(s, "Label4", "# rolls since last rolled:", 2640, 600, 2175, right);
    lblLastRolled = Text(s, "lblLastRolled", "", 4920, 600, 975, left);
    Label5 = Text(s, "Label5", "Actual % rolled:", 6120, 120, 2295, right);
    lblActualPercent = Text(s, "lblActualPercent", "", 8520, 120, 975, left);
    lblProbable = Text(s, "lblProbable", kTrue, 6120, 360, 2295, right);
    lblIdealPercent = Text(s, "lblIdealPercent", "", 8520, 360, 975, left);
    Label7 = Text(s, "Label7", "Average # of rolls to achieve:", 5760, 600, 2655, right);
    lblAverage = Text(s, "lblAverage", "", 8520, 600, 975, left);
    // The middle column's captions start under the list's right end: the
    // list stands in front of them, whole.
    cmbFreqNum->raise();
    cmdProbable = new QPushButton(kSkewed, s);
    cmdProbable->setObjectName("cmdProbable");
    QFont small = f;
    small.setPointSizeF(8.4);
    cmdProbable->setFont(small);
    // Ends at 8415 like the lblProbable caption and, being created later, lies in front of it.
    // When the button is hidden the plain caption shows instead.
    cmdProbable->setGeometry(Px(6480), Px(345), Px(1935), Px(255));
    cmdProbable->hide();
    connect(cmdProbable, &QPushButton::clicked, this, [this] { cmdProbable_Click(); });
    mnuPrint = menuBar()->addAction("&Print", this, [this] { mnuPrint_Click(); });
    mnuHelp = menuBar()->addAction("&Help", this, [] { Help().ShowTopic(320); });
    s->setFixedSize(Px(9600), Px(6600));
    // The menu bar takes its height from the window, so it is added to leave the surface its full
    // size.
    setFixedSize(Px(9600), Px(6600) + menuBar()->sizeHint().height());
    // The font must be set before Form_Load, which measures text height to work out the gap grid.
    form.FontBold = true;
    form.FontSize = 9;
    RegisterScreen(ScreenId::RollFreqs, this);
    Form_Load();
}

frmRollFreqs::~frmRollFreqs() {
    // The window deletes itself on closing, so the register must not keep pointing to it.
    RegisterScreen(ScreenId::RollFreqs, nullptr);
}

bool frmRollFreqs::IsOpen() const { return g.stats.RollFreqsWindowOpen == kOn; }

int frmRollFreqs::SelectedEvent() const {
    const int i = cmbFreqNum->currentIndex();
    // Each item carries its event as data, so the list position need not equal the event number.
    // With nothing selected the first event in the list is used.
    return i >= 0 ? cmbFreqNum->itemData(i).toInt() : RollFrequencyEvent(0);
}

// The caption alone is not enough, since it starts as the skewed one even when the button is
// hidden. isVisibleTo also works before the window itself has been shown, which is needed because
// the constructor already runs Form_Load.
bool frmRollFreqs::SkewedView() const { return cmdProbable->isVisibleTo(this) && cmdProbable->text() == kSkewed; }

void frmRollFreqs::Form_Load() {
    auto& s = g.stats;
    FitFormToWorkArea(this, 0, this, s.RollFreqsWindowLeft, s.RollFreqsWindowTop);
    loading_ = true;
    cmbFreqNum->clear();
    for (int i = 0; i < kRollFrequencyEvents; ++i) {
        const int event = RollFrequencyEvent(i);
        cmbFreqNum->addItem(RollEventName(event), event);
    }
    // The stored position goes through RollFreqsPosition before it is used as an index, and the
    // result is written back. The choice is made while loading_ is still set, so the figures are
    // drawn once, by Form_Paint below.
    s.RollFreqsNumber = RollFreqsPosition(s.RollFreqsNumber);
    cmbFreqNum->setCurrentIndex(s.RollFreqsNumber);
    loading_ = false;
    // Changes visibility only; the button's caption, and with it the chosen view, survives a
    // reload.
    cmdProbable->setVisible(g.dice.UseSkewedProbability != 0);
    const auto& t = g.table;
    const Color back = t.TableColors[43];
    QPalette pal = surface_->palette();
    pal.setColor(QPalette::Window, ToQColor(back));
    surface_->setPalette(pal);
    // Blue figures on a light background, cyan on a dark one; a brightness of exactly 160 still
    // counts as dark.
    const Color figures = t.FormsBg1Brightness > 160 ? RGB(0, 0, 255) : RGB(0, 255, 255);
    for (QLabel* l : {Label1, Label2, Label3, Label4, Label5, lblProbable, Label7}) SetLabelColors(l, back, t.FormsBg1TextColor);
    for (QLabel* l : {lblTotalRollsAll, lblTotalRolls, lblLastRolled, lblActualPercent, lblIdealPercent, lblAverage})
        SetLabelColors(l, back, figures);
    // The kept picture: the rules and the gap numbers.
    const QSize client = surface_->size();
    // Size and background come first, then the gap numbers, then StorePicture. ShowRollFrequencies
    // clears the picture and draws only the counts, so the numbers must be part of what is kept.
    // LabelFore reads the colour that Label1 was given above.
    form.Resize(client.width(), client.height());
    form.SetBackColor(back);
    form.ForeColor = 0;
    DrawGapNumbers(form, GapGridFor(client.width(), client.height(), form.TextHeight("A")), LabelFore(Label1));
    form.StorePicture();
    Form_Paint();
    MarkWindowOpen(s.RollFreqsWindowOpen);
}

void frmRollFreqs::ShowRollFrequencies() {
    const int event = SelectedEvent();
    // Wipes the counts of the previous event or roll before the new ones are drawn.
    form.Cls();
    const RollFreqsFigures f = FigureRollFrequencies(event);
    lblTotalRollsAll->setText(ToQt(f.totalRollsAll));
    lblTotalRolls->setText(ToQt(f.totalRolls));
    lblActualPercent->setText(ToQt(f.actualPercent));
    lblLastRolled->setText(ToQt(f.lastRolled));
    lblAverage->setText(ToQt(f.average));
    // The grid is worked out from the same measures as in Form_Load, so the counts line up with
    // the kept gap numbers. A different font size in one place would shift them apart.
    DrawGapCounts(form, GapGridFor(form.Width(), form.Height(), form.TextHeight("A")), event);
    surface_->update();
}

void frmRollFreqs::Form_Paint() {
    // ShowRollFrequencies leaves this label alone, so it is set here whenever the event may have
    // changed.
    lblIdealPercent->setText(ToQt(ProbablePercentText(SelectedEvent(), SkewedView())));
    ShowRollFrequencies();
}

void frmRollFreqs::cmbFreqNum_Click() {
    // Stores the list position, not the event number, which is what Form_Load expects to find.
    g.stats.RollFreqsNumber = cmbFreqNum->currentIndex();
    Form_Paint();
}

void frmRollFreqs::cmdProbable_Click() {
    // The caption serves as the state: it names the view now shown. From the true view a click
    // goes to the skewed one, provided skewed dice are in use; from the skewed view it goes back
    // to the true one.
    const bool skewed = cmdProbable->text() == kTrue && g.dice.UseSkewedProbability != 0;
    cmdProbable->setText(skewed ? kSkewed : kTrue);
    // Only the probable percentage depends on the view, so the rolls are not counted again.
    lblIdealPercent->setText(ToQt(ProbablePercentText(SelectedEvent(), skewed)));
}
