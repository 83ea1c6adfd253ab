// The RC design panel of the results window, driven by real clicks: the
// plate of the road tests solved by the real Kalder6 and designed through
// "Wymiar"; the panel with "Żelbet SGN", "Rysy", "Ugięcia SGU",
// "Przebicie" and "X", the new place by coordinates, and "X" closing the
// design so that "Wymiar" reads it back from its files.
#include <QApplication>
#include <QImage>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <tuple>
#include <utility>

#include "komunikaty/komunikat_sufler.h"
#include "common/rejestr.h"
#include "platform/kodowanie.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_podpor.h"
#include "common/rekordy_przekroju.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "results/design/zelbet_plyt/zelbet_plyt_obliczenia.h"
#include "results/design/zelbet_plyt/zelbet_plyt_polecenie.h"
#include "results/design/zelbet_plyt/zelbet_plyt_scinanie.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_dialog.h"
#include "results/dialogi/odchylka.h"
#include "results/dialogi/wybor_xyz.h"
#include "results/okno/tests/menu_qt.h"
#include "common/rekordy_wynikow.h"
#include "results/listy/okno_listy.h"
#include "results/okno/przebicie/dialog_przebicia.h"
#include "results/okno/przebicie/dialog_przebicia_przesun.h"
#include "results/okno/przebicie/dialog_przebicia_schematy.h"
#include "results/okno/okno_zestawienia.h"
#include "results/okno/przebicie/przebicie_okna.h"
#include "results/widok.h"
#include "results/wyniki.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "common/naglowek_zadania.h"
#include "results/okno/wymiarowanie/tests/rejestr_testu.h"
#include "results/tests/zadanie_qt.h"
#include "ui/qt/okna.h"

namespace qd6::droga {
namespace {

class PanelWymiaruQt : public wyniki::testy::ZadanieQt<PlytaZelbetowaWOknie> {
 protected:
  bool Bylo(const std::string& t) const {
    return std::find(komunikaty.begin(), komunikaty.end(), t) != komunikaty.end();
  }
  // The plate designed by a press of "Żelbet SGN", its RC menu closed by
  // Escape.
  TFormWyniki& ZaprojektowanaZMenu(wyniki::testy::OdpowiedziMenuQt& menu) {
    menu.Odpowiedz({""});
    TFormWyniki& f = PlytaZaprojektowana(3);
    ui::App().ProcessMessages();
    return f;
  }
  // The full menu ("M" down) and "Wymiar" with its design menu closed by
  // Escape: the RC panel with "Przebicie" is up.
  void PanelZPrzebiciem(TFormWyniki& f, wyniki::testy::OdpowiedziMenuQt& menu) {
    ui::App().ProcessMessages();
    Klik(f.SpeedButtonMenu);
    menu.Odpowiedz({""});
    Klik(f.SpeedButtonWymiar);
    ASSERT_TRUE(f.SpeedButtonSlup.Visible());
    komunikaty.clear();
  }
  // The test load picked at the plate's centre node (6, 6) through the
  // punching menu and a real click: the punching dialog is up.
  wyniki::TFormPrzebicie* SilaTestowaWSrodku(TFormWyniki& f, wyniki::testy::OdpowiedziMenuQt& menu) {
    menu.Odpowiedz({"Obciążenie testowe"});
    Klik(f.SpeedButtonSlup);
    if (!f.Przebicia) return nullptr;
    const wyniki::Wyniki& w = wyniki::Stan();
    const int wezel = (kN / 2) * (kN + 1) + kN / 2 + 1;
    const ui::TPoint e = w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(Pozycja(wezel) - 1));
    Kliknij(ui::qt::WidgetOf(f.PaintBoxSzkic), QPointF(e.X, e.Y));
    ui::App().ProcessMessages();
    return f.Przebicia->Formularz.get();
  }
  // The supported node (x, 0) of the edge y = 0 picked for "Słup (podpora)".
  void KliknijWezelKrawedzi(TFormWyniki& f, int i) {
    const ui::TPoint e =
        wyniki::Stan().Rysunek.PunktyEkranu.at(static_cast<std::size_t>(Pozycja(i + 1) - 1));
    Kliknij(ui::qt::WidgetOf(f.PaintBoxSzkic), QPointF(e.X, e.Y));
    ui::App().ProcessMessages();
  }
  // A window dragged over the picture with the left button, from a to b.
  static void Ciagnij(TFormWyniki& f, const QPointF& a, const QPointF& b) {
    wyniki::testy::PrzeciagnijMysza(ui::qt::WidgetOf(f.PaintBoxSzkic), a, b);
    ui::App().ProcessMessages();
  }
  // A support type that is a column under the plate (kind 3; or another
  // kind), round or of bx × by, on every support after the solution; the designed plate's
  // middle node of the edge y = 0 picked for "Słup (podpora)": the
  // punching state with its dialog up, and the node's reaction Rz.
  wyniki::PrzebicieOkna* SlupTypu(bool okragly, double bx, double by, double& Rz,
                                  TRodzajPodpory rodzaj = TRodzajPodpory::Slup) {
    wyniki::testy::OdpowiedziMenuQt menu;
    menu.Odpowiedz({""});
    TFormWyniki& f = PlytaZaprojektowana(3, [this, okragly, bx, by, rodzaj] {
      std::vector<TTypPodpory> typy;
      std::vector<TPodpora> pod;
      ASSERT_EQ(P_().POD.CzytajWszystkie(pod), StanPliku::Ok);
      if (P_().TYP.Istnieje()) { ASSERT_EQ(P_().TYP.CzytajWszystkie(typy), StanPliku::Ok); }
      TTypPodpory t{};
      t.Rodzaj = rodzaj;
      t.DolnyOkragly = okragly ? 1 : 0;
      t.DolnyWymiarX = bx;
      t.DolnyWymiarY = by;
      typy.push_back(t);
      ASSERT_EQ(P_().TYP.ZapiszWszystkie(typy), StanPliku::Ok);
      for (TPodpora& p : pod) p.Typ = static_cast<std::int32_t>(typy.size());
      ASSERT_EQ(P_().POD.ZapiszWszystkie(pod), StanPliku::Ok);
    });
    ui::App().ProcessMessages();
    PanelZPrzebiciem(f, menu);
    if (::testing::Test::HasFatalFailure()) return nullptr;
    menu.Odpowiedz({"Słup (podpora)"});
    Klik(f.SpeedButtonSlup);
    const int wezel = kN / 2 + 1;
    KliknijWezelKrawedzi(f, kN / 2);
    EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
    if (!f.Przebicia || !f.Przebicia->Formularz || !f.Przebicia->Formularz->Visible()) return nullptr;
    std::vector<TWynikReakcji> swr;
    EXPECT_EQ(wyniki::Stan().Plik("SWR", sizeof(TWynikReakcji)).CzytajWszystkie(swr), StanPliku::Ok);
    Rz = std::nan("");
    for (const TWynikReakcji& r : swr)
      if (r.Wezel == wezel) Rz = r.Reakcje[2];
    return f.Przebicia.get();
  }
  // The first design set of .ZBO changed by `zmien` and written back.
  static void ZestawPierwszy(const std::function<void(TZbrojenieObszaru&)>& zmien) {
    std::vector<TZbrojenieObszaru> zbo;
    const wyniki::Wyniki& w = wyniki::Stan();
    ASSERT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).CzytajWszystkie(zbo), StanPliku::Ok);
    zmien(zbo.at(0));
    ASSERT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).ZapiszWszystkie(zbo), StanPliku::Ok);
  }
  // The opened shell's one design set and the records of every element
  // (.ZB3): the bottom layers with 30 mm covers and φ10 bars, the top ones
  // with 40 mm and φ12.
  static void ZbrojeniePowloki(wyniki::Wyniki& w) {
    wyniki::UstawMaterialZelbetu(w, 1);
    TZbrojenieObszaru z{};
    z.Wariant = 1;
    z.RodzajObwiedni = 3;
    ASSERT_EQ(wyniki::PlikZestawow(w).ZapiszWszystkie(std::vector<TZbrojenieObszaru>{z}), StanPliku::Ok);
    std::vector<TZbrojeniePowloki> zb3(static_cast<std::size_t>(w.LiczbaPlaskich()));
    for (TZbrojeniePowloki& r : zb3) {
      r.Miejsce = 1;
      for (int k = 0; k < 4; ++k) {
        r.Pola[k] = 300;
        r.Otuliny[k] = k < 2 ? 30 : 40;
        r.Srednice[k] = k < 2 ? 10 : 12;
      }
      r.Grubosc = static_cast<float>(kH);
    }
    ASSERT_EQ(w.Plik("ZB3", sizeof(TZbrojeniePowloki)).ZapiszWszystkie(zb3), StanPliku::Ok);
  }
  // The shell square under three times its weight on its edges and on a
  // concrete column bar of a 40 × 30 cm section (its description file of
  // kind 9, a rectangle) from the centre node down to a fixed node (3, 3,
  // −3), the last node; the one case permanent with γG = 1,2 stored for it;
  // solved, then `poObliczeniu`. With `naPodlozu` the shell floats instead
  // on Winkler springs of 20 MPa/m under every element, held only in its
  // plane and about its normal, under node forces of a uniform q alone
  // (its case's factors all 1), and the column hangs from it, its lower
  // node free.
  void PowlokaNaSlupie(const std::function<void()>& poObliczeniu = {}, bool naPodlozu = false) {
    std::vector<TWezel> wezly;
    std::vector<TElementPlaski> el;
    ASSERT_NO_FATAL_FAILURE(KwadratZPodporami(kN, wezly, el));
    std::vector<TMaterial> mat;
    ASSERT_EQ(P_().MAT.CzytajWszystkie(mat), StanPliku::Ok);
    mat.at(0).CiezarObjetosciowy = static_cast<float>(3 * kGamma);
    ASSERT_EQ(P_().MAT.ZapiszWszystkie(mat), StanPliku::Ok);
    TPrzekroj prz{};
    prz.A = 1200, prz.Ay = prz.Az = 1000, prz.Jx = 200000, prz.Jy = 160000, prz.Jz = 90000;
    ASSERT_EQ(P_().PRZ.ZapiszWszystkie(std::vector<TPrzekroj>{prz}), StanPliku::Ok);
    const int srodek = (kN / 2) * (kN + 1) + kN / 2 + 1;
    wezly.push_back({kA / 2, kA / 2, -3});
    const int dol = static_cast<int>(wezly.size());
    std::vector<TPodpora> podpory;
    if (naPodlozu) {
      for (int n = 1; n <= (kN + 1) * (kN + 1); ++n)
        podpory.push_back(Podpora(n, 1, n == 1 ? std::vector<int>{0, 1, 5} : n == kN + 1 ? std::vector<int>{1, 5}
                                                                                            : std::vector<int>{5}));
      H().RodzajPodloza = 3;
    } else {
      podpory = PodporyPowloki();
      podpory.push_back(Podpora(dol, 1, {0, 1, 2, 3, 4, 5}));
    }
    ASSERT_NO_FATAL_FAILURE(Zapisz(10, wezly, {Pret(srodek, dol)}, el, podpory));
    if (naPodlozu) {
      SchematSilWezlowych("Obciążenie");
      ASSERT_EQ(P_().SKU.ZapiszWszystkie(SilyUdzialow(kQ)), StanPliku::Ok);
      ASSERT_NO_FATAL_FAILURE(TypPodloza(20));
      std::vector<TPodlozeElementu> egr(el.size());
      for (std::size_t e = 0; e < egr.size(); ++e) egr[e].Element = static_cast<std::int32_t>(e + 1), egr[e].Opis = 1;
      ASSERT_EQ(P_().EGR.ZapiszWszystkie(egr), StanPliku::Ok);
    } else {
      TylkoCiezar();
    }
    ASSERT_NO_FATAL_FAILURE(Licz());
    if (poObliczeniu) poObliczeniu();
    // The column's section description, and the case's design factors.
    TRekordPrzekrojuPlik opis{};
    opis.UstawRodzajPrzekroju(StronaPrzekroju::Zelbetowe);
    opis.KodyRodzaju[1] = 0;
    opis.TekstyWymiarow[0].Ustaw("40");
    opis.TekstyWymiarow[1].Ustaw("30");
    ASSERT_EQ(PlikZadania((folder_ / "Test.001").string(), sizeof(TRekordPrzekrojuPlik))
                  .ZapiszWszystkie(std::vector<TRekordPrzekrojuPlik>{opis}),
              StanPliku::Ok);
    const TWspolczynnikiEN f = naPodlozu ? TWspolczynnikiEN{1.0, 1.0, 1.0, 1.0} : TWspolczynnikiEN{1.2, 0.85, 1.4, 0.7};
    ASSERT_EQ(P_().AEN.ZapiszWszystkie(std::vector<TWspolczynnikiEN>{f}), StanPliku::Ok);
  }
  // "Słup (pręt)" of the designed shell on its column: the column's lower
  // node hidden (the horizontal fragment shown), the item chosen from the
  // punching menu, then clicks on the column's two ends, which in plan are
  // drawn at one point.
  wyniki::PrzebicieOkna* SlupPretowyKliknieciami(TFormWyniki& f, wyniki::testy::OdpowiedziMenuQt& menu) {
    wyniki::Wyniki& w = wyniki::Stan();
    const int dol = (kN + 1) * (kN + 1) + 1;
    w.WidoczneWezly.at(static_cast<std::size_t>(Pozycja(dol) - 1)) = 0;
    menu.Odpowiedz({"Słup (pręt)"});
    Klik(f.SpeedButtonSlup);
    ui::App().ProcessMessages();
    if (!f.Przebicia) return nullptr;
    EXPECT_TRUE(f.Przebicia->Filarek.Checked());
    EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz słup - dwa węzły - pierwszy w miejscu przebicia");
    for (int n : {kWezelSrodka, dol}) {
      const ui::TPoint e = w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(Pozycja(n) - 1));
      Kliknij(ui::qt::WidgetOf(f.PaintBoxSzkic), QPointF(e.X, e.Y));
      ui::App().ProcessMessages();
    }
    return f.Przebicia.get();
  }
  // A modal handler that confirms "Schematy z siłami skupionymi" by a click
  // on OK and leaves the other dialogs to `poprzedni`.
  // The plate's centre node.
  static constexpr int kWezelSrodka = (kN / 2) * (kN + 1) + kN / 2 + 1;
  // The designed plate of the one load case, which is given a point force
  // of 200 kN down at the centre node after the solution, with its RC
  // panel showing "Przebicie".
  TFormWyniki& PlytaZSilaSkupiona(wyniki::testy::OdpowiedziMenuQt& menu) {
    menu.Odpowiedz({""});
    TFormWyniki& f = PlytaZaprojektowana(3, [this] {
      std::vector<TSchematObciazen> war;
      ASSERT_EQ(P_().WAR.CzytajWszystkie(war), StanPliku::Ok);
      ASSERT_EQ(war.size(), 1u);
      war[0].SilySkupione = 1;
      ASSERT_EQ(P_().WAR.ZapiszWszystkie(war), StanPliku::Ok);
      ASSERT_EQ(P_().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(kWezelSrodka, {0, 0, -200})}), StanPliku::Ok);
    });
    ui::App().ProcessMessages();
    EXPECT_NO_FATAL_FAILURE(PanelZPrzebiciem(f, menu));
    return f;
  }
  static std::function<void(ui::Form&)> SchematyPrzezOK(std::function<void(ui::Form&)> poprzedni) {
    return [poprzedni](ui::Form& forma) {
      auto* d = dynamic_cast<wyniki::TFormSilySkup*>(&forma);
      if (!d) return poprzedni(forma);
      ui::App().ProcessMessages();
      Kliknij(ui::qt::WidgetOf(d->ButtonOK));
      ui::App().ProcessMessages();
    };
  }
  // The solved shell opened and designed from those records, its RC panel
  // with "Przebicie" up (the design's menu closed by Escape).
  void PowlokaZPanelem(wyniki::testy::OdpowiedziMenuQt& menu, TFormWyniki*& okno) {
    TFormWyniki& f = Otworz(false);
    ui::App().ProcessMessages();
    wyniki::Wyniki& w = wyniki::Stan();
    ASSERT_NO_FATAL_FAILURE(ZbrojeniePowloki(w));
    menu.Odpowiedz({""});
    wyniki::WymiarujZelbet(w);
    ui::App().ProcessMessages();
    if (!f.SpeedButtonSlup.Visible()) {
      ASSERT_NO_FATAL_FAILURE(PanelZPrzebiciem(f, menu));
    }
    ASSERT_TRUE(f.SpeedButtonSlup.Visible());
    okno = &f;
  }
  static std::vector<std::string> Pozycje(const ui::ComboBox& c) {
    std::vector<std::string> v;
    for (int i = 0; i < c.Items().Count(); ++i) v.push_back(c.Items()[i]);
    return v;
  }
  // The column support at the middle node (6, 0) of the edge y = 0 picked
  // after `sily` has put forces on the solved task's only load case: the
  // column's load Rz of the check and the solver's reaction R of the node.
  std::pair<double, double> SlupZSilamiPoRozwiazaniu(const std::function<void()>& sily) {
    wyniki::testy::OdpowiedziMenuQt menu;
    menu.Odpowiedz({""});
    TFormWyniki& f = PlytaZaprojektowana(3, sily);
    ui::App().ProcessMessages();
    PanelZPrzebiciem(f, menu);
    wyniki::Wyniki& w = wyniki::Stan();
    menu.Odpowiedz({"Słup (podpora)"});
    Klik(f.SpeedButtonSlup);
    KliknijWezelKrawedzi(f, kN / 2);
    if (!f.Przebicia || !f.Przebicia->Formularz) return {std::nan(""), std::nan("")};
    std::vector<TWynikReakcji> swr;
    EXPECT_EQ(w.Plik("SWR", sizeof(TWynikReakcji)).CzytajWszystkie(swr), StanPliku::Ok);
    double R = std::nan("");
    for (const TWynikReakcji& r : swr)
      if (r.Wezel == kN / 2 + 1) R = r.Reakcje[2];
    return {f.Przebicia->Stan.Sily[0].Rz, R};
  }
  // The same with two forces of the load case at their own points, 20 kN
  // down at (6,1; 0,1) and 1000 kN down at (6; 0,45): field forces (.SPR)
  // or moving ones (.SRU, their values stored with the opposite sense).
  std::pair<double, double> SlupZSilamiWlasnychPunktow(bool ruchome) {
    const double znak = ruchome ? -1 : 1;
    return SlupZSilamiPoRozwiazaniu([this, ruchome, znak] {
      std::vector<TSchematObciazen> war;
      ASSERT_EQ(P_().WAR.CzytajWszystkie(war), StanPliku::Ok);
      ASSERT_EQ(war.size(), 1u);
      (ruchome ? war[0].SilyRuchome : war[0].SilyPolowe) = 1;
      ASSERT_EQ(P_().WAR.ZapiszWszystkie(war), StanPliku::Ok);
      auto sila = [](double pz, double x, double y) {
        TSilaPola s{};
        s.Schemat = 1;
        s.P[2] = pz;
        s.Punkt[0] = x;
        s.Punkt[1] = y;
        return s;
      };
      const std::vector<TSilaPola> sily{sila(-20 * znak, kA / 2 + 0.1, 0.1), sila(-1000 * znak, kA / 2, 0.45)};
      ASSERT_EQ((ruchome ? P_().SRU : P_().SPR).ZapiszWszystkie(sily), StanPliku::Ok);
    });
  }
  // The bottom X steel of the element at the plate's centre.
  float SrodekDolneX() const {
    const wyniki::Wyniki& w = wyniki::Stan();
    return w.ZelbetPlyt.ZbrojenieWPunktach.at(static_cast<std::size_t>(ElementW(w, 2.75, 2.75) - 1)).Pola[0];
  }
};

// "Wymiar" on the plate without design data: the data dialog's OK designs
// the plate and the RC panel comes up over the result buttons, from 8 px
// above "Wymiar", two button rows high; the centre's steel is the stress
// block of Navier's moment (3 times the weight, 8 mm bars under 25 mm).
// "X" closes the design: the layer and panel go, "Wymiar" is blue again
// and "K" is offered for the stored sets. "Wymiar" once more says the
// design is to PN-B and shows the same steel, read back from the task's
// files, with the panel up again.
TEST_F(PanelWymiaruQt, WymiarOtwieraPanelAXGoZamyka) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  TFormWyniki& f = PlytaRozwiazana(3);
  ui::App().ProcessMessages();
  const wyniki::Wyniki& w = wyniki::Stan();
  EXPECT_FALSE(f.PanelWymiar.Visible());
  wyniki::testy::OdpowiedziMenuQt menu;
  menu.Odpowiedz({""});
  Klik(f.SpeedButtonWymiar);
  ASSERT_FALSE(w.ZelbetPlyt.ZbrojenieWPunktach.empty()) << (komunikaty.empty() ? "" : komunikaty.front());
  EXPECT_TRUE(menu.otwarte.empty()) << "the first set ends the command: no reinforcement menu";
  EXPECT_TRUE(w.Warstwa.Zbrojenie);
  EXPECT_FALSE(Bylo("Wymiarowanie żelbetu wg PN-B")) << "no sets before the first design";
  EXPECT_TRUE(f.PanelWymiar.Visible());
  EXPECT_EQ(f.PanelWymiar.Height(), 2 * f.SpeedButtonZelbet.Height() + 3);
  EXPECT_EQ(f.PanelWymiar.Top(), f.PanelMenu.Top() + f.GroupBoxMenu.Top() + f.SpeedButtonWymiar.Top() - 8);
  EXPECT_FALSE(f.SpeedButtonSlup.Visible()) << "punching needs the full menu";
  EXPECT_FALSE(f.UpDownNrWar.Visible());
  const float srodek = SrodekDolneX();
  EXPECT_NEAR(srodek, PoleDolneX(3 * Navier(2.75, 2.75).Mx), 0.03 * srodek);

  Klik(f.SpeedButtonWroc);
  EXPECT_FALSE(f.PanelWymiar.Visible());
  EXPECT_FALSE(w.Warstwa.Zbrojenie);
  EXPECT_TRUE(w.ZelbetPlyt.ZbrojenieWPunktach.empty());
  EXPECT_EQ(f.SpeedButtonWymiar.GetFont().Color, ui::clBlue);
  EXPECT_TRUE(f.SpeedButtonKasuj.Visible());
  EXPECT_FALSE(f.PokazBrzegi.Checked());

  komunikaty.clear();
  menu.Odpowiedz({""});
  Klik(f.SpeedButtonWymiar);
  EXPECT_TRUE(Bylo("Wymiarowanie żelbetu wg PN-B"));
  ASSERT_FALSE(w.ZelbetPlyt.ZbrojenieWPunktach.empty());
  EXPECT_FLOAT_EQ(SrodekDolneX(), srodek);
  EXPECT_TRUE(w.Warstwa.Zbrojenie);
  EXPECT_TRUE(f.PanelWymiar.Visible());
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// With the full menu ("M" down) the panel offers "Przebicie" under
// "Ugięcia SGU"; its click shows the support icons and pops up the punching
// menu: the plate's edge supports offer "Słup (podpora)", no support is a
// pier and no load case has point forces, so the pier and point-force items
// stay hidden; the test load chosen from the menu is ticked and says its
// pick is not in the program yet.
TEST_F(PanelWymiaruQt, PrzebicieZPelnymMenu) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  TFormWyniki& f = PlytaRozwiazana(3);
  ui::App().ProcessMessages();
  Klik(f.SpeedButtonMenu);
  ASSERT_TRUE(f.SpeedButtonMenu.Down());
  wyniki::testy::OdpowiedziMenuQt menu;
  menu.Odpowiedz({""});
  Klik(f.SpeedButtonWymiar);
  ASSERT_TRUE(f.PanelWymiar.Visible()) << (komunikaty.empty() ? "" : komunikaty.front());
  ASSERT_TRUE(f.SpeedButtonSlup.Visible());
  EXPECT_EQ(f.SpeedButtonSlup.Left(), f.SpeedButtonUg.Left());
  EXPECT_GT(f.SpeedButtonSlup.Top(), f.SpeedButtonUg.Top());
  f.PokazIkonyPodpor.SetChecked(false);
  komunikaty.clear();
  menu.Odpowiedz({"Obciążenie testowe"});
  Klik(f.SpeedButtonSlup);
  ui::App().ProcessMessages();
  EXPECT_TRUE(f.PokazIkonyPodpor.Checked());
  ASSERT_TRUE(f.Przebicia);
  const wyniki::PrzebicieOkna& p = *f.Przebicia;
  EXPECT_EQ(menu.otwarte.size(), 1u) << "the menu popped up";
  EXPECT_TRUE(p.Slup.Visible());
  EXPECT_EQ(p.Slup.Caption(), "Słup (podpora)");
  EXPECT_FALSE(p.Filarek.Visible());
  EXPECT_FALSE(p.SilySPlyta.Visible() || p.SilySPlytaWyb.Visible() || p.SilySFund.Visible() ||
               p.SilySFundWyb.Visible());
  EXPECT_TRUE(p.SilaTest.Checked());
  EXPECT_FALSE(p.Slup.Checked());
  EXPECT_EQ(f.SpeedButtonSlup.GetFont().Color, ui::clPurple);
  EXPECT_TRUE(komunikaty.empty());
  EXPECT_EQ(wyniki::Stan().Rysunek.KomunikatRysunku, "Wybierz miejsce obciążone");
}

// A load case with point forces of .SKU and the load areas of .SLU: the
// plate item becomes the submenu of the area groups, in the order of their
// first area, a rectangle by its two sizes and a round area by its
// diameter; a pier-flagged support adds "Filarek".
TEST_F(PanelWymiaruQt, PrzebicieSilySkupioneZGrupamiSlupow) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  TFormWyniki& f = PlytaRozwiazana(3, [this] {
    std::vector<TSchematObciazen> war;
    ASSERT_EQ(P_().WAR.CzytajWszystkie(war), StanPliku::Ok);
    ASSERT_FALSE(war.empty());
    war[0].SilySkupione = 1;
    ASSERT_EQ(P_().WAR.ZapiszWszystkie(war), StanPliku::Ok);
    TSilaSkupiona s{};
    s.Wezel = 1;
    s.Schemat = 1;
    ASSERT_EQ(P_().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{s}), StanPliku::Ok);
    TSilaZTekstu a{}, b{}, c{};
    a.Slup = 2, a.a = 0.5;            // round, 0,5 m
    b.Slup = 1, b.a = 0.4, b.b = 0.3;  // rectangle
    c.Slup = 2, c.a = 0.5;
    ASSERT_EQ(P_().SLU.ZapiszWszystkie(std::vector<TSilaZTekstu>{a, b, c}), StanPliku::Ok);
    std::vector<TPodpora> pod;
    ASSERT_EQ(P_().POD.CzytajWszystkie(pod), StanPliku::Ok);
    pod[0].Scienna = 1;
    ASSERT_EQ(P_().POD.ZapiszWszystkie(pod), StanPliku::Ok);
  });
  wyniki::testy::OdpowiedziMenuQt menu;
  ASSERT_NO_FATAL_FAILURE(PanelZPrzebiciem(f, menu));
  menu.Odpowiedz({""});
  Klik(f.SpeedButtonSlup);
  ui::App().ProcessMessages();
  const wyniki::PrzebicieOkna& p = *f.Przebicia;
  EXPECT_TRUE(p.Slup.Visible());
  EXPECT_TRUE(p.Filarek.Visible());
  EXPECT_FALSE(p.SilySPlyta.Visible());
  EXPECT_FALSE(p.SilySFund.Visible() || p.SilySFundWyb.Visible()) << "no subsoil";
  ASSERT_TRUE(p.SilySPlytaWyb.Visible());
  std::vector<std::string> podpisy;
  for (int i = 0; i < p.SilySPlytaWyb.Count(); ++i) podpisy.push_back(p.SilySPlytaWyb.Items(i)->Caption());
  EXPECT_EQ(podpisy, (std::vector<std::string>{"Wszystkie słupy", "-", "2.fi=0,5 m", "1.dx=0,4x0,3 m"}));
  EXPECT_TRUE(komunikaty.empty());
}

