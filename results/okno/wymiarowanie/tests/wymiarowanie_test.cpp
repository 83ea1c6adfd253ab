// Member design started from the results window as a user starts it: the
// model written and solved by the editor's calculate path and the real
// Kalder6, the results window opened on it, "Wymiar" clicked, the design
// menu's command chosen, the bars picked by clicks on the picture and the
// pick ended with "Zakończ"; the design result read from the dialogs the
// window shows, the labels from the drawn picture and the hand-off records
// from the task folder. Expected numbers are hand calculations with
// published section values.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>

#include "common/bufor_listy.h"
#include "common/liczby.h"
#include "common/plik_tekstowy.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/obroty.h"
#include "platform/kodowanie.h"
#include "common/rejestr.h"
#include "common/rekordy_solvera.h"
#include "komunikaty/okno_podpisu.h"
#include "platform/pliki.h"
#include "results/design/drewno/drewno_dialogi.h"
#include "results/dialogi/frag_mat.h"
#include "results/zestaw_okien/pomoc_tekstowa.h"
#include "results/design/stal/stal_forma_odczyt_nosnosci.h"
#include "results/design/stal/stal_forma_zestawienie.h"
#include "results/listy/okno_listy.h"
#include "results/listy/raporty_obliczen.h"
#include "results/okno/tests/porady_listy.h"
#include "results/okno/wymiarowanie/tests/rejestr_testu.h"
#include "results/listy/opis_wydruku.h"
#include "results/okno/dialogi_widoku.h"
#include "results/okno/okno_zestawienia.h"
#include "results/design/stal/stal_forma_male.h"
#include "results/design/stal/stal_forma_przewiazki.h"

#include "results/design/stal/tests/stal_zadanie.h"
#include "results/okno/wymiarowanie/tests/wymiarowanie_drewna_testowe.h"
#include "results/okno/tests/wymiarowanie_testowe.h"
#include "results/rysunki/rysunek.h"
#include "results/okno/warianty/warianty_okna.h"
#include "ui/canvas_recording.h"

namespace qd6::wyniki::testy {
namespace {

// The texts of the picture painted onto a page (20 page pixels per mm),
// as a print paints it, in their drawing order; and the index of the
// first of them that holds `tekst` (their count when none does).
std::vector<std::string> TekstyStrony() {
  Wyniki& w = Stan();
  const double skala = w.Rysunek.SkalaStrony;
  w.Rysunek.SkalaStrony = 20;
  w.Rysunek.Cel = CelRysunku::Strona;
  ui::RecordingCanvas c(w.Rysunek.SzerokoscRysunku, w.Rysunek.WysokoscRysunku);
  RysujWyniki(w, c, w.Rysunek.SzerokoscRysunku, w.Rysunek.WysokoscRysunku);
  w.Rysunek.SkalaStrony = skala;
  return c.Texts();
}
std::size_t Indeks(const std::vector<std::string>& teksty, const std::string& tekst) {
  return static_cast<std::size_t>(
      std::find_if(teksty.begin(), teksty.end(), [&](const std::string& t) { return t.find(tekst) != std::string::npos; }) -
      teksty.begin());
}

// The lines a list box shows.
std::vector<std::string> LinieListy(ui::ListBox& l) {
  std::vector<std::string> v;
  for (int i = 0; i < l.Items().Count(); ++i) v.push_back(l.Items()[i]);
  return v;
}

// The summary window of a member report: the caption of its save button
// and the lines it shows are kept, that button is clicked and the window
// closed unless the button closed it.
void KliknijZapiszUsun(Dialogi& d, std::string& przycisk, std::vector<std::string>& pokazane) {
  d.Akcja<TFormListaSt>("TFormListaSt", [&przycisk, &pokazane](TFormListaSt& l) {
    przycisk = l.SpeedButtonZapisz.Caption();
    pokazane = Stan().BuforListy.Linie;
    l.SpeedButtonZapisz.Click();
    if (l.GetModalResult() == ui::mrNone) l.ButtonOK.Click();
  });
}

// The member report opened by "Lista" of the result dialog and printed
// from its summary window: the print description it asks first shows neither
// "Rysunek" nor "Tylko model" (a design report prints no picture), is
// cancelled, and the windows closed.
void DrukRaportuBezRysunku(Dialogi& d, int& opisy) {
  d.Akcja<TFormWynikSt>("TFormWynikSt", [](TFormWynikSt& r) {
    r.SpeedButtonLista.Click();
    r.ButtonOK.Click();
  });
  d.Akcja<TFormNumerStr>("TFormNumerStr", [&opisy](TFormNumerStr& o) {
    ++opisy;
    EXPECT_FALSE(o.CheckBoxRys.Visible());
    EXPECT_FALSE(o.CheckBoxWyniki.Visible());
    o.SpeedButtonAnuluj.Click();
  });
  d.Akcja<TFormListaSt>("TFormListaSt", [](TFormListaSt& l) {
    l.SpeedButtonDruk.Click();
    l.ButtonOK.Click();
  });
}

// The lines of a text file as they stand, without their line ends.
std::vector<std::string> LiniePliku(const std::filesystem::path& plik) {
  std::vector<std::string> l;
  std::ifstream p(plik);
  for (std::string t; std::getline(p, t);) {
    if (!t.empty() && t.back() == '\r') t.pop_back();
    l.push_back(t);
  }
  return l;
}

// An outline drawn across a bar end at P, seen edge-on: whether every point
// keeps P's x (`pionowy`) or P's y, and the least and greatest of the other
// coordinate.
struct ZakresZarysu {
  bool NaKoncu = true;
  int Od = 1 << 30, Do = -(1 << 30);
};
ZakresZarysu Zakres(const std::vector<ui::TPoint>& punkty, ui::TPoint P, bool pionowy) {
  ZakresZarysu z;
  for (const ui::TPoint& q : punkty) {
    z.NaKoncu = z.NaKoncu && (pionowy ? q.X == P.X : q.Y == P.Y);
    z.Od = std::min(z.Od, pionowy ? q.Y : q.X);
    z.Do = std::max(z.Do, pionowy ? q.Y : q.X);
  }
  return z;
}

// The bytes of a file, empty when it cannot be read.
std::string ZawartoscPlikuWymiarowanie(const std::filesystem::path& plik) {
  std::ifstream p(plik, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(p), {});
}

class WymiarowanieStali : public DrogaStali {
 protected:
  // The assumptions confirmed with the multiplier 1.0 of the design
  // variant; the member dialog's OK (again when the first did not close it).
  void ZalozeniaIDialogElementu() {
    Akcja<TFormStaleSt>("TFormStaleSt", [](TFormStaleSt& d) {
      Wpisz(d.EditMn, "1\r");
      d.ButtonOK.Click();
    });
    Akcja<TFormWymiarSt>("TFormWymiarSt", [](TFormWymiarSt& d) {
      d.ButtonOK.Click();
      if (d.GetModalResult() == ui::mrNone) d.ButtonOK.Click();
    });
  }
  // "Wymiar" into the steel view, the member design command, a click on
  // bar n and "Zakończ", as a user designs one bar.
  void WymiarujPret(TFormWyniki& f, std::int32_t n) {
    f.SpeedButtonWymiar.Click();
    ASSERT_TRUE(Stan().Stal.TrybStali);
    f.MenuWym.WymiarSt.Click();
    KliknijPret(f, n);
    f.SpeedButtonZakoncz.Click();
  }
  // The steel assumptions confirmed with the multiplier 1.0 of the design
  // variant; the member dialog confirmed; the result dialog's labels kept.
  void Dialogi() {
    Akcja<TFormStaleSt>("TFormStaleSt", [](TFormStaleSt& d) {
      Wpisz(d.EditMn, "1\r");
      d.ButtonOK.Click();
    });
    Akcja<TFormWymiarSt>("TFormWymiarSt", [](TFormWymiarSt& d) { d.ButtonOK.Click(); });
    Akcja<TFormWynikSt>("TFormWynikSt", [this](TFormWynikSt& r) {
      przekroj = r.LabelPrz.Caption();
      element = r.LabelEle.Caption();
      zwichrzenie = r.LabelZwich.Caption();
      r.ButtonOK.Click();
    });
  }
};

// A simply supported IPE 300 in S235, 6 m in six bars, under 20 kN/m:
//   M = qL²/8 = 20·36/8 = 90 kNm at mid-span.
//   Plastic resistance of the class 1 section by PN-EN 1993-1-1:
//   Mc,Rd = Wpl fy/γM0 = 628.4 cm³ · 23.5 kN/cm² = 147.67 kNm; the section
//   90/147.67 = 0.609 → "0,61".
//   Lateral-torsional buckling over the 6 m span (6.3.2.2, the parabolic
//   diagram's C1 = 1.127, curve a): Mcr = 101.96 kNm, λ̄LT = 1.203,
//   χLT = 0.528 taken as 0.53; the member 90/(0.53 · 147.67) = 1.15.
TEST_F(WymiarowanieStali, BelkaWybranaNaRysunkuIJejOpisy) {
  ASSERT_NO_FATAL_FAILURE(BelkaIPE300());
  Dialogi();
  auto f = OtworzOkno(folder_);
  wiadomosci.clear();

  f->SpeedButtonWymiar.Click();
  ASSERT_TRUE(Stan().Stal.TrybStali) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
  EXPECT_EQ(f->SpeedButtonWymiar.GetFont().Color, ui::clPurple);
  ASSERT_EQ(std::count(pokazane.begin(), pokazane.end(), "TFormStaleSt"), 1);

  // "Wymiarowanie elem.", the six bars clicked, "Zakończ".
  f->MenuWym.WymiarSt.Click();
  EXPECT_TRUE(f->SpeedButtonZakoncz.Visible());
  for (std::int32_t n = 1; n <= 5; ++n) KliknijPret(*f, n);
  Rysunek(*f).Clear();
  KliknijPret(*f, 6);
  EXPECT_EQ(f->MenuWym.Prety, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}));
  // The picked bars are drawn red and thick.
  std::size_t czerwone = 0;
  for (const ui::DrawOp* op : Rysunek(*f).OfKind(ui::DrawKind::LineTo))
    if (op->Pen.Color == ui::clRed && op->Pen.Width == 3) ++czerwone;
  EXPECT_EQ(czerwone, 6u);
  f->SpeedButtonZakoncz.Click();
  EXPECT_EQ(przekroj, "0,61");
  EXPECT_EQ(element, "1,15");
  EXPECT_EQ(zwichrzenie, "Ze zwichrzeniem");
  EXPECT_NEAR(Stan().Stal.WytezenieElementu, 90 / (0.53 * 628.4 * 0.235), 1e-4);
  EXPECT_FALSE(f->SpeedButtonZakoncz.Visible());
  EXPECT_TRUE(f->MenuWym.Prety.empty());

  // The design labels of the middle bar: the larger of the classes in
  // compression and in bending of an IPE 300 in S235 (flange c/t =
  // 56.45/10.7 = 5.3 ≤ 9ε; web c/t = 248.6/7.1 = 35.0: class 1 in bending
  // (≤ 72ε), class 2 in compression (33ε < 35.0 ≤ 38ε)), the grade, the
  // lateral-torsional buckling length of the span and the default
  // deflection limit L/350.
  Akcja<TFormOdczytSt>("TFormOdczytSt", [](TFormOdczytSt& d) {
    EXPECT_TRUE(d.CheckBoxKlasa.Checked());
    EXPECT_FALSE(d.SpeedButtonUsun.Visible());
    d.ButtonOK.Click();
  });
  // The read-out of classes is offered in the full menu with the classes
  // shown.
  EXPECT_FALSE(f->MenuWym.OdczytKlasySt.Visible());
  f->SpeedButtonMenu.Click();
  f->MenuWym.KlasySt.Click();
  ASSERT_TRUE(f->MenuWym.OdczytKlasySt.Visible());
  f->MenuWym.OdczytKlasySt.Click();
  KliknijPret(*f, 3);
  f->SpeedButtonZakoncz.Click();
  EXPECT_TRUE(Narysowano(*f, "Klasa 2"));
  EXPECT_TRUE(Narysowano(*f, "S235"));
  EXPECT_TRUE(Narysowano(*f, "Dł.zwich.6 m"));
  EXPECT_TRUE(Narysowano(*f, "L/350"));
  // The labels belong to the picture: a page carries them too, painted
  // among the read-outs and so before the footer's task line.
  {
    const std::vector<std::string> strona = TekstyStrony();
    EXPECT_LT(Indeks(strona, "S235"), Indeks(strona, "Zadanie: ")) << ::testing::PrintToString(strona);
    EXPECT_LT(Indeks(strona, "Zadanie: "), strona.size()) << ::testing::PrintToString(strona);
  }

  // The class and the deflection unticked in the read-out dialog: the
  // labels lose those lines and keep the others.
  Akcja<TFormOdczytSt>("TFormOdczytSt", [](TFormOdczytSt& d) {
    d.CheckBoxKlasa.Click();
    d.CheckBoxStrzalka.Click();
    d.ButtonOK.Click();
  });
  f->MenuWym.OdczytKlasySt.Click();
  KliknijPret(*f, 4);
  Rysunek(*f).Clear();
  f->SpeedButtonZakoncz.Click();
  EXPECT_FALSE(Narysowano(*f, "Klasa 2"));
  EXPECT_FALSE(Narysowano(*f, "L/350"));
  EXPECT_TRUE(Narysowano(*f, "S235"));
  EXPECT_TRUE(Narysowano(*f, "Dł.zwich.6 m"));

  // Every box unticked ("Z" inverts the rest): the read-out is cancelled,
  // no pick starts.
  Akcja<TFormOdczytSt>("TFormOdczytSt", [](TFormOdczytSt& d) {
    EXPECT_FALSE(d.CheckBoxKlasa.Checked());
    d.CheckBoxKlasa.Click();
    d.CheckBoxStrzalka.Click();
    d.SpeedButtonZmiana.Click();
    EXPECT_FALSE(d.CheckBoxStal.Checked());
    d.ButtonOK.Click();
  });
  f->MenuWym.OdczytKlasySt.Click();
  EXPECT_FALSE(f->SpeedButtonZakoncz.Visible());
  EXPECT_EQ(f->MenuWym.Wybor, WyborWymiarowania::Brak);

  // "Pokaż odczyty" takes the labels off the picture.
  Rysunek(*f).Clear();
  f->MenuWym.PokazOdczytKlasy.Click();
  EXPECT_FALSE(Narysowano(*f, "S235"));
}

// The press and release of a left button at screen point p, and a drag of
// the left button from a to b.
void Kliknij(TFormWyniki& f, ui::TPoint p) {
  f.PaintBoxSzkic.MouseDown(ui::mbLeft, 0, p.X, p.Y);
  f.PaintBoxSzkic.MouseUp(ui::mbLeft, 0, p.X, p.Y);
}
void Przeciagnij(TFormWyniki& f, ui::TPoint a, ui::TPoint b) {
  f.PaintBoxSzkic.MouseDown(ui::mbLeft, 0, a.X, a.Y);
  f.PaintBoxSzkic.MouseMove(0, b.X, b.Y);
  f.PaintBoxSzkic.MouseUp(ui::mbLeft, 0, b.X, b.Y);
}
ui::TPoint Wezel(std::int32_t n) { return Stan().Rysunek.PunktyEkranu[static_cast<std::size_t>(n - 1)]; }
ui::TPoint SrodekPreta(std::int32_t n) {
  const TPret& p = Stan().ElementyPretowe[static_cast<std::size_t>(n - 1)];
  const ui::TPoint a = Wezel(p.Wezel1), b = Wezel(p.Wezel2);
  return {(a.X + b.X) / 2, (a.Y + b.Y) / 2};
}

// The same beam picked as its member with the segment, the tool this pick
// offers in a frame: the member's pick shows "&Odcinkiem" ticked with its
// tolerance and "&Zakończ", not the window; the first end node alone picks
// nothing, the second ends the pick with the 6 m of the span's six bars and
// the member is designed as by clicks (0,61 and 1,15 worked above). The class
// read-out starts with the window ticked and offers the segment beside it:
// a window round the middles of bars 3 and 4 and then a segment from node
// 6 to node 7 pick bars 3, 4 and 6, and "Zakończ" puts one label on each.
TEST_F(WymiarowanieStali, CzlonOdcinkiemIOdczytKlasOknemIOdcinkiem) {
  ASSERT_NO_FATAL_FAILURE(BelkaIPE300());
  Dialogi();
  auto f = OtworzOkno(folder_);
  f->SpeedButtonWymiar.Click();
  ASSERT_TRUE(Stan().Stal.TrybStali);

  f->MenuWym.WymiarSt.Click();
  EXPECT_TRUE(f->OdcinekWybor.Visible());
  EXPECT_TRUE(f->OdcinekWybor.Checked());
  EXPECT_TRUE(f->OdchylkaWybor.Visible());
  EXPECT_TRUE(f->ZakonczWybor.Visible());
  EXPECT_FALSE(f->OknoWybor.Visible());
  EXPECT_FALSE(f->LukWybor.Visible());
  Kliknij(*f, Wezel(1));
  EXPECT_EQ(f->MenuWym.Wybor, WyborWymiarowania::ElementStali);
  EXPECT_TRUE(przekroj.empty());
  Kliknij(*f, Wezel(7));
  // The member runs from node 1 to node 7 over the 6 m span.
  EXPECT_DOUBLE_EQ(Stan().Stal.DlugoscElementu, 6.0);
  EXPECT_EQ(przekroj, "0,61");
  EXPECT_EQ(element, "1,15");
  EXPECT_EQ(f->MenuWym.Wybor, WyborWymiarowania::Brak);
  EXPECT_FALSE(f->OdcinekWybor.Visible());

  Akcja<TFormOdczytSt>("TFormOdczytSt", [](TFormOdczytSt& d) { d.ButtonOK.Click(); });
  f->SpeedButtonMenu.Click();
  f->MenuWym.KlasySt.Click();
  f->MenuWym.OdczytKlasySt.Click();
  EXPECT_TRUE(f->OknoWybor.Visible());
  EXPECT_TRUE(f->OknoWybor.Checked());
  EXPECT_TRUE(f->OdcinekWybor.Visible());
  EXPECT_FALSE(f->OdcinekWybor.Checked());
  EXPECT_FALSE(f->LamanaWybor.Visible());
  EXPECT_FALSE(f->WielokatWybor.Visible());
  const ui::TPoint a = SrodekPreta(3), b = SrodekPreta(4);
  Przeciagnij(*f, {a.X - 5, a.Y - 10}, {b.X + 5, b.Y + 10});
  EXPECT_EQ(f->MenuWym.Prety, (std::vector<std::int32_t>{3, 4}));
  f->OdcinekWybor.Click();
  Kliknij(*f, Wezel(6));
  Kliknij(*f, Wezel(7));
  EXPECT_EQ(f->MenuWym.Prety, (std::vector<std::int32_t>{3, 4, 6}));
  Rysunek(*f).Clear();
  f->SpeedButtonZakoncz.Click();
  const std::vector<std::string> teksty = Rysunek(*f).Texts();
  EXPECT_EQ(std::count(teksty.begin(), teksty.end(), "S235"), 3);
  EXPECT_EQ(std::count(teksty.begin(), teksty.end(), "Klasa 2"), 3);
  EXPECT_FALSE(f->OknoWybor.Visible());
}

