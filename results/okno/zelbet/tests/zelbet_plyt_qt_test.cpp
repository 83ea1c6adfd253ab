// The RC design of the plate in the real window: "Żelbet SGN" pressed by a
// mouse click on its button, the data dialog answered with OK, and the
// reinforcement menu that the same press pops up answered by a click on
// "Dolne Y"; the picture then shows the bottom Y steel.
#include <QApplication>

#include <array>
#include <chrono>
#include <thread>
#include <functional>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/rekordy_solvera.h"
#include "common/rekordy_wynikow.h"
#include "platform/kodowanie.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "results/okno/menu_widoku_okna.h"
#include "results/okno/okno_zestawienia.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_powloki_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi.h"
#include "results/design/zelbet_plyt/zelbet_plyt_inny_algorytm.h"
#include "results/design/zelbet_plyt/zelbet_plyt_otulenia_powloki.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_dialog.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_powloki.h"
#include "ui/canvas_recording.h"
#include "results/rysunki/rysunek.h"
#include "results/design/zelbet_plyt/zelbet_plyt_strefy.h"
#include "results/dialogi/frag_mat.h"
#include "testy_wsparcie/model_solvera.h"
#include "results/dialogi/wybor_osi.h"
#include "results/listy/okno_listy.h"
#include "results/okno/tests/menu_qt.h"
#include "results/okno/fragmenty/fragmenty_okna.h"
#include "results/okno/zelbet/obszar_powloki_okna.h"
#include "results/okno/zelbet/rysy_okna.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "results/tests/zadanie_qt.h"
#include "results/okno/grunt/fundamenty_okna.h"

namespace qd6::droga {
namespace {

// A real left click at a point of the picture.
void KliknijW(ui::PaintBox& p, ui::TPoint q) {
  QWidget* w = ui::qt::WidgetOf(p);
  const QPointF a(q.X, q.Y);
  QMouseEvent down(QEvent::MouseButtonPress, a, w->mapToGlobal(a), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent up(QEvent::MouseButtonRelease, a, w->mapToGlobal(a), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &down);
  QCoreApplication::sendEvent(w, &up);
}

// A real window dragged 3 pixels about a point of the picture.
void PrzeciagnijW(ui::PaintBox& p, ui::TPoint s) {
  wyniki::testy::PrzeciagnijMysza(ui::qt::WidgetOf(p), QPointF(s.X - 3, s.Y - 3), QPointF(s.X + 3, s.Y + 3));
  ui::App().ProcessMessages();
}

class ZelbetPlytyQt : public wyniki::testy::ZadanieQt<PlytaZelbetowaWOknie> {
 protected:
  // The shell of the Navier square under three times its weight, solved
  // by the real Kalder6, opened in the results window; `poObliczeniu`
  // changes the task files between the solution and the opening.
  TFormWyniki& PowlokaZCiezarem(const std::function<void()>& poObliczeniu = {}) {
    PowlokaPodparta();
    std::vector<TMaterial> mat;
    EXPECT_EQ(P_().MAT.CzytajWszystkie(mat), StanPliku::Ok);
    mat.at(0).CiezarObjetosciowy = static_cast<float>(3 * kGamma);
    EXPECT_EQ(P_().MAT.ZapiszWszystkie(mat), StanPliku::Ok);
    TylkoCiezar();
    Licz();
    if (poObliczeniu) poObliczeniu();
    TFormWyniki& f = Otworz(false);
    ui::App().ProcessMessages();
    // The view is set as the window opens; on a busy machine the picture
    // may not have its size yet at that moment, and then the view is set
    // again as a user would, by "Rzut na XY", once the window has it.
    const auto koniec = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (int proba = 0; wyniki::Stan().Rysunek.PunktyEkranu.empty() && std::chrono::steady_clock::now() < koniec;
         ++proba) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      ui::App().ProcessMessages();
      if (proba % 20 == 19) f.MenuWidoku->RzutNaXY.Click();
    }
    return f;
  }
  // A shell region picked as a user picks it: `odpowiedzi` answer the
  // popups that "Żelbet SGN" opens, `przed` looks at the pick once it runs,
  // the three nodes (grid indices) are clicked in the picture, then
  // "Zakończ". The shell data dialog, when it opens, is read by `dialog`
  // and answered by OK; the menu that follows the design is closed by
  // Escape. How many data dialogs opened. The design starts from
  // `przycisk` ("Żelbet SGN" when not given).
  int ObszarPowloki(TFormWyniki& f, std::vector<QString> odpowiedzi, const std::vector<std::pair<int, int>>& wezly,
                    const std::function<void(wyniki::TFormDaneZelbO&)>& dialog = {},
                    const std::function<void()>& przed = {}, ui::SpeedButton* przycisk = nullptr) {
    wyniki::Wyniki& w = wyniki::Stan();
    // A new place is offered with the full menu.
    if (!odpowiedzi.empty() && odpowiedzi.front() == "Nowe miejsce" && !f.SpeedButtonMenu.Down()) {
      Kliknij(ui::qt::WidgetOf(f.SpeedButtonMenu));
      ui::App().ProcessMessages();
    }
    wyniki::testy::OdpowiedziMenuQt menu;
    menu.Odpowiedz(std::move(odpowiedzi));
    Kliknij(ui::qt::WidgetOf(przycisk ? *przycisk : f.SpeedButtonZelbet));
    ui::App().ProcessMessages();
    if (przed) przed();
    // The pick may turn the view (the cylinder's "Pionowa Z"): the nodes'
    // screen points exist again once the window has repainted, which a busy
    // machine can delay past one turn of the message loop.
    const std::size_t wezlySiatki = static_cast<std::size_t>((kN + 1) * (kN + 1));
    // The wait is for the paint, however late it comes: the picture is
    // asked for again now and then, as a window uncovered again asks.
    const auto koniec = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (int proba = 0; w.Rysunek.PunktyEkranu.size() < wezlySiatki && std::chrono::steady_clock::now() < koniec;
         ++proba) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      ui::App().ProcessMessages();
      if (proba % 50 == 49) f.PaintBoxSzkic.Invalidate();
    }
    EXPECT_GE(w.Rysunek.PunktyEkranu.size(), wezlySiatki) << "the picture was never drawn";
    if (w.Rysunek.PunktyEkranu.size() < wezlySiatki) return 0;
    for (auto [i, j] : wezly)
      KliknijW(f.PaintBoxSzkic, w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(j * (kN + 1) + i)));
    auto poprzedni = ui::App().ModalHandler;
    int dialogi = 0;
    ui::App().ModalHandler = [&](ui::Form& forma) {
      auto* d = dynamic_cast<wyniki::TFormDaneZelbO*>(&forma);
      if (!d) return poprzedni(forma);
      ++dialogi;
      ui::App().ProcessMessages();
      if (dialog) dialog(*d);
      Kliknij(ui::qt::WidgetOf(d->ButtonOK));
      ui::App().ProcessMessages();
    };
    menu.Odpowiedz({""});
    Kliknij(ui::qt::WidgetOf(f.SpeedButtonZakoncz));
    ui::App().ProcessMessages();
    ui::App().ModalHandler = poprzedni;
    return dialogi;
  }
  // The solved shell's nodes, as the results read them (.WES), moved
  // before the window opens to the points `punkt` gives for their grid
  // indices (i along x, j along y).
  void PrzeniesWezly(const std::function<TWezel(int, int)>& punkt) {
    std::size_t ile = 0;
    ASSERT_NO_FATAL_FAILURE(qd6::test::PrzepiszWezlySolvera((folder_ / "Test.WES").string(), [&](auto& w) {
      ile = w.size();
      for (TDaneSolveraWES& r : w) {
        const int n = r.Wezel - 1;
        const TWezel q = punkt(n % (kN + 1), n / (kN + 1));
        r.x = q.x, r.y = q.y, r.z = q.z;
      }
    }));
    ASSERT_EQ(ile, static_cast<std::size_t>((kN + 1) * (kN + 1)));
  }
  // The shell flat up to x = 3 m and then bent down round an axis along y
  // through (3; y; −R), R = 6/π m, so that its last 3 m make a quarter
  // of a cylinder: node i ≥ 6 at θ = (i − 6)·0,5/R, x = 3 + R·sin θ,
  // z = −R·(1 − cos θ). A node of the flat part at x = 2,5 m lies
  // √(0,25 + R²) − R = 0,064 m off that cylinder, beyond the pick accuracy.
  static constexpr double kRWalca = 6 / M_PI;
  TFormWyniki& PowlokaZWalcem() {
    return PowlokaZCiezarem([this] {
      PrzeniesWezly([](int i, int j) {
        const double y = 0.5 * j;
        if (i <= 6) return TWezel{0.5 * i, y, 0};
        const double t = (i - 6) * 0.5 / kRWalca;
        return TWezel{3 + kRWalca * std::sin(t), y, -kRWalca * (1 - std::cos(t))};
      });
    });
  }
  // The shell made a quarter of an upright cone about the z axis: node
  // (i, j) at the angle φ = i·π/24 and, for j ≤ 8, at s = 0,5·j m along a
  // generatrix at 30° to the axis (r = 3 + s/2, z = s·cos 30°); the rows
  // beyond run out level as a flange (r = 5 + 0,5·(j − 8), z = 4·cos 30°).
  TFormWyniki& PowlokaZeStozkiem() {
    return PowlokaZCiezarem([this] {
      PrzeniesWezly([](int i, int j) {
        const double f = i * M_PI / 24, s = 0.5 * std::min(j, 8);
        const double r = 3 + s / 2 + 0.5 * std::max(j - 8, 0), z = s * std::cos(M_PI / 6);
        return TWezel{r * std::cos(f), r * std::sin(f), z};
      });
    });
  }
  // "Szukaj środka" of the plate data dialog clicked on the plate under
  // three times its weight: the dialog closes and the pick of three nodes
  // on an arc starts. The nodes (grid indices) are clicked in the picture,
  // "Zakończ" after the second (which must leave the pick on) and after the
  // third. The data dialog, when it comes back, is read and answered by OK.
  struct WynikSzukania {
    int dialogi = 0;
    bool biegunowy = false;
    std::string xs, ys;
  };
  WynikSzukania SzukajSrodka(const std::array<std::pair<int, int>, 3>& wezly) {
    WynikSzukania r;
    TFormWyniki& f = PlytaRozwiazana(3);
    ui::App().ProcessMessages();
    wyniki::Wyniki& w = wyniki::Stan();
    auto poprzedni = ui::App().ModalHandler;
    ui::App().ModalHandler = [&](ui::Form& forma) {
      auto* d = dynamic_cast<wyniki::TFormDaneZelb*>(&forma);
      if (!d) return poprzedni(forma);
      ++r.dialogi;
      ui::App().ProcessMessages();
      if (r.dialogi == 1) {
        Kliknij(ui::qt::WidgetOf(d->SpeedButtonSzukaj));
      } else {
        r.biegunowy = d->CheckBoxBiegun.Checked();
        r.xs = d->EditXs.Text(), r.ys = d->EditYs.Text();
        Kliknij(ui::qt::WidgetOf(d->ButtonOK));
      }
      ui::App().ProcessMessages();
    };
    wyniki::testy::OdpowiedziMenuQt menu;
    menu.Odpowiedz({""});
    Kliknij(ui::qt::WidgetOf(f.SpeedButtonZelbet));
    ui::App().ProcessMessages();
    EXPECT_EQ(r.dialogi, 1);
    EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz trzy węzły na łuku");
    EXPECT_TRUE(f.SpeedButtonZakoncz.Visible());
    auto ekran = [&](std::pair<int, int> p) {
      return w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(p.second * (kN + 1) + p.first));
    };
    for (int k = 0; k < 2; ++k) KliknijW(f.PaintBoxSzkic, ekran(wezly[static_cast<std::size_t>(k)]));
    Kliknij(ui::qt::WidgetOf(f.SpeedButtonZakoncz));
    ui::App().ProcessMessages();
    EXPECT_EQ(r.dialogi, 1) << "two nodes do not end the pick";
    EXPECT_TRUE(f.SpeedButtonZakoncz.Visible());
    KliknijW(f.PaintBoxSzkic, ekran(wezly[2]));
    Kliknij(ui::qt::WidgetOf(f.SpeedButtonZakoncz));
    ui::App().ProcessMessages();
    ui::App().ModalHandler = poprzedni;
    EXPECT_FALSE(f.SpeedButtonZakoncz.Visible());
    return r;
  }
  // The plate under three times its weight designed by a click on "Żelbet
  // SGN" (its first set: the layer without a menu); a second click pops
  // the menu up, answered by a click on `warstwa`.
  TFormWyniki& ZaprojektowanaKliknieciem(wyniki::testy::OdpowiedziMenuQt& menu, const QString& warstwa) {
    TFormWyniki& f = PlytaRozwiazana(3);
    ui::App().ProcessMessages();
    Kliknij(ui::qt::WidgetOf(f.SpeedButtonZelbet));
    ui::App().ProcessMessages();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the first set ends the command";
    EXPECT_TRUE(wyniki::Stan().Warstwa.Zbrojenie);
    menu.Odpowiedz({warstwa});
    Kliknij(ui::qt::WidgetOf(f.SpeedButtonZelbet));
    ui::App().ProcessMessages();
    return f;
  }
};

TEST_F(ZelbetPlytyQt, PierwszeKlikniecieProjektujeDrugiePokazujeMenu) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  wyniki::testy::OdpowiedziMenuQt menu;
  ZaprojektowanaKliknieciem(menu, "Dolne Y");
  const wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_FALSE(w.ZelbetPlyt.ZbrojenieWPunktach.empty()) << (komunikaty.empty() ? "" : komunikaty.front());
  EXPECT_EQ(menu.otwarte.size(), 1u) << "the second press pops the reinforcement menu up";
  EXPECT_TRUE(w.Warstwa.Zbrojenie);
  EXPECT_TRUE(w.ZelbetPlyt.Menu.PlytaDY);
  EXPECT_FALSE(w.ZelbetPlyt.Menu.PlytaDX);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}


