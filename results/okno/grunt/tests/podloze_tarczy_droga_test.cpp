// The subgrade of a wall (model type 8, in XY) read at picked nodes in the
// results window: a wall 2 m long, 1 m high, 0,2 m thick (γ = 24 kN/m³,
// ν = 0) of two elements, resting with its foot (nodes 1, 2, 3) on Winkler
// springs of k = 10 MPa/m normal and along the edge, written through the
// editor's store and solved by the real Kalder6; the subgrade layer entered
// by its button, the read-out and the list started from its menu, the
// nodes picked by a window as a user drags it.
//
// Closed form: the foot carries the weight γ t B H = 9,6 kN over its
// contact area B t = 0,4 m², so the normal pressure is γ H = 24 kPa at
// every node (ν = 0 leaves every column of the wall alike, and the edge
// nodes take half the springs of the middle one). Forces of 1, 2, 1 kN
// along X at the foot nodes (4 kN, the same shares) shift the foot
// rigidly against the tangential springs: 4 / 0,4 = 10 kPa along the
// edge, with no moment, as they act at the springs' level. A variable
// case of half the weight adds 12 kPa of normal pressure and nothing
// along the edge, so the envelope's maximum is 36 kPa and its minimum
// 24 kPa, along the edge 10 kPa both.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/rekordy_podpor.h"
#include "results/listy/odczyt_odporu.h"
#include "results/linie_wykresu.h"
#include "results/odpory_podloza.h"
#include "results/okno/wykresy/okno_wykresu.h"
#include "results/okno/grunt/podloze_okna.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "results/okno/warianty/warianty_okna.h"

namespace qd6::droga {
namespace {

constexpr double kGammaTarczy = 24, kTPodlozeTarczyDroga = 0.2, kBTarczy = 2, kHTarczy = 1, kKTarczy = 10;
constexpr double kNormalny = kGammaTarczy * kHTarczy;       // kPa
constexpr double kStyczny = 4.0 / (kBTarczy * kTPodlozeTarczyDroga);     // kPa
constexpr double kZmienny = 0.5 * kGammaTarczy * kHTarczy;  // kPa

class PodlozeTarczy : public PlytaWOknie {
 protected:
  // The wall on its springs; `zmienny` adds the variable case of half the
  // weight.
  void Tarcza(bool zmienny) {
    std::vector<TWezel> wezly;
    std::vector<TElementPlaski> el;
    SiatkaTarczy(kBTarczy, kHTarczy, kTPodlozeTarczyDroga, kGammaTarczy, 2, 1, wezly, el);
    H().RodzajPodloza = 3;
    Zapisz(8, wezly, {}, el, {});
    ASSERT_NO_FATAL_FAILURE(TypPodloza(kKTarczy, true));
    std::vector<TPodlozeElementu> egr(2);
    egr[0].Element = 1, egr[0].Wezel1 = 1, egr[0].Wezel2 = 2, egr[0].Opis = 1;
    egr[1].Element = 2, egr[1].Wezel1 = 2, egr[1].Wezel2 = 3, egr[1].Opis = 1;
    ASSERT_EQ(P_().EGR.ZapiszWszystkie(egr), StanPliku::Ok);
    TSchematObciazen g = Schemat(), q = Schemat();
    g.Nazwa.Ustaw("Ciężar i przesuw");
    g.Grawitacja[1] = -1;
    g.SilySkupione = 1;
    g.Atrybut = Staly;
    q.Nazwa.Ustaw("Użytkowe");
    q.Grawitacja[1] = -0.5;
    q.Atrybut = Zmienny;
    for (TSchematObciazen* s : {&g, &q}) s->Mnoznik[0] = s->Mnoznik[1] = s->Mnoznik[2] = 1;
    if (zmienny) Schematy({g, q});
    else Schematy({g});
    ASSERT_EQ(P_().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(1, {1, 0, 0}), Sila(2, {2, 0, 0}),
                                                                   Sila(3, {1, 0, 0})}),
              StanPliku::Ok);
    ASSERT_NO_FATAL_FAILURE(Licz());
    Otworz(false);
    okno->SpeedButtonOdpory.Click();
    ASSERT_TRUE(wyniki::Stan().Warstwa.Podloze);
  }
  wyniki::PodlozeOkna& O() { return *okno->Podloze; }
  // The read-out labels of the picture ending in " kPa".
  std::vector<std::string> Etykiety() {
    std::vector<std::string> v;
    for (const std::string& t : Rysunek().Texts())
      if (t.size() > 4 && t.compare(t.size() - 4, 4, " kPa") == 0 && t.find('=') != std::string::npos) v.push_back(t);
    return v;
  }
  std::vector<std::string> Odmaluj() {
    Rysunek().Clear();
    okno->PaintBoxSzkicPaint();
    return Etykiety();
  }
};

