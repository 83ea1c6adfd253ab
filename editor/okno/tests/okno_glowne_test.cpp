// The main window with the example portal: what the first activation takes
// from the settings and the task (the pick slack, the load-symbol lengths,
// the construction axes of .OSP, the support changes of an accidental-load
// task), the keys E, Ctrl+E, O and W, and the supports menu's twin of
// "[P] Podpory".
#include <algorithm>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <numbers>
#include <set>

#include "common/rekordy_modelu.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_podpor.h"
#include "common/rodzaj_obliczen.h"
#include "editor/okno/okno_brzegu.h"
#include "editor/okno/obciazenia/panel_obciazen.h"
#include "editor/okno/edycja/zamiana_pretow_okna.h"
#include "editor/okno/obciazenia/usun_schematy.h"
#include "editor/okno/podpory/podpory_okna.h"
#include "editor/cofanie.h"
#include "editor/edycja/edycja.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/edycja/szukanie_okna.h"
#include "editor/okno/przekroje/przekroje_okna.h"
#include "editor/edycja/ustawienia_wyboru.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/okno/edycja/odczyty_wspolrzednych.h"
#include "editor/okno/tests/okno_testowe.h"
#include "testy_wsparcie/bajty_pliku.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {
namespace {

const std::string kClose = std::string(KluczBazowy) + "\\CLOSE";

class OknoGlowne : public TestOkna {
 protected:
  // "Czytaj wsp." with a click on each of the nodes, then "Zakończ".
  static void CzytajWspolrzedne(TFormDane& f, std::initializer_list<int> wezly) {
    f.EdycjaGeometrii->CzytajWsp->Click();
    for (int n : wezly) {
      const ui::TPoint p = StanEdytora().Widok.PunktyWezlow[n - 1];
      f.PaintBoxSzkic.MouseDown(ui::mbLeft, 0, p.X, p.Y);
      f.PaintBoxSzkic.MouseUp(ui::mbLeft, 0, p.X, p.Y);
    }
    f.SpeedButtonZakoncz.Click();
  }
  // The portal written anew, its beam hinged at node 2 (and at node 3 too
  // with `oba`) by a hinge type that releases ry.
  void RamaZPrzegubamiBelki(bool oba) {
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
    std::vector<TPret> prety;
    ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(prety), StanPliku::Ok);
    prety[1].Koniec1 = 1;
    if (oba) prety[1].Koniec2 = 1;
    ASSERT_EQ(E().Pliki().BEL.ZapiszWszystkie(prety), StanPliku::Ok);
    TTypPrzegubu t{};
    t.Rodzaj = TRodzajPrzegubu::Belkowy;
    t.Zwolnione[4] = 1;  // ry
    ASSERT_EQ(E().Pliki().TYG.ZapiszWszystkie(std::vector<TTypPrzegubu>{t}), StanPliku::Ok);
  }
  // Two triangles ABC and BAD on the edge AB, A (0,0,0), B (1,0,0),
  // C (0.5,1,0) and D, in a model of the type, shown by the view matrix
  // when one is given; the main window open on them.
  std::unique_ptr<TFormDane> OtworzDwaTrojkaty(TypModeluZadania typ, const TWezel& d, const double* widok = nullptr) {
    EXPECT_TRUE(
        przyklad::ZapiszRamePlaska(folder_.string(), "Test", {{0, 0, 0}, {1, 0, 0}, {0.5, 1, 0}, d}, {}, {1, 2}));
    TNaglowekZadania h = NaglowekZPliku();
    h.TypModelu = typ;
    h.LiczbaPlaskich = 2;
    if (widok) std::copy(widok, widok + 9, h.MacierzWidoku);
    TElementPlaski a{}, b{};
    a.Wezly[0] = 1, a.Wezly[1] = 2, a.Wezly[2] = 3, a.Material = 1;
    b.Wezly[0] = 2, b.Wezly[1] = 1, b.Wezly[2] = 4, b.Material = 1;
    EXPECT_EQ(E().Pliki().PLY.ZapiszWszystkie(std::vector<TElementPlaski>{a, b}), StanPliku::Ok);
    EXPECT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    auto f = std::make_unique<TFormDane>(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f->SetVisible(true);
    return f;
  }
  static ui::RecordingCanvas& Plotno(TFormDane& f) { return dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas()); }
  // The dashed fuchsia lines of the last drawing.
  static std::vector<const ui::DrawOp*> LinieOsi(TFormDane& f) {
    std::vector<const ui::DrawOp*> v;
    for (const ui::DrawOp* o : Plotno(f).OfKind(ui::DrawKind::LineTo))
      if (o->Pen.Color == ui::clFuchsia && o->Pen.Style == ui::psDash) v.push_back(o);
    return v;
  }
  static int IleTekstow(TFormDane& f, const std::string& t) {
    int n = 0;
    for (const std::string& s : Plotno(f).Texts()) n += s == t;
    return n;
  }
};

// The settings' click slack: a click 8 pixels beside node 3 picks it for its
// coordinates with a slack of 10 pixels, and misses it with the usual 3.
TEST_F(OknoGlowne, ClickSlackComesFromTheSettings) {
  for (const auto& [luz, trafia] : {std::pair{"10", true}, std::pair{"", false}}) {
    SCOPED_TRACE(std::string("Klick=") + luz);
    NowyStart();
    ASSERT_TRUE(ZapiszTekstRejestru(kClose, "Klick", luz));
    auto f = OtworzRame();
    f->EdycjaGeometrii->CzytajWsp->Click();
    const ui::TPoint p = StanEdytora().Widok.PunktyWezlow[2];
    f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, p.X + 8, p.Y);
    f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, p.X + 8, p.Y);
    const auto& lista = E().Opisy.OdczytyRysunku;
    ASSERT_EQ(lista.size(), trafia ? 1u : 0u);
    if (trafia) { EXPECT_EQ(lista[0].Numer, 3); }
  }
}

// The length of the largest point-force arrow is the setting IkonaSS: 60
// pixels draw the head of a force 30 pixels farther from its node than the
// usual 30 (the arrow stands off its node by a gap of its own).
TEST_F(OknoGlowne, PointForceArrowLengthComesFromTheSettings) {
  double odleglosc[2] = {};
  int i = 0;
  for (const char* ikona : {"", "60"}) {
    SCOPED_TRACE(std::string("IkonaSS=") + ikona);
    NowyStart();
    ASSERT_TRUE(ZapiszTekstRejestru(kClose, "IkonaSS", ikona));
    auto f = OtworzRame();
    ASSERT_TRUE(obciazenia::NowySchemat(E(), E().Naglowek().LiczbaSchematow + 1));
    ASSERT_TRUE(obciazenia::PrzylozSilySkupione(E(), {2}, {10, 0, 0}));
    Plotno(*f).Clear();
    f->Przerysuj();
    // The head of the horizontal force at node 2: the farthest tip of the red
    // three-point outlines drawn on the node's level.
    const ui::TPoint w = StanEdytora().Widok.PunktyWezlow[1];
    for (const ui::DrawOp* o : Plotno(*f).OfKind(ui::DrawKind::Polyline))
      if (o->Points.size() == 4 && o->Pen.Color == StanEdytora().Rysunek.KolorCzerwony && std::abs(o->Points[1].Y - w.Y) <= 1)
        odleglosc[i] = std::max(odleglosc[i], std::hypot(o->Points[1].X - w.X, o->Points[1].Y - w.Y));
    ++i;
  }
  ASSERT_GT(odleglosc[0], 20);
  EXPECT_NEAR(odleglosc[1] - odleglosc[0], 60 - 30, 2.0);
}

