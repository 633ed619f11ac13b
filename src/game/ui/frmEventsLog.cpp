#include "game/ui/frmEventsLog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QWheelEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <filesystem>

#include "state/Globals.h"
#include "core/Messages.h"
#include "core/Numeric.h"
#include "core/Ports.h"
#include "core/TextHelpers.h"
#include "game/EventsLogFile.h"
#include "game/EventsLogView.h"
#include "game/ui/FontMenu.h"
#include "platform/ToolWindows.h"
#include "platform/Printer.h"
#include "platform/Text.h"
#include "platform/WindowHelpers.h"

namespace {

constexpr int kMargin = 6;   // the picture's distance from the window's inner edges

// The eight event switches in menu order, with their captions.
struct EventSwitch { const char* caption; Flag PlayerState::*flag; };
const EventSwitch kEventSwitches[8] = {
    {"&Rolls", &PlayerState::RecordRolls},
    {"&Bets made/changed", &PlayerState::RecordBetChanges},
    {"Bets &won", &PlayerState::RecordBetsWon},
    {"Bets &lost", &PlayerState::RecordBetsLost},
    {"&CheckStacks changed", &PlayerState::RecordCheckStackChanges},
    {"&Passes/Misses/Points", &PlayerState::RecordPassesMisses},
    {"&Shooter changes", &PlayerState::RecordShooterChanges},
    {"B&ankroll changes", &PlayerState::RecordBankrollChanges},
};

// With the error_code form a path that can't be examined counts as no log, where the plain form
// would throw in the middle of a repaint.
bool LogExists() {
    std::error_code ec;
    return std::filesystem::exists(g.players.EventsLogPath, ec);
}

// Compares the file name alone, without regard to case, so a log of this name in another folder
// counts too. mnuNew_Click therefore also compares the whole path before it lets the default log
// be deleted.
bool IsDefaultLogName() { return EqualsNoCase(FileNameOf(g.players.EventsLogPath), "events log.txt"); }

QColor ToQColor(Color c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

}  // namespace

// The bars, the menus and both prompts are made first, because Form_Load marks the menu items and
// lays out the bars. Registering comes last, so a screen refresh can't reach a half-built window.
frmEventsLog::frmEventsLog(QWidget* owner)
    : ToolWindow({{&g.players.EventsLogWindowLeft, &g.players.EventsLogWindowTop, &g.players.EventsLogWindowWidth,
                  &g.players.EventsLogWindowHeight},
                 &g.players.EventsLogWindowOpen},
                 owner) {
    setObjectName("frmEventsLog");
    // Closing only hides the window. The same object is shown again later, and Reopened then loads
    // it anew through Form_Load.
    setAttribute(Qt::WA_DeleteOnClose, false);
    QFont f("Arial");
    f.setPointSizeF(9);
    setFont(f);

    auto* central = new QWidget(this);
    setCentralWidget(central);
    picEventsLog = new QWidget(central);
    picEventsLog->setObjectName("picEventsLog");
    // The picture is a plain widget with no class of its own, so its paint and wheel events are
    // handled in this window's eventFilter.
    picEventsLog->installEventFilter(this);
    picEventsLog->setFocusPolicy(Qt::StrongFocus);
    vsbEventsLog = new QScrollBar(Qt::Vertical, picEventsLog);
    vsbEventsLog->setObjectName("vsbEventsLog");
    vsbEventsLog->setRange(1, 1);
    hsbEventslog = new QScrollBar(Qt::Horizontal, picEventsLog);
    hsbEventslog->setObjectName("hsbEventslog");
    // One step is the width of a space, so in a fixed-pitch font the text moves by whole
    // characters, up to 100 of them.
    hsbEventslog->setRange(0, 100);
    hsbEventslog->setPageStep(10);
    // Arrow and page clicks come through here. Drags are left out because sliderMoved reports
    // them, and the two need different sums: a click moves on from the present top line, a drag
    // names a place in the whole log.
    connect(vsbEventsLog, &QScrollBar::actionTriggered, this, [this](int action) {
        if (action == QAbstractSlider::SliderMove) return;
        // The value is applied once the action has moved the bar.
        QMetaObject::invokeMethod(this, [this] { VerticalChanged(vsbEventsLog->value()); }, Qt::QueuedConnection);
    });
    connect(vsbEventsLog, &QScrollBar::sliderMoved, this, [this](int v) { VerticalDragged(v); });
    connect(hsbEventslog, &QScrollBar::valueChanged, this, [this] { Refresh(); });

    QMenu* file = menuBar()->addMenu("&File");
    mnuNew = file->addAction("&New", this, [this] { mnuNew_Click(); });
    mnuOpen = file->addAction("&Open ...", this, [this] { mnuOpen_Click(); });
    mnuSaveAs = file->addAction("Save &as ...", this, [this] { mnuSaveAs_Click(); });
    mnuPrint = file->addAction("&Print", this, [this] { mnuPrint_Click(); });

    auto& p = g.players;
    QMenu* options = menuBar()->addMenu("&Options");
    // The member pointer lets one helper serve every switch. The handler hangs on toggled, which
    // setChecked also emits, so code that only wants to show a state has to block the signal, as
    // Form_Load does.
    auto toggle = [this](QMenu* menu, const char* caption, Flag PlayerState::*flag) {
        QAction* a = menu->addAction(caption);
        a->setCheckable(true);
        connect(a, &QAction::toggled, this, [flag](bool on) {
            g.players.*flag = ToFlag(on);
            g.files.GameModified = kOn;
        });
        return a;
    };
    mnuRecordEventsActive = toggle(options, "&Record events", &PlayerState::RecordEvents);
    QMenu* record = options->addMenu("Record these &events");
    mnuRecordAll = record->addAction("Select &all events");
    mnuDeselectAllEvents = record->addAction("&Deselect all events");
    record->addSeparator();
    for (int i = 0; i < 8; ++i) mnuRecordItem[i] = toggle(record, kEventSwitches[i].caption, kEventSwitches[i].flag);
    // setChecked emits toggled only for items that change, so with all eight already on "Select
    // all events" writes no flag, and the handler marks the game modified itself. The copy "on =
    // on" is there because a lambda can't portably capture a structured binding by name.
    for (auto [action, on] : {std::pair{mnuRecordAll, true}, std::pair{mnuDeselectAllEvents, false}})
        connect(action, &QAction::triggered, this, [this, on = on] {
            for (QAction* a : mnuRecordItem) a->setChecked(on);
            g.files.GameModified = kOn;
        });
    mnuClearLog = toggle(options, "&Clear log when new sessions start", &PlayerState::ClearLogOnNewSession);
    mnuKeepLatestRollOnTop = toggle(options, "&Scroll new rolls to the top", &PlayerState::ScrollNewRollsToTop);
    QMenu* font = options->addMenu("F&ont");
    // Italic and bold lead to LayOut and not just to Refresh, since another style can change the
    // line height and with it the number of rows that fit.
    const FontMenu fm = AddFontMenu(font, p.EventsLogFontItalic, p.EventsLogFontBold, [this] { LayOut(); },
                                    [this](int i) { mnuFontSize_Click(i); });
    mnuFontItalic = fm.italic;
    mnuFontBold = fm.bold;
    for (int i = 0; i < 3; ++i) mnuFontSizeItem[i] = fm.size[i];
    options->addSeparator();
    mnuFind = options->addAction("&Find ...", QKeySequence("Ctrl+F"), this, [this] { mnuFind_Click(); });
    mnuFindNext = options->addAction("Find &next", QKeySequence(Qt::Key_F3), this, [this] { Find(1); });
    mnuFindPrevious =
        options->addAction("Find pre&vious", QKeySequence(Qt::SHIFT | Qt::Key_F3), this, [this] { Find(-1); });
    mnuHelp = menuBar()->addAction("&Help", this, [] { Help().ShowTopic(303); });

    // On cancel it returns false with path and the remembered folder untouched. The folder is
    // stored with a closing slash. The dialog's own overwrite question is off because
    // mnuSaveAs_Click asks it.
    chooseFile = [this](const QString& caption, bool save, std::string& path) {
        const QString start = ToQt(g.players.EventsLogFolder.empty() ? g.core.AppFolder : g.players.EventsLogFolder);
        const QString filter = "Text files (*.txt);;All files (*.*)";
        QFileDialog dlg(this, caption, start, filter);
        dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
        dlg.selectFile(ToQt(FileNameOf(g.players.EventsLogPath)));
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
        path = FromQt(dlg.selectedFiles().first());
        g.players.EventsLogFolder = FromQt(QFileInfo(dlg.selectedFiles().first()).absolutePath()) + "/";
        return true;
    };
    // The ok flag tells a cancelled prompt from an empty answer, which the returned text alone
    // could not.
    askFindText = [this](const QString& proposed, QString& answer) {
        bool ok = false;
        answer = QInputDialog::getText(this, "Find",
                                       "Enter the text you'd like to find:\n\nIf found, the line will scroll to the "
                                       "top of the events log.",
                                       QLineEdit::Normal, proposed, &ok);
        return ok;
    };

    // Without a stored size the window starts at 640 by 420, set before FitFormToWorkArea places
    // it.
    if (p.EventsLogWindowWidth <= 0 || p.EventsLogWindowHeight <= 0) resize(640, 420);
    FitFormToWorkArea(this, 0, owner, p.EventsLogWindowLeft, p.EventsLogWindowTop, p.EventsLogWindowWidth,
                      p.EventsLogWindowHeight);
    Form_Load();
    RegisterScreen(ScreenId::EventsLog, this);
}

// Runs from the constructor and again at each reopening, so it only sets states and creates
// nothing. The font size comes after the marks because that call also lays out and paints the
// window.
void frmEventsLog::Form_Load() {
    auto& p = g.players;
    // The menu marks follow the switches and the font flags, without
    // counting as a change of them.
    auto mark = [](QAction* item, bool on) {
        const QSignalBlocker quiet(item);
        item->setChecked(on);
    };
    mark(mnuRecordEventsActive, p.RecordEvents != kOff);
    // The dot binds tighter than ".*", so the table entry's member pointer is fetched first and
    // then applied to p.
    for (int i = 0; i < 8; ++i) mark(mnuRecordItem[i], p.*kEventSwitches[i].flag != kOff);
    mark(mnuClearLog, p.ClearLogOnNewSession != kOff);
    mark(mnuKeepLatestRollOnTop, p.ScrollNewRollsToTop != kOff);
    mark(mnuFontItalic, p.EventsLogFontItalic == kOn);
    mark(mnuFontBold, p.EventsLogFontBold == kOn);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQColor(g.table.TableColors[43]));
    setPalette(pal);
    setAutoFillBackground(true);
    SetCaption();
    mnuFontSize_Click(3);
    MarkWindowOpen(p.EventsLogWindowOpen);
}

