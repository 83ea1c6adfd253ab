// Hinges and elements on the sketch of the main window (headless, the
// sketch recorded): the markers where the hinge stands, the read-out labels
// of a picked bar's hinge and end zone, a hinge that does not fit on its
// bar, the hinge list, one hinge type shown alone, a faulty bar found by
// the calculate command, and the description of a picked bar.
#include <algorithm>
#include <array>
#include <numbers>
#include <cmath>
#include <filesystem>
#include <tuple>

#include "common/zadanie_pliki.h"
#include "editor/okno/lista_kolumn.h"
#include "editor/okno/edycja/dialog_przegubu.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/edycja/szukanie_okna.h"
#include "editor/okno/siatka/siatka_okna.h"
#include "editor/edycja/przeguby_odczyt.h"
#include "editor/okno/opisy_elementow.h"
#include "editor/okno/edycja/rysunek_przegubow.h"
#include "editor/okno/tests/okno_testowe.h"
#include "editor/okno/przekroje/tests/plyta_dwoch_grubosci.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {
namespace {

class PrzegubyOkna : public TestOkna {
 protected:
  void TearDown() override {
    ui::App().ModalHandler = nullptr;
    StanEdytora().Rysunek.PokazKonce = false;
    StanEdytora().Rysunek.PokazOdczytyKoncow = StanEdytora().Rysunek.PokazOdczytyPrzegubow = false;
    StanEdytora().Rysunek.TypWyrozniony = 0;
    TestOkna::TearDown();
  }
  // The example portal (columns 1-2 and 4-3 of 3 m, beam 2-3 of 6 m) with
  // hinge type 1 (beam, rotation about z′, `odleglosc` m from the node) at
  // the beam's end at node 3, end zone 1 (0.4 m, ×1 about y′, ×0.5 about
  // z′) at the foot of the left column, and `dodatkowe` more hinge types.
  std::unique_ptr<TFormDane> Otworz(float odleglosc, const std::vector<TTypPrzegubu>& dodatkowe = {},
                                    std::uint8_t typPrawegoSlupa = 0) {
    EXPECT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
    PlikiZadania pl = E().Pliki();
    TTypPrzegubu t{};
    t.Rodzaj = TRodzajPrzegubu::Belkowy;
    t.Odleglosc = odleglosc;
    t.Zwolnione[5] = 1;
    std::vector<TTypPrzegubu> typy{t};
    typy.insert(typy.end(), dodatkowe.begin(), dodatkowe.end());
    EXPECT_EQ(pl.TYG.ZapiszWszystkie(typy), StanPliku::Ok);
    EXPECT_EQ(pl.KON.ZapiszWszystkie(std::vector<TKoniecPreta>{{0.4, 1, 0.5}}), StanPliku::Ok);
    std::vector<TPret> prety;
    EXPECT_EQ(pl.BEL.CzytajWszystkie(prety), StanPliku::Ok);
    prety[0].Koniec1 = 101;
    prety[1].Koniec2 = 1;
    prety[2].Koniec1 = typPrawegoSlupa;
    EXPECT_EQ(pl.BEL.ZapiszWszystkie(prety), StanPliku::Ok);
    TNaglowekZadania h{};
    EXPECT_EQ(CzytajNaglowekZadania(pl.OGL, h), StanPliku::Ok);
    h.PokazPrzeguby = 1;
    EXPECT_EQ(qd6::ZapiszNaglowekZadania(pl.OGL, h), StanPliku::Ok);
    auto f = std::make_unique<TFormDane>(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f->SetVisible(true);
    return f;
  }
  static ui::RecordingCanvas& Plotno(TFormDane& f) {
    return dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  }
  static void Kliknij(TFormDane& f, ui::TPoint p) {
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, 0, p.X, p.Y);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, 0, p.X, p.Y);
  }
  static ui::TPoint SrodekPreta(int n) {
    const TPret& p = StanEdytora().ElementyPretowe[n - 1];
    const ui::TPoint a = StanEdytora().Widok.PunktyWezlow[p.Wezel1 - 1], b = StanEdytora().Widok.PunktyWezlow[p.Wezel2 - 1];
    return {(a.X + b.X) / 2, (a.Y + b.Y) / 2};
  }
  // The hinge circles of the last drawing: light green, a green pen.
  static std::vector<ui::TRect> Kolka(TFormDane& f) {
    std::vector<ui::TRect> k;
    for (const ui::DrawOp* o : Plotno(f).OfKind(ui::DrawKind::Ellipse))
      if (o->Pen.Color == StanEdytora().Rysunek.KolorZielony && o->Brush.Color == StanEdytora().Rysunek.KolorJasnozielony) k.push_back(o->Rect);
    return k;
  }
  static bool Napis(TFormDane& f, const std::string& t) { return Plotno(f).FindText(t) != nullptr; }
  // A plate of four 1 m squares (nodes 1…9 row by row in XY, 0,2 m thick)
  // with the line hinges given, opened.
  // With `powloka` the model is a shell and a bar from node 3 to node 10
  // at (3, 0, 0) carries hinge type 1 (beam, about z′) at node 10.
  void OtworzPlyte(std::unique_ptr<TFormDane>& f, const std::vector<TPrzegubLiniowy>& pgp, bool powloka = false) {
    std::vector<TWezel> wezly{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0},
                              {2, 1, 0}, {0, 2, 0}, {1, 2, 0}, {2, 2, 0}};
    if (powloka) wezly.push_back({3, 0, 0});
    ASSERT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test", wezly,
                                           powloka ? std::vector<std::pair<int, int>>{{3, 10}}
                                                   : std::vector<std::pair<int, int>>{},
                                           {}));
    PlikiZadania pl = E().Pliki();
    std::filesystem::remove(pl.PGO.Nazwa());
    std::filesystem::remove(pl.TYG.Nazwa());
    if (powloka) {
      std::vector<TPret> prety;
      ASSERT_EQ(pl.BEL.CzytajWszystkie(prety), StanPliku::Ok);
      prety[0].Koniec2 = 1;
      ASSERT_EQ(pl.BEL.ZapiszWszystkie(prety), StanPliku::Ok);
      TTypPrzegubu t{};
      t.Rodzaj = TRodzajPrzegubu::Belkowy;
      t.Zwolnione[5] = 1;
      ASSERT_EQ(pl.TYG.ZapiszWszystkie(std::vector<TTypPrzegubu>{t}), StanPliku::Ok);
    }
    std::vector<TElementPlaski> plaskie;
    for (auto [a, b, c, d] : std::vector<std::array<int, 4>>{{1, 2, 5, 4}, {2, 3, 6, 5}, {4, 5, 8, 7}, {5, 6, 9, 8}}) {
      TElementPlaski el{};
      el.Wezly[0] = a;
      el.Wezly[1] = b;
      el.Wezly[2] = c;
      el.Wezly[3] = d;
      el.Material = 1;
      el.Grubosc = 1;
      plaskie.push_back(el);
    }
    ASSERT_EQ(pl.PLY.ZapiszWszystkie(plaskie), StanPliku::Ok);
    TGrubosc g{};
    g.h = 0.2;
    ASSERT_EQ(pl.GRU.ZapiszWszystkie(std::vector<TGrubosc>{g}), StanPliku::Ok);
    std::filesystem::remove(pl.PGP.Nazwa());
    if (!pgp.empty()) { ASSERT_EQ(pl.PGP.ZapiszWszystkie(pgp), StanPliku::Ok); }
    TNaglowekZadania h{};
    ASSERT_EQ(CzytajNaglowekZadania(pl.OGL, h), StanPliku::Ok);
    h.TypModelu = powloka ? TypModeluZadania::Powloka : TypModeluZadania::Plyta;
    h.RzutPlaski = 3;
    const double xy[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i) h.MacierzWidoku[i] = xy[i];
    h.LiczbaPlaskich = 4;
    h.LiczbaPretow = powloka ? 1 : 0;
    h.LiczbaPodpor = 0;
    h.PokazPrzeguby = 1;
    h.OczkoX = h.OczkoY = 0.3f;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(pl.OGL, h), StanPliku::Ok);
    f = std::make_unique<TFormDane>(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f->SetVisible(true);
    ASSERT_FALSE(f->KoniecProgramu);
  }
  static void KliknijWezel(TFormDane& f, int n) { Kliknij(f, StanEdytora().Widok.PunktyWezlow[n - 1]); }
  // The centre of an element on the sketch: the mean of its corners'
  // sketch points.
  static ui::TPoint SrodekNaSzkicu(std::initializer_list<int> wezly) {
    ui::TPoint c{0, 0};
    for (int w : wezly) {
      c.X += StanEdytora().Widok.PunktyWezlow[w - 1].X;
      c.Y += StanEdytora().Widok.PunktyWezlow[w - 1].Y;
    }
    const int n = static_cast<int>(wezly.size());
    return {c.X / n, c.Y / n};
  }
};

