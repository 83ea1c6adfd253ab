#pragma once
// The steel-connection hand-off of the results program: the routines every
// connection kind shares (the catalogue row of a bar's section, the texts
// of envelope combinations, own node numbers, the places file and the age
// check of the modules), the call of a kind's outside module, and the kind
// routines that recognise a connection of two picked bars and pack its
// record from the model and the design forces.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/rekordy_polaczen.h"
#include "common/rekordy_przekroju.h"
#include "results/sily_polaczen.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

// The menu caption of a kind item and the code of the kind it designs
// (the automatic items have none until their connection is recognised).
const char* NapisPolaczenia(RodzajPolaczenia r);
KodPolaczenia KodRodzaju(RodzajPolaczenia r);

// The module library of a connection kind and its one entry: a procedure
// taking the record's address (the column base: the main window's handle,
// then the record's address), which shows the module's window and returns
// when it is closed.
std::string PlikModuluPolaczenia(KodPolaczenia k);
inline constexpr const char* kWejscieModuluPolaczenia = "WymiarujPolaczenie";
// The modules' data file whose date the age check reads, and the data file
// of angle connectors whose presence is handed on; both in the program folder.
inline constexpr const char* kPlikDanychModulow = "Polaczenia.dat";
inline constexpr const char* kPlikDanychKatownikow = "Katowniki.dat";

// Hands the record to the kind's module: the state words of the general
// record copied into it at the given places, the module loaded by its file
// name, called once and freed, the state words copied back. A missing
// library (or one without the entry) gives "Brak biblioteki …" and leaves
// the state words. True when the module ran.
bool WywolajModulPolaczenia(Wyniki& w, KodPolaczenia k, void* rekord, std::int32_t* stan208,
                            std::int32_t* stan208Kopia, std::int32_t* stan212, void* okno = nullptr);

// The modules' data file older than 2012-08-12 20:30:56 (as a DOS date and
// time) fails with "Stare moduły Połączeń"; a missing file passes.
bool SprawdzModulyPolaczen(const Wyniki& w);
// The DOS date-time word of a moment (local time), as the age check compares it.
std::uint32_t DataCzasDos(std::int64_t sekundy);

// The catalogue data of a section: its code, the dimensions d1 to d4 and
// the 0-based row of the first catalogue line holding the search key (-1
// for the sections given by dimensions). False after the message.
struct TProfilKatalogu {
  std::int32_t Kod = -1;
  std::array<double, 4> d{};
  std::int32_t Wiersz = -1;
};
bool CzytajProfilKatalogu(const Wyniki& w, const TRekordPrzekrojuPlik& r, TProfilKatalogu& p);
// The code, the catalogue file ("" none) and the key of a section; false
// when no row of the catalogue table fits it.
bool KodKatalogu(const TRekordPrzekrojuPlik& r, std::int32_t& kod, std::string& plik, std::string& klucz);

// The variants making up an envelope combination: "(1*1.35+3*1.5)" with
// the factors, "(1+3)" without, from entries 0 to `ostatni` of the list,
// read at the leading component of the envelope.
std::string OpisSkladuKombinacji(const Wyniki& w, const std::vector<Warianty8>& lista, int ostatni, bool zMnoznikami);
// The own number of the node at running position `indeks`; 0 when none.
std::int32_t NumerWlasnyWezla(const Wyniki& w, std::int32_t indeks);

// The places of computed connections: stored after each connection, read
// from .POL when "Połączenia" is pressed (places whose nodes the model no
// longer has are dropped, an emptied file deleted), written on "Zakończ".
void ZapamietajPolaczenie(Wyniki& w, KodPolaczenia k);
void CzytajMiejscaPolaczen(Wyniki& w);
bool ZapiszMiejscaPolaczen(Wyniki& w);

// Record 0 of the section description file of a bar's section; false
// after "Brak pliku z opisem przekroju: …".
bool CzytajPrzekrojPreta(const Wyniki& w, std::int32_t pret, TRekordPrzekrojuPlik& r);

// The variant text of a record: the variant's name (at most 40
// characters), "*(", its upper factor and ")"; and its name alone.
std::string TekstWariantu(const Wyniki& w, std::int32_t v);
std::string NazwaWariantu(const Wyniki& w, std::int32_t v);

// The envelope of a bar end at a connection node led by component c of
// the bar forces (0: the one chosen in the main window): the leading bar's
// characteristic and design extremes, the composition texts of the
// combinations of its maximum and minimum, and the forces of the other
// bars at the node in the same combinations. The leading component is
// restored. False after a message.
struct ZestawObwiedni {
  SilyKoncaPreta Wiodacy;
  std::vector<SilyKoncaPreta> Inne;
  std::string MaksZ, MaksBez, MinZ, MinBez;
};
bool ObwiedniaPolaczenia(Wyniki& w, std::int32_t pret, const std::vector<std::int32_t>& inne, std::int32_t wezel,
                         std::uint8_t c, ZestawObwiedni& z);

// The reference point of a bar's axes: its first node moved by 1 along the
// global axis of its axis code, or the point of its reference vector.
Punkt3 PunktOdniesieniaPreta(const Wyniki& w, std::int32_t pret);
// Whether a bar's section is turned out of the plane of the connection:
// its reference point more than 0.01 off the plane of the picks (with
// "Doczołowe - automat" chosen: the picked bar direction more than 0.01
// off the plane of its axis and its reference point).
bool PrzekrojObrocony(const Wyniki& w, std::int32_t pret);

// The end of a pick of three nodes: the kind routine of the chosen item.
// The automatic items are replaced by the kind recognised.
enum class WynikPolaczenia : std::uint8_t { Przekazane, Odrzucone };
WynikPolaczenia WymiarujPolaczenieZakladkowe(Wyniki& w);
WynikPolaczenia WymiarujPolaczenieDoczolowe(Wyniki& w);
// The tube joint of the picks (a chord node, the joint node, a brace
// node): its members, its type (TStanPolaczen::TypWezla), its checks; the
// types L and KT are not computed ("W opracowaniu").
WynikPolaczenia WymiarujPolaczenieRurowe(Wyniki& w);
const char* NapisTypuWezlaRurowego(TypWezlaRurowego t);
// The tube tie of the picks (a node, the joint node, a node in line): the
// two bars of one tube section, the forces of the first at the joint.
WynikPolaczenia PolaczenieSciaguRurowego(Wyniki& w);
// The column base at the first node of the window pick `wybor` (node
// positions): the one shown column on the support, its profile and the
// support reactions in its axes. `okno` is the main window handed to the
// module.
WynikPolaczenia PolaczenieStopySlupa(Wyniki& w, const std::vector<std::int32_t>& wybor, void* okno);

}  // namespace qd6::wyniki
