#include "ui/printer.h"

#include <cmath>
#include <cstdlib>

#include <QBuffer>
#include <QByteArray>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>

#include "platform/pliki.h"
#include "ui/rysowanie.h"

namespace ui {

// ---------------------------------------------------------------- PDF target

// Each page is painted as vector commands (QPicture) and the file is made
// from them at the end of the job and at every flush, so that a job going to
// a file can leave it after each picture while its page still waits for the
// next one. A flush closes the recording of the current page and goes on in
// a new one: every operation of the page canvas sets up the painter itself,
// so nothing of the painter's state is lost between the two.
struct PdfPrintTarget::Stan {
  PrintJob job;
  bool otwarty = false;
  std::vector<std::vector<QPicture>> strony;  // the finished pages
  std::vector<QPicture> biezaca;              // the current page, up to its last flush
  QPicture zapis;                             // what the current page gets now
  QPainter malarz;
  bool stronaOtwarta = false;

  // The recording of the current page closed and kept.
  void ZamknijZapis() {
    if (!malarz.isActive()) return;
    malarz.end();
    biezaca.push_back(zapis);
    zapis = QPicture();
  }
};

namespace {

// The PDF of the pages and, when given, one more page as it stands.
bool ZapiszPdf(const PrintJob& job, const std::vector<std::vector<QPicture>>& strony,
               const std::vector<QPicture>* ostatnia) {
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
    auto strona = [&](const std::vector<QPicture>& czesci) {
      if (pierwsza) {
        if (!malarz.begin(&w)) return false;
        pierwsza = false;
      } else if (!w.newPage()) {
        return false;
      }
      // A picture is played at its own resolution (the screen's) scaled to
      // the writer's; it was recorded in the page's pixels, so that scale is
      // undone.
      for (const QPicture& c : czesci) {
        malarz.save();
        malarz.scale(static_cast<double>(c.logicalDpiX()) / w.logicalDpiX(),
                     static_cast<double>(c.logicalDpiY()) / w.logicalDpiY());
        malarz.drawPicture(0, 0, c);
        malarz.restore();
      }
      return true;
    };
    for (const std::vector<QPicture>& s : strony)
      if (!strona(s)) return false;
    if (ostatnia && !strona(*ostatnia)) return false;
    if (pierwsza) return true;  // no page: nothing to write
    if (!malarz.end()) return false;
  }
  return qd6::platform::WriteFileAtomically(job.FileName,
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
  std::string plik = job.FileName;
  std::size_t ukosnik = plik.find_last_of('/');
  std::string folder = ukosnik == std::string::npos ? std::string(".") : plik.substr(0, ukosnik == 0 ? 1 : ukosnik);
  if (!qd6::platform::FolderExists(folder)) return false;
  s_->job = job;
  s_->otwarty = true;
  return true;
}

QPainter* PdfPrintTarget::BeginPage() {
  if (!s_->otwarty) return nullptr;
  s_->ZamknijZapis();
  s_->biezaca.clear();
  s_->zapis = QPicture();
  if (!s_->malarz.begin(&s_->zapis)) return nullptr;
  s_->stronaOtwarta = true;
  return &s_->malarz;
}

// The page was painted on its recording as it was drawn.
bool PdfPrintTarget::AddPage(const QImage&) {
  if (!s_->otwarty || !s_->stronaOtwarta) return false;
  s_->ZamknijZapis();
  s_->strony.push_back(std::move(s_->biezaca));
  s_->biezaca.clear();
  s_->stronaOtwarta = false;
  return true;
}

bool PdfPrintTarget::Flush(const QImage* current) {
  if (!s_->otwarty) return false;
  const bool wStronie = s_->stronaOtwarta && s_->malarz.isActive();
  s_->ZamknijZapis();
  const bool ok = ZapiszPdf(s_->job, s_->strony, current && s_->stronaOtwarta ? &s_->biezaca : nullptr);
  // The page goes on being painted by the same painter.
  if (wStronie && !s_->malarz.begin(&s_->zapis)) return false;
  return ok;
}

bool PdfPrintTarget::End() {
  if (!s_->otwarty) return false;
  if (s_->stronaOtwarta) {
    s_->ZamknijZapis();
    s_->strony.push_back(std::move(s_->biezaca));
    s_->biezaca.clear();
    s_->stronaOtwarta = false;
  }
  const bool ok = s_->strony.empty() || ZapiszPdf(s_->job, s_->strony, nullptr);
  Abort();
  return ok;
}

void PdfPrintTarget::Abort() {
  if (s_->malarz.isActive()) s_->malarz.end();
  s_->strony.clear();
  s_->biezaca.clear();
  s_->zapis = QPicture();
  s_->stronaOtwarta = false;
  s_->otwarty = false;
}

const char* const Printer::PdfPrinterName = "PDF";

namespace {
Printer::Provider& Dostawca() {
  static Printer::Provider p;
  return p;
}
}  // namespace

void Printer::SetProvider(Provider p) { Dostawca() = std::move(p); }

// ---------------------------------------------------------------- page canvas

void PageCanvas::SetTargetPage(QPainter* painter, int width, int height) {
  if (painter)
    strona_ = std::make_unique<PainterCanvas>(painter, width, height);
  else
    strona_.reset();
}

PainterCanvas* PageCanvas::Strona() {
  if (!strona_) return nullptr;
  PainterCanvas& s = *strona_;
  s.Pen = Pen;
  s.Brush = Brush;
  s.Font = Font;
  s.PixelsPerInch = PixelsPerInch;
  s.MoveTo(PenPos().X, PenPos().Y);
  return &s;
}

// Each operation goes to the target's page with the state it starts from,
// then to the picture, which moves the pen as the original does.
#define QD6_NA_OBU(wywolanie, obraz) \
  do {                                 \
    if (PainterCanvas* s = Strona()) s->wywolanie; \
    ImageCanvas::obraz;                \
  } while (false)

void PageCanvas::LineTo(int x, int y) { QD6_NA_OBU(LineTo(x, y), LineTo(x, y)); }
void PageCanvas::Polyline(const std::vector<TPoint>& p) { QD6_NA_OBU(Polyline(p), Polyline(p)); }
void PageCanvas::Polygon(const std::vector<TPoint>& p) { QD6_NA_OBU(Polygon(p), Polygon(p)); }
void PageCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  QD6_NA_OBU(Rectangle(x1, y1, x2, y2), Rectangle(x1, y1, x2, y2));
}
void PageCanvas::FillRect(const TRect& r) { QD6_NA_OBU(FillRect(r), FillRect(r)); }
void PageCanvas::FrameRect(const TRect& r) { QD6_NA_OBU(FrameRect(r), FrameRect(r)); }
void PageCanvas::Ellipse(int x1, int y1, int x2, int y2) { QD6_NA_OBU(Ellipse(x1, y1, x2, y2), Ellipse(x1, y1, x2, y2)); }
void PageCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  QD6_NA_OBU(Arc(x1, y1, x2, y2, x3, y3, x4, y4), Arc(x1, y1, x2, y2, x3, y3, x4, y4));
}
void PageCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  QD6_NA_OBU(Pie(x1, y1, x2, y2, x3, y3, x4, y4), Pie(x1, y1, x2, y2, x3, y3, x4, y4));
}
void PageCanvas::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  QD6_NA_OBU(Chord(x1, y1, x2, y2, x3, y3, x4, y4), Chord(x1, y1, x2, y2, x3, y3, x4, y4));
}
void PageCanvas::DrawFocusRect(const TRect& r) { QD6_NA_OBU(DrawFocusRect(r), DrawFocusRect(r)); }
void PageCanvas::TextOut(int x, int y, const std::string& t) { QD6_NA_OBU(TextOut(x, y, t), TextOut(x, y, t)); }
void PageCanvas::TextRect(const TRect& r, int x, int y, const std::string& t) {
  QD6_NA_OBU(TextRect(r, x, y, t), TextRect(r, x, y, t));
}
void PageCanvas::SetPixel(int x, int y, Color c) { QD6_NA_OBU(SetPixel(x, y, c), SetPixel(x, y, c)); }
void PageCanvas::Draw(int x, int y, const Bitmap& b) { QD6_NA_OBU(Draw(x, y, b), Draw(x, y, b)); }
void PageCanvas::StretchDraw(const TRect& r, const Bitmap& b) { QD6_NA_OBU(StretchDraw(r, b), StretchDraw(r, b)); }
void PageCanvas::CopyRect(const TRect& r, Canvas& source, const TRect& sr) {
  QD6_NA_OBU(CopyRect(r, source, sr), CopyRect(r, source, sr));
}

