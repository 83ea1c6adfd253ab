#pragma once
// A model in the solver's input files, built in a test and written through
// the record layer as the editor's calculate command writes them: nodes with
// their equation numbers, bars, plane elements, materials, sections,
// thicknesses, supports, load cases and the general record.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/naglowek_zadania.h"
#include "common/plik_zadania.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_podpor.h"
#include "common/rekordy_solvera.h"

namespace qd6::test {

// Writes the records as the whole file `plik`.
template <class T>
void ZapiszRekordy(const std::string& plik, const std::vector<T>& v) {
  ASSERT_EQ(PlikZadania(plik, sizeof(T)).ZapiszWszystkie(v), StanPliku::Ok) << plik;
}

// The solver's nodes of a solved task (`plik`, its .WES) changed in place
// by `zmiana`, the file keeping its time: the results program takes results
// older than their .WES for results of another model ("Powtórz
// obliczenia"), and a rewrite a second after the solver wrote its results
// would make them so.
void PrzepiszWezlySolvera(const std::string& plik, const std::function<void(std::vector<TDaneSolveraWES>&)>& zmiana);

struct ModelSolvera {
  std::string nazwa = "T";
  int typ = 3;                    // the model type byte of the general record
  int rodzajObliczen = 0;         // the analysis kind byte
  int minimalnaLiczbaBlokow = 0;  // general record byte 168
  struct Wezel {
    double x, y, z;
    std::array<std::int32_t, 6> rownania{};  // 0 = eliminated
  };
  std::vector<Wezel> wezly;
  std::vector<TDaneSolveraBES> prety;
  std::vector<TDaneSolveraPLS> plaskie;
  std::vector<TMaterial> materialy;
  std::vector<TPrzekroj> przekroje;
  std::vector<TGrubosc> grubosci;
  std::vector<TTypPodpory> typy;
  std::vector<TPodpora> podpory;
  std::vector<TOpisPodpory> ptx;
  std::vector<TUkladWezla> kiw;
  // The load cases: with records, .WAR holds them and the general record
  // counts them; without, the general record counts `liczbaSchematow`.
  std::vector<TSchematObciazen> schematy;
  int liczbaSchematow = 0;
  int rownania = 0;

  ModelSolvera() = default;
  ModelSolvera(int typModelu, int schematyBezRekordow) : typ(typModelu), liczbaSchematow(schematyBezRekordow) {}

  int LiczbaSchematow() const { return schematy.empty() ? liczbaSchematow : static_cast<int>(schematy.size()); }

  // A node with the given free directions (1 = has an equation): new
  // equations are numbered on.
  int DodajWezel(double x, double y, double z, std::array<int, 6> wolne);
  // A node that shares the translations of node `z` and has its own
  // rotations (a hinge).
  int DodajPrzegub(int z, std::array<int, 3> obroty);
  int DodajMaterial(double E_MPa, double ni, double gamma = 0);
  // Section in cm2 and cm4.
  int DodajPrzekroj(double A, double Jx, double Jy, double Jz, double Ay = 0, double Az = 0, double obwod = 0);
  int DodajPret(int w1, int w2, int mat, int prz, int kodOsi = 0);
  // A plane element of the given nodes (0 ends the list), material and
  // thickness group.
  int DodajPlaski(std::array<int, 5> w, int mat, int gr);
  int DodajGrubosc(double h);
  // A support type of the given kind (1 rigid) and stiffnesses.
  int DodajTyp(TRodzajPodpory rodzaj, std::array<float, 6> sztywnosci = {});
  int DodajTypSztywny() { return DodajTyp(TRodzajPodpory::Sztywna); }
  // A support of type t at node w holding the flagged directions (which
  // carry the node's equations).
  void DodajPodpore(int w, int t, std::array<int, 6> trzyma);
  // A load case; the caller sets its flags.
  TSchematObciazen& DodajSchemat();

  // The counts, the model type and the equations of the model set in `h`.
  void WypelnijNaglowek(TNaglowekZadania& h) const;
  // A fresh general record of the model, as the editor writes it before a
  // calculation.
  TNaglowekZadania Naglowek() const;

  template <class T>
  void Zapisz(const std::string& roz, const std::vector<T>& v) const {
    if (!v.empty()) ZapiszRekordy(nazwa + "." + roz, v);
  }
  // Writes the model's files with the general record `h` as given.
  void ZapiszPliki(const TNaglowekZadania& h) const;
  void ZapiszPliki() const { ZapiszPliki(Naglowek()); }
};

// A point force and moment at a node in a load case.
TSilaSkupiona Sila(int wezel, std::array<float, 3> P, std::array<float, 3> M = {}, int schemat = 1);

}  // namespace qd6::test
