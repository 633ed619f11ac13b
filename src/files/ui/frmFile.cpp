/*
 * Lets the user pick a folder and a file name for one FileDialogRequest, and hands the choice to
 * FileDialogAccept, which decides whether the dialog may close. Folder tree, drive box and home
 * jump all go through SetFolder, which keeps currentFolder_, the tree and the file list in step;
 * the type box changes patterns_ and lists the files again. Each way out leaves its answer in
 * g.core.MsgResult and passes through Form_Unload, which remembers the window's place and the
 * folder once.
 */
#include "files/ui/frmFile.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QCloseEvent>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QTreeView>

#include "state/Globals.h"
#include "core/Messages.h"
#include "core/Ports.h"
#include "core/TextHelpers.h"
#include "state/PathPolicy.h"
#include "core/Records.h"
#include "table/ScreenRefresh.h"
#include "platform/QtSurface.h"
#include "platform/Text.h"
#include "platform/WindowHelpers.h"
#include "rollfiles/DiceRollFile.h"
#include "commands/RollFileCommands.h"

namespace {

// The folder remembered for each kind of file; nullptr for any other kind.
std::string* KindFolder(const std::string& kind) {
    // The pointers lead into g.core, so writing through one changes the remembered folder itself,
    // as Form_Unload does. The same six folders travel in the game file's records 5 to 10. The
    // kind must match exactly, capitals included.
    auto& c = g.core;
    if (kind == "Session file") return &c.SessionFileFolder;
    if (kind == "Auto-bet file") return &c.AutoBetFileFolder;
    if (kind == "Roll file") return &c.RollFileFolder;
    if (kind == "Prob file") return &c.ProbFileFolder;
    if (kind == "Sessions log file") return &c.SessionsLogFolder;
    if (kind == "Events log file") return &c.EventsLogFolder;
    return nullptr;
}

// "/games" becomes "/games/", while the root "/" stays as it is.
QString WithSlash(QString f) { return f.endsWith('/') ? f : f + '/'; }

}  // namespace

