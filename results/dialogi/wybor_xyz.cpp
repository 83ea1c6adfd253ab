#include "results/dialogi/wybor_xyz.h"

#include <memory>
#include <vector>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "results/dialogi/atrybut_wariantu.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/wyniki.h"
#include "ui/klawisze.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

TFormWyborXYZ::TFormWyborXYZ(Wyniki& w, std::array<double, 6> zakres, bool zostaw)
    : Form("TFormWyborXYZ"),
      w_(w),
      zakres_(zakres),
      pola_{Pole{&EditXmin, &UpDownXmin, &SpeedButtonXmin, &Label1}, Pole{&EditXmax, &UpDownXmax, &SpeedButtonXmax, &Label2},
            Pole{&EditYmin, &UpDownYmin, &SpeedButton3, &Label3}, Pole{&EditYmax, &UpDownYmax, &SpeedButtonYmax, &Label4},
            Pole{&EditZmin, &UpDownZmin, &SpeedButton5, &Label5}, Pole{&EditZmax, &UpDownZmax, &SpeedButtonZmax, &Label6}} {
  SetCaption("Wybor współrzędnymi");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  SetShowHint(true);
  const char* nazwy[6] = {"Xmin", "Xmax", "Ymin", "Ymax", "Zmin", "Zmax"};
  const TypModeluZadania typ = w_.TypModelu();
  // The rows the model type has: a straight beam only X, the plane types
  // X and Y, the spatial ones all three; axisymmetric models the radius.
  const int wiersze = typ == TypModeluZadania::BelkaProsta ? 1
                      : (typ == TypModeluZadania::KrataPlaska || typ == TypModeluZadania::RamaPlaska ||
                         typ == TypModeluZadania::Ruszt || typ == TypModeluZadania::OsiowaSymetria ||
                         typ == TypModeluZadania::Tarcza || typ == TypModeluZadania::Plyta)
                          ? 2
                          : 3;
  for (int k = 0; k < 6; ++k) {
    Pole& p = pola_[static_cast<std::size_t>(k)];
    std::string nazwa = nazwy[k];
    if (typ == TypModeluZadania::OsiowaSymetria && k < 2) nazwa = k == 0 ? "Rmin" : "Rmax";
    p.Etykieta->SetCaption(nazwa);
    p.UpDown->Min = -1000000;
    p.UpDown->Max = 1000000;
    p.Przycisk->SetCaption(nazwa);
    const bool widoczny = k / 2 < wiersze;
    for (ui::Control* c : {static_cast<ui::Control*>(p.Etykieta), static_cast<ui::Control*>(p.Edit),
                           static_cast<ui::Control*>(p.UpDown), static_cast<ui::Control*>(p.Przycisk)})
      c->SetVisible(widoczny);
    p.Edit->OnKeyPress = [this, k](ui::Component*, ui::KeyChar& z) {
      if (z == ui::VK_RETURN) {
        z = 0;
        LabelEnter.SetVisible(false);
        double v = Wartosc(k);
        // A maximum below its minimum is raised to it.
        if (k % 2 == 1 && v < Wartosc(k - 1)) v = Wartosc(k - 1);
        Pisz(k, v, 4);
        ButtonOK.SetFocus();
        return;
      }
      LabelEnter.SetVisible(true);
      FiltrujKlawiszMnoznika(z, true);
    };
    p.UpDown->OnClick = [this, k](ui::Component*, ui::UDBtnType b) { Strzalka(k, b == ui::btNext); };
    p.Przycisk->OnClick = [this, k](ui::Component*) { Pisz(k, zakres_[static_cast<std::size_t>(k)], 2); };
  }
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  RadioButtonZos.SetCaption("Zostawić");
  RadioButtonUsu.SetCaption("Usunąć");
  RadioButtonZos.SetChecked(zostaw);
  RadioButtonUsu.SetChecked(!zostaw);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Zamykanie okna i wybór fragmentu");
  // Each coordinate's minimum and maximum side by side, each with its
  // name, field, arrows and the button that takes the model's extreme;
  // the Enter prompt, the choice of what stays and the buttons under them.
  std::vector<ui::Item> tabela;
  for (const Pole& p : pola_) {
    tabela.push_back(ui::Item(p.Etykieta).Texts({"Rmax"}));
    tabela.push_back(ui::Spin(*p.Edit, *p.UpDown, 9));
    tabela.push_back(ui::Item(p.Przycisk).MinWidth(30));
  }
  ui::Describe(*this, {ui::Grid(6, tabela), &LabelEnter, ui::Row{&RadioButtonZos, &RadioButtonUsu},
                       ui::Group(GroupBox1, ui::Buttons{ui::Item(&SpeedButtonHelp).MinWidth(28),
                                                        ui::Item(&SpeedButtonAnuluj).MinWidth(80), ui::Stretch(),
                                                        ui::Item(&ButtonOK).MinWidth(80)})});
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 0, "Fragment/Współrzędne"); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonZamknijClick(); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == U'?') {
      PokazOpisHasla(w_.Sufler, 2, "Fragment/Współrzędne");
      k = 0;
      return;
    }
    KlawiszPrzyciskuOK(w_, k, "Fragment/Współrzędne");
  };
  OnActivate = [this](ui::Component*) {
    if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Fragment/Współrzędne");
    for (int k = 0; k < 6; ++k) Pisz(k, zakres_[static_cast<std::size_t>(k)], 2);
    if (w_.Dialogi.FokusNaOK)
      ButtonOK.SetFocus();
    else
      EditXmin.SetFocus();
  };
}

