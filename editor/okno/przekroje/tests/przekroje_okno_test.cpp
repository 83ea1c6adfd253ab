// The real Tobrin6 driven by scripts: thickness groups given to the plate
// elements of a small plate, a typed section and sections computed by the
// real Sekvio6 given to bars of the example portal frame, the stored
// records read back, and the section program missing.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "common/rejestr.h"
#include "common/rekordy_przekroju.h"
#include "editor/okno/przekroje/dialogi_przekrojow.h"
#include "editor/okno/edycja/fragmenty_okna.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/przyklad/rama_przykladowa.h"
#include "editor/porady.h"
#include "editor/okno/przekroje/zarysy_na_pretach.h"
#include "editor/okno/tests/okno_testowe.h"
#include "platform/tests/uruchom_program.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {
namespace {

double Wzgl(double a, double b) { return std::fabs(a - b) / std::fabs(b); }

class WlasnosciElementow : public TestOkna {
 protected:
  int Uruchom(const std::string& skrypt) {
    wynik_ = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {"Test"}, folder_.string(), skrypt);
    return wynik_.Kod;
  }
  template <class T>
  std::vector<T> Rekordy(const PlikZadania& p) {
    std::vector<T> v;
    EXPECT_EQ(p.CzytajWszystkie(v), StanPliku::Ok);
    return v;
  }
  std::string Bajty(const char* rozszerzenie) {
    std::ifstream p(folder_ / (std::string("Test.") + rozszerzenie), std::ios::binary);
    return {std::istreambuf_iterator<char>(p), {}};
  }
  // The plate made orthotropic: its thickness groups and rib records
  // written, every element of group 1.
  void PlytaOrtotropowa(const std::vector<TGrubosc>& g, const std::vector<TGruboscZebrowana>& z) {
    ASSERT_NO_FATAL_FAILURE(Plyta());
    TNaglowekZadania h{};
    ASSERT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    h.RodzajPlyty = 1;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    ASSERT_EQ(E().Pliki().GRU.ZapiszWszystkie(g), StanPliku::Ok);
    ASSERT_EQ(E().Pliki().GRW.ZapiszWszystkie(z), StanPliku::Ok);
    auto el = Rekordy<TElementPlaski>(E().Pliki().PLY);
    for (auto& p : el) p.Grubosc = 1;
    ASSERT_EQ(E().Pliki().PLY.ZapiszWszystkie(el), StanPliku::Ok);
  }
  // A plate of two square elements of 1 m in the XY plane, one material,
  // no thickness yet.
  void Plyta() {
    Zadanie z;
    PrzypiszPlikiZadania(z, folder_.string(), "Test");
    const std::vector<TWezel> w = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}};
    std::vector<TElementPlaski> el(2);
    const std::int32_t rogi[2][4] = {{1, 2, 5, 4}, {2, 3, 6, 5}};
    for (int i = 0; i < 2; ++i) {
      for (int k = 0; k < 4; ++k) el[i].Wezly[k] = rogi[i][k];
      el[i].Material = 1;
    }
    TMaterial m{};
    m.Nazwa.Ustaw("Beton");
    m.E = 30000;
    m.Ni = 0.2f;
    m.CiezarObjetosciowy = 25;
    TNaglowekZadania h{};
    h.TypModelu = TypModeluZadania::Plyta;
    h.LiczbaWezlow = 6;
    h.LiczbaPlaskich = 2;
    h.RzutPlaski = 3;  // the XY plane: x to the right, y upward
    const double xy[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i) h.MacierzWidoku[i] = xy[i];
    h.MiejscaListy = -1;
    h.MiejscaSzkicu = -1;
    h.LiczbaMinimalna = 1e-6f;
    h.OczkoX = h.OczkoY = 0.3f;  // the mesh cell every plate start gives
    h.Odchylka = 0.01f;
    h.DlugoscMinimalna = 0.01f;
    ASSERT_EQ(z.Pliki.WEZ.ZapiszWszystkie(w), StanPliku::Ok);
    ASSERT_EQ(z.Pliki.PLY.ZapiszWszystkie(el), StanPliku::Ok);
    ASSERT_EQ(z.Pliki.MAT.ZapiszWszystkie(std::vector<TMaterial>{m}), StanPliku::Ok);
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(z.Pliki.OGL, h), StanPliku::Ok);
  }
  void OczekujGrubosci(const std::vector<double>& h, const std::vector<int>& numery) {
    const auto g = Rekordy<TGrubosc>(E().Pliki().GRU);
    ASSERT_EQ(g.size(), h.size());
    for (std::size_t i = 0; i < h.size(); ++i) {
      EXPECT_DOUBLE_EQ(g[i].h, h[i]) << "group " << i + 1;
      EXPECT_EQ(g[i].T, 0) << "group " << i + 1;
    }
    const auto el = Rekordy<TElementPlaski>(E().Pliki().PLY);
    ASSERT_EQ(el.size(), numery.size());
    for (std::size_t i = 0; i < el.size(); ++i) EXPECT_EQ(el[i].Grubosc, numery[i]) << "element " << i + 1;
  }
  testy::WynikProgramu wynik_;
};

// The thickness menu of a plate without thicknesses makes group 1 of the
// value typed in its first dialog for every element; "Nowa grubość.."
// refuses 0 with its message and stores nothing, then 0,25 m becomes group
// 2 of the elements picked by a window; "Cofnij o krok" puts the elements
// back byte for byte.
TEST_F(WlasnosciElementow, ThicknessGroupsOfAPlate) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  ASSERT_EQ(Uruchom("program Tobrin6\n"
                    "click TFormDane.SpeedButtonGrub\n"
                    "set TFormOdchylka.EditOdchylka 0,2 m\n"
                    "click TFormOdchylka.ButtonOK\n"),
            0)
      << wynik_.Bledy;
  ASSERT_NO_FATAL_FAILURE(OczekujGrubosci({0.2}, {1, 1}));
  const std::string ply = Bajty("PLY");

  ASSERT_EQ(Uruchom("program Tobrin6\n"
                    "click TFormDane.SpeedButtonGrub\n"
                    "click TFormDane.NowaGr\n"
                    "set TFormOdchylka.EditOdchylka 0 m\n"
                    "click TFormOdchylka.ButtonOK\n"
                    "answer \"Grubość nie może być zerowa\" OK\n"),
            0)
      << wynik_.Bledy;
  ASSERT_NO_FATAL_FAILURE(OczekujGrubosci({0.2}, {1, 1}));

  const std::string przydzial =
      "click TFormDane.SpeedButtonGrub\n"
      "click TFormDane.NowaGr\n"
      "set TFormOdchylka.EditOdchylka 0,25 m\n"
      "click TFormOdchylka.ButtonOK\n"
      "mouse TFormDane.PaintBoxSzkic down 2 2\n"
      "mouse TFormDane.PaintBoxSzkic up 1500 1000\n";
  ASSERT_EQ(Uruchom("program Tobrin6\n" + przydzial + "click TFormDane.CofnijBelki\n"), 0) << wynik_.Bledy;
  EXPECT_EQ(Bajty("PLY"), ply);

  ASSERT_EQ(Uruchom("program Tobrin6\n" + przydzial + "click TFormDane.SpeedButtonZakoncz\n"), 0) << wynik_.Bledy;
  ASSERT_NO_FATAL_FAILURE(OczekujGrubosci({0.2, 0.25}, {2, 2}));
}