// Without supports the test load is the only kind: it starts at once,
// with no menu.
TEST_F(PanelWymiaruQt, PrzebicieBezPodporTylkoObciazenieTestowe) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  TFormWyniki& f = PlytaRozwiazana(3, [this] {
    ASSERT_EQ(P_().POD.ZapiszWszystkie(std::vector<TPodpora>{}), StanPliku::Ok);
  });
  wyniki::testy::OdpowiedziMenuQt menu;
  ASSERT_NO_FATAL_FAILURE(PanelZPrzebiciem(f, menu));
  const std::size_t menuPrzed = menu.otwarte.size();
  Klik(f.SpeedButtonSlup);
  ui::App().ProcessMessages();
  EXPECT_EQ(menu.otwarte.size(), menuPrzed) << "no menu";
  EXPECT_TRUE(f.Przebicia->SilaTest.Checked());
  EXPECT_TRUE(komunikaty.empty());
  EXPECT_EQ(wyniki::Stan().Rysunek.KomunikatRysunku, "Wybierz miejsce obciążone");
}

// "Nowe miejsce" (the full menu) > "Wybór współrzędnymi" of the designed
// plate: the box x 0…2 m (y and z the whole plate) makes a second place of
// the elements inside it, 4 columns of 12 elements, the rest stays place
// 1; .ZBO holds two sets. With "M" up again the menu offers no new place.
TEST_F(PanelWymiaruQt, NoweMiejsceWspolrzednymi) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  TFormWyniki& f = PlytaRozwiazana(3);
  ui::App().ProcessMessages();
  const wyniki::Wyniki& w = wyniki::Stan();
  auto poprzedni = ui::App().ModalHandler;
  int pudla = 0;
  ui::App().ModalHandler = [&](ui::Form& forma) {
    auto* d = dynamic_cast<wyniki::TFormWyborXYZ*>(&forma);
    if (!d) return poprzedni(forma);
    ++pudla;
    ui::App().ProcessMessages();
    d->EditXmin.SetText("0");
    d->EditXmax.SetText("2");
    Kliknij(ui::qt::WidgetOf(d->ButtonOK));
    ui::App().ProcessMessages();
  };
  Klik(f.SpeedButtonMenu);
  // The first set designs the plate without a menu; the next press opens it.
  Klik(f.SpeedButtonWymiar);
  wyniki::testy::OdpowiedziMenuQt menu;
  menu.Odpowiedz({"Nowe miejsce", "Wybór współrzędnymi", ""});
  Klik(f.SpeedButtonZelbet);
  ui::App().ModalHandler = poprzedni;
  EXPECT_EQ(pudla, 1);
  EXPECT_EQ(menu.otwarte.size(), 3u) << "the menu, its submenu and the menu of the new place";
  std::vector<TZbrojenieObszaru> zbo;
  ASSERT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).CzytajWszystkie(zbo), StanPliku::Ok);
  EXPECT_EQ(zbo.size(), 2u);
  std::vector<TZbrojeniePlyty> zbp;
  ASSERT_EQ(w.Plik("ZBP", sizeof(TZbrojeniePlyty)).CzytajWszystkie(zbp), StanPliku::Ok);
  ASSERT_EQ(zbp.size(), static_cast<std::size_t>(kN * kN));
  for (double x = 0.25; x < kA; x += 0.5)
    for (double y = 0.25; y < kA; y += 0.5)
      EXPECT_EQ(zbp[static_cast<std::size_t>(ElementW(w, x, y) - 1)].Miejsce, x < 2 ? 2 : 1) << x << " " << y;
  EXPECT_EQ(std::count_if(zbp.begin(), zbp.end(), [](const TZbrojeniePlyty& r) { return r.Miejsce == 2; }), 48);
  ASSERT_TRUE(P().Zelbet->Pozycja("NoweMiejsce")->Visible());
  Klik(f.SpeedButtonMenu);
  ASSERT_FALSE(f.SpeedButtonMenu.Down());
  menu.Odpowiedz({""});
  Klik(f.SpeedButtonZelbet);
  EXPECT_FALSE(P().Zelbet->Pozycja("NoweMiejsce")->Visible());
}

// A second design place shows the panel of the places; "Ugięcia SGU" hides
// it (and the components' panel) at once, before its data dialog opens.
TEST_F(PanelWymiaruQt, UgieciaSGUChowaPanelMiejsc) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  wyniki::testy::OdpowiedziMenuQt menu;
  menu.Odpowiedz({""});
  TFormWyniki& f = PlytaZaprojektowana(3);
  ui::App().ProcessMessages();
  PodzielNaMiejsca(2);
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  Z.PanelZestaw.SetVisible(true);
  f.PanelSklad.SetVisible(true);
  bool ukryte = false;
  const int dialogi = ZDialogiem<wyniki::TFormRysyPlyty>([&f] { Klik(f.SpeedButtonUg); },
                                                          [&](wyniki::TFormRysyPlyty& d) {
                                                            ukryte = !Z.PanelZestaw.Visible() && !f.PanelSklad.Visible();
                                                            d.SpeedButtonAnuluj.Click();
                                                          });
  ASSERT_EQ(dialogi, 1) << (komunikaty.empty() ? "" : komunikaty.front());
  EXPECT_TRUE(ukryte);
  EXPECT_FALSE(Z.PanelZestaw.Visible());
}

// "Wariant" and "Obwiednia" end the RC design tool before their menus: the
// RC layer goes off, the panels of places, design and components are
// hidden, "Zakończ" goes and the result buttons are enabled.
TEST_F(PanelWymiaruQt, WariantIObwiedniaKonczaTrybWymiarowania) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  przedObliczeniem = [this] { StalyIZmienny(2); };
  TFormWyniki& f = PlytaRozwiazana(3);
  ui::App().ProcessMessages();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(f.SpeedButtonObwiednia.Visible()) << "two variants";
  for (ui::SpeedButton* przycisk : {&f.SpeedButtonWariant, &f.SpeedButtonObwiednia}) {
    wyniki::testy::OdpowiedziMenuQt menu;
    menu.Odpowiedz({""});
    Klik(f.SpeedButtonWymiar);
    ASSERT_TRUE(w.Warstwa.Zbrojenie) << (komunikaty.empty() ? "" : komunikaty.front());
    ASSERT_TRUE(f.PanelWymiar.Visible());
    wyniki::ZelbetOkna& Z = *P().Zelbet;
    Z.PanelZestaw.SetVisible(true);
    f.PanelSklad.SetVisible(true);
    menu.otwarte.clear();
    menu.Odpowiedz({""});
    Klik(*przycisk);
    EXPECT_FALSE(w.Warstwa.Zbrojenie) << przycisk->Caption();
    EXPECT_FALSE(f.PanelWymiar.Visible()) << przycisk->Caption();
    EXPECT_FALSE(Z.PanelZestaw.Visible()) << przycisk->Caption();
    EXPECT_FALSE(f.PanelSklad.Visible()) << przycisk->Caption();
    EXPECT_EQ(menu.otwarte.size(), 1u) << przycisk->Caption();
  }
}

}  // namespace
}  // namespace qd6::droga

namespace qd6::droga {
namespace {

// "Przyrost zbrojenia" shown, then "Pokaż założone" or "Pokaż niezbędne":
// an increase of the provided or required steel alone means nothing, so
// the kind of value stored last comes back — areas for "1", spacing for
// "3", bar counts for anything else (also no value at all). Likewise the
// spacing asked for while the added steel is shown shows the provided.
TEST_F(PanelWymiaruQt, PrzyrostUstepujeZapisanejWielkosci) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  wyniki::testy::OdpowiedziMenuQt menu;
  // The menu of the design and that of the full range the map is taken in.
  menu.Odpowiedz({"", ""});
  TFormWyniki& f = PlytaZMapa();
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  wyniki::Wyniki& w = wyniki::Stan();
  const wyniki::TMenuZelbetu& m = w.ZelbetPlyt.Menu;
  // One element given provided bars in the bottom X layer, the full menu:
  // "Dod.do niezbęd." and with it "Przyrost zbrojenia" are offered.
  w.ZelbetPlyt.ZbrojenieWPunktach.at(0).Zadane[0] = 300;
  w.ZelbetPlyt.WarstwaZadana[0] = true;
  ASSERT_TRUE(f.SpeedButtonMenu.Down());
  Z.Pozycja("PlytaDX")->Click();
  const wyniki::testy::RejestrTestu rejestr((folder_ / "registry.ini").string());
  const std::string klucz = std::string(KluczBazowy) + "\\CLOSE";
  const struct {
    const char* zapisane;
    bool wyniki::TMenuZelbetu::*oczekiwana;
  } przypadki[] = {{"1", &wyniki::TMenuZelbetu::PolaZbrojenia},
                   {"3", &wyniki::TMenuZelbetu::RozstawWkladek},
                   {"2", &wyniki::TMenuZelbetu::LiczbyWkladek},
                   {"", &wyniki::TMenuZelbetu::LiczbyWkladek}};
  for (const char* pokaz : {"ZadaneZbr", "NiezbedneZbr"})
    for (const auto& p : przypadki) {
      ASSERT_TRUE(ZapiszTekstRejestru(klucz, "CoPokazac", p.zapisane));
      Z.Pozycja("DodaneZbr")->Click();
      Z.Pozycja("PrzyrostZbr")->Click();
      ASSERT_TRUE(m.PrzyrostZbr);
      Z.Pozycja(pokaz)->Click();
      EXPECT_FALSE(m.PrzyrostZbr) << pokaz << " " << p.zapisane;
      EXPECT_TRUE(m.*p.oczekiwana) << pokaz << " " << p.zapisane;
    }
  // The spacing of the added steel alone: the provided steel is shown.
  Z.Pozycja("DodaneZbr")->Click();
  ASSERT_TRUE(m.DodaneZbr);
  Z.Pozycja("RozstawWkladek")->Click();
  EXPECT_TRUE(m.RozstawWkladek);
  EXPECT_TRUE(m.ZadaneZbr);
  EXPECT_FALSE(m.DodaneZbr);
}

}  // namespace
}  // namespace qd6::droga

namespace qd6::droga {
namespace {

// "Wybór wymiarowania" of the show menu on the designed plate: with "M"
// down and a remembered choice ("2") it is offered unticked; its click
// forgets the choice (an empty value), hides the RC panel and is ticked
// the next time the menu opens. With "M" up it is not offered.
TEST_F(PanelWymiaruQt, WyborWymiarowaniaZapominaWybor) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  TFormWyniki& f = PlytaRozwiazana(3);
  ui::App().ProcessMessages();
  const wyniki::testy::RejestrTestu rejestr((folder_ / "registry.ini").string());
  const std::string klucz = std::string(KluczBazowy) + "\\MAIN";
  wyniki::testy::OdpowiedziMenuQt menu;
  Klik(f.SpeedButtonWymiar);
  ASSERT_TRUE(f.PanelWymiar.Visible()) << (komunikaty.empty() ? "" : komunikaty.front());
  ASSERT_TRUE(ZapiszTekstRejestru(klucz, "Stopa", "2"));

  menu.Odpowiedz({""});
  Klik(f.SpeedButtonPokaz);
  EXPECT_FALSE(f.Pamietaj.Visible()) << "offered with the full menu only";

  Klik(f.SpeedButtonMenu);
  ASSERT_TRUE(f.SpeedButtonMenu.Down());
  ASSERT_TRUE(f.PanelWymiar.Visible());
  menu.Odpowiedz({""});
  Klik(f.SpeedButtonPokaz);
  EXPECT_TRUE(f.Pamietaj.Visible());
  EXPECT_FALSE(f.Pamietaj.Checked()) << "a choice is remembered";
  menu.Odpowiedz({"Wybór wymiarowania"});
  Klik(f.SpeedButtonPokaz);
  EXPECT_EQ(menu.otwarte.size(), 3u) << "the first set pops no RC menu";
  std::string wybor = "?";
  ASSERT_TRUE(CzytajTekstRejestru(klucz, "Stopa", wybor));
  EXPECT_EQ(wybor, "");
  EXPECT_FALSE(f.PanelWymiar.Visible());
  EXPECT_FALSE(f.MenuWym.PamietajWybor.Checked());

  menu.Odpowiedz({""});
  Klik(f.SpeedButtonPokaz);
  EXPECT_TRUE(f.Pamietaj.Visible());
  EXPECT_TRUE(f.Pamietaj.Checked()) << "no choice is remembered";
}

}  // namespace
}  // namespace qd6::droga

namespace qd6::droga {
namespace {

// Provided bottom X steel in one element of place 2 (x ≥ 2 m) and nowhere
// else. The layer has no mode of its own, so "Dolne X" shows what the
// current place holds: the required steel in place 1, the provided in
// place 2, and the required again back in place 1; each place chosen by
// real clicks in the menu's "Miejsce". The hourglass is gone afterwards.
TEST_F(PanelWymiaruQt, WarstwaPokazujeZalozoneWedlugBiezacegoMiejsca) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  wyniki::testy::OdpowiedziMenuQt menu;
  TFormWyniki& f = ZaprojektowanaZMenu(menu);
  ASSERT_NO_FATAL_FAILURE(PodzielNaMiejsca(2));
  wyniki::Wyniki& w = wyniki::Stan();
  w.ZelbetPlyt.ZbrojenieWPunktach.at(static_cast<std::size_t>(ElementW(w, 3.25, 3.25) - 1)).Zadane[0] = 500;
  const wyniki::TMenuZelbetu& m = w.ZelbetPlyt.Menu;
  const struct {
    const char* miejsce;
    bool zalozone;
  } przypadki[] = {{"1.A", false}, {"2.B", true}, {"1.A", false}};
  for (const auto& p : przypadki) {
    menu.Odpowiedz({"Miejsce", p.miejsce});
    Klik(f.SpeedButtonZelbet);
    menu.Odpowiedz({"Dolne X"});
    Klik(f.SpeedButtonZelbet);
    EXPECT_TRUE(m.PlytaDX) << p.miejsce;
    EXPECT_EQ(m.ZadaneZbr, p.zalozone) << p.miejsce;
    EXPECT_EQ(m.NiezbedneZbr, !p.zalozone) << p.miejsce;
    EXPECT_EQ(P().Zelbet->Pozycja("ZadaneZbr")->Checked(), p.zalozone) << p.miejsce;
  }
  EXPECT_EQ(ui::Screen().GetCursor(), ui::crDefault);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// The plate split into two places and zoomed in by a notch of the wheel:
// "1.A" chosen in the real menu brings the zoom back to 1 : 1 and centres
// the place, x 0…2 m by y 0…6 m: the centres of its corner elements
// (0,25; 0,25) and (1,75; 5,75) lie symmetric about the middle of the
// picture (the whole plate had x = 3 m there). The picture is marked as a
// fragment. "Całość" centres the whole plate again.
TEST_F(PanelWymiaruQt, MiejsceNaSrodkuRysunkuJedenDoJeden) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  wyniki::testy::OdpowiedziMenuQt menu;
  TFormWyniki& f = ZaprojektowanaZMenu(menu);
  ASSERT_NO_FATAL_FAILURE(PodzielNaMiejsca(2));
  wyniki::Wyniki& w = wyniki::Stan();
  const wyniki::TStanRysunku& r = w.Rysunek;
  QWidget* rysunek = ui::qt::WidgetOf(f.PaintBoxSzkic);
  ASSERT_NE(rysunek, nullptr);
  const QPoint p(rysunek->width() / 2, rysunek->height() / 2);
  QWheelEvent kolko(QPointF(p), QPointF(rysunek->mapToGlobal(p)), QPoint(), QPoint(0, 120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(rysunek, &kolko);
  ASSERT_NE(r.Powiekszenie, 1);
  ASSERT_NE(f.StatusBar1.Panels.at(6).Text, "Fragment");
  auto srodek = [&w, &r](double x1, double y1, double x2, double y2) {
    const ui::TPoint a = r.SrodkiPlaskichEkranu.at(static_cast<std::size_t>(ElementW(w, x1, y1) - 1));
    const ui::TPoint b = r.SrodkiPlaskichEkranu.at(static_cast<std::size_t>(ElementW(w, x2, y2) - 1));
    return std::pair<double, double>{(a.X + b.X) / 2.0 - r.LewyMargines, (a.Y + b.Y) / 2.0 - r.GornyMargines};
  };

  menu.Odpowiedz({"Miejsce", "1.A"});
  Klik(f.SpeedButtonZelbet);
  EXPECT_EQ(w.ZelbetPlyt.NrMiejsca, 1);
  EXPECT_EQ(r.Powiekszenie, 1);
  EXPECT_EQ(f.StatusBar1.Panels.at(5).Text, "1 : 1");
  EXPECT_EQ(f.StatusBar1.Panels.at(6).Text, "Fragment");
  EXPECT_EQ(f.SpeedButtonFragment.GetFont().Color, ui::clPurple);
  auto [x, y] = srodek(0.25, 0.25, 1.75, 5.75);
  EXPECT_NEAR(x, r.SzerokoscRysunku / 2.0, 1.5);
  EXPECT_NEAR(y, r.WysokoscRysunku / 2.0, 1.5);

  menu.Odpowiedz({"Miejsce", "Całość"});
  Klik(f.SpeedButtonZelbet);
  EXPECT_EQ(w.ZelbetPlyt.NrMiejsca, 0);
  std::tie(x, y) = srodek(0.25, 0.25, 5.75, 5.75);
  EXPECT_NEAR(x, r.SzerokoscRysunku / 2.0, 1.5);
  EXPECT_NEAR(y, r.WysokoscRysunku / 2.0, 1.5);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// "Pamiętaj wybór" clicked in the real design menu: it is ticked, and so is
// "Wybór wymiarowania" of the show menu, and the design menu opens again
// 200 pixels left of the last click; "Zbrojenie płyty" clicked there
// designs the plate (its first set: no RC menu) and is remembered as "2". The
// item is offered only beside footings, columns, beams and strip footings,
// which this program does not design yet, so the menu is shown here with
// the plate's item and "Pamiętaj wybór" alone.
TEST_F(PanelWymiaruQt, PamietajWyborOtwieraMenuPonownie) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  TFormWyniki& f = PlytaRozwiazana(3);
  ui::App().ProcessMessages();
  const wyniki::Wyniki& w = wyniki::Stan();
  const wyniki::testy::RejestrTestu rejestr((folder_ / "registry.ini").string());
  const std::string klucz = std::string(KluczBazowy) + "\\MAIN";
  ASSERT_TRUE(ZapiszTekstRejestru(klucz, "Stopa", ""));
  wyniki::MenuWymiarowania& m = f.MenuWym;
  for (ui::MenuItem* p : {&m.TarczeZbr, &m.PowZbr, &m.PretyZbr, &m.StopyZbr, &m.WymSlupa, &m.WymBelki, &m.LawyZbr,
                          &m.ScianyZbr, &m.N1PrSt, &m.UsunMiejscaStop, &m.PokazMiejscaLaw, &m.UsunMiejscaLaw,
                          &m.PokazMiejscaScian, &m.UsunMiejscaScian, &m.N2PrSt})
    p->SetVisible(false);
  m.PlytyZbr.SetVisible(true);
  m.PamietajWybor.SetVisible(true);
  m.PamietajWybor.SetChecked(false);
  f.Pamietaj.SetChecked(false);
  f.PunktMenu = {500, 300};
  wyniki::testy::OdpowiedziMenuQt menu;
  menu.Odpowiedz({"Pamiętaj wybór", "Zbrojenie płyty"});
  m.PopupMenuPrSt.Popup(f.PunktMenu.X, f.PunktMenu.Y);
  ui::App().ProcessMessages();
  ASSERT_EQ(menu.otwarte.size(), 2u) << "the design menu twice; the first set shows no RC menu";
  EXPECT_EQ(menu.pozycje[1].x(), menu.pozycje[0].x() - 200);
  EXPECT_EQ(menu.pozycje[1].y(), menu.pozycje[0].y());
  EXPECT_TRUE(m.PamietajWybor.Checked());
  EXPECT_TRUE(f.Pamietaj.Checked());
  std::string wybor;
  ASSERT_TRUE(CzytajTekstRejestru(klucz, "Stopa", wybor));
  EXPECT_EQ(wybor, "2");
  EXPECT_FALSE(w.ZelbetPlyt.ZbrojenieWPunktach.empty()) << (komunikaty.empty() ? "" : komunikaty.front());
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// Own bars being given ("Zadaj własne" ticked) end when the steel added to
// the required or to the base mesh is shown: the item is unticked. "Liczby
// wkładek" stores its kind of value as "2" (areas "1", spacing "3").
TEST_F(PanelWymiaruQt, DodaneKonczaZadawanieILiczbyZapisane) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  wyniki::testy::OdpowiedziMenuQt menu;
  TFormWyniki& f = ZaprojektowanaZMenu(menu);
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  const wyniki::TMenuZelbetu& m = w.ZelbetPlyt.Menu;
  const wyniki::testy::RejestrTestu rejestr((folder_ / "registry.ini").string());
  w.ZelbetPlyt.ZbrojenieWPunktach.at(0).Zadane[0] = 300;
  wyniki::UstawFlagiWarstwZbrojenia(w);
  Klik(f.SpeedButtonMenu);
  Z.Pozycja("PlytaDX")->Click();
  for (const char* dodane : {"DodaneZbr", "DoSiatki"}) {
    Z.Pozycja("ZadajZbr")->Click();
    ASSERT_TRUE(m.ZadajZbr) << dodane;
    ASSERT_TRUE(Z.Pozycja(dodane)->Visible()) << dodane;
    Z.Pozycja(dodane)->Click();
    EXPECT_FALSE(m.ZadajZbr) << dodane;
    EXPECT_FALSE(Z.Pozycja("ZadajZbr")->Checked()) << dodane;
  }
  const std::string klucz = std::string(KluczBazowy) + "\\CLOSE";
  for (const auto& [nazwa, zapisane] : {std::pair<const char*, const char*>{"PolaZbrojenia", "1"},
                                        {"LiczbyWkladek", "2"}, {"RozstawWkladek", "3"}}) {
    Z.Pozycja(nazwa)->Click();
    std::string co;
    ASSERT_TRUE(CzytajTekstRejestru(klucz, "CoPokazac", co)) << nazwa;
    EXPECT_EQ(co, zapisane) << nazwa;
  }
}

// In an accidental-load task with two load cases the RC menu offers
// "Inne obciążenie": "1.Ciężar własny" ticked as the set's case and
// "2.Użytkowe". A real click on the second designs every set for it: the
// sets name case 2 and the centre's bottom X steel is the stress block of
// Navier's moment of the half weight (3 × 0.5 times the weight).
TEST_F(PanelWymiaruQt, InneObciazenieProjektujeWybranyPrzypadek) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  przedObliczeniem = [this] { StalyIZmienny(2); };
  wyniki::testy::OdpowiedziMenuQt menu;
  menu.Odpowiedz({""});
  PlytaZaprojektowana(3);
  ui::App().ProcessMessages();
  wyniki::Wyniki& w = wyniki::Stan();
  std::vector<TZbrojenieObszaru> zbo;
  ASSERT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).CzytajWszystkie(zbo), StanPliku::Ok);
  for (TZbrojenieObszaru& z : zbo) z.Wariant = 1;
  ASSERT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).ZapiszWszystkie(zbo), StanPliku::Ok);
  TNaglowekZadania h{};
  ASSERT_EQ(CzytajNaglowekZadania(P_().OGL, h), StanPliku::Ok);
  h.RodzajObliczen = 7;
  ASSERT_EQ(ZapiszNaglowekZadania(P_().OGL, h), StanPliku::Ok);
  okno.reset();
  TFormWyniki& f = Otworz(false);
  wyniki::UstawMaterialZelbetu(wyniki::Stan(), 1);
  ui::App().ProcessMessages();
  wyniki::ZelbetOkna& Z = *P().Zelbet;

  menu.otwarte.clear();
  menu.Odpowiedz({""});
  Klik(f.SpeedButtonZelbet);
  ASSERT_EQ(menu.otwarte.size(), 1u);
  ASSERT_TRUE(Z.Pozycja("ZmienObcZbr")->Visible());
  ASSERT_EQ(Z.Pozycja("ZmienObcZbr")->Count(), 2);
  EXPECT_EQ(Z.Pozycja("ZmienObcZbr")->Items(0)->Caption(), "1.Ciężar własny");
  EXPECT_EQ(Z.Pozycja("ZmienObcZbr")->Items(1)->Caption(), "2.Użytkowe");
  EXPECT_TRUE(Z.Pozycja("ZmienObcZbr")->Items(0)->Checked());
  EXPECT_FALSE(Z.Pozycja("ZmienObcZbr")->Items(1)->Checked());

  menu.Odpowiedz({"Inne obciążenie", "2.Użytkowe"});
  Klik(f.SpeedButtonZelbet);
  ASSERT_EQ(wyniki::Stan().Plik("ZBO", sizeof(TZbrojenieObszaru)).CzytajWszystkie(zbo), StanPliku::Ok);
  for (const TZbrojenieObszaru& z : zbo) EXPECT_EQ(z.Wariant, 2);
  const float srodek = SrodekDolneX();
  EXPECT_NEAR(srodek, PoleDolneX(1.5 * Navier(2.75, 2.75).Mx), 0.03 * srodek);
  EXPECT_TRUE(Z.Pozycja("ZmienObcZbr")->Items(1)->Checked());
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// "Pełna legenda" goes with a map, not with numbers; the isoline labels
// only with isolines.
TEST_F(PanelWymiaruQt, PelnaLegendaZMapa) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  wyniki::testy::OdpowiedziMenuQt menu;
  TFormWyniki& f = ZaprojektowanaZMenu(menu);
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  EXPECT_TRUE(Z.Pozycja("PelnaLegenda")->Visible()) << "a map is shown";
  menu.Odpowiedz({"Jak pokazać", "Liczby"});
  Klik(f.SpeedButtonZelbet);
  EXPECT_FALSE(Z.Pozycja("PelnaLegenda")->Visible()) << "numbers alone";
  EXPECT_FALSE(Z.Pozycja("OpisIzoliniiZelb")->Visible());
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// "Słup (podpora)" on the designed plate: the prompt "Wybierz węzeł
// podparty" is written on the picture, a click on the supported node in the
// middle of the edge y = 0 opens "Przebicie płyty" with the reaction of the
// node and the verdict, and "Lista" shows the report in the list window.
// The support type has no column data, so the column is 0,4 × 0,4 m and
// K2 = min(0,4/0,4 + 0,5; 1) = 1. By hand: the reaction Rz of .SWR (the
// variant's factor 1), the layer is the top one (Rz upward), d = h − (cX +
// cY + φX/2 + φY/2)/2000 with the design set's top covers and bars (no top
// reinforcement is required in a simply supported plate), the contour the
// square of side 0,4 + d, A = 4·(0,4 + d)·d, the concrete inside it
// 27,5·h·(0,4 + d)² kN, τ = (Rz − that)/A/1000 MPa; below fctd: "Strefa OK".
TEST_F(PanelWymiaruQt, PrzebicieSlupemPodporaWezlaKrawedzi) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  wyniki::testy::OdpowiedziMenuQt menu;
  TFormWyniki& f = ZaprojektowanaZMenu(menu);
  ASSERT_NO_FATAL_FAILURE(PanelZPrzebiciem(f, menu));
  wyniki::Wyniki& w = wyniki::Stan();
  std::string tytulListy;
  std::vector<std::string> liniePodczas;
  auto poprzedni = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& forma) {
    if (auto* l = dynamic_cast<wyniki::TFormListaSt*>(&forma)) {
      tytulListy = forma.Caption();
      liniePodczas = w.BuforListy.Linie;
      Kliknij(ui::qt::WidgetOf(l->ButtonOK));
      return;
    }
    if (poprzedni) poprzedni(forma);
  };
  menu.Odpowiedz({"Słup (podpora)"});
  Klik(f.SpeedButtonSlup);
  ui::App().ProcessMessages();
  ASSERT_TRUE(f.Przebicia);
  wyniki::PrzebicieOkna& p = *f.Przebicia;
  EXPECT_TRUE(p.Slup.Checked());
  EXPECT_TRUE(p.WyborWToku);
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz węzeł podparty");
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();

  // The node (6, 0) of the 12 × 12 mesh, clicked with a real mouse event.
  const int wezel = kN / 2 + 1;
  const ui::TPoint e = w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(Pozycja(wezel) - 1));
  Kliknij(ui::qt::WidgetOf(f.PaintBoxSzkic), QPointF(e.X, e.Y));
  ui::App().ProcessMessages();
  EXPECT_FALSE(p.WyborWToku);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  ASSERT_TRUE(p.Formularz);
  wyniki::TFormPrzebicie& d = *p.Formularz;
  EXPECT_TRUE(d.Visible());
  EXPECT_EQ(d.Caption(), "Przebicie płyty");
  EXPECT_EQ(d.GroupBoxObc.Caption(), " Obciążenie podpory ");

  // By hand from the reaction and the design set.
  std::vector<TWynikReakcji> swr;
  ASSERT_EQ(w.Plik("SWR", sizeof(TWynikReakcji)).CzytajWszystkie(swr), StanPliku::Ok);
  double Rz = std::nan("");
  for (const TWynikReakcji& r : swr)
    if (r.Wezel == wezel) Rz = r.Reakcje[2];
  ASSERT_GT(Rz, 0);
  std::vector<TZbrojenieObszaru> zbo;
  ASSERT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).CzytajWszystkie(zbo), StanPliku::Ok);
  const TZbrojenieObszaru& z = zbo.at(0);
  const double dd = kH - (z.Otulina[2] + z.Otulina[3] + z.Srednica[2] / 2 + z.Srednica[3] / 2) / 2000;
  const double A = 4 * (0.4 + dd) * dd;
  const double tau = (Rz - 27.5 * kH * (0.4 + dd) * (0.4 + dd)) / A / 1000;
  EXPECT_NEAR(p.Stan.Dane.d, dd, 1e-12);
  EXPECT_NEAR(p.Stan.Dane.A, A, 1e-9);
  EXPECT_NEAR(p.Stan.TauMax, std::abs(tau), 1e-9);
  EXPECT_EQ(d.LabelFctd.Caption(), "fctd = " + FormatujLiczbe(w.Liczby, 2, z.Fctd) + " MPa");
  ASSERT_LT(std::abs(tau), z.Fctd);
  EXPECT_EQ(d.LabelWynik1.Caption(), "Strefa OK");
  EXPECT_FALSE(d.GroupBoxStrz.Visible());
  EXPECT_TRUE(d.ButtonLista.Enabled());

  Kliknij(ui::qt::WidgetOf(d.ButtonLista));
  ui::App().ProcessMessages();
  EXPECT_EQ(tytulListy, "Sprawdzenie strefy przebicia");
  // The report's stress line against K2·fctd with K2 = 1.
  const std::string linia = " TauMax= " + FormatujLiczbe(w.Liczby, 2, std::abs(tau)) +
                            " MPa < K2*fctd= " + FormatujLiczbe(w.Liczby, 2, z.Fctd) + " MPa";
  EXPECT_NE(std::find(liniePodczas.begin(), liniePodczas.end(), linia), liniePodczas.end()) << linia;
  Kliknij(ui::qt::WidgetOf(d.ButtonKoniec));
  ui::App().ProcessMessages();
  EXPECT_FALSE(d.Visible());
  ASSERT_EQ(p.Stan.SprawdzoneMiejsca.size(), 1u);
  EXPECT_NEAR(p.Stan.SprawdzoneMiejsca[0].X, kA / 2, 1e-9);
  EXPECT_NEAR(p.Stan.SprawdzoneMiejsca[0].Y, 0, 1e-9);
  ui::App().ModalHandler = poprzedni;
}