// "Rysy" pressed by a click after the design: the crack data dialog
// answered by real clicks and keys ("Krótkotrwałe", "Wewnątrz", 14 typed
// into the loading age and Enter, a click on "OK"); .RYP read back holds
// what was chosen: t0 = 14, t = 14 + the 25500 days shown, the humidity
// of "Wewnątrz" 50 %, the single history line of the day and temperature
// boxes (28 days at 20 °C). A second press pops the crack menu up, answered
// by a click on "Szerokości rys".
TEST_F(ZelbetPlytyQt, DaneRysPrzezPrawdziweOkno) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  wyniki::testy::OdpowiedziMenuQt menu;
  TFormWyniki& f = ZaprojektowanaKliknieciem(menu, "Dolne X");
  const wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_FALSE(w.ZelbetPlyt.ZbrojenieWPunktach.empty()) << (komunikaty.empty() ? "" : komunikaty.front());

  auto poprzedni = ui::App().ModalHandler;
  int dialogi = 0;
  std::string wilgotnosc;
  ui::App().ModalHandler = [&](ui::Form& forma) {
    auto* d = dynamic_cast<wyniki::TFormRysyPlyty*>(&forma);
    if (!d) return poprzedni(forma);
    ++dialogi;
    ui::App().ProcessMessages();
    Kliknij(ui::qt::WidgetOf(d->RadioButtonKrotko));
    Kliknij(ui::qt::WidgetOf(d->RadioButtonWew));
    ui::App().ProcessMessages();
    wilgotnosc = d->EditWilg.Text();
    d->EditCzas.SetText("");
    Wpisz(ui::qt::WidgetOf(d->EditCzas), "14");
    ui::App().ProcessMessages();
    Kliknij(ui::qt::WidgetOf(d->ButtonOK));
    ui::App().ProcessMessages();
  };
  Kliknij(ui::qt::WidgetOf(f.SpeedButtonRysy));
  ui::App().ProcessMessages();
  ui::App().ModalHandler = poprzedni;
  EXPECT_EQ(dialogi, 1);
  EXPECT_EQ(wilgotnosc, "50%");
  ASSERT_NO_FATAL_FAILURE(SprawdzJedenRekordRys(1, 14, 25514, 50, 0));
  // The map computed from the dialog ends the command; pressed again, the
  // data fit and the crack menu pops up.
  EXPECT_TRUE(w.Warstwa.Rysy);
  EXPECT_TRUE(w.ZelbetPlyt.MapaRys.WarstwaZarysowana[0]);
  EXPECT_EQ(menu.otwarte.size(), 1u);
  menu.Odpowiedz({"Szerokości rys"});
  Kliknij(ui::qt::WidgetOf(f.SpeedButtonRysy));
  ui::App().ProcessMessages();
  EXPECT_EQ(menu.otwarte.size(), 2u);
  EXPECT_TRUE(w.ZelbetPlyt.MapaRys.Menu.RozwarciaRys);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// The place of the crack layer chosen in the real window: the plate split
// into two places, its crack data given by a click on "OK", then "Rysy"
// pressed again and the crack menu answered by a click on "Miejsce" and,
// in the submenu that opens, on "2.B": place 2 becomes the current place,
// its item ticked.
TEST_F(ZelbetPlytyQt, MiejsceRysWybranePrzezPrawdziweMenu) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  wyniki::testy::OdpowiedziMenuQt menu;
  TFormWyniki& f = ZaprojektowanaKliknieciem(menu, "Dolne X");
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_FALSE(w.ZelbetPlyt.ZbrojenieWPunktach.empty()) << (komunikaty.empty() ? "" : komunikaty.front());
  ASSERT_NO_FATAL_FAILURE(PodzielNaMiejsca(2));

  auto poprzedni = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& forma) {
    auto* d = dynamic_cast<wyniki::TFormRysyPlyty*>(&forma);
    if (!d) return poprzedni(forma);
    ui::App().ProcessMessages();
    Kliknij(ui::qt::WidgetOf(d->ButtonOK));
    ui::App().ProcessMessages();
  };
  Kliknij(ui::qt::WidgetOf(f.SpeedButtonRysy));
  ui::App().ProcessMessages();
  ui::App().ModalHandler = poprzedni;
  ASSERT_TRUE(w.Warstwa.Rysy);

  menu.Odpowiedz({"Miejsce", "2.B"});
  Kliknij(ui::qt::WidgetOf(f.SpeedButtonRysy));
  ui::App().ProcessMessages();
  EXPECT_EQ(w.ZelbetPlyt.NrMiejsca, 2);
  EXPECT_EQ(w.ZelbetPlyt.BiezaceMiejsca, std::vector<std::int32_t>{2});
  const ui::MenuItem* m = P().Rysy->Pozycja("StrefaDanychRys");
  bool zaznaczone = false;
  for (int i = 0; i < m->Count(); ++i)
    if (m->Items(i)->Visible() && m->Items(i)->Caption() == "2.B") zaznaczone = m->Items(i)->Checked();
  EXPECT_TRUE(zaznaczone);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// A PN-B shell designed from the results window: the shell of the Navier
// square under three times its weight, with one design set from before.
// "Żelbet SGN" clicked, "Założenia.." clicked in the menu that pops up, and
// the shell's data dialog answered by real keys and clicks: 0,3 typed into
// the membrane minimum X and Enter offers "wg PN", whose click gives 0,4%
// both ways; "Wymuszenie" and its membrane direction "X" ticked; "OK".
// .ZBO holds what was chosen, and .ZB3 the bending steel of side (−) X at
// the centre by the rectangular stress block of Navier's moment:
// d = 0.2 − 0.025 − 0.004, μ = M/(d²·fcd), ξ = 1 − √(1 − 2μ),
// As = M/(d·fyd·(1 − ξ/2)) with fcd = 0.8·25/1.5 and fyd = 420 MPa.
TEST_F(ZelbetPlytyQt, PowlokaZaprojektowanaZDialoguDanych) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  TFormWyniki& f = PowlokaZCiezarem();
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::UstawMaterialZelbetu(w, 1);
  wyniki::CzytajOstatnieDaneZelb(w);
  w.ZelbetPlyt.NrMiejsca = 1;
  ASSERT_TRUE(wyniki::ZapiszZestaw(w, 1, w.ZelbetPlyt.AktualneDaneZelb));
  ui::App().ProcessMessages();

  wyniki::testy::OdpowiedziMenuQt menu;
  auto poprzedni = ui::App().ModalHandler;
  int dialogi = 0;
  std::vector<std::string> warstwy;
  bool obliczWidoczne = true, pnPoWpisaniu = false, pnPoKliknieciu = true, wymT = false;
  std::string minX, minY;
  ui::App().ModalHandler = [&](ui::Form& forma) {
    auto* d = dynamic_cast<wyniki::TFormDaneZelbO*>(&forma);
    if (!d) return poprzedni(forma);
    ++dialogi;
    ui::App().ProcessMessages();
    EXPECT_EQ(d->Caption(), "Dane do zbrojenia powłoki żelbetowej (PN-B-03264:2002)");
    for (ui::GroupBox* g : d->GroupBoxWarstwy) warstwy.push_back(g->Caption());
    obliczWidoczne = d->SpeedButtonOblicz.Visible();
    d->EditMinX.SetText("");
    Wpisz(ui::qt::WidgetOf(d->EditMinX), "0,3");
    ui::App().ProcessMessages();
    minX = d->EditMinX.Text();
    pnPoWpisaniu = d->SpeedButtonPN.Visible();
    Kliknij(ui::qt::WidgetOf(d->SpeedButtonPN));
    ui::App().ProcessMessages();
    pnPoKliknieciu = d->SpeedButtonPN.Visible();
    minY = d->EditMinY.Text();
    Kliknij(ui::qt::WidgetOf(d->CheckBoxWym));
    ui::App().ProcessMessages();
    wymT = d->GroupBoxWymT.Visible();
    Kliknij(ui::qt::WidgetOf(d->CheckBoxX));
    ui::App().ProcessMessages();
    Kliknij(ui::qt::WidgetOf(d->ButtonOK));
    ui::App().ProcessMessages();
  };
  menu.Odpowiedz({"Założenia.."});
  Kliknij(ui::qt::WidgetOf(f.SpeedButtonZelbet));
  ui::App().ProcessMessages();
  ui::App().ModalHandler = poprzedni;
  ASSERT_EQ(dialogi, 1) << (komunikaty.empty() ? "" : komunikaty.front()) << " menus " << menu.otwarte.size() << " tryb " << w.ZelbetPlyt.TrybZelbetu << " zestawy " << wyniki::LiczbaZestawow(w);
  EXPECT_EQ(warstwy, (std::vector<std::string>{" Strona(-)/Kier. X ", " Strona(-)/Kier Y ", " Strona(+) X ",
                                               " Strona(+) Y "}));
  EXPECT_FALSE(obliczWidoczne);
  EXPECT_EQ(minX, "0,3%");
  EXPECT_TRUE(pnPoWpisaniu);
  EXPECT_FALSE(pnPoKliknieciu);
  EXPECT_EQ(minY, "0,4%");
  EXPECT_TRUE(wymT);

  std::vector<TZbrojenieObszaru> zbo;
  ASSERT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).CzytajWszystkie(zbo), StanPliku::Ok);
  ASSERT_EQ(zbo.size(), 1u);
  EXPECT_DOUBLE_EQ(zbo[0].MinProcX, 0.4);
  EXPECT_DOUBLE_EQ(zbo[0].MinProcY, 0.4);
  EXPECT_EQ(zbo[0].Wymuszenie, 1);
  EXPECT_EQ(zbo[0].WymuszenieX, 1);
  EXPECT_EQ(zbo[0].WymuszenieY, 0);
  EXPECT_EQ(zbo[0].KatZbrojenia, 0);

  std::vector<TZbrojeniePowloki> zb3;
  ASSERT_EQ(w.Plik("ZB3", sizeof(TZbrojeniePowloki)).CzytajWszystkie(zb3), StanPliku::Ok);
  ASSERT_EQ(zb3.size(), static_cast<std::size_t>(kN * kN));
  const double Mx = 3 * Navier(2.75, 2.75).Mx;
  const double dd = kH - 0.029, fcd = 20 / 1.5;
  const double mi = Mx / (dd * dd * fcd * 1000), xi = 1 - std::sqrt(1 - 2 * mi);
  const double As = Mx * 1000 / (dd * 420 * (1 - xi / 2));
  const std::size_t e = static_cast<std::size_t>(ElementW(w, 2.75, 2.75) - 1);
  EXPECT_NEAR(zb3[e].Pola[0], As, 0.05 * As);
  EXPECT_LT(zb3[e].Pola[2], 0.5 * As) << "side (+) is in compression";
  // The bending layers of the shell are named by its sides.
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  EXPECT_EQ(Z.Pozycja("PlytaDX")->Caption(), "X strona(-)");
  EXPECT_EQ(Z.Pozycja("PlytaDY")->Caption(), "Y strona(-)");
  EXPECT_EQ(Z.Pozycja("PlytaGX")->Caption(), "X strona(+)");
  EXPECT_EQ(Z.Pozycja("PlytaGY")->Caption(), "Y strona(+)");

  // The designed shell leads on to its crack layer: a click on "Rysy" asks
  // for the shell's crack data, whose "OK" writes .RY3 and shows the map.
  int rysy = 0;
  ui::App().ModalHandler = [&](ui::Form& forma) {
    auto* d = dynamic_cast<wyniki::TFormRysyPowloki*>(&forma);
    if (!d) return poprzedni(forma);
    ++rysy;
    ui::App().ProcessMessages();
    Kliknij(ui::qt::WidgetOf(d->RadioButtonKrotko));
    Kliknij(ui::qt::WidgetOf(d->ButtonOK));
    ui::App().ProcessMessages();
  };
  ASSERT_TRUE(f.SpeedButtonRysy.Visible());
  Kliknij(ui::qt::WidgetOf(f.SpeedButtonRysy));
  ui::App().ProcessMessages();
  ui::App().ModalHandler = poprzedni;
  EXPECT_EQ(rysy, 1) << (komunikaty.empty() ? "" : komunikaty.back());
  EXPECT_EQ(w.Plik("RY3", 864).LiczbaRekordow(), 1);
  EXPECT_TRUE(w.Warstwa.Rysy);

  // "Tylko zbrojone" of the crack menu: with the elements of the half
  // x < 3 left out of every place in .ZB3, only the other half is shown;
  // clicked again, every element of the concrete is.
  for (std::size_t i = 0; i < zb3.size(); ++i)
    if (w.SrodkiPlaskich.at(i)[0] < kA / 2) zb3[i].Miejsce = 0;
  ASSERT_EQ(w.Plik("ZB3", sizeof(TZbrojeniePowloki)).ZapiszWszystkie(zb3), StanPliku::Ok);
  auto pokazane = [&] {
    std::size_t n = 0, lewe = 0;
    for (std::size_t i = 0; i < w.WidocznePlaskie.size(); ++i)
      if (w.WidocznePlaskie[i]) ++n, lewe += w.SrodkiPlaskich.at(i)[0] < kA / 2;
    return std::pair{n, lewe};
  };
  wyniki::testy::OdpowiedziMenuQt menuRys;
  menuRys.Odpowiedz({"Tylko zbrojone"});
  Kliknij(ui::qt::WidgetOf(f.SpeedButtonRysy));
  ui::App().ProcessMessages();
  EXPECT_EQ(pokazane(), (std::pair<std::size_t, std::size_t>{kN * kN / 2, 0}));
  EXPECT_TRUE(P().Rysy->Pozycja("TylkoZbrojone")->Checked());
  menuRys.Odpowiedz({"Tylko zbrojone"});
  Kliknij(ui::qt::WidgetOf(f.SpeedButtonRysy));
  ui::App().ProcessMessages();
  EXPECT_EQ(pokazane().first, static_cast<std::size_t>(kN * kN));
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}


// The steel of the rectangular stress block for a moment of m kNm/m in the
// shell of the Navier square (d = 0.2 − 0.025 − 0.004, fcd = 20/1.5 MPa,
// fyd = 420 MPa), mm²/m: μ = M/(d²·fcd), ξ = 1 − √(1 − 2μ),
// As = M/(d·fyd·(1 − ξ/2)).
double BlokNaprezen(double m) {
  const double d = kH - 0.029, fcd = 20 / 1.5;
  const double mi = m / (d * d * fcd * 1000), xi = 1 - std::sqrt(1 - 2 * mi);
  return m * 1000 / (d * 420 * (1 - xi / 2));
}