frmFile::frmFile(const FileDialogRequest& request, QWidget* owner) : QDialog(owner), request_(request) {
    setObjectName("frmFile");
    setProperty("tag", "frmFile");
    setWindowTitle(ToQt(FileDialogCaption(request.purpose)));
    // The dialog can be sized but offers no minimize or maximize button.
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    QFont f = ArialFont(9);
    setFont(f);

    lblFolder = new QLabel("&Folder:");
    folders_ = new QFileSystemModel(this);
    folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    folders_->setRootPath("/");
    dirDirectory = new QTreeView;
    dirDirectory->setObjectName("dirDirectory");
    dirDirectory->setModel(folders_);
    // Column 0 holds the folder name; the model's other columns, such as size and date, are
    // hidden.
    for (int c = 1; c < folders_->columnCount(); ++c) dirDirectory->hideColumn(c);
    dirDirectory->setHeaderHidden(true);
    dirDirectory->setContextMenuPolicy(Qt::PreventContextMenu);
    // Mouse events of a scrolling view arrive at its viewport, so the filter has to sit there to
    // see the right click. The context menu is turned off above to leave that button to
    // eventFilter.
    dirDirectory->viewport()->installEventFilter(this);
    lblDrive = new QLabel("Dri&ve:");
    drvDrive = new QComboBox;
    drvDrive->setObjectName("drvDrive");
    for (const QFileInfo& d : QDir::drives()) drvDrive->addItem(d.absolutePath());
    lblFilename = new QLabel("File &Name:");
    txtFileName = new QLineEdit;
    txtFileName->setObjectName("txtFileName");
    // No length of its own: a full path typed here is taken whole.
    txtFileName->installEventFilter(this);
    filFiles = new QListWidget;
    filFiles->setObjectName("filFiles");
    filFiles->installEventFilter(this);
    lblFiletype = new QLabel("List Files of &Type");
    cmbFileTypes = new QComboBox;
    cmbFileTypes->setObjectName("cmbFileTypes");
    // Editable, so that the user can type patterns of their own besides the listed filters.
    cmbFileTypes->setEditable(true);
    cmdOK = new QPushButton("&OK");
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    cmdHelp = new QPushButton("&Help");
    cmdCancel = new QPushButton("&Close");
    cmdCancel->setObjectName("cmdCancel");
    // A label's buddy takes the focus when the label's Alt key is pressed, for example Alt+F for
    // the folder tree.
    lblFolder->setBuddy(dirDirectory);
    lblDrive->setBuddy(drvDrive);
    lblFilename->setBuddy(txtFileName);
    lblFiletype->setBuddy(cmbFileTypes);

    // The folder column and the file column, with a splitter between them.
    auto* left = new QWidget;
    auto* l = new QGridLayout(left);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(lblFolder, 0, 0);
    l->addWidget(dirDirectory, 1, 0);
    l->addWidget(lblDrive, 2, 0);
    l->addWidget(drvDrive, 3, 0);
    auto* right = new QWidget;
    auto* r = new QGridLayout(right);
    r->setContentsMargins(0, 0, 0, 0);
    r->addWidget(lblFilename, 0, 0);
    r->addWidget(txtFileName, 1, 0);
    r->addWidget(filFiles, 2, 0);
    r->addWidget(lblFiletype, 3, 0);
    r->addWidget(cmbFileTypes, 4, 0);
    auto* split = new QSplitter;
    split->addWidget(left);
    split->addWidget(right);
    split->setChildrenCollapsible(false);
    // The folder column keeps its width when the dialog is sized; the file
    // column takes the rest.
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addSpacing(lblFolder->sizeHint().height());
    for (QPushButton* b : {cmdOK, cmdHelp, cmdCancel}) buttons->addWidget(b);
    buttons->addStretch();
    auto* all = new QHBoxLayout(this);
    all->setContentsMargins(16, 6, 16, 12);
    all->addWidget(split, 1);
    all->addLayout(buttons);

    for (const std::string& filter : request.filters) cmbFileTypes->addItem(ToQt(filter));
    // The type box is wide enough for every filter to show whole, up to
    // twice its designed width: the file column and the dialog make room.
    {
        // Measures the longest filter text; the style then adds the room for the frame and the
        // arrow. The limit is 2 * 2415 / 15 = 322 pixels, so a very long filter may still be cut.
        int widest = 0;
        for (int i = 0; i < cmbFileTypes->count(); ++i)
            widest = std::max(widest, cmbFileTypes->fontMetrics().horizontalAdvance(cmbFileTypes->itemText(i)));
        QStyleOptionComboBox o;
        o.initFrom(cmbFileTypes);
        o.editable = true;
        const QSize fits = cmbFileTypes->style()->sizeFromContents(
            QStyle::CT_ComboBox, &o, QSize(widest + 8, cmbFileTypes->fontMetrics().height()), cmbFileTypes);
        cmbFileTypes->setMinimumWidth(std::min(fits.width(), 2 * 2415 / 15));
    }
    // The type box shows a filter from its start ("Session files (*.crp)"),
    // not its end cut by the box's width.
    auto showStart = [this] { cmbFileTypes->lineEdit()->setCursorPosition(0); };
    // Called once by hand, because the first filter was already selected when the items were
    // added, before any signal was connected.
    showStart();
    connect(cmbFileTypes, &QComboBox::currentIndexChanged, this, showStart);
    // Taken from the first filter and handed to FileDialogAccept. Choosing another type later
    // changes the patterns listed but not this extension.
    defaultExtension_ = request.filters.empty() ? "" : FilterExtension(request.filters[0]);
    connect(cmbFileTypes, &QComboBox::currentIndexChanged, this, &frmFile::cmbFileTypes_Click);
    // Typed text is used directly as patterns: "*.txt;*.dat" lists both kinds. Picking a list
    // entry also changes the edit text, to the whole label; the index change that follows puts the
    // filter's real patterns in place through cmbFileTypes_Click.
    connect(cmbFileTypes, &QComboBox::editTextChanged, this, [this](const QString& text) {
        patterns_ = text.split(';', Qt::SkipEmptyParts);
        RefreshFiles();
    });
    connect(dirDirectory, &QTreeView::clicked, this,
            [this](const QModelIndex& i) { SetFolder(folders_->filePath(i)); });
    // The folder model lists folders as it reads them: the folder shown is
    // opened in the list once its parents are there.
    connect(folders_, &QFileSystemModel::directoryLoaded, this, [this] { QTimer::singleShot(0, this, &frmFile::ShowFolderInTree); });
    // `activated` is sent for a choice by the user only, not when code changes the box.
    connect(drvDrive, &QComboBox::activated, this, [this](int i) { SetFolder(drvDrive->itemText(i)); });
    // A click only fills in the name, which also scrolls the list through textChanged; a double
    // click goes on to accept it as OK does.
    connect(filFiles, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) { txtFileName->setText(it->text()); });
    connect(filFiles, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* it) {
        txtFileName->setText(it->text());
        cmdOK_Click();
    });
    connect(txtFileName, &QLineEdit::textChanged, this, &frmFile::txtFileName_Change);
    connect(cmdOK, &QPushButton::clicked, this, &frmFile::cmdOK_Click);
    // close() leads to closeEvent, which stores the window's place and folder.
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        g.core.MsgResult = kAnswerCancel;
        close();
    });
    connect(cmdHelp, &QPushButton::clicked, this, [this] {
        Help().ShowTopic(request_.helpContext);
        txtFileName->setFocus();
    });

    // The place it was left in, or centred at its design size.
    resize(7368 / 15, 3828 / 15);
    const auto& fs = g.files;
    // A stored width of zero or less means that no place has been kept yet.
    if (fs.FileDialogWidth > 0) FitFormToWorkArea(this, 0, nullptr, fs.FileDialogLeft, fs.FileDialogTop, fs.FileDialogWidth, fs.FileDialogHeight);
    else FitFormToWorkArea(this, 1);
    const std::string* folder = KindFolder(request.kind);
    QString start = ToQt(folder && !folder->empty() ? *folder : g.core.AppFolder);
    // A remembered folder may have been removed or be on a drive that is gone; the program folder
    // then takes its place.
    if (!QDir(start).exists()) start = ToQt(g.core.AppFolder);
    // A stored width is used only if it is narrower than the dialog. With a splitter of 400 pixels
    // and a stored width of 150, the columns get 150 and 250; the file column is never given less
    // than 1.
    if (fs.FileDialogFolderWidth > 0 && fs.FileDialogFolderWidth < width()) {
        layout()->activate();  // the splitter's own width, which the sizes share
        split->setSizes({fs.FileDialogFolderWidth, std::max(1, split->width() - fs.FileDialogFolderWidth)});
    }
    // The patterns must be set before SetFolder lists the files. The first filter's selection came
    // before the connection, so its handler has not run yet; no folder is set at this point, so
    // this call lists nothing.
    cmbFileTypes_Click(0);
    SetFolder(start);
    // The model reads folders in the background, so the tree is positioned again once it has had a
    // moment to fill.
    QTimer::singleShot(100, this, &frmFile::ShowFolderInTree);
    // Set after the folder is listed, so that the change handler can scroll to the matching file.
    txtFileName->setText(ToQt(request.initialName));
    QPalette p = palette();
    p.setColor(QPalette::Window, ToQColor(g.table.TableColors[43]));
    p.setColor(QPalette::WindowText, ToQColor(g.table.FormsBg1TextColor));
    setPalette(p);
    // Cancel is the answer from the start; only an accepted OK replaces it.
    g.core.MsgResult = kAnswerCancel;
}

