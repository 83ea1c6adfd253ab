#include "komunikaty/okno_strony_wydruku.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6 {

namespace {

int Zaokraglona(const ui::Edit& e) { return static_cast<int>(std::lround(LiczbaPola(e.Text()))); }

std::string Milimetry(int x) { return std::to_string(x) + " mm"; }

}  // namespace

int NajwiecejLiniiNaStronie(const UstawieniaDrukarki& d, int gorny, bool zaokraglij) {
  const double linii = (d.Wysokosc - gorny - d.Dolny - 5) / 4.0;
  return static_cast<int>(zaokraglij ? std::lround(linii) : std::trunc(linii));
}

void PodlaczPolaNumeruStrony(ui::Edit& opis, ui::Edit& numer, ui::UpDown& strzalki, ui::Button& ok) {
  opis.OnKeyPress = [&ok](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      ok.SetFocus();
    }
  };
  numer.OnKeyPress = [&ok](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      ok.SetFocus();
      return;
    }
    FiltrujZnakLiczby(true, false, k);
  };
  strzalki.OnClick = [&numer, &ok](ui::Component*, ui::UDBtnType b) {
    const int n = std::max(1, std::atoi(numer.Text().c_str()) + (b == ui::btNext ? 1 : -1));
    numer.SetText(std::to_string(n));
    ok.SetFocus();
  };
}

TFormStrona::TFormStrona(TNaglowekZadania& h, const UstawieniaDrukarki& d, StanSuflera& sufler,
                         ProgramStrony program)
    : Form("TFormStrona"), h_(h), d_(d), sufler_(sufler), program_(program) {
  SetCaption("Ustawienia strony wydruku");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  GroupBoxMarginesy.SetCaption(" Marginesy ");
  LabelGorny.SetCaption("od góry");
  EditGorny.SetHint("Liczba pustych linii u góry strony");
  LabelLewy.SetCaption("z lewej");
  EditLewy.SetHint("Liczba spacji z lewej strony linii");
  GroupBoxStrona.SetCaption(" Strona ");
  LabelLinii.SetCaption("Liczba linii");
  EditLinii.SetHint("Całkowita liczba linii na stronie");
  CheckBoxNumer.SetCaption("Numery stron");
  CheckBoxNumer.SetHint("Kolejna numeracja stron");
  CheckBoxOdNowa.SetCaption("Od nowej strony");
  CheckBoxOdNowa.SetHint("Rozpoczynanie każdego wydruku od nowej strony");
  CheckBoxGlowa.SetCaption("Nagłówek na stronie");
  EditWys.SetHint("Wymiary pomocniczego rysunku");
  EditSzer.SetHint("Wymiary pomocniczego rysunku");
  LabelWys.SetCaption("Wysokość");
  LabelRys.SetCaption("rysunku");
  LabelSzer.SetCaption("Szerokość");
  LabelRys2.SetCaption("rysunku");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Zamykanie okna i drukowanie");

  // The margins and the list picture's size at the left, the page at the
  // right, the buttons under both.
  const auto rysunku = [](ui::Label& a, ui::Label& b) { return ui::Column{&a, &b}.Gap(0); };
  ui::Describe(
      *this,
      {ui::Row{ui::Column{ui::Group(GroupBoxMarginesy, ui::Grid(2, {&LabelGorny, ui::Spin(EditGorny, UpDownGora, 7),
                                                                   &LabelLewy, ui::Spin(EditLewy, UpDownLewy, 7)})),
                          ui::Grid(2, {rysunku(LabelWys, LabelRys), ui::Spin(EditWys, UpDownWys, 7),
                                       rysunku(LabelSzer, LabelRys2), ui::Spin(EditSzer, UpDownSzer, 7)})},
               ui::Column{ui::Group(GroupBoxStrona, {ui::Row{&LabelLinii, ui::Spin(EditLinii, UpDownLinii, 5)},
                                                     &CheckBoxNumer, &CheckBoxOdNowa, &CheckBoxGlowa})}},
       ui::Buttons{&LabelEnter, ui::Stretch(), &SpeedButtonHelp, &SpeedButtonAnuluj, &ButtonOK}});

  // Digits, Backspace and Enter; Enter puts the unit back and goes to "OK".
  auto klawisz = [this](ui::Edit& e, bool mm) {
    return [this, &e, mm](ui::Component*, ui::KeyChar& k) {
      if (k == '\r') {
        k = 0;
        LabelEnter.SetVisible(false);
        if (mm) {
          e.SetText(Milimetry(Zaokraglona(e)));
        } else {
          // The lines typed, no more than the page holds.
          h_.LiniiNaStronie = std::min(Zaokraglona(e), Najwiecej());
          e.SetText(std::to_string(h_.LiniiNaStronie));
        }
        ButtonOK.SetFocus();
        return;
      }
      FiltrujZnakLiczby(true, false, k);
      if (k != 0) LabelEnter.SetVisible(true);
    };
  };
  EditGorny.OnKeyPress = klawisz(EditGorny, true);
  EditLewy.OnKeyPress = klawisz(EditLewy, true);
  EditWys.OnKeyPress = klawisz(EditWys, true);
  EditSzer.OnKeyPress = klawisz(EditSzer, true);
  EditLinii.OnKeyPress = klawisz(EditLinii, false);
  // A new top margin gives the page its full count of lines again.
  EditGorny.OnChange = [this](ui::Component*) { EditLinii.SetText(std::to_string(Najwiecej())); };
  // The arrows step by 1: margins freely, the picture not below 10 mm, the
  // lines between 10 and what the page holds.
  auto strzalka = [this](ui::Edit& e, int od, bool lin) {
    return [this, &e, od, lin](ui::Component*, ui::UDBtnType b) {
      int x = Zaokraglona(e) + (b == ui::btNext ? 1 : -1);
      if (od > 0) x = std::max(od, x);
      if (lin) x = std::min(x, Najwiecej());
      e.SetText(lin ? std::to_string(x) : Milimetry(x));
      LabelEnter.SetVisible(false);
      ButtonOK.SetFocus();
    };
  };
  UpDownGora.OnClick = strzalka(EditGorny, 0, false);
  UpDownLewy.OnClick = strzalka(EditLewy, 0, false);
  UpDownWys.OnClick = strzalka(EditWys, 10, false);
  UpDownSzer.OnClick = strzalka(EditSzer, 10, false);
  UpDownLinii.OnClick = strzalka(EditLinii, 10, true);
  for (ui::CheckBox* c : {&CheckBoxNumer, &CheckBoxOdNowa, &CheckBoxGlowa})
    c->OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) {
    PokazOpisHasla(sufler_, 0, "Strona z tabelami");
    ButtonOK.SetFocus();
  };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  OnActivate = [this](ui::Component*) { FormActivate(); };
}

