// The table window: the program's main window.
#pragma once
#include <QMainWindow>

class frmCrapTable : public QMainWindow {
    Q_OBJECT
public:
    explicit frmCrapTable(QWidget* parent = nullptr);
};
