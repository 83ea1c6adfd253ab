// The icons menu of the status bar ("Ikony", panel 11) in the editor's
// window: which items the task offers, and what each item shows on the
// sketch or keeps in the task, read back from the drawing and the files.
#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "common/rejestr.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_podpor.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/edycja/uklady_okna.h"
#include "editor/okno/nowy/podklad_cad_okna.h"
#include "editor/okno/siatka/siatka_okna.h"
#include "editor/okno/tests/okno_testowe.h"
#include "editor/okno/podpory/podpory_okna.h"
#include "editor/okno/podpory/wiezy_okna.h"
#include "editor/okno/przekroje/tests/plyta_dwoch_grubosci.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {
namespace {

class MenuIkon : public TestOkna {
 protected:
  // The portal frame (nodes 1 to 4, bars 1 to 3) as the task "Test",
  // changed by `zmien` before the window opens.
  std::unique_ptr<TFormDane> OtworzPortal(const std::function<void(PlikiZadania&)>& zmien = nullptr) {
    NowyStart();
    UstawZadanie(StanEdytora(), (folder_ / "Test").string());
    EXPECT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
    if (zmien) zmien(E().Pliki());
    return Otworz();
  }
  std::unique_ptr<TFormDane> Otworz() {
    auto f = std::make_unique<TFormDane>(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f->SetVisible(true);
    return f;
  }
  static void ZmienPrety(PlikiZadania& p, const std::function<void(std::vector<TPret>&)>& zmien) {
    std::vector<TPret> b;
    ASSERT_EQ(p.BEL.CzytajWszystkie(b), StanPliku::Ok);
    zmien(b);
    ASSERT_EQ(p.BEL.ZapiszWszystkie(b), StanPliku::Ok);
  }
  static void ZmienNaglowek(PlikiZadania& p, const std::function<void(TNaglowekZadania&)>& zmien) {
    TNaglowekZadania h{};
    ASSERT_EQ(CzytajNaglowekZadania(p.OGL, h), StanPliku::Ok);
    zmien(h);
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(p.OGL, h), StanPliku::Ok);
  }
  // The item chosen from the menu as the user meets it: the panel clicked,
  // then the item, which must be offered.
  static void Wybierz(TFormDane& f, ui::MenuItem& m) {
    KliknijPanel(f, 11);
    ASSERT_TRUE(m.Visible()) << m.Caption() << " is not offered";
    m.Click();
  }
  static ui::RecordingCanvas& Rysunek(TFormDane& f) {
    auto& c = dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
    c.Clear();
    f.Przerysuj();
    return c;
  }
  // The names of the shown items of the menu among those asked about.
  static std::vector<std::string> Oferowane(TFormDane& f, const std::vector<ui::MenuItem*>& pozycje) {
    KliknijPanel(f, 11);
    std::vector<std::string> v;
    for (ui::MenuItem* m : pozycje)
      if (m->Visible()) v.push_back(m->Name());
    return v;
  }
};

// What the model holds decides which items are offered: hinges at a live
// bar end (codes 1 to 99), end zones (codes above 100), the files of
// masses, symmetries, dependent nodes and non-linear supports; the bars'
// axes in the frame types from the beam up, not in trusses.
TEST_F(MenuIkon, ItemsOfferedByWhatTheModelHolds) {
  struct Przypadek {
    const char* nazwa;
    std::function<void(PlikiZadania&)> zmien;
    std::vector<std::string> oferowane;
  };
  const std::vector<Przypadek> tabela = {
      {"plain frame", nullptr, {"UkladyDlaBelek"}},
      {"hinge at bar 1",
       [](PlikiZadania& p) { ZmienPrety(p, [](std::vector<TPret>& b) { b[0].Koniec1 = 1; }); },
       {"PokazPrzegubyP", "UkladyDlaBelek"}},
      {"hinge at a removed bar",
       [](PlikiZadania& p) {
         ZmienPrety(p, [](std::vector<TPret>& b) { b[0].Koniec1 = 1, b[0].Wezel1 = -b[0].Wezel1; });
       },
       {"UkladyDlaBelek"}},
      {"end zone 101 at bar 2",
       [](PlikiZadania& p) { ZmienPrety(p, [](std::vector<TPret>& b) { b[1].Koniec2 = 101; }); },
       {"IkonyKoncow", "UkladyDlaBelek"}},
      {"space truss",
       [](PlikiZadania& p) { ZmienNaglowek(p, [](TNaglowekZadania& h) { h.TypModelu = TypModeluZadania::Krata3D; }); },
       {}},
      {"masses, symmetries, dependent nodes, non-linear supports",
       [](PlikiZadania& p) {
         ASSERT_EQ(p.MAS.ZapiszWszystkie(std::vector<TMasa>{{2, 100}}), StanPliku::Ok);
         ASSERT_EQ(p.WIE.ZapiszWszystkie(std::vector<TZwolnienieStopni>{{2, 0, 0, {1, 0, 0, 0, 0, 0}, 0}}),
                   StanPliku::Ok);
         ASSERT_EQ(p.ZAL.ZapiszWszystkie(std::vector<TZaleznoscWezlow>{{2, 3, {1, 1, 0, 0, 0, 0}, {}, {}}}),
                   StanPliku::Ok);
         std::ofstream(p.NPD.Nazwa(), std::ios::binary).flush();
       },
       {"IkonySymetri", "IkonyZalezne", "IkonyMasy", "UkladyDlaBelek", "IkonyNielin"}},
  };
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(p.nazwa);
    auto f = OtworzPortal(p.zmien);
    EXPECT_EQ(Oferowane(*f, {&f->PokazPrzegubyP, &f->IkonyKoncow, &f->IkonySymetri, &f->IkonyZalezne, &f->IkonyMasy,
                             &f->UkladyDlaBelek, &f->UkladyDlaPlyt, &f->IkonyDlaZ, &f->UkladyDlaWezlow, &f->UkladyDlaScian, &f->IkonyBelek,
                             &f->IkonyPekaj, &f->IkonyNielin, &f->WezCAD, &f->ZarysScian}),
              p.oferowane);
  }
}