void frmFile::SetFolder(const QString& folder) {
    // currentFolder_ is kept absolute and ends in a slash, so a file name can simply be appended
    // to it. The list is refilled before the typed name is looked up, as the match must come from
    // the new folder.
    currentFolder_ = WithSlash(QDir(folder).absolutePath());
    ShowFolderInTree();
    RefreshFiles();
    txtFileName_Change();
}

void frmFile::ShowFolderInTree() {
    // The model is asked without the trailing slash: "/home/games/" becomes "/home/games". The
    // root, a single "/", is kept whole.
    const QModelIndex i = folders_->index(currentFolder_.size() > 1 ? currentFolder_.chopped(1) : currentFolder_);
    if (!i.isValid()) return;  // the folder model lists it later (directoryLoaded)
    // The parents are expanded so that the folder's row can be seen and scrolled to.
    for (QModelIndex up = i.parent(); up.isValid(); up = up.parent()) dirDirectory->expand(up);
    dirDirectory->setCurrentIndex(i);
    dirDirectory->scrollTo(i, QAbstractItemView::PositionAtCenter);
}

void frmFile::cmbFileTypes_Click(int index) {
    // An index of -1, for no selection, and a request without filters both leave the patterns as
    // they are.
    if (index < 0 || size_t(index) >= request_.filters.size()) return;
    patterns_ = ToQt(FilterPattern(request_.filters[size_t(index)])).split(';', Qt::SkipEmptyParts);
    RefreshFiles();
}

