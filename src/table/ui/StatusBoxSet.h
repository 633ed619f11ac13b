// The eight players' status boxes over the table picture: each shows the
// player's name, Rail, Bets, Bankroll and Won/Lost/Even, the shooter's box
// the dice, the bettor's box highlighted. A press makes that player the
// bettor and starts a drag; dropping a box somewhere else places it freely.
#pragma once
#include <QWidget>
#include <array>
#include <functional>

class StatusBox;

// What a press or a drop on a box needs the table window to do.
struct StatusBoxHost {
    std::function<bool()> commitTypedBet;      // false when a typed amount was refused
    std::function<void()> refreshLayout;
    std::function<void()> focusLayout;
    std::function<void(QPoint global)> playersMenu;  // the "&Players" menu at the pointer
    std::function<void()> placementCleared;    // the alignment items lose their checks
};

class StatusBoxSet {
public:
    StatusBoxSet(QWidget* parent, StatusBoxHost host);
    ~StatusBoxSet();

    // Centres the seat's box in the window, arranges every box and shows it.
    void ShowStatusBox(int seat);
    void HideStatusBox(int seat);
    // Applies the placement and moves every box to its place.
    void ArrangeStatusBoxes();
    // Moves every box to the place the engine keeps for it.
    void MoveBoxes();
    // Repaints the boxes of every seated player; the bettor's ends on top.
    void DrawStatusBoxes();
    void BringStatusBoxToFront(int seat);
    StatusBox* Box(int seat) { return boxes_[size_t(seat)]; }

    // The press and the drag of box k (called by the boxes).
    void Press(int k, Qt::MouseButton button, QPoint at, QPoint global);
    void Drag(int k, QPoint global);
    void Release(int k, QPoint global);

private:
    void ArrangeStatusBoxes_(struct StatusBoxDims d);
    QWidget* parent_;
    StatusBoxHost host_;
    std::array<StatusBox*, 9> boxes_{};
    QPoint grab_;
    QPoint pressGlobal_;
    bool dragging_ = false;
};

class StatusBox : public QWidget {
    Q_OBJECT
public:
    StatusBox(QWidget* parent, StatusBoxSet* set, int seat);
    int Seat() const { return seat_; }
    // The player's name as its bar shows it: whole when it fits, otherwise
    // its start, ended by an ellipsis.
    QString NameShown() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    StatusBoxSet* set_;
    int seat_;
};