// "Masy": 1000 kg at node 2, 10 kg at node 3 and 5000 kg at node 9, which
// the frame does not have. The largest mass at a node, 1000 kg, gets a
// circle of 20 pixels; 10 kg gets 10/1000 · 20 = 0.2, raised to 4; the sum
// over the nodes is 1010 kg. The masses are read again at each showing: a
// file that holds 500 kg at node 3 alone gives it the 20 pixels.
TEST_F(MenuIkon, MassesDrawnAsCirclesWithTheirSum) {
  auto f = OtworzPortal([](PlikiZadania& p) {
    ASSERT_EQ(p.MAS.ZapiszWszystkie(std::vector<TMasa>{{2, 1000}, {3, 10}, {9, 5000}}), StanPliku::Ok);
  });
  const std::vector<ui::TPoint> w = E().Widok.PunktyWezlow;
  ASSERT_EQ(w.size(), 4u);
  const auto kola = [](const ui::RecordingCanvas& c) {
    std::vector<ui::TRect> k;
    for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::Ellipse))
      if (o->Pen.Color == ui::clGray && o->Pen.Width == 2) k.push_back(o->Rect);
    return k;
  };
  const auto kolo = [&w](int wezel, int r) {
    const ui::TPoint p = w[wezel - 1];
    return ui::TRect{p.X - r, p.Y - r, p.X + r, p.Y + r};
  };
  EXPECT_TRUE(kola(Rysunek(*f)).empty());
  ASSERT_NO_FATAL_FAILURE(Wybierz(*f, f->IkonyMasy));
  {
    const ui::RecordingCanvas& c = Rysunek(*f);
    EXPECT_EQ(kola(c), (std::vector<ui::TRect>{kolo(2, 20), kolo(3, 4)}));
    EXPECT_NE(c.FindText("Suma mas: 1010 kg"), nullptr) << c.Listing();
  }
  KliknijPanel(*f, 11);
  EXPECT_TRUE(f->IkonyMasy.Checked());
  ASSERT_NO_FATAL_FAILURE(Wybierz(*f, f->IkonyMasy));
  {
    const ui::RecordingCanvas& c = Rysunek(*f);
    EXPECT_TRUE(kola(c).empty());
    EXPECT_EQ(c.FindText("Suma mas: 1010 kg"), nullptr);
  }
  ASSERT_EQ(E().Pliki().MAS.ZapiszWszystkie(std::vector<TMasa>{{3, 500}}), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Wybierz(*f, f->IkonyMasy));
  const ui::RecordingCanvas& c = Rysunek(*f);
  EXPECT_EQ(kola(c), (std::vector<ui::TRect>{kolo(3, 20)}));
  EXPECT_NE(c.FindText("Suma mas: 500 kg"), nullptr);
}