// The portal (0,0)–(0,3)–(6,3)–(6,0) seen in the XZ plane, with an axis
// plane x = 2, a level z = 1.5, the plane of the frame itself (y = 0) and an
// oblique plane through the frame's diagonal. The activation ticks "[O]
// Pokaż osie"; the sketch shows a vertical line a third of the way from
// node 1 to node 4, a horizontal one half-way up the columns, an oblique
// one along the line through nodes 1 and 3 past both of them, no line of
// the frame's own plane, each name in two boxes; key O switches them off.
TEST_F(OknoGlowne, ConstructionAxesAreDrawnInAFlatViewAndKeyOSwitchesThem) {
  auto os = [](const char* nazwa, TWezel a, TWezel b, TWezel c) {
    TOsKonstrukcyjna o{};
    o.Nazwa.Ustaw(nazwa);
    const TWezel p[3] = {a, b, c};
    for (int k = 0; k < 3; ++k) {
      o.Punkty[k][0] = p[k].x;
      o.Punkty[k][1] = p[k].y;
      o.Punkty[k][2] = p[k].z;
    }
    return o;
  };
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  ASSERT_EQ(E().Pliki().OSP.ZapiszWszystkie(std::vector<TOsKonstrukcyjna>{
                os("A", {2, 0, 0}, {2, 1, 0}, {2, 0, 1}), os("B", {0, 0, 1.5}, {1, 0, 1.5}, {0, 1, 1.5}),
                os("C", {0, 0, 0}, {1, 0, 0}, {0, 0, 1}), os("D", {0, 0, 0}, {6, 0, 3}, {0, 1, 0})}),
            StanPliku::Ok);
  auto f = OtworzRame();
  ASSERT_EQ(E().Naglowek().RzutPlaski, 2);
  EXPECT_TRUE(f->PokazOsie.Checked());
  Plotno(*f).Clear();
  f->Przerysuj();
  const auto& w = StanEdytora().Widok.PunktyWezlow;
  const double xA = w[0].X + (w[3].X - w[0].X) * 2.0 / 6.0;
  const double yB = w[0].Y + (w[1].Y - w[0].Y) * 0.5;
  int pionowe = 0, poziome = 0, ukosne = 0;
  for (const ui::DrawOp* o : LinieOsi(*f)) {
    const ui::TPoint a = o->Points[0], b = o->Points[1];
    if (a.X == b.X) {
      ++pionowe;
      EXPECT_NEAR(a.X, xA, 1.0);
      EXPECT_LT(std::min(a.Y, b.Y), w[1].Y);  // across the whole frame height
      EXPECT_GT(std::max(a.Y, b.Y), w[0].Y);
    } else if (a.Y == b.Y) {
      ++poziome;
      EXPECT_NEAR(a.Y, yB, 1.0);
      EXPECT_LT(std::min(a.X, b.X), w[0].X);
      EXPECT_GT(std::max(a.X, b.X), w[3].X);
    } else {
      ++ukosne;
      // Both ends on the line through nodes 1 and 3, beyond them.
      const double dx = w[2].X - w[0].X, dy = w[2].Y - w[0].Y, l = std::hypot(dx, dy);
      for (const ui::TPoint p : {a, b}) EXPECT_NEAR(((p.X - w[0].X) * dy - (p.Y - w[0].Y) * dx) / l, 0.0, 1.5);
      EXPECT_LT(std::min(a.X, b.X), w[0].X);
      EXPECT_GT(std::max(a.X, b.X), w[2].X);
    }
  }
  EXPECT_EQ(pionowe, 1);
  EXPECT_EQ(poziome, 1);
  EXPECT_EQ(ukosne, 1);
  for (const char* n : {"A", "B", "D"}) EXPECT_EQ(IleTekstow(*f, n), 2) << n;
  EXPECT_EQ(IleTekstow(*f, "C"), 0);

  Plotno(*f).Clear();
  Klawisz(*f, 'o');
  EXPECT_FALSE(f->PokazOsie.Checked());
  EXPECT_TRUE(LinieOsi(*f).empty());
  Plotno(*f).Clear();
  Klawisz(*f, 'o');
  EXPECT_EQ(LinieOsi(*f).size(), 3u);

  // In an axonometric view no axis is drawn, and O only asks for a flat view.
  f->PionowaClick(3);
  Plotno(*f).Clear();
  f->Przerysuj();
  EXPECT_TRUE(LinieOsi(*f).empty());
  Plotno(*f).Clear();
  Klawisz(*f, 'o');
  EXPECT_TRUE(f->PokazOsie.Checked());
  EXPECT_NE(Plotno(*f).FindText("Pokaż model w rzucie"), nullptr);
}

