// The key table of the main window, typed while "Zamknij" holds the focus
// (through the form's key routing: preview, key down, key press, key up):
// what each key does, and whether the sketch is drawn again after it. The
// settings the keys D and F open, and the status panels that open them.
#include <array>
#include <cmath>
#include <functional>
#include <tuple>

#include "komunikaty/okno_wartosci.h"
#include "common/plik_tekstowy.h"
#include "common/rejestr.h"
#include "editor/edycja/fragmenty.h"
#include "editor/okno/edycja/fragmenty_okna.h"
#include "editor/okno/obciazenia/obciazenia_okna.h"
#include "editor/okno/nowy/podklad_cad_okna.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/obciazenia/rysunek_obciazen.h"
#include "editor/okno/podpory/podpory_okna.h"
#include "editor/okno/okno_formatu.h"
#include "editor/okno/tests/okno_testowe.h"
#include "editor/okno/przekroje/dialogi_przekrojow.h"
#include "editor/okno/przekroje/przekroje_okna.h"
#include "ui/aplikacja.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {
namespace {

class Klawisze : public TestOkna {
 protected:
  void TearDown() override {
    ui::App().ModalHandler = nullptr;
    TestOkna::TearDown();
  }
  std::unique_ptr<TFormDane> OtworzRame() {
    EXPECT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
    auto f = std::make_unique<TFormDane>(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f->SetVisible(true);
    return f;
  }
  // Whether the bars were drawn since the canvas was last cleared.
  static bool Narysowano(TFormDane& f) {
    auto& c = dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
    for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::LineTo))
      if (o->Pen.Color == StanEdytora().Rysunek.KolorGranatowy) return true;
    return false;
  }
  static void Wyczysc(TFormDane& f) { dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas()).Clear(); }
  // The one-value dialog answered with `wpisz` and OK; its caption noted.
  void Odpowiedz(const std::string& wpisz, std::string* naglowek = nullptr) {
    ui::App().ModalHandler = [wpisz, naglowek](ui::Form& f) {
      auto& o = dynamic_cast<TFormOdchylka&>(f);
      if (naglowek) *naglowek = o.Caption() + "|" + o.Label1.Caption() + "|" + o.EditOdchylka.Text();
      o.EditOdchylka.SetText(wpisz);
      o.ButtonOK.Click();
    };
  }
};

// One row of the key table: the key as it arrives (Ctrl+letter as its
// control character), what must have changed afterwards, and whether the
// sketch is drawn again after the key.
struct Wiersz {
  const char* nazwa;
  ui::KeyChar znak;
  ui::ShiftState shift;
  std::function<bool(TFormDane&)> przed;  // a state read before the key
  std::function<bool(TFormDane&, bool)> po;  // the change, given the state before
  bool rysuje;
};

// Ctrl+I with the CAD underlay shown grows the size of its point marks by
// one, from 8 back to 0; with the underlay hidden it leaves them alone.
TEST_F(Klawisze, CtrlIGrowsTheUnderlaysPointMarks) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  const std::vector<TLiniaCAD> linie = {{0, 0, 6, 0}, {0, 0, 0, 4}};
  ASSERT_EQ(PlikZadania((folder_ / "Test.CAD").string(), sizeof(TLiniaCAD)).ZapiszWszystkie(linie), StanPliku::Ok);
  auto f = std::make_unique<TFormDane>(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f->SetVisible(true);
  ASSERT_TRUE(StanEdytora().Widok.PokazCAD) << "a plane model shows its underlay";
  std::uint8_t& punkty = StanEdytora().Naglowek().PunktyCAD;
  for (const auto& [przed, po] : {std::pair{0, 1}, {7, 8}, {8, 0}}) {
    punkty = static_cast<std::uint8_t>(przed);
    Klawisz(*f, 9, ui::ssCtrl);
    EXPECT_EQ(punkty, po) << przed;
  }
  f->PodkladCAD->PokazCAD.Click();
  ASSERT_FALSE(StanEdytora().Widok.PokazCAD);
  punkty = 5;
  Klawisz(*f, 9, ui::ssCtrl);
  EXPECT_EQ(punkty, 5);
}

