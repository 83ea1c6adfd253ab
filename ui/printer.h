#pragma once
// The printer: a print job of pages at the printer's resolution. The
// painters draw each page on the page canvas, which paints it twice: as a
// picture of the page (its pixels, which the painters may read back) and,
// for a target with a paint device of its own, the same operations on that
// device's page, so that texts stay texts with their fonts embedded and
// lines stay lines. The built-in target writes a PDF file that way; the Qt
// backend adds the system printers (ui/qt/printer.h). A target without a
// paint device gets the finished pictures of its pages.
//
// The PDF file of a job is, in this order: the file chosen for that job
// alone (Printer::NextJobFileName: the print dialog's choice, or a save
// dialog's), Printer::FileName when set, the environment variable
// QD6_PRINTER_PDF when set, else "wydruk.pdf" in Printer::Folder (the task
// folder, which the programs set), or in the current folder when Folder is
// empty. An existing file is replaced when the job ends, and whenever the
// program asks for the pages so far (Printer::Flush); an aborted job leaves
// no file of its own. While a job runs, OutputFileName is its file.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QImage>

#include "ui/canvas_image.h"
#include "ui/canvas_painter.h"

class QPainter;

namespace ui {

enum PrinterOrientation { poPortrait, poLandscape };

// What a print target learns of a job when it begins.
struct PrintJob {
  std::string Title;
  PrinterOrientation Orientation = poPortrait;
  int Dpi = 300;
  int PageWidth = 0, PageHeight = 0;          // pixels, as oriented
  double PaperWidthMm = 210, PaperHeightMm = 297;  // portrait paper size
  std::string FileName;                       // the PDF file, for file targets
};

// Where pages go.
class PrintTarget {
 public:
  virtual ~PrintTarget() = default;
  virtual bool Begin(const PrintJob& job) = 0;
  // A new page begins: the painter, open on the target's own page (in its
  // pixels at the job's resolution), that the page is painted with; null
  // for a target that takes the finished pictures of its pages.
  virtual QPainter* BeginPage() { return nullptr; }
  // The page is finished; its picture (a target that painted it already
  // does nothing with it).
  virtual bool AddPage(const QImage& page) = 0;
  virtual bool End() = 0;  // the job is complete
  virtual void Abort() = 0;  // the job is dropped
  // Puts out what the job has so far, with the current page as it stands
  // when given, where the target keeps its output (a file); the job goes
  // on. A printer has nothing to put out before its pages are finished.
  virtual bool Flush(const QImage* current) {
    (void)current;  // a printer keeps its pages
    return true;
  }
};

// The built-in target: pages painted into a PDF file (Qt's PDF writer),
// written beside the file and renamed over it at the end and at every Flush.
class PdfPrintTarget : public PrintTarget {
 public:
  PdfPrintTarget();
  ~PdfPrintTarget() override;
  bool Begin(const PrintJob& job) override;
  QPainter* BeginPage() override;
  bool AddPage(const QImage& page) override;
  bool End() override;
  void Abort() override;
  bool Flush(const QImage* current) override;

 private:
  struct Stan;
  std::unique_ptr<Stan> s_;
};

// The canvas of a printed page: an image canvas on the picture of the page
// that repeats every drawing operation on the target's page when the target
// paints one. Pixels are read from the picture.
class PageCanvas : public ImageCanvas {
 public:
  explicit PageCanvas(QImage* image) : ImageCanvas(image) {}
  // The target's page of width x height pixels, or none (null).
  void SetTargetPage(QPainter* painter, int width, int height);

  void LineTo(int x, int y) override;
  void Polyline(const std::vector<TPoint>& points) override;
  void Polygon(const std::vector<TPoint>& points) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  using ImageCanvas::Rectangle;
  void FillRect(const TRect& r) override;
  void FrameRect(const TRect& r) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  using ImageCanvas::Ellipse;
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void DrawFocusRect(const TRect& r) override;
  void TextOut(int x, int y, const std::string& text) override;
  void TextRect(const TRect& r, int x, int y, const std::string& text) override;
  void SetPixel(int x, int y, Color c) override;
  void Draw(int x, int y, const Bitmap& bitmap) override;
  void StretchDraw(const TRect& r, const Bitmap& bitmap) override;
  void CopyRect(const TRect& r, Canvas& source, const TRect& sourceRect) override;

