// "Powiel elementy" in the real Tobrin6: a plane element picked by a click
// inside it, copied by a translation repeated; the mesh read back.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>

#include "editor/okno/okno_dane.h"
#include "editor/okno/przyklad/rama_przykladowa.h"
#include "editor/okno/tests/obszar_testowy.h"
#include "platform/tests/uruchom_program.h"

namespace qd6::edytor::test {
namespace {

class PowielaniePlaskich : public TestObszaru {
 protected:
  // The screen centres of the plane elements as the editor's window shows
  // the task.
  std::vector<ui::TPoint> Srodki() {
    TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f.SetVisible(true);
    return E().Widok.PunktySrodkowPlaskich;
  }
  // "Powiel elementy" of the element clicked at p, copied once by (0, 1, 0)
  // with the boxes `pola` ticked ("CheckBoxGrunt" …), after the lines
  // `przed` of the main window (a plate shows no dZ, which stays 0).
  static std::string PowielRaz(ui::TPoint p, const std::vector<std::string>& pola, const std::string& przed = "") {
    const std::string m = "TFormMotyw.";
    std::string s = "program Tobrin6\nanswer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n" + przed +
                    "click TFormDane.SpeedButtonElem\nclick TFormDane.PowielPlaskie\nmouse TFormDane.PaintBoxSzkic click " +
                    std::to_string(p.X) + " " + std::to_string(p.Y) + "\nset " + m + "EditdX 0\nset " + m +
                    "EditdY 1\nset " + m + "EditRazy 1\n";
    for (const std::string& pole : pola) s += "set " + m + pole + " 1\n";
    return s + "click " + m + "ButtonOK\nclick TFormDane.SpeedButtonZakoncz\n";
  }
};

// Two unit squares (0..2) × (0..1). The first, clicked, copied twice by
// (0, 1, 0): squares (0..1) × (1..2) and (0..1) × (2..3) on 4 new nodes (the
// first copy's foot joins nodes (0,1) and (1,1)). The same motif picked
// again with the same shift makes nothing: both places hold an element of
// that centre. By hand: 4 elements of 1 m² on 10 nodes, no edge of three
// elements, the outline of the L of 2 + 1 + 1 + 2 + 1 + 3 = 10 m.
TEST_F(PowielaniePlaskich, ClickedElementIsCopiedAlongTheShift) {
  std::vector<TElementPlaski> el(2);
  const std::int32_t w[2][4] = {{1, 2, 5, 4}, {2, 3, 6, 5}};
  for (int i = 0; i < 2; ++i) {
    std::copy(w[i], w[i] + 4, el[i].Wezly);
    el[i].Material = 1, el[i].Grubosc = 2, el[i].Grupa = 1;
  }
  ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(1, 0), W(2, 0), W(0, 1), W(1, 1), W(2, 1)}, el));
  std::vector<ui::TPoint> srodki;
  {
    TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f.SetVisible(true);
    srodki = E().Widok.PunktySrodkowPlaskich;
  }
  ASSERT_EQ(srodki.size(), 2u);
  const std::string klik =
      "mouse TFormDane.PaintBoxSzkic click " + std::to_string(srodki[0].X) + " " + std::to_string(srodki[0].Y) + "\n";
  const std::string m = "TFormMotyw.";
  const std::string dialog = "set " + m + "EditdX 0\nset " + m + "EditdY 1\nset " + m +
                             "EditRazy 2\nclick " + m + "ButtonOK\n";
  const std::string s = "program Tobrin6\nanswer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n"
                        "click TFormDane.SpeedButtonElem\nclick TFormDane.PowielPlaskie\n" +
                        klik + dialog + klik + dialog + "click TFormDane.SpeedButtonZakoncz\n";
  const auto wynik = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {"Test"}, folder_.string(), s);
  ASSERT_EQ(wynik.Kod, 0) << wynik.Bledy;
  std::vector<TWezel> wez;
  std::vector<TElementPlaski> ply;
  ASSERT_TRUE(CzytajPlik<&PlikiZadania::WEZ>(E().Pliki(), wez));
  ASSERT_TRUE(CzytajPlik<&PlikiZadania::PLY>(E().Pliki(), ply));
  EXPECT_EQ(wez.size(), 10u);
  ASSERT_EQ(ply.size(), 4u);
  for (const TElementPlaski& e : ply) {
    EXPECT_NEAR(Pole(wez, e), 1, 1e-12);  // counter-clockwise, 1 m²
    EXPECT_EQ(e.Grubosc, 2);
  }
  const KrawedzieSiatki k = Krawedzie(wez, ply);
  EXPECT_EQ(k.ponadDwie, 0);
  EXPECT_NEAR(k.dlugoscBrzegu, 10, 1e-12);
}

