// Extra reinforcement against cracking in the EN plate data dialog: the
// crack limits of the top and of the bottom (bytes 585, 586 of the set),
// the variants used for cracking (the set's record of .RYP, else the
// variants marked for cracking in .WAR) and the crack data dialog.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/rekordy_obciazen.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_plyty_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_stan.h"
#include "results/design/zelbet_plyt/zelbet_plyt_warianty_do_rys.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

PlikZadania PlikRyp(Wyniki& w) { return w.Plik("RYP", sizeof(TRysaPlyty)); }

}  // namespace

void TFormDaneZelbEN::ZbudujRysy() {
  CheckBoxRysy.SetCaption("Dozbroić ze wzg.na rysę");
  const struct {
    ui::CheckBox* c;
    const char* napis;
    ui::ComboBox* l;
  } strony[] = {{&CheckBoxGora, "Góra", &ComboBoxGora}, {&CheckBoxDol, "Dół", &ComboBoxDol}};
  for (const auto& s : strony) {
    s.c->SetCaption(s.napis);
    s.l->Style = ui::csDropDownList;
    for (const char* t : {"0,1 mm", "0,2 mm", "0,3 mm", "0,4 mm"}) s.l->Items().Add(t);
  }
  SpeedButtonDaneDoRys.SetCaption("Dane do rys");
  SpeedButtonDoRys.SetCaption("Lista");
  SpeedButtonHelpNaRyse.SetCaption("?");
  for (ui::Control* c : std::initializer_list<ui::Control*>{&CheckBoxGora, &CheckBoxDol, &ComboBoxGora, &ComboBoxDol,
                                                             &SpeedButtonDaneDoRys, &SpeedButtonDoRys,
                                                             &SpeedButtonHelpNaRyse, &LabelWariant})
    c->SetVisible(false);
  CheckBoxRysy.OnClick = [this](ui::Component*) { RysyClick(); };
  CheckBoxGora.OnClick = [this](ui::Component*) { StronaRysyClick(CheckBoxGora, ComboBoxGora, Z().RysaGora); };
  CheckBoxDol.OnClick = [this](ui::Component*) { StronaRysyClick(CheckBoxDol, ComboBoxDol, Z().RysaDol); };
  SpeedButtonDaneDoRys.OnClick = [this](ui::Component*) {
    (void)PokazRysyPlytyEN(w_);  // the dialog's modal result is not needed
    if (S().WariantyDoRys.empty()) CheckBoxRysy.SetChecked(false);
    else PokazWariantRys();
  };
  SpeedButtonDoRys.OnClick = [this](ui::Component*) {
    if (ListaWariantowDoRys(w_, [this](const std::string& t) { EditOpis.SetText(EditOpis.Text() + t); }))
      PokazWariantRys();
  };
  SpeedButtonHelpNaRyse.OnClick = [this](ui::Component*) {
    PokazOpisHasla(w_.Sufler, 2, "Dane do rys");
    ButtonOK.SetFocus();
  };
}

// The stored limits stand only with a crack variant the task still has;
// the box is offered when .RYP holds the records of the sets before this one.
void TFormDaneZelbEN::PokazRysy() {
  TZbrojenieObszaru& z = Z();
  const PlikZadania ryp = PlikRyp(w_);
  const std::int64_t n = ryp.Istnieje() ? ryp.LiczbaRekordow() : 0;
  if (z.RysaGora != 0 || z.RysaDol != 0) {
    TRysaPlyty r{};
    if (n <= 0 || !OdczytUdany(w_, ryp, ryp.Czytaj(n - 1, r)) || r.Wariant > w_.LiczbaWariantow()) z.RysaGora = z.RysaDol = 0;
  }
  CheckBoxRysy.SetChecked(z.RysaGora != 0 || z.RysaDol != 0);
  SpeedButtonDaneDoRys.SetVisible(CheckBoxRysy.Checked());
  CheckBoxRysy.SetVisible(n >= std::max(1, S().NrMiejsca) - 1);
}

// A side's list follows its box at the stored limit ("0,3 mm" when none
// is stored); neither side ticked unticks the group.
void TFormDaneZelbEN::StronaRysyClick(ui::CheckBox& c, ui::ComboBox& l, std::uint8_t bajt) {
  l.SetVisible(c.Checked());
  l.SetItemIndex(c.Checked() ? (bajt >= 1 && bajt <= 4 ? bajt - 1 : 2) : -1);
  if (!rysyWTrakcie_ && !CheckBoxGora.Checked() && !CheckBoxDol.Checked()) CheckBoxRysy.SetChecked(false);
}

