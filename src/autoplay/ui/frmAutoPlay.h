// The "Auto-Play" window: the automatic handling settings of the players
// chosen in its list, edited for all of them at once. Where the chosen
// players differ, the window marks the setting by colour instead of
// showing a value.
#pragma once
#include <QMainWindow>
#include <array>
#include <string>
#include <vector>

#include "autoplay/AutoPlaySettings.h"
#include "platform/ToolWindows.h"
#include "table/ScreenRefresh.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class frmAutoPlay : public ToolWindow<QMainWindow>, public SecondaryScreen {
    Q_OBJECT
public:
    explicit frmAutoPlay(QWidget* owner = nullptr);
    ~frmAutoPlay() override;
    // The one loaded window, or nullptr.
    static frmAutoPlay* Loaded();

    bool IsOpen() const override;
    void Update() override;              // ShowAutoPlayData
    void Reload() override { Form_Load(); }

    void Form_Load();
    void lstPlayer_MouseUp();
    void ShowMathOperatorCaption(int index);
    void ShowUnitsCaption(int index);
    void SetTxtModifyColor(int index);
    // Brings every settings control into line with the selected seats.
    void Fill();

    // The handlers, as the controls' events run them.
    void opt_MouseDown(HandlingGroup group, int index);
    void cmbBias_DropDown(BiasKind kind);
    void cmbBias_Click(BiasKind kind);
    void cmdMathOperator_Click(int index);
    void cmdUnits_Click(int index);
    void txtModifyAmount_Change(int index);
    void chk_Click(AutoFlagKind kind);
    void cmdYes_Click();
    void cmdNo_Click();
    void cmdDefault_Click();
    void cmdSelectAll_Click();
    void lstWorkOnComeOut_DblClick();
    void picPlayer_DblClick();

    // The selected players' seats, in list order.
    std::vector<int> SelectedSeats() const;
    // The heading's lines as last drawn.
    const std::string& HeadingLine(int line) const { return heading_[size_t(line)]; }

    QWidget* picPlayer;
    QListWidget* lstPlayer;
    std::array<QCheckBox*, 4> chk{};     // in AutoFlagKind order
    QCheckBox *chkAutoTakeFullOdds, *chkAutoLayFullOdds, *chkAutoDownPlaceBets, *chkAutoPassDice;
    QLabel *Label2, *Label6, *Label7, *Label8;
    QWidget *picHandleWinningBets, *picHandleLosingBets, *picWorkonComeout, *picAutoAdjust;
    std::array<QRadioButton*, 8> optHandleWinningBets{}, optHandleLosingBets{};
    std::array<QRadioButton*, 3> optAutoAdjustBetAmounts{};
    std::array<QPushButton*, 13> cmdMathOperator{}, cmdUnits{};  // 9 and 10
    std::array<QLineEdit*, 13> txtModifyAmount{};                 // 9 to 12
    std::array<QComboBox*, 4> cmbBias{};                          // in BiasKind order
    QComboBox *cmbLayBias, *cmbPlaceBias, *cmbDoBias, *cmbDontBias;
    QListWidget* lstWorkOnComeOut;
    QPushButton *cmdYes, *cmdNo, *cmdSelectAll, *cmdDefault;
    QAction* mnuHelp;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QRadioButton* Option(HandlingGroup group, int index) const;
    void FillCheckBox(AutoFlagKind kind, const std::vector<int>& seats);
    void FillOptions(HandlingGroup group, const std::vector<int>& seats);
    void FillButton(QPushButton* b, bool agree, const QString& tag, void (frmAutoPlay::*caption)(int), int row);
    void FillOperator(int row, const std::vector<int>& seats);
    void FillAmount(int row, const std::vector<int>& seats);
    void FillUnits(int row, const std::vector<int>& seats);
    void FillBias(BiasKind kind, const std::vector<int>& seats);
    void FillComeOut(const std::vector<int>& seats);
    void SetEnabledState(bool on);
    void DrawHeading(const std::string& line1, const std::string& line2);
    void Colour();
    // The selected come-out entries' bets, in list order.
    std::vector<int> SelectedBets() const;
    void SetEntryText(int row, int bet, bool yes);
    void ComeOutChanged();

    std::array<std::string, 2> heading_{};
};

// The fill of the loaded window; nothing when it is not loaded.
void ShowAutoPlayData();
