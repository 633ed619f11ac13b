// The printer as the windows' printouts use it: pages in twips on the
// system's default printer, or, when none is installed, a PDF file in
// AppFolder/Printouts/ (A4). Text lines move down the page and start a new
// page when the next line would not fit.
#pragma once
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QSizeF>
#include <QString>
#include <cstdint>
#include <memory>
#include <string>

class QPrinter;

class PrintJob {
public:
    explicit PrintJob(const QString& documentName);
    ~PrintJob();
    bool Ok() const { return painter_ != nullptr; }
    // Ok(), and when the job could not start, the last-error record names
    // `where` and the user is told that printing failed (help topic `help`).
    bool Started(const char* where, int32_t help = 0) const;
    bool ToPdf() const { return !pdfPath_.empty(); }

    void SetFont(const QString& face, double points, bool bold = false, bool italic = false);
    void SetColor(const QColor& c) { color_ = c; }
    double LineHeight() const;   // of the current font, twips
    double TextWidth(const QString& text) const;
    double PageWidth() const { return pageWidth_; }
    double PageHeight() const { return pageHeight_; }
    double Y() const { return y_; }
    void SetY(double y) { y_ = y; }

    // Starts a new page first when `height` twips no longer fit.
    void EnsureRoom(double height);
    // Text whose top lies at the current line, x in twips; the line stays.
    void TextAt(double x, const QString& text);
    // One line of text at x, then down one line.
    void PrintLine(const QString& text, double x = 0);
    void PrintCentred(const QString& text);
    void NewLine() { EnsureRoom(LineHeight()); y_ += LineHeight(); }
    void Line(double x1, double y1, double x2, double y2);
    void Frame(double left, double top, double right, double bottom);
    void NewPage();
    QPainter* Painter() { return painter_.get(); }  // for drawing of one's own, in twips

    // Ends the job; returns the PDF's path when it went to a file, else "".
    std::string End();

private:
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    std::string pdfPath_;
    QFont font_;
    QColor color_ = Qt::black;
    double pageWidth_ = 0, pageHeight_ = 0, y_ = 0;
};

// The printable width and height in twips of the page a job would print on,
// without starting one (A4 when no printer is installed).
void PrintablePageTwips(double& width, double& height);
// A printout that could not be made: the last-error record takes the
// fault and `where`, and the user is told that printing failed.
void ReportPrintFailure(const std::string& what, int number, const char* where, int32_t help = 0);
// Tells the user that printing failed, the fault already recorded.
void TellPrintFailure(int32_t help = 0);
// Ends the job and, when it went to a PDF file, says where (title "Print").
void FinishPrintJob(PrintJob& job);
// The heading of the configuration printouts: "Rollwise" centred at 15
// points, an empty line, then at 10 points `fileLine` (an empty line when
// it is empty) with the date and time flush right on the line after it.
void PrintReportHeading(PrintJob& job, const QString& fileLine);
// The printable page of the printer a job would use (A4 for a PDF), in
// twips, without starting a job.
QSizeF PrintablePageTwips();
// "<medium date>, <time>" as the printout headings show it.
QString PrintoutDateTime();
