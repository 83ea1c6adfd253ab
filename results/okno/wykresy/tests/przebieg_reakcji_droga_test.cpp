// Courses of support reactions along a picked line ("Przebiegi" of the
// reaction menu) through the results window, on plane models solved by
// the real Kalder6.
//
// The wall column: 1 m wide, 4 m high, 0.25 m thick, γ = 24 kN/m³, two by
// four elements, ν = 0, its three foot nodes held in X and Y. Its weight
// is 1 · 4 · 0.25 · 24 = 24 kN. With ν = 0 the column shortens like a bar:
// every element row is in the same state across the width, and each
// element gives its two foot nodes equal shares. The middle node takes
// the shares of two elements and the edge nodes of one: RY = 6, 12, 6 kN.
#include <cstdint>
#include <string>
#include <vector>

#include "results/okno/menu_ugiec_okna.h"
#include "results/okno/menu_widoku_okna.h"
#include "results/dialogi/wektor_korekty.h"
#include "results/linie_wykresu.h"
#include "results/okno/wykresy/okno_wykresu.h"
#include "results/okno/wykresy/wyglad_przebiegow.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "results/okno/warianty/warianty_okna.h"

namespace qd6::droga {
namespace {

class PrzebiegReakcji : public PlytaWOknie {
 protected:
  void KliknijWezel(int n) {
    const ui::TPoint p = wyniki::Stan().Rysunek.PunktyEkranu.at(static_cast<std::size_t>(n - 1));
    okno->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, p.X, p.Y);
    okno->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, p.X, p.Y);
  }
  // The wall's foot picked from its first to its last node: the diagram
  // window over the three foot nodes, RY = 6, 12, 6 kN at 0, 0.5 and 1 m.
  wyniki::TFormWykres* StopaSciany() {
    KliknijWezel(1);
    KliknijWezel(3);
    wyniki::TFormWykres* d = wyniki::OknoWykresu(*okno);
    if (d == nullptr) {
      ADD_FAILURE() << "no diagram window";
      return nullptr;
    }
    const wyniki::Wyniki& w = wyniki::Stan();
    EXPECT_EQ(w.Rysunek.ZbiorWyboru, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(d->Caption(), "Reakcje RY");
    const wyniki::TLinieWykresu& l = w.LinieWykresu;
    EXPECT_EQ(l.PunktyWykresu.size(), 3u);
    const double stacje[3] = {0, 0.5, 1}, reakcje[3] = {6, 12, 6};
    for (std::size_t i = 0; i < 3 && i < l.PunktyWykresu.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(l.PunktyWykresu[i].Stacja, stacje[i], 1e-9);
      EXPECT_NEAR(l.PunktyWykresu[i].Wartosc, reakcje[i], 0.02);
    }
    return d;
  }
  // The wall column solved and opened, its reactions shown in the full
  // menu.
  void ReakcjeSciany() {
    TarczaPodCiezarem(1, 4, 0.25, 24, 2, 4);
    ASSERT_NO_FATAL_FAILURE(Licz());
    Otworz(false);
    if (!okno->SpeedButtonMenu.Down()) okno->SpeedButtonMenu.Click();
    okno->SpeedButtonReakcje.Click();
  }
  // The reaction layer in the full menu, characteristic values, then
  // "Przebiegi" of its menu.
  ui::MenuItem* Przebiegi() {
    if (!okno->SpeedButtonMenu.Down()) okno->SpeedButtonMenu.Click();
    okno->SpeedButtonReakcje.Click();
    if (!wyniki::Stan().Menu.CharakterWar) okno->Warianty->CharakterWar.Click();
    ui::MenuItem* m = okno->PopupMenuReakcje.Find("PrzebiegRea");
    if (m == nullptr) return nullptr;
    EXPECT_EQ(m->Caption(), "Przebiegi");
    EXPECT_TRUE(m->Visible());
    m->Click();
    return m;
  }
};

// "Wykres" of the reaction menu (full menu) along the wall's foot takes
// its three nodes: RY = 6, 12, 6 kN at the stations 0, 0.5 and 1 m, the
// mean over the line 24 kN / 1 m; the line is picked by a segment or a
// broken line, not by an arc. "Jednostkowo" divides each by the node's
// share of the foot, 0.25, 0.5 and 0.25 m: 24 kN/m at all three.
TEST_F(PrzebiegReakcji, WallDiagramTakesTheFootReactions) {
  ASSERT_NO_FATAL_FAILURE(ReakcjeSciany());
  wyniki::Wyniki& w = wyniki::Stan();
  // A load case's reactions open as design values.
  ASSERT_EQ(w.BiezacyWariant, 1);
  EXPECT_TRUE(okno->Warianty->ObliczenWar.Checked());
  EXPECT_FALSE(okno->Warianty->CharakterWar.Checked());
  if (!w.Menu.CharakterWar) okno->Warianty->CharakterWar.Click();
  ui::MenuItem* m = okno->PopupMenuReakcje.Find("WykresRea");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->Caption(), "Wykres");
  ASSERT_TRUE(m->Visible());
  m->Click();
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wykres reakcji - wybierz odcinek");
  // A segment or a broken line, with its tolerance; no arc.
  EXPECT_TRUE(okno->OdcinekWybor.Visible());
  EXPECT_TRUE(okno->OdcinekWybor.Checked());
  EXPECT_TRUE(okno->LamanaWybor.Visible());
  EXPECT_TRUE(okno->OdchylkaWybor.Visible());
  EXPECT_FALSE(okno->LukWybor.Visible());
  wyniki::TFormWykres* d = StopaSciany();
  ASSERT_NE(d, nullptr);
  const wyniki::TLinieWykresu& l = w.LinieWykresu;
  EXPECT_EQ(d->JednostkaWartosci, "[kN]");
  EXPECT_NEAR(l.SredniaReakcjiLinii, 24, 0.05);
  ASSERT_TRUE(d->CheckBoxJedn.Visible());
  d->CheckBoxJedn.Click();
  ASSERT_GE(l.PunktyWykresu.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(l.PunktyWykresu[static_cast<std::size_t>(i)].Wartosc, 24, 0.1);
  }
  EXPECT_EQ(d->JednostkaWartosci, "[kN/m]");
  d->ButtonOK.Click();
  okno->SpeedButtonZakoncz.Click();
}

