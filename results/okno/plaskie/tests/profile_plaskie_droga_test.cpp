// The list profiles of plane-element results through the results window:
// with the window's "M" down the transverse-force, stress and strain lists
// open their read-out dialogs in the list form (TFormOdczytTna,
// TFormOdczytSig, TFormOdczytEps), the answered dialog decides the columns,
// the picked elements are listed, saved as text and read back against
// closed forms of the models, solved by the real Kalder6.
#include <algorithm>
#include <filesystem>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "common/plik_tekstowy.h"
#include "common/rekordy_podpor.h"
#include "results/listy/listy_wzdluz_linii.h"
#include "results/listy/odczyty_plaskie.h"
#include "results/listy/okno_listy.h"
#include "results/listy/otwieracze.h"
#include "results/listy/pelne_listy.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/okno/plaskie/plaskie_okna.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "results/reakcje.h"
#include "results/rysunki/wypadkowa_odcinka.h"
#include "results/sciany_odczytu.h"
#include "results/wyniki.h"
#include "ui/aplikacja.h"
#include "ui/canvas_recording.h"
#include "ui/dialogi.h"

namespace qd6::droga {
namespace {

class ProfilePlaskie : public PlytaWOknie {
 protected:
  // Every dialog of a read-out goes to `dialog`; the list window saves its
  // list as text and closes.
  void SetUp() override {
    PlytaWOknie::SetUp();
    auto komunikat = ui::App().ModalHandler;
    ui::App().ModalHandler = [this, komunikat](ui::Form& f) {
      komunikat(f);
      if (dynamic_cast<wyniki::TFormOdczytTna*>(&f) || dynamic_cast<wyniki::TFormOdczytSig*>(&f) ||
          dynamic_cast<wyniki::TFormOdczytEps*>(&f) || dynamic_cast<wyniki::TFormOdczytR*>(&f)) {
        ++dialogi;
        if (dialog) dialog(f);
        else f.SetModalResult(ui::mrAbort);
        return;
      }
      auto* l = dynamic_cast<wyniki::TFormListy*>(&f);
      if (!l) return;
      ++listy;
      ui::App().DialogHandler = [this](ui::CommonDialog& d) {
        static_cast<ui::OpenDialog&>(d).Accept((folder_ / ("lista" + std::to_string(listy))).string());
        return true;
      };
      l->SpeedButtonZapisz.Click();
      // A reaction list offers its force files: the plain list.
      if (l->Lista.Rodzaj == wyniki::RodzajListy::Reakcje) l->ZwyklyPlik.Click();
      l->ButtonOK.Click();
    };
  }
  void TearDown() override {
    ui::App().DialogHandler = nullptr;
    PlytaWOknie::TearDown();
  }
  void MenuW(bool w) {
    if (okno->SpeedButtonMenu.Down() != w) okno->SpeedButtonMenu.Click();
    ASSERT_EQ(okno->SpeedButtonMenu.Down(), w);
  }
  // A window dragged over the whole picture.
  void WybierzWszystko() {
    okno->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, 1, 1);
    okno->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, okno->PaintBoxSzkic.Width() - 1, okno->PaintBoxSzkic.Height() - 1);
  }
  // The saved list: its caption, headings and rows of words.
  void Czytaj(std::string& podpis, std::vector<std::string>& naglowki, std::vector<std::vector<std::string>>& wiersze) {
    std::vector<std::string> linie;
    ASSERT_TRUE(CzytajPlikTekstowy((folder_ / ("lista" + std::to_string(listy) + ".TXT")).string(), linie));
    ASSERT_GE(linie.size(), 8u);
    podpis = linie[5];
    naglowki = Slowa(linie[6]);
    wiersze.clear();
    for (std::size_t i = 7; i < linie.size(); ++i) wiersze.push_back(Slowa(linie[i]));
  }
  // A wall strip (model type 8) of two square elements over 2 m x 1 m,
  // t = 0.2 m, E = 30000 MPa, Poisson's ratio ν, yield strength 10 MPa,
  // held along X and Y at node 1 and along X at node 4, pulled along X by
  // F shared by its end nodes 3 and 6: a uniform stress F / (B t), free to
  // contract across; solved by the plastic-strain run, which writes the
  // strains.
  // With F2 > 0 a second variant pulls by F2.
  void PasekRozciagany(double F, double nu, double F2 = 0) {
    Wlasciwosci(30000, nu, 0, 100, 1000, 1000, 1000);
    std::vector<TMaterial> mat;
    ASSERT_EQ(P_().MAT.CzytajWszystkie(mat), StanPliku::Ok);
    mat.at(0).TrzeciaWartosc = 10;
    EXPECT_EQ(P_().MAT.ZapiszWszystkie(mat), StanPliku::Ok);
    TGrubosc g{};
    g.h = 0.2;
    EXPECT_EQ(P_().GRU.ZapiszWszystkie(std::vector<TGrubosc>{g}), StanPliku::Ok);
    Zapisz(8, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}}, {},
           {Plaski(1, 2, 5, 4), Plaski(2, 3, 6, 5)}, {Podpora(1, 1, {0, 1}), Podpora(4, 1, {0})});
    TSchematObciazen s = Schemat();
    s.SilySkupione = 1;
    const float pol = static_cast<float>(F / 2), pol2 = static_cast<float>(F2 / 2);
    std::vector<TSilaSkupiona> sily{Sila(3, {pol, 0, 0}), Sila(6, {pol, 0, 0})};
    if (F2 > 0) {
      Schematy({s, s});
      sily.push_back(Sila(3, {pol2, 0, 0}, {}, 2));
      sily.push_back(Sila(6, {pol2, 0, 0}, {}, 2));
    } else {
      Schematy({s});
    }
    EXPECT_EQ(P_().SKU.ZapiszWszystkie(sily), StanPliku::Ok);
    OpcjeObliczen(RodzajObliczenZadania::OdksztalceniaPlastyczne, 10, "0,01");
    ASSERT_NO_FATAL_FAILURE(LiczIteracyjnie(0.01));
  }

  // A plate strip 6 m x 2 m (12 x 4 elements, 0.2 m, q = 10 kN/m²) on
  // walls (support kind 4) along its two short edges x = 0 and x = 6,
  // solved by the real Kalder6. The supports hold z, or the degrees of
  // freedom `stopnie` (z and both rotations: the strip clamped).
  void PasekNaScianach(const std::vector<int>& stopnie = {2}, const std::vector<TSilaSkupiona>& sily = {}) {
    ASSERT_NO_FATAL_FAILURE(BetonIGrubosc());
    TTypPodpory typ{};
    typ.Rodzaj = TRodzajPodpory::Sztywna;
    ASSERT_EQ(P_().TYP.ZapiszWszystkie(std::vector<TTypPodpory>{typ}), StanPliku::Ok);
    const int nx = 12, ny = 4;
    std::vector<TWezel> wezly;
    for (int j = 0; j <= ny; ++j)
      for (int i = 0; i <= nx; ++i) wezly.push_back({i * 0.5, j * 0.5, 0});
    auto W = [](int i, int j) { return j * (nx + 1) + i + 1; };
    std::vector<TElementPlaski> el;
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) el.push_back(Plaski(W(i, j), W(i + 1, j), W(i + 1, j + 1), W(i, j + 1)));
    std::vector<TPodpora> podpory;
    for (int j = 0; j <= ny; ++j)
      for (int i : {0, nx}) podpory.push_back(Podpora(W(i, j), 1, stopnie));
    Zapisz(9, wezly, {}, el, podpory);
    TSchematObciazen sch = Schemat();
    sch.Grawitacja[2] = -1;
    sch.Mnoznik[0] = sch.Mnoznik[1] = sch.Mnoznik[2] = 1;
    // Node loads beside the weight when given.
    sch.SilySkupione = sily.empty() ? 0 : 1;
    Schematy({sch});
    if (!sily.empty()) { ASSERT_EQ(P_().SKU.ZapiszWszystkie(sily), StanPliku::Ok); }
    ASSERT_NO_FATAL_FAILURE(Licz());
    // The supports are walls under the plate (kind 4).
    typ.Rodzaj = TRodzajPodpory::Sciana;
    ASSERT_EQ(P_().TYP.ZapiszWszystkie(std::vector<TTypPodpory>{typ}), StanPliku::Ok);
  }
  // A square plate 4 m x 4 m (8 x 8 elements of 0.5 m) on walls along its
  // four edges, under its own weight q = 10 kN/m²: 160 kN in all.
  void KwadratNaScianach() {
    ASSERT_NO_FATAL_FAILURE(BetonIGrubosc());
    TTypPodpory typ{};
    typ.Rodzaj = TRodzajPodpory::Sztywna;
    ASSERT_EQ(P_().TYP.ZapiszWszystkie(std::vector<TTypPodpory>{typ}), StanPliku::Ok);
    const int n = 8;
    std::vector<TWezel> wezly;
    std::vector<TElementPlaski> el;
    SiatkaKwadratu(4.0, n, wezly, el);
    auto W = [](int i, int j) { return j * (n + 1) + i + 1; };
    std::vector<TPodpora> podpory;
    for (int j = 0; j <= n; ++j)
      for (int i = 0; i <= n; ++i)
        if (i == 0 || j == 0 || i == n || j == n) podpory.push_back(Podpora(W(i, j), 1, {2}));
    Zapisz(9, wezly, {}, el, podpory);
    TSchematObciazen sch = Schemat();
    sch.Grawitacja[2] = -1;
    sch.Mnoznik[0] = sch.Mnoznik[1] = sch.Mnoznik[2] = 1;
    Schematy({sch});
    ASSERT_NO_FATAL_FAILURE(Licz());
    typ.Rodzaj = TRodzajPodpory::Sciana;
    ASSERT_EQ(P_().TYP.ZapiszWszystkie(std::vector<TTypPodpory>{typ}), StanPliku::Ok);
  }
  // The position of the node at (x, y) in the results program (the solver
  // may number the nodes its own way).
  static std::size_t WezelW(double x, double y) {
    const wyniki::Wyniki& w = wyniki::Stan();
    for (std::size_t i = 0; i < w.WspolrzedneWezlow.size(); ++i)
      if (std::hypot(w.WspolrzedneWezlow[i][0] - x, w.WspolrzedneWezlow[i][1] - y) < 1e-6) return i;
    return w.WspolrzedneWezlow.size();
  }
  // The written task opened with the full menu and its reactions in
  // characteristic values, no wall line in memory.
  void OtworzReakcje() {
    Otworz(false);
    MenuW(true);
    okno->SpeedButtonReakcje.Click();
    okno->Warianty->CharakterWar.Click();
    wyniki::UsunScianyOdczytu(wyniki::Stan());
  }
  // The written task opened with the full menu, its reactions in
  // characteristic values, and the read-out "Średnie ze ścian" started
  // with no wall line (none kept from an earlier run either).
  void ZacznijSrednieScian() {
    OtworzReakcje();
    std::filesystem::remove(folder_ / "Test.SSC");
    dialog = [&](ui::Form& f) {
      auto& d = dynamic_cast<wyniki::TFormOdczytR&>(f);
      d.RadioButtonSrednie.Click();
      d.ButtonOK.Click();
    };
    okno->OdczytReakcji.Click();
  }
  // A click on the picture.
  void Kliknij(ui::TPoint p) {
    okno->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, p.X, p.Y);
    okno->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, p.X, p.Y);
  }

  int listy = 0, dialogi = 0;
  std::function<void(ui::Form&)> dialog;
};

