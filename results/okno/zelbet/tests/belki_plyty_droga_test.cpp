// "Siły w belce" of a plate whose task describes its beams (.BLP): the
// beam choice, the fragment of the chosen beams, two strips forced, the
// axis picked with the mouse, and the thickness zones while it is picked.
// The plate is the simply supported square of the Navier tests (6 m,
// 12 x 12 elements of 0.5 m, q = 10 kN/m²), written through the editor's
// store and solved by the real Kalder6. Three beams lie along the x axis,
// each the two element rows beside its axis: beam 1 at y = 3 (rows 5, 6),
// beam 2 at y = 1 (rows 1, 2), beam 3 at y = 5 (rows 9, 10).
//
// A beam on element edges sums the two elements beside its axis, 0.5 m
// wide each: at y = 1 its moment is 0.5·(mx(x, 0.75) + mx(x, 1.25)) by
// Navier's series.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "results/okno/menu_ikon_okna.h"
#include "results/okno/okno_zestawienia.h"
#include "results/okno/zelbet/dialog_belek_plyty.h"
#include "results/okno/fragmenty/fragmenty_okna.h"
#include "results/czytanie_zadania.h"
#include "results/okno/prety/dialog_sily_belki.h"
#include "results/okno/wykresy/okno_przebiegow.h"
#include "results/dialogi/lista_atrybutow.h"
#include "results/listy/okno_listy.h"
#include "results/rekordy_kombinacji.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "results/okno/tests/przebiegi_testowe.h"
#include "results/rysunki/rysunek.h"
#include "results/okno/prety/prety_okna.h"

namespace qd6::droga {
namespace {

using wyniki::TFormPrzebiegSW;
using wyniki::TFormSilyBelki;
using wyniki::TFormSilyWBelce;
using namespace wyniki::przebiegi_testy;

// The element rows (0-based j) of beam b.
std::vector<int> Wiersze(int b) { return b == 1 ? std::vector<int>{5, 6} : b == 2 ? std::vector<int>{1, 2} : std::vector<int>{9, 10}; }

class BelkiPlyty : public PlytaWOknie {
 protected:
  void SetUp() override {
    PlytaWOknie::SetUp();
    ui::App().ModalHandler = [this](ui::Form& f) {
      if (OdpowiedzNaKomunikat(f)) return;
      if (auto* d = dynamic_cast<TFormSilyWBelce*>(&f)) {
        ++wyborow;
        if (wybor) wybor(*d);
        if (d->GetModalResult() == 0) d->SpeedButtonAnuluj.Click();
        return;
      }
      if (auto* d = dynamic_cast<TFormSilyBelki*>(&f)) {
        tytuly.push_back(d->Caption());
        d->RadioButtonChar.Click();
        if (ustaw) ustaw(*d);
        if (d->GetModalResult() == 0) d->ButtonOK.Click();
        return;
      }
      if (auto* p = dynamic_cast<TFormPrzebiegSW*>(&f)) {
        ++okna;
        if (czytaj) czytaj(*p);
        p->ButtonOK.Click();
        return;
      }
      if (auto* l = dynamic_cast<wyniki::TFormListy*>(&f)) {
        lista = l->Lista.Max;
        l->ButtonOK.Click();
        return;
      }
      if (auto* z = dynamic_cast<wyniki::TFormListaSt*>(&f)) {
        tytulOpisu = z->Caption();
        for (int i = 0; i < z->ListBox.Items().Count(); ++i) opis.push_back(z->ListBox.Items()[i]);
        z->ButtonOK.Click();
        return;
      }
      if (auto* a = dynamic_cast<wyniki::TFormListaAtryb*>(&f)) {
        listyAtrybutow.push_back(a->FormaEN ? "EN" : "PN-B");
        a->SpeedButtonAnuluj.Click();
      }
    };
  }
  // The plate with its beams in .BLP and on its elements; beam `pusta`
  // (when above 0) is described but no element carries it. With `grubsze`
  // the elements of beam 1 are of a second thickness group, 0.3 m.
  void PlytaZBelkami(int dodatkowa = 0, bool grubsze = false) {
    ASSERT_NO_FATAL_FAILURE(Plyta());
    std::vector<TBelkaWPlycie> blp;
    const char* nazwy[4] = {"Żebro y=3", "Żebro y=1", "Żebro y=5", "Żebro bez elementów"};
    for (int b = 0; b < 3 + dodatkowa; ++b) {
      TBelkaWPlycie r{};
      r.Nazwa.Ustaw(nazwy[b]);
      r.Grubosc = 1;
      r.Szerokosc = 100;
      r.SzerokoscPolki = 250;
      r.ZlicowanaDolem = b == 1 ? 1 : 0;
      blp.push_back(r);
    }
    ASSERT_EQ(P_().BLP.ZapiszWszystkie(blp), StanPliku::Ok);
    // The editor holds the elements in memory and the calculate path writes
    // them from there: both are changed.
    std::vector<TElementPlaski>& el = E().ElementyPlaskie;
    ASSERT_EQ(el.size(), static_cast<std::size_t>(kN * kN));
    for (int b = 1; b <= 3; ++b)
      for (int j : Wiersze(b))
        for (int i = 0; i < kN; ++i) {
          TElementPlaski& e = el[static_cast<std::size_t>(j * kN + i)];
          e.BelkaWPlycie = static_cast<std::uint8_t>(b);
          if (grubsze && b == 1) e.Grubosc = 2;
        }
    ASSERT_EQ(P_().PLY.ZapiszWszystkie(el), StanPliku::Ok);
    if (grubsze) {
      std::vector<TGrubosc> g;
      ASSERT_EQ(P_().GRU.CzytajWszystkie(g), StanPliku::Ok);
      g.push_back(g.at(0));
      g.back().h = 0.3f;
      ASSERT_EQ(P_().GRU.ZapiszWszystkie(g), StanPliku::Ok);
      E().LiczbaGrubosci = 2;
    }
    ASSERT_NO_FATAL_FAILURE(Licz());
    Otworz(false);
  }
  void Zacznij() {
    if (!okno->SpeedButtonMenu.Down()) okno->SpeedButtonMenu.Click();
    ASSERT_TRUE(okno->SpeedButtonEuler.Visible());
    okno->SpeedButtonEuler.Click();
  }
  // The ticked items of the beam list.
  static std::vector<int> Zaznaczone(TFormSilyWBelce& d) {
    std::vector<int> z;
    for (int i = 0; i < d.CheckListBox.Items().Count(); ++i)
      if (d.CheckListBox.Checked(i)) z.push_back(i + 1);
    return z;
  }
  // The grey polygons on the picture.
  int SzarePola() {
    int n = 0;
    for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::Polygon))
      if (op->Brush.Color == ui::clGray) ++n;
    return n;
  }

