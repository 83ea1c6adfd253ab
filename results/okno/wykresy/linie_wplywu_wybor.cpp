// The start of an influence line from the result menus: the dialog of the
// load cases, the pick of the place on the main picture (a node, a plane
// element, or a bar and its end) and the diagram window with the line.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "komunikaty/komunikat.h"
#include "results/okno/menu_ugiec_okna.h"
#include "results/czytanie_zadania.h"
#include "results/linie_przebiegu.h"
#include "results/linie_wykresu.h"
#include "results/listy/odczyt_sil.h"
#include "results/listy/otwieracze.h"
#include "results/okno/wykresy/linie_wplywu.h"
#include "results/okno/wykresy/okno_wykresu.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/prety/prety_okna.h"
#include "results/okno/plaskie/plaskie_okna.h"
#include "results/przebiegi.h"
#include "results/reakcje.h"
#include "results/wyniki.h"
#include "ui/aplikacja.h"

namespace qd6::wyniki {

namespace {

bool Wezlowa(int rodzaj) { return rodzaj == 1 || rodzaj == 7; }
bool Elementowa(int rodzaj) { return rodzaj == 3 || rodzaj == 5 || rodzaj == 6 || rodzaj == 8; }
// Trusses are picked by their bars, the other bar models by a node first.
bool PretemOdRazu(const Wyniki& w) {
  const TypModeluZadania t = w.TypModelu();
  return t == TypModeluZadania::KrataPlaska || t == TypModeluZadania::Krata3D;
}

// The line read for the picked place and shown in the diagram window.
void PokazLinie(Wyniki& w, TFormWyniki& f) {
  TLinieWykresu& l = w.LinieWykresu;
  l.OpisyLiniiWykresu.clear();
  l.SzerokosciElementowWykresu.clear();
  if (!PoliczLinieWplywu(w) || l.PunktyWykresu.empty()) {
    l.Wyczysc();
    f.PaintBoxSzkicPaint();
    return;
  }
  f.PaintBoxSzkicPaint();
  PokazOknoWykresu(w, f);
}

// The bars (1-based) that end at node n.
std::vector<std::int32_t> PretyWezla(const Wyniki& w, std::int32_t n) {
  std::vector<std::int32_t> v;
  for (std::size_t i = 0; i < w.ElementyPretowe.size(); ++i) {
    const TPret& p = w.ElementyPretowe[i];
    const std::int32_t b = static_cast<std::int32_t>(i) + 1;
    if (p.Wezel1 > 0 && (p.Wezel1 == n || p.Wezel2 == n) && PretWidoczny(w, b)) v.push_back(b);
  }
  return v;
}

// The prompt of the next pick of a bar-force line.
void PonowWyborPreta(Wyniki& w) {
  w.LinieWykresu.WezelLiniiWplywu = 0;
  w.Rysunek.KomunikatRysunku = PretemOdRazu(w) ? "Wybierz pręt" : "Wybierz węzeł";
}

void WybierzPret(Wyniki& w, TFormWyniki& f, std::int32_t pret, std::int32_t wezel) {
  ZamknijOknoWykresu(f);
  // The line is shown with the prompt of the next pick.
  PonowWyborPreta(w);
  w.Rysunek.ZbiorWyboru = {pret};
  w.LinieWykresu.MiejsceLiniiWplywu = wezel;
  PokazLinie(w, f);
}

}  // namespace

void LinieWynikow(Wyniki& w, TFormWyniki& f, int rodzaj) {
  TLinieWykresu& l = w.LinieWykresu;
  if (!Wezlowa(rodzaj) && !Elementowa(rodzaj) && rodzaj != 2) {
    Komunikat(w, "INFORMACJA", "W opracowaniu");
    return;
  }
  // A running pick of another line gives way.
  ZakonczLinieWplywu(w, f);
  if (l.WyborLiniiWykresu && f.SpeedButtonZakoncz.OnClick) f.SpeedButtonZakoncz.OnClick(&f.SpeedButtonZakoncz);
  // The place is picked on the model as it stands.
  if (w.Warstwa.ModelUgiety && f.Powierzchnie && Elementowa(rodzaj)) {
    f.Powierzchnie->WylaczModeleUgiete();
    f.PaintBoxSzkicPaint();
  }
  l.RodzajLiniiWplywu = rodzaj;
  f.UstawDostepPrzyciskow(false);
  int wynik = ui::mrCancel;
  std::vector<std::int32_t> kody;
  std::uint8_t skladowa = 1;
  {
    TFormLinie d(w, rodzaj, [&f](ui::KeyChar& k) { f.ButtonZamknijKeyPress(k); });
    d.SetLeft(w.Sufler.PolozenieDialogu.X);
    d.SetTop(w.Sufler.PolozenieDialogu.Y);
    wynik = d.ShowModal();
    w.Sufler.PolozenieDialogu = {d.Left(), d.Top()};
    kody = d.ListaPrzebiegow;
    skladowa = d.SkladowaWykresu;
  }
  if (wynik != ui::mrOk) {
    l.RodzajLiniiWplywu = 0;
    f.UstawDostepPrzyciskow(true);
    return;
  }
  l.Wyczysc();
  l.ListaPrzebiegow = std::move(kody);
  // A bar's line starts with its first force: N, in a grillage (which has
  // none) the shear.
  if (rodzaj == 2) skladowa = w.TypModelu() == TypModeluZadania::Ruszt ? 2 : 1;
  // The subgrade's normal pressure: the third component of grillages,
  // plates and shells, the second of the others.
  if (rodzaj == 8) {
    const TypModeluZadania t = w.TypModelu();
    skladowa = t == TypModeluZadania::Ruszt || t == TypModeluZadania::Plyta || t == TypModeluZadania::Powloka ? 3 : 2;
  }
  l.SkladowaWykresu = skladowa;
  l.Reakcje = rodzaj == 7;
  l.Rodzaj = rodzaj == 7   ? RodzajLinii::Reakcje
             : rodzaj == 3 ? RodzajLinii::Momenty
             : rodzaj == 5 ? RodzajLinii::SilyTarczowe
             : rodzaj == 6 ? RodzajLinii::Naprezenia
                           : RodzajLinii::Ugiecia;
  l.WyborLiniiWplywu = true;
  l.WezelLiniiWplywu = 0;
  w.Rysunek.ZbiorWyboru.clear();
  w.Rysunek.WyborWToku = true;
  w.Rysunek.Metoda = MetodaWyboru::Okno;
  std::vector<std::uint8_t> ikony(w.WspolrzedneWezlow.size(), 0);
  if (Wezlowa(rodzaj) || (rodzaj == 2 && !PretemOdRazu(w))) {
    for (std::size_t i = 0; i < ikony.size() && i < w.WidoczneWezly.size(); ++i) ikony[i] = w.WidoczneWezly[i];
    if (rodzaj == 7) {
      if (w.ReakcjeWariantu.empty()) ReakcjePodporWariantu(w);
      for (std::size_t i = 0; i < ikony.size(); ++i)
        if (ikony[i] && RekordReakcjiWezla(w, static_cast<std::int32_t>(i) + 1) <= 0) ikony[i] = 0;
    }
    w.Rysunek.IkonyWezlow = std::move(ikony);
    w.Rysunek.WyborWezla = true;
    w.Rysunek.KomunikatRysunku = "Wybierz węzeł";
  } else if (Elementowa(rodzaj)) {
    const std::vector<std::uint8_t> m = WybieralneLinii(w);
    w.Rysunek.IkonyWezlow.clear();
    w.Rysunek.IkonyPlaskich.assign(m.begin() + (m.empty() ? 0 : 1), m.end());
    w.Rysunek.KomunikatRysunku = "Wybierz miejsce";
  } else {
    w.Rysunek.KomunikatRysunku = "Wybierz pręt";
  }
  f.PokazMenuWyboru(true);
  f.OknoWybor.SetChecked(true);
  f.ZakonczWybor.SetVisible(true);
  f.SpeedButtonZakoncz.SetVisible(true);
  f.SpeedButtonZakoncz.SetEnabled(true);
  f.PaintBoxSzkicPaint();
}

void ZakonczLinieWplywu(Wyniki& w, TFormWyniki& f) {
  TLinieWykresu& l = w.LinieWykresu;
  if (!l.WyborLiniiWplywu) return;
  ZamknijOknoWykresu(f);
  l.WyborLiniiWplywu = false;
  l.RodzajLiniiWplywu = 0;
  l.WezelLiniiWplywu = 0;
  l.Wyczysc();
  w.Rysunek.ZbiorWyboru.clear();
  w.Rysunek.WyborWToku = false;
  w.Rysunek.WyborWezla = false;
  w.Rysunek.IkonyWezlow.clear();
  w.Rysunek.IkonyPlaskich.clear();
  w.Rysunek.KomunikatRysunku.clear();
  f.PokazMenuWyboru(false);
  f.UstawDostepPrzyciskow(true);
  f.PaintBoxSzkicPaint();
}

std::int32_t ElementMiejscaWyboru(Wyniki& w, int x0, int y0, int x, int y) {
  const int tol = TolerancjaKlikniecia();
  const int xa = std::min(x, x0), xb = std::max(x, x0), ya = std::min(y, y0), yb = std::max(y, y0);
  const std::vector<std::uint8_t> wybieralne = WybieralneLinii(w);
  if (xb - xa > 2 * tol || yb - ya > 2 * tol) {
    const auto& S = w.Rysunek.SrodkiPlaskichEkranu;
    for (std::size_t i = 0; i < S.size(); ++i)
      if (i + 1 < wybieralne.size() && wybieralne[i + 1] != 0 && S[i].X >= xa && S[i].X <= xb && S[i].Y >= ya &&
          S[i].Y <= yb)
        return static_cast<std::int32_t>(i) + 1;
    return 0;
  }
  const std::vector<std::int32_t> v = ElementyNaOdcinku(w, {x, y}, {x, y}, wybieralne);
  return v.empty() ? 0 : v.front();
}

bool MyszLiniiWplywu(Wyniki& w, TFormWyniki& f, bool wDol, int przycisk, int x, int y) {
  TLinieWykresu& l = w.LinieWykresu;
  if (!l.WyborLiniiWplywu || !w.Rysunek.WyborWToku) return false;
  if (wDol) {
    // A press on the main picture closes an open diagram.
    ZamknijOknoWykresu(f);
    if (l.RodzajLiniiWplywu == 2 && l.WezelLiniiWplywu == 0) PonowWyborPreta(w);
    l.PoczatekWyboruX = x;
    l.PoczatekWyboruY = y;
    return true;
  }
  if (przycisk != ui::mbLeft) return true;
  const int rodzaj = l.RodzajLiniiWplywu;
  // A window wider or higher than the click slack takes the first item in
  // it; else the item under the click.
  const int tol = TolerancjaKlikniecia();
  const int x0 = std::min(x, l.PoczatekWyboruX), x1 = std::max(x, l.PoczatekWyboruX);
  const int y0 = std::min(y, l.PoczatekWyboruY), y1 = std::max(y, l.PoczatekWyboruY);
  const bool okno = x1 - x0 > 2 * tol || y1 - y0 > 2 * tol;
  auto wOknie = [&](ui::TPoint p) { return p.X >= x0 && p.X <= x1 && p.Y >= y0 && p.Y <= y1; };
  auto wezel = [&](const std::vector<std::uint8_t>* flagi) -> std::int32_t {
    auto wolno = [&](std::int32_t n) {
      return !flagi || (static_cast<std::size_t>(n) <= flagi->size() && (*flagi)[static_cast<std::size_t>(n - 1)] != 0);
    };
    if (!okno) {
      const std::int32_t n = WezelPrzyPunkcie(w, x, y, tol);
      return n > 0 && wolno(n) ? n : 0;
    }
    const auto& P = w.Rysunek.PunktyEkranu;
    for (std::size_t i = 0; i < P.size(); ++i) {
      const std::int32_t n = static_cast<std::int32_t>(i) + 1;
      if (wOknie(P[i]) && wolno(n) && (i >= w.WidoczneWezly.size() || w.WidoczneWezly[i] != 0)) return n;
    }
    return 0;
  };
  if (Wezlowa(rodzaj)) {
    const std::int32_t n = wezel(&w.Rysunek.IkonyWezlow);
    if (n <= 0) return true;
    w.Rysunek.ZbiorWyboru = {n};
    l.MiejsceLiniiWplywu = n;
    PokazLinie(w, f);
    return true;
  }
  if (Elementowa(rodzaj)) {
    const std::int32_t e = ElementMiejscaWyboru(w, l.PoczatekWyboruX, l.PoczatekWyboruY, x, y);
    if (e <= 0) return true;
    w.Rysunek.ZbiorWyboru = {e};
    l.MiejsceLiniiWplywu = e;
    PokazLinie(w, f);
    return true;
  }
  // Bar forces: a truss's bar at once (its first end); in the other models
  // a node, then the bar when several meet there.
  double polozenie = 0;
  if (PretemOdRazu(w)) {
    const std::int32_t b = PretPodKliknieciem(w, {x, y}, polozenie);
    if (b > 0) WybierzPret(w, f, b, std::abs(w.ElementyPretowe[static_cast<std::size_t>(b - 1)].Wezel1));
    return true;
  }
  if (l.WezelLiniiWplywu > 0) {
    const std::int32_t b = PretPodKliknieciem(w, {x, y}, polozenie);
    const std::vector<std::int32_t> p = PretyWezla(w, l.WezelLiniiWplywu);
    if (b > 0 && std::find(p.begin(), p.end(), b) != p.end()) WybierzPret(w, f, b, l.WezelLiniiWplywu);
    return true;
  }
  const std::int32_t n = wezel(nullptr);
  if (n <= 0) return true;
  const std::vector<std::int32_t> p = PretyWezla(w, n);
  if (p.empty()) return true;
  if (p.size() == 1) {
    WybierzPret(w, f, p.front(), n);
    return true;
  }
  l.WezelLiniiWplywu = n;
  w.Rysunek.KomunikatRysunku = "Wybierz element";
  f.PaintBoxSzkicPaint();
  return true;
}

}  // namespace qd6::wyniki

