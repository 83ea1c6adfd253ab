#include "editor/okno/obciazenia/okno_warstwy.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/zestaw_okien/pola_liczbowe.h"
#include "editor/porady.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

void StrzalkiPolaObciazenia(const Edytor& e, ui::UpDown& u, ui::Edit& pole, ui::Control& enter, double krok,
                            std::function<double(double)> regula, std::string jednostka) {
  u.OnClick = [&pole, &enter, krok, regula = std::move(regula), jednostka = std::move(jednostka), &e](
                  ui::Component*, ui::UDBtnType b) {
    double v = TekstNaLiczbe(e.Liczby, pole.Text());
    if (!std::isfinite(v)) v = 0;
    v = regula(v + (b == ui::btNext ? krok : -krok));
    pole.SetText(FormatujWartosc(e.Liczby, 0, 4, 4, v) + jednostka);
    enter.SetVisible(false);
  };
}

void StrzalkiGrawitacji(const Edytor& e, ui::UpDown* strzalki[3], ui::Edit* pola[3], ui::Control& enter) {
  for (int k = 0; k < 3; ++k) {
    strzalki[k]->SetVisible(pola[k]->Visible());
    StrzalkiPolaObciazenia(
        e, *strzalki[k], *pola[k], enter, 0.1,
        [](double v) {
          v = std::clamp(v, -1.0, 1.0);
          return std::fabs(v) < 1e-5 ? 0.0 : v;
        },
        "");
  }
}

ui::Row OpisWierszaOpisu(ui::Label& etykieta, ui::Edit& opis, ui::SpeedButton& z) {
  return ui::Row{&etykieta, ui::Fill(opis), &z};
}

ui::Item OpisGrawitacji(ui::GroupBox& grupa, ui::Label* etykiety[3], ui::Edit* pola[3], ui::UpDown* strzalki[3]) {
  std::vector<ui::Item> wiersze;
  for (int k = 0; k < 3; ++k) {
    wiersze.push_back(etykiety[k]);
    wiersze.push_back(ui::Spin(*pola[k], *strzalki[k], 8));
  }
  return ui::Group(grupa, ui::Grid(2, wiersze));
}

void WierszOpisuObciazenia(ui::Edit& opis, ui::SpeedButton& z, ui::Button& ok) {
  z.SetCaption("Z");
  z.SetVisible(!opis.Text().empty());
  opis.OnChange = [&opis, &z](ui::Component*) { z.SetVisible(!opis.Text().empty()); };
  z.OnClick = [&opis](ui::Component*) { opis.SetText(""); };
  opis.OnKeyPress = [&ok](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') k = 0, ok.SetFocus();
  };
}

namespace {

std::string LiczbaOknoWarstwy(const Edytor& e, double v) { return FormatujWartosc(e.Liczby, 0, 4, 4, v); }

// An up-down over a field: +-krok from its number, kept within [dol, gora].
void Strzalki(const Edytor& e, ui::UpDown& u, ui::Edit& pole, ui::Control& enter, double krok, double dol, double gora,
              std::string jednostka) {
  StrzalkiPolaObciazenia(
      e, u, pole, enter, krok,
      [dol, gora](double v) {
        v = std::clamp(v, dol, gora);
        return std::fabs(v) < 1e-5 ? 0.0 : v;
      },
      std::move(jednostka));
}

}  // namespace

void Grawitacja(const Edytor& e, ui::Label* etykiety[3], ui::Edit* pola[3], ui::Control& enter, ui::Button& ok,
                const std::array<double, 3>& g, const std::array<bool, 3>& widoczne) {
  const char* osie[3] = {"X", "Y", "Z"};
  for (int k = 0; k < 3; ++k) {
    etykiety[k]->SetCaption(osie[k]);
    pola[k]->SetText(LiczbaOknoWarstwy(e, g[k]));
    UstawPoleLiczbowe(e, *pola[k], enter, true, 4, "", [&ok] { ok.SetFocus(); });
    etykiety[k]->SetVisible(widoczne[k]);
    pola[k]->SetVisible(widoczne[k]);
  }
}

