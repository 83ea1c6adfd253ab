// The results picture of the RC member calculator and its read-out. The
// layout follows fixed fractions of the canvas: the elevation in the upper
// part (the member scaled to 0.93 of the width, or to a third of the height
// by its depth), the bar runs in bands above and below it, the cross-section,
// materials and take-off in the lower part.
#include "results/design/kalkulator/rysunek_wynikow.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qd6::zelbet {

namespace {
constexpr double Stal = 7850;  // kg/m³
std::size_t URysunku(int i) { return static_cast<std::size_t>(i); }
}  // namespace

std::string KlasaStali(double fyd) {
  if (fyd == 190000) return "0";
  if (fyd == 210000) return "I";
  if (fyd == 310000) return "II";
  if (fyd == 350000) return "III";
  if (fyd == 420000) return "IIIN";
  return "";
}

TWynikiKalkulatora MigawkaWynikow(const TKalkulator& k) {
  TWynikiKalkulatora w;
  w.RodzajPreta = k.RodzajPreta;
  w.LiczbaPrzesel = std::clamp<std::int32_t>(k.LiczbaPrzesel, 0, LiczbaMiejscMax - 1);
  w.KoniecPrzesla = k.KoniecPrzesla;
  w.OstatnieMiejscePrzesla = k.OstatnieMiejscePrzesla;
  w.PolozeniaMiejsc = k.PolozeniaMiejsc;
  w.PrzekrojZelbetowy = k.PrzekrojZelbetowy;
  w.Beton = k.Beton;
  w.StalPodluzna = k.StalPodluzna;
  w.StalPoprzeczna = k.StalPoprzeczna;
  w.ParametrySGU = k.ParametrySGU;
  // The point buffers of every span in order, up to the first span without.
  for (auto* zbior : {&w.PunktyRobocze, &w.PunktyWyniku, &w.PunktyWynikuY, &w.PunktySkrecania})
    zbior->assign(URysunku(w.LiczbaPrzesel + 1), {});
  for (int i = 1; i <= w.LiczbaPrzesel; ++i) {
    if (k.PunktyRobocze[URysunku(i)].size() < PunktowPrzesla) break;
    w.PunktyRobocze[URysunku(i)] = k.PunktyRobocze[URysunku(i)];
    w.PunktyWyniku[URysunku(i)] = k.PunktyWyniku[URysunku(i)];
    w.PunktyWynikuY[URysunku(i)] = k.PunktyWynikuY[URysunku(i)];
    w.PunktySkrecania[URysunku(i)] = k.PunktySkrecania[URysunku(i)];
  }
  w.GrupaM = k.GrupaM;
  w.GrupaMs = k.GrupaMs;
  w.GrupaT = k.GrupaT;
  w.GrupaN = k.GrupaN;
  w.GrupaU = k.GrupaU;
  w.GrupaTyWej = k.GrupaTyWej;
  w.GrupaTz = k.GrupaTz;
  w.SilyKombinacji = k.SilyKombinacji;
  w.UgiecieGraniczne = k.UgiecieGraniczne;
  w.XUgiecia = k.XUgiecia;
  w.XMaxUgieciaWzgl = k.XMaxUgieciaWzgl;
  w.UgiecieObliczone = k.UgiecieObliczone;
  w.WspWyboczeniaZ = k.WspWyboczeniaZ;
  w.WspWyboczeniaY = k.WspWyboczeniaY;
  w.MimosrodNiezamZ = k.MimosrodNiezamZ;
  w.MimosrodNiezamY = k.MimosrodNiezamY;
  const TOpcjeKalkulatora& o = k.Opcje;
  w.ProcentDoPodpory = o.ProcentDoPodpory;
  w.GrupyGora = std::clamp(o.GrupyGora, 1, GrupMax);
  w.GrupyDolem = std::clamp(o.GrupyDolem, 1, GrupMax);
  w.PodzialyOdcinka = o.PodzialyOdcinka;
  w.KatKrzyzulcow = o.KatKrzyzulcow;
  w.RozmiescPrety = o.RozmiescPrety;
  w.SguRysy = o.SguRysy;
  w.SguUgiecie = o.SguUgiecie;
  w.SgnSkrecanie = o.SgnSkrecanie;
  w.CharakterystyczneCalkowite = o.CharakterystyczneCalkowite;
  w.SilyKrawedziowe = o.SilyKrawedziowe;
  w.StropGestozebrowy = o.StropGestozebrowy;
  w.PrzypadekSciskania = k.PrzypadekSciskania;
  w.TytulElementu = k.TytulElementu;
  return w;
}