// A PN-B shell without design sets: "Żelbet SGN" clicked pops the shell's
// region menu without its code items; "Obszar prosty" clicked there, then
// three nodes clicked in the picture — the corners (6, 0), (6, 6) and
// (0, 0), so that the x axis of the reinforcement runs along global y and
// the normal is +z — and "Zakończ". The data dialog opens without a system
// group; its twisting-moment method is moved to "ENV-1992-1-1:1991" by the
// Down key, and OK designs the place. .ZBO holds one set whose axis nodes
// are the corners picked, in picking order, and the results take the
// common system they fix (x along global y, z up), the picture turned
// square to it. .ZB3 gives every
// element the place; the point design of a shell works in the element's
// own axes (here the global ones), so side (−) X at (2.75, 0.75) carries
// the stress-block steel of the Wood–Armer bottom moment Mx + |Mxy|
// (Navier), well away from that of My + |Mxy|.
TEST_F(ZelbetPlytyQt, PowlokaBezZestawowObszarProstyZTrzechWezlow) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  TFormWyniki& f = PowlokaZCiezarem();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_FALSE(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).Istnieje());

  wyniki::testy::OdpowiedziMenuQt menu;
  menu.Odpowiedz({"Obszar prosty"});
  Kliknij(ui::qt::WidgetOf(f.SpeedButtonZelbet));
  ui::App().ProcessMessages();
  ASSERT_EQ(menu.otwarte.size(), 1u) << (komunikaty.empty() ? "" : komunikaty.back());
  wyniki::ObszarPowlokiOkna& o = *P().ObszarPowloki;
  for (const char* k : {"WgPNB_Pow", "WgPNEN_Pow", "InnyAlgor_Pow"}) EXPECT_FALSE(o.Pozycja(k)->Visible()) << k;
  for (const char* k : {"Pow_Prosty", "Pow_Kolowy", "Pow_Walec", "Pow_Stozek"}) EXPECT_TRUE(o.Pozycja(k)->Visible()) << k;
  EXPECT_TRUE(o.Pozycja("Pow_Prosty")->Checked());
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz płaski fragment (oś X zbrojenia)");
  ASSERT_TRUE(f.SpeedButtonZakoncz.Visible());

  auto ekran = [&](int i, int j) { return w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(j * (kN + 1) + i)); };
  for (auto [i, j] : {std::pair{kN, 0}, std::pair{kN, kN}, std::pair{0, 0}}) KliknijW(f.PaintBoxSzkic, ekran(i, j));
  ui::App().ProcessMessages();

  auto poprzedni = ui::App().ModalHandler;
  int dialogi = 0;
  bool grupaUkladu = true;
  int metoda = -1;
  ui::App().ModalHandler = [&](ui::Form& forma) {
    auto* d = dynamic_cast<wyniki::TFormDaneZelbO*>(&forma);
    if (!d) return poprzedni(forma);
    ++dialogi;
    ui::App().ProcessMessages();
    grupaUkladu = d->GroupBoxUklad.Visible();
    QWidget* ms = ui::qt::WidgetOf(d->ComboBoxMs);
    ms->setFocus();
    QKeyEvent dol(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(ms, &dol);
    ui::App().ProcessMessages();
    metoda = d->ComboBoxMs.ItemIndex();
    Kliknij(ui::qt::WidgetOf(d->ButtonOK));
    ui::App().ProcessMessages();
  };
  // The designed place pops the reinforcement menu up; Escape closes it.
  menu.Odpowiedz({""});
  Kliknij(ui::qt::WidgetOf(f.SpeedButtonZakoncz));
  ui::App().ProcessMessages();
  ui::App().ModalHandler = poprzedni;
  ASSERT_EQ(dialogi, 1) << (komunikaty.empty() ? "" : komunikaty.back());
  EXPECT_FALSE(grupaUkladu) << "a flat region has no reinforcement system to name";
  EXPECT_EQ(metoda, 1);

  std::vector<TZbrojenieObszaru> zbo;
  ASSERT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).CzytajWszystkie(zbo), StanPliku::Ok);
  ASSERT_EQ(zbo.size(), 1u);
  EXPECT_EQ(zbo[0].MetodaMomentow, 1);
  EXPECT_EQ(zbo[0].Biegunowe, 0);
  // The axis nodes are the picked corners, by their coordinates.
  auto wspolrzedne = [&](std::int32_t nr) {
    std::int32_t poz = nr;
    if (nr >= 1 && nr < static_cast<std::int32_t>(w.IndeksyWezlow.size()) && w.IndeksyWezlow[nr] > 0) poz = w.IndeksyWezlow[nr];
    return w.WspolrzedneWezlow.at(static_cast<std::size_t>(poz - 1));
  };
  const std::int32_t osie[3] = {zbo[0].WezelOsiA, zbo[0].WezelOsiB, zbo[0].WezelOsiC};
  const double naroza[3][2] = {{kA, 0}, {kA, kA}, {0, 0}};
  for (int k = 0; k < 3; ++k) {
    ASSERT_GT(osie[k], 0);
    EXPECT_NEAR(wspolrzedne(osie[k])[0], naroza[k][0], 1e-9) << k;
    EXPECT_NEAR(wspolrzedne(osie[k])[1], naroza[k][1], 1e-9) << k;
  }

  std::vector<TZbrojeniePowloki> zb3;
  ASSERT_EQ(w.Plik("ZB3", sizeof(TZbrojeniePowloki)).CzytajWszystkie(zb3), StanPliku::Ok);
  ASSERT_EQ(zb3.size(), static_cast<std::size_t>(kN * kN));
  for (const TZbrojeniePowloki& r : zb3) EXPECT_EQ(r.Miejsce, 1);
  const MomentyNaviera n = Navier(2.75, 0.75);
  const double wzdluzX = BlokNaprezen(3 * (n.Mx + std::fabs(n.Mxy)));
  const double wzdluzY = BlokNaprezen(3 * (n.My + std::fabs(n.Mxy)));
  ASSERT_GT(wzdluzY, 1.15 * wzdluzX) << "the point must tell the directions apart";
  const std::size_t e = static_cast<std::size_t>(ElementW(w, 2.75, 0.75) - 1);
  EXPECT_NEAR(zb3[e].Pola[0], wzdluzX, 0.06 * wzdluzX);
  EXPECT_NEAR(zb3[e].Pola[1], wzdluzY, 0.06 * wzdluzY);
  // The picture is turned square to the place: the rows of the view are
  // x` = (0, 1, 0), y` = z` × x` = (−1, 0, 0) and z` = (0, 0, 1).
  const double oczekiwany[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
  for (int k = 0; k < 9; ++k) EXPECT_NEAR(w.NaglowekZadania.MacierzWidoku[k], oczekiwany[k], 1e-12) << k;
  EXPECT_FALSE(w.Plaskie.WspolnyUklad.empty());
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// A shell region under "Inny algorytm" (the task's code 2) is not designed
// here. "Obszar prosty", the six nodes of the first two
// elements clicked — (0, 0), (0,5; 0), (0,5; 0,5) first, then (0; 0,5),
// (1; 0), (1; 0,5) — and "Zakończ": "Opis zbrojonego miejsca" offers
// "Dane nr: 1", the EN classes with "Inny" and the one load case; C30/37
// chosen and OK append the set to .ZBO, and INNYALGOR.POW in the task
// folder holds the task, the region's kind and first three nodes (13 a
// row, numbered from the origin: 1, 2, 15), the concrete, the variant, and
// the two elements whose every node was picked, each with its thickness
// and eight forces of four digits, mx and my those of the solver's record.
TEST_F(ZelbetPlytyQt, InnyAlgorytmZapisujeObszarDoPliku) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  TFormWyniki& f = PowlokaZCiezarem();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_FALSE(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).Istnieje());

  wyniki::testy::OdpowiedziMenuQt menu;
  menu.Odpowiedz({"Obszar prosty"});
  Kliknij(ui::qt::WidgetOf(f.SpeedButtonZelbet));
  ui::App().ProcessMessages();
  ASSERT_EQ(menu.otwarte.size(), 1u) << (komunikaty.empty() ? "" : komunikaty.back());
  auto ekran = [&](int i, int j) { return w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(j * (kN + 1) + i)); };
  for (auto [i, j] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{1, 1}, std::pair{0, 1}, std::pair{2, 0}, std::pair{2, 1}})
    KliknijW(f.PaintBoxSzkic, ekran(i, j));
  ui::App().ProcessMessages();
  // The code of the region as "Inny algorytm" of the code items leaves it
  // (a first set takes its code from the material).
  w.NaglowekZadania.KodBetonu = 2;

  auto poprzedni = ui::App().ModalHandler;
  int dialogi = 0;
  std::string opis;
  std::vector<std::string> klasy;
  int warianty = 0;
  ui::App().ModalHandler = [&](ui::Form& forma) {
    auto* d = dynamic_cast<wyniki::TFormOpisMiejsca*>(&forma);
    if (!d) return poprzedni(forma);
    ++dialogi;
    ui::App().ProcessMessages();
    EXPECT_EQ(d->Caption(), "Opis zbrojonego miejsca");
    opis = d->EditOpis.Text();
    for (int i = 0; i < d->ComboBoxBet.Items().Count(); ++i) klasy.push_back(d->ComboBoxBet.Items()[i]);
    warianty = d->ComboBoxWar.Items().Count();
    EXPECT_TRUE(d->RadioButtonWar.Checked());
    EXPECT_FALSE(d->RadioButtonObw.Visible());
    d->ComboBoxBet.UserSelect(d->ComboBoxBet.Items().IndexOf("C30/37"));
    Kliknij(ui::qt::WidgetOf(d->ButtonOK));
    ui::App().ProcessMessages();
  };
  komunikaty.clear();
  Kliknij(ui::qt::WidgetOf(f.SpeedButtonZakoncz));
  ui::App().ProcessMessages();
  ui::App().ModalHandler = poprzedni;
  ASSERT_EQ(dialogi, 1) << (komunikaty.empty() ? "" : komunikaty.back());
  EXPECT_EQ(opis, "Dane nr: 1");
  ASSERT_EQ(klasy.size(), 15u);
  EXPECT_EQ(klasy.front(), "C12/15");
  EXPECT_EQ(klasy[13], "C90/105");
  EXPECT_EQ(klasy.back(), "Inny");
  EXPECT_EQ(warianty, 1);
  EXPECT_EQ(komunikaty, std::vector<std::string>{"Dane do zbrojenia zostały zapisane do"});

  std::vector<TZbrojenieObszaru> zbo;
  ASSERT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).CzytajWszystkie(zbo), StanPliku::Ok);
  ASSERT_EQ(zbo.size(), 1u);
  EXPECT_EQ(zbo[0].Opis.Tekst(), "Dane nr: 1");
  EXPECT_EQ(zbo[0].Wariant, 1);
  EXPECT_EQ(zbo[0].Beton, 5);

  std::ifstream in(std::filesystem::path(w.Folder) / "INNYALGOR.POW", std::ios::binary);
  ASSERT_TRUE(in.good());
  std::vector<std::string> L;
  for (std::string l; std::getline(in, l);) {
    EXPECT_TRUE(!l.empty() && l.back() == '\r') << "CR LF";
    if (!l.empty() && l.back() == '\r') l.pop_back();
    L.push_back(platform::Cp1250NaUtf8(l));
  }
  ASSERT_EQ(L.size(), 13u + 4u + 1u);
  const std::vector<std::string> glowa = {"ZADANIE", w.NazwaZadania, w.NaglowekZadania.Temat.Tekst(), "Dane nr: 1",
                                          "OBSZAR", "PROSTY", "     1     2    15", "BETON", "C30/37", "",
                                          "WARIANT", "1", "ELEMENTY"};
  for (std::size_t k = 0; k < glowa.size(); ++k) EXPECT_EQ(L[k], glowa[k]) << k;
  std::vector<TWynikPlaskiego> swp;
  ASSERT_EQ(w.Plik("SWP", sizeof(TWynikPlaskiego)).CzytajWszystkie(swp), StanPliku::Ok);
  for (int e = 0; e < 2; ++e) {
    SCOPED_TRACE(e + 1);
    EXPECT_EQ(L[13 + 2 * e], std::to_string(e + 1) + "     0.200");
    std::string t = L[14 + 2 * e];
    ASSERT_GE(t.size(), 3u);
    EXPECT_EQ(t.substr(t.size() - 3), "   ");
    for (char& c : t)
      if (c == ',') c = '.';
    std::istringstream sily(t);
    std::vector<double> v;
    for (double x; sily >> x;) v.push_back(x);
    ASSERT_EQ(v.size(), 8u);
    for (int k = 0; k < 2; ++k) {
      const double m = swp.at(static_cast<std::size_t>(e)).Momenty[k];
      EXPECT_NEAR(v[static_cast<std::size_t>(k)], m, 5e-4 * std::fabs(m) + 1e-9) << k;
    }
  }
  EXPECT_EQ(L.back(), "KONIEC");
}

// The number of a box such as "3 m" or "0,0 m".
double LiczbaPola(std::string t) {
  for (char& c : t)
    if (c == ',') c = '.';
  return std::stod(t);
}

// The centre of polar bars picked on an arc. The nodes (0, 0), (3, 3) and
// (6, 0): the chord from the first to the third, the second on the arc; by
// hand E = 3, D = H = 3, F = H/2 − (D/H)(E − D/2) = 0, so the centre is
// (3, 0), 3 m from every node clicked. The dialog comes back with
// "Biegunowy" ticked and the centre shown; its OK writes the polar set to
// .ZBO.
TEST_F(ZelbetPlytyQt, SrodekBiegunaZTrzechWezlowNaLuku) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  const WynikSzukania r = SzukajSrodka({{{0, 0}, {6, 6}, {12, 0}}});
  ASSERT_EQ(r.dialogi, 2) << (komunikaty.empty() ? "" : komunikaty.back());
  EXPECT_TRUE(r.biegunowy);
  EXPECT_NEAR(LiczbaPola(r.xs), 3, 1e-3) << r.xs;
  EXPECT_NEAR(LiczbaPola(r.ys), 0, 1e-3) << r.ys;
  std::vector<TZbrojenieObszaru> zbo;
  ASSERT_EQ(wyniki::Stan().Plik("ZBO", sizeof(TZbrojenieObszaru)).CzytajWszystkie(zbo), StanPliku::Ok);
  ASSERT_EQ(zbo.size(), 1u);
  EXPECT_EQ(zbo[0].Biegunowe, 1);
  EXPECT_NEAR(zbo[0].XsBiegun, 3, 1e-9);
  EXPECT_NEAR(zbo[0].YsBiegun, 0, 1e-9);
}