// The strain list of the pulled strip (F = 1000 kN: σ = 5 MPa, below the
// yield strength, so the run stays elastic). Hooke's law of plane stress
// gives in every element εx = σ/E = 5 / 30000 = 0.0166667 % and
// εy = −ν εx = −0.0041667 % for ν = 0.25, no shear, so the principal
// strains are εx and εy with the angle 0.
TEST_F(ProfilePlaskie, StrainListOfAPulledStripFollowsHookesLaw) {
  ASSERT_NO_FATAL_FAILURE(PasekRozciagany(1000, 0.25));
  Otworz(false);
  MenuW(true);
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(okno->SpeedButtonEps.Visible());
  okno->SpeedButtonEps.Click();
  ASSERT_TRUE(w.Warstwa.Odksztalcenia);
  okno->Warianty->CharakterWar.Click();
  // Lists of this task write six decimals.
  w.NaglowekZadania.MiejscaListy = 6;
  ASSERT_NE(okno->Powierzchnie->Eps, nullptr);
  wyniki::MenuWarstwyPlaskiej& m = *okno->Powierzchnie->Eps;
  // A wall offers Epsilon Z; every presentation of the layer draws.
  ASSERT_TRUE(m.Pozycja("EpsilonZ")->Visible());
  for (const char* p : {"GlowneEps", "IzolinieEps", "WidokiEps", "LiczbyEps", "MapyEps"}) {
    SCOPED_TRACE(p);
    m.Pozycja(p)->Click();
    okno->PaintBoxSzkicPaint();
    EXPECT_TRUE(w.Warstwa.Odksztalcenia);
  }
  m.Pozycja("EpsilonX")->Click();
  ASSERT_EQ(w.Plaskie.Menu.SkladowaOdksztalcen, 1);
  const double ex = 100 * 5.0 / 30000, ey = -0.25 * ex;

  // With "M" down the list profile: a wall names its element system
  // "główny" and shows epsilon Z; the list form has no mode buttons and no
  // "Usuń". The first opening takes the layer's component (Epsilon X).
  dialog = [&](ui::Form& f) {
    auto& d = dynamic_cast<wyniki::TFormOdczytEps&>(f);
    EXPECT_EQ(d.Caption(), "Lista odkształceń");
    EXPECT_EQ(d.RadioButtonElem.Caption(), "główny");
    EXPECT_TRUE(d.CheckBoxZ.Visible());
    EXPECT_FALSE(d.SpeedButtonUsun.Visible() || d.RadioButtonWar.Visible() || d.RadioButtonLista.Visible());
    EXPECT_TRUE(d.CheckBoxL.Visible());
    EXPECT_TRUE(d.CheckBoxX.Checked());
    EXPECT_FALSE(d.CheckBoxY.Checked() || d.CheckBoxXY.Checked());
    for (ui::CheckBox* b : {&d.CheckBoxY, &d.CheckBoxXY, &d.CheckBox_1, &d.CheckBox_2, &d.CheckBoxAlfa}) b->Click();
    d.ButtonOK.Click();
  };
  m.Pozycja("ListaEps")->Click();
  ASSERT_EQ(dialogi, 1);
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Lista odkształceń - wybierz miejsce");
  WybierzWszystko();
  ASSERT_EQ(listy, 1);
  std::string podpis;
  std::vector<std::string> naglowki;
  std::vector<std::vector<std::string>> wiersze;
  ASSERT_NO_FATAL_FAILURE(Czytaj(podpis, naglowki, wiersze));
  EXPECT_EQ(podpis, "Lista odkształceń [%]; wariant: 1 (charakterystyczne)");
  EXPECT_EQ(naglowki, (std::vector<std::string>{"Nr", "eps_X", "eps_Y", "gam_XY", "eps_1", "eps_2", "al[°]"}));
  ASSERT_EQ(wiersze.size(), 2u);
  for (std::size_t r = 0; r < 2; ++r) {
    SCOPED_TRACE(r);
    ASSERT_EQ(wiersze[r].size(), 7u);
    EXPECT_EQ(wiersze[r][0], std::to_string(r + 1));
    const double oczekiwane[6] = {ex, ey, 0, ex, ey, 0};
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(Liczba(wiersze[r][k + 1]), oczekiwane[k], 2e-6) << naglowki[k + 1];
  }

  // With "M" up no dialog: the list takes the layer's component alone.
  MenuW(false);
  m.Pozycja("EpsilonY")->Click();
  m.Pozycja("ListaEps")->Click();
  EXPECT_EQ(dialogi, 1);
  WybierzWszystko();
  ASSERT_EQ(listy, 2);
  ASSERT_NO_FATAL_FAILURE(Czytaj(podpis, naglowki, wiersze));
  EXPECT_EQ(naglowki, (std::vector<std::string>{"Nr", "eps_Y"}));
  ASSERT_EQ(wiersze.size(), 2u);
  for (const auto& r : wiersze) EXPECT_NEAR(Liczba(r.at(1)), ey, 2e-6);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// The strain map of the pulled strip: every node of the uniform strip
// takes εx = σ/E = 5 / 30000 = 0.0166667 % (Hooke's law), and the map is
// the strains' own, not the crack widths of the crack layer.
TEST_F(ProfilePlaskie, StrainMapOfAPulledStripShowsTheStrains) {
  ASSERT_NO_FATAL_FAILURE(PasekRozciagany(1000, 0.25));
  Otworz(false);
  MenuW(true);
  wyniki::Wyniki& w = wyniki::Stan();
  okno->SpeedButtonEps.Click();
  ASSERT_TRUE(w.Warstwa.Odksztalcenia);
  okno->Warianty->CharakterWar.Click();
  ASSERT_NE(okno->Powierzchnie->Eps, nullptr);
  wyniki::MenuWarstwyPlaskiej& m = *okno->Powierzchnie->Eps;
  // The crack menu left at "Szerokości rys", as an earlier look at the
  // crack widths leaves it.
  w.ZelbetPlyt.MapaRys.Menu.RysyModelu = false;
  w.ZelbetPlyt.MapaRys.Menu.RozwarciaRys = true;
  m.Pozycja("EpsilonX")->Click();
  m.Pozycja("MapyEps")->Click();
  okno->PaintBoxSzkicPaint();
  const double ex = 100 * 5.0 / 30000;
  const auto& v = w.Plaskie.WartosciMapy;
  ASSERT_GT(v.size(), 1u);
  for (std::size_t n = 1; n < v.size(); ++n) EXPECT_NEAR(v[n], ex, 2e-6) << n;
}

// "Pełna lista" of the strain read-out on the pulled strip under
// F = 1000 kN (variant 1) and 500 kN (variant 2): εx = σ/E = 0.0166667 %
// and 0.0083333 %, εy = −ν εx (ν = 0.25), and the third strain of the
// wall in plane stress the smaller in magnitude in-plane one, εy; one line
// per variant. The plastic run offers characteristic values alone. The
// list is saved and read back.
TEST_F(ProfilePlaskie, FullStrainListGivesEachVariantsStrains) {
  ASSERT_NO_FATAL_FAILURE(PasekRozciagany(1000, 0.25, 500));
  Otworz(false);
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_EQ(w.LiczbaWariantow(), 2);
  w.NaglowekZadania.MiejscaListy = 7;
  MenuW(true);
  okno->SpeedButtonEps.Click();
  ASSERT_TRUE(w.Warstwa.Odksztalcenia);
  dialog = [](ui::Form& f) {
    auto& d = dynamic_cast<wyniki::TFormOdczytEps&>(f);
    ASSERT_TRUE(d.RadioButtonLista.Visible());
    for (ui::CheckBox* c : {&d.CheckBoxX, &d.CheckBoxY, &d.CheckBoxZ}) c->SetChecked(true);
    for (ui::CheckBox* c : {&d.CheckBoxXY, &d.CheckBox_1, &d.CheckBox_2, &d.CheckBoxAlfa}) c->SetChecked(false);
    d.RadioButtonLista.SetChecked(true);
    d.ButtonOK.Click();
  };
  okno->Powierzchnie->Eps->Pozycja("OdczytyEps")->Click();
  ASSERT_EQ(dialogi, 1);
  Wybierz(1);
  ASSERT_EQ(listy, 1);
  std::vector<std::string> linie;
  ASSERT_TRUE(CzytajPlikTekstowy((folder_ / "lista1.TXT").string(), linie));
  std::string tekst;
  for (const std::string& l : linie) tekst += l + "\n";
  // The caption, the headings, then one line per variant.
  const auto tytul = std::find_if(linie.begin(), linie.end(), [](const std::string& l) {
    return l.find("Lista odkształceń [%] (char.)") != std::string::npos;
  });
  ASSERT_NE(tytul, linie.end()) << tekst;
  const auto naglowki = std::find_if(tytul, linie.end(), [](const std::string& l) { return l.find("eps_X") != std::string::npos; });
  ASSERT_NE(naglowki, linie.end()) << tekst;
  // No attribute column: the lines end with the last value.
  EXPECT_EQ(Slowa(*naglowki), (std::vector<std::string>{"Ne", "Nr", "eps_X", "eps_Y", "eps_Z"})) << tekst;
  const double ex = 100 * 5.0 / 30000, ey = -0.25 * ex;
  const double f[2] = {1, 0.5};
  for (std::size_t v = 0; v < 2; ++v) {
    SCOPED_TRACE(v);
    ASSERT_LT(naglowki + 1 + static_cast<std::ptrdiff_t>(v), linie.end());
    const std::vector<std::string> r = Slowa(*(naglowki + 1 + static_cast<std::ptrdiff_t>(v)));
    ASSERT_EQ(r.size(), 5u) << tekst;
    EXPECT_EQ(r[1], std::to_string(v + 1));
    EXPECT_NEAR(Liczba(r[2]), f[v] * ex, 2e-6);
    EXPECT_NEAR(Liczba(r[3]), f[v] * ey, 2e-6);
    EXPECT_NEAR(Liczba(r[4]), f[v] * ey, 2e-6);
  }
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// The strain read-out of the strain menu on the pulled strip (Hooke's law
// as in the list above: εx = 0.0166667 %, εy = −0.0041667 %): with "M" up
// the layer's component alone and no dialog; with "M" down the dialog
// chooses; "Pokaż odczyty" shows and hides the labels.
TEST_F(ProfilePlaskie, StrainReadOutOfTheStrainMenu) {
  ASSERT_NO_FATAL_FAILURE(PasekRozciagany(1000, 0.25));
  Otworz(false);
  MenuW(false);
  wyniki::Wyniki& w = wyniki::Stan();
  okno->SpeedButtonEps.Click();
  ASSERT_TRUE(w.Warstwa.Odksztalcenia);
  okno->Warianty->CharakterWar.Click();
  w.NaglowekZadania.MiejscaDziesietne = 6;
  wyniki::MenuWarstwyPlaskiej& m = *okno->Powierzchnie->Eps;
  const double ex = 100 * 5.0 / 30000, ey = -0.25 * ex;
  m.Pozycja("EpsilonY")->Click();
  ASSERT_NE(m.Pozycja("OdczytyEps"), nullptr);
  m.Pozycja("OdczytyEps")->Click();
  EXPECT_EQ(dialogi, 0);
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Odczyt odkształceń - wybierz miejsce");
  Rysunek().Clear();
  Wybierz(1);
  EXPECT_FALSE(w.Listy.TrwaOdczytPowierzchni);
  EXPECT_NEAR(Wartosc("eps_Y=", "%"), ey, 2e-6) << Rysunek().Listing().substr(0, 4000);
  EXPECT_TRUE(std::isnan(Wartosc("eps_X=", "%")));

  // "M" down: the dialog first; a cancelled one starts no pick.
  MenuW(true);
  m.Pozycja("OdczytyEps")->Click();
  ASSERT_EQ(dialogi, 1);
  EXPECT_FALSE(w.Listy.TrwaOdczytPowierzchni);
  EXPECT_FALSE(w.Rysunek.WyborWToku);
  dialog = [](ui::Form& f) {
    auto& d = dynamic_cast<wyniki::TFormOdczytEps&>(f);
    EXPECT_EQ(d.Caption(), "Odczyt odkształceń");
    for (ui::CheckBox* b : {&d.CheckBoxX, &d.CheckBoxY, &d.CheckBoxZ, &d.CheckBoxXY, &d.CheckBox_1, &d.CheckBox_2,
                            &d.CheckBoxAlfa})
      b->SetChecked(false);
    d.CheckBoxX.SetChecked(true);
    d.CheckBox_2.SetChecked(true);
    d.ButtonOK.Click();
  };
  m.Pozycja("OdczytyEps")->Click();
  ASSERT_EQ(dialogi, 2);
  Rysunek().Clear();
  Wybierz(2);
  EXPECT_NEAR(Wartosc("eps_X=", "%"), ex, 2e-6) << Rysunek().Listing().substr(0, 4000);
  // The second principal strain is εy, the same in both elements.
  EXPECT_NEAR(Wartosc("eps_2=", "%"), ey, 2e-6);

  // The menu opened again offers "Pokaż odczyty", ticked.
  okno->SpeedButtonEps.Click();
  ASSERT_TRUE(m.Pozycja("PokazOdczytyEps")->Visible());
  ASSERT_TRUE(m.Pozycja("PokazOdczytyEps")->Checked());
  Rysunek().Clear();
  m.Pozycja("PokazOdczytyEps")->Click();
  EXPECT_FALSE(w.Plaskie.Menu.PokazOdczytyEps);
  EXPECT_TRUE(std::isnan(Wartosc("eps_X=", "%")));
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// A cancelled profile starts no pick and lists nothing; a strain list of a
// layer that is not shown says so.
TEST_F(ProfilePlaskie, CancelledStrainProfilePicksNothing) {
  ASSERT_NO_FATAL_FAILURE(PasekRozciagany(1000, 0.25));
  Otworz(false);
  MenuW(true);
  wyniki::Wyniki& w = wyniki::Stan();
  okno->SpeedButtonEps.Click();
  dialog = nullptr;  // "Anuluj"
  okno->Powierzchnie->Eps->Pozycja("ListaEps")->Click();
  EXPECT_EQ(dialogi, 1);
  EXPECT_FALSE(w.Rysunek.WyborWToku);
  EXPECT_EQ(w.Listy.TrwaLista, wyniki::RodzajListy::Brak);
  EXPECT_TRUE(okno->SpeedButtonWariant.Enabled());
  wyniki::TDaneListy d;
  w.Warstwa.Odksztalcenia = false;
  EXPECT_FALSE(wyniki::DaneListyOdksztalcen(w, {1, 2}, d));
  EXPECT_EQ(komunikaty, std::vector<std::string>{"Brak wyników"});
}

// The stress list profile of the wall column under its weight (ν = 0):
// uniaxial σy = −γ (H − y) = −84, −60, −36, −12 kPa at the centroids of
// the left column, and the reduced stress by Huber's hypothesis, which the
// dialog chooses when none was, √(σy²) = |σy|.
TEST_F(ProfilePlaskie, StressProfileListsTheReducedStressByHuber) {
  TarczaPodCiezarem(1, 4, 0.25, 24, 2, 4);
  ASSERT_NO_FATAL_FAILURE(Licz());
  Otworz(false);
  MenuW(true);
  okno->SpeedButtonNaprezenia.Click();
  okno->Warianty->CharakterWar.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.Warstwa.NaprezeniaPowierzchni);
  w.NaglowekZadania.MiejscaListy = 3;
  w.NaglowekZadania.HipotezaWytezenia = 0;
  dialog = [&](ui::Form& f) {
    auto& d = dynamic_cast<wyniki::TFormOdczytSig&>(f);
    EXPECT_EQ(d.Caption(), "Lista naprężeń");
    EXPECT_EQ(d.RadioButtonPelnaL.Caption(), "Odległość na liście");
    // No hypothesis yet: Huber's (6) is offered.
    EXPECT_EQ(d.ComboBoxHipoteza.ItemIndex(), 5);
    EXPECT_EQ(w.NaglowekZadania.HipotezaWytezenia, 6);
    // The list never reads through the thickness.
    EXPECT_FALSE(d.CheckBoxGr.Visible());
    EXPECT_TRUE(d.CheckBoxSZ.Visible());
    d.CheckBoxSX.SetChecked(false);
    d.CheckBoxSY.SetChecked(true);
    d.CheckBoxReduk.Click();
    EXPECT_TRUE(d.ComboBoxHipoteza.Enabled());
    d.ButtonOK.Click();
  };
  okno->Powierzchnie->Sig.Pozycja("ListaSig")->Click();
  ASSERT_EQ(dialogi, 1);
  const auto& c = w.Rysunek.SrodkiPlaskichEkranu;
  ASSERT_GE(c.size(), 8u);
  okno->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, c[6].X - 2, c[6].Y - 2);
  okno->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, c[0].X + 2, c[0].Y + 2);
  ASSERT_EQ(listy, 1);
  std::string podpis;
  std::vector<std::string> naglowki;
  std::vector<std::vector<std::string>> wiersze;
  ASSERT_NO_FATAL_FAILURE(Czytaj(podpis, naglowki, wiersze));
  EXPECT_EQ(naglowki, (std::vector<std::string>{"Nr", "Sig", "y`", "sRed"}));
  ASSERT_EQ(wiersze.size(), 4u);
  const double sigma[4] = {-0.084, -0.060, -0.036, -0.012};
  for (int r = 0; r < 4; ++r) {
    SCOPED_TRACE(r);
    ASSERT_EQ(wiersze[r].size(), 3u);
    EXPECT_NEAR(Liczba(wiersze[r][1]), sigma[r], 0.0006);
    EXPECT_NEAR(Liczba(wiersze[r][2]), -sigma[r], 0.0006);
  }
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// The transverse-force list profile of the Navier plate: "qX i qY" lists
// both forces (Navier's Qx and Qy, 3 % with the floor of the layer's own
// test) over the row next to the middle of the left edge.
TEST_F(ProfilePlaskie, TransverseProfileListsBothForces) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  ASSERT_NO_FATAL_FAILURE(Licz());
  Otworz(false);
  MenuW(true);
  okno->SpeedButtonTnace.Click();
  okno->Warianty->CharakterWar.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.Warstwa.SilyPoprzeczne);
  w.NaglowekZadania.MiejscaListy = 3;
  dialog = [&](ui::Form& f) {
    auto& d = dynamic_cast<wyniki::TFormOdczytTna&>(f);
    EXPECT_EQ(d.Caption(), "Lista sił poprzecznych");
    // A plate's list offers the node forces and the distance, not the
    // read-out's modes.
    EXPECT_TRUE(d.RadioButtonS.Visible() && d.Label1.Visible() && d.CheckBoxOdl.Visible());
    EXPECT_FALSE(d.RadioButtonLista.Visible() || d.RadioButtonObw.Visible());
    EXPECT_TRUE(d.RadioButtonX.Checked());
    d.RadioButtonXY.Click();
    d.ButtonOK.Click();
  };
  ui::MenuItem* lista = okno->Powierzchnie->Tnace.Pozycja("ListaT");
  lista->Click();
  ASSERT_EQ(dialogi, 1);
  const wyniki::TOpcjeOdczytu& o = w.Listy.OpcjeListyPoprzecznych;
  EXPECT_EQ(std::vector<int>(o.Pola.begin(), o.Pola.begin() + 3), (std::vector<int>{1, 1, 0}));
  const int pierwszy = ElementW(w, 0.25, 2.75), ostatni = ElementW(w, 1.75, 2.75);
  ASSERT_GE(pierwszy, 1);
  ASSERT_GE(ostatni, 1);
  const ui::TPoint a = w.Rysunek.SrodkiPlaskichEkranu[pierwszy - 1], b = w.Rysunek.SrodkiPlaskichEkranu[ostatni - 1];
  okno->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, std::min(a.X, b.X) - 2, std::min(a.Y, b.Y) - 2);
  okno->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, std::max(a.X, b.X) + 2, std::max(a.Y, b.Y) + 2);
  ASSERT_EQ(listy, 1);
  std::string podpis;
  std::vector<std::string> naglowki;
  std::vector<std::vector<std::string>> wiersze;
  ASSERT_NO_FATAL_FAILURE(Czytaj(podpis, naglowki, wiersze));
  EXPECT_EQ(naglowki, (std::vector<std::string>{"Nr", "qX[kN/m]", "qY[kN/m]"}));
  ASSERT_EQ(wiersze.size(), 4u);
  const double podloga = 0.005 * QxNaviera(0.25, 2.75);
  for (const auto& r : wiersze) {
    ASSERT_EQ(r.size(), 3u);
    const int e = std::stoi(r[0]);
    const double x = w.SrodkiPlaskich[e - 1][0], y = w.SrodkiPlaskich[e - 1][1];
    const double qx = QxNaviera(x, y), qy = QxNaviera(y, x);
    EXPECT_NEAR(Liczba(r[1]), qx, 0.03 * std::fabs(qx) + podloga) << "x = " << x;
    EXPECT_NEAR(Liczba(r[2]), qy, 0.03 * std::fabs(qy) + podloga) << "x = " << x;
  }
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// "Siły" with "Oblicz średnią" along the edge y = 0 of the Navier plate,
// picked by a segment from corner to corner: the 13 edge nodes in their
// order, each the sum of the nodal forces of its elements, which at a
// supported node is its reaction. The plate's four edges share the load
// q a² = 360 kN alike, each corner between two edges, so the edge's nodes
// with both corners halved carry 90 kN and the mean along the 6 m edge is
// 15 kN/m. A segment that passes no node picks again; nodes that are not
// the model's own ("Źle wybrane węzły do listy") give no list.
TEST_F(ProfilePlaskie, NodeForcesAlongTheEdgeAverageItsShareOfTheLoad) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  ASSERT_NO_FATAL_FAILURE(Licz());
  Otworz(false);
  MenuW(true);
  okno->SpeedButtonTnace.Click();
  okno->Warianty->CharakterWar.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.Warstwa.SilyPoprzeczne);
  w.NaglowekZadania.MiejscaListy = 3;
  dialog = [&](ui::Form& f) {
    auto& d = dynamic_cast<wyniki::TFormOdczytTna&>(f);
    d.RadioButtonS.Click();
    d.CheckBoxSrednie.Click();
    d.ButtonOK.Click();
  };
  ui::MenuItem* lista = okno->Powierzchnie->Tnace.Pozycja("ListaT");
  lista->Click();
  ASSERT_EQ(dialogi, 1);
  // Along a line only the segment is offered.
  EXPECT_TRUE(okno->OdcinekWybor.Checked());
  EXPECT_FALSE(okno->OknoWybor.Visible());
  // Two clicks off the plate pass no node: no list, the pick goes on.
  okno->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, 2, 2);
  okno->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, 2, 2);
  okno->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, 2, 12);
  okno->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, 2, 12);
  EXPECT_EQ(listy, 0);
  ASSERT_TRUE(w.Rysunek.WyborWToku);
  for (const ui::TPoint p : {Ekran(0, 0), Ekran(kA, 0)}) {
    okno->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, p.X, p.Y);
    okno->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, p.X, p.Y);
  }
  ASSERT_EQ(listy, 1);
  std::vector<std::string> linie;
  ASSERT_TRUE(CzytajPlikTekstowy((folder_ / "lista1.TXT").string(), linie));
  ASSERT_GE(linie.size(), 7u + kN + 1 + 2);
  EXPECT_EQ(linie[5].substr(0, std::string("Lista sił węzłowych (char.)").size()), "Lista sił węzłowych (char.)")
      << linie[5];
  // Without "Pełna lista" no distance column.
  EXPECT_EQ(Slowa(linie[6]), (std::vector<std::string>{"Nr", "T[kN]"}));
  double suma = 0;
  for (int i = 0; i <= kN; ++i) {
    const std::vector<std::string> r = Slowa(linie[7 + static_cast<std::size_t>(i)]);
    ASSERT_EQ(r.size(), 2u) << linie[7 + static_cast<std::size_t>(i)];
    // The edge y = 0 holds the nodes 1 to 13 of the model, met in order.
    EXPECT_EQ(r[0], std::to_string(i + 1));
    suma += (i == 0 || i == kN ? 0.5 : 1.0) * Liczba(r[1]);
  }
  const double naKrawedz = kQ * kA * kA / 4;
  EXPECT_NEAR(std::fabs(suma), naKrawedz, 0.005 * naKrawedz);
  EXPECT_EQ(linie[7 + kN + 1], "=== Średnio ===");
  const std::vector<std::string> srednia = Slowa(linie[7 + kN + 2]);
  ASSERT_EQ(srednia.size(), 2u) << linie[7 + kN + 2];
  EXPECT_EQ(srednia[1], "kN/m");
  EXPECT_NEAR(Liczba(srednia[0]), naKrawedz / kA, 0.005 * naKrawedz / kA);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();

  // Nodes beyond the model's own count are not listed.
  wyniki::TDaneListy d;
  w.NaglowekZadania.LiczbaWezlow = 1;
  EXPECT_FALSE(wyniki::DaneListySilWezlowych(w, w.Listy.OpcjeListyPoprzecznych, {2, 3}, d));
  EXPECT_EQ(komunikaty, std::vector<std::string>{"Źle wybrane węzły do listy"});
}

