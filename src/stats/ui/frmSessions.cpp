/*
 * Shows one player's log of sessions as counts by outcome, a table of statistics and either a
 * histogram with two movable markers or a scrolling list of the raw values. A control stores its
 * choice in g.stats and calls the member UpdateSessionsLog, which has the free function of the
 * same name work out the figures, writes them to the labels and then redraws the view. The labels
 * are also a source: the histogram and the sliders read figures back from their texts, so the
 * labels must be filled first. The histogram is drawn off screen into build_, while the mean's
 * arrow, the slider marks and the raw grid are painted on the surface around it. Flags keep the
 * handlers from starting one another during loading, updating and scrolling.
 */
#include "stats/ui/frmSessions.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <cmath>

#include "state/Globals.h"
#include "core/Messages.h"
#include "core/Numeric.h"
#include "core/Ports.h"
#include "core/TextHelpers.h"
#include "platform/AmountBoxes.h"
#include "platform/ToolWindows.h"
#include "platform/QtSurface.h"
#include "platform/Text.h"
#include "platform/WindowHelpers.h"
#include "stats/SessionsLog.h"
#include "stats/ui/StatsWidgets.h"

namespace {

constexpr Color kBlue = RGB(0, 0, 255), kWhite = RGB(255, 255, 255);
constexpr int kHelpSessions = 302;
// The index is the menu item and the value the number of buckets put together in one bar. Item 0
// does not exist in the menu.
constexpr int kBarWidths[5] = {0, 1, 5, 25, 105};

// The picture the histogram is copied to.
class HistogramPicture : public QWidget {
public:
    // Click focus lets the arrow keys reach the picture after a click. Tracking reports moves
    // without a button, which count when Shift or Alt is held.
    HistogramPicture(frmSessions* form, QWidget* parent) : QWidget(parent), form_(form) {
        setFocusPolicy(Qt::ClickFocus);
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, form_->HistogramImage());
    }
    void mousePressEvent(QMouseEvent* e) override { Forward(e); }
    void mouseMoveEvent(QMouseEvent* e) override { Forward(e); }
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right) form_->picHistogram_KeyDown(e->key(), Shift(e->modifiers()));
        else QWidget::keyPressEvent(e);
    }

public:
    // Packs the modifiers into bits: Shift 1, Ctrl 2, Alt 4, so Ctrl with Shift gives 3. Button
    // does the same with left 1 and right 2. Both are public because the form's event filter uses
    // them too.
    static int Shift(Qt::KeyboardModifiers m) {
        return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
    }
    static int Button(Qt::MouseButtons b) { return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0); }

private:
    // A press is handled just like a move, so a click brings a slider to the mouse without any
    // dragging.
    void Forward(QMouseEvent* e) {
        form_->picHistogram_MouseMove(Button(e->buttons()), Shift(e->modifiers()), e->position().x(), e->position().y());
    }
    frmSessions* form_;
};

// A 56-pixel tile of felt; only its red part shows through the histogram's red.
QImage FeltTile() {
    // The fixed seed gives the same grain each time, and the unsigned arithmetic wraps by
    // definition. The remainder runs from 0 to 105, so red lies between 150 and 255.
    QImage tile(56, 56, QImage::Format_RGB32);
    uint32_t seed = 12345;
    for (int y = 0; y < 56; ++y)
        for (int x = 0; x < 56; ++x) {
            seed = seed * 1103515245u + 12345u;
            const int r = 150 + int((seed >> 16) % 106);
            tile.setPixel(x, y, qRgb(r, 60, 60));
        }
    return tile;
}

QLabel* Heading(QWidget* s, const QString& text, double left, double top, double width) {
    QLabel* l = MakeLabel(s, text, left, top, width, 240, 0, 0, false);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setAutoFillBackground(false);
    return l;
}

QRect Geometry(const QWidget* w) { return w->geometry(); }

}  // namespace

// ---- the value and deviation boxes ----

void SessionsBox::keyPressEvent(QKeyEvent* e) {
    // The form sees the key first and may refuse it, in which case the line edit is not told and
    // the text stays as it was.
    bool refuse = false;
    form_->BoxKey(this, e, refuse);
    if (refuse) return;
    QLineEdit::keyPressEvent(e);
}

void SessionsBox::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // With the old figure selected, the first key typed replaces it.
    selectAll();
}

// ---- the window ----