// A damaged .MAS (a part record) is told as the masses are shown; the
// file stays as it was.
TEST_F(MenuIkon, DamagedMassFileIsToldAndKept) {
  auto f = OtworzPortal([](PlikiZadania& p) { std::ofstream(p.MAS.Nazwa(), std::ios::binary) << "abc"; });
  ASSERT_NO_FATAL_FAILURE(Wybierz(*f, f->IkonyMasy));
  EXPECT_TRUE(BylKomunikat("Zadanie zniszczone"));
  EXPECT_EQ(fs::file_size(Plik("MAS")), 3u);
}

// "Przeguby" flips the task's switch of hinges (kept in the header) and
// writes it: the window opened again on the task shows the item ticked,
// and a second choice clears the switch in the file.
TEST_F(MenuIkon, HingesSwitchIsKeptInTheTask) {
  auto f = OtworzPortal([](PlikiZadania& p) {
    ZmienPrety(p, [](std::vector<TPret>& b) { b[0].Koniec1 = 1; });
    ZmienNaglowek(p, [](TNaglowekZadania& h) { h.PokazPrzeguby = 0; });
  });
  ASSERT_NO_FATAL_FAILURE(Wybierz(*f, f->PokazPrzegubyP));
  EXPECT_EQ(NaglowekZPliku().PokazPrzeguby, 1);
  f.reset();
  NowyStart();
  UstawZadanie(StanEdytora(), (folder_ / "Test").string());
  f = Otworz();
  KliknijPanel(*f, 11);
  EXPECT_TRUE(f->PokazPrzegubyP.Checked());
  ASSERT_NO_FATAL_FAILURE(Wybierz(*f, f->PokazPrzegubyP));
  EXPECT_EQ(NaglowekZPliku().PokazPrzeguby, 0);
  KliknijPanel(*f, 11);
  EXPECT_FALSE(f->PokazPrzegubyP.Checked());
}

