// "Pokaż typ" of the supports menu: the supports of the type chosen are
// marked on the sketch (a square of ±5 pixels round each node) while its
// dialog shows it, an unused type says "Nieużywany typ podpory"; and the
// lines that describe a type on pictures and paper.
#include <string>

#include "editor/okno/okno_dane.h"
#include "editor/okno/widok.h"
#include "editor/okno/podpory/dialogi_podpor.h"
#include "editor/okno/podpory/podpory_okna.h"
#include "editor/okno/podpory/rysunek_typu_podpory.h"
#include "editor/podpory/podpory.h"
#include "editor/okno/podpory/tests/okno_podpor_test.h"
#include "komunikaty/komunikat_sufler.h"
#include "editor/porady.h"
#include "ui/aplikacja.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {
namespace {

class TypPodporyRysunek : public PlytaNaSlupach {
 protected:
  // Type 1 at node 1, type 2 at node 9, type 3 used by none; all rigid.
  void Podpory() {
    Edytor& e = E();
    std::vector<TTypPodpory> typy(3);
    for (int k = 0; k < 3; ++k) {
      typy[k].Rodzaj = kPodporaSztywna;
      typy[k].Stopnie[2] = 1;
      typy[k].Nazwa.Ustaw("Sztywna " + std::to_string(k + 1));
    }
    ASSERT_EQ(e.Pliki().TYP.ZapiszWszystkie(typy), StanPliku::Ok);
    std::vector<TPodpora> pod(2);
    pod[0].Wezel = 1, pod[0].Typ = 1, pod[0].Stopnie[2] = 1;
    pod[1].Wezel = 9, pod[1].Typ = 2, pod[1].Stopnie[2] = 1;
    ASSERT_EQ(e.Pliki().POD.ZapiszWszystkie(pod), StanPliku::Ok);
    e.Naglowek().LiczbaPodpor = 2;
    ASSERT_TRUE(ZapiszNaglowekZadania(StanEdytora()));
  }
};

TEST_F(TypPodporyRysunek, SupportsOfTheChosenTypeAreMarked) {
  ASSERT_NO_FATAL_FAILURE(Podpory());
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  auto kwadrat = [&](int n) {
    const ui::TPoint q = StanEdytora().Widok.PunktyWezlow[n - 1];
    for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::Rectangle))
      if (o->Pen.Width == 3 && o->Rect.Left == q.X - 5 && o->Rect.Top == q.Y - 5 && o->Rect.Right == q.X + 5 &&
          o->Rect.Bottom == q.Y + 5)
        return true;
    return false;
  };
  bool przy1 = true, przy9 = false, nieuzywany = false;
  int dialogi = 0;
  ui::App().ModalHandler = [&](ui::Form& d) {
    ++dialogi;
    if (dialogi == 1) przy1 = kwadrat(1), przy9 = kwadrat(9);
    else nieuzywany = c.FindText("Nieużywany typ podpory") != nullptr;
    d.SetModalResult(ui::mrOk);
  };
  auto& menu = f.Podpory->PopupMenuPodpory;
  menu.OnPopup(&menu);
  ASSERT_TRUE(f.Podpory->PokazOpisPodp.Visible());
  ASSERT_EQ(f.Podpory->PokazOpisPodp.Count(), 3);
  EXPECT_EQ(f.Podpory->PokazOpisPodp.Items(1)->Caption(), "2.Sztywna 2");
  c.Clear();
  f.Podpory->PokazOpisPodp.Items(1)->Click();
  c.Clear();
  f.Podpory->PokazOpisPodp.Items(2)->Click();
  ui::App().ModalHandler = nullptr;
  EXPECT_EQ(dialogi, 2);
  EXPECT_FALSE(przy1);
  EXPECT_TRUE(przy9);
  EXPECT_TRUE(nieuzywany);
}

// "Pokaż typ" of type 1: while its dialog is open the sketch names it in
// green, "  Typ podpory nr 1  "; type 2 is not named, and once the dialog
// has closed neither is type 1.
TEST_F(TypPodporyRysunek, TypeOneIsNamedWhileItsDialogShowsIt) {
  ASSERT_NO_FATAL_FAILURE(Podpory());
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  std::vector<bool> nazwany;
  ui::App().ModalHandler = [&](ui::Form& d) {
    const ui::DrawOp* t = c.FindText("  Typ podpory nr 1  ");
    nazwany.push_back(t != nullptr && t->Font.Color == ui::RGB(0, 128, 0));
    d.SetModalResult(ui::mrOk);
  };
  auto& menu = f.Podpory->PopupMenuPodpory;
  menu.OnPopup(&menu);
  for (int typ : {0, 1}) {
    c.Clear();
    f.Podpory->PokazOpisPodp.Items(typ)->Click();
  }
  ui::App().ModalHandler = nullptr;
  EXPECT_EQ(nazwany, (std::vector<bool>{true, false}));
  c.Clear();
  f.Przerysuj();
  EXPECT_EQ(c.FindText("  Typ podpory nr 1  "), nullptr);
}