// The report of the designed beam (above) kept by "Zapisz" of its list
// window is the first saved analysis: the full steel menu lists it and
// "Zestawienie (1)" sums it up: section 1 "IPE 300" of S235, L = 6 m, the
// mass 6 m · 53.81 cm² · 0.785 = 253.45 kg, the section 0.65 and the member
// 1.54 (worked above).
// A fragment of a steel and a concrete bar: "Wymiar" asks for one
// material and opens the fragment by material; the steel ticked alone is
// designed (its assumptions open), a cancelled choice designs nothing.
TEST_F(WymiarowanieStali, DwaMaterialyWymagajaFragmentuZJednym) {
  ASSERT_NO_FATAL_FAILURE(BelkaIPE300());
  std::vector<TMaterial> mat;
  ASSERT_EQ(P().MAT.CzytajWszystkie(mat), StanPliku::Ok);
  TMaterial beton{};
  beton.Nazwa.Ustaw("Beton C25/30");
  beton.Rodzaj = TRodzajMaterialu::BetonEN;
  beton.E = 31000;
  mat.push_back(beton);
  ASSERT_EQ(P().MAT.ZapiszWszystkie(mat), StanPliku::Ok);
  // The last bar of the solved model is concrete.
  std::vector<TDaneSolveraBES> prety;
  ASSERT_EQ(P().BES.CzytajWszystkie(prety), StanPliku::Ok);
  prety.back().Dane.Material = 2;
  ASSERT_EQ(P().BES.ZapiszWszystkie(prety), StanPliku::Ok);
  ZalozeniaIDialogElementu();
  std::vector<std::string> pozycje;
  bool anuluj = true;
  Akcja<TFormFragMat>("TFormFragMat", [&](TFormFragMat& d) {
    pozycje.clear();
    for (int i = 0; i < d.CheckListBoxMater.Items().Count(); ++i) pozycje.push_back(d.CheckListBoxMater.Items()[i]);
    if (anuluj) return d.SpeedButtonAnuluj.Click();
    d.CheckListBoxMater.UserToggle(1);
    d.ButtonOK.Click();
  });
  auto f = OtworzOkno(folder_);
  wiadomosci.clear();
  f->SpeedButtonWymiar.Click();
  EXPECT_TRUE(JestWiadomosc("Wybierz fragment z jednym materiałem"));
  EXPECT_EQ(pozycje.size(), 2u);
  EXPECT_FALSE(Stan().Stal.TrybStali);
  EXPECT_EQ(std::count(pokazane.begin(), pokazane.end(), "TFormStaleSt"), 0);

  anuluj = false;
  wiadomosci.clear();
  f->SpeedButtonWymiar.Click();
  EXPECT_TRUE(JestWiadomosc("Wybierz fragment z jednym materiałem"));
  ASSERT_TRUE(Stan().Stal.TrybStali) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
  EXPECT_EQ(std::count(pokazane.begin(), pokazane.end(), "TFormStaleSt"), 1);
  // The concrete bar left the fragment.
  EXPECT_FALSE(wyniki::PretWidoczny(Stan(), 6));
  EXPECT_TRUE(wyniki::PretWidoczny(Stan(), 5));
}

TEST_F(WymiarowanieStali, ZapisanyRaportWZestawieniu) {
  ASSERT_NO_FATAL_FAILURE(BelkaIPE300());
  Dialogi();
  Akcja<TFormWynikSt>("TFormWynikSt", [](TFormWynikSt& r) {
    r.SpeedButtonLista.Click();
    r.ButtonOK.Click();
  });
  int zapisane = 0;
  std::vector<std::string> zapisanyRaport;
  Akcja<TFormListaSt>("TFormListaSt", [&](TFormListaSt& l) {
    EXPECT_EQ(l.Caption(), "Wymiarowanie stalowego elementu");
    zapisanyRaport = LinieListy(l.ListBox);
    // The list in Courier New 10 as wide as its widest line, 15 % more on
    // a screen of 96 pixels per inch, and 20 pixels; the window the panel
    // and 54 pixels wider; the bevel 6 pixels right of the list and the
    // panel 6 right of the bevel; a line of "A" high per line and 10, at
    // most the picture's height less 100.
    ui::Canvas& c = l.Canvas();
    c.Font = l.ListBox.GetFont();
    EXPECT_EQ(c.Font.Name, "Courier New");
    EXPECT_EQ(c.Font.Size, 10);
    int najszersza = 10;
    for (const std::string& t : zapisanyRaport) najszersza = std::max(najszersza, c.TextWidth(t));
    const int s = static_cast<int>(std::lround(najszersza * 1.15));
    EXPECT_EQ(l.ListBox.Width(), s + 20);
    EXPECT_EQ(l.ClientWidth(), s + l.Panel1.Width() + 54);
    EXPECT_EQ(l.Bevel1.Left(), l.ListBox.Left() + l.ListBox.Width() + 6);
    EXPECT_EQ(l.Panel1.Left(), l.Bevel1.Left() + l.Bevel1.Width() + 6);
    const int obszar = Stan().Rysunek.WysokoscRysunku > 0 ? Stan().Rysunek.WysokoscRysunku : 600;
    EXPECT_EQ(l.ListBox.Height(),
              std::min(c.TextHeight("A") * static_cast<int>(zapisanyRaport.size()) + 10, obszar - 100));
    l.SpeedButtonZapisz.Click();
    EXPECT_FALSE(l.SpeedButtonZapisz.Enabled());
    ++zapisane;
    l.ButtonOK.Click();
  });
  auto f = OtworzOkno(folder_);
  f->SpeedButtonWymiar.Click();
  ASSERT_TRUE(Stan().Stal.TrybStali);
  f->MenuWym.WymiarSt.Click();
  for (std::int32_t n = 1; n <= 6; ++n) KliknijPret(*f, n);
  f->SpeedButtonZakoncz.Click();
  EXPECT_EQ(zapisane, 1);
  ASSERT_TRUE(fs::exists(Plik("WST")));

  f->SpeedButtonMenu.Click();
  f->SpeedButtonWymiar.Click();
  ASSERT_TRUE(f->MenuWym.ListaWymiaruSt.Visible());
  EXPECT_EQ(f->MenuWym.ListaWymiaruSt.Count(), 1);
  EXPECT_EQ(f->MenuWym.ZestawienieStali.Caption(), "Zestawienie (1)");
  Akcja<TFormProfilStali>("TFormProfilStali", [](TFormProfilStali& d) { d.ButtonOK.Click(); });
  std::vector<std::string> naglowki, linie, porady;
  std::vector<std::vector<std::string>> raporty;
  std::vector<std::string> tytulyRaportow;
  bool listaNaPoczatku = true, listaPoWyborze = false;
  PlikPoradList(Stan(), folder_);
  // The member's report opened from the summary.
  Akcja<TFormListaSt>("TFormListaSt", [&](TFormListaSt& l) {
    tytulyRaportow.push_back(l.Caption());
    raporty.push_back(LinieListy(l.ListBox));
    l.ButtonOK.Click();
  });
  Akcja<TFormListy>("TFormListy", [&](TFormListy& l) {
    for (int i = 0; i < l.Lista.LiczbaKolumn; ++i) naglowki.push_back(l.Lista.Naglowki[static_cast<std::size_t>(i)]);
    linie = l.Lista.Max;
    porady = PoradyListy(l);
    // "Lista" is offered once a line is clicked; it and a double click on
    // the line show the member's report.
    listaNaPoczatku = l.SpeedButtonZapisz.Visible();
    l.ListBoxMax.UserSelect(0);
    listaPoWyborze = l.SpeedButtonZapisz.Visible();
    EXPECT_EQ(l.SpeedButtonZapisz.Caption(), "Lista");
    l.ListBoxMax.DblClick();
    l.SpeedButtonZapisz.Click();
    l.ButtonOK.Click();
  });
  f->MenuWym.ZestawienieStali.Click();
  EXPECT_EQ(porady, std::vector<std::string>{"Porada: Wymiarowanie stalowego obiektu"});
  EXPECT_FALSE(listaNaPoczatku);
  EXPECT_TRUE(listaPoWyborze);
  // The saved report of member 1, as it was shown when it was designed.
  ASSERT_FALSE(zapisanyRaport.empty());
  auto bezKoncowych = [](std::vector<std::string> v) {
    for (std::string& t : v) t.erase(t.find_last_not_of(' ') + 1);
    return v;
  };
  ASSERT_EQ(raporty.size(), 2u);
  for (std::size_t i = 0; i < raporty.size(); ++i) {
    EXPECT_EQ(tytulyRaportow[i], "Wymiarowanie stalowego elementu");
    EXPECT_EQ(bezKoncowych(raporty[i]), bezKoncowych(zapisanyRaport)) << i;
  }
  EXPECT_EQ(naglowki, (std::vector<std::string>{"Nr", " Prz", " Opis", " Stal", " L[m]", " M[kg]", " Smuk.", " W",
                                                " S", " f[mm]"}));
  ASSERT_EQ(linie.size(), 1u);
  std::istringstream z(linie[0]);
  std::vector<std::string> slowa;
  for (std::string t; z >> t;) slowa.push_back(t);
  ASSERT_GE(slowa.size(), 10u);
  const int m = Stan().NaglowekZadania.MiejscaListy;
  EXPECT_EQ(slowa[0], "1");
  EXPECT_EQ(slowa[1], "1");
  EXPECT_EQ(slowa[2] + " " + slowa[3], "IPE 300");
  EXPECT_EQ(slowa[4], "S235");
  EXPECT_EQ(slowa[5], FormatujLiczbe(Stan().Liczby, m, 6.0));
  EXPECT_EQ(slowa[6], FormatujLiczbe(Stan().Liczby, m, 6 * 53.81 * 0.785));
  EXPECT_EQ(slowa[8], FormatujLiczbe(Stan().Liczby, m, 90 / (628.4 * 0.235)));
  EXPECT_EQ(slowa[9], FormatujLiczbe(Stan().Liczby, m, 90 / (0.53 * 628.4 * 0.235)));
}

// "Wróć" of the result dialog while the member's summary is still open
// closes the summary as its own OK does (its print mode back to the
// screen) and then the result dialog with "abort".
TEST_F(WymiarowanieStali, WrocZamykaOtwarteZestawienie) {
  ASSERT_NO_FATAL_FAILURE(BelkaIPE300());
  Dialogi();
  TFormWynikSt* wynik = nullptr;
  int poWrocWynik = ui::mrNone, poWrocLista = ui::mrNone, pokazane = 0;
  Akcja<TFormWynikSt>("TFormWynikSt", [&](TFormWynikSt& r) {
    wynik = &r;
    r.SpeedButtonLista.Click();
    if (r.GetModalResult() == ui::mrNone) r.ButtonOK.Click();
  });
  Akcja<TFormListaSt>("TFormListaSt", [&](TFormListaSt& l) {
    ++pokazane;
    Stan().Listy.TrybWyjscia = 1;
    ASSERT_NE(wynik, nullptr);
    wynik->SpeedButtonWroc.Click();
    poWrocLista = l.GetModalResult();
    poWrocWynik = wynik->GetModalResult();
    EXPECT_EQ(Stan().Listy.TrybWyjscia, 0);
    if (l.GetModalResult() == ui::mrNone) l.ButtonOK.Click();
  });
  auto f = OtworzOkno(folder_);
  f->SpeedButtonWymiar.Click();
  f->MenuWym.WymiarSt.Click();
  for (std::int32_t n = 1; n <= 6; ++n) KliknijPret(*f, n);
  f->SpeedButtonZakoncz.Click();
  EXPECT_EQ(pokazane, 1);
  EXPECT_EQ(poWrocLista, ui::mrOk);
  EXPECT_EQ(poWrocWynik, ui::mrAbort);
  // The closed summary leaves no handler behind for a later "Wróć".
  EXPECT_FALSE(Stan().Listy.ZamknijZestawienie);
}

// While the RC design panel works on one of several design sets, a double
// click on a line of the steel object summary opens no member report; with
// the panel hidden the same double click does.
TEST_F(WymiarowanieStali, DwuklikBezRaportuPrzyKilkuZestawachZelbetu) {
  ASSERT_NO_FATAL_FAILURE(BelkaIPE300());
  Dialogi();
  Akcja<TFormWynikSt>("TFormWynikSt", [](TFormWynikSt& r) {
    r.SpeedButtonLista.Click();
    r.ButtonOK.Click();
  });
  Akcja<TFormListaSt>("TFormListaSt", [](TFormListaSt& l) {
    l.SpeedButtonZapisz.Click();
    l.ButtonOK.Click();
  });
  auto f = OtworzOkno(folder_);
  f->SpeedButtonWymiar.Click();
  f->MenuWym.WymiarSt.Click();
  for (std::int32_t n = 1; n <= 6; ++n) KliknijPret(*f, n);
  f->SpeedButtonZakoncz.Click();
  ASSERT_TRUE(fs::exists(Plik("WST")));
  {
    std::ofstream zbo(Plik("ZBO"), std::ios::binary);
    const std::string dwa(2 * 632, '\0');
    zbo.write(dwa.data(), static_cast<std::streamsize>(dwa.size()));
  }
  f->SpeedButtonMenu.Click();
  f->SpeedButtonWymiar.Click();
  Akcja<TFormProfilStali>("TFormProfilStali", [](TFormProfilStali& d) { d.ButtonOK.Click(); });
  int raporty = 0;
  bool panel = true;
  Akcja<TFormListaSt>("TFormListaSt", [&](TFormListaSt& l) {
    ++raporty;
    l.ButtonOK.Click();
  });
  Akcja<TFormListy>("TFormListy", [&](TFormListy& l) {
    l.ListBoxMax.UserSelect(0);
    f->PanelWymiar.SetVisible(panel);
    l.ListBoxMax.DblClick();
    l.ButtonOK.Click();
  });
  f->MenuWym.ZestawienieStali.Click();
  EXPECT_EQ(raporty, 0) << "two design sets under the open RC design panel";
  panel = false;
  f->MenuWym.ZestawienieStali.Click();
  EXPECT_EQ(raporty, 1);
}

// A steel frame designed by PN-EN 1993-1-1 as a user designs it: the
// two-hinged portal (columns HEB 200, 4 m; beam IPE 300, 6 m; 200 kN on
// each corner, 10 kN sideways) solved by the real Kalder6, the right
// column picked in the results window, the buckling-length factor in the
// frame's plane typed as 1,0 over the one the window proposes, its report
// shown by "Lista" and saved there, and the documentation file .WST read
// back. The values are those worked in Droga.SlupPortaluNiM: χy = 0.8848
// (curve b), χz = 0.6365 (curve c), χLT = 0.94, (6.61) 0.22 and (6.62) 0.31
// of Annex B.
TEST_F(WymiarowanieStali, RamaWgENZapisanaDoDokumentacji) {
  Stal({HEB200(), IPE300()});
  TPret belka = Pret(2, 3);
  belka.Przekroj = 2;
  Zapisz(4, {{0, 0, 0}, {0, 0, 4}, {6, 0, 4}, {6, 0, 0}}, {Pret(1, 2), belka, Pret(3, 4)}, {},
         {Podpora(1, 1, {0, 2}), Podpora(4, 1, {0, 2})});
  TSchematObciazen sch = Schemat();
  sch.SilySkupione = 1;
  Schematy({sch});
  ASSERT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, {5, 0, -200}), Sila(3, {5, 0, -200})}),
            StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Licz());
  Dialogi();
  Akcja<TFormWymiarSt>("TFormWymiarSt", [](TFormWymiarSt& d) {
    Wpisz(d.EditMx, "1\r");
    d.ButtonOK.Click();
  });
  Akcja<TFormWynikSt>("TFormWynikSt", [this](TFormWynikSt& r) {
    element = r.LabelEle.Caption();
    r.SpeedButtonLista.Click();
    r.ButtonOK.Click();
  });
  Akcja<TFormListaSt>("TFormListaSt", [](TFormListaSt& l) {
    l.SpeedButtonZapisz.Click();
    l.ButtonOK.Click();
  });
  auto f = OtworzOkno(folder_);
  ASSERT_NO_FATAL_FAILURE(WymiarujPret(*f, 3));
  ASSERT_TRUE(fs::exists(Plik("WST")));
  std::vector<std::string> linie;
  for (const std::string& l : LiniePliku(Plik("WST"))) linie.push_back(platform::Cp1250NaUtf8(l));
  auto jest = [&](const std::string& t) {
    return std::any_of(linie.begin(), linie.end(), [&](const std::string& l) { return l.find(t) != std::string::npos; });
  };
  EXPECT_TRUE(jest("Granica plastyczności fy = 235 MPa"));
  EXPECT_TRUE(jest("Wsp.wyboczeniowy  (fiy)= 0,8848  (fiz)= 0,6365"));
  EXPECT_TRUE(jest("Wsp.zwichrzenia    (fiL)= 0,94"));
  EXPECT_TRUE(jest("Nc/(fiy*NRc)+by*My/(fiL*MRy)+Dy= 0,22 < 1"));
  EXPECT_TRUE(jest("Nc/(fiz*NRc)+by*My/(fiL*MRy)+Dz= 0,31 < 1"));
  EXPECT_EQ(element, "0,31");
}

