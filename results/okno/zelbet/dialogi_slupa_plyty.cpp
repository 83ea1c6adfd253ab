#include "results/okno/zelbet/dialogi_slupa_plyty.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

TFormPrzekroj::TFormPrzekroj(const Wyniki& w, TZbrojenieBelki& r) : Form("TFormPrzekroj"), w_(w), r_(r) {
  SetCaption("Przekrój słupa");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  CheckBoxOkr.SetCaption("Słup okrągły");
  LabelY.SetCaption("Wymiar Y");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.GetFont().Color = ui::clRed;
  LabelEnter.SetVisible(false);
  ButtonOK.SetCaption("OK");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  // The side's label reads "Średnica" for a round section.
  ui::Describe(*this, {
      &CheckBoxOkr,
      ui::Grid(2, {ui::Item(&LabelX).Texts({"Wymiar X", "Średnica"}), ui::Spin(EditX, UpDownX, 8),
                   &LabelY, ui::Spin(EditY, UpDownY, 8)}),
      ui::Buttons{&LabelEnter, ui::Stretch(), &SpeedButtonAnuluj, &ButtonOK},
  });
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
  for (const char* n : {"Wg", "N[kN]", "MX[kNm]", "MY[kNm]"}) HeaderControl1.AddSection(n, 70);
  HeaderControl1.UpdateLefts();
  ListBox1.GetFont().Name = "Courier New";
  ListBox1.SetColor(ui::clInfoBk);
  ButtonOK.SetCaption("OK");
  // The header's four columns of 70 pixels over the list of the seven lines.
  ui::Describe(*this, {
      ui::Column{ui::Fixed(HeaderControl1, 300, 17), ui::Fixed(ListBox1, 300, 110)}.Gap(0),
      ui::Buttons{&ButtonOK},
  });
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

namespace {

const ui::FormRegistration kRejestracjaPrzekrojuSlupa{"Varnel6", "TFormPrzekroj", [] {
  return ui::MakeSample<Wyniki>([](Wyniki& w) {
    TZbrojenieBelki& r = w.ProjektMiejscaPreta.Rekord;
    r.Ksztalt = 1;
    r.B = 40;
    r.H = 30;
    auto f = std::make_unique<TFormPrzekroj>(w, r);
    f->FormActivate();
    return f;
  });
}};

const ui::FormRegistration kRejestracjaSilNaSlup{"Varnel6", "TFormSilyNaSlup", [] {
  return ui::MakeSample<Wyniki>([](Wyniki& w) {
    SilySlupa s{};
    s[0] = {1234.5, -56.78, 9.1};
    s[3] = {-12.5, 3.25, -0.5};
    auto f = std::make_unique<TFormSilyNaSlup>(w, s);
    f->FormActivate();
    return f;
  });
}};

}  // namespace

}  // namespace qd6::wyniki