frmSessions::frmSessions(QWidget* owner)
    : ToolWindow({{&g.stats.SessionsWindowLeft, &g.stats.SessionsWindowTop, &g.stats.SessionsWindowWidth,
                  &g.stats.SessionsWindowHeight},
                 &g.stats.SessionsWindowOpen},
                 owner, owner ? Qt::Window : Qt::WindowFlags()) {
    setObjectName("frmSessions");
    // Closing destroys the window, and the destructor then takes it off the screen register.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Sessions Log");
    QFont f = ArialFont(9);
    setFont(f);
    // The raw grid draws with this font, and it may do so before MeanMarker has chosen a smaller
    // one.
    meanFont_ = f;
    surface = new FormSurface(this);
    surface->onPaint = [this](QPainter& p) { Form_Paint(p); };
    surface->setMouseTracking(true);
    surface->installEventFilter(this);
    setCentralWidget(surface);
    QWidget* s = surface;
    texture_ = FeltTile();

    lblRaw[3] = Heading(s, "Outcome", 240, 120, 1212);
    lblRaw[2] = Heading(s, "# Sessions", 1440, 120, 1332);
    lblRaw[5] = Heading(s, "%", 2760, 120, 1272);
    lblRaw[4] = Heading(s, "Include", 4104, 120, 800);
    const char* outcomes[4] = {"Won", "Broke-even", "Lost", "Total"};
    for (int i = 0; i < 4; ++i) {
        Label1[size_t(i)] = MakeLabel(s, outcomes[i], 240, 360 + 240 * i, 1212, 252, kBlue, kWhite);
        lblSessions[size_t(i)] = MakeLabel(s, "", 1440, 360 + 240 * i, 1332, 255, 0, 0);
        lblSessionsPct[size_t(i)] = MakeLabel(s, "", 2760, 360 + 240 * i, 1272, 255, 0, 0);
        // The Total row has no check box, so there are three boxes for four rows.
        if (i == 3) continue;
        QCheckBox* c = new QCheckBox("  ", s);
        c->setObjectName(QString("chkInclude%1").arg(i));
        c->setGeometry(Px(4320), Px(360 + 240 * i), Px(495), Px(225));
        // clicked comes from the user alone. Form_Load can therefore tick the boxes with
        // setChecked without the handler adding the same flag a second time.
        connect(c, &QCheckBox::clicked, this, [this, i] { chkInclude_Click(i); });
        chkInclude[size_t(i)] = c;
    }
    Frame1 = new QGroupBox(s);
    Frame1->setGeometry(Px(4800), Px(240), Px(1575), Px(1095));
    optDisplay[1] = new QRadioButton(" Data", Frame1);
    optDisplay[1]->setGeometry(Px(120), Px(300), Px(1400), Px(300));
    optDisplay[0] = new QRadioButton(" Histogram", Frame1);
    optDisplay[0]->setGeometry(Px(120), Px(660), Px(1400), Px(300));
    for (int i = 0; i < 2; ++i)
        connect(optDisplay[size_t(i)], &QRadioButton::clicked, this, [this, i] { optDisplay_Click(i); });

    cmbPlayer = new QComboBox(s);
    cmbPlayer->setObjectName("cmbPlayer");
    cmbPlayer->setGeometry(Px(6840), Px(360), Px(2535), Px(345));
    cmbStat = new QComboBox(s);
    cmbStat->setObjectName("cmbStat");
    cmbStat->setGeometry(Px(6840), Px(960), Px(2535), Px(345));
    cmbStat->setMaxVisibleItems(32);
    // activated is likewise raised by the user's choice and not by setCurrentIndex, which is why
    // Form_Load calls both handlers itself.
    connect(cmbPlayer, &QComboBox::activated, this, [this] { cmbPlayer_Click(); });
    connect(cmbStat, &QComboBox::activated, this, [this] { cmbStat_Click(); });

    picHistogram = new HistogramPicture(this, s);
    picHistogram->setObjectName("picHistogram");
    picHistogram->setGeometry(Px(1440), Px(2040), Px(7908), Px(3384));
    lblVertAxis = MakeLabel(s, "", 240, 2460, 300, 2775, 0, 0, false, 12);
    lblHighGames = MakeLabel(s, "1", 120, 1920, 1200, 240, 0, 0, false);
    lblHighGames->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label4 = MakeLabel(s, "0", 1080, 5280, 300, 240, 0, 0, false);
    Label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    vsbRaw = new QScrollBar(Qt::Vertical, s);
    vsbRaw->setObjectName("vsbRaw");
    vsbRaw->setGeometry(Px(3420), Px(1812), Px(252), Px(3588));
    vsbRaw->setRange(0, kRawScrollMax);
    vsbRaw->setSingleStep(kRawSmallChange);
    vsbRaw->setPageStep(kRawLargeChange);
    vsbRaw->hide();
    // During a drag the rows follow the thumb through vsbRaw_Scroll. Arrow, page and wheel steps
    // go through vsbRaw_Change, which also puts the thumb back in step with the rows.
    connect(vsbRaw, &QScrollBar::valueChanged, this, [this] {
        if (vsbRaw->isSliderDown()) vsbRaw_Scroll();
        else vsbRaw_Change();
    });
    // The drag skipped vsbRaw_Change, so it runs once when the thumb is let go.
    connect(vsbRaw, &QScrollBar::sliderReleased, this, [this] { vsbRaw_Change(); });
    ScrollWithWheel(s, vsbRaw);  // while the raw data are shown
    lblRaw[0] = Heading(s, "Session #", 240, 1530, 1212);
    lblRaw[1] = Heading(s, "# Rolls", 1440, 1530, 1980);
    lblRaw[0]->hide();
    lblRaw[1]->hide();

    const char* figures[15] = {"Sum", "Mean", "Median", "Mode", "High", "Mid", "Low", "Range", "Variance",
                               "Std Dev", "Skew", "Kurtosis", "Net $", "Handle $", "Advantage"};
    for (int i = 0; i < 15; ++i) {
        Label8[size_t(i)] = MakeLabel(s, figures[i], 5880, 1800 + 240 * i, 1212, 252, kBlue, kWhite);
        lblCurrent[size_t(i)] = MakeLabel(s, "", 7080, 1800 + 240 * i, 2292, 252, 0, 0);
    }
    // These two show the count and share of the sessions marked off by the sliders. They have to
    // exist before the boxes get their first text below, because BoxChanged clears them.
    lblCurrent[15] = MakeLabel(s, "", 240, 5820, 1740, 255, 0, kBlue, false);
    lblCurrent[16] = MakeLabel(s, "", 240, 6180, 1740, 255, 0, kBlue, false);
    for (int k = 0; k < 2; ++k) {
        txtValueCount[size_t(k)] = new SessionsBox(this, s);
        txtSDCount[size_t(k)] = new SessionsBox(this, s);
        txtValueCount[size_t(k)]->setObjectName(QString("txtValueCount%1").arg(k));
        txtSDCount[size_t(k)]->setObjectName(QString("txtSDCount%1").arg(k));
        txtValueCount[size_t(k)]->setGeometry(Px(k ? 7200 : 2040), Px(5760), Px(1575), Px(330));
        txtSDCount[size_t(k)]->setGeometry(Px(k ? 7200 : 2040), Px(6120), Px(1575), Px(330));
        // Each value box is tied to the deviation box of its side, so that typing in one can clear
        // the other.
        txtValueCount[size_t(k)]->partner = txtSDCount[size_t(k)];
        txtSDCount[size_t(k)]->partner = txtValueCount[size_t(k)];
        for (SessionsBox* b : {txtValueCount[size_t(k)], txtSDCount[size_t(k)]}) {
            b->setAlignment(Qt::AlignCenter);
            connect(b, &QLineEdit::textChanged, this, [this, b] { BoxChanged(b); });
        }
    }
    txtSDCount[0]->setText("-1");
    txtSDCount[1]->setText("1");
    lblRaw[10] = MakeLabel(s, "", 3480, 5820, 3855, 255, 0, 0, false, 12);
    lblRaw[9] = MakeLabel(s, "Standard Deviations", 3480, 6180, 3855, 255, 0, 0, false);

    // Menus.
    QMenu* file = menuBar()->addMenu("&File");
    mnuNew = file->addAction("&New", this, [this] {
        if (SessionsLogNew(CLng(ValOfShown(FromQt(lblSessions[3]->text()))))) {
            SetCaption();
            UpdateSessionsLog(true);
        }
    });
    mnuNewAll = file->addAction("N&ew (all players)", this, [this] {
        std::vector<int> seats;
        // The seat comes from the item's data, not its position: empty seats are left out of the
        // list, so the two can differ.
        for (int i = 0; i < cmbPlayer->count(); ++i) seats.push_back(cmbPlayer->itemData(i).toInt());
        if (SessionsLogNewAll(seats)) {
            SetCaption();
            UpdateSessionsLog(true);
        }
    });
    mnuOpen = file->addAction("&Open ...", this, [this] {
        const bool opened = SessionsLogOpen();
        // Lets pending repaints through before the log is read.
        QApplication::processEvents();
        if (!opened) return;
        SetCaption();
        for (int i = 0; i < 4; ++i) {
            // The old counts belong to the log just left, so they go before the new one is
            // figured.
            lblSessions[size_t(i)]->clear();
            lblSessionsPct[size_t(i)]->clear();
        }
        GetNumSessionsSetScrollBar();
        UpdateSessionsLog(true);
    });
    mnuSaveAs = file->addAction("Save &as ...", this, [this] {
        if (SessionsLogSaveAs(g.stats.SessionsLogPlayer) != kAnswerCancel) SetCaption();
    });
    mnuMerge = file->addAction("&Merge ...");
    mnuMerge->setVisible(false);
    QMenu* options = menuBar()->addMenu("&Options");
    mnuSetBreakPoint = options->addAction("Set &break-point ...", this, [this] { mnuSetBreakPoint_Click(); });
    QMenu* widths = options->addMenu("Set graph bar &width");
    const char* widthNames[5] = {"", "&Fine", "&Medium", "&Wide", "&Extra wide"};
    for (int i = 1; i <= 4; ++i) {
        mnuGraphBarWidth[size_t(i)] = widths->addAction(widthNames[i], this, [this, i] { mnuGraphBarWidth_Click(i); });
        mnuGraphBarWidth[size_t(i)]->setCheckable(true);
    }
    mnuDeleteAll = options->addAction("&Delete all sessions", this, [this] {
        if (SessionsLogDeleteAll()) UpdateSessionsLog(true);
    });
    mnuDelete = options->addAction("&Delete selected sessions ...", this, [this] {
        if (SessionsLogDeleteSelected()) UpdateSessionsLog(true);
    });
    options->addSeparator();
    mnuFind = options->addAction("&Find ...", this, [this] {
        QString answer;
        const QString prompt = "Enter the value you'd like to find for:\n\n" + cmbStat->currentText() +
                               "\n\nIf found, the line will appear at the top of the data box.";
        // A false return means Cancel. An empty answer also ends here and keeps the former text,
        // so Find next goes on with the last real search.
        if (!askFindText(prompt, FindText, answer)) return;
        answer = answer.toLower();
        if (answer.isEmpty()) return;
        FindText = answer;
        Find(1);
    });
    mnuFind->setShortcut(QKeySequence("Ctrl+F"));
    mnuFindNext = options->addAction("Find &next", this, [this] { Find(1); });
    mnuFindNext->setShortcut(QKeySequence(Qt::Key_F3));
    mnuFindPrevious = options->addAction("Find pre&vious", this, [this] { Find(-1); });
    mnuFindPrevious->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3));
    QMenu* print = menuBar()->addMenu("&Print");
    mnuPrintHistogram = print->addAction("&Histogram and stats", this, [this] { PrintHistogram(); });
    mnuPrintRawData = print->addAction("&Raw data", this, [this] { PrintRawData(); });
    mnuHelp = menuBar()->addAction("&Help", this, [] { Help().ShowTopic(kHelpSessions); });

    askFindText = [this](const QString& prompt, const QString& proposed, QString& answer) {
        bool ok = false;
        answer = QInputDialog::getText(this, "Find", prompt, QLineEdit::Normal, proposed, &ok);
        return ok;
    };
    showStandardBox = [this](const QString& title, const QString& text) {
        QMessageBox::information(this, title, text);
    };

    resize(Px(9600), Px(6600));
    RegisterScreen(ScreenId::Sessions, this);
    // Loading comes last because it sets controls and menu items made throughout the constructor.
    Form_Load();
}

