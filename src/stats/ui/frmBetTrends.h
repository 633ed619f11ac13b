// The Bet Trends window: the current run of wins or losses of every bet of
// one player, one row a bet.
#pragma once
#include <QMainWindow>

#include "platform/ToolWindows.h"

#include "table/ScreenRefresh.h"

class QComboBox;
class QScrollBar;

class frmBetTrends : public ToolWindow<QMainWindow>, public SecondaryScreen {
    Q_OBJECT
public:
    explicit frmBetTrends(QWidget* owner = nullptr);
    ~frmBetTrends() override;

    bool IsOpen() const override;
    void Update() override { DrawBetTrends(); }
    void Reload() override { Form_Load(); }

    void Form_Load();
    void DrawBetTrends();
    int RowPitch() const;

    QComboBox* cmbPlayer;
    QWidget* picBetTrends;
    QScrollBar* vsbBetTrends;
    QAction *mnuPrint, *mnuHelp;

protected:
    void resizeEvent(QResizeEvent*) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Form_Resize();
    void PaintRows(QPainter& p);
    void mnuPrint_Click();
    QWidget* surface_;
    bool loading_ = false;
};