// Answers from the stored open flag, not from whether Qt shows the window at the moment.
bool frmEventsLog::IsOpen() const { return g.players.EventsLogWindowOpen != kOff; }

void frmEventsLog::Reload() {
    SetCaption();
    Refresh();
}

frmEventsLog::~frmEventsLog() {
    // Taken off the register first, so no later screen refresh calls a window that is being
    // destroyed.
    RegisterScreen(ScreenId::EventsLog, nullptr);
    // Released while shown, it flushes as a close does; the open flag is the
    // tool window's to clear, and only for a window still shown.
    if (isVisible()) EventsLog().Flush();
}

// A log named "My Dice.txt" gives "Events Log (my dice.txt)"; the default name gives the plain
// title.
void frmEventsLog::SetCaption() {
    setWindowTitle(IsDefaultLogName() ? QString("Events Log")
                                      : "Events Log (" + ToQt(ToLower(FileNameOf(g.players.EventsLogPath))) + ")");
}

// LayOut measures with this font and PaintLog draws with it. Both must take it from here, or the
// rows would no longer match LineHeight. The type hint asks for another typewriter face where
// Courier New is not installed.
QFont frmEventsLog::BuildFont() const {
    QFont f("Courier New");
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSizeF(fontSize_);
    f.setBold(g.players.EventsLogFontBold == kOn);
    f.setItalic(g.players.EventsLogFontItalic == kOn);
    return f;
}

