#include "results/design/drewno/drewno_element.h"

#include <algorithm>
#include <cmath>

#include "common/liczby.h"
#include "common/rekordy_modelu.h"
#include "results/design/drewno/drewno_dane.h"
#include "results/design/drewno/drewno_dialogi.h"
#include "results/design/drewno/drewno_przekroj.h"
#include "results/design/drewno/drewno_sprawdzenia.h"
#include "results/design/drewno/drewno_statecznosc.h"
#include "results/design/drewno/drewno_tryb.h"
#include "results/design/drewno/drewno_ugiecie.h"
#include "results/design/wymiarowanie/wymiarowanie_wspolne.h"
#include "results/miejsce_preta.h"
#include "results/sily_pretow.h"

namespace qd6::wyniki {

namespace {

const TPret* Pret(Wyniki& w, std::int32_t n) {
  const auto& p = w.ElementyPretowe;
  return n >= 1 && static_cast<std::size_t>(n) <= p.size() ? &p[static_cast<std::size_t>(n - 1)] : nullptr;
}

std::uint8_t KlasaWariantu(Wyniki& w, std::int32_t v) {
  const auto& k = w.Drewno.KlasyTrwaniaWariantow;
  return v >= 1 && static_cast<std::size_t>(v) <= k.size() ? k[static_cast<std::size_t>(v - 1)] : 10;
}

// The design forces of one list into one set.
void SumaListy(Wyniki& w, bool maks, std::uint8_t kod, std::int32_t pret, int miejsce, double x, const Sily6& udzialy) {
  const auto& lista = maks ? w.Wymiarowanie.ListaWariantowMax : w.Wymiarowanie.ListaWariantowMin;
  TZestawSil& z = maks ? w.Wymiarowanie.SilyElementu.Max : w.Wymiarowanie.SilyElementu.Min;
  Sily6 suma{};
  SumaListyWariantow(w, lista, maks, pret, miejsce, x, suma,
                     [&w](std::int32_t v, const Sily6& s) { WariantyDecydujace(w, v, s); });
  for (int k = 0; k < 6; ++k) suma[k] *= udzialy[k];
  OrientujSilyPrzekroju(kod, suma, z);
  const auto& dec = w.Drewno.Decydujace;
  for (int i = 0; i < 4; ++i)
    if (dec[i].Wariant > 0 && KlasaWariantu(w, dec[i].Wariant) < z.KlasyTrwania[i])
      z.KlasyTrwania[i] = KlasaWariantu(w, dec[i].Wariant);
}

void Zeruj(TZestawSil& z) { z.Nt = z.Nc = z.V2 = z.V1 = z.Ms = z.M1 = z.M2 = 0; }

bool MaWezel(const TPret& p, std::int32_t w) { return p.Wezel1 == w || p.Wezel2 == w; }

}  // namespace

void WariantyDecydujace(Wyniki& w, std::int32_t v, const std::array<double, 6>& s) {
  TStanDrewna& d = w.Drewno;
  const TPrzekrojDrewna& p = d.Przekroj;
  auto zapisz = [&](int i, double wartosc) {
    if (wartosc > d.Decydujace[i].Wartosc) d.Decydujace[i] = {v, wartosc};
  };
  if (s[0] > 0) zapisz(0, s[0]);
  if (-s[0] > 0) zapisz(1, -s[0]);
  auto iloraz = [](double a, double b) { return b != 0 ? std::fabs(a) / b : 0.0; };
  zapisz(2, iloraz(s[4], p.WskaznikWzdluz) + iloraz(s[5], p.WskaznikEf));
  double t = iloraz(s[1], p.PoleSrodnika);
  if (iloraz(s[2], p.PolePasow) > t) t = iloraz(s[2], p.PolePasow);
  if (iloraz(s[3], p.WskaznikSkrecania) > t) t = iloraz(s[3], p.WskaznikSkrecania);
  zapisz(3, t);
}

void SilyObliczenioweDr(Wyniki& w, std::uint8_t kod, std::int32_t pret, int miejsce, double x) {
  TStanWymiarowania& m = w.Wymiarowanie;
  Zeruj(m.SilyElementu.Max);
  Zeruj(m.SilyElementu.Min);
  w.Drewno.Decydujace = {};
  const Sily6 udzialy = UdzialyMaterialuProjektowego(w, pret, w.Drewno.MaterialProjektowy);
  SumaListy(w, true, kod, pret, miejsce, x, udzialy);
  m.RozneZestawy = false;
  if (w.BiezacyWariant > 0) return;
  bool rozne = w.Drewno.DrewnoEN || m.ListaWariantowMax.size() != m.ListaWariantowMin.size();
  for (std::size_t i = 0; !rozne && i < m.ListaWariantowMax.size(); ++i) {
    const std::int32_t v = m.ListaWariantowMax[i].Wariant;
    if (v != m.ListaWariantowMin[i].Wariant) rozne = true;
    const std::int32_t kodW =
        v >= 1 && static_cast<std::size_t>(v) <= w.AtrybutyWariantow.size() ? w.AtrybutyWariantow[v - 1] : 0;
    if (kodW == 0 && v >= 1 && static_cast<std::size_t>(v) <= w.MnoznikiDodatnie.size() &&
        static_cast<std::size_t>(v) <= w.MnoznikiUjemne.size() && w.MnoznikiDodatnie[v - 1] != w.MnoznikiUjemne[v - 1])
      rozne = true;
  }
  m.RozneZestawy = rozne;
  if (!rozne) return;
  SumaListy(w, false, kod, pret, miejsce, x, udzialy);
}

void ZbierzMaksimaSil(Wyniki& w) {
  TElementDrewniany& e = w.Drewno.Element;
  auto podnies = [](TZestawSil& z, TZestawSil& mx) {
    auto wiecej = [](double v, double& u) {
      if (std::fabs(v) > u) u = std::fabs(v);
    };
    wiecej(z.Nt, mx.Nt);
    wiecej(z.Nc, mx.Nc);
    wiecej(z.M1, mx.M1);
    wiecej(z.M2, mx.M2);
    wiecej(z.V1, z.V1Elementu);
    wiecej(z.V2, z.V2Elementu);
  };
  podnies(w.Wymiarowanie.SilyElementu.Max, e.MaksimaMax);
  podnies(w.Wymiarowanie.SilyElementu.Min, e.MaksimaMin);
}

namespace {

// The capacities of the bars again, with the buckling factors of 1; a bar's
// length counts where the results hold places along it or in a truss.
void NosnosciPretowDr(Wyniki& w, const std::vector<std::int32_t>& prety) {
  TWyboczenieDrewna& W = w.Drewno.Wyboczenie;
  W.Kc = W.KcY = W.KcZ = 1;
  const bool prawdziwa = !w.PunktyPosrednie.empty() || w.TypModelu() <= TypModeluZadania::Krata3D;
  for (std::int32_t n : prety) NosnoscPretaDrewnianego(w, n, prawdziwa ? DlugoscPreta(w, n) : 0);
}

// The governing place of the member (the first of its largest
// utilisation), the variant lists of that place, the member's section of
// number `przekr` and the design forces over all places of the member with
// those variants: their largest magnitudes, no torsion.
bool SilyElementuDr(Wyniki& w, std::int32_t przekr) {
  // The governing place: the first place of largest utilisation in the
  // member's order (ends first, then the intermediate places of each bar).
  TStanDrewna& d = w.Drewno;
  TStanWymiarowania& m = w.Wymiarowanie;
  TElementDrewniany& e = d.Element;
  const std::vector<std::int32_t>& prety = e.Prety;
  const auto& wyk = m.WykorzystanieMiejsc;
  auto wartosc = [&](std::int32_t i) { return i >= 0 && static_cast<std::size_t>(i) < wyk.size() ? wyk[i] : 0.0; };
  e.Rs = 0;
  e.PretDecydujacy = prety[0];
  e.MiejsceDecydujace = KluczPoczatku(prety[0]);
  int miejsceDec = 0;
  double xDec = 0;
  for (std::int32_t n : prety) {
    const std::int32_t k = n - 1 < static_cast<std::int32_t>(w.PunktyPosrednie.size()) ? w.PunktyPosrednie[n - 1] : 0;
    const double L = DlugoscPreta(w, n);
    auto sprawdz = [&](std::int32_t indeks, int miejsce, double x) {
      if (wartosc(indeks) > e.Rs) {
        e.Rs = wartosc(indeks);
        e.PretDecydujacy = n;
        e.MiejsceDecydujace = indeks;
        miejsceDec = miejsce;
        xDec = x;
      }
    };
    sprawdz(KluczPoczatku(n), 0, 0);
    sprawdz(KluczKonca(n), 1, L);
    for (std::int32_t j = 1; j <= k; ++j) sprawdz(PierwszyPunktPosredni(w, n) + j - 1, 2, j * L / (k + 1));
  }
  ZapomnijSilyPreta(w);
  ZbierzWariantyPreta(w, WariantDrewnaNaglowka(w.NaglowekZadania), e.PretDecydujacy, miejsceDec, xDec);
  e.WariantyMax = m.ListaWariantowMax;
  e.WariantyMin = m.ListaWariantowMin;
  if (!CzytajPrzekrojDrewna(w, przekr, prety[0])) return false;
  d.NumerPrzekroju = przekr;
  d.DlugoscPrzekroju = DanePreta(w, prety[0]).DlugoscKonstrukcyjna;

  // The design forces over all places of the member, with the variants of
  // the governing place.
  m.SilyElementu = TSilyElementu{};
  e.MaksimaMax = e.MaksimaMin = TZestawSil{};
  bool rozne = false;
  for (std::int32_t n : prety) {
    const TPret& p = *Pret(w, n);
    const std::int32_t k = n - 1 < static_cast<std::int32_t>(w.PunktyPosrednie.size()) ? w.PunktyPosrednie[n - 1] : 0;
    const double L = DlugoscPreta(w, n);
    SilyObliczenioweDr(w, p.ObrotPrzekroju, n, 0, 0);
    rozne = rozne || m.RozneZestawy;
    ZbierzMaksimaSil(w);
    SilyObliczenioweDr(w, p.ObrotPrzekroju, n, 1, L);
    ZbierzMaksimaSil(w);
    for (std::int32_t j = 1; j <= k; ++j) {
      SilyObliczenioweDr(w, p.ObrotPrzekroju, n, 2, j * L / (k + 1));
      ZbierzMaksimaSil(w);
    }
  }
  m.RozneZestawy = rozne;
  auto przejmij = [](TZestawSil& z, const TZestawSil& mx) {
    z.Nt = mx.Nt;
    z.Nc = mx.Nc;
    z.M1 = mx.M1;
    z.M2 = mx.M2;
    z.V1 = z.V1Elementu;
    z.V2 = z.V2Elementu;
    z.Ms = 0;
  };
  przejmij(m.SilyElementu.Max, e.MaksimaMax);
  przejmij(m.SilyElementu.Min, e.MaksimaMin);
  if (e.Ciegno) m.SilyElementu.Max.Nc = m.SilyElementu.Min.Nc = 0;
  return true;
}

}  // namespace

WynikElementu PrzygotujElementDr(Wyniki& w, const std::vector<std::int32_t>& wybrane, std::int32_t wezelPoczatkowy,
                                 const std::vector<std::int32_t>& wezlyPunktow) {
  TStanDrewna& d = w.Drewno;
  TStanWymiarowania& m = w.Wymiarowanie;
  std::vector<std::int32_t> prety;
  for (std::int32_t n : wybrane)
    if (Pret(w, n)) prety.push_back(n);
  if (prety.empty()) return WynikElementu::Brak;
  const bool drugie = w.Menu.DrugiePrety;
  auto przekroj = [&](std::int32_t n) { return drugie ? Pret(w, n)->Przekroj2 : Pret(w, n)->Przekroj; };
  if (!SprawdzTenSamPrzekroj(w, prety, przekroj)) return WynikElementu::Brak;
  const TypModeluZadania typ = w.TypModelu();
  const TPret& p0 = *Pret(w, prety[0]);
  TElementDrewniany& e = d.Element;
  const bool kratownica = typ == TypModeluZadania::KrataPlaska || typ == TypModeluZadania::Krata3D;
  std::int32_t start = wezelPoczatkowy > 0 && MaWezel(p0, wezelPoczatkowy) ? wezelPoczatkowy : p0.Wezel1;
  if (kratownica) {
    prety.resize(1);
    start = p0.Wezel1;
  } else if (prety.size() > 1) {
    bool polaczenia = false;
    for (const TPret& p : w.ElementyPretowe)
      if (p.Koniec1 != 0 || p.Koniec2 != 0) polaczenia = true;
    if (polaczenia) {
      std::size_t k = 1;
      while (k < prety.size()) {
        const TPret &a = *Pret(w, prety[k - 1]), &b = *Pret(w, prety[k]);
        if (!MaWezel(a, b.Wezel1) && !MaWezel(a, b.Wezel2)) break;
        ++k;
      }
      prety.resize(k);
    }
  }
  // The end node: the far node of a single bar, else that of the last bar
  // seen from the bar before it.
  std::int32_t koniec;
  if (prety.size() == 1) {
    koniec = p0.Wezel1 == start ? p0.Wezel2 : p0.Wezel1;
  } else {
    const TPret &ost = *Pret(w, prety.back()), &przed = *Pret(w, prety[prety.size() - 2]);
    koniec = MaWezel(przed, ost.Wezel1) ? ost.Wezel2 : ost.Wezel1;
  }
  const std::size_t i0 = static_cast<std::size_t>(prety[0] - 1);
  if (i0 >= d.PrzekrojSprawdzony.size() || !d.PrzekrojSprawdzony[i0]) {
    Komunikat(w, "UWAGA", "Tego przekroju nie wymiaruje");
    return WynikElementu::NieDrewniany;
  }
  if (p0.WektorKIZ != 0) {
    Komunikat(w, "UWAGA", "Takiego elementu nie wymiaruje");
    return WynikElementu::Nieobslugiwany;
  }
  const TElementDrewniany stary = e;
  e = TElementDrewniany{};
  e.Zwichrzenie = stary.Zwichrzenie;
  e.Prety = prety;
  e.WezelPoczatkowy = start;
  e.WezelKoncowy = koniec;
  e.WezelA = wezlyPunktow.size() >= 2 ? wezlyPunktow[0] : start;
  e.WezelB = wezlyPunktow.size() >= 2 ? wezlyPunktow[1] : koniec;
  e.Ciegno = p0.RodzajPreta == 2;
  for (std::int32_t n : prety) e.Dlugosc += DlugoscPreta(w, n);
  if (!(e.Dlugosc > 0)) {
    Komunikat(w, "UWAGA", "Takiego elementu nie wymiaruje");
    return WynikElementu::Nieobslugiwany;
  }

  if (!SilyElementuDr(w, przekroj(prety[0]))) return WynikElementu::NieDrewniany;

  // The buckling data: the whole member in both planes.
  m.DaneWyboczenia = TDaneWyboczenia{e.Dlugosc, 1.0, e.Dlugosc, 1.0};
  if (typ >= TypModeluZadania::BelkaProsta && m.SilyElementu.JestSciskanie() && !e.Ciegno && d.Okno.WyznaczWyboczenie &&
      !d.Okno.WyznaczWyboczenie(m.DaneWyboczenia))
    return WynikElementu::BladWyboczenia;
  return WynikElementu::Gotowy;
}

WynikElementu WymiarujWybranyElementDr(Wyniki& w, const std::vector<std::int32_t>& wybrane, std::int32_t wezelPoczatkowy,
                                       const std::vector<std::int32_t>& wezlyPunktow) {
  const WynikElementu r = PrzygotujElementDr(w, wybrane, wezelPoczatkowy, wezlyPunktow);
  if (r == WynikElementu::Gotowy) {
    TElementDrewniany& e = w.Drewno.Element;
    e.PrzekrojZmieniony = false;
    const bool przelicz = PokazDialogElementuDr(w);
    // The capacities of the member's bars, or of every bar of its section
    // when the result window changed it, with the buckling factors of 1.
    std::vector<std::int32_t> prety;
    if (e.PrzekrojZmieniony) {
      const bool drugie = w.Menu.DrugiePrety;
      for (std::size_t i = 0; i < w.ElementyPretowe.size(); ++i) {
        const TPret& p = w.ElementyPretowe[i];
        if ((drugie ? p.Przekroj2 : p.Przekroj) == w.Drewno.NumerPrzekroju) prety.push_back(static_cast<std::int32_t>(i + 1));
      }
    } else if (przelicz) {
      prety = e.Prety;
    }
    if (!prety.empty()) NosnosciPretowDr(w, prety);
  }
  w.BuforListy.Linie.clear();
  if (w.Drewno.Okno.Odrysuj) w.Drewno.Okno.Odrysuj();
  return r;
}

bool NowyPrzekrojElementuDr(Wyniki& w, std::int32_t przekroj) {
  TElementDrewniany& e = w.Drewno.Element;
  if (e.Prety.empty() || !CzytajPrzekrojDrewna(w, przekroj, e.Prety[0])) return false;
  NosnosciPretowDr(w, e.Prety);
  return SilyElementuDr(w, przekroj);
}

void NaglowekRaportuDr(Wyniki& w, const std::string& opis) {
  TStanDrewna& d = w.Drewno;
  const TElementDrewniany& e = d.Element;
  const std::int32_t pierwszy = e.Prety.empty() ? 0 : e.Prety[0];
  const TDaneDrewna& dane = DanePreta(w, pierwszy);
  DodajWierszListy(w.BuforListy, "OBIEKT: " + opis);
  DodajWierszListy(w.BuforListy, WierszWezlowElementu(w, e.WezelPoczatkowy, e.WezelKoncowy));
  if (dane.DlugoscKonstrukcyjna > 0)
    DodajWierszListy(w.BuforListy, "  Zadana długość konstrukcyjna: " + FormatujWartosc(w.Liczby, 0, 4, 4, dane.DlugoscKonstrukcyjna) + " m");
  if (PelnaListaDrewna(w)) {
    std::string lista;
    for (std::size_t i = 0; i < e.Prety.size(); ++i) lista.append(i ? "," : "").append(std::to_string(e.Prety[i]));
    DodajWierszListy(w.BuforListy, "  Elementów: " + std::to_string(e.Prety.size()) + " (" + lista + ")");
  }
  DodajWierszListy(w.BuforListy, "  Przekrój nr: " + std::to_string(d.NumerPrzekroju) + " (" + d.Przekroj.Nazwa + ")   ");
  TMaterial mat{};
  static_cast<void>(OdczytUdany(w, w.Plik("MAT", sizeof(TMaterial)), w.Plik("MAT", sizeof(TMaterial)).Czytaj(d.MaterialProjektowy - 1, mat)));  // its message is shown
  const std::string nazwa = mat.Nazwa.Tekst();
  DodajWierszListy(w.BuforListy, "  " + nazwa + " (" + mat.Norma.Tekst() + ")");
  if (nazwa.find("GL") != std::string::npos && dane.KlasaCzesci2 != 0) {
    const TKlasaDrewna *k1 = KlasaDrewna(dane.KlasaCzesci1), *k2 = KlasaDrewna(dane.KlasaCzesci2);
    if (k1 && k2)
      DodajWierszListy(w.BuforListy, std::string("  Przekrój złożony z: ") + k1->Nazwa +
                       (dane.KlasaCzesci1 != dane.KlasaCzesci2 ? std::string("/") + k2->Nazwa : ""));
  }
  if (d.DrewnoEN) DodajWierszListy(w.BuforListy, "  gamma_K: " + FormatujWartosc(w.Liczby, 0, 4, 4, d.GammaMDrewna));
  DodajWierszListy(w.BuforListy, "  Klasa użytkowania konstrukcji: " + std::to_string(KlasaUzytkowania(w) + 1));
  DodajWierszListy(w.BuforListy, "  Odległość między przekrojami< " + G4(w, w.OdlegloscRobocza) + " m");
  if (w.TypModelu() >= TypModeluZadania::BelkaProsta) RaportUgieciaDr(w);
}

void RaportWymiarowaniaDr(Wyniki& w, const std::string& opis, double& Rs, double& Re) {
  TStanDrewna& d = w.Drewno;
  TStanWymiarowania& m = w.Wymiarowanie;
  TElementDrewniany& e = d.Element;
  m.UgiecieElementu = 0;
  w.BuforListy.Linie.clear();
  e.Opis = opis;
  NaglowekRaportuDr(w, opis);
  const std::int32_t pierwszy = e.Prety.empty() ? 0 : e.Prety[0];
  CzytajPrzekrojDrewna(w, d.NumerPrzekroju, pierwszy);
  const std::int32_t dec = e.PretDecydujacy;
  if (dec >= 1 && static_cast<std::size_t>(dec) <= d.KlasyTrwaniaPreta.size()) {
    const auto& k = d.KlasyTrwaniaPreta[static_cast<std::size_t>(dec - 1)];
    for (int i = 0; i < 4; ++i) {
      m.SilyElementu.Max.KlasyTrwania[i] = k[i];
      m.SilyElementu.Min.KlasyTrwania[i] = k[4 + i];
    }
  }
  if (!e.Ciegno)
    WyboczenieDr(w, dec);
  else
    m.SilyElementu.Max.Nc = m.SilyElementu.Min.Nc = 0;
  e.Re = std::max(NosnoscMiejscaDrewna(w, dec), e.Rs);
  if (e.Zwichrzenie && DanePreta(w, dec).DlugoscZwichrzenia > 0) {
    const double r = ZwichrzenieDr(w);
    const TPrzekrojDrewna& p = d.Przekroj;
    if (p.Ksztalt >= 1 && p.Ksztalt <= 6)
      e.Re = std::max({e.Re, d.Zwichrzenie.Ry, d.Zwichrzenie.Rz});
    else
      e.Re = std::max({e.Re, r, ZwichrzenieZeSciskaniemDr(w, dec, r)});
  }
  RaportElementuDr(w);
  Rs = e.Rs;
  Re = e.Re;
}

void ZachowajDlugosciKonstr(Wyniki& w) {
  TStanDrewna& d = w.Drewno;
  if (d.DaneDrewna.empty()) return;
  const std::size_t n = std::min(d.DaneDrewna.size(), w.ElementyPretowe.size());
  bool zmiany = false;
  for (std::size_t i = 0; i < n; ++i)
    if (static_cast<float>(d.DaneDrewna[i].DlugoscKonstrukcyjna) != w.ElementyPretowe[i].DlugoscKonstrukcyjna)
      zmiany = true;
  if (zmiany) {
    if (Komunikat(w, "PYTANIE", "Wprowadzono zmiany dł.konstrukcyjnej", "Zachować je?", "Tak", "Nie")) {
      for (std::size_t i = 0; i < n; ++i)
        w.ElementyPretowe[i].DlugoscKonstrukcyjna = static_cast<float>(d.DaneDrewna[i].DlugoscKonstrukcyjna);
      w.NaglowekZadania.ModelZmieniony = 1;
      ZapiszNaglowekZadania(w);
      // The kept lengths go into the bars of the task (by their model
      // numbers), where the editor and the next design read them.
      if (!PrzepiszDoBelek(w, [](TPret& zapis, const TPret& pret) {
            zapis.DlugoscKonstrukcyjna = pret.DlugoscKonstrukcyjna;
          }))
        Komunikat(w, "BŁĄD", "Błąd zapisu pliku", w.NazwaZadania + ".BEL");
    } else {
      for (std::size_t i = 0; i < n; ++i) d.DaneDrewna[i].DlugoscKonstrukcyjna = w.ElementyPretowe[i].DlugoscKonstrukcyjna;
    }
  }
  ZapiszDaneDrewna(w);
  d.DaneDrewna.clear();
}

}  // namespace qd6::wyniki