// The member report of the steel design printed from its list window:
// the print description offers no picture.
TEST_F(WymiarowanieStali, WydrukRaportuBezRysunku) {
  ASSERT_NO_FATAL_FAILURE(BelkaIPE300());
  Dialogi();
  int opisy = 0;
  DrukRaportuBezRysunku(*this, opisy);
  auto f = OtworzOkno(folder_);
  f->SpeedButtonWymiar.Click();
  ASSERT_TRUE(Stan().Stal.TrybStali);
  f->MenuWym.WymiarSt.Click();
  for (std::int32_t n = 1; n <= 6; ++n) KliknijPret(*f, n);
  f->SpeedButtonZakoncz.Click();
  EXPECT_EQ(opisy, 1);
}

// A saved design shown again from "Lista wymiarowania" offers "Usuń" in
// place of "Zapisz" (saving it again would only copy it): "Nie" to the
// question keeps the file; "Tak" takes that design and its opening
// separator out of .WST, the other design stays line for line, and the
// menu lists one design. The beam designed whole (6 m) and in its first
// half (3 m) gives two designs.
TEST_F(WymiarowanieStali, ZapisanyRaportUsunietyZPliku) {
  ASSERT_NO_FATAL_FAILURE(BelkaIPE300());
  Dialogi();
  Akcja<TFormWynikSt>("TFormWynikSt", [](TFormWynikSt& r) {
    r.SpeedButtonLista.Click();
    r.ButtonOK.Click();
  });
  Akcja<TFormListaSt>("TFormListaSt", [](TFormListaSt& l) {
    EXPECT_EQ(l.SpeedButtonZapisz.Caption(), "Zapisz");
    l.SpeedButtonZapisz.Click();
    l.ButtonOK.Click();
  });
  auto f = OtworzOkno(folder_);
  for (std::int32_t ostatni : {6, 3}) {
    f->SpeedButtonWymiar.Click();
    ASSERT_TRUE(Stan().Stal.TrybStali);
    f->MenuWym.WymiarSt.Click();
    for (std::int32_t n = 1; n <= ostatni; ++n) KliknijPret(*f, n);
    f->SpeedButtonZakoncz.Click();
  }
  auto linie = [this] { return LiniePliku(Plik("WST")); };
  const std::vector<std::string> przed = linie();
  // Two designs: a separator opens the file and closes each design.
  std::vector<std::size_t> separatory;
  for (std::size_t i = 0; i < przed.size(); ++i)
    if (przed[i] == std::string(40, '=')) separatory.push_back(i);
  ASSERT_EQ(separatory.size(), 3u);
  ASSERT_EQ(separatory[0], 0u);
  ASSERT_EQ(separatory[2], przed.size() - 1);
  ASSERT_NE(std::vector<std::string>(przed.begin() + 1, przed.begin() + separatory[1]),
            std::vector<std::string>(przed.begin() + separatory[1] + 1, przed.end() - 1));

  f->SpeedButtonMenu.Click();
  f->SpeedButtonWymiar.Click();
  ASSERT_EQ(f->MenuWym.ListaWymiaruSt.Count(), 2);
  std::vector<std::string> pokazane;
  std::string przycisk;
  KliknijZapiszUsun(*this, przycisk, pokazane);
  // "Nie", the first button of the question.
  wiadomosci.clear();
  odpowiedzi = {true};
  f->MenuWym.ListaWymiaruSt.Items(0)->Click();
  EXPECT_EQ(przycisk, "Usuń");
  ASSERT_TRUE(JestWiadomosc("Usunąć ten zapis wymiarowania?"));
  EXPECT_EQ(linie(), przed);
  // "Tak".
  odpowiedzi = {false};
  f->MenuWym.ListaWymiaruSt.Items(0)->Click();
  // The window showed the first design (the file is in code page 1250).
  EXPECT_EQ(pokazane.size(), separatory[1] - 1);
  std::vector<std::string> oczekiwane(przed.begin() + separatory[1], przed.end());
  EXPECT_EQ(linie(), oczekiwane);
  EXPECT_TRUE(Stan().BuforListy.Linie.empty());
  f->SpeedButtonWymiar.Click();
  EXPECT_EQ(f->MenuWym.ListaWymiaruSt.Count(), 1);
  EXPECT_EQ(f->MenuWym.ZestawienieStali.Caption(), "Zestawienie (1)");
}

// "[R]ysuj" of the member result sends the picture to its output with the
// member's summary: here a picture file (the caption dialog answered with
// "Plik", BMP). The summary, painted on the screen with its switch on: a
// yellow box of 2·40 pixels with a navy frame at (cx − 48, cy − 48) from
// the chain's centre cx, cy (the middle of bar 3 and 4's end node, x = 3 m),
// a leader to the box's corner, the section's outline as one closed
// polyline (the test's description file holds the profile's 150 × 300 mm
// rectangle) and its name; the label "Nośności", "P/E=0,61/1,15" (worked
// above), the mid-span sag 5qL⁴/(384EI) = 5·20·6⁴/(384·210·10⁶·8356·10⁻⁸)
// = 19,23 mm and "Ze zwichrzeniem"; no slenderness line without
// compression (the result dialog shows none either).
TEST_F(WymiarowanieStali, PodsumowanieElementuNaRysunku) {
  ASSERT_NO_FATAL_FAILURE(BelkaIPE300());
  Dialogi();
  auto f = OtworzOkno(folder_);
  bool zapisany = false;
  std::vector<std::string> teksty;
  const ui::DrawOp* ramka = nullptr;
  ui::DrawOp kopiaRamki{};
  std::size_t zarysy = 0;
  Akcja<TFormPodpis>("TFormPodpis", [](TFormPodpis& p) {
    p.RadioButtonPlik.Click();
    p.RadioButtonBMP.Click();
    p.EditPlik.SetText("Stal");
    p.ButtonOk.Click();
  });
  Akcja<TFormWynikSt>("TFormWynikSt", [&](TFormWynikSt& r) {
    r.SpeedButtonRysuj.Click();
    zapisany = fs::exists(folder_ / "Stal.BMP");
    EXPECT_FALSE(Stan().Stal.PodsumowanieElementu);
    Stan().Stal.PodsumowanieElementu = true;
    Rysunek(*f).Clear();
    f->PaintBoxSzkicPaint();
    Stan().Stal.PodsumowanieElementu = false;
    for (const ui::DrawOp* op : Rysunek(*f).OfKind(ui::DrawKind::TextOut)) teksty.push_back(op->Text);
    for (const ui::DrawOp* op : Rysunek(*f).OfKind(ui::DrawKind::Rectangle))
      if (op->Brush.Color == ui::clYellow && op->Pen.Color == ui::clNavy) ramka = op;
    if (ramka) kopiaRamki = *ramka;
    for (const ui::DrawOp* op : Rysunek(*f).OfKind(ui::DrawKind::Polyline))
      if (op->Pen.Color == ui::clNavy && op->Points.size() == 5 && op->Points.front() == op->Points.back()) ++zarysy;
    r.ButtonOK.Click();
  });
  f->SpeedButtonWymiar.Click();
  f->MenuWym.WymiarSt.Click();
  for (std::int32_t n = 1; n <= 6; ++n) KliknijPret(*f, n);
  f->SpeedButtonZakoncz.Click();
  EXPECT_TRUE(zapisany);
  auto jest = [&](const std::string& t) { return std::find(teksty.begin(), teksty.end(), t) != teksty.end(); };
  EXPECT_TRUE(jest("Nośności"));
  EXPECT_TRUE(jest("P/E=0,61/1,15"));
  EXPECT_TRUE(jest("Strzałka: 19,23mm"));
  EXPECT_TRUE(jest("Ze zwichrzeniem"));
  EXPECT_TRUE(jest("IPE 300"));
  EXPECT_FALSE(std::any_of(teksty.begin(), teksty.end(), [](const std::string& t) { return t.rfind("Smukłość", 0) == 0; }));
  ASSERT_TRUE(ramka != nullptr);
  const ui::TPoint c = Stan().Rysunek.PunktyEkranu[3];
  const int bx = std::max(40, c.X - 48), by = std::max(40, c.Y - 48);
  EXPECT_EQ(kopiaRamki.Rect.Left, bx - 40);
  EXPECT_EQ(kopiaRamki.Rect.Top, by - 40);
  EXPECT_EQ(kopiaRamki.Rect.Right, bx + 40);
  EXPECT_EQ(kopiaRamki.Rect.Bottom, by + 40);
  EXPECT_EQ(zarysy, 1u);
}

// A built-up column whose ties were never described, designed by a pick on
// the picture: the battens dialog opens at once over the middle of the
// drawing panel, not at the dialogs' place; "Anuluj" leaves the section
// file as it was and the design goes on (laced or not, the section ratio
// is 300/(56.96 · 23.5) = 300/1338.6 = 0.22).
TEST_F(WymiarowanieStali, PrzewiazkiNadSrodkiemRysunku) {
  ASSERT_NO_FATAL_FAILURE(Slup({Staly}, 300, "PN-EN 1993-1-1", DwaIPE200()));
  Dialogi();
  auto f = OtworzOkno(folder_);
  const std::vector<TRekordPrzekrojuPlik> przed = Rekordy<TRekordPrzekrojuPlik>("001");
  int otwarte = 0;
  ui::TPoint miejsce{-1, -1};
  Akcja<TFormPrzewiazki>("TFormPrzewiazki", [&](TFormPrzewiazki& p) {
    ++otwarte;
    miejsce = {p.Left(), p.Top()};
    p.SpeedButton2.Click();
    p.SpeedButtonAnuluj.Click();
  });
  ASSERT_NO_FATAL_FAILURE(WymiarujPret(*f, 1));
  EXPECT_EQ(otwarte, 1);
  ASSERT_GT(f->PanelSzkic.Width(), 0);
  EXPECT_EQ(miejsce, (ui::TPoint{f->PanelSzkic.Width() / 2, f->PanelSzkic.Height() / 2}));
  EXPECT_NE(miejsce, MiejsceDialogow(Stan()));
  const std::vector<TRekordPrzekrojuPlik> po = Rekordy<TRekordPrzekrojuPlik>("001");
  ASSERT_EQ(po.size(), przed.size());
  for (std::size_t i = 0; i < po.size(); ++i) EXPECT_EQ(std::memcmp(&po[i], &przed[i], sizeof po[i]), 0) << i;
  EXPECT_EQ(przekroj, "0,22");
}

// Deleting the steel design data asks first; "Tak" removes the design files
// and leaves steel design.
TEST_F(WymiarowanieStali, UsuniecieDanychWymiarowania) {
  ASSERT_NO_FATAL_FAILURE(Slup({Staly}, 500));
  Dialogi();
  auto f = OtworzOkno(folder_);
  ASSERT_NO_FATAL_FAILURE(WymiarujPret(*f, 1));
  // HEB 200 column, 500 kN: the section 500/(78.08·23.5) = 0.27.
  EXPECT_EQ(przekroj, "0,27");
  ASSERT_TRUE(fs::exists(Plik("DSE")));
  odpowiedzi = {false};  // "Nie"
  f->MenuWym.UsunDaneWymSt.Click();
  EXPECT_TRUE(fs::exists(Plik("DSE")));
  odpowiedzi = {true};
  wiadomosci.clear();
  f->MenuWym.UsunDaneWymSt.Click();
  ASSERT_FALSE(wiadomosci.empty());
  EXPECT_EQ(wiadomosci[0].tekst, "Usunąć wszystkie dane");
  EXPECT_FALSE(fs::exists(Plik("DSE")));
  EXPECT_FALSE(Stan().Stal.TrybStali);
  EXPECT_EQ(f->SpeedButtonWymiar.GetFont().Color, ui::clBlue);
}

// A section of the model taken for the designed place in the member
// result ("W wybranym miejscu", "Inny przekrój z modelu") changes the bar
// in the window's store; closing the window writes it to the task's bars
// (byte 15 of that bar's record and nothing else), says the model changed
// and hands the task to the editor. The beam of six IPE 300 bars, bar 3
// given the second section of the task (HEB 200).
TEST_F(WymiarowanieStali, ZmienionyPrzekrojWracaDoZadaniaPrzyZamknieciu) {
  ASSERT_NO_FATAL_FAILURE(BelkaIPE300(20, {IPE300(), HEB200()}));
  const std::vector<TPret> przed = Rekordy<TPret>("BEL");
  ASSERT_EQ(przed.size(), 6u);
  ZalozeniaIDialogElementu();
  int pokaz = 0;
  Akcja<TFormWynikSt>("TFormWynikSt", [&pokaz](TFormWynikSt& r) {
    if (pokaz++ == 0) {
      r.RadioButtonWybrane.Click();
      ASSERT_TRUE(r.ComboBoxPrz.Visible());
      r.ComboBoxPrz.UserSelect(1);
      return;
    }
    r.ButtonOK.Click();
  });
  auto f = OtworzOkno(folder_);
  ASSERT_NO_FATAL_FAILURE(WymiarujPret(*f, 3));
  EXPECT_EQ(pokaz, 2);
  EXPECT_EQ(Stan().ElementyPretowe[2].Przekroj, 2);
  // Nothing is written while the window is open.
  EXPECT_EQ(Rekordy<TPret>("BEL")[2].Przekroj, 1);
  wiadomosci.clear();
  f->ButtonZamknij.Click();
  const std::vector<TPret> po = Rekordy<TPret>("BEL");
  ASSERT_EQ(po.size(), 6u);
  for (std::size_t i = 0; i < po.size(); ++i) {
    TPret oczekiwany = przed[i];
    if (i == 2) oczekiwany.Przekroj = 2;
    EXPECT_EQ(std::memcmp(&po[i], &oczekiwany, sizeof(TPret)), 0) << "pręt " << i + 1;
  }
  ASSERT_FALSE(wiadomosci.empty());
  EXPECT_EQ(wiadomosci.back().tekst, "Do modelu wprowadzono zmiany");
  ASSERT_FALSE(starty_.empty());
  EXPECT_NE(starty_.back().program.find("Tobrin6"), std::string::npos);
}