// The second node straight above the first: (0, 0), (0, 2) and (2, 0)
// give D = 0, so F = H/2 and the centre is (1, 1), √2 m from each node.
TEST_F(ZelbetPlytyQt, SrodekBiegunaGdyDrugiWezelNadPierwszym) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  const WynikSzukania r = SzukajSrodka({{{0, 0}, {0, 4}, {4, 0}}});
  ASSERT_EQ(r.dialogi, 2) << (komunikaty.empty() ? "" : komunikaty.back());
  EXPECT_NEAR(LiczbaPola(r.xs), 1, 1e-3) << r.xs;
  EXPECT_NEAR(LiczbaPola(r.ys), 1, 1e-3) << r.ys;
  std::vector<TZbrojenieObszaru> zbo;
  ASSERT_EQ(wyniki::Stan().Plik("ZBO", sizeof(TZbrojenieObszaru)).CzytajWszystkie(zbo), StanPliku::Ok);
  ASSERT_EQ(zbo.size(), 1u);
  EXPECT_NEAR(zbo[0].XsBiegun, 1, 1e-9);
  EXPECT_NEAR(zbo[0].YsBiegun, 1, 1e-9);
}

// Three nodes on one line for the centre: "Trzy węzły na prostej", no
// pole, the dialog does not come back and "Zakończ" is hidden.
TEST_F(ZelbetPlytyQt, SrodekBiegunaZTrzechWezlowNaProstej) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  const WynikSzukania r = SzukajSrodka({{{0, 0}, {4, 0}, {8, 0}}});
  EXPECT_EQ(r.dialogi, 1);
  ASSERT_FALSE(komunikaty.empty());
  EXPECT_NE(komunikaty.back().find("Trzy węzły na prostej"), std::string::npos) << komunikaty.back();
  EXPECT_EQ(wyniki::Stan().ZelbetPlyt.AktualneDaneZelb.Biegunowe, 0);
}

// A PN-B shell without design sets: "Kołowy" of its region menu clicked,
// then the nodes (0, 0), (3, 3) and (6, 0) and "Zakończ": the centre of
// the arc is (3, 0, 0) by hand (E = 3, D = H = 3, F = 0). The data dialog
// names the polar system (" Biegunowy układ wskładek ", "Xś= 3 m",
// "Yś= 0 m", "Zś= 0 m");
// its OK writes a polar set with that pole, every element of the plane
// gets the place, and the results take the global axes moved to the pole.
TEST_F(ZelbetPlytyQt, PowlokaKolowaZeSrodkiemLuku) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  TFormWyniki& f = PowlokaZCiezarem();
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::testy::OdpowiedziMenuQt menu;
  menu.Odpowiedz({"Kołowy"});
  Kliknij(ui::qt::WidgetOf(f.SpeedButtonZelbet));
  ui::App().ProcessMessages();
  ASSERT_EQ(menu.otwarte.size(), 1u) << (komunikaty.empty() ? "" : komunikaty.back());
  EXPECT_TRUE(P().ObszarPowloki->Pozycja("Pow_Kolowy")->Checked());
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz trzy węzły na łuku");
  auto ekran = [&](int i, int j) { return w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(j * (kN + 1) + i)); };
  for (auto [i, j] : {std::pair{0, 0}, std::pair{6, 6}, std::pair{12, 0}}) KliknijW(f.PaintBoxSzkic, ekran(i, j));
  auto poprzedni = ui::App().ModalHandler;
  int dialogi = 0;
  std::string uklad, xs, ys, zs;
  ui::App().ModalHandler = [&](ui::Form& forma) {
    auto* d = dynamic_cast<wyniki::TFormDaneZelbO*>(&forma);
    if (!d) return poprzedni(forma);
    ++dialogi;
    ui::App().ProcessMessages();
    uklad = d->GroupBoxUklad.Visible() ? d->GroupBoxUklad.Caption() : "";
    xs = d->EditXs.Text(), ys = d->EditYs.Text(), zs = d->EditZs.Text();
    Kliknij(ui::qt::WidgetOf(d->ButtonOK));
    ui::App().ProcessMessages();
  };
  menu.Odpowiedz({""});
  Kliknij(ui::qt::WidgetOf(f.SpeedButtonZakoncz));
  ui::App().ProcessMessages();
  ui::App().ModalHandler = poprzedni;
  ASSERT_EQ(dialogi, 1) << (komunikaty.empty() ? "" : komunikaty.back());
  EXPECT_EQ(uklad, " Biegunowy układ wskładek ");
  EXPECT_EQ(xs, "Xś= 3 m");
  for (auto [pole, przedrostek] : {std::pair{ys, std::string("Yś= ")}, std::pair{zs, std::string("Zś= ")}}) {
    ASSERT_EQ(pole.rfind(przedrostek, 0), 0u) << pole;
    EXPECT_NEAR(LiczbaPola(pole.substr(przedrostek.size())), 0, 1e-3) << pole;
  }
  std::vector<TZbrojenieObszaru> zbo;
  ASSERT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).CzytajWszystkie(zbo), StanPliku::Ok);
  ASSERT_EQ(zbo.size(), 1u);
  EXPECT_EQ(zbo[0].Biegunowe, 1);
  EXPECT_NEAR(zbo[0].XsBiegun, 3, 1e-9);
  EXPECT_NEAR(zbo[0].YsBiegun, 0, 1e-9);
  EXPECT_NEAR(zbo[0].ZsBiegun, 0, 1e-6);
  std::vector<TZbrojeniePowloki> zb3;
  ASSERT_EQ(w.Plik("ZB3", sizeof(TZbrojeniePowloki)).CzytajWszystkie(zb3), StanPliku::Ok);
  ASSERT_EQ(zb3.size(), static_cast<std::size_t>(kN * kN));
  for (const TZbrojeniePowloki& r : zb3) EXPECT_EQ(r.Miejsce, 1);
  for (int k = 0; k < 9; ++k) EXPECT_NEAR(w.NaglowekZadania.MacierzWidoku[k], k % 4 == 0 ? 1 : 0, 1e-9) << k;
}

// Three nodes on one line picked for a shell place: the plane pick says
// "Trzy węzły na prostej", no data dialog opens and no set is written.
TEST_F(ZelbetPlytyQt, PowlokaTrzyWezlyNaProstejNieDajaMiejsca) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  TFormWyniki& f = PowlokaZCiezarem();
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::testy::OdpowiedziMenuQt menu;
  menu.Odpowiedz({"Obszar prosty"});
  Kliknij(ui::qt::WidgetOf(f.SpeedButtonZelbet));
  ui::App().ProcessMessages();
  auto ekran = [&](int i, int j) { return w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(j * (kN + 1) + i)); };
  for (int i : {0, 4, 8}) KliknijW(f.PaintBoxSzkic, ekran(i, 0));
  int dialogi = 0;
  auto poprzedni = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& forma) {
    if (dynamic_cast<wyniki::TFormDaneZelbO*>(&forma)) ++dialogi;
    poprzedni(forma);
  };
  Kliknij(ui::qt::WidgetOf(f.SpeedButtonZakoncz));
  ui::App().ProcessMessages();
  ui::App().ModalHandler = poprzedni;
  EXPECT_EQ(dialogi, 0);
  ASSERT_FALSE(komunikaty.empty());
  EXPECT_NE(komunikaty.back().find("Trzy węzły na prostej"), std::string::npos) << komunikaty.back();
  EXPECT_FALSE(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).Istnieje());
  EXPECT_FALSE(w.Plik("ZB3", sizeof(TZbrojeniePowloki)).Istnieje());
}

// The reinforcement system of a set written by an earlier run (byte 568 of
// .ZBO) names the dialog's system group and its four layers; "Założenia.."
// of the reinforcement menu opens it, "Anuluj" leaves the file as it was.
TEST_F(ZelbetPlytyQt, UkladWkladekPowlokiWDialogu) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  struct Przypadek {
    std::uint8_t uklad;
    const char* grupa;
    std::vector<std::string> warstwy;
    bool ukl;  // "Pokaż układy w elementach" offered (and ticked)
    const char* os;
  };
  const Przypadek przypadki[] = {
      {1, " Biegunowy układ wskładek ",
       {" Strona(-)/Kier.R ", " Strona(-)/Kier.O ", " Strona(+)/Kier.R ", " Strona(+)/Kier.O "}, false, ""},
      {2, " Walcowy układ wkładek ",
       {" Strona(-)/Kier.y` ", " Strona(-)/Kier.x` ", " Strona(+)/Kier.y` ", " Strona(+)/Kier.x` "}, true,
       "oś y` - zbrojenie po osi walca"},
      {3, " Stożkowy układ wkładek ",
       {" Strona(-)/Kier.T ", " Strona(-)/Kier.O ", " Strona(+)/Kier.T ", " Strona(+)/Kier.O "}, true,
       "oś y` - zbrojenie po tworzącej (T)"},
      {4, " Układ obwodowy i południkowy ",
       {" Strona(-)/Kier.P ", " Strona(-)/Kier.O ", " Strona(+)/Kier.P ", " Strona(+)/Kier.O "}, true,
       "oś y` - zbrojenie po południku (P)"},
      {5, " Układ elementowy ",
       {" Strona(-)/Kier.x` ", " Strona(-)/Kier.y` ", " Strona(+)/Kier.x` ", " Strona(+)/Kier.y` "}, true,
       "oś y` - oś elementowa"},
  };
  TFormWyniki& f = PowlokaZCiezarem();
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::UstawMaterialZelbetu(w, 1);
  wyniki::CzytajOstatnieDaneZelb(w);
  w.ZelbetPlyt.NrMiejsca = 1;
  TZbrojenieObszaru z = w.ZelbetPlyt.AktualneDaneZelb;
  z.XsBiegun = 1.5, z.YsBiegun = 2.25, z.ZsBiegun = 0.75f;
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.grupa);
    z.Biegunowe = p.uklad;
    ASSERT_TRUE(wyniki::ZapiszZestaw(w, 1, z));
    std::vector<std::uint8_t> przed;
    auto poprzedni = ui::App().ModalHandler;
    std::string grupa, os, xs, ys, zs;
    std::vector<std::string> warstwy;
    bool ukl = false, uklZaznaczony = false, srodek = false, etykieta = false;
    ui::App().ModalHandler = [&](ui::Form& forma) {
      auto* d = dynamic_cast<wyniki::TFormDaneZelbO*>(&forma);
      if (!d) return poprzedni(forma);
      ui::App().ProcessMessages();
      grupa = d->GroupBoxUklad.Visible() ? d->GroupBoxUklad.Caption() : "";
      for (ui::GroupBox* g : d->GroupBoxWarstwy) warstwy.push_back(g->Caption());
      ukl = d->CheckBoxUkl.Visible();
      uklZaznaczony = d->CheckBoxUkl.Checked();
      os = d->Label24.Caption();
      etykieta = d->Label24.Visible();
      srodek = d->EditXs.Visible();
      xs = d->EditXs.Text(), ys = d->EditYs.Text(), zs = d->EditZs.Text();
      EXPECT_EQ(w.Plik("ZBO", 1).CzytajWszystkie(przed), StanPliku::Ok);
      Kliknij(ui::qt::WidgetOf(d->SpeedButtonAnuluj));
      ui::App().ProcessMessages();
    };
    wyniki::testy::OdpowiedziMenuQt menu;
    menu.Odpowiedz({"Założenia.."});
    Kliknij(ui::qt::WidgetOf(f.SpeedButtonZelbet));
    ui::App().ProcessMessages();
    ui::App().ModalHandler = poprzedni;
    EXPECT_EQ(grupa, p.grupa);
    EXPECT_EQ(warstwy, p.warstwy);
    EXPECT_EQ(ukl, p.ukl);
    EXPECT_EQ(uklZaznaczony, p.ukl);
    EXPECT_EQ(etykieta, p.ukl);
    if (p.ukl) {
      EXPECT_EQ(os, p.os);
    }
    EXPECT_EQ(srodek, !p.ukl);
    if (!p.ukl) {
      EXPECT_EQ(xs, "Xś= 1,5 m");
      EXPECT_EQ(ys, "Yś= 2,25 m");
      EXPECT_EQ(zs, "Zś= 0,75 m");
    }
    std::vector<std::uint8_t> po;
    ASSERT_EQ(w.Plik("ZBO", 1).CzytajWszystkie(po), StanPliku::Ok);
    EXPECT_EQ(po, przed) << "Anuluj writes nothing";
    EXPECT_EQ(po.at(568), p.uklad) << "the set keeps its system";
  }
}


