// The points of a pick clicked in the editor's real window. "Dodaj łuk.."
// of the bars' menu: the prompt of the status bar says which point of the
// arc the next click gives; an arc through three points asks for its
// start, its middle point and its end, an arc given by its centre for the
// centre, its start and its end. A polyline led back to its first node
// closes itself.
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "editor/okno/edycja/dialog_przegubu.h"
#include "editor/okno/edycja/dialogi_edycji.h"
#include "editor/okno/edycja/dialogi_lukow.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/widok.h"
#include "editor/okno/tests/x11/okno_x11.h"

namespace qd6::edytor::test {
namespace {

using namespace ui::testy;

// The task's model type and flat standard view rewritten in its header.
void UstawTypIRzut(const std::filesystem::path& folder, const char* nazwa, std::uint8_t typ, std::uint8_t rzut) {
  Zadanie z;
  PrzypiszPlikiZadania(z, folder.string(), nazwa);
  TNaglowekZadania n{};
  ASSERT_EQ(CzytajNaglowekZadania(z.Pliki.OGL, n), StanPliku::Ok);
  n.TypModelu = typ;
  n.RzutPlaski = rzut;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(z.Pliki.OGL, n), StanPliku::Ok);
}

// The selection popup opened by the user's right click on an empty place
// of the sketch and closed again with Escape.
void OtworzMenuWyboru(TFormDane& f) {
  const unsigned long okno = OknoX(f);
  const ui::TPoint pusto = WOknie(f.PaintBoxSzkic, {f.PaintBoxSzkic.Width() - 40, 40});
  const MenuNaEkranie menu;
  Sesja s([&](Uzytkownik& u) {
    u.Aktywuj(okno);
    u.Kliknij(okno, pusto.X, pusto.Y, 3);
    if (!menu.Czekaj(1)) return;
    u.Klawisz("Escape");
    menu.Czekaj(0);
  });
  ASSERT_TRUE(s.Zakoncz());
  ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
}

// The pick tools of the popup: window, segment, polyline, arc, polygon,
// plane, tolerance.
std::array<const ui::MenuItem*, 7> NarzedziaWyboru(const EdycjaOkna& ed) {
  return {&ed.OknoWybor, &ed.OdcinekWybor, &ed.LamanaWybor, &ed.LukWybor, &ed.WielokatWybor, &ed.PlaszczWybor,
          &ed.OdchylkaWybor};
}

TEST_F(OknoX11, PodpowiedziKolejnychPunktowLuku) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
  // The dialog's layout, for the clicks into it.
  TFormLuki wzor(E());
  struct Przypadek {
    ui::RadioButton* sposob;
    std::vector<std::string> podpowiedzi;  // before the first click, after the first, after the second
  };
  const Przypadek przypadki[] = {
      {&wzor.RadioButtonTrzy, {"Wybierz początek łuku", "Wybierz punkt pośredni", "Wybierz koniec łuku"}},
      {&wzor.RadioButtonSrodek, {"Wybierz środek łuku", "Wybierz początek łuku", "Wybierz koniec łuku"}},
  };
  // "M" down: the bars' menu offers the arc.
  ASSERT_NO_FATAL_FAILURE(KliknijW(f, Srodek(f.SpeedButtonMenu)));
  ASSERT_TRUE(Czekaj([&] { return f.SpeedButtonMenu.Down(); }, 5000));
  EdycjaOkna& ed = *f.EdycjaGeometrii;
  auto wezel = [&](double x, double z) { return WOknie(f.PaintBoxSzkic, RzutujPunkt(StanEdytora(), TPunkt3{x, 0, z})); };
  auto podpowiedz = [&] { return f.StatusBar1.Panels.size() > 7 ? f.StatusBar1.Panels[7].Text : std::string(); };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.sposob->Caption());
    const ui::TPoint radio = Srodek(*p.sposob), ok = Srodek(wzor.ButtonOK);
    ASSERT_NO_FATAL_FAILURE(WybierzZMenu(f, f.SpeedButtonElem, ed.PopupMenuPrety, {&ed.DodajLuk}, [&](Uzytkownik& u) {
      const unsigned long d = u.Okno("Pr.*ty na .*uku");
      if (d == 0) return;
      u.Aktywuj(d);
      u.Kliknij(d, radio.X, radio.Y);
      u.Kliknij(d, ok.X, ok.Y);
      u.Zamkniete("Pr.*ty na .*uku");
    }));
    ASSERT_TRUE(Czekaj([&] { return podpowiedz() == p.podpowiedzi[0]; }, 5000)) << podpowiedz();
    // The corner (0, 0, 3), then the top's end (6, 0, 3): each click one
    // point of the arc.
    const ui::TPoint punkty[] = {wezel(0, 3), wezel(6, 3)};
    for (int i = 0; i < 2; ++i) {
      ASSERT_NO_FATAL_FAILURE(KliknijW(f, punkty[i]));
      EXPECT_TRUE(Czekaj([&] { return podpowiedz() == p.podpowiedzi[i + 1]; }, 5000))
          << "after click " << i + 1 << ": " << podpowiedz();
      EXPECT_EQ(E().Edycja.PunktyWyboru.size(), static_cast<std::size_t>(i + 1));
    }
    ASSERT_NO_FATAL_FAILURE(KliknijW(f, Srodek(f.SpeedButtonZakoncz)));
    ASSERT_TRUE(Czekaj([&] { return !f.TrybWyboru; }, 5000));
  }
  f.SetVisible(false);
}


