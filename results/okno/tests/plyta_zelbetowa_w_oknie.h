#pragma once
// The plate of the road tests designed for reinforcement in the results
// window.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "common/rekordy_zbrojenia_plyt.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/okno/fragmenty/fragmenty_okna.h"
#include "results/okno/przebicie/dialog_przebicia.h"
#include "results/okno/przebicie/przebicie_okna.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "results/okno/zelbet/zelbet_okna.h"
#include "ui/klawisze.h"

namespace qd6::droga {

class PlytaZelbetowaWOknie : public PlytaWOknie {
 protected:
  // The plate under `razy` times its weight, solved and opened in the
  // window; the design entry of the results window names the concrete of
  // the designed elements before the RC command runs.
  // `poObliczeniu` changes the task files between the solution and the
  // opening of the window.
  TFormWyniki& PlytaRozwiazana(double razy, const std::function<void()>& poObliczeniu = {}) {
    Plyta();
    if (przedObliczeniem) przedObliczeniem();
    std::vector<TMaterial> mat;
    EXPECT_EQ(P_().MAT.CzytajWszystkie(mat), StanPliku::Ok);
    mat[0].CiezarObjetosciowy = static_cast<float>(razy * kGamma);
    EXPECT_EQ(P_().MAT.ZapiszWszystkie(mat), StanPliku::Ok);
    Licz(odpowiedziSolvera);
    if (poObliczeniu) poObliczeniu();
    TFormWyniki& f = Otworz(false);
    wyniki::UstawMaterialZelbetu(wyniki::Stan(), 1);
    return f;
  }
  // The same designed by "Żelbet SGN": the first press opens the data
  // dialog, whose OK designs the plate and shows its reinforcement layer
  // without a menu; the second press pops the menu up.
  TFormWyniki& PlytaZaprojektowana(double razy, const std::function<void()>& poObliczeniu = {}) {
    TFormWyniki& f = PlytaRozwiazana(razy, poObliczeniu);
    wyniki::Wyniki& w = wyniki::Stan();
    wyniki::ZelbetOkna& Z = *P().Zelbet;
    int menu = 0;
    Z.Menu.Menu.OnPopup = [&menu](::ui::Component*) { ++menu; };
    f.SpeedButtonZelbet.Click();
    EXPECT_FALSE(w.ZelbetPlyt.ZbrojenieWPunktach.empty()) << (komunikaty.empty() ? "" : komunikaty.front());
    EXPECT_TRUE(w.Warstwa.Zbrojenie);
    EXPECT_EQ(menu, 0);
    f.SpeedButtonZelbet.Click();
    Z.Menu.Menu.OnPopup = nullptr;
    EXPECT_EQ(menu, 1);
    return f;
  }
  // The designed plate split into `miejsca` places (2 or 3) across x:
  // below 2 m, below 4 m, the rest; the sets described "A", "B", "C", the
  // places of the points kept in memory and in .ZBP.
  static int MiejsceX(double x) { return x < 2 ? 1 : x < 4 ? 2 : 3; }
  void PodzielNaMiejsca(int miejsca) {
    wyniki::Wyniki& w = wyniki::Stan();
    std::vector<TZbrojenieObszaru> zbo;
    ASSERT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).CzytajWszystkie(zbo), StanPliku::Ok);
    zbo.resize(static_cast<std::size_t>(miejsca), zbo.at(0));
    const char* opisy[3] = {"A", "B", "C"};
    for (int k = 0; k < miejsca; ++k) zbo[static_cast<std::size_t>(k)].Opis.Ustaw(opisy[k]);
    ASSERT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).ZapiszWszystkie(zbo), StanPliku::Ok);
    for (double x = 0.25; x < kA; x += 0.5)
      for (double y = 0.25; y < kA; y += 0.5)
        w.ZelbetPlyt.ZbrojenieWPunktach[static_cast<std::size_t>(ElementW(w, x, y) - 1)].Miejsce =
            static_cast<std::uint8_t>(std::min(miejsca, MiejsceX(x)));
    ASSERT_EQ(w.Plik("ZBP", sizeof(TZbrojeniePlyty)).ZapiszWszystkie(w.ZelbetPlyt.ZbrojenieWPunktach), StanPliku::Ok);
  }
  // "Nowe miejsce" > "Wybór oknem" of the plate as a user takes it to the
  // pick of the place: every element shown, the fragment window dragged
  // round the whole plate and kept.
  void WyborOknemCalejPlyty() {
    wyniki::Wyniki& w = wyniki::Stan();
    P().Zelbet->Pozycja("WyborOknemPow")->Click();
    ASSERT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz fragment");
    const ui::TPoint a = Ekran(0, 0), b = Ekran(kA, kA);
    okno->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, std::min(a.X, b.X) - 3, std::min(a.Y, b.Y) - 3);
    okno->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, std::max(a.X, b.X) + 3, std::max(a.Y, b.Y) + 3);
    okno->Fragmenty->ZostawFrag.Click();
  }
  // The designed plate with the punching dialog opened on the test load at
  // the centre node (its node number returned in `wezel`).
  TFormWyniki& PrzebicieWSrodku(int& wezel) {
    TFormWyniki& f = PlytaZaprojektowana(3);
    wezel = (kN / 2) * (kN + 1) + kN / 2 + 1;
    if (::testing::Test::HasFatalFailure()) return f;
    wyniki::Wyniki& w = wyniki::Stan();
    f.SpeedButtonMenu.Click();
    f.SpeedButtonWymiar.Click();
    EXPECT_TRUE(f.SpeedButtonSlup.Visible()) << (komunikaty.empty() ? "" : komunikaty.front());
    f.SpeedButtonSlup.Click();
    if (!f.Przebicia) return f;
    if (!f.Przebicia->SilaTest.Checked()) f.Przebicia->SilaTest.Click();
    const ui::TPoint e = w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(Pozycja(wezel) - 1));
    Rysunek().Clear();
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, 0, e.X, e.Y);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, 0, e.X, e.Y);
    return f;
  }
  // The test force of the open punching dialog raised by 5 % steps, typed
  // with Enter, until the verdict asks for stirrups.
  static void SilaTestowaDoStrzemion(wyniki::TFormPrzebicie& d) {
    for (double P = 20; P < 20000 && !d.GroupBoxStrz.Visible(); P *= 1.05) {
      d.EditSilaPZ.SetText(std::to_string(static_cast<int>(P)));
      d.PressKey(&d.EditSilaPZ, ui::VK_RETURN, 0, 13);
    }
    ASSERT_TRUE(d.GroupBoxStrz.Visible()) << d.LabelWynik1.Caption();
  }
  // What the next plate does between writing the model and solving it.
  std::function<void()> przedObliczeniem;
  // The next plate's concrete C25/30 to PN-EN (class 4 of the EN list, on
  // quartzite), so that the RC command designs it to PN-EN.
  void BetonC2530() {
    przedObliczeniem = [this] {
      std::vector<TMaterial> mat;
      ASSERT_EQ(P_().MAT.CzytajWszystkie(mat), StanPliku::Ok);
      mat[0].Nazwa.Ustaw("Beton C25/30");
      mat[0].Rodzaj = TRodzajMaterialu::BetonEN;
      mat[0].Klasa = 4;
      mat[0].Kruszywo = 1;
      ASSERT_EQ(P_().MAT.ZapiszWszystkie(mat), StanPliku::Ok);
    };
  }
  // The answers to the messages of its solution (script lines).
  std::string odpowiedziSolvera;
  // The full range of the menu as a user takes it in the RC mode: the menu
  // button pressed, then "Żelbet SGN" once more, which builds the RC menu
  // anew.
  void PelneMenu() {
    if (!okno->SpeedButtonMenu.Down()) okno->SpeedButtonMenu.Click();
    ASSERT_TRUE(okno->SpeedButtonMenu.Down());
    okno->SpeedButtonZelbet.Click();
  }
  // The designed plate's map of the required bottom X steel areas (the
  // areas are an item of the full menu).
  void MapaDolnychX() {
    PelneMenu();
    wyniki::ZelbetOkna& Z = *P().Zelbet;
    for (const char* n : {"PlytaDX", "NiezbedneZbr", "PolaZbrojenia", "MapyZelb"}) Z.Pozycja(n)->Click();
  }
  // The designed plate's bottom X map, without the design's notes (the
  // load case has no design factors).
  TFormWyniki& PlytaZMapa(double razy = 3) {
    TFormWyniki& f = PlytaZaprojektowana(razy);
    MapaDolnychX();
    komunikaty.clear();
    return f;
  }
  // A click on the menu item with the dialog of type D answered by
  // `odpowiedz` (the other dialogs as the fixture answers them); how many
  // dialogs of that type opened.
  template <class D>
  int KlikZDialogiem(ui::MenuItem& pozycja, const std::function<void(D&)>& odpowiedz) {
    return ZDialogiem<D>([&pozycja] { pozycja.Click(); }, odpowiedz);
  }
  // The same for any user action (a click, a window dragged).
  template <class D>
  int ZDialogiem(const std::function<void()>& akcja, const std::function<void(D&)>& odpowiedz) {
    auto poprzedni = ui::App().ModalHandler;
    int dialogi = 0;
    ui::App().ModalHandler = [&](ui::Form& f) {
      if (auto* d = dynamic_cast<D*>(&f)) {
        ++dialogi;
        odpowiedz(*d);
        return;
      }
      poprzedni(f);
    };
    akcja();
    ui::App().ModalHandler = poprzedni;
    return dialogi;
  }
  // A window dragged in the picture from the centre of the element nearest
  // (x1, y1) to that nearest (x2, y2).
  void OknoWyboru(double x1, double y1, double x2, double y2) {
    wyniki::Wyniki& w = wyniki::Stan();
    const ui::TPoint a = w.Rysunek.SrodkiPlaskichEkranu.at(static_cast<std::size_t>(ElementW(w, x1, y1) - 1));
    const ui::TPoint b = w.Rysunek.SrodkiPlaskichEkranu.at(static_cast<std::size_t>(ElementW(w, x2, y2) - 1));
    okno->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, std::min(a.X, b.X) - 2, std::min(a.Y, b.Y) - 2);
    okno->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, std::max(a.X, b.X) + 2, std::max(a.Y, b.Y) + 2);
  }
  // .RYP read back: the one record the PN-B plate crack dialog writes for
  // the task's one load case (variant 1, a load, normal cement, the one
  // history line of 28 days at 20 °C), every other byte zero.
  static void SprawdzJedenRekordRys(std::uint8_t trwanie, std::int32_t t0, std::int32_t t, std::int32_t wilgotnosc,
                                    std::uint8_t zewnatrz) {
    std::vector<TRysaPlyty> ryp;
    ASSERT_EQ(wyniki::Stan().Plik("RYP", sizeof(TRysaPlyty)).CzytajWszystkie(ryp), StanPliku::Ok);
    ASSERT_EQ(ryp.size(), 1u);
    TRysaPlyty o{};
    o.Wariant = 1, o.Trwanie = trwanie, o.Dzialanie = 1, o.Cement = 1;
    o.T0 = t0, o.T = t, o.Wilgotnosc = wilgotnosc, o.Strona = zewnatrz;
    o.Okresy[0] = 28, o.Temperatury[0] = 20;
    const TRysaPlyty& r = ryp[0];
    EXPECT_EQ(r.Wariant, o.Wariant);
    EXPECT_EQ(r.Trwanie, o.Trwanie);
    EXPECT_EQ(r.T0, o.T0);
    EXPECT_EQ(r.T, o.T);
    EXPECT_EQ(r.Wilgotnosc, o.Wilgotnosc);
    EXPECT_EQ(r.Strona, o.Strona);
    EXPECT_EQ(r.Okresy[0], 28);
    EXPECT_EQ(r.Temperatury[0], 20);
    EXPECT_EQ(std::memcmp(&r, &o, sizeof o), 0) << "the other fields and the unused bytes";
  }
  // The hand design of the bottom X steel of the B25 / B500SP set for a
  // moment M (kNm/m) with bars of φ mm under a 25 mm cover: d = h − 0.025
  // − φ/2000, the rectangular stress block: μ = M / (b d² fcd),
  // ξ = 1 − √(1 − 2μ), A = M / (fyd d (1 − ξ/2)) in mm²/m. The bottom Y
  // layer lies on the X bars (φX mm): d = h − 0.025 − φX/1000 − φ/2000.
  static double PoleDolne(double M, double d) {
    const double fcd = 20 / 1.5;
    const double mi = M / (d * d * fcd * 1000), xi = 1 - std::sqrt(1 - 2 * mi);
    return M * 1000 / (d * 420 * (1 - xi / 2));
  }
  static double PoleDolneX(double M, double fi = 8) { return PoleDolne(M, kH - 0.025 - fi / 2000); }
  static double PoleDolneY(double M, double fi = 8, double fiX = 8) {
    return PoleDolne(M, kH - 0.025 - fiX / 1000 - fi / 2000);
  }
  // The same at the centre of the plate under `razy` times its weight with
  // the set's 8 mm bars (d = 0.171 m for X, 0.163 m for Y).
  static double PoleSrodka(double razy) { return PoleDolneX(razy * Navier(2.75, 2.75).Mx); }
  static double PoleSrodkaY(double razy) { return PoleDolneY(razy * Navier(2.75, 2.75).Mx); }
};

}  // namespace qd6::droga
