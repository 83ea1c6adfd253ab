#include "editor/obciazenia/ruchome.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "common/liczby.h"
#include "common/liczby_delphi.h"
#include "common/typ_modelu.h"
#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/schematy.h"

namespace qd6::edytor::obciazenia {

namespace {

// Two wheels at ±y of one axle at x.
void Os(std::vector<KoloPojazdu>& k, double V, double x, double y) {
  k.push_back({V, x, y});
  k.push_back({V, x, -y});
}

// A coordinate this close to 0 is written as 0, as the drawing and the
// point location expect of the track's axis.
double Przytnij(double v) { return std::fabs(v) < 0.01 ? 0 : v; }

TPunkt3 Plus(const TPunkt3& a, const TPunkt3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
TPunkt3 Minus(const TPunkt3& a, const TPunkt3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
TPunkt3 Razy(double s, const TPunkt3& a) { return {s * a.x, s * a.y, s * a.z}; }
double Skalar(const TPunkt3& a, const TPunkt3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The frame of the forces: e1 along the travel, e3 across it (straight
// track), or e1, e2 in the arc's plane and e3 its normal.
struct Rama {
  TPunkt3 e1, e2, e3;
};

// What the generator builds: the cases, the forces of all of them and the
// bars to divide.
class Generator {
 public:
  Generator(Edytor& e, TObcDrogowe& d) : e_(e), d_(d), typ_(e.Naglowek().TypModelu) {
    kolejowy_ = d.Rodzina == PojazdKolejowy;
    a_ = kolejowy_ ? WspolczynnikKlasy(d.Klasa) : 1;
    q_ = kolejowy_ ? d.ObciazenieWagonow : 0;
  }

  // One vehicle force k (0-based) at the point, with the wagon share w
  // (railway load only).
  void DodajSileKola(int k, const Rama& r, double w, double x, double y, double z) {
    const double V = d_.Sily[k][0], H1 = d_.Sily[k][1], H2 = d_.Sily[k][2];
    const double e = q_ * w;
    TSilaRuchoma s{};
    s.Schemat = e_.Naglowek().LiczbaSchematow + 1 + static_cast<std::int32_t>(schematy_.size());
    if (typ_ == KrataPlaska || typ_ == RamaPlaska) {
      s.P[0] = H1 * a_;
      s.P[2] = (-V + e) * a_;
    } else if (typ_ == BelkaProsta || typ_ == Tarcza) {
      s.P[0] = H1 * a_;
      s.P[1] = (-V + e) * a_;
    } else {
      s.P[0] = (H1 * r.e1.x + H2 * r.e3.x) * a_;
      s.P[1] = (H1 * r.e1.y + H2 * r.e3.y) * a_;
      s.P[2] = (-V + e / 2) * a_;
    }
    s.Punkt[0] = x, s.Punkt[1] = y, s.Punkt[2] = z;
    pozycja_.push_back(s);
  }
  // The forces of the position being built, when any, become a case.
  void ZamknijPozycje() {
    if (pozycja_.empty()) return;
    NowySchemat(d_.Opis.Tekst(), Warunkowy, d_.NumerPojazdu);
    sily_.insert(sily_.end(), pozycja_.begin(), pozycja_.end());
    pozycja_.clear();
  }
  void NowySchemat(const std::string& nazwa, std::uint8_t atrybut, std::uint8_t definicja) {
    TSchematObciazen w{};
    w.Nazwa.Ustaw(nazwa);
    w.SilyRuchome = 1;
    w.Mnoznik[0] = w.Mnoznik[1] = static_cast<float>(d_.MnoznikObciazenia);
    w.Mnoznik[2] = static_cast<float>(d_.WspolczynnikDynamiczny);
    w.Atrybut = atrybut;
    // Byte 153 names the definition: the positions of one vehicle exclude
    // each other, the wagon cases (0) do not.
    w.GrupyWykluczen[0] = definicja;
    schematy_.push_back(w);
  }
  std::vector<TSilaRuchoma>& Sily() { return sily_; }
  std::int32_t NumerSchematu() const {
    return e_.Naglowek().LiczbaSchematow + static_cast<std::int32_t>(schematy_.size());
  }
  const std::vector<TSchematObciazen>& Schematy() const { return schematy_; }
  bool Kolejowy() const { return kolejowy_; }
  double A() const { return a_; }
  double Q() const { return q_; }
  std::uint8_t Typ() const { return typ_; }

 private:
  Edytor& e_;
  TObcDrogowe& d_;
  std::uint8_t typ_;
  bool kolejowy_;
  double a_, q_;
  std::vector<TSchematObciazen> schematy_;
  std::vector<TSilaRuchoma> sily_, pozycja_;
};

// One wagon-load force P (kN, downwards) at the point; the two-rail models
// get half on each rail, at ±t across.
struct SkladoweWagonow {
  double Px, Py, Pz, t;
};
SkladoweWagonow Wagony(std::uint8_t typ, double P, double hamowanie, const TPunkt3& e1) {
  if (typ == KrataPlaska || typ == RamaPlaska) return {P * hamowanie / 100, 0, -P, 0};
  if (typ == BelkaProsta || typ == Tarcza) return {P * hamowanie / 100, -P, 0, 0};
  return {P * hamowanie / 100 * e1.x / 2, P * hamowanie / 100 * e1.y / 2, -P / 2, 0.75};
}

}  // namespace

std::vector<KoloPojazdu> KolaPojazduDrogowego(TypPojazduDrogowego typ, int klasa) {
  std::vector<KoloPojazdu> k;
  switch (typ) {
    case PojazdK: {
      static constexpr double sila[5] = {100, 75, 50, 40, 30};
      const double V = sila[std::clamp(klasa, 1, 5) - 1];
      for (double x : {3.6, 2.4, 1.2, 0.0}) Os(k, V, x, 1.35);
      break;
    }
    case PojazdS:
      if (klasa <= 3) {
        Os(k, 30, 4.8, 0.875), Os(k, 60, 1.2, 0.875), Os(k, 60, 0, 0.875);
      } else if (klasa == 4) {
        Os(k, 40, 3.6, 0.875), Os(k, 60, 0, 0.875);
      } else {
        Os(k, 25, 3.6, 0.875), Os(k, 50, 0, 0.875);
      }
      break;
    case Klasy100:
    case Klasy150: {
      const bool sto = typ == Klasy100;
      const double y1 = sto ? 1.564 : 1.725, y2 = sto ? 0.533 : 0.61;
      Os(k, sto ? 66.5 : 98, sto ? 13.11 : 14.33, y1);
      const double V2 = sto ? 66.75 : 93.5, V4 = sto ? 44.5 : 71.25;
      const double x[4] = {sto ? 9.45 : 10.67, sto ? 7.62 : 8.54, sto ? 1.52 : 1.83, 0};
      for (int j = 0; j < 4; ++j) {
        const double V = j < 2 ? V2 : V4;
        for (double y : {y1, y2, -y2, -y1}) k.push_back({V, x[j], y});
      }
      break;
    }
    case Tramwaje:
      for (double x : {80.65, 79.35, 74.65, 73.35, 66.15, 64.85, 60.15, 58.85, 51.65, 50.35, 45.65, 44.35,
                       35.65, 34.35, 29.65, 28.35, 21.15, 19.85, 15.15, 13.85, 6.65,  5.35,  0.65,  -0.65})
        Os(k, 37.5, x, 0.75);
      break;
  }
  return k;
}

std::string OpisPojazduDrogowego(TypPojazduDrogowego typ, int klasa) {
  switch (typ) {
    case PojazdK: {
      static const char* const K[5] = {"800", "600", "400", "320", "240"};
      return std::string("Pojazd K=") + K[std::clamp(klasa, 1, 5) - 1] + " kN";
    }
    case PojazdS:
      return klasa <= 3 ? "Pojazd S=300 kN" : klasa == 4 ? "Pojazd S=200 kN" : "Pojazd S=150 kN";
    case Klasy100:
      return "Specjalny klasy 100";
    case Klasy150:
      return "Specjalny klasy 150";
    case Tramwaje:
      return "Tramwaje";
  }
  return "";
}

std::vector<KoloPojazdu> KolaLokomotywy() {
  std::vector<KoloPojazdu> k;
  for (double x : {4.8, 3.2, 1.6, 0.0}) Os(k, 125, x, 0.75);
  return k;
}

bool ModelPlaskiRuchomych(int typModelu) {
  return typModelu == KrataPlaska || typModelu == BelkaProsta || typModelu == RamaPlaska || typModelu == Tarcza;
}

void ZapiszKola(TObcDrogowe& d, const std::vector<KoloPojazdu>& kola, bool plaski, double hamowanie) {
  int n = 0;
  for (std::size_t i = 0; i < kola.size() && n < 80; i += plaski ? 2 : 1, ++n) {
    double V = kola[i].V;
    if (plaski && i + 1 < kola.size()) V += kola[i + 1].V;
    d.Sily[n][0] = V;
    d.Sily[n][1] = hamowanie / 100 * V;
    d.Sily[n][2] = 0;
    d.Miejsca[n][0] = kola[i].Xr;
    d.Miejsca[n][1] = plaski ? 0 : kola[i].Yr;
  }
  d.LiczbaSil = static_cast<std::uint8_t>(n);
}

double WspolczynnikKlasy(int klasa) {
  static constexpr double a[7] = {1.33, 1.21, 1.10, 1.00, 0.90, 0.81, 0.73};
  return klasa >= 1 && klasa <= 7 ? a[klasa - 1] : 1.0;
}

PozycjePojazdu LiczPozycjePojazdu(double L, double dlugosc, double krok, bool suwnica) {
  if (!(krok > 0)) krok = 1;
  const double droga = suwnica ? L - dlugosc : L + dlugosc;
  PozycjePojazdu p;
  if (droga < 0) return p;  // a crane longer than its track has no place on it
  p.n = static_cast<int>(std::trunc(droga / krok)) + 1;
  // Two positions at least: a shorter track gives one, at the start.
  if (p.n < 2) {
    p.n = 1;
    return p;
  }
  p.rozstaw = droga / (p.n - 1);
  if (!suwnica)
    while (p.rozstaw > krok) {
      ++p.n;
      p.rozstaw = droga / (p.n - 1);
    }
  return p;
}

bool LukPrzezTrzyPunkty(const TPunkt3& P1, const TPunkt3& P2, const TPunkt3& P3, TPunkt3& srodek, double& kat,
                        double& promien) {
  TMacierz3 f;
  if (!NormalnaTrojkata(P1, P3, P2, f)) return false;
  const TPunkt3 f1 = Kolumna(f, 0), f2 = Kolumna(f, 1);
  const double c = Dlugosc(Minus(P3, P1)) / 2;
  const double d = Skalar(Minus(P2, P1), f1), g = Skalar(Minus(P2, P1), f2);
  double h;
  if (std::fabs(d) < 1e-20) h = g / 2;
  else if (std::fabs(g) < 1e-20) h = 0;
  else h = -(d / g) * (c - d / 2) + g / 2;
  promien = std::sqrt(c * c + h * h);
  kat = 2 * std::atan2(c, std::fabs(h));
  srodek = Plus(P1, Plus(Razy(c, f1), Razy(h, f2)));
  return true;
}

int GenerujSchematyRuchome(Edytor& e, TObcDrogowe& d, const std::vector<TPunkt3>& punkty,
                           const std::function<void(double)>& podzielPrety) {
  const int nt = d.LiczbaTorow;
  if (nt < 1 || nt > 20) return -1;
  const bool prosty = d.ProstyTor[nt - 1] != 0;
  if (punkty.size() != (prosty ? 2u : 3u)) return -1;
  Generator g(e, d);
  // The slope of the track between consecutive picked points.
  double dzMax = 0, katMax = 0;
  for (std::size_t i = 1; i < punkty.size(); ++i) {
    const TPunkt3 r = Minus(punkty[i], punkty[i - 1]);
    dzMax = std::max(dzMax, std::fabs(r.z));
    katMax = std::max(katMax, std::atan2(std::fabs(r.z), std::hypot(r.x, r.y)));
  }
  if (g.Kolejowy() && dzMax > 0.1) {
    KomunikatEdytora(e, "UWAGA", "Tor jazdy pociągu musi być poziomy", "", "OK");
    return -1;
  }
  if (!g.Kolejowy() && katMax > std::atan(1.0) + 1e-12) {
    KomunikatEdytora(e, "UWAGA", "Zbyt stromy tor jazdy", "Kąt musi być <=45°", "OK");
    return -1;
  }
  // The track kept with its definition.
  for (int k = 0; k < static_cast<int>(punkty.size()); ++k) {
    d.PunktyToru[nt - 1][3 * k] = punkty[k].x;
    d.PunktyToru[nt - 1][3 * k + 1] = punkty[k].y;
    d.PunktyToru[nt - 1][3 * k + 2] = punkty[k].z;
  }
  const int nsil = std::min<int>(d.LiczbaSil, 80);
  double xmin = 1e20, xmax = -1e20;
  for (int k = 0; k < nsil; ++k) xmin = std::min(xmin, d.Miejsca[k][0]), xmax = std::max(xmax, d.Miejsca[k][0]);
  if (nsil == 0) xmin = xmax = 0;
  const double dl = xmax - xmin, tol = d.Odchylka;
  const double hamowanie = d.Hamowanie;
  std::vector<std::int32_t> doPodzialu;
  double rozstawPodzialu = 0;

  if (prosty) {
    const TPunkt3 P1 = punkty[0], P2 = punkty[1];
    const double L = Dlugosc(Minus(P2, P1));
    TMacierz3 m;
    if (!NormalnaTrojkata(P1, P2, Plus(P1, {0, 0, 1}), m)) return -1;  // a vertical or empty track
    const Rama r{Kolumna(m, 0), Kolumna(m, 1), Kolumna(m, 2)};
    const bool suwnica = d.Suwnica != 0;
    const PozycjePojazdu p = LiczPozycjePojazdu(L, dl, d.Krok, suwnica);
    d.LiczbaPozycji = p.n;
    d.LiczbaPozycjiRazem += p.n;
    rozstawPodzialu = p.rozstaw;
    for (int i = 1; i <= p.n; ++i) {
      for (int k = 0; k < nsil; ++k) {
        // The front force starts at the track's start and the rear one ends
        // at its end (measured from xmax, as on an arc, so that a vehicle
        // whose reference point is not its rear end also drives the whole
        // track); a crane starts with its rear force at the start.
        double s = suwnica ? d.Miejsca[k][0] - xmin + (i - 1) * p.rozstaw : d.Miejsca[k][0] - xmax + (i - 1) * p.rozstaw;
        if (std::fabs(s) < 0.01) s = 0;
        if (std::fabs(L - s) < 0.01) s = L;
        const double y = d.Miejsca[k][1];
        const double x = Przytnij(P1.x + s * r.e1.x + y * r.e3.x), yy = Przytnij(P1.y + s * r.e1.y + y * r.e3.y);
        const double z = Przytnij(P1.z + (P2.z - P1.z) * s / L);
        const double w = g.Kolejowy() ? (s < 0.8 ? s + 0.8 : 1.6) : 0;
        const MiejscePunktu mp = ZnajdzMiejscePunktu(e, x, yy, z, tol);
        if (mp.Numer == 0) continue;
        if (mp.NaPrecie && mp.Numer <= e.LiczbaPretow()) {
          const TPret& b = e.ElementyPretowe[mp.Numer - 1];
          const TWezel& A = e.WspolrzedneWezlow[b.Wezel1 - 1];
          const TWezel& B = e.WspolrzedneWezlow[b.Wezel2 - 1];
          if (std::hypot(B.x - A.x, B.y - A.y, B.z - A.z) > p.rozstaw / 2 &&
              std::find(doPodzialu.begin(), doPodzialu.end(), mp.Numer) == doPodzialu.end())
            doPodzialu.push_back(mp.Numer);
        }
        g.DodajSileKola(k, r, w, x, yy, z);
      }
      g.ZamknijPozycje();
    }
    // The wagon load, one case per span from the start of the track.
    if (g.Kolejowy() && d.ObciazenieWagonow != 0 && d.Przeslo > 0) {
      const double span = d.Przeslo;
      const int mp = static_cast<int>(std::trunc(span)) + 2;
      const double h = span / (mp - 1);
      for (double b = 0; b < L; b += span) {
        g.NowySchemat(d.Opis.Tekst() + "  (wagony)", Zmienny, 0);
        for (int j = 1; j <= mp; ++j) {
          double P = g.Q() * h * g.A();
          if (j == 1 || j == mp) P /= 2;
          const double s = b + (j - 1) * h;
          const SkladoweWagonow c = Wagony(g.Typ(), P, hamowanie, r.e1);
          for (double t : c.t == 0 ? std::vector<double>{0} : std::vector<double>{c.t, -c.t}) {
            TSilaRuchoma f{};
            f.Schemat = g.NumerSchematu();
            f.P[0] = c.Px, f.P[1] = c.Py, f.P[2] = c.Pz;
            f.Punkt[0] = Przytnij(P1.x + s * r.e1.x + t * r.e3.x);
            f.Punkt[1] = Przytnij(P1.y + s * r.e1.y + t * r.e3.y);
            f.Punkt[2] = P1.z;
            g.Sily().push_back(f);
          }
        }
      }
    }
  } else {
    TPunkt3 C;
    double theta = 0, R = 0;
    TMacierz3 m;
    if (LukPrzezTrzyPunkty(punkty[0], punkty[1], punkty[2], C, theta, R) &&
        NormalnaTrojkata(C, punkty[0], punkty[2], m)) {
      const Rama r{Kolumna(m, 0), Kolumna(m, 1), Kolumna(m, 2)};
      const double La = R * theta;
      const PozycjePojazdu p = LiczPozycjePojazdu(La, dl, d.Krok, false);
      d.LiczbaPozycji = p.n;
      d.LiczbaPozycjiRazem += p.n;
      const double dfi = p.rozstaw / R;
      auto punkt = [&](double fi, double rr) {
        if (std::fabs(fi) < 0.01 / R) fi = 0;
        if (std::fabs(theta - fi) < 0.01 / R) fi = theta;
        return TPunkt3{Przytnij(C.x + rr * std::cos(fi) * r.e1.x + rr * std::sin(fi) * r.e2.x),
                       Przytnij(C.y + rr * std::cos(fi) * r.e1.y + rr * std::sin(fi) * r.e2.y), C.z};
      };
      for (int i = 1; i <= p.n; ++i) {
        for (int k = 0; k < nsil; ++k) {
          const double fi = (d.Miejsca[k][0] - xmax) / R + (i - 1) * dfi;
          const TPunkt3 q = punkt(fi, R + d.Miejsca[k][1]);
          if (ZnajdzMiejscePunktu(e, q.x, q.y, q.z, tol).Numer == 0) continue;
          g.DodajSileKola(k, r, 0, q.x, q.y, q.z);
        }
        g.ZamknijPozycje();
      }
      if (g.Kolejowy() && d.ObciazenieWagonow != 0 && d.Przeslo > 0) {
        const int N = static_cast<int>(Round(La / d.Przeslo));
        const int mp = static_cast<int>(std::trunc(d.Przeslo)) + 2;
        for (int okno = 0; okno < N; ++okno) {
          const double b = okno * La / N, h = (La / N) / (mp - 1);
          g.NowySchemat(d.Opis.Tekst() + "  (wagony)", Zmienny, 0);
          for (int j = 1; j <= mp; ++j) {
            double P = g.Q() * h * g.A();
            if (j == 1 || j == mp) P /= 2;
            const SkladoweWagonow c = Wagony(g.Typ(), P, hamowanie, r.e1);
            for (double t : c.t == 0 ? std::vector<double>{0} : std::vector<double>{c.t, -c.t}) {
              const TPunkt3 q = punkt((b + (j - 1) * h) / R, R + t);
              if (ZnajdzMiejscePunktu(e, q.x, q.y, q.z, tol).Numer == 0) continue;
              TSilaRuchoma f{};
              f.Schemat = g.NumerSchematu();
              f.P[0] = c.Px, f.P[1] = c.Py, f.P[2] = c.Pz;
              f.Punkt[0] = q.x, f.Punkt[1] = q.y, f.Punkt[2] = q.z;
              g.Sily().push_back(f);
            }
          }
        }
      }
    }
  }

  // The cases and forces written after those of the task; nothing is
  // written when a file to add to cannot be read.
  TNaglowekZadania& hd = e.Naglowek();
  PlikiZadania& pl = e.Pliki();
  std::vector<TObcDrogowe> dru;
  if (d.Rodzina != PojazdKolejowy && pl.DRU.Istnieje() && !OdczytUdany(e, pl.DRU, pl.DRU.CzytajWszystkie(dru)))
    return -1;
  const std::vector<TSchematObciazen>& nowe = g.Schematy();
  if (!nowe.empty()) {
    std::vector<TSchematObciazen> war;
    if (hd.LiczbaSchematow > 0 && !OdczytUdany(e, pl.WAR, pl.WAR.CzytajWszystkie(war))) return -1;
    war.resize(static_cast<std::size_t>(hd.LiczbaSchematow));
    war.insert(war.end(), nowe.begin(), nowe.end());
    std::vector<TSilaRuchoma> sru;
    if (pl.SRU.Istnieje() && !OdczytUdany(e, pl.SRU, pl.SRU.CzytajWszystkie(sru))) return -1;
    sru.insert(sru.end(), g.Sily().begin(), g.Sily().end());
    if (!ZapisUdany(e, pl.WAR, pl.WAR.ZapiszWszystkie(war))) return -1;
    if (!ZapisUdany(e, pl.SRU, pl.SRU.ZapiszWszystkie(sru))) return -1;
    // A task with EN factors keeps one record per case.
    if (pl.AEN.Istnieje()) {
      std::vector<TWspolczynnikiEN> aen;
      static_cast<void>(OdczytUdany(e, pl.AEN, pl.AEN.CzytajWszystkie(aen)));  // after its message the whole records go on
      aen.resize(static_cast<std::size_t>(hd.LiczbaSchematow), TWspolczynnikiEN{});
      aen.resize(war.size(), TWspolczynnikiEN{});  // 0: the defaults
      static_cast<void>(ZapisUdany(e, pl.AEN, pl.AEN.ZapiszWszystkie(aen)));  // its message is shown
    }
    hd.LiczbaSchematow = static_cast<std::int32_t>(war.size());
    hd.ModelZmieniony = 1;
  }
  const int zrobione = static_cast<int>(nowe.size());
  if (zrobione == 0) {
    KomunikatEdytora(e, "UWAGA", "Wszystkie siły były poza modelem", "", "OK");
    d.LiczbaTorow = static_cast<std::uint8_t>(nt - 1);
  } else {
    KomunikatEdytora(e, "INFORMACJA", "Nowa liczba schematów: " + std::to_string(zrobione), "", "OK");
  }
  if (prosty && !doPodzialu.empty() && podzielPrety) {
    e.ZbiorWyboru = doPodzialu;
    podzielPrety(rozstawPodzialu / 2);
    KomunikatEdytora(e, "INFORMACJA", "Pręty na torze jazdy zostały podzielona", "", "OK");
  }
  d.LiczbaSchematow = static_cast<std::uint16_t>(zrobione);
  // The definition: road and user vehicles at their number, the railway
  // load as the one record of the file.
  if (d.Rodzina == PojazdKolejowy) {
    d.NumerPojazdu = 1;
    static_cast<void>(ZapisUdany(e, pl.DRU, pl.DRU.ZapiszWszystkie(std::span<const TObcDrogowe>(&d, 1))));  // its message is shown
  } else {
    const std::size_t nr = std::max<std::size_t>(d.NumerPojazdu, 1);
    if (dru.size() < nr) dru.resize(nr, TObcDrogowe{});
    dru[nr - 1] = d;
    static_cast<void>(ZapisUdany(e, pl.DRU, pl.DRU.ZapiszWszystkie(dru)));  // its message is shown
  }
  ZapiszNaglowekZadania(e);
  return zrobione;
}

namespace {
bool Zywe(const std::vector<TSilaPola>& l) {
  return std::any_of(l.begin(), l.end(), [](const TSilaPola& s) { return s.Schemat > 0; });
}
}  // namespace

bool MaSilyRuchome(const Edytor& e) { return Zywe(e.Obciazenia.SilyRuchome); }
bool MaSilyPolowe(const Edytor& e) { return Zywe(e.Obciazenia.SilyPolowe); }

double ProgWiekszychSilPolowych(const Edytor& e) {
  double najwieksza = 0, najmniejsza = 1e10;
  for (const TSilaPola& s : e.Obciazenia.SilyPolowe) {
    if (s.Schemat <= 0) continue;
    najwieksza = std::max(najwieksza, std::fabs(s.P[2]));
    najmniejsza = std::min(najmniejsza, std::fabs(s.P[2]));
  }
  return (najwieksza + najmniejsza) / 2;
}

bool UsunObciazeniaRuchome(Edytor& e) {
  if (!KomunikatEdytora(e, "PYTANIE", "Usunąć obciążenia ruchome?", "", "Tak", "Nie")) return false;
  TNaglowekZadania& h = e.Naglowek();
  PlikiZadania& pl = e.Pliki();
  h.RodzajRuchomego = 0;
  h.ElementyObcRuchomych = 0;
  static_cast<void>(ZapisUdany(e, pl.DRU, pl.DRU.Usun()));  // its message is shown
  static_cast<void>(ZapisUdany(e, pl.SRU, pl.SRU.Usun()));  // its message is shown
  if (pl.WAR.Istnieje() && h.LiczbaSchematow > 0) {
    std::vector<TSchematObciazen> war;
    if (OdczytUdany(e, pl.WAR, pl.WAR.CzytajWszystkie(war))) {
      std::vector<std::int32_t> znaczniki(static_cast<std::size_t>(h.LiczbaSchematow), 0);
      bool jest = false;
      for (std::size_t j = 0; j < znaczniki.size() && j < war.size(); ++j)
        if (war[j].SilyRuchome) znaczniki[j] = 1, jest = true;
      if (jest) UsunIPrzenumerujSchematy(e, znaczniki);
    }
  }
  UsunWariantyDodane(e);
  h.ModelZmieniony = 1;
  ZapiszNaglowekZadania(e);
  return true;
}

bool UsunDefinicjeToru(Edytor& e, int n) {
  PlikiZadania& pl = e.Pliki();
  std::vector<TObcDrogowe> dru;
  if (!pl.DRU.Istnieje() || !OdczytUdany(e, pl.DRU, pl.DRU.CzytajWszystkie(dru))) return false;
  if (n < 1 || n > static_cast<int>(dru.size())) return false;
  if (!KomunikatEdytora(e, "PYTANIE", "Usunąć tor nr: " + std::to_string(n),
                        "Liczba schematów: " + std::to_string(dru[n - 1].LiczbaSchematow), "Tak", "Nie"))
    return false;
  // The vehicle-position cases carry their definition's number, so the
  // cases of n are found wherever they lie; its wagon cases (number 0)
  // follow its last position case.
  TNaglowekZadania& h = e.Naglowek();
  std::vector<TSchematObciazen> war;
  if (h.LiczbaSchematow > 0 && !OdczytUdany(e, pl.WAR, pl.WAR.CzytajWszystkie(war))) return false;
  war.resize(static_cast<std::size_t>(h.LiczbaSchematow));
  std::vector<std::int32_t> znaczniki(war.size(), 0);
  int doUsuniecia = dru[n - 1].LiczbaSchematow, usuniete = 0;
  bool zaPozycjami = false;
  for (std::size_t j = 0; j < war.size() && usuniete < doUsuniecia; ++j) {
    const TSchematObciazen& w = war[j];
    if (!w.SilyRuchome) {
      zaPozycjami = false;
      continue;
    }
    const bool pozycja = w.GrupyWykluczen[0] == n && w.Atrybut == Warunkowy;
    const bool wagon = zaPozycjami && w.GrupyWykluczen[0] == 0 && w.Atrybut == Zmienny;
    if (pozycja || wagon) {
      znaczniki[j] = 1, ++usuniete;
      zaPozycjami = true;
    } else {
      zaPozycjami = false;
    }
  }
  dru.erase(dru.begin() + (n - 1));
  for (std::size_t k = static_cast<std::size_t>(n - 1); k < dru.size(); ++k) {
    dru[k].NumerPojazdu = static_cast<std::uint8_t>(k + 1);
  }
  static_cast<void>(ZapisUdany(e, pl.DRU, dru.empty() ? pl.DRU.Usun() : pl.DRU.ZapiszWszystkie(dru)));  // its message is shown
  // The later definitions' cases carry their new numbers.
  for (std::size_t j = 0; j < war.size(); ++j)
    if (war[j].SilyRuchome && war[j].GrupyWykluczen[0] > n && !znaczniki[j]) --war[j].GrupyWykluczen[0];
  static_cast<void>(ZapisUdany(e, pl.WAR, pl.WAR.ZapiszWszystkie(war)));  // its message is shown
  if (usuniete > 0) UsunIPrzenumerujSchematy(e, znaczniki);
  if (dru.empty()) h.RodzajRuchomego = 0;
  ZapiszNaglowekZadania(e);
  return true;
}

}  // namespace qd6::edytor::obciazenia
