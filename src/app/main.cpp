// Rollwise: starts the program and runs the table window.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <memory>

#include "autobet/editor/EditorSeats.h"
#include "autobet/interpreter/Interpreter.h"
#include "autobet/ui/frmSteps.h"
#include "state/Globals.h"
#include "core/Numeric.h"
#include "program/Startup.h"
#include "core/ui/frmAbout.h"
#include "core/ui/frmMsg.h"
#include "game/EventsLogFile.h"
#include "game/ui/frmSettleBet.h"
#include "platform/QtPorts.h"
#include "platform/QtSound.h"
#include "platform/MachineSettings.h"
#include "platform/Text.h"
#include "platform/ToolWindows.h"
#include "platform/WindowHelpers.h"
#include "table/ui/frmCrapTable.h"

namespace {

class ProgramWindows final : public StartupWindows {
public:
    bool LoadPrivateFont(const std::string& path) override {
        return QFontDatabase::addApplicationFont(ToQt(path)) != -1;
    }
    void ReadScreenMetrics() override {
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            g.core.TwipsPerPixelX = double(CLng(1440.0 / s->logicalDotsPerInchX()));
            g.core.TwipsPerPixelY = double(CLng(1440.0 / s->logicalDotsPerInchY()));
        }
        // The printable page height: the default printer's, else A4.
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (!info.isNull()) {
            QPrinter printer(info);
            const QRectF page = printer.pageLayout().paintRect(QPageLayout::Point);
            if (page.height() > 0) g.core.PrinterPageHeightTwips = page.height() * 20;
        }
    }
    void ShowTableWindow() override {
        // The level of the program's sound the user set last on this machine.
        RestoreKeptVolume();
        table = std::make_unique<frmCrapTable>();
        // A new game fills the work area (a game file brings its own place).
        FitFormToWorkArea(table.get(), 3);
        table->show();
    }
    void ShowAboutBox() override {
        frmAbout about(table.get());
        about.exec();
        // The windows the game file reopened came up while the table was
        // active; the user needs them in front of it.
        BringToolWindowsToFront();
    }
    std::unique_ptr<frmCrapTable> table;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QtMessagePort messages;
    QtHelpPort help;
    QtEventPort events;
    ports().messages = &messages;
    ports().help = &help;
    ports().events = &events;
    QtProgressPort progress;
    ports().progress = &progress;
    EventsLogFile eventsLog;
    ports().eventsLog = &eventsLog;
    QtSoundPort sound;
    ports().sound = &sound;
    QtSettlePort settle;
    SetSettlePort(&settle);
    SetOfferScriptInitialise(&OfferScriptInitialise);
    QtStepDisplay steps;
    SetStepDisplayPort(&steps);

    StartupOptions options;
    options.programFolder = FromQt(QDir(QCoreApplication::applicationDirPath()).absolutePath());
    options.dataFolder = DefaultDataFolder();
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    options.commandLine = FromQt(args.join(' '));
    // Test switch: a start-up step that fails. (ROLLWISE_MISSING_RNG makes a
    // generator library count as missing.)
    options.failAtStep = qEnvironmentVariable("ROLLWISE_FAIL_STARTUP_STEP").toStdString();

    ProgramWindows windows;
    if (Main(options, windows) == StartupResult::Exit) return 0;  // ends at once, saving nothing
    if (!windows.table) return 0;
    return app.exec();
}
