// The variant and envelope commands of the results window on the solved
// portal frame: deleting added variants with their questions, the variant
// stepper in the envelope and through the variants, and the leading
// component of the displacement, bar-force and reaction envelopes.
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cmath>
#include <memory>

#include "common/naglowek_zadania.h"
#include "common/rekordy_obciazen.h"
#include "results/okno/menu_ugiec_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/prety/prety_okna.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/okno/tests/okno_testowe.h"
#include "results/warianty.h"

namespace qd6::wyniki::test {
namespace {

class MenuWariantow : public TestOkna {
 protected:
  std::unique_ptr<TFormWyniki> Otworz() { return OtworzOknoWynikow<TFormWyniki>(folder_); }
  // The portal frame with two added variants: 2 × and −0.5 × its load case.
  std::unique_ptr<TFormWyniki> ZDwomaDodanymi() {
    Rozwiazana();
    auto f = Otworz();
    DefiniujWariantDodany(*f, 2.0f, "Podwojony");
    f->PokazOknoWariantuDodanego = [] { return WariantDodanyZastepczy(-0.5f, "Odwrotny"); };
    f->SpeedButtonWariant.Click();
    f->Warianty->PopupMenuWariant.Find("DefinicjaNowy")->Click();
    EXPECT_EQ(Stan().LiczbaDodanych(), 2);
    return f;
  }
  std::uint8_t BajtNaglowkaPliku(int ofset) const {
    TNaglowekZadania h{};
    EXPECT_EQ(CzytajNaglowekZadania(PlikZadania(Sciezka("Rama", "OGL"), sizeof(TNaglowekZadania)), h), StanPliku::Ok);
    return BajtNaglowka(h, ofset);
  }
  std::int64_t RekordyWAR() const {
    std::int64_t n = 0;
    EXPECT_EQ(PlikZadania(Sciezka("Rama", "WAR"), sizeof(TSchematObciazen)).LiczbaRekordow(n), StanPliku::Ok);
    return n;
  }
  std::vector<std::string> Pytania() const {
    std::vector<std::string> t;
    for (const Wiadomosc& m : wiadomosci) t.push_back(m.Tekst);
    return t;
  }
};

// "Usuń wszystkie dod." with saved attribute sets: each "Nie" leaves every
// task file as it was; "Tak" to both removes the added variants and the sets.
TEST_F(MenuWariantow, DeletingAllAddedVariantsAsksAboutTheSavedSetsFirst) {
  struct Przypadek {
    std::deque<bool> odpowiedzi;
    std::vector<std::string> pytania;
    bool usuniete;
  };
  const Przypadek przypadki[] = {
      {{false}, {"Zestawy atrybutów i mnożników zostaną usunięte"}, false},
      {{true, false}, {"Zestawy atrybutów i mnożników zostaną usunięte", "Usunąć wszystkie dodane warianty?"}, false},
      {{true, true}, {"Zestawy atrybutów i mnożników zostaną usunięte", "Usunąć wszystkie dodane warianty?"}, true},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.odpowiedzi.size() * 10 + p.usuniete);
    auto f = ZDwomaDodanymi();
    Wyniki& w = Stan();
    // A saved set of attributes: the variant records as a set file holds them.
    fs::copy_file(Sciezka("Rama", "WAR"), Sciezka("Rama", "WA1"), fs::copy_options::overwrite_existing);
    f->SpeedButtonMenu.SetDown(true);
    f->SpeedButtonWariant.Click();
    ASSERT_TRUE(f->Warianty->UsunAllDodane.Visible());
    EXPECT_EQ(f->Warianty->UsunAllDodane.Caption(), "Usuń wszystkie dod.");
    const auto przed = Pliki("Rama");
    wiadomosci.clear();
    odpowiedzi = p.odpowiedzi;
    f->Warianty->UsunAllDodane.Click();
    EXPECT_EQ(Pytania(), p.pytania);
    if (!wiadomosci.empty()) { EXPECT_EQ(wiadomosci[0].Linia2, "Kontynuować?"); }
    if (!p.usuniete) {
      EXPECT_TRUE(Zmienione(przed, Pliki("Rama")).empty());
      EXPECT_EQ(w.LiczbaDodanych(), 2);
    } else {
      EXPECT_EQ(w.LiczbaDodanych(), 0);
      EXPECT_EQ(RekordyWAR(), 1);
      EXPECT_FALSE(fs::exists(Sciezka("Rama", "WA1")));
      EXPECT_FALSE(fs::exists(Sciezka("Rama", "DOD")));
      EXPECT_EQ(w.BiezacyWariant, 1);
    }
  }
}

// "Usuń aktualny" on the second added variant names it by its overall and
// added numbers with its name; after it the first added variant stays.
TEST_F(MenuWariantow, DeletingTheShownAddedVariantNamesItsNumbers) {
  auto f = ZDwomaDodanymi();
  Wyniki& w = Stan();
  f->SpeedButtonMenu.SetDown(true);
  w.PoprzedniWariant = 3;  // the variant button shows the one last shown
  f->SpeedButtonWariant.Click();
  ASSERT_EQ(w.BiezacyWariant, 3);
  ASSERT_TRUE(f->Warianty->UsunAktualWar.Visible());
  // "Nie": nothing changes.
  const auto przed = Pliki("Rama");
  wiadomosci.clear();
  odpowiedzi = {false};
  f->Warianty->UsunAktualWar.Click();
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].Naglowek, "PYTANIE");
  EXPECT_EQ(wiadomosci[0].Tekst, "Usunąć wariant dodany (3/2)");
  EXPECT_EQ(wiadomosci[0].Linia2, "Odwrotny");
  EXPECT_TRUE(Zmienione(przed, Pliki("Rama")).empty());
  // "Tak", and "Tak" to the deletion of one of the added variants.
  wiadomosci.clear();
  odpowiedzi = {true, true};
  f->Warianty->UsunAktualWar.Click();
  EXPECT_EQ(Pytania(), (std::vector<std::string>{"Usunąć wariant dodany (3/2)", "Usunąć wariant dodatkowy?"}));
  EXPECT_EQ(w.LiczbaDodanych(), 1);
  EXPECT_EQ(RekordyWAR(), 2);
  std::vector<TSchematObciazen> war;
  ASSERT_EQ(PlikZadania(Sciezka("Rama", "WAR"), sizeof(TSchematObciazen)).CzytajWszystkie(war), StanPliku::Ok);
  EXPECT_EQ(war.at(1).Nazwa.Tekst(), "Podwojony");
}