namespace qd6::wyniki {

void PodlaczLinieWplywu(Wyniki& w, TFormWyniki& f) {
  // Offered where the task allows influence lines, in the full menu.
  auto dostepne = [&w, &f] { return BajtNaglowka(w.NaglowekZadania, OgDynamicznyZawsze) != 0 && f.SpeedButtonMenu.Down(); };
  auto dodaj = [&](ui::PopupMenu& menu, const char* nazwa, int rodzaj) {
    ui::MenuItem* p = menu.Add(nazwa, "Linie wpływu");
    p->OnClick = [&w, &f, rodzaj](ui::Component*) { LinieWynikow(w, f, rodzaj); };
    auto przed = menu.OnPopup;
    menu.OnPopup = [p, przed, dostepne](ui::Component* c) {
      if (przed) przed(c);
      p->SetVisible(dostepne());
    };
    p->SetVisible(false);
  };
  dodaj(f.MenuUgiec->PopupMenuUgiecia, "LinieUg", 1);
  dodaj(f.PopupMenuReakcje, "LinieRea", 7);
  f.Prety->LinieSW.OnClick = [&w, &f](ui::Component*) { LinieWynikow(w, f, 2); };
  // "Zakończ" ends the pick of the place too.
  auto zakoncz = f.SpeedButtonZakoncz.OnClick;
  f.SpeedButtonZakoncz.OnClick = [&w, &f, zakoncz](ui::Component* c) {
    ZakonczLinieWplywu(w, f);
    if (zakoncz) zakoncz(c);
  };
  auto zakonczWybor = f.ZakonczWybor.OnClick;
  f.ZakonczWybor.OnClick = [&w, &f, zakonczWybor](ui::Component* c) {
    if (w.LinieWykresu.WyborLiniiWplywu) return ZakonczLinieWplywu(w, f);
    if (zakonczWybor) zakonczWybor(c);
  };
}

}  // namespace qd6::wyniki
