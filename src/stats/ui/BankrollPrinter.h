// The bankroll graph printout on the system printer (or a PDF file when
// none is installed); the table window installs it for the program's life.
#pragma once

void InstallBankrollPrinting();
