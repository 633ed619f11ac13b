/*
 * Lists every bet with the current streak of one player, painted by hand on a plain widget instead
 * of built from labels. The player box stores the chosen seat in g.stats.BetTrendsPlayer and the
 * scroll bar's value is the first bet shown; a change of either calls DrawBetTrends. That only
 * asks for a repaint, and the event filter answers the paint event by calling PaintRows, which
 * reads the streaks afresh. Form_Resize and PaintRows both depend on RowPitch, so page size and
 * painted rows agree.
 */
#include "stats/ui/frmBetTrends.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>

#include "state/Globals.h"
#include "core/Ports.h"
#include "platform/ToolWindows.h"
#include "platform/QtSurface.h"
#include "platform/Text.h"
#include "platform/WindowHelpers.h"
#include "stats/StatWindowTexts.h"
#include "stats/ui/StatsWidgets.h"

namespace {
// The streaks lie in one flat array with nine entries per bet, the seat choosing the entry. Seat 3
// and bet 10 give 3 + 90 + 909 = 1002.
int32_t Streak(int seat, int bet) { return g.bets.BetStreaks[size_t(seat + 9 * bet + 909)]; }
QFont RowFont(bool bold) { return ArialFont(9, bold); }
}  // namespace

frmBetTrends::frmBetTrends(QWidget* owner)
    : ToolWindow({{&g.stats.BetTrendsWindowLeft, &g.stats.BetTrendsWindowTop, &g.stats.BetTrendsWindowWidth,
                  &g.stats.BetTrendsWindowHeight},
                 &g.stats.BetTrendsWindowOpen},
                 owner, owner ? Qt::Window : Qt::WindowFlags()) {
    // Closing the window deletes it, so the destructor must take it out of the screen register.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("frmBetTrends");
    setWindowTitle("Bet Trends");
    setWindowFlags((windowFlags() | Qt::WindowMinimizeButtonHint) & ~Qt::WindowMaximizeButtonHint);
    QFont f = ArialFont(8.4);
    setFont(f);
    surface_ = new FormSurface(this);
    static_cast<FormSurface*>(surface_)->onPaint = [this](QPainter& p) {
        const QRect r = picBetTrends->geometry();
        Draw3DFrameOnForm(p, false, 2, r.left(), r.width(), r.top(), r.height());
    };
    setCentralWidget(surface_);
    cmbPlayer = new QComboBox(surface_);
    cmbPlayer->setObjectName("cmbPlayer");
    cmbPlayer->setFont(RowFont(true));
    cmbPlayer->setGeometry(Px(240), Px(240), Px(2415), cmbPlayer->sizeHint().height());
    picBetTrends = new QWidget(surface_);
    picBetTrends->setObjectName("picBetTrends");
    picBetTrends->setFont(RowFont(false));
    picBetTrends->setAutoFillBackground(true);
    QPalette pal = picBetTrends->palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 255));
    picBetTrends->setPalette(pal);
    picBetTrends->setGeometry(Px(240), Px(840), Px(4815), Px(5535));
    picBetTrends->installEventFilter(this);
    vsbBetTrends = new QScrollBar(Qt::Vertical, picBetTrends);
    vsbBetTrends->setObjectName("vsbBetTrends");
    // A provisional range; Form_Resize sets the maximum and page step from the real height. The
    // minimum of 1 matters because the value is used directly as a bet number.
    vsbBetTrends->setRange(1, 85);
    vsbBetTrends->setPageStep(20);
    vsbBetTrends->setValue(1);
    connect(vsbBetTrends, &QScrollBar::valueChanged, this, [this] { DrawBetTrends(); });
    ScrollWithWheel(picBetTrends, vsbBetTrends);  // the wheel over the list scrolls it
    connect(cmbPlayer, &QComboBox::currentIndexChanged, this, [this](int i) {
        // Clearing the box reports index -1 and adding the first item reports index 0. Without
        // this test, refilling the box would overwrite the stored seat while Form_Load is still
        // comparing against it.
        if (loading_ || i < 0) return;
        g.stats.BetTrendsPlayer = cmbPlayer->itemData(i).toInt();
        DrawBetTrends();
    });
    mnuPrint = menuBar()->addAction("&Print", this, [this] { mnuPrint_Click(); });
    mnuHelp = menuBar()->addAction("&Help", this, [] { Help().ShowTopic(325); });
    resize(Px(5268), Px(6600));
    RegisterScreen(ScreenId::BetTrends, this);
    Form_Load();
}

frmBetTrends::~frmBetTrends() {
    RegisterScreen(ScreenId::BetTrends, nullptr);
}

bool frmBetTrends::IsOpen() const { return g.stats.BetTrendsWindowOpen == kOn; }

// Text height plus two pixels, so a font 15 pixels high gives rows 17 apart.
int frmBetTrends::RowPitch() const { return QFontMetrics(picBetTrends->font()).height() + 2; }

