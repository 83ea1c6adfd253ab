// The steel profile base PROFILE.DAT, the torsion helpers of rolled profiles
// and rectangles, and the placement of one part of a multi-part section.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "common/plik_zadania.h"
#include "sections/sekvio.h"

namespace qd6::sekvio {

void CzytajProfilBazy(TStanSekvio& st, const std::string& rodzina, const std::string& nazwa, TProfilBazy& profil,
                      bool& brak, Parametry& P) {
  brak = true;
  std::memset(static_cast<void*>(&P), 0, sizeof P);
  std::vector<TProfilBazy> rekordy;
  StanPliku s = StanPliku::Brak;
  if (!st.PlikBazy.empty()) s = PlikZadania(st.PlikBazy, sizeof(TProfilBazy)).CzytajWszystkie(rekordy);
  if (s == StanPliku::Brak || s == StanPliku::BladOdczytu) {
    Komunikat(st, "INFORMACJA", "Niekompletna instalacja", "", "OK");
    if (st.ZakonczenieProgramu) st.ZakonczenieProgramu();
    return;
  }
  // A trailing part record of a damaged base is ignored; whole records are searched.
  for (const auto& r : rekordy) {
    if (r.Rodzina.Tekst() == rodzina && r.Nazwa.Tekst() == nazwa) {
      profil = r;
      brak = false;
      break;
    }
  }
  if (brak) {
    Komunikat(st, "INFORMACJA", "Nie ma opisu takiego przekroju", "", "OK", "Spróbuj jeszcze raz");
    return;
  }
  for (int i = 0; i < 7; ++i) P.WymiaryProfilu[i] = profil.Wymiary[i];
  P.w1 = profil.w1;
  P.w2 = profil.w2;
  P.A = profil.A;
  P.Jx = profil.Jx;
  P.Jy = profil.Jy;
  P.Jt = profil.Jt;
  P.xS = profil.xS;
  P.yS = profil.yS;
  P.Alfa = static_cast<double>(profil.Alfa) * M_PI / 180;
  P.Jw = profil.Jw;
  P.xT = profil.xT;
}

std::vector<std::string> NazwyProfili(const TStanSekvio& st, const std::string& rodzina) {
  std::vector<std::string> nazwy;
  std::vector<TProfilBazy> rekordy;
  if (st.PlikBazy.empty()) return nazwy;
  // The list offers what the base holds: a damaged base lists its whole
  // records, and the profile chosen is read again when it is taken.
  static_cast<void>(PlikZadania(st.PlikBazy, sizeof(TProfilBazy)).CzytajWszystkie(rekordy));  // a damaged file gives its whole records
  for (const auto& r : rekordy)
    if (r.Rodzina.Tekst() == rodzina) nazwy.push_back(r.Nazwa.Tekst());
  return nazwy;
}

void ProfilAzurowy(TStanSekvio& st, TProfilBazy& profil, const TWyborPrzekroju& wybor, Parametry& P) {
  if (wybor.OpcjaB == 0) {
    UstawOpis(P, "A " + Opis(P));
    profil.Wymiary[0] = profil.Dodatkowe[0];
    profil.Jx = profil.Dodatkowe[1];
    P.Masa = 0.785 * profil.A;
  } else {
    UstawOpis(P, "AW " + Opis(P));
    profil.Wymiary[0] = profil.Dodatkowe[2];
    profil.Jx = profil.Dodatkowe[3];
    P.Masa = profil.Dodatkowe[4];
  }
  P.A = profil.Dodatkowe[5];
  P.Jx = profil.Jx;
  st.FlagiWynikow[6] = true;
  st.FlagiWynikow[7] = true;
}

namespace {
// Grows a circle from 0.2 mm in steps of 0.1 mm until it reaches the fillet
// arc; the step count is bounded so that damaged dimensions cannot hang it.
template <class F>
double Rosnij(F odleglosc) {
  double g = 0.2;
  for (int i = 0; i < 200000 && g < odleglosc(g); ++i) g += 0.1;
  return 2 * g;
}
}  // namespace

double SrednicaWpisanaDwuteownika(const TProfilBazy& p) {
  double tw = p.Wymiary[2], tf = p.Wymiary[3], r = p.Wymiary[4];
  double c = tw / 2 + r;
  return Rosnij([&](double g) { return std::sqrt(c * c + (tf + r - g) * (tf + r - g)) - r; });
}

double SrednicaWpisanaKatownika(const TProfilBazy& p) {
  double t1 = p.Wymiary[2], t2 = p.Wymiary[3], r = p.Wymiary[4];
  return Rosnij([&](double g) { return std::sqrt((t1 + r - g) * (t1 + r - g) + (t2 + r - g) * (t2 + r - g)) - r; });
}

double SkrecanieProstokata(double& wt, double L, double t) {
  if (L <= 0 || t <= 0) return 0;
  static const double K[10] = {1, 1.5, 1.75, 2, 3, 4, 6, 8, 10, 20};
  static const double Al[10] = {0.141, 0.196, 0.214, 0.229, 0.263, 0.281, 0.299, 0.307, 0.313, 0.333};
  static const double Be[10] = {0.208, 0.231, 0.239, 0.246, 0.267, 0.282, 0.299, 0.307, 0.313, 0.333};
  double k = std::max(L, t) / std::min(L, t);
  double a = 0.333, b = 0.333;
  if (k < 20) {
    int i = 0;
    while (i < 8 && k > K[i + 1]) ++i;
    double u = (k - K[i]) / (K[i + 1] - K[i]);
    a = Al[i] + u * (Al[i + 1] - Al[i]);
    b = Be[i] + u * (Be[i + 1] - Be[i]);
  }
  wt = b * L * t * t / 1000;
  return a * L * t * t * t;
}

double SkrecanieProstokata(double L, double t) {
  double wt = 0;
  return SkrecanieProstokata(wt, L, t);
}

void PrzeksztalcCzesc(TStanSekvio& st, std::int32_t czesc, bool lustro1, bool lustro2, double dx, double dy,
                      double kat) {
  double fi = kat * M_PI / 180, c = std::cos(fi), s = std::sin(fi);
  if (st.JestPunktyFigur) {
    std::vector<TPunktFigury*> pkt;
    for (auto& p : st.PunktyFigur)
      if (p.Figura == czesc) pkt.push_back(&p);
    for (auto* p : pkt) {
      p->x += dx;
      p->y += dy;
    }
    st.ParametryPrzekroju.xS -= dx;
    st.ParametryPrzekroju.yS -= dy;
    for (auto* p : pkt) {
      if (lustro1) p->y = -p->y;
      if (lustro2) p->x = -p->x;
    }
    if (kat != 0 && !pkt.empty()) {
      double mx = 0, my = 0;
      for (auto* p : pkt) {
        mx += p->x;
        my += p->y;
      }
      mx /= pkt.size();
      my /= pkt.size();
      for (auto* p : pkt) {
        double x = p->x - mx, y = p->y - my;
        p->x = mx + x * c - y * s;
        p->y = my + x * s + y * c;
      }
    }
    if (czesc >= 1) {
      if (st.PolozeniaFigur.size() < static_cast<std::size_t>(czesc)) st.PolozeniaFigur.resize(czesc);
      auto& pol = st.PolozeniaFigur[czesc - 1];
      pol.x += dx;
      pol.y += dy;
      pol.Kat += kat;
    }
    return;
  }
  if (czesc < 0 || static_cast<std::size_t>(czesc) >= st.CzesciPrzekroju.size()) return;
  Rekord& r = st.CzesciPrzekroju[czesc];
  double x0 = r.PunktWstawienia[0], y0 = r.PunktWstawienia[1];
  int n = std::clamp(r.LiczbaPunktow, 0, 37), m = std::clamp(r.LiczbaPunktowOtworu, 0, 37);
  auto przeksztalc = [&](double& x, double& y) {
    x -= x0;
    y -= y0;
    if (lustro1) y = -y;
    if (lustro2) x = -x;
    double nx = x0 + dx + x * c - y * s, ny = y0 + dy + x * s + y * c;
    x = nx;
    y = ny;
  };
  for (int i = 0; i < n; ++i) przeksztalc(r.Zarys[i].x, r.Zarys[i].y);
  for (int i = 0; i < m; ++i) przeksztalc(r.Otwor[i].x, r.Otwor[i].y);
  przeksztalc(r.Parametry.xS, r.Parametry.yS);
  if (lustro1) r.Parametry.Alfa = -r.Parametry.Alfa;
  if (lustro2) r.Parametry.Alfa = M_PI - r.Parametry.Alfa;
  r.Parametry.Alfa += fi;
  r.PunktWstawienia[0] = x0 + dx;
  r.PunktWstawienia[1] = y0 + dy;
  r.KatObrotu += kat;
}

}  // namespace qd6::sekvio