void frmFile::RefreshFiles() {
    filFiles->clear();
    // Before the constructor has set a folder there is nothing to list; an empty QDir path would
    // mean the current directory.
    if (currentFolder_.isEmpty()) return;
    QDir d(currentFolder_);
    d.setNameFilters(patterns_);
    d.setFilter(QDir::Files);
    d.setSorting(QDir::Name | QDir::IgnoreCase);
    filFiles->addItems(d.entryList());
}

void frmFile::txtFileName_Change() {
    const QString typed = txtFileName->text().trimmed();
    if (typed.isEmpty()) {
        if (filFiles->count() > 0) filFiles->scrollToTop();
        return;
    }
    // Scrolls to the first file that begins with the typed text, whatever its case: with
    // "alpha.crp" and "beta.crp" listed, "BE" brings "beta.crp" to the top. Without a match the
    // list stays where it is.
    for (int i = 0; i < filFiles->count(); ++i)
        if (filFiles->item(i)->text().trimmed().startsWith(typed, Qt::CaseInsensitive)) {
            filFiles->scrollToItem(filFiles->item(i), QAbstractItemView::PositionAtTop);
            return;  // shown, not selected
        }
}

void frmFile::filFiles_Delete() {
    // Works on the list's current item, not on the name box, which may hold something else.
    QListWidgetItem* it = filFiles->currentItem();
    if (!it) return;
    const std::string name = FromQt(it->text());
    if (ShowMessage(std::string("Are you sure you want to delete:") + "\r" + EscapeAmpersands(name), "Delete File", 9222,
                    105) != kAnswerYes)
        return;
    const std::string path = FromQt(currentFolder_) + name;
    using P = FileDialogPurpose;
    // The purpose tells which part of the program could be holding this file; only that part is
    // checked below.
    const P purpose = request_.purpose;
    // A file the program has in use is let go of first.
    if (purpose == P::OpenDiceRollFile || purpose == P::CopyToDiceRollFile || purpose == P::CopyRollsToText ||
        purpose == P::PasteFromDiceRollFile) {
        if (SameFile(path, g.rollfiles.DiceRollFilePath)) CloseRollFileCommand();
    } else if (purpose == P::OpenAutoBets || purpose == P::SaveAutoBetsAs || purpose == P::CopyAutoBetsTo ||
               purpose == P::PasteFromAutoBets || purpose == P::HotKeyScript) {
        // A negative player number turns into a huge size_t, so the single comparison with kSeats
        // rules out both ends before the arrays are indexed.
        const size_t seat = size_t(g.autobet.AutoBetEditorPlayer);
        if (seat < size_t(kSeats) && SameFile(path, g.autobet.AutoBetFilePaths[seat])) {
            // The script stays in memory without a file and is marked as changed, since no saved
            // copy of it remains.
            g.autobet.AutoBetFilePaths[seat].clear();
            g.autobet.ScriptModified[seat] = kOn;
        }
    } else if (purpose == P::OpenProbabilities || purpose == P::SaveProbabilitiesAs) {
        if (SameFile(path, g.files.ProbFilePath)) {
            // The grid in use stays but loses its file. Marked as modified, it is written to
            // "default.prb" the next time the default game is saved, instead of being taken as
            // already on disk.
            g.files.ProbFilePath.clear();
            g.files.ProbModified = kOn;
        }
    } else if (purpose == P::OpenSessionsLog || purpose == P::SaveSessionsLogAs || purpose == P::RenameSessionsLog) {
        const size_t seat = size_t(g.stats.SessionsLogPlayer);
        if (seat < size_t(kSeats) && SameFile(path, g.players.SessionsLogPaths[seat])) {
            // The seat goes back to the log path derived from the player's name, and the sessions
            // screen is redrawn to follow.
            g.players.SessionsLogPaths[seat] = PlayerSessionsLogPath(g.players.PlayerNames[seat]);
            RefreshScreen(ScreenId::Sessions);
        }
    }
    if (!QFile::remove(ToQt(path)))
        ShowMessage(EscapeAmpersands(path) + "\r\rcould not be deleted.", "Delete File", 513, 105);
    // The name box may still hold the deleted file's name, so it is emptied before the folder is
    // listed again.
    txtFileName->clear();
    RefreshFiles();
}

