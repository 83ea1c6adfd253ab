#include "results/wyboczenie/dialogi_wyboczenia.h"

#include <algorithm>
#include <memory>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "results/zestaw_okien/klawisze_dialogow.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

// ---- the mode dialog ----

TFormWyboczenie::TFormWyboczenie(Wyniki& w) : Form("TFormWyboczenie"), w_(w) {
  SetCaption("Wyboczenie");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  Label1.SetCaption("Skala rzędnych ");
  UpDownSkala.Min = -100;
  UpDownSkala.SetPosition(0);
  SpeedButtonNowe.SetCaption("Nowe miejsce");
  ButtonOK.SetCaption("OK");
  SpeedButtonRysuj.SetCaption("[R]ysuj");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonX.SetCaption("X");
  SpeedButtonY.SetCaption("Y");
  SpeedButtonZ.SetCaption("Z");
  CheckBoxPrz.SetCaption("Zarys przekroju");
  ComboBoxSkala.Style = ui::csDropDownList;
  for (int i = 1; i <= 10; ++i) ComboBoxSkala.Items().Add(std::to_string(i) + "x");
  ComboBoxSkala.SetVisible(false);
  GroupBox1.SetCaption(" Postać wyboczenia  dla ");
  RadioButtonY.SetCaption("osi y");
  RadioButtonZ.SetCaption("osi z");
  // The scale, the outline and the plane of the mode at the left; the
  // buttons in a column at the right, OK at its foot.
  ui::Describe(*this, ui::Row{ui::Column{ui::Row{&Label1, ui::Fixed(UpDownSkala, 17, 21)}, &CheckBoxPrz,
                                         ui::Chars(ComboBoxSkala, 5), ui::Group(GroupBox1, {&RadioButtonY, &RadioButtonZ})},
                              ui::Column{ui::Fill(SpeedButtonNowe), ui::Row{ui::Item(&SpeedButtonRysuj).MinWidth(55).Fill(),
                                                                            ui::Item(&SpeedButtonHelp).MinWidth(50)},
                                         ui::Row{ui::Item(&SpeedButtonX).MinWidth(34), ui::Item(&SpeedButtonY).MinWidth(34),
                                                 ui::Item(&SpeedButtonZ).MinWidth(34)},
                                         ui::Stretch(), ui::Fill(ButtonOK)}});

  TStanWyboczenia& s = w_.Wyboczenie;
  UpDownSkala.OnClick = [this, &s](ui::Component*, ui::UDBtnType b) {
    s.SkalaPostaciWyboczenia = std::max(1, s.SkalaPostaciWyboczenia + (b == ui::btNext ? 1 : -1));
    Odswiez();
  };
  SpeedButtonNowe.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    KlawiszPrzyciskuOK(w_, k, [this] { SpeedButtonHelp.Click(); });
  };
  SpeedButtonRysuj.OnClick = [this](ui::Component*) {
    if (Rysuj) Rysuj();
    ButtonOK.SetFocus();
  };
  SpeedButtonHelp.OnClick = [this](ui::Component*) {
    PokazOpisHasla(w_.Sufler, 2, "Postać wyboczenia");
    ButtonOK.SetFocus();
  };
  auto pionowa = [this](int os) {
    if (Pionowa) Pionowa(os);
  };
  SpeedButtonX.OnClick = [pionowa](ui::Component*) { pionowa(1); };
  SpeedButtonY.OnClick = [pionowa](ui::Component*) { pionowa(2); };
  SpeedButtonZ.OnClick = [pionowa](ui::Component*) { pionowa(3); };
  CheckBoxPrz.OnClick = [this](ui::Component*) {
    if (BlokadaZmian) return;
    w_.Stal.ZarysPrzekroju = CheckBoxPrz.Checked();
    ComboBoxSkala.SetVisible(CheckBoxPrz.Checked());
    w_.Stal.SkalaZarysu = std::max(0, ComboBoxSkala.ItemIndex()) + 1;
    Odswiez();
  };
  ComboBoxSkala.OnClick = [this](ui::Component*) {
    if (BlokadaZmian) return;
    w_.Stal.SkalaZarysu = std::max(0, ComboBoxSkala.ItemIndex()) + 1;
    Odswiez();
  };
  RadioButtonY.OnClick = [this, &s](ui::Component*) {
    if (BlokadaZmian) return;
    s.PlaszczyznaPostaci = 1;
    if (Odrysuj) Odrysuj();
  };
  RadioButtonZ.OnClick = [this, &s](ui::Component*) {
    if (BlokadaZmian) return;
    s.PlaszczyznaPostaci = 2;
    if (Odrysuj) Odrysuj();
  };
  OnActivate = [this](ui::Component*) { FormActivate(); };
}

void TFormWyboczenie::Odswiez() {
  if (Odrysuj) Odrysuj();
  ButtonOK.SetFocus();
}

