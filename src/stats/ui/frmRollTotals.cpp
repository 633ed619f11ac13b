/*
 * Draws how often each total, combination or die face came up, as a bar graph beside a panel of
 * figures. The work runs in a chain: Form_Resize divides the stored area between the panels and
 * sizes the off-screen pictures, DrawRollTotals places everything for the scroll position and
 * paints the window's own image, and ShowRollTotals figures the rolls and hands over the finished
 * pictures. A change enters the chain at the first step it affects, and the later steps follow.
 * The user's choices live in g.stats, so they outlast the window, while two flags keep the events
 * of loading and showing from being taken for the user's.
 */
#include "stats/ui/frmRollTotals.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <cmath>

#include "config/ColorPalette.h"
#include "config/ui/frmColorPal.h"
#include "core/Colors.h"
#include "state/Globals.h"
#include "core/Numeric.h"
#include "platform/Text.h"
#include "platform/WindowHelpers.h"
#include "stats/HandsFigures.h"
#include "stats/RollTotals.h"

namespace {
constexpr Color kBlue = RGB(0, 0, 255), kWhite = RGB(255, 255, 255), kGrey = RGB(128, 128, 128);
const char* const kDisplayItems[4] = {"&11 basic numbers", "&21 distinguishable combos", "&36 unique combos",
                                      "&Dice faces"};

// The two zeros are placeholder colours: Form_Load gives the captions their real ones from the
// table's palette.
QLabel* Caption(QWidget* parent, const char* name, const QString& text, double left, double top, double width,
                double height, double points = 9) {
    QLabel* l = MakeLabel(parent, text, left, top, width, height, 0, 0, false, points, false);
    l->setObjectName(name);
    l->setWordWrap(true);
    return l;
}

// ShowRollTotals calls this for four captions at each refresh, so a size already in place returns
// early and spares the label a needless new layout.
void SetFontSize(QWidget* w, double points) {
    if (w->font().pointSizeF() == points) return;
    QFont f = w->font();
    f.setPointSizeF(points);
    w->setFont(f);
}
}  // namespace

// The opaque attribute tells Qt not to erase the background before painting, so the picture has to
// cover the whole widget. The explicit arrow cursor matters too: without it the picture would
// inherit the split cursor that Splitter sets on the surface.
PictureBox::PictureBox(QWidget* parent, const char* name) : QWidget(parent) {
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
}

// A surface of its own takes precedence over the image it was given. Either is drawn unscaled from
// the top left corner, which is why Form_Resize has to keep picture and widget the same size.
void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, own ? own->Image() : image);
}

