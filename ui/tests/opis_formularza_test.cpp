// Forms laid out from their descriptions (headless): the documented margins
// and gaps (8 pixels around a form and between the items of a row, 6 between
// the items of a column), buttons at the right, grid columns, controls that
// give their place up while hidden, forms that follow their size, the
// description's own checks, and where forms open on the screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ui/aplikacja.h"
#include "ui/kontrolki.h"
#include "ui/opis_formularza.h"
#include "ui/skrypt.h"

namespace {

class OpisFormularza : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("QD6_UI", "headless", 1);
    ::unsetenv("QD6_SCRIPT");
    ui::Script::Reset();
  }
};

// Rectangles of sibling controls do not meet.
bool Rozlaczne(const ui::Control& a, const ui::Control& b) {
  return ui::Intersect(a.BoundsRect(), b.BoundsRect()).IsEmpty();
}

class TFormPikseli : public ui::Form {
 public:
  ui::PaintBox PaintBoxRys{this, "PaintBoxRys"};
  ui::Button ButtonA{this, "ButtonA"};
  ui::Button ButtonB{this, "ButtonB"};
  TFormPikseli() : Form("TFormPikseli") {
    SetBorderStyle(ui::bsDialog);
    ui::Describe(*this, {
                            ui::Fixed(PaintBoxRys, 300, 100),
                            ui::Buttons{ui::Fixed(ButtonA, 80, 25), ui::Fixed(ButtonB, 80, 25)},
                        });
  }
};

TEST_F(OpisFormularza, MarginesyOdstepyIPrzyciskiPoPrawej) {
  TFormPikseli f;
  // By hand: 8 + 300 + 8 wide; 8 + 100 + 6 + 25 + 8 high; the buttons end
  // at the picture's right edge, 8 apart.
  EXPECT_EQ(f.ClientWidth(), 316);
  EXPECT_EQ(f.ClientHeight(), 147);
  EXPECT_EQ(f.PaintBoxRys.BoundsRect(), ui::Bounds(8, 8, 300, 100));
  EXPECT_EQ(f.ButtonB.BoundsRect(), ui::Bounds(228, 114, 80, 25));
  EXPECT_EQ(f.ButtonA.BoundsRect(), ui::Bounds(140, 114, 80, 25));
}

