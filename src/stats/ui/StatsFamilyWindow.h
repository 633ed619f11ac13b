// What the Summary, Bet Results and Hands windows share: the span list, the
// multiple-choice player list with its label, the kept place and open flag,
// the Print and Help commands, and their refresh from the table's screens.
#pragma once
#include <QListWidget>
#include <QMainWindow>

#include "platform/ToolWindows.h"
#include "stats/ui/StatsWidgets.h"
#include "table/ScreenRefresh.h"

class QComboBox;

struct FamilyMember {
    int32_t* span;
    int32_t* mask;
    float* left;
    float* top;
    Flag* open;
    int helpTopic;
    ScreenId id;
    float* width = nullptr;   // a sizable window's size, kept with its place
    float* height = nullptr;
};

class StatsFamilyWindow : public ToolWindow<QMainWindow>, public SecondaryScreen {
    Q_OBJECT
public:
    StatsFamilyWindow(const FamilyMember& member, QWidget* owner);
    ~StatsFamilyWindow() override;

    bool IsOpen() const override { return *m_.open == kOn; }
    void Update() override { Refresh(); }
    void Reload() override { Form_Load(); }

    virtual void Form_Load() = 0;
    virtual void Refresh() = 0;          // the member's fill routine
    void SetSelectedPlayersLabel();
    void lstPlayer_MouseUp();
    void lblPlayer_DblClick();
    void cmbHand_Click();
    int Span() const;
    int SelectedCount() const;
    std::vector<int> SelectedSeats() const;  // in list order

    FormSurface* surface;
    QComboBox* cmbHand;
    QListWidget* lstPlayer;
    QLabel* lblPlayer;
    QAction *mnuPrint, *mnuHelp;

protected:
    // The family's part of loading: place, span list, label height, player
    // list; the span is selected at once or after the list.
    void FillFamily(bool spanAfterList);
    void SelectStoredSpan();
    void PaintFamily(QPainter& p);
    virtual void SpanChanged() { Refresh(); }
    virtual void PlayersChanged() { Refresh(); }
    virtual void PlayersLabelSet(int /*selected*/) {}
    virtual void Print() = 0;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void MarkOpen();
    bool Filling() const { return filling_; }

    FamilyMember m_;
    bool filling_ = false;
};

// Opens (or brings forward) a statistics window from the table's menu;
// `owned` keeps it over the table window.
void ShowStatisticsWindow(ScreenId id, QWidget* table, bool owned);
// The open window of a kind, or nullptr.
QMainWindow* StatisticsWindow(ScreenId id);
