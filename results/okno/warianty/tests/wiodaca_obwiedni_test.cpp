// The envelope of bar forces led by one component, on the portal frame
// of the suite loaded by one permanent case and three variable ones whose
// self-weight pulls along different directions (sideways, upward and
// slanting), solved by the real editor and solver. The beam's force list
// of every case alone and of the envelope are saved as text and read
// back; the envelope is then checked against every admissible
// combination enumerated here: the permanent case with any subset of the
// three variable ones (all factors 1.0, so design and characteristic
// values agree).
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/naglowek_zadania.h"
#include "common/rekordy_obciazen.h"
#include "editor/okno/przyklad/rama_przykladowa.h"
#include "results/listy/okno_listy.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/prety/prety_okna.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/okno/tests/listy_testowe.h"
#include "results/rekordy_kombinacji.h"
#include "results/warianty.h"

namespace qd6::wyniki::test {
namespace {

// N, T and Mg at the beam's start, middle and end.
using SilyBelkiWiodacej = std::array<std::array<double, 3>, 3>;

class WiodacaObwiedni : public Listy {
 protected:
  void SetUp() override {
    Listy::SetUp();
    Rozwiazana("Trzy", "wiodaca_trzy_zmienne", [](const std::string& f, const std::string& n) {
      if (!edytor::przyklad::ZapiszRamePortalowa(f, n)) return false;
      const std::string baza = (std::filesystem::path(f) / n).string();
      std::vector<TSchematObciazen> war;
      PlikZadania plikWar(baza + ".WAR", sizeof(TSchematObciazen));
      if (plikWar.CzytajWszystkie(war) != StanPliku::Ok || war.empty()) return false;
      const TSchematObciazen wzor = war[0];
      war.clear();
      struct Przypadek {
        const char* nazwa;
        std::uint8_t atrybut;
        float gx, gz;
      };
      const Przypadek przypadki[] = {{"Ciężar", AtrStaly, 0.0f, -1.0f},
                                     {"Boczne", AtrZmienny, 1.0f, 0.0f},
                                     {"Ssanie", AtrZmienny, 0.28f, 0.96f},
                                     {"Skośne", AtrZmienny, -0.6f, -0.8f}};
      for (const Przypadek& p : przypadki) {
        TSchematObciazen z = wzor;
        z.Nazwa.Ustaw(p.nazwa);
        z.Atrybut = p.atrybut;
        z.Grawitacja[0] = p.gx;
        z.Grawitacja[1] = 0.0f;
        z.Grawitacja[2] = p.gz;
        z.Mnoznik[0] = z.Mnoznik[1] = z.Mnoznik[2] = 1.0f;
        war.push_back(z);
      }
      PlikZadania ogl(baza + ".OGL", sizeof(TNaglowekZadania));
      TNaglowekZadania h{};
      if (CzytajNaglowekZadania(ogl, h) != StanPliku::Ok) return false;
      h.LiczbaSchematow = 4;
      return ZapiszNaglowekZadania(ogl, h) == StanPliku::Ok && plikWar.ZapiszWszystkie(war) == StanPliku::Ok;
    });
  }
  // The beam's force list saved as `plik`: the last three numbers of each
  // row (N, T, Mg), its rows as the list gives them.
  std::vector<std::array<double, 3>> ListaBelki(TFormWyniki& f, const std::string& plik) {
    obslugaOkna = [this, plik](ui::Form& form) {
      if (auto* p = dynamic_cast<TFormProfil*>(&form)) {
        p->CheckBoxS.SetChecked(true);
        p->ButtonOK.Click();
        return;
      }
      ZapiszListe(form, plik);
    };
    const int przed = otwarteListy;
    f.Prety->ListaSW.Click();
    Kliknij(f, Stan().Rysunek.SrodkiPretowEkranu[1]);
    EXPECT_EQ(otwarteListy, przed + 1) << plik;
    if (f.SpeedButtonZakoncz.Visible()) f.SpeedButtonZakoncz.Click();
    std::vector<std::array<double, 3>> wiersze;
    for (const auto& r : Czytaj(plik).wiersze) {
      // "Minimum" and the headings of the second half are no rows.
      if (r.size() < 3 || r.back().find_first_not_of("-0123456789,") != std::string::npos) continue;
      wiersze.push_back({Liczba(r[r.size() - 3]), Liczba(r[r.size() - 2]), Liczba(r[r.size() - 1])});
    }
    return wiersze;
  }
};

// "Wiodąca" > "Zginająca" of the bar-force envelope (summation of the
// variants): at each of the three places of the beam the maximum half
// gives the largest Mg over the eight combinations with the N and T of
// that same combination, the minimum half the smallest Mg with its own
// N and T. "Osobno" then gives each component its own extreme, which at
// some place comes from another combination than the moment's.
TEST_F(WiodacaObwiedni, LeadingMomentCarriesTheForcesOfItsOwnCombination) {
  auto f = Otworz("Trzy");
  Wyniki& w = Stan();
  Warstwa(*f, f->SpeedButtonSily);
  if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
  // Each case alone, characteristic values.
  std::array<SilyBelkiWiodacej, 4> przypadki{};
  for (int v = 1; v <= 4; ++v) {
    for (int k = 0; k < 5 && w.BiezacyWariant != v; ++k) f->UpDownNrWar.UserClick(ui::btNext);
    ASSERT_EQ(w.BiezacyWariant, v);
    const auto l = ListaBelki(*f, "wariant" + std::to_string(v) + ".TXT");
    ASSERT_EQ(l.size(), 3u) << v;
    for (int i = 0; i < 3; ++i) przypadki[v - 1][i] = l[i];
  }
  // The enumeration: the permanent case and every subset of the others.
  auto kombinacja = [&](int zbior, int miejsce, int c) {
    double s = przypadki[0][miejsce][c];
    for (int j = 0; j < 3; ++j)
      if (zbior & (1 << j)) s += przypadki[j + 1][miejsce][c];
    return s;
  };

  f->SpeedButtonObwiednia.Click();
  ASSERT_EQ(w.BiezacyWariant, 0);
  ASSERT_TRUE(f->Warianty->SumujObw.Visible());
  f->Warianty->SumujObw.Click();
  ASSERT_TRUE(w.Menu.SumujObw);
  f->SpeedButtonSily.Click();
  ASSERT_TRUE(f->Prety->ZginaObw.Visible());
  f->Prety->ZginaObw.Click();
  ASSERT_EQ(w.BiezacyWariant, 0);
  const auto obw = ListaBelki(*f, "wiodaca.TXT");
  ASSERT_EQ(obw.size(), 6u);
  int sprawdzone = 0;
  for (int e = 0; e < 2; ++e) {
    const bool maks = e == 0;
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(std::string(maks ? "max" : "min") + " place " + std::to_string(i));
      int najlepszy = 0;
      for (int S = 1; S < 8; ++S) {
        const double a = kombinacja(S, i, 2), b = kombinacja(najlepszy, i, 2);
        if (maks ? a > b : a < b) najlepszy = S;
      }
      const std::array<double, 3>& r = obw[static_cast<std::size_t>(3 * e + i)];
      // The list keeps four digits: each of the four terms within 0.005.
      EXPECT_NEAR(r[2], kombinacja(najlepszy, i, 2), 0.03);
      // Where a case leaves the moment alone (the sideways one at
      // midspan) more than one combination gives the extreme; elsewhere
      // the N and T are those of the one combination.
      bool jedna = true;
      for (int j = 1; j <= 3; ++j) jedna = jedna && std::fabs(przypadki[j][i][2]) > 0.05;
      if (!jedna) continue;
      ++sprawdzone;
      for (int c = 0; c < 2; ++c) EXPECT_NEAR(r[c], kombinacja(najlepszy, i, c), 0.03) << "component " << c;
    }
  }

