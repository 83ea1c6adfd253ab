#pragma once
// Support reactions of the shown variant or of the envelope, read from the
// solver's reaction file .SWR, with the self-weight of columns and walls
// standing on the supports added on request.
#include <array>
#include <cstdint>

#include "results/wyniki.h"

namespace qd6::wyniki {

// Fills ReakcjeWariantu: one record per reaction record of a variant, or
// the maxima followed by the minima for the envelope. False (with a
// message) when .SWR cannot serve them.
bool ReakcjePodporWariantu(Wyniki& w);

// The design factor of base variant v for a reaction component R: PN-B the
// factor of its sign, EN the gamma of its kind; the dynamic factor with
// "Wsp.dynamiczny". CzynnikObliczeniowyReakcji is the factor of the
// reaction lists: the place's load multiplier when one is set, else that
// of the code chosen ("Wg PN-B").
double CzynnikReakcji(const Wyniki& w, int v, double R, bool pnb);
double CzynnikObliczeniowyReakcji(const Wyniki& w, int v, double R);

// The six components of reaction record `rekord` (1-based) for the shown
// variant (B zero) or the envelope (A maxima, B minima); with `lokalnie`
// turned into the given axes.
bool ReakcjaPodporyObwiednia(Wyniki& w, bool obliczeniowe, bool lokalnie, std::array<double, 6>& A, std::array<double, 6>& B,
                             std::int32_t rekord, const std::array<std::array<double, 3>, 3>& osie);

// The reaction record (1-based) of node position `wezel` among the first
// records of ReakcjeWariantu; 0 when the node has no support.
std::int32_t RekordReakcjiWezla(const Wyniki& w, std::int32_t wezel);

// The reaction record (0-based, within a variant's block) of the support
// at model node `wezel`: the .SWR order is that of the active supports,
// which need not be the .POD order, so the first block is searched for the
// node; `zapasowy` when it is not found. `Rn` is the records per variant.
std::int64_t RekordReakcjiPodpory(const Wyniki& w, std::int32_t wezel, std::int64_t Rn, std::int64_t zapasowy);

// The axes a reaction of node position `wezel` is given in: with `lokalnie`
// the node's own system when it has one, else (and always without
// `lokalnie`) the global axes. `wlasne` tells whether the node's system
// was taken.
std::array<std::array<double, 3>, 3> OsieReakcjiWezla(const Wyniki& w, std::int32_t wezel, bool lokalnie,
                                                       bool* wlasne = nullptr);

// The weight of the column or wall of every support type of a plate model
// (CiezarySlupow, [kN], a wall's per metre of its length) from .TYP: a
// column γ·H·π·d²/4 when round, γ·H·a·b otherwise; a wall γ·H·t; a
// two-layer wall γ·H·t plus its upper layer's height, thickness and unit
// weight multiplied. Nothing for other models, without .TYP or with "Bez
// Stałych" (the permanent loads left out of the reactions). True when a
// column or wall type exists, which offers "+Ciężar słupów i ścian".
bool PoliczCiezaryPodpor(Wyniki& w);

// Reaction records of one variant: the support records plus the further
// records whose count the header gives at `offsetDalszych` (216 or 276).
std::int32_t RekordowReakcjiNaWariant(const Wyniki& w, int offsetDalszych);

}  // namespace qd6::wyniki
