// The cracking elements of walls and axisymmetric models.
#include "editor/okno/siatka/pekajace_okna.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "editor/cofanie.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/model.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/edycja/rodzaje_elementow.h"
#include "editor/porady.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

std::string Mpa(const Edytor& e, double v) { return FormatujWartosc(e.Liczby, 0, 4, 4, v) + " MPa"; }
double LiczbaPekajaceOkna(const Edytor& e, const ui::Edit& p) {
  const double v = TekstNaLiczbe(e.Liczby, p.Text());
  return std::isfinite(v) ? v : 0;
}
}  // namespace

bool Pekajacy(const TElementPlaski& el) { return el.Wezly[0] > 0 && el.Znacznik % 100 != 0; }

TFormPekaj::TFormPekaj(Edytor& e, TWarunekPekania& w) : Form("TFormPekaj"), w_(w) {
  SetCaption("Elementy pękające");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  GroupBoxWarunek.SetCaption(" Warunek ");
  ui::RadioButton* warunki[] = {&RadioButtonSx, &RadioButtonSy, &RadioButtonTxy, &RadioButtonS1,
                                &RadioButtonS2, &RadioButtonTmax, &RadioButtonRed};
  const char* opisy[] = {"Sigma X", "Sigma Y", "|Tau XY|", "Sigma 1", "Sigma 2", "Tau Max", "Redukowane wg"};
  for (int i = 0; i < 7; ++i) {
    warunki[i]->SetCaption(opisy[i]);
  }
  ComboBoxHipoteza.Style = ui::csDropDownList;
  for (const char* h : {"de St.Venanta", "Coulomba", "Mohra", "Tresci", "Beltramiego", "Hubera", "Burzyńskiego",
                        "Bałandina"})
    ComboBoxHipoteza.Items().Add(h);
  GroupBoxGranice.SetCaption(" Wartości graniczne ");
  RadioButtonWieksze.SetCaption("> od");
  EditWieksze.SetHint("Wartość minimalna");
  RadioButtonMniejsze.SetCaption("< od");
  EditMniejsze.SetHint("Wartość maksymalna");
  for (ui::Edit* p : {&EditWieksze, &EditMniejsze}) {
    p->SetText("0 MPa");
    p->SetEnabled(false);
  }
  UpDownWieksze.SetEnabled(false);
  UpDownMniejsze.SetEnabled(false);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Wybór elementów");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
  // The conditions with the hypothesis of the reduced stress at the left;
  // the limits, the Enter prompt and the buttons at the right.
  ui::Describe(
      *this,
      ui::Row{ui::Group(GroupBoxWarunek, {&RadioButtonSx, &RadioButtonSy, &RadioButtonTxy, &RadioButtonS1, &RadioButtonS2,
                                          &RadioButtonTmax, &RadioButtonRed, ui::Fill(ComboBoxHipoteza)}),
              ui::Column{ui::Group(GroupBoxGranice, ui::Grid(2, {&RadioButtonWieksze, ui::Spin(EditWieksze, UpDownWieksze, 11),
                                                                 &RadioButtonMniejsze, ui::Spin(EditMniejsze, UpDownMniejsze, 11)})),
                         &LabelEnter, ui::Stretch(), ui::Buttons{&SpeedButtonHelp, &ButtonOK, &SpeedButtonAnuluj}}});

  auto hipoteza = [this](bool wlaczona) { ComboBoxHipoteza.SetEnabled(wlaczona); };
  for (ui::RadioButton* r : {&RadioButtonSx, &RadioButtonSy})
    r->OnClick = [this, hipoteza](ui::Component*) {
      hipoteza(false);
      ButtonOK.SetFocus();
    };
  for (ui::RadioButton* r : {&RadioButtonTxy, &RadioButtonS1, &RadioButtonTmax, &RadioButtonRed})
    r->OnClick = [this, r, hipoteza](ui::Component*) {
      hipoteza(r == &RadioButtonRed);
      RadioButtonWieksze.SetChecked(true);
      Kierunek(true);
      ButtonOK.SetFocus();
    };
  RadioButtonS2.OnClick = [this, hipoteza](ui::Component*) {
    hipoteza(false);
    RadioButtonMniejsze.SetChecked(true);
    Kierunek(false);
    ButtonOK.SetFocus();
  };
  RadioButtonWieksze.OnClick = [this](ui::Component*) {
    Kierunek(true);
    ButtonOK.SetFocus();
  };
  RadioButtonMniejsze.OnClick = [this](ui::Component*) {
    Kierunek(false);
    ButtonOK.SetFocus();
  };
  for (auto [p, u] : {std::pair{&EditWieksze, &UpDownWieksze}, std::pair{&EditMniejsze, &UpDownMniejsze}}) {
    ui::Edit* pole = p;
    p->OnKeyPress = [this, pole, &e](ui::Component*, ui::KeyChar& k) {
      if (k == '\r') {
        k = 0;
        LabelEnter.SetVisible(false);
        pole->SetText(Mpa(e, LiczbaPekajaceOkna(e, *pole)));
        ButtonOK.SetFocus();
        return;
      }
      LabelEnter.SetVisible(true);
      FiltrujZnakLiczby(false, true, k);
    };
    u->OnClick = [this, pole, &e](ui::Component*, ui::UDBtnType b) {
      LabelEnter.SetVisible(false);
      double v = LiczbaPekajaceOkna(e, *pole) + (b == ui::btNext ? 1 : -1);
      if (std::fabs(v) < 0.000001) v = 0;
      pole->SetText(Mpa(e, v));
      ButtonOK.SetFocus();
    };
  }
  ButtonOK.OnClick = [this, &e](ui::Component*) {
    const bool wieksze = RadioButtonWieksze.Checked();
    std::uint8_t kod = 1;
    if (RadioButtonSx.Checked()) kod = wieksze ? 1 : 2;
    else if (RadioButtonSy.Checked()) kod = wieksze ? 3 : 4;
    else if (RadioButtonTxy.Checked()) kod = 5;
    else if (RadioButtonS1.Checked()) kod = 6;
    else if (RadioButtonS2.Checked()) kod = 7;
    else if (RadioButtonTmax.Checked()) kod = 8;
    else if (RadioButtonRed.Checked()) kod = static_cast<std::uint8_t>(11 + std::max(ComboBoxHipoteza.ItemIndex(), 0));
    w_.Warunek = kod;
    w_.Granica = LiczbaPekajaceOkna(e, wieksze ? EditWieksze : EditMniejsze);
    SetModalResult(ui::mrOk);
  };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  PodlaczPorade(e, SpeedButtonHelp, ButtonOK, "Elementy pękające");
  OnActivate = [this, raz = false, &e](ui::Component*) mutable {
    if (raz) return;
    raz = true;
    Sufler(e, "Elementy pękające");
    ButtonOK.SetFocus();
  };
  Otworz(e);
}