TRysunekWynikow::TRysunekWynikow(TWynikiKalkulatora wyniki, const TFunkcjeStrakon& f) : W(std::move(wyniki)), F(f) {
  G.LiczbaPrzesel = W.LiczbaPrzesel;
  G.KoniecPrzesla = W.KoniecPrzesla;
  G.ProcentDoPodpory = W.ProcentDoPodpory;
  G.GrupyDolem = W.GrupyDolem;
  G.GrupyGora = W.GrupyGora;
  G.PodzialyOdcinka = W.PodzialyOdcinka;
  G.StropGestozebrowy = W.StropGestozebrowy;
  G.PrzypadekSciskania = W.PrzypadekSciskania;
  const int n = W.LiczbaPrzesel;
  ObszaryPrzesel.assign(URysunku(n + 1), {0.0, 0.0});
  for (int i = 1; i <= n; ++i) {
    const TBuforPunktow& p = W.PunktyWyniku[URysunku(i)];
    if (p.size() >= PunktowPrzesla) ObszaryPrzesel[URysunku(i)] = {p[0].X, p[25].X};
  }
  // A snapshot without the spans' ends or places has no member: the picture
  // stays empty (its length 0 leaves no scale to draw with).
  const int ostatnie = W.OstatnieMiejscePrzesla.size() > URysunku(n)
                           ? std::clamp(R(W.OstatnieMiejscePrzesla[URysunku(n)]) - 1, 0, LiczbaMiejscMax - 1)
                           : 0;
  if (W.KoniecPrzesla.size() <= URysunku(n) || W.PolozeniaMiejsc.size() <= URysunku(ostatnie)) {
    UstawWidok(1);
    return;
  }
  const TPolozenieMiejsca& pierwsze = W.PolozeniaMiejsc[0];
  DlugoscRysunku = W.KoniecPrzesla[URysunku(n)];
  if (pierwsze.PodporaLewa > 0) DlugoscRysunku += pierwsze.PodporaLewa;
  if (W.PolozeniaMiejsc[URysunku(ostatnie)].PodporaPrawa > 0) DlugoscRysunku += W.PolozeniaMiejsc[URysunku(ostatnie)].PodporaPrawa;
  d0_ = pierwsze.PodporaLewa > 0 ? pierwsze.PodporaLewa : 0.0;
  UstawWidok(1);
}

bool TRysunekWynikow::JestDrugiWidok() const {
  return W.RodzajPreta == 1 ? W.SgnSkrecanie : W.PrzypadekSciskania == 0;
}

void TRysunekWynikow::UstawWidok(int widok) {
  Widok = widok == 2 && JestDrugiWidok() ? 2 : 1;
  const std::vector<TBuforPunktow>& zrodlo =
      Widok == 1 ? W.PunktyWyniku : (W.RodzajPreta == 1 ? W.PunktySkrecania : W.PunktyWynikuY);
  for (int i = 1; i <= W.LiczbaPrzesel; ++i) W.PunktyRobocze[URysunku(i)] = zrodlo[URysunku(i)];
}

// ---------------------------------------------------------------- layout ---

int TRysunekWynikow::Xp(double a) const { return PoczatekX + R(Skala * (a + d0_)); }
int TRysunekWynikow::Yd() const { return GoraBelki + R(Skala * W.PrzekrojZelbetowy.H); }