#undef QD6_NA_OBU

// ------------------------------------------------------------------- Printer

Printer::Printer() {
  page_ = QImage(1, 1, QImage::Format_RGB32);
  page_.fill(0xFFFFFFFFu);
  canvas_ = std::make_unique<PageCanvas>(&page_);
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

namespace {

// The folder of the printer's default file, without a trailing slash.
std::string FolderWydruku(const std::string& folder) {
  std::string f = folder.empty() ? qd6::platform::GetCurrentFolder() : folder;
  while (f.size() > 1 && f.back() == '/') f.pop_back();
  return f;
}

}  // namespace

std::string Printer::OutputFileName() const {
  if (printing_) return jobFile_;
  if (!NextJobFileName.empty()) return NextJobFileName;
  if (!FileName.empty()) return FileName;
  const char* env = std::getenv("QD6_PRINTER_PDF");
  if (env && *env) return env;
  return FolderWydruku(Folder) + "/wydruk.pdf";
}

bool Printer::OutputFileChosen() const {
  const char* env = std::getenv("QD6_PRINTER_PDF");
  return !NextJobFileName.empty() || !FileName.empty() || (env && *env);
}

std::string Printer::ProposedFileName() const {
  if (OutputFileChosen()) return OutputFileName();
  const std::string folder = FolderWydruku(Folder);
  std::string plik = folder + "/wydruk.pdf";
  for (int n = 2; n < 10000 && qd6::platform::FileExists(plik); ++n) plik = folder + "/wydruk_" + std::to_string(n) + ".pdf";
  return plik;
}

bool Printer::NowaStrona() {
  canvas_->ZakonczMalowanie();  // the page is replaced
  page_ = QImage(PageWidth(), PageHeight(), QImage::Format_RGB32);
  page_.fill(0xFFFFFFFFu);
  // The canvas keeps its pen, brush and font from page to page.
  canvas_->MoveTo(0, 0);
  canvas_->PixelsPerInch = dpi_;
  canvas_->SetTargetPage(nullptr, 0, 0);
  if (!target_) return false;
  QPainter* strona = target_->BeginPage();
  canvas_->SetTargetPage(strona, PageWidth(), PageHeight());
  return true;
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
  // The file chosen for this job is its own: the next job chooses again.
  jobFile_ = job.FileName;
  NextJobFileName.clear();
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
  canvas_->SetTargetPage(nullptr, 0, 0);
  ok = target_->End() && ok;
  target_.reset();
  printing_ = false;
  pageNumber_ = 0;
  canvas_->ZakonczMalowanie();  // the page is replaced
  page_ = QImage(1, 1, QImage::Format_RGB32);
  page_.fill(0xFFFFFFFFu);
  return ok;
}

void Printer::Abort() {
  canvas_->SetTargetPage(nullptr, 0, 0);
  if (target_) target_->Abort();
  target_.reset();
  if (printing_) aborted_ = true;
  printing_ = false;
  pageNumber_ = 0;
  canvas_->ZakonczMalowanie();  // the page is replaced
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
