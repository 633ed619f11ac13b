// The table window: the program's main window.
#pragma once
#include <QMainWindow>

class QTimer;

class frmCrapTable : public QMainWindow {
    Q_OBJECT
public:
    explicit frmCrapTable(QWidget* parent = nullptr);
    QTimer* tmrCheckRing = nullptr;  // 100 ms: the ring round the selected check, the flash of bets
};