// The motif's data go with its copy when the dialog asks for them. Element
// 1 = (0..1) × (0..1) on nodes 1, 2, 5, 4 is copied once by (0, 1, 0) with
// "Podpory", "Podłoże" and "Obciążenie" ticked: its copy (element 3) lies on
// nodes 4, 5 and the new 7 (1,2), 8 (0,2), so the motif nodes map 1→4,
// 2→5, 5→7, 4→8. By hand: the supports at 1 and 2 get copies at 4 and 5
// (neither has one); the subgrade record and the pressure of element 1 get
// copies on element 3; the point force at node 5 one at node 7; the
// second element's subgrade is not copied.
TEST_F(PowielaniePlaskich, SupportsSubgradeAndLoadsGoWithTheCopy) {
  ASSERT_NO_FATAL_FAILURE(ZadanieDwochKwadratow());
  PlikiZadania& pl = E().Pliki();
  std::vector<TPodpora> pod(2);
  pod[0].Wezel = 1, pod[1].Wezel = 2;
  for (TPodpora& p : pod) p.Typ = 1, p.Stopnie[2] = 1;
  ASSERT_EQ(pl.POD.ZapiszWszystkie(pod), StanPliku::Ok);
  std::vector<TPodlozeElementu> egr(2);
  egr[0].Element = 1, egr[0].Opis = 1;
  egr[1].Element = 2, egr[1].Opis = 2;
  ASSERT_EQ(pl.EGR.ZapiszWszystkie(egr), StanPliku::Ok);
  std::vector<TCisnienie> cis(1);
  cis[0].Element = 1, cis[0].Schemat = 1, cis[0].Typ = 1;
  ASSERT_EQ(pl.CIS.ZapiszWszystkie(cis), StanPliku::Ok);
  std::vector<TSilaSkupiona> sku(1);
  sku[0].Wezel = 5, sku[0].Schemat = 1, sku[0].P[2] = -10;
  ASSERT_EQ(pl.SKU.ZapiszWszystkie(sku), StanPliku::Ok);
  ASSERT_EQ(pl.WAR.ZapiszWszystkie(std::vector<TSchematObciazen>(1)), StanPliku::Ok);
  TNaglowekZadania h = E().Naglowek();
  h.LiczbaPodpor = 2, h.LiczbaSchematow = 1;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(pl.OGL, h), StanPliku::Ok);
  ASSERT_TRUE(CzytajNaglowekZadania(StanEdytora()));
  ASSERT_TRUE(CzytajModel(StanEdytora()));
  const std::vector<ui::TPoint> srodki = Srodki();
  ASSERT_EQ(srodki.size(), 2u);
  const std::string s = PowielRaz(srodki[0], {"CheckBoxPodp", "CheckBoxGrunt", "CheckBoxObc"});
  const auto wynik = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {"Test"}, folder_.string(), s);
  ASSERT_EQ(wynik.Kod, 0) << wynik.Bledy;
  std::vector<TWezel> wez;
  std::vector<TElementPlaski> ply;
  ASSERT_TRUE(CzytajPlik<&PlikiZadania::WEZ>(pl, wez));
  ASSERT_TRUE(CzytajPlik<&PlikiZadania::PLY>(pl, ply));
  ASSERT_EQ(wez.size(), 8u);
  ASSERT_EQ(ply.size(), 3u);
  auto wezel = [&](double x, double y) {
    for (std::size_t i = 0; i < wez.size(); ++i)
      if (std::fabs(wez[i].x - x) < 1e-9 && std::fabs(wez[i].y - y) < 1e-9) return static_cast<std::int32_t>(i + 1);
    return 0;
  };
  ASSERT_GT(wezel(1, 2), 0);
  std::vector<TPodpora> pod2;
  ASSERT_TRUE(CzytajPlik<&PlikiZadania::POD>(pl, pod2));
  std::vector<std::int32_t> podparte;
  for (const TPodpora& p : pod2) podparte.push_back(p.Wezel);
  std::sort(podparte.begin(), podparte.end());
  EXPECT_EQ(podparte, (std::vector<std::int32_t>{1, 2, 4, 5}));
  std::vector<TPodlozeElementu> egr2;
  ASSERT_TRUE(CzytajPlik<&PlikiZadania::EGR>(pl, egr2));
  ASSERT_EQ(egr2.size(), 3u);
  EXPECT_EQ(egr2[2].Element, 3);
  EXPECT_EQ(egr2[2].Opis, 1);
  std::vector<TCisnienie> cis2;
  ASSERT_TRUE(CzytajPlik<&PlikiZadania::CIS>(pl, cis2));
  ASSERT_EQ(cis2.size(), 2u);
  EXPECT_EQ(cis2[1].Element, 3);
  EXPECT_EQ(cis2[1].Schemat, 1);
  std::vector<TSilaSkupiona> sku2;
  ASSERT_TRUE(CzytajPlik<&PlikiZadania::SKU>(pl, sku2));
  ASSERT_EQ(sku2.size(), 2u);
  EXPECT_EQ(sku2[1].Wezel, wezel(1, 2));
  EXPECT_FLOAT_EQ(sku2[1].P[2], -10);
}

