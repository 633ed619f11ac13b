// What the statistics printouts share: the 16 print colours, the heading
// of every page, texts centred on a place, and the busy pointer while a
// page is made.
#pragma once
#include <QApplication>
#include <QColor>
#include <QString>

#include "platform/Printer.h"

// Colour n (0..15) of the 16-colour palette the print settings name.
QColor PrintColor(int n);

struct BusyPointer {
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
};

// Title, date and time, and game file, centred; then a blank line at 9 points.
void PrintHeading(PrintJob& job, const QString& title);
// The same with a line of one's own in place of the game file's.
void PrintHeading(PrintJob& job, const QString& title, const QString& fileLine);
// The colour of a figure by the number its caption begins with: the
// positive or negative print colour, black at 0.
QColor SignColor(const QString& caption);
// A text centred on x at the current line, which stays.
void CentredAt(PrintJob& job, double x, const QString& text);
// The same, then down one line.
void CentredLine(PrintJob& job, double x, const QString& text);
