#include "editor/obciazenia/okno_listy_schematow.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "komunikaty/komunikat.h"
#include "common/zadanie_pliki.h"
#include "editor/komunikaty.h"
#include "ui/bitmap.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"
#include "ui/klawisze.h"

namespace qd6::edytor {

namespace {

// The task's cases, "n.name".
std::vector<std::string> LinieSchematow(Edytor& e) {
  std::vector<TSchematObciazen> war;
  static_cast<void>(CzytajRekordy(e.Pliki().WAR, war));  // read only: a damaged file gives its whole records
  const std::size_t ile = std::min<std::size_t>(war.size(), static_cast<std::size_t>(std::max(0, e.Naglowek().LiczbaSchematow)));
  std::vector<std::string> linie;
  for (std::size_t n = 1; n <= ile; ++n) linie.push_back(std::to_string(n) + "." + war[n - 1].Nazwa.Tekst());
  return linie;
}

}  // namespace

TFormListaSchematow::TFormListaSchematow(Edytor& e, int wysokoscSzkicu)
    : TFormListaSchematow(LinieSchematow(e), wysokoscSzkicu, "TFormListaSchematow", "Lista schematów") {}

TFormListaSchematow::TFormListaSchematow(const std::vector<std::string>& linie, int wysokoscSzkicu, const char* nazwa,
                                         const std::string& podpis)
    : Form(nazwa) {
  SetCaption(podpis);
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  Uloz(linie, wysokoscSzkicu);
}

void TFormListaSchematow::OpiszListe(ui::TSize lista, const std::vector<ui::Item>& obok, const std::vector<ui::Item>& wPanelu) {
  // The list at its size; "Zamień" under it; beside it what the dialog
  // adds, the bevel and the panel with "Anuluj" at its top, the dialog's
  // own buttons under it and OK at its foot.
  std::vector<ui::Item> wiersz{ui::Column{ui::Item(&CheckListBox).Size(lista.cx, lista.cy),
                                          ui::Item(&SpeedButtonZamien).Fill().Collapse()}};
  wiersz.insert(wiersz.end(), obok.begin(), obok.end());
  wiersz.push_back(ui::Item(&Bevel).Size(2, 1).Grow());
  std::vector<ui::Item> panel{ui::Fill(SpeedButtonAnuluj)};
  panel.insert(panel.end(), wPanelu.begin(), wPanelu.end());
  panel.push_back(ui::Stretch());
  panel.push_back(ui::Fill(ButtonOK));
  wiersz.push_back(ui::Item(ui::Group(Panel, ui::Column(panel))).Grow());
  ui::Describe(*this, ui::Row(wiersz));
}

bool TFormListaSchematow::WymiarListy(int najmniej, int wiersz, int zapas, int dodatek, int wysokoscSzkicu, ui::TSize& lista) const {
  ui::Bitmap b;
  int najszerszy = 0;
  for (int i = 0; i < CheckListBox.Items().Count(); ++i)
    najszerszy = std::max(najszerszy, b.Canvas().TextWidth(CheckListBox.Items()[i]));
  const int ile = CheckListBox.Items().Count();
  lista = {najszerszy + dodatek, najmniej * wiersz + zapas};
  if (ile <= najmniej) return false;
  lista.cy = wiersz * ile + zapas;
  if (lista.cy <= wysokoscSzkicu - 100) return false;
  lista.cy = std::max(wysokoscSzkicu - 100, wiersz + zapas);
  return true;
}

void TFormListaSchematow::Uloz(const std::vector<std::string>& linie, int wysokoscSzkicu) {
  for (const std::string& linia : linie) CheckListBox.Items().Add(linia);
  stan_.assign(linie.size(), 0);
  SpeedButtonZamien.SetCaption("Zamień");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
  // The list as wide as its longest line; with more than five cases as
  // high as all of them, within the sketch's height less 100 (the dialog
  // then at 50 from the top, else at 100).
  ui::TSize lista{};
  const bool obciety = WymiarListy(5, CheckListBox.ItemHeight, 5, 45, wysokoscSzkicu, lista);
  OpiszListe(lista, {}, {});
  SetTop(obciety ? 50 : 100);

  CheckListBox.OnClickCheck = [this](ui::Component*) {
    for (int i = 0; i < CheckListBox.Items().Count(); ++i)
      if (static_cast<std::size_t>(i) < stan_.size() && (CheckListBox.Checked(i) != 0) != (stan_[i] != 0)) {
        KliknietoWiersz(i);
        return;
      }
  };
  CheckListBox.OnKeyDown = [this](ui::Component*, ui::Word& k, ui::ShiftState s) {
    if (k == ui::VK_CONTROL || ((s & ui::ssCtrl) && k != ui::VK_SHIFT)) {
      // The first line toggled, and every line takes its new state.
      const int n = CheckListBox.Items().Count();
      if (n == 0) return;
      const bool v = !CheckListBox.Checked(0);
      for (int i = 0; i < n; ++i) CheckListBox.SetChecked(i, v);
      ZakresWyboru = false;
      for (int i = 0; i < n; ++i) stan_[i] = v;
      PoZmianie();
      ButtonOK.SetFocus();
    } else if (k == ui::VK_SHIFT) {
      ZakresWyboru = true;
    }
  };
  CheckListBox.OnKeyUp = [this](ui::Component*, ui::Word&, ui::ShiftState) { ZakresWyboru = false; };
  SpeedButtonZamien.OnClick = [this](ui::Component*) {
    for (int i = 0; i < CheckListBox.Items().Count(); ++i) {
      CheckListBox.SetChecked(i, !CheckListBox.Checked(i));
      stan_[i] = CheckListBox.Checked(i);
    }
    PoZmianie();
    ButtonOK.SetFocus();
  };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.OnClick = [this](ui::Component*) {
    WybraneSchematy.clear();
    for (int i = 0; i < CheckListBox.Items().Count(); ++i)
      if (CheckListBox.Checked(i)) WybraneSchematy.push_back(i + 1);
    SetModalResult(ui::mrOk);
  };
  ButtonOK.SetFocus();
}

void TFormListaSchematow::ZapamietajStan() {
  for (int k = 0; k < CheckListBox.Items().Count() && static_cast<std::size_t>(k) < stan_.size(); ++k)
    stan_[k] = CheckListBox.Checked(k);
}

void TFormListaSchematow::KliknietoWiersz(int i) {
  const int n = CheckListBox.Items().Count();
  if (ZakresWyboru) {
    // The nearest other ticked line (the upper one at equal distance).
    int najblizszy = -1;
    for (int k = 0; k < n; ++k) {
      if (k == i || !stan_[k]) continue;
      if (najblizszy < 0 || std::abs(k - i) < std::abs(najblizszy - i)) najblizszy = k;
    }
    if (najblizszy < 0) {
      ZakresWyboru = false;
    } else if (najblizszy < i) {
      for (int k = najblizszy; k < i; ++k) CheckListBox.SetChecked(k, true);
    } else {
      for (int k = i; k <= najblizszy; ++k) CheckListBox.SetChecked(k, true);
    }
  }
  ZapamietajStan();
  PoZmianie();
  ButtonOK.SetFocus();
}

namespace {

const ui::FormRegistration kRejestracjaListySchematow{"Tobrin6", "TFormListaSchematow", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) { return std::make_unique<TFormListaSchematow>(e, 600); });
}};

}  // namespace

}  // namespace qd6::edytor
