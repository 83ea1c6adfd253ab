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
#include <functional>
#include <iterator>

#include "common/naglowek_zadania.h"
#include "common/rekordy_polaczen.h"
#include "platform/pliki.h"
#include "results/design/stal/stal_polaczenia.h"
#include "results/design/stal/tests/stal_zadanie.h"
#include "results/okno/tests/wymiarowanie_testowe.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/okno/wymiarowanie/stal_drewno_okna.h"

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
  // `obrotLewego` goes into the left column's section rotation code,
  // `kodOsiPrawego` into the right column's axis code.
  void Rama(const std::vector<std::string>& moduly = {"libPolSlup.so"}, bool dwaPrzypadki = false,
            std::uint8_t obrotLewego = 0, std::uint8_t kodOsiPrawego = 0) {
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
    TPret lewy = Pret(1, 2), prawy = Pret(3, 4);
    lewy.ObrotPrzekroju = obrotLewego;
    prawy.KodOsi = kodOsiPrawego;
    Zapisz(4, {{0, 0, 0}, {0, 0, 4}, {6, 0, 4}, {6, 0, 0}}, {lewy, belka, prawy}, {},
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
    (f.Wymiarowanie->MenuPol.*pozycja).Click();
    for (int n : wezly) KliknijWezel(f, Stan().IndeksyWezlow.at(static_cast<std::size_t>(n)));
  }
  bool Wiadomosc(const std::string& naglowek, const std::string& tekst, const std::string& linia2 = "") const {
    for (const auto& m : wiadomosci)
      if (m.naglowek == naglowek && m.tekst == tekst && (linia2.empty() || m.linia2 == linia2)) return true;
    return false;
  }
  // The model solved and opened; the program folder holds the module given.
  void Otworz(const std::string& modul, const char* zrodlo = QD6_MODUL_POLACZEN) {
    ASSERT_NO_FATAL_FAILURE(Licz());
    okno_ = OtworzOkno(folder_);
    program_ = folder_ / "program";
    fs::create_directories(program_);
    fs::copy_file(zrodlo, program_ / modul);
    platform::SetProgramFolder(program_.string());
    wiadomosci.clear();
  }
  // A round tube 100 x 5 given by its diameter and wall.
  static Profil RO100x5() {
    return {"RO 100x5", 0, 8, 0, 0, 100, 100, 5, 5, 0, 14.92, 7.46, 7.46, 168.8, 168.8, 33.76, 33.76,
            44.18, 44.18, 337.6, 0};
  }
  // One load case "Obciążenie", factors 1.2 and 0.9.
  static TSchematObciazen Obciazenie() {
    TSchematObciazen s = Schemat();
    s.SilySkupione = 1;
    s.Nazwa.Ustaw("Obciążenie");
    s.Mnoznik[0] = 1.2f;
    s.Mnoznik[1] = 0.9f;
    s.Mnoznik[2] = 1.0f;
    return s;
  }
  std::vector<TMiejscePolaczenia> Miejsca() { return Rekordy<TMiejscePolaczenia>("POL"); }
  // The screen point of model node n.
  static ui::TPoint Ekranu(int n) {
    return Stan().Rysunek.PunktyEkranu.at(static_cast<std::size_t>(Stan().IndeksyWezlow.at(static_cast<std::size_t>(n)) - 1));
  }
  // The computed place's symbol checked on the picture twice: while the
  // pick goes on, and after "Zakończ" and "Połączenia" again, read back
  // from the places file. A stored place is grey and names none of its
  // members (given by their end nodes): no text is centred on a member's
  // middle (the recording canvas makes a character 6 by 13 pixels).
  void ZnakMiejsca(const std::vector<std::pair<int, int>>& czlony,
                   const std::function<void(const ui::RecordingCanvas&)>& sprawdz) {
    for (const char* kiedy : {"while picking", "read back from the file"}) {
      SCOPED_TRACE(kiedy);
      Rysunek(*okno_).Clear();
      okno_->PaintBoxSzkicPaint();
      const ui::RecordingCanvas& c = Rysunek(*okno_);
      sprawdz(c);
      for (auto [a, b] : czlony) {
        const ui::TPoint s{(Ekranu(a).X + Ekranu(b).X) / 2, (Ekranu(a).Y + Ekranu(b).Y) / 2};
        for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::TextOut)) {
          const int x = op->Points.at(0).X + 3 * static_cast<int>(op->Text.size()), y = op->Points.at(0).Y + 6;
          EXPECT_FALSE(std::abs(x - s.X) <= 1 && std::abs(y - s.Y) <= 1) << op->Text << " on member " << a << "-" << b;
        }
      }
      okno_->SpeedButtonZakoncz.Click();
      ASSERT_EQ(Miejsca().size(), 1u);
      okno_->SpeedButtonPolaczenia.Click();
      ASSERT_EQ(Stan().Polaczenia.MiejscaPolaczenZPliku.size(), 1u);
    }
  }
  // A grey joint circle of 7 pixels' radius around screen point j.
  static bool Kolko(const ui::RecordingCanvas& c, ui::TPoint j) {
    for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::Ellipse))
      if (op->Rect.Left == j.X - 7 && op->Rect.Top == j.Y - 7 && op->Rect.Right == j.X + 7 && op->Rect.Bottom == j.Y + 7 &&
          op->Pen.Color == ui::clGray && op->Pen.Width == 3 && op->Brush.Color != ui::clYellow)
        return true;
    return false;
  }
  // The corners of the grey plates drawn.
  static std::vector<std::vector<ui::TPoint>> SzarePlyty(const ui::RecordingCanvas& c) {
    std::vector<std::vector<ui::TPoint>> r;
    for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::Polygon))
      if (op->Brush.Color == ui::clGray) r.push_back(op->Points);
    return r;
  }
  // The grey member lines drawn 3 pixels wide, as pairs of screen points.
  static std::vector<std::pair<ui::TPoint, ui::TPoint>> SzareLinie(const ui::RecordingCanvas& c) {
    std::vector<std::pair<ui::TPoint, ui::TPoint>> r;
    for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::LineTo))
      if (op->Pen.Color == ui::clGray && op->Pen.Width == 3) r.emplace_back(op->Points.at(0), op->Points.at(1));
    return r;
  }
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
  EXPECT_TRUE(okno_->Wymiarowanie->MenuPol.BelkaSlupZaklad.Checked());
  EXPECT_FALSE(okno_->Wymiarowanie->MenuPol.ZakladkoweAuto.Checked());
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
  // Its plate stands in the frame of corner 2 towards the beam's far end
  // (e1 = +X) and the column's foot (e2 = -Z), along e1 and e3 = e1 x e2 =
  // +Y: the corners 13 X + 8 Y ... lie flat across the view on XZ, a line
  // from x - 13 to x + 13 at corner 2's height (taken along the column
  // instead it would stand upright, 13 pixels up and down).
  {
    Rysunek(*okno_).Clear();
    okno_->PaintBoxSzkicPaint();
    const ui::TPoint j = Ekranu(2);
    const std::vector<ui::TPoint> plaska{{j.X + 13, j.Y}, {j.X - 13, j.Y}, {j.X - 13, j.Y}, {j.X + 13, j.Y}, {j.X + 13, j.Y}};
    EXPECT_EQ(SzarePlyty(Rysunek(*okno_)), std::vector<std::vector<ui::TPoint>>{plaska}) << Rysunek(*okno_).Listing();
  }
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

