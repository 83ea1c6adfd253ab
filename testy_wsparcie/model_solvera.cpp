#include "testy_wsparcie/model_solvera.h"

#include <filesystem>

namespace qd6::test {

void PrzepiszWezlySolvera(const std::string& plik, const std::function<void(std::vector<TDaneSolveraWES>&)>& zmiana) {
  std::error_code blad;
  const auto czas = std::filesystem::last_write_time(plik, blad);
  ASSERT_FALSE(blad) << plik;
  PlikZadania wes(plik, sizeof(TDaneSolveraWES));
  std::vector<TDaneSolveraWES> w;
  ASSERT_EQ(wes.CzytajWszystkie(w), StanPliku::Ok) << plik;
  zmiana(w);
  ASSERT_EQ(wes.ZapiszWszystkie(w), StanPliku::Ok) << plik;
  std::filesystem::last_write_time(plik, czas, blad);
  ASSERT_FALSE(blad) << plik;
}

int ModelSolvera::DodajWezel(double x, double y, double z, std::array<int, 6> wolne) {
  Wezel w{x, y, z, {}};
  for (int c = 0; c < 6; ++c)
    if (wolne[c]) w.rownania[c] = ++rownania;
  wezly.push_back(w);
  return static_cast<int>(wezly.size());
}

int ModelSolvera::DodajPrzegub(int z, std::array<int, 3> obroty) {
  Wezel w = wezly[z - 1];
  for (int c = 0; c < 3; ++c) w.rownania[3 + c] = obroty[c] ? ++rownania : 0;
  wezly.push_back(w);
  return static_cast<int>(wezly.size());
}

int ModelSolvera::DodajMaterial(double E_MPa, double ni, double gamma) {
  TMaterial m{};
  m.E = static_cast<float>(E_MPa);
  m.Ni = static_cast<float>(ni);
  m.CiezarObjetosciowy = static_cast<float>(gamma);
  m.Rodzaj = TRodzajMaterialu::Inny;
  materialy.push_back(m);
  return static_cast<int>(materialy.size());
}

int ModelSolvera::DodajPrzekroj(double A, double Jx, double Jy, double Jz, double Ay, double Az, double obwod) {
  TPrzekroj p{};
  p.A = A, p.Jx = Jx, p.Jy = Jy, p.Jz = Jz, p.Ay = Ay, p.Az = Az, p.Obwod = obwod;
  przekroje.push_back(p);
  return static_cast<int>(przekroje.size());
}

int ModelSolvera::DodajPret(int w1, int w2, int mat, int prz, int kodOsi) {
  TDaneSolveraBES b{};
  b.Pret = static_cast<std::int32_t>(prety.size() + 1);
  b.Mnoznik = 1.0f;
  b.Dane.Wezel1 = w1;
  b.Dane.Wezel2 = w2;
  b.Dane.Material = static_cast<std::uint8_t>(mat);
  b.Dane.Przekroj = static_cast<std::uint8_t>(prz);
  b.Dane.KodOsi = static_cast<std::uint8_t>(kodOsi);
  prety.push_back(b);
  return b.Pret;
}

int ModelSolvera::DodajPlaski(std::array<int, 5> w, int mat, int gr) {
  TDaneSolveraPLS e{};
  e.Element = static_cast<std::int32_t>(plaskie.size() + 1);
  for (int k = 0; k < 5; ++k) e.Dane.Wezly[k] = w[k];
  e.Dane.Material = static_cast<std::uint8_t>(mat);
  e.Dane.Grubosc = static_cast<std::uint8_t>(gr);
  plaskie.push_back(e);
  return e.Element;
}

int ModelSolvera::DodajGrubosc(double h) {
  TGrubosc g{};
  g.h = h;
  grubosci.push_back(g);
  return static_cast<int>(grubosci.size());
}

int ModelSolvera::DodajTyp(TRodzajPodpory rodzaj, std::array<float, 6> sztywnosci) {
  TTypPodpory t{};
  t.Rodzaj = rodzaj;
  for (int c = 0; c < 6; ++c) t.Sztywnosci[c] = sztywnosci[c];
  typy.push_back(t);
  return static_cast<int>(typy.size());
}

void ModelSolvera::DodajPodpore(int w, int t, std::array<int, 6> trzyma) {
  TPodpora p{};
  p.Wezel = w;
  p.Typ = static_cast<std::uint8_t>(t);
  for (int c = 0; c < 6; ++c) p.Stopnie[c] = static_cast<std::uint8_t>(trzyma[c]);
  podpory.push_back(p);
}

TSchematObciazen& ModelSolvera::DodajSchemat() {
  schematy.push_back(TSchematObciazen{});
  return schematy.back();
}

void ModelSolvera::WypelnijNaglowek(TNaglowekZadania& h) const {
  h.TypModelu = static_cast<std::uint8_t>(typ);
  h.LiczbaWezlow = h.LiczbaWezlowSolvera = static_cast<std::int32_t>(wezly.size());
  h.LiczbaPretow = h.LiczbaPretowSolvera = static_cast<std::int32_t>(prety.size());
  h.LiczbaPlaskich = h.LiczbaPlaskichSolvera = static_cast<std::int32_t>(plaskie.size());
  h.LiczbaPodpor = static_cast<std::int32_t>(podpory.size());
  h.LiczbaSchematow = LiczbaSchematow();
  h.LiczbaRownan = rownania;
}

TNaglowekZadania ModelSolvera::Naglowek() const {
  TNaglowekZadania h{};
  WypelnijNaglowek(h);
  h.RodzajObliczen = static_cast<std::uint8_t>(rodzajObliczen);
  h.ZerowanyPrzyObliczeniach = static_cast<std::uint8_t>(minimalnaLiczbaBlokow);
  h.Temat.Ustaw("Belka testowa");
  h.ModelZmieniony = 1;
  return h;
}

void ModelSolvera::ZapiszPliki(const TNaglowekZadania& naglowek) const {
  std::vector<TDaneSolveraWES> wes;
  std::vector<TDaneSolveraNUR> nur;
  for (std::size_t i = 0; i < wezly.size(); ++i) {
    TDaneSolveraWES w{};
    w.Wezel = static_cast<std::int32_t>(i + 1);
    w.x = wezly[i].x, w.y = wezly[i].y, w.z = wezly[i].z;
    wes.push_back(w);
    TDaneSolveraNUR n{};
    for (int c = 0; c < 6; ++c) n.Rownania[c] = wezly[i].rownania[c];
    nur.push_back(n);
  }
  Zapisz("WES", wes);
  Zapisz("NUR", nur);
  Zapisz("BES", prety);
  Zapisz("PLS", plaskie);
  Zapisz("GRU", grubosci);
  Zapisz("MAT", materialy);
  Zapisz("PRZ", przekroje);
  Zapisz("TYP", typy);
  Zapisz("POD", podpory);
  Zapisz("PTX", ptx);
  Zapisz("KIW", kiw);
  Zapisz("WAR", schematy);
  TNaglowekZadania h = naglowek;
  ASSERT_EQ(ZapiszNaglowekZadania(PlikZadania(nazwa + ".OGL", 528), h), StanPliku::Ok);
}

TSilaSkupiona Sila(int wezel, std::array<float, 3> P, std::array<float, 3> M, int schemat) {
  TSilaSkupiona r{};
  r.Wezel = wezel;
  r.Schemat = schemat;
  for (int c = 0; c < 3; ++c) r.P[c] = P[c], r.M[c] = M[c];
  return r;
}

}  // namespace qd6::test