// A hinge 1 m from node 3 stands 1 m along the beam from node 3's sketch
// point (the scale times 1 m, within a pixel), as a circle of the hinge
// icon's radius; "[S] Skurczone" stays as the user left it.
TEST_F(PrzegubyOkna, HingeAwayFromTheNodeIsDrawnWhereItStands) {
  auto f = Otworz(1.0f);
  ASSERT_FALSE(f->KoniecProgramu);
  EXPECT_FALSE(StanEdytora().Rysunek.Skurczone);
  Plotno(*f).Clear();
  f->Przerysuj();
  const std::vector<ui::TRect> k = Kolka(*f);
  ASSERT_EQ(k.size(), 1u);
  const double S = StanEdytora().Widok.SkalaRysunku * StanEdytora().Widok.Powiekszenie;
  const ui::TPoint w3 = StanEdytora().Widok.PunktyWezlow[2];
  const double cx = (k[0].Left + k[0].Right - 1) / 2.0, cy = (k[0].Top + k[0].Bottom - 1) / 2.0;
  EXPECT_NEAR(std::hypot(cx - w3.X, cy - w3.Y), S * 1.0, 1.0);
  EXPECT_NEAR(cy, w3.Y, 0.5);  // on the beam
  EXPECT_LT(cx, w3.X);         // towards node 2
  EXPECT_EQ(k[0].Right - 1 - k[0].Left, 2 * E().Naglowek().IkonyPrzegubow);
  EXPECT_FALSE(StanEdytora().Rysunek.Skurczone);
}

// A hinge a quarter of the 3 m column from its node (0.75 m) does not fit:
// the message, the hinge taken off that end in memory, the beam's hinge
// kept and still drawn.
TEST_F(PrzegubyOkna, HingeAtAQuarterOfTheBarIsTakenOff) {
  TTypPrzegubu cwierc{};
  cwierc.Rodzaj = TRodzajPrzegubu::Belkowy;
  cwierc.Odleglosc = 0.75f;
  cwierc.Zwolnione[5] = 1;
  auto f = Otworz(1.0f, {cwierc}, 2);
  ASSERT_FALSE(f->KoniecProgramu);
  EXPECT_TRUE(BylKomunikat("Przeguby w zbyt krótkich elementach"));
  EXPECT_EQ(E().ElementyPretowe[2].Koniec1, 0);
  EXPECT_EQ(E().ElementyPretowe[1].Koniec2, 1);
  Plotno(*f).Clear();
  f->Przerysuj();
  EXPECT_EQ(Kolka(*f).size(), 1u);
}