frmSessions::~frmSessions() {
    // Without this the register would keep a pointer to a destroyed window.
    RegisterScreen(ScreenId::Sessions, nullptr);
}

bool frmSessions::IsOpen() const { return g.stats.SessionsWindowOpen == kOn; }

bool frmSessions::HistogramShown() const { return optDisplay[0]->isChecked(); }

IncludeBoxes frmSessions::Included() const {
    return {chkInclude[0]->isChecked(), chkInclude[1]->isChecked(), chkInclude[2]->isChecked()};
}

void frmSessions::SetCaption() { setWindowTitle(ToQt(SessionsWindowCaption())); }

// Brings the stored choices into the controls with suppress_ set, so the handlers called on the
// way store their values without each starting an update. One full update and one layout follow at
// the end.
void frmSessions::Form_Load() {
    auto& st = g.stats;
    auto& t = g.table;
    suppress_ = true;
    FitFormToWorkArea(this, 0, nullptr, st.SessionsWindowLeft, st.SessionsWindowTop, st.SessionsWindowWidth,
                      st.SessionsWindowHeight);
    // The list of statistics is fixed and filled once; the players are read again at each load, as
    // their names may have changed.
    if (cmbStat->count() == 0) {
        for (const char* name : kSessionStatNames) cmbStat->addItem(name);
        lblVertAxis->setText("#\nS\ne\ns\ns\ni\no\nn\ns");
    }
    cmbPlayer->clear();
    int position = 0;
    for (int seat = 1; seat <= 8; ++seat) {
        const std::string& name = g.players.PlayerNames[size_t(seat)];
        if (name.empty()) continue;
        // Turns the seat into a list position. With names at seats 1, 3 and 6 and seat 3 stored,
        // position becomes 1. A seat no longer in the list leaves 0, the first player.
        if (seat == st.SessionsLogPlayer) position = cmbPlayer->count();
        cmbPlayer->addItem(ToQt(name), seat);
    }
    if (cmbPlayer->count() == 0) {
        // Seat 0 stands for no player, and the functions that read a log test for it.
        st.SessionsLogPlayer = 0;
        setWindowTitle("Sessions Log");
    } else {
        cmbPlayer->setCurrentIndex(position);
        // Stores the seat that ended up selected, which may be the first player instead of the
        // stored one.
        cmbPlayer_Click();
    }
    if (st.SessionsStat < 0 || st.SessionsStat > 31) st.SessionsStat = 0;
    cmbStat->setCurrentIndex(st.SessionsStat);
    cmbStat_Click();
    // The flags hold one bit per outcome, 1 for won, 2 for broke-even and 4 for lost, and 8 for
    // the raw data view. A value of 13 is 8 + 4 + 1: won and lost sessions, shown as data.
    for (int i = 0; i < 3; ++i)
        if (st.SessionsDisplayFlags & (1 << i)) chkInclude[size_t(i)]->setChecked(true);
    const bool data = st.SessionsDisplayFlags & 8;
    optDisplay[data ? 1 : 0]->setChecked(true);
    ShowView(data);
    // An unknown width falls back to item 2, so a stored 7 becomes 5 buckets per bar.
    int item = st.SessionsBarWidth == 1 ? 1 : st.SessionsBarWidth == 25 ? 3 : st.SessionsBarWidth == 105 ? 4 : 2;
    st.SessionsBarWidth = kBarWidths[item];
    for (int i = 1; i <= 4; ++i) mnuGraphBarWidth[size_t(i)]->setChecked(i == item);
    GetNumSessionsSetScrollBar();

    const Color back = t.TableColors[43], values = t.TableColors[44], text = t.FormsBg1TextColor;
    QPalette pal = surface->palette();
    pal.setColor(QPalette::Window, ToQColor(back));
    pal.setColor(QPalette::WindowText, ToQColor(text));
    surface->setPalette(pal);
    for (QWidget* w : {(QWidget*)Frame1, (QWidget*)optDisplay[0], (QWidget*)optDisplay[1], (QWidget*)chkInclude[0],
                       (QWidget*)chkInclude[1], (QWidget*)chkInclude[2]}) {
        QPalette wp = w->palette();
        wp.setColor(QPalette::Window, ToQColor(back));
        wp.setColor(QPalette::WindowText, ToQColor(text));
        w->setPalette(wp);
    }
    for (QLabel* l : {lblHighGames, Label4, lblVertAxis, lblCurrent[15], lblCurrent[16], lblRaw[9], lblRaw[10]})
        SetLabelColors(l, back, text);
    for (int i = 0; i < 6; ++i)
        if (lblRaw[size_t(i)]) SetLabelFore(lblRaw[size_t(i)], text);
    for (int i = 0; i < 4; ++i) {
        SetLabelBack(lblSessions[size_t(i)], values);
        SetLabelBack(lblSessionsPct[size_t(i)], values);
    }
    for (int i = 0; i < 15; ++i) SetLabelBack(lblCurrent[size_t(i)], values);

    // Cleared before the update, so that from here on the controls act on the user's input again.
    suppress_ = false;
    UpdateSessionsLog(true);
    Form_Resize();
    MarkWindowOpen(st.SessionsWindowOpen);
}