void TFormDaneZelbEN::PokazWariantRys() {
  LabelWariant.SetCaption(TekstWariantowDoRys(w_));
  LabelWariant.SetVisible(true);
}

void TFormDaneZelbEN::RysyClick() {
  if (rysyWTrakcie_) return;
  TStanZelbetuPlyt& s = S();
  TZbrojenieObszaru& z = Z();
  const bool r = CheckBoxRysy.Checked();
  rysyWTrakcie_ = true;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelWariant, &SpeedButtonDoRys, &CheckBoxGora, &CheckBoxDol,
                                                             &SpeedButtonHelpNaRyse})
    c->SetVisible(r);
  CheckBoxGora.SetChecked(r);
  CheckBoxDol.SetChecked(r);
  rysyWTrakcie_ = false;
  SpeedButtonDaneDoRys.SetVisible(r);
  if (!r) {
    if (CheckBoxUsun.Visible() && Komunikat(w_, "PYTANIE", "Usunąć dodane/zadane zbrojenie?", "", "Tak", "Nie"))
      CheckBoxUsun.SetChecked(true);
    s.WariantyDoRys.clear();
    z.RysaGora = z.RysaDol = 0;
    return;
  }
  const std::int32_t nr = std::max(1, s.NrMiejsca);
  s.RysaPlyty = TRysaPlyty{};
  PlikZadania ryp = PlikRyp(w_);
  std::int64_t n = ryp.Istnieje() ? ryp.LiczbaRekordow() : -1;
  if (n > 0) (void)OdczytUdany(w_, ryp, ryp.Czytaj(std::min<std::int64_t>(nr, n) - 1, s.RysaPlyty));  // its message is shown
  std::vector<TSchematObciazen> war;
  (void)CzytajPlik(w_, w_.Plik("WAR", sizeof(TSchematObciazen)), war);  // its message is shown
  s.WariantyDoRys.clear();
  s.MapaRys.NazwaWariantuRys.clear();
  const std::int32_t v = s.RysaPlyty.Wariant;
  if (v != 0) {
    s.WariantyDoRys = {v};
    if (v > 0 && v <= static_cast<std::int32_t>(war.size()))
      s.MapaRys.NazwaWariantuRys = war[static_cast<std::size_t>(v - 1)].Nazwa.Tekst();
  } else {
    const std::int32_t V = std::min<std::int32_t>(w_.LiczbaWariantow(), static_cast<std::int32_t>(war.size()));
    for (std::int32_t i = 1; i <= V; ++i)
      if (war[static_cast<std::size_t>(i - 1)].Rysy != 0) {
        s.WariantyDoRys.push_back(i);
        s.MapaRys.NazwaWariantuRys = war[static_cast<std::size_t>(i - 1)].Nazwa.Tekst();
      }
  }
  if (!s.WariantyDoRys.empty()) {
    if (CheckBoxDol.Checked()) z.RysaDol = static_cast<std::uint8_t>(ComboBoxDol.ItemIndex() + 1);
    if (CheckBoxGora.Checked()) z.RysaGora = static_cast<std::uint8_t>(ComboBoxGora.ItemIndex() + 1);
  }
  if (n == 0) {
    // An empty crack file is no file.
    static_cast<void>(UsunPlik(w_, ryp));  // its message is shown
    n = -1;
  }
  if (n > 0 && n < nr) {
    // This set takes the crack data of the last one.
    TRysaPlyty ostatni{};
    if (OdczytUdany(w_, ryp, ryp.Czytaj(n - 1, ostatni))) (void)ZapisUdany(w_, ryp, ryp.Zapisz(n, ostatni));  // its message is shown
  } else if (n < 0) {
    LabelWariant.SetVisible(false);
    const int wynik = PokazRysyPlytyEN(w_);
    if (wynik != ui::mrOk || s.WariantyDoRys.empty()) {
      if (!s.WariantyDoRys.empty()) PokazWariantRys();
      else CheckBoxRysy.SetChecked(false);
      return;
    }
  }
  PokazWariantRys();
}

// Bytes 585 and 586 from the ticked sides of a ticked group.
void TFormDaneZelbEN::PrzepiszRysy() {
  TZbrojenieObszaru& z = Z();
  z.RysaGora = z.RysaDol = 0;
  if (!CheckBoxRysy.Checked()) return;
  if (CheckBoxDol.Checked()) z.RysaDol = static_cast<std::uint8_t>(std::max(0, ComboBoxDol.ItemIndex()) + 1);
  if (CheckBoxGora.Checked()) z.RysaGora = static_cast<std::uint8_t>(std::max(0, ComboBoxGora.ItemIndex()) + 1);
}

}  // namespace qd6::wyniki
