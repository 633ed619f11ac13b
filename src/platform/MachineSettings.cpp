#include "platform/MachineSettings.h"

#include <QSettings>

#include "platform/Text.h"
#include "state/Globals.h"

namespace {
// QSettings writes its file through a temporary file and a rename.
bool Usable() { return !g.core.AppFolder.empty(); }
QSettings File() { return QSettings(ToQt(g.core.AppFolder + "Machine.ini"), QSettings::IniFormat); }
}  // namespace

uint32_t KeptVolume() {
    if (!Usable()) return 0xFFFFFFFFu;
    bool ok = false;
    const uint32_t word = File().value("Sound/Volume", 0xFFFFFFFFu).toUInt(&ok);
    return ok ? word : 0xFFFFFFFFu;
}

void KeepVolume(uint32_t word) {
    if (!Usable()) return;
    QSettings s = File();
    s.setValue("Sound/Volume", word);
}