void TRysunekWynikow::Uklad(ui::Canvas& c, int Wc, int Hc) {
  W_ = Wc;
  Hc_ = Hc;
  c.Font.Size = cel_.RozmiarCzcionki();
  const double H = W.PrzekrojZelbetowy.H;
  Pasmo1 = Hc / 3;
  Pasmo3 = Hc - 2 * (Hc / 3);
  Skala = DlugoscRysunku > 0 ? R(0.93 * Wc / DlugoscRysunku) : 0;
  if (H > 0 && Pasmo1 / H < Skala) Skala = R(Pasmo1 / H);
  PoczatekX = R(Wc - Skala * DlugoscRysunku) / 2;
  GoraBelki = R(0.63 * Hc - Skala * H) / 2 + cel_.Przesuniecie;
}

// ------------------------------------------------------------- elevation ---

void TRysunekWynikow::RysujElewacje(ui::Canvas& c) {
  G.ZerujTabliceGrup();
  ObjetoscStaliDolnej = ObjetoscStaliGornej = ObjetoscStrzemion = 0;
  const ui::PenStyle styl = c.Pen.Style;
  const int Hc = Hc_, yd = Yd();
  const int gruby = R(0.004 * Hc), cienki = R(0.002 * Hc);
  c.Pen.Width = gruby;
  c.Rectangle(PoczatekX, GoraBelki, PoczatekX + R(Skala * DlugoscRysunku), yd);
  const int n = W.LiczbaPrzesel;
  const int miejsca = std::clamp(R(W.OstatnieMiejscePrzesla[URysunku(n)]), 0, LiczbaMiejscMax);
  auto Os = [&](int x) {
    c.Pen.Style = ui::psDashDot;
    c.Pen.Width = cienki;
    c.MoveTo(x, yd + R(0.06 * Hc));
    c.LineTo(x, GoraBelki - R(0.04 * Hc));
    c.Pen.Style = styl;
  };
  for (int k = 0; k < miejsca; ++k) {
    const TPolozenieMiejsca& m = W.PolozeniaMiejsc[URysunku(k)];
    const double l = std::max(m.PodporaLewa, 0.0), r = std::max(m.PodporaPrawa, 0.0);
    if (W.RodzajPreta == 1) {
      if (m.PodporaLewa > 0 || m.PodporaPrawa > 0) {
        // A support with a width: its faces below the member, the member's
        // bottom edge wiped over it, its axis.
        c.Pen.Width = gruby;
        const int xa = Xp(m.X - l), xb = Xp(m.X + r);
        for (int x : {xa, xb}) {
          c.MoveTo(x, yd);
          c.LineTo(x, yd + R(0.04 * Hc));
        }
        c.FillRect(ui::Rect(xa + 1, yd - gruby, xb, yd + gruby));
        Os(Xp(m.X));
      } else if (m.PodporaLewa == 0 && m.PodporaPrawa == 0) {
        c.Pen.Width = gruby;
        const int x = Xp(m.X), b = R(0.012 * W_), h = R(0.025 * Hc);
        c.Polygon({{x, yd}, {x + b, yd + h}, {x - b, yd + h}});
        Os(x);
      }
    } else if (m.PodporaLewa >= 0 || m.PodporaPrawa >= 0) {
      // A floor of the column: short stubs at its faces, top and bottom.
      c.Pen.Width = cienki;
      c.Pen.Style = ui::psDash;
      for (int x : {Xp(m.X - l), Xp(m.X + r)}) {
        c.MoveTo(x, yd);
        c.LineTo(x, yd + R(0.04 * Hc));
        c.MoveTo(x, GoraBelki);
        c.LineTo(x, GoraBelki - R(0.04 * Hc));
      }
      c.Pen.Style = styl;
    }
  }
  if (W.RodzajPreta == 1) {
    const TPrzekrojZelbetowy& p = W.PrzekrojZelbetowy;
    c.Pen.Width = cienki;
    c.Pen.Style = ui::psDash;
    const int x1 = PoczatekX, x2 = PoczatekX + R(Skala * DlugoscRysunku);
    for (double h : {p.Hg > 0 ? p.Hg : -1.0, p.Hd > 0 ? p.H - p.Hd : -1.0}) {
      if (h < 0) continue;
      c.MoveTo(x1, GoraBelki + R(Skala * h));
      c.LineTo(x2, GoraBelki + R(Skala * h));
    }
  }
  c.Pen.Width = cienki;
  c.Pen.Style = styl;
}