// "Powiel pręty.." with "Podłoże" ticked: the subgrade of the motif's bars
// goes with the copy. The portal frame (bars 1-2, 2-3, 3-4) picked whole by
// a window and copied 20 m along X makes bars 4, 5, 6 (the copies of 1, 2,
// 3 in that order). Bar 2 lies on subgrade 1 and bar 3 (switched off, its
// number negative) on subgrade 2: by hand the file gains (5, 1) and (-6, 2)
// after its own two records; bar 1, without subgrade, gets none.
TEST_F(PowielaniePlaskich, BarDuplicationCopiesTheSubgradeOfItsBars) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  PlikiZadania& pl = E().Pliki();
  std::vector<TPodlozeElementu> egr(2);
  egr[0].Element = 2, egr[0].Opis = 1;
  egr[1].Element = -3, egr[1].Opis = 2;
  ASSERT_EQ(pl.EGR.ZapiszWszystkie(egr), StanPliku::Ok);
  const std::string s =
      "program Tobrin6\n"
      "click TFormDane.PowielBelki\n"
      "mouse TFormDane.PaintBoxSzkic down 1 1\n"
      "mouse TFormDane.PaintBoxSzkic up 1270 1000\n"
      "set TFormMotyw.EditdX 20 m\n"
      "set TFormMotyw.CheckBoxGrunt 1\n"
      "click TFormMotyw.ButtonOK\n"
      "click TFormDane.SpeedButtonZakoncz\n";
  const auto wynik = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {"Test"}, folder_.string(), s);
  ASSERT_EQ(wynik.Kod, 0) << wynik.Bledy;
  std::vector<TPret> prety;
  ASSERT_TRUE(CzytajPlik<&PlikiZadania::BEL>(pl, prety));
  ASSERT_EQ(prety.size(), 6u);
  std::vector<TPodlozeElementu> egr2;
  ASSERT_TRUE(CzytajPlik<&PlikiZadania::EGR>(pl, egr2));
  ASSERT_EQ(egr2.size(), 4u);
  EXPECT_EQ(egr2[2].Element, 5);
  EXPECT_EQ(egr2[2].Opis, 1);
  EXPECT_EQ(egr2[3].Element, -6);
  EXPECT_EQ(egr2[3].Opis, 2);
}


// A shell of two unit squares (0..2) × (0..1) with a rib bar 1-2 along the
// first square's foot, both on subgrade: the rib's record names bar 1 with
// its end nodes 1 and 2, the first square's record element 1 with no node;
// the rib's record stands first in the file.
class PodlozeZebra : public PowielaniePlaskich {
 protected:
  void SetUp() override {
    PowielaniePlaskich::SetUp();
    ASSERT_NO_FATAL_FAILURE(ZadanieDwochKwadratow());
    PlikiZadania& pl = E().Pliki();
    TPret zebro{};
    zebro.Wezel1 = 1, zebro.Wezel2 = 2, zebro.Material = 1;
    ASSERT_EQ(pl.BEL.ZapiszWszystkie(std::vector<TPret>{zebro}), StanPliku::Ok);
    std::vector<TPodlozeElementu> egr(2);
    egr[0].Element = 1, egr[0].Wezel1 = 1, egr[0].Wezel2 = 2, egr[0].Opis = 2;
    egr[1].Element = 1, egr[1].Opis = 1;
    ASSERT_EQ(pl.EGR.ZapiszWszystkie(egr), StanPliku::Ok);
    TNaglowekZadania h = E().Naglowek();
    h.TypModelu = TypModeluZadania::Powloka;
    h.LiczbaPretow = 1;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(pl.OGL, h), StanPliku::Ok);
    ASSERT_TRUE(CzytajNaglowekZadania(StanEdytora()));
    ASSERT_TRUE(CzytajModel(StanEdytora()));
  }
  std::vector<TPodlozeElementu> Podloze() {
    std::vector<TPodlozeElementu> egr;
    EXPECT_TRUE(CzytajPlik<&PlikiZadania::EGR>(E().Pliki(), egr));
    return egr;
  }
};

