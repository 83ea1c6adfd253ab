#include "editor/okno/edycja/dialog_spirali.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/rekordy_modelu.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

constexpr double kPi = std::numbers::pi;

// The names of a task file's records for a list: materials by name,
// sections numbered.
template <class TDialogSpirali>
std::vector<std::string> Nazwy(const PlikZadania& p, bool numerowane) {
  std::vector<TDialogSpirali> r;
  std::vector<std::string> l;
  if (!p.Istnieje() || p.CzytajWszystkie(r) != StanPliku::Ok) return l;
  for (std::size_t i = 0; i < r.size(); ++i)
    l.push_back((numerowane ? std::to_string(i + 1) + "." : std::string()) + r[i].Nazwa.Tekst());
  return l;
}

}  // namespace

TFormSpirala::TFormSpirala(Edytor& e, TParametrySpirali& p, double promien, bool powielanie)
    : Form("TFormSpirala"), e_(e), p_(p) {
  SetCaption("Elementy na spirali");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  GroupBoxPodzial.SetCaption(" Podział ");
  RadioButtonKat.SetCaption("co kąt");
  RadioButtonDlugosc.SetCaption("o długości");
  LabelLiczba.SetCaption("Całkowita liczba elementów spirali");
  LabelZwoj.SetCaption("Zwoju");
  CheckBoxPochylnia.SetCaption("Pochylnia");
  LabelStopien.SetCaption("Stopnia");
  LabelWysokosc.SetCaption("Wysokość spirali");
  LabelKatCalkowity.SetCaption("Całkowity kąt spirali");
  EditWysokosc.SetReadOnly(true);
  EditKatCalkowity.SetReadOnly(true);
  LabelPromien.SetCaption("Promień startowy");
  RadioButtonLog.SetCaption("Logarytmiczna");
  RadioButtonArch.SetCaption("Archimedesa");
  LabelMat.SetCaption("Materiał");
  LabelPrz.SetCaption("Przekrój");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetDefault(true);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  // The division and the counts at the left; the start radius, the growth
  // of the radius, the material and the section at the right.
  const auto pole = [](ui::Edit& p) { return ui::Chars(p, 11); };
  ui::Describe(
      *this,
      {ui::Row{ui::Column{ui::Group(GroupBoxPodzial, {ui::Grid(2, {&RadioButtonKat, pole(EditKat), &RadioButtonDlugosc,
                                                                  pole(EditDlugosc)})}),
                          ui::Grid(2, {&LabelLiczba, pole(EditLiczba), &LabelZwoj, pole(EditZwoj), &CheckBoxPochylnia,
                                       ui::Empty(), &LabelStopien, pole(EditStopien), &LabelWysokosc, pole(EditWysokosc),
                                       &LabelKatCalkowity, pole(EditKatCalkowity)})},
               ui::Column{ui::Row{&LabelPromien, pole(EditPromien)},
                          ui::Grid(2, {&RadioButtonLog, pole(EditProcent), &RadioButtonArch, pole(EditMetry)}), &LabelMat,
                          ui::Item(&ComboBoxMat).Chars(24).Fill(), &LabelPrz, ui::Item(&ComboBoxPrz).Chars(24).Fill()}},
       ui::Buttons{&ButtonOK, &SpeedButtonAnuluj, ui::Stretch()}});

  // The material and the section of the new bars, offered when the task
  // has both.
  const std::vector<std::string> mat = Nazwy<TMaterial>(e_.Pliki().MAT, false);
  const std::vector<std::string> prz = Nazwy<TPrzekroj>(e_.Pliki().PRZ, true);
  const bool wlasnosci = !mat.empty() && !prz.empty();
  for (auto [c, l] : {std::pair{&ComboBoxMat, &mat}, std::pair{&ComboBoxPrz, &prz}}) {
    c->Style = ui::csDropDownList;
    for (const std::string& t : *l) c->Items().Add(t);
    if (!l->empty()) c->SetItemIndex(0);
  }
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelMat, &ComboBoxMat, &LabelPrz, &ComboBoxPrz})
    c->SetVisible(wlasnosci && !powielanie);

  EditPromien.SetText(Tekst(promien, " m"));
  if (p_.PromienStartowy > 0) {
    // The values of the last spiral.
    EditZwoj.SetText(Tekst(p_.WysokoscZwoju, " m"));
    EditStopien.SetText(Tekst(p_.WysokoscStopnia, " m"));
    EditPromien.SetText(Tekst(p_.PromienStartowy, " m"));
    EditKat.SetText(p_.KatElementu > 0 ? Tekst(p_.KatElementu, "°") : "10°");
    EditDlugosc.SetText(p_.DlugoscElementu > 0 ? Tekst(p_.DlugoscElementu, " m") : "1 m");
    EditLiczba.SetText(std::to_string(p_.LiczbaElementow));
    (p_.DlugoscElementu > 0 ? RadioButtonDlugosc : RadioButtonKat).SetChecked(true);
    if (p_.ZmianaPromienia != 0) (p_.SpiralaLogarytmiczna ? RadioButtonLog : RadioButtonArch).SetChecked(true);
    EditProcent.SetText(Tekst(p_.SpiralaLogarytmiczna ? p_.ZmianaPromienia : 0, "%"));
    EditMetry.SetText(Tekst(p_.SpiralaLogarytmiczna ? 0 : p_.ZmianaPromienia, " m"));
    CheckBoxPochylnia.SetChecked(!p_.StalyPrzyrost);
  } else {
    EditKat.SetText("10°");
    EditDlugosc.SetText("1 m");
    EditZwoj.SetText("3 m");
    EditLiczba.SetText("18");
    EditProcent.SetText("0%");
    EditMetry.SetText("0 m");
    RadioButtonKat.SetChecked(true);
  }
  if (powielanie) {
    // A motif is carried by its angle from the picked start.
    GroupBoxPodzial.SetCaption(" Motyw ");
    RadioButtonKat.SetChecked(true);
    RadioButtonDlugosc.SetVisible(false);
    EditDlugosc.SetVisible(false);
    EditPromien.SetReadOnly(true);
    EditPromien.SetColor(ui::clInfoBk);
  }
  for (ui::Edit* pole : {&EditKat, &EditDlugosc, &EditLiczba, &EditPromien})
    pole->OnChange = [this](ui::Component*) { Przelicz(); };
  // A growth typed checks its kind of spiral, a zero one unchecks it.
  for (auto [pole, r] : {std::pair{&EditProcent, &RadioButtonLog}, std::pair{&EditMetry, &RadioButtonArch}})
    pole->OnChange = [this, pole = pole, r = r](ui::Component*) {
      if (wypelnianie_) return;
      r->SetChecked(Liczba(*pole) != 0);
      Przelicz();
    };
  for (ui::RadioButton* r : {&RadioButtonKat, &RadioButtonDlugosc, &RadioButtonLog, &RadioButtonArch})
    r->OnClick = [this](ui::Component*) { Przelicz(); };
  EditZwoj.OnChange = [this](ui::Component*) { ZmianaZwoju(); };
  EditStopien.OnChange = [this](ui::Component*) { ZmianaStopnia(); };
  CheckBoxPochylnia.OnClick = [this](ui::Component*) {
    LabelStopien.SetVisible(!CheckBoxPochylnia.Checked());
    EditStopien.SetVisible(!CheckBoxPochylnia.Checked());
  };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  wypelnianie_ = false;
  ZmianaZwoju();
  Przelicz();
  SetActiveControl(&EditPromien);
}

