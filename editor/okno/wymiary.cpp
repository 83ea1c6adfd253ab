#include "editor/okno/wymiary.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "common/liczby.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edycja/stan_edycji.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/etykiety_szkicu.h"
#include "editor/okno/gabaryty.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/szkic.h"
#include "editor/porady.h"
#include "ui/aplikacja.h"

namespace qd6::edytor {

namespace {

int ZaokrWymiary(double v) { return static_cast<int>(std::lround(v)); }

bool WezelPokazanyWymiary(const Edytor& e, std::int32_t n) {
  return n >= 1 && static_cast<std::size_t>(n) <= e.WidoczneWezly.size() && e.WidoczneWezly[n - 1] != 0 &&
         static_cast<std::size_t>(n) <= e.Widok.PunktyWezlow.size();
}

double Skala(const Edytor& e) { return e.Widok.SkalaRysunku * e.Widok.Powiekszenie; }

// The middle of the dimension line on the sketch.
ui::TPoint SrodekLinii(const Edytor& e, const TWymiar& w) {
  const ui::TPoint a = e.Widok.PunktyWezlow[w.Wezel1 - 1], b = e.Widok.PunktyWezlow[w.Wezel2 - 1];
  const int o = ZaokrWymiary(w.Odsuniecie * Skala(e));
  return w.Pionowy ? ui::TPoint{a.X + o, (a.Y + b.Y) / 2} : ui::TPoint{(a.X + b.X) / 2, a.Y + o};
}

// Whether the record is drawn in the current view.
bool WymiarWidoczny(const Edytor& e, const TWymiar& w) {
  const TNaglowekZadania& h = e.zadanie.Naglowek;
  return h.RzutPlaski != 0 && w.Rzut == h.RzutPlaski && w.Wezel1 <= h.LiczbaWezlow && w.Wezel2 <= h.LiczbaWezlow &&
         WezelPokazanyWymiary(e, w.Wezel1) && WezelPokazanyWymiary(e, w.Wezel2) && WartoscWymiaru(e, w) > 0;
}

}  // namespace

double WartoscWymiaru(const Edytor& e, const TWymiar& w) {
  const auto& wz = e.WspolrzedneWezlow;
  if (w.Wezel1 < 1 || w.Wezel2 < 1 || static_cast<std::size_t>(w.Wezel1) > wz.size() ||
      static_cast<std::size_t>(w.Wezel2) > wz.size())
    return 0;
  const TWezel &a = wz[w.Wezel1 - 1], &b = wz[w.Wezel2 - 1];
  const double va[3] = {a.x, a.y, a.z}, vb[3] = {b.x, b.y, b.z};
  const int k = w.Poziomy ? (w.Rzut == 1 ? 1 : 0) : (w.Rzut == 3 ? 1 : 2);
  return std::fabs(va[k] - vb[k]);
}

void RysujLinieWymiarowe(const Edytor& e, ui::Canvas& c) {
  const StanRysunku& s = e.Rysunek;
  if (e.zadanie.Naglowek.RzutPlaski == 0) return;
  UstawPioroSzkicu(e, c, 1, s.KolorGranatowy, ui::psSolid, 8, s.KolorGranatowy, 0, s.KolorTla, ui::bsSolid);
  const double u = s.CelRysunku == 2 ? s.PunktyNaMilimetr / 5 : 1;
  const int u5 = ZaokrWymiary(5 * u), u15 = ZaokrWymiary(15 * u);
  for (const TWymiar& w : s.Wymiary) {
    if (!WymiarWidoczny(e, w)) continue;
    c.Pen.Mode = ui::pmCopy;
    const std::string t = " " + FormatujLiczbe(e.Liczby, e.zadanie.Naglowek.MiejscaSzkicu, WartoscWymiaru(e, w)) + " ";
    const int tw = c.TextWidth(t), th = c.TextHeight(t);
    const ui::TPoint a = e.Widok.PunktyWezlow[w.Wezel1 - 1], b = e.Widok.PunktyWezlow[w.Wezel2 - 1];
    const int o = ZaokrWymiary(w.Odsuniecie * Skala(e));
    const int d = w.Odsuniecie > 0 ? u5 : -u5;
    auto linia = [&c](int x1, int y1, int x2, int y2) {
      c.MoveTo(x1, y1);
      c.LineTo(x2, y2);
    };
    if (!w.Pionowy) {
      const int y0 = a.Y + o;
      linia(a.X, a.Y, a.X, y0 + d);
      linia(b.X, b.Y, b.X, y0 + d);
      const int dx = std::abs(a.X - b.X);
      if (dx > tw + ZaokrWymiary(30 * u)) {
        linia(a.X, y0, b.X, y0);
        GrotPoziomy(e, c, a.X, a.X < b.X, y0);
        GrotPoziomy(e, c, b.X, b.X < a.X, y0);
        c.TextOut((a.X + b.X) / 2 - tw / 2, y0 - th, t);
        continue;
      }
      // Too short for the arrowheads inside: they point in from outside.
      const int ka = a.X < b.X ? -u15 : u15;
      linia(a.X + ka, y0, b.X - ka, y0);
      GrotPoziomy(e, c, a.X, a.X > b.X, y0);
      GrotPoziomy(e, c, b.X, b.X > a.X, y0);
      if (dx > tw + u5) c.TextOut((a.X + b.X) / 2 - tw / 2, y0 - th, t);
      else c.TextOut(a.X > b.X ? a.X + u15 : a.X - tw - u15, y0 - th / 2, t);
    } else {
      const int x0 = a.X + o;
      linia(a.X, a.Y, x0 + d, a.Y);
      linia(b.X, b.Y, x0 + d, b.Y);
      const int dy = std::abs(a.Y - b.Y);
      if (dy > tw + ZaokrWymiary(20 * u)) {
        linia(x0, a.Y, x0, b.Y);
        GrotPionowy(e, c, x0, a.Y < b.Y, a.Y);
        GrotPionowy(e, c, x0, b.Y < a.Y, b.Y);
        PiszTekstPionowo(c, x0 - c.TextHeight("H"), (a.Y + b.Y) / 2 + tw / 2, t);
        continue;
      }
      const int ka = a.Y < b.Y ? -u15 : u15;
      linia(x0, a.Y + ka, x0, b.Y - ka);
      GrotPionowy(e, c, x0, a.Y > b.Y, a.Y);
      GrotPionowy(e, c, x0, b.Y > a.Y, b.Y);
      if (dy > th + u5) c.TextOut(x0 - tw / 2, (a.Y + b.Y) / 2 - th / 2, t);
      else c.TextOut(x0 - tw / 2, a.Y > b.Y ? a.Y + u15 : a.Y - u15 - th, t);
    }
  }
}

WymiaryOkna::WymiaryOkna(TFormDane& okno, Edytor& e)
    : WymiaryModelu(&okno.PopupMenuPokaz, "WymiaryModelu", "Wymiary"),
      DodajWym(&WymiaryModelu, "DodajWym", "Nowy wymiar"),
      PokazWym(&WymiaryModelu, "PokazWym", "Pokaż wymiary"),
      UsunWym(&WymiaryModelu, "UsunWym", "Usuń wybrane"),
      UsunAllWym(&WymiaryModelu, "UsunAllWym", "Usuń wszystkie"),
      PopupMenuWymiar(&okno, "PopupMenuWymiar"),
      WymiarPoziomo(&PopupMenuWymiar, "WymiarPoziomo", "Poziomo"),
      WymiarPionowo(&PopupMenuWymiar, "WymiarPionowo", "Pionowo"),
      okno_(okno),
      e_(e) {
  DodajWym.OnClick = [this](ui::Component*) { DodajWymClick(); };
  PokazWym.OnClick = [this](ui::Component*) {
    PokazWym.SetChecked(!PokazWym.Checked());
    e_.Rysunek.PokazWymiary = PokazWym.Checked();
    okno_.Przerysuj();
  };
  UsunWym.OnClick = [this](ui::Component*) { UsunWymClick(); };
  UsunAllWym.OnClick = [this](ui::Component*) { UsunAllWymClick(); };
  WymiarPoziomo.OnClick = [this](ui::Component*) { Kierunek(false); };
  WymiarPionowo.OnClick = [this](ui::Component*) { Kierunek(true); };
}

void WymiaryOkna::UstawMenu() {
  const bool sa = !e_.Rysunek.Wymiary.empty();
  WymiaryModelu.SetVisible(e_.Naglowek().RzutPlaski != 0 && okno_.SpeedButtonMenu.Down());
  if (!sa) WymiaryModelu.SetChecked(false);
  for (ui::MenuItem* m : {&PokazWym, &UsunWym, &UsunAllWym}) m->SetVisible(sa);
}

void WymiaryOkna::DodajWymClick() {
  Sufler(e_, "Wybierz wymiary");
  etap_ = 0;
  okno_.EdycjaGeometrii->RozpocznijWyborPunktow("Wymiary - wybierz węzły", false, [this] {
    if (etap_ == 1) return UstalMiejsce();
    WezlyWybrane();
  });
  okno_.SpeedButtonZakoncz.SetVisible(true);
}

void WymiaryOkna::WezlyWybrane() {
  auto& pw = e_.Edycja.PunktyWyboru;
  // Only nodes count: a free point of the plane is dropped.
  if (!pw.empty() && pw.back().Numer <= 0) pw.pop_back();
  if (pw.size() < 2) return;
  a_ = pw[0].Numer;
  b_ = pw[1].Numer;
  pw.clear();
  if (a_ == b_ || !WezelPokazanyWymiary(e_, a_) || !WezelPokazanyWymiary(e_, b_)) return;
  const ui::TPoint a = e_.Widok.PunktyWezlow[a_ - 1], b = e_.Widok.PunktyWezlow[b_ - 1];
  if (a.X == b.X) return Kierunek(true);
  if (a.Y == b.Y) return Kierunek(false);
  const ui::TPoint m = ui::Mouse().CursorPos();
  PopupMenuWymiar.Popup(m.X, m.Y);
}

void WymiaryOkna::Kierunek(bool pionowy) {
  pionowy_ = pionowy;
  etap_ = 1;
  // The place is a single click, whatever it hits.
  okno_.EdycjaGeometrii->Narzedzie(static_cast<int>(NarzedzieWyboru::Okno));
  okno_.EdycjaGeometrii->UstawPrompt("Ustal miejsce wymiaru");
}

void WymiaryOkna::UstalMiejsce() {
  e_.Edycja.PunktyWyboru.clear();
  etap_ = 0;
  if (!WezelPokazanyWymiary(e_, a_) || Skala(e_) == 0) return;
  okno_.EdycjaGeometrii->Narzedzie(static_cast<int>(NarzedzieWyboru::Odcinek));
  // The click's distance from node A across the measured direction.
  const ui::TPoint k{e_.Edycja.Lewy, e_.Edycja.Gorny};
  const ui::TPoint a = e_.Widok.PunktyWezlow[a_ - 1];
  TWymiar w;
  w.Rzut = e_.Naglowek().RzutPlaski;
  w.Wezel1 = a_;
  w.Wezel2 = b_;
  w.Pionowy = pionowy_ ? 1 : 0;
  w.Poziomy = pionowy_ ? 0 : 1;
  w.Odsuniecie = (pionowy_ ? k.X - a.X : k.Y - a.Y) / Skala(e_);
  e_.Rysunek.Wymiary.push_back(w);
  WymiaryModelu.SetChecked(true);
  PokazWym.SetChecked(true);
  e_.Rysunek.PokazWymiary = true;
  okno_.Przerysuj();
  okno_.EdycjaGeometrii->UstawPrompt("Wymiary - wybierz węzły");
}

void WymiaryOkna::UsunWymClick() {
  okno_.EdycjaGeometrii->RozpocznijWyborPretow("Usuwanie wymiarów - wybierz wielkość wymiaru", [this] {
    const StanEdycji& s = e_.Edycja;
    auto& lista = e_.Rysunek.Wymiary;
    for (std::size_t i = lista.size(); i-- > 0;) {
      if (!WymiarWidoczny(e_, lista[i])) continue;
      const ui::TPoint p = SrodekLinii(e_, lista[i]);
      if (p.X >= s.Lewy && p.X <= s.Prawy && p.Y >= s.Gorny && p.Y <= s.Dolny) lista.erase(lista.begin() + i);
    }
    okno_.Przerysuj();
  });
  okno_.SpeedButtonZakoncz.SetVisible(true);
}

void WymiaryOkna::UsunAllWymClick() {
  if (!KomunikatEdytora(e_, "PYTANIE", "Usunąć wszystkie wymiary?", "", "Tak", "Nie")) return;
  e_.Rysunek.Wymiary.clear();
  WymiaryModelu.SetChecked(false);
  okno_.Przerysuj();
}

}  // namespace qd6::edytor