// "Odczyt danych" of hinges, then a click on the beam: the label of type
// 1 ("1.Belkowy", "dL=1m") in a yellow box; its released axis z` is the
// normal of the frame's plane, seen end-on in the XZ view, so no axis is
// drawn. "Odczyt danych" of bar ends, then a click on the left column:
// its zone's label and its cross axis y` in the plane (z` again end-on).
TEST_F(PrzegubyOkna, PickedBarsGetTheirHingeAndEndZoneLabels) {
  auto f = Otworz(1.0f);
  ASSERT_FALSE(f->KoniecProgramu);
  EdycjaOkna& ed = *f->EdycjaGeometrii;
  ed.OdczytPrg.Click();
  EXPECT_EQ(f->StatusBar1.Panels.at(7).Text, "Odczyt przegubów - Wybierz elementy");
  Plotno(*f).Clear();
  Kliknij(*f, SrodekPreta(2));
  EXPECT_TRUE(Napis(*f, "1.Belkowy"));
  EXPECT_TRUE(Napis(*f, "dL=1m"));
  EXPECT_FALSE(Napis(*f, "z`"));
  EXPECT_FALSE(Napis(*f, "y`"));  // y` is not released
  bool zolte = false;
  for (const ui::DrawOp* o : Plotno(*f).OfKind(ui::DrawKind::Rectangle)) zolte = zolte || o->Brush.Color == ui::clYellow;
  EXPECT_TRUE(zolte);
  // A click on the column, which has no hinge, adds nothing.
  Kliknij(*f, SrodekPreta(3));
  EXPECT_EQ(E().Opisy.OdczytyRysunku.size(), 1u);
  f->SpeedButtonZakoncz.Click();

  ed.OdczytKoncow.Click();
  EXPECT_EQ(f->StatusBar1.Panels.at(7).Text, "Odczyt końców - Wybierz elementy");
  Plotno(*f).Clear();
  Kliknij(*f, SrodekPreta(1));
  EXPECT_TRUE(Napis(*f, "dL=0,4m"));
  EXPECT_TRUE(Napis(*f, "Wokół y`=1x"));
  EXPECT_TRUE(Napis(*f, "Wokół z`=0,5x"));
  EXPECT_TRUE(Napis(*f, "y`"));
  EXPECT_FALSE(Napis(*f, "z`"));
  EXPECT_FALSE(StanEdytora().Rysunek.Skurczone);
  f->SpeedButtonZakoncz.Click();

  // Each kind's "Pokaż odczyty", ticked by its read-out command, takes its
  // labels off the sketch and puts them back; the labels stay listed.
  ed.PopupMenuPrety.Popup(10, 10);
  ASSERT_TRUE(ed.PokazOdcKonce.Visible());
  ASSERT_TRUE(ed.PokazOdcKonce.Checked());
  Plotno(*f).Clear();
  ed.PokazOdcKonce.Click();
  EXPECT_FALSE(Napis(*f, "dL=0,4m"));
  EXPECT_TRUE(Napis(*f, "1.Belkowy"));
  f->SpeedButtonPrzeg.Click();
  ASSERT_TRUE(ed.PokazOdcPrg.Visible());
  ASSERT_TRUE(ed.PokazOdcPrg.Checked());
  Plotno(*f).Clear();
  ed.PokazOdcPrg.Click();
  EXPECT_FALSE(Napis(*f, "1.Belkowy"));
  EXPECT_FALSE(Napis(*f, "dL=0,4m"));
  EXPECT_EQ(E().Opisy.OdczytyRysunku.size(), 2u);
  Plotno(*f).Clear();
  ed.PokazOdcKonce.Click();
  EXPECT_TRUE(Napis(*f, "dL=0,4m"));
  EXPECT_FALSE(Napis(*f, "1.Belkowy"));

  // The key E removes the labels of the ticked kinds only: the bar end's
  // go, the unticked hinge's stay listed. "[E] Usuń odczyty" of a pick
  // does the same, the hinges' item ticked again by their read-out.
  Klawisz(*f, 'e');
  ASSERT_EQ(E().Opisy.OdczytyRysunku.size(), 1u);
  EXPECT_EQ(E().Opisy.OdczytyRysunku[0].Rodzaj, kOdczytPrzegubowPreta);
  ed.OdczytKoncow.Click();
  Kliknij(*f, SrodekPreta(1));
  ASSERT_EQ(E().Opisy.OdczytyRysunku.size(), 2u);
  ed.PopupMenuWybor.Popup(10, 10);
  ASSERT_TRUE(ed.UsunOdczytyWybor.Visible());
  ed.UsunOdczytyWybor.Click();
  ASSERT_EQ(E().Opisy.OdczytyRysunku.size(), 1u);
  EXPECT_EQ(E().Opisy.OdczytyRysunku[0].Rodzaj, kOdczytPrzegubowPreta);
  f->SpeedButtonZakoncz.Click();
  ed.OdczytPrg.Click();
  EXPECT_TRUE(ed.PokazOdcPrg.Checked());
  ed.PopupMenuWybor.Popup(10, 10);
  ed.UsunOdczytyWybor.Click();
  EXPECT_TRUE(E().Opisy.OdczytyRysunku.empty());
}

// A bar whose end names hinge type 7 of a task with two types: its
// read-out is taken and labels nothing for that end; the sketch is drawn.
TEST_F(PrzegubyOkna, HingeCodeBeyondTheTypesLabelsNothing) {
  TTypPrzegubu kulowy{};
  kulowy.Rodzaj = TRodzajPrzegubu::Kulowy;
  auto f = Otworz(1.0f, {kulowy}, 7);
  ASSERT_FALSE(f->KoniecProgramu);
  EdycjaOkna& ed = *f->EdycjaGeometrii;
  ed.OdczytPrg.Click();
  Plotno(*f).Clear();
  Kliknij(*f, SrodekPreta(3));
  EXPECT_FALSE(Napis(*f, "7.Kulowy"));
  Kliknij(*f, SrodekPreta(2));
  EXPECT_TRUE(Napis(*f, "1.Belkowy"));
}

// "Lista przegubów": one pick of the whole frame lists its three bars,
// the type in the cells that hold one (a single type: no number).
TEST_F(PrzegubyOkna, ListShowsThePickedBarsHinges) {
  auto f = Otworz(0);
  ASSERT_FALSE(f->KoniecProgramu);
  std::vector<std::string> linie;
  ui::App().ModalHandler = [&](ui::Form& d) {
    if (d.Name() != "TFormListaPrzegubow") return;
    linie = dynamic_cast<TFormListaKolumn&>(d).LinieZNaglowkiem();
    d.SetModalResult(ui::mrOk);
  };
  f->EdycjaGeometrii->ListaPrg.Click();
  EXPECT_EQ(f->StatusBar1.Panels.at(7).Text, "Lista przegubów - wybierz elementy");
  // A window over the whole sketch.
  f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, 1, 1);
  f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, f->PaintBoxSzkic.Width() - 2, f->PaintBoxSzkic.Height() - 2);
  ASSERT_EQ(linie.size(), 2u);  // the heading and bar 2, the only bar with a hinge
  EXPECT_EQ(linie[1], " 2 -    Belkowy");
  // One pick ends the command.
  EXPECT_EQ(E().Edycja.Polecenie, PolecenieEdycji::Brak);
}

// "Pokaż typy" (full option range) lists each hinge type by its kind; its
// item for type 2 shows that type's description read only, and while it is
// open only type 2's hinge is drawn, as a red square; afterwards every
// hinge is drawn again as a circle and nothing was stored.
TEST_F(PrzegubyOkna, ShownTypeIsDrawnAloneWhileItsDescriptionIsOpen) {
  TTypPrzegubu kulowy{};
  kulowy.Rodzaj = TRodzajPrzegubu::Teleskopowy;
  kulowy.Zwolnione[0] = 1;
  auto f = Otworz(1.0f, {kulowy}, 2);
  ASSERT_FALSE(f->KoniecProgramu);
  f->SpeedButtonMenu.Click();
  ASSERT_TRUE(f->SpeedButtonMenu.Down());
  f->SpeedButtonPrzeg.Click();
  auto* t1 = dynamic_cast<ui::MenuItem*>(f->FindComponent("PokazTyp1"));
  auto* t2 = dynamic_cast<ui::MenuItem*>(f->FindComponent("PokazTyp2"));
  ASSERT_NE(t1, nullptr);
  ASSERT_NE(t2, nullptr);
  EXPECT_EQ(t1->Caption(), "1.Belkowy/1");
  EXPECT_EQ(t2->Caption(), "2.Teleskopowy");
  const auto przed = E().Pliki().TYG.LiczbaRekordow();
  std::string naglowek;
  std::vector<ui::TRect> kwadraty;
  std::size_t kolka = 0;
  ui::App().ModalHandler = [&](ui::Form& d) {
    if (d.Name() != "TFormOpisPrg") return;
    naglowek = d.Caption();
    for (const ui::DrawOp* o : Plotno(*f).OfKind(ui::DrawKind::Rectangle))
      if (o->Pen.Color == StanEdytora().Rysunek.KolorCzerwony && o->Brush.Color == StanEdytora().Rysunek.KolorJasnozielony)
        kwadraty.push_back(o->Rect);
    kolka = Kolka(*f).size();
    d.SetModalResult(ui::mrOk);
  };
  Plotno(*f).Clear();
  t2->Click();
  EXPECT_EQ(naglowek, "2.Przegub teleskopowy");
  // Type 2 sits at node 3's end of the right column (bar 3, 3 → 4): the
  // square's centre is node 3's sketch point moved in along the bar by
  // the shrink distance.
  ASSERT_EQ(kwadraty.size(), 1u);
  EXPECT_EQ(kwadraty[0].Right - kwadraty[0].Left, 11);
  const ui::TPoint w3 = StanEdytora().Widok.PunktyWezlow[2];
  EXPECT_EQ((kwadraty[0].Left + kwadraty[0].Right - 1) / 2, w3.X);
  EXPECT_GT((kwadraty[0].Top + kwadraty[0].Bottom - 1) / 2, w3.Y);
  EXPECT_EQ(kolka, 0u);
  Plotno(*f).Clear();
  f->Przerysuj();
  EXPECT_EQ(Kolka(*f).size(), 2u);
  EXPECT_EQ(E().Pliki().TYG.LiczbaRekordow(), przed);
}

