// The plate moment list through the results window: the simply supported
// square plate of the road tests solved by the real Kalder6, its moment
// layer entered by its button, "Lista wartości" of the moment menu, the
// element at the centre picked by a small window on the picture, the list
// saved as text by the list window and read back against Navier's series.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "komunikaty/komunikat_formy.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/plik_tekstowy.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "platform/kodowanie.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/listy/odczyt_momentow.h"
#include "results/listy/okno_listy.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/okno/plaskie/plaskie_okna.h"
#include "results/okno/grunt/podloze_okna.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "results/tests/plyta_navier.h"
#include "results/wyniki.h"
#include "ui/aplikacja.h"
#include "ui/dialogi.h"
#include "ui/skrypt.h"

namespace qd6::droga {
namespace {


class ListaPlyty : public PlytaWOknie {
 protected:
  // The list window saves its list as text and closes; the messages are
  // recorded as in every window test.
  void SetUp() override {
    PlytaWOknie::SetUp();
    auto komunikat = ui::App().ModalHandler;
    ui::App().ModalHandler = [this, komunikat](ui::Form& f) {
      komunikat(f);
      // The list form of the moment and membrane dialog ("M" down): every
      // column unless the test answers otherwise.
      if (auto* d = dynamic_cast<wyniki::TFormOdczytMom*>(&f)) {
        ++dialogi;
        if (dialog) {
          dialog(*d);
        } else {
          for (ui::CheckBox* b : {&d->CheckBoxMX, &d->CheckBoxMY, &d->CheckBoxMS, &d->CheckBoxM1, &d->CheckBoxM2,
                                  &d->CheckBoxAlfa})
            b->SetChecked(true);
          d->ButtonOK.Click();
        }
        return;
      }
      auto* l = dynamic_cast<wyniki::TFormListy*>(&f);
      if (!l) return;
      ++listy;
      ui::App().DialogHandler = [this](ui::CommonDialog& d) {
        static_cast<ui::OpenDialog&>(d).Accept((folder_ / plik).string());
        return true;
      };
      l->SpeedButtonZapisz.Click();
      // A reaction list offers its force files: the plain list.
      if (l->Lista.Rodzaj == wyniki::RodzajListy::Reakcje) l->ZwyklyPlik.Click();
      l->ButtonOK.Click();
    };
  }
  void TearDown() override {
    ui::App().DialogHandler = nullptr;
    PlytaWOknie::TearDown();
  }
  // The task solved by the test in the results window, seen from above.
  void Otworz() { PlytaWOknie::Otworz(false); }
  // The list read back: its caption, headings and rows of words.
  void Czytaj(std::string& podpis, std::vector<std::string>& naglowki, std::vector<std::vector<std::string>>& wiersze) {
    std::vector<std::string> linie;
    ASSERT_TRUE(CzytajPlikTekstowy((folder_ / (plik + ".TXT")).string(), linie));
    ASSERT_GE(linie.size(), 8u);
    podpis = linie[5];
    naglowki = Slowa(linie[6]);
    for (std::size_t i = 7; i < linie.size(); ++i) wiersze.push_back(Slowa(linie[i]));
  }
  // A thin window down the left column of the wall's centroids (elements
  // 1, 3, 5, 7 of the 2 x 4 mesh) lists them; the list read back.
  void ListaLewejKolumny(std::string& podpis, std::vector<std::string>& naglowki,
                         std::vector<std::vector<std::string>>& wiersze) {
    const auto& c = wyniki::Stan().Rysunek.SrodkiPlaskichEkranu;
    ASSERT_GE(c.size(), 8u);
    okno->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, c[6].X - 2, c[6].Y - 2);
    okno->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, c[0].X + 2, c[0].Y + 2);
    ASSERT_EQ(listy, 1);
    Czytaj(podpis, naglowki, wiersze);
  }
  // The σy list of the left column of the wall column under its weight:
  // σy = ny / t = −84, −60, −36 and −12 kPa at elements 1, 3, 5, 7, in MPa.
  static void NaprezeniaYLewejKolumny(const std::string& podpis, const std::vector<std::string>& naglowki,
                                      const std::vector<std::vector<std::string>>& wiersze) {
    EXPECT_EQ(podpis, "Lista naprężeń [MPa] (char.); wariant: 1 (charakterystyczne)");
    EXPECT_EQ(naglowki, (std::vector<std::string>{"Nr", "Sig", "y`"}));
    ASSERT_EQ(wiersze.size(), 4u);
    const double sigma[4] = {-0.084, -0.060, -0.036, -0.012};
    for (int r = 0; r < 4; ++r) {
      SCOPED_TRACE(r);
      ASSERT_EQ(wiersze[r].size(), 2u);
      EXPECT_EQ(wiersze[r][0], std::to_string(2 * r + 1));
      EXPECT_NEAR(Liczba(wiersze[r][1]), sigma[r], 0.0006);
    }
  }
  // The plate solved and shown with its characteristic moments; the
  // moment list started from the moment menu.
  void ListaMomentowPlyty() {
    ASSERT_NO_FATAL_FAILURE(Plyta());
    ASSERT_NO_FATAL_FAILURE(Licz());
    Otworz();
    okno->SpeedButtonMomenty.Click();
    okno->Warianty->CharakterWar.Click();
    ASSERT_TRUE(wyniki::Stan().Warstwa.MomentyPlyt);
    ui::MenuItem* lista = okno->Powierzchnie->Mom.Pozycja("ListaMom");
    ASSERT_NE(lista, nullptr);
    lista->Click();
  }
  int listy = 0;
  std::string plik = "momenty";  // where the list window saves its list
  int dialogi = 0;
  std::function<void(wyniki::TFormOdczytMom&)> dialog;
};

