#include "results/design/zelbet_plyt/zelbet_plyt_menu_naprezen.h"

#include <algorithm>
#include <array>
#include <vector>

#include "komunikaty/komunikat.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi_en_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_stan.h"
#include "results/design/zelbet_plyt/zelbet_plyt_wspolne.h"
#include "results/wyniki.h"
#include "ui/aplikacja.h"

namespace qd6::wyniki {

namespace {

PlikZadania PlikSip(Wyniki& w) { return w.Plik("SIP", sizeof(TNaprezeniaPlyty)); }

void Odswiez(TStanZelbetuPlyt& s) {
  if (s.Okno.Odswiez) s.Okno.Odswiez();
}

}  // namespace

void PokazMenuNaprezen(Wyniki& w, const PozycjeMenuNaprezen& p, bool kx, bool ky, bool zmiany) {
  bool x = false, y = false;
  const PlikZadania plik = PlikSip(w);
  const bool jest = plik.Istnieje();
  if (jest) {
    std::vector<TNaprezeniaPlyty> sip;
    (void)CzytajPlik(w, plik, sip);  // its message is shown
    for (const TNaprezeniaPlyty& r : sip) {
      x = x || r.SigmaX != 0;
      y = y || r.SigmaY != 0;
      if (x && y) break;
    }
  }
  p.PokazX.SetVisible(x);
  p.PokazY.SetVisible(y);
  p.Odczyt.SetVisible(x || y);
  p.Usun.SetVisible(jest && zmiany);
  p.ZadajX.SetVisible(zmiany && kx && !ky);
  p.ZadajY.SetVisible(zmiany && ky && !kx);
  p.ZadajXY.SetVisible(zmiany && kx && ky);
  p.Czytaj.SetVisible(zmiany);
  const ui::TPoint m = ui::Mouse().CursorPos();
  p.Menu.Popup(m.X, m.Y);
}

bool ZadajNaprezeniaWOsi(Wyniki& w, std::uint8_t skladowa, const std::function<bool()>& zapiszZestaw) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  s.ZadawanieNaprezen = true;
  if (!zapiszZestaw()) {
    s.ZadawanieNaprezen = false;
    return false;
  }
  s.SkladowaNaprezenPowloki = skladowa == 3 ? 1 : skladowa;
  UkryjMapeNaprezen(s);
  if (PlikSip(w).Istnieje()) PokazNaprezeniaWOsi(w, skladowa == 2 ? 2 : 1);
  if (skladowa == 3) s.SkladowaNaprezenPowloki = 3;
  return true;
}

void PokazNaprezeniaWOsi(Wyniki& w, std::uint8_t skladowa) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  CzytajNaprezeniaWOsi(w);
  s.SkladowaNaprezenPowloki = skladowa;
  s.MapaNaprezenWidoczna = true;
  Odswiez(s);
}

void OdczytNaprezenWOsi(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  s.OdczytNaprezen = true;
  if (s.NaprezeniaWOsiPlyty.empty()) CzytajNaprezeniaWOsi(w);
  if (s.SkladowaNaprezenPowloki == 0) {
    const bool x = std::any_of(s.NaprezeniaWOsiPlyty.begin(), s.NaprezeniaWOsiPlyty.end(),
                               [](const std::array<double, 2>& n) { return n[0] != 0; });
    s.SkladowaNaprezenPowloki = x ? 1 : 2;
  }
  Odswiez(s);
}

bool UsunNaprezeniaWOsi(Wyniki& w) {
  if (!Komunikat(w, "PYTANIE", "Usunąć plik z naprężeniami?", "", "Tak", "Nie")) return false;
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  static_cast<void>(UsunPlik(w, PlikSip(w)));  // its message is shown
  s.NaprezeniaWOsiPlyty.clear();
  s.MapaNaprezenWidoczna = false;
  Odswiez(s);
  return true;
}

}  // namespace qd6::wyniki
