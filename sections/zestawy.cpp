// Built-up sets of two, three or four identical catalogue profiles.
#include <cmath>

#include "sections/sekvio.h"
#include "sections/wspolne.h"

namespace qd6::sekvio {

using namespace wspolne;

namespace {

// Copies the single profile of element 0 into parts 1..n.
void PowielCzesci(TStanSekvio& st, int n) {
  st.LiczbaCzesci = n;
  Element(st, n);
  st.CzesciPrzekroju.resize(n + 1);
  for (int i = 1; i <= n; ++i) st.CzesciPrzekroju[i] = st.CzesciPrzekroju[0];
}

// Raises a spacing below its minimum and reports the new value in the text.
void Minimum(TStanSekvio& st, double& v, double min, bool poziomy) {
  if (v >= min) return;
  v = min;
  std::string t = FormatujWartoscZJednostka(st, -1, "", v);
  if (poziomy)
    st.TekstRozstawuPoziomego = t;
  else
    st.TekstRozstawuPionowego = t;
}

// The spacing as it goes into the name: the typed text up to its first blank,
// or the raised value.
std::string TekstRozstawu(const TStanSekvio& st, const TWyborPrzekroju& w, int k, bool poziomy) {
  const std::string& poprawiony = poziomy ? st.TekstRozstawuPoziomego : st.TekstRozstawuPionowego;
  if (!poprawiony.empty()) return poprawiony;
  std::string t = TekstWyboru(w, k);
  std::size_t p = t.find_first_not_of(' ');
  t = p == std::string::npos ? std::string() : t.substr(p);
  std::size_t b = t.find(' ');
  return b == std::string::npos ? t : t.substr(0, b);
}

// Reads the spacings; texts of a previous correction are cleared first.
void RozstawyZestawu(TStanSekvio& st, const TWyborPrzekroju& w, double& d, double& e, double& k) {
  st.TekstRozstawuPoziomego.clear();
  st.TekstRozstawuPionowego.clear();
  CzytajRozstawy(w, d, e, k);
}

void Umiesc(TStanSekvio& st, int czesc, bool lustro, double kat, double dx, double dy) {
  PrzeksztalcCzesc(st, czesc, false, lustro, dx, dy, kat);
}

// Multi-part properties, moduli over the parts, and what a set does not have.
// Parts 1 and 2 side by side at -d/2 and d/2 along X, both turned by kat.
void UmiescObok(TStanSekvio& st, double kat, double d) {
  Umiesc(st, 1, false, kat, -d / 2, 0);
  Umiesc(st, 2, false, kat, d / 2, 0);
}

// Parts 1 to 4 unturned at the corners of a d x e rectangle centred on the
// origin, counter-clockwise from the lower left.
void UmiescWNarozach(TStanSekvio& st, double d, double e) {
  Umiesc(st, 1, false, 0, -d / 2, -e / 2);
  Umiesc(st, 2, false, 0, d / 2, -e / 2);
  Umiesc(st, 3, false, 0, d / 2, e / 2);
  Umiesc(st, 4, false, 0, -d / 2, e / 2);
}

void Zlozone(TStanSekvio& st, Parametry& P, bool bezSpaczania) {
  CharakterystykiZlozone(st, true, P);
  WskaznikiPrzekroju(st, 1, st.LiczbaCzesci, P);
  P.JtPN = 0;
  P.xT = P.yT = 0;
  if (bezSpaczania) P.Jw = P.w1 = P.w2 = 0;
}

// The properties of one tube before a set of n is composed from it.
struct TJednaRura {
  double Avx, Avy, Jt, Wt, Ivx, Ivy;
};

// Composes a set of n equal tubes: the shear areas and the torsion constant
// and modulus are n times those of one tube (which are returned, for the
// moments the caller sets).
TJednaRura ZlozZestawRur(TStanSekvio& st, Parametry& P, int n) {
  TJednaRura r{P.Avx, P.Avy, P.Jt, P.Wt, P.Ivx, P.Ivy};
  Zlozone(st, P, false);
  P.Avx = n * r.Avx;
  P.Avy = n * r.Avy;
  P.Jt = n * r.Jt;
  P.Wt = n * r.Wt;
  return r;
}

void DodajLinie(TStanSekvio& st, int kierunek, int a, int pa, int b, int pb, int ods, double wartosc) {
  TLiniaWymiarowa l;
  l.Kierunek = static_cast<std::uint8_t>(kierunek);
  l.PunktA = a;
  l.PartnerA = pa;
  l.PunktB = b;
  l.PartnerB = pb;
  l.Odsuniecie = ods;
  l.Wartosc = wartosc;
  st.LinieWymiarowe.push_back(l);
}

// Moves the first point of every line to the second part and doubles the
// width line (the second line of a catalogue profile).
void LinieDoDrugiejCzesci(TStanSekvio& st, int sloty) {
  auto& linie = st.LinieWymiarowe;
  for (auto& l : linie) l.PunktA += sloty;
  if (linie.size() >= 2) linie[1].Wartosc *= 2;
}

}  // namespace

void ZestawDwuteownikow(TStanSekvio& st, TWyborPrzekroju w, Parametry& P) {
  double b = 0;
  int sloty;
  if (w.OpcjaB == 1) {
    ZarysBelkiSpawanej(st, w, P, b);
    sloty = 13;
  } else if (w.Wariant == 0 || w.Wariant == 13) {
    ZarysDwuteownikaNormalnego(st, w, P, b);
    sloty = 31;
  } else {
    ZarysDwuteownikaRownoleglego(st, w, P, b);
    sloty = 23;
  }
  if (P.Opis.dlugosc == 0) return;
  double h = Wym(st, 0), tw = Wym(st, 2), tf = Wym(st, 3);
  std::string nazwa = Opis(P);
  double Jt1 = P.Jt, d, e, k;
  RozstawyZestawu(st, w, d, e, k);
  PowielCzesci(st, 2);
  int uklad = w.OpcjaC;
  if (uklad == 1) {
    Umiesc(st, 1, false, 0, -b / 2, 0);
    Umiesc(st, 2, false, 0, b / 2, 0);
    UstawOpis(P, "Sk " + nazwa);
  } else if (uklad == 3) {
    Umiesc(st, 2, false, 90, 0, 0);
    UstawOpis(P, "+ " + nazwa);
  } else {
    Minimum(st, d, b, true);
    UmiescObok(st, 0, d);
    UstawOpis(P, "2x" + nazwa + "/" + TekstRozstawu(st, w, 3, true));
  }
  Zlozone(st, P, true);
  if (uklad == 1) {
    P.Avx *= 2;
    P.Avy *= 2;
    P.Jt = 4 * std::pow((h - tf) * b, 2) / (2 * (h - tf) / tw + 2 * b / tf) / 10000;
    P.Wt = 2 * (h - tf) * b * tw / 1000;
    P.Ivx = 2 * tw * h * h * h / 120000;
    P.Ivy = 16 * tf * b * b * b / 120000;
    LinieDoDrugiejCzesci(st, sloty);
  } else if (uklad == 3) {
    P.A -= tw * tw / 100;
    P.Avx = P.Avx + P.Avy;
    P.Avy = P.Avx;
    P.Jt = 2 * Jt1;
    P.Wt *= 2;
    P.Ivx = tw * h * h * h / 120000;
    P.Ivy = P.Ivx;
  } else {
    P.Avx *= 2;
    P.Avy *= 2;
    P.Jt = 2 * Jt1;
    P.Wt *= 2;
    P.Ivx = 2 * tw * h * h * h / 120000;
    P.Ivy = 4 * tf * b * b * b / 120000;
    int a = sloty == 13 ? 6 : sloty == 31 ? 15 : 11;
    // Midpoints of the two webs: welded 6-7 and 19-20, PN 15-16 and 46-47, wide-flange 11-12 and 34-35.
    DodajLinie(st, 1, a, a + 1, a + sloty, a + sloty + 1, -15, d);
  }
  Element(st, 0).Parametry = P;
}

void ZestawCeownikow(TStanSekvio& st, TWyborPrzekroju w, Parametry& P) {
  double b = 0;
  int sloty;
  if (w.OpcjaB != 0) {
    if (w.Wariant == 2) {
      ZarysCeownikaCzterogietego(st, w, P, b);
      sloty = 37;
    } else {
      ZarysCeownikaGietego(st, w, P, b);
      sloty = 21;
    }
  } else if (w.Wariant == 2 || w.Wariant == 3) {
    ZarysCeownikaRownoleglego(st, w, P, b);
    sloty = 13;
  } else {
    ZarysCeownikaNormalnego(st, w, P, b);
    sloty = 17;
  }
  if (P.Opis.dlugosc == 0) return;
  double h = Wym(st, 0), tw = Wym(st, 2), tf = Wym(st, 3), e1 = st.OstatniProfil.xS;
  std::string nazwa = Opis(P);
  double Jt1 = P.Jt, d, e, k;
  RozstawyZestawu(st, w, d, e, k);
  PowielCzesci(st, 2);
  int uklad = w.OpcjaC;
  if (uklad == 1) {
    Umiesc(st, 1, false, 0, -b, 0);
    Umiesc(st, 2, false, 180, b, 0);
    UstawOpis(P, "Sk " + nazwa);
  } else if (uklad == 3) {
    Minimum(st, d, 0, true);
    Umiesc(st, 1, false, 0, d / 2, 0);
    Umiesc(st, 2, false, 180, -d / 2, 0);
    UstawOpis(P, "2x" + nazwa + "/" + TekstRozstawu(st, w, 3, true));
  } else {
    Minimum(st, d, 2 * b, true);
    Umiesc(st, 1, false, 0, -d / 2, 0);
    Umiesc(st, 2, false, 180, d / 2, 0);
    UstawOpis(P, "2x" + nazwa + "/" + TekstRozstawu(st, w, 3, true));
  }
  Zlozone(st, P, true);
  P.Avx *= 2;
  P.Avy *= 2;
  if (uklad == 1) {
    P.Jt = 4 * std::pow((h - tf) * (2 * b - tw), 2) / (2 * (h - tf) / tw + 2 * (2 * b - tw) / tf) / 10000;
    P.Wt = 2 * (h - tf) * (2 * b - tw) * tw / 1000;
    P.Ivx = 2 * tw * h * h * h / 120000;
    P.Ivy = 16 * tf * b * b * b / 120000;
    LinieDoDrugiejCzesci(st, sloty);
  } else {
    P.Jt = 2 * Jt1;
    P.Wt *= 2;
    P.Ivx = 2 * tw * h * h * h / 120000;
    P.Ivy = 4 * (tf * b * b * b / 12 + (b / 2 - e1) * (b / 2 - e1) * b * tf) / 10000;
    if (st.LinieWymiarowe.size() >= 2) st.LinieWymiarowe[1].Wartosc *= 2;
    DodajLinie(st, 1, 1, 0, 1 + sloty, 0, -15, d);
  }
  Element(st, 0).Parametry = P;
}

void PoprawWymiaryZestawuKatownikow(TStanSekvio& st, double t) {
  const Rekord& e0 = Element(st, 0);
  int sloty = e0.LiczbaPunktow;
  double dodatek = e0.KodyRodzaju[4] != 0 ? t : 2 * t / 3;  // cold-formed: t, rolled: 2t/3
  for (std::size_t i = 0; i < st.LinieWymiarowe.size() && i < 2; ++i) {
    st.LinieWymiarowe[i].Wartosc += dodatek;
    st.LinieWymiarowe[i].PunktB += sloty;
  }
}

namespace {
// The single angle of a set: rolled or cold-formed; returns false when missing.
bool Katownik(TStanSekvio& st, const TWyborPrzekroju& w, Parametry& P, bool rowny, double& b, double& t, double& h) {
  if (w.OpcjaB != 0) {
    ZarysKatownikaGietego(st, w, P, b, t, h);
  } else if (rowny) {
    ZarysKatownikaRownoramiennego(st, w, P, b, t);
    h = b;
  } else {
    ZarysKatownikaNierownoramiennego(st, w, P, b, t, h);
  }
  return P.Opis.dlugosc != 0;
}
}  // namespace

void ZestawKatownikowRownych(TStanSekvio& st, TWyborPrzekroju w, Parametry& P) {
  double b = 0, t = 0, h = 0;
  if (!Katownik(st, w, P, true, b, t, h)) return;
  bool giety = w.OpcjaB != 0;
  double e1 = P.xS;
  std::string nazwa = Opis(P);
  double d, e, k;
  RozstawyZestawu(st, w, d, e, k);
  int uklad = w.OpcjaC;
  int n = (uklad == 6 || uklad == 7) ? 4 : 2;
  PowielCzesci(st, n);
  std::string sd, se;
  switch (uklad) {
    case 1: {
      double s = giety ? b + t : b + 2 * t / 3;
      Umiesc(st, 2, false, 180, s, s);
      break;
    }
    case 2:
      Minimum(st, d, 2 * b, true);
      Umiesc(st, 1, false, -180, d / 2, 0);
      Umiesc(st, 2, false, -90, -d / 2, 0);
      break;
    case 3:
      Minimum(st, d, 0, true);
      Umiesc(st, 2, false, -90, d / 2, 0);
      Umiesc(st, 1, false, -180, -d / 2, 0);
      break;
    case 4:
      Umiesc(st, 1, false, -90, d / 2, -e / 2);
      Umiesc(st, 2, false, 90, -d / 2, e / 2);
      break;
    case 5:
      Minimum(st, d, b, true);
      Umiesc(st, 2, false, -180, d / 2, -e / 2);
      Umiesc(st, 1, false, 0, -d / 2, e / 2);
      break;
    case 6:
      Minimum(st, d, 2 * b, true);
      Minimum(st, e, 2 * b, false);
      Umiesc(st, 1, false, 0, -d / 2, -e / 2);
      Umiesc(st, 2, false, 90, d / 2, -e / 2);
      Umiesc(st, 3, false, 180, d / 2, e / 2);
      Umiesc(st, 4, false, -90, -d / 2, e / 2);
      break;
    case 7:
      Minimum(st, d, 0, true);
      Minimum(st, e, 0, false);
      Umiesc(st, 1, false, 0, d / 2, e / 2);
      Umiesc(st, 2, false, 90, -d / 2, e / 2);
      Umiesc(st, 3, false, 180, -d / 2, -e / 2);
      Umiesc(st, 4, false, -90, d / 2, -e / 2);
      break;
  }
  sd = TekstRozstawu(st, w, 3, true);
  se = TekstRozstawu(st, w, 4, false);
  std::string opis = (n == 4 ? "4x" : "2x") + nazwa;
  if (uklad == 2 || uklad == 3) opis += "/" + sd;
  if (uklad >= 4) opis += "/" + sd + "/" + se;
  UstawOpis(P, opis);
  double Jt1 = P.Jt, Wt1 = P.Wt;
  Zlozone(st, P, false);
  P.Avx *= n;
  P.Avy *= n;
  double Iv = (b / 2 - e1) * (b / 2 - e1) * b * t + t * b * b * b / 12;
  if (uklad == 1) {
    P.Jt = 4 * (b * b) * (b * b) / (4 * b / t) / 10000;
    P.Wt = 2 * b * b * t / 1000;
    P.Ivx = 2 * t * b * b * b / 120000;
    PoprawWymiaryZestawuKatownikow(st, t);
  } else if (uklad == 6 && d == 2 * b && e == 2 * b) {
    double s = 2 * b - t;
    P.Jt = 4 * std::pow(s, 4) / (4 * s / t) / 10000;
    P.Wt = 2 * s * s * t / 1000;
    P.Ivx = n * Iv / 10000;
  } else {
    P.Jt = n * Jt1;
    P.Wt = n * Wt1;
    P.Ivx = n * Iv / 10000;
  }
  P.Ivy = P.Ivx;
  Element(st, 0).Parametry = P;
}

void ZestawKatownikowNierownych(TStanSekvio& st, TWyborPrzekroju w, Parametry& P) {
  double b = 0, t = 0, h = 0;
  if (!Katownik(st, w, P, false, b, t, h)) return;
  bool giety = w.OpcjaB != 0;
  // e1 along the leg b (x), e2 along the leg h (y), both from the heel.
  double e1 = P.xS, e2 = P.yS;
  std::string nazwa = Opis(P);
  double Avx1 = P.Avx, Avy1 = P.Avy, Jt1 = P.Jt, Wt1 = P.Wt;
  double d, e, k;
  RozstawyZestawu(st, w, d, e, k);
  int uklad = w.OpcjaC;
  int n = uklad >= 10 ? 4 : 2;
  PowielCzesci(st, n);
  switch (uklad) {
    case 1:
      if (giety)
        Umiesc(st, 2, false, 180, b + t, h + t);
      else
        Umiesc(st, 2, false, 180, b + 2 * t / 3, h + 2 * t / 3);
      break;
    case 2:
      Minimum(st, d, 2 * h, true);
      Umiesc(st, 1, true, 90, d / 2, 0);
      Umiesc(st, 2, false, -90, -d / 2, 0);
      break;
    case 3:
      Minimum(st, d, 2 * b, true);
      Umiesc(st, 1, false, -180, d / 2, 0);
      Umiesc(st, 2, true, -180, -d / 2, 0);
      break;
    case 4:
      Minimum(st, d, 0, true);
      Umiesc(st, 1, false, -90, d / 2, 0);
      Umiesc(st, 2, true, 90, -d / 2, 0);
      break;
    case 5:
      Minimum(st, d, 0, true);
      Umiesc(st, 1, true, -180, d / 2, 0);
      Umiesc(st, 2, false, -180, -d / 2, 0);
      break;
    case 6:
      Minimum(st, d, -h, true);
      Minimum(st, e, -b, false);
      Umiesc(st, 1, false, -90, d / 2, -e / 2);
      Umiesc(st, 2, false, 90, -d / 2, e / 2);
      break;
    case 7:
      Minimum(st, d, -h, true);
      Minimum(st, e, -h, false);
      Umiesc(st, 1, false, -90, d / 2, -e / 2);
      Umiesc(st, 2, true, 0, -d / 2, e / 2);
      break;
    case 8:
      Minimum(st, d, -h, true);
      Minimum(st, e, -b, false);
      Umiesc(st, 1, true, 90, d / 2, -e / 2);
      Umiesc(st, 2, true, -90, -d / 2, e / 2);
      break;
    case 9:
      Minimum(st, d, -b, true);
      Minimum(st, e, -h, false);
      Umiesc(st, 1, false, -180, d / 2, -e / 2);
      Umiesc(st, 2, false, 0, -d / 2, e / 2);
      break;
    case 10:
      Minimum(st, d, 2 * h, true);
      Minimum(st, e, 2 * b, false);
      Umiesc(st, 1, true, 90, d / 2, e / 2);
      Umiesc(st, 2, false, -90, -d / 2, e / 2);
      Umiesc(st, 3, true, -90, -d / 2, -e / 2);
      Umiesc(st, 4, false, 90, d / 2, -e / 2);
      break;
    case 11:
      Minimum(st, d, 0, true);
      Minimum(st, e, 0, false);
      Umiesc(st, 1, false, 0, d / 2, e / 2);
      Umiesc(st, 2, true, 0, -d / 2, e / 2);
      Umiesc(st, 3, false, 180, -d / 2, -e / 2);
      Umiesc(st, 4, true, 180, d / 2, -e / 2);
      break;
  }
  std::string opis = (n == 4 ? "4x" : "2x") + nazwa;
  if (uklad >= 2 && uklad <= 5) opis = Sklej(opis, "/", TekstRozstawu(st, w, 3, true));
  if (uklad >= 6) opis = Sklej(opis, "/", TekstRozstawu(st, w, 3, true), "/", TekstRozstawu(st, w, 4, false));
  UstawOpis(P, opis);
  Zlozone(st, P, false);
  if (uklad == 2 || uklad == 4 || uklad == 6 || uklad == 8) {
    P.Avx = 2 * Avy1;
    P.Avy = 2 * Avx1;
  } else if (uklad == 7) {
    P.Avx = P.Avy = Avx1 + Avy1;
  } else {
    P.Avx = n * Avx1;
    P.Avy = n * Avy1;
  }
  bool zamknieta10 = uklad == 10 && d == 2 * h && e == 2 * b;
  if (uklad == 1) {
    P.Jt = 4 * (h * b) * (h * b) / ((2 * h + 2 * b) / t) / 10000;
    P.Wt = 2 * h * b * t / 1000;
  } else if (zamknieta10) {
    double s1 = 2 * b - t, s2 = 2 * h - t;
    P.Jt = 4 * (s1 * s2) * (s1 * s2) / (2 * s1 / t + 2 * s2 / t) / 10000;
    P.Wt = 2 * s1 * s2 * t / 1000;
  } else {
    P.Jt = n * Jt1;
    P.Wt = n * Wt1;
  }
  double Ib = 2 * ((b / 2 - e1) * (b / 2 - e1) * b * t + t * b * b * b / 12) / 10000;
  double Ih = 2 * ((h / 2 - e2) * (h / 2 - e2) * h * t + t * h * h * h / 12) / 10000;
  switch (uklad) {
    case 1: case 3: case 5: case 9: P.Ivx = Ih; P.Ivy = Ib; break;
    case 2: case 4: case 6: case 8: P.Ivx = Ib; P.Ivy = Ih; break;
    case 7: P.Ivx = P.Ivy = (Ib + Ih) / 2; break;
    case 10: P.Ivx = 2 * Ib; P.Ivy = 2 * Ih; break;
    case 11: P.Ivx = 2 * Ih; P.Ivy = 2 * Ib; break;
  }
  if (uklad == 1) PoprawWymiaryZestawuKatownikow(st, t);
  Element(st, 0).Parametry = P;
}

void ZestawRurOkraglych(TStanSekvio& st, TWyborPrzekroju w, Parametry& P) {
  double D = 0;
  ZarysRuryOkraglej(st, w, P, D);
  if (Element(st, 0).LiczbaPunktow == 0) return;
  std::string nazwa = Opis(P);
  double d, e, k;
  RozstawyZestawu(st, w, d, e, k);
  int uklad = w.OpcjaC;
  int n = uklad == 1 ? 2 : uklad == 4 ? 4 : 3;
  PowielCzesci(st, n);
  Minimum(st, d, D, true);
  double pion = 0;
  if (uklad == 1) {
    UmiescObok(st, 0, d);
  } else if (uklad == 4) {
    Minimum(st, e, D, false);
    UmiescWNarozach(st, d, e);
    pion = e;
  } else {
    if (uklad == 3) {
      Minimum(st, e, D, false);
      pion = e;
    } else {
      pion = 0.866 * d;
    }
    UmiescObok(st, 0, d);
    Umiesc(st, 3, false, 0, 0, pion);
  }
  std::string opis = Sklej(std::to_string(n), "x", nazwa, "/", TekstRozstawu(st, w, 3, true));
  if (uklad != 1) opis = Sklej(opis, "/", TekstRozstawu(st, w, 4, false));
  UstawOpis(P, opis);
  const TJednaRura r = ZlozZestawRur(st, P, n);
  P.Ivx = n * r.Ivx;
  P.Ivy = P.Ivx;
  P.JtPN = 0;
  int sloty = Element(st, 0).LiczbaPunktow, otwor = Element(st, 0).LiczbaPunktowOtworu, naCzesc = sloty + otwor;
  st.LinieWymiarowe.clear();
  DodajLinie(st, 1, 1, 0, 1 + naCzesc, 0, 150, d);
  if (uklad != 1) DodajLinie(st, 0, 1, 0, 1 + 2 * naCzesc, 0, 150, pion);
  Element(st, 0).Parametry = P;
}

void ZestawRurKwadratowych(TStanSekvio& st, TWyborPrzekroju w, Parametry& P) {
  double b = 0, h = 0;
  ZarysRuryProstokatnej(st, w, P, b, h);
  if (P.Opis.dlugosc == 0 || Element(st, 0).LiczbaPunktow == 0) return;
  std::string nazwa = Opis(P);
  double d, e, k;
  RozstawyZestawu(st, w, d, e, k);
  int n = w.OpcjaC == 2 ? 4 : 2;
  PowielCzesci(st, n);
  Minimum(st, d, b, true);
  if (n == 2) {
    UmiescObok(st, 0, d);
    UstawOpis(P, "2x" + nazwa + "/" + TekstRozstawu(st, w, 3, true));
  } else {
    Minimum(st, e, b, false);
    UmiescWNarozach(st, d, e);
    UstawOpis(P, "4x" + nazwa + "/" + TekstRozstawu(st, w, 3, true) + "/" + TekstRozstawu(st, w, 4, false));
  }
  const TJednaRura r = ZlozZestawRur(st, P, n);
  P.Ivx = n * r.Ivx;
  P.Ivy = P.Ivx;
  st.LinieWymiarowe.clear();
  int naCzesc = Element(st, 0).LiczbaPunktow + Element(st, 0).LiczbaPunktowOtworu;
  DodajLinie(st, 1, 1, 0, 1 + naCzesc, 0, -200, d);
  Element(st, 0).Parametry = P;
}

void ZestawRurProstokatnych(TStanSekvio& st, TWyborPrzekroju w, Parametry& P) {
  double b = 0, h = 0;
  ZarysRuryProstokatnej(st, w, P, b, h);
  if (P.Opis.dlugosc == 0 || Element(st, 0).LiczbaPunktow == 0) return;
  std::string nazwa = Opis(P);
  double d, e, k;
  RozstawyZestawu(st, w, d, e, k);
  int uklad = w.OpcjaC;
  int n = uklad == 3 ? 4 : 2;
  PowielCzesci(st, n);
  if (uklad == 2) {
    Minimum(st, d, h, true);
    UmiescObok(st, 90, d);
  } else if (uklad == 3) {
    Minimum(st, d, b, true);
    Minimum(st, e, h, false);
    UmiescWNarozach(st, d, e);
  } else {
    Minimum(st, d, b, true);
    UmiescObok(st, 0, d);
  }
  std::string opis = Sklej(n == 4 ? "4x" : "2x", nazwa, "/", TekstRozstawu(st, w, 3, true));
  if (uklad == 3) opis = Sklej(opis, "/", TekstRozstawu(st, w, 4, false));
  UstawOpis(P, opis);
  const TJednaRura r = ZlozZestawRur(st, P, n);
  if (uklad == 2) {
    P.Ivx = 2 * r.Ivy;
    P.Ivy = 2 * r.Ivx;
  } else {
    P.Ivx = n * r.Ivx;
    P.Ivy = n * r.Ivy;
  }
  st.LinieWymiarowe.clear();
  int naCzesc = Element(st, 0).LiczbaPunktow + Element(st, 0).LiczbaPunktowOtworu;
  DodajLinie(st, 1, 1, 0, 1 + naCzesc, 0, -200, d);
  Element(st, 0).Parametry = P;
}

}  // namespace qd6::sekvio