// The wall column of the wall tests (1 m x 4 m, 0.25 m, γ = 24 kN/m³,
// ν = 0, 2 x 4 elements) of a soil this time (cohesion c = 0.01 MPa,
// friction angle 30°): under its own weight σy = −γ (H − y) = −84, −60,
// −36 and −12 kPa at the centroids of its left column, σx = τ = 0, so the
// mean principal stress is σy / 2 and the soil's shear strength
// c − σy/2 · tan 30° = 0.034249, 0.027321, 0.020392 and 0.013464 MPa; the
// principal directions lie along the axes, outside 30°..60°, so nothing
// slides (0). "Odległość na liście" picks the column by a segment from its
// foot to its top: the centroids in that order, 1 m apart.
TEST_F(ProfilePlaskie, SoilWallListsItsShearStrengthAlongTheColumn) {
  TarczaPodCiezarem(1, 4, 0.25, 24, 2, 4);
  std::vector<TMaterial> mat;
  ASSERT_EQ(P_().MAT.CzytajWszystkie(mat), StanPliku::Ok);
  ASSERT_FALSE(mat.empty());
  mat[0].Rodzaj = kMaterialGruntu;
  mat[0].TrzeciaWartosc = 0.01f;
  mat[0].OstatniaWartosc = 30;
  ASSERT_EQ(P_().MAT.ZapiszWszystkie(mat), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Licz());
  Otworz(false);
  MenuW(true);
  okno->SpeedButtonNaprezenia.Click();
  okno->Warianty->CharakterWar.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.Warstwa.NaprezeniaPowierzchni);
  w.NaglowekZadania.MiejscaListy = 6;
  dialog = [&](ui::Form& f) {
    auto& d = dynamic_cast<wyniki::TFormOdczytSig&>(f);
    EXPECT_TRUE(d.CheckBoxTGruntu.Visible() && d.CheckBoxPGruntu.Visible()) << "a variant of a soil wall";
    for (ui::CheckBox* b : {&d.CheckBoxSX, &d.CheckBoxSZ, &d.CheckBoxTXY, &d.CheckBoxS1, &d.CheckBoxS2, &d.CheckBoxAlfa,
                            &d.CheckBoxTMax, &d.CheckBoxReduk})
      b->SetChecked(false);
    for (ui::CheckBox* b : {&d.CheckBoxSY, &d.CheckBoxTGruntu, &d.CheckBoxPGruntu}) b->SetChecked(true);
    d.RadioButtonPelnaL.SetChecked(true);
    d.ButtonOK.Click();
  };
  okno->Powierzchnie->Sig.Pozycja("ListaSig")->Click();
  ASSERT_EQ(dialogi, 1);
  EXPECT_TRUE(okno->OdcinekWybor.Checked());
  const ui::TPoint a = w.Rysunek.SrodkiPlaskichEkranu.at(static_cast<std::size_t>(ElementW(w, 0.25, 0.5) - 1));
  const ui::TPoint b = w.Rysunek.SrodkiPlaskichEkranu.at(static_cast<std::size_t>(ElementW(w, 0.25, 3.5) - 1));
  for (const ui::TPoint p : {a, b}) {
    okno->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, p.X, p.Y);
    okno->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, p.X, p.Y);
  }
  ASSERT_EQ(listy, 1);
  std::string podpis;
  std::vector<std::string> naglowki;
  std::vector<std::vector<std::string>> wiersze;
  ASSERT_NO_FATAL_FAILURE(Czytaj(podpis, naglowki, wiersze));
  EXPECT_EQ(naglowki, (std::vector<std::string>{"Nr", "L[m]", "Sig", "y`", "tGruntu", "Poślizg"}));
  ASSERT_EQ(wiersze.size(), 4u);
  const double sigma[4] = {-0.084, -0.060, -0.036, -0.012};
  const double tanFi = std::tan(30 * std::numbers::pi / 180);
  for (int r = 0; r < 4; ++r) {
    SCOPED_TRACE(r);
    ASSERT_EQ(wiersze[r].size(), 5u);
    EXPECT_EQ(wiersze[r][0], std::to_string(ElementW(w, 0.25, 0.5 + r)));
    EXPECT_NEAR(Liczba(wiersze[r][1]), r * 1.0, 1e-6);
    EXPECT_NEAR(Liczba(wiersze[r][2]), sigma[r], 0.0006);
    EXPECT_NEAR(Liczba(wiersze[r][3]), 0.01 - sigma[r] / 2 * tanFi, 0.0004);
    EXPECT_NEAR(Liczba(wiersze[r][4]), 0, 1e-6);
  }
  // The read-out of the foot element labels the same strength.
  okno->SpeedButtonZakoncz.Click();
  dialog = [&](ui::Form& f) {
    auto& d = dynamic_cast<wyniki::TFormOdczytSig&>(f);
    for (ui::CheckBox* b : {&d.CheckBoxSX, &d.CheckBoxSY, &d.CheckBoxSZ, &d.CheckBoxTXY, &d.CheckBoxS1, &d.CheckBoxS2,
                            &d.CheckBoxAlfa, &d.CheckBoxTMax, &d.CheckBoxReduk, &d.CheckBoxPGruntu})
      b->SetChecked(false);
    d.CheckBoxTGruntu.SetChecked(true);
    d.ButtonOK.Click();
  };
  okno->Powierzchnie->Sig.Pozycja("OdczytSig")->Click();
  ASSERT_EQ(dialogi, 2);
  Rysunek().Clear();
  Wybierz(ElementW(w, 0.25, 0.5));
  EXPECT_NEAR(Wartosc("tGruntu=", "MPa"), 0.01 - sigma[0] / 2 * tanFi, 0.0004) << Rysunek().Listing().substr(0, 3000);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// "Wypadkowa z odcinka" of the reaction read-out on a plate strip 6 m x
