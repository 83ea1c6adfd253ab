#include "ui/printer.h"

#include <cmath>
#include <cstdlib>

#include <QBuffer>
#include <QByteArray>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "platform/pliki.h"
#include "ui/rysowanie.h"

namespace ui {

// ---------------------------------------------------------------- PDF target

struct PdfPrintTarget::Stan {
  PrintJob job;
  bool otwarty = false;
  std::vector<QByteArray> strony;  // the finished pages, PNG
};

namespace {

// The PDF of the pages (PNG) and, when given, one more page as it stands.
bool ZapiszPdf(const PrintJob& job, const std::vector<QByteArray>& strony, const QImage* ostatnia) {
  QByteArray bajty;
  {
    QBuffer bufor(&bajty);
    if (!bufor.open(QIODevice::WriteOnly)) return false;
    QPdfWriter w(&bufor);
    w.setTitle(QString::fromStdString(job.Title));
    w.setResolution(job.Dpi);
    w.setPageLayout(QPageLayout(QPageSize(QSizeF(job.PaperWidthMm, job.PaperHeightMm), QPageSize::Millimeter),
                                job.Orientation == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                QMarginsF(0, 0, 0, 0)));
    QPainter malarz;
    bool pierwsza = true;
    auto strona = [&](const QImage& obraz) {
      if (pierwsza) {
        if (!malarz.begin(&w)) return false;
        pierwsza = false;
      } else if (!w.newPage()) {
        return false;
      }
      // An image with an alpha channel is stored losslessly, so lines stay
      // sharp.
      malarz.drawImage(QRect(0, 0, obraz.width(), obraz.height()), obraz.convertToFormat(QImage::Format_ARGB32));
      return true;
    };
    for (const QByteArray& png : strony) {
      QImage obraz;
      if (!obraz.loadFromData(png, "PNG") || !strona(obraz)) return false;
    }
    if (ostatnia && !strona(*ostatnia)) return false;
    if (pierwsza) return true;  // no page: nothing to write
    if (!malarz.end()) return false;
  }
  return qd6::platform::WriteFileAtomically(qd6::platform::ToNativePath(job.FileName),
                                            std::string_view(bajty.constData(), static_cast<std::size_t>(bajty.size())));
}

}  // namespace

PdfPrintTarget::PdfPrintTarget() : s_(std::make_unique<Stan>()) {}
PdfPrintTarget::~PdfPrintTarget() { Abort(); }

bool PdfPrintTarget::Begin(const PrintJob& job) {
  EnsureGuiApplication();
  Abort();
  if (job.FileName.empty()) return false;
  // The file is written at the end and at each flush; a folder that is not
  // there fails the job now, as a file that cannot be created does.
  std::string plik = qd6::platform::ToNativePath(job.FileName);
  std::size_t ukosnik = plik.find_last_of('/');
  std::string folder = ukosnik == std::string::npos ? std::string(".") : plik.substr(0, ukosnik == 0 ? 1 : ukosnik);
  if (!qd6::platform::FolderExists(folder)) return false;
  s_->job = job;
  s_->otwarty = true;
  return true;
}

bool PdfPrintTarget::AddPage(const QImage& page) {
  if (!s_->otwarty) return false;
  QByteArray png;
  QBuffer bufor(&png);
  if (!bufor.open(QIODevice::WriteOnly) || !page.save(&bufor, "PNG")) return false;
  s_->strony.push_back(std::move(png));
  return true;
}

bool PdfPrintTarget::Flush(const QImage* current) { return s_->otwarty && ZapiszPdf(s_->job, s_->strony, current); }

bool PdfPrintTarget::End() {
  if (!s_->otwarty) return false;
  const bool ok = s_->strony.empty() || ZapiszPdf(s_->job, s_->strony, nullptr);
  Abort();
  return ok;
}

void PdfPrintTarget::Abort() {
  s_->strony.clear();
  s_->otwarty = false;
}

// ------------------------------------------------------------------- Printer

const char* const Printer::PdfPrinterName = "PDF";

namespace {
Printer::Provider& Dostawca() {
  static Printer::Provider p;
  return p;
}
}  // namespace

void Printer::SetProvider(Provider p) { Dostawca() = std::move(p); }

Printer::Printer() {
  page_ = QImage(1, 1, QImage::Format_RGB32);
  page_.fill(0xFFFFFFFFu);
  canvas_ = std::make_unique<ImageCanvas>(&page_);
  canvas_->PixelsPerInch = dpi_;
}

Printer::~Printer() {
  if (printing_) Abort();
}

std::vector<std::string> Printer::Printers() const {
  std::vector<std::string> w{PdfPrinterName};
  if (Dostawca().Names)
    for (const std::string& n : Dostawca().Names()) w.push_back(n);
  return w;
}

bool Printer::SetPrinterIndex(int index) {
  if (printing_ || index < 0 || index >= static_cast<int>(Printers().size())) return false;
  printerIndex_ = index;
  return true;
}

int Printer::PageWidth() const {
  double mm = orientation_ == poPortrait ? paperW_ : paperH_;
  return static_cast<int>(std::lround(mm / 25.4 * dpi_));
}

int Printer::PageHeight() const {
  double mm = orientation_ == poPortrait ? paperH_ : paperW_;
  return static_cast<int>(std::lround(mm / 25.4 * dpi_));
}

bool Printer::SetResolution(int dpi) {
  if (printing_ || dpi < 72 || dpi > 1200) return false;
  dpi_ = dpi;
  canvas_->PixelsPerInch = dpi;
  return true;
}

void Printer::SetPaperSize(double widthMm, double heightMm) {
  if (printing_ || !(widthMm > 0) || !(heightMm > 0)) return;
  paperW_ = widthMm;
  paperH_ = heightMm;
}

bool Printer::SetOrientation(PrinterOrientation o) {
  if (printing_) return false;
  orientation_ = o;
  return true;
}

std::string Printer::OutputFileName() const {
  if (!FileName.empty()) return FileName;
  const char* env = std::getenv("QD6_PRINTER_PDF");
  if (env && *env) return env;
  std::string folder = Folder.empty() ? qd6::platform::GetCurrentFolder() : qd6::platform::ToNativePath(Folder);
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder + "/wydruk.pdf";
}

void Printer::NowaStrona() {
  page_ = QImage(PageWidth(), PageHeight(), QImage::Format_RGB32);
  page_.fill(0xFFFFFFFFu);
  // The canvas keeps its pen, brush and font from page to page.
  canvas_->MoveTo(0, 0);
  canvas_->PixelsPerInch = dpi_;
}

bool Printer::OddajStrone() { return target_ && target_->AddPage(page_); }

bool Printer::ToFile() const {
  return PrintToFile || printerIndex_ <= 0 || printerIndex_ >= static_cast<int>(Printers().size()) || !Dostawca().Open;
}

bool Printer::BeginDoc() {
  if (printing_) return false;
  aborted_ = false;
  std::vector<std::string> nazwy = Printers();
  if (ToFile()) {
    target_ = std::make_unique<PdfPrintTarget>();
  } else {
    target_ = Dostawca().Open(nazwy[static_cast<std::size_t>(printerIndex_)]);
  }
  if (!target_) return false;
  PrintJob job;
  job.Title = Title;
  job.Orientation = orientation_;
  job.Dpi = dpi_;
  job.PageWidth = PageWidth();
  job.PageHeight = PageHeight();
  job.PaperWidthMm = paperW_;
  job.PaperHeightMm = paperH_;
  job.FileName = OutputFileName();
  if (!target_->Begin(job)) {
    target_.reset();
    return false;
  }
  printing_ = true;
  pageNumber_ = 1;
  NowaStrona();
  return true;
}

bool Printer::NewPage() {
  if (!printing_) return false;
  bool ok = OddajStrone();
  ++pageNumber_;
  NowaStrona();
  return ok;
}

bool Printer::Flush(bool biezaca) { return printing_ && target_ && target_->Flush(biezaca ? &page_ : nullptr); }

bool Printer::EndDoc() {
  if (!printing_) return false;
  bool ok = OddajStrone();
  ok = target_->End() && ok;
  target_.reset();
  printing_ = false;
  pageNumber_ = 0;
  page_ = QImage(1, 1, QImage::Format_RGB32);
  page_.fill(0xFFFFFFFFu);
  return ok;
}

void Printer::Abort() {
  if (target_) target_->Abort();
  target_.reset();
  if (printing_) aborted_ = true;
  printing_ = false;
  pageNumber_ = 0;
  page_ = QImage(1, 1, QImage::Format_RGB32);
  page_.fill(0xFFFFFFFFu);
}

Printer& GetPrinter() {
  static Printer p;
  return p;
}

// -------------------------------------------------------------- PrintDialog

namespace {
std::function<bool(PrintDialog&, Printer&)>& Wykonawca() {
  static std::function<bool(PrintDialog&, Printer&)> f;
  return f;
}
}  // namespace

void PrintDialog::SetRunner(std::function<bool(PrintDialog&, Printer&)> runner) { Wykonawca() = std::move(runner); }

bool PrintDialog::Execute() {
  if (Wykonawca()) return Wykonawca()(*this, GetPrinter());
  return true;
}

}  // namespace ui
