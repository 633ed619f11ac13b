// The "Dice Roll Files" window: the open dice roll file as a list of rolls
// (Basic or Multi-column) with its scroll bar, and beside it the panels
// "Rolls", "Recorder status during game play", "Record Rolls" and "Output
// Options"; menus to open, close and edit files, choose the display and
// highlight dice combinations; the printout of the rolls.
#pragma once
#include <QImage>
#include <QMainWindow>
#include <array>
#include <functional>
#include <string>

#include "commands/GameMenu.h"
#include "platform/ToolWindows.h"
#include "rollfiles/RollList.h"
#include "table/ScreenRefresh.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;

class frmDiceRollFiles : public ToolWindow<QMainWindow>, public SecondaryScreen {
    Q_OBJECT
public:
    explicit frmDiceRollFiles(QWidget* owner = nullptr);
    ~frmDiceRollFiles() override;

    // The screen refresh: Reload is the window's load, Update the screen
    // update after a roll.
    bool IsOpen() const override;
    void Update() override { UpdateDiceRollFilesScreen(); }
    void Reload() override { Form_Load(); }

    void Form_Load();
    void Form_Resize();
    void UpdateDiceRollFilesScreen();
    void DrawRecorderKeys();
    void SetRollButtonColors();
    void picDiceRolls_Paint();
    void vsbDiceRolls_change();
    void mnuFontSize_Click(int index);
    void picRecorder_MouseDown(int index);
    void cmdRollNumbers_Click(int index);
    void cmdRandomNum_Click();
    void cmdPrint_Click();
    void mnuClose_Click();

    // The file dialog; tests replace it. Leaves MsgResult and FileDialogPath.
    std::function<void(const FileDialogRequest&)> showFileDialog;
    // Where the printout goes; tests replace it with a recorder of lines.
    struct PrintedLine {
        int page;
        double x, y;
        std::string text;
        bool highlighted;
    };
    std::function<void(const std::vector<PrintedLine>&)> printedLines;

    RollListView View() const;
    const QImage& BuildImage() const { return picDiceRollsBuild; }

    QWidget* picDiceRolls;
    QScrollBar* vsbDiceRolls;
    std::array<QLabel*, 4> lblTitle{};
    std::array<QWidget*, 3> picSideArrow{};
    QGroupBox *frameRolls, *frameRecorder, *frameRecordRolls, *frameOutput;
    QLabel *lblTotalNumRolls, *lblNumRollsSelected, *lblLastRollNum;
    QLineEdit* txtNextRollNum;
    std::array<QWidget*, 3> picRecorder{};
    std::array<QPushButton*, 3> cmdAltKeys{};
    std::array<QPushButton*, 36> cmdRollNumbers{};
    QPushButton* cmdRandomNum;
    std::array<QRadioButton*, 2> optInsertRolls{};
    QLineEdit *txtDiceRollOutputFormat, *txtFontSize;
    QPushButton* cmdPrint;
    QAction *mnuClose, *mnuNewOpen;
    QAction *mnuCut, *mnuCopy, *mnuPaste, *mnuDelete, *mnuSelectAll, *mnuCopyTo, *mnuPasteFrom;
    QAction *mnuCopyToRollFile, *mnuCopyToTextFile, *mnuPasteFromRollFile, *mnuPasteFromTextFile;
    QAction *mnuBasic, *mnuMultiColumn, *mnuDisplayRollNums, *mnuDisplayIndividualDice, *mnuDisplayDiceTotal;
    std::array<QAction*, 3> mnuFontSize{};
    std::array<QAction*, 4> mnuAutoScroll{};
    QAction *mnuColors, *mnuClearAll, *mnuHighliteAll;
    std::array<QAction*, 11> mnuAll{};
    std::array<std::array<QAction*, 7>, 7> mnuPip{};  // [die1][die2], 1..6
    QMenu *mnuEdit, *mnuHighlight, *mnuDisplay;

    int RollRowHeight = 1;
    int RollColumnWidth = 1;

protected:
    void Form_Unload() override;
    void resizeEvent(QResizeEvent*) override;
    void Reopened() override { Form_Load(); }
    void keyPressEvent(QKeyEvent*) override;
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void BuildPanels(QWidget* central);
    bool Form_KeyDown(int key, Qt::KeyboardModifiers mods);
    void mnuFile_Click();
    void mnuEdit_Click();
    void SetEditItems();
    void mnuHighlight_Click();
    void mnuDisplay_Click();
    void EditCommand(int which);  // 0 cut, 1 copy, 2 paste, 3 delete, 4 select all
    void FileCommand(FileDialogPurpose purpose, const char* type, int32_t help, bool copy);
    void mnuNewOpen_Click();
    void AfterRollsChanged();
    void DisplayFlagItem(int bit);
    void mnuBasicOrMulti(bool basic);
    void txtNextRollNum_KeyPress(QKeyEvent* e, bool& handled);
    void txtFontSize_Settle();
    void DrawBasicList(class QPainter& p);
    void DrawMultiList(class QPainter& p);
    void TintArrows();
    void ShowCounts();

    QImage picDiceRollsBuild;
    int32_t barRemembered_ = 0;   // the value the bar showed last
    bool barBusy_ = false;
    bool layoutRunning_ = false;
    bool loading_ = false;
    bool unloading_ = false;
    int focusedKey_ = -1;
    std::array<QImage, 36> rollButtonImages_{};
};