// 2 m (12 x 4 elements) resting on walls along its two short edges, under
// its own weight q = 10 kN/m²: by symmetry each wall carries half the
// weight, q · 6 · 2 / 2 = 60 kN, its resultant in the middle of the 2 m
// line (moment 0). The line x = 0 is picked by a segment from its foot to
// its head; the label gives L = 2 m, RZ = 60 kN and My` = 0.
TEST_F(ProfilePlaskie, SegmentResultantOfAWallCarriesHalfTheStrip) {
  ASSERT_NO_FATAL_FAILURE(PasekNaScianach());
  Otworz(false);
  MenuW(true);
  okno->SpeedButtonReakcje.Click();
  okno->Warianty->CharakterWar.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  dialog = [&](ui::Form& f) {
    auto& d = dynamic_cast<wyniki::TFormOdczytR&>(f);
    ASSERT_TRUE(d.RadioButtonWypad.Visible()) << "walls hold the plate";
    d.RadioButtonWypad.Click();
    d.ButtonOK.Click();
  };
  okno->OdczytReakcji.Click();
  ASSERT_EQ(dialogi, 1);
  EXPECT_EQ(w.Listy.OpcjeOdczytuReakcji.Pole(25), 1);
  EXPECT_TRUE(okno->OdcinekWybor.Checked());
  Rysunek().Clear();
  for (const double y : {0.0, 2.0}) Kliknij(w.Rysunek.PunktyEkranu.at(WezelW(0, y)));
  EXPECT_EQ(std::count_if(w.Rysunek.MiejscaOdczytu.begin(), w.Rysunek.MiejscaOdczytu.end(),
                          [](const auto& m) { return m.Rodzaj == wyniki::kOdczytWypadkowej; }),
            1);
  const std::string opis = Rysunek().Listing().substr(0, 3000);
  EXPECT_NEAR(Wartosc("L=", "m"), 2.0, 1e-9) << opis;
  EXPECT_NEAR(std::fabs(Wartosc("RZ=", "kN")), 60.0, 0.3) << opis;
  EXPECT_NEAR(Wartosc("My`=", "kNm"), 0.0, 0.3) << opis;
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// "Momenty góra/dół" of the reaction read-out is offered where columns
// hold the plate: a support type of kind 3 or 4 with an upper and a lower
// height; it is enabled while a fixing moment about X or Y is ticked, and
// its choice is field 16 of the read-out (mode 2), shown again on the next
// opening; "Składowe" takes it back.
TEST_F(ProfilePlaskie, ColumnMomentsAreOfferedWhereColumnsHoldThePlate) {
  ASSERT_NO_FATAL_FAILURE(PasekNaScianach({2, 3, 4}));
  OtworzReakcje();
  wyniki::Wyniki& w = wyniki::Stan();
  const struct {
    TRodzajPodpory rodzaj;
    double gora, dol;
    bool slupy;
  } przypadki[] = {{TRodzajPodpory::Slup, 3.0, 3.0, true},
                   {TRodzajPodpory::Sciana, 2.8, 3.2, true},
                   {TRodzajPodpory::Slup, 3.0, 0, false},
                   {TRodzajPodpory::Slup, 0, 3.0, false},
                   {TRodzajPodpory::Sztywna, 3.0, 3.0, false}};
  for (const auto& c : przypadki) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.rodzaj)) + " " + std::to_string(c.gora) + " " + std::to_string(c.dol));
    TTypPodpory typ{};
    typ.Rodzaj = c.rodzaj;
    typ.GornaWysokosc = c.gora;
    typ.DolnaWysokosc = c.dol;
    ASSERT_EQ(P_().TYP.ZapiszWszystkie(std::vector<TTypPodpory>{typ}), StanPliku::Ok);
    w.Listy.OpcjeOdczytuReakcji = {};
    bool widoczne = false;
    dialog = [&](ui::Form& f) {
      auto& d = dynamic_cast<wyniki::TFormOdczytR&>(f);
      widoczne = d.RadioButtonSlupy.Visible();
      EXPECT_EQ(d.RadioButtonSlupy.Caption(), "Momenty góra/dół");
      if (!widoczne) {
        d.SpeedButtonAnuluj.Click();
        return;
      }
      ASSERT_TRUE(d.CheckBoxXx.Visible() && d.CheckBoxYy.Visible());
      EXPECT_EQ(d.RadioButtonSlupy.Enabled(), d.CheckBoxXx.Checked() || d.CheckBoxYy.Checked());
      d.CheckBoxXx.SetChecked(false);
      d.CheckBoxYy.SetChecked(false);
      EXPECT_FALSE(d.RadioButtonSlupy.Enabled());
      d.CheckBoxYy.Click();
      EXPECT_TRUE(d.RadioButtonSlupy.Enabled());
      EXPECT_EQ(d.ActiveControl(), &d.ButtonOK);
      d.RadioButtonSlupy.Click();
      EXPECT_TRUE(d.CheckBoxXx.Checked() && d.CheckBoxYy.Checked());
      d.ButtonOK.Click();
    };
    okno->OdczytReakcji.Click();
    EXPECT_EQ(widoczne, c.slupy);
    if (!c.slupy) continue;
    const wyniki::TOpcjeOdczytu& o = w.Listy.OpcjeOdczytuReakcji;
    EXPECT_EQ(o.Pole(16), 1);
    EXPECT_EQ(o.Pole(12), 2);
    EXPECT_EQ(o.Pole(4) + o.Pole(5), 2);
    okno->SpeedButtonZakoncz.Click();
    dialog = [&](ui::Form& f) {
      auto& d = dynamic_cast<wyniki::TFormOdczytR&>(f);
      EXPECT_TRUE(d.RadioButtonSlupy.Checked());
      EXPECT_FALSE(d.RadioButtonSklad.Checked());
      d.RadioButtonSklad.Click();
      d.ButtonOK.Click();
    };
    okno->OdczytReakcji.Click();
    EXPECT_EQ(o.Pole(16), 0);
    okno->SpeedButtonZakoncz.Click();
  }
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// "Momenty góra/dół" splits the fixing moments of the strip's clamped
// edge node (0; 1) between the members of its support above and below the
// plate, in the ratio of their bending stiffnesses 4 E I / h (equal E and
// h here, so of I). A column of 0,4 x 0,4 m above and 0,4 x 0,2 m below:
// about X (across the second size) 0,4·0,4³ : 0,4·0,2³ = 8 : 1, so its
// "g" line carries 1/9 and its "d" line 8/9; about Y (across the first
// size) 0,4·0,4³ : 0,2·0,4³ = 2 : 1, the "g" line 2/3 and the "d" line
// 1/3. A wall 0,3 m thick above and 0,2 m below, per metre 0,3³ : 0,2³ =
// 27 : 8: its moment across it (about x`) gives "g" 8/35 and "d" 27/35,
// the moment about X coming from a node moment of 20 kNm at the node;
// named in the wall's axes; its moment along it is not shown. Each pair
// adds up to the moment the plain read-out shows.
TEST_F(ProfilePlaskie, ColumnAndWallMomentsSplitByTheStiffnessOfTheMembersAboveAndBelow) {
  // The weight and a moment of 20 kNm about X at the node read, (0; 1).
  ASSERT_NO_FATAL_FAILURE(PasekNaScianach({2, 3, 4}, {Sila(2 * 13 + 1, {0, 0, 0}, {20, 0, 0})}));
  OtworzReakcje();
  wyniki::Wyniki& w = wyniki::Stan();
  w.Liczby.MiejscaDziesietneRysunku = 6;
  const ui::TPoint wezel = w.Rysunek.PunktyEkranu.at(WezelW(0, 1));
  // The read-out at the node in the chosen mode; its label lines.
  auto odczyt = [&](bool slupy) {
    dialog = [slupy](ui::Form& f) {
      auto& d = dynamic_cast<wyniki::TFormOdczytR&>(f);
      if (d.RadioButtonGlob.Visible()) d.RadioButtonGlob.Click();
      d.CheckBoxZ.SetChecked(false);
      d.CheckBoxXx.SetChecked(true);
      d.CheckBoxYy.SetChecked(true);
      (slupy ? d.RadioButtonSlupy : d.RadioButtonSklad).Click();
      d.ButtonOK.Click();
    };
    okno->OdczytReakcji.Click();
    okno->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, wezel.X - 3, wezel.Y - 3);
    okno->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, wezel.X + 3, wezel.Y + 3);
    Rysunek().Clear();
    okno->PaintBoxSzkicPaint();
    std::map<std::string, double> v;
    for (const std::string& t : Rysunek().Texts()) {
      const std::size_t r = t.find('=');
      if (t.rfind("M", 0) == 0 && r != std::string::npos && t.size() > 4 && t.compare(t.size() - 4, 4, " kNm") == 0)
        v[t.substr(0, r)] = Liczba(t.substr(r + 1, t.size() - r - 5));
    }
    okno->SpeedButtonZakoncz.Click();
    return v;
  };
  auto typ = [&](TRodzajPodpory rodzaj, double gora1, double gora2, double dol1, double dol2) {
    TTypPodpory t{};
    t.Rodzaj = rodzaj;
    t.DolnyModul = t.GornyModul = 30000;
    t.DolnaWysokosc = t.GornaWysokosc = 3;
    t.DolnyWymiarX = gora1, t.DolnyWymiarY = gora2;
    t.GornyWymiarX = dol1, t.GornyWymiarY = dol2;
    ASSERT_EQ(P_().TYP.ZapiszWszystkie(std::vector<TTypPodpory>{t}), StanPliku::Ok);
  };
  ASSERT_NO_FATAL_FAILURE(typ(TRodzajPodpory::Slup, 0.4, 0.4, 0.4, 0.2));
  const std::map<std::string, double> calosc = odczyt(false);
  ASSERT_EQ(calosc.count("MX"), 1u) << Rysunek().Listing().substr(0, 3000);
  ASSERT_EQ(calosc.count("MY"), 1u);
  const double MX = calosc.at("MX"), MY = calosc.at("MY");
  ASSERT_GT(std::fabs(MY), 1.0) << "the clamped edge holds the strip";
  ASSERT_GT(std::fabs(MX), 1.0) << "the node moment about X is held";
  const std::map<std::string, double> slup = odczyt(true);
  ASSERT_EQ(slup.size(), 4u) << Rysunek().Listing().substr(0, 3000);
  EXPECT_NEAR(slup.at("MXg"), MX / 9, 2e-6);
  EXPECT_NEAR(slup.at("MXd"), MX * 8 / 9, 2e-6);
  EXPECT_NEAR(slup.at("MYg"), MY * 2 / 3, 2e-6);
  EXPECT_NEAR(slup.at("MYd"), MY / 3, 2e-6);

  ASSERT_NO_FATAL_FAILURE(typ(TRodzajPodpory::Sciana, 0.3, 1, 0.2, 1));
  const std::map<std::string, double> sciana = odczyt(true);
  ASSERT_EQ(sciana.size(), 2u) << Rysunek().Listing().substr(0, 3000);
  EXPECT_NEAR(sciana.at("Mx`g"), MX * 8 / 35, 2e-6);
  EXPECT_NEAR(sciana.at("Mx`d"), MX * 27 / 35, 2e-6);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// "Średnie ze ścian" on the same strip: each wall carries 60 kN over its