frmRollTotals::frmRollTotals(QWidget* owner)
    : StatsFamilyWindow({&g.stats.RollTotalsSpan, &g.stats.RollTotalsPlayerMask, &g.stats.RollTotalsWindowLeft,
                         &g.stats.RollTotalsWindowTop, &g.stats.RollTotalsWindowOpen, 315, ScreenId::RollTotals,
                         &g.stats.RollTotalsWindowWidth, &g.stats.RollTotalsWindowHeight},
                        owner) {
    setWindowTitle("Roll Totals");
    setObjectName("frmRollTotals");
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    QWidget* s = surface;
    cmbHand->setGeometry(Px(240), Px(240), Px(2235), Px(345));
    lblPlayer->setGeometry(Px(240), Px(840), Px(2175), Px(288));
    lstPlayer->setGeometry(Px(240), Px(1320), Px(2175), Px(1968));
    QFont list("Arial");
    list.setPointSizeF(9);
    list.setBold(true);
    lstPlayer->setFont(list);
    lblExplain = MakeLabel(s, "", 240, 3720, 2175, 1965, 0, 0, false, 9, true);
    lblExplain->setObjectName("lblExplain");
    lblExplain->setWordWrap(true);
    lblExplain->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picRollGraph = new PictureBox(s, "picRollGraph");
    picRollData = new PictureBox(s, "picRollData");
    picTotalRolls = new PictureBox(s, "picTotalRolls");
    picTotalRolls->setGeometry(Px(6600), Px(4440), Px(1380), Px(360));
    // The total box draws on its own surface, while the graph and data panels receive their images
    // from ShowRollTotals.
    picTotalRolls->own = std::make_unique<QtSurface>(picTotalRolls->width(), picTotalRolls->height());
    lblProbPct = Caption(s, "lblProbPct", "% prob", 4560, 3840, 672, 612);
    // A QLabel has no clicked signal, so eventFilter watches for the press that switches the odds.
    lblProbPct->installEventFilter(this);
    lblActualPct = Caption(s, "lblActualPct", "% rolled", 5640, 3840, 672, 492);
    lblNumRolls = Caption(s, "lblNumRolls", "# of rolls", 6720, 3840, 960, 492);
    lblNumRollsSince = Caption(s, "lblNumRollsSince", "# of rolls since last", 7920, 3840, 960, 612);
    for (QLabel* l : {lblProbPct, lblActualPct, lblNumRolls, lblNumRollsSince}) l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblHAxisProb = MakeLabel(s, "Probable", 2640, 4440, 864, 216, kGrey, 0, false, 8.4, false);
    lblHAxisProb->setObjectName("lblHAxisProb");
    lblHAxisActual = MakeLabel(s, "Actual", 3480, 4440, 864, 216, kBlue, kWhite, false, 8.4, false);
    lblHAxisActual->setObjectName("lblHAxisActual");
    lblHAxisPct = Caption(s, "lblHAxisPct", "PERCENT", 2880, 4140, 1332, 252, 12);
    cmdProb = new QPushButton("skew", s);
    cmdProb->setObjectName("cmdProb");
    cmdProb->setGeometry(Px(2640), Px(120), Px(672), Px(312));
    cmdProb->hide();
    connect(cmdProb, &QPushButton::clicked, this, [this] { SwitchOdds(); });
    hsb = new QScrollBar(Qt::Horizontal, s);
    hsb->setObjectName("hsb");
    vsb = new QScrollBar(Qt::Vertical, s);
    vsb->setObjectName("vsb");
    // The bar values are pixels, subtracted directly from the positions of the controls. Changes
    // made by code raise valueChanged as well, and ScrollBarMoved ignores those while suppress_ is
    // set.
    for (auto [bar, top] : {std::pair{hsb, 660}, {vsb, 400}}) {
        bar->setRange(0, top);
        bar->setPageStep(20);
        bar->hide();
        connect(bar, &QScrollBar::valueChanged, this, [this] { ScrollBarMoved(); });
    }
    // The Display menu stands before Print and Help.
    auto* display = new QMenu("&Display", this);
    display->setObjectName("mnuDisplay");
    // The item's index is also the value stored in RollTotalsDisplay.
    for (int i = 0; i < 4; ++i) {
        mnuDisplayTotals[size_t(i)] = display->addAction(kDisplayItems[i], this, [this, i] { mnuDisplayTotals_Click(i); });
        mnuDisplayTotals[size_t(i)]->setCheckable(true);
    }
    mnuHideProbBars = display->addAction("&Hide probability bars", this, [this] { mnuHideProbBars_Click(); });
    mnuHideProbBars->setCheckable(true);
    display->addSeparator();
    mnuGraphBGColor = display->addAction("Graph &background color ...", this, [this] { ShowColorPalette(4, this); });
    mnuGraphColor = display->addAction("&Graph bars color ...", this, [this] { ShowColorPalette(3, this); });
    // The palette redraws the layout after each change of the bars or the background.
    for (int client : {3, 4}) SetColorPaletteRedraw(client, [this] { DrawRollTotals(); });
    menuBar()->insertMenu(mnuPrint, display);
    // With tracking on, moves arrive without a pressed button, which lets the cursor change as
    // soon as it is over the gap between the panels.
    s->setMouseTracking(true);
    s->installEventFilter(this);
    // The wheel over the chart scrolls it as over its bars: up and down, or
    // across when only the horizontal bar is shown (both are hidden until
    // the layout does not fit).
    for (QWidget* over : std::initializer_list<QWidget*>{s, picRollGraph, picRollData}) ScrollWithWheel(over, vsb, hsb);
    surface->onPaint = [this](QPainter& p) { Form_Paint(p); };
    resize(Px(9660), Px(6456) + menuBar()->sizeHint().height());
    form.FontBold = true;
    // This has to come last, since loading touches the controls, menu items and scroll bars
    // created above. The window is still hidden here, so the layout itself waits for showEvent.
    Form_Load();
}

