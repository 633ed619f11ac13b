/*
 * Draws a screenful of the advantage table, with a scroll bar whose value is the number of the
 * first bet shown. FitRows turns the widget's size into column widths, row height and row count
 * and places the bar and the titles; paintEvent reads that geometry back, so FitRows has to run
 * first. The scroll position and the two menu choices are written to g as they change, and each
 * change ends in update(), so the figures are worked out afresh at the next paint. LoadSettings
 * carries the stored values back into the controls.
 */
#include "stats/ui/AdvantageTab.h"

#include <QAction>
#include <algorithm>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <cmath>

#include "state/Globals.h"
#include "platform/QtSurface.h"
#include "platform/Text.h"
#include "platform/WindowHelpers.h"
#include "stats/AdvantageTable.h"

namespace {

constexpr int kFirstBet = 1, kLastRowBet = 91;
constexpr int kLeft = 12, kTop = 8;              // the table's place on the page
constexpr int kBetWidth = 150, kValueWidth = 84;  // column widths in pixels
constexpr int kBarWidth = 17;

}  // namespace

AdvantageTab::AdvantageTab(QWidget* parent) : QWidget(parent) {
    // Set before anything is measured, since FitRows takes row and title heights from this font.
    setFont(QFont("Arial", 9));
    const char* fixed[7] = {"Bet", "", "", "", "", "", "All figures shown in percentage"};
    for (int i = 0; i < 7; ++i) {
        titles_[size_t(i)] = new QLabel(fixed[i], this);
        titles_[size_t(i)]->setAlignment(i == 6 ? Qt::AlignLeft : Qt::AlignCenter);
    }
    titles_[0]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    vsb_ = new QScrollBar(Qt::Vertical, this);
    vsb_->setMinimum(kFirstBet);
    // Connected after the minimum is set: raising the minimum moves the bar from 0 to 1, and
    // ScrollChanged would store that 1 over the saved position.
    connect(vsb_, &QScrollBar::valueChanged, this, &AdvantageTab::ScrollChanged);
    ScrollWithWheel(this, vsb_);

    optionsMenu_ = new QMenu("&Options", this);
    zeroOutcomes_ = optionsMenu_->addAction("Count &zero outcomes as decisions");
    zeroOutcomes_->setCheckable(true);
    showMisc_ = optionsMenu_->addAction("Show misc. roll, dec, and time data");
    showMisc_->setCheckable(true);
    connect(zeroOutcomes_, &QAction::triggered, this, [this] { IncludeZeroOutcomesClicked(); });
    connect(showMisc_, &QAction::triggered, this, [this] { ShowMiscDataClicked(); });
    LoadSettings();
}

// At full width the value columns start at 12 + 150 = 162 and then every 84 pixels, so column 3
// starts at 330.
int AdvantageTab::ColumnLeft(int c) const { return c == 0 ? kLeft : kLeft + kBetWidth + (c - 1) * valueWidth_; }
int AdvantageTab::ColumnWidth(int c) const { return c == 0 ? kBetWidth : valueWidth_; }
int AdvantageTab::TopRow() const { return vsb_->value(); }
int AdvantageTab::BottomRow() const { return vsb_->value() + rows_ - 1; }

void AdvantageTab::LoadSettings() {
    // Comes before the saved position is applied, because the bar clamps a value to its range and
    // FitRows sets that range.
    FitRows();
    if (g.config.AdvantageScroll > 0) vsb_->setValue(g.config.AdvantageScroll);
    zeroOutcomes_->setChecked(g.stats.IncludeZeroOutcomes != 0);
    showMisc_->setChecked(g.stats.ShowMiscData != 0);
    // setChecked does not emit triggered, so the titles and the repaint have to be asked for here.
    ShowMiscDataClicked();
}

void AdvantageTab::FitRows() {
    // The value columns narrow where the page is too small for them, so that
    // the scroll bar at the table's right end stays on the page.
    valueWidth_ = std::clamp((width() - 2 * kLeft - kBetWidth - kBarWidth) / 5, 40, kValueWidth);
    rowHeight_ = fontMetrics().height() + 3;
    const int titleHeight = fontMetrics().height() + 4;
    const int top = kTop + titleHeight + 3;
    const int room = height() - top - titleHeight - rowHeight_;
    // One row height was held back from room, so rounding up by as much as half a row still leaves
    // place for the note under the table. The clamp keeps one row even when room is negative.
    rows_ = std::clamp(int(std::lround(double(room) / rowHeight_)), 1, kLastRowBet);
    const int large = rows_ - 1;
    const int keep = vsb_->value();
    // The highest first row is the one that puts bet 91 last: with 20 rows the maximum is 72, and
    // rows 72 to 91 show.
    vsb_->setMaximum(std::max(kFirstBet, kLastRowBet - large));
    // A page step is one row less than the screenful, so one row stays in view as a landmark.
    vsb_->setPageStep(std::max(1, large));
    vsb_->setSingleStep(1);
    const int right = ColumnLeft(5) + ColumnWidth(5);
    vsb_->setGeometry(right, top, kBarWidth, rows_ * rowHeight_ - 1);
    vsb_->setValue(keep);
    for (int c = 0; c <= 5; ++c)
        titles_[size_t(c)]->setGeometry(ColumnLeft(c), top - titleHeight - 3, ColumnWidth(c), titleHeight);
    titles_[6]->setGeometry(ColumnLeft(0), top + vsb_->height() + 4, right - ColumnLeft(0), titleHeight);
}