// The EN factors of the base set (.AE0, one record per variant) cannot be
// rewritten while the shown added variant is deleted (no file may grow past
// one byte): the write failure is reported and the variant stays, with
// .WAR, .DOD and the added count as they were.
TEST_F(MenuWariantow, AFailedRewriteOfTheBaseSetKeepsTheVariant) {
  auto f = ZDwomaDodanymi();
  Wyniki& w = Stan();
  const std::vector<TWspolczynnikiEN> ae0(3, TWspolczynnikiEN{1.35, 0.85, 1.5, 0.7});
  ASSERT_EQ(PlikZadania(Sciezka("Rama", "AE0"), sizeof(TWspolczynnikiEN)).ZapiszWszystkie(ae0), StanPliku::Ok);
  f->SpeedButtonMenu.SetDown(true);
  w.PoprzedniWariant = 3;
  f->SpeedButtonWariant.Click();
  ASSERT_EQ(w.BiezacyWariant, 3);
  const auto przed = Pliki("Rama");
  wiadomosci.clear();
  odpowiedzi = {true, true};
  {
    // A file size limit that even the superuser meets.
    struct rlimit stary {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &stary), 0);
    auto sygnal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit maly = stary;
    maly.rlim_cur = 1;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &maly), 0);
    f->Warianty->UsunAktualWar.Click();
    ::setrlimit(RLIMIT_FSIZE, &stary);
    std::signal(SIGXFSZ, sygnal);
  }
  // One failed write, and nothing tried after it.
  const std::vector<std::string> t = Pytania();
  EXPECT_EQ(std::count(t.begin(), t.end(), "Błąd zapisu pliku"), 1);
  EXPECT_TRUE(Zmienione(przed, Pliki("Rama")).empty());
  EXPECT_EQ(w.LiczbaDodanych(), 2);
  EXPECT_EQ(RekordyWAR(), 3);
}

