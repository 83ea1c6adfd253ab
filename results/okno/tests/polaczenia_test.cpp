// Steel connections handed from the results window to the connection
// modules, as a user designs them: a portal frame made in the editor and
// solved by the real Kalder6, the results window opened on it,
// "Połączenia" pressed, a kind chosen from its menu and three nodes clicked
// on the picture; the record the module was handed is read back from what
// a stand-in module wrote, the places file and the general record from the
// task folder.
//
// The frame: columns HEB 200 from the feet 1 (0,0,0) and 4 (6,0,0) up to
// the corners 2 (0,0,4) and 3 (6,0,4), hinged at the feet; the beam IPE 300
// from 2 to 3. One load case: 200 kN down and 5 kN along +X on each corner,
// its factors 1.2 ("(+)") and 0.9 ("(-)"), its dynamic factor 1. By hand: the frame and the
// sideways load are antisymmetric about the middle, so each foot takes
// half of the 10 kN sideways, 5 kN; the column tops carry 5 · 4 = 20 kNm,
// which the beam takes at both ends; the beam's shear is (20 + 20)/6 =
// 6.667 kN. The corner loads go down the columns without bending the beam
// (equal shortening of both columns), and the beam's axial force is 5 − 5
// = 0 at corner 2. The columns carry 200 ∓ 40/6: N = −193.33 kN (left) and
// −206.67 kN (right).
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "common/naglowek_zadania.h"
#include "common/rekordy_polaczen.h"
#include "platform/pliki.h"
#include "results/design/stal_polaczenia.h"
#include "results/design/tests/stal_zadanie.h"
#include "results/okno/tests/wymiarowanie_testowe.h"

namespace qd6::wyniki::testy {
namespace {

namespace fs = std::filesystem;

class PolaczeniaStali : public DrogaStali {
 protected:
  void TearDown() override {
    for (const char* z : {"MODUL_POLACZEN_ZAPIS", "MODUL_POLACZEN_ROZMIAR", "MODUL_POLACZEN_STAN", "MODUL_POLACZEN_WARTOSC"})
      ::unsetenv(z);
    okno_.reset();
    DrogaStali::TearDown();
  }