// While a thickness is being given the right button's pick popup offers a
// new thickness: 0,25 m typed there replaces 0,3 m in the running pick, so
// the window then drawn round the plate gives both elements group 3 of
// 0,25 m, and group 2 of 0,3 m stays unused. Once "Zakończ" has ended the
// pick, the popup offers it no more.
TEST_F(WlasnosciElementow, PickPopupOffersANewThicknessDuringTheAssignment) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  TGrubosc g{};
  g.h = 0.2;
  ASSERT_EQ(E().Pliki().GRU.ZapiszWszystkie(std::vector<TGrubosc>{g}), StanPliku::Ok);
  auto el = Rekordy<TElementPlaski>(E().Pliki().PLY);
  for (auto& p : el) p.Grubosc = 1;
  ASSERT_EQ(E().Pliki().PLY.ZapiszWszystkie(el), StanPliku::Ok);
  const std::string nowa = "mouse TFormDane.PaintBoxSzkic down 5 5 right\nclick TFormDane.NowaWartoscWybor\n";
  ASSERT_EQ(Uruchom("program Tobrin6\n"
                    "click TFormDane.SpeedButtonGrub\n"
                    "click TFormDane.NowaGr\n"
                    "set TFormOdchylka.EditOdchylka 0,3 m\n"
                    "click TFormOdchylka.ButtonOK\n" +
                    nowa +
                    "set TFormOdchylka.EditOdchylka 0,25 m\n"
                    "click TFormOdchylka.ButtonOK\n"
                    "mouse TFormDane.PaintBoxSzkic down 2 2\n"
                    "mouse TFormDane.PaintBoxSzkic up 1500 1000\n"
                    "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  ASSERT_NO_FATAL_FAILURE(OczekujGrubosci({0.2, 0.3, 0.25}, {3, 3}));
  EXPECT_NE(Uruchom("program Tobrin6\nclick TFormDane.SpeedButtonGrub\nclick TFormDane.NowaGr\n"
                    "set TFormOdchylka.EditOdchylka 0,3 m\nclick TFormOdchylka.ButtonOK\n"
                    "click TFormDane.SpeedButtonZakoncz\n" + nowa),
            0);
  EXPECT_NE(wynik_.Bledy.find("NowaWartoscWybor jest niedostępna"), std::string::npos) << wynik_.Bledy;
}

// "Pokaż po kolei" steps through the groups 0,2, 0,3 and 0,25 m of a plate
// whose elements all hold group 1: groups 2 and 3 say "Zbędna"; the arrows
// go round (down from 1 to 3, up from 3 to 1), "Anuluj" is not offered, and
// OK ends the review, unticks the item and writes nothing.
TEST_F(WlasnosciElementow, ThicknessGroupsReviewedOneByOne) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  std::vector<TGrubosc> g(3);
  g[0].h = 0.2, g[1].h = 0.3, g[2].h = 0.25;
  ASSERT_EQ(E().Pliki().GRU.ZapiszWszystkie(g), StanPliku::Ok);
  auto el = Rekordy<TElementPlaski>(E().Pliki().PLY);
  for (auto& p : el) p.Grubosc = 1;
  ASSERT_EQ(E().Pliki().PLY.ZapiszWszystkie(el), StanPliku::Ok);
  const std::string ply = Bajty("PLY"), gru = Bajty("GRU");
  const std::string poczatek =
      "program Tobrin6\n"
      "set TFormDane.SpeedButtonMenu 1\n"
      "click TFormDane.SpeedButtonGrub\n"
      "click TFormDane.PokazPoKolei\n"
      "expect TFormOdchylka.EditOdchylka 0,2 m\n";
  ASSERT_EQ(Uruchom(poczatek +
                    "click TFormOdchylka.UpDownNumGr up\n"
                    "expect TFormOdchylka.EditOdchylka 0,3 m\n"
                    "expect TFormOdchylka.LabelZbedna Zbędna\n"
                    "click TFormOdchylka.UpDownNumGr down\n"
                    "click TFormOdchylka.UpDownNumGr down\n"
                    "expect TFormOdchylka.EditOdchylka 0,25 m\n"
                    "click TFormOdchylka.UpDownNumGr up\n"
                    "expect TFormOdchylka.EditOdchylka 0,2 m\n"
                    "click TFormOdchylka.ButtonOK\n"
                    "expect TFormDane.PokazPoKolei 0\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  EXPECT_EQ(Bajty("PLY"), ply);
  EXPECT_EQ(Bajty("GRU"), gru);
  // "Anuluj" is hidden while the groups are stepped through.
  EXPECT_NE(Uruchom(poczatek + "click TFormOdchylka.SpeedButtonAnuluj\n"), 0);
}

// "Pełny odczyt" of a ribbed plate: a click inside the first element shows
// its group, X 0,3 m and Y 0,25 m with the rib angle 30° and the group's
// description, read-only; OK keeps the read-out for the next click and
// nothing is written.
TEST_F(WlasnosciElementow, FullReadOutOfARibbedGroup) {
  TGrubosc g{};
  g.T = 0.3, g.Y = 0.25, g.C = 0.2, g.Wartosc32 = 0.5;
  TGruboscZebrowana z{};
  z.Grupa = 1, z.WloknaX[0] = 0.1, z.WloknaX[1] = 0.2, z.WloknaY[0] = 0.1, z.WloknaY[1] = 0.15, z.KatZeber = 30;
  z.Opis.Ustaw("Żebra co 60 cm");
  ASSERT_NO_FATAL_FAILURE(PlytaOrtotropowa({g}, {z}));
  const std::string gru = Bajty("GRU"), grw = Bajty("GRW");
  const auto px = PikseleWezlow();
  ASSERT_GE(px.size(), 5u);
  // Inside the first square: the mean of its corners 1, 2, 5 and 4.
  const ui::TPoint s{(px[0].X + px[1].X + px[4].X + px[3].X) / 4, (px[0].Y + px[1].Y + px[4].Y + px[3].Y) / 4};
  ASSERT_EQ(Uruchom("program Tobrin6\n"
                    "set TFormDane.SpeedButtonMenu 1\n"
                    "click TFormDane.SpeedButtonGrub\n"
                    "click TFormDane.PelnyOdczytGr\n" +
                    KlikSzkicu(s) +
                    "expect TFormGrZebro.EditGx 0,3 m\n"
                    "expect TFormGrZebro.EditGy 0,25 m\n"
                    "expect TFormGrZebro.EditKat 30°\n"
                    "expect TFormGrZebro.EditOpis Żebra co 60 cm\n"
                    "click TFormGrZebro.ButtonOK\n"
                    "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  EXPECT_EQ(Bajty("GRU"), gru);
  EXPECT_EQ(Bajty("GRW"), grw);
}

// "Pokaż po kolei" in an orthotropic plate: each group in the orthotropic
// dialog, read-only with its own rib record (X/Y 0,3/0,25 m at 30°, then
// 0,4/0,35 m at -20°, then 0,5 m whose record holds no fibre distances,
// read as half the thickness). The number arrows go round (down from 1 to
// 3, up from 3 to 1), "Anuluj" is not offered, OK ends the review, unticks
// the item and writes nothing.
TEST_F(WlasnosciElementow, OrthotropicGroupsReviewedOneByOne) {
  std::vector<TGrubosc> g(3);
  g[0].T = 0.3, g[0].Y = 0.25, g[0].C = 0.2;
  g[1].T = 0.4, g[1].Y = 0.35, g[1].C = 0.3;
  g[2].T = g[2].Y = g[2].C = 0.5;
  for (TGrubosc& a : g) a.Wartosc32 = 0.5;
  std::vector<TGruboscZebrowana> z(3);
  z[0].Grupa = 1, z[0].WloknaX[0] = 0.1, z[0].WloknaX[1] = 0.2, z[0].WloknaY[0] = 0.1, z[0].WloknaY[1] = 0.15;
  z[0].KatZeber = 30;
  z[1].Grupa = 2, z[1].WloknaX[0] = 0.15, z[1].WloknaX[1] = 0.25, z[1].WloknaY[0] = 0.12, z[1].WloknaY[1] = 0.23;
  z[1].KatZeber = -20;
  z[2].Grupa = 3;
  ASSERT_NO_FATAL_FAILURE(PlytaOrtotropowa(g, z));
  const std::string ply = Bajty("PLY"), gru = Bajty("GRU"), grw = Bajty("GRW");
  const std::string poczatek =
      "program Tobrin6\n"
      "set TFormDane.SpeedButtonMenu 1\n"
      "click TFormDane.SpeedButtonGrub\n"
      "click TFormDane.PokazPoKolei\n"
      "expect TFormGrZebro.EditGx 0,3 m\n"
      "expect TFormGrZebro.EditGy 0,25 m\n"
      "expect TFormGrZebro.EditKat 30°\n";
  ASSERT_EQ(Uruchom(poczatek +
                    "click TFormGrZebro.UpDownNr up\n"
                    "expect TFormGrZebro.EditGx 0,4 m\n"
                    "expect TFormGrZebro.EditGy 0,35 m\n"
                    "expect TFormGrZebro.EditMy 0,23 m\n"
                    "expect TFormGrZebro.EditKat -20°\n"
                    "click TFormGrZebro.UpDownNr down\n"
                    "click TFormGrZebro.UpDownNr down\n"
                    "expect TFormGrZebro.EditGx 0,5 m\n"
                    "expect TFormGrZebro.EditPy 0,25 m\n"
                    "click TFormGrZebro.UpDownNr up\n"
                    "expect TFormGrZebro.EditGc 0,2 m\n"
                    "click TFormGrZebro.ButtonOK\n"
                    "expect TFormDane.PokazPoKolei 0\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  EXPECT_EQ(Bajty("PLY"), ply);
  EXPECT_EQ(Bajty("GRU"), gru);
  EXPECT_EQ(Bajty("GRW"), grw);
  // "Anuluj" is hidden while the groups are stepped through.
  EXPECT_NE(Uruchom(poczatek + "click TFormGrZebro.SpeedButtonAnuluj\n"), 0);
}

// Rib records written without a group number stand for the group of their
// position: the review shows group 2 with its own -20° and fibre distance
// 0,23 m and group 3 with its 45°, not the file's last record for both.
TEST_F(WlasnosciElementow, RibRecordsWithoutAGroupNumberStandForTheirPosition) {
  std::vector<TGrubosc> g(3);
  g[0].T = 0.3, g[0].Y = 0.25, g[0].C = 0.2;
  g[1].T = 0.4, g[1].Y = 0.35, g[1].C = 0.3;
  g[2].T = 0.5, g[2].Y = 0.45, g[2].C = 0.4;
  std::vector<TGruboscZebrowana> z(3);
  z[0].Grupa = 1, z[0].KatZeber = 30;
  z[1].WloknaY[0] = 0.12, z[1].WloknaY[1] = 0.23, z[1].KatZeber = -20;
  z[2].WloknaY[0] = 0.2, z[2].WloknaY[1] = 0.25, z[2].KatZeber = 45;
  for (TGruboscZebrowana& r : z) r.WloknaX[0] = r.WloknaX[1] = 0.1;
  ASSERT_NO_FATAL_FAILURE(PlytaOrtotropowa(g, z));
  const std::string grw = Bajty("GRW");
  ASSERT_EQ(Uruchom("program Tobrin6\n"
                    "set TFormDane.SpeedButtonMenu 1\n"
                    "click TFormDane.SpeedButtonGrub\n"
                    "click TFormDane.PokazPoKolei\n"
                    "expect TFormGrZebro.EditKat 30°\n"
                    "click TFormGrZebro.UpDownNr up\n"
                    "expect TFormGrZebro.EditGx 0,4 m\n"
                    "expect TFormGrZebro.EditMy 0,23 m\n"
                    "expect TFormGrZebro.EditKat -20°\n"
                    "click TFormGrZebro.UpDownNr up\n"
                    "expect TFormGrZebro.EditGx 0,5 m\n"
                    "expect TFormGrZebro.EditMy 0,25 m\n"
                    "expect TFormGrZebro.EditKat 45°\n"
                    "click TFormGrZebro.ButtonOK\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  EXPECT_EQ(Bajty("GRW"), grw);
}

// Opening the thickness menu of an orthotropic plate whose rib records do
// not match its groups (two records for three groups; no .GRW at all)
// leaves group 1 alone: "Sprawdź grubości", .GRU cut to its first record,
// .GRW to one record of group 1 (the first as it was; for a missing file one of half
// the first thickness, a plain 0,3 m read as X = Y = 0,3 m: 0,15 m each),
// every element on group 1 without a second group, the model marked
// changed.
TEST_F(WlasnosciElementow, RibRecordsOutOfStepWithTheGroupsAreCutToTheFirstGroup) {
  struct Przypadek {
    const char* nazwa;
    bool zGrw;
    double wlokno;  // the fibre distances of the one rib record left
  };
  for (const Przypadek& c : {Przypadek{"two records", true, 0.11}, Przypadek{"no file", false, 0.15}}) {
    SCOPED_TRACE(c.nazwa);
    std::vector<TGrubosc> g(3);
    g[0].h = 0.3;
    g[1].T = 0.4, g[1].Y = 0.35, g[1].C = 0.3;
    g[2].T = g[2].Y = g[2].C = 0.5;
    std::vector<TGruboscZebrowana> z(2);
    for (std::size_t i = 0; i < z.size(); ++i) {
      z[i].Grupa = static_cast<std::int32_t>(i + 1);
      z[i].WloknaX[0] = z[i].WloknaX[1] = z[i].WloknaY[0] = z[i].WloknaY[1] = 0.11 * static_cast<double>(i + 1);
    }
    ASSERT_NO_FATAL_FAILURE(PlytaOrtotropowa(g, z));
    if (!c.zGrw) { ASSERT_EQ(E().Pliki().GRW.Usun(), StanPliku::Ok); }
    auto el = Rekordy<TElementPlaski>(E().Pliki().PLY);
    el[0].Grubosc = 3, el[1].Grubosc = 2, el[1].Grubosc2 = 2;
    ASSERT_EQ(E().Pliki().PLY.ZapiszWszystkie(el), StanPliku::Ok);
    ASSERT_EQ(Uruchom("program Tobrin6\n"
                      "click TFormDane.SpeedButtonGrub\n"
                      "answer \"Sprawdź grubości\" OK\n"),
              0)
        << wynik_.Bledy << wynik_.Niewykonane;
    const auto gru = Rekordy<TGrubosc>(E().Pliki().GRU);
    ASSERT_EQ(gru.size(), 1u);
    EXPECT_DOUBLE_EQ(gru[0].h, 0.3);
    const auto grw = Rekordy<TGruboscZebrowana>(E().Pliki().GRW);
    ASSERT_EQ(grw.size(), 1u);
    EXPECT_EQ(grw[0].Grupa, 1);
    for (double d : {grw[0].WloknaX[0], grw[0].WloknaX[1], grw[0].WloknaY[0], grw[0].WloknaY[1]})
      EXPECT_DOUBLE_EQ(d, c.wlokno);
    for (const TElementPlaski& p : Rekordy<TElementPlaski>(E().Pliki().PLY)) {
      EXPECT_EQ(p.Grubosc, 1);
      EXPECT_EQ(p.Grubosc2, 0);
    }
    TNaglowekZadania h{};
    ASSERT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    EXPECT_EQ(h.ModelZmieniony, 1);
  }
}

// A plate-and-membrane group whose two thicknesses agree within 1e-5 m
// (0,2 and 0,2000001 m) is offered as a plain one when the menu opens:
// "Tak" clears its membrane thickness and keeps the other group (0,25 and
// 0,3 m) as it was; "Nie" writes nothing.
TEST_F(WlasnosciElementow, EqualPlateAndMembraneThicknessesBecomePlainOnYes) {
  for (const char* odpowiedz : {"Tak", "Nie"}) {
    SCOPED_TRACE(odpowiedz);
    ASSERT_NO_FATAL_FAILURE(Plyta());
    std::vector<TGrubosc> g(2);
    g[0].h = 0.2, g[0].T = 0.2000001, g[0].C = 0.2;
    g[1].h = 0.25, g[1].T = 0.3, g[1].C = 0.25;
    ASSERT_EQ(E().Pliki().GRU.ZapiszWszystkie(g), StanPliku::Ok);
    auto el = Rekordy<TElementPlaski>(E().Pliki().PLY);
    el[0].Grubosc = 1, el[1].Grubosc = 2;
    ASSERT_EQ(E().Pliki().PLY.ZapiszWszystkie(el), StanPliku::Ok);
    const std::string przed = Bajty("GRU");
    ASSERT_EQ(Uruchom(std::string("program Tobrin6\nclick TFormDane.SpeedButtonGrub\nanswer \"Zamienić grubości P/T\" ") +
                      odpowiedz + "\n"),
              0)
        << wynik_.Bledy << wynik_.Niewykonane;
    const bool tak = std::string(odpowiedz) == "Tak";
    if (!tak) {
      EXPECT_EQ(Bajty("GRU"), przed);
      continue;
    }
    const auto gru = Rekordy<TGrubosc>(E().Pliki().GRU);
    ASSERT_EQ(gru.size(), 2u);
    EXPECT_DOUBLE_EQ(gru[0].h, 0.2);
    EXPECT_EQ(gru[0].T, 0);
    EXPECT_DOUBLE_EQ(gru[1].h, 0.25);
    EXPECT_DOUBLE_EQ(gru[1].T, 0.3);
  }
}

// The thickness menu draws the groups over the wire outline without the
// subsoil: "[T] Podłoże" ticked before is unticked, "[K] Zarys druciany"
// unticked before is ticked.
TEST_F(WlasnosciElementow, ThicknessMenuShowsTheOutlineWithoutTheSubsoil) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  TGrubosc g{};
  g.h = 0.2;
  ASSERT_EQ(E().Pliki().GRU.ZapiszWszystkie(std::vector<TGrubosc>{g}), StanPliku::Ok);
  auto el = Rekordy<TElementPlaski>(E().Pliki().PLY);
  for (auto& p : el) p.Grubosc = 1;
  ASSERT_EQ(E().Pliki().PLY.ZapiszWszystkie(el), StanPliku::Ok);
  ASSERT_EQ(Uruchom("program Tobrin6\n"
                    "click TFormDane.Druciany\n"
                    "expect TFormDane.Druciany 0\n"
                    "click TFormDane.PokazIkonyPodloza\n"
                    "expect TFormDane.PokazIkonyPodloza 1\n"
                    "click TFormDane.SpeedButtonGrub\n"
                    "expect TFormDane.PokazIkonyPodloza 0\n"
                    "expect TFormDane.Druciany 1\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
}

class PrzekrojePortalu : public WlasnosciElementow {
 protected:
  void SetUp() override {
    WlasnosciElementow::SetUp();
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  }
  std::vector<int> PrzekrojePretow() {
    std::vector<int> n;
    for (const TPret& p : Rekordy<TPret>(E().Pliki().BEL)) n.push_back(p.Przekroj);
    return n;
  }
};

// "Parametry..": a zero area is refused with its message; the typed
// rectangle is stored with the torsion constant of a plane frame set to 1
// and its extreme fibres as points in mm, and given to the left column,
// which the window around the left edge picks.
TEST_F(PrzekrojePortalu, TypedSectionGoesToThePickedColumn) {
  ASSERT_EQ(Uruchom("program Tobrin6\n"
                    "set TFormDane.SpeedButtonMenu 1\n"
                    "click TFormDane.SpeedButtonPrzek\n"
                    "click TFormDane.ParametryPrz\n"
                    "set TFormPrzekroj.EditOpis Słup 30x50\n"
                    "set TFormPrzekroj.EditA 0\n"
                    "click TFormPrzekroj.ButtonOK\n"
                    "answer \"Pole nie może być zerowe\" OK\n"
                    "set TFormPrzekroj.EditA 1500 cm^2\n"
                    "set TFormPrzekroj.EditJy 312500 cm^4\n"
                    "set TFormPrzekroj.EditJz 112500 cm^4\n"
                    "set TFormPrzekroj.EditEyp 25 cm\n"
                    "set TFormPrzekroj.EditEym 25 cm\n"
                    "set TFormPrzekroj.EditEzp 15 cm\n"
                    "set TFormPrzekroj.EditEzm 15 cm\n"
                    "click TFormPrzekroj.ButtonOK\n"
                    "mouse TFormDane.PaintBoxSzkic down 2 2\n"
                    "mouse TFormDane.PaintBoxSzkic up 300 1000\n"
                    "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  const auto p = Rekordy<TPrzekroj>(E().Pliki().PRZ);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].Nazwa.Tekst(), "30x40");
  const TPrzekroj& s = p[1];
  EXPECT_EQ(s.Nazwa.Tekst(), "Słup 30x50");
  EXPECT_EQ(s.MaZarys, 0);
  EXPECT_EQ(s.A, 1500);
  EXPECT_EQ(s.Jx, 1);
  EXPECT_EQ(s.Jy, 312500);
  EXPECT_EQ(s.Jz, 112500);
  ASSERT_EQ(s.LiczbaPunktow, 4);
  const double punkty[4][2] = {{0, 250}, {0, -250}, {150, 0}, {-150, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(s.Punkty[i][0], punkty[i][0]) << i;
    EXPECT_EQ(s.Punkty[i][1], punkty[i][1]) << i;
  }
  EXPECT_EQ(PrzekrojePretow(), (std::vector<int>{2, 1, 1}));
}

// "Parametry.." typed key by key: a letter among the digits is dropped and
// Enter writes the value back with its unit. The extreme fibres y+ 20,
// y− 18, z+ 10, z− 12 cm become the points (0, 200), (0, −180), (100, 0),
// (−120, 0) mm; A = 20 · 40 = 800 cm². The new section goes to the left
// column.
TEST_F(PrzekrojePortalu, ValuesTypedKeyByKeyWithEnterEndingEach) {
  // The field's "1 cm" becomes " cm" and the typed digits stand before it.
  auto wlokno = [](const std::string& pole, const std::string& cm) {
    const std::string f = "TFormPrzekroj.Edit" + pole;
    return "key " + f + " Home\nkey " + f + " Delete\ntype " + f + " " + cm + "\nkey " + f + " Enter\n";
  };
  std::string pole6;  // "1 cm^2" deleted
  for (int i = 0; i < 6; ++i) pole6 += "key TFormPrzekroj.EditA Delete\n";
  ASSERT_EQ(Uruchom("program Tobrin6\n"
                    "set TFormDane.SpeedButtonMenu 1\n"
                    "click TFormDane.SpeedButtonPrzek\n"
                    "click TFormDane.ParametryPrz\n"
                    "type TFormPrzekroj.EditOpis \"Rygiel 20x40\"\n"
                    "key TFormPrzekroj.EditA Home\n" +
                    pole6 +
                    "type TFormPrzekroj.EditA 8x00\n"
                    "expect TFormPrzekroj.EditA 800\n"
                    "key TFormPrzekroj.EditA Enter\n"
                    "expect TFormPrzekroj.EditA 800 cm^2\n" +
                    wlokno("Eyp", "20") + wlokno("Eym", "18") + wlokno("Ezp", "10") + wlokno("Ezm", "12") +
                    "expect TFormPrzekroj.EditEyp 20 cm\n"
                    "expect TFormPrzekroj.EditEzm 12 cm\n"
                    "click TFormPrzekroj.ButtonOK\n"
                    "mouse TFormDane.PaintBoxSzkic down 2 2\n"
                    "mouse TFormDane.PaintBoxSzkic up 300 1000\n"
                    "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  const auto p = Rekordy<TPrzekroj>(E().Pliki().PRZ);
  ASSERT_EQ(p.size(), 2u);
  const TPrzekroj& s = p[1];
  EXPECT_EQ(s.Nazwa.Tekst(), "Rygiel 20x40");
  EXPECT_EQ(s.A, 800);
  ASSERT_EQ(s.LiczbaPunktow, 4);
  const double punkty[4][2] = {{0, 200}, {0, -180}, {100, 0}, {-120, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(s.Punkty[i][0], punkty[i][0]) << i;
    EXPECT_EQ(s.Punkty[i][1], punkty[i][1]) << i;
  }
  EXPECT_EQ(PrzekrojePretow(), (std::vector<int>{2, 1, 1}));
}

// A section is computed for one material: with the portal's middle bar of
// a second material, "Obliczany" → ".Nowy" writes " Zostaw jeden materiał "
// and opens the choice of the material fragment instead of the section
// program (which the script has no lines for); no section is added.
TEST_F(PrzekrojePortalu, ComputedSectionAsksToLeaveOneMaterialFirst) {
  std::vector<TPret> prety = Rekordy<TPret>(E().Pliki().BEL);
  prety[1].Material = 2;
  ASSERT_EQ(E().Pliki().BEL.ZapiszWszystkie(prety), StanPliku::Ok);
  std::vector<TMaterial> m = Rekordy<TMaterial>(E().Pliki().MAT);
  m.push_back(m[0]);
  m[1].Nazwa.Ustaw("Stal");
  ASSERT_EQ(E().Pliki().MAT.ZapiszWszystkie(m), StanPliku::Ok);
  ASSERT_EQ(Uruchom("program Tobrin6\n"
                    "click TFormDane.SpeedButtonPrzek\n"
                    "click TFormDane.ObliczanyPrz2\n"
                    "click TFormFragMat.SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Rekordy<TPrzekroj>(E().Pliki().PRZ).size(), 1u);
}

// Of three materials with the bars of the first two shown, the fragment
// opened to leave one comes with material 1 alone checked; its OK keeps
// the columns (material 1) shown and hides the beam.
TEST_F(PrzekrojePortalu, LeavingOneMaterialStartsWithMaterialOneChecked) {
  std::vector<TPret> prety = Rekordy<TPret>(E().Pliki().BEL);
  prety[1].Material = 2;
  ASSERT_EQ(E().Pliki().BEL.ZapiszWszystkie(prety), StanPliku::Ok);
  std::vector<TMaterial> m = Rekordy<TMaterial>(E().Pliki().MAT);
  m.resize(3, m[0]);
  m[1].Nazwa.Ustaw("Stal");
  m[2].Nazwa.Ustaw("Drewno");
  ASSERT_EQ(E().Pliki().MAT.ZapiszWszystkie(m), StanPliku::Ok);
  ASSERT_TRUE(CzytajNaglowekZadania(StanEdytora()));
  ASSERT_TRUE(CzytajModel(StanEdytora()));
  std::vector<std::vector<std::uint8_t>> zaznaczone;
  bool napis = false;
  TFormDane* okno = nullptr;
  ui::App().ModalHandler = [&](ui::Form& f) {
    if (auto* d = dynamic_cast<TFormFragMat*>(&f)) {
      // The sketch says why the choice comes up.
      napis = okno != nullptr && dynamic_cast<ui::RecordingCanvas&>(okno->PaintBoxSzkic.Canvas())
                                         .FindText(" Zostaw jeden materiał ") != nullptr;
      zaznaczone.push_back(d->Wybrane());
      d->ButtonOK.Click();
      return;
    }
    f.SetModalResult(ui::mrCancel);
  };
  {
    TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f.SetVisible(true);
    okno = &f;
    f.SpeedButtonPrzek.Click();
    auto* oblicz = dynamic_cast<ui::MenuItem*>(f.FindNamed("ObliczanyPrz2"));
    ASSERT_NE(oblicz, nullptr);
    oblicz->Click();
    ASSERT_EQ(zaznaczone.size(), 1u);
    EXPECT_TRUE(napis);
    EXPECT_EQ(zaznaczone[0], (std::vector<std::uint8_t>{1, 0, 0}));
    ASSERT_EQ(E().WidocznePrety.size(), 3u);
    EXPECT_TRUE(E().WidocznePrety[0] && !E().WidocznePrety[1] && E().WidocznePrety[2]);
  }
  ui::App().ModalHandler = nullptr;
}

// The first section of a model, typed in "Parametry..", goes to every bar
// and says so across the sketch.
TEST_F(PrzekrojePortalu, FirstTypedSectionGoesToEveryBarAndSaysSo) {
  std::vector<TPret> prety = Rekordy<TPret>(E().Pliki().BEL);
  for (TPret& b : prety) b.Przekroj = 0;
  ASSERT_EQ(E().Pliki().BEL.ZapiszWszystkie(prety), StanPliku::Ok);
  ASSERT_EQ(E().Pliki().PRZ.Usun(), StanPliku::Ok);
  ASSERT_TRUE(CzytajNaglowekZadania(StanEdytora()));
  ASSERT_TRUE(CzytajModel(StanEdytora()));
  ui::App().ModalHandler = [](ui::Form& f) {
    if (auto* d = dynamic_cast<TFormPrzekroj*>(&f)) {
      d->EditOpis.SetText("Słup 30x50");
      d->EditA.SetText("1500 cm^2");
      d->ButtonOK.Click();
      return;
    }
    f.SetModalResult(ui::mrCancel);
  };
  {
    TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f.SetVisible(true);
    if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
    f.SpeedButtonPrzek.Click();
    auto* parametry = dynamic_cast<ui::MenuItem*>(f.FindNamed("ParametryPrz"));
    ASSERT_NE(parametry, nullptr);
    parametry->Click();
    EXPECT_NE(dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas())
                  .FindText(" Ten przekrój został zadany we wszystkich prętach "),
              nullptr);
  }
  ui::App().ModalHandler = nullptr;
  const auto p = Rekordy<TPrzekroj>(E().Pliki().PRZ);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].Nazwa.Tekst(), "Słup 30x50");
  EXPECT_EQ(PrzekrojePretow(), (std::vector<int>{1, 1, 1}));
}

// The "Przekrój" button of the portal (two sections) is purple; "Usuń
// wszystkie" answered "Nie" keeps the sections and the purple, answered
// "Tak" deletes the sections and turns the button blue.
TEST_F(PrzekrojePortalu, SectionButtonTurnsBlueWhenEverySectionIsDeleted) {
  ASSERT_TRUE(CzytajNaglowekZadania(StanEdytora()));
  ASSERT_TRUE(CzytajModel(StanEdytora()));
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  EXPECT_EQ(f.SpeedButtonPrzek.GetFont().Color, ui::clPurple);
  const struct {
    const char* pozycja;
    bool tak, zostaja;
  } kroki[] = {{"UsunAllPrz", false, true}, {"UsunAllPrz", true, false}};
  for (const auto& k : kroki) {
    SCOPED_TRACE(std::string(k.pozycja) + (k.tak ? " Tak" : " Nie"));
    f.SpeedButtonPrzek.Click();
    auto* pozycja = dynamic_cast<ui::MenuItem*>(f.FindNamed(k.pozycja));
    ASSERT_NE(pozycja, nullptr);
    odpowiedzi_.push_back(k.tak);
    pozycja->Click();
    EXPECT_EQ(E().Pliki().PRZ.Istnieje(), k.zostaja);
    EXPECT_TRUE(BylKomunikat("Usunąć opis wszystkich przekrojów?"));
    komunikaty_.clear();
    EXPECT_EQ(f.SpeedButtonPrzek.GetFont().Color, k.zostaja ? ui::clPurple : ui::clBlue);
  }
  EXPECT_EQ(PrzekrojePretow(), (std::vector<int>{0, 0, 0}));
}

// "Parametry..": while the parameters dialog waits the main window's
// "[R]ysuj" is disabled and the dialog's own "Rysuj" follows "Pokaż
// przekrój.." (unticked here); after "Anuluj" the button is enabled again.
TEST_F(PrzekrojePortalu, ParametersDialogHoldsTheMainDrawButton) {
  ASSERT_TRUE(CzytajNaglowekZadania(StanEdytora()));
  ASSERT_TRUE(CzytajModel(StanEdytora()));
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  bool rysujOkna = true, rysujDialogu = true, otwarty = false;
  ui::App().ModalHandler = [&](ui::Form& d) {
    if (auto* p = dynamic_cast<TFormPrzekroj*>(&d)) {
      otwarty = true;
      rysujOkna = f.SpeedButtonRys.Enabled();
      rysujDialogu = p->SpeedButtonRys.Visible();
    }
    d.SetModalResult(ui::mrAbort);
  };
  f.SpeedButtonMenu.Click();
  f.SpeedButtonPrzek.Click();
  auto* parametry = dynamic_cast<ui::MenuItem*>(f.FindNamed("ParametryPrz"));
  ASSERT_NE(parametry, nullptr);
  parametry->Click();
  ui::App().ModalHandler = nullptr;
  ASSERT_TRUE(otwarty);
  EXPECT_FALSE(rysujOkna);
  EXPECT_FALSE(rysujDialogu);
  EXPECT_TRUE(f.SpeedButtonRys.Enabled());
}

// "Obliczany" → ".Nowy" starts the real Sekvio6 on the description file of
// section 2, which picks the IPE 300 of its base and is left by "Koniec";
// the editor stores the record of the description it hands back and gives
// it to every bar picked. EN 10365: A 53.81 cm², Iy 8356 cm⁴, Iz 603.8 cm⁴;
// the record keeps the strong axis as Jz′.
TEST_F(PrzekrojePortalu, CatalogueSectionFromTheSectionProgram) {
  ASSERT_EQ(Uruchom("program Tobrin6\n"
                    "click TFormDane.SpeedButtonPrzek\n"
                    "click TFormDane.ObliczanyPrz2\n"
                    "program Sekvio6\n"
                    "choose TSekvio.PageControl1 0\n"
                    "choose TSekvio.RadioGroupWalcowane Dwuteownik\n"
                    "choose TSekvio.RadioGroupSeria IPE\n"
                    "choose TSekvio.ComboBoxRozmiar \" 300\"\n"
                    "click TSekvio.ButtonKoniec\n"
                    "program Tobrin6\n"
                    "mouse TFormDane.PaintBoxSzkic down 2 2\n"
                    "mouse TFormDane.PaintBoxSzkic up 1500 1000\n"
                    "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  const auto p = Rekordy<TPrzekroj>(E().Pliki().PRZ);
  ASSERT_EQ(p.size(), 2u);
  const TPrzekroj& s = p[1];
  EXPECT_EQ(s.MaZarys, 1);
  EXPECT_NE(s.Nazwa.Tekst().find("IPE"), std::string::npos) << s.Nazwa.Tekst();
  EXPECT_LT(Wzgl(s.A, 53.81), 0.005) << s.A;
  EXPECT_LT(Wzgl(s.Jz, 8356), 0.005) << s.Jz;
  EXPECT_LT(Wzgl(s.Jy, 603.8), 0.005) << s.Jy;
  EXPECT_GT(s.LiczbaPunktow, 8);
  EXPECT_TRUE(fs::exists(folder_ / "Test.002"));
  EXPECT_FALSE(fs::exists(folder_ / "SKV"));
  EXPECT_EQ(PrzekrojePretow(), (std::vector<int>{2, 2, 2}));
}

// A rectangle H 500 by B 300 mm drawn in Sekvio6: A = b·h = 1500 cm²,
// b·h³/12 = 312500 cm⁴ about the strong axis and h·b³/12 = 112500 cm⁴.
TEST_F(PrzekrojePortalu, RectangleFromTheSectionProgram) {
  ASSERT_EQ(Uruchom("program Tobrin6\n"
                    "click TFormDane.SpeedButtonPrzek\n"
                    "click TFormDane.ObliczanyPrz2\n"
                    "program Sekvio6\n"
                    "choose TSekvio.PageControl1 Proste\n"
                    "choose TSekvio.RadioGroupProste Prostokąt\n"
                    "set TSekvio.EditH 500\n"
                    "set TSekvio.EditT 300\n"
                    "click TSekvio.ButtonKoniec\n"
                    "program Tobrin6\n"
                    "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  const auto p = Rekordy<TPrzekroj>(E().Pliki().PRZ);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_NEAR(p[1].A, 1500, 1e-6);
  EXPECT_NEAR(p[1].Jz, 312500, 1e-3);
  EXPECT_NEAR(p[1].Jy, 112500, 1e-3);
  EXPECT_EQ(PrzekrojePretow(), (std::vector<int>{1, 1, 1}));
}

// The section program opens on the page of the material left in the
// fragment: with the portal's columns of concrete (material 1) and its beam of
// PN-EN 338 timber (material 2), leaving material 2 alone and computing
// again starts Sekvio6 for timber, whose rectangle page takes the typed
// H 30 by B 12 cm. A = 30·12 = 360 cm², B·H³/12 = 12·30³/12 = 27000 cm⁴
// about the strong axis, H·B³/12 = 30·12³/12 = 4320 cm⁴; only the beam,
// the one bar shown, gets it. Started for material 1 the program would
// open on its concrete page, where these fields make no section.
TEST_F(PrzekrojePortalu, ComputedSectionIsForTheMaterialLeftInTheFragment) {
  std::vector<TPret> prety = Rekordy<TPret>(E().Pliki().BEL);
  prety[1].Material = 2;
  ASSERT_EQ(E().Pliki().BEL.ZapiszWszystkie(prety), StanPliku::Ok);
  std::vector<TMaterial> m = Rekordy<TMaterial>(E().Pliki().MAT);
  ASSERT_EQ(m.size(), 1u);
  ASSERT_EQ(m[0].Nazwa.Tekst(), "Beton");
  m.push_back(m[0]);
  m[1].Nazwa.Ustaw("Drewno C24");
  m[1].Norma.Ustaw("PN-EN 338");
  m[1].Rodzaj = TRodzajMaterialu::Drewno;
  ASSERT_EQ(E().Pliki().MAT.ZapiszWszystkie(m), StanPliku::Ok);
  ASSERT_EQ(Uruchom("program Tobrin6\n"
                    "click TFormDane.SpeedButtonPrzek\n"
                    "click TFormDane.ObliczanyPrz2\n"
                    "tick TFormFragMat.CheckListBoxMater 1.Beton\n"
                    "tick TFormFragMat.CheckListBoxMater 2.Drewno C24\n"
                    "click TFormFragMat.ButtonOK\n"
                    "click TFormDane.SpeedButtonPrzek\n"
                    "click TFormDane.ObliczanyPrz2\n"
                    "program Sekvio6\n"
                    "choose TSekvio.RadioGroupDrewno Prostokątny\n"
                    "set TSekvio.EditH2 30 cm\n"
                    "set TSekvio.EditB2 12 cm\n"
                    "click TSekvio.ButtonKoniec\n"
                    "program Tobrin6\n"
                    "mouse TFormDane.PaintBoxSzkic down 2 2\n"
                    "mouse TFormDane.PaintBoxSzkic up 1500 1000\n"
                    "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  const auto p = Rekordy<TPrzekroj>(E().Pliki().PRZ);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_NEAR(p[1].A, 360, 1e-6);
  EXPECT_NEAR(p[1].Jz, 27000, 1e-3);
  EXPECT_NEAR(p[1].Jy, 4320, 1e-3);
  EXPECT_EQ(PrzekrojePretow(), (std::vector<int>{1, 2, 1}));
}

// With no Sekvio6 in the program folder: the message, nothing stored.
TEST_F(PrzekrojePortalu, MissingSectionProgramIsReported) {
  fs::create_directories(folder_ / "bin");
  ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\BEAM", "Miejsce", (folder_ / "bin").string()));
  const std::string prz = Bajty("PRZ");
  ASSERT_EQ(Uruchom("program Tobrin6\n"
                    "click TFormDane.SpeedButtonPrzek\n"
                    "click TFormDane.ObliczanyPrz2\n"
                    "answer \"Nie ma programu Sekvio\" OK\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Bajty("PRZ"), prz);
  EXPECT_FALSE(fs::exists(folder_ / "Test.002"));
  EXPECT_EQ(PrzekrojePretow(), (std::vector<int>{1, 1, 1}));
}

}  // namespace
}  // namespace qd6::edytor::test

namespace qd6::edytor::test {
namespace {

// "Czytany z bazy..": the picture "HEB 200.bmp" of a base folder picked,
// the section file "HEB 200.PRM" beside it (a header and one outline)
// becomes the description of section 2, byte for byte; the record takes
// its values (the strong axis as Jz′) and the window pick gives it to every
// bar; the base folder is kept for the next time. A picture without its
// section file, or a section file holding a NaN, is refused with nothing
// stored.
TEST_F(PrzekrojePortalu, SectionReadFromTheBase) {
  const fs::path baza = folder_ / "baza";
  fs::create_directories(baza);
  std::ofstream(baza / "HEB 200.bmp") << "BM";
  std::vector<TRekordPrzekrojuPlik> r(2);
  std::memset(static_cast<void*>(r.data()), 0, r.size() * sizeof(TRekordPrzekrojuPlik));
  r[0].Parametry.Opis.Ustaw("HEB 200");
  r[0].Parametry.A = 78.1, r[0].Parametry.Jx = 5696, r[0].Parametry.Jy = 2003, r[0].Parametry.Jt = 59.28;
  r[0].UstawRodzajPrzekroju(StronaPrzekroju::Proste);
  const double rogi[5][2] = {{-100, -100}, {100, -100}, {100, 100}, {-100, 100}, {-100, -100}};
  for (int i = 0; i < 5; ++i) r[1].Zarys[i] = {rogi[i][0], rogi[i][1]};
  r[1].LiczbaPunktow = 5;
  ASSERT_EQ(PlikZadania((baza / "HEB 200.PRM").string(), sizeof(TRekordPrzekrojuPlik)).ZapiszWszystkieSurowe(r.data(), 2),
            StanPliku::Ok);
  const std::string prz = Bajty("PRZ");
  ASSERT_EQ(Uruchom("program Tobrin6\n"
                    "click TFormDane.SpeedButtonPrzek\n"
                    "click TFormDane.CzytanyPrz\n"
                    "file TFormDane.OpenPictureDialogPrz " + (baza / "Inny.bmp").string() + "\n"
                    "answer \"To nie jest plik z opisem przekroju\" OK\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  EXPECT_EQ(Bajty("PRZ"), prz);
  // A base file whose moment of inertia is a NaN: refused naming the field,
  // the task without a copy of it.
  std::ofstream(baza / "Zly.bmp") << "BM";
  std::vector<TRekordPrzekrojuPlik> zly = r;
  zly[0].Parametry.Jx = std::nan("");
  ASSERT_EQ(PlikZadania((baza / "Zly.PRM").string(), sizeof(TRekordPrzekrojuPlik)).ZapiszWszystkieSurowe(zly.data(), 2),
            StanPliku::Ok);
  ASSERT_EQ(Uruchom("program Tobrin6\n"
                    "click TFormDane.SpeedButtonPrzek\n"
                    "click TFormDane.CzytanyPrz\n"
                    "file TFormDane.OpenPictureDialogPrz " + (baza / "Zly.bmp").string() + "\n"
                    "answer \"Plik: Zly.PRM, rekord 1, pole Parametry.Jx\" OK\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  EXPECT_EQ(Bajty("PRZ"), prz);
  EXPECT_FALSE(fs::exists(folder_ / "Test.002"));
  ASSERT_EQ(Uruchom("program Tobrin6\n"
                    "click TFormDane.SpeedButtonPrzek\n"
                    "click TFormDane.CzytanyPrz\n"
                    "file TFormDane.OpenPictureDialogPrz " + (baza / "HEB 200.bmp").string() + "\n"
                    "mouse TFormDane.PaintBoxSzkic down 1 1\n"
                    "mouse TFormDane.PaintBoxSzkic up 1900 1400\n"
                    "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  const auto p = Rekordy<TPrzekroj>(E().Pliki().PRZ);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[1].Nazwa.Tekst(), "HEB 200");
  EXPECT_EQ(p[1].MaZarys, 1);
  EXPECT_DOUBLE_EQ(p[1].A, 78.1);
  EXPECT_DOUBLE_EQ(p[1].Jz, 5696);
  EXPECT_DOUBLE_EQ(p[1].Jy, 2003);
  std::ifstream a(baza / "HEB 200.PRM", std::ios::binary), b(folder_ / "Test.002", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(a), {}), std::string(std::istreambuf_iterator<char>(b), {}));
  EXPECT_EQ(PrzekrojePretow(), (std::vector<int>{2, 2, 2}));
  std::string zapamietany;
  // The bar models' family key.
  ASSERT_TRUE(CzytajTekstRejestru(KluczModulu(TypModeluZadania::RamaPlaska), "Baza profili", zapamietany));
  EXPECT_EQ(fs::path(zapamietany), baza);
}

// With "Pokazuj suflera" ticked, "Czytany z bazy.." shows its prompter (a
// hint window to close) before the base's picture is asked for; the picture
// dialog cancelled stores nothing.
TEST_F(PrzekrojePortalu, SectionFromTheBaseShowsItsPrompterFirst) {
  ASSERT_NO_FATAL_FAILURE(ProgramyZastepcze());
  fs::copy_file(fs::path(QD6_SOURCE_DIR) / "data" / PlikPorad, folder_ / "bin" / PlikPorad);
  const std::string prz = Bajty("PRZ");
  ASSERT_EQ(Uruchom("program Tobrin6\n"
                    "click TFormDane.PokazSuflera\n"
                    "expect TFormDane.PokazSuflera 1\n"
                    "click TFormDane.SpeedButtonPrzek\n"
                    "click TFormDane.CzytanyPrz\n"
                    "click TFormHelp.ButtonOk\n"
                    "file TFormDane.OpenPictureDialogPrz cancel\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  EXPECT_EQ(Bajty("PRZ"), prz);
}

class ZamianaGrubosci : public WlasnosciElementow {
 protected:
  // The plate with groups 0,2 m (element 1) and 0,25 m (element 2).
  void SetUp() override {
    WlasnosciElementow::SetUp();
    ASSERT_NO_FATAL_FAILURE(Plyta());
    std::vector<TGrubosc> g(2);
    g[0].h = 0.2;
    g[1].h = 0.25;
    ASSERT_EQ(E().Pliki().GRU.ZapiszWszystkie(g), StanPliku::Ok);
    auto el = Rekordy<TElementPlaski>(E().Pliki().PLY);
    ASSERT_EQ(el.size(), 2u);
    el[0].Grubosc = 1;
    el[1].Grubosc = 2;
    ASSERT_EQ(E().Pliki().PLY.ZapiszWszystkie(el), StanPliku::Ok);
  }
  static constexpr const char* kDialog =
      "program Tobrin6\n"
      "set TFormDane.SpeedButtonMenu 1\n"
      "click TFormDane.SpeedButtonGrub\n"
      "click TFormDane.ZamienGr\n";
};

// Group 2 replaced by group 1 with "Usuń zbędne dane": both elements hold
// group 1 and the file keeps 0,2 m alone; without the box group 2 stays in
// the file, unused. "Cofnij o krok" after the replacement puts the elements
// back byte for byte.
TEST_F(ZamianaGrubosci, ReplacingGroupTwoByOne) {
  const std::string ply = Bajty("PLY");
  ASSERT_EQ(Uruchom(std::string(kDialog) +
                    "choose TFormZamien.ListBoxMat 1\n"
                    "choose TFormZamien.ListBoxZam 0\n"
                    "click TFormZamien.ButtonOK\n"
                    "click TFormDane.CofnijBelki\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Bajty("PLY"), ply);

  ASSERT_EQ(Uruchom(std::string(kDialog) +
                    "choose TFormZamien.ListBoxMat 1\n"
                    "choose TFormZamien.ListBoxZam 0\n"
                    "click TFormZamien.ButtonOK\n"),
            0)
      << wynik_.Bledy;
  ASSERT_NO_FATAL_FAILURE(OczekujGrubosci({0.2, 0.25}, {1, 1}));

  ASSERT_EQ(Uruchom(std::string(kDialog) +
                    "choose TFormZamien.ListBoxMat 1\n"
                    "choose TFormZamien.ListBoxZam 0\n"
                    "set TFormZamien.CheckBoxUsun 1\n"
                    "click TFormZamien.ButtonOK\n"),
            0)
      << wynik_.Bledy;
  ASSERT_NO_FATAL_FAILURE(OczekujGrubosci({0.2}, {1, 1}));
}

// The last line of the right list, "3.Inna", edits the left group in
// place: 0,25 m becomes 0,3 m, the elements keep their numbers; a zero
// thickness there is refused with its message and nothing changes.
TEST_F(ZamianaGrubosci, OtherEditsTheGroupInPlace) {
  ASSERT_EQ(Uruchom(std::string(kDialog) +
                    "choose TFormZamien.ListBoxMat 1\n"
                    "choose TFormZamien.ListBoxZam 2\n"
                    "click TFormZamien.ButtonOK\n"
                    "set TFormOdchylka.EditOdchylka 0 m\n"
                    "click TFormOdchylka.ButtonOK\n"
                    "answer \"Grubość nie może być zerowa\" OK\n"),
            0)
      << wynik_.Bledy;
  ASSERT_NO_FATAL_FAILURE(OczekujGrubosci({0.2, 0.25}, {1, 2}));

  ASSERT_EQ(Uruchom(std::string(kDialog) +
                    "choose TFormZamien.ListBoxMat 1\n"
                    "choose TFormZamien.ListBoxZam 2\n"
                    "click TFormZamien.ButtonOK\n"
                    "set TFormOdchylka.EditOdchylka 0,3 m\n"
                    "click TFormOdchylka.ButtonOK\n"),
            0)
      << wynik_.Bledy;
  ASSERT_NO_FATAL_FAILURE(OczekujGrubosci({0.2, 0.3}, {1, 2}));
}

class ZamianaPrzekrojow : public PrzekrojePortalu {
 protected:
  // Sections A, B and the tapered C; the columns hold A, the beam B.
  void SetUp() override {
    PrzekrojePortalu::SetUp();
    std::vector<TPrzekroj> p(3);
    const char* nazwy[3] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
      p[i].Nazwa.Ustaw(nazwy[i]);
      p[i].A = 10.0 * (i + 1);
    }
    p[2].Zmienny = 1;
    ASSERT_EQ(E().Pliki().PRZ.ZapiszWszystkie(p), StanPliku::Ok);
    auto b = Rekordy<TPret>(E().Pliki().BEL);
    ASSERT_EQ(b.size(), 3u);
    b[0].Przekroj = b[2].Przekroj = 1;
    b[1].Przekroj = 2;
    ASSERT_EQ(E().Pliki().BEL.ZapiszWszystkie(b), StanPliku::Ok);
  }
  static constexpr const char* kDialog =
      "program Tobrin6\n"
      "set TFormDane.SpeedButtonMenu 1\n"
      "click TFormDane.SpeedButtonPrzek\n"
      "click TFormDane.ZamienPrz\n";
};

// The tapered section cannot be the replacement: its message and no bar
// changes. A replaced by B with "Usuń zbędne dane": every bar holds the one
// section left, B with its area of 20 cm².
TEST_F(ZamianaPrzekrojow, TaperedRefusedThenColumnsTakeTheBeamsSection) {
  const std::string bel = Bajty("BEL");
  ASSERT_EQ(Uruchom(std::string(kDialog) +
                    "choose TFormZamien.ListBoxMat 0\n"
                    "choose TFormZamien.ListBoxZam 2\n"
                    "click TFormZamien.ButtonOK\n"
                    "answer \"Nie zmieniono przekrojów\" OK\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Bajty("BEL"), bel);

  ASSERT_EQ(Uruchom(std::string(kDialog) +
                    "choose TFormZamien.ListBoxMat 0\n"
                    "choose TFormZamien.ListBoxZam 1\n"
                    "set TFormZamien.CheckBoxUsun 1\n"
                    "click TFormZamien.ButtonOK\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(PrzekrojePretow(), (std::vector<int>{1, 1, 1}));
  const auto p = Rekordy<TPrzekroj>(E().Pliki().PRZ);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].Nazwa.Tekst(), "B");
  EXPECT_DOUBLE_EQ(p[0].A, 20.0);
}

// A variable section along a picked line of a plane frame (XZ plane):
// nodes 1 (0,0,0), 2 (1,0,0), 3 (2,0,0), 4 (5,5,0,0) and bars 2-1 (drawn
// against the line), 2-3 and 3-4. Section 2 tapers by 50 mm per m. The
// line clicked from node 1 to node 4 asks "Zmienny przekroj" with the
// longest part of 1 m; the bars are turned to run from node 1, all share
// the one taper start point at node 1, and the 3,5 m bar is cut into four
// parts of 0,875 m (3,5 / 1 rounds to 4), each holding the section and the
// start point.
class PrzekrojZmienny : public WlasnosciElementow {
 protected:
  void SetUp() override {
    WlasnosciElementow::SetUp();
    ASSERT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {5.5, 0, 0}},
                                           {{2, 1}, {2, 3}, {3, 4}}, {1}));
    auto p = Rekordy<TPrzekroj>(E().Pliki().PRZ);
    ASSERT_EQ(p.size(), 1u);
    TPrzekroj z = p[0];
    z.Nazwa.Ustaw("Zmienny");
    z.Zmienny = 1;
    z.Zbieznosc = 50;
    p.push_back(z);
    ASSERT_EQ(E().Pliki().PRZ.ZapiszWszystkie(p), StanPliku::Ok);
  }
};

TEST_F(PrzekrojZmienny, GivenAlongTheLineFromItsFirstNodeAndDivided) {
  const auto px = PikseleWezlow();
  ASSERT_GE(px.size(), 4u);
  ASSERT_EQ(Uruchom("program Tobrin6\n"
                    "click TFormDane.SpeedButtonPrzek\n"
                    "click TFormDane.MiejscePrz2\n" +
                    KlikSzkicu(px[0]) + KlikSzkicu(px[3]) +
                    "expect TFormKierPrz.LabelMaxD Max.długość\n"
                    "set TFormKierPrz.EditMaxD 1 m\n"
                    "click TFormKierPrz.ButtonOK\n"
                    "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  const auto w = Rekordy<TWezel>(E().Pliki().WEZ);
  const auto b = Rekordy<TPret>(E().Pliki().BEL);
  const auto kiz = Rekordy<TWektorOdniesienia>(E().Pliki().KIZ);
  ASSERT_EQ(kiz.size(), 1u);
  EXPECT_EQ(kiz[0].x, 0);
  EXPECT_EQ(kiz[0].y, 0);
  EXPECT_EQ(kiz[0].z, 0);
  ASSERT_EQ(b.size(), 6u);
  // Every bar runs in +X (the first one turned), holds section 2 and
  // names the start point; the lengths are 1, 1 and four of 0,875.
  std::vector<double> dlugosci;
  for (const TPret& p : b) {
    EXPECT_EQ(p.Przekroj, 2);
    EXPECT_EQ(p.WektorKIZ, 1);
    const TWezel& a = w[p.Wezel1 - 1];
    const TWezel& c = w[p.Wezel2 - 1];
    EXPECT_GT(c.x - a.x, 0) << p.Wezel1 << "-" << p.Wezel2;
    dlugosci.push_back(c.x - a.x);
  }
  std::sort(dlugosci.begin(), dlugosci.end());
  const double oczekiwane[6] = {0.875, 0.875, 0.875, 0.875, 1, 1};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(dlugosci[i], oczekiwane[i], 1e-9) << i;
  EXPECT_EQ(b[0].Wezel1, 1);
}

// A variable section that is the only one of the task goes to every bar as
// a constant one ("Obliczany" opens the parameters of a section without
// description first), with its message: no bar names a start point.
TEST_F(PrzekrojZmienny, FirstSectionIsTakenAsConstant) {
  auto p = Rekordy<TPrzekroj>(E().Pliki().PRZ);
  p.erase(p.begin());
  ASSERT_EQ(E().Pliki().PRZ.ZapiszWszystkie(p), StanPliku::Ok);
  auto b = Rekordy<TPret>(E().Pliki().BEL);
  for (TPret& r : b) r.Przekroj = 0;
  ASSERT_EQ(E().Pliki().BEL.ZapiszWszystkie(b), StanPliku::Ok);
  ASSERT_EQ(Uruchom("program Tobrin6\n"
                    "set TFormDane.SpeedButtonMenu 1\n"
                    "click TFormDane.SpeedButtonPrzek\n"
                    "click TFormDane.ObliczanyPrz1\n"
                    "click TFormPrzekroj.ButtonOK\n"
                    "answer \"Pierwszy przekroj przyjęto jako stały\" OK\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  for (const TPret& r : Rekordy<TPret>(E().Pliki().BEL)) {
    EXPECT_EQ(r.Przekroj, 1);
    EXPECT_EQ(r.WektorKIZ, 0);
  }
}

// A tapered section on the middle bar. Section 2 is a rectangle of the section program, 300 mm wide and
// 500 mm deep, tapering by 50 mm per m; the middle bar (1 m to 2 m along X)
// names the taper start point at the origin. Its ends lie 1 m and 2 m from
// it, so the depth grows by 1,5 · 50 = 75 mm to 575 mm: A = 30 · 57,5 =
// 1725 cm², Jy′ = 57,5 · 30³ / 12 = 129375 cm⁴, Jz′ = 30 · 57,5³ / 12 =
// 475273,4 cm⁴, the torsion constant 300³ · 575 / 3 mm⁴ = 517500 cm⁴ and
// the perimeter 2 · (30 + 57,5) = 175 cm, where the stored record holds the
// 30 × 50 values.
class PrzekrojZbiezny : public PrzekrojZmienny {
 protected:
  void SetUp() override {
    PrzekrojZmienny::SetUp();
    auto p = Rekordy<TPrzekroj>(E().Pliki().PRZ);
    ASSERT_EQ(p.size(), 2u);
    TPrzekroj& z = p[1];
    z.MaZarys = 1;
    z.A = 1500;
    z.Ay = z.Az = 1350;
    z.Jx = 281250;
    z.Jy = 112500;
    z.Jz = 312500;
    z.Obwod = 160;
    z.LiczbaPunktow = 4;
    const double rogi[5][2] = {{-150, -250}, {150, -250}, {150, 250}, {-150, 250}, {-150, -250}};
    for (int i = 0; i < 4; ++i) z.Punkty[i][0] = rogi[i][0], z.Punkty[i][1] = rogi[i][1];
    ASSERT_EQ(E().Pliki().PRZ.ZapiszWszystkie(p), StanPliku::Ok);
    // The description: a rectangle (family 4, shape 0), depth text first.
    std::vector<TRekordPrzekrojuPlik> r(2);
    std::memset(static_cast<void*>(r.data()), 0, r.size() * sizeof(TRekordPrzekrojuPlik));
    r[0].UstawRodzajPrzekroju(StronaPrzekroju::Proste);
    r[0].TekstyWymiarow[0].Ustaw("500");
    r[0].TekstyWymiarow[1].Ustaw("300");
    r[0].Parametry.Opis.Ustaw("Zmienny");
    r[0].Parametry.A = 1500;
    for (int i = 0; i < 5; ++i) r[1].Zarys[i] = {rogi[i][0], rogi[i][1]};
    r[1].LiczbaPunktow = 5;
    const PlikZadania opis(E().zadanie.PlikWFolderze("Test.002"), sizeof(TRekordPrzekrojuPlik));
    ASSERT_EQ(opis.ZapiszWszystkieSurowe(r.data(), 2), StanPliku::Ok);
    ASSERT_EQ(E().Pliki().KIZ.ZapiszWszystkie(std::vector<TWektorOdniesienia>{TWektorOdniesienia{}}), StanPliku::Ok);
    auto b = Rekordy<TPret>(E().Pliki().BEL);
    ASSERT_EQ(b.size(), 3u);
    b[1].Przekroj = 2;
    b[1].WektorKIZ = 1;
    ASSERT_EQ(E().Pliki().BEL.ZapiszWszystkie(b), StanPliku::Ok);

    const auto px = PikseleWezlow();
    ASSERT_GE(px.size(), 4u);
    // A window holding both ends of the middle bar only.
    rog1_ = {(px[0].X + px[1].X) / 2, px[1].Y - 20};
    rog2_ = {(px[2].X + px[3].X) / 2, px[2].Y + 20};
    okno_ = "mouse TFormDane.PaintBoxSzkic down " + std::to_string(rog1_.X) + " " + std::to_string(rog1_.Y) +
            "\nmouse TFormDane.PaintBoxSzkic up " + std::to_string(rog2_.X) + " " + std::to_string(rog2_.Y) + "\n";
  }
  ui::TPoint rog1_, rog2_;
  std::string okno_;
};

// "Pełny odczyt" of a bar of a tapered section shows the section at that
// bar; cancelling leaves the record as it was.
TEST_F(PrzekrojZbiezny, FullReadOutShowsTheTaperedSectionAtThePickedBar) {
  ASSERT_EQ(Uruchom("program Tobrin6\n"
                    "set TFormDane.SpeedButtonMenu 1\n"
                    "click TFormDane.SpeedButtonPrzek\n"
                    "click TFormDane.PelnyOdcPrz\n" +
                    okno_ +
                    "expect TFormPrzekroj.EditOpis Zmienny\n"
                    "expect TFormPrzekroj.EditA 1725 cm^2\n"
                    "expect TFormPrzekroj.EditJy 129375 cm^4\n"
                    "expect TFormPrzekroj.EditJz 475273 cm^4\n"
                    "expect TFormPrzekroj.EditJs 517500 cm^4\n"
                    "expect TFormPrzekroj.EditObw 175 cm\n"
                    "click TFormPrzekroj.SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  const auto po = Rekordy<TPrzekroj>(E().Pliki().PRZ);
  ASSERT_EQ(po.size(), 2u);
  EXPECT_EQ(po[1].A, 1500);
  EXPECT_EQ(po[1].Jz, 312500);
}


// The full read-out stays on for the next pick while its dialog is closed
// by OK; "Anuluj" ends it: "Zakończ" goes and a further pick opens nothing.
TEST_F(PrzekrojZbiezny, FullReadOutGoesOnAfterOkAndEndsWithAnuluj) {
  ASSERT_TRUE(CzytajNaglowekZadania(StanEdytora()));
  ASSERT_TRUE(CzytajModel(StanEdytora()));
  int wynik = ui::mrOk, dialogi = 0;
  ui::App().ModalHandler = [&](ui::Form& f) {
    if (f.Name() == "TFormPrzekroj") ++dialogi;
    f.SetModalResult(wynik);
  };
  {
    TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f.SetVisible(true);
    if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
    f.SpeedButtonPrzek.Click();
    auto* odczyt = dynamic_cast<ui::MenuItem*>(f.FindNamed("PelnyOdcPrz"));
    ASSERT_NE(odczyt, nullptr);
    odczyt->Click();
    auto wybierz = [&] {
      f.PaintBoxSzkic.MouseDown(ui::mbLeft, 0, rog1_.X, rog1_.Y);
      f.PaintBoxSzkic.MouseUp(ui::mbLeft, 0, rog2_.X, rog2_.Y);
    };
    wybierz();
    EXPECT_EQ(dialogi, 1);
    EXPECT_TRUE(f.SpeedButtonZakoncz.Visible());
    wynik = ui::mrAbort;
    wybierz();
    EXPECT_EQ(dialogi, 2);
    EXPECT_FALSE(f.SpeedButtonZakoncz.Visible());
    EXPECT_EQ(E().NumerPrzekroju, 0);
    wybierz();
    EXPECT_EQ(dialogi, 2);
  }
  ui::App().ModalHandler = nullptr;
}

// The picture of that read-out is the outline at the bar: 300 mm wide as
// described (a plain rectangle does not widen) and 575 mm deep, where the
// description is 500 mm deep. After the dialog the outline reads as
// described again.
TEST_F(PrzekrojZbiezny, FullReadOutPicturesTheOutlineGrownAtTheBar) {
  auto rozpietosc = [](const std::vector<TPunktZarysu>& z, bool wglab) {
    double lo = 1e9, hi = -1e9;
    for (const TPunktZarysu& q : z) lo = std::min(lo, wglab ? q.z : q.y), hi = std::max(hi, wglab ? q.z : q.y);
    return hi - lo;
  };
  ASSERT_TRUE(CzytajNaglowekZadania(StanEdytora()));
  ASSERT_TRUE(CzytajModel(StanEdytora()));
  double szerokosc = 0, glebokosc = 0;
  int dialogi = 0;
  ui::App().ModalHandler = [&](ui::Form& f) {
    if (f.Name() == "TFormPrzekroj") {
      ++dialogi;
      szerokosc = rozpietosc(E().ZarysPrzekroju, false);
      glebokosc = rozpietosc(E().ZarysPrzekroju, true);
    }
    f.SetModalResult(ui::mrAbort);
  };
  {
    TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f.SetVisible(true);
    if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
    f.SpeedButtonPrzek.Click();
    auto* odczyt = dynamic_cast<ui::MenuItem*>(f.FindNamed("PelnyOdcPrz"));
    ASSERT_NE(odczyt, nullptr);
    odczyt->Click();
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, 0, rog1_.X, rog1_.Y);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, 0, rog2_.X, rog2_.Y);
    f.SpeedButtonZakoncz.Click();
  }
  ui::App().ModalHandler = nullptr;
  ASSERT_EQ(dialogi, 1);
  EXPECT_NEAR(szerokosc, 300, 1e-6);
  EXPECT_NEAR(glebokosc, 575, 1e-6);
  E().NumerPrzekroju = 2;
  ASSERT_TRUE(CzytajZarysPrzekroju(E()));
  EXPECT_NEAR(rozpietosc(E().ZarysPrzekroju, true), 500, 1e-6);
}

}  // namespace
}  // namespace qd6::edytor::test

namespace qd6::edytor::test {
namespace {

// Sections A, B and C: the choice list "Przekrój" offers "1.A", "2.B" and
// "3.C"; a double click on C and a window round the left column give the
// column section 3.
TEST_F(ZamianaPrzekrojow, ChoiceListGivesTheDoubleClickedSection) {
  std::vector<TPrzekroj> p = Rekordy<TPrzekroj>(E().Pliki().PRZ);
  p[2].Zmienny = 0;
  ASSERT_EQ(E().Pliki().PRZ.ZapiszWszystkie(p), StanPliku::Ok);
  ASSERT_EQ(Uruchom("program Tobrin6\n"
                    "click TFormDane.SpeedButtonPrzek\n"
                    "expect TFormDane.Label1 Przekrój\n"
                    "choose TFormDane.ListBoxWybor 3.C\n"
                    "dblclick TFormDane.ListBoxWybor\n"
                    "mouse TFormDane.PaintBoxSzkic down 2 2\n"
                    "mouse TFormDane.PaintBoxSzkic up 300 1000\n"
                    "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  EXPECT_EQ(PrzekrojePretow(), (std::vector<int>{3, 2, 1}));
}

// Giving a section with an outline shows it: "Pokaż przekrój.." is ticked
// as the pick starts (a section without one leaves it as it was); the left
// column then picked takes the section.
TEST_F(ZamianaPrzekrojow, SectionWithAnOutlineIsShownWhileItIsGiven) {
  std::vector<TPrzekroj> p = Rekordy<TPrzekroj>(E().Pliki().PRZ);
  p[1].MaZarys = 1;
  ASSERT_EQ(E().Pliki().PRZ.ZapiszWszystkie(p), StanPliku::Ok);
  const std::string menu = "program Tobrin6\nclick TFormDane.SpeedButtonPrzek\n";
  ASSERT_EQ(Uruchom(menu + "click TFormDane.MiejscePrz1\nclick TFormDane.SpeedButtonZakoncz\n" + menu +
                    "expect TFormDane.PokazPrz 0\nclick TFormDane.MiejscePrz2\n"
                    "mouse TFormDane.PaintBoxSzkic down 2 2\nmouse TFormDane.PaintBoxSzkic up 300 1000\n"
                    "click TFormDane.SpeedButtonZakoncz\n" + menu + "expect TFormDane.PokazPrz 1\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  EXPECT_EQ(PrzekrojePretow(), (std::vector<int>{2, 2, 1}));
}

// "Parametry.." puts the section list of the menu away: after the new
// section's dialog is left by "Anuluj" no line can be double-clicked to
// give a section, and no bar has changed.
TEST_F(ZamianaPrzekrojow, NewSectionParametersPutTheChoiceListAway) {
  const std::string menu = "program Tobrin6\nset TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonPrzek\n"
                           "expect TFormDane.Label1 Przekrój\n";
  const std::string lista = "choose TFormDane.ListBoxWybor 2.B\n";
  // The list is there while the menu alone was opened.
  ASSERT_EQ(Uruchom(menu + lista + "dblclick TFormDane.ListBoxWybor\nclick TFormDane.SpeedButtonZakoncz\n"), 0)
      << wynik_.Bledy << wynik_.Niewykonane;
  const std::string bel = Bajty("BEL");
  EXPECT_NE(Uruchom(menu + "click TFormDane.ParametryPrz\nclick TFormPrzekroj.SpeedButtonAnuluj\n" + lista), 0);
  EXPECT_NE(wynik_.Bledy.find("ListBoxWybor nie jest widoczna"), std::string::npos) << wynik_.Bledy;
  EXPECT_EQ(Bajty("BEL"), bel);
}

// Thicknesses 0,2 and 0,25 m of the plate: the choice list "t[m]" offers
// both; a double click on the second and a window round the whole plate
// give every element group 2.
TEST_F(WlasnosciElementow, ChoiceListGivesTheDoubleClickedThickness) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  std::vector<TGrubosc> g(2);
  g[0].h = 0.2;
  g[1].h = 0.25;
  ASSERT_EQ(E().Pliki().GRU.ZapiszWszystkie(g), StanPliku::Ok);
  auto el = Rekordy<TElementPlaski>(E().Pliki().PLY);
  for (TElementPlaski& e : el) e.Grubosc = 1;
  ASSERT_EQ(E().Pliki().PLY.ZapiszWszystkie(el), StanPliku::Ok);
  ASSERT_EQ(Uruchom("program Tobrin6\n"
                    "click TFormDane.SpeedButtonGrub\n"
                    "expect TFormDane.Label1 t[m]\n"
                    "choose TFormDane.ListBoxWybor 1\n"
                    "dblclick TFormDane.ListBoxWybor\n"
                    "mouse TFormDane.PaintBoxSzkic down 2 2\n"
                    "mouse TFormDane.PaintBoxSzkic up 1500 1000\n"
                    "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  ASSERT_NO_FATAL_FAILURE(OczekujGrubosci({0.2, 0.25}, {2, 2}));
}

}  // namespace
}  // namespace qd6::edytor::test