// The column's turned flag of the end-plate beam-to-column record tells
// whether the column's reference point leaves the plane of the picks (the
// frame's XZ plane) by more than 0.01 m; the section rotation code plays
// no part. The left column, rotation code 1 and no axis code: its
// reference point is its first node, foot 1, in the plane: 0. The right
// column 3–4, axis code +Y: corner 3 moved 1 m along Y, 1 m off the
// plane: 1.
TEST_F(PolaczeniaStali, EndPlateColumnIsTurnedWhenItsReferencePointLeavesThePlane) {
  ASSERT_NO_FATAL_FAILURE(Rama({"libPolDoczoloweSlup.so"}, false, 1, 2));
  struct Przypadek {
    std::array<int, 3> Wezly;
    std::int32_t Obrocony;
  };
  for (const Przypadek p : {Przypadek{{3, 2, 1}, 0}, Przypadek{{2, 3, 4}, 1}}) {
    SCOPED_TRACE(p.Wezly[1]);
    fs::remove(folder_ / "rekord.bin");
    ModulZapisze(sizeof(TDanePolaczeniaDoczolowegoSlup), 0);
    Polaczenie(&MenuPolaczen::BelkaSlupDoczola, p.Wezly);
    TDanePolaczeniaDoczolowegoSlup r{};
    ASSERT_TRUE(RekordModulu(r)) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
    EXPECT_EQ(r.SlupObrocony, p.Obrocony);
    okno_->SpeedButtonZakoncz.Click();
  }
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

// A splice of two beams in line: 1 (0,0,0) – 2 (3,0,0) – 3 (6,0,0), IPE 300,
// hinged at 1 and 3, 10 kN down on 2. Its plate lies in the local x, y
// plane of the second bar (along +X, local y +Z in a plane frame): the
// corners (−7, −10), (8, −10), (8, 10), (−7, 10) along +X and +Z, which the
// view on XZ puts at (x − 7, y + 10), (x + 8, y + 10), (x + 8, y − 10),
// (x − 7, y − 10) of joint 2's screen point. (The vertical plane through
// point 1, as a truss takes it, would mirror them about the joint: x + 7
// first.)
TEST_F(PolaczeniaStali, BeamSpliceLiesInTheSecondBarsAxes) {
  Stal({IPE300()});
  std::vector<TRekordPrzekrojuPlik> r = Rekordy<TRekordPrzekrojuPlik>("001");
  ASSERT_FALSE(r.empty());
  r[0].TekstyWymiarow[0].Ustaw("IPE 300");
  ASSERT_EQ(PlikZadania(Plik("001"), sizeof(TRekordPrzekrojuPlik)).ZapiszWszystkie(r), StanPliku::Ok);
  Zapisz(4, {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}}, {Pret(1, 2), Pret(2, 3)}, {}, {Podpora(1, 1, {0, 2}), Podpora(3, 1, {0, 2})});
  Schematy({Obciazenie()});
  ASSERT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, {0, 0, -10})}), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Otworz("libPolBelka.so"));
  fs::create_directories(program_ / "Dane");
  std::ofstream(program_ / "Dane" / "IPE.txt") << "IPE 240 ...\nIPE 270 ...\nIPE 300 ...\n";
  Polaczenie(&MenuPolaczen::BelkaBelkaZaklad, {1, 2, 3});
  ASSERT_EQ(Stan().Polaczenia.MiejscaPolaczen.size(), 1u) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
  Rysunek(*okno_).Clear();
  okno_->PaintBoxSzkicPaint();
  const ui::RecordingCanvas& c = Rysunek(*okno_);
  const ui::TPoint j = Ekranu(2);
  const std::vector<ui::TPoint> oczekiwane{{j.X - 7, j.Y + 10}, {j.X + 8, j.Y + 10}, {j.X + 8, j.Y - 10}, {j.X - 7, j.Y - 10},
                                           {j.X - 7, j.Y + 10}};
  EXPECT_EQ(SzarePlyty(c), std::vector<std::vector<ui::TPoint>>{oczekiwane}) << c.Listing();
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
  okno_->Warianty->SumujObw.Click();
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

// Tube joints of a frame in the plane XZ: the chord 1 (0,0,0) – 2 (2,0,0)
// – 3 (4,0,0) on supports holding X and Z at 1 and 3, the braces from the
// joint 2 to 4 (1,0,1) and to a fifth node, both free at their far ends;
// every bar a round tube 100 x 5 (given by its dimensions, code 46). The
// picks: chord node 1, joint 2, brace node 4 (α = 45°). By the angles from
// the chord part 2→1: the second brace to (3,0,1) leans at 135° on the same
// side (type K), to (2,0,1) stands at 90° (type N), to (3,0,-1) lies on
// the other side (type X).
//
// By hand, 10 kN down on the far end of a brace: the brace is a cantilever
// from the joint, its axis (−1, 0, 1)/√2, so N = −10/√2 = −7.071 kN and M =
// 10 · 1 = 10 kNm at the joint; the chord, a simple beam of 4 m, takes the
// load as if it stood at the brace end's x = 1: reactions 7.5 (at 1) and
// 2.5 kN (at 3), so at the joint the chord part 1–2 has V = 7.5 kN, M = 15
// kNm and the part 2–3 V = 2.5 kN, M = 5 kNm, neither an axial force.
class RuryStali : public PolaczeniaStali {
 protected:
  // One load case "Obciążenie" (factors 1.2 and 0.9) of 10 kN down on
  // nodes 4 and 5, or with `dwaPrzypadki` the variable cases "Lewy" (on 4)
  // and "Prawy" (on 5), factors 1.5 both ways.
  void Kratownica(const Punkt3& piaty, bool dwaPrzypadki = false) {
    Stal({RO100x5()});
    Zapisz(4, {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {1, 0, 1}, {piaty[0], piaty[1], piaty[2]}},
           {Pret(1, 2), Pret(2, 3), Pret(2, 4), Pret(2, 5)}, {}, {Podpora(1, 1, {0, 2}), Podpora(3, 1, {0, 2})});
    TSchematObciazen s = Obciazenie();
    if (!dwaPrzypadki) {
      Schematy({s});
      ASSERT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(4, {0, 0, -10}), Sila(5, {0, 0, -10})}),
                StanPliku::Ok);
    } else {
      s.Atrybut = Zmienny;
      s.Mnoznik[0] = s.Mnoznik[1] = 1.5f;
      TSchematObciazen prawy = s;
      s.Nazwa.Ustaw("Lewy");
      prawy.Nazwa.Ustaw("Prawy");
      Schematy({s, prawy});
      ASSERT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(4, {0, 0, -10}, {}, 1), Sila(5, {0, 0, -10}, {}, 2)}),
                StanPliku::Ok);
    }
    ASSERT_NO_FATAL_FAILURE(Otworz("libPolRurowe.so"));
  }
  // The joint picked 1, 2, 4 with the fifth node given: its type is
  // recognised and its record handed to the module.
  void Typ(const Punkt3& piaty, TypWezlaRurowego typ, std::uint8_t kod) {
    ASSERT_NO_FATAL_FAILURE(Kratownica(piaty));
    ModulZapisze(sizeof(TDanePolaczeniaRurowego), sizeof(TDanePolaczeniaRurowego) - 4);
    Polaczenie(&MenuPolaczen::Rurkowe, {1, 2, 4});
    EXPECT_TRUE(Wiadomosc("INFORMACJA", "Wybierz dwa pręty o wspólnym węźle", "Pierwszy-pas, drugi pod kątem <=90°"));
    EXPECT_EQ(Stan().Polaczenia.TypWezla, typ);
    TDanePolaczeniaRurowego r{};
    ASSERT_TRUE(RekordModulu(r)) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
    EXPECT_EQ(r.Typ, kod);
    EXPECT_EQ(r.NumerWezla, 2);
  }
  static std::int32_t B(int n) { return Stan().IndeksyPretow.at(static_cast<std::size_t>(n)); }
  static std::int32_t W(int n) { return Stan().IndeksyWezlow.at(static_cast<std::size_t>(n)); }
  // A member block: its bar and the round tube's diameter and wall.
  static void Rura(const TDaneCzlonuRurowego& c, std::int32_t pret) {
    EXPECT_EQ(c.Numer, pret);
    EXPECT_EQ(c.KodKatalogu, 46);
    EXPECT_EQ(c.Wiersz, 0) << "no catalogue row for a tube given by its dimensions";
    EXPECT_DOUBLE_EQ(c.d1, 100);
    EXPECT_DOUBLE_EQ(c.d2, 0);
    EXPECT_DOUBLE_EQ(c.d3, 5);
    EXPECT_DOUBLE_EQ(c.d4, 0);
  }
  // A design value of the variant: the characteristic one times 1.2 when
  // positive, 0.9 otherwise; its size `wartosc` by hand.
  static void Obliczeniowa(double x, double wartosc) {
    EXPECT_NEAR(std::fabs(x), std::fabs(wartosc) * (x > 0 ? 1.2 : 0.9), 1e-3) << x;
  }
};