// "&Linią łamaną" over the foot nodes 1, 2 and 3, ended by "&Zakończ" of
// the pick menu: one line of the three nodes, RY = 6, 12, 6 kN at 0, 0.5
// and 1 m; the pick goes on with the segment tool.
TEST_F(PrzebiegReakcji, PolylineEndedFromThePickMenuGivesTheFootReactions) {
  ASSERT_NO_FATAL_FAILURE(ReakcjeSciany());
  wyniki::Wyniki& w = wyniki::Stan();
  if (!w.Menu.CharakterWar) okno->Warianty->CharakterWar.Click();
  ui::MenuItem* m = okno->PopupMenuReakcje.Find("WykresRea");
  ASSERT_NE(m, nullptr);
  m->Click();
  ASSERT_TRUE(okno->ZakonczWybor.Visible());
  okno->LamanaWybor.Click();
  ASSERT_TRUE(okno->LamanaWybor.Checked());
  for (int n : {1, 2, 3}) KliknijWezel(n);
  EXPECT_EQ(wyniki::OknoWykresu(*okno), nullptr) << "a polyline waits for its end";
  okno->ZakonczWybor.Click();
  wyniki::TFormWykres* d = wyniki::OknoWykresu(*okno);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->Caption(), "Reakcje RY");
  EXPECT_EQ(w.Rysunek.ZbiorWyboru, (std::vector<std::int32_t>{1, 2, 3}));
  const wyniki::TLinieWykresu& l = w.LinieWykresu;
  ASSERT_EQ(l.LiczbyPunktowWykresu, std::vector<std::int32_t>{3});
  const double stacje[3] = {0, 0.5, 1}, reakcje[3] = {6, 12, 6};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(l.PunktyWykresu[i].Stacja, stacje[i], 1e-9);
    EXPECT_NEAR(l.PunktyWykresu[i].Wartosc, reakcje[i], 0.02);
  }
  EXPECT_TRUE(w.Rysunek.WyborWToku);
  EXPECT_TRUE(okno->OdcinekWybor.Checked());
  d->ButtonOK.Click();
  okno->SpeedButtonZakoncz.Click();
}