// 2 m. The task's .SSC holds the wall x = 6 with 0.25 m added: read when
// the mode is chosen ("Dodać" shows 0,25 m), labelled 60 / 2.25 =
// 26.667 kN/m; the wall x = 0 picked by a segment takes the same added
// length and the same value. A .SSC naming a node beyond the task's is
// deleted and gives no line.
TEST_F(ProfilePlaskie, WallLineAveragesPerMetreWithTheAddedLength) {
  ASSERT_NO_FATAL_FAILURE(PasekNaScianach());
  OtworzReakcje();
  wyniki::Wyniki& w = wyniki::Stan();
  const std::string ssc = (folder_ / "Test.SSC").string();
  auto zapiszSSC = [&](const std::vector<std::int32_t>& g) {
    ASSERT_EQ(PlikZadania(ssc, sizeof(std::int32_t)).ZapiszWszystkie(g), StanPliku::Ok);
  };
  // A stale file first.
  ASSERT_NO_FATAL_FAILURE(zapiszSSC({2, 1, 5000}));
  dialog = [&](ui::Form& f) {
    auto& d = dynamic_cast<wyniki::TFormOdczytR&>(f);
    ASSERT_TRUE(d.RadioButtonSrednie.Visible());
    d.RadioButtonSrednie.Click();
    d.SpeedButtonAnuluj.Click();
  };
  okno->OdczytReakcji.Click();
  EXPECT_FALSE(std::filesystem::exists(ssc));
  EXPECT_TRUE(wyniki::Stan().ScianyOdczytu.empty());

  std::vector<std::int32_t> g{5};
  for (int j = 0; j <= 4; ++j) g.push_back(static_cast<std::int32_t>(WezelW(6, j * 0.5) + 1));
  g.push_back(-25);
  ASSERT_NO_FATAL_FAILURE(zapiszSSC(g));
  std::string dodac;
  dialog = [&](ui::Form& f) {
    auto& d = dynamic_cast<wyniki::TFormOdczytR&>(f);
    d.RadioButtonSrednie.Click();
    ASSERT_TRUE(d.EditDod.Visible());
    dodac = d.EditDod.Text();
    d.ButtonOK.Click();
  };
  okno->OdczytReakcji.Click();
  EXPECT_EQ(dodac, "0,25 m");
  EXPECT_EQ(wyniki::Stan().ScianyOdczytu, g);
  EXPECT_EQ(w.Listy.OpcjeOdczytuReakcji.Pole(22), 1);
  EXPECT_TRUE(okno->OdcinekWybor.Checked());
  Rysunek().Clear();
  okno->PaintBoxSzkicPaint();
  const double naMetr = 60 / 2.25;
  EXPECT_NEAR(std::fabs(Wartosc("RZ=", "kN/m")), naMetr, 0.005 * naMetr) << Rysunek().Listing().substr(0, 3000);
  EXPECT_NEAR(Wartosc("L=", " m"), 2.0, 1e-9);
  // The wall x = 0 by a segment.
  for (const double y : {0.0, 2.0}) Kliknij(w.Rysunek.PunktyEkranu.at(WezelW(0, y)));
  EXPECT_EQ(std::count_if(w.Rysunek.MiejscaOdczytu.begin(), w.Rysunek.MiejscaOdczytu.end(),
                          [](const auto& m) { return m.Rodzaj == wyniki::kOdczytSredniejSciany; }),
            2);
  ASSERT_EQ(wyniki::Stan().ScianyOdczytu.size(), 2 * g.size());
  EXPECT_EQ(wyniki::Stan().ScianyOdczytu.back(), -25);
  std::set<std::string> etykiety;
  for (const std::string& t : Rysunek().Texts())
    if (t.rfind("RZ=", 0) == 0) etykiety.insert(t);
  EXPECT_EQ(etykiety.size(), 1u) << "both walls carry the same per metre";
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  wyniki::UsunScianyOdczytu(w);
}

// "Dodać" of the wall-line averages as the user sets it: a letter typed
// is dropped, Enter rewrites the number with four digits and the unit, the
// arrows step 0,1 m and stop at 0. With 0,4 m added the wall x = 0 (2 m
// long, carrying half of the strip's 10 · 6 · 2 = 120 kN) gives
// 60 / 2,4 = 25 kN/m.
TEST_F(ProfilePlaskie, TheAddedLengthOfTheWallLinesIsTypedAndStepped) {
  ASSERT_NO_FATAL_FAILURE(PasekNaScianach());
  OtworzReakcje();
  wyniki::Wyniki& w = wyniki::Stan();
  std::filesystem::remove(folder_ / "Test.SSC");
  dialog = [&](ui::Form& f) {
    auto& d = dynamic_cast<wyniki::TFormOdczytR&>(f);
    EXPECT_FALSE(d.EditDod.Visible() || d.UpDownDod.Visible() || d.SpeedButtonDod.Visible());
    d.RadioButtonSrednie.Click();
    ASSERT_TRUE(d.EditDod.Visible() && d.UpDownDod.Visible() && d.SpeedButtonDod.Visible());
    auto wpisz = [&d](const std::string& t) {
      d.EditDod.SetText("");
      for (char c : t) d.PressKey(&d.EditDod, 0, 0, static_cast<unsigned char>(c));
    };
    wpisz("0,05");
    EXPECT_TRUE(d.LabelEnter.Visible());
    d.UpDownDod.UserClick(ui::btPrev);
    EXPECT_EQ(d.EditDod.Text(), "0,0 m");
    wpisz("0,x3");
    EXPECT_EQ(d.EditDod.Text(), "0,3");
    d.PressKey(&d.EditDod, 13, 0, '\r');
    EXPECT_EQ(d.EditDod.Text(), "0,3 m");
    EXPECT_FALSE(d.LabelEnter.Visible());
    d.UpDownDod.UserClick(ui::btNext);
    d.UpDownDod.UserClick(ui::btNext);
    d.UpDownDod.UserClick(ui::btPrev);
    EXPECT_EQ(d.EditDod.Text(), "0,4 m");
    // A click on a box or on the kind of values gives the focus back to
    // "OK" (each twice: the choices stay as they were).
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&d.CheckBoxZ, &d.CheckBoxZ, &d.RadioButtonObl, &d.RadioButtonChar}) {
      if (!c->Visible() || !c->Parent()->Visible()) continue;
      d.EditDod.SetFocus();
      ASSERT_EQ(d.ActiveControl(), &d.EditDod);
      c->Click();
      EXPECT_EQ(d.ActiveControl(), &d.ButtonOK) << c->Name();
    }
    // Another mode hides the added length with its controls.
    d.RadioButtonWypad.Click();
    EXPECT_FALSE(d.EditDod.Visible() || d.UpDownDod.Visible() || d.SpeedButtonDod.Visible());
    d.RadioButtonSrednie.Click();
    EXPECT_EQ(d.EditDod.Text(), "0,4 m");
    d.ButtonOK.Click();
  };
  okno->OdczytReakcji.Click();
  EXPECT_NEAR(w.Listy.OpcjeOdczytuReakcji.Odleglosc, 0.4, 1e-12);
  for (const double y : {0.0, 2.0}) Kliknij(w.Rysunek.PunktyEkranu.at(WezelW(0, y)));
  Rysunek().Clear();
  okno->PaintBoxSzkicPaint();
  EXPECT_NEAR(std::fabs(Wartosc("RZ=", "kN/m")), 60 / 2.4, 0.005 * 25) << Rysunek().Listing().substr(0, 3000);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  wyniki::UsunScianyOdczytu(w);
}