// "Zadaj przegub" of the full option range offers every stored type by
// the caption "Pokaż typy" gives it. Its type 2 (telescopic) starts the
// bar pick at once: no dialog, no type stored, and the pick popup's
// "Dalsze węzły" is the default item. The right column (bar 3, node 3 →
// node 4) picked and then node 4 clicked puts type 2 at the column's
// second end and offers the pick popup, node 3 then at its first end; a
// click at node 1, no node of the column, assigns nothing and offers
// nothing. A defined type (7, 0,5 m from the end) is shown first in its
// dialog "Przegub definiowany", its freedoms fixed and its distance shown;
// the column, both ends hinged now, may still be picked and its end at
// node 4 takes type 3.
TEST_F(PrzegubyOkna, StoredTypeIsAssignedAgainFromItsSubmenu) {
  TTypPrzegubu teleskopowy{}, definiowany{};
  teleskopowy.Rodzaj = TRodzajPrzegubu::Teleskopowy;
  teleskopowy.Zwolnione[0] = 1;
  definiowany.Rodzaj = TRodzajPrzegubu::Definiowany;
  definiowany.Zwolnione[1] = 1;
  definiowany.Odleglosc = 0.5f;
  auto f = Otworz(1.0f, {teleskopowy, definiowany});
  EdycjaOkna& ed = *f->EdycjaGeometrii;
  f->SpeedButtonMenu.Click();
  ASSERT_TRUE(f->SpeedButtonMenu.Down());
  f->SpeedButtonPrzeg.Click();
  ASSERT_TRUE(ed.ZadajTypPrg.Visible());
  auto* z2 = dynamic_cast<ui::MenuItem*>(f->FindComponent("ZadajTyp2"));
  ASSERT_NE(z2, nullptr);
  EXPECT_EQ(z2->Caption(), "2.Teleskopowy");
  std::vector<std::string> dialogi;
  bool wolne = true, max = false, parametry = false;
  ui::App().ModalHandler = [&](ui::Form& d) {
    dialogi.push_back(d.Caption());
    if (auto* o = dynamic_cast<TFormOpisPrg*>(&d)) {
      wolne = o->GroupBoxPrg.Enabled();
      max = o->SpeedButtonMax.Visible() && o->SpeedButtonMax.Down();
      parametry = o->GroupBoxParam.Visible();
      o->ButtonOK.Click();
    }
  };
  int menu = 0;
  const auto przedMenu = ed.PopupMenuWybor.OnPopup;
  ed.PopupMenuWybor.OnPopup = [&](ui::Component* c) {
    ++menu;
    if (przedMenu) przedMenu(c);
  };
  z2->Click();
  EXPECT_TRUE(dialogi.empty());
  EXPECT_EQ(E().Pliki().TYG.LiczbaRekordow(), 3u);
  EXPECT_EQ(f->StatusBar1.Panels.at(7).Text, "Przeguby - wybierz pręty");
  EXPECT_TRUE(ed.NastepnyWybor.Visible());
  EXPECT_EQ(ed.NastepnyWybor.Caption(), "Dalsze węzły");
  EXPECT_TRUE(ed.NastepnyWybor.Default);
  Kliknij(*f, SrodekPreta(3));
  ASSERT_EQ(E().Edycja.Polecenie, PolecenieEdycji::PrzegubyWezly);
  KliknijWezel(*f, 4);
  EXPECT_EQ(menu, 1);
  KliknijWezel(*f, 3);
  EXPECT_EQ(menu, 2);
  KliknijWezel(*f, 1);
  EXPECT_EQ(menu, 2);
  f->SpeedButtonZakoncz.Click();
  std::vector<TPret> prety;
  ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(prety), StanPliku::Ok);
  ASSERT_EQ(prety.size(), 3u);
  EXPECT_EQ(std::vector<int>({prety[0].Koniec1, prety[0].Koniec2, prety[1].Koniec1, prety[1].Koniec2,
                              prety[2].Koniec1, prety[2].Koniec2}),
            (std::vector<int>{101, 0, 0, 1, 2, 2}));
  f->SpeedButtonPrzeg.Click();
  auto* z3 = dynamic_cast<ui::MenuItem*>(f->FindComponent("ZadajTyp3"));
  ASSERT_NE(z3, nullptr);
  z3->Click();
  EXPECT_EQ(dialogi, (std::vector<std::string>{"Przegub definiowany"}));
  EXPECT_FALSE(wolne);
  EXPECT_TRUE(max);
  EXPECT_TRUE(parametry);
  EXPECT_EQ(E().Pliki().TYG.LiczbaRekordow(), 3u);
  EXPECT_EQ(f->StatusBar1.Panels.at(7).Text, "Przeguby - wybierz pręty");
  Kliknij(*f, SrodekPreta(3));
  ASSERT_EQ(E().Edycja.Polecenie, PolecenieEdycji::PrzegubyWezly);
  KliknijWezel(*f, 4);
  f->SpeedButtonZakoncz.Click();
  ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(prety), StanPliku::Ok);
  ASSERT_EQ(prety.size(), 3u);
  EXPECT_EQ(prety[2].Koniec1, 2);
  EXPECT_EQ(prety[2].Koniec2, 3);
}