// An accidental-load task opened read-only, with two cases and a support
// change of case 2 (node 1 loses its x support): after the information the
// first case's number "[W]Nr: 1" and its arrows show in place of
// "Elementy" and "Węzły"; node 1's supports are drawn as usual. Key W steps
// to case 2: its removed direction turns silver and "Usunięte podpory" is
// written; no case is opened, nothing is saved, and "Zamknij" stays usable.
TEST_F(OknoGlowne, AccidentalLoadTaskShowsTheSupportChangesOfItsCases) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  TNaglowekZadania h = NaglowekZPliku();
  h.RodzajObliczen = static_cast<std::uint8_t>(RodzajObliczenZadania::ObciazeniaWyjatkowe);
  h.ZarysowanaPlyta = 1;
  h.LiczbaSchematow = 2;
  h.AktualnySchemat = 0;
  h.ModelZmieniony = 0;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  ASSERT_EQ(E().Pliki().WAR.ZapiszWszystkie(std::vector<TSchematObciazen>(2)), StanPliku::Ok);
  TZmianaPodporWSchemacie z{};
  z.Schemat = 2, z.Wezel = 1, z.Skladowe[0] = -1;
  ASSERT_EQ(E().Pliki().ZMP.ZapiszWszystkie(std::vector<TZmianaPodporWSchemacie>{z}), StanPliku::Ok);
  const auto war = fs::last_write_time(Plik("WAR"));
  const auto zmp = fs::last_write_time(Plik("ZMP"));
  auto f = std::make_unique<TFormDane>(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f->SetVisible(true);
  ASSERT_FALSE(f->KoniecProgramu);
  bool informacja = false;
  for (const auto& k : komunikaty_)
    informacja = informacja || (k.Linia1 == "Sprawdź podpory i uruchom obliczenia" && k.Linia2 == "lub przejdź do wyników");
  EXPECT_TRUE(informacja);
  PanelObciazen& p = *f->PrzyciskiObciazen;
  EXPECT_TRUE(f->PanelObc.Visible());
  EXPECT_EQ(p.LabelNrObc.Caption(), "[W]Nr: 1");
  EXPECT_TRUE(p.UpDownNrObc.Visible());
  EXPECT_FALSE(p.ButtonKoniecObc.Visible());
  EXPECT_FALSE(p.SpeedButtonSilyS.Visible());
  // The row covers only the slots of the two buttons a read-only task hides.
  EXPECT_FALSE(f->SpeedButtonElem.Visible());
  EXPECT_FALSE(f->SpeedButtonWezly.Visible());
  EXPECT_GE(f->PanelObc.Top(), f->SpeedButtonElem.Top());
  EXPECT_LE(f->PanelObc.Top() + f->PanelObc.Height(), f->SpeedButtonMater.Top());
  auto srebrne = [&] {
    int n = 0;
    for (const ui::DrawOp* o : Plotno(*f).OfKind(ui::DrawKind::LineTo)) n += o->Pen.Color == StanEdytora().Rysunek.KolorSrebrny;
    return n;
  };
  Plotno(*f).Clear();
  f->Przerysuj();
  EXPECT_EQ(srebrne(), 0);
  EXPECT_EQ(Plotno(*f).FindText("Usunięte podpory"), nullptr);

  Plotno(*f).Clear();
  Klawisz(*f, 'w');
  EXPECT_EQ(p.LabelNrObc.Caption(), "[W]Nr: 2");
  EXPECT_EQ(E().AktualnySchemat, 2);
  EXPECT_GT(srebrne(), 0);
  EXPECT_NE(Plotno(*f).FindText("Usunięte podpory"), nullptr);
  EXPECT_FALSE(p.ButtonKoniecObc.Visible());
  EXPECT_TRUE(f->ButtonZamknij.Enabled());
  Klawisz(*f, 'w');
  EXPECT_EQ(p.LabelNrObc.Caption(), "[W]Nr: 1");
  EXPECT_EQ(fs::last_write_time(Plik("WAR")), war);
  EXPECT_EQ(fs::last_write_time(Plik("ZMP")), zmp);
}

// Keys E and Ctrl+E on coordinate read-outs of nodes 2 and 3: Ctrl+E turns
// their "Pokaż odczyty" off (nothing drawn, the read-outs kept) and on
// again; E with it on removes them; with none left Ctrl+E changes nothing.
TEST_F(OknoGlowne, KeysEAndCtrlEDeleteOrHideTheReadOutsShown) {
  auto f = OtworzRame();
  EdycjaOkna& ed = *f->EdycjaGeometrii;
  CzytajWspolrzedne(*f, {2, 3});
  ASSERT_EQ(E().Opisy.OdczytyRysunku.size(), 2u);
  ASSERT_TRUE(ed.PokazWsp->Checked());
  Plotno(*f).Clear();
  Klawisz(*f, 5, ui::ssCtrl);
  EXPECT_FALSE(ed.PokazWsp->Checked());
  EXPECT_EQ(E().Opisy.OdczytyRysunku.size(), 2u);
  EXPECT_EQ(Plotno(*f).FindText("X=6m"), nullptr);
  Klawisz(*f, 5, ui::ssCtrl);
  EXPECT_TRUE(ed.PokazWsp->Checked());
  Plotno(*f).Clear();
  Klawisz(*f, 'e');
  EXPECT_TRUE(E().Opisy.OdczytyRysunku.empty());
  EXPECT_EQ(Plotno(*f).FindText("X=6m"), nullptr);
  Klawisz(*f, 5, ui::ssCtrl);
  EXPECT_TRUE(ed.PokazWsp->Checked());
}

// Key E takes the labels of every kind whose "Pokaż odczyty" is on, Ctrl+E
// flips those of the kinds present. On the portal: the description of the
// beam (bar 2, "Opis pręta") and the section read-out of bar 1. Both
// commands switch their labels on; Ctrl+E switches both off (the beam's
// description is no longer drawn, the labels stay listed and E keeps
// them); the bars' "Pokaż odczyty" of the show menu, offered once a bar
// label exists, switches the description back, and E takes only it; the
// next Ctrl+E flips the one kind left, and E takes it too.
TEST_F(OknoGlowne, KeyETakesTheDescriptionsAndSectionLabelsShown) {
  auto f = OtworzRame();
  ASSERT_FALSE(f->KoniecProgramu);
  EdycjaOkna& ed = *f->EdycjaGeometrii;
  SzukanieOkna& sz = *ed.Szukanie;
  auto rodzaje = [this] {
    std::multiset<RodzajOdczytu> r;
    for (const TOdczytRysunku& o : E().Opisy.OdczytyRysunku) r.insert(o.Rodzaj);
    return r;
  };
  f->PopupMenuPokaz.Popup(0, 0);
  EXPECT_FALSE(sz.PokazOdczytyBel.Visible());
  auto* opis = dynamic_cast<ui::MenuItem*>(f->FindComponent("OpisBelki"));
  ASSERT_NE(opis, nullptr);
  opis->Click();
  Klik(*f, E().Widok.PunktySrodkowPretow[1]);
  f->SpeedButtonZakoncz.Click();
  // The short range: the section read-out asks nothing first.
  f->SpeedButtonMenu.SetDown(false);
  f->PrzekrojeIGrubosci->OdczytPrz.Click();
  Klik(*f, E().Widok.PunktySrodkowPretow[0]);
  f->SpeedButtonZakoncz.Click();
  ASSERT_EQ(rodzaje(), (std::multiset<RodzajOdczytu>{OdczytPrzekroju, kOpisPreta}));
  Plotno(*f).Clear();
  f->Przerysuj();
  EXPECT_NE(Plotno(*f).FindText("L=6[m]"), nullptr);
  f->PopupMenuPokaz.Popup(0, 0);
  EXPECT_TRUE(sz.PokazOdczytyBel.Visible());
  EXPECT_TRUE(sz.PokazOdczytyBel.Checked());
  EXPECT_FALSE(sz.PokazOdczytyWez.Visible());
  EXPECT_FALSE(sz.PokazOdczytyPl.Visible());

  Plotno(*f).Clear();
  Klawisz(*f, 5, ui::ssCtrl);
  EXPECT_EQ(Plotno(*f).FindText("L=6[m]"), nullptr);
  Klawisz(*f, 'e');
  EXPECT_EQ(rodzaje(), (std::multiset<RodzajOdczytu>{OdczytPrzekroju, kOpisPreta}));

  f->PopupMenuPokaz.Popup(0, 0);
  EXPECT_FALSE(sz.PokazOdczytyBel.Checked());
  Plotno(*f).Clear();
  sz.PokazOdczytyBel.Click();
  EXPECT_NE(Plotno(*f).FindText("L=6[m]"), nullptr);
  Klawisz(*f, 'e');
  EXPECT_EQ(rodzaje(), (std::multiset<RodzajOdczytu>{OdczytPrzekroju}));
  Klawisz(*f, 5, ui::ssCtrl);
  Klawisz(*f, 'e');
  EXPECT_TRUE(rodzaje().empty());
}