// "Symetrie", "Węzły zależne" and "Końce belek" run the switches of the
// constraints and bars menus, whose items take the same tick; the
// dependent pair 2–3 is drawn as a maroon line between their nodes.
TEST_F(MenuIkon, ConstraintAndEndZoneItemsRunTheirMenusSwitches) {
  auto f = OtworzPortal([](PlikiZadania& p) {
    ASSERT_EQ(p.WIE.ZapiszWszystkie(std::vector<TZwolnienieStopni>{{2, 0, 0, {1, 0, 0, 0, 0, 0}, 0}}), StanPliku::Ok);
    ASSERT_EQ(p.ZAL.ZapiszWszystkie(std::vector<TZaleznoscWezlow>{{2, 3, {1, 1, 0, 0, 0, 0}, {}, {}}}), StanPliku::Ok);
    ZmienPrety(p, [](std::vector<TPret>& b) { b[1].Koniec2 = 101; });
  });
  OknoWiezow& wiezy = f->Podpory->Wiezy;
  ASSERT_NO_FATAL_FAILURE(Wybierz(*f, f->IkonySymetri));
  EXPECT_TRUE(wiezy.PokazWiezy.Checked());
  EXPECT_TRUE(f->IkonySymetri.Checked());
  ASSERT_NO_FATAL_FAILURE(Wybierz(*f, f->IkonyZalezne));
  EXPECT_TRUE(wiezy.PokazZalezne.Checked());
  const ui::TPoint a = E().Widok.PunktyWezlow[1], b = E().Widok.PunktyWezlow[2];
  const auto linia = [&](const ui::RecordingCanvas& c) {
    const auto l = c.OfKind(ui::DrawKind::LineTo);
    return std::any_of(l.begin(), l.end(), [&](const ui::DrawOp* o) {
      return o->Pen.Color == ui::clMaroon && o->Points.size() == 2 && o->Points[0] == a && o->Points[1] == b;
    });
  };
  EXPECT_TRUE(linia(Rysunek(*f)));
  ASSERT_NO_FATAL_FAILURE(Wybierz(*f, f->IkonyZalezne));
  EXPECT_FALSE(wiezy.PokazZalezne.Checked());
  EXPECT_FALSE(linia(Rysunek(*f)));
  ASSERT_NO_FATAL_FAILURE(Wybierz(*f, f->IkonySymetri));
  EXPECT_FALSE(wiezy.PokazWiezy.Checked());

  ASSERT_NO_FATAL_FAILURE(Wybierz(*f, f->IkonyKoncow));
  EXPECT_TRUE(E().Rysunek.PokazKonce);
  EXPECT_TRUE(f->EdycjaGeometrii->PokazKonceItem.Checked());
  KliknijPanel(*f, 11);
  EXPECT_TRUE(f->IkonyKoncow.Checked());
}

// "Układy wsp.prętów" shows the local axes of the frame's three bars, one
// "x`" at each; chosen again, none.
TEST_F(MenuIkon, BarAxesItemShowsTheAxesOfEachBar) {
  auto f = OtworzPortal();
  const auto osie = [](const ui::RecordingCanvas& c) {
    const std::vector<std::string> t = c.Texts();
    return std::count(t.begin(), t.end(), std::string("x`"));
  };
  EXPECT_EQ(osie(Rysunek(*f)), 0);
  ASSERT_NO_FATAL_FAILURE(Wybierz(*f, f->UkladyDlaBelek));
  EXPECT_TRUE(f->UkladyBelek.Checked());
  EXPECT_EQ(osie(Rysunek(*f)), 3);
  ASSERT_NO_FATAL_FAILURE(Wybierz(*f, f->UkladyDlaBelek));
  EXPECT_FALSE(f->UkladyBelek.Checked());
  EXPECT_EQ(osie(Rysunek(*f)), 0);
}

// A task whose first material is of a European code names the bars' axes
// the European way: the arrow that the Polish naming labels "y`" is
// labelled "z`" and the reverse, each at the same tip; "x`" stays.
TEST_F(MenuIkon, EuropeanNamingExchangesTheSecondAndThirdBarAxes) {
  using Napis = std::tuple<int, int, std::string>;
  const auto napisy = [](const ui::RecordingCanvas& c) {
    std::vector<Napis> v;
    for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::TextOut))
      if (o->Text == "x`" || o->Text == "y`" || o->Text == "z`") v.emplace_back(o->Points[0].X, o->Points[0].Y, o->Text);
    std::sort(v.begin(), v.end());
    return v;
  };
  const auto osie = [&](const char* norma) {
    auto f = OtworzPortal([norma](PlikiZadania& p) {
      std::vector<TMaterial> m;
      ASSERT_EQ(p.MAT.CzytajWszystkie(m), StanPliku::Ok);
      m.at(0).Norma.Ustaw(norma);
      ASSERT_EQ(p.MAT.ZapiszWszystkie(m), StanPliku::Ok);
    });
    EXPECT_FALSE(f->KoniecProgramu);
    Wybierz(*f, f->UkladyDlaBelek);
    return napisy(Rysunek(*f));
  };
  const std::vector<Napis> pn = osie("PN-B-03264:2002"), en = osie("PN-EN 1992-1-1");
  // The portal stands in the view's plane: at each of its three bars the
  // axis normal to that plane points at the viewer and has no arrow, so
  // each bar shows "x`" and one cross axis.
  const auto ile = [](const std::vector<Napis>& v, const char* n) {
    return std::count_if(v.begin(), v.end(), [n](const Napis& t) { return std::get<2>(t) == n; });
  };
  ASSERT_EQ(pn.size(), 6u);
  EXPECT_EQ(ile(pn, "x`"), 3);
  EXPECT_EQ(ile(pn, "y`") + ile(pn, "z`"), 3);
  EXPECT_TRUE(ile(pn, "y`") == 0 || ile(pn, "z`") == 0);
  std::vector<Napis> zamienione;
  for (const auto& [x, y, t] : pn) zamienione.emplace_back(x, y, t == "y`" ? "z`" : t == "z`" ? "y`" : t);
  std::sort(zamienione.begin(), zamienione.end());
  EXPECT_EQ(en, zamienione);
}