// The stepper with the envelope shown: the bar forces swap their two
// extremes, the deformed shape cycles through its three presentations; with
// a variant shown it wraps at both ends and keeps the last static variant.
TEST_F(MenuWariantow, TheStepperSwapsOrCyclesTheEnvelopeAndWrapsTheVariants) {
  auto f = ZDwomaDodanymi();
  Wyniki& w = Stan();
  const UstawieniaWynikow& m = w.Menu;
  auto stan = [&] { return m.RazemObw ? 'R' : m.MinObw ? 'N' : m.MaxObw ? 'X' : '?'; };
  // Variants: down from 1 to B + A = 3, up from 3 to 1.
  ASSERT_EQ(w.BiezacyWariant, 3);
  f->UpDownNrWar.UserClick(ui::btNext);
  EXPECT_EQ(w.BiezacyWariant, 1);
  EXPECT_EQ(w.NaglowekZadania.AktualnySchemat, 1);
  f->UpDownNrWar.UserClick(ui::btPrev);
  EXPECT_EQ(w.BiezacyWariant, 3);
  EXPECT_EQ(w.NaglowekZadania.AktualnySchemat, 3);
  f->UpDownNrWar.UserClick(ui::btPrev);
  EXPECT_EQ(w.BiezacyWariant, 2);

  // The deformed shape in the envelope: R → N → X → R up, R → X down.
  f->SpeedButtonObwiednia.Click();
  ASSERT_EQ(w.BiezacyWariant, 0);
  f->Warianty->RazemObw.Click();
  ASSERT_TRUE(w.Warstwa.Ugiecia && w.WarstwyPretow.Pokaz.WidokUgiec);
  std::string kolejne;
  for (int i = 0; i < 3; ++i) {
    f->UpDownNrWar.UserClick(ui::btNext);
    kolejne += stan();
  }
  f->UpDownNrWar.UserClick(ui::btPrev);
  kolejne += stan();
  EXPECT_EQ(kolejne, "NXRX");
  EXPECT_EQ(w.BiezacyWariant, 0);

  // Bar forces: "Pokaż razem" goes to the minimum, then the two swap.
  f->SpeedButtonSily.Click();
  ASSERT_TRUE(w.Warstwa.SilyPretow);
  f->Warianty->RazemObw.Click();
  kolejne.clear();
  for (ui::UDBtnType b : {ui::btNext, ui::btNext, ui::btPrev, ui::btPrev}) {
    f->UpDownNrWar.UserClick(b);
    kolejne += stan();
  }
  EXPECT_EQ(kolejne, "NXNX");
  EXPECT_EQ(w.BiezacyWariant, 0);
}

// "Wiodąca" of the displacement envelope: "wg  X" makes each node's maximum
// the whole state of the variant with the largest X (here variant 1 or the
// reversed one), where "Osobno" takes every component's own extreme. The
// variants are chosen one at a time ("Wybór ze stałych": all three are
// permanent), so the states are 1 ×, 2 × and −0.5 × the load case's.
TEST_F(MenuWariantow, LeadingDisplacementTakesTheWholeStateOfItsExtreme) {
  auto f = ZDwomaDodanymi();
  Wyniki& w = Stan();
  w.PoprzedniWariant = 1;
  f->SpeedButtonWariant.Click();
  ASSERT_EQ(w.BiezacyWariant, 1);
  const auto u1 = w.PrzemieszczeniaPunktow;
  // A node that sways: its X and Z both away from 0.
  std::size_t n = u1.size();
  for (std::size_t i = 0; i < u1.size(); ++i)
    if (std::fabs(u1[i][0]) > 1e-3 && std::fabs(u1[i][2]) > 1e-3 && (n == u1.size() || std::fabs(u1[i][0]) > std::fabs(u1[n][0])))
      n = i;
  ASSERT_LT(n, u1.size());
  const double ux = u1[n][0], uz = u1[n][2];
  const double stany[3] = {1.0, 2.0, -0.5};  // the factors of variants 1, 2, 3

  f->SpeedButtonMenu.SetDown(true);
  f->SpeedButtonObwiednia.Click();
  f->Warianty->WyborObw.Click();
  ASSERT_TRUE(w.Menu.WyborObw);
  f->SpeedButtonUgiecia.Click();
  ASSERT_TRUE(f->MenuUgiec->WyborWgUg.Visible());
  EXPECT_FALSE(f->MenuUgiec->WgY.Visible());  // a plane frame in XZ has no Y
  f->MenuUgiec->WgX.Click();
  EXPECT_FALSE(f->MenuUgiec->WgX.Checked());
  EXPECT_EQ(BajtNaglowkaPliku(OgWiodacaPrzemieszczen), 1);
  ASSERT_EQ(w.BiezacyWariant, 0);
  // By hand: the variant of the largest factor·ux carries its own uz.
  const double* najX = std::max_element(std::begin(stany), std::end(stany),
                                        [&](double a, double b) { return a * ux < b * ux; });
  ASSERT_GE(w.PrzemieszczeniaPunktow.size(), n + 1);
  EXPECT_NEAR(w.PrzemieszczeniaPunktow[n][0], *najX * ux, 1e-4 + 1e-4 * std::fabs(ux));
  EXPECT_NEAR(w.PrzemieszczeniaPunktow[n][2], *najX * uz, 1e-4 + 1e-4 * std::fabs(uz));

  f->SpeedButtonUgiecia.Click();
  f->MenuUgiec->OsobnoUg.Click();
  EXPECT_EQ(BajtNaglowkaPliku(OgWiodacaPrzemieszczen), 0);
  double maxZ = -1e30;
  for (double s : stany) maxZ = std::max(maxZ, s * uz);
  EXPECT_NEAR(w.PrzemieszczeniaPunktow[n][2], maxZ, 1e-4 + 1e-4 * std::fabs(uz));
}

