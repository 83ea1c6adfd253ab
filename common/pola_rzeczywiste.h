#pragma once
// The real fields of the task-file records, so that a reader can check them
// finite before they enter a computation: a record that holds a NaN or an
// infinity is damage, whatever else it holds. Each entry is built from the
// record type itself (offset and type of the member), so a list cannot point
// at the wrong bytes; padding and reserved bytes are never listed.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/rekordy_modelu.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_podpor.h"
#include "common/rekordy_solvera.h"

namespace qd6 {

enum class RodzajRzeczywistej : std::uint8_t { Single, Double, Extended };

// `liczba` reals of one kind from `offset`, `krok` bytes apart (an array, or
// one member of each element of an array of records).
struct PoleRzeczywiste {
  std::size_t offset;
  RodzajRzeczywistej rodzaj;
  std::size_t liczba;
  std::size_t krok;

  template <class E>
  static constexpr RodzajRzeczywistej Rodzaj() {
    if constexpr (std::is_same_v<E, float>) return RodzajRzeczywistej::Single;
    else if constexpr (std::is_same_v<E, double>) return RodzajRzeczywistej::Double;
    else {
      static_assert(std::is_same_v<E, Extended10>, "only float, double and Extended10 are reals of a record");
      return RodzajRzeczywistej::Extended;
    }
  }
  // A member (a real, or an array of reals of any rank).
  template <class F>
  static constexpr PoleRzeczywiste Pole(std::size_t offset) {
    using E = std::remove_all_extents_t<F>;
    return {offset, Rodzaj<E>(), sizeof(F) / sizeof(E), sizeof(E)};
  }
  // A real member of every element of an array of records.
  template <class Tablica, class F>
  static constexpr PoleRzeczywiste Kolumna(std::size_t offset) {
    using E = std::remove_all_extents_t<Tablica>;
    return {offset, Rodzaj<F>(), sizeof(Tablica) / sizeof(E), sizeof(E)};
  }
};

#define QD6_RZ(T, pole) ::qd6::PoleRzeczywiste::Pole<decltype(std::declval<T&>().pole)>(offsetof(T, pole))
#define QD6_RZ_KOLUMNA(T, tablica, E, pole)                                                           \
  ::qd6::PoleRzeczywiste::Kolumna<decltype(std::declval<T&>().tablica), decltype(std::declval<E&>().pole)>( \
      offsetof(T, tablica) + offsetof(E, pole))

// Specialised for each record type whose reals are checked.
template <class T>
struct PolaRzeczywiste;

#define QD6_POLA_RZECZYWISTE(T, ...)                                  \
  template <>                                                         \
  struct PolaRzeczywiste<T> {                                         \
    static constexpr PoleRzeczywiste pola[] = {__VA_ARGS__};          \
  }

QD6_POLA_RZECZYWISTE(TDaneSolveraWES, QD6_RZ(TDaneSolveraWES, x), QD6_RZ(TDaneSolveraWES, y),
                     QD6_RZ(TDaneSolveraWES, z));
QD6_POLA_RZECZYWISTE(TWektorOdniesienia, QD6_RZ(TWektorOdniesienia, x), QD6_RZ(TWektorOdniesienia, y),
                     QD6_RZ(TWektorOdniesienia, z));
QD6_POLA_RZECZYWISTE(TUkladWezla, QD6_RZ(TUkladWezla, Punkt1), QD6_RZ(TUkladWezla, Punkt2),
                     QD6_RZ(TUkladWezla, KatX), QD6_RZ(TUkladWezla, KatY), QD6_RZ(TUkladWezla, KatZ));
QD6_POLA_RZECZYWISTE(TMaterial, QD6_RZ(TMaterial, E), QD6_RZ(TMaterial, Ni), QD6_RZ(TMaterial, D),
                     QD6_RZ(TMaterial, TrzeciaWartosc), QD6_RZ(TMaterial, CiezarObjetosciowy),
                     QD6_RZ(TMaterial, AlfaX), QD6_RZ(TMaterial, AlfaY), QD6_RZ(TMaterial, OstatniaWartosc));
QD6_POLA_RZECZYWISTE(TPrzekroj, QD6_RZ(TPrzekroj, A), QD6_RZ(TPrzekroj, Ay), QD6_RZ(TPrzekroj, Az),
                     QD6_RZ(TPrzekroj, Jx), QD6_RZ(TPrzekroj, Jy), QD6_RZ(TPrzekroj, Jz), QD6_RZ(TPrzekroj, Ws),
                     QD6_RZ(TPrzekroj, Skrajna1), QD6_RZ(TPrzekroj, Skrajna2), QD6_RZ(TPrzekroj, Obwod),
                     QD6_RZ(TPrzekroj, Srodek1), QD6_RZ(TPrzekroj, Srodek2), QD6_RZ(TPrzekroj, KatOsiGlownych),
                     QD6_RZ(TPrzekroj, Zbieznosc), QD6_RZ(TPrzekroj, WartoscOpisu), QD6_RZ(TPrzekroj, Punkty));
QD6_POLA_RZECZYWISTE(TGrubosc, QD6_RZ(TGrubosc, h), QD6_RZ(TGrubosc, T), QD6_RZ(TGrubosc, Y),
                     QD6_RZ(TGrubosc, C), QD6_RZ(TGrubosc, Wartosc32));
QD6_POLA_RZECZYWISTE(TTypPodpory, QD6_RZ(TTypPodpory, Sztywnosci), QD6_RZ(TTypPodpory, GornyModul),
                     QD6_RZ(TTypPodpory, GornaWysokosc), QD6_RZ(TTypPodpory, GornyWymiarX),
                     QD6_RZ(TTypPodpory, GornyWymiarY), QD6_RZ(TTypPodpory, DolnyModul),
                     QD6_RZ(TTypPodpory, DolnaWysokosc), QD6_RZ(TTypPodpory, DolnyWymiarX),
                     QD6_RZ(TTypPodpory, DolnyWymiarY), QD6_RZ(TTypPodpory, ModulC), QD6_RZ(TTypPodpory, FundamentX),
                     QD6_RZ(TTypPodpory, FundamentY), QD6_RZ(TTypPodpory, CiezarDolnego));
QD6_POLA_RZECZYWISTE(TPodpora, QD6_RZ(TPodpora, Kat));
QD6_POLA_RZECZYWISTE(TOpisPodpory, QD6_RZ(TOpisPodpory, Sztywnosci), QD6_RZ(TOpisPodpory, GraniceDodatnie),
                     QD6_RZ(TOpisPodpory, GraniceUjemne));
QD6_POLA_RZECZYWISTE(TPodporaNieliniowa,
                     QD6_RZ_KOLUMNA(TPodporaNieliniowa, Skladowe, TSkladowaPodporyNieliniowej, GranicaOdrywania),
                     QD6_RZ_KOLUMNA(TPodporaNieliniowa, Skladowe, TSkladowaPodporyNieliniowej, Nosnosc),
                     QD6_RZ_KOLUMNA(TPodporaNieliniowa, Skladowe, TSkladowaPodporyNieliniowej, GranicaOgraniczona),
                     QD6_RZ_KOLUMNA(TPodporaNieliniowa, Skladowe, TSkladowaPodporyNieliniowej, SzczelinaGorna),
                     QD6_RZ_KOLUMNA(TPodporaNieliniowa, Skladowe, TSkladowaPodporyNieliniowej, SzczelinaDolna),
                     QD6_RZ(TPodporaNieliniowa, WspolczynnikTarcia));
QD6_POLA_RZECZYWISTE(TZmianaPodporyNieliniowej,
                     QD6_RZ_KOLUMNA(TZmianaPodporyNieliniowej, Punkty, TPunktKrzywejPodpory, Ugiecie),
                     QD6_RZ_KOLUMNA(TZmianaPodporyNieliniowej, Punkty, TPunktKrzywejPodpory, Sila),
                     QD6_RZ_KOLUMNA(TZmianaPodporyNieliniowej, Punkty, TPunktKrzywejPodpory, Sztywnosc));
QD6_POLA_RZECZYWISTE(TPodloze, QD6_RZ(TPodloze, C), QD6_RZ(TPodloze, Wartosc52), QD6_RZ(TPodloze, Wartosc56),
                     QD6_RZ(TPodloze, CiezarObjetosciowy), QD6_RZ(TPodloze, Wartosc64), QD6_RZ(TPodloze, Wartosc68),
                     QD6_RZ(TPodloze, GranicaOdrywania), QD6_RZ(TPodloze, GranicaNosnosci),
                     QD6_RZ(TPodloze, Wartosc80));
QD6_POLA_RZECZYWISTE(TWarstwaPodloza, QD6_RZ(TWarstwaPodloza, Sztywnosc), QD6_RZ(TWarstwaPodloza, Pole));
QD6_POLA_RZECZYWISTE(TTypPrzegubu, QD6_RZ(TTypPrzegubu, Odleglosc), QD6_RZ(TTypPrzegubu, MnoznikSztywnosci),
                     QD6_RZ(TTypPrzegubu, Wartosci), QD6_RZ(TTypPrzegubu, Nosnosci));
QD6_POLA_RZECZYWISTE(TSchematObciazen, QD6_RZ(TSchematObciazen, Grawitacja), QD6_RZ(TSchematObciazen, Obroty),
                     QD6_RZ(TSchematObciazen, Przyspieszenie), QD6_RZ(TSchematObciazen, DlugoscObrotu),
                     QD6_RZ(TSchematObciazen, PunktA), QD6_RZ(TSchematObciazen, PunktB),
                     QD6_RZ(TSchematObciazen, Mnoznik));
QD6_POLA_RZECZYWISTE(TDaneSolveraBES, QD6_RZ(TDaneSolveraBES, Mnoznik),
                     QD6_RZ(TDaneSolveraBES, Dane.DlugoscKonstrukcyjna));
QD6_POLA_RZECZYWISTE(TDaneSolveraPLS, QD6_RZ(TDaneSolveraPLS, Dane.WartoscZnacznika));
QD6_POLA_RZECZYWISTE(TSilaSkupiona, QD6_RZ(TSilaSkupiona, P), QD6_RZ(TSilaSkupiona, M));
QD6_POLA_RZECZYWISTE(TSilaPola, QD6_RZ(TSilaPola, P), QD6_RZ(TSilaPola, Punkt));
QD6_POLA_RZECZYWISTE(TObcDrogowe, QD6_RZ(TObcDrogowe, MnoznikObciazenia),
                     QD6_RZ(TObcDrogowe, WspolczynnikDynamiczny), QD6_RZ(TObcDrogowe, Hamowanie),
                     QD6_RZ(TObcDrogowe, Krok), QD6_RZ(TObcDrogowe, Odchylka), QD6_RZ(TObcDrogowe, BokPola),
                     QD6_RZ(TObcDrogowe, Sily), QD6_RZ(TObcDrogowe, Miejsca), QD6_RZ(TObcDrogowe, PunktyToru));
QD6_POLA_RZECZYWISTE(TObcLiniowe, QD6_RZ(TObcLiniowe, Pozycja1), QD6_RZ(TObcLiniowe, Pozycja2));
QD6_POLA_RZECZYWISTE(TTypLinii, QD6_RZ(TTypLinii, PoczatekSily), QD6_RZ(TTypLinii, KoniecSily),
                     QD6_RZ(TTypLinii, PoczatekMomentu), QD6_RZ(TTypLinii, KoniecMomentu));
QD6_POLA_RZECZYWISTE(TTypObcCiaglego, QD6_RZ(TTypObcCiaglego, P));
QD6_POLA_RZECZYWISTE(TCisnienie, QD6_RZ(TCisnienie, Polozenie));
QD6_POLA_RZECZYWISTE(TTemperatura, QD6_RZ(TTemperatura, TPlus), QD6_RZ(TTemperatura, TMinus));
QD6_POLA_RZECZYWISTE(TSkurcz, QD6_RZ(TSkurcz, Skurcz));
QD6_POLA_RZECZYWISTE(TNaciag, QD6_RZ(TNaciag, Wartosc));
QD6_POLA_RZECZYWISTE(TPrzemieszczenieWymuszone, QD6_RZ(TPrzemieszczenieWymuszone, U),
                     QD6_RZ(TPrzemieszczenieWymuszone, Obrot));
QD6_POLA_RZECZYWISTE(TMasa, QD6_RZ(TMasa, Masa));
QD6_POLA_RZECZYWISTE(TMnoznikMasy, QD6_RZ(TMnoznikMasy, Mnoznik));
QD6_POLA_RZECZYWISTE(TZmianaMaterialuWSchemacie, QD6_RZ(TZmianaMaterialuWSchemacie, Mnoznik));
QD6_POLA_RZECZYWISTE(TDaneSolveraZMS, QD6_RZ(TDaneSolveraZMS, WspolczynnikIy),
                     QD6_RZ(TDaneSolveraZMS, WspolczynnikIz));

#undef QD6_POLA_RZECZYWISTE

// True when every listed real of the record at `rekord` is finite.
bool PolaSkonczone(const std::uint8_t* rekord, std::span<const PoleRzeczywiste> pola);

// True when every real field of every record is finite.
template <class T>
bool RekordySkonczone(const std::vector<T>& rekordy) {
  for (const T& r : rekordy)
    if (!PolaSkonczone(reinterpret_cast<const std::uint8_t*>(&r), PolaRzeczywiste<T>::pola)) return false;
  return true;
}

}  // namespace qd6