// "Pokaż węzły" marks every node by a square of the node icon size: 8
// pixels from the setting in a frame (4 on either side of the node),
// always 3 in a beam (1 left and above, 2 right and below), whatever the
// setting holds.
TEST_F(MenuIkon, NodeIconsTakeTheSettingsSizeExceptInBeams) {
  ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\CLOSE", "IkonyW", "8"));
  struct Przypadek {
    bool belka;
    int lo, hi;
  };
  for (const Przypadek& p : {Przypadek{false, 4, 4}, Przypadek{true, 1, 2}}) {
    SCOPED_TRACE(p.belka ? "belka" : "rama");
    NowyStart();
    UstawZadanie(StanEdytora(), (folder_ / "Test").string());
    ASSERT_TRUE(przyklad::ZapiszBelkeDwuprzeslowa(folder_.string(), "Test"));
    if (p.belka) {
      TNaglowekZadania h{};
      ASSERT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
      h.TypModelu = TypModeluZadania::BelkaProsta;
      ASSERT_EQ(ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    }
    auto f = Otworz();
    ASSERT_FALSE(f->KoniecProgramu);
    ASSERT_FALSE(f->PokazWezly.Checked());
    f->PokazWezly.Click();
    ASSERT_TRUE(f->PokazWezly.Checked());
    const ui::RecordingCanvas& c = Rysunek(*f);
    std::vector<ui::TRect> ikony;
    for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::Rectangle))
      if (o->Pen.Color == StanEdytora().Rysunek.KolorNiebieski && o->Brush.Style == ui::bsSolid) ikony.push_back(o->Rect);
    std::vector<ui::TRect> oczekiwane;
    for (const ui::TPoint& w : StanEdytora().Widok.PunktyWezlow)
      oczekiwane.push_back({w.X - p.lo, w.Y - p.lo, w.X + p.hi, w.Y + p.hi});
    ASSERT_EQ(oczekiwane.size(), 5u);
    EXPECT_EQ(ikony, oczekiwane);
  }
}

// In a shell "Tylko z` płaskich" ticks the z` axes of the plane elements
// (and "Układy wsp.płaskich" with them) on a wire outline: one "z`" an
// element and no "x`". The flat shell is seen from the side (screen x
// along X, screen y along Z), so that its z` axes lie in the picture.
TEST_F(MenuIkon, ShellZAxesItemShowsOnlyTheZAxes) {
  ASSERT_NO_FATAL_FAILURE(ZapiszPlyteDwochGrubosci(folder_.string(), false, TypModeluZadania::Powloka));
  ZmienNaglowek(E().Pliki(), [](TNaglowekZadania& h) {
    const double bok[9] = {1, 0, 0, 0, 0, 1, 0, -1, 0};
    std::copy(bok, bok + 9, h.MacierzWidoku);
    h.RzutPlaski = 0;
  });
  auto f = Otworz();
  const int plaskie = E().LiczbaPlaskich();
  ASSERT_GT(plaskie, 0);
  ASSERT_NO_FATAL_FAILURE(Wybierz(*f, f->IkonyDlaZ));
  EXPECT_TRUE(f->TylkoOsZ.Checked());
  EXPECT_TRUE(f->UkladyPlyt.Checked());
  EXPECT_TRUE(f->Druciany.Checked());
  const std::vector<std::string> t = Rysunek(*f).Texts();
  EXPECT_EQ(std::count(t.begin(), t.end(), std::string("z`")), plaskie);
  EXPECT_EQ(std::count(t.begin(), t.end(), std::string("x`")), 0);
  KliknijPanel(*f, 11);
  EXPECT_TRUE(f->IkonyDlaZ.Checked());
  EXPECT_TRUE(f->UkladyDlaPlyt.Checked());
}

