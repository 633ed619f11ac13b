// The "Events Log" window: pages through the log by its line index,
// colours roll and session lines and boxes each roll's total, scrolls over
// logs of any length, finds text, starts, opens, renames and prints logs,
// and holds the switches that choose what is recorded.
#pragma once
#include <QImage>
#include <QMainWindow>
#include <functional>
#include <string>

#include "platform/ToolWindows.h"
#include "table/ScreenRefresh.h"

class QAction;
class QScrollBar;

class frmEventsLog : public ToolWindow<QMainWindow>, public SecondaryScreen {
    Q_OBJECT
public:
    explicit frmEventsLog(QWidget* owner = nullptr);
    ~frmEventsLog() override;

    // The screen refresh: repaint after a change, reload the caption too.
    bool IsOpen() const override;
    void Update() override { Refresh(); }
    void Reload() override;

    // Loads the window from the game: the menu marks, the background, the
    // caption, the font size and the open flag.
    void Form_Load();
    // Repaints the picture from the log as it is now.
    void Refresh();
    // Moves the next line (direction +1 or -1) holding SearchText to the top.
    void Find(int direction);
    void BuildEventsLogRef();
    void mnuFontSize_Click(int index);   // 0 smaller, 1 normal, 2 larger, 3 the stored size

    // The file dialog of Open (save false) and Save as (save true); true
    // with the chosen path. Tests replace it.
    std::function<bool(const QString& caption, bool save, std::string& path)> chooseFile;
    // The text prompt of Find; true with the answer. Tests replace it.
    std::function<bool(const QString& proposed, QString& answer)> askFindText;

    QWidget* picEventsLog;
    QScrollBar* vsbEventsLog;
    QScrollBar* hsbEventslog;
    QAction *mnuNew, *mnuOpen, *mnuSaveAs, *mnuPrint;
    QAction *mnuRecordEventsActive, *mnuRecordAll, *mnuDeselectAllEvents, *mnuRecordItem[8];
    QAction *mnuClearLog, *mnuKeepLatestRollOnTop, *mnuFontItalic, *mnuFontBold, *mnuFontSizeItem[3];
    QAction *mnuFind, *mnuFindNext, *mnuFindPrevious, *mnuHelp;

    int64_t LineCount = 0;
    int LineHeight = 0;
    bool SettingScrollBar = false;
    std::string SearchText;
    const QImage& BuildImage() const { return picEventsLogBuild; }

protected:
    void Reopened() override { Form_Load(); }
    void resizeEvent(QResizeEvent*) override;
    void Form_Deactivate() override;
    void Form_Unload() override;
    void keyPressEvent(QKeyEvent*) override;
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetCaption();
    void LayOut();
    void PaintLog();
    void ResetView();
    void mnuNew_Click();
    void mnuOpen_Click();
    bool mnuSaveAs_Click();
    void mnuPrint_Click();
    void mnuFind_Click();
    void VerticalChanged(int value);
    void VerticalDragged(int value);
    QFont BuildFont() const;

    QImage picEventsLogBuild;
    int lastBarValue_ = 1;
    int rowsShown_ = 1;  // whole lines the pane shows
    int wheelDelta_ = 0;  // wheel turns not yet a whole notch
    // The top lines the scroll bar runs through: from the first line to the
    // one that shows the last line at the foot of a full pane.
    int64_t BarTops() const;
    double fontSize_ = 9;
};