// The course of a wall takes RY alone: "Razem" goes, "RY" is ticked, the
// support icons are on, the status asks for the segment. The foot picked
// from its first to its last node gives the three reactions by hand.
// "Wektory" then ends the course pick.
TEST_F(PrzebiegReakcji, WallCourseFollowsRYAlongTheFoot) {
  TarczaPodCiezarem(1, 4, 0.25, 24, 2, 4);
  ASSERT_NO_FATAL_FAILURE(Licz());
  Otworz(false);
  ui::MenuItem* m = Przebiegi();
  ASSERT_NE(m, nullptr);
  wyniki::Wyniki& w = wyniki::Stan();
  EXPECT_TRUE(m->Checked());
  EXPECT_TRUE(w.Warstwa.Reakcje);
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Przebieg reakcji - wybierz odcinek");
  EXPECT_TRUE(okno->ReaY.Checked());
  EXPECT_FALSE(okno->ReaX.Checked());
  EXPECT_FALSE(okno->RazemRea.Checked());
  EXPECT_FALSE(okno->RazemRea.Visible());
  EXPECT_TRUE(okno->PokazIkonyPodpor.Checked());
  EXPECT_FALSE(w.WarstwyPretow.Pokaz.MiejscaMaxPok);
  EXPECT_EQ(w.SkladoweReakcji, (decltype(w.SkladoweReakcji){0, 1, 0, 0, 0, 0}));

  wyniki::TFormWykres* d = StopaSciany();
  ASSERT_NE(d, nullptr);
  const wyniki::TLinieWykresu& l = w.LinieWykresu;

  ui::MenuItem* wektory = okno->PopupMenuReakcje.Find("WektoryRea");
  ASSERT_NE(wektory, nullptr);
  EXPECT_EQ(wektory->Caption(), "Wektory");
  wektory->Click();
  EXPECT_TRUE(wektory->Checked());
  EXPECT_FALSE(m->Checked());
  EXPECT_FALSE(l.WyborLiniiWykresu);
  EXPECT_FALSE(l.Przebieg);
  EXPECT_EQ(wyniki::OknoWykresu(*okno), nullptr);
  // "Reakcje" of the menu brings every component and "Razem" back.
  okno->PokazReakcje.Click();
  EXPECT_TRUE(okno->RazemRea.Visible());
  EXPECT_TRUE(okno->RazemRea.Checked());
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// While a course of reactions is picked the pick takes one segment at a
// time: of the line tools only "Odcinkiem" and "Zakończ" are offered, with
// the "Zakończ" button. The reaction menu then offers the look of the
// course and the reactions per metre, and not the deformed model, the
// read-out or the list; "Wygląd.." opens the look of the courses. "Wektory"
// gives the usual menu back. The wall holds X and Y: "Składowa" is offered;
// a variant is shown, so "Wiodąca" is not.
TEST_F(PrzebiegReakcji, CourseModeOffersTheSegmentPickAndTheLookOfTheCourse) {
  TarczaPodCiezarem(1, 4, 0.25, 24, 2, 4);
  ASSERT_NO_FATAL_FAILURE(Licz());
  Otworz(false);
  ASSERT_NE(Przebiegi(), nullptr);
  EXPECT_TRUE(okno->OdcinekWybor.Visible());
  EXPECT_TRUE(okno->OdcinekWybor.Checked());
  EXPECT_TRUE(okno->ZakonczWybor.Visible());
  EXPECT_TRUE(okno->SpeedButtonZakoncz.Visible());
  for (ui::MenuItem* m : {&okno->LamanaWybor, &okno->LukWybor, &okno->OdchylkaWybor, &okno->OknoWybor,
                          &okno->WielokatWybor, &okno->PlaszczWybor})
    EXPECT_FALSE(m->Visible()) << m->Caption();

  okno->SpeedButtonReakcje.Click();
  EXPECT_TRUE(okno->WygladRea.Visible());
  EXPECT_EQ(okno->WygladRea.Caption(), "Wygląd..");
  EXPECT_TRUE(okno->JednostkoweRea.Visible());
  EXPECT_FALSE(okno->UgietyRea.Visible());
  EXPECT_FALSE(okno->OdczytReakcji.Visible());
  EXPECT_FALSE(okno->ListaReakcji.Visible());
  EXPECT_TRUE(okno->SkladowaReakcji.Visible());
  EXPECT_FALSE(okno->WiodacaRea.Visible());
  bool wyglad = false;
  auto poprzedni = ui::App().ModalHandler;
  ui::App().ModalHandler = [&wyglad, poprzedni](ui::Form& f) {
    auto* d = dynamic_cast<wyniki::TFormWyglad*>(&f);
    if (d == nullptr) return poprzedni(f);
    wyglad = true;
    EXPECT_EQ(d->Caption(), "Przebiegi");
    d->SetModalResult(ui::mrCancel);
  };
  okno->WygladRea.Click();
  ui::App().ModalHandler = poprzedni;
  EXPECT_TRUE(wyglad);
  EXPECT_TRUE(wyniki::Stan().LinieWykresu.Przebieg);
  // Reactions per metre are for courses: the arrows that follow are each a
  // support's own force, their sum still in kN (RY = 6 + 12 + 6 = 24 kN).
  okno->JednostkoweRea.Click();
  EXPECT_TRUE(okno->JednostkoweRea.Checked());

  okno->PopupMenuReakcje.Find("WektoryRea")->Click();
  EXPECT_FALSE(okno->SpeedButtonZakoncz.Visible());
  Rysunek().Clear();
  okno->PaintBoxSzkicPaint();
  std::string suma;
  for (const std::string& t : Rysunek().Texts())
    if (t.rfind("Suma", 0) == 0) suma = t;
  ASSERT_FALSE(suma.empty()) << Rysunek().Listing().substr(0, 3000);
  EXPECT_EQ(suma.substr(suma.size() - 2), "kN") << suma;
  EXPECT_EQ(suma.find("/m"), std::string::npos) << suma;
  const std::size_t y = suma.find("Y=");
  ASSERT_NE(y, std::string::npos) << suma;
  EXPECT_NEAR(Liczba(suma.substr(y + 2)), 24, 0.05) << suma;
  okno->SpeedButtonReakcje.Click();
  EXPECT_FALSE(okno->WygladRea.Visible());
  EXPECT_FALSE(okno->JednostkoweRea.Visible());
  EXPECT_TRUE(okno->UgietyRea.Visible());
  EXPECT_TRUE(okno->OdczytReakcji.Visible());
  EXPECT_TRUE(okno->ListaReakcji.Visible());
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// The plate's course takes RZ, its vertical reaction. Along the edge y = 0
// the supported nodes 1 to 13 form the line; the reactions mirror about
// the middle of the edge.
TEST_F(PrzebiegReakcji, PlateCourseFollowsRZ) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  ASSERT_NO_FATAL_FAILURE(Licz());
  Otworz(false);
  ASSERT_NE(Przebiegi(), nullptr);
  wyniki::Wyniki& w = wyniki::Stan();
  EXPECT_TRUE(okno->ReaZ.Checked());
  EXPECT_FALSE(okno->RazemRea.Visible());
  EXPECT_EQ(w.SkladoweReakcji, (decltype(w.SkladoweReakcji){0, 0, 1, 0, 0, 0}));
  KliknijWezel(1);
  KliknijWezel(kN + 1);
  wyniki::TFormWykres* d = wyniki::OknoWykresu(*okno);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->Caption(), "Reakcje RZ");
  const wyniki::TLinieWykresu& l = w.LinieWykresu;
  ASSERT_EQ(l.PunktyWykresu.size(), static_cast<std::size_t>(kN + 1));
  for (int i = 0; i <= kN; ++i)
    EXPECT_NEAR(l.PunktyWykresu[static_cast<std::size_t>(i)].Wartosc,
                l.PunktyWykresu[static_cast<std::size_t>(kN - i)].Wartosc, 0.01);
  okno->SpeedButtonZakoncz.Click();
  EXPECT_FALSE(l.Przebieg);
}