// "Opis pręta" picks bars; its selection popup (the right button on the
// sketch) switches to "Linią łamaną". Three clicks at the nodes 1, 2, 3 of
// the portal only lead the polyline; the click back at node 1 closes it and
// the bars along it, 1-2 and 2-3, get their descriptions.
TEST_F(OknoX11, LamanaZamknietaWPierwszymWezleKonczyWybor) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
  auto kliknij = [&](ui::TPoint p) { KliknijW(f, p); };
  // The polyline is offered with "M" down.
  ASSERT_NO_FATAL_FAILURE(kliknij(Srodek(f.SpeedButtonMenu)));
  ASSERT_TRUE(Czekaj([&] { return f.SpeedButtonMenu.Down(); }, 5000));
  ui::MenuItem* opisPreta = f.PopupMenuPokaz.Find("OpisBelki");
  ASSERT_NE(opisPreta, nullptr);
  ASSERT_NO_FATAL_FAILURE(WybierzZMenuPokaz(f, {opisPreta}));
  ASSERT_TRUE(Czekaj([&] { return f.TrybWyboru; }, 5000));
  EdycjaOkna& ed = *f.EdycjaGeometrii;
  const ui::TPoint pusto = WOknie(f.PaintBoxSzkic, {f.PaintBoxSzkic.Width() - 40, 40});
  ASSERT_NO_FATAL_FAILURE(WybierzZMenuW(f, pusto, 3, ed.PopupMenuWybor, {&ed.LamanaWybor}));
  ASSERT_TRUE(Czekaj([&] { return E().Edycja.Narzedzie == NarzedzieWyboru::Lamana; }, 5000));
  auto wezel = [&](double x, double z) { return WOknie(f.PaintBoxSzkic, RzutujPunkt(StanEdytora(), TPunkt3{x, 0, z})); };
  auto opisy = [&] {
    std::vector<std::int32_t> n;
    for (const TOdczytRysunku& o : E().Opisy.OdczytyRysunku)
      if (o.Rodzaj == kOpisPreta) n.push_back(o.Numer);
    return n;
  };
  for (const ui::TPoint p : {wezel(0, 0), wezel(0, 3), wezel(6, 3)}) ASSERT_NO_FATAL_FAILURE(kliknij(p));
  EXPECT_EQ(E().Edycja.PunktyWyboru.size(), 3u);
  EXPECT_TRUE(opisy().empty()) << "the open polyline ended the pick";
  ASSERT_NO_FATAL_FAILURE(kliknij(wezel(0, 0)));
  ASSERT_TRUE(Czekaj([&] { return !opisy().empty(); }, 5000)) << "the polyline back at its first node did not close";
  EXPECT_EQ(opisy(), (std::vector<std::int32_t>{1, 2}));
  EXPECT_TRUE(E().Edycja.PunktyWyboru.empty());
  f.SetVisible(false);
}