// Index 3 only reads the stored size, with 9 for a stored zero or less. The other indexes step
// from the present size and store the result as a whole number. Each ends in LayOut, since the
// line height changes with the size.
void frmEventsLog::mnuFontSize_Click(int index) {
    auto& p = g.players;
    if (index == 3) fontSize_ = p.EventsLogFontSize > 0 ? p.EventsLogFontSize : 9;
    else {
        fontSize_ = EventsLogFontSizeStep(fontSize_, index);
        p.EventsLogFontSize = int32_t(CLng(fontSize_));
    }
    MarkFontSize({mnuFontItalic, mnuFontBold, {mnuFontSizeItem[0], mnuFontSizeItem[1], mnuFontSizeItem[2]}}, fontSize_);
    LayOut();
}

// Measures the line, places the picture and its bars, and works out how many whole lines fit. With
// a picture 400 high, a bar of 16 and lines of 15, (400 - 16) / 15 gives 25 rows and a page step
// of 24. A minimised window is left alone, as its size says nothing about the pane.
void frmEventsLog::LayOut() {
    if (isMinimized()) return;
    LineHeight = int(CLng(QFontMetrics(BuildFont()).height()));
    QWidget* c = centralWidget();
    const int hsbH = hsbEventslog->sizeHint().height(), vsbW = vsbEventsLog->sizeHint().width();
    // However small the window gets, room stays for one line above the horizontal bar, and for
    // twice the vertical bar's width, so no bar gets a negative size.
    const int h = std::max(c->height() - 2 * kMargin, hsbH + LineHeight);
    const int w = std::max(c->width() - 2 * kMargin, 2 * vsbW);
    picEventsLog->setGeometry(kMargin, kMargin, w, h);
    vsbEventsLog->setGeometry(w - vsbW, 0, vsbW, h - hsbH);
    hsbEventslog->setGeometry(0, h - hsbH, w - vsbW, hsbH);
    // A new image has undefined contents until PaintLog fills it, which is why this method must
    // end in Refresh. At least one pixel each way keeps it a valid image to paint on.
    picEventsLogBuild = QImage(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);
    const int fit = LineHeight > 0 ? (h - hsbH) / LineHeight : 1;
    rowsShown_ = std::max(fit, 1);
    vsbEventsLog->setPageStep(fit > 2 ? fit - 1 : 1);
    Refresh();
}

