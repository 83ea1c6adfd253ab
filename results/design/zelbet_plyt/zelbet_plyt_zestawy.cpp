#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>

#include "common/liczby.h"
#include "common/plik_tekstowy.h"
#include "common/rodzaj_obliczen.h"

namespace qd6::wyniki {

std::uint8_t KodNormyZelbetu(Wyniki& w) { return w.NaglowekZadania.KodBetonu; }

bool WyjatkoweDoZaoferowania(Wyniki& w) {
  const TNaglowekZadania& h = w.NaglowekZadania;
  return w.TypModelu() == TypModeluZadania::Plyta && NormaENZelbetu(w) &&
         RodzajObliczen(h) == RodzajObliczenZadania::StatykaLiniowa && h.RodzajPodloza == 0 &&
         PlikZestawow(w).Istnieje() && !w.Plik("NPD", 1).Istnieje();
}

PlikZadania PlikZestawow(Wyniki& w) { return w.Plik("ZBO", sizeof(TZbrojenieObszaru)); }

std::int64_t LiczbaZestawow(Wyniki& w) { return PlikZestawow(w).LiczbaRekordow(); }

namespace {

// Every real of a set is a finite number (a damaged record holds NaN or
// an infinity that the design would carry into the reinforcement).
bool LiczbySkonczone(const TZbrojenieObszaru& z) {
  const double rzeczywiste[] = {z.OdchylkaCdevT, z.Poisson, z.EsStaliInnej, z.CiezarStaliInnej, z.FctZadana, z.Kt,
                                z.FcmT, z.FckT, z.FctmT, z.Ecm, z.Fcd, z.Fctd, z.FcdG, z.FctdG, z.Fctm,
                                z.WytrzKlasy, z.DeltaC, z.Fcm, z.MinProcX, z.MinProcY, z.MinProcBetX, z.MinProcBetY,
                                z.Fck, z.AlfaCC, z.AlfaCT, z.FctEff, z.ZsBiegun, z.MinPoleX, z.MinPoleY,
                                z.MinRozstawX, z.MinRozstawY, z.KatZbrojenia, z.XsBiegun, z.YsBiegun};
  if (!std::all_of(std::begin(rzeczywiste), std::end(rzeczywiste), [](double v) { return std::isfinite(v); }))
    return false;
  for (int k = 0; k < 4; ++k)
    if (!std::isfinite(z.Fyd[k]) || !std::isfinite(z.Srednica[k]) || !std::isfinite(z.Otulina[k]) ||
        !std::isfinite(z.OtulinaMin[k]))
      return false;
  return true;
}

}  // namespace

bool CzytajZestaw(Wyniki& w, std::int32_t n, TZbrojenieObszaru& z) {
  if (n < 1) return false;
  TZbrojenieObszaru r{};
  // A set with a real that is no finite number is not taken (the readers of
  // the whole file and of the current set say so).
  if (PlikZestawow(w).Czytaj(n - 1, r) != StanPliku::Ok || !LiczbySkonczone(r)) return false;
  z = r;
  return true;
}

std::vector<TZbrojenieObszaru> CzytajZestawy(Wyniki& w) {
  std::vector<TZbrojenieObszaru> r;
  const PlikZadania plik = PlikZestawow(w);
  if (CzytajPlik(w, plik, r) && !std::all_of(r.begin(), r.end(), LiczbySkonczone)) {
    static_cast<void>(OdczytUdany(w, plik, StanPliku::Zniszczony));  // its message only
    r.clear();
  }
  return r;
}

std::vector<std::string> PodpisyMiejsc(const std::vector<TZbrojenieObszaru>& zestawy) {
  std::vector<std::string> podpisy;
  for (std::size_t n = 1; n <= zestawy.size(); ++n) podpisy.push_back(std::to_string(n) + "." + zestawy[n - 1].Opis.Tekst());
  return podpisy;
}

bool ZapiszZestaw(Wyniki& w, std::int32_t n, const TZbrojenieObszaru& z) {
  if (n < 1) return false;
  return PlikZestawow(w).Zapisz(n - 1, z) == StanPliku::Ok;
}

bool CzytajMaterial(Wyniki& w, std::int32_t m, TMaterial& mat) {
  if (m < 1) return false;
  TMaterial r{};
  if (w.Plik("MAT", sizeof(TMaterial)).Czytaj(m - 1, r) != StanPliku::Ok) return false;
  mat = r;
  return true;
}

void UstawMaterialZelbetu(Wyniki& w, std::uint8_t m) {
  TStanZelbetuPlyt& z = w.ZelbetPlyt;
  z.MaterialBiezacy = m;
  TMaterial mat{};
  if (!CzytajMaterial(w, m, mat)) mat = TMaterial{};
  z.RodzajMaterialu = BetonWymiarowany(mat.Rodzaj) ? static_cast<std::uint8_t>(mat.Rodzaj) : std::uint8_t{0};
  z.KlasaBetonuMaterialu = mat.Klasa;
  z.ModulBetonuMaterialu = mat.E;
  z.MaterialBetonEN = mat.Rodzaj == TRodzajMaterialu::BetonEN;
}

void CzytajOstatnieDaneZelb(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  TZbrojenieObszaru& z = s.AktualneDaneZelb;
  z = TZbrojenieObszaru{};
  // Without a set, or when the last one holds a real that is no number
  // (said by the repair of the file that every design command starts
  // with), the defaults.
  const std::int64_t n = LiczbaZestawow(w);
  if (n <= 0 || !CzytajZestaw(w, static_cast<std::int32_t>(n), z)) {
    z = TZbrojenieObszaru{};
    z.KlasaEkspozycji = 3;
    const std::uint8_t stal = NormaENZelbetu(w) ? 9 : 18;
    for (auto& st : z.Stal) st = stal;
    z.Poisson = 0.2;
    z.Sytuacja = 1;
    z.WymuszenieZewnetrzne = 1;
    if (w.TypModelu() == TypModeluZadania::Plyta && w.NaglowekZadania.RodzajPlyty == 2) z.Konstrukcja = 1;
  }
  // The material record is trusted as the design dispatch set it.
  TMaterial mat{};
  CzytajMaterial(w, s.MaterialBiezacy, mat);
  z.Beton = mat.Klasa;
}

namespace {

// The lines of a preference file, read one value at a time.
class CzytnikPreferencji {
 public:
  CzytnikPreferencji(const Wyniki& w, std::vector<std::string> linie) : w_(w), linie_(std::move(linie)) {}
  bool Koniec() const { return i_ >= linie_.size(); }
  std::string Tekst() { return Koniec() ? std::string() : linie_[i_++]; }
  double Liczba() { return TekstNaLiczbe(w_.Liczby, Tekst()); }
  std::uint8_t Bajt() { return static_cast<std::uint8_t>(static_cast<int>(Liczba())); }