// The wall lines of "Średnie ze ścian" count in "Suma odczytanych": the
// two walls of the strip picked by segments together carry its whole
// weight, q · 6 · 2 = 120 kN, and no reaction place of a single support is
// needed for the sum. With "Pokaż odczyty" of the reactions cleared the
// lines' labels and the sum are gone.
TEST_F(ProfilePlaskie, WallLinesCountInTheSumOfReadOuts) {
  ASSERT_NO_FATAL_FAILURE(PasekNaScianach());
  ZacznijSrednieScian();
  wyniki::Wyniki& w = wyniki::Stan();
  for (const double x : {0.0, 6.0}) {
    Kliknij(w.Rysunek.PunktyEkranu.at(WezelW(x, 0)));
    Kliknij(w.Rysunek.PunktyEkranu.at(WezelW(x, 2)));
  }
  auto suma = [&]() -> std::string {
    for (const std::string& t : Rysunek().Texts())
      if (t.rfind("Suma odczytanych: ", 0) == 0) return t;
    return "";
  };
  Rysunek().Clear();
  okno->PaintBoxSzkicPaint();
  const std::string s = suma();
  const std::size_t z = s.find("Z=");
  ASSERT_NE(z, std::string::npos) << Rysunek().Listing().substr(0, 3000);
  const std::size_t kn = s.find("kN", z);
  ASSERT_NE(kn, std::string::npos) << s;
  EXPECT_NEAR(std::fabs(Liczba(s.substr(z + 2, kn - z - 2))), 120.0, 0.6) << s;
  EXPECT_TRUE(std::isfinite(Wartosc("RZ=", "kN/m")));

  // The reaction menu again, which offers "Pokaż odczyty" now that the
  // lines are read out.
  okno->SpeedButtonReakcje.Click();
  ASSERT_TRUE(okno->PokazOdczytyRea.Visible());
  okno->PokazOdczytyRea.Click();
  ASSERT_FALSE(w.WarstwyPretow.Pokaz.PokazOdczytyRea);
  Rysunek().Clear();
  okno->PaintBoxSzkicPaint();
  EXPECT_EQ(suma(), "");
  EXPECT_TRUE(std::isnan(Wartosc("RZ=", "kN/m")));
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  wyniki::UsunScianyOdczytu(w);
}

// The menu of a right press while the wall lines of "Średnie ze ścian"
// are picked on the strip on two walls (x = 0 and x = 6, y from 0 to 2):
// none before the first line; then the wall-line menu: "Dodaj do
// ostatniego" starts the next segment at the end (0, 2) of the last line,
// so one more click at (6, 2) makes the line of the two supported corners
// of the top edge; "Usuń ostatni odcinek" takes the lines off from the
// last. After "Zakończ" the press opens the pick menu again.
TEST_F(ProfilePlaskie, WallLineMenuContinuesAndRemovesTheLastLine) {
  ASSERT_NO_FATAL_FAILURE(PasekNaScianach());
  ZacznijSrednieScian();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.Listy.OpcjeOdczytuReakcji.Pole(22));
  auto prawy = [&] {
    okno->PaintBoxSzkic.MouseDown(ui::mbRight, ui::ssRight, 5, 5);
    okno->PaintBoxSzkic.MouseUp(ui::mbRight, 0, 5, 5);
    return okno->PaintBoxSzkic.GetPopupMenu();
  };
  auto miejsca = [&] {
    return std::count_if(w.Rysunek.MiejscaOdczytu.begin(), w.Rysunek.MiejscaOdczytu.end(),
                         [](const auto& m) { return m.Rodzaj == wyniki::kOdczytSredniejSciany; });
  };
  auto poz = [](double x, double y) { return static_cast<std::int32_t>(WezelW(x, y) + 1); };
  EXPECT_EQ(prawy(), nullptr) << "no line yet: nothing opens";
  for (const double y : {0.0, 2.0}) Kliknij(w.Rysunek.PunktyEkranu.at(WezelW(0, y)));
  const std::vector<std::int32_t> pierwsza{5, poz(0, 0), poz(0, 0.5), poz(0, 1), poz(0, 1.5), poz(0, 2)};
  ASSERT_EQ(w.ScianyOdczytu, pierwsza);
  EXPECT_EQ(prawy(), &okno->PopupMenuSciany);

  okno->DodajDoOstatniego.Click();
  Kliknij(w.Rysunek.PunktyEkranu.at(WezelW(6, 2)));
  std::vector<std::int32_t> obie = pierwsza;
  for (std::int32_t x : {2, poz(0, 2), poz(6, 2)}) obie.push_back(x);
  EXPECT_EQ(w.ScianyOdczytu, obie);
  EXPECT_EQ(miejsca(), 2);

  okno->UsunOstatni.Click();
  EXPECT_EQ(w.ScianyOdczytu, pierwsza);
  EXPECT_EQ(miejsca(), 1);
  okno->UsunOstatni.Click();
  EXPECT_TRUE(w.ScianyOdczytu.empty());
  EXPECT_EQ(miejsca(), 0);
  EXPECT_EQ(prawy(), nullptr);
  okno->UsunOstatni.Click();  // nothing left: nothing happens
  EXPECT_TRUE(w.ScianyOdczytu.empty());
  okno->DodajDoOstatniego.Click();
  Kliknij(w.Rysunek.PunktyEkranu.at(WezelW(6, 2)));
  EXPECT_TRUE(w.ScianyOdczytu.empty()) << "with no line one click is half a segment";

  okno->SpeedButtonZakoncz.Click();
  EXPECT_EQ(prawy(), &okno->PopupMenuWybor);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// The arc tool of "Średnie ze ścian": on the square plate on walls, three
// clicks on the mid-edge nodes (0, 2), (2, 4) and (4, 2) make the half
// circle about the plate's centre with radius 2 m; on the 0.5 m grid only
// those three nodes lie on it (x² + y² = 4 has no other solution in
// halves), so the wall line holds them in that order and its measured
// length is the two chords, 2 · 2√2 = 5.657 m. A click beside every node
// counts for nothing, and the segment tool picks again after it.
TEST_F(ProfilePlaskie, WallLineAlongAnArcThroughThreeNodes) {
  ASSERT_NO_FATAL_FAILURE(KwadratNaScianach());
  ZacznijSrednieScian();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(okno->LukWybor.Visible()) << "the arc is offered with the segment";
  EXPECT_TRUE(okno->OdcinekWybor.Checked());
  okno->LukWybor.Click();
  EXPECT_TRUE(okno->LukWybor.Checked());
  EXPECT_FALSE(okno->OdcinekWybor.Checked());
  Rysunek().Clear();
  const ui::TPoint a = w.Rysunek.PunktyEkranu.at(WezelW(0, 2)), b = w.Rysunek.PunktyEkranu.at(WezelW(2, 4)),
                   c = w.Rysunek.PunktyEkranu.at(WezelW(4, 2));
  // An element's centre, away from every node: nothing.
  Kliknij(w.Rysunek.SrodkiPlaskichEkranu.at(static_cast<std::size_t>(ElementW(w, 1.25, 1.25) - 1)));
  for (const ui::TPoint p : {a, b, c}) Kliknij(p);
  auto poz = [](double x, double y) { return static_cast<std::int32_t>(WezelW(x, y) + 1); };
  ASSERT_EQ(wyniki::Stan().ScianyOdczytu, (std::vector<std::int32_t>{3, poz(0, 2), poz(2, 4), poz(4, 2)}));
  EXPECT_NEAR(Wartosc("L=", " m"), 4 * std::sqrt(2.0), 0.001) << Rysunek().Listing().substr(0, 3000);
  // Back to the segment: the edge y = 0 from corner to corner.
  okno->OdcinekWybor.Click();
  for (const double x : {0.0, 4.0}) Kliknij(w.Rysunek.PunktyEkranu.at(WezelW(x, 0)));
  const auto linie = wyniki::LinieScian(wyniki::Stan().ScianyOdczytu);
  ASSERT_EQ(linie.size(), 2u);
  EXPECT_EQ(linie[1].Wezly.size(), 9u);
  okno->SpeedButtonZakoncz.Click();
  EXPECT_FALSE(okno->LukWybor.Checked());
  // "Zakończ" keeps both lines with the task: the arc's three nodes, then
  // the edge's nine from x = 0 to x = 4, no added length.
  std::vector<std::int32_t> oczekiwane{3, poz(0, 2), poz(2, 4), poz(4, 2), 9};
  for (int k = 0; k <= 8; ++k) oczekiwane.push_back(poz(0.5 * k, 0));
  std::vector<std::int32_t> zapisane;
  ASSERT_EQ(PlikZadania((folder_ / "Test.SSC").string(), sizeof(std::int32_t)).CzytajWszystkie(zapisane),
            StanPliku::Ok);
  EXPECT_EQ(zapisane, oczekiwane);
  // The arc's three nodes lie 2,8 m apart, no element holding two of them:
  // the line is told to have gaps (and kept); the edge's nodes are joined.
  EXPECT_EQ(komunikaty, (std::vector<std::string>{"Linia ściany z przerwami"}));
  wyniki::UsunScianyOdczytu(w);
}

// Wall lines that meet at the corners of a square plate on walls along its
// four edges (4 m, 160 kN of own weight). The lines are taken in the order
// x = 0, y = 4, x = 4, y = 0, each from the corner where the one before
// ended. At a corner the first line that reaches it shares the corner's
// support with the crossing wall not yet listed by a / (c + a) = 0.5 (the
// line's segment and the crossing edge are both 0.5 m); a line after it no
// longer sees the earlier line as a wall and takes the corner whole. So the
// first line takes its inner nodes and half of both corners: by symmetry
// exactly a quarter of the weight, 40 kN / 4 m = 10 kN/m, whatever the
// corners carry. The second and third take one corner half and one whole
// (40 + Rc/2) / 4, the last both corners whole (40 + Rc) / 4, with Rc the
// corner's reaction.
TEST_F(ProfilePlaskie, WallLinesMeetingAtCornersShareTheCornerSupports) {
  ASSERT_NO_FATAL_FAILURE(KwadratNaScianach());
  Otworz(false);
  MenuW(true);
  okno->SpeedButtonReakcje.Click();
  okno->Warianty->CharakterWar.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::UsunScianyOdczytu(w);
  // The edges from corner to corner, 9 nodes each.
  auto krawedz = [&](double x0, double y0, double x1, double y1) {
    std::vector<std::int32_t> g{9};
    for (int k = 0; k <= 8; ++k)
      g.push_back(static_cast<std::int32_t>(WezelW(x0 + (x1 - x0) * k / 8, y0 + (y1 - y0) * k / 8) + 1));
    return g;
  };
  std::vector<std::int32_t> g;
  for (const auto& e : {krawedz(0, 0, 0, 4), krawedz(0, 4, 4, 4), krawedz(4, 4, 4, 0), krawedz(4, 0, 0, 0)})
    g.insert(g.end(), e.begin(), e.end());
  ASSERT_EQ(PlikZadania((folder_ / "Test.SSC").string(), sizeof(std::int32_t)).ZapiszWszystkie(g), StanPliku::Ok);
  dialog = [&](ui::Form& f) {
    auto& d = dynamic_cast<wyniki::TFormOdczytR&>(f);
    d.RadioButtonSrednie.Click();
    d.ButtonOK.Click();
  };
  okno->OdczytReakcji.Click();
  ASSERT_EQ(wyniki::Stan().ScianyOdczytu, g);
  Rysunek().Clear();
  okno->PaintBoxSzkicPaint();
  std::vector<double> naMetr;
  for (const std::string& t : Rysunek().Texts())
    if (t.rfind("RZ=", 0) == 0) naMetr.push_back(std::fabs(Liczba(t.substr(3, t.find(" kN/m") - 3))));
  ASSERT_EQ(naMetr.size(), 4u) << Rysunek().Listing().substr(0, 3000);
  // The corner's reaction, in the sense of the walls' load.
  ASSERT_TRUE(wyniki::ReakcjePodporWariantu(wyniki::Stan()));
  const std::int32_t r = wyniki::RekordReakcjiWezla(w, static_cast<std::int32_t>(WezelW(0, 0) + 1));
  ASSERT_GT(r, 0);
  double suma = 0;
  for (const auto& R : w.ReakcjeWariantu) suma += R.Skladowe[2];
  ASSERT_NEAR(std::fabs(suma), 160.0, 0.5) << "the walls carry the weight";
  const double Rc = (suma > 0 ? 1 : -1) * w.ReakcjeWariantu.at(static_cast<std::size_t>(r - 1)).Skladowe[2];
  ASSERT_GT(std::fabs(Rc), 0.2) << "the corners must carry something for the split to show";
  const double wyniki4[4] = {40.0 / 4, (40 + Rc / 2) / 4, (40 + Rc / 2) / 4, (40 + Rc) / 4};
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(naMetr[k], std::fabs(wyniki4[k]), 0.006) << "line " << k + 1;
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  wyniki::UsunScianyOdczytu(w);
}