void frmFile::cmdOK_Click() {
    // The focus goes to the name box first, so that after a refusal the user can correct the name
    // at once.
    txtFileName->setFocus();
    // A request without a help topic of its own uses topic 105 for messages.
    g.core.MsgHelpContext = request_.helpContext ? request_.helpContext : 105;
    // On a refusal the dialog stays open, and the list is read again in case the folder's files
    // have changed.
    if (!FileDialogAccept(request_.purpose, FromQt(txtFileName->text()), FromQt(currentFolder_), defaultExtension_)) {
        RefreshFiles();
        return;
    }
    // Set before the dialog closes, so that closeEvent would not turn the answer back into Cancel.
    accepted_ = true;
    g.core.MsgResult = kAnswerOK;
    Form_Unload();
    QDialog::accept();
}

// Reached by Esc, and also from QDialog::closeEvent while the dialog is visible, so it can run
// after Form_Unload has already done its work.
void frmFile::reject() {
    g.core.MsgResult = kAnswerCancel;
    Form_Unload();
    QDialog::reject();
}

void frmFile::closeEvent(QCloseEvent* e) {
    if (!accepted_) g.core.MsgResult = kAnswerCancel;
    Form_Unload();
    QDialog::closeEvent(e);
}

void frmFile::Form_Unload() {
    // Closing by the window's box passes through both closeEvent and reject; the flag lets only
    // the first call store anything, while the window is still showing.
    if (unloaded_) return;
    unloaded_ = true;
    auto& fs = g.files;
    StoreWindowPlace(this, fs.FileDialogLeft, fs.FileDialogTop, &fs.FileDialogWidth, &fs.FileDialogHeight);
    // The tree's parent is the whole left column, whose width is what the constructor gives back
    // to the splitter.
    fs.FileDialogFolderWidth = dirDirectory->parentWidget()->width();
    // The folder is remembered after Cancel as well as after OK. A kind that KindFolder does not
    // know leaves all folders unchanged.
    if (std::string* folder = KindFolder(request_.kind)) *folder = FromQt(currentFolder_);
}

bool frmFile::eventFilter(QObject* watched, QEvent* e) {
    // The name box selects its whole text as it takes the focus, also by a
    // click (after the click has placed the cursor), so typing replaces it.
    if (watched == txtFileName && e->type() == QEvent::FocusIn) {
        QTimer::singleShot(0, txtFileName, &QLineEdit::selectAll);
        // Returning false lets the box handle the event as usual; the branches below return true
        // to keep the event from the widget.
        return false;
    }
    if (watched == filFiles && e->type() == QEvent::KeyPress) {
        // The file list acts on no key of its own; Delete deletes.
        if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) filFiles_Delete();
        return true;
    }
    if (watched == dirDirectory->viewport() && e->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        if (ShowMessage("Jump to Rollwise' home folder?", "Change Path", 9222, 540) == kAnswerYes)
            SetFolder(ToQt(g.core.AppFolder));
        // The press is used up whatever the answer, so a right click does not also select the
        // folder under it.
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

void frmFile::paintEvent(QPaintEvent*) {
    QPainter p(this);
    for (QWidget* w : {static_cast<QWidget*>(filFiles), static_cast<QWidget*>(txtFileName), static_cast<QWidget*>(drvDrive),
                       static_cast<QWidget*>(dirDirectory), static_cast<QWidget*>(cmbFileTypes)}) {
        // The boxes sit inside the splitter's columns, so their positions are mapped to the
        // dialog, on which the frames are painted.
        const QRect r(w->mapTo(this, QPoint(0, 0)), w->size());
        Draw3DFrameOnForm(p, false, 2, r.left(), r.width(), r.top(), r.height());
    }
}