// The K joint in the variant shown: the roles A (chord part 2–3), B (chord
// part 1–2), C (the brace to 5) and E (the picked brace to 4), the braces'
// angles 45° (E, picks 1 and 4 at 2) and 180° − 135° = 45° (C), the forces
// of every member at the joint by hand: each brace N = −7.071, M = 10;
// both loads on the simple chord give 10 kN reactions, so each chord part
// V = 10 kN, M = 10 · 2 = 20 kNm.
TEST_F(RuryStali, KJointRecordHoldsEveryMembersForcesOfTheVariant) {
  ASSERT_NO_FATAL_FAILURE(Typ({3, 0, 1}, TypWezlaRurowego::K, 0));
  TDanePolaczeniaRurowego r{};
  ASSERT_TRUE(RekordModulu(r));
  Rura(r.Czlony[0].Dane, B(2));
  Rura(r.Czlony[1].Dane, B(1));
  Rura(r.Czlony[2].Dane, B(4));
  Rura(r.Czlony[4].Dane, B(3));
  EXPECT_EQ(r.Czlony[3].Dane.Numer, 0) << "no role D in a K joint";
  EXPECT_EQ(r.CzlonF.Numer, 0);
  EXPECT_NEAR(r.KatE, 45, 1e-9);
  EXPECT_NEAR(r.KatC, 45, 1e-9);
  EXPECT_EQ(r.KatD, 0);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(r.Obrocony[i], 0) << "a round tube has no turned flag";
  EXPECT_EQ(r.JedenWariant, 1);
  const TZestawSilRurowych& z = r.Zestawy[0];
  EXPECT_EQ(z.Opis.Tekst(), "Obciążenie*(1,2)");
  for (const double* pas : {z.A, z.B}) {
    EXPECT_NEAR(pas[0], 0, 1e-3);
    Obliczeniowa(pas[1], 10);
    Obliczeniowa(pas[2], 20);
  }
  for (const double* krzyzulec : {z.C, z.E}) {
    EXPECT_NEAR(krzyzulec[0], -7.0711 * 0.9, 1e-3) << "a pressed brace: the (-) factor";
    Obliczeniowa(krzyzulec[1], 10);
  }
  for (double x : {z.D[0], z.D[1], z.F[0], z.F[1]}) EXPECT_EQ(x, 0);
  for (int k = 1; k <= 28; ++k) EXPECT_TRUE(r.Zestawy[k].Opis.Tekst().empty()) << "envelope set " << k;
  // The place: kind 9, the joint node, the members in list order: the
  // chord part, the picked brace, the second brace, the chord beyond.
  okno_->SpeedButtonZakoncz.Click();
  const std::vector<TMiejscePolaczenia> m = Miejsca();
  ASSERT_EQ(m.size(), 1u);
  const std::array<std::int32_t, 7> oczekiwane{9, W(2), B(1), B(3), B(4), B(2), 0};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(m[0].Slowa[i], oczekiwane[i]) << i;
}

// The N joint puts its upright second brace into role F with no angle of
// its own; the X joint its second brace (to (3,0,-1)) into role D with the
// angle 180° − 135° = 45°.
TEST_F(RuryStali, UprightSecondBraceMakesN) {
  ASSERT_NO_FATAL_FAILURE(Typ({2, 0, 1}, TypWezlaRurowego::N, 1));
  TDanePolaczeniaRurowego r{};
  ASSERT_TRUE(RekordModulu(r));
  Rura(r.CzlonF, B(4));
  Rura(r.Czlony[0].Dane, B(2));
  EXPECT_EQ(r.Czlony[2].Dane.Numer, 0);
  EXPECT_NEAR(r.KatE, 45, 1e-9);
  EXPECT_EQ(r.KatC, 0);
  // The upright brace carries its load straight down: N = −10, no moment.
  EXPECT_NEAR(r.Zestawy[0].F[0], -10 * 0.9, 1e-3);
  EXPECT_NEAR(r.Zestawy[0].F[1], 0, 1e-3);
}
TEST_F(RuryStali, BracesOnBothSidesMakeX) {
  ASSERT_NO_FATAL_FAILURE(Typ({3, 0, -1}, TypWezlaRurowego::X, 2));
  TDanePolaczeniaRurowego r{};
  ASSERT_TRUE(RekordModulu(r));
  Rura(r.Czlony[3].Dane, B(4));
  EXPECT_NEAR(r.KatD, 45, 1e-9);
  EXPECT_EQ(r.KatC, 0);
}

// The envelope of the K joint (the cases "Lewy" on the picked brace's end,
// "Prawy" on the second brace's, both variable, summed): 28 sets, those of
// the roles A, B, C and E filled. The minimum led by N of the picked brace
// (role E, set 21: its minima come first) is "Lewy" alone: E N = −7.071 ·
// 1.5 = −10.607, M = 15; the chord part 1–2 (B) V = 11.25, M = 22.5, the
// part 2–3 (A) V = 3.75, M = 7.5; the unloaded second brace nothing. The
// minimum led by N of the second brace (role C, set 15) is "Prawy" alone,
// the chord's values mirrored.
TEST_F(RuryStali, KJointEnvelopeSetsLedByEachMember) {
  ASSERT_NO_FATAL_FAILURE(Kratownica({3, 0, 1}, true));
  okno_->SpeedButtonObwiednia.Click();
  ASSERT_EQ(Stan().BiezacyWariant, 0);
  okno_->Warianty->SumujObw.Click();
  ModulZapisze(sizeof(TDanePolaczeniaRurowego), sizeof(TDanePolaczeniaRurowego) - 4);
  Polaczenie(&MenuPolaczen::Rurkowe, {1, 2, 4});
  TDanePolaczeniaRurowego r{};
  ASSERT_TRUE(RekordModulu(r)) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
  EXPECT_EQ(r.JedenWariant, 0);
  EXPECT_TRUE(r.Zestawy[0].Opis.Tekst().empty()) << "no variant set";
  struct Przypadek {
    int Zestaw;
    const char* Opis;
    double N, M;        // the leading brace
    double VB, MB;      // chord part 1–2
    double VA, MA;      // chord part 2–3
    bool LewyWiedzie;   // the leading brace is E (else C)
  };
  const Przypadek przypadki[] = {
      {21, "(1*1,5)", -10.607, 15, 11.25, 22.5, 3.75, 7.5, true},
      {15, "(2*1,5)", -10.607, 15, 3.75, 7.5, 11.25, 22.5, false},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.Zestaw);
    const TZestawSilRurowych& z = r.Zestawy[p.Zestaw];
    EXPECT_EQ(z.Opis.Tekst(), p.Opis);
    const double* wiodacy = p.LewyWiedzie ? z.E : z.C;
    const double* drugi = p.LewyWiedzie ? z.C : z.E;
    EXPECT_NEAR(wiodacy[0], p.N, 1e-3);
    EXPECT_NEAR(std::fabs(wiodacy[1]), p.M, 1e-3);
    EXPECT_NEAR(drugi[0], 0, 1e-3);
    EXPECT_NEAR(drugi[1], 0, 1e-3);
    EXPECT_NEAR(z.B[0], 0, 1e-3);
    EXPECT_NEAR(std::fabs(z.B[1]), p.VB, 1e-3);
    EXPECT_NEAR(std::fabs(z.B[2]), p.MB, 1e-3);
    EXPECT_NEAR(std::fabs(z.A[1]), p.VA, 1e-3);
    EXPECT_NEAR(std::fabs(z.A[2]), p.MA, 1e-3);
  }
  // The moment of the picked brace leads sets 22 (minimum) and 24
  // (maximum): one of them is "Lewy" with M = 15, the other holds nothing.
  const TZestawSilRurowych &m22 = r.Zestawy[22], &m24 = r.Zestawy[24];
  const TZestawSilRurowych& lewy = m22.Opis.Tekst() == "(1*1,5)" ? m22 : m24;
  const TZestawSilRurowych& pusty = &lewy == &m22 ? m24 : m22;
  EXPECT_EQ(lewy.Opis.Tekst(), "(1*1,5)");
  EXPECT_NEAR(std::fabs(lewy.E[1]), 15, 1e-3);
  EXPECT_EQ(pusty.Opis.Tekst(), "()");
  EXPECT_NEAR(pusty.E[1], 0, 1e-3);
  // A K joint has no roles D and F: their sets stay empty; those of A, B
  // and C carry their combinations.
  for (int k : {17, 18, 19, 20, 25, 26, 27, 28}) EXPECT_TRUE(r.Zestawy[k].Opis.Tekst().empty()) << k;
  for (int k = 1; k <= 16; ++k) EXPECT_FALSE(r.Zestawy[k].Opis.Tekst().empty()) << k;
  EXPECT_TRUE(Stan().Menu.ObliczenObw) << "the envelope is left on design values";
}

