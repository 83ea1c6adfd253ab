// The rotation dialog of the view.
#include "komunikaty/okno_obrotow.h"

#include <algorithm>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6 {

TFormWokol::TFormWokol(float krok, ObslugaObrotow obsluga) : Form("TFormWokol"), obsluga_(std::move(obsluga)) {
  SetCaption("Obroty");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  GroupBox1.SetCaption(" Wokół ");
  ui::Label* etykiety[3] = {&Label2, &Label3, &Label4};
  ui::UpDown* strzalki[3] = {&UpDownX, &UpDownY, &UpDownZ};
  const char* osie[3] = {"X", "Y", "Z"};
  for (int i = 0; i < 3; ++i) {
    etykiety[i]->SetCaption(std::string("osi ") + osie[i]);
    strzalki[i]->Orientation = ui::udHorizontal;
    // The position plays no part: every press turns by the step.
    strzalki[i]->Min = -1000000;
    strzalki[i]->Max = 1000000;
    strzalki[i]->SetHint(std::string("Obrót wokół osi ") + osie[i]);
    strzalki[i]->SetShowHint(true);
    strzalki[i]->OnClick = [this, i](ui::Component*, ui::UDBtnType b) { Obroc(i + 1, b); };
  }
  Label1.SetCaption("Przyrost");
  Label5.SetCaption("kąta");
  EditKat.SetText(obsluga_.Formatuj(4, krok == 0 ? 10 : krok) + "°");
  EditKat.SetHint("Przyrost kąta obrotu");
  EditKat.SetShowHint(true);
  UpDownKat.Min = -1000000;
  UpDownKat.Max = 1000000;
  LabelEnter.SetCaption("Zakończ Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  SpeedButtonHelp.SetShowHint(true);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Zamykanie okna");
  ButtonOK.SetShowHint(true);
  // The three axes, the angle step in its frame, the buttons in theirs.
  ui::Describe(*this, {ui::Group(GroupBox1, ui::Grid(2, {&Label2, ui::Item(&UpDownX).Size(48, 20), &Label3,
                                                         ui::Item(&UpDownY).Size(48, 20), &Label4,
                                                         ui::Item(&UpDownZ).Size(48, 20)})),
                       ui::Stack{ui::Item(&Bevel1).Fill().Grow(),
                                 ui::Row{ui::Column{&Label1, &Label5}.Gap(0), ui::Spin(EditKat, UpDownKat, 8)}.Margin(6)},
                       &LabelEnter,
                       ui::Stack{ui::Item(&Bevel2).Fill().Grow(),
                                 ui::Row{&SpeedButtonHelp, ui::Stretch(), &ButtonOK}.Margin(4)}});

  // The step arrows: plus or minus 10, never below 10 (a smaller step can
  // still be typed).
  UpDownKat.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    const double v = std::max(Krok() + (b == ui::btNext ? 10 : -10), 10.0);
    EditKat.SetText(obsluga_.Formatuj(2, v) + " °");
    LabelEnter.SetVisible(false);
    ButtonOK.SetFocus();
  };
  EditKat.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      LabelEnter.SetVisible(false);
      EditKat.SetText(obsluga_.Formatuj(4, Krok()) + "°");
      ButtonOK.SetFocus();
      return;
    }
    FiltrujZnakLiczby(false, true, k);
    if (k != 0) LabelEnter.SetVisible(true);
  };
  SpeedButtonHelp.OnClick = [this](ui::Component*) {
    if (obsluga_.Porada) obsluga_.Porada();
  };
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == 8) {
      if (obsluga_.Porada) obsluga_.Porada();
    } else if (k != '\r' && k != ' ' && obsluga_.Skroty) {
      obsluga_.Skroty(k);
    }
  };
  OnActivate = [this](ui::Component*) {
    if (obsluga_.Sufler) obsluga_.Sufler();
    ButtonOK.SetFocus();
  };
}

double TFormWokol::Krok() const { return obsluga_.Czytaj(EditKat.Text()); }

void TFormWokol::Obroc(int os, ui::UDBtnType przycisk) {
  const double kat = Krok();
  if (obsluga_.Obroc) obsluga_.Obroc(os, przycisk == ui::btNext ? kat : -kat);
  ButtonOK.SetFocus();
}

bool PokazOknoObrotow(float& krok, ObslugaObrotow obsluga, ui::TPoint& miejsce) {
  TFormWokol d(krok, std::move(obsluga));
  d.SetBounds(miejsce.X, miejsce.Y, d.Width(), d.Height());
  const bool ok = d.ShowModal() == ui::mrOk;
  miejsce = {d.Left(), d.Top()};
  if (ok) krok = static_cast<float>(d.Krok());
  return ok;
}

namespace {

// The dialog for display with a step of 15 degrees.
const ui::FormRegistration kRejestracjaObrotow{"wspólne", "TFormWokol", [] {
  struct Pusty {};
  return ui::MakeSample<Pusty>([](Pusty&) {
    ObslugaObrotow o;
    o.Formatuj = [](int, double x) { return std::to_string(static_cast<int>(x)); };
    return std::make_unique<TFormWokol>(15.0f, o);
  });
}};

}  // namespace

}  // namespace qd6
