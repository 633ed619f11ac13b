#include "platform/MachineSettings.h"

#include <QSettings>

#include "core/Ports.h"
#include "platform/Text.h"
#include "state/Globals.h"

namespace {
// QSettings writes its file through a temporary file and a rename.
bool Usable() { return !g.core.AppFolder.empty(); }
QSettings File() { return QSettings(ToQt(g.core.AppFolder + "Machine.ini"), QSettings::IniFormat); }
}  // namespace

uint32_t KeptVolume() {
    if (!Usable()) return 0xFFFFFFFFu;
    // Read as text: a number out of range or no number at all is no level
    // (a conversion of the value itself would wrap a large number round).
    bool ok = false;
    const uint32_t word = File().value("Sound/Volume").toString().trimmed().toUInt(&ok);
    return ok ? word : 0xFFFFFFFFu;
}

void RestoreKeptVolume() { Sound().SetVolume(KeptVolume()); }

void KeepVolume(uint32_t word) {
    if (!Usable()) return;
    QSettings s = File();
    s.setValue("Sound/Volume", word);
}
