/*
 * Drives the sessions log window through its controls and handlers, against a log of twelve
 * sessions small enough to work out by hand. The fixture writes the log and seats the players
 * before a window is made, since the window reads both while it is constructed. The tests then
 * click, type or call handlers and compare the labels, the settings kept in g.stats and the
 * messages the fake port recorded. Answers to message boxes are queued before the command that
 * asks, because the command runs to its end inside trigger().
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>

#include "core/Colors.h"
#include "state/Globals.h"
#include "stats/SessionsFixture.h"
#include "stats/ui/frmSessions.h"
#include "platform/QtPorts.h"
#include "support/ProgressBoxes.h"

namespace {

namespace fs = std::filesystem;

struct FrmSessionsTest : SessionsFixture {
    void SetUp() override {
        SessionsFixture::SetUp();
        g.players.PlayerNames[5] = "Bo";
        g.players.PlayerCount = 2;
        // Rolls 1..12 of twelve sessions, nets from -5 up.
        std::vector<SessionRecord> sessions;
        // Sessions 1 to 5 lose, session 6 breaks even and sessions 7 to 12 win. The expected
        // counts and sums in the tests rest on this split.
        for (int i = 1; i <= 12; ++i) sessions.push_back(Session(i - 6, i));
        ShowLog(sessions);
    }
    static QString Text(QLabel* l) { return l->text(); }
    // Adds each comparison as 0 or 1, so only exact matches count; a pixel one shade off is left
    // out.
    static int Pixels(const QImage& image, QRgb colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
        return n;
    }
};

TEST_F(FrmSessionsTest, LoadingRestoresTheChoices) {
    g.stats.SessionsStat = 40;            // outside the list
    g.stats.SessionsDisplayFlags = 5;     // won and lost
    frmSessions w;
    EXPECT_EQ(w.windowTitle(), "Sessions Log (ann.slg)");
    EXPECT_EQ(w.cmbPlayer->count(), 2);
    // The list has entries 0 to 31, so 40 falls back to entry 0, and the corrected number is
    // written back to the settings.
    EXPECT_EQ(w.cmbStat->currentText(), "# Rolls");
    EXPECT_EQ(g.stats.SessionsStat, 0);
    EXPECT_TRUE(w.chkInclude[0]->isChecked());
    // The flags are a bit mask: 5 is 1 + 4, which sets boxes 0 and 2 and leaves box 1, the even
    // sessions, off.
    EXPECT_FALSE(w.chkInclude[1]->isChecked());
    EXPECT_EQ(Text(w.lblSessions[0]), "6");
    // The count by outcome does not depend on the include boxes: the one even session is counted
    // though its box is off.
    EXPECT_EQ(Text(w.lblSessions[1]), "1");
    // The rolls 1 to 12 add up to 78; without the even session's 6 they make 72.
    EXPECT_EQ(Text(w.lblCurrent[0]), "72.0") << "sessions 1..5 and 7..12";
    EXPECT_EQ(g.stats.SessionsBarWidth, 5);
    EXPECT_TRUE(w.mnuGraphBarWidth[2]->isChecked());
    EXPECT_EQ(g.stats.SessionsWindowOpen, kOn);

    // A reload keeps the 32 names once and the include boxes as they are.
    w.chkInclude[1]->click();
    w.Form_Load();
    EXPECT_EQ(w.cmbStat->count(), 32);
    EXPECT_TRUE(w.chkInclude[1]->isChecked());
    // Box 1 added 2 to the stored 5. The clicks on box 0 below take 1 away and give it back.
    EXPECT_EQ(g.stats.SessionsDisplayFlags, 7);
    w.chkInclude[0]->click();
    EXPECT_EQ(g.stats.SessionsDisplayFlags, 6);
    w.chkInclude[0]->click();
    EXPECT_EQ(g.stats.SessionsDisplayFlags, 7);

    // A player who left is replaced by the first one listed; with nobody
    // seated the window shows no log.
    g.stats.SessionsLogPlayer = 3;
    w.Form_Load();
    EXPECT_EQ(g.stats.SessionsLogPlayer, 2);
    g.players.PlayerNames[2].clear();
    g.players.PlayerNames[5].clear();
    w.Form_Load();
    EXPECT_EQ(g.stats.SessionsLogPlayer, 0);
    EXPECT_EQ(w.windowTitle(), "Sessions Log");
    EXPECT_EQ(Text(w.lblCurrent[0]), "");
}

TEST_F(FrmSessionsTest, TheHistogramAndItsSliders) {
    frmSessions w;
    w.resize(700, 480);
    w.show();
    ASSERT_TRUE(w.HistogramShown());
    // Held as a reference to the window's own picture: the same variable must show yellow bars now
    // and black once the boxes are cleared.
    const QImage& image = w.HistogramImage();
    EXPECT_GT(Pixels(image, qRgb(255, 255, 0)), 0) << "yellow bars";
    EXPECT_EQ(Text(w.lblCurrent[15]), "12 sessions");

    // Shift over the first bar: its sessions are the band.
    w.picHistogram_MouseMove(0, 1, 2, 10);
    EXPECT_EQ(Text(w.lblCurrent[15]), "1 session");
    EXPECT_EQ(Text(w.lblCurrent[16]), "8.33%");
    EXPECT_EQ(w.txtValueCount[0]->text(), "1");
    EXPECT_EQ(w.txtValueCount[1]->text(), "1.084") << "an empty bucket: its place on the scale";
    // The left arrow with Ctrl moves the active slider a bar.
    w.picHistogram_MouseMove(2, 0, w.picHistogram->width(), 10);
    EXPECT_EQ(w.txtValueCount[1]->text(), "12");
    w.picHistogram_KeyDown(Qt::Key_Left, 2);
    EXPECT_EQ(g.stats.SessionsMarkerBuckets[1], 519.0f);

    // Nothing included: a black picture and still sliders.
    for (QCheckBox* c : w.chkInclude) c->click();
    EXPECT_EQ(Pixels(image, qRgb(0, 0, 0)), image.width() * image.height());
    const float before = g.stats.SessionsMarkerBuckets[0];
    w.picHistogram_MouseMove(1, 0, 30, 10);
    EXPECT_EQ(g.stats.SessionsMarkerBuckets[0], before);
}

TEST_F(FrmSessionsTest, TheValueBoxesRecomputeOnEnter) {
    frmSessions w;
    w.show();
    w.txtSDCount[0]->selectAll();  // as the focus leaves it
    QTest::keyClicks(w.txtSDCount[0], "-1");
    EXPECT_EQ(w.txtValueCount[0]->text(), "") << "typing empties the partner";
    EXPECT_EQ(Text(w.lblCurrent[15]), "");
    QTest::keyClick(w.txtSDCount[0], Qt::Key_Return);
    // The mean of 1 to 12 is 6.5 and the deviation is the root of 143 / 12, or 3.4521. A lower
    // bound of 3.0479 leaves the sessions with 4 to 12 rolls, which are nine.
    EXPECT_EQ(w.txtValueCount[0]->text(), "3.0479") << "6.5 - 3.4521";
    EXPECT_EQ(Text(w.lblCurrent[15]), "9 sessions");
    w.txtValueCount[1]->selectAll();
    QTest::keyClicks(w.txtValueCount[1], "x5");
    EXPECT_EQ(w.txtValueCount[1]->text(), "5") << "letters are refused";
}

TEST_F(FrmSessionsTest, BreakPointsRenameTheOutcomes) {
    frmSessions w;
    // The answer carries the button, then the high and the low break-point.
    fp.messages.answers.push_back({kAnswerOK, 50, -50, ""});
    w.mnuSetBreakPoint->trigger();
    EXPECT_EQ(fp.messages.shown[0].title, "Set Break-point");
    EXPECT_EQ(fp.messages.shown[0].style, 233);
    EXPECT_EQ(Text(w.Label1[0]), "> 50");
    EXPECT_EQ(Text(w.Label1[1]), "-50 - 50");
    EXPECT_EQ(Text(w.Label1[2]), "< -50");
    // Nets from -5 to 6 all lie between the new limits, so the twelve sessions move to the middle
    // outcome.
    EXPECT_EQ(Text(w.lblSessions[1]), "12");
    fp.messages.answers.push_back({kAnswerCancel, 1, 1, ""});
    w.mnuSetBreakPoint->trigger();
    EXPECT_EQ(g.stats.SessionsBreakPointHigh, Money(50));
}

TEST_F(FrmSessionsTest, TheDataViewAndTheSearch) {
    frmSessions w;
    w.resize(700, 480);
    w.show();
    w.optDisplay[1]->click();
    // The three include boxes give 7 and the data view adds 8.
    EXPECT_EQ(g.stats.SessionsDisplayFlags, 15);
    EXPECT_TRUE(w.vsbRaw->isVisible());
    EXPECT_FALSE(w.picHistogram->isVisible());
    // Rows are spaced one pixel closer than a label is high, so the bar's height is measured in
    // that pitch.
    const int r = w.Label8[0]->height() - 1;
    EXPECT_EQ(w.vsbRaw->height() % r, 0) << "whole rows";
    EXPECT_GE(w.vsbRaw->height() / r, 15);
    w.optDisplay[0]->click();
    EXPECT_EQ(g.stats.SessionsDisplayFlags, 7);

    // Replaces the input dialog, so the find runs without a user; returning true accepts the
    // answer.
    w.askFindText = [](const QString& prompt, const QString&, QString& answer) {
        EXPECT_TRUE(prompt.contains("# Rolls"));
        answer = "9";
        return true;
    };
    w.mnuFind->trigger();
    // Session 9 is the one with 9 rolls, so the value sought and the place found are the same
    // number.
    EXPECT_EQ(g.stats.SessionsFirstShown, 9);
    EXPECT_TRUE(w.optDisplay[1]->isChecked()) << "a find shows the data";
    w.FindText = "99";
    w.mnuFindNext->trigger();
    EXPECT_EQ(fp.messages.shown.back().text, "Value not found.");
    EXPECT_EQ(g.stats.SessionsFirstShown, 9);
}

TEST_F(FrmSessionsTest, PrintoutsWithoutAPrinterGoToPdf) {
    frmSessions w;
    w.show();
    // Yes to each question, OK to each note of where the PDF went.
    for (int answer : {kAnswerYes, kAnswerOK, kAnswerYes, kAnswerOK}) fp.messages.answers.push_back({answer, {}, {}, ""});
    w.mnuPrintHistogram->trigger();
    w.mnuPrintRawData->trigger();
    // The last message is the note about the PDF, so the question stands one before it.
    const ShownMessage& question = fp.messages.shown[fp.messages.shown.size() - 2];
    EXPECT_EQ(question.title, "Print Sessions Log Raw Data");
    EXPECT_EQ(question.text.substr(0, 37), "Number of sessions to be printed:  12");
    EXPECT_NE(question.text.find("This should result in 1 page."), std::string::npos);
    int pdfs = 0;
    for (const auto& f : fs::directory_iterator(folder.dir / "Printouts")) pdfs += f.path().extension() == ".pdf";
    EXPECT_EQ(pdfs, 2);

    for (QCheckBox* c : w.chkInclude) c->click();
    fp.messages.shown.clear();
    w.mnuPrintRawData->trigger();
    w.mnuPrintHistogram->trigger();
    // With no session included each command gives its one note and asks nothing, hence two
    // messages for two commands.
    ASSERT_EQ(fp.messages.shown.size(), 2u);
    EXPECT_EQ(fp.messages.shown[0].text, "There are no sessions selected for printing.");
}

// A printout that cannot be made is told, and the last-error record says
// where: here no printer is installed and the folder for the PDF files is
// taken by a file.
TEST_F(FrmSessionsTest, APrintoutThatCannotBeMadeIsTold) {
    // The temporary stream is closed at the end of this statement, so the file is in place before
    // anything prints.
    std::ofstream(folder.dir / "Printouts") << "not a folder";
    frmSessions w;
    w.show();
    struct Case { QAction* command; std::deque<int> answers; const char* where; } cases[] = {
        {w.mnuPrintHistogram, {kAnswerYes}, "Print Histogram"},
        {w.mnuPrintRawData, {kAnswerYes}, "Print RawData"},
    };
    for (auto& c : cases) {
        fp.messages.shown.clear();
        for (int answer : c.answers) fp.messages.answers.push_back({answer, {}, {}, ""});
        c.command->trigger();
        ASSERT_FALSE(fp.messages.shown.empty()) << c.where;
        EXPECT_EQ(fp.messages.shown.back().title, "Error") << c.where;
        EXPECT_EQ(fp.messages.shown.back().text, "An error has occurred which prevents printing.") << c.where;
        EXPECT_NE(g.core.LastErrorText.find(c.where), std::string::npos) << g.core.LastErrorText;
    }
}

TEST_F(FrmSessionsTest, ADamagedLogIsReadAsFarAsItGoesOrShowsTheErrorBox) {
    frmSessions w;
    QString title, text;
    w.showStandardBox = [&](const QString& t, const QString& x) { title = t; text = x; };
    // Cuts the file to 3228 bytes, which is 12 whole blocks of 256 and a rest of 156. The first
    // block holds no session, so 11 remain.
    fs::resize_file(log, 256 * 13 - 100);
    w.UpdateSessionsLog(true);
    EXPECT_TRUE(title.isEmpty());
    EXPECT_EQ(Text(w.lblSessions[3]), "11") << "the count is held to whole records";

    // Values whose sum does not fit.
    SessionRecord big = Session(0, 0);
    // Set as a raw amount just under the 64-bit limit: one such value fits, but the sum of two
    // overflows.
    big[0] = Money::FromRaw(INT64_MAX - 5);
    WriteLog(log, {big, big});
    w.UpdateSessionsLog(true);
    EXPECT_EQ(title, "Sessions Log Error");
    EXPECT_EQ(text, "An error has occurred in calculating the statistics for # Rolls. \rThis may have been due to "
                    "excessive variance or corruption in your data.\rYou should be able to view the actual data by "
                    "selecting \"Display Data\"");
}

TEST_F(FrmSessionsTest, OpenedOnAnEmptyLogItLeavesNoProgressBoxUp) {
    ShowLog({});
    QtProgressPort progress;
    ProgressPort* const saved = std::exchange(ports().progress, &progress);
    // Declared outside the lambda so that the window is still open when the progress box is looked
    // for.
    std::unique_ptr<frmSessions> w;
    EXPECT_FALSE(ProgressBoxUpAfterwards([&] {
        w = std::make_unique<frmSessions>();
        w->show();
    }));
    EXPECT_EQ(Text(w->lblSessions[3]), "0");
    // Put back before `progress` goes out of scope; otherwise the global ports would keep a
    // pointer to a dead object.
    ports().progress = saved;
}

}  // namespace