// The words of a list line (split at blanks), the numbers among them read
// as numbers by the caller.
std::vector<std::string> SlowaLiniiObciazen(const std::string& linia) {
  std::istringstream in(linia);
  return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

// What a test saw of a list of sections.
struct WidzianaListaPrzekrojow {
  std::string tytul;
  std::vector<std::string> naglowki, linie;
  bool numer = true;
};

// The position of `tekst` in the line, counted in characters.
std::size_t ZnakPozycjiObciazen(const std::string& linia, const std::string& tekst) {
  const std::size_t b = linia.find(tekst);
  return b == std::string::npos ? b : LiczbaZnakow(linia.substr(0, b));
}

// "Numery" of the member dialog (Polish code) lists the variants of the
// member's design sets: number, name, the two factors of the variant, its
// share multiplier and its attribute, in the list window without its
// "Numer" box and its "Zapisz" button; the member dialog stays open and its
// OK designs the member as before. With "Obliczeniowe" off both factors
// read 1,0.
TEST_F(WymiarowanieStali, NumeryObciazenElementu) {
  // A column under a permanent and a variable load case (Polish code: the
  // assumptions open on the envelope).
  ASSERT_NO_FATAL_FAILURE(Slup({Staly, Zmienny}, 100, "PN-90/B-03200"));
  auto war = Rekordy<TSchematObciazen>("WAR");
  ASSERT_EQ(war.size(), 2u);
  war[0].Mnoznik[0] = 1.1f, war[0].Mnoznik[1] = 0.9f, war[0].Mnoznik[2] = 1;
  war[1].Mnoznik[0] = 1.3f, war[1].Mnoznik[1] = 0, war[1].Mnoznik[2] = 0.5f;
  ASSERT_EQ(PlikZadania(Plik("WAR"), sizeof(TSchematObciazen)).ZapiszWszystkie(war), StanPliku::Ok);
  Akcja<TFormStaleSt>("TFormStaleSt", [](TFormStaleSt& d) {
    EXPECT_TRUE(d.RadioButtonObw.Checked());
    d.ButtonOK.Click();
  });
  bool widoczny = false;
  Akcja<TFormWymiarSt>("TFormWymiarSt", [&widoczny](TFormWymiarSt& d) {
    widoczny = d.SpeedButtonLista.Visible();
    // The list's decimals of the task: two.
    Stan().NaglowekZadania.MiejscaListy = 2;
    d.SpeedButtonLista.Click();
    // The envelope's characteristic values: the factors are not applied.
    Stan().Menu.ObliczenObw = false;
    d.SpeedButtonLista.Click();
    Stan().Menu.ObliczenObw = true;
    d.ButtonOK.Click();
  });
  bool wynik = false;
  Akcja<TFormWynikSt>("TFormWynikSt", [&wynik](TFormWynikSt& r) {
    wynik = true;
    r.ButtonOK.Click();
  });
  struct Okno {
    std::string tytul;
    std::vector<std::string> naglowki, max, min;
    std::vector<ui::Alignment> wyrownanie;
    bool numer = true, zapisz = true;
  };
  std::vector<Okno> okna;
  auto lista = [&okna](TFormListy& l) {
    Okno o;
    o.tytul = l.Caption();
    for (const ui::HeaderSection& h : l.HeaderControlLista.Sections) o.wyrownanie.push_back(h.Alignment);
    for (int c = 0; c < l.Lista.LiczbaKolumn; ++c) o.naglowki.push_back(l.Lista.Naglowki[static_cast<std::size_t>(c)]);
    o.max = l.Lista.Max;
    o.min = l.Lista.DwieListy ? l.Lista.Min : std::vector<std::string>{};
    o.numer = l.CheckBoxNumery.Visible();
    o.zapisz = l.SpeedButtonZapisz.Visible();
    okna.push_back(o);
    l.ButtonOK.Click();
  };
  Akcja<TFormListy>("TFormListy", lista);
  Akcja<TFormListy>("TFormListy", lista);
  auto f = OtworzOkno(folder_);
  ASSERT_NO_FATAL_FAILURE(WymiarujPret(*f, 1));
  ASSERT_TRUE(widoczny);
  ASSERT_EQ(okna.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const Okno& o = okna[i];
    const bool obliczeniowe = i == 0;
    EXPECT_EQ(o.naglowki, (std::vector<std::string>{"Nr", " Opis", " Obc(+)", " Obc(-)", " Udz.", " Atrybut"}));
    // The headings of the name and the attribute stand at the left of
    // their columns, the others centred.
    EXPECT_EQ(o.wyrownanie, (std::vector<ui::Alignment>{ui::taCenter, ui::taLeftJustify, ui::taCenter, ui::taCenter,
                                                        ui::taCenter, ui::taLeftJustify}));
    EXPECT_FALSE(o.numer);
    EXPECT_FALSE(o.zapisz);
    EXPECT_EQ(o.tytul, o.min.empty() ? "Numery obciążeń" : "Numery obciążeń (Max/Min)");
    // The permanent case belongs to the set of the largest compression.
    ASSERT_FALSE(o.max.empty());
    EXPECT_EQ(SlowaLiniiObciazen(o.max[0])[0], "1");
    std::vector<std::string> wszystkie = o.max;
    wszystkie.insert(wszystkie.end(), o.min.begin(), o.min.end());
    for (const std::string& l : wszystkie) {
      const auto s = SlowaLiniiObciazen(l);
      ASSERT_EQ(s.size(), 7u) << l;
      const bool pierwszy = s[0] == "1";
      EXPECT_TRUE(pierwszy || s[0] == "2") << l;
      EXPECT_EQ(s[1] + " " + s[2], pierwszy ? "Ciężar 1" : "Ciężar 2") << l;
      const double plus = pierwszy ? 1.1 : 1.3, minus = pierwszy ? 0.9 : 0.0, udzial = pierwszy ? 1.0 : 0.5;
      if (obliczeniowe) {
        EXPECT_NEAR(TekstNaLiczbe(Stan().Liczby, s[3]), plus, 1e-6) << l;
        EXPECT_NEAR(TekstNaLiczbe(Stan().Liczby, s[4]), minus, 1e-6) << l;
      } else {
        EXPECT_EQ(s[3], "1,0") << l;
        EXPECT_EQ(s[4], "1,0") << l;
      }
      EXPECT_NEAR(TekstNaLiczbe(Stan().Liczby, s[5]), udzial, 1e-6) << l;
      EXPECT_EQ(s[6], pierwszy ? "Stały" : "Zmienny") << l;
      // The name and the attribute are left-aligned in their columns.
      EXPECT_EQ(ZnakPozycjiObciazen(l, "Ciężar"), ZnakPozycjiObciazen(o.max[0], "Ciężar")) << l;
      EXPECT_EQ(ZnakPozycjiObciazen(l, s[6]), ZnakPozycjiObciazen(o.max[0], SlowaLiniiObciazen(o.max[0])[6])) << l;
    }
  }
  // The member was designed after the lists.
  EXPECT_TRUE(wynik);
}

// Under the European code the member's list gives each variant's factor
// with two decimals and the attribute of its load case; a conditional case
// adds the column of exclusion groups and lists its groups.
TEST_F(WymiarowanieStali, NumeryObciazenElementuEN) {
  ASSERT_NO_FATAL_FAILURE(Slup({Staly, Zmienny, Warunkowy}, 100, "PN-EN 1993-1-1", HEB200(), {1, 1, 1}, false));
  auto war = Rekordy<TSchematObciazen>("WAR");
  ASSERT_EQ(war.size(), 3u);
  war[2].GrupyWykluczen[0] = 2;
  war[2].GrupyWykluczen[1] = 5;
  ASSERT_EQ(PlikZadania(Plik("WAR"), sizeof(TSchematObciazen)).ZapiszWszystkie(war), StanPliku::Ok);
  Akcja<TFormStaleSt>("TFormStaleSt", [](TFormStaleSt& d) {
    d.RadioButtonObw.Click();
    d.ButtonOK.Click();
  });
  std::vector<std::string> naglowki, max, min;
  bool dwie = false;
  Akcja<TFormWymiarSt>("TFormWymiarSt", [](TFormWymiarSt& d) {
    EXPECT_TRUE(d.SpeedButtonLista.Visible());
    d.SpeedButtonLista.Click();
    d.ButtonOK.Click();
  });
  Akcja<TFormWynikSt>("TFormWynikSt", [](TFormWynikSt& r) { r.ButtonOK.Click(); });
  std::vector<ui::Alignment> wyrownanie;
  Akcja<TFormListy>("TFormListy", [&](TFormListy& l) {
    for (int c = 0; c < l.Lista.LiczbaKolumn; ++c) naglowki.push_back(l.Lista.Naglowki[static_cast<std::size_t>(c)]);
    for (const ui::HeaderSection& h : l.HeaderControlLista.Sections) wyrownanie.push_back(h.Alignment);
    max = l.Lista.Max;
    min = l.Lista.Min;
    dwie = l.Lista.DwieListy;
    l.ButtonOK.Click();
  });
  auto f = OtworzOkno(folder_);
  ASSERT_NO_FATAL_FAILURE(WymiarujPret(*f, 1));
  EXPECT_EQ(naglowki, (std::vector<std::string>{"Nr", " Opis", " Mnożnik", " Atrybut", " Grupy"}));
  // "Nr" at the right, the name, attribute and groups at the left, the
  // factor centred.
  EXPECT_EQ(wyrownanie, (std::vector<ui::Alignment>{ui::taRightJustify, ui::taLeftJustify, ui::taCenter,
                                                    ui::taLeftJustify, ui::taLeftJustify}));
  // The envelope of the European code shows both sets.
  EXPECT_TRUE(dwie);
  // By hand, for 100 kN of each case on the column: the least compression
  // is the permanent case alone, favourable (γG,inf = 1,00); the largest is
  // 6.10b, ξ·γG·G + γQ·Q + γQ·ψ0·Q' = 1,1475·100 + 1,5·100 + 1,05·100 =
  // 369,75 kN against 6.10a's 1,35·100 + 1,05·100 + 1,05·100 = 345 kN,
  // its factors shown with two decimals.
  using Slowa = std::vector<std::string>;
  ASSERT_EQ(max.size(), 1u);
  EXPECT_EQ(SlowaLiniiObciazen(max[0]), (Slowa{"1", "Ciężar", "1", "1,00", "Stały"}));
  ASSERT_EQ(min.size(), 3u);
  EXPECT_EQ(SlowaLiniiObciazen(min[0]), (Slowa{"1", "Ciężar", "1", "1,15", "Stały"}));
  EXPECT_EQ(SlowaLiniiObciazen(min[1]), (Slowa{"2", "Ciężar", "2", "1,50", "Zmienny"}));
  EXPECT_EQ(SlowaLiniiObciazen(min[2]), (Slowa{"3", "Ciężar", "3", "1,05", "Warunkowy", "Grupy:2,5"}));
  // The factors right-aligned, the attribute words left-aligned, over
  // both boxes.
  for (const std::string& l : min) {
    EXPECT_EQ(ZnakPozycjiObciazen(l, "1,") + 4, ZnakPozycjiObciazen(max[0], "1,00") + 4) << l;
    EXPECT_EQ(ZnakPozycjiObciazen(l, SlowaLiniiObciazen(l)[4]), ZnakPozycjiObciazen(max[0], "Stały")) << l;
  }
}

// A steel section of no family (a plain rectangle) is taken in class 3;
// the classification of the task's bars says so once, in the list of
// sections: ordinal, section number and the description of its file.
TEST_F(WymiarowanieStali, PrzekrojeBezRodzinyWKlasie3) {
  const Profil prostokat{"Prostokąt 100x20", 5, 0, 0, 0, 100, 20, 20, 20, 0, 20, 10, 10, 166, 6.7, 33, 6.7, 50, 10, 20, 0};
  ASSERT_NO_FATAL_FAILURE(Slup({Staly}, 100, "PN-EN 1993-1-1", prostokat, {1}, false));
  ZalozeniaIDialogElementu();
  Akcja<TFormWynikSt>("TFormWynikSt", [](TFormWynikSt& r) { r.ButtonOK.Click(); });
  std::vector<WidzianaListaPrzekrojow> listy;
  akcje["TFormListy"] = [&listy](ui::Form& f) {
    auto& l = static_cast<TFormListy&>(f);
    WidzianaListaPrzekrojow z{l.Caption(), {}, l.Lista.Max, l.CheckBoxNumery.Visible()};
    for (int c = 0; c < l.Lista.LiczbaKolumn; ++c) z.naglowki.push_back(l.Lista.Naglowki[static_cast<std::size_t>(c)]);
    listy.push_back(z);
    l.ButtonOK.Click();
  };
  auto f = OtworzOkno(folder_);
  ASSERT_NO_FATAL_FAILURE(WymiarujPret(*f, 1));
  f->SpeedButtonMenu.Click();
  f->MenuWym.KlasySt.Click();
  f->MenuWym.NosnosciSt.Click();
  ASSERT_EQ(listy.size(), 1u);
  EXPECT_EQ(listy[0].tytul, "Przyjęto klasę 3");
  EXPECT_FALSE(listy[0].numer);
  EXPECT_EQ(listy[0].naglowki, (std::vector<std::string>{" Lp", " Nr", " Opis"}));
  ASSERT_EQ(listy[0].linie.size(), 1u);
  EXPECT_EQ(SlowaLiniiObciazen(listy[0].linie[0]), (std::vector<std::string>{"1", "1", "Prostokąt", "100x20"}));

  // A section of kind 2 among those listed adds the note under the list.
  auto r = RekordyProfilu(prostokat);
  r[0].UstawRodzajPrzekroju(StronaPrzekroju::Giete);
  r[0].Parametry.Opis.Ustaw("Zespolony");
  ASSERT_EQ(PlikZadania(Plik("002"), sizeof(TRekordPrzekrojuPlik)).ZapiszWszystkie(r), StanPliku::Ok);
  TLista l;
  BudujListePrzekrojow(Stan(), {2, 1}, l);
  ASSERT_EQ(l.Max.size(), 5u);
  EXPECT_EQ(SlowaLiniiObciazen(l.Max[0]), (std::vector<std::string>{"1", "2", "Zespolony"}));
  EXPECT_EQ(SlowaLiniiObciazen(l.Max[1]), (std::vector<std::string>{"2", "1", "Prostokąt", "100x20"}));
  // The descriptions are left-aligned.
  EXPECT_EQ(ZnakPozycjiObciazen(l.Max[0], "Zespolony"), ZnakPozycjiObciazen(l.Max[1], "Prostokąt"));
  EXPECT_EQ(l.Max[2], "");
  EXPECT_EQ(l.Max[3], "  Można spróbować");
  EXPECT_EQ(l.Max[4], "  zadać na nowo");
}

// "Pokaż osie w prętach" of the steel member dialog switches the window's
// bar axes ("[V] Układy wsp.prętów") on while the dialog is open; the
// member's OK switches them off again.
TEST_F(WymiarowanieStali, OsiePretowZDialoguElementu) {
  ASSERT_NO_FATAL_FAILURE(BelkaIPE300());
  Dialogi();
  std::unique_ptr<TFormWyniki> f;
  bool wDialogu = false;
  Akcja<TFormWymiarSt>("TFormWymiarSt", [&](TFormWymiarSt& d) {
    d.CheckBoxOsie.Click();
    wDialogu = f->UkladyBelek.Checked() && Stan().WarstwyPretow.Pokaz.UkladyBelek;
    d.ButtonOK.Click();
  });
  f = OtworzOkno(folder_);
  ASSERT_FALSE(f->UkladyBelek.Checked());
  ASSERT_NO_FATAL_FAILURE(WymiarujPret(*f, 3));
  EXPECT_TRUE(wDialogu);
  EXPECT_FALSE(f->UkladyBelek.Checked());
  EXPECT_FALSE(Stan().WarstwyPretow.Pokaz.UkladyBelek);
}

// A member is one section along one straight line. A portal: a column of
// HEB 200 (bar 1), the beam of IPE 300 in two bars (bars 2 and 3) and a
// column of IPE 300 (bar 4). The column and
// the beam picked together are refused for their sections, the beam's end
// and the column below it (same section, at a right angle) for the bend;
// both refusals tick "[V] Układy wsp.prętów" and draw the local axes of the
// two picked bars only (each its x`, y` and z`). The beam's two bars, one
// section along one line, make a member: its dialog opens, nothing is said.
TEST_F(WymiarowanieStali, CzlonJednegoPrzekrojuIProsty) {
  ASSERT_NO_FATAL_FAILURE(Stal({HEB200(), IPE300()}));
  TPret b2 = Pret(2, 3), b3 = Pret(3, 4), b4 = Pret(4, 5);
  b2.Przekroj = b3.Przekroj = b4.Przekroj = 2;
  Zapisz(4, {{0, 0, 0}, {0, 0, 4}, {3, 0, 4}, {6, 0, 4}, {6, 0, 0}}, {Pret(1, 2), b2, b3, b4}, {},
         {Podpora(1, 1, {0, 2}), Podpora(5, 1, {0, 2})});
  TSchematObciazen sch = Schemat();
  sch.SilySkupione = 1;
  Schematy({sch});
  ASSERT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(3, {0, 0, -50})}), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Licz());
  int dialogi = 0;
  Akcja<TFormStaleSt>("TFormStaleSt", [](TFormStaleSt& d) {
    Wpisz(d.EditMn, "1\r");
    d.ButtonOK.Click();
  });
  Akcja<TFormWymiarSt>("TFormWymiarSt", [&dialogi](TFormWymiarSt& d) {
    ++dialogi;
    d.ButtonOK.Click();
  });
  Akcja<TFormWynikSt>("TFormWynikSt", [](TFormWynikSt& r) { r.ButtonOK.Click(); });
  auto f = OtworzOkno(folder_);
  f->SpeedButtonWymiar.Click();
  ASSERT_TRUE(Stan().Stal.TrybStali);

  struct Przypadek {
    std::vector<std::int32_t> prety;
    std::string tekst, linia2;  // empty: the member is taken
  };
  const Przypadek przypadki[] = {
      {{1, 2}, "Wybrane miejsce musi mieć", "ten sam przekrój"},
      {{3, 4}, "Pręt jest krzywy lub", "nie ma spójnego układu współrzędnych"},
      {{2, 3}, "", ""},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.tekst.empty() ? "prosty" : p.tekst);
    if (f->UkladyBelek.Checked()) f->UkladyBelek.Click();
    ASSERT_FALSE(Stan().WarstwyPretow.Pokaz.UkladyBelek);
    wiadomosci.clear();
    dialogi = 0;
    f->MenuWym.WymiarSt.Click();
    for (std::int32_t n : p.prety) KliknijPret(*f, n);
    Rysunek(*f).Clear();
    f->SpeedButtonZakoncz.Click();
    if (p.tekst.empty()) {
      for (const auto& w : wiadomosci) ADD_FAILURE() << w.tekst << " " << w.linia2;
      EXPECT_EQ(dialogi, 1);
      EXPECT_FALSE(f->UkladyBelek.Checked());
      continue;
    }
    ASSERT_EQ(wiadomosci.size(), 1u);
    EXPECT_EQ(wiadomosci[0].naglowek, "UWAGA");
    EXPECT_EQ(wiadomosci[0].tekst, p.tekst);
    EXPECT_EQ(wiadomosci[0].linia2, p.linia2);
    EXPECT_EQ(dialogi, 0);
    EXPECT_TRUE(f->UkladyBelek.Checked());
    EXPECT_TRUE(Stan().WarstwyPretow.Pokaz.UkladyBelek);
    // Each x` label lies by the middle of a picked bar, and each picked bar
    // has its label.
    std::set<std::int32_t> zOsiami;
    const std::vector<ui::TPoint>& srodki = Stan().Rysunek.SrodkiPretowEkranu;
    for (const ui::DrawOp* op : Rysunek(*f).OfKind(ui::DrawKind::TextOut)) {
      if (op->Text != "x`") continue;
      std::size_t blizszy = 0;
      auto odl = [&](std::size_t i) {
        return std::hypot(srodki[i].X - op->Points[0].X, srodki[i].Y - op->Points[0].Y);
      };
      for (std::size_t i = 1; i < srodki.size(); ++i)
        if (odl(i) < odl(blizszy)) blizszy = i;
      zOsiami.insert(static_cast<std::int32_t>(blizszy + 1));
    }
    EXPECT_EQ(zOsiami, std::set<std::int32_t>(p.prety.begin(), p.prety.end()));
  }
}