// Types 1 (the beam's end at node 3) and 3 (the right column's end at
// node 3) are used, type 2 is not: "Usuń zbędne typy" is offered, and
// after "Tak" the task holds types 1 and 3 as 1 and 2, the column's end
// naming 2 on disk; the menu then offers it no more.
TEST_F(PrzegubyOkna, UnusedHingeTypeIsOfferedAndRemoved) {
  TTypPrzegubu kulowy{}, teleskopowy{};
  kulowy.Rodzaj = TRodzajPrzegubu::Kulowy;
  teleskopowy.Rodzaj = TRodzajPrzegubu::Teleskopowy;
  teleskopowy.Zwolnione[0] = 1;
  auto f = Otworz(0.0f, {kulowy, teleskopowy}, 3);
  EdycjaOkna& ed = *f->EdycjaGeometrii;
  f->SpeedButtonPrzeg.Click();
  ASSERT_TRUE(ed.UsunZbedneTypyPrg.Visible());
  odpowiedzi_ = {true};
  ed.UsunZbedneTypyPrg.Click();
  EXPECT_TRUE(BylKomunikat("Usunąć opis zbędnych typów przegubów?"));
  std::vector<TTypPrzegubu> typy;
  ASSERT_EQ(E().Pliki().TYG.CzytajWszystkie(typy), StanPliku::Ok);
  ASSERT_EQ(typy.size(), 2u);
  EXPECT_EQ(typy[0].Rodzaj, TRodzajPrzegubu::Belkowy);
  EXPECT_EQ(typy[1].Rodzaj, TRodzajPrzegubu::Teleskopowy);
  std::vector<TPret> prety;
  ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(prety), StanPliku::Ok);
  ASSERT_EQ(prety.size(), 3u);
  EXPECT_EQ(prety[1].Koniec2, 1);
  EXPECT_EQ(prety[2].Koniec1, 2);
  f->SpeedButtonPrzeg.Click();
  EXPECT_FALSE(ed.UsunZbedneTypyPrg.Visible());
}

// The calculate command on a frame whose third bar joins two nodes at one
// place: the bar is marked "Zły element" with "Złe elementy" in the middle
// of the sketch and a read-out entry for bar 3, "Szukaj pręta.." is
// ticked, the message says to mend it, and no solver starts.
TEST_F(PrzegubyOkna, ZeroLengthBarStopsTheCalculationAndIsMarked) {
  ASSERT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test", {{0, 0, 0}, {0, 0, 3}, {6, 0, 3}, {6, 0, 3}},
                                         {{1, 2}, {2, 3}, {3, 4}}, {1}));
  auto f = std::make_unique<TFormDane>(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f->SetVisible(true);
  ASSERT_FALSE(f->KoniecProgramu);
  ASSERT_EQ(E().LiczbaPretow(), 3);
  odpowiedzi_ = {true, true, true, true, true};
  Plotno(*f).Clear();
  f->SpeedButtonOblicz.Click();
  EXPECT_TRUE(BylKomunikat("Popraw błędne elementy"));
  EXPECT_TRUE(Napis(*f, "Złe elementy"));
  EXPECT_TRUE(Napis(*f, "Zły element"));
  bool wpis = false;
  for (const TOdczytRysunku& o : E().Opisy.OdczytyRysunku) wpis = wpis || (o.Rodzaj == kOpisPreta && o.Numer == 3);
  EXPECT_TRUE(wpis);
  EXPECT_TRUE(starty_.empty());
  // The bar search is ticked, the plane-element search is not.
  EXPECT_TRUE(f->EdycjaGeometrii->Szukanie->SzukajBelki.Checked());
  EXPECT_FALSE(f->EdycjaGeometrii->Szukanie->SzukajPlaskiego.Checked());
}

