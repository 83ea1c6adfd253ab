#include "editor/okno/okno_hydro.h"

#include <cmath>
#include <string>

#include "common/komunikat.h"
#include "common/liczby.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/okno_warstwy.h"
#include "editor/zestaw_okien/pola_liczbowe.h"
#include "editor/porady.h"

namespace qd6::edytor {

TFormHydro::TFormHydro(Edytor& e, int typModelu, double poziom, double ciezar, std::array<double, 3> grawitacja,
                       double strona)
    : Form("TFormHydro"), e_(e) {
  SetCaption("Hydrostatyczne");
  SetBorderStyle(ui::bsDialog);
  LabelGam.SetBounds(8, 12, 110, 16);
  LabelGam.SetCaption("Ciężar właściwy");
  EditGam.SetBounds(120, 8, 100, 21);
  EditGam.SetHint("Ciężar właściwy cieczy");
  EditGam.SetText(FormatujWartosc(e_.Liczby, 0, 4, 4, ciezar > 0 ? ciezar : 10) + " kN/m^3");
  LabelH.SetBounds(8, 40, 110, 16);
  LabelH.SetCaption("Współrzędna lustra cieczy");
  EditH.SetBounds(120, 36, 100, 21);
  EditH.SetHint("Współrzędna lustra cieczy (Y-dla Osiowej Symetrii i Z dla Powłok)");
  EditH.SetText(FormatujWartosc(e_.Liczby, 0, 4, 4, poziom) + " m");
  UstawPoleLiczbowe(e_, EditGam, LabelEnter, false, 4, " kN/m^3", [this] { ButtonOK.SetFocus(); });
  UstawPoleLiczbowe(e_, EditH, LabelEnter, true, 4, " m", [this] { ButtonOK.SetFocus(); });
  GroupBoxGrawitacja.SetBounds(8, 64, 212, 96);
  GroupBoxGrawitacja.SetCaption(" Grawitacja  ");
  ui::Label* etykiety[3] = {&LabelX, &LabelY, &LabelZ};
  ui::Edit* pola[3] = {&EditX, &EditY, &EditZ};
  const char* osie[3] = {"X", "Y", "Z"};
  // Axisymmetric models hold gravity along -Y.
  if (typModelu == 7) grawitacja = {0, -1, 0};
  for (int k = 0; k < 3; ++k) {
    etykiety[k]->SetBounds(8, 20 + 24 * k, 20, 16);
    etykiety[k]->SetCaption(osie[k]);
    pola[k]->SetBounds(32, 18 + 24 * k, 80, 21);
    pola[k]->SetText(FormatujWartosc(e_.Liczby, 0, 4, 4, grawitacja[k]));
    UstawPoleLiczbowe(e_, *pola[k], LabelEnter, true, 4, "", [this] { ButtonOK.SetFocus(); });
    const bool widoczne = typModelu != 7 || k == 1;
    etykiety[k]->SetVisible(widoczne);
    pola[k]->SetVisible(widoczne);
  }
  {
    ui::UpDown* strzalki[3] = {&UpDownX, &UpDownY, &UpDownZ};
    StrzalkiGrawitacji(e_, strzalki, pola, LabelEnter);
  }
  // The unit weight never below 1e-6 (then 1), the surface level 0 near 0.
  UpDownGam.SetBounds(220, 8, 16, 21);
  StrzalkiPolaObciazenia(e_, UpDownGam, EditGam, LabelEnter, 1, [](double v) { return v < 1e-6 ? 1.0 : v; },
                         " kN/m^3");
  UpDownH.SetBounds(220, 36, 16, 21);
  StrzalkiPolaObciazenia(e_, UpDownH, EditH, LabelEnter, 1, [](double v) { return std::fabs(v) < 1e-5 ? 0.0 : v; },
                         " m");
  GroupBoxStrona.SetBounds(228, 64, 120, 64);
  GroupBoxStrona.SetCaption(" Mokra strona ");
  RadioButtonPlus.SetBounds(8, 18, 100, 17);
  RadioButtonPlus.SetCaption("Żółta (+)");
  RadioButtonMinus.SetBounds(8, 40, 100, 17);
  RadioButtonMinus.SetCaption("Zielona (-)");
  // The wet side of the type given before.
  (strona < 0 ? RadioButtonMinus : RadioButtonPlus).SetChecked(true);
  GroupBoxStrona.SetVisible(typModelu == 10);
  LabelOpis.SetBounds(8, 170, 40, 16);
  LabelOpis.SetCaption("Opis");
  WierszOpisuObciazenia(EditOpis, SpeedButton1, ButtonOK, 166, 356);
  LabelEnter.SetBounds(8, 196, 150, 16);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonAnuluj.SetBounds(190, 264, 70, 25);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.SetBounds(268, 264, 80, 25);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Przyjęcie danych i przejście do wyboru miejsca");
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SetClientSize(356, 297);
  SetColor(KolorTlaOkien());
  OtwarcieDialogu(e_, *this, "", ButtonOK, EditOpis);
  PoradaDialogu(e_, *this, SpeedButtonHelp, ButtonOK, "Hydrostatyczne", "Hydrostatyczne", 158, 264);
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
  t.Rodzaj = 4;
  t.P[0] = static_cast<float>(h);
  t.P[1] = static_cast<float>(gam);
  t.P[3] = RadioButtonMinus.Checked() ? -1.0f : 1.0f;
  for (int k = 0; k < 3; ++k) t.P[4 + k] = static_cast<float>(g[k]);
  t.Opis.Ustaw(EditOpis.Text().empty() ? "Hydro (" + EditH.Text() + ")" : EditOpis.Text());
  Typ = t;
  SetModalResult(ui::mrOk);
}

}  // namespace qd6::edytor