  // The frame above solved and opened; the program folder holds the
  // catalogues and the modules given.
  // With `dwaPrzypadki` the corner loads are split into two load cases:
  // the 200 kN permanent (factors 1.35 and 1.0), the 5 kN sideways variable
  // (1.5 both ways).
  void Rama(const std::vector<std::string>& moduly = {"libPolSlup.so"}, bool dwaPrzypadki = false) {
    Stal({HEB200(), IPE300()});
    // The section program keeps the profile's name as the text of the selection.
    for (auto [ext, nazwa] : {std::pair{"001", "HEB 200"}, std::pair{"002", "IPE 300"}}) {
      std::vector<TRekordPrzekrojuPlik> r = Rekordy<TRekordPrzekrojuPlik>(ext);
      ASSERT_FALSE(r.empty());
      r[0].TekstyWymiarow[0].Ustaw(nazwa);
      ASSERT_EQ(PlikZadania(Plik(ext), sizeof(TRekordPrzekrojuPlik)).ZapiszWszystkie(r), StanPliku::Ok);
    }
    TPret belka = Pret(2, 3);
    belka.Przekroj = 2;
    Zapisz(4, {{0, 0, 0}, {0, 0, 4}, {6, 0, 4}, {6, 0, 0}}, {Pret(1, 2), belka, Pret(3, 4)}, {},
           {Podpora(1, 1, {0, 2}), Podpora(4, 1, {0, 2})});
    TSchematObciazen s = Schemat();
    s.SilySkupione = 1;
    s.Nazwa.Ustaw("Obciążenie");
    s.Mnoznik[0] = 1.2f;
    s.Mnoznik[1] = 0.9f;
    s.Mnoznik[2] = 1.0f;  // the dynamic factor
    if (!dwaPrzypadki) {
      Schematy({s});
      ASSERT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, {5, 0, -200}), Sila(3, {5, 0, -200})}),
                StanPliku::Ok);
    } else {
      TSchematObciazen wiatr = s;
      s.Nazwa.Ustaw("Stałe");
      s.Atrybut = Staly;
      s.Mnoznik[0] = 1.35f, s.Mnoznik[1] = 1.0f;
      wiatr.Nazwa.Ustaw("Wiatr");
      wiatr.Atrybut = Zmienny;
      wiatr.Mnoznik[0] = wiatr.Mnoznik[1] = 1.5f;
      Schematy({s, wiatr});
      ASSERT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, {0, 0, -200}, {}, 1), Sila(3, {0, 0, -200}, {}, 1),
                                                                   Sila(2, {5, 0, 0}, {}, 2), Sila(3, {5, 0, 0}, {}, 2)}),
                StanPliku::Ok);
    }
    ASSERT_NO_FATAL_FAILURE(Licz());
    okno_ = OtworzOkno(folder_);
    program_ = folder_ / "program";
    fs::create_directories(program_ / "Dane");
    // The catalogues: one profile a line; IPE 300 in row 2, HEB 200 in row 5.
    std::ofstream(program_ / "Dane" / "IPE.txt") << "IPE 240 ...\nIPE 270 ...\nIPE 300 ...\nIPE 330 ...\n";
    std::ofstream(program_ / "Dane" / "HEB.txt") << "HEB 100\nHEB 120\nHEB 140\nHEB 160\nHEB 180\nHEB 200\nHEB 220\n";
    for (const std::string& m : moduly) fs::copy_file(QD6_MODUL_POLACZEN, program_ / m);
    platform::SetProgramFolder(program_.string());
    wiadomosci.clear();
  }
  // The stand-in module writes the record of `rozmiar` bytes and sets the
  // state word at `stan` to 77.
  void ModulZapisze(std::size_t rozmiar, std::size_t stan) {
    ::setenv("MODUL_POLACZEN_ZAPIS", (folder_ / "rekord.bin").c_str(), 1);
    ::setenv("MODUL_POLACZEN_ROZMIAR", std::to_string(rozmiar).c_str(), 1);
    ::setenv("MODUL_POLACZEN_STAN", std::to_string(stan).c_str(), 1);
    ::setenv("MODUL_POLACZEN_WARTOSC", "77", 1);
  }
  template <class R>
  bool RekordModulu(R& r) {
    std::ifstream f(folder_ / "rekord.bin", std::ios::binary);
    std::string b((std::istreambuf_iterator<char>(f)), {});
    if (b.size() != sizeof(R)) return false;
    std::memcpy(&r, b.data(), sizeof(R));
    return true;
  }
  // "Połączenia", the kind's item, the three model nodes clicked.
  void Polaczenie(ui::MenuItem MenuPolaczen::*pozycja, std::array<int, 3> wezly) {
    TFormWyniki& f = *okno_;
    f.SpeedButtonPolaczenia.Click();
    (f.MenuPol.*pozycja).Click();
    for (int n : wezly) KliknijWezel(f, Stan().IndeksyWezlow.at(static_cast<std::size_t>(n)));
  }
  bool Wiadomosc(const std::string& naglowek, const std::string& tekst, const std::string& linia2 = "") const {
    for (const auto& m : wiadomosci)
      if (m.naglowek == naglowek && m.tekst == tekst && (linia2.empty() || m.linia2 == linia2)) return true;
    return false;
  }
  std::vector<TMiejscePolaczenia> Miejsca() { return Rekordy<TMiejscePolaczenia>("POL"); }
  TNaglowekZadania Naglowek() {
    std::vector<TNaglowekZadania> h = Rekordy<TNaglowekZadania>("OGL");
    return h.empty() ? TNaglowekZadania{} : h[0];
  }

  std::unique_ptr<TFormWyniki> okno_;
  fs::path program_;
};

