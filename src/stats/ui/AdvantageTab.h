// The Advantage page of the configuration window: every bet's expected
// value and deviation per roll and per decision and its expected value per
// hour, in percent of the bet, or on request its pace (rolls, decisions and
// time per decision). A screenful of rows at a time, scrolled by the bar on
// its right; the two commands of its own "&Options" menu switch how pushes
// count and which columns show. Nothing is edited here.
#pragma once
#include <QWidget>
#include <array>

class QAction;
class QLabel;
class QMenu;
class QScrollBar;

class AdvantageTab : public QWidget {
    Q_OBJECT
public:
    explicit AdvantageTab(QWidget* parent = nullptr);

    // The tab's "&Options" menu, for the window's menu bar while the tab shows.
    QMenu* OptionsMenu() const { return optionsMenu_; }
    QAction* IncludeZeroOutcomesAction() const { return zeroOutcomes_; }
    QAction* ShowMiscDataAction() const { return showMisc_; }
    QScrollBar* ScrollBar() const { return vsb_; }
    QLabel* Title(int i) const { return titles_[size_t(i)]; }

    // Bet numbers of the first and last rows shown.
    int TopRow() const;
    int BottomRow() const;
    // Rows shown and the row height in pixels.
    int VisibleRows() const { return rows_; }
    int RowHeight() const { return rowHeight_; }

    // Fits the rows and titles to the page and takes the settings of the
    // moment (the scroll position and the two menu states).
    void LoadSettings();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void IncludeZeroOutcomesClicked();
    void ShowMiscDataClicked();
    void ScrollChanged(int value);
    void FitRows();
    void SetTitles();
    int ColumnLeft(int c) const;
    int ColumnWidth(int c) const;

    QScrollBar* vsb_ = nullptr;
    std::array<QLabel*, 7> titles_{};
    QMenu* optionsMenu_ = nullptr;
    QAction* zeroOutcomes_ = nullptr;
    QAction* showMisc_ = nullptr;
    int rows_ = 1;
    int valueWidth_ = 84;  // width of each value column
    int rowHeight_ = 16;
};