 private:
  const Wyniki& w_;
  std::vector<std::string> linie_;
  std::size_t i_ = 0;
};

}  // namespace

void CzytajPreferencjeZelb(Wyniki& w, const std::string& sciezka) {
  TZbrojenieObszaru& z = w.ZelbetPlyt.AktualneDaneZelb;
  std::vector<std::string> linie;
  if (!CzytajPlikTekstowy(sciezka, linie)) return;
  CzytnikPreferencji p(w, std::move(linie));
  const TypModeluZadania typ = w.TypModelu();
  const bool tarcza = typ == TypModeluZadania::Tarcza, plyta = typ == TypModeluZadania::Plyta, powloka = typ == TypModeluZadania::Powloka;
  const int k = tarcza ? 2 : 4;
  for (int i = 0; i < k && !p.Koniec(); ++i) z.Stal[i] = p.Bajt();
  for (int i = 0; i < k && !p.Koniec(); ++i) z.Srednica[i] = p.Liczba();
  if (NormaENZelbetu(w)) {
    if (plyta || powloka) {
      if (!p.Koniec()) z.EkspozycjaGora = p.Bajt();
      if (!p.Koniec()) z.EkspozycjaDol = p.Bajt();
    }
    if ((tarcza || powloka) && !p.Koniec()) z.EkspozycjaTarczy = p.Bajt();
  } else if (!p.Koniec()) {
    z.KlasaEkspozycji = p.Bajt();
  }
  // A field that a short file does not reach keeps its value.
  auto liczba = [&](double& x) {
    if (!p.Koniec()) x = p.Liczba();
  };
  if (tarcza && !p.Koniec()) {
    double acc = z.AlfaCC, act = z.AlfaCT;
    liczba(acc);
    liczba(act);
    z.AlfaCC = static_cast<float>(acc);
    z.AlfaCT = static_cast<float>(act);
    for (double* x : {&z.MinProcX, &z.MinProcY, &z.MinPoleX, &z.MinPoleY, &z.MinRozstawX, &z.MinRozstawY}) liczba(*x);
  }
  if (!p.Koniec())
    for (double& o : z.Otulina) liczba(o);
  if (!p.Koniec()) {
    z.Kruszywo = p.Bajt();
    if (!p.Koniec()) z.RodzajKruszywa = p.Bajt();
  }
  if (NormaENZelbetu(w) && !p.Koniec())
    for (double& o : z.OtulinaMin) liczba(o);
}

std::string SciezkaPreferencji(Wyniki& w, const std::string& nazwa) {
  const std::string& f = w.Folder;
  if (f.empty()) return nazwa;
  return (std::filesystem::path(f) / nazwa).string();
}

bool ZapiszPreferencje(Wyniki& w, const std::string& nazwa, const std::vector<std::string>& linie) {
  return ZapiszPlikTekstowy(SciezkaPreferencji(w, nazwa), linie);
}

bool NaprawPlikZestawow(Wyniki& w) {
  PlikZadania plik = PlikZestawow(w);
  if (!plik.Istnieje()) return false;
  std::vector<TZbrojenieObszaru> r;
  static_cast<void>(CzytajPlik(w, plik, r));  // its message is shown
  if (r.empty()) {
    // An empty set file is as good as none.
    static_cast<void>(UsunPlik(w, plik));  // its message is shown
    return false;
  }
  // A set with a real that is no number: the file is damaged, said with its
  // name; the design starts as in a task without sets, and a new first set
  // replaces the file.
  if (!std::all_of(r.begin(), r.end(), LiczbySkonczone)) {
    static_cast<void>(OdczytUdany(w, plik, StanPliku::Zniszczony));  // its message only
    return false;
  }
  bool zmiana = false;
  for (TZbrojenieObszaru& z : r)
    if (z.Wariant == 0 && z.RodzajObwiedni == 0) {
      z.RodzajObwiedni = NormaENZelbetu(w) ? 1 : 3;
      if (NormaENZelbetu(w)) UstawPrzeliczZbrojenie(w, true);
      zmiana = true;
    }
  if (zmiana) static_cast<void>(ZapisUdany(w, plik, plik.ZapiszWszystkie(r)));  // its message is shown
  return true;
}

std::string OpisZestawu(const std::string& opis, std::int32_t miejsce) {
  if (opis.empty() || opis.find("Dane: ") != std::string::npos) return "Dane: " + std::to_string(miejsce);
  // The record holds 60 code-page characters; ShortString cuts the rest.
  return opis;
}

}  // namespace qd6::wyniki