// The test load at the plate's centre: "Wybierz miejsce obciążone", a click
// on the node (6, 6), and 800 typed into "Siła PZ" with Enter. The column
// is 0,4 × 0,4 m (no place stored before), the layer the bottom one (no
// force at the pick), whose bars and covers the four elements round the
// node agree on. By hand: d = h − (cX + cY + φX/2 + φY/2)/2000, A =
// 4·(0,4 + d)·d, τ = (800 − 27,5·h·(0,4 + d)²)/A/1000 MPa, above
// 1,7·K2·fctd with K2 = 1: "Potrzebna zmiana parametrów".
TEST_F(PanelWymiaruQt, PrzebicieSilaTestowaWpisana) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  wyniki::testy::OdpowiedziMenuQt menu;
  TFormWyniki& f = ZaprojektowanaZMenu(menu);
  ASSERT_NO_FATAL_FAILURE(PanelZPrzebiciem(f, menu));
  wyniki::Wyniki& w = wyniki::Stan();
  // The design set's nominal cover of the bottom X layer: 30 mm.
  ASSERT_NO_FATAL_FAILURE(ZestawPierwszy([](TZbrojenieObszaru& z) { z.OtulinaMin[0] = 30; }));
  menu.Odpowiedz({"Obciążenie testowe"});
  Klik(f.SpeedButtonSlup);
  ui::App().ProcessMessages();
  ASSERT_TRUE(f.Przebicia);
  wyniki::PrzebicieOkna& p = *f.Przebicia;
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz miejsce obciążone");
  const int wezel = (kN / 2) * (kN + 1) + kN / 2 + 1;
  const ui::TPoint e = w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(Pozycja(wezel) - 1));
  Kliknij(ui::qt::WidgetOf(f.PaintBoxSzkic), QPointF(e.X, e.Y));
  ui::App().ProcessMessages();
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  ASSERT_TRUE(p.Formularz);
  wyniki::TFormPrzebicie& d = *p.Formularz;
  ASSERT_TRUE(d.Visible());
  EXPECT_EQ(d.LabelOpis.Caption(), "Przebicie siłą testową");
  EXPECT_EQ(d.GroupBoxObc.Caption(), " Obciążenie ");
  EXPECT_TRUE(d.EditSilaPZ.Visible());
  EXPECT_EQ(d.LabelSilaPZ.Caption(), "Siła PZ");

  d.EditSilaPZ.SetText("");
  Wpisz(ui::qt::WidgetOf(d.EditSilaPZ), "800");
  ui::App().ProcessMessages();
  EXPECT_DOUBLE_EQ(p.Stan.Sily[0].Rz, 800);

  std::vector<TZbrojeniePlyty> zbp;
  ASSERT_EQ(w.Plik("ZBP", sizeof(TZbrojeniePlyty)).CzytajWszystkie(zbp), StanPliku::Ok);
  const TZbrojeniePlyty& z0 = zbp.at(static_cast<std::size_t>((kN / 2) * kN + kN / 2));
  for (int j = kN / 2 - 1; j <= kN / 2; ++j)
    for (int i = kN / 2 - 1; i <= kN / 2; ++i) {
      const TZbrojeniePlyty& z = zbp.at(static_cast<std::size_t>(j * kN + i));
      for (int n = 0; n < 2; ++n) {
        ASSERT_GT(std::max(z.Pola[n], z.Zadane[n]), 0);
        ASSERT_EQ(z.Srednice[n], z0.Srednice[n]);
        ASSERT_EQ(std::lround(z.Otuliny[n]), std::lround(z0.Otuliny[n]));
      }
    }
  const double dd = kH - (std::lround(z0.Otuliny[0]) + std::lround(z0.Otuliny[1]) + z0.Srednice[0] / 2.0 +
                          z0.Srednice[1] / 2.0) / 2000;
  const double A = 4 * (0.4 + dd) * dd;
  const double tau = (800 - 27.5 * kH * (0.4 + dd) * (0.4 + dd)) / A / 1000;
  EXPECT_NEAR(p.Stan.Dane.d, dd, 1e-9);
  EXPECT_NEAR(p.Stan.TauMax, tau, 1e-9);
  std::vector<TZbrojenieObszaru> zbo;
  ASSERT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).CzytajWszystkie(zbo), StanPliku::Ok);
  ASSERT_GE(tau, 1.7 * zbo.at(0).Fctd);
  EXPECT_EQ(d.LabelWynik1.Caption(), "Potrzebna");
  EXPECT_EQ(d.LabelWynik2.Caption(), "zmiana");
  EXPECT_EQ(d.LabelWynik3.Caption(), "parametrów");
  EXPECT_EQ(d.LabelWynik1.GetFont().Color, ui::clRed);

  // 0 typed for Bx stands for 0,4 m; a cover below the design set's nominal
  // cover of the bottom X layer is raised to it.
  d.EditBx.SetText("");
  Wpisz(ui::qt::WidgetOf(d.EditBx), "0");
  ui::App().ProcessMessages();
  EXPECT_DOUBLE_EQ(p.Stan.Dane.Bx, 0.4);
  const double nominalna = 30;
  d.EditOtX.SetText("");
  Wpisz(ui::qt::WidgetOf(d.EditOtX), "5");
  ui::App().ProcessMessages();
  EXPECT_EQ(p.Stan.Dane.cX, std::lround(nominalna));
  EXPECT_EQ(d.EditOtX.Text(), std::to_string(std::lround(nominalna)) + " mm");
}

// The lists of "Przebicie płyty" at a column support of the PN-B plate
// whose design set has steel 11 for the X bars and steel 9 for the Y bars:
// the PN-B concrete classes with "Inny" and the set's class chosen; the 21
// stirrup steels from "Drut" to "Inna" with "RB500W" chosen and its
// diameters 6 to 40 mm ("6 mm" chosen); "Drut" offers 3 mm alone (the last
// item is chosen), "St0S-b" 5,5 to 40 mm, "35G2Y" 6 to 25 mm; the X bars
// the first 20 labels of the bar row ("#6" to "#25"), the Y bars the first
// 22 ("#6" to "#28"); the plate's one thickness, numbered 1; one variant,
// so "Obwiednia" is hidden.
TEST_F(PanelWymiaruQt, PrzebicieListyDialogu) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  wyniki::testy::OdpowiedziMenuQt menu;
  TFormWyniki& f = ZaprojektowanaZMenu(menu);
  ASSERT_NO_FATAL_FAILURE(PanelZPrzebiciem(f, menu));
  wyniki::Wyniki& w = wyniki::Stan();
  std::vector<TZbrojenieObszaru> zbo;
  ASSERT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).CzytajWszystkie(zbo), StanPliku::Ok);
  zbo.at(0).Stal[0] = 11;
  zbo.at(0).Stal[1] = 9;
  ASSERT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).ZapiszWszystkie(zbo), StanPliku::Ok);
  menu.Odpowiedz({"Słup (podpora)"});
  Klik(f.SpeedButtonSlup);
  KliknijWezelKrawedzi(f, kN / 2);
  ASSERT_TRUE(f.Przebicia && f.Przebicia->Formularz) << (komunikaty.empty() ? "" : komunikaty.front());
  wyniki::TFormPrzebicie& d = *f.Przebicia->Formularz;
  ASSERT_TRUE(d.Visible());

  const std::vector<std::string> klasy = {"B15", "B20", "B25", "B30", "B37", "B45", "B50", "B55", "B60", "Inny"};
  EXPECT_EQ(Pozycje(d.ComboBoxB), klasy);
  EXPECT_EQ(d.ComboBoxB.ItemIndex(), zbo[0].Beton - 1);
  EXPECT_EQ(d.ComboBoxB.Hint(), "Klasa betonu");
  ASSERT_EQ(d.ComboBoxStS.Items().Count(), 21);
  EXPECT_EQ(d.ComboBoxStS.Items()[0], "Drut");
  EXPECT_EQ(d.ComboBoxStS.Items()[20], "Inna");
  EXPECT_EQ(d.ComboBoxStS.Text(), "RB500W");
  EXPECT_EQ(d.ComboBoxStS.Hint(), "Materiał strzemion");
  EXPECT_EQ(d.ComboBoxFiS.Hint(), "Średnica strzemion");
  const std::vector<std::string> od6 = {"6 mm",  "8 mm",  "10 mm", "12 mm", "14 mm", "16 mm",
                                        "20 mm", "22 mm", "25 mm", "28 mm", "32 mm", "40 mm"};
  EXPECT_EQ(Pozycje(d.ComboBoxFiS), od6);
  EXPECT_EQ(d.ComboBoxFiS.Text(), "6 mm");
  struct Przypadek {
    std::string stal;
    std::vector<std::string> srednice;
    std::string wybrana;
  };
  const std::vector<Przypadek> przypadki = {
      {"Drut", {"3 mm"}, "3 mm"},
      {"St0S-b", {"5,5 mm", "6 mm", "8 mm", "10 mm", "12 mm", "14 mm", "16 mm", "20 mm", "22 mm", "25 mm", "28 mm",
                  "32 mm", "40 mm"}, "6 mm"},
      {"35G2Y", {"6 mm", "8 mm", "10 mm", "12 mm", "14 mm", "16 mm", "20 mm", "22 mm", "25 mm"}, "6 mm"},
  };
  for (const Przypadek& c : przypadki) {
    d.ComboBoxStS.UserSelect(d.ComboBoxStS.Items().IndexOf(c.stal));
    EXPECT_EQ(Pozycje(d.ComboBoxFiS), c.srednice) << c.stal;
    EXPECT_EQ(d.ComboBoxFiS.Text(), c.wybrana) << c.stal;
  }
  ASSERT_EQ(d.ComboBoxFiX.Items().Count(), 20);
  EXPECT_EQ(d.ComboBoxFiX.Items()[0], "#6");
  EXPECT_EQ(d.ComboBoxFiX.Items()[19], "#25");
  ASSERT_EQ(d.ComboBoxFiY.Items().Count(), 22);
  EXPECT_EQ(d.ComboBoxFiY.Items()[13], "#16/20");
  EXPECT_EQ(d.ComboBoxFiY.Items()[21], "#28");
  EXPECT_EQ(Pozycje(d.ComboBoxGr), std::vector<std::string>{FormatujLiczbe(w.Liczby, 3, kH) + " m"});
  EXPECT_EQ(d.LabelGr.Caption(), "1");

  std::vector<TSchematObciazen> war;
  ASSERT_EQ(w.Plik("WAR", sizeof(TSchematObciazen)).CzytajWszystkie(war), StanPliku::Ok);
  ASSERT_EQ(war.size(), 1u);
  EXPECT_EQ(Pozycje(d.ComboBoxWar), std::vector<std::string>{"1." + war[0].Nazwa.Tekst()});
  EXPECT_EQ(d.ComboBoxWar.ItemIndex(), 0);
  EXPECT_TRUE(d.RadioButtonWariant.Visible());
  EXPECT_TRUE(d.RadioButtonWariant.Checked());
  EXPECT_FALSE(d.RadioButtonObwiednia.Visible());
  // A column place in the window: right of the main window, half way down.
  EXPECT_EQ(d.Left(), f.Width() - d.Width() - 2);
  EXPECT_EQ(d.Top(), f.Height() / 2 - d.Height() / 2);
}

// The stirrup class under the test load at the plate's centre: the force
// typed so that τ = 1,2·fctd by hand (K2 = 1, the bottom layer's covers and
// bars of the four elements), τ = (Rz − 27,5·h·(0,4 + d)²)/A/1000 with
// A = 4·(0,4 + d)·d. " Strzemiona " is shown, "Lista" waits; "Oblicz
// strzemiona" takes fyd = 420 MPa of "RB500W" in the persistent situation
// and 6 mm: N = trunc(τ·A·10⁶/420/(π·6²/4)) + 1 and n = trunc(τ·d·10⁶/420/
// (π·6²/4)) + 1 in the report. "Wyjątkowa" sets the stirrups pending again;
// 8 mm and "Oblicz strzemiona" take fyk = 500 MPa.
TEST_F(PanelWymiaruQt, PrzebicieObliczStrzemiona) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  wyniki::testy::OdpowiedziMenuQt menu;
  TFormWyniki& f = ZaprojektowanaZMenu(menu);
  ASSERT_NO_FATAL_FAILURE(PanelZPrzebiciem(f, menu));
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::TFormPrzebicie* dp = SilaTestowaWSrodku(f, menu);
  ASSERT_TRUE(dp && dp->Visible()) << (komunikaty.empty() ? "" : komunikaty.front());
  wyniki::TFormPrzebicie& d = *dp;
  wyniki::PrzebicieOkna& p = *f.Przebicia;
  std::vector<TZbrojeniePlyty> zbp;
  ASSERT_EQ(w.Plik("ZBP", sizeof(TZbrojeniePlyty)).CzytajWszystkie(zbp), StanPliku::Ok);
  const TZbrojeniePlyty& z0 = zbp.at(static_cast<std::size_t>((kN / 2) * kN + kN / 2));
  std::vector<TZbrojenieObszaru> zbo;
  ASSERT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).CzytajWszystkie(zbo), StanPliku::Ok);
  const double fctd = zbo.at(0).Fctd;
  const double dd = kH - (std::lround(z0.Otuliny[0]) + std::lround(z0.Otuliny[1]) + z0.Srednice[0] / 2.0 +
                          z0.Srednice[1] / 2.0) / 2000;
  const double A = 4 * (0.4 + dd) * dd;
  const double ciezar = 27.5 * kH * (0.4 + dd) * (0.4 + dd);
  const double Rz = std::round(1.2 * fctd * A * 1000 + ciezar);
  const double tau = (Rz - ciezar) / A / 1000;
  ASSERT_GT(tau, fctd);
  ASSERT_LT(tau, 1.4 * fctd);
  d.EditSilaPZ.SetText("");
  Wpisz(ui::qt::WidgetOf(d.EditSilaPZ), QString::number(Rz, 'f', 0));
  ASSERT_NEAR(p.Stan.TauMax, tau, 1e-9);
  EXPECT_TRUE(d.GroupBoxStrz.Visible());
  EXPECT_TRUE(d.ButtonStrzemiona.Enabled());
  EXPECT_FALSE(d.ButtonLista.Enabled());
  EXPECT_TRUE(d.StrzemionaOczekuja);

  std::vector<std::string> raport;
  auto poprzedni = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& forma) {
    if (auto* l = dynamic_cast<wyniki::TFormListaSt*>(&forma)) {
      raport = w.BuforListy.Linie;
      Kliknij(ui::qt::WidgetOf(l->ButtonOK));
      return;
    }
    if (poprzedni) poprzedni(forma);
  };
  auto jest = [&raport](const std::string& linia) {
    return std::find(raport.begin(), raport.end(), linia) != raport.end();
  };
  const double pole6 = M_PI * 36 / 4, pole8 = M_PI * 64 / 4;
  Kliknij(ui::qt::WidgetOf(d.ButtonStrzemiona));
  ui::App().ProcessMessages();
  EXPECT_DOUBLE_EQ(p.Stan.Dane.fyd, 420);
  EXPECT_DOUBLE_EQ(p.Stan.Dane.FiStrzemion, 6);
  EXPECT_EQ(p.Stan.Dane.StanWyniku, zelbet::StanWynikuPrzebicia::Strzemiona);
  EXPECT_FALSE(d.ButtonStrzemiona.Enabled());
  EXPECT_TRUE(d.ButtonLista.Enabled());
  EXPECT_FALSE(d.StrzemionaOczekuja);
  // The description typed, Enter gives "Koniec" the focus.
  EXPECT_EQ(d.EditOpis.Text(), "Obciążenie testowe");
  EXPECT_EQ(d.EditOpis.Hint(), "Komentarz do opisu");
  d.EditOpis.SetText("");
  Wpisz(ui::qt::WidgetOf(d.EditOpis), "Slup B2");
  EXPECT_TRUE(d.ButtonKoniec.Focused());
  Kliknij(ui::qt::WidgetOf(d.ButtonLista));
  ui::App().ProcessMessages();
  EXPECT_TRUE(jest("Opis: Slup B2"));
  EXPECT_TRUE(jest(" Materiał strzemion: RB500W"));
  EXPECT_TRUE(jest(" Wytrzymałość obliczeniowa fyd= 420 MPa"));
  EXPECT_TRUE(jest(" Srednica strzemion: 6 mm"));
  const int N6 = static_cast<int>(std::trunc(tau * A * 1e6 / 420 / pole6)) + 1;
  const int n6 = static_cast<int>(std::trunc(tau * dd * 1e6 / 420 / pole6)) + 1;
  EXPECT_TRUE(jest(" Całkowita liczba strzemion   N= " + std::to_string(N6) + " (jednociętych)")) << N6;
  EXPECT_TRUE(jest(" Maksymalna gęstość strzemion n= " + std::to_string(n6) + "/mb")) << n6;
  EXPECT_TRUE(jest(" Sytuacja trwała i przejściowa"));

  // The accidental situation: the stirrups are pending again.
  Kliknij(ui::qt::WidgetOf(d.RadioButtonWyjatkowa));
  ui::App().ProcessMessages();
  EXPECT_EQ(p.Stan.Dane.Sytuacja, 0);
  EXPECT_FALSE(d.ButtonLista.Enabled());
  EXPECT_TRUE(d.ButtonStrzemiona.Enabled());
  d.ComboBoxFiS.UserSelect(d.ComboBoxFiS.Items().IndexOf("8 mm"));
  EXPECT_TRUE(d.ButtonStrzemiona.Enabled());
  EXPECT_FALSE(d.ButtonLista.Enabled());
  Kliknij(ui::qt::WidgetOf(d.ButtonStrzemiona));
  ui::App().ProcessMessages();
  EXPECT_DOUBLE_EQ(p.Stan.Dane.fyd, 500);
  EXPECT_DOUBLE_EQ(p.Stan.Dane.FiStrzemion, 8);
  Kliknij(ui::qt::WidgetOf(d.ButtonLista));
  ui::App().ProcessMessages();
  EXPECT_TRUE(jest(" Wytrzymałość obliczeniowa fyd= 500 MPa"));
  EXPECT_TRUE(jest(" Srednica strzemion: 8 mm"));
  const int N8 = static_cast<int>(std::trunc(tau * A * 1e6 / 500 / pole8)) + 1;
  EXPECT_TRUE(jest(" Całkowita liczba strzemion   N= " + std::to_string(N8) + " (jednociętych)")) << N8;
  EXPECT_TRUE(jest(" Sytuacja wyjątkowa"));
  ui::App().ModalHandler = poprzedni;
}

// Whether the rendered window has the colour k within a pixel of the
// picture's point p.
bool JestBarwaWRysunku(wyniki::TFormWyniki& f, const QImage& obraz, ui::TPoint p, QRgb k) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const int x = f.PanelSzkic.Left() + f.PaintBoxSzkic.Left() + p.X + dx;
      const int y = f.PanelSzkic.Top() + f.PaintBoxSzkic.Top() + p.Y + dy;
      if (x >= 0 && y >= 0 && x < obraz.width() && y < obraz.height() && (obraz.pixel(x, y) & 0xFFFFFF) == (k & 0xFFFFFF))
        return true;
    }
  return false;
}

// The perimeter over the plate while "Przebicie płyty" is open, in the
// rendered window (white picture: the highlight red, the text colour
// blue). The test load at the plate's centre with Rz typed so that
// τ = 1,2·fctd at every point: the stirrup class. The middle of each side
// of the contour, (0, ±X) and (±X, 0) from the place with X = 0,2 + d/2,
// lies on a red segment; while the stirrups wait the purple warning stands
// on the row of the dialog's lower edge (the dialog centred on half the
// window's height: its lower edge at half the window's height plus half
// its own). "Oblicz strzemiona": the warning goes and the thick blue line
// of the stirrups lies over every side, |τ| exceeding k·fctd at both ends
// of every segment. "Otwory": the red circle of 10·d + (0,4 + 0,4)/4 round
// the place, in the zoom of the opening's picture; "Zakończ" gives the
// dialog back. "Koniec": no perimeter is left over the plate.
TEST_F(PanelWymiaruQt, PrzebicieKonturNadPlyta) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  wyniki::testy::OdpowiedziMenuQt menu;
  TFormWyniki& f = ZaprojektowanaZMenu(menu);
  ASSERT_NO_FATAL_FAILURE(PanelZPrzebiciem(f, menu));
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::TFormPrzebicie* dp = SilaTestowaWSrodku(f, menu);
  ASSERT_TRUE(dp && dp->Visible()) << (komunikaty.empty() ? "" : komunikaty.front());
  wyniki::TFormPrzebicie& d = *dp;
  wyniki::PrzebicieOkna& p = *f.Przebicia;
  const zelbet::DanePrzebicia& dane = p.Stan.Dane;
  std::vector<TZbrojenieObszaru> zbo;
  ASSERT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).CzytajWszystkie(zbo), StanPliku::Ok);
  const double fctd = zbo.at(0).Fctd;
  const double dd = dane.d, A = 4 * (0.4 + dd) * dd, ciezar = 27.5 * kH * (0.4 + dd) * (0.4 + dd);
  d.EditSilaPZ.SetText("");
  Wpisz(ui::qt::WidgetOf(d.EditSilaPZ), QString::number(std::round(1.2 * fctd * A * 1000 + ciezar), 'f', 0));
  ASSERT_TRUE(d.GroupBoxStrz.Visible()) << "the stirrup class";
  ui::App().ProcessMessages();

  // The colour of the picture round its point p, within a pixel.
  auto barwa = [](ui::Color c) { return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); };
  const QRgb czerwony = barwa(wyniki::Kolor(w, wyniki::KolorCzerwony));
  const QRgb niebieski = barwa(wyniki::Kolor(w, wyniki::KolorNiebieski));
  const QRgb fioletowy = barwa(ui::clPurple);
  auto jestBarwa = [&f](const QImage& obraz, ui::TPoint p, QRgb k) { return JestBarwaWRysunku(f, obraz, p, k); };
  const double X = 0.2 + dd / 2;
  auto boki = [&] {
    std::vector<ui::TPoint> v;
    for (auto [x, y] : std::vector<std::pair<double, double>>{{0, X}, {0, -X}, {X, 0}, {-X, 0}})
      v.push_back(wyniki::PunktNaEkran(w, {dane.X + x, dane.Y + y, dane.Z}));
    return v;
  };
  // The purple of the picture's band of rows round `wiersz` right of its middle.
  auto fiolet = [&](const QImage& obraz, int wiersz) {
    int n = 0;
    const int x0 = f.PanelSzkic.Left() + f.PaintBoxSzkic.Left(), y0 = f.PanelSzkic.Top() + f.PaintBoxSzkic.Top();
    for (int y = wiersz - 9; y <= wiersz + 9; ++y)
      for (int x = f.PaintBoxSzkic.Width() / 2; x < f.PaintBoxSzkic.Width(); ++x)
        if (x0 + x < obraz.width() && y0 + y >= 0 && y0 + y < obraz.height() &&
            (obraz.pixel(x0 + x, y0 + y) & 0xFFFFFF) == (fioletowy & 0xFFFFFF))
          ++n;
    return n;
  };
  const int wiersz = f.Height() / 2 + d.Height() / 2 - f.PanelSzkic.Top() - f.PaintBoxSzkic.Top();

  QImage obraz = ui::qt::RenderForm(f);
  for (const ui::TPoint& b : boki()) {
    EXPECT_TRUE(jestBarwa(obraz, b, czerwony)) << b.X << "," << b.Y;
    EXPECT_FALSE(jestBarwa(obraz, b, niebieski)) << "no stirrups yet";
  }
  const int fioletPrzed = fiolet(obraz, wiersz);

  Kliknij(ui::qt::WidgetOf(d.ButtonStrzemiona));
  ui::App().ProcessMessages();
  obraz = ui::qt::RenderForm(f);
  for (const ui::TPoint& b : boki()) EXPECT_TRUE(jestBarwa(obraz, b, niebieski)) << b.X << "," << b.Y;
  EXPECT_GE(fioletPrzed - fiolet(obraz, wiersz), 20) << "the warning went with the stirrups";

  Kliknij(ui::qt::WidgetOf(d.ButtonOtwory));
  ui::App().ProcessMessages();
  ASSERT_FALSE(d.Visible());
  const wyniki::TStanRysunku& r = w.Rysunek;
  const int R = static_cast<int>(std::lround((10 * dd + 0.2) * r.SkalaRysunku * r.Powiekszenie));
  const ui::TPoint m = wyniki::PunktNaEkran(w, {dane.X, dane.Y, dane.Z});
  obraz = ui::qt::RenderForm(f);
  EXPECT_TRUE(jestBarwa(obraz, {m.X, m.Y - R}, czerwony)) << "the top of the circle";
  EXPECT_TRUE(jestBarwa(obraz, {m.X - R, m.Y}, czerwony)) << "its left";
  Klik(f.SpeedButtonZakoncz);
  ASSERT_TRUE(d.Visible());

  Kliknij(ui::qt::WidgetOf(d.ButtonKoniec));
  ui::App().ProcessMessages();
  obraz = ui::qt::RenderForm(f);
  for (const ui::TPoint& b : boki()) {
    EXPECT_FALSE(jestBarwa(obraz, b, czerwony)) << b.X << "," << b.Y;
    EXPECT_FALSE(jestBarwa(obraz, b, niebieski)) << b.X << "," << b.Y;
  }
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// The blue pixels of the picture in the square of side 3·0,0425·width at
// its lower right corner, where the axes symbol stands (its origin 0,0425
// of the width in from both edges).
int BlekitWNarozniku(wyniki::TFormWyniki& f) {
  const wyniki::Wyniki& w = wyniki::Stan();
  const ui::Color k = wyniki::Kolor(w, wyniki::KolorNiebieski);
  const QRgb niebieski = qRgb(k & 0xFF, (k >> 8) & 0xFF, (k >> 16) & 0xFF);
  const QImage obraz = ui::qt::RenderForm(f);
  const int W = f.PaintBoxSzkic.Width(), H = f.PaintBoxSzkic.Height();
  const int x0 = f.PanelSzkic.Left() + f.PaintBoxSzkic.Left(), y0 = f.PanelSzkic.Top() + f.PaintBoxSzkic.Top();
  const int bok = static_cast<int>(3 * 0.0425 * W);
  int n = 0;
  for (int y = H - bok; y < H; ++y)
    for (int x = W - bok; x < W; ++x)
      if (x0 + x < obraz.width() && y0 + y < obraz.height() &&
          (obraz.pixel(x0 + x, y0 + y) & 0xFFFFFF) == (niebieski & 0xFFFFFF))
        ++n;
  return n;
}