// "Cofnij o krok" of the bars menu takes the last step back and opens the
// bars menu again where it was opened.
// The portal moved 1 m along X is the step taken back: node 1 returns to
// x = 0.
TEST_F(OknoGlowne, UndoOfTheBarsMenuOpensItAgain) {
  auto f = OtworzRame();
  ASSERT_FALSE(f->KoniecProgramu);
  EdycjaOkna& ed = *f->EdycjaGeometrii;
  ASSERT_NEAR(E().WspolrzedneWezlow[0].x, 0, 1e-12);
  ZapamietajKrok(E());
  for (TWezel& w : E().WspolrzedneWezlow) w.x += 1;
  ZapiszGeometrieIKrok(E());
  ASSERT_TRUE(CofnijDostepne(E()));
  int otwarcia = 0;
  ed.PopupMenuPrety.OnPopup = [&otwarcia, dalej = ed.PopupMenuPrety.OnPopup](ui::Component* c) {
    ++otwarcia;
    if (dalej) dalej(c);
  };
  f->SpeedButtonElem.Click();
  ASSERT_EQ(otwarcia, 1);
  ed.CofnijBelki.Click();
  EXPECT_EQ(otwarcia, 2);
  EXPECT_NEAR(E().WspolrzedneWezlow[0].x, 0, 1e-12);
}

// "Cofnij o krok" onto a step whose node or bar file ends in a part record:
// "Zadanie zniszczone" with the step file's name, and the model, the task
// files and the steps stay as they were (the portal still moved 1 m along
// X, its three bars, the same step to go back to).
TEST_F(OknoGlowne, UndoOntoADamagedStepLeavesTheModelAsItWas) {
  for (const char* przedrostek : {"$W$", "$B$"}) {
    SCOPED_TRACE(przedrostek);
    NowyStart();
    UstawZadanie(StanEdytora(), (folder_ / "Test").string());
    komunikaty_.clear();
    auto f = OtworzRame();
    ZapamietajKrok(E());
    for (TWezel& w : E().WspolrzedneWezlow) w.x += 1;
    ZapiszGeometrieIKrok(E());
    const std::int32_t krok = E().NumerKroku;
    const std::string nazwa = NazwaKroku(przedrostek, krok - 2);
    std::ofstream(folder_ / nazwa, std::ios::binary | std::ios::app).write("\1\2\3", 3);
    const auto wez = testy::BajtyPliku(Plik("WEZ")), bel = testy::BajtyPliku(Plik("BEL"));
    const std::size_t prety = E().ElementyPretowe.size();

    f->SpeedButtonElem.Click();
    f->EdycjaGeometrii->CofnijBelki.Click();
    ASSERT_TRUE(BylKomunikat("Zadanie zniszczone"));
    EXPECT_EQ(komunikaty_.back().Linia2, nazwa);
    EXPECT_NEAR(E().WspolrzedneWezlow[0].x, 1, 1e-12);
    EXPECT_EQ(E().ElementyPretowe.size(), prety);
    EXPECT_EQ(E().NumerKroku, krok);
    EXPECT_EQ(testy::BajtyPliku(Plik("WEZ")), wez);
    EXPECT_EQ(testy::BajtyPliku(Plik("BEL")), bel);
  }
}

// "[P] Pokaż podpory" of the supports menu is offered while the task has
// supports, ticked as "[P] Podpory" is; a click on it switches both and the
// task keeps the choice (header byte 411).
TEST_F(OknoGlowne, SupportsMenuTwinSwitchesTheSupportIcons) {
  auto f = OtworzRame();
  edytor::OknoPodpor& p = *f->Podpory;
  p.PopupMenuPodpory.Popup(0, 0);
  EXPECT_TRUE(p.PokazPodpory.Visible());
  EXPECT_TRUE(p.PokazPodpory.Checked());
  ASSERT_TRUE(f->PokazIkonyPodpor.Checked());
  p.PokazPodpory.Click();
  EXPECT_FALSE(f->PokazIkonyPodpor.Checked());
  EXPECT_FALSE(p.PokazPodpory.Checked());
  EXPECT_EQ(NaglowekZPliku().Bajt411, 0);
  Klawisz(*f, 'p');
  EXPECT_TRUE(p.PokazPodpory.Checked());
  EXPECT_EQ(NaglowekZPliku().Bajt411, 1);
}

// Two shell triangles ABC and BAD on the edge AB, D folded out of ABC's
// plane by φ. Their centres differ by (0, −(1 + cos φ)/3, sin φ/3), which
// leaves ABC's plane by sin φ/3 against half its length cos(φ/2)/3, so the
// edge is a corner at 45° exactly when 2 sin(φ/2) > sin 45°, φ > 41.4°.
// Ctrl+B with "Pokaż narożniki ścian" ticked at 45°, then B, draws AB for
// φ = 60° and not for φ = 30°.
TEST_F(OknoGlowne, ShellCornersAboveTheAngleAreDrawnWithTheBoundary) {
  for (auto [fi, naroze] : {std::pair{60.0, true}, std::pair{30.0, false}}) {
    SCOPED_TRACE(fi);
    NowyStart();
    UstawZadanie(StanEdytora(), (folder_ / "Test").string());
    const double r = fi * std::numbers::pi / 180;
    auto f = OtworzDwaTrojkaty(TypModeluZadania::Powloka, {0.5, -std::cos(r), std::sin(r)});
    ASSERT_FALSE(f->KoniecProgramu);
    std::string kat;
    ui::App().ModalHandler = [&kat](ui::Form& d) {
      auto* o = dynamic_cast<TFormBrzeg*>(&d);
      if (o == nullptr) return;
      kat = o->EditKat.Text();
      o->CheckBoxNar.Click();
      o->ButtonOK.Click();
    };
    Klawisz(*f, 2, ui::ssCtrl);
    ui::App().ModalHandler = nullptr;
    EXPECT_EQ(kat, "45°");
    EXPECT_FALSE(f->PokazBrzegi.Checked());
    Plotno(*f).Clear();
    Klawisz(*f, 'b');
    ASSERT_TRUE(f->PokazBrzegi.Checked());
    const ui::TPoint pa = StanEdytora().Widok.PunktyWezlow[0], pb = StanEdytora().Widok.PunktyWezlow[1];
    bool ab = false;
    for (const ui::DrawOp* o : Plotno(*f).OfKind(ui::DrawKind::LineTo)) {
      const ui::TPoint p = o->Points[0], q = o->Points[1];
      ab = ab || (p == pa && q == pb) || (p == pb && q == pa);
    }
    EXPECT_EQ(ab, naroze);
  }
}