// "Zarys przek." of the member dialog at "2x": while the member is in hand
// the IPE 300 (150 x 300 mm outline) of the picked bar stands upright
// across both of its ends in the plane frame seen from the front, 2 x 300 mm
// of the picture's scale high and without width, and its four corners are
// joined along the bar; unticking takes it away.
TEST_F(WymiarowanieStali, ZarysPrzekrojuWPretach) {
  ASSERT_NO_FATAL_FAILURE(BelkaIPE300());
  Dialogi();
  std::unique_ptr<TFormWyniki> f;
  std::vector<std::vector<ui::TPoint>> konce;
  int wzdluz = 0, poOdznaczeniu = -1, pol = 0;
  ui::TPoint P1{}, P2{};
  auto zielone = [&](std::vector<std::vector<ui::TPoint>>& k) {
    k.clear();
    for (const ui::DrawOp* op : Rysunek(*f).OfKind(ui::DrawKind::Polyline))
      if (op->Points.size() == 5 && op->Pen.Color == Kolor(Stan(), KolorZielony)) k.push_back(op->Points);
  };
  Akcja<TFormWymiarSt>("TFormWymiarSt", [&](TFormWymiarSt& d) {
    const TStanRysunku& r = Stan().Rysunek;
    P1 = r.PunktyEkranu[2], P2 = r.PunktyEkranu[3];  // nodes 3 and 4 of bar 3
    pol = Zaokraglij(r.Powiekszenie * r.SkalaRysunku * 2 / 1000.0 * 150);
    d.CheckBoxPrz.Click();
    EXPECT_TRUE(d.ComboBoxSkala.Visible());
    Rysunek(*f).Clear();
    d.ComboBoxSkala.UserSelect(1);
    zielone(konce);
    for (const ui::DrawOp* op : Rysunek(*f).OfKind(ui::DrawKind::LineTo))
      if (op->Pen.Color == Kolor(Stan(), KolorZielony) && op->Points.size() == 2 && op->Points[0].X == P1.X &&
          op->Points[1].X == P2.X && op->Points[0].Y == op->Points[1].Y)
        ++wzdluz;
    Rysunek(*f).Clear();
    d.CheckBoxPrz.Click();
    std::vector<std::vector<ui::TPoint>> bez;
    zielone(bez);
    poOdznaczeniu = static_cast<int>(bez.size());
    d.ButtonOK.Click();
  });
  f = OtworzOkno(folder_);
  ASSERT_NO_FATAL_FAILURE(WymiarujPret(*f, 3));
  EXPECT_EQ(Stan().Stal.SkalaZarysu, 2);
  ASSERT_GT(pol, 2);
  ASSERT_EQ(konce.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    const ui::TPoint P = i == 0 ? P1 : P2;
    const ZakresZarysu z = Zakres(konce[static_cast<std::size_t>(i)], P, true);
    EXPECT_TRUE(z.NaKoncu);
    EXPECT_EQ(z.Od, P.Y - pol);
    EXPECT_EQ(z.Do, P.Y + pol);
  }
  EXPECT_EQ(wzdluz, 4);
  EXPECT_EQ(poOdznaczeniu, 0);
  EXPECT_FALSE(Stan().Stal.ZarysPrzekroju);
}

// A solved steel frame offers "Wyboczenie" beside "Wymiar" in the full
// menu scope only.
TEST_F(WymiarowanieStali, PolecenieWyboczeniaWPelnymMenu) {
  ASSERT_NO_FATAL_FAILURE(BelkaIPE300());
  auto f = OtworzOkno(folder_);
  EXPECT_TRUE(f->SpeedButtonWymiar.Visible());
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(f->SpeedButtonEuler.Visible(), f->SpeedButtonMenu.Down());
    EXPECT_EQ(f->SpeedButtonEuler.Caption(), "Wyboczenie");
    f->SpeedButtonMenu.Click();
  }
}

// A shell whose bars all lie in the plane y = 0 is offered as a plane
// frame when the steel assumptions open: "Tak" marks the task (header byte
// 292 on disk); the next opening in the run does not ask again.
TEST_F(WymiarowanieStali, ShellInOnePlaneIsOfferedAsAPlaneFrameOnce) {
  ASSERT_NO_FATAL_FAILURE(BelkaIPE300());
  Akcja<TFormStaleSt>("TFormStaleSt", [](TFormStaleSt& d) { d.ButtonOK.Click(); });
  auto f = OtworzOkno(folder_);
  Stan().NaglowekZadania.TypModelu = TypModeluZadania::Powloka;
  f->SpeedButtonWymiar.Click();
  ASSERT_TRUE(Stan().Stal.TrybStali);
  f->MenuWym.Zaoenia1.Click();
  f->MenuWym.Zaoenia1.Click();
  std::size_t pytania = 0;
  for (const Wiadomosc& m : wiadomosci) pytania += m.tekst == "Czy jest to Rama Płaska?";
  EXPECT_EQ(pytania, 1u);
  std::vector<TNaglowekZadania> h;
  ASSERT_EQ(PlikZadania(Plik("OGL"), sizeof(TNaglowekZadania)).CzytajWszystkie(h), StanPliku::Ok);
  ASSERT_FALSE(h.empty());
  EXPECT_EQ(h[0].Bajt292, 1);
}

// "Usuń dane" of the steel assumptions runs the window's "Usuń dane
// wymiarowania": its own question, then the steel design files go; the
// button is disabled afterwards.
TEST_F(WymiarowanieStali, UsunDaneZZalozen) {
  ASSERT_NO_FATAL_FAILURE(BelkaIPE300());
  int otwarcia = 0;
  bool aktywnyPrzed = false, aktywnyPo = true, bylPlik = false;
  Akcja<TFormStaleSt>("TFormStaleSt", [&](TFormStaleSt& d) {
    if (otwarcia++ == 0) {
      Wpisz(d.EditMn, "1\r");
      d.ButtonOK.Click();
      return;
    }
    // The European code keeps its records in .DSE.
    bylPlik = fs::exists(Plik("DSE"));
    aktywnyPrzed = d.SpeedButtonUsun.Enabled();
    d.SpeedButtonUsun.Click();
    aktywnyPo = d.SpeedButtonUsun.Enabled();
    d.SpeedButtonAnuluj.Click();
  });
  auto f = OtworzOkno(folder_);
  f->SpeedButtonWymiar.Click();
  ASSERT_TRUE(Stan().Stal.TrybStali);
  // Leaving the view writes the steel records; back in the steel view
  // "Założenia" opens the assumptions again.
  f->SpeedButtonMenu.Click();
  f->SpeedButtonWymiar.Click();
  ASSERT_TRUE(Stan().Stal.TrybStali);
  wiadomosci.clear();
  f->MenuWym.Zaoenia1.Click();
  EXPECT_EQ(otwarcia, 2);
  EXPECT_TRUE(bylPlik);
  EXPECT_TRUE(aktywnyPrzed);
  EXPECT_TRUE(JestWiadomosc("Usunąć wszystkie dane"));
  EXPECT_FALSE(fs::exists(Plik("DSE")));
  EXPECT_FALSE(fs::exists(Plik("DST")));
  EXPECT_FALSE(aktywnyPo);
}

// "Krok" of the steel assumptions opens the window's dialog of the step
// between analysed sections: the step typed there (0,25 m) is the task's
// and the button's caption shows it.
TEST_F(WymiarowanieStali, KrokZZalozen) {
  ASSERT_NO_FATAL_FAILURE(BelkaIPE300());
  std::string podpis;
  int skala = 0;
  Akcja<TFormSkalaU>("TFormSkalaU", [&skala](TFormSkalaU& d) {
    ++skala;
    d.EditSkala.SetText("0,25");
    d.ButtonOk.Click();
  });
  Akcja<TFormStaleSt>("TFormStaleSt", [&podpis](TFormStaleSt& d) {
    d.SpeedButtonKrok.Click();
    podpis = d.SpeedButtonKrok.Caption();
    d.SpeedButtonAnuluj.Click();
  });
  auto f = OtworzOkno(folder_);
  f->SpeedButtonWymiar.Click();
  EXPECT_EQ(skala, 1);
  EXPECT_DOUBLE_EQ(Stan().OdlegloscRobocza, 0.25);
  EXPECT_EQ(podpis, "Krok: 0,25 m");
}

// "Czytany z bazy" of the member result: the picture dialog opens on the
// profile base with the filter of section pictures; the description file
// beside the chosen picture (its name with "PRM" for "bmp") becomes a new
// section of the picked bar only, and the base folder is kept in the
// settings for the next choice. A picture without its description gives the
// system's message and changes nothing.
TEST_F(WymiarowanieStali, PrzekrojZBazyProfiliDlaWybranegoPreta) {
  ASSERT_NO_FATAL_FAILURE(BelkaIPE300(20, {IPE300()}));
  const fs::path baza = folder_ / "Profile";
  fs::create_directories(baza);
  ASSERT_EQ(PlikZadania((baza / "HEB 200.PRM").string(), sizeof(TRekordPrzekrojuPlik)).ZapiszWszystkie(RekordyProfilu(HEB200())),
            StanPliku::Ok);
  std::ofstream((baza / "HEB 200.bmp").string(), std::ios::binary) << "BM";
  std::ofstream((baza / "HEA 100.bmp").string(), std::ios::binary) << "BM";
  const std::string przedBEL = ZawartoscPlikuWymiarowanie(folder_ / "Test.BEL");
  ZalozeniaIDialogElementu();
  std::vector<std::string> filtry, katalogi;
  std::vector<fs::path> wybory = {baza / "HEA 100.bmp", baza / "HEB 200.bmp"};
  ui::App().DialogHandler = [&](ui::CommonDialog& d) {
    auto* o = dynamic_cast<ui::OpenDialog*>(&d);
    if (!o || wybory.empty()) return false;
    filtry.push_back(o->Filter);
    katalogi.push_back(o->InitialDir);
    o->Accept(wybory.front().string());
    wybory.erase(wybory.begin());
    return true;
  };
  int pokaz = 0;
  std::string katalogPrzyWyborze;
  Akcja<TFormWynikSt>("TFormWynikSt", [&](TFormWynikSt& r) {
    if (pokaz++ == 0) {
      r.RadioButtonWybrane.Click();
      // Each change of the section asks first; "Tak" is the second button.
      odpowiedzi = {false, true, false};
      r.SpeedButtonBaza.Click();
      if (r.GetModalResult() == ui::mrNone) r.SpeedButtonBaza.Click();
      katalogPrzyWyborze = platform::GetCurrentFolder();
      return;
    }
    r.ButtonOK.Click();
  });
  auto f = OtworzOkno(folder_);
  const std::string zadanie = platform::GetCurrentFolder();
  ASSERT_NO_FATAL_FAILURE(WymiarujPret(*f, 3));
  ui::App().DialogHandler = nullptr;
  EXPECT_EQ(pokaz, 2);
  ASSERT_EQ(filtry.size(), 2u);
  EXPECT_EQ(filtry[0], "Przekroje|*.bmp");
  // The first choice (a picture without its description) is refused.
  EXPECT_TRUE(JestWiadomosc("Nie ma pliku z opisem przekroju"));
  // The second dialog opens in the folder of the first choice.
  EXPECT_EQ(fs::path(katalogi[1]), baza);
  // The task's folder stays the current one.
  EXPECT_EQ(katalogPrzyWyborze, zadanie);
  // Bar 3 alone takes the new section 2: its description copied byte for
  // byte and its constants in the sections file.
  EXPECT_EQ(Stan().ElementyPretowe[2].Przekroj, 2);
  for (int i : {0, 1, 3, 4, 5}) EXPECT_EQ(Stan().ElementyPretowe[static_cast<std::size_t>(i)].Przekroj, 1) << i + 1;
  EXPECT_EQ(ZawartoscPlikuWymiarowanie(folder_ / "Test.002"), ZawartoscPlikuWymiarowanie(baza / "HEB 200.PRM"));
  const std::vector<TPrzekroj> prz = Rekordy<TPrzekroj>("PRZ");
  ASSERT_EQ(prz.size(), 2u);
  EXPECT_EQ(prz[1].Nazwa.Tekst(), "HEB 200");
  EXPECT_NEAR(prz[1].A, 78.08, 1e-9);
  // .BEL is written only when the window closes.
  EXPECT_EQ(ZawartoscPlikuWymiarowanie(folder_ / "Test.BEL"), przedBEL);
  std::string zapamietany;
  ASSERT_TRUE(CzytajTekstRejestru(f->KluczRodziny, "Baza profili", zapamietany));
  EXPECT_EQ(fs::path(zapamietany), baza);
}

// ---- timber ----

class WymiarowanieDrewna : public DrogaDrewna {};

// A pinned post of C24, 10 x 20 cm, 3 m, under 20 kN, designed with
// kmod = 0.8 and the load factor 1.0 (γM = 1.3 of solid timber):
//   fc,0,d = 0.8 · 21 / 1.3 = 12.92 MPa, σc = 20 kN / 200 cm² = 1.0 MPa:
//   the section 1.0 / 12.92 = 0.077 → "0,08".
//   Buckling about the weak axis: λ = 300 · √12 / 10 = 103.9,
//   λrel = 103.9/π · √(21/7400) = 1.762, k = 0.5 (1 + 0.2 (1.762 − 0.3)
//   + 1.762²) = 2.199, kc = 1/(k + √(k² − λrel²)) = 0.285:
//   the member 0.077/0.285 = 0.27; the slenderness 104.
TEST_F(WymiarowanieDrewna, SlupWybranyNaRysunku) {
  ASSERT_NO_FATAL_FAILURE(Drewno(10, 20));
  ASSERT_NO_FATAL_FAILURE(Slup());
  Zalozenia();
  Akcja<TFormWymiarDr>("TFormWymiarDr", [](TFormWymiarDr& d) { d.ButtonOK.Click(); });
  std::string naglowek, smuklosc;
  Akcja<TFormWynikSt>("TFormWynikSt", [&](TFormWynikSt& r) {
    naglowek = r.Caption();
    przekroj = r.LabelPrz.Caption();
    element = r.LabelEle.Caption();
    smuklosc = r.LabelWS.Visible() ? r.LabelWS.Caption() : "";
    EXPECT_TRUE(r.GroupBoxZmiana.Visible());
    r.ButtonOK.Click();
  });
  auto f = OtworzOkno(folder_);
  wiadomosci.clear();
  f->SpeedButtonWymiar.Click();
  ASSERT_TRUE(Stan().Drewno.TrybDrewna) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
  EXPECT_EQ(f->SpeedButtonWymiar.GetFont().Color, ui::clPurple);
  f->MenuWym.WymiarElemDr.Click();
  KliknijPret(*f, 1);
  f->SpeedButtonZakoncz.Click();
  for (const auto& w : wiadomosci) ADD_FAILURE() << w.naglowek << ": " << w.tekst << " " << w.linia2;
  EXPECT_EQ(naglowek.rfind("Nośność elementu drewnianego", 0), 0u) << naglowek;
  EXPECT_EQ(przekroj, "0,08");
  EXPECT_EQ(element, "0,27");
  EXPECT_EQ(smuklosc, "104");
  EXPECT_NEAR(Stan().Drewno.Element.Rs, 1.0 / (0.8 * 21 / 1.3), 1e-3);
}