void frmSessions::GetNumSessionsSetScrollBar() {
    auto& st = g.stats;
    const int seat = st.SessionsLogPlayer;
    // The -1 stays if the step below does not finish, and the bar is then left alone.
    int thumb = -1;
    TrapStep("GetNumSessionsSetScrollBar", 75, [&] {
        const int64_t count = seat >= 1 && seat <= 8 ? SessionsLogCountAt(g.players.SessionsLogPaths[size_t(seat)]) : 0;
        st.SessionsLogCount = Money(count);
        thumb = ClampFirstShown(count);
    });
    if (thumb < 0) return;
    // The tag has to be set before the value: setValue can run vsbRaw_Change at once, and that
    // compares the new position with the tag through RawScrollChanged.
    rawTag_ = thumb;
    vsbRaw->setValue(thumb);
}

void frmSessions::cmbPlayer_Click() {
    // With nothing selected the item data is empty and converts to 0, the value for no player.
    g.stats.SessionsLogPlayer = cmbPlayer->currentData().toInt();
    SetCaption();
    if (!suppress_) UpdateSessionsLog(true);
}

void frmSessions::cmbStat_Click() {
    g.stats.SessionsStat = std::max(0, cmbStat->currentIndex());
    lblRaw[1]->setText(cmbStat->currentText());
    lblRaw[10]->setText(cmbStat->currentText());
    if (!suppress_) UpdateSessionsLog(true);
}

void frmSessions::chkInclude_Click(int i) {
    if (suppress_) return;
    // Adding and subtracting the bit works because a click flips the box exactly once. From flags
    // 3, clearing broke-even gives 3 - 2 = 1. The box and its bit must stay in step.
    if (chkInclude[size_t(i)]->isChecked()) g.stats.SessionsDisplayFlags += 1 << i;
    else g.stats.SessionsDisplayFlags -= 1 << i;
    UpdateSessionsLog(true);
}

SessionsBoxes frmSessions::Boxes() const {
    SessionsBoxes b;
    for (int k = 0; k < 2; ++k) {
        b.value[size_t(k)] = FromQt(txtValueCount[size_t(k)]->text());
        b.sd[size_t(k)] = FromQt(txtSDCount[size_t(k)]->text());
    }
    return b;
}

// Writes a box when its text differs, since setting the same text again would still move the
// cursor and drop the selection. A new text raises BoxChanged, which clears the count and share,
// so this has to run before those are filled.
void frmSessions::SetBoxes(const SessionsBoxes& b) {
    for (int k = 0; k < 2; ++k) {
        if (txtValueCount[size_t(k)]->text() != ToQt(b.value[size_t(k)])) txtValueCount[size_t(k)]->setText(ToQt(b.value[size_t(k)]));
        if (txtSDCount[size_t(k)]->text() != ToQt(b.sd[size_t(k)])) txtSDCount[size_t(k)]->setText(ToQt(b.sd[size_t(k)]));
    }
}

void frmSessions::UpdateSessionsLog(bool clearBoxes) {
    // An update asked for while one runs (during the notice of a large log) is not started.
    if (updating_) return;
    // The figures read the typed boxes: one that is no amount is typed again.
    if (!clearBoxes)
        for (int k = 0; k < 2; ++k)
            for (SessionsBox* b : {txtValueCount[size_t(k)], txtSDCount[size_t(k)]})
                if (!AmountBoxAccepted(b)) return;
    // processEvents and the message box below can run other handlers, which may ask for another
    // update. Every way out after this point has to clear the flag, or no later update would
    // start.
    updating_ = true;
    auto& st = g.stats;
    const int seat = st.SessionsLogPlayer;
    // For more than 30000 sessions a notice is painted into the picture first. The image is null
    // until the first layout, so there is nothing to paint on before that.
    if (seat >= 1 && seat <= 8 && !build_.isNull() &&
        SessionsLogCountAt(g.players.SessionsLogPaths[size_t(seat)]) > 30000) {
        build_.fill(Qt::black);
        QPainter p(&build_);
        p.setPen(QColor(0, 255, 0));
        p.drawText(build_.rect(), Qt::AlignCenter, "Loading data ...");
        // The painter has to let go of the image before processEvents, because the picture's paint
        // event draws that same image.
        p.end();
        picHistogram->update();
        QApplication::processEvents();
    }
    SessionsBoxes boxes = Boxes();
    // The leading :: picks the free function; inside the class the plain name means this member.
    // The boxes are passed in as typed and written back by SetBoxes.
    const SessionsFigures f = ::UpdateSessionsLog(clearBoxes, boxes, Included());
    SetBoxes(boxes);
    if (!f.player) {
        for (int i = 0; i < 4; ++i) {
            lblSessions[size_t(i)]->clear();
            lblSessionsPct[size_t(i)]->clear();
        }
        for (QLabel* l : lblCurrent) l->clear();
        lblHighGames->clear();
    } else if (f.failed) {
        // A failure without text ends the update silently, and the figures shown stay as they
        // were.
        if (!f.failure.empty()) {
            showStandardBox("Sessions Log Error", ToQt(f.failure));
            surface->update();
        }
        updating_ = false;
        return;
    } else {
        // Must come before the drawing, which reads the deviation and the highest count from these
        // labels.
        ApplyFigures(f);
        if (HistogramShown()) DrawSessionsHistogram();
        else {
            // In the data view the layout also fetches the rows, so no separate call is needed.
            Form_Resize();
        }
    }
    updating_ = false;
}