void frmBetTrends::Form_Load() {
    auto& s = g.stats;
    FitFormToWorkArea(this, 0, nullptr, s.BetTrendsWindowLeft, s.BetTrendsWindowTop, s.BetTrendsWindowWidth,
                      s.BetTrendsWindowHeight);
    loading_ = true;
    cmbPlayer->clear();
    int chosen = 0;
    for (int seat = 1; seat <= 8; ++seat) {
        const std::string& name = g.players.PlayerNames[size_t(seat)];
        if (name.empty()) continue;
        // Empty seats are skipped, so box positions differ from seat numbers and each item carries
        // its seat as data. With names in seats 2 and 5 and seat 5 stored, chosen becomes 1. If
        // the stored seat has no name, chosen stays 0 and the first named player is taken.
        if (seat == s.BetTrendsPlayer) chosen = cmbPlayer->count();
        cmbPlayer->addItem(ToQt(name), seat);
    }
    loading_ = false;
    if (cmbPlayer->count() == 0) {
        s.BetTrendsPlayer = 0;
        picBetTrends->update();
    } else {
        cmbPlayer->setCurrentIndex(chosen);
        // Written here as well as in the box's handler, because setting an index that is already
        // current sends no signal. That is the case for index 0, which became current as the box
        // was filled.
        s.BetTrendsPlayer = cmbPlayer->itemData(chosen).toInt();
        DrawBetTrends();
    }
    QPalette pal = surface_->palette();
    pal.setColor(QPalette::Window, ToQColor(g.table.TableColors[43]));
    surface_->setPalette(pal);
    MarkWindowOpen(s.BetTrendsWindowOpen);
}

// Schedules a repaint rather than painting at once, so several calls in a row can end in a single
// paint.
void frmBetTrends::DrawBetTrends() { picBetTrends->update(); }

bool frmBetTrends::eventFilter(QObject* watched, QEvent* e) {
    if (watched == picBetTrends && e->type() == QEvent::Paint) {
        QPainter p(picBetTrends);
        PaintRows(p);
        // Reports the event as handled, so the widget's own paint handler does not run after the
        // rows are drawn.
        return true;
    }
    return QMainWindow::eventFilter(watched, e);
}

void frmBetTrends::PaintRows(QPainter& p) {
    const int a = RowPitch(), b = cmbPlayer->width();
    // Centre of the streak column, taking that column to be as wide as the name column less the
    // scroll bar. With a box of 161 pixels and a bar of 17, c is 161 + 72 = 233.
    const int c = b + (cmbPlayer->width() - vsbBetTrends->width()) / 2;
    const int right = vsbBetTrends->x(), height = picBetTrends->height();
    const QColor back2 = ToQColor(g.table.TableColors[44]);
    const QColor rule = g.table.FormsBg2Brightness >= 80 ? QColor(55, 55, 55) : QColor(100, 100, 100);
    const int seat = g.stats.BetTrendsPlayer;
    p.setPen(Qt::black);
    p.drawLine(b, 0, b, height);
    // Fills both cells of row r, counted from 1. At a pitch of 17, row 2 is filled from y 18 to 32
    // and its rule is drawn at 34.
    auto cells = [&](int r) {
        p.fillRect(QRect(QPoint(b + 1, a * (r - 1) + 1), QPoint(right - 1, a * r - 2)), back2);
        p.fillRect(QRect(QPoint(0, a * (r - 1) + 1), QPoint(b - 1, a * r - 2)), QColor(0, 0, 255));
    };
    const QFont plain = RowFont(false), bold = RowFont(true);
    const int ascent = QFontMetrics(plain).ascent();
    int bet = vsbBetTrends->value(), r = 1;
    // A row that starts inside the widget is drawn even if its lower part is cut off. The loop
    // also ends after the last bet.
    for (; a * (r - 1) <= height && bet <= kLastBet; ++r, ++bet) {
        cells(r);
        const int top = a * (r - 1) + 1;
        p.setFont(plain);
        p.setPen(Qt::white);
        // Text is drawn from its baseline, so the ascent is added to the row's top.
        p.drawText(0, top + ascent, " " + ToQt(g.bets.BetName[size_t(bet)]));
        const int32_t streak = Streak(seat, bet);
        p.setFont(bold);
        p.setPen(ToQColor(StreakColor(streak)));
        const QString text = ToQt(StreakText(streak));
        p.drawText(c - QFontMetrics(bold).horizontalAdvance(text) / 2, top + QFontMetrics(bold).ascent(), text);
        p.setPen(Qt::black);
        p.drawLine(0, a * r, b + 1, a * r);
        p.setPen(rule);
        p.drawLine(b + 1, a * r, right - 1, a * r);
    }
    cells(r);  // blanks the row under the last bet
}

void frmBetTrends::Form_Resize() {
    // A minimized window has no useful height, so the last layout is kept.
    if (isMinimized()) return;
    const int a = RowPitch();
    const int inner = surface_->height();
    // Takes off the player box and three margins of the box's own top offset, but keeps room for
    // at least one row.
    const int h = std::max(a + 2, inner - cmbPlayer->height() - 3 * cmbPlayer->y());
    picBetTrends->setFixedHeight(h);
    vsbBetTrends->setGeometry(picBetTrends->width() - vsbBetTrends->sizeHint().width(), 0,
                              vsbBetTrends->sizeHint().width(), h);
    const int rows = h / a;
    // Paging moves one row less than fits, so one row stays in view as a guide; the step never
    // falls below 1.
    vsbBetTrends->setPageStep(rows < 2 ? 1 : rows - 1);
    // Stops scrolling when the last page is full: with 30 rows the maximum is 62, which shows 62
    // to 91. With 91 rows or more the maximum equals the minimum and nothing scrolls.
    vsbBetTrends->setMaximum(rows <= 91 ? 92 - rows : 1);
    surface_->update();
    picBetTrends->update();
}

void frmBetTrends::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    Form_Resize();
}
