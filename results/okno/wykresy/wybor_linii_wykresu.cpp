// The pick of the line of a line diagram on the main picture: a segment or
// a polyline over nodes (supported ones for reactions), its nodes read into
// the diagram's lines and the diagram window shown.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "komunikaty/komunikat_sufler.h"
#include "results/okno/menu_ugiec_okna.h"
#include "results/linie_przebiegu.h"
#include "results/linie_wykresu.h"
#include "results/listy/otwieracze.h"
#include "results/odpory_podloza.h"
#include "results/odswiezanie.h"
#include "results/okno/wykresy/okno_wykresu.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/zelbet/panel_powloki_okna.h"
#include "results/okno/plaskie/plaskie_okna.h"
#include "results/przebiegi.h"
#include "results/wybor_luku.h"
#include "results/reakcje.h"
#include "results/widok.h"

namespace qd6::wyniki {

namespace {

// A node the line may take: any for displacements, a supported one for
// reactions.
bool Wybieralny(Wyniki& w, std::int32_t n) {
  // The subgrade's line keeps to the marked nodes of the supported edges.
  if (w.LinieWykresu.OdporyWezlow()) {
    const std::vector<std::uint8_t>& m = w.Rysunek.IkonyWezlow;
    return n >= 1 && static_cast<std::size_t>(n) <= m.size() && m[static_cast<std::size_t>(n - 1)] != 0;
  }
  if (!w.LinieWykresu.Reakcje) return true;
  if (w.ReakcjeWariantu.empty()) ReakcjePodporWariantu(w);
  return RekordReakcjiWezla(w, n) > 0;
}

// The screen points of the arc from p through q to r, 24 steps from p to r
// passing q; three points on one line give the polyline p, q, r.
std::vector<ui::TPoint> PunktyLuku(ui::TPoint p, ui::TPoint q, ui::TPoint r) {
  const double ax = p.X, ay = p.Y, bx = q.X, by = q.Y, cx = r.X, cy = r.Y;
  const double d = 2 * (ax * (by - cy) + bx * (cy - ay) + cx * (ay - by));
  if (std::fabs(d) < 1e-9) return {p, q, r};
  const double a2 = ax * ax + ay * ay, b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
  const double ux = (a2 * (by - cy) + b2 * (cy - ay) + c2 * (ay - by)) / d;
  const double uy = (a2 * (cx - bx) + b2 * (ax - cx) + c2 * (bx - ax)) / d;
  const double R = std::hypot(ax - ux, ay - uy);
  const double pi2 = 2 * std::acos(-1.0);
  auto kat = [&](double x, double y) { return std::atan2(y - uy, x - ux); };
  const double t0 = kat(ax, ay);
  auto odkat = [&](double t) { return std::fmod(std::fmod(t - t0, pi2) + pi2, pi2); };
  const double tq = odkat(kat(bx, by)), tr = odkat(kat(cx, cy));
  // Counter-clockwise from p when q comes before r that way, else the other.
  const double zakres = tq <= tr ? tr : tr - pi2;
  std::vector<ui::TPoint> v;
  for (int i = 0; i <= 24; ++i) {
    const double t = t0 + zakres * i / 24;
    v.push_back({static_cast<int>(std::lround(ux + R * std::cos(t))), static_cast<int>(std::lround(uy + R * std::sin(t)))});
  }
  return v;
}

// The plane elements along the clicked path (a segment, a polyline or an
// arc through the clicks), each once, in their order along it.
std::vector<std::int32_t> ElementyLinii(Wyniki& w, TFormWyniki& f) {
  const std::vector<TPunktWyboru>& P = w.WarstwyPretow.Wybor.PunktyWyboru;
  std::vector<ui::TPoint> droga;
  for (const TPunktWyboru& p : P) droga.push_back({p.X, p.Y});
  if (f.LukWybor.Checked() && droga.size() == 3) droga = PunktyLuku(droga[0], droga[1], droga[2]);
  const std::vector<std::uint8_t> wybieralne = WybieralneLinii(w);
  std::vector<std::int32_t> e;
  for (std::size_t i = 0; i + 1 < droga.size(); ++i)
    for (std::int32_t n : ElementyNaOdcinku(w, droga[i], droga[i + 1], wybieralne))
      if (std::find(e.begin(), e.end(), n) == e.end()) e.push_back(n);
  return e;
}

// The store sized for the new line of the path's items and read for the
// shown variant or the envelope's side; a path of plane elements checked
// first. False when no line was made (the store emptied).
bool WyznaczWykresLinii(Wyniki& w) {
  TLinieWykresu& l = w.LinieWykresu;
  l.Wyczysc();
  const std::int32_t m = static_cast<std::int32_t>(w.Rysunek.ZbiorWyboru.size());
  const bool obw = w.BiezacyWariant < 1;
  // Strains have no envelope: one line whatever is shown; reinforcement
  // makes its own pair of step lines.
  const bool zbrojenie = l.Rodzaj == RodzajLinii::Zbrojenie;
  const bool para = obw && w.Menu.Statyka && w.Menu.RazemObw && l.Rodzaj != RodzajLinii::Odksztalcenia && !zbrojenie;
  l.DodajLinie(m, para);
  if (l.Rodzaj == RodzajLinii::Naprezenia || l.Rodzaj == RodzajLinii::Odksztalcenia) l.SkladowaWykresu = 1;
  if (zbrojenie) l.SkladowaWykresu = KierunekLiniiZbrojenia(w);
  if (l.SkladowaWykresu == 0) l.SkladowaWykresu = PierwszaSkladowaLinii(w);
  if (l.Plaska() && !zbrojenie && !SprawdzLinieElementow(w)) {
    l.Wyczysc();
    return false;
  }
  const std::int32_t a = !obw || !w.Menu.Statyka ? w.BiezacyWariant
                         : w.Menu.MaxObw       ? LiniaMaksimum
                         : w.Menu.MinObw       ? LiniaMinimum
                                               : LiniaPara;
  if (!CzytajLinieWykresu(w, a)) {
    l.Wyczysc();
    w.Rysunek.ZbiorWyboru.clear();
    return false;
  }
  return true;
}

void ZakonczWyborLiniiElementow(Wyniki& w, TFormWyniki& f) {
  std::vector<std::int32_t> e = ElementyLinii(w, f);
  w.WarstwyPretow.Wybor.PunktyWyboru.clear();
  // A diagram needs two elements at least.
  if (e.size() < 2) {
    f.PaintBoxSzkicPaint();
    return;
  }
  ZamknijOknoWykresu(f);
  w.Rysunek.ZbiorWyboru = std::move(e);
  const bool jest = WyznaczWykresLinii(w);
  f.PaintBoxSzkicPaint();
  if (jest && !w.Rysunek.ZbiorWyboru.empty()) PokazOknoWykresu(w, f);
}

void ZakonczWyborLinii(Wyniki& w, TFormWyniki& f) {
  if (w.LinieWykresu.Plaska()) return ZakonczWyborLiniiElementow(w, f);
  StanWyboru& s = w.WarstwyPretow.Wybor;
  std::vector<std::int32_t> wezly;
  // The segments join the picked nodes where they stand undeformed: the
  // nodes along them are looked for there, whatever view is drawn.
  auto miejsce = [&w](const TPunktWyboru& p) {
    const auto& P = w.Rysunek.PunktyEkranu;
    return p.Numer >= 1 && static_cast<std::size_t>(p.Numer) <= P.size() ? P[static_cast<std::size_t>(p.Numer - 1)]
                                                                         : ui::TPoint{p.X, p.Y};
  };
  // An arc runs from the first picked node through the second to the
  // third: the nodes on the circle through them, taken in the model.
  const auto& P = s.PunktyWyboru;
  auto wezel = [&w](const TPunktWyboru& p) {
    return p.Numer >= 1 && static_cast<std::size_t>(p.Numer) <= w.WspolrzedneWezlow.size();
  };
  if (f.LukWybor.Checked() && P.size() == 3 && wezel(P[0]) && wezel(P[1]) && wezel(P[2])) {
    const auto& X = w.WspolrzedneWezlow;
    for (std::int32_t n : WezlyNaLuku(w, X[static_cast<std::size_t>(P[0].Numer - 1)],
                                      X[static_cast<std::size_t>(P[1].Numer - 1)],
                                      X[static_cast<std::size_t>(P[2].Numer - 1)], OdchylkaWyboru(w)))
      if (Wybieralny(w, n)) wezly.push_back(n);
  } else {
    for (std::size_t i = 0; i + 1 < P.size(); ++i) {
      const ui::TPoint a = miejsce(P[i]);
      const ui::TPoint b = miejsce(P[i + 1]);
      for (std::int32_t n : WezlyNaOdcinku(w, a, b, TolerancjaKlikniecia()))
        if ((wezly.empty() || wezly.back() != n) && Wybieralny(w, n)) wezly.push_back(n);
    }
  }
  s.PunktyWyboru.clear();
  // A diagram needs two items at least.
  if (wezly.size() < 2) {
    f.PaintBoxSzkicPaint();
    return;
  }
  ZamknijOknoWykresu(f);
  w.Rysunek.ZbiorWyboru = wezly;
  TLinieWykresu& l = w.LinieWykresu;
  // A course of reactions follows the one component the menu has ticked.
  if (l.Reakcje && l.Przebieg) {
    const int od = w.Menu.PokazReakcje ? 0 : 3;
    for (int k = od; k < od + 3; ++k)
      if (w.SkladoweReakcji[static_cast<std::size_t>(k)] != 0) {
        l.SkladowaWykresu = static_cast<std::uint8_t>(k + 1);
        break;
      }
  }
  // The first component: the translation across the model.
  if (l.SkladowaWykresu == 0) l.SkladowaWykresu = SkladowaPoprzecznaWezlow(w);
  // A plate's reactions are its vertical force and its two moments.
  if (l.Reakcje && w.TypModelu() == TypModeluZadania::Plyta && (l.SkladowaWykresu < 3 || l.SkladowaWykresu > 5))
    l.SkladowaWykresu = 3;
  const bool jest = WyznaczWykresLinii(w);
  f.PaintBoxSzkicPaint();
  if (jest) PokazOknoWykresu(w, f);
}

void ZakonczPick(Wyniki& w, TFormWyniki& f) {
  TLinieWykresu& l = w.LinieWykresu;
  if (l.Plaska()) {
    w.Rysunek.IkonyPlaskich.clear();
    f.UstawDostepPrzyciskow(true);
  }
  l.WyborLiniiWykresu = false;
  l.Przebieg = false;
  w.WarstwyPretow.Wybor.PunktyWyboru.clear();
  w.Rysunek.WyborWToku = false;
  ZamknijOknoWykresu(f);
  f.PokazMenuWyboru(false);
  // The soil's grid nodes, or the subgrade's edge nodes, were marked to
  // pick from.
  if (l.Gruntu() || l.OdporyWezlow()) {
    w.Rysunek.IkonyWezlow.clear();
    w.Rysunek.WyborWezla = false;
  }
  if (l.Reakcje || l.Gruntu() || l.OdporyWezlow()) f.SpeedButtonZakoncz.SetVisible(false);
}

}  // namespace

void ZacznijWyborWezlowOdcinkiem(Wyniki& w, TFormWyniki& f) {
  StanWyboru& s = w.WarstwyPretow.Wybor;
  s.Tryby = {};
  s.Narzedzie = NarzedzieWyboru::Odcinek;
  s.WybieraneWezly = true;
  s.WybieranePrety = s.WybieraneElementy = false;
  s.PunktyWyboru.clear();
  w.Rysunek.ZbiorWyboru.clear();
  w.Rysunek.WyborWToku = true;
  w.Rysunek.Metoda = MetodaWyboru::Odcinek;
  f.PokazMenuWyboru(true);
  f.OdcinekWybor.SetChecked(true);
  f.LamanaWybor.SetChecked(false);
}

void NowyWyborLiniiWykresu(Wyniki& w, TFormWyniki& f, bool reakcje, const std::string& komunikat, bool przebieg) {
  ZamknijOknoWykresu(f);
  TLinieWykresu& l = w.LinieWykresu;
  l.Wyczysc();
  l.SkladowaWykresu = 0;
  l.WyborLiniiWykresu = true;
  l.Reakcje = reakcje;
  l.Rodzaj = reakcje ? RodzajLinii::Reakcje : RodzajLinii::Ugiecia;
  l.WezlyOdporow = false;
  l.Przebieg = przebieg;
  ZacznijWyborWezlowOdcinkiem(w, f);
  if (reakcje) {
    // The line of reactions runs over supported nodes: a window, a polygon
    // or a plane picks none, and the line is straight or broken, never an
    // arc (three nodes of an arc would be taken as a straight segment). A
    // course takes one segment at a time.
    for (ui::MenuItem* m : {&f.UsunStareOdc, &f.OknoWybor, &f.WielokatWybor, &f.PlaszczWybor, &f.LukWybor})
      m->SetVisible(false);
    if (przebieg)
      for (ui::MenuItem* m : {&f.LamanaWybor, &f.OdchylkaWybor}) m->SetVisible(false);
    f.SpeedButtonZakoncz.SetVisible(true);
  }
  w.Rysunek.KomunikatRysunku = komunikat;
  f.PaintBoxSzkicPaint();
}

namespace {

// The title of a diagram of plane elements in the status strip; strains
// have none.
std::string TytulWykresu(RodzajLinii r) {
  switch (r) {
    case RodzajLinii::Momenty:
      return "Wykres momentów";
    case RodzajLinii::SilyTarczowe:
      return "Wykres sił tarczowych";
    case RodzajLinii::SilyPoprzeczne:
      return "Wykres sił poprzecznych";
    case RodzajLinii::Naprezenia:
      return "Wykres naprężeń";
    case RodzajLinii::Odpory:
      return "Wykres odporów";
    default:
      return "";
  }
}

// The subgrade along nodes: a layered subsoil's at the nodes of its
// springs, a wall's or an axisymmetric model's at the nodes of its
// supported edges. A segment (ticked), a polyline or an arc over those
// nodes, which are marked.
void WykresOdporowWezlow(Wyniki& w, TFormWyniki& f) {
  NowyWyborLiniiWykresu(w, f, false, "Wykres odporów - wybierz odcinek");
  TLinieWykresu& l = w.LinieWykresu;
  l.Rodzaj = RodzajLinii::Odpory;
  l.WezlyOdporow = true;
  l.SkladowaWykresu = 1;
  for (ui::MenuItem* m : {&f.UsunStareOdc, &f.OknoWybor, &f.WielokatWybor, &f.PlaszczWybor}) m->SetVisible(false);
  for (ui::MenuItem* m : {&f.OdcinekWybor, &f.LamanaWybor, &f.LukWybor, &f.OdchylkaWybor, &f.ZakonczWybor})
    m->SetVisible(true);
  f.LukWybor.SetChecked(false);
  f.SpeedButtonZakoncz.SetVisible(true);
  std::vector<std::uint8_t> wezly(w.WspolrzedneWezlow.size(), 0);
  auto zaznacz = [&wezly](std::size_t n) {
    if (n >= 1 && n <= wezly.size()) wezly[n - 1] = 1;
  };
  if (PodlozeWarstwowe(w)) {
    std::vector<double> k;
    if (WartosciWarstwyWezlow(w, k))
      for (std::size_t n = 1; n < k.size(); ++n)
        if (k[n] != 0) zaznacz(n);
  } else {
    for (const TOdporKrawedzi& k : w.Plaskie.OdporyKrawedzi)
      for (const std::int32_t n : {k.Wezel1, k.Wezel2})
        if (n >= 1) zaznacz(static_cast<std::size_t>(n));
  }
  w.Rysunek.IkonyPlaskich.clear();
  w.Rysunek.IkonyWezlow = std::move(wezly);
  w.Rysunek.WyborWezla = true;
  f.PaintBoxSzkicPaint();
}

}  // namespace

void WykresyPlaskieClick(Wyniki& w, TFormWyniki& f, RodzajLinii rodzaj) {
  const bool zbrojenie = rodzaj == RodzajLinii::Zbrojenie;
  if (w.Sufler.PokazSuflera)
    PokazOpisHasla(w.Sufler, 1,
                   zbrojenie                        ? "Zbrojenie/Wykres"
                   : rodzaj == RodzajLinii::Odpory ? "Odpory/Wykres"
                                                    : "Momenty/Wykres");
  if (rodzaj == RodzajLinii::Odpory && (PodlozeWarstwowe(w) || OdporKrawedziWWezlach(w))) return WykresOdporowWezlow(w, f);
  // The diagram is read on the model as it stands.
  if (w.Warstwa.ModelUgiety && f.Powierzchnie) f.Powierzchnie->WylaczModeleUgiete();
  // A running course pick gives way; its lines are dropped.
  TStanPlaskich& p = w.Plaskie;
  p.WyborLiniiPrzebiegu = false;
  p.PunktyPrzebiegu.clear();
  p.PunktyLiniiPrzebiegu.clear();
  NowyWyborLiniiWykresu(w, f, false,
                        zbrojenie ? "Wykres zbrojenia - wybierz odcinek" : TytulWykresu(rodzaj) + "- wybierz linie");
  if (zbrojenie && f.Powierzchnie && f.Powierzchnie->Powloka) f.Powierzchnie->Powloka->PanelPowloka.SetVisible(false);
  TLinieWykresu& l = w.LinieWykresu;
  l.Rodzaj = rodzaj;
  StanWyboru& s = w.WarstwyPretow.Wybor;
  s.WybieraneWezly = false;
  s.WybieraneElementy = true;
  // The path tools: segment (checked), polyline, arc and the deviation.
  for (ui::MenuItem* m : {&f.UsunStareOdc, &f.OknoWybor, &f.WielokatWybor, &f.PlaszczWybor}) m->SetVisible(false);
  for (ui::MenuItem* m : {&f.OdcinekWybor, &f.LamanaWybor, &f.LukWybor, &f.OdchylkaWybor, &f.ZakonczWybor})
    m->SetVisible(true);
  // A reinforcement diagram runs along a segment or an arc.
  if (zbrojenie) f.LamanaWybor.SetVisible(false);
  f.LukWybor.SetChecked(false);
  // The elements the path may take are marked.
  const std::vector<std::uint8_t> m = WybieralneLinii(w);
  w.Rysunek.IkonyWezlow.clear();
  w.Rysunek.IkonyPlaskich.assign(m.begin() + 1, m.end());
  w.Rysunek.WyborWezla = false;
  f.UstawDostepPrzyciskow(false);
  f.PaintBoxSzkicPaint();
}

void WykresUgiecClick(Wyniki& w, TFormWyniki& f) {
  if (!f.MenuUgiec->SiatkaModelu.Checked()) {
    f.MenuUgiec->SiatkaModelu.SetChecked(true);
    w.Rysunek.Pokaz.SiatkaModelu = true;
  }
  // The line is picked on the deformed view drawn over the wire outline.
  if (!f.MenuUgiec->WidokUgiec.Checked() || !f.ZarysDruciany.Checked()) {
    f.ZarysDruciany.SetChecked(true);
    w.WarstwyPretow.Pokaz.ZarysDruciany = true;
    f.WidokUgiecClick();
  }
  // The stored lines go; a new pick starts.
  NowyWyborLiniiWykresu(w, f, false, "Wykres ugięć - wybierz odcinek");
}

void WykresReakcjiClick(Wyniki& w, TFormWyniki& f) { NowyWyborLiniiWykresu(w, f, true, "Wykres reakcji - wybierz odcinek"); }

void PrzebiegReakcjiClick(Wyniki& w, TFormWyniki& f) {
  f.ZamknijWynikiWidoku();
  if (ui::MenuItem* m = f.PopupMenuReakcje.Find("WektoryRea")) m->SetChecked(false);
  if (ui::MenuItem* m = f.PopupMenuReakcje.Find("PrzebiegRea")) m->SetChecked(true);
  w.Warstwa.Reakcje = true;
  w.WarstwyPretow.Pokaz.MiejscaMaxPok = false;
  f.PokazIkonyPodpor.SetChecked(true);
  w.Rysunek.Pokaz.PokazIkonyPodpor = true;
  w.NaglowekZadania.Bajt411 = 1;
  // A course shows one component: with all of them ticked, the one across
  // the model's plane (RZ of trusses in space, grillages, frames in space,
  // plates and shells; RY of the others). Of fixing moments, the first one
  // the supports hold.
  if (f.RazemRea.Checked()) {
    const TypModeluZadania t = w.TypModelu();
    const bool z = t == TypModeluZadania::Krata3D || t == TypModeluZadania::Ruszt || t == TypModeluZadania::Rama3D ||
                   t == TypModeluZadania::Plyta || t == TypModeluZadania::Powloka;
    int k = z ? 2 : 1;
    if (!w.Menu.PokazReakcje) {
      k = 5;
      for (int j = 3; j < 6; ++j)
        if (w.PodparteKierunki[static_cast<std::size_t>(j)] != 0) {
          k = j;
          break;
        }
    }
    for (auto& s : w.SkladoweReakcji) s = 0;
    w.SkladoweReakcji[static_cast<std::size_t>(k)] = 1;
    ui::MenuItem* pozycje[6] = {&f.ReaX, &f.ReaY, &f.ReaZ, &f.MuX, &f.MuY, &f.MuZ};
    for (int j = 0; j < 6; ++j) pozycje[j]->SetChecked(j == k);
    f.RazemRea.SetChecked(false);
    f.RazemRea.SetVisible(false);
  }
  PrzygotujPokazWynikow(w);
  WyznaczMaksimaWynikow(w);
  f.OpiszPanelSkladowychPretow();
  if (w.Sufler.PokazSuflera) PokazOpisHasla(w.Sufler, 1, "Momenty/Wykres");
  NowyWyborLiniiWykresu(w, f, true, "Przebieg reakcji - wybierz odcinek", true);
}

bool MyszWykresuLinii(Wyniki& w, TFormWyniki& f, bool wDol, ui::MouseButton b, int x, int y) {
  if (!w.LinieWykresu.WyborLiniiWykresu || !w.Rysunek.WyborWToku) return false;
  StanWyboru& s = w.WarstwyPretow.Wybor;
  if (wDol) {
    // A press on the main picture closes an open diagram.
    ZamknijOknoWykresu(f);
    return true;
  }
  const bool lamana = f.LamanaWybor.Checked();
  if (w.LinieWykresu.Plaska()) {
    // Each click is a point of the path, wherever it falls: two end a
    // segment, three an arc; a polyline ends with the right button.
    if (b == ui::mbRight) {
      if (lamana && s.PunktyWyboru.size() >= 2) ZakonczWyborLinii(w, f);
      return true;
    }
    if (b != ui::mbLeft) return true;
    s.PunktyWyboru.push_back({0, x, y, {}});
    const std::size_t n = s.PunktyWyboru.size();
    if ((f.LukWybor.Checked() && n >= 3) || (!lamana && !f.LukWybor.Checked() && n >= 2))
      ZakonczWyborLinii(w, f);
    else
      f.PaintBoxSzkicPaint();
    return true;
  }
  if (b == ui::mbRight) {
    if (lamana && s.PunktyWyboru.size() >= 2) ZakonczWyborLinii(w, f);
    return true;
  }
  if (b != ui::mbLeft) return true;
  const std::int32_t n = WezelPrzyPunkcie(w, x, y, TolerancjaKlikniecia());
  if (n == 0 || !Wybieralny(w, n)) return true;
  DodajPunktWskazany(w, n, x, y);
  // A segment ends on its second node, an arc on its third.
  if (!lamana && s.PunktyWyboru.size() >= (f.LukWybor.Checked() ? 3u : 2u)) {
    ZakonczWyborLinii(w, f);
    return true;
  }
  f.PaintBoxSzkicPaint();
  return true;
}

void PodlaczWykresLinii(Wyniki& w, TFormWyniki& f) {
  w.LinieWykresu = TLinieWykresu{};
  ui::MenuItem* p = f.MenuUgiec->PopupMenuUgiecia.Add("WykresUgiec", "Wykres");
  p->OnClick = [&f, &w](ui::Component*) {
    if (w.Sufler.PokazSuflera) PokazOpisHasla(w.Sufler, 1, "Ugięcia/Wykres");
    WykresUgiecClick(w, f);
  };
  ui::MenuItem* r = f.PopupMenuReakcje.Add("WykresRea", "Wykres");
  r->OnClick = [&f, &w](ui::Component*) {
    if (w.Sufler.PokazSuflera) PokazOpisHasla(w.Sufler, 1, "Momenty/Wykres");
    WykresReakcjiClick(w, f);
  };
  ui::MenuItem* p2 = f.PopupMenuReakcje.Add("PrzebiegRea", "Przebiegi");
  p2->OnClick = [&f, &w](ui::Component*) { PrzebiegReakcjiClick(w, f); };
  // "Wektory": the reactions as arrows again; a running course pick ends.
  ui::MenuItem* wek = f.PopupMenuReakcje.Add("WektoryRea", "Wektory");
  wek->SetChecked(true);
  wek->OnClick = [&f, &w, p2, wek](ui::Component*) {
    wek->SetChecked(true);
    p2->SetChecked(false);
    if (w.LinieWykresu.Przebieg) {
      w.LinieWykresu.Wyczysc();
      w.Rysunek.ZbiorWyboru.clear();
      ZakonczPick(w, f);
    }
    f.PaintBoxSzkicPaint();
  };
  // "&Zakończ" of the pick menu ends the polyline of a diagram (of
  // displacements, reactions, plane elements or the soil) into a line and
  // keeps the pick going, with the segment tool checked again. A reaction
  // course takes segments only and ends its pick as before.
  auto zakonczWybor = f.ZakonczWybor.OnClick;
  f.ZakonczWybor.OnClick = [&f, zakonczWybor, &w](ui::Component* c) {
    StanWyboru& s = w.WarstwyPretow.Wybor;
    const TLinieWykresu& l = w.LinieWykresu;
    if (l.WyborLiniiWykresu && !l.Przebieg && f.LamanaWybor.Checked()) {
      if (s.PunktyWyboru.size() >= 2) ZakonczWyborLinii(w, f);
      s.PunktyWyboru.clear();
      f.OdcinekWybor.Click();
      return;
    }
    if (zakonczWybor) zakonczWybor(c);
  };
  // "Zakończ" also ends the pick of diagram lines.
  auto zakoncz = f.SpeedButtonZakoncz.OnClick;
  f.SpeedButtonZakoncz.OnClick = [&f, zakoncz, &w](ui::Component* c) {
    // The end of a reaction course's pick also switches the deformed
    // model off.
    if (w.LinieWykresu.WyborLiniiWykresu && w.LinieWykresu.Przebieg) w.Warstwa.ModelUgiety = false;
    if (w.LinieWykresu.WyborLiniiWykresu) ZakonczPick(w, f);
    if (zakoncz) zakoncz(c);
  };
}

}  // namespace qd6::wyniki
