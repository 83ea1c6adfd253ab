// The support menu's type commands and the stiffness read-out through the
// real window: "Zamień.." and "Zbędne typy" by the real Tobrin6 driven by
// scripts, the task's files read back; "Odczyt sztywności" by real clicks
// on the sketch of an open window, the labels read off the drawing.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "editor/okno/podpory/podpory_okna.h"
#include "editor/podpory/podpory.h"
#include "editor/okno/podpory/tests/okno_podpor_test.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {
namespace {

TTypPodpory Typ(const char* nazwa, TRodzajPodpory rodzaj, std::initializer_list<int> stopnie) {
  TTypPodpory t{};
  t.Nazwa.Ustaw(nazwa);
  t.Rodzaj = rodzaj;
  for (int k : stopnie) t.Stopnie[k] = 1;
  return t;
}

// The portal frame (nodes 1 (0, 0), 2 (0, 3), 3 (6, 3), 4 (6, 0)) with the
// types and supports given.
class TypyPodporRamy : public OknoPodpor {
 protected:
  void Zapisz(const std::vector<TTypPodpory>& typy, const std::vector<TPodpora>& podpory) {
    ASSERT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test", {{0, 0, 0}, {0, 0, 3}, {6, 0, 3}, {6, 0, 0}},
                                           {{1, 2}, {2, 3}, {3, 4}}, {}));
    PlikiZadania& pl = E().Pliki();
    ASSERT_EQ(pl.TYP.ZapiszWszystkie(typy), StanPliku::Ok);
    ASSERT_EQ(pl.POD.ZapiszWszystkie(podpory), StanPliku::Ok);
    TNaglowekZadania h{};
    ASSERT_EQ(CzytajNaglowekZadania(pl.OGL, h), StanPliku::Ok);
    h.LiczbaPodpor = static_cast<std::int32_t>(podpory.size());
    ASSERT_EQ(ZapiszNaglowekZadania(pl.OGL, h), StanPliku::Ok);
  }
  static TPodpora Podpora(std::int32_t w, std::uint8_t typ, const TTypPodpory& t) {
    TPodpora p{};
    p.Wezel = w, p.Typ = typ;
    std::copy(std::begin(t.Stopnie), std::end(t.Stopnie), p.Stopnie);
    return p;
  }
};

const std::string kMenuSztywnosci = "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonPodp\n";

// Type 1 (X/Z) at both feet replaced by type 3 (elastic Z) with "Usuń
// zbędne dane": both feet take type 3's component Z alone, and types 1 and
// 2, now unused, go, so type 3 becomes type 1.
TEST_F(TypyPodporRamy, ReplaceGivesTheFeetTheOtherTypeAndDropsTheUnused) {
  const TTypPodpory a = Typ("Sztywna X/Z", TRodzajPodpory::Sztywna, {0, 2}), b = Typ("Sztywna Z", TRodzajPodpory::Sztywna, {2}), c = Typ("Podatna Z(10)", TRodzajPodpory::Podatna, {2});
  ASSERT_NO_FATAL_FAILURE(Zapisz({a, b, c}, {Podpora(1, 1, a), Podpora(4, 1, a)}));
  ASSERT_EQ(Uruchom("Tobrin6", kMenuSztywnosci + "click TFormDane.ZamienPodp\nexpect TFormZamien.Label2 Podporę\n"
                                      "choose TFormZamien.ListBoxMat 1.Sztywna X/Z\n"
                                      "choose TFormZamien.ListBoxZam 3.Podatna Z(10)\n"
                                      "set TFormZamien.CheckBoxUsun 1\nclick TFormZamien.ButtonOK\n"),
            0)
      << wynik_.Bledy;
  const auto typy = Rekordy<TTypPodpory>(E().Pliki().TYP);
  ASSERT_EQ(typy.size(), 1u);
  EXPECT_EQ(typy[0].Nazwa.Tekst(), "Podatna Z(10)");
  const auto p = Rekordy<TPodpora>(E().Pliki().POD);
  ASSERT_EQ(p.size(), 2u);
  for (const TPodpora& s : p) {
    SCOPED_TRACE("node " + std::to_string(s.Wezel));
    EXPECT_EQ(s.Typ, 1);
    EXPECT_EQ(Flagi(s), "001000");
  }
}