  std::function<void(TFormSilyWBelce&)> wybor;
  std::function<void(TFormSilyBelki&)> ustaw;
  std::function<void(TFormPrzebiegSW&)> czytaj;
  int wyborow = 0, okna = 0;
  std::vector<std::string> tytuly, lista, listyAtrybutow;
  // The beam's description in the summary window.
  std::string tytulOpisu;
  std::vector<std::string> opis;
};

// Beam 2 ticked and confirmed: only its 24 elements stay shown, the strip
// settings force two strips and name the beam, and the axis along y = 1
// picked with the mouse gives Navier's moment summed over the two rows.
TEST_F(BelkiPlyty, ChosenBeamIsTheFragmentAndItsAxisFollowsNavier) {
  ASSERT_NO_FATAL_FAILURE(PlytaZBelkami());
  std::vector<std::string> pozycje;
  int szare = -1;
  bool strzalki = false;
  wybor = [&](TFormSilyWBelce& d) {
    for (int i = 0; i < d.CheckListBox.Items().Count(); ++i) pozycje.push_back(d.CheckListBox.Items()[i]);
    Rysunek().Clear();
    d.CheckListBox.UserToggle(1);
    // The ticked beam is filled grey on the picture while the dialog is open.
    szare = SzarePola();
    strzalki = d.UpDownZmiana.Visible();
    d.ButtonOK.Click();
  };
  bool dwa = false, czteryUkryte = false;
  ustaw = [&](TFormSilyBelki& d) {
    dwa = d.RadioButton2.Checked();
    czteryUkryte = !d.RadioButton4.Visible() && !d.RadioButton12.Visible();
  };
  std::vector<std::vector<double>> v;
  czytaj = [&](TFormPrzebiegSW& d) {
    for (int i = 0; i < kN; ++i) v.push_back(Odczyt(d, 0.25 + 0.5 * i, 3));
  };
  ASSERT_NO_FATAL_FAILURE(Zacznij());
  ASSERT_EQ(wyborow, 1);
  EXPECT_EQ(pozycje, (std::vector<std::string>{"1.Żebro y=3", "2.Żebro y=1", "3.Żebro y=5"}));
  EXPECT_EQ(szare, kN * 2);
  EXPECT_TRUE(strzalki);
  EXPECT_EQ(okno->WybraneBelkiPlyty, std::vector<std::int32_t>{2});
  // The fragment: exactly the elements of rows 1 and 2.
  const wyniki::Wyniki& w = wyniki::Stan();
  for (int j = 0; j < kN; ++j)
    for (int i = 0; i < kN; ++i)
      EXPECT_EQ(w.WidocznePlaskie.at(static_cast<std::size_t>(j * kN + i)), j == 1 || j == 2 ? 1 : 0) << i << "," << j;
  // The fragment panel (the seventh), the angle panel beside it untouched.
  EXPECT_EQ(okno->StatusBar1.Panels[6].Text, "Fragment");
  EXPECT_EQ(okno->StatusBar1.Panels[7].Text, "Kąt");
  ASSERT_EQ(tytuly, std::vector<std::string>{"Siły w belce (2)"});
  EXPECT_TRUE(dwa);
  EXPECT_TRUE(czteryUkryte);
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz oś belki");
  KliknijWezel(0, 1);
  KliknijWezel(kA, 1);
  okno->WykresSW.Click();
  ASSERT_EQ(okna, 1) << (komunikaty.empty() ? "" : komunikaty[0]);
  ASSERT_EQ(v.size(), static_cast<std::size_t>(kN));
  const double Mc = 0.5 * (Navier(3, 0.75).Mx + Navier(3, 1.25).Mx);
  for (int i = 0; i < kN; ++i) {
    const double x = 0.25 + 0.5 * i;
    SCOPED_TRACE(x);
    EXPECT_NEAR(v[static_cast<std::size_t>(i)][2], 0.5 * (Navier(x, 0.75).Mx + Navier(x, 1.25).Mx), 0.03 * Mc);
  }
  okno->SpeedButtonZakoncz.Click();
  EXPECT_TRUE(okno->SpeedButtonEuler.Enabled());
}

