/*
 * Shows a running script step by step and holds it until the user goes on. The interpreter's calls
 * arrive at QtStepDisplay, which creates the window over the open editor on the first step and
 * reuses it for later ones. The two sides meet in g.autobet.StepWait: the Next button and the
 * closing of the window both clear it. Closing also tells a close by the user, which turns
 * stepping off, from an Unload by the program, which leaves it on.
 */
#include "autobet/ui/frmSteps.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "autobet/ui/frmAutoBet.h"
#include "autoplay/AutoRoll.h"
#include "state/Globals.h"
#include "core/Messages.h"
#include "core/Ports.h"
#include "platform/Text.h"
#include "platform/WindowHelpers.h"
#include "stats/ui/StatsWidgets.h"

namespace {

constexpr int kHelpTopic = 630;
// Design places in twips.
constexpr double kMargin = 120, kButtonLeft = 6120, kButtonWidth = 1215, kButtonHeight = 375;
constexpr double kNextTop = 492, kLabelWidth = 5892, kLabelHeight = 612;
// The form's inner size follows from the button column: 6120 + 1215 + 120 = 7455 twips wide and
// 492 + 375 + 120 = 987 high.
constexpr double kFormWidth = kButtonLeft + kButtonWidth + kMargin, kFormHeight = kNextTop + kButtonHeight + kMargin;

frmAutoBet* OpenEditor() {
    // An editor widget counts only while AutoBetWindowOpen is set, so one that merely still exists
    // is not returned.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* editor = qobject_cast<frmAutoBet*>(w); editor && g.autobet.AutoBetWindowOpen) return editor;
    return nullptr;
}

}  // namespace

// The editor is the Qt parent, so destroying it destroys this window too. editor_ is a QPointer
// and is still tested before use, since it turns null when the editor goes.
frmSteps::frmSteps(frmAutoBet* editor) : QDialog(editor), editor_(editor) {
    setObjectName("frmSteps");
    setWindowTitle("Auto-Bet Steps");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 0, 0));
    setPalette(pal);
    setAutoFillBackground(true);

    lblStatus = new QLabel(this);
    lblStatus->setObjectName("lblStatus");
    lblStatus->setWordWrap(true);
    lblStatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont f = ArialFont(9);
    lblStatus->setFont(f);
    QPalette white = lblStatus->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    lblStatus->setPalette(white);
    lblStatus->setGeometry(Px(kMargin), Px(kMargin), Px(kLabelWidth), Px(kLabelHeight));

    cmdNextAutoBet = new QPushButton("&Next", this);
    cmdNextAutoBet->setObjectName("cmdNextAutoBet");
    cmdNextAutoBet->setGeometry(Px(kButtonLeft), Px(kNextTop), Px(kButtonWidth), Px(kButtonHeight));
    cmdNextAutoBet->setDefault(true);
    cmdHelp = new QPushButton("&Help", this);
    cmdHelp->setObjectName("cmdHelp");
    cmdHelp->setGeometry(Px(kButtonLeft), Px(kMargin), Px(kButtonWidth), Px(kButtonHeight));
    // Only the wait is released here. The window stays up with the old text until the next
    // ShowStep replaces it.
    connect(cmdNextAutoBet, &QPushButton::clicked, this, [] { g.autobet.StepWait = kOff; });
    connect(cmdHelp, &QPushButton::clicked, this, [] { Help().ShowTopic(kHelpTopic); });

    // Two items of a menu that is never shown.
    mnuStopAutobetting = new QAction("&Stop Auto-Betting", this);
    mnuStopAutobetting->setVisible(false);
    connect(mnuStopAutobetting, &QAction::triggered, this, [this] { mnuStopAutobetting_Click(); });
    mnuHelp = new QAction("&Help", this);
    mnuHelp->setVisible(false);
    connect(mnuHelp, &QAction::triggered, this, [] { Help().ShowTopic(kHelpTopic); });

    // The size must be set before Form_Load, which uses height() to place the window.
    setFixedSize(Px(kFormWidth), Px(kFormHeight));
    Form_Load();
}

