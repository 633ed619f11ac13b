// The "Find/Replace" window of the script editor: the text to find and its
// replacement with their earlier texts, Match case and the direction, and
// Find Next, Replace, Replace All. It stays loaded once used; its close box
// only hides it.
#pragma once
#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;

class frmFindReplace : public QDialog {
    Q_OBJECT
public:
    explicit frmFindReplace(QWidget* editor);

    // Copies the boxes into the search state, and the state's texts back.
    void TakeBoxes();
    void ShowState();

    QComboBox* cmbFind;
    QComboBox* cmbReplace;
    QCheckBox* chkMatchCase;
    QComboBox* cmbDirection;
    QPushButton *cmdFindNext, *cmdReplace, *cmdReplaceAll, *cmdHelp;

protected:
    void closeEvent(QCloseEvent*) override;
    bool event(QEvent*) override;

private:
    bool activated_ = false;
};