// "Odczyt typu" at node 1 (no node system: 0°) marks the supports of its
// type that are turned as it is: node 9 whose system points along +X (0°)
// and node 7 turned by 0,005° are marked; node 3 whose system points along
// +Y (90°) is not.
TEST_F(TypPodporyRysunek, OnlySupportsTurnedAsThePickedOneAreMarked) {
  Edytor& e = E();
  std::vector<TTypPodpory> typy(1);
  typy[0].Rodzaj = kPodporaSztywna;
  typy[0].Stopnie[2] = 1;
  typy[0].Nazwa.Ustaw("Sztywna Z");
  ASSERT_EQ(e.Pliki().TYP.ZapiszWszystkie(typy), StanPliku::Ok);
  const std::int32_t w1 = Wezel(0, 0), w3 = Wezel(2, 0), w7 = Wezel(0, 2), w9 = Wezel(2, 2);
  std::vector<TPodpora> pod(4);
  const std::int32_t wezly[4] = {w1, w3, w7, w9};
  for (int k = 0; k < 4; ++k) pod[k].Wezel = wezly[k], pod[k].Typ = 1, pod[k].Stopnie[2] = 1;
  ASSERT_EQ(e.Pliki().POD.ZapiszWszystkie(pod), StanPliku::Ok);
  std::vector<TUkladWezla> u(3);
  u[0].Wezel = w3, u[0].Rodzaj = RodzajUkladuWezla::JedenPunkt;
  u[0].Punkt1[0] = 2, u[0].Punkt1[1] = 1;  // from (2, 0) along +Y
  u[1].Wezel = w7, u[1].Rodzaj = RodzajUkladuWezla::Katy, u[1].KatZ = 0.005f;
  u[2].Wezel = w9, u[2].Rodzaj = RodzajUkladuWezla::JedenPunkt;
  u[2].Punkt1[0] = 3, u[2].Punkt1[1] = 2;  // from (2, 2) along +X
  ASSERT_EQ(e.Pliki().KIW.ZapiszWszystkie(u), StanPliku::Ok);
  e.Naglowek().LiczbaPodpor = 4;
  ASSERT_TRUE(ZapiszNaglowekZadania(StanEdytora()));
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  f.SpeedButtonMenu.SetDown(true);
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  auto kwadrat = [&](std::int32_t n) {
    const ui::TPoint q = E().Widok.PunktyWezlow[n - 1];
    for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::Rectangle))
      if (o->Pen.Width == 3 && o->Rect.Left == q.X - 5 && o->Rect.Top == q.Y - 5) return true;
    return false;
  };
  std::vector<bool> oznaczone;
  int dialogi = 0;
  ui::App().ModalHandler = [&](ui::Form& d) {
    ++dialogi;
    for (std::int32_t n : wezly) oznaczone.push_back(kwadrat(n));
    d.SetModalResult(ui::mrOk);
  };
  auto& menu = f.Podpory->PopupMenuPodpory;
  menu.OnPopup(&menu);
  ASSERT_TRUE(f.Podpory->OdczytPodp.Visible());
  f.Podpory->OdczytPodp.Click();
  const ui::TPoint p = E().Widok.PunktyWezlow[w1 - 1];
  c.Clear();
  f.PaintBoxSzkic.MouseDown(ui::mbLeft, {}, p.X, p.Y);
  f.PaintBoxSzkic.MouseUp(ui::mbLeft, {}, p.X, p.Y);
  ui::App().ModalHandler = nullptr;
  EXPECT_EQ(dialogi, 1);
  EXPECT_EQ(oznaczone, (std::vector<bool>{true, false, true, true}));
}

// With the prompter on, a kind dialog opened to define a support shows its
// keyword's prompter text first ("Podpory/Sztywne"); the same dialog
// showing a type does not. The focus starts on the description, on OK once
// the settings ask for it (CLOSE HotKey).
TEST_F(TypPodporyRysunek, KindDialogOpensWithItsPrompterButNotInShowMode) {
  ASSERT_NO_FATAL_FAILURE(Podpory());
  fs::copy_file(fs::path(QD6_SOURCE_DIR) / "data" / PlikPorad, folder_ / "bin" / PlikPorad);
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  UstawSuflera(E(), true);
  std::vector<std::string> okna, fokus;
  ui::App().ModalHandler = [&](ui::Form& d) {
    okna.push_back(d.Caption());
    if (auto* h = dynamic_cast<TFormHelp*>(&d)) h->ButtonOk.Click();
    else d.SetModalResult(ui::mrAbort);
    if (auto* r = dynamic_cast<TFormSztywna*>(&d); r && r->ActiveControl()) fokus.push_back(r->ActiveControl()->Name());
  };
  auto& menu = f.Podpory->PopupMenuPodpory;
  menu.OnPopup(&menu);
  f.Podpory->Sztywne.Click();
  const std::vector<std::string> definicja = okna;
  okna.clear();
  menu.OnPopup(&menu);
  f.Podpory->PokazOpisPodp.Items(0)->Click();
  ASSERT_TRUE(ZapiszFlageRejestru(std::string(KluczBazowy) + "\\CLOSE", "HotKey", true));
  menu.OnPopup(&menu);
  f.Podpory->PokazOpisPodp.Items(0)->Click();
  ui::App().ModalHandler = nullptr;
  EXPECT_EQ(definicja, (std::vector<std::string>{"Sufler: Podpory/Sztywne", "Podpora sztywna"}));
  EXPECT_EQ(okna, (std::vector<std::string>{"1/3.Podpora sztywna", "1/3.Podpora sztywna"}));
  EXPECT_EQ(fokus, (std::vector<std::string>{"EditOpis", "EditOpis", "ButtonOK"}));
}