// "Numery" of the timber member dialog (European code) lists each variant
// of the member's sets with its load-duration class beside its name. By
// hand, for 20 kN of each case on the post: the least compression is the
// permanent case alone (γG,inf = 1,00); the largest is 6.10b, 1,1475·20 +
// 1,5·20 = 52,95 kN, against 6.10a's 1,35·20 + 1,05·20 = 48 kN.
TEST_F(WymiarowanieDrewna, NumeryObciazenZKlasami) {
  ASSERT_NO_FATAL_FAILURE(Drewno(10, 20));
  Zapisz(4, {{0, 0, 0}, {0, 0, 3}}, {Pret(1, 2)}, {}, {Podpora(1, 1, {0, 2}), Podpora(2, 1, {0})});
  TSchematObciazen g = Schemat(), q = Schemat();
  g.SilySkupione = q.SilySkupione = 1;
  g.Atrybut = Staly;
  q.Atrybut = Zmienny;
  g.Nazwa.Ustaw("Ciężar");
  q.Nazwa.Ustaw("Użytkowe");
  q.KlasaTrwania = 2;
  q.Psi.Ustaw("0,3");
  for (TSchematObciazen* s : {&g, &q}) s->Mnoznik[0] = s->Mnoznik[1] = s->Mnoznik[2] = 1;
  Schematy({g, q});
  ASSERT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, {0, 0, -20}), Sila(2, {0, 0, -20}, {}, 2)}),
            StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Licz());
  akcje["TFormListaKlas"] = [](ui::Form& f) { static_cast<TFormListaKlas&>(f).ButtonOK.Click(); };
  Akcja<TFormStaleDr>("TFormStaleDr", [](TFormStaleDr& d) {
    Wpisz(d.EditKmod, "0,8\r");
    d.RadioButtonObw.Click();
    d.ButtonOK.Click();
  });
  Akcja<TFormWymiarDr>("TFormWymiarDr", [](TFormWymiarDr& d) {
    EXPECT_TRUE(d.SpeedButtonLista.Visible());
    d.SpeedButtonLista.Click();
    d.ButtonOK.Click();
  });
  Akcja<TFormWynikSt>("TFormWynikSt", [](TFormWynikSt& r) { r.ButtonOK.Click(); });
  std::vector<std::string> naglowki, max, min;
  bool dwie = false;
  std::string tytul;
  std::vector<ui::Alignment> wyrownanie;
  Akcja<TFormListy>("TFormListy", [&](TFormListy& l) {
    tytul = l.Caption();
    for (int c = 0; c < l.Lista.LiczbaKolumn; ++c) naglowki.push_back(l.Lista.Naglowki[static_cast<std::size_t>(c)]);
    for (const ui::HeaderSection& h : l.HeaderControlLista.Sections) wyrownanie.push_back(h.Alignment);
    max = l.Lista.Max;
    min = l.Lista.Min;
    dwie = l.Lista.DwieListy;
    l.ButtonOK.Click();
  });
  auto f = OtworzOkno(folder_);
  ASSERT_NO_FATAL_FAILURE(WymiarujPret(*f, 1));
  EXPECT_EQ(naglowki, (std::vector<std::string>{"Nr", " Opis", " Klasa", " Mnożnik", " Atrybut"}));
  EXPECT_EQ(wyrownanie, (std::vector<ui::Alignment>{ui::taRightJustify, ui::taLeftJustify, ui::taLeftJustify,
                                                    ui::taCenter, ui::taLeftJustify}));
  EXPECT_TRUE(dwie);
  EXPECT_EQ(tytul, "Numery obciążeń (Max/Min)");
  using Slowa = std::vector<std::string>;
  ASSERT_EQ(max.size(), 1u);
  EXPECT_EQ(SlowaLiniiObciazen(max[0]), (Slowa{"1", "Ciężar", "Stałe", "1,00", "Stały"}));
  ASSERT_EQ(min.size(), 2u);
  EXPECT_EQ(SlowaLiniiObciazen(min[0]), (Slowa{"1", "Ciężar", "Stałe", "1,15", "Stały"}));
  EXPECT_EQ(SlowaLiniiObciazen(min[1]), (Slowa{"2", "Użytkowe", "Średniotrwałe", "1,50", "Zmienny"}));
  // The class column is left-aligned.
  EXPECT_EQ(ZnakPozycjiObciazen(min[1], "Średniotrwałe"), ZnakPozycjiObciazen(max[0], "Stałe"));
}

// The OK buttons of the assumptions and of the member dialog: a key they do
// not take ("+") reaches the results window, whose symbols grow by one step;
// Backspace opens the dialog's prompter entry (with no description file:
// "Nie ma opisu hasła:" and the entry). "?" of the psi panel of the class
// list shows Zmienne.rtf of the program folder as text, 200 pixels right of
// and above the class list, with "OK" alone; without the file it says so.
TEST_F(WymiarowanieDrewna, KlawiszeOKIPomocWspolczynnikaPsi) {
  ASSERT_NO_FATAL_FAILURE(Drewno(10, 20));
  ASSERT_NO_FATAL_FAILURE(Slup());
  // Code page 1250: ó = F3, ł = B3, Ź = 8F.
  const std::string plik = (folder_ / "Zmienne.rtf").string();
  {
    std::ofstream o(plik, std::ios::binary);
    o << "{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue0;}"
         "\\f0\\fs20 Wsp\\'f3\\'b3czynnik \\b psi\\b0\\par\r\n\\'8fr\\'f3d\\'b3o}";
  }
  int skala = 0;
  struct Pomoc {
    std::string naglowek, ok;
    bool nie = true;
    std::vector<std::string> linie;
    int dx = 0, dy = 0;
  };
  std::vector<Pomoc> pomoce;
  std::vector<Wiadomosc> wDialogu;
  int listaX = 0, listaY = 0;
  Akcja<TFormPPozHelp>("TFormPPozHelp", [&](TFormPPozHelp& h) {
    pomoce.push_back({h.Caption(), h.ButtonOK.Caption(), h.ButtonNie.Visible(),
                      {h.RichEdit1.Lines().begin(), h.RichEdit1.Lines().end()}, h.Left() - listaX, h.Top() - listaY});
    h.ButtonOK.Click();
  });
  Akcja<TFormListaKlas>("TFormListaKlas", [&](TFormListaKlas& l) {
    listaX = l.Left();
    listaY = l.Top();
    l.SpeedButtonPsi.Click();
    std::filesystem::remove(plik);
    l.SpeedButtonPsi.Click();
    l.ButtonOK.Click();
  });
  Akcja<TFormStaleDr>("TFormStaleDr", [&](TFormStaleDr& d) {
    Wpisz(d.EditKmod, "0,8\r");
    Wpisz(d.EditMn, "1\r");
    wiadomosci.clear();
    d.SpeedButtonListaKlas.Click();
    skala = Stan().Rysunek.SkalaSymboli;
    Pisz(d.ButtonOK, "+\b");
    EXPECT_EQ(Stan().Rysunek.SkalaSymboli, skala + 1);
    wDialogu = wiadomosci;
    d.ButtonOK.Click();
  });
  Akcja<TFormWymiarDr>("TFormWymiarDr", [&](TFormWymiarDr& d) {
    wiadomosci.clear();
    skala = Stan().Rysunek.SkalaSymboli;
    Pisz(d.ButtonOK, "+\b");
    EXPECT_EQ(Stan().Rysunek.SkalaSymboli, skala + 1);
    wDialogu.insert(wDialogu.end(), wiadomosci.begin(), wiadomosci.end());
    d.ButtonOK.Click();
  });
  Akcja<TFormWynikSt>("TFormWynikSt", [](TFormWynikSt& r) { r.ButtonOK.Click(); });
  auto f = OtworzOkno(folder_);
  Stan().Sufler.FolderProgramu = folder_.string();
  Stan().Sufler.PokazSuflera = false;
  wiadomosci.clear();
  f->SpeedButtonWymiar.Click();
  ASSERT_TRUE(Stan().Drewno.TrybDrewna) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
  f->MenuWym.WymiarElemDr.Click();
  KliknijPret(*f, 1);
  f->SpeedButtonZakoncz.Click();

  ASSERT_EQ(pomoce.size(), 1u);
  EXPECT_EQ(pomoce[0].naglowek, "Wsp.redukcji oddziaływań zmiennych");
  EXPECT_EQ(pomoce[0].ok, "OK");
  EXPECT_FALSE(pomoce[0].nie);
  EXPECT_EQ(pomoce[0].linie, (std::vector<std::string>{"Współczynnik psi", "Źródło"}));
  EXPECT_EQ(pomoce[0].dx, 200);
  EXPECT_EQ(pomoce[0].dy, -200);
  ASSERT_EQ(wDialogu.size(), 3u);
  EXPECT_EQ(wDialogu[0].naglowek, "UWAGA");
  EXPECT_EQ(wDialogu[0].tekst, "Brak pliku:");
  // The message dialog shows the first 45 characters of its second line.
  EXPECT_EQ(wDialogu[0].linia2, plik.substr(0, 45));
  for (int i : {1, 2}) {
    EXPECT_EQ(wDialogu[i].naglowek, "UWAGA");
    EXPECT_EQ(wDialogu[i].tekst, "Nie ma opisu hasła:");
  }
  EXPECT_EQ(wDialogu[1].linia2, "Drewno/Założenia");
  EXPECT_EQ(wDialogu[2].linia2, "Drewno/Wymiarowanie elementu");
}

// With a single design variant of a task of two cases the assumptions open
// with the window's "Nr:" label and up-down shown; choosing the envelope
// hides them and ticks "Obliczeniowe" of the envelope menu.
TEST_F(WymiarowanieDrewna, NumerWariantuPrzyZalozeniach) {
  ASSERT_NO_FATAL_FAILURE(Drewno(10, 20));
  ASSERT_NO_FATAL_FAILURE(SlupDwaPrzypadki());
  akcje["TFormListaKlas"] = [](ui::Form& f) { static_cast<TFormListaKlas&>(f).ButtonOK.Click(); };
  auto f = OtworzOkno(folder_);
  bool etykieta = false, strzalki = false;
  Akcja<TFormStaleDr>("TFormStaleDr", [&](TFormStaleDr& d) {
    etykieta = f->LabelNrWar.Visible();
    strzalki = f->UpDownNrWar.Visible();
    Wpisz(d.EditKmod, "0,8\r");
    d.RadioButtonObw.Click();
    d.ButtonOK.Click();
  });
  f->Warianty->CharakterObw.Click();
  ASSERT_FALSE(f->Warianty->ObliczenObw.Checked());
  UstawWariantDrewnaNaglowka(Stan().NaglowekZadania, 1);
  f->SpeedButtonWymiar.Click();
  ASSERT_TRUE(Stan().Drewno.TrybDrewna) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
  EXPECT_TRUE(etykieta);
  EXPECT_TRUE(strzalki);
  EXPECT_FALSE(f->LabelNrWar.Visible());
  EXPECT_FALSE(f->UpDownNrWar.Visible());
  EXPECT_EQ(WariantDrewnaNaglowka(Stan().NaglowekZadania), 0);
  // The envelope menu's "Obliczeniowe" has run (it returns to the first
  // variant): the design values are ticked and the envelope chosen stays
  // the one shown.
  EXPECT_TRUE(f->Warianty->ObliczenObw.Checked());
  EXPECT_FALSE(f->Warianty->CharakterObw.Checked());
  EXPECT_EQ(Stan().BiezacyWariant, 0);
  EXPECT_EQ(f->SpeedButtonObwiednia.GetFont().Color, ui::clPurple);
}

// Entering timber design of a task of two cases with the prompter on: the
// prompter entry "Wymiarowanie drewna" comes first (before the
// assumptions' own), and the EN timber's envelope rule "Automat wg EN" is ticked
// in the envelope menu in place of the one ticked before.
TEST_F(WymiarowanieDrewna, WejscieSuflerIObwiednia) {
  ASSERT_NO_FATAL_FAILURE(Drewno(10, 20));
  ASSERT_NO_FATAL_FAILURE(SlupDwaPrzypadki());
  akcje["TFormListaKlas"] = [](ui::Form& f) { static_cast<TFormListaKlas&>(f).ButtonOK.Click(); };
  std::vector<std::string> porady;
  std::size_t poradPrzedZalozeniami = 0;
  akcje["TFormHelp"] = [&](ui::Form& f) {
    porady.push_back(f.Caption());
    static_cast<TFormHelp&>(f).ButtonOk.Click();
  };
  Akcja<TFormStaleDr>("TFormStaleDr", [&](TFormStaleDr& d) {
    poradPrzedZalozeniami = porady.size();
    Wpisz(d.EditKmod, "0,8\r");
    d.RadioButtonObw.Click();
    d.ButtonOK.Click();
  });
  auto f = OtworzOkno(folder_);
  f->Warianty->SumujObw.SetChecked(true);
  Stan().Sufler.FolderProgramu = folder_.string();
  std::ofstream(folder_ / Stan().Sufler.NazwaPliku, std::ios::binary)
      << platform::Utf8NaCp1250("#Wymiarowanie drewna\r\nWybierz pręty\r\n#Drewno/Założenia\r\nDane\r\n#Drewno/Wybór miejsca\r\nKliknij\r\n"
                                   "#Wymiarowanie elementu drewnianego\r\nPręty\r\n#Koniec");
  WypelnijFlagiPorad(Stan().Sufler, true);
  Stan().Sufler.PokazSuflera = true;
  f->SpeedButtonWymiar.Click();
  Stan().Sufler.PokazSuflera = false;
  ASSERT_TRUE(Stan().Drewno.TrybDrewna);
  ASSERT_FALSE(porady.empty());
  // The entry's prompter, then the assumptions dialog's own on its opening.
  ASSERT_EQ(poradPrzedZalozeniami, 2u);
  EXPECT_EQ(porady[0], "Sufler: Wymiarowanie drewna");
  EXPECT_EQ(porady[1], "Sufler: Drewno/Założenia");
  // "Wymiarowanie elem.": the menu item's entry, then the member pick's.
  porady.clear();
  Stan().Sufler.PokazSuflera = true;
  f->MenuWym.WymiarElemDr.Click();
  Stan().Sufler.PokazSuflera = false;
  EXPECT_EQ(porady, (std::vector<std::string>{"Sufler: Drewno/Wybór miejsca", "Sufler: Wymiarowanie elementu drewnianego"}));
  f->SpeedButtonZakoncz.Click();
  EXPECT_TRUE(f->Warianty->AutomatEN.Checked());
  EXPECT_FALSE(f->Warianty->SumujObw.Checked());
  EXPECT_TRUE(Stan().Menu.AutomatEN);
}

// "Wymiarowanie elem." of a frame picks the timber member along a segment:
// "Odcinek" checked (no window, no arc), and pressing the top node and then
// the base of the two-bar post gives the member of both bars, its chain
// starting at the top, its picked nodes the two pressed.
TEST_F(WymiarowanieDrewna, ElementWybranyOdcinkiem) {
  ASSERT_NO_FATAL_FAILURE(Drewno(10, 20));
  ASSERT_NO_FATAL_FAILURE(SlupDwaPrety(30));
  Zalozenia();
  std::vector<std::int32_t> prety;
  std::array<std::int32_t, 3> wezly{};
  Akcja<TFormWymiarDr>("TFormWymiarDr", [&](TFormWymiarDr& d) {
    const TElementDrewniany& e = Stan().Drewno.Element;
    prety = e.Prety;
    wezly = {e.WezelPoczatkowy, e.WezelA, e.WezelB};
    d.ButtonOK.Click();
  });
  Akcja<TFormWynikSt>("TFormWynikSt", [](TFormWynikSt& r) { r.ButtonOK.Click(); });
  auto f = OtworzOkno(folder_);
  f->SpeedButtonWymiar.Click();
  ASSERT_TRUE(Stan().Drewno.TrybDrewna);
  f->MenuWym.WymiarElemDr.Click();
  EXPECT_TRUE(f->OdcinekWybor.Checked());
  EXPECT_FALSE(f->OknoWybor.Checked());
  EXPECT_FALSE(f->LukWybor.Visible());
  for (std::int32_t n : {3, 1}) {
    const ui::TPoint P = Wezel(n);
    f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, P.X, P.Y);
    f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, P.X, P.Y);
  }
  EXPECT_EQ(prety, (std::vector<std::int32_t>{2, 1}));
  EXPECT_EQ(wezly, (std::array<std::int32_t, 3>{3, 3, 1}));
  EXPECT_EQ(f->MenuWym.Wybor, WyborWymiarowania::Brak);
}

// The result window of a timber member changes its section as it does for
// steel. The post of C24, 10 x 20 cm, under 20 kN (fc,0,d = 0,8 · 21 / 1,3
// = 12,92 MPa): the section 1,0 / 12,92 = 0,077 → "0,08". Section 2 of the
// model (10 x 30 cm) taken "W wybranym miejscu" goes back to the member
// dialog, which names it; its OK designs the post anew: 20 kN / 300 cm² =
// 0,667 MPa, 0,667 / 12,92 = 0,052 → "0,05". "Zapisać do pliku" logs the
// bar with its new section to .DTX, and every bar of section 2 has its
// capacity computed again (0,052 at both ends).
TEST_F(WymiarowanieDrewna, InnyPrzekrojZOknaWyniku) {
  ASSERT_NO_FATAL_FAILURE(Drewno(10, 20));
  ASSERT_NO_FATAL_FAILURE(DodajProstokat(10, 30));
  ASSERT_NO_FATAL_FAILURE(Slup());
  Zalozenia();
  std::vector<std::string> podpisy, przekroje;
  Akcja<TFormWymiarDr>("TFormWymiarDr", [&](TFormWymiarDr& d) {
    podpisy.push_back(d.Caption());
    d.ButtonOK.Click();
    podpisy.push_back(d.Caption());
    d.ButtonOK.Click();
  });
  Akcja<TFormWynikSt>("TFormWynikSt", [&](TFormWynikSt& r) {
    przekroje.push_back(r.LabelPrz.Caption());
    if (przekroje.size() == 1) {
      EXPECT_TRUE(r.GroupBoxZmiana.Visible());
      EXPECT_EQ(r.SpeedButtonZapis.Hint(), "Zapis przekroju do pliku .DTX");
      r.RadioButtonWybrane.Click();
      r.ComboBoxPrz.UserSelect(1);
      return;
    }
    r.SpeedButtonZapis.Click();
    r.ButtonOK.Click();
  });
  auto f = OtworzOkno(folder_);
  wiadomosci.clear();
  ASSERT_NO_FATAL_FAILURE(WymiarujPret(*f, 1));
  for (const auto& w : wiadomosci) ADD_FAILURE() << w.naglowek << ": " << w.tekst << " " << w.linia2;
  EXPECT_EQ(przekroje, (std::vector<std::string>{"0,08", "0,05"}));
  EXPECT_EQ(podpisy, (std::vector<std::string>{"Wymiarowanie elementu drewnianego (10x20)",
                                               "Wymiarowanie elementu drewnianego (10x30)"}));
  EXPECT_EQ(Stan().ElementyPretowe[0].Przekroj, 2);
  std::ifstream dtx(Plik("DTX"), std::ios::binary);
  ASSERT_TRUE(dtx.good());
  std::string tytul, linia;
  std::getline(dtx, tytul);
  std::getline(dtx, linia);
  EXPECT_EQ(tytul.rfind(" Zadanie: ", 0), 0u) << tytul;
  EXPECT_EQ(platform::Cp1250NaUtf8(linia).rfind("Pręt: 1, Przekrój: 2.10x30 (Nośność: 0,05/", 0), 0u) << linia;
  const auto& wyk = Stan().Wymiarowanie.WykorzystanieMiejsc;
  ASSERT_GE(wyk.size(), 2u);
  EXPECT_NEAR(wyk[0], (20.0 / 300 * 10) / (0.8 * 21 / 1.3), 1e-3);
  EXPECT_NEAR(wyk[1], (20.0 / 300 * 10) / (0.8 * 21 / 1.3), 1e-3);
}