// The lap beam-to-column connection picked column first (foot 1, corner 2,
// far corner 3): the bars are swapped so that bar 1 is the beam.
TEST_F(PolaczeniaStali, BeamToColumnRecordHoldsTheBeamForcesAndBothProfiles) {
  ASSERT_NO_FATAL_FAILURE(Rama());
  ModulZapisze(sizeof(TDanePolaczeniaSlup), offsetof(TDanePolaczeniaSlup, Sily) + offsetof(TSilyPolaczeniaBelki, Stan208));
  Polaczenie(&MenuPolaczen::BelkaSlupZaklad, {1, 2, 3});
  EXPECT_TRUE(Wiadomosc("INFORMACJA", "Wybierz dwa pręty o wspólnym węźle", "pierwszy-Belka, drugi-Słup"));
  TDanePolaczeniaSlup r{};
  ASSERT_TRUE(RekordModulu(r)) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
  EXPECT_EQ(r.Tryb, 1) << "a variant is shown";
  EXPECT_EQ(r.Sily.TekstWariantu.Tekst(), "Obciążenie*(1,2)");
  EXPECT_EQ(r.Sily.NazwaWariantu.Tekst(), "Obciążenie");
  // N, Ty, Mz of the beam at corner 2: 0, 6.667 kN, 20 kNm; design values
  // by the sign's factor.
  const double* c = r.Sily.Charakterystyczne;
  const double* o = r.Sily.Obliczeniowe;
  EXPECT_NEAR(c[0], 0, 1e-3);
  EXPECT_NEAR(std::fabs(c[1]), 20.0 / 3, 1e-3);
  EXPECT_NEAR(std::fabs(c[2]), 20, 1e-3);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(o[k], c[k] * (c[k] > 0 ? 1.2 : 0.9), 1e-4) << k;
  // Bar 1 the beam (IPE 300, code 2, row 2), bar 2 the column (HEB 200,
  // code 8, row 5); the common node's own number 2.
  EXPECT_EQ(r.Sily.Pret1.Numer, Stan().IndeksyPretow.at(2));
  EXPECT_EQ(r.Sily.Pret1.KodKatalogu, 2);
  EXPECT_EQ(r.Sily.Pret1.Wiersz, 2);
  EXPECT_EQ(r.Sily.Pret2.Numer, Stan().IndeksyPretow.at(1));
  EXPECT_EQ(r.Sily.Pret2.KodKatalogu, 8);
  EXPECT_EQ(r.Sily.Pret2.Wiersz, 5);
  EXPECT_EQ(r.NumerWezla, 2);
  EXPECT_EQ(r.Sily.Stan208, 0) << "a new task's state words are 0";
  EXPECT_EQ(r.Sily.Stan212, 0);
  EXPECT_EQ(r.DaneKatownikow, 0) << "no data file of angle connectors";
  // The module's state word went back into the general record on disk.
  EXPECT_EQ(Naglowek().StanModulowPolaczen[0], 77);
  EXPECT_EQ(Naglowek().StanModulowPolaczen[1], 0);
  // "Zakończ" writes the place: kind 3, picks 3, 2, 1 after the swap,
  // then the column and the beam.
  okno_->SpeedButtonZakoncz.Click();
  const std::vector<TMiejscePolaczenia> m = Miejsca();
  ASSERT_EQ(m.size(), 1u);
  const auto W = [](int n) { return Stan().IndeksyWezlow.at(static_cast<std::size_t>(n)); };
  const auto B = [](int n) { return Stan().IndeksyPretow.at(static_cast<std::size_t>(n)); };
  const std::array<std::int32_t, 7> oczekiwane{3, W(3), W(2), W(1), B(1), B(2), 0};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(m[0].Slowa[i], oczekiwane[i]) << i;
}

// The automatic lap item at corner 2 picked beam first (far corner 3,
// corner 2, foot 1): α = 90° and the column is vertical (h2 = 0), so it
// recognises the lap beam-to-column kind.
TEST_F(PolaczeniaStali, AutomaticLapItemRecognisesBeamToColumn) {
  ASSERT_NO_FATAL_FAILURE(Rama());
  ModulZapisze(sizeof(TDanePolaczeniaSlup), 0);
  Polaczenie(&MenuPolaczen::ZakladkoweAuto, {3, 2, 1});
  EXPECT_TRUE(okno_->MenuPol.BelkaSlupZaklad.Checked());
  EXPECT_FALSE(okno_->MenuPol.ZakladkoweAuto.Checked());
  TDanePolaczeniaSlup r{};
  ASSERT_TRUE(RekordModulu(r));
  EXPECT_EQ(r.Sily.Pret1.KodKatalogu, 2) << "the beam stays bar 1";
  // The pick goes on: three more clicks make one more connection of the
  // recognised kind, the same place kept once.
  fs::remove(folder_ / "rekord.bin");
  for (int n : {3, 2, 1}) KliknijWezel(*okno_, Stan().IndeksyWezlow.at(static_cast<std::size_t>(n)));
  EXPECT_TRUE(fs::exists(folder_ / "rekord.bin"));
  okno_->SpeedButtonZakoncz.Click();
  EXPECT_EQ(Miejsca().size(), 1u);
}