TEST_F(ListaPlyty, MomentListOfTheCentreElementFollowsNavier) {
  ASSERT_NO_FATAL_FAILURE(ListaMomentowPlyty());
  wyniki::Wyniki& w = wyniki::Stan();
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Lista momentów - wybierz miejsce");
  // A small window around the centroid of the element next to the centre.
  const int e = ElementW(w, 2.75, 2.75);
  ASSERT_GE(e, 1);
  const ui::TPoint s = w.Rysunek.SrodkiPlaskichEkranu[e - 1];
  okno->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, s.X - 2, s.Y - 2);
  okno->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, s.X + 2, s.Y + 2);
  ASSERT_EQ(listy, 1);
  std::vector<std::string> linie;
  ASSERT_TRUE(CzytajPlikTekstowy((folder_ / "momenty.TXT").string(), linie));
  ASSERT_EQ(linie.size(), 8u);
  EXPECT_EQ(linie[5], "Lista momentów [kNm/m] (char.); wariant: 1 (charakterystyczne)");
  // With "M" up no dialog is asked: the list's one column is the layer's
  // component item (mX at first).
  EXPECT_EQ(dialogi, 0);
  EXPECT_EQ(Slowa(linie[6]), (std::vector<std::string>{"Nr", "mX"}));
  const auto c = Slowa(linie[7]);
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[0], std::to_string(e));
  // The 12 x 12 mesh: 3 % at the centre.
  const MomentyNaviera n = Navier(2.75, 2.75);
  EXPECT_NEAR(Liczba(c[1]), n.Mx, 0.03 * n.Mx);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// While the moment list of a picked element is open, the picture behind it
// marks the element by its number framed by blanks, centred on its centroid
// and moved 2 pixels left: " e " of (2 + digits) characters of 6 pixels, 13
// high on the recording canvas, at (x − 3·(2 + digits) − 2, y − 6). The
// list closed with OK ends the pick and the mark goes.
TEST_F(ListaPlyty, PickedElementOfAMomentListIsMarkedByItsNumber) {
  ASSERT_NO_FATAL_FAILURE(ListaMomentowPlyty());
  wyniki::Wyniki& w = wyniki::Stan();
  const int e = ElementW(w, 2.75, 2.75);
  ASSERT_GE(e, 1);
  const std::string napis = " " + std::to_string(e) + " ";
  const ui::TPoint s = w.Rysunek.SrodkiPlaskichEkranu[e - 1];
  std::vector<ui::TPoint> miejsca;
  auto zapis = ui::App().ModalHandler;
  ui::App().ModalHandler = [&, zapis](ui::Form& f) {
    if (dynamic_cast<wyniki::TFormListy*>(&f)) {
      Rysunek().Clear();
      okno->PaintBoxSzkicPaint();
      for (const ui::DrawOp& op : Rysunek().Ops())
        if (op.Kind == ui::DrawKind::TextOut && op.Text == napis) miejsca.push_back(op.Points.at(0));
    }
    zapis(f);
  };
  okno->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, s.X - 2, s.Y - 2);
  okno->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, s.X + 2, s.Y + 2);
  ASSERT_EQ(listy, 1);
  const int szerokosc = 6 * static_cast<int>(napis.size());
  ASSERT_EQ(miejsca.size(), 1u);
  EXPECT_EQ(miejsca[0].X, s.X - szerokosc / 2 - 2);
  EXPECT_EQ(miejsca[0].Y, s.Y - 6);
  okno->SpeedButtonZakoncz.Click();
  Rysunek().Clear();
  okno->PaintBoxSzkicPaint();
  EXPECT_EQ(Rysunek().FindText(napis), nullptr);
}

// The transverse-force list of the plate: "Lista wartości" of the
// transverse-force menu over a row of four elements next to the middle of
// the left edge (y = 2.75 m, x = 0.25 ... 1.75 m), once per component item:
// qX and qY against Navier's Qx and Qy (3 %, with a floor of 0.5 % of the
// largest value, as the layer's own test), and tau, the greater of the two
// over the thickness: max(|Qx|, |Qy|) / 0.2 m, in MPa.
TEST_F(ListaPlyty, TransverseForceListOfARowOfElementsFollowsNavier) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  ASSERT_NO_FATAL_FAILURE(Licz());
  Otworz();
  okno->SpeedButtonTnace.Click();
  okno->Warianty->CharakterWar.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.Warstwa.SilyPoprzeczne);
  // Lists of this task write three decimals.
  w.NaglowekZadania.MiejscaListy = 3;
  const double podloga = 0.005 * QxNaviera(0.25, 2.75);
  struct Przypadek {
    const char* skladowa;
    const char* podpis;
    const char* naglowek;
    double (*wartosc)(double x, double y);
    double skala;
  };
  const Przypadek przypadki[] = {
      {"qXT", "Siły poprzeczne (char.); wariant: 1 (charakterystyczne)", "qX[kN/m]",
       [](double x, double y) { return QxNaviera(x, y); }, 1},
      {"qYT", "Siły poprzeczne (char.); wariant: 1 (charakterystyczne)", "qY[kN/m]",
       [](double x, double y) { return QxNaviera(y, x); }, 1},
      {"TauT", "Naprężenia tnące (char.); wariant: 1 (charakterystyczne)", "tau[MPa]",
       [](double x, double y) {
         return std::max(std::fabs(QxNaviera(x, y)), std::fabs(QxNaviera(y, x))) / kH / 1000;
       },
       1 / kH / 1000}};
  const int pierwszy = ElementW(w, 0.25, 2.75), ostatni = ElementW(w, 1.75, 2.75);
  ASSERT_GE(pierwszy, 1);
  ASSERT_GE(ostatni, 1);
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.skladowa);
    plik = c.skladowa;
    ui::MenuItem* skladowa = okno->Powierzchnie->Tnace.Pozycja(c.skladowa);
    ASSERT_NE(skladowa, nullptr);
    skladowa->Click();
    ui::MenuItem* lista = okno->Powierzchnie->Tnace.Pozycja("ListaT");
    ASSERT_NE(lista, nullptr);
    if (okno->PrzegubyPokaz.Checked()) okno->PrzegubyPokaz.Click();
    lista->Click();
    EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Lista sił poprzecznych - wybierz miejsce");
    // The list shows the hinges, which were off.
    EXPECT_TRUE(okno->PrzegubyPokaz.Checked());
    EXPECT_TRUE(w.Rysunek.Pokaz.PrzegubyPokaz);
    const int przed = listy;
    const ui::TPoint a = w.Rysunek.SrodkiPlaskichEkranu[pierwszy - 1], b = w.Rysunek.SrodkiPlaskichEkranu[ostatni - 1];
    okno->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, std::min(a.X, b.X) - 2, std::min(a.Y, b.Y) - 2);
    okno->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, std::max(a.X, b.X) + 2, std::max(a.Y, b.Y) + 2);
    ASSERT_EQ(listy, przed + 1);
    std::string podpis;
    std::vector<std::string> naglowki;
    std::vector<std::vector<std::string>> wiersze;
    ASSERT_NO_FATAL_FAILURE(Czytaj(podpis, naglowki, wiersze));
    EXPECT_EQ(podpis, c.podpis);
    EXPECT_EQ(naglowki, (std::vector<std::string>{"Nr", c.naglowek}));
    ASSERT_EQ(wiersze.size(), 4u);
    for (const auto& r : wiersze) {
      ASSERT_EQ(r.size(), 2u);
      const int e = std::stoi(r[0]);
      ASSERT_GE(e, 1);
      const double x = w.SrodkiPlaskich[e - 1][0], y = w.SrodkiPlaskich[e - 1][1];
      EXPECT_NEAR(y, 2.75, 1e-9);
      const double n = c.wartosc(x, y);
      EXPECT_NEAR(Liczba(r[1]), n, 0.03 * std::fabs(n) + podloga * c.skala) << "x = " << x << ": " << r[1];
    }
  }
  for (const std::string& k : komunikaty) ADD_FAILURE() << k;
}

