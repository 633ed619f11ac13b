// The Checks/Dice page of the configuration window: the five check
// denominations, the check and dice style pickers (a preview that opens a
// list of every style), the cents and auto-arrange options, the dice
// action and the simulated roll rate.
#pragma once
#include <QComboBox>
#include <QImage>
#include <QWidget>
#include <functional>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class StyleList;

// A style picker's closed face: the preview of the style chosen. Up and
// Down change the style in place; a press, Space or Enter opens the list.
class StyleSelector : public QWidget {
    Q_OBJECT
public:
    StyleSelector(QWidget* parent, const QString& name, QRect focusBox);
    QImage preview;
    std::function<void()> open;
    std::function<void(int step)> step;  // -1 up, +1 down

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;

private:
    QRect focusBox_;
};

// The list of every style: rows drawn once when it opens, a dotted box on
// the chosen one; a press chooses, the release, Space or Enter closes.
class StyleList : public QWidget {
    Q_OBJECT
public:
    StyleList(QWidget* parent, const QString& name, int styles, int rowHeight, int boxLeft, int boxRightInset);
    int Gap() const;
    int Pitch() const { return Gap() + rowHeight_; }
    // The style under height y, limited to the list.
    int StyleAt(double y) const;
    QImage rows;
    std::function<int()> current;
    std::function<void(int style)> choose;
    std::function<void()> close;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void focusOutEvent(QFocusEvent*) override;

private:
    int styles_, rowHeight_, boxLeft_, boxRightInset_;
};

// The unit list of the roll rate: opening it first stores a typed value.
class RollRateCombo : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    std::function<void()> dropDown;
    void showPopup() override {
        if (dropDown) dropDown();
        QComboBox::showPopup();
    }
};

class ChecksDiceTab : public QWidget {
    Q_OBJECT
public:
    ChecksDiceTab(QWidget* page, QObject* boxFilter);
    QMenu* OptionsMenu() const { return optionsMenu_; }

    void LoadSettings();
    // After the window's colours changed: the group titles keep their blue.
    void Recolor();
    void DrawSelectedChecks();
    void DrawSelectedDice();
    void OpenCheckList();
    void OpenDiceList();
    void mnuRestoreDefaultDenoms_Click();
    // -1 when the roll rate box holds no unchecked value or a valid one
    // (then stored, in the unit it was shown in); 0 after its refusal was shown.
    int ValidateSimRollRate();
    void cmbRollsPerTime_Click();

    QLineEdit* txtDenomination[5];
    QCheckBox *chkUseCentsSymbol, *chkAutoArrangeChips;
    QRadioButton* optDiceAction[3];
    RollRateCombo* cmbRollsPerTime;
    QLineEdit* txtRollsPerHour;
    StyleSelector *picChecksSelected, *picDiceSelected;
    StyleList *picChecks, *picDice;
    QWidget *imgChipsDnArw, *imgDiceDnArw;
    QLabel *lblDiceAction, *lblSimRollRate;
    QAction* mnuRestoreDefaultDenoms;

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Denomination_Change(int index);
    void StepStyle(int32_t& style, int styles, int step);
    QImage ChecksRow(int width, int height, int y);

    QMenu* optionsMenu_;
    QLabel* lblDenominations_;
    int rollRateUnit_ = 0;  // the unit the roll rate box's text is in
};
