#include "results/okno/linie_wplywu.h"

#include <string>

#include "common/komunikat.h"
#include "common/komunikat_sufler.h"
#include "common/naglowek_zadania.h"
#include "common/rekordy_obciazen.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {
constexpr char kHaslo[] = "Linia wpływu";

std::int32_t KodWariantu(const Wyniki& w, std::size_t v) {
  return v < w.AtrybutyWariantow.size() ? w.AtrybutyWariantow[v] : 0;
}
}  // namespace

TFormLinie::TFormLinie(Wyniki& w, int rodzaj, std::function<void(ui::KeyChar&)> klawisz)
    : Form("TFormLinie"), w_(w), rodzaj_(rodzaj), klawisz_(std::move(klawisz)) {
  SetCaption("Linie wpływu");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  SetClientWidth(260);
  SetClientHeight(330);
  LabelSt.SetCaption("Obciążenia stałe");
  LabelSt.SetBounds(8, 8, 240, 13);
  CheckListBoxSt.SetBounds(8, 24, 244, 90);
  CheckBoxStale.SetCaption("Dodać stałe");
  CheckBoxStale.SetBounds(8, 118, 160, 17);
  LabelZm.SetCaption("Obciążenia ruchome");
  LabelZm.SetBounds(8, 142, 240, 13);
  CheckListBoxZm.SetBounds(8, 158, 244, 100);
  SpeedButtonZmien.SetCaption("Zamień ustalenia");
  SpeedButtonZmien.SetBounds(8, 262, 140, 25);
  Panel1.SetBounds(0, 294, 260, 36);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetBounds(4, 5, 25, 25);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetBounds(84, 5, 80, 25);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetBounds(172, 5, 80, 25);
  OnActivate = [this](ui::Component*) { FormActivate(); };
  SpeedButtonZmien.OnClick = [this](ui::Component*) { SpeedButtonZmienClick(); };
  CheckBoxStale.OnClick = [this](ui::Component*) { CheckBoxStaleClick(); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 2, kHaslo); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\b') {
      PokazOpisHasla(w_.Sufler, 2, kHaslo);
      return;
    }
    if (klawisz_) klawisz_(k);
  };
}

// The rows of every variant, base and added, numbered from 1: permanent
// ones unticked, conditional ones ticked; the others are not offered.
void TFormLinie::FormActivate() {
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, kHaslo);
  CheckBoxStale.SetEnabled(false);
  CheckListBoxSt.Items().Clear();
  CheckListBoxZm.Items().Clear();
  std::vector<TSchematObciazen> war;
  if (!CzytajPlik(w_, w_.Plik("WAR", sizeof(TSchematObciazen)), war)) return;
  for (std::size_t v = 0; v < war.size() && v < static_cast<std::size_t>(w_.LiczbaWariantow()); ++v) {
    const std::int32_t kod = KodWariantu(w_, v);
    const std::string wiersz = std::to_string(v + 1) + "." + war[v].Nazwa.Tekst();
    if (KodStaly(kod)) {
      const int i = CheckListBoxSt.Items().Add(wiersz);
      CheckListBoxSt.SetChecked(i, false);
      CheckBoxStale.SetEnabled(true);
    } else if (kod == AtrWarunkowy) {
      const int i = CheckListBoxZm.Items().Add(wiersz);
      CheckListBoxZm.SetChecked(i, true);
    }
  }
  ButtonOK.SetFocus();
}

void TFormLinie::SpeedButtonZmienClick() {
  for (int i = 0; i < CheckListBoxZm.Items().Count(); ++i) CheckListBoxZm.SetChecked(i, !CheckListBoxZm.Checked(i));
}

void TFormLinie::CheckBoxStaleClick() {
  for (int i = 0; i < CheckListBoxSt.Items().Count(); ++i) CheckListBoxSt.SetChecked(i, !CheckListBoxSt.Checked(i));
}

void TFormLinie::ButtonOKClick() {
  const std::size_t n = static_cast<std::size_t>(std::max(0, w_.LiczbaWariantow()));
  ListaPrzebiegow.assign(n, LiniaNieUzyty);
  int st = 0, zm = 0;
  for (std::size_t v = 0; v < n; ++v) {
    const std::int32_t kod = KodWariantu(w_, v);
    if (KodStaly(kod)) {
      if (st < CheckListBoxSt.Items().Count() && CheckListBoxSt.Checked(st)) ListaPrzebiegow[v] = LiniaStaly;
      ++st;
    } else if (kod == AtrWarunkowy) {
      if (zm < CheckListBoxZm.Items().Count() && CheckListBoxZm.Checked(zm)) ListaPrzebiegow[v] = LiniaRuchomy;
      ++zm;
    }
  }
  SkladowaWykresu = 1;
  if (rodzaj_ == 1 || rodzaj_ == 7) {
    const TypModeluZadania t = w_.TypModelu();
    const bool plaski = t == TypModeluZadania::KrataPlaska || t == TypModeluZadania::BelkaProsta ||
                        t == TypModeluZadania::RamaPlaska || t == TypModeluZadania::Tarcza;
    SkladowaWykresu = plaski ? 2 : 3;
  }
  SetModalResult(ui::mrOk);
}

}  // namespace qd6::wyniki