// The subgrade list of a free plate 4 m square on Winkler springs under its
// weight q = 10 kN/m²: nothing but the springs holds it, so it sinks evenly
// by q/k and the subgrade pushes back q = 10 kPa under every element. The
// "Odpory" button enters the subgrade layer, "Lista wartości" of its menu
// starts the pick, a window over the whole plate lists all 16 elements.
TEST_F(ListaPlyty, SubgradeListOfAPlateOnWinklerSpringsIsTheLoadEverywhere) {
  constexpr int n = 4;
  ASSERT_NO_FATAL_FAILURE(PlytaNaPodlozu(4, n, 10));
  ASSERT_NO_FATAL_FAILURE(Licz());
  Otworz();
  ASSERT_TRUE(okno->SpeedButtonOdpory.Visible());
  okno->SpeedButtonOdpory.Click();
  okno->Warianty->CharakterWar.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.Warstwa.Podloze);
  ui::MenuItem* lista = okno->Podloze->Odp.Pozycja("ListaOdporow");
  ASSERT_NE(lista, nullptr);
  ASSERT_TRUE(lista->Visible());
  EXPECT_FALSE(okno->Podloze->Odp.Pozycja("StaraListaOdp")->Visible()) << "no list made yet";
  lista->Click();
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Lista odporów podłoża - wybierz miejsce");
  okno->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, 1, 1);
  okno->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, okno->PaintBoxSzkic.Width() - 1, okno->PaintBoxSzkic.Height() - 1);
  ASSERT_EQ(listy, 1);
  std::string podpis;
  std::vector<std::string> naglowki;
  std::vector<std::vector<std::string>> wiersze;
  ASSERT_NO_FATAL_FAILURE(Czytaj(podpis, naglowki, wiersze));
  EXPECT_EQ(podpis, "Lista odporów (char.); wariant: 1 (charakterystyczne)");
  EXPECT_EQ(naglowki, (std::vector<std::string>{"Nr", "[kPa]"}));
  ASSERT_EQ(wiersze.size(), static_cast<std::size_t>(n * n));
  for (std::size_t r = 0; r < wiersze.size(); ++r) {
    SCOPED_TRACE(r);
    ASSERT_EQ(wiersze[r].size(), 2u);
    EXPECT_EQ(wiersze[r][0], std::to_string(r + 1));
    EXPECT_NEAR(Liczba(wiersze[r][1]), kQ, 0.01);
  }
  // "Stara lista" of the menu, offered now, lists the same 16 elements again.
  okno->SpeedButtonOdpory.Click();
  ui::MenuItem* stara = okno->Podloze->Odp.Pozycja("StaraListaOdp");
  ASSERT_NE(stara, nullptr);
  ASSERT_TRUE(stara->Visible());
  EXPECT_EQ(stara->Caption(), "Stara lista");
  plik = "stara";
  stara->Click();
  ASSERT_EQ(listy, 2);
  std::string podpis2;
  std::vector<std::string> naglowki2;
  std::vector<std::vector<std::string>> wiersze2;
  ASSERT_NO_FATAL_FAILURE(Czytaj(podpis2, naglowki2, wiersze2));
  EXPECT_EQ(podpis2, podpis);
  EXPECT_EQ(naglowki2, naglowki);
  EXPECT_EQ(wiersze2, wiersze);
  // Opening a plate on subgrade asks whether its self-weight case is a
  // foundation slab's; the fixture answers "Nie", so the weight stays.
  EXPECT_EQ(komunikaty, std::vector<std::string>{"Czy jest to płyta fundamentowa?"});
}