double TFormSpirala::Liczba(const ui::Edit& pole) const { return TekstNaLiczbe(e_.Liczby, pole.Text()); }

std::string TFormSpirala::Tekst(double v, const char* jednostka) const {
  return FormatujWartosc(e_.Liczby, 0, 4, 4, v) + jednostka;
}

void TFormSpirala::Przelicz() {
  if (wypelnianie_) return;
  const double a = Liczba(EditKat), c = Liczba(EditLiczba);
  if (RadioButtonKat.Checked() && a != 0) {
    EditKatCalkowity.SetText(Tekst(a * c, "°"));
    EditWysokosc.SetText(Tekst(c * (Liczba(EditZwoj) / (360 / a)), " m"));
  } else if (RadioButtonDlugosc.Checked()) {
    // The angle steps of the elements of that length added up from the
    // start radius.
    const bool log = RadioButtonLog.Checked();
    const double przyrost = log ? Liczba(EditProcent) : RadioButtonArch.Checked() ? Liczba(EditMetry) : 0;
    const double k = log ? std::log(1 + przyrost / 100) / (2 * kPi) : 0;
    const double r0 = Liczba(EditPromien), l = Liczba(EditDlugosc);
    if (r0 <= 0 || l <= 0) return;
    double r = r0, fi = 0;
    for (int i = 0; i < static_cast<int>(c); ++i) fi += KrokSpirali(log, r, fi, k, przyrost, log ? r0 : r, l);
    EditKatCalkowity.SetText(Tekst(fi * 180 / kPi, "°"));
  }
}

