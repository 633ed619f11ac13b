// The configuration window: a frame of ten pages chosen on a two-row tab
// strip, for the table's rules, limits, vig, payoffs, comps, bankroll,
// sounds and other options. Every control writes its setting at once; the
// values are checked as a whole before a tab is left and before the window
// closes.
#pragma once
#include <QDialog>
#include <QWidget>
#include <functional>

#include "core/Types.h"

#include "config/ConfigValidation.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QScrollBar;
class frmConfigure;

// A page or panel that paints its own background and 3-D frames.
class ConfigPanel : public QWidget {
    Q_OBJECT
public:
    explicit ConfigPanel(QWidget* parent, const char* name);
    std::function<void(QPainter&)> paint;
    std::function<void(QMouseEvent*)> press;
    std::function<bool(QKeyEvent*)> key;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;
};

class frmConfigure : public QDialog {
    Q_OBJECT
public:
    explicit frmConfigure(QWidget* owner = nullptr);
    ~frmConfigure() override;

    // -1 when every value is acceptable; 0 after a refusal was shown and
    // the window sent to the offending value.
    int ValidateConfiguration();
    // Shows the page and menus of ConfigTab and repaints the strip.
    void ShowConfigTab();
    // Whether a tab's page is built in this window.
    static bool TabAvailable(int tab);
    // The mouse switching on the window's surface (x, y in its pixels).
    void Form_MouseDown(int x, int y);
    void cmdAltKeys_Click(int index);
    // Selects the payoff cell at (x, y) of the payoff picture.
    void picPayoffs_MouseDown(double x, double y);
    void ReloadPayoffTables();
    // The payoff editor's keys: Enter commits, others filter or switch.
    void txtPayoffs_KeyPress(int& key);
    bool txtPayoffs_KeyDown(int key);
    int TabWidth() const { return tabWidth_; }
    int TabHeight() const { return tabHeight_; }
    void ToggleWorkOnComeOut(int y);
    void ToggleVigorish();
    bool WorkOnComeOutOpen() const;
    bool VigorishOpen() const;

    // Pages and controls, by the names the rest of the program uses.
    QWidget* surface;
    QMenuBar* menuBar;
    QMenu* mnuOptionsPayoffs;
    QMenu* mnuSetSuperField;
    QAction* mnuPrintAdvPay;
    QAction* mnuRestoreDefaultPayoffs;
    QAction* mnuHelp;
    ConfigPanel* pages[10]{};
    class AdvantageTab* advantage_ = nullptr;  // the Advantage page's table
    QAction* advantageOptions_ = nullptr;     // its "&Options" menu
    class ChecksDiceTab* checksDice_ = nullptr;    // the Checks/Dice page
    class ColorsTab* colors_ = nullptr;            // the Colors page
    class ProbabilityTab* probability_ = nullptr;  // the Probability page
    QAction *checksOptions_ = nullptr, *colorsOptions_ = nullptr;       // their menus
    QAction *probabilityFile_ = nullptr, *probabilityOptions_ = nullptr;

    // Bets.
    QLineEdit *txtMinPlacardBet, *txtMaxPlacardBet, *txtMinPlacardPropBet, *txtMaxPropBetPayoff, *txtMaxOddsBet;
    QLineEdit *txtOddsAllowed410, *txtOddsAllowed59, *txtOddsAllowed68, *txtMaxFireBet;
    QLabel* lblMaxFireBet;
    QComboBox *cmbOddsCalcMethod, *cmbBetNeededToShoot;
    QRadioButton* optBarDont[2];
    QCheckBox *chkAllowPutBets, *chkReturnAbandonedBets, *chkUseBig68, *chkUseMidwayBet, *chkUseSpecialPropBets,
        *chkUseFireBet;
    ConfigPanel *picWorkOnComeout, *picVigorish, *picLayVig, *picBuyVig;
    QListWidget* lstWorkOnComeOut;
    QPushButton *cmdWorkingYes, *cmdWorkingNo, *cmdWorkingSelectAll, *cmdWorkingDefault;
    QLineEdit *txtLayVigPct, *txtBuyVigPct;
    QComboBox *cmbRoundLayVig, *cmbRoundBuyVig;
    QRadioButton *optLayVig[2], *optBuyVig[2];