// The axes symbol of the model stands at the picture's lower right corner
// until the punching dialog is up; while it is open (and hidden for the
// clicks of an opening) the picture has no axes symbol, the place's own
// axes being what counts; "Koniec" brings the symbol back.
TEST_F(PanelWymiaruQt, PrzebicieBezUkladuOsi) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  wyniki::testy::OdpowiedziMenuQt menu;
  TFormWyniki& f = ZaprojektowanaZMenu(menu);
  ASSERT_NO_FATAL_FAILURE(PanelZPrzebiciem(f, menu));
  const int przed = BlekitWNarozniku(f);
  EXPECT_GE(przed, 20) << "the X and Y arrows with their letters";
  wyniki::TFormPrzebicie* dp = SilaTestowaWSrodku(f, menu);
  ASSERT_TRUE(dp && dp->Visible()) << (komunikaty.empty() ? "" : komunikaty.front());
  wyniki::TFormPrzebicie& d = *dp;
  EXPECT_EQ(BlekitWNarozniku(f), 0);
  Kliknij(ui::qt::WidgetOf(d.ButtonOtwory));
  ui::App().ProcessMessages();
  ASSERT_FALSE(d.Visible());
  EXPECT_EQ(BlekitWNarozniku(f), 0) << "the dialog hidden for the opening's clicks";
  Klik(f.SpeedButtonZakoncz);
  ASSERT_TRUE(d.Visible());
  Kliknij(ui::qt::WidgetOf(d.ButtonKoniec));
  ui::App().ProcessMessages();
  EXPECT_GE(BlekitWNarozniku(f), 20) << "the symbol back after the check";
}

// The rays of an opening in the rendered window: after "Otwory" the first
// click, 1 m from the place at +10°, leaves a red ray from the place to it:
// the points 0,5 m and 0,75 m along it are red, those at −10° (where no
// click was) are not. The second click at −10° cuts the opening and the
// rays go with the clicks.
TEST_F(PanelWymiaruQt, PrzebiciePromienieOtworu) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  wyniki::testy::OdpowiedziMenuQt menu;
  TFormWyniki& f = ZaprojektowanaZMenu(menu);
  ASSERT_NO_FATAL_FAILURE(PanelZPrzebiciem(f, menu));
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::TFormPrzebicie* dp = SilaTestowaWSrodku(f, menu);
  ASSERT_TRUE(dp && dp->Visible()) << (komunikaty.empty() ? "" : komunikaty.front());
  wyniki::TFormPrzebicie& d = *dp;
  const zelbet::DanePrzebicia& dane = f.Przebicia->Stan.Dane;
  Kliknij(ui::qt::WidgetOf(d.ButtonOtwory));
  ui::App().ProcessMessages();
  ASSERT_FALSE(d.Visible());

  const ui::Color k = wyniki::Kolor(w, wyniki::KolorCzerwony);
  const QRgb czerwony = qRgb(k & 0xFF, (k >> 8) & 0xFF, (k >> 16) & 0xFF);
  auto punkt = [&](double r, double kat) {
    const double a = kat * M_PI / 180;
    return wyniki::PunktNaEkran(w, {dane.X + r * std::cos(a), dane.Y + r * std::sin(a), dane.Z});
  };
  auto czerwonyW = [&](const QImage& obraz, ui::TPoint p) { return JestBarwaWRysunku(f, obraz, p, czerwony); };
  QImage obraz = ui::qt::RenderForm(f);
  for (double r : {0.5, 0.75}) {
    EXPECT_FALSE(czerwonyW(obraz, punkt(r, 10))) << r << " m: no ray before the click";
    EXPECT_FALSE(czerwonyW(obraz, punkt(r, -10))) << r << " m";
  }
  const ui::TPoint e = punkt(1, 10);
  Kliknij(ui::qt::WidgetOf(f.PaintBoxSzkic), QPointF(e.X, e.Y));
  ui::App().ProcessMessages();
  ASSERT_FALSE(d.Visible()) << "one click does not end the opening";
  obraz = ui::qt::RenderForm(f);
  for (double r : {0.5, 0.75}) {
    EXPECT_TRUE(czerwonyW(obraz, punkt(r, 10))) << r << " m along the ray";
    EXPECT_FALSE(czerwonyW(obraz, punkt(r, -10))) << r << " m";
  }
  const ui::TPoint g = punkt(1, -10);
  Kliknij(ui::qt::WidgetOf(f.PaintBoxSzkic), QPointF(g.X, g.Y));
  ui::App().ProcessMessages();
  ASSERT_TRUE(d.Visible());
  obraz = ui::qt::RenderForm(f);
  EXPECT_FALSE(czerwonyW(obraz, punkt(0.75, 10))) << "the rays gone with the clicks";
}

// A changed concrete class gives the place the fctd of PN-B-03264: a class
// of the list its table 2's fctk (B30: 1,8 MPa), fctd = αct·fctk/γc; a
// concrete "Inny" of guaranteed strength n fck = 0,8·n, fctm =
// 0,3·fck^(2/3), fctd = αct·0,7·fctm/γc (γc = 1,5 persistent, 1,3
// accidental, by the design set's situation).
// "B30": n = 30; "Inny" opens "Wytrz.gwarantowana" with the set's strength
// number, 20 typed and OK: n = 20; "Inny" cancelled gives the set's class
// and fctd back. The report names the class chosen.
TEST_F(PanelWymiaruQt, PrzebicieZmianaKlasyBetonu) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  wyniki::testy::OdpowiedziMenuQt menu;
  TFormWyniki& f = ZaprojektowanaZMenu(menu);
  ASSERT_NO_FATAL_FAILURE(PanelZPrzebiciem(f, menu));
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::TFormPrzebicie* dp = SilaTestowaWSrodku(f, menu);
  ASSERT_TRUE(dp && dp->Visible()) << (komunikaty.empty() ? "" : komunikaty.front());
  wyniki::TFormPrzebicie& d = *dp;
  wyniki::PrzebicieOkna& p = *f.Przebicia;
  std::vector<TZbrojenieObszaru> zbo;
  ASSERT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).CzytajWszystkie(zbo), StanPliku::Ok);
  const TZbrojenieObszaru& z = zbo.at(0);
  const double act = z.AlfaCT == 0 ? 1 : z.AlfaCT;
  const double gc = z.Sytuacja == 1 ? 1.5 : 1.3;
  auto fctd = [&](double n) { return act * 0.7 * 0.3 * std::pow(0.8 * n, 2.0 / 3.0) / gc; };
  const double fctdB30 = act * 1.8 / gc;

  d.ComboBoxB.UserSelect(d.ComboBoxB.Items().IndexOf("B30"));
  EXPECT_NEAR(p.Stan.Dane.fctd, fctdB30, 1e-9);
  EXPECT_EQ(d.LabelFctd.Caption(), "fctd = " + FormatujLiczbe(w.Liczby, 2, fctdB30) + " MPa");
  EXPECT_EQ(d.KlasaBetonu, "B30");

  std::string naglowek, tekst;
  bool zgoda = true;
  std::vector<std::string> raport;
  auto poprzedni = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& forma) {
    if (auto* o = dynamic_cast<wyniki::TFormOdchylka*>(&forma)) {
      naglowek = forma.Caption();
      tekst = o->EditOdchylka.Text();
      if (zgoda) {
        o->EditOdchylka.SetText("20 MPa");
        o->ButtonOK.Click();
      } else {
        o->SpeedButtonAnuluj.Click();
      }
      return;
    }
    if (auto* l = dynamic_cast<wyniki::TFormListaSt*>(&forma)) {
      raport = w.BuforListy.Linie;
      Kliknij(ui::qt::WidgetOf(l->ButtonOK));
      return;
    }
    if (poprzedni) poprzedni(forma);
  };
  const int inny = d.ComboBoxB.Items().IndexOf("Inny");
  d.ComboBoxB.UserSelect(inny);
  EXPECT_EQ(naglowek, "Wytrz.gwarantowana");
  EXPECT_EQ(tekst, z.WytrzKlasy != 0 ? FormatujLiczbe(w.Liczby, 0, z.WytrzKlasy) + " MPa" : "10 MPa");
  EXPECT_NEAR(p.Stan.Dane.fctd, fctd(20), 1e-9);
  EXPECT_EQ(p.Stan.Dane.KlasaBetonu, inny + 1);
  Kliknij(ui::qt::WidgetOf(d.ButtonLista));
  ui::App().ProcessMessages();
  const std::string beton = "Beton: Inny  (fctd= " + FormatujLiczbe(w.Liczby, 2, fctd(20)) + " MPa)";
  EXPECT_NE(std::find(raport.begin(), raport.end(), beton), raport.end()) << beton;

  zgoda = false;
  d.ComboBoxB.UserSelect(d.ComboBoxB.Items().IndexOf("B30"));
  d.ComboBoxB.UserSelect(inny);
  EXPECT_EQ(d.ComboBoxB.ItemIndex(), z.Beton - 1);
  EXPECT_NEAR(p.Stan.Dane.fctd, z.Fctd, 1e-9);
  ui::App().ModalHandler = poprzedni;
}

// The arrows of the dialog under the test load: Bx typed 0,1 and stepped
// down stays 0,1 m, K2 = min(0,1/0,4 + 0,5; 1) = 0,75; By stepped up is
// 0,41 m, K2 = 0,1/0,41 + 0,5; the thickness by 0,01 m (no thickness of the
// task then: no number), back by choosing the task's thickness; 0,3 typed
// with Enter; the X cover stepped down stays at the nominal 30 mm, up 31 mm;
// the test force 5 kN stepped down by 10 becomes 1 kN, a moment stepped up
// by 100 is 100 kNm.
TEST_F(PanelWymiaruQt, PrzebicieStrzalkiPol) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  wyniki::testy::OdpowiedziMenuQt menu;
  TFormWyniki& f = ZaprojektowanaZMenu(menu);
  ASSERT_NO_FATAL_FAILURE(PanelZPrzebiciem(f, menu));
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_NO_FATAL_FAILURE(ZestawPierwszy([](TZbrojenieObszaru& z) { z.OtulinaMin[0] = 30; }));
  wyniki::TFormPrzebicie* dp = SilaTestowaWSrodku(f, menu);
  ASSERT_TRUE(dp && dp->Visible()) << (komunikaty.empty() ? "" : komunikaty.front());
  wyniki::TFormPrzebicie& d = *dp;
  zelbet::DanePrzebicia& dane = f.Przebicia->Stan.Dane;
  EXPECT_FALSE(d.ButtonWybor.Visible()) << "the test load picks no new place";

  d.EditBx.SetText("");
  Wpisz(ui::qt::WidgetOf(d.EditBx), "0,1");
  d.UpDownBx.UserClick(ui::btPrev);
  EXPECT_DOUBLE_EQ(dane.Bx, 0.1);
  EXPECT_DOUBLE_EQ(dane.K2, 0.75);
  EXPECT_EQ(d.EditK2.Text(), FormatujLiczbe(w.Liczby, 2, 0.75));
  d.UpDownBy.UserClick(ui::btNext);
  EXPECT_NEAR(dane.By, 0.41, 1e-12);
  EXPECT_NEAR(dane.K2, 0.1 / 0.41 + 0.5, 1e-12);

  d.UpDownGr.UserClick(ui::btNext);
  EXPECT_NEAR(dane.h, kH + 0.01, 1e-12);
  EXPECT_EQ(d.LabelGr.Caption(), "");
  d.ComboBoxGr.UserSelect(0);
  EXPECT_DOUBLE_EQ(dane.h, kH);
  EXPECT_EQ(d.LabelGr.Caption(), "1");
  d.ComboBoxGr.SetText("");
  Wpisz(ui::qt::WidgetOf(d.ComboBoxGr), "0,3");
  EXPECT_DOUBLE_EQ(dane.h, 0.3);
  EXPECT_EQ(d.ComboBoxGr.Text(), FormatujLiczbe(w.Liczby, 3, 0.3) + " m");

  d.EditOtX.SetText("");
  Wpisz(ui::qt::WidgetOf(d.EditOtX), "30");
  d.UpDownOtX.UserClick(ui::btPrev);
  EXPECT_EQ(dane.cX, 30);
  d.UpDownOtX.UserClick(ui::btNext);
  EXPECT_EQ(dane.cX, 31);
  EXPECT_EQ(d.EditOtX.Text(), "31 mm");

  d.EditSilaPZ.SetText("");
  Wpisz(ui::qt::WidgetOf(d.EditSilaPZ), "5");
  Kliknij(ui::qt::WidgetOf(d.RadioButtonKrok10));
  d.UpDownSilaPZ.UserClick(ui::btPrev);
  EXPECT_DOUBLE_EQ(f.Przebicia->Stan.Sily[0].Rz, 1);
  Kliknij(ui::qt::WidgetOf(d.RadioButtonKrok100));
  d.UpDownMomX.UserClick(ui::btNext);
  EXPECT_DOUBLE_EQ(f.Przebicia->Stan.Sily[0].Mx, 100);
  EXPECT_EQ(d.EditMomX.Text(), FormatujLiczbe(w.Liczby, 2, 100) + " kNm");
}

// "Wybór" at a column: the place is stored, the dialog hides and the next
// supported node is picked ("Wybierz węzeł podparty"); the dialog comes
// back at the left edge it had, with the new place. "Koniec" stores that
// place too, hides the dialog, hides "Zakończ" and makes the punching
// button blue; the next place has its dialog at the window's right again.
TEST_F(PanelWymiaruQt, PrzebicieWyborIKoniec) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  wyniki::testy::OdpowiedziMenuQt menu;
  TFormWyniki& f = ZaprojektowanaZMenu(menu);
  ASSERT_NO_FATAL_FAILURE(PanelZPrzebiciem(f, menu));
  wyniki::Wyniki& w = wyniki::Stan();
  menu.Odpowiedz({"Słup (podpora)"});
  Klik(f.SpeedButtonSlup);
  KliknijWezelKrawedzi(f, kN / 2);
  ASSERT_TRUE(f.Przebicia && f.Przebicia->Formularz) << (komunikaty.empty() ? "" : komunikaty.front());
  wyniki::PrzebicieOkna& p = *f.Przebicia;
  wyniki::TFormPrzebicie& d = *p.Formularz;
  ASSERT_TRUE(d.ButtonWybor.Visible());
  ASSERT_TRUE(d.ButtonWybor.Enabled()) << d.LabelWynik1.Caption();
  d.SetLeft(123);

  Kliknij(ui::qt::WidgetOf(d.ButtonWybor));
  ui::App().ProcessMessages();
  EXPECT_FALSE(d.Visible());
  ASSERT_EQ(p.Stan.SprawdzoneMiejsca.size(), 1u);
  EXPECT_NEAR(p.Stan.SprawdzoneMiejsca[0].X, kA / 2, 1e-9);
  EXPECT_TRUE(p.WyborWToku);
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz węzeł podparty");
  EXPECT_TRUE(f.SpeedButtonZakoncz.Visible());

  const int i = kN / 2 - 2;
  KliknijWezelKrawedzi(f, i);
  ASSERT_TRUE(p.Formularz);
  ASSERT_EQ(p.Formularz.get(), &d);
  EXPECT_TRUE(d.Visible());
  EXPECT_EQ(d.Left(), 123);
  const double x = w.WspolrzedneWezlow.at(static_cast<std::size_t>(i)).at(0);
  EXPECT_NEAR(p.Stan.Dane.X, x, 1e-9);

  Kliknij(ui::qt::WidgetOf(d.ButtonKoniec));
  ui::App().ProcessMessages();
  EXPECT_FALSE(d.Visible());
  ASSERT_EQ(p.Stan.SprawdzoneMiejsca.size(), 2u);
  EXPECT_NEAR(p.Stan.SprawdzoneMiejsca[1].X, x, 1e-9);
  EXPECT_FALSE(p.WyborWToku);
  EXPECT_FALSE(f.SpeedButtonZakoncz.Visible());
  EXPECT_EQ(f.SpeedButtonSlup.GetFont().Color, ui::clBlue);

  menu.Odpowiedz({"Słup (podpora)"});
  Klik(f.SpeedButtonSlup);
  KliknijWezelKrawedzi(f, kN / 2);
  ASSERT_TRUE(p.Formularz && p.Formularz->Visible());
  wyniki::TFormPrzebicie& nowy = *p.Formularz;
  EXPECT_EQ(nowy.Left(), f.Width() - nowy.Width() - 2);
  EXPECT_EQ(p.Stan.SprawdzoneMiejsca.size(), 2u) << "the checked places live on";
}

// "Usuń" and "Dodaj" of contour points under the test load at the centre:
// a window dragged round the ten points of the top side of the square
// contour (0,4 m column, side 0,4 + d) and "Zakończ" take them out; the
// active segments are then 8 + 9 + 8 of the 36, each (0,4 + d)/9 long, so
// A = d·25·(0,4 + d)/9 by hand instead of 4·(0,4 + d)·d. "Dodaj", disabled
// while every point took part, offers them back: the same window and
// "Zakończ" give the full contour's area again.
TEST_F(PanelWymiaruQt, PrzebicieUsunIDodajPunktyKonturu) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  wyniki::testy::OdpowiedziMenuQt menu;
  TFormWyniki& f = ZaprojektowanaZMenu(menu);
  ASSERT_NO_FATAL_FAILURE(PanelZPrzebiciem(f, menu));
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::TFormPrzebicie* dp = SilaTestowaWSrodku(f, menu);
  ASSERT_TRUE(dp && dp->Visible()) << (komunikaty.empty() ? "" : komunikaty.front());
  wyniki::TFormPrzebicie& d = *dp;
  wyniki::PrzebicieOkna& p = *f.Przebicia;
  d.EditSilaPZ.SetText("");
  Wpisz(ui::qt::WidgetOf(d.EditSilaPZ), "300");
  const zelbet::DanePrzebicia& dane = p.Stan.Dane;
  const double dd = dane.d;
  ASSERT_GT(dd, 0);
  ASSERT_NEAR(dane.A, 4 * (0.4 + dd) * dd, 1e-9);
  EXPECT_FALSE(d.ButtonDodaj.Enabled()) << "every point takes part";

  // The window round the top side: y = Y + 0,2 + d/2, x from −X to X.
  const double X = 0.2 + dd / 2;
  auto ekran = [&](double x, double y) {
    const ui::TPoint e = wyniki::PunktNaEkran(w, {dane.X + x, dane.Y + y, dane.Z});
    return QPointF(e.X, e.Y);
  };
  const QPointF a = ekran(-X, X), b = ekran(X, X);
  const double zapas = 2;
  const QPointF od(std::min(a.x(), b.x()) - zapas, std::min(a.y(), b.y()) - zapas);
  const QPointF dok(std::max(a.x(), b.x()) + zapas, std::max(a.y(), b.y()) + zapas);
  ASSERT_GT(ekran(X, X - (0.4 + dd) / 9).y() - a.y(), zapas + 1) << "the next row lies outside the window";

  Kliknij(ui::qt::WidgetOf(d.ButtonUsun));
  ui::App().ProcessMessages();
  EXPECT_FALSE(d.Visible());
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz węzły konturu");
  ASSERT_TRUE(f.SpeedButtonZakoncz.Visible());
  Ciagnij(f, od, dok);
  Klik(f.SpeedButtonZakoncz);
  EXPECT_TRUE(d.Visible());
  for (int i = 0; i < 36; ++i) EXPECT_EQ(p.Stan.KonturKontrolny.at(static_cast<std::size_t>(i)).Aktywny, i >= 10) << i;
  EXPECT_NEAR(dane.A, dd * 25 * (0.4 + dd) / 9, 1e-9);
  EXPECT_TRUE(d.ButtonDodaj.Enabled());
  EXPECT_FALSE(w.Rysunek.WyborWToku);

  Kliknij(ui::qt::WidgetOf(d.ButtonDodaj));
  ui::App().ProcessMessages();
  EXPECT_FALSE(d.Visible());
  Ciagnij(f, od, dok);
  Klik(f.SpeedButtonZakoncz);
  EXPECT_TRUE(d.Visible());
  EXPECT_NEAR(dane.A, 4 * (0.4 + dd) * dd, 1e-9);
  EXPECT_FALSE(d.ButtonDodaj.Enabled());
}

// Two load cases, the whole weight permanent and half of it variable, the
// multipliers 1 ("Sumowanie"): a column support picked at the middle of the
// edge y = 0 takes the envelope. From the solver's reactions R1 and R2 of
// .SWR: max Rz = R1 + R2 (the variable case adds), min Rz = R1; τ from the
// largest, (R1 + R2 − 27,5·h·(0,4 + d)²)/A/1000 with A = 4·(0,4 + d)·d;
// "Obwiednia" is ticked and the variant list hidden. "Wariant" shows
// variant 1 (Rz = R1, a row alone), the list's second item variant 2
// (Rz = R2); "Obwiednia" gives the envelope back. The report heads the
// rows "Dla obwiedni (Sumowanie)".
TEST_F(PanelWymiaruQt, PrzebicieSlupemObwiedniaDwochWariantow) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  przedObliczeniem = [this] { StalyIZmienny(2); };
  wyniki::testy::OdpowiedziMenuQt menu;
  TFormWyniki& f = ZaprojektowanaZMenu(menu);
  ASSERT_NO_FATAL_FAILURE(PanelZPrzebiciem(f, menu));
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_EQ(w.LiczbaWariantow(), 2);
  ASSERT_TRUE(w.Menu.SumujObw);
  menu.Odpowiedz({"Słup (podpora)"});
  Klik(f.SpeedButtonSlup);
  const int wezel = kN / 2 + 1;
  KliknijWezelKrawedzi(f, kN / 2);
  ASSERT_TRUE(f.Przebicia && f.Przebicia->Formularz) << (komunikaty.empty() ? "" : komunikaty.front());
  wyniki::PrzebicieOkna& p = *f.Przebicia;
  wyniki::TFormPrzebicie& d = *p.Formularz;
  ASSERT_TRUE(d.Visible());

  std::vector<TWynikReakcji> swr;
  ASSERT_EQ(w.Plik("SWR", sizeof(TWynikReakcji)).CzytajWszystkie(swr), StanPliku::Ok);
  ASSERT_EQ(swr.size() % 2, 0u);
  const std::size_t R = swr.size() / 2;
  double R1 = std::nan(""), R2 = std::nan("");
  for (std::size_t i = 0; i < R; ++i) {
    if (swr[i].Wezel == wezel) R1 = swr[i].Reakcje[2];
    if (swr[R + i].Wezel == wezel) R2 = swr[R + i].Reakcje[2];
  }
  ASSERT_GT(R1, 0);
  ASSERT_NEAR(R2, R1 / 2, 1e-6 * R1) << "half the weight";

  const zelbet::DanePrzebicia& dane = p.Stan.Dane;
  EXPECT_EQ(dane.Wariant, 0);
  EXPECT_TRUE(p.Stan.Obwiednia);
  EXPECT_TRUE(d.RadioButtonObwiednia.Visible());
  EXPECT_TRUE(d.RadioButtonObwiednia.Checked());
  EXPECT_FALSE(d.ComboBoxWar.Visible());
  EXPECT_NEAR(p.Stan.Sily[0].Rz, R1 + R2, 1e-9);
  EXPECT_NEAR(p.Stan.Sily[1].Rz, R1, 1e-9);
  const double dd = dane.d, A = 4 * (0.4 + dd) * dd, r = 27.5 * kH * (0.4 + dd) * (0.4 + dd);
  EXPECT_NEAR(dane.A, A, 1e-9);
  EXPECT_NEAR(p.Stan.TauMax, (R1 + R2 - r) / A / 1000, 1e-9);

  std::vector<std::string> raport, okna;
  auto poprzedni = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& forma) {
    okna.push_back(forma.Name());
    if (auto* l = dynamic_cast<wyniki::TFormListaSt*>(&forma)) {
      raport = w.BuforListy.Linie;
      Kliknij(ui::qt::WidgetOf(l->ButtonOK));
      return;
    }
    if (poprzedni) poprzedni(forma);
  };
  Kliknij(ui::qt::WidgetOf(d.ButtonLista));
  ui::App().ProcessMessages();
  EXPECT_NE(std::find(raport.begin(), raport.end(), "Dla obwiedni (Sumowanie)"), raport.end());
  // The envelope's factors of the PN-B code in the list window.
  ASSERT_TRUE(d.ButtonMnozniki.Visible());
  EXPECT_EQ(d.ButtonMnozniki.Caption(), "Lista mnożników");
  okna.clear();
  Kliknij(ui::qt::WidgetOf(d.ButtonMnozniki));
  ui::App().ProcessMessages();
  ASSERT_EQ(okna.size(), 1u) << "a list of the factors";
  EXPECT_EQ(okna[0], "TFormListaAtryb");
  ui::App().ModalHandler = poprzedni;

  Kliknij(ui::qt::WidgetOf(d.RadioButtonWariant));
  ui::App().ProcessMessages();
  EXPECT_EQ(dane.Wariant, 1);
  EXPECT_FALSE(p.Stan.Obwiednia);
  EXPECT_EQ(w.BiezacyWariant, 1);
  EXPECT_TRUE(d.ComboBoxWar.Visible());
  EXPECT_EQ(d.ComboBoxWar.ItemIndex(), 0);
  EXPECT_NEAR(p.Stan.Sily[0].Rz, R1, 1e-9);
  EXPECT_NEAR(p.Stan.TauMax, (R1 - r) / A / 1000, 1e-9);
  EXPECT_FALSE(d.ButtonMnozniki.Visible()) << "a base variant";
  d.ComboBoxWar.UserSelect(1);
  EXPECT_EQ(dane.Wariant, 2);
  EXPECT_NEAR(p.Stan.Sily[0].Rz, R2, 1e-9);
  EXPECT_NEAR(p.Stan.TauMax, std::abs(R2 - r) / A / 1000, 1e-9);
  Kliknij(ui::qt::WidgetOf(d.RadioButtonObwiednia));
  ui::App().ProcessMessages();
  EXPECT_EQ(dane.Wariant, 0);
  EXPECT_NEAR(p.Stan.Sily[0].Rz, R1 + R2, 1e-9);
}

// Point forces of the load case on the column's field: after the solution
// the case gets a force of 20 kN down at the supported node (6, 0) itself
// and 1000 kN down at the next node (6,5, 0), 0,5 m away, beyond the
// field of the 0,4 m column (|dx| < Bx, strictly). The column's load is the
// solver's reaction R plus the force in the field: Rz = R − 20 kN (the
// variant's multiplier 1), τ = (R − 20 − 27,5·h·(0,4 + d)²)/A/1000.
TEST_F(PanelWymiaruQt, PrzebicieSlupemZSilaWPoluSlupa) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  const int wezel = kN / 2 + 1;
  const auto [Rz, R] = SlupZSilamiPoRozwiazaniu([this] {
    std::vector<TSchematObciazen> war;
    ASSERT_EQ(P_().WAR.CzytajWszystkie(war), StanPliku::Ok);
    ASSERT_EQ(war.size(), 1u);
    war[0].SilySkupione = 1;
    ASSERT_EQ(P_().WAR.ZapiszWszystkie(war), StanPliku::Ok);
    ASSERT_EQ(P_().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(wezel, {0, 0, -20}), Sila(wezel + 1, {0, 0, -1000})}),
              StanPliku::Ok);
  });
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  ASSERT_GT(R, 20);
  EXPECT_NEAR(Rz, R - 20, 1e-5);
  const wyniki::PrzebicieOkna& p = *okno->Przebicia;
  const double dd = p.Stan.Dane.d, A = 4 * (0.4 + dd) * dd;
  EXPECT_NEAR(p.Stan.TauMax, std::abs(R - 20 - 27.5 * kH * (0.4 + dd) * (0.4 + dd)) / A / 1000, 1e-8);
}