// Without the tick the types stay; "Anuluj" changes nothing at all.
TEST_F(TypyPodporRamy, ReplaceKeepsTheTypesUntickedAndCancelChangesNothing) {
  const TTypPodpory a = Typ("Sztywna X/Z", TRodzajPodpory::Sztywna, {0, 2}), b = Typ("Sztywna Z", TRodzajPodpory::Sztywna, {2});
  ASSERT_NO_FATAL_FAILURE(Zapisz({a, b}, {Podpora(1, 1, a), Podpora(4, 2, b)}));
  const std::string pod = Bajty("POD"), typ = Bajty("TYP");
  ASSERT_EQ(Uruchom("Tobrin6", kMenuSztywnosci + "click TFormDane.ZamienPodp\nchoose TFormZamien.ListBoxMat 1.Sztywna X/Z\n"
                                      "choose TFormZamien.ListBoxZam 2.Sztywna Z\n"
                                      "click TFormZamien.SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Bajty("POD"), pod);
  EXPECT_EQ(Bajty("TYP"), typ);
  ASSERT_EQ(Uruchom("Tobrin6", kMenuSztywnosci + "click TFormDane.ZamienPodp\nchoose TFormZamien.ListBoxMat 1.Sztywna X/Z\n"
                                      "choose TFormZamien.ListBoxZam 2.Sztywna Z\nclick TFormZamien.ButtonOK\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Rekordy<TTypPodpory>(E().Pliki().TYP).size(), 2u);
  for (const TPodpora& s : Rekordy<TPodpora>(E().Pliki().POD)) {
    EXPECT_EQ(s.Typ, 2) << "node " << s.Wezel;
    EXPECT_EQ(Flagi(s), "001000") << "node " << s.Wezel;
  }
}

// Of four types, 1 and 3 unused: "Zbędne typy" answered "Tak" keeps 2 and
// 4, which become 1 and 2, and the supports follow.
TEST_F(TypyPodporRamy, UnusedTypesGoAndTheSupportsAreRenumbered) {
  const TTypPodpory t1 = Typ("Sztywna X", TRodzajPodpory::Sztywna, {0}), t2 = Typ("Sztywna Z", TRodzajPodpory::Sztywna, {2}), t3 = Typ("Sztywna X/Z", TRodzajPodpory::Sztywna, {0, 2}),
                    t4 = Typ("Sztywna X/Z/Yy", TRodzajPodpory::Sztywna, {0, 2, 4});
  ASSERT_NO_FATAL_FAILURE(Zapisz({t1, t2, t3, t4}, {Podpora(1, 2, t2), Podpora(4, 4, t4)}));
  ASSERT_EQ(Uruchom("Tobrin6", kMenuSztywnosci + "click TFormDane.UsunZbednePdp\nanswer \"Usunąć opis zbędnych\" Tak\n"), 0)
      << wynik_.Bledy;
  const auto typy = Rekordy<TTypPodpory>(E().Pliki().TYP);
  ASSERT_EQ(typy.size(), 2u);
  EXPECT_EQ(typy[0].Nazwa.Tekst(), "Sztywna Z");
  EXPECT_EQ(typy[1].Nazwa.Tekst(), "Sztywna X/Z/Yy");
  const auto p = Rekordy<TPodpora>(E().Pliki().POD);
  ASSERT_EQ(p.size(), 2u);
  for (const TPodpora& s : p) EXPECT_EQ(s.Typ, s.Wezel == 1 ? 1 : 2) << "node " << s.Wezel;
}

// Non-linear features: supports of type at the feet, each with an .NPD
// record and a curve in .ZPD; at node 2 a support given by its
// stiffnesses (Z = 5 kN/mm) with a limit of 10 kN. "Usuń parametry" at
// nodes 1 and 2 leaves node 2's stiffness with no limits and only node 4's
// records; deleting the support at node 4 then takes its records with it.
TEST_F(TypyPodporRamy, NonLinearFeaturesGoWithTheirParametersAndTheirSupports) {
  const TTypPodpory z = Typ("Sztywna Z", TRodzajPodpory::Sztywna, {2});
  ASSERT_NO_FATAL_FAILURE(Zapisz({z}, {Podpora(1, 1, z), Podpora(4, 1, z)}));
  PlikiZadania& pl = E().Pliki();
  std::vector<TPodporaNieliniowa> npd(2);
  std::vector<TZmianaPodporyNieliniowej> zpd(2);
  for (int i = 0; i < 2; ++i) {
    npd[i].Wezel = zpd[i].Wezel = i == 0 ? 1 : 4;
    npd[i].Obecna = 1;
    npd[i].Skladowe[2].Skladowa = 3, npd[i].Skladowe[2].Jednostronna = 1;
    zpd[i].Skladowa = 3;
    zpd[i].Punkty[0] = {1, 10, 10};
  }
  ASSERT_EQ(pl.NPD.ZapiszWszystkie(npd), StanPliku::Ok);
  ASSERT_EQ(pl.ZPD.ZapiszWszystkie(zpd), StanPliku::Ok);
  TOpisPodpory o{};
  o.Wezel = 2;
  o.Sztywnosci[2] = 5;
  for (int k = 0; k < 6; ++k) o.GraniceDodatnie[k] = o.GraniceUjemne[k] = -1;
  o.GraniceDodatnie[2] = 10;
  ASSERT_EQ(pl.PTX.ZapiszWszystkie(std::vector<TOpisPodpory>{o}), StanPliku::Ok);
  TNaglowekZadania h{};
  ASSERT_EQ(CzytajNaglowekZadania(pl.OGL, h), StanPliku::Ok);
  h.LiczbaOpisowPodpor = 1;
  ASSERT_EQ(ZapiszNaglowekZadania(pl.OGL, h), StanPliku::Ok);
  const std::vector<ui::TPoint> p = PikseleWezlow();
  ASSERT_EQ(Uruchom("Tobrin6", kMenuSztywnosci + "click TFormDane.UsunNielinP\n" + KlikSzkicu(p.at(0)) + KlikSzkicu(p.at(1)) +
                                   "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  const auto ptx = Rekordy<TOpisPodpory>(pl.PTX);
  ASSERT_EQ(ptx.size(), 1u);
  EXPECT_EQ(ptx[0].Sztywnosci[2], 5);
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(ptx[0].GraniceDodatnie[k], -1) << k;
    EXPECT_EQ(ptx[0].GraniceUjemne[k], -1) << k;
  }
  auto zostaly = Rekordy<TPodporaNieliniowa>(pl.NPD);
  ASSERT_EQ(zostaly.size(), 1u);
  EXPECT_EQ(zostaly[0].Wezel, 4);
  auto krzywe = Rekordy<TZmianaPodporyNieliniowej>(pl.ZPD);
  ASSERT_EQ(krzywe.size(), 1u);
  EXPECT_EQ(krzywe[0].Wezel, 4);

  ASSERT_EQ(Uruchom("Tobrin6", kMenuSztywnosci + "click TFormDane.UsunPodp\n" + KlikSzkicu(p.at(3)) +
                                   "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Rekordy<TPodpora>(pl.POD).size(), 1u);
  EXPECT_FALSE(pl.NPD.Istnieje());
  EXPECT_FALSE(pl.ZPD.Istnieje());
}

// The read-out on the 2 m x 2 m plate: a 0,4 m x 0,3 m column of 3 m and
// 30 000 MPa, "Podatny Z", at (1, 1); a rigid Z at (0, 0); and at (2, 2) a
// support given by its stiffnesses: Z rigid, Xx 50 kNm/°.
class OdczytSztywnosci : public PlytaNaSlupach {
 protected:
  static std::vector<std::string> Napisy(TFormDane& f) { return NapisySzkicu(f); }
  static bool Ma(const std::vector<std::string>& n, const std::string& t) { return JestNapis(n, t); }
  // "Odczyt sztywności" of the "Podpory" menu started in the window.
  static void RozpocznijOdczyt(TFormDane& f) {
    if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
    f.SpeedButtonPodp.Click();
    ASSERT_TRUE(f.Podpory->OdczytSztywPodp.Visible());
    f.Podpory->OdczytSztywPodp.Click();
  }
};

// Rigid Z reads "Sztywna"; the column EA/h = 30000·0.12/3 = 1200 kN/mm,
// 4EI/h about X with I = 0.4·0.3³/12 = 0.0009 m⁴: 36 MNm/rad = 628,3 kNm/°,
// about Y with I = 0.0016 m⁴: 64 MNm/rad = 1117 kNm/°. The file's support
// shows its own values. "Pokaż odczyty" unticked hides them all; deleting
// every support deletes them.
TEST_F(OdczytSztywnosci, PickedSupportsShowTheirStiffnesses) {
  TTypPodpory sztywna = Typ("Sztywna Z", TRodzajPodpory::Sztywna, {2}), slup = Typ("Słup", TRodzajPodpory::Slup, {2, 3, 4});
  slup.DolnyModul = 30000, slup.DolnaWysokosc = 3, slup.DolnyWymiarX = 0.4, slup.DolnyWymiarY = 0.3;
  slup.DolnyPodatnyZ = 1, slup.FundamentX = 1;
  ASSERT_EQ(E().Pliki().TYP.ZapiszWszystkie(std::vector<TTypPodpory>{sztywna, slup}), StanPliku::Ok);
  TPodpora s{}, r{};
  s.Wezel = Wezel(1, 1), s.Typ = 2, s.Stopnie[2] = s.Stopnie[3] = s.Stopnie[4] = 1;
  r.Wezel = Wezel(0, 0), r.Typ = 1, r.Stopnie[2] = 1;
  ASSERT_EQ(E().Pliki().POD.ZapiszWszystkie(std::vector<TPodpora>{s, r}), StanPliku::Ok);
  TOpisPodpory o{};
  o.Wezel = Wezel(2, 2);
  o.Sztywnosci[2] = -1, o.Sztywnosci[3] = 50;
  for (int k = 0; k < 6; ++k) o.GraniceDodatnie[k] = o.GraniceUjemne[k] = -1;
  ASSERT_EQ(E().Pliki().PTX.ZapiszWszystkie(std::vector<TOpisPodpory>{o}), StanPliku::Ok);
  E().Naglowek().LiczbaPodpor = 2;
  E().Naglowek().LiczbaOpisowPodpor = 1;
  ASSERT_TRUE(ZapiszNaglowekZadania(StanEdytora()));

  auto f = OtworzRame(false);
  const std::vector<ui::TPoint> p = E().Widok.PunktyWezlow;
  ASSERT_NO_FATAL_FAILURE(RozpocznijOdczyt(*f));
  auto& m = *f->Podpory;
  EXPECT_FALSE(m.PokazOdczytyPdp.Visible());
  EXPECT_EQ(f->StatusBar1.Panels.at(7).Text, "Odczyt sztywności podpory - wybierz węzły");
  for (auto [x, y] : std::vector<std::pair<double, double>>{{1, 1}, {0, 0}, {2, 2}}) Klik(*f, p.at(Wezel(x, y) - 1));
  f->SpeedButtonZakoncz.Click();

  const std::vector<std::string> n = Napisy(*f);
  for (const char* t : {"Z=1200 kN/mm", "Xx=628,3 kNm/°", "Yy=1117 kNm/°", "Z=Sztywna", "Xx=50 kNm/°"})
    EXPECT_TRUE(Ma(n, t)) << t;
  // The rigid Z of the file's support and of the rigid type: two labels.
  EXPECT_EQ(std::count(n.begin(), n.end(), "Z=Sztywna"), 2);

  f->SpeedButtonPodp.Click();
  ASSERT_TRUE(m.PokazOdczytyPdp.Visible());
  EXPECT_TRUE(m.PokazOdczytyPdp.Checked());
  m.PokazOdczytyPdp.Click();
  const std::vector<std::string> bez = Napisy(*f);
  EXPECT_FALSE(Ma(bez, "Z=1200 kN/mm"));
  EXPECT_FALSE(Ma(bez, "Xx=50 kNm/°"));

  // "Usuń wszystkie" answered "Tak" takes the read-outs along: the menu
  // offers "Pokaż odczyty" no more, ticked again it draws none.
  m.PokazOdczytyPdp.Click();
  odpowiedzi_.push_back(true);
  m.UsunAllPodp.Click();
  EXPECT_FALSE(E().Pliki().POD.Istnieje());
  EXPECT_EQ(f->SpeedButtonPodp.GetFont().Color, ui::clBlue);
  f->SpeedButtonPodp.Click();
  EXPECT_FALSE(m.PokazOdczytyPdp.Visible());
  EXPECT_FALSE(Ma(Napisy(*f), "Z=Sztywna"));
}

// The same plate as a shell, a wall through the centre node (1, 1) along X
// (neighbours (0, 1) and (2, 1): L1 = 1 m) and a second wall along Y
// ((1, 0) and (1, 2): L2 = 1 m). The first wall: 30 000 MPa, 3 m, 0,25 m,
// an in-plane spring of 10 kN/mm per metre; the second: 20 000 MPa, 2,5 m,
// 0,2 m. X = L1·10 = 10 kN/mm (the second wall adds no horizontal spring:
// its bending 12·20000·0,2³/12/2,5³ = 10,24 is no part of it); Y = the
// first wall's 12EI/H³ = 12·30000·0,25³/12/27 = 17,36 kN/mm; Z = (1·30000·
// 1000·0,25/3 + 1·20000·1000·0,2/2,5)/1000 = 4100 kN/mm; Xx = 4EI/H =
// 52,08 MNm/rad = 909 kNm/°.
class OdczytSztywnosciPowloki : public OdczytSztywnosci {
 protected:
  TypModeluZadania Model() const override { return Powloka; }
};

TEST_F(OdczytSztywnosciPowloki, ShellWallWithASecondWallShowsItsOwnSprings) {
  TTypPodpory pierwsza = Typ("Ściana X", kPodporaSciana, {0, 1, 2, 3});
  pierwsza.DolnyModul = 30000, pierwsza.DolnaWysokosc = 3, pierwsza.DolnyWymiarX = 0.25;
  pierwsza.Sztywnosci[0] = 10;
  TTypPodpory druga = pierwsza;
  druga.Nazwa.Ustaw("Ściana Y");
  druga.DolnyModul = 20000, druga.DolnaWysokosc = 2.5, druga.DolnyWymiarX = 0.2;
  ASSERT_EQ(E().Pliki().TYP.ZapiszWszystkie(std::vector<TTypPodpory>{pierwsza, druga}), StanPliku::Ok);
  TPodpora s{};
  s.Wezel = Wezel(1, 1), s.Typ = 1, s.Typ2 = 2;
  s.Wezly[0] = Wezel(0, 1), s.Wezly[1] = Wezel(2, 1), s.Wezly[2] = Wezel(1, 0), s.Wezly[3] = Wezel(1, 2);
  s.Stopnie[0] = s.Stopnie[1] = s.Stopnie[2] = s.Stopnie[3] = 1;
  ASSERT_EQ(E().Pliki().POD.ZapiszWszystkie(std::vector<TPodpora>{s}), StanPliku::Ok);
  E().Naglowek().LiczbaPodpor = 1;
  ASSERT_TRUE(ZapiszNaglowekZadania(StanEdytora()));

  auto f = OtworzRame(false);
  ASSERT_NO_FATAL_FAILURE(RozpocznijOdczyt(*f));
  Klik(*f, E().Widok.PunktyWezlow.at(Wezel(1, 1) - 1));
  f->SpeedButtonZakoncz.Click();
  const std::vector<std::string> n = Napisy(*f);
  for (const char* t : {"X=10 kN/mm", "Y=17,36 kN/mm", "Z=4100 kN/mm", "Xx=909 kNm/°"}) EXPECT_TRUE(Ma(n, t)) << t;
}

// Whether an operation drawn with the pen colour has a point (or the centre
// of its rectangle) within r pixels of q.
bool RysowanoPrzy(ui::RecordingCanvas& c, ui::Color kolor, ui::TPoint q, int r) {
  for (const ui::DrawOp& o : c.Ops()) {
    if (o.Pen.Color != kolor || o.Kind == ui::DrawKind::TextOut) continue;
    std::vector<ui::TPoint> punkty = o.Points;
    // Dots and crosses are drawn in a rectangle: its centre.
    if (o.Points.empty()) punkty.push_back({(o.Rect.Left + o.Rect.Right) / 2, (o.Rect.Top + o.Rect.Bottom) / 2});
    for (const ui::TPoint& p : punkty)
      if (std::abs(p.X - q.X) <= r && std::abs(p.Y - q.Y) <= r) return true;
  }
  return false;
}

// A task whose only support is given by its stiffnesses (no .POD, no
// .TYP) still shows it: the rigid Z in green and the Xx spring as a blue
// line at its node; nothing at the other nodes.
TEST_F(OdczytSztywnosci, SupportsGivenByStiffnessesAreDrawnWithoutTypes) {
  TOpisPodpory o{};
  o.Wezel = Wezel(2, 2);
  o.Sztywnosci[2] = -1, o.Sztywnosci[3] = 50;
  for (int k = 0; k < 6; ++k) o.GraniceDodatnie[k] = o.GraniceUjemne[k] = -1;
  ASSERT_EQ(E().Pliki().PTX.ZapiszWszystkie(std::vector<TOpisPodpory>{o}), StanPliku::Ok);
  E().Naglowek().LiczbaOpisowPodpor = 1;
  ASSERT_TRUE(ZapiszNaglowekZadania(StanEdytora()));
  auto f = OtworzRame(false);
  ASSERT_TRUE(f->PokazIkonyPodpor.Checked());
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f->PaintBoxSzkic.Canvas());
  c.Clear();
  f->Przerysuj();
  const ui::TPoint q = E().Widok.PunktyWezlow.at(Wezel(2, 2) - 1), r = E().Widok.PunktyWezlow.at(Wezel(0, 0) - 1);
  EXPECT_TRUE(RysowanoPrzy(c, E().Rysunek.KolorZielony, q, 15));
  EXPECT_TRUE(RysowanoPrzy(c, E().Rysunek.KolorNiebieski, q, 0));
  EXPECT_FALSE(RysowanoPrzy(c, E().Rysunek.KolorZielony, r, 15));
}

// A support of type 5 when the type file holds one type is marked by a red
// square and the message asks for it to be defined again; the support of
// type 1 is drawn as usual.
TEST_F(OdczytSztywnosci, ATypeBeyondTheFileIsMarkedForRedefinition) {
  ASSERT_EQ(E().Pliki().TYP.ZapiszWszystkie(std::vector<TTypPodpory>{Typ("Sztywna Z", TRodzajPodpory::Sztywna, {2})}), StanPliku::Ok);
  TPodpora a{}, b{};
  a.Wezel = Wezel(1, 1), a.Typ = 1, a.Stopnie[2] = 1;
  b.Wezel = Wezel(0, 0), b.Typ = 5, b.Stopnie[2] = 1;
  ASSERT_EQ(E().Pliki().POD.ZapiszWszystkie(std::vector<TPodpora>{a, b}), StanPliku::Ok);
  E().Naglowek().LiczbaPodpor = 2;
  ASSERT_TRUE(ZapiszNaglowekZadania(StanEdytora()));
  auto f = OtworzRame(false);
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f->PaintBoxSzkic.Canvas());
  c.Clear();
  f->Przerysuj();
  EXPECT_TRUE(Ma(c.Texts(), "Zadaj na nowo zaznaczone podpory"));
  const ui::TPoint q = E().Widok.PunktyWezlow.at(Wezel(0, 0) - 1);
  bool kwadrat = false;
  for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::Rectangle))
    kwadrat = kwadrat || (o->Pen.Color == E().Rysunek.KolorCzerwony && o->Pen.Width == 3 && o->Rect.Left == q.X - 4 &&
                          o->Rect.Top == q.Y - 4);
  EXPECT_TRUE(kwadrat);
  EXPECT_TRUE(RysowanoPrzy(c, E().Rysunek.KolorRozowy, E().Widok.PunktyWezlow.at(Wezel(1, 1) - 1), 15));
}

// "Odczyt typu" at a node two walls share shows both wall types, one
// dialog after the other; a name typed in the second renames the second
// type only.
TEST_F(OdczytSztywnosci, TypeReadOutAtASharedWallNodeShowsBothWalls) {
  TTypPodpory a = Typ("Ściana A", TRodzajPodpory::Sciana, {2}), b = Typ("Ściana B", TRodzajPodpory::Sciana, {2});
  a.DolnaWysokosc = b.DolnaWysokosc = 3;
  a.DolnyWymiarX = 0.25, b.DolnyWymiarX = 0.3;
  a.DolnyModul = b.DolnyModul = 30000;
  ASSERT_EQ(E().Pliki().TYP.ZapiszWszystkie(std::vector<TTypPodpory>{a, b}), StanPliku::Ok);
  TPodpora p{};
  p.Wezel = Wezel(1, 1), p.Typ = 1, p.Typ2 = 2, p.Scienna = 1, p.Stopnie[2] = 1;
  p.Wezly[0] = Wezel(0, 1), p.Wezly[1] = Wezel(2, 1), p.Wezly[2] = Wezel(1, 2), p.Wezly[3] = Wezel(1, 0);
  ASSERT_EQ(E().Pliki().POD.ZapiszWszystkie(std::vector<TPodpora>{p}), StanPliku::Ok);
  E().Naglowek().LiczbaPodpor = 1;
  ASSERT_TRUE(ZapiszNaglowekZadania(StanEdytora()));
  const ui::TPoint q = PikseleWezlow().at(Wezel(1, 1) - 1);
  ASSERT_EQ(Uruchom("Tobrin6", "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonPodp\nclick TFormDane.OdczytPodp\n" +
                                   KlikSzkicu(q) +
                                   "expect TFormSciana.EditOpis Ściana A\nclick TFormSciana.ButtonOK\n"
                                   "expect TFormSciana.EditOpis Ściana B\nset TFormSciana.EditOpis Ściana poprzeczna\n"
                                   "click TFormSciana.ButtonOK\nclick TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  const auto typy = Rekordy<TTypPodpory>(E().Pliki().TYP);
  ASSERT_EQ(typy.size(), 2u);
  EXPECT_EQ(typy[0].Nazwa.Tekst(), "Ściana A");
  EXPECT_EQ(typy[1].Nazwa.Tekst(), "Ściana poprzeczna");
}

// "Usuń wybrane" at a foot that holds X/Z and also a support given by its
// stiffnesses (.PTX): the description goes before the directions are asked,
// so "Anuluj" of the question keeps the support X/Z and the description's
// deletion; the other foot's description stays. A second pick at that
// other foot, which holds only its description, asks nothing and leaves
// no description.
TEST_F(TypyPodporRamy, DescriptionsAtPickedNodesGoBeforeTheDirectionsAreAsked) {
  const TTypPodpory a = Typ("Sztywna X/Z", TRodzajPodpory::Sztywna, {0, 2});
  ASSERT_NO_FATAL_FAILURE(Zapisz({a}, {Podpora(1, 1, a)}));
  PlikiZadania& pl = E().Pliki();
  std::vector<TOpisPodpory> opisy(2);
  opisy[0].Wezel = 1, opisy[1].Wezel = 4;
  for (TOpisPodpory& o : opisy) {
    o.Sztywnosci[2] = 5;
    for (int k = 0; k < 6; ++k) o.GraniceDodatnie[k] = o.GraniceUjemne[k] = -1;
  }
  ASSERT_EQ(pl.PTX.ZapiszWszystkie(opisy), StanPliku::Ok);
  TNaglowekZadania h{};
  ASSERT_EQ(CzytajNaglowekZadania(pl.OGL, h), StanPliku::Ok);
  h.LiczbaOpisowPodpor = 2;
  ASSERT_EQ(ZapiszNaglowekZadania(pl.OGL, h), StanPliku::Ok);
  const std::string pod = [&] {
    std::ifstream f(folder_ / "Test.POD", std::ios::binary);
    return std::string{std::istreambuf_iterator<char>(f), {}};
  }();
  const std::vector<ui::TPoint> p = PikseleWezlow();
  ASSERT_EQ(Uruchom("Tobrin6", kMenuSztywnosci + "click TFormDane.UsunPodp\n" + KlikSzkicu(p.at(0)) +
                                   "click TFormUsunPod.SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy;
  EXPECT_TRUE(wynik_.Niewykonane.empty()) << wynik_.Niewykonane;
  auto ptx = Rekordy<TOpisPodpory>(pl.PTX);
  ASSERT_EQ(ptx.size(), 1u);
  EXPECT_EQ(ptx[0].Wezel, 4);
  std::ifstream f(folder_ / "Test.POD", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), pod);
  ASSERT_EQ(CzytajNaglowekZadania(pl.OGL, h), StanPliku::Ok);
  EXPECT_EQ(h.LiczbaOpisowPodpor, 1);

  ASSERT_EQ(Uruchom("Tobrin6", kMenuSztywnosci + "click TFormDane.UsunPodp\n" + KlikSzkicu(p.at(3)) +
                                   "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  EXPECT_TRUE(wynik_.Niewykonane.empty()) << wynik_.Niewykonane;
  EXPECT_FALSE(pl.PTX.Istnieje());
  EXPECT_EQ(Rekordy<TPodpora>(pl.POD).size(), 1u);
}

}  // namespace
}  // namespace qd6::edytor::test
