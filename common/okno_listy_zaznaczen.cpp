#include "common/okno_listy_zaznaczen.h"

namespace qd6 {

std::vector<char> StanZaznaczen(const ui::CheckListBox& l) {
  std::vector<char> s(static_cast<std::size_t>(l.Items().Count()));
  for (int i = 0; i < l.Items().Count(); ++i) s[static_cast<std::size_t>(i)] = l.Checked(i);
  return s;
}

int KliknietaPozycja(const ui::CheckListBox& l, const std::vector<char>& zapamietane) {
  for (int i = 0; i < l.Items().Count(); ++i) {
    const bool przed = static_cast<std::size_t>(i) < zapamietane.size() && zapamietane[static_cast<std::size_t>(i)];
    if (przed != l.Checked(i)) return i;
  }
  return l.ItemIndex();
}

void ZaznaczZakres(bool& zakres, ui::CheckListBox& l, int klikniety) {
  if (!zakres || klikniety < 0) return;
  const int n = l.Items().Count();
  int najblizszy = -1;
  for (int d = 1; d < n && najblizszy < 0; ++d) {
    if (klikniety - d >= 0 && l.Checked(klikniety - d))
      najblizszy = klikniety - d;
    else if (klikniety + d < n && l.Checked(klikniety + d))
      najblizszy = klikniety + d;
  }
  if (najblizszy < 0) {
    zakres = false;
    return;
  }
  if (najblizszy < klikniety) {
    for (int i = najblizszy; i < klikniety; ++i) l.SetChecked(i, true);
  } else {
    for (int i = klikniety; i <= najblizszy; ++i) l.SetChecked(i, true);
  }
}

int LiczbaZaznaczonych(const ui::CheckListBox& l) {
  int m = 0;
  for (int i = 0; i < l.Items().Count(); ++i) m += l.Checked(i) ? 1 : 0;
  return m;
}

void ZaznaczTylkoNastepny(ui::CheckListBox& l) {
  const int n = l.Items().Count();
  int ostatni = -1;
  for (int i = 0; i < n; ++i)
    if (l.Checked(i)) ostatni = i;
  const int nastepny = ostatni + 1 < n ? ostatni + 1 : 0;
  for (int i = 0; i < n; ++i) l.SetChecked(i, i == nastepny);
}

bool KlawiszZaznaczen(ui::CheckListBox& lista, ui::Word klawisz) {
  const int n = lista.Items().Count();
  if (n == 0) return false;
  if (klawisz == ui::VK_CONTROL) {
    const bool stan = !lista.Checked(0);
    for (int i = 0; i < n; ++i) lista.SetChecked(i, stan);
    return true;
  }
  if (klawisz == 'Z') {
    for (int i = 0; i < n; ++i) lista.SetChecked(i, !lista.Checked(i));
    return true;
  }
  return false;
}

void KlawiszeListyZakresu(bool& zakres, ui::CheckListBox& l, std::function<void()> poZmianie) {
  l.OnKeyDown = [&zakres, &l, poZmianie](ui::Component*, ui::Word& k, ui::ShiftState s) {
    if (k == ui::VK_SHIFT && (s & (ui::ssShift | ui::ssAlt | ui::ssCtrl)) == ui::ssShift) {
      zakres = true;
      return;
    }
    if (k == ui::VK_CONTROL && KlawiszZaznaczen(l, k) && poZmianie) poZmianie();
  };
  l.OnKeyUp = [&zakres](ui::Component*, ui::Word&, ui::ShiftState) { zakres = false; };
}

}  // namespace qd6
