// The "New Session" dialog: what a new session keeps (checkstacks,
// earlier sessions' statistics, sessions logs, scripts, the dice roll
// file) and, with a dice roll file in use, whether it rewinds.
#pragma once
#include <QDialog>

class QCheckBox;
class QPushButton;
class QRadioButton;

class frmNew : public QDialog {
    Q_OBJECT
public:
    explicit frmNew(QWidget* owner = nullptr);

    QCheckBox* chkPreserveCheckstacks;
    QCheckBox* chkPreserveGames;
    QCheckBox* chkPreserveSessionsLogs;
    QCheckBox* chkPreserveAutoBets;
    QCheckBox* chkPreserveDiceRollFile;
    QRadioButton* optRewind[2];
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    QPushButton* cmdHelp;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void cmdOK_Click();
    void cmdCancel_Click();
};