// Wrong picks end only that connection: no module is called, no place is
// kept, and the pick goes on.
TEST_F(PolaczeniaStali, WrongPicksGiveTheirMessages) {
  ASSERT_NO_FATAL_FAILURE(Rama({"libPolSlup.so", "libPolCiegno.so"}));
  ModulZapisze(sizeof(TDanePolaczeniaSlup), 0);
  struct Przypadek {
    ui::MenuItem MenuPolaczen::*Pozycja;
    std::array<int, 3> Wezly;
    std::string Tekst, Linia2;
  };
  const Przypadek przypadki[] = {
      // No bar joins corner 2 and foot 4.
      {&MenuPolaczen::BelkaSlupZaklad, {3, 2, 4}, "Nie wybrano drugiego pręta", ""},
      // The beam picked from both sides.
      {&MenuPolaczen::BelkaSlupZaklad, {3, 2, 3}, "Wybrano dwa razy ten sam pręt", ""},
      // Foot 1 to foot 4 is no bar.
      {&MenuPolaczen::BelkaSlupZaklad, {1, 4, 3}, "Nie wybrano pierwszego pręta", ""},
      // An I-section beam is no tie of a gusset plate.
      {&MenuPolaczen::Ciegno, {3, 2, 1}, "Pręt (2) musi mieć przekrój", "kątownika lub ceownika"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.Tekst);
    wiadomosci.clear();
    Polaczenie(p.Pozycja, p.Wezly);
    EXPECT_TRUE(Wiadomosc("BŁĄD", p.Tekst, p.Linia2)) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
    EXPECT_FALSE(fs::exists(folder_ / "rekord.bin"));
    EXPECT_TRUE(Stan().Polaczenia.WyborTrwa) << "the pick goes on";
    EXPECT_TRUE(Stan().Polaczenia.PunktyWyboru.empty());
    okno_->SpeedButtonZakoncz.Click();
    EXPECT_FALSE(fs::exists(folder_ / "Test.POL"));
  }
}