// The T joint: the chord 1 – 2 – 3 as above, one upright brace from the
// joint 2 to 4 (2,0,1) with 10 kN down on its end (one variable case,
// factor 1.5). By hand the brace carries N = −10 kN and no moment, each
// chord part V = 5 kN and M = 5 · 2 = 10 kNm. The roles A (chord part
// 2–3), B (1–2) and F (the brace); no angle; the envelope fills the sets
// of A and B (1 to 12) and of F (25 to 28). Each set either takes the case
// (design values 1.5 times those) or nothing, and where it takes it, led
// by whichever member, the brace's values stand in the F slots.
TEST_F(RuryStali, TJointFillsRolesABAndFInEverySet) {
  Stal({RO100x5()});
  Zapisz(4, {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {2, 0, 1}}, {Pret(1, 2), Pret(2, 3), Pret(2, 4)}, {},
         {Podpora(1, 1, {0, 2}), Podpora(3, 1, {0, 2})});
  TSchematObciazen s = Obciazenie();
  s.Atrybut = Zmienny;
  s.Mnoznik[0] = s.Mnoznik[1] = 1.5f;
  Schematy({s});
  ASSERT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(4, {0, 0, -10})}), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Otworz("libPolRurowe.so"));
  okno_->SpeedButtonObwiednia.Click();
  okno_->Warianty->SumujObw.Click();
  ModulZapisze(sizeof(TDanePolaczeniaRurowego), sizeof(TDanePolaczeniaRurowego) - 4);
  Polaczenie(&MenuPolaczen::Rurkowe, {1, 2, 4});
  EXPECT_EQ(Stan().Polaczenia.TypWezla, TypWezlaRurowego::T);
  TDanePolaczeniaRurowego r{};
  ASSERT_TRUE(RekordModulu(r)) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
  EXPECT_EQ(r.Typ, 4);
  Rura(r.Czlony[0].Dane, B(2));
  Rura(r.Czlony[1].Dane, B(1));
  Rura(r.CzlonF, B(3));
  for (int rola : {2, 3, 4}) EXPECT_EQ(r.Czlony[rola].Dane.Numer, 0) << rola;
  EXPECT_EQ(r.KatE, 0);
  EXPECT_EQ(r.JedenWariant, 0);
  for (int k = 1; k <= 28; ++k) {
    SCOPED_TRACE(k);
    const TZestawSilRurowych& z = r.Zestawy[k];
    const bool wypelniony = k <= 12 || k >= 25;
    if (!wypelniony) {
      EXPECT_EQ(z.Opis.Tekst(), "");
      continue;
    }
    const bool zPrzypadkiem = z.Opis.Tekst() == "(1*1,5)";
    if (!zPrzypadkiem) { EXPECT_EQ(z.Opis.Tekst(), "()"); }
    const double f = zPrzypadkiem ? 1.5 : 0;
    EXPECT_NEAR(z.F[0], -10 * f, 1e-3);
    EXPECT_NEAR(z.F[1], 0, 1e-3);
    EXPECT_NEAR(std::fabs(z.B[1]), 5 * f, 1e-3);
    EXPECT_NEAR(std::fabs(z.B[2]), 10 * f, 1e-3);
    EXPECT_NEAR(std::fabs(z.A[2]), 10 * f, 1e-3);
    EXPECT_NEAR(z.E[0], 0, 1e-9) << "no role E in a T joint";
  }
  // The brace's pressing leads its minimum of N (set 27) with the case.
  EXPECT_EQ(r.Zestawy[27].Opis.Tekst(), "(1*1,5)");
  EXPECT_EQ(r.Zestawy[25].Opis.Tekst(), "()");
}

// A brace at more than 91° to the chord part is refused: the picks 1, 2
// and the far node (3,0,-1) make 135°.
TEST_F(RuryStali, BraceBeyondARightAngleIsRefused) {
  ASSERT_NO_FATAL_FAILURE(Kratownica({3, 0, -1}));
  ModulZapisze(sizeof(TDanePolaczeniaRurowego), 0);
  Polaczenie(&MenuPolaczen::Rurkowe, {1, 2, 5});
  EXPECT_TRUE(Wiadomosc("BŁĄD", "Za duży kąt między prętami"));
  EXPECT_FALSE(fs::exists(folder_ / "rekord.bin"));
}

// Joints the tube routine recognises but does not hand over, each with its
// message and no record for the module, on small frames of round tubes
// 100 x 5 (a chord from 1 along +X, the joint 2 at (2,0,0)), picked with
// three clicks:
// - L: the chord part and one brace alone; KT: three braces at 45°, 90° and
//   135° (five members): both "W opracowaniu";
// - six members: "Takiego połączenia nie liczy";
// - the chord 2–3 rising by 3° (to (4, 0, 2 tan 3°)): 177° at the joint,
//   off by more than 2° and less than 20°: "Pas nie może być wygięty";
// - the 45° brace's end picked first (4, 2, 1): the third member then lies
//   135° from it: "Wybierz najpierw pas";
// - three picks on the chord's line: "Trzy węzły na prostej";
// - the chord continued by another tube: "Pas musi mieć jeden przekrój";
// - a brace of HEB 200: "Pręt musi być rurą".
struct PrzypadekWezlaRurowego {
  const char* nazwa;
  std::vector<TWezel> wezly;
  std::vector<std::array<int, 3>> prety;  // first node, second node, section
  std::array<int, 3> klikniete;
  const char* naglowek;
  const char* tekst;
};

class WezlyRuroweOdrzucone : public RuryStali, public ::testing::WithParamInterface<PrzypadekWezlaRurowego> {};

TEST_P(WezlyRuroweOdrzucone, KomunikatBezModulu) {
  const PrzypadekWezlaRurowego& c = GetParam();
  Profil inna = RO100x5();
  inna.Nazwa = "RO 101,6x5";
  inna.h = inna.b = 101.6;
  Stal({RO100x5(), inna, HEB200()});
  std::vector<TPret> prety;
  for (const auto& [a, b, przekroj] : c.prety) {
    TPret p = Pret(a, b);
    p.Przekroj = static_cast<std::uint8_t>(przekroj);
    prety.push_back(p);
  }
  const bool L = c.prety.size() == 2;
  Zapisz(4, c.wezly, prety, {}, L ? std::vector<TPodpora>{Podpora(1, 1, {0, 2, 4})}
                                   : std::vector<TPodpora>{Podpora(1, 1, {0, 2}), Podpora(3, 1, {0, 2})});
  Schematy({Obciazenie()});
  ASSERT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(L ? 3 : 4, {0, 0, -10})}), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Otworz("libPolRurowe.so"));
  ModulZapisze(sizeof(TDanePolaczeniaRurowego), 0);
  Polaczenie(&MenuPolaczen::Rurkowe, c.klikniete);
  EXPECT_TRUE(Wiadomosc(c.naglowek, c.tekst)) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
  EXPECT_FALSE(fs::exists(folder_ / "rekord.bin"));
  EXPECT_TRUE(Stan().Polaczenia.WyborTrwa) << "the pick goes on";
}

