#include "results/miejsce_preta.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>

#include "common/klasy_betonu.h"
#include "common/rekordy_podpor.h"
#include "common/rekordy_przekroju.h"
#include "common/zadanie.h"
#include "results/przemieszczenia.h"
#include "results/sily_pretow.h"

namespace qd6::wyniki {

namespace {

std::size_t U(std::int32_t n) { return static_cast<std::size_t>(n); }

const TPret& Pret(const Wyniki& w, std::int32_t n) { return w.ElementyPretowe[U(n - 1)]; }

// Hinge types 1 to 99 at an end; 0 and 100 are plain ends, above 100 end
// zones.
bool Przegub(std::uint8_t koniec) { return koniec >= 1 && koniec <= 99; }

double Odchylka(const Wyniki& w) {
  const double d = w.NaglowekZadania.Odchylka;
  return d > 0 ? d : 0.01;
}

// The first record of the description file of section `numer`; false when
// the file is missing or unreadable.
bool CzytajOpisPrzekroju(const Wyniki& w, std::int32_t numer, std::vector<TRekordPrzekrojuPlik>& r,
                         std::string& sciezka) {
  sciezka = (w.Folder.empty() ? std::string() : w.Folder + "/") + NazwaPlikuNumerowana(w.NazwaZadania, numer);
  const PlikZadania plik(sciezka, sizeof(TRekordPrzekrojuPlik));
  return numer >= 1 && plik.Istnieje() && plik.CzytajWszystkie(r) == StanPliku::Ok && !r.empty();
}

// The number at the start of a text ("30 cm" gives 30).
double LiczbaZTekstu(const std::string& s) {
  std::string t;
  for (char c : s) {
    if ((c >= '0' && c <= '9') || c == '.' || c == ',' || c == '-' || c == '+') {
      t += c == ',' ? '.' : c;
    } else if (!t.empty() || c != ' ') {
      break;
    }
  }
  try {
    return t.empty() ? 0 : std::stod(t);
  } catch (...) {
    return 0;
  }
}

// The node after entry k of a plane element's five (0 or past the last
// entry: the first).
bool PretNaKrawedzi(const Wyniki& w, const TPret& p) {
  for (const TElementPlaski& e : w.ElementyPlaskie)
    for (int k = 0; k < 5; ++k) {
      const std::int32_t a = std::abs(e.Wezly[k]);
      if (a <= 0 || e.Wezly[k] == 0) continue;
      const std::int32_t b = (k == 4 || e.Wezly[k + 1] == 0) ? std::abs(e.Wezly[0]) : std::abs(e.Wezly[k + 1]);
      if ((p.Wezel1 == a && p.Wezel2 == b) || (p.Wezel1 == b && p.Wezel2 == a)) return true;
    }
  return false;
}

}  // namespace

// The bars of the run share one straight line and one local system (their
// axes within 0.001, a bar laid the other way round counting as the same).
bool PretProsty(const Wyniki& w, const std::vector<std::int32_t>& prety) {
  std::array<double, 9> R0{};
  if (!WspolrzedneLokalnePreta(w, prety[0], R0)) return false;
  for (std::size_t i = 1; i < prety.size(); ++i) {
    std::array<double, 9> R{};
    if (!WspolrzedneLokalnePreta(w, prety[i], R)) return false;
    for (int os = 0; os < 2; ++os) {
      double iloczyn = 0;
      for (int k = 0; k < 3; ++k) iloczyn += R0[3 * os + k] * R[3 * os + k];
      if (std::fabs(std::fabs(iloczyn) - 1) > 0.001) return false;
    }
  }
  return true;
}

bool SprawdzTenSamPrzekroj(Wyniki& w, const std::vector<std::int32_t>& prety,
                           const std::function<std::int32_t(std::int32_t)>& przekroj) {
  w.Rysunek.PretyOdrzucone.clear();
  if (prety.size() < 2) return true;
  const std::int32_t pierwszy = przekroj(prety[0]);
  const bool jeden = std::all_of(prety.begin(), prety.end(), [&](std::int32_t n) { return przekroj(n) == pierwszy; });
  if (!jeden)
    Komunikat(w, "UWAGA", "Wybrane miejsce musi mieć", "ten sam przekrój");
  else if (!PretProsty(w, prety))
    Komunikat(w, "UWAGA", "Pręt jest krzywy lub", "nie ma spójnego układu współrzędnych");
  else
    return true;
  w.Rysunek.PretyOdrzucone = prety;
  w.WarstwyPretow.Pokaz.UkladyBelek = true;
  w.WarstwyPretow.Pokaz.TylkoZBelek = false;
  if (w.Okno.ZaznaczUkladyBelek) w.Okno.ZaznaczUkladyBelek();
  if (w.Okno.Przerysuj) w.Okno.Przerysuj();
  return false;
}

namespace {

// The chain, its supports and crossing members and the record's defaults;
// false after the message.
bool PodporyMiejscaPreta(Wyniki& w, const TMaterial& mat, TMiejscePreta& m) {
  std::vector<std::int32_t>& prety = m.Prety;
  if (!SprawdzTenSamPrzekroj(w, prety, [&w](std::int32_t n) { return Pret(w, n).Przekroj; })) return false;
  // With a hinge in the run, only the leading connected bars stay.
  const bool przegub = std::any_of(prety.begin(), prety.end(), [&](std::int32_t n) {
    return Przegub(Pret(w, n).Koniec1) || Przegub(Pret(w, n).Koniec2);
  });
  if (przegub && prety.size() >= 2)
    for (std::size_t i = 1; i < prety.size(); ++i) {
      const TPret& a = Pret(w, prety[i - 1]);
      const TPret& b = Pret(w, prety[i]);
      if (a.Wezel1 != b.Wezel1 && a.Wezel1 != b.Wezel2 && a.Wezel2 != b.Wezel1 && a.Wezel2 != b.Wezel2) {
        prety.resize(i);
        break;
      }
    }

  TZbrojenieBelki& r = m.Rekord;
  r.ZnakMomentu = 1;
  r.NumerOpisu = Pret(w, prety[0]).Przekroj;
  r.KlasaBetonu = mat.Klasa;
  r.Ecm = mat.E;
  r.RodzajKruszywa = mat.Kruszywo;
  r.Poisson = mat.Ni;
  r.Gestosc = mat.CiezarObjetosciowy / 9.81;
  r.Fck = BetonEN(mat.Klasa) ? BetonEN(mat.Klasa)->Fck : 0;
  r.KlasaCementu = 1;
  r.WiekBetonu = 28;
  r.ZalacznikKrajowy = 1;
  r.StalDolna = 9, r.StalGorna = 9, r.StalStrzemion = 8;
  r.SrednicaDolna = 16, r.SrednicaGorna = 16, r.SrednicaStrzemion = 6;
  r.DlugosciDolne = 2, r.DlugosciGorne = 2;
  r.DoPodpory = 2;
  r.StrefyStrzemion = 2;
  r.EkspozycjaGora = 1, r.EkspozycjaDol = 1;
  r.Kruszywo = 8;

  // The chain from the first node.
  m.Wezly.assign(prety.size() + 1, TWezelMiejscaPreta{});
  std::int32_t biezacy = m.A.Wezel;
  for (std::size_t i = 0; i < prety.size(); ++i) {
    const TPret& p = Pret(w, prety[i]);
    if (WezlyPokrywajaSie(w, biezacy, p.Wezel1)) {
      m.Wezly[i].Wezel = p.Wezel1;
      biezacy = p.Wezel2;
    } else {
      m.Wezly[i].Wezel = p.Wezel2;
      biezacy = p.Wezel1;
    }
  }
  m.Wezly.back().Wezel = biezacy;
  for (TWezelMiejscaPreta& z : m.Wezly) z.NaMiejscu = 1;

  // Supports named by .POD.
  std::vector<TPodpora> pod;
  const PlikZadania plikPod = w.Plik("POD", sizeof(TPodpora));
  if (plikPod.Istnieje()) (void)CzytajPlik(w, plikPod, pod);  // its message is shown
  for (const TPodpora& s : pod) {
    const std::int32_t i = s.Wezel >= 1 && U(s.Wezel) < w.IndeksyWezlow.size() ? w.IndeksyWezlow[U(s.Wezel)] : 0;
    for (TWezelMiejscaPreta& z : m.Wezly)
      if (i > 0 && z.Wezel == i) {
        z.Podpora = 1;
        z.Flaga1 = s.Stopnie[3];
        z.Flaga2 = s.Stopnie[4];
      }
  }

  // The chord of the place.
  const Punkt3& P1 = w.WspolrzedneWezlow[U(m.Wezly.front().Wezel - 1)];
  const Punkt3& P2 = w.WspolrzedneWezlow[U(m.Wezly.back().Wezel - 1)];
  const double dx = std::fabs(P2[0] - P1[0]), dy = std::fabs(P2[1] - P1[1]), dz = std::fabs(P2[2] - P1[2]);
  const double L = std::sqrt(dx * dx + dy * dy + dz * dz);
  const double d = Odchylka(w);
  const double prog = w.ProgZera();
  std::array<double, 9> osiMiejsca{};
  (void)WspolrzedneLokalnePreta(w, prety[0], osiMiejsca);  // a frame not built leaves the axes zero

  // Members crossing the chain's nodes.
  const std::set<std::int32_t> wBiegu(prety.begin(), prety.end());
  std::int32_t przeczytany = -1;
  std::vector<TRekordPrzekrojuPlik> opis;
  for (TWezelMiejscaPreta& z : m.Wezly)
    for (std::int32_t q = 1; q <= static_cast<std::int32_t>(w.ElementyPretowe.size()); ++q) {
      const TPret& b = Pret(w, q);
      if (b.Wezel1 <= 0 || wBiegu.count(q)) continue;
      if (b.Wezel1 != z.Wezel && b.Wezel2 != z.Wezel && !WezlyPokrywajaSie(w, b.Wezel1, z.Wezel) &&
          !WezlyPokrywajaSie(w, b.Wezel2, z.Wezel))
        continue;
      const Punkt3& k1 = w.WspolrzedneWezlow[U(b.Wezel1 - 1)];
      const Punkt3& k2 = w.WspolrzedneWezlow[U(b.Wezel2 - 1)];
      const double bx = std::fabs(k2[0] - k1[0]), by = std::fabs(k2[1] - k1[1]), bz = std::fabs(k2[2] - k1[2]);
      const double Lb = std::sqrt(bx * bx + by * by + bz * bz);
      if (!(Lb > 0) || !(L > 0)) continue;
      if (std::fabs(dx / L - bx / Lb) < 1e-6 && std::fabs(dy / L - by / Lb) < 1e-6 && std::fabs(dz / L - bz / Lb) < 1e-6)
        continue;  // parallel to the place
      const bool poziomy = std::fabs(k1[2] - k2[2]) < d;
      using enum TRodzajMiejscaZbrojenia;
      const TRodzajMiejscaZbrojenia rodzaj = r.Rodzaj;
      if (z.Skrzyzowania == 0)
        z.Skrzyzowania = 1;
      else if (((rodzaj == Belka || rodzaj == Zastrzal) && !poziomy) ||
               ((rodzaj == Slup || rodzaj == ZebroPowloki) && poziomy))
        ++z.Skrzyzowania;
      // Half the crossing member's depth along the place.
      std::string sciezka;
      if (b.Przekroj != przeczytany) {
        if (!CzytajOpisPrzekroju(w, b.Przekroj, opis, sciezka)) {
          Komunikat(w, "BŁĄD", "Brak pliku z opisem przekroju: " + std::to_string(b.Przekroj));
          return false;
        }
        przeczytany = b.Przekroj;
      }
      const TRekordPrzekrojuPlik& o = opis[0];
      const auto& wym = o.Parametry.WymiaryProfilu;
      double pol;
      if (o.RodzajPrzekroju() == StronaPrzekroju::Zelbetowe && o.KodyRodzaju[1] == 2) {
        pol = wym[0] / 2000;
      } else {
        std::array<double, 9> osie{};
        (void)WspolrzedneLokalnePreta(w, q, osie);  // a frame not built leaves the axes zero
        pol = std::fabs(osie[4] - osiMiejsca[0]) <= prog ? wym[1] / 2000 : wym[0] / 2000;
      }
      z.PolSzerokosci = pol;
      z.BezPrzekrojow = pol;
    }
  // Nodes of plane elements.
  for (TWezelMiejscaPreta& z : m.Wezly) {
    const bool plaski = std::any_of(w.ElementyPlaskie.begin(), w.ElementyPlaskie.end(), [&](const TElementPlaski& e) {
      return e.Wezly[0] > 0 && std::any_of(std::begin(e.Wezly), std::end(e.Wezly),
                                           [&](std::int32_t n) { return n != 0 && std::abs(n) == z.Wezel; });
    });
    if (plaski) ++z.Skrzyzowania;
  }
  m.Podpory.clear();
  for (const TWezelMiejscaPreta& z : m.Wezly)
    if (z.Skrzyzowania > 0 || z.Podpora) m.Podpory.push_back(z.Podpora ? -z.Wezel : z.Wezel);
  // Without supports the place is as long as its bars.
  if (m.Podpory.empty()) {
    r.Dlugosc = 0;
    for (std::int32_t n : prety) r.Dlugosc += DlugoscPreta(w, n);
  }
  return true;
}

// The end code of a chain node: a support 3, a fixed one 4, else the
// members crossing there.
std::uint8_t KodKonca(const TWezelMiejscaPreta& z) {
  if (z.Podpora) return (z.Flaga1 || z.Flaga2) ? 4 : 3;
  return z.Skrzyzowania;
}

}  // namespace

TRodzajMiejscaZbrojenia RodzajMiejscaPreta(TPunktMiejsca& a, TPunktMiejsca& b, double odchylka) {
  const bool poziomy = std::fabs(a.P[2] - b.P[2]) < odchylka;
  const bool pionowy = std::fabs(a.P[0] - b.P[0]) < odchylka && std::fabs(a.P[1] - b.P[1]) < odchylka;
  if (pionowy && !poziomy && a.P[2] < b.P[2]) std::swap(a, b);
  if (poziomy) return TRodzajMiejscaZbrojenia::Belka;
  return pionowy ? TRodzajMiejscaZbrojenia::Slup : TRodzajMiejscaZbrojenia::Zastrzal;
}

std::vector<std::int32_t> PrzetnijNaPrzegubie(const Wyniki& w, const std::vector<std::int32_t>& prety) {
  if (prety.size() < 2) return prety;
  // A hinged end of bar a lying where an end of bar b lies.
  auto przegubMiedzy = [&](std::int32_t a, std::int32_t b, std::int32_t pominiety) {
    const TPret& A = Pret(w, a);
    const TPret& B = Pret(w, b);
    for (int k = 0; k < 2; ++k) {
      const std::uint8_t koniec = k == 0 ? A.Koniec1 : A.Koniec2;
      const std::int32_t wezel = k == 0 ? A.Wezel1 : A.Wezel2;
      if (!Przegub(koniec) || wezel == pominiety) continue;
      if (WezlyPokrywajaSie(w, wezel, B.Wezel1) || WezlyPokrywajaSie(w, wezel, B.Wezel2)) return true;
    }
    return false;
  };
  std::vector<std::int32_t> bieg{prety[0]};
  if (przegubMiedzy(prety[0], prety[1], 0)) return bieg;
  for (std::size_t i = 1; i < prety.size(); ++i) {
    const TPret& p = Pret(w, prety[i]);
    if (!Przegub(p.Koniec1) && !Przegub(p.Koniec2)) {
      bieg.push_back(prety[i]);
      continue;
    }
    if (przegubMiedzy(prety[i], prety[i - 1], 0)) break;
    bieg.push_back(prety[i]);
    break;
  }
  return bieg;
}

bool SprawdzPrzekrojMiejscaPreta(const Wyniki& w, std::int32_t numer, TZbrojenieBelki& r) {
  std::vector<TRekordPrzekrojuPlik> opis;
  std::string sciezka;
  if (!CzytajOpisPrzekroju(w, numer, opis, sciezka)) {
    Komunikat(w, "BŁĄD", "Brak pliku z opisem przekroju nr: " + std::to_string(numer), sciezka);
    return false;
  }
  const TRekordPrzekrojuPlik& o = opis[0];
  const StronaPrzekroju rodzaj = o.RodzajPrzekroju();
  if (rodzaj == StronaPrzekroju::Uzebrowanie) {
    // The rib (record 3) must be a rectangle.
    if (opis.size() < 3 || opis[2].RodzajPrzekroju() != StronaPrzekroju::Proste || opis[2].KodyRodzaju[1] != 0) {
      Komunikat(w, "UWAGA", "Żebro musi mieć przekroj prostokątny");
      return false;
    }
    return true;
  }
  if (rodzaj != StronaPrzekroju::Zelbetowe) {
    Komunikat(w, "UWAGA", "Przekroj musi być zdefiniowany na", "zakładce Użebrowanie lub Żelbetowe");
    return false;
  }
  r.B = LiczbaZTekstu(o.TekstyWymiarow[1].Tekst());
  r.H = LiczbaZTekstu(o.TekstyWymiarow[0].Tekst());
  r.Ac = o.Parametry.A;
  switch (o.KodyRodzaju[1]) {
    case 0:
    case 1: r.Ksztalt = 1; return true;
    case 3: r.Ksztalt = 3; return true;
    case 4: r.Ksztalt = 4; return true;
    case 5:
    case 6: return true;
    default: Komunikat(w, "INFORMACJA", "W opracowaniu"); return false;
  }
}

bool UtworzMiejscePreta(Wyniki& w, TPunktMiejsca a, TPunktMiejsca b, const std::vector<std::int32_t>& wybrane,
                        const TMaterial& material, TMiejscePreta& m) {
  m = TMiejscePreta{};
  const TRodzajMiejscaZbrojenia rodzaj = RodzajMiejscaPreta(a, b, Odchylka(w));
  m.A = a;
  m.B = b;
  if (wybrane.empty()) return false;
  // A new place starts from the data of the last one.
  std::string zadanie = w.Sciezka("ZBB");
  zadanie.resize(zadanie.size() - 4);
  const PlikiMiejsc pliki(zadanie);
  if (pliki.ZBB.Istnieje()) {
    std::vector<TZbrojenieBelki> zbb;
    if (CzytajPlik(w, pliki.ZBB, zbb) && !zbb.empty()) m.Rekord = zbb.back();
  }
  m.Rekord.Es = 200;
  m.Rekord.Rodzaj = rodzaj;
  if (w.TypModelu() == TypModeluZadania::Powloka && PretNaKrawedzi(w, Pret(w, wybrane[0])))
    m.Rekord.Rodzaj = TRodzajMiejscaZbrojenia::ZebroPowloki;
  m.Prety = PrzetnijNaPrzegubie(w, wybrane);
  const std::uint8_t przekroj = Pret(w, m.Prety[0]).Przekroj;
  if (std::any_of(m.Prety.begin(), m.Prety.end(), [&](std::int32_t n) { return Pret(w, n).Przekroj != przekroj; })) {
    Komunikat(w, "UWAGA", "Wybrany odcinek musi mieć ten sam przekrój");
    m.Prety.clear();
    return false;
  }
  if (!SprawdzPrzekrojMiejscaPreta(w, przekroj, m.Rekord)) return false;

  // Older places sharing a bar with the run are dropped from .ZBE (their
  // .ZBB records stay until the clean-up of unneeded data).
  std::vector<TPretMiejsca> zbe;
  if (pliki.ZBE.Istnieje() && !CzytajPlik(w, pliki.ZBE, zbe)) return false;
  std::set<std::int32_t> stare;
  for (const TPretMiejsca& p : zbe)
    if (std::find(m.Prety.begin(), m.Prety.end(), p.Pret) != m.Prety.end()) stare.insert(p.Miejsce);
  if (!stare.empty()) {
    zbe.erase(std::remove_if(zbe.begin(), zbe.end(), [&](const TPretMiejsca& p) { return stare.count(p.Miejsce) != 0; }),
              zbe.end());
    if (zbe.empty()) {
      if (!UsunPlik(w, pliki.ZBE)) return false;
    } else if (!ZapisUdany(w, pliki.ZBE, pliki.ZBE.ZapiszWszystkie(zbe))) {
      return false;
    }
  }
  m.Numer = 1;
  for (const TPretMiejsca& p : zbe) m.Numer = std::max(m.Numer, p.Miejsce + 1);

  if (!PodporyMiejscaPreta(w, material, m)) {
    m.Wezly.clear();
    m.Podpory.clear();
    return false;
  }

  // The bar records: place, bar, its nodes, its direction against the run,
  // and the end codes and widths of the chain's nodes on their side.
  const std::size_t n = m.Prety.size();
  m.PretyMiejsca.assign(n, TPretMiejsca{});
  for (std::size_t i = 0; i < n; ++i) {
    TPretMiejsca& r = m.PretyMiejsca[i];
    const TPret& p = Pret(w, m.Prety[i]);
    r.Miejsce = m.Numer;
    r.Pret = m.Prety[i];
    r.Wezel1 = p.Wezel1;
    r.Wezel2 = p.Wezel2;
    if (n >= 2) {
      const TPret& inny = Pret(w, m.Prety[i == 0 ? 1 : i - 1]);
      const std::int32_t wezel = i == 0 ? p.Wezel1 : p.Wezel2;
      r.Odwrocony = (wezel == inny.Wezel1 || wezel == inny.Wezel2) ? 1 : 0;
    } else if (m.Rekord.Rodzaj == TRodzajMiejscaZbrojenia::Belka) {
      const auto& E = w.Rysunek.PunktyEkranu;
      const int x1 = U(p.Wezel1 - 1) < E.size() ? E[U(p.Wezel1 - 1)].X : 0;
      const int x2 = U(p.Wezel2 - 1) < E.size() ? E[U(p.Wezel2 - 1)].X : 0;
      r.Odwrocony = static_cast<long long>(x1 - x2) * (m.A.Ekran.X - m.B.Ekran.X) < 0 ? 1 : 0;
    }
    const TWezelMiejscaPreta& z = m.Wezly[i];
    if (!r.Odwrocony) {
      r.Koniec1 = KodKonca(z);
      r.PolSzerokosci1 = z.PolSzerokosci;
      r.BezPrzekrojow1 = z.BezPrzekrojow;
    } else {
      r.Koniec2 = KodKonca(z);
      r.PolSzerokosci2 = z.PolSzerokosci;
      r.BezPrzekrojow2 = z.BezPrzekrojow;
    }
  }
  // The chain's last node on the other side of the last bar.
  TPretMiejsca& ostatni = m.PretyMiejsca.back();
  const TWezelMiejscaPreta& koniec = m.Wezly.back();
  const bool podparty = koniec.Podpora != 0;
  if (!ostatni.Odwrocony) {
    ostatni.Koniec2 = KodKonca(koniec);
    if (!podparty) ostatni.PolSzerokosci2 = koniec.PolSzerokosci, ostatni.BezPrzekrojow2 = koniec.BezPrzekrojow;
  } else {
    ostatni.Koniec1 = KodKonca(koniec);
    if (!podparty) ostatni.PolSzerokosci1 = koniec.PolSzerokosci, ostatni.BezPrzekrojow1 = koniec.BezPrzekrojow;
  }
  return true;
}

}  // namespace qd6::wyniki
