// "Auto-Bet Steps": the single-step display of a running script. It stands
// over the script editor, shows the text of each step and releases the
// interpreter's wait on "&Next"; while it is open the editor's player list,
// Active box and script-checking and syntax buttons are off.
#pragma once
#include <QDialog>
#include <QPointer>

#include "autobet/interpreter/StepDisplay.h"

class QAction;
class QLabel;
class QPushButton;
class frmAutoBet;

class frmSteps : public QDialog {
    Q_OBJECT
public:
    explicit frmSteps(frmAutoBet* editor);

    QLabel* lblStatus;
    QPushButton* cmdNextAutoBet;
    QPushButton* cmdHelp;
    QAction* mnuStopAutobetting;  // not visible: nothing in the program reaches it
    QAction* mnuHelp;             // not visible

    // The step's caption and text.
    void ShowStep(const QString& caption, const QString& text);
    // Unloads the window from the program (not a close by the user).
    void Unload();
    void mnuStopAutobetting_Click();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void closeEvent(QCloseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    void Form_Load();
    QPointer<frmAutoBet> editor_;
    bool unloadedByProgram_ = false;
};

// The windows' side of single-stepping: the steps window over the open
// script editor. main() installs it with SetStepDisplayPort.
class QtStepDisplay final : public StepDisplayPort {
public:
    void RestoreEditor() override;
    void ShowStepsWindow(const std::string& caption, const std::string& text) override;
    void CloseStepsWindow() override;
    void ShowStepsChanged() override;
    frmSteps* Window() const { return window_; }

private:
    QPointer<frmSteps> window_;
};
