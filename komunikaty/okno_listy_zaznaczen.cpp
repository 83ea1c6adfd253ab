#include "komunikaty/okno_listy_zaznaczen.h"

#include <algorithm>

#include "ui/aplikacja.h"
#include "ui/bitmap.h"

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

namespace {
constexpr int kWysokoscListy = 206, kSzerokoscPanelu2 = 90, kSzerokoscPanelu1 = 58;
}

void UlozListeFragmentu(const KontrolkiListyFragmentu& k) {
  k.Forma.SetClientSize(410, 260);
  k.Lista.SetBounds(8, 8, 240, kWysokoscListy);
  k.Panel2.SetBounds(252, 8, kSzerokoscPanelu2, kWysokoscListy);
  k.Nastepny.SetBounds(4, 4, 80, 25);
  if (k.OsZ) k.OsZ->SetBounds(4, 32, 80, 25);
  k.Zostaw.SetBounds(4, kWysokoscListy - 49, 82, 20);
  k.Usun.SetBounds(4, kWysokoscListy - 25, 82, 20);
  k.PomocWyboru.SetBounds(8, 222, 23, 25);
  k.Zamiana.SetBounds(36, 222, 23, 25);
  k.Panel1.SetBounds(346, 8, kSzerokoscPanelu1, 244);
  k.Pomoc.SetBounds(4, 4, 50, 25);
  k.Anuluj.SetBounds(4, 244 / 2 - 25, 50, 25);
  k.OK.SetBounds(4, 244 - 27, 50, 25);
}

void RozmiescListeFragmentu(const KontrolkiListyFragmentu& k) {
  ui::Bitmap miara(1, 1);
  ui::Canvas& c = miara.Canvas();
  c.Font = k.Lista.GetFont();
  int najszerszy = 0;
  const int n = k.Lista.Items().Count();
  for (int i = 0; i < n; ++i) najszerszy = std::max(najszerszy, c.TextWidth(k.Lista.Items()[i]));
  const int szer = najszerszy + 55;
  int wys = kWysokoscListy;
  bool nagore = false;
  if (n > 6) {
    wys = c.TextHeight("A") * n + 6;
    ui::Form* glowne = ui::App().MainForm();
    const auto* rysunek = glowne ? dynamic_cast<const ui::Control*>(glowne->FindNamed("PaintBoxSzkic")) : nullptr;
    if (rysunek && rysunek->Height() > 100 && wys > rysunek->Height() - 100) {
      wys = rysunek->Height() - 100;
      nagore = true;
    }
  }
  const int gora = 8, dol = gora + wys;
  k.Lista.SetBounds(8, gora, szer, wys);
  const int x2 = 8 + szer + 4;
  k.Panel2.SetBounds(x2, gora, kSzerokoscPanelu2, wys);
  if (k.OsZ) k.OsZ->SetLeft(kSzerokoscPanelu2 - 4 - k.OsZ->Width());
  k.Zostaw.SetTop(wys - 49);
  k.Usun.SetTop(wys - 25);
  k.PomocWyboru.SetTop(dol + 8);
  k.Zamiana.SetTop(dol + 8);
  const int x1 = x2 + kSzerokoscPanelu2 + 4, wys1 = wys + k.PomocWyboru.Height();
  k.Panel1.SetBounds(x1, gora, kSzerokoscPanelu1, wys1);
  k.Anuluj.SetTop(wys1 / 2 - 25);
  k.OK.SetTop(wys1 - 2 - k.OK.Height());
  k.Forma.SetClientSize(x1 + kSzerokoscPanelu1 + 15, dol + 43);
  if (nagore) k.Forma.SetTop(40);
}

}  // namespace qd6