// "Następna belka": with one beam ticked the arrows untick it and tick the
// next (up) or the previous (down), around at both ends; with two ticked
// they hide. "Anuluj" ends the command: nothing chosen, nothing grey.
TEST_F(BelkiPlyty, NextBeamArrowsStepAroundAndCancelEndsTheCommand) {
  ASSERT_NO_FATAL_FAILURE(PlytaZBelkami());
  std::vector<std::vector<int>> kroki;
  bool ukryte = false;
  wybor = [&](TFormSilyWBelce& d) {
    d.CheckListBox.UserToggle(0);
    kroki.push_back(Zaznaczone(d));
    for (ui::UDBtnType b : {ui::btNext, ui::btNext, ui::btNext, ui::btPrev, ui::btPrev}) {
      d.UpDownZmiana.UserClick(b);
      kroki.push_back(Zaznaczone(d));
    }
    d.CheckListBox.UserToggle(1);
    ukryte = !d.UpDownZmiana.Visible();
    d.SpeedButtonAnuluj.Click();
  };
  ASSERT_NO_FATAL_FAILURE(Zacznij());
  ASSERT_EQ(wyborow, 1);
  const std::vector<std::vector<int>> oczekiwane = {{1}, {2}, {3}, {1}, {3}, {2}};
  EXPECT_EQ(kroki, oczekiwane);
  EXPECT_TRUE(ukryte);
  EXPECT_TRUE(tytuly.empty());
  EXPECT_TRUE(okno->WybraneBelkiPlyty.empty());
  EXPECT_TRUE(okno->BelkiPokazane.empty());
  EXPECT_TRUE(okno->SpeedButtonEuler.Enabled());
  Rysunek().Clear();
  okno->PaintBoxSzkicPaint();
  EXPECT_EQ(SzarePola(), 0);
}

