// Column and wall outlines under supports.
#include "editor/okno/podpory/zarysy_podpor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "editor/edytor.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"
#include "editor/porady.h"

namespace qd6::edytor {

namespace {

constexpr TRodzajPodpory kSlup = TRodzajPodpory::Slup, kSciana = TRodzajPodpory::Sciana,
                         kScianaZGorna = TRodzajPodpory::ScianaDwuwarstwowa;

// One outline of local plan points (u along the support's x, v along its
// y) at the node moved by h along the global vertical.
using Obrys = std::vector<std::array<double, 2>>;

struct OsiePodpory {
  TPunkt3 wezel;
  double ux[2], uy[2];  // the local x and y in plan
};

std::vector<ui::TPoint> NaEkranieZarysyPodpor(const Edytor& e, const OsiePodpory& o, const Obrys& obrys, double h) {
  std::vector<ui::TPoint> p;
  for (const auto& [u, v] : obrys)
    p.push_back(RzutujPunkt(e, {o.wezel.x + u * o.ux[0] + v * o.uy[0], o.wezel.y + u * o.ux[1] + v * o.uy[1],
                                o.wezel.z + h}));
  return p;
}

// The outline at the node filled with the brush; in a three-dimensional
// view also the outline at h and the edges joining them: a prism.
void WielokatZarysem(const Edytor& e, ui::Canvas& c, const OsiePodpory& o, const Obrys& obrys, double h) {
  const std::vector<ui::TPoint> a = NaEkranieZarysyPodpor(e, o, obrys, 0);
  c.Polygon(a);
  if (e.zadanie.Naglowek.RzutPlaski != 0) return;
  std::vector<ui::TPoint> b = NaEkranieZarysyPodpor(e, o, obrys, h);
  for (std::size_t i = 0; i < a.size(); ++i) {
    c.MoveTo(a[i].X, a[i].Y);
    c.LineTo(b[i].X, b[i].Y);
  }
  b.push_back(b.front());
  c.Polyline(b);
}

// A column's section: a circle of diameter d as 16 points, or the
// rectangle of width d (local x) and depth g (local y).
Obrys ZarysSlupa(bool okragly, double g, double d) {
  Obrys p;
  if (okragly) {
    for (int k = 0; k < 16; ++k)
      p.push_back({d / 2 * std::cos(k * std::numbers::pi / 8), d / 2 * std::sin(k * std::numbers::pi / 8)});
    return p;
  }
  return {{d / 2, g / 2}, {-d / 2, g / 2}, {-d / 2, -g / 2}, {d / 2, -g / 2}};
}

// A wall's piece: the rectangle of the four extents from the node.
Obrys ZarysSciany(double a, double b, double c1, double c2) { return {{a, b}, {-c1, b}, {-c1, -c2}, {a, -c2}}; }

void Pedzel(const Edytor& e, ui::Canvas& c, ui::Color kolor, ui::BrushStyle styl) {
  UstawPioroSzkicu(e, c, 1, kolor, ui::psSolid, 8, kolor, 0, kolor, styl);
}

}  // namespace

void RysujZarysySlupowIScian(const Edytor& e, ui::Canvas& c, const TPodpora& p, const TTypPodpory& t1,
                             const TTypPodpory& t2) {
  const StanRysunku& s = e.Rysunek;
  const auto& wz = e.WspolrzedneWezlow;
  if (p.Wezel < 1 || static_cast<std::size_t>(p.Wezel) > wz.size()) return;
  OsiePodpory o{};
  const TWezel& w = wz[p.Wezel - 1];
  o.wezel = {w.x, w.y, w.z};
  // The support's own angle turns its axes about the vertical.
  const double kat = p.Kat * std::numbers::pi / 180;
  o.ux[0] = std::cos(kat), o.ux[1] = std::sin(kat);
  o.uy[0] = -std::sin(kat), o.uy[1] = std::cos(kat);
  const TRodzajPodpory k = t1.Rodzaj;
  const double glebokosc = t1.DolnaWysokosc + (k == kScianaZGorna ? t1.GornaWysokosc : 0);
  c.Pen.Mode = ui::pmCopy;
  // 1. The footing's outline at the foot.
  if (t1.ModulC > 0) {
    const double d = k == kSlup ? t1.FundamentX : t1.FundamentX / 3, g = k == kSlup ? t1.FundamentY : t1.FundamentX;
    UstawPioroSzkicu(e, c, 1, s.KolorZielony, ui::psSolid, 8, s.KolorZielony, 0, s.KolorTla, ui::bsClear);
    std::vector<ui::TPoint> f = NaEkranieZarysyPodpor(e, o, ZarysSlupa(false, g, d), -glebokosc);
    f.push_back(f.front());
    c.Polyline(f);
  }
  // 2. A column: its lower part down to its foot, the upper part above.
  if (k == kSlup) {
    Pedzel(e, c, s.KolorZielony, ui::bsFDiagonal);
    WielokatZarysem(e, c, o, ZarysSlupa(t1.DolnyOkragly, t1.DolnyWymiarY, t1.DolnyWymiarX), -t1.DolnaWysokosc);
    if (t1.GornyWymiarX > 0) {
      Pedzel(e, c, s.KolorNiebieski, ui::bsFDiagonal);
      WielokatZarysem(e, c, o, ZarysSlupa(t1.GornyOkragly, t1.GornyWymiarY, t1.GornyWymiarX), t1.GornaWysokosc);
    }
    c.Brush.Style = ui::bsClear;
    return;
  }
  // 3. A wall: a piece towards each neighbour, half-way to it but no
  // longer than the mean grid step; along local x of the first type, along
  // local y of the second.
  const TNaglowekZadania& h = e.zadanie.Naglowek;
  const double oczko = (h.OczkoX + h.OczkoY) / 2.0;
  for (int slot = 0; slot < 4; ++slot) {
    const std::int32_t n = p.Wezly[slot];
    if (n < 1 || static_cast<std::size_t>(n) > wz.size()) continue;
    const double pol = std::min(std::hypot(wz[n - 1].x - w.x, wz[n - 1].y - w.y) / 2, oczko);
    const TTypPodpory& t = slot < 2 ? t1 : t2;
    auto kawalek = [&](double grubosc) {
      const double g = grubosc / 2;
      switch (slot) {
        case 0: return ZarysSciany(0, g, pol, g);   // along −x
        case 1: return ZarysSciany(pol, g, 0, g);   // along +x
        case 2: return ZarysSciany(g, pol, g, 0);   // along +y
        default: return ZarysSciany(g, 0, g, pol);  // along −y
      }
    };
    Pedzel(e, c, s.KolorZielony, ui::bsBDiagonal);
    WielokatZarysem(e, c, o, kawalek(t.DolnyWymiarX), -glebokosc);
    if (k == kSciana && t.GornyWymiarX > 0) {
      Pedzel(e, c, s.KolorNiebieski, ui::bsBDiagonal);
      WielokatZarysem(e, c, o, kawalek(t.GornyWymiarX), t.GornaWysokosc);
    }
  }
  c.Brush.Style = ui::bsClear;
}

void RysujZarysyPodpor(const Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc) {
  if (e.PodporyWezlow.empty() || !e.zadanie.Pliki.TYP.Istnieje()) return;
  std::vector<TTypPodpory> typy;
  if (e.zadanie.Pliki.TYP.CzytajWszystkie(typy) != StanPliku::Ok) return;
  for (const TPodpora& p : e.PodporyWezlow) {
    if (!PodporaWRamce(e, p, szerokosc, wysokosc)) continue;
    if (p.Typ < 1 || p.Typ > typy.size() || p.Typ2 > typy.size()) continue;
    const TTypPodpory& t1 = typy[p.Typ - 1];
    if (t1.Rodzaj != kSlup && t1.Rodzaj != kSciana && t1.Rodzaj != kScianaZGorna) continue;
    RysujZarysySlupowIScian(e, c, p, t1, p.Typ2 > 0 ? typy[p.Typ2 - 1] : TTypPodpory{});
  }
}

ZarysyPodporOkna::ZarysyPodporOkna(TFormDane& okno, Edytor& e)
    : PokazZarysSlupow(&okno.PopupMenuPokaz, "PokazZarysSlupow", "Zarys ścian i słupów"), okno_(okno), e_(e) {
  PokazZarysSlupow.OnClick = [this](ui::Component*) { PokazZarysSlupowClick(); };
  okno_.PopupMenuPokaz.OnPopup = [this, dalej = okno_.PopupMenuPokaz.OnPopup](ui::Component* c) {
    if (dalej) dalej(c);
    std::vector<TTypPodpory> typy;
    if (e_.Pliki().TYP.Istnieje()) static_cast<void>(e_.Pliki().TYP.CzytajWszystkie(typy));  // a damaged file gives its whole records
    PokazZarysSlupow.SetVisible(std::any_of(typy.begin(), typy.end(), [](const TTypPodpory& t) {
      return t.Rodzaj == kSlup || t.Rodzaj == kSciana;
    }));
    PokazZarysSlupow.SetCaption(e_.TypModelu() == TypModeluZadania::Plyta ? "[S] Zarys ścian i słupów"
                                                                          : "Zarys ścian i słupów");
  };
}

void ZarysyPodporOkna::PokazZarysSlupowClick() {
  Sufler(e_, "Pokaż/Zarys słupów");
  PokazZarysSlupow.SetChecked(!PokazZarysSlupow.Checked());
  e_.Rysunek.PokazZarysSlupow = PokazZarysSlupow.Checked();
  okno_.Przerysuj();
}

}  // namespace qd6::edytor