double TFormWyborXYZ::Wartosc(int k) const {
  return TekstNaLiczbe(w_.Liczby, pola_[static_cast<std::size_t>(k)].Edit->Text());
}

void TFormWyborXYZ::Pisz(int k, double v, int cyfry) {
  pola_[static_cast<std::size_t>(k)].Edit->SetText(FormatujWartosc(w_.Liczby, 0, 4, cyfry, v) + " m");
}

// One metre up or down; a minimum stops at its maximum and a maximum at its
// minimum.
void TFormWyborXYZ::Strzalka(int k, bool wGore) {
  LabelEnter.SetVisible(false);
  double v = Wartosc(k) + (wGore ? 1.0 : -1.0);
  if (k % 2 == 0 && v > Wartosc(k + 1)) v = Wartosc(k + 1);
  if (k % 2 == 1 && v < Wartosc(k - 1)) v = Wartosc(k - 1);
  Pisz(k, v, 2);
  ButtonOK.SetFocus();
}

std::array<double, 6> TFormWyborXYZ::Zakres() const {
  std::array<double, 6> r{};
  for (int k = 0; k < 6; ++k) r[static_cast<std::size_t>(k)] = Wartosc(k);
  return r;
}

// A box turned inside out is set right (the maximum takes the minimum's
// text) and shown again before the dialog closes.
void TFormWyborXYZ::ButtonZamknijClick() {
  bool poprawiony = false;
  for (int os = 0; os < 3; ++os)
    if (Wartosc(2 * os) > Wartosc(2 * os + 1)) {
      pola_[static_cast<std::size_t>(2 * os + 1)].Edit->SetText(pola_[static_cast<std::size_t>(2 * os)].Edit->Text());
      poprawiony = true;
    }
  if (poprawiony) return;
  SetModalResult(ui::mrOk);
}

namespace {

// The ranges of a space frame: all three coordinates.
const ui::FormRegistration kRejestracjaWyboruXYZ{"Varnel6", "TFormWyborXYZ", [] {
  return ui::MakeSample<Wyniki>([](Wyniki& w) {
    w.NaglowekZadania.TypModelu = TypModeluZadania::Rama3D;
    return std::make_unique<TFormWyborXYZ>(w, std::array<double, 6>{0, 12, 0, 6, 0, 9}, true);
  });
}};

}  // namespace

}  // namespace qd6::wyniki