// The palette's callbacks capture this window, so they are taken back before it goes; otherwise a
// later colour change would call into a destroyed object.
frmRollTotals::~frmRollTotals() {
    for (int client : {3, 4}) SetColorPaletteRedraw(client, nullptr);
}

// The combo box's top doubles as the gap between controls. DrawRollTotals scrolls that box
// sideways but leaves its y alone, so the margin stays the same at any scroll position.
int frmRollTotals::Margin() const { return cmbHand->y(); }

// Applies the stored choices and colours to the controls. suppress_ is cleared at the end of a
// completed Form_Resize, not here: a hidden window leaves the layout early, and the flag then
// holds until the window is shown.
void frmRollTotals::Form_Load() {
    suppress_ = true;  // until the next layout
    auto& s = g.stats;
    // Spans run from 0 to 4; a stored 5 or -1 becomes 2.
    if (s.RollTotalsSpan < 0 || s.RollTotalsSpan > 4) s.RollTotalsSpan = 2;
    FillFamily(false);
    lblExplain->move(lblExplain->x(), lstPlayer->y() + lstPlayer->height() + Margin());
    for (QAction* a : mnuDisplayTotals) a->setChecked(false);
    const int display = s.RollTotalsDisplay >= 0 && s.RollTotalsDisplay <= 3 ? s.RollTotalsDisplay : 0;
    mnuDisplayTotals[size_t(display)]->setChecked(true);
    mnuHideProbBars->setChecked(s.HideProbabilityBars != 0);
    lblHAxisProb->setVisible(s.HideProbabilityBars == 0);
    lblHAxisActual->setVisible(s.HideProbabilityBars == 0);
    const auto& t = g.table;
    QPalette pal = surface->palette();
    pal.setColor(QPalette::Window, ToQColor(t.TableColors[43]));
    surface->setPalette(pal);
    for (QLabel* l : {lblProbPct, lblActualPct, lblNumRolls, lblNumRollsSince, lblHAxisPct, lblExplain})
        SetLabelColors(l, t.TableColors[43], t.FormsBg1TextColor);
    picTotalRolls->own->BackColor = s.RollTotalsBackColor;
    form.ForeColor = t.FormsBg1TextColor;
    FitFormToWorkArea(this, 0, this, s.RollTotalsWindowLeft, s.RollTotalsWindowTop, s.RollTotalsWindowWidth,
                      s.RollTotalsWindowHeight);
    // A stored position outside the bar's range is passed over, which leaves the bar where it
    // stands. The valueChanged signals raised here do nothing, as suppress_ is still set.
    for (auto [bar, stored] : {std::pair{hsb, s.RollTotalsHScroll}, {vsb, s.RollTotalsVScroll}})
        if (stored >= bar->minimum() && stored <= bar->maximum()) bar->setValue(stored);
    if (s.RollTotalsWindowOpen != 0) Form_Resize();
    MarkOpen();
}