  EXPECT_EQ(sprawdzone, 4);  // both ends, both halves

  // Each component by itself: its own extreme over the combinations.
  f->SpeedButtonSily.Click();
  f->Prety->OsobnoObw.Click();
  const auto osobno = ListaBelki(*f, "osobno.TXT");
  ASSERT_EQ(osobno.size(), 6u);
  bool inna = false;
  for (int e = 0; e < 2; ++e)
    for (int i = 0; i < 3; ++i)
      for (int c = 0; c < 3; ++c) {
        double naj = kombinacja(0, i, c);
        for (int S = 1; S < 8; ++S) naj = e == 0 ? std::max(naj, kombinacja(S, i, c)) : std::min(naj, kombinacja(S, i, c));
        const double r = osobno[static_cast<std::size_t>(3 * e + i)][c];
        EXPECT_NEAR(r, naj, 0.03) << e << " " << i << " " << c;
        inna = inna || std::fabs(r - obw[static_cast<std::size_t>(3 * e + i)][c]) > 0.05;
      }
  EXPECT_TRUE(inna) << "the leading moment changes nothing on this frame";
}

}  // namespace
}  // namespace qd6::wyniki::test

namespace qd6::wyniki::test {
namespace {

// The EN envelope methods and the deletion of the EN combinations on the
// portal frame of the suite with added variants of its one case.
class MetodyObwiedniEN : public TestOkna {
 protected:
  // Adds variant B + 1 + A = `mnoznik` × case 1 through the variant menu,
  // its .WAR record then given attribute `atrybut` (5: an EN combination).
  void Dodaj(TFormWyniki& f, float mnoznik, const std::string& nazwa, std::uint8_t atrybut) {
    f.SpeedButtonMenu.SetDown(true);
    f.PokazOknoWariantuDodanego = [mnoznik, nazwa, atrybut] {
      const int r = WariantDodanyZastepczy(mnoznik, nazwa);
      std::vector<TSchematObciazen> war;
      PlikZadania plik = Stan().Plik("WAR", sizeof(TSchematObciazen));
      if (r != ui::mrOk || plik.CzytajWszystkie(war) != StanPliku::Ok) return ui::mrCancel;
      war.back().Atrybut = atrybut;
      if (plik.ZapiszWszystkie(war) != StanPliku::Ok) return ui::mrCancel;
      CzytajAtrybutyWariantow(Stan());
      return r;
    };
    f.SpeedButtonWariant.Click();
    f.Warianty->PopupMenuWariant.Find("DefinicjaNowy")->Click();
  }
  // The combinations' descriptions: one record, so the EN items are offered.
  void Opisy() {
    TKombinacjaEN k{};
    k.Nazwa.Ustaw("Ciężar własny");
    ASSERT_EQ(PlikZadania(Sciezka("Rama", "DEN"), sizeof(TKombinacjaEN)).ZapiszWszystkie(std::vector<TKombinacjaEN>{k}),
              StanPliku::Ok);
  }
  TNaglowekZadania Naglowek() const {
    TNaglowekZadania h{};
    EXPECT_EQ(CzytajNaglowekZadania(PlikZadania(Sciezka("Rama", "OGL"), sizeof(TNaglowekZadania)), h), StanPliku::Ok);
    return h;
  }
};

// "Wybór z komb.EN" with one EN combination refuses with the message and
// leaves the method, the header and the ticks as they were; with two it
// is put in force: the header holds method 2, the choice is among the
// variants of code 5, the values are characteristic and the envelope is
// shown. "Automat wg EN" then writes method 1 and shows the envelope again.
TEST_F(MetodyObwiedniEN, TheChoiceAmongCombinationsNeedsTwoOfThem) {
  Rozwiazana();
  auto f = OtworzOknoWynikow<TFormWyniki>(folder_);
  Wyniki& w = Stan();
  Dodaj(*f, 1.35f, "6.10a", AtrKombinacjaEN);
  Opisy();
  f->SpeedButtonObwiednia.Click();
  ASSERT_TRUE(f->Warianty->WyborKombEN.Visible());
  const std::uint8_t przed = BajtNaglowka(Naglowek(), OgTrybObwiedni);
  const bool sumowanie = f->Warianty->SumujObw.Checked();
  wiadomosci.clear();  // the envelope menu's question about the factors
  f->Warianty->WyborKombEN.Click();
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].Naglowek, "UWAGA");
  EXPECT_EQ(wiadomosci[0].Tekst, "Za mało kombinacji wg EN");
  EXPECT_EQ(wiadomosci[0].Linia2, "Musi być wzór 6.10a i 6.10b");
  EXPECT_FALSE(f->Warianty->WyborKombEN.Checked());
  EXPECT_FALSE(w.Menu.WyborKombEN);
  EXPECT_EQ(f->Warianty->SumujObw.Checked(), sumowanie);
  EXPECT_EQ(BajtNaglowka(Naglowek(), OgTrybObwiedni), przed);