void frmSessions::ApplyFigures(const SessionsFigures& f) {
    for (int i = 0; i < 4; ++i) {
        SetFigure(lblSessions[size_t(i)], f.sessions[size_t(i)]);
        SetFigure(lblSessionsPct[size_t(i)], f.sessionsPct[size_t(i)]);
    }
    for (int i = 0; i < 15; ++i) {
        QLabel* l = lblCurrent[size_t(i)];
        SetFigure(l, f.current[size_t(i)]);
        // The largest size from 9 down to 5 at which the caption fits.
        for (int size = 9; size >= 5; --size) {
            QFont font = l->font();
            font.setPointSize(size);
            l->setFont(font);
            if (QFontMetrics(font).horizontalAdvance(l->text()) < l->width()) break;
        }
    }
    for (int i = 15; i <= 16; ++i) {
        lblCurrent[size_t(i)]->setText(ToQt(f.current[size_t(i)].text));
        if (f.countColored) SetLabelFore(lblCurrent[size_t(i)], f.current[size_t(i)].color);
    }
    lblHighGames->setText(ToQt(f.highGames));
    // An empty title keeps the caption already shown.
    if (!f.medianTitle.empty()) Label8[2]->setText(ToQt(f.medianTitle));
}

void frmSessions::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    Form_Resize();
}

// Places the movable controls from the right and bottom edges, then sizes the picture and the raw
// list to what is left and draws the view shown. Horizontal places come first, then the vertical
// ones from the bottom up.
void frmSessions::Form_Resize() {
    if (isMinimized()) return;
    const int m = Label1[0]->x();
    // R is the right edge to lay out against. It does not fall below the room the fixed controls
    // need, so a narrow window cuts controls off instead of piling them up. B does the same for
    // the bottom edge.
    const int R = std::max(surface->width(), Frame1->x() + Frame1->width() + cmbPlayer->width() + 2 * m);
    for (QWidget* w : {(QWidget*)cmbPlayer, (QWidget*)cmbStat}) w->move(R - w->width() - m, w->y());
    for (int i = 0; i < 15; ++i) {
        QLabel* v = lblCurrent[size_t(i)];
        v->move(R - v->width() - m, v->y());
        Label8[size_t(i)]->move(v->x() - Label8[size_t(i)]->width() + 1, Label8[size_t(i)]->y());
    }
    QWidget* pic = picHistogram;
    const int picWidth = std::max(1, R - pic->x() - m);
    // Sets the right boxes as far inside the picture as the left ones. With the picture at 100,
    // the left box at 140, R 1000, m 16 and a box width of 105, this gives 839: the box ends at
    // 944, 40 short of the picture's edge at 984.
    const int right = R - txtValueCount[1]->width() - (txtValueCount[0]->x() - pic->x()) - m;
    txtValueCount[1]->move(right, txtValueCount[1]->y());
    txtSDCount[1]->move(right, txtSDCount[1]->y());
    for (QLabel* l : {lblRaw[10], lblRaw[9]})
        l->move((txtValueCount[0]->x() + txtValueCount[0]->width() + txtValueCount[1]->x() - l->width()) / 2, l->y());
    const int B = std::max(surface->height(), lblCurrent[14]->y() + lblCurrent[14]->height() +
                                                  2 * txtValueCount[0]->height() + 2 * m + 8);
    for (int k = 0; k < 2; ++k) {
        txtSDCount[size_t(k)]->move(txtSDCount[size_t(k)]->x(), B - txtSDCount[0]->height() - m);
        txtValueCount[size_t(k)]->move(txtValueCount[size_t(k)]->x(),
                                       txtSDCount[0]->y() - txtValueCount[0]->height() - 8);
    }
    lblRaw[10]->move(lblRaw[10]->x(), txtValueCount[0]->y() + 5);
    lblRaw[9]->move(lblRaw[9]->x(), txtSDCount[0]->y() + 5);
    lblCurrent[15]->move(lblCurrent[15]->x(), lblRaw[10]->y());
    lblCurrent[16]->move(lblCurrent[16]->x(), lblRaw[9]->y());
    // At least one pixel remains in each direction, as an image without width or height would be
    // null and could not be painted on.
    const int picHeight = std::max(1, txtValueCount[0]->y() - pic->y() - m - 4);
    pic->resize(picWidth, picHeight);
    if (build_.size() != pic->size()) build_ = QImage(pic->size(), QImage::Format_RGB32);
    Label4->move(Label4->x(), pic->y() + pic->height() - Label4->height() / 2);
    lblVertAxis->move(lblVertAxis->x(), pic->y() + (pic->height() - lblVertAxis->height()) / 2);
    const int r = Label8[0]->height() - 1;
    // The list shows at least 15 rows and grows by whole rows, so no row is cut. With a pitch of
    // 16 and 300 pixels free it goes 240, 256, 272, 288 and stops at 18 rows.
    int h = 15 * r;
    while (txtValueCount[0]->y() - vsbRaw->y() - m >= h + r) h += r;
    vsbRaw->resize(vsbRaw->width(), h);
    // The bars, the mean's arrow and the slider marks all multiply by this scale, so it is set
    // before either is drawn.
    g.stats.HistogramPixelsPerBucket = double(pic->width()) / kSessionBuckets;
    surface->update();
    if (HistogramShown()) DrawSessionsHistogram();
    else ErrorShowSessionsRawData();
}