// Sizes the panels, captions and off-screen pictures, decides on the scroll bars and then draws.
// It does nothing while the window is hidden or minimized, as its sizes would mean nothing then.
void frmRollTotals::Form_Resize() {
    if (!isVisible() || isMinimized()) return;
    auto& s = g.stats;
    const int m = Margin(), w = cmbHand->width();
    const int clientW = surface->width(), clientH = surface->height();
    const bool ctrl = QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier;
    // The area is the whole layout, including the part scrolled out of sight: scrolled by 100 in a
    // surface 600 wide, it is 700. Holding Ctrl while resizing keeps the old area, so the panels
    // keep their size and the window merely shows more or less of them.
    if (!suppress_ && !holdArea_ && !ctrl) {
        s.RollTotalsAreaWidth = hsb->value() + clientW;
        s.RollTotalsAreaHeight = vsb->value() + clientH;
    }
    s.RollTotalsSplit = ClampedSplit(s.RollTotalsSplit);
    const RollTotalsPanels panels =
        RollTotalsPanelSizes(s.RollTotalsDisplay, s.RollTotalsSplit, s.RollTotalsAreaWidth, s.RollTotalsAreaHeight, m, w);
    picRollGraph->resize(panels.graphWidth, panels.height);
    picRollData->resize(panels.dataWidth, panels.height);
    const int dataWidth = panels.dataWidth;
    // The four shares add up to the full panel: a data width of 400 gives 88, 88, 112 and 112.
    // Other widths may fall a few pixels short, because each share is cut to a whole number.
    lblProbPct->setFixedWidth(int(0.22 * dataWidth));
    lblActualPct->setFixedWidth(int(0.22 * dataWidth));
    lblNumRolls->setFixedWidth(int(0.28 * dataWidth));
    lblNumRollsSince->setFixedWidth(int(0.28 * dataWidth));
    picTotalRolls->resize(lblNumRolls->width(), picTotalRolls->height());
    picTotalRolls->own->Resize(picTotalRolls->width(), picTotalRolls->height());
    // The axis strip is 31 pixels wider than the graph. ShowRollTotals copies it 10 pixels to the
    // left of the graph, which leaves 21 pixels over on the right for what reaches past the ends.
    hAxis.Resize(panels.graphWidth + 31, Px(372));
    graphBuild.Resize(panels.graphWidth, panels.height);
    dataBuild.Resize(panels.dataWidth, panels.height);
    // The row labels' font: the largest that fits the row pitch.
    const int pitch = LabelPitch(s.RollTotalsDisplay, panels.height);
    graphBuild.FontBold = true;
    // Tries sizes from 12 points down in half points and stops at 4 even if that is still too
    // tall. DrawRollTotals passes the size found on to the row labels.
    for (graphBuild.FontSize = 12; graphBuild.TextHeight(" ") > pitch && graphBuild.FontSize > 4;)
        graphBuild.FontSize -= 0.5;
    // Scroll bars where the layout does not fit the window.
    const int graphLeft = int(CLng(2.0 * m + w + 53 - hsb->value()));
    const int dataRight = graphLeft + panels.graphWidth + m + panels.dataWidth;
    // A bar also stays while its value is above 0. If it vanished once everything fitted, the user
    // could not scroll back to the start.
    hsb->setVisible(hsb->value() > 0 || dataRight + 15 > clientW);
    vsb->setVisible(vsb->value() > 0 || (m + 2 - vsb->value()) + panels.height + 85 > clientH);
    const int barH = hsb->sizeHint().height(), barW = vsb->sizeHint().width();
    // When both bars are shown each is shortened by the other's thickness, which leaves the corner
    // free.
    vsb->setGeometry(clientW - barW, 0, barW, hsb->isVisible() ? clientH - barH : clientH);
    hsb->setGeometry(0, clientH - barH, vsb->isVisible() ? clientW - barW : clientW, barH);
    hsb->raise();
    vsb->raise();
    DrawRollTotals();
    suppress_ = false;
}