// The wall x = 6 of the strip on walls read twice from .SSC, then once
// more as a line off the picture. Each drawn line writes the numbers of
// its end nodes on lime and, at its middle node, its axis y` across it in
// purple: the line runs along +Y, its third axis is vertical, so y` points
// along −X, 30 pixels. The second reading of the same nodes steps its label
// away from the first one's. With the picture's left margin moved past the
// middle node both lines are still summed and neither gets a label.
TEST_F(ProfilePlaskie, WallLineLabelsItsEndsAndAxesAndStepsARepeatedLine) {
  ASSERT_NO_FATAL_FAILURE(PasekNaScianach());
  OtworzReakcje();
  wyniki::Wyniki& w = wyniki::Stan();
  std::vector<std::int32_t> g{5};
  for (int j = 0; j <= 4; ++j) g.push_back(static_cast<std::int32_t>(WezelW(6, j * 0.5) + 1));
  std::vector<std::int32_t> dwa = g;
  dwa.insert(dwa.end(), g.begin(), g.end());
  ASSERT_EQ(PlikZadania((folder_ / "Test.SSC").string(), sizeof(std::int32_t)).ZapiszWszystkie(dwa), StanPliku::Ok);
  dialog = [&](ui::Form& f) {
    auto& d = dynamic_cast<wyniki::TFormOdczytR&>(f);
    d.RadioButtonSrednie.Click();
    d.ButtonOK.Click();
  };
  okno->OdczytReakcji.Click();
  ASSERT_EQ(w.ScianyOdczytu, dwa);
  Rysunek().Clear();
  okno->PaintBoxSzkicPaint();

  std::set<std::string> konce;
  std::vector<ui::TPoint> dlugosci;
  const ui::DrawOp* os = nullptr;
  for (const ui::DrawOp& op : Rysunek().Ops()) {
    if (op.Kind != ui::DrawKind::TextOut) continue;
    if (op.Brush.Color == ui::clLime) konce.insert(op.Text);
    if (op.Text.rfind("L=", 0) == 0) dlugosci.push_back(op.Points.at(0));
    if (op.Text == "y`" && op.Font.Color == ui::clPurple) os = &op;
  }
  // The model numbers of the ends (written row by row, 13 a row): 13 and 65.
  EXPECT_EQ(konce, (std::set<std::string>{"13", "65"}))
      << Rysunek().Listing().substr(0, 3000);
  ASSERT_EQ(dlugosci.size(), 2u) << Rysunek().Listing().substr(0, 3000);
  EXPECT_TRUE(dlugosci[0].X != dlugosci[1].X || dlugosci[0].Y != dlugosci[1].Y) << "the repeated line steps its label";
  ASSERT_NE(os, nullptr) << Rysunek().Listing().substr(0, 3000);
  const ui::TPoint srodek = w.Rysunek.PunktyEkranu.at(WezelW(6, 1));
  const ui::TPoint lewo = w.Rysunek.PunktyEkranu.at(WezelW(5, 1));
  const double ux = lewo.X - srodek.X, uy = lewo.Y - srodek.Y, d = std::hypot(ux, uy);
  const ui::TSize r = Rysunek().TextExtent("y`");
  const double lx = os->Points[0].X + r.cx / 2.0 - srodek.X, ly = os->Points[0].Y + r.cy / 2.0 - srodek.Y;
  EXPECT_GT((lx * ux + ly * uy) / d, 25) << "y` lies along −X beyond the 30 pixels of its shaft";
  EXPECT_LT(std::fabs(lx * uy - ly * ux) / d, 8) << "and across the line";

  // The middle node out of the picture.
  w.Rysunek.MiejscaOdczytu.erase(
      std::remove_if(w.Rysunek.MiejscaOdczytu.begin(), w.Rysunek.MiejscaOdczytu.end(),
                     [](const auto& m) { return m.Rodzaj != wyniki::kOdczytSredniejSciany; }),
      w.Rysunek.MiejscaOdczytu.end());
  std::array<double, 6> mx{}, mn{};
  ui::RecordingCanvas c(2000, 2000);
  const int margines = w.Rysunek.LewyMargines;
  w.Rysunek.LewyMargines = srodek.X + 1;
  EXPECT_EQ(wyniki::RysujSrednieScian(w, c, 2000, 2000, mx, mn), 2) << "both lines are summed";
  w.Rysunek.LewyMargines = margines;
  for (const ui::DrawOp& op : c.Ops()) EXPECT_NE(op.Text.rfind("L=", 0), 0u) << op.Text;
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  wyniki::UsunScianyOdczytu(w);
}

}  // namespace
}  // namespace qd6::droga

namespace qd6::droga {
namespace {

using wyniki::TFormOdczytEps;
using wyniki::TFormOdczytSig;
using wyniki::TFormOdczytTna;
using wyniki::TOpcjeOdczytu;
using wyniki::Wyniki;

// The three dialogs on a task state alone (model type, variants, header
// bytes, kept records): what they show and what "OK" stores.
class DialogiPlaskie : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("QD6_UI", "headless", 1);
    w.NaglowekZadania.LiczbaSchematow = 2;
    w.BiezacyWariant = 1;
  }
  void Typ(int t) { w.NaglowekZadania.TypModelu = static_cast<std::uint8_t>(t); }
  Wyniki w;
};

TEST_F(DialogiPlaskie, StrainDialogByModelType) {
  struct Przypadek {
    int typ;
    bool epsZ;
    const char* uklad;
    bool obrocony;
  };
  const Przypadek przypadki[] = {
      {7, true, "główny", true}, {8, true, "główny", true}, {9, false, "elementowy", true}, {10, false, "elementowy", false}};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.typ);
    Typ(p.typ);
    w.Listy.OpcjeOdczytuOdksztalcen = {};
    w.Plaskie.Menu.SkladowaOdksztalcen = 4;  // "Gamma XY"
    TFormOdczytEps d(w, {}, false);
    d.FormActivate();
    EXPECT_EQ(d.CheckBoxZ.Visible(), p.epsZ);
    EXPECT_EQ(d.RadioButtonElem.Caption(), p.uklad);
    EXPECT_EQ(d.RadioButtonKat.Visible(), p.obrocony);
    // The first read-out takes the menu's component alone.
    EXPECT_TRUE(d.CheckBoxXY.Checked());
    EXPECT_FALSE(d.CheckBoxX.Checked() || d.CheckBoxY.Checked() || d.CheckBox_1.Checked());
    // The read-out form has its mode buttons and no distance box.
    EXPECT_TRUE(d.RadioButtonWar.Visible());
    EXPECT_FALSE(d.CheckBoxL.Visible());
  }
}

// The turned system of a wall's strains: the angle edit shows with
// "obrócony o ", the arrows step 10 degrees (from 5 down to −5, from 10
// down to 0) and "OK" stores the angle with fields 21 and 19.
TEST_F(DialogiPlaskie, StrainAngleArrowsAndStoredSystem) {
  Typ(8);
  w.Listy.OpcjeOdczytuOdksztalcen.Kat = 5;
  w.Listy.OpcjeOdczytuOdksztalcen.Pole(1) = 1;
  TFormOdczytEps d(w, {}, false);
  d.FormActivate();
  EXPECT_FALSE(d.EditKat.Visible());
  d.RadioButtonKat.Click();
  EXPECT_TRUE(d.EditKat.Visible() && d.CheckBoxUklad.Visible());
  EXPECT_EQ(d.EditKat.Text(), "5°");
  d.UpDownKat.UserClick(ui::btPrev);
  EXPECT_EQ(d.EditKat.Text(), "-5°");
  d.EditKat.SetText("10°");
  d.UpDownKat.UserClick(ui::btPrev);
  EXPECT_EQ(d.EditKat.Text().back(), '\xB0');
  EXPECT_EQ(wyniki::TekstNaLiczbe(wyniki::Stan().Liczby, d.EditKat.Text()), 0);
  d.UpDownKat.UserClick(ui::btNext);
  d.UpDownKat.UserClick(ui::btNext);
  d.ButtonOKClick();
  const TOpcjeOdczytu& o = w.Listy.OpcjeOdczytuOdksztalcen;
  EXPECT_EQ(o.Pole(21), 1);
  EXPECT_EQ(o.Pole(19), 0);
  EXPECT_DOUBLE_EQ(o.Kat, 20);
  EXPECT_EQ(o.Pole(1), 1);
}

TEST_F(DialogiPlaskie, StressDialogOffersWhatTheShownValuesHave) {
  Typ(9);
  // An envelope without a leading component: no principal values, no
  // reduced stress, nothing through the thickness.
  w.BiezacyWariant = 0;
  w.NaglowekZadania.RodzajPlyty = 1;
  {
    TFormOdczytSig d(w, {}, false);
    d.FormActivate();
    for (ui::Control* c : std::initializer_list<ui::Control*>{&d.CheckBoxS1, &d.CheckBoxS2, &d.CheckBoxAlfa,
                                                              &d.CheckBoxTMax, &d.CheckBoxReduk,
                                                              &d.ComboBoxHipoteza, &d.CheckBoxGr})
      EXPECT_FALSE(c->Visible()) << c->Name();
    EXPECT_FALSE(d.CheckBoxSZ.Visible());
    EXPECT_EQ(d.RadioButtonElem.Caption(), "główny");
  }
  // A variant of a plate without thickness multipliers and of the plain
  // kind: no read-out through the thickness; of the ribbed kind: offered.
  w.BiezacyWariant = 1;
  for (int rodzaj : {0, 1}) {
    w.NaglowekZadania.RodzajPlyty = static_cast<std::uint8_t>(rodzaj);
    TFormOdczytSig d(w, {}, false);
    d.FormActivate();
    EXPECT_EQ(d.CheckBoxGr.Visible(), rodzaj == 1);
    EXPECT_TRUE(d.CheckBoxS1.Visible() && d.CheckBoxReduk.Visible());
  }
}

