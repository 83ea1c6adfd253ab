// "Dozbrajanie": added bars of picked fields over the base mesh of a layer.
// Areas are per metre; a beam strip counts its bars over the beam's width.
// The bar list is that of the added-bars table in either code.
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_dodaj.h"

#include <algorithm>
#include <numbers>
#include <cmath>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_zadaj.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_kalkulator.h"
#include "results/design/zelbet_plyt/zelbet_plyt_obliczenia.h"
#include "results/design/zelbet_plyt/zelbet_plyt_polecenie.h"
#include "results/design/zelbet_plyt/zelbet_plyt_tablice.h"
#include "results/design/zelbet_plyt/zelbet_plyt_wlasne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/rejestracja_formy.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

namespace {

double PolePreta(double d) { return std::numbers::pi * d * d / 4; }
// The bar table of added bars: the same in both codes.
constexpr bool kTablica = true;
std::string Sztuk(const Wyniki& w, double n) { return FormatujWartosc(w.Liczby, 2, 4, 0, n) + " szt/m"; }
std::string Rozstaw(const Wyniki& w, double s) { return FormatujWartosc(w.Liczby, 2, 4, 0, s) + " mm"; }
// The spacing of bars d that give the area A, 0 without either.
double RozstawZPola(double d, double A) { return d > 0 && A > 0 ? 1000 / (A / PolePreta(d)) : 0; }

}  // namespace

bool PotrzebujeDozbrojenia(Wyniki& w, const TZbrojeniePlyty& r, std::size_t q) {
  const double baza = w.ZelbetPlyt.MinimaSiatki[q];
  return r.Pola[q] > baza || r.Zadane[q] > baza;
}

TFormDodajZelb::TFormDodajZelb(Wyniki& w) : TFormDodajZelb(w, "TFormDodajZelb", "Dozbrajanie") {}

TFormDodajZelb::TFormDodajZelb(Wyniki& w, const char* klasa, const char* tytul) : Form(klasa), w_(w) {
  SetCaption(tytul);
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  Zbuduj();
  Podlacz();
}

void TFormDodajZelb::Zbuduj() {
  LabelFi.SetCaption("Średnice");
  ComboBoxFi.Style = ui::csDropDownList;
  LabelOtul.SetCaption("Otulenia");
  const struct {
    ui::Label* plus;
    ui::RadioButton* r;
    const char* napis;
    ui::Edit* e;
    ui::UpDown* u;
  } wiersze[2] = {{&LabelPlus1, &RadioButtonLiczba, "Liczba wkładek", &EditLiczba, &UpDownLiczba},
                  {&LabelPlus2, &RadioButtonRozstaw, "Rozstaw wkładek", &EditRozstaw, &UpDownRozstaw}};
  for (int i = 0; i < 2; ++i) {
    wiersze[i].plus->SetCaption("+");
    wiersze[i].plus->GetFont().Size = 14;
    wiersze[i].r->SetCaption(wiersze[i].napis);
  }
  CheckBoxWieloPole.SetCaption("Zadaj to zbrojenie w wielu miejscach");
  CheckBoxAll.SetCaption("Wybieraj wszystkie pola");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.GetFont().Color = ui::clRed;
  LabelEnter.SetVisible(false);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetFlat(true);
  ButtonOK.SetCaption("OK");
  // The diameter and the cover side by side; the two ways of the added
  // bars, each after its "+"; the options, the Enter prompt and the
  // buttons under them.
  ui::Describe(*this, {ui::Row{ui::Column{&LabelFi, ui::Chars(ComboBoxFi, 8)},
                               ui::Column{&LabelOtul, ui::Spin(EditOtul, UpDownOtul, 6)}},
                       ui::Grid(3, {&LabelPlus1, &RadioButtonLiczba, ui::Spin(EditLiczba, UpDownLiczba, 8), &LabelPlus2,
                                    &RadioButtonRozstaw, ui::Spin(EditRozstaw, UpDownRozstaw, 8)}),
                       &CheckBoxWieloPole, &CheckBoxAll,
                       ui::Buttons{&LabelEnter, ui::Stretch(), ui::Item(&SpeedButtonAnuluj).MinWidth(64),
                                   ui::Item(&ButtonOK).MinWidth(64)}});
}