// OK with nothing ticked asks "Wybrać całą płytę?": "Nie" keeps the dialog
// open, "Tak" takes the whole plate (the strip settings with every strip
// count, no beams named) and every element stays shown.
TEST_F(BelkiPlyty, NothingTickedAsksForTheWholePlate) {
  ASSERT_NO_FATAL_FAILURE(PlytaZBelkami());
  int otwarty = -1;
  wybor = [&](TFormSilyWBelce& d) {
    d.ButtonOK.Click();
    otwarty = d.GetModalResult();
    tak = true;
    d.ButtonOK.Click();
  };
  bool cztery = false;
  ustaw = [&](TFormSilyBelki& d) {
    cztery = d.RadioButton4.Visible();
    d.SpeedButtonAnuluj.Click();
  };
  ASSERT_NO_FATAL_FAILURE(Zacznij());
  EXPECT_EQ(otwarty, 0);
  EXPECT_EQ(komunikaty, (std::vector<std::string>{"Wybrać całą płytę?", "Wybrać całą płytę?"}));
  ASSERT_EQ(tytuly, std::vector<std::string>{"Siły w belce"});
  EXPECT_TRUE(cztery);
  const wyniki::Wyniki& w = wyniki::Stan();
  EXPECT_EQ(std::count(w.WidocznePlaskie.begin(), w.WidocznePlaskie.end(), 1), kN * kN);
  EXPECT_TRUE(okno->SpeedButtonEuler.Enabled());
}

// A beam no element carries: "Brak elementów do pokazania"; the buttons
// stay off until "Zakończ".
TEST_F(BelkiPlyty, BeamWithoutElementsIsRefused) {
  ASSERT_NO_FATAL_FAILURE(PlytaZBelkami(1));
  wybor = [&](TFormSilyWBelce& d) {
    ASSERT_EQ(d.CheckListBox.Items().Count(), 4);
    d.CheckListBox.UserToggle(3);
    d.ButtonOK.Click();
  };
  ASSERT_NO_FATAL_FAILURE(Zacznij());
  EXPECT_EQ(komunikaty, std::vector<std::string>{"Brak elementów do pokazania"});
  EXPECT_TRUE(tytuly.empty());
  EXPECT_FALSE(okno->SpeedButtonEuler.Enabled());
  ASSERT_TRUE(okno->SpeedButtonZakoncz.Visible());
  okno->SpeedButtonZakoncz.Click();
  EXPECT_TRUE(okno->SpeedButtonEuler.Enabled());
}

// "Opis" lists the selected beam's record in the summary window captioned
// for the forces in a beam of a plate: its width and effective width in
// metres (cm / 100), the thickness of its group (0.2 m) and the side it is
// flush with.
TEST_F(BelkiPlyty, DescriptionListsTheBeamsRecord) {
  ASSERT_NO_FATAL_FAILURE(PlytaZBelkami());
  bool przycisk = false;
  std::vector<int> po;
  wybor = [&](TFormSilyWBelce& d) {
    d.CheckListBox.UserToggle(2);
    d.CheckListBox.UserSelect(1);
    przycisk = d.SpeedButtonOpis.Visible();
    d.SpeedButtonOpis.Click();
    // The ticks survive the description.
    po = Zaznaczone(d);
    d.SpeedButtonAnuluj.Click();
  };
  ASSERT_NO_FATAL_FAILURE(Zacznij());
  EXPECT_TRUE(przycisk);
  EXPECT_EQ(po, std::vector<int>{3});
  EXPECT_EQ(tytulOpisu, "Siły w belce");
  EXPECT_FALSE(wyniki::Stan().Listy.TrybSilWPasmie);
  std::vector<std::string> linie;
  for (std::string l : opis) {
    while (!l.empty() && l.back() == ' ') l.pop_back();
    while (!l.empty() && l.front() == ' ') l.erase(0, 1);
    if (!l.empty()) linie.push_back(l);
  }
  EXPECT_EQ(linie, (std::vector<std::string>{"Belka nr: 2 (Żebro y=1)", "Szerokość: 1 m", "Wysokość: 0,2 m",
                                             "Szerokość współpracująca: 2,5 m", "Belka zlicowana dołem"}));
}