void TFormPekaj::Kierunek(bool wieksze) {
  EditWieksze.SetEnabled(wieksze);
  UpDownWieksze.SetEnabled(wieksze);
  EditMniejsze.SetEnabled(!wieksze);
  UpDownMniejsze.SetEnabled(!wieksze);
}

// The radial captions of axisymmetric models; the last condition and limit.
void TFormPekaj::Otworz(Edytor& e) {
  if (e.TypModelu() == TypModeluZadania::OsiowaSymetria) {
    RadioButtonSx.SetCaption("Sigma R");
    RadioButtonTxy.SetCaption("|Tau RY|");
  }
  ComboBoxHipoteza.SetItemIndex(5);
  const std::uint8_t k = w_.Warunek;
  ui::RadioButton& r = k <= 2 ? RadioButtonSx : k <= 4 ? RadioButtonSy : k == 5 ? RadioButtonTxy : k == 6 ? RadioButtonS1
                     : k == 7 ? RadioButtonS2 : k == 8 ? RadioButtonTmax : RadioButtonRed;
  auto klik = std::move(r.OnClick);
  r.SetChecked(true);
  r.OnClick = std::move(klik);
  ComboBoxHipoteza.SetEnabled(k > 8);
  if (k > 8) ComboBoxHipoteza.SetItemIndex(std::clamp(k - 11, 0, 7));
  const bool wieksze = k != 2 && k != 4;
  auto& kierunek = wieksze ? RadioButtonWieksze : RadioButtonMniejsze;
  auto klikK = std::move(kierunek.OnClick);
  kierunek.SetChecked(true);
  kierunek.OnClick = std::move(klikK);
  (wieksze ? EditWieksze : EditMniejsze).SetText(Mpa(e, w_.Granica));
  Kierunek(wieksze);
}

void UstawElementyPekajace(Edytor& e, const std::vector<std::int32_t>& elementy, bool zadaj, const TWarunekPekania& w) {
  if (elementy.empty()) return;
  e.Naglowek().ModelZmieniony = 1;
  for (std::int32_t n : elementy) {
    if (n < 1 || n > static_cast<std::int32_t>(e.ElementyPlaskie.size())) continue;
    TElementPlaski& el = e.ElementyPlaskie[n - 1];
    if (zadaj) {
      el.Znacznik = static_cast<std::uint8_t>(el.Znacznik < 100 ? w.Warunek : 100 + w.Warunek);
      el.WartoscZnacznika = static_cast<float>(w.Granica);
    } else {
      el.Znacznik = 0;
      el.WartoscZnacznika = 0;
      if (static_cast<std::size_t>(n) <= e.DoWyboruPlaskie.size()) e.DoWyboruPlaskie[n - 1] = 0;
    }
  }
  e.Naglowek().LiczbaFiligranowych = static_cast<std::int32_t>(
      std::count_if(e.ElementyPlaskie.begin(), e.ElementyPlaskie.end(), Pekajacy));
}

