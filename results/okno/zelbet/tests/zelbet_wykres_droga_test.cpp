// "Wykresy" of the reinforcement layer: the plate of the road tests solved
// by the real Kalder6 under three times its weight and designed by one
// press of "Żelbet SGN" with 8 mm bars; a segment clicked across the plate
// gives the step diagram of the required steel in the diagram window, each
// step checked by hand from its element's design moment.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "common/naglowek_zadania.h"
#include "common/plik_tekstowy.h"
#include "results/okno/okno_zestawienia.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi.h"
#include "results/linie_wykresu.h"
#include "results/listy/okno_listy.h"
#include "results/okno/wykresy/okno_wykresu.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "results/okno/zelbet/zelbet_okna.h"
#include "ui/canvas_recording.h"

namespace qd6::droga {
namespace {

using wyniki::TFormWyniki;

class WykresZbrojenia : public PlytaZelbetowaWOknie {
 protected:
  wyniki::TFormWykres* Okno() { return wyniki::OknoWykresu(*okno); }
  static ui::RecordingCanvas& Plotno(wyniki::TFormWykres& d) {
    return dynamic_cast<ui::RecordingCanvas&>(d.PaintBox.Canvas());
  }
  // "Wykresy" of the reinforcement menu and the segment across the plate
  // along the row of centres at y.
  void Odcinek(double y) {
    P().Zelbet->Pozycja("Wykresy")->Click();
    Klik(Ekran(0.1, y));
    Klik(Ekran(5.9, y));
  }
  // The wall 1 m wide and 2 m high, thick t, of unit weight γ, hung from
  // its two top nodes in four rows of elements; solved.
  void ScianaZawieszona(double t, double gamma) {
    std::vector<TWezel> wezly;
    std::vector<TElementPlaski> el;
    SiatkaTarczy(1, 2, t, gamma, 1, 4, wezly, el);
    Zapisz(8, wezly, {}, el, {Podpora(9, 1, {0, 1}), Podpora(10, 1, {0, 1})});
    TSchematObciazen sch = Schemat();
    sch.Grawitacja[1] = -1;
    sch.Mnoznik[0] = sch.Mnoznik[1] = sch.Mnoznik[2] = 1;
    Schematy({sch});
    ASSERT_NO_FATAL_FAILURE(Licz());
  }
  // The row of twelve elements at y, left to right.
  std::vector<std::int32_t> Wiersz(double y) {
    std::vector<std::int32_t> r;
    for (int i = 0; i < kN; ++i) r.push_back(ElementW(wyniki::Stan(), 0.25 + 0.5 * i, y));
    return r;
  }
};

// The row at y = 2.75 m: twelve elements make eleven steps in each line
// (the last element's own steel does not appear). The first line holds the
// bottom steel negated, the second the top steel; the steps run between
// the centres 0.5 m apart and carry the bars' 8 mm on the first point of a
// bottom step and on both points of a top step. The bottom X steel is the
// stress-block design of each element's own design moment, at least the
// minimum steel.
TEST_F(WykresZbrojenia, ARowOfElementsGivesStepsOfBottomAndTopSteel) {
  TFormWyniki& f = PlytaZMapa();
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  ui::MenuItem* wykresy = Z.Pozycja("Wykresy");
  ASSERT_NE(wykresy, nullptr);
  EXPECT_EQ(wykresy->Caption(), "Wykresy");
  wykresy->Click();
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wykres zbrojenia - wybierz odcinek");
  EXPECT_TRUE(w.LinieWykresu.WyborLiniiWykresu);
  EXPECT_TRUE(f.OdcinekWybor.Checked());
  for (ui::MenuItem* m : {&f.OdcinekWybor, &f.LukWybor, &f.OdchylkaWybor, &f.ZakonczWybor})
    EXPECT_TRUE(m->Visible()) << m->Caption();
  EXPECT_FALSE(f.LamanaWybor.Visible()) << "a segment or an arc only";
  Klik(Ekran(0.1, 2.75));
  Klik(Ekran(5.9, 2.75));
  wyniki::TFormWykres* d = Okno();
  ASSERT_NE(d, nullptr);
  std::vector<std::int32_t> wiersz;
  for (int i = 0; i < kN; ++i) wiersz.push_back(ElementW(w, 0.25 + 0.5 * i, 2.75));
  ASSERT_EQ(w.Rysunek.ZbiorWyboru, wiersz);
  const wyniki::TLinieWykresu& l = w.LinieWykresu;
  const int n = 2 * kN - 2;
  ASSERT_EQ(l.LiczbyPunktowWykresu, (std::vector<std::int32_t>{n, n}));
  ASSERT_EQ(l.PunktyWykresu.size(), static_cast<std::size_t>(2 * n));
  const auto& zbp = w.ZelbetPlyt.ZbrojenieWPunktach;
  for (int j = 0; j + 1 < kN; ++j) {
    SCOPED_TRACE(j);
    const TZbrojeniePlyty& z = zbp.at(static_cast<std::size_t>(wiersz[static_cast<std::size_t>(j)] - 1));
    // Near the supports the minimum of 0.13 % of b·d = 1000 · 171 mm
    // governs.
    const double dol = std::max(PoleDolneX(z.Momenty[0]), 0.0013 * 1000 * 171);
    const wyniki::TPunktWykresu* p = &l.PunktyWykresu[static_cast<std::size_t>(2 * j)];
    const wyniki::TPunktWykresu* q = &l.PunktyWykresu[static_cast<std::size_t>(n + 2 * j)];
    for (int k = 0; k < 2; ++k) {
      EXPECT_NEAR(p[k].Stacja, 0.5 * (j + k), 1e-9);
      EXPECT_NEAR(q[k].Stacja, 0.5 * (j + k), 1e-9);
      EXPECT_NEAR(p[k].Wartosc, -dol, 0.05);
      // A sagging plate needs no top steel.
      EXPECT_NEAR(q[k].Wartosc, std::fabs(z.Pola[2]), 1e-6);
      EXPECT_NEAR(q[k].Trzecia, 8, 1e-6);
    }
    EXPECT_NEAR(p[0].Trzecia, 8, 1e-6);
    EXPECT_EQ(p[1].Trzecia, 0);
  }
  // The middle of the row against the hand design of Navier's moment.
  EXPECT_NEAR(-l.PunktyWykresu[12].Wartosc, PoleSrodka(3), 0.03 * PoleSrodka(3));

  EXPECT_EQ(d->ComboBoxSklad.Items().Count(), 2);
  EXPECT_EQ(d->ComboBoxSklad.Text(), "- X -");
  EXPECT_FALSE(d->ComboBoxWar.Visible()) << "reinforcement is no variant's";
  EXPECT_FALSE(d->CheckBoxSklad.Visible());
  EXPECT_FALSE(d->CheckBoxWar.Visible());
  d->PaintBox.Paint();
  EXPECT_EQ(d->Caption(), "Zbrojenie X");
  EXPECT_EQ(d->JednostkaWartosci, "[mm2/m]");

  // Direction Y in the window: the bottom Y layer of the same elements.
  d->ComboBoxSklad.UserSelect(1);
  ASSERT_EQ(l.LiczbyPunktowWykresu, (std::vector<std::int32_t>{n, n}));
  for (int j = 0; j + 1 < kN; ++j) {
    const TZbrojeniePlyty& z = zbp.at(static_cast<std::size_t>(wiersz[static_cast<std::size_t>(j)] - 1));
    EXPECT_NEAR(l.PunktyWykresu[static_cast<std::size_t>(2 * j)].Wartosc, -std::fabs(z.Pola[1]), 1e-6) << j;
  }
  d->PaintBox.Paint();
  EXPECT_EQ(d->Caption(), "Zbrojenie Y");
  d->ButtonOK.Click();
  f.SpeedButtonZakoncz.Click();
  EXPECT_FALSE(w.LinieWykresu.WyborLiniiWykresu);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// "Zadane" of the reinforcement diagram. Own bars (1000 mm²/m of 10 mm in
// the bottom X layer) given to the two columns x = 2.25, 2.75 m between
// y = 1.75 and 4.25 m; the row at y = 2.75 m then has provided steel in
// its 5th and 6th elements. The box reads "Zadane" in place of
// "Wart.średnia"; ticked, two lines of one point per element follow the
// steps: the provided bottom steel negated (−1000 at those two centres, 0
// elsewhere) and the provided top steel (none); unticked, they go. In the
// Y direction the row has no provided steel and the box is not offered.
// Shown as bar counts, the diagram's labels carry "#" and the bars' name:
// the largest step is the largest required area of the row in 8 mm bars,
// the provided line 13 bars of 10 mm (12 give 942.5, short of 1000 by
// more than the 5 % of a bar the count allows).
TEST_F(WykresZbrojenia, ZadaneAddsTheProvidedSteelAndTheLabelsNameTheBars) {
  PlytaZMapa();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  wyniki::TStanZelbetuPlyt& s = w.ZelbetPlyt;
  s.Okno.DialogZadajZelb = [&s] {
    wyniki::TOpcjaZbrojenia o;
    o.Pole = 1000, o.Srednica = 10, o.Otulina = 25, o.Nazwa = "10";
    s.OpcjeZbrojeniaZadanego = {o};
    return static_cast<int>(ui::mrOk);
  };
  Z.Pozycja("ZadajZbr")->Click();
  OknoWyboru(2.25, 1.75, 2.75, 4.25);
  ASSERT_TRUE(komunikaty.empty()) << komunikaty.front();
  Z.Pozycja("NiezbedneZbr")->Click();
  const std::vector<std::int32_t> wiersz = Wiersz(2.75);
  Odcinek(2.75);
  wyniki::TFormWykres* d = Okno();
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(w.Rysunek.ZbiorWyboru, wiersz);
  const wyniki::TLinieWykresu& l = w.LinieWykresu;
  const int n = 2 * kN - 2;
  EXPECT_EQ(d->CheckBoxSred.Caption(), "Zadane");
  EXPECT_TRUE(d->CheckBoxSred.Visible());
  EXPECT_FALSE(d->CheckBoxSred.Checked());
  EXPECT_FALSE(d->PanelSred.Visible());
  ASSERT_EQ(l.LiczbyPunktowWykresu, (std::vector<std::int32_t>{n, n}));

  d->CheckBoxSred.Click();
  ASSERT_EQ(l.LiczbyPunktowWykresu, (std::vector<std::int32_t>{n, n, kN, kN}));
  ASSERT_EQ(l.PunktyWykresu.size(), static_cast<std::size_t>(2 * n + 2 * kN));
  for (int k = 0; k < kN; ++k) {
    SCOPED_TRACE(k);
    const wyniki::TPunktWykresu& dol = l.PunktyWykresu[static_cast<std::size_t>(2 * n + k)];
    const wyniki::TPunktWykresu& gora = l.PunktyWykresu[static_cast<std::size_t>(2 * n + kN + k)];
    const bool wlasne = k == 4 || k == 5;
    EXPECT_NEAR(dol.Stacja, 0.5 * k, 1e-9);
    EXPECT_NEAR(gora.Stacja, 0.5 * k, 1e-9);
    EXPECT_NEAR(dol.Wartosc, wlasne ? -1000 : 0, 1e-3);
    EXPECT_EQ(gora.Wartosc, 0);
    if (wlasne) { EXPECT_NEAR(dol.Trzecia, 10, 1e-9); }
  }
  // The steps stay those of the required steel.
  const auto& zbp = s.ZbrojenieWPunktach;
  for (int j = 0; j + 1 < kN; ++j)
    EXPECT_NEAR(l.PunktyWykresu[static_cast<std::size_t>(2 * j)].Wartosc,
                -std::fabs(zbp.at(static_cast<std::size_t>(wiersz[static_cast<std::size_t>(j)] - 1)).Pola[0]), 1e-3)
        << j;
  d->CheckBoxSred.Click();
  EXPECT_EQ(l.LiczbyPunktowWykresu, (std::vector<std::int32_t>{n, n}));

  d->ComboBoxSklad.UserSelect(1);
  EXPECT_FALSE(d->CheckBoxSred.Visible()) << "no provided Y steel on the row";
  EXPECT_EQ(l.LiczbyPunktowWykresu, (std::vector<std::int32_t>{n, n}));
  d->ButtonOK.Click();

  // Bar counts: the labels name the bars.
  Z.Pozycja("LiczbyWkladek")->Click();
  ASSERT_TRUE(s.Menu.LiczbyWkladek);
  Odcinek(2.75);
  d = Okno();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->ComboBoxSklad.Text(), "- X -");
  double najwieksze = 0;
  for (int j = 0; j + 1 < kN; ++j)
    najwieksze = std::max<double>(najwieksze, std::fabs(zbp.at(static_cast<std::size_t>(wiersz[static_cast<std::size_t>(j)] - 1)).Pola[0]));
  // Bars of 8 mm (50.27 mm² each) for the area, a bar more once the area
  // passes the count by 5 % of a bar.
  const double pret8 = M_PI * 16;
  const int preciki = static_cast<int>(std::ceil(najwieksze / pret8 - 0.05));
  ASSERT_TRUE(d->CheckBoxSred.Visible());
  d->CheckBoxSred.Click();
  ASSERT_EQ(l.LiczbyPunktowWykresu.size(), 4u);
  EXPECT_NEAR(l.PunktyWykresu[static_cast<std::size_t>(2 * n + 4)].Wartosc, -13, 1e-9);
  ui::RecordingCanvas& c = Plotno(*d);
  c.Clear();
  d->PaintBox.Paint();
  std::vector<std::string> etykiety;
  for (const std::string& t : c.Texts())
    if (t.find('#') != std::string::npos) etykiety.push_back(t);
  auto jest = [&](double liczba, const std::string& pret) {
    for (const std::string& t : etykiety)
      if (t.substr(t.find('#')) == "#" + pret && std::fabs(Liczba(t.substr(0, t.find('#'))) - liczba) < 1e-9) return true;
    return false;
  };
  EXPECT_TRUE(jest(preciki, "8")) << c.Listing();
  EXPECT_TRUE(jest(13, "10")) << c.Listing();
  // Magnitudes only: no station and no minus sign on any label of the
  // axis or the lines (the unit "[szt/m]" aside).
  for (const std::string& t : c.Texts()) {
    if (t.rfind('[', 0) == 0) continue;
    EXPECT_EQ(t.find('/'), std::string::npos) << t;
    EXPECT_NE(t.rfind('-', 0), 0u) << t;
  }
  d->ButtonOK.Click();
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// The wall of 1 × 2 m, 0.2 m thick, hung from its top edge under a weight
// of 8000 kN/m³ (ν = 0), four elements high: at height y the wall carries
// what hangs below, σy = γ·y, at the centres 2, 6, 10 and 14 MPa; the
// membrane design gives the Y bars the tension, A = σy·t / fyd with
// fyd = 420 MPa of B500SP: 952.4, 2857.1 and 4761.9 mm²/m on the three
// steps from the foot up (the top element's own steel does not appear).
// A wall has one layer per direction: the second line is zero, no
// provided steel, so no "Zadane".
TEST_F(WykresZbrojenia, AHungWallCarriesItsWeightInTheStepsOfItsYBars) {
  constexpr double t = 0.2;
  ASSERT_NO_FATAL_FAILURE(ScianaZawieszona(t, 8000));
  TFormWyniki& f = Otworz(false);
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::UstawMaterialZelbetu(w, 1);
  const int dane = ZDialogiem<wyniki::TFormDaneZelbT>([&f] { f.SpeedButtonZelbet.Click(); },
                                                     [](wyniki::TFormDaneZelbT& d) { d.ButtonOK.Click(); });
  ASSERT_EQ(dane, 1);
  ASSERT_EQ(w.ZelbetPlyt.ZbrojenieWPunktach.size(), 4u) << (komunikaty.empty() ? "" : komunikaty.front());
  ASSERT_NEAR(w.ZelbetPlyt.AktualneDaneZelb.Fyd[1], 420, 1e-9) << "the hand values take B500SP";
  komunikaty.clear();
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  // The areas and the diagrams are of the full menu; a wall has neither
  // moments nor a shear view.
  PelneMenu();
  for (const char* n : {"PolaZbrojenia", "RozstawWkladek", "IzolinieZelb", "WidokiZelb", "Wykresy", "Kalkulator"})
    EXPECT_TRUE(Z.Pozycja(n)->Visible()) << n;
  for (const char* n : {"MomentyZelb", "ScinanieZelb"}) EXPECT_FALSE(Z.Pozycja(n)->Visible()) << n;
  for (const char* m : {"TarczaY", "NiezbedneZbr", "PolaZbrojenia"}) Z.Pozycja(m)->Click();
  std::vector<std::int32_t> kolumna;
  for (int j = 0; j < 4; ++j) kolumna.push_back(ElementW(w, 0.5, 0.25 + 0.5 * j));
  auto srodek = [&w](std::int32_t e) { return w.Rysunek.SrodkiPlaskichEkranu.at(static_cast<std::size_t>(e - 1)); };
  Z.Pozycja("Wykresy")->Click();
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wykres zbrojenia - wybierz odcinek");
  Klik(srodek(kolumna.front()));
  Klik(srodek(kolumna.back()));
  wyniki::TFormWykres* d = Okno();
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(w.Rysunek.ZbiorWyboru, kolumna);
  EXPECT_EQ(d->ComboBoxSklad.Text(), "- Y -");
  const wyniki::TLinieWykresu& l = w.LinieWykresu;
  ASSERT_EQ(l.LiczbyPunktowWykresu, (std::vector<std::int32_t>{6, 6}));
  const double A[3] = {2 * t / 420 * 1e6, 6 * t / 420 * 1e6, 10 * t / 420 * 1e6};
  for (int j = 0; j < 3; ++j)
    for (int k = 0; k < 2; ++k) {
      SCOPED_TRACE(std::to_string(j) + "/" + std::to_string(k));
      const wyniki::TPunktWykresu& p = l.PunktyWykresu[static_cast<std::size_t>(2 * j + k)];
      EXPECT_NEAR(p.Stacja, 0.5 * (j + k), 1e-9);
      EXPECT_NEAR(p.Wartosc, -A[j], 0.002 * A[j]);
      EXPECT_EQ(l.PunktyWykresu[static_cast<std::size_t>(6 + 2 * j + k)].Wartosc, 0);
    }
  EXPECT_FALSE(d->CheckBoxSred.Visible());
  d->PaintBox.Paint();
  EXPECT_EQ(d->Caption(), "Zbrojenie Y");
  d->ButtonOK.Click();
  f.SpeedButtonZakoncz.Click();
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// The hung wall under 1.5 times that weight (γ = 12000): the Y bars of
// the top element carry σy = 1.5·14 = 21 MPa, A = 21·0.2/420·10⁶ = 10000
// mm²/m, 5 % of the 0.2 m wall (40000·0.2 = 8000 mm²/m is 4 %); the next
// one down 1.5·10 MPa, 7142.9 mm²/m, 3.6 %. Under EN the top element
// alone is labelled "A>4%", at its centre; a PN-B design has no such
// mark.
TEST_F(WykresZbrojenia, AnENWallMarksTheElementsAboveFourPercent) {
  ASSERT_NO_FATAL_FAILURE(ScianaZawieszona(0.2, 12000));
  TFormWyniki* f = &Otworz(false);
  wyniki::UstawMaterialZelbetu(wyniki::Stan(), 1);
  ASSERT_EQ(ZDialogiem<wyniki::TFormDaneZelbT>([f] { f->SpeedButtonZelbet.Click(); },
                                                [](wyniki::TFormDaneZelbT& d) { d.ButtonOK.Click(); }),
            1);
  auto znaki = [this](wyniki::ZelbetOkna& Z) {
    for (const char* m : {"TarczaY", "NiezbedneZbr", "PolaZbrojenia", "MapyZelb"}) Z.Pozycja(m)->Click();
    okno->PaintBoxSzkicPaint();
    // One point per labelled element: the recording keeps every repaint.
    std::vector<ui::TPoint> p;
    for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::TextOut))
      if (op->Text == "A>4%" && std::find(p.begin(), p.end(), op->Points.at(0)) == p.end()) p.push_back(op->Points.at(0));
    return p;
  };
  const wyniki::Wyniki& w = wyniki::Stan();
  const std::int32_t gora = ElementW(w, 0.5, 1.75);
  ASSERT_NEAR(w.ZelbetPlyt.ZbrojenieWPunktach.at(static_cast<std::size_t>(gora - 1)).Pola[1], 10000, 20);
  EXPECT_TRUE(znaki(*P().Zelbet).empty()) << "PN-B";

  TNaglowekZadania h{};
  ASSERT_EQ(CzytajNaglowekZadania(P_().OGL, h), StanPliku::Ok);
  h.KodBetonu = 1;
  ASSERT_EQ(ZapiszNaglowekZadania(P_().OGL, h), StanPliku::Ok);
  okno.reset();
  f = &Otworz(false);
  wyniki::UstawMaterialZelbetu(wyniki::Stan(), 1);
  f->SpeedButtonZelbet.Click();
  const std::vector<ui::TPoint> p = znaki(*P().Zelbet);
  ASSERT_EQ(p.size(), 1u) << (komunikaty.empty() ? "" : komunikaty.front());
  const wyniki::Wyniki& v = wyniki::Stan();
  const ui::TPoint sr = v.Rysunek.SrodkiPlaskichEkranu.at(static_cast<std::size_t>(ElementW(v, 0.5, 1.75) - 1));
  EXPECT_LE(std::abs(p[0].X - sr.X), 40);
  EXPECT_LE(std::abs(p[0].Y - sr.Y), 30);
}

// The list of the hung wall saved from the summary window while the task's
// prints are in English: the window shows the wall list as it is built,
// in Polish; the saved file is the list built again with the labels the
// English description file has for the Polish ones (the other labels as
// they are), its numbers without trailing zeros. Its area is the wall's
// 1 m · 2 m, its concrete 2 · 0.2 m³, its steel that of the hung weight.
// The summary is saved once per showing: its button is off afterwards.
TEST_F(WykresZbrojenia, AWallListIsSavedInTheLanguageOfThePrints) {
  ASSERT_NO_FATAL_FAILURE(ScianaZawieszona(0.2, 8000));
  TFormWyniki& f = Otworz(false);
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::UstawMaterialZelbetu(w, 1);
  ASSERT_EQ(ZDialogiem<wyniki::TFormDaneZelbT>([&f] { f.SpeedButtonZelbet.Click(); },
                                                [](wyniki::TFormDaneZelbT& d) { d.ButtonOK.Click(); }),
            1);
  std::ofstream(folder_ / "OPISY.POL") << "Zbrojenie tarczy obliczono\nMasa potrzebnej stali\n";
  std::ofstream(folder_ / "OPISY.ANG") << "Wall reinforcement designed\nSteel needed\n";
  w.Sufler.FolderProgramu = folder_.string();
  w.NaglowekZadania.JezykOpisow = 1;
  f.SpeedButtonZelbet.Click();
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  ASSERT_TRUE(Z.Pozycja("ListaZelb")->Visible());
  std::vector<std::string> pokazane;
  int listy = 0;
  bool drugiZapis = true;
  auto poprzedni = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& form) {
    auto* l = dynamic_cast<wyniki::TFormListaSt*>(&form);
    if (!l) {
      poprzedni(form);
      return;
    }
    ++listy;
    for (int i = 0; i < l->ListBox.Items().Count(); ++i) pokazane.push_back(l->ListBox.Items()[i]);
    ui::App().DialogHandler = [this](ui::CommonDialog& d) {
      static_cast<ui::OpenDialog&>(d).Accept((folder_ / "angielska").string());
      return true;
    };
    l->SpeedButtonZapisz.Click();
    drugiZapis = l->SpeedButtonZapisz.Enabled();
    ui::App().DialogHandler = nullptr;
    l->ButtonOK.Click();
  };
  Z.Pozycja("ListaZelb")->Click();
  ui::App().ModalHandler = poprzedni;
  ASSERT_EQ(listy, 1);
  // A line of the list as the window and the file hold it (a margin and
  // the column's blanks about it).
  auto jest = [](const std::vector<std::string>& linie, const std::string& t) {
    return std::any_of(linie.begin(), linie.end(), [&t](const std::string& l) {
      const std::size_t p = l.find(t);
      return p != std::string::npos && l.find_first_not_of(' ', p + t.size()) == std::string::npos;
    });
  };
  EXPECT_TRUE(jest(pokazane, " Zbrojenie tarczy obliczono wg: EuroCode 2-02"));
  EXPECT_TRUE(jest(pokazane, " Masa potrzebnej stali : 60kg"));
  EXPECT_FALSE(drugiZapis);
  for (const char* nazwa : {"angielska.TXT"}) {
    SCOPED_TRACE(nazwa);
    std::vector<std::string> linie;
    ASSERT_TRUE(CzytajPlikTekstowy((folder_ / nazwa).string(), linie));
    EXPECT_TRUE(jest(linie, " Wall reinforcement designed wg: EuroCode 2-02"));
    EXPECT_TRUE(jest(linie, " Dane materiałowe    wg: PN-B-03264:2002"));
    EXPECT_TRUE(jest(linie, " Całkowite pole powierzchni: 2 m2"));
    EXPECT_TRUE(jest(linie, " Beton (Objętość/Masa): 0,4 m3 / 1 t"));
    // The Y bars of the four 0.5 m² elements: σy t / fyd at the centres,
    // (2 + 6 + 10 + 14) · 0.2 / 420 · 10⁶ = 15238 mm²/m, · 0.5 · 0.00785.
    EXPECT_TRUE(jest(linie, " Steel needed : 60kg"));
    EXPECT_FALSE(jest(linie, " Masa potrzebnej stali : 60kg"));
  }
  EXPECT_FALSE(w.ZelbetPlyt.TrybListyZelbetu) << "the mode ends with the window";
}

}  // namespace
}  // namespace qd6::droga
