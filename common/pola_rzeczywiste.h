#pragma once
// The real fields of the task-file records, so that a reader can check them
// finite before they enter a computation: a record that holds a NaN or an
// infinity is damage, whatever else it holds. Each entry is built from the
// record type itself (offset, type and name of the member), so a list cannot
// point at the wrong bytes and a reader can name the field it refuses;
// padding and reserved bytes are never listed.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/plik_zadania.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_podpor.h"
#include "common/rekordy_przekroju.h"
#include "common/rekordy_solvera.h"

namespace qd6 {

enum class RodzajRzeczywistej : std::uint8_t { Single, Double, Extended };

// `liczba` reals of one kind from `offset`, `krok` bytes apart (an array, or
// one member of each element of an array of records), named `nazwa` (the
// member; for a column, the array of records, its element's member being
// `skladowa`).
struct PoleRzeczywiste {
  std::size_t offset;
  RodzajRzeczywistej rodzaj;
  std::size_t liczba;
  std::size_t krok;
  const char* nazwa = "";
  const char* skladowa = nullptr;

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
  static constexpr PoleRzeczywiste Pole(std::size_t offset, const char* nazwa) {
    using E = std::remove_all_extents_t<F>;
    return {offset, Rodzaj<E>(), sizeof(F) / sizeof(E), sizeof(E), nazwa};
  }
  // A real member of every element of an array of records.
  template <class Tablica, class F>
  static constexpr PoleRzeczywiste Kolumna(std::size_t offset, const char* tablica, const char* skladowa) {
    using E = std::remove_all_extents_t<Tablica>;
    return {offset, Rodzaj<F>(), sizeof(Tablica) / sizeof(E), sizeof(E), tablica, skladowa};
  }
};

#define QD6_RZ(T, pole) \
  ::qd6::PoleRzeczywiste::Pole<decltype(std::declval<T&>().pole)>(offsetof(T, pole), #pole)
#define QD6_RZ_KOLUMNA(T, tablica, E, pole)                                                           \
  ::qd6::PoleRzeczywiste::Kolumna<decltype(std::declval<T&>().tablica), decltype(std::declval<E&>().pole)>( \
      offsetof(T, tablica) + offsetof(E, pole), #tablica, #pole)

// Specialised for each record type whose reals are checked.
template <class T>
struct PolaRzeczywiste;

#define QD6_POLA_RZECZYWISTE(T, ...)                                  \
  template <>                                                         \
  struct PolaRzeczywiste<T> {                                         \
    static constexpr PoleRzeczywiste pola[] = {__VA_ARGS__};          \
  }

QD6_POLA_RZECZYWISTE(TWezel, QD6_RZ(TWezel, x), QD6_RZ(TWezel, y), QD6_RZ(TWezel, z));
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

// The section description: the outline and hole points, the property block
// and the placing of the section.
QD6_POLA_RZECZYWISTE(TRekordPrzekrojuPlik, QD6_RZ_KOLUMNA(TRekordPrzekrojuPlik, Zarys, TPunktPrzekroju, x),
                     QD6_RZ_KOLUMNA(TRekordPrzekrojuPlik, Zarys, TPunktPrzekroju, y),
                     QD6_RZ_KOLUMNA(TRekordPrzekrojuPlik, Otwor, TPunktPrzekroju, x),
                     QD6_RZ_KOLUMNA(TRekordPrzekrojuPlik, Otwor, TPunktPrzekroju, y),
                     QD6_RZ(TRekordPrzekrojuPlik, Parametry.WymiaryProfilu),
                     QD6_RZ(TRekordPrzekrojuPlik, Parametry.RozstawWewnetrzny), QD6_RZ(TRekordPrzekrojuPlik, Parametry.A),
                     QD6_RZ(TRekordPrzekrojuPlik, Parametry.Avx), QD6_RZ(TRekordPrzekrojuPlik, Parametry.Avy),
                     QD6_RZ(TRekordPrzekrojuPlik, Parametry.Jx), QD6_RZ(TRekordPrzekrojuPlik, Parametry.Jy),
                     QD6_RZ(TRekordPrzekrojuPlik, Parametry.Jt), QD6_RZ(TRekordPrzekrojuPlik, Parametry.JtPN),
                     QD6_RZ(TRekordPrzekrojuPlik, Parametry.Wcx), QD6_RZ(TRekordPrzekrojuPlik, Parametry.Wtx),
                     QD6_RZ(TRekordPrzekrojuPlik, Parametry.Wcy), QD6_RZ(TRekordPrzekrojuPlik, Parametry.Wty),
                     QD6_RZ(TRekordPrzekrojuPlik, Parametry.Wplx), QD6_RZ(TRekordPrzekrojuPlik, Parametry.Wply),
                     QD6_RZ(TRekordPrzekrojuPlik, Parametry.Wt), QD6_RZ(TRekordPrzekrojuPlik, Parametry.WtPN),
                     QD6_RZ(TRekordPrzekrojuPlik, Parametry.Ivx), QD6_RZ(TRekordPrzekrojuPlik, Parametry.Ivy),
                     QD6_RZ(TRekordPrzekrojuPlik, Parametry.xS), QD6_RZ(TRekordPrzekrojuPlik, Parametry.yS),
                     QD6_RZ(TRekordPrzekrojuPlik, Parametry.Alfa), QD6_RZ(TRekordPrzekrojuPlik, Parametry.Jw),
                     QD6_RZ(TRekordPrzekrojuPlik, Parametry.w1), QD6_RZ(TRekordPrzekrojuPlik, Parametry.w2),
                     QD6_RZ(TRekordPrzekrojuPlik, Parametry.xT), QD6_RZ(TRekordPrzekrojuPlik, Parametry.yT),
                     QD6_RZ(TRekordPrzekrojuPlik, Parametry.PrzesuniecieX),
                     QD6_RZ(TRekordPrzekrojuPlik, Parametry.PrzesuniecieY), QD6_RZ(TRekordPrzekrojuPlik, Parametry.Masa),
                     QD6_RZ(TRekordPrzekrojuPlik, Parametry.ObwodWewn), QD6_RZ(TRekordPrzekrojuPlik, Parametry.ObwodZewn),
                     QD6_RZ(TRekordPrzekrojuPlik, Parametry.Wartosc352),
                     QD6_RZ(TRekordPrzekrojuPlik, Parametry.Wartosc360), QD6_RZ(TRekordPrzekrojuPlik, Parametry.WagaE),
                     QD6_RZ(TRekordPrzekrojuPlik, PunktWstawienia), QD6_RZ(TRekordPrzekrojuPlik, KatObrotu),
                     QD6_RZ(TRekordPrzekrojuPlik, GruboscMaks), QD6_RZ(TRekordPrzekrojuPlik, GruboscMin));

#undef QD6_POLA_RZECZYWISTE

// Where a real that is not finite lies: its record (counted from 1) and its
// field, an element of an array with its index counted from 1 ("P[3]",
// "Skladowe[2].Nosnosc").
struct MiejsceLiczby {
  std::int64_t Rekord = 0;
  std::string Pole;
};

// The first listed real of the record at `rekord` that is not finite (its
// record number left 0), or nothing.
std::optional<MiejsceLiczby> PierwszaNieskonczona(const std::uint8_t* rekord, std::span<const PoleRzeczywiste> pola);

// The first real field of the records that is not finite, or nothing.
template <class T>
std::optional<MiejsceLiczby> NieskonczonaWRekordach(const std::vector<T>& rekordy) {
  for (std::size_t i = 0; i < rekordy.size(); ++i)
    if (auto m = PierwszaNieskonczona(reinterpret_cast<const std::uint8_t*>(&rekordy[i]), PolaRzeczywiste<T>::pola)) {
      m->Rekord = static_cast<std::int64_t>(i) + 1;
      return m;
    }
  return std::nullopt;
}

// True when every listed real of the record at `rekord` is finite.
inline bool PolaSkonczone(const std::uint8_t* rekord, std::span<const PoleRzeczywiste> pola) {
  return !PierwszaNieskonczona(rekord, pola);
}

// True when every real field of every record is finite.
template <class T>
bool RekordySkonczone(const std::vector<T>& rekordy) {
  return !NieskonczonaWRekordach(rekordy);
}

// One task file read whole and its reals checked: the state of the reading
// (Ok also for a missing file, which holds nothing to check) and where the
// first real that is not finite lies.
struct LiczbyPliku {
  StanPliku Stan = StanPliku::Ok;
  std::optional<MiejsceLiczby> Nieskonczona;
  bool Dobry() const { return Stan == StanPliku::Ok && !Nieskonczona; }
};

template <class T>
LiczbyPliku SprawdzLiczbyPliku(const std::string& sciezka) {
  std::vector<T> rekordy;
  LiczbyPliku w;
  w.Stan = PlikZadania(sciezka, sizeof(T)).CzytajWszystkie(rekordy);
  if (w.Stan == StanPliku::Brak) w.Stan = StanPliku::Ok;
  if (w.Stan == StanPliku::Ok) w.Nieskonczona = NieskonczonaWRekordach(rekordy);
  return w;
}

// A model or load file of a task that holds reals, with its checker.
struct PlikZLiczbami {
  const char* Rozszerzenie;
  LiczbyPliku (*Sprawdz)(const std::string& sciezka);
};

// The files of the user's model and its loads, as the editor writes them
// and the solver reads them: materials, sections, thicknesses, supports,
// subsoil, hinges, load cases and every load file. The editor checks them
// before it hands the task to the solver, the solver again before it
// computes.
std::span<const PlikZLiczbami> PlikiModeluZLiczbami();

// The second line of the message that refuses a real that is not finite:
// "Plik: Test.MAT, rekord 1, pole E".
std::string OpisNieskonczonej(const std::string& plik, const MiejsceLiczby& m);

}  // namespace qd6
