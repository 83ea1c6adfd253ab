// The beam types of a plate in the plane-element menu: the numbered items
// built from .BLP, the type an item caption stands for, the dialog of one
// type and its "Usuń", the deletion of unused types and of all of them,
// every element's beam number kept pointing at its own record.
#include "editor/okno/siatka/belki_plyty.h"
#include "editor/okno/siatka/belki_plyty_okna.h"

#include <algorithm>

#include "common/liczby_naglowek.h"

#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/lista_wyboru.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/siatka/siatka_okna.h"
#include "editor/okno/tests/obszar_testowy.h"
#include "editor/opisy_jezyka.h"
#include "common/plik_tekstowy.h"
#include "ui/aplikacja.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {
namespace {

TBelkaWPlycie Belka(const char* nazwa, std::int32_t szer, std::int32_t polka) {
  TBelkaWPlycie b{};
  b.Nazwa.Ustaw(nazwa);
  b.Grubosc = 2, b.Szerokosc = szer, b.SzerokoscPolki = polka;
  return b;
}

class BelkiPlyty : public TestObszaru {
 protected:
  // Four unit squares along X; the first three carry types 1, 2 and 3 with
  // their marks, the fourth none. Three types in .BLP, the second unnamed.
  void Plyta() {
    std::vector<TWezel> w;
    for (int i = 0; i <= 4; ++i) w.push_back(W(i, 0));
    for (int i = 0; i <= 4; ++i) w.push_back(W(i, 1));
    std::vector<TElementPlaski> el;
    for (int i = 1; i <= 4; ++i) {
      TElementPlaski q{};
      q.Wezly[0] = i, q.Wezly[1] = i + 1, q.Wezly[2] = i + 6, q.Wezly[3] = i + 5;
      q.Material = 1, q.Grubosc = 2;
      if (i <= 3) q.BelkaWPlycie = static_cast<std::uint8_t>(i), q.SzerokoscBelki = 30, q.SzerokoscPolki = 100, q.ZlicowanaDolem = 1;
      el.push_back(q);
    }
    ASSERT_NO_FATAL_FAILURE(Zadanie(w, el));
    ASSERT_EQ(E().Pliki().BLP.ZapiszWszystkie(std::vector<TBelkaWPlycie>{
                  Belka("Belka nr: 1", 30, 100), Belka("", 25, 25), Belka("Żebro", 40, 120)}),
              StanPliku::Ok);
  }
  std::vector<TElementPlaski> PlikPLY() {
    std::vector<TElementPlaski> el;
    EXPECT_TRUE(CzytajPlik<&PlikiZadania::PLY>(E().Pliki(), el));
    return el;
  }
  std::vector<std::string> Nazwy() {
    std::vector<std::string> n;
    for (const TBelkaWPlycie& b : CzytajBelkiWPlycie(E())) n.push_back(b.Nazwa.Tekst());
    return n;
  }
  static bool BezZnakow(const TElementPlaski& el) {
    return el.BelkaWPlycie == 0 && el.SzerokoscBelki == 0 && el.SzerokoscPolki == 0 && el.ZlicowanaDolem == 0 &&
           el.Grubosc == 2 && el.Material == 1;
  }
};

TEST_F(BelkiPlyty, ItemCaptionGivesTheTypeNumber) {
  const std::vector<std::pair<std::string, int>> przypadki{
      {"12.Belka", 12}, {"&12.Belka", 12}, {"1&2.Żebro", 12}, {"3.Bel 30x50x100", 3}, {"Belka", 0}, {".Belka", 0}};
  for (const auto& [opis, n] : przypadki) EXPECT_EQ(NumerBelkiZOpisu(opis), n) << opis;
  EXPECT_EQ(OpisBelkiWMenu(1, Belka("", 30, 30)), "1.Belka");
  EXPECT_EQ(OpisBelkiWMenu(7, Belka("Żebro", 30, 30)), "7.Żebro");
}

// While the beam read-out ("Czytaj dane belki") runs, the plane-element
// menu offers neither "Nowa belka.." nor "Usuń wybrane miejsca", while
// "Czytaj dane belki" stays; after "Zakończ" both are offered again.
TEST_F(BelkiPlyty, ReadOutHidesTheNewBeamAndThePlaceRemoval) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  ui::PopupMenu& menu = f.EdycjaGeometrii->PopupMenuPlyty;
  f.SpeedButtonMenu.SetDown(true);
  // The read-out starts without its dialog of label contents.
  E().Obszary.OpcjeOdczytuBelek.NiePytaj = true;
  BelkiPlytyOkna& b = f.Siatka->Belki;
  b.CzytajDaneB.Click();
  ASSERT_TRUE(f.TrybWyboru);
  menu.OnPopup(&menu);
  EXPECT_FALSE(b.BelkaWPlaskim.Visible());
  EXPECT_FALSE(b.UsunBelkiP.Visible());
  EXPECT_TRUE(b.CzytajDaneB.Visible());
  EXPECT_TRUE(b.BelkiPokaz.Visible());
  f.SpeedButtonZakoncz.Click();
  menu.OnPopup(&menu);
  EXPECT_TRUE(b.BelkaWPlaskim.Visible());
  EXPECT_TRUE(b.UsunBelkiP.Visible());
}

// A choice list shown over the sketch (the plate's two beam types) goes
// when "Elementy" opens the plane-element menu.
TEST_F(BelkiPlyty, PlaneElementMenuPutsTheChoiceListAway) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_NE(f.ListaWyboru, nullptr);
  ListaWyboruOkna& l = *f.ListaWyboru;
  l.ListBoxWybor.Items().Clear();
  for (const char* w : {"1.Żebro", "2.Podciąg"}) l.ListBoxWybor.Items().Add(w);
  l.UstawListeWyboru("Belki");
  ASSERT_TRUE(l.PanelWybor.Visible());
  f.SpeedButtonElem.Click();
  EXPECT_FALSE(l.PanelWybor.Visible());
}