// ------------------------------------------------------------------ bars ---

void TRysunekWynikow::RysujPrzebieg(ui::Canvas& c, double xa, double xb, int y, int liczba, double fi,
                                    bool etykietaX, double& objetosc) {
  const double Lb = xb - xa;
  if (!(Lb > 0.01)) return;
  const int x1 = Xp(xa) + R(0.005 * W_), x2 = Xp(xb) - R(0.005 * W_);
  c.MoveTo(x1, y);
  c.LineTo(x2, y);
  const char s = cel_.Separator;
  const std::string t = std::to_string(liczba) + "#" + Stale(1000 * fi, 0, s) + "; L=" + Stale(1000 * Lb, 0, s) + "mm";
  const int lewa = (x1 + x2) / 2 - c.TextWidth(t) / 2;
  c.TextOut(lewa, y - R(0.005 * Hc_) - c.TextHeight(t), t);
  if (etykietaX) {
    const ui::Color kolor = c.Font.Color;
    c.Font.Color = ui::clTeal;
    c.TextOut(lewa - R(Skala * Lb / 2), y + R(0.005 * Hc_), "[x=" + Stale(xa, 2, s) + "m]");
    c.Font.Color = kolor;
  }
  objetosc += liczba * Lb * std::numbers::pi * fi * fi / 4;
}

void TRysunekWynikow::RysujPretyDolnePrzesel(ui::Canvas& c) {
  c.Pen.Width = R(0.006 * Hc_);
  const int yd = Yd(), krok = Pasmo3 / 5;
  const double fi = W.PrzekrojZelbetowy.FiD;
  for (int i = 1; i <= W.LiczbaPrzesel; ++i) {
    const TBuforPunktow& p = W.PunktyRobocze[URysunku(i)];
    if (p.size() < PunktowPrzesla || URysunku(i) >= G.GrupyPrzesla.size()) continue;
    if (p[0].LiczbaDolnych > 0 && std::fabs(p[25].X - p[0].X) > 0.01) {
      c.MoveTo(Xp(p[0].X) + R(0.005 * W_), yd - R(0.01 * Hc_));
      c.LineTo(Xp(p[25].X) - R(0.005 * W_), yd - R(0.01 * Hc_));
    }
    const TGrupyPunktow& t = G.GrupyPrzesla[URysunku(i)];
    int linia = 0;
    for (int g = 0; g < W.GrupyDolem; ++g) {
      const auto& wg = t[URysunku(g)];
      const int ng = *std::max_element(wg.begin(), wg.end());
      for (int j = 0; j < PunktowPrzesla;) {
        if (wg[URysunku(j)] <= 0) {
          ++j;
          continue;
        }
        int k = j;
        while (k + 1 < PunktowPrzesla && wg[URysunku(k + 1)] > 0) ++k;
        const double xa = p[URysunku(j)].X, xb = p[URysunku(k)].X;
        const bool wewnatrz = xa > ObszaryPrzesel[URysunku(i)][0] && xb < ObszaryPrzesel[URysunku(i)][1];
        RysujPrzebieg(c, xa, xb, yd + linia * krok + R(0.1 * Hc_), ng, fi, wewnatrz, ObjetoscStaliDolnej);
        ++linia;
        j = k + 1;
      }
    }
  }
}