namespace {

// The shown gravity components; false with the field's message when one
// holds no number.
bool CzytajGrawitacje(const Edytor& e, ui::Edit* pola[3], double g[3]) {
  const char* nazwy[3] = {"X", "Y", "Z"};
  for (int k = 0; k < 3; ++k) {
    g[k] = 0;
    if (pola[k]->Visible() && !WartoscPola(e, *pola[k], nazwy[k], g[k])) return false;
  }
  return true;
}


}  // namespace

TFormWarstwa::TFormWarstwa(Edytor& e, TRodzajObcCiaglego rodzaj, int typModelu, bool jakTarcza, const TTypObcCiaglego& biezacy)
    : Form("TFormWarstwa"), rodzaj_(rodzaj), e_(e) {
  SetCaption(rodzaj == TRodzajObcCiaglego::rcSnieg ? "Warstwa - Śnieg" : "Warstwa - Ciężar");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  LabelWar.SetCaption("Obciążenie");
  EditWar.SetHint("Wartość obciążenia");
  const double p = std::fabs(biezacy.P[0]);
  EditWar.SetText(LiczbaOknoWarstwy(e_, p > 0 ? p : 1) + " kPa");
  UstawPoleLiczbowe(e_, EditWar, LabelEnter, false, 4, " kPa", [this] { ButtonOK.SetFocus(); });
  Strzalki(e_, UpDownWar, EditWar, LabelEnter, 1, 1, 1e30, " kPa");

  GroupBoxGrawitacja.SetCaption(" Grawitacja ");
  std::array<double, 3> g{0, 0, -1};
  std::array<bool, 3> widoczne{true, true, true};
  if (typModelu == 8) {
    // A wall keeps gravity in its plane.
    g = {0, -1, 0};
    widoczne[2] = false;
  }
  if (jakTarcza) widoczne[1] = false;
  if (biezacy.P[4] != 0 || biezacy.P[5] != 0 || biezacy.P[6] != 0) g = {biezacy.P[4], biezacy.P[5], biezacy.P[6]};
  ui::Label* etykiety[3] = {&LabelX, &LabelY, &LabelZ};
  ui::Edit* pola[3] = {&EditX, &EditY, &EditZ};
  ui::UpDown* strzalki[3] = {&UpDownX, &UpDownY, &UpDownZ};
  Grawitacja(e_, etykiety, pola, LabelEnter, ButtonOK, g, widoczne);
  StrzalkiGrawitacji(e_, strzalki, pola, LabelEnter);
  // A new direction makes the description anew.
  for (ui::Edit* e : pola) e->OnChange = [this](ui::Component*) { EditOpis.SetText(""); };

  LabelOpis.SetCaption("Opis");
  EditOpis.SetText(biezacy.Opis.Tekst());
  WierszOpisuObciazenia(EditOpis, SpeedButton1, ButtonOK);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Przyjęcie danych i wybór miejsca");
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  OtwarcieDialogu(e_, *this, "", ButtonOK, EditOpis);
  PoradaDialogu(e_, *this, SpeedButtonHelp, ButtonOK, "Obciążenie/Warstwa", "Obciążenie/Warstwa");
  // The value, the gravity, the description, the Enter prompt, the display
  // of pressures (once the window lends it) and the buttons.
  ui::Describe(*this, {ui::Row{&LabelWar, ui::Spin(EditWar, UpDownWar, 10)},
                       OpisGrawitacji(GroupBoxGrawitacja, etykiety, pola, strzalki),
                       OpisWierszaOpisu(LabelOpis, EditOpis, SpeedButton1), &LabelEnter, Pokaz.Opis(),
                       ui::Buttons{&SpeedButtonHelp, ui::Stretch(), &SpeedButtonAnuluj, &ButtonOK}});
}

void TFormWarstwa::Okno(const PokazCisnienOkna& okno) {
  Pokaz.Podlacz(okno, nullptr, false, ButtonOK, [this] { SpeedButtonHelp.Click(); });
}

void TFormWarstwa::TylkoOpis() {
  for (ui::Edit* pole : {&EditX, &EditY, &EditZ}) pole->OnChange = nullptr;
}

