#include "editor/okno/okno_sily_polowej.h"

#include <cmath>
#include <string>

#include "common/komunikat.h"
#include "common/liczby.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/pola_liczbowe.h"
#include "editor/porady.h"

namespace qd6::edytor {

TFormNowaSilaPol::TFormNowaSilaPol(Edytor& e, TSilaPola& sila, std::int32_t schemat, bool& opis)
    : Form("TFormNowaSilaPol"), e_(e), sila_(sila), schemat_(schemat) {
  SetCaption("Siła polowa");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  auto format = [this](const char* j) {
    return [this, j](double v) { return FormatujWartosc(e_.Liczby, 0, 4, 4, v) + j; };
  };
  GroupBox1.SetBounds(8, 8, 120, 100);
  GroupBox1.SetCaption(" Siła ");
  GroupBox2.SetBounds(136, 8, 120, 100);
  GroupBox2.SetCaption(" Punkt ");
  struct Pole {
    ui::Label& l;
    ui::Edit& p;
    ui::UpDown& u;
    const char* podpis;
    const char* jednostka;
    int k;
  };
  const Pole pola[6] = {{LabelPx, EditPx, UpDownPx, "X", " kN", 0}, {LabelPy, EditPy, UpDownPy, "Y", " kN", 1},
                        {LabelPz, EditPz, UpDownPz, "Z", " kN", 2}, {LabelX, EditX, UpDownX, "X", " m", 0},
                        {LabelY, EditY, UpDownY, "Y", " m", 1},     {LabelZ, EditZ, UpDownZ, "Z", " m", 2}};
  // Editing: the force's values shown.
  const bool edycja = sila.Schemat > 0;
  for (int i = 0; i < 6; ++i) {
    const Pole& f = pola[i];
    const int y = 20 + 26 * f.k;
    f.l.SetBounds(8, y + 4, 14, 16);
    f.l.SetCaption(f.podpis);
    f.p.SetBounds(24, y, 72, 21);
    const double v = !edycja ? 0 : i < 3 ? sila.P[f.k] : sila.Punkt[f.k];
    f.p.SetText(format(f.jednostka)(v));
    f.u.SetBounds(96, y, 16, 21);
    UstawPoleLiczbowe(e_, f.p, LabelEnter, true, format(f.jednostka), nullptr);
    StrzalkiPola(e_, f.u, f.p, 1, std::nullopt, format(f.jednostka), ButtonOK);
  }
  CheckBoxOpis.SetBounds(8, 114, 160, 17);
  CheckBoxOpis.SetCaption("Opis sił polowych");
  CheckBoxOpis.SetChecked(opis);
  CheckBoxOpis.OnClick = [this, &opis](ui::Component*) { opis = CheckBoxOpis.Checked(); };
  LabelEnter.SetBounds(8, 134, 150, 16);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonAnuluj.SetBounds(96, 152, 76, 25);
  SpeedButtonAnuluj.SetCaption("Zadaj");
  SpeedButtonAnuluj.SetHint("Przyjęcie danych");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { Zadaj(); };
  ButtonOK.SetBounds(180, 152, 76, 25);
  ButtonOK.SetCaption("Koniec");
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  SetClientSize(264, 186);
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
  PoradaDialogu(e_, *this, SpeedButtonHelp, ButtonOK, "Siła sprężania", "Siły polowe", 232, 114);
}

void TFormNowaSilaPol::Zadaj() {
  auto liczba = [this](const ui::Edit& p) {
    const double v = p.Visible() ? TekstNaLiczbe(e_.Liczby, p.Text()) : 0;
    return std::isfinite(v) ? v : 0;
  };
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

}  // namespace qd6::edytor
