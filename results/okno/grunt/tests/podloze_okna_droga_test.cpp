// The subgrade reactions in the results window as a user meets them: the
// 6 m x 6 m plate of the road tests with free edges, resting on a Winkler
// subsoil of k = 20 MPa/m under its own weight q = 10 kN/m², written
// through the editor's store and solved by the real Kalder6, opened by the
// results window; the layer entered by its button "Odpory", the
// presentations and the labels chosen in its menu, what the picture and
// the legend show read back.
//
// Closed form: a free plate under a uniform load on a uniform Winkler
// subsoil settles rigidly by w = q / k and is not bent, so the subsoil
// presses back with k w = q everywhere; the pressures sum to the load
// q a² = 360 kN acting at the plate's centre, and their mean is q. The
// mesh gives each node the springs of a quarter of each element around
// it; loaded by the same quarters of q (node forces) it settles rigidly
// too, and the map is q to the solver's rounding. Its own weight, spread
// over the nodes with the element's end moments, bends the free edges a
// little within the elastic length (some 1.4 m here): the mean and the
// resultant stay exact.
#include <QImage>

#include <algorithm>
#include <array>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <functional>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "common/plik_zadania.h"
#include "common/rekordy_podpor.h"
#include "common/rekordy_wynikow.h"
#include "results/odpory_podloza.h"
#include "common/naglowek_zadania.h"
#include "komunikaty/okno_podpisu.h"
#include "common/rejestr.h"
#include "results/listy/odczyt_odporu.h"
#include "results/listy/okno_listy.h"
#include "results/dialogi/mnozniki_grubosci.h"
#include "results/okno/grunt/dialog_ekwiwalentu.h"
#include "results/okno/dialogi_widoku.h"
#include "results/okno/warianty/dialog_skladnikow_obwiedni.h"
#include "results/okno/fragmenty/fragmenty_okna.h"
#include "results/okno/grunt/podloze_okna.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "results/okno/warianty/warianty_okna.h"

namespace qd6::droga {
namespace {

constexpr double kKPodlozeOknaDroga = 20;  // MPa/m

class PodlozeWOknie : public PlytaWOknie {
 protected:
  // The free plate on the Winkler subsoil of every one of its elements,
  // under its own weight or, with `wezlowe`, under q as node forces of
  // the nodes' quarters of the elements around them.
  void PlytaNaPodlozu(bool wezlowe = false) {
    H().RodzajPodloza = 3;
    ASSERT_NO_FATAL_FAILURE(Plyta(kN, false));
    if (wezlowe) {
      SchematSilWezlowych("Ciśnienie");
      ASSERT_EQ(P_().SKU.ZapiszWszystkie(SilyUdzialow(kQ)), StanPliku::Ok);
    }
    Podloze();
  }
  // The Winkler subsoil under every element of the plate.
  void Podloze() {
    TPodloze typ{};
    typ.Numer = 1;
    typ.C = static_cast<float>(kKPodlozeOknaDroga);
    ASSERT_EQ(P_().TGR.ZapiszWszystkie(std::vector<TPodloze>{typ}), StanPliku::Ok);
    std::vector<TPodlozeElementu> egr(kN * kN);
    for (int e = 0; e < kN * kN; ++e) egr[e].Element = e + 1, egr[e].Opis = 1;
    ASSERT_EQ(P_().EGR.ZapiszWszystkie(egr), StanPliku::Ok);
  }
  // The free plate on the subsoil under a permanent
  // case of q and a variable case of 2q, each as the node forces of the
  // nodes' quarters of the elements around them.
  // `gG`, `gQ`: the (+) multipliers of the two cases.
  void PlytaZDwomaPrzypadkami(float gG = 1, float gQ = 1) {
    H().RodzajPodloza = 3;
    ASSERT_NO_FATAL_FAILURE(Plyta(kN, false));
    TSchematObciazen g = Schemat(), q = Schemat();
    g.Nazwa.Ustaw("Stałe");
    q.Nazwa.Ustaw("Użytkowe");
    g.SilySkupione = q.SilySkupione = 1;
    for (int k = 0; k < 3; ++k) g.Mnoznik[k] = q.Mnoznik[k] = 1;
    g.Mnoznik[0] = gG;
    q.Mnoznik[0] = gQ;
    g.Atrybut = Staly;
    q.Atrybut = Zmienny;
    Schematy({g, q});
    const double h = kA / kN;
    std::vector<TSilaSkupiona> sily;
    for (int schemat = 1; schemat <= 2; ++schemat)
      for (int j = 0; j <= kN; ++j)
        for (int i = 0; i <= kN; ++i) {
          const double udzial = (i == 0 || i == kN ? 0.5 : 1.0) * (j == 0 || j == kN ? 0.5 : 1.0);
          sily.push_back(
              Sila(j * (kN + 1) + i + 1, {0, 0, static_cast<float>(-schemat * kQ * h * h * udzial)}, {}, schemat));
        }
    ASSERT_EQ(P_().SKU.ZapiszWszystkie(sily), StanPliku::Ok);
    Podloze();
  }
  TFormWyniki& OtworzNaPodlozu(bool wezlowe = false) {
    PlytaNaPodlozu(wezlowe);
    Licz();
    return Otworz(false);
  }
  wyniki::PodlozeOkna& O() { return *okno->Podloze; }
  // The subgrade read-out's dialog answered by `odpowiedz`; any other
  // window as before.
  void OdpowiadajDialogowiOdporu(std::function<void(wyniki::TFormOdczytO&)> odpowiedz) {
    auto stary = ui::App().ModalHandler;
    ui::App().ModalHandler = [stary, odpowiedz](ui::Form& okienko) {
      auto* d = dynamic_cast<wyniki::TFormOdczytO*>(&okienko);
      if (!d) return stary(okienko);
      odpowiedz(*d);
    };
  }
  // The subgrade list's dialog answered by `odpowiedz`; any other window
  // as before.
  void OdpowiadajProfilowiOdporow(std::function<void(wyniki::TFormProfilOdp&)> odpowiedz) {
    auto stary = ui::App().ModalHandler;
    ui::App().ModalHandler = [stary, odpowiedz](ui::Form& okienko) {
      auto* d = dynamic_cast<wyniki::TFormProfilOdp*>(&okienko);
      if (!d) return stary(okienko);
      odpowiedz(*d);
    };
  }
  // The resultant's label: "Z=" the load on the plane elements, q a², at
  // "X=", "Y=" the plate's centre.
  void WypadkowaWSrodku() {
    const std::vector<std::string> z = Napisy("Z=");
    ASSERT_EQ(z.size(), 1u) << Rysunek().Listing().substr(0, 3000);
    EXPECT_NEAR(Liczba(z[0].substr(2)), kQ * kA * kA, 0.5);
    const std::vector<std::string> xy = Napisy("X=");
    ASSERT_EQ(xy.size(), 1u);
    const std::size_t sr = xy[0].find("m;Y=");
    ASSERT_NE(sr, std::string::npos) << xy[0];
    EXPECT_NEAR(Liczba(xy[0].substr(2, sr - 2)), kA / 2, 0.01);
    EXPECT_NEAR(Liczba(xy[0].substr(sr + 4)), kA / 2, 0.01);
  }
  // The texts of the picture that begin with `poczatek`.
  std::vector<std::string> Napisy(const std::string& poczatek) {
    std::vector<std::string> n;
    for (const std::string& t : Rysunek().Texts())
      if (t.rfind(poczatek, 0) == 0) n.push_back(t);
    return n;
  }
};

// The window opens on the settlement, q / k = 0.5 mm; "Odpory" enters the
// layer with the map of the normal pressure: every element and every node
// at q, and a field of one value written as that value; "Liczby" writes q
// on every element.
TEST_F(PodlozeWOknie, MapaOdporuPlytyNaPodlozuWinkleraToObciazenie) {
  TFormWyniki& f = OtworzNaPodlozu(true);
  const std::vector<std::string> osiadanie = Napisy("0,5mm");
  EXPECT_FALSE(osiadanie.empty()) << "the settlement q / k";
  ASSERT_TRUE(f.SpeedButtonOdpory.Visible());
  ASSERT_TRUE(f.SpeedButtonOdpory.Enabled());
  Rysunek().Clear();
  f.SpeedButtonOdpory.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.Warstwa.Podloze);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  EXPECT_TRUE(O().Odp.Pozycja("MapyOdp")->Checked());
  EXPECT_TRUE(O().Odp.Pozycja("Odpor")->Checked());
  EXPECT_EQ(O().Odp.Pozycja("Odpor")->Caption(), "Odpór");
  // No tangential springs: the tangential items are not offered, and a
  // plate has one component, so no component panel.
  EXPECT_FALSE(O().Odp.Pozycja("StycznyX")->Visible());
  EXPECT_FALSE(f.PanelSklad.Visible());

  const auto& p = w.Plaskie;
  ASSERT_EQ(p.OdporyPlaskich.size(), static_cast<std::size_t>(kN * kN));
  for (int e = 1; e <= kN * kN; ++e) EXPECT_NEAR(p.WartosciElementowMapy.at(e), kQ, 1e-3 * kQ) << "element " << e;
  for (std::size_t n = 1; n < p.WartosciMapy.size(); ++n) EXPECT_NEAR(p.WartosciMapy[n], kQ, 1e-3 * kQ) << "node " << n;
  const std::vector<std::string> stala = Napisy(" Stała wartość= ");
  ASSERT_EQ(stala.size(), 1u);
  EXPECT_NEAR(Liczba(stala[0].substr(std::string(" Stała wartość= ").size())), kQ, 0.01) << stala[0];
  EXPECT_NE(stala[0].find("kPa"), std::string::npos);

  Rysunek().Clear();
  O().Odp.Pozycja("LiczbyOdp")->Click();
  EXPECT_TRUE(O().Odp.Pozycja("LiczbyOdp")->Checked());
  int liczby = 0;
  for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::TextOut)) {
    if (op->Text.empty() || !std::isdigit(static_cast<unsigned char>(op->Text[0]))) continue;
    EXPECT_NEAR(Liczba(op->Text), kQ, 0.01) << op->Text;
    ++liczby;
  }
  EXPECT_EQ(liczby, kN * kN) << "one number on each element";
}

// "Średni odpór" writes the area-weighted mean pressure, q; "Wypadkowa"
// the resultant: the whole load q a² at the plate's centre; both under the
// plate's own weight, whose edge bending leaves them exact.
TEST_F(PodlozeWOknie, SredniOdporIWypadkowaToObciazenieWSrodku) {
  TFormWyniki& f = OtworzNaPodlozu();
  f.SpeedButtonOdpory.Click();
  ASSERT_TRUE(wyniki::Stan().Warstwa.Podloze);
  Rysunek().Clear();
  O().Odp.Pozycja("SredniOdp")->Click();
  EXPECT_TRUE(O().Odp.Pozycja("SredniOdp")->Checked());
  const std::vector<std::string> s = Napisy("Średni odpór=");
  ASSERT_EQ(s.size(), 1u) << Rysunek().Listing().substr(0, 3000);
  EXPECT_NEAR(Liczba(s[0].substr(std::string("Średni odpór=").size())), kQ, 0.01);
  EXPECT_NE(s[0].find(" kPa"), std::string::npos);
  EXPECT_TRUE(Napisy("Wartość może być niefizyczna").empty()) << "a variant's mean is physical";
  // The edges' bending spreads the pressures over a range: the map is
  // drawn with its title and legend in kPa.
  // The title names the Winkler subsoil and sums the subgrade forces of
  // the variant: the whole load q a².
  const std::string tytul = "Odpór podłoża Winklera [kPa] (Z=";
  const std::vector<std::string> t = Napisy(tytul);
  ASSERT_EQ(t.size(), 1u) << Rysunek().Listing().substr(0, 3000);
  EXPECT_NEAR(std::fabs(Liczba(t[0].substr(tytul.size()))), kQ * kA * kA, 0.005 * kQ * kA * kA) << t[0];
  EXPECT_EQ(t[0].substr(t[0].size() - 3), "kN)");
  EXPECT_TRUE(f.PanelLegenda.Visible());
  EXPECT_EQ(P().LabelJedn->Caption(), "kPa");

  ASSERT_TRUE(O().Odp.Pozycja("Wypadkowa")->Visible());
  Rysunek().Clear();
  O().Odp.Pozycja("Wypadkowa")->Click();
  ASSERT_NO_FATAL_FAILURE(WypadkowaWSrodku());
}

// The envelope of a permanent case q and a variable case 2q, in
// characteristic values: the sums of the subgrade forces under the plate
// (which the soil lists print; the picture shows them for a variant only)
// carry with "Tylko maximum" the permanent case and the variable case that
// governs the maximum, (q + 2q) a² = 1080 kN by statics (a free plate's
// subsoil carries its whole load), with "Tylko minimum" the permanent case
// alone, q a²; in summation and in the automatic EN mode alike, each case
// counted once. (The automatic EN mode names every permanent variant among
// the variants of the extremes; they were added a second time.)
class PodlozeObwiedniWOknie : public PodlozeWOknie, public ::testing::WithParamInterface<bool> {};

