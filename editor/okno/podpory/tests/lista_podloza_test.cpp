// "Lista param." of the subgrade menu: the descriptions of .TGR listed by
// the task's subgrade kind, with their limits and what the moduli mean as
// whole lines between the rows.
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "editor/okno/lista_kolumn.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/podpory/lista_podloza.h"
#include "editor/okno/podpory/podpory_okna.h"
#include "editor/okno/widok.h"
#include "editor/okno/podpory/tests/okno_podpor_test.h"
#include "editor/okno/przekroje/przekroje_okna.h"

namespace qd6::edytor::test {
namespace {

std::vector<std::string> Slowa(const std::string& t) {
  std::istringstream in(t);
  return std::vector<std::string>(std::istream_iterator<std::string>(in), {});
}

// The number between `przed` and `po` in a note line.
double Liczba(const std::string& t, const std::string& przed, const std::string& po) {
  const std::size_t a = t.find(przed);
  if (a == std::string::npos) return -1e9;
  const std::size_t b = t.find(po, a + przed.size());
  return TekstNaLiczbe(StanEdytora().Liczby, t.substr(a + przed.size(), b == std::string::npos ? std::string::npos : b - a - przed.size()));
}

TPodloze Winkler(const char* opis, float c, float jednostronne) {
  TPodloze t{};
  t.Opis.Ustaw(opis);
  t.C = c;
  t.Jednostronne = jednostronne > 0;
  t.GranicaOdrywania = jednostronne;
  return t;
}

// A plate on two Winkler beds of different one-sided limits (5 and 8 kPa),
// through the menu: one modulus column " C ", each row followed by its own
// limit and a dashed line; a plate's list has no legend.
TEST_F(PlytaNaSlupach, WinklerListOfAPlateGivesEachBedItsOwnLimit) {
  PlikiZadania& pl = E().Pliki();
  std::vector<TPodloze> tgr{Winkler("Piasek", 10, 5), Winkler("Glina", 20, 8)};
  tgr[0].Numer = 1, tgr[1].Numer = 2;
  ASSERT_EQ(pl.TGR.ZapiszWszystkie(tgr), StanPliku::Ok);
  ASSERT_EQ(pl.EGR.ZapiszWszystkie(std::vector<TPodlozeElementu>{{1, 0, 0, 1, {}}, {2, 0, 0, 2, {}}}), StanPliku::Ok);
  E().Naglowek().RodzajPodloza = 3;
  ASSERT_TRUE(ZapiszNaglowekZadania(StanEdytora()));
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  OknoPodloza& p = f.Podpory->Podloze;
  p.PopupMenuGrunt.OnPopup(&p.PopupMenuGrunt);
  ASSERT_TRUE(p.ListaPodloza.Visible());
  std::string tytul;
  std::vector<std::string> linie;
  ui::App().ModalHandler = [&](ui::Form& d) {
    tytul = d.Caption();
    if (auto* l = dynamic_cast<TFormListaKolumn*>(&d))
      for (const std::string& t : l->LinieZNaglowkiem()) linie.push_back(t);
    d.SetModalResult(ui::mrOk);
  };
  p.ListaPodloza.Click();
  ui::App().ModalHandler = nullptr;
  EXPECT_EQ(tytul, "Podłoże Winklera [MPa/m]");
  ASSERT_EQ(linie.size(), 7u);
  EXPECT_EQ(Slowa(linie[0]), (std::vector<std::string>{"Nr", "C", "Opis"}));
  const std::vector<std::string> w1 = Slowa(linie[1]), w2 = Slowa(linie[4]);
  ASSERT_EQ(w1.size(), 3u);
  ASSERT_EQ(w2.size(), 3u);
  EXPECT_EQ(w1[0], "1");
  EXPECT_DOUBLE_EQ(TekstNaLiczbe(StanEdytora().Liczby, w1[1]), 10);
  EXPECT_EQ(w1[2], "Piasek");
  EXPECT_EQ(w2[0], "2");
  EXPECT_DOUBLE_EQ(TekstNaLiczbe(StanEdytora().Liczby, w2[1]), 20);
  EXPECT_DOUBLE_EQ(Liczba(linie[2], "Jednostronne = ", " kPa"), 5);
  EXPECT_DOUBLE_EQ(Liczba(linie[5], "Jednostronne = ", " kPa"), 8);
  EXPECT_EQ(linie[3], "  ---------------------------");
  EXPECT_EQ(linie[6], "  ---------------------------");
  f.SetVisible(false);
}

// "Lista miejsca" on the same plate, bed 2 with a tangential 4 MPa/m: a
// click inside element 2 lists it with the moduli of its bed, 20 and 4,
// under two " MPa/m " columns, and ends the pick.
TEST_F(PlytaNaSlupach, PlaceListGivesThePickedElementsBed) {
  PlikiZadania& pl = E().Pliki();
  std::vector<TPodloze> tgr{Winkler("Piasek", 10, 0), Winkler("Glina", 20, 0)};
  tgr[0].Numer = 1, tgr[1].Numer = 2;
  tgr[1].Styczne = 1, tgr[1].Wartosc52 = 4;
  ASSERT_EQ(pl.TGR.ZapiszWszystkie(tgr), StanPliku::Ok);
  ASSERT_EQ(pl.EGR.ZapiszWszystkie(std::vector<TPodlozeElementu>{{1, 0, 0, 1, {}}, {2, 0, 0, 2, {}}}), StanPliku::Ok);
  E().Naglowek().RodzajPodloza = 3;
  ASSERT_TRUE(ZapiszNaglowekZadania(StanEdytora()));
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  OknoPodloza& p = f.Podpory->Podloze;
  p.PopupMenuGrunt.OnPopup(&p.PopupMenuGrunt);
  ASSERT_TRUE(p.ListaMiejscPodloza.Visible());
  std::string tytul;
  std::vector<std::string> linie;
  ui::App().ModalHandler = [&](ui::Form& d) {
    tytul = d.Caption();
    if (auto* l = dynamic_cast<TFormListaKolumn*>(&d)) {
      // "Numer" is offered, "Format" is not; ticked, the row carries the
      // element's number.
      EXPECT_TRUE(l->CheckBoxNumery.Visible());
      EXPECT_FALSE(l->SpeedButtonFormat.Visible());
      if (!l->CheckBoxNumery.Checked()) l->CheckBoxNumery.Click();
      for (const std::string& t : l->LinieZNaglowkiem()) linie.push_back(t);
    }
    d.SetModalResult(ui::mrOk);
  };
  p.ListaMiejscPodloza.Click();
  const ui::TPoint s = StanEdytora().Widok.PunktySrodkowPlaskich.at(1);
  f.PaintBoxSzkic.MouseDown(ui::mbLeft, {}, s.X, s.Y);
  f.PaintBoxSzkic.MouseUp(ui::mbLeft, {}, s.X, s.Y);
  ui::App().ModalHandler = nullptr;
  EXPECT_EQ(tytul, "Podłoże");
  ASSERT_EQ(linie.size(), 2u);
  EXPECT_EQ(Slowa(linie[0]), (std::vector<std::string>{"Nr", "MPa/m", "MPa/m"}));
  const std::vector<std::string> w = Slowa(linie[1]);
  ASSERT_EQ(w.size(), 3u);
  EXPECT_EQ(w[0], "2");
  EXPECT_DOUBLE_EQ(TekstNaLiczbe(StanEdytora().Liczby, w[1]), 20);
  EXPECT_DOUBLE_EQ(TekstNaLiczbe(StanEdytora().Liczby, w[2]), 4);
  EXPECT_FALSE(f.SpeedButtonZakoncz.Visible());
  f.SetVisible(false);
}

// The same limits on both beds of a plane frame: the note comes once after
// the rows; two columns C-N and C-T, and the legend across and along the bar.
TEST_F(OknoPodpor, WinklerListOfAFrameExplainsTheModuliAlongTheBar) {
  E().Naglowek().TypModelu = TypModeluZadania::RamaPlaska;
  E().Naglowek().RodzajPodloza = 3;
  std::vector<TPodloze> tgr{Winkler("A", 10, 5), Winkler("B", 20, 5)};
  tgr[0].Wartosc52 = 3;
  const ListaParametrowPodloza l = ParametryPodloza(E(), tgr, false);
  EXPECT_EQ(l.Naglowki, (std::vector<std::string>{"Nr", " C-N ", " C-T ", " Opis"}));
  ASSERT_EQ(l.Wiersze.size(), 6u);
  EXPECT_EQ(l.Linie, (std::vector<bool>{false, false, true, true, true, true}));
  EXPECT_DOUBLE_EQ(TekstNaLiczbe(StanEdytora().Liczby, l.Wiersze[0][2]), 3);
  EXPECT_DOUBLE_EQ(Liczba(l.Wiersze[2][0], "Jednostronne = ", " kPa"), 5);
  EXPECT_EQ(l.Wiersze[4][0], "  C-N - prostopadle do pręta");
  EXPECT_EQ(l.Wiersze[5][0], "  C-T - stycznie do pręta");
}

// A layered subsoil of two sets of three layers: layers 1 to 3 twice, each
// set opened by its excavation depth and stress ratio, the sets apart by a
// dashed line; the one-sided limit of set 1 stays pending and is written
// at the set change and again at the end.
TEST_F(PlytaNaSlupach, LayeredListShowsTwoSetsOfThreeLayers) {
  E().Naglowek().RodzajPodloza = 1;
  std::vector<TPodloze> tgr(6);
  for (int i = 0; i < 6; ++i) {
    tgr[i].Numer = static_cast<std::uint8_t>(i / 3 + 1);
    tgr[i].C = 10.0f * (i + 1);
    tgr[i].Wartosc56 = 1;
    tgr[i].Wartosc80 = i < 3 ? 1.5f : 2.5f;
    tgr[i].Wartosc64 = 0.2f;
  }
  tgr[1].Jednostronne = 1, tgr[1].GranicaOdrywania = 4;
  const ListaParametrowPodloza l = ParametryPodloza(E(), tgr, false);
  EXPECT_EQ(l.Tytul, "Podłoże uwarstwione");
  std::vector<std::string> kolejne;
  for (std::size_t i = 0; i < l.Wiersze.size(); ++i) {
    if (!l.Linie[i]) {
      kolejne.push_back(l.Wiersze[i][0] + "." + l.Wiersze[i][1]);
      continue;
    }
    const std::string& t = l.Wiersze[i][0];
    if (t.find("Głebokość wykopu: ") != std::string::npos)
      kolejne.push_back("h=" + FormatujLiczbe(StanEdytora().Liczby, 1, Liczba(t, "wykopu: ", " m")));
    else if (t.find("Stosunek") != std::string::npos) kolejne.push_back("s");
    else if (t.find("Jednostronne") != std::string::npos)
      kolejne.push_back("J=" + FormatujLiczbe(StanEdytora().Liczby, 0, Liczba(t, "= ", " kPa")));
    else if (t == "  ------------------------") kolejne.push_back("-");
    else kolejne.push_back("?" + t);
  }
  EXPECT_EQ(kolejne, (std::vector<std::string>{"h=" + FormatujLiczbe(StanEdytora().Liczby, 1, 1.5), "s", "1.1", "1.2", "1.3", "J=4", "-",
                                               "h=" + FormatujLiczbe(StanEdytora().Liczby, 1, 2.5), "s", "2.1", "2.2", "2.3", "J=4", "-"}));
}

// The subgrade menu opened by the "Podłoże" button of a plate on two
// Winkler beds: the display styles are offered, "Brzegi" not while the
// subsoil's map file .WGR exists. Descriptions without element records are
// a leftover: opening the menu erases .TGR, the task's subsoil kind becomes
// 0 and only the new definitions stay. In the derived task whose loads are
// taken away (header byte 367) nothing is defined: "Winklera..", "Zadaj"
// and "Edytuj" are hidden. Each opening takes the thickness colours and the
// plane-strain places off the sketch, the thicknesses drawn as outlines.
TEST_F(PlytaNaSlupach, SubgradeMenuOffersStylesWithBedsAndNoDefinitionsInTheDerivedTask) {
  PlikiZadania& pl = E().Pliki();
  std::vector<TPodloze> tgr{Winkler("Piasek", 10, 0), Winkler("Glina", 20, 0)};
  tgr[0].Numer = 1, tgr[1].Numer = 2;
  struct Przypadek {
    const char* nazwa;
    bool rekordy, mapa, pochodne;
    bool style, brzegi, winklera, opisy;
  };
  const Przypadek przypadki[] = {
      {"z podłożem", true, false, false, true, true, true, true},
      {"z mapą", true, true, false, true, false, true, true},
      {"bez rekordów", false, false, false, false, false, true, false},
      {"zadanie pochodne", true, false, true, true, true, false, false},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.nazwa);
    ASSERT_EQ(pl.TGR.ZapiszWszystkie(tgr), StanPliku::Ok);
    E().Naglowek().RodzajPodloza = 3;
    if (c.rekordy)
      ASSERT_EQ(pl.EGR.ZapiszWszystkie(std::vector<TPodlozeElementu>{{1, 0, 0, 1, {}}, {2, 0, 0, 2, {}}}),
                StanPliku::Ok);
    else
      (void)pl.EGR.Usun();  // a missing file is what the case wants
    const std::string wgr = (folder_ / "Test.WGR").string();
    if (c.mapa) std::ofstream(wgr) << "x";
    else fs::remove(wgr);
    E().Naglowek().ZarysowanaPlyta = c.pochodne ? 1 : 0;
    ASSERT_TRUE(ZapiszNaglowekZadania(StanEdytora()));
    TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f.SetVisible(true);
    PrzekrojeOkna& g = *f.PrzekrojeIGrubosci;
    g.KoloryG.Click();
    ASSERT_TRUE(E().Rysunek.KoloryG);
    E().Rysunek.PokazPSO = true;
    OknoPodloza& p = f.Podpory->Podloze;
    f.SpeedButtonPodloze.Click();
    for (ui::MenuItem* m : {&p.KoloryPod, &p.SlupkiPod, &p.KreskiPod}) EXPECT_EQ(m->Visible(), c.style) << m->Caption();
    EXPECT_EQ(p.LiniePod.Visible(), c.brzegi);
    EXPECT_EQ(p.Winklera.Visible(), c.winklera);
    for (ui::MenuItem* m : {&p.ZadajPodloze, &p.EdycjaPodloza}) EXPECT_EQ(m->Visible(), c.opisy) << m->Caption();
    EXPECT_FALSE(g.KoloryG.Checked());
    EXPECT_TRUE(g.LinieG.Checked());
    EXPECT_FALSE(E().Rysunek.KoloryG);
    EXPECT_FALSE(E().Rysunek.PokazPSO);
    EXPECT_EQ(pl.TGR.Istnieje(), c.rekordy);
    ASSERT_TRUE(CzytajNaglowekZadania(StanEdytora()));
    EXPECT_EQ(E().Naglowek().RodzajPodloza, c.rekordy ? 3 : 0);
  }
}

// Element records left without their descriptions are erased with the
// subgrade kind when the menu opens; the editor then offers the Winkler
// definition alone and the task has no subsoil.
TEST_F(PlytaNaSlupach, SubgradeMenuErasesElementRecordsWithoutDescriptions) {
  PlikiZadania& pl = E().Pliki();
  ASSERT_EQ(pl.EGR.ZapiszWszystkie(std::vector<TPodlozeElementu>{{1, 0, 0, 1, {}}}), StanPliku::Ok);
  (void)pl.TGR.Usun();  // a missing file is what the case wants
  E().Naglowek().RodzajPodloza = 3;
  ASSERT_TRUE(ZapiszNaglowekZadania(StanEdytora()));
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  OknoPodloza& p = f.Podpory->Podloze;
  f.SpeedButtonPodloze.Click();
  EXPECT_FALSE(pl.EGR.Istnieje());
  EXPECT_TRUE(p.Winklera.Visible());
  for (ui::MenuItem* m : {&p.UsunAllPodloze, &p.UsunWybPodloze, &p.ListaPodloza}) EXPECT_FALSE(m->Visible()) << m->Caption();
  ASSERT_TRUE(CzytajNaglowekZadania(StanEdytora()));
  EXPECT_EQ(E().Naglowek().RodzajPodloza, 0);
}

}  // namespace
}  // namespace qd6::edytor::test