// The wall 1 m wide and 2 m high, 0,2 m thick, of two elements one above
// the other, its foot held, under γ = 13 333 kN/m³ (ν = 0): the centre of
// each element carries the weight above it, σy = −γ·(2 − y), so −20 MPa in
// the lower element and −6,67 MPa in the upper. With B25 chosen in the
// dialog (fcd = 13,33 MPa) and its B500SP (fyd = 420 MPa) only the lower one is
// overloaded in Y, and its zone needs Ay = (20 − 0,85·13,33)·0,2/420 =
// 4127 mm²/m. Everything through the window: the full menu by its button,
// "Żelbet SGN" with the data dialog's OK and "Kierunek Y (*)", then
// "Zbrojenie stref" with the zone dialog's OK, and windows dragged by the
// mouse over the elements' centres.
TEST_F(ZelbetPlytyQt, StrefaPrzeciazonaTarczyWybranaMysza) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  TarczaPodCiezarem(1, 2, 0.2, 20000.0 / 1.5, 1, 2);
  Licz();
  TFormWyniki& f = Otworz(false);
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::UstawMaterialZelbetu(w, 1);
  ui::App().ProcessMessages();
  if (!f.SpeedButtonMenu.Down()) Kliknij(ui::qt::WidgetOf(f.SpeedButtonMenu));
  auto poprzedni = ui::App().ModalHandler;
  int dane = 0, strefy = 0;
  ui::App().ModalHandler = [&](ui::Form& forma) {
    if (auto* d = dynamic_cast<wyniki::TFormDaneZelbT*>(&forma)) {
      ++dane;
      ui::App().ProcessMessages();
      for (int i = 0; i < d->ComboBoxBet.Items().Count(); ++i)
        if (d->ComboBoxBet.Items()[i] == "B25") d->ComboBoxBet.UserSelect(i);
      ui::App().ProcessMessages();
      EXPECT_EQ(d->ComboBoxBet.Text(), "B25");
      Kliknij(ui::qt::WidgetOf(d->ButtonOK));
    } else if (auto* z = dynamic_cast<wyniki::TFormDaneStrefy*>(&forma)) {
      ++strefy;
      ui::App().ProcessMessages();
      EXPECT_EQ(z->ComboBoxStal.Text(), "B500SP");
      Kliknij(ui::qt::WidgetOf(z->ButtonOK));
    } else {
      return poprzedni(forma);
    }
    ui::App().ProcessMessages();
  };
  // The first press designs the wall; the second opens its menu.
  Kliknij(ui::qt::WidgetOf(f.SpeedButtonZelbet));
  ui::App().ProcessMessages();
  wyniki::testy::OdpowiedziMenuQt menu;
  menu.Odpowiedz({"Kierunek Y (*)"});
  Kliknij(ui::qt::WidgetOf(f.SpeedButtonZelbet));
  ui::App().ProcessMessages();
  ASSERT_EQ(dane, 1);
  const auto& Z = w.ZelbetPlyt.ZbrojenieWPunktach;
  ASSERT_EQ(Z.size(), 2u);
  // Element 1 is the lower one.
  ASSERT_LT(w.SrodkiPlaskich.at(0)[1], w.SrodkiPlaskich.at(1)[1]);
  EXPECT_LT(Z[0].Pola[1], 0) << "the lower element is overloaded in Y";
  EXPECT_GE(Z[1].Pola[1], 0) << "the upper one is not";
  EXPECT_TRUE(w.ZelbetPlyt.Menu.TarczaY);
  wyniki::ZelbetOkna& Zel = *P().Zelbet;
  EXPECT_TRUE(Zel.Pozycja("ZbrojStref")->Visible());
  EXPECT_FALSE(Zel.Pozycja("PokazZbrojStref")->Visible()) << "no zone labelled yet";

  menu.Odpowiedz({"Zbrojenie stref"});
  Kliknij(ui::qt::WidgetOf(f.SpeedButtonZelbet));
  ui::App().ProcessMessages();
  ASSERT_EQ(strefy, 1);
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz miejsce dozbojenia");
  // A window dragged by the mouse about an element's centre.
  auto przeciagnij = [&](int e) {
    PrzeciagnijW(f.PaintBoxSzkic, w.Rysunek.SrodkiPlaskichEkranu.at(static_cast<std::size_t>(e - 1)));
  };
  auto strefowe = [&] {
    int n = 0;
    for (const auto& o : w.Rysunek.MiejscaOdczytu) n += o.Rodzaj == wyniki::kOdczytStrefy;
    return n;
  };
  // The upper element is not overloaded: the pick goes on.
  przeciagnij(2);
  EXPECT_EQ(strefowe(), 0);
  EXPECT_TRUE(f.SpeedButtonZakoncz.Visible());
  przeciagnij(1);
  EXPECT_EQ(strefowe(), 1);
  EXPECT_FALSE(f.SpeedButtonZakoncz.Visible()) << "a labelled zone ends the pick";
  ui::App().ModalHandler = poprzedni;
  EXPECT_TRUE(w.ZelbetPlyt.Menu.PokazZbrojStref);

  const int W = w.Rysunek.SzerokoscRysunku, H = w.Rysunek.WysokoscRysunku;
  auto napisy = [&](const std::string& t) {
    ui::RecordingCanvas c(W, H);
    wyniki::RysujWyniki(w, c, W, H);
    return c.FindText(t) != nullptr;
  };
  EXPECT_TRUE(napisy("Ay=4127mm2/m"));
  EXPECT_TRUE(napisy("B500SP"));

  // Another layer hides the label unless "Różne odczyty" of the show menu
  // keeps the read-outs over it.
  menu.Odpowiedz({""});
  Kliknij(ui::qt::WidgetOf(f.SpeedButtonUgiecia));
  ui::App().ProcessMessages();
  ASSERT_TRUE(w.Warstwa.Ugiecia);
  EXPECT_FALSE(napisy("Ay=4127mm2/m"));
  menu.Odpowiedz({"Różne odczyty"});
  Kliknij(ui::qt::WidgetOf(f.SpeedButtonPokaz));
  ui::App().ProcessMessages();
  EXPECT_TRUE(f.RozneOdczyty.Checked());
  EXPECT_TRUE(napisy("Ay=4127mm2/m"));
}


// "Nowe miejsce" > "Kołowy" on a shell designed as one circular place
// (pole (3; 0)): the same three-node pick among the elements of the design
// material, here the nodes (0; 0), (0; 2), (2; 0), whose centre is
// (1; 1); its data dialog's OK writes the second, polar, set and designs
// every element of the material in it. "Tylko nowe miejsca" is offered
// while the nodes are picked.
TEST_F(ZelbetPlytyQt, NoweMiejsceKolowePowloki) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  TFormWyniki& f = PowlokaZCiezarem();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_EQ(ObszarPowloki(f, {"Kołowy"}, {std::pair{0, 0}, std::pair{6, 6}, std::pair{12, 0}}), 1)
      << (komunikaty.empty() ? "" : komunikaty.back());
  ASSERT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).LiczbaRekordow(), 1);

  const int dialogi = ObszarPowloki(f, {"Nowe miejsce", "Kołowy"}, {std::pair{0, 0}, std::pair{0, 4}, std::pair{4, 0}}, {},
                                    [&] {
                                      EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz trzy węzły na łuku");
                                      EXPECT_TRUE(f.TylkoNoweZbr.Visible());
                                      EXPECT_EQ(w.ZelbetPlyt.NrMiejsca, 2) << "the place after the task's last";
                                    });
  ASSERT_EQ(dialogi, 1) << (komunikaty.empty() ? "" : komunikaty.back());
  EXPECT_FALSE(f.TylkoNoweZbr.Visible());
  std::vector<TZbrojenieObszaru> zbo;
  ASSERT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).CzytajWszystkie(zbo), StanPliku::Ok);
  ASSERT_EQ(zbo.size(), 2u);
  EXPECT_EQ(zbo[1].Biegunowe, 1);
  EXPECT_NEAR(zbo[1].XsBiegun, 1, 1e-9);
  EXPECT_NEAR(zbo[1].YsBiegun, 1, 1e-9);
  EXPECT_NEAR(zbo[0].XsBiegun, 3, 1e-9) << "the first place keeps its pole";
  std::vector<TZbrojeniePowloki> zb3;
  ASSERT_EQ(w.Plik("ZB3", sizeof(TZbrojeniePowloki)).CzytajWszystkie(zb3), StanPliku::Ok);
  ASSERT_EQ(zb3.size(), static_cast<std::size_t>(kN * kN));
  for (const TZbrojeniePowloki& r : zb3) EXPECT_EQ(r.Miejsce, 2);
}


// "Nowe miejsce" > "Obszar prosty" of a shell: the whole concrete shown, the
// plane of the new place picked by three nodes (its x axis from the first
// to the second), and the place after the task's last takes every element.
TEST_F(ZelbetPlytyQt, NoweMiejsceObszarProstyPowloki) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  TFormWyniki& f = PowlokaZCiezarem();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_EQ(ObszarPowloki(f, {"Obszar prosty"}, {std::pair{kN, 0}, std::pair{kN, kN}, std::pair{0, 0}}), 1)
      << (komunikaty.empty() ? "" : komunikaty.back());
  ASSERT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).LiczbaRekordow(), 1);
  // A part of the shell hidden: the new place shows the whole concrete.
  w.WidocznePlaskie.at(0) = 0;
  const int dialogi = ObszarPowloki(f, {"Nowe miejsce", "Obszar prosty"},
                                    {std::pair{0, 0}, std::pair{kN, 0}, std::pair{0, kN}}, {}, [&] {
                                      EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz płaski fragment (oś X zbrojenia)");
                                      EXPECT_TRUE(f.TylkoNoweZbr.Visible());
                                      EXPECT_EQ(w.ZelbetPlyt.NrMiejsca, 2) << "the place after the task's last";
                                      EXPECT_EQ(w.WidocznePlaskie.at(0), 1);
                                    });
  ASSERT_EQ(dialogi, 1) << (komunikaty.empty() ? "" : komunikaty.back());
  EXPECT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).LiczbaRekordow(), 2);
  std::vector<TZbrojeniePowloki> zb3;
  ASSERT_EQ(w.Plik("ZB3", sizeof(TZbrojeniePowloki)).CzytajWszystkie(zb3), StanPliku::Ok);
  ASSERT_EQ(zb3.size(), static_cast<std::size_t>(kN * kN));
  for (const TZbrojeniePowloki& r : zb3) EXPECT_EQ(r.Miejsce, 2);
}
// A shell region whose elements are all of one element group ("Strop"
// of the task's .GRP): its data dialog offers the group's name as the
// place's description, and OK writes it to the set.
TEST_F(ZelbetPlytyQt, ObszarPowlokiJednejGrupyNazwanyGrupa) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  TFormWyniki& f = PowlokaZCiezarem([this] {
    // Every solved element, as the results read them, in group 2.
    PlikZadania pls((folder_ / "Test.PLS").string(), sizeof(TDaneSolveraPLS));
    std::vector<TDaneSolveraPLS> el;
    ASSERT_EQ(pls.CzytajWszystkie(el), StanPliku::Ok);
    for (TDaneSolveraPLS& e : el) e.Dane.Grupa = 2;
    ASSERT_EQ(pls.ZapiszWszystkie(el), StanPliku::Ok);
    TNazwaGrupy g1{}, g2{};
    g1.Nazwa.Ustaw("Podciąg");
    g2.Nazwa.Ustaw("Strop");
    ASSERT_EQ(PlikZadania((folder_ / "Test.GRP").string(), sizeof(TNazwaGrupy)).ZapiszWszystkie(std::vector{g1, g2}),
              StanPliku::Ok);
  });
  wyniki::Wyniki& w = wyniki::Stan();
  std::string opis;
  EXPECT_EQ(ObszarPowloki(f, {"Obszar prosty"}, {std::pair{kN, 0}, std::pair{kN, kN}, std::pair{0, 0}},
                          [&](wyniki::TFormDaneZelbO& d) { opis = d.EditOpis.Text(); }),
            1);
  EXPECT_EQ(opis, "Strop");
  std::vector<TZbrojenieObszaru> zbo;
  ASSERT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).CzytajWszystkie(zbo), StanPliku::Ok);
  ASSERT_EQ(zbo.size(), 1u);
  EXPECT_EQ(zbo[0].Opis.Tekst(), "Strop");
}


// A circular shell place about the plate's centre: the three nodes
// (0; 3), (3; 6), (6; 3) give the pole (3; 3), so its bars run radially
// and round it. The square plate under uniform load looks the same turned
// by a quarter about its centre, and so do polar bars: the element at
// (2,75; 0,75) and its image at (5,25; 2,75) need the same radial steel
// and the same circumferential steel, though their steel along global x
// differs (there Navier's Mx and My differ by more than a seventh).
TEST_F(ZelbetPlytyQt, PowlokaKolowaZbrojonaPromieniowoIObwodowo) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  const MomentyNaviera n = Navier(2.75, 0.75);
  ASSERT_GT(std::fabs(n.Mx - n.My), 0.15 * std::max(std::fabs(n.Mx), std::fabs(n.My)));
  TFormWyniki& f = PowlokaZCiezarem();
  wyniki::Wyniki& w = wyniki::Stan();
  const int dialogi = ObszarPowloki(f, {"Kołowy"}, {std::pair{0, 6}, std::pair{6, 12}, std::pair{12, 6}});
  ASSERT_EQ(dialogi, 1) << (komunikaty.empty() ? "" : komunikaty.back());
  std::vector<TZbrojenieObszaru> zbo;
  ASSERT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).CzytajWszystkie(zbo), StanPliku::Ok);
  ASSERT_EQ(zbo.size(), 1u);
  ASSERT_EQ(zbo[0].Biegunowe, 1);
  EXPECT_NEAR(zbo[0].XsBiegun, 3, 1e-9);
  EXPECT_NEAR(zbo[0].YsBiegun, 3, 1e-9);
  std::vector<TZbrojeniePowloki> zb3;
  ASSERT_EQ(w.Plik("ZB3", sizeof(TZbrojeniePowloki)).CzytajWszystkie(zb3), StanPliku::Ok);
  ASSERT_EQ(zb3.size(), static_cast<std::size_t>(kN * kN));
  const TZbrojeniePowloki& a = zb3.at(static_cast<std::size_t>(ElementW(w, 2.75, 0.75) - 1));
  const TZbrojeniePowloki& b = zb3.at(static_cast<std::size_t>(ElementW(w, 5.25, 2.75) - 1));
  for (int k = 0; k < 2; ++k) {
    ASSERT_GT(a.Pola[k], 0) << k;
    EXPECT_NEAR(b.Pola[k], a.Pola[k], 0.02 * a.Pola[k]) << k;
  }
  EXPECT_GT(std::fabs(a.Pola[0] - a.Pola[1]), 0.05 * a.Pola[0]) << "radial and circumferential differ";
}


// "Nowe miejsce" > "Kołowy" on a shell designed as one circular place
// (pole (3; 0)), the three nodes then picked on one line: "Trzy węzły na
// prostej", no dialog, and the first place is current again with its own
// polar data, though the pick ran as place 2 in the bending state.
TEST_F(ZelbetPlytyQt, NoweMiejsceKoloweNaProstejZostawiaPierwszeMiejsce) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  TFormWyniki& f = PowlokaZCiezarem();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_EQ(ObszarPowloki(f, {"Kołowy"}, {std::pair{0, 0}, std::pair{6, 6}, std::pair{12, 0}}), 1)
      << (komunikaty.empty() ? "" : komunikaty.back());
  komunikaty.clear();
  const int dialogi = ObszarPowloki(f, {"Nowe miejsce", "Kołowy"}, {std::pair{0, 0}, std::pair{4, 0}, std::pair{8, 0}},
                                    {}, [&] {
                                      EXPECT_EQ(w.ZelbetPlyt.NrMiejsca, 2);
                                      EXPECT_TRUE(w.ZelbetPlyt.Menu.StanPlytowy);
                                      EXPECT_FALSE(w.ZelbetPlyt.Menu.StanTarczowy);
                                    });
  EXPECT_EQ(dialogi, 0);
  ASSERT_FALSE(komunikaty.empty());
  EXPECT_NE(komunikaty.back().find("Trzy węzły na prostej"), std::string::npos) << komunikaty.back();
  const wyniki::TStanZelbetuPlyt& s = w.ZelbetPlyt;
  EXPECT_EQ(s.NrMiejsca, 1);
  EXPECT_EQ(s.BiezaceMiejsca, std::vector<std::int32_t>{1});
  EXPECT_EQ(s.AktualneDaneZelb.Biegunowe, 1);
  EXPECT_NEAR(s.AktualneDaneZelb.XsBiegun, 3, 1e-9);
  EXPECT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).LiczbaRekordow(), 1);
}