// "Układy węzłowe": node 2 turned 90° about Y, node 3 given by the points
// (5, 0, 3) and (6, 0, 4). In the frame's XZ view node 2's x` = (0, 0, −1)
// points down the sketch and its z` = (1, 0, 0) to the right; node 3's x`
// runs from it to its first point, to the left, its z` = x` × (0, 0, 1) =
// (0, 1, 0) along the view and its y` = z` × x` = (0, 0, 1) up; each axis
// an arrow of 20 pixels, those along the view direction not drawn. The two
// points of node 3 are marked and described as the sketch writes numbers
// (no trailing zeros, zero as "0,0"). "Pokaż układy" of the nodes menu
// shows the same tick and takes the systems away.
TEST_F(MenuIkon, NodeSystemsItemDrawsTheAxesAndThePoints) {
  auto f = OtworzPortal([](PlikiZadania& p) {
    TUkladWezla obrot{}, punkty{};
    obrot.Wezel = 2, obrot.Rodzaj = RodzajUkladuWezla::Katy, obrot.KatY = 90;
    punkty.Wezel = 3, punkty.Rodzaj = RodzajUkladuWezla::DwaPunkty;
    const double p1[3] = {5, 0, 3}, p2[3] = {6, 0, 4};
    std::copy(p1, p1 + 3, punkty.Punkt1);
    std::copy(p2, p2 + 3, punkty.Punkt2);
    ASSERT_EQ(p.KIW.ZapiszWszystkie(std::vector<TUkladWezla>{obrot, punkty}), StanPliku::Ok);
  });
  const ui::TPoint w2 = E().Widok.PunktyWezlow[1], w3 = E().Widok.PunktyWezlow[2];
  struct Strzalka {
    ui::TPoint od, doo;
    std::string opis;
  };
  const auto strzalki = [](const ui::RecordingCanvas& c) {
    std::vector<Strzalka> v;
    // An arrow: its red shaft, the two strokes of its head, then its name.
    const ui::DrawOp* trzon = nullptr;
    for (const ui::DrawOp& o : c.Ops()) {
      if (o.Kind == ui::DrawKind::LineTo && o.Pen.Color == ui::clRed && trzon == nullptr) trzon = &o;
      if (o.Kind == ui::DrawKind::TextOut && trzon != nullptr) {
        v.push_back({trzon->Points[0], trzon->Points[1], o.Text});
        trzon = nullptr;
      }
    }
    return v;
  };
  EXPECT_TRUE(strzalki(Rysunek(*f)).empty());
  ASSERT_NO_FATAL_FAILURE(Wybierz(*f, f->UkladyDlaWezlow));
  const ui::RecordingCanvas& c = Rysunek(*f);
  const std::vector<Strzalka> s = strzalki(c);
  ASSERT_EQ(s.size(), 4u) << c.Listing();
  const auto jest = [&s](ui::TPoint od, ui::TPoint doo, const std::string& opis) {
    return std::any_of(s.begin(), s.end(),
                       [&](const Strzalka& a) { return a.od == od && a.doo == doo && opis == a.opis; });
  };
  EXPECT_TRUE(jest(w2, {w2.X, w2.Y + 20}, "x`"));
  EXPECT_TRUE(jest(w2, {w2.X + 20, w2.Y}, "z`"));
  EXPECT_TRUE(jest(w3, {w3.X - 20, w3.Y}, "x`"));
  EXPECT_TRUE(jest(w3, {w3.X, w3.Y - 20}, "y`"));
  for (const char* t : {"X=5m", "Y=0,0m", "Z=3m", "X=6m", "Z=4m"})
    EXPECT_NE(c.FindText(t), nullptr) << t;
  // The points' squares, a metre from node 3 left and up (the metre as
  // the sketch shows nodes 2 and 3, 6 m apart).
  const double metr = (w3.X - w2.X) / 6.0;
  int kwadraty = 0;
  for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::Rectangle)) {
    if (o->Brush.Style != ui::bsSolid || o->Rect.Right - o->Rect.Left != 5) continue;
    const double x = o->Rect.Left + 2, y = o->Rect.Top + 2;
    const bool i = std::abs(x - (w3.X - metr)) <= 1 && std::abs(y - w3.Y) <= 1;
    const bool j = std::abs(x - w3.X) <= 1 && std::abs(y - (w3.Y - metr)) <= 1;
    kwadraty += i || j;
  }
  EXPECT_EQ(kwadraty, 2);
  EXPECT_TRUE(f->UkladyWezlowe.Checked());
  f->EdycjaGeometrii->PopupMenuWezly.OnPopup(&f->EdycjaGeometrii->PopupMenuWezly);
  UkladyOkna& u = *f->EdycjaGeometrii->Uklady;
  ASSERT_TRUE(u.PokazUkladyWez.Visible());
  EXPECT_TRUE(u.PokazUkladyWez.Checked());
  u.PokazUkladyWez.Click();
  EXPECT_TRUE(strzalki(Rysunek(*f)).empty());
  KliknijPanel(*f, 11);
  EXPECT_FALSE(f->UkladyDlaWezlow.Checked());
}