// The plate's supports hold RZ alone: the reaction menu offers no choice
// of component and no leading one, RZ leads the envelope ("Wg RZ"), and
// the envelope's reaction menu says so in blue above the picture's middle.
TEST_F(PrzebiegReakcji, TheOnlyComponentOfThePlatesSupportsLeadsTheEnvelope) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  ASSERT_NO_FATAL_FAILURE(Licz());
  Otworz(false);
  wyniki::Wyniki& w = wyniki::Stan();
  okno->SpeedButtonReakcje.Click();
  ASSERT_EQ(w.PodparteKierunki, (decltype(w.PodparteKierunki){0, 0, 1, 0, 0, 0}));
  EXPECT_FALSE(okno->SkladowaReakcji.Visible());
  EXPECT_FALSE(okno->WiodacaRea.Visible());
  EXPECT_TRUE(okno->RZObw.Checked());
  EXPECT_FALSE(okno->OsobnoRea.Checked());
  EXPECT_EQ(wyniki::BajtNaglowka(w.NaglowekZadania, wyniki::OgWiodacaReakcji), 3);
  EXPECT_EQ(Rysunek().FindText(" Wiodąca: Reakcja Z "), nullptr);  // a variant is shown

  okno->SpeedButtonObwiednia.Click();
  if (!okno->Warianty->MaxObw.Checked()) okno->Warianty->MaxObw.Click();
  ASSERT_EQ(w.BiezacyWariant, 0);
  Rysunek().Clear();
  okno->SpeedButtonReakcje.Click();
  EXPECT_FALSE(okno->WiodacaRea.Visible());
  const ui::DrawOp* napis = Rysunek().FindText(" Wiodąca: Reakcja Z ");
  ASSERT_NE(napis, nullptr) << Rysunek().Listing().substr(0, 3000);
  EXPECT_EQ(napis->Font.Color, static_cast<ui::Color>(w.KoloryRysunku[wyniki::KolorNiebieski]));
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// "Dodaj wektor.." of the deflection menu on the plate seen along Y: a
// correction of c = 2 mm along Z typed in "Wektor korekty" moves every
// deformed node by the same c. The edge node 1 is held and has no
// displacement, so it is drawn off its undeformed place by exactly the
// picture's scale times the deflection scale times c, upward, with the
// whole held edge; the centre still sags below it.
TEST_F(PrzebiegReakcji, CorrectionVectorLiftsTheDeformedPlate) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  ASSERT_NO_FATAL_FAILURE(Licz());
  Otworz(false);
  okno->MenuWidoku->RzutNaXZ.Click();
  okno->SpeedButtonUgiecia.Click();
  ASSERT_TRUE(wyniki::Stan().Warstwa.Ugiecia);
  if (!okno->MenuUgiec->WidokUgiec.Checked()) okno->MenuUgiec->WidokUgiec.Click();
  const wyniki::TStanRysunku& r = wyniki::Stan().Rysunek;
  const std::size_t srodek = static_cast<std::size_t>((kN / 2) * (kN + 1) + kN / 2);
  auto przesuniecie = [&r](std::size_t i) { return r.PunktyEkranuUgiete.at(i).Y - r.PunktyEkranu.at(i).Y; };
  ASSERT_EQ(przesuniecie(0), 0);
  const int ugiecieSrodka = przesuniecie(srodek);
  ASSERT_GT(ugiecieSrodka, 5);
  ui::MenuItem* m = okno->MenuUgiec->PopupMenuUgiecia.Find("DodajUgiecie");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->Caption(), "Dodaj wektor..");
  bool pokazany = false;
  auto poprzedni = ui::App().ModalHandler;
  ui::App().ModalHandler = [&pokazany, poprzedni](ui::Form& f) {
    auto* d = dynamic_cast<wyniki::TFormDodajW*>(&f);
    if (d == nullptr) return poprzedni(f);
    pokazany = true;
    EXPECT_EQ(d->Caption(), "Wektor korekty");
    // A plate has Z alone.
    EXPECT_FALSE(d->EditX.Visible());
    EXPECT_FALSE(d->EditY.Visible());
    ASSERT_TRUE(d->EditZ.Visible());
    d->EditZ.SetText("2 mm");
    d->ButtonOK.Click();
  };
  m->Click();
  ui::App().ModalHandler = poprzedni;
  ASSERT_TRUE(pokazany);
  EXPECT_EQ(r.WektorKorekty, (std::array<double, 3>{0, 0, 2}));
  const double piksele = r.Powiekszenie * r.SkalaRysunku * r.SkalaUgiec * 2;
  ASSERT_GT(piksele, 3);
  EXPECT_NEAR(przesuniecie(0), -piksele, 1);
  // The held edge moves as one; the centre still sags below it.
  for (std::size_t i = 1; i <= static_cast<std::size_t>(kN); ++i) EXPECT_EQ(przesuniecie(i), przesuniecie(0)) << i;
  EXPECT_GT(przesuniecie(srodek) - przesuniecie(0), 5);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

}  // namespace
}  // namespace qd6::droga
