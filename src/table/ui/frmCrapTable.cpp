#include "table/ui/frmCrapTable.h"

#include <QLabel>
#include <QTimer>

#include "table/CheckRing.h"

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
    tmrCheckRing = new QTimer(this);
    tmrCheckRing->setInterval(100);
    connect(tmrCheckRing, &QTimer::timeout, this, [] { CheckRingTimerTick(); });
    tmrCheckRing->start();
}
