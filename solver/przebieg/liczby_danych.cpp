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

// The files the editor derives for the run, besides the user's model and
// load files (PlikiModeluZLiczbami).
const PlikZLiczbami kPlikiPochodne[] = {
    {"WES", SprawdzLiczbyPliku<TDaneSolveraWES>}, {"WGR", SprawdzLiczbyPliku<TWarstwaPodloza>},
    {"BES", SprawdzLiczbyPliku<TDaneSolveraBES>}, {"PLS", SprawdzLiczbyPliku<TDaneSolveraPLS>},
    {"ZMS", SprawdzLiczbyPliku<TDaneSolveraZMS>}, {"LIS", SprawdzLiczbyPliku<TObcLiniowe>},
    {"TEN", SprawdzLiczbyPliku<TTemperatura>},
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
  auto Zniszczony = [&](const std::string& linia2) {
    s.Okno().Komunikat({"BŁĄD", "Zadanie zniszczone", linia2});
    return false;
  };
  auto Sprawdz = [&](const PlikZLiczbami& p) {
    const std::string plik = s.zadanie.Nazwa + "." + p.Rozszerzenie;
    const LiczbyPliku w = p.Sprawdz(s.Plik(p.Rozszerzenie));
    if (w.Stan != StanPliku::Ok) return Zniszczony("Plik: " + plik);
    // The field is named, so that the user finds what to give again.
    if (w.Nieskonczona) return Zniszczony(OpisNieskonczonej(plik, *w.Nieskonczona));
    return true;
  };
  for (const PlikZLiczbami& p : PlikiModeluZLiczbami())
    if (!Sprawdz(p)) return false;
  for (const PlikZLiczbami& p : kPlikiPochodne)
    if (!Sprawdz(p)) return false;
  if (!DefSkonczony(s)) return Zniszczony("Plik: " + s.zadanie.Nazwa + ".DEF");
  return true;
}

}  // namespace qd6::kalder
