#include "table/ui/frmCrapTable.h"

#include <QLabel>

frmCrapTable::frmCrapTable(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle("Rollwise");
    setObjectName("frmCrapTable");
    auto* picLayout = new QLabel(this);
    picLayout->setObjectName("picLayout");
    picLayout->setAutoFillBackground(true);
    QPalette pal = picLayout->palette();
    pal.setColor(QPalette::Window, QColor(0, 100, 0));
    picLayout->setPalette(pal);
    setCentralWidget(picLayout);
    resize(1280, 720);
}