void TFormSpirala::ZmianaZwoju() {
  if (wypelnianie_ || stopienZeZwoju_) return;
  const double h = Liczba(EditZwoj), a = Liczba(EditKat);
  const bool jest = h != 0;
  CheckBoxPochylnia.SetVisible(jest);
  LabelStopien.SetVisible(jest && !CheckBoxPochylnia.Checked());
  EditStopien.SetVisible(jest && !CheckBoxPochylnia.Checked());
  if (a <= 0) return;
  const double stopien = h * a / 360;
  zwojZeStopnia_ = true;
  EditStopien.SetText(Tekst(stopien, " m"));
  zwojZeStopnia_ = false;
  EditWysokosc.SetText(Tekst(stopien * Liczba(EditLiczba), " m"));
}

void TFormSpirala::ZmianaStopnia() {
  if (wypelnianie_ || zwojZeStopnia_) return;
  const double s = Liczba(EditStopien), a = Liczba(EditKat);
  if (a <= 0) return;
  stopienZeZwoju_ = true;
  EditZwoj.SetText(Tekst(s * 360 / a, " m"));
  stopienZeZwoju_ = false;
  EditWysokosc.SetText(Tekst(s * Liczba(EditLiczba), " m"));
}

void TFormSpirala::ButtonOKClick() {
  if (Liczba(EditPromien) == 0) {
    KomunikatEdytora(e_, "UWAGA", "Promień nie być zerowy", "", "OK");
    EditPromien.SetText("1 m");
    return;
  }
  // A spiral of no element has no height to share: the count goes back to
  // the least the count's arrows give new bars and the dialog stays.
  const auto n = static_cast<std::int32_t>(std::lround(Liczba(EditLiczba)));
  if (n < 1) {
    EditLiczba.SetText("10");
    return;
  }
  TParametrySpirali q;
  q.WysokoscZwoju = Liczba(EditZwoj);
  q.WysokoscStopnia = Liczba(EditWysokosc) / n;
  q.StalyPrzyrost = !CheckBoxPochylnia.Checked();
  q.PromienStartowy = Liczba(EditPromien);
  q.KatElementu = RadioButtonKat.Checked() ? Liczba(EditKat) : 0;
  q.DlugoscElementu = RadioButtonDlugosc.Checked() ? Liczba(EditDlugosc) : 0;
  q.LiczbaElementow = n;
  q.SpiralaLogarytmiczna = RadioButtonLog.Checked();
  q.ZmianaPromienia = RadioButtonLog.Checked() ? std::round(Liczba(EditProcent))
                      : RadioButtonArch.Checked() ? std::round(Liczba(EditMetry))
                                                  : 0;
  q.MaterialSpirali = ComboBoxMat.Visible() ? ComboBoxMat.ItemIndex() + 1 : 0;
  q.PrzekrojSpirali = ComboBoxPrz.Visible() ? ComboBoxPrz.ItemIndex() + 1 : 0;
  p_ = q;
  SetModalResult(ui::mrOk);
}

namespace {

const ui::FormRegistration kRejestracjaSpirali{"Tobrin6", "TFormSpirala", [] {
  struct Stan {
    Edytor e;
    TParametrySpirali p{};
  };
  return ui::MakeSample<Stan>([](Stan& s) { return std::make_unique<TFormSpirala>(s.e, s.p, 5.0, false); });
}};

}  // namespace

}  // namespace qd6::edytor
