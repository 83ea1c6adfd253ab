#include "results/okno/dialogi_slupa_plyty.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/komunikat.h"
#include "common/liczby.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

TFormPrzekroj::TFormPrzekroj(const Wyniki& w, TZbrojenieBelki& r) : Form("TFormPrzekroj"), w_(w), r_(r) {
  SetCaption("Przekrój słupa");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  SetClientSize(240, 130);
  CheckBoxOkr.SetCaption("Słup okrągły");
  CheckBoxOkr.SetBounds(8, 8, 120, 17);
  LabelX.SetBounds(8, 36, 70, 13);
  EditX.SetBounds(80, 32, 80, 21);
  UpDownX.SetBounds(160, 32, 15, 21);
  LabelY.SetCaption("Wymiar Y");
  LabelY.SetBounds(8, 64, 70, 13);
  EditY.SetBounds(80, 60, 80, 21);
  UpDownY.SetBounds(160, 60, 15, 21);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetBounds(8, 88, 150, 13);
  LabelEnter.GetFont().Color = ui::clRed;
  LabelEnter.SetVisible(false);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetBounds(184, 30, 50, 25);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetBounds(184, 62, 50, 25);
  OnActivate = [this](ui::Component*) { FormActivate(); };
  CheckBoxOkr.OnClick = [this](ui::Component*) { OkrClick(); };
  // Enter confirms a side of at least 0,1 m; the arrows step 0,1 m and
  // hold 0,15 m as the least.
  for (ui::Edit* e : {&EditX, &EditY}) {
    e->OnKeyPress = [this, e](ui::Component*, ui::KeyChar& k) {
      if (k == 13) {
        k = 0;
        LabelEnter.SetVisible(false);
        Pokaz(*e, std::max(Wartosc(*e), 0.1));
        ButtonOK.SetFocus();
        return;
      }
      FiltrujZnakLiczby(false, false, k);
      if (k != 0) {
        LabelEnter.SetVisible(true);
        zmiana_ = true;
      }
    };
  }
  for (auto [u, e] : {std::pair{&UpDownX, &EditX}, std::pair{&UpDownY, &EditY}}) {
    u->OnClick = [this, e = e](ui::Component*, ui::UDBtnType b) {
      Pokaz(*e, std::max(Wartosc(*e) + (b == ui::btNext ? 0.1 : -0.1), 0.15));
      LabelEnter.SetVisible(false);
      zmiana_ = true;
      ButtonOK.SetFocus();
    };
  }
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
}

double TFormPrzekroj::Wartosc(const ui::Edit& e) const { return TekstNaLiczbe(w_.Liczby, e.Text()); }

void TFormPrzekroj::Pokaz(ui::Edit& e, double v) { e.SetText(FormatujWartosc(w_.Liczby, 0, 4, 4, v) + " m"); }

void TFormPrzekroj::FormActivate() {
  aktywacja_ = true;
  zmiana_ = false;
  CheckBoxOkr.SetChecked(r_.Ksztalt == 0);
  Pokaz(EditX, r_.B / 100);
  Pokaz(EditY, r_.H / 100);
  OkrClick();
  aktywacja_ = false;
  ButtonOK.SetFocus();
}

void TFormPrzekroj::OkrClick() {
  const bool okragly = CheckBoxOkr.Checked();
  LabelX.SetCaption(okragly ? "Średnica" : "Wymiar X");
  for (ui::Control* c : {static_cast<ui::Control*>(&LabelY), static_cast<ui::Control*>(&EditY),
                         static_cast<ui::Control*>(&UpDownY)})
    c->SetVisible(!okragly);
  if (aktywacja_) return;
  zmiana_ = true;
  if (!okragly) {
    if (r_.H != 0)
      Pokaz(EditY, r_.H / 100);
    else
      EditY.SetText(EditX.Text());
  }
}

void TFormPrzekroj::ButtonOKClick() {
  const bool okragly = CheckBoxOkr.Checked();
  r_.B = Wartosc(EditX) * 100;
  r_.H = okragly ? 0.0 : Wartosc(EditY) * 100;
  r_.Ksztalt = okragly ? 0 : 1;
  PrzeliczPrzekrojSlupa(r_);
  if (zmiana_) Komunikat(w_, "UWAGA", "Siły obciążające słup zostają bez zmian");
  SetModalResult(ui::mrOk);
}

TFormSilyNaSlup::TFormSilyNaSlup(const Wyniki& w, const SilySlupa& s) : Form("TFormSilyNaSlup"), w_(w), s_(s) {
  SetCaption("Obciążenie słupa");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  SetClientSize(300, 170);
  HeaderControl1.SetBounds(0, 0, 300, 17);
  for (const char* n : {"Wg", "N[kN]", "MX[kNm]", "MY[kNm]"}) HeaderControl1.AddSection(n, 70);
  HeaderControl1.UpdateLefts();
  ListBox1.SetBounds(0, 17, 300, 110);
  ListBox1.GetFont().Name = "Courier New";
  ListBox1.SetColor(ui::clInfoBk);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetBounds(120, 136, 60, 25);
  OnActivate = [this](ui::Component*) { FormActivate(); };
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
}

void TFormSilyNaSlup::FormActivate() {
  auto G = [this](double v) { return FormatujWartosc(w_.Liczby, 0, 4, 4, v); };
  std::size_t szer = 0;
  for (const ZestawSilSlupa& z : s_)
    for (double v : z) szer = std::max(szer, G(v).size());
  ListBox1.Items().Clear();
  static const char* const wg[3] = {" N ", " MX", " My"};
  for (int j = 0; j < 6; ++j) {
    std::string t = wg[j % 3];
    for (double v : s_[static_cast<std::size_t>(j)]) {
      const std::string g = G(v);
      t += std::string(szer + 2 > g.size() ? szer + 2 - g.size() : 0, ' ') + g;
    }
    ListBox1.Items().Add(t);
    if (j == 2) ListBox1.Items().Add("---------------------------");
  }
}

}  // namespace qd6::wyniki