// A wall (model type 8, in XY) 1 m wide, 4 m high, 0.25 m thick, of 2 x 4
// elements, its foot held, under its own weight (γ = 24 kN/m³, ν = 0): a
// column in uniaxial compression, ny = −γ (H − y) t, at the centroids of
// the left column of elements (y = 0.5, 1.5, 2.5, 3.5 m) −21, −15, −9 and
// −3 kN/m; no horizontal or shear force, so n1 = 0 and n2 = ny.
// The list form of the moment dialog ("M" down): a cancelled dialog lists
// nothing and gives the buttons back; the dialog opened for the list ticks
// the element's own axes ("główny XY" of a plate) and offers neither the
// full list nor the full read-out nor the envelope's components, but the
// distance box. mX and mY turned by 90° with the distance column: the
// list is picked along a segment between the centres of the first and the
// sixth element of the row at y = 2.75 m, each line 0.5 m further, the turned mX being Navier's My
// and the turned mY Navier's Mx (3 % of the largest moment, the 12 x 12
// mesh's accuracy). The next opening shows the choices kept.
TEST_F(ListaPlyty, MomentListDialogTurnsTheAxesAndMeasuresAlongTheSegment) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  ASSERT_NO_FATAL_FAILURE(Licz());
  Otworz();
  if (!okno->SpeedButtonMenu.Down()) okno->SpeedButtonMenu.Click();
  okno->SpeedButtonMomenty.Click();
  okno->Warianty->CharakterWar.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  w.NaglowekZadania.MiejscaListy = 3;
  ui::MenuItem* lista = okno->Powierzchnie->Mom.Pozycja("ListaMom");
  ASSERT_NE(lista, nullptr);

  dialog = [](wyniki::TFormOdczytMom& d) { d.SpeedButtonAnuluj.Click(); };
  lista->Click();
  EXPECT_EQ(dialogi, 1);
  EXPECT_EQ(w.Listy.TrwaLista, wyniki::RodzajListy::Brak);
  EXPECT_FALSE(w.Rysunek.WyborWToku);
  EXPECT_TRUE(okno->SpeedButtonMomenty.Enabled());

  dialog = [](wyniki::TFormOdczytMom& d) {
    EXPECT_EQ(d.Caption(), "Lista momentów");
    EXPECT_EQ(d.GroupBox3.Caption(), " Do listy ");
    EXPECT_TRUE(d.RadioButtonElem.Checked());
    EXPECT_EQ(d.RadioButtonElem.Caption(), "główny XY");
    EXPECT_TRUE(d.RadioButtonSklad.Visible());
    EXPECT_FALSE(d.RadioButtonPelnaLista.Visible());
    EXPECT_FALSE(d.RadioButtonPelnyOdczyt.Visible());
    EXPECT_FALSE(d.RadioButtonZmienne.Visible());
    EXPECT_TRUE(d.CheckBoxOdl.Visible());
    EXPECT_FALSE(d.CheckBoxUklad.Visible());
    EXPECT_FALSE(d.SpeedButtonUsun.Visible());
    // The layer's component (mX) is ticked at first.
    EXPECT_TRUE(d.CheckBoxMX.Checked());
    EXPECT_FALSE(d.CheckBoxMY.Checked());
    d.CheckBoxMY.SetChecked(true);
    d.RadioButtonKat.SetChecked(true);
    d.EditKat.SetText("90");
    d.CheckBoxOdl.SetChecked(true);
    d.ButtonOK.Click();
  };
  lista->Click();
  ASSERT_EQ(dialogi, 2);
  EXPECT_EQ(w.Listy.TrwaLista, wyniki::RodzajListy::Momenty);
  EXPECT_EQ(w.Rysunek.Metoda, wyniki::MetodaWyboru::Odcinek);
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Lista momentów - wybierz miejsce");
  // The segment runs between the centres of the two clicked elements.
  auto srodek = [&w](double x, double y) {
    return w.Rysunek.SrodkiPlaskichEkranu.at(static_cast<std::size_t>(ElementW(w, x, y) - 1));
  };
  Klik(srodek(0.25, 2.75));
  EXPECT_EQ(listy, 0) << "one click is half a segment";
  Klik(srodek(2.75, 2.75));
  ASSERT_EQ(listy, 1);
  std::string podpis;
  std::vector<std::string> naglowki;
  std::vector<std::vector<std::string>> wiersze;
  ASSERT_NO_FATAL_FAILURE(Czytaj(podpis, naglowki, wiersze));
  EXPECT_EQ(podpis, "Lista momentów [kNm/m] (Kąt 90°) (char.); wariant: 1 (charakterystyczne)");
  EXPECT_EQ(naglowki, (std::vector<std::string>{"Nr", "L[m]", "mX", "mY"}));
  ASSERT_EQ(wiersze.size(), 6u);
  const double tol = 0.03 * Navier(3, 3).Mx;
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const double x = 0.25 + 0.5 * i;
    const MomentyNaviera n = Navier(x, 2.75);
    ASSERT_EQ(wiersze[i].size(), 4u);
    EXPECT_EQ(wiersze[i][0], std::to_string(ElementW(w, x, 2.75)));
    EXPECT_NEAR(Liczba(wiersze[i][1]), 0.5 * i, 1e-3);
    EXPECT_NEAR(Liczba(wiersze[i][2]), n.My, tol);
    EXPECT_NEAR(Liczba(wiersze[i][3]), n.Mx, tol);
  }
  // Near the edge mX and mY differ enough for the turn to show.
  EXPECT_GT(std::fabs(Navier(0.75, 2.75).My - Navier(0.75, 2.75).Mx), 3 * tol);

  okno->SpeedButtonZakoncz.Click();
  dialog = [](wyniki::TFormOdczytMom& d) {
    EXPECT_TRUE(d.CheckBoxMX.Checked());
    EXPECT_TRUE(d.CheckBoxMY.Checked());
    EXPECT_FALSE(d.CheckBoxMS.Checked());
    EXPECT_TRUE(d.CheckBoxOdl.Checked());
    d.SpeedButtonAnuluj.Click();
  };
  lista->Click();
  EXPECT_EQ(dialogi, 3);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// The envelope's moment list with "Tylko maximum" ticked: the dialog