TEST_F(Klawisze, EachKeyOfTheTableDoesItsCommand) {
  const auto nic = [](TFormDane&) { return false; };
  const auto zawsze = [](TFormDane&, bool) { return true; };
  int symbole = 0;
  const Wiersz tabela[] = {
      {"M toggles the load labels' description", 'm', 0, [](TFormDane& f) { return f.BezOpisu; },
       [](TFormDane& f, bool b) { return f.BezOpisu != b; }, true},
      {"Enter steps the load labels' position", '\r', 0, nic,
       [](TFormDane& f, bool) { return f.PolozenieOpisowObciazen == 1; }, true},
      {"P toggles the support icons", 'p', 0, [](TFormDane& f) { return f.PokazIkonyPodpor.Checked(); },
       [](TFormDane& f, bool b) { return f.PokazIkonyPodpor.Checked() != b; }, true},
      {"Y toggles the node numbers", 'y', 0, [](TFormDane& f) { return f.NumeryWezlowPok.Checked(); },
       [](TFormDane& f, bool b) { return f.NumeryWezlowPok.Checked() != b; }, true},
      {"Ctrl+N toggles the node icons", 14, ui::ssCtrl, [](TFormDane& f) { return f.PokazWezly.Checked(); },
       [](TFormDane& f, bool b) { return f.PokazWezly.Checked() != b; }, true},
      {"+ enlarges the symbols", '+', 0,
       [&symbole](TFormDane&) {
         symbole = StanEdytora().Rysunek.PowiekszenieSymboli;
         return false;
       },
       [&symbole](TFormDane&, bool) { return StanEdytora().Rysunek.PowiekszenieSymboli == symbole + 1; }, true},
      {"Ctrl+X doubles the zoom", 24, ui::ssCtrl, nic, [](TFormDane&, bool) { return StanEdytora().Widok.Powiekszenie == 2; },
       true},
      {"X is 1 : 1 again", 'x', 0, nic, [](TFormDane&, bool) { return StanEdytora().Widok.Powiekszenie == 1; }, true},
      {"Z starts the zoom by window", 'z', 0, nic, [](TFormDane& f, bool) { return f.TrybPowiekszaniaOknem; },
       true},
      {"Ctrl+Z starts the zoom by clicks", 26, ui::ssCtrl, nic,
       [](TFormDane& f, bool) { return f.TrybPowiekszaniaKlikiem; }, false},
      {"S toggles the shrunk elements", 's', 0, [](TFormDane& f) { return f.Skurczone.Checked(); },
       [](TFormDane& f, bool b) { return f.Skurczone.Checked() != b; }, true},
      {"A without an underlay does nothing", 'a', 0, nic, zawsze, false},
      {"G toggles the thicknesses on the sketch", 'g', 0, [](TFormDane&) { return StanEdytora().Rysunek.PokazGrubosci; },
       [](TFormDane& f, bool b) {
         return StanEdytora().Rysunek.PokazGrubosci != b && f.PrzekrojeIGrubosci->PokazGrub.Checked() != b;
       },
       true},
      // Pressures "Wektory" become "Słupki"; temperatures and shrinkage
      // "Kolory" become "Wektory".
      {"Ctrl+D steps the display of pressures, temperatures and shrinkage", 4, ui::ssCtrl,
       [](TFormDane& f) {
         return StanEdytora().Rysunek.PokazCisnien == 4 && StanEdytora().Rysunek.PokazTemperatur == 1 && StanEdytora().Rysunek.PokazSkurczu == 1 &&
                f.ObciazeniaStatyczne->WektoryCis.Checked();
       },
       [](TFormDane& f, bool b) {
         return b && StanEdytora().Rysunek.PokazCisnien == 2 && StanEdytora().Rysunek.PokazTemperatur == 4 && StanEdytora().Rysunek.PokazSkurczu == 4 &&
                f.ObciazeniaStatyczne->SlupkiCis.Checked() && f.ObciazeniaStatyczne->WektoryTer.Checked() &&
                f.ObciazeniaStatyczne->WektorySkurcz.Checked() && !f.ObciazeniaStatyczne->WektoryCis.Checked();
       },
       true},
      {"Ctrl+K outside shells starts no pick", 11, ui::ssCtrl, nic,
       [](TFormDane& f, bool) { return !f.SpeedButtonZakoncz.Visible() && !f.TrybWyboru; }, true},
      {"J is not followed by a drawing", 'j', 0, nic, zawsze, false},
      {"T toggles the subsoil on the sketch", 't', 0,
       [](TFormDane& f) { return f.Podpory->Podloze.PokazIkonyPodloza.Checked(); },
       [](TFormDane& f, bool b) { return f.Podpory->Podloze.PokazIkonyPodloza.Checked() != b; }, true},
      {"W without the load-case arrows", 'w', 0, nic, zawsze, false},
      {"Ctrl+B outside plates and shells", 2, ui::ssCtrl, nic, zawsze, false},
      {"an unbound key is followed by a drawing", '#', 0, nic, zawsze, true},
  };
  auto f = OtworzRame();
  for (const Wiersz& w : tabela) {
    SCOPED_TRACE(w.nazwa);
    // The zoom modes end before the next row.
    if (f->TrybPowiekszaniaKlikiem) f->ZakonczPowiekszanieKlikiem();
    if (f->SpeedButtonZakoncz.Visible()) f->SpeedButtonZakoncz.Click();
    const bool przed = w.przed(*f);
    Wyczysc(*f);
    Klawisz(*f, w.znak, w.shift);
    EXPECT_TRUE(w.po(*f, przed));
    // S and G redraw through their own commands; every other row draws only
    // through the table's repaint.
    if (w.znak != 's' && w.znak != 'g') { EXPECT_EQ(Narysowano(*f), w.rysuje); }
  }
}