// The whole plate of two thicknesses: "Opis grubości" is offered, and while
// the axis is picked the region of the 0.3 m rows (5, 6: 12 x 2 elements)
// is outlined by its 2·12 + 2·2 = 28 boundary edges, labelled "0,3m"; the
// thinnest region is never outlined.
TEST_F(BelkiPlyty, ThicknessZonesAreOutlinedWhileTheAxisIsPicked) {
  ASSERT_NO_FATAL_FAILURE(PlytaZBelkami(0, true));
  tak = true;
  wybor = [](TFormSilyWBelce& d) { d.SpeedButtonCala.Click(); };
  bool widoczny = false;
  ustaw = [&](TFormSilyBelki& d) {
    widoczny = d.CheckBoxGrubosci.Visible();
    if (!d.CheckBoxGrubosci.Checked()) d.CheckBoxGrubosci.Click();
  };
  ASSERT_NO_FATAL_FAILURE(Zacznij());
  EXPECT_TRUE(widoczny);
  ASSERT_TRUE(okno->Prety->WyborOsiBelki);
  Rysunek().Clear();
  okno->PaintBoxSzkicPaint();
  // The thick red lines, as pairs of screen points.
  using Krawedz = std::pair<std::pair<int, int>, std::pair<int, int>>;
  auto Para = [](ui::TPoint a, ui::TPoint b) {
    std::pair<int, int> p{a.X, a.Y}, q{b.X, b.Y};
    return p < q ? Krawedz{p, q} : Krawedz{q, p};
  };
  const wyniki::Wyniki& w = wyniki::Stan();
  std::set<Krawedz> grube;
  for (const ui::DrawOp& op : Rysunek().Ops())
    if (op.Kind == ui::DrawKind::LineTo && op.Points.size() == 2 && op.Pen.Width == 2 &&
        op.Pen.Color == wyniki::Kolor(w, wyniki::KolorCzerwony))
      grube.insert(Para(op.Points[0], op.Points[1]));
  // The boundary of rows 5 and 6: node rows 5 and 7 across, node columns 0
  // and 12 up.
  auto E = [&](int i, int j) { return w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(j * (kN + 1) + i)); };
  std::set<Krawedz> brzeg;
  for (int i = 0; i < kN; ++i)
    for (int j : {5, 7}) brzeg.insert(Para(E(i, j), E(i + 1, j)));
  for (int j : {5, 6})
    for (int i : {0, kN}) brzeg.insert(Para(E(i, j), E(i, j + 1)));
  ASSERT_EQ(brzeg.size(), 28u);
  EXPECT_EQ(grube, brzeg);
  EXPECT_NE(Rysunek().FindText("0,3m"), nullptr);
  okno->SpeedButtonZakoncz.Click();
}

// The envelope's "Lista" of the strip settings by the rule chosen in its
// box: the EN factors under "Automat wg EN", the PN-B attributes under
// "Sumowanie" and "Wybór ze stałych", and without a definition of EN
// combinations (no .DEN) "Nie ma definicji kombinacji wg PN-EN". A base
// variant has no components to list: its "Lista" stays hidden.
TEST_F(BelkiPlyty, EnvelopeListFollowsTheRuleChosen) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  TSchematObciazen s1 = Schemat(), s2 = Schemat();
  s1.Nazwa.Ustaw("Ciężar własny");
  s1.Grawitacja[2] = -1;
  s2.Nazwa.Ustaw("Drugi");
  s2.Grawitacja[2] = -0.5;
  for (TSchematObciazen* s : {&s1, &s2}) s->Mnoznik[0] = s->Mnoznik[1] = s->Mnoznik[2] = 1;
  Schematy({s1, s2});
  ASSERT_NO_FATAL_FAILURE(Licz());
  Otworz(false);
  struct Przypadek {
    int regula;
    std::vector<std::string> listy, komunikaty;
  };
  const std::vector<Przypadek> przypadki = {
      {0, {"EN"}, {}},
      {1, {}, {"Nie ma definicji kombinacji wg PN-EN"}},
      {2, {"PN-B"}, {}},
      {3, {"PN-B"}, {}},
  };
  bool listaWariantu = true;
  ustaw = [&](TFormSilyBelki& d) {
    listaWariantu = d.SpeedButtonWar.Visible();
    d.RadioButtonObw.Click();
    for (const Przypadek& p : przypadki) {
      SCOPED_TRACE(p.regula);
      listyAtrybutow.clear();
      komunikaty.clear();
      // The envelope stays chosen after each list.
      ASSERT_TRUE(d.RadioButtonObw.Checked());
      d.ComboBoxObw.UserSelect(p.regula);
      ASSERT_TRUE(d.SpeedButtonObw.Visible());
      d.SpeedButtonObw.Click();
      EXPECT_EQ(listyAtrybutow, p.listy);
      EXPECT_EQ(komunikaty, p.komunikaty);
    }
    d.SpeedButtonAnuluj.Click();
  };
  ASSERT_NO_FATAL_FAILURE(Zacznij());
  ASSERT_EQ(tytuly.size(), 1u);
  EXPECT_FALSE(listaWariantu);
}

