// The Roll Frequencies window: one roll event chosen from the list, its
// figures this session and the table of the gaps between its occurrences.
#pragma once
#include <QMainWindow>

#include "platform/QtSurface.h"
#include "platform/ToolWindows.h"
#include "table/ScreenRefresh.h"

class QComboBox;
class QLabel;
class QPushButton;

class frmRollFreqs : public ToolWindow<QMainWindow>, public SecondaryScreen {
    Q_OBJECT
public:
    explicit frmRollFreqs(QWidget* owner = nullptr);
    ~frmRollFreqs() override;

    bool IsOpen() const override;
    void Update() override { ShowRollFrequencies(); }
    void Reload() override { Form_Load(); }

    void Form_Load();
    void ShowRollFrequencies();
    void Form_Paint();   // the probable percentage, then the figures
    void cmbFreqNum_Click();
    void cmdProbable_Click();
    int SelectedEvent() const;
    bool SkewedView() const;

    QComboBox* cmbFreqNum;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *lblProbable, *Label7;
    QLabel *lblTotalRollsAll, *lblTotalRolls, *lblLastRolled, *lblActualPercent, *lblIdealPercent, *lblAverage;
    QPushButton* cmdProbable;
    QAction *mnuPrint, *mnuHelp;
    QtSurface form{1, 1};   // the window's picture: the gap numbers kept, the counts over them

protected:

private:
    void mnuPrint_Click();
    QWidget* surface_;
    bool loading_ = false;
};