// Field and moving forces of the load case on the column's field, at
// their own points: a force at (6,1; 0,1), 0,1 m off the supported node
// (6, 0) both ways, inside the 0,4 m column's field, and 1000 kN at (6;
// 0,45), beyond it (|dy| < By, strictly). A field force of −20 kN (.SPR)
// and a moving one of +20 kN (.SRU, whose values are stored with the
// opposite sense) both press down by 20 kN: as for point forces, the
// column's load is the solver's reaction R less 20 kN.
TEST_F(PanelWymiaruQt, PrzebicieSlupemZSilaPolowaWPoluSlupa) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  const auto [Rz, R] = SlupZSilamiWlasnychPunktow(false);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  ASSERT_GT(R, 20);
  EXPECT_NEAR(Rz, R - 20, 1e-5);
}
TEST_F(PanelWymiaruQt, PrzebicieSlupemZSilaRuchomaWPoluSlupa) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  const auto [Rz, R] = SlupZSilamiWlasnychPunktow(true);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  ASSERT_GT(R, 20);
  EXPECT_NEAR(Rz, R - 20, 1e-5);
}

// The EN design of the plate (code of the task's concrete 1), its X bars
// of steel 1: the column's load is the reaction times |γG| = 1,25 of a
// permanent case (the record's first factor given negative), and after
// "Wybór" of the same node as a variable case times γQ = 1,5. The lists
// are the EN ones: 14 C classes and "Inny", the eight EN stirrup steels
// with "RB500W" and its 3 to 40 mm, "35G2Y" 3 to 20 mm, "34GS" 3 to 32 mm,
// the X bars the first 12 labels ("#6" to "#16/20"); "Oblicz strzemiona"
// in the persistent situation would take round(500/1,15) = 435 MPa.
TEST_F(PanelWymiaruQt, PrzebicieSlupemWgEN) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  wyniki::testy::OdpowiedziMenuQt menu;
  TFormWyniki& f = ZaprojektowanaZMenu(menu);
  ASSERT_NO_FATAL_FAILURE(PanelZPrzebiciem(f, menu));
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_NO_FATAL_FAILURE(ZestawPierwszy([](TZbrojenieObszaru& z) { z.Stal[0] = 1; }));
  w.NaglowekZadania.KodBetonu = 1;
  w.AtrybutyWariantow.assign(1, wyniki::AtrStaly);
  w.MnoznikiWariantowEN.assign(1, TWspolczynnikiEN{-1.25, 0.85, 1.5, 0.7});
  menu.Odpowiedz({"Słup (podpora)"});
  Klik(f.SpeedButtonSlup);
  const int wezel = kN / 2 + 1;
  KliknijWezelKrawedzi(f, kN / 2);
  ASSERT_TRUE(f.Przebicia && f.Przebicia->Formularz) << (komunikaty.empty() ? "" : komunikaty.front());
  wyniki::PrzebicieOkna& p = *f.Przebicia;
  wyniki::TFormPrzebicie& d = *p.Formularz;
  std::vector<TWynikReakcji> swr;
  ASSERT_EQ(w.Plik("SWR", sizeof(TWynikReakcji)).CzytajWszystkie(swr), StanPliku::Ok);
  double Rz = std::nan("");
  for (const TWynikReakcji& r : swr)
    if (r.Wezel == wezel) Rz = r.Reakcje[2];
  ASSERT_GT(Rz, 0);
  EXPECT_NEAR(p.Stan.Sily[0].Rz, 1.25 * Rz, 1e-9);

  ASSERT_EQ(d.ComboBoxB.Items().Count(), 15);
  EXPECT_EQ(d.ComboBoxB.Items()[0], "C12/15");
  EXPECT_EQ(d.ComboBoxB.Items()[13], "C90/105");
  EXPECT_EQ(d.ComboBoxB.Items()[14], "Inny");
  const std::vector<std::string> stale = {"35G2Y", "34GS", "RB400", "RB400W", "20G2VYb", "RB500", "RB500W", "B500SP"};
  EXPECT_EQ(Pozycje(d.ComboBoxStS), stale);
  EXPECT_EQ(d.ComboBoxStS.Text(), "RB500W");
  const std::vector<std::string> wszystkie = {"3 mm",  "5,5 mm", "6 mm",  "8 mm",  "10 mm", "12 mm",
                                              "16 mm", "20 mm",  "25 mm", "32 mm", "40 mm"};
  EXPECT_EQ(Pozycje(d.ComboBoxFiS), wszystkie);
  EXPECT_EQ(d.ComboBoxFiS.Text(), "6 mm");
  for (const auto& [stal, ile] : {std::pair<std::string, int>{"35G2Y", 8}, {"34GS", 10}, {"RB500W", 11}}) {
    d.ComboBoxStS.UserSelect(d.ComboBoxStS.Items().IndexOf(stal));
    EXPECT_EQ(Pozycje(d.ComboBoxFiS), std::vector<std::string>(wszystkie.begin(), wszystkie.begin() + ile)) << stal;
  }
  ASSERT_EQ(d.ComboBoxFiX.Items().Count(), 12);
  EXPECT_EQ(d.ComboBoxFiX.Items()[11], "#16/20");
  Kliknij(ui::qt::WidgetOf(d.ButtonStrzemiona));
  ui::App().ProcessMessages();
  EXPECT_DOUBLE_EQ(p.Stan.Dane.fyd, 435);

  // The same node as a variable case.
  w.AtrybutyWariantow.assign(1, wyniki::AtrZmienny);
  Kliknij(ui::qt::WidgetOf(d.ButtonWybor));
  ui::App().ProcessMessages();
  ASSERT_TRUE(p.WyborWToku);
  KliknijWezelKrawedzi(f, kN / 2);
  ASSERT_TRUE(d.Visible());
  EXPECT_NEAR(p.Stan.Sily[0].Rz, 1.5 * Rz, 1e-9);
}

// A 0,8 × 0,3 m column type: K2 = 0,3/0,8 + 0,5 = 0,875, the contour a
// rectangle of sides 0,8 + d and 0,3 + d, A = 2·d·(0,8 + 0,3 + 2·d), the
// concrete inside it 27,5·h·(0,8 + d)·(0,3 + d) kN; the group reads " Słup
// prostokątny " without the round box.
TEST_F(PanelWymiaruQt, PrzebicieSlupemTypuSlupProstokatny) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  double Rz = 0;
  wyniki::PrzebicieOkna* p = nullptr;
  ASSERT_NO_FATAL_FAILURE(p = SlupTypu(false, 0.8, 0.3, Rz));
  ASSERT_TRUE(p);
  wyniki::TFormPrzebicie& d = *p->Formularz;
  const zelbet::DanePrzebicia& dane = p->Stan.Dane;
  const double dd = dane.d;
  EXPECT_FALSE(dane.Okragly);
  EXPECT_FALSE(d.CheckBoxOkragly.Visible());
  EXPECT_DOUBLE_EQ(dane.Bx, 0.8);
  EXPECT_DOUBLE_EQ(dane.By, 0.3);
  EXPECT_DOUBLE_EQ(dane.K2, 0.875);
  EXPECT_EQ(d.GroupBoxSlup.Caption(), " Słup prostokątny ");
  EXPECT_EQ(d.GroupBoxObc.Caption(), " Obciążenie słupa ");
  const double A = 2 * dd * (0.8 + 0.3 + 2 * dd);
  EXPECT_NEAR(dane.A, A, 1e-9);
  EXPECT_NEAR(p->Stan.TauMax, std::abs(Rz - 27.5 * kH * (0.8 + dd) * (0.3 + dd)) / A / 1000, 1e-9);
}

// A support type of a kind other than a column: an elastic support
// (kind 2) stands for a 0,4 × 0,4 m column whatever sizes its record
// holds; a wall, foundation block, line or one-sided support (kinds 4 to
// 7) takes the second size of its record, 0,3 m, as By beside Bx = 0,4 m.
// Either way " Obciążenie podpory " with the box "Słup okrągły" offered,
// A = 2·d·(Bx + By + 2d), the concrete 27,5·h·(Bx + d)·(By + d) taken off, τ =
// (Rz − 27,5·h·(Bx + d)·(By + d))/A/1000 MPa.
class PrzebiciePodporyBezDanychSlupaQt : public PanelWymiaruQt, public ::testing::WithParamInterface<int> {};

TEST_P(PrzebiciePodporyBezDanychSlupaQt, WymiaryZRodzajuPodpory) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  double Rz = 0;
  wyniki::PrzebicieOkna* p = nullptr;
  ASSERT_NO_FATAL_FAILURE(p = SlupTypu(false, 0.8, 0.3, Rz, static_cast<TRodzajPodpory>(GetParam())));
  ASSERT_TRUE(p) << (komunikaty.empty() ? "" : komunikaty.front());
  wyniki::TFormPrzebicie& d = *p->Formularz;
  const zelbet::DanePrzebicia& dane = p->Stan.Dane;
  const double dd = dane.d, Bx = 0.4, By = GetParam() == 2 ? 0.4 : 0.3;
  EXPECT_DOUBLE_EQ(dane.Bx, Bx);
  EXPECT_DOUBLE_EQ(dane.By, By);
  EXPECT_FALSE(dane.Okragly);
  EXPECT_TRUE(d.CheckBoxOkragly.Visible());
  EXPECT_EQ(d.GroupBoxObc.Caption(), " Obciążenie podpory ");
  const double A = 2 * dd * (Bx + By + 2 * dd);
  EXPECT_NEAR(dane.A, A, 1e-9);
  EXPECT_NEAR(p->Stan.TauMax, std::abs(Rz - 27.5 * kH * (Bx + dd) * (By + dd)) / A / 1000, 1e-9);
}

std::string NazwaRodzajuPodpory(const ::testing::TestParamInfo<int>& i) {
  static const char* const nazwy[8] = {"", "", "Sprezysta", "", "Sciana", "Fundament", "Liniowa", "Jednostronna"};
  return nazwy[i.param];
}

INSTANTIATE_TEST_SUITE_P(Rodzaje, PrzebiciePodporyBezDanychSlupaQt, ::testing::Values(2, 4, 5, 6, 7), NazwaRodzajuPodpory);

// A round column type of 0,5 m: 36 chords of the circle of radius 0,25 +
// d/2, A = d·36·2·R·sin 5°, the concrete 27,5·h·18·R²·sin 10° (the 36-gon) kN, K2 = 1
// (its field and By hidden), " Słup okrągły " and "Średnica".
TEST_F(PanelWymiaruQt, PrzebicieSlupemTypuSlupOkraglego) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  double Rz = 0;
  wyniki::PrzebicieOkna* p = nullptr;
  ASSERT_NO_FATAL_FAILURE(p = SlupTypu(true, 0.5, 0, Rz));
  ASSERT_TRUE(p);
  wyniki::TFormPrzebicie& d = *p->Formularz;
  const zelbet::DanePrzebicia& dane = p->Stan.Dane;
  const double dd = dane.d;
  EXPECT_TRUE(dane.Okragly);
  EXPECT_FALSE(d.CheckBoxOkragly.Visible());
  EXPECT_DOUBLE_EQ(dane.Bx, 0.5);
  EXPECT_EQ(d.GroupBoxSlup.Caption(), " Słup okrągły ");
  EXPECT_EQ(d.LabelBx.Caption(), "Średnica");
  EXPECT_FALSE(d.EditBy.Visible());
  EXPECT_FALSE(d.EditK2.Visible());
  const double R = 0.25 + dd / 2, A = dd * 36 * 2 * R * std::sin(M_PI / 36);
  EXPECT_NEAR(dane.A, A, 1e-9);
  EXPECT_NEAR(p->Stan.TauMax, std::abs(Rz - 27.5 * kH * 18 * R * R * std::sin(M_PI / 18)) / A / 1000, 1e-9);
}

// The test load takes the assumed column: " Przyjęty słup " with the round
// box; ticking it makes Bx the diameter ("średnica"), hides By and K2 and
// recomputes: for D = 0,4 m, A = d·36·2·R·sin 5° with R = 0,2 + d/2.
TEST_F(PanelWymiaruQt, PrzebicieSlupOkraglyZaznaczony) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  wyniki::testy::OdpowiedziMenuQt menu;
  TFormWyniki& f = ZaprojektowanaZMenu(menu);
  ASSERT_NO_FATAL_FAILURE(PanelZPrzebiciem(f, menu));
  wyniki::TFormPrzebicie* dp = SilaTestowaWSrodku(f, menu);
  ASSERT_TRUE(dp && dp->Visible()) << (komunikaty.empty() ? "" : komunikaty.front());
  wyniki::TFormPrzebicie& d = *dp;
  const zelbet::DanePrzebicia& dane = f.Przebicia->Stan.Dane;
  EXPECT_EQ(d.GroupBoxSlup.Caption(), " Przyjęty słup ");
  ASSERT_TRUE(d.CheckBoxOkragly.Visible());
  EXPECT_TRUE(d.LabelXY.Visible());
  Kliknij(ui::qt::WidgetOf(d.CheckBoxOkragly));
  ui::App().ProcessMessages();
  EXPECT_TRUE(dane.Okragly);
  EXPECT_EQ(d.LabelBx.Caption(), "średnica");
  EXPECT_FALSE(d.EditBy.Visible());
  EXPECT_FALSE(d.EditK2.Visible());
  EXPECT_FALSE(d.LabelXY.Visible());
  const double dd = dane.d, R = 0.2 + dd / 2;
  EXPECT_NEAR(dane.A, dd * 36 * 2 * R * std::sin(M_PI / 36), 1e-9);
}

// "Otwory" under the test load at the centre: the dialog hides, the
// picture is zoomed so that 2·(10·d + 0,4) m about the place fill it, and
// two clicks at 1 m from the place at +10° and −10° cut the sector across
// 0° off the contour: of the right side's points (X, −X + k·2X/9) only
// k = 4 and 5 (at ∓6,3°) lie in it, k = 3 and 6 lie at ∓18,4°. Points 32
// and 33 and their three segments go: A = 33·d·(0,4 + d)/9 by hand.
TEST_F(PanelWymiaruQt, PrzebicieOtworWycinaSektor) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  wyniki::testy::OdpowiedziMenuQt menu;
  TFormWyniki& f = ZaprojektowanaZMenu(menu);
  ASSERT_NO_FATAL_FAILURE(PanelZPrzebiciem(f, menu));
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::TFormPrzebicie* dp = SilaTestowaWSrodku(f, menu);
  ASSERT_TRUE(dp && dp->Visible()) << (komunikaty.empty() ? "" : komunikaty.front());
  wyniki::TFormPrzebicie& d = *dp;
  wyniki::PrzebicieOkna& p = *f.Przebicia;
  const zelbet::DanePrzebicia& dane = p.Stan.Dane;
  const double dd = dane.d;
  Kliknij(ui::qt::WidgetOf(d.ButtonOtwory));
  ui::App().ProcessMessages();
  EXPECT_FALSE(d.Visible());
  EXPECT_FALSE(d.ButtonOtwory.Enabled());
  const double s = 10 * dd + 0.4;
  const ui::TPoint g = wyniki::PunktNaEkran(w, {dane.X, dane.Y + s, dane.Z});
  const ui::TPoint dol = wyniki::PunktNaEkran(w, {dane.X, dane.Y - s, dane.Z});
  const ui::TPoint l = wyniki::PunktNaEkran(w, {dane.X - s, dane.Y, dane.Z});
  const ui::TPoint r = wyniki::PunktNaEkran(w, {dane.X + s, dane.Y, dane.Z});
  const bool wysokosc = std::abs(std::abs(dol.Y - g.Y) - w.Rysunek.WysokoscRysunku) <= 2;
  const bool szerokosc = std::abs(std::abs(r.X - l.X) - w.Rysunek.SzerokoscRysunku) <= 2;
  EXPECT_TRUE(wysokosc || szerokosc) << dol.Y - g.Y << " / " << w.Rysunek.WysokoscRysunku;
  EXPECT_LE(std::abs(dol.Y - g.Y), w.Rysunek.WysokoscRysunku + 2);

  for (double kat : {10.0, -10.0}) {
    const double a = kat * M_PI / 180;
    const ui::TPoint e = wyniki::PunktNaEkran(w, {dane.X + std::cos(a), dane.Y + std::sin(a), dane.Z});
    Kliknij(ui::qt::WidgetOf(f.PaintBoxSzkic), QPointF(e.X, e.Y));
    ui::App().ProcessMessages();
  }
  EXPECT_TRUE(d.Visible());
  EXPECT_FALSE(w.Rysunek.WyborWToku);
  for (int i = 0; i < 36; ++i)
    EXPECT_EQ(p.Stan.KonturKontrolny.at(static_cast<std::size_t>(i)).Aktywny, i != 31 && i != 32) << i + 1;
  EXPECT_NEAR(dane.A, 33 * dd * (0.4 + dd) / 9, 1e-9);
}

// Contour points in plates of two thickness groups: the elements right of
// the centre node (6, 6) put into group 2 before the test load is picked
// there, so the left side of the contour lies in group 1 and the right side
// in group 2: "Kontur przez różne grubości" is shown and the report's
// thickness line says so. The elements of one group leave it hidden.
TEST_F(PanelWymiaruQt, PrzebicieKonturPrzezRozneGrubosci) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  wyniki::testy::OdpowiedziMenuQt menu;
  TFormWyniki& f = ZaprojektowanaZMenu(menu);
  ASSERT_NO_FATAL_FAILURE(PanelZPrzebiciem(f, menu));
  wyniki::Wyniki& w = wyniki::Stan();
  {
    wyniki::TFormPrzebicie* dp = SilaTestowaWSrodku(f, menu);
    ASSERT_TRUE(dp && dp->Visible());
    EXPECT_FALSE(dp->LabelGrub.Visible()) << "one thickness group";
    Kliknij(ui::qt::WidgetOf(dp->ButtonKoniec));
    ui::App().ProcessMessages();
  }
  for (int j = 0; j < kN; ++j)
    for (int i = kN / 2; i < kN; ++i) w.ElementyPlaskie.at(static_cast<std::size_t>(j * kN + i)).Grubosc = 2;
  wyniki::TFormPrzebicie* dp = SilaTestowaWSrodku(f, menu);
  ASSERT_TRUE(dp && dp->Visible()) << (komunikaty.empty() ? "" : komunikaty.front());
  wyniki::TFormPrzebicie& d = *dp;
  EXPECT_TRUE(d.LabelGrub.Visible());
  EXPECT_EQ(d.LabelGrub.Caption(), "Kontur przez różne grubości");
  std::vector<std::string> raport;
  auto poprzedni = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& forma) {
    if (auto* l = dynamic_cast<wyniki::TFormListaSt*>(&forma)) {
      raport = w.BuforListy.Linie;
      Kliknij(ui::qt::WidgetOf(l->ButtonOK));
      return;
    }
    if (poprzedni) poprzedni(forma);
  };
  Kliknij(ui::qt::WidgetOf(d.ButtonLista));
  ui::App().ProcessMessages();
  ui::App().ModalHandler = poprzedni;
  const bool jest = std::any_of(raport.begin(), raport.end(), [](const std::string& l) {
    return l.rfind("Grubość płyty= ", 0) == 0 && l.find(" m (Kontur przez różne grubości)") != std::string::npos;
  });
  EXPECT_TRUE(jest);
}

}  // namespace
}  // namespace qd6::droga

namespace qd6::droga {
namespace {

// "?" of the punching dialog and Backspace on its "Koniec" both bring up
// the advice on punching; the key is taken, so the dialog stays up.
TEST_F(PanelWymiaruQt, PrzebiciePoradaPytajnikiemIBackspace) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  wyniki::testy::OdpowiedziMenuQt menu;
  TFormWyniki& f = ZaprojektowanaZMenu(menu);
  ASSERT_NO_FATAL_FAILURE(PanelZPrzebiciem(f, menu));
  wyniki::TFormPrzebicie* dp = SilaTestowaWSrodku(f, menu);
  ASSERT_TRUE(dp) << (komunikaty.empty() ? "" : komunikaty.front());
  wyniki::TFormPrzebicie& d = *dp;
  wyniki::Wyniki& w = wyniki::Stan();
  w.Sufler.FolderProgramu = folder_.string();
  std::ofstream(folder_ / w.Sufler.NazwaPliku, std::ios::binary)
      << platform::Utf8NaCp1250("#Przebicie\r\nOpis przebicia\r\n#Koniec");
  std::vector<std::string> porady;
  std::function<void(ui::Form&)> poprzedni = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& forma) {
    if (auto* h = dynamic_cast<TFormHelp*>(&forma)) {
      porady.push_back(forma.Caption());
      h->ButtonOk.Click();
      return;
    }
    if (poprzedni) poprzedni(forma);
  };
  ASSERT_TRUE(d.SpeedButtonHelp.Visible());
  Kliknij(ui::qt::WidgetOf(d.SpeedButtonHelp));
  ui::App().ProcessMessages();
  ASSERT_EQ(porady.size(), 1u);
  EXPECT_EQ(porady[0], "Porada: Przebicie");

  QWidget* koniec = ui::qt::WidgetOf(d.ButtonKoniec);
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QString("\b"));
  QKeyEvent up(QEvent::KeyRelease, Qt::Key_Backspace, Qt::NoModifier, QString("\b"));
  QCoreApplication::sendEvent(koniec, &down);
  QCoreApplication::sendEvent(koniec, &up);
  ui::App().ProcessMessages();
  ui::App().ModalHandler = poprzedni;
  ASSERT_EQ(porady.size(), 2u);
  EXPECT_EQ(porady[1], "Porada: Przebicie");
  EXPECT_TRUE(d.Visible());
  EXPECT_TRUE(f.Przebicia && f.Przebicia->Formularz);
}

// A new place is drawn round its node: the node in the middle of the
// picture and 3,2 m of the plate across the picture's width, so the next
// node of the row lies (its distance)·width/3,2 pixels away.
TEST_F(PanelWymiaruQt, PrzebicieMiejsceNaSrodku32m) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  wyniki::testy::OdpowiedziMenuQt menu;
  TFormWyniki& f = ZaprojektowanaZMenu(menu);
  ASSERT_NO_FATAL_FAILURE(PanelZPrzebiciem(f, menu));
  ASSERT_TRUE(SilaTestowaWSrodku(f, menu)) << (komunikaty.empty() ? "" : komunikaty.front());
  const wyniki::Wyniki& w = wyniki::Stan();
  const int wezel = (kN / 2) * (kN + 1) + kN / 2 + 1;
  const auto ekran = [&w](int n) { return w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(Pozycja(n) - 1)); };
  const ui::TPoint a = ekran(wezel), b = ekran(wezel + 1);
  EXPECT_NEAR(a.X, w.Rysunek.SzerokoscRysunku / 2, 1);
  EXPECT_NEAR(a.Y, w.Rysunek.WysokoscRysunku / 2, 1);
  const auto& pa = w.WspolrzedneWezlow.at(static_cast<std::size_t>(wezel - 1));
  const auto& pb = w.WspolrzedneWezlow.at(static_cast<std::size_t>(wezel));
  const double metry = std::hypot(pb[0] - pa[0], pb[1] - pa[1]);
  ASSERT_GT(metry, 0);
  EXPECT_NEAR(std::hypot(b.X - a.X, b.Y - a.Y), metry * w.Rysunek.SzerokoscRysunku / 3.2, 1.5);
}

// The plate designed with one diameter and one cover per layer: the
// dialog names the reinforcement layer of the place in plain type, shows
// the X and Y ratio labels, and keeps the diameter lists and cover boxes
// with no "Różne" in their place.
TEST_F(PanelWymiaruQt, PrzebicieEtykietyZbrojenia) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  wyniki::testy::OdpowiedziMenuQt menu;
  TFormWyniki& f = ZaprojektowanaZMenu(menu);
  ASSERT_NO_FATAL_FAILURE(PanelZPrzebiciem(f, menu));
  wyniki::TFormPrzebicie* dp = SilaTestowaWSrodku(f, menu);
  ASSERT_TRUE(dp) << (komunikaty.empty() ? "" : komunikaty.front());
  wyniki::TFormPrzebicie& d = *dp;
  const std::string zbr = d.LabelZbr.Caption();
  EXPECT_TRUE(zbr == "Zbrojenie dolne" || zbr == "Zbrojenie górne") << zbr;
  EXPECT_EQ(d.LabelZbr.GetFont().Style & ui::fsBold, 0u);
  for (ui::Label* l : {&d.LabelZbX, &d.LabelZbY}) {
    EXPECT_TRUE(l->Visible());
    EXPECT_TRUE(l->Caption() == ">0,5%" || l->Caption() == "Za mało") << l->Caption();
  }
  for (ui::Label* l : {&d.LabelFiX, &d.LabelFiY, &d.LabelOtX, &d.LabelOtY}) EXPECT_FALSE(l->Visible());
  EXPECT_TRUE(d.ComboBoxFiX.Visible());
  EXPECT_TRUE(d.ComboBoxFiY.Visible());
  EXPECT_TRUE(d.EditOtX.Visible());
  EXPECT_TRUE(d.EditOtY.Visible());
}

// Every other element of the designed plate given other bars (12 against
// 16 mm) and a cover 10 mm larger: the place's elements differ, so both
// diameter lists and both cover boxes give way to "Różne".
TEST_F(PanelWymiaruQt, PrzebicieRozneSredniceIOtuliny) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  wyniki::testy::OdpowiedziMenuQt menu;
  TFormWyniki& f = ZaprojektowanaZMenu(menu);
  ASSERT_NO_FATAL_FAILURE(PanelZPrzebiciem(f, menu));
  wyniki::Wyniki& w = wyniki::Stan();
  std::vector<TZbrojeniePlyty> zbp;
  ASSERT_EQ(w.Plik("ZBP", sizeof(TZbrojeniePlyty)).CzytajWszystkie(zbp), StanPliku::Ok);
  ASSERT_FALSE(zbp.empty());
  for (std::size_t e = 0; e < zbp.size(); ++e)
    for (int n = 0; n < 4; ++n) {
      zbp[e].Srednice[n] = e % 2 == 0 ? 12.0f : 16.0f;
      zbp[e].Otuliny[n] = e % 2 == 0 ? 20.0f : 30.0f;
    }
  ASSERT_EQ(w.Plik("ZBP", sizeof(TZbrojeniePlyty)).ZapiszWszystkie(zbp), StanPliku::Ok);
  wyniki::TFormPrzebicie* dp = SilaTestowaWSrodku(f, menu);
  ASSERT_TRUE(dp) << (komunikaty.empty() ? "" : komunikaty.front());
  wyniki::TFormPrzebicie& d = *dp;
  for (ui::Label* l : {&d.LabelFiX, &d.LabelFiY, &d.LabelOtX, &d.LabelOtY}) {
    EXPECT_TRUE(l->Visible());
    EXPECT_EQ(l->Caption(), "Różne");
  }
  EXPECT_FALSE(d.ComboBoxFiX.Visible());
  EXPECT_FALSE(d.ComboBoxFiY.Visible());
  EXPECT_FALSE(d.EditOtX.Visible());
  EXPECT_FALSE(d.EditOtY.Visible());
}