// "Odczyt wartości" picks the middle foot node (2), where both edges end:
// its label is the normal pressure "N=" 24 kPa; "Odpór T" turns it into
// the pressure along the edge, 10 kPa. A node of the wall's top, which no
// supported edge ends at, gets no label.
TEST_F(PodlozeTarczy, ReadOutAtAFootNodeGivesThePressuresOfItsEdge) {
  ASSERT_NO_FATAL_FAILURE(Tarcza(false));
  wyniki::Wyniki& w = wyniki::Stan();
  ui::MenuItem* odczyt = O().Odp.Pozycja("OdczytOdporu");
  ASSERT_TRUE(odczyt->Visible());
  odczyt->Click();
  ASSERT_TRUE(w.Rysunek.WyborWToku);
  OknoWezlow(2, 2);
  std::vector<std::int32_t> wezly;
  for (const auto& m : w.Rysunek.MiejscaOdczytu)
    if (m.Rodzaj == wyniki::kOdczytOdporu) {
      EXPECT_EQ(m.Element, 0);
      wezly.push_back(m.Wezel);
    }
  EXPECT_EQ(wezly, std::vector<std::int32_t>{Pozycja(2)});
  std::vector<std::string> e = Odmaluj();
  ASSERT_EQ(e.size(), 1u) << Rysunek().Listing().substr(0, 3000);
  ASSERT_EQ(e[0].rfind("N=", 0), 0u) << e[0];
  EXPECT_NEAR(Liczba(e[0].substr(2)), kNormalny, 0.01) << e[0];

  ui::MenuItem* styczny = O().Odp.Pozycja("StycznyX");
  ASSERT_TRUE(styczny->Visible());
  EXPECT_EQ(styczny->Caption(), "Odpór T");
  styczny->Click();
  e = Odmaluj();
  ASSERT_EQ(e.size(), 1u) << Rysunek().Listing().substr(0, 3000);
  ASSERT_EQ(e[0].rfind("T=", 0), 0u) << e[0];
  EXPECT_NEAR(std::fabs(Liczba(e[0].substr(2))), kStyczny, 0.01) << e[0];

  // The top's middle node: a place, but no edge ends there.
  odczyt->Click();
  OknoWezlow(5, 5);
  EXPECT_EQ(Odmaluj().size(), 1u);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// "Wykresy" of the full menu: the foot's end nodes (0, 0) and (2, 0)
// clicked make the line over the three foot nodes, at 0, 1 and 2 m, with
// the normal pressure 24 kPa at each in the window "Odpór podłoża" [kPa];
// with "Odpór T" the pressure along the edge, 10 kPa. Only the foot nodes
// are marked to pick; "Zakończ" ends the pick.
TEST_F(PodlozeTarczy, DiagramAlongTheFootGivesThePressureAtEachNode) {
  ASSERT_NO_FATAL_FAILURE(Tarcza(false));
  wyniki::Wyniki& w = wyniki::Stan();
  ui::MenuItem& wykresy = *O().Odp.Pozycja("WykresyOdp");
  EXPECT_FALSE(wykresy.Visible()) << "the full menu only";
  PelneMenu();
  okno->SpeedButtonOdpory.Click();
  ASSERT_TRUE(wykresy.Visible());
  const std::vector<std::int32_t> stopa{WezelW(0, 0), WezelW(1, 0), WezelW(2, 0)};
  const struct {
    const char* skladowa;
    double wartosc;
  } przypadki[] = {{"Odpor", kNormalny}, {"StycznyX", kStyczny}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.skladowa);
    O().Odp.Pozycja(p.skladowa)->Click();
    wykresy.Click();
    ASSERT_TRUE(w.LinieWykresu.WyborLiniiWykresu);
    EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wykres odporów - wybierz odcinek");
    std::vector<std::int32_t> oznaczone;
    for (std::size_t i = 0; i < w.Rysunek.IkonyWezlow.size(); ++i)
      if (w.Rysunek.IkonyWezlow[i]) oznaczone.push_back(static_cast<std::int32_t>(i + 1));
    EXPECT_EQ(oznaczone, stopa);
    KliknijWezel(0, 0);
    KliknijWezel(2, 0);
    wyniki::TFormWykres* d = wyniki::OknoWykresu(*okno);
    ASSERT_NE(d, nullptr) << (komunikaty.empty() ? "" : komunikaty.front());
    EXPECT_EQ(w.Rysunek.ZbiorWyboru, stopa);
    const std::vector<wyniki::TPunktWykresu>& l = w.LinieWykresu.PunktyWykresu;
    ASSERT_EQ(l.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
      EXPECT_NEAR(l[k].Stacja, static_cast<double>(k), 1e-9) << k;
      EXPECT_NEAR(std::fabs(l[k].Wartosc), p.wartosc, 0.01) << k;
    }
    d->PaintBox.Paint();
    EXPECT_EQ(d->Caption().rfind("Odpór podłoża", 0), 0u) << d->Caption();
    EXPECT_EQ(d->JednostkaWartosci, "[kPa]");
    d->ButtonOK.Click();
    okno->SpeedButtonZakoncz.Click();
    EXPECT_FALSE(w.LinieWykresu.WyborLiniiWykresu);
  }
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// The foot's diagram in the summed envelope of the weight with half of it
// variable: 36 kPa at each node with "Tylko maximum", 24 kPa with "Tylko
// minimum", and with "Pokaż razem" both lines, the maximum first.
TEST_F(PodlozeTarczy, EnvelopeDiagramAlongTheFootTakesItsSide) {
  ASSERT_NO_FATAL_FAILURE(Tarcza(true));
  wyniki::Wyniki& w = wyniki::Stan();
  PelneMenu();
  okno->SpeedButtonObwiednia.Click();
  okno->Warianty->SumujObw.Click();
  const struct {
    ui::MenuItem* strona;
    std::vector<double> linie;
  } przypadki[] = {{&okno->Warianty->MaxObw, {kNormalny + kZmienny}},
                   {&okno->Warianty->MinObw, {kNormalny}},
                   {&okno->Warianty->RazemObw, {kNormalny + kZmienny, kNormalny}}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.strona->Caption());
    p.strona->Click();
    okno->SpeedButtonOdpory.Click();
    ASSERT_EQ(w.BiezacyWariant, 0);
    O().Odp.Pozycja("WykresyOdp")->Click();
    KliknijWezel(0, 0);
    KliknijWezel(2, 0);
    wyniki::TFormWykres* d = wyniki::OknoWykresu(*okno);
    ASSERT_NE(d, nullptr) << (komunikaty.empty() ? "" : komunikaty.front());
    const std::vector<wyniki::TPunktWykresu>& l = w.LinieWykresu.PunktyWykresu;
    ASSERT_EQ(l.size(), 3 * p.linie.size());
    for (std::size_t j = 0; j < p.linie.size(); ++j)
      for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(l[3 * j + k].Wartosc, p.linie[j], 0.01) << j << " " << k;
    d->ButtonOK.Click();
    okno->SpeedButtonZakoncz.Click();
  }
}