// The tools a pick offers in its selection popup (the right button on the
// sketch during "Opis pręta"): the window, the segment and "[D] O&dchyłka.."
// always, the arc outside straight beams; the polyline and the polygon only
// with "M" down, the polygon in a flat standard view; the plane with "M"
// down in 3-D trusses, frames and shells.
TEST_F(OknoX11, NarzedziaWyboruWedlugZakresuITypuModelu) {
  struct Przypadek {
    const char* nazwa;
    bool belka;              // the two-span beam, else the portal
    std::uint8_t typ, rzut;  // model type and flat standard view written to the task
    bool M;
    // window, segment, polyline, arc, polygon, plane, tolerance
    std::array<bool, 7> widoczne;
  };
  const Przypadek przypadki[] = {
      {"RamaBezM", false, TypModeluZadania::RamaPlaska, 2, false, {true, true, false, true, false, false, true}},
      {"RamaM", false, TypModeluZadania::RamaPlaska, 2, true, {true, true, true, true, true, false, true}},
      {"Rama3DM", false, TypModeluZadania::Rama3D, 0, true, {true, true, true, true, false, true, true}},
      {"Rama3DBezM", false, TypModeluZadania::Rama3D, 0, false, {true, true, false, true, false, false, true}},
      {"BelkaM", true, TypModeluZadania::BelkaProsta, 2, true, {true, true, false, false, false, false, true}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    ASSERT_TRUE(p.belka ? przyklad::ZapiszBelkeDwuprzeslowa(folder_.string(), p.nazwa)
                        : przyklad::ZapiszRamePortalowa(folder_.string(), p.nazwa));
    ASSERT_NO_FATAL_FAILURE(UstawTypIRzut(folder_, p.nazwa, p.typ, p.rzut));
    TFormDane f(StanEdytora(), {(folder_ / p.nazwa).string()});
    f.SetVisible(true);
    ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
    if (f.SpeedButtonMenu.Down() != p.M) {
      ASSERT_NO_FATAL_FAILURE(KliknijW(f, Srodek(f.SpeedButtonMenu)));
      ASSERT_TRUE(Czekaj([&] { return f.SpeedButtonMenu.Down() == p.M; }, 5000));
    }
    ui::MenuItem* opisPreta = f.PopupMenuPokaz.Find("OpisBelki");
    ASSERT_NE(opisPreta, nullptr);
    ASSERT_NO_FATAL_FAILURE(WybierzZMenuPokaz(f, {opisPreta}));
    ASSERT_TRUE(Czekaj([&] { return f.TrybWyboru; }, 5000));
    EdycjaOkna& ed = *f.EdycjaGeometrii;
    ASSERT_NO_FATAL_FAILURE(OtworzMenuWyboru(f));
    const auto narzedzia = NarzedziaWyboru(ed);
    for (int k = 0; k < 7; ++k) EXPECT_EQ(narzedzia[k]->Visible(), p.widoczne[k]) << narzedzia[k]->Caption();
    ASSERT_NO_FATAL_FAILURE(KliknijW(f, Srodek(f.SpeedButtonZakoncz)));
    ASSERT_TRUE(Czekaj([&] { return !f.TrybWyboru; }, 5000));
    f.SetVisible(false);
  }
}

// Commands whose worker reads the points of one tool offer that tool alone
// in the selection popup (the right button on the sketch), with "Zakończ"
// and without the tolerance: the extension and the square bar take the two
// ends of a bar by a segment (in the spatial view the square bar three
// points by the arc), the bars along an arc and the spiral three points by
// the arc. "Skrzyżowane" takes its pair of bars by the window: the
// segment, polyline and arc are gone, the rest of the tools stay.
TEST_F(OknoX11, PolecenieZWlasnymNarzedziemNieOferujeInnych) {
  struct Droga {
    const char* nazwa;
    std::uint8_t typ, rzut;  // model type and flat standard view written to the task
    std::vector<ui::MenuItem*> (*pozycje)(EdycjaOkna&);  // the way through the bars' menu
    const char* dialog;  // the title of the dialog the item opens (closed by Enter), or none
    bool luk;            // the arc dialog, closed with its OK
    // window, segment, polyline, arc, polygon, plane, tolerance
    std::array<bool, 7> widoczne;
    int zaznaczone;  // the ticked tool, 0 the window
  };
  const Droga przypadki[] = {
      {"Przedluz", TypModeluZadania::RamaPlaska, 2, [](EdycjaOkna& ed) { return std::vector<ui::MenuItem*>{&ed.PrzedluzB}; },
       "Przed.*anie", false, {false, true, false, false, false, false, false}, 1},
      {"WPrawo", TypModeluZadania::RamaPlaska, 2,
       [](EdycjaOkna& ed) { return std::vector<ui::MenuItem*>{&ed.DodajProstopadly, &ed.PoziomyWPrawo}; }, "Prostopad.*",
       false, {false, true, false, false, false, false, false}, 1},
      {"WPrawo3D", TypModeluZadania::Rama3D, 0,
       [](EdycjaOkna& ed) { return std::vector<ui::MenuItem*>{&ed.DodajProstopadly, &ed.PoziomyWPrawo}; }, "Prostopad.*",
       false, {false, false, false, true, false, false, false}, 3},
      {"Luk", TypModeluZadania::RamaPlaska, 2, [](EdycjaOkna& ed) { return std::vector<ui::MenuItem*>{&ed.DodajLuk}; },
       "Pr.*ty na .*uku", true, {false, false, false, true, false, false, false}, 3},
      {"Spirala", TypModeluZadania::Rama3D, 0,
       [](EdycjaOkna& ed) { return std::vector<ui::MenuItem*>{&ed.DodajSpirale}; }, nullptr, false,
       {false, false, false, true, false, false, false}, 3},
      {"Skrzyzowane", TypModeluZadania::RamaPlaska, 2,
       [](EdycjaOkna& ed) { return std::vector<ui::MenuItem*>{&ed.Skrzyzowane}; }, nullptr, false,
       {true, false, false, false, true, false, true}, 0},
  };
  for (const Droga& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), p.nazwa));
    ASSERT_NO_FATAL_FAILURE(UstawTypIRzut(folder_, p.nazwa, p.typ, p.rzut));
    TFormDane f(StanEdytora(), {(folder_ / p.nazwa).string()});
    f.SetVisible(true);
    ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
    // "M" down: every tool the model allows would be offered otherwise.
    ASSERT_NO_FATAL_FAILURE(PelnyZakres(f));
    EdycjaOkna& ed = *f.EdycjaGeometrii;
    TFormLuki wzor(E());
    const ui::TPoint ok = Srodek(wzor.ButtonOK);
    ASSERT_NO_FATAL_FAILURE(WybierzZMenu(f, f.SpeedButtonElem, ed.PopupMenuPrety, p.pozycje(ed), [&](Uzytkownik& u) {
      if (!p.dialog) return;
      const unsigned long d = u.Okno(p.dialog);
      if (d == 0) return;
      u.Aktywuj(d);
      if (p.luk) u.Kliknij(d, ok.X, ok.Y);
      else u.Klawisz("Return");
      u.Zamkniete(p.dialog);
    }));
    ASSERT_TRUE(Czekaj([&] { return f.TrybWyboru; }, 5000));
    ASSERT_NO_FATAL_FAILURE(OtworzMenuWyboru(f));
    const auto narzedzia = NarzedziaWyboru(ed);
    for (int k = 0; k < 7; ++k) EXPECT_EQ(narzedzia[k]->Visible(), p.widoczne[k]) << narzedzia[k]->Caption();
    EXPECT_TRUE(narzedzia[p.zaznaczone]->Checked()) << narzedzia[p.zaznaczone]->Caption();
    EXPECT_TRUE(ed.ZakonczWybor.Visible());
    ASSERT_NO_FATAL_FAILURE(KliknijW(f, Srodek(f.SpeedButtonZakoncz)));
    ASSERT_TRUE(Czekaj([&] { return !f.TrybWyboru; }, 5000));
    f.SetVisible(false);
  }
}