// Places the controls for the current scroll values and repaints the window's image. It takes the
// sizes as Form_Resize left them, so scrolling and colour changes can start here without a new
// layout.
void frmRollTotals::DrawRollTotals() {
    auto& s = g.stats;
    const auto& t = g.table;
    form.Resize(std::max(1, surface->width()), std::max(1, surface->height()));
    form.Clear(t.TableColors[43]);
    const int m = Margin(), hs = hsb->value(), vs = vsb->value();
    // Positions are worked out from the margin rather than from where the control stands, so
    // repeated calls do not add up.
    for (QWidget* c : std::initializer_list<QWidget*>{cmbHand, lstPlayer, lblPlayer, lblExplain}) c->move(m - hs, c->y());
    const int gx = int(CLng(2.0 * m + cmbHand->width() + 53 - hs)), gy = int(CLng(double(m + 2 - vs)));
    picRollGraph->move(gx, gy);
    picRollData->move(gx + picRollGraph->width() + m, gy);
    FillRollTotalsRows(s.RollTotalsDisplay);
    form.ForeColor = t.FormsBg1TextColor;
    RollTotalsLabelPlace place;
    place.graphLeft = gx;
    place.graphTop = gy;
    place.graphHeight = graphBuild.Height();
    // QRect::right() is the last pixel inside: for a left of 500 and a width of 200 it gives 699,
    // and the added 1 gives the edge at 700.
    place.dataRight = picRollData->geometry().right() + 1;
    place.hScroll = hs;
    place.labelPoints = graphBuild.FontSize;
    DrawRollTotalsLabels(form, place);
    // Captions, axis title, legend and total box under the panels.
    lblProbPct->move(picRollData->x() + 1, picRollData->y() + picRollData->height() + 6);
    QLabel* previous = lblProbPct;
    for (QLabel* l : {lblActualPct, lblNumRolls, lblNumRollsSince}) {
        l->move(previous->x() + previous->width() + 1, lblProbPct->y());
        previous = l;
    }
    const int middle = gx + picRollGraph->width() / 2;
    lblHAxisPct->move(middle - lblHAxisPct->width() / 2, lblProbPct->y() + lblHAxisPct->height() + 10);
    lblHAxisProb->move(middle - lblHAxisProb->width(), lblHAxisPct->y() + lblHAxisPct->height() + 2);
    lblHAxisActual->move(lblHAxisProb->x() + lblHAxisProb->width(), lblHAxisProb->y());
    picTotalRolls->move(lblNumRolls->x() - (picTotalRolls->width() - lblNumRolls->width()) / 2, lblHAxisPct->y() + 3);
    picTotalRolls->own->BackColor = s.RollTotalsBackColor;
    picTotalRolls->own->ForeColor = ContrastTextColor(s.RollTotalsBackColor);
    // Derived from the background and stored before ShowRollTotals runs, so the legend and the
    // figures drawn after it work from the same colour.
    s.RollTotalsProbBarColor = ProbabilityBarColor(s.RollTotalsBackColor);
    SetLabelColors(lblHAxisProb, s.RollTotalsProbBarColor, ContrastTextColor(s.RollTotalsProbBarColor));
    lblProbPct->setText(ToQt(ProbableCaption()));
    surface->update();
    ShowRollTotals();
}

// Figures the rolls for the chosen span and seats and redraws the pictures, without moving a
// control. This is the lightest way to refresh.
void frmRollTotals::ShowRollTotals() {
    const int span = Span();
    // Who the hand is credited to; the session spans have no such text.
    const QString explain = span < 2 ? ToQt(HandCreditText(span)).replace("\r", "\n") : QString();
    if (lblExplain->text() != explain) lblExplain->setText(explain);
    const int64_t total = FigureRollTotals(span, SelectedSeats());
    RollTotalsView v;
    v.graph = &graphBuild;
    v.data = &dataBuild;
    v.axis = &hAxis;
    v.totalBox = picTotalRolls->own.get();
    v.graphOuterWidth = picRollGraph->width();
    // Caption positions are in window coordinates, but the figures are drawn inside the panel. A
    // caption at 620 over a panel at 500 gives column 120, and since both scroll together the
    // result does not depend on the scroll position.
    const int dataLeft = picRollData->x();
    v.probLeft = lblProbPct->x() - dataLeft;
    v.probWidth = lblProbPct->width();
    v.actualLeft = lblActualPct->x() - dataLeft;
    v.actualWidth = lblActualPct->width();
    v.rollsLeft = lblNumRolls->x() - dataLeft;
    v.rollsWidth = lblNumRolls->width();
    v.sinceLeft = lblNumRollsSince->x() - dataLeft;
    v.sinceWidth = lblNumRollsSince->width();
    v.windowBack = g.table.TableColors[43];
    v.textColor = LabelFore(lblExplain);
    picTotalRolls->tag = ToQt(DrawRollTotalsFigures(v, span, total));
    for (QLabel* l : {lblProbPct, lblActualPct, lblNumRolls, lblNumRollsSince}) SetFontSize(l, v.captionPoints);
    // The axis goes into the window's image instead of a widget, as it extends past the graph on
    // both sides.
    form.Blit(picRollGraph->x() - 10, picRollGraph->y() + picRollGraph->height() + 6, hAxis.Width(), hAxis.Height(),
              hAxis, 0, 0, RasterOp::Copy);
    picRollGraph->image = graphBuild.Image();
    picRollData->image = dataBuild.Image();
    for (QWidget* w : std::initializer_list<QWidget*>{picRollGraph, picRollData, picTotalRolls, surface}) w->update();
}

void frmRollTotals::SpanChanged() {
    if (!Filling() && !suppress_) ShowRollTotals();
}