TEST_P(PodlozeObwiedniWOknie, SumaOdporowObwiedniLiczyKazdyPrzypadekRaz) {
  PlytaZDwomaPrzypadkami();
  Licz();
  TFormWyniki& f = Otworz(false);
  wyniki::Wyniki& w = wyniki::Stan();
  f.Warianty->CharakterObw.Click();
  f.SpeedButtonObwiednia.Click();
  (GetParam() ? f.Warianty->AutomatEN : f.Warianty->SumujObw).Click();
  ASSERT_LE(w.BiezacyWariant, 0);
  ASSERT_TRUE(w.Menu.CharakterObw);
  ASSERT_EQ(w.Menu.AutomatEN, GetParam());
  f.SpeedButtonOdpory.Click();
  ASSERT_TRUE(w.Warstwa.Podloze);
  for (const auto& [pozycja, oczekiwane] : {std::pair{&f.Warianty->MaxObw, 3 * kQ * kA * kA}, std::pair{&f.Warianty->MinObw, kQ * kA * kA}}) {
    SCOPED_TRACE(pozycja->Caption());
    pozycja->Click();
    // The sums as a list reads them: the layer's pass over the records
    // under the envelope shape now ticked.
    ASSERT_TRUE(wyniki::OdporyPodlozaWarstwy(w));
    ASSERT_EQ(w.Plaskie.OdporyPlaskich.size(), static_cast<std::size_t>(kN * kN));
    EXPECT_NEAR(std::fabs(w.Plaskie.SumaOdporow[2]), oczekiwane, 0.002 * oczekiwane);
  }
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

INSTANTIATE_TEST_SUITE_P(Tryby, PodlozeObwiedniWOknie, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "AutomatEN" : "Sumowanie"; });