void TFormWarstwa::ButtonOKClick() {
  double p = 0, g[3];
  ui::Edit* pola[3] = {&EditX, &EditY, &EditZ};
  if (!WartoscPola(e_, EditWar, "obciążenia", p) || !CzytajGrawitacje(e_, pola, g)) return;
  // A direction longer than a unit is only noted.
  if (std::sqrt(g[0] * g[0] + g[1] * g[1] + g[2] * g[2]) > 1.001)
    KomunikatEdytora(e_, "UWAGA", "Wersor grawitacji jest większy od 1,0", "", "OK");
  TTypObcCiaglego t{};
  t.Rodzaj = rodzaj_;
  t.P[0] = t.P[1] = static_cast<float>(p);
  for (int k = 0; k < 3; ++k) t.P[4 + k] = static_cast<float>(g[k]);
  std::string opis = EditOpis.Text();
  if (opis.empty()) {
    opis = rodzaj_ == TRodzajObcCiaglego::rcSnieg ? "Śnieg(" : "Ciężar(";
    const char* litery[3] = {"X", "Y", "Z"};
    for (int k = 0; k < 3; ++k)
      if (g[k] != 0) opis += litery[k];
    opis += ") " + LiczbaOknoWarstwy(e_, p) + " kPa";
  }
  t.Opis.Ustaw(opis);  // the record keeps 28 characters
  Typ = t;
  SetModalResult(ui::mrOk);
}

TFormSypkie::TFormSypkie(Edytor& e, int typModelu, double najwyzszy, const TTypObcCiaglego& biezacy) : Form("TFormSypkie"), e_(e) {
  SetCaption("Sypkie");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  const bool zTypu = biezacy.P[2] != 0;
  LabelGam.SetCaption("Ciężar właściwy");
  EditGam.SetHint("Ciężar właściwy materiału sypkiego");
  EditGam.SetText(zTypu ? LiczbaOknoWarstwy(e, biezacy.P[1]) + " kN/m^3" : "15kN/m^3");
  UstawPoleLiczbowe(e, EditGam, LabelEnter, false, 4, " kN/m^3", [this] { ButtonOK.SetFocus(); });
  Strzalki(e_, UpDownGam, EditGam, LabelEnter, 1, 1, 1e30, " kN/m^3");
  LabelH.SetCaption("Współrzędna powierzchni zasypu");
  EditH.SetHint("Mierzona od początku układu współrzędnych");
  EditH.SetText(LiczbaOknoWarstwy(e, zTypu ? biezacy.P[0] : najwyzszy) + " m");
  UstawPoleLiczbowe(e, EditH, LabelEnter, true, 4, " m", [this] { ButtonOK.SetFocus(); });
  Strzalki(e_, UpDownH, EditH, LabelEnter, 1, -1e30, 1e30, " m");
  RadioButtonFi.SetCaption("Kąt tarcia");
  RadioButtonHV.SetCaption("Stosunek parcia H/V");
  EditFi.SetHint("Kąt tarcia wewnętrznego materiału sypkiego");
  EditFi.SetText(zTypu ? LiczbaOknoWarstwy(e, std::fabs(biezacy.P[2])) + (biezacy.P[2] > 0 ? "°" : "") : "25°");
  UstawPoleLiczbowe(e, EditFi, LabelEnter, false, 4, "°", [this] { ButtonOK.SetFocus(); });
  Strzalki(e_, UpDownFi, EditFi, LabelEnter, 1, 1, 1e30, "°");
  (zTypu && biezacy.P[2] < 0 ? RadioButtonHV : RadioButtonFi).SetChecked(true);
  for (ui::RadioButton* r : {&RadioButtonFi, &RadioButtonHV, &RadioButtonPlus, &RadioButtonMinus})
    r->OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };

  GroupBoxGrawitacja.SetCaption(" Grawitacja ");
  std::array<double, 3> g{0, 0, -1};
  std::array<bool, 3> widoczne{true, true, true};
  if (typModelu == 7) g = {0, -1, 0}, widoczne = {false, true, false};
  if (zTypu) g = {biezacy.P[4], biezacy.P[5], biezacy.P[6]};
  ui::Label* etykiety[3] = {&LabelX, &LabelY, &LabelZ};
  ui::Edit* pola[3] = {&EditX, &EditY, &EditZ};
  ui::UpDown* strzalki[3] = {&UpDownX, &UpDownY, &UpDownZ};
  Grawitacja(e_, etykiety, pola, LabelEnter, ButtonOK, g, widoczne);
  StrzalkiGrawitacji(e_, strzalki, pola, LabelEnter);

  GroupBoxStrona.SetCaption(" Strona powłoki ");
  GroupBoxStrona.SetVisible(typModelu == 10);
  RadioButtonPlus.SetCaption("Żółta (+)");
  RadioButtonPlus.SetHint("Strona dodatnia");
  RadioButtonMinus.SetCaption("Zielona (-)");
  RadioButtonMinus.SetHint("Strona ujemna");
  (biezacy.P[3] < 0 ? RadioButtonMinus : RadioButtonPlus).SetChecked(true);

  LabelOpis.SetCaption("Opis");
  WierszOpisuObciazenia(EditOpis, SpeedButton1, ButtonOK);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamknięcie okna bez dalszych działań");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Przyjęcie danych i wybór elementów");
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  OtwarcieDialogu(e_, *this, "", ButtonOK, EditOpis);
  PoradaDialogu(e_, *this, SpeedButtonHelp, ButtonOK, "Sypkie", "Sypkie");
  // The unit weight, the fill surface and the angle or ratio; the gravity
  // beside the shell's side (only in shells); the description, the Enter
  // prompt, the display of pressures and the buttons.
  ui::Describe(*this, {ui::Grid(2, {&LabelGam, ui::Spin(EditGam, UpDownGam, 10), &LabelH, ui::Spin(EditH, UpDownH, 10),
                                    ui::Column{&RadioButtonFi, &RadioButtonHV}.Gap(2), ui::Spin(EditFi, UpDownFi, 10)}),
                       ui::Row{OpisGrawitacji(GroupBoxGrawitacja, etykiety, pola, strzalki),
                               ui::Column{ui::Group(GroupBoxStrona, {&RadioButtonPlus, &RadioButtonMinus}), ui::Stretch()}},
                       OpisWierszaOpisu(LabelOpis, EditOpis, SpeedButton1), &LabelEnter, Pokaz.Opis(),
                       ui::Buttons{&SpeedButtonHelp, ui::Stretch(), &SpeedButtonAnuluj, &ButtonOK}});
}

