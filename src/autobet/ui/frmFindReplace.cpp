/*
 * Lays out the search dialog in code and links it to the shared FindReplaceState. Find Next,
 * Replace and Replace All run the same sequence: TakeBoxes stores the controls in the state, a
 * search function without arguments does the work, and ShowState refills the two lists and their
 * texts from the state. That order matters, because ShowState would otherwise replace fresh input
 * with the stored texts. Closing hides the dialog, so its controls keep their contents, and
 * activated_ tells the first activation of an opening from later ones.
 */
#include "autobet/ui/frmFindReplace.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "autobet/editor/FindReplace.h"
#include "core/Ports.h"
#include "platform/Text.h"
#include "platform/WindowHelpers.h"

namespace {

int Px(double twips) { return int(twips / 15.0 + 0.5); }

// The text goes in last: clear() empties the edit field, and the first item added to an empty box
// becomes current and puts its own text there.
void ShowHistory(QComboBox* box, const std::vector<std::string>& history, const std::string& text) {
    box->clear();
    for (const std::string& t : history) box->addItem(ToQt(t));
    box->setEditText(ToQt(text));
}

}  // namespace

frmFindReplace::frmFindReplace(QWidget* editor) : QDialog(editor) {
    setObjectName("frmFindReplace");
    setWindowTitle("Find/Replace");
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setModal(false);
    QFont f("Arial");
    f.setPointSize(9);
    setFont(f);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);
    setAutoFillBackground(true);
    auto place = [](QWidget* w, int l, int t, int wd, int h) { w->setGeometry(Px(l), Px(t), Px(wd), Px(h)); };
    auto* label1 = new QLabel("F&ind What:", this);
    place(label1, 240, 300, 1215, 255);
    cmbFind = new QComboBox(this);
    cmbFind->setObjectName("cmbFind");
    cmbFind->setEditable(true);
    // Enter adds nothing to the list by itself; the items come from the history in the search
    // state.
    cmbFind->setInsertPolicy(QComboBox::NoInsert);
    place(cmbFind, 1560, 240, 3255, 345);
    label1->setBuddy(cmbFind);
    auto* label2 = new QLabel("R&eplace With:", this);
    place(label2, 240, 780, 1335, 255);
    cmbReplace = new QComboBox(this);
    cmbReplace->setObjectName("cmbReplace");
    cmbReplace->setEditable(true);
    cmbReplace->setInsertPolicy(QComboBox::NoInsert);
    place(cmbReplace, 1560, 720, 3255, 345);
    label2->setBuddy(cmbReplace);
    chkMatchCase = new QCheckBox("&Match case", this);
    chkMatchCase->setObjectName("chkMatchCase");
    place(chkMatchCase, 240, 1320, 1335, 255);
    auto* label3 = new QLabel("&Direction:", this);
    place(label3, 2880, 1380, 855, 255);
    cmbDirection = new QComboBox(this);
    cmbDirection->setObjectName("cmbDirection");
    cmbDirection->addItems({"Up", "Down"});
    cmbDirection->setCurrentIndex(1);
    place(cmbDirection, 3720, 1320, 1095, 345);
    label3->setBuddy(cmbDirection);
    cmdFindNext = new QPushButton("&Find Next", this);
    cmdReplace = new QPushButton("&Replace", this);
    cmdReplaceAll = new QPushButton("Replace &All", this);
    cmdHelp = new QPushButton("&Help", this);
    int top = 240;
    for (QPushButton* b : {cmdFindNext, cmdReplace, cmdReplaceAll, cmdHelp}) {
        place(b, 5040, top, 1215, 375);
        top += 480;
        // In a dialog a focused auto-default button would take over Enter; with that off, Enter
        // stays with Find Next.
        b->setAutoDefault(false);
    }
    cmdFindNext->setDefault(true);
    setFixedSize(Px(6528), Px(2316));  // the designed inner size
    connect(cmdFindNext, &QPushButton::clicked, this, [this] {
        TakeBoxes();
        FindNextInDirection();
        ShowState();
    });
    connect(cmdReplace, &QPushButton::clicked, this, [this] {
        TakeBoxes();
        ReplaceSelected();
        ShowState();
    });
    connect(cmdReplaceAll, &QPushButton::clicked, this, [this] {
        TakeBoxes();
        ReplaceAll();
        ShowState();
    });
    connect(cmdHelp, &QPushButton::clicked, this, [] { Help().ShowTopic(620); });
    FitFormToWorkArea(this, 2, editor, 0, 0, 6528, 2316);
}

void frmFindReplace::TakeBoxes() {
    FindReplaceState& s = FindReplace();
    s.findWhat = FromQt(cmbFind->currentText());
    s.replaceWith = FromQt(cmbReplace->currentText());
    s.matchCase = chkMatchCase->isChecked();
    // The direction is told by the item's text, so "Down" here must match the item added in the
    // constructor; any other text means up.
    s.down = cmbDirection->currentText() == "Down";
}

void frmFindReplace::ShowState() {
    const FindReplaceState& s = FindReplace();
    ShowHistory(cmbFind, s.findHistory, s.findWhat);
    ShowHistory(cmbReplace, s.replaceHistory, s.replaceWith);
}

bool frmFindReplace::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) {
        // The first activation after opening leaves the focus alone; coming back from another
        // window puts it in the find box.
        if (activated_) cmbFind->setFocus();
        activated_ = true;
    }
    return QDialog::event(e);
}

void frmFindReplace::closeEvent(QCloseEvent* e) {
    // It stays loaded: the texts, lists and choices wait for the next opening.
    e->ignore();
    // The next opening counts as new, so its first activation again leaves the focus where it is.
    activated_ = false;
    hide();
    if (parentWidget()) parentWidget()->activateWindow();
}
