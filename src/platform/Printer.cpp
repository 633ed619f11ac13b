/*
 * Prints pages through a QPainter scaled so that callers work in twips, on the default printer or
 * into a PDF. The constructor picks the target and opens the painter; a null painter marks a job
 * that failed to start or has ended. Text methods share a current line, which moves down and
 * returns to the top with each new page. Ending the job closes the painter and yields the PDF's
 * path, if there is one.
 */
#include "platform/Printer.h"

#include <QDateTime>
#include <cmath>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

#include "state/Globals.h"
#include "core/Messages.h"
#include "core/TextHelpers.h"
#include "platform/Text.h"

QSizeF PrintablePageTwips() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    QPrinter printer(QPrinter::HighResolution);
    if (!info.isNull()) printer.setPrinterName(info.printerName());
    else printer.setPageSize(QPageSize(QPageSize::A4));
    return printer.pageLayout().paintRect(QPageLayout::Point).size() * 20;
}

PrintJob::PrintJob(const QString& documentName) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (!info.isNull()) {
        printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    } else {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setPageSize(QPageSize(QPageSize::A4));
        const QString folder = ToQt(g.core.AppFolder) + "Printouts";
        QDir().mkpath(folder);
        QString name = documentName;
        // Other characters become underscores, so a name such as "Bets/Today" cannot add a folder
        // to the path.
        name.replace(QRegularExpression("[^A-Za-z0-9 _-]"), "_");
        // Two printouts in one second each keep their own file.
        const QString stem = folder + "/" + name + " " + QDateTime::currentDateTime().toString("yyyy-MM-dd hh.mm.ss");
        QString path = stem + ".pdf";
        for (int n = 2; QFileInfo::exists(path); ++n) path = stem + " (" + QString::number(n) + ").pdf";
        printer_->setOutputFileName(path);
        pdfPath_ = FromQt(path);
    }
    printer_->setDocName(documentName);
    painter_ = std::make_unique<QPainter>();
    // On failure the painter is dropped, which is what Ok() tests; the page size then stays 0 by
    // 0.
    if (!painter_->begin(printer_.get())) {
        painter_.reset();
        return;
    }
    // Work in twips: 1440 to the inch.
    const double scale = printer_->resolution() / 1440.0;
    // At 600 dots per inch the scale is 0.4167, so a printable width of 4800 dots becomes 11520
    // twips.
    painter_->scale(scale, scale);
    const QRectF page = printer_->pageLayout().paintRectPixels(printer_->resolution());
    pageWidth_ = page.width() / scale;
    pageHeight_ = page.height() / scale;
    SetFont("Arial", 9);
}

PrintJob::~PrintJob() {
    // Covers a job dropped without End(), which leaves the pointer null. The painter has to finish
    // while its printer still exists.
    if (painter_) painter_->end();
}

void PrintJob::SetFont(const QString& face, double points, bool bold, bool italic) {
    font_ = QFont(face);
    // A font pixel is one unit of the scaled painter, hence a twip: 9 points become 180. The
    // metrics taken from this font are therefore in twips too.
    font_.setPixelSize(int(points * 20 + 0.5));   // 20 twips to the point
    font_.setBold(bold);
    font_.setItalic(italic);
    if (painter_) painter_->setFont(font_);
}

double PrintJob::LineHeight() const { return QFontMetricsF(font_).height(); }
double PrintJob::TextWidth(const QString& text) const { return QFontMetricsF(font_).horizontalAdvance(text); }

void PrintJob::EnsureRoom(double height) {
    // At the top of a page nothing is gained by another one, so an item taller than the page is
    // printed there without a blank page before it.
    if (y_ + height > pageHeight_ && y_ > 0) NewPage();
}

void PrintJob::NewPage() {
    if (painter_) printer_->newPage();
    y_ = 0;
}

void PrintJob::TextAt(double x, const QString& text) {
    if (!painter_) return;
    // May start a new page and reset y_, so it has to run before y_ is used below.
    EnsureRoom(LineHeight());
    // SetColor only stores the colour, and Line and Frame leave their own black pen behind, so the
    // pen is set for each text.
    painter_->setPen(color_);
    painter_->setFont(font_);
    // drawText places the baseline, so the ascent is added to bring the top of the text to y_.
    painter_->drawText(QPointF(x, y_ + QFontMetricsF(font_).ascent()), text);
}

void PrintJob::PrintLine(const QString& text, double x) {
    // The step down comes after the text, as TextAt may have moved to a new page.
    TextAt(x, text);
    y_ += LineHeight();
}

void PrintJob::PrintCentred(const QString& text) { PrintLine(text, (pageWidth_ - TextWidth(text)) / 2); }

void PrintJob::Line(double x1, double y1, double x2, double y2) {
    if (!painter_) return;
    // Rules are 10 twips (half a point) wide and black whatever the text colour; they neither move
    // the current line nor check for room.
    painter_->setPen(QPen(Qt::black, 10));
    painter_->drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PrintJob::Frame(double left, double top, double right, double bottom) {
    if (!painter_) return;
    painter_->setPen(QPen(Qt::black, 10));
    painter_->setBrush(Qt::NoBrush);
    painter_->drawRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
}

std::string PrintJob::End() {
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
    return pdfPath_;
}

void PrintablePageTwips(double& width, double& height) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    QPrinter printer(QPrinter::HighResolution);
    if (!info.isNull()) printer.setPrinterName(info.printerName());
    else printer.setPageSize(QPageSize(QPageSize::A4));
    // paintRectPoints gives whole points, so the results are multiples of 20 twips.
    const QRectF page = printer.pageLayout().paintRectPoints();
    width = page.width() * 20;   // 20 twips to the point
    height = page.height() * 20;
}

bool PrintJob::Started(const char* where, int32_t help) const {
    if (Ok()) return true;
    ReportPrintFailure("Printer not available", 482, where, help);
    return false;
}

void ReportPrintFailure(const std::string& what, int number, const char* where, int32_t help) {
    SetLastError(what, number, where);
    TellPrintFailure(help);
}

void TellPrintFailure(int32_t help) { ShowMessage("An error has occurred which prevents printing.", "Error", 0x201, help); }

void FinishPrintJob(PrintJob& job) {
    const std::string pdf = job.End();
    if (!pdf.empty()) ShowMessage("No printer is installed. The printout was saved as:\r\r" + pdf, "Print", 0x1, 0);
}

QString PrintoutDateTime() {
    const QDateTime now = QDateTime::currentDateTime();
    // Without an AM/PM mark in the format, hh counts 00 to 23.
    return now.toString("dd-MMM-yy") + ", " + now.toString("hh:mm:ss");  // every printout: hh:mm:ss
}

void PrintReportHeading(PrintJob& job, const QString& fileLine) {
    job.SetColor(Qt::black);
    job.SetFont("Arial", 15);
    const QString name = "Rollwise";
    // The halving is done in whole numbers: 9498.7 twips left over round to 9499 and give x =
    // 4749.
    job.TextAt(double(int64_t(std::nearbyint(job.PageWidth() - job.TextWidth(name))) / 2), name);
    job.NewLine();
    job.NewLine();
    job.SetFont("Arial", 10);
    if (!fileLine.isEmpty()) job.TextAt(0, fileLine);
    else job.NewLine();
    const QDateTime now = QDateTime::currentDateTime();
    const QString when = now.toString("dd-MMM-yy") + ", " + now.toString("HH:mm:ss");
    job.TextAt(job.PageWidth() - job.TextWidth(when), when);
    job.NewLine();
}