// The end-plate connections at corner 2 picked beam first (far corner 3,
// corner 2, foot 1): beam to column takes the beam's forces with the sign
// +1 (axis code 0), beam to beam both bars' with the sign -1 each; the
// slopes are ArcTan2(Δz, horizontal length): the beam 0°, the column
// (picked as bar 2, Δz = -4 m over 0) -90°.
TEST_F(PolaczeniaStali, EndPlateRecordsTakeTheSignsAndSlopesOfTheirKind) {
  ASSERT_NO_FATAL_FAILURE(Rama({"libPolDoczoloweSlup.so", "libPolDoczoloweBelek.so"}));
  ModulZapisze(sizeof(TDanePolaczeniaDoczolowegoSlup), 0);
  Polaczenie(&MenuPolaczen::BelkaSlupDoczola, {3, 2, 1});
  TDanePolaczeniaDoczolowegoSlup slup{};
  ASSERT_TRUE(RekordModulu(slup)) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
  EXPECT_NEAR(slup.NachylenieBelki, 0, 1e-9);
  EXPECT_EQ(slup.NumerWezla, 2);
  EXPECT_NEAR(std::fabs(slup.Sily.Charakterystyczne[1]), 20.0 / 3, 1e-3);
  EXPECT_NEAR(std::fabs(slup.Sily.Charakterystyczne[2]), 20, 1e-3);
  okno_->SpeedButtonZakoncz.Click();

  ModulZapisze(sizeof(TDanePolaczeniaDoczolowegoBelek), 0);
  Polaczenie(&MenuPolaczen::BelkaBelkaDoczola, {3, 2, 1});
  TDanePolaczeniaDoczolowegoBelek belek{};
  ASSERT_TRUE(RekordModulu(belek)) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
  EXPECT_EQ(belek.Sily.Tryb, 1);
  EXPECT_NEAR(belek.Nachylenie1, 0, 1e-9);
  EXPECT_NEAR(belek.Nachylenie2, -90, 1e-9);
  EXPECT_EQ(belek.NumerWezla, 2);
  // Bar 1 the beam, its Ty and Mz of the opposite sign to the column
  // kind's record; N keeps its sign (0).
  const double* b1 = belek.Sily.Charakterystyczne1;
  EXPECT_NEAR(b1[0], 0, 1e-3);
  EXPECT_NEAR(b1[1], -slup.Sily.Charakterystyczne[1], 1e-9);
  EXPECT_NEAR(b1[2], -slup.Sily.Charakterystyczne[2], 1e-9);
  // Bar 2 the left column at its top: N = -193.33 kN, shear 5 kN, moment 20 kNm.
  const double* b2 = belek.Sily.Charakterystyczne2;
  EXPECT_NEAR(b2[0], -200 + 40.0 / 6, 1e-3);
  EXPECT_NEAR(std::fabs(b2[1]), 5, 1e-3);
  EXPECT_NEAR(std::fabs(b2[2]), 20, 1e-3);
  const double* o2 = belek.Sily.Obliczeniowe2;
  EXPECT_NEAR(o2[0], b2[0] * 0.9, 1e-4) << "a pressed column: the (-) factor";
  EXPECT_EQ(belek.Sily.Pret1.KodKatalogu, 2);
  EXPECT_EQ(belek.Sily.Pret2.KodKatalogu, 8);
  EXPECT_EQ(belek.Sily.Pret2.Wiersz, 5);
}

// While connections are picked the picture names the chosen kind and shows
// each computed place as a grey plate: the lap beam-to-column plate has
// its corners (0, -10), (15, -10), (15, 10), (0, 10) pixels along the beam
// (e1 = +X) and towards the foot (e2 = -Z), which the view on XZ puts at
// (x, y) + (0, -10), (15, -10), (15, 10), (0, 10) of corner 2's screen point.
TEST_F(PolaczeniaStali, PictureShowsTheKindAndTheComputedPlace) {
  ASSERT_NO_FATAL_FAILURE(Rama());
  Polaczenie(&MenuPolaczen::BelkaSlupZaklad, {3, 2, 1});
  okno_->PaintBoxSzkicPaint();
  ui::RecordingCanvas& c = Rysunek(*okno_);
  EXPECT_NE(c.FindText("Połączenie zakładkowe (Belka-Słup)"), nullptr);
  const ui::TPoint j = Stan().Rysunek.PunktyEkranu.at(static_cast<std::size_t>(Stan().IndeksyWezlow.at(2) - 1));
  const std::vector<ui::TPoint> oczekiwane{{j.X, j.Y - 10}, {j.X + 15, j.Y - 10}, {j.X + 15, j.Y + 10},
                                           {j.X, j.Y + 10}, {j.X, j.Y - 10}};
  bool jest = false;
  for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::Polygon))
    jest = jest || (op->Brush.Color == ui::clGray && op->Points == oczekiwane);
  EXPECT_TRUE(jest) << c.Listing();
}

