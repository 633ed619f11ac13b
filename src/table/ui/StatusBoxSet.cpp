/*
 * Draws the eight players' status boxes as child widgets and lets the user drag them. A StatusBox
 * paints itself from the globals and hands its mouse events, with its seat, to the StatusBoxSet,
 * where Press, Drag and Release share the state of one drag. The places live in
 * g.table.StatusBoxLeft and StatusBoxTop; MoveBoxes carries them to the widgets, and a finished
 * drag writes them back. Seats count from 1, so element 0 of boxes_ is not used.
 */
#include "table/ui/StatusBoxSet.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "state/Globals.h"
#include "platform/Text.h"
#include "platform/WindowHelpers.h"
#include "commands/LayoutMouse.h"
#include "table/StatusBoxContent.h"
#include "table/StatusBoxes.h"

namespace {

QColor Qc(Color c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
// Under the default rounding mode halves go to the even neighbour, so 2.5 becomes 2.
int Round(double v) { return int(std::nearbyint(v)); }

// The body size: the largest size, in quarter points from 18 down, at which
// the box is more than 1.33 times as wide as the test text.
double FitBodySize(int innerWidth) {
    for (double size = 18; size >= 4; size -= 0.25) {
        const QFontMetricsF m(ArialFont(size, false));
        // In a box 200 pixels wide the test text must stay under about 150 pixels.
        if (float(innerWidth / m.horizontalAdvance(kStatusFontTestText)) > 1.33f) return size;
    }
    // One step below the smallest size tried, so a box too narrow for 4 points still gets a font.
    return 3.75;
}

// The two dice of the shooter's box.
void DrawDice(QPainter& p, int innerHeight, int l1) {
    const int size = g.table.StatusBoxSize;
    // paintEvent picks its own S by the same sizes to make room for the dice, so the two must
    // change together.
    const int S = size == 3 ? 32 : size == 2 ? 24 : 16;
    const int pipR = size == 3 ? 3 : 2;
    const int cy = Round((innerHeight - l1) / 2.0 + l1);
    // The dice stand one above the other around the middle of the space below the name bar. With S
    // = 16 and cy = 60 they cover rows 41 to 57 and 60 to 76, leaving two rows between.
    const int tops[2] = {cy - S - 3, cy};
    const int faces[2] = {g.dice.Die1, g.dice.Die2};
    for (int d = 0; d < 2; ++d) {
        const int t = tops[d];
        const Color body = g.table.TableColors[size_t(5 + 2 * d)], pip = g.table.TableColors[size_t(6 + 2 * d)];
        // A QRect made from two points includes both, so this square is S + 1 pixels wide, and the
        // body inside leaves a border of one pixel.
        p.fillRect(QRect(QPoint(4, t), QPoint(S + 4, t + S)), Qt::black);
        p.fillRect(QRect(QPoint(5, t + 1), QPoint(S + 3, t + S - 1)), Qc(body));
        const int f = faces[d];
        // Pip places: centre, top left, bottom right, top right, bottom left, middle left, middle right.
        const bool on[7] = {f == 1 || f == 3 || f == 5, f >= 2, f >= 2, f >= 4, f >= 4, f == 6, f == 6};
        const double big[7][2] = {{S / 2.0 + 4, t + S / 2.0},         {S / 4.0 + 3, t + S / 4.0 - 1},
                                  {3 * S / 4.0 + 5, t + 3 * S / 4.0 + 1}, {3 * S / 4.0 + 5, t + S / 4.0 - 1},
                                  {S / 4.0 + 3, t + 3 * S / 4.0 + 1},     {S / 4.0 + 3, t + S / 2.0},
                                  {3 * S / 4.0 + 5, t + S / 2.0}};
        // The smallest dice use fixed 3 by 3 squares instead of circles. Here x counts from the
        // box's left edge and y from the die's top.
        const int small[7][2] = {{11, 7}, {7, 3}, {15, 11}, {15, 3}, {7, 11}, {7, 7}, {15, 7}};
        p.setPen(Qc(pip));
        p.setBrush(Qc(pip));
        for (int i = 0; i < 7; ++i) {
            if (!on[i]) continue;
            if (S == 16) p.fillRect(QRect(small[i][0], t + small[i][1], 3, 3), Qc(pip));
            else p.drawEllipse(QPointF(big[i][0], big[i][1]), pipR, pipR);
        }
    }
}

}  // namespace

StatusBox::StatusBox(QWidget* parent, StatusBoxSet* set, int seat) : QWidget(parent), set_(set), seat_(seat) {
    setObjectName(QString("picStatus%1").arg(seat));
    const StatusBoxDims d = StatusBoxDimensions(g.table.StatusBoxSize);
    resize(d.w, d.h);
    hide();
}

namespace {
// The name bar's font for a box `width` pixels wide.
QFont StatusBoxNameFont(int width) { return ArialFont(FitBodySize(width) * 1.4, true); }
}  // namespace

QString StatusBox::NameShown() const {
    // Measures with the same font that paintEvent draws with; a different one would shorten the
    // name at the wrong place.
    const QFontMetricsF nm(StatusBoxNameFont(width()));
    return nm.elidedText(ToQt(g.players.PlayerNames[size_t(seat_)]), Qt::ElideRight, width() - 10);
}

void StatusBox::paintEvent(QPaintEvent*) {
    const auto boxes = StatusBoxContents();
    const StatusBoxContent& b = boxes[size_t(seat_)];
    QPainter p(this);
    const bool bettor = g.players.Bettor == seat_;
    p.fillRect(rect(), Qc(bettor ? kStatusBettorBack : kStatusOtherBack));
    // An empty seat shows just the background.
    if (!b.seated) return;
    const int W = width(), H = height();
    Draw3DFrame(p, true, 2, 2, W - 6, 2, H - 6);

    const double body = FitBodySize(W);
    const QFont nameFont = StatusBoxNameFont(W), bodyFont = ArialFont(body, false);
    const QFontMetricsF nm(nameFont), bm(bodyFont);
    // The height of the name bar, from which the dice and the text lines below take their
    // position.
    const int l1 = Round(nm.height() - 1);
    p.fillRect(QRect(QPoint(2, 2), QPoint(W - 3, l1 + 1)), Qc(bettor ? kStatusBettorBar : kStatusOtherBar));
    p.setFont(nameFont);
    p.setPen(Qt::black);
    const QString name = NameShown();
    p.drawText(QPointF(W / 2.0 - nm.horizontalAdvance(name) / 2, 1 + nm.ascent()), name);

    const bool shooter = g.players.Shooter == seat_;
    const int S = g.table.StatusBoxSize == 3 ? 32 : g.table.StatusBoxSize == 2 ? 24 : 16;
    if (shooter) DrawDice(p, H, l1);

    p.setFont(bodyFont);
    const StatusLine* lines[4] = {&b.rail, &b.bets, &b.bankroll, &b.result};
    double numW = 0;
    for (const StatusLine* l : lines) numW = std::max(numW, std::round(bm.horizontalAdvance(ToQt(l->amount))));
    const double labelW = std::round(bm.horizontalAdvance("Bankroll:  "));
    // c is the line between labels and amounts: labels end at it, amounts end numW to its right.
    // With W 200, labels 60 and amounts 50 it is (200 - 110) / 2 + 60 = 105; dice 16 wide push it
    // to 113.
    const double c = Round(((shooter ? W + S : W) - (labelW + numW)) / 2 + labelW);
    // Line pitch: the font's height less one pixel. (The Windows text height
    // the layout was drawn for is about two pixels taller than Qt's for the
    // same face, so less than this made the lines overlap.)
    const int l2 = Round(bm.height() - 1);
    const QColor blue(0, 0, 255), red(255, 0, 0);
    double y = l1 + 2;
    for (int i = 0; i < 4; ++i) {
        const StatusLine& l = *lines[i];
        if (i == 2) {
            p.setPen(Qt::black);
            // The sum line stands just above the capitals of the bankroll row.
            const double lineY = std::round(y + std::max(0.0, bm.ascent() - bm.capHeight() - 2));
            p.drawLine(QPointF(c - bm.horizontalAdvance("Bankroll:  "), lineY), QPointF(c + numW, lineY));
        }
        const QString label = ToQt(l.label), amount = ToQt(l.amount);
        p.setPen(Qt::black);
        // Qt places text by its baseline, so the ascent is added to the top of the row.
        p.drawText(QPointF(c - bm.horizontalAdvance(label), y + bm.ascent()), label);
        p.setPen(l.red ? red : blue);
        p.drawText(QPointF(c + numW - bm.horizontalAdvance(amount), y + bm.ascent()), amount);
        y += l2;
    }
}

void StatusBox::mousePressEvent(QMouseEvent* e) {
    set_->Press(seat_, e->button(), e->position().toPoint(), e->globalPosition().toPoint());
}
void StatusBox::mouseMoveEvent(QMouseEvent* e) {
    // Moves without a button held are not drags.
    if (e->buttons() != Qt::NoButton) set_->Drag(seat_, e->globalPosition().toPoint());
}
void StatusBox::mouseReleaseEvent(QMouseEvent* e) { set_->Release(seat_, e->globalPosition().toPoint()); }

StatusBoxSet::StatusBoxSet(QWidget* parent, StatusBoxHost host) : parent_(parent), host_(std::move(host)) {
    // The boxes are children of parent, and Qt deletes them with it, which is why the destructor
    // has nothing to do.
    for (int s = 1; s <= 8; ++s) boxes_[size_t(s)] = new StatusBox(parent, this, s);
}

StatusBoxSet::~StatusBoxSet() = default;

void StatusBoxSet::ShowStatusBox(int seat) {
    const StatusBoxDims d = StatusBoxDimensions(g.table.StatusBoxSize);
    // A centred place is stored before arranging, so MoveBoxes has a place to use for a box that
    // is shown for the first time.
    g.table.StatusBoxLeft[size_t(seat)] = (parent_->width() - d.w) / 2.0;
    g.table.StatusBoxTop[size_t(seat)] = (parent_->height() - d.h) / 2.0;
    ArrangeStatusBoxes();
    boxes_[size_t(seat)]->show();
    DrawStatusBoxes();
}

void StatusBoxSet::HideStatusBox(int seat) { boxes_[size_t(seat)]->hide(); }

void StatusBoxSet::ArrangeStatusBoxes() {
    const StatusBoxDims d = StatusBoxDimensions(g.table.StatusBoxSize);
    for (int s = 1; s <= 8; ++s) boxes_[size_t(s)]->resize(d.w, d.h);
    ArrangeStatusBoxes_(d);
}

// The leading :: reaches the free function; the bare name would find the member instead.
void StatusBoxSet::ArrangeStatusBoxes_(StatusBoxDims d) {
    ::ArrangeStatusBoxes({double(parent_->width()), double(parent_->height()), double(d.w), double(d.h)});
    MoveBoxes();
}

void StatusBoxSet::MoveBoxes() {
    for (int s = 1; s <= 8; ++s)
        boxes_[size_t(s)]->move(Round(g.table.StatusBoxLeft[size_t(s)]), Round(g.table.StatusBoxTop[size_t(s)]));
}

void StatusBoxSet::DrawStatusBoxes() {
    for (int s = 1; s <= 8; ++s) {
        StatusBox* b = boxes_[size_t(s)];
        b->setVisible(!g.players.PlayerNames[size_t(s)].empty());
        b->update();
    }
    // Raised last so that the bettor's box lies on top where boxes overlap. With no bettor the
    // stacking stays as it is.
    if (g.players.Bettor >= 1) BringStatusBoxToFront(g.players.Bettor);
}

void StatusBoxSet::BringStatusBoxToFront(int seat) {
    if (seat >= 1 && seat <= 8) boxes_[size_t(seat)]->raise();
}

void StatusBoxSet::Press(int k, Qt::MouseButton button, QPoint at, QPoint global) {
    // A bet still being typed has to be committed first. If the host refuses, the press ends here,
    // before the selection or the drag state changes.
    if (g.table.EnterBetVisible && host_.commitTypedBet && !host_.commitTypedBet()) return;
    StatusBoxPress(k);
    // The grabbed point within the box is kept so that the box stays under the cursor: cursor at
    // (300, 200) in the parent and grab (20, 10) put the box at (280, 190).
    grab_ = at;
    pressGlobal_ = global;
    dragging_ = true;
    if (host_.refreshLayout) host_.refreshLayout();
    DrawStatusBoxes();
    if (!g.table.EnterBetVisible && host_.focusLayout) host_.focusLayout();
    if (button == Qt::RightButton) {
        // Cleared before the menu opens, so later moves and the release do not shift the box.
        dragging_ = false;
        if (host_.playersMenu) host_.playersMenu(global);
    }
}

void StatusBoxSet::Drag(int k, QPoint global) {
    if (!dragging_) return;
    const QPoint inParent = parent_->mapFromGlobal(global) - grab_;
    // Moves the widget alone; the stored place waits for Release.
    boxes_[size_t(k)]->move(inParent);
}

void StatusBoxSet::Release(int k, QPoint global) {
    if (!dragging_) return;
    dragging_ = false;
    if (global == pressGlobal_) return;  // dropped where it was taken: placement kept
    const QPoint inParent = parent_->mapFromGlobal(global) - grab_;
    // Placement 0 means boxes placed by hand, so the view commands reserve no band for them. The
    // host is told last, once the new place is stored.
    g.table.StatusBoxPlacement = 0;
    g.table.StatusBoxLeft[size_t(k)] = inParent.x();
    g.table.StatusBoxTop[size_t(k)] = inParent.y();
    boxes_[size_t(k)]->move(inParent);
    if (host_.placementCleared) host_.placementCleared();
}
