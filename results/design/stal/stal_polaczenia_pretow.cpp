// The connections of two bars meeting at a picked node: bar to gusset,
// lap, fin-plate and end-plate connections. The two bars are found from the
// three picked nodes, the automatic items recognised from the geometry, the
// sections checked and looked up in the catalogues, the forces of the bars
// at the common node gathered, and the kind's record handed to its module.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <set>

#include "common/zadanie.h"
#include "platform/pliki.h"
#include "results/belki_plaskie.h"
#include "results/czytanie_zadania.h"
#include "results/design/stal/stal_polaczenia.h"
#include "results/sily_polaczen.h"
#include "results/sily_pretow.h"
#include "results/wybor_luku.h"

namespace qd6::wyniki {

namespace {

const TPret& Pret(const Wyniki& w, std::int32_t n) { return w.ElementyPretowe[static_cast<std::size_t>(n - 1)]; }
const Punkt3& Punkt(const Wyniki& w, std::int32_t wezel) { return w.WspolrzedneWezlow[static_cast<std::size_t>(wezel - 1)]; }

// The horizontal length of a bar's first-node-minus-second-node vector.
double DlugoscPozioma(const Wyniki& w, std::int32_t pret) {
  const Punkt3& a = Punkt(w, std::abs(Pret(w, pret).Wezel1));
  const Punkt3& b = Punkt(w, std::abs(Pret(w, pret).Wezel2));
  return std::hypot(a[0] - b[0], a[1] - b[1]);
}

// Bar 1: the one bar of the segment from pick 1 to pick 2, both its end
// nodes among the nodes the segment tool takes.
std::int32_t PierwszyPret(const Wyniki& w, const TWezelWybrany& a, const TWezelWybrany& b) {
  const std::vector<std::int32_t> v = WezlyNaOdcinkuModelu(w, a.P, b.P, OdchylkaWyboru(w));
  const std::set<std::int32_t> wezly(v.begin(), v.end());
  std::int32_t znaleziony = 0, ile = 0;
  for (std::int32_t i = 1; i <= static_cast<std::int32_t>(w.ElementyPretowe.size()); ++i) {
    const TPret& p = Pret(w, i);
    if (p.Wezel1 <= 0 || !PretWidoczny(w, i)) continue;
    if (wezly.count(p.Wezel1) && wezly.count(std::abs(p.Wezel2))) {
      znaleziony = i;
      ++ile;
    }
  }
  return ile == 1 ? znaleziony : 0;
}

// Bar 2: the first bar whose end nodes lie on screen at picks 2 and 3.
std::int32_t DrugiPret(const Wyniki& w, const TWezelWybrany& a, const TWezelWybrany& b) {
  const auto& E = w.Rysunek.PunktyEkranu;
  auto naMiejscu = [&](std::int32_t wezel, const TWezelWybrany& p) {
    return wezel >= 1 && wezel <= static_cast<std::int32_t>(E.size()) && E[wezel - 1].X == p.X && E[wezel - 1].Y == p.Y;
  };
  for (std::int32_t i = 1; i <= static_cast<std::int32_t>(w.ElementyPretowe.size()); ++i) {
    const TPret& p = Pret(w, i);
    if (p.Wezel1 <= 0) continue;
    const std::int32_t k1 = p.Wezel1, k2 = std::abs(p.Wezel2);
    if ((naMiejscu(k1, a) && naMiejscu(k2, b)) || (naMiejscu(k1, b) && naMiejscu(k2, a))) return i;
  }
  return 0;
}

// Which sections a bar of a lap, fin-plate or gusset connection may have.
enum class Sprawdzenie : std::uint8_t { CiegnoPret1, StykPret1, BelkaPret1, CiegnoPret2, InnyPret2 };

bool Przyjety(const TRekordPrzekrojuPlik& r, Sprawdzenie s) {
  using enum StronaPrzekroju;
  const StronaPrzekroju f = r.RodzajPrzekroju();
  const std::int32_t g = r.KodyRodzaju[1], se = r.KodyRodzaju[2], u = r.KodyRodzaju[5];
  auto w = [&](StronaPrzekroju rodz, std::initializer_list<std::int32_t> grupy) {
    return f == rodz && std::find(grupy.begin(), grupy.end(), g) != grupy.end();
  };
  const bool teownikSpawany = f == Proste && g == 4 && se == 0;
  const bool wymiary42 = f == Proste && g == 2 && (se == 0 || se == 2 || se == 3);
  switch (s) {
    case Sprawdzenie::CiegnoPret1:
      return w(Walcowane, {1, 2, 3}) || (w(Zestawy, {1, 2}) && u == 3) || (w(Zestawy, {3}) && (u == 4 || u == 5));
    case Sprawdzenie::StykPret1: return w(Walcowane, {0, 1}) || w(Spawane, {0, 1, 2, 3}) || teownikSpawany;
    case Sprawdzenie::BelkaPret1: return w(Walcowane, {0, 1, 4, 5, 6}) || w(Spawane, {0, 1, 2, 3}) || teownikSpawany;
    case Sprawdzenie::CiegnoPret2:
      return w(Walcowane, {0, 1, 2, 3, 8}) || w(Spawane, {6}) || w(Giete, {10, 11}) || (w(Zestawy, {1, 2}) && u == 3) ||
             wymiary42;
    case Sprawdzenie::InnyPret2:
      return w(Walcowane, {0, 1, 8}) || w(Spawane, {0, 1, 2, 3, 6}) || w(Giete, {10, 11}) || teownikSpawany ||
             wymiary42;
  }
  return false;
}

const char* OpisSprawdzenia(Sprawdzenie s) {
  switch (s) {
    case Sprawdzenie::CiegnoPret1: return "kątownika lub ceownika";
    case Sprawdzenie::StykPret1:
    case Sprawdzenie::InnyPret2: return "dwuteownika lub ceownika";
    case Sprawdzenie::BelkaPret1: return "dwuteownika,teownika lub ceownika";
    case Sprawdzenie::CiegnoPret2: return "od dostępnych przekrojów";
  }
  return "";
}

// N, Ty and Mz of a force set, Ty and Mz times the bar's sign.
void Trojka(const Sily6& F, double znak, double* t) {
  t[0] = F[0];
  t[1] = F[1] * znak;
  t[2] = F[5] * znak;
}

// The components that lead the three envelope groups: N, Ty, Mz.
constexpr std::uint8_t kWiodace[3] = {1, 2, 6};

// The composition texts of an envelope group's maximum and minimum.
template <class G>
void Sklady(const ZestawObwiedni& z, G& mx, G& mn) {
  mx.SkladZMnoznikami.Ustaw(z.MaksZ);
  mx.SkladBezMnoznikow.Ustaw(z.MaksBez);
  mn.SkladZMnoznikami.Ustaw(z.MinZ);
  mn.SkladBezMnoznikow.Ustaw(z.MinBez);
}

// The forces of a one-bar beam record: the variant's triples or the three
// envelope groups led by N, Ty and Mz.
bool SilyBelki(Wyniki& w, std::int32_t pret, std::int32_t wezel, double znak, TSilyPolaczeniaBelki& r, std::uint8_t& tryb,
               std::uint8_t trybObwiedni) {
  if (w.BiezacyWariant > 0) {
    SilyKoncaPreta s;
    if (!SilyNaKoncachPreta(w, pret, wezel, s)) return false;  // the reader has shown its message
    tryb = 1;
    r.TekstWariantu.Ustaw(TekstWariantu(w, w.BiezacyWariant));
    r.NazwaWariantu.Ustaw(NazwaWariantu(w, w.BiezacyWariant));
    Trojka(s.ObliczenioweMaks, znak, r.Obliczeniowe);
    Trojka(s.CharakterystyczneMaks, znak, r.Charakterystyczne);
    return true;
  }
  tryb = trybObwiedni;
  for (int k = 0; k < 3; ++k) {
    ZestawObwiedni z;
    if (!ObwiedniaPolaczenia(w, pret, {}, wezel, kWiodace[k], z)) return false;
    TGrupaSilPreta& mx = r.Maksimum[k];
    TGrupaSilPreta& mn = r.Minimum[k];
    Sklady(z, mx, mn);
    Trojka(z.Wiodacy.ObliczenioweMaks, znak, mx.Obliczeniowe);
    Trojka(z.Wiodacy.CharakterystyczneMaks, znak, mx.Charakterystyczne);
    Trojka(z.Wiodacy.ObliczenioweMin, znak, mn.Obliczeniowe);
    Trojka(z.Wiodacy.CharakterystyczneMin, znak, mn.Charakterystyczne);
  }
  return true;
}

// The forces of a two-bar record: both bars in the variant, or six
// envelope groups, three led by each bar with the other's accompanying sets.
bool SilyBelek(Wyniki& w, std::int32_t p1, std::int32_t p2, std::int32_t wezel, double z1, double z2,
               TSilyPolaczeniaBelek& r) {
  if (w.BiezacyWariant > 0) {
    SilyKoncaPreta a, b;
    if (!SilyNaKoncachPreta(w, p1, wezel, a) || !SilyNaKoncachPreta(w, p2, wezel, b)) return false;
    r.Tryb = 1;
    r.TekstWariantu.Ustaw(TekstWariantu(w, w.BiezacyWariant));
    r.NazwaWariantu.Ustaw(NazwaWariantu(w, w.BiezacyWariant));
    Trojka(a.ObliczenioweMaks, z1, r.Obliczeniowe1);
    Trojka(b.ObliczenioweMaks, z2, r.Obliczeniowe2);
    Trojka(a.CharakterystyczneMaks, z1, r.Charakterystyczne1);
    Trojka(b.CharakterystyczneMaks, z2, r.Charakterystyczne2);
    return true;
  }
  r.Tryb = 12;
  for (int k = 0; k < 6; ++k) {
    const bool pierwszyWiedzie = k < 3;
    ZestawObwiedni z;
    if (!ObwiedniaPolaczenia(w, pierwszyWiedzie ? p1 : p2, {pierwszyWiedzie ? p2 : p1}, wezel, kWiodace[k % 3], z)) return false;
    const SilyKoncaPreta& s1 = pierwszyWiedzie ? z.Wiodacy : z.Inne[0];
    const SilyKoncaPreta& s2 = pierwszyWiedzie ? z.Inne[0] : z.Wiodacy;
    TGrupaSilDwochPretow& mx = r.Maksimum[k];
    TGrupaSilDwochPretow& mn = r.Minimum[k];
    Sklady(z, mx, mn);
    Trojka(s1.ObliczenioweMaks, z1, mx.Obliczeniowe1);
    Trojka(s2.ObliczenioweMaks, z2, mx.Obliczeniowe2);
    Trojka(s1.CharakterystyczneMaks, z1, mx.Charakterystyczne1);
    Trojka(s2.CharakterystyczneMaks, z2, mx.Charakterystyczne2);
    Trojka(s1.ObliczenioweMin, z1, mn.Obliczeniowe1);
    Trojka(s2.ObliczenioweMin, z2, mn.Obliczeniowe2);
    Trojka(s1.CharakterystyczneMin, z1, mn.Charakterystyczne1);
    Trojka(s2.CharakterystyczneMin, z2, mn.Charakterystyczne2);
  }
  return true;
}

void Ogon(TPretPolaczenia& t, std::int32_t pret, const TProfilKatalogu& p) {
  t.Numer = pret;
  t.KodKatalogu = p.Kod;
  t.Wiersz = p.Wiersz;
}

std::uint8_t DaneKatownikow() {
  return platform::FileExists(platform::ProgramFolder() + "/" + kPlikDanychKatownikow) ? 1 : 0;
}

// A fresh zeroed record of the kind.
template <class R>
std::unique_ptr<R> NowyRekord() {
  auto r = std::make_unique<R>();
  std::memset(static_cast<void*>(r.get()), 0, sizeof(R));
  return r;
}

// The beam-to-beam sign rule: +1 for the axis codes 3 and 6, else -1.
double ZnakOsi(const TPret& p) { return p.KodOsi == 3 || p.KodOsi == 6 ? 1.0 : -1.0; }

// The two bars of picks 1 to 3 with their messages; false when refused.
bool DwaPrety(Wyniki& w) {
  TStanPolaczen& s = w.Polaczenia;
  s.PierwszyPretPolaczenia = s.DrugiPretPolaczenia = 0;
  if (s.PunktyWyboru.size() < 3) return false;
  const std::int32_t p1 = PierwszyPret(w, s.PunktyWyboru[0], s.PunktyWyboru[1]);
  if (p1 == 0) {
    Komunikat(w, "BŁĄD", "Nie wybrano pierwszego pręta");
    return false;
  }
  const std::int32_t p2 = DrugiPret(w, s.PunktyWyboru[1], s.PunktyWyboru[2]);
  if (p2 == 0) {
    Komunikat(w, "BŁĄD", "Nie wybrano drugiego pręta");
    return false;
  }
  if (p2 == p1) {
    Komunikat(w, "BŁĄD", "Wybrano dwa razy ten sam pręt");
    return false;
  }
  s.PierwszyPretPolaczenia = p1;
  s.DrugiPretPolaczenia = p2;
  return true;
}

void ZamienPrety(TStanPolaczen& s) {
  std::swap(s.PierwszyPretPolaczenia, s.DrugiPretPolaczenia);
  std::swap(s.PunktyWyboru[0], s.PunktyWyboru[2]);
}

// Whether the beam (pick 1) meets the column (bar 2) on its web side: the
// beam's direction off the plane of the column's axis and its reference point.
std::int32_t FlagaSrodnika(const Wyniki& w, std::int32_t slup) {
  const TPret& p = Pret(w, slup);
  const Punkt3& a = Punkt(w, p.Wezel1);
  const Punkt3& b = Punkt(w, std::abs(p.Wezel2));
  const Punkt3 R = PunktOdniesieniaPreta(w, slup);
  Osie9 o{};
  if (!NormalnaTrojkata(a, b, R, o)) return 0;
  const auto& s = w.Polaczenia.PunktyWyboru;
  double d = 0;
  for (int k = 0; k < 3; ++k) d += (s[0].P[k] - s[1].P[k]) * o[3 * k + 2];
  return std::fabs(d) > 0.01 ? 1 : 0;
}

// The section of a bar checked and looked up; false after the message.
bool PrzekrojPolaczenia(const Wyniki& w, std::int32_t pret, Sprawdzenie s, bool gospodarz, TRekordPrzekrojuPlik& r,
                        TProfilKatalogu& p) {
  if (!CzytajPrzekrojPreta(w, pret, r)) return false;
  if (!Przyjety(r, s)) {
    Komunikat(w, "BŁĄD", "Pręt (" + std::to_string(pret) + (gospodarz ? ") ma przekrój inny" : ") musi mieć przekrój"),
              OpisSprawdzenia(s));
    return false;
  }
  return CzytajProfilKatalogu(w, r, p);
}

bool Dwuteownik(const TRekordPrzekrojuPlik& r) {
  using enum StronaPrzekroju;
  const StronaPrzekroju f = r.RodzajPrzekroju();
  const std::int32_t g = r.KodyRodzaju[1];
  return (f == Walcowane && g == 0) || (f == Spawane && g >= 0 && g <= 5) || (f == Proste && g == 4);
}

}  // namespace

WynikPolaczenia WymiarujPolaczenieZakladkowe(Wyniki& w) {
  TStanPolaczen& s = w.Polaczenia;
  if (!DwaPrety(w)) return WynikPolaczenia::Odrzucone;
  const double alfa = KatMiedzyOdcinkami(s.PunktyWyboru[0].P, s.PunktyWyboru[1].P, s.PunktyWyboru[2].P);
  double h1 = DlugoscPozioma(w, s.PierwszyPretPolaczenia);
  const double h2 = DlugoscPozioma(w, s.DrugiPretPolaczenia);
  if (s.Rodzaj == RodzajPolaczenia::ZakladkoweAuto) {
    s.Rodzaj = std::fabs(alfa - 180) < 5                   ? RodzajPolaczenia::BelkaBelkaZaklad
               : h1 >= 0.01 && h2 >= 0.01                  ? RodzajPolaczenia::BelkaPodciagZaklad
                                                           : RodzajPolaczenia::BelkaSlupZaklad;
  } else if (s.Rodzaj == RodzajPolaczenia::ScinaneAuto) {
    s.Rodzaj = h1 >= 0.01 && h2 >= 0.01 ? RodzajPolaczenia::BelkaBlachaPodciag : RodzajPolaczenia::BelkaBlachaSlup;
  }
  // The lap beam-to-column kind takes the beam as bar 1 however it was picked.
  if (s.Rodzaj == RodzajPolaczenia::BelkaSlupZaklad && h1 <= 0.01) {
    ZamienPrety(s);
    h1 = DlugoscPozioma(w, s.PierwszyPretPolaczenia);
  }
  const RodzajPolaczenia rodzaj = s.Rodzaj;
  const std::int32_t b1 = s.PierwszyPretPolaczenia, b2 = s.DrugiPretPolaczenia;
  const std::int32_t wezel = s.PunktyWyboru[1].Numer;
  const Sprawdzenie spr1 = rodzaj == RodzajPolaczenia::Ciegno           ? Sprawdzenie::CiegnoPret1
                           : rodzaj == RodzajPolaczenia::BelkaBelkaZaklad ? Sprawdzenie::StykPret1
                                                                          : Sprawdzenie::BelkaPret1;
  const Sprawdzenie spr2 = rodzaj == RodzajPolaczenia::Ciegno ? Sprawdzenie::CiegnoPret2 : Sprawdzenie::InnyPret2;
  TRekordPrzekrojuPlik r1{}, r2{};
  TProfilKatalogu k1, k2;
  if (!PrzekrojPolaczenia(w, b1, spr1, false, r1, k1)) return WynikPolaczenia::Odrzucone;
  if (!PrzekrojPolaczenia(w, b2, spr2, rodzaj == RodzajPolaczenia::Ciegno, r2, k2)) return WynikPolaczenia::Odrzucone;
  const std::int32_t numerWezla = NumerWlasnyWezla(w, wezel);
  const KodPolaczenia kod = KodRodzaju(rodzaj);

  switch (rodzaj) {
    case RodzajPolaczenia::Ciegno: {
      auto r = NowyRekord<TDanePolaczeniaCiegna>();
      SilyKoncaPreta f;
      if (!SilyNaKoncachPreta(w, b1, wezel, f)) return WynikPolaczenia::Odrzucone;
      if (w.BiezacyWariant > 0) {
        r->Tryb = 1;
        r->TekstWariantu.Ustaw(TekstWariantu(w, w.BiezacyWariant));
        r->NazwaWariantu.Ustaw(NazwaWariantu(w, w.BiezacyWariant));
        r->NObliczeniowe = f.ObliczenioweMaks[0];
        r->NCharakterystyczne = f.CharakterystyczneMaks[0];
      } else {
        // Once, under the leading component chosen in the main window.
        ZestawObwiedni z;
        if (!ObwiedniaPolaczenia(w, b1, {}, wezel, 0, z)) return WynikPolaczenia::Odrzucone;
        r->Tryb = 2;
        r->SkladMaksZMnoznikami.Ustaw(z.MaksZ);
        r->SkladMaksBezMnoznikow.Ustaw(z.MaksBez);
        r->SkladMinZMnoznikami.Ustaw(z.MinZ);
        r->SkladMinBezMnoznikow.Ustaw(z.MinBez);
        r->NMaksObliczeniowe = z.Wiodacy.ObliczenioweMaks[0];
        r->NMaksCharakterystyczne = z.Wiodacy.CharakterystyczneMaks[0];
        r->NMinObliczeniowe = z.Wiodacy.ObliczenioweMin[0];
        r->NMinCharakterystyczne = z.Wiodacy.CharakterystyczneMin[0];
      }
      Ogon(r->Pret1, b1, k1);
      Ogon(r->Pret2, b2, k2);
      if (k2.Kod == 46 || k2.Kod == 49) {
        const auto& d = r2.Parametry.WymiaryProfilu;
        r->NazwaPrzekroju2.Ustaw(r2.Parametry.Opis.Tekst());
        const double d2 = k2.Kod == 46 ? d[0] : d[1];
        r->Wymiary2[0] = d[0];
        r->Wymiary2[1] = d2;
        r->Wymiary2[2] = d[2];
        r->Wymiary2[3] = d2;
        r->Wymiary2[4] = d[2];
        r->Stala1424 = r2.Parametry.A;
        r->Stala1456 = r2.Parametry.Jy;
      }
      r->KatMiedzyPretami = alfa > 90 ? 180 - alfa : alfa;
      r->NumerWezla = numerWezla;
      WywolajModulPolaczenia(w, kod, r.get(), &r->Stan208, &r->Stan208Kopia, nullptr);
      break;
    }
    case RodzajPolaczenia::BelkaPodciagZaklad:
    case RodzajPolaczenia::BelkaBlachaPodciag: {
      auto r = NowyRekord<TDanePolaczeniaPodciag>();
      if (!SilyBelki(w, b1, wezel, 1.0, r->Sily, r->Tryb, 6)) return WynikPolaczenia::Odrzucone;
      Ogon(r->Sily.Pret1, b1, k1);
      Ogon(r->Sily.Pret2, b2, k2);
      r->DaneKatownikow = DaneKatownikow();
      r->NumerWezla = numerWezla;
      WywolajModulPolaczenia(w, kod, r.get(), &r->Sily.Stan208, nullptr, &r->Sily.Stan212);
      break;
    }
    case RodzajPolaczenia::BelkaSlupZaklad:
    case RodzajPolaczenia::BelkaBlachaSlup: {
      auto r = NowyRekord<TDanePolaczeniaSlup>();
      if (!SilyBelki(w, b1, wezel, 1.0, r->Sily, r->Tryb, 6)) return WynikPolaczenia::Odrzucone;
      r->FlagaSrodnika = FlagaSrodnika(w, b2);
      Ogon(r->Sily.Pret1, b1, k1);
      Ogon(r->Sily.Pret2, b2, k2);
      if (rodzaj == RodzajPolaczenia::BelkaSlupZaklad && (k2.Kod == 46 || k2.Kod == 49)) {
        r->Sily.Wymiary2[0] = k2.d[0];
        r->Sily.Wymiary2[1] = k2.d[1];
        r->Sily.Wymiary2[2] = k2.d[2];
        r->Sily.Wymiar2d4 = k2.d[3];
      }
      r->DaneKatownikow = DaneKatownikow();
      r->NumerWezla = numerWezla;
      WywolajModulPolaczenia(w, kod, r.get(), &r->Sily.Stan208, nullptr, &r->Sily.Stan212);
      break;
    }
    case RodzajPolaczenia::BelkaBelkaZaklad: {
      auto r = NowyRekord<TDanePolaczeniaStyk>();
      if (!SilyBelek(w, b1, b2, wezel, ZnakOsi(Pret(w, b1)), ZnakOsi(Pret(w, b2)), r->Sily))
        return WynikPolaczenia::Odrzucone;
      Ogon(r->Sily.Pret1, b1, k1);
      Ogon(r->Sily.Pret2, b2, k2);
      r->NumerWezla = numerWezla;
      WywolajModulPolaczenia(w, kod, r.get(), &r->Sily.Stan208, nullptr, &r->Sily.Stan212);
      break;
    }
    default: return WynikPolaczenia::Odrzucone;
  }
  ZapamietajPolaczenie(w, kod);
  (void)ZapiszNaglowekZadania(w);  // a failed write has shown its message
  return WynikPolaczenia::Przekazane;
}

WynikPolaczenia WymiarujPolaczenieDoczolowe(Wyniki& w) {
  TStanPolaczen& s = w.Polaczenia;
  if (!DwaPrety(w)) return WynikPolaczenia::Odrzucone;
  // A bar that does not end at the common node meets it through a hinge
  // or a second node at its place.
  {
    const std::int32_t n = s.PunktyWyboru[1].Numer;
    const TPret& a = Pret(w, s.PierwszyPretPolaczenia);
    const TPret& b = Pret(w, s.DrugiPretPolaczenia);
    const bool w1 = a.Wezel1 == n || std::abs(a.Wezel2) == n;
    const bool w2 = b.Wezel1 == n || std::abs(b.Wezel2) == n;
    if (!w1 || !w2) Komunikat(w, "INFORMACJA", "W połączeniu jest przegub");
  }
  const double alfa = KatMiedzyOdcinkami(s.PunktyWyboru[0].P, s.PunktyWyboru[1].P, s.PunktyWyboru[2].P);
  double h1 = DlugoscPozioma(w, s.PierwszyPretPolaczenia);
  const double h2 = DlugoscPozioma(w, s.DrugiPretPolaczenia);
  if (s.Rodzaj == RodzajPolaczenia::DoczoloweAuto)
    s.Rodzaj = std::fabs(alfa - 180) < 5 || (h1 >= 0.01 && h2 >= 0.01) ? RodzajPolaczenia::BelkaBelkaDoczola
                                                                          : RodzajPolaczenia::BelkaSlupDoczola;
  if (s.Rodzaj == RodzajPolaczenia::BelkaSlupDoczola && h1 <= 0.01) {
    ZamienPrety(s);
    h1 = DlugoscPozioma(w, s.PierwszyPretPolaczenia);
  }
  const std::int32_t b1 = s.PierwszyPretPolaczenia, b2 = s.DrugiPretPolaczenia;
  const std::int32_t wezel = s.PunktyWyboru[1].Numer;
  TRekordPrzekrojuPlik r1{}, r2{};
  TProfilKatalogu k1, k2;
  for (auto [pret, r, k] : {std::tuple{b1, &r1, &k1}, std::tuple{b2, &r2, &k2}}) {
    if (!CzytajPrzekrojPreta(w, pret, *r)) return WynikPolaczenia::Odrzucone;
    if (!Dwuteownik(*r)) {
      Komunikat(w, "BŁĄD", "Pręt musi mieć przekrój dwuteownika");
      return WynikPolaczenia::Odrzucone;
    }
    if (!CzytajProfilKatalogu(w, *r, *k)) return WynikPolaczenia::Odrzucone;
  }
  const KodPolaczenia kod = KodRodzaju(s.Rodzaj);
  const std::int32_t numerWezla = NumerWlasnyWezla(w, wezel);
  const Punkt3& P2 = s.PunktyWyboru[1].P;
  if (s.Rodzaj == RodzajPolaczenia::BelkaSlupDoczola) {
    auto r = NowyRekord<TDanePolaczeniaDoczolowegoSlup>();
    const TPret& belka = Pret(w, b1);
    const double znak = belka.KodOsi == 3 || belka.KodOsi == 6 ? -1.0 : 1.0;
    if (!SilyBelki(w, b1, wezel, znak, r->Sily, r->Tryb, 6)) return WynikPolaczenia::Odrzucone;
    const std::int32_t daleki = belka.Wezel1 == wezel ? std::abs(belka.Wezel2) : belka.Wezel1;
    r->NachylenieBelki = std::atan2(Punkt(w, daleki)[2] - P2[2], h1) * 180 / M_PI;
    r->SlupObrocony = PrzekrojObrocony(w, b2) ? 1 : 0;
    Ogon(r->Sily.Pret1, b1, k1);
    Ogon(r->Sily.Pret2, b2, k2);
    r->NumerWezla = numerWezla;
    WywolajModulPolaczenia(w, kod, r.get(), &r->Sily.Stan208, nullptr, &r->Sily.Stan212);
  } else {
    auto r = NowyRekord<TDanePolaczeniaDoczolowegoBelek>();
    if (!SilyBelek(w, b1, b2, wezel, ZnakOsi(Pret(w, b1)), ZnakOsi(Pret(w, b2)), r->Sily))
      return WynikPolaczenia::Odrzucone;
    r->Nachylenie1 = std::atan2(s.PunktyWyboru[0].P[2] - P2[2], h1) * 180 / M_PI;
    r->Nachylenie2 = std::atan2(s.PunktyWyboru[2].P[2] - P2[2], h2) * 180 / M_PI;
    Ogon(r->Sily.Pret1, b1, k1);
    Ogon(r->Sily.Pret2, b2, k2);
    r->NumerWezla = numerWezla;
    WywolajModulPolaczenia(w, kod, r.get(), &r->Sily.Stan208, nullptr, &r->Sily.Stan212);
  }
  ZapamietajPolaczenie(w, kod);
  (void)ZapiszNaglowekZadania(w);  // a failed write has shown its message
  return WynikPolaczenia::Przekazane;
}

}  // namespace qd6::wyniki