// Paints what lies outside the picture widget: the frames, and either the mean's arrow and slider
// marks or the grid with its rows.
void frmSessions::Form_Paint(QPainter& p) {
    const int m = Label1[0]->x();
    if (HistogramShown()) {
        const QRect pic = Geometry(picHistogram);
        Draw3DFrameOnForm(p, false, 2, pic.x(), pic.width(), pic.y(), pic.height());
        MeanMarker(p);
        SliderMarks(p);
    } else {
        RawGrid(p);
        FrameBlock(p, Label8[0], lblCurrent[14], lblCurrent[14]);
    }
    const QRect pct = Geometry(lblSessionsPct[0]);
    const int top = Label1[0]->y(), bottom = Label1[3]->y() + Label1[3]->height();
    Draw3DFrameOnForm(p, false, 2, m, pct.x() + pct.width() - m, top, bottom - top);
    DrawFormBorder(p, surface->width(), surface->height());
}

// The grid of the raw data, its cells and the rows of the sessions.
void frmSessions::RawGrid(QPainter& p) {
    const int m = Label1[0]->x();
    const QRect bar = Geometry(vsbRaw);
    const int r = Label8[0]->height() - 1;
    p.setPen(QColor(100, 100, 100));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(QPoint(m, bar.y() - 1), QPoint(bar.x() + bar.width(), bar.y() + bar.height() - 1)));
    // Both this count and the row count below are last indexes for loops that include them: a
    // height of 288 at pitch 16 gives 17, so 18 lines and 18 rows.
    const int lines = int(CLng(double(bar.height()) / r)) - 1;
    for (int k = 0; k <= lines; ++k) p.drawLine(m, bar.y() - 1 + k * r, bar.x(), bar.y() - 1 + k * r);
    const int valueLeft = lblSessions[0]->x();
    p.drawLine(valueLeft, bar.y() - 1, valueLeft, bar.y() - 1 + bar.height());
    Draw3DFrameOnForm(p, false, 2, m, bar.x() + bar.width() - m, bar.y() - 1, bar.height() + 1);

    const QRect num = Geometry(Label1[0]);
    const int rows = int(CLng(double(bar.height()) / r - 1));
    p.setFont(meanFont_);
    const QFontMetrics fm(meanFont_);
    const auto& t = g.table;
    for (int j = 0; j <= rows; ++j) {
        // Leaves the grid lines free. QRect includes both corners, so at pitch 16 the fill covers
        // y0 to y0 + 14, between the lines at y0 - 1 and y0 + 15.
        const int y0 = bar.y() + j * r, y1 = y0 + r + 1 - 3;
        p.fillRect(QRect(QPoint(num.x() + 1, y0), QPoint(num.x() + num.width() - 2, y1)), QColor(0, 0, 255));
        p.fillRect(QRect(QPoint(valueLeft + 1, y0), QPoint(bar.x(), y1)), ToQColor(t.TableColors[44]));
        // A short log still gets its empty cells painted; there is just no text to put in them.
        if (size_t(j) >= rawRows_.size()) continue;
        const RawRow& row = rawRows_[size_t(j)];
        const QString number = QString::number(row.session), value = ToQt(PlainMoney(row.value));
        p.setPen(Qt::white);
        p.drawText(QPoint((num.width() - fm.horizontalAdvance(number)) / 2 + num.x(), y0 + fm.ascent()), number);
        Color c = t.FormsBg2TextColor;
        // On a light background the sign picks the colour: blue above zero, the table's negative
        // colour below, black for zero. On a darker one every value takes the general text colour,
        // so it stays readable.
        if (t.FormsBg2Brightness >= 170)
            c = row.value > Money() ? RGB(0, 0, 255) : row.value < Money() ? t.NegativeAmountColor : 0;
        p.setPen(ToQColor(c));
        p.drawText(QPoint((bar.x() - valueLeft - fm.horizontalAdvance(value)) / 2 + valueLeft, y0 + fm.ascent()), value);
    }
}

void frmSessions::ErrorShowSessionsRawData() {
    const int r = Label8[0]->height() - 1;
    // The row count follows RawGrid's formula, plus 1 to turn its last index into a count. The two
    // must match, or cells would stay empty or rows be fetched that have no cell.
    const int rows = int(CLng(double(vsbRaw->height()) / r - 1)) + 1;
    rawRows_ = SessionsRawRows(g.stats.SessionsFirstShown, rows, Included());
    surface->update();
}

void frmSessions::vsbRaw_Change() {
    // The setValue further down raises valueChanged again, and the busy flag stops that second
    // round.
    if (rawScrollBusy_ || suppress_ || HistogramShown()) return;
    rawScrollBusy_ = true;
    RawScrollChanged(rawTag_, vsbRaw->value());
    const auto& st = g.stats;
    const int64_t count = st.SessionsLogCount.Fix();
    // Puts the thumb where the first row shown stands in the log: row 51 of 101 is 50 / 100, half
    // of the range. A count of 1 or less skips the division, which would be by zero, and a result
    // of 0 is raised to 1.
    int v = count > 1 ? int(CLng(double(st.SessionsFirstShown - 1) / double(count - 1) * kRawScrollMax)) : 0;
    if (v == 0) v = 1;
    vsbRaw->setValue(v);
    rawTag_ = v;
    ErrorShowSessionsRawData();
    rawScrollBusy_ = false;
}

// The thumb is not corrected here, as moving it would pull it from under the mouse. The release
// does that through vsbRaw_Change.
void frmSessions::vsbRaw_Scroll() {
    RawScrollDragged(vsbRaw->value());
    ErrorShowSessionsRawData();
}

void frmSessions::Find(int direction) {
    if (!FindSession(direction, FromQt(FindText), Included())) return;
    if (HistogramShown()) {
        // setChecked does not raise clicked, so the handler is called by hand to switch the view,
        // lay it out and fetch the rows.
        optDisplay[1]->setChecked(true);
        optDisplay_Click(1);
    } else {
        vsbRaw_Change();
    }
}

// ---- the histogram ----