// "Nowe miejsce" > "Inna grubość" on a shell whose elements beyond x = 3 m
// are of a second thickness (0,25 m; given after the solution), designed
// first as one flat place: the second thickness ticked in the fragment
// dialog, the plane of the shell is picked among those elements alone
// (three of their nodes, then "Zakończ") as place 2, and the data
// dialog's OK gives them place 2 while the others keep place 1.
TEST_F(ZelbetPlytyQt, InnaGruboscPowlokiTworzyDrugieMiejsce) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  TFormWyniki& f = PowlokaZCiezarem([this] {
    std::vector<TGrubosc> gru;
    ASSERT_EQ(P_().GRU.CzytajWszystkie(gru), StanPliku::Ok);
    gru.push_back(gru.at(0));
    gru.back().h = 0.25;
    ASSERT_EQ(P_().GRU.ZapiszWszystkie(gru), StanPliku::Ok);
    PlikZadania pls((folder_ / "Test.PLS").string(), sizeof(TDaneSolveraPLS));
    std::vector<TDaneSolveraPLS> el;
    ASSERT_EQ(pls.CzytajWszystkie(el), StanPliku::Ok);
    ASSERT_EQ(el.size(), static_cast<std::size_t>(kN * kN));
    for (int j = 0; j < kN; ++j)
      for (int i = kN / 2; i < kN; ++i) el[static_cast<std::size_t>(j * kN + i)].Dane.Grubosc = 2;
    ASSERT_EQ(pls.ZapiszWszystkie(el), StanPliku::Ok);
  });
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_EQ(ObszarPowloki(f, {"Obszar prosty"}, {std::pair{kN, 0}, std::pair{kN, kN}, std::pair{0, 0}}), 1)
      << (komunikaty.empty() ? "" : komunikaty.back());
  EXPECT_TRUE(P().Zelbet->Pozycja("InnaGrub")->Visible());

  auto poprzedni = ui::App().ModalHandler;
  int fragmenty = 0;
  ui::App().ModalHandler = [&](ui::Form& forma) {
    auto* d = dynamic_cast<wyniki::TFormFragMat*>(&forma);
    if (!d) return poprzedni(forma);
    ++fragmenty;
    ui::App().ProcessMessages();
    for (int i = 0; i < d->CheckListBoxMater.Items().Count(); ++i)
      if (d->CheckListBoxMater.Checked(i) != (i == 1)) {
        d->CheckListBoxMater.SetItemIndex(i);
        d->CheckListBoxMater.UserToggle(i);
      }
    Kliknij(ui::qt::WidgetOf(d->ButtonOK));
    ui::App().ProcessMessages();
  };
  const int dialogi =
      ObszarPowloki(f, {"Nowe miejsce", "Inna grubość"}, {std::pair{kN, 0}, std::pair{kN, kN}, std::pair{kN / 2, 0}},
                    {}, [&] {
                      EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz płaski fragment (oś X zbrojenia)");
                      EXPECT_EQ(w.ZelbetPlyt.NrMiejsca, 2);
                      EXPECT_TRUE(w.ZelbetPlyt.Menu.StanPlytowy);
                    });
  ui::App().ModalHandler = poprzedni;
  EXPECT_EQ(fragmenty, 1);
  ASSERT_EQ(dialogi, 1) << (komunikaty.empty() ? "" : komunikaty.back());
  EXPECT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).LiczbaRekordow(), 2);
  std::vector<TZbrojeniePowloki> zb3;
  ASSERT_EQ(w.Plik("ZB3", sizeof(TZbrojeniePowloki)).CzytajWszystkie(zb3), StanPliku::Ok);
  ASSERT_EQ(zb3.size(), static_cast<std::size_t>(kN * kN));
  for (double x = 0.25; x < kA; x += 0.5)
    for (double y = 0.25; y < kA; y += 0.5)
      EXPECT_EQ(zb3.at(static_cast<std::size_t>(ElementW(w, x, y) - 1)).Miejsce, x > 3 ? 2 : 1) << x << " " << y;
}

// "Nowe miejsce" > "Osie/poziomy" of a designed shell, whose .OSP holds
// the level "Strop" (the plane z = 0 of the whole shell): the axes dialog
// cancelled ends the item with no further popup; the level ticked and OK
// make place 2 current and open the region menu without the code items.
TEST_F(ZelbetPlytyQt, OsiePoziomyPowlokiOtwieraMenuObszaru) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  TFormWyniki& f = PowlokaZCiezarem([this] {
    TOsKonstrukcyjna o{};
    o.Nazwa.Ustaw("Strop");
    const double p[3][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    for (int i = 0; i < 3; ++i)
      for (int k = 0; k < 3; ++k) o.Punkty[i][k] = p[i][k];
    ASSERT_EQ(P_().OSP.ZapiszWszystkie(std::vector<TOsKonstrukcyjna>{o}), StanPliku::Ok);
  });
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_EQ(ObszarPowloki(f, {"Obszar prosty"}, {std::pair{kN, 0}, std::pair{kN, kN}, std::pair{0, 0}}), 1)
      << (komunikaty.empty() ? "" : komunikaty.back());
  ASSERT_TRUE(P().Zelbet->Pozycja("OsiePoziomy")->Visible());
  EXPECT_FALSE(P().Zelbet->Pozycja("OsPoziomZelb")->Visible());
  for (const bool ok : {false, true}) {
    auto poprzedni = ui::App().ModalHandler;
    int dialogi = 0;
    ui::App().ModalHandler = [&](ui::Form& forma) {
      auto* d = dynamic_cast<wyniki::TFormWyborOsi*>(&forma);
      if (!d) return poprzedni(forma);
      ++dialogi;
      ui::App().ProcessMessages();
      if (ok) {
        d->CheckListBox.UserSelect(0);
        d->CheckListBox.UserToggle(0);
      }
      if (ok)
        Kliknij(ui::qt::WidgetOf(d->ButtonOK));
      else
        Kliknij(ui::qt::WidgetOf(d->SpeedButtonAnuluj));
      ui::App().ProcessMessages();
    };
    if (!f.SpeedButtonMenu.Down()) Kliknij(ui::qt::WidgetOf(f.SpeedButtonMenu));
    wyniki::testy::OdpowiedziMenuQt menu;
    menu.Odpowiedz(ok ? std::vector<QString>{"Nowe miejsce", "Osie/poziomy", ""}
                      : std::vector<QString>{"Nowe miejsce", "Osie/poziomy"});
    Kliknij(ui::qt::WidgetOf(f.SpeedButtonZelbet));
    for (int i = 0; i < 20; ++i) ui::App().ProcessMessages();
    ui::App().ModalHandler = poprzedni;
    EXPECT_EQ(dialogi, 1) << ok;
    EXPECT_EQ(menu.otwarte.size(), ok ? 3u : 2u) << ok;
    if (!ok) { EXPECT_EQ(w.ZelbetPlyt.NrMiejsca, 1); }
  }
  EXPECT_EQ(w.ZelbetPlyt.NrMiejsca, 2);
  EXPECT_EQ(w.ZelbetPlyt.BiezaceMiejsca, std::vector<std::int32_t>{2});
  wyniki::ObszarPowlokiOkna& o = *P().ObszarPowloki;
  for (const char* k : {"WgPNB_Pow", "WgPNEN_Pow"}) EXPECT_FALSE(o.Pozycja(k)->Visible()) << k;
  for (const char* k : {"Pow_Prosty", "Pow_Kolowy"}) EXPECT_TRUE(o.Pozycja(k)->Visible()) << k;
  EXPECT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).LiczbaRekordow(), 1);
}

// "Nowe miejsce" > "Markery" on a shell designed as one flat place (the
// corners (6, 0), (6, 6), (0, 0) picked, as in the region test above): the
// item is offered only once some elements are marked. With the element at
// (2,75; 0,75) marked and the steel of every element in .ZB3 cleared, its
// click opens the shell data of the place (twisting moments by
// "ENV-1992-1-1:1991"), and OK designs the marked element alone: side (−) X gets the stress-block steel of the Wood–Armer
// moment 3 (Mx + |Mxy|) and Y that of 3 (My + |Mxy|) (Navier), while the
// element at the centre, not marked, keeps no steel.
TEST_F(ZelbetPlytyQt, NoweMiejsceMarkeryProjektujeZaznaczoneElementy) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  TFormWyniki& f = PowlokaZCiezarem();
  wyniki::Wyniki& w = wyniki::Stan();
  // The twisting moments by "ENV-1992-1-1:1991" (the Down key on its box).
  const auto metoda = [](wyniki::TFormDaneZelbO& d) {
    QWidget* ms = ui::qt::WidgetOf(d.ComboBoxMs);
    ms->setFocus();
    QKeyEvent dol(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(ms, &dol);
    ui::App().ProcessMessages();
  };
  ASSERT_EQ(ObszarPowloki(f, {"Obszar prosty"}, {std::pair{kN, 0}, std::pair{kN, kN}, std::pair{0, 0}}, metoda), 1)
      << (komunikaty.empty() ? "" : komunikaty.back());
  ASSERT_EQ(w.ZelbetPlyt.AktualneDaneZelb.MetodaMomentow, 1);
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  EXPECT_FALSE(Z.Pozycja("MarkeryZelb")->Visible()) << "no element is marked";

  const std::int32_t zaznaczony = ElementW(w, 2.75, 0.75), srodek = ElementW(w, 2.75, 2.75);
  std::vector<TZbrojeniePowloki> zb3;
  ASSERT_EQ(w.Plik("ZB3", sizeof(TZbrojeniePowloki)).CzytajWszystkie(zb3), StanPliku::Ok);
  ASSERT_GT(zb3.at(static_cast<std::size_t>(srodek - 1)).Pola[0], 0);
  for (TZbrojeniePowloki& r : zb3)
    for (float& a : r.Pola) a = 0;
  ASSERT_EQ(w.Plik("ZB3", sizeof(TZbrojeniePowloki)).ZapiszWszystkie(zb3), StanPliku::Ok);
  // The element marked as a user marks it: "Pokaż" > "Marker elementu", a
  // window dragged about its centre, "Zakończ".
  if (!f.SpeedButtonMenu.Down()) Kliknij(ui::qt::WidgetOf(f.SpeedButtonMenu));
  {
    wyniki::testy::OdpowiedziMenuQt pokaz;
    pokaz.Odpowiedz({"Marker elementu"});
    Kliknij(ui::qt::WidgetOf(f.SpeedButtonPokaz));
    for (int i = 0; i < 20; ++i) ui::App().ProcessMessages();
    ASSERT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz miejsce");
    PrzeciagnijW(f.PaintBoxSzkic, w.Rysunek.SrodkiPlaskichEkranu.at(static_cast<std::size_t>(zaznaczony - 1)));
    Kliknij(ui::qt::WidgetOf(f.SpeedButtonZakoncz));
    ui::App().ProcessMessages();
  }
  ASSERT_EQ(w.Rysunek.MarkeryElementow, std::vector<std::int32_t>{zaznaczony});

  auto poprzedni = ui::App().ModalHandler;
  int dialogi = 0;
  bool markeryWDialogu = false;
  ui::App().ModalHandler = [&](ui::Form& forma) {
    auto* d = dynamic_cast<wyniki::TFormDaneZelbO*>(&forma);
    if (!d) return poprzedni(forma);
    ++dialogi;
    ui::App().ProcessMessages();
    markeryWDialogu = w.ZelbetPlyt.Menu.MarkeryZelb;
    Kliknij(ui::qt::WidgetOf(d->ButtonOK));
    ui::App().ProcessMessages();
  };
  if (!f.SpeedButtonMenu.Down()) Kliknij(ui::qt::WidgetOf(f.SpeedButtonMenu));
  wyniki::testy::OdpowiedziMenuQt menu;
  menu.Odpowiedz({"Nowe miejsce", "Markery", ""});
  Kliknij(ui::qt::WidgetOf(f.SpeedButtonZelbet));
  for (int i = 0; i < 20; ++i) ui::App().ProcessMessages();
  ui::App().ModalHandler = poprzedni;
  ASSERT_EQ(dialogi, 1) << (komunikaty.empty() ? "" : komunikaty.back());
  EXPECT_TRUE(markeryWDialogu);
  EXPECT_EQ(menu.otwarte.size(), 3u) << "the designed place pops the menu up again";
  EXPECT_TRUE(Z.Pozycja("MarkeryZelb")->Checked());

  ASSERT_EQ(w.Plik("ZB3", sizeof(TZbrojeniePowloki)).CzytajWszystkie(zb3), StanPliku::Ok);
  ASSERT_EQ(zb3.size(), static_cast<std::size_t>(kN * kN));
  const MomentyNaviera n = Navier(2.75, 0.75);
  const double wzdluzX = BlokNaprezen(3 * (n.Mx + std::fabs(n.Mxy)));
  const double wzdluzY = BlokNaprezen(3 * (n.My + std::fabs(n.Mxy)));
  const TZbrojeniePowloki& a = zb3.at(static_cast<std::size_t>(zaznaczony - 1));
  EXPECT_NEAR(a.Pola[0], wzdluzX, 0.06 * wzdluzX);
  EXPECT_NEAR(a.Pola[1], wzdluzY, 0.06 * wzdluzY);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(zb3.at(static_cast<std::size_t>(srodek - 1)).Pola[k], 0) << k;
}