void TFormSypkie::Okno(const PokazCisnienOkna& okno) {
  Pokaz.Podlacz(okno, nullptr, false, ButtonOK, [this] { SpeedButtonHelp.Click(); });
}

void TFormSypkie::ButtonOKClick() {
  double gam = 0, h = 0, fi = 0, g[3];
  ui::Edit* pola[3] = {&EditX, &EditY, &EditZ};
  if (!WartoscPola(e_, EditGam, "ciężaru właściwego", gam) || !WartoscPola(e_, EditH, "współrzędnej", h) ||
      !WartoscPola(e_, EditFi, "kąta tarcia", fi) || !CzytajGrawitacje(e_, pola, g))
    return;
  TTypObcCiaglego t{};
  t.Rodzaj = TRodzajObcCiaglego::rcSypkie;
  t.P[0] = static_cast<float>(h);
  t.P[1] = static_cast<float>(gam);
  t.P[2] = static_cast<float>(RadioButtonHV.Checked() ? -std::fabs(fi) : std::fabs(fi));
  t.P[3] = RadioButtonMinus.Checked() && GroupBoxStrona.Visible() ? -1.0f : 1.0f;
  for (int k = 0; k < 3; ++k) t.P[4 + k] = static_cast<float>(g[k]);
  t.Opis.Ustaw(EditOpis.Text().empty() ? "Sypkie (" + EditH.Text() + ")" : EditOpis.Text());
  Typ = t;
  SetModalResult(ui::mrOk);
}

namespace {

// A snow layer of a shell and the bulk material of a shell (its side shown),
// each with the window's display of pressures.
const ui::FormRegistration kRejestracjaWarstwy{"Tobrin6", "TFormWarstwa", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    e.Naglowek().TypModelu = TypModeluZadania::Powloka;
    auto f = std::make_unique<TFormWarstwa>(e, TRodzajObcCiaglego::rcSnieg, 10, false, TTypObcCiaglego{});
    f->Okno(PokazCisnienOkna{});
    return f;
  });
}};
const ui::FormRegistration kRejestracjaSypkich{"Tobrin6", "TFormSypkie", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    e.Naglowek().TypModelu = TypModeluZadania::Powloka;
    auto f = std::make_unique<TFormSypkie>(e, 10, 12.0, TTypObcCiaglego{});
    f->Okno(PokazCisnienOkna{});
    return f;
  });
}};

}  // namespace

}  // namespace qd6::edytor