// "Odczyt wartości" of the subgrade menu: a window about an element labels
// it with its pressure "p=" q kPa (k w of the plate's rigid settlement
// w = q / k); the label goes with "Pokaż odczyty" and comes back with it.
TEST_F(PodlozeWOknie, OdczytOdporuPodElementemToObciazenie) {
  TFormWyniki& f = OtworzNaPodlozu(true);
  f.SpeedButtonOdpory.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(O().Odp.Pozycja("OdczytOdporu")->Visible());
  O().Odp.Pozycja("OdczytOdporu")->Click();
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Odczyt odporu podłoża - wybierz miejsce");
  Wybierz(ElementW(w, 2.75, 2.75));
  // The menu, popped up again, has the labels' item ticked.
  f.SpeedButtonOdpory.Click();
  EXPECT_TRUE(O().Odp.Pozycja("PokazOdczytyOdp")->Checked());
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  EXPECT_NEAR(Wartosc("p=", "kPa"), kQ, 0.01) << Rysunek().Listing().substr(0, 3000);
  O().Odp.Pozycja("PokazOdczytyOdp")->Click();
  EXPECT_FALSE(O().Odp.Pozycja("PokazOdczytyOdp")->Checked());
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  EXPECT_TRUE(Napisy("p=").empty());
  O().Odp.Pozycja("PokazOdczytyOdp")->Click();
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  EXPECT_EQ(Napisy("p=").size(), 1u);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// The subgrade read-out with "M" down asks its dialog first. The plate on
// the Winkler subsoil under a permanent case q and a variable case 2q
// (node forces of the nodes' quarters) settles rigidly in each: the
// pressure under every element is q and 2q. A plate's subgrade presses
// along its normal alone: the component group is disabled and OK keeps the
// normal one whatever the boxes show. "Pełna lista" lists both variants at
// the picked element: characteristic q and 2q; design values (the cases'
// (+) multipliers 1.1 and 1.3) 1.1 q and 1.3 · 2q. OK of the list removes
// the read-out's marks; the pick stays on for further places.
TEST_F(PodlozeWOknie, FullSubgradeListOfAPlateGivesEachVariantsLoad) {
  PlytaZDwomaPrzypadkami(1.1f, 1.3f);
  Licz();
  TFormWyniki& f = Otworz(false);
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_EQ(w.LiczbaWariantow(), 2);
  ASSERT_EQ(w.BiezacyWariant, 1);
  w.NaglowekZadania.MiejscaListy = 3;
  f.SpeedButtonOdpory.Click();
  ASSERT_TRUE(w.Warstwa.Podloze);
  if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  ASSERT_TRUE(f.SpeedButtonMenu.Down());
  int dialogi = 0;
  bool obliczeniowe = false;
  OdpowiadajDialogowiOdporu([&](wyniki::TFormOdczytO& dialog) {
    wyniki::TFormOdczytO* d = &dialog;
    ++dialogi;
    EXPECT_EQ(d->Caption(), "Odczyt odporu");
    EXPECT_FALSE(d->GroupBox2.Enabled()) << "a plate presses along its normal alone";
    EXPECT_TRUE(d->RadioButtonPelnaLista.Enabled()) << "two variants";
    EXPECT_FALSE(d->RadioButtonNumZmienne.Visible()) << "a variant is shown, not the envelope";
    EXPECT_FALSE(d->SpeedButtonUsun.Visible()) << "no read-out yet";
    d->CheckBoxNormal.SetChecked(false);
    d->RadioButtonPelnaLista.SetChecked(true);
    (obliczeniowe ? d->RadioButtonObl : d->RadioButtonChar).SetChecked(true);
    d->ButtonOK.Click();
  });
  ChwytajListy();
  const int e = ElementW(w, 2.75, 2.75);
  for (bool obl : {false, true}) {
    SCOPED_TRACE(obl ? "design" : "characteristic");
    obliczeniowe = obl;
    O().Odp.Pozycja("OdczytOdporu")->Click();
    ASSERT_EQ(dialogi, obl ? 2 : 1);
    EXPECT_EQ(w.Menu.ObliczenWar, obl);
    EXPECT_EQ(w.Listy.OpcjeOdczytuOdporu.Pole(3), 1) << "the normal component kept";
    EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Odczyt odporu podłoża - wybierz miejsce");
    Wybierz(e);
    EXPECT_EQ(tytul, obl ? "Lista wartości odporów  (obl.)" : "Lista wartości odporów  (char.)");
    EXPECT_EQ(naglowki, (std::vector<std::string>{" Lp", " Nr", " [kPa]", " Atrybut"}));
    ASSERT_EQ(wiersze.size(), 2u);
    const double p[2] = {obl ? 1.1 * kQ : kQ, obl ? 1.3 * 2 * kQ : 2 * kQ};
    for (std::size_t v = 0; v < 2; ++v) {
      ASSERT_EQ(wiersze[v].size(), 4u) << v;
      EXPECT_EQ(wiersze[v][0], v == 0 ? "1" : "-");
      EXPECT_EQ(wiersze[v][1], std::to_string(v + 1));
      EXPECT_NEAR(Liczba(wiersze[v][2]), p[v], 0.01 * p[v]) << v;
      EXPECT_EQ(wiersze[v][3], v == 0 ? "Stały" : "Zmienny");
    }
    const auto& M = w.Rysunek.MiejscaOdczytu;
    EXPECT_TRUE(std::none_of(M.begin(), M.end(), [](const auto& m) { return m.Rodzaj == wyniki::kOdczytOdporu; }));
    // The pick goes on; the user ends it.
    EXPECT_TRUE(f.SpeedButtonZakoncz.Visible());
    f.SpeedButtonZakoncz.Click();
  }
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// "Pełna lista" of the subgrade read-out at the two elements of the window
// about nodes 1 and 16 (elements 1 and 2 of the 12 × 12 mesh): while the
// list is open, the picture behind it labels the two places with their
// numbers in the list's "Lp" column, 1 and 2, and nothing else; the list's
// OK removes them, so the picture painted after has neither.
TEST_F(PodlozeWOknie, FullSubgradeListNumbersItsPlacesOnThePictureWhileItIsOpen) {
  PlytaZDwomaPrzypadkami(1.1f, 1.3f);
  Licz();
  TFormWyniki& f = Otworz(false);
  wyniki::Wyniki& w = wyniki::Stan();
  f.SpeedButtonOdpory.Click();
  ASSERT_TRUE(w.Warstwa.Podloze);
  if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  OdpowiadajDialogowiOdporu([](wyniki::TFormOdczytO& d) {
    d.RadioButtonPelnaLista.SetChecked(true);
    d.ButtonOK.Click();
  });
  auto ile = [this](const std::string& tekst) {
    const std::vector<std::string> t = Rysunek().Texts();
    return std::count(t.begin(), t.end(), tekst);
  };
  std::vector<std::string> lp;
  long jeden = -1, dwa = -1;
  auto stary = ui::App().ModalHandler;
  ui::App().ModalHandler = [&, stary](ui::Form& form) {
    auto* l = dynamic_cast<wyniki::TFormListy*>(&form);
    if (!l) return stary(form);
    for (const std::string& t : l->Lista.Max) {
      std::istringstream in(t);
      std::string x;
      in >> x;
      if (!x.empty() && std::all_of(x.begin(), x.end(), [](unsigned char c) { return std::isdigit(c); }))
        lp.push_back(x);
    }
    // The picture behind the list as the window paints it.
    Rysunek().Clear();
    f.PaintBoxSzkicPaint();
    jeden = ile("1");
    dwa = ile("2");
    l->ButtonOK.Click();
  };
  O().Odp.Pozycja("OdczytOdporu")->Click();
  OknoWezlow(1, 16);
  EXPECT_EQ(lp, (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(jeden, 1) << Rysunek().Listing().substr(0, 2000);
  EXPECT_EQ(dwa, 1);
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  EXPECT_EQ(ile("1"), 0);
  EXPECT_EQ(ile("2"), 0);
  f.SpeedButtonZakoncz.Click();
  ui::App().ModalHandler = stary;
}

// The full subgrade list saved through "Zapisz" of the list window: the
// caption line is the list's caption and "; " alone (the list is of every
// variant, not of the shown one); the headings; the picked element's line
// of each variant, q and 2q under the rigidly settling plate, with the
// variant's attribute.
TEST_F(PodlozeWOknie, SavedFullSubgradeListCarriesItsCaptionAloneAndEachVariantsLoad) {
  PlytaZDwomaPrzypadkami();
  Licz();
  TFormWyniki& f = Otworz(false);
  wyniki::Wyniki& w = wyniki::Stan();
  w.NaglowekZadania.MiejscaListy = 3;
  f.SpeedButtonOdpory.Click();
  ASSERT_TRUE(w.Warstwa.Podloze);
  if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  OdpowiadajDialogowiOdporu([](wyniki::TFormOdczytO& d) {
    d.RadioButtonPelnaLista.SetChecked(true);
    d.RadioButtonChar.SetChecked(true);
    d.ButtonOK.Click();
  });
  ZapisujListy("pelna_odporow");
  O().Odp.Pozycja("OdczytOdporu")->Click();
  Wybierz(ElementW(w, 2.75, 2.75));
  ASSERT_GE(zapisane.size(), 9u);
  EXPECT_EQ(zapisane[5], "Lista wartości odporów  (char.); ");
  EXPECT_EQ(Slowa(zapisane[6]), (std::vector<std::string>{"Lp", "Nr", "[kPa]", "Atrybut"}));
  for (std::size_t v = 0; v < 2; ++v) {
    SCOPED_TRACE(v);
    const std::vector<std::string> r = Slowa(zapisane[7 + v]);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0], v == 0 ? "1" : "-");
    EXPECT_EQ(r[1], std::to_string(v + 1));
    EXPECT_NEAR(Liczba(r[2]), (v + 1) * kQ, 0.01 * (v + 1) * kQ);
    EXPECT_EQ(r[3], v == 0 ? "Stały" : "Zmienny");
  }
  for (std::size_t i = 9; i < zapisane.size(); ++i) EXPECT_EQ(zapisane[i].find_first_not_of('-'), std::string::npos) << zapisane[i];
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// "Razem Max i Min" of the read-out dialog ("M" down, the envelope's
// components): the label of a picked element gives both extremes of the
// envelope in one line. The free plate on Winkler springs under a
// permanent case q and a variable case 2q settles rigidly, so the pressure
// is the load everywhere: maximum q + 2q, minimum q alone (characteristic,
// summation).
TEST_F(PodlozeWOknie, SubgradeReadOutWithBothExtremesLabelsMaxAndMin) {
  PlytaZDwomaPrzypadkami();
  Licz();
  TFormWyniki& f = Otworz(false);
  wyniki::Wyniki& w = wyniki::Stan();
  f.Warianty->CharakterObw.Click();
  f.SpeedButtonObwiednia.Click();
  f.Warianty->SumujObw.Click();
  ASSERT_LE(w.BiezacyWariant, 0);
  f.SpeedButtonOdpory.Click();
  ASSERT_TRUE(w.Warstwa.Podloze);
  f.Warianty->MaxObw.Click();
  if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  ASSERT_TRUE(f.SpeedButtonMenu.Down());
  int dialogi = 0;
  OdpowiadajDialogowiOdporu([&](wyniki::TFormOdczytO& d) {
    ++dialogi;
    ASSERT_TRUE(d.RadioButtonNumZmienne.Visible()) << "the envelope is shown";
    d.RadioButtonNumZmienne.Click();
    ASSERT_TRUE(d.CheckBoxRazem.Visible());
    d.CheckBoxRazem.Click();
    d.ButtonOK.Click();
  });
  O().Odp.Pozycja("OdczytOdporu")->Click();
  ASSERT_EQ(dialogi, 1);
  EXPECT_EQ(w.Listy.OpcjeOdczytuOdporu.Pole(24), 1);
  Wybierz(ElementW(w, 2.75, 2.75));
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  const std::vector<std::string> p = Napisy("p=");
  ASSERT_EQ(p.size(), 1u) << Rysunek().Listing().substr(0, 3000);
  const std::size_t kreska = p[0].find("kPa/");
  ASSERT_NE(kreska, std::string::npos) << p[0];
  ASSERT_EQ(p[0].substr(p[0].size() - 3), "kPa") << p[0];
  EXPECT_NEAR(Liczba(p[0].substr(2, kreska - 2)), 3 * kQ, 0.01 * kQ) << p[0];
  EXPECT_NEAR(Liczba(p[0].substr(kreska + 4, p[0].size() - kreska - 7)), kQ, 0.01 * kQ) << p[0];
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// "Lista wartości" of the subgrade with "M" down asks the list's dialog
// "Lista odporów" first. A plate presses along its normal alone: the
// component group is disabled, "Normalny" ticks itself again and OK keeps
// the normal component. "Odległość" gives the distance column: a window
// over two neighbouring elements of the 0,5 m mesh lists them 0 and 0,5 m
// apart (their centres), each under the load q = 10 kPa of the first
// case (the plate on springs settles rigidly). A variant has no pair of
// extremes: "Razem Max i Min" is hidden.
TEST_F(PodlozeWOknie, SubgradeListDialogKeepsTheNormalOfAPlateAndListsTheDistances) {
  PlytaZDwomaPrzypadkami();
  Licz();
  TFormWyniki& f = Otworz(false);
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_EQ(w.BiezacyWariant, 1);
  w.NaglowekZadania.MiejscaListy = 3;
  f.SpeedButtonOdpory.Click();
  if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  ChwytajListy();
  int dialogi = 0;
  OdpowiadajProfilowiOdporow([&](wyniki::TFormProfilOdp& d) {
    ++dialogi;
    EXPECT_EQ(d.Caption(), "Lista odporów");
    EXPECT_EQ(d.GroupBox1.Caption(), " Składowe ");
    EXPECT_EQ(d.CheckBoxNormal.Caption(), "Normalny");
    EXPECT_EQ(d.CheckBoxOdl.Caption(), "Odległość");
    EXPECT_EQ(d.SpeedButtonHelp.Caption(), "?");
    EXPECT_EQ(d.SpeedButtonHelp.Hint(), "Porada");
    EXPECT_EQ(d.SpeedButtonAnuluj.Caption(), "Anuluj");
    EXPECT_FALSE(d.GroupBox1.Enabled()) << "a plate presses along its normal alone";
    EXPECT_FALSE(d.CheckBoxRazem.Visible()) << "a variant is shown";
    EXPECT_TRUE(d.GroupBox2.Visible());
    EXPECT_FALSE(d.CheckBoxOdl.Checked());
    d.RadioButtonChar.Click();
    ASSERT_TRUE(d.CheckBoxNormal.Checked());
    d.CheckBoxNormal.Click();
    EXPECT_TRUE(d.CheckBoxNormal.Checked()) << "the normal cannot be unticked here";
    d.CheckBoxOdl.Click();
    d.ButtonOK.Click();
  });
  O().Odp.Pozycja("ListaOdporow")->Click();
  ASSERT_EQ(dialogi, 1);
  const wyniki::TOpcjeOdczytu& o = w.Listy.OpcjeListyOdporow;
  EXPECT_EQ(o.Pole(1), 0);
  EXPECT_EQ(o.Pole(2), 0);
  EXPECT_EQ(o.Pole(3), 1);
  EXPECT_EQ(o.Odleglosc, 1);
  ASSERT_TRUE(w.Rysunek.WyborWToku);
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Lista odporów podłoża - wybierz miejsce");
  const int e1 = ElementW(w, 2.75, 2.75), e2 = ElementW(w, 3.25, 2.75);
  const auto& S = w.Rysunek.SrodkiPlaskichEkranu;
  const ui::TPoint a = S.at(static_cast<std::size_t>(e1 - 1)), b = S.at(static_cast<std::size_t>(e2 - 1));
  okno->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, std::min(a.X, b.X) - 3, std::min(a.Y, b.Y) - 3);
  okno->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, std::max(a.X, b.X) + 3, std::max(a.Y, b.Y) + 3);
  EXPECT_EQ(tytul, "Lista odporów (char.)");
  EXPECT_EQ(naglowki, (std::vector<std::string>{"Nr", " [m]", " [kPa]"}));
  ASSERT_EQ(wiersze.size(), 2u);
  for (std::size_t r = 0; r < 2; ++r) {
    ASSERT_EQ(wiersze[r].size(), 3u) << r;
    EXPECT_NEAR(Liczba(wiersze[r][1]), r == 0 ? 0.0 : kA / kN, 1e-3) << r;
    EXPECT_NEAR(Liczba(wiersze[r][2]), kQ, 0.01 * kQ) << r;
  }
  EXPECT_FALSE(dwieListy);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// The list's dialog under the envelope (summation, characteristic):
// "Razem Max i Min" is shown and gives both boxes, the maxima q + 2q =
// 30 kPa and the minima q = 10 kPa under the picked element; "Anuluj"
// ends the command: no pick, the result buttons back.
TEST_F(PodlozeWOknie, SubgradeListDialogGivesBothExtremesOrEndsTheCommand) {
  PlytaZDwomaPrzypadkami();
  Licz();
  TFormWyniki& f = Otworz(false);
  wyniki::Wyniki& w = wyniki::Stan();
  w.NaglowekZadania.MiejscaListy = 3;
  f.Warianty->CharakterObw.Click();
  f.SpeedButtonObwiednia.Click();
  f.Warianty->SumujObw.Click();
  ASSERT_LE(w.BiezacyWariant, 0);
  f.SpeedButtonOdpory.Click();
  if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  ChwytajListy();
  bool anuluj = true;
  OdpowiadajProfilowiOdporow([&](wyniki::TFormProfilOdp& d) {
    if (anuluj) {
      d.SpeedButtonAnuluj.Click();
      return;
    }
    ASSERT_TRUE(d.CheckBoxRazem.Visible()) << "the envelope is shown";
    EXPECT_EQ(d.CheckBoxRazem.Caption(), "Razem Max i Min");
    d.CheckBoxRazem.Click();
    d.RadioButtonChar.Click();
    d.ButtonOK.Click();
  });
  O().Odp.Pozycja("ListaOdporow")->Click();
  EXPECT_FALSE(w.Rysunek.WyborWToku);
  EXPECT_TRUE(f.SpeedButtonOdpory.Enabled());
  EXPECT_FALSE(f.SpeedButtonZakoncz.Visible());
  anuluj = false;
  O().Odp.Pozycja("ListaOdporow")->Click();
  EXPECT_EQ(w.Listy.OpcjeListyOdporow.Pole(16), 1);
  ASSERT_TRUE(w.Rysunek.WyborWToku);
  Wybierz(ElementW(w, 2.75, 2.75));
  EXPECT_EQ(tytul, "Lista odporów MAX/MIN (char.)");
  EXPECT_TRUE(dwieListy);
  ASSERT_EQ(wiersze.size(), 1u);
  ASSERT_EQ(wierszeMin.size(), 1u);
  ASSERT_EQ(wiersze[0].size(), 2u);
  ASSERT_EQ(wierszeMin[0].size(), 2u);
  EXPECT_NEAR(Liczba(wiersze[0][1]), 3 * kQ, 0.01 * kQ);
  EXPECT_NEAR(Liczba(wierszeMin[0][1]), kQ, 0.01 * kQ);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// "Składniki obwiedni" of the subgrade read-out ("M" down, "Normalny"
// alone) at one element of the summed characteristic envelope of the
// permanent case q and the variable case 2q: the envelope window opens for
// the normal pressure alone (no " Dla " group) with both sides offered by
// "Razem Max i Min"; the maximum's values are q of variant 1 and 2q of
// variant 2, each by the factor 1, summing to 30 kPa; the minimum's are q
// of the permanent case alone.
TEST_F(PodlozeWOknie, SubgradeEnvelopeComponentsListTheVariantsOfEachExtreme) {
  PlytaZDwomaPrzypadkami();
  Licz();
  TFormWyniki& f = Otworz(false);
  wyniki::Wyniki& w = wyniki::Stan();
  w.NaglowekZadania.MiejscaListy = 3;
  f.Warianty->CharakterObw.Click();
  f.SpeedButtonObwiednia.Click();
  f.Warianty->SumujObw.Click();
  ASSERT_LE(w.BiezacyWariant, 0);
  f.SpeedButtonOdpory.Click();
  if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  ChwytajListy();
  std::vector<std::string> tytuly;
  std::vector<std::vector<std::vector<std::string>>> listy;
  std::vector<std::vector<std::string>> naglowkiList;
  int okna = 0;
  {
    auto listyOkna = ui::App().ModalHandler;
    ui::App().ModalHandler = [&, listyOkna](ui::Form& okienko) {
      auto* z = dynamic_cast<wyniki::TFormNumeryZ*>(&okienko);
      if (!z) {
        listyOkna(okienko);
        if (dynamic_cast<wyniki::TFormListy*>(&okienko)) {
          tytuly.push_back(tytul);
          listy.push_back(wiersze);
          naglowkiList.push_back(naglowki);
        }
        return;
      }
      ++okna;
      EXPECT_EQ(z->Caption(), "Obwiednia");
      EXPECT_FALSE(z->GroupBoxDla.Visible()) << "the normal pressure alone";
      EXPECT_TRUE(z->SpeedButtonWarMax.Enabled());
      EXPECT_TRUE(z->SpeedButtonWarMin.Enabled());
      z->SpeedButtonWarMax.Click();
      z->SpeedButtonWarMin.Click();
      z->ButtonOK.Click();
    };
  }
  OdpowiadajDialogowiOdporu([&](wyniki::TFormOdczytO& d) {
    d.CheckBoxNormal.SetChecked(true);
    d.CheckBoxStx.SetChecked(false);
    d.CheckBoxSty.SetChecked(false);
    ASSERT_TRUE(d.RadioButtonNumZmienne.Visible() && d.RadioButtonNumZmienne.Enabled());
    d.RadioButtonNumZmienne.Click();
    d.CheckBoxRazem.Click();
    d.ButtonOK.Click();
  });
  O().Odp.Pozycja("OdczytOdporu")->Click();
  EXPECT_EQ(w.Listy.OpcjeOdczytuOdporu.Pole(15), 1);
  Wybierz(ElementW(w, 2.75, 2.75));
  ASSERT_EQ(okna, 1);
  ASSERT_EQ(listy.size(), 2u);
  EXPECT_EQ(tytuly[0], "OdporyMAX");
  EXPECT_EQ(tytuly[1], "OdporyMIN");
  EXPECT_EQ(naglowkiList[0], (std::vector<std::string>{"Nr", " [kPa]", "Mnoż.", "Oblicz.", "Atrybut"}));
  // The maximum: a line per variant, then the sum.
  const auto& mx = listy[0];
  ASSERT_GE(mx.size(), 3u);
  for (std::size_t v = 0; v < 2; ++v) {
    ASSERT_GE(mx[v].size(), 4u) << v;
    EXPECT_EQ(mx[v][0], std::to_string(v + 1));
    EXPECT_NEAR(Liczba(mx[v][1]), (v + 1) * kQ, 0.01 * kQ) << v;
    EXPECT_NEAR(Liczba(mx[v][3]), (v + 1) * kQ, 0.01 * kQ) << v;
  }
  const auto suma = std::find_if(mx.begin(), mx.end(), [](const auto& z) { return !z.empty() && z[0] == "Suma:"; });
  ASSERT_NE(suma, mx.end());
  EXPECT_NEAR(Liczba((*suma)[1]), 3 * kQ, 0.03 * kQ);
  const auto& mn = listy[1];
  ASSERT_EQ(mn.size(), 1u);
  EXPECT_EQ(mn[0][0], "1");
  EXPECT_NEAR(Liczba(mn[0][1]), kQ, 0.01 * kQ);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// The dialog's other ways out: "Anuluj" ends the command (no pick, the
// result buttons back); "Usuń" shown once a read-out mark exists removes
// the marks of the subgrade.
TEST_F(PodlozeWOknie, SubgradeReadOutDialogCancelEndsAndRemoveClearsTheMarks) {
  TFormWyniki& f = OtworzNaPodlozu(true);
  wyniki::Wyniki& w = wyniki::Stan();
  f.SpeedButtonOdpory.Click();
  // A mark read with "M" up, from the menu's components.
  ASSERT_FALSE(f.SpeedButtonMenu.Down());
  O().Odp.Pozycja("OdczytOdporu")->Click();
  Wybierz(ElementW(w, 2.75, 2.75));
  auto znaki = [&w] {
    const auto& M = w.Rysunek.MiejscaOdczytu;
    return std::count_if(M.begin(), M.end(), [](const auto& m) { return m.Rodzaj == wyniki::kOdczytOdporu; });
  };
  ASSERT_EQ(znaki(), 1);
  f.SpeedButtonMenu.Click();
  ASSERT_TRUE(f.SpeedButtonMenu.Down());
  int dialogi = 0;
  OdpowiadajDialogowiOdporu([&](wyniki::TFormOdczytO& dialog) {
    wyniki::TFormOdczytO* d = &dialog;
    ++dialogi;
    EXPECT_FALSE(d->RadioButtonPelnaLista.Enabled()) << "one variant";
    EXPECT_TRUE(d->SpeedButtonUsun.Visible());
    d->SpeedButtonUsun.Click();
    EXPECT_FALSE(d->SpeedButtonUsun.Visible());
    d->SpeedButtonAnuluj.Click();
  });
  O().Odp.Pozycja("OdczytOdporu")->Click();
  ASSERT_EQ(dialogi, 1);
  EXPECT_EQ(znaki(), 0);
  EXPECT_FALSE(w.Listy.TrwaOdczytPowierzchni);
  EXPECT_FALSE(w.Rysunek.WyborWToku);
  EXPECT_TRUE(f.SpeedButtonOdpory.Enabled()) << "the result buttons back";
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// A subgrade result file cut short: the layer gives the results program's
// message and draws no pressures; nothing crashes.
TEST_F(PodlozeWOknie, UcietyPlikOdporowDajeKomunikat) {
  PlytaNaPodlozu();
  Licz();
  const std::filesystem::path swg = folder_ / "Test.SWG";
  ASSERT_TRUE(std::filesystem::exists(swg));
  std::filesystem::resize_file(swg, std::filesystem::file_size(swg) - sizeof(TWynikPodloza) / 2);
  TFormWyniki& f = Otworz(false);
  f.SpeedButtonOdpory.Click();
  EXPECT_FALSE(komunikaty.empty());
  EXPECT_TRUE(wyniki::Stan().Plaskie.OdporyPlaskich.empty());
  for (const std::string& t : Rysunek().Texts()) EXPECT_EQ(t.find("Średni odpór="), std::string::npos);
}

// "Przebiegi" of the subgrade menu: a segment across the row at y = 2.75 m
// picks its twelve elements (all on the subsoil); the pressure is the load
// q under each, so every arrow along the line is as long as the largest,
// 20 pixels (1 for the edges' slight bending), and all stand to one side.
TEST_F(PodlozeWOknie, SubgradeCourseAcrossThePlateIsTheLoadEverywhere) {
  TFormWyniki& f = OtworzNaPodlozu();
  f.SpeedButtonOdpory.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  O().Odp.Pozycja("PrzebiegOdp")->Click();
  EXPECT_TRUE(O().Odp.Pozycja("PrzebiegOdp")->Checked());
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Przebieg odporów- wybierz linie");
  Klik(Ekran(0.1, 2.75));
  Rysunek().Clear();
  Klik(Ekran(5.9, 2.75));
  ASSERT_EQ(w.Plaskie.PunktyLiniiPrzebiegu, std::vector<std::int32_t>{kN});
  const int y = w.Rysunek.SrodkiPlaskichEkranu[static_cast<std::size_t>(w.Plaskie.PunktyPrzebiegu[0] - 1)].Y;
  const std::map<int, int> s = StrzalkiNaLinii(y);
  ASSERT_FALSE(s.empty()) << Rysunek().Listing().substr(0, 3000);
  const int znak = s.begin()->second > 0 ? 1 : -1;
  for (const auto& [x, dl] : s) EXPECT_NEAR(znak * dl, 20, 1) << "x = " << x;
  EXPECT_EQ(w.Plaskie.JednostkaWartosci, "kPa");
  // "Zakończ" ends the pick and leaves the line drawn; entering the layer
  // again with "Odpory" ends every tool first and the course goes with it.
  f.SpeedButtonZakoncz.Click();
  EXPECT_EQ(w.Plaskie.PunktyLiniiPrzebiegu, std::vector<std::int32_t>{kN});
  ASSERT_TRUE(f.SpeedButtonOdpory.Enabled());
  f.SpeedButtonOdpory.Click();
  EXPECT_TRUE(w.Plaskie.PunktyLiniiPrzebiegu.empty());
  EXPECT_TRUE(w.Plaskie.PunktyPrzebiegu.empty());
  EXPECT_TRUE(w.Warstwa.Podloze);
}


// The plate's square as a shell with a rib of 12 bars along y = 3 m, 400 mm
// by 400 mm, both on the Winkler subsoil of k = 20 MPa/m; every node holds
// its share of q = 10 kN/m² and each rib node also the rib's bed share
// q b l (b = 0,4 m wide, l the rib length the node gathers), so the whole
// settles rigidly by w = q / k and every bed presses back with k w = q.
// The shell's plane elements chosen, the layer holds their pressures
// alone: q under every element, the read-out "z`=" q (the local normal of
// a shell on a Winkler bed) and the resultant of
// the plane elements' forces, q a² = 360 kN at the centre; the rib's
// bed, q b a = 24 kN, is not added to it.
// "tylko Pręty" makes the rib the layer: its pressure across it is q at
// both ends of every bar.
class ZebroPowlokiNaPodlozu : public PodlozeWOknie {
 protected:
  static constexpr double kB = 0.4;  // m, the rib's width
  static constexpr int kRzad = kN / 2;
  // `plaskie`, `naZebrze`: the bed lies under the plane elements, under
  // the rib's bars.
  void PowlokaZZebrem(bool plaskie = true, bool naZebrze = true) {
    ASSERT_NO_FATAL_FAILURE(BetonIGrubosc());
    TPrzekroj prz{};
    prz.A = 1600, prz.Jx = 360000, prz.Jy = 213333, prz.Jz = 213333;
    prz.LiczbaPunktow = 4;
    const double obrys[4][2] = {{-200, -200}, {200, -200}, {200, 200}, {-200, 200}};
    for (int k = 0; k < 4; ++k) prz.Punkty[k][0] = obrys[k][0], prz.Punkty[k][1] = obrys[k][1];
    ASSERT_EQ(P_().PRZ.ZapiszWszystkie(std::vector<TPrzekroj>{prz}), StanPliku::Ok);
    TTypPodpory t{};
    t.Rodzaj = TRodzajPodpory::Sztywna;
    ASSERT_EQ(P_().TYP.ZapiszWszystkie(std::vector<TTypPodpory>{t}), StanPliku::Ok);
    std::vector<TWezel> wezly;
    std::vector<TElementPlaski> el;
    SiatkaKwadratu(kA, kN, wezly, el);
    auto W = [](int i, int j) { return j * (kN + 1) + i + 1; };
    std::vector<TPret> prety;
    for (int i = 0; i < kN; ++i) prety.push_back(Pret(W(i, kRzad), W(i + 1, kRzad)));
    // Held in the shell's plane at two corners and about the normal at
    // every node; free to settle.
    std::vector<TPodpora> podpory;
    for (int n = 1; n <= (kN + 1) * (kN + 1); ++n)
      podpory.push_back(Podpora(n, 1, n == 1 ? std::vector<int>{0, 1, 5} : n == kN + 1 ? std::vector<int>{1, 5}
                                                                                          : std::vector<int>{5}));
    H().RodzajPodloza = 3;
    Zapisz(10, wezly, prety, el, podpory);
    SchematSilWezlowych("Ciśnienie");
    const double h = kA / kN;
    const auto zebro = [h](int i, int j) { return j == kRzad ? kQ * kB * h * (i == 0 || i == kN ? 0.5 : 1.0) : 0.0; };
    ASSERT_EQ(P_().SKU.ZapiszWszystkie(SilyUdzialow(kQ, zebro)), StanPliku::Ok);
    TPodloze typ{};
    typ.Numer = 1;
    typ.C = static_cast<float>(kKPodlozeOknaDroga);
    ASSERT_EQ(P_().TGR.ZapiszWszystkie(std::vector<TPodloze>{typ}), StanPliku::Ok);
    std::vector<TPodlozeElementu> egr;
    for (int e = 1; e <= kN * kN && plaskie; ++e) {
      TPodlozeElementu g{};
      g.Element = e, g.Opis = 1;
      egr.push_back(g);
    }
    for (int b = 1; b <= kN && naZebrze; ++b) {
      TPodlozeElementu g{};
      g.Element = b, g.Opis = 1;
      g.Wezel1 = W(b - 1, kRzad), g.Wezel2 = W(b, kRzad);
      egr.push_back(g);
    }
    ASSERT_EQ(P_().EGR.ZapiszWszystkie(egr), StanPliku::Ok);
  }
};

TEST_F(ZebroPowlokiNaPodlozu, PlaneElementsLayerHoldsTheirOwnPressuresAndTheRibsLayerItsOwn) {
  ASSERT_NO_FATAL_FAILURE(PowlokaZZebrem());
  Licz();
  TFormWyniki& f = Otworz(false);
  wyniki::Wyniki& w = wyniki::Stan();
  // Both kinds carry a bed: the user chooses the plane elements.
  tak = true;
  f.SpeedButtonOdpory.Click();
  tak = false;
  ASSERT_TRUE(w.Warstwa.Podloze);
  ASSERT_TRUE(w.Plaskie.Menu.TylkoPlaskie);
  EXPECT_EQ(komunikaty, std::vector<std::string>{"Wybierz powłoki lub pręty"});
  komunikaty.clear();
  const auto& p = w.Plaskie;
  ASSERT_EQ(p.OdporyPlaskich.size(), static_cast<std::size_t>(kN * kN));
  for (const wyniki::TOdporPlaskiego& o : p.OdporyPlaskich) EXPECT_NEAR(o.A[2], kQ, 1e-3 * kQ) << o.Element;
  EXPECT_TRUE(p.OdporyPretow.empty());

  Rysunek().Clear();
  O().Odp.Pozycja("Wypadkowa")->Click();
  ASSERT_NO_FATAL_FAILURE(WypadkowaWSrodku());

  O().Odp.Pozycja("OdczytOdporu")->Click();
  Wybierz(ElementW(w, 2.75, 1.25));
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  EXPECT_NEAR(Wartosc("z`=", "kPa"), kQ, 0.01) << Rysunek().Listing().substr(0, 3000);

  // The rib alone: the bars' layer, the pressure q across each bar at its
  // ends, and the rib's bed carries q b a.
  okno->Fragmenty->TylkoBelki.Click();
  ASSERT_TRUE(w.Plaskie.Menu.TylkoBelki);
  f.SpeedButtonOdpory.Click();
  O().Odp.Pozycja("WidokiOdp")->Click();
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  EXPECT_TRUE(p.OdporyPlaskich.empty());
  ASSERT_EQ(p.OdporyPretow.size(), static_cast<std::size_t>(kN));
  for (const wyniki::TOdporPreta& o : p.OdporyPretow) {
    SCOPED_TRACE(o.Pret);
    double najwiekszy1 = 0, najwiekszy2 = 0;
    for (int c = 0; c < 3; ++c) najwiekszy1 = std::max(najwiekszy1, std::fabs(o.A1[c]));
    for (int c = 0; c < 3; ++c) najwiekszy2 = std::max(najwiekszy2, std::fabs(o.A2[c]));
    EXPECT_NEAR(najwiekszy1, kQ, 1e-3 * kQ);
    EXPECT_NEAR(najwiekszy2, kQ, 1e-3 * kQ);
  }
  EXPECT_NEAR(std::fabs(p.SumaOdporow[2]), kQ * kB * kA, 1e-3 * kQ * kB * kA);
}


// "Odpory" of a shell whose fragment is not restricted: the kind of element
// that alone carries the bed is shown without a question; with both the
// user chooses, and the message closed without a choice opens no layer.
struct PrzypadekOdporowPowloki {
  const char* nazwa;
  bool plaskie, zebro;
  int odpowiedz;  // 0: "Pręty", 1: "Powłoki", 2: closed without a choice
  bool pytanie, warstwa, tylkoPlaskie, tylkoBelki;
};

class OdporyPowloki : public ZebroPowlokiNaPodlozu, public ::testing::WithParamInterface<PrzypadekOdporowPowloki> {};

TEST_P(OdporyPowloki, ShowsTheKindThatCarriesTheBedOrAsks) {
  const PrzypadekOdporowPowloki& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(PowlokaZZebrem(c.plaskie, c.zebro));
  Licz();
  TFormWyniki& f = Otworz(false);
  wyniki::Wyniki& w = wyniki::Stan();
  komunikaty.clear();
  const auto dalej = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& forma) {
    auto* m = dynamic_cast<wyniki::TFormMojBlad*>(&forma);
    if (!m) return dalej(forma);
    komunikaty.push_back(m->PanelOpis.Caption());
    if (c.odpowiedz == 0) m->SpeedButtonOK.Click();
    else if (c.odpowiedz == 1) m->SpeedButtonNie.Click();
    else m->SetModalResult(ui::mrCancel);
  };
  f.SpeedButtonOdpory.Click();
  ui::App().ModalHandler = dalej;
  EXPECT_EQ(komunikaty, c.pytanie ? std::vector<std::string>{"Wybierz powłoki lub pręty"} : std::vector<std::string>{});
  EXPECT_EQ(w.Warstwa.Podloze, c.warstwa);
  EXPECT_EQ(w.Plaskie.Menu.TylkoPlaskie, c.tylkoPlaskie);
  EXPECT_EQ(w.Plaskie.Menu.TylkoBelki, c.tylkoBelki);
  if (c.warstwa && c.tylkoBelki) {
    EXPECT_EQ(w.Plaskie.OdporyPretow.size(), static_cast<std::size_t>(kN));
  }
  if (c.warstwa && c.tylkoPlaskie) {
    EXPECT_EQ(w.Plaskie.OdporyPlaskich.size(), static_cast<std::size_t>(kN * kN));
  }
}

INSTANTIATE_TEST_SUITE_P(Przypadki, OdporyPowloki,
                         ::testing::Values(PrzypadekOdporowPowloki{"PodPlaskimi", true, false, 0, false, true, true, false},
                                           PrzypadekOdporowPowloki{"ObaWybranePrety", true, true, 0, true, true, false, true},
                                           PrzypadekOdporowPowloki{"ObaBezWyboru", true, true, 2, true, false, false, false}),
                         [](const ::testing::TestParamInfo<PrzypadekOdporowPowloki>& i) { return std::string(i.param.nazwa); });

// "Skala.." of the subgrade views (offered with "Widoki"): the uniform
// pressure q lifts every node of the view by 40 px times the multiplier
// (the ordinates are drawn at 40 px for the largest value); 2 typed in
// "Skala rzędnych" lifts the middle node by 80 px instead of 40.
TEST_F(PodlozeWOknie, TheScaleOfTheViewsMultipliesTheOrdinates) {
  TFormWyniki& f = OtworzNaPodlozu(true);
  f.SpeedButtonOdpory.Click();
  EXPECT_FALSE(O().Odp.Pozycja("SkalaOdp")->Visible());
  O().Odp.Pozycja("WidokiOdp")->Click();
  ASSERT_TRUE(O().Odp.Pozycja("SkalaOdp")->Visible());
  wyniki::Wyniki& w = wyniki::Stan();
  const std::int32_t srodek = (kN / 2) * (kN + 1) + kN / 2 + 1;
  auto uniesiony = [&](int o) {
    const ui::TPoint q = w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(srodek - 1));
    for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::Polygon))
      for (const ui::TPoint& p : op->Points)
        if (p.X == q.X && p.Y == q.Y - o) return true;
    return false;
  };
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  EXPECT_TRUE(uniesiony(40));
  EXPECT_FALSE(uniesiony(80));
  const auto dalej = ui::App().ModalHandler;
  int dialogi = 0;
  ui::App().ModalHandler = [&](ui::Form& forma) {
    auto* d = dynamic_cast<wyniki::TFormSkalaU*>(&forma);
    if (!d) return dalej(forma);
    ++dialogi;
    d->EditSkala.SetText("2");
    d->ButtonOk.Click();
  };
  O().Odp.Pozycja("SkalaOdp")->Click();
  ui::App().ModalHandler = dalej;
  EXPECT_EQ(dialogi, 1);
  EXPECT_DOUBLE_EQ(w.Rysunek.SkalaWidokow, 2);
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  EXPECT_TRUE(uniesiony(80));
  EXPECT_FALSE(uniesiony(40));
}

// The equivalent Winkler coefficient of the rigidly settling plate is the
// subsoil's own, min(q, 10 kPa) / w = 10 / 0,5 = 20 MPa/m, under every
// element: one value, one class. Saved with "Rastry" the element map
// merges the class's elements into one outline, the plate's edge, and
// fills it with the class's pattern, here a red Wz1.BMP of the program
// folder: the middle row of the plate is red from edge to edge with no
// element side left inside; saved in colour each element is filled on its
// own and its sides stay drawn.
TEST_F(PodlozeWOknie, EquivalentCoefficientPrintedWithPatternsIsOneZone) {
  PlytaNaPodlozu(true);
  Licz();
  const std::filesystem::path program = folder_ / "program";
  EXPECT_TRUE(ZapiszTekstRejestru(KluczModulu(9), "Miejsce", program.string()));
  ASSERT_NO_FATAL_FAILURE(ZapiszWzor(program / "BMP" / "Wz1.BMP", ui::clRed));
  TFormWyniki& f = Otworz(false);
  f.SpeedButtonOdpory.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  std::string nazwa = "Ekw";
  bool rastry = true;
  const auto komunikat = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& forma) {
    if (auto* d = dynamic_cast<wyniki::TFormEkwiwalent*>(&forma)) return d->ButtonOK.Click();
    if (auto* d = dynamic_cast<TFormPodpis*>(&forma)) {
      d->RadioButtonPlik.Click();
      d->RadioButtonBMP.Click();
      d->CheckBoxCzB.SetChecked(rastry);
      d->EditPlik.SetText(nazwa);
      d->ButtonOk.Click();
      return;
    }
    komunikat(forma);
  };
  O().Odp.Pozycja("Ekwiwalentne")->Click();
  ASSERT_TRUE(w.Plaskie.Menu.Ekwiwalentne);
  ASSERT_EQ(w.Plaskie.GraniceKlas.size(), 2u) << "one value";
  EXPECT_NEAR(w.Plaskie.GraniceKlas[1], kKPodlozeOknaDroga, 0.01 * kKPodlozeOknaDroga);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  ASSERT_TRUE(f.PanelLegenda.Visible());
  f.SpeedButtonRys.Click();
  const QImage obraz(QString::fromStdString((folder_ / "Ekw.BMP").string()));
  ASSERT_EQ(obraz.size(), QSize(800, 600));
  // The plate fitted at 0,85 of 600 px about the middle: 85 px a metre;
  // the row at y = 2,9 m crosses no node.
  const double s = 0.85 * 600 / kA;
  const int y = static_cast<int>(std::lround(300 + 0.1 * s));
  auto wiersz = [&](const QImage& o, QRgb kolor) {
    int ile = 0, wszystkie = 0;
    for (int x = static_cast<int>(400 - 2.9 * s); x <= static_cast<int>(400 + 2.9 * s); ++x, ++wszystkie)
      ile += (o.pixel(x, y) & 0xFFFFFFu) == kolor ? 1 : 0;
    return std::pair{ile, wszystkie};
  };
  const auto [czerwone, wszystkie] = wiersz(obraz, 0xFF0000u);
  EXPECT_EQ(czerwone, wszystkie) << "one zone in the red pattern, no side inside";

  nazwa = "EkwKolor";
  rastry = false;
  f.SpeedButtonRys.Click();
  const QImage kolor(QString::fromStdString((folder_ / "EkwKolor.BMP").string()));
  ASSERT_FALSE(kolor.isNull());
  EXPECT_EQ(wiersz(kolor, 0xFF0000u).first, 0) << "colours, no pattern";
}


// "tylko Pręty": the subgrade is read at the rib's nodes. The subsoil
// also has tangential springs, so the menu offers the bar's y` component;
// nothing loads the shell in its plane, so the springs carry nothing and
// the rib still settles by w = q / k. A window about the rib node at
// (3, 3) m makes one node place; its label is one line, the two rib bars
// meeting there pressing alike: along the bar x` = 0, across it
// y` = k w = q = 10 kPa.
TEST_F(ZebroPowlokiNaPodlozu, RibNodeReadOutGivesTheBedPressureAtTheNode) {
  ASSERT_NO_FATAL_FAILURE(PowlokaZZebrem());
  ASSERT_NO_FATAL_FAILURE(TypPodloza(kKPodlozeOknaDroga, true));
  Licz();
  TFormWyniki& f = Otworz(false);
  wyniki::Wyniki& w = wyniki::Stan();
  okno->Fragmenty->TylkoBelki.Click();
  ASSERT_TRUE(w.Plaskie.Menu.TylkoBelki);
  f.SpeedButtonOdpory.Click();
  O().Odp.Pozycja("WidokiOdp")->Click();
  ASSERT_EQ(w.Plaskie.OdporyPretow.size(), static_cast<std::size_t>(kN));
  const int wezel = kRzad * (kN + 1) + kN / 2 + 1;
  O().Odp.Pozycja("OdczytOdporu")->Click();
  ASSERT_TRUE(w.Rysunek.WyborWToku);
  const ui::TPoint p = w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(wezel - 1));
  okno->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, p.X - 3, p.Y - 3);
  okno->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, p.X + 3, p.Y + 3);
  std::vector<std::int32_t> miejsca;
  for (const auto& m : w.Rysunek.MiejscaOdczytu)
    if (m.Rodzaj == wyniki::kOdczytOdporu) {
      EXPECT_EQ(m.Element, 0);
      miejsca.push_back(m.Wezel);
    }
  EXPECT_EQ(miejsca, std::vector<std::int32_t>{wezel});
  EXPECT_FALSE(w.Rysunek.WyborWToku);
  auto etykiety = [this] {
    std::vector<std::string> v;
    for (const std::string& t : Rysunek().Texts())
      if (t.size() > 4 && t.compare(t.size() - 4, 4, " kPa") == 0 && t.find('=') != std::string::npos) v.push_back(t);
    return v;
  };
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  EXPECT_EQ(etykiety(), std::vector<std::string>{"x`=0,0 kPa"}) << Rysunek().Listing().substr(0, 3000);
  ui::MenuItem* poprzek = O().Odp.Pozycja("StycznyX");
  ASSERT_TRUE(poprzek->Visible());
  EXPECT_EQ(poprzek->Caption(), "Odpór y`");
  poprzek->Click();
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  const std::vector<std::string> poprzeczne = etykiety();
  ASSERT_EQ(poprzeczne.size(), 1u) << Rysunek().Listing().substr(0, 3000);
  ASSERT_EQ(poprzeczne[0].rfind("y`=", 0), 0u) << poprzeczne[0];
  EXPECT_NEAR(Liczba(poprzeczne[0].substr(3)), kQ, 0.05) << poprzeczne[0];
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// "Pełna lista" of the read-out with "M" down at the rib node (3, 3) m,
// the shell showing its bars alone: the dialog names the boxes by the
// bar's axes; the rib's bed presses along the bar x` = 0 and across it
// y` = q = 10 kPa under the load, 20 kPa under twice the load (a second
// case), the two rib bars meeting there alike: one list, no second box.
// Design values take each case's upper multiplier (1.2 and 1.4) whatever
// the sign, not the lower one (0.9): 12 and 28 kPa across the bar.
TEST_F(ZebroPowlokiNaPodlozu, FullListAtARibNodeGivesEachVariantsBedPressure) {
  ASSERT_NO_FATAL_FAILURE(PowlokaZZebrem());
  ASSERT_NO_FATAL_FAILURE(TypPodloza(kKPodlozeOknaDroga, true));
  // A second case of twice the load.
  TSchematObciazen s1 = Schemat(), s2 = Schemat();
  s1.Nazwa.Ustaw("Ciśnienie");
  s2.Nazwa.Ustaw("Podwójne");
  for (TSchematObciazen* s : {&s1, &s2}) {
    s->SilySkupione = 1;
    s->Mnoznik[1] = 0.9f;
    s->Mnoznik[2] = 1;
  }
  s1.Mnoznik[0] = 1.2f;
  s2.Mnoznik[0] = 1.4f;
  Schematy({s1, s2});
  const double h = kA / kN;
  auto zebro = [h](double q) {
    return [h, q](int i, int j) { return j == kRzad ? q * kB * h * (i == 0 || i == kN ? 0.5 : 1.0) : 0.0; };
  };
  std::vector<TSilaSkupiona> sily = SilyUdzialow(kQ, zebro(kQ));
  for (TSilaSkupiona f : SilyUdzialow(2 * kQ, zebro(2 * kQ))) {
    f.Schemat = 2;
    sily.push_back(f);
  }
  ASSERT_EQ(P_().SKU.ZapiszWszystkie(sily), StanPliku::Ok);
  Licz();
  TFormWyniki& f = Otworz(false);
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_EQ(w.LiczbaWariantow(), 2);
  w.NaglowekZadania.MiejscaListy = 3;
  okno->Fragmenty->TylkoBelki.Click();
  ASSERT_TRUE(w.Plaskie.Menu.TylkoBelki);
  f.SpeedButtonOdpory.Click();
  if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  int dialogi = 0;
  bool obliczeniowe = false;
  OdpowiadajDialogowiOdporu([&](wyniki::TFormOdczytO& dialog) {
    wyniki::TFormOdczytO* d = &dialog;
    ++dialogi;
    EXPECT_EQ(d->CheckBoxNormal.Caption(), "Po osi x`");
    EXPECT_EQ(d->CheckBoxStx.Caption(), "Po osi y`");
    ASSERT_TRUE(d->CheckBoxStx.Visible());
    d->CheckBoxNormal.SetChecked(true);
    d->CheckBoxStx.SetChecked(true);
    d->RadioButtonPelnaLista.SetChecked(true);
    (obliczeniowe ? d->RadioButtonObl : d->RadioButtonChar).SetChecked(true);
    d->ButtonOK.Click();
  });
  ChwytajListy();
  const int wezel = kRzad * (kN + 1) + kN / 2 + 1;
  for (bool obl : {false, true}) {
    SCOPED_TRACE(obl ? "design" : "characteristic");
    obliczeniowe = obl;
    O().Odp.Pozycja("OdczytOdporu")->Click();
    ASSERT_EQ(dialogi, obl ? 2 : 1);
    const ui::TPoint p = w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(wezel - 1));
    okno->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, p.X - 3, p.Y - 3);
    okno->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, p.X + 3, p.Y + 3);
    EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
    EXPECT_EQ(tytul, obl ? "Lista wartości odporów  (obl.)" : "Lista wartości odporów  (char.)");
    EXPECT_EQ(naglowki, (std::vector<std::string>{"Wez", " Nr", " x`[kPa]", " y`[kPa]", " Atrybut"}));
    ASSERT_EQ(wiersze.size(), 2u);
    const double y[2] = {obl ? 1.2 * kQ : kQ, obl ? 1.4 * 2 * kQ : 2 * kQ};
    for (std::size_t v = 0; v < 2; ++v) {
      ASSERT_GE(wiersze[v].size(), 4u) << v;
      EXPECT_EQ(wiersze[v][1], std::to_string(v + 1));
      EXPECT_NEAR(Liczba(wiersze[v][2]), 0, 0.05) << v;
      EXPECT_NEAR(std::fabs(Liczba(wiersze[v][3])), y[v], 0.01 * y[v]) << v;
    }
    EXPECT_TRUE(wierszeMin.empty());
    f.SpeedButtonZakoncz.Click();
  }
}