// "Przesuń" under the test load at the centre: a window round the ten
// points of the top side of the square contour and "Zakończ" open the pad
// "Przesuwanie" at its first step "0,001m"; two presses of the down key
// choose "0,1 m", five clicks on the up-right arrow and "Koniec" move the
// ten points by 0,5 m in x and y. By hand, with s = (0,4 + d)/9: the top
// side keeps its nine segments, the two segments into it (10–11 and
// 36–1) become √(0,5² + (0,5 + s)²) long, so A = d·(34·s + 2·√(0,25 +
// (0,5 + s)²)). A pick that ends with nothing picked opens no pad and
// leaves the contour; the next pad offers "0,1 m" again, and its "Wybor"
// empties the pick and keeps it going without moving anything.
TEST_F(PanelWymiaruQt, PrzebiciePrzesunPunktyKonturuPadem) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  wyniki::testy::OdpowiedziMenuQt menu;
  TFormWyniki& f = ZaprojektowanaZMenu(menu);
  ASSERT_NO_FATAL_FAILURE(PanelZPrzebiciem(f, menu));
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::TFormPrzebicie* dp = SilaTestowaWSrodku(f, menu);
  ASSERT_TRUE(dp && dp->Visible()) << (komunikaty.empty() ? "" : komunikaty.front());
  wyniki::TFormPrzebicie& d = *dp;
  wyniki::PrzebicieOkna& p = *f.Przebicia;
  d.EditSilaPZ.SetText("");
  Wpisz(ui::qt::WidgetOf(d.EditSilaPZ), "300");
  const zelbet::DanePrzebicia& dane = p.Stan.Dane;
  const double dd = dane.d;
  ASSERT_GT(dd, 0);
  const double sx = (0.4 + dd) / 9, X = 0.2 + dd / 2;
  ASSERT_NEAR(dane.A, 36 * sx * dd, 1e-9);
  auto okno = [&](double x1, double x2, double y) {
    const ui::TPoint a = wyniki::PunktNaEkran(w, {dane.X + x1, dane.Y + y, dane.Z});
    const ui::TPoint b = wyniki::PunktNaEkran(w, {dane.X + x2, dane.Y + y, dane.Z});
    return std::make_pair(QPointF(std::min(a.X, b.X) - 2, std::min(a.Y, b.Y) - 2),
                          QPointF(std::max(a.X, b.X) + 2, std::max(a.Y, b.Y) + 2));
  };
  const auto gora = okno(-X, X, X);

  int pady = 0;
  std::string podpis;
  int krokNaWejsciu = -1;
  std::vector<std::string> kroki;
  bool wybor = false;
  auto poprzedni = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& forma) {
    auto* pad = dynamic_cast<wyniki::TFormPrzesunW*>(&forma);
    if (!pad) return poprzedni(forma);
    ++pady;
    ui::App().ProcessMessages();
    podpis = pad->Caption();
    krokNaWejsciu = pad->ComboBoxKrok.ItemIndex();
    kroki = Pozycje(pad->ComboBoxKrok);
    if (wybor) {
      Kliknij(ui::qt::WidgetOf(pad->ButtonWybor));
      ui::App().ProcessMessages();
      return;
    }
    QWidget* k = ui::qt::WidgetOf(pad->ComboBoxKrok);
    k->setFocus();
    for (int i = 0; i < 2; ++i) {
      QKeyEvent dol(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
      QCoreApplication::sendEvent(k, &dol);
    }
    ui::App().ProcessMessages();
    for (int i = 0; i < 5; ++i) Kliknij(ui::qt::WidgetOf(pad->SpeedButtonPG));
    Kliknij(ui::qt::WidgetOf(pad->ButtonKoniec));
    ui::App().ProcessMessages();
  };

  Kliknij(ui::qt::WidgetOf(d.ButtonPrzesun));
  ui::App().ProcessMessages();
  EXPECT_FALSE(d.Visible());
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz węzły konturu");
  Ciagnij(f, gora.first, gora.second);
  Klik(f.SpeedButtonZakoncz);
  ASSERT_EQ(pady, 1);
  EXPECT_EQ(podpis, "Przesuwanie");
  EXPECT_EQ(krokNaWejsciu, 0);
  EXPECT_EQ(kroki, (std::vector<std::string>{"0,001m", "0,01 m", "0,1 m", "1 m"}));
  EXPECT_TRUE(d.Visible());
  EXPECT_FALSE(w.Rysunek.WyborWToku);
  EXPECT_FALSE(f.SpeedButtonZakoncz.Visible());
  const auto& k = p.Stan.KonturKontrolny;
  ASSERT_EQ(k.size(), 37u);
  for (int i = 0; i < 10; ++i) {
    EXPECT_NEAR(k[static_cast<std::size_t>(i)].x, X - i * sx + 0.5, 1e-9) << i;
    EXPECT_NEAR(k[static_cast<std::size_t>(i)].y, X + 0.5, 1e-9) << i;
  }
  EXPECT_NEAR(k[10].x, -X, 1e-9);
  EXPECT_NEAR(k[36].x, k[0].x, 1e-12);
  EXPECT_NEAR(k[36].y, k[0].y, 1e-12);
  const double A = dd * (34 * sx + 2 * std::sqrt(0.25 + (0.5 + sx) * (0.5 + sx)));
  EXPECT_NEAR(dane.A, A, 1e-9);

  // Nothing picked: no pad, the contour as it was.
  Kliknij(ui::qt::WidgetOf(d.ButtonPrzesun));
  ui::App().ProcessMessages();
  Klik(f.SpeedButtonZakoncz);
  EXPECT_EQ(pady, 1);
  EXPECT_TRUE(d.Visible());
  EXPECT_NEAR(dane.A, A, 1e-9);

  // The bottom side picked, "Wybor": the step kept, no point moved, the
  // pick still on until "Zakończ" with nothing more.
  wybor = true;
  const auto dol = okno(-X, X, -X);
  Kliknij(ui::qt::WidgetOf(d.ButtonPrzesun));
  ui::App().ProcessMessages();
  Ciagnij(f, dol.first, dol.second);
  Klik(f.SpeedButtonZakoncz);
  EXPECT_EQ(pady, 2);
  EXPECT_EQ(krokNaWejsciu, 2);
  EXPECT_FALSE(d.Visible());
  EXPECT_TRUE(w.Rysunek.WyborWToku);
  EXPECT_TRUE(f.SpeedButtonZakoncz.Visible());
  Klik(f.SpeedButtonZakoncz);
  EXPECT_EQ(pady, 2);
  EXPECT_TRUE(d.Visible());
  EXPECT_NEAR(k[19].y, -X, 1e-9);
  EXPECT_NEAR(dane.A, A, 1e-9);
  ui::App().ModalHandler = poprzedni;
}

// "Wybór" and "Koniec" give the picture back as it was when the place was
// picked: the zoom and offsets that the dialog changed to show 3,2 m round
// the place. "Koniec" also unticks the column outlines, ticked with "S"
// before the check.
TEST_F(PanelWymiaruQt, PrzebicieWyborIKoniecPrzywracajaWidok) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  wyniki::testy::OdpowiedziMenuQt menu;
  TFormWyniki& f = ZaprojektowanaZMenu(menu);
  ASSERT_NO_FATAL_FAILURE(PanelZPrzebiciem(f, menu));
  wyniki::Wyniki& w = wyniki::Stan();
  QWidget* zamknij = ui::qt::WidgetOf(f.ButtonZamknij);
  QKeyEvent s(QEvent::KeyPress, Qt::Key_S, Qt::NoModifier, "S");
  QCoreApplication::sendEvent(zamknij, &s);
  ui::App().ProcessMessages();
  ASSERT_TRUE(f.PokazSlupy.Checked());
  const wyniki::TStanRysunku& r = w.Rysunek;
  const double z0 = r.Powiekszenie;
  const std::int32_t x0 = r.PrzesuniecieX, y0 = r.PrzesuniecieY;

  menu.Odpowiedz({"Słup (podpora)"});
  Klik(f.SpeedButtonSlup);
  KliknijWezelKrawedzi(f, kN / 2);
  ASSERT_TRUE(f.Przebicia && f.Przebicia->Formularz) << (komunikaty.empty() ? "" : komunikaty.front());
  wyniki::TFormPrzebicie& d = *f.Przebicia->Formularz;
  ASSERT_TRUE(d.ButtonWybor.Enabled()) << d.LabelWynik1.Caption();
  // 3,2 m across the picture's width.
  EXPECT_NEAR(r.Powiekszenie * r.SkalaRysunku * 3.2, r.SzerokoscRysunku, 1e-6);
  ASSERT_NE(r.Powiekszenie, z0);

  Kliknij(ui::qt::WidgetOf(d.ButtonWybor));
  ui::App().ProcessMessages();
  EXPECT_EQ(r.Powiekszenie, z0);
  EXPECT_EQ(r.PrzesuniecieX, x0);
  EXPECT_EQ(r.PrzesuniecieY, y0);
  KliknijWezelKrawedzi(f, kN / 2 - 2);
  ASSERT_TRUE(d.Visible()) << (komunikaty.empty() ? "" : komunikaty.front());
  EXPECT_NE(r.Powiekszenie, z0);

  Kliknij(ui::qt::WidgetOf(d.ButtonKoniec));
  ui::App().ProcessMessages();
  EXPECT_EQ(r.Powiekszenie, z0);
  EXPECT_EQ(r.PrzesuniecieX, x0);
  EXPECT_EQ(r.PrzesuniecieY, y0);
  EXPECT_FALSE(f.PokazSlupy.Checked());
  EXPECT_FALSE(r.Pokaz.PokazSlupy);
  EXPECT_EQ(f.SpeedButtonFragment.Caption(), "Fragment");
}

// "Odczyt" under the test load of 300 kN at the centre: a window round the
// ten points of the top side and "Zakończ" label each with its stress.
// With no moments and the contour symmetric about the place, every point
// carries τ = (300 − 27,5·h·(0,4 + d)²)/A/1000 MPa, A = 4·(0,4 + d)·d: ten
// yellow labels of it (2 decimals), ten read-out places of the punching
// kind numbered 1 to 10; the next "Odczyt" offers "[E] Usuń odczyty", and
// while its pick runs the model drawing marks the ten points read with
// node-icon squares (none during the first pick, none once it ended).
// "Koniec" takes them off the picture.
TEST_F(PanelWymiaruQt, PrzebicieOdczytNaprezenWPunktachKonturu) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  wyniki::testy::OdpowiedziMenuQt menu;
  TFormWyniki& f = ZaprojektowanaZMenu(menu);
  ASSERT_NO_FATAL_FAILURE(PanelZPrzebiciem(f, menu));
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::TFormPrzebicie* dp = SilaTestowaWSrodku(f, menu);
  ASSERT_TRUE(dp && dp->Visible()) << (komunikaty.empty() ? "" : komunikaty.front());
  wyniki::TFormPrzebicie& d = *dp;
  wyniki::PrzebicieOkna& p = *f.Przebicia;
  d.EditSilaPZ.SetText("");
  Wpisz(ui::qt::WidgetOf(d.EditSilaPZ), "300");
  const zelbet::DanePrzebicia& dane = p.Stan.Dane;
  const double dd = dane.d, X = 0.2 + dd / 2, A = 4 * (0.4 + dd) * dd;
  ASSERT_NEAR(dane.A, A, 1e-9);
  const double tau = (300 - 27.5 * dane.h * (0.4 + dd) * (0.4 + dd)) / A / 1000;
  const int W = w.Rysunek.SzerokoscRysunku, H = w.Rysunek.WysokoscRysunku;
  auto etykiety = [&] {
    ui::RecordingCanvas c(W, H);
    wyniki::RysujWyniki(w, c, W, H);
    std::vector<std::string> t;
    for (const ui::DrawOp& op : c.Ops())
      if (op.Kind == ui::DrawKind::TextOut && op.Text.size() > 4 && op.Text.compare(op.Text.size() - 4, 4, " MPa") == 0)
        t.push_back(op.Text);
    return t;
  };
  ASSERT_TRUE(etykiety().empty());
  // The screen points of the contour that carry a square of the node-icon
  // size (the header's byte, 2 by default).
  auto kwadraty = [&] {
    ui::RecordingCanvas c(W, H);
    wyniki::RysujWyniki(w, c, W, H);
    std::vector<std::int32_t> k;
    const auto& kontur = p.Stan.KonturKontrolny;
    for (std::size_t i = 0; i + 1 < kontur.size(); ++i) {
      const ui::TPoint q = wyniki::PunktNaEkran(w, {dane.X + kontur[i].x, dane.Y + kontur[i].y, dane.Z});
      const int s = std::max<int>(w.NaglowekZadania.IkonyWezlow, 1);
      for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::Rectangle))
        if (op->Rect.Left == q.X - s / 2 && op->Rect.Top == q.Y - s / 2 && op->Rect.Right - op->Rect.Left == s) {
          k.push_back(static_cast<std::int32_t>(i + 1));
          break;
        }
    }
    return k;
  };

  const ui::TPoint a = wyniki::PunktNaEkran(w, {dane.X - X, dane.Y + X, dane.Z});
  const ui::TPoint b = wyniki::PunktNaEkran(w, {dane.X + X, dane.Y + X, dane.Z});
  Kliknij(ui::qt::WidgetOf(d.ButtonOdczyt));
  ui::App().ProcessMessages();
  EXPECT_FALSE(d.Visible());
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz węzły konturu");
  EXPECT_TRUE(kwadraty().empty());
  Ciagnij(f, QPointF(std::min(a.X, b.X) - 2, std::min(a.Y, b.Y) - 2), QPointF(std::max(a.X, b.X) + 2, std::max(a.Y, b.Y) + 2));
  Klik(f.SpeedButtonZakoncz);
  EXPECT_TRUE(d.Visible());
  std::vector<std::int32_t> punkty;
  for (const wyniki::TMiejsceOdczytu& m : w.Rysunek.MiejscaOdczytu)
    if (m.Rodzaj == wyniki::kOdczytPrzebicia) punkty.push_back(m.Wezel);
  EXPECT_EQ(punkty, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_NEAR(dane.A, A, 1e-9) << "reading changes nothing";
  const std::vector<std::string> t = etykiety();
  ASSERT_EQ(t.size(), 10u);
  for (const std::string& e : t) EXPECT_EQ(e, FormatujWartosc(w.Liczby, 2, 6, 2, tau) + " MPa");
  // The next read-out offers to remove these.
  Kliknij(ui::qt::WidgetOf(d.ButtonOdczyt));
  ui::App().ProcessMessages();
  EXPECT_TRUE(f.UsunStareOdc.Visible());
  EXPECT_EQ(kwadraty(), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  Klik(f.SpeedButtonZakoncz);
  EXPECT_TRUE(d.Visible());
  EXPECT_EQ(etykiety().size(), 10u);
  EXPECT_TRUE(kwadraty().empty());

  Kliknij(ui::qt::WidgetOf(d.ButtonKoniec));
  ui::App().ProcessMessages();
  EXPECT_TRUE(etykiety().empty());
  EXPECT_TRUE(std::none_of(w.Rysunek.MiejscaOdczytu.begin(), w.Rysunek.MiejscaOdczytu.end(),
                           [](const wyniki::TMiejsceOdczytu& m) { return m.Rodzaj == wyniki::kOdczytPrzebicia; }));
}

// "Odczyt" picks a point with a plain click too: the click's window is
// widened by the click slack like every window pick's, so a click 2 pixels
// beside the third point of the contour reads that point alone; a second
// click on it in the same pick adds no second place.
TEST_F(PanelWymiaruQt, PrzebicieOdczytKliknieciemWPunktKonturu) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  wyniki::testy::OdpowiedziMenuQt menu;
  TFormWyniki& f = ZaprojektowanaZMenu(menu);
  ASSERT_NO_FATAL_FAILURE(PanelZPrzebiciem(f, menu));
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::TFormPrzebicie* dp = SilaTestowaWSrodku(f, menu);
  ASSERT_TRUE(dp && dp->Visible()) << (komunikaty.empty() ? "" : komunikaty.front());
  wyniki::TFormPrzebicie& d = *dp;
  const wyniki::PrzebicieOkna& p = *f.Przebicia;
  const zelbet::DanePrzebicia& dane = p.Stan.Dane;
  const zelbet::PunktKonturu& q = p.Stan.KonturKontrolny.at(2);
  ASSERT_TRUE(q.Aktywny);
  const ui::TPoint e = wyniki::PunktNaEkran(w, {dane.X + q.x, dane.Y + q.y, dane.Z});
  Kliknij(ui::qt::WidgetOf(d.ButtonOdczyt));
  ui::App().ProcessMessages();
  ASSERT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz węzły konturu");
  for (int raz = 0; raz < 2; ++raz) {
    Kliknij(ui::qt::WidgetOf(f.PaintBoxSzkic), QPointF(e.X + 2, e.Y - 2));
    ui::App().ProcessMessages();
  }
  Klik(f.SpeedButtonZakoncz);
  std::vector<std::int32_t> punkty;
  for (const wyniki::TMiejsceOdczytu& m : w.Rysunek.MiejscaOdczytu)
    if (m.Rodzaj == wyniki::kOdczytPrzebicia) punkty.push_back(m.Wezel);
  EXPECT_EQ(punkty, std::vector<std::int32_t>{3});
}

// The layer of the reinforcement follows the variant: the weight as the
// first case and an upward half of it as the second. The envelope and
// variant 1 press the column up into the plate (R1 > 0): the top layer,
// which the simply supported plate does not need ("Brak zbrojenia"), d
// from the design set's covers and bars of layers 3 and 4. Variant 2
// alone pulls it down (R2 = −R1/2): "Zbrojenie dolne" and d from layers
// 1 and 2, d = h − (c1 + c2 + φ1/2 + φ2/2)/2000, both by hand from .ZBO;
// the check's area A = 4·(0,4 + d)·d follows, and back again.
TEST_F(PanelWymiaruQt, PrzebicieWarstwaZbrojeniaZaWariantem) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  przedObliczeniem = [this] {
    TSchematObciazen s1 = Schemat(), s2 = Schemat();
    s1.Nazwa.Ustaw("Ciężar własny");
    s1.Grawitacja[2] = -1;
    s2.Nazwa.Ustaw("Ssanie");
    s2.Grawitacja[2] = 0.5;
    s2.Atrybut = Zmienny;
    for (TSchematObciazen* s : {&s1, &s2}) s->Mnoznik[0] = s->Mnoznik[1] = s->Mnoznik[2] = 1;
    Schematy({s1, s2});
  };
  wyniki::testy::OdpowiedziMenuQt menu;
  TFormWyniki& f = ZaprojektowanaZMenu(menu);
  ASSERT_NO_FATAL_FAILURE(PanelZPrzebiciem(f, menu));
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_EQ(w.LiczbaWariantow(), 2);
  menu.Odpowiedz({"Słup (podpora)"});
  Klik(f.SpeedButtonSlup);
  KliknijWezelKrawedzi(f, kN / 2);
  ASSERT_TRUE(f.Przebicia && f.Przebicia->Formularz) << (komunikaty.empty() ? "" : komunikaty.front());
  wyniki::PrzebicieOkna& p = *f.Przebicia;
  wyniki::TFormPrzebicie& d = *p.Formularz;
  std::vector<TZbrojenieObszaru> zbo;
  ASSERT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).CzytajWszystkie(zbo), StanPliku::Ok);
  const TZbrojenieObszaru& z = zbo.at(0);
  auto glebokosc = [&](int L) {
    return kH - (z.Otulina[L] + z.Otulina[L + 1] + z.Srednica[L] / 2 + z.Srednica[L + 1] / 2) / 2000;
  };
  const zelbet::DanePrzebicia& dane = p.Stan.Dane;
  EXPECT_EQ(d.LabelZbr.Caption(), "Brak zbrojenia");
  EXPECT_NEAR(dane.d, glebokosc(2), 1e-9);

  Kliknij(ui::qt::WidgetOf(d.RadioButtonWariant));
  ui::App().ProcessMessages();
  ASSERT_EQ(dane.Wariant, 1);
  EXPECT_GT(p.Stan.Sily[0].Rz, 0);
  EXPECT_EQ(d.LabelZbr.Caption(), "Brak zbrojenia");
  d.ComboBoxWar.UserSelect(1);
  ASSERT_EQ(dane.Wariant, 2);
  ASSERT_LT(p.Stan.Sily[0].Rz, 0);
  EXPECT_EQ(d.LabelZbr.Caption(), "Zbrojenie dolne");
  const double dd = glebokosc(0);
  EXPECT_NEAR(dane.d, dd, 1e-9);
  EXPECT_NEAR(dane.A, 4 * (0.4 + dd) * dd, 1e-9);
  EXPECT_EQ(d.EditOtX.Text(), std::to_string(std::lround(z.Otulina[0])) + " mm");
  d.ComboBoxWar.UserSelect(0);
  EXPECT_EQ(d.LabelZbr.Caption(), "Brak zbrojenia");
  EXPECT_NEAR(dane.d, glebokosc(2), 1e-9);
}

// The 200 kN point force at the plate's centre while its place is picked,
// in the rendered window: after "OK" of "Schematy z siłami skupionymi" a
// red cross of the two diagonals ±5 pixels stands at its node (the plan
// view), its arms red and the pixels straight beside the node not, its
// label above and left of it; before the dialog nothing red is there.
TEST_F(PanelWymiaruQt, SilaSkupionaStoiNaRysunkuPodczasWyboru) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  wyniki::testy::OdpowiedziMenuQt menu;
  const int wezel = kWezelSrodka;
  TFormWyniki& f = PlytaZSilaSkupiona(menu);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_EQ(w.NaglowekZadania.RzutPlaski, 3);
  const ui::TPoint e = w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(Pozycja(wezel) - 1));
  const QRgb czerwony = qRgb(0xFF, 0, 0);
  auto czerwonyW = [&](const QImage& obraz, int dx, int dy) {
    const int x = f.PanelSzkic.Left() + f.PaintBoxSzkic.Left() + e.X + dx;
    const int y = f.PanelSzkic.Top() + f.PaintBoxSzkic.Top() + e.Y + dy;
    return (obraz.pixel(x, y) & 0xFFFFFF) == (czerwony & 0xFFFFFF);
  };
  EXPECT_FALSE(czerwonyW(ui::qt::RenderForm(f), 3, 3));
  int dialogi = 0;
  auto poprzedni = ui::App().ModalHandler;
  ui::App().ModalHandler = [&, przezOK = SchematyPrzezOK(poprzedni)](ui::Form& forma) {
    if (dynamic_cast<wyniki::TFormSilySkup*>(&forma)) ++dialogi;
    przezOK(forma);
  };
  menu.Odpowiedz({"Siła skupiona na płycie"});
  Klik(f.SpeedButtonSlup);
  ASSERT_EQ(dialogi, 1) << (komunikaty.empty() ? "" : komunikaty.front());
  ASSERT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz miejsce obciążone");
  ui::App().ProcessMessages();
  const QImage obraz = ui::qt::RenderForm(f);
  // The label "P=200 kN" opens to the left and upwards over the fourth arm.
  for (auto [dx, dy] : {std::pair{3, 3}, std::pair{3, -3}, std::pair{-3, 3}})
    EXPECT_TRUE(czerwonyW(obraz, dx, dy)) << dx << "," << dy;
  EXPECT_FALSE(czerwonyW(obraz, 5, 0));
  EXPECT_FALSE(czerwonyW(obraz, 0, 5));
  ui::App().ModalHandler = poprzedni;
}

// A point force of 200 kN down at the plate's centre node, put on
// the load case after the solution: "Siła skupiona na płycie" lists the
// one case in "Schematy z siłami skupionymi", checked at once with its
// multiplier 1 and no "Z"; "OK" closes without a question and the case is
// the shown variant. A click on the node takes the force: the group
// " Siła skupiona " shows "Wariant: 1 (*1)", "P= -200 kN" and the point
// "Punkt (X/Y m)" of the centre. By hand, the 0,4 m square of the default area: the weight inside
// Ad = (0,4 + 2d)² is carried out through the contour with the force,
// Rz = −200 − 27,5·h·Ad, τ = |Rz|/A/1000 with A = 4·(0,4 + d)·d. The
// report names the case and its multiplier.
TEST_F(PanelWymiaruQt, PrzebicieSilaSkupionaNaPlycie) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  wyniki::testy::OdpowiedziMenuQt menu;
  const int wezel = kWezelSrodka;
  TFormWyniki& f = PlytaZSilaSkupiona(menu);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  int dialogi = 0;
  std::string podpis;
  std::vector<std::string> linie, raport;
  bool zaznaczona = false, z = true;
  auto poprzedni = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& forma) {
    if (auto* l = dynamic_cast<wyniki::TFormListaSt*>(&forma)) {
      raport = w.BuforListy.Linie;
      Kliknij(ui::qt::WidgetOf(l->ButtonOK));
      return;
    }
    auto* d = dynamic_cast<wyniki::TFormSilySkup*>(&forma);
    if (!d) return poprzedni(forma);
    ++dialogi;
    ui::App().ProcessMessages();
    podpis = d->Caption();
    for (int i = 0; i < d->CheckListBox.Items().Count(); ++i) linie.push_back(d->CheckListBox.Items()[i]);
    zaznaczona = d->CheckListBox.Items().Count() == 1 && d->CheckListBox.Checked(0);
    z = d->SpeedButtonZam.Visible();
    Kliknij(ui::qt::WidgetOf(d->ButtonOK));
    ui::App().ProcessMessages();
  };
  menu.Odpowiedz({"Siła skupiona na płycie"});
  Klik(f.SpeedButtonSlup);
  ASSERT_EQ(dialogi, 1) << (komunikaty.empty() ? "" : komunikaty.front());
  EXPECT_EQ(podpis, "Schematy z siłami skupionymi");
  ASSERT_EQ(linie.size(), 1u);
  EXPECT_EQ(linie[0].rfind("1.", 0), 0u) << linie[0];
  EXPECT_NE(linie[0].find("   1   200"), std::string::npos) << linie[0];
  EXPECT_TRUE(zaznaczona);
  EXPECT_FALSE(z);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  EXPECT_EQ(w.BiezacyWariant, 1);
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz miejsce obciążone");

  const ui::TPoint e = w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(Pozycja(wezel) - 1));
  Kliknij(ui::qt::WidgetOf(f.PaintBoxSzkic), QPointF(e.X, e.Y));
  ui::App().ProcessMessages();
  ASSERT_TRUE(f.Przebicia && f.Przebicia->Formularz) << (komunikaty.empty() ? "" : komunikaty.front());
  wyniki::PrzebicieOkna& p = *f.Przebicia;
  wyniki::TFormPrzebicie& d = *p.Formularz;
  ASSERT_TRUE(d.Visible());
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  EXPECT_EQ(d.LabelOpis.Caption(), "Przebicie płyty siłą skupioną");
  EXPECT_EQ(d.GroupBoxObc.Caption(), " Siła skupiona ");
  EXPECT_EQ(d.EditOpis.Text(), "Siła skupiona");
  EXPECT_EQ(d.LabelWarSily.Caption(), "Wariant: 1 (*1)");
  EXPECT_EQ(d.LabelSilaP.Caption(), "P= -200 kN");
  const std::string srodek = FormatujWartosc(w.Liczby, 0, 4, 4, kA / 2);
  EXPECT_EQ(d.LabelPunkt.Caption(), "Punkt (" + srodek + "/" + srodek + " m)");
  EXPECT_FALSE(d.EditSilaPZ.Visible());
  const zelbet::DanePrzebicia& dane = p.Stan.Dane;
  EXPECT_NEAR(dane.X, kA / 2, 1e-9);
  EXPECT_NEAR(dane.Y, kA / 2, 1e-9);
  const double dd = dane.d, Ad = (0.4 + 2 * dd) * (0.4 + 2 * dd), A = 4 * (0.4 + dd) * dd;
  ASSERT_GT(dd, 0);
  EXPECT_NEAR(dane.A, A, 1e-9);
  EXPECT_NEAR(dane.Sily[0].Rz, -200 - 27.5 * dane.h * Ad, 1e-9);
  EXPECT_NEAR(p.Stan.TauMax, (200 + 27.5 * dane.h * Ad) / A / 1000, 1e-9);

  // The stirrup class computes its stirrups before the report.
  if (d.GroupBoxStrz.Visible()) Kliknij(ui::qt::WidgetOf(d.ButtonStrzemiona));
  ui::App().ProcessMessages();
  ASSERT_TRUE(d.ButtonLista.Enabled());
  Kliknij(ui::qt::WidgetOf(d.ButtonLista));
  ui::App().ProcessMessages();
  EXPECT_NE(std::find(raport.begin(), raport.end(), "Mnożnik obciążenia: 1"), raport.end());
  EXPECT_NE(std::find(raport.begin(), raport.end(), "   Siła pionowa= -200 kN"), raport.end());

  // "Wybór": the next place of the same cases, no list of cases again.
  ASSERT_TRUE(d.ButtonWybor.Enabled());
  Kliknij(ui::qt::WidgetOf(d.ButtonWybor));
  ui::App().ProcessMessages();
  EXPECT_FALSE(d.Visible());
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Przebicie - wybierz miejsce z siłą");
  const ui::TPoint e2 = w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(Pozycja(wezel) - 1));
  Kliknij(ui::qt::WidgetOf(f.PaintBoxSzkic), QPointF(e2.X, e2.Y));
  ui::App().ProcessMessages();
  EXPECT_EQ(dialogi, 1);
  EXPECT_TRUE(d.Visible());
  EXPECT_NEAR(p.Stan.Sily[0].Rz, -200, 1e-9);
  EXPECT_EQ(d.LabelWarSily.Caption(), "Wariant: 1 (*1)");
  ui::App().ModalHandler = poprzedni;
}