// The menu of a plate with "M" down lists the three types, the current one
// checked; "Usuń zbędne opisy" only once a type is unused; nothing with
// "M" up. The second item's dialog: "Usuń" answered "Tak" takes type 2 out,
// its element loses the marks (its material and thickness stay) and type 3
// becomes type 2, in memory and in .PLY; .BLP keeps 1 and 3.
TEST_F(BelkiPlyty, MenuListsTheTypesAndTheDialogDeletesOne) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  E().Obszary.BiezacaBelkaWPlycie = 3;
  ui::PopupMenu& menu = f.EdycjaGeometrii->PopupMenuPlyty;
  f.SpeedButtonMenu.SetDown(false);
  menu.OnPopup(&menu);
  EXPECT_FALSE(f.Siatka->DodajBelke.Visible());
  f.SpeedButtonMenu.SetDown(true);
  menu.OnPopup(&menu);
  ASSERT_TRUE(f.Siatka->DodajBelke.Visible());
  ui::MenuItem& lista = f.Siatka->BelkiWybrana;
  ASSERT_EQ(lista.Count(), 3);
  EXPECT_EQ(lista.Items(0)->Caption(), "1.Belka nr: 1");
  EXPECT_EQ(lista.Items(1)->Caption(), "2.Belka");
  EXPECT_EQ(lista.Items(2)->Caption(), "3.Żebro");
  EXPECT_FALSE(lista.Items(0)->Checked());
  EXPECT_TRUE(lista.Items(2)->Checked());
  EXPECT_FALSE(f.Siatka->UsunZbedneBp.Visible());
  EXPECT_TRUE(f.Siatka->UsunAllBelki.Visible());
  // With types in .BLP: "Pokaż belki", "Nowa belka.." and "Usuń wybrane
  // miejsca"; "Belka w płycie" only in a plate without them.
  EXPECT_TRUE(f.Siatka->Belki.BelkiPokaz.Visible());
  EXPECT_TRUE(f.Siatka->Belki.BelkaWPlaskim.Visible());
  EXPECT_TRUE(f.Siatka->Belki.UsunBelkiP.Visible());
  EXPECT_FALSE(f.Siatka->Belki.BelkaWPlycie.Visible());

  odpowiedzi_ = {true};
  ui::MenuItem* druga = lista.Items(1);
  Uruchom("click TFormDaneBel.SpeedButtonUsun\n", [&] {
    druga->OnClick(druga);
    return true;
  });
  EXPECT_TRUE(BylKomunikat("Usunąć belkę: ?"));
  EXPECT_EQ(Nazwy(), (std::vector<std::string>{"Belka nr: 1", "Żebro"}));
  EXPECT_EQ(E().Obszary.BiezacaBelkaWPlycie, 0);
  for (const std::vector<TElementPlaski>& el : {E().ElementyPlaskie, PlikPLY()}) {
    ASSERT_EQ(el.size(), 4u);
    EXPECT_EQ(el[0].BelkaWPlycie, 1);
    EXPECT_EQ(el[0].SzerokoscBelki, 30);
    EXPECT_TRUE(BezZnakow(el[1]));
    EXPECT_EQ(el[2].BelkaWPlycie, 2);
    EXPECT_EQ(el[2].SzerokoscPolki, 100);
    EXPECT_TRUE(BezZnakow(el[3]));
  }
  // Element 1 no longer carries its type: "Usuń zbędne opisy" is offered.
  E().ElementyPlaskie[0].BelkaWPlycie = 0;
  menu.OnPopup(&menu);
  EXPECT_EQ(lista.Count(), 2);
  EXPECT_TRUE(f.Siatka->UsunZbedneBp.Visible());
}

// "Nie" to the question leaves the type and the files as they were.
TEST_F(BelkiPlyty, DeletionAnsweredNoChangesNothing) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  const auto blp = Bajty("BLP"), ply = Bajty("PLY");
  odpowiedzi_ = {false};
  Uruchom("click TFormDaneBel.SpeedButtonUsun\nclick TFormDaneBel.SpeedButtonAnuluj\n", [&] {
    TFormDaneBel d(E(), 2);
    d.ShowModal();
    return true;
  });
  EXPECT_EQ(Bajty("BLP"), blp);
  EXPECT_EQ(Bajty("PLY"), ply);
}

// The dialog shows type 3 read-only: the height of thickness group 2
// (0,3 m), 0,4 m and 1,2 m, flush with the bottom; the unnamed type 2 of
// equal widths is a beam without flange.
TEST_F(BelkiPlyty, DialogShowsTheType) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  std::vector<TBelkaWPlycie> b = CzytajBelkiWPlycie(E());
  b[2].ZlicowanaDolem = 1;
  ASSERT_EQ(E().Pliki().BLP.ZapiszWszystkie(b), StanPliku::Ok);
  TFormDaneBel d(E(), 3);
  EXPECT_EQ(d.Caption(), "Belka w płycie: 3/3");
  EXPECT_EQ(d.EditNazwa.Text(), "Żebro");
  EXPECT_EQ(d.EditWysR.Text(), "0,3 m");
  EXPECT_EQ(d.EditSzerR.Text(), "0,4 m");
  EXPECT_EQ(d.EditPolkaR.Text(), "1,2 m");
  EXPECT_TRUE(d.RadioButtonDol.Visible() && d.RadioButtonDol.Checked());
  EXPECT_FALSE(d.RadioButtonGora.Visible());
  EXPECT_FALSE(d.CheckBoxKrzyzowa.Visible());
  TFormDaneBel k(E(), 2);
  EXPECT_TRUE(k.CheckBoxKrzyzowa.Visible() && k.CheckBoxKrzyzowa.Checked());
  EXPECT_FALSE(k.RadioButtonGora.Visible() || k.RadioButtonDol.Visible());
}

// Unused types go and the rest are renumbered; then all of them go with
// every mark, and .BLP with them.
TEST_F(BelkiPlyty, UnusedTypesAndAllTypesAreDeleted) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  E().ElementyPlaskie[0].BelkaWPlycie = 0;
  E().ElementyPlaskie[1].BelkaWPlycie = 0;
  UsunZbedneBelkiWPlycie(E());
  EXPECT_EQ(Nazwy(), (std::vector<std::string>{"Żebro"}));
  EXPECT_EQ(PlikPLY()[2].BelkaWPlycie, 1);
  UsunWszystkieBelkiWPlycie(E());
  EXPECT_FALSE(Istnieje("BLP"));
  for (const TElementPlaski& el : PlikPLY()) EXPECT_TRUE(BezZnakow(el));
  EXPECT_FALSE(UsunBelkeWPlycie(E(), 1));
}