// The envelope (permanent and sideways cases summed, design values): the
// beam-to-column record holds three groups led by N, Ty and Mz of the
// beam. By hand the permanent case leaves the beam unbent at corner 2, the
// sideways one gives it ±20 kNm and ±6.667 kN; so the group led by Mz has
// on the side of the sideways case Mz = ±20 (design ±30) with its shear
// ±6.667 (±10), made of both cases, and on the other side nothing but the
// permanent case, with zero forces.
TEST_F(PolaczeniaStali, EnvelopeGroupsLedByEachForce) {
  ASSERT_NO_FATAL_FAILURE(Rama({"libPolSlup.so"}, true));
  okno_->SpeedButtonObwiednia.Click();
  ASSERT_EQ(Stan().BiezacyWariant, 0);
  // "Sumowanie" of the envelope menu.
  okno_->SumujObw.Click();
  ASSERT_TRUE(Stan().Menu.SumujObw);
  ModulZapisze(sizeof(TDanePolaczeniaSlup), 0);
  Polaczenie(&MenuPolaczen::BelkaSlupZaklad, {3, 2, 1});
  TDanePolaczeniaSlup r{};
  ASSERT_TRUE(RekordModulu(r)) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
  EXPECT_EQ(r.Tryb, 6);
  const TGrupaSilPreta& mx = r.Sily.Maksimum[2];
  const TGrupaSilPreta& mn = r.Sily.Minimum[2];
  const bool dodatni = mx.Charakterystyczne[2] > 1;
  const TGrupaSilPreta& wiatr = dodatni ? mx : mn;
  const TGrupaSilPreta& stale = dodatni ? mn : mx;
  EXPECT_NEAR(std::fabs(wiatr.Charakterystyczne[2]), 20, 1e-3);
  EXPECT_NEAR(std::fabs(wiatr.Obliczeniowe[2]), 30, 1e-3);
  EXPECT_NEAR(std::fabs(wiatr.Charakterystyczne[1]), 20.0 / 3, 1e-3);
  EXPECT_NEAR(std::fabs(wiatr.Obliczeniowe[1]), 10, 1e-3);
  EXPECT_EQ(wiatr.SkladZMnoznikami.Tekst(), "(1*1,35+2*1,5)");
  EXPECT_EQ(wiatr.SkladBezMnoznikow.Tekst(), "(1+2)");
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(stale.Obliczeniowe[k], 0, 1e-3) << k;
  EXPECT_EQ(stale.SkladBezMnoznikow.Tekst(), "(1)");
  EXPECT_TRUE(r.Sily.TekstWariantu.Tekst().empty()) << "no variant is shown";
}

// Tube joints of a truss plane (XZ): the chord 1 (0,0,0) – 2 (2,0,0) – 3
// (4,0,0), the braces from the joint 2 to 4 (1,0,1) and to a fifth node;
// every bar a round tube 100 x 5 (given by its dimensions, code 46). The
// picks: chord node 1, joint 2, brace node 4 (α = 45°). By the angles from
// the chord part 2→1: the second brace to (3,0,1) leans at 135° on the same
// side (type K), to (2,0,1) stands at 90° (type N), to (3,0,-1) lies on
// the other side (type X).
class RuryStali : public PolaczeniaStali {
 protected:
  void Kratownica(const Punkt3& piaty) {
    Profil rura{"RO 100x5", 0, 8, 0, 0, 100, 100, 5, 5, 0, 14.92, 7.46, 7.46, 168.8, 168.8, 33.76, 33.76,
                44.18, 44.18, 337.6, 0};
    Stal({rura});
    Zapisz(4, {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {1, 0, 1}, {piaty[0], piaty[1], piaty[2]}},
           {Pret(1, 2), Pret(2, 3), Pret(2, 4), Pret(2, 5)}, {}, {Podpora(1, 1, {0, 2}), Podpora(3, 1, {0, 2})});
    TSchematObciazen s = Schemat();
    s.SilySkupione = 1;
    s.Mnoznik[0] = s.Mnoznik[1] = s.Mnoznik[2] = 1.0f;
    Schematy({s});
    ASSERT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(4, {0, 0, -10}), Sila(5, {0, 0, -10})}),
              StanPliku::Ok);
    ASSERT_NO_FATAL_FAILURE(Licz());
    okno_ = OtworzOkno(folder_);
    program_ = folder_ / "program";
    fs::create_directories(program_);
    fs::copy_file(QD6_MODUL_POLACZEN, program_ / "libPolRurowe.so");
    platform::SetProgramFolder(program_.string());
    wiadomosci.clear();
  }
  // The joint picked 1, 2, 4 with the fifth node given: its type is
  // recognised, and with the members' load sets not filled yet the joint is
  // not handed to the module (a record with zero forces would pass).
  void Typ(const Punkt3& piaty, TypWezlaRurowego typ) {
    ASSERT_NO_FATAL_FAILURE(Kratownica(piaty));
    ModulZapisze(sizeof(TDanePolaczeniaRurowego), 0);
    Polaczenie(&MenuPolaczen::Rurkowe, {1, 2, 4});
    EXPECT_TRUE(Wiadomosc("INFORMACJA", "Wybierz dwa pręty o wspólnym węźle", "Pierwszy-pas, drugi pod kątem <=90°"));
    EXPECT_EQ(Stan().Polaczenia.TypWezla, typ);
    EXPECT_TRUE(Wiadomosc("INFORMACJA", "W opracowaniu"));
    EXPECT_FALSE(fs::exists(folder_ / "rekord.bin")) << "no module called";
    okno_->SpeedButtonZakoncz.Click();
    EXPECT_TRUE(Miejsca().empty());
  }
};