// The calculate command on a plate of two unit squares whose nodes 3 and
// 6 were moved onto node 2: element 2 (corners 2, 3, 6, 5) has three
// corners at one place and no area. It is outlined red with one "Zły
// element", "Złe elementy" stands in the middle, "S&zukaj płaskiego.." is
// ticked and no solver starts. An element already found by the search is
// listed once more, as the check appends its own entry.
TEST_F(PrzegubyOkna, DegeneratePlaneElementStopsTheCalculationAndIsMarked) {
  ASSERT_NO_FATAL_FAILURE(ZapiszPlyteDwochGrubosci(folder_.string(), false));
  std::vector<TWezel> w;
  ASSERT_EQ(E().Pliki().WEZ.CzytajWszystkie(w), StanPliku::Ok);
  ASSERT_EQ(w.size(), 6u);
  w[2] = w[5] = {1, 0, 0};
  ASSERT_EQ(E().Pliki().WEZ.ZapiszWszystkie(w), StanPliku::Ok);
  auto f = std::make_unique<TFormDane>(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f->SetVisible(true);
  ASSERT_FALSE(f->KoniecProgramu);
  ASSERT_EQ(E().ElementyPlaskie.size(), 2u);
  TOdczytRysunku znaleziony{};
  znaleziony.Rodzaj = kPlaskiZnaleziony;
  znaleziony.Numer = 2;
  E().Opisy.OdczytyRysunku.push_back(znaleziony);
  odpowiedzi_ = {true, true, true, true, true};
  Plotno(*f).Clear();
  f->SpeedButtonOblicz.Click();
  EXPECT_TRUE(BylKomunikat("Popraw błędne elementy"));
  EXPECT_TRUE(Napis(*f, "Złe elementy"));
  const std::vector<std::string> t = Plotno(*f).Texts();
  EXPECT_EQ(std::count(t.begin(), t.end(), std::string("Zły element")), 1);
  int wpisy = 0;
  for (const TOdczytRysunku& o : E().Opisy.OdczytyRysunku) wpisy += o.Rodzaj == kPlaskiZnaleziony && o.Numer == 2;
  EXPECT_EQ(wpisy, 2);
  // The outline of element 2 in red, 3 pixels wide.
  const ui::TPoint srodek = StanEdytora().Widok.PunktySrodkowPlaskich.at(1);
  bool obrys = false;
  for (const ui::DrawOp* o : Plotno(*f).OfKind(ui::DrawKind::Polyline))
    if (o->Pen.Width == 3 && o->Pen.Color == StanEdytora().Rysunek.KolorCzerwony && !o->Points.empty() &&
        std::abs(o->Points[0].X - srodek.X) < 40)
      obrys = true;
  EXPECT_TRUE(obrys);
  EXPECT_TRUE(starty_.empty());
  EXPECT_TRUE(f->EdycjaGeometrii->Szukanie->SzukajPlaskiego.Checked());
  EXPECT_FALSE(f->EdycjaGeometrii->Szukanie->SzukajBelki.Checked());
}

// "Opis pręta", then a click on the beam (bar 2, nodes 2 and 3, 6 m,
// material 1, section 1): its description in a yellow box and the numbers
// of its end nodes. A bar with neither material nor section has three
// lines: number, nodes, length.
TEST_F(PrzegubyOkna, PickedBarIsDescribed) {
  auto f = Otworz(0);
  ASSERT_FALSE(f->KoniecProgramu);
  auto* opis = dynamic_cast<ui::MenuItem*>(f->FindComponent("OpisBelki"));
  ASSERT_NE(opis, nullptr);
  opis->Click();
  EXPECT_EQ(f->StatusBar1.Panels.at(7).Text, "Opis elementu - wybierz element");
  Plotno(*f).Clear();
  Kliknij(*f, SrodekPreta(2));
  for (const char* t : {"Nr: 2", "2 - 3", "Mat:1;Prz:1", "L=6[m]", "2", "3"}) EXPECT_TRUE(Napis(*f, t)) << t;
  EXPECT_FALSE(StanEdytora().Rysunek.Skurczone);
  TPret& p = E().ElementyPretowe[0];
  p.Material = p.Przekroj = 0;
  EXPECT_EQ(LinieOpisuPreta(E(), 1), (std::vector<std::string>{"Nr: 1", "1 - 2", "L=3[m]"}));
  p.Material = 2;
  p.Material2 = 3;
  p.Przekroj = 1;
  p.Przekroj2 = 4;
  EXPECT_EQ(LinieOpisuPreta(E(), 1)[2], "Mat:2/3;Prz:1/4");
}

// "Pokaż przeguby" flips header byte 238 (written at once): a byte of 2
// counts as shown and becomes 0, the next click makes it 1; the hinge
// circles go and come back with it.
TEST_F(PrzegubyOkna, ShowHingesTurnsTheMarkersOffAndOn) {
  auto f = Otworz(1.0f);
  ASSERT_FALSE(f->KoniecProgramu);
  E().Naglowek().PokazPrzeguby = 2;
  EdycjaOkna& ed = *f->EdycjaGeometrii;
  f->SpeedButtonPrzeg.Click();
  EXPECT_TRUE(ed.PokazPrzeguby.Visible());
  EXPECT_FALSE(ed.PokazPrzeguby.Checked());
  Plotno(*f).Clear();
  ed.PokazPrzeguby.Click();
  EXPECT_EQ(NaglowekZPliku().PokazPrzeguby, 0);
  EXPECT_TRUE(Kolka(*f).empty());
  Plotno(*f).Clear();
  ed.PokazPrzeguby.Click();
  EXPECT_EQ(NaglowekZPliku().PokazPrzeguby, 1);
  EXPECT_EQ(Kolka(*f).size(), 1u);
  f->SpeedButtonPrzeg.Click();
  EXPECT_TRUE(ed.PokazPrzeguby.Checked());
}

// "[E] Usuń odczyty" of the pick popup shows only while read-outs exist
// and takes them all off the sketch; the read-out pick goes on.
TEST_F(PrzegubyOkna, PickPopupRemovesTheReadOuts) {
  auto f = Otworz(1.0f);
  ASSERT_FALSE(f->KoniecProgramu);
  EdycjaOkna& ed = *f->EdycjaGeometrii;
  ed.OdczytPrg.Click();
  ed.PopupMenuWybor.Popup(10, 10);
  EXPECT_FALSE(ed.UsunOdczytyWybor.Visible());
  Kliknij(*f, SrodekPreta(2));
  ed.PopupMenuWybor.Popup(10, 10);
  ASSERT_TRUE(ed.UsunOdczytyWybor.Visible());
  Plotno(*f).Clear();
  ed.UsunOdczytyWybor.Click();
  EXPECT_TRUE(E().Opisy.OdczytyRysunku.empty());
  EXPECT_FALSE(Napis(*f, "1.Belkowy"));
  EXPECT_NE(E().Edycja.Polecenie, PolecenieEdycji::Brak);
}

// "Usuń wszystkie" of the hinge menu ("Tak" to its question) takes the
// hinge read-outs off the sketch with the hinges; the end-zone read-out
// stays, as the end zone does.
TEST_F(PrzegubyOkna, DeletingAllHingesTakesTheirReadOutsOff) {
  auto f = Otworz(1.0f);
  ASSERT_FALSE(f->KoniecProgramu);
  EdycjaOkna& ed = *f->EdycjaGeometrii;
  ed.OdczytPrg.Click();
  Kliknij(*f, SrodekPreta(2));
  f->SpeedButtonZakoncz.Click();
  ed.OdczytKoncow.Click();
  Kliknij(*f, SrodekPreta(1));
  f->SpeedButtonZakoncz.Click();
  ASSERT_EQ(E().Opisy.OdczytyRysunku.size(), 2u);
  odpowiedzi_ = {true};
  ed.UsunWszystkiePrg.Click();
  ASSERT_EQ(E().Opisy.OdczytyRysunku.size(), 1u);
  EXPECT_EQ(E().Opisy.OdczytyRysunku[0].Rodzaj, kOdczytKonca);
  EXPECT_FALSE(Istnieje("TYG"));
}

// "Pokaż końce": the end zone of 0.4 m at the foot of the 3 m left column
// is marked by a square 0.4 m up the column from node 1; a zone of 0.75 m,
// a quarter of the column, is taken off it with the message.
TEST_F(PrzegubyOkna, EndZonesAreMarkedAndTooLongOnesTakenOff) {
  auto f = Otworz(1.0f);
  ASSERT_FALSE(f->KoniecProgramu);
  EdycjaOkna& ed = *f->EdycjaGeometrii;
  ed.PopupMenuPrety.Popup(10, 10);
  ASSERT_TRUE(ed.PokazKonceItem.Visible());
  Plotno(*f).Clear();
  ed.PokazKonceItem.Click();
  EXPECT_TRUE(ed.PokazKonceItem.Checked());
  std::vector<ui::TRect> kwadraty;
  for (const ui::DrawOp* o : Plotno(*f).OfKind(ui::DrawKind::Rectangle))
    if (o->Brush.Color == StanEdytora().Rysunek.KolorJasnozielony) kwadraty.push_back(o->Rect);
  ASSERT_EQ(kwadraty.size(), 1u);
  const double S = StanEdytora().Widok.SkalaRysunku * StanEdytora().Widok.Powiekszenie;
  const ui::TPoint w1 = StanEdytora().Widok.PunktyWezlow[0];
  const double cx = (kwadraty[0].Left + kwadraty[0].Right) / 2.0, cy = (kwadraty[0].Top + kwadraty[0].Bottom) / 2.0;
  EXPECT_NEAR(cx, w1.X, 0.5);
  EXPECT_NEAR(w1.Y - cy, 0.4 * S, 1.0);
  EXPECT_FALSE(BylKomunikat("Końce w zbyt krótkich elementach"));

  ASSERT_EQ(E().Pliki().KON.ZapiszWszystkie(std::vector<TKoniecPreta>{{0.75, 1, 0.5}}), StanPliku::Ok);
  f->Przerysuj();
  EXPECT_TRUE(BylKomunikat("Końce w zbyt krótkich elementach"));
  EXPECT_EQ(E().ElementyPretowe[0].Koniec1, 0);
}

// A plate of four 1 m squares (nodes 1…9 row by row in XY) with line
// hinges at nodes 2, 5 and 8 along x = 1: "Przegub krzyżowy" (after its
// information) flags node 5's hinge, which gets its second circle of twice
// the radius; "Usuń wybrane" then picks nodes, and node 2's hinge goes
// from the file while the others stay.
TEST_F(PrzegubyOkna, PlateLineHingesAreMarkedAsCrossingsAndDeletedAtNodes) {
  std::vector<TPrzegubLiniowy> pgp(3, TPrzegubLiniowy{});
  pgp[0].Wezel = 2;
  pgp[1].Wezel = 5;
  pgp[2].Wezel = 8;
  std::unique_ptr<TFormDane> f;
  ASSERT_NO_FATAL_FAILURE(OtworzPlyte(f, pgp));
  PlikiZadania pl = E().Pliki();
  ASSERT_EQ(E().LiczbaPlaskich(), 4);
  EdycjaOkna& ed = *f->EdycjaGeometrii;
  f->SpeedButtonPrzeg.Click();
  ASSERT_TRUE(ed.KrzyzowyPrg.Visible());
  ASSERT_TRUE(ed.UsunWybranePrg.Visible());
  ed.KrzyzowyPrg.Click();
  EXPECT_TRUE(BylKomunikat("Przeguby krzyżowe są tylko"));
  EXPECT_EQ(f->StatusBar1.Panels.at(7).Text, "Wybierz przegub");
  Plotno(*f).Clear();
  KliknijWezel(*f, 5);
  std::vector<TPrzegubLiniowy> z;
  ASSERT_EQ(pl.PGP.CzytajWszystkie(z), StanPliku::Ok);
  ASSERT_EQ(z.size(), 3u);
  EXPECT_EQ(z[0].Skrzyzowanie, 0);
  EXPECT_EQ(z[1].Skrzyzowanie, 1);
  EXPECT_EQ(z[2].Skrzyzowanie, 0);
  const int d = E().Naglowek().IkonyPrzegubow;
  const ui::TPoint w5 = StanEdytora().Widok.PunktyWezlow[4];
  bool duze = false;
  for (const ui::DrawOp* o : Plotno(*f).OfKind(ui::DrawKind::Ellipse))
    duze = duze || (o->Rect.Left == w5.X - 2 * d && o->Rect.Right == w5.X + 2 * d + 1);
  EXPECT_TRUE(duze);
  f->SpeedButtonZakoncz.Click();

  ed.UsunWybranePrg.Click();
  EXPECT_EQ(f->StatusBar1.Panels.at(7).Text, "Usuwanie przegubów - wybierz węzły");
  KliknijWezel(*f, 2);
  ASSERT_EQ(pl.PGP.CzytajWszystkie(z), StanPliku::Ok);
  ASSERT_EQ(z.size(), 2u);
  EXPECT_EQ(z[0].Wezel, 5);
  EXPECT_EQ(z[1].Wezel, 8);
}

// "Zadaj przeguby" of the plate: a segment from node 2 (1, 0) to node 8
// (1, 2) makes the line 2, 5, 8 at 90°; a second from node 4 (0, 1) to
// node 6 (2, 1) crosses it at node 5, which is flagged after "Tak" to the
// question, and adds nodes 4 and 6 at 0°. "Nie" to the same question in a
// second run clears every crossing flag.
TEST_F(PrzegubyOkna, PlateHingeLinesFromSegmentPicksAskAboutTheirCrossing) {
  for (const bool tak : {true, false}) {
    SCOPED_TRACE(tak ? "Tak" : "Nie");
    std::unique_ptr<TFormDane> f;
    ASSERT_NO_FATAL_FAILURE(OtworzPlyte(f, {}));
    EdycjaOkna& ed = *f->EdycjaGeometrii;
    f->SpeedButtonPrzeg.Click();
    ASSERT_TRUE(ed.PlytowyPrg.Visible());
    EXPECT_FALSE(ed.SlizgowyPrg.Visible());
    ed.PlytowyPrg.Click();
    EXPECT_EQ(f->StatusBar1.Panels.at(7).Text, "Przeguby - wybierz węzły");
    KliknijWezel(*f, 2);
    KliknijWezel(*f, 8);
    odpowiedzi_ = {tak};
    KliknijWezel(*f, 4);
    KliknijWezel(*f, 6);
    EXPECT_TRUE(BylKomunikat("Czy linie przegubów się krzyżują?"));
    f->SpeedButtonZakoncz.Click();
    std::vector<TPrzegubLiniowy> z;
    ASSERT_EQ(E().Pliki().PGP.CzytajWszystkie(z), StanPliku::Ok);
    const struct {
      std::int32_t wezel;
      double kierunek;
      std::uint8_t skrzyzowanie;
    } oczekiwane[] = {{2, std::numbers::pi / 2, 0}, {5, std::numbers::pi / 2, tak ? std::uint8_t{1} : std::uint8_t{0}},
                      {8, std::numbers::pi / 2, 0}, {4, 0, 0}, {6, 0, 0}};
    ASSERT_EQ(z.size(), std::size(oczekiwane));
    for (std::size_t i = 0; i < z.size(); ++i) {
      EXPECT_EQ(z[i].Wezel, oczekiwane[i].wezel) << i;
      EXPECT_NEAR(z[i].Kierunek, oczekiwane[i].kierunek, 1e-12) << i;
      EXPECT_EQ(z[i].Skrzyzowanie, oczekiwane[i].skrzyzowanie) << i;
    }
    f.reset();
  }
}

// The same shell: while "Podziel pasmo" picks plane elements along the
// strip's axis the hinge at the bar's end is not drawn, though the bar is;
// once the pick ends it is drawn again.
TEST_F(PrzegubyOkna, BarEndHingesAreHiddenWhilePlaneElementsArePicked) {
  std::unique_ptr<TFormDane> f;
  ASSERT_NO_FATAL_FAILURE(OtworzPlyte(f, {}, true));
  Plotno(*f).Clear();
  f->Przerysuj();
  ASSERT_EQ(Kolka(*f).size(), 1u);
  f->Siatka->PodzielPasmo.Click();
  ASSERT_TRUE(E().Edycja.WyborPlaskich);
  Plotno(*f).Clear();
  f->Przerysuj();
  EXPECT_TRUE(Kolka(*f).empty());
  const ui::TPoint w3 = StanEdytora().Widok.PunktyWezlow[2], w10 = StanEdytora().Widok.PunktyWezlow[9];
  bool pret = false;
  for (const ui::DrawOp* o : Plotno(*f).OfKind(ui::DrawKind::LineTo)) {
    const ui::TPoint a = o->Points.at(0), b = o->Points.at(1);
    pret = pret || (a == w3 && b == w10) || (a == w10 && b == w3);
  }
  EXPECT_TRUE(pret);
  f->SpeedButtonZakoncz.Click();
  Plotno(*f).Clear();
  f->Przerysuj();
  EXPECT_EQ(Kolka(*f).size(), 1u);
}

// A shell of the four 1 m squares (nodes 1…9 row by row in XY) with a bar
// from node 3 (2, 0) to node 10 (3, 0) hinged (type 1) at node 10.
// "Obiektowy.." asks whether bars or shells take it; "Powłoki" shows the
// plane elements alone and, after the description in global axes (the
// rotation about Z released), picks plane elements with the bar-end hinges
// hidden. The click inside element 2 (nodes 2, 3, 6, 5) outlines it and
// offers its four nodes: node 3 and node 5 join element 2 by type 2 (one
// record each, a second click on node 3 adds none); node 1, not a node of
// element 2, is not offered. "Nowe płaskie" picks element 1 by a window
// and joins node 1 to it by the same type. "Pręty" instead puts type 2 at
// node 10's end of the bar.
TEST_F(PrzegubyOkna, ObjectHingeJoinsThePickedPlaneElementsToTheirNodes) {
  for (const bool powloki : {true, false}) {
    SCOPED_TRACE(powloki ? "Powłoki" : "Pręty");
    // Each run from a fresh editor: the view keeps the kind chosen before.
    NowyStart();
    UstawZadanie(StanEdytora(), (folder_ / "Test").string());
    std::unique_ptr<TFormDane> f;
    ASSERT_NO_FATAL_FAILURE(OtworzPlyte(f, {}, true));
    EdycjaOkna& ed = *f->EdycjaGeometrii;
    // Before the command the bar's hinge is drawn.
    Plotno(*f).Clear();
    f->Przerysuj();
    EXPECT_EQ(Kolka(*f).size(), 1u);
    f->SpeedButtonPrzeg.Click();
    ASSERT_TRUE(ed.ObiektowyPrg.Visible());
    std::vector<std::string> napisy;
    bool max = true;
    ui::App().ModalHandler = [&](ui::Form& d) {
      auto* o = dynamic_cast<TFormOpisPrg*>(&d);
      if (o == nullptr) return;
      for (ui::CheckBox* b : {&o->CheckBoxX, &o->CheckBoxY, &o->CheckBoxZ, &o->CheckBoxXx, &o->CheckBoxYy, &o->CheckBoxZz})
        napisy.push_back(b->Caption());
      max = o->SpeedButtonMax.Visible();
      o->CheckBoxZz.SetChecked(true);
      o->ButtonOK.Click();
    };
    odpowiedzi_ = {!powloki};
    ed.ObiektowyPrg.Click();
    EXPECT_TRUE(BylKomunikat("Wybierz powłoki lub pręty"));
    EXPECT_EQ(napisy, (std::vector<std::string>{"Przesuw po X", "Przesuw po Y", "Przesuw po Z", "Obrót wokół X",
                                                "Obrót wokół Y", "Obrót wokół Z"}));
    EXPECT_FALSE(max);
    const auto typy = [&] {
      std::vector<TTypPrzegubu> t;
      EXPECT_EQ(E().Pliki().TYG.CzytajWszystkie(t), StanPliku::Ok);
      return t;
    }();
    ASSERT_EQ(typy.size(), 2u);
    EXPECT_EQ(typy[1].Rodzaj, TRodzajPrzegubu::Obiektowy);
    EXPECT_EQ(std::vector<int>(typy[1].Zwolnione, typy[1].Zwolnione + 6), (std::vector<int>{0, 0, 0, 0, 0, 1}));
    if (!powloki) {
      EXPECT_TRUE(f->TylkoBelki.Checked());
      EXPECT_EQ(f->StatusBar1.Panels.at(7).Text, "Przeguby - wybierz pręty");
      Kliknij(*f, SrodekPreta(1));
      ASSERT_EQ(E().Edycja.Polecenie, PolecenieEdycji::PrzegubyWezly);
      KliknijWezel(*f, 10);
      f->SpeedButtonZakoncz.Click();
      std::vector<TPret> prety;
      ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(prety), StanPliku::Ok);
      ASSERT_EQ(prety.size(), 1u);
      EXPECT_EQ(prety[0].Koniec1, 0);
      EXPECT_EQ(prety[0].Koniec2, 2);
      EXPECT_FALSE(E().Pliki().PGO.Istnieje());
      f.reset();
      continue;
    }
    EXPECT_TRUE(f->TylkoPlyty.Checked());
    EXPECT_EQ(f->StatusBar1.Panels.at(7).Text, "Przeguby - wybierz płaskie");
    Plotno(*f).Clear();
    f->Przerysuj();
    EXPECT_TRUE(Kolka(*f).empty());
    Kliknij(*f, SrodekNaSzkicu({2, 3, 6, 5}));
    ASSERT_EQ(E().Edycja.Polecenie, PolecenieEdycji::PrzegubyWezly);
    Plotno(*f).Clear();
    f->Przerysuj();
    int zarysy = 0;
    for (const ui::DrawOp* o : Plotno(*f).OfKind(ui::DrawKind::Polyline))
      if (o->Pen.Color == ui::clNavy && o->Pen.Width == 2) ++zarysy;
    EXPECT_EQ(zarysy, 1);
    for (int w : {1, 3, 5, 3}) KliknijWezel(*f, w);
    // "Nowe płaskie": element 1 (nodes 1, 2, 5, 4) picked by a window round
    // its centre, and node 1 joined to it by the same type.
    ASSERT_TRUE(ed.NowaWartoscWybor.Visible());
    EXPECT_EQ(ed.NowaWartoscWybor.Caption(), "Nowe płaskie");
    ed.NowaWartoscWybor.Click();
    EXPECT_EQ(E().Edycja.Polecenie, PolecenieEdycji::PrzegubyPrety);
    EXPECT_EQ(f->StatusBar1.Panels.at(7).Text, "Przeguby - wybierz płaskie");
    const ui::TPoint c1 = SrodekNaSzkicu({1, 2, 5, 4});
    f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, c1.X - 5, c1.Y - 5);
    f->PaintBoxSzkic.MouseMove(0, c1.X + 5, c1.Y + 5);
    f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, c1.X + 5, c1.Y + 5);
    ASSERT_EQ(E().Edycja.Polecenie, PolecenieEdycji::PrzegubyWezly);
    KliknijWezel(*f, 1);
    f->SpeedButtonZakoncz.Click();
    std::vector<TPrzegubObiektowy> pgo;
    ASSERT_EQ(E().Pliki().PGO.CzytajWszystkie(pgo), StanPliku::Ok);
    ASSERT_EQ(pgo.size(), 3u);
    EXPECT_EQ(std::make_tuple(pgo[0].Wezel, pgo[0].Element, int{pgo[0].Typ}), std::make_tuple(3, 2, 2));
    EXPECT_EQ(std::make_tuple(pgo[1].Wezel, pgo[1].Element, int{pgo[1].Typ}), std::make_tuple(5, 2, 2));
    EXPECT_EQ(std::make_tuple(pgo[2].Wezel, pgo[2].Element, int{pgo[2].Typ}), std::make_tuple(1, 1, 2));
    // After the command each hinge is marked by a red circle at its corner.
    Plotno(*f).Clear();
    f->Przerysuj();
    int kolka = 0;
    for (const ui::DrawOp* o : Plotno(*f).OfKind(ui::DrawKind::Ellipse))
      if (o->Pen.Color == StanEdytora().Rysunek.KolorCzerwony && o->Pen.Width == 2) ++kolka;
    EXPECT_EQ(kolka, 3);
    f.reset();
  }
}

}  // namespace
}  // namespace qd6::edytor::test