// "Powiel pręty.." of the rib by (0, 1, 0) with "Podłoże": the copy is bar
// 2 on nodes 4 and 5, so the rib's subgrade gains (bar 2, nodes 4-5,
// subgrade 2); the shell element's record is not a bar's and stays alone.
TEST_F(PodlozeZebra, RibDuplicatedWithItsSubgradeOnTheCopiedNodes) {
  const std::string s =
      "program Tobrin6\n"
      "answer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n"
      "click TFormDane.TylkoBelki\n"
      "click TFormDane.PowielBelki\n"
      "mouse TFormDane.PaintBoxSzkic down 1 1\n"
      "mouse TFormDane.PaintBoxSzkic up 1270 1000\n"
      "set TFormMotyw.EditdY 1 m\n"
      "set TFormMotyw.CheckBoxGrunt 1\n"
      "click TFormMotyw.ButtonOK\n"
      "click TFormDane.SpeedButtonZakoncz\n";
  const auto wynik = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {"Test"}, folder_.string(), s);
  ASSERT_EQ(wynik.Kod, 0) << wynik.Bledy;
  std::vector<TPret> prety;
  ASSERT_TRUE(CzytajPlik<&PlikiZadania::BEL>(E().Pliki(), prety));
  ASSERT_EQ(prety.size(), 2u);
  EXPECT_EQ(prety[1].Wezel1, 4);
  EXPECT_EQ(prety[1].Wezel2, 5);
  const std::vector<TPodlozeElementu> egr = Podloze();
  ASSERT_EQ(egr.size(), 3u);
  EXPECT_EQ(egr[2].Element, 2);
  EXPECT_EQ(egr[2].Wezel1, 4);
  EXPECT_EQ(egr[2].Wezel2, 5);
  EXPECT_EQ(egr[2].Opis, 2);
}

// "Powiel elementy" of the first square (clicked with "tylko Płyty"
// shown) by (0, 1, 0) with "Podłoże": its
// copy, element 3, gets the square's subgrade (element 3, no node,
// subgrade 1); the rib's record, which names bar 1 and not element 1, is
// not copied onto the new element.
TEST_F(PodlozeZebra, ShellElementDuplicatedWithoutTakingTheRibsRecord) {
  const std::vector<ui::TPoint> srodki = Srodki();
  ASSERT_EQ(srodki.size(), 2u);
  const std::string s = PowielRaz(srodki[0], {"CheckBoxGrunt"}, "click TFormDane.TylkoPlyty\n");
  const auto wynik = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {"Test"}, folder_.string(), s);
  ASSERT_EQ(wynik.Kod, 0) << wynik.Bledy;
  std::vector<TElementPlaski> ply;
  ASSERT_TRUE(CzytajPlik<&PlikiZadania::PLY>(E().Pliki(), ply));
  ASSERT_EQ(ply.size(), 3u);
  const std::vector<TPodlozeElementu> egr = Podloze();
  ASSERT_EQ(egr.size(), 3u);
  EXPECT_EQ(egr[2].Element, 3);
  EXPECT_EQ(egr[2].Wezel1, 0);
  EXPECT_EQ(egr[2].Opis, 1);
}