TEST_F(RuryStali, BracesOnOneSideAt45And135MakeK) { Typ({3, 0, 1}, TypWezlaRurowego::K); }
TEST_F(RuryStali, UprightSecondBraceMakesN) { Typ({2, 0, 1}, TypWezlaRurowego::N); }
TEST_F(RuryStali, BracesOnBothSidesMakeX) { Typ({3, 0, -1}, TypWezlaRurowego::X); }


// A brace at more than 91° to the chord part is refused: the picks 1, 2
// and the far node (3,0,-1) make 135°.
TEST_F(RuryStali, BraceBeyondARightAngleIsRefused) {
  ASSERT_NO_FATAL_FAILURE(Kratownica({3, 0, -1}));
  ModulZapisze(sizeof(TDanePolaczeniaRurowego), 0);
  Polaczenie(&MenuPolaczen::Rurkowe, {1, 2, 5});
  EXPECT_TRUE(Wiadomosc("BŁĄD", "Za duży kąt między prętami"));
  EXPECT_FALSE(fs::exists(folder_ / "rekord.bin"));
}

// A kind whose module is not installed: "Brak biblioteki" with its file
// name; the state words stay, the place is still kept.
TEST_F(PolaczeniaStali, MissingModuleIsReportedAndThePlaceKept) {
  ASSERT_NO_FATAL_FAILURE(Rama({}));
  Stan().NaglowekZadania.StanModulowPolaczen[0] = 5;
  Polaczenie(&MenuPolaczen::BelkaSlupZaklad, {3, 2, 1});
  EXPECT_TRUE(Wiadomosc("UWAGA", "Brak biblioteki libPolSlup.so"));
  EXPECT_EQ(Stan().NaglowekZadania.StanModulowPolaczen[0], 5);
  okno_->SpeedButtonZakoncz.Click();
  ASSERT_EQ(Miejsca().size(), 1u);
  EXPECT_EQ(Miejsca()[0].Slowa[0], 3);
  // The next "Połączenia" reads the place back and offers its deletion;
  // "Tak" deletes the file.
  okno_->SpeedButtonPolaczenia.Click();
  EXPECT_TRUE(okno_->MenuPol.UsunPlikPolaczen.Visible());
  EXPECT_EQ(Stan().Polaczenia.MiejscaPolaczenZPliku.size(), 1u);
  odpowiedzi = {false};  // the second button, "Tak"
  okno_->MenuPol.UsunPlikPolaczen.Click();
  EXPECT_TRUE(Wiadomosc("PYTANIE", "Usunąć plik z opisem połączeń?"));
  EXPECT_FALSE(fs::exists(folder_ / "Test.POL"));
}

// The modules' data file dated before 2012-08-12 20:30:56 (local time)
// stops the command: 20:30:54 fails, 20:30:56 passes (DOS times count
// seconds in twos).
TEST_F(PolaczeniaStali, OldModulesAreRefused) {
  ASSERT_NO_FATAL_FAILURE(Rama());
  const fs::path dane = program_ / kPlikDanychModulow;
  std::ofstream(dane) << "moduły\n";
  std::tm t{};
  t.tm_year = 112, t.tm_mon = 7, t.tm_mday = 12, t.tm_hour = 20, t.tm_min = 30, t.tm_isdst = -1;
  for (int sekunda : {54, 56}) {
    SCOPED_TRACE(sekunda);
    t.tm_sec = sekunda;
    std::tm kopia = t;
    ASSERT_TRUE(platform::SetFileDate(dane.string(), static_cast<std::int64_t>(std::mktime(&kopia))));
    wiadomosci.clear();
    okno_->SpeedButtonPolaczenia.Click();
    EXPECT_EQ(Wiadomosc("UWAGA", "Stare moduły Połączeń"), sekunda == 54);
  }
}

