// The "Auto-Bet" script editor: one seat's script on a hand-drawn canvas
// with coloured keywords, block bands, line numbers and a blinking caret,
// the player list with its Active box and Check Script, the syntax panel
// whose words are picked up and placed into the script, and the File, Edit,
// Options and Help menus. The editing itself is the engine's
// (src/autobet/editor); the window draws, lays out and passes events on.
#pragma once
#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>

#include "autobet/editor/EditorKeys.h"
#include "autobet/editor/EditorPort.h"
#include "autobet/editor/SyntaxLists.h"
#include "core/Types.h"
#include "platform/ToolWindows.h"
#include "table/ScreenRefresh.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QScrollBar;
class frmFindReplace;

class frmAutoBet : public ToolWindow<QMainWindow>, public EditorWindowPort, public SecondaryScreen {
    Q_OBJECT
public:
    explicit frmAutoBet(QWidget* owner = nullptr);
    ~frmAutoBet() override;

    // SecondaryScreen: a reload is the window's load run again.
    bool IsOpen() const override;
    void Reload() override { Form_Load(); }

    // EditorWindowPort
    void Redraw(bool numbers) override;
    void SetCaption(const std::string& caption) override;
    std::string ClipboardText() override;
    std::string ClipboardRichText() override;
    bool SetClipboardText(const std::string& text) override;
    void FocusCanvas() override;
    bool CanvasHasFocus() override;
    void PanelReset() override;
    void EndPlacing() override;
    bool Placing() override { return placing_; }
    void PopUpEditMenu() override;
    void ShowActiveBox(bool ticked) override;
    void EnableActivation(bool enabled) override;
    void ShowSeatInList(int seat) override;
    void SetBusyPointer(bool busy) override;

    void Form_Load();
    void cmbPlayer_Click();
    void DisplayAllLoggedLines();
    void DrawLineNumbers();
    void mnuFontSize_Click(int index);
    void mnuFindNext_Click();
    void mnuFindPrevious_Click();
    // The single-step window turns these off while it is open.
    void SetStepControlsEnabled(bool enabled);
    frmFindReplace* FindWindow();  // loaded on first use

    struct Family {
        SyntaxFamily family;
        QPushButton* button = nullptr;
        QFrame* picker = nullptr;
        QLabel* label = nullptr;
        QListWidget* list = nullptr;
    };
    std::array<Family, 5> families;  // Logic, Variables, Modifiers, Functions, Actions

    QComboBox* cmbPlayer;
    QCheckBox* chkAutoBetsActive;
    QPushButton* cmdCheckScript;
    QWidget* picLoggedBets;
    QScrollBar* vsbScript;
    QScrollBar* hsbScript;
    QTimer tmrCursor;
    QMenu *mnuFile, *mnuEdit, *mnuOptions;
    QAction *mnuNew, *mnuOpen, *mnuSave, *mnuSaveAs, *mnuPrint;
    QAction *mnuCut, *mnuCopy, *mnuPaste, *mnuDelete, *mnuSelectAll, *mnuCopyTo, *mnuPasteFrom;
    QAction *mnuFind, *mnuFindNext, *mnuFindPrevious;
    QAction *mnuShowSteps, *mnuShowLoggedMessagesNormal, *mnuShowLoggedMessagesHyper, *mnuShowLineNumbers,
        *mnuShowSyntaxLists, *mnuFontItalic, *mnuFontBold, *mnuFontSizeItem[3], *mnuAutoIndent, *mnuHighlight,
        *mnuPermissions, *mnuActivateAllScripts, *mnuDeactivateAllScripts, *mnuHelp;

    int LineHeight = 14;
    double SpaceWidth() const;
    CanvasMetrics Metrics() const;
    const QImage& BuildImage() const { return picLoggedBetsBuild; }
    QString BlinkTag = "";  // "0" and "1" alternate while the canvas has the focus, "3" without it

protected:
    void resizeEvent(QResizeEvent*) override;
    bool Form_QueryUnload() override;
    void Form_Unload() override;
    void keyPressEvent(QKeyEvent*) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void BuildMenus();
    void BuildPanel(QWidget* central);
    void Form_Resize();
    void PaintForm(QPainter& p);
    void PaintCanvas(QPainter& p);
    void DrawScriptLine(QPainter& p, int row);
    void SyncScrollBars();
    void FillPlayerList();
    void SetchkActiveColor();
    void ShowSyntaxListsVisibility();
    void SetListHeight(Family& f);
    void HideSyntaxLists();
    void ResetSyntaxLabelColors();
    void ToggleList(Family& f);
    void ChooseEntry(Family& f);
    void PickUp(Family& f);
    void DropAt(Family& f, QPoint releaseInButton);
    void mnuEdit_Click();
    void mnuFile_Click();
    void mnuPrint_Click();
    void chkAutoBetsActive_Click();
    void ListedSeats(std::vector<int>& seats) const;
    QFont EditorFont() const;
    void MeasureLineHeight();
    void CanvasKey(QKeyEvent* e);

    QWidget* form_ = nullptr;  // the central surface the frames and numbers are drawn on
    QImage picLoggedBetsBuild;
    QImage savedColumns_[2];   // the caret's pixel column without and with the caret
    int CaretX = 0, CaretY = -40;
    bool ScrollingIntoView = false;
    bool placing_ = false;
    double fontSize_ = 9;
    Color activeColor_ = RGB(192, 192, 192);
    QPointer<frmFindReplace> findWindow_;
};