const std::vector<TWezel> kWezlyPasa{{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {1, 0, 1}, {2, 0, 1}, {3, 0, 1}, {1.5, 0, 1}};

INSTANTIATE_TEST_SUITE_P(
    Rurowe, WezlyRuroweOdrzucone,
    ::testing::Values(
        PrzypadekWezlaRurowego{"L", {{0, 0, 0}, {2, 0, 0}, {1, 0, 1}}, {{1, 2, 1}, {2, 3, 1}}, {1, 2, 3},
                               "INFORMACJA", "W opracowaniu"},
        PrzypadekWezlaRurowego{"KT", kWezlyPasa, {{1, 2, 1}, {2, 3, 1}, {2, 4, 1}, {2, 5, 1}, {2, 6, 1}}, {1, 2, 4},
                               "INFORMACJA", "W opracowaniu"},
        PrzypadekWezlaRurowego{"Szesc",
                               kWezlyPasa,
                               {{1, 2, 1}, {2, 3, 1}, {2, 4, 1}, {2, 5, 1}, {2, 6, 1}, {2, 7, 1}},
                               {1, 2, 4},
                               "UWAGA",
                               "Takiego połączenia nie liczy"},
        PrzypadekWezlaRurowego{"Wygiety",
                               {{0, 0, 0}, {2, 0, 0}, {4, 0, 0.104816}, {1, 0, 1}},
                               {{1, 2, 1}, {2, 3, 1}, {2, 4, 1}},
                               {1, 2, 4},
                               "BŁĄD",
                               "Pas nie może być wygięty"},
        PrzypadekWezlaRurowego{"KrzyzulecPierwszy", kWezlyPasa, {{1, 2, 1}, {2, 3, 1}, {2, 4, 1}}, {4, 2, 1},
                               "BŁĄD", "Wybierz najpierw pas"},
        PrzypadekWezlaRurowego{"NaProstej", kWezlyPasa, {{1, 2, 1}, {2, 3, 1}, {2, 4, 1}}, {1, 2, 3}, "BŁĄD",
                               "Trzy węzły na prostej"},
        PrzypadekWezlaRurowego{"DwaPrzekrojePasa", kWezlyPasa, {{1, 2, 1}, {2, 3, 2}, {2, 4, 1}}, {1, 2, 4},
                               "BŁĄD", "Pas musi mieć jeden przekrój"},
        PrzypadekWezlaRurowego{"KrzyzulecDwuteowy", kWezlyPasa, {{1, 2, 1}, {2, 3, 1}, {2, 4, 3}}, {1, 2, 4},
                               "BŁĄD", "Pręt musi być rurą"}),
    [](const ::testing::TestParamInfo<PrzypadekWezlaRurowego>& i) { return std::string(i.param.nazwa); });

// The computed K joint on the picture: its four members, the chord parts
// 1–2 and 2–3 and the braces 2–4 and 2–5, as grey lines between their end
// nodes and the joint circle around node 2.
TEST_F(RuryStali, ComputedJointIsDrawnWithItsMembersAndCircle) {
  ASSERT_NO_FATAL_FAILURE(Typ({3, 0, 1}, TypWezlaRurowego::K, 0));
  ZnakMiejsca({{1, 2}, {2, 3}, {2, 4}, {2, 5}}, [&](const ui::RecordingCanvas& c) {
    EXPECT_TRUE(Kolko(c, Ekranu(2))) << c.Listing();
    const auto linie = SzareLinie(c);
    for (auto [a, b] : {std::pair{1, 2}, std::pair{2, 3}, std::pair{2, 4}, std::pair{2, 5}})
      EXPECT_NE(std::find(linie.begin(), linie.end(), std::pair{Ekranu(a), Ekranu(b)}), linie.end()) << a << "-" << b;
    EXPECT_EQ(linie.size(), 4u) << c.Listing();
  });
}

// A tube tie: the bars 1 (0,0,0) – 2 (2,0,0) – 3 (4,0,0) of one round tube
// 100 x 5, fixed at 1, loaded at 3 by 10 kN along +X and 5 kN down (case
// "Obciążenie", factors 1.2 and 0.9). By hand the first bar at the joint 2
// carries N = +10 kN (design 12) and a shear of 5 kN across, none out of
// the plane.
class SciagStali : public RuryStali {
 protected:
  // `inne`: a second section (the same tube) on bar 2–3; `trzeci`: a bar
  // from the joint up to 4 (2,0,1); `dwuteownik`: both bars IPE 300;
  // `dwaPrzypadki`: the pull (case 1) and the load across (case 2) apart,
  // both variable with the factor 1.5.
  void Sciag(bool inne = false, bool trzeci = false, bool dwuteownik = false, bool dwaPrzypadki = false) {
    const Profil p = dwuteownik ? IPE300() : RO100x5();
    Stal({p, p});
    std::vector<TPret> prety{Pret(1, 2), Pret(2, 3)};
    if (inne) prety[1].Przekroj = 2;
    std::vector<TWezel> wezly{{0, 0, 0}, {2, 0, 0}, {4, 0, 0}};
    if (trzeci) {
      wezly.push_back({2, 0, 1});
      prety.push_back(Pret(2, 4));
    }
    Zapisz(4, wezly, prety, {}, {Podpora(1, 1, {0, 2, 4})});
    TSchematObciazen s = Obciazenie();
    if (!dwaPrzypadki) {
      Schematy({s});
      ASSERT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(3, {10, 0, -5})}), StanPliku::Ok);
    } else {
      s.Atrybut = Zmienny;
      s.Mnoznik[0] = s.Mnoznik[1] = 1.5f;
      Schematy({s, s});
      ASSERT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(3, {10, 0, 0}, {}, 1), Sila(3, {0, 0, -5}, {}, 2)}),
                StanPliku::Ok);
    }
    ASSERT_NO_FATAL_FAILURE(Otworz("libPolSciag.so"));
  }
};

// The tie in the variant shown: both member blocks carry the tube and the
// state word; the module's new state word at 296 goes back into the
// general record.
TEST_F(SciagStali, TieRecordHoldsTheFirstBarsForcesAndTheStateWord) {
  ASSERT_NO_FATAL_FAILURE(Sciag());
  Stan().NaglowekZadania.StanModulowPolaczen[0] = 5;
  ModulZapisze(sizeof(TDanePolaczeniaSciagu), 296);
  Polaczenie(&MenuPolaczen::SciagRurowy, {1, 2, 3});
  EXPECT_TRUE(Wiadomosc("INFORMACJA", "Wybierz dwa pręty o wspólnym węźle", "Pręty muszą być współosiowe"));
  TDanePolaczeniaSciagu r{};
  ASSERT_TRUE(RekordModulu(r)) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
  EXPECT_EQ(r.Tryb, 1);
  for (auto [c, pret] : {std::pair{&r.Pret1, B(1)}, std::pair{&r.Pret2, B(2)}}) {
    EXPECT_EQ(c->Numer, pret);
    EXPECT_EQ(c->KodKatalogu, 46);
    EXPECT_DOUBLE_EQ(c->d1, 100);
    EXPECT_DOUBLE_EQ(c->d2, 0);
    EXPECT_DOUBLE_EQ(c->d3, 5);
    EXPECT_DOUBLE_EQ(c->d4, 0);
    EXPECT_EQ(c->Stan208, 5) << "the state word of the general record";
  }
  EXPECT_EQ(r.NumerWezla, 2);
  const TZestawSilSciagu& z = r.Zestawy[0];
  EXPECT_EQ(z.SkladZMnoznikami.Tekst(), "Obciążenie*(1,2)");
  EXPECT_EQ(z.SkladBezMnoznikow.Tekst(), "Obciążenie");
  EXPECT_NEAR(z.Sily[0], 12, 1e-3);
  EXPECT_NEAR(z.Sily[1], 10, 1e-3);
  Obliczeniowa(z.Sily[2], 5);
  EXPECT_NEAR(std::fabs(z.Sily[3]), 5, 1e-3);
  EXPECT_NEAR(z.Sily[4], 0, 1e-6);
  EXPECT_NEAR(z.Sily[5], 0, 1e-6);
  for (int k = 1; k <= 6; ++k) EXPECT_TRUE(r.Zestawy[k].SkladZMnoznikami.Tekst().empty()) << k;
  EXPECT_EQ(Stan().NaglowekZadania.StanModulowPolaczen[0], 77);
  EXPECT_EQ(Naglowek().StanModulowPolaczen[0], 77) << "kept with the task";
  okno_->SpeedButtonZakoncz.Click();
  const std::vector<TMiejscePolaczenia> m = Miejsca();
  ASSERT_EQ(m.size(), 1u);
  const std::array<std::int32_t, 7> oczekiwane{10, W(2), B(1), B(2), 0, 0, 0};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(m[0].Slowa[i], oczekiwane[i]) << i;
}

// The computed tie on the picture: its two bars 1–2 and 2–3 grey and the
// joint circle around node 2.
TEST_F(SciagStali, ComputedTieIsDrawnWithItsTwoBarsAndCircle) {
  ASSERT_NO_FATAL_FAILURE(Sciag());
  ModulZapisze(sizeof(TDanePolaczeniaSciagu), 296);
  Polaczenie(&MenuPolaczen::SciagRurowy, {1, 2, 3});
  ZnakMiejsca({{1, 2}, {2, 3}}, [&](const ui::RecordingCanvas& c) {
    EXPECT_TRUE(Kolko(c, Ekranu(2))) << c.Listing();
    const std::vector<std::pair<ui::TPoint, ui::TPoint>> oczekiwane{{Ekranu(1), Ekranu(2)}, {Ekranu(2), Ekranu(3)}};
    EXPECT_EQ(SzareLinie(c), oczekiwane) << c.Listing();
  });
}