// "Wiodąca" of bar forces and reactions: each item checks itself, writes
// its component into the task header and shows the envelope again.
TEST_F(MenuWariantow, LeadingBarForceAndReactionAreWrittenToTheHeader) {
  auto f = ZDwomaDodanymi();
  Wyniki& w = Stan();
  f->SpeedButtonMenu.SetDown(true);
  f->SpeedButtonObwiednia.Click();
  f->SpeedButtonSily.Click();
  ASSERT_TRUE(f->Prety->WiodacaSW.Visible());
  // A plane frame: N, T and Mg; T and Mg lead by the components the
  // frame's T and Mg are (2 and 6).
  const std::pair<ui::MenuItem*, int> sily[] = {
      {&f->Prety->OsiowaObw, 1}, {&f->Prety->TnacaObw, 2}, {&f->Prety->ZginaObw, 6}, {&f->Prety->OsobnoObw, 0}};
  for (const auto& [pozycja, skladowa] : sily) {
    SCOPED_TRACE(pozycja->Name());
    ASSERT_TRUE(pozycja->Visible());
    w.BiezacyWariant = 2;
    pozycja->Click();
    EXPECT_TRUE(pozycja->Checked());
    EXPECT_EQ(BajtNaglowkaPliku(OgWiodacaSilPretow), skladowa);
    EXPECT_EQ(w.BiezacyWariant, 0);
    f->SpeedButtonSily.Click();  // the menu again marks what the header holds
    EXPECT_TRUE(pozycja->Checked());
  }
  EXPECT_FALSE(f->Prety->TnacaYObw.Visible());

  f->SpeedButtonReakcje.Click();
  ASSERT_TRUE(f->WiodacaRea.Visible());
  // The fixed feet hold X, Z and the moment about Y.
  EXPECT_TRUE(f->RXObw.Visible());
  EXPECT_FALSE(f->RYObw.Visible());
  EXPECT_TRUE(f->RZObw.Visible());
  EXPECT_TRUE(f->MuYObw.Visible());
  const std::pair<ui::MenuItem*, int> reakcje[] = {{&f->RZObw, 3}, {&f->MuYObw, 5}, {&f->OsobnoRea, 0}};
  for (const auto& [pozycja, skladowa] : reakcje) {
    SCOPED_TRACE(pozycja->Name());
    pozycja->Click();
    EXPECT_TRUE(pozycja->Checked());
    EXPECT_EQ(BajtNaglowkaPliku(OgWiodacaReakcji), skladowa);
    EXPECT_EQ(w.BiezacyWariant, 0);
  }
  // With a variant shown the leading items are not offered.
  f->SpeedButtonWariant.Click();
  f->SpeedButtonReakcje.Click();
  EXPECT_FALSE(f->WiodacaRea.Visible());
}

// "Lista ugięć" of the deflection menu starts its pick of nodes with the
// prompt of static results and the component panel hidden.
TEST_F(MenuWariantow, DeflectionListStartsItsPickOfPoints) {
  Rozwiazana();
  auto f = Otworz();
  f->SpeedButtonUgiecia.Click();
  EXPECT_EQ(f->MenuUgiec->ListaUgNew.Caption(), "Lista ugięć");
  f->PanelSklad.SetVisible(true);
  f->MenuUgiec->ListaUgNew.Click();
  EXPECT_FALSE(f->PanelSklad.Visible());
  EXPECT_TRUE(Stan().Rysunek.WyborWToku);
  EXPECT_EQ(Stan().Rysunek.KomunikatRysunku, "Lista ugięć - wybierz punkty");
}

