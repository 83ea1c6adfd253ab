// The steel connections on the results picture: the connection being
// picked in the highlight colour with yellow plates and its bars' numbers,
// the stored ones in grey, and the name of the chosen kind in the corner.
// A plate is a small polygon of fixed pixel size in the connection's plane.
#include <array>
#include <cmath>
#include <vector>

#include "results/belki_plaskie.h"
#include "results/przemieszczenia.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/rysunek.h"
#include "results/sily_polaczen.h"
#include "results/sily_pretow.h"

namespace qd6::wyniki {

namespace {

ui::TPoint Ekran(const Wyniki& w, std::int32_t wezel) {
  const auto& E = w.Rysunek.PunktyEkranu;
  return wezel >= 1 && wezel <= static_cast<std::int32_t>(E.size()) ? E[static_cast<std::size_t>(wezel - 1)] : ui::TPoint{};
}
bool PretIstnieje(const Wyniki& w, std::int32_t p) {
  return p >= 1 && p <= static_cast<std::int32_t>(w.ElementyPretowe.size());
}
const TPret& Pret(const Wyniki& w, std::int32_t p) { return w.ElementyPretowe[static_cast<std::size_t>(p - 1)]; }

void LiniaPreta(const Wyniki& w, ui::Canvas& c, std::int32_t p) {
  if (!PretIstnieje(w, p)) return;
  const ui::TPoint a = Ekran(w, Pret(w, p).Wezel1), b = Ekran(w, std::abs(Pret(w, p).Wezel2));
  c.MoveTo(a.X, a.Y);
  c.LineTo(b.X, b.Y);
}
// " n " centred on the bar's middle, n its number in the task files.
void NumerPreta(const Wyniki& w, ui::Canvas& c, std::int32_t p) {
  if (!PretIstnieje(w, p)) return;
  const ui::TPoint a = Ekran(w, Pret(w, p).Wezel1), b = Ekran(w, std::abs(Pret(w, p).Wezel2));
  const std::string t = " " + std::to_string(NumerWlasny(w, w.IndeksyPretow, p)) + " ";
  c.TextOut((a.X + b.X) / 2 - c.TextWidth(t) / 2, (a.Y + b.Y) / 2 - c.TextHeight(t) / 2, t);
}
void KolkoWezla(const Wyniki& w, ui::Canvas& c, ui::TPoint p, bool zapisane) {
  if (zapisane)
    UstawPioro(w, c, 3, ui::clGray, ui::psSolid, 8, Kolor(w, KolorNiebieski), 0, Kolor(w, KolorTla), ui::bsSolid);
  else
    UstawPioro(w, c, 1, ui::clBlack, ui::psSolid, 8, Kolor(w, KolorNiebieski), 0, ui::clYellow, ui::bsSolid);
  c.Ellipse(p.X - 7, p.Y - 7, p.X + 7, p.Y + 7);
}

Punkt3 Os(const Osie9& o, int k) { return {o[static_cast<std::size_t>(k)], o[static_cast<std::size_t>(3 + k)], o[static_cast<std::size_t>(6 + k)]}; }

// The point 1 m from `p` along the global axis of an axis code (1..6 = +X, +Y, +Z, -X, -Y, -Z).
Punkt3 WzdluzOsi(Punkt3 p, std::uint8_t kod) {
  if (kod >= 1 && kod <= 6) p[(kod - 1) % 3] += kod <= 3 ? 1 : -1;
  else p[2] += 1;
  return p;
}

void RysujJedno(Wyniki& w, ui::Canvas& c, bool zapisane) {
  const TStanPolaczen& s = w.Polaczenia;
  if (s.PunktyWyboru.size() < 3) return;
  const ui::Color pioro = zapisane ? ui::clGray : Kolor(w, KolorCzerwony);
  UstawPioro(w, c, 3, pioro, ui::psSolid, 8, Kolor(w, KolorNiebieski), 0, Kolor(w, KolorTla), ui::bsSolid);
  const RodzajPolaczenia rodzaj = s.Rodzaj;
  const ui::TPoint srodek{s.PunktyWyboru[1].X, s.PunktyWyboru[1].Y};
  if (rodzaj == RodzajPolaczenia::SciagRurowy || rodzaj == RodzajPolaczenia::Rurkowe) {
    const std::size_t ile = rodzaj == RodzajPolaczenia::SciagRurowy ? std::min<std::size_t>(2, s.PretyPolaczenia.size())
                                                                     : s.PretyPolaczenia.size();
    for (std::size_t i = 0; i < ile; ++i) {
      LiniaPreta(w, c, s.PretyPolaczenia[i]);
      if (!zapisane) NumerPreta(w, c, s.PretyPolaczenia[i]);
    }
    KolkoWezla(w, c, srodek, zapisane);
    return;
  }
  const bool stopa = rodzaj == RodzajPolaczenia::StopaSlupa;
  if (!stopa) {
    const ui::TPoint pts[3] = {Ekran(w, s.PunktyWyboru[0].Numer), Ekran(w, s.PunktyWyboru[1].Numer),
                               Ekran(w, s.PunktyWyboru[2].Numer)};
    c.Polyline(std::vector<ui::TPoint>(pts, pts + 3));
    if (!zapisane) {
      NumerPreta(w, c, s.DrugiPretPolaczenia);
      NumerPreta(w, c, s.PierwszyPretPolaczenia);
    }
  }
  // The plate: P, A, B of its frame and its corners along two of its axes.
  const Punkt3 p1 = s.PunktyWyboru[0].P, p2 = s.PunktyWyboru[1].P, p3 = s.PunktyWyboru[2].P;
  struct Naroznik {
    double a, b;
  };
  std::vector<Naroznik> narozniki;
  Punkt3 P = p2, A = p1, B = p3;
  int u = 0, v = 1;
  // A splice of beams lies in the local x, y plane of its second bar
  // (trusses have no such plane and take the vertical one of point 1).
  bool osiPreta = false;
  const std::vector<Naroznik> prostokat{{13, 8}, {-13, 8}, {-13, -8}, {13, -8}};
  auto dalekiKoniec = [&](std::int32_t pret) {
    if (!PretIstnieje(w, pret)) return p2;
    const TPret& b = Pret(w, pret);
    const std::int32_t n = WezlyPokrywajaSie(w, b.Wezel1, s.PunktyWyboru[1].Numer) ? std::abs(b.Wezel2) : b.Wezel1;
    return w.WspolrzedneWezlow[static_cast<std::size_t>(n - 1)];
  };
  switch (rodzaj) {
    case RodzajPolaczenia::Ciegno:
      A = p3, B = p1;
      narozniki = {{15, -5}, {15, 8}, {7, 15}, {-7, 15}, {-15, 8}, {-15, -5}};
      break;
    case RodzajPolaczenia::BelkaSlupZaklad: narozniki = {{0, -10}, {15, -10}, {15, 10}, {0, 10}}; break;
    case RodzajPolaczenia::BelkaPodciagZaklad:
    case RodzajPolaczenia::ZakladkoweAuto:
    case RodzajPolaczenia::ScinaneAuto:
    case RodzajPolaczenia::DoczoloweAuto:
      B = {p1[0], p1[1], p1[2] + 1};
      narozniki = {{0, -10}, {15, -10}, {15, 10}, {0, 10}};
      break;
    case RodzajPolaczenia::BelkaBelkaZaklad:
      B = {p1[0], p1[1], p1[2] + 1};
      narozniki = {{-7, -10}, {8, -10}, {8, 10}, {-7, 10}};
      osiPreta = w.TypModelu() != TypModeluZadania::KrataPlaska && w.TypModelu() != TypModeluZadania::Krata3D;
      break;
    case RodzajPolaczenia::BelkaSlupDoczola:
    case RodzajPolaczenia::BelkaBlachaSlup:
      A = dalekiKoniec(s.PierwszyPretPolaczenia);
      B = dalekiKoniec(s.DrugiPretPolaczenia);
      narozniki = prostokat;
      v = 2;
      break;
    case RodzajPolaczenia::BelkaBelkaDoczola:
    case RodzajPolaczenia::BelkaBlachaPodciag: {
      if (std::fabs(KatMiedzyOdcinkami(p1, p2, p3) - 180) > 2) A[2] = p2[2];
      B = WzdluzOsi(A, 0);
      if (PretIstnieje(w, s.PierwszyPretPolaczenia)) {
        const TPret& b = Pret(w, s.PierwszyPretPolaczenia);
        if (b.WektorKIE >= 1 && b.WektorKIE <= static_cast<std::int32_t>(w.WektoryOdniesienia.size())) {
          const TWektorOdniesienia& k = w.WektoryOdniesienia[static_cast<std::size_t>(b.WektorKIE - 1)];
          B = {k.x, k.y, k.z};
        } else {
          B = WzdluzOsi(A, b.KodOsi);
        }
      }
      narozniki = prostokat;
      u = 1, v = 2;
      break;
    }
    case RodzajPolaczenia::StopaSlupa:
    case RodzajPolaczenia::SciagRurowy:
    case RodzajPolaczenia::Rurkowe: narozniki = {{-20, -20}, {20, -20}, {20, 20}, {-20, 20}}; break;
  }
  Osie9 o{1, 0, 0, 0, 1, 0, 0, 0, 1};
  std::array<double, 9> R;
  if (osiPreta && WspolrzedneLokalnePreta(w, s.DrugiPretPolaczenia, R)) {
    // R holds the local axes as rows, the frame takes them as columns.
    for (int i = 0; i < 3; ++i)
      for (int k = 0; k < 3; ++k) o[static_cast<std::size_t>(3 * i + k)] = R[static_cast<std::size_t>(3 * k + i)];
  } else if (!stopa && !NormalnaTrojkata(P, A, B, o)) {
    return;
  }
  const Punkt3 eu = Os(o, u), ev = Os(o, v);
  const double* V = w.NaglowekZadania.MacierzWidoku;
  const ui::TPoint j = Ekran(w, stopa ? s.PunktyWyboru[0].Numer : s.PunktyWyboru[1].Numer);
  std::vector<ui::TPoint> wielokat;
  for (const Naroznik& n : narozniki) {
    double x[3];
    for (int k = 0; k < 3; ++k) x[k] = n.a * eu[static_cast<std::size_t>(k)] + n.b * ev[static_cast<std::size_t>(k)];
    wielokat.push_back({static_cast<int>(std::lround(V[0] * x[0] + V[1] * x[1] + V[2] * x[2])) + j.X,
                        j.Y - static_cast<int>(std::lround(V[3] * x[0] + V[4] * x[1] + V[5] * x[2]))});
  }
  wielokat.push_back(wielokat.front());
  UstawPioro(w, c, 1, ui::clBlack, ui::psSolid, 8, Kolor(w, KolorNiebieski), 0, zapisane ? ui::clGray : ui::clYellow,
             ui::bsSolid);
  c.Polygon(wielokat);
}

// The kind that a stored place's code names.
RodzajPolaczenia RodzajKodu(int kod) {
  switch (kod) {
    case 1: return RodzajPolaczenia::Ciegno;
    case 2: return RodzajPolaczenia::BelkaPodciagZaklad;
    case 3: return RodzajPolaczenia::BelkaSlupZaklad;
    case 4: return RodzajPolaczenia::BelkaBelkaZaklad;
    case 5: return RodzajPolaczenia::BelkaBlachaPodciag;
    case 6: return RodzajPolaczenia::BelkaBlachaSlup;
    case 7: return RodzajPolaczenia::BelkaBelkaDoczola;
    case 8: return RodzajPolaczenia::BelkaSlupDoczola;
    case 9: return RodzajPolaczenia::Rurkowe;
    case 10: return RodzajPolaczenia::SciagRurowy;
    default: return RodzajPolaczenia::StopaSlupa;
  }
}

}  // namespace

void RysujPolaczenie(Wyniki& w, ui::Canvas& c) { RysujJedno(w, c, false); }

void RysujPolaczenia(Wyniki& w, ui::Canvas& c) {
  TStanPolaczen& s = w.Polaczenia;
  // The pick's state is borrowed for each stored place and given back.
  const RodzajPolaczenia rodzaj = s.Rodzaj;
  const std::vector<TWezelWybrany> punkty = s.PunktyWyboru;
  const std::int32_t p1 = s.PierwszyPretPolaczenia, p2 = s.DrugiPretPolaczenia;
  const std::vector<std::int32_t> prety = s.PretyPolaczenia;
  const auto N = static_cast<std::int32_t>(w.WspolrzedneWezlow.size());
  auto punkt = [&](std::int32_t n) {
    TWezelWybrany p;
    if (n < 1 || n > N) return p;
    const ui::TPoint e = Ekran(w, n);
    return TWezelWybrany{n, e.X, e.Y, w.WspolrzedneWezlow[static_cast<std::size_t>(n - 1)]};
  };
  for (const auto* lista : {&s.MiejscaPolaczenZPliku, &s.MiejscaPolaczen})
    for (const TMiejscePolaczenia m : *lista) {
      const int kod = m.Slowa[0] & 0xFF;
      s.Rodzaj = RodzajKodu(kod);
      s.PunktyWyboru.clear();
      s.PretyPolaczenia.clear();
      if (kod >= 1 && kod <= 8) {
        s.PunktyWyboru = {punkt(m.Slowa[1]), punkt(m.Slowa[2]), punkt(m.Slowa[3])};
        s.DrugiPretPolaczenia = m.Slowa[4];
        s.PierwszyPretPolaczenia = m.Slowa[5];
      } else if (kod == 9 || kod == 10) {
        s.PunktyWyboru = {punkt(m.Slowa[1]), punkt(m.Slowa[1]), punkt(m.Slowa[1])};
        for (int i = 2; i <= 6; ++i)
          if (m.Slowa[i] > 0) s.PretyPolaczenia.push_back(m.Slowa[i]);
      } else {
        s.PunktyWyboru = {punkt(m.Slowa[1]), punkt(m.Slowa[1]), punkt(m.Slowa[1])};
      }
      RysujJedno(w, c, true);
    }
  s.Rodzaj = rodzaj;
  s.PunktyWyboru = punkty;
  s.PierwszyPretPolaczenia = p1;
  s.DrugiPretPolaczenia = p2;
  s.PretyPolaczenia = prety;
}

void RysujTypPolaczenia(Wyniki& w, ui::Canvas& c) {
  const char* t = nullptr;
  switch (w.Polaczenia.Rodzaj) {
    case RodzajPolaczenia::Ciegno: t = "Pręt - blacha węzłowa"; break;
    case RodzajPolaczenia::BelkaPodciagZaklad: t = "Połączenie zakładkowe (Belka-Podciąg)"; break;
    case RodzajPolaczenia::BelkaSlupZaklad: t = "Połączenie zakładkowe (Belka-Słup)"; break;
    case RodzajPolaczenia::BelkaBelkaZaklad: t = "Połączenie zakładkowe (Belka-Belka)"; break;
    case RodzajPolaczenia::ZakladkoweAuto: t = "Połączenie zakładkowe - automatyczny wybór typu"; break;
    case RodzajPolaczenia::BelkaBlachaPodciag: t = "Połączenie zakładkowe ścinane (Belka-Podciąg)"; break;
    case RodzajPolaczenia::BelkaBlachaSlup: t = "Połączenie zakładkowe ścinane (Belka-Słup)"; break;
    case RodzajPolaczenia::ScinaneAuto: t = "Połączenie zakładkowe ścinane - automatyczny wybór typu"; break;
    case RodzajPolaczenia::Rurkowe: t = "Połączenie rurkowe - automatyczny wybór typu"; break;
    case RodzajPolaczenia::BelkaBelkaDoczola: t = "Połączenie doczołowe (Belka-Belka"; break;
    case RodzajPolaczenia::BelkaSlupDoczola: t = "Połączenie doczołowe (Belka-Słup"; break;
    case RodzajPolaczenia::DoczoloweAuto: t = "Połączenia doczołowe - automatyczny wybor typu"; break;
    case RodzajPolaczenia::SciagRurowy: t = "Ściąg rurowy"; break;
    case RodzajPolaczenia::StopaSlupa: break;
  }
  if (!t) return;
  UstawPioro(w, c, 1, Kolor(w, KolorNiebieski), ui::psSolid, 8, Kolor(w, KolorNiebieski), ui::fsBold, Kolor(w, KolorTla),
             ui::bsClear);
  c.TextOut(w.Rysunek.LewyMargines + 3, w.Rysunek.GornyMargines + 3, t);
  c.Font.Style = 0;
}

}  // namespace qd6::wyniki