// "Nowe miejsce" > "Wybór oknem" on a shell: a window of elements gives no
// three nodes for the axes of a shell's place, so the choice says it is
// not built and the task keeps its one place.
// "Walec" of the shell region menu on the shell bent into a quarter
// cylinder: three nodes of its first row on the arc, (3; 0; 0), at
// θ = π/4 and (3 + R; 0; −R), give the circle about (3; 0; −R); after the
// third click only the nodes on that cylinder are shown (the 6 × 12
// elements of the bent part), "Zakończ" opens the data dialog with the
// cylindrical system, and its OK gives those elements place 1 and the
// flat ones none; the set keeps system 2 and the circle's centre.
// "Nowe miejsce" > "Walec" then starts place 2's arc.
TEST_F(ZelbetPlytyQt, PowlokaWalcowaZTrzechWezlowNaLuku) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  TFormWyniki& f = PowlokaZWalcem();
  wyniki::Wyniki& w = wyniki::Stan();
  std::string uklad;
  int pokazane = -1;
  const int dialogi = ObszarPowloki(
      f, {"Walec"}, {std::pair{6, 0}, std::pair{9, 0}, std::pair{12, 0}},
      [&](wyniki::TFormDaneZelbO& d) {
        uklad = d.GroupBoxUklad.Visible() ? d.GroupBoxUklad.Caption() : "";
        pokazane = static_cast<int>(std::count(w.WidocznePlaskie.begin(), w.WidocznePlaskie.end(), 1));
      },
      [&] {
        EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz trzy węzły na łuku");
        EXPECT_TRUE(f.LukWybor.Checked());
      });
  ASSERT_EQ(dialogi, 1) << (komunikaty.empty() ? "" : komunikaty.back());
  EXPECT_EQ(uklad, " Walcowy układ wkładek ");
  EXPECT_EQ(pokazane, 6 * kN);
  std::vector<TZbrojenieObszaru> zbo;
  ASSERT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).CzytajWszystkie(zbo), StanPliku::Ok);
  ASSERT_EQ(zbo.size(), 1u);
  EXPECT_EQ(zbo[0].Biegunowe, 2);
  EXPECT_NEAR(zbo[0].XsBiegun, 3, 1e-9);
  EXPECT_NEAR(zbo[0].YsBiegun, 0, 1e-9);
  EXPECT_NEAR(zbo[0].ZsBiegun, -kRWalca, 1e-5);
  std::vector<TZbrojeniePowloki> zb3;
  ASSERT_EQ(w.Plik("ZB3", sizeof(TZbrojeniePowloki)).CzytajWszystkie(zb3), StanPliku::Ok);
  ASSERT_EQ(zb3.size(), static_cast<std::size_t>(kN * kN));
  for (int j = 0; j < kN; ++j)
    for (int i = 0; i < kN; ++i)
      EXPECT_EQ(zb3[static_cast<std::size_t>(j * kN + i)].Miejsce, i >= 6 ? 1 : 0) << i << ", " << j;

  // "Nowe miejsce" > "Walec": the whole concrete shown with the Z axis
  // upright, the arc picked as place 2; "Zakończ" before three nodes ends
  // the pick without a place, place 1 current again.
  ASSERT_NE(w.NaglowekZadania.RzutAksonometryczny, 3);
  EXPECT_EQ(ObszarPowloki(f, {"Nowe miejsce", "Walec"}, {}, {}, [&] {
              EXPECT_EQ(w.NaglowekZadania.RzutAksonometryczny, 3) << "Pionowa Z";
              EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz trzy węzły na łuku");
              EXPECT_EQ(w.ZelbetPlyt.NrMiejsca, 2);
              EXPECT_EQ(std::count(w.WidocznePlaskie.begin(), w.WidocznePlaskie.end(), 1), kN * kN);
            }),
            0);
  EXPECT_FALSE(w.Rysunek.WyborWToku);
  EXPECT_EQ(w.ZelbetPlyt.NrMiejsca, 1);
  EXPECT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).LiczbaRekordow(), 1);
}

// "Stożek" asks for an upright axis: three base nodes on the bent shell's
// arc, at heights 0, −0,56 and −1,91 m, and a fourth say "Stożek musi
// mieć pionową oś" and cut nothing off; "Zakończ" then ends the pick
// without a dialog or a set.
TEST_F(ZelbetPlytyQt, StozekPowlokiBezPionowejOsiOdrzucony) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  TFormWyniki& f = PowlokaZWalcem();
  wyniki::Wyniki& w = wyniki::Stan();
  const int dialogi = ObszarPowloki(f, {"Stożek"}, {std::pair{6, 0}, std::pair{9, 0}, std::pair{12, 0}, std::pair{6, 6}},
                                    {}, [&] {
                                      EXPECT_EQ(w.Rysunek.KomunikatRysunku,
                                                "Wybierz trzy węzły na łuku i węzeł na tworzącej");
                                      EXPECT_TRUE(f.LamanaWybor.Checked());
                                    });
  EXPECT_EQ(dialogi, 0);
  ASSERT_EQ(komunikaty.size(), 1u);
  EXPECT_NE(komunikaty[0].find("Stożek musi mieć pionową oś"), std::string::npos) << komunikaty[0];
  EXPECT_FALSE(w.Rysunek.WyborWToku);
  EXPECT_EQ(std::count(w.WidocznePlaskie.begin(), w.WidocznePlaskie.end(), 1), kN * kN) << "nothing cut off";
  EXPECT_FALSE(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).Istnieje());
}

// The shell made a quarter cone with a level flange: "Stożek" with three
// nodes of its base circle (r = 3 m at φ = 0, π/4, π/2) and the node of
// row 8 of the first generatrix gives the cone about the z axis, whose 8
// rows of elements take place 1 (centre (0; 0; 0), system 3) while the
// flange's 4 rows take none. "Nowe miejsce" > "Stożek" then picks the same
// cone among the concrete's elements as place 2.
TEST_F(ZelbetPlytyQt, PowlokaStozkowaIJejNoweMiejsce) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  TFormWyniki& f = PowlokaZeStozkiem();
  wyniki::Wyniki& w = wyniki::Stan();
  const std::vector<std::pair<int, int>> wezly{{0, 0}, {6, 0}, {12, 0}, {0, 8}};
  std::string uklad;
  ASSERT_EQ(ObszarPowloki(f, {"Stożek"}, wezly,
                          [&](wyniki::TFormDaneZelbO& d) {
                            uklad = d.GroupBoxUklad.Visible() ? d.GroupBoxUklad.Caption() : "";
                          }),
            1)
      << (komunikaty.empty() ? "" : komunikaty.back());
  EXPECT_EQ(uklad, " Stożkowy układ wkładek ");
  auto miejsca = [&] {
    std::vector<TZbrojeniePowloki> zb3;
    EXPECT_EQ(w.Plik("ZB3", sizeof(TZbrojeniePowloki)).CzytajWszystkie(zb3), StanPliku::Ok);
    std::vector<int> m;
    for (const TZbrojeniePowloki& r : zb3) m.push_back(r.Miejsce);
    return m;
  };
  auto oczekiwane = [](int nr) {
    std::vector<int> m;
    for (int j = 0; j < kN; ++j)
      for (int i = 0; i < kN; ++i) m.push_back(j < 8 ? nr : 0);
    return m;
  };
  EXPECT_EQ(miejsca(), oczekiwane(1));
  std::vector<TZbrojenieObszaru> zbo;
  ASSERT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).CzytajWszystkie(zbo), StanPliku::Ok);
  ASSERT_EQ(zbo.size(), 1u);
  EXPECT_EQ(zbo[0].Biegunowe, 3);
  EXPECT_NEAR(zbo[0].XsBiegun, 0, 1e-9);
  EXPECT_NEAR(zbo[0].YsBiegun, 0, 1e-9);
  EXPECT_NEAR(zbo[0].ZsBiegun, 0, 1e-6);

  const int dialogi = ObszarPowloki(f, {"Nowe miejsce", "Stożek"}, wezly, {}, [&] {
    EXPECT_EQ(w.ZelbetPlyt.NrMiejsca, 2) << "the place after the task's last";
    EXPECT_TRUE(f.TylkoNoweZbr.Visible());
    EXPECT_EQ(std::count(w.WidocznePlaskie.begin(), w.WidocznePlaskie.end(), 1), kN * kN) << "the whole concrete";
  });
  ASSERT_EQ(dialogi, 1) << (komunikaty.empty() ? "" : komunikaty.back());
  EXPECT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).LiczbaRekordow(), 2);
  EXPECT_EQ(miejsca(), oczekiwane(2));
}

// "Zapisz do Płyty" of a shell's stresses wants the common system first:
// without one it says "Zadaj najpierw wspólny układ"; with one (set by a
// flat place) it asks "Czy wspólny układ", whose "Nie" stops it. Neither
// opens the file dialog nor writes a .SIT file.
TEST_F(ZelbetPlytyQt, ZapiszDoPlytyPowlokiChceWspolnegoUkladu) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  TFormWyniki& f = PowlokaZCiezarem();
  wyniki::Wyniki& w = wyniki::Stan();
  int pliki = 0;
  ui::App().DialogHandler = [&pliki](ui::CommonDialog&) {
    ++pliki;
    return false;
  };
  auto zapisz = [&] {
    komunikaty.clear();
    // The stress layer; a menu it pops up is closed by Escape.
    wyniki::testy::OdpowiedziMenuQt menu;
    menu.Odpowiedz({""});
    Kliknij(ui::qt::WidgetOf(f.SpeedButtonNaprezenia));
    ui::App().ProcessMessages();
    ASSERT_TRUE(w.Warstwa.NaprezeniaPowierzchni);
    ui::MenuItem* z = P().Sig.Pozycja("ZapiszDoPlyty");
    ASSERT_NE(z, nullptr);
    ASSERT_TRUE(z->Visible());
    z->Click();
  };
  ASSERT_TRUE(w.Plaskie.WspolnyUklad.empty());
  ASSERT_NO_FATAL_FAILURE(zapisz());
  ASSERT_EQ(komunikaty.size(), 1u);
  EXPECT_NE(komunikaty[0].find("Zadaj najpierw wspólny układ"), std::string::npos) << komunikaty[0];
  ASSERT_EQ(ObszarPowloki(f, {"Obszar prosty"}, {std::pair{kN, 0}, std::pair{kN, kN}, std::pair{0, 0}}), 1);
  ASSERT_FALSE(w.Plaskie.WspolnyUklad.empty());
  ASSERT_NO_FATAL_FAILURE(zapisz());
  ASSERT_EQ(komunikaty.size(), 1u);
  EXPECT_NE(komunikaty[0].find("Czy wspólny układ"), std::string::npos) << komunikaty[0];
  ui::App().DialogHandler = nullptr;
  EXPECT_EQ(pliki, 0);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "Test.SIT"));
}

// "Nowe miejsce" > "Wybór oknem" of a shell designed as one flat place:
// the concrete's elements shown, a window dragged over the columns below
// x = 2 m (real mouse events) makes them the new place; the plane and the
// x axis of the place are those of the first element's first three nodes,
// so the data dialog's OK gives those columns place 2 and the rest keep 1.
TEST_F(ZelbetPlytyQt, WyborOknemPowlokiTworzyMiejsceZElementowOkna) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  TFormWyniki& f = PowlokaZCiezarem();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_EQ(ObszarPowloki(f, {"Obszar prosty"}, {std::pair{kN, 0}, std::pair{kN, kN}, std::pair{0, 0}}), 1)
      << (komunikaty.empty() ? "" : komunikaty.back());
  komunikaty.clear();
  if (!f.SpeedButtonMenu.Down()) Kliknij(ui::qt::WidgetOf(f.SpeedButtonMenu));
  wyniki::testy::OdpowiedziMenuQt menu;
  menu.Odpowiedz({"Nowe miejsce", "Wybór oknem"});
  Kliknij(ui::qt::WidgetOf(f.SpeedButtonZelbet));
  for (int i = 0; i < 20; ++i) ui::App().ProcessMessages();
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  ASSERT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz miejsce innego zbrojenia");
  EXPECT_EQ(w.ZelbetPlyt.NrMiejsca, 2);
  const ui::TPoint a = w.Rysunek.SrodkiPlaskichEkranu.at(static_cast<std::size_t>(ElementW(w, 0.25, 0.25) - 1));
  const ui::TPoint b = w.Rysunek.SrodkiPlaskichEkranu.at(static_cast<std::size_t>(ElementW(w, 1.75, 5.75) - 1));
  int dialogi = 0;
  auto poprzedni = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& forma) {
    auto* d = dynamic_cast<wyniki::TFormDaneZelbO*>(&forma);
    if (!d) return poprzedni(forma);
    ++dialogi;
    ui::App().ProcessMessages();
    Kliknij(ui::qt::WidgetOf(d->ButtonOK));
    ui::App().ProcessMessages();
  };
  menu.Odpowiedz({""});
  wyniki::testy::PrzeciagnijMysza(ui::qt::WidgetOf(f.PaintBoxSzkic),
                                  QPointF(std::min(a.X, b.X) - 2, std::min(a.Y, b.Y) - 2),
                                  QPointF(std::max(a.X, b.X) + 2, std::max(a.Y, b.Y) + 2));
  ui::App().ProcessMessages();
  ui::App().ModalHandler = poprzedni;
  ASSERT_EQ(dialogi, 1) << (komunikaty.empty() ? "" : komunikaty.back());
  std::vector<TZbrojenieObszaru> zbo;
  ASSERT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).CzytajWszystkie(zbo), StanPliku::Ok);
  ASSERT_EQ(zbo.size(), 2u);
  EXPECT_EQ(zbo[1].Biegunowe, 0);
  std::vector<TZbrojeniePowloki> zb3;
  ASSERT_EQ(w.Plik("ZB3", sizeof(TZbrojeniePowloki)).CzytajWszystkie(zb3), StanPliku::Ok);
  ASSERT_EQ(zb3.size(), static_cast<std::size_t>(kN * kN));
  for (double x = 0.25; x < kA; x += 0.5)
    for (double y = 0.25; y < kA; y += 0.5)
      EXPECT_EQ(zb3.at(static_cast<std::size_t>(ElementW(w, x, y) - 1)).Miejsce, x < 2 ? 2 : 1) << x << " " << y;
}