class TFormSiatki : public ui::Form {
 public:
  ui::Label LabelKrotka{this, "LabelKrotka"};
  ui::Edit EditKrotka{this, "EditKrotka"};
  ui::UpDown UpDownKrotka{this, "UpDownKrotka"};
  ui::Label LabelDluga{this, "LabelDluga"};
  ui::Edit EditDluga{this, "EditDluga"};
  ui::UpDown UpDownDluga{this, "UpDownDluga"};
  ui::GroupBox GroupBoxCel{this, "GroupBoxCel"};
  ui::RadioButton RadioButtonDruk{&GroupBoxCel, "RadioButtonDruk"};
  ui::RadioButton RadioButtonPlik{&GroupBoxCel, "RadioButtonPlik"};
  ui::CheckBox CheckBoxSeria{this, "CheckBoxSeria"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::Button ButtonAnuluj{this, "ButtonAnuluj"};
  TFormSiatki() : Form("TFormSiatki") {
    SetBorderStyle(ui::bsDialog);
    LabelKrotka.SetCaption("X");
    LabelDluga.SetCaption("Odległość od początku pręta");
    GroupBoxCel.SetCaption(" Cel ");
    RadioButtonDruk.SetCaption("Drukarka");
    RadioButtonPlik.SetCaption("Plik");
    CheckBoxSeria.SetCaption("Nie pokazuj więcej tego okna");
    ButtonOK.SetCaption("OK");
    ButtonAnuluj.SetCaption("Anuluj");
    ui::Describe(*this, {
                            ui::Grid(2, {&LabelKrotka, ui::Spin(EditKrotka, UpDownKrotka, 8), &LabelDluga,
                                         ui::Spin(EditDluga, UpDownDluga, 8)}),
                            ui::Group(GroupBoxCel, {&RadioButtonDruk, &RadioButtonPlik}),
                            ui::Row{&CheckBoxSeria},
                            ui::Buttons{&ButtonOK, &ButtonAnuluj},
                        });
  }
};

TEST_F(OpisFormularza, SiatkaGrupaIWierszeNieNachodzaNaSiebie) {
  TFormSiatki f;
  // The fields of a grid column start together, right of the widest label.
  EXPECT_EQ(f.EditKrotka.Left(), f.EditDluga.Left());
  EXPECT_GT(f.EditKrotka.Left(), f.LabelDluga.BoundsRect().Right);
  // An up-down sits on its edit's right edge, as high as the edit.
  EXPECT_EQ(f.UpDownKrotka.Left(), f.EditKrotka.BoundsRect().Right);
  EXPECT_EQ(f.UpDownKrotka.Top(), f.EditKrotka.Top());
  EXPECT_EQ(f.UpDownKrotka.Height(), f.EditKrotka.Height());
  // A label is centred on its field's line.
  EXPECT_EQ(f.LabelDluga.Top() + f.LabelDluga.Height() / 2, f.EditDluga.Top() + f.EditDluga.Height() / 2);
  // The group is as wide as the form's contents; its radio buttons lie
  // inside it, one under the other.
  EXPECT_EQ(f.GroupBoxCel.Left(), 8);
  EXPECT_EQ(f.GroupBoxCel.BoundsRect().Right, f.ClientWidth() - 8);
  EXPECT_LT(f.RadioButtonDruk.BoundsRect().Bottom, f.RadioButtonPlik.Top());
  EXPECT_LE(f.RadioButtonPlik.BoundsRect().Bottom, f.GroupBoxCel.Height());
  // Nothing of the form's own level overlaps.
  std::vector<ui::Control*> kontrolki(f.Controls().begin(), f.Controls().end());
  for (std::size_t i = 0; i < kontrolki.size(); ++i)
    for (std::size_t j = i + 1; j < kontrolki.size(); ++j)
      EXPECT_TRUE(Rozlaczne(*kontrolki[i], *kontrolki[j])) << kontrolki[i]->Name() << " / " << kontrolki[j]->Name();
  // "Anuluj" ends 8 pixels in from the right and the bottom.
  EXPECT_EQ(f.ButtonAnuluj.BoundsRect().Right, f.ClientWidth() - 8);
  EXPECT_EQ(f.ButtonAnuluj.BoundsRect().Bottom, f.ClientHeight() - 8);
  EXPECT_EQ(f.ButtonOK.Top(), f.ButtonAnuluj.Top());
}

class TFormZwijana : public ui::Form {
 public:
  ui::PaintBox PaintBoxA{this, "PaintBoxA"};
  ui::GroupBox GroupBoxPlik{this, "GroupBoxPlik"};
  ui::PaintBox PaintBoxPlik{&GroupBoxPlik, "PaintBoxPlik"};
  ui::PaintBox PaintBoxC{this, "PaintBoxC"};
  ui::Label LabelEnter{this, "LabelEnter"};
  TFormZwijana() : Form("TFormZwijana") {
    SetBorderStyle(ui::bsDialog);
    LabelEnter.SetCaption("Zakończ klawiszem Enter");
    ui::Describe(*this, {
                            ui::Fixed(PaintBoxA, 100, 50),
                            ui::Item(ui::Group(GroupBoxPlik, {ui::Fixed(PaintBoxPlik, 84, 20)})).Collapse(),
                            ui::Fixed(PaintBoxC, 100, 30),
                            &LabelEnter,
                        });
  }
};

TEST_F(OpisFormularza, UkrytaGrupaOddajeMiejsceAEtykietaJeTrzyma) {
  TFormZwijana f;
  // The group: 8 inside each side of its picture; 12 above it when it has
  // no caption.
  EXPECT_EQ(f.GroupBoxPlik.Height(), 12 + 20 + 8);
  const int wysokosc = f.ClientHeight();
  const int c = f.PaintBoxC.Top();
  EXPECT_EQ(c, 8 + 50 + 6 + 40 + 6);
  // A label that shows and hides keeps its place.
  f.LabelEnter.SetVisible(false);
  EXPECT_EQ(f.ClientHeight(), wysokosc);
  // The group gives up its height and the gap below it.
  f.GroupBoxPlik.SetVisible(false);
  EXPECT_EQ(f.ClientHeight(), wysokosc - 46);
  EXPECT_EQ(f.PaintBoxC.Top(), c - 46);
  f.GroupBoxPlik.SetVisible(true);
  EXPECT_EQ(f.ClientHeight(), wysokosc);
  EXPECT_EQ(f.PaintBoxC.Top(), c);
}

// A group whose caption the program changes: " Podziały " when it is made,
// the longer caption later.
class TFormNapisuGrupy : public ui::Form {
 public:
  ui::GroupBox GroupBoxOczko{this, "GroupBoxOczko"};
  ui::Label LabelX{&GroupBoxOczko, "LabelX"};
  explicit TFormNapisuGrupy(bool zNapisami) : Form("TFormNapisuGrupy") {
    SetBorderStyle(ui::bsDialog);
    GroupBoxOczko.SetCaption(" Podziały ");
    LabelX.SetCaption("X");
    ui::Item grupa = ui::Group(GroupBoxOczko, {&LabelX});
    if (zNapisami) grupa.Texts({" Przeciętne wymiary oczka "});
    ui::Describe(*this, {grupa});
  }
};

TEST_F(OpisFormularza, GrupaMaMiejsceNaNapisDanyJejPozniej) {
  const int dlugi = ui::MeasureText(TFormNapisuGrupy(true).GroupBoxOczko.EffectiveFont(), " Przeciętne wymiary oczka ").cx;
  // Sized for the caption it has only, the box cuts the later one.
  EXPECT_LT(TFormNapisuGrupy(false).GroupBoxOczko.Width(), dlugi);
  TFormNapisuGrupy f(true);
  f.GroupBoxOczko.SetCaption(" Przeciętne wymiary oczka ");
  EXPECT_GT(f.GroupBoxOczko.Width(), dlugi);
}

class TFormRozciagana : public ui::Form {
 public:
  ui::Memo MemoRaport{this, "MemoRaport"};
  ui::Button ButtonZamknij{this, "ButtonZamknij"};
  TFormRozciagana() : Form("TFormRozciagana") {
    ButtonZamknij.SetCaption("Zamknij");
    ui::Describe(*this, {ui::Item(&MemoRaport).Chars(40).Lines(20).Fill().Grow(), ui::Buttons{&ButtonZamknij}});
  }
};

TEST_F(OpisFormularza, FormaOZmiennymRozmiarzeUkladaSieOdNowa) {
  TFormRozciagana f;
  const ui::TRect memo = f.MemoRaport.BoundsRect(), przycisk = f.ButtonZamknij.BoundsRect();
  f.SetClientSize(f.ClientWidth() + 100, f.ClientHeight() + 60);
  EXPECT_EQ(f.MemoRaport.Width(), memo.Width() + 100);
  EXPECT_EQ(f.MemoRaport.Height(), memo.Height() + 60);
  EXPECT_EQ(f.ButtonZamknij.Left(), przycisk.Left + 100);
  EXPECT_EQ(f.ButtonZamknij.Top(), przycisk.Top + 60);
}

// The description's own checks: each fault named with its form and control.
class TFormBledna : public ui::Form {
 public:
  ui::Edit EditA{this, "EditA"};
  ui::Edit EditB{this, "EditB"};
  ui::GroupBox GroupBox1{this, "GroupBox1"};
  ui::CheckBox CheckBoxW{&GroupBox1, "CheckBoxW"};
  ui::PaintBox PaintBoxBez{this, "PaintBoxBez"};
  ui::Label LabelDluga{this, "LabelDluga"};
  TFormBledna() : Form("TFormBledna") {}
};

struct BladOpisu {
  const char* nazwa;
  void (*opisz)(TFormBledna&);
  const char* kontrolka;
  const char* co;
};

const BladOpisu kBledyOpisu[] = {
    {"KontrolkaDwaRazy",
     [](TFormBledna& f) {
       ui::Describe(f, {&f.EditA, &f.EditA}, {&f.EditB, &f.GroupBox1, &f.PaintBoxBez, &f.LabelDluga});
     },
     "TFormBledna.EditA", "dwa razy"},
    {"KontrolkaPozaOpisem",
     [](TFormBledna& f) { ui::Describe(f, {&f.EditA}, {&f.GroupBox1, &f.PaintBoxBez, &f.LabelDluga}); },
     "TFormBledna.EditB", "poza opisem"},
    {"KontrolkaWGrupieNieSwojej",
     [](TFormBledna& f) {
       ui::Describe(f, {&f.EditA, &f.EditB, &f.CheckBoxW}, {&f.GroupBox1, &f.PaintBoxBez, &f.LabelDluga});
     },
     "TFormBledna.CheckBoxW", "GroupBox1"},
    {"ObrazBezRozmiaru",
     [](TFormBledna& f) {
       ui::Describe(f, {&f.EditA, &f.EditB, ui::Group(f.GroupBox1, {&f.CheckBoxW}), &f.PaintBoxBez},
                    {&f.LabelDluga});
     },
     "TFormBledna.PaintBoxBez", "rozmiaru"},
    {"NapisSzerszyNizEkran",
     [](TFormBledna& f) {
       f.LabelDluga.SetCaption(std::string(400, 'W'));
       ui::Describe(f, {&f.EditA, &f.EditB, ui::Group(f.GroupBox1, {&f.CheckBoxW}), &f.LabelDluga},
                    {&f.PaintBoxBez});
     },
     "TFormBledna.LabelDluga", "szerszy niż ekran"},
};

class BledyOpisu : public OpisFormularza, public ::testing::WithParamInterface<BladOpisu> {};

TEST_P(BledyOpisu, OpisZatrzymujeSieZNazwaFormyIKontrolki) {
  TFormBledna f;
  try {
    GetParam().opisz(f);
    FAIL() << "opis przyjęty";
  } catch (const ui::DescriptionError& e) {
    const std::string tekst = e.what();
    EXPECT_NE(tekst.find(GetParam().kontrolka), std::string::npos) << tekst;
    EXPECT_NE(tekst.find(GetParam().co), std::string::npos) << tekst;
  }
}

INSTANTIATE_TEST_SUITE_P(Opis, BledyOpisu, ::testing::ValuesIn(kBledyOpisu),
                         [](const auto& i) { return std::string(i.param.nazwa); });

// Where a form opens, by hand: a 200 x 100 form (outer size) over an owner
// at (100, 100) of 600 x 400 opens at (300, 250).
struct Miejsce {
  const char* nazwa;
  ui::Position pozycja;
  bool ustawiona;  // the program set Left and Top
  ui::TRect forma, wlasciciel, oczekiwane;
  bool zWlascicielem;
};

const Miejsce kMiejsca[] = {
    {"NaSrodkuWlasciciela", ui::poDesigned, false, ui::Bounds(0, 0, 200, 100), ui::Bounds(100, 100, 600, 400),
     ui::Bounds(300, 250, 200, 100), true},
    {"BezWlascicielaNaSrodkuEkranu", ui::poDesigned, false, ui::Bounds(0, 0, 200, 100), {},
     ui::Bounds(540, 462, 200, 100), false},
    {"TamGdzieProgramUstawil", ui::poDesigned, true, ui::Bounds(40, 50, 200, 100), ui::Bounds(100, 100, 600, 400),
     ui::Bounds(40, 50, 200, 100), true},
    {"WciagnietaNaEkran", ui::poDesigned, true, ui::Bounds(1200, 990, 200, 100), {}, ui::Bounds(1080, 924, 200, 100),
     false},
    {"WlascicielPrzyKrawedzi", ui::poOwnerFormCenter, false, ui::Bounds(0, 0, 400, 300), ui::Bounds(-50, -20, 200, 100),
     ui::Bounds(0, 0, 400, 300), true},
    {"WyzszaNizEkranDopasowana", ui::poScreenCenter, false, ui::Bounds(0, 0, 300, 1500), {}, ui::Bounds(490, 0, 300, 1024),
     false},
};

class MiejscaFormy : public OpisFormularza, public ::testing::WithParamInterface<Miejsce> {};

TEST_P(MiejscaFormy, FormaOtwieraSieNaEkranie) {
  const Miejsce& m = GetParam();
  ui::Form f("TFormMiejsca");
  f.Position = m.pozycja;
  if (m.ustawiona) f.SetBounds(m.forma.Left, m.forma.Top, m.forma.Width(), m.forma.Height());
  else f.SetBounds(0, 0, m.forma.Width(), m.forma.Height());
  EXPECT_EQ(f.PlacedByProgram(), m.ustawiona);
  f.PlaceOnScreen(ui::Bounds(0, 0, 1280, 1024), m.zWlascicielem ? &m.wlasciciel : nullptr);
  EXPECT_EQ(f.BoundsRect(), m.oczekiwane);
}

INSTANTIATE_TEST_SUITE_P(Ekran, MiejscaFormy, ::testing::ValuesIn(kMiejsca),
                         [](const auto& i) { return std::string(i.param.nazwa); });

// A described form fitted to a screen shorter than it: growing items give
// up height first; what still does not fit the window scrolls.
TEST_F(OpisFormularza, DopasowanaDoEkranuFormaOddajeWysokoscIPrzewijaReszte) {
  {
    TFormRozciagana f;
    const int memo = f.MemoRaport.Height();
    f.PlaceOnScreen(ui::Bounds(0, 0, 1280, 300), nullptr);
    EXPECT_EQ(f.Height(), 300);
    EXPECT_LT(f.MemoRaport.Height(), memo);
    EXPECT_EQ(f.ButtonZamknij.BoundsRect().Bottom, f.ClientHeight() - 8);
    EXPECT_EQ(f.ContentSize().cy, f.ClientHeight());
  }
  {
    TFormRozciagana f;
    f.PlaceOnScreen(ui::Bounds(0, 0, 1280, 80), nullptr);
    EXPECT_EQ(f.Height(), 80);
    EXPECT_GT(f.ContentSize().cy, f.ClientHeight());
    EXPECT_EQ(f.ButtonZamknij.BoundsRect().Bottom, f.ContentSize().cy - 8);
  }
}

}  // namespace