// A shell: the column from node 5 (0; 0; -1) to node 1 (0; 0; 0) and the
// square 1-2-3-4 on it; a support and a force of 10 kN at node 1.
class PowielanieSlupaIPlyty : public PowielaniePlaskich {
 protected:
  void SetUp() override {
    PowielaniePlaskich::SetUp();
    std::vector<TElementPlaski> el(1);
    const std::int32_t w[4] = {1, 2, 3, 4};
    std::copy(w, w + 4, el[0].Wezly);
    el[0].Material = 1, el[0].Grubosc = 1, el[0].Grupa = 1;
    std::vector<TWezel> wezly{W(0, 0), W(1, 0), W(1, 1), W(0, 1), W(0, 0)};
    wezly[4].z = -1;
    ASSERT_NO_FATAL_FAILURE(Zadanie(wezly, el));
    PlikiZadania& pl = E().Pliki();
    TPret pret{};
    pret.Wezel1 = 5, pret.Wezel2 = 1, pret.Material = 1, pret.Przekroj = 1;
    ASSERT_EQ(pl.BEL.ZapiszWszystkie(std::vector<TPret>{pret}), StanPliku::Ok);
    std::vector<TPrzekroj> prz(1);
    prz[0].Nazwa.Ustaw("Słup");
    ASSERT_EQ(pl.PRZ.ZapiszWszystkie(prz), StanPliku::Ok);
    std::vector<TPodpora> pod(1);
    pod[0].Wezel = 1, pod[0].Typ = 1, pod[0].Stopnie[2] = 1;
    ASSERT_EQ(pl.POD.ZapiszWszystkie(pod), StanPliku::Ok);
    std::vector<TSilaSkupiona> sku(1);
    sku[0].Wezel = 1, sku[0].Schemat = 1, sku[0].P[2] = -10;
    ASSERT_EQ(pl.SKU.ZapiszWszystkie(sku), StanPliku::Ok);
    ASSERT_EQ(pl.WAR.ZapiszWszystkie(std::vector<TSchematObciazen>(1)), StanPliku::Ok);
    TNaglowekZadania h = E().Naglowek();
    h.TypModelu = 10;
    h.LiczbaPretow = 1, h.LiczbaPodpor = 1, h.LiczbaSchematow = 1;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(pl.OGL, h), StanPliku::Ok);
    ASSERT_TRUE(CzytajNaglowekZadania(StanEdytora()));
    ASSERT_TRUE(CzytajModel(StanEdytora()));
  }
  // The script lines of the command whose menu items are given, a window
  // round the whole model, a copy by (2; 0; 0) with "Podpory" and
  // "Obciążenie", then "Zakończ".
  std::string Powiel(const std::string& pozycje) {
    std::vector<ui::TPoint> px = PikseleWezlow();
    int lewy = 1 << 20, gorny = 1 << 20, prawy = -(1 << 20), dolny = -(1 << 20);
    for (const ui::TPoint& p : px) {
      lewy = std::min(lewy, p.X - 10), prawy = std::max(prawy, p.X + 10);
      gorny = std::min(gorny, p.Y - 10), dolny = std::max(dolny, p.Y + 10);
    }
    const std::string m = "TFormMotyw.";
    return "click TFormDane.SpeedButtonElem\n" + pozycje + "mouse TFormDane.PaintBoxSzkic down " + std::to_string(lewy) +
           " " + std::to_string(gorny) + "\nmouse TFormDane.PaintBoxSzkic up " + std::to_string(prawy) + " " +
           std::to_string(dolny) + "\nset " + m + "EditdX 2\nset " + m + "EditdY 0\nset " + m + "EditdZ 0\nset " + m +
           "EditRazy 1\nset " + m + "CheckBoxPodp 1\nset " + m + "CheckBoxObc 1\nclick " + m +
           "ButtonOK\nclick TFormDane.SpeedButtonZakoncz\n";
  }
};