// A plate of two triangles ABC and BAD on the edge AB: its free edges are
// BC, CA, AD and DB, AB is inside. "[N] Pokaż siatkę" (key N) outlines both
// elements and draws the free edges red, 2 pixels; without the mesh only
// the free edges are left, navy, 1 pixel, and AB is not drawn at all. The
// mesh going off in a wire outline without "[B] Pokaż brzegi" ticks the
// edges, so that the elements stay visible; in a shaded outline it does not.
TEST_F(OknoGlowne, NShowsTheMeshAndTheEdgesFollowIt) {
  const double plan[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  auto f = OtworzDwaTrojkaty(TypModeluZadania::Plyta, {0.5, -1, 0}, plan);
  ASSERT_FALSE(f->KoniecProgramu);
  ASSERT_TRUE(std::equal(plan, plan + 9, E().Naglowek().MacierzWidoku));
  ASSERT_TRUE(f->PokazOczka.Checked());
  ASSERT_TRUE(f->PokazBrzegi.Checked());
  ASSERT_TRUE(f->Druciany.Checked());
  const auto& pw = StanEdytora().Widok.PunktyWezlow;
  // The node pairs of the lines drawn with the pen, as sorted node numbers.
  const auto linie = [&](ui::Color kolor, int szerokosc) {
    std::set<std::pair<int, int>> v;
    for (const ui::DrawOp* o : Plotno(*f).OfKind(ui::DrawKind::LineTo)) {
      if (o->Pen.Color != kolor || o->Pen.Width != szerokosc) continue;
      int p = 0, q = 0;
      for (int i = 0; i < 4; ++i) {
        if (pw[i] == o->Points[0]) p = i + 1;
        if (pw[i] == o->Points[1]) q = i + 1;
      }
      // Lines between nodes only (not the axis symbol).
      if (p > 0 && q > 0) v.insert({std::min(p, q), std::max(p, q)});
    }
    return v;
  };
  const std::set<std::pair<int, int>> swobodne{{2, 3}, {1, 3}, {1, 4}, {2, 4}};
  // The distinct element outlines drawn (the key repaints after its command).
  const auto obrysy = [&] {
    std::set<std::vector<std::pair<int, int>>> v;
    for (const ui::DrawOp* o : Plotno(*f).OfKind(ui::DrawKind::Polyline)) {
      std::vector<std::pair<int, int>> p;
      for (const ui::TPoint& q : o->Points) p.push_back({q.X, q.Y});
      v.insert(p);
    }
    return v.size();
  };

  Klawisz(*f, 'b');
  ASSERT_FALSE(f->PokazBrzegi.Checked());
  Plotno(*f).Clear();
  Klawisz(*f, 'n');
  EXPECT_FALSE(f->PokazOczka.Checked());
  EXPECT_TRUE(f->PokazBrzegi.Checked());
  EXPECT_EQ(linie(ui::clNavy, 1), swobodne);
  EXPECT_TRUE(linie(ui::clRed, 2).empty());
  EXPECT_EQ(obrysy(), 0u);

  Plotno(*f).Clear();
  Klawisz(*f, 'n');
  EXPECT_TRUE(f->PokazOczka.Checked());
  EXPECT_TRUE(f->PokazBrzegi.Checked());
  EXPECT_EQ(linie(ui::clRed, 2), swobodne);
  EXPECT_EQ(obrysy(), 2u);

  // Not a wire outline: the edges stay off with the mesh.
  Klawisz(*f, 'k');
  ASSERT_FALSE(f->Druciany.Checked());
  Klawisz(*f, 'b');
  ASSERT_FALSE(f->PokazBrzegi.Checked());
  Klawisz(*f, 'n');
  EXPECT_FALSE(f->PokazOczka.Checked());
  EXPECT_FALSE(f->PokazBrzegi.Checked());
}

// Ctrl+U shows the axes of the supports turned by their own angle. In the
// plan view (x right, y up) node 1's wall support at 30° about z has x` at
// 30° and y` at 120° on the screen: 20-pixel arrows end at
// (20 cos 30°, −20 sin 30°) = (17, −10) and (−10, −17) from the node, their
// labels 2 pixels below and right of the tips; z` is seen end-on and is not
// drawn, nor are axes at node 2, whose support has no wall mark.
TEST_F(OknoGlowne, CtrlUShowsTheAxesOfTheWallSupports) {
  ASSERT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test", {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}},
                                         {{1, 2}, {2, 3}}, {1, 2}));
  TNaglowekZadania h = NaglowekZPliku();
  h.TypModelu = TypModeluZadania::Rama3D;
  const double plan[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  std::copy(plan, plan + 9, h.MacierzWidoku);
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  std::vector<TPodpora> pod;
  ASSERT_EQ(E().Pliki().POD.CzytajWszystkie(pod), StanPliku::Ok);
  ASSERT_EQ(pod.size(), 2u);
  pod[0].Scienna = 1;
  pod[0].Kat = 30;
  pod[1].Kat = 45;
  ASSERT_EQ(E().Pliki().POD.ZapiszWszystkie(pod), StanPliku::Ok);
  auto f = std::make_unique<TFormDane>(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f->SetVisible(true);
  ASSERT_FALSE(f->KoniecProgramu);
  ASSERT_TRUE(std::equal(plan, plan + 9, E().Naglowek().MacierzWidoku));
  const ui::TPoint w = StanEdytora().Widok.PunktyWezlow[0];
  // The positions of the labels with the text, relative to node 1.
  const auto etykiety = [&](const std::string& t) {
    std::vector<ui::TPoint> v;
    for (const ui::DrawOp* o : Plotno(*f).OfKind(ui::DrawKind::TextOut))
      if (o->Text == t) v.push_back({o->Points[0].X - w.X, o->Points[0].Y - w.Y});
    std::sort(v.begin(), v.end(), [](ui::TPoint a, ui::TPoint b) { return std::pair{a.X, a.Y} < std::pair{b.X, b.Y}; });
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
  };
  Plotno(*f).Clear();
  Klawisz(*f, 21, ui::ssCtrl);
  EXPECT_TRUE(f->UkladyScian.Checked());
  EXPECT_EQ(etykiety("x`"), (std::vector<ui::TPoint>{{19, -8}}));
  EXPECT_EQ(etykiety("y`"), (std::vector<ui::TPoint>{{-8, -15}}));
  EXPECT_TRUE(etykiety("z`").empty());
  Plotno(*f).Clear();
  Klawisz(*f, 21, ui::ssCtrl);
  EXPECT_FALSE(f->UkladyScian.Checked());
  EXPECT_TRUE(etykiety("x`").empty());
}

// A plane frame of one bar from (0,0,0) to (4,0,0): "Obliczenia" divides
// it in two at (2,0,0) before the solver starts, and the files say so.
TEST_F(OknoGlowne, OneBarModelIsDividedInTwoBeforeTheSolverStarts) {
  ASSERT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test", {{0, 0, 0}, {4, 0, 0}}, {{1, 2}}, {1, 2}));
  auto f = std::make_unique<TFormDane>(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f->SetVisible(true);
  ASSERT_FALSE(f->KoniecProgramu);
  f->SpeedButtonOblicz.Click();
  ASSERT_TRUE(std::any_of(starty_.begin(), starty_.end(),
                          [](const platform::ProcessStart& s) { return s.program.find("Kalder6") != std::string::npos; }))
      << (komunikaty_.empty() ? "" : komunikaty_.back().Linia1);
  std::vector<TPret> prety;
  std::vector<TWezel> wezly;
  ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(prety), StanPliku::Ok);
  ASSERT_EQ(E().Pliki().WEZ.CzytajWszystkie(wezly), StanPliku::Ok);
  ASSERT_EQ(prety.size(), 2u);
  ASSERT_EQ(wezly.size(), 3u);
  EXPECT_DOUBLE_EQ(wezly[2].x, 2.0);
  EXPECT_DOUBLE_EQ(wezly[2].z, 0.0);
  EXPECT_EQ(prety[0].Wezel2, 3);
  EXPECT_EQ(prety[1].Wezel1, 3);
  EXPECT_EQ(prety[1].Wezel2, 2);
}

// The portal's beam hinged at both ends under its self-weight case: the
// real Tobrin6, by script, asks "Są pojedyncze pręty z przegubami"; "Tak"
// opens the menu, "Podzielić wszystkie pręty" asks for one bar and divides
// the beam at its middle (3, 0, 3); no solver file is written.
TEST_F(OknoGlowne, HingedSingleBarsAreDividedFromTheQuestionsMenu) {
  ASSERT_NO_FATAL_FAILURE(RamaZPrzegubamiBelki(true));
  std::vector<TPret> prety;
  ASSERT_EQ(UruchomEdytor("click TFormDane.SpeedButtonOblicz\n"
                          "answer \"Są pojedyncze pręty z przegubami\" Tak\n"
                          "click TFormDane.PodAllPrety\n"
                          "answer \"Liczba prętów do podziału: 1\" Tak\n"),
            0)
      << wynikEdytora_.Bledy;
  EXPECT_EQ(wynikEdytora_.Niewykonane, "");
  std::vector<TWezel> wezly;
  ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(prety), StanPliku::Ok);
  ASSERT_EQ(E().Pliki().WEZ.CzytajWszystkie(wezly), StanPliku::Ok);
  ASSERT_EQ(prety.size(), 4u);
  ASSERT_EQ(wezly.size(), 5u);
  EXPECT_DOUBLE_EQ(wezly[4].x, 3.0);
  EXPECT_DOUBLE_EQ(wezly[4].z, 3.0);
  EXPECT_FALSE(Istnieje("WES"));
}

