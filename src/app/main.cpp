// Rollwise: starts the program and runs the table window.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "core/Globals.h"
#include "platform/Text.h"
#include "table/ui/frmCrapTable.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    g.core.AppFolder = FromQt(QDir(QCoreApplication::applicationDirPath()).absolutePath()) + "/";
    SetDefaultSettings();
    frmCrapTable table;
    table.show();
    return app.exec();
}