// "Powielanie.." of a shell with bars and plane elements: a window over the
// whole model picks the column (node 5 (0; 0; -1) to node 1 (0; 0; 0)) and
// the square 1-2-3-4 on it, copied once by (2; 0; 0) with "Podpory" and
// "Obciążenie" ticked. By hand: five new nodes (nothing within the
// tolerance), bar 2 from the copy of 5 to the copy of 1, element 2 on the
// copies of 1-2-3-4; node 1, shared by the bar and the element, carries a
// support and a force of 10 kN: its copy (2; 0; 0) gets one support and
// one force, not one per kind. "Cofnij o krok" once then brings every file
// of the model back byte for byte.
TEST_F(PowielanieSlupaIPlyty, BarsAndPlaneElementsAreCopiedAsOneMotif) {
  PlikiZadania& pl = E().Pliki();
  // Every file of the task as it stands before the command.
  std::map<fs::path, std::vector<std::uint8_t>> przed;
  for (const auto& f : fs::directory_iterator(folder_))
    if (f.path().stem() == "Test") przed[f.path()] = BajtyPliku(f.path().string());
  const std::string powiel = Powiel("click TFormDane.PowielElementy\n");
  ASSERT_EQ(UruchomEdytor("answer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n" + powiel), 0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  std::vector<TWezel> wez;
  std::vector<TElementPlaski> ply;
  std::vector<TPret> bel;
  ASSERT_TRUE(CzytajPlik<&PlikiZadania::WEZ>(pl, wez));
  ASSERT_TRUE(CzytajPlik<&PlikiZadania::PLY>(pl, ply));
  ASSERT_TRUE(CzytajPlik<&PlikiZadania::BEL>(pl, bel));
  ASSERT_EQ(wez.size(), 10u);
  auto wezel = [&](double x, double y, double z) {
    for (std::size_t i = 0; i < wez.size(); ++i)
      if (std::fabs(wez[i].x - x) < 1e-9 && std::fabs(wez[i].y - y) < 1e-9 && std::fabs(wez[i].z - z) < 1e-9)
        return static_cast<std::int32_t>(i + 1);
    return 0;
  };
  const std::int32_t k1 = wezel(2, 0, 0), k5 = wezel(2, 0, -1);
  ASSERT_GT(k1, 0);
  ASSERT_GT(k5, 0);
  ASSERT_EQ(bel.size(), 2u);
  EXPECT_EQ(std::minmax(bel[1].Wezel1, bel[1].Wezel2), std::minmax(k1, k5));
  ASSERT_EQ(ply.size(), 2u);
  std::vector<std::int32_t> rogi(ply[1].Wezly, ply[1].Wezly + 4), oczekiwane{k1, wezel(3, 0, 0), wezel(3, 1, 0), wezel(2, 1, 0)};
  std::sort(rogi.begin(), rogi.end());
  std::sort(oczekiwane.begin(), oczekiwane.end());
  EXPECT_EQ(rogi, oczekiwane);
  std::vector<TPodpora> pod2;
  std::vector<TSilaSkupiona> sku2;
  ASSERT_TRUE(CzytajPlik<&PlikiZadania::POD>(pl, pod2));
  ASSERT_TRUE(CzytajPlik<&PlikiZadania::SKU>(pl, sku2));
  ASSERT_EQ(pod2.size(), 2u);
  EXPECT_EQ(pod2[1].Wezel, k1);
  ASSERT_EQ(sku2.size(), 2u);
  EXPECT_EQ(sku2[1].Wezel, k1);

  // The same command on the task as it was, then one undo step.
  for (const auto& f : fs::directory_iterator(folder_))
    if (f.path().stem() == "Test" && !przed.count(f.path())) fs::remove(f.path());
  for (const auto& [plik, bajty] : przed)
    std::ofstream(plik, std::ios::binary).write(reinterpret_cast<const char*>(bajty.data()), static_cast<std::streamsize>(bajty.size()));
  ASSERT_EQ(UruchomEdytor("answer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n" + powiel +
                          "click TFormDane.SpeedButtonElem\nclick TFormDane.CofnijElementy\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  for (const char* ext : {"BEL", "PLY", "WEZ", "POD", "SKU"})
    EXPECT_EQ(Bajty(ext), przed[folder_ / (std::string("Test.") + ext)]) << ext;
}

// "Powiel pręty.." with "Obciążenie": the portal frame picked whole and
// copied 20 m along X with a force of 10 kN at node 2 gets a second force
// at the copy of node 2. The same command followed by one "Cofnij o krok"
// brings the bars and the forces back byte for byte: no force is left on a
// node the model no longer has.
TEST_F(PowielaniePlaskich, UndoOfBarCopiesTakesBackTheirLoads) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  PlikiZadania& pl = E().Pliki();
  std::vector<TSilaSkupiona> sku(1);
  sku[0].Wezel = 2, sku[0].Schemat = 1, sku[0].P[0] = 10;
  ASSERT_EQ(pl.SKU.ZapiszWszystkie(sku), StanPliku::Ok);
  TNaglowekZadania h{};
  ASSERT_EQ(CzytajNaglowekZadania(pl.OGL, h), StanPliku::Ok);
  if (h.LiczbaSchematow < 1) {
    ASSERT_EQ(pl.WAR.ZapiszWszystkie(std::vector<TSchematObciazen>(1)), StanPliku::Ok);
    h.LiczbaSchematow = 1;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(pl.OGL, h), StanPliku::Ok);
  }
  std::map<fs::path, std::vector<std::uint8_t>> przed;
  for (const auto& f : fs::directory_iterator(folder_))
    if (f.path().stem() == "Test") przed[f.path()] = BajtyPliku(f.path().string());
  const std::string powiel =
      "click TFormDane.PowielBelki\n"
      "mouse TFormDane.PaintBoxSzkic down 1 1\nmouse TFormDane.PaintBoxSzkic up 1270 1000\n"
      "set TFormMotyw.EditdX 20 m\nset TFormMotyw.CheckBoxObc 1\nclick TFormMotyw.ButtonOK\n"
      "click TFormDane.SpeedButtonZakoncz\n";
  ASSERT_EQ(UruchomEdytor(powiel), 0) << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  std::vector<TSilaSkupiona> sku2;
  ASSERT_TRUE(CzytajPlik<&PlikiZadania::SKU>(pl, sku2));
  ASSERT_EQ(sku2.size(), 2u);
  EXPECT_NE(sku2[1].Wezel, 2);

  for (const auto& f : fs::directory_iterator(folder_))
    if (f.path().stem() == "Test" && !przed.count(f.path())) fs::remove(f.path());
  for (const auto& [plik, bajty] : przed)
    std::ofstream(plik, std::ios::binary).write(reinterpret_cast<const char*>(bajty.data()), static_cast<std::streamsize>(bajty.size()));
  ASSERT_EQ(UruchomEdytor(powiel + "click TFormDane.SpeedButtonElem\nclick TFormDane.CofnijBelki\n"), 0) << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  for (const char* ext : {"BEL", "WEZ", "SKU"})
    EXPECT_EQ(Bajty(ext), przed[folder_ / (std::string("Test.") + ext)]) << ext;
}

// A unit square (0..1) × (0..1) of a plate, picked by a click inside it,
// copied by "Obrotowo co" 90° about node 1 (0, 0) and, in another run, by
// "Lustrzane odbicie" in the line through nodes 2 (1, 0) and 3 (1, 1). By
// hand: a plate turns about +Z counter-clockwise, (x, y) → (−y, x), so the
// copy is the square (−1..0) × (0..1) on the new nodes (−1, 1), (−1, 0);
// the mirror x → 2 − x gives (1..2) × (0..1) on the new nodes (2, 0),
// (2, 1). Each copy counter-clockwise, 1 m², of the motif's thickness; an
// element lying in the mirror line would get no image (none does here).
TEST_F(PowielaniePlaskich, PlaneElementsAreTurnedAndMirroredWithTheMotif) {
  struct Przypadek {
    const char* opis;
    std::string dialog;
    std::vector<int> wezly;  // clicked after the dialog
    std::vector<std::pair<double, double>> nowe;
  };
  const Przypadek przypadki[] = {
      {"rotation", "set TFormMotyw.RadioButtonObrot 1\nset TFormMotyw.EditKat 90°\nset TFormMotyw.EditRazy 1x\n", {1},
       {{-1, 1}, {-1, 0}}},
      {"mirror", "set TFormMotyw.RadioButtonLustro 1\n", {2, 3}, {{2, 0}, {2, 1}}},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.opis);
    // Each case on a task of its own.
    for (const auto& plik : fs::directory_iterator(folder_))
      if (plik.path().stem() == "Test") fs::remove(plik.path());
    std::vector<TElementPlaski> el(1);
    const std::int32_t w[4] = {1, 2, 3, 4};
    std::copy(w, w + 4, el[0].Wezly);
    el[0].Material = 1, el[0].Grubosc = 2, el[0].Grupa = 1;
    ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(1, 0), W(1, 1), W(0, 1)}, el));
    std::vector<ui::TPoint> srodki, wezlyEkranu;
    {
      TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
      f.SetVisible(true);
      srodki = E().Widok.PunktySrodkowPlaskich;
      wezlyEkranu = E().Widok.PunktyWezlow;
    }
    auto klik = [](ui::TPoint p) {
      return "mouse TFormDane.PaintBoxSzkic click " + std::to_string(p.X) + " " + std::to_string(p.Y) + "\n";
    };
    std::string s = "program Tobrin6\nanswer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n"
                    "click TFormDane.SpeedButtonElem\nclick TFormDane.PowielPlaskie\n" +
                    klik(srodki[0]) + c.dialog + "click TFormMotyw.ButtonOK\n";
    for (int n : c.wezly) s += klik(wezlyEkranu[n - 1]);
    s += "click TFormDane.SpeedButtonZakoncz\n";
    const auto wynik = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {"Test"}, folder_.string(), s);
    ASSERT_EQ(wynik.Kod, 0) << wynik.Bledy;
    std::vector<TWezel> wez;
    std::vector<TElementPlaski> ply;
    ASSERT_TRUE(CzytajPlik<&PlikiZadania::WEZ>(E().Pliki(), wez));
    ASSERT_TRUE(CzytajPlik<&PlikiZadania::PLY>(E().Pliki(), ply));
    ASSERT_EQ(wez.size(), 6u);
    for (std::size_t i = 0; i < 2; ++i) {
      EXPECT_NEAR(wez[4 + i].x, c.nowe[i].first, 1e-9);
      EXPECT_NEAR(wez[4 + i].y, c.nowe[i].second, 1e-9);
    }
    ASSERT_EQ(ply.size(), 2u);
    EXPECT_NEAR(Pole(wez, ply[1]), 1, 1e-9);
    EXPECT_EQ(ply[1].Grubosc, 2);
    int wspolne = 0;
    for (std::int32_t n : ply[1].Wezly) wspolne += n >= 1 && n <= 4;
    EXPECT_EQ(wspolne, 2);
  }
}