  Dodaj(*f, 1.15f, "6.10b", AtrKombinacjaEN);
  f->SpeedButtonObwiednia.Click();
  wiadomosci.clear();
  f->Warianty->WyborKombEN.Click();
  EXPECT_TRUE(wiadomosci.empty());
  EXPECT_TRUE(f->Warianty->WyborKombEN.Checked());
  EXPECT_TRUE(w.Menu.WyborKombEN);
  EXPECT_TRUE(f->Warianty->CharakterObw.Checked());
  EXPECT_EQ(w.AtrybutWyboru, AtrKombinacjaEN);
  EXPECT_EQ(BajtNaglowka(Naglowek(), OgTrybObwiedni), 2);
  EXPECT_EQ(w.BiezacyWariant, 0);

  ASSERT_TRUE(f->Warianty->AutomatEN.Visible());
  w.BiezacyWariant = 2;
  f->Warianty->AutomatEN.Click();
  EXPECT_TRUE(f->Warianty->AutomatEN.Checked());
  EXPECT_FALSE(f->Warianty->WyborKombEN.Checked());
  EXPECT_EQ(BajtNaglowka(Naglowek(), OgTrybObwiedni), 1);
  EXPECT_EQ(w.BiezacyWariant, 0);
}

// "Usuń kombinacje": "Nie" changes no file. "Tak" removes the two EN
// combinations (variants 2 and 4) and their descriptions; the ordinary
// added variant between them (−0.5 × case 1) becomes variant 2 with its
// component record renumbered, so it still shows −0.5 × the case.
TEST_F(MetodyObwiedniEN, DeletingTheCombinationsKeepsAnOrdinaryAddedVariant) {
  Rozwiazana();
  auto f = OtworzOknoWynikow<TFormWyniki>(folder_);
  Wyniki& w = Stan();
  Dodaj(*f, 1.35f, "6.10a", AtrKombinacjaEN);
  Dodaj(*f, -0.5f, "Odwrotny", AtrStaly);
  Dodaj(*f, 1.15f, "6.10b", AtrKombinacjaEN);
  ASSERT_EQ(w.LiczbaDodanych(), 3);
  Opisy();
  f->SpeedButtonObwiednia.Click();
  ASSERT_TRUE(f->Warianty->UsunKombinacje.Visible());

  const auto pliki = Pliki("Rama");
  wiadomosci.clear();  // the envelope menu's question about the factors
  odpowiedzi = {true};  // "Nie"
  f->Warianty->UsunKombinacje.Click();
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].Naglowek, "PYTANIE");
  EXPECT_EQ(wiadomosci[0].Tekst, "Czy usunąć wszystkie kombinacje wg EN?");
  EXPECT_EQ(Zmienione(pliki, Pliki("Rama")), std::vector<std::string>{});

  odpowiedzi = {false};  // "Tak"
  f->Warianty->UsunKombinacje.Click();
  std::vector<TSchematObciazen> war;
  ASSERT_EQ(PlikZadania(Sciezka("Rama", "WAR"), sizeof(TSchematObciazen)).CzytajWszystkie(war), StanPliku::Ok);
  ASSERT_EQ(war.size(), 2u);
  EXPECT_EQ(war[1].Nazwa.Tekst(), "Odwrotny");
  EXPECT_EQ(Naglowek().LiczbaWariantowDodanych, 1);
  std::vector<TWariantDodany> dod;
  ASSERT_EQ(PlikZadania(Sciezka("Rama", "DOD"), sizeof(TWariantDodany)).CzytajWszystkie(dod), StanPliku::Ok);
  ASSERT_EQ(dod.size(), 1u);
  EXPECT_EQ(dod[0].Wariant, 2);
  EXPECT_EQ(dod[0].Skladnik, 1);
  EXPECT_FLOAT_EQ(dod[0].Mnoznik, -0.5f);
  EXPECT_FALSE(fs::exists(Sciezka("Rama", "DEN")));
  EXPECT_FALSE(f->Warianty->UsunKombinacje.Visible());

  // The kept variant's displacements: −0.5 × those of the case.
  f->SpeedButtonUgiecia.Click();
  w.PoprzedniWariant = 1;
  if (w.BiezacyWariant == 0) f->SpeedButtonWariant.Click();
  for (int k = 0; k < 3 && w.BiezacyWariant != 1; ++k) f->UpDownNrWar.UserClick(ui::btNext);
  ASSERT_EQ(w.BiezacyWariant, 1);
  const auto u1 = w.PrzemieszczeniaPunktow;
  f->UpDownNrWar.UserClick(ui::btNext);
  ASSERT_EQ(w.BiezacyWariant, 2);
  const auto u2 = w.PrzemieszczeniaPunktow;
  ASSERT_EQ(u1.size(), u2.size());
  ASSERT_FALSE(u1.empty());
  for (std::size_t i = 0; i < u1.size(); ++i)
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(u2[i][k], -0.5 * u1[i][k], 1e-6 + 1e-4 * std::fabs(u1[i][k])) << i << " " << k;
}

}  // namespace
}  // namespace qd6::wyniki::test