// The right button completes a polyline of "&Linią łamaną" (ticked in the
// pick popup opened by the right button on an empty place of the sketch)
// along the portal's nodes 1 (0,0), 2 (0,3), 3 (6,3): the command takes it
// and the pick ends, unless the command goes on to its next stage. While
// the polyline is ticked "Zakończ" is disabled; the right button gives it
// back. "Belkowy" (its description closed by its OK) takes the two bars
// and goes on to their nodes; "Podziel pręty.." (its dialog closed by its
// OK: two equal parts) halves bars 1-2 and 2-3 and ends; "Przesuń węzły"
// lists nodes 1, 2, 3 in its dialog, which Enter on its OK closes with
// nothing moved, and ends; "Opis pręta" describes bars 1-2 and 2-3 and
// ends.
TEST_F(OknoX11, PrawyPrzyciskKonczyLamanaIWybor) {
  using Menu = const ui::PopupMenu& (*)(TFormDane&);
  using Droga = std::vector<ui::MenuItem*> (*)(TFormDane&);
  struct Przypadek {
    const char* nazwa;
    ui::SpeedButton TFormDane::*przycisk;  // the button whose menu starts the command
    Menu menu;
    Droga droga;
    const char* dialogStartu;   // the dialog the item opens, closed by its OK, or none
    ui::TPoint (*ok)(Edytor&);  // where that dialog's OK lies
    const char* dialogPrawego;  // the dialog the completed polyline opens, closed by Enter on its OK, or none
    bool konczy;                // the right button ends the pick
    PolecenieEdycji dalej;      // else the stage the pick goes on in
    std::int32_t prety, wezly;  // bars and nodes after it
    std::vector<std::int32_t> opisy;  // the bars described
  };
  const Przypadek przypadki[] = {
      {"Przeguby", &TFormDane::SpeedButtonPrzeg,
       [](TFormDane& f) -> const ui::PopupMenu& { return f.EdycjaGeometrii->PopupMenuPrzeguby; },
       [](TFormDane& f) { return std::vector<ui::MenuItem*>{&f.EdycjaGeometrii->BelkowyPrg}; }, "Przegub belkowy",
       [](Edytor& e) {
         TFormOpisPrg d(e, "Przegub belkowy");
         return Srodek(d.ButtonOK);
       }, nullptr, false, PolecenieEdycji::PrzegubyWezly, 3, 4, {}},
      {"PodzielPrety", &TFormDane::SpeedButtonElem,
       [](TFormDane& f) -> const ui::PopupMenu& { return f.EdycjaGeometrii->PopupMenuPrety; },
       [](TFormDane& f) { return std::vector<ui::MenuItem*>{&f.EdycjaGeometrii->PodzielElem}; }, "Podzia.* pr.*t.*w",
       [](Edytor& e) {
         TFormPodzBelek d(e);
         return Srodek(d.ButtonOK);
       }, nullptr, true, PolecenieEdycji::Brak, 5, 6, {}},
      {"PrzesunWezly", &TFormDane::SpeedButtonWezly,
       [](TFormDane& f) -> const ui::PopupMenu& { return f.EdycjaGeometrii->PopupMenuWezly; },
       [](TFormDane& f) { return std::vector<ui::MenuItem*>{&f.EdycjaGeometrii->PrzesunWez}; }, nullptr, nullptr,
       "Przesuwanie w.*z.*w", true, PolecenieEdycji::Brak, 3, 4, {}},
      // Last: the descriptions stay with the editor's state for the rows after it.
      {"OpisPreta", &TFormDane::SpeedButtonPokaz, [](TFormDane& f) -> const ui::PopupMenu& { return f.PopupMenuPokaz; },
       [](TFormDane& f) { return std::vector<ui::MenuItem*>{f.PopupMenuPokaz.Find("OpisBelki")}; }, nullptr, nullptr, nullptr,
       true, PolecenieEdycji::Brak, 3, 4, {1, 2}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), p.nazwa));
    // A minimum bar length of 0,1 m: the division dialog refuses a zero one.
    {
      Zadanie z;
      PrzypiszPlikiZadania(z, folder_.string(), p.nazwa);
      TNaglowekZadania n{};
      ASSERT_EQ(CzytajNaglowekZadania(z.Pliki.OGL, n), StanPliku::Ok);
      n.DlugoscMinimalna = 0.1f;
      ASSERT_EQ(qd6::ZapiszNaglowekZadania(z.Pliki.OGL, n), StanPliku::Ok);
    }
    TFormDane f(StanEdytora(), {(folder_ / p.nazwa).string()});
    f.SetVisible(true);
    ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
    // "M" down: the polyline is offered.
    ASSERT_NO_FATAL_FAILURE(PelnyZakres(f));
    EdycjaOkna& ed = *f.EdycjaGeometrii;
    const std::vector<ui::MenuItem*> droga = p.droga(f);
    ASSERT_NE(droga.front(), nullptr);
    const ui::TPoint ok = p.ok ? p.ok(E()) : ui::TPoint{};
    ASSERT_NO_FATAL_FAILURE(WybierzZMenu(f, f.*p.przycisk, p.menu(f), droga, [&](Uzytkownik& u) {
      if (!p.dialogStartu) return;
      const unsigned long d = u.Okno(p.dialogStartu);
      if (d == 0) return;
      u.Aktywuj(d);
      u.Kliknij(d, ok.X, ok.Y);
      u.Zamkniete(p.dialogStartu);
    }));
    ASSERT_TRUE(Czekaj([&] { return f.TrybWyboru; }, 5000));
    const PolecenieEdycji polecenie = E().Edycja.Polecenie;
    const ui::TPoint pusto = WOknie(f.PaintBoxSzkic, {f.PaintBoxSzkic.Width() - 40, 40});
    ASSERT_NO_FATAL_FAILURE(WybierzZMenuW(f, pusto, 3, ed.PopupMenuWybor, {&ed.LamanaWybor}));
    ASSERT_TRUE(Czekaj([&] { return E().Edycja.Narzedzie == NarzedzieWyboru::Lamana; }, 5000));
    EXPECT_FALSE(f.SpeedButtonZakoncz.Enabled()) << "the polyline ticked";
    auto wezel = [&](double x, double z) { return WOknie(f.PaintBoxSzkic, RzutujPunkt(StanEdytora(), TPunkt3{x, 0, z})); };
    for (const ui::TPoint q : {wezel(0, 0), wezel(0, 3), wezel(6, 3)}) ASSERT_NO_FATAL_FAILURE(KliknijW(f, q));
    EXPECT_EQ(E().Edycja.PunktyWyboru.size(), 3u);
    EXPECT_FALSE(f.SpeedButtonZakoncz.Enabled()) << "the polyline open";
    EXPECT_EQ(E().Edycja.Polecenie, polecenie) << "the open polyline acted";
    {
      const unsigned long okno = OknoX(f);
      Sesja s([&](Uzytkownik& u) {
        u.Aktywuj(okno);
        u.Kliknij(okno, pusto.X, pusto.Y, 3);
        if (!p.dialogPrawego) return;
        const unsigned long d = u.Okno(p.dialogPrawego);
        if (d == 0) return;
        u.Aktywuj(d);
        u.Klawisz("Return");
        u.Zamkniete(p.dialogPrawego);
      });
      ASSERT_TRUE(s.Zakoncz());
      ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
    }
    if (p.konczy) {
      EXPECT_TRUE(Czekaj([&] { return !f.TrybWyboru; }, 5000)) << "the pick went on";
      EXPECT_EQ(E().Edycja.Polecenie, PolecenieEdycji::Brak);
    } else {
      EXPECT_TRUE(Czekaj([&] { return E().Edycja.Polecenie == p.dalej; }, 5000));
      Czekaj([] { return false; }, 300);
      EXPECT_TRUE(f.TrybWyboru) << "the pick ended";
      EXPECT_TRUE(f.SpeedButtonZakoncz.Enabled());
      EXPECT_EQ(E().Edycja.Polecenie, p.dalej);
    }
    EXPECT_EQ(E().LiczbaPretow(), p.prety);
    EXPECT_EQ(E().LiczbaWezlow(), p.wezly);
    std::vector<std::int32_t> opisy;
    for (const TOdczytRysunku& o : E().Opisy.OdczytyRysunku)
      if (o.Rodzaj == kOpisPreta) opisy.push_back(o.Numer);
    EXPECT_EQ(opisy, p.opisy);
    if (f.TrybWyboru) {
      ASSERT_NO_FATAL_FAILURE(KliknijW(f, Srodek(f.SpeedButtonZakoncz)));
      ASSERT_TRUE(Czekaj([&] { return !f.TrybWyboru; }, 5000));
    }
    f.SetVisible(false);
  }
}

}  // namespace
}  // namespace qd6::edytor::test