// A plate whose element 1 holds a beam of web width 30 cm offers "Belki w
// płycie": chosen, all the beams are shown ("Pokaż belki" of the plane
// elements menu ticked); chosen again, none. Without a width the item is
// not offered.
TEST_F(MenuIkon, BeamsInPlatesItemShowsAllTheBeams) {
  ASSERT_NO_FATAL_FAILURE(ZapiszPlyteDwochGrubosci(folder_.string(), false, TypModeluZadania::Plyta));
  {
    auto f = Otworz();
    EXPECT_TRUE(Oferowane(*f, {&f->IkonyBelek}).empty());
  }
  std::vector<TElementPlaski> el;
  ASSERT_EQ(E().Pliki().PLY.CzytajWszystkie(el), StanPliku::Ok);
  el[0].SzerokoscBelki = 30;
  ASSERT_EQ(E().Pliki().PLY.ZapiszWszystkie(el), StanPliku::Ok);
  NowyStart();
  UstawZadanie(StanEdytora(), (folder_ / "Test").string());
  auto f = Otworz();
  ASSERT_NO_FATAL_FAILURE(Wybierz(*f, f->IkonyBelek));
  EXPECT_EQ(E().Obszary.BiezacaBelkaWPlycie, -1);
  EXPECT_TRUE(f->Siatka->Belki.BelkiPokaz.Checked());
  KliknijPanel(*f, 11);
  EXPECT_TRUE(f->IkonyBelek.Checked());
  f->IkonyBelek.Click();
  EXPECT_EQ(E().Obszary.BiezacaBelkaWPlycie, 0);
  KliknijPanel(*f, 11);
  EXPECT_FALSE(f->IkonyBelek.Checked());
}

