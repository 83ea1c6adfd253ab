// The RC design of the plate entered by "Wymiar" of the results window
// (the design dispatch): the plate of the road tests solved by the real
// Kalder6, its task files changed between runs of the window as a new
// solution, an edit or an older program would leave them, and the design
// sets, element results, crack data and header read back from the task
// folder.
#include <cmath>
#include <cstring>

#include "common/naglowek_zadania.h"
#include "common/rekordy_solvera.h"
#include "common/rejestr.h"
#include "results/dialogi/wybor_osi.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"

namespace qd6::droga {
namespace {

using wyniki::TFormWyniki;

class DyspozycjaZelbetu : public PlytaZelbetowaWOknie {
 protected:
  // The window opened again on the task as it stands in its folder, as a
  // user starts the results program anew.
  TFormWyniki& OtworzPonownie() {
    okno.reset();
    return Otworz(false);
  }
  // "Wymiar" pressed; the number of RC data dialogs it opened (each
  // confirmed with its defaults).
  int Wymiar() {
    return ZDialogiem<wyniki::TFormDaneZelb>([this] { okno->SpeedButtonWymiar.Click(); },
                                              [](wyniki::TFormDaneZelb& d) { d.ButtonOK.Click(); });
  }
  template <class T>
  std::vector<T> Czytaj(const char* ext) {
    std::vector<T> r;
    EXPECT_EQ(wyniki::Stan().Plik(ext, sizeof(T)).CzytajWszystkie(r), StanPliku::Ok) << ext;
    return r;
  }
  bool Jest(const char* ext) { return wyniki::Stan().Plik(ext, 1).Istnieje(); }
  bool Komunikat(const std::string& t) { return std::find(komunikaty.begin(), komunikaty.end(), t) != komunikaty.end(); }
  // The task header as stored, changed by `zmiana` and written back.
  void ZmienNaglowek(const std::function<void(TNaglowekZadania&)>& zmiana) {
    TNaglowekZadania h{};
    ASSERT_EQ(CzytajNaglowekZadania(P_().OGL, h), StanPliku::Ok);
    zmiana(h);
    ASSERT_EQ(ZapiszNaglowekZadania(P_().OGL, h), StanPliku::Ok);
  }
  // The plate under three times its weight, solved; not yet opened.
  void RozwiazanaBezZbrojenia() {
    Plyta();
    std::vector<TMaterial> mat;
    ASSERT_EQ(P_().MAT.CzytajWszystkie(mat), StanPliku::Ok);
    mat[0].CiezarObjetosciowy = static_cast<float>(3 * kGamma);
    ASSERT_EQ(P_().MAT.ZapiszWszystkie(mat), StanPliku::Ok);
    Licz();
  }
  // The plate under three times its weight, solved, opened and designed
  // once by "Żelbet SGN"; its window closed again.
  void Zaprojektowana() {
    PlytaZaprojektowana(3);
    komunikaty.clear();
  }
  // The hand design of the bottom X steel (mm²/m) for M (kNm/m) at the
  // effective depth d (m): B25 (fcd = 20/1.5 MPa), fyd = 420 MPa, the
  // rectangular stress block.
  static double Pole(double M, double d) {
    const double fcd = 20 / 1.5, mi = M / (d * d * fcd * 1000), xi = 1 - std::sqrt(1 - 2 * mi);
    return M * 1000 / (d * 420 * (1 - xi / 2));
  }
  const TZbrojeniePlyty& Srodek(const std::vector<TZbrojeniePlyty>& r) {
    return r.at(static_cast<std::size_t>(ElementW(wyniki::Stan(), 2.75, 2.75) - 1));
  }
};

// A task without design sets: "Wymiar" names the plate's concrete, opens
// its data dialog and designs the plate; the centre's steel is the hand
// value of Navier's moment with 8 mm bars under 25 mm (d = 0.171 m).
TEST_F(DyspozycjaZelbetu, PlateWithoutSetsOpensItsDataAndIsDesigned) {
  ASSERT_NO_FATAL_FAILURE(RozwiazanaBezZbrojenia());
  Otworz(false);
  EXPECT_EQ(Wymiar(), 1);
  EXPECT_EQ(wyniki::Stan().ZelbetPlyt.MaterialBiezacy, 1);
  ASSERT_TRUE(Jest("ZBO"));
  const std::vector<TZbrojeniePlyty> r = Czytaj<TZbrojeniePlyty>("ZBP");
  ASSERT_EQ(r.size(), static_cast<std::size_t>(kN * kN));
  EXPECT_NEAR(Srodek(r).Pola[0], Pole(3 * Navier(2.75, 2.75).Mx, kH - 0.025 - 0.004), 0.03 * Srodek(r).Pola[0]);
  EXPECT_TRUE(wyniki::Stan().Warstwa.Zbrojenie);
}

// Results marked out of date (a new solution): "Wymiar" says so and
// computes the steel again from the sets; the stale areas go, the mark is
// cleared in the stored header.
TEST_F(DyspozycjaZelbetu, OutOfDateReinforcementIsComputedAgain) {
  Zaprojektowana();
  std::vector<TZbrojeniePlyty> r = Czytaj<TZbrojeniePlyty>("ZBP");
  const float dobre = Srodek(r).Pola[0];
  for (TZbrojeniePlyty& x : r) x.Pola[0] = 1;
  ASSERT_EQ(wyniki::Stan().Plik("ZBP", sizeof(TZbrojeniePlyty)).ZapiszWszystkie(r), StanPliku::Ok);
  ZmienNaglowek([](TNaglowekZadania& h) { h.Wypelnienie362 = 1; });
  OtworzPonownie();
  EXPECT_EQ(Wymiar(), 0);
  EXPECT_TRUE(Komunikat("Zostanie obliczone nowe"));
  const std::vector<TZbrojeniePlyty> po = Czytaj<TZbrojeniePlyty>("ZBP");
  EXPECT_FLOAT_EQ(Srodek(po).Pola[0], dobre);
  EXPECT_NEAR(Srodek(po).Pola[0], Pole(Srodek(po).Momenty[0], kH - 0.025 - 0.004), 0.05);
  TNaglowekZadania h{};
  ASSERT_EQ(CzytajNaglowekZadania(P_().OGL, h), StanPliku::Ok);
  EXPECT_EQ(h.Wypelnienie362, 0);
}

// An EN task whose set was stored without fcd and without a layer's fyd
// (an older program left them 0): the recomputation takes γc and γs of EN
// 1992-1-1 2.4.2.4 with the national choice, not the Polish 1,5/1,3. By
// hand, C30/37 with αcc 1: persistent γc 1,4 → fcd = 30/1,4 = 21,4286 MPa,
// fyd = 500/1,15 = 434,8 → 435 MPa; accidental γc 1,2 → 25,0 MPa, γs 1,0 →
// 500 MPa; the recommended values (byte 624 set) γc 1,5 → 20,0 MPa.
TEST_F(DyspozycjaZelbetu, EnSetWithoutStrengthsTakesTheEnPartialFactors) {
  Zaprojektowana();
  struct Przypadek {
    std::uint8_t sytuacja, bezZalacznika;
    double fcd, fyd;
  };
  for (const Przypadek& p : {Przypadek{1, 0, 30 / 1.4, 435}, Przypadek{0, 0, 30 / 1.2, 500},
                             Przypadek{1, 1, 30 / 1.5, 435}}) {
    std::vector<TZbrojenieObszaru> zbo = Czytaj<TZbrojenieObszaru>("ZBO");
    ASSERT_EQ(zbo.size(), 1u);
    zbo[0].Fck = 30, zbo[0].AlfaCC = 1, zbo[0].Fcd = 0, zbo[0].Sytuacja = p.sytuacja;
    zbo[0].BezZalacznikaPL = p.bezZalacznika;
    zbo[0].RysaGora = zbo[0].RysaDol = 0;
    zbo[0].NazwaStali[0].Ustaw("500");
    zbo[0].Fyd[0] = 0;
    ASSERT_EQ(wyniki::Stan().Plik("ZBO", sizeof(TZbrojenieObszaru)).ZapiszWszystkie(zbo), StanPliku::Ok);
    ZmienNaglowek([](TNaglowekZadania& h) {
      h.Wypelnienie362 = 1;
      h.KodBetonu = 1;
    });
    OtworzPonownie();
    Wymiar();
    zbo = Czytaj<TZbrojenieObszaru>("ZBO");
    ASSERT_EQ(zbo.size(), 1u);
    EXPECT_NEAR(zbo[0].Fcd, p.fcd, 1e-9) << int(p.sytuacja) << "/" << int(p.bezZalacznika);
    EXPECT_EQ(zbo[0].Fyd[0], p.fyd) << int(p.sytuacja);
  }
}

// A place number in the element results beyond the sets: the sets and the
// results are deleted and the data of the design are asked for anew, which
// designs the plate as one place again.
TEST_F(DyspozycjaZelbetu, ResultsNamingAMissingSetStartTheDataAnew) {
  Zaprojektowana();
  std::vector<TZbrojeniePlyty> r = Czytaj<TZbrojeniePlyty>("ZBP");
  r[5].Miejsce = 3;
  ASSERT_EQ(wyniki::Stan().Plik("ZBP", sizeof(TZbrojeniePlyty)).ZapiszWszystkie(r), StanPliku::Ok);
  OtworzPonownie();
  EXPECT_EQ(Wymiar(), 1);
  EXPECT_EQ(Czytaj<TZbrojenieObszaru>("ZBO").size(), 1u);
  for (const TZbrojeniePlyty& x : Czytaj<TZbrojeniePlyty>("ZBP")) EXPECT_EQ(x.Miejsce, 1);
}

// Crack data of one record for three places become three equal records;
// an empty crack file is deleted with its message.
TEST_F(DyspozycjaZelbetu, PlateCrackDataFollowThePlaces) {
  Zaprojektowana();
  PodzielNaMiejsca(3);
  TRysaPlyty o{};
  o.Wariant = 1, o.Trwanie = 3, o.Dzialanie = 1, o.Cement = 2, o.T0 = 28, o.T = 5000, o.Wilgotnosc = 55;
  o.Okresy[0] = 28, o.Temperatury[0] = 20;
  PlikZadania ryp = wyniki::Stan().Plik("RYP", sizeof(TRysaPlyty));
  ASSERT_EQ(ryp.ZapiszWszystkie(std::vector<TRysaPlyty>{o}), StanPliku::Ok);
  OtworzPonownie();
  Wymiar();
  const std::vector<TRysaPlyty> r = Czytaj<TRysaPlyty>("RYP");
  ASSERT_EQ(r.size(), 3u);
  for (const TRysaPlyty& x : r) EXPECT_EQ(std::memcmp(&x, &o, sizeof o), 0);
  EXPECT_FALSE(Komunikat("Zadaj na nowo dane do rys"));

  ASSERT_EQ(ryp.ZapiszWszystkie(std::vector<TRysaPlyty>{}), StanPliku::Ok);
  ASSERT_TRUE(Jest("RYP"));
  OtworzPonownie();
  Wymiar();
  EXPECT_TRUE(Komunikat("Zadaj na nowo dane do rys"));
  EXPECT_FALSE(Jest("RYP"));
  EXPECT_EQ(Czytaj<TZbrojenieObszaru>("ZBO").size(), 3u) << "the sets stay";
}

// The view the RC layer was last left in (areas, spacing, percentage; maps
// to numbers) is the view "Wymiar" shows.
TEST_F(DyspozycjaZelbetu, TheLayerOpensInTheStoredView) {
  Zaprojektowana();
  const std::string klucz = std::string(KluczBazowy) + "\\CLOSE";
  EXPECT_TRUE(ZapiszTekstRejestru(klucz, "CoPokazac", "3"));
  EXPECT_TRUE(ZapiszTekstRejestru(klucz, "JakPokazac", "4"));
  OtworzPonownie();
  Wymiar();
  const wyniki::TMenuZelbetu& m = wyniki::Stan().ZelbetPlyt.Menu;
  EXPECT_TRUE(m.RozstawWkladek);
  EXPECT_FALSE(m.PolaZbrojenia || m.LiczbyWkladek || m.ProcentZbr);
  EXPECT_EQ(m.JakPokazac, 4);
  EXPECT_TRUE(P().Zelbet->Pozycja("RozstawWkladek")->Checked());
  EXPECT_TRUE(P().Zelbet->Pozycja("LiczbyZelb")->Checked());
}

// The accidental-load design of a set made for the envelope: it starts
// with the first load case, every set says so, and the persistent results
// are kept in .ZBK as they were before this design.
TEST_F(DyspozycjaZelbetu, AccidentalDesignStartsFromTheFirstCaseAndKeepsThePersistentResults) {
  Zaprojektowana();
  const std::vector<TZbrojeniePlyty> trwale = Czytaj<TZbrojeniePlyty>("ZBP");
  std::vector<TZbrojenieObszaru> zbo = Czytaj<TZbrojenieObszaru>("ZBO");
  ASSERT_EQ(zbo.size(), 1u);
  zbo[0].Wariant = 0, zbo[0].Sytuacja = 1;
  ASSERT_EQ(wyniki::Stan().Plik("ZBO", sizeof(TZbrojenieObszaru)).ZapiszWszystkie(zbo), StanPliku::Ok);
  ZmienNaglowek([](TNaglowekZadania& h) {
    h.Wypelnienie362 = 1;
    h.RodzajObliczen = 7;
  });
  OtworzPonownie();
  Wymiar();
  EXPECT_TRUE(Komunikat("Zbrojenie zostanie obliczone dla"));
  zbo = Czytaj<TZbrojenieObszaru>("ZBO");
  ASSERT_EQ(zbo.size(), 1u);
  EXPECT_EQ(zbo[0].Wariant, 1);
  EXPECT_EQ(zbo[0].Sytuacja, 0);
  EXPECT_EQ(zbo[0].RysaGora + zbo[0].RysaDol, 0);
  EXPECT_EQ(reinterpret_cast<const std::uint8_t*>(&zbo[0])[621], 1);
  const std::vector<TZbrojeniePlyty> zbk = Czytaj<TZbrojeniePlyty>("ZBK");
  ASSERT_EQ(zbk.size(), trwale.size());
  for (std::size_t e = 0; e < zbk.size(); ++e) EXPECT_EQ(std::memcmp(&zbk[e], &trwale[e], sizeof zbk[e]), 0) << e;
}

// A ribbed plate (header byte 384 = 1) is designed by the centroid of its
// ribbed section: with tX = 0.07 m and bX = 0.13 m of .GRW (bytes 112 and
// 120) the bottom X bars work at d = 2·bX − a = 0.26 − 0.029 = 0.231 m,
// not at the solid plate's 0.171 m.
TEST_F(DyspozycjaZelbetu, RibbedPlateDesignsByTheCentroidOfItsRibs) {
  ASSERT_NO_FATAL_FAILURE(RozwiazanaBezZbrojenia());
  ZmienNaglowek([](TNaglowekZadania& h) { h.RodzajPlyty = 1; });
  unsigned char rekord[168] = {};
  const double tX = 0.07, bX = 0.13, tY = 0.1, bY = 0.1;
  std::memcpy(rekord + 112, &tX, 8);
  std::memcpy(rekord + 120, &bX, 8);
  std::memcpy(rekord + 96, &tY, 8);
  std::memcpy(rekord + 104, &bY, 8);
  PlikZadania grw((folder_ / "Test.GRW").string(), 168);
  ASSERT_EQ(grw.ZapiszWszystkieSurowe(rekord, 1), StanPliku::Ok);
  Otworz(false);
  EXPECT_EQ(Wymiar(), 1);
  const std::vector<TZbrojeniePlyty> r = Czytaj<TZbrojeniePlyty>("ZBP");
  ASSERT_EQ(r.size(), static_cast<std::size_t>(kN * kN));
  const TZbrojeniePlyty& c = Srodek(r);
  EXPECT_NEAR(c.Pola[0], Pole(c.Momenty[0], 2 * bX - 0.025 - 0.004), 0.05);
  EXPECT_GT(std::fabs(c.Pola[0] - Pole(c.Momenty[0], kH - 0.025 - 0.004)), 50.0);
}

// "Nowe miejsce" > "Grupa elementów": the groups dialog, without its
// renaming while it assigns a place, takes group 1 (the strip x < 2 m);
// its elements become place 2 named after the group, the others stay in
// place 1.
TEST_F(DyspozycjaZelbetu, AGroupOfElementsBecomesANewPlaceNamedAfterIt) {
  // The groups of the solved model: the names in .GRP, the element groups
  // in the solver's element records.
  PlytaZaprojektowana(3, [this] {
    std::vector<TNazwaGrupy> g(2);
    g[0].Nazwa.Ustaw("Pas A");
    g[1].Nazwa.Ustaw("Reszta");
    ASSERT_EQ(P_().GRP.ZapiszWszystkie(g), StanPliku::Ok);
    std::vector<TDaneSolveraPLS> el;
    ASSERT_EQ(P_().PLS.CzytajWszystkie(el), StanPliku::Ok);
    ASSERT_EQ(el.size(), static_cast<std::size_t>(kN * kN));
    // Elements row by row from the origin, 0.5 m each: column i < 4 is x < 2.
    for (std::size_t k = 0; k < el.size(); ++k) el[k].Dane.Grupa = k % kN < 4 ? 1 : 2;
    ASSERT_EQ(P_().PLS.ZapiszWszystkie(el), StanPliku::Ok);
  });
  komunikaty.clear();
  const std::size_t E = static_cast<std::size_t>(kN * kN);
  OtworzPonownie();
  Wymiar();
  ASSERT_TRUE(wyniki::Stan().ZelbetPlyt.TrybZelbetu);
  komunikaty.clear();
  bool zmianaNazwy = true;
  const int dialogi = ZDialogiem<wyniki::TFormWyborOsi>(
      [this] { P().Zelbet->Pozycja("GrupaZelb")->Click(); },
      [&zmianaNazwy](wyniki::TFormWyborOsi& d) {
        zmianaNazwy = d.SpeedButtonNazwa.Visible();
        d.CheckListBox.UserToggle(0);
        d.ButtonOK.Click();
      });
  EXPECT_EQ(dialogi, 1);
  EXPECT_FALSE(zmianaNazwy);
  const std::vector<TZbrojenieObszaru> zbo = Czytaj<TZbrojenieObszaru>("ZBO");
  ASSERT_EQ(zbo.size(), 2u) << (komunikaty.empty() ? "" : komunikaty.front());
  EXPECT_EQ(zbo[1].Opis.Tekst(), "Pas A");
  const std::vector<TZbrojeniePlyty> r = Czytaj<TZbrojeniePlyty>("ZBP");
  ASSERT_EQ(r.size(), E);
  for (std::size_t k = 0; k < r.size(); ++k) EXPECT_EQ(r[k].Miejsce, k % kN < 4 ? 2 : 1) << "element " << k + 1;
}

}  // namespace
}  // namespace qd6::droga