// A pier under the plate: the supports of the edge nodes (5, 0), (6, 0)
// and (7, 0) marked as pier supports of one wall type whose width (the
// real at byte 176) is `szerokosc`, after the solution. "Filarek", then
// real clicks on the two end nodes; the punching state and the node
// reactions Rj of the three supports (from the solver's .SWR).
struct Filarek {
  wyniki::PrzebicieOkna* p = nullptr;
  std::array<double, 3> R{};
};

class PrzebicieFilarkaQt : public PanelWymiaruQt {
 protected:
  // `sily`: what the load case gets besides, after the solution.
  Filarek Wybierz(double szerokosc, bool innyTyp = false, const std::function<void()>& sily = {}) {
    wyniki::testy::OdpowiedziMenuQt menu;
    menu.Odpowiedz({""});
    TFormWyniki& f = PlytaZaprojektowana(3, [this, szerokosc, innyTyp, sily] {
      if (sily) sily();
      std::vector<TTypPodpory> typy;
      std::vector<TPodpora> pod;
      ASSERT_EQ(P_().POD.CzytajWszystkie(pod), StanPliku::Ok);
      ASSERT_EQ(P_().TYP.CzytajWszystkie(typy), StanPliku::Ok);
      const std::uint8_t stary = pod.at(0).Typ;
      TTypPodpory t{};
      t.Rodzaj = TRodzajPodpory::Sciana;
      t.CiezarDolnego = szerokosc;
      typy.push_back(t);
      ASSERT_EQ(P_().TYP.ZapiszWszystkie(typy), StanPliku::Ok);
      for (TPodpora& q : pod)
        if (q.Wezel >= kN / 2 && q.Wezel <= kN / 2 + 2) {
          q.Scienna = 1;
          q.Typ = innyTyp && q.Wezel == kN / 2 + 2 ? stary : static_cast<std::uint8_t>(typy.size());
        }
      ASSERT_EQ(P_().POD.ZapiszWszystkie(pod), StanPliku::Ok);
    });
    ui::App().ProcessMessages();
    PanelZPrzebiciem(f, menu);
    Filarek r;
    if (::testing::Test::HasFatalFailure()) return r;
    menu.Odpowiedz({"Filarek"});
    Klik(f.SpeedButtonSlup);
    wyniki::Wyniki& w = wyniki::Stan();
    EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz skrajne węzły filarka");
    KliknijWezelKrawedzi(f, kN / 2 - 1);
    KliknijWezelKrawedzi(f, kN / 2 + 1);
    std::vector<TWynikReakcji> swr;
    EXPECT_EQ(w.Plik("SWR", sizeof(TWynikReakcji)).CzytajWszystkie(swr), StanPliku::Ok);
    for (const TWynikReakcji& q : swr)
      for (int j = 0; j < 3; ++j)
        if (q.Wezel == kN / 2 + j) r.R[static_cast<std::size_t>(j)] = q.Reakcje[2];
    r.p = f.Przebicia.get();
    return r;
  }
};

// A pier 1 m long (the nodes 0,5 m apart) and 0,25 m wide, length to
// width exactly 4 (every contour point stays active): the place is the
// middle node (3, 0), Bx = 1, By = 0,25, the axis angle 0; the load is the
// sum of the three reactions N = ΣRj, and their moment about the place,
// M = Σ Rj·(xj − 3) (±0,5 m for the ends), is My. Captioned "Przebicie
// filarkiem", " Obciążenie filarka ". By hand A = 2·d·(1 + 0,25 + 2d), τ =
// |N − 27,5·h·(1,0 + d)·(0,25 + d)|/A/1000 (the moment nil by symmetry).
TEST_F(PrzebicieFilarkaQt, ObciazenieZReakcjiPodporFilarka) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  const Filarek r = Wybierz(0.25);
  ASSERT_TRUE(r.p && r.p->Formularz) << (komunikaty.empty() ? "" : komunikaty.front());
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  wyniki::TFormPrzebicie& d = *r.p->Formularz;
  EXPECT_EQ(d.LabelOpis.Caption(), "Przebicie filarkiem");
  EXPECT_EQ(d.GroupBoxObc.Caption(), " Obciążenie filarka ");
  const zelbet::DanePrzebicia& dane = r.p->Stan.Dane;
  EXPECT_NEAR(dane.X, kA / 2, 1e-9);
  EXPECT_NEAR(dane.Y, 0, 1e-9);
  EXPECT_NEAR(dane.Bx, 1.0, 1e-9);
  EXPECT_NEAR(dane.By, 0.25, 1e-9);
  EXPECT_EQ(dane.Alfa, 0);
  const double N = r.R[0] + r.R[1] + r.R[2], M = -0.5 * r.R[0] + 0.5 * r.R[2];
  ASSERT_GT(N, 0);
  EXPECT_NEAR(r.p->Stan.Sily[0].Rz, N, 1e-9);
  EXPECT_NEAR(r.p->Stan.Sily[0].My, M, 1e-9);
  EXPECT_NEAR(r.p->Stan.Sily[0].Mx, 0, 1e-9);
  const double dd = dane.d, A = 2 * dd * (1.0 + 0.25 + 2 * dd);
  EXPECT_NEAR(dane.A, A, 1e-9);
  EXPECT_NEAR(r.p->Stan.TauMax, std::abs(N - 27.5 * kH * (1.0 + dd) * (0.25 + dd)) / A / 1000, 1e-6);
}

// Forces of the load case at the pier's nodes join their supports'
// reactions: a field force of −10 kN at the end node (2,5; 0) and a moving
// one stored as +30 kN (its sense reversed) at the middle node (3, 0):
// N = ΣRj − 40, and the end force's moment about the place adds
// −10·(2,5 − 3) = +5 kNm to My.
TEST_F(PrzebicieFilarkaQt, SilyWWezlachFilarka) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  const Filarek r = Wybierz(0.25, false, [this] {
    std::vector<TSchematObciazen> war;
    ASSERT_EQ(P_().WAR.CzytajWszystkie(war), StanPliku::Ok);
    war.at(0).SilyPolowe = war.at(0).SilyRuchome = 1;
    ASSERT_EQ(P_().WAR.ZapiszWszystkie(war), StanPliku::Ok);
    auto sila = [](double pz, double x) {
      TSilaPola s{};
      s.Schemat = 1;
      s.P[2] = pz;
      s.Punkt[0] = x;
      return s;
    };
    ASSERT_EQ(P_().SPR.ZapiszWszystkie(std::vector<TSilaPola>{sila(-10, kA / 2 - 0.5)}), StanPliku::Ok);
    ASSERT_EQ(P_().SRU.ZapiszWszystkie(std::vector<TSilaPola>{sila(30, kA / 2)}), StanPliku::Ok);
  });
  ASSERT_TRUE(r.p && r.p->Formularz) << (komunikaty.empty() ? "" : komunikaty.front());
  const double N = r.R[0] + r.R[1] + r.R[2], M = -0.5 * r.R[0] + 0.5 * r.R[2];
  EXPECT_NEAR(r.p->Stan.Sily[0].Rz, N - 40, 1e-9);
  EXPECT_NEAR(r.p->Stan.Sily[0].My, M + 5, 1e-9);
}

// The pier's refusals, each with no punching dialog: supports of two types
// ("Filarek musi mieć ten sam typ podpór"), and a pier longer than five
// widths, 1 m over 0,15 m ("Za długi filarek").
TEST_F(PrzebicieFilarkaQt, RoznyTypPodpor) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  const Filarek r = Wybierz(0.25, true);
  EXPECT_TRUE(Bylo("Filarek musi mieć ten sam typ podpór"));
  EXPECT_FALSE(r.p && r.p->Formularz && r.p->Formularz->Visible());
}

TEST_F(PrzebicieFilarkaQt, ZaDlugiFilarek) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  const Filarek r = Wybierz(0.15);
  EXPECT_TRUE(Bylo("Za długi filarek"));
  EXPECT_FALSE(r.p && r.p->Formularz && r.p->Formularz->Visible());
}

// The plate also rests on a Winkler subsoil of k = 20 MPa/m under every
// element, and a point force of 200 kN down acts at its centre node, both
// before the solution. "Siła skupiona na fundamencie" (offered with the
// subsoil) takes the force as on a plate, captioned "Przebicie
// fundamentu siłą skupioną"; in place of the concrete's weight the
// subsoil's pressure under the contour relieves it: by hand, the mean
// pressure under the four elements round the node is k times the mean
// settlement of their nodes (the solver's displacements), q = k·w̄ (the
// case's design factors are 1), and Rz = −200 + q·Ad with Ad = (0,4 +
// 2d)², τ = |Rz|/A/1000.
TEST_F(PanelWymiaruQt, PrzebicieSilaSkupionaNaFundamencie) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  constexpr double k = 20;  // MPa/m
  const int wezel = (kN / 2) * (kN + 1) + kN / 2 + 1;
  przedObliczeniem = [this] {
    TPodloze t{};
    t.C = static_cast<float>(k);
    PodlozeWinklera(t, kN * kN);
    std::vector<TSchematObciazen> war;
    ASSERT_EQ(P_().WAR.CzytajWszystkie(war), StanPliku::Ok);
    war.at(0).SilySkupione = 1;
    ASSERT_EQ(P_().WAR.ZapiszWszystkie(war), StanPliku::Ok);
    ASSERT_EQ(P_().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(wezel, {0, 0, -200})}), StanPliku::Ok);
  };
  wyniki::testy::OdpowiedziMenuQt menu;
  TFormWyniki& f = ZaprojektowanaZMenu(menu);
  ASSERT_NO_FATAL_FAILURE(PanelZPrzebiciem(f, menu));
  wyniki::Wyniki& w = wyniki::Stan();
  int dialogi = 0;
  auto poprzedni = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& forma) {
    auto* d = dynamic_cast<wyniki::TFormSilySkup*>(&forma);
    if (!d) return poprzedni(forma);
    ++dialogi;
    ui::App().ProcessMessages();
    Kliknij(ui::qt::WidgetOf(d->ButtonOK));
    ui::App().ProcessMessages();
  };
  menu.Odpowiedz({"Siła skupiona na fundamencie"});
  Klik(f.SpeedButtonSlup);
  ASSERT_EQ(dialogi, 1) << (komunikaty.empty() ? "" : komunikaty.front());
  ASSERT_TRUE(f.Przebicia && f.Przebicia->SilySFund.Checked());
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz miejsce obciążone");
  const ui::TPoint e = w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(Pozycja(wezel) - 1));
  Kliknij(ui::qt::WidgetOf(f.PaintBoxSzkic), QPointF(e.X, e.Y));
  ui::App().ProcessMessages();
  ui::App().ModalHandler = poprzedni;
  ASSERT_TRUE(f.Przebicia->Formularz) << (komunikaty.empty() ? "" : komunikaty.front());
  wyniki::PrzebicieOkna& p = *f.Przebicia;
  wyniki::TFormPrzebicie& d = *p.Formularz;
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  EXPECT_EQ(d.LabelOpis.Caption(), "Przebicie fundamentu siłą skupioną");
  EXPECT_EQ(d.GroupBoxObc.Caption(), " Siła skupiona ");
  EXPECT_EQ(d.LabelSilaP.Caption(), "P= -200 kN");

  // The settlement of the nine nodes of the four elements round the
  // centre: each element's mean, then their mean; the centre counts in all
  // four, the mid-side nodes in two, the corners in one.
  const std::map<int, double> u = UgieciaWezlow();
  const int c = wezel, s1 = kN + 1;
  auto W = [&u](int n) { return u.at(n); };
  const double wSr = (4 * W(c) + 2 * (W(c - 1) + W(c + 1) + W(c - s1) + W(c + s1)) +
                      W(c - s1 - 1) + W(c - s1 + 1) + W(c + s1 - 1) + W(c + s1 + 1)) / 16;
  const double q = -k * 1000 * wSr;  // kPa, compression positive
  ASSERT_GT(q, 0);
  const zelbet::DanePrzebicia& dane = p.Stan.Dane;
  EXPECT_NEAR(dane.q1, q, 0.02 * q);
  const double dd = dane.d, Ad = (0.4 + 2 * dd) * (0.4 + 2 * dd), A = 4 * (0.4 + dd) * dd;
  EXPECT_NEAR(dane.A, A, 1e-9);
  EXPECT_NEAR(dane.Sily[0].Rz, -200 + q * Ad, 0.02 * q * Ad);
  EXPECT_NEAR(dane.Sily[0].Rz, -200 + dane.q1 * Ad, 1e-9);
  EXPECT_NEAR(p.Stan.TauMax, (200 - dane.q1 * Ad) / A / 1000, 1e-9);
}

// Two load cases with point forces at the centre node, 100 kN and 50 kN
// down, the cases' multipliers 1. "OK" with nothing checked warns "Nie
// wybrano obciążeń" and checks the first line; "OK" again asks about the
// one case, "(1*1)", and "Inny" unchecks it; both checked, the second's
// multiplier typed as 1,5, "OK" asks about the sum "(1*1 + 2*1,5)" and its
// "OK" closes. The place takes the sum, by hand −100·1 − 50·1,5 = −175 kN,
// "Warianty: (2)", the first case shown.
TEST_F(PanelWymiaruQt, PrzebicieSilaSkupionaDwochSchematow) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  przedObliczeniem = [this] { StalyIZmienny(2); };
  wyniki::testy::OdpowiedziMenuQt menu;
  menu.Odpowiedz({""});
  const int wezel = (kN / 2) * (kN + 1) + kN / 2 + 1;
  TFormWyniki& f = PlytaZaprojektowana(3, [this] {
    std::vector<TSchematObciazen> war;
    ASSERT_EQ(P_().WAR.CzytajWszystkie(war), StanPliku::Ok);
    ASSERT_EQ(war.size(), 2u);
    war[0].SilySkupione = war[1].SilySkupione = 1;
    ASSERT_EQ(P_().WAR.ZapiszWszystkie(war), StanPliku::Ok);
    TSilaSkupiona a = Sila(wezel, {0, 0, -100}), b = Sila(wezel, {0, 0, -50});
    b.Schemat = 2;
    ASSERT_EQ(P_().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{a, b}), StanPliku::Ok);
  });
  ui::App().ProcessMessages();
  ASSERT_NO_FATAL_FAILURE(PanelZPrzebiciem(f, menu));
  wyniki::Wyniki& w = wyniki::Stan();
  std::vector<std::string> pytania;
  int drugi = -1;  // the question answered by its second button
  std::vector<std::vector<bool>> zaznaczenia;
  // "Mn.obc." and "max [kN]" over the list: left, right, left, right, the
  // labels' bottom; the list's right edge and top.
  std::array<int, 7> naglowki{};
  auto poprzedni = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& forma) {
    if (auto* m = dynamic_cast<wyniki::TFormMojBlad*>(&forma)) {
      pytania.push_back(m->PanelOpis.Caption() + "|" + m->Label1.Caption());
      if (static_cast<int>(pytania.size()) == drugi)
        Kliknij(ui::qt::WidgetOf(m->SpeedButtonNie));
      else
        Kliknij(ui::qt::WidgetOf(m->SpeedButtonOK));
      ui::App().ProcessMessages();
      return;
    }
    auto* d = dynamic_cast<wyniki::TFormSilySkup*>(&forma);
    if (!d) return poprzedni(forma);
    ui::App().ProcessMessages();
    auto stan = [&] {
      std::vector<bool> z;
      for (int i = 0; i < d->CheckListBox.Items().Count(); ++i) z.push_back(d->CheckListBox.Checked(i));
      zaznaczenia.push_back(z);
    };
    stan();
    naglowki = {d->LabelMnObc.Left(), d->LabelMnObc.Left() + d->LabelMnObc.Width(), d->LabelMax.Left(),
                d->LabelMax.Left() + d->LabelMax.Width(), d->LabelMax.Top() + d->LabelMax.Height(),
                d->CheckListBox.Left() + d->CheckListBox.Width(), d->CheckListBox.Top()};
    Kliknij(ui::qt::WidgetOf(d->ButtonOK));  // nothing checked
    stan();
    Kliknij(ui::qt::WidgetOf(d->ButtonOK));  // the first alone: "Inny"
    stan();
    d->CheckListBox.UserToggle(0);
    d->CheckListBox.UserToggle(1);
    d->CheckListBox.UserSelect(1);
    d->EditMnoz.SetText("");
    Wpisz(ui::qt::WidgetOf(d->EditMnoz), "1,5");
    drugi = 3;
    Kliknij(ui::qt::WidgetOf(d->ButtonOK));  // the sum: its "OK"
    ui::App().ProcessMessages();
  };
  menu.Odpowiedz({"Siła skupiona na płycie"});
  Klik(f.SpeedButtonSlup);
  ASSERT_EQ(zaznaczenia.size(), 3u);
  // Lines of one-digit multipliers and short forces: "max [kN]" stands at
  // the list's right end, "Mn.obc." left of it without running into it
  // (the list widened for the two), both above the list.
  EXPECT_GE(naglowki[2], naglowki[1]);
  EXPECT_EQ(naglowki[3], naglowki[5]);
  EXPECT_LE(naglowki[4], naglowki[6]);
  EXPECT_GT(naglowki[0], 0);
  EXPECT_EQ(zaznaczenia[0], (std::vector<bool>{false, false}));
  EXPECT_EQ(zaznaczenia[1], (std::vector<bool>{true, false}));
  EXPECT_EQ(zaznaczenia[2], (std::vector<bool>{false, false}));
  ASSERT_EQ(pytania.size(), 3u);
  EXPECT_NE(pytania[0].find("Nie wybrano obciążeń"), std::string::npos) << pytania[0];
  EXPECT_NE(pytania[1].find("Przebicie dla wariantu: (1*1)"), std::string::npos) << pytania[1];
  EXPECT_NE(pytania[2].find("Przebicie dla sumy wariantów"), std::string::npos) << pytania[2];
  EXPECT_NE(pytania[2].find("(1*1 + 2*1,5)"), std::string::npos) << pytania[2];
  EXPECT_EQ(w.BiezacyWariant, 1);

  const ui::TPoint e = w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(Pozycja(wezel) - 1));
  Kliknij(ui::qt::WidgetOf(f.PaintBoxSzkic), QPointF(e.X, e.Y));
  ui::App().ProcessMessages();
  ASSERT_TRUE(f.Przebicia && f.Przebicia->Formularz) << (pytania.empty() ? "" : pytania.back());
  const wyniki::PrzebicieOkna& p = *f.Przebicia;
  EXPECT_NEAR(p.Stan.Sily[0].Rz, -175, 1e-6);
  EXPECT_EQ(p.Formularz->LabelWarSily.Caption(), "Warianty: (2)");
  EXPECT_EQ(p.Formularz->LabelSilaP.Caption(), "P= -175 kN");
  ui::App().ModalHandler = poprzedni;
}

// Field forces (.SPR) picked as point forces on the plate, put on the only
// load case after the solution: the place is the force's own point. A
// click on its drawn point takes it; a point that is no node lies in the
// elements that contain it (an element's inside, or the edge two share),
// a point within the tolerance (1 mm) of a node is that node's place. By hand,
// as for a node's force: the 0,4 m square, Rz = −200 − 27,5·h·Ad with Ad =
// (0,4 + 2d)², A = 4·(0,4 + d)·d, τ = |Rz|/A/1000.
struct SilaPolaPrzebicia {
  const char* Nazwa;
  double x, y;      // the force's point [m]
  int Wezel;        // the place's node (0: none)
};

class PrzebicieSilyPolaQt : public PanelWymiaruQt, public ::testing::WithParamInterface<SilaPolaPrzebicia> {
 protected:
  // The force of `P` kN at (x, y), the load areas `obszary` of .SLU; the
  // punching menu answered by `pozycje`, "Schematy z siłami skupionymi" by
  // "OK", and a click on the force's point when the pick starts.
  wyniki::PrzebicieOkna* Wybierz(double x, double y, std::vector<QString> pozycje,
                                 const std::vector<TSilaZTekstu>& obszary = {}, double P = -200) {
    wyniki::testy::OdpowiedziMenuQt menu;
    menu.Odpowiedz({""});
    TFormWyniki& f = PlytaZaprojektowana(3, [this, x, y, P, &obszary] {
      std::vector<TSchematObciazen> war;
      ASSERT_EQ(P_().WAR.CzytajWszystkie(war), StanPliku::Ok);
      ASSERT_EQ(war.size(), 1u);
      war[0].SilyPolowe = 1;
      ASSERT_EQ(P_().WAR.ZapiszWszystkie(war), StanPliku::Ok);
      TSilaPola s{};
      s.Schemat = 1;
      s.P[2] = P;
      s.Punkt[0] = x;
      s.Punkt[1] = y;
      ASSERT_EQ(P_().SPR.ZapiszWszystkie(std::vector<TSilaPola>{s}), StanPliku::Ok);
      if (!obszary.empty()) { ASSERT_EQ(P_().SLU.ZapiszWszystkie(obszary), StanPliku::Ok); }
    });
    ui::App().ProcessMessages();
    PanelZPrzebiciem(f, menu);
    if (::testing::Test::HasFatalFailure()) return nullptr;
    // The coincidence tolerance of points, 1 mm.
    wyniki::Stan().NaglowekZadania.Odchylka = 0.001f;
    auto poprzedni = ui::App().ModalHandler;
    ui::App().ModalHandler = SchematyPrzezOK(poprzedni);
    menu.Odpowiedz(std::move(pozycje));
    Klik(f.SpeedButtonSlup);
    ui::App().ModalHandler = poprzedni;
    wyniki::Wyniki& w = wyniki::Stan();
    if (!f.Przebicia || !f.Przebicia->WyborWToku) return f.Przebicia.get();
    const ui::TPoint e = wyniki::PunktNaEkran(w, {x, y, 0});
    Kliknij(ui::qt::WidgetOf(f.PaintBoxSzkic), QPointF(e.X, e.Y));
    ui::App().ProcessMessages();
    return f.Przebicia.get();
  }
  // Group 1: a 0,4 m square at (1,25; 1,25); group 2: 0,3 × 0,5 m at (3,25; 3,25).
  static std::vector<TSilaZTekstu> ObszaryGrup() {
    TSilaZTekstu a{}, b{};
    a.Slup = 1, a.a = 0.4, a.b = 0.4, a.x = 1.25, a.y = 1.25;
    b.Slup = 2, b.a = 0.3, b.b = 0.5, b.x = 3.25, b.y = 3.25;
    return {a, b};
  }
};

TEST_P(PrzebicieSilyPolaQt, MiejsceWPunkcieSily) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  const SilaPolaPrzebicia& c = GetParam();
  wyniki::PrzebicieOkna* p = Wybierz(c.x, c.y, {"Siła skupiona na płycie"});
  ASSERT_TRUE(p && p->Formularz) << (komunikaty.empty() ? "" : komunikaty.front());
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  wyniki::TFormPrzebicie& d = *p->Formularz;
  ASSERT_TRUE(d.Visible());
  EXPECT_EQ(d.LabelOpis.Caption(), "Przebicie płyty siłą skupioną");
  EXPECT_EQ(d.LabelSilaP.Caption(), "P= -200 kN");
  const zelbet::DanePrzebicia& dane = p->Stan.Dane;
  EXPECT_NEAR(dane.X, c.x, 1e-12);
  EXPECT_NEAR(dane.Y, c.y, 1e-12);
  EXPECT_EQ(dane.Wezel, c.Wezel == 0 ? 0 : Pozycja(c.Wezel));
  EXPECT_DOUBLE_EQ(dane.h, kH);
  const double dd = dane.d, Ad = (0.4 + 2 * dd) * (0.4 + 2 * dd), A = 4 * (0.4 + dd) * dd;
  ASSERT_GT(dd, 0);
  EXPECT_NEAR(dane.A, A, 1e-9);
  EXPECT_NEAR(dane.Sily[0].Rz, -200 - 27.5 * kH * Ad, 1e-9);
  EXPECT_NEAR(p->Stan.TauMax, (200 + 27.5 * kH * Ad) / A / 1000, 1e-9);
}

// The centre node (6, 6) is model node 6·13 + 7 = 85.
INSTANTIATE_TEST_SUITE_P(
    Miejsca, PrzebicieSilyPolaQt,
    ::testing::Values(SilaPolaPrzebicia{"WnetrzeElementu", 3.25, 3.25, 0},
                      SilaPolaPrzebicia{"KrawedzDwochElementow", 3.25, 3.0, 0},
                      SilaPolaPrzebicia{"PrzyWezle", 3.0 + 1e-5, 3.0, (kN / 2) * (kN + 1) + kN / 2 + 1}),
    [](const ::testing::TestParamInfo<SilaPolaPrzebicia>& i) { return std::string(i.param.Nazwa); });

// With load areas the force is offered only on an area of the chosen
// group at its point: group 2 holds a 0,3 × 0,5 m area there and gives the
// place its size, A = 2·((0,3 + d) + (0,5 + d))·d; group 1 has no area at
// the force and has no forces to offer.
TEST_F(PrzebicieSilyPolaQt, ObszarGrupyDajeWymiary) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  wyniki::PrzebicieOkna* p = Wybierz(3.25, 3.25, {"Siła skupiona na płycie", "2.dx=0,3x0,5 m"}, ObszaryGrup());
  ASSERT_TRUE(p && p->Formularz) << (komunikaty.empty() ? "" : komunikaty.front());
  const zelbet::DanePrzebicia& dane = p->Stan.Dane;
  EXPECT_DOUBLE_EQ(dane.Bx, 0.3);
  EXPECT_DOUBLE_EQ(dane.By, 0.5);
  EXPECT_FALSE(dane.Okragly);
  const double dd = dane.d;
  EXPECT_NEAR(dane.A, 2 * ((0.3 + dd) + (0.5 + dd)) * dd, 1e-9);
}

TEST_F(PrzebicieSilyPolaQt, GrupaBezObszaruPrzySileNieMaSil) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  wyniki::PrzebicieOkna* p = Wybierz(3.25, 3.25, {"Siła skupiona na płycie", "1.dx=0,4x0,4 m"}, ObszaryGrup());
  ASSERT_TRUE(p);
  EXPECT_FALSE(p->Formularz);
  EXPECT_TRUE(Bylo("Nie ma sił skupionych"));
}

// A field force on a supported node of the edge (3, 0) is a column's
// load: "Siła przyłożona do podpory", and no dialog.
TEST_F(PrzebicieSilyPolaQt, SilaNaPodporzeOdrzucona) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  wyniki::PrzebicieOkna* p = Wybierz(3.0, 0.0, {"Siła skupiona na płycie"});
  ASSERT_TRUE(p);
  EXPECT_TRUE(Bylo("Siła przyłożona do podpory"));
  EXPECT_FALSE(p->Formularz && p->Formularz->Visible());
}

// "Podpora" of a shell: the Navier square as a shell under three times its
// weight, solved, its one design set and the records of every element
// (.ZB3) written, the bottom layers with 30 mm covers and φ10 bars, the
// top ones with 40 mm and φ12; then "Przebicie", "Podpora" and a click on
// the supported node (6, 0) of the edge y = 0. The reaction acts upwards,
// so the check takes the top layer: with the elements' normals up it is
// their layer 3, d = 0,2 − (40 + 40 + 6 + 6)/2000 = 0,154 m; with every
// element's nodes turned round after the solution (normals down) it is
// their layer 1, d = 0,2 − (30 + 30 + 5 + 5)/2000 = 0,165 m; both say
// "Zbrojenie górne". Under a section plane whose z axis points down the
// two swap: up and down are those of the plane's axes. By hand as for a
// plate's column: A = 4·(0,4 + d)·d,
// τ = (Rz − 27,5·h·(0,4 + d)²)/A/1000 with Rz the node's reaction.
struct PodporaPowloki {
  const char* Nazwa;
  bool Odwrocona;  // the elements' nodes turned round
  double d;        // the depth of the layer the check takes [m]
  // A section plane active whose z axis points down (through (0, 0, 0),
  // (1, 0, 0) and (0, −1, 0)): up and down are judged in its axes, so an
  // element whose normal points up globally points down there.
  bool PlaszczyznaOdwrocona = false;
};

class PrzebiciePowlokiQt : public PanelWymiaruQt, public ::testing::WithParamInterface<PodporaPowloki> {};