// The catalogue keys of the names the connection code looks up, and the
// rows found, in a catalogue whose first line holds the key.
TEST_F(PolaczeniaStali, CatalogueKeysAndRows) {
  const fs::path program = folder_ / "program";
  fs::create_directories(program / "Dane");
  platform::SetProgramFolder(program.string());
  std::ofstream(program / "Dane" / "IPEA.txt") << "IPEA 200 ...\nIPEA 220 ...\n";
  std::ofstream(program / "Dane" / "LR.txt") << "90x90x9\n100x100x10\n";
  std::ofstream(program / "Dane" / "LN.txt") << "100x65x8\n";
  struct Przypadek {
    std::int32_t f, g, s;
    const char* Nazwa;
    std::int32_t Kod, Wiersz;
  };
  const Przypadek przypadki[] = {
      {0, 0, 11, "IPE 200A", 3, 0},
      {0, 2, 0, "L100x10", 27, 1},
      {0, 3, 0, "L100x65x8", 28, 0},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.Nazwa);
    TRekordPrzekrojuPlik r{};
    r.KodyRodzaju[0] = p.f, r.KodyRodzaju[1] = p.g, r.KodyRodzaju[2] = p.s;
    r.TekstyWymiarow[0].Ustaw(p.Nazwa);
    TProfilKatalogu k;
    ASSERT_TRUE(CzytajProfilKatalogu(Stan(), r, k));
    EXPECT_EQ(k.Kod, p.Kod);
    EXPECT_EQ(k.Wiersz, p.Wiersz);
  }
  // A halved section of series 10 has no catalogue.
  TRekordPrzekrojuPlik r{};
  r.KodyRodzaju[0] = 0, r.KodyRodzaju[1] = 6, r.KodyRodzaju[2] = 10;
  TProfilKatalogu k;
  EXPECT_FALSE(CzytajProfilKatalogu(Stan(), r, k));
  EXPECT_TRUE(Wiadomosc("UWAGA", "Brak opisu tego typu przekroju"));
}

// The composition texts of an envelope combination: no permanent variant
// and list entries 3, 0, 5 give (3+5), with the factors (3*1,5+5*1,3).
TEST_F(PolaczeniaStali, CompositionTextOfCombination) {
  Wyniki& w = Stan();
  w.NaglowekZadania.LiczbaSchematow = 5;
  w.AtrybutyWariantow = {2, 2, 2, 2, 2};
  w.MnoznikiDodatnie = {1.0, 1.0, 1.5, 1.0, 1.3};
  w.Menu.SumujObw = true;
  w.Menu.WyborObw = false;
  BajtNaglowka(w.NaglowekZadania, OgWiodacaSilPretow) = 1;
  const std::vector<Warianty8> lista{{3, 0, 0, 0, 0, 4}, {0}, {5}};
  EXPECT_EQ(OpisSkladuKombinacji(w, lista, 2, false), "(3+5)");
  EXPECT_EQ(OpisSkladuKombinacji(w, lista, 2, true), "(3*1,5+5*1,3)");
  EXPECT_EQ(OpisSkladuKombinacji(w, lista, 0, false), "(3)") << "entries up to the last index given";
  // A permanent variant 1 leads.
  w.AtrybutyWariantow[0] = 1;
  EXPECT_EQ(OpisSkladuKombinacji(w, lista, 2, false), "(1+3+5)");
  // Led by Mz, the lists are read at that component.
  BajtNaglowka(w.NaglowekZadania, OgWiodacaSilPretow) = 6;
  EXPECT_EQ(OpisSkladuKombinacji(w, lista, 2, false), "(1+4)");
  // "Wybór ze stałych": the one number of the first entry at the leading component.
  w.Menu.SumujObw = false;
  w.Menu.WyborObw = true;
  EXPECT_EQ(OpisSkladuKombinacji(w, lista, 2, true), "(4*1)");
}

}  // namespace
}  // namespace qd6::wyniki::testy