 private:
  // The target's page with this canvas's pen, brush, font and place.
  PainterCanvas* Strona();
  std::unique_ptr<PainterCanvas> strona_;
};

class Printer {
 public:
  // The name of the built-in PDF target, always the first in Printers().
  static const char* const PdfPrinterName;  // "PDF"

  Printer();
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // Printers to choose from: the PDF file first, then those a provider
  // adds (the system printers of the Qt backend).
  std::vector<std::string> Printers() const;
  int PrinterIndex() const { return printerIndex_; }
  bool SetPrinterIndex(int index);  // false when out of range or while printing

  // Page size in pixels at the printer's resolution, as oriented.
  int PageWidth() const;
  int PageHeight() const;
  int Resolution() const { return dpi_; }  // pixels per inch
  bool SetResolution(int dpi);        // 72..1200; not while printing
  // Paper in millimetres (portrait); A4 unless changed.
  void SetPaperSize(double widthMm, double heightMm);
  double PaperWidthMm() const { return paperW_; }
  double PaperHeightMm() const { return paperH_; }

  PrinterOrientation Orientation() const { return orientation_; }
  bool SetOrientation(PrinterOrientation o);  // false while printing

  std::string Title;
  // The job goes to the PDF file whatever printer is chosen: the print
  // dialog's print-to-file choice ("Zapis do pliku").
  bool PrintToFile = false;
  std::string FileName;  // the PDF file; see above
  std::string Folder;    // where wydruk.pdf goes when no file name is given
  // The file chosen for the next job alone; the job takes it when it begins.
  std::string NextJobFileName;
  std::string OutputFileName() const;  // the PDF file of the job (the next one when none runs)
  // The file of the next job is settled (chosen for it, or fixed by
  // FileName or the environment): no one need be asked for it.
  bool OutputFileChosen() const;
  // The file to offer a user who chooses the next job's file: the settled
  // one, else "wydruk.pdf" of the folder or, when that file exists, the
  // first of "wydruk_2.pdf", "wydruk_3.pdf" … that does not, so that the
  // offer never replaces a print made before.
  std::string ProposedFileName() const;

  // Begins a job with a white first page; false (and not printing) when the
  // target cannot begin, for example a PDF file that cannot be created.
  bool BeginDoc();
  // Finishes the page and starts a new white one.
  bool NewPage();
  // Finishes the last page and ends the job; false when the target failed.
  bool EndDoc();
  // A job of a file: the file written now with the finished pages and,
  // unless `biezaca` is false, the current one as it stands, the job going
  // on; false when it could not be written. A printer's job has nothing to
  // write yet: true.
  bool Flush(bool biezaca = true);
  // Whether the job in progress (or the next one) goes to a file.
  bool ToFile() const;
  // Drops the job; no file is left behind.
  void Abort();

  bool Printing() const { return printing_; }
  bool Aborted() const { return aborted_; }
  int PageNumber() const { return pageNumber_; }
  // The canvas of the current page (of a blank page when not printing).
  ImageCanvas& Canvas() { return *canvas_; }

  // The system printers: names and a maker of their targets.
  struct Provider {
    std::function<std::vector<std::string>()> Names;
    std::function<std::unique_ptr<PrintTarget>(const std::string& name)> Open;
  };
  static void SetProvider(Provider p);

 private:
  bool NowaStrona();
  bool OddajStrone();
  int printerIndex_ = 0;
  int dpi_ = 300;
  double paperW_ = 210, paperH_ = 297;
  PrinterOrientation orientation_ = poPortrait;
  bool printing_ = false, aborted_ = false;
  int pageNumber_ = 0;
  std::string jobFile_;  // the running job's file
  QImage page_;
  std::unique_ptr<PageCanvas> canvas_;
  std::unique_ptr<PrintTarget> target_;
};

// The printer of the program.
Printer& GetPrinter();

// The printer choice of the standard print dialog. Execute asks the user
// through the runner the interface layer installs (its dialog, or the
// automation script in headless mode); with no runner it confirms the
// current printer. True: print; false: cancelled.
class PrintDialog {
 public:
  int Copies = 1;
  bool Execute();
  static void SetRunner(std::function<bool(PrintDialog&, Printer&)> runner);
};

}  // namespace ui