// "+" and "-" size the bars' axis arrows while the section display draws
// them ("Pokaż przekrój.." with "Układ" ticked), the support symbols
// otherwise; neither goes below 1. The painter draws the arrows 20 pixels
// times the size: the label at the arrow's tip moves 20 pixels along the
// axis with each "+".
TEST_F(Klawisze, PlusAndMinusSizeTheBarAxesWhileTheSectionDisplayDrawsThem) {
  auto f = OtworzRame();
  ui::App().ModalHandler = [](ui::Form& d) {
    if (auto* p = dynamic_cast<TFormPrzekroj*>(&d)) {
      if (!p->CheckBoxUklad.Checked()) p->CheckBoxUklad.Click();
      p->ButtonOK.Click();
    }
  };
  f->PrzekrojeIGrubosci->PokazPrz.Click();
  ui::App().ModalHandler = nullptr;
  ASSERT_TRUE(E().Przekroje.UkladyWspPretow);
  auto etykieta = [&](ui::KeyChar k) {
    Wyczysc(*f);
    Klawisz(*f, k);
    const ui::DrawOp* o = dynamic_cast<ui::RecordingCanvas&>(f->PaintBoxSzkic.Canvas()).FindText("x`");
    return o ? o->Points.at(0) : ui::TPoint{-10000, -10000};
  };
  const ui::TPoint p1 = etykieta('#');  // an unbound key only repaints
  ASSERT_NE(p1.X, -10000) << "no bar axes drawn";
  const ui::TPoint p2 = etykieta('+'), p3 = etykieta('+');
  EXPECT_EQ(E().Rysunek.PowiekszenieOsi, 3);
  EXPECT_EQ(E().Rysunek.PowiekszenieSymboli, 1);
  EXPECT_NEAR(std::hypot(p2.X - p1.X, p2.Y - p1.Y), 20, 1.5);
  EXPECT_NEAR(std::hypot(p3.X - p1.X, p3.Y - p1.Y), 40, 1.5);
  for (int i = 0; i < 4; ++i) Klawisz(*f, '-');
  EXPECT_EQ(E().Rysunek.PowiekszenieOsi, 1);
  EXPECT_EQ(etykieta('#'), p1);
  // Without the axes the supports grow.
  E().Przekroje.UkladyWspPretow = false;
  Klawisz(*f, '+');
  EXPECT_EQ(E().Rysunek.PowiekszenieSymboli, 2);
  EXPECT_EQ(E().Rysunek.PowiekszenieOsi, 1);
}