// The rigid dialog: a direction box and either "Z" hand the focus back to
// OK, and "Z" inverts only the boxes of its group.
TEST_F(TypPodporyRysunek, RigidDialogBoxesHandTheFocusToOk) {
  TFormSztywna d(E());
  d.CheckBoxZ.Click();
  EXPECT_EQ(d.ActiveControl(), &d.ButtonOK);
  EXPECT_TRUE(d.CheckBoxZ.Checked());
  d.SetActiveControl(&d.EditOpis);
  d.SpeedButtonUtw.Click();
  EXPECT_EQ(d.ActiveControl(), &d.ButtonOK);
  EXPECT_TRUE(d.CheckBoxXX.Checked());
  EXPECT_TRUE(d.CheckBoxZ.Checked());
  EXPECT_FALSE(d.CheckBoxX.Checked());
}

// The description lines: a rigid type names its held directions; an
// elastic one with cZ alone has one line; a column without a footing no
// footing line, with one a third line.
TEST(OpisTypuPodpory, LinesByKind) {
  TTypPodpory t{};
  t.Rodzaj = kPodporaSztywna;
  t.Stopnie[0] = t.Stopnie[2] = 1;
  EXPECT_EQ(LinieOpisuTypuPodpory(StanEdytora(), t), std::vector<std::string>{"Sztywna X,Z"});
  t = TTypPodpory{};
  t.Rodzaj = kPodporaPodatna;
  t.Sztywnosci[2] = 10;
  EXPECT_EQ(LinieOpisuTypuPodpory(StanEdytora(), t), std::vector<std::string>{"Podatna cZ=10[kN/mm]"});
  t = TTypPodpory{};
  t.Rodzaj = kPodporaSlup;
  t.DolnaWysokosc = 3.5, t.DolnyWymiarX = 0.4, t.DolnyWymiarY = 0.4, t.DolnyModul = 12345;
  auto l = LinieOpisuTypuPodpory(StanEdytora(), t);
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0].rfind("Słup; h=3,5m; dx=0,4m; dy=0,4m; ", 0), 0u) << l[0];
  t.ModulC = 20, t.FundamentX = 1, t.FundamentY = 1.5;
  l = LinieOpisuTypuPodpory(StanEdytora(), t);
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[1], "Fundament pod słupem; dx=1m; dy=1,5m; C=20MPa/m");
}

}  // namespace
}  // namespace qd6::edytor::test

namespace qd6::edytor::test {
namespace {

class TypFundamentu : public TypPodporyRysunek {};

// "Pokaż typ" of a rigid type prefixes the caption with its number of the
// count and keeps "Anuluj"; the footing keeps its caption, also when it is
// edited, and shows no "Anuluj" while it only shows its values.
TEST_F(TypFundamentu, FootingKeepsItsCaptionAndShowsNothingToCancel) {
  ASSERT_NO_FATAL_FAILURE(Podpory());
  std::vector<TTypPodpory> typy;
  ASSERT_EQ(E().Pliki().TYP.CzytajWszystkie(typy), StanPliku::Ok);
  typy[2] = TTypPodpory{};
  typy[2].Rodzaj = kPodporaFundament;
  typy[2].Nazwa.Ustaw("Stopa");
  ASSERT_EQ(E().Pliki().TYP.ZapiszWszystkie(typy), StanPliku::Ok);
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  std::vector<std::string> okna;
  ui::App().ModalHandler = [&](ui::Form& d) {
    auto* anuluj = dynamic_cast<ui::Control*>(d.FindComponent("SpeedButtonAnuluj"));
    okna.push_back(d.Caption() + (anuluj && anuluj->Visible() ? " +Anuluj" : ""));
    d.SetModalResult(ui::mrAbort);
  };
  auto& menu = f.Podpory->PopupMenuPodpory;
  for (int k : {0, 2}) {
    menu.OnPopup(&menu);
    f.Podpory->PokazOpisPodp.Items(k)->Click();
  }
  f.SpeedButtonMenu.SetDown(true);
  menu.OnPopup(&menu);
  f.Podpory->EdytujTypPodp.Items(2)->Click();
  ui::App().ModalHandler = nullptr;
  EXPECT_EQ(okna, (std::vector<std::string>{"1/3.Podpora sztywna +Anuluj", "Fundament jako podpora",
                                            "Fundament jako podpora +Anuluj"}));
}

}  // namespace
}  // namespace qd6::edytor::test