// The portal and, beside it, a bar from (8, 0, 0) to (10, 0, 0) that touches
// nothing: while "Samotne elementy" / "Usunąć?" waits, the sketch shows that
// bar alone as a 3-pixel red line between its nodes' sketch points; "Nie"
// keeps it, and the next drawing no longer highlights it.
TEST_F(OknoGlowne, LoneBarIsHighlightedWhileTheQuestionWaits) {
  ASSERT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test",
                                         {{0, 0, 0}, {0, 0, 3}, {6, 0, 3}, {6, 0, 0}, {8, 0, 0}, {10, 0, 0}},
                                         {{1, 2}, {2, 3}, {3, 4}, {5, 6}}, {1, 4}));
  auto f = std::make_unique<TFormDane>(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f->SetVisible(true);
  ASSERT_FALSE(f->KoniecProgramu);
  // The thick red lines drawn, as pairs of end points.
  auto grube = [&] {
    std::vector<std::pair<ui::TPoint, ui::TPoint>> v;
    for (const ui::DrawOp* o : Plotno(*f).OfKind(ui::DrawKind::LineTo))
      if (o->Pen.Color == ui::clRed && o->Pen.Width == 3 && o->Points.size() == 2)
        v.push_back({o->Points[0], o->Points[1]});
    return v;
  };
  std::vector<std::pair<ui::TPoint, ui::TPoint>> wPytaniu;
  bool pytanie = false;
  UstawObslugeKomunikatow(E(), [&](const Komunikat& k) {
    komunikaty_.push_back(k);
    if (k.Linia1 == "Samotne elementy" && k.Linia2 == "Usunąć?") {
      pytanie = true;
      wPytaniu = grube();
      return false;  // "Nie"
    }
    return k.Przycisk2.empty();
  });
  f->SpeedButtonOblicz.Click();
  ASSERT_TRUE(pytanie);
  const ui::TPoint a = StanEdytora().Widok.PunktyWezlow[4], b = StanEdytora().Widok.PunktyWezlow[5];
  ASSERT_EQ(wPytaniu.size(), 1u);
  EXPECT_EQ(wPytaniu[0].first.X, a.X);
  EXPECT_EQ(wPytaniu[0].first.Y, a.Y);
  EXPECT_EQ(wPytaniu[0].second.X, b.X);
  EXPECT_EQ(wPytaniu[0].second.Y, b.Y);
  std::vector<TPret> prety;
  ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(prety), StanPliku::Ok);
  EXPECT_EQ(prety.size(), 4u);
  Plotno(*f).Clear();
  f->Przerysuj();
  EXPECT_TRUE(grube().empty());
}

// A task whose header still names a Winkler subsoil (kind 3) while no element
// rests on one (no .EGR): the calculation goes on to the solver and the
// header it writes names no subsoil.
TEST_F(OknoGlowne, CalculationClearsTheSubsoilKindOfATaskWithoutSubsoil) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  TNaglowekZadania h = NaglowekZPliku();
  h.RodzajPodloza = 3;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  ASSERT_FALSE(Istnieje("EGR"));
  auto f = OtworzRame(false);
  f->SpeedButtonOblicz.Click();
  ASSERT_TRUE(std::any_of(starty_.begin(), starty_.end(),
                          [](const platform::ProcessStart& s) { return s.program.find("Kalder6") != std::string::npos; }))
      << (komunikaty_.empty() ? "" : komunikaty_.back().Linia1);
  EXPECT_EQ(NaglowekZPliku().RodzajPodloza, 0);
}