// With a definition of EN combinations (.DEN) the envelope's "Lista" under
// "Wybór z komb.EN" lists every combination: a heading per combination
// and its cases with their load and reduction factors (6.10a: γG = 1.35,
// ψ0 = 0.7 under γQ = 1.5).
TEST_F(BelkiPlyty, EnvelopeListOfEnCombinationsShowsTheDefinition) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  TSchematObciazen s1 = Schemat(), s2 = Schemat();
  s1.Nazwa.Ustaw("Ciężar własny");
  s1.Grawitacja[2] = -1;
  s2.Nazwa.Ustaw("Drugi");
  s2.Grawitacja[2] = -0.5;
  for (TSchematObciazen* s : {&s1, &s2}) s->Mnoznik[0] = s->Mnoznik[1] = s->Mnoznik[2] = 1;
  Schematy({s1, s2});
  ASSERT_NO_FATAL_FAILURE(Licz());
  Otworz(false);
  auto r = [](std::int32_t v, const char* nazwa, double obc, double red) {
    wyniki::TKombinacjaEN k{};
    k.Nazwa.Ustaw(nazwa);
    k.NumerKombinacji = 3;
    k.NumerSkladnika = v;
    k.MnoznikObciazenia = obc;
    k.WspolczynnikRedukcyjny = red;
    k.Wzor610a = 1;
    return k;
  };
  const std::vector<wyniki::TKombinacjaEN> den{r(1, "Ciężar własny", 1.35, 1.0), r(2, "Drugi", 1.5, 0.7)};
  ASSERT_EQ(wyniki::Stan().Plik("DEN", sizeof(wyniki::TKombinacjaEN)).ZapiszWszystkie(den), StanPliku::Ok);
  // Lists with two decimals.
  wyniki::Stan().NaglowekZadania.MiejscaListy = 2;
  ustaw = [&](TFormSilyBelki& d) {
    d.RadioButtonObw.Click();
    d.ComboBoxObw.UserSelect(1);
    d.SpeedButtonObw.Click();
    d.SpeedButtonAnuluj.Click();
  };
  ASSERT_NO_FATAL_FAILURE(Zacznij());
  EXPECT_TRUE(komunikaty.empty()) << komunikaty[0];
  ASSERT_EQ(lista.size(), 3u);
  EXPECT_EQ(lista[0].rfind("Komb:1  War:3", 0), 0u) << lista[0];
  // The words of a case line, decimal commas read as points.
  auto slowa = [](std::string s) {
    std::replace(s.begin(), s.end(), ',', '.');
    std::istringstream in(s);
    std::vector<std::string> v;
    for (std::string x; in >> x;) v.push_back(x);
    return v;
  };
  const auto w1 = slowa(lista[1]), w2 = slowa(lista[2]);
  ASSERT_GE(w1.size(), 4u);
  ASSERT_GE(w2.size(), 4u);
  EXPECT_EQ(w1[0], "1");
  EXPECT_NEAR(std::stod(w1[1]), 1.35, 1e-9);
  EXPECT_NEAR(std::stod(w1[2]), 1.0, 1e-9);
  EXPECT_EQ(w2[0], "2");
  EXPECT_NEAR(std::stod(w2[1]), 1.5, 1e-9);
  EXPECT_NEAR(std::stod(w2[2]), 0.7, 1e-9);
  EXPECT_EQ(w2[3], "Drugi");
}


// "Następna belka" of the pop-up: the beam at y = 3 picked in two pieces,
// 0 to 2.5 m and 2.5 to 6 m, is one course along 6 m whose moment follows
// Navier's mx at the element centres (y = 2.75) times 1 m all along, as a
// beam picked in one piece does.
TEST_F(BelkiPlyty, BeamPickedInTwoPiecesIsOneCourse) {
  ASSERT_NO_FATAL_FAILURE(PlytaZBelkami());
  wybor = [](TFormSilyWBelce& d) {
    d.CheckListBox.UserToggle(0);
    d.ButtonOK.Click();
  };
  std::vector<std::vector<double>> v;
  czytaj = [&](TFormPrzebiegSW& d) {
    for (int i = 0; i < kN; ++i) v.push_back(Odczyt(d, 0.25 + 0.5 * i, 3));
  };
  ASSERT_NO_FATAL_FAILURE(Zacznij());
  KliknijWezel(0, 3);
  KliknijWezel(2.5, 3);
  EXPECT_EQ(okna, 0);
  okno->NastepnaBelkaOs.Click();
  KliknijWezel(2.5, 3);
  KliknijWezel(kA, 3);
  EXPECT_EQ(okno->WykresSW.Caption(), "Wykres sił w belkach");
  okno->WykresSW.Click();
  ASSERT_EQ(okna, 1) << (komunikaty.empty() ? "" : komunikaty[0]);
  EXPECT_EQ(okno->WykresSW.Caption(), "Wykres sił  w belce");
  ASSERT_EQ(v.size(), static_cast<std::size_t>(kN));
  const double Mc = Navier(2.75, 2.75).Mx;
  for (int i = 0; i < kN; ++i) {
    const double x = 0.25 + 0.5 * i;
    SCOPED_TRACE(x);
    EXPECT_NEAR(v[static_cast<std::size_t>(i)][2], Navier(x, 2.75).Mx, 0.03 * Mc);
  }
  okno->SpeedButtonZakoncz.Click();
}