// Two rib bars meeting at the node (3, 3) m on beds of different
// stiffness: the rib's left half on k, its right half on 2k, the node
// forces of each bar's bed share q b l/2 at each of its ends doubled on
// the stiffer half, so the whole still settles rigidly by w = q / k. The
// bar starting at the node (the right one) presses k' w = 2q = 20 kPa
// across it, the bar ending there (the left one) k w = q = 10 kPa; under
// twice the load (a second case) 40 and 20 kPa. They differ: the first
// box lists the bar starting at the node, the second box the bar ending
// there, under the same node; design values take each case's upper
// multiplier (1,2 and 1,4) in both boxes: 24 and 56, 12 and 28 kPa.
TEST_F(ZebroPowlokiNaPodlozu, FullListAtANodeOfTwoBedsListsTheSecondBarInTheSecondBox) {
  ASSERT_NO_FATAL_FAILURE(PowlokaZZebrem());
  TPodloze t1{}, t2{};
  t1.Numer = 1, t1.C = static_cast<float>(kKPodlozeOknaDroga);
  t2.Numer = 2, t2.C = static_cast<float>(2 * kKPodlozeOknaDroga);
  ASSERT_EQ(P_().TGR.ZapiszWszystkie(std::vector<TPodloze>{t1, t2}), StanPliku::Ok);
  std::vector<TPodlozeElementu> egr;
  ASSERT_EQ(P_().EGR.CzytajWszystkie(egr), StanPliku::Ok);
  ASSERT_EQ(egr.size(), static_cast<std::size_t>(kN * kN + kN));
  // Bar b (1..kN) joins the rib nodes b-1 and b.
  auto sztywnosc = [](int b) { return b > kN / 2 ? 2.0 : 1.0; };
  for (int b = 1; b <= kN; ++b) egr[static_cast<std::size_t>(kN * kN + b - 1)].Opis = sztywnosc(b) > 1 ? 2 : 1;
  ASSERT_EQ(P_().EGR.ZapiszWszystkie(egr), StanPliku::Ok);
  TSchematObciazen s1 = Schemat(), s2 = Schemat();
  s1.Nazwa.Ustaw("Ciśnienie");
  s2.Nazwa.Ustaw("Podwójne");
  for (TSchematObciazen* s : {&s1, &s2}) {
    s->SilySkupione = 1;
    s->Mnoznik[1] = 0.9f;
    s->Mnoznik[2] = 1;
  }
  s1.Mnoznik[0] = 1.2f;
  s2.Mnoznik[0] = 1.4f;
  Schematy({s1, s2});
  const double h = kA / kN;
  auto zebro = [h, sztywnosc](double q) {
    return [h, q, sztywnosc](int i, int j) {
      if (j != kRzad) return 0.0;
      double f = 0;
      if (i >= 1) f += sztywnosc(i);
      if (i <= kN - 1) f += sztywnosc(i + 1);
      return q * kB * h / 2 * f;
    };
  };
  std::vector<TSilaSkupiona> sily = SilyUdzialow(kQ, zebro(kQ));
  for (TSilaSkupiona f : SilyUdzialow(2 * kQ, zebro(2 * kQ))) {
    f.Schemat = 2;
    sily.push_back(f);
  }
  ASSERT_EQ(P_().SKU.ZapiszWszystkie(sily), StanPliku::Ok);
  Licz();
  TFormWyniki& f = Otworz(false);
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_EQ(w.LiczbaWariantow(), 2);
  w.NaglowekZadania.MiejscaListy = 3;
  okno->Fragmenty->TylkoBelki.Click();
  ASSERT_TRUE(w.Plaskie.Menu.TylkoBelki);
  f.SpeedButtonOdpory.Click();
  if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  bool obliczeniowe = false;
  OdpowiadajDialogowiOdporu([&](wyniki::TFormOdczytO& d) {
    d.CheckBoxNormal.SetChecked(false);
    d.CheckBoxStx.SetChecked(true);
    d.RadioButtonPelnaLista.SetChecked(true);
    (obliczeniowe ? d.RadioButtonObl : d.RadioButtonChar).SetChecked(true);
    d.ButtonOK.Click();
  });
  ChwytajListy();
  const int wezel = kRzad * (kN + 1) + kN / 2 + 1;
  for (bool obl : {false, true}) {
    SCOPED_TRACE(obl ? "design" : "characteristic");
    obliczeniowe = obl;
    tytul.clear();
    O().Odp.Pozycja("OdczytOdporu")->Click();
    const ui::TPoint p = w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(wezel - 1));
    okno->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, p.X - 3, p.Y - 3);
    okno->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, p.X + 3, p.Y + 3);
    ASSERT_TRUE(komunikaty.empty()) << komunikaty.front();
    EXPECT_EQ(tytul, obl ? "Lista wartości odporów  (obl.)" : "Lista wartości odporów  (char.)");
    EXPECT_TRUE(dwieListy);
    EXPECT_EQ(naglowki, (std::vector<std::string>{"Wez", " Nr", " y`[kPa]", " Atrybut"}));
    const double g[2] = {obl ? 1.2 : 1.0, obl ? 1.4 : 1.0};
    for (auto [linie, q] : {std::pair{&wiersze, 2 * kQ}, std::pair{&wierszeMin, kQ}}) {
      SCOPED_TRACE(q == kQ ? "second box" : "first box");
      ASSERT_EQ(linie->size(), 2u);
      for (std::size_t v = 0; v < 2; ++v) {
        const std::vector<std::string>& z = (*linie)[v];
        ASSERT_GE(z.size(), 3u) << v;
        EXPECT_EQ(z[0], v == 0 ? std::to_string(wezel) : "-");
        EXPECT_EQ(z[1], std::to_string(v + 1));
        const double oczekiwane = g[v] * (v + 1) * q;
        EXPECT_NEAR(std::fabs(Liczba(z[2])), oczekiwane, 0.01 * oczekiwane) << v;
      }
    }
    f.SpeedButtonZakoncz.Click();
  }
}