// "Zmień" in the dialog of type 3 (web 40, flange 120, group 2): the name,
// a full height of 0,5 m (no such group: appended as the third), web 0,45 m
// and flange 1,5 m flush with the top are written to record 3 and to the
// third element (group 3, 45 cm, 150 cm, flush mark 0); the other elements
// and records stay. A web of 2,56 m is refused with "Za duża szerokość
// belki" and "Anuluj" leaves every file as it was.
TEST_F(BelkiPlyty, ChangeWritesTheTypeAndItsElements) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  const std::string d = "TFormDaneBel.";
  const auto blp = Bajty("BLP"), ply = Bajty("PLY"), gru = Bajty("GRU");
  EXPECT_FALSE(Uruchom("click " + d + "SpeedButtonZmien\nset " + d + "EditSzerR 2,56\nclick " + d + "ButtonOK\nclick " +
                           d + "SpeedButtonAnuluj\n",
                       [this] { return TFormDaneBel(E(), 3).ShowModal() == ui::mrOk; }));
  EXPECT_TRUE(BylKomunikat("Za duża szerokość belki"));
  EXPECT_EQ(Bajty("BLP"), blp);
  EXPECT_EQ(Bajty("PLY"), ply);
  EXPECT_EQ(Bajty("GRU"), gru);

  ASSERT_TRUE(Uruchom("click " + d + "SpeedButtonZmien\nset " + d + "EditNazwa Żebro główne\nset " + d +
                          "EditWysR 0,5\nset " + d + "EditSzerR 0,45\nset " + d + "EditPolkaR 1,5\nclick " + d +
                          "RadioButtonGora\nclick " + d + "ButtonOK\n",
                      [this] { return TFormDaneBel(E(), 3).ShowModal() == ui::mrOk; }));
  const std::vector<TBelkaWPlycie> b = CzytajBelkiWPlycie(E());
  ASSERT_EQ(b.size(), 3u);
  EXPECT_EQ(b[2].Nazwa.Tekst(), "Żebro główne");
  EXPECT_EQ(b[2].Grubosc, 3);
  EXPECT_EQ(b[2].Szerokosc, 45);
  EXPECT_EQ(b[2].SzerokoscPolki, 150);
  EXPECT_EQ(b[2].ZlicowanaDolem, 0);
  EXPECT_EQ(b[0].Szerokosc, 30);
  std::vector<TGrubosc> g;
  ASSERT_TRUE(CzytajPlik<&PlikiZadania::GRU>(E().Pliki(), g));
  ASSERT_EQ(g.size(), 3u);
  EXPECT_DOUBLE_EQ(g[2].h, 0.5);
  const std::vector<TElementPlaski> el = PlikPLY();
  ASSERT_EQ(el.size(), 4u);
  EXPECT_EQ(el[2].Grubosc, 3);
  EXPECT_EQ(el[2].SzerokoscBelki, 45);
  EXPECT_EQ(el[2].SzerokoscPolki, 150);
  EXPECT_EQ(el[2].ZlicowanaDolem, 0);
  EXPECT_EQ(el[2].BelkaWPlycie, 3);
  for (int i : {0, 1}) {
    EXPECT_EQ(el[i].Grubosc, 2);
    EXPECT_EQ(el[i].SzerokoscBelki, 30);
    EXPECT_EQ(el[i].ZlicowanaDolem, 1);
  }
}

// A task holds 255 beam types at most (one byte of an element names its
// type): OK of a new 256th is refused and .BLP is left as it was.
TEST_F(BelkiPlyty, A256thTypeIsRefused) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  ASSERT_EQ(E().Pliki().BLP.ZapiszWszystkie(std::vector<TBelkaWPlycie>(255, Belka("B", 30, 100))), StanPliku::Ok);
  const auto blp = Bajty("BLP");
  PoczatekNowejBelki(E());
  EXPECT_EQ(E().Obszary.BiezacaBelkaWPlycie, 256);
  EXPECT_FALSE(Uruchom("set TFormDaneBel.ComboBoxWys 0,5 m\nclick TFormDaneBel.ButtonOK\nclick TFormDaneBel.SpeedButtonAnuluj\n",
                       [this] { return TFormDaneBel(E(), 256, OknoBelki::Nowa).ShowModal() == ui::mrOk; }));
  EXPECT_TRUE(BylKomunikat("Za dużo typów belek"));
  EXPECT_EQ(Bajty("BLP"), blp);
}