void frmSessions::DrawSessionsHistogram() {
    const auto& st = g.stats;
    if (build_.size() != picHistogram->size()) build_ = QImage(picHistogram->size(), QImage::Format_RGB32);
    const int W = build_.width(), H = build_.height();
    // Without sessions or a player there is nothing to scale, so the picture stays black.
    if (st.SessionsIncludedCount <= Money() || st.SessionsLogPlayer < 1) {
        build_.fill(Qt::black);
    } else {
        build_.fill(QColor(187, 0, 0));
        QPainter p(&build_);
        // The AND of felt and background drops the tile's green and blue, as the background has
        // none, and leaves a grain in the red: 150 AND 187 gives 146. Normal drawing has to be
        // restored afterwards, or the bars would be combined the same way.
        p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        for (int y = 0; y <= H; y += 56)
            for (int x = 0; x <= W; x += 56) p.drawImage(x, y, texture_);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        const double w = st.HistogramPixelsPerBucket;
        const float s0 = st.SessionsMarkerBuckets[0], s1 = st.SessionsMarkerBuckets[1];
        auto band = [&](double x1, double x2) {
            p.fillRect(QRectF(QPointF(std::min(x1, x2), 0), QPointF(std::max(x1, x2), H)), Qt::black);
        };
        // With the first marker to the right of the second, the felt stays between them. At a
        // scale of 2 and markers 300 and 100, black covers everything right of 600 and left of
        // 200. In the other order the black lies between them, and a second marker at 524 carries
        // it on to the right edge.
        if (s0 > s1) {
            band(s0 * w, W);
            band(s1 * w, -1);
        } else {
            band(s0 * w, s1 * w);
            if (s1 == 524.0f) band(s1 * w, W);
        }
        // Slot 3 of a bucket holds the colour of a vertical line, with zero for none. The lines
        // come before the bars, so the bars cover them. A deviation of zero draws no lines at all.
        if (ValOfShown(FromQt(lblCurrent[9]->text())) > 0)
            for (int i = 0; i < kSessionBuckets; ++i)
                if (SessionsBucket(i, 3) > Money()) {
                    p.setPen(ToQColor(Color(SessionsBucket(i, 3).Fix())));
                    p.drawLine(QPointF(i * w, 0), QPointF(i * w, H));
                }
        // The highest count is read back from its label and sets the scale, so a bar of that
        // height reaches the top.
        const double high = CurrencyConversionFunction(FromQt(lblHighGames->text())).ToDouble();
        const int width = st.SessionsBarWidth > 0 ? st.SessionsBarWidth : 5;
        p.setPen(QColor(0, 255, 0));
        p.setBrush(QColor(255, 255, 0));
        for (int c = 0; c <= 524; c += width) {
            int64_t sum = 0;
            // The last bar may run past the buckets, so the second test stops the sum at their
            // end.
            for (int i = c; i < c + width && i < kSessionBuckets; ++i) sum += SessionsBucket(i, 0).Fix();
            if (sum <= 0 || high <= 0) continue;
            // With a height of 200, a highest count of 40 and a sum of 10, the bar is 50 tall and
            // its top is at 150. The test above has already ruled out a division by zero.
            const double top = std::floor(H - sum * H / high);
            // Ending one bucket early leaves a gap between bars: with width 5 and scale 2 the
            // first runs from 0 to 8 and the next starts at 10.
            p.drawRect(QRectF(QPointF(c * w, top), QPointF((c + width - 1) * w, H)));
        }
    }
    picHistogram->update();
    surface->update();
}

// The mean's arrow and texts above the picture, drawn on the window.
void frmSessions::MeanMarker(QPainter& p) {
    const auto& st = g.stats;
    if (st.SessionsIncludedCount <= Money() || st.SessionsLogPlayer < 1) return;
    const QRect pic = Geometry(picHistogram);
    const double w = st.HistogramPixelsPerBucket;
    const double m = st.SessionsMeanBucket * w + pic.x();
    const QColor c = ToQColor(Color(SessionsBucket(st.SessionsMeanBucket, 3).Fix()));
    p.setPen(c);
    // Draws the arrowhead from its tip upwards. The whole-number division widens it by one pixel a
    // side after every three lines, so the tenth line runs from m - 3 to m + 4.
    for (int i = 0; i <= 9; ++i) p.drawLine(QPointF(m + i / 3 + 1, pic.y() - 3 - i), QPointF(m - i / 3, pic.y() - 3 - i));
    p.drawLine(QPointF(m + 1, pic.y() - 3), QPointF(m + 1, pic.y() - 18));
    const int room = int(CLng(pic.y() - Frame1->y() - Frame1->height() - 4.0));
    QFont f = font();
    double size = 9;
    // Shrinks the font by half points until three lines fit between the frame and the picture,
    // though not below 4. Two of those lines are the texts; the third leaves room for the arrow.
    for (;;) {
        f.setPointSizeF(size);
        if (!(3 * QFontMetrics(f).height() > room && size > 4)) break;
        size -= 0.5;
    }
    meanFont_ = f;
    p.setFont(f);
    const QFontMetrics fm(f);
    double y = Frame1->y() + Frame1->height() + 4;
    for (const QString& text : {QString("Mean"), lblCurrent[1]->text()}) {
        const int tw = fm.horizontalAdvance(text);
        double x = std::round(m - tw / 2.0);
        // Keeps the text within the picture's edges. For a picture from 100 to 600 and a text 80
        // wide, a mean at 590 would start it at 550 and end it at 630, so it starts at 520
        // instead.
        if (x < pic.x()) x = pic.x();
        else if (x + tw > pic.x() + pic.width()) x = pic.x() + pic.width() - tw;
        p.drawText(QPointF(x, y + fm.ascent()), text);
        y += fm.height();
    }
}

// The two slider marks under the picture: a left mark, a right mark, or
// one combined mark when they stand on the same place.
void frmSessions::SliderMarks(QPainter& p) {
    const auto& st = g.stats;
    if (st.SessionsIncludedCount <= Money() || st.SessionsLogPlayer < 1) return;
    const QRect pic = Geometry(picHistogram);
    const int y = pic.y() + pic.height() + 2;
    // A mark is a triangle on a small box, 7 pixels wide: red for the first slider, blue for the
    // second, magenta when both stand on one place.
    auto mark = [&](float position, int kind) {
        const int x = int(CLng(pic.x() + position * st.HistogramPixelsPerBucket - 2));
        p.setPen(Qt::black);
        p.setBrush(kind == 0 ? QColor(255, 0, 0) : kind == 1 ? QColor(0, 0, 255) : QColor(255, 0, 255));
        const QPointF tri[3] = {{x + 3.5, double(y)}, {x + 7.0, y + 9.0}, {double(x), y + 9.0}};
        p.drawPolygon(tri, 3);
        p.drawRect(QRectF(x, y + 9, 7, 11));
    };
    const float s0 = st.SessionsMarkerBuckets[0], s1 = st.SessionsMarkerBuckets[1];
    if (s0 == s1) {
        mark(s0, 2);
    } else {
        // The active slider is drawn second, so it lies on top where the marks overlap.
        const int top = ActiveSlider;
        mark(top ? s0 : s1, top ? 0 : 1);
        mark(top ? s1 : s0, top);
    }
}

void frmSessions::PlaceSlider(int index, float position) {
    // The mask keeps the index within the two markers.
    g.stats.SessionsMarkerBuckets[size_t(index & 1)] = position;
    if (!HistogramShown()) return;
    surface->update();
}

// Takes low, range, mean and deviation from the shown texts, so the sliders work with the
// precision of the labels, and these must be filled before a slider moves.
SliderFigures frmSessions::LabelFigures() const {
    return {CurrencyConversionFunction(FromQt(lblCurrent[6]->text())),
            CurrencyConversionFunction(FromQt(lblCurrent[7]->text())), ValOfShown(FromQt(lblCurrent[1]->text())),
            ValOfShown(FromQt(lblCurrent[9]->text()))};
}

