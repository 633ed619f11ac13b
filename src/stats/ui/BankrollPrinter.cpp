/*
 * Gives the bankroll graph code a PrintSurface that draws on a PrintJob. Font, colour and pen
 * calls are remembered and applied by each drawing call, so they can come before a job exists. The
 * first drawing call, or a question for the page width, opens the job; EndDocument closes it, and
 * the next drawing call starts another. When a job cannot be opened, the drawing calls do nothing.
 */
#include "stats/ui/BankrollPrinter.h"

#include <QApplication>
#include <QDateTime>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QWidget>
#include <memory>

#include "state/Globals.h"
#include "platform/Printer.h"
#include "platform/QtSurface.h"
#include "platform/Text.h"
#include "stats/BankrollPrint.h"

namespace {

// The print job stays open from the first graph of a page until the page
// is ended.
class PrinterSurface final : public PrintSurface {
public:
    // A point is 20 twips, so 9 points give a pixel size of 180. With no job open the size waits
    // in points_, and Job() passes it on later.
    void SetFontSize(double points) override {
        points_ = points;
        font_ = QFont("Arial");
        font_.setPixelSize(int(points * 20 + 0.5));  // twips
        if (job_) job_->SetFont("Arial", points);
    }
    double TextWidth(const std::string& text) override { return QFontMetricsF(font_).horizontalAdvance(ToQt(text)); }
    double TextHeight() override { return QFontMetricsF(font_).height(); }
    double PageWidth() override { return Job() ? job_->PageWidth() : 12000; }
    void Text(double x, double y, const std::string& text) override {
        if (QPainter* p = Painter()) {
            p->setFont(font_);
            p->setPen(ToQColor(color_));
            // Callers give the top of the text while drawText wants the baseline, so the ascent is
            // added.
            p->drawText(QPointF(x, y + QFontMetricsF(font_).ascent()), ToQt(text));
        }
    }
    void SetColor(Color color) override { color_ = color; }
    void SetPen(int width, bool dotted) override {
        width_ = width;
        dotted_ = dotted;
    }
    void Line(double x1, double y1, double x2, double y2) override {
        if (QPainter* p = Painter()) {
            p->setPen(PenNow());
            p->drawLine(QPointF(x1, y1), QPointF(x2, y2));
        }
    }
    void Frame(double left, double top, double right, double bottom) override {
        if (QPainter* p = Painter()) {
            p->setPen(PenNow());
            p->setBrush(Qt::NoBrush);
            p->drawRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
        }
    }
    void Dot(double x, double y) override {
        if (QPainter* p = Painter()) {
            p->setPen(Qt::NoPen);
            p->setBrush(ToQColor(color_));
            // The radius grows with the pen: width 2 gives 2.4 * 2 / 2 + 2 = 4.4 twips.
            const double r = PixelTwips() * width_ / 2 + 2;
            p->drawEllipse(QPointF(x, y), r, r);
        }
    }
    void EndDocument() override {
        // A page on which nothing was drawn or measured has no job, so nothing is sent.
        if (!job_) return;
        // A run goes on without stopping for the note of where a PDF went.
        if (g.autoplay.AutoRollActive) job_->End();
        else FinishPrintJob(*job_);
        job_.reset();
    }
    std::string DateTimeText() override { return FromQt(PrintoutDateTime()); }
    std::string ActiveWindowTag() override {
        QWidget* w = QApplication::activeWindow();
        return w ? FromQt(w->objectName()) : "";
    }
    void ShowWindowAgain(const std::string& tag) override {
        if (tag != "frmBankroll" && tag != "frmCrapTable") return;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == ToQt(tag) && w->isVisible() && !w->isMinimized()) w->activateWindow();
    }
    void BusyPointer(bool busy) override {
        // Calls must come in pairs, since Qt stacks override cursors.
        if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
        else QApplication::restoreOverrideCursor();
    }

private:
    // A job that fails to open is dropped at once, so job_ is set just when it can be drawn on,
    // and the next call tries again.
    bool Job() {
        if (!job_) {
            job_ = std::make_unique<PrintJob>("Bankroll Graph");
            if (!job_->Ok()) {
                job_.reset();
                return false;
            }
            job_->SetFont("Arial", points_);
        }
        return true;
    }
    QPainter* Painter() { return Job() ? job_->Painter() : nullptr; }
    double PixelTwips() const { return 1440.0 / 600.0; }  // one pixel of a 600 dpi printer
    QPen PenNow() const {
        // Width 1 comes to 2.4 + 4 = 6.4 twips.
        QPen pen(ToQColor(color_), PixelTwips() * width_ + 4);
        pen.setStyle(dotted_ ? Qt::DotLine : Qt::SolidLine);
        return pen;
    }

    std::unique_ptr<PrintJob> job_;
    QFont font_{"Arial"};
    double points_ = 9;
    Color color_ = 0;
    int width_ = 1;
    bool dotted_ = false;
};

}  // namespace

void InstallBankrollPrinting() {
    // A static object, because the pointer handed over has to stay valid after this function
    // returns.
    static PrinterSurface surface;
    SetBankrollPrintSurface(&surface);
}