// V shows the local axes of the bars (the plane frame's bars all have them;
// seen in their plane, x` and y`, the z` towards the viewer has no length
// on the sketch), Ctrl+V keeps only y`, V again takes them away; "+"
// lengthens the arrows from 20 to 40 pixels while they are shown.
TEST_F(Klawisze, VAndCtrlVShowTheBarAxes) {
  auto f = OtworzRame();
  // The labels of one drawing after the key: the unbound "#" draws again.
  auto napisy = [&](ui::KeyChar k, ui::ShiftState s = 0) {
    Klawisz(*f, k, s);
    Wyczysc(*f);
    Klawisz(*f, '#');
    auto& c = dynamic_cast<ui::RecordingCanvas&>(f->PaintBoxSzkic.Canvas());
    std::array<int, 3> n{};
    for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::TextOut)) {
      if (o->Text == "x`") ++n[0];
      if (o->Text == "y`") ++n[1];
      if (o->Text == "z`") ++n[2];
    }
    return n;
  };
  const int prety = E().LiczbaPretow();
  ASSERT_GT(prety, 0);
  EXPECT_EQ(napisy('#'), (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(napisy('v'), (std::array<int, 3>{prety, prety, 0}));
  EXPECT_TRUE(f->UkladyBelek.Checked());
  const ui::TPoint p1 = dynamic_cast<ui::RecordingCanvas&>(f->PaintBoxSzkic.Canvas()).FindText("x`")->Points.at(0);
  napisy('+');
  EXPECT_EQ(E().Rysunek.PowiekszenieOsi, 2);
  EXPECT_EQ(E().Rysunek.PowiekszenieSymboli, 1);
  const ui::TPoint p2 = dynamic_cast<ui::RecordingCanvas&>(f->PaintBoxSzkic.Canvas()).FindText("x`")->Points.at(0);
  EXPECT_NEAR(std::hypot(p2.X - p1.X, p2.Y - p1.Y), 20, 1.5);
  EXPECT_EQ(napisy(22, ui::ssCtrl), (std::array<int, 3>{0, prety, 0}));
  EXPECT_TRUE(f->TylkoZBelek.Checked());
  EXPECT_EQ(napisy('v'), (std::array<int, 3>{0, 0, 0}));
  EXPECT_FALSE(f->UkladyBelek.Checked());
  EXPECT_FALSE(f->TylkoZBelek.Checked());
}

// Ctrl+G steps the thickness display "Kolory", "Słupki", "Brzegi" and back;
// Ctrl+T the subgrade display "Kolory", "Kreski", "Słupki", "Brzegi" and
// back, kept in the settings as MAIN "Grunt"; Ctrl+P steps "tylko Ściany"
// to the whole model.
TEST_F(Klawisze, CtrlGAndCtrlTStepTheDisplaysInTurn) {
  auto f = OtworzRame();
  PrzekrojeOkna& g = *f->PrzekrojeIGrubosci;
  ASSERT_TRUE(g.KoloryG.Checked());
  const std::pair<ui::MenuItem*, const char*> grubosci[] = {{&g.SlupkiG, "Słupki"}, {&g.LinieG, "Brzegi"},
                                                             {&g.KoloryG, "Kolory"}};
  for (const auto& [pozycja, nazwa] : grubosci) {
    SCOPED_TRACE(nazwa);
    Klawisz(*f, 7, ui::ssCtrl);
    EXPECT_TRUE(pozycja->Checked());
    EXPECT_EQ(pozycja->Caption(), nazwa);
  }
  OknoPodloza& p = f->Podpory->Podloze;
  p.KoloryPod.Click();
  const std::tuple<ui::MenuItem*, const char*, const char*> podloze[] = {
      {&p.KreskiPod, "Kreski", "4"}, {&p.SlupkiPod, "Słupki", "2"}, {&p.LiniePod, "Brzegi", "3"},
      {&p.KoloryPod, "Kolory", "1"}};
  for (const auto& [pozycja, nazwa, kod] : podloze) {
    SCOPED_TRACE(nazwa);
    Klawisz(*f, 20, ui::ssCtrl);
    EXPECT_TRUE(pozycja->Checked());
    EXPECT_EQ(pozycja->Caption(), nazwa);
    std::string t;
    EXPECT_TRUE(CzytajTekstRejestru("SOFTWARE\\QD6\\Setup\\MAIN", "Grunt", t));
    EXPECT_EQ(t, kod);
  }
  // Ctrl+P on a walls-only fragment gives the whole model back.
  f->Fragmenty->TylkoSciany.SetChecked(true);
  Klawisz(*f, 16, ui::ssCtrl);
  EXPECT_TRUE(f->Fragmenty->CalyModelFrag.Checked());
  EXPECT_FALSE(f->Fragmenty->TylkoSciany.Checked());
}

// C gives the whole model back while a saved fragment (the beam alone) is
// shown, and then nothing more.
TEST_F(Klawisze, CShowsTheWholeModelInPlaceOfAFragment) {
  auto f = OtworzRame();
  ASSERT_TRUE(ZapiszPlikTekstowy(Plik("FRA"), {"Rygiel", "12", "B0", "B1", "B0"}));
  f->Fragmenty->PokazZapisany(1);
  ASSERT_TRUE(FragmentPokazany(E()));
  ASSERT_EQ(E().WidocznePrety, (std::vector<std::uint8_t>{0, 1, 0}));
  Klawisz(*f, 'c');
  EXPECT_FALSE(FragmentPokazany(E()));
  EXPECT_EQ(E().WidocznePrety, (std::vector<std::uint8_t>{1, 1, 1}));
  Klawisz(*f, 'C');
  EXPECT_EQ(E().WidocznePrety, (std::vector<std::uint8_t>{1, 1, 1}));
}

// D and the status panel "Odchyłka: " open the pick tolerance " Wybór":
// 0 becomes 0.01 with a message, more than 0.1 asks whether to keep it
// ("Nie" gives 0.1), a positive value is taken and lifts the shortest bar
// length; the panel shows the new tolerance.
TEST_F(Klawisze, PickToleranceFromDAndItsPanel) {
  auto f = OtworzRame();
  std::string dialog;
  Odpowiedz("0,05", &dialog);
  Klawisz(*f, 'd');
  EXPECT_EQ(dialog, " Wybór|Odchyłka od linii|0,01 m");
  EXPECT_FLOAT_EQ(E().Naglowek().Odchylka, 0.05f);
  EXPECT_FLOAT_EQ(E().Naglowek().DlugoscMinimalna, 0.05f);
  EXPECT_EQ(f->StatusBar1.Panels[9].Text, "Odchyłka: 0,05m");
  Odpowiedz("0");
  KliknijPanel(*f, 9);
  EXPECT_TRUE(BylKomunikat("Przyjęto odchyłkę 0,01 m"));
  EXPECT_FLOAT_EQ(E().Naglowek().Odchylka, 0.01f);
  EXPECT_FLOAT_EQ(E().Naglowek().DlugoscMinimalna, 0.05f) << "the bar length is never lowered";
  for (auto [zostaw, oczekiwana] : {std::pair{false, 0.1f}, std::pair{true, 0.25f}}) {
    odpowiedzi_.push_back(zostaw);
    Odpowiedz("0,25");
    Klawisz(*f, 'D');
    EXPECT_TRUE(BylKomunikat("Odchyłka większa od 0,1 m"));
    EXPECT_FLOAT_EQ(E().Naglowek().Odchylka, oczekiwana);
  }
  Odpowiedz("-1");
  Klawisz(*f, 'd');
  EXPECT_FLOAT_EQ(E().Naglowek().Odchylka, 0.25f) << "a negative tolerance is ignored";
}

// A dialog that ends the running pick ends its prompt too: "Opis pręta"
// writes "Opis pręta" in the prompt panel; F and OK of the number format
// end the pick, and the panel is empty with "Zakończ" gone.
TEST_F(Klawisze, NumberFormatDuringAPickEndsItsPrompt) {
  auto f = OtworzRame();
  ui::MenuItem* opis = f->PopupMenuPokaz.Find("OpisBelki");
  ASSERT_NE(opis, nullptr);
  opis->Click();
  ASSERT_TRUE(f->TrybWyboru);
  ASSERT_GT(f->StatusBar1.Panels.size(), 7u);
  ASSERT_FALSE(f->StatusBar1.Panels[7].Text.empty());
  ui::App().ModalHandler = [](ui::Form& okno) { dynamic_cast<TFormFormat&>(okno).ButtonOK.Click(); };
  Klawisz(*f, 'f');
  EXPECT_FALSE(f->TrybWyboru);
  EXPECT_FALSE(f->SpeedButtonZakoncz.Visible());
  EXPECT_EQ(f->StatusBar1.Panels[7].Text, "");
  EXPECT_EQ(f->TekstPolecenia, "");
}

// F and the status panel "Format" open the number format: a new task shows
// the variable format and the threshold 1e-6f as exponent -7; "Stały" with
// 3 decimals, the exponent lowered by the arrow and the point as the sign
// reach the task file, the settings and the panel.
TEST_F(Klawisze, NumberFormatFromFAndItsPanel) {
  auto f = OtworzRame();
  struct Widziane {
    bool zmienny = false, listaWidoczna = true;
    std::string wykladnik;
  } w;
  ui::App().ModalHandler = [&w](ui::Form& okno) {
    auto& d = dynamic_cast<TFormFormat&>(okno);
    w.zmienny = d.RadioButtonZm.Checked();
    w.listaWidoczna = d.ComboBoxMiejsc.Visible();
    w.wykladnik = d.EditZero.Text();
    d.RadioButtonSt.SetChecked(true);
    EXPECT_TRUE(d.ComboBoxMiejsc.Visible());
    EXPECT_EQ(d.ComboBoxMiejsc.Text(), "2") << "a variable format offers 2 decimals";
    d.ComboBoxMiejsc.UserSelect(3);
    d.UpDownZero.UserClick(ui::btPrev);
    d.RadioButtonKr.SetChecked(true);
    d.ButtonOK.Click();
  };
  Klawisz(*f, 'f');
  EXPECT_TRUE(w.zmienny);
  EXPECT_FALSE(w.listaWidoczna);
  EXPECT_EQ(w.wykladnik, "-7");
  TNaglowekZadania h{};
  ASSERT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  EXPECT_EQ(h.MiejscaSzkicu, 3);
  EXPECT_EQ(h.MiejscaListy, -1) << "the sums' format is another byte";
  // Exponent -8: 1 divided by ten seven times in single precision.
  float prog = 1.0f;
  for (int i = 0; i < 7; ++i) prog = static_cast<float>(prog / 10.0);
  EXPECT_EQ(h.LiczbaMinimalna, prog);
  bool kropka = false;
  EXPECT_TRUE(CzytajFlageRejestru("SOFTWARE\\QD6\\Setup\\CLOSE", "Kropka", kropka) && kropka);
  EXPECT_TRUE(E().Liczby.KropkaDziesietna);
  EXPECT_EQ(f->StatusBar1.Panels[10].Text, "Format stały(3)");
  // Opened again from its panel it shows what was stored; "Anuluj" keeps it.
  ui::App().ModalHandler = [&w](ui::Form& okno) {
    auto& d = dynamic_cast<TFormFormat&>(okno);
    w.zmienny = d.RadioButtonZm.Checked();
    w.wykladnik = d.EditZero.Text();
    d.RadioButtonPr.SetChecked(true);
    d.SpeedButtonAnuluj.Click();
  };
  KliknijPanel(*f, 10);
  EXPECT_FALSE(w.zmienny);
  EXPECT_EQ(w.wykladnik, "-8");
  EXPECT_TRUE(CzytajFlageRejestru("SOFTWARE\\QD6\\Setup\\CLOSE", "Kropka", kropka) && kropka);
}

// The stored format is the one shown: a tolerance of 0,0125 m reads
// "0,0125" in the variable format and "0,013" (rounded to 3 decimals) once
// "Stały" with 3 decimals is chosen, at once and again after the task is
// opened anew from its file.
TEST_F(Klawisze, StoredNumberFormatIsShown) {
  auto f = OtworzRame();
  std::string widziany;
  Odpowiedz("0,0125");
  Klawisz(*f, 'd');
  ASSERT_FLOAT_EQ(E().Naglowek().Odchylka, 0.0125f);
  ui::App().ModalHandler = [](ui::Form& okno) {
    auto& d = dynamic_cast<TFormFormat&>(okno);
    d.RadioButtonSt.SetChecked(true);
    d.ComboBoxMiejsc.UserSelect(3);
    d.ButtonOK.Click();
  };
  Klawisz(*f, 'f');
  Odpowiedz("0,0125", &widziany);
  Klawisz(*f, 'd');
  EXPECT_EQ(widziany, " Wybór|Odchyłka od linii|0,013 m") << "the format chosen takes effect at once";
  f.reset();
  NowyStart();
  UstawZadanie(StanEdytora(), (folder_ / "Test").string());
  auto g = std::make_unique<TFormDane>(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  g->SetVisible(true);
  Odpowiedz("0,0125", &widziany);
  Klawisz(*g, 'd');
  EXPECT_EQ(widziany, " Wybór|Odchyłka od linii|0,013 m") << "the stored format is shown on opening";
}

// The exponent field: Enter on an empty field gives -6, on -2 or 5 gives -3;
// the upper arrow on -3 stays at -3.
TEST_F(Klawisze, NumberFormatExponentBounds) {
  auto f = OtworzRame();
  std::vector<std::string> wyniki;
  ui::App().ModalHandler = [&wyniki](ui::Form& okno) {
    auto& d = dynamic_cast<TFormFormat&>(okno);
    for (const char* t : {"", "-2", "5"}) {
      d.EditZero.SetText(t);
      d.PressKey(&d.EditZero, ui::VK_RETURN, 0, '\r');
      wyniki.push_back(d.EditZero.Text());
    }
    d.EditZero.SetText("-3");
    d.UpDownZero.UserClick(ui::btNext);
    wyniki.push_back(d.EditZero.Text());
    d.SpeedButtonAnuluj.Click();
  };
  Klawisz(*f, 'F');
  EXPECT_EQ(wyniki, (std::vector<std::string>{"-6", "-3", "-3", "-3"}));
}

}  // namespace
}  // namespace qd6::edytor::test
