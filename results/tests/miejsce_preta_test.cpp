// A bar design place built from a picked segment of a plane frame: the run
// of bars and its chain in both picking directions, a column picked from
// below, the cut at hinges, the supports and crossing members with their
// end codes and half-widths, the defaults of the place record, the older
// places sharing bars dropped from .ZBE, and the refusals.
#include "results/miejsce_preta.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "common/rekordy_podpor.h"
#include "common/rekordy_przekroju.h"
#include "common/zadanie.h"
#include "zadanie_testowe.h"

namespace qd6::wyniki::testy {
namespace {

// Two bays of a plane frame (XZ), 6 m wide, 4 m high: columns 1-2, 4-3,
// 6-5 (section 2, 40 × 40 cm), beams 2-3 and 3-5 (section 1, 30 × 50 cm),
// pinned at the feet 1, 4 and 6. Bars: 1 = 1-2, 2 = 2-3, 3 = 3-4, 4 = 3-5,
// 5 = 5-6.
class MiejscePreta : public ZadanieTestowe {
 protected:
  void SetUp() override {
    ZadanieTestowe::SetUp();
    Wyniki& w = Stan();
    w.NaglowekZadania.TypModelu = 4;
    w.WspolrzedneWezlow = {{0, 0, 0}, {0, 0, 4}, {6, 0, 4}, {6, 0, 0}, {12, 0, 4}, {12, 0, 0}};
    w.IndeksyWezlow = {0, 1, 2, 3, 4, 5, 6};
    w.ElementyPretowe = {Pret(1, 2, 2), Pret(2, 3, 1), Pret(3, 4, 2), Pret(3, 5, 1), Pret(5, 6, 2)};
    w.Rysunek.PunktyEkranu = {{0, 400}, {0, 0}, {300, 0}, {300, 400}, {600, 0}, {600, 400}};
    Przekroj(1, 9, 0, "50 cm", "30 cm", 1500, 500);
    Przekroj(2, 9, 0, "40 cm", "40 cm", 1600, 400);
    std::vector<TPodpora> pod(3, TPodpora{});
    pod[0].Wezel = 1, pod[1].Wezel = 4, pod[2].Wezel = 6;
    Zapisz("POD", pod);
    mat_.Klasa = 3;  // C20/25
    mat_.E = 30000;
    mat_.Kruszywo = 1;
    mat_.Ni = 0.2f;
    mat_.CiezarObjetosciowy = 25;
  }
  static TPret Pret(std::int32_t a, std::int32_t b, std::uint8_t przekroj) {
    TPret p{};
    p.Wezel1 = a, p.Wezel2 = b, p.Przekroj = przekroj, p.Material = 1;
    return p;
  }
  // Section n's description: kind, shape, height and width texts, area
  // (cm²) and the catalogue depth and width (mm).
  void Przekroj(int n, int rodzaj, int ksztalt, const std::string& h, const std::string& b, double A, double wym) {
    TRekordPrzekrojuPlik r{};
    r.KodyRodzaju[0] = rodzaj;
    r.KodyRodzaju[1] = ksztalt;
    r.TekstyWymiarow[0].Ustaw(h);
    r.TekstyWymiarow[1].Ustaw(b);
    r.Parametry.A = A;
    r.Parametry.WymiaryProfilu[0] = r.Parametry.WymiaryProfilu[1] = wym;
    ASSERT_EQ(PlikZadania((folder_ / NazwaPlikuNumerowana("T", n)).string(), sizeof r)
                  .ZapiszWszystkie(std::vector<TRekordPrzekrojuPlik>{r}),
              StanPliku::Ok);
  }
  static TPunktMiejsca Punkt(std::int32_t n) {
    TPunktMiejsca p;
    p.Wezel = n;
    p.Ekran = Stan().Rysunek.PunktyEkranu[static_cast<std::size_t>(n - 1)];
    p.P = Stan().WspolrzedneWezlow[static_cast<std::size_t>(n - 1)];
    return p;
  }
  bool Utworz(std::int32_t a, std::int32_t b, const std::vector<std::int32_t>& prety) {
    return UtworzMiejscePreta(Stan(), Punkt(a), Punkt(b), prety, mat_, m_);
  }
  TMaterial mat_{};
  TMiejscePreta m_;
};

// The beam picked from node 2 to node 5: bars 2 and 4 with the run, chain
// 2, 3, 5; a column crosses at each chain node (count 1) and is 40 cm deep
// along the place, so each end gets code 1 and the half-width 0.20 m; the
// inner end of bar 2 stays 0. Picked from 5 to 2 both bars run against
// the run and the codes sit at their second ends, the last node (2) at
// the first end of bar 2.
TEST_F(MiejscePreta, BelkaWObuKierunkach) {
  ASSERT_TRUE(Utworz(2, 5, {2, 4}));
  EXPECT_EQ(m_.Rekord.Rodzaj, TRodzajMiejscaZbrojenia::Belka);
  ASSERT_EQ(m_.Wezly.size(), 3u);
  EXPECT_EQ(m_.Wezly[0].Wezel, 2);
  EXPECT_EQ(m_.Wezly[1].Wezel, 3);
  EXPECT_EQ(m_.Wezly[2].Wezel, 5);
  EXPECT_EQ(m_.Podpory, (std::vector<std::int32_t>{2, 3, 5}));
  ASSERT_EQ(m_.PretyMiejsca.size(), 2u);
  const TPretMiejsca& a = m_.PretyMiejsca[0];
  const TPretMiejsca& b = m_.PretyMiejsca[1];
  EXPECT_EQ(a.Miejsce, 1);
  EXPECT_EQ(a.Pret, 2);
  EXPECT_EQ(a.Odwrocony, 0);
  EXPECT_EQ(b.Odwrocony, 0);
  EXPECT_EQ(a.Koniec1, 1);
  EXPECT_DOUBLE_EQ(a.PolSzerokosci1, 0.2);
  EXPECT_DOUBLE_EQ(a.BezPrzekrojow1, 0.2);
  EXPECT_EQ(a.Koniec2, 0);
  EXPECT_EQ(a.PolSzerokosci2, 0);
  EXPECT_EQ(b.Koniec1, 1);
  EXPECT_EQ(b.Koniec2, 1);
  EXPECT_DOUBLE_EQ(b.PolSzerokosci2, 0.2);

  ASSERT_TRUE(Utworz(5, 2, {4, 2}));
  EXPECT_EQ(m_.Wezly[0].Wezel, 5);
  EXPECT_EQ(m_.Wezly[2].Wezel, 2);
  const TPretMiejsca& c = m_.PretyMiejsca[0];
  const TPretMiejsca& d = m_.PretyMiejsca[1];
  EXPECT_EQ(c.Pret, 4);
  EXPECT_EQ(c.Odwrocony, 1);
  EXPECT_EQ(d.Odwrocony, 1);
  EXPECT_EQ(c.Koniec2, 1);
  EXPECT_EQ(c.Koniec1, 0);
  EXPECT_EQ(d.Koniec2, 1);
  EXPECT_EQ(d.Koniec1, 1);
  EXPECT_DOUBLE_EQ(d.PolSzerokosci1, 0.2);
}

// One horizontal bar: against the run when picked right to left on the
// screen.
TEST_F(MiejscePreta, JedenPretOdPrawejDoLewej) {
  ASSERT_TRUE(Utworz(2, 3, {2}));
  EXPECT_EQ(m_.PretyMiejsca[0].Odwrocony, 0);
  ASSERT_TRUE(Utworz(3, 2, {2}));
  EXPECT_EQ(m_.PretyMiejsca[0].Odwrocony, 1);
}

// The left column picked from its foot: built from its top (node 2) down.
// At node 2 the beam crosses (50 cm deep: half-width 0.25 m, code 1); node
// 1 is a pinned support (code 3, no widths). The record takes the defaults
// and the concrete of the material: C20/25 gives fck = 20, unit weight 25
// kN/m³ a density of 25/9.81 t/m³; the section 40 × 40 cm, 1600 cm²,
// rectangular.
TEST_F(MiejscePreta, SlupOdDolu) {
  ASSERT_TRUE(Utworz(1, 2, {1}));
  EXPECT_EQ(m_.A.Wezel, 2);
  EXPECT_EQ(m_.Rekord.Rodzaj, TRodzajMiejscaZbrojenia::Slup);
  ASSERT_EQ(m_.Wezly.size(), 2u);
  EXPECT_EQ(m_.Wezly[0].Wezel, 2);
  EXPECT_EQ(m_.Wezly[1].Wezel, 1);
  EXPECT_EQ(m_.Podpory, (std::vector<std::int32_t>{2, -1}));
  const TPretMiejsca& p = m_.PretyMiejsca[0];
  EXPECT_EQ(p.Odwrocony, 0);
  EXPECT_EQ(p.Koniec1, 1);
  EXPECT_DOUBLE_EQ(p.PolSzerokosci1, 0.25);
  EXPECT_EQ(p.Koniec2, 3);
  EXPECT_EQ(p.PolSzerokosci2, 0);
  const TZbrojenieBelki& r = m_.Rekord;
  EXPECT_EQ(r.Es, 200);
  EXPECT_EQ(r.NumerOpisu, 2);
  EXPECT_EQ(r.KlasaBetonu, 3);
  EXPECT_DOUBLE_EQ(r.Fck, 20);
  EXPECT_NEAR(r.Gestosc, 25 / 9.81, 1e-6);
  EXPECT_NEAR(r.Poisson, 0.2, 1e-6);
  EXPECT_DOUBLE_EQ(r.Ecm, 30000);
  EXPECT_DOUBLE_EQ(r.B, 40);
  EXPECT_DOUBLE_EQ(r.H, 40);
  EXPECT_DOUBLE_EQ(r.Ac, 1600);
  EXPECT_EQ(r.Ksztalt, 1);
  EXPECT_EQ(r.ZnakMomentu, 1);
  EXPECT_EQ(r.SrednicaDolna, 16);
  EXPECT_EQ(r.SrednicaStrzemion, 6);
  EXPECT_EQ(r.StalStrzemion, 8);
  EXPECT_EQ(r.WiekBetonu, 28);
  EXPECT_EQ(r.Kruszywo, 8);
}

// A fixed foot (rotation held) gives code 4; a support elsewhere with no
// crossing member and the length of a place without supports.
TEST_F(MiejscePreta, UtwierdzenieIDlugoscBezPodpor) {
  std::vector<TPodpora> pod(1, TPodpora{});
  pod[0].Wezel = 1;
  pod[0].Stopnie[4] = 1;
  Zapisz("POD", pod);
  ASSERT_TRUE(Utworz(2, 1, {1}));
  EXPECT_EQ(m_.PretyMiejsca[0].Koniec2, 4);
  // A lone beam: nothing crosses or supports it, it is as long as its bar.
  Stan().ElementyPretowe = {Pret(2, 3, 1)};
  ASSERT_TRUE(Utworz(2, 3, {1}));
  EXPECT_TRUE(m_.Podpory.empty());
  EXPECT_DOUBLE_EQ(m_.Rekord.Dlugosc, 6);
}

// Four bars in a row (nodes 1 to 5 at 3 m): the run stops at the joint of
// bars 2 and 3 whichever bar holds the hinge there; a hinge at the outer
// end of bar 1 does not cut; one of bar 1 at its joint with bar 2 leaves
// bar 1 alone.
TEST_F(MiejscePreta, CiecieNaPrzegubie) {
  Stan().WspolrzedneWezlow = {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}, {9, 0, 0}, {12, 0, 0}};
  struct Przypadek {
    int pret;      // 1-based bar with the hinge
    bool drugi;    // at its second end
    std::vector<std::int32_t> bieg;
  };
  for (const Przypadek& c : {Przypadek{3, false, {1, 2}}, Przypadek{2, true, {1, 2}},
                             Przypadek{1, false, {1, 2, 3, 4}}, Przypadek{1, true, {1}}}) {
    SCOPED_TRACE(std::to_string(c.pret) + (c.drugi ? " drugi" : " pierwszy"));
    Stan().ElementyPretowe = {Pret(1, 2, 1), Pret(2, 3, 1), Pret(3, 4, 1), Pret(4, 5, 1)};
    TPret& p = Stan().ElementyPretowe[static_cast<std::size_t>(c.pret - 1)];
    (c.drugi ? p.Koniec2 : p.Koniec1) = 1;
    EXPECT_EQ(PrzetnijNaPrzegubie(Stan(), {1, 2, 3, 4}), c.bieg);
  }
}

// Places 2 and 5 hold bars of the picked beam: both leave .ZBE, place 3
// stays and the new place is number 4; with place 3 gone too the file is
// erased and the new place is 1. The place record starts from the last
// .ZBB record (its description kept).
TEST_F(MiejscePreta, StareMiejscaUsuwane) {
  auto rekord = [](std::int32_t miejsce, std::int32_t pret) {
    TPretMiejsca r{};
    r.Miejsce = miejsce, r.Pret = pret;
    return r;
  };
  Zapisz("ZBE", std::vector<TPretMiejsca>{rekord(2, 2), rekord(3, 1), rekord(5, 4)});
  std::vector<TZbrojenieBelki> zbb(5, TZbrojenieBelki{});
  zbb[4].Opis.Ustaw("Rygiel");
  Zapisz("ZBB", zbb);
  ASSERT_TRUE(Utworz(2, 5, {2, 4}));
  EXPECT_EQ(m_.Numer, 4);
  EXPECT_EQ(m_.PretyMiejsca[0].Miejsce, 4);
  EXPECT_EQ(m_.Rekord.Opis.Tekst(), "Rygiel");
  const auto zbe = Czytaj<TPretMiejsca>("ZBE");
  ASSERT_EQ(zbe.size(), 1u);
  EXPECT_EQ(zbe[0].Miejsce, 3);
  EXPECT_EQ(Czytaj<TZbrojenieBelki>("ZBB").size(), 5u);

  Zapisz("ZBE", std::vector<TPretMiejsca>{rekord(2, 2), rekord(5, 4)});
  ASSERT_TRUE(Utworz(2, 5, {2, 4}));
  EXPECT_EQ(m_.Numer, 1);
  EXPECT_FALSE(std::filesystem::exists(Sciezka("ZBE")));
}

// In a shell task a bar on an edge of a plane element is a rib (kind 5);
// a node of a plane element counts one more crossing member.
TEST_F(MiejscePreta, ZebroPowloki) {
  Wyniki& w = Stan();
  w.NaglowekZadania.TypModelu = 10;
  TElementPlaski e{};
  e.Wezly[0] = 2, e.Wezly[1] = 3, e.Wezly[2] = 6, e.Wezly[3] = 4;
  w.ElementyPlaskie = {e};
  ASSERT_TRUE(Utworz(2, 3, {2}));
  EXPECT_EQ(m_.Rekord.Rodzaj, TRodzajMiejscaZbrojenia::ZebroPowloki);
  // Node 2: the column and the plane element.
  EXPECT_EQ(m_.Wezly[0].Skrzyzowania, 2);
  // With the nodes of the element in another order bar 2-3 is its
  // diagonal, no edge: a beam.
  e.Wezly[1] = 6, e.Wezly[2] = 3;
  w.ElementyPlaskie = {e};
  ASSERT_TRUE(Utworz(2, 3, {2}));
  EXPECT_EQ(m_.Rekord.Rodzaj, TRodzajMiejscaZbrojenia::Belka);
}

// Two bars of the run that do not lie in one line are refused, and the
// local axes of those two bars are switched on for the user to see why.
TEST_F(MiejscePreta, PretKrzywy) {
  Stan().ElementyPretowe[1] = Pret(2, 3, 2);
  EXPECT_FALSE(Utworz(1, 3, {1, 2}));
  ASSERT_FALSE(wiadomosci.empty());
  EXPECT_EQ(wiadomosci.back().tekst, "Pręt jest krzywy lub");
  EXPECT_EQ(wiadomosci.back().linia2, "nie ma spójnego układu współrzędnych");
  EXPECT_TRUE(Stan().WarstwyPretow.Pokaz.UkladyBelek);
  EXPECT_EQ(Stan().Rysunek.PretyOdrzucone, (std::vector<std::int32_t>{1, 2}));
}

// The refusals with their messages; .ZBE is left as it was.
TEST_F(MiejscePreta, Odmowy) {
  struct Przypadek {
    std::string nazwa;
    std::function<void()> przygotuj;
    std::string tekst;
  };
  const std::vector<Przypadek> przypadki{
      {"rozne przekroje", [] { Stan().ElementyPretowe[3].Przekroj = 2; }, "Wybrany odcinek musi mieć ten sam przekrój"},
      {"stalowy", [this] { Przekroj(1, 1, 0, "", "", 50, 300); }, "Przekroj musi być zdefiniowany na"},
      {"okragly", [this] { Przekroj(1, 9, 2, "50 cm", "50 cm", 1963, 500); }, "W opracowaniu"},
      {"brak opisu", [this] { std::filesystem::remove(folder_ / NazwaPlikuNumerowana("T", 1)); },
       "Brak pliku z opisem przekroju nr: 1"},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.nazwa);
    SetUp();
    TPretMiejsca r{};
    r.Miejsce = 1, r.Pret = 2;
    Zapisz("ZBE", std::vector<TPretMiejsca>{r});
    wiadomosci.clear();
    c.przygotuj();
    EXPECT_FALSE(Utworz(2, 5, {2, 4}));
    ASSERT_FALSE(wiadomosci.empty());
    EXPECT_EQ(wiadomosci.back().tekst, c.tekst);
    EXPECT_EQ(Czytaj<TPretMiejsca>("ZBE").size(), 1u);
  }
}

}  // namespace
}  // namespace qd6::wyniki::testy