// A first read-out with "Sigma 1" in the menu opens with sig1 alone; the
// through-thickness box leaves σx and σy in the element system with the
// axes drawn and locks the groups; "Razem Max/Min" of the envelope's
// read-out comes back from field 24; a hypothesis 0 becomes Huber's.
TEST_F(DialogiPlaskie, StressReadOutFieldsAndHypothesis) {
  Typ(10);
  w.Plaskie.Menu.SkladowaNaprezen = 5;
  w.NaglowekZadania.HipotezaWytezenia = 0;
  {
    TFormOdczytSig d(w, {}, false);
    d.FormActivate();
    EXPECT_EQ(w.NaglowekZadania.HipotezaWytezenia, 6);
    EXPECT_EQ(d.ComboBoxHipoteza.ItemIndex(), 5);
    EXPECT_FALSE(d.ComboBoxHipoteza.Enabled());
    EXPECT_TRUE(d.CheckBoxS1.Checked());
    for (ui::CheckBox* c : {&d.CheckBoxSX, &d.CheckBoxSY, &d.CheckBoxTXY, &d.CheckBoxS2, &d.CheckBoxTMax})
      EXPECT_FALSE(c->Checked()) << c->Name();
    EXPECT_EQ(d.CheckBoxSX.Caption(), "sig x`");
    ASSERT_TRUE(d.CheckBoxGr.Visible());
    d.CheckBoxGr.Click();
    EXPECT_TRUE(d.CheckBoxSX.Checked() && d.CheckBoxSY.Checked());
    EXPECT_FALSE(d.CheckBoxS1.Checked());
    EXPECT_TRUE(d.RadioButtonElem.Checked() && d.CheckBoxUklad.Checked());
    EXPECT_FALSE(d.GroupBox2.Enabled() || d.GroupBox3.Enabled());
    d.CheckBoxGr.Click();
    EXPECT_TRUE(d.GroupBox2.Enabled() && d.GroupBox3.Enabled());
    d.ComboBoxHipoteza.SetItemIndex(1);
    d.ButtonOKClick();
    EXPECT_EQ(w.NaglowekZadania.HipotezaWytezenia, 2);
    const TOpcjeOdczytu& o = w.Listy.OpcjeOdczytuNaprezenPlaskich;
    EXPECT_EQ(std::vector<int>(o.Pola.begin(), o.Pola.begin() + 6), (std::vector<int>{1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(o.Pole(17), 1);
    EXPECT_EQ(o.Pole(19), 1);
  }
  w.BiezacyWariant = 0;
  BajtNaglowka(w.NaglowekZadania, wyniki::OgWiodacaNaprezen) = 1;
  {
    TFormOdczytSig d(w, {}, false);
    d.FormActivate();
    EXPECT_FALSE(d.CheckBoxRazem.Visible());
    d.RadioButtonZmienne.Click();
    ASSERT_TRUE(d.CheckBoxRazem.Visible());
    d.CheckBoxRazem.Click();
    d.ButtonOKClick();
    EXPECT_EQ(w.Listy.OpcjeOdczytuNaprezenPlaskich.Pole(24), 1);
    EXPECT_EQ(w.Listy.OpcjeOdczytuNaprezenPlaskich.Pole(15), 1);
    EXPECT_EQ(w.Listy.OpcjeOdczytuNaprezenPlaskich.Pole(16), 0);
  }
  TFormOdczytSig d(w, {}, false);
  d.FormActivate();
  EXPECT_TRUE(d.RadioButtonZmienne.Checked());
  EXPECT_TRUE(d.CheckBoxRazem.Visible() && d.CheckBoxRazem.Checked());
}

TEST_F(DialogiPlaskie, TransverseDialogComponentsAndNodeForces) {
  Typ(9);
  TOpcjeOdczytu& l = w.Listy.OpcjeListyPoprzecznych;
  struct Przypadek {
    std::vector<int> pola;
    const char* zaznaczony;
  };
  const Przypadek przypadki[] = {{{1, 2}, "RadioButtonXY"}, {{1, 2, 18}, "RadioButtonS"}, {{3, 18}, "RadioButtonS"},
                                 {{2}, "RadioButtonY"},     {{3}, "RadioButtonT"},       {{1}, "RadioButtonX"}};
  for (const Przypadek& p : przypadki) {
    l = {};
    for (int k : p.pola) l.Pole(k) = 1;
    TFormOdczytTna d(w, {}, true);
    d.FormActivate();
    for (ui::RadioButton* r : {&d.RadioButtonX, &d.RadioButtonY, &d.RadioButtonXY, &d.RadioButtonT, &d.RadioButtonS})
      EXPECT_EQ(r->Checked(), r->Name() == p.zaznaczony) << p.zaznaczony << " / " << r->Name();
  }
  // "Siły" then "Oblicz średnią" ticks "Odległość" too; both are stored.
  l = {};
  {
    TFormOdczytTna d(w, {}, true);
    d.FormActivate();
    EXPECT_FALSE(d.CheckBoxSrednie.Visible());
    d.RadioButtonS.Click();
    ASSERT_TRUE(d.CheckBoxSrednie.Visible());
    d.CheckBoxSrednie.Click();
    EXPECT_TRUE(d.CheckBoxOdl.Checked());
    d.ButtonOKClick();
    EXPECT_EQ(l.Pole(18), 1);
    EXPECT_EQ(l.Pole(22), 1);
    EXPECT_EQ(l.Pole(16), 1);
  }
  // Away from "Siły" the mean is hidden and not stored.
  {
    TFormOdczytTna d(w, {}, true);
    d.FormActivate();
    EXPECT_TRUE(d.CheckBoxSrednie.Checked());
    d.RadioButtonXY.Click();
    d.ButtonOKClick();
    EXPECT_EQ(std::vector<int>(l.Pola.begin(), l.Pola.begin() + 3), (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(l.Pole(18), 0);
    EXPECT_EQ(l.Pole(22), 0);
  }
  // The read-out form of a wall: no node forces, no distance; the
  // read-out record is the one edited.
  Typ(8);
  TFormOdczytTna d(w, {}, false);
  d.FormActivate();
  EXPECT_FALSE(d.RadioButtonS.Visible() || d.CheckBoxOdl.Visible());
  EXPECT_TRUE(d.RadioButtonLista.Visible());
  d.RadioButtonT.Click();
  d.ButtonOKClick();
  EXPECT_EQ(w.Listy.OpcjeOdczytuPoprzecznych.Pole(3), 1);
  EXPECT_EQ(l.Pole(3), 0);
}


// The reaction list profile on a task state: its boxes by the restrained
// directions or by the model type, their ticks from a confirmed read-out
// or from the main window, the nodes' own systems offered for walls under
// a plate.
TEST_F(DialogiPlaskie, ReactionProfileBoxesAndTheirTicks) {
  using wyniki::TFormProfilRea;
  // A plane frame on fixed feet, no node systems: X, Z and the fixing
  // moment about Y, named as in the global system.
  Typ(4);
  w.PodparteKierunki = {1, 0, 1, 0, 1, 0};
  w.SkladoweReakcji = {1, 0, 1, 0, 1, 0};
  w.Menu.PokazReakcje = true;
  {
    TFormProfilRea d(w);
    d.FormActivate();
    EXPECT_FALSE(d.RadioButtonWez.Visible());
    const std::vector<bool> widoczne{d.CheckBoxX.Visible(),  d.CheckBoxY.Visible(),  d.CheckBoxZ.Visible(),
                                     d.CheckBoxXx.Visible(), d.CheckBoxYy.Visible(), d.CheckBoxZz.Visible()};
    EXPECT_EQ(widoczne, (std::vector<bool>{true, false, true, false, true, false}));
    // No read-out confirmed: the reactions the window shows, RX and RZ.
    EXPECT_TRUE(d.CheckBoxX.Checked() && d.CheckBoxZ.Checked());
    EXPECT_FALSE(d.CheckBoxYy.Checked());
    d.ButtonOKClick();
    EXPECT_EQ(std::vector<bool>(w.Listy.ProfilReakcji.Skladowe.begin(), w.Listy.ProfilReakcji.Skladowe.end()),
              (std::vector<bool>{true, false, true, false, false, false}));
  }
  // After a read-out confirmed with the fixing moment about Y alone.
  w.Listy.OpcjeOdczytuReakcji = {};
  w.Listy.OpcjeOdczytuReakcji.Pole(12) = 2;
  w.Listy.OpcjeOdczytuReakcji.Pole(5) = 1;
  {
    TFormProfilRea d(w);
    d.FormActivate();
    EXPECT_TRUE(d.CheckBoxYy.Checked());
    EXPECT_FALSE(d.CheckBoxX.Checked() || d.CheckBoxZ.Checked());
  }
  // The envelope without its permanent cases hides the kind of values.
  w.BiezacyWariant = 0;
  w.Menu.BezStalych = true;
  {
    TFormProfilRea d(w);
    d.FormActivate();
    EXPECT_FALSE(d.GroupBox3.Visible());
  }
  w.Menu.BezStalych = false;
  w.BiezacyWariant = 1;

  // A plate: point supports alone offer no own systems; a wall support
  // type (kind 4) in .TYP does, and the own system names the boxes x`, y`.
  Typ(9);
  w.PodparteKierunki = {0, 0, 1, 1, 1, 0};
  const std::filesystem::path folder =
      std::filesystem::path(qd6::test::KatalogRoboczy()) / "ProfilReakcjiPlyty";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  w.Folder = folder.string();
  w.NazwaZadania = "P";
  {
    TFormProfilRea d(w);
    d.FormActivate();
    EXPECT_FALSE(d.RadioButtonWez.Visible());
    EXPECT_TRUE(d.RadioButtonGlob.Visible() && d.RadioButtonGlob.Checked());
  }
  TTypPodpory typ{};
  typ.Rodzaj = TRodzajPodpory::Sciana;
  ASSERT_EQ(w.Plik("TYP", sizeof(TTypPodpory)).ZapiszWszystkie(std::vector<TTypPodpory>{typ}), StanPliku::Ok);
  TFormProfilRea d(w);
  d.FormActivate();
  ASSERT_TRUE(d.RadioButtonWez.Visible());
  EXPECT_TRUE(d.RadioButtonGlob.Checked());
  // Each box, option and the system buttons give the focus back to "OK".
  for (ui::Control* c : std::initializer_list<ui::Control*>{&d.CheckBoxZ, &d.CheckBoxSumy, &d.CheckBoxOdl,
                                                            &d.RadioButtonObl, &d.RadioButtonChar}) {
    d.CheckBoxSred.SetFocus();
    c->Click();
    c->Click();
    EXPECT_EQ(d.ActiveControl(), &d.ButtonOK) << c->Name();
  }
  // Global axes of a plate with held turns: Z and both fixing moments.
  EXPECT_TRUE(d.CheckBoxZ.Visible() && d.CheckBoxXx.Visible() && d.CheckBoxYy.Visible());
  d.RadioButtonWez.Click();
  EXPECT_EQ(d.CheckBoxXx.Caption(), "MomUtw.x`");
  EXPECT_EQ(d.CheckBoxYy.Caption(), "MomUtw.y`");
  d.RadioButtonGlob.Click();
  EXPECT_EQ(d.CheckBoxXx.Caption(), "MomUtw.X");
  d.RadioButtonWez.Click();
  d.ButtonOKClick();
  EXPECT_TRUE(w.Listy.ProfilReakcji.Pole11);
  std::filesystem::remove_all(folder);
}

// The frame of the reaction list profile follows the groups shown (no
// weight box here): for a variant the kind of values stands 4 pixels below
// the options (which end at 4 + 116 = 120), 124 to 174, the frame reaches
// 174, "OK" ends a pixel above it and the window is 40 pixels taller; for
// the envelope with "Bez Stałych" the kind of values is hidden and the
// frame is as high as the component group (4 to 144).
TEST_F(DialogiPlaskie, ReactionProfileFrameFollowsTheGroupsShown) {
  using wyniki::TFormProfilRea;
  Typ(4);
  w.PodparteKierunki = {1, 0, 1, 0, 1, 0};
  const struct {
    int wariant;
    bool bezStalych, rodzaj;
    int spod;
  } przypadki[] = {{1, false, true, 174}, {0, true, false, 144}, {0, false, true, 174}};
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.wariant);
    w.BiezacyWariant = c.wariant;
    w.Menu.BezStalych = c.bezStalych;
    TFormProfilRea d(w);
    d.FormActivate();
    ASSERT_EQ(d.GroupBox3.Visible(), c.rodzaj);
    if (c.rodzaj) { EXPECT_EQ(d.GroupBox3.Top(), 124); }
    EXPECT_EQ(d.Bevel3.Top() + d.Bevel3.Height(), c.spod);
    EXPECT_EQ(d.Bevel4.Height(), d.Bevel3.Height());
    EXPECT_EQ(d.ButtonOK.Top() + d.ButtonOK.Height(), c.spod - 1);
    EXPECT_EQ(d.Height(), c.spod + 40);
  }
}

// The variant labels and attribute texts of the full lists: with 10 base
// variants, variant 12 whose record starts with 3 reads 12.3/2; a
// conditional variant in groups 2 and 5 reads "Warunkowy 2,5".
TEST_F(DialogiPlaskie, FullListLabelsAndAttributes) {
  w.NaglowekZadania.LiczbaSchematow = 10;
  w.NaglowekZadania.LiczbaWariantowDodanych = 2;
  std::vector<TSchematObciazen> s(12);
  s[11].SchematZrodlowy = 3;
  s[6].SchematZrodlowy = 3;
  s[2].GrupyWykluczen[0] = 2;
  s[2].GrupyWykluczen[2] = 5;
  w.AtrybutyWariantow = {1, 2, 3, 4, 0, -1, 5, 10, 7, 2, 1, 2};
  EXPECT_EQ(wyniki::EtykietaWariantu(w, s, 12), "  12.3/2");
  EXPECT_EQ(wyniki::EtykietaWariantu(w, s, 7), "  7.3");
  EXPECT_EQ(wyniki::EtykietaWariantu(w, s, 1), "  1");
  const std::vector<std::string> atrybuty{" Stały",   " Zmienny",  " Warunkowy 2,5", " Zależny", " Wyłączony",
                                          " Stały",   " Komb.EN",  " Stały(1)",      "",         " Zmienny"};
  for (int v = 1; v <= 10; ++v) EXPECT_EQ(wyniki::TekstAtrybutu(w, s, v), atrybuty[v - 1]) << v;
}

}  // namespace
}  // namespace qd6::droga