// offers "Razem Max i Min", and with it ticked the list gives the maxima
// and, after "Minimum", the minima of the picked element. The envelope
// shows design values: the plate's one permanent case makes the maximum
// 1.35 and the minimum 1.0 times Navier's mX at the centre (the EN factors
// of a permanent action; 3 % for the mesh).
TEST_F(ListaPlyty, MomentListOfTheEnvelopeGivesMaximaAndMinimaTogether) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  ASSERT_NO_FATAL_FAILURE(Licz());
  Otworz();
  if (!okno->SpeedButtonMenu.Down()) okno->SpeedButtonMenu.Click();
  okno->SpeedButtonMomenty.Click();
  okno->SpeedButtonObwiednia.Click();
  if (!okno->Warianty->MaxObw.Checked()) okno->Warianty->MaxObw.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_EQ(w.BiezacyWariant, 0);
  ASSERT_TRUE(w.Menu.MaxObw);
  w.NaglowekZadania.MiejscaListy = 3;
  dialog = [](wyniki::TFormOdczytMom& d) {
    EXPECT_TRUE(d.CheckBoxRazem.Visible());
    d.CheckBoxRazem.SetChecked(true);
    d.ButtonOK.Click();
  };
  okno->Powierzchnie->Mom.Pozycja("ListaMom")->Click();
  ASSERT_EQ(dialogi, 1);
  const int e = ElementW(w, 2.75, 2.75);
  const ui::TPoint c = w.Rysunek.SrodkiPlaskichEkranu[e - 1];
  okno->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, c.X - 2, c.Y - 2);
  okno->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, c.X + 2, c.Y + 2);
  ASSERT_EQ(listy, 1);
  std::vector<std::string> linie;
  ASSERT_TRUE(CzytajPlikTekstowy((folder_ / "momenty.TXT").string(), linie));
  EXPECT_EQ(linie.at(5).rfind("Lista momentów [kNm/m] (Max/Min)", 0), 0u) << linie.at(5);
  ASSERT_EQ(linie.size(), 11u);
  EXPECT_EQ(Slowa(linie[6]), (std::vector<std::string>{"Nr", "mX"}));
  EXPECT_EQ(Slowa(linie[8]), (std::vector<std::string>{"Minimum"}));
  const double mx = Navier(2.75, 2.75).Mx;
  for (const auto& [r, czynnik] : {std::pair{7u, 1.35}, std::pair{10u, 1.0}}) {
    const auto v = Slowa(linie[r]);
    ASSERT_EQ(v.size(), 2u) << linie[r];
    EXPECT_EQ(v[0], std::to_string(e));
    EXPECT_NEAR(Liczba(v[1]), czynnik * mx, 0.03 * czynnik * mx) << linie[r];
  }
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