namespace qd6::wyniki::test {
namespace {

// The summation envelope of the same frame made of a concrete of the EN
// code, so that the variant menu starts with "Wg PN-EN": the PN-B
// multipliers left at 1.0 stand for the EN load factors (1.35 of the
// permanent case, 1.5 of a variable one) and a multiplier the engineer set
// (1.2 of the slanting case) is kept. "Wg PN-B" reads the task's own
// multipliers again and is kept in the task for the next run.
class KodWariantowSumowania : public WiodacaObwiedni {
 protected:
  void SetUp() override {
    WiodacaObwiedni::SetUp();
    const std::string baza = (folder_ / "Trzy").string();
    PlikZadania plikWar(baza + ".WAR", sizeof(TSchematObciazen));
    std::vector<TSchematObciazen> war;
    ASSERT_EQ(plikWar.CzytajWszystkie(war), StanPliku::Ok);
    ASSERT_EQ(war.size(), 4u);
    war[3].Mnoznik[0] = 1.2f;
    war[3].Mnoznik[1] = 1.2f;
    ASSERT_EQ(plikWar.ZapiszWszystkie(war), StanPliku::Ok);
    PlikZadania plikMat(baza + ".MAT", sizeof(TMaterial));
    std::vector<TMaterial> mat;
    ASSERT_EQ(plikMat.CzytajWszystkie(mat), StanPliku::Ok);
    for (TMaterial& m : mat) m.Rodzaj = TRodzajMaterialu::BetonEN;
    ASSERT_EQ(plikMat.ZapiszWszystkie(mat), StanPliku::Ok);
  }
};

TEST_F(KodWariantowSumowania, EnFactorsStandInForUnitMultipliersUntilPnBIsChosen) {
  std::array<SilyBelkiWiodacej, 4> przypadki{};
  {
    auto f = Otworz("Trzy");
    Wyniki& w = Stan();
    ASSERT_TRUE(f->Warianty->WgPNEN.Visible());
    ASSERT_TRUE(f->Warianty->WgPNEN.Checked());
    Warstwa(*f, f->SpeedButtonSily);
    if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
    for (int v = 1; v <= 4; ++v) {
      for (int k = 0; k < 5 && w.BiezacyWariant != v; ++k) f->UpDownNrWar.UserClick(ui::btNext);
      ASSERT_EQ(w.BiezacyWariant, v);
      const auto l = ListaBelki(*f, "kod" + std::to_string(v) + ".TXT");
      ASSERT_EQ(l.size(), 3u) << v;
      for (int i = 0; i < 3; ++i) przypadki[v - 1][i] = l[i];
    }
    f->SpeedButtonObwiednia.Click();
    f->Warianty->SumujObw.Click();
    ASSERT_TRUE(f->Warianty->ObliczenObw.Checked());
    f->SpeedButtonSily.Click();
    f->Prety->OsobnoObw.Click();

    // The summation by hand: the permanent case with its factor on both
    // sides, each variable case with its (+) factor where it adds to the
    // maximum and its (-) factor where it adds to the minimum.
    struct Czynniki {
      double staly, plus[3], minus[3];
    };
    auto sprawdz = [&](const std::string& plik, const Czynniki& k) {
      const auto obw = ListaBelki(*f, plik);
      ASSERT_EQ(obw.size(), 6u) << plik;
      for (int e = 0; e < 2; ++e)
        for (int i = 0; i < 3; ++i)
          for (int c = 0; c < 3; ++c) {
            double s = k.staly * przypadki[0][i][c];
            for (int j = 0; j < 3; ++j) {
              const double x = przypadki[j + 1][i][c];
              if (e == 0 && x > 0) s += k.plus[j] * x;
              if (e == 1 && x < 0) s += k.minus[j] * x;
            }
            EXPECT_NEAR(obw[static_cast<std::size_t>(3 * e + i)][c], s, 0.04)
                << plik << (e == 0 ? " max" : " min") << " place " << i << " component " << c;
          }
    };
    sprawdz("sumowanie_en.TXT", {1.35, {1.5, 1.5, 1.2}, {1.5, 1.5, 1.2}});

    f->Warianty->WgPNB.Click();
    ASSERT_TRUE(f->Warianty->WgPNB.Checked());
    ASSERT_EQ(w.BiezacyWariant, 0);
    sprawdz("sumowanie_pnb.TXT", {1.0, {1.0, 1.0, 1.2}, {1.0, 1.0, 1.2}});
  }
  // The code chosen stays with the task.
  PlikZadania ogl((folder_ / "Trzy.OGL").string(), sizeof(TNaglowekZadania));
  TNaglowekZadania h{};
  ASSERT_EQ(CzytajNaglowekZadania(ogl, h), StanPliku::Ok);
  EXPECT_EQ(BajtNaglowka(h, OgKodWariantow), 1);
  auto f = Otworz("Trzy");
  EXPECT_TRUE(f->Warianty->WgPNB.Checked());
  EXPECT_FALSE(f->Warianty->WgPNEN.Checked());
}

}  // namespace
}  // namespace qd6::wyniki::test
