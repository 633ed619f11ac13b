/*
 * Drives the file dialog and the Path window as live widgets and checks what they leave in the
 * global state `g`. A test sets folders and paths in `g`, builds the dialog from a request, sends
 * it clicks and keys, then reads the answer from `g.core.MsgResult`, the path from
 * `g.files.FileDialogPath` and the folder from `g.core.SessionFileFolder`. Messages go to
 * `FakePorts`, which records the text shown and takes its answers from a list the test fills
 * beforehand. Tests that need files work on real ones in a temporary folder.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "files/ui/frmFile.h"
#include "files/ui/frmPath.h"
#include "platform/Text.h"
#include "support/FakePorts.h"

namespace fs = std::filesystem;

namespace {

class FrmFileTest : public ::testing::Test {
protected:
    FakePorts fp;
    fs::path dir;
    std::string app;
    void SetUp() override {
        // The process id keeps two runs at the same time apart. Tests of one run share the name,
        // so the folder is emptied before use as well as removed afterwards.
        dir = fs::temp_directory_path() / ("rollwise-frmfile-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "games");
        // The closing slash matters: names are joined on directly, as in app + "games/".
        app = dir.string() + "/";
        g.core.AppFolder = app;
        SetDefaultSettings();
        // B.CRP checks that the filter *.crp ignores case, and notes.txt is the one it must leave
        // out. Each stream is a temporary, so its file is written and closed before a dialog lists
        // the folder.
        for (const char* f : {"games/a.crp", "games/B.CRP", "games/notes.txt"}) std::ofstream(app + f) << "x";
        g.core.SessionFileFolder = app + "games/";
    }
    void TearDown() override { fs::remove_all(dir); }
    static FileDialogRequest OpenSession() {
        return {"Session file", "", FileDialogPurpose::OpenSession, {"Session files (*.crp)", "All files (*.*)"}, 105};
    }
    // Names are taken in row order, so a comparison checks the sorting too: a.crp comes before
    // B.CRP, while plain byte order would put the capital first.
    static QStringList Listed(const frmFile& f) {
        QStringList l;
        for (int i = 0; i < f.filFiles->count(); ++i) l << f.filFiles->item(i)->text();
        return l;
    }
};

TEST_F(FrmFileTest, ListsTheKindsFolderThroughTheFilterAndAcceptsAChosenFile) {
    frmFile f(OpenSession());
    EXPECT_EQ(f.windowTitle(), "Open Session File");
    EXPECT_EQ(f.CurrentFolder(), ToQt(app + "games/"));
    EXPECT_EQ(Listed(f), (QStringList{"a.crp", "B.CRP"}));
    // Choosing a type refills the list at once; no events need to be processed before it is read.
    f.cmbFileTypes->setCurrentIndex(1);
    EXPECT_EQ(Listed(f), (QStringList{"a.crp", "B.CRP", "notes.txt"}));

    // An item view takes its mouse events on the viewport, and visualItemRect gives the place in
    // the viewport's own coordinates. Row 1 of a.crp, B.CRP, notes.txt is B.CRP.
    QTest::mouseClick(f.filFiles->viewport(), Qt::LeftButton, {}, f.filFiles->visualItemRect(f.filFiles->item(1)).center());
    EXPECT_EQ(f.txtFileName->text(), "B.CRP");
    QTest::mouseClick(f.cmdOK, Qt::LeftButton);
    EXPECT_EQ(g.core.MsgResult, kAnswerOK);
    EXPECT_EQ(g.files.FileDialogPath, app + "games/B.CRP");
    EXPECT_EQ(g.core.SessionFileFolder, app + "games/");
    EXPECT_GT(g.files.FileDialogWidth, 0);
}

TEST_F(FrmFileTest, AMissingFileKeepsTheDialogOpenAndCloseAnswersCancel) {
    frmFile f(OpenSession());
    f.show();
    f.txtFileName->setText("nothing");
    QTest::mouseClick(f.cmdOK, Qt::LeftButton);
    // The count is asserted because the next check indexes the first message, which must exist.
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].text, "File not found\r\rCheck path and file name");
    EXPECT_TRUE(f.isVisible());
    // Moves away from games/, where the dialog began, so the last check shows that the folder is
    // remembered even when the answer is Cancel.
    f.SetFolder(ToQt(app));
    QTest::mouseClick(f.cmdCancel, Qt::LeftButton);
    EXPECT_EQ(g.core.MsgResult, kAnswerCancel);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(g.core.SessionFileFolder, app);
}

TEST_F(FrmFileTest, DeleteAsksAndLetsGoOfTheProbabilityFileInUse) {
    std::ofstream(app + "games/skew.prb") << "x";
    // The path must be that of the file deleted below, or the dialog would have no file in use to
    // let go of.
    g.files.ProbFilePath = app + "games/skew.prb";
    g.core.ProbFileFolder = app + "games/";
    frmFile f({"Prob file", "", FileDialogPurpose::OpenProbabilities, {"Probability files (*.prb)", "All files (*.*)"}, 0});
    f.show();
    f.filFiles->setCurrentRow(0);
    // The answer has to be waiting before the key is sent, since keyClick returns only after the
    // deletion has asked its question.
    fp.messages.answers = {{kAnswerYes}};
    QTest::keyClick(f.filFiles, Qt::Key_Delete);
    EXPECT_EQ(fp.messages.shown.at(0).text, "Are you sure you want to delete:\rskew.prb");
    EXPECT_FALSE(fs::exists(app + "games/skew.prb"));
    EXPECT_EQ(g.files.ProbFilePath, "");
    EXPECT_TRUE(g.files.ProbModified);
    EXPECT_EQ(f.filFiles->count(), 0);
}

TEST(FrmPathTest, ListsTheFilesInUse) {
    FakePorts fp;
    SetDefaultSettings();
    g.core.AppFolder = "/app/";
    g.files.GameFilePath = "/app/night.crp";
    frmPath p;
    p.show();
    p.DrawPicPath();
    const QImage shot = p.picpath->grab().toImage();
    // Both points lie on row 6: x = 5 is blue and x = 2 still white, so the left edge of the box
    // falls between them.
    EXPECT_EQ(shot.pixelColor(5, 6), QColor(0, 0, 255));  // the first heading's box
    EXPECT_EQ(shot.pixelColor(2, 6), QColor(255, 255, 255));
}

}  // namespace

// A file type too wide for its box shows from its start ("Session files
// (*.crp)", not its cut end), when the dialog opens and after a change.
TEST_F(FrmFileTest, TheTypeBoxShowsAFilterFromItsStart) {
    frmFile f({"Session file", "", FileDialogPurpose::OpenSession,
               {"Session files with a rather long description of what they hold (*.crp)", "All files (*.*)"}, 105});
    f.show();
    QApplication::processEvents();
    QLineEdit* shown = f.cmbFileTypes->lineEdit();
    ASSERT_NE(shown, nullptr);
    // Without a text wider than the box the cursor checks would prove nothing, so the test stops
    // here if it fits.
    ASSERT_GT(shown->fontMetrics().horizontalAdvance(shown->text()), shown->width()) << "the text is wider than its box";
    // A line edit scrolls to keep its cursor in view, so a cursor at 0 means the start of the text
    // is showing.
    EXPECT_EQ(shown->cursorPosition(), 0);
    // Goes to the short filter first and then back to the long one; setting index 0 straight away
    // would change nothing, as it is already current.
    for (int i : {1, 0}) {
        f.cmbFileTypes->setCurrentIndex(i);
        EXPECT_EQ(shown->cursorPosition(), 0) << i;
    }
}

// The Path window shows a scroll bar only where its paths do not fit.
TEST_F(FrmFileTest, ThePathWindowShowsScrollBarsOnlyWhereNeeded) {
    frmPath w;
    w.show();
    QApplication::processEvents();
    w.DrawPicPath();
    EXPECT_FALSE(w.hsbPath->isVisible()) << "short paths fit across";
    g.files.GameFilePath = app + std::string(150, 'g') + ".crp";
    // The paths are read from `g` when drawing, so the test draws again after each change before
    // looking at the bars.
    w.DrawPicPath();
    EXPECT_TRUE(w.hsbPath->isVisible()) << "a long path needs the bar across";
    g.files.GameFilePath = app + "a.crp";
    w.DrawPicPath();
    EXPECT_FALSE(w.hsbPath->isVisible());
    // Seats count from 1. Each gets a name, an auto-bet file and a sessions log, which gives 16
    // paths for eight players.
    for (int seat = 1; seat <= 8; ++seat) {
        g.players.PlayerNames[size_t(seat)] = "P" + std::to_string(seat);
        g.autobet.AutoBetFilePaths[size_t(seat)] = app + "s.bet";
        g.players.SessionsLogPaths[size_t(seat)] = app + "s.slg";
    }
    g.players.PlayerCount = 8;
    w.resize(w.width(), 200);
    QApplication::processEvents();
    w.DrawPicPath();
    EXPECT_TRUE(w.vsbPath->isVisible()) << "eight players' files run below a short window";
}

namespace {

// The proposed name is selected whenever the box takes the focus, by a
// click as much as by the keyboard, so what is typed replaces it; a full
// path typed there, however long, is the path chosen and is checked as any
// other: a file that is there is accepted, one that is not is refused.
TEST_F(FrmFileTest, TypingIntoTheNameBoxReplacesTheProposedNameAndAFullPathIsTakenWhole) {
    const std::string deep = app + "games/" + std::string(70, 'd') + "/";
    fs::create_directories(deep);
    std::ofstream(deep + "f6.crp") << "x";
    // Three cases: a file in another folder than the one shown, one under a 70-letter folder name,
    // and one missing from that same long folder.
    for (const std::string& typed : {app + "games/a.crp", deep + "f6.crp", deep + "missing.crp"}) {
        SCOPED_TRACE(typed);
        fp.messages.shown.clear();
        g.core.SessionFileFolder = app;  // the folder shown is not the file's
        frmFile f({"Session file", "f5.crp", FileDialogPurpose::OpenSession,
                   {"Session files (*.crp)", "All files (*.*)"}, 105});
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        // The focus starts elsewhere so that the click itself brings it into the name box.
        f.cmdOK->setFocus();
        QApplication::processEvents();
        QTest::mouseClick(f.txtFileName, Qt::LeftButton, {}, QPoint(4, f.txtFileName->height() / 2));
        QApplication::processEvents();
        EXPECT_TRUE(f.txtFileName->hasFocus());
        EXPECT_EQ(f.txtFileName->selectedText(), "f5.crp") << "a click into the box selects the name";
        // The keys replace the selected f5.crp; were it not selected, its letters would remain and
        // the next check would fail.
        QTest::keyClicks(f.txtFileName, ToQt(typed));
        EXPECT_EQ(FromQt(f.txtFileName->text()), typed);
        QTest::mouseClick(f.cmdOK, Qt::LeftButton);
        // Holds for the missing file too: the path typed is stored even when the dialog refuses it
        // and stays open.
        EXPECT_EQ(g.files.FileDialogPath, typed);
        const bool there = fs::exists(typed);
        if (there) {
            EXPECT_EQ(g.core.MsgResult, kAnswerOK);
        }
        EXPECT_EQ(f.isVisible(), !there);
        EXPECT_EQ(fp.messages.shown.size(), there ? 0u : 1u);
        if (!there) {  // back in the box after the refusal, the name typed is selected to be typed again
            QApplication::processEvents();
            EXPECT_TRUE(f.txtFileName->hasFocus());
            EXPECT_EQ(FromQt(f.txtFileName->selectedText()), typed);
        }
        f.close();
    }
}

}  // namespace

namespace {

// The filters the program offers show whole in the type box, each of them,
// at the dialog's first size and with a narrow folder column left from
// before: "Session files (*.crp)", not "Session files (*.".
TEST_F(FrmFileTest, TheProgramsFiltersShowWholeInTheTypeBox) {
    const std::vector<std::vector<std::string>> kinds = {
        {"Session files (*.crp)", "All files (*.*)"},
        {"Auto-bet files (*.bet)", "Auto-bet & text files (*.bet;*.txt)", "Text files (*.txt)", "All files (*.*)"},
        {"Probability files (*.prb)", "All files (*.*)"},
        {"Sessions logs (*.slg)", "All files (*.*)"}};
    // The folder column's width is carried in `g` from one dialog to the next, so it is set here
    // before the dialogs are built.
    for (int32_t folderWidth : {0, 120, 400}) {
        g.files.FileDialogFolderWidth = folderWidth;
        g.files.FileDialogWidth = 0;
        for (const auto& filters : kinds) {
            frmFile f({"Session file", "", FileDialogPurpose::OpenSession, filters, 105});
            f.show();
            // The box has its real width only once the window is laid out and on screen, so
            // measuring waits for that.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
            QLineEdit* shown = f.cmbFileTypes->lineEdit();
            for (int i = 0; i < int(filters.size()); ++i) {
                f.cmbFileTypes->setCurrentIndex(i);
                QApplication::processEvents();
                // Asks for 4 pixels beyond the text itself: a filter 150 pixels wide needs a box
                // of at least 154.
                EXPECT_LE(shown->fontMetrics().horizontalAdvance(shown->text()) + 4, shown->width())
                    << filters[size_t(i)] << " with a folder column of " << folderWidth;
            }
            f.close();
        }
    }
}

}  // namespace
