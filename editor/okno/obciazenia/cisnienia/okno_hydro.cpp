#include "editor/okno/obciazenia/cisnienia/okno_hydro.h"

#include <cmath>
#include <string>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/obciazenia/okno_warstwy.h"
#include "editor/zestaw_okien/pola_liczbowe.h"
#include "editor/porady.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

TFormHydro::TFormHydro(Edytor& e, int typModelu, double poziom, double ciezar, std::array<double, 3> grawitacja,
                       double strona)
    : Form("TFormHydro"), e_(e) {
  SetCaption("Hydrostatyczne");
  SetBorderStyle(ui::bsDialog);
  LabelGam.SetCaption("Ciężar właściwy");
  EditGam.SetHint("Ciężar właściwy cieczy");
  EditGam.SetText(FormatujWartosc(e_.Liczby, 0, 4, 4, ciezar > 0 ? ciezar : 10) + " kN/m^3");
  LabelH.SetCaption("Współrzędna lustra cieczy");
  EditH.SetHint("Współrzędna lustra cieczy (Y-dla Osiowej Symetrii i Z dla Powłok)");
  EditH.SetText(FormatujWartosc(e_.Liczby, 0, 4, 4, poziom) + " m");
  UstawPoleLiczbowe(e_, EditGam, LabelEnter, false, 4, " kN/m^3", [this] { ButtonOK.SetFocus(); });
  UstawPoleLiczbowe(e_, EditH, LabelEnter, true, 4, " m", [this] { ButtonOK.SetFocus(); });
  GroupBoxGrawitacja.SetCaption(" Grawitacja  ");
  ui::Label* etykiety[3] = {&LabelX, &LabelY, &LabelZ};
  ui::Edit* pola[3] = {&EditX, &EditY, &EditZ};
  ui::UpDown* strzalki[3] = {&UpDownX, &UpDownY, &UpDownZ};
  // Axisymmetric models hold gravity along -Y, the only component shown.
  if (typModelu == 7) grawitacja = {0, -1, 0};
  const bool osiowo = typModelu == 7;
  Grawitacja(e_, etykiety, pola, LabelEnter, ButtonOK, grawitacja, {!osiowo, true, !osiowo});
  StrzalkiGrawitacji(e_, strzalki, pola, LabelEnter);
  // The unit weight never below 1e-6 (then 1), the surface level 0 near 0.
  StrzalkiPolaObciazenia(e_, UpDownGam, EditGam, LabelEnter, 1, [](double v) { return v < 1e-6 ? 1.0 : v; },
                         " kN/m^3");
  StrzalkiPolaObciazenia(e_, UpDownH, EditH, LabelEnter, 1, [](double v) { return std::fabs(v) < 1e-5 ? 0.0 : v; },
                         " m");
  GroupBoxStrona.SetCaption(" Mokra strona ");
  RadioButtonPlus.SetCaption("Żółta (+)");
  RadioButtonMinus.SetCaption("Zielona (-)");
  // The wet side of the type given before.
  (strona < 0 ? RadioButtonMinus : RadioButtonPlus).SetChecked(true);
  GroupBoxStrona.SetVisible(typModelu == 10);
  LabelOpis.SetCaption("Opis");
  WierszOpisuObciazenia(EditOpis, SpeedButton1, ButtonOK);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Przyjęcie danych i przejście do wyboru miejsca");
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SetColor(KolorTlaOkien());
  OtwarcieDialogu(e_, *this, "", ButtonOK, EditOpis);
  PoradaDialogu(e_, *this, SpeedButtonHelp, ButtonOK, "Hydrostatyczne", "Hydrostatyczne");
  // The unit weight and the surface level, the gravity beside the wet side
  // (only in shells), the description, the Enter prompt, the display of
  // pressures (once the window lends it) and the buttons.
  ui::Describe(*this, {ui::Grid(2, {&LabelGam, ui::Spin(EditGam, UpDownGam, 12), &LabelH, ui::Spin(EditH, UpDownH, 12)}),
                       ui::Row{OpisGrawitacji(GroupBoxGrawitacja, etykiety, pola, strzalki),
                               ui::Column{ui::Group(GroupBoxStrona, {&RadioButtonPlus, &RadioButtonMinus}), ui::Stretch()}},
                       OpisWierszaOpisu(LabelOpis, EditOpis, SpeedButton1), &LabelEnter, Pokaz.Opis(),
                       ui::Buttons{&SpeedButtonHelp, ui::Stretch(), &SpeedButtonAnuluj, &ButtonOK}});
}

void TFormHydro::Okno(const PokazCisnienOkna& okno) {
  Pokaz.Podlacz(okno, nullptr, false, ButtonOK, [this] { SpeedButtonHelp.Click(); });
}

// A field that holds no number is refused with its message and the dialog
// stays open on it.
void TFormHydro::ButtonOKClick() {
  double gam = 0, h = 0, g[3] = {0, 0, 0};
  if (!WartoscPola(e_, EditGam, "ciężaru właściwego", gam) || !WartoscPola(e_, EditH, "współrzędnej", h)) return;
  ui::Edit* pola[3] = {&EditX, &EditY, &EditZ};
  const char* nazwy[3] = {"X", "Y", "Z"};
  for (int k = 0; k < 3; ++k)
    if (pola[k]->Visible() && !WartoscPola(e_, *pola[k], nazwy[k], g[k])) return;
  // A direction longer than a unit is only noted.
  if (std::sqrt(g[0] * g[0] + g[1] * g[1] + g[2] * g[2]) > 1.001)
    KomunikatEdytora(e_, "UWAGA", "Wersor grawitacji jest większy od 1,0", "", "OK");
  TTypObcCiaglego t{};
  t.Rodzaj = TRodzajObcCiaglego::rcHydro;
  t.P[0] = static_cast<float>(h);
  t.P[1] = static_cast<float>(gam);
  t.P[3] = RadioButtonMinus.Checked() ? -1.0f : 1.0f;
  for (int k = 0; k < 3; ++k) t.P[4 + k] = static_cast<float>(g[k]);
  t.Opis.Ustaw(EditOpis.Text().empty() ? "Hydro (" + EditH.Text() + ")" : EditOpis.Text());
  Typ = t;
  SetModalResult(ui::mrOk);
}

namespace {

// The liquid of a shell (its wet side shown) with the window's display of
// pressures.
const ui::FormRegistration kRejestracjaHydro{"Tobrin6", "TFormHydro", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    e.Naglowek().TypModelu = TypModeluZadania::Powloka;
    auto f = std::make_unique<TFormHydro>(e, 10, 5.0, 10.0, std::array<double, 3>{0, 0, -1});
    f->Okno(PokazCisnienOkna{});
    return f;
  });
}};

}  // namespace

}  // namespace qd6::edytor
