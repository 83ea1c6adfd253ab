// The column of the member sketch: the column seen from the side, upright
// in the middle of the picture to the scale of its height, the slab cut at
// its head, its end conditions, the stirrups over its height, the bars of
// its two faces and the diagram of its end moments. While it draws it adds
// up the column's steel volume.
#include <algorithm>
#include <cmath>

#include "common/liczby.h"
#include "common/podpis_rysunku.h"
#include "results/projekt_miejsca.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/rysunek.h"
#include "results/rysunki/szkic_zelbetu.h"

namespace qd6::wyniki {

namespace {

int ZaokrSlupa(double v) { return static_cast<int>(std::nearbyint(v)); }

void LiniaSlupa(ui::Canvas& c, int x1, int y1, int x2, int y2) {
  c.MoveTo(x1, y1);
  c.LineTo(x2, y2);
}

void Kolo(ui::Canvas& c, int x, int y) {
  c.Brush.Style = ui::bsClear;
  c.Ellipse(x - 10, y - 10, x + 10, y + 10);
}

// The stirrups of the whole column at the spacing of its first section,
// as lines across it below its top, and their text turned at its middle.
void RysujStrefeStrzemionSlupa(Wyniki& w, ui::Canvas& c) {
  StanSzkicuZelbetu& s = w.ProjektMiejscaPreta.Szkic;
  const std::vector<TPrzekrojMiejsca>& P = w.ProjektMiejscaPreta.Przekroje;
  const TGeometriaSzkicu& g = s.GeometriaSzkicu;
  const std::int32_t rozstaw = std::abs(P.front().Rozstaw);
  const double x1 = P.front().x, x2 = P.back().x;
  s.StrefyStrzemion = {{rozstaw, x1, x2}};
  if (rozstaw > 0) {
    const int n = static_cast<int>(std::trunc((x2 - x1) * 100 / rozstaw)) + 1;
    for (int k = 1; k <= n; ++k) {
      const int y = g.GornyY + ZaokrSlupa((x1 + (k - 1) * (x2 - x1) / n) * s.SkalaSzkicu);
      if (y > g.GornyY) LiniaSlupa(c, g.LewyX + 5, y, g.PrawyX - 5, y);
    }
  }
  const ui::Font czcionka = c.Font;
  c.Font.Color = ui::clPurple;
  c.Font.Size = RozmiarCzcionkiWydruku(w.Rysunek.CzcionkaRysunku);
  const std::string t =
      "#" + std::to_string(w.ProjektMiejscaPreta.Rekord.SrednicaStrzemion) + " co " + std::to_string(rozstaw) + " cm";
  PiszTekstObrocony(w, c, (g.LewyX + g.PrawyX) / 2 + c.TextHeight(t) / 2, t, (g.GornyY + g.DolnyY) / 2);
  c.Font = czcionka;
}

}  // namespace

void RysujWidokSlupa(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  StanProjektuMiejsca& st = w.ProjektMiejscaPreta;
  StanSzkicuZelbetu& s = st.Szkic;
  const TZbrojenieBelki& r = st.Rekord;
  const std::vector<TPrzekrojMiejsca>& P = st.Przekroje;
  TGeometriaSzkicu& g = s.GeometriaSzkicu;
  OpisTrybuWyboru(w, c, szerokosc, wysokosc, "");

  // The face seen: the diameter, or the side across the bending plane.
  const double L = r.Dlugosc, t = r.GruboscPlyty;
  const double szer = (r.Ksztalt != 0 && r.PlaszczyznaZginania ? r.H : r.B) / 100;
  const int pasek = w.Rysunek.WysokoscPaskaStanu;
  s.SkalaSzkicu = (wysokosc - pasek) / ((t / 2 + L) * 1.03);
  const double skala = s.SkalaSzkicu;
  const int ox = ZaokrSlupa(szer * skala) / 2, oy = (wysokosc - pasek - ZaokrSlupa(L * skala)) / 2, ot = ZaokrSlupa(t * skala) / 2;
  g.LewyX = szerokosc / 2 - ox;
  g.PrawyX = szerokosc / 2 + ZaokrSlupa(szer * skala) - ox;
  g.GornyY = oy + 20;
  g.DolnyY = oy + ZaokrSlupa(L * skala) + 20;
  g.OsY = (g.GornyY + g.DolnyY) / 2;
  s.ObrysPrzekrojuElementu = {{0, 0, 0}, {szer, 0, 0}, {szer, L, 0}, {0, L, 0}};
  c.Pen.Width = 2;
  c.Pen.Style = ui::psSolid;
  c.Pen.Color = Kolor(w, KolorTekstu);
  c.Brush.Style = ui::bsClear;
  c.Polyline({{g.LewyX, g.GornyY}, {g.PrawyX, g.GornyY}, {g.PrawyX, g.DolnyY}, {g.LewyX, g.DolnyY}, {g.LewyX, g.GornyY}});
  c.Pen.Width = 1;
  // The loaded face marked on the section is marked along the column too.
  if (s.ZnacznikKrawedzi) {
    c.Pen.Style = ui::psDot;
    LiniaSlupa(c, g.LewyX - 4, g.GornyY, g.LewyX - 4, g.DolnyY);
    c.Pen.Style = ui::psSolid;
  }

  // The slab at the head, cut 100 pixels either side, and the axis.
  const int xa = (g.LewyX + g.PrawyX) / 2;
  for (int y : {g.GornyY - ot, g.GornyY + ot}) LiniaSlupa(c, g.LewyX - 100, y, g.PrawyX + 100, y);
  c.Pen.Style = ui::psDashDot;
  for (int x : {g.LewyX - 100, g.PrawyX + 100}) LiniaSlupa(c, x, g.GornyY - ot - 5, x, g.GornyY + ot + 10);
  LiniaSlupa(c, xa, g.GornyY - 5, xa, g.DolnyY + 5);
  c.Pen.Style = ui::psSolid;

  // The axis arrow at the lower right corner, the level of the top and the
  // height.
  LiniaSlupa(c, g.PrawyX, g.DolnyY, g.PrawyX + 45, g.DolnyY);
  c.Polyline({{g.PrawyX + 30, g.DolnyY + 4}, {g.PrawyX + 45, g.DolnyY}, {g.PrawyX + 30, g.DolnyY - 4}});
  c.Font.Size = 10;
  c.Font.Style = 0;
  c.Font.Color = Kolor(w, KolorOpisu);
  c.TextOut(g.PrawyX + 53, g.DolnyY - 10, r.PlaszczyznaZginania ? "Y" : "X");
  {
    const std::string z = "Z=0,0";
    c.TextOut(xa - c.TextWidth(z) / 2, g.GornyY - 24, z);
    const std::string h = FormatujWartosc(w.Liczby, 0, 4, 4, L) + " m";
    c.TextOut(xa - c.TextWidth(h) / 2, g.DolnyY - 24, h);
  }

  // The end conditions: a hinge is a circle on the axis; a fixed foot has
  // a support triangle under each corner.
  const bool przegubGora = P.front().Podpora != 0 && P.front().PodporaFlaga1 != 0;
  const bool przegubDol = P.back().Podpora != 0 && P.back().PodporaFlaga1 != 0;
  if (przegubGora) Kolo(c, xa, g.GornyY);
  c.Brush.Color = Kolor(w, KolorTla);
  c.Brush.Style = ui::bsSolid;
  if (przegubDol) {
    RysujTrojkatPodpory(c, xa, g.DolnyY);
    Kolo(c, xa, g.DolnyY);
  } else {
    RysujTrojkatPodpory(c, g.LewyX, g.DolnyY);
    RysujTrojkatPodpory(c, g.PrawyX, g.DolnyY);
  }

  // Stirrups; their steel at the first section's spacing over the height
  // (the spacing in centimetres, as it is drawn and written).
  c.Pen.Width = 2;
  c.Pen.Color = ui::clGray;
  c.Pen.Style = ui::psSolid;
  RysujStrefeStrzemionSlupa(w, c);
  const std::int32_t rozstaw = std::abs(P.front().Rozstaw);
  s.ObjetoscStaliPodluznej = rozstaw > 0 ? ZaokrSlupa(L / (rozstaw / 100.0)) * ObjetoscStrzemienia(r) : 0;
  s.ObjetoscStaliStrzemion = 0;

  RysujPretyPodluzneSlupa(w, c, szerokosc, wysokosc);
  RysujWykresySilElementu(w, c, szerokosc, wysokosc);
}

void RysujWykresySlupa(Wyniki& w, ui::Canvas& c, int szerokosc, int) {
  const StanProjektuMiejsca& st = w.ProjektMiejscaPreta;
  const TZbrojenieBelki& r = st.Rekord;
  const TGeometriaSzkicu& g = st.Szkic.GeometriaSzkicu;
  if (st.Przekroje.empty()) return;
  const TPrzekrojMiejsca& p = st.Przekroje.front();
  const double M1 = p.MDuzy;
  const double f = M1 != 0 ? 100 / std::fabs(M1) : 0;
  const int x0 = szerokosc - 200;
  c.Pen.Width = 1;
  c.Pen.Style = ui::psSolid;
  c.Pen.Color = Kolor(w, KolorTekstu);
  c.Brush.Style = ui::bsClear;
  c.Font.Size = RozmiarCzcionkiWydruku(w.Rysunek.CzcionkaRysunku);
  const int th = c.TextHeight("H");
  LiniaSlupa(c, x0, g.GornyY, x0, g.DolnyY);
  const double udzial = r.PlaszczyznaZginania ? r.UdzialMomentuY : r.UdzialMomentuX;
  // The text of an end: the moment, then the second design moment unless
  // the column bends one way only.
  auto opis = [&](double m, double m2) {
    std::string t = FormatujWartosc(w.Liczby, 0, 4, 4, m);
    if (!r.JednokierunkoweZginanie) t += "/" + FormatujWartosc(w.Liczby, 0, 4, 4, m2);
    return t + " kNm";
  };
  auto wysrodkuj = [&](const std::string& t, int y) { c.TextOut(x0 - c.TextWidth(t) / 2, y, t); };
  if (udzial > 0) {
    // The bottom moment by the share of the moment the column's head takes.
    auto dolny = [udzial](double m) { return udzial < 0.6 ? -2.0 / 3 * m : (udzial < 0.8 ? 0 : m); };
    const double M2 = dolny(M1);
    const int xg = x0 + ZaokrSlupa(M1 * f), xd = x0 + ZaokrSlupa(M2 * f);
    LiniaSlupa(c, x0, g.GornyY, xg, g.GornyY);
    LiniaSlupa(c, x0, g.DolnyY, xd, g.DolnyY);
    c.Pen.Style = ui::psDot;
    LiniaSlupa(c, xd, g.DolnyY, xg, g.GornyY);
    c.Pen.Style = ui::psSolid;
    c.Font.Color = Kolor(w, KolorOpisu);
    wysrodkuj(opis(M1, p.MMaly), g.GornyY - th);
    wysrodkuj(opis(M2, dolny(p.MMaly)), g.DolnyY + 2);
  } else {
    c.Pen.Style = ui::psDot;
    LiniaSlupa(c, x0, g.GornyY, x0 + ZaokrSlupa(M1 * f), g.DolnyY);
    c.Pen.Style = ui::psSolid;
    c.LineTo(x0, g.DolnyY);
    c.Font.Color = Kolor(w, KolorOpisu);
    wysrodkuj("0,0 kNm", g.GornyY - th);
    wysrodkuj(FormatujWartosc(w.Liczby, 0, 4, 4, M1) + " kNm", g.DolnyY + 2);
  }
  wysrodkuj("Mg", (g.GornyY + g.DolnyY) / 2 - th / 2);
}

}  // namespace qd6::wyniki