// "Pokaż belki po kolei" in the real Tobrin6: the dialog opens on type 1;
// its arrows step from the first type to the last and back round; type 2
// (web = flange = 25 cm) changed to a web of 0,35 m is written as it is
// left (the flange of a beam without flange follows the web), to its
// record and to its element, before type 3 is shown.
TEST_F(BelkiPlyty, ReviewStepsRoundTheTypesAndWritesAChangedOne) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  const std::string d = "TFormDaneBel.";
  ASSERT_EQ(UruchomEdytor("answer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n"
                          "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonElem\n"
                          "click TFormDane.BelkiPoKolei\nexpect " + d + "EditNazwa Belka nr: 1\n"
                          "click " + d + "UpDownBelki down\nexpect " + d + "EditNazwa Żebro\nexpect " + d +
                          "EditSzerR 0,4 m\nclick " + d + "UpDownBelki up\nclick " + d + "UpDownBelki up\n"
                          "expect " + d + "EditSzerR 0,25 m\nclick " + d + "SpeedButtonZmien\nset " + d +
                          "EditSzerR 0,35 m\nclick " + d + "UpDownBelki up\nexpect " + d + "EditNazwa Żebro\n"
                          "click " + d + "ButtonOK\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  const std::vector<TBelkaWPlycie> b = CzytajBelkiWPlycie(E());
  ASSERT_EQ(b.size(), 3u);
  EXPECT_EQ(b[1].Szerokosc, 35);
  EXPECT_EQ(b[1].SzerokoscPolki, 35);
  EXPECT_EQ(b[0].Szerokosc, 30);
  EXPECT_EQ(b[2].Szerokosc, 40);
  const std::vector<TElementPlaski> el = PlikPLY();
  EXPECT_EQ(el[1].SzerokoscBelki, 35);
  EXPECT_EQ(el[1].SzerokoscPolki, 35);
  EXPECT_EQ(el[2].SzerokoscBelki, 30);
}

// "Pokaż belki po kolei" names the type shown on the sketch: "  Belka nr 1
// " in green as it opens; the arrow down from type 1 goes round to type 4,
// which no element has: the red note instead. A picture of one type
// describes it at the top left: the depth of its group (group 2, 0,3 m),
// web and flange in metres and the flush side, or "/Tylko korekta skr."
// for a web as wide as its flange.
TEST_F(BelkiPlyty, ReviewNamesTheTypeOnTheSketchAndAPictureDescribesIt) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  ASSERT_EQ(E().Pliki().BLP.ZapiszWszystkie(std::vector<TBelkaWPlycie>{
                Belka("Belka nr: 1", 30, 100), Belka("", 25, 25), Belka("Żebro", 40, 120), Belka("Wieniec", 30, 30)}),
            StanPliku::Ok);
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  // The plates' menu, with the full option range, offers the review.
  f.SpeedButtonMenu.SetDown(true);
  f.EdycjaGeometrii->PopupMenuPlyty.OnPopup(&f.EdycjaGeometrii->PopupMenuPlyty);
  ASSERT_TRUE(f.Siatka->Belki.BelkiPoKolei.Visible());
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  auto napis = [&c](const std::string& t) -> const ui::DrawOp* { return c.FindText(t); };
  bool otwarte = false;
  ui::App().ModalHandler = [&](ui::Form& okno) {
    auto* d = dynamic_cast<TFormDaneBel*>(&okno);
    if (d == nullptr) return;
    otwarte = true;
    c.Clear();
    f.Przerysuj();
    const ui::DrawOp* t = napis("  Belka nr 1  ");
    EXPECT_NE(t, nullptr);
    if (t) {
      EXPECT_EQ(t->Font.Color, ui::clGreen);
    }
    EXPECT_EQ(napis("  Nie ma elementów z tym opisem  "), nullptr);
    c.Clear();
    d->UpDownBelki.UserClick(ui::btPrev);
    t = napis("  Nie ma elementów z tym opisem  ");
    EXPECT_NE(t, nullptr) << "type 4 has no element";
    if (t) {
      EXPECT_EQ(t->Font.Color, ui::clRed);
    }
    EXPECT_EQ(napis("  Belka nr 4  "), nullptr);
    d->ButtonOK.Click();
  };
  f.Siatka->Belki.BelkiPoKolei.Click();
  ui::App().ModalHandler = nullptr;
  ASSERT_TRUE(otwarte);
  // After the review the sketch names no type.
  c.Clear();
  f.Przerysuj();
  EXPECT_EQ(napis("  Belka nr 1  "), nullptr);

  // The sketch's numbers in the variable format (the task has none set).
  StanEdytora().Naglowek().MiejscaSzkicu = -1;
  UstawZNaglowka(StanEdytora().Liczby, StanEdytora().Naglowek());
  StanRysunku& r = StanEdytora().Rysunek;
  r.CelRysunku = 1;
  for (const auto& [typ, tekst] : std::vector<std::pair<int, std::string>>{
           {3, "Żebro: Wysokość=0,3m/Szerokość=0,4m/Półka=1,2m/Zlicowana górą"},
           {2, ": Wysokość=0,3m/Szerokość=0,25m/Półka=0,25m/Tylko korekta skr."}}) {
    ui::RecordingCanvas obraz(400, 300);
    RysujOpisyBelek(StanEdytora(), obraz, typ, 400, 300);
    const ui::DrawOp* t = obraz.FindText(tekst);
    ASSERT_NE(t, nullptr) << tekst;
    EXPECT_EQ(t->Points.at(0), (ui::TPoint{5, 3}));
    // Its elements hatched.
    ASSERT_FALSE(obraz.OfKind(ui::DrawKind::Polygon).empty());
    EXPECT_EQ(obraz.OfKind(ui::DrawKind::Polygon)[0]->Brush.Style, ui::bsFDiagonal);
  }
  r.CelRysunku = 0;
}

// With the descriptions in another language a picture of one type writes
// its captions in that language: "Wysokość", "Szerokość" and "Półka" of
// the Polish descriptions file stand in the English one as "Depth",
// "Width" and "Flange".
TEST_F(BelkiPlyty, PictureOfATypeWritesItsCaptionsInTheDescriptionsLanguage) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  fs::create_directories(folder_ / "bin");
  E().Obliczenia.FolderProgramu = (folder_ / "bin").string();
  ASSERT_TRUE(ZapiszPlikTekstowy((folder_ / "bin" / "OPISY.POL").string(), {"Wysokość", "Szerokość", "Półka"}));
  ASSERT_TRUE(ZapiszPlikTekstowy((folder_ / "bin" / "OPISY.ANG").string(), {"Depth", "Width", "Flange"}));
  E().Naglowek().JezykOpisow = 1;
  E().Naglowek().MiejscaSzkicu = -1;
  UstawZNaglowka(StanEdytora().Liczby, StanEdytora().Naglowek());
  const TlumaczenieWydruku t(StanEdytora());
  StanRysunku& r = StanEdytora().Rysunek;
  r.CelRysunku = 1;
  ui::RecordingCanvas obraz(400, 300);
  RysujOpisyBelek(StanEdytora(), obraz, 3, 400, 300);
  r.CelRysunku = 0;
  EXPECT_NE(obraz.FindText("Żebro: Depth=0,3m/Width=0,4m/Flange=1,2m/Zlicowana górą"), nullptr);
}

}  // namespace
}  // namespace qd6::edytor::test

