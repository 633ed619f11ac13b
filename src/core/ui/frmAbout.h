// The About box: the logo, the version, an engraved rule, a die the user
// can speed up, slow down and turn round by clicking it, and OK. Ctrl+Alt+E
// shows the last trapped error.
#pragma once
#include <QDialog>
#include <QTimer>

class QLabel;
class QPushButton;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* owner);

    // A click at (x, y) on the box: speeds up, slows down or turns the die
    // round when it falls on it. Public so the rules can be checked.
    static void DieClicked(double x, double y, int& intervalMs, int& direction);

    QLabel* imgRollwise;
    QLabel* lblTM;
    QLabel* lblVersion;
    QPushButton* cmdAboutOK;
    QTimer TimerAbout;
    int direction() const { return direction_; }
    int frame() const { return frame_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    bool event(QEvent*) override;

private:
    int direction_ = 1;
    int frame_ = 0;
};
