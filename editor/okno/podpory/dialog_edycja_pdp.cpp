#include "editor/okno/podpory/dialog_edycja_pdp.h"
#include "common/liczby_pola.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "editor/edytor.h"
#include "editor/porady.h"
#include "editor/zestaw_okien/enter_dialogu.h"
#include "editor/okno/podpory/dialog_winklera.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

std::string Jednostka(int k) { return k < 3 ? " kN/mm" : " kNm/°"; }

std::string TekstDialogEdycjaPdp(const Edytor& e, int k, double v) { return v < 0 ? "Sztywna" : FormatujPole(e.Liczby, 0, 4, 4, v) + Jednostka(k); }

}  // namespace

TFormEdycjaPdp::TFormEdycjaPdp(Edytor& e, const TOpisPodpory& o, int typ) : Form("TFormEdycjaPdp"), e_(e) {
  SetCaption("Edycja sztywności podpory");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  EnterKonczyPola(*this, ButtonOK);
  ui::Label* etykiety[6] = {&LabelX, &LabelY, &LabelZ, &LabelXx, &LabelYy, &LabelZz};
  ui::Edit* pola[6] = {&EditX, &EditY, &EditZ, &EditXx, &EditYy, &EditZz};
  ui::SpeedButton* sztywne[6] = {&SpeedButtonX, &SpeedButtonY, &SpeedButtonZ,
                                 &SpeedButtonXx, &SpeedButtonYy, &SpeedButtonZz};
  ui::UpDown* strzalki[6] = {&UpDownX, &UpDownY, &UpDownZ, &UpDownXx, &UpDownYy, &UpDownZz};
  static constexpr const char* napisy[6] = {"Oś X", "Oś Y", "Oś Z", "Wokół Xx", "Wokół Yy", "Wokół Zz"};
  // The model types in which each direction is shown.
  static const std::vector<int> typy[6] = {{1, 2, 3, 4, 6, 7, 8, 10}, {2, 3, 6, 7, 8, 10},
                                                     {1, 2, 4, 5, 6, 9, 10},    {5, 6, 9, 10},
                                                     {4, 5, 6, 9, 10},          {3, 6, 10}};
  for (int k = 0; k < 6; ++k) {
    etykiety[k]->SetCaption(napisy[k]);
    pola[k]->SetText(TekstDialogEdycjaPdp(e_, k, o.Sztywnosci[k]));
    sztywne[k]->SetCaption("Sztywna");
    const bool widoczny = std::find(typy[k].begin(), typy[k].end(), typ) != typy[k].end();
    for (ui::Control* c : std::initializer_list<ui::Control*>{etykiety[k], pola[k], strzalki[k], sztywne[k]})
      c->SetVisible(widoczny);
    // Arrows add or take 1 ("Sztywna" reads as 0), never below 0; Enter
    // writes the number typed with its unit.
    const auto zJednostka = [k, this](double v) { return FormatujPole(e_.Liczby, 0, 4, 4, v) + Jednostka(k); };
    PoleLiczbowe(e_, 
        *pola[k], *strzalki[k], LabelEnter, ButtonOK, false, 1, [](double v) { return v < 0 ? 0.0 : v; }, zJednostka,
        [zJednostka, this](ui::Edit& p) { p.SetText(zJednostka(TekstNaLiczbe(e_.Liczby, p.Text()))); });
    sztywne[k]->SetVisible(widoczny && pola[k]->Text() != "Sztywna");
    ui::Edit* pole = pola[k];
    ui::SpeedButton* przycisk = sztywne[k];
    przycisk->OnClick = [this, pole](ui::Component*) {
      pole->SetText("Sztywna");
      ButtonOK.SetFocus();
    };
    pole->OnChange = [pole, przycisk](ui::Component*) {
      przycisk->SetVisible(pole->Visible() && pole->Text() != "Sztywna");
    };
  }
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetModalResult(ui::mrOk);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  // One row a direction: its stiffness with the arrows and "Sztywna".
  std::vector<ui::Item> wiersze;
  for (int k = 0; k < 6; ++k)
    wiersze.insert(wiersze.end(), {etykiety[k], ui::Spin(*pola[k], *strzalki[k], 16), sztywne[k]});
  ui::Describe(*this, {ui::Grid(3, wiersze), ui::Buttons{&LabelEnter, ui::Stretch(), &ButtonOK, &SpeedButtonAnuluj}});
  // Keys typed on OK are the main window's shortcuts.
  KlawiszeOKDoOkna(e_, ButtonOK);
  // The focus as the dialog opens: OK when the settings ask for it, else
  // the first stiffness shown (along Z in plates, where X is not shown).
  OnActivate = [this](ui::Component*) {
    ui::Edit* pola[6] = {&EditX, &EditY, &EditZ, &EditXx, &EditYy, &EditZz};
    ui::Edit* pierwsze = &EditX;
    for (ui::Edit* p : pola)
      if (p->Visible()) {
        pierwsze = p;
        break;
      }
    PierwszyFokus(ButtonOK, *pierwsze);
  };
}

void TFormEdycjaPdp::Sztywnosci(double (&k)[6]) const {
  const ui::Edit* pola[6] = {&EditX, &EditY, &EditZ, &EditXx, &EditYy, &EditZz};
  for (int i = 0; i < 6; ++i) k[i] = pola[i]->Text() == "Sztywna" ? -1.0 : TekstNaLiczbe(e_.Liczby, pola[i]->Text());
}

namespace {

// The support of a space frame: every direction offered.
const ui::FormRegistration kRejestracjaEdycjiPodpory{"Tobrin6", "TFormEdycjaPdp", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) { return std::make_unique<TFormEdycjaPdp>(e, TOpisPodpory{}, 6); });
}};

}  // namespace

}  // namespace qd6::edytor