void frmEventsLog::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    LayOut();
}

// The image is redrawn at once, so LineCount and the bar are current on return. Only the copy to
// the screen waits for the next paint event.
void frmEventsLog::Refresh() {
    PaintLog();
    picEventsLog->update();
}

// The leading "::" picks the free function; without it the method would call itself without end.
void frmEventsLog::BuildEventsLogRef() { ::BuildEventsLogRef(); }

// The white fill comes first, so each early return leaves an empty page and not the lines of the
// log shown before.
void frmEventsLog::PaintLog() {
    auto& p = g.players;
    picEventsLogBuild.fill(Qt::white);
    EventsLog().Flush();   // every finished event is on disk before it is read
    if (!LogExists()) return;
    // A rebuild is needed only when the index no longer fits the file, and it must come before the
    // line count and the reading of lines, which follow the index.
    if (!EventsLogIndexCurrent()) BuildEventsLogRef();
    QPainter painter(&picEventsLogBuild);
    const QFont font = BuildFont();
    painter.setFont(font);
    const QFontMetrics fm(font);
    // At bar value 12 and a space 8 pixels wide the text starts 96 pixels to the left of the edge.
    const int offset = int(CLng(double(hsbEventslog->value()) * fm.horizontalAdvance(' ')));
    LineCount = EventsLogLineCount();
    if (LineCount == 0) return;
    // A top line of 500 becomes 40 in a log of 40 lines. The return for an empty log has to stand
    // before this, since clamp is undefined when its upper limit is below the lower one.
    p.EventsLogTopLine = int32_t(std::clamp<int64_t>(p.EventsLogTopLine, 1, LineCount));
    // While the slider is held, setValue can itself emit sliderMoved. The flag makes
    // VerticalDragged ignore that, so painting doesn't start another round of scrolling.
    SettingScrollBar = true;
    vsbEventsLog->setMaximum(EventsLogBarMaximum(BarTops()));
    vsbEventsLog->setValue(EventsLogBarValue(std::min<int64_t>(p.EventsLogTopLine, BarTops()), BarTops()));
    lastBarValue_ = vsbEventsLog->value();
    SettingScrollBar = false;

    const int height = picEventsLogBuild.height();
    // One row more than fits, so a line cut off at the foot is drawn too: 400 / 15 + 1 reads 27
    // lines. Only those are read, whatever the length of the log.
    const int rows = LineHeight > 0 ? height / LineHeight + 1 : 1;
    int y = 0;
    for (const std::string& line : ReadEventsLogLines(p.EventsLogTopLine, rows)) {
        const QString text = ToQt(line);
        const bool blue = IsHighlightedLogLine(line);
        size_t b = 0, e = 0;
        // The box is measured from the start of the line to both ends of the total. With the total
        // starting at 240 pixels, ending at 256 and no offset it runs from 238 to 258, two pixels
        // of margin on each side. It is filled before the text is drawn, or it would cover the
        // digits.
        if (IsRollLogLine(line) && RollTotalSpan(line, b, e)) {
            const int a = fm.horizontalAdvance(ToQt(line.substr(0, b)));
            const int z = fm.horizontalAdvance(ToQt(line.substr(0, e)));
            painter.fillRect(QRect(QPoint(a - offset - 2, y), QPoint(z - offset + 2, y + LineHeight - 1)),
                             QColor(0, 255, 255));
        }
        painter.setPen(blue ? QColor(0, 0, 255) : QColor(0, 0, 0));
        // drawText takes the baseline, so the ascent is added to the row's top edge.
        painter.drawText(QPoint(-offset, y + fm.ascent()), text);
        y += LineHeight;
        if (y > height) break;
    }
}