// "Wsp.jednoczesności" of the summation envelope: each click writes its
// mark to the task header (byte 414) and the envelope's caption names it;
// a task that keeps the mark opens with the coefficients in force.
TEST_F(MenuWariantow, SimultaneityCoefficientsAreKeptInTheHeaderAndInForce) {
  Rozwiazana();
  {
    auto f = Otworz();
    f->SpeedButtonMenu.SetDown(true);
    f->SpeedButtonObwiednia.Click();
    ASSERT_TRUE(f->Warianty->SumujObw.Visible());
    f->Warianty->SumujObw.Click();
    f->SpeedButtonObwiednia.Click();
    ASSERT_TRUE(f->Warianty->WspJednoczesnosci.Visible());
    EXPECT_FALSE(f->Warianty->WspJednoczesnosci.Checked());
    EXPECT_EQ(f->StatusBar1.Panels[1].Text, "Sumowanie");
    f->Warianty->WspJednoczesnosci.Click();
    EXPECT_TRUE(f->Warianty->WspJednoczesnosci.Checked());
    EXPECT_EQ(BajtNaglowkaPliku(OgFlagaJednoczesnosci), 1);
    EXPECT_EQ(Stan().BiezacyWariant, 0) << "the envelope is shown";
    EXPECT_EQ(f->StatusBar1.Panels[1].Text, "Sumowanie z WJ");
    f->Warianty->WspJednoczesnosci.Click();
    EXPECT_EQ(BajtNaglowkaPliku(OgFlagaJednoczesnosci), 0);
    EXPECT_EQ(f->StatusBar1.Panels[1].Text, "Sumowanie");
    f->Warianty->WspJednoczesnosci.Click();
  }
  NowyStan();
  NoweOtoczenieDialogow(Stan());
  auto f = Otworz();
  EXPECT_TRUE(Stan().Menu.WspJednoczesnosci);
  f->SpeedButtonMenu.SetDown(true);
  f->SpeedButtonObwiednia.Click();
  EXPECT_EQ(f->StatusBar1.Panels[1].Text, "Sumowanie z WJ");
}

// The envelope's extremes check its mode again: the portal frame has one
// permanent variant, too few to choose from ("Wybór ze stałych", kept in
// the header by an earlier run), so "Tylko minimum" warns and goes over to
// "Sumowanie", which the task header keeps (mode 3).
TEST_F(MenuWariantow, AnExtremeOfTheEnvelopeChecksItsModeAgain) {
  Rozwiazana();
  auto f = Otworz();
  Wyniki& w = Stan();
  BajtNaglowka(w.NaglowekZadania, OgTrybObwiedni) = 4;
  f->SpeedButtonMenu.SetDown(true);
  f->SpeedButtonObwiednia.Click();
  ASSERT_TRUE(w.Menu.WyborObw);
  wiadomosci.clear();
  f->Warianty->MinObw.Click();
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].Naglowek, "UWAGA");
  EXPECT_EQ(wiadomosci[0].Tekst, "Za mało wariantów o atrybucie STAŁY");
  EXPECT_EQ(wiadomosci[0].Linia2, "Założono obwiednię przez Sumowanie");
  EXPECT_EQ(BajtNaglowkaPliku(OgTrybObwiedni), 3);
  EXPECT_TRUE(w.Menu.SumujObw);
  EXPECT_TRUE(f->Warianty->SumujObw.Checked());
  EXPECT_FALSE(f->Warianty->WyborObw.Checked());
  EXPECT_TRUE(f->Warianty->MinObw.Checked());
  EXPECT_EQ(w.BiezacyWariant, 0);
  // Summed, the one variant is enough: the other extreme asks nothing.
  wiadomosci.clear();
  f->Warianty->MaxObw.Click();
  EXPECT_TRUE(wiadomosci.empty());
  EXPECT_EQ(BajtNaglowkaPliku(OgTrybObwiedni), 3);
}

// "Lista mnożników" opens the list of the variants' multipliers and ends
// the pick that was running (here the deflection list's pick of points).
TEST_F(MenuWariantow, TheMultiplierListEndsARunningPick) {
  Rozwiazana();
  auto f = Otworz();
  f->SpeedButtonUgiecia.Click();
  f->MenuUgiec->ListaUgNew.Click();
  ASSERT_TRUE(Stan().Rysunek.WyborWToku);
  bool otwarta = false;
  obslugaOkna = [&](ui::Form& o) {
    if (o.Caption().rfind("Mnożniki i atrybuty", 0) != 0) return;
    otwarta = true;
    auto* ok = dynamic_cast<ui::Button*>(o.FindComponent("ButtonOK"));
    ASSERT_NE(ok, nullptr);
    ok->Click();
  };
  f->SpeedButtonWariant.Click();
  ASSERT_TRUE(f->Warianty->ListaMnoznikow.Visible());
  f->Warianty->ListaMnoznikow.Click();
  EXPECT_TRUE(otwarta);
  EXPECT_FALSE(Stan().Rysunek.WyborWToku);
  EXPECT_TRUE(Stan().Rysunek.KomunikatRysunku.empty());
}

}  // namespace
}  // namespace qd6::wyniki::test