// With "M" down the read-out asks "Odczyt odporu" first: a wall's boxes
// read "Odpór N" and "Styczny T"; ticking the tangential one beside the
// normal one takes the envelope's components away. Its "Pełna lista" at
// the middle foot node lists both variants: N = 24, T = 10 kPa under the
// weight and the push, N = 12 kPa, T = 0 under half the weight.
TEST_F(PodlozeTarczy, FullListAtAFootNodeGivesEachVariantsPressures) {
  ASSERT_NO_FATAL_FAILURE(Tarcza(true));
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_EQ(w.LiczbaWariantow(), 2);
  w.NaglowekZadania.MiejscaListy = 3;
  if (!okno->SpeedButtonMenu.Down()) okno->SpeedButtonMenu.Click();
  ASSERT_TRUE(okno->SpeedButtonMenu.Down());
  int dialogi = 0;
  auto stary = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& f) {
    auto* d = dynamic_cast<wyniki::TFormOdczytO*>(&f);
    if (!d) return stary(f);
    ++dialogi;
    EXPECT_EQ(d->CheckBoxNormal.Caption(), "Odpór N");
    EXPECT_EQ(d->CheckBoxStx.Caption(), "Styczny T");
    EXPECT_TRUE(d->CheckBoxStx.Visible());
    EXPECT_TRUE(d->GroupBox2.Enabled());
    d->CheckBoxNormal.SetChecked(true);
    d->CheckBoxStx.SetChecked(true);
    EXPECT_FALSE(d->RadioButtonNumZmienne.Enabled());
    d->RadioButtonPelnaLista.SetChecked(true);
    d->RadioButtonChar.SetChecked(true);
    d->ButtonOK.Click();
  };
  ChwytajListy();
  O().Odp.Pozycja("OdczytOdporu")->Click();
  ASSERT_EQ(dialogi, 1);
  ASSERT_TRUE(w.Rysunek.WyborWToku);
  OknoWezlow(2, 2);
  EXPECT_EQ(tytul, "Lista wartości odporów  (char.)");
  EXPECT_EQ(naglowki, (std::vector<std::string>{" Nw", " Nr", " N[kPa]", " T[kPa]", " Atrybut"}));
  ASSERT_EQ(wiersze.size(), 2u);
  const double N[2] = {kNormalny, kZmienny}, T[2] = {kStyczny, 0};
  for (std::size_t v = 0; v < 2; ++v) {
    ASSERT_EQ(wiersze[v].size(), 5u) << v;
    EXPECT_EQ(wiersze[v][1], std::to_string(v + 1));
    EXPECT_NEAR(Liczba(wiersze[v][2]), N[v], 0.01) << v;
    EXPECT_NEAR(std::fabs(Liczba(wiersze[v][3])), T[v], 0.01) << v;
  }
  const auto& M = w.Rysunek.MiejscaOdczytu;
  EXPECT_TRUE(std::none_of(M.begin(), M.end(), [](const auto& m) { return m.Rodzaj == wyniki::kOdczytOdporu; }));
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// "Lista wartości" over the foot lists each picked node once, under its
// number, with the normal and the tangential pressure: N = 24, T = 10 kPa
// in the variant; in the envelope "Tylko maximum" lists N = 36 kPa and
// "Tylko minimum" N = 24 kPa, T = 10 kPa both.
TEST_F(PodlozeTarczy, ListOverTheFootHasALineForEachNodeWithBothPressures) {
  ASSERT_NO_FATAL_FAILURE(Tarcza(true));
  wyniki::Wyniki& w = wyniki::Stan();
  ChwytajListy();
  struct Przypadek {
    const char* opis;
    ui::MenuItem* ksztalt;  // nullptr: the first variant
    double N;
  };
  for (const Przypadek& p : {Przypadek{"wariant", nullptr, kNormalny},
                             Przypadek{"max", &okno->Warianty->MaxObw, kNormalny + kZmienny},
                             Przypadek{"min", &okno->Warianty->MinObw, kNormalny}}) {
    SCOPED_TRACE(p.opis);
    if (p.ksztalt) {
      if (w.BiezacyWariant != 0) {
        okno->SpeedButtonObwiednia.Click();
        okno->Warianty->SumujObw.Click();
      }
      p.ksztalt->Click();
      okno->SpeedButtonOdpory.Click();
    }
    wiersze.clear();
    ui::MenuItem* lista = O().Odp.Pozycja("ListaOdporow");
    ASSERT_TRUE(lista->Visible());
    lista->Click();
    ASSERT_TRUE(w.Rysunek.WyborWToku);
    OknoWezlow(1, 3);
    EXPECT_EQ(naglowki, (std::vector<std::string>{"Nr", " N[kPa]", " T[kPa]"}));
    ASSERT_EQ(wiersze.size(), 3u);
    for (std::size_t r = 0; r < 3; ++r) {
      ASSERT_EQ(wiersze[r].size(), 3u);
      EXPECT_EQ(wiersze[r][0], std::to_string(r + 1));
      EXPECT_NEAR(Liczba(wiersze[r][1]), p.N, 0.01) << wiersze[r][1];
      EXPECT_NEAR(std::fabs(Liczba(wiersze[r][2])), kStyczny, 0.01) << wiersze[r][2];
    }
  }
  // Summing the envelope says once that it takes the weight in.
  std::erase(komunikaty, std::string("Ciężar własny uwzględniony"));
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

}  // namespace
}  // namespace qd6::droga
