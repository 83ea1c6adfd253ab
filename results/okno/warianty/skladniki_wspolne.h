#pragma once
// The helpers shared by the envelope-components lists and window (within
// this folder only): variant codes and factors, the attribute column, the
// cell layout, the one- and all-component value lists, and the components
// gathered at a node's subgrade and at a plane element.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/rekordy_obciazen.h"
#include "results/listy/lista.h"
#include "results/stan_rysunku.h"

namespace qd6::wyniki {

struct Wyniki;
struct TSkladnikiMiejsca;

namespace skladniki {

bool Krata(const Wyniki& w);
bool Przestrzenny(const Wyniki& w);

// The attribute code of variant v (1-based; 0 outside the table), a
// variant's entry of a factor table (`brak` outside it) and its EN factors.
std::int32_t Kod(const Wyniki& w, std::int32_t v);
double Z(const std::vector<double>& t, std::int32_t v, double brak);
TWspolczynnikiEN EN(const Wyniki& w, std::int32_t v);

std::string Po(const char* przed, const std::string& tekst);
std::string Jeden(const Wyniki& w);
std::string Mnoznik(const Wyniki& w, double f);
std::string Atrybut(const Wyniki& w, std::int32_t e, bool wzor610a, bool listaWartosci, bool grupa = false);
void Uloz(TLista& l, int kolumny, const std::vector<std::vector<std::string>>& linie, std::vector<int> tekstowe);

void DodajSume(const Wyniki& w, TLista& l, double suma, const std::string& jednostka);
void NotaWzoru(const Wyniki& w, bool wzor610a, TLista& l);
void ListaJednejSkladowej(const Wyniki& w, const std::vector<std::int32_t>& warianty, const std::vector<double>& wartosci,
                          const std::function<double(std::int32_t)>& mnoznik, bool wzor610a, bool grupa,
                          const std::string& jednostka, TLista& l, bool jedynkaWgSeparatora = false,
                          double ciezar = 0, double mnoznikCiezaru = 1);
void ListaWszystkichSkladowych(const Wyniki& w, const std::vector<std::int32_t>& warianty,
                               const std::vector<std::array<double, 6>>& wartosci, const std::vector<std::size_t>& k,
                               const std::vector<std::string>& tytuly, bool wzor610a, TLista& l);

bool SkladnikiOdporu(Wyniki& w, const TMiejsceOdczytu& m, TSkladnikiMiejsca& s);
bool SkladnikiPlaskie(Wyniki& w, const TMiejsceOdczytu& m, bool tarczowe, TSkladnikiMiejsca& s);
bool SkladnikiPowierzchni(Wyniki& w, const TMiejsceOdczytu& m, bool tnace, TSkladnikiMiejsca& s);

}  // namespace skladniki

}  // namespace qd6::wyniki