TEST_F(ListaPlyty, MembraneForceListOfAWallColumnIsTheSelfWeightAbove) {
  const double B = 1, H = 4, t = 0.25, gamma = 24;
  const int nx = 2, ny = 4;
  TarczaPodCiezarem(B, H, t, gamma, nx, ny);
  ASSERT_NO_FATAL_FAILURE(Licz());
  Otworz();
  if (!okno->SpeedButtonMenu.Down()) okno->SpeedButtonMenu.Click();
  okno->SpeedButtonTnace.Click();
  okno->Warianty->CharakterWar.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.Warstwa.SilyTarczowe);
  ui::MenuItem* lista = okno->Powierzchnie->Tar.Pozycja("ListaTar");
  ASSERT_NE(lista, nullptr);
  lista->Click();
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Lista sil tarczowych - wybierz miejsce");
  std::string podpis;
  std::vector<std::string> naglowki;
  std::vector<std::vector<std::string>> wiersze;
  ASSERT_NO_FATAL_FAILURE(ListaLewejKolumny(podpis, naglowki, wiersze));
  EXPECT_EQ(podpis, "Lista sił tarczowych [kN/m] (char.); wariant: 1 (charakterystyczne)");
  EXPECT_EQ(naglowki, (std::vector<std::string>{"Nr", "nx`", "ny`", "nx`y`", "n1", "n2", "al[°]"}));
  ASSERT_EQ(wiersze.size(), 4u);
  const double nyOczekiwane[4] = {-21, -15, -9, -3};
  for (int r = 0; r < 4; ++r) {
    SCOPED_TRACE(r);
    ASSERT_EQ(wiersze[r].size(), 7u);
    EXPECT_EQ(wiersze[r][0], std::to_string(2 * r + 1));
    EXPECT_NEAR(Liczba(wiersze[r][1]), 0, 0.05);
    EXPECT_NEAR(Liczba(wiersze[r][2]), nyOczekiwane[r], 0.05);
    EXPECT_NEAR(Liczba(wiersze[r][3]), 0, 0.05);
    EXPECT_NEAR(Liczba(wiersze[r][4]), 0, 0.05);
    EXPECT_NEAR(Liczba(wiersze[r][5]), nyOczekiwane[r], 0.05);
  }
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// The stress list of the same wall column: its stress layer entered by
// "Naprężenia", "Sigma Y" chosen, "Lista wartości" of the stress menu over
// the left column of elements: σy = ny / t = −84, −60, −36 and −12 kPa,
// listed in MPa.
TEST_F(ListaPlyty, StressListOfAWallColumnIsTheSelfWeightAboveOverTheThickness) {
  const double B = 1, H = 4, t = 0.25, gamma = 24;
  TarczaPodCiezarem(B, H, t, gamma, 2, 4);
  ASSERT_NO_FATAL_FAILURE(Licz());
  Otworz();
  okno->SpeedButtonNaprezenia.Click();
  okno->Warianty->CharakterWar.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.Warstwa.NaprezeniaPowierzchni);
  // Lists of this task write three decimals.
  w.NaglowekZadania.MiejscaListy = 3;
  ui::MenuItem* sigmaY = okno->Powierzchnie->Sig.Pozycja("sigmaY");
  ui::MenuItem* lista = okno->Powierzchnie->Sig.Pozycja("ListaSig");
  ASSERT_NE(sigmaY, nullptr);
  ASSERT_NE(lista, nullptr);
  sigmaY->Click();
  lista->Click();
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Lista naprężeń - wybierz miejsce");
  std::string podpis;
  std::vector<std::string> naglowki;
  std::vector<std::vector<std::string>> wiersze;
  ASSERT_NO_FATAL_FAILURE(ListaLewejKolumny(podpis, naglowki, wiersze));
  ASSERT_NO_FATAL_FAILURE(NaprezeniaYLewejKolumny(podpis, naglowki, wiersze));
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// "Pokaż odczyty" of the plate's moment, transverse-force and stress menus
// is offered once a read-out of its layer stands on the picture; it
// toggles the shown read-outs and, with the prompter on, shows the
// prompter text of its layer's shown read-outs.
TEST_F(ListaPlyty, ShowReadOutsToggleGivesItsLayersPrompter) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  ASSERT_NO_FATAL_FAILURE(Licz());
  Otworz();
  wyniki::Wyniki& w = wyniki::Stan();
  w.Sufler.FolderProgramu = folder_.string();
  std::ofstream(folder_ / w.Sufler.NazwaPliku, std::ios::binary)
      << platform::Utf8NaCp1250("#Momenty/Stare odczyty\r\nA\r\n#Siły poprzeczne/Stare odczyty\r\nB\r\n"
                                "#Naprężenia/Stare odczyty\r\nC\r\n#Koniec");
  WypelnijFlagiPorad(w.Sufler, true);
  std::vector<std::string> porady;
  auto poprzedni = ui::App().ModalHandler;
  ui::App().ModalHandler = [&porady, poprzedni](ui::Form& f) {
    if (auto* h = dynamic_cast<TFormHelp*>(&f)) {
      porady.push_back(h->Caption());
      h->ButtonOk.Click();
      return;
    }
    poprzedni(f);
  };
  struct Przypadek {
    ui::SpeedButton TFormWyniki::*przycisk;
    wyniki::MenuWarstwyPlaskiej wyniki::PowierzchnieOkna::*menu;
    const char* odczyt;
    const char* pozycja;
    const char* haslo;
  };
  const Przypadek przypadki[] = {
      {&TFormWyniki::SpeedButtonMomenty, &wyniki::PowierzchnieOkna::Mom, "OdczytMom", "PokazOdczytyMom",
       "Momenty/Stare odczyty"},
      {&TFormWyniki::SpeedButtonTnace, &wyniki::PowierzchnieOkna::Tnace, "OdczytT", "PokazOdczytyT",
       "Siły poprzeczne/Stare odczyty"},
      {&TFormWyniki::SpeedButtonNaprezenia, &wyniki::PowierzchnieOkna::Sig, "OdczytSig", "PokazOdczytySig",
       "Naprężenia/Stare odczyty"}};
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.haslo);
    ((*okno).*c.przycisk).Click();
    wyniki::MenuWarstwyPlaskiej& menu = (*okno->Powierzchnie).*c.menu;
    ui::MenuItem* pokaz = menu.Pozycja(c.pozycja);
    ASSERT_NE(pokaz, nullptr);
    EXPECT_FALSE(pokaz->Visible()) << "no read-out of the layer stands yet";
    // A read-out of the layer: a window dragged over the centre of an
    // element; the layer's button again brings the menu with the item.
    menu.Pozycja(c.odczyt)->Click();
    const ui::TPoint s = w.Rysunek.SrodkiPlaskichEkranu.at(static_cast<std::size_t>(ElementW(w, 2.75, 2.75) - 1));
    okno->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, s.X - 2, s.Y - 2);
    okno->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, s.X + 2, s.Y + 2);
    ASSERT_FALSE(w.Rysunek.WyborWToku);
    ((*okno).*c.przycisk).Click();
    EXPECT_TRUE(pokaz->Visible());
    const bool przed = pokaz->Checked();
    porady.clear();
    w.Sufler.PokazSuflera = true;
    pokaz->Click();
    w.Sufler.PokazSuflera = false;
    EXPECT_EQ(porady, std::vector<std::string>{std::string("Sufler: ") + c.haslo});
    EXPECT_NE(pokaz->Checked(), przed);
  }
  ui::App().ModalHandler = poprzedni;
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// "Stara lista" of the stress menu lists the last places again with the
// component ticked now: the left column of the wall column listed with
// "Sigma X" (no horizontal stress under the self weight), then "Sigma Y"
// and "Stara lista" give σy = ny / t = −84, −60, −36 and −12 kPa at the
// same elements, without a pick, and end the pick.
TEST_F(ListaPlyty, OldStressListTakesTheLastPlacesWithTheComponentTickedNow) {
  TarczaPodCiezarem(1, 4, 0.25, 24, 2, 4);
  ASSERT_NO_FATAL_FAILURE(Licz());
  Otworz();
  okno->SpeedButtonNaprezenia.Click();
  okno->Warianty->CharakterWar.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.Warstwa.NaprezeniaPowierzchni);
  w.NaglowekZadania.MiejscaListy = 3;
  wyniki::MenuWarstwyPlaskiej& menu = okno->Powierzchnie->Sig;
  ui::MenuItem* stara = menu.Pozycja("StaraListaSig");
  ASSERT_NE(stara, nullptr);
  EXPECT_EQ(stara->Caption(), "Stara lista");
  EXPECT_FALSE(stara->Visible()) << "no list made yet";
  menu.Pozycja("sigmaX")->Click();
  menu.Pozycja("ListaSig")->Click();
  std::string podpis;
  std::vector<std::string> naglowki;
  std::vector<std::vector<std::string>> wiersze;
  ASSERT_NO_FATAL_FAILURE(ListaLewejKolumny(podpis, naglowki, wiersze));
  EXPECT_EQ(naglowki, (std::vector<std::string>{"Nr", "Sig", "x`"}));
  ASSERT_EQ(wiersze.size(), 4u);
  for (const auto& r : wiersze) EXPECT_NEAR(Liczba(r.at(1)), 0, 0.0006);
  // The layer's menu offers the old list once a list was made.
  okno->SpeedButtonNaprezenia.Click();
  EXPECT_TRUE(stara->Visible());
  menu.Pozycja("sigmaY")->Click();
  plik = "stara";
  stara->Click();
  ASSERT_EQ(listy, 2);
  EXPECT_EQ(w.Listy.TrwaLista, wyniki::RodzajListy::Brak);
  podpis.clear();
  naglowki.clear();
  wiersze.clear();
  ASSERT_NO_FATAL_FAILURE(Czytaj(podpis, naglowki, wiersze));
  ASSERT_NO_FATAL_FAILURE(NaprezeniaYLewejKolumny(podpis, naglowki, wiersze));
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// "Zapisz do Płyty" of the stress menu of a wall column (1 m wide, 4 m
// high, 0,25 m thick, 2 × 4 elements, γ = 24 kN/m³, ν = 0) under its
// weight: "Sciana" gets ".SIT", and its eight 24-byte records hold each
// element's number, σx = 0 and σy = −γ·(4 − y) at its centre (−0,084,
// −0,060, −0,036, −0,012 MPa by row). Saved again to the same file, "Plik
// istnieje" answered "Nie" leaves it as it was (emptied here), "Tak"
// writes it anew.
TEST_F(ListaPlyty, ZapiszDoPlytyWritesTheWallsStressesToSit) {
  TarczaPodCiezarem(1, 4, 0.25, 24, 2, 4);
  ASSERT_NO_FATAL_FAILURE(Licz());
  Otworz();
  okno->SpeedButtonNaprezenia.Click();
  okno->Warianty->CharakterWar.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.Warstwa.NaprezeniaPowierzchni);
  ui::MenuItem* zapisz = okno->Powierzchnie->Sig.Pozycja("ZapiszDoPlyty");
  ASSERT_NE(zapisz, nullptr);
  EXPECT_TRUE(zapisz->Visible());
  EXPECT_EQ(zapisz->Caption(), "Zapisz do Płyty");
  const std::string plik = (folder_ / "Sciana").string();
  komunikaty.clear();
  std::string wybrany = plik;
  ui::App().DialogHandler = [&wybrany](ui::CommonDialog& d) {
    static_cast<ui::OpenDialog&>(d).Accept(wybrany);
    return true;
  };
  zapisz->Click();
  ASSERT_EQ(komunikaty.size(), 1u);
  EXPECT_NE(komunikaty[0].find("Plik z naprężeniami od skurczu/temp. jest tu:"), std::string::npos) << komunikaty[0];
  const auto sprawdz = [&] {
    std::vector<TNaprezeniaPlyty> sit;
    ASSERT_EQ(PlikZadania(plik + ".SIT", sizeof(TNaprezeniaPlyty)).CzytajWszystkie(sit), StanPliku::Ok);
    ASSERT_EQ(sit.size(), 8u);
    for (int e = 0; e < 8; ++e) {
      SCOPED_TRACE(e);
      EXPECT_EQ(sit[static_cast<std::size_t>(e)].Element, e + 1);
      EXPECT_NEAR(sit[static_cast<std::size_t>(e)].SigmaX, 0, 0.0006);
      EXPECT_NEAR(sit[static_cast<std::size_t>(e)].SigmaY, -0.024 * (4 - (0.5 + e / 2)), 0.0006);
    }
  };
  ASSERT_NO_FATAL_FAILURE(sprawdz());
  std::ofstream(plik + ".SIT", std::ios::trunc).close();
  komunikaty.clear();
  wybrany = plik + ".SIT";
  zapisz->Click();
  ASSERT_EQ(komunikaty.size(), 1u);
  EXPECT_NE(komunikaty[0].find("Plik istnieje"), std::string::npos) << komunikaty[0];
  EXPECT_EQ(std::filesystem::file_size(plik + ".SIT"), 0u);
  tak = true;
  zapisz->Click();
  tak = false;
  ASSERT_NO_FATAL_FAILURE(sprawdz());
}