// "Lista wartości" of the rib ("tylko Pręty"): a window about the rib node
// at (3, 3) m lists one line for each of the two rib bars ending there,
// under the node's own number (the model's, as the numbering is own), its
// three components x`, y`, z` at that end: 0 along the bar, k w = q =
// 10 kPa across it, 0 about.
TEST_F(ZebroPowlokiNaPodlozu, RibListAtANodeHasALineForEachBarEndingThere) {
  ASSERT_NO_FATAL_FAILURE(PowlokaZZebrem());
  Licz();
  TFormWyniki& f = Otworz(false);
  wyniki::Wyniki& w = wyniki::Stan();
  okno->Fragmenty->TylkoBelki.Click();
  f.SpeedButtonOdpory.Click();
  O().Odp.Pozycja("WidokiOdp")->Click();
  ASSERT_EQ(w.Plaskie.OdporyPretow.size(), static_cast<std::size_t>(kN));
  std::vector<std::string> linie;
  std::string tytul;
  std::vector<std::string> naglowki;
  auto stary = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& okienko) {
    stary(okienko);
    if (auto* l = dynamic_cast<wyniki::TFormListy*>(&okienko)) {
      linie = l->Lista.Max;
      tytul = l->Lista.Tytul;
      for (const std::string& n : l->Lista.Naglowki)
        if (!n.empty()) naglowki.push_back(n);
      l->ButtonOK.Click();
    }
  };
  const int wezel = kRzad * (kN + 1) + kN / 2 + 1;
  ASSERT_EQ(w.BiezacyWariant, 1);
  if (!w.Menu.CharakterWar) f.Warianty->CharakterWar.Click();
  ASSERT_TRUE(w.Menu.CharakterWar);
  O().Odp.Pozycja("ListaOdporow")->Click();
  ASSERT_TRUE(w.Rysunek.WyborWToku);
  const ui::TPoint p = w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(wezel - 1));
  okno->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, p.X - 3, p.Y - 3);
  okno->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, p.X + 3, p.Y + 3);
  EXPECT_EQ(tytul, "Lista odporów (char.)");
  EXPECT_EQ(naglowki, (std::vector<std::string>{"Nr", " x`[kPa]", " y`[kPa]", " z`[kPa]"}));
  ASSERT_EQ(linie.size(), 2u) << (linie.empty() ? "" : linie[0]);
  for (const std::string& l : linie) {
    std::istringstream in(l);
    std::vector<std::string> r;
    for (std::string x; in >> x;) r.push_back(x);
    ASSERT_EQ(r.size(), 4u) << l;
    EXPECT_EQ(r[0], std::to_string(wezel)) << l;
    EXPECT_NEAR(Liczba(r[1]), 0, 0.05) << l;
    EXPECT_NEAR(Liczba(r[2]), kQ, 0.05) << l;
    EXPECT_NEAR(Liczba(r[3]), 0, 0.05) << l;
  }
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// The list's dialog of the ribbed shell, its plane elements shown ("tylko
// Powłoki"): the normal box stands for field 3 and the first tangential
// for field 1, and the dialog shows them again when it opens next.
TEST_F(ZebroPowlokiNaPodlozu, SubgradeListDialogOfShellElementsKeepsTheNormalInTheThirdField) {
  ASSERT_NO_FATAL_FAILURE(PowlokaZZebrem());
  ASSERT_NO_FATAL_FAILURE(TypPodloza(kKPodlozeOknaDroga, true));
  Licz();
  TFormWyniki& f = Otworz(false);
  wyniki::Wyniki& w = wyniki::Stan();
  tak = true;  // "Powłoki" of the question
  f.SpeedButtonOdpory.Click();
  tak = false;
  ASSERT_TRUE(w.Plaskie.Menu.TylkoPlaskie);
  komunikaty.clear();
  if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  std::vector<std::array<bool, 3>> widziane;
  std::array<std::string, 3> napisy;
  OdpowiadajProfilowiOdporow([&](wyniki::TFormProfilOdp& d) {
    widziane.push_back({d.CheckBoxNormal.Checked(), d.CheckBoxStx.Checked(), d.CheckBoxSty.Checked()});
    napisy = {d.CheckBoxNormal.Caption(), d.CheckBoxStx.Caption(), d.CheckBoxSty.Caption()};
    EXPECT_TRUE(d.GroupBox1.Enabled());
    ASSERT_TRUE(d.CheckBoxStx.Visible());
    d.CheckBoxNormal.SetChecked(true);
    d.CheckBoxStx.SetChecked(true);
    d.CheckBoxSty.SetChecked(false);
    d.ButtonOK.Click();
  });
  const wyniki::TOpcjeOdczytu& o = w.Listy.OpcjeListyOdporow;
  O().Odp.Pozycja("ListaOdporow")->Click();
  EXPECT_EQ(napisy, (std::array<std::string, 3>{"Normalny", "Styczny x`", "Styczny y`"}));
  EXPECT_EQ(o.Pole(1), 1);
  EXPECT_EQ(o.Pole(2), 0);
  EXPECT_EQ(o.Pole(3), 1);
  f.SpeedButtonZakoncz.Click();
  O().Odp.Pozycja("ListaOdporow")->Click();
  ASSERT_EQ(widziane.size(), 2u);
  EXPECT_EQ(widziane[1], (std::array<bool, 3>{true, true, false})) << "the boxes as confirmed before";
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// "Składniki obwiedni" at a node of the rib shown alone ("tylko Pręty"),
// under the summed characteristic envelope of a permanent case q and a
// variable case 2q: the box "Po osi x`" alone is the normal one here, the
// pressure along the bar, which a rib settling uniformly does not have.
// The window opens on the bar starting at the node, its value lists name
// the permanent case first and give every variant 0 kPa along the bar
// (the pressure across it, q and 2q, must not appear).
TEST_F(ZebroPowlokiNaPodlozu, EnvelopeComponentsAtARibNodeListThePressureAlongTheBar) {
  ASSERT_NO_FATAL_FAILURE(PowlokaZZebrem());
  TSchematObciazen s1 = Schemat(), s2 = Schemat();
  s1.Nazwa.Ustaw("Stałe");
  s2.Nazwa.Ustaw("Użytkowe");
  for (TSchematObciazen* s : {&s1, &s2}) {
    s->SilySkupione = 1;
    for (int k = 0; k < 3; ++k) s->Mnoznik[k] = 1;
  }
  s1.Atrybut = Staly;
  s2.Atrybut = Zmienny;
  Schematy({s1, s2});
  const double h = kA / kN;
  auto zebro = [h](double q) {
    return [h, q](int i, int j) { return j == kRzad ? q * kB * h * (i == 0 || i == kN ? 0.5 : 1.0) : 0.0; };
  };
  std::vector<TSilaSkupiona> sily = SilyUdzialow(kQ, zebro(kQ));
  for (TSilaSkupiona f : SilyUdzialow(2 * kQ, zebro(2 * kQ))) {
    f.Schemat = 2;
    sily.push_back(f);
  }
  ASSERT_EQ(P_().SKU.ZapiszWszystkie(sily), StanPliku::Ok);
  Licz();
  TFormWyniki& f = Otworz(false);
  wyniki::Wyniki& w = wyniki::Stan();
  w.NaglowekZadania.MiejscaListy = 3;
  okno->Fragmenty->TylkoBelki.Click();
  f.Warianty->CharakterObw.Click();
  f.SpeedButtonObwiednia.Click();
  f.Warianty->SumujObw.Click();
  ASSERT_LE(w.BiezacyWariant, 0);
  f.SpeedButtonOdpory.Click();
  if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  ChwytajListy();
  std::vector<std::vector<std::vector<std::string>>> listy;
  std::vector<std::vector<std::string>> naglowkiList;
  int okna = 0;
  {
    auto listyOkna = ui::App().ModalHandler;
    ui::App().ModalHandler = [&, listyOkna](ui::Form& okienko) {
      auto* z = dynamic_cast<wyniki::TFormNumeryZ*>(&okienko);
      if (!z) {
        listyOkna(okienko);
        if (dynamic_cast<wyniki::TFormListy*>(&okienko)) {
          listy.push_back(wiersze);
          naglowkiList.push_back(naglowki);
        }
        return;
      }
      ++okna;
      EXPECT_FALSE(z->GroupBoxDla.Visible());
      z->SpeedButtonWarMax.Click();
      z->SpeedButtonWarMin.Click();
      z->ButtonOK.Click();
    };
  }
  OdpowiadajDialogowiOdporu([&](wyniki::TFormOdczytO& d) {
    EXPECT_EQ(d.CheckBoxNormal.Caption(), "Po osi x`");
    d.CheckBoxNormal.SetChecked(true);
    d.CheckBoxStx.SetChecked(false);
    d.CheckBoxSty.SetChecked(false);
    ASSERT_TRUE(d.RadioButtonNumZmienne.Enabled());
    d.RadioButtonNumZmienne.Click();
    d.CheckBoxRazem.Click();
    d.ButtonOK.Click();
  });
  O().Odp.Pozycja("OdczytOdporu")->Click();
  const int wezel = kRzad * (kN + 1) + kN / 2 + 1;
  const ui::TPoint p = w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(wezel - 1));
  okno->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, p.X - 3, p.Y - 3);
  okno->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, p.X + 3, p.Y + 3);
  ASSERT_EQ(okna, 1);
  ASSERT_EQ(listy.size(), 2u);
  for (std::size_t s = 0; s < 2; ++s) {
    SCOPED_TRACE(s == 0 ? "maximum" : "minimum");
    EXPECT_EQ(naglowkiList[s], (std::vector<std::string>{"Nr", " x`[kPa]", "Mnoż.", "Oblicz.", "Atrybut"}));
    ASSERT_FALSE(listy[s].empty());
    EXPECT_EQ(listy[s][0][0], "1") << "the permanent case first";
    for (const auto& z : listy[s]) {
      if (z.empty() || z[0] == "Suma:") continue;
      ASSERT_GE(z.size(), 4u);
      EXPECT_NEAR(Liczba(z[1]), 0, 0.05);
      EXPECT_NEAR(Liczba(z[3]), 0, 0.05);
    }
  }
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// "Mnożniki grubości" of a shell: the sides are named yellow and green and
// the membrane multiplier is offered. Eleven clicks down from 1 by 0,1
// pass 0 and go below it: a side's multiplier becomes 0,1, the membrane
// one 1; OK writes them in the record of the shell's material and group.
TEST_F(ZebroPowlokiNaPodlozu, ShellThicknessMultipliersNameTheSidesAndStayAboveZero) {
  ASSERT_NO_FATAL_FAILURE(PowlokaZZebrem());
  Licz();
  Otworz(false);
  wyniki::Wyniki& w = wyniki::Stan();
  okno->SpeedButtonNaprezenia.Click();
  auto stary = ui::App().ModalHandler;
  int dialogi = 0;
  ui::App().ModalHandler = [&, stary](ui::Form& f) {
    auto* d = dynamic_cast<wyniki::TFormMnoznikiGrub*>(&f);
    if (!d) return stary(f);
    ++dialogi;
    EXPECT_EQ(d->LabelGora.Caption(), "dla żółtej strony");
    EXPECT_EQ(d->LabelDol.Caption(), "dla zielonej strony");
    EXPECT_TRUE(d->EditT.Visible());
    EXPECT_EQ(d->LabelTar.Caption(), "dla sił tarczowych");
    for (int i = 0; i < 11; ++i) {
      d->UpDownPP.UserClick(ui::btPrev);
      d->UpDownT.UserClick(ui::btPrev);
    }
    EXPECT_NEAR(Liczba(d->EditPP.Text()), 0.1, 1e-9);
    EXPECT_NEAR(Liczba(d->EditT.Text()), 1.0, 1e-9);
    d->ButtonOK.Click();
  };
  P().Sig.Pozycja("MnoznikGrubosci")->Click();
  ASSERT_EQ(dialogi, 1);
  std::vector<wyniki::TMnoznikGrubosci> r;
  ASSERT_EQ(w.Plik("MNG", sizeof(wyniki::TMnoznikGrubosci)).CzytajWszystkie(r), StanPliku::Ok);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_NEAR(r[0].Gorny, 0.1, 1e-9);
  EXPECT_NEAR(r[0].Dolny, 1.0, 1e-9);
  EXPECT_NEAR(r[0].Tarczowy, 1.0, 1e-9);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// The rib shown alone ("tylko Pręty"): the list's dialog names the boxes
// by the bar's axes and maps them to fields 1 to 3 in order; "Po osi x`"
// and "Po osi y`" list the rib node's two bar ends, 0 along the bar and
// k w = q = 10 kPa across it.
TEST_F(ZebroPowlokiNaPodlozu, SubgradeListDialogOfTheRibNamesTheBoxesByTheBarsAxes) {
  ASSERT_NO_FATAL_FAILURE(PowlokaZZebrem());
  ASSERT_NO_FATAL_FAILURE(TypPodloza(kKPodlozeOknaDroga, true));
  Licz();
  TFormWyniki& f = Otworz(false);
  wyniki::Wyniki& w = wyniki::Stan();
  w.NaglowekZadania.MiejscaListy = 3;
  okno->Fragmenty->TylkoBelki.Click();
  ASSERT_TRUE(w.Plaskie.Menu.TylkoBelki);
  f.SpeedButtonOdpory.Click();
  if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  ChwytajListy();
  std::array<std::string, 3> napisy;
  OdpowiadajProfilowiOdporow([&](wyniki::TFormProfilOdp& d) {
    napisy = {d.CheckBoxNormal.Caption(), d.CheckBoxStx.Caption(), d.CheckBoxSty.Caption()};
    ASSERT_TRUE(d.CheckBoxStx.Visible());
    d.CheckBoxNormal.SetChecked(true);
    d.CheckBoxStx.SetChecked(true);
    d.CheckBoxSty.SetChecked(false);
    d.RadioButtonChar.Click();
    d.ButtonOK.Click();
  });
  const wyniki::TOpcjeOdczytu& o = w.Listy.OpcjeListyOdporow;
  O().Odp.Pozycja("ListaOdporow")->Click();
  EXPECT_EQ(napisy, (std::array<std::string, 3>{"Po osi x`", "Po osi y`", "Po osi z`"}));
  EXPECT_EQ(o.Pole(1), 1);
  EXPECT_EQ(o.Pole(2), 1);
  EXPECT_EQ(o.Pole(3), 0);
  const int wezel = kRzad * (kN + 1) + kN / 2 + 1;
  const ui::TPoint p = w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(wezel - 1));
  okno->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, p.X - 3, p.Y - 3);
  okno->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, p.X + 3, p.Y + 3);
  EXPECT_EQ(tytul, "Lista odporów (char.)");
  EXPECT_EQ(naglowki, (std::vector<std::string>{"Nr", " x`[kPa]", " y`[kPa]"}));
  ASSERT_EQ(wiersze.size(), 2u);
  for (const auto& r : wiersze) {
    ASSERT_EQ(r.size(), 3u);
    EXPECT_NEAR(Liczba(r[1]), 0, 0.05);
    EXPECT_NEAR(std::fabs(Liczba(r[2])), kQ, 0.01 * kQ);
  }
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// The plane tool of the read-out at the shell's plane elements ("M" down):
// three clicked element centres span the shell's plane z = 0, on which
// every corner node lies, so every one of the 144 elements is read, by
// ascending number. Three centres on one row span no plane: "Trzy węzły w
// jednej linii", nothing read, the pick goes on.
TEST_F(ZebroPowlokiNaPodlozu, PlaneToolReadsTheElementsOfThePlaneThroughThreeCentres) {
  ASSERT_NO_FATAL_FAILURE(PowlokaZZebrem());
  Licz();
  TFormWyniki& f = Otworz(false);
  wyniki::Wyniki& w = wyniki::Stan();
  if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  tak = true;  // "Powłoki" of the question
  f.SpeedButtonOdpory.Click();
  tak = false;
  ASSERT_TRUE(w.Plaskie.Menu.TylkoPlaskie);
  komunikaty.clear();
  // With "M" down the read-out's dialog asks first: the normal pressure.
  auto stary = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& okienko) {
    auto* d = dynamic_cast<wyniki::TFormOdczytO*>(&okienko);
    if (!d) return stary(okienko);
    d->CheckBoxNormal.SetChecked(true);
    d->ButtonOK.Click();
  };
  O().Odp.Pozycja("OdczytOdporu")->Click();
  ui::App().ModalHandler = stary;
  ASSERT_TRUE(f.PlaszczWybor.Visible());
  f.PlaszczWybor.Click();
  auto srodek = [&w](double x, double y) {
    return w.Rysunek.SrodkiPlaskichEkranu.at(static_cast<std::size_t>(ElementW(w, x, y) - 1));
  };
  auto czytane = [&w] {
    std::vector<std::int32_t> v;
    for (const auto& m : w.Rysunek.MiejscaOdczytu)
      if (m.Rodzaj == wyniki::kOdczytOdporu) v.push_back(m.Element);
    return v;
  };
  for (const double x : {0.25, 2.75, 5.75}) Klik(srodek(x, 0.25));
  ASSERT_EQ(komunikaty.size(), 1u);
  EXPECT_EQ(komunikaty[0], "Trzy węzły w jednej linii");
  EXPECT_TRUE(czytane().empty());
  EXPECT_TRUE(w.Rysunek.WyborWToku);
  komunikaty.clear();
  Klik(srodek(0.25, 0.25));
  Klik(srodek(5.75, 0.25));
  Klik(srodek(2.75, 5.75));
  std::vector<std::int32_t> wszystkie;
  for (int e = 1; e <= kN * kN; ++e) wszystkie.push_back(e);
  EXPECT_EQ(czytane(), wszystkie);
  EXPECT_FALSE(w.Rysunek.WyborWToku);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}
