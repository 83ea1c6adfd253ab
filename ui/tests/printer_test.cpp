// Print jobs into PDF files: pages, sizes, file names and aborted jobs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <QImage>

#include "testy_wsparcie/strony_pdf.h"
#include "ui/printer.h"
#include "ui/tests/pomoc.h"

using namespace ui;
using namespace ui::testy;

namespace {

std::string Tresc(const std::string& plik) {
  std::ifstream f(plik, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Page objects of a PDF: "/Type /Page" not followed by "s" (the page tree).
int LiczbaStron(const std::string& pdf) {
  int n = 0;
  for (std::size_t p = pdf.find("/Type /Page"); p != std::string::npos; p = pdf.find("/Type /Page", p + 1))
    if (p + 11 >= pdf.size() || pdf[p + 11] != 's') ++n;
  return n;
}

}  // namespace

TEST(Printer, PageSizeFollowsResolutionPaperAndOrientation) {
  Printer p;
  // A4 at 300 pixels per inch: 210 mm = 2480.3, 297 mm = 3507.9 pixels.
  EXPECT_EQ(p.Resolution(), 300);
  EXPECT_EQ(p.PageWidth(), 2480);
  EXPECT_EQ(p.PageHeight(), 3508);
  EXPECT_TRUE(p.SetOrientation(poLandscape));
  EXPECT_EQ(p.PageWidth(), 3508);
  EXPECT_EQ(p.PageHeight(), 2480);
  EXPECT_TRUE(p.SetResolution(600));
  EXPECT_EQ(p.PageHeight(), 4961);  // 210 / 25.4 * 600 = 4960.6
  EXPECT_FALSE(p.SetResolution(10));
  p.SetPaperSize(297, 420);  // A3
  p.SetResolution(100);
  EXPECT_EQ(p.PageWidth(), 1654);   // 420 / 25.4 * 100 = 1653.5
  EXPECT_EQ(p.PageHeight(), 1169);  // 297 / 25.4 * 100 = 1169.3
  EXPECT_EQ(p.Printers().front(), "PDF");
}

TEST(Printer, TwoPageJobMakesATwoPagePdf) {
  std::string folder = FolderTestu("druk");
  Printer p;
  p.SetResolution(100);
  p.Title = "Rysunek próbny";
  p.FileName = folder + "/dwie.pdf";
  EXPECT_FALSE(p.Printing());
  ASSERT_TRUE(p.BeginDoc());
  EXPECT_TRUE(p.Printing());
  EXPECT_EQ(p.PageNumber(), 1);
  EXPECT_FALSE(p.SetOrientation(poLandscape));  // not while printing
  ImageCanvas& c = p.Canvas();
  EXPECT_EQ(c.ClipRect(), Rect(0, 0, p.PageWidth(), p.PageHeight()));
  c.Pen.Width = 3;
  c.Rectangle(50, 50, 400, 300);
  c.Font.Size = 12;
  c.TextOut(60, 60, "Strona 1");
  EXPECT_EQ(c.PixelsPerInch, 100);
  ASSERT_TRUE(p.NewPage());
  EXPECT_EQ(p.PageNumber(), 2);
  EXPECT_EQ(p.Canvas().GetPixel(50, 50), clWhite);  // a fresh page
  EXPECT_EQ(p.Canvas().Pen.Width, 3);  // pen, brush and font stay as they were
  p.Canvas().TextOut(60, 60, "Strona 2");
  EXPECT_FALSE(std::filesystem::exists(p.FileName));  // written when the job ends
  ASSERT_TRUE(p.EndDoc());
  EXPECT_FALSE(p.Printing());

  std::string pdf = Tresc(p.FileName);
  ASSERT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_EQ(LiczbaStron(pdf), 2);
  // A4 portrait in points: 595 x 842.
  EXPECT_NE(pdf.find("/MediaBox [0 0 595"), std::string::npos);
}

// A page of the PDF file holds what was drawn as text and lines: the text
// reads back with its Polish letters, its font is embedded, and the file
// holds no picture; the page's pixels are still there to read while it is
// printed.
TEST(Printer, PdfPageHoldsTextWithItsFontAndNoPicture) {
  std::string folder = FolderTestu("wektory");
  Printer p;
  p.FileName = folder + "/wektory.pdf";
  ASSERT_TRUE(p.BeginDoc());
  ImageCanvas& c = p.Canvas();
  c.Font.Name = "Arial";
  c.Font.Size = 12;
  c.Brush.Style = bsClear;
  c.TextOut(300, 300, "Siły w prętach: Ż 12,5 kN");
  c.Pen.Width = 1;
  c.Rectangle(250, 250, 2230, 3258);
  c.MoveTo(250, 500);
  c.LineTo(2230, 500);
  EXPECT_EQ(c.GetPixel(1000, 500), clBlack);  // the picture of the page
  EXPECT_EQ(c.GetPixel(1000, 501), clWhite);
  ASSERT_TRUE(p.NewPage());
  p.Canvas().TextOut(300, 300, "Strona 2");
  ASSERT_TRUE(p.EndDoc());

  const std::string tekst = qd6::testy::TekstPdf(p.FileName);
  EXPECT_NE(tekst.find("Siły w prętach: Ż 12,5 kN"), std::string::npos) << tekst;
  EXPECT_NE(tekst.find("Strona 2"), std::string::npos) << tekst;
  const auto czcionki = qd6::testy::CzcionkiPdf(p.FileName);
  ASSERT_FALSE(czcionki.empty());
  for (const auto& f : czcionki) EXPECT_TRUE(f.osadzona) << f.nazwa;
  EXPECT_TRUE(qd6::testy::ObrazyPdf(p.FileName).empty());
  EXPECT_EQ(qd6::testy::StronyPdf(p.FileName), 2);
  // Two pages of a few lines of text, not two pictures of 2480 x 3508.
  EXPECT_LT(std::filesystem::file_size(p.FileName), 60000u);
}

TEST(Printer, FileNameComesFromTheSettingTheEnvironmentOrTheFolder) {
  std::string folder = FolderTestu("nazwy");
  Printer p;
  unsetenv("QD6_PRINTER_PDF");
  p.Folder = folder;
  EXPECT_EQ(p.OutputFileName(), folder + "/wydruk.pdf");
  setenv("QD6_PRINTER_PDF", (folder + "/z_env.pdf").c_str(), 1);
  EXPECT_EQ(p.OutputFileName(), folder + "/z_env.pdf");
  p.FileName = folder + "/wlasny.pdf";
  EXPECT_EQ(p.OutputFileName(), folder + "/wlasny.pdf");
  unsetenv("QD6_PRINTER_PDF");

  Printer d;
  d.SetResolution(72);
  d.Folder = folder;
  ASSERT_TRUE(d.BeginDoc());
  ASSERT_TRUE(d.EndDoc());
  EXPECT_EQ(LiczbaStron(Tresc(folder + "/wydruk.pdf")), 1);
}

// A file chosen for one job (by the print dialog, or a save dialog) is that
// job's alone; what is offered for the next choice is never a print made
// before: wydruk.pdf, then the first free wydruk_N.pdf; a file the program
// or the environment fixed is offered as it is.
TEST(Printer, AChosenFileServesOneJobAndTheOfferIsAFreeName) {
  std::string folder = FolderTestu("wybor");
  unsetenv("QD6_PRINTER_PDF");
  Printer p;
  p.SetResolution(72);
  p.Folder = folder;
  EXPECT_FALSE(p.OutputFileChosen());
  EXPECT_EQ(p.ProposedFileName(), folder + "/wydruk.pdf");
  std::ofstream(folder + "/wydruk.pdf") << "stary";
  std::ofstream(folder + "/wydruk_2.pdf") << "stary";
  EXPECT_EQ(p.ProposedFileName(), folder + "/wydruk_3.pdf");
  p.NextJobFileName = folder + "/wybrany.pdf";
  EXPECT_TRUE(p.OutputFileChosen());
  EXPECT_EQ(p.ProposedFileName(), folder + "/wybrany.pdf");
  ASSERT_TRUE(p.BeginDoc());
  // The job keeps its file; the next one chooses again.
  EXPECT_EQ(p.OutputFileName(), folder + "/wybrany.pdf");
  EXPECT_FALSE(p.OutputFileChosen());
  ASSERT_TRUE(p.EndDoc());
  EXPECT_EQ(LiczbaStron(Tresc(folder + "/wybrany.pdf")), 1);
  EXPECT_EQ(Tresc(folder + "/wydruk.pdf"), "stary");
  EXPECT_EQ(p.OutputFileName(), folder + "/wydruk.pdf");
  setenv("QD6_PRINTER_PDF", (folder + "/z_env.pdf").c_str(), 1);
  EXPECT_TRUE(p.OutputFileChosen());
  EXPECT_EQ(p.ProposedFileName(), folder + "/z_env.pdf");
  unsetenv("QD6_PRINTER_PDF");
}

TEST(Printer, AbortedJobLeavesTheOldFileAndFailuresAreReported) {
  std::string folder = FolderTestu("przerwany");
  {
    std::ofstream f(folder + "/stary.pdf");
    f << "stary";
  }
  Printer p;
  p.SetResolution(72);
  p.FileName = folder + "/stary.pdf";
  ASSERT_TRUE(p.BeginDoc());
  p.NewPage();
  p.Abort();
  EXPECT_FALSE(p.Printing());
  EXPECT_TRUE(p.Aborted());
  EXPECT_EQ(Tresc(folder + "/stary.pdf"), "stary");
  EXPECT_FALSE(p.EndDoc());  // nothing to end
  EXPECT_FALSE(p.NewPage());

  // A second BeginDoc while printing is refused; the job goes on.
  ASSERT_TRUE(p.BeginDoc());
  EXPECT_FALSE(p.Aborted());
  EXPECT_FALSE(p.BeginDoc());
  EXPECT_TRUE(p.EndDoc());
  EXPECT_EQ(LiczbaStron(Tresc(folder + "/stary.pdf")), 1);

  // A file in a folder that does not exist: the job cannot begin.
  Printer z;
  z.SetResolution(72);
  z.FileName = folder + "/brak/x.pdf";
  EXPECT_FALSE(z.BeginDoc());
  EXPECT_FALSE(z.Printing());
  EXPECT_FALSE(std::filesystem::exists(folder + "/brak/x.pdf"));
}

TEST(Printer, PrintDialogAsksItsRunner) {
  PrintDialog d;
  EXPECT_TRUE(d.Execute());  // no dialog installed: the current printer is confirmed
  int wywolania = 0;
  PrintDialog::SetRunner([&](PrintDialog&, Printer& p) {
    ++wywolania;
    return p.PrinterIndex() == 0;
  });
  EXPECT_TRUE(d.Execute());
  EXPECT_EQ(wywolania, 1);
  PrintDialog::SetRunner({});
}

namespace {

// A print target that keeps what it was given.
struct ZapisDruku {
  PrintJob job;
  std::vector<QImage> strony;
  bool koniec = false, przerwany = false;
};

class CelTestowy : public PrintTarget {
 public:
  explicit CelTestowy(ZapisDruku& z) : z_(z) {}
  bool Begin(const PrintJob& job) override {
    z_.job = job;
    return true;
  }
  bool AddPage(const QImage& page) override {
    z_.strony.push_back(page.copy());
    return true;
  }
  bool End() override { return z_.koniec = true; }
  void Abort() override { z_.przerwany = true; }

 private:
  ZapisDruku& z_;
};

}  // namespace

TEST(Printer, OtherPrintersGetThePagesAsPainted) {
  ZapisDruku zapis;
  std::string otwarta;
  Printer::Provider dostawca;
  dostawca.Names = [] { return std::vector<std::string>{"Biuro"}; };
  dostawca.Open = [&](const std::string& n) {
    otwarta = n;
    return std::make_unique<CelTestowy>(zapis);
  };
  Printer::SetProvider(dostawca);

  Printer p;
  ASSERT_EQ(p.Printers(), (std::vector<std::string>{"PDF", "Biuro"}));
  EXPECT_FALSE(p.SetPrinterIndex(2));
  ASSERT_TRUE(p.SetPrinterIndex(1));
  p.SetResolution(72);
  p.SetOrientation(poLandscape);
  p.Title = "Lista";
  ASSERT_TRUE(p.BeginDoc());
  EXPECT_FALSE(p.SetPrinterIndex(0));
  p.Canvas().Pixels(10, 20) = clRed;
  p.NewPage();
  p.Canvas().Pixels(30, 40) = clBlue;
  ASSERT_TRUE(p.EndDoc());
  Printer::SetProvider({});

  EXPECT_EQ(otwarta, "Biuro");
  EXPECT_EQ(zapis.job.Title, "Lista");
  EXPECT_EQ(zapis.job.Orientation, poLandscape);
  // A4 landscape at 72 pixels per inch: 297 mm = 841.9, 210 mm = 595.3.
  EXPECT_EQ(zapis.job.PageWidth, 842);
  EXPECT_EQ(zapis.job.PageHeight, 595);
  ASSERT_EQ(zapis.strony.size(), 2u);
  EXPECT_EQ(zapis.strony[0].size(), QSize(842, 595));
  EXPECT_EQ(ArgbToColor(zapis.strony[0].pixel(10, 20)), clRed);
  EXPECT_EQ(ArgbToColor(zapis.strony[1].pixel(10, 20)), clWhite);
  EXPECT_EQ(ArgbToColor(zapis.strony[1].pixel(30, 40)), clBlue);
  EXPECT_TRUE(zapis.koniec);
  EXPECT_FALSE(zapis.przerwany);
}