// The reinforcement list of a shell counts each element's area in the
// element's own axes, signed. One element of the 12 × 12 mesh (0,5 m a
// side) is given, after the solution, the nodes of grid points (0, 0),
// (3, 0), (3, 3), (2, 1) with its axes by its first, third and fourth
// node: a concave quadrilateral, counter-clockwise in the plan
// (½ · (9 − 3) · 0,25 = 0,75 m²), whose axes have their normal down
// ((3, 3) × (2, 1) = −3), so that in them it runs clockwise: −0,75 m². The
// place holds every element: 143 · 0,25 − 0,75 = 35 m², and the concrete
// 35 · 0,2 = 7 m³.
TEST_F(ZelbetPlytyQt, ListaPowlokiLiczyPoleWOsiachElementu) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  TFormWyniki& f = PowlokaZCiezarem([this] {
    PlikZadania pls((folder_ / "Test.PLS").string(), sizeof(TDaneSolveraPLS));
    std::vector<TDaneSolveraPLS> el;
    ASSERT_EQ(pls.CzytajWszystkie(el), StanPliku::Ok);
    ASSERT_EQ(el.size(), static_cast<std::size_t>(kN * kN));
    auto W = [](int i, int j) { return j * (kN + 1) + i + 1; };
    const std::int32_t wezly[4] = {W(0, 0), W(3, 0), W(3, 3), W(2, 1)};
    for (int k = 0; k < 4; ++k) el[0].Dane.Wezly[k] = wezly[k];
    el[0].Dane.OpcjaOsi = 1;
    ASSERT_EQ(pls.ZapiszWszystkie(el), StanPliku::Ok);
  });
  ASSERT_EQ(ObszarPowloki(f, {"Obszar prosty"}, {std::pair{kN, 0}, std::pair{kN, kN}, std::pair{0, 0}}), 1)
      << (komunikaty.empty() ? "" : komunikaty.back());
  std::vector<std::string> pokazane;
  std::string tytul;
  int listy = 0;
  auto poprzedni = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& forma) {
    auto* l = dynamic_cast<wyniki::TFormListaSt*>(&forma);
    if (!l) return poprzedni(forma);
    ++listy;
    tytul = l->Caption();
    for (int i = 0; i < l->ListBox.Items().Count(); ++i) pokazane.push_back(l->ListBox.Items()[i]);
    Kliknij(ui::qt::WidgetOf(l->ButtonOK));
  };
  wyniki::testy::OdpowiedziMenuQt menu;
  menu.Odpowiedz({"Lista"});
  Kliknij(ui::qt::WidgetOf(f.SpeedButtonZelbet));
  for (int i = 0; i < 20; ++i) ui::App().ProcessMessages();
  ui::App().ModalHandler = poprzedni;
  ASSERT_EQ(listy, 1) << (komunikaty.empty() ? "" : komunikaty.back());
  // The list in the summary window, captioned for the RC summary.
  EXPECT_EQ(tytul, "Zestawienie wymiarowania żelbetu");
  auto jest = [&](const std::string& t) {
    return std::any_of(pokazane.begin(), pokazane.end(), [&](const std::string& l) { return l.find(t) != std::string::npos; });
  };
  EXPECT_TRUE(jest(" Całkowite pole powierzchni: 35 m2"));
  EXPECT_TRUE(jest(" Beton (Objętość/Masa): 7 m3"));
  EXPECT_FALSE(jest(" Całkowite pole powierzchni: 36,5 m2")) << "the absolute area of the polygon";
}

}  // namespace
}  // namespace qd6::droga

namespace qd6::droga {
namespace {

// A shell region designed from "Wymiar" with the full menu: the RC panel
// offers "Przebicie" in the place of "Ugięcia SGU". The shown nodes on one
// level, or apart by exactly the pick tolerance, go on to the punching
// menu, whose test load is chosen (its pick starts and "Zakończ" ends it);
// apart by more, the level message comes and the window pick of a
// fragment starts; a window over nodes of two levels is refused. "P" of
// the place panel turns
// the view square to the place's axes picked (x along global y, normal +z):
// the rows of the view are x` = (0, 1, 0), y` = z × x` = (−1, 0, 0) and
// (0, 0, 1); "P" released gives back the view in force when "Wymiar" was
// pressed.
TEST_F(ZelbetPlytyQt, PanelWymiaruPowloki) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  TFormWyniki& f = PowlokaZCiezarem();
  wyniki::Wyniki& w = wyniki::Stan();
  Kliknij(ui::qt::WidgetOf(f.SpeedButtonMenu));
  ui::App().ProcessMessages();
  ASSERT_TRUE(f.SpeedButtonMenu.Down());
  std::array<double, 9> widok{};
  std::copy(std::begin(w.NaglowekZadania.MacierzWidoku), std::end(w.NaglowekZadania.MacierzWidoku), widok.begin());
  ASSERT_EQ(ObszarPowloki(f, {"Obszar prosty"}, {std::pair{kN, 0}, std::pair{kN, kN}, std::pair{0, 0}}, {}, {},
                          &f.SpeedButtonWymiar),
            1)
      << (komunikaty.empty() ? "" : komunikaty.back());
  ASSERT_TRUE(f.PanelWymiar.Visible());
  ASSERT_TRUE(f.SpeedButtonSlup.Visible());
  EXPECT_EQ(f.SpeedButtonSlup.Top(), f.SpeedButtonUg.Top());

  w.NaglowekZadania.Odchylka = 0.02f;
  const double tolerancja = static_cast<double>(w.NaglowekZadania.Odchylka);
  const std::size_t wezel = static_cast<std::size_t>(kN / 2 * (kN + 1) + kN / 2);
  ASSERT_NE(w.WidoczneWezly.at(wezel), 0);
  for (const double dz : {0.0, tolerancja, 2 * tolerancja}) {
    w.WspolrzedneWezlow.at(wezel)[2] = dz;
    komunikaty.clear();
    wyniki::testy::OdpowiedziMenuQt menu;
    if (dz <= tolerancja) menu.Odpowiedz({"Obciążenie testowe"});
    Kliknij(ui::qt::WidgetOf(f.SpeedButtonSlup));
    ui::App().ProcessMessages();
    if (dz > tolerancja) {
      ASSERT_FALSE(komunikaty.empty()) << dz;
      EXPECT_EQ(komunikaty.front(), "Wybierz poziomy fragment modelu");
      continue;
    }
    // A horizontal fragment: the test load's pick starts; "Zakończ" ends it.
    EXPECT_TRUE(komunikaty.empty()) << dz << " " << komunikaty.front();
    EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz miejsce obciążone") << dz;
    Kliknij(ui::qt::WidgetOf(f.SpeedButtonZakoncz));
    ui::App().ProcessMessages();
  }
  // The level pick: a window about the first node (at z = 0) shows the
  // nodes of its level alone, the raised node hidden and a node of the
  // level hidden before shown again, and the punching command starts
  // again on them. A window over no node first changes nothing and the
  // pick waits on.
  EXPECT_TRUE(f.OknoWybor.Checked()) << "the level is picked by a window";
  // A window over the raised node and the level node beside it is no
  // level: "Wybrany fragment nie jest poziomy", nothing shown anew, and the
  // pick waits on.
  {
    komunikaty.clear();
    const std::vector<std::uint8_t> przed = w.WidoczneWezly;
    const ui::TPoint a = w.Rysunek.PunktyEkranu.at(wezel - 1), b = w.Rysunek.PunktyEkranu.at(wezel);
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, {}, a.X, a.Y);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, {}, b.X, b.Y);
    ui::App().ProcessMessages();
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty.front(), "Wybrany fragment nie jest poziomy");
    EXPECT_EQ(w.WidoczneWezly, przed);
    EXPECT_TRUE(f.Fundamenty->WyborPoziomuPrzebicia) << "still waiting for a level window";
  }
  {
    komunikaty.clear();
    w.WidoczneWezly.at(1) = 0;
    const std::vector<std::uint8_t> przed = w.WidoczneWezly;
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, {}, 1, 1);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, {}, 3, 3);
    ui::App().ProcessMessages();
    EXPECT_EQ(w.WidoczneWezly, przed);
    EXPECT_TRUE(f.Fundamenty->WyborPoziomuPrzebicia) << "still waiting for a window about a node";
    EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
    wyniki::testy::OdpowiedziMenuQt menu;
    menu.Odpowiedz({"Obciążenie testowe"});
    const ui::TPoint p = w.Rysunek.PunktyEkranu.at(0);
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, {}, p.X - 3, p.Y - 3);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, {}, p.X + 3, p.Y + 3);
    ui::App().ProcessMessages();
    EXPECT_EQ(w.WidoczneWezly.at(wezel), 0);
    EXPECT_NE(w.WidoczneWezly.at(0), 0);
    EXPECT_NE(w.WidoczneWezly.at(1), 0) << "hidden before, on the picked level";
    EXPECT_FALSE(f.Fundamenty->WyborPoziomuPrzebicia);
    EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
    EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz miejsce obciążone");
    Kliknij(ui::qt::WidgetOf(f.SpeedButtonZakoncz));
    ui::App().ProcessMessages();
  }
  w.WidoczneWezly.at(wezel) = 1;
  w.WspolrzedneWezlow.at(wezel)[2] = 0;

  // A task of one place keeps the place panel hidden; it is shown here as
  // a second place shows it.
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  Z.PanelZestaw.SetVisible(true);
  Kliknij(ui::qt::WidgetOf(Z.SpeedButtonPlyta));
  ui::App().ProcessMessages();
  ASSERT_TRUE(Z.SpeedButtonPlyta.Down());
  const double oczekiwany[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
  for (int k = 0; k < 9; ++k) EXPECT_NEAR(w.NaglowekZadania.MacierzWidoku[k], oczekiwany[k], 1e-12) << k;
  Kliknij(ui::qt::WidgetOf(Z.SpeedButtonPlyta));
  ui::App().ProcessMessages();
  EXPECT_FALSE(Z.SpeedButtonPlyta.Down());
  for (int k = 0; k < 9; ++k) EXPECT_DOUBLE_EQ(w.NaglowekZadania.MacierzWidoku[k], widok[static_cast<std::size_t>(k)]) << k;
}

// The first EN place of a shell made as a user makes it: the concrete is
// C30/37 to PN-EN (the design's material), "Żelbet SGN" opens the region
// menu, "Obszar prosty" picks the plane of the three corner nodes,
// "Zakończ" opens the covers and the EN data dialog, both answered by OK.
// The plane holds the whole flat square, so the region is every element:
// each record of .ZB3 names place 1, the one set of .ZBO, and the centre,
// sagging under its weight, gets the bottom bars of its Navier moment.
TEST_F(ZelbetPlytyQt, PierwszeMiejscePowlokiENWRekordach) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  TFormWyniki& f = PowlokaZCiezarem([this] {
    std::vector<TMaterial> mat;
    ASSERT_EQ(P_().MAT.CzytajWszystkie(mat), StanPliku::Ok);
    mat.at(0).Nazwa.Ustaw("Beton C30/37");
    mat.at(0).Rodzaj = TRodzajMaterialu::BetonEN;
    mat.at(0).Klasa = 5;
    mat.at(0).Kruszywo = 1;
    ASSERT_EQ(P_().MAT.ZapiszWszystkie(mat), StanPliku::Ok);
  });
  wyniki::Wyniki& w = wyniki::Stan();
  // The concrete of the design, as the design of a picked fragment sets it.
  wyniki::UstawMaterialZelbetu(w, 1);
  int otulenia = 0, dane = 0;
  auto poprzedni = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& forma) {
    if (auto* o = dynamic_cast<wyniki::TFormOtulenia_O*>(&forma)) {
      ++otulenia;
      return Kliknij(ui::qt::WidgetOf(o->ButtonOK));
    }
    if (auto* d = dynamic_cast<wyniki::TFormDaneZelbO_EN*>(&forma)) {
      ++dane;
      return Kliknij(ui::qt::WidgetOf(d->ButtonOK));
    }
    poprzedni(forma);
  };
  EXPECT_EQ(ObszarPowloki(f, {"Obszar prosty"}, {std::pair{kN, 0}, std::pair{kN, kN}, std::pair{0, 0}}), 0)
      << "no PN-B dialog";
  ui::App().ModalHandler = poprzedni;
  EXPECT_EQ(otulenia, 1);
  ASSERT_EQ(dane, 1) << (komunikaty.empty() ? "" : komunikaty.back());
  EXPECT_EQ(w.NaglowekZadania.KodBetonu, 1);
  std::vector<TZbrojenieObszaru> zbo;
  ASSERT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).CzytajWszystkie(zbo), StanPliku::Ok);
  ASSERT_EQ(zbo.size(), 1u);
  std::vector<TZbrojeniePowloki> zb3;
  ASSERT_EQ(w.Plik("ZB3", sizeof(TZbrojeniePowloki)).CzytajWszystkie(zb3), StanPliku::Ok);
  ASSERT_EQ(zb3.size(), static_cast<std::size_t>(kN * kN));
  for (std::size_t e = 0; e < zb3.size(); ++e) EXPECT_EQ(zb3[e].Miejsce, 1) << "element " << e + 1;
  const TZbrojeniePowloki& c = zb3.at(static_cast<std::size_t>(ElementW(w, kA / 2 - 0.25, kA / 2 - 0.25) - 1));
  // Navier at the element's centre (2,75; 2,75) under q = 10 kN/m²: Mx =
  // My = 15,726, Mxy = −0,174 kNm/m; under 3 q by 1,35 of the permanent
  // load mEd = 1,35 · 3 · (Mx + |Mxy|) = 64,39 kNm/m. The rectangular
  // block with fcd = 30/1,4 and fyd = 500/1,15; the outer bottom layer X
  // has the set's 20 mm cover to its 8 mm bars, d = 200 − 20 − 8/2 =
  // 176 mm (μ = mEd/(d² fcd) = 0,0970, ξ = 1 − √(1 − 2μ) = 0,1022, As =
  // mEd/(d fyd (1 − ξ/2)) = 887 mm²/m), the inner layer Y lies on them,
  // 20 + 8 = 28 mm, d = 200 − 28 − 4 = 168 mm (the mesh's moments within 2 %).
  const MomentyNaviera n = Navier(kA / 2 - 0.25, kA / 2 - 0.25);
  const double mEd = 1.35 * 3 * (n.Mx + std::fabs(n.Mxy));
  for (int k = 0; k < 2; ++k) {
    const double d = k == 0 ? 0.176 : 0.168;
    EXPECT_EQ(c.Otuliny[k], k == 0 ? 20 : 28);
    EXPECT_EQ(c.Srednice[k], 8);
    const double mi = mEd / (d * d * 30 / 1.4 * 1000);
    const double xi = 1 - std::sqrt(1 - 2 * mi);
    const double As = mEd / (d * 500 / 1.15 * (1 - xi / 2)) * 1000;
    EXPECT_NEAR(c.Pola[k], As, 0.02 * As) << "layer " << k;
  }
}

}  // namespace
}  // namespace qd6::droga