// A straight beam (model type 3) on the Winkler subsoil: 4 m along X in
// four bars, its section 400 mm wide along its y axis (wy = 0,4 m, the
// width the subsoil springs of a bar take), held along X at node 1 only,
// under q = 10 kN/m along -Y as node forces (5, 10, 10, 10, 5 kN). It
// settles rigidly by w = q / (k wy) and the subsoil presses back with
// k w = q / wy = 25 kPa everywhere. The beam's subgrade is named along Y:
// the menu "Odpór Y" and "Odpór X", the read-out's boxes "Odpór Y" and
// "Styczny X", the list's "Odpor Y" and "Styczny X"; the list at the
// middle node gives 25 kPa under " Y[kPa]" and nothing along the beam under
// " X[kPa]".
class BelkaNaPodlozuWOknie : public PodlozeWOknie {
 protected:
  static constexpr double q = 10, b = 0.4, L = 4;
  static constexpr int n = 4;
  // The beam written, solved and opened; with `en` its material is a
  // concrete of the EN code, so that the window names the bar axes the EN
  // way.
  TFormWyniki& BelkaNaPodlozu(bool en) {
    H().RodzajPodloza = 3;
    Wlasciwosci(30000, 0.2, 0, 1600, 360000, 213333, 213333);
    if (en) {
      std::vector<TMaterial> mat;
      EXPECT_EQ(P_().MAT.CzytajWszystkie(mat), StanPliku::Ok);
      mat.at(0).Rodzaj = TRodzajMaterialu::Stal;
      mat.at(0).Norma.Ustaw("PN-EN 1992-1-1:2008");
      EXPECT_EQ(P_().MAT.ZapiszWszystkie(mat), StanPliku::Ok);
    }
    std::vector<TPrzekroj> prz;
    EXPECT_EQ(P_().PRZ.CzytajWszystkie(prz), StanPliku::Ok);
    prz.at(0).LiczbaPunktow = 4;
    const double obrys[4][2] = {{-200, -200}, {200, -200}, {200, 200}, {-200, 200}};
    for (int k = 0; k < 4; ++k) prz[0].Punkty[k][0] = obrys[k][0], prz[0].Punkty[k][1] = obrys[k][1];
    EXPECT_EQ(P_().PRZ.ZapiszWszystkie(prz), StanPliku::Ok);
    std::vector<TWezel> wezly;
    std::vector<TPret> prety;
    for (int i = 0; i <= n; ++i) wezly.push_back({L * i / n, 0, 0});
    for (int i = 1; i <= n; ++i) prety.push_back(Pret(i, i + 1));
    Zapisz(3, wezly, prety, {}, {Podpora(1, 1, {0})});
    SchematSilWezlowych("Obciążenie");
    std::vector<TSilaSkupiona> sily;
    for (int i = 0; i <= n; ++i)
      sily.push_back(Sila(i + 1, {0, static_cast<float>(-q * L / n * (i == 0 || i == n ? 0.5 : 1.0)), 0}));
    EXPECT_EQ(P_().SKU.ZapiszWszystkie(sily), StanPliku::Ok);
    TypPodloza(kKPodlozeOknaDroga, true);
    std::vector<TPodlozeElementu> egr;
    for (int e = 1; e <= n; ++e) {
      TPodlozeElementu g{};
      g.Element = e, g.Opis = 1;
      g.Wezel1 = e, g.Wezel2 = e + 1;
      egr.push_back(g);
    }
    EXPECT_EQ(P_().EGR.ZapiszWszystkie(egr), StanPliku::Ok);
    Licz();
    return Otworz(false);
  }
};