void TFormDodajZelb::Podlacz() {
  // Digits, Backspace and Enter; a key selects the box's way and asks for
  // Enter, Enter confirms the box.
  auto klawisz = [this](ui::RadioButton& r, const std::function<void()>& enter) {
    return [this, &r, enter](ui::Component*, ui::KeyChar& k) {
      r.SetChecked(true);
      if (k == '\r') {
        k = 0;
        LabelEnter.SetVisible(false);
        enter();
        ButtonOK.SetFocus();
        return;
      }
      char c = static_cast<char>(k);
      FiltrujZnakLiczby(true, false, c);
      k = static_cast<unsigned char>(c);
      if (k != 0) LabelEnter.SetVisible(true);
    };
  };
  EditLiczba.OnKeyPress = klawisz(RadioButtonLiczba, [this] {
    const double n = TekstNaLiczbe(w_.Liczby, EditLiczba.Text());
    PokazLiczbe(n == 0 ? 2 : n);
  });
  EditRozstaw.OnKeyPress = klawisz(RadioButtonRozstaw, [this] {
    const double s = TekstNaLiczbe(w_.Liczby, EditRozstaw.Text());
    PokazRozstaw(s > 0 ? s : 30);
  });
  EditLiczba.OnClick = [this](ui::Component*) { RadioButtonLiczba.SetChecked(true); };
  EditRozstaw.OnClick = [this](ui::Component*) { RadioButtonRozstaw.SetChecked(true); };
  UpDownLiczba.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    LabelEnter.SetVisible(false);
    RadioButtonLiczba.SetChecked(true);
    PokazLiczbe(LiczbaPoStrzalce(w_, EditLiczba.Text(), b == ui::btNext));
    ButtonOK.SetFocus();
  };
  UpDownRozstaw.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    LabelEnter.SetVisible(false);
    RadioButtonRozstaw.SetChecked(true);
    PokazRozstaw(RozstawPoStrzalce(w_, EditRozstaw.Text(), b == ui::btNext));
    ButtonOK.SetFocus();
  };
  ComboBoxFi.OnChange = [this](ui::Component*) {
    LabelEnter.SetVisible(false);
    const double c = Propozycja(Srednica());
    if (TekstNaLiczbe(w_.Liczby, EditOtul.Text()) < c) EditOtul.SetText(Mm(w_, c));
    EditLiczba.SetFocus();
  };
  UpDownOtul.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    LabelEnter.SetVisible(false);
    const double dolna =
        en_ ? w_.ZelbetPlyt.AktualneDaneZelb.OtulinaMin[warstwa_] : Propozycja(Srednica());
    EditOtul.SetText(Mm(w_, std::max(TekstNaLiczbe(w_.Liczby, EditOtul.Text()) + (b == ui::btNext ? 1 : -1), dolna)));
    ButtonOK.SetFocus();
  };
  CheckBoxWieloPole.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  CheckBoxAll.OnClick = [this](ui::Component*) { ZaznaczPola(); };
  OnShow = [this](ui::Component*) { FormActivate(); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
}

double TFormDodajZelb::Baza() const { return w_.ZelbetPlyt.MinimaSiatki[warstwa_]; }

double TFormDodajZelb::Srednica() const {
  const int i = ComboBoxFi.ItemIndex();
  return i >= 0 && i < static_cast<int>(wiersze_.size()) ? SrednicaWiersza(kTablica, wiersze_[static_cast<std::size_t>(i)])
                                                         : 0;
}

void TFormDodajZelb::PokazLiczbe(double n) {
  EditLiczba.SetText(Sztuk(w_, n));
  EditRozstaw.SetText(Rozstaw(w_, 1000 / n));
}

void TFormDodajZelb::PokazRozstaw(double s) {
  EditLiczba.SetText(Sztuk(w_, std::trunc(1000 / s) + 1));
  EditRozstaw.SetText(Rozstaw(w_, s));
}

// The boxes proposed for bars d (with a tenth more bars than the area
// needs) and the least cover of those bars.
double TFormDodajZelb::Propozycja(double d) {
  EditLiczba.SetText(FormatujLiczbe(w_.Liczby, 0, A_ > 0 ? mnoznik_ * LiczbaPretowZPola(d, 1.1 * A_) : 0) + " szt/m");
  EditRozstaw.SetText(Rozstaw(w_, RozstawZPola(d, A_)));
  return OtulinaWlasnychPretow(w_, d);
}