// The envelope of the tie (the pull "1" and the load across "2", both
// variable, factor 1.5): the maximum led by N is the pull alone, N = 15
// (10 characteristic) with no shear in that combination; the load across
// leads one of the shear sets with V2 = 7.5 (5) and no axial force.
TEST_F(SciagStali, TieEnvelopeSetsLedByEachComponent) {
  ASSERT_NO_FATAL_FAILURE(Sciag(false, false, false, true));
  okno_->SpeedButtonObwiednia.Click();
  okno_->Warianty->SumujObw.Click();
  ModulZapisze(sizeof(TDanePolaczeniaSciagu), 296);
  Polaczenie(&MenuPolaczen::SciagRurowy, {3, 2, 1});
  TDanePolaczeniaSciagu r{};
  ASSERT_TRUE(RekordModulu(r)) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
  EXPECT_EQ(r.Tryb, 2);
  EXPECT_TRUE(r.Zestawy[0].SkladZMnoznikami.Tekst().empty()) << "no variant set";
  const TZestawSilSciagu& n = r.Zestawy[1];
  EXPECT_EQ(n.SkladZMnoznikami.Tekst(), "(1*1,5)");
  EXPECT_EQ(n.SkladBezMnoznikow.Tekst(), "(1)");
  const double oczekiwane[6] = {15, 10, 0, 0, 0, 0};
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(n.Sily[k], oczekiwane[k], 1e-3) << k;
  const TZestawSilSciagu& v = std::fabs(r.Zestawy[2].Sily[3]) > 1 ? r.Zestawy[2] : r.Zestawy[5];
  EXPECT_EQ(v.SkladBezMnoznikow.Tekst(), "(2)");
  EXPECT_NEAR(std::fabs(v.Sily[2]), 7.5, 1e-3);
  EXPECT_NEAR(std::fabs(v.Sily[3]), 5, 1e-3);
  EXPECT_NEAR(v.Sily[0], 0, 1e-3);
}

// Wrong ties: each shows its message, hands nothing to the module and is
// still recorded as a place.
TEST_F(SciagStali, BarsNotInLineAreRefused) {
  ASSERT_NO_FATAL_FAILURE(Sciag(false, true));
  ModulZapisze(sizeof(TDanePolaczeniaSciagu), 296);
  struct Przypadek {
    std::array<int, 3> Wezly;
    const char* Tekst;
  };
  // Picks 1, 2, 4 meet at 90°; the in-line picks find the third bar at 2.
  for (const Przypadek& p : {Przypadek{{1, 2, 4}, "Pręty muszą być współosiowe"},
                             Przypadek{{1, 2, 3}, "Muszą być tylko dwa pręty"}}) {
    SCOPED_TRACE(p.Tekst);
    wiadomosci.clear();
    Polaczenie(&MenuPolaczen::SciagRurowy, p.Wezly);
    EXPECT_TRUE(Wiadomosc("BŁĄD", p.Tekst)) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
    EXPECT_FALSE(fs::exists(folder_ / "rekord.bin"));
    okno_->SpeedButtonZakoncz.Click();
    ASSERT_FALSE(Miejsca().empty());
    EXPECT_EQ(Miejsca().back().Slowa[0], 10);
  }
}
TEST_F(SciagStali, BarsOfTwoSectionsAreRefused) {
  ASSERT_NO_FATAL_FAILURE(Sciag(true));
  ModulZapisze(sizeof(TDanePolaczeniaSciagu), 296);
  Polaczenie(&MenuPolaczen::SciagRurowy, {1, 2, 3});
  EXPECT_TRUE(Wiadomosc("BŁĄD", "Pręty muszą mieć taki sam przekrój"));
  EXPECT_FALSE(fs::exists(folder_ / "rekord.bin"));
}
TEST_F(SciagStali, ISectionIsNoTie) {
  ASSERT_NO_FATAL_FAILURE(Sciag(false, false, true));
  ModulZapisze(sizeof(TDanePolaczeniaSciagu), 296);
  Polaczenie(&MenuPolaczen::SciagRurowy, {1, 2, 3});
  EXPECT_TRUE(Wiadomosc("BŁĄD", "Pręt musi być z rury okrągłej", "kwadratowej lub prostokątnej"));
  EXPECT_FALSE(fs::exists(folder_ / "rekord.bin"));
}

// The column base on the portal frame's feet, hinged (no rotation held):
// "Podpora przegubowa", then the base all the same. The column 1–2 stands
// on its first node (sign −1), the column 3–4 on its second (+1); both
// signs make R1 the column's axial force at the foot: by hand −193.33 kN
// under foot 1 and −206.67 kN under foot 4, with the sideways 5 kN across
// and no moments.
class StopaStali : public PolaczeniaStali {
 protected:
  void Stopa(int wezel) {
    TFormWyniki& f = *okno_;
    f.SpeedButtonPolaczenia.Click();
    f.Wymiarowanie->MenuPol.StopaSlupa.Click();
    KliknijWezel(f, Stan().IndeksyWezlow.at(static_cast<std::size_t>(wezel)));
  }
  void RamaZeStopa(bool dwaPrzypadki = false) {
    ASSERT_NO_FATAL_FAILURE(Rama({}, dwaPrzypadki));
    fs::copy_file(QD6_MODUL_STOPY, program_ / "libPolStopa.so");
  }
  // A column of a rectangular tube 100x50x4 from the fixed foot 1 (0,0,0)
  // up to 2 (0,0,3), loaded at its top by 10 kN along +X and 20 kN down
  // (one case, factors 1.2 and 0.9); with `lezacy` a second bar lies on
  // the foot, from 1 to 3 (2,0,0).
  void Slup(bool lezacy) {
    Stal({RHS100x50x4()});
    std::vector<TWezel> wezly{{0, 0, 0}, {0, 0, 3}};
    std::vector<TPret> prety{Pret(1, 2)};
    if (lezacy) {
      wezly.push_back({2, 0, 0});
      prety.push_back(Pret(1, 3));
    }
    Zapisz(4, wezly, prety, {}, {Podpora(1, 1, {0, 2, 4})});
    Schematy({Obciazenie()});
    ASSERT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, {10, 0, -20})}), StanPliku::Ok);
    ASSERT_NO_FATAL_FAILURE(Otworz("libPolStopa.so", QD6_MODUL_STOPY));
  }
};

// The fixed foot of a tube column: no hinge warning; by hand the reaction
// holds the 20 kN load (R1 = −20, the column's axial force), the 10 kN
// across and the moment 10 · 3 = 30 kNm about the axis across the frame's
// plane, none about the column's axis. The tube's four dimensions go with
// its code 49. In the characteristic envelope of the one case the sets
// led by the forces and by the moment about Y (the one rotation held,
// set 6) are filled; those led by the moments about Z and X (sets 4 and 5)
// hold zeros.
TEST_F(StopaStali, FixedTubeColumnTakesTheMomentAndItsDimensions) {
  ASSERT_NO_FATAL_FAILURE(Slup(false));
  ModulZapisze(sizeof(TDanePolaczeniaStopy), sizeof(TDanePolaczeniaStopy) - 4);
  Stopa(1);
  EXPECT_FALSE(Wiadomosc("UWAGA", "Podpora przegubowa"));
  TDanePolaczeniaStopy r{};
  ASSERT_TRUE(RekordModulu(r)) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
  EXPECT_EQ(r.KodKatalogu, 49);
  EXPECT_EQ(r.Wiersz, -1);
  EXPECT_DOUBLE_EQ(r.d1, 100);
  EXPECT_DOUBLE_EQ(r.d2, 50);
  EXPECT_DOUBLE_EQ(r.d3, 4);
  EXPECT_DOUBLE_EQ(r.d4, 4);
  const double* c = r.Wariant.RCharakterystyczne;
  EXPECT_NEAR(c[0], -20, 1e-3);
  EXPECT_NEAR(std::hypot(c[1], c[2]), 10, 1e-3);
  EXPECT_NEAR(c[3], 0, 1e-6);
  EXPECT_NEAR(std::hypot(c[4], c[5]), 30, 1e-3);
  okno_->SpeedButtonZakoncz.Click();

  okno_->SpeedButtonObwiednia.Click();
  okno_->Warianty->SumujObw.Click();
  okno_->Warianty->CharakterObw.Click();
  ASSERT_TRUE(Stan().Menu.CharakterObw);
  fs::remove(folder_ / "rekord.bin");
  Stopa(1);
  ASSERT_TRUE(RekordModulu(r));
  for (int k : {0, 1, 2, 5}) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(r.Maksimum[k].R[0], -20, 1e-3);
    EXPECT_NEAR(std::hypot(r.Maksimum[k].R[4], r.Maksimum[k].R[5]), 30, 1e-3);
    EXPECT_EQ(r.Maksimum[k].SkladBezMnoznikow.Tekst(), "(1)");
  }
  for (int k : {3, 4})
    for (int i = 0; i < 6; ++i) EXPECT_EQ(r.Maksimum[k].R[i], 0) << k << " " << i;
}

