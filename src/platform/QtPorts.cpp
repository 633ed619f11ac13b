#include "platform/QtPorts.h"

#include <QCoreApplication>

void QtEventPort::DoEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }
void QtEventPort::DoEventsExceptInput() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }
