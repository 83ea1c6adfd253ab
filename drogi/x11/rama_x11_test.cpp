// The plane frame of "Pierwsze kroki" walked in the real windows as a new
// user walks it: in the editor's window the start "Obszar początkowy" with
// "Siatka punktów", the bars drawn by clicks at the grid's crossings (a
// portal of columns 4 m and a beam of 6 m with a node at its middle),
// "Stal..", the section by "Parametry.." ("M" down; the first material and
// the first section go to every bar), rigid supports at the
// feet, one load case of a force P = 20 kN down at the beam's middle,
// "Obliczenia"; in the real Kalder6's window "Licz"; in the results window
// the bar forces and the displacements listed.
//
// By hand (slope deflection, the sections of IPE 300 as typed: I = 8356
// cm⁴, A = 53,8 cm², E = 210 GPa, no shear deformation): the corners turn
// alike, (4EI/h + 2EI/L) θ = PL/8 = 15 kNm gives θ = 11,25/EI; the beam's
// end moment and the column's top 11,25 kNm, the feet 5,625 kNm, the beam's
// middle PL/4 − 11,25 = 18,75 kNm; the vertical reactions P/2 = 10 kN, the
// horizontal (11,25 + 5,625)/4 = 4,21875 kN. The middle of the beam sinks by
// PL³/48EI − M L²/8EI = 39,375/EI = 2,244 mm, plus the columns' shortening
// P h/(2EA) = 0,035 mm.
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "drogi/x11/droga_x11.h"
#include "results/okno/menu_ugiec_okna.h"
#include "results/okno/prety/prety_okna.h"
#include "editor/okno/podpory/dialogi_podpor.h"
#include "editor/okno/podpory/podpory_okna.h"
#include "editor/okno/przekroje/dialogi_przekrojow.h"
#include "editor/okno/przekroje/przekroje_okna.h"
#include "results/listy/okno_listy.h"
#include "results/okno/tests/x11/klik_okna.h"