void TRysunekWynikow::RysujPretyStref(ui::Canvas& c, const TStrefy& strefy, const TPunktyScalone& punkty,
                                      const std::vector<TGrupyStrefy>& grupy, int m, bool nad,
                                      std::vector<int> linie, double fi, double& objetosc) {
  c.Pen.Width = R(0.006 * Hc_);
  const int krok = Pasmo3 / 5, yd = Yd();
  const double koniec = W.KoniecPrzesla[URysunku(W.LiczbaPrzesel)];
  const int n = static_cast<int>(punkty.X.size());
  for (int z = 1; z <= strefy.Liczba && URysunku(z) < grupy.size(); ++z) {
    const double s = strefy.Poczatek[URysunku(z)], e = strefy.Koniec[URysunku(z)];
    if (e - s > 0.01)
      for (int y : linie) {
        c.MoveTo(Xp(s) + R(0.005 * W_), y);
        c.LineTo(Xp(e) - R(0.005 * W_), y);
      }
    int j1 = 0, j2 = -1;
    while (j1 < n && punkty.X[URysunku(j1)] != s) ++j1;
    for (int j = j1; j < n; ++j)
      if (punkty.X[URysunku(j)] == e) {
        j2 = j;
        break;
      }
    int linia = 0;
    for (int g = 0; g < m; ++g) {
      const std::vector<int>& wg = grupy[URysunku(z)][URysunku(g)];
      int ng = 0;
      for (int j = j1; j <= j2; ++j) ng = std::max(ng, wg[URysunku(j)]);
      for (int j = j1; j <= j2;) {
        if (wg[URysunku(j)] <= 0) {
          ++j;
          continue;
        }
        int k = j;
        while (k + 1 <= j2 && wg[URysunku(k + 1)] > 0) ++k;
        const double xa = punkty.X[URysunku(j)], xb = punkty.X[URysunku(k)];
        const int y = nad ? GoraBelki - linia * krok - R(0.1 * Hc_) : yd + linia * krok + R(0.1 * Hc_);
        RysujPrzebieg(c, xa, xb, y, ng, fi, xa > 0 && xb < koniec, objetosc);
        ++linia;
        j = k + 1;
      }
    }
  }
}

void TRysunekWynikow::RysujPretyDolneSlupa(ui::Canvas& c) {
  RysujPretyStref(c, G.StrefyDolne, G.PunktyDolne, G.GrupyStrefDolnych, W.GrupyDolem, false,
                  {Yd() - R(0.01 * Hc_)}, W.PrzekrojZelbetowy.FiD, ObjetoscStaliDolnej);
}

void TRysunekWynikow::RysujPretyGorneStref(ui::Canvas& c) {
  RysujPretyStref(c, G.StrefyGorne, G.PunktyGorne, G.GrupyStrefGornych, W.GrupyGora, true,
                  {GoraBelki + R(0.009 * Hc_)}, W.PrzekrojZelbetowy.FiG, ObjetoscStaliGornej);
}

void TRysunekWynikow::RysujPretySkretne(ui::Canvas& c) {
  RysujPretyStref(c, G.StrefyGorne, G.PunktyGorne, G.GrupyStrefGornych, W.GrupyDolem, true,
                  {GoraBelki + R(0.009 * Hc_), Yd() - R(0.01 * Hc_)}, W.PrzekrojZelbetowy.FiD, ObjetoscStaliGornej);
}

// -------------------------------------------------------------- stirrups ---

void TRysunekWynikow::RysujStrefyStrzemion(ui::Canvas& c) {
  c.Pen.Width = R(0.002 * Hc_);
  const TPrzekrojZelbetowy& p = W.PrzekrojZelbetowy;
  const int gora = GoraBelki + R(0.006 * Hc_), dol = Yd() - R(0.006 * Hc_);
  const char sep = cel_.Separator;
  for (int i = 1; i <= W.LiczbaPrzesel; ++i) {
    const TBuforPunktow& pk = W.PunktyRobocze[URysunku(i)];
    if (pk.size() < PunktowPrzesla || URysunku(i) >= G.RozstawPunktow.size()) continue;
    const auto& S = G.RozstawPunktow[URysunku(i)];
    int k0 = 0;
    double s = S[0];
    for (int krok = 0; k0 <= 24 && krok < 2 * PunktowPrzesla; ++krok) {
      int e1 = 25;
      for (int j = k0 + 1; j <= 24; ++j)
        if (S[URysunku(j)] != s) {
          e1 = j;
          break;
        }
      const int e = S[URysunku(e1)] > s ? e1 - 1 : e1;
      const double Lz = pk[URysunku(e)].X - pk[URysunku(k0)].X;
      if (s > 0 && s < 0.998) {
        int N = R(Lz / s);
        if (N * s > Lz) N -= 1;
        const double s1 = N > 0 ? Lz / N : Lz;
        for (int m = 0; m <= N; ++m) {
          const int x = Xp(pk[URysunku(k0)].X + m * s1);
          c.MoveTo(x, gora);
          c.LineTo(x, dol);
        }
        const int srodek = (Xp(pk[URysunku(k0)].X) + Xp(pk[URysunku(k0)].X + N * s1)) / 2;
        const std::string ts = Stale(1000 * s, 0, sep), tl = Stale(1000 * Lz, 0, sep);
        c.TextOut(srodek - c.TextWidth(ts) / 2, GoraBelki - R(0.006 * Hc_) - c.TextHeight(ts), ts);
        c.TextOut(srodek - c.TextWidth(tl) / 2, dol + R(0.0125 * Hc_), tl);
        ObjetoscStrzemion += (Lz / s) * ((p.Bw - 2 * p.Cd) + (p.H - 2 * p.Cd)) * p.Nw * std::numbers::pi * p.FiW * p.FiW / 4;
      }
      k0 = e;
      if (!(e1 == 25 && S[25] == s)) s = S[URysunku(e1)];
      if (e1 == 25 && e == 25) break;
    }
  }
}