// "Węzły CAD": the underlay of two lines, its point size 3: a 6-pixel
// square at each of the four line ends; unticked, none. The item is
// offered only while the underlay is shown, and then in the Show menu
// too, with the same tick.
TEST_F(MenuIkon, CadPointsItemShowsTheSquaresAtTheLineEnds) {
  auto f = OtworzPortal([](PlikiZadania& p) {
    ASSERT_EQ(p.CAD.ZapiszWszystkie(std::vector<TLiniaCAD>{{0, 0, 6, 0}, {0, 0, 0, 4}}), StanPliku::Ok);
    ZmienNaglowek(p, [](TNaglowekZadania& h) { h.PunktyCAD = 3, h.PlaszczyznaCAD = h.RzutPlaski; });
  });
  ASSERT_TRUE(E().Widok.PokazCAD);
  const auto kwadraty = [](const ui::RecordingCanvas& c) {
    int n = 0;
    for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::Rectangle))
      n += o->Brush.Style == ui::bsClear && o->Rect.Right - o->Rect.Left == 6 && o->Rect.Bottom - o->Rect.Top == 6;
    return n;
  };
  EXPECT_EQ(kwadraty(Rysunek(*f)), 4);
  KliknijPanel(*f, 11);
  EXPECT_TRUE(f->WezCAD.Checked());
  f->WezCAD.Click();
  EXPECT_EQ(kwadraty(Rysunek(*f)), 0);
  KliknijPanel(*f, 11);
  EXPECT_FALSE(f->WezCAD.Checked());
  f->PopupMenuPokaz.OnPopup(&f->PopupMenuPokaz);
  EXPECT_TRUE(f->PodkladCAD->PokazWezlyCad.Visible());
  EXPECT_FALSE(f->PodkladCAD->PokazWezlyCad.Checked());
  // The underlay hidden: the points are not offered.
  f->PodkladCAD->PokazCAD.Click();
  EXPECT_FALSE(Oferowane(*f, {&f->WezCAD}).size());
}

// A wall with a cracking element (mark 1) offers "Pękające", which shows
// the cracking places; a wall support offers the outline of walls and
// columns and the wall axes, each switching its own display.
TEST_F(MenuIkon, WallItemsSwitchTheirDisplays) {
  ASSERT_NO_FATAL_FAILURE(ScianaBezGrubosci());
  std::vector<TElementPlaski> el;
  ASSERT_EQ(E().Pliki().PLY.CzytajWszystkie(el), StanPliku::Ok);
  el[0].Znacznik = 1;
  ASSERT_EQ(E().Pliki().PLY.ZapiszWszystkie(el), StanPliku::Ok);
  TPodpora s{};
  s.Wezel = 1, s.Scienna = 1, s.Stopnie[0] = s.Stopnie[1] = 1;
  ASSERT_EQ(E().Pliki().POD.ZapiszWszystkie(std::vector<TPodpora>{s}), StanPliku::Ok);
  ZmienNaglowek(E().Pliki(), [](TNaglowekZadania& h) { h.LiczbaPodpor = 1; });
  auto f = Otworz();
  EXPECT_EQ(Oferowane(*f, {&f->UkladyDlaScian, &f->IkonyPekaj, &f->ZarysScian}),
            (std::vector<std::string>{"UkladyDlaScian", "IkonyPekaj", "ZarysScian"}));
  ASSERT_NO_FATAL_FAILURE(Wybierz(*f, f->IkonyPekaj));
  EXPECT_TRUE(E().Rysunek.PokazPek);
  EXPECT_TRUE(f->Siatka->Pekajace.PokazPek.Checked());
  ASSERT_NO_FATAL_FAILURE(Wybierz(*f, f->ZarysScian));
  EXPECT_TRUE(E().Rysunek.PokazZarysSlupow);
  ASSERT_NO_FATAL_FAILURE(Wybierz(*f, f->UkladyDlaScian));
  EXPECT_TRUE(E().Rysunek.UkladyScian);
  EXPECT_TRUE(f->UkladyScian.Checked());
  KliknijPanel(*f, 11);
  EXPECT_TRUE(f->IkonyPekaj.Checked());
  EXPECT_TRUE(f->ZarysScian.Checked());
  EXPECT_TRUE(f->UkladyDlaScian.Checked());
}

}  // namespace
}  // namespace qd6::edytor::test
