// One frame of the swinging deformed shape and the data it is drawn from.
#include "results/rysunki/animacja.h"

#include <algorithm>

#include "common/obroty.h"
#include "common/rekordy_podpor.h"
#include "results/czytanie_zadania.h"
#include "results/rysunki/powierzchnie_pomocnicze.h"
#include "results/rysunki/rysunek.h"

namespace qd6::wyniki {

namespace {

// The position of model node `wezel`, 0 when the model has no such node.
std::int32_t PozycjaWezla(const Wyniki& w, std::int32_t wezel) {
  if (wezel < 0 || static_cast<std::size_t>(wezel) >= w.IndeksyWezlow.size()) return 0;
  return w.IndeksyWezlow[static_cast<std::size_t>(wezel)];
}

// Entry i of the list becomes the position of the i-th record's node when
// that position is positive; entries past the list are not made.
template <class Rekord>
void UstawPodpory(const Wyniki& w, const std::vector<Rekord>& rekordy, std::vector<std::int32_t>& lista) {
  for (std::size_t i = 0; i < rekordy.size() && i < lista.size(); ++i) {
    const std::int32_t p = PozycjaWezla(w, rekordy[i].Wezel);
    if (p > 0) lista[i] = p;
  }
}

}  // namespace

void OdcinkiPretow(const Wyniki& w, const std::function<ui::TPoint(std::int64_t)>& punkt,
                   const std::function<void(ui::TPoint, ui::TPoint)>& odcinek) {
  std::int64_t wewn = w.LiczbaWezlow();
  for (std::size_t e = 0; e < w.ElementyPretowe.size(); ++e) {
    const std::int32_t m = e < w.PunktyPosrednie.size() ? std::max(0, w.PunktyPosrednie[e]) : 0;
    const std::int64_t pierwszy = wewn;
    wewn += m;
    if (!PretWidoczny(w, static_cast<std::int32_t>(e + 1))) continue;
    const TPret& pr = w.ElementyPretowe[e];
    std::vector<ui::TPoint> linia{punkt(pr.Wezel1)};
    for (std::int32_t j = 1; j <= m; ++j) linia.push_back(punkt(pierwszy + j));
    linia.push_back(punkt(pr.Wezel2));
    for (std::size_t j = 0; j + 1 < linia.size(); ++j) odcinek(linia[j], linia[j + 1]);
  }
}

void PrzygotujAnimacje(Wyniki& w, TStanAnimacji& a) {
  const TStanRysunku& r = w.Rysunek;
  const std::size_t n = static_cast<std::size_t>(std::max(0, w.LiczbaReakcji()));
  std::vector<TPodpora> pod;
  if (w.Plik("POD", sizeof(TPodpora)).CzytajWszystkie(pod) == StanPliku::Ok) {
    a.WezlyPodporAnimacji.resize(n);
    UstawPodpory(w, pod, a.WezlyPodporAnimacji);
  }
  std::vector<TOpisPodpory> ptx;
  if (w.Plik("PTX", sizeof(TOpisPodpory)).CzytajWszystkie(ptx) == StanPliku::Ok) {
    a.WezlyPodporAnimacji.resize(ptx.size() + n);
    UstawPodpory(w, ptx, a.WezlyPodporAnimacji);
  }
  a.PolozeniaEkranowe = r.PunktyEkranu;
  a.PrzesunieciaEkranowe.assign(a.PolozeniaEkranowe.size(), ui::TPoint{});
  for (std::size_t i = 0; i < a.PolozeniaEkranowe.size() && i < r.PunktyEkranuUgiete.size(); ++i)
    a.PrzesunieciaEkranowe[i] = {r.PunktyEkranuUgiete[i].X - a.PolozeniaEkranowe[i].X,
                                 r.PunktyEkranuUgiete[i].Y - a.PolozeniaEkranowe[i].Y};
  // The box of every point at its deformed position and at the opposite
  // one (undeformed less the offset).
  std::int32_t minX = 32000, minY = 32000, maxX = 0, maxY = 0;
  for (std::size_t i = 0; i < a.PolozeniaEkranowe.size(); ++i) {
    const ui::TPoint P = a.PolozeniaEkranowe[i], d = a.PrzesunieciaEkranowe[i];
    for (const ui::TPoint q : {ui::TPoint{P.X + d.X, P.Y + d.Y}, ui::TPoint{P.X - d.X, P.Y - d.Y}}) {
      minX = std::min(minX, q.X), minY = std::min(minY, q.Y);
      maxX = std::max(maxX, q.X), maxY = std::max(maxY, q.Y);
    }
  }
  a.MinX = minX, a.MinY = minY;
  a.BitmapaAnimacji.SetSize(std::max(1, maxX - minX + 3), std::max(1, maxY - minY + 3));
  a.KlatkaAnimacji = 0;
  a.KrokAnimacji = 1;
}

void RysujKlatkeAnimacji(Wyniki& w, TStanAnimacji& a, bool podpory, ui::Canvas& c) {
  ui::Bitmap& b = a.BitmapaAnimacji;
  ui::Canvas& k = b.Canvas();
  const int W = b.Width(), H = b.Height();
  const ui::Color tlo = Kolor(w, KolorTla);
  k.Brush.Style = ui::bsSolid;
  k.Brush.Color = tlo;
  k.Pen.Color = tlo;
  k.Pen.Width = 1;
  k.Pen.Style = ui::psSolid;
  k.FillRect({0, 0, W, H});
  k.Pen.Color = Kolor(w, KolorGranatowy);

  a.KlatkaAnimacji += a.KrokAnimacji;
  if (a.KlatkaAnimacji >= 17 && a.KrokAnimacji > 0) a.KrokAnimacji = -1;
  if (a.KlatkaAnimacji <= 1 && a.KrokAnimacji < 0) a.KrokAnimacji = 1;
  a.KlatkaAnimacji = std::clamp(a.KlatkaAnimacji, 1, 17);
  const int p = AmplitudyAnimacji[static_cast<std::size_t>(a.KlatkaAnimacji - 1)];

  // Point i of the frame (1-based), in the bitmap's pixels.
  auto punkt = [&](std::int64_t i) -> ui::TPoint {
    if (i < 1 || static_cast<std::size_t>(i) > a.PolozeniaEkranowe.size()) return {};
    const ui::TPoint P = a.PolozeniaEkranowe[static_cast<std::size_t>(i - 1)];
    const ui::TPoint d = a.PrzesunieciaEkranowe[static_cast<std::size_t>(i - 1)];
    return {Zaokraglij(d.X * p / 100.0) + P.X - a.MinX, Zaokraglij(d.Y * p / 100.0) + P.Y - a.MinY};
  };
  auto wBitmapie = [&](ui::TPoint q) { return q.X >= 0 && q.X <= W && q.Y >= 0 && q.Y <= H; };

  // Bars through their intermediate points; a segment leaving the bitmap
  // is left out.
  OdcinkiPretow(w, punkt, [&](ui::TPoint p1, ui::TPoint p2) {
    if (!wBitmapie(p1) || !wBitmapie(p2)) return;
    k.MoveTo(p1.X, p1.Y);
    k.LineTo(p2.X, p2.Y);
  });
  // Plane elements as closed outlines through their nodes.
  for (std::size_t e = 1; e <= w.ElementyPlaskie.size(); ++e) {
    if (!ElementPlaskiWidoczny(w, static_cast<std::int32_t>(e))) continue;
    std::array<std::int32_t, 5> wezly{};
    const int n = WezlyElementu(w, static_cast<int>(e), wezly);
    if (n < 2) continue;
    const ui::TPoint p0 = punkt(wezly[0]);
    k.MoveTo(p0.X, p0.Y);
    for (int j = 1; j <= n; ++j) {
      const ui::TPoint q = punkt(wezly[static_cast<std::size_t>(j % n)]);
      k.LineTo(q.X, q.Y);
    }
  }
  // The supported nodes, one per reaction point of the task.
  if (podpory) {
    k.Brush.Color = Kolor(w, KolorCzerwony);
    const std::size_t n = std::min(a.WezlyPodporAnimacji.size(), static_cast<std::size_t>(std::max(0, w.LiczbaReakcji())));
    for (std::size_t i = 0; i < n; ++i) {
      const std::int32_t poz = a.WezlyPodporAnimacji[i];
      if (poz < 1) continue;
      const ui::TPoint q = punkt(poz);
      k.Rectangle(q.X - 3, q.Y - 3, q.X + 3, q.Y + 3);
    }
  }
  c.Draw(a.MinX, a.MinY, b);
}

}  // namespace qd6::wyniki