void TFormWyboczenie::FormActivate() {
  const TStanWyboczenia& s = w_.Wyboczenie;
  BlokadaZmian = true;
  ComboBoxSkala.SetItemIndex(std::clamp(w_.Stal.SkalaZarysu - 1, 0, 9));
  // Outside the European code plane 1 is named after the z axis.
  if (!w_.Menu.UkladOsiEN) {
    RadioButtonY.SetCaption("osi z");
    RadioButtonZ.SetCaption("osi y");
  }
  CheckBoxPrz.SetChecked(w_.Stal.ZarysPrzekroju);
  ComboBoxSkala.SetVisible(w_.Stal.ZarysPrzekroju);
  RadioButtonY.SetChecked(s.PlaszczyznaPostaci == 1);
  RadioButtonZ.SetChecked(s.PlaszczyznaPostaci == 2);
  // With both coefficients 1.0 there is no mode to choose.
  GroupBox1.SetVisible(s.WynikWyboczenia.MuY != 1.0 || s.WynikWyboczenia.MuZ != 1.0);
  BlokadaZmian = false;
  ButtonOK.SetFocus();
}

// ---- the node dialog ----

TFormPrzesuwEN::TFormPrzesuwEN(Wyniki& w) : Form("TFormPrzesuwEN"), w_(w) {
  SetCaption("Węzeł");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  GroupBoxY.SetCaption(" W kierunku osi y` ");
  GroupBoxZ.SetCaption(" W kierunku osi z` ");
  RadioButtonPy.SetCaption("Przesuwny");
  RadioButtonNy.SetCaption("Nieprzesuwny");
  RadioButtonY1.SetCaption("my` = 1,0");
  RadioButtonPz.SetCaption("Przesuwny");
  RadioButtonNz.SetCaption("Nieprzesuwny");
  RadioButtonZ1.SetCaption("mz` = 1,0");
  // The μ = 1,0 options are ticked as the dialog opens.
  RadioButtonY1.SetChecked(true);
  RadioButtonZ1.SetChecked(true);
  SpeedButtonScisle.SetCaption("Ścisłe");
  ButtonOK.SetCaption("OK");
  ui::Describe(*this, {ui::Row{ui::Group(GroupBoxY, {&RadioButtonPy, &RadioButtonNy, &RadioButtonY1}),
                               ui::Group(GroupBoxZ, {&RadioButtonPz, &RadioButtonNz, &RadioButtonZ1})},
                       ui::Buttons{ui::Item(&SpeedButtonScisle).MinWidth(80), ui::Stretch(),
                                   ui::Item(&ButtonOK).MinWidth(80)}});

  TStanWyboczenia& s = w_.Wyboczenie;
  RadioButtonPy.OnClick = [this, &s](ui::Component*) { Wybor(s.PrzesuwnoscY, Przesuwny, GroupBoxZ); };
  RadioButtonNy.OnClick = [this, &s](ui::Component*) { Wybor(s.PrzesuwnoscY, Nieprzesuwny, GroupBoxZ); };
  RadioButtonY1.OnClick = [this, &s](ui::Component*) { Wybor(s.PrzesuwnoscY, MiJeden, GroupBoxZ); };
  RadioButtonPz.OnClick = [this, &s](ui::Component*) { Wybor(s.PrzesuwnoscZ, Przesuwny, GroupBoxY); };
  RadioButtonNz.OnClick = [this, &s](ui::Component*) { Wybor(s.PrzesuwnoscZ, Nieprzesuwny, GroupBoxY); };
  RadioButtonZ1.OnClick = [this, &s](ui::Component*) { Wybor(s.PrzesuwnoscZ, MiJeden, GroupBoxY); };
  SpeedButtonScisle.OnClick = [this, &s](ui::Component*) {
    s.PrzesuwnoscY = s.PrzesuwnoscZ = Nieprzesuwny;
    s.WyboczenieScisle = true;
    SetModalResult(ui::mrOk);
  };
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (w_.Sufler.ButtonZamknijKeyPress) w_.Sufler.ButtonZamknijKeyPress(k);
  };
  OnActivate = [this](ui::Component*) { FormActivate(); };
}

void TFormPrzesuwEN::Wybor(std::uint8_t& przesuwnosc, std::uint8_t wartosc, const ui::GroupBox& inna) {
  if (wypelnianie_) return;
  przesuwnosc = wartosc;
  if (!inna.Enabled()) SetModalResult(ui::mrOk);
}