// The row pitch and panel sizes depend on the display, so the whole layout is done again.
void frmRollTotals::mnuDisplayTotals_Click(int index) {
    g.stats.RollTotalsDisplay = index;
    for (QAction* a : mnuDisplayTotals) a->setChecked(false);
    mnuDisplayTotals[size_t(index)]->setChecked(true);
    Form_Resize();
}

void frmRollTotals::mnuHideProbBars_Click() {
    auto& s = g.stats;
    s.HideProbabilityBars = s.HideProbabilityBars == 0 ? kOn : kOff;
    mnuHideProbBars->setChecked(s.HideProbabilityBars != 0);
    lblHAxisProb->setVisible(s.HideProbabilityBars == 0);
    lblHAxisActual->setVisible(s.HideProbabilityBars == 0);
    ShowRollTotals();
}

// Enters at DrawRollTotals rather than ShowRollTotals, because the text of the probability caption
// is set there.
void frmRollTotals::SwitchOdds() {
    g.stats.RollTotalsShowSkew = g.stats.RollTotalsShowSkew == 0 ? kOn : kOff;
    DrawRollTotals();
}

void frmRollTotals::ScrollBarMoved() {
    if (!suppress_) DrawRollTotals();
}

void frmRollTotals::Splitter(Qt::MouseButtons buttons, int x, int y) {
    const QRect graph = picRollGraph->geometry(), data = picRollData->geometry();
    // The split cursor marks a drag that began over the gap. Moves that leave x unchanged are
    // dropped, which spares a full layout for each vertical step.
    if (buttons == Qt::LeftButton && surface->cursor().shape() == Qt::SplitHCursor) {
        if (x == splitterLastX_) return;
        splitterLastX_ = x;
        // The split is the graph's share of both widths. With the graph at 200, widths of 300 and
        // 200 and the mouse at 410, it is (410 - 10 - 200) / 500 = 0.4. Form_Resize clamps it
        // before use.
        g.stats.RollTotalsSplit = float(double(x - 10 - graph.x()) / (graph.width() + data.width()));
        Form_Resize();
        return;
    }
    if (y > graph.top() && y < graph.top() + graph.height()) {
        if (x > graph.x() + graph.width() && x < data.x()) surface->setCursor(Qt::SplitHCursor);
    } else {
        surface->setCursor(Qt::ArrowCursor);
    }
}

bool frmRollTotals::eventFilter(QObject* watched, QEvent* e) {
    if (watched == surface && e->type() == QEvent::MouseMove) {
        const auto* me = static_cast<QMouseEvent*>(e);
        Splitter(me->buttons(), int(me->position().x()), int(me->position().y()));
    }
    if (watched == surface && e->type() == QEvent::Leave) surface->setCursor(Qt::ArrowCursor);
    // The surface has its new size by the time this event arrives, so the layout can read it
    // directly.
    if (watched == surface && e->type() == QEvent::Resize) Form_Resize();
    if (watched == lblProbPct && e->type() == QEvent::MouseButtonPress) {
        SwitchOdds();
        return true;
    }
    return StatsFamilyWindow::eventFilter(watched, e);
}

// The scroll positions are kept with the place; alone they do not mark the game modified.
void frmRollTotals::PlaceStored() {
    g.stats.RollTotalsHScroll = hsb->value();
    g.stats.RollTotalsVScroll = vsb->value();
}

// The image goes first, since it covers the whole surface and would otherwise wipe out the border
// and frames.
void frmRollTotals::Form_Paint(QPainter& p) {
    p.drawImage(0, 0, form.Image());
    DrawFormBorder(p, surface->width(), surface->height());
    FrameAround(p, lblPlayer);
    if (lstPlayer->isVisible()) FrameAround(p, lstPlayer);
    FrameAround(p, picRollGraph);
    FrameAround(p, picRollData);
}

void frmRollTotals::showEvent(QShowEvent* e) {
    StatsFamilyWindow::showEvent(e);
    // The resizes that come with showing the window keep the stored area,
    // as the first layout after a load does.
    holdArea_ = true;
    // The timer fires once control is back in the event loop, after the resizes sent during
    // showing. Passing the window as context drops the call if the window is destroyed first.
    QTimer::singleShot(0, this, [this] { holdArea_ = false; });
    Form_Resize();
}