// A .BLP cut short: the program's message, no beam dialog, the command
// ends with the buttons enabled and the file as it was.
TEST_F(BelkiPlyty, DamagedBeamFileIsReportedAndLeftAlone) {
  ASSERT_NO_FATAL_FAILURE(PlytaZBelkami());
  const std::filesystem::path blp = folder_ / "Test.BLP";
  std::filesystem::resize_file(blp, 250);
  ASSERT_NO_FATAL_FAILURE(Zacznij());
  EXPECT_EQ(wyborow, 0);
  ASSERT_EQ(komunikaty.size(), 1u);
  EXPECT_EQ(komunikaty[0], "Zadanie zniszczone");
  EXPECT_TRUE(tytuly.empty());
  EXPECT_TRUE(okno->SpeedButtonEuler.Enabled());
  EXPECT_FALSE(okno->Prety->WyborOsiBelki);
  EXPECT_EQ(std::filesystem::file_size(blp), 250u);
}

// "Płyta/Belka" of the fragment menu (the plate has .BLP and .ZBO): the
// plate and its three beams as sub-items; "2.Żebro y=1" shows the two
// element rows beside y = 1 (centres at y = 0.75 and 1.25, 24 elements),
// the stepper goes on to beam 3 (y = 4.75 and 5.25) and round to "Tylko
// płyta", the 144 − 72 elements of no beam.
TEST_F(BelkiPlyty, FragmentPlytyIBelek) {
  ASSERT_NO_FATAL_FAILURE(PlytaZBelkami());
  { std::ofstream zbo(folder_ / "Test.ZBO", std::ios::binary); }
  okno->SpeedButtonFragment.Click();
  wyniki::FragmentyOkna& m = *okno->Fragmenty;
  ASSERT_TRUE(m.PlytaBelka.Visible());
  std::vector<std::string> pozycje;
  for (int i = 0; i < m.PlytaBelka.Count(); ++i) pozycje.push_back(m.PlytaBelka.Items(i)->Caption());
  EXPECT_EQ(pozycje, (std::vector<std::string>{"Tylko płyta", "1.Żebro y=3", "2.Żebro y=1", "3.Żebro y=5"}));
  // The centres' y of the elements shown, and how many.
  auto pokazane = [] {
    const wyniki::Wyniki& w = wyniki::Stan();
    std::multiset<double> y;
    for (std::size_t i = 0; i < w.ElementyPlaskie.size(); ++i) {
      if (!wyniki::ElementPlaskiWidoczny(w, static_cast<std::int32_t>(i + 1))) continue;
      double s = 0;
      int k = 0;
      for (std::int32_t n : w.ElementyPlaskie[i].Wezly)
        if (n > 0) s += w.WspolrzedneWezlow[static_cast<std::size_t>(n - 1)][1], ++k;
      y.insert(std::round(s / k * 100) / 100);
    }
    return y;
  };
  m.PlytaBelka.Items(2)->Click();
  std::multiset<double> y = pokazane();
  EXPECT_EQ(y.size(), 24u);
  EXPECT_EQ(y.count(0.75) + y.count(1.25), 24u);
  EXPECT_EQ(wyniki::Stan().Rysunek.StanFragmentu, 16);
  EXPECT_EQ(okno->SpeedButtonFragment.Caption(), "2.Żebro y=1");
  EXPECT_TRUE(okno->UpDownPrz.Visible());
  okno->UpDownPrz.UserClick(ui::btNext);
  y = pokazane();
  EXPECT_EQ(y.count(4.75) + y.count(5.25), 24u);
  EXPECT_EQ(y.size(), 24u);
  okno->UpDownPrz.UserClick(ui::btNext);
  y = pokazane();
  EXPECT_EQ(y.size(), 72u);
  for (double v : {0.75, 1.25, 2.75, 3.25, 4.75, 5.25}) EXPECT_EQ(y.count(v), 0u) << v;
  EXPECT_EQ(wyniki::Stan().Rysunek.StanFragmentu, 15);
  EXPECT_EQ(okno->SpeedButtonFragment.Caption(), "Tylko płyta");
}

}  // namespace
}  // namespace qd6::droga

