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
bool OtworzZadanie(Wyniki& w, const std::string& folder, const std::string& nazwa);

// Fills the model part of the store from the task files; false when the
// task cannot be shown (its message already given).
bool CzytajZadanieIWyniki(Wyniki& w);

void SrodkiElementow(Wyniki& w);
Punkt3 SrodekPlaskiego(const Wyniki& w, std::int32_t element);
void ZakresWezlow(Wyniki& w);
bool PretWidoczny(const Wyniki& w, std::int32_t pret);
bool ElementPlaskiWidoczny(const Wyniki& w, std::int32_t element);

// Some support of .POD lies in a wall (its own-angle mark, byte 22, set).
bool SaPodporyWScianach(const Wyniki& w);
// Some bar in use ends in a hinge type, or the task holds line or point
// hinges (.PGP, .PGO).
bool SaPrzegubyModelu(const Wyniki& w);
// Footing supports of .POD (int32 at 16 negative) into WezlyStop, once.
void CzytajStopyFundamentow(Wyniki& w);
// The user's own legend values of reinforcement layer k from .WZB.
void CzytajLegendeWlasna(Wyniki& w, std::uint8_t k);
// Checks the beam-in-plate descriptions of .BLP against .GRU.
void SprawdzOpisBelek(Wyniki& w);
// Element temperature differences of load case a into name + ".TEP".
void ZapiszTemperaturyElementow(Wyniki& w, const std::string& nazwa, std::int32_t a);

}  // namespace qd6::wyniki