// The computed base on the picture: a grey square of 40 x 40 pixels in the
// horizontal plane at the foot, its corners (±20, ±20, 0). The view on XZ
// sees the plane edge on: the corners land at (x − 20, y), (x + 20, y),
// (x + 20, y), (x − 20, y) of foot 1's screen point, and no member line.
TEST_F(StopaStali, ComputedBaseIsDrawnAsASquareInTheHorizontalPlane) {
  ASSERT_NO_FATAL_FAILURE(Slup(false));
  ModulZapisze(sizeof(TDanePolaczeniaStopy), sizeof(TDanePolaczeniaStopy) - 4);
  Stopa(1);
  ZnakMiejsca({}, [&](const ui::RecordingCanvas& c) {
    const ui::TPoint j = Ekranu(1);
    const std::vector<ui::TPoint> oczekiwane{{j.X - 20, j.Y}, {j.X + 20, j.Y}, {j.X + 20, j.Y}, {j.X - 20, j.Y}, {j.X - 20, j.Y}};
    EXPECT_EQ(SzarePlyty(c), std::vector<std::vector<ui::TPoint>>{oczekiwane}) << c.Listing();
    EXPECT_TRUE(SzareLinie(c).empty()) << c.Listing();
  });
}

// A second shown bar on the support: the base is refused, nothing handed
// over, no place recorded.
TEST_F(StopaStali, TwoBarsOnTheSupportAreRefused) {
  ASSERT_NO_FATAL_FAILURE(Slup(true));
  ModulZapisze(sizeof(TDanePolaczeniaStopy), sizeof(TDanePolaczeniaStopy) - 4);
  Stopa(1);
  EXPECT_TRUE(Wiadomosc("UWAGA", "W podporze jest więcej prętów", "Ogranicz model do słupów"));
  EXPECT_FALSE(fs::exists(folder_ / "rekord.bin"));
  okno_->SpeedButtonZakoncz.Click();
  EXPECT_TRUE(Miejsca().empty());
}

TEST_F(StopaStali, BaseRecordHoldsTheReactionsInTheColumnsAxes) {
  ASSERT_NO_FATAL_FAILURE(RamaZeStopa());
  struct Przypadek {
    int Wezel;
    double N;
  };
  for (const Przypadek& p : {Przypadek{1, -200 + 40.0 / 6}, Przypadek{4, -200 - 40.0 / 6}}) {
    SCOPED_TRACE(p.Wezel);
    wiadomosci.clear();
    fs::remove(folder_ / "rekord.bin");
    ModulZapisze(sizeof(TDanePolaczeniaStopy), sizeof(TDanePolaczeniaStopy) - 4);
    Stopa(p.Wezel);
    EXPECT_TRUE(Wiadomosc("UWAGA", "Podpora przegubowa"));
    TDanePolaczeniaStopy r{};
    ASSERT_TRUE(RekordModulu(r)) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
    EXPECT_EQ(r.Tryb, 1);
    EXPECT_EQ(r.NumerWezla, p.Wezel);
    EXPECT_EQ(r.KodKatalogu, 8) << "HEB 200";
    EXPECT_EQ(r.Wiersz, 5);
    for (double d : {r.d1, r.d2, r.d3, r.d4}) EXPECT_EQ(d, 0) << "an I-section has no dimensions here";
    const TZestawReakcjiStopy& z = r.Wariant;
    EXPECT_EQ(z.SkladZMnoznikami.Tekst(), "Obciążenie*(1,2)");
    EXPECT_EQ(z.SkladBezMnoznikow.Tekst(), "Obciążenie");
    const double* c = z.RCharakterystyczne;
    EXPECT_NEAR(c[0], p.N, 1e-3);
    EXPECT_NEAR(std::hypot(c[1], c[2]), 5, 1e-3);
    EXPECT_NEAR(std::fabs(c[1] * c[2]), 0, 1e-6) << "the sideways force along one axis";
    for (int k = 3; k < 6; ++k) EXPECT_NEAR(c[k], 0, 1e-6) << k;
    // Design values: the variant's upper factor on every component (1.2
    // stored as a single).
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(z.R[k], c[k] * 1.2, 1e-4) << k;
    for (int k = 0; k < 6; ++k) EXPECT_TRUE(r.Maksimum[k].SkladZMnoznikami.Tekst().empty()) << k;
  }
  okno_->SpeedButtonZakoncz.Click();
  const std::vector<TMiejscePolaczenia> m = Miejsca();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].Slowa[0], 11);
  EXPECT_EQ(m[0].Slowa[1], Stan().IndeksyWezlow.at(1));
  EXPECT_EQ(m[1].Slowa[1], Stan().IndeksyWezlow.at(4));
  for (int i = 2; i < 7; ++i) EXPECT_EQ(m[0].Slowa[i], 0) << i;
}

// The envelope at foot 1 (permanent 200 kN with factors 1.35 / 1.0, the
// sideways variable case with 1.5, summed, design values): the maximum led
// by the vertical reaction is the permanent case alone, 1.35 · 200 = 270 kN
// (R1 = −270), the minimum both cases, 1.0 · 200 − 1.5 · 6.667 = 190 kN
// (R1 = −190) with 1.5 · 5 = 7.5 kN across. The hinged support fills the
// sets led by the forces only; the sets led by the moments hold zeros and
// repeat the texts of the set before them.
TEST_F(StopaStali, BaseEnvelopeSetsLedByTheReactions) {
  ASSERT_NO_FATAL_FAILURE(RamaZeStopa(true));
  okno_->SpeedButtonObwiednia.Click();
  okno_->Warianty->SumujObw.Click();
  okno_->Warianty->ObliczenObw.Click();
  ASSERT_TRUE(Stan().Menu.ObliczenObw);
  ModulZapisze(sizeof(TDanePolaczeniaStopy), sizeof(TDanePolaczeniaStopy) - 4);
  const std::uint8_t wiodaca = BajtNaglowka(Stan().NaglowekZadania, OgWiodacaReakcji);
  Stopa(1);
  TDanePolaczeniaStopy r{};
  ASSERT_TRUE(RekordModulu(r)) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
  EXPECT_NE(r.Tryb, 1);
  EXPECT_TRUE(r.Wariant.SkladZMnoznikami.Tekst().empty());
  const TZestawReakcjiStopy &mx = r.Maksimum[0], &mn = r.Minimum[0];
  EXPECT_EQ(mx.SkladZMnoznikami.Tekst(), "(1*1,35)");
  EXPECT_NEAR(mx.R[0], -270, 1e-3);
  EXPECT_NEAR(std::hypot(mx.R[1], mx.R[2]), 0, 1e-3);
  EXPECT_EQ(mn.SkladZMnoznikami.Tekst(), "(1*1,35+2*1,5)");
  EXPECT_EQ(mn.SkladBezMnoznikow.Tekst(), "(1+2)");
  EXPECT_NEAR(mn.R[0], -190, 1e-3);
  EXPECT_NEAR(std::hypot(mn.R[1], mn.R[2]), 7.5, 1e-3);
  for (int k = 3; k < 6; ++k) {
    SCOPED_TRACE(k);
    for (int c = 0; c < 6; ++c) EXPECT_EQ(r.Maksimum[k].R[c], 0);
    for (int c = 0; c < 6; ++c) EXPECT_EQ(r.Minimum[k].R[c], 0);
    EXPECT_EQ(r.Maksimum[k].SkladZMnoznikami.Tekst(), r.Maksimum[2].SkladZMnoznikami.Tekst());
    EXPECT_EQ(r.Minimum[k].SkladBezMnoznikow.Tekst(), r.Minimum[2].SkladBezMnoznikow.Tekst());
  }
  EXPECT_EQ(BajtNaglowka(Stan().NaglowekZadania, OgWiodacaReakcji), wiodaca) << "the leading component restored";
}