void frmSteps::Form_Load() {
    if (editor_) {
        // Over the foot of the editor, from the left of its log pane: the
        // player list and the Active box at its top, which say whose script
        // is stepped, and the start of the script stay in sight. The frame
        // the window system gives this window is taken to be the editor's.
        const QRect editor = editor_->frameGeometry();
        // Height of the title bar and borders: the outer height less the inner one.
        const int frame = editor.height() - editor_->height();
        const int left = editor_->picLoggedBets->mapToGlobal(QPoint(0, 0)).x();
        // QRect::bottom() is the last row inside the rectangle, hence the + 1. With an editor
        // frame from 100 and 800 high, bottom() is 899; a window of 66 with a frame of 30 then
        // gets top 900 - 96 = 804.
        const int top = editor.bottom() + 1 - (height() + frame);
        // The position was worked out in pixels and is passed in twips, so it is scaled here.
        FitFormToWorkArea(this, 0, editor_, left * g.core.TwipsPerPixelX, top * g.core.TwipsPerPixelY);
        // Undone in closeEvent, which both ways of closing pass through.
        editor_->SetStepControlsEnabled(false);
    }
}

void frmSteps::ShowStep(const QString& caption, const QString& text) {
    setWindowTitle(caption);
    lblStatus->setText(text);
    show();
}

void frmSteps::Unload() {
    // Must be set before close(), because close() runs closeEvent at once and that reads the flag.
    unloadedByProgram_ = true;
    close();
}

void frmSteps::mnuStopAutobetting_Click() {
    auto& a = g.autobet;
    if (a.AutoBetRunning != kOn) return;
    if (ShowMessage("Do you want to interrupt auto-betting?", "Auto-Bet Active", 9222, 640) != kAnswerYes) return;
    a.AutoBetRunning = kOff;
    // AutoRollActive is read only after the answer: the message box's handling of a Yes may
    // already have stopped the run, and another toggle would then try to start a new one.
    if (g.autoplay.AutoRollActive) ToggleAutoRoll();
    // Closes without setting unloadedByProgram_, so this counts as a close by the user and
    // stepping is switched off as well.
    close();
}

void frmSteps::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(255, 0, 0));
    DrawFormBorder(p, width(), height());
}

void frmSteps::resizeEvent(QResizeEvent*) {
    const int m = lblStatus->y();
    const int w = cmdNextAutoBet->width(), h = cmdNextAutoBet->height();
    // Keeps the buttons one margin from the right edge, but no further left than m + w, so the
    // label keeps a positive width in a narrow window.
    const int left = std::max(width() - w - m, m + w);
    cmdNextAutoBet->move(left, cmdNextAutoBet->y());
    cmdHelp->move(left, cmdHelp->y());
    lblStatus->resize(left - 2 * m, std::max(height() - m, 2 * h));
}

void frmSteps::closeEvent(QCloseEvent* e) {
    auto& a = g.autobet;
    if (!unloadedByProgram_) {
        // Closed by the user: no more steps are shown.
        a.ShowSteps = kOff;
        if (editor_) editor_->mnuShowSteps->setChecked(false);
    }
    // Cleared for both kinds of close; otherwise the script would go on waiting for a button that
    // is gone.
    a.StepWait = kOff;
    a.ScriptPauseStart = SecondsSinceMidnight() - 0.6;
    if (editor_) editor_->SetStepControlsEnabled(true);
    e->accept();
    // Deletion waits for the event loop, as the window is still inside its own event handler. The
    // QPointer in QtStepDisplay then turns null, and the next step builds a new window.
    deleteLater();
}

void frmSteps::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) {
        Help().ShowTopic(kHelpTopic);
        return;
    }
    // QDialog's own handler would reject the dialog on Escape, so the key is swallowed here.
    if (e->key() == Qt::Key_Escape) return;  // only the close box closes it
    QDialog::keyPressEvent(e);
}

void QtStepDisplay::RestoreEditor() {
    if (frmAutoBet* editor = OpenEditor()) {
        if (editor->isMinimized()) editor->showNormal();
        editor->show();
    }
}

void QtStepDisplay::ShowStepsWindow(const std::string& caption, const std::string& text) {
    if (!window_) {
        frmAutoBet* editor = OpenEditor();
        if (!editor) {
            // Without an editor there is no window to press Next in, so the wait is released and
            // the script runs on.
            g.autobet.StepWait = kOff;
            return;
        }
        window_ = new frmSteps(editor);
    }
    window_->ShowStep(ToQt(caption), ToQt(text));
}

void QtStepDisplay::CloseStepsWindow() {
    if (window_) window_->Unload();
}

void QtStepDisplay::ShowStepsChanged() {
    if (frmAutoBet* editor = OpenEditor()) editor->mnuShowSteps->setChecked(g.autobet.ShowSteps != 0);
}
