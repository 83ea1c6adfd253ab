// The model files a run reads, checked whole and their reals finite before
// the run computes anything: a NaN or an infinity in a model file would give results
// that look computed and are not numbers.
#include <cmath>
#include <cstring>

#include "common/pola_rzeczywiste.h"
#include "common/rekordy_plikow.h"
#include "solver/przebieg/przebieg.h"

namespace qd6::kalder {

namespace {

// A missing file holds nothing to check; a damaged or unreadable one fails,
// so that every later reader of the run's input reads a whole file.
bool Caly(StanPliku stan) { return stan == StanPliku::Ok || stan == StanPliku::Brak; }

template <class T>
bool PlikSkonczony(const Solver& s, const char* rozszerzenie) {
  std::vector<T> rekordy;
  return Caly(PlikZadania(s.Plik(rozszerzenie), sizeof(T)).CzytajWszystkie(rekordy)) && RekordySkonczone(rekordy);
}

using Sprawdzenie = bool (*)(const Solver&, const char*);

struct PlikLiczb {
  const char* rozszerzenie;
  Sprawdzenie sprawdz;
};

// The files of the run's model input that hold reals, with their records.
const PlikLiczb kPliki[] = {
    {"WES", PlikSkonczony<TDaneSolveraWES>},   {"KIE", PlikSkonczony<TWektorOdniesienia>},
    {"KIZ", PlikSkonczony<TWektorOdniesienia>}, {"KIW", PlikSkonczony<TUkladWezla>},
    {"KIG", PlikSkonczony<TUkladPomocniczy>},   {"MAT", PlikSkonczony<TMaterial>},
    {"PRZ", PlikSkonczony<TPrzekroj>},          {"GRU", PlikSkonczony<TGrubosc>},
    {"TYP", PlikSkonczony<TTypPodpory>},        {"POD", PlikSkonczony<TPodpora>},
    {"PTX", PlikSkonczony<TOpisPodpory>},       {"NPD", PlikSkonczony<TPodporaNieliniowa>},
    {"ZPD", PlikSkonczony<TZmianaPodporyNieliniowej>},
    {"TGR", PlikSkonczony<TPodloze>},           {"WGR", PlikSkonczony<TWarstwaPodloza>},
    {"TYG", PlikSkonczony<TTypPrzegubu>},       {"WAR", PlikSkonczony<TSchematObciazen>},
    {"BES", PlikSkonczony<TDaneSolveraBES>},    {"PLS", PlikSkonczony<TDaneSolveraPLS>},
    {"ZMS", PlikSkonczony<TDaneSolveraZMS>},    {"ZMM", PlikSkonczony<TZmianaMaterialuWSchemacie>},
    {"SKU", PlikSkonczony<TSilaSkupiona>},      {"SRU", PlikSkonczony<TSilaRuchoma>},
    {"SPR", PlikSkonczony<TSilaPola>},          {"DRU", PlikSkonczony<TObcDrogowe>},
    {"LIB", PlikSkonczony<TObcLiniowe>},        {"LIS", PlikSkonczony<TObcLiniowe>},
    {"LIP", PlikSkonczony<TObcLiniowe>},        {"LIC", PlikSkonczony<TObcLiniowe>},
    {"TYL", PlikSkonczony<TTypLinii>},          {"TYC", PlikSkonczony<TTypObcCiaglego>},
    {"CIS", PlikSkonczony<TCisnienie>},         {"TEN", PlikSkonczony<TTemperatura>},
    {"TEB", PlikSkonczony<TTemperatura>},       {"TEP", PlikSkonczony<TTemperatura>},
    {"SKB", PlikSkonczony<TSkurcz>},            {"SKP", PlikSkonczony<TSkurcz>},
    {"MON", PlikSkonczony<TNaciag>},            {"PRW", PlikSkonczony<TPrzemieszczenieWymuszone>},
    {"MAS", PlikSkonczony<TMasa>},              {"MAW", PlikSkonczony<TMnoznikMasy>},
};

// .DEF: bare doubles.
bool DefSkonczony(const Solver& s) {
  std::vector<std::uint8_t> b;
  if (!Caly(PlikZadania(s.Plik("DEF"), 8).CzytajSurowe(b))) return false;
  for (std::size_t i = 0; i + 8 <= b.size(); i += 8) {
    double v;
    std::memcpy(&v, b.data() + i, 8);
    if (!std::isfinite(v)) return false;
  }
  return true;
}

}  // namespace

bool SprawdzLiczbyDanych(Solver& s) {
  auto Zniszczony = [&](const char* rozszerzenie) {
    s.Okno().Komunikat({"BŁĄD", "Zadanie zniszczone", "Plik: " + s.zadanie.Nazwa + "." + rozszerzenie});
    return false;
  };
  for (const PlikLiczb& p : kPliki)
    if (!p.sprawdz(s, p.rozszerzenie)) return Zniszczony(p.rozszerzenie);
  if (!DefSkonczony(s)) return Zniszczony("DEF");
  return true;
}

}  // namespace qd6::kalder