void frmSessions::picHistogram_MouseMove(int button, int shift, double x, double y) {
    // Plain hovering, or hovering with Ctrl, moves nothing. A button, Shift or Alt is needed.
    if (button == 0 && (shift == 0 || shift == 2)) return;
    SlidersMoved(HistogramPointer(button, shift, x, y, picHistogram->width(), ActiveSlider));
}

void frmSessions::picHistogram_KeyDown(int key, int shift) {
    if (key != Qt::Key_Left && key != Qt::Key_Right) return;
    SlidersMoved(HistogramArrowKey(key == Qt::Key_Left ? -1 : 1, shift, ActiveSlider));
}

// After a slider move: the boxes of the sliders moved, the count and the picture.
void frmSessions::SlidersMoved(int moved) {
    if (g.stats.SessionsIncludedCount <= Money()) return;
    const SliderFigures f = LabelFigures();
    for (int k = 0; k < 2; ++k) {
        if (!(moved & (1 << k))) continue;
        std::string value, sd;
        SliderBoxes(k, g.stats.SessionsMarkerBuckets[size_t(k)], f, value, sd);
        txtValueCount[size_t(k)]->setText(ToQt(value));
        txtSDCount[size_t(k)]->setText(ToQt(sd));
    }
    std::string count, share;
    BandCountTexts(count, share);
    // Has to follow the boxes: each new box text raises BoxChanged, which clears these two labels.
    lblCurrent[15]->setText(ToQt(count));
    lblCurrent[16]->setText(ToQt(share));
    DrawSessionsHistogram();
}

bool frmSessions::eventFilter(QObject* watched, QEvent* e) {
    if (watched == surface && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseMove) &&
        HistogramShown()) {
        auto* me = static_cast<QMouseEvent*>(e);
        const QRect pic = Geometry(picHistogram);
        const double y = me->position().y();
        // Lets the marks below the picture be dragged as well. The 22 pixels are their reach: a
        // gap of 2, the triangle of 9 and the box of 11.
        if (y > pic.y() && y < pic.y() + pic.height() + 22)
            picHistogram_MouseMove(HistogramPicture::Button(me->buttons()), HistogramPicture::Shift(me->modifiers()),
                                   me->position().x() - pic.x() + 1, y);
    }
    return QMainWindow::eventFilter(watched, e);
}

void frmSessions::mnuGraphBarWidth_Click(int index) {
    for (int i = 1; i <= 4; ++i) mnuGraphBarWidth[size_t(i)]->setChecked(i == index);
    g.stats.SessionsBarWidth = kBarWidths[index];
    UpdateSessionsLog(false);
}

// ---- break points, display choice and boxes ----

void frmSessions::mnuSetBreakPoint_Click() {
    auto& st = g.stats;
    g.core.MsgInputPreset = {PlainMoney(st.SessionsBreakPointLow), PlainMoney(st.SessionsBreakPointHigh)};
    if (ShowMessage("Enter the break-point or range that you'd \rlike to use to sort this data:\r", "Set Break-point",
                    233, kHelpSessions) == kAnswerCancel)
        return;
    const Money a = g.core.MsgInputValue, b = g.core.MsgInputValue2;
    // The two amounts may be typed in either order: 50 and -20 are stored as -20 to 50.
    st.SessionsBreakPointLow = std::min(a, b);
    st.SessionsBreakPointHigh = std::max(a, b);
    const auto captions = OutcomeCaptions(st.SessionsBreakPointLow, st.SessionsBreakPointHigh);
    for (int i = 0; i < 3; ++i) Label1[size_t(i)]->setText(ToQt(captions[size_t(i)]));
    UpdateSessionsLog(false);
}

// The histogram and its axis, or the raw data and the statistics table.
void frmSessions::ShowView(bool data) {
    picHistogram->setVisible(!data);
    for (QWidget* w : {(QWidget*)lblVertAxis, (QWidget*)Label4, (QWidget*)lblHighGames}) w->setVisible(!data);
    for (QWidget* w : {(QWidget*)vsbRaw, (QWidget*)lblRaw[0], (QWidget*)lblRaw[1]}) w->setVisible(data);
    for (int i = 0; i < 15; ++i) {
        Label8[size_t(i)]->setVisible(data);
        lblCurrent[size_t(i)]->setVisible(data);
    }
}

void frmSessions::optDisplay_Click(int index) {
    const bool data = index == 1;
    ShowView(data);
    Form_Resize();
    auto& flags = g.stats.SessionsDisplayFlags;
    // The three outcome bits add up to at most 7, so a larger value means the data bit is set.
    // From 13 this gives 5, and choosing the data adds the 8 again.
    if (flags > 7) flags -= 8;
    if (optDisplay[1]->isChecked()) flags += 8;
}

void frmSessions::BoxChanged(SessionsBox* box) {
    // The count and share were worked out for the old limits and no longer apply once a box
    // changes.
    lblCurrent[15]->clear();
    lblCurrent[16]->clear();
    QPalette p = box->palette();
    p.setColor(QPalette::Text, ToQColor(ColorByValue(FromQt(box->text()))));
    box->setPalette(p);
}

void frmSessions::BoxKey(SessionsBox* box, QKeyEvent* e, bool& refuse) {
    if (e->text().isEmpty() || e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return;  // copy, paste, moves
    // A value and its deviation describe the same limit, so typing in one empties the other and
    // leaves no stale partner for the update to read.
    box->partner->clear();
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Enter works out the figures for the typed limits. The key is then refused, so the line
        // edit does not handle it as well.
        UpdateSessionsLog(false);
        refuse = true;
        return;
    }
    NumericField f;
    f.text = FromQt(box->text());
    f.selStart = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    f.selLength = int(box->selectedText().size());
    // Hands the filter a character code, with 8 for Backspace. The filter sets the key to 0 to
    // refuse it.
    int key = e->key() == Qt::Key_Backspace ? 8 : e->text().at(0).unicode();
    FilterNumericKey(f, key, 4, kOn);
    refuse = key == 0;
}

// ---- place and closing ----

// Only a move marks the game modified; a new size is kept without.
void frmSessions::Form_Deactivate() {
    // The place of a minimized window is not worth keeping, so the stored one stays.
    if (isMinimized()) return;
    auto& st = g.stats;
    const TwipsRect place = WindowPlaceTwips(this);
    if (float(place.top) != st.SessionsWindowTop || float(place.left) != st.SessionsWindowLeft)
        g.files.GameModified = kOn;
    StorePlace();
}