// The timber member is one section along one straight line as the steel
// one is: the post of two bars with its middle node 0,5 m off the line is
// refused for its bend; with its upper bar of a second section (10 x 30 cm)
// for the section first, the bend not asked after. Either way "[V] Układy
// wsp.prętów" is ticked for the user to see the bars' axes, and no member
// dialog opens.
class CzlonDrewnaOdrzucony : public DrogaDrewna {
 protected:
  void Sprawdz(std::int32_t przekrojGorny, const std::string& tekst, const std::string& linia2) {
    ASSERT_NO_FATAL_FAILURE(Drewno(10, 20));
    ASSERT_NO_FATAL_FAILURE(DodajProstokat(10, 30));
    TPret gorny = Pret(2, 3);
    gorny.Przekroj = static_cast<std::uint8_t>(przekrojGorny);
    Zapisz(4, {{0, 0, 0}, {0.5, 0, 1.5}, {0, 0, 3}}, {Pret(1, 2), gorny}, {},
           {Podpora(1, 1, {0, 2}), Podpora(3, 1, {0})});
    TSchematObciazen s = Schemat();
    s.SilySkupione = 1;
    s.Atrybut = Staly;
    Schematy({s});
    ASSERT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(3, {0, 0, -20})}), StanPliku::Ok);
    ASSERT_NO_FATAL_FAILURE(Licz());
    Zalozenia();
    int dialogi = 0;
    Akcja<TFormWymiarDr>("TFormWymiarDr", [&dialogi](TFormWymiarDr& d) {
      ++dialogi;
      d.ButtonOK.Click();
    });
    auto f = OtworzOkno(folder_);
    f->SpeedButtonWymiar.Click();
    ASSERT_TRUE(Stan().Drewno.TrybDrewna);
    ASSERT_FALSE(f->UkladyBelek.Checked());
    wiadomosci.clear();
    f->MenuWym.WymiarElemDr.Click();
    KliknijPret(*f, 1);
    KliknijPret(*f, 2);
    Rysunek(*f).Clear();
    f->SpeedButtonZakoncz.Click();
    ASSERT_EQ(wiadomosci.size(), 1u);
    EXPECT_EQ(wiadomosci[0].tekst, tekst);
    EXPECT_EQ(wiadomosci[0].linia2, linia2);
    EXPECT_EQ(dialogi, 0);
    EXPECT_TRUE(f->UkladyBelek.Checked());
    EXPECT_TRUE(Stan().WarstwyPretow.Pokaz.UkladyBelek);
    EXPECT_TRUE(Narysowano(*f, "x`"));
    // Unticked by the user, the axes go.
    Rysunek(*f).Clear();
    f->UkladyBelek.Click();
    EXPECT_FALSE(Stan().WarstwyPretow.Pokaz.UkladyBelek);
    EXPECT_FALSE(Narysowano(*f, "x`"));
  }
};

TEST_F(CzlonDrewnaOdrzucony, ZaKrzywizne) {
  Sprawdz(1, "Pręt jest krzywy lub", "nie ma spójnego układu współrzędnych");
}

TEST_F(CzlonDrewnaOdrzucony, ZaPrzekrojPrzedKrzywizna) {
  Sprawdz(2, "Wybrane miejsce musi mieć", "ten sam przekrój");
}

// "Pokaż osie" of the timber member dialog works the window's bar axes;
// the next member dialog opens with the box ticked while they are shown.
TEST_F(WymiarowanieDrewna, OsiePretowZDialoguElementu) {
  ASSERT_NO_FATAL_FAILURE(Drewno(10, 20));
  ASSERT_NO_FATAL_FAILURE(Slup());
  Zalozenia();
  std::unique_ptr<TFormWyniki> f;
  std::vector<bool> zaznaczone, osie;
  Akcja<TFormWymiarDr>("TFormWymiarDr", [&](TFormWymiarDr& d) {
    zaznaczone.push_back(d.CheckBoxOsie.Checked());
    if (zaznaczone.size() == 1) d.CheckBoxOsie.Click();
    osie.push_back(f->UkladyBelek.Checked());
    d.ButtonOK.Click();
  });
  Akcja<TFormWynikSt>("TFormWynikSt", [](TFormWynikSt& r) { r.ButtonOK.Click(); });
  f = OtworzOkno(folder_);
  f->SpeedButtonWymiar.Click();
  ASSERT_TRUE(Stan().Drewno.TrybDrewna);
  for (int i = 0; i < 2; ++i) {
    f->MenuWym.WymiarElemDr.Click();
    KliknijPret(*f, 1);
    f->SpeedButtonZakoncz.Click();
  }
  EXPECT_EQ(zaznaczone, (std::vector<bool>{false, true}));
  EXPECT_EQ(osie, (std::vector<bool>{true, true}));
  EXPECT_TRUE(Stan().WarstwyPretow.Pokaz.UkladyBelek);
}

// "Zarys przekroju w prętach" of the timber member dialog switches the
// outline that the steel design shares: a 100 x 200 mm rectangle across
// both ends of the vertical post, seen from the front as level lines of
// the picture's scale (1x), one of its sides long.
TEST_F(WymiarowanieDrewna, ZarysPrzekrojuWPretach) {
  ASSERT_NO_FATAL_FAILURE(Drewno(10, 20));
  std::vector<TRekordPrzekrojuPlik> opis(2);
  ASSERT_EQ(PlikZadania(Plik("001"), sizeof(TRekordPrzekrojuPlik)).CzytajWszystkie(opis), StanPliku::Ok);
  opis.resize(2);
  std::memset(static_cast<void*>(&opis[1]), 0, sizeof opis[1]);
  const double x[5] = {-50, 50, 50, -50, -50}, y[5] = {-100, -100, 100, 100, -100};
  for (int i = 0; i < 5; ++i) opis[1].Zarys[i] = {x[i], y[i]};
  opis[1].LiczbaPunktow = 5;
  ASSERT_EQ(PlikZadania(Plik("001"), sizeof(TRekordPrzekrojuPlik)).ZapiszWszystkie(opis), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Slup());
  Zalozenia();
  std::unique_ptr<TFormWyniki> f;
  std::vector<std::vector<ui::TPoint>> konce;
  ui::TPoint P1{}, P2{};
  double k = 0;
  Akcja<TFormWymiarDr>("TFormWymiarDr", [&](TFormWymiarDr& d) {
    EXPECT_FALSE(d.CheckBoxPrz.Checked());
    const TStanRysunku& r = Stan().Rysunek;
    P1 = r.PunktyEkranu[0], P2 = r.PunktyEkranu[1];
    k = r.Powiekszenie * r.SkalaRysunku / 1000.0;
    Rysunek(*f).Clear();
    d.CheckBoxPrz.Click();
    for (const ui::DrawOp* op : Rysunek(*f).OfKind(ui::DrawKind::Polyline))
      if (op->Points.size() == 5 && op->Pen.Color == ::qd6::wyniki::Kolor(Stan(), KolorZielony)) konce.push_back(op->Points);
    d.ButtonOK.Click();
  });
  Akcja<TFormWynikSt>("TFormWynikSt", [](TFormWynikSt& r) { r.ButtonOK.Click(); });
  f = OtworzOkno(folder_);
  f->SpeedButtonWymiar.Click();
  ASSERT_TRUE(Stan().Drewno.TrybDrewna);
  f->MenuWym.WymiarElemDr.Click();
  KliknijPret(*f, 1);
  f->SpeedButtonZakoncz.Click();
  EXPECT_TRUE(Stan().Stal.ZarysPrzekroju);
  EXPECT_EQ(Stan().Stal.SkalaZarysu, 1);
  ASSERT_EQ(konce.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    const ui::TPoint P = i == 0 ? P1 : P2;
    const ZakresZarysu z = Zakres(konce[static_cast<std::size_t>(i)], P, false);
    EXPECT_TRUE(z.NaKoncu);
    EXPECT_EQ(z.Od + z.Do, 2 * P.X);
    const int pol = (z.Do - z.Od) / 2;
    EXPECT_TRUE(pol == Zaokraglij(50 * k) || pol == Zaokraglij(100 * k)) << pol;
  }
}

// The member report of the timber design printed from its list window:
// the print description offers no picture.
TEST_F(WymiarowanieDrewna, WydrukRaportuBezRysunku) {
  ASSERT_NO_FATAL_FAILURE(Drewno(10, 20));
  ASSERT_NO_FATAL_FAILURE(Slup());
  Zalozenia();
  Akcja<TFormWymiarDr>("TFormWymiarDr", [](TFormWymiarDr& d) { d.ButtonOK.Click(); });
  int opisy = 0;
  DrukRaportuBezRysunku(*this, opisy);
  auto f = OtworzOkno(folder_);
  ASSERT_NO_FATAL_FAILURE(WymiarujPret(*f, 1));
  EXPECT_EQ(opisy, 1);
}

// The construction length typed for the post in its member dialog is
// offered for keeping when the timber view is left for another result
// view: "Tak" puts it into the task's bar (offset 28 of its .BEL record,
// the rest of the record as it was) and into .DDR, and marks the model
// changed; "Nie" at a second change puts the bar's length back.
TEST_F(WymiarowanieDrewna, DlugoscKonstrukcyjnaPrzyOpuszczeniuWidoku) {
  ASSERT_NO_FATAL_FAILURE(Drewno(20, 28, 3));
  ASSERT_NO_FATAL_FAILURE(Slup());
  const std::vector<TPret> przed = Rekordy<TPret>("BEL");
  ASSERT_EQ(przed.size(), 1u);
  Zalozenia();
  std::string dlugosc = "2,5\r";
  Akcja<TFormWymiarDr>("TFormWymiarDr", [&dlugosc](TFormWymiarDr& d) {
    Wpisz(d.EditDKE, dlugosc);
    d.ButtonOK.Click();
  });
  Akcja<TFormWynikSt>("TFormWynikSt", [](TFormWynikSt& r) { r.ButtonOK.Click(); });
  auto f = OtworzOkno(folder_);
  auto zaprojektuj = [&] {
    f->SpeedButtonWymiar.Click();
    ASSERT_TRUE(Stan().Drewno.TrybDrewna) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
    f->MenuWym.WymiarElemDr.Click();
    KliknijPret(*f, 1);
    f->SpeedButtonZakoncz.Click();
  };
  ASSERT_NO_FATAL_FAILURE(zaprojektuj());
  // Nothing is asked or written while the timber view stays.
  EXPECT_FALSE(JestWiadomosc("Wprowadzono zmiany dł.konstrukcyjnej"));
  EXPECT_FLOAT_EQ(Rekordy<TPret>("BEL")[0].DlugoscKonstrukcyjna, przed[0].DlugoscKonstrukcyjna);
  wiadomosci.clear();
  f->SpeedButtonUgiecia.Click();
  ASSERT_TRUE(JestWiadomosc("Wprowadzono zmiany dł.konstrukcyjnej"));
  EXPECT_EQ(wiadomosci.back().linia2, "Zachować je?");
  std::vector<TPret> po = Rekordy<TPret>("BEL");
  ASSERT_EQ(po.size(), 1u);
  TPret oczekiwany = przed[0];
  oczekiwany.DlugoscKonstrukcyjna = 2.5f;
  EXPECT_EQ(std::memcmp(&po[0], &oczekiwany, sizeof(TPret)), 0);
  EXPECT_DOUBLE_EQ(Rekordy<TDaneDrewna>("DDR")[0].DlugoscKonstrukcyjna, 2.5);
  EXPECT_EQ(Rekordy<TNaglowekZadania>("OGL")[0].ModelZmieniony, 1);

  // A second change answered "Nie": the task keeps 2,5 m.
  dlugosc = "4\r";
  ASSERT_NO_FATAL_FAILURE(zaprojektuj());
  wiadomosci.clear();
  odpowiedzi = {false};
  f->SpeedButtonUgiecia.Click();
  ASSERT_TRUE(JestWiadomosc("Wprowadzono zmiany dł.konstrukcyjnej"));
  EXPECT_FLOAT_EQ(Rekordy<TPret>("BEL")[0].DlugoscKonstrukcyjna, 2.5f);
  EXPECT_DOUBLE_EQ(Rekordy<TDaneDrewna>("DDR")[0].DlugoscKonstrukcyjna, 2.5);
}

// The timber documentation file of two saved designs: the second shown
// again from "Lista wymiarowania" is deleted by "Usuń" ("Tak"), which
// leaves the file's opening separator and the first design as they were.
TEST_F(WymiarowanieDrewna, ZapisanyRaportUsunietyZPliku) {
  ASSERT_NO_FATAL_FAILURE(Drewno(10, 20));
  ASSERT_NO_FATAL_FAILURE(Slup());
  const std::string sep(40, '=');
  const std::vector<std::string> plik = {sep, " OBIEKT: Slup A", "  Przekroj nr: 1", sep, " OBIEKT: Slup B",
                                         "  Przekroj nr: 2", sep};
  {
    std::ofstream o(Plik("WDR"), std::ios::binary);
    for (const std::string& l : plik) o << l << "\r\n";
  }
  Zalozenia();
  std::vector<std::string> pokazane;
  std::string przycisk;
  KliknijZapiszUsun(*this, przycisk, pokazane);
  auto f = OtworzOkno(folder_);
  f->SpeedButtonMenu.Click();
  Wymiar(*f);
  ASSERT_TRUE(Stan().Drewno.TrybDrewna) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
  ASSERT_TRUE(f->MenuWym.ListaWymiaruDr.Visible());
  ASSERT_EQ(f->MenuWym.ListaWymiaruDr.Count(), 2);
  EXPECT_EQ(f->MenuWym.ListaWymiaruDr.Items(1)->Caption(), "2.Slup B");
  wiadomosci.clear();
  odpowiedzi = {false};
  f->MenuWym.ListaWymiaruDr.Items(1)->Click();
  EXPECT_EQ(przycisk, "Usuń");
  EXPECT_EQ(pokazane, (std::vector<std::string>{" OBIEKT: Slup B", "  Przekroj nr: 2"}));
  ASSERT_TRUE(JestWiadomosc("Usunąć ten zapis wymiarowania?"));
  EXPECT_EQ(LiniePliku(Plik("WDR")), std::vector<std::string>(plik.begin(), plik.begin() + 4));
  f->SpeedButtonWymiar.Click();
  EXPECT_EQ(f->MenuWym.ListaWymiaruDr.Count(), 1);
}

