#pragma once
// The state of the steel-connection hand-off: the chosen connection kind,
// the picked nodes, the two bars of the connection and the places of the
// computed connections.
#include <array>
#include <cstdint>
#include <vector>

#include "common/rekordy_polaczen.h"

namespace qd6::wyniki {

// The items of the connection menu that choose a kind, the three automatic
// ones among them.
enum class RodzajPolaczenia : std::uint8_t {
  Ciegno,
  BelkaPodciagZaklad,
  BelkaSlupZaklad,
  BelkaBelkaZaklad,
  ZakladkoweAuto,
  BelkaBlachaPodciag,
  BelkaBlachaSlup,
  ScinaneAuto,
  Rurkowe,
  BelkaBelkaDoczola,
  BelkaSlupDoczola,
  DoczoloweAuto,
  SciagRurowy,
  StopaSlupa,
};

// The codes of the kinds in the places file and the modules' list.
enum class KodPolaczenia : std::uint8_t {
  Brak = 0,
  Ciegno = 1,
  BelkaPodciagZaklad = 2,
  BelkaSlupZaklad = 3,
  BelkaBelkaZaklad = 4,
  BelkaBlachaPodciag = 5,
  BelkaBlachaSlup = 6,
  BelkaBelkaDoczola = 7,
  BelkaSlupDoczola = 8,
  Rurkowe = 9,
  SciagRurowy = 10,
  StopaSlupa = 11,
};

// The type of a tube joint told from its members.
enum class TypWezlaRurowego : std::uint8_t { Brak, L, T, Y, N, X, K, KT };

// A picked node: its running number, screen point and model point.
struct TWezelWybrany {
  std::int32_t Numer = 0;
  std::int32_t X = 0, Y = 0;
  std::array<double, 3> P{};
};

struct TStanPolaczen {
  RodzajPolaczenia Rodzaj = RodzajPolaczenia::Ciegno;
  bool PokazPodpowiedz = false;  // the prompt of the kind is shown once per "Połączenia"
  bool WyborTrwa = false;        // the connection pick runs until "Zakończ"
  std::vector<TWezelWybrany> PunktyWyboru;
  std::int32_t PierwszyPretPolaczenia = 0, DrugiPretPolaczenia = 0;
  // The members of a tube joint (running bar numbers, [0] the chord part).
  std::vector<std::int32_t> PretyPolaczenia;
  TypWezlaRurowego TypWezla = TypWezlaRurowego::Brak;
  // The places read from the task's .POL and those computed since the last "Zakończ".
  std::vector<TMiejscePolaczenia> MiejscaPolaczenZPliku, MiejscaPolaczen;
  // The widest caption of the connection menu in pixels, measured at the
  // first item the menu sizes after each "Połączenia"; 0 until then.
  std::int32_t SzerokoscMenuPolaczen = 0;
};

}  // namespace qd6::wyniki