int TFormStrona::Najwiecej() const {
  return NajwiecejLiniiNaStronie(d_, Zaokraglona(EditGorny), program_ == ProgramStrony::Wyniki);
}

void TFormStrona::FormActivate() {
  if (sufler_.PokazSuflera) PokazOpisHasla(sufler_, 1, "Strona z tabelami");
  if (h_.WysokoscObrazuListy == 0) h_.WysokoscObrazuListy = 100;
  if (h_.SzerokoscObrazuListy == 0) h_.SzerokoscObrazuListy = 170;
  // Margins of 0 are the printer's smallest ones.
  EditGorny.SetText(Milimetry(h_.PusteLinieNaGorze ? h_.PusteLinieNaGorze : d_.Gorny));
  EditLewy.SetText(Milimetry(h_.SpacjeZLewej ? h_.SpacjeZLewej : d_.Lewy));
  CheckBoxGlowa.SetChecked(h_.BezNaglowkaListy == 0);
  if (h_.LiniiNaStronie == 0) h_.LiniiNaStronie = Najwiecej();
  EditLinii.SetText(std::to_string(h_.LiniiNaStronie));
  CheckBoxNumer.SetChecked(h_.PierwszaStrona >= 0);
  CheckBoxOdNowa.SetChecked(h_.BezNowejStrony == 0);
  const bool mm = program_ == ProgramStrony::Wyniki;
  EditWys.SetText(mm ? Milimetry(h_.WysokoscObrazuListy) : std::to_string(h_.WysokoscObrazuListy));
  EditSzer.SetText(mm ? Milimetry(h_.SzerokoscObrazuListy) : std::to_string(h_.SzerokoscObrazuListy));
  LabelEnter.SetVisible(false);
  ButtonOK.SetFocus();
}

void TFormStrona::ButtonOKClick() {
  auto bajt = [](const ui::Edit& e) { return static_cast<std::uint8_t>(std::clamp(Zaokraglona(e), 0, 255)); };
  h_.PusteLinieNaGorze = bajt(EditGorny);
  h_.SpacjeZLewej = bajt(EditLewy);
  h_.LiniiNaStronie = Zaokraglona(EditLinii);
  h_.WysokoscObrazuListy = bajt(EditWys);
  h_.SzerokoscObrazuListy = bajt(EditSzer);
  h_.BezNaglowkaListy = CheckBoxGlowa.Checked() ? 0 : 1;
  if (!CheckBoxNumer.Checked()) h_.PierwszaStrona = -1;
  else if (h_.PierwszaStrona == -1) h_.PierwszaStrona = 0;
  h_.BezNowejStrony = CheckBoxOdNowa.Checked() ? 0 : 1;
  SetModalResult(ui::mrOk);
}

namespace {

// The page dialog of lists for display: a fresh task of the results program
// on a printer of the usual page.
struct PokazStronyList {
  TNaglowekZadania naglowek;
  UstawieniaDrukarki drukarka;
  StanSuflera sufler;
};

const ui::FormRegistration kRejestracjaStronyList{"wspólne", "TFormStrona", [] {
  return ui::MakeSample<PokazStronyList>([](PokazStronyList& s) {
    auto f = std::make_unique<TFormStrona>(s.naglowek, s.drukarka, s.sufler, ProgramStrony::Wyniki);
    f->FormActivate();
    return f;
  });
}};

}  // namespace

}  // namespace qd6
