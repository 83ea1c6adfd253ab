#include "editor/okno/obciazenia/ruchome/okno_sily_polowej.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/zestaw_okien/pola_liczbowe.h"
#include "editor/porady.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

// One numeric row of a force dialog: its label, field (signed reals, Enter
// writing the value back with its unit and, with `enterDoOK`, handing the
// focus to `ok`) and arrows (steps of 1); the field shows `wartosc`.
void WierszSily(Edytor& e, ui::Label& l, ui::Edit& p, ui::UpDown& u, const char* podpis, const char* jednostka,
                double wartosc, ui::Control& enter, ui::WinControl& ok, bool enterDoOK) {
  auto format = [&e, jednostka](double v) { return FormatujWartosc(e.Liczby, 0, 4, 4, v) + jednostka; };
  l.SetCaption(podpis);
  p.SetText(format(wartosc));
  UstawPoleLiczbowe(e, p, enter, true, format, [&ok, enterDoOK] {
    if (enterDoOK) ok.SetFocus();
  });
  StrzalkiPola(e, u, p, 1, std::nullopt, format, ok);
}

// The two groups of a force dialog side by side: the components of the
// force and the point it acts at, one row each.
ui::Row GrupySily(ui::GroupBox& sila, ui::GroupBox& punkt, ui::Label* const l[6], ui::Edit* const p[6],
                  ui::UpDown* const u[6]) {
  std::vector<ui::Item> skladowe, wspolrzedne;
  for (int i = 0; i < 6; ++i) {
    std::vector<ui::Item>& w = i < 3 ? skladowe : wspolrzedne;
    w.insert(w.end(), {l[i], ui::Spin(*p[i], *u[i], 10)});
  }
  return ui::Row{ui::Group(sila, ui::Grid(2, skladowe)), ui::Group(punkt, ui::Grid(2, wspolrzedne))};
}

double WartoscOknoSilyPolowej(const Edytor& e, const ui::Edit& p) {
  const double v = p.Visible() ? TekstNaLiczbe(e.Liczby, p.Text()) : 0;
  return std::isfinite(v) ? v : 0;
}

}  // namespace

TFormNowaSilaPol::TFormNowaSilaPol(Edytor& e, TSilaPola& sila, std::int32_t schemat, bool& opis)
    : Form("TFormNowaSilaPol"), e_(e), sila_(sila), schemat_(schemat) {
  SetCaption("Siła polowa");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  GroupBox1.SetCaption(" Siła ");
  GroupBox2.SetCaption(" Punkt ");
  // Editing: the force's values shown.
  const bool edycja = sila.Schemat > 0;
  ui::Label* l[6] = {&LabelPx, &LabelPy, &LabelPz, &LabelX, &LabelY, &LabelZ};
  ui::Edit* p[6] = {&EditPx, &EditPy, &EditPz, &EditX, &EditY, &EditZ};
  ui::UpDown* u[6] = {&UpDownPx, &UpDownPy, &UpDownPz, &UpDownX, &UpDownY, &UpDownZ};
  const char* podpisy[3] = {"X", "Y", "Z"};
  for (int i = 0; i < 6; ++i) {
    const int k = i % 3;
    const double v = !edycja ? 0 : i < 3 ? sila.P[k] : sila.Punkt[k];
    WierszSily(e_, *l[i], *p[i], *u[i], podpisy[k], i < 3 ? " kN" : " m", v, LabelEnter, ButtonOK, false);
  }
  CheckBoxOpis.SetCaption("Opis sił polowych");
  CheckBoxOpis.SetChecked(opis);
  CheckBoxOpis.OnClick = [this, &opis](ui::Component*) { opis = CheckBoxOpis.Checked(); };
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonAnuluj.SetCaption("Zadaj");
  SpeedButtonAnuluj.SetHint("Przyjęcie danych");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { Zadaj(); };
  ButtonOK.SetCaption("Koniec");
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  // By model type: a wall has no Z, a plate no X and Y force and no z; a
  // model worked in its x-z plane no Y.
  const int typ = e.Naglowek().TypModelu;
  if (typ == Tarcza)
    for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelPz, &EditPz, &UpDownPz, &LabelZ, &EditZ, &UpDownZ})
      c->SetVisible(false);
  if (typ == Plyta)
    for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelPx, &EditPx, &UpDownPx, &LabelPy, &EditPy,
                                                              &UpDownPy, &LabelZ, &EditZ, &UpDownZ})
      c->SetVisible(false);
  if (e.Naglowek().TylkoTarcza != 0)
    for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelPy, &EditPy, &UpDownPy, &LabelY, &EditY, &UpDownY})
      c->SetVisible(false);
  OtwarcieDialogu(e_, *this, "Siły polowe", ButtonOK, typ == Plyta ? EditPz : EditPx);
  PoradaDialogu(e_, *this, SpeedButtonHelp, ButtonOK, "Siła sprężania", "Siły polowe");
  ui::Describe(*this, {GrupySily(GroupBox1, GroupBox2, l, p, u), ui::Row{&CheckBoxOpis, ui::Stretch(), &SpeedButtonHelp},
                       &LabelEnter, ui::Buttons{&SpeedButtonAnuluj, &ButtonOK}});
}

