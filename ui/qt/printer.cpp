#include "ui/qt/printer.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStringList>

#include "ui/rysowanie.h"

namespace ui::qt {

namespace {

class SystemPrintTarget : public PrintTarget {
 public:
  explicit SystemPrintTarget(const std::string& name) : name_(name) {}
  ~SystemPrintTarget() override { Abort(); }

  bool Begin(const PrintJob& job) override {
    QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(name_));
    if (info.isNull()) return false;
    printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer_->setResolution(job.Dpi);
    printer_->setDocName(QString::fromStdString(job.Title));
    printer_->setFullPage(true);
    printer_->setPageLayout(QPageLayout(
        QPageSize(QSizeF(job.PaperWidthMm, job.PaperHeightMm), QPageSize::Millimeter),
        job.Orientation == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    pages_ = 0;
    return true;
  }

  QPainter* BeginPage() override {
    if (!printer_) return nullptr;
    if (pages_ == 0) {
      painter_ = std::make_unique<QPainter>();
      if (!painter_->begin(printer_.get())) {
        painter_.reset();
        return nullptr;
      }
    } else if (!painter_ || !printer_->newPage()) {
      return nullptr;
    }
    ++pages_;
    return painter_.get();
  }

  // The page went to the printer as it was painted.
  bool AddPage(const QImage&) override { return painter_ && painter_->isActive(); }

  bool End() override {
    bool ok = pages_ > 0 && painter_ && painter_->end();
    painter_.reset();
    printer_.reset();
    return ok;
  }

  void Abort() override {
    if (printer_) printer_->abort();
    if (painter_ && painter_->isActive()) painter_->end();
    painter_.reset();
    printer_.reset();
  }

 private:
  std::string name_;
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
  int pages_ = 0;
};

}  // namespace

std::unique_ptr<PrintTarget> OpenSystemPrinter(const std::string& name) {
  return std::make_unique<SystemPrintTarget>(name);
}

void InstallSystemPrinters() {
  Printer::Provider p;
  p.Names = [] {
    std::vector<std::string> w;
    for (const QString& n : QPrinterInfo::availablePrinterNames()) w.push_back(n.toStdString());
    return w;
  };
  p.Open = OpenSystemPrinter;
  Printer::SetProvider(std::move(p));
}

bool RunQtPrintDialog(PrintDialog& dialog, Printer& printer) {
  EnsureGuiApplication();
  QPrinter q;
  std::vector<std::string> nazwy = printer.Printers();
  int i = printer.PrinterIndex();
  if (i > 0 && i < static_cast<int>(nazwy.size())) {
    q.setPrinterName(QString::fromStdString(nazwy[static_cast<std::size_t>(i)]));
  } else {
    q.setOutputFormat(QPrinter::PdfFormat);
    q.setOutputFileName(QString::fromStdString(printer.ProposedFileName()));
  }
  q.setCopyCount(dialog.Copies);
  QPrintDialog d(&q);
  if (d.exec() != QDialog::Accepted) return false;
  dialog.Copies = q.copyCount();
  if (q.outputFormat() == QPrinter::PdfFormat) {
    printer.SetPrinterIndex(0);
    // The file chosen is the next job's alone.
    if (!q.outputFileName().isEmpty()) printer.NextJobFileName = q.outputFileName().toStdString();
  } else {
    std::string wybrana = q.printerName().toStdString();
    for (std::size_t k = 1; k < nazwy.size(); ++k)
      if (nazwy[k] == wybrana) printer.SetPrinterIndex(static_cast<int>(k));
  }
  printer.SetOrientation(q.pageLayout().orientation() == QPageLayout::Landscape ? poLandscape : poPortrait);
  return true;
}

void InstallQtPrintDialog() { PrintDialog::SetRunner(RunQtPrintDialog); }

}  // namespace ui::qt