TEST_P(PrzebiciePowlokiQt, PodporaWarstwaGorna) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  const PodporaPowloki& c = GetParam();
  PowlokaPodparta();
  std::vector<TMaterial> mat;
  ASSERT_EQ(P_().MAT.CzytajWszystkie(mat), StanPliku::Ok);
  mat.at(0).CiezarObjetosciowy = static_cast<float>(3 * kGamma);
  ASSERT_EQ(P_().MAT.ZapiszWszystkie(mat), StanPliku::Ok);
  TylkoCiezar();
  ASSERT_NO_FATAL_FAILURE(Licz());
  if (c.Odwrocona) {
    // The elements as the solver left them for the results.
    std::vector<TDaneSolveraPLS> el;
    ASSERT_EQ(P_().PLS.CzytajWszystkie(el), StanPliku::Ok);
    for (TDaneSolveraPLS& e : el) std::swap(e.Dane.Wezly[1], e.Dane.Wezly[3]);
    ASSERT_EQ(P_().PLS.ZapiszWszystkie(el), StanPliku::Ok);
  }
  wyniki::testy::OdpowiedziMenuQt menu;
  TFormWyniki* okno = nullptr;
  ASSERT_NO_FATAL_FAILURE(PowlokaZPanelem(menu, okno));
  TFormWyniki& f = *okno;
  wyniki::Wyniki& w = wyniki::Stan();
  komunikaty.clear();
  if (c.PlaszczyznaOdwrocona) w.Plaskie.PlaszczyznaPrzekroju = {{0, 0, 0}, {1, 0, 0}, {0, -1, 0}};
  menu.Odpowiedz({"Podpora"});
  Klik(f.SpeedButtonSlup);
  ui::App().ProcessMessages();
  ASSERT_TRUE(f.Przebicia);
  wyniki::PrzebicieOkna& p = *f.Przebicia;
  EXPECT_EQ(p.Slup.Caption(), "Podpora");
  EXPECT_TRUE(p.Slup.Checked());
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz węzeł podparty");
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  KliknijWezelKrawedzi(f, kN / 2);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  ASSERT_TRUE(p.Formularz && p.Formularz->Visible());
  std::vector<TWynikReakcji> swr;
  ASSERT_EQ(w.Plik("SWR", sizeof(TWynikReakcji)).CzytajWszystkie(swr), StanPliku::Ok);
  double Rz = std::nan("");
  for (const TWynikReakcji& r : swr)
    if (r.Wezel == kN / 2 + 1) Rz = r.Reakcje[2];
  ASSERT_GT(Rz, 0);
  const zelbet::DanePrzebicia& d = p.Stan.Dane;
  EXPECT_NEAR(d.d, c.d, 1e-9);
  const double A = 4 * (0.4 + c.d) * c.d;
  EXPECT_NEAR(d.A, A, 1e-9);
  EXPECT_NEAR(p.Stan.Sily[0].Rz, Rz, 1e-6);
  EXPECT_NEAR(p.Stan.TauMax, std::abs(Rz - 27.5 * kH * (0.4 + c.d) * (0.4 + c.d)) / A / 1000, 1e-9);
  EXPECT_EQ(p.Formularz->LabelZbr.Caption(), "Zbrojenie górne");
  // A shell is punched by its support, not by a plate's column.
  EXPECT_EQ(p.Formularz->LabelOpis.Caption(), "Przebicie podporą");
  EXPECT_EQ(p.Formularz->GroupBoxObc.Caption(), " Obciążenie podpory ");
}

INSTANTIATE_TEST_SUITE_P(Normalne, PrzebiciePowlokiQt,
                         ::testing::Values(PodporaPowloki{"WGore", false, 0.154}, PodporaPowloki{"WDol", true, 0.165},
                                           PodporaPowloki{"WGoreWDolWPlaszczyznie", false, 0.165, true},
                                           PodporaPowloki{"WDolWGoreWPlaszczyznie", true, 0.154, true}),
                         [](const ::testing::TestParamInfo<PodporaPowloki>& i) { return std::string(i.param.Nazwa); });

// "Słup (pręt)" of a shell: the shell square under three times its weight
// rests on its edges and on a concrete column bar of a 40 × 30 cm section
// (its description file of kind 9, a rectangle) from the centre node (3, 3,
// 0) down to a fixed node (3, 3, −3); the one case permanent with γG = 1,2
// stored for it. The centre node, then the bottom node are clicked: the
// place is the centre, the column 0,4 × 0,3 m, its load the bar's end
// force at the place, upwards. By statics the column carries what the
// edges do not: N = 3γ·h·a² − ΣRz of the edge supports, so Rz = 1,2·N. The
// layers and covers of the elements as for "Podpora": the top layer, d =
// 0,154 m, A = 2·((0,4 + d) + (0,3 + d))·d, τ = (Rz − 27,5·h·(0,4 + d)·(0,3 + d))/A/1000.
TEST_F(PanelWymiaruQt, PrzebicieSlupemPretowymPowloki) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  ASSERT_NO_FATAL_FAILURE(PowlokaNaSlupie());
  const int dol = (kN + 1) * (kN + 1) + 1;
  wyniki::testy::OdpowiedziMenuQt menu;
  TFormWyniki* okno = nullptr;
  ASSERT_NO_FATAL_FAILURE(PowlokaZPanelem(menu, okno));
  TFormWyniki& f = *okno;
  wyniki::Wyniki& w = wyniki::Stan();
  komunikaty.clear();
  wyniki::PrzebicieOkna* przebicia = SlupPretowyKliknieciami(f, menu);
  ASSERT_TRUE(przebicia);
  wyniki::PrzebicieOkna& p = *przebicia;
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  ASSERT_TRUE(p.Formularz && p.Formularz->Visible());
  std::vector<TWynikReakcji> swr;
  ASSERT_EQ(w.Plik("SWR", sizeof(TWynikReakcji)).CzytajWszystkie(swr), StanPliku::Ok);
  double N = 3 * kGamma * kH * kA * kA;
  for (const TWynikReakcji& r : swr)
    if (r.Wezel != dol) N -= r.Reakcje[2];
  ASSERT_GT(N, 0);
  const zelbet::DanePrzebicia& d = p.Stan.Dane;
  EXPECT_NEAR(d.X, kA / 2, 1e-12);
  EXPECT_NEAR(d.Y, kA / 2, 1e-12);
  EXPECT_DOUBLE_EQ(d.Bx, 0.4);
  EXPECT_DOUBLE_EQ(d.By, 0.3);
  EXPECT_FALSE(d.Okragly);
  EXPECT_NEAR(p.Stan.Sily[0].Rz, 1.2 * N, 1e-6 * N);
  EXPECT_NEAR(d.d, 0.154, 1e-9);
  const double A = 2 * ((0.4 + 0.154) + (0.3 + 0.154)) * 0.154;
  EXPECT_NEAR(d.A, A, 1e-9);
  EXPECT_NEAR(p.Stan.TauMax, std::abs(1.2 * N - 27.5 * kH * (0.4 + 0.154) * (0.3 + 0.154)) / A / 1000, 1e-6);
  EXPECT_EQ(p.Formularz->LabelOpis.Caption(), "Przebicie słupem");
  EXPECT_EQ(p.Formularz->GroupBoxObc.Caption(), " Obciążenie słupem ");
}

// "Słup (pręt)" of a shell over a subgrade: the shell square floats on
// Winkler springs under every element (held only in its plane and about
// its normal), loaded by node forces of a uniform q = 10 kN/m²; a concrete
// column bar of 40 × 30 cm hangs from the centre node to a free node
// (3, 3, −3) and carries nothing. A uniform load on a free plate on uniform
// springs settles it evenly, so every element is pressed by q: the mean
// pressure under the four elements at the place is q, and it replaces the
// concrete's weight in the check: r1 = −q·Ad, Ad = (0,4 + 2d)(0,3 + 2d),
// so the reduced force is the column's load (the force at the place) plus
// q·Ad.
TEST_F(PanelWymiaruQt, PrzebicieSlupemPretowymPowlokiNaPodlozu) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  ASSERT_NO_FATAL_FAILURE(PowlokaNaSlupie({}, true));
  wyniki::testy::OdpowiedziMenuQt menu;
  TFormWyniki* okno = nullptr;
  ASSERT_NO_FATAL_FAILURE(PowlokaZPanelem(menu, okno));
  komunikaty.clear();
  wyniki::PrzebicieOkna* przebicia = SlupPretowyKliknieciami(*okno, menu);
  ASSERT_TRUE(przebicia);
  wyniki::PrzebicieOkna& p = *przebicia;
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  ASSERT_TRUE(p.Formularz && p.Formularz->Visible());
  const zelbet::DanePrzebicia& d = p.Stan.Dane;
  EXPECT_TRUE(d.NaPodlozu);
  EXPECT_NEAR(d.q1, kQ, 1e-3 * kQ);
  EXPECT_NEAR(d.q2, 0, 1e-9);
  // The column's load is the force at the place alone; the reduction is
  // the pressure over the area within the contour, whatever layer the
  // load's sense chose.
  const double Ad = (0.4 + 2 * d.d) * (0.3 + 2 * d.d);
  EXPECT_NEAR(d.r1, -kQ * Ad, 1e-3 * kQ * Ad);
  EXPECT_NEAR(d.Sily[0].Rz, p.Stan.Sily[0].Rz + kQ * Ad, 1e-3 * kQ * Ad);
}

// While the column bar of the shell is picked, the columns meeting the
// shell's level stand on the picture: the one bar as a thick line, icon
// squares at both its ends (in plan at the one point), and its design
// axial force on aqua at its top node: by statics the column carries
// N = 3γ·h·a² − ΣRz of the edge supports, times γG = 1,2 of the one case.
// Once both ends are clicked the dialog's contour takes over and the label
// goes.
TEST_F(PanelWymiaruQt, WyborSlupaPretowegoPokazujeSileSlupa) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  ASSERT_NO_FATAL_FAILURE(PowlokaNaSlupie());
  const int dol = (kN + 1) * (kN + 1) + 1;
  wyniki::testy::OdpowiedziMenuQt menu;
  TFormWyniki* okno = nullptr;
  ASSERT_NO_FATAL_FAILURE(PowlokaZPanelem(menu, okno));
  TFormWyniki& f = *okno;
  wyniki::Wyniki& w = wyniki::Stan();
  komunikaty.clear();
  w.WidoczneWezly.at(static_cast<std::size_t>(Pozycja(dol) - 1)) = 0;
  menu.Odpowiedz({"Słup (pręt)"});
  Klik(f.SpeedButtonSlup);
  ui::App().ProcessMessages();
  ASSERT_TRUE(f.Przebicia && f.Przebicia->Filarek.Checked());
  std::vector<TWynikReakcji> swr;
  ASSERT_EQ(w.Plik("SWR", sizeof(TWynikReakcji)).CzytajWszystkie(swr), StanPliku::Ok);
  double N = 3 * kGamma * kH * kA * kA;
  for (const TWynikReakcji& r : swr)
    if (r.Wezel != dol) N -= r.Reakcje[2];
  ASSERT_GT(N, 0);
  const int W = w.Rysunek.SzerokoscRysunku, H = w.Rysunek.WysokoscRysunku;
  const ui::TPoint gora = w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(Pozycja(kWezelSrodka) - 1));
  auto etykiety = [&](ui::RecordingCanvas& c) {
    std::vector<const ui::DrawOp*> t;
    for (const ui::DrawOp& op : c.Ops())
      if (op.Kind == ui::DrawKind::TextOut && op.Text.rfind("P=", 0) == 0) t.push_back(&op);
    return t;
  };
  {
    ui::RecordingCanvas c(W, H);
    wyniki::RysujWyniki(w, c, W, H);
    const auto t = etykiety(c);
    ASSERT_EQ(t.size(), 1u) << c.Listing().substr(0, 3000);
    EXPECT_EQ(t[0]->Brush.Color, ui::clAqua);
    const std::string& napis = t[0]->Text;
    ASSERT_GE(napis.size(), 6u);
    EXPECT_EQ(napis.substr(napis.size() - 3), " kN");
    std::string liczba = napis.substr(2, napis.size() - 5);
    std::replace(liczba.begin(), liczba.end(), ',', '.');
    EXPECT_NEAR(std::abs(std::stod(liczba)), 1.2 * N, 1e-3 * 1.2 * N) << napis;
    EXPECT_LT(std::hypot(t[0]->Points[0].X - gora.X, t[0]->Points[0].Y - gora.Y), 60) << "at the column's top";
    int kwadraty = 0, linie = 0;
    for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::Rectangle))
      kwadraty += std::abs((op->Rect.Left + op->Rect.Right) / 2 - gora.X) <= 1 &&
                  std::abs((op->Rect.Top + op->Rect.Bottom) / 2 - gora.Y) <= 1 && op->Rect.Right - op->Rect.Left < 10;
    for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::LineTo))
      linie += op->Pen.Width == 3 && op->Points[0] == gora && op->Points[1] == gora;
    EXPECT_GE(kwadraty, 2) << "both ends of the column";
    EXPECT_EQ(linie, 1);
    EXPECT_EQ(w.WezlyPodpor.at(static_cast<std::size_t>(Pozycja(kWezelSrodka) - 1)), 1);
    EXPECT_EQ(w.WezlyPodpor.at(static_cast<std::size_t>(Pozycja(dol) - 1)), 1);
  }
  for (int n : {kWezelSrodka, dol}) {
    const ui::TPoint e = w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(Pozycja(n) - 1));
    Kliknij(ui::qt::WidgetOf(f.PaintBoxSzkic), QPointF(e.X, e.Y));
    ui::App().ProcessMessages();
  }
  ASSERT_TRUE(f.Przebicia->Formularz && f.Przebicia->Formularz->Visible());
  ui::RecordingCanvas c(W, H);
  wyniki::RysujWyniki(w, c, W, H);
  EXPECT_TRUE(etykiety(c).empty());
}

// "Dane do ścinania" in the real window: "Co pokazać", "Ścinanie" of the
// full RC menu
// opens it with both boxes clear; a click on "dla kierunku X" ticks it and
// gives the focus back to OK, "?" too; OK keeps X ticked and Y clear for
// the shear check. Opened again it shows them; "Anuluj" after unticking X
// keeps them.
TEST_F(PanelWymiaruQt, DaneDoScinaniaWOknie) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  wyniki::testy::OdpowiedziMenuQt menu;
  TFormWyniki& f = ZaprojektowanaZMenu(menu);
  Klik(f.SpeedButtonMenu);
  ASSERT_TRUE(f.SpeedButtonMenu.Down());
  // The RC menu once more with the full menu, closed.
  menu.Odpowiedz({""});
  Klik(f.SpeedButtonZelbet);
  ui::App().ProcessMessages();
  ASSERT_TRUE(P().Zelbet->Pozycja("ScinanieZelb")->Visible());
  wyniki::Wyniki& w = wyniki::Stan();
  std::vector<std::string> stany;
  bool ok = true;
  auto poprzedni = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& forma) {
    auto* d = dynamic_cast<wyniki::TFormScinanie*>(&forma);
    if (!d) return poprzedni(forma);
    ui::App().ProcessMessages();
    stany.push_back(d->Caption() + "|" + std::to_string(d->CheckBoxX.Checked()) + std::to_string(d->CheckBoxY.Checked()));
    Kliknij(ui::qt::WidgetOf(d->CheckBoxX));
    ui::App().ProcessMessages();
    stany.push_back(std::to_string(d->CheckBoxX.Checked()) + "|" +
                    std::to_string(QApplication::focusWidget() == ui::qt::WidgetOf(d->ButtonOK)));
    Kliknij(ui::qt::WidgetOf(d->SpeedButtonHelp));
    ui::App().ProcessMessages();
    stany.push_back(std::to_string(QApplication::focusWidget() == ui::qt::WidgetOf(d->ButtonOK)));
    Kliknij(ui::qt::WidgetOf(ok ? static_cast<ui::Control&>(d->ButtonOK) : d->SpeedButtonAnuluj));
    ui::App().ProcessMessages();
  };
  menu.Odpowiedz({"Co pokazać", "Ścinanie"});
  Klik(f.SpeedButtonZelbet);
  ui::App().ProcessMessages();
  EXPECT_EQ(stany, (std::vector<std::string>{"Dane do ścinania|00", "1|1", "1"}));
  EXPECT_TRUE(w.ZelbetPlyt.DaneScinania.DlaX);
  EXPECT_FALSE(w.ZelbetPlyt.DaneScinania.DlaY);
  stany.clear();
  ok = false;
  menu.Odpowiedz({"Co pokazać", "Ścinanie"});
  Klik(f.SpeedButtonZelbet);
  ui::App().ProcessMessages();
  EXPECT_EQ(stany, (std::vector<std::string>{"Dane do ścinania|10", "0|1", "1"}));
  EXPECT_TRUE(w.ZelbetPlyt.DaneScinania.DlaX);
  EXPECT_FALSE(w.ZelbetPlyt.DaneScinania.DlaY);
  ui::App().ModalHandler = poprzedni;
}

// A column type larger than the plate (8 × 8 m under the 6 m square): the
// pick of the supported node (3, 0) opens the check without a fault, and
// the design files are left as they were.
TEST_F(PanelWymiaruQt, PrzebicieSlupWiekszyOdPlyty) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  double Rz = 0;
  wyniki::PrzebicieOkna* p = nullptr;
  const auto bajty = [](const std::string& sciezka) {
    std::ifstream f(sciezka, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  };
  std::string zbo, zbp;
  ASSERT_NO_FATAL_FAILURE(p = SlupTypu(false, 8.0, 8.0, Rz));
  ASSERT_TRUE(p);
  const wyniki::Wyniki& w = wyniki::Stan();
  zbo = bajty(w.Sciezka("ZBO"));
  zbp = bajty(w.Sciezka("ZBP"));
  EXPECT_DOUBLE_EQ(p->Stan.Dane.Bx, 8.0);
  EXPECT_TRUE(std::isfinite(p->Stan.TauMax));
  Kliknij(ui::qt::WidgetOf(p->Formularz->ButtonKoniec));
  ui::App().ProcessMessages();
  EXPECT_EQ(bajty(w.Sciezka("ZBO")), zbo);
  EXPECT_EQ(bajty(w.Sciezka("ZBP")), zbp);
}

// Point forces on a shell resting on the column bar: 100 kN down at the
// column's top (3, 3) and a field force of 200 kN down at (2,25; 2,25),
// inside an element, put on the case after the solution. "Siła skupiona
// na płycie" at the column's top is refused: the node is supported (its
// turn about the normal), "Siła przyłożona do podpory"; at
// the field force the check opens with P = −200 kN, the bottom layer (the
// force down, the normals up), d = 0,2 − (30 + 30 + 5 + 5)/2000 = 0,165
// m, A = 4·(0,4 + d)·d, Rz = −200 − 27,5·h·(0,4 + 2d)².
TEST_F(PanelWymiaruQt, PrzebicieSilaSkupionaNaPowloce) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  const int srodek = (kN / 2) * (kN + 1) + kN / 2 + 1;
  ASSERT_NO_FATAL_FAILURE(PowlokaNaSlupie([this] {
    std::vector<TSchematObciazen> war;
    ASSERT_EQ(P_().WAR.CzytajWszystkie(war), StanPliku::Ok);
    war.at(0).SilySkupione = war.at(0).SilyPolowe = 1;
    ASSERT_EQ(P_().WAR.ZapiszWszystkie(war), StanPliku::Ok);
    ASSERT_EQ(P_().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(srodek, {0, 0, -100})}), StanPliku::Ok);
    TSilaPola s{};
    s.Schemat = 1;
    s.P[2] = -200;
    s.Punkt[0] = s.Punkt[1] = 2.25;
    ASSERT_EQ(P_().SPR.ZapiszWszystkie(std::vector<TSilaPola>{s}), StanPliku::Ok);
  }));
  wyniki::testy::OdpowiedziMenuQt menu;
  TFormWyniki* okno = nullptr;
  ASSERT_NO_FATAL_FAILURE(PowlokaZPanelem(menu, okno));
  TFormWyniki& f = *okno;
  wyniki::Wyniki& w = wyniki::Stan();
  w.NaglowekZadania.Odchylka = 0.001f;
  w.WidoczneWezly.at(static_cast<std::size_t>(Pozycja((kN + 1) * (kN + 1) + 1) - 1)) = 0;
  auto poprzedni = ui::App().ModalHandler;
  ui::App().ModalHandler = SchematyPrzezOK(poprzedni);
  auto pick = [&](const ui::TPoint& e) {
    komunikaty.clear();
    menu.Odpowiedz({"Siła skupiona na płycie"});
    Klik(f.SpeedButtonSlup);
    ui::App().ProcessMessages();
    Kliknij(ui::qt::WidgetOf(f.PaintBoxSzkic), QPointF(e.X, e.Y));
    ui::App().ProcessMessages();
  };
  pick(w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(Pozycja(srodek) - 1)));
  EXPECT_TRUE(Bylo("Siła przyłożona do podpory")) << (komunikaty.empty() ? "" : komunikaty.front());
  ASSERT_TRUE(f.Przebicia);
  EXPECT_FALSE(f.Przebicia->Formularz && f.Przebicia->Formularz->Visible());
  pick(wyniki::PunktNaEkran(w, {2.25, 2.25, 0}));
  ui::App().ModalHandler = poprzedni;
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  wyniki::PrzebicieOkna& p = *f.Przebicia;
  ASSERT_TRUE(p.Formularz && p.Formularz->Visible());
  EXPECT_EQ(p.Formularz->LabelSilaP.Caption(), "P= -200 kN");
  const zelbet::DanePrzebicia& d = p.Stan.Dane;
  EXPECT_NEAR(d.d, 0.165, 1e-9);
  const double A = 4 * (0.4 + 0.165) * 0.165, Ad = (0.4 + 2 * 0.165) * (0.4 + 2 * 0.165);
  EXPECT_NEAR(d.A, A, 1e-9);
  EXPECT_NEAR(d.Sily[0].Rz, -200 - 27.5 * kH * Ad, 1e-9);
  EXPECT_EQ(p.Formularz->LabelZbr.Caption(), "Zbrojenie dolne");
}

// A task whose two load cases are combinations of the two cases it was
// made from (header flag 367, .DEF rows: case 1 = 1,35·G, case 2 = 1,35·G
// + 1,5·Q), with the forces of those cases at the centre node: G 100 kN
// down as a node force, Q 50 kN down as a node force, or split into a
// field force of 30 kN and a moving force of 20 kN (kept reversed, +20).
// The list offers each case of the task with its largest force: 135 kN in
// case 1; in case 2 the merged node force 1,35·100 + 1,5·50 = 210 kN, or
// 135 kN beside the field's 45 and the moving 30. The second case alone
// chosen, the place takes the hand sum −(1,35·100 + 1,5·50) = −210 kN.
class PrzebicieKombinacjiDEF : public PanelWymiaruQt, public ::testing::WithParamInterface<bool> {};

TEST_P(PrzebicieKombinacjiDEF, SilaNaMiejscuJestSumaReczna) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  const bool polaIRuchome = GetParam();
  przedObliczeniem = [this] { StalyIZmienny(2); };
  wyniki::testy::OdpowiedziMenuQt menu;
  menu.Odpowiedz({""});
  const int wezel = (kN / 2) * (kN + 1) + kN / 2 + 1;
  TFormWyniki& f = PlytaZaprojektowana(3, [this, polaIRuchome] {
    std::vector<TSchematObciazen> war;
    ASSERT_EQ(P_().WAR.CzytajWszystkie(war), StanPliku::Ok);
    ASSERT_EQ(war.size(), 2u);
    war[0].SilySkupione = war[1].SilySkupione = 1;
    war[1].SilyPolowe = war[1].SilyRuchome = 1;
    ASSERT_EQ(P_().WAR.ZapiszWszystkie(war), StanPliku::Ok);
    TSilaSkupiona g = Sila(wezel, {0, 0, -100}), q = Sila(wezel, {0, 0, -50});
    q.Schemat = 2;
    if (!polaIRuchome) {
      ASSERT_EQ(P_().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{g, q}), StanPliku::Ok);
    } else {
      ASSERT_EQ(P_().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{g}), StanPliku::Ok);
      auto sila = [](double pz) {
        TSilaPola s{};
        s.Schemat = 2;
        s.P[2] = pz;
        s.Punkt[0] = s.Punkt[1] = kA / 2;
        return s;
      };
      ASSERT_EQ(P_().SPR.ZapiszWszystkie(std::vector<TSilaPola>{sila(-30)}), StanPliku::Ok);
      ASSERT_EQ(P_().SRU.ZapiszWszystkie(std::vector<TSilaPola>{sila(20)}), StanPliku::Ok);
    }
    ASSERT_EQ(P_().DEF.ZapiszWszystkie(std::vector<double>{1.35, 0, 1.35, 1.5}), StanPliku::Ok);
    TNaglowekZadania h{};
    ASSERT_EQ(CzytajNaglowekZadania(P_().OGL, h), StanPliku::Ok);
    h.ZarysowanaPlyta = 1;
    h.LiczbaSchematowPrzyObliczeniach = 2;
    ASSERT_EQ(ZapiszNaglowekZadania(P_().OGL, h), StanPliku::Ok);
  });
  ui::App().ProcessMessages();
  ASSERT_NO_FATAL_FAILURE(PanelZPrzebiciem(f, menu));
  wyniki::Wyniki& w = wyniki::Stan();
  std::vector<std::string> linie, pytania;
  auto poprzedni = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& forma) {
    if (auto* m = dynamic_cast<wyniki::TFormMojBlad*>(&forma)) {
      pytania.push_back(m->PanelOpis.Caption() + "|" + m->Label1.Caption());
      Kliknij(ui::qt::WidgetOf(m->SpeedButtonNie));  // "OK", the second button
      ui::App().ProcessMessages();
      return;
    }
    auto* d = dynamic_cast<wyniki::TFormSilySkup*>(&forma);
    if (!d) return poprzedni(forma);
    ui::App().ProcessMessages();
    for (int i = 0; i < d->CheckListBox.Items().Count(); ++i) linie.push_back(d->CheckListBox.Items()[i]);
    if (linie.size() == 2) {
      d->CheckListBox.UserToggle(1);
      d->CheckListBox.UserSelect(1);
    }
    Kliknij(ui::qt::WidgetOf(d->ButtonOK));
    ui::App().ProcessMessages();
  };
  menu.Odpowiedz({"Siła skupiona na płycie"});
  Klik(f.SpeedButtonSlup);
  ASSERT_EQ(linie.size(), 2u) << (komunikaty.empty() ? "" : komunikaty.front());
  EXPECT_EQ(linie[0].rfind("1.", 0), 0u) << linie[0];
  EXPECT_EQ(linie[1].rfind("2.", 0), 0u) << linie[1];
  auto naKoncu = [](const std::string& l, const std::string& t) {
    const std::size_t k = l.find_last_not_of(' ');
    return k != std::string::npos && k + 1 >= t.size() && l.compare(k + 1 - t.size(), t.size(), t) == 0;
  };
  EXPECT_TRUE(naKoncu(linie[0], " 135")) << linie[0];
  EXPECT_TRUE(naKoncu(linie[1], polaIRuchome ? " 135" : " 210")) << linie[1];
  ASSERT_EQ(pytania.size(), 1u);
  EXPECT_NE(pytania[0].find("Przebicie dla wariantu: (2*1)"), std::string::npos) << pytania[0];
  EXPECT_EQ(w.BiezacyWariant, 2);

  const ui::TPoint e = w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(Pozycja(wezel) - 1));
  Kliknij(ui::qt::WidgetOf(f.PaintBoxSzkic), QPointF(e.X, e.Y));
  ui::App().ProcessMessages();
  ui::App().ModalHandler = poprzedni;
  ASSERT_TRUE(f.Przebicia && f.Przebicia->Formularz) << (komunikaty.empty() ? "" : komunikaty.front());
  const wyniki::PrzebicieOkna& p = *f.Przebicia;
  EXPECT_NEAR(p.Stan.Sily[0].Rz, -(1.35 * 100 + 1.5 * 50), 1e-4);
  EXPECT_EQ(p.Formularz->LabelWarSily.Caption(), "Wariant: 2 (*1)");
  EXPECT_EQ(p.Formularz->LabelSilaP.Caption(), "P= -210 kN");
}

INSTANTIATE_TEST_SUITE_P(WezloweLubPoloweIRuchome, PrzebicieKombinacjiDEF, ::testing::Bool());

}  // namespace
}  // namespace qd6::droga
