// The "Sessions Log" window: one player's logged sessions split into won,
// broke-even and lost, and one of the 32 logged statistics as a histogram
// with two sliders or as raw data, with its descriptive statistics, the
// value and deviation boxes, the log commands and two printouts.
#pragma once
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <array>
#include <functional>

#include "platform/ToolWindows.h"
#include "commands/SessionsCommands.h"
#include "stats/SessionsStats.h"
#include "table/ScreenRefresh.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QScrollBar;
class FormSurface;
class SessionsBox;

// ToolWindow<QMainWindow> has to stay the first base: moc requires the QObject-derived class ahead
// of a plain interface such as SecondaryScreen.
class frmSessions : public ToolWindow<QMainWindow>, public SecondaryScreen {
    Q_OBJECT
public:
    explicit frmSessions(QWidget* owner = nullptr);
    ~frmSessions() override;

    bool IsOpen() const override;
    // A reload runs the whole of Form_Load again on the same window, so whatever is added there
    // must tolerate repeated calls and not build widgets or connections twice.
    void Reload() override { Form_Load(); }

    void Form_Load();
    void Form_Resize();
    void GetNumSessionsSetScrollBar();
    void Find(int direction);
    void PlaceSlider(int index, float position);
    void UpdateSessionsLog(bool clearBoxes);
    void DrawSessionsHistogram();
    void ErrorShowSessionsRawData();
    void picHistogram_MouseMove(int button, int shift, double x, double y);
    void picHistogram_KeyDown(int key, int shift);
    void optDisplay_Click(int index);
    void mnuSetBreakPoint_Click();
    void mnuGraphBarWidth_Click(int index);
    void PrintHistogram();
    void PrintRawData();
    IncludeBoxes Included() const;
    bool HistogramShown() const;

    // The single pointers from here on have no initialiser, while the {} on the arrays sets their
    // elements to null. A single pointer must therefore be assigned before anything reads it, and
    // a null test on one proves nothing until then.
    FormSurface* surface;
    std::array<QLabel*, 4> Label1{}, lblSessions{}, lblSessionsPct{};
    std::array<QLabel*, 11> lblRaw{};
    std::array<QCheckBox*, 3> chkInclude{};
    QGroupBox* Frame1;
    std::array<QRadioButton*, 2> optDisplay{};
    QComboBox *cmbPlayer, *cmbStat;
    QWidget* picHistogram;
    QLabel *lblVertAxis, *lblHighGames, *Label4;
    QScrollBar* vsbRaw;
    std::array<QLabel*, 15> Label8{};
    std::array<QLabel*, 17> lblCurrent{};
    std::array<SessionsBox*, 2> txtValueCount{}, txtSDCount{};
    // Five slots let the menu index serve directly as the subscript; slot 0 starts out null, so a
    // loop over the widths runs from 1 to 4.
    std::array<QAction*, 5> mnuGraphBarWidth{};  // 1..4
    QAction *mnuNew, *mnuNewAll, *mnuOpen, *mnuSaveAs, *mnuMerge, *mnuSetBreakPoint, *mnuDeleteAll, *mnuDelete;
    QAction *mnuFind, *mnuFindNext, *mnuFindPrevious, *mnuPrintHistogram, *mnuPrintRawData, *mnuHelp;

    // The reference is to the window's own image, so it must not outlive the window; a caller that
    // needs to keep the picture should copy the QImage.
    const QImage& HistogramImage() const { return build_; }   // picHistobuild
    int ActiveSlider = 0;
    QString FindText;
    // The platform's standard boxes; tests replace them.
    std::function<bool(const QString& prompt, const QString& proposed, QString& answer)> askFindText;
    // Calling an empty std::function throws std::bad_function_call, so a replacement must be a
    // real callable.
    std::function<void(const QString& title, const QString& text)> showStandardBox;

protected:
    void resizeEvent(QResizeEvent* e) override;
    // Returning true stops the event before the watched object sees it.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // BoxChanged and BoxKey are private, and friendship lets a box call them through its form_
    // pointer.
    friend class SessionsBox;
    void Form_Paint(QPainter& p);
    void Form_Deactivate() override;
    void cmbPlayer_Click();
    void cmbStat_Click();
    void chkInclude_Click(int i);
    void vsbRaw_Change();
    void vsbRaw_Scroll();
    void ApplyFigures(const SessionsFigures& f);
    void BoxChanged(SessionsBox* box);
    // The verdict goes back to the caller through refuse, which is taken by reference.
    void BoxKey(SessionsBox* box, QKeyEvent* e, bool& refuse);
    void SlidersMoved(int moved);
    void ShowView(bool data);
    void MeanMarker(QPainter& p);
    void SliderMarks(QPainter& p);
    void RawGrid(QPainter& p);
    SliderFigures LabelFigures() const;
    SessionsBoxes Boxes() const;
    void SetBoxes(const SessionsBoxes& b);
    void SetCaption();

    QImage build_;
    QImage texture_;
    std::vector<RawRow> rawRows_;
    QFont meanFont_;
    bool updating_ = false;
    bool rawScrollBusy_ = false;
    int rawTag_ = 0;
    bool suppress_ = false;
};

// A value or deviation box: typing empties its partner, Enter recomputes.
class SessionsBox : public QLineEdit {
public:
    SessionsBox(frmSessions* form, QWidget* parent) : QLineEdit(parent), form_(form) {}
    // Two boxes that point at each other can't both be given their partner on construction, so
    // this stays null until it is linked afterwards.
    SessionsBox* partner = nullptr;

protected:
    // QLineEdit edits its text in this handler, so a key not passed on to the base class changes
    // nothing in the box.
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    frmSessions* form_;
};