// ---------------------------------------------------- section and blocks ---

void TRysunekWynikow::RysujPrzekrojPoprzeczny(ui::Canvas& c) {
  const int Hc = Hc_, q = cel_.Przesuniecie;
  const int A = R(0.18 * Hc), Xl = R(0.03 * W_), Yg = R(0.71 * Hc) + q;
  RysujPrzekrojZWymiarami(c, W.PrzekrojZelbetowy, Xl, Yg, A, A, R(0.006 * Hc), R(0.0015 * Hc), ui::clDefault,
                          cel_.Separator);
  const std::string t = "Przekrój poprzeczny";
  c.TextOut(R(Xl + A / 2.0 - c.TextWidth(t) / 2.0), R(0.65 * Hc) + q, t);
}

void TRysunekWynikow::RysujMaterialy(ui::Canvas& c) {
  const int Hc = Hc_, q = cel_.Przesuniecie;
  const char s = cel_.Separator;
  const int th = c.TextHeight("Ag"), krok = R(1.2 * th);
  const TPrzekrojZelbetowy& p = W.PrzekrojZelbetowy;
  int x = R(0.4 * W_), y = q + R(0.63 * Hc);
  c.TextOut(x, y, "Materiały");
  c.TextOut(x, y += 2 * th, "Beton: B" + Stale(W.Beton.FcCube / 1000, 0, s));
  c.TextOut(x, y += krok, "Stal (zbroj. podłużne): A-" + KlasaStali(W.StalPodluzna.Fyd));
  c.TextOut(x, y += krok, "Stal (zbroj. poprzeczne): A-" + KlasaStali(W.StalPoprzeczna.Fyd));
  c.TextOut(x, y += 2 * th, "Strzemiona #" + Ogolne(1000 * p.FiW, s) + " (" + Ogolne(p.Nw, s) + " gałęziowe)");

  x = R(0.67 * W_);
  y = q + R(0.63 * Hc);
  auto Wiersz = [&](int dy, const std::string& etykieta, double v, const char* jednostka) {
    y += dy;
    c.TextOut(x, y, etykieta);
    const std::string t = Stale(v, 2, s) + jednostka;
    c.TextOut(W_ - 30 - c.TextWidth(t), y, t);
  };
  c.TextOut(x, y, "Zużycie materiałów");
  Wiersz(2 * th, "Masa zbrojenia dolnego: ", ObjetoscStaliDolnej * Stal, "kg");
  Wiersz(krok, "Masa zbrojenia górnego: ", ObjetoscStaliGornej * Stal, "kg");
  Wiersz(krok, "Masa zbrojenia poprzecznego: ", ObjetoscStrzemion * Stal, "kg");
  Wiersz(krok, "Masa zbrojenia ogółem: ", (ObjetoscStaliDolnej + ObjetoscStaliGornej + ObjetoscStrzemion) * Stal,
         "kg");
  const double A = (p.H - p.Hg - p.Hd) * p.Bw + p.Hg * p.BeffG + p.Hd * p.BeffD;
  Wiersz(2 * th, "Objętość betonu: ", A * DlugoscRysunku, "m3");
}