// "Po promieniu o " of a plate: the ring sector of three quadrilaterals
// between the radii 1 and 2 m about the origin (rays 0°, 30°, 60°, 90°)
// picked by "Ł&ukiem" through the three element centres (which lie on one
// circle about the origin); the dialog opens on the radial variant, 1 m
// twice, and the next arc through the same centres gives the centre of the
// copies. Copy k puts each node k m farther out on its ray: copy 1 the ring
// 2..3 (its inner nodes joining the motif's outer ones), copy 2 the ring
// 3..4. By hand: 16 nodes at the radii 1, 2, 3, 4 on the four rays, and 9
// elements, the straight-edged quadrilateral between the radii a and a + 1
// over 30° having the area ½·sin 30°·((a + 1)² − a²) = (2a + 1)/4: 0,75,
// 1,25 and 1,75 m², all counter-clockwise.
TEST_F(PowielaniePlaskich, RadialCopiesMoveOutwardsAlongTheRadius) {
  ASSERT_NO_FATAL_FAILURE(WycinekPierscienia());
  const std::vector<ui::TPoint> srodki = Srodki();
  ASSERT_EQ(srodki.size(), 3u);
  std::string luk;
  for (const ui::TPoint& p : srodki)
    luk += "mouse TFormDane.PaintBoxSzkic click " + std::to_string(p.X) + " " + std::to_string(p.Y) + "\n";
  const std::string s = "program Tobrin6\nanswer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n"
                        "click TFormDane.SpeedButtonElem\nclick TFormDane.PowielPlaskie\nclick TFormDane.LukWybor\n" +
                        luk + "set TFormMotyw.EditdR 1 m\nset TFormMotyw.EditRazy 2x\nclick TFormMotyw.ButtonOK\n" + luk +
                        "click TFormDane.SpeedButtonZakoncz\n";
  const auto wynik = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {"Test"}, folder_.string(), s);
  ASSERT_EQ(wynik.Kod, 0) << wynik.Bledy;
  std::vector<TWezel> wez;
  std::vector<TElementPlaski> ply;
  ASSERT_TRUE(CzytajPlik<&PlikiZadania::WEZ>(E().Pliki(), wez));
  ASSERT_TRUE(CzytajPlik<&PlikiZadania::PLY>(E().Pliki(), ply));
  ASSERT_EQ(wez.size(), 16u);
  const double pi = std::acos(-1.0);
  for (int j = 0; j < 4; ++j)
    for (int r = 1; r <= 4; ++r) {
      SCOPED_TRACE(std::to_string(j) + " " + std::to_string(r));
      const double x = r * std::cos(j * pi / 6), y = r * std::sin(j * pi / 6);
      EXPECT_EQ(std::count_if(wez.begin(), wez.end(),
                              [&](const TWezel& w) { return std::hypot(w.x - x, w.y - y) < 1e-9 && w.z == 0; }),
                1);
    }
  ASSERT_EQ(ply.size(), 9u);
  std::map<long, int> pola;
  for (const TElementPlaski& e : ply) ++pola[std::lround(Pole(wez, e) * 100)];
  EXPECT_EQ(pola, (std::map<long, int>{{75, 3}, {125, 3}, {175, 3}}));
}

}  // namespace
}  // namespace qd6::edytor::test