namespace qd6::droga {
namespace {

// "Belki w płycie" of the icons menu: offered once a plane element carries
// a beam width, it fills the shown elements that have one in the zero-line
// colour with a navy outline, each as the polygon of its four corners;
// chosen again it takes them off. Row 5 (0.5 m wide, y from 2.5 to 3 m)
// carries the width, row 6 only the beam's record number.
TEST_F(BelkiPlyty, BeamsInThePlateItemFillsTheElementsOfTheBeamWidth) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  std::vector<TBelkaWPlycie> blp(1);
  blp[0].Nazwa.Ustaw("Żebro y=3");
  blp[0].Grubosc = 1;
  blp[0].Szerokosc = 100;
  ASSERT_EQ(P_().BLP.ZapiszWszystkie(blp), StanPliku::Ok);
  std::vector<TElementPlaski>& el = E().ElementyPlaskie;
  ASSERT_EQ(el.size(), static_cast<std::size_t>(kN * kN));
  for (int j : {5, 6})
    for (int i = 0; i < kN; ++i) {
      TElementPlaski& e = el[static_cast<std::size_t>(j * kN + i)];
      e.BelkaWPlycie = 1;
      if (j == 5) e.SzerokoscBelki = 100;
    }
  ASSERT_EQ(P_().PLY.ZapiszWszystkie(el), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Licz());
  Otworz(false);
  wyniki::Wyniki& w = wyniki::Stan();
  auto ikony = [this] {
    int lewa = 0;
    for (std::size_t i = 0; i < 10; ++i) lewa += okno->StatusBar1.Panels[i].Width;
    ASSERT_EQ(okno->StatusBar1.Panels[10].Text, "Ikony");
    ui::Mouse().SetCursorPos(okno->StatusBar1.ClientToScreen({lewa + 5, 5}));
    okno->StatusBar1.Click();
  };
  // The filled polygons of the beams, each as the set of its points.
  auto wypelnione = [&] {
    std::set<std::set<std::pair<int, int>>> p;
    for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::Polygon))
      if (op->Pen.Color == ui::clNavy && op->Brush.Color == wyniki::Kolor(w, wyniki::KolorFuksja) &&
          op->Brush.Style == ui::bsSolid) {
        std::set<std::pair<int, int>> s;
        for (const ui::TPoint& q : op->Points) s.insert({q.X, q.Y});
        p.insert(s);
      }
    return p;
  };
  std::set<std::set<std::pair<int, int>>> oczekiwane;
  const double h = kA / kN;
  for (int i = 0; i < kN; ++i) {
    std::set<std::pair<int, int>> s;
    for (const auto& [x, y] : {std::pair{i * h, 5 * h}, {(i + 1) * h, 5 * h}, {(i + 1) * h, 6 * h}, {i * h, 6 * h}}) {
      const ui::TPoint q = Ekran(x, y);
      s.insert({q.X, q.Y});
    }
    oczekiwane.insert(s);
  }

  ASSERT_NO_FATAL_FAILURE(ikony());
  ASSERT_TRUE(okno->MenuIkon->IkonyBelek.Visible());
  EXPECT_FALSE(okno->MenuIkon->IkonyBelek.Checked());
  Rysunek().Clear();
  okno->PaintBoxSzkicPaint();
  EXPECT_TRUE(wypelnione().empty());
  Rysunek().Clear();
  okno->MenuIkon->IkonyBelek.Click();
  EXPECT_TRUE(w.Rysunek.Pokaz.BelkiWPlycie);
  EXPECT_EQ(wypelnione(), oczekiwane);
  ASSERT_NO_FATAL_FAILURE(ikony());
  EXPECT_TRUE(okno->MenuIkon->IkonyBelek.Checked());
  Rysunek().Clear();
  okno->MenuIkon->IkonyBelek.Click();
  EXPECT_FALSE(okno->MenuIkon->IkonyBelek.Checked());
  EXPECT_TRUE(wypelnione().empty());
}

}  // namespace
}  // namespace qd6::droga