namespace qd6::edytor::test {
namespace {

// A new beam type and its places picked in the real Tobrin6; the task's
// files read back.
class MiejscaBelek : public TestObszaru {
 protected:
  // A plate of unit squares: columns of nodes at x = 0, 1, 2 and rows at
  // y = -1, 0, 1, 2 (node 3r + c + 1 at (c, r - 1)); element 2r + c + 1 the
  // square from (c, r - 1); element 6 of the 0,3 m group, the rest of 0,2 m.
  void Siatka() {
    std::vector<TWezel> w;
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 3; ++c) w.push_back(W(c, r - 1));
    std::vector<TElementPlaski> el = Czworokaty(3);
    // The last element of the 0,3 m group, so that the group is in use.
    el.back().Grubosc = 2;
    ASSERT_NO_FATAL_FAILURE(Zadanie(w, el));
  }
  // Elements 1 and 2 marked as a 30 cm beam of a 100 cm flange, of the one
  // type "A" of .BLP whose own web width is `szerokosc` cm.
  void BelkaNaDwoch(std::int32_t szerokosc) {
    for (int i = 0; i < 2; ++i) {
      TElementPlaski& q = E().ElementyPlaskie[i];
      q.BelkaWPlycie = 1, q.SzerokoscBelki = 30, q.SzerokoscPolki = 100;
    }
    ASSERT_EQ(E().Pliki().PLY.ZapiszWszystkie(E().ElementyPlaskie), StanPliku::Ok);
    std::vector<TBelkaWPlycie> b(1);
    b[0].Nazwa.Ustaw("A");
    b[0].Szerokosc = szerokosc;
    ASSERT_EQ(E().Pliki().BLP.ZapiszWszystkie(b), StanPliku::Ok);
  }
  // The quadrilaterals of `rzedy` rows of two between rows of three nodes
  // numbered row after row (element 2r + c + 1 on node 3r + c + 1), of
  // material 1 and the 0,2 m group.
  static std::vector<TElementPlaski> Czworokaty(int rzedy) {
    std::vector<TElementPlaski> el;
    for (int r = 0; r < rzedy; ++r)
      for (int c = 0; c < 2; ++c) {
        TElementPlaski q{};
        const std::int32_t a = 3 * r + c + 1;
        q.Wezly[0] = a, q.Wezly[1] = a + 1, q.Wezly[2] = a + 4, q.Wezly[3] = a + 3;
        q.Material = 1, q.Grubosc = 1;
        el.push_back(q);
      }
    return el;
  }
  // The thickness group of element i (0-based) as the fixture gives it.
  static int GrupaSiatki(int i) { return i == 5 ? 2 : 1; }
  int Polecenie(const std::string& pozycja, const std::string& dalej) {
    return UruchomEdytor("answer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n"
                         "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonElem\nclick TFormDane." +
                         pozycja + "\n" + dalej);
  }
};

// "Belka w płycie" of a plate without beams: type 1 "Belka nr: 1" with the
// defaults 0,3 m and 1 m, height 0,5 m (a new thickness group, the third),
// placed by "Oś prosta (z korektą szerokości)" along y = 0 from node 4 to
// node 6. The four squares with two consecutive axis nodes (elements 1 to
// 4) join the beam; their corners off the axis move to y = ±0,15 (b/2 of
// 30 cm) keeping x: nodes 1..3 to -0,15 and 7..9 to +0,15. Nodes 10..12 and
// elements 5, 6 stay as they were (the last two stretched, not marked).
TEST_F(MiejscaBelek, StraightAxisMakesTheStripAsWideAsTheWeb) {
  ASSERT_NO_FATAL_FAILURE(Siatka());
  const std::vector<ui::TPoint> p = PikseleWezlow();
  ASSERT_EQ(Polecenie("BelkaWPlycie", "expect TFormDaneBel.EditNazwa Belka nr: 1\n"
                                      "expect TFormDaneBel.ComboBoxSzer 0,3 m\nexpect TFormDaneBel.ComboBoxPolka 1 m\n"
                                      "set TFormDaneBel.ComboBoxWys 0,5 m\nclick TFormDaneBel.RadioButtonProsta\n"
                                      "click TFormDaneBel.ButtonOK\n" +
                                          KlikSzkicu(p[3]) + KlikSzkicu(p[5]) + "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  const std::vector<TBelkaWPlycie> b = CzytajBelkiWPlycie(E());
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(b[0].Nazwa.Tekst(), "Belka nr: 1");
  EXPECT_EQ(b[0].Grubosc, 3);
  EXPECT_EQ(b[0].Szerokosc, 30);
  EXPECT_EQ(b[0].SzerokoscPolki, 100);
  EXPECT_EQ(b[0].ZlicowanaDolem, 0);
  std::vector<TGrubosc> g;
  ASSERT_EQ(E().Pliki().GRU.CzytajWszystkie(g), StanPliku::Ok);
  ASSERT_EQ(g.size(), 3u);
  EXPECT_DOUBLE_EQ(g[2].h, 0.5);
  const std::vector<TWezel> w = Wezly();
  ASSERT_EQ(w.size(), 12u);
  const double y[4] = {-0.15, 0, 0.15, 2};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 3; ++c) {
      EXPECT_NEAR(w[3 * r + c].x, c, 1e-12) << "node " << 3 * r + c + 1;
      EXPECT_NEAR(w[3 * r + c].y, y[r], 1e-12) << "node " << 3 * r + c + 1;
    }
  const std::vector<TElementPlaski> el = Elementy();
  ASSERT_EQ(el.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    const bool belka = i < 4;
    EXPECT_EQ(el[i].BelkaWPlycie, belka ? 1 : 0) << "element " << i + 1;
    EXPECT_EQ(el[i].SzerokoscBelki, belka ? 30 : 0) << "element " << i + 1;
    EXPECT_EQ(el[i].SzerokoscPolki, belka ? 100 : 0) << "element " << i + 1;
    EXPECT_EQ(el[i].Grubosc, belka ? 3 : GrupaSiatki(i)) << "element " << i + 1;
    EXPECT_EQ(el[i].Material, 1);
  }
}

// "Nowa belka.." with three types "Belka nr: 1..3" in .BLP: the dialog
// offers "Belka nr: 4" and the width lists of the records (web 25 and 40,
// flanges 25 and 120). A web of 2,56 m is refused ("Za duża szerokość
// belki"); 2,55 m is taken as 255 cm and with "Belka krzyżowa" the flange
// equals it. "Elementy (bez zmiany szerokości)" and a window round the
// centres of elements 3 and 4 mark just those two as type 4 with the
// height 0,3 m (group 2), the nodes untouched.
TEST_F(MiejscaBelek, ElementPickMarksPickedElementsAsANewType) {
  ASSERT_NO_FATAL_FAILURE(Siatka());
  std::vector<TBelkaWPlycie> b(3);
  for (int i = 0; i < 3; ++i) {
    b[i].Nazwa.Ustaw("Belka nr: " + std::to_string(i + 1));
    b[i].Grubosc = 2, b[i].Szerokosc = i == 2 ? 40 : 25, b[i].SzerokoscPolki = i == 2 ? 120 : 25;
  }
  ASSERT_EQ(E().Pliki().BLP.ZapiszWszystkie(b), StanPliku::Ok);
  const auto wez = Bajty("WEZ");
  const std::vector<ui::TPoint> srodki = PikseleSrodkowPlaskich();
  ASSERT_EQ(srodki.size(), 6u);
  const int lewy = std::min(srodki[2].X, srodki[3].X) - 5, prawy = std::max(srodki[2].X, srodki[3].X) + 5;
  const int gorny = std::min(srodki[2].Y, srodki[3].Y) - 5, dolny = std::max(srodki[2].Y, srodki[3].Y) + 5;
  const std::string d = "TFormDaneBel.";
  ASSERT_EQ(Polecenie("BelkaWPlaskim",
                      "expect " + d + "EditNazwa Belka nr: 4\nexpect " + d + "ComboBoxSzer 0,25 m\n" +
                          "set " + d + "ComboBoxWys 0,3 m\nset " + d + "ComboBoxSzer 2,56 m\nclick " + d +
                          "RadioButtonElementy\nclick " + d + "ButtonOK\nanswer \"Za duża szerokość belki\" OK\n" +
                          "set " + d + "ComboBoxSzer 2,55 m\nclick " + d + "CheckBoxKrzyzowa\nclick " + d +
                          "ButtonOK\n" + "mouse TFormDane.PaintBoxSzkic down " + std::to_string(lewy) + " " +
                          std::to_string(gorny) + "\nmouse TFormDane.PaintBoxSzkic up " + std::to_string(prawy) + " " +
                          std::to_string(dolny) + "\nclick TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  b = CzytajBelkiWPlycie(E());
  ASSERT_EQ(b.size(), 4u);
  EXPECT_EQ(b[3].Nazwa.Tekst(), "Belka nr: 4");
  EXPECT_EQ(b[3].Grubosc, 2);
  EXPECT_EQ(b[3].Szerokosc, 255);
  EXPECT_EQ(b[3].SzerokoscPolki, 255);
  EXPECT_EQ(Bajty("WEZ"), wez);
  const std::vector<TElementPlaski> el = Elementy();
  for (int i = 0; i < 6; ++i) {
    const bool belka = i == 2 || i == 3;
    EXPECT_EQ(el[i].BelkaWPlycie, belka ? 4 : 0) << "element " << i + 1;
    EXPECT_EQ(el[i].SzerokoscBelki, belka ? 255 : 0) << "element " << i + 1;
    EXPECT_EQ(el[i].SzerokoscPolki, belka ? 255 : 0) << "element " << i + 1;
    EXPECT_EQ(el[i].Grubosc, belka ? 2 : GrupaSiatki(i)) << "element " << i + 1;
  }
}

// "Oś łukowa (z korektą szerokości) " on a quarter ring: nodes at the
// radii 1, 2 and 3 m on the rays 0°, 45° and 90° (node 3j + r at ray j,
// radius r), four quadrilaterals. The arc through nodes 2, 5 and 8 (all at
// 2 m) is the axis: the circle's centre is the origin, R = 2 m; every
// corner off it moves along its ray to R - b/2 = 1,85 m inside and
// R + b/2 = 2,15 m outside, and all four elements join type 1.
TEST_F(MiejscaBelek, ArcAxisMovesTheCornersAlongTheirRadii) {
  std::vector<TWezel> w;
  const double pi = std::acos(-1.0);
  for (int j = 0; j < 3; ++j)
    for (int r = 1; r <= 3; ++r) w.push_back(W(r * std::cos(j * pi / 4), r * std::sin(j * pi / 4)));
  const std::vector<TElementPlaski> el = Czworokaty(2);
  ASSERT_NO_FATAL_FAILURE(Zadanie(w, el));
  const std::vector<ui::TPoint> p = PikseleWezlow();
  ASSERT_EQ(Polecenie("BelkaWPlycie", "set TFormDaneBel.ComboBoxWys 0,5 m\nclick TFormDaneBel.RadioButtonLukowa\n"
                                      "click TFormDaneBel.ButtonOK\n" +
                                          KlikSzkicu(p[1]) + KlikSzkicu(p[4]) + KlikSzkicu(p[7]) +
                                          "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  const std::vector<TWezel> v = Wezly();
  ASSERT_EQ(v.size(), 9u);
  const double promien[3] = {1.85, 2, 2.15};
  for (int j = 0; j < 3; ++j)
    for (int r = 0; r < 3; ++r) {
      EXPECT_NEAR(v[3 * j + r].x, promien[r] * std::cos(j * pi / 4), 1e-9) << "node " << 3 * j + r + 1;
      EXPECT_NEAR(v[3 * j + r].y, promien[r] * std::sin(j * pi / 4), 1e-9) << "node " << 3 * j + r + 1;
    }
  for (const TElementPlaski& x : Elementy()) {
    EXPECT_EQ(x.BelkaWPlycie, 1);
    EXPECT_EQ(x.Grubosc, 3);
  }
}

// "Usuń wybrane miejsca": elements 1, 2 of type 1 and element 3 of type 2.
// A click on element 3 takes its marks off and type 2, no longer used,
// leaves .BLP; then a window over the whole plate takes the rest and .BLP
// goes, the pick ending by itself.
TEST_F(MiejscaBelek, PickedPlacesLoseTheirMarksAndUnusedTypesGo) {
  ASSERT_NO_FATAL_FAILURE(Siatka());
  for (int i = 0; i < 3; ++i) {
    TElementPlaski& q = E().ElementyPlaskie[i];
    q.BelkaWPlycie = i < 2 ? 1 : 2, q.SzerokoscBelki = 30, q.SzerokoscPolki = 100, q.ZlicowanaDolem = 1;
  }
  ASSERT_EQ(E().Pliki().PLY.ZapiszWszystkie(E().ElementyPlaskie), StanPliku::Ok);
  std::vector<TBelkaWPlycie> b(2);
  b[0].Nazwa.Ustaw("A"), b[1].Nazwa.Ustaw("B");
  ASSERT_EQ(E().Pliki().BLP.ZapiszWszystkie(b), StanPliku::Ok);
  const std::vector<ui::TPoint> srodki = PikseleSrodkowPlaskich();
  ASSERT_EQ(srodki.size(), 6u);
  ASSERT_EQ(Polecenie("UsunBelkiP", KlikSzkicu(srodki[2]) + "click TFormDane.SpeedButtonZakoncz\n"), 0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  std::vector<TElementPlaski> el = Elementy();
  EXPECT_EQ(el[0].BelkaWPlycie, 1);
  EXPECT_EQ(el[1].BelkaWPlycie, 1);
  EXPECT_EQ(el[2].BelkaWPlycie, 0);
  EXPECT_EQ(el[2].SzerokoscBelki, 0);
  EXPECT_EQ(el[2].ZlicowanaDolem, 0);
  b = CzytajBelkiWPlycie(E());
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(b[0].Nazwa.Tekst(), "A");
  ASSERT_EQ(Polecenie("UsunBelkiP", "mouse TFormDane.PaintBoxSzkic down 1 1\nmouse TFormDane.PaintBoxSzkic up 1270 1000\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  for (const TElementPlaski& x : Elementy()) EXPECT_EQ(x.BelkaWPlycie + x.SzerokoscBelki + x.SzerokoscPolki, 0);
  EXPECT_FALSE(Istnieje("BLP"));
}

// The default name of a new type after the records of .BLP.
TEST(NazwaBelki, FollowsTheLastRecordsName) {
  auto rekordy = [](std::vector<std::string> nazwy) {
    std::vector<TBelkaWPlycie> b(nazwy.size());
    for (std::size_t i = 0; i < nazwy.size(); ++i) b[i].Nazwa.Ustaw(nazwy[i]);
    return b;
  };
  const struct {
    std::vector<std::string> nazwy;
    const char* oczekiwana;
  } przypadki[] = {{{}, "Belka nr: 1"},
                   {{"Belka nr: 1", "Belka nr: 2", "Belka nr: 3"}, "Belka nr: 4"},
                   {{"Belka nr: 1", "Bel 30x50x100"}, "Bel 30x50x1003"},
                   {{"Żebro:x"}, "Żebro:x2"},
                   {{"Żebro: 17"}, "Żebro: 2"}};
  for (const auto& p : przypadki) EXPECT_EQ(NazwaNowejBelki(rekordy(p.nazwy)), p.oczekiwana) << p.oczekiwana;
}

// "Pokaż belki" fills the elements that carry a web width, gray over
// their corners' sketch points: elements 1 and 2 of the plate, not 3..6;
// "Belka w płycie" is offered before the plate has beam types. The beam
// check runs first and reports the type without a web width.
TEST_F(MiejscaBelek, ShownBeamsFillTheirElements) {
  ASSERT_NO_FATAL_FAILURE(Siatka());
  {
    TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f.SetVisible(true);
    ui::PopupMenu& menu = f.EdycjaGeometrii->PopupMenuPlyty;
    f.SpeedButtonMenu.SetDown(true);
    menu.OnPopup(&menu);
    EXPECT_TRUE(f.Siatka->Belki.BelkaWPlycie.Visible());
    EXPECT_FALSE(f.Siatka->Belki.BelkiPokaz.Visible());
  }
  ASSERT_NO_FATAL_FAILURE(BelkaNaDwoch(0));
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  f.SpeedButtonMenu.SetDown(true);
  f.EdycjaGeometrii->PopupMenuPlyty.OnPopup(&f.EdycjaGeometrii->PopupMenuPlyty);
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  auto szare = [&c] {
    std::vector<std::vector<ui::TPoint>> w;
    for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::Polygon))
      if (o->Brush.Color == ui::clGray && o->Brush.Style == ui::bsSolid) w.push_back(o->Points);
    return w;
  };
  c.Clear();
  f.Przerysuj();
  EXPECT_TRUE(szare().empty());
  f.Siatka->Belki.BelkiPokaz.Click();
  EXPECT_TRUE(f.Siatka->Belki.BelkiPokaz.Checked());
  // The type of .BLP has no web width: the check before showing says so.
  EXPECT_TRUE(BylKomunikat("Przyjęto szerokość belki: 0,2 m"));
  c.Clear();
  f.Przerysuj();
  const auto& px = E().Widok.PunktyWezlow;
  const std::vector<std::vector<ui::TPoint>> oczekiwane{{px[0], px[1], px[4], px[3]}, {px[1], px[2], px[5], px[4]}};
  EXPECT_EQ(szare(), oczekiwane);
}

// Ctrl+B in a plate is "Pokaż belki": the beam elements 1 and 2 filled
// gray; again, and they are not.
TEST_F(MiejscaBelek, CtrlBShowsThePlatesBeams) {
  ASSERT_NO_FATAL_FAILURE(Siatka());
  ASSERT_NO_FATAL_FAILURE(BelkaNaDwoch(30));
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  auto szare = [&c] {
    int n = 0;
    for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::Polygon))
      n += o->Brush.Color == ui::clGray && o->Brush.Style == ui::bsSolid ? 1 : 0;
    return n;
  };
  Klawisz(f, 2, ui::ssCtrl);
  EXPECT_TRUE(f.Siatka->Belki.BelkiPokaz.Checked());
  c.Clear();
  f.Przerysuj();
  EXPECT_EQ(szare(), 2);
  Klawisz(f, 2, ui::ssCtrl);
  EXPECT_FALSE(f.Siatka->Belki.BelkiPokaz.Checked());
  c.Clear();
  f.Przerysuj();
  EXPECT_EQ(szare(), 0);
}

// "Nowa belka.." by "Elementy (bez zmiany szerokości)" in the window:
// while its elements are picked the beam elements are filled silver, at
// first 1 and 2, after a click on element 5 that one too; "Zakończ" ends
// the giving and the shown beams are gray again, all three.
TEST_F(MiejscaBelek, BeamsBeingGivenAreFilledSilver) {
  ASSERT_NO_FATAL_FAILURE(Siatka());
  ASSERT_NO_FATAL_FAILURE(BelkaNaDwoch(30));
  const std::vector<ui::TPoint> srodki = PikseleSrodkowPlaskich();
  ASSERT_EQ(srodki.size(), 6u);
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  f.SpeedButtonMenu.SetDown(true);
  f.EdycjaGeometrii->PopupMenuPlyty.OnPopup(&f.EdycjaGeometrii->PopupMenuPlyty);
  ui::App().ModalHandler = [](ui::Form& d) {
    if (auto* b = dynamic_cast<TFormDaneBel*>(&d)) {
      b->ComboBoxWys.SetText("0,3 m");
      b->RadioButtonElementy.Click();
      b->ButtonOK.Click();
    }
  };
  ASSERT_TRUE(f.Siatka->Belki.BelkaWPlaskim.Visible());
  f.Siatka->Belki.BelkaWPlaskim.Click();
  ui::App().ModalHandler = nullptr;
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  const auto& px = E().Widok.PunktyWezlow;
  auto wypelnione = [&](ui::Color kolor) {
    std::vector<std::vector<ui::TPoint>> w;
    c.Clear();
    f.Przerysuj();
    for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::Polygon))
      if (o->Brush.Color == kolor && o->Brush.Style == ui::bsSolid) w.push_back(o->Points);
    return w;
  };
  const std::vector<ui::TPoint> e1{px[0], px[1], px[4], px[3]}, e2{px[1], px[2], px[5], px[4]},
      e5{px[6], px[7], px[10], px[9]};
  using Wielokaty = std::vector<std::vector<ui::TPoint>>;
  EXPECT_EQ(wypelnione(ui::clSilver), (Wielokaty{e1, e2}));
  EXPECT_TRUE(wypelnione(ui::clGray).empty());
  Klik(f, srodki[4]);
  EXPECT_EQ(wypelnione(ui::clSilver), (Wielokaty{e1, e2, e5}));
  f.SpeedButtonZakoncz.Click();
  EXPECT_TRUE(wypelnione(ui::clSilver).empty());
  EXPECT_EQ(wypelnione(ui::clGray), (Wielokaty{e1, e2, e5}));
}

// The item of type 1 under "Pokaż/zmień/zadaj/usuń", then "Zadaj" with
// "Elementy (bez zmiany szerokości)": a click on element 5 gives it the
// type's marks and thickness group; .BLP keeps its one record.
TEST_F(MiejscaBelek, GivenTypeIsPlacedAfterItsDialogsZadaj) {
  ASSERT_NO_FATAL_FAILURE(Siatka());
  std::vector<TBelkaWPlycie> b(1);
  b[0].Nazwa.Ustaw("Żebro");
  b[0].Grubosc = 2, b[0].Szerokosc = 40, b[0].SzerokoscPolki = 120, b[0].ZlicowanaDolem = 1;
  ASSERT_EQ(E().Pliki().BLP.ZapiszWszystkie(b), StanPliku::Ok);
  const std::vector<ui::TPoint> srodki = PikseleSrodkowPlaskich();
  ASSERT_EQ(srodki.size(), 6u);
  ASSERT_EQ(Polecenie("Belka1", "click TFormDaneBel.SpeedButtonZadaj\nclick TFormDaneBel.RadioButtonElementy\n"
                                "click TFormDaneBel.ButtonOK\n" +
                                    KlikSzkicu(srodki[4]) + "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  const std::vector<TElementPlaski> el = Elementy();
  for (int i = 0; i < 6; ++i) {
    const bool belka = i == 4;
    EXPECT_EQ(el[i].BelkaWPlycie, belka ? 1 : 0) << "element " << i + 1;
    EXPECT_EQ(el[i].SzerokoscBelki, belka ? 40 : 0) << "element " << i + 1;
    EXPECT_EQ(el[i].SzerokoscPolki, belka ? 120 : 0) << "element " << i + 1;
    EXPECT_EQ(el[i].ZlicowanaDolem, belka ? 1 : 0) << "element " << i + 1;
    EXPECT_EQ(el[i].Grubosc, belka ? 2 : GrupaSiatki(i)) << "element " << i + 1;
  }
  b = CzytajBelkiWPlycie(E());
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(b[0].Nazwa.Tekst(), "Żebro");
  EXPECT_EQ(b[0].Szerokosc, 40);
}

// "Czytaj dane belki" in the window: the options dialog "Odczyt belek w
// płycie" with the type number and short captions asked for, the flush
// side hidden, then a click on element 1 (type 1 "Żebro": its own group 2
// of 0,3 m, web 40 cm, flange 120 cm). Its label reads "1.Żebro",
// "Wys.=0,3m", "Szer.=0,4m", "Półka=1,2m"; a click on the plain element 5
// adds none.
TEST_F(MiejscaBelek, ReadOutLabelsAPickedBeamElement) {
  ASSERT_NO_FATAL_FAILURE(Siatka());
  TElementPlaski& q = E().ElementyPlaskie[0];
  q.BelkaWPlycie = 1, q.SzerokoscBelki = 40, q.SzerokoscPolki = 120, q.Grubosc = 2;
  ASSERT_EQ(E().Pliki().PLY.ZapiszWszystkie(E().ElementyPlaskie), StanPliku::Ok);
  std::vector<TBelkaWPlycie> b(1);
  b[0].Nazwa.Ustaw("Żebro");
  b[0].Grubosc = 2, b[0].Szerokosc = 40, b[0].SzerokoscPolki = 120;
  ASSERT_EQ(E().Pliki().BLP.ZapiszWszystkie(b), StanPliku::Ok);
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  f.SpeedButtonMenu.SetDown(true);
  f.EdycjaGeometrii->PopupMenuPlyty.OnPopup(&f.EdycjaGeometrii->PopupMenuPlyty);
  ASSERT_TRUE(f.Siatka->Belki.CzytajDaneB.Visible());
  EXPECT_FALSE(f.Siatka->Belki.PokazOdczytyB.Visible());
  ui::App().ModalHandler = [](ui::Form& d) {
    auto& o = dynamic_cast<TFormCzytajBelki&>(d);
    EXPECT_EQ(o.Caption(), "Odczyt belek w płycie");
    o.CheckBoxNumer.Click();
    o.CheckBoxSkrocone.Click();
    o.CheckBoxLico.Click();
    o.ButtonOK.Click();
  };
  f.Siatka->Belki.CzytajDaneB.Click();
  ui::App().ModalHandler = nullptr;
  const auto srodki = E().Widok.PunktySrodkowPlaskich;
  ASSERT_EQ(srodki.size(), 6u);
  for (int n : {0, 4}) {
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, 0, srodki[n].X, srodki[n].Y);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, 0, srodki[n].X, srodki[n].Y);
  }
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  c.Clear();
  f.Przerysuj();
  const std::vector<std::string> t = c.Texts();
  for (const char* linia : {"1.Żebro", "Wys.=0,3m", "Szer.=0,4m", "Półka=1,2m"})
    EXPECT_EQ(std::count(t.begin(), t.end(), std::string(linia)), 1) << linia;
  EXPECT_EQ(std::count(t.begin(), t.end(), std::string("Lico górą")), 0);
  const auto& o = E().Opisy.OdczytyRysunku;
  EXPECT_EQ(std::count_if(o.begin(), o.end(), [](const TOdczytRysunku& r) { return r.Rodzaj == kOdczytBelki; }), 1);
}

}  // namespace
}  // namespace qd6::edytor::test
