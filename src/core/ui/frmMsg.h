// The program's message box: text, icon, up to five buttons, one or two
// inputs and a Hide box, laid out from the request in g.core, with a pair
// of spinning dice in its margin.
#pragma once
#include <QDialog>
#include <QTimer>
#include <array>

#include "core/MessageStyle.h"
#include "core/Ports.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmMsg : public QDialog {
    Q_OBJECT
public:
    explicit frmMsg(QWidget* owner);
    ~frmMsg() override;

    // Lays the box out from MsgText, MsgTitle, MsgStyle and the presets.
    // A box the caller waits on (`answered`) shows OK when its style has no
    // button, so it can always be closed.
    void LayOut(bool answered = true);
    // The box that is open now, or nullptr.
    static frmMsg* Current();

    QLabel* lblMsg;
    std::array<QPushButton*, kMsgButtons> cmdButton{};
    std::array<QLineEdit*, 2> txtInput{};
    QLabel* picDisplay;
    QCheckBox* chkHide;
    QTimer TimerMsg;
    int frame() const { return frame_; }
    const MessageLayout& layout() const { return layout_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void closeEvent(QCloseEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override { Escape(); }

private:
    void ButtonClicked(int k);
    void Interrupt();
    // Esc and the close box: the answer of the default button (a notice
    // without buttons just closes).
    void Escape();
    void Unload();
    void SnapTo(QWidget* button);

    MessageStyle style_;
    MessageLayout layout_;
    int frame_ = 0;
    bool blueDice_ = false;
    bool unloaded_ = false;
};

// The messages port of the windows: frmMsg for the program's own box, the
// platform's plain box for the stop questions asked from inside a dialog.
class QtMessagePort final : public MessagePort {
public:
    void Show(CoreState& msg) override;
    void ShowModeless(CoreState& msg) override;
    void HideModeless() override;
    bool AskYesNo(const std::string& title, const std::string& text) override;
};

// Help topics: the help file is not shipped, so a help command says so.
class QtHelpPort final : public HelpPort {
public:
    void ShowTopic(int32_t context) override;
};
