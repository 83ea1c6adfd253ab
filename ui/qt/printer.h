#pragma once
// The system printers for the Qt backend: pages of a print job go to a
// printer of the desktop (through Qt's print support) instead of the PDF
// file. InstallSystemPrinters adds the desktop's printers after "PDF" in
// Printer::Printers(); InstallQtPrintDialog makes PrintDialog::Execute show
// the desktop's print dialog (a printer chosen there becomes the printer's
// choice; "print to file" chooses the PDF target with its file name).
#include <memory>
#include <string>

#include "ui/printer.h"

namespace ui::qt {

std::unique_ptr<PrintTarget> OpenSystemPrinter(const std::string& name);
void InstallSystemPrinters();

bool RunQtPrintDialog(PrintDialog& dialog, Printer& printer);
void InstallQtPrintDialog();

}  // namespace ui::qt