// A node without a support and a missing module: the messages; the base
// of the missing module is still recorded.
TEST_F(StopaStali, WrongPickAndMissingModule) {
  ASSERT_NO_FATAL_FAILURE(Rama({}));
  Stopa(2);
  EXPECT_TRUE(Wiadomosc("UWAGA", "Wybierz węzeł z podporą"));
  EXPECT_TRUE(Stan().Polaczenia.WyborTrwa) << "the pick goes on";
  wiadomosci.clear();
  KliknijWezel(*okno_, Stan().IndeksyWezlow.at(1));
  EXPECT_TRUE(Wiadomosc("UWAGA", "Brak biblioteki libPolStopa.so"));
  okno_->SpeedButtonZakoncz.Click();
  ASSERT_EQ(Miejsca().size(), 1u);
  EXPECT_EQ(Miejsca()[0].Slowa[0], 11);
}

// The way in refuses what it cannot design, each with its message and no
// pick begun: a plane truss; a frame of two steel materials with the whole
// model shown (a fragment of one is asked for); a frame whose one material
// is not steel.
TEST_F(PolaczeniaStali, KrataNieMaPolaczen) {
  Stal({HEB200()});
  Zapisz(1, {{0, 0, 0}, {4, 0, 0}, {2, 0, 3}}, {Pret(1, 2), Pret(2, 3), Pret(3, 1)}, {},
         {Podpora(1, 1, {0, 2}), Podpora(2, 1, {2})});
  Schematy({Obciazenie()});
  ASSERT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(3, {0, 0, -10})}), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Otworz("libPolCiegno.so"));
  okno_->SpeedButtonPolaczenia.Click();
  EXPECT_TRUE(Wiadomosc("UWAGA", "W takim modelu nie liczy połączeń", "Zamień model na Ramę"));
  EXPECT_FALSE(Stan().Polaczenia.WyborTrwa);
}

// The kinds are one exclusive choice; "Stopa słupa" is a plain item beside
// them: choosing it keeps the kind ticked before, and it stays ticked when
// another kind is chosen.
TEST_F(PolaczeniaStali, ColumnBaseIsAPlainItemBesideTheKinds) {
  ASSERT_NO_FATAL_FAILURE(Rama());
  MenuPolaczen& m = okno_->Wymiarowanie->MenuPol;
  struct Krok {
    ui::MenuItem MenuPolaczen::*wybor;
    bool ciegno, stopa, slup;
  };
  for (const Krok& k : {Krok{&MenuPolaczen::Ciegno, true, false, false}, Krok{&MenuPolaczen::StopaSlupa, true, true, false},
                        Krok{&MenuPolaczen::BelkaSlupZaklad, false, true, true}}) {
    okno_->SpeedButtonPolaczenia.Click();
    (m.*k.wybor).Click();
    ASSERT_TRUE(Stan().Polaczenia.WyborTrwa);
    EXPECT_EQ(m.Ciegno.Checked(), k.ciegno) << (m.*k.wybor).Caption();
    EXPECT_EQ(m.StopaSlupa.Checked(), k.stopa) << (m.*k.wybor).Caption();
    EXPECT_EQ(m.BelkaSlupZaklad.Checked(), k.slup) << (m.*k.wybor).Caption();
  }
  // The next "Połączenia" shows the ticks as they were.
  okno_->SpeedButtonZakoncz.Click();
  okno_->SpeedButtonPolaczenia.Click();
  EXPECT_TRUE(m.StopaSlupa.Checked());
  EXPECT_TRUE(m.BelkaSlupZaklad.Checked());
}

// The places file read by "Połączenia" in the frame of nodes 1..4 and bars
// 1..3: a place naming node 9 is not loaded but stays on disk; a place of
// zeros passes; without the file the places read before stay; a file of
// places none of which is still there is erased.
TEST_F(PolaczeniaStali, PlacesFileKeepsWhatTheModelStillHas) {
  ASSERT_NO_FATAL_FAILURE(Rama());
  auto miejsce = [](std::array<std::int32_t, 7> s) {
    TMiejscePolaczenia m{};
    for (std::size_t i = 0; i < 7; ++i) m.Slowa[i] = s[i];
    return m;
  };
  const TMiejscePolaczenia zera = miejsce({3, 0, 0, 0, 0, 0, 0}), slup = miejsce({3, 3, 2, 1, 2, 3, 0}),
                           obcy = miejsce({1, 2, 9, 1, 0, 0, 0});
  const fs::path pol = folder_ / "Test.POL";
  ASSERT_EQ(PlikZadania(pol.string(), sizeof(TMiejscePolaczenia)).ZapiszWszystkie(std::vector{zera, obcy, slup}),
            StanPliku::Ok);
  okno_->SpeedButtonPolaczenia.Click();
  const auto& wczytane = Stan().Polaczenia.MiejscaPolaczenZPliku;
  ASSERT_EQ(wczytane.size(), 2u);
  auto rowne = [](const TMiejscePolaczenia& a, const TMiejscePolaczenia& b) {
    return std::equal(std::begin(a.Slowa), std::end(a.Slowa), std::begin(b.Slowa));
  };
  EXPECT_TRUE(rowne(wczytane[0], zera));
  EXPECT_TRUE(rowne(wczytane[1], slup));
  EXPECT_EQ(fs::file_size(pol), 3 * sizeof(TMiejscePolaczenia));
  EXPECT_TRUE(okno_->Wymiarowanie->MenuPol.UsunPlikPolaczen.Visible());
  // "Nie" to the deletion keeps the file and the places.
  odpowiedzi = {true};
  okno_->Wymiarowanie->MenuPol.UsunPlikPolaczen.Click();
  EXPECT_TRUE(Wiadomosc("PYTANIE", "Usunąć plik z opisem połączeń?"));
  EXPECT_EQ(fs::file_size(pol), 3 * sizeof(TMiejscePolaczenia));
  EXPECT_EQ(wczytane.size(), 2u);
  // The file gone: the places read stay, the deletion item goes.
  fs::remove(pol);
  okno_->SpeedButtonPolaczenia.Click();
  EXPECT_EQ(wczytane.size(), 2u);
  EXPECT_FALSE(okno_->Wymiarowanie->MenuPol.UsunPlikPolaczen.Visible());

  ASSERT_EQ(PlikZadania(pol.string(), sizeof(TMiejscePolaczenia)).ZapiszWszystkie(std::vector{obcy}), StanPliku::Ok);
  okno_->SpeedButtonPolaczenia.Click();
  EXPECT_FALSE(fs::exists(pol));
  EXPECT_TRUE(wczytane.empty());
  EXPECT_FALSE(okno_->Wymiarowanie->MenuPol.UsunPlikPolaczen.Visible());
}

TEST_F(PolaczeniaStali, DwieStaleWidoczneProszaOFragment) {
  ASSERT_NO_FATAL_FAILURE(Rama({"libPolCiegno.so"}));
  std::vector<TMaterial> mat = Rekordy<TMaterial>("MAT");
  ASSERT_EQ(mat.size(), 1u);
  mat.push_back(mat[0]);
  ASSERT_EQ(P().MAT.ZapiszWszystkie(mat), StanPliku::Ok);
  Stan().ElementyPretowe.at(1).Material = 2;
  okno_->LiczbaMaterialow = 2;
  okno_->SpeedButtonPolaczenia.Click();
  okno_->Wymiarowanie->MenuPol.Ciegno.Click();
  EXPECT_TRUE(Wiadomosc("UWAGA", "Wybierz fragment ze stali"));
  EXPECT_FALSE(Stan().Polaczenia.WyborTrwa);
}

TEST_F(PolaczeniaStali, MaterialNieStalowyOdrzucony) {
  ASSERT_NO_FATAL_FAILURE(Rama({"libPolCiegno.so"}));
  std::vector<TMaterial> mat = Rekordy<TMaterial>("MAT");
  ASSERT_EQ(mat.size(), 1u);
  mat[0].Rodzaj = static_cast<TRodzajMaterialu>(2);
  ASSERT_EQ(P().MAT.ZapiszWszystkie(mat), StanPliku::Ok);
  okno_->SpeedButtonPolaczenia.Click();
  okno_->Wymiarowanie->MenuPol.Ciegno.Click();
  EXPECT_TRUE(Wiadomosc("BŁĄD", "Wymiaruje tylko połączenia stalowe"));
  EXPECT_FALSE(Stan().Polaczenia.WyborTrwa);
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
  EXPECT_TRUE(okno_->Wymiarowanie->MenuPol.UsunPlikPolaczen.Visible());
  EXPECT_EQ(Stan().Polaczenia.MiejscaPolaczenZPliku.size(), 1u);
  odpowiedzi = {false};  // the second button, "Tak"
  okno_->Wymiarowanie->MenuPol.UsunPlikPolaczen.Click();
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