bool frmEventsLog::eventFilter(QObject* watched, QEvent* event) {
    // Only the part above the horizontal bar is copied. Returning true ends the event here, so the
    // plain widget doesn't handle it as well.
    if (watched == picEventsLog && event->type() == QEvent::Paint) {
        QPainter painter(picEventsLog);
        const int h = picEventsLog->height() - hsbEventslog->height();
        painter.drawImage(QPoint(0, 0), picEventsLogBuild, QRect(0, 0, picEventsLogBuild.width(), h));
        return true;
    }
    if (watched == picEventsLog && event->type() == QEvent::Wheel) {
        // Three lines a notch, within the bar's range of top lines.
        auto& p = g.players;
        // A notch is 120 units, and fine wheels and touchpads send less at a time. Three turns of
        // 50 add up to 150: one notch is used and 30 are kept for the next event. Division rounds
        // towards zero, so turns the other way gather in the same manner.
        wheelDelta_ += static_cast<QWheelEvent*>(event)->angleDelta().y();
        const int notches = wheelDelta_ / 120;
        wheelDelta_ -= notches * 120;
        if (notches != 0 && LineCount > 0) {
            const int64_t top = std::min<int64_t>(p.EventsLogTopLine, BarTops());
            p.EventsLogTopLine = int32_t(std::clamp<int64_t>(top - 3 * notches, 1, BarTops()));
            Refresh();
        }
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmEventsLog::paintEvent(QPaintEvent* e) {
    QMainWindow::paintEvent(e);
    QPainter painter(this);
    DrawFormBorder(painter, width(), height());
    // The picture's place is relative to the central widget, while the frame is drawn on the
    // window itself, below the menu bar, so the central widget's position is added.
    const QRect r = picEventsLog->geometry().translated(centralWidget()->pos());
    Draw3DFrameOnForm(painter, false, 2, r.left(), r.width(), r.top(), r.height());
}

// 100 lines in 25 rows give 76 tops; 10 lines would give -14 and are held at 1, so the clamps that
// use this as their upper limit stay valid.
int64_t frmEventsLog::BarTops() const { return std::max<int64_t>(1, LineCount - rowsShown_ + 1); }

// Runs later than the click that caused it, so the log may have been reset in between; a line
// count of zero then ends it. The new top follows from the old top and the bar's old and new
// values, which is why lastBarValue_ has to be kept up to date wherever the bar is moved.
void frmEventsLog::VerticalChanged(int value) {
    if (SettingScrollBar || LineCount == 0) return;
    auto& p = g.players;
    const int64_t top = std::min<int64_t>(p.EventsLogTopLine, BarTops());
    p.EventsLogTopLine = int32_t(EventsLogTopAfterClick(top, value, lastBarValue_, BarTops()));
    lastBarValue_ = value;
    Refresh();
}

// Here the bar's value alone decides the top line, with no regard to the earlier one. It is still
// noted, so a click after the drag is measured from the right place.
void frmEventsLog::VerticalDragged(int value) {
    if (SettingScrollBar || LineCount == 0) return;
    g.players.EventsLogTopLine = int32_t(EventsLogTopAfterDrag(value, BarTops()));
    lastBarValue_ = value;
    Refresh();
}

void frmEventsLog::keyPressEvent(QKeyEvent* e) {
    if (const int item = FontSizeKeyItem(e); item >= 0) {
        mnuFontSize_Click(item);
        return;
    }
    QMainWindow::keyPressEvent(e);
}

// The log's place alone never marks the game modified.
void frmEventsLog::Form_Deactivate() {
    // A minimised window leaves the stored place as it was.
    if (!isMinimized()) StorePlace();
}

void frmEventsLog::Form_Unload() { EventsLog().Flush(); }

// Called once the log path has changed. With LineCount at zero, a scroll still waiting from the
// old log does nothing until Refresh has counted the new one. The bar is put back under the flag,
// as in PaintLog.
void frmEventsLog::ResetView() {
    g.players.EventsLogTopLine = 1;
    LineCount = 0;
    SettingScrollBar = true;
    vsbEventsLog->setMaximum(1);
    vsbEventsLog->setValue(1);
    SettingScrollBar = false;
    lastBarValue_ = 1;
    g.files.GameModified = kOn;
    picEventsLog->setFocus();
    Refresh();
}

// Cancel at the first question, or a Save as that is given up or fails, leaves the present log in
// use. Yes renames it first; No lets it be deleted, but only if it is the very file at the default
// path.
void frmEventsLog::mnuNew_Click() {
    auto& p = g.players;
    const std::string defaultPath = g.core.AppFolder + "Events Log.txt";
    bool deleteDefault = false;
    if (IsDefaultLogName()) {
        const int answer = ShowMessage("This log needs to be re-named if you want to save it.\r\rDo you want to "
                                       "re-name it now?",
                                       "Save Events Log?", 5134, 105);
        if (answer == kAnswerCancel) return;
        if (answer == kAnswerYes && !mnuSaveAs_Click()) return;
        deleteDefault = answer == kAnswerNo && p.EventsLogPath == defaultPath;
    }
    // The log with another name stays on disk. An older default log that
    // nobody was asked about is kept unless the user agrees to delete it.
    std::error_code ec;
    // Asked only when the log in use is not the default file, so nobody gets both questions about
    // the same file.
    if (!deleteDefault && p.EventsLogPath != defaultPath && std::filesystem::exists(defaultPath, ec)) {
        deleteDefault = ShowMessage("\"Events Log.txt\" still holds events logged earlier.\r\rDo you want to delete "
                                    "them and start it empty?",
                                    "New Events Log", 9222, 105) == kAnswerYes;
    }
    DeleteEventsLogFiles(deleteDefault ? defaultPath : std::string());
    p.EventsLogPath = defaultPath;
    SetCaption();
    ResetView();
}

// Nothing changes until a path is chosen and the file is found. The check is repeated here because
// chooseFile can be replaced and need not look for the file itself.
void frmEventsLog::mnuOpen_Click() {
    std::string path;
    if (!chooseFile("Open Events Log", false, path)) return;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        ShowMessage("File not found\r\rCheck path and file name", "Error", 0x1, 303);
        return;
    }
    ChooseEventsLog(path);
    SetCaption();
    ResetView();
}

// Declining to overwrite returns to the file dialog for another name, and only cancelling it
// leaves the loop with false. Choosing the log's own path skips the question. mnuNew_Click relies
// on the result: true means the log now stands under the chosen path. The lines stay the same, so
// the view keeps its top line.
bool frmEventsLog::mnuSaveAs_Click() {
    std::string path;
    for (;;) {
        if (!chooseFile("Save Events Log As", true, path)) return false;
        std::error_code ec;
        if (path == g.players.EventsLogPath || !std::filesystem::exists(path, ec)) break;
        if (ShowMessage(path + " is already on file.\r\rDo you want to overwrite it?", "Save Events Log As", 0x2006,
                        303) == kAnswerYes) {
            std::filesystem::remove(path, ec);
            break;
        }
    }
    if (!MoveEventsLog(path)) {
        ShowMessage("The events log could not be saved as\r\r" + path + "\r\r" + g.core.LastErrorText, "Error", 0x201,
                    303);
        return false;
    }
    SetCaption();
    g.files.GameModified = kOn;
    Refresh();
    return true;
}

// The text is kept in lower case and proposed in that form the next time. Cancelling or an empty
// answer keeps the previous search text for Find next and Find previous.
void frmEventsLog::mnuFind_Click() {
    QString answer;
    if (!askFindText(ToQt(SearchText), answer)) return;
    const std::string text = ToLower(FromQt(answer));
    if (text.empty()) return;
    SearchText = text;
    Find(1);
}

void frmEventsLog::Find(int direction) {
    if (LineCount == 0) return;
    // A positive result is the line found, zero means none and a negative one a cancelled search,
    // which ends without a message. The search is given the present top line, so repeated calls go
    // on from the last hit.
    const int64_t hit = LogExists() ? FindInEventsLog(SearchText, direction, g.players.EventsLogTopLine) : 0;
    if (hit < 0) return;   // cancelled
    if (hit == 0) {
        ShowMessage("Text not found.", "Search Results", 0x1, 302);
        return;
    }
    g.players.EventsLogTopLine = int32_t(hit);
    Refresh();
}

// Counts the lines anew, since events may have been logged after the last repaint. The whole log
// is printed, not just the lines on view, with the same colour rule as in the window.
void frmEventsLog::mnuPrint_Click() {
    EventsLog().Flush();
    if (LogExists()) {
        if (!EventsLogIndexCurrent()) BuildEventsLogRef();
        LineCount = EventsLogLineCount();
    }
    if (!LogExists() || LineCount == 0) {
        ShowMessage("There are no logged events to print.", "Print Events Log", 0x201, 210);
        return;
    }
    if (!ConfirmPrint()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PrintJob job("Rollwise Events Log");
    if (!job.Ok()) {
        // The wait cursor is taken off before the message appears, and again at the normal end;
        // each override needs its own restore.
        QApplication::restoreOverrideCursor();
        SetLastError("Printer not available", 482, "frmEventsLog mnuPrint");
        ShowMessage("An error has occurred which prevents printing.", "Error", 0x201, 210);
        return;
    }
    job.SetFont("Arial", 15);
    job.NewLine();
    job.PrintCentred("Rollwise Events Log");
    job.SetFont("Arial", 10);
    job.PrintCentred(PrintoutDateTime());
    job.SetFont("Arial", 9);
    const std::string name = g.players.EventsLogPath.empty() ? "untitled" : FileNameOf(g.players.EventsLogPath);
    job.PrintCentred("Events Log File:  " + ToQt(name));
    job.NewLine();
    for (const std::string& line : ReadAllEventsLogLines()) {
        job.SetColor(IsHighlightedLogLine(line) ? QColor(0, 0, 255) : QColor(0, 0, 0));
        job.PrintLine(ToQt(line));
    }
    FinishPrintJob(job);
    QApplication::restoreOverrideCursor();
}
