#include "editor/okno/obciazenia/okno_typu_lodu.h"

#include <cmath>
#include <memory>
#include <vector>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/obciazenia/typy_linii.h"
#include "editor/zestaw_okien/enter_dialogu.h"
#include "editor/zestaw_okien/pola_liczbowe.h"
#include "editor/porady.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

TFormTypLod::TFormTypLod(Edytor& e, const TTypLinii& typ) : Form("TFormTypLod"), e_(e) {
  Typ = typ;
  Typ.Rodzaj = obciazenia::rlLod;
  const int typModelu = e.Naglowek().TypModelu;
  SetCaption("Oblodzenie");
  SetBorderStyle(ui::bsDialog);
  LabelOpis.SetCaption("Opis obciążenia");
  EditOpis.SetText(typ.Opis.Tekst());
  SpeedButton1.SetCaption("Z");
  LabelGr.SetCaption("Grubość warstwy");
  LabelCW.SetCaption("Ciężar właściwy");
  GroupBoxGrawitacja.SetCaption(" Wersor grawitacji ");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("Zadaj");
  ButtonOK.SetHint("Przyjęcie danych i wybór miejsca");

  auto liczba = [&e](double v) { return FormatujWartosc(e.Liczby, 0, 4, 2, v); };
  // A value near 0 is written as the plain 0 the fields start with.
  const auto Strzalki = [this, &e](ui::UpDown& u, ui::Edit& pole, double krok, std::optional<double> najmniej,
                                   std::string jednostka) {
    StrzalkiPola(
        e, u, pole, krok, najmniej,
        [&e, jednostka](double v) { return (v == 0 ? std::string("0") : FormatujWartosc(e.Liczby, 0, 4, 2, v)) + jednostka; },
        ButtonOK);
  };
  EditGr.SetText(Typ.KoniecSily[0] != 0 ? liczba(Typ.KoniecSily[0]) + " m" : "0,01 m");
  EditCW.SetText(Typ.KoniecSily[1] != 0 ? liczba(Typ.KoniecSily[1]) + " kN/m3" : "9 kN/m3");
  UstawPoleLiczbowe(e, EditGr, LabelEnter, false, -1, " m", [this] { ButtonOK.SetFocus(); });
  UstawPoleLiczbowe(e, EditCW, LabelEnter, false, -1, " kN/m3", [this] { ButtonOK.SetFocus(); });

  // The rows of the gravity direction the model has; the vertical one
  // shows -1 when the type has no value there.
  ui::Label* etykiety[3] = {&LabelX, &LabelY, &LabelZ};
  ui::Edit* pola[3] = {&EditX, &EditY, &EditZ};
  ui::UpDown* strzalki[3] = {&UpDownX, &UpDownY, &UpDownZ};
  int pionowa = 2;
  if (typModelu == 1 || typModelu == 4) {
    widoczne_[1] = false;
  } else if (typModelu == 3) {
    widoczne_[2] = false;
    pionowa = 1;
  } else if (typModelu == 5) {
    widoczne_[0] = widoczne_[1] = false;
  }
  for (int k = 0; k < 3; ++k) {
    etykiety[k]->SetCaption(std::string(1, static_cast<char>('X' + k)));
    const float g = Typ.PoczatekSily[k];
    pola[k]->SetText(k == pionowa && g == 0 ? "-1" : liczba(g));
    etykiety[k]->SetVisible(widoczne_[k]);
    pola[k]->SetVisible(widoczne_[k]);
    UstawPoleLiczbowe(e, *pola[k], LabelEnter, true, -1, "", [this] { ButtonOK.SetFocus(); });
    strzalki[k]->SetVisible(widoczne_[k]);
    Strzalki(*strzalki[k], *pola[k], 0.1, std::nullopt, "");
  }
  Strzalki(UpDownGr, EditGr, 0.001, 0.001, " m");
  Strzalki(UpDownCW, EditCW, 1, 1, " kN/m3");
  OnActivate = [this, raz = false](ui::Component*) mutable {
    if (raz) return;
    raz = true;
    PierwszyFokus(ButtonOK, EditOpis);
  };
  PoradaDialogu(e, *this, SpeedButtonHelp, ButtonOK, "Liniowe/Typu lód", "Liniowe/Typu lód");
  // The description, the layer's thickness and unit weight, the direction
  // of gravity in its group.
  std::vector<ui::Item> grawitacja;
  for (int k = 0; k < 3; ++k) grawitacja.insert(grawitacja.end(), {etykiety[k], ui::Spin(*pola[k], *strzalki[k], 14)});
  ui::Describe(*this, {&LabelOpis, ui::Row{ui::Item(&EditOpis).Chars(34).Fill(), &SpeedButton1},
                       ui::Grid(2, {&LabelGr, ui::Spin(EditGr, UpDownGr, 14), &LabelCW, ui::Spin(EditCW, UpDownCW, 14)}),
                       ui::Group(GroupBoxGrawitacja, ui::Grid(2, grawitacja)), &LabelEnter,
                       ui::Buttons{&SpeedButtonHelp, ui::Stretch(), &SpeedButtonAnuluj, &ButtonOK}});
  KlawiszeNaOK(e, ButtonOK, SpeedButtonHelp);
  SpeedButton1.OnClick = [this](ui::Component*) { EditOpis.SetText(""); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  SetColor(KolorTlaOkien());
}

void TFormTypLod::Podglad(std::int32_t numer) {
  podglad_ = true;
  SetCaption("Obc.liniowe nr: " + std::to_string(numer) + " /Oblodzenie");
  auto liczba = [this](double v) { return FormatujWartosc(e_.Liczby, 0, 4, 2, v); };
  EditGr.SetText(liczba(Typ.KoniecSily[0]) + " m");
  EditCW.SetText(liczba(Typ.KoniecSily[1]) + " kN/m^3");
  // The stored values are read, not changed: OK takes the description only.
  EditGr.SetReadOnly(true);
  EditCW.SetReadOnly(true);
  UpDownGr.SetVisible(false);
  UpDownCW.SetVisible(false);
  // The gravity rows the definition offers in this model type, with the
  // stored components: the vertical one is read as it was given.
  ui::Edit* pola[3] = {&EditX, &EditY, &EditZ};
  for (int k = 0; k < 3; ++k) pola[k]->SetText(liczba(Typ.PoczatekSily[k]));
  GroupBoxGrawitacja.SetEnabled(false);
  SpeedButtonAnuluj.SetVisible(false);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Zamykanie okna");
}

// A field that holds no number is refused with its message and the dialog
// stays open on it; hidden rows give 0.
void TFormTypLod::ButtonOKClick() {
  if (podglad_) {
    Typ.Opis.Ustaw(EditOpis.Text());
    SetModalResult(ui::mrOk);
    return;
  }
  double gr = 0, cw = 0, g[3] = {};
  if (!WartoscPola(e_, EditGr, "grubości", gr) || !WartoscPola(e_, EditCW, "ciężaru", cw)) return;
  ui::Edit* pola[3] = {&EditX, &EditY, &EditZ};
  const char* nazwy[3] = {"X", "Y", "Z"};
  for (int k = 0; k < 3; ++k)
    if (widoczne_[k] && !WartoscPola(e_, *pola[k], nazwy[k], g[k])) return;
  Typ = TTypLinii{};
  Typ.Rodzaj = obciazenia::rlLod;
  for (int k = 0; k < 3; ++k) Typ.PoczatekSily[k] = static_cast<float>(g[k]);
  Typ.KoniecSily[0] = static_cast<float>(gr);
  Typ.KoniecSily[1] = static_cast<float>(cw);
  Typ.Opis.Ustaw(EditOpis.Text());
  SetModalResult(ui::mrOk);
}

namespace {

const ui::FormRegistration kRejestracjaTypuLodu{"Tobrin6", "TFormTypLod", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    e.Naglowek().TypModelu = TypModeluZadania::Rama3D;
    return std::make_unique<TFormTypLod>(e, TTypLinii{});
  });
}};

}  // namespace

}  // namespace qd6::edytor