// The portal with a moving force in its self-weight case and a second load
// case that holds nothing (cases are judged empty in tasks with moving
// forces): "Obliczenia" asks "Liczba schematów bez obciążeń (1)" /
// "Usunąć?"; "Tak" opens "Usuwanie obciążeń" with that case ticked, whose
// OK (asking nothing more) removes it, so the task keeps its self-weight
// case alone.
TEST_F(OknoGlowne, EmptyLoadCasesAreDeletedWhenTheCheckAsks) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  std::vector<TSchematObciazen> war;
  ASSERT_EQ(E().Pliki().WAR.CzytajWszystkie(war), StanPliku::Ok);
  war.push_back(TSchematObciazen{});
  war.back().Nazwa.Ustaw("Pusty");
  ASSERT_EQ(E().Pliki().WAR.ZapiszWszystkie(war), StanPliku::Ok);
  TSilaRuchoma sila{};
  sila.Schemat = 1;
  sila.P[2] = -10;
  sila.Punkt[0] = 3;
  sila.Punkt[2] = 3;
  ASSERT_EQ(E().Pliki().SRU.ZapiszWszystkie(std::vector<TSilaRuchoma>{sila}), StanPliku::Ok);
  TNaglowekZadania h = NaglowekZPliku();
  h.LiczbaSchematow = 2;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  auto f = std::make_unique<TFormDane>(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f->SetVisible(true);
  ASSERT_FALSE(f->KoniecProgramu);
  bool pytanie = false;
  UstawObslugeKomunikatow(E(), [&](const Komunikat& k) {
    komunikaty_.push_back(k);
    const bool usun = k.Linia1 == "Liczba schematów bez obciążeń (1)" && k.Linia2 == "Usunąć?";
    pytanie = pytanie || usun;
    return usun || k.Przycisk2.empty();
  });
  std::vector<int> zaznaczone;
  ui::App().ModalHandler = [&zaznaczone](ui::Form& d) {
    if (auto* u = dynamic_cast<TFormUsunObc*>(&d)) {
      for (int i = 0; i < u->CheckListBox.Items().Count(); ++i)
        if (u->CheckListBox.Checked(i)) zaznaczone.push_back(i + 1);
      u->ButtonOK.Click();
    } else {
      d.SetModalResult(ui::mrOk);
    }
  };
  f->SpeedButtonOblicz.Click();
  ui::App().ModalHandler = nullptr;
  EXPECT_TRUE(pytanie);
  EXPECT_EQ(zaznaczone, std::vector<int>{2});
  war.clear();
  ASSERT_EQ(E().Pliki().WAR.CzytajWszystkie(war), StanPliku::Ok);
  ASSERT_EQ(war.size(), 1u);
  EXPECT_EQ(war[0].Nazwa.Tekst(), "Ciężar własny");
  EXPECT_EQ(NaglowekZPliku().LiczbaSchematow, 1);
}

// The sketch background by the settings' index into white, green, olive,
// teal, grey, navy, maroon, black: 3 is teal, 7 black; 8, -1 and a word
// are no index and leave it white.
TEST_F(OknoGlowne, SketchBackgroundTakesTheIndexOfTheSettings) {
  const std::pair<const char*, ui::Color> przypadki[] = {
      {"3", ui::clTeal}, {"7", ui::clBlack}, {"8", ui::clWhite}, {"-1", ui::clWhite}, {"zielony", ui::clWhite}};
  for (const auto& [wartosc, kolor] : przypadki) {
    ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\BEAM\\SCREEN", "KolorTla", wartosc));
    auto f = OtworzRame();
    EXPECT_EQ(f->PaintBoxSzkic.GetColor(), kolor) << wartosc;
    EXPECT_EQ(f->PanelSzkic.GetColor(), kolor) << wartosc;
  }
}

// The cross-hair of a pick: with the settings' colour index 4 (navy) a
// move to (100, 80) draws, not-xor, a line across the sketch at y = 80, one
// down it at x = 100 and, for the click slack of 3 pixels, a square
// reaching 2 pixels round the point; the next move draws the old cross
// again (which takes it away) before the new one; a press takes it away.
TEST_F(OknoGlowne, CrossHairFollowsTheMouseWhileAPickRuns) {
  ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\BEAM\\SCREEN", "KolorNici", "4"));
  auto f = OtworzRame();
  EXPECT_EQ(f->KolorNici, ui::clNavy);
  auto krzyz = [&](ui::TPoint p) {
    int linie = 0, kwadraty = 0;
    const int W = f->PaintBoxSzkic.Width(), H = f->PaintBoxSzkic.Height();
    for (const ui::DrawOp& o : Plotno(*f).Ops()) {
      if (o.Pen.Color != ui::clNavy || o.Pen.Mode != ui::pmNotXor) continue;
      if (o.Kind == ui::DrawKind::LineTo) {
        const ui::TPoint a = o.Points[0], b = o.Points[1];
        linie += (a == ui::TPoint{0, p.Y} && b == ui::TPoint{W, p.Y}) || (a == ui::TPoint{p.X, 0} && b == ui::TPoint{p.X, H});
      }
      if (o.Kind == ui::DrawKind::Rectangle)
        kwadraty += o.Rect.Left == p.X - 2 && o.Rect.Top == p.Y - 2 && o.Rect.Right == p.X + 3 && o.Rect.Bottom == p.Y + 3;
    }
    return std::pair{linie, kwadraty};
  };
  // No pick: the mouse draws nothing.
  Plotno(*f).Clear();
  f->PaintBoxSzkic.MouseMove(0, 100, 80);
  EXPECT_EQ(krzyz({100, 80}), (std::pair{0, 0}));
  f->EdycjaGeometrii->CzytajWsp->Click();
  ASSERT_TRUE(f->TrybWyboru);
  Plotno(*f).Clear();
  f->PaintBoxSzkic.MouseMove(0, 100, 80);
  EXPECT_EQ(krzyz({100, 80}), (std::pair{2, 1}));
  Plotno(*f).Clear();
  f->PaintBoxSzkic.MouseMove(0, 120, 90);
  EXPECT_EQ(krzyz({100, 80}), (std::pair{2, 1}));  // taken away
  EXPECT_EQ(krzyz({120, 90}), (std::pair{2, 1}));
  Plotno(*f).Clear();
  f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, 120, 90);
  EXPECT_EQ(krzyz({120, 90}), (std::pair{2, 1}));  // taken away by the press
  EXPECT_EQ(f->PunktMyszy, (ui::TPoint{0, 0}));
}

// Key U deletes the read-out the mouse points at: the coordinates of nodes
// 2 and 3 as yellow boxes; with the mouse beside both nothing goes, over
// the box of node 3 that read-out goes and node 2's stays.
TEST_F(OknoGlowne, KeyUDeletesTheReadOutUnderTheMouse) {
  auto f = OtworzRame();
  CzytajWspolrzedne(*f, {2, 3});
  ASSERT_EQ(E().Opisy.OdczytyRysunku.size(), 2u);
  Plotno(*f).Clear();
  f->Przerysuj();
  // The yellow box drawn just before node 3's "X=6m".
  ui::TRect ramka{};
  for (const ui::DrawOp& o : Plotno(*f).Ops()) {
    if (o.Kind == ui::DrawKind::Rectangle && o.Brush.Color == ui::clYellow) ramka = o.Rect;
    if (o.Kind == ui::DrawKind::TextOut && o.Text == "X=6m") break;
  }
  ASSERT_GT(ramka.Right, ramka.Left);
  f->PaintBoxSzkic.MouseMove(0, 2, 2);
  Klawisz(*f, 'u');
  EXPECT_EQ(E().Opisy.OdczytyRysunku.size(), 2u);
  f->PaintBoxSzkic.MouseMove(0, (ramka.Left + ramka.Right) / 2, (ramka.Top + ramka.Bottom) / 2);
  Plotno(*f).Clear();
  Klawisz(*f, 'u');
  ASSERT_EQ(E().Opisy.OdczytyRysunku.size(), 1u);
  EXPECT_EQ(E().Opisy.OdczytyRysunku[0].Numer, 2);
  EXPECT_EQ(Plotno(*f).FindText("X=6m"), nullptr);
  EXPECT_NE(Plotno(*f).FindText("Z=3m"), nullptr);  // node 2 (0, 0, 3) keeps its box
}

