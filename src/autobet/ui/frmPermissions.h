// "Auto-Bet Permissions": one row per seat with what its script may do
// beyond betting for its own player: start new sessions, activate
// probability and roll files, act for other players. Modal.
#pragma once
#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;

class frmPermissions : public QDialog {
    Q_OBJECT
public:
    explicit frmPermissions(QWidget* owner = nullptr);

    std::array<QLabel*, 4> lblTitle{};
    std::array<QLabel*, 9> lblPlayer{};  // 1..8
    std::array<QCheckBox*, 9> chkAllowReset{}, chkAllowActProb{}, chkAllowAct4Others{};  // 1..8

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void Form_Load();
};

// Shows the permissions window modally over `owner` (the script editor).
void ShowPermissionsWindow(QWidget* owner);