void AdvantageTab::resizeEvent(QResizeEvent*) { FitRows(); }

void AdvantageTab::SetTitles() {
    const bool pace = showMisc_->isChecked();
    const auto titles = AdvantageTitles(pace);
    // Title 0 is the fixed "Bet", hence the shift by one between labels and texts.
    for (int c = 1; c <= 5; ++c) titles_[size_t(c)]->setText(titles[size_t(c - 1)]);
    titles_[6]->setVisible(!pace);
}

void AdvantageTab::IncludeZeroOutcomesClicked() {
    g.stats.IncludeZeroOutcomes = ToFlag(zeroOutcomes_->isChecked());
    update();
}

void AdvantageTab::ShowMiscDataClicked() {
    // The menu turns the check mark over before it tells us.
    g.stats.ShowMiscData = ToFlag(showMisc_->isChecked());
    SetTitles();
    update();
}

void AdvantageTab::ScrollChanged(int value) {
    // Also reached when FitRows narrows the range and the bar has to move, so the stored position
    // follows a resize too.
    g.config.AdvantageScroll = value;
    update();
}

void AdvantageTab::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    // K is the offset of the last row, one less than the number of rows, which is why heights use
    // K + 1.
    const int T = vsb_->y(), R = rowHeight_, K = rows_ - 1;
    const int L0 = ColumnLeft(0), right = vsb_->x() + vsb_->width();
    p.setPen(Qt::black);
    p.drawRect(L0, T - 1, right - L0, (K + 1) * R);
    Draw3DFrame(p, false, 2, L0, right - L0 + 1, T - 1, vsb_->height() + 2);

    const auto& t = g.table;
    const QColor gridColor = ToQColor(t.FormsBg2TextColor);
    p.setPen(gridColor);
    // Draws the K lines between rows, each on the last pixel row of its table row; the cell fills
    // stop at y + R - 2 and so leave the lines standing.
    for (int i = 1; i <= K; ++i) {
        const int y = T + i * R - 1;
        p.drawLine(L0 + 1, y, ColumnLeft(1), y);
        p.drawLine(ColumnLeft(1) + 1, y, vsb_->x(), y);
    }
    for (int c = 1; c <= 5; ++c) p.drawLine(ColumnLeft(c), T - 1, ColumnLeft(c), T + (K + 1) * R - 2);

    const bool pace = showMisc_->isChecked();
    const bool light = t.FormsBg2Brightness >= 170;
    const double perHour = g.config.RollsPerHour.ToDouble();
    const QColor cellFill = ToQColor(t.TableColors[44]);
    const QColor blue(0, 0, 255), negative = ToQColor(t.NegativeAmountColor);
    const QFontMetrics fm(font());
    for (int bet = vsb_->value(); bet <= std::min(kLastRowBet, vsb_->value() + K); ++bet) {
        const int y = T + (bet - vsb_->value()) * R;
        p.fillRect(QRect(QPoint(L0 + 1, y), QPoint(ColumnLeft(1) - 1, y + R - 2)), QColor(0, 0, 255));
        p.setPen(Qt::white);
        p.drawText(L0 + 6, y + fm.ascent(), ToQt(AdvantageRowLabel(bet)));

        const AdvantageFigures f = FigureAdvantage(bet);
        const auto cells = pace ? AdvantagePaceCells(f, perHour) : AdvantagePercentCells(f, perHour);
        const auto bySign = [&](double v) { return v > 0 ? blue : v < 0 ? negative : QColor(Qt::black); };
        for (int c = 1; c <= 5; ++c) {
            // The last column ends at the scroll bar, as there is no further column to bound it.
            const int cellRight = c == 5 ? vsb_->x() - 1 : ColumnLeft(c + 1) - 1;
            p.fillRect(QRect(QPoint(ColumnLeft(c) + 1, y), QPoint(cellRight, y + R - 2)), cellFill);
            QColor ink = gridColor;
            // Colours by value are used from a brightness of 170 up; below that, figures take the
            // grid colour. In the pace view one test on rollsPerDecision colours the whole row.
            if (light) {
                if (pace) ink = f.rollsPerDecision > 0 ? blue : QColor(Qt::black);
                else if (c == 2) ink = f.sdPerRoll > 0 ? blue : QColor(Qt::black);
                else if (c == 4) ink = f.sdPerDecision > 0 ? blue : QColor(Qt::black);
                else ink = bySign(f.evPerRoll);
            }
            p.setPen(ink);
            const QString text = ToQt(cells[size_t(c - 1)]);
            p.drawText(ColumnLeft(c) + ColumnWidth(c) / 2 - fm.horizontalAdvance(text) / 2, y + fm.ascent(), text);
        }
    }
}