// The same question answered "Tak" in the window, then "Wybrać pręty do
// zamiany" and a click on the beam: the beam becomes a cable (kind 3) with
// its hinges gone, written at once; a click on a column, not hinged,
// changes nothing.
TEST_F(OknoGlowne, PickedHingedBarBecomesACable) {
  ASSERT_NO_FATAL_FAILURE(RamaZPrzegubamiBelki(true));
  std::vector<TPret> prety;
  auto f = OtworzRame(false);
  UstawObslugeKomunikatow(E(), [&](const Komunikat& k) {
    komunikaty_.push_back(k);
    return k.Linia1 == "Są pojedyncze pręty z przegubami" || k.Przycisk2.empty();
  });
  f->SpeedButtonOblicz.Click();
  EXPECT_TRUE(BylKomunikat("Są pojedyncze pręty z przegubami"));
  EXPECT_TRUE(starty_.empty());
  f->EdycjaGeometrii->ZamianaPretow->WybDoCiegna.Click();
  ASSERT_TRUE(f->TrybWyboru);
  for (int b : {1, 2}) {
    const ui::TPoint p = StanEdytora().Widok.PunktySrodkowPretow[b - 1];
    f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, p.X, p.Y);
    f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, p.X, p.Y);
  }
  ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(prety), StanPliku::Ok);
  ASSERT_EQ(prety.size(), 3u);
  EXPECT_EQ(prety[0].RodzajPreta, 0);
  EXPECT_EQ(prety[1].RodzajPreta, 3);
  EXPECT_EQ(prety[1].Koniec1, 0);
  EXPECT_EQ(prety[1].Koniec2, 0);
}

// The checks' highlights stay on the sketch: the beam of the portal with a
// reference point number below 0 stops "Obliczenia" with "Pręty są bez
// układu wsp." and is drawn red with "Bez układu" on every repaint; with a
// least length of 3,5 m the answer "Nie" to "Minimalna długość pręta" marks
// the middles of the two 3 m columns and not the 6 m beam (with a hinge on
// the beam, where the least length is checked).
TEST_F(OknoGlowne, FailedChecksLeaveTheirHighlightsOnTheSketch) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  std::vector<TPret> prety;
  ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(prety), StanPliku::Ok);
  prety[1].WektorKIE = -1;
  ASSERT_EQ(E().Pliki().BEL.ZapiszWszystkie(prety), StanPliku::Ok);
  auto f = OtworzRame(false);
  f->SpeedButtonOblicz.Click();
  EXPECT_TRUE(BylKomunikat("Pręty są bez układu wsp."));
  EXPECT_TRUE(starty_.empty());
  Plotno(*f).Clear();
  f->Przerysuj();
  const auto& w = StanEdytora().Widok.PunktyWezlow;
  auto czerwona = [&](ui::TPoint a, ui::TPoint b) {
    for (const ui::DrawOp* o : Plotno(*f).OfKind(ui::DrawKind::LineTo))
      if (o->Pen.Color == StanEdytora().Rysunek.KolorCzerwony && o->Pen.Width == 3 &&
          ((o->Points[0] == a && o->Points[1] == b) || (o->Points[0] == b && o->Points[1] == a)))
        return true;
    return false;
  };
  EXPECT_TRUE(czerwona(w[1], w[2]));
  EXPECT_FALSE(czerwona(w[0], w[1]));
  EXPECT_NE(Plotno(*f).FindText("Bez układu"), nullptr);

  // The least length is checked where hinges are: the beam gets one at
  // node 2.
  f.reset();
  NowyStart();
  UstawZadanie(StanEdytora(), (folder_ / "Test").string());
  komunikaty_.clear();
  ASSERT_NO_FATAL_FAILURE(RamaZPrzegubamiBelki(false));
  f = OtworzRame(false);
  UstawDlugoscMinimalna(E(), 3.5);
  f->SpeedButtonOblicz.Click();
  EXPECT_TRUE(std::any_of(komunikaty_.begin(), komunikaty_.end(), [](const Komunikat& k) {
    return k.Linia1.rfind("Minimalna długość pręta: ", 0) == 0 && k.Linia2 == "Kontynuować?";
  }));
  EXPECT_TRUE(starty_.empty());
  Plotno(*f).Clear();
  f->Przerysuj();
  const auto& v = StanEdytora().Widok.PunktyWezlow;  // of the new editor state
  std::vector<ui::TPoint> kwadraty;
  for (const ui::DrawOp* o : Plotno(*f).OfKind(ui::DrawKind::Rectangle))
    if (o->Pen.Color == StanEdytora().Rysunek.KolorCzerwony && o->Rect.Right - o->Rect.Left == 6)
      kwadraty.push_back({o->Rect.Left + 3, o->Rect.Top + 3});
  const ui::TPoint s1{(v[0].X + v[1].X) / 2, (v[0].Y + v[1].Y) / 2}, s3{(v[2].X + v[3].X) / 2, (v[2].Y + v[3].Y) / 2};
  const ui::TPoint s2{(v[1].X + v[2].X) / 2, (v[1].Y + v[2].Y) / 2};
  EXPECT_NE(std::find(kwadraty.begin(), kwadraty.end(), s1), kwadraty.end());
  EXPECT_NE(std::find(kwadraty.begin(), kwadraty.end(), s3), kwadraty.end());
  EXPECT_EQ(std::find(kwadraty.begin(), kwadraty.end(), s2), kwadraty.end());
}

// A wall element of a thickness group with no thickness at all stops
// "Obliczenia" with "Zerowe grubości", its outline drawn fuchsia and 2
// pixels wide through its four corners and back.
TEST_F(OknoGlowne, ZeroThicknessGroupIsOutlinedWhenTheCheckStops) {
  ASSERT_NO_FATAL_FAILURE(ScianaBezGrubosci());
  auto f = OtworzRame(false);
  Plotno(*f).Clear();
  f->SpeedButtonOblicz.Click();
  EXPECT_TRUE(BylKomunikat("Zerowe grubości"));
  EXPECT_TRUE(starty_.empty());
  const auto& w = StanEdytora().Widok.PunktyWezlow;
  bool zarys = false;
  for (const ui::DrawOp* o : Plotno(*f).OfKind(ui::DrawKind::Polyline))
    zarys = zarys || (o->Pen.Color == StanEdytora().Rysunek.KolorRozowy && o->Pen.Width == 2 && o->Points.size() == 5 &&
                      o->Points[0] == w[0] && o->Points[1] == w[1] && o->Points[2] == w[2] && o->Points[3] == w[3]);
  EXPECT_TRUE(zarys);
}

}  // namespace
}  // namespace qd6::edytor::test
