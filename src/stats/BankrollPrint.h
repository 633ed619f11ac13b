// Printing the bankroll graph: one graph at a time, several to a page; the
// page goes to the printer when it is full, when the user finishes it, or
// when the program closes.
#pragma once
#include <string>

#include "core/Types.h"

// The printer as the graph printout draws on it, in twips from the top-left
// of the printable area. The document opens with the first drawing call.
struct PrintSurface {
    virtual ~PrintSurface() = default;
    virtual void SetFontSize(double points) = 0;     // "Arial" at a size
    virtual double TextWidth(const std::string& text) = 0;
    virtual double TextHeight() = 0;                  // of "B" at the current size
    virtual double PageWidth() = 0;
    virtual void Text(double x, double y, const std::string& text) = 0;  // top-left at (x, y)
    virtual void SetColor(Color color) = 0;
    virtual void SetPen(int width, bool dotted) = 0;
    virtual void Line(double x1, double y1, double x2, double y2) = 0;
    virtual void Frame(double left, double top, double right, double bottom) = 0;
    virtual void Dot(double x, double y) = 0;
    virtual void EndDocument() = 0;                   // the page goes to the printer
    virtual std::string DateTimeText() = 0;           // "<medium date>, hh:mm:ss"
    // The window that was active before the notice gets the focus back.
    virtual std::string ActiveWindowTag() { return ""; }
    virtual void ShowWindowAgain(const std::string& tag) {}
    virtual void BusyPointer(bool busy) {}
};
// nullptr (the default) prints nothing.
PrintSurface* SetBankrollPrintSurface(PrintSurface* surface);

// Draws one graph of the seat below the last one on the page and sends the
// page out when it holds GraphsPerPage graphs.
void PrintBankrollGraph(int seat);
// New game and Open game with auto-print on: offers the last graph and the
// begun page.
void FinishAutoPrintPage();
// "Print now": one graph, then the offer to finish the begun page.
void PrintNow();
// "Auto-print" toggled to `on`.
void SetAutoPrint(bool on);
// The Print menu opened during a run or a script: asks to stop it.
void PrintMenuOpened();
// Closing the program: one more graph on a begun page with auto-print on,
// then the begun page goes out.
void EndBankrollPrinting();