// "Stara lista" of the membrane menu lists the wall column's last places
// again (ny = −21, −15, −9, −3 kN/m from the weight above each centroid,
// 24 · 0.25 · (4 − y)) and leaves them picked.
TEST_F(ListaPlyty, OldMembraneListLeavesTheLastPlacesPicked) {
  TarczaPodCiezarem(1, 4, 0.25, 24, 2, 4);
  ASSERT_NO_FATAL_FAILURE(Licz());
  Otworz();
  if (!okno->SpeedButtonMenu.Down()) okno->SpeedButtonMenu.Click();
  okno->SpeedButtonTnace.Click();
  okno->Warianty->CharakterWar.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.Warstwa.SilyTarczowe);
  wyniki::MenuWarstwyPlaskiej& menu = okno->Powierzchnie->Tar;
  menu.Pozycja("ListaTar")->Click();
  std::string podpis;
  std::vector<std::string> naglowki;
  std::vector<std::vector<std::string>> wiersze;
  ASSERT_NO_FATAL_FAILURE(ListaLewejKolumny(podpis, naglowki, wiersze));
  okno->SpeedButtonZakoncz.Click();
  w.Rysunek.ZbiorWyboru.clear();
  okno->SpeedButtonTnace.Click();
  ui::MenuItem* stara = menu.Pozycja("StaraListaTar");
  ASSERT_NE(stara, nullptr);
  ASSERT_TRUE(stara->Visible());
  plik = "stara";
  stara->Click();
  ASSERT_EQ(listy, 2);
  std::vector<std::int32_t> wybrane = w.Rysunek.ZbiorWyboru;
  std::sort(wybrane.begin(), wybrane.end());
  EXPECT_EQ(wybrane, (std::vector<std::int32_t>{1, 3, 5, 7}));
  podpis.clear();
  naglowki.clear();
  wiersze.clear();
  ASSERT_NO_FATAL_FAILURE(Czytaj(podpis, naglowki, wiersze));
  EXPECT_EQ(podpis, "Lista sił tarczowych [kN/m] (char.); wariant: 1 (charakterystyczne)");
  ASSERT_EQ(wiersze.size(), 4u);
  const double ny[4] = {-21, -15, -9, -3};
  for (int r = 0; r < 4; ++r) {
    ASSERT_EQ(wiersze[r].size(), 7u) << r;
    EXPECT_EQ(wiersze[r][0], std::to_string(2 * r + 1));
    EXPECT_NEAR(Liczba(wiersze[r][2]), ny[r], 0.05) << r;
  }
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// The plate on walls along its four edges: its weight q a² = 10 kN/m² ·
// 36 m² = 360 kN is the sum of the loads of its variant, and the reactions
// of all its supports, listed with their sums, carry it back.
TEST_F(ListaPlyty, ForceSumOfThePlateIsItsWeightAndItsReactionsSumToIt) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  ASSERT_NO_FATAL_FAILURE(Licz());
  Otworz();
  okno->SpeedButtonReakcje.Click();
  okno->Warianty->CharakterWar.Click();
  okno->Warianty->ListaSumSil.Click();
  ASSERT_EQ(listy, 1);
  std::string podpis;
  std::vector<std::string> naglowki;
  std::vector<std::vector<std::string>> wiersze;
  ASSERT_NO_FATAL_FAILURE(Czytaj(podpis, naglowki, wiersze));
  // Saved, the caption names the shown variant, the plate's only one.
  EXPECT_EQ(podpis, "Sumy sił w wariantach (Charakterystyczne); wariant: 1 (charakterystyczne)");
  // A plate carries the vertical loads only.
  EXPECT_EQ(naglowki, (std::vector<std::string>{"Nr", "Z[kN]", "Opis"}));
  ASSERT_EQ(wiersze.size(), 1u);
  ASSERT_GE(wiersze[0].size(), 2u);
  EXPECT_EQ(wiersze[0][0], "1");
  EXPECT_NEAR(Liczba(wiersze[0][1]), -kQ * kA * kA, 1e-3);

  // The second list saves under the same name: the first file goes.
  std::filesystem::remove(folder_ / "momenty.TXT");
  okno->ListaReakcji.Click();
  okno->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, 1, 1);
  okno->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, okno->PaintBoxSzkic.Width() - 1, okno->PaintBoxSzkic.Height() - 1);
  ASSERT_EQ(listy, 2);
  wiersze.clear();
  ASSERT_NO_FATAL_FAILURE(Czytaj(podpis, naglowki, wiersze));
  // 4 · 12 edge nodes, the dashes, the sums.
  ASSERT_EQ(wiersze.size(), 4u * kN + 2);
  const auto& sumy = wiersze.back();
  ASSERT_EQ(sumy.size(), 2u);
  EXPECT_EQ(sumy[0], "Sumy");
  ASSERT_EQ(sumy[1].substr(sumy[1].size() - 2), "kN");
  EXPECT_NEAR(Liczba(sumy[1].substr(0, sumy[1].size() - 2)), kQ * kA * kA, 0.05);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// The list window opens at its designed top, 100 pixels; one whose bottom
