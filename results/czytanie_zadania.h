#pragma once
// Reading of the open task into the store of the results program: the
// header, the solver's nodes, bars and plane elements, node systems,
// supports, the added variants and the variant records; the element
// centres, extents and visibility tests; the small readers of task data.
#include <cstdint>
#include <string>

#include "results/wyniki.h"

namespace qd6::wyniki {

// Binds the task (folder and base name) and reads its header. False, with
// the system's message, when the task's .OGL is missing or damaged.
bool OtworzZadanie(const std::string& folder, const std::string& nazwa);

// Fills the model part of the store from the task files; false when the
// task cannot be shown (its message already given).
bool CzytajZadanieIWyniki();

void SrodkiElementow();
Punkt3 SrodekPlaskiego(std::int32_t element);
void ZakresWezlow();
bool PretWidoczny(std::int32_t pret);
bool ElementPlaskiWidoczny(std::int32_t element);

// Footing supports of .POD (int32 at 16 negative) into WezlyStop, once.
void CzytajStopyFundamentow();
// The user's own legend values of reinforcement layer k from .WZB.
void CzytajLegendeWlasna(std::uint8_t k);
// Checks the beam-in-plate descriptions of .BLP against .GRU.
void SprawdzOpisBelek();
// Element temperature differences of load case a into name + ".TEP".
void ZapiszTemperaturyElementow(const std::string& nazwa, std::int32_t a);

}  // namespace qd6::wyniki