TEST_F(BelkaNaPodlozuWOknie, BeamOnSubgradeNamesItsComponentsAlongYAndPressesQOverB) {
  TFormWyniki& f = BelkaNaPodlozu(false);
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_EQ(w.TypModelu(), TypModeluZadania::BelkaProsta);
  w.NaglowekZadania.MiejscaListy = 3;
  f.SpeedButtonOdpory.Click();
  EXPECT_EQ(O().Odp.Pozycja("Odpor")->Caption(), "Odpór Y");
  EXPECT_EQ(O().Odp.Pozycja("StycznyX")->Caption(), "Odpór X");
  // The picture of the normal pressure along the beam: 25 kPa its largest.
  if (!O().Odp.Pozycja("Odpor")->Checked()) O().Odp.Pozycja("Odpor")->Click();
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  EXPECT_EQ(Rysunek().FindText(" Zerowe wartości "), nullptr);
  EXPECT_NEAR(w.WarstwyPretow.SkalaOdniesienia, q / b, 0.01 * q / b);
  if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  std::array<std::string, 2> odczyt, lista;
  OdpowiadajDialogowiOdporu([&](wyniki::TFormOdczytO& d) {
    odczyt = {d.CheckBoxNormal.Caption(), d.CheckBoxStx.Caption()};
    d.SpeedButtonAnuluj.Click();
  });
  O().Odp.Pozycja("OdczytOdporu")->Click();
  EXPECT_EQ(odczyt, (std::array<std::string, 2>{"Odpór Y", "Styczny X"}));
  ChwytajListy();
  OdpowiadajProfilowiOdporow([&](wyniki::TFormProfilOdp& d) {
    lista = {d.CheckBoxNormal.Caption(), d.CheckBoxStx.Caption()};
    EXPECT_TRUE(d.CheckBoxStx.Visible());
    d.CheckBoxNormal.SetChecked(true);
    d.CheckBoxStx.SetChecked(true);
    d.RadioButtonChar.Click();
    d.ButtonOK.Click();
  });
  O().Odp.Pozycja("ListaOdporow")->Click();
  EXPECT_EQ(lista, (std::array<std::string, 2>{"Odpor Y", "Styczny X"}));
  const ui::TPoint p = w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(n / 2));
  okno->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, p.X - 3, p.Y - 3);
  okno->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, p.X + 3, p.Y + 3);
  ASSERT_FALSE(wiersze.empty()) << tytul;
  EXPECT_EQ(naglowki, (std::vector<std::string>{"Nr", " Y[kPa]", " X[kPa]"}));
  for (const auto& r : wiersze) {
    ASSERT_EQ(r.size(), 3u);
    EXPECT_NEAR(std::fabs(Liczba(r[1])), q / b, 0.01 * q / b);
    EXPECT_NEAR(Liczba(r[2]), 0, 0.05);
  }
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// The beam of EN concrete: its pressure of q / wy = 25 kPa is drawn across
// the beam as under the Polish code, each ordinate 30 pixels long along the
// beam's y' axis, which points up the picture: a beam has one such axis,
// which the EN names leave where it is (a cross would stand for an axis
// pointing at the viewer).
TEST_F(BelkaNaPodlozuWOknie, BeamOfEnConcreteDrawsItsPressureAcrossTheBeam) {
  TFormWyniki& f = BelkaNaPodlozu(true);
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.Menu.UkladOsiEN);
  f.SpeedButtonOdpory.Click();
  if (!O().Odp.Pozycja("Odpor")->Checked()) O().Odp.Pozycja("Odpor")->Click();
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  EXPECT_EQ(Rysunek().FindText(" Zerowe wartości "), nullptr);
  const int y = w.Rysunek.PunktyEkranu.at(0).Y;
  const int x0 = w.Rysunek.PunktyEkranu.at(0).X, x1 = w.Rysunek.PunktyEkranu.at(n).X;
  int rzedne = 0;
  for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::LineTo)) {
    const ui::TPoint a = op->Points.at(0), k = op->Points.at(1);
    if (a.Y == y && a.X == k.X && std::abs(k.Y - y) == 30 && a.X >= x0 && a.X <= x1) ++rzedne;
  }
  // An ordinate every 4 pixels along the beam.
  EXPECT_GE(rzedne, (x1 - x0) / 4);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}