namespace qd6::drogi {
namespace {

using namespace ui::testy;
using edytor::TFormDane;

class RamaX11 : public DrogaX11 {};

TEST_F(RamaX11, PierwszeKrokiDoWykresowIList) {
  ASSERT_NO_FATAL_FAILURE(NoweZadanie(4));
  TFormDane f(edytor::StanEdytora(), {(folder_ / "Test").string()});
  auto& e = edytor::StanEdytora();

  // The portal drawn on the grid; "Materiał", "Stal..".
  ASSERT_NO_FATAL_FAILURE(PortalNaSiatce(f));
  ASSERT_NO_FATAL_FAILURE(StalZMenu(f));

  // "M" down, "Przekrój", "Parametry..": the IPE 300 typed, OK.
  ASSERT_NO_FATAL_FAILURE(PelnyZakres(f));
  ui::TPoint pA, pJs, pJy, pJz;
  {
    edytor::TFormPrzekroj wzor(E(), true);
    pA = Srodek(wzor.EditA), pJs = Srodek(wzor.EditJs), pJy = Srodek(wzor.EditJy), pJz = Srodek(wzor.EditJz);

  }
  MiejsceKontrolki okPrzekroju("TFormPrzekroj", "ButtonOK");
  ASSERT_NO_FATAL_FAILURE(WybierzZMenu(f, f.SpeedButtonPrzek, f.PrzekrojeIGrubosci->PopupMenuPrzekroje,
                                       {&f.PrzekrojeIGrubosci->ParametryPrz}, [&](Uzytkownik& u) {
                                         const unsigned long d = u.Okno("Parametry przekrojowe");
                                         if (d == 0) return;
                                         u.Aktywuj(d);
                                         Wpisz(u, d, pA, Klawisze("53,8"));
                                         Wpisz(u, d, pJs, Klawisze("20,1"));
                                         Wpisz(u, d, pJy, Klawisze("8356"));
                                         Wpisz(u, d, pJz, Klawisze("8356"));
                                         const ui::TPoint ok = okPrzekroju.Czekaj();
                                         u.Kliknij(d, ok.X, ok.Y);
                                         u.Zamkniete("Parametry przekrojowe");
                                       }));
  // The first section goes to every bar.
  ASSERT_TRUE(Czekaj([&] { return e.LiczbaPrzekrojow == 1; }, 5000));
  for (const TPret& p : e.ElementyPretowe) EXPECT_EQ(p.Przekroj, 1);
  for (const TPret& p : e.ElementyPretowe) EXPECT_EQ(p.Material, 1);

  // "Podpory", "Sztywne..": X, Z and YY at both feet, "Zakończ"; the
  // symbols are drawn as they are given.
  ASSERT_NO_FATAL_FAILURE(SztywneStopyPortalu(f));
  ASSERT_GT(f.StatusBar1.Panels.size(), 3u);
  EXPECT_EQ(f.StatusBar1.Panels[3].Text, " Podpór:2");
  EXPECT_TRUE(Czekaj([&] { return PikseleSymboli(f) > 0; })) << "the supports are not drawn";

  // One load case: P = 20 kN down at the beam's middle.
  ASSERT_NO_FATAL_FAILURE(SilaWSrodkuBelki(f));
  std::vector<TSilaSkupiona> sku;
  ASSERT_EQ(E().Pliki().SKU.CzytajWszystkie(sku), StanPliku::Ok);
  ASSERT_EQ(sku.size(), 1u);
  EXPECT_FLOAT_EQ(sku[0].P[2], -20.0f);

  // "Obliczenia" ("M" down: the analysis dialog, OK); the editor closes.
  ASSERT_NO_FATAL_FAILURE(ObliczeniaWOknie(f));
  const std::vector<std::string> start = LiczWOknieSolvera();
  ASSERT_FALSE(start.empty()) << "the solver did not start the results program";

  // The results window: "Siły wew.", "Lista wartości", a window over the
  // frame, "Zakończ"; the list's lines read while it is shown, then its OK.
  ASSERT_NO_FATAL_FAILURE(OtworzWyniki());
  // The results program was given the static results of the task, in the
  // task's folder.
  EXPECT_EQ(start, (std::vector<std::string>{"Test.PRS", folder_.string()}));
  // The lists give the design values: the case's partial factor 1,35.
  constexpr double g = 1.35;
  const auto blisko = [](double v, double oczekiwana, double wzgledna) {
    return std::abs(std::abs(v) - oczekiwana) <= wzgledna * oczekiwana;
  };
  // The bar forces: per bar a line "nr N T M" at its start and "N T M" at
  // its end. The hand values leave out the beam's shortening, which eases
  // the feet by under 1 %.
  {
    const std::vector<std::string> linie =
        ListaWynikow(*wyniki_, wyniki_->SpeedButtonSily, wyniki_->Prety->PopupMenuSilyWew, wyniki_->Prety->ListaSW);
    ASSERT_EQ(linie.size(), 8u) << ::testing::PrintToString(linie);
    std::map<int, std::vector<double>> sily;
    for (std::size_t i = 0; i + 1 < linie.size(); i += 2) {
      std::vector<double> a = Liczby(linie[i]);
      const std::vector<double> b = Liczby(linie[i + 1]);
      ASSERT_EQ(a.size(), 4u) << linie[i];
      ASSERT_EQ(b.size(), 3u) << linie[i + 1];
      const int nr = static_cast<int>(a[0]);
      a.erase(a.begin());
      a.insert(a.end(), b.begin(), b.end());
      sily[nr] = a;
    }
    ASSERT_EQ(sily.size(), 4u);
    const double Nslupa = g * 10, H = g * 4.21875, Mnaroza = g * 11.25, Mstopy = g * 5.625, Mprzesla = g * 18.75;
    for (int slup : {1, 4}) {
      const std::vector<double>& s = sily[slup];
      const double stopa = slup == 1 ? s[2] : s[5], glowica = slup == 1 ? s[5] : s[2];
      EXPECT_TRUE(blisko(s[0], Nslupa, 0.005) && blisko(s[3], Nslupa, 0.005)) << "column " << slup;
      EXPECT_TRUE(blisko(s[1], H, 0.015) && blisko(s[4], H, 0.015)) << "column " << slup;
      EXPECT_TRUE(blisko(stopa, Mstopy, 0.015)) << "column " << slup << " foot " << stopa;
      EXPECT_TRUE(blisko(glowica, Mnaroza, 0.01)) << "column " << slup << " top " << glowica;
    }
    for (int polowa : {2, 3}) {
      const std::vector<double>& s = sily[polowa];
      const double naroze = polowa == 2 ? s[2] : s[5], srodek = polowa == 2 ? s[5] : s[2];
      EXPECT_TRUE(blisko(s[0], H, 0.015) && blisko(s[3], H, 0.015)) << "beam " << polowa;
      EXPECT_TRUE(blisko(s[1], g * 10, 0.005) && blisko(s[4], g * 10, 0.005)) << "beam " << polowa;
      EXPECT_TRUE(blisko(naroze, Mnaroza, 0.01)) << "beam " << polowa << " corner " << naroze;
      EXPECT_TRUE(blisko(srodek, Mprzesla, 0.01)) << "beam " << polowa << " middle " << srodek;
    }
  }
  // The displacements (mm, characteristic): the feet still, the corners
  // sunk by the columns' shortening P h/(2EA) = 0,0354 mm and drawn in by
  // half the beam's shortening H L/(2EA) = 0,0112 mm, the middle 2,279 mm.
  {
    const std::vector<std::string> linie =
        ListaWynikow(*wyniki_, wyniki_->SpeedButtonUgiecia, wyniki_->MenuUgiec->PopupMenuUgiecia, wyniki_->MenuUgiec->ListaUgNew);
    ASSERT_EQ(linie.size(), 5u) << ::testing::PrintToString(linie);
    std::map<int, std::vector<double>> u;
    for (const std::string& l : linie) {
      const std::vector<double> v = Liczby(l);
      ASSERT_EQ(v.size(), 3u) << l;
      u[static_cast<int>(v[0])] = {v[1], v[2]};
    }
    for (int stopa : {1, 5}) EXPECT_TRUE(std::abs(u[stopa][0]) < 1e-9 && std::abs(u[stopa][1]) < 1e-9) << stopa;
    for (int naroze : {2, 4}) {
      EXPECT_TRUE(blisko(u[naroze][0], 0.0112, 0.02)) << naroze << " " << u[naroze][0];
      EXPECT_TRUE(blisko(u[naroze][1], 0.0354, 0.02)) << naroze << " " << u[naroze][1];
    }
    EXPECT_NEAR(u[3][0], 0.0, 1e-9);
    EXPECT_TRUE(blisko(u[3][1], 2.279, 0.01)) << u[3][1];
  }
  // The reactions at the feet: P/2 up and the horizontal thrust.
  {
    const std::vector<std::string> linie = ListaWynikow(*wyniki_, wyniki_->SpeedButtonReakcje,
                                                        wyniki_->PopupMenuReakcje, wyniki_->ListaReakcji, "TFormProfilRea");
    ASSERT_EQ(linie.size(), 2u) << ::testing::PrintToString(linie);
    for (const std::string& l : linie) {
      const std::vector<double> v = Liczby(l);
      ASSERT_GE(v.size(), 3u) << l;
      EXPECT_TRUE(v[0] == 1 || v[0] == 5) << l;
      EXPECT_TRUE(blisko(v[1], g * 4.21875, 0.015)) << l;
      EXPECT_TRUE(blisko(v[2], g * 10, 0.005)) << l;
    }
  }
}

}  // namespace
}  // namespace qd6::drogi