void TFormNowaSilaPol::Zadaj() {
  auto liczba = [this](const ui::Edit& p) { return WartoscOknoSilyPolowej(e_, p); };
  const double P[3] = {liczba(EditPx), liczba(EditPy), liczba(EditPz)};
  if (P[0] == 0 && P[1] == 0 && P[2] == 0) {
    KomunikatEdytora(e_, "UWAGA", "Zerowe siły", "", "OK");
    EditPx.SetFocus();
    return;
  }
  sila_ = TSilaPola{};
  sila_.Schemat = schemat_;
  const double p[3] = {liczba(EditX), liczba(EditY), liczba(EditZ)};
  for (int k = 0; k < 3; ++k) sila_.P[k] = P[k], sila_.Punkt[k] = p[k];
  SetModalResult(ui::mrOk);
}

TFormNowaSilaR::TFormNowaSilaR(Edytor& e, TSilaPola& sila, std::int32_t schemat, bool ruchome, bool polowe,
                               bool& opis)
    : Form("TFormNowaSilaR"), e_(e) {
  SetCaption("Siła polowa");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  GroupBox1.SetCaption(" Siła ");
  GroupBox2.SetCaption(" Punkt ");
  const bool edycja = sila.Schemat > 0;
  ui::Label* l[6] = {&LabelZs, &LabelXs, &LabelYs, &LabelX, &LabelY, &LabelZ};
  ui::Edit* p[6] = {&EditZs, &EditXs, &EditYs, &EditX, &EditY, &EditZ};
  ui::UpDown* u[6] = {&UpDownZs, &UpDownXs, &UpDownYs, &UpDownX, &UpDownY, &UpDownZ};
  const char* podpisy[6] = {"Pionowa", "Pozioma w kier.jazdy", "Prostopadła do kier.jazdy", "X", "Y", "Z"};
  // The components in the order of the record: the first the along force,
  // the second the across force, the third the vertical one.
  const double wartosci[6] = {sila.P[2], sila.P[0], sila.P[1], sila.Punkt[0], sila.Punkt[1], sila.Punkt[2]};
  for (int i = 0; i < 6; ++i)
    WierszSily(e_, *l[i], *p[i], *u[i], podpisy[i], i < 3 ? " kN" : " m", edycja ? wartosci[i] : 0, LabelEnter, ButtonOK,
               true);
  CheckBoxOpis.SetCaption("Dodaj opis siły");
  CheckBoxOpis.SetChecked(opis);
  CheckBoxOpis.OnClick = [this, &opis](ui::Component*) { opis = CheckBoxOpis.Checked(); };
  LabelRuchome.SetCaption("Dodatnia siła pionowa działa w dół");
  LabelRuchome.SetVisible(ruchome);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.SetCaption("OK");
  // By model type: no vertical force in a wall, no along force in a
  // grillage or plate, an across force in space models and walls, y and z
  // where the model has them.
  const int typ = e.Naglowek().TypModelu;
  auto pokaz = [](std::initializer_list<ui::Control*> c, bool v) {
    for (ui::Control* k : c) k->SetVisible(v);
  };
  pokaz({&LabelZs, &EditZs, &UpDownZs}, typ != Tarcza);
  pokaz({&LabelXs, &EditXs, &UpDownXs}, typ != Ruszt && typ != Plyta);
  pokaz({&LabelYs, &EditYs, &UpDownYs}, typ == Krata3D || typ == Rama3D || typ == Tarcza || typ == Powloka);
  pokaz({&LabelY, &EditY, &UpDownY}, typ != BelkaProsta);
  pokaz({&LabelZ, &EditZ, &UpDownZ}, typ == Krata3D || typ == Rama3D || typ == Powloka);
  const bool sciana = typ == Tarcza && polowe;
  if (sciana) {
    pokaz({&LabelZs, &EditZs, &UpDownZs}, true);
    LabelZs.SetCaption("Siła X");
    LabelXs.SetCaption("Siła Y");
    pokaz({&LabelYs, &EditYs, &UpDownYs}, false);
  }
  if (typ == Plyta && polowe) LabelZs.SetCaption("Siła Z");
  ButtonOK.OnClick = [this, &sila, schemat, sciana](ui::Component*) {
    sila = TSilaPola{};
    sila.Schemat = schemat;
    if (sciana) {
      sila.P[0] = WartoscOknoSilyPolowej(e_, EditZs);
      sila.P[1] = WartoscOknoSilyPolowej(e_, EditXs);
    } else {
      sila.P[0] = WartoscOknoSilyPolowej(e_, EditXs);
      sila.P[1] = WartoscOknoSilyPolowej(e_, EditYs);
      sila.P[2] = WartoscOknoSilyPolowej(e_, EditZs);
    }
    sila.Punkt[0] = WartoscOknoSilyPolowej(e_, EditX), sila.Punkt[1] = WartoscOknoSilyPolowej(e_, EditY), sila.Punkt[2] = WartoscOknoSilyPolowej(e_, EditZ);
    SetModalResult(ui::mrOk);
  };
  OtwarcieDialogu(e_, *this, "", ButtonOK, EditZs);
  PoradaDialogu(e_, *this, SpeedButtonHelp, ButtonOK, "Siła ruchoma", "Siła ruchoma");
  ui::Describe(*this, {GrupySily(GroupBox1, GroupBox2, l, p, u), ui::Row{&CheckBoxOpis, ui::Stretch(), &SpeedButtonHelp},
                       &LabelRuchome, &LabelEnter, ui::Buttons{&SpeedButtonAnuluj, &ButtonOK}});
}

namespace {

// A field force of a space frame; a moving force of a space frame.
struct StanSily {
  Edytor e;
  TSilaPola sila{};
  bool opis = true;
};
const ui::FormRegistration kRejestracjaSilyPolowej{"Tobrin6", "TFormNowaSilaPol", [] {
  return ui::MakeSample<StanSily>([](StanSily& s) {
    s.e.Naglowek().TypModelu = TypModeluZadania::Rama3D;
    return std::make_unique<TFormNowaSilaPol>(s.e, s.sila, 1, s.opis);
  });
}};
const ui::FormRegistration kRejestracjaSilyRuchomej{"Tobrin6", "TFormNowaSilaR", [] {
  return ui::MakeSample<StanSily>([](StanSily& s) {
    s.e.Naglowek().TypModelu = TypModeluZadania::Rama3D;
    return std::make_unique<TFormNowaSilaR>(s.e, s.sila, 1, true, false, s.opis);
  });
}};

}  // namespace

}  // namespace qd6::edytor