    // Payoffs.
    ConfigPanel* picPayoffs;
    QLabel* lblPayoffsTitle[6];
    QScrollBar* vsbPayoffs;
    QLineEdit* txtPayoffs;

    // Comps.
    QListWidget* lstCompBets;
    QPushButton *cmdYes, *cmdNo, *cmdSelectAll, *cmdDefault;
    QRadioButton* optBaseComps[3];
    QCheckBox* chkCompsUseTrueProbs;
    QLineEdit* txtCompRate;

    // Bankroll.
    QComboBox* cmbPlayer;
    QLabel *lblInvestedBankroll, *lblNet, *lblCurrentBankroll, *lblWonLost, *lblATM;
    QLineEdit *txtAddSub, *txtBankrollInitAmount;
    QPushButton* cmdAddSub[2];
    QCheckBox* chkAllowNegBankroll;
    QRadioButton* optBankrollInitType[3];

    // Sound.
    QComboBox *cmbStickPerson, *cmbDiceSound, *cmbCheckSound, *cmbWinSound;
    QPushButton *cmdTestStickPerson, *cmdTestDice, *cmdTestChecks, *cmdTestWin;
    QCheckBox *chkAutoBetSounds, *chkDisableAllSound;
    QScrollBar* vsbVolume;
    QLabel* lblVolume;

    // Misc.
    QCheckBox* chkNotify[5];
    QCheckBox *chkColorPrint, *chkSnapMouse, *chkReSeed;
    QComboBox* cmbRNG;
    QRadioButton* optSeedRNG[2];
    QPushButton* cmdSeedRNG;
    QLabel* lblLastSeed;

protected:
    void closeEvent(QCloseEvent*) override;
    void showEvent(QShowEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class ConfigSurface;
    void BuildMenus();
    void BuildBets();
    void BuildWorkOnComeOut(QWidget* page);
    void BuildVigorish(QWidget* page);
    void BuildPayoffs();
    void BuildComps();
    void BuildBankroll();
    void BuildSound();
    void BuildMisc();
    void Form_Load();
    void Form_Resize();
    void PaintStrip(QPainter& p);
    void FocusRefusal(const ConfigRefusal& r);
    bool Form_Unload();

    void PaintPage(QPainter& p, QWidget* page, std::initializer_list<QWidget*> panels);
    void DrawBetPayoffs(QPainter& p);
    void DrawFieldPayoffs(QPainter& p);
    void vsbPayoffs_Change(int value);
    void LoadPayoffEditor();
    void ColorPayoffEditor();
    void SelectPayoffRow(int row);
    void SelectFieldRow(int row);

    void BetGroupClick(QCheckBox* box);
    void VigPercentChange(bool buy);
    void VigRoundClick(bool buy);
    void VigChargeClick(bool buy);
    void ComeOutEdit(int how);
    void CompEdit(int how);
    void cmbPlayer_Click();
    void ShowBankrollFigures();
    void ColorBankrollFigure(QLabel* label, Money v);
    void cmdAddSub_Click(int index);
    void chkAllowNegBankroll_Click();
    void optBankrollInitType_Click(int index);
    void txtBankrollInitAmount_Change();
    void chkDisableAllSound_Click();
    void TestSound(int which);
    void cmbRNG_Click();
    void FocusChanged(QWidget* old, QWidget* now);

    int tabWidth_ = 108, tabHeight_ = 20;
    ComeOutStandard baseline_{};
    int payoffRowHeight_ = 16;
    int volumeLevel_ = 0;
    bool loadingVolume_ = false;
    // The payoff editor's amount may be read (one that is no amount is
    // refused with a notice and typed again); "to"/"for" always may.
    bool TypedPayoffAccepted();  // the slider shows the level in use: nothing to keep
    bool settingVig_ = false;
    int savedScroll_ = 1;
};
