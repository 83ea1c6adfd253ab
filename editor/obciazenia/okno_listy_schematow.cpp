#include "editor/obciazenia/okno_listy_schematow.h"

#include <algorithm>
#include <string>

#include "common/komunikat.h"
#include "common/zadanie_pliki.h"
#include "editor/komunikaty.h"
#include "ui/bitmap.h"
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

void TFormListaSchematow::Uloz(const std::vector<std::string>& linie, int wysokoscSzkicu) {
  const std::size_t ile = linie.size();
  ui::Bitmap b;
  int najszerszy = 0;
  for (const std::string& linia : linie) {
    CheckListBox.Items().Add(linia);
    najszerszy = std::max(najszerszy, b.Canvas().TextWidth(linia));
  }
  stan_.assign(ile, 0);

  // The list as wide as its longest line; with more than five cases as
  // high as all of them, within the sketch's height less 100.
  const int szerokosc = najszerszy + 45;
  int wysokosc = 5 * CheckListBox.ItemHeight + 5;
  int gora = 100;
  if (ile > 5) {
    wysokosc = CheckListBox.ItemHeight * static_cast<int>(ile) + 5;
    if (wysokosc > wysokoscSzkicu - 100) {
      wysokosc = std::max(wysokoscSzkicu - 100, CheckListBox.ItemHeight + 5);
      gora = 50;
    }
  }
  CheckListBox.SetBounds(8, 8, szerokosc, wysokosc);
  SpeedButtonZamien.SetBounds(8, 8 + wysokosc + 4, szerokosc, 22);
  SpeedButtonZamien.SetCaption("Zamień");
  const int prawa = 8 + szerokosc;
  Bevel.SetBounds(prawa + 4, 8, 2, wysokosc + 26);
  Panel.SetBounds(prawa + 10, 8, 90, wysokosc + 26);
  SpeedButtonAnuluj.SetBounds(5, 5, 80, 25);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetBounds(5, wysokosc + 26 - 27, 80, 25);
  ButtonOK.SetCaption("OK");
  SetBounds(Left(), gora, prawa + 10 + 90 + 12, 8 + wysokosc + 26 + 44);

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

}  // namespace qd6::edytor
