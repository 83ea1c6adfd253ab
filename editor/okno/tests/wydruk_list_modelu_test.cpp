// The listings of lumped masses and of supports in the real Tobrin6, each
// printed from its window to the PDF file and saved as text: the values
// read back from the printed pages and from the saved file equal the
// task's records.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/kodowanie.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_obciazen.h"
#include "common/plik_tekstowy.h"
#include "common/rejestr.h"
#include "common/rekordy_podpor.h"
#include "editor/okno/tests/okno_testowe.h"
#include "testy_wsparcie/strony_pdf.h"

namespace qd6::edytor::test {
namespace {

// The rows of a listing in the given text (a printed page or a saved file)
// that hold exactly `kolumny` blank-separated fields all read as numbers
// (decimal comma), in order; the header, date and heading lines drop out.
std::vector<std::vector<double>> WierszeLiczbWydruku(const std::string& tekst, std::size_t kolumny) {
  std::vector<std::vector<double>> w;
  std::istringstream in(tekst);
  std::string linia;
  while (std::getline(in, linia)) {
    std::istringstream pola(linia);
    std::vector<double> v;
    std::string pole;
    bool liczby = true;
    while (pola >> pole) {
      for (char& c : pole)
        if (c == ',') c = '.';
      std::size_t n = 0;
      try {
        v.push_back(std::stod(pole, &n));
      } catch (...) {
        n = 0;
      }
      if (n != pole.size()) liczby = false;
    }
    if (liczby && v.size() == kolumny) w.push_back(v);
  }
  return w;
}

std::string BajtyWydruku(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The example portal frame: nodes 1 (0,0,0), 2 (0,0,3), 3 (6,0,3), 4
// (6,0,0), both feet fixed in X, Z and Yy.
class WydrukList : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
    TNaglowekZadania h = NaglowekZPliku();
    h.MiejscaListy = 2;
    h.Temat.Ustaw("Rama");
    ASSERT_EQ(ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  }
  // A window over the whole frame.
  std::string CalaRama() {
    const std::vector<ui::TPoint> px = PikseleWezlow();
    EXPECT_EQ(px.size(), 4u);
    if (px.size() < 4) return {};
    return "mouse TFormDane.PaintBoxSzkic down " + std::to_string(px[1].X - 20) + " " + std::to_string(px[1].Y - 20) +
           "\nmouse TFormDane.PaintBoxSzkic up " + std::to_string(px[3].X + 20) + " " + std::to_string(px[3].Y + 20) +
           "\n";
  }
  // The open list window `okno` printed ("Drukuj", the description
  // dialog's OK), saved as lista.TXT and closed.
  std::string DrukujIZapisz(const std::string& okno = "TFormListy") const {
    return "click " + okno + ".SpeedButtonDruk\nclick TFormNumerStr.ButtonOK\nclick " + okno +
           ".SpeedButtonZapisz\nfile " + okno + ".SaveDialog " + (folder_ / "lista").string() + "\nclick " + okno +
           ".ButtonOK\n";
  }
  // Runs the editor on `skrypt` (which prints and saves a list) and gives
  // back the printed text and the saved file's, each with its name; empty
  // when the editor failed or wrote neither.
  std::vector<std::pair<std::string, std::string>> WydrukIPlik(const std::string& skrypt) {
    const int kod = UruchomEdytor(skrypt);
    EXPECT_EQ(kod, 0) << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
    EXPECT_EQ(wynikEdytora_.Niewykonane, "");
    const fs::path pdf = folder_ / "wydruk.pdf", txt = folder_ / "lista.TXT";
    EXPECT_TRUE(fs::exists(pdf));
    EXPECT_TRUE(fs::exists(txt));
    if (kod != 0 || !fs::exists(pdf) || !fs::exists(txt)) return {};
    return {{"printed", testy::TekstPdf(pdf)}, {"saved", platform::Cp1250NaUtf8(BajtyWydruku(txt))}};
  }
};

// Masses of 250,5 kg at node 2, 1234,75 kg at node 3 and 80 kg at node 4
// (given in that order); every node picked. The list holds a row per node
// with a mass: its number ("Numer" ticked) and the mass in the list
// decimals (2 places).
TEST_F(WydrukList, LumpedMassesPrintedAndSavedEqualTheirRecords) {
  const std::vector<TMasa> masy = {{2, 250.5f}, {3, 1234.75f}, {4, 80.0f}};
  ASSERT_EQ(E().Pliki().MAS.ZapiszWszystkie(masy), StanPliku::Ok);
  const auto teksty = WydrukIPlik("set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonMasy\n"
                          "click TFormDane.ListaMasSkup\n" +
                          CalaRama() + "click TFormListy.CheckBoxNumery\n" + DrukujIZapisz());
  ASSERT_EQ(teksty.size(), 2u);
  for (const auto& [skad, tekst] : teksty) {
    SCOPED_TRACE(skad);
    const auto w = WierszeLiczbWydruku(tekst, 2);
    ASSERT_EQ(w.size(), masy.size()) << tekst;
    for (std::size_t i = 0; i < masy.size(); ++i) {
      EXPECT_EQ(w[i][0], masy[i].Wezel);
      EXPECT_NEAR(w[i][1], masy[i].Masa, 0.005);
    }
  }
}

// Supports of two types: node 1 held in X, Z and Yy by type 1, node 4 in X
// and Z by type 2; the list numbered by node ("Numer" kept in the task).
// Each row: the node, then the type of every direction it holds in the
// columns X, Z, Yy (a free direction is blank).
TEST_F(WydrukList, SupportsPrintedAndSavedEqualTheirRecords) {
  std::vector<TTypPodpory> typy;
  ASSERT_EQ(E().Pliki().TYP.CzytajWszystkie(typy), StanPliku::Ok);
  typy.resize(2, typy[0]);
  typy[1].Nazwa.Ustaw("Przegub");
  ASSERT_EQ(E().Pliki().TYP.ZapiszWszystkie(typy), StanPliku::Ok);
  std::vector<TPodpora> pod(2);
  pod[0].Wezel = 1, pod[0].Typ = 1;
  pod[0].Stopnie[0] = pod[0].Stopnie[2] = pod[0].Stopnie[4] = 1;
  pod[1].Wezel = 4, pod[1].Typ = 2;
  pod[1].Stopnie[0] = pod[1].Stopnie[2] = 1;
  ASSERT_EQ(E().Pliki().POD.ZapiszWszystkie(pod), StanPliku::Ok);
  TNaglowekZadania h = NaglowekZPliku();
  h.LiczbaPodpor = 2;
  h.ListaNumer = 1;
  ASSERT_EQ(ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);

  const auto teksty = WydrukIPlik("set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonPodp\n"
                          "click TFormDane.PokazListaPodp\n" +
                          CalaRama() + DrukujIZapisz());
  ASSERT_EQ(teksty.size(), 2u);
  // The rows expected from the records: the node and the types of the
  // held directions X, Z, Yy in that order.
  std::vector<std::vector<double>> oczekiwane;
  for (const TPodpora& p : pod) {
    std::vector<double> w{static_cast<double>(p.Wezel)};
    for (int k : {0, 2, 4})
      if (p.Stopnie[k] != 0) w.push_back(p.Typ);
    oczekiwane.push_back(w);
  }
  for (const auto& [skad, tekst] : teksty) {
    SCOPED_TRACE(skad);
    std::vector<std::vector<double>> w;
    for (std::size_t n : {2u, 3u, 4u})
      for (auto& r : WierszeLiczbWydruku(tekst, n)) w.push_back(r);
    std::sort(w.begin(), w.end());
    EXPECT_EQ(w, oczekiwane) << tekst;
  }
}

// Point forces of case 1: node 2 PX = 5, PZ = -12,5 kN; node 3 PZ = -30
// kN and MY = 2,25 kNm. The list of the picked nodes ("Lista sił.." of the
// case opened in the load panel) has a column for each component that is
// not 0 at some node, X, Z and Yy, and a row per node with a force (its
// node number with "Numer" ticked), each component in the task's list
// decimals (2 places). The
// panel narrows the sketch: the window spans the whole of it.
TEST_F(WydrukList, PointForcesPrintedAndSavedEqualTheirRecords) {
  std::vector<TSilaSkupiona> sku(2);
  sku[0].Wezel = 2, sku[0].Schemat = 1, sku[0].P[0] = 5, sku[0].P[2] = -12.5f;
  sku[1].Wezel = 3, sku[1].Schemat = 1, sku[1].P[2] = -30, sku[1].M[1] = 2.25f;
  ASSERT_EQ(E().Pliki().SKU.ZapiszWszystkie(sku), StanPliku::Ok);
  std::vector<TSchematObciazen> war;
  ASSERT_EQ(E().Pliki().WAR.CzytajWszystkie(war), StanPliku::Ok);
  war[0].SilySkupione = 1;
  ASSERT_EQ(E().Pliki().WAR.ZapiszWszystkie(war), StanPliku::Ok);

  const auto teksty = WydrukIPlik("click TFormDane.StarySchematObc\n"
                          "click TFormDane.SpeedButtonSilyS\nclick TFormDane.ListaSilS\n"
                          "mouse TFormDane.PaintBoxSzkic down 5 5\nmouse TFormDane.PaintBoxSzkic up 1200 800\n"
                          "click TFormListaSil.CheckBoxNumery\n" + DrukujIZapisz("TFormListaSil") +
                          "click TFormDane.ButtonKoniecObc\n");
  ASSERT_EQ(teksty.size(), 2u);
  for (const auto& [skad, tekst] : teksty) {
    SCOPED_TRACE(skad);
    const auto w = WierszeLiczbWydruku(tekst, 4);
    ASSERT_EQ(w.size(), sku.size()) << tekst;
    // Every component in the task's list decimals, 2 places (a zero is
    // written 0,0, as the number procedures write it).
    for (const char* wiersz : {" 2 5,00 ", "-12,50", " 0,0", " 3 0,0 ", "-30,00", " 2,25"})
      EXPECT_NE(tekst.find(wiersz), std::string::npos) << wiersz;
    for (std::size_t i = 0; i < sku.size(); ++i) {
      EXPECT_EQ(w[i][0], sku[i].Wezel);
      EXPECT_NEAR(w[i][1], sku[i].P[0], 0.005);
      EXPECT_NEAR(w[i][2], sku[i].P[2], 0.005);
      EXPECT_NEAR(w[i][3], sku[i].M[1], 0.005);
    }
  }
}

// The first page of a printed PDF as grey pixels, two a point (pdftoppm at
// 144 dpi), row by row; empty when the tool could not run.
struct StronaSzara {
  int Szer = 0, Wys = 0;
  std::vector<unsigned char> Piksele;
  // Any pixel of the point (x, y) darker than light grey: a thin line
  // drawn at the printer's resolution comes out grey.
  bool Ciemny(double x, double y) const {
    const int px = static_cast<int>(2 * x), py = static_cast<int>(2 * y);
    for (int j = py; j < py + 2; ++j)
      for (int i = px; i < px + 2; ++i)
        if (i >= 0 && j >= 0 && i < Szer && j < Wys && Piksele[static_cast<std::size_t>(j) * Szer + i] < 200)
          return true;
    return false;
  }
};
StronaSzara PierwszaStronaSzara(const fs::path& pdf, const fs::path& folder) {
  StronaSzara s;
  const fs::path prefiks = folder / "strona";
  const std::string polecenie = "pdftoppm -gray -r 144 -f 1 -l 1 -singlefile '" + pdf.string() + "' '" +
                                prefiks.string() + "' 2>/dev/null";
  if (std::system(polecenie.c_str()) != 0) return s;
  std::ifstream in(prefiks.string() + ".pgm", std::ios::binary);
  std::string znacznik;
  int max = 0;
  in >> znacznik >> s.Szer >> s.Wys >> max;
  in.get();
  if (znacznik != "P5" || s.Szer <= 0 || s.Wys <= 0) return {};
  s.Piksele.resize(static_cast<std::size_t>(s.Szer) * s.Wys);
  in.read(reinterpret_cast<char*>(s.Piksele.data()), static_cast<std::streamsize>(s.Piksele.size()));
  return s;
}

// The left and top (points) of the first word `slowo` on the first page
// (pdftotext -bbox); false when it is not there.
bool MiejsceSlowa(const fs::path& pdf, const std::string& slowo, double& x, double& y) {
  const std::string html = testy::NarzedziePdf("pdftotext", pdf, "-bbox -f 1 -l 1");
  const std::size_t k = html.find(">" + slowo + "</word>");
  if (k == std::string::npos) return false;
  const std::size_t w = html.rfind("<word", k);
  auto liczba = [&](const char* nazwa) {
    const std::size_t p = html.find(nazwa, w);
    return std::stod(html.substr(p + std::string(nazwa).size()));
  };
  x = liczba("xMin=\"");
  y = liczba("yMin=\"");
  return true;
}

// "Rysunek z numerami" ticked in the print dialog: the model sketch is
// printed between the description line and the table in the task's box of
// 120 x 90 mm, and the table goes down by (90 + 10) / 4 = 25 line places:
// the caption stands 27 places below the description (the box's 25, an
// empty line) instead of 2, at 4 mm a place. The 6 x 3 m frame, fitted into the box at the
// fill of 0,85, is drawn at 17 mm a metre (the width decides: 120 * 0,85 /
// 6 = 17 < 90 * 0,85 / 3 = 25,5), centred, so its columns stand 9 mm and
// 111 mm right of the box's left edge, the left edge of the lines; nothing
// is drawn right of the box. A millimetre of the page is its width over
// the printable 197 mm.
TEST_F(WydrukList, ModelSketchWithTheTableStandsInItsBoxAboveTheLines) {
  const std::vector<TMasa> masy = {{2, 250.5f}, {3, 1234.75f}};
  ASSERT_EQ(E().Pliki().MAS.ZapiszWszystkie(masy), StanPliku::Ok);
  TNaglowekZadania h = NaglowekZPliku();
  h.SzerokoscObrazuListy = 120;
  h.WysokoscObrazuListy = 90;
  ASSERT_EQ(ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  const int kod = UruchomEdytor("set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonMasy\n"
                                "click TFormDane.ListaMasSkup\n" +
                                CalaRama() +
                                "click TFormListy.SpeedButtonDruk\nclick TFormNumerStr.CheckBoxRys\n"
                                "click TFormNumerStr.ButtonOK\nclick TFormListy.ButtonOK\n");
  ASSERT_EQ(kod, 0) << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  EXPECT_EQ(wynikEdytora_.Niewykonane, "");
  const fs::path pdf = folder_ / "wydruk.pdf";
  ASSERT_TRUE(fs::exists(pdf));
  EXPECT_EQ(NaglowekZPliku().RysunekZNumerami, 1) << "the choice is kept in the task";
  double xData = 0, yData = 0, xOpis = 0, yOpis = 0, xPodpis = 0, yPodpis = 0;
  ASSERT_TRUE(MiejsceSlowa(pdf, "Data:", xData, yData)) << testy::TekstPdf(pdf);
  ASSERT_TRUE(MiejsceSlowa(pdf, "Opis:", xOpis, yOpis)) << testy::TekstPdf(pdf);
  ASSERT_TRUE(MiejsceSlowa(pdf, "Masy", xPodpis, yPodpis)) << testy::TekstPdf(pdf);
  // The date line, the dashes, the description: two places.
  const StronaSzara s = PierwszaStronaSzara(pdf, folder_);
  ASSERT_GT(s.Szer, 0) << "pdftoppm";
  // The page's millimetre: its width over the printable 197 mm.
  const double mm = s.Szer / 2.0 / 197, miejsce = 4 * mm;
  EXPECT_NEAR(yOpis - yData, 2 * miejsce, 1.0);
  EXPECT_NEAR(yPodpis - yOpis, 27 * miejsce, 1.0);
  const double gora = yOpis + miejsce, dol = yPodpis - 1;
  auto ciemneWKolumnie = [&](double odLewej) {
    double n = 0;
    for (double y = gora; y < dol; y += 0.5) {
      bool c = false;
      for (double dx = -1; dx <= 1; dx += 0.5) c = c || s.Ciemny(xOpis + odLewej * mm + dx, y);
      n += c ? 0.5 : 0;
    }
    return n / mm;  // in millimetres
  };
  // Each column is 3 m = 51 mm high: most of it dark in its place.
  EXPECT_GT(ciemneWKolumnie(9), 40);
  EXPECT_GT(ciemneWKolumnie(111), 40);
  // Half way between them only the beam and its dimension line cross.
  EXPECT_LT(ciemneWKolumnie(60), 10);
  int pozaRamka = 0;
  for (double y = gora; y < dol; y += 0.5)
    for (double x = xOpis + 122 * mm; x < s.Szer / 2.0; x += 0.5) pozaRamka += s.Ciemny(x, y) ? 1 : 0;
  EXPECT_EQ(pozaRamka, 0);
}

// A picture printed at the top of a two-place page leaves the page waiting
// for its second picture. A listing printed then finishes that page first:
// with "HP4L" the job goes on, the picture alone on page 1 and the listing
// on page 2; without it the picture's job ends and the listing is a job of
// its own. Either way the listing's lines are printed.
TEST_F(WydrukList, AListingFinishesTheWaitingPageOfPictures) {
  const std::vector<TMasa> masy = {{2, 250.5f}, {3, 1234.75f}};
  ASSERT_EQ(E().Pliki().MAS.ZapiszWszystkie(masy), StanPliku::Ok);
  const std::string rysunek = "click TFormDane.SpeedButtonRys\nclick TFormPodpis.RadioButtonDruk\n"
                              "click TFormPodpis.ButtonOk\nchoose TFormDrukuj.RadioGroupPolozenie 0\n"
                              "click TFormDrukuj.ButtonOK\n";
  const std::string lista = "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonMasy\n"
                            "click TFormDane.ListaMasSkup\n" + CalaRama() +
                            "click TFormListy.SpeedButtonDruk\nclick TFormNumerStr.ButtonOK\nclick TFormListy.ButtonOK\n";
  for (const bool hp4l : {true, false}) {
    SCOPED_TRACE(hp4l ? "HP4L" : "a job a page");
    ASSERT_TRUE(ZapiszFlageRejestru(std::string(KluczBazowy) + "\\PRINTER", "HP4L", hp4l));
    const fs::path pdf = folder_ / "wydruk.pdf";
    fs::remove(pdf);
    ASSERT_EQ(UruchomEdytor(rysunek + lista), 0) << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
    EXPECT_EQ(wynikEdytora_.Niewykonane, "");
    ASSERT_TRUE(fs::exists(pdf));
    // The file holds the last job: both pages with "HP4L", else the
    // listing's page alone.
    const int strony = testy::StronyPdf(pdf);
    EXPECT_EQ(strony, hp4l ? 2 : 1);
    const std::string ostatnia = testy::NarzedziePdf("pdftotext", pdf,
                                                     "-f " + std::to_string(strony) + " -l " + std::to_string(strony));
    EXPECT_NE(ostatnia.find("Masy skupione"), std::string::npos) << ostatnia;
    EXPECT_EQ(WierszeLiczbWydruku(ostatnia, 2).size(), masy.size()) << ostatnia;
    if (hp4l) {
      const std::string pierwsza = testy::NarzedziePdf("pdftotext", pdf, "-f 1 -l 1");
      EXPECT_EQ(pierwsza.find("Masy skupione"), std::string::npos) << pierwsza;
    }
  }
}

// A task whose prints speak English: the version line, the date line's
// keywords and the model's name, the page header's headings and the
// caption copied to the clipboard take their translations from OPISY.ANG
// (line n translates line n of OPISY.POL); the headings over the printed
// lines stay as the window shows them. "Czas" has an empty translation and
// "Nr" none (it joins OPISY.POL): they stay Polish, and the print and the
// save each end with "Brak opisu niektórych haseł"; the copy, whose caption
// has its translation, ends without it.
TEST_F(WydrukList, KeywordsOfPrintsAndSavedListsSpeakTheTasksLanguage) {
  const std::vector<TMasa> masy = {{2, 250.5f}, {3, 1234.75f}};
  ASSERT_EQ(E().Pliki().MAS.ZapiszWszystkie(masy), StanPliku::Ok);
  fs::create_directories(folder_ / "bin");
  ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\BEAM", "Miejsce", (folder_ / "bin").string()));
  ASSERT_TRUE(ZapiszPlikTekstowy((folder_ / "bin" / "OPISY.POL").string(),
                                 {"wersja", "Data", "Czas", "Zadanie", "Typ", "Rama płaska", " [kg] ", "Masy skupione"}));
  ASSERT_TRUE(ZapiszPlikTekstowy((folder_ / "bin" / "OPISY.ANG").string(),
                                 {"version", "Date", "", "Task", "Type", "Plane frame", " mass ", "Lumped masses"}));
  TNaglowekZadania h = NaglowekZPliku();
  h.JezykOpisow = 1;
  ASSERT_EQ(ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  const std::string uwaga = "answer \"Brak opisu niektórych haseł\" OK\n";
  const int kod = UruchomEdytor("set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonMasy\n"
                                "click TFormDane.ListaMasSkup\n" + CalaRama() +
                                "click TFormListy.SpeedButtonDruk\nclick TFormNumerStr.ButtonOK\n" + uwaga +
                                "click TFormListy.SpeedButtonZapisz\nfile TFormListy.SaveDialog " +
                                (folder_ / "lista").string() + "\n" + uwaga +
                                "click TFormListy.SpeedButtonSchowek\nclick TFormListy.ButtonOK\n");
  ASSERT_EQ(kod, 0) << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  EXPECT_EQ(wynikEdytora_.Niewykonane, "");
  const std::string druk = testy::TekstPdf(folder_ / "wydruk.pdf");
  EXPECT_NE(druk.find("version: 6.24"), std::string::npos) << druk;
  EXPECT_EQ(druk.find("wersja"), std::string::npos) << druk;
  EXPECT_NE(druk.find("Date: "), std::string::npos) << druk;
  EXPECT_NE(druk.find("; Czas: "), std::string::npos) << druk;
  EXPECT_NE(druk.find("; Task: "), std::string::npos) << druk;
  EXPECT_NE(druk.find("; Type: Plane frame"), std::string::npos) << druk;
  EXPECT_NE(druk.find("mass"), std::string::npos) << "the page header's heading: " << druk;
  EXPECT_NE(druk.find("[kg]"), std::string::npos) << "the heading over the lines: " << druk;
  std::vector<std::string> plik;
  ASSERT_TRUE(CzytajPlikTekstowy((folder_ / "lista.TXT").string(), plik));
  ASSERT_GE(plik.size(), 6u);
  EXPECT_EQ(plik[0], "Tobrin6 Pręty  version 6.24");
  EXPECT_EQ(plik[2].rfind("Date: ", 0), 0u) << plik[2];
  EXPECT_NE(plik[2].find("; Type: Plane frame"), std::string::npos) << plik[2];
  EXPECT_EQ(plik[5].rfind("Nr mass", 0), 0u) << plik[5];
  ASSERT_TRUE(CzytajPlikTekstowy((folder_ / "bin" / "OPISY.POL").string(), plik));
  EXPECT_NE(std::find(plik.begin(), plik.end(), "Nr"), plik.end());
}

}  // namespace
}  // namespace qd6::edytor::test