void TRysunekWynikow::RysujZnacznik(ui::Canvas& c, int Hc, double x, char litera) {
  const ui::Pen pioro = c.Pen;
  const ui::Font czcionka = c.Font;
  c.Font.Color = ui::clBlue;
  c.Font.Size = 10;
  c.Pen.Color = ui::clBlue;
  c.Pen.Width = R(Hc / 245.0);
  const int xp = PoczatekX + R(Skala * (x + d0_));
  const int y1 = GoraBelki - R(Hc / 24.5), y2 = y1 - R(Hc / 49.0);
  c.MoveTo(xp, y1);
  c.LineTo(xp, y2);
  if (litera != 0) {
    const std::string t(1, litera);
    c.TextOut(xp - c.Pen.Width - c.TextWidth(t), y2 - R(0.3 * Hc / 49.0), t);
  }
  c.Pen = pioro;
  c.Font = czcionka;
}

// ------------------------------------------------------------- the view ---

void TRysunekWynikow::RysujWidok(ui::Canvas& c, int Wc, int Hc, const TCel& cel) {
  // The read-out works on the layout of the screen: a pass on paper or for
  // the clipboard leaves it as it was.
  const TCel celEkranu = cel_;
  const int uklad[7] = {Skala, PoczatekX, GoraBelki, Pasmo1, Pasmo3, W_, Hc_};
  cel_ = cel;
  RysujWszystko(c, Wc, Hc);
  if (!cel.Ekran) {
    cel_ = celEkranu;
    Skala = uklad[0], PoczatekX = uklad[1], GoraBelki = uklad[2], Pasmo1 = uklad[3], Pasmo3 = uklad[4];
    W_ = uklad[5], Hc_ = uklad[6];
  }
}

void TRysunekWynikow::RysujWszystko(ui::Canvas& c, int Wc, int Hc) {
  const TCel& cel = cel_;
  Uklad(c, Wc, Hc);
  const int q = cel.Przesuniecie;
  c.Pen.Width = R(0.002 * Hc);
  const bool belka = W.RodzajPreta == 1;
  if (!cel.Ekran) {
    std::string tytul = W.TytulElementu;
    if (belka)
      tytul += Widok == 1 ? " - Zginanie" : " - Skręcanie";
    else
      tytul += Widok == 1 ? " - Ściskanie mimośrodowe (Mz)" : " - Ściskanie mimośrodowe (My)";
    RamkaIStopka(c, Wc, Hc, q, tytul);
  }
  if (Skala <= 0) return;  // nothing to draw on a canvas without room
  UstawWidok(Widok);
  RysujElewacje(c);
  std::vector<TBuforPunktow>& r = W.PunktyRobocze;
  if (belka && Widok == 1) {
    G.GrupujPretyDolne(r);
    RysujPretyDolnePrzesel(c);
    G.GrupujPretyGorne(r);
    RysujPretyGorneStref(c);
    G.UstalRozstawStrzemion(r);
  } else if (belka) {
    G.GrupujPretySkretne(r);
    RysujPretySkretne(c);
    G.UstalRozstawStrzemionSkretnych(r);
  } else {
    G.GrupujPretyDolneSlupa(r);
    RysujPretyDolneSlupa(c);
    G.GrupujPretyGorneSlupa(r);
    RysujPretyGorneStref(c);
    G.UstalRozstawStrzemion(r);
  }
  RysujStrefyStrzemion(c);
  for (int s = 0; s < 26; ++s)
    if (Zajete[URysunku(s)]) RysujZnacznik(c, Hc, WybraneX[URysunku(s)], WybraneLitery[URysunku(s)]);
  c.Font.Size = cel.RozmiarCzcionki();
  c.Font.Color = ui::clBlack;
  c.Pen.Color = ui::clBlack;
  RysujPrzekrojPoprzeczny(c);
  RysujMaterialy(c);
}

}  // namespace qd6::zelbet