// A post of C24, 10 x 20 cm, in two bars of 1.5 m, pinned at the base and
// held sideways at the top, under 30 kN at mid-height and 30 kN at the top
// (kmod = 0.8, load factor 1.0): the lower bar carries 60 kN, the upper
// 30 kN, and the sections use σc/fc,0,d = 3.0/12.92 = 0.232 and
// 1.5/12.92 = 0.116. The timber layer draws them in the capacity classes:
// the upper bar in the lowest (up to 0.2; the legend's entry 19 of the
// colour table, 150, 255, 255), the lower in the next (0.2 to 0.4; entry
// 17, 0, 198, 255). The capacity read-out at the middle of the lower bar
// reads "0,23"; the capacity list along the post lists the node between
// the bars twice, with each bar's value.
TEST_F(WymiarowanieDrewna, WarstwaNosnosciOdczytILista) {
  ASSERT_NO_FATAL_FAILURE(Drewno(10, 20));
  ASSERT_NO_FATAL_FAILURE(SlupDwaPrety(30));
  Zalozenia();
  auto f = OtworzOkno(folder_);
  wiadomosci.clear();
  f->SpeedButtonMenu.Click();
  Rysunek(*f).Clear();
  Wymiar(*f);
  ASSERT_TRUE(Stan().Drewno.TrybDrewna) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
  for (const auto& w : wiadomosci) ADD_FAILURE() << w.naglowek << ": " << w.tekst << " " << w.linia2;

  // The map: each bar's stretches in its class colour, by the bar's height
  // on the picture.
  KoloryPretowSlupa(*f, Kolor(0, 198, 255), Kolor(150, 255, 255));

  // The full menu offers the read-out, the ranges and the list.
  EXPECT_TRUE(f->MenuWym.OdczytNo.Visible());
  EXPECT_TRUE(f->MenuWym.PrzedzialDr.Visible());
  EXPECT_TRUE(f->MenuWym.ListaDr.Visible());
  Akcja<TFormOdczytNo>("TFormOdczytNo", [](TFormOdczytNo& d) { d.ButtonOK.Click(); });
  f->MenuWym.OdczytNo.Click();
  ASSERT_EQ(Stan().Listy.TrwaOdczyt, RodzajOdczytuWezlow::Nosnosci);
  EXPECT_TRUE(f->MenuWym.PokazOdczytyNo.Checked());
  // The click marks the place and ends the pick.
  Rysunek(*f).Clear();
  KliknijPret(*f, 1);
  EXPECT_TRUE(Narysowano(*f, "0,23"));
  EXPECT_FALSE(Stan().Rysunek.WyborWToku);

  // "Wykresy rzędnych" replaces the map by diagrams.
  Rysunek(*f).Clear();
  f->MenuWym.WykresyDr.Click();
  for (const ui::DrawOp* op : Rysunek(*f).OfKind(ui::DrawKind::LineTo)) EXPECT_NE(op->Pen.Width, 5);

  // "Skala rzędnych", offered with the diagrams: the largest utilisation
  // (the lower bar) stands 30 pixels sideways from the post at multiplier
  // 1 (value / largest value · 30 px · K), 60 pixels at 2 (the axes'
  // symbol in the corner, also blue, lies far off).
  EXPECT_TRUE(f->MenuWym.SkalaDr.Visible());
  auto najdalej = [&] {
    const Wyniki& w = Stan();
    const ui::Color czerwony = static_cast<ui::Color>(w.KoloryRysunku[KolorCzerwony]);
    const ui::Color niebieski = static_cast<ui::Color>(w.KoloryRysunku[KolorNiebieski]);
    const int y0 = std::min(Wezel(1).Y, Wezel(3).Y), y1 = std::max(Wezel(1).Y, Wezel(3).Y);
    int d = 0;
    for (const ui::DrawOp* op : Rysunek(*f).OfKind(ui::DrawKind::LineTo)) {
      if (op->Pen.Color != czerwony && op->Pen.Color != niebieski) continue;
      for (const ui::TPoint& p : op->Points)
        if (p.Y >= y0 && p.Y <= y1 && std::abs(p.X - Wezel(1).X) < 200) d = std::max(d, std::abs(p.X - Wezel(1).X));
    }
    return d;
  };
  EXPECT_NEAR(najdalej(), 30, 1);
  Akcja<TFormSkalaU>("TFormSkalaU", [](TFormSkalaU& d) {
    d.EditSkala.SetText("2");
    d.ButtonOk.Click();
  });
  Rysunek(*f).Clear();
  f->MenuWym.SkalaDr.Click();
  EXPECT_NEAR(najdalej(), 60, 1);
  EXPECT_EQ(Stan().WarstwyPretow.SkalaRzednychSt, 1);
  f->MenuWym.PrzedzialyDr.Click();
  EXPECT_FALSE(f->MenuWym.SkalaDr.Visible());
  f->MenuWym.WykresyDr.Click();

  Akcja<TFormProfil>("TFormProfil", [](TFormProfil& d) {
    d.CheckBoxOdc.SetChecked(true);
    d.ButtonOK.Click();
  });
  std::vector<std::string> linie;
  Akcja<TFormListy>("TFormListy", [&](TFormListy& l) {
    linie = l.Lista.Max;
    l.ButtonOK.Click();
  });
  f->MenuWym.ListaDr.Click();
  KliknijPret(*f, 1);
  KliknijPret(*f, 2);
  f->SpeedButtonZakoncz.Click();
  // Node, distance (m) and utilisation of each line.
  struct Linia {
    std::string wezel;
    double odleglosc;
    std::string wartosc;
  };
  const std::vector<Linia> oczekiwane{{"1", 0, "0,23"}, {"2", 1.5, "0,23"}, {"2", 1.5, "0,12"}, {"3", 3, "0,12"}};
  ASSERT_EQ(linie.size(), oczekiwane.size());
  for (std::size_t i = 0; i < linie.size(); ++i) {
    std::istringstream z(linie[i]);
    std::string wezel, l, v;
    z >> wezel >> l >> v;
    EXPECT_EQ(wezel, oczekiwane[i].wezel) << linie[i];
    EXPECT_NEAR(TekstNaLiczbe(Stan().Liczby, l), oczekiwane[i].odleglosc, 1e-9) << linie[i];
    EXPECT_EQ(v, oczekiwane[i].wartosc) << linie[i];
  }

  // "Stare miejsca": the lower bar taken as a bar of the old object (as the
  // member dialog's "Stary obiekt" marks it) is drawn over in fuchsia, two
  // pixels wider than the map's lines, with the note at the frame's corner.
  ASSERT_FALSE(Stan().Drewno.DaneDrewna.empty());
  Stan().Drewno.DaneDrewna[0].ObiektStary = 1;
  f->SpeedButtonWymiar.Click();
  ASSERT_TRUE(f->MenuWym.StareMiejsca.Visible());
  Rysunek(*f).Clear();
  f->MenuWym.StareMiejsca.Click();
  int stare = 0;
  for (const ui::DrawOp* op : Rysunek(*f).OfKind(ui::DrawKind::LineTo))
    if (op->Pen.Color == ui::clFuchsia && op->Pen.Width == 7) {
      ++stare;
      for (ui::TPoint p : op->Points) EXPECT_TRUE((p.X == Wezel(1).X && p.Y == Wezel(1).Y) || (p.X == Wezel(2).X && p.Y == Wezel(2).Y));
    }
  EXPECT_EQ(stare, 1);
  EXPECT_TRUE(Narysowano(*f, "Miejsca starego obiektu"));
}

// The same post under 150 kN at mid-height and 150 kN at the top: the
// lower bar carries 300 kN, σc = 300 kN / 200 cm² = 15 MPa, and uses
// 15 / 12.92 = 1.16 of its section (fc,0,d = 0.8 · 21 / 1.3), the upper
// 7.5 / 12.92 = 0.58. The layer marks the overloaded bar in the class
// above 1.0 (the capacity legend's last box: entry 5 of the colour table,
// 255, 60, 0), the upper in the 0.4 to 0.6 class (entry 15, 0, 146, 255).
// The member designed from the lower bar shows its section use in red and
// its report marks the compression check. The data read-out, offered with
// the full menu only, labels a picked bar with what its member data hold:
// the class of the material, no weakening and the default limit L/200 (a
// 10 x 20 cm rectangle has no lateral-torsional buckling length given and
// the task no construction length, so neither is written).
TEST_F(WymiarowanieDrewna, PrzeciazonyPretIOdczytDanych) {
  ASSERT_NO_FATAL_FAILURE(Drewno(10, 20));
  ASSERT_NO_FATAL_FAILURE(SlupDwaPrety(150));
  Zalozenia();
  auto f = OtworzOkno(folder_);
  wiadomosci.clear();
  Rysunek(*f).Clear();
  f->SpeedButtonWymiar.Click();
  ASSERT_TRUE(Stan().Drewno.TrybDrewna) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
  for (const auto& w : wiadomosci) ADD_FAILURE() << w.naglowek << ": " << w.tekst << " " << w.linia2;
  // Without the full menu there is no data read-out.
  EXPECT_FALSE(f->MenuWym.OdczytDanychDr.Visible());

  KoloryPretowSlupa(*f, Kolor(255, 60, 0), Kolor(0, 146, 255));

  // The member of the lower bar.
  Akcja<TFormWymiarDr>("TFormWymiarDr", [](TFormWymiarDr& d) { d.ButtonOK.Click(); });
  std::string przekroj;
  ui::Color kolorPrzekroju = ui::clWindowText;
  std::vector<std::string> raport;
  Akcja<TFormWynikSt>("TFormWynikSt", [&](TFormWynikSt& r) {
    przekroj = r.LabelPrz.Caption();
    kolorPrzekroju = r.LabelPrz.GetFont().Color;
    raport = Stan().BuforListy.Linie;
    r.ButtonOK.Click();
  });
  f->MenuWym.WymiarElemDr.Click();
  KliknijPret(*f, 1);
  f->SpeedButtonZakoncz.Click();
  EXPECT_EQ(przekroj, "1,16");
  EXPECT_EQ(kolorPrzekroju, ui::clRed);
  const double fcd = 0.8 * 21 / 1.3;
  EXPECT_NEAR(Stan().Drewno.Element.Rs, 15 / fcd, 1e-3);
  // The buckling analysis of the lower bar: pinned below, free to sway at
  // the middle node, where the upper bar continues it only by its
  // rotational stiffness 4·E·I/1,5 (β = k·L/(E·I) = 4): u·tan u = 4,
  // u = 1,2646, μ = π/u = 2,484 in the frame's plane (the strong axis,
  // i = 20/√12 cm): λ = 2,484·1,5/0,05774 = 64,5, λrel = 1,094 and, by
  // EN 1995-1-1 (6.27) for the PN-EN material, k = 0,5·(1 + 0,2·(λrel −
  // 0,3) + λrel²) = 1,1782, kc = 1/(k + √(k² − λrel²)) = 0,6193; the member
  // 1,1607/0,6193 = 1,874. Out of the plane the bar is held at both ends:
  // μ = 1, λ = 51,96, λrel = 0,8811, k = 0,9463, kc = 0,7744.
  const std::string sciskanie = "  Ściskanie:  Sc/fcd= 1,16";
  auto wiersz = std::find_if(raport.begin(), raport.end(),
                             [&](const std::string& l) { return l.find(sciskanie) != std::string::npos; });
  ASSERT_NE(wiersz, raport.end()) << ::testing::PrintToString(raport);
  EXPECT_NE(wiersz->find("(ZA DUŻO)"), std::string::npos) << *wiersz;
  for (const char* t : {"(miy)= 2,48", "(kc,z)= 0,7744"})
    EXPECT_TRUE(std::any_of(raport.begin(), raport.end(), [&](const std::string& l) { return l.find(t) != std::string::npos; }))
        << t << ::testing::PrintToString(raport);
  // The number after a text of the report.
  auto liczba = [&raport](const std::string& t) {
    for (const std::string& l : raport)
      if (const std::size_t i = l.find(t); i != std::string::npos) return TekstNaLiczbe(Stan().Liczby, l.substr(i + t.size(), 7));
    return -1.0;
  };
  EXPECT_NEAR(liczba("(kc,y)= "), 0.6193, 0.003);
  EXPECT_NEAR(liczba("  Nośność elementu: "), 1.874, 0.011);

  // The data read-out of the upper bar, every option ticked.
  f->SpeedButtonMenu.Click();
  f->SpeedButtonWymiar.Click();
  ASSERT_TRUE(f->MenuWym.OdczytDanychDr.Visible());
  Akcja<TFormOdczytDr>("TFormOdczytDr", [](TFormOdczytDr& d) {
    for (ui::CheckBox* b : {&d.CheckBoxKonst, &d.CheckBoxKlasa, &d.CheckBoxNetto, &d.CheckBoxZwich,
                            &d.CheckBoxStrzalka, &d.CheckBoxStary})
      b->SetChecked(true);
    d.ButtonOK.Click();
  });
  f->MenuWym.OdczytDanychDr.Click();
  EXPECT_EQ(Stan().Rysunek.KomunikatRysunku, "Odczyt danych - wybierz miejsca");
  KliknijPret(*f, 2);
  Rysunek(*f).Clear();
  f->SpeedButtonZakoncz.Click();
  EXPECT_TRUE(f->MenuWym.PokazOdczytyDr.Checked());
  for (const char* t : {"C24", "Bez osłabienia", "L/200"}) EXPECT_TRUE(Narysowano(*f, t)) << t;
  // A page carries the labels too, before its footer.
  {
    const std::vector<std::string> strona = TekstyStrony();
    EXPECT_LT(Indeks(strona, "C24"), Indeks(strona, "Zadanie: ")) << ::testing::PrintToString(strona);
    EXPECT_LT(Indeks(strona, "Zadanie: "), strona.size()) << ::testing::PrintToString(strona);
  }
  // With English chosen for prints the page's label says the description
  // file's line for "Bez osłabienia"; the screen keeps the Polish text.
  ASSERT_TRUE(ZapiszPlikTekstowy((folder_ / "OPISY.POL").string(), {"Klasa", "Bez osłabienia"}));
  ASSERT_TRUE(ZapiszPlikTekstowy((folder_ / "OPISY.ANG").string(), {"Class", "No weakening"}));
  Stan().Sufler.FolderProgramu = folder_.string();
  Stan().NaglowekZadania.JezykOpisow = 1;
  {
    const std::vector<std::string> strona = TekstyStrony();
    EXPECT_LT(Indeks(strona, "No weakening"), strona.size()) << ::testing::PrintToString(strona);
    EXPECT_EQ(Indeks(strona, "Bez osłabienia"), strona.size());
  }
  Rysunek(*f).Clear();
  f->PaintBoxSzkicPaint();
  EXPECT_TRUE(Narysowano(*f, "Bez osłabienia"));
  for (const std::string& t : Rysunek(*f).Texts())
    EXPECT_TRUE(t.rfind("Dł.zwich.", 0) != 0 && t.rfind("Dł.konstr.", 0) != 0) << t;
  EXPECT_FALSE(Narysowano(*f, "Stary obiekt"));
}

// ---- what the dispatch refuses ----

// The material of the solved steel column changed in .MAT before the
// window opens: each kind the design does not take is refused with its
// message, and no task file changes.
struct Odmowa {
  const char* nazwa;
  TRodzajMaterialu rodzaj;
  const char* norma;
  const char* tekst;
  const char* linia2;
};
// A failing case prints as its name.
void PrintTo(const Odmowa& p, std::ostream* os) { *os << p.nazwa; }

class DyspozycjaWymiarowania : public DrogaStali, public ::testing::WithParamInterface<Odmowa> {};

TEST_P(DyspozycjaWymiarowania, OdmowaZKomunikatem) {
  const Odmowa& o = GetParam();
  ASSERT_NO_FATAL_FAILURE(Slup({Staly}, 500));
  std::vector<TMaterial> m;
  PlikZadania mat(Plik("MAT"), sizeof(TMaterial));
  ASSERT_EQ(mat.CzytajWszystkie(m), StanPliku::Ok);
  m[0].Rodzaj = o.rodzaj;
  m[0].Norma.Ustaw(o.norma);
  m[0].Nazwa.Ustaw("Materiał");
  ASSERT_EQ(mat.ZapiszWszystkie(m), StanPliku::Ok);
  auto f = OtworzOkno(folder_);
  wiadomosci.clear();
  const auto przed = [&] {
    std::map<std::string, std::string> p;
    for (const auto& e : fs::directory_iterator(folder_))
      if (e.is_regular_file() && e.path().filename().string().rfind("Test.", 0) == 0) {
        std::ifstream s(e.path(), std::ios::binary);
        p[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(s), {});
      }
    return p;
  };
  const auto pliki = przed();
  f->SpeedButtonWymiar.Click();
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].naglowek, "UWAGA");
  EXPECT_EQ(wiadomosci[0].tekst, o.tekst);
  EXPECT_EQ(wiadomosci[0].linia2, o.linia2);
  EXPECT_TRUE(pokazane.empty()) << pokazane[0];
  EXPECT_FALSE(Stan().Stal.TrybStali);
  EXPECT_FALSE(Stan().Drewno.TrybDrewna);
  EXPECT_TRUE(przed() == pliki);
}

INSTANTIATE_TEST_SUITE_P(
    Materialy, DyspozycjaWymiarowania,
    ::testing::Values(Odmowa{"ZwyklyMaterial", TRodzajMaterialu::Inny, "", "Tego materiału nie wymiaruje", ""},
                      Odmowa{"BetonNiezbrojony", TRodzajMaterialu::BetonPN84, "", "Nie wymiaruje takiego betonu", "Zmień materiał"},
                      Odmowa{"BetonKomorkowy", TRodzajMaterialu::BetonLekki, "", "Nie wymiaruje takiego betonu", "Zmień materiał"},
                      Odmowa{"DrewnoStarejNormy", TRodzajMaterialu::Drewno, "PN-81/B-03150", "Nie wymiaruje dla tej normy",
                             "Zmień drewno na PN-EN"}),
    [](const ::testing::TestParamInfo<Odmowa>& i) { return std::string(i.param.nazwa); });

}  // namespace
}  // namespace qd6::wyniki::testy

namespace qd6::wyniki::testy {
namespace {

// "Wymiar" on a frame of bars alone, to no EN code (a material of no
// code), follows the remembered design choice: the hand-offs of footings
// and walls look for their outside programs, which the program folder
// lacks, and say so; bars ("4", the model has no second bars) or no choice
// at all (the bar design is the one item the menu would offer) go to the
// design dispatch, which refuses this material with its message.
TEST_F(DrogaStali, ZapamietanyWyborWymiarowania) {
  ASSERT_NO_FATAL_FAILURE(Slup({Staly}, 500));
  std::vector<TMaterial> m;
  PlikZadania mat(Plik("MAT"), sizeof(TMaterial));
  ASSERT_EQ(mat.CzytajWszystkie(m), StanPliku::Ok);
  m[0].Rodzaj = TRodzajMaterialu::Inny;
  m[0].Norma.Ustaw("");
  ASSERT_EQ(mat.ZapiszWszystkie(m), StanPliku::Ok);
  // The choice is kept in a registry of this test's own: the tests that
  // run beside it read theirs.
  const RejestrTestu rejestr((folder_ / "registry.ini").string());
  const std::string klucz = std::string(KluczBazowy) + "\\MAIN";
  for (const char* wybor : {"5", "9", "4", ""}) {
    ASSERT_TRUE(ZapiszTekstRejestru(klucz, "Stopa", wybor));
    NowyProgramWynikow();
    auto f = OtworzOkno(folder_);
    wiadomosci.clear();
    f->SpeedButtonWymiar.Click();
    const bool pretowe = wybor[0] == '4' || wybor[0] == 0;
    ASSERT_EQ(wiadomosci.size(), 1u) << wybor;
    EXPECT_EQ(wiadomosci[0].tekst, pretowe            ? "Tego materiału nie wymiaruje"
                                   : wybor[0] == '5' ? "Brak aplikacji BRENNIK.EXE"
                                                     : "Brak aplikacji MORVAT.EXE")
        << wybor;
  }
}

}  // namespace
}  // namespace qd6::wyniki::testy