void TFormPrzesuwEN::FormActivate() {
  TStanWyboczenia& s = w_.Wyboczenie;
  const int typ = w_.NaglowekZadania.TypModelu;
  wypelnianie_ = true;
  if (typ == 1 || typ == 4) {
    RadioButtonPy.SetVisible(false);
    RadioButtonNy.SetVisible(false);
    GroupBoxY.SetEnabled(false);
  }
  if (typ == 3 || typ == 5) {
    RadioButtonPz.SetVisible(false);
    RadioButtonNz.SetVisible(false);
    GroupBoxZ.SetEnabled(false);
  }
  if (typ == 6 || typ == 10) {
    RadioButtonY1.SetVisible(s.PierwszePytanie);
    RadioButtonZ1.SetVisible(s.PierwszePytanie);
    if (s.PierwszePytanie) {
      s.PrzesuwnoscY = s.PrzesuwnoscZ = MiJeden;
    } else {
      RadioButtonPy.SetChecked(s.PrzesuwnoscY == Przesuwny);
      RadioButtonNy.SetChecked(s.PrzesuwnoscY == Nieprzesuwny);
      RadioButtonPz.SetChecked(s.PrzesuwnoscZ == Przesuwny);
      RadioButtonNz.SetChecked(s.PrzesuwnoscZ == Nieprzesuwny);
    }
  }
  SpeedButtonScisle.SetVisible(s.PierwszePytanie);
  wypelnianie_ = false;
  ButtonOK.SetFocus();
}

void PytajOPrzesuwnosc(Wyniki& w, int x, int y) {
  TStanWyboczenia& s = w.Wyboczenie;
  if (s.Okno.ZaznaczWezel) s.Okno.ZaznaczWezel(x, y, true);
  TFormPrzesuwEN d(w);
  // Beside the node, kept inside the picture.
  int lewo = x + 50, gora = y + 20;
  if (s.Okno.RozmiarRysunku) {
    const std::array<int, 2> r = s.Okno.RozmiarRysunku();
    lewo = std::min(lewo, r[0] - d.Width());
    gora = std::min(gora, r[1] - d.Height());
  }
  d.SetLeft(std::max(0, lewo));
  d.SetTop(std::max(0, gora));
  d.ShowModal();
  if (s.Okno.ZaznaczWezel) s.Okno.ZaznaczWezel(x, y, false);
  s.PierwszePytanie = false;
}

// ---- the footing dialog ----

TFormStopa::TFormStopa(Wyniki& w) : Form("TFormStopa"), w_(w) {
  SetCaption("Sztywność stopy");
  SetBorderStyle(ui::bsDialog);
  // One of the two buttons must be pressed.
  BorderIcons = 0;
  SetColor(KolorTlaOkien());
  SpeedButtonTak.SetCaption("Normowa");
  SpeedButtonTak.SetHint("Stopa o podatności wg PN-90/B-03200");
  SpeedButtonNie.SetCaption("wg MES");
  SpeedButtonNie.SetHint("Stopa wg zasad modelowania MES");
  CheckBoxPytaj.SetCaption("Nie pytaj więcej");
  ui::Describe(*this, {ui::Row{ui::Item(&SpeedButtonTak).MinWidth(88), ui::Item(&SpeedButtonNie).MinWidth(88)},
                       &CheckBoxPytaj});
  SpeedButtonTak.OnClick = [this](ui::Component*) { Odpowiedz(true); };
  SpeedButtonNie.OnClick = [this](ui::Component*) { Odpowiedz(false); };
}

void TFormStopa::Odpowiedz(bool normowa) {
  TStanWyboczenia& s = w_.Wyboczenie;
  s.StopaNormowa = normowa;
  s.PytajOStope = !CheckBoxPytaj.Checked();
  SetModalResult(ui::mrOk);
}

void PytajOSztywnoscStopy(Wyniki& w, int x, int y) {
  TFormStopa d(w);
  d.SetLeft(x + 10);
  d.SetTop(y + 30);
  d.ShowModal();
}

namespace {

// The dialogs as a space frame's buckling read-out shows them: the mode
// with both planes to choose, the first node question with its options.
template <class F>
std::unique_ptr<ui::FormSample> ProbkaWyboczenia() {
  return ui::MakeSample<Wyniki>([](Wyniki& w) {
    w.NaglowekZadania.TypModelu = TypModeluZadania::Rama3D;
    w.Wyboczenie.WynikWyboczenia.MuY = 2.0;
    w.Wyboczenie.PierwszePytanie = true;
    auto f = std::make_unique<F>(w);
    if (f->OnActivate) f->OnActivate(f.get());
    return f;
  });
}

const ui::FormRegistration kRejestracjaWyboczenia{"Varnel6", "TFormWyboczenie", ProbkaWyboczenia<TFormWyboczenie>};
const ui::FormRegistration kRejestracjaPrzesuwnosci{"Varnel6", "TFormPrzesuwEN", ProbkaWyboczenia<TFormPrzesuwEN>};
const ui::FormRegistration kRejestracjaStopy{"Varnel6", "TFormStopa", ProbkaWyboczenia<TFormStopa>};

}  // namespace

}  // namespace qd6::wyniki