// The foundation slab of a shell on subsoil at start-up, each case from the
// task files the solver left (the shell with its rib, its one case then
// marked as the self-weight alone) and the header's foundation variant and
// .DNO, the window opened afresh: the question for a task that names no
// variant ("Tak" stores case 1 as the variant, "Nie" none), the bottom
// elements of .DNO kept, and .DNO deleted without a variant or when it
// names an element the shell does not have.
TEST_F(ZebroPowlokiNaPodlozu, FoundationSlabOfAShellAtStartUp) {
  ASSERT_NO_FATAL_FAILURE(PowlokaZZebrem());
  Licz();
  namespace fs = std::filesystem;
  const fs::path ogl = folder_ / "Test.OGL", dno = folder_ / "Test.DNO", war = folder_ / "Test.WAR";
  {
    const auto data = fs::last_write_time(war);
    std::vector<TSchematObciazen> s;
    PlikZadania plik(war.string(), sizeof(TSchematObciazen));
    ASSERT_EQ(plik.CzytajWszystkie(s), StanPliku::Ok);
    ASSERT_FALSE(s.empty());
    s[0].SilySkupione = 0;
    s[0].Grawitacja[2] = -1;
    ASSERT_EQ(plik.ZapiszWszystkie(s), StanPliku::Ok);
    fs::last_write_time(war, data);
  }
  struct Przypadek {
    const char* opis;
    std::uint8_t wariant, bezPytania;
    std::vector<std::int32_t> dno;  // empty: no .DNO
    bool odpowiedzTak;
    std::vector<std::string> komunikaty;
    std::uint8_t wariantPotem;
    bool dnoZostaje;
  };
  const Przypadek przypadki[] = {
      {"no variant, Tak", 0, 0, {}, true, {"Czy obiekt ma płytę fundamentową?"}, 1, false},
      {"no variant, Nie", 0, 0, {}, false, {"Czy obiekt ma płytę fundamentową?"}, 0, false},
      {"variant and its bottom", 1, 1, {1, 2, 7}, false, {"Obiekt ma płytę fundamentową"}, 1, true},
      {"an element beyond the shell", 1, 1, {1, kN * kN + 1}, false, {"Wybierz na nowo elementy dna"}, 0, false},
      {"bottom without a variant", 0, 1, {1, 2}, false, {}, 0, false},
      {"variant without its bottom", 1, 1, {}, false, {"Wybierz na nowo elementy dna"}, 1, false},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    const auto data = fs::last_write_time(ogl);
    TNaglowekZadania h{};
    PlikZadania plik(ogl.string(), sizeof(TNaglowekZadania));
    ASSERT_EQ(CzytajNaglowekZadania(plik, h), StanPliku::Ok);
    h.WariantFundamentu = p.wariant;
    h.BezPytaniaOFundament = p.bezPytania;
    ASSERT_EQ(ZapiszNaglowekZadania(plik, h), StanPliku::Ok);
    fs::last_write_time(ogl, data);
    fs::remove(dno);
    if (!p.dno.empty()) {
      ASSERT_EQ(PlikZadania(dno.string(), sizeof(std::int32_t)).ZapiszWszystkie(p.dno), StanPliku::Ok);
    }
    komunikaty.clear();
    tak = p.odpowiedzTak;
    Otworz(false);
    tak = false;
    std::vector<std::string> pokazane;
    for (const std::string& k : komunikaty)
      if (k != "Zbyt duże przemieszczenia") pokazane.push_back(k);
    EXPECT_EQ(pokazane, p.komunikaty);
    EXPECT_EQ(wyniki::Stan().NaglowekZadania.WariantFundamentu, p.wariantPotem);
    EXPECT_EQ(fs::exists(dno), p.dnoZostaje);
    if (p.dnoZostaje) {
      std::vector<std::int32_t> d;
      ASSERT_EQ(PlikZadania(dno.string(), sizeof(std::int32_t)).CzytajWszystkie(d), StanPliku::Ok);
      EXPECT_EQ(d, p.dno);
    }
    // The answer to the question reaches the task's header.
    if (!p.komunikaty.empty() && p.komunikaty[0] == "Czy obiekt ma płytę fundamentową?") {
      ASSERT_EQ(CzytajNaglowekZadania(plik, h), StanPliku::Ok);
      EXPECT_EQ(h.WariantFundamentu, p.wariantPotem);
    }
    okno.reset();
  }
}

}  // namespace
}  // namespace qd6::droga

namespace qd6::droga {
namespace {

// The bottom elements of the shell's foundation slab picked at start-up
// (after "Tak", or when the task names its variant without them), as the
// engineer picks them: the plane through three corner nodes takes the whole
// flat shell; a window about the nodes of the first row of elements
// (0 ≤ y ≤ a/n) takes those elements alone, known by their centres; a
// window about one node takes no element and says so. Each bottom goes to
// .DNO and is shown.
TEST_F(ZebroPowlokiNaPodlozu, TheBottomOfTheFoundationSlabIsPickedByItsNodes) {
  ASSERT_NO_FATAL_FAILURE(PowlokaZZebrem());
  Licz();
  namespace fs = std::filesystem;
  const fs::path dno = folder_ / "Test.DNO";
  {
    PlikZadania plik((folder_ / "Test.WAR").string(), sizeof(TSchematObciazen));
    std::vector<TSchematObciazen> s;
    ASSERT_EQ(plik.CzytajWszystkie(s), StanPliku::Ok);
    s[0].SilySkupione = 0;
    s[0].Grawitacja[2] = -1;
    ASSERT_EQ(plik.ZapiszWszystkie(s), StanPliku::Ok);
  }
  auto czytajDno = [&] {
    std::vector<std::int32_t> d;
    EXPECT_EQ(PlikZadania(dno.string(), sizeof(std::int32_t)).CzytajWszystkie(d), StanPliku::Ok);
    return d;
  };
  auto pokazane = [] {
    const auto& M = wyniki::Stan().Rysunek.MiejscaOdczytu;
    return std::count_if(M.begin(), M.end(), [](const wyniki::TMiejsceOdczytu& m) { return m.Rodzaj == wyniki::kOdczytElementowDna; });
  };
  tak = true;
  TFormWyniki& f = Otworz(false);
  tak = false;
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_EQ(w.NaglowekZadania.WariantFundamentu, 1);
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz elementy dna");
  EXPECT_TRUE(f.PlaszczWybor.Checked());
  EXPECT_TRUE(f.SpeedButtonZakoncz.Visible());
  KliknijWezel(0, 0);
  KliknijWezel(kA, 0);
  KliknijWezel(0, kA);
  f.SpeedButtonZakoncz.Click();
  std::vector<std::int32_t> wszystkie(kN * kN);
  std::iota(wszystkie.begin(), wszystkie.end(), 1);
  EXPECT_EQ(czytajDno(), wszystkie);
  EXPECT_TRUE(f.PokazDno.Checked());
  EXPECT_EQ(f.PokazDno.Caption(), "Ukryj elementy dna");
  EXPECT_EQ(pokazane(), 1);
  // "T" hides them, and again shows them.
  f.PokazDno.Click();
  EXPECT_EQ(pokazane(), 0);
  EXPECT_EQ(f.PokazDno.Caption(), "Pokaż elementy dna");

  // A task naming its variant without its bottom picks it again at the
  // next start; the window: the first row of elements.
  okno.reset();
  fs::remove(dno);
  TFormWyniki& g = Otworz(false);
  EXPECT_EQ(wyniki::Stan().Rysunek.KomunikatRysunku, "Wybierz elementy dna");
  g.OknoWybor.Click();
  const double h = kA / kN;
  const ui::TPoint a = Ekran(0, 0), b = Ekran(kA, h);
  okno->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, std::min(a.X, b.X) - 3, std::min(a.Y, b.Y) - 3);
  okno->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, std::max(a.X, b.X) + 3, std::max(a.Y, b.Y) + 3);
  g.SpeedButtonZakoncz.Click();
  std::vector<std::int32_t> rzad;
  for (std::int32_t e = 1; e <= kN * kN; ++e)
    if (wyniki::Stan().SrodkiPlaskich.at(static_cast<std::size_t>(e - 1))[1] < h) rzad.push_back(e);
  ASSERT_EQ(rzad.size(), static_cast<std::size_t>(kN));
  EXPECT_EQ(czytajDno(), rzad);
  EXPECT_EQ(wyniki::Stan().NaglowekZadania.WariantFundamentu, 1);

  // One node makes no element: the foundation variant goes.
  okno.reset();
  fs::remove(dno);
  TFormWyniki& k = Otworz(false);
  komunikaty.clear();
  k.OknoWybor.Click();
  const ui::TPoint p = Ekran(0, 0);
  okno->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, p.X - 3, p.Y - 3);
  okno->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, p.X + 3, p.Y + 3);
  k.SpeedButtonZakoncz.Click();
  EXPECT_EQ(komunikaty, std::vector<std::string>{"Nie wybrano elementów dna"});
  EXPECT_EQ(wyniki::Stan().NaglowekZadania.WariantFundamentu, 0);
  EXPECT_FALSE(fs::exists(dno));

  // "Fundament" of "Różne" takes the condition off: "Tak" clears the
  // variant in the task and deletes its bottom; "Pytaj o fundament" has the
  // next start ask again.
  okno.reset();
  {
    PlikZadania ogl((folder_ / "Test.OGL").string(), sizeof(TNaglowekZadania));
    TNaglowekZadania hz{};
    ASSERT_EQ(CzytajNaglowekZadania(ogl, hz), StanPliku::Ok);
    hz.WariantFundamentu = 1;
    hz.BezPytaniaOFundament = 1;
    ASSERT_EQ(ZapiszNaglowekZadania(ogl, hz), StanPliku::Ok);
    ASSERT_EQ(PlikZadania(dno.string(), sizeof(std::int32_t)).ZapiszWszystkie(rzad), StanPliku::Ok);
  }
  TFormWyniki& m = Otworz(false);
  m.SpeedButtonRozne.Click();
  ASSERT_TRUE(m.Fundament.Visible());
  EXPECT_TRUE(m.PlytyDna.Visible());
  ASSERT_TRUE(m.Pytajofundament.Visible());
  komunikaty.clear();
  tak = true;
  m.Fundament.Click();
  tak = false;
  EXPECT_EQ(komunikaty, std::vector<std::string>{"Usunąć warunek Fundament?"});
  EXPECT_FALSE(fs::exists(dno));
  komunikaty.clear();
  m.Pytajofundament.Click();
  EXPECT_EQ(komunikaty, std::vector<std::string>{"Pytanie pojawi się przy"});
  {
    TNaglowekZadania hz{};
    ASSERT_EQ(CzytajNaglowekZadania(PlikZadania((folder_ / "Test.OGL").string(), sizeof(TNaglowekZadania)), hz),
              StanPliku::Ok);
    EXPECT_EQ(hz.WariantFundamentu, 0);
    EXPECT_EQ(hz.BezPytaniaOFundament, 0);
  }
}

// Ctrl+K pressed in the shell's window steps the face of the surface
// stresses: plus, middle, minus and plus again, the stress menu's item
// following.
TEST_F(ZebroPowlokiNaPodlozu, CtrlKStepsTheFaceOfTheSurfaceStresses) {
  ASSERT_NO_FATAL_FAILURE(PowlokaZZebrem());
  Licz();
  TFormWyniki& f = Otworz(false);
  using wyniki::StronaPowloki;
  wyniki::Wyniki& w = wyniki::Stan();
  f.Powierzchnie->Sig.Pozycja("Plus")->Click();
  ASSERT_EQ(w.Plaskie.Menu.Strona, StronaPowloki::Plus);
  const struct {
    StronaPowloki strona;
    const char* pozycja;
  } kolejne[] = {{StronaPowloki::Srodek, "Zero"}, {StronaPowloki::Minus, "Minus"}, {StronaPowloki::Plus, "Plus"}};
  for (const auto& k : kolejne) {
    SCOPED_TRACE(k.pozycja);
    f.PressKey(&f.ButtonZamknij, 'K', ui::ssCtrl, 11);
    EXPECT_EQ(w.Plaskie.Menu.Strona, k.strona);
    EXPECT_TRUE(f.Powierzchnie->Sig.Pozycja(k.pozycja)->Checked());
  }
}

}  // namespace
}  // namespace qd6::droga