void TFormDodajZelb::FormActivate() {
  if (aktywowany_) return;
  aktywowany_ = true;
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  const TZbrojenieObszaru& z = s.AktualneDaneZelb;
  en_ = NormaENZelbetu(w_);
  mnoznik_ = s.SzerokoscBelki > 0 ? s.SzerokoscBelki / 100.0 : 1;
  // 1. The fields of the set are marked unless only the needy ones are
  // picked; ticking the box marks them as its click does.
  CheckBoxAll.SetChecked(!s.TylkoPolaDoDozbrojenia);
  const bool zginanie = !Tarczowy(w_);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelOtul, &EditOtul, &UpDownOtul})
    c->SetVisible(zginanie);
  // 2.
  warstwa_ = static_cast<std::size_t>(std::clamp(WarstwaWlasnegoZbrojenia(w_), 1, 4) - 1);
  EditOtul.SetText(Mm(w_, z.Otulina[warstwa_]));
  // 3.
  const auto [od, doWiersza] = WierszeSrednicDlaStali(kTablica, z.Stal[warstwa_]);
  ComboBoxFi.Items().Clear();
  wiersze_.clear();
  for (int i = od; i <= doWiersza; ++i) {
    ComboBoxFi.Items().Add(EtykietaSrednicy(kTablica, i) + " mm");
    wiersze_.push_back(i);
  }
  // 4. The largest need of the fields over the mesh, and its bar.
  d0_ = z.Srednica[warstwa_];
  A_ = 0;
  for (std::int32_t j : w_.Rysunek.ZbiorWyboru) {
    if (j < 1 || j > static_cast<std::int32_t>(s.ZbrojenieWPunktach.size())) continue;
    const TZbrojeniePlyty& r = s.ZbrojenieWPunktach[static_cast<std::size_t>(j - 1)];
    if (r.Pola[warstwa_] > A_) A_ = r.Pola[warstwa_];
    if (r.Zadane[warstwa_] > A_) A_ = r.Zadane[warstwa_], d0_ = r.Srednice[warstwa_];
  }
  A_ -= Baza();
  // 5. Nothing to add proposes no bars.
  EditLiczba.SetText(FormatujLiczbe(w_.Liczby, 0, A_ > 0 ? mnoznik_ * LiczbaPretowZPola(d0_, A_) : 0) + " szt/m");
  EditRozstaw.SetText(Rozstaw(w_, RozstawZPola(d0_, A_)));
  // 6.
  const int wiersz = NumerSrednicyPreta(kTablica, d0_);
  const auto it = std::find(wiersze_.begin(), wiersze_.end(), wiersz);
  ComboBoxFi.SetItemIndex(wiersz > 0 && it != wiersze_.end() ? static_cast<int>(it - wiersze_.begin()) : -1);
  // 7. A beam strip counts bars over its width only.
  if (s.SzerokoscBelki > 0) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelPlus2, &RadioButtonRozstaw, &EditRozstaw, &UpDownRozstaw})
      c->SetVisible(false);
    RadioButtonLiczba.SetChecked(true);
  } else {
    RadioButtonLiczba.SetChecked(s.Menu.LiczbyWkladek);
    RadioButtonRozstaw.SetChecked(s.Menu.RozstawWkladek);
  }
  ButtonOK.SetFocus();
  // The box's click closes the dialog; from here it stays open.
  SetModalResult(ui::mrNone);
}

// "Wybieraj wszystkie pola": the fields of the current set marked, all of
// them or those that need more than the mesh of the marking layer.
void TFormDodajZelb::ZaznaczPola() {
  Wyniki& w = w_;
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const TMenuZelbetu& m = s.Menu;
  const bool wszystkie = CheckBoxAll.Checked();
  s.TylkoPolaDoDozbrojenia = !wszystkie;
  std::size_t q = 0;
  if (w.TypModelu() == TypModeluZadania::Plyta)
    q = m.PlytaGY ? 3 : m.PlytaGX ? 2 : m.PlytaDY ? 1 : 0;
  else if (w.TypModelu() == TypModeluZadania::Tarcza)
    q = m.TarczaY ? 1 : 0;
  s.PolaZaznaczone.assign(s.ZbrojenieWPunktach.size(), 0);
  const std::int32_t zestaw = std::max(1, s.NrMiejsca);
  for (std::size_t e = 0; e < s.ZbrojenieWPunktach.size(); ++e) {
    const TZbrojeniePlyty& r = s.ZbrojenieWPunktach[e];
    if (r.Miejsce == zestaw && (wszystkie || PotrzebujeDozbrojenia(w_, r, q))) s.PolaZaznaczone[e] = 1;
  }
  if (s.Okno.Odswiez) s.Okno.Odswiez();
  SetModalResult(ui::mrAbort);
}

void TFormDodajZelb::ButtonOKClick() {
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  const double d = Srednica();
  if (!(d > 0)) {
    Komunikat(w_, "BŁĄD", "Źle przyjęta średnica wkładki", "Popraw");
    return;
  }
  double dodane = 0;
  if (RadioButtonRozstaw.Checked() && RadioButtonRozstaw.Visible()) {
    const double r = TekstNaLiczbe(w_.Liczby, EditRozstaw.Text());
    dodane = r > 0 ? 1000 / r * PolePreta(d) : 0;
  } else {
    dodane = TekstNaLiczbe(w_.Liczby, EditLiczba.Text()) / mnoznik_ * PolePreta(d);
  }
  if (!(dodane > 0)) {
    Komunikat(w_, "BŁĄD", "Źle przyjęte pole zbrojenia", "Popraw");
    return;
  }
  TOpcjaZbrojenia o;
  o.Pole = dodane + Baza();
  o.Srednica = d;
  o.Otulina = TekstNaLiczbe(w_.Liczby, EditOtul.Text());
  o.Nazwa = EtykietaSrednicy(kTablica, wiersze_[static_cast<std::size_t>(ComboBoxFi.ItemIndex())]);
  s.OpcjeZbrojeniaZadanego = {o};
  s.TylkoPolaZeZbrojeniemSGN = false;
  s.ZachowajWiekszeZadane = false;
  s.ZadajWWieluPolach = CheckBoxWieloPole.Checked();
  PrzygotujHistorieZadanego(w_, en_);
  SetModalResult(ui::mrOk);
}

int PokazDodajZelb(Wyniki& w) {
  TFormDodajZelb f(w);
  return PokazDialogWMiejscu(w, f);
}


namespace {

const ui::FormRegistration kRejestracjaDozbrajania = RejestracjaFormy<TFormDodajZelb>("TFormDodajZelb");

}  // namespace

}  // namespace qd6::wyniki