PekajaceOkna::PekajaceOkna(Edytor& e, TFormDane& okno)
    : Pekajace(&okno.EdycjaGeometrii->PopupMenuPlyty, "Pekajace", "Pękające"),
      PokazPek(&Pekajace, "PokazPek", "Pokaż miejsca"),
      ZadajPek(&Pekajace, "ZadajPek", "Zadaj dane.."),
      UsunPek(&Pekajace, "UsunPek", "Usuń elementy"),
      OdczytPek(&Pekajace, "OdczytPek", "Odczyt danych"),
      PokazOdczytyPek(&Pekajace, "PokazOdczytyPek", "Pokaż odczyty"),
      e_(e),
      okno_(okno) {
  PokazPek.OnClick = [this](ui::Component*) { Pokaz(!e_.Rysunek.PokazPek); };
  PokazOdczytyPek.OnClick = [this](ui::Component*) {
    e_.Rysunek.PokazOdczytyPek = !e_.Rysunek.PokazOdczytyPek;
    PokazOdczytyPek.SetChecked(e_.Rysunek.PokazOdczytyPek);
    okno_.Przerysuj();
  };
  ZadajPek.OnClick = [this](ui::Component*) {
    Pokaz(true);
    if (e_.TypModelu() == TypModeluZadania::Tarcza) Sufler(e_, "Elementy pękające/Zadaj");
    {
      TFormPekaj d(e_, warunek_);
      if (!okno_.EdycjaGeometrii->PokazDialog(d)) return;
    }
    okno_.EdycjaGeometrii->RozpocznijWyborPretow("Zadawanie elementów pękających", [this] {
      const std::vector<std::int32_t> el = EdycjaOkna::WybranePlaskie(e_);
      if (el.empty()) return;
      UstawElementyPekajace(e_, el, true, warunek_);
      ZapiszElementy();
    });
  };
  UsunPek.OnClick = [this](ui::Component*) {
    Pokaz(true);
    okno_.EdycjaGeometrii->RozpocznijWyborPretow("Usuwanie elementów pekających", [this] {
      const std::vector<std::int32_t> el = EdycjaOkna::WybranePlaskie(e_);
      if (el.empty()) return;
      UstawElementyPekajace(e_, el, false, warunek_);
      ZapiszElementy();
    });
    TylkoPekajace();
  };
  OdczytPek.OnClick = [this](ui::Component*) {
    e_.Rysunek.PokazOdczytyPek = true;
    PokazOdczytyPek.SetChecked(true);
    Pokaz(true);
    okno_.EdycjaGeometrii->RozpocznijOdczyt("Odczyt danych o elementach pękających", [this] {
      for (std::int32_t n : EdycjaOkna::WybranePlaskie(e_)) {
        if (!Pekajacy(e_.ElementyPlaskie[n - 1])) continue;
        TOdczytRysunku o{};
        o.Rodzaj = kOdczytPekajacego;
        o.Numer = n;
        e_.Opisy.OdczytyRysunku.push_back(o);
      }
      e_.ZbiorWyboru.clear();
      okno_.Przerysuj();
    });
    TylkoPekajace();
  };
}

void PekajaceOkna::Pokaz(bool pokaz) {
  e_.Rysunek.PokazPek = pokaz;
  PokazPek.SetChecked(pokaz);
  okno_.Przerysuj();
}

void PekajaceOkna::TylkoPekajace() {
  e_.DoWyboruPlaskie.assign(e_.ElementyPlaskie.size(), 0);
  for (std::size_t i = 0; i < e_.ElementyPlaskie.size(); ++i) e_.DoWyboruPlaskie[i] = Pekajacy(e_.ElementyPlaskie[i]);
}

void PekajaceOkna::ZapiszElementy() {
  ZapiszPlaskie(e_);
  ZapiszNaglowekZadania(e_);
  ZapamietajKrok(e_);
  e_.ZbiorWyboru.clear();
  okno_.Przerysuj();
}

void PekajaceOkna::Widocznosc(bool M) {
  const TypModeluZadania t = e_.TypModelu();
  Pekajace.SetVisible((t == TypModeluZadania::OsiowaSymetria || t == TypModeluZadania::Tarcza) && M);
  const bool sa = std::any_of(e_.ElementyPlaskie.begin(), e_.ElementyPlaskie.end(), Pekajacy);
  for (ui::MenuItem* i : {&PokazPek, &OdczytPek, &UsunPek}) i->SetVisible(sa);
  Pekajace.SetChecked(sa);
  const auto& o = e_.Opisy.OdczytyRysunku;
  PokazOdczytyPek.SetVisible(
      std::any_of(o.begin(), o.end(), [](const TOdczytRysunku& r) { return r.Rodzaj == kOdczytPekajacego; }));
}

namespace {

const ui::FormRegistration kRejestracjaPekajacych{"Tobrin6", "TFormPekaj", [] {
  struct Stan {
    Edytor e;
    TWarunekPekania w{};
  };
  return ui::MakeSample<Stan>([](Stan& s) { return std::make_unique<TFormPekaj>(s.e, s.w); });
}};

}  // namespace

}  // namespace qd6::edytor