// would reach below the main picture moves up to top 40. The 16 lines of
// the subgrade list of a 4 x 4 plate make the list 16 x 16 + 10 = 266
// pixels high, the window 266 + 12 + 30 = 308, so its bottom at 408 lies
// above a picture of the window's usual height (over 600 pixels); with the
// main window shrunk to a picture under 380 pixels high the list is capped
// at the picture's height less 100 and the window still reaches 100 + 280
// = 380 at least: it moves.
TEST_F(ListaPlyty, ListWindowReachingBelowThePictureMovesToTop40) {
  ASSERT_NO_FATAL_FAILURE(PlytaNaPodlozu(4, 4, 10));
  ASSERT_NO_FATAL_FAILURE(Licz());
  Otworz();
  wyniki::Wyniki& w = wyniki::Stan();
  int gora = -1, linie = 0;
  auto zapis = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& f) {
    if (auto* l = dynamic_cast<wyniki::TFormListy*>(&f)) {
      gora = l->Top();
      linie = static_cast<int>(l->ListBoxMax.Items().Count());
    }
    zapis(f);
  };
  for (const auto& [opis, wysokosc, oczekiwana] : {std::tuple{"zwykle okno", 0, 100}, std::tuple{"niskie okno", 330, 40}}) {
    SCOPED_TRACE(opis);
    if (wysokosc > 0) {
      okno->SetClientSize(okno->ClientWidth(), wysokosc);
      ASSERT_LT(w.Rysunek.WysokoscRysunku, 380);
      ASSERT_GT(w.Rysunek.WysokoscRysunku, 200);
    } else {
      ASSERT_GT(w.Rysunek.WysokoscRysunku, 408);
    }
    okno->SpeedButtonOdpory.Click();
    okno->Podloze->Odp.Pozycja("ListaOdporow")->Click();
    okno->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, 1, 1);
    okno->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, okno->PaintBoxSzkic.Width() - 1, okno->PaintBoxSzkic.Height() - 1);
    EXPECT_EQ(linie, 16);
    EXPECT_EQ(gora, oczekiwana);
    okno->SpeedButtonZakoncz.Click();
  }
}

}  // namespace
}  // namespace qd6::droga
