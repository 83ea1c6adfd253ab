#include "editor/obciazenia/typy_linii.h"

#include <string>

#include "common/liczby.h"
#include "editor/edytor.h"

namespace qd6::edytor::obciazenia {

namespace {

float& Slot(TTypLinii& t, int slot, bool koniec) {
  if (slot < 3) return koniec ? t.KoniecSily[slot] : t.PoczatekSily[slot];
  return koniec ? t.KoniecMomentu[slot - 3] : t.PoczatekMomentu[slot - 3];
}

// One item of the description: the label, the start value and, when the
// end differs, "/" and the end value; nothing when both are 0.
void Pozycja(const Edytor& e, std::string& tekst, const char* etykieta, float p, float k) {
  if (p == 0 && k == 0) return;
  if (!tekst.empty()) tekst += ",";
  tekst += etykieta + FormatujWartosc(e.Liczby, 0, 4, 2, p);
  if (k != p) tekst += "/" + FormatujWartosc(e.Liczby, 0, 4, 2, k);
}

}  // namespace

bool WiatrEN(int typModelu, TRodzajLinii rodzaj, bool en) {
  const bool osie = typModelu == 1 || typModelu == 2 || typModelu == 4 || typModelu == 6 || typModelu == 10;
  return en && rodzaj == rlWiatr && osie;
}

std::array<bool, 6> WidoczneWierszeTypu(int typModelu, TRodzajLinii rodzaj, bool en) {
  std::array<bool, 6> w{true, true, true, true, true, true};
  auto ukryj = [&w](std::initializer_list<int> wiersze) {
    for (int r : wiersze) w[r] = false;
  };
  // Wind and the general load act along the bar's own axes (the solver
  // takes their components so): in a plane model the rows of the plane's
  // local axes, x' and y', are the ones offered; under the EN names the
  // axis in the plane is z', whose row feeds the second slot. Wind along
  // global Z (kind 6) takes the rows of the global kinds.
  const bool lokalne = rodzaj == rlWiatr || rodzaj == rlLiniowe, wiatrEN = WiatrEN(typModelu, rodzaj, en);
  switch (typModelu) {
    case 1:
      if (lokalne && !wiatrEN) ukryj({wZ});
      else ukryj({wY});
      break;
    case 3: ukryj({wZ, wXx, wYy}); break;
    case 4:
      if (lokalne && !wiatrEN) ukryj({wZ, wXx, wYy});
      else ukryj({wY, wXx, wZz});
      break;
    case 5:
    case 9: ukryj({wX, wY, wYy, wZz}); break;
    case 7:
    case 8: ukryj({wZ}); break;
    default: break;
  }
  return w;
}

int SlotWiersza(int typModelu, TRodzajLinii rodzaj, bool en, int wiersz) {
  const bool zamiana = WiatrEN(typModelu, rodzaj, en);
  switch (wiersz) {
    case wX: return typModelu == 5 ? -1 : 0;
    case wY:
      if (typModelu == 5) return -1;
      return zamiana && typModelu != 8 ? 2 : 1;
    case wZ:
      // A grillage keeps its load across the plane in the second slot.
      if (typModelu == 5) return 1;
      if (typModelu == 8) return -1;
      return zamiana ? 1 : 2;
    case wXx: return 3;
    case wYy: return zamiana ? 5 : 4;
    case wZz: return zamiana ? 4 : 5;
    default: return -1;
  }
}

void TypZWierszy(TTypLinii& t, int typModelu, bool en, const std::array<bool, 6>& widoczne,
                 const std::array<std::array<double, 2>, 6>& wiersze, bool momenty) {
  const TRodzajLinii rodzaj = t.Rodzaj;
  t = TTypLinii{};
  t.Rodzaj = rodzaj;
  for (int r = 0; r < 6; ++r) {
    if (!widoczne[r] || (r >= wXx && !momenty)) continue;
    const int s = SlotWiersza(typModelu, rodzaj, en, r);
    if (s < 0) continue;
    Slot(t, s, false) = static_cast<float>(wiersze[r][0]);
    Slot(t, s, true) = static_cast<float>(wiersze[r][1]);
  }
  if (momenty && typModelu == 9) t.Rodzaj = rlLiniowe;
}

bool TypMaWartosci(const TTypLinii& t) {
  for (int k = 0; k < 3; ++k)
    if (t.PoczatekSily[k] != 0 || t.KoniecSily[k] != 0 || t.PoczatekMomentu[k] != 0 || t.KoniecMomentu[k] != 0)
      return true;
  return false;
}

bool TypLoduMaWartosci(const TTypLinii& t) {
  const bool kierunek = t.PoczatekSily[0] != 0 || t.PoczatekSily[1] != 0 || t.PoczatekSily[2] != 0;
  return kierunek && t.KoniecSily[0] > 0 && t.KoniecSily[1] != 0;
}

bool SilyTypuRowne(const TTypLinii& t) {
  for (int k = 0; k < 3; ++k)
    if (t.PoczatekSily[k] != t.KoniecSily[k]) return false;
  return true;
}

void OpisTypuLinii(const Edytor& e, TTypLinii& t, int typModelu, bool en) {
  if (!t.Opis.Tekst().empty()) return;
  std::string opis;
  if (t.Rodzaj == rlLod) {
    opis = "Lód ";
    std::string osie;
    for (int k = 0; k < 3; ++k)
      if (t.PoczatekSily[k] != 0) osie += std::string(1, static_cast<char>('X' + k)) + "/";
    if (!osie.empty()) osie.pop_back();
    opis += osie + " t=" + FormatujWartosc(e.Liczby, 0, 4, 2, t.KoniecSily[0]) + "m/g=" + FormatujWartosc(e.Liczby, 0, 4, 2, t.KoniecSily[1]) +
            "kN/m^3";
    t.Opis.Ustaw(opis);
    return;
  }
  switch (t.Rodzaj) {
    case rlCiezar: opis = "Ciężar "; break;
    case rlSnieg: opis = "Śnieg "; break;
    case rlWiatr:
    case rlWiatrZ: opis = typModelu == 5 || typModelu == 9 ? "Liniowe " : "Wiatr "; break;
    default: opis = "Liniowe "; break;
  }
  // Labels of the three items: the bar's own axes for wind of kind 4 (y'
  // and z' exchanged in EN tasks), global axes otherwise.
  const bool w4 = t.Rodzaj == rlWiatr, zamiana = WiatrEN(typModelu, t.Rodzaj, en);
  const char* sily[3] = {w4 ? "px=" : "pX=", w4 ? (typModelu == 5 ? "pZ=" : zamiana ? "pz=" : "py=") : "pY=",
                         w4 ? (zamiana ? "py=" : "pz=") : "pZ="};
  const char* momenty[3] = {w4 ? "mx=" : "mX=",
                            typModelu == 5 ? "mZ=" : w4 ? (zamiana ? "pz=" : "py=") : "mY=",
                            w4 ? (zamiana ? "py=" : "pz=") : "mZ="};
  std::string czescSil, czescMomentow;
  for (int k = 0; k < 3; ++k) Pozycja(e, czescSil, sily[k], t.PoczatekSily[k], t.KoniecSily[k]);
  for (int k = 0; k < 3; ++k) Pozycja(e, czescMomentow, momenty[k], t.PoczatekMomentu[k], t.KoniecMomentu[k]);
  if (!czescSil.empty()) opis += czescSil + " kN/m";
  if (!czescSil.empty() && !czescMomentow.empty()) opis += ";";
  if (!czescMomentow.empty()) opis += czescMomentow + " kNm/m";
  t.Opis.Ustaw(opis);
}

}  // namespace qd6::edytor::obciazenia
